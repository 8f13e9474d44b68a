SELECT * FROM (
 SELECT X.* FROM( SELECT /*PRG #4087*/ CODIGO_EMPENHO "Código", DESCRICAO "  Descrição" FROM VORTA_GER.EMPENHO WHERE ativo = 1 AND tipo_empenho_financeiro = 1 )X, vorta_fis.conta_contabil cc
WHERE x."Código" = cc.conta
  AND (cc.codigo_empresa = 1
       OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e
                              WHERE e.codigo_empresa_filial = 1))
AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
)
/* Clausula WHERE */
/* Clausula ORDER BY */