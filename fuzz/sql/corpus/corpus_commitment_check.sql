Select /*PRG #6420*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho
Where codigo_empenho = :codigo_empenho