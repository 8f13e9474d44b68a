select c.codigo_conta_contabil,
       vorta_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos
  from vorta_fis.conta_contabil c
 where c.conta = :numero_conta
   and (codigo_empresa = :codigo_empresa
        or codigo_empresa in (select e.codigo_empresa
                                from vorta_fis.filial e
                               where e.codigo_empresa_filial = :codigo_empresa))