 Select /*PRG #4087*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho 
 where codigo_empenho = :codigo_empenho