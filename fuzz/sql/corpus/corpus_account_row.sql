select C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta,
       B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, A.sequencial_agencia
  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B
 where C.sequencial_conta_corrente = :sequencial_conta_corrente
   and A.sequencial_agencia = C.sequencial_agencia
   and B.codigo_banco = A.codigo_banco
and C.ativa              = 'S'