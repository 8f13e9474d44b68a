select /*prg #6420*/ ext.*
  from (select i.id_extrato_bancario_item, i.id_extrato_bancario, i.codigo_historico_bancario,
               h.descricao descricao_hist_bancario, i.documento, i.valor, i.id_movimento_gerado,
               i.codigo_especie_movimento, i.codigo_objeto_custo, o.descricao descricao_objetocusto,
               i.codigo_empenho, e.descricao descricao_empenho, em.compensacao
          from vorta_ger.empenho e, vorta_ger.objeto_custo o, vorta_fin.historico_bancario h,
               vorta_fin.especie_movimento em, vorta_fin.extrato_bancario_item i
         where e.codigo_empenho(+) = i.codigo_empenho
           and o.codigo_objeto_custo(+) = i.codigo_objeto_custo
           and h.codigo_historico_bancario(+) = i.codigo_historico_bancario
           and em.codigo_especie_movimento = i.codigo_especie_movimento
           and i.id_extrato_bancario = :id_extrato_bancario
         order by i.id_extrato_bancario, i.id_extrato_bancario_item) ext