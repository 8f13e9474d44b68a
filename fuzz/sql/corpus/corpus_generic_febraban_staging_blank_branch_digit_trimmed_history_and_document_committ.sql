 BEGIN  /*PRG# 26216*/ 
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
    :digito_conta, 
    :data_lancamento, 
    :valor, 
    :tipo, 
    trim(:historico), 
    trim(:numero_documento), 
    :saldo_inicial, 
    :total_debito, 
    :total_credito); 
commit;
   END; 