BEGIN
  vorta_fin.pkg_extrato_bancario_item.desfazer_conciliacao(:id_extrato_bancario);
END;