SELECT * FROM (
SELECT codigo_tipo_baixa "Código", descricao "Descrição" FROM vorta_fin.tipo_baixa WHERE receber = 1 AND tipo = 'V'
)
/* Clausula WHERE */
/* Clausula ORDER BY */