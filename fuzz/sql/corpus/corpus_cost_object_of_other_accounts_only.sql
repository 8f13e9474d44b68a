SELECT /*PRG #6420*/ o.ativo
  FROM VORTA_GER.Objeto_Custo O, VORTA_FIS.Conta_Contabil_Objeto_Custo E, vorta_ger.empenho EM
 WHERE O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo (+)
   AND O.Codigo_Objeto_Custo = :codigo_objeto_custo
   AND O.Ativo = 1
   AND E.Codigo_Conta_Contabil = EM.ID_CONTA_CONTABIL (+)
   AND nvl(EM.Codigo_Empenho,:codigo_empenho ) = :codigo_empenho