SELECT /*PRG #4087*/ F.*,
       decode(F.tipo, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda','') descricao_tipo,
       F.dia_inicial_periodo || ' a ' ||
       decode(F.dia_final_periodo, 30, 'Último Dia Mês', F.dia_final_periodo) periodo_fechamento,
       decode(F.dia_exibir_fluxo, 30, 'Último Dia Mês', F.dia_exibir_fluxo) || '/' ||
       decode(F.mes_exibir_fluxo, 'A', 'Mês Atual', 'P', 'Próximo Mês') data_exibir_fluxo,
       e.codigo_entidade, e.nome, 0 selecionado
  FROM vorta_fin.fechamento_comissao_frete F, vorta_ven.entidade e
 WHERE e.id_entidade = f.id_entidade
   AND F.codigo_empresa = :codigo_empresa
ORDER BY E.CODIGO_ENTIDADE , F.TIPO , F.DIA_INICIAL_PERIODO