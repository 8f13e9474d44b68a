SELECT * FROM (
SELECT codigo_tipo_baixa "Código", descricao "Descrição" FROM vorta_fin.tipo_baixa WHERE receber = 0 AND pagar = 0 AND gerar_estorno_comissao = 0
)
/* Clausula WHERE */
/* Clausula ORDER BY */