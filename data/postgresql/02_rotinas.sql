-- The server routines (packages and functions the module calls) as functions of the schema vorta_sys,
-- for the PostgreSQL backend. Each one behaves as its C++ twin of the embedded server
-- (src/server/routines.cpp): same results, same ORA- texts. Procedures return void.
--
-- Arguments: every routine has a core overload taking text, so a parameter of unknown type resolves
-- to it; the numeric (and, for one-argument routines, timestamp) overloads pass their values on as
-- the embedded server sees them (a number in its shortest text, a date as dd/mm/yyyy [hh:mi:ss]).
-- The core then reads a number the way SQLite applies numeric affinity, so '7', ' 7 ' and 7 agree,
-- and a text in the storage form of a date as that date.
--
-- Session context: the user is vorta_sys.rotina_usuario() (see there); the company and the program
-- are the settings vorta.empresa and vorta.programa (empty or unset mean company 1, program '').
-- Session-private tables are pg_temp.<schema>__<table>.
-- Re-runnable: everything is CREATE OR REPLACE.

CREATE SCHEMA IF NOT EXISTS vorta_sys;

-- Helpers -----------------------------------------------------------------------------------------

-- Who the session is. No setting takes part: a setting is the session's to change (set_config, SET,
-- another client with the same role). The user is the one VORTA.USUARIO_SO maps the authenticated
-- role (session_user) to, looked up on every call, unless the session took on another user through
-- vorta_sys.rotina_assume_usuario, which checks the role and records the user in a temporary table of
-- the routines' owner: the session's role can read it but neither write nor drop it. A table of that
-- name made by anyone else counts for nothing.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_usuario() RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    t regclass := to_regclass('pg_temp.vorta_identidade');
    tomado text;
BEGIN
    IF t IS NOT NULL
       AND (SELECT c.relowner FROM pg_class c WHERE c.oid = t)
           = (SELECT n.nspowner FROM pg_namespace n WHERE n.nspname = 'vorta_sys') THEN
        SELECT i.usuario INTO tomado FROM pg_temp.vorta_identidade i WHERE i.papel = session_user;
        IF tomado IS NOT NULL THEN
            RETURN tomado;
        END IF;
    END IF;
    RETURN coalesce((SELECT m.usuario FROM vorta.usuario_so m WHERE m.os_usuario = session_user), '');
END
$$;

-- The session acts as another user: allowed to a superuser role (who could change anything anyway)
-- and to a role mapped to an administrator; anyone may return to the user of their own role (also by
-- naming none, as while the schema is installed). ORA-01031 otherwise, ORA-01918 for a user that does
-- not exist.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_assume_usuario(usuario text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    alvo text := upper(coalesce(usuario, ''));
    proprio text;
    t regclass;
BEGIN
    IF alvo <> '' THEN
        proprio := (SELECT m.usuario FROM vorta.usuario_so m WHERE m.os_usuario = session_user);
    END IF;
    IF alvo = '' OR alvo IS NOT DISTINCT FROM proprio THEN
        IF to_regclass('pg_temp.vorta_identidade') IS NOT NULL THEN
            DELETE FROM pg_temp.vorta_identidade;
        END IF;
        RETURN;
    END IF;
    IF NOT coalesce((SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user), false)
       AND NOT coalesce((SELECT round(u.administrador) = 1 FROM vorta.usuario u WHERE u.usuario = proprio), false)
    THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-01031: insufficient privileges';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM vorta.usuario u WHERE u.usuario = alvo) THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = format('ORA-01918: user ''%s'' does not exist', alvo);
    END IF;
    t := to_regclass('pg_temp.vorta_identidade');
    IF t IS NULL THEN
        CREATE TEMP TABLE vorta_identidade (papel name NOT NULL, usuario text NOT NULL);
        GRANT SELECT ON pg_temp.vorta_identidade TO PUBLIC;
    ELSIF (SELECT c.relowner FROM pg_class c WHERE c.oid = t)
          <> (SELECT r.oid FROM pg_roles r WHERE r.rolname = current_user) THEN
        -- Made by the session itself, to pass for the routines' table.
        RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-01031: insufficient privileges';
    END IF;
    DELETE FROM pg_temp.vorta_identidade;
    INSERT INTO pg_temp.vorta_identidade (papel, usuario) VALUES (session_user, alvo);
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.rotina_administrador() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT round(u.administrador) = 1 FROM vorta.usuario u
                      WHERE u.usuario = vorta_sys.rotina_usuario()), false)
$$;

-- A value as text the way the embedded server hands it to a routine: numbers without trailing zeros,
-- dates as dd/mm/yyyy, with the time unless it is midnight.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_texto(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(v)::text $$;

CREATE OR REPLACE FUNCTION vorta_sys.rotina_texto(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT to_char(v, CASE WHEN v::time = '00:00:00' THEN 'DD/MM/YYYY' ELSE 'DD/MM/YYYY HH24:MI:SS' END)
$$;

-- The embedded server reads a text in the storage form of a date ('yyyy-mm-dd hh:mi:ss') as that
-- date, and a routine then sees it as dd/mm/yyyy; an impossible date there reads as ''.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_texto(v text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    a integer;
    m integer;
    d integer;
BEGIN
    IF v IS NULL OR v !~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$' THEN
        RETURN v;
    END IF;
    a := substr(v, 1, 4)::integer;
    m := substr(v, 6, 2)::integer;
    d := substr(v, 9, 2)::integer;
    IF a = 0 OR m NOT BETWEEN 1 AND 12 OR d < 1
       OR d > extract(day FROM make_date(a, m, 1) + interval '1 month' - interval '1 day')
       OR substr(v, 12, 2)::integer > 23 OR substr(v, 15, 2)::integer > 59 OR substr(v, 18, 2)::integer > 59 THEN
        RETURN '';
    END IF;
    RETURN vorta_sys.rotina_texto(v::timestamp);
END
$$;

-- The number a text stands for, as SQLite reads it against a numeric column: blanks around, a sign,
-- decimals with '.', an exponent. NULL for anything else (no comma, no NaN or Infinity).
CREATE OR REPLACE FUNCTION vorta_sys.rotina_numero(v text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN v ~ '^[ \t\n\v\f\r]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,4})?[ \t\n\v\f\r]*$'
                THEN v::numeric END
$$;

-- Trims the blanks Qt counts as white space (ASCII controls and the Unicode separators).
CREATE OR REPLACE FUNCTION vorta_sys.rotina_apara(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT btrim(v, E' \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006'
                    || E'\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000')
$$;

-- Salted, iterated SHA-256 of a role password: h = sha256(h || salt) 20000 times, starting from the
-- UTF-8 of salt:password; stored as salt$hex. The embedded server computes the very same, so a hash
-- stored by either backend checks on the other.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_hash_senha(salt text, senha text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    h bytea := convert_to(salt || ':' || senha, 'UTF8');
    s bytea := convert_to(salt, 'UTF8');
BEGIN
    FOR i IN 1..20000 LOOP
        h := sha256(h || s);
    END LOOP;
    RETURN salt || '$' || encode(h, 'hex');
END
$$;

-- A deny flag of VORTA.PERMISSAO_PROGRAMA for the session's user and program; 0 for administrators
-- and without a row.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_direito(coluna text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT vorta_sys.rotina_direito(coluna, upper(coalesce(current_setting('vorta.programa', true), '')))
$$;

-- The same flag for a given program: a routine judges by the screen it stands for, never by a
-- program the session names.
CREATE OR REPLACE FUNCTION vorta_sys.rotina_direito(coluna text, programa text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    flag numeric;
BEGIN
    IF vorta_sys.rotina_administrador() THEN
        RETURN 0;
    END IF;
    SELECT CASE coluna WHEN 'NO_INSERT' THEN p.no_insert
                       WHEN 'NO_UPDATE' THEN p.no_update
                       WHEN 'NO_DELETE' THEN p.no_delete END
      INTO flag
      FROM vorta.permissao_programa p
     WHERE p.usuario = vorta_sys.rotina_usuario()
       AND p.programa = $2;
    RETURN CASE WHEN round(flag) = 1 THEN 1 ELSE 0 END;
END
$$;

-- Company context and rights ----------------------------------------------------------------------

CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_vorta__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('vorta.empresa', true), ''), '1')::numeric
$$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_vorta__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT vorta_sys.rotina_direito('NO_INSERT') $$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_vorta__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT vorta_sys.rotina_direito('NO_UPDATE') $$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_vorta__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT vorta_sys.rotina_direito('NO_DELETE') $$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta__permissao_empresa(codigo text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF nullif(codigo, '') IS NULL THEN
        RETURN 0;
    END IF;
    IF vorta_sys.rotina_administrador() THEN
        RETURN 1;
    END IF;
    RETURN CASE WHEN EXISTS (SELECT 1 FROM vorta.permissao_empresa p
                              WHERE p.usuario = vorta_sys.rotina_usuario()
                                AND p.codigo_empresa = vorta_sys.rotina_numero(codigo))
                THEN 1 ELSE 0 END;
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_instrucao_cobranca__permissao_usuario(codigo text)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF nullif(codigo, '') IS NULL THEN
        RETURN 0;
    END IF;
    IF vorta_sys.rotina_administrador() THEN
        RETURN 1;
    END IF;
    RETURN CASE WHEN EXISTS (SELECT 1 FROM vorta_fin.permissao_instrucao_cobranca p
                              WHERE p.usuario = vorta_sys.rotina_usuario()
                                AND p.codigo_instrucao_cobranca = vorta_sys.rotina_numero(codigo))
                THEN 1 ELSE 0 END;
END
$$;

-- Texts -------------------------------------------------------------------------------------------

-- The user's text for a raw error text: the leading "ORA-nnnnn: " goes; a routine's own error
-- (20000-20999) keeps its text without the call-stack lines; another code with a row in
-- VORTA.MENSAGEM_ERRO gives that text; anything else passes through.
CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_erro__mensagem_erro(texto text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t text := coalesce(vorta_sys.rotina_texto(texto), '');
    m text[];
    linhas text[];
    mantidas text[];
    codigo integer;
    resto text;
    traduzida text;
BEGIN
    m := regexp_match(split_part(t, E'\n', 1), '^[ \t\n\v\f\r]*ORA-([0-9]{5}):[ \t\n\v\f\r]?(.*)$');
    IF m IS NULL THEN
        RETURN nullif(t, '');
    END IF;
    codigo := m[1]::integer;
    linhas := string_to_array(t, E'\n');
    mantidas := ARRAY[m[2]];
    FOR i IN 2..coalesce(array_length(linhas, 1), 1) LOOP
        IF left(vorta_sys.rotina_apara(linhas[i]), 4) <> 'ORA-' THEN
            mantidas := mantidas || linhas[i];
        END IF;
    END LOOP;
    resto := nullif(vorta_sys.rotina_apara(array_to_string(mantidas, E'\n')), '');
    IF codigo BETWEEN 20000 AND 20999 THEN
        RETURN resto;
    END IF;
    SELECT e.mensagem INTO traduzida FROM vorta.mensagem_erro e WHERE e.codigo_erro = codigo;
    RETURN coalesce(nullif(traduzida, ''), resto);
END
$$;

-- The digits of a text; NULL when there are none.
CREATE OR REPLACE FUNCTION vorta_sys.vorta__so_numero(texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(regexp_replace(vorta_sys.rotina_texto(texto), '[^0-9]', '', 'g'), '')
$$;

-- Title number with its instalment laid out by the suffix format: at most three characters, 9 a
-- digit and 0 a zero-padded digit ('999': 1 -> '1'; '009': 1 -> '001'). NULL for a format with
-- anything else or an instalment that does not fit it; the bare number without an instalment.
CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_titulo_receber__formatanumerotituloreceber(
    empresa text, numero text, parcela text, separador text, formato text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    f text := coalesce(vorta_sys.rotina_texto(formato), '');
    p numeric;
    digitos text;
    largura integer;
BEGIN
    IF nullif(numero, '') IS NULL THEN
        RETURN NULL;
    END IF;
    IF length(f) NOT BETWEEN 1 AND 3 OR f !~ '^[09]+$' THEN
        RETURN NULL;
    END IF;
    IF nullif(parcela, '') IS NULL THEN
        RETURN nullif(vorta_sys.rotina_texto(numero), '');
    END IF;
    -- A text that is no number counts as instalment 0, as the embedded server reads it.
    p := round(coalesce(vorta_sys.rotina_numero(parcela), 0));
    IF p < 0 THEN
        RETURN NULL;
    END IF;
    digitos := p::text;
    IF length(digitos) > length(f) THEN
        RETURN NULL;
    END IF;
    largura := CASE WHEN strpos(f, '0') = 0 THEN 0 ELSE length(f) - strpos(f, '0') + 1 END;
    RETURN vorta_sys.rotina_texto(numero) || coalesce(vorta_sys.rotina_texto(separador), '') || lpad(digitos, greatest(largura, length(digitos)), '0');
END
$$;

-- Accounts ----------------------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION vorta_sys.vorta_fis__pkg_conta_contabil__possui_filhos(codigo text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN nullif(codigo, '') IS NOT NULL
                 AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil c
                              WHERE c.codigo_conta_contabil_pai = vorta_sys.rotina_numero(codigo))
                THEN 1 ELSE 0 END::numeric
$$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta_fis__pkg_inconsistencia_contabil__grava_inconsistencia()
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO vorta_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente;
    DELETE FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente;
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta_fis__pkg_inconsistencia_contabil__zera_inconsistencia()
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente;
END
$$;

-- Bank statements ---------------------------------------------------------------------------------

-- A statement of a company the user may not use is not the user's to change (the screens list only
-- the companies vorta.permissao_empresa allows).
CREATE OR REPLACE FUNCTION vorta_sys.rotina_confere_empresa_extrato(conta numeric) RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    empresa numeric := (SELECT c.codigo_empresa FROM vorta_fin.conta_corrente c
                         WHERE c.sequencial_conta_corrente = conta);
BEGIN
    IF vorta_sys.vorta__permissao_empresa(empresa) <> 1 THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = format('ORA-20001: Operação não permitida! Usuário: "%s", não tem permissão na empresa '
                             '%s.  Por favor, verifique', vorta_sys.rotina_usuario(),
                             coalesce(vorta_sys.rotina_texto(empresa), ''));
    END IF;
END
$$;

-- Removes an imported statement (ORIGEM 'A') with its items, for a user with the delete right of the
-- statement screen in the statement's company. The header is locked first so that a
-- reconciliation cannot slip in between the check and the delete.
CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_extrato_bancario__exclui_extrato_bancario(id text)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    n numeric := vorta_sys.rotina_numero(id);
    e record;
BEGIN
    IF vorta_sys.rotina_direito('NO_DELETE', 'F_EXTRATOBANCARIO') = 1 THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = format('ORA-20001: Operação não permitida! Usuário: "%s", não tem permissão para '
                             'excluir extratos bancários.  Por favor, verifique', vorta_sys.rotina_usuario());
    END IF;
    SELECT x.situacao, x.origem, x.sequencial_conta_corrente INTO e
      FROM vorta_fin.extrato_bancario x
     WHERE x.id_extrato_bancario = n
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = format('ORA-20001: Extrato bancário %s não encontrado!', coalesce(vorta_sys.rotina_texto(id), ''));
    END IF;
    PERFORM vorta_sys.rotina_confere_empresa_extrato(e.sequencial_conta_corrente);
    IF e.situacao = 'C' THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = 'ORA-20001: Extrato bancário conciliado não pode ser excluído! Desfaça a conciliação antes.';
    END IF;
    IF e.origem IS DISTINCT FROM 'A' THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = 'ORA-20001: Somente extrato bancário importado pode ser excluído por esta rotina!';
    END IF;
    DELETE FROM vorta_fin.extrato_bancario_item WHERE id_extrato_bancario = n;
    DELETE FROM vorta_fin.extrato_bancario WHERE id_extrato_bancario = n;
END
$$;

-- Back to the open state: SITUACAO 'A' and the reconciliation marks cleared, on the header and on
-- whichever of those columns the items have.
CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_extrato_bancario_item__desfazer_conciliacao(id text)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    n numeric := vorta_sys.rotina_numero(id);
    conta numeric;
    sets text;
BEGIN
    SELECT x.sequencial_conta_corrente INTO conta
      FROM vorta_fin.extrato_bancario x WHERE x.id_extrato_bancario = n FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = format('ORA-20001: Extrato bancário %s não encontrado!', coalesce(vorta_sys.rotina_texto(id), ''));
    END IF;
    PERFORM vorta_sys.rotina_confere_empresa_extrato(conta);
    SELECT string_agg(format('%I = NULL', a.attname), ', ' ORDER BY a.attnum) INTO sets
      FROM pg_attribute a
     WHERE a.attrelid = 'vorta_fin.extrato_bancario'::regclass
       AND a.attname IN ('data_conciliacao', 'usuario_conciliacao')
       AND a.attnum > 0 AND NOT a.attisdropped;
    EXECUTE 'UPDATE vorta_fin.extrato_bancario SET situacao = ''A'''
            || coalesce(', ' || sets, '') || ' WHERE id_extrato_bancario = $1' USING n;
    SELECT string_agg(format('%I = NULL', a.attname), ', ' ORDER BY a.attnum) INTO sets
      FROM pg_attribute a
     WHERE a.attrelid = 'vorta_fin.extrato_bancario_item'::regclass
       AND a.attname IN ('conciliado', 'data_conciliacao', 'usuario_conciliacao')
       AND a.attnum > 0 AND NOT a.attisdropped;
    IF sets IS NOT NULL THEN
        EXECUTE 'UPDATE vorta_fin.extrato_bancario_item SET ' || sets
                || ' WHERE id_extrato_bancario = $1' USING n;
    END IF;
END
$$;

-- Freight and commission closings -----------------------------------------------------------------

-- Copies a closing row to an entity (none when NULL or 0), every column but the key and the entity
-- taken from the source. Refused when a row of the same company and type, for that entity (any
-- entity when 0), has a period that overlaps the source's. The third argument is accepted and not
-- used, as the callers pass the entity twice.
CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao(
    id text, entidade text, entidade_repetida text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    n numeric := vorta_sys.rotina_numero(id);
    ent numeric := coalesce(vorta_sys.rotina_numero(nullif(entidade, '')), 0);
    src record;
    cols text;
    sel text;
BEGIN
    SELECT f.codigo_empresa, f.tipo, f.dia_inicial_periodo, f.dia_final_periodo INTO src
      FROM vorta_fin.fechamento_comissao_frete f
     WHERE f.id_fechamento_comissao_frete = n;
    IF NOT FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-01403: no data found';
    END IF;
    IF EXISTS (SELECT 1 FROM vorta_fin.fechamento_comissao_frete f
                WHERE f.codigo_empresa = src.codigo_empresa
                  AND f.tipo = src.tipo
                  AND coalesce(f.id_entidade, 0) = CASE WHEN ent = 0 THEN coalesce(f.id_entidade, 0) ELSE ent END
                  AND ((src.dia_inicial_periodo BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)
                       OR (src.dia_final_periodo BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)
                       OR (src.dia_inicial_periodo < f.dia_inicial_periodo
                           AND f.dia_final_periodo < src.dia_final_periodo))) THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = 'ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!';
    END IF;
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum),
           string_agg(CASE a.attname WHEN 'id_fechamento_comissao_frete' THEN '$2'
                                     WHEN 'id_entidade' THEN '$3'
                                     ELSE quote_ident(a.attname) END, ', ' ORDER BY a.attnum)
      INTO cols, sel
      FROM pg_attribute a
     WHERE a.attrelid = 'vorta_fin.fechamento_comissao_frete'::regclass
       AND a.attnum > 0 AND NOT a.attisdropped;
    -- A whole-number entity of 0 (a text that is no number reads as 0) means no entity.
    EXECUTE format('INSERT INTO vorta_fin.fechamento_comissao_frete (%s) SELECT %s'
                   ' FROM vorta_fin.fechamento_comissao_frete WHERE id_fechamento_comissao_frete = $1',
                   cols, sel)
      USING n, nextval('vorta_fin.sq_fechamento_comissao_frete'),
            CASE WHEN round(ent) = 0 THEN NULL ELSE ent END;
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao(
    id text, entidade text) RETURNS void
LANGUAGE sql AS $$
    SELECT vorta_sys.vorta_fin__pkg_fechamento_comissao_frete__copia_excecao(id, entidade, NULL::text)
$$;

-- Role password -----------------------------------------------------------------------------------

-- Stores the hash of a role's password. Administrators only; the password must be 29 capital
-- letters and digits, the only form the module can enable the role with.
CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_seguranca__define_senha_role(role text, senha text)
RETURNS void
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
    salt text;
BEGIN
    IF NOT vorta_sys.rotina_administrador() THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-01031: insufficient privileges';
    END IF;
    IF coalesce($2, '') !~ '^[ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789]{29}$' THEN
        RAISE EXCEPTION USING ERRCODE = 'P0001',
            MESSAGE = 'ORA-20001: A senha do papel deve ter 29 letras maiúsculas e dígitos!';
    END IF;
    salt := encode(uuid_send(gen_random_uuid()), 'hex');
    INSERT INTO vorta.seguranca_role (role, senha_hash)
    VALUES (upper(coalesce($1, '')), vorta_sys.rotina_hash_senha(salt, $2))
    ON CONFLICT (role) DO UPDATE SET senha_hash = excluded.senha_hash;
END
$$;

-- Whether a password matches the stored hash of a role (the client raises ORA-01979 when not).
CREATE OR REPLACE FUNCTION vorta_sys.vorta__pkg_seguranca__confere_senha_role(role text, senha text)
RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    guardado text;
BEGIN
    SELECT r.senha_hash INTO guardado FROM vorta.seguranca_role r WHERE r.role = upper(coalesce($1, ''));
    IF guardado IS NULL THEN
        RETURN false;
    END IF;
    RETURN vorta_sys.rotina_hash_senha(split_part(guardado, '$', 1), coalesce(senha, '')) = guardado;
END
$$;

-- Overloads for numbers and dates -----------------------------------------------------------------

-- Each one hands its arguments to the text core in the form the embedded server would see them.
-- One-argument routines take text, numeric and timestamp; the others text and numeric in each
-- position (their texts stay text).
DO $$
DECLARE
    r record;
    combos text[];
    tipos text[];
    args text;
    call text;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        ('vorta__permissao_empresa', 'numeric', 'STABLE', ARRAY['x']),
        ('vorta_fin__pkg_instrucao_cobranca__permissao_usuario', 'numeric', 'STABLE', ARRAY['x']),
        ('vorta__pkg_erro__mensagem_erro', 'text', 'STABLE', ARRAY['x']),
        ('vorta__so_numero', 'text', 'IMMUTABLE', ARRAY['x']),
        ('vorta_fis__pkg_conta_contabil__possui_filhos', 'numeric', 'STABLE', ARRAY['x']),
        ('vorta_fin__pkg_extrato_bancario__exclui_extrato_bancario', 'void', 'VOLATILE', ARRAY['x']),
        ('vorta_fin__pkg_extrato_bancario_item__desfazer_conciliacao', 'void', 'VOLATILE', ARRAY['x']),
        -- n: text or numeric; t: text only.
        ('vorta_fin__pkg_titulo_receber__formatanumerotituloreceber', 'text', 'IMMUTABLE',
         ARRAY['n', 'n', 'n', 't', 't']),
        ('vorta_fin__pkg_fechamento_comissao_frete__copia_excecao', 'void', 'VOLATILE', ARRAY['n', 'n']),
        ('vorta_fin__pkg_fechamento_comissao_frete__copia_excecao', 'void', 'VOLATILE',
         ARRAY['n', 'n', 'n'])) AS t(nome, retorno, volatilidade, posicoes)
    LOOP
        -- Every combination of the types the positions allow, as 'text,numeric,...'.
        combos := ARRAY[''];
        FOR k IN 1..array_length(r.posicoes, 1) LOOP
            SELECT array_agg(ltrim(c || ',' || ty, ',')) INTO combos
              FROM unnest(combos) c,
                   unnest(CASE r.posicoes[k] WHEN 'x' THEN ARRAY['text', 'numeric', 'timestamp']
                                             WHEN 'n' THEN ARRAY['text', 'numeric']
                                             ELSE ARRAY['text'] END) ty;
        END LOOP;
        FOREACH args IN ARRAY combos LOOP
            tipos := string_to_array(args, ',');
            CONTINUE WHEN tipos <@ ARRAY['text'];
            SELECT string_agg(CASE tipos[k] WHEN 'text' THEN format('$%s', k)
                                            ELSE format('vorta_sys.rotina_texto($%s)', k) END, ', ' ORDER BY k)
              INTO call
              FROM generate_series(1, array_length(tipos, 1)) k;
            EXECUTE format('CREATE OR REPLACE FUNCTION vorta_sys.%I(%s) RETURNS %s LANGUAGE sql %s AS %L',
                           r.nome, args, r.retorno, r.volatilidade,
                           format('SELECT vorta_sys.%I(%s)', r.nome, call));
        END LOOP;
    END LOOP;
END
$$;
