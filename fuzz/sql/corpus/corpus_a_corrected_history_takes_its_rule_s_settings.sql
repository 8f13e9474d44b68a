update vorta_fin.temp_extrato_bancario
   set historico = :historico
 where numero_documento = :old_numero_documento
   and historico = :old_historico
   and data_lancamento = :old_data_lancamento
   and conta = :old_conta
   and banco = :old_banco