SELECT DESCRICAO FROM VORTA_FIS.CONTA_CONTABIL WHERE CONTA = :1
AND ((    (codigo_empresa = 1)
  OR (codigo_empresa IN (SELECT e.codigo_empresa
                           FROM vorta_fis.filial e
                          WHERE e.codigo_empresa_filial = 1))
))