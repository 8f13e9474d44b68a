 BEGIN  
 DELETE /*PRG# 26216*/ FROM vorta_fin.temp_extrato_bancario; 
 DELETE FROM vorta_fin.temp_erro_extrato_bancario; 
 END; 