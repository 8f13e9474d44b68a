select u.id_usuarios_autoriza_vecto, u.id_parametro, u.usuario
  from vorta_fin.usuarios_autoriza_vencimento u
 where u.id_parametro = :id_parametro