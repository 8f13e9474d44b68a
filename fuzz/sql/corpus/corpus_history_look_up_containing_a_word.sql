SELECT * FROM (
SELECT /*PRG #6420*/ Codigo_Historico_Bancario "Código", Descricao "Descrição" FROM VORTA_FIN.HISTORICO_BANCARIO
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :PESQUISA
/* Clausula ORDER BY */