SELECT * FROM (
SELECT O.codigo_objeto_custo "Código", O.descricao "Descrição" FROM VORTA_GER.OBJETO_CUSTO O WHERE O.Ativo = 1 AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co, vorta_fis.conta_contabil cc, vorta_ger.empenho E WHERE co.codigo_objeto_custo = O.codigo_objeto_custo AND e.codigo_empenho = cc.conta AND co.codigo_conta_contabil = cc.codigo_conta_contabil AND co.codigo_conta_contabil = 34 AND E.Codigo_Empenho = 420101)
)
/* Clausula WHERE */
/* Clausula ORDER BY */