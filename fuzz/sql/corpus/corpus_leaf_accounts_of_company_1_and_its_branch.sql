SELECT * FROM (
SELECT CONTA "Conta Contábil", DESCRICAO "  Descrição"
  FROM VORTA_FIS.CONTA_CONTABIL
 WHERE (codigo_empresa = 1
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e
                               WHERE e.codigo_empresa_filial = 1))
   AND vorta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0
)
/* Clausula WHERE */
/* Clausula ORDER BY */