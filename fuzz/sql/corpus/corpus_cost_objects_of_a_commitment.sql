SELECT * FROM (
SELECT O.codigo_objeto_custo "Código", O.descricao "Descrição" FROM VORTA_GER.OBJETO_CUSTO O, vorta_ger.empenho_conta E WHERE O.Ativo = 1 AND O.codigo_objeto_custo = E.codigo_objeto_custo AND E.codigo_empenho = 420102
)
/* Clausula WHERE */
/* Clausula ORDER BY */