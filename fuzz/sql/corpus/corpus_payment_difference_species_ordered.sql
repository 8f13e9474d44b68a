SELECT * FROM (
SELECT et.codigo_especie "Código", et.descricao "Descrição" FROM vorta_fin.especie_titulo et ORDER BY et.codigo_especie ASC
)
/* Clausula WHERE */
/* Clausula ORDER BY */