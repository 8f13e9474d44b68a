select descricao from vorta_fin.tipo_baixa
 where receber = 0 and pagar = 0
   and gerar_estorno_comissao = 0 and codigo_tipo_baixa = :codigo