select /*PRG# 3719*/ Tmp.*, o.descricao
  from (select e.codigo_empenho,
               c.possui_centro_custo,
               (select count(1) from vorta_fis.conta_contabil_objeto_custo co
                 where co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
               decode((select count(1) from vorta_fis.conta_contabil_objeto_custo co
                        where co.codigo_conta_contabil = c.codigo_conta_contabil), 1,
                      (select max(co.codigo_objeto_custo) from vorta_fis.conta_contabil_objeto_custo co
                        where co.codigo_conta_contabil = c.codigo_conta_contabil), NULL) codigo_objeto_custo,
               c.codigo_conta_contabil,
               c.conta
          from vorta_ger.empenho e, vorta_fis.conta_contabil c
         where e.codigo_empenho = c.conta
           and e.codigo_empenho = :codigo_empenho
           and ((c.codigo_empresa = :codigo_empresa) OR (codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa)))) tmp,
       vorta_ger.objeto_custo o
 where tmp.codigo_objeto_custo = o.codigo_objeto_custo(+)