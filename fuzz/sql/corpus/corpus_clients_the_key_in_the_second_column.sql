SELECT * FROM (
SELECT /*PRG # 6359*/ c.razao_social "Razão Social", c.codigo_cliente "Código" FROM vorta_fin.cliente c
)
/* Clausula WHERE */
/* Clausula ORDER BY */