-- The Oracle built-in functions the translated statements call (ora_*), for PostgreSQL. They keep the
-- embedded server's rules: an empty text result is NULL, numbers and dates turn into text the way the
-- server shows them ('.' as decimal separator, dates dd/mm/yyyy), a text in the storage form of a date
-- ('yyyy-mm-dd hh:mi:ss') is a date, and errors carry Oracle texts.
--
-- Values arrive as text (or unknown), numeric (integer and bigint cast to it) or timestamp. Each
-- function has one overload per type a position can take, so every call resolves to exactly one of
-- them: an unknown value goes to the text overload. Where the result type depends on the contents of
-- a text, the result is text and the client converts it by the expected type.
--
-- Small functions are plain SQL so that the planner inlines them. Those that raise an error, and those
-- that use an argument several times (the planner would not inline them when the argument is itself a
-- call, and a SQL function that is not inlined is slower than PL/pgSQL), are PL/pgSQL. Everything is
-- CREATE OR REPLACE: the file can run again on a database that has it.

CREATE SCHEMA IF NOT EXISTS vorta_sys;

-- ---------------------------------------------------------------------------------------------
-- Internal helpers (ora__*)
-- ---------------------------------------------------------------------------------------------

-- The error of an Oracle code and text, as the client recognises it.
CREATE OR REPLACE FUNCTION vorta_sys.ora__raise(code integer, msg text) RETURNS void
LANGUAGE plpgsql VOLATILE PARALLEL SAFE AS $$
BEGIN
    RAISE EXCEPTION USING MESSAGE = 'ORA-' || lpad(code::text, 5, '0') || ': ' || msg, ERRCODE = 'P0001';
END
$$;

-- A date and time, or NULL when the parts do not make one (month 13, 30 February, hour 24).
CREATE OR REPLACE FUNCTION vorta_sys.ora__ymdhms(y integer, mo integer, d integer, h integer, mi integer,
                                                 s integer) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF y BETWEEN 1 AND 9999 AND mo BETWEEN 1 AND 12 AND d >= 1
       AND d <= (CASE WHEN mo = 2 THEN (CASE WHEN (y % 4 = 0 AND y % 100 <> 0) OR y % 400 = 0 THEN 29 ELSE 28 END)
                      WHEN mo IN (4, 6, 9, 11) THEN 30 ELSE 31 END)
       AND h BETWEEN 0 AND 23 AND mi BETWEEN 0 AND 59 AND s BETWEEN 0 AND 59 THEN
        RETURN make_timestamp(y, mo, d, h, mi, s);
    END IF;
    RETURN NULL;
END
$$;

-- Whether a text has the storage form of a date (its fields may still make no date). Cheap, and
-- inlined, so that the common texts pass without a call.
CREATE OR REPLACE FUNCTION vorta_sys.ora__is_stored(t text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT length(t) = 19 AND t ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$'
$$;

-- The date a text in storage form holds; NULL for any other text.
CREATE OR REPLACE FUNCTION vorta_sys.ora__stored(t text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF vorta_sys.ora__is_stored(t) THEN
        RETURN vorta_sys.ora__ymdhms(substr(t, 1, 4)::integer, substr(t, 6, 2)::integer, substr(t, 9, 2)::integer,
                                     substr(t, 12, 2)::integer, substr(t, 15, 2)::integer, substr(t, 18, 2)::integer);
    END IF;
    RETURN NULL;
END
$$;

-- A text read as a date the way a user or the storage writes it: dd/mm/yyyy [hh:mi[:ss]] or
-- yyyy-mm-dd[ hh:mi[:ss]] ('T' also separates the time); NULL when it is not one.
CREATE OR REPLACE FUNCTION vorta_sys.ora__date_of(t text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    s text := btrim(t, E' \t\n\r\f\v');
    m text[];
BEGIN
    m := regexp_match(s, '^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?:\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$');
    IF m IS NOT NULL THEN
        RETURN vorta_sys.ora__ymdhms(m[3]::integer, m[2]::integer, m[1]::integer, coalesce(m[4], '0')::integer,
                                     coalesce(m[5], '0')::integer, coalesce(m[6], '0')::integer);
    END IF;
    m := regexp_match(s, '^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[ T]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$');
    IF m IS NOT NULL THEN
        RETURN vorta_sys.ora__ymdhms(m[1]::integer, m[2]::integer, m[3]::integer, coalesce(m[4], '0')::integer,
                                     coalesce(m[5], '0')::integer, coalesce(m[6], '0')::integer);
    END IF;
    RETURN NULL;
END
$$;

-- dd/mm/yyyy, the text of a date in concatenations and conversions. These formats hold only digits,
-- so to_char gives the same text whatever the session's settings.
CREATE OR REPLACE FUNCTION vorta_sys.ora__dtxt(d timestamp) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    RETURN to_char(d, 'DD/MM/YYYY');
END
$$;

-- yyyy-mm-dd hh:mi:ss, the storage form: a date in a text result.
CREATE OR REPLACE FUNCTION vorta_sys.ora__stxt(d timestamp) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    RETURN to_char(d, 'YYYY-MM-DD HH24:MI:SS');
END
$$;

-- The text of a number: no exponent, no trailing zeros after the point ("1.5", "100", "-0.01").
CREATE OR REPLACE FUNCTION vorta_sys.ora__ntxt(x numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT trim_scale(x)::text
$$;

-- A text read as a number: blanks around it ignored, '.' or a lone ',' as decimal separator, an
-- exponent allowed; NULL when it is not a number (infinity and NaN are not).
CREATE OR REPLACE FUNCTION vorta_sys.ora__num(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN btrim(t, E' \t\n\r\f\v') ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$'
                THEN btrim(t, E' \t\n\r\f\v')::numeric
                WHEN replace(btrim(t, E' \t\n\r\f\v'), ',', '.') ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$'
                THEN replace(btrim(t, E' \t\n\r\f\v'), ',', '.')::numeric END
$$;

-- The same, refusing what is not a number (ORA-01722).
CREATE OR REPLACE FUNCTION vorta_sys.ora__num_or_fail(t text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    r numeric;
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    END IF;
    r := vorta_sys.ora__num(t);
    IF r IS NULL THEN
        PERFORM vorta_sys.ora__raise(1722, 'invalid number');
    END IF;
    RETURN r;
END
$$;

-- A count or position given as a number or a text, rounded half away from zero; a text that is not a
-- number counts as 0.
CREATE OR REPLACE FUNCTION vorta_sys.ora__int(x numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT round(x)::bigint
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora__int(t text) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN t IS NULL THEN NULL
                WHEN btrim(t, E' \t\n\r\f\v') ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$'
                THEN round(btrim(t, E' \t\n\r\f\v')::numeric)::bigint
                ELSE 0 END
$$;

-- Whole days and fractions added to a date, to the nearest second.
CREATE OR REPLACE FUNCTION vorta_sys.ora__add_days(d timestamp, days numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT (d + round(days * 86400)::bigint * interval '1 second')::timestamp(0)
$$;

-- ---------------------------------------------------------------------------------------------
-- ora_txt: the text of a value in a concatenation
-- ---------------------------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION vorta_sys.ora_txt(t text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF vorta_sys.ora__is_stored(t) THEN
        RETURN coalesce(vorta_sys.ora__dtxt(vorta_sys.ora__stored(t)), t);
    END IF;
    RETURN NULLIF(t, '');
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_txt(x numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT trim_scale(x)::text
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_txt(d timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora__dtxt(d)
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_txt(b bytea) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT NULLIF(encode(b, 'hex'), '')
$$;

-- ---------------------------------------------------------------------------------------------
-- || : NULL counts as empty, and an empty result is NULL
-- ---------------------------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION vorta_sys.ora_concat(VARIADIC parts text[]) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    RETURN NULLIF(array_to_string(parts, ''), '');
END
$$;

-- ---------------------------------------------------------------------------------------------
-- ora_deq: DECODE's equality. NULL matches NULL; a number against a text reads the text as a number
-- (ORA-01722 when it is not one); a date against a text reads the text as a date.
-- ---------------------------------------------------------------------------------------------

-- Two texts of which at least one is a date in storage form: both compared as dates.
CREATE OR REPLACE FUNCTION vorta_sys.ora__deq_dates(a text, b text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    da timestamp := vorta_sys.ora__date_of(a);
    db timestamp := vorta_sys.ora__date_of(b);
BEGIN
    IF da IS NULL OR db IS NULL THEN
        PERFORM vorta_sys.ora__raise(1722, 'invalid number');
    END IF;
    RETURN da = db;
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a text, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL
                WHEN NOT (vorta_sys.ora__is_stored(a) OR vorta_sys.ora__is_stored(b)) THEN a = b
                ELSE vorta_sys.ora__deq_dates(a, b) END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a numeric, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL ELSE a = b END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a numeric, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL
                ELSE a = vorta_sys.ora__num_or_fail(b) END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a text, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL
                ELSE vorta_sys.ora__num_or_fail(a) = b END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a timestamp, b timestamp) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL ELSE a = b END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a timestamp, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL
                ELSE vorta_sys.ora__deq_dates(vorta_sys.ora__stxt(a), b) END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a text, b timestamp) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN a IS NULL OR b IS NULL THEN a IS NULL AND b IS NULL
                ELSE vorta_sys.ora__deq_dates(a, vorta_sys.ora__stxt(b)) END
$$;

-- A date is never equal to a number: Oracle cannot convert one into the other.
CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a numeric, b timestamp) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF a IS NULL OR b IS NULL THEN
        RETURN a IS NULL AND b IS NULL;
    END IF;
    PERFORM vorta_sys.ora__raise(1722, 'invalid number');
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_deq(a timestamp, b numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora_deq(b, a)
$$;

-- ---------------------------------------------------------------------------------------------
-- SYSDATE, USER, sequences
-- ---------------------------------------------------------------------------------------------

-- The time the statement started, moved by the session's clock offset in seconds, to the second.
CREATE OR REPLACE FUNCTION vorta_sys.ora_sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT date_trunc('second', statement_timestamp()::timestamp
                      + coalesce(NULLIF(current_setting('vorta.relogio', true), '')::bigint, 0)
                        * interval '1 second')::timestamp(0)
$$;

-- The session's user as the routines know it (vorta_sys.rotina_usuario): never a setting.
CREATE OR REPLACE FUNCTION vorta_sys.ora_user() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT NULLIF(vorta_sys.rotina_usuario(), '')
$$;

-- The sequence an Oracle name ('VORTA_FIN.SQ_X' or 'SQ_X', found through the search path) stands
-- for, or NULL. The name is taken apart and quoted, never run as text.
CREATE OR REPLACE FUNCTION vorta_sys.ora__sequence(name text) RETURNS regclass
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
    m text[] := regexp_match(upper(btrim(name)), '^(?:([A-Z_][A-Z0-9_$#]*)\.)?([A-Z_][A-Z0-9_$#]*)$');
    r regclass;
BEGIN
    IF m IS NULL THEN
        RETURN NULL;
    ELSIF m[1] IS NULL THEN
        r := to_regclass(quote_ident(lower(m[2])));
    ELSE
        r := to_regclass(quote_ident(lower(m[1])) || '.' || quote_ident(lower(m[2])));
    END IF;
    IF r IS NOT NULL AND EXISTS (SELECT 1 FROM pg_catalog.pg_class c WHERE c.oid = r AND c.relkind = 'S') THEN
        RETURN r;
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_nextval(name text) RETURNS numeric
LANGUAGE plpgsql VOLATILE PARALLEL UNSAFE AS $$
DECLARE
    r regclass := vorta_sys.ora__sequence(name);
BEGIN
    IF r IS NULL THEN
        PERFORM vorta_sys.ora__raise(2289, 'sequence does not exist (' || upper(coalesce(name, '')) || ')');
    END IF;
    RETURN nextval(r);
END
$$;

-- Like the session's own record of values taken: a sequence this session has not advanced, or one
-- that does not exist, has no current value (ORA-08002).
CREATE OR REPLACE FUNCTION vorta_sys.ora_currval(name text) RETURNS numeric
LANGUAGE plpgsql VOLATILE PARALLEL UNSAFE AS $$
DECLARE
    r regclass := vorta_sys.ora__sequence(name);
BEGIN
    IF r IS NOT NULL THEN
        BEGIN
            RETURN currval(r);
        EXCEPTION WHEN object_not_in_prerequisite_state THEN
            NULL;
        END;
    END IF;
    PERFORM vorta_sys.ora__raise(8002, 'sequence ' || upper(coalesce(name, ''))
                                       || '.CURRVAL is not yet defined in this session');
END
$$;

-- ---------------------------------------------------------------------------------------------
-- TRUNC and ROUND, of numbers and of dates
-- ---------------------------------------------------------------------------------------------

-- A date cut to the unit of an Oracle format: day (no format, DD, DDD, J), month, year, hour,
-- minute; ORA-01898 for any other.
CREATE OR REPLACE FUNCTION vorta_sys.ora__trunc_date(d timestamp, fmt text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    f text := upper(coalesce(fmt, ''));
BEGIN
    IF d IS NULL THEN
        RETURN NULL;
    ELSIF f IN ('', 'DD', 'DDD', 'J') THEN
        RETURN date_trunc('day', d);
    ELSIF f IN ('MM', 'MON', 'MONTH') THEN
        RETURN date_trunc('month', d);
    ELSIF f IN ('YYYY', 'YEAR', 'YY', 'Y') THEN
        RETURN date_trunc('year', d);
    ELSIF f IN ('HH', 'HH24') THEN
        RETURN date_trunc('hour', d);
    ELSIF f = 'MI' THEN
        RETURN date_trunc('minute', d);
    END IF;
    PERFORM vorta_sys.ora__raise(1898, 'too many precision specifiers');
END
$$;

-- A date rounded to the nearest day: from noon on it is the next one.
CREATE OR REPLACE FUNCTION vorta_sys.ora__round_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN d::time >= time '12:00' THEN date_trunc('day', d) + interval '1 day'
                ELSE date_trunc('day', d) END
$$;

-- TRUNC of a text: a date in storage form as a date, anything else as a number. A NULL digits or
-- format means none.
CREATE OR REPLACE FUNCTION vorta_sys.ora__trunc_text(t text, arg text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    d timestamp := vorta_sys.ora__stored(t);
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    ELSIF d IS NOT NULL THEN
        RETURN vorta_sys.ora__stxt(vorta_sys.ora__trunc_date(d, arg));
    END IF;
    RETURN vorta_sys.ora__ntxt(trunc(vorta_sys.ora__num_or_fail(t), coalesce(vorta_sys.ora__int(arg), 0)::integer));
END
$$;

-- ROUND of a text, alike; here a NULL digits or format gives NULL.
CREATE OR REPLACE FUNCTION vorta_sys.ora__round_text(t text, arg text, has_arg boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    d timestamp := vorta_sys.ora__stored(t);
BEGIN
    IF t IS NULL OR (has_arg AND arg IS NULL) THEN
        RETURN NULL;
    ELSIF d IS NOT NULL THEN
        RETURN vorta_sys.ora__stxt(vorta_sys.ora__round_date(d));
    END IF;
    RETURN vorta_sys.ora__ntxt(round(vorta_sys.ora__num_or_fail(t), coalesce(vorta_sys.ora__int(arg), 0)::integer));
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trunc(x) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(x numeric, digits numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trunc(x, coalesce(vorta_sys.ora__int(digits), 0)::integer) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(x numeric, digits text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trunc(x, coalesce(vorta_sys.ora__int(digits), 0)::integer) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT date_trunc('day', d)::timestamp(0) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(d timestamp, fmt text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trunc_date(d, fmt) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(d timestamp, fmt numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trunc_date(d, vorta_sys.ora_txt(fmt)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trunc_text(t, NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(t text, arg text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trunc_text(t, arg) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trunc(t text, arg numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trunc_text(t, vorta_sys.ora_txt(arg)) $$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_round(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT round(x) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(x numeric, digits numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT round(x, vorta_sys.ora__int(digits)::integer) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(x numeric, digits text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT round(x, vorta_sys.ora__int(digits)::integer) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__round_date(d) $$;
-- The format is not looked at: a date always rounds to the day.
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(d timestamp, fmt text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN fmt IS NOT NULL THEN vorta_sys.ora__round_date(d) END $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(d timestamp, fmt numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN fmt IS NOT NULL THEN vorta_sys.ora__round_date(d) END $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__round_text(t, NULL, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(t text, arg text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__round_text(t, arg, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_round(t text, arg numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__round_text(t, vorta_sys.ora_txt(arg), true) $$;

-- ---------------------------------------------------------------------------------------------
-- TO_CHAR
-- ---------------------------------------------------------------------------------------------

-- A date by an Oracle format: YYYY YY MM MON DD HH24 HH12 HH MI SS, "quoted text", the separators
-- / - : . , ; and blank; FM switches the zero padding off (and on again). Months in Portuguese.
-- ORA-01821 for anything else.
CREATE OR REPLACE FUNCTION vorta_sys.ora__fmt_date(d timestamp, fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    f text := upper(fmt);
    n integer := length(fmt);
    i integer := 1;
    e integer;
    fm boolean := false;
    res text := '';
    v integer;
    w integer;
    c text;
    y integer := extract(year FROM d);
    mo integer := extract(month FROM d);
    dd integer := extract(day FROM d);
    h integer := extract(hour FROM d);
    mi integer := extract(minute FROM d);
    s integer := floor(extract(second FROM d));
BEGIN
    -- The usual formats, without walking the format.
    IF f = 'DD/MM/YYYY' THEN
        RETURN vorta_sys.ora__dtxt(d);
    ELSIF f = 'DD/MM/YYYY HH24:MI:SS' THEN
        RETURN vorta_sys.ora__dtxt(d) || ' ' || lpad(h::text, 2, '0') || ':' || lpad(mi::text, 2, '0')
               || ':' || lpad(s::text, 2, '0');
    END IF;
    WHILE i <= n LOOP
        w := NULL;
        IF substr(f, i, 2) = 'FM' THEN
            fm := NOT fm;
            i := i + 2;
        ELSIF substr(f, i, 4) = 'YYYY' THEN
            v := y; w := 4; i := i + 4;
        ELSIF substr(f, i, 2) = 'YY' THEN
            v := y % 100; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'MM' THEN
            v := mo; w := 2; i := i + 2;
        ELSIF substr(f, i, 3) = 'MON' THEN
            res := res || (ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN',
                                 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ'])[mo];
            i := i + 3;
        ELSIF substr(f, i, 2) = 'DD' THEN
            v := dd; w := 2; i := i + 2;
        ELSIF substr(f, i, 4) = 'HH24' THEN
            v := h; w := 2; i := i + 4;
        ELSIF substr(f, i, 4) = 'HH12' OR substr(f, i, 2) = 'HH' THEN
            v := CASE WHEN h % 12 = 0 THEN 12 ELSE h % 12 END; w := 2;
            i := i + CASE WHEN substr(f, i, 4) = 'HH12' THEN 4 ELSE 2 END;
        ELSIF substr(f, i, 2) = 'MI' THEN
            v := mi; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'SS' THEN
            v := s; w := 2; i := i + 2;
        ELSE
            c := substr(fmt, i, 1);
            IF c = '"' THEN
                e := strpos(substr(fmt, i + 1), '"');
                IF e = 0 THEN
                    PERFORM vorta_sys.ora__raise(1821, 'date format not recognized');
                END IF;
                res := res || substr(fmt, i + 1, e - 1);
                i := i + e + 1;
            ELSIF strpos('/-:., ;', c) > 0 THEN
                res := res || c;
                i := i + 1;
            ELSE
                PERFORM vorta_sys.ora__raise(1821, 'date format not recognized');
            END IF;
        END IF;
        IF w IS NOT NULL THEN
            res := res || CASE WHEN fm OR length(v::text) >= w THEN v::text ELSE lpad(v::text, w, '0') END;
        END IF;
    END LOOP;
    RETURN NULLIF(res, '');
END
$$;

-- The same date format as a format of PostgreSQL's to_char, so that a constant format is translated
-- once when the statement is planned; NULL where only the walk above gives the text (MON, which is
-- in Portuguese, and formats it refuses).
CREATE OR REPLACE FUNCTION vorta_sys.ora__date_fmt(fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    f text := upper(fmt);
    n integer := length(fmt);
    i integer := 1;
    e integer;
    fm boolean := false;
    res text := '';
    tok text;
    c text;
BEGIN
    WHILE i <= n LOOP
        tok := NULL;
        IF substr(f, i, 2) = 'FM' THEN
            fm := NOT fm;
            i := i + 2;
        ELSIF substr(f, i, 4) IN ('YYYY', 'HH24', 'HH12') THEN
            tok := substr(f, i, 4);
            i := i + 4;
        ELSIF substr(f, i, 3) = 'MON' THEN
            RETURN NULL;
        ELSIF substr(f, i, 2) IN ('YY', 'MM', 'DD', 'HH', 'MI', 'SS') THEN
            tok := substr(f, i, 2);
            i := i + 2;
        ELSE
            c := substr(fmt, i, 1);
            IF c = '"' THEN
                e := strpos(substr(fmt, i + 1), '"');
                IF e = 0 OR strpos(substr(fmt, i + 1, e - 1), '\') > 0 THEN
                    RETURN NULL;
                END IF;
                res := res || substr(fmt, i, e + 1);
                i := i + e + 1;
            ELSIF strpos('/-:., ;', c) > 0 THEN
                res := res || c;
                i := i + 1;
            ELSE
                RETURN NULL;
            END IF;
        END IF;
        IF tok IS NOT NULL THEN
            res := res || CASE WHEN fm THEN 'FM' ELSE '' END || CASE WHEN tok = 'HH' THEN 'HH12' ELSE tok END;
        END IF;
    END LOOP;
    RETURN res;
END
$$;

-- A number by an Oracle format: 9 (a digit or a blank), 0 (a digit or a zero), G or ',' (group),
-- D or '.' (decimal point), a leading FM (no padding blanks) and then S (a '+' for positives). The
-- sign sits just left of the first digit, a blank for positives without S. Rounded half away from
-- zero; '#' in every place when the integer part does not fit. ORA-01821 for anything else.
CREATE OR REPLACE FUNCTION vorta_sys.ora__fmt_num(x numeric, fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    f text := upper(fmt);
    fm boolean := false;
    sgn boolean := false;
    dot integer;
    ip text;
    fp text;
    decimals integer;
    digits text;
    id text;
    fd text;
    nslots integer;
    firstzero integer;
    di integer;
    res text := '';
    ch text;
    lead integer;
BEGIN
    IF left(f, 2) = 'FM' THEN
        fm := true;
        f := substr(f, 3);
    END IF;
    IF left(f, 1) = 'S' THEN
        sgn := true;
        f := substr(f, 2);
    END IF;
    f := replace(replace(f, 'G', ','), 'D', '.');
    dot := strpos(f, '.');
    IF dot > 0 THEN
        ip := left(f, dot - 1);
        fp := substr(f, dot + 1);
    ELSE
        ip := f;
        fp := '';
    END IF;
    IF (ip || fp) ~ '[^90,]' THEN
        PERFORM vorta_sys.ora__raise(1821, 'date format not recognized');
    END IF;
    decimals := length(fp);
    digits := round(abs(x), decimals)::text;
    id := split_part(digits, '.', 1);
    fd := CASE WHEN decimals > 0 THEN split_part(digits, '.', 2) ELSE '' END;
    nslots := length(ip) - length(replace(replace(ip, '9', ''), '0', ''));
    IF id = '0' THEN
        id := '';
    END IF;
    IF length(id) > nslots THEN
        RETURN repeat('#', length(ip) + CASE WHEN decimals > 0 THEN decimals + 1 ELSE 0 END + 1);
    END IF;
    -- The integer places filled from the right; zeros from the first 0 of the format rightwards.
    di := length(id);
    firstzero := strpos(ip, '0');
    FOR k IN REVERSE length(ip)..1 LOOP
        ch := substr(ip, k, 1);
        IF ch = ',' THEN
            res := CASE WHEN di >= 1 OR (firstzero > 0 AND firstzero < k) THEN ',' ELSE ' ' END || res;
        ELSIF di >= 1 THEN
            res := substr(id, di, 1) || res;
            di := di - 1;
        ELSIF firstzero > 0 AND firstzero <= k THEN
            res := '0' || res;
        ELSE
            res := ' ' || res;
        END IF;
    END LOOP;
    IF btrim(res) = '' AND decimals = 0 THEN
        res := left(res, length(res) - 1) || '0';
    END IF;
    IF decimals > 0 THEN
        res := res || '.' || fd;
    END IF;
    lead := length(res) - length(ltrim(res, ' '));
    res := left(res, lead) || CASE WHEN x < 0 THEN '-' WHEN sgn THEN '+' ELSE ' ' END || substr(res, lead + 1);
    IF fm THEN
        res := btrim(res, E' \t\n\r\f\v');
    END IF;
    RETURN NULLIF(res, '');
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(x numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__ntxt(x) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(x numeric, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN x IS NULL THEN NULL
                WHEN fmt IS NULL OR fmt = '' THEN vorta_sys.ora__ntxt(x)
                ELSE vorta_sys.ora__fmt_num(x, fmt) END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(d timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__dtxt(d) $$;
-- Stable only because to_char is: the formats it is given hold no text that depends on settings.
-- Being inlined, a constant format is translated once per statement.
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(d timestamp, fmt text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN d IS NULL THEN NULL
                WHEN fmt IS NULL OR fmt = '' THEN to_char(d, 'DD/MM/YYYY')
                WHEN vorta_sys.ora__date_fmt(fmt) IS NOT NULL THEN NULLIF(to_char(d, vorta_sys.ora__date_fmt(fmt)), '')
                ELSE vorta_sys.ora__fmt_date(d, fmt) END
$$;
-- A text: a date in storage form is formatted as a date; with a format anything else must be a
-- number; without one the text stays as it is.
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(t text, fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    d timestamp := vorta_sys.ora__stored(t);
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    ELSIF d IS NOT NULL THEN
        RETURN vorta_sys.ora_to_char(d, fmt);
    ELSIF fmt IS NULL OR fmt = '' THEN
        RETURN NULLIF(t, '');
    END IF;
    RETURN vorta_sys.ora__fmt_num(vorta_sys.ora__num_or_fail(t), fmt);
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_char(t, NULL::text) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(x numeric, fmt numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_char(x, vorta_sys.ora_txt(fmt)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(d timestamp, fmt numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_char(d, vorta_sys.ora_txt(fmt)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_char(t text, fmt numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_char(t, vorta_sys.ora_txt(fmt)) $$;

-- ---------------------------------------------------------------------------------------------
-- TO_DATE, TO_NUMBER and the implicit conversions of values written to DATE and NUMBER columns
-- ---------------------------------------------------------------------------------------------

-- A text read by an Oracle date format (DD/MM/YYYY when none): YYYY, YY (20yy), MM, DD, HH24/HH,
-- MI, SS take up to that many digits; any other format character passes over one non-digit of the
-- text. Blanks before a field are skipped. Oracle's errors for what does not read or is no date.
CREATE OR REPLACE FUNCTION vorta_sys.ora__parse_date(s text, fmt text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    f text := CASE WHEN fmt IS NULL OR fmt = '' THEN 'DD/MM/YYYY' ELSE upper(fmt) END;
    nf integer := length(f);
    ns integer := length(s);
    i integer := 1;
    p integer := 1;
    y integer := 1;
    mo integer := 1;
    d integer := 1;
    h integer := 0;
    mi integer := 0;
    se integer := 0;
    field text;
    w integer;
    dig text;
BEGIN
    WHILE i <= nf LOOP
        WHILE p <= ns AND substr(s, p, 1) = ' ' AND substr(f, i, 1) <> ' ' LOOP
            p := p + 1;
        END LOOP;
        field := NULL;
        IF substr(f, i, 2) = 'FM' THEN
            i := i + 2;
        ELSIF substr(f, i, 4) = 'YYYY' THEN
            field := 'Y'; w := 4; i := i + 4;
        ELSIF substr(f, i, 2) = 'YY' THEN
            field := 'y'; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'MM' THEN
            field := 'M'; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'DD' THEN
            field := 'D'; w := 2; i := i + 2;
        ELSIF substr(f, i, 4) = 'HH24' THEN
            field := 'H'; w := 2; i := i + 4;
        ELSIF substr(f, i, 2) = 'HH' THEN
            field := 'H'; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'MI' THEN
            field := 'I'; w := 2; i := i + 2;
        ELSIF substr(f, i, 2) = 'SS' THEN
            field := 'S'; w := 2; i := i + 2;
        ELSE
            IF p <= ns AND substr(s, p, 1) !~ '[0-9]' THEN
                p := p + 1;
            END IF;
            i := i + 1;
        END IF;
        IF field IS NOT NULL THEN
            dig := substring(substr(s, p) FROM '^[0-9]{1,' || w || '}');
            IF dig IS NULL THEN
                PERFORM vorta_sys.ora__raise(1858, 'a non-numeric character was found where a numeric was expected');
            END IF;
            p := p + length(dig);
            CASE field
                WHEN 'Y' THEN y := dig::integer;
                WHEN 'y' THEN y := dig::integer + 2000;
                WHEN 'M' THEN mo := dig::integer;
                WHEN 'D' THEN d := dig::integer;
                WHEN 'H' THEN h := dig::integer;
                WHEN 'I' THEN mi := dig::integer;
                ELSE se := dig::integer;
            END CASE;
        END IF;
    END LOOP;
    WHILE p <= ns AND substr(s, p, 1) = ' ' LOOP
        p := p + 1;
    END LOOP;
    IF p <= ns THEN
        PERFORM vorta_sys.ora__raise(1830, 'date format picture ends before converting entire input string');
    ELSIF mo < 1 OR mo > 12 THEN
        PERFORM vorta_sys.ora__raise(1843, 'not a valid month');
    ELSIF vorta_sys.ora__ymdhms(y, mo, d, 0, 0, 0) IS NULL THEN
        PERFORM vorta_sys.ora__raise(1847, 'day of month must be between 1 and last day of month');
    ELSIF h > 23 OR mi > 59 OR se > 59 THEN
        PERFORM vorta_sys.ora__raise(1850, 'hour must be between 0 and 23');
    END IF;
    RETURN vorta_sys.ora__ymdhms(y, mo, d, h, mi, se);
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(t text, fmt text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN coalesce(vorta_sys.ora__stored(t), vorta_sys.ora__parse_date(btrim(t, E' \t\n\r\f\v'), fmt));
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(t text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_date(t, NULL::text) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(x numeric, fmt text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_date(vorta_sys.ora__ntxt(x), fmt) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(x numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_date(vorta_sys.ora__ntxt(x), NULL::text) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(d timestamp, fmt text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT d::timestamp(0) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT d::timestamp(0) $$;

-- A text written to a DATE column: dd/mm/yyyy, with hh24:mi:ss when it has a ':'.
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date_implicit(t text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN coalesce(vorta_sys.ora__stored(t),
                    vorta_sys.ora__parse_date(btrim(t, E' \t\n\r\f\v'),
                        CASE WHEN strpos(t, ':') > 0 THEN 'DD/MM/YYYY HH24:MI:SS' ELSE 'DD/MM/YYYY' END));
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date_implicit(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT d::timestamp(0) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_date_implicit(x numeric) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF x IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM vorta_sys.ora__raise(932, 'inconsistent datatypes: expected DATE got NUMBER');
END
$$;

-- A text written to a NUMBER column or compared with a number: '.' as decimal point, or one ','
-- when there is no '.'; ORA-01722 for anything else.
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number_implicit(t text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    s text := btrim(t, E' \t\n\r\f\v');
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    END IF;
    IF s NOT LIKE '%.%' AND length(s) - length(replace(s, ',', '')) = 1 THEN
        s := replace(s, ',', '.');
    END IF;
    IF s !~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$' THEN
        PERFORM vorta_sys.ora__raise(1722, 'invalid number');
    END IF;
    RETURN s::numeric;
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number_implicit(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT x $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number_implicit(d timestamp) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF d IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM vorta_sys.ora__raise(932, 'inconsistent datatypes: expected NUMBER');
END
$$;

-- TO_NUMBER: the format is not needed to read the number and is not looked at.
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__num_or_fail(t) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(t text, fmt text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__num_or_fail(t) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(t text, fmt numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__num_or_fail(t) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT x $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(x numeric, fmt text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT x $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(x numeric, fmt numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT x $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(d timestamp) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF d IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM vorta_sys.ora__raise(1722, 'invalid number');
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(d timestamp, fmt text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_number(d) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_to_number(d timestamp, fmt numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_to_number(d) $$;

-- ---------------------------------------------------------------------------------------------
-- Texts. The text taken apart is the value's text as in a concatenation (ora_txt); counts and
-- positions may come as numbers or texts (ora__int); pads, sets and replacements as texts or numbers.
-- ---------------------------------------------------------------------------------------------

-- LPAD/RPAD: cut to w characters, or filled to w with repeats of p; NULL for w < 1 or no p.
CREATE OR REPLACE FUNCTION vorta_sys.ora__pad(s text, w bigint, p text, to_right boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF s IS NULL OR w IS NULL OR w < 1 OR p IS NULL OR p = '' THEN
        RETURN NULL;
    ELSIF to_right THEN
        RETURN rpad(s, least(w, 2147483647)::integer, p);
    END IF;
    RETURN lpad(s, least(w, 2147483647)::integer, p);
END
$$;

-- LTRIM/RTRIM/TRIM: the characters of the set taken off one or both ends.
CREATE OR REPLACE FUNCTION vorta_sys.ora__trim(s text, chars text, from_left boolean, from_right boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF from_left AND from_right THEN
        RETURN NULLIF(btrim(s, chars), '');
    ELSIF from_left THEN
        RETURN NULLIF(ltrim(s, chars), '');
    END IF;
    RETURN NULLIF(rtrim(s, chars), '');
END
$$;

-- SUBSTR: position 0 is 1, a negative one counts from the end; NULL outside the text or for a
-- length below 1.
CREATE OR REPLACE FUNCTION vorta_sys.ora__substr(s text, st bigint, len bigint) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF s IS NULL OR st IS NULL OR len IS NULL OR len < 1 THEN
        RETURN NULL;
    ELSIF st >= 0 THEN
        RETURN NULLIF(substr(s, greatest(least(st, 2147483647), 1)::integer, least(len, 2147483647)::integer), '');
    ELSIF length(s) + st < 0 THEN
        RETURN NULL;
    END IF;
    RETURN NULLIF(substr(s, (length(s) + st + 1)::integer, least(len, 2147483647)::integer), '');
END
$$;

-- INSTR: where the n-th occurrence of sub starts, searching forwards from st, or backwards from the
-- st-th character from the end when st is negative; 0 when there is none.
CREATE OR REPLACE FUNCTION vorta_sys.ora__instr(s text, sub text, st bigint, occ bigint) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    ls integer;
    lsub integer;
    pos integer := -1;
    q integer;
    frm bigint;
BEGIN
    IF s IS NULL OR sub IS NULL OR st IS NULL OR occ IS NULL THEN
        RETURN NULL;
    ELSIF st = 0 OR occ < 1 THEN
        RETURN 0;
    END IF;
    ls := length(s);
    lsub := length(sub);
    IF st > 0 THEN
        frm := st - 1;
        FOR k IN 1..least(occ, 2147483647)::integer LOOP
            IF frm > ls THEN
                pos := -1;
                EXIT;
            END IF;
            q := strpos(substr(s, (frm + 1)::integer), sub);
            IF q = 0 THEN
                pos := -1;
                EXIT;
            END IF;
            pos := (frm + q - 1)::integer;
            frm := pos + 1;
        END LOOP;
    ELSE
        frm := ls + st;
        IF frm < 0 THEN
            RETURN 0;
        END IF;
        FOR k IN 1..least(occ, 2147483647)::integer LOOP
            pos := -1;
            FOR j IN REVERSE least(frm, ls - lsub)::integer..0 LOOP
                IF substr(s, j + 1, lsub) = sub THEN
                    pos := j;
                    EXIT;
                END IF;
            END LOOP;
            EXIT WHEN pos < 0;
            frm := pos - 1;
            IF frm < 0 AND k < occ THEN
                pos := -1;
                EXIT;
            END IF;
        END LOOP;
    END IF;
    RETURN pos + 1;
END
$$;

-- REPLACE: without a search text the text stays; without a replacement the matches go.
CREATE OR REPLACE FUNCTION vorta_sys.ora__replace(s text, search text, repl text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF search IS NULL THEN
        RETURN s;
    END IF;
    RETURN NULLIF(replace(s, search, coalesce(repl, '')), '');
END
$$;

-- One overload per type each position takes: the value's text (ora_txt), a count (ora__int).
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(text, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(numeric, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lpad(timestamp, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), ' ', true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(text, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(numeric, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rpad(timestamp, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__pad(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora_txt($3), true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ltrim(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), true, false) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_rtrim(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), false, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trim(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trim(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_trim(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__trim(vorta_sys.ora_txt($1), ' ', true, true) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_upper(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(upper(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_upper(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(upper(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_upper(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(upper(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lower(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(lower(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lower(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(lower(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_lower(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(lower(vorta_sys.ora_txt($1)), '') $$;
-- TRANSLATE as Oracle's: an empty result is null (the searches fold accents with it).
CREATE OR REPLACE FUNCTION vorta_sys.ora_translate(text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(translate($1, $2, $3), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_initcap(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(initcap(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_initcap(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(initcap(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_initcap(timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(initcap(vorta_sys.ora_txt($1)), '') $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), 2147483647) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(numeric, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_substr(timestamp, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__substr(vorta_sys.ora_txt($1), vorta_sys.ora__int($2), vorta_sys.ora__int($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), 1, 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), 1) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, text, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(text, numeric, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, text, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(numeric, numeric, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, text, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, numeric, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, text, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_instr(timestamp, numeric, text, text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__instr(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora__int($3), vorta_sys.ora__int($4)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_length(text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN $1 IS NOT NULL THEN coalesce(length(vorta_sys.ora_txt($1)), 0)::numeric END $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_length(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN $1 IS NOT NULL THEN coalesce(length(vorta_sys.ora_txt($1)), 0)::numeric END $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_length(timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN $1 IS NOT NULL THEN coalesce(length(vorta_sys.ora_txt($1)), 0)::numeric END $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), NULL) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(text, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(numeric, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, text, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, text, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, numeric, text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_replace(timestamp, numeric, numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__replace(vorta_sys.ora_txt($1), vorta_sys.ora_txt($2), vorta_sys.ora_txt($3)) $$;

-- ---------------------------------------------------------------------------------------------
-- Numbers. A text is read as a number (ORA-01722 when it is not one).
-- ---------------------------------------------------------------------------------------------

-- MOD: the sign of the dividend; a zero divisor gives the dividend back.
CREATE OR REPLACE FUNCTION vorta_sys.ora_mod(x numeric, y numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN x IS NULL OR y IS NULL THEN NULL WHEN y = 0 THEN x ELSE mod(x, y) END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_mod(x numeric, y text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_mod(x, vorta_sys.ora__num_or_fail(y)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_mod(x text, y numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_mod(vorta_sys.ora__num_or_fail(x), y) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_mod(x text, y text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora_mod(vorta_sys.ora__num_or_fail(x), vorta_sys.ora__num_or_fail(y))
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_ceil(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ceil(x) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_ceil(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ceil(vorta_sys.ora__num_or_fail(t)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_floor(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT floor(x) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_floor(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT floor(vorta_sys.ora__num_or_fail(t)) $$;

-- POWER: a negative base takes only whole exponents and zero no negative one (ORA-01428).
CREATE OR REPLACE FUNCTION vorta_sys.ora_power(x numeric, y numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF x IS NULL OR y IS NULL THEN
        RETURN NULL;
    ELSIF (x < 0 AND y <> trunc(y)) OR (x = 0 AND y < 0) THEN
        PERFORM vorta_sys.ora__raise(1428, 'argument ''' || vorta_sys.ora__ntxt(x) || ''' is out of range');
    END IF;
    RETURN trim_scale(power(x, y));
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_power(x numeric, y text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_power(x, vorta_sys.ora__num_or_fail(y)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_power(x text, y numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_power(vorta_sys.ora__num_or_fail(x), y) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_power(x text, y text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora_power(vorta_sys.ora__num_or_fail(x), vorta_sys.ora__num_or_fail(y))
$$;

-- HEXTORAW: pairs of hexadecimal digits; ORA-01465 for anything else.
CREATE OR REPLACE FUNCTION vorta_sys.ora_hextoraw(t text) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    ELSIF length(t) % 2 <> 0 OR t !~ '^[0-9A-Fa-f]*$' THEN
        PERFORM vorta_sys.ora__raise(1465, 'invalid hex number');
    END IF;
    RETURN decode(t, 'hex');
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_hextoraw(x numeric) RETURNS bytea
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_hextoraw(vorta_sys.ora__ntxt(x)) $$;

-- CHR: the character of a code point.
CREATE OR REPLACE FUNCTION vorta_sys.ora_chr(x numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT chr(vorta_sys.ora__int(x)::integer) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_chr(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT chr(vorta_sys.ora__int(t)::integer) $$;

-- ---------------------------------------------------------------------------------------------
-- Dates
-- ---------------------------------------------------------------------------------------------

-- A text taken as a date (storage form, dd/mm/yyyy [hh:mi[:ss]], yyyy-mm-dd); ORA-01858 otherwise.
CREATE OR REPLACE FUNCTION vorta_sys.ora__date_or_fail(t text) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    d timestamp;
BEGIN
    IF t IS NULL THEN
        RETURN NULL;
    END IF;
    d := vorta_sys.ora__date_of(t);
    IF d IS NULL THEN
        PERFORM vorta_sys.ora__raise(1858, 'a non-numeric character was found where a numeric was expected');
    END IF;
    RETURN d;
END
$$;

-- ADD_MONTHS: the day kept, cut to the end of a shorter month; from a month's last day to the last
-- day of the other. The time is kept.
CREATE OR REPLACE FUNCTION vorta_sys.ora__add_months(d timestamp, m bigint) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN d IS NULL OR m IS NULL THEN NULL
                WHEN extract(month FROM d + interval '1 day') <> extract(month FROM d)
                THEN date_trunc('month', d) + (m + 1) * interval '1 month' - interval '1 day'
                     + (d - date_trunc('day', d))
                ELSE d + m * interval '1 month' END::timestamp(0)
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_add_months(d timestamp, m numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__add_months(d, vorta_sys.ora__int(m)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_add_months(d timestamp, m text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__add_months(d, vorta_sys.ora__int(m)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_add_months(t text, m numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN m IS NOT NULL THEN vorta_sys.ora__add_months(vorta_sys.ora__date_or_fail(t), vorta_sys.ora__int(m)) END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_add_months(t text, m text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN m IS NOT NULL THEN vorta_sys.ora__add_months(vorta_sys.ora__date_or_fail(t), vorta_sys.ora__int(m)) END
$$;

-- LAST_DAY: the last day of the date's month, at the same time.
CREATE OR REPLACE FUNCTION vorta_sys.ora_last_day(d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT (date_trunc('month', d) + interval '1 month' - interval '1 day' + (d - date_trunc('day', d)))::timestamp(0)
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_last_day(t text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_last_day(vorta_sys.ora__date_or_fail(t)) $$;

-- ---------------------------------------------------------------------------------------------
-- ora_arith(x, '+' | '-', y): + and - where a date may take part. Date +/- n adds days (fractions to
-- the second); date - date is the days between; n + date is a date; date + date and n - date are
-- refused. Without dates it is plain arithmetic.
-- ---------------------------------------------------------------------------------------------

-- Over texts, as the values come: a text in storage form is a date, any other a number. The result
-- is text too: a date in storage form or a number.
CREATE OR REPLACE FUNCTION vorta_sys.ora__arith_text(x text, op text, y text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    minus boolean := left(op, 1) = '-';
    dx timestamp := vorta_sys.ora__stored(x);
    dy timestamp := vorta_sys.ora__stored(y);
    nx numeric;
    ny numeric;
BEGIN
    IF x IS NULL OR y IS NULL THEN
        RETURN NULL;
    ELSIF dx IS NOT NULL AND dy IS NOT NULL THEN
        IF NOT minus THEN
            PERFORM vorta_sys.ora__raise(975, 'date + date not allowed');
        END IF;
        RETURN vorta_sys.ora__ntxt(extract(epoch FROM dx - dy) / 86400);
    ELSIF dx IS NOT NULL THEN
        ny := vorta_sys.ora__num_or_fail(y);
        RETURN vorta_sys.ora__stxt(vorta_sys.ora__add_days(dx, CASE WHEN minus THEN -ny ELSE ny END));
    ELSIF dy IS NOT NULL THEN
        nx := vorta_sys.ora__num(x);
        IF minus OR nx IS NULL THEN
            PERFORM vorta_sys.ora__raise(932, 'inconsistent datatypes: expected NUMBER got DATE');
        END IF;
        RETURN vorta_sys.ora__stxt(vorta_sys.ora__add_days(dy, nx));
    END IF;
    nx := vorta_sys.ora__num_or_fail(x);
    ny := vorta_sys.ora__num_or_fail(y);
    RETURN vorta_sys.ora__ntxt(CASE WHEN minus THEN nx - ny ELSE nx + ny END);
END
$$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x numeric, op text, y numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN left(op, 1) = '-' THEN x - y ELSE x + y END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x timestamp, op text, y numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora__add_days(x, CASE WHEN left(op, 1) = '-' THEN -y ELSE y END)
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x numeric, op text, y timestamp) RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF x IS NULL OR y IS NULL THEN
        RETURN NULL;
    ELSIF left(op, 1) = '-' THEN
        PERFORM vorta_sys.ora__raise(932, 'inconsistent datatypes: expected NUMBER got DATE');
    END IF;
    RETURN vorta_sys.ora__add_days(y, x);
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x timestamp, op text, y timestamp) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF x IS NULL OR y IS NULL THEN
        RETURN NULL;
    ELSIF left(op, 1) <> '-' THEN
        PERFORM vorta_sys.ora__raise(975, 'date + date not allowed');
    END IF;
    RETURN trim_scale(extract(epoch FROM x - y) / 86400);
END
$$;
-- A date and a text: the text is the number of days, as Oracle reads it, so that the result stays a
-- date wherever it is compared.
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x timestamp, op text, y text) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT vorta_sys.ora_arith(x, op, vorta_sys.ora__num_or_fail(y))
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x text, op text, y timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__arith_text(x, op, vorta_sys.ora__stxt(y)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x text, op text, y numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__arith_text(x, op, vorta_sys.ora__ntxt(y)) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x numeric, op text, y text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__arith_text(vorta_sys.ora__ntxt(x), op, y) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_arith(x text, op text, y text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora__arith_text(x, op, y) $$;

-- ---------------------------------------------------------------------------------------------
-- What a column holds, checked where a value is written. ora_check_length(value, n, label) for
-- VARCHAR2(n)/CHAR(n): at most n characters (ORA-12899); a number or a date is written as its text.
-- ora_check_number(value, p, s, label) for NUMBER(p,s): rounded half away from zero to s decimals,
-- at most p - s integer digits (ORA-01438); p 0 for NUMBER without precision. No infinity or NaN
-- (ORA-01426). The label is the quoted column name, "SCHEMA"."TABLE"."COLUMN".
-- ---------------------------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION vorta_sys.ora_check_length(v text, n numeric, label text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    len integer := length(v);
BEGIN
    IF len > n THEN
        PERFORM vorta_sys.ora__raise(12899, 'value too large for column ' || label || ' (actual: ' || len
                                            || ', maximum: ' || vorta_sys.ora__int(n) || ')');
    END IF;
    RETURN NULLIF(v, '');
END
$$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_check_length(v numeric, n numeric, label text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_check_length(vorta_sys.ora__ntxt(v), n, label) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_check_length(v timestamp, n numeric, label text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT vorta_sys.ora_check_length(vorta_sys.ora__stxt(v), n, label) $$;
CREATE OR REPLACE FUNCTION vorta_sys.ora_check_length(v bytea, n numeric, label text) RETURNS bytea
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT v $$;

CREATE OR REPLACE FUNCTION vorta_sys.ora_check_number(v numeric, p numeric, s numeric, label text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    r numeric;
BEGIN
    IF v IS NULL THEN
        RETURN NULL;
    ELSIF v = 'NaN'::numeric OR v IN ('Infinity'::numeric, '-Infinity'::numeric) THEN
        PERFORM vorta_sys.ora__raise(1426, 'numeric overflow (' || label || ')');
    ELSIF p <= 0 THEN
        RETURN v;
    END IF;
    r := round(v, s::integer);
    IF abs(r) >= power(10::numeric, (p - s)::integer) THEN
        PERFORM vorta_sys.ora__raise(1438, 'value larger than specified precision allowed for this column ' || label);
    END IF;
    RETURN r;
END
$$;
-- A text must read as a number; 'inf' and 'nan' are the overflow they stand for.
CREATE OR REPLACE FUNCTION vorta_sys.ora_check_number(v text, p numeric, s numeric, label text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF v IS NULL OR v = '' THEN
        RETURN NULL;
    ELSIF btrim(v, E' \t\n\r\f\v') ~* '^[+-]?(inf|nan)$' THEN
        PERFORM vorta_sys.ora__raise(1426, 'numeric overflow (' || label || ')');
    END IF;
    RETURN vorta_sys.ora_check_number(vorta_sys.ora__num_or_fail(v), p, s, label);
END
$$;
-- A date in a NUMBER column: refused as when a date is converted to a number.
CREATE OR REPLACE FUNCTION vorta_sys.ora_check_number(v timestamp, p numeric, s numeric, label text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF v IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM vorta_sys.ora__raise(932, 'inconsistent datatypes: expected NUMBER');
END
$$;
