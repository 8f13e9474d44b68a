SELECT * FROM (
SELECT codigo_indice "Código", descricao "Descrição" FROM vorta_fin.indice
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :PESQUISA
/* Clausula ORDER BY */