--conta e digito da conta
select a.codigo_agencia, a.digito, c.digito digito_conta, c.numero_conta
  from vorta_fin.conta_corrente c, vorta_fin.agencia a
 where c.sequencial_agencia = a.sequencial_agencia
   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)
   and c.numero_conta = :numero_conta
   and nvl(c.digito,'0') = nvl(trim(:digito_conta),'0')
   and a.sequencial_agencia = decode(:sequencial_agencia, null, a.sequencial_agencia, :sequencial_agencia)
union
--para os bancos que nao mandam o digito da conta no arquivo
select a.codigo_agencia, a.digito, c.digito digito_conta, c.numero_conta
  from vorta_fin.conta_corrente c, vorta_fin.agencia a
 where c.sequencial_agencia = a.sequencial_agencia
   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)
   and c.numero_conta = :numero_conta
   and a.sequencial_agencia = decode(:sequencial_agencia, null, a.sequencial_agencia, :sequencial_agencia)
union
--para os bancos que concatenam agencia e conta com 2 digitos
select a.codigo_agencia, a.digito, c.digito digito_conta, c.numero_conta
  from vorta_fin.conta_corrente c, vorta_fin.agencia a
 where c.sequencial_agencia = a.sequencial_agencia
   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)
   and vorta.so_numero(a.codigo_agencia||nvl(a.digito,'00')||c.numero_conta||nvl(c.digito,'00')) = :agencia_conta
union
--para os bancos que concatenam agencia e conta
select a.codigo_agencia, a.digito, c.digito digito_conta, c.numero_conta
  from vorta_fin.conta_corrente c, vorta_fin.agencia a
 where c.sequencial_agencia = a.sequencial_agencia
   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)
   and (vorta.so_numero(a.codigo_agencia||c.numero_conta||nvl(c.digito,'00')) = :agencia_conta
        or vorta.so_numero(a.codigo_agencia||NVL(a.digito,0)||c.numero_conta||nvl(c.digito,'00')) = :agencia_conta)