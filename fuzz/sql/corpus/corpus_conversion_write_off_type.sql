SELECT codigo_tipo_baixa "Código", receber, tipo
  FROM vorta_fin.tipo_baixa
 WHERE codigo_tipo_baixa = :codigo_tipo_baixa