select p.codigo_instrucao_cancelamento, c.descricao 
  from vorta_ven.parametros p, vorta_fin.instrucao_cobranca c
 where p.codigo_empresa = :codigo_empresa
   and p.codigo_instrucao_cancelamento = c.codigo_instrucao_cobranca