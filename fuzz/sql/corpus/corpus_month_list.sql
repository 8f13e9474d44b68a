select 'A' codigo, 'Mês Atual' descricao from dual
union all
select 'P' codigo, 'Próximo Mês' descricao from dual