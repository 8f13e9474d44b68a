SELECT * FROM (
SELECT O.codigo_objeto_custo "Código", O.descricao "Descrição" FROM VORTA_GER.OBJETO_CUSTO O WHERE O.Ativo = 1
)
/* Clausula WHERE */
/* Clausula ORDER BY */