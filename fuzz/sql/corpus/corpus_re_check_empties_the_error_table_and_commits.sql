 BEGIN  
 DELETE FROM vorta_fin.temp_erro_extrato_bancario; 
 COMMIT; END; 