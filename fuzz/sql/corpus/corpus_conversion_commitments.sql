SELECT * FROM (
 SELECT X.* FROM( SELECT /*PRG #4087*/ CODIGO_EMPENHO "Código", DESCRICAO "  Descrição" FROM VORTA_GER.EMPENHO WHERE ativo = 1 AND tipo_empenho_financeiro = 1 )X
)
/* Clausula WHERE */
/* Clausula ORDER BY */