select f.*  
  from vorta_fin.fechamento_comissao_frete F
 where f.codigo_empresa = :codigo_empresa
   and TIPO = :tipo
and nvl(id_entidade,0) = nvl(:id_entidade,0)
   and f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete
   and (:dia_inicial between f.dia_inicial_periodo and f.dia_final_periodo
        or :dia_diafinal between f.dia_inicial_periodo and f.dia_final_periodo
        or (:dia_inicial < f.dia_inicial_periodo and f.dia_final_periodo < :dia_diafinal))