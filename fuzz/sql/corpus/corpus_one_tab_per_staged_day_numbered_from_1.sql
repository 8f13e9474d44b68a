select tabela.data_lancamento data, rownum TabIndex
  from (select data_lancamento from vorta_fin.temp_extrato_bancario
         group by data_lancamento order by data_lancamento) tabela