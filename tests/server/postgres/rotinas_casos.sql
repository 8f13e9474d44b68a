-- Cases of the server routines on PostgreSQL (data/postgresql/02_rotinas.sql), routine by routine.
-- Every block raises on the first answer that differs from the embedded server's; the script stops
-- there (psql -v ON_ERROR_STOP=1, or one PQexec of the whole file).
--
-- Expects, on the connection that runs it:
--   - the tables of data/schema (schemas vorta, vorta_fin, vorta_fis, vorta_ven, ...), the session's
--     temporary table pg_temp.vorta_fis__inconsistencia_contabil_pendente, the sequence
--     vorta_fin.sq_fechamento_comissao_frete and the routines installed;
--   - nothing of the session settings: the cases set vorta.empresa and vorta.programa themselves
--     with set_config(..., true), so the caller's values (as the client sets them at connection) are
--     back after the rollback; the user they act as they write into the routines' identity table
--     (pg_temp.vorta_identidade), which the connection's role may write as the owner of the schema;
--   - a connection of the role that installed the schema.
-- No rows are needed. The script adds its own (codes 9xx / 9xxx, users CASO_*) inside one
-- transaction and rolls it back; only the sequence keeps the values the copies took.

BEGIN;

-- Checks ------------------------------------------------------------------------------------------

CREATE FUNCTION pg_temp.confere(caso text, obtido text, esperado text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF obtido IS DISTINCT FROM esperado THEN
        RAISE EXCEPTION 'caso %: obtido %, esperado %', caso,
            coalesce(quote_literal(obtido), 'NULL'), coalesce(quote_literal(esperado), 'NULL');
    END IF;
END
$$;

-- The error text a statement raises (NULL when it runs); what it did is undone either way.
CREATE FUNCTION pg_temp.erro_de(comando text) RETURNS text
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE comando;
    RETURN NULL;
EXCEPTION WHEN others THEN
    RETURN SQLERRM;
END
$$;

CREATE FUNCTION pg_temp.sessao(usuario text, programa text DEFAULT '', empresa text DEFAULT '1')
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CREATE TEMP TABLE IF NOT EXISTS vorta_identidade (papel name NOT NULL, usuario text NOT NULL);
    DELETE FROM pg_temp.vorta_identidade;
    INSERT INTO pg_temp.vorta_identidade (papel, usuario) VALUES (session_user, usuario);
    PERFORM set_config('vorta.programa', programa, true), set_config('vorta.empresa', empresa, true);
END
$$;

-- Fixture -----------------------------------------------------------------------------------------

INSERT INTO vorta.usuario (usuario, nome, codigo_empresa_padrao, administrador)
VALUES ('CASO_ADMIN', 'Administrador de teste', 901, 1), ('CASO_OPER', 'Operador de teste', 901, 0),
       ('CASO_NULO', 'Sem marca de administrador', 901, NULL);
INSERT INTO vorta_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'CASO UM'), (902, 'CASO DOIS');
INSERT INTO vorta_fin.banco (codigo_banco, nome) VALUES (901, 'BANCO CASO');
INSERT INTO vorta_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (901, 901, 1);
INSERT INTO vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
VALUES (901, 901, 901, 12345);
INSERT INTO vorta_ven.entidade (id_entidade, codigo_entidade, nome)
VALUES (901, 901, 'ENTIDADE A'), (902, 902, 'ENTIDADE B'), (903, 903, 'ENTIDADE C'), (904, 904, 'ENTIDADE D');
INSERT INTO vorta_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao)
VALUES (901, 'Protestar'), (902, 'Baixar');

-- Company context and rights ----------------------------------------------------------------------

DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES ('', 1::numeric), ('3', 3), ('2.5', 2.5), ('901', 901)) t(conf, esperado) LOOP
        PERFORM pg_temp.sessao('CASO_OPER', '', c.conf);
        PERFORM pg_temp.confere('get_empresa com ' || quote_literal(c.conf),
                                vorta_sys.vorta__pkg_vorta__get_empresa()::text, c.esperado::text);
    END LOOP;
END
$$;

INSERT INTO vorta.permissao_programa (usuario, programa, no_insert, no_update, no_delete)
VALUES ('CASO_OPER', 'F_CASO', 1, 0, 1), ('CASO_OPER', 'F_NULOS', NULL, NULL, NULL),
       ('CASO_OPER', 'F_DOIS', 2, 1, 9), ('CASO_ADMIN', 'F_CASO', 1, 1, 1), ('CASO_NULO', 'F_CASO', 0, 1, 0);

DO $$
DECLARE
    c record;
    obtido text;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('CASO_OPER', 'F_CASO', '1 0 1'),
        ('CASO_OPER', 'f_caso', '1 0 1'),      -- the program is compared in capitals
        ('CASO_OPER', 'F_OUTRO', '0 0 0'),     -- no row: allowed
        ('CASO_OPER', 'F_NULOS', '0 0 0'),     -- empty flags: allowed
        ('CASO_OPER', 'F_DOIS', '0 1 0'),      -- only a 1 denies
        ('CASO_OPER', '', '0 0 0'),
        ('CASO_ADMIN', 'F_CASO', '0 0 0'),     -- administrators are never denied
        ('CASO_NULO', 'F_CASO', '0 1 0'),      -- a NULL administrator flag is no administrator
        ('', 'F_CASO', '0 0 0'),
        ('NINGUEM', 'F_CASO', '0 0 0')) t(usuario, programa, esperado) LOOP
        PERFORM pg_temp.sessao(c.usuario, c.programa);
        obtido := concat_ws(' ', vorta_sys.vorta__pkg_vorta__get_no_insert(),
                            vorta_sys.vorta__pkg_vorta__get_no_update(),
                            vorta_sys.vorta__pkg_vorta__get_no_delete());
        PERFORM pg_temp.confere(format('get_NO_* de %s em %s', c.usuario, c.programa), obtido, c.esperado);
    END LOOP;
END
$$;

INSERT INTO vorta.permissao_empresa (usuario, codigo_empresa) VALUES ('CASO_OPER', 901);
INSERT INTO vorta_fin.permissao_instrucao_cobranca (usuario, codigo_instrucao_cobranca) VALUES ('CASO_OPER', 901);

-- Both permission functions, with each kind of argument: a text reads as SQLite reads it against a
-- number column; NULL (and '') is 0 even for administrators; anything else is 1 for them.
DO $$
DECLARE
    c record;
    rotina text;
    obtido numeric;
BEGIN
    FOREACH rotina IN ARRAY ARRAY['vorta__permissao_empresa', 'vorta_fin__pkg_instrucao_cobranca__permissao_usuario'] LOOP
        FOR c IN SELECT * FROM (VALUES
            ('CASO_OPER', '901', 1), ('CASO_OPER', '901::integer', 1), ('CASO_OPER', '901::bigint', 1),
            ('CASO_OPER', '901.00::numeric', 1), ('CASO_OPER', $q$'901'$q$, 1),
            ('CASO_OPER', $q$' 901.0 '$q$, 1), ('CASO_OPER', $q$'9.01e2'$q$, 1),
            ('CASO_OPER', '902', 0), ('CASO_OPER', $q$'902'$q$, 0), ('CASO_OPER', $q$'abc'$q$, 0),
            ('CASO_OPER', $q$'9,01'$q$, 0), ('CASO_OPER', $q$'NaN'$q$, 0),
            ('CASO_OPER', 'NULL', 0), ('CASO_OPER', $q$''$q$, 0),
            ('CASO_OPER', $q$'2026-01-01 00:00:00'::timestamp$q$, 0),
            ('CASO_ADMIN', '902', 1), ('CASO_ADMIN', $q$'abc'$q$, 1),
            ('CASO_ADMIN', $q$'2026-01-01'::timestamp$q$, 1),
            ('CASO_ADMIN', 'NULL', 0), ('CASO_ADMIN', 'NULL::numeric', 0),
            ('CASO_NULO', '901', 0), ('NINGUEM', '901', 0)) t(usuario, argumento, esperado) LOOP
            PERFORM pg_temp.sessao(c.usuario);
            EXECUTE format('SELECT vorta_sys.%I(%s)', rotina, c.argumento) INTO obtido;
            PERFORM pg_temp.confere(format('%s(%s) de %s', rotina, c.argumento, c.usuario),
                                    obtido::text, c.esperado::text);
        END LOOP;
    END LOOP;
END
$$;

-- Texts -------------------------------------------------------------------------------------------

DELETE FROM vorta.mensagem_erro WHERE codigo_erro IN (2292, 9998, 19999, 20001, 20999, 21000);
INSERT INTO vorta.mensagem_erro (codigo_erro, mensagem)
VALUES (2292, 'Registro possui dependentes!'), (19999, 'Texto do 19999'), (21000, 'Texto do 21000'),
       (20001, 'Nunca usada para erros das rotinas'), (20999, 'Nem esta');

DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        (E'ORA-20001: Fechamento já cadastrado!!\nORA-06512: at line 5', 'Fechamento já cadastrado!!'),
        -- the routine's own lines stay, the call stack goes, blanks around the whole go
        (E'  ORA-20999:texto\r\nlinha dois\n  ORA-06512: x\nlinha três  ', E'texto\r\nlinha dois\nlinha três'),
        (E'ORA-20001: a\n\u00a0ORA-06512: b\n\u3000', 'a'),
        (E'ORA-20001:   \nORA-06512: y', NULL),
        ('ORA-02292: integrity constraint (X.FK) violated - child record found', 'Registro possui dependentes!'),
        (E'ORA-02292: x\nmais uma linha', 'Registro possui dependentes!'),
        ('ORA-09998: algo estranho', 'algo estranho'),
        ('ORA-19999: x', 'Texto do 19999'),
        ('ORA-21000: x', 'Texto do 21000'),
        (E'ORA-09998: nada\nmais\nORA-06512: z', E'nada\nmais'),
        ('ORA-1403: curto', 'ORA-1403: curto'),
        ('ora-01403: minúsculo', 'ora-01403: minúsculo'),
        (E'erro\nORA-02292: x', E'erro\nORA-02292: x'),
        ('texto sem código', 'texto sem código'),
        ('', NULL),
        (NULL, NULL)) t(entrada, esperado) LOOP
        PERFORM pg_temp.confere('mensagem_erro de ' || coalesce(quote_literal(c.entrada), 'NULL'),
                                vorta_sys.vorta__pkg_erro__mensagem_erro(c.entrada), c.esperado);
    END LOOP;
    PERFORM pg_temp.confere('mensagem_erro de número', vorta_sys.vorta__pkg_erro__mensagem_erro(12.50), '12.5');
    -- Dates, and texts in the storage form of a date, read as dd/mm/yyyy (an impossible one as '').
    PERFORM pg_temp.confere('mensagem_erro de data',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2026-03-04 05:06:07'::timestamp),
                            '04/03/2026 05:06:07');
    PERFORM pg_temp.confere('mensagem_erro de data sem hora',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2026-03-04'::timestamp), '04/03/2026');
    PERFORM pg_temp.confere('mensagem_erro de texto de data',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2026-01-02 00:00:00'), '02/01/2026');
    PERFORM pg_temp.confere('mensagem_erro de texto de data impossível',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2026-02-29 00:00:00'), NULL);
    PERFORM pg_temp.confere('mensagem_erro de texto de data do ano zero',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('0000-01-02 00:00:00'), NULL);
    PERFORM pg_temp.confere('mensagem_erro de texto de data bissexta',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2024-02-29 23:59:59'), '29/02/2024 23:59:59');
    PERFORM pg_temp.confere('mensagem_erro de texto quase data',
                            vorta_sys.vorta__pkg_erro__mensagem_erro('2026-01-02T00:00:00'), '2026-01-02T00:00:00');
END
$$;

DO $$
BEGIN
    PERFORM pg_temp.confere('so_numero texto', vorta_sys.vorta__so_numero('0123/4567-8'), '012345678');
    PERFORM pg_temp.confere('so_numero sem dígitos', vorta_sys.vorta__so_numero('abc'), NULL);
    PERFORM pg_temp.confere('so_numero vazio', vorta_sys.vorta__so_numero(''), NULL);
    PERFORM pg_temp.confere('so_numero nulo', vorta_sys.vorta__so_numero(NULL), NULL);
    PERFORM pg_temp.confere('so_numero dígitos não latinos', vorta_sys.vorta__so_numero('١٢3'), '3');
    PERFORM pg_temp.confere('so_numero inteiro', vorta_sys.vorta__so_numero(42), '42');
    PERFORM pg_temp.confere('so_numero decimal', vorta_sys.vorta__so_numero(-12.50), '125');
    PERFORM pg_temp.confere('so_numero data', vorta_sys.vorta__so_numero('2026-01-02 03:04:05'::timestamp),
                            '02012026030405');
    PERFORM pg_temp.confere('so_numero texto de data', vorta_sys.vorta__so_numero('2026-01-02 03:04:05'),
                            '02012026030405');
END
$$;

-- The title number with the instalment suffix. Arguments: company, number, instalment, separator,
-- format, as the client binds them (numbers numeric, texts unknown) or all as texts.
DO $$
DECLARE
    c record;
    obtido text;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ($q$1, '123', 2, '/', '999'$q$, '123/2'),
        ($q$1, '1', 1, '-', '009'$q$, '1-001'),
        ($q$1, '77', 12, ' ', '99'$q$, '77 12'),
        ($q$1, '77', 120, '-', '99'$q$, NULL),          -- does not fit the format
        ($q$1, '77', 1, '-', '9A9'$q$, NULL),           -- not a format
        ($q$1, '77', 1, '-', '9999'$q$, NULL),          -- too long
        ($q$1, '77', 1, '-', ''$q$, NULL),
        ($q$1, '77', 1, '-', NULL$q$, NULL),
        ($q$1, '5', 3, '/', '090'$q$, '5/003'),         -- zero-padded from the first 0 on
        ($q$1, '5', 3, '/', '900'$q$, '5/03'),
        ($q$1, '5', 2.5, '/', '999'$q$, '5/3'),         -- the instalment rounds half away from zero
        ($q$1, '5', -0.4, '/', '999'$q$, '5/0'),
        ($q$1, '5', -1, '/', '999'$q$, NULL),
        ($q$1, '5', NULL, '/', '999'$q$, '5'),          -- no instalment: the bare number
        ($q$1, '5', 1, NULL, '999'$q$, '51'),
        ($q$1, NULL, 1, '/', '999'$q$, NULL),
        ($q$1, '', 1, '/', '999'$q$, NULL),
        ($q$1, 123, 2, '/', '999'$q$, '123/2'),
        ($q$1, 12.50, 2, '/', '999'$q$, '12.5/2'),
        ($q$'1', '5', 'abc', '/', '999'$q$, '5/0'),     -- a text that is no number reads as 0
        ($q$'1', '5', '1e1', '/', '009'$q$, '5/010'),
        ($q$'x', '5', ' 3 ', '/', '999'$q$, '5/3'),
        ($q$NULL, '5', '', '/', '999'$q$, '5'),
        ($q$1, '2026-13-45 00:00:00', 1, '/', '999'$q$, '/1'),
        ($q$1, '2026-01-02 00:00:00', 1, '2026-01-02 03:04:05', '999'$q$, '02/01/202602/01/2026 03:04:051')
        ) t(argumentos, esperado) LOOP
        EXECUTE format('SELECT vorta_sys.vorta_fin__pkg_titulo_receber__formatanumerotituloreceber(%s)',
                       c.argumentos) INTO obtido;
        PERFORM pg_temp.confere('formatanumerotituloreceber(' || c.argumentos || ')', obtido, c.esperado);
    END LOOP;
END
$$;

-- Accounts ----------------------------------------------------------------------------------------

INSERT INTO vorta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai)
VALUES (9901, 901, 1, 'ATIVO', NULL), (9902, 901, 11, 'CIRCULANTE', 9901);

DO $$
DECLARE
    c record;
    obtido numeric;
BEGIN
    FOR c IN SELECT * FROM (VALUES ('9901', 1), ($q$'9901'$q$, 1), ('9901.0', 1), ($q$' 9901 '$q$, 1),
                                   ('9902', 0), ('NULL', 0), ($q$'x'$q$, 0), ($q$''$q$, 0),
                                   ($q$'2026-01-01'::timestamp$q$, 0)) t(argumento, esperado) LOOP
        EXECUTE format('SELECT vorta_sys.vorta_fis__pkg_conta_contabil__possui_filhos(%s)', c.argumento) INTO obtido;
        PERFORM pg_temp.confere('possui_filhos(' || c.argumento || ')', obtido::text, c.esperado::text);
    END LOOP;
END
$$;

DO $$
DECLARE
    antes integer;
BEGIN
    SELECT count(*) INTO antes FROM vorta_fis.inconsistencia_contabilizacao;
    DELETE FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente;
    INSERT INTO pg_temp.vorta_fis__inconsistencia_contabil_pendente
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (901, '2026-01-02 10:00:00', 1, 'EXT', '10', 'Conta sem plano'),
           (901, '2026-01-03', 2, 'EXT', '11', 'Histórico sem conta');
    PERFORM vorta_sys.vorta_fis__pkg_inconsistencia_contabil__grava_inconsistencia();
    PERFORM pg_temp.confere('grava_inconsistencia move as linhas',
        (SELECT string_agg(concat_ws('|', codigo_empresa, data, chave, especie, documento, descricao_erro), ';'
                           ORDER BY chave)
           FROM vorta_fis.inconsistencia_contabilizacao WHERE codigo_empresa = 901),
        '901|2026-01-02 10:00:00|1|EXT|10|Conta sem plano;901|2026-01-03 00:00:00|2|EXT|11|Histórico sem conta');
    PERFORM pg_temp.confere('grava_inconsistencia esvazia a pendente',
        (SELECT count(*) FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente)::text, '0');
    PERFORM vorta_sys.vorta_fis__pkg_inconsistencia_contabil__grava_inconsistencia();
    PERFORM pg_temp.confere('grava_inconsistencia sem pendentes não grava nada',
        (SELECT count(*) FROM vorta_fis.inconsistencia_contabilizacao)::text, (antes + 2)::text);

    INSERT INTO pg_temp.vorta_fis__inconsistencia_contabil_pendente (codigo_empresa, chave) VALUES (901, 3);
    PERFORM vorta_sys.vorta_fis__pkg_inconsistencia_contabil__zera_inconsistencia();
    PERFORM pg_temp.confere('zera_inconsistencia esvazia a pendente',
        (SELECT count(*) FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente)::text, '0');
    PERFORM pg_temp.confere('zera_inconsistencia não grava',
        (SELECT count(*) FROM vorta_fis.inconsistencia_contabilizacao)::text, (antes + 2)::text);
END
$$;

-- Bank statements ---------------------------------------------------------------------------------

-- SITUACAO / ORIGEM: 9001 A/A, 9002 C/A (reconciled), 9003 A/M, 9004 D/NULL, 9005 A/A; two items each.
INSERT INTO vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao,
                                        origem, data_conciliacao, usuario_conciliacao)
VALUES (9001, 901, '2026-02-01', 'A', 'A', NULL, NULL),
       (9002, 901, '2026-02-02', 'C', 'A', '2026-02-03 09:15:00', 'CASO_OPER'),
       (9003, 901, '2026-02-03', 'A', 'M', NULL, NULL),
       (9004, 901, '2026-02-04', 'D', NULL, '2026-02-05 10:00:00', 'CASO_OPER'),
       (9005, 901, '2026-02-05', 'A', 'A', NULL, NULL);
INSERT INTO vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, valor, origem)
SELECT 90000 + e * 10 + i, 9000 + e, 10 * i, 'A' FROM generate_series(1, 5) e, generate_series(1, 2) i;

DO $$
DECLARE
    c record;
    exclui text := 'SELECT vorta_sys.vorta_fin__pkg_extrato_bancario__exclui_extrato_bancario(%s)';
    desfaz text := 'SELECT vorta_sys.vorta_fin__pkg_extrato_bancario_item__desfazer_conciliacao(%s)';
BEGIN
    PERFORM pg_temp.sessao('CASO_OPER');
    -- Refusals change nothing.
    FOR c IN SELECT * FROM (VALUES
        ('9002', 'ORA-20001: Extrato bancário conciliado não pode ser excluído! Desfaça a conciliação antes.'),
        ('9003', 'ORA-20001: Somente extrato bancário importado pode ser excluído por esta rotina!'),
        ('9004', 'ORA-20001: Somente extrato bancário importado pode ser excluído por esta rotina!'),
        ('99999', 'ORA-20001: Extrato bancário 99999 não encontrado!'),
        ('99999.50', 'ORA-20001: Extrato bancário 99999.5 não encontrado!'),
        ($q$'abc'$q$, 'ORA-20001: Extrato bancário abc não encontrado!'),
        ('NULL', 'ORA-20001: Extrato bancário  não encontrado!'),
        ($q$'2026-02-01 00:00:00'$q$, 'ORA-20001: Extrato bancário 01/02/2026 não encontrado!'),
        ($q$'2026-02-01 10:00:00'::timestamp$q$, 'ORA-20001: Extrato bancário 01/02/2026 10:00:00 não encontrado!')
        ) t(argumento, esperado) LOOP
        PERFORM pg_temp.confere('exclui_extrato_bancario(' || c.argumento || ')',
                                pg_temp.erro_de(format(exclui, c.argumento)), c.esperado);
    END LOOP;
    PERFORM pg_temp.confere('recusas não apagam',
        (SELECT count(*) FROM vorta_fin.extrato_bancario_item WHERE id_extrato_bancario BETWEEN 9001 AND 9005)::text,
        '10');

    -- An imported statement goes with its items, by number or by text.
    EXECUTE format(exclui, '9001');
    EXECUTE format(exclui, quote_literal(' 9005 '));
    PERFORM pg_temp.confere('exclui_extrato_bancario apaga cabeçalhos e itens',
        (SELECT string_agg(id_extrato_bancario::text, ',' ORDER BY id_extrato_bancario)
           FROM (SELECT id_extrato_bancario FROM vorta_fin.extrato_bancario WHERE id_extrato_bancario BETWEEN 9001 AND 9005
                 UNION ALL
                 SELECT id_extrato_bancario FROM vorta_fin.extrato_bancario_item WHERE id_extrato_bancario BETWEEN 9001 AND 9005) x),
        '9002,9002,9002,9003,9003,9003,9004,9004,9004');
    PERFORM pg_temp.confere('exclui de novo', pg_temp.erro_de(format(exclui, '9001')),
                            'ORA-20001: Extrato bancário 9001 não encontrado!');

    -- Undoing the reconciliation opens the statement again, which may then be removed.
    PERFORM pg_temp.confere('desfazer_conciliacao(99999)', pg_temp.erro_de(format(desfaz, '99999')),
                            'ORA-20001: Extrato bancário 99999 não encontrado!');
    PERFORM pg_temp.confere('desfazer_conciliacao(''xyz'')', pg_temp.erro_de(format(desfaz, quote_literal('xyz'))),
                            'ORA-20001: Extrato bancário xyz não encontrado!');
    EXECUTE format(desfaz, '9002');
    EXECUTE format(desfaz, quote_literal('9004'));
    PERFORM pg_temp.confere('desfazer_conciliacao limpa a conciliação',
        (SELECT string_agg(concat_ws('|', id_extrato_bancario, situacao, origem, data_conciliacao, usuario_conciliacao),
                           ';' ORDER BY id_extrato_bancario)
           FROM vorta_fin.extrato_bancario WHERE id_extrato_bancario BETWEEN 9001 AND 9005),
        '9002|A|A;9003|A|M;9004|A');
    EXECUTE format(exclui, '9002');
    PERFORM pg_temp.confere('exclui depois de desfazer',
        (SELECT count(*) FROM vorta_fin.extrato_bancario_item WHERE id_extrato_bancario = 9002)::text, '0');
END
$$;

-- Freight and commission closings -----------------------------------------------------------------

-- Company 901: FC 1-15 and 16-31 for everybody, FC 1-10 for entity 901, FV 5-20 for 902,
-- CC 10-12 for 903 and CC 1-31 for everybody, CV without a period.
INSERT INTO vorta_fin.fechamento_comissao_frete (id_fechamento_comissao_frete, codigo_empresa, tipo,
       dia_inicial_periodo, dia_final_periodo, dia_exibir_fluxo, mes_exibir_fluxo, id_entidade)
VALUES (9101, 901, 'FC', 1, 15, 20, 'A', NULL), (9102, 901, 'FC', 16, 31, 5, 'P', NULL),
       (9103, 901, 'FC', 1, 10, 15, 'A', 901), (9104, 901, 'FV', 5, 20, 7, 'P', 902),
       (9105, 901, 'CC', 10, 12, 1, 'A', 903), (9106, 901, 'CC', 1, 31, 2, 'P', NULL),
       (9107, 901, 'CV', NULL, NULL, 3, 'A', NULL);

DO $$
DECLARE
    c record;
    ja text := 'ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!';
    copia text := 'SELECT vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao(%s)';
    erro text;
    novo record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('9103, 901, 901', ja, NULL),            -- the source row itself is there
        ('9103, 902, 902', NULL, 902),
        ('9101, 0, 0', ja, NULL),                -- entity 0: any entity's row counts
        ('9101, NULL, NULL', ja, NULL),
        ('9101, 901', ja, NULL),                 -- FC 1-10 of 901 overlaps 1-15
        ($q$'9102', '901'$q$, NULL, 901),        -- 16-31 does not
        ('9102, 901, 901', ja, NULL),            -- and now it is there
        ('9106, 903, 903', ja, NULL),            -- CC 1-31 contains CC 10-12 of 903
        ($q$9104, 903, 'ignorado'$q$, NULL, 903),
        ('9107, 0', NULL, NULL),                 -- no period overlaps nothing: a copy without entity
        ($q$'9107', 'abc'$q$, NULL, NULL),       -- a text that is no number: no entity
        ('99999, 901', 'ORA-01403: no data found', NULL),
        ($q$'x', 901$q$, 'ORA-01403: no data found', NULL)) t(argumentos, esperado, entidade) LOOP
        erro := pg_temp.erro_de(format(copia, c.argumentos));
        PERFORM pg_temp.confere('copia_excecao(' || c.argumentos || ')', erro, c.esperado);
        IF erro IS NULL THEN
            -- The copy: a new key from the sequence, the entity asked for, the rest from the source.
            SELECT n.id_fechamento_comissao_frete AS id, n.id_entidade,
                   (n.codigo_empresa, n.tipo, n.dia_inicial_periodo, n.dia_final_periodo, n.dia_exibir_fluxo,
                    n.mes_exibir_fluxo)::text AS resto,
                   (s.codigo_empresa, s.tipo, s.dia_inicial_periodo, s.dia_final_periodo, s.dia_exibir_fluxo,
                    s.mes_exibir_fluxo)::text AS fonte
              INTO novo
              FROM vorta_fin.fechamento_comissao_frete n,
                   vorta_fin.fechamento_comissao_frete s
             WHERE n.id_fechamento_comissao_frete = currval('vorta_fin.sq_fechamento_comissao_frete')
               AND s.id_fechamento_comissao_frete = substring(c.argumentos from '[0-9]+')::numeric;
            PERFORM pg_temp.confere('copia_excecao(' || c.argumentos || ') cria a linha', (novo.id IS NOT NULL)::text, 'true');
            PERFORM pg_temp.confere('copia_excecao(' || c.argumentos || ') entidade', novo.id_entidade::text, c.entidade::text);
            PERFORM pg_temp.confere('copia_excecao(' || c.argumentos || ') colunas', novo.resto, novo.fonte);
        END IF;
    END LOOP;
    PERFORM pg_temp.confere('copia_excecao: linhas de teste ao fim',
        (SELECT count(*) FROM vorta_fin.fechamento_comissao_frete WHERE codigo_empresa = 901)::text, '12');
END
$$;

-- Role password -----------------------------------------------------------------------------------

DO $$
DECLARE
    senha text := 'A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q';
    define text := 'SELECT vorta_sys.vorta__pkg_seguranca__define_senha_role(%L, %L)';
    ruim text;
    guardado text;
    anterior text;
BEGIN
    DELETE FROM vorta.seguranca_role WHERE role LIKE 'CASO\_%';
    PERFORM pg_temp.sessao('CASO_OPER');
    PERFORM pg_temp.confere('define_senha_role por quem não é administrador',
                            pg_temp.erro_de(format(define, 'CASO_PAPEL', senha)), 'ORA-01031: insufficient privileges');
    PERFORM pg_temp.sessao('CASO_NULO');
    PERFORM pg_temp.confere('define_senha_role com administrador nulo',
                            pg_temp.erro_de(format(define, 'CASO_PAPEL', senha)), 'ORA-01031: insufficient privileges');

    PERFORM pg_temp.sessao('CASO_ADMIN');
    FOREACH ruim IN ARRAY ARRAY['segredo', 'A1B2C3', lower(senha), senha || '5', left(senha, 28), senha || E'\n',
                                ' ' || left(senha, 28), 'A1B2C3D4E5F6G7H8J9K0L1M2N3P4Ç', ''] LOOP
        PERFORM pg_temp.confere('define_senha_role com ' || quote_literal(ruim),
                                pg_temp.erro_de(format(define, 'CASO_PAPEL', ruim)),
                                'ORA-20001: A senha do papel deve ter 29 letras maiúsculas e dígitos!');
    END LOOP;
    PERFORM pg_temp.confere('define_senha_role sem senha', pg_temp.erro_de(format(define, 'CASO_PAPEL', NULL)),
                            'ORA-20001: A senha do papel deve ter 29 letras maiúsculas e dígitos!');
    PERFORM pg_temp.confere('recusas não gravam', (SELECT count(*) FROM vorta.seguranca_role WHERE role LIKE 'CASO\_%')::text, '0');

    PERFORM vorta_sys.vorta__pkg_seguranca__define_senha_role('caso_papel', senha);
    SELECT senha_hash INTO guardado FROM vorta.seguranca_role WHERE role = 'CASO_PAPEL';
    PERFORM pg_temp.confere('hash guardado na forma sal$hex', (guardado ~ '^[0-9a-f]+\$[0-9a-f]{64}$')::text, 'true');
    PERFORM pg_temp.confere('a senha não é guardada', (strpos(guardado, senha) > 0)::text, 'false');
    PERFORM pg_temp.confere('hash do sal guardado',
                            vorta_sys.rotina_hash_senha(split_part(guardado, '$', 1), senha), guardado);
    PERFORM pg_temp.confere('confere a senha certa',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_PAPEL', senha)::text, 'true');
    PERFORM pg_temp.confere('confere com o papel em minúsculas',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('caso_papel', senha)::text, 'true');
    PERFORM pg_temp.confere('confere a senha errada',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_PAPEL', lower(senha))::text, 'false');
    PERFORM pg_temp.confere('confere sem senha',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_PAPEL', NULL)::text, 'false');
    PERFORM pg_temp.confere('confere papel sem senha guardada',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_OUTRO', senha)::text, 'false');

    -- Setting it again replaces the hash (new salt) and only the new password checks.
    anterior := guardado;
    PERFORM vorta_sys.vorta__pkg_seguranca__define_senha_role('CASO_PAPEL', 'ZZZZZZZZZZZZZZZZZZZZZZZZZZZZ9');
    SELECT senha_hash INTO guardado FROM vorta.seguranca_role WHERE role = 'CASO_PAPEL';
    PERFORM pg_temp.confere('redefinir troca o hash', (guardado <> anterior)::text, 'true');
    PERFORM pg_temp.confere('a senha antiga não confere mais',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_PAPEL', senha)::text, 'false');
    PERFORM pg_temp.confere('a nova confere',
        vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_PAPEL', 'ZZZZZZZZZZZZZZZZZZZZZZZZZZZZ9')::text, 'true');

    -- A hash the embedded server stored for this password checks here too.
    INSERT INTO vorta.seguranca_role (role, senha_hash)
    VALUES ('CASO_EMBUTIDO', '88fd695518f49186$58b0be2518cec56d49a67286963356cc5cdeb83b05a2b7520aed470fe01e7617');
    PERFORM pg_temp.confere('hash do servidor embutido',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_EMBUTIDO', senha)::text, 'true');
    PERFORM pg_temp.confere('hash do servidor embutido, senha errada',
                            vorta_sys.vorta__pkg_seguranca__confere_senha_role('CASO_EMBUTIDO', 'A1B2C3D4E5F6G7H8J9K0L1M2N3P4R')::text,
                            'false');
END
$$;

-- Arguments of unknown type ---------------------------------------------------------------------

-- A statement prepared with untyped parameters, as the client sends bound texts, must resolve to
-- one routine (the text core) and give the same answer as with typed values.
PREPARE caso_permissao AS SELECT vorta_sys.vorta__permissao_empresa($1);
PREPARE caso_titulo AS
    SELECT vorta_sys.vorta_fin__pkg_titulo_receber__formatanumerotituloreceber($1, $2, $3, $4, $5);
PREPARE caso_titulo_cliente AS
    SELECT vorta_sys.vorta_fin__pkg_titulo_receber__formatanumerotituloreceber($1::numeric, $2, $3::numeric, $4, $5);
PREPARE caso_mensagem AS SELECT vorta_sys.vorta__pkg_erro__mensagem_erro($1);
PREPARE caso_so_numero AS SELECT vorta_sys.vorta__so_numero($1);
PREPARE caso_filhos AS SELECT vorta_sys.vorta_fis__pkg_conta_contabil__possui_filhos($1);
PREPARE caso_exclui AS SELECT vorta_sys.vorta_fin__pkg_extrato_bancario__exclui_extrato_bancario($1);
PREPARE caso_desfaz AS SELECT vorta_sys.vorta_fin__pkg_extrato_bancario_item__desfazer_conciliacao($1);
PREPARE caso_copia2 AS SELECT vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao($1, $2);
PREPARE caso_copia3 AS SELECT vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao($1, $2, $3);
PREPARE caso_copia_cliente AS
    SELECT vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao($1::numeric, $2::numeric, $3::numeric);
PREPARE caso_define AS SELECT vorta_sys.vorta__pkg_seguranca__define_senha_role($1, $2);
PREPARE caso_confere AS SELECT vorta_sys.vorta__pkg_seguranca__confere_senha_role($1, $2);

DO $$
DECLARE
    r text;
BEGIN
    PERFORM pg_temp.confere('parâmetros sem tipo resolvem para texto',
        (SELECT string_agg(DISTINCT t::text, ',') FROM pg_prepared_statements p, unnest(p.parameter_types) t
          WHERE p.name LIKE 'caso\_%' AND p.name NOT LIKE '%\_cliente'), 'text');
    PERFORM pg_temp.sessao('CASO_OPER');
    EXECUTE 'EXECUTE caso_permissao(''901'')' INTO r;
    PERFORM pg_temp.confere('permissao_empresa com parâmetro', r, '1');
    EXECUTE 'EXECUTE caso_titulo(''1'', ''1'', ''1'', ''-'', ''009'')' INTO r;
    PERFORM pg_temp.confere('formatanumerotituloreceber com parâmetros', r, '1-001');
    EXECUTE 'EXECUTE caso_titulo_cliente(1, ''1'', 1, ''-'', ''009'')' INTO r;
    PERFORM pg_temp.confere('formatanumerotituloreceber com números', r, '1-001');
    EXECUTE 'EXECUTE caso_mensagem(''ORA-20001: x'')' INTO r;
    PERFORM pg_temp.confere('mensagem_erro com parâmetro', r, 'x');
    EXECUTE 'EXECUTE caso_so_numero(''a1b2'')' INTO r;
    PERFORM pg_temp.confere('so_numero com parâmetro', r, '12');
    EXECUTE 'EXECUTE caso_filhos(''9901'')' INTO r;
    PERFORM pg_temp.confere('possui_filhos com parâmetro', r, '1');
    PERFORM pg_temp.confere('exclui_extrato_bancario com parâmetro', pg_temp.erro_de('EXECUTE caso_exclui(''9003'')'),
                            'ORA-20001: Somente extrato bancário importado pode ser excluído por esta rotina!');
    PERFORM pg_temp.confere('desfazer_conciliacao com parâmetro', pg_temp.erro_de('EXECUTE caso_desfaz(''9003'')'), NULL);
    PERFORM pg_temp.confere('copia_excecao com dois parâmetros', pg_temp.erro_de('EXECUTE caso_copia2(''9104'', ''904'')'), NULL);
    PERFORM pg_temp.confere('copia_excecao com três parâmetros', pg_temp.erro_de('EXECUTE caso_copia3(''9104'', ''904'', ''904'')'),
                            'ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!');
    PERFORM pg_temp.confere('copia_excecao como o cliente chama', pg_temp.erro_de('EXECUTE caso_copia_cliente(9104, 904, 904)'),
                            'ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!');
    PERFORM pg_temp.confere('define_senha_role com parâmetros', pg_temp.erro_de('EXECUTE caso_define(''CASO_P'', ''x'')'),
                            'ORA-01031: insufficient privileges');
    EXECUTE 'EXECUTE caso_confere(''CASO_EMBUTIDO'', ''A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q'')' INTO r;
    PERFORM pg_temp.confere('confere_senha_role com parâmetros', r, 'true');
END
$$;

DEALLOCATE caso_permissao; DEALLOCATE caso_titulo; DEALLOCATE caso_titulo_cliente; DEALLOCATE caso_mensagem;
DEALLOCATE caso_so_numero; DEALLOCATE caso_filhos; DEALLOCATE caso_exclui; DEALLOCATE caso_desfaz;
DEALLOCATE caso_copia2; DEALLOCATE caso_copia3; DEALLOCATE caso_copia_cliente; DEALLOCATE caso_define;
DEALLOCATE caso_confere;

ROLLBACK;
