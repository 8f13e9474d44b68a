 BEGIN  
 INSERT INTO vorta_fin.temp_extrato_bancario 
   (banco, 
    agencia, 
    digito_agencia, 
    conta, 
    digito_conta, 
    data_lancamento, 
    valor, 
    tipo, 
    historico, 
    numero_documento, 
    saldo_inicial, 
    total_debito, 
    total_credito) 
 VALUES 
   (:banco, 
    :agencia, 
    decode(:digito_agencia, ' ', null, :digito_agencia), 
    :conta, 
    decode(:digito_conta, ' ', null, :digito_conta), 
    :data_lancamento, 
    abs(:valor), 
    :tipo, 
    trim(:historico), 
    nvl(trim(:numero_documento),trim(:id)), 
    :saldo_inicial, 
    abs(:total_debito), 
    :total_credito); 
commit;
   END; 