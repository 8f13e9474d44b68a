SELECT /*PRG #4087*/ F.*,
       decode(F.tipo, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda','') descricao_tipo,
       F.dia_inicial_periodo || ' a ' ||
       decode(F.dia_final_periodo, 30, 'Último Dia Mês', F.dia_final_periodo) periodo_fechamento,
       decode(F.dia_exibir_fluxo, 30, 'Último Dia Mês', F.dia_exibir_fluxo) || '/' ||
       decode(F.mes_exibir_fluxo, 'A', 'Mês Atual', 'P', 'Próximo Mês') data_exibir_fluxo
  FROM vorta_fin.fechamento_comissao_frete F
 WHERE F.codigo_empresa = :codigo_empresa
and f.id_entidade is null