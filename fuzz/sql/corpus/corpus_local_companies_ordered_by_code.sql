SELECT * FROM (
select e.codigo_empresa "Código", e.razao_social "Razão Social" from vorta_fis.empresa e
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Código"