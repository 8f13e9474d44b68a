SELECT tipo_complemento, descricao, complemento tem_complemento, VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO 
  FROM Vorta_Fin.Instrucao_Cobranca
 WHERE codigo_instrucao_cobranca = :codigo
   AND visivel_titulo_receber    = 1