 BEGIN  
 DELETE /*PRG# 0000*/ FROM vorta_fin.temp_extrato_bancario; 
 DELETE FROM vorta_fin.temp_erro_extrato_bancario; 
 END; 