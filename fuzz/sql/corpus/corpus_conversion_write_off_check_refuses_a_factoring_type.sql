SELECT DESCRICAO FROM VORTA_FIN.tipo_baixa WHERE codigo_tipo_baixa = :1
AND (receber = 1 and tipo = 'V' )