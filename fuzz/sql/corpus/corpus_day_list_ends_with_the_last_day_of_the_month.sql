select 1 codigo, '1' descricao from dual
union all
select 2 codigo, '2' descricao from dual
union all
select 3 codigo, '3' descricao from dual
union all
select 4 codigo, '4' descricao from dual
union all
select 5 codigo, '5' descricao from dual
union all
select 6 codigo, '6' descricao from dual
union all
select 7 codigo, '7' descricao from dual
union all
select 8 codigo, '8' descricao from dual
union all
select 9 codigo, '9' descricao from dual
union all
select 10 codigo, '10' descricao from dual
union all
select 11 codigo, '11' descricao from dual
union all
select 12 codigo, '12' descricao from dual
union all
select 13 codigo, '13' descricao from dual
union all
select 14 codigo, '14' descricao from dual
union all
select 15 codigo, '15' descricao from dual
union all
select 16 codigo, '16' descricao from dual
union all
select 17 codigo, '17' descricao from dual
union all
select 18 codigo, '18' descricao from dual
union all
select 19 codigo, '19' descricao from dual
union all
select 20 codigo, '20' descricao from dual
union all
select 21 codigo, '21' descricao from dual
union all
select 22 codigo, '22' descricao from dual
union all
select 23 codigo, '23' descricao from dual
union all
select 24 codigo, '24' descricao from dual
union all
select 25 codigo, '25' descricao from dual
union all
select 26 codigo, '26' descricao from dual
union all
select 27 codigo, '27' descricao from dual
union all
select 28 codigo, '28' descricao from dual
union all
select 29 codigo, '29' descricao from dual
union all
select 31 codigo, 'Último Dia Mês' descricao from dual