SELECT * FROM (
SELECT f.codigo_funcionario "Codigo", u.username "Usuário", f.nome "Nome" FROM all_users u, vorta_rh.funcionario f WHERE u.username = f.username AND f.username IS NOT NULL AND NOT EXISTS (SELECT 1 FROM vorta_fin.usuarios_autoriza_vencimento a WHERE a.usuario = f.username AND a.id_parametro = 1)
)
/* Clausula WHERE */
/* Clausula ORDER BY */