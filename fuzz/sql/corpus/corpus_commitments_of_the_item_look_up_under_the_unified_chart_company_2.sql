SELECT * FROM (
 SELECT X.* FROM( SELECT e.codigo_empenho "Código", e.descricao "Descrição" FROM VORTA_GER.EMPENHO e WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 )X, vorta_fis.conta_contabil cc
WHERE x."Código" = cc.conta
  AND ((cc.codigo_empresa = 2) OR (codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e WHERE e.codigo_empresa_filial = 2)))
AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
)
/* Clausula WHERE */
/* Clausula ORDER BY */