SELECT * FROM (
SELECT codigo_especie "Código", descricao " Descrição" FROM vorta_fin.especie_titulo
)
/* Clausula WHERE */
/* Clausula ORDER BY */