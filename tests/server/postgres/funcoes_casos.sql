-- Cases of the Oracle built-in functions on PostgreSQL (data/postgresql/01_funcoes.sql), with the
-- answers the embedded SQLite server gives for the same Oracle expressions. Every mismatch is listed
-- and then the script fails: run it with psql -v ON_ERROR_STOP=1 on a database that has the functions.
\set ON_ERROR_STOP 1
SET client_min_messages = warning;
SET search_path = vorta_sys, public;
SET datestyle = 'ISO, DMY';

-- Fails with every listed problem when there is any.
CREATE OR REPLACE FUNCTION pg_temp.confere(problemas text[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF cardinality(problemas) > 0 THEN
        RAISE EXCEPTION E'% caso(s) falharam:\n%', cardinality(problemas), array_to_string(problemas, E'\n');
    END IF;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Values: each expression against its expected text (numbers without trailing zeros, dates as
-- yyyy-mm-dd hh:mi:ss, errors as their message) and, where given, its result type. The last column
-- is the Oracle expression the expected value came from.
-- ---------------------------------------------------------------------------------------------
CREATE TEMP TABLE caso (expr text, esperado text, tipo text, origem text);
INSERT INTO caso (expr, esperado, tipo, origem) VALUES
    ('CASE WHEN ora_deq(10, ''10'') THEN ''s'' ELSE ''n'' END', 's', NULL, 'DECODE(10,''10'',''s'',''n'')'),
    ('CASE WHEN ora_deq(NULL, NULL) THEN ''s'' ELSE ''n'' END', 's', NULL, 'DECODE(:x,NULL,''s'',''n'')'),
    ('CASE WHEN ora_deq(''a'', ''A'') THEN ''s'' ELSE ''n'' END', 'n', NULL, 'DECODE(''a'',''A'',''s'',''n'')'),
    ('CASE WHEN ora_deq(1, NULL) THEN ''s'' ELSE ''n'' END', 'n', NULL, 'DECODE(1,NULL,''s'',''n'')'),
    ('CASE WHEN ora_deq(1.50, ''1,5'') THEN ''s'' ELSE ''n'' END', 's', NULL, 'DECODE(1.50,:x,''s'',''n'')'),
    ('CASE WHEN ora_deq(1, ''x''::varchar) THEN ''s'' ELSE ''n'' END', 'ORA-01722: invalid number', NULL, 'DECODE(1,''x'',''s'',''n'')'),
    ('CASE WHEN ora_deq(timestamp ''2024-01-05 13:04:09'', ''05/01/2024 13:04:09'') THEN ''s'' ELSE ''n'' END', 's', NULL, 'DECODE(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),:x,''s'',''n'')'),
    ('CASE WHEN ora_deq(timestamp ''2024-01-05 13:04:09'', ''ontem'') THEN ''s'' ELSE ''n'' END', 'ORA-01722: invalid number', NULL, 'DECODE(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),:x,''s'',''n'')'),
    ('CASE WHEN ora_deq(''2024-01-05 00:00:00'', ''05/01/2024'') THEN ''s'' ELSE ''n'' END', 's', NULL, 'DECODE(:x,''05/01/2024'',''s'',''n'')'),
    ('CASE WHEN ora_deq(timestamp ''2024-01-05 13:04:09'', 1) THEN ''s'' ELSE ''n'' END', 'ORA-01722: invalid number', NULL, 'DECODE(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),1,''s'',''n'')'),
    ('ora_trunc(12.789)', '12', 'numeric', 'TRUNC(12.789)'),
    ('ora_trunc(-12.789, 1)', '-12.7', 'numeric', 'TRUNC(-12.789,1)'),
    ('ora_trunc(1234.5, -2)', '1200', 'numeric', 'TRUNC(1234.5,-2)'),
    ('ora_trunc(''12.7'')', '12', 'text', 'TRUNC(:x)'),
    ('ora_trunc(''abc'')', 'ORA-01722: invalid number', NULL, 'TRUNC(:x)'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'')', '2024-01-05 00:00:00', 'timestamp without time zone', 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'', ''MM'')', '2024-01-01 00:00:00', 'timestamp without time zone', 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''MM'')'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'', ''yyyy'')', '2024-01-01 00:00:00', NULL, 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''yyyy'')'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'', ''HH24'')', '2024-01-05 13:00:00', NULL, 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''HH24'')'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'', ''MI'')', '2024-01-05 13:04:00', NULL, 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''MI'')'),
    ('ora_trunc(timestamp ''2024-01-05 13:04:09'', ''Q'')', 'ORA-01898: too many precision specifiers', NULL, 'TRUNC(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''Q'')'),
    ('ora_trunc(''2024-01-05 13:04:09'', ''MM'')', '2024-01-01 00:00:00', 'text', 'TRUNC(:x,''MM'')'),
    ('ora_round(2.5)', '3', 'numeric', 'ROUND(2.5)'),
    ('ora_round(-2.5)', '-3', NULL, 'ROUND(-2.5)'),
    ('ora_round(1.005, 2)', '1.01', NULL, 'ROUND(1.005,2)'),
    ('ora_round(1234.5678, -2)', '1200', NULL, 'ROUND(1234.5678,-2)'),
    ('ora_round(1.5, NULL)', NULL, NULL, 'ROUND(1.5,:x)'),
    ('ora_round(''2,25'', 1)', '2.3', 'text', 'ROUND(:x,1)'),
    ('ora_round(timestamp ''2024-01-05 13:04:09'')', '2024-01-06 00:00:00', 'timestamp without time zone', 'ROUND(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_round(timestamp ''2024-01-05 11:59:59'')', '2024-01-05 00:00:00', NULL, 'ROUND(TO_DATE(''05/01/2024 11:59:59'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_round(timestamp ''2024-01-05 13:04:09'', ''MM'')', '2024-01-06 00:00:00', NULL, 'ROUND(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''MM'')'),
    ('ora_to_char(1234.5, ''FM999G990D00'')', '1,234.50', NULL, 'TO_CHAR(1234.5,''FM999G990D00'')'),
    ('ora_to_char(-1234.5, ''FM999G990D00'')', '-1,234.50', NULL, 'TO_CHAR(-1234.5,''FM999G990D00'')'),
    ('ora_to_char(0, ''FM999G990D00'')', '0.00', NULL, 'TO_CHAR(0,''FM999G990D00'')'),
    ('ora_to_char(0.005, ''FM999G990D00'')', '0.01', NULL, 'TO_CHAR(0.005,''FM999G990D00'')'),
    ('ora_to_char(-0.001, ''FM999G990D00'')', '-0.00', NULL, 'TO_CHAR(-0.001,''FM999G990D00'')'),
    ('ora_to_char(7, ''FM999G990D00'')', '7.00', NULL, 'TO_CHAR(7,''FM999G990D00'')'),
    ('ora_to_char(1234.5, ''999G990D00'')', '   1,234.50', NULL, 'TO_CHAR(1234.5,''999G990D00'')'),
    ('ora_to_char(-1234.5, ''999G990D00'')', '  -1,234.50', NULL, 'TO_CHAR(-1234.5,''999G990D00'')'),
    ('ora_to_char(0, ''999G990D00'')', '       0.00', NULL, 'TO_CHAR(0,''999G990D00'')'),
    ('ora_to_char(0.005, ''999G990D00'')', '       0.01', NULL, 'TO_CHAR(0.005,''999G990D00'')'),
    ('ora_to_char(-0.001, ''999G990D00'')', '      -0.00', NULL, 'TO_CHAR(-0.001,''999G990D00'')'),
    ('ora_to_char(7, ''999G990D00'')', '       7.00', NULL, 'TO_CHAR(7,''999G990D00'')'),
    ('ora_to_char(1234.5, ''999,990.00'')', '   1,234.50', NULL, 'TO_CHAR(1234.5,''999,990.00'')'),
    ('ora_to_char(-1234.5, ''999,990.00'')', '  -1,234.50', NULL, 'TO_CHAR(-1234.5,''999,990.00'')'),
    ('ora_to_char(0, ''999,990.00'')', '       0.00', NULL, 'TO_CHAR(0,''999,990.00'')'),
    ('ora_to_char(0.005, ''999,990.00'')', '       0.01', NULL, 'TO_CHAR(0.005,''999,990.00'')'),
    ('ora_to_char(-0.001, ''999,990.00'')', '      -0.00', NULL, 'TO_CHAR(-0.001,''999,990.00'')'),
    ('ora_to_char(7, ''999,990.00'')', '       7.00', NULL, 'TO_CHAR(7,''999,990.00'')'),
    ('ora_to_char(1234.5, ''S999'')', '####', NULL, 'TO_CHAR(1234.5,''S999'')'),
    ('ora_to_char(-1234.5, ''S999'')', '####', NULL, 'TO_CHAR(-1234.5,''S999'')'),
    ('ora_to_char(0, ''S999'')', '  +0', NULL, 'TO_CHAR(0,''S999'')'),
    ('ora_to_char(0.005, ''S999'')', '  +0', NULL, 'TO_CHAR(0.005,''S999'')'),
    ('ora_to_char(-0.001, ''S999'')', '  -0', NULL, 'TO_CHAR(-0.001,''S999'')'),
    ('ora_to_char(7, ''S999'')', '  +7', NULL, 'TO_CHAR(7,''S999'')'),
    ('ora_to_char(1234.5, ''FMS999'')', '####', NULL, 'TO_CHAR(1234.5,''FMS999'')'),
    ('ora_to_char(-1234.5, ''FMS999'')', '####', NULL, 'TO_CHAR(-1234.5,''FMS999'')'),
    ('ora_to_char(0, ''FMS999'')', '+0', NULL, 'TO_CHAR(0,''FMS999'')'),
    ('ora_to_char(0.005, ''FMS999'')', '+0', NULL, 'TO_CHAR(0.005,''FMS999'')'),
    ('ora_to_char(-0.001, ''FMS999'')', '-0', NULL, 'TO_CHAR(-0.001,''FMS999'')'),
    ('ora_to_char(7, ''FMS999'')', '+7', NULL, 'TO_CHAR(7,''FMS999'')'),
    ('ora_to_char(1234.5, ''990'')', '####', NULL, 'TO_CHAR(1234.5,''990'')'),
    ('ora_to_char(-1234.5, ''990'')', '####', NULL, 'TO_CHAR(-1234.5,''990'')'),
    ('ora_to_char(0, ''990'')', '   0', NULL, 'TO_CHAR(0,''990'')'),
    ('ora_to_char(0.005, ''990'')', '   0', NULL, 'TO_CHAR(0.005,''990'')'),
    ('ora_to_char(-0.001, ''990'')', '  -0', NULL, 'TO_CHAR(-0.001,''990'')'),
    ('ora_to_char(7, ''990'')', '   7', NULL, 'TO_CHAR(7,''990'')'),
    ('ora_to_char(1234.5, ''9990'')', ' 1235', NULL, 'TO_CHAR(1234.5,''9990'')'),
    ('ora_to_char(-1234.5, ''9990'')', '-1235', NULL, 'TO_CHAR(-1234.5,''9990'')'),
    ('ora_to_char(0, ''9990'')', '    0', NULL, 'TO_CHAR(0,''9990'')'),
    ('ora_to_char(0.005, ''9990'')', '    0', NULL, 'TO_CHAR(0.005,''9990'')'),
    ('ora_to_char(-0.001, ''9990'')', '   -0', NULL, 'TO_CHAR(-0.001,''9990'')'),
    ('ora_to_char(7, ''9990'')', '    7', NULL, 'TO_CHAR(7,''9990'')'),
    ('ora_to_char(1234.5, ''0000'')', ' 1235', NULL, 'TO_CHAR(1234.5,''0000'')'),
    ('ora_to_char(-1234.5, ''0000'')', '-1235', NULL, 'TO_CHAR(-1234.5,''0000'')'),
    ('ora_to_char(0, ''0000'')', ' 0000', NULL, 'TO_CHAR(0,''0000'')'),
    ('ora_to_char(0.005, ''0000'')', ' 0000', NULL, 'TO_CHAR(0.005,''0000'')'),
    ('ora_to_char(-0.001, ''0000'')', '-0000', NULL, 'TO_CHAR(-0.001,''0000'')'),
    ('ora_to_char(7, ''0000'')', ' 0007', NULL, 'TO_CHAR(7,''0000'')'),
    ('ora_to_char(1234.5, ''99'')', '###', NULL, 'TO_CHAR(1234.5,''99'')'),
    ('ora_to_char(-1234.5, ''99'')', '###', NULL, 'TO_CHAR(-1234.5,''99'')'),
    ('ora_to_char(0, ''99'')', '  0', NULL, 'TO_CHAR(0,''99'')'),
    ('ora_to_char(0.005, ''99'')', '  0', NULL, 'TO_CHAR(0.005,''99'')'),
    ('ora_to_char(-0.001, ''99'')', ' -0', NULL, 'TO_CHAR(-0.001,''99'')'),
    ('ora_to_char(7, ''99'')', '  7', NULL, 'TO_CHAR(7,''99'')'),
    ('ora_to_char(1234.5, ''FM9G999G999G990D00'')', '1,234.50', NULL, 'TO_CHAR(1234.5,''FM9G999G999G990D00'')'),
    ('ora_to_char(-1234.5, ''FM9G999G999G990D00'')', '-1,234.50', NULL, 'TO_CHAR(-1234.5,''FM9G999G999G990D00'')'),
    ('ora_to_char(0, ''FM9G999G999G990D00'')', '0.00', NULL, 'TO_CHAR(0,''FM9G999G999G990D00'')'),
    ('ora_to_char(0.005, ''FM9G999G999G990D00'')', '0.01', NULL, 'TO_CHAR(0.005,''FM9G999G999G990D00'')'),
    ('ora_to_char(-0.001, ''FM9G999G999G990D00'')', '-0.00', NULL, 'TO_CHAR(-0.001,''FM9G999G999G990D00'')'),
    ('ora_to_char(7, ''FM9G999G999G990D00'')', '7.00', NULL, 'TO_CHAR(7,''FM9G999G999G990D00'')'),
    ('ora_to_char(1234.5, ''.99'')', '####', NULL, 'TO_CHAR(1234.5,''.99'')'),
    ('ora_to_char(-1234.5, ''.99'')', '####', NULL, 'TO_CHAR(-1234.5,''.99'')'),
    ('ora_to_char(0, ''.99'')', ' .00', NULL, 'TO_CHAR(0,''.99'')'),
    ('ora_to_char(0.005, ''.99'')', ' .01', NULL, 'TO_CHAR(0.005,''.99'')'),
    ('ora_to_char(-0.001, ''.99'')', '-.00', NULL, 'TO_CHAR(-0.001,''.99'')'),
    ('ora_to_char(7, ''.99'')', '####', NULL, 'TO_CHAR(7,''.99'')'),
    ('ora_to_char(1234.5, ''9.9'')', '####', NULL, 'TO_CHAR(1234.5,''9.9'')'),
    ('ora_to_char(-1234.5, ''9.9'')', '####', NULL, 'TO_CHAR(-1234.5,''9.9'')'),
    ('ora_to_char(0, ''9.9'')', '  .0', NULL, 'TO_CHAR(0,''9.9'')'),
    ('ora_to_char(0.005, ''9.9'')', '  .0', NULL, 'TO_CHAR(0.005,''9.9'')'),
    ('ora_to_char(-0.001, ''9.9'')', ' -.0', NULL, 'TO_CHAR(-0.001,''9.9'')'),
    ('ora_to_char(7, ''9.9'')', ' 7.0', NULL, 'TO_CHAR(7,''9.9'')'),
    ('ora_to_char(1234.5, ''L999'')', 'ORA-01821: date format not recognized', NULL, 'TO_CHAR(1234.5,''L999'')'),
    ('ora_to_char(1.50)', '1.5', 'text', 'TO_CHAR(1.50)'),
    ('ora_to_char(''abc'')', 'abc', 'text', 'TO_CHAR(:x)'),
    ('ora_to_char(''12,25'', ''990D0'')', '  12.3', NULL, 'TO_CHAR(:x,''990D0'')'),
    ('ora_to_char(''abc'', ''990D0'')', 'ORA-01722: invalid number', NULL, 'TO_CHAR(:x,''990D0'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''DD/MM/YYYY'')', '05/01/2024', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''DD/MM/YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''DD/MM/YYYY HH24:MI:SS'')', '05/01/2024 13:04:09', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''dd/mm/yy'')', '05/01/24', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''dd/mm/yy'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''YYYYMMDD'')', '20240105', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''YYYYMMDD'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''DD-MON-YYYY'')', '05-JAN-2024', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''DD-MON-YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''HH12:MI'')', '01:04', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''HH12:MI'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''hh:mi:ss'')', '01:04:09', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''hh:mi:ss'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''FMDD/MM/YYYY'')', '5/1/2024', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''FMDD/MM/YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''FMDD/FMMM/YYYY'')', '5/01/2024', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''FMDD/FMMM/YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''MM/YYYY'')', '01/2024', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''MM/YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''"Dia" DD'')', 'Dia 05', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''"Dia" DD'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''DAY'')', 'ORA-01821: date format not recognized', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''DAY'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''DD "de'')', 'ORA-01821: date format not recognized', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''DD "de'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'', ''YYYY;MM.DD,HH24'')', '2024;01.05,13', 'text', 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''YYYY;MM.DD,HH24'')'),
    ('ora_to_char(timestamp ''2024-01-05 13:04:09'')', '05/01/2024', NULL, 'TO_CHAR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_to_char(''2024-01-05 13:04:09'', ''DD/MM/YYYY'')', '05/01/2024', NULL, 'TO_CHAR(:x,''DD/MM/YYYY'')'),
    ('ora_to_char(timestamp ''2024-01-05 00:30:00'', ''HH:MI'')', '12:30', NULL, 'TO_CHAR(TO_DATE(''05/01/2024 00:30:00'',''DD/MM/YYYY HH24:MI:SS''),''HH:MI'')'),
    ('ora_to_date(''05/01/2024'')', '2024-01-05 00:00:00', 'timestamp without time zone', 'TO_DATE(''05/01/2024'')'),
    ('ora_to_date('' 5/1/2024 '')', '2024-01-05 00:00:00', NULL, 'TO_DATE('' 5/1/2024 '')'),
    ('ora_to_date(''20240105'', ''YYYYMMDD'')', '2024-01-05 00:00:00', NULL, 'TO_DATE(''20240105'',''YYYYMMDD'')'),
    ('ora_to_date(20240105, ''YYYYMMDD'')', '2024-01-05 00:00:00', NULL, 'TO_DATE(20240105,''YYYYMMDD'')'),
    ('ora_to_date(''05/01/24'', ''DD/MM/YY'')', '2024-01-05 00:00:00', NULL, 'TO_DATE(''05/01/24'',''DD/MM/YY'')'),
    ('ora_to_date(''05-01-2024 13:04'', ''DD-MM-YYYY HH24:MI'')', '2024-01-05 13:04:00', NULL, 'TO_DATE(''05-01-2024 13:04'',''DD-MM-YYYY HH24:MI'')'),
    ('ora_to_date(''2024-01-05'', ''yyyy-mm-dd'')', '2024-01-05 00:00:00', NULL, 'TO_DATE(''2024-01-05'',''YYYY-MM-DD'')'),
    ('ora_to_date(''05/01/2024 10:00'', ''DD/MM/YYYY'')', 'ORA-01830: date format picture ends before converting entire input string', NULL, 'TO_DATE(''05/01/2024 10:00'',''DD/MM/YYYY'')'),
    ('ora_to_date(''32/01/2024'')', 'ORA-01847: day of month must be between 1 and last day of month', NULL, 'TO_DATE(''32/01/2024'')'),
    ('ora_to_date(''29/02/2023'')', 'ORA-01847: day of month must be between 1 and last day of month', NULL, 'TO_DATE(''29/02/2023'')'),
    ('ora_to_date(''29/02/2024'')', '2024-02-29 00:00:00', NULL, 'TO_DATE(''29/02/2024'')'),
    ('ora_to_date(''01/13/2024'')', 'ORA-01843: not a valid month', NULL, 'TO_DATE(''01/13/2024'')'),
    ('ora_to_date(''xx/01/2024'')', 'ORA-01858: a non-numeric character was found where a numeric was expected', NULL, 'TO_DATE(''xx/01/2024'')'),
    ('ora_to_date(''05/01/2024 25:00'', ''DD/MM/YYYY HH24:MI'')', 'ORA-01850: hour must be between 0 and 23', NULL, 'TO_DATE(''05/01/2024 25:00'',''DD/MM/YYYY HH24:MI'')'),
    ('ora_to_date(''2024-01-05 13:04:09'')', '2024-01-05 13:04:09', NULL, 'TO_DATE(:x)'),
    ('ora_to_date(timestamp ''2024-01-05 13:04:09'', ''YYYY'')', '2024-01-05 13:04:09', NULL, 'TO_DATE(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),''YYYY'')'),
    ('ora_to_number('' 12,5 '')', '12.5', 'numeric', 'TO_NUMBER(:x)'),
    ('ora_to_number(''1e3'')', '1000', NULL, 'TO_NUMBER(:x)'),
    ('ora_to_number(''1.234,5'', ''999D99'')', 'ORA-01722: invalid number', NULL, 'TO_NUMBER(:x,''999D99'')'),
    ('ora_to_number(''abc'')', 'ORA-01722: invalid number', NULL, 'TO_NUMBER(:x)'),
    ('ora_to_number(12.5)', '12.5', 'numeric', 'TO_NUMBER(12.5)'),
    ('ora_to_number(timestamp ''2024-01-05 13:04:09'')', 'ORA-01722: invalid number', NULL, 'TO_NUMBER(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_lpad(5, 3, 0)', '005', 'text', 'LPAD(5,3,0)'),
    ('ora_lpad(''abc'', 5)', '  abc', NULL, 'LPAD(''abc'',5)'),
    ('ora_lpad(''abcdef'', 3, ''*'')', 'abc', NULL, 'LPAD(''abcdef'',3,''*'')'),
    ('ora_rpad(''ab'', 5, ''xy'')', 'abxyx', NULL, 'RPAD(''ab'',5,''xy'')'),
    ('ora_rpad(''ab'', 0)', NULL, NULL, 'RPAD(''ab'',0)'),
    ('ora_rpad(''ab'', 2.5, ''-'')', 'ab-', NULL, 'RPAD(''ab'',2.5,''-'')'),
    ('ora_lpad(''7'', ''4'', ''0'')', '0007', NULL, 'LPAD(:x,4,''0'')'),
    ('ora_lpad(''a'', NULL)', NULL, NULL, 'LPAD(''a'',:x)'),
    ('ora_rpad(''a'', 3, NULL)', NULL, NULL, 'RPAD(''a'',3,:x)'),
    ('ora_lpad(1.50, 5)', '  1.5', NULL, 'LPAD(1.5,5)'),
    ('ora_rpad(timestamp ''2024-01-05 13:04:09'', 12, ''.'')', '05/01/2024..', NULL, 'RPAD(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),12,''.'')'),
    ('ora_ltrim(''  ab  '')', 'ab  ', 'text', 'LTRIM(''  ab  '')'),
    ('ora_rtrim(''  ab  '')', '  ab', NULL, 'RTRIM(''  ab  '')'),
    ('ora_trim(''  ab  '')', 'ab', NULL, 'TRIM(''  ab  '')'),
    ('ora_ltrim(''000120'', ''0'')', '120', NULL, 'LTRIM(''000120'',''0'')'),
    ('ora_ltrim(120, 1)', '20', NULL, 'LTRIM(000120,1)'),
    ('ora_rtrim(''xxyx'', ''xy'')', NULL, NULL, 'RTRIM(''xxyx'',''xy'')'),
    ('ora_trim(''   '')', NULL, NULL, 'TRIM(''   '')'),
    ('ora_upper(''ação'')', 'AÇÃO', 'text', 'UPPER(''ação'')'),
    ('ora_lower(''AÇÃO'')', 'ação', NULL, 'LOWER(''AÇÃO'')'),
    ('ora_initcap(''joão DA silva-ÇÃO 2a'')', 'João Da Silva-Ção 2a', NULL, 'INITCAP(''joão DA silva-ÇÃO 2a'')'),
    ('ora_upper(1.50)', '1.5', NULL, 'UPPER(1.5)'),
    ('ora_lower(timestamp ''2024-01-05 13:04:09'')', '05/01/2024', NULL, 'LOWER(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_substr(''abcdef'', 3)', 'cdef', 'text', 'SUBSTR(''abcdef'',3)'),
    ('ora_substr(''abcdef'', 0, 2)', 'ab', NULL, 'SUBSTR(''abcdef'',0,2)'),
    ('ora_substr(''abcdef'', -3, 2)', 'de', NULL, 'SUBSTR(''abcdef'',-3,2)'),
    ('ora_substr(''abcdef'', -7, 2)', NULL, NULL, 'SUBSTR(''abcdef'',-7,2)'),
    ('ora_substr(''abcdef'', 7)', NULL, NULL, 'SUBSTR(''abcdef'',7)'),
    ('ora_substr(''abcdef'', 2, 0)', NULL, NULL, 'SUBSTR(''abcdef'',2,0)'),
    ('ora_substr(''abcdef'', 2, NULL)', NULL, NULL, 'SUBSTR(''abcdef'',2,:x)'),
    ('ora_substr(12345.60, 2, 3)', '234', NULL, 'SUBSTR(12345.6,2,3)'),
    ('ora_substr(timestamp ''2024-01-05 13:04:09'', 4, 2)', '01', NULL, 'SUBSTR(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),4,2)'),
    ('ora_substr(''abcdef'', ''2'', 2)', 'bc', NULL, 'SUBSTR(''abcdef'',:x,2)'),
    ('ora_instr(''CORPORATE FLOOR'', ''OR'')', '2', 'numeric', 'INSTR(''CORPORATE FLOOR'',''OR'')'),
    ('ora_instr(''CORPORATE FLOOR'', ''OR'', 3, 2)', '14', NULL, 'INSTR(''CORPORATE FLOOR'',''OR'',3,2)'),
    ('ora_instr(''CORPORATE FLOOR'', ''OR'', -3, 2)', '2', NULL, 'INSTR(''CORPORATE FLOOR'',''OR'',-3,2)'),
    ('ora_instr(''CORPORATE FLOOR'', ''OR'', -1, 3)', '2', NULL, 'INSTR(''CORPORATE FLOOR'',''OR'',-1,3)'),
    ('ora_instr(''CORPORATE FLOOR'', ''OR'', -1, 4)', '0', NULL, 'INSTR(''CORPORATE FLOOR'',''OR'',-1,4)'),
    ('ora_instr(''aaa'', ''aa'', 1, 2)', '2', NULL, 'INSTR(''aaa'',''aa'',1,2)'),
    ('ora_instr(''abc'', ''x'')', '0', NULL, 'INSTR(''abc'',''x'')'),
    ('ora_instr(''abc'', ''b'', 0)', '0', NULL, 'INSTR(''abc'',''b'',0)'),
    ('ora_instr(''abc'', ''c'', 9)', '0', NULL, 'INSTR(''abc'',''c'',9)'),
    ('ora_instr(1234.50, ''.'')', '5', NULL, 'INSTR(1234.5,''.'')'),
    ('ora_instr(''a1b'', 1)', '2', NULL, 'INSTR(''a1b'',1)'),
    ('ora_instr(''abc'', NULL)', NULL, NULL, 'INSTR(''abc'',:x)'),
    ('ora_length(''ação'')', '4', 'numeric', 'LENGTH(''ação'')'),
    ('ora_length(1.50)', '3', NULL, 'LENGTH(1.50)'),
    ('ora_length(timestamp ''2024-01-05 13:04:09'')', '10', NULL, 'LENGTH(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_length(NULL)', NULL, NULL, 'LENGTH(:x)'),
    ('ora_replace(''1.234,56'', ''.'')', '1234,56', 'text', 'REPLACE(''1.234,56'',''.'')'),
    ('ora_replace(''1.234,56'', ''.'', '','')', '1,234,56', NULL, 'REPLACE(''1.234,56'',''.'','','')'),
    ('ora_replace(1.50, ''.'', '','')', '1,5', NULL, 'REPLACE(1.5,''.'','','')'),
    ('ora_replace(''abc'', NULL, ''z'')', 'abc', NULL, 'REPLACE(''abc'',:x,''z'')'),
    ('ora_replace(''aa'', ''a'')', NULL, NULL, 'REPLACE(''aa'',''a'')'),
    ('ora_concat(ora_txt(''a''), ora_txt(1.50), ora_txt(timestamp ''2024-01-05 13:04:09''), ora_txt(NULL), ora_txt(7))', 'a1.505/01/20247', 'text', '''a'' || 1.50 || TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') || NULL || 7'),
    ('ora_concat(ora_txt(NULL), ora_txt(NULL))', NULL, NULL, 'NULL || :x'),
    ('ora_concat(ora_txt(''2024-01-05 10:00:00''), ora_txt(''b''))', '05/01/2024b', NULL, ':x || ''b'''),
    ('ora_concat(ora_txt(ora_chr(65)), ora_txt(ora_chr(''231'')))', 'Aç', NULL, 'CHR(65) || CHR(231)'),
    ('ora_mod(7, 3)', '1', 'numeric', 'MOD(7,3)'),
    ('ora_mod(-7, 3)', '-1', NULL, 'MOD(-7,3)'),
    ('ora_mod(7, -3)', '1', NULL, 'MOD(7,-3)'),
    ('ora_mod(5.5, 2)', '1.5', NULL, 'MOD(5.5,2)'),
    ('ora_mod(7, 0)', '7', NULL, 'MOD(7,0)'),
    ('ora_mod(''10'', 4)', '2', NULL, 'MOD(:x,4)'),
    ('ora_mod(''dez'', 4)', 'ORA-01722: invalid number', NULL, 'MOD(:x,4)'),
    ('ora_ceil(1.2)', '2', 'numeric', 'CEIL(1.2)'),
    ('ora_ceil(-1.2)', '-1', NULL, 'CEIL(-1.2)'),
    ('ora_floor(-1.2)', '-2', 'numeric', 'FLOOR(-1.2)'),
    ('ora_floor(''2,7'')', '2', NULL, 'FLOOR(:x)'),
    ('ora_floor(''x'')', 'ORA-01722: invalid number', NULL, 'FLOOR(:x)'),
    ('ora_power(2, 10)', '1024', 'numeric', 'POWER(2,10)'),
    ('ora_power(2, -1)', '0.5', NULL, 'POWER(2,-1)'),
    ('ora_power(''1,5'', 2)', '2.25', NULL, 'POWER(:x,2)'),
    ('encode(ora_hextoraw(''00fF''), ''hex'')', '00ff', NULL, 'HEXTORAW(''00fF'')'),
    ('ora_hextoraw(''0g'')', 'ORA-01465: invalid hex number', NULL, 'HEXTORAW(''0g'')'),
    ('ora_hextoraw(''abc'')', 'ORA-01465: invalid hex number', NULL, 'HEXTORAW(''abc'')'),
    ('encode(ora_hextoraw(12), ''hex'')', '12', NULL, 'HEXTORAW(12)'),
    ('ora_add_months(timestamp ''2024-01-05 13:04:09'', 1)', '2024-02-05 13:04:09', 'timestamp without time zone', 'ADD_MONTHS(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''),1)'),
    ('ora_add_months(timestamp ''2024-01-31'', 1)', '2024-02-29 00:00:00', NULL, 'ADD_MONTHS(TO_DATE(''31/01/2024''),1)'),
    ('ora_add_months(timestamp ''2024-02-29'', 12)', '2025-02-28 00:00:00', NULL, 'ADD_MONTHS(TO_DATE(''29/02/2024''),12)'),
    ('ora_add_months(timestamp ''2023-02-28'', 1)', '2023-03-31 00:00:00', NULL, 'ADD_MONTHS(TO_DATE(''28/02/2023''),1)'),
    ('ora_add_months(timestamp ''2024-04-30 10:00'', -2)', '2024-02-29 10:00:00', NULL, 'ADD_MONTHS(TO_DATE(''30/04/2024 10:00:00'',''DD/MM/YYYY HH24:MI:SS''),-2)'),
    ('ora_add_months(''15/01/2024'', 1)', '2024-02-15 00:00:00', NULL, 'ADD_MONTHS(:x,1)'),
    ('ora_add_months(''2024-01-15'', ''2'')', '2024-03-15 00:00:00', NULL, 'ADD_MONTHS(:x,:y)'),
    ('ora_add_months(''amanha'', 1)', 'ORA-01858: a non-numeric character was found where a numeric was expected', NULL, 'ADD_MONTHS(:x,1)'),
    ('ora_last_day(timestamp ''2024-01-05 13:04:09'')', '2024-01-31 13:04:09', 'timestamp without time zone', 'LAST_DAY(TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS''))'),
    ('ora_last_day(timestamp ''2023-02-10'')', '2023-02-28 00:00:00', NULL, 'LAST_DAY(TO_DATE(''10/02/2023''))'),
    ('ora_last_day(''10/12/2024 08:30'')', '2024-12-31 08:30:00', NULL, 'LAST_DAY(:x)'),
    ('ora_chr(65)', 'A', 'text', 'CHR(65)'),
    ('ora_chr(''10'')', '
', NULL, 'CHR(:x)'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''+'', 1)', '2024-01-06 13:04:09', 'timestamp without time zone', 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') + 1'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''-'', 1.5)', '2024-01-04 01:04:09', NULL, 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') - 1.5'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''+'', 0.0416666666666667)', '2024-01-05 14:04:09', NULL, 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') + 0.0416666666666667'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''-'', timestamp ''2024-01-01 01:04:09'')', '4.5', 'numeric', 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') - TO_DATE(''01/01/2024 01:04:09'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(timestamp ''2024-01-02'', ''-'', timestamp ''2024-01-01 16:00'')', '0.33333333333333333333', 'numeric', 'TO_DATE(''02/01/2024'') - TO_DATE(''01/01/2024 16:00:00'',''DD/MM/YYYY HH24:MI:SS''); SQLite: 0.333333333333333'),
    ('ora_arith(timestamp ''2024-01-05'', ''-'', timestamp ''2024-01-01 18:00'')', '3.25', NULL, 'TO_DATE(''05/01/2024'') - TO_DATE(''01/01/2024 18:00:00'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''+'', timestamp ''2024-01-05 13:04:09'')', 'ORA-00975: date + date not allowed', NULL, 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') + TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(2, ''+'', timestamp ''2024-01-05 13:04:09'')', '2024-01-07 13:04:09', 'timestamp without time zone', '2 + TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(2, ''-'', timestamp ''2024-01-05 13:04:09'')', 'ORA-00932: inconsistent datatypes: expected NUMBER got DATE', NULL, '2 - TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''-'', ''2'')', '2024-01-03 13:04:09', 'timestamp without time zone', 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') - :x'),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''-'', ''dois'')', 'ORA-01722: invalid number', NULL, 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') - :x'),
    ('ora_arith(ora_trunc(''2024-01-05 13:04:09''), ''+'', 1)', '2024-01-06 00:00:00', 'text', 'TRUNC(:x) + 1'),
    ('ora_arith(ora_trunc(''2024-01-07 13:04:09''), ''-'', timestamp ''2024-01-05 12:00'')', '1.5', 'text', 'TRUNC(:x) - TO_DATE(''05/01/2024 12:00:00'',''DD/MM/YYYY HH24:MI:SS'')'),
    ('ora_arith(ora_trunc(''2.5''), ''+'', 1)', '3', 'text', 'TRUNC(:x) + 1'),
    ('ora_instr(''abc'', ''a'', -5)', '0', NULL, 'INSTR(''abc'',''a'',-5); SQLite: 1'),
    ('ora_to_number(''inf'')', 'ORA-01722: invalid number', NULL, 'TO_NUMBER(:x); SQLite: inf'),
    ('ora_power(''abc'', 2)', 'ORA-01722: invalid number', NULL, 'POWER(:x,2); SQLite: 0'),
    ('ora_power(-8, 0.5)', 'ORA-01428: argument ''-8'' is out of range', NULL, 'POWER(-8,0.5); SQLite: NULL'),
    ('ora_power(0, -1)', 'ORA-01428: argument ''0'' is out of range', NULL, 'POWER(0,-1); SQLite: inf'),
    ('ora_last_day(''ontem'')', 'ORA-01858: a non-numeric character was found where a numeric was expected', NULL, 'LAST_DAY(:x); SQLite: '),
    ('ora_arith(timestamp ''2024-01-05 13:04:09'', ''-'', ''2024-01-01 13:04:09'')', 'ORA-01722: invalid number', NULL, 'TO_DATE(''05/01/2024 13:04:09'',''DD/MM/YYYY HH24:MI:SS'') - :x; SQLite: 4'),
    ('ora_to_char(12345678901234567.25)', '12345678901234567.25', NULL, 'TO_CHAR(12345678901234567.25); SQLite: 12345678901234568'),
    ('ora_to_number(timestamp ''2024-01-05 13:04:09'', 999)', 'ORA-01722: invalid number', NULL, 'TO_NUMBER(:x,999); SQLite: ORA-01008: not all variables bound (X)'),
    ('ora_check_length(''abcde'', 5, ''"VORTA_FIN"."T_CASO"."V"'')', 'abcde', 'text', 'INSERT V <- :x'),
    ('ora_check_length(''ação!!'', 5, ''"VORTA_FIN"."T_CASO"."V"'')', 'ORA-12899: value too large for column "VORTA_FIN"."T_CASO"."V" (actual: 6, maximum: 5)', NULL, 'INSERT V <- :x'),
    ('ora_check_length(123.450, 5, ''"VORTA_FIN"."T_CASO"."V"'')', 'ORA-12899: value too large for column "VORTA_FIN"."T_CASO"."V" (actual: 6, maximum: 5)', 'text', 'INSERT V <- 123.45'),
    ('ora_check_length(123456, 5, ''"VORTA_FIN"."T_CASO"."V"'')', 'ORA-12899: value too large for column "VORTA_FIN"."T_CASO"."V" (actual: 6, maximum: 5)', NULL, 'INSERT V <- 123456'),
    ('ora_check_number(123.456, 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', '123.46', 'numeric', 'INSERT N <- 123.456'),
    ('ora_check_number(-999.995, 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01438: value larger than specified precision allowed for this column "VORTA_FIN"."T_CASO"."N"', NULL, 'INSERT N <- -999.995'),
    ('ora_check_number(999.994, 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', '999.99', NULL, 'INSERT N <- 999.994'),
    ('ora_check_number(ora_to_number_implicit(''12,5''), 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', '12.5', NULL, 'INSERT N <- :x'),
    ('ora_check_number(''12,5'', 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', '12.5', NULL, 'INSERT N <- :x'),
    ('ora_check_number(ora_to_number_implicit(''inf''), 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01722: invalid number', NULL, 'INSERT N <- :x'),
    ('ora_check_number(''inf'', 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01426: numeric overflow ("VORTA_FIN"."T_CASO"."N")', NULL, 'ora_check_number of the text ''inf'' (an INSERT converts the text first)'),
    ('ora_check_number(ora_to_number_implicit(''abc''), 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01722: invalid number', NULL, 'INSERT N <- :x'),
    ('ora_check_number(''abc'', 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01722: invalid number', NULL, 'INSERT N <- :x'),
    ('ora_check_number(2.5, 3, 0, ''"VORTA_FIN"."T_CASO"."I"'')', '3', NULL, 'INSERT I <- 2.5'),
    ('ora_check_number(123456789.123, 0, 0, ''"VORTA_FIN"."T_CASO"."M"'')', '123456789.123', NULL, 'INSERT M <- 123456789.123'),
    ('ora_check_number(''NaN''::numeric, 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-01426: numeric overflow ("VORTA_FIN"."T_CASO"."N")', NULL, 'ora_check_number of NaN'),
    ('ora_check_number(''-Infinity''::numeric, 0, 0, ''"VORTA_FIN"."T_CASO"."M"'')', 'ORA-01426: numeric overflow ("VORTA_FIN"."T_CASO"."M")', NULL, 'ora_check_number of -infinity'),
    ('ora_check_number(ora_to_number_implicit(timestamp ''2024-01-05''), 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-00932: inconsistent datatypes: expected NUMBER', NULL, 'INSERT N <- :x'),
    ('ora_check_number(timestamp ''2024-01-05'', 5, 2, ''"VORTA_FIN"."T_CASO"."N"'')', 'ORA-00932: inconsistent datatypes: expected NUMBER', NULL, 'ora_check_number of a date'),
    ('ora_check_length(timestamp ''2024-01-05'', 5, ''"VORTA_FIN"."T_CASO"."V"'')', 'ORA-12899: value too large for column "VORTA_FIN"."T_CASO"."V" (actual: 19, maximum: 5)', NULL, 'INSERT V <- :x'),
    ('ora_to_date_implicit(''05/01/2024 13:04:09'')', '2024-01-05 13:04:09', 'timestamp without time zone', 'INSERT D <- :x'),
    ('ora_to_date_implicit(''05/01/2024'')', '2024-01-05 00:00:00', NULL, 'INSERT D <- :x'),
    ('ora_to_date_implicit(''5/13/2024'')', 'ORA-01843: not a valid month', NULL, 'INSERT D <- :x; SQLite: ORA-01843: a non-numeric character was found where a numeric was expected'),
    ('ora_to_date_implicit(''5/1/2024 10:00'')', 'ORA-01858: a non-numeric character was found where a numeric was expected', NULL, 'INSERT D <- :x'),
    ('ora_to_date_implicit(20240105)', 'ORA-00932: inconsistent datatypes: expected DATE got NUMBER', NULL, 'INSERT D <- 20240105'),
    ('ora_to_number_implicit('' 1234,5 '')', '1234.5', 'numeric', 'INSERT M <- :x'),
    ('ora_to_number_implicit(''1.234,5'')', 'ORA-01722: invalid number', NULL, 'INSERT M <- :x'),
    ('ora_to_number_implicit(''1e2'')', '100', NULL, 'INSERT M <- :x');

DO $$
DECLARE
    c record;
    t text;
    r text;
    erro boolean;
    problemas text[] := '{}';
BEGIN
    FOR c IN SELECT * FROM caso LOOP
        erro := false;
        BEGIN
            EXECUTE format('SELECT pg_typeof(%1$s)::text, (%1$s)::text', c.expr) INTO t, r;
            IF t = 'numeric' AND r IS NOT NULL THEN
                r := trim_scale(r::numeric)::text;
            END IF;
        EXCEPTION WHEN OTHERS THEN
            erro := true;
            r := SQLERRM;
        END;
        IF r IS DISTINCT FROM c.esperado OR (c.tipo IS NOT NULL AND NOT erro AND t IS DISTINCT FROM c.tipo) THEN
            problemas := problemas || format('%s: %s (%s), esperado %s (%s)  [%s]', c.expr,
                                             coalesce(r, 'NULL'), t, coalesce(c.esperado, 'NULL'), c.tipo, c.origem);
        END IF;
    END LOOP;
    PERFORM pg_temp.confere(problemas);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Resolution: every function called with every mix of argument types a caller sends resolves to
-- one overload, without "function is not unique" or "does not exist". Per position, the kinds of
-- values it takes: T text (an untyped literal, NULL, text, varchar, an untyped parameter), N numbers
-- (integer, bigint, numeric), D dates (timestamp, date), B bytea, n numbers or untyped values, O the
-- operator of ora_arith. An untyped parameter must be read as text where texts are taken, as numeric
-- where only numbers are.
-- ---------------------------------------------------------------------------------------------
CREATE TEMP TABLE assinatura (fn text, classes text);
INSERT INTO assinatura (fn, classes) VALUES
    ('ora_txt', 'TNDB'), ('ora_deq', 'TND,TND'),
    ('ora_trunc', 'TND'), ('ora_trunc', 'TND,TN'), ('ora_round', 'TND'), ('ora_round', 'TND,TN'),
    ('ora_to_char', 'TND'), ('ora_to_char', 'TND,TN'), ('ora_to_date', 'TND'), ('ora_to_date', 'TND,T'),
    ('ora_to_number', 'TND'), ('ora_to_number', 'TND,TN'),
    ('ora_lpad', 'TND,TN'), ('ora_lpad', 'TND,TN,TN'), ('ora_rpad', 'TND,TN'), ('ora_rpad', 'TND,TN,TN'),
    ('ora_ltrim', 'TND'), ('ora_ltrim', 'TND,TN'), ('ora_rtrim', 'TND'), ('ora_rtrim', 'TND,TN'),
    ('ora_trim', 'TND'), ('ora_upper', 'TND'), ('ora_lower', 'TND'), ('ora_initcap', 'TND'),
    ('ora_substr', 'TND,TN'), ('ora_substr', 'TND,TN,TN'),
    ('ora_instr', 'TND,TN'), ('ora_instr', 'TND,TN,TN'), ('ora_instr', 'TND,TN,TN,TN'),
    ('ora_length', 'TND'), ('ora_replace', 'TND,TN'), ('ora_replace', 'TND,TN,TN'),
    ('ora_mod', 'TN,TN'), ('ora_ceil', 'TN'), ('ora_floor', 'TN'), ('ora_power', 'TN,TN'),
    ('ora_hextoraw', 'TN'), ('ora_add_months', 'TD,TN'), ('ora_last_day', 'TD'), ('ora_chr', 'TN'),
    ('ora_arith', 'TND,O,TND'), ('ora_to_date_implicit', 'TND'), ('ora_to_number_implicit', 'TND'),
    ('ora_check_length', 'TNDB,n,T'), ('ora_check_number', 'TND,n,n,T'),
    ('ora_nextval', 'T'), ('ora_currval', 'T'), ('ora_concat', 'T'), ('ora_concat', 'T,T,T');

DO $$
DECLARE
    kinds jsonb := jsonb_build_object(
        'T', jsonb_build_array('''1''', 'NULL', '''1''::text', '''1''::varchar', '$'),
        'N', jsonb_build_array('1', '1::bigint', '1.5'),
        'D', jsonb_build_array('timestamp ''2024-01-05''', 'date ''2024-01-05'''),
        'B', jsonb_build_array('''\x00''::bytea'),
        'n', jsonb_build_array('1', '1::bigint', '1.5', '''1''', 'NULL', '$'),
        'O', jsonb_build_array('''+''', '$'));
    a record;
    classes text[];
    lists jsonb[];
    total integer;
    rest integer;
    args text[];
    wanted text[];
    v text;
    lst jsonb;
    got text;
    sql text;
    calls integer := 0;
    problemas text[] := '{}';
BEGIN
    FOR a IN SELECT * FROM assinatura LOOP
        classes := string_to_array(a.classes, ',');
        lists := '{}';
        total := 1;
        FOR i IN 1..cardinality(classes) LOOP
            lst := '[]';
            FOR j IN 1..length(classes[i]) LOOP
                lst := lst || (kinds -> substr(classes[i], j, 1));
            END LOOP;
            lists := lists || lst;
            total := total * jsonb_array_length(lst);
        END LOOP;
        FOR combo IN 0..total - 1 LOOP
            rest := combo;
            args := '{}';
            wanted := '{}';
            FOR i IN 1..cardinality(classes) LOOP
                v := lists[i] ->> (rest % jsonb_array_length(lists[i]));
                rest := rest / jsonb_array_length(lists[i]);
                IF v = '$' THEN
                    wanted := wanted || CASE WHEN strpos(classes[i], 'T') > 0 OR classes[i] = 'O' THEN 'text' ELSE 'numeric' END;
                    v := '$' || cardinality(wanted);
                END IF;
                args := args || v;
            END LOOP;
            sql := format('PREPARE resolucao AS SELECT vorta_sys.%s(%s)', a.fn, array_to_string(args, ', '));
            calls := calls + 1;
            BEGIN
                EXECUTE sql;
            EXCEPTION WHEN OTHERS THEN
                problemas := problemas || (sql || ': ' || SQLERRM);
                CONTINUE;
            END;
            SELECT parameter_types::text INTO got FROM pg_prepared_statements WHERE name = 'resolucao';
            IF got IS DISTINCT FROM '{' || array_to_string(wanted, ',') || '}' THEN
                problemas := problemas || format('%s: parâmetros %s, esperado {%s}', sql, got, array_to_string(wanted, ','));
            END IF;
            DEALLOCATE resolucao;
        END LOOP;
    END LOOP;
    PERFORM pg_temp.confere(problemas);
    RAISE NOTICE '% chamadas resolvidas', calls;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Untyped parameters, as the client sends texts: each statement's parameters are inferred from the
-- call (PREPARE without types), and the values behave as the same texts written in the statement.
-- ---------------------------------------------------------------------------------------------
CREATE OR REPLACE FUNCTION pg_temp.igual(obtido text, esperado text, caso text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF obtido IS DISTINCT FROM esperado THEN
        RAISE EXCEPTION 'caso %: % em vez de %', caso, obtido, esperado;
    END IF;
END
$$;

\o /dev/null
PREPARE p_lpad AS SELECT coalesce(ora_lpad($1, 5, '0'), 'NULL') AS r;
EXECUTE p_lpad('42') \gset
SELECT pg_temp.igual(:'r', '00042', 'lpad de parâmetro');
EXECUTE p_lpad(NULL) \gset
SELECT pg_temp.igual(:'r', 'NULL', 'lpad de parâmetro nulo');

PREPARE p_deq AS SELECT CASE WHEN ora_deq($1, $2) THEN 'igual' ELSE 'diferente' END AS r;
EXECUTE p_deq('A', 'A') \gset
SELECT pg_temp.igual(:'r', 'igual', 'decode de dois parâmetros');
EXECUTE p_deq(NULL, NULL) \gset
SELECT pg_temp.igual(:'r', 'igual', 'decode de dois nulos');
EXECUTE p_deq('2024-01-05 00:00:00', '05/01/2024') \gset
SELECT pg_temp.igual(:'r', 'igual', 'decode de data em texto');

PREPARE p_deq_num AS SELECT CASE WHEN ora_deq(10.0, $1) THEN 'igual' ELSE 'diferente' END AS r;
EXECUTE p_deq_num(' 10 ') \gset
SELECT pg_temp.igual(:'r', 'igual', 'decode de número e parâmetro');

PREPARE p_data AS SELECT ora_to_date($1, $2)::text AS r;
EXECUTE p_data('05/01/2024 13:04', 'DD/MM/YYYY HH24:MI') \gset
SELECT pg_temp.igual(:'r', '2024-01-05 13:04:00', 'to_date de parâmetros');

PREPARE p_arith AS SELECT ora_arith(timestamp '2024-01-05 13:04:09', '-', $1)::text AS r;
EXECUTE p_arith('1,5') \gset
SELECT pg_temp.igual(:'r', '2024-01-04 01:04:09', 'data menos parâmetro');

PREPARE p_char AS SELECT ora_to_char($1, $2) AS r;
EXECUTE p_char('1234.5', 'FM999G990D00') \gset
SELECT pg_temp.igual(:'r', '1,234.50', 'to_char de parâmetros');

PREPARE p_dchar AS SELECT ora_to_char(timestamp '2024-01-05 13:04:09', $1) AS r;
EXECUTE p_dchar('FMDD "de" MON "de" YYYY, HH24:MI') \gset
SELECT pg_temp.igual(:'r', '5 de JAN de 2024, 13:4', 'formato de data em parâmetro, com mês');
EXECUTE p_dchar('DD.MM.YY HH:MI:SS') \gset
SELECT pg_temp.igual(:'r', '05.01.24 01:04:09', 'formato de data em parâmetro');

PREPARE p_num AS SELECT ora_check_number($1, 5, 2, '"VORTA_FIN"."T_CASO"."N"')::text AS r;
EXECUTE p_num('12,345') \gset
SELECT pg_temp.igual(:'r', '12.35', 'número de parâmetro');

PREPARE p_concat AS SELECT coalesce(ora_concat(ora_txt($1), ora_txt($2)), 'NULL') AS r;
EXECUTE p_concat(NULL, NULL) \gset
SELECT pg_temp.igual(:'r', 'NULL', 'concatenação de nulos');
EXECUTE p_concat('a', NULL) \gset
SELECT pg_temp.igual(:'r', 'a', 'concatenação com nulo');

DEALLOCATE ALL;
\o

-- ---------------------------------------------------------------------------------------------
-- Session: sequences by their Oracle names, SYSDATE with the clock offset, USER.
-- ---------------------------------------------------------------------------------------------
DROP SCHEMA IF EXISTS caso_seq CASCADE;
CREATE SCHEMA caso_seq;
CREATE SEQUENCE caso_seq.sq_caso START WITH 41;
CREATE SEQUENCE caso_seq.sq_intocada;
CREATE TABLE caso_seq.tabela (x integer);
SET search_path = vorta_sys, caso_seq, public;

DO $$
DECLARE
    problemas text[] := '{}';
    c record;
    r text;
BEGIN
    FOR c IN SELECT * FROM (VALUES
            ('ora_currval(''CASO_SEQ.SQ_CASO'')',
             'ORA-08002: sequence CASO_SEQ.SQ_CASO.CURRVAL is not yet defined in this session'),
            ('ora_nextval(''CASO_SEQ.SQ_CASO'')', '41'),
            ('ora_currval(''CASO_SEQ.SQ_CASO'')', '41'),
            ('ora_nextval(''sq_caso'')', '42'),
            ('ora_currval(''SQ_CASO'')', '42'),
            ('ora_currval(''CASO_SEQ.SQ_INTOCADA'')',
             'ORA-08002: sequence CASO_SEQ.SQ_INTOCADA.CURRVAL is not yet defined in this session'),
            ('ora_nextval(''VORTA_FIN.SQ_NADA'')', 'ORA-02289: sequence does not exist (VORTA_FIN.SQ_NADA)'),
            ('ora_nextval(''CASO_SEQ.TABELA'')', 'ORA-02289: sequence does not exist (CASO_SEQ.TABELA)'),
            ('ora_nextval(''sq_caso''''); DROP TABLE caso_seq.tabela; --'')',
             'ORA-02289: sequence does not exist (SQ_CASO''); DROP TABLE CASO_SEQ.TABELA; --)'),
            ('ora_nextval(''"sq_caso"'')', 'ORA-02289: sequence does not exist ("SQ_CASO")'),
            ('ora_nextval(NULL)', 'ORA-02289: sequence does not exist ()'),
            ('ora_currval(''NADA'')', 'ORA-08002: sequence NADA.CURRVAL is not yet defined in this session'),
            ('pg_typeof(ora_nextval(''CASO_SEQ.SQ_CASO''))', 'numeric')) AS v(expr, esperado) LOOP
        BEGIN
            EXECUTE 'SELECT (' || c.expr || ')::text' INTO r;
        EXCEPTION WHEN OTHERS THEN
            r := SQLERRM;
        END;
        IF r IS DISTINCT FROM c.esperado THEN
            problemas := problemas || format('%s: %s, esperado %s', c.expr, r, c.esperado);
        END IF;
    END LOOP;
    IF to_regclass('caso_seq.tabela') IS NULL THEN
        problemas := problemas || 'um nome de sequência executou SQL'::text;
    END IF;

    PERFORM set_config('vorta.relogio', '', false);
    IF ora_sysdate() <> date_trunc('second', statement_timestamp()::timestamp) THEN
        problemas := problemas || format('sysdate sem deslocamento: %s', ora_sysdate());
    END IF;
    PERFORM set_config('vorta.relogio', '-90061', false);
    IF ora_sysdate() <> date_trunc('second', statement_timestamp()::timestamp) - interval '1 day 1 hour 1 minute 1 second' THEN
        problemas := problemas || format('sysdate com deslocamento: %s', ora_sysdate());
    END IF;
    IF pg_typeof(ora_sysdate())::text <> 'timestamp without time zone' THEN
        problemas := problemas || 'sysdate não é timestamp'::text;
    END IF;

    -- The user is the routines' (their identity table, written here by the schema's owner); a
    -- setting of the session changes nothing.
    CREATE TEMP TABLE IF NOT EXISTS vorta_identidade (papel name NOT NULL, usuario text NOT NULL);
    DELETE FROM pg_temp.vorta_identidade;
    INSERT INTO pg_temp.vorta_identidade (papel, usuario) VALUES (session_user, '');
    IF ora_user() IS NOT NULL THEN
        problemas := problemas || format('usuário vazio: %s', ora_user());
    END IF;
    UPDATE pg_temp.vorta_identidade SET usuario = 'FINANCEIRO';
    IF ora_user() IS DISTINCT FROM 'FINANCEIRO' THEN
        problemas := problemas || format('usuário: %s', ora_user());
    END IF;
    PERFORM set_config('vorta.usuario', 'VORTA_ADMIN', false);
    IF ora_user() IS DISTINCT FROM 'FINANCEIRO' THEN
        problemas := problemas || format('usuário mudado por um ajuste da sessão: %s', ora_user());
    END IF;
    DROP TABLE pg_temp.vorta_identidade;
    PERFORM pg_temp.confere(problemas);
END
$$;

DROP SCHEMA caso_seq CASCADE;
