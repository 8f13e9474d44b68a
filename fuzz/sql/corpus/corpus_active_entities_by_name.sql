SELECT * FROM (
SELECT CODIGO_ENTIDADE "Código", NOME "Nome" FROM vorta_ven.entidade e WHERE ATIVA = 1 order by nome
)
/* Clausula WHERE */
/* Clausula ORDER BY */