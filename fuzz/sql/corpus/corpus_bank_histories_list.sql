SELECT * FROM (
SELECT codigo_historico_bancario "Código", descricao "Descrição" FROM VORTA_FIN.Historico_Bancario
)
/* Clausula WHERE */
/* Clausula ORDER BY */