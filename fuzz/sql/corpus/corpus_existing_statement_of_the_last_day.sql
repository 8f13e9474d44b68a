select /*PRG# 8738*/ e.id_extrato_bancario
  from vorta_fin.extrato_bancario e
 where e.sequencial_conta_corrente = :sequencial_conta_corrente
   and e.data_movimento = :data_movimento