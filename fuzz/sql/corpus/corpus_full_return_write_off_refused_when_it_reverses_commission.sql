SELECT DESCRICAO FROM VORTA_FIN.tipo_baixa WHERE codigo_tipo_baixa = :1
AND (receber = 0 and pagar = 0 and gerar_estorno_comissao = 0)