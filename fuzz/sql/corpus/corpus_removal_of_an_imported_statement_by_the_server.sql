BEGIN
  vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_extrato_bancario);
  COMMIT;
END;