SELECT * FROM (
 SELECT X.* FROM( SELECT e.codigo_empenho "Código", e.descricao "Descrição" FROM VORTA_GER.EMPENHO e WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 )X
)
/* Clausula WHERE */
/* Clausula ORDER BY */