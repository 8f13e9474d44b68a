select *
  from (select /*PRG# 8738*/ distinct erro, solucao,
               decode(tipo, 'B','Banco', 'A', 'Agência', 'C', 'Conta', 'E', 'Espécie de Movimento', 'H', 'Histórico','S', 'Saldo') tipo
          from vorta_fin.temp_erro_extrato_bancario)
 order by tipo