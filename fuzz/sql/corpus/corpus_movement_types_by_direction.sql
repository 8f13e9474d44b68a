SELECT * FROM (
SELECT Codigo_Especie_Movimento "Código", Tipo "D/C" FROM VORTA_FIN.ESPECIE_MOVIMENTO
)
/* Clausula WHERE */
WHERE Upper("D/C") LIKE :PESQUISA
/* Clausula ORDER BY */