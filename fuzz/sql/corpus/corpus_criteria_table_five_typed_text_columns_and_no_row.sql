select  rpad(' ',2) conector,
rpad(' ',30) campo,
rpad(' ',15) operador,
rpad(' ',40) valor1,
rpad(' ',40) valor2
from dual
where 1 = 0