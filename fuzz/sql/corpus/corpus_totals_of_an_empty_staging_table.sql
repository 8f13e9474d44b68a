select sum(decode(tipo,'D',valor,0)) total_debito,
       sum(decode(tipo,'C',valor,0)) total_credito,
       qtde_lancamento
  from (select t.tipo, t.valor, count(1)over() qtde_lancamento
          from vorta_fin.temp_extrato_bancario t)
 group by qtde_lancamento