SELECT /*PRG #6420*/ O.CODIGO_OBJETO_CUSTO "Objeto Custo", O.DESCRICAO "Descrição"
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
   AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = o.codigo_objeto_custo AND co.codigo_conta_contabil = :codigo_conta_contabil)
   AND O.codigo_objeto_custo = :codigo_objeto_custo