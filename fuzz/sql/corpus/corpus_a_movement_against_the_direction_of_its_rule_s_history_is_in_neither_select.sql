select /*PRG# 8738*/ t.banco,
       t.agencia,
       t.conta,
       t.saldo_inicial,
       t.total_debito,
       t.total_credito,
       t.sequencial_agencia,
       t.sequencial_conta_corrente,
       t.data_lancamento,
       t.numero_documento,
       sum(t.valor) valor,
       t.tipo,
       t.desc_tipo,
       decode(t.ContaDebitoCredito, 'N', decode(t.tipo, 'C', 'Histórico Bancário Crédito',
                                                      'D', 'Histórico Bancário Débito', null),
              null) ContaDebitoCredito,
       t.historico,
       t.codigo_especie_movimento,
       t.tipo_especie_movimento,
       t.desc_tipo_especie_movimento,
       t.total_credito_importado,
       t.total_debito_importado,
       t.codigo_historico_bancario,
       t.codigo_objeto_custo,
       t.codigo_empenho
  from (select t.*,
               (select cc.sequencial_conta_corrente
                  from vorta_fin.conta_corrente cc
                 where cc.sequencial_agencia = t.sequencial_agencia
                   and cc.numero_conta = t.numero_conta
                   and nvl(cc.digito,'0') = nvl(trim(t.digito_conta),'0')) sequencial_conta_corrente
          from (select
       t.banco,
       t.agencia || decode(t.digito_agencia,null,'','-') || t.digito_agencia agencia,
       t.conta || decode(t.digito_conta, null, '', '-') || t.digito_conta conta,
       t.saldo_inicial,
       t.total_debito,
       t.total_credito,
       t.digito_conta,
       t.conta numero_conta,
       (select a.sequencial_agencia
          from vorta_fin.agencia a
         where t.banco = a.codigo_banco
           and t.agencia = a.codigo_agencia
           and nvl(t.digito_agencia,0) = nvl(a.digito,0)) sequencial_agencia,
       t.data_lancamento,
       t.numero_documento,
       t.valor,
       t.tipo,
       decode(t.tipo,'D','Débito','C','Crédito', t.tipo) desc_tipo,
       upper(t.historico) historico,
       case when upper(t.historico) = hc.historico_correspondente
                 and decode(t.tipo,'C',hbc.codigo_especie_movimento ,hbd.codigo_especie_movimento) is not null
            then 'S'
            when hc.forma_busca_hist_bancario = 1
                 and upper(t.historico) like (hc.historico_correspondente||'%')
            then 'S'
            else 'N' end ContaDebitoCredito,
       decode(t.tipo,'C',hbc.codigo_historico_bancario,hbd.codigo_historico_bancario) codigo_historico_bancario,
       decode(t.tipo,'C',hbc.codigo_especie_movimento,hbd.codigo_especie_movimento) codigo_especie_movimento,
       decode(t.tipo,'C',hbc.codigo_objeto_custo,hbd.codigo_objeto_custo) codigo_objeto_custo,
       decode(t.tipo,'C',hbc.codigo_empenho,hbd.codigo_empenho) codigo_empenho,
       decode(t.tipo,'C',ec.tipo,ed.tipo) tipo_especie_movimento,
       decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D','Débito','C','Crédito',decode(t.tipo,'C',ec.tipo,ed.tipo)) desc_tipo_especie_movimento,
       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'C',t.valor,0)) over () total_credito_importado,
       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D',t.valor,0)) over () total_debito_importado
  from vorta_fin.temp_extrato_bancario t,
       vorta_fin.historico_conciliacao_extrato hc,
       vorta_fin.historico_bancario hbc,
       vorta_fin.historico_bancario hbd,
       vorta_fin.especie_movimento ec,
       vorta_fin.especie_movimento ed
 where ((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = hc.historico_correspondente)
        or (hc.forma_busca_hist_bancario = 1
            and upper(t.historico) like (hc.historico_correspondente||'%')
            and not exists (select 1
                              from vorta_fin.historico_conciliacao_extrato hc1
                             where hc1.forma_busca_hist_bancario = 0
                               and upper(t.historico) = hc1.historico_correspondente)))
   and t.banco = hc.codigo_banco (+)
   and hc.codigo_historico_bancario = hbc.codigo_historico_bancario (+)
   and hc.codigo_historico_bancario_deb = hbd.codigo_historico_bancario (+)
   and hbc.codigo_especie_movimento = ec.codigo_especie_movimento (+)
   and hbd.codigo_especie_movimento = ed.codigo_especie_movimento (+)
   and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1))
   and t.tipo = nvl(decode(t.tipo,'C',ec.tipo, ed.tipo),t.tipo)
   and hc.historico_correspondente IS NOT NULL
                union all
select
       t.banco,
       t.agencia || decode(t.digito_agencia,null,'','-') || t.digito_agencia agencia,
       t.conta || decode(t.digito_conta, null, '', '-') || t.digito_conta conta,
       t.saldo_inicial,
       t.total_debito,
       t.total_credito,
       t.digito_conta,
       t.conta numero_conta,
       (select a.sequencial_agencia
          from vorta_fin.agencia a
         where t.banco = a.codigo_banco
           and t.agencia = a.codigo_agencia
           and nvl(t.digito_agencia,0) = nvl(a.digito,0)) sequencial_agencia,
       t.data_lancamento,
       t.numero_documento,
       t.valor,
       t.tipo,
       decode(t.tipo,'D','Débito','C','Crédito', t.tipo) desc_tipo,
       upper(t.historico) historico,
       'S' ContaDebitoCredito,
       null codigo_historico_bancario,
       null codigo_especie_movimento,
       null codigo_objeto_custo,
       null codigo_empenho,
       '' tipo_especie_movimento,
       '' desc_tipo_especie_movimento,
       sum(decode(t.tipo,'C',t.valor,0)) over () total_credito_importado,
       sum(decode(t.tipo,'D',t.valor,0)) over () total_debito_importado
  from vorta_fin.temp_extrato_bancario t
 where not exists (select 1
                     from vorta_fin.historico_conciliacao_extrato hc
                    where hc.codigo_banco = t.banco
                      and ((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = hc.historico_correspondente)
         or (hc.forma_busca_hist_bancario = 1 and upper(t.historico) like (hc.historico_correspondente||'%')))
     and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1)))
               ) t) t
 group by t.banco, t.agencia, t.conta, t.saldo_inicial, t.total_debito, t.total_credito,
          t.sequencial_agencia, t.sequencial_conta_corrente, t.data_lancamento, t.numero_documento,
          t.tipo, t.desc_tipo, t.ContaDebitoCredito, t.historico, t.codigo_especie_movimento,
          t.tipo_especie_movimento, t.desc_tipo_especie_movimento, t.total_credito_importado,
          t.total_debito_importado, t.codigo_historico_bancario, t.codigo_objeto_custo, t.codigo_empenho
 order by t.sequencial_conta_corrente, t.data_lancamento