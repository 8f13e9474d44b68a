SELECT * FROM (
SELECT NUMERO_CONTA "Número Conta",
       c.nome "Nome",
       a.nome "Agência",
       C.SEQUENCIAL_CONTA_CORRENTE "ID"
  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a
 WHERE c.sequencial_agencia = a.sequencial_agencia
   AND c.ativa = 'S'
   AND c.codigo_empresa = 1
)
/* Clausula WHERE */
WHERE "Nome" LIKE :PESQUISA
/* Clausula ORDER BY */