select t.banco, t.conta, t.digito_conta, t.data_lancamento, t.valor, t.tipo,
       decode(tipo,'D','Débito','C','Crédito', tipo) desc_tipo,
       t.historico, t.numero_documento,
       (select decode(nvl(sum(decode(e.historico, t.historico, 1, 0)), 0), 0,
                      decode(count(e.historico), 0, 'N', 'I'), 'E')
          from vorta_fin.temp_erro_extrato_bancario e
         where e.numero_documento = t.numero_documento
           and e.data_movimento = t.data_lancamento
           and not exists (select 1
                             from vorta_fin.historico_conciliacao_extrato hc
                            where hc.codigo_banco = t.banco
                              and ((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = hc.historico_correspondente)
                                or (hc.forma_busca_hist_bancario = 1 and upper(t.historico) like (hc.historico_correspondente||'%')))
                              and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1)))) inconsistencia
  from vorta_fin.temp_extrato_bancario t
 where t.data_lancamento = :data_movimento