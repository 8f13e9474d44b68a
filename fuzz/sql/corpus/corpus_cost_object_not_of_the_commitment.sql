SELECT /*PRG #6420*/ o.ativo from VORTA_ger.objeto_custo o, vorta_ger.empenho_conta e
 where o.codigo_objeto_custo = :codigo_objeto_custo
   and o.codigo_objeto_custo = e.codigo_objeto_custo
   and e.codigo_empenho = :codigo_empenho