BEGIN 
INSERT INTO vorta_fin.temp_erro_extrato_bancario 
  (erro, 
   solucao, 
   tipo , 
   historico , 
   numero_documento , 
   data_movimento) 
VALUES 
  (:erro, 
   :solucao, 
   :tipo ,   
   :historico ,   
   :numero_documento ,   
   :data_movimento ); 
   commit; 
END; 