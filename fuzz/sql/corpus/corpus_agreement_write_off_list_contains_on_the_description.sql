SELECT * FROM (
SELECT /*PRG #4087*/ codigo_tipo_baixa "Código", descricao "Descrição" FROM vorta_fin.tipo_baixa WHERE TIPO IN ('B', 'N') AND receber = 1
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :PESQUISA
/* Clausula ORDER BY */