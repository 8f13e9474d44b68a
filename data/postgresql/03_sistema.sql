-- The server's own helpers on PostgreSQL (schema vorta_sys), beside the dialect's functions and the
-- routines. Re-runnable.

CREATE SCHEMA IF NOT EXISTS vorta_sys;

-- New rows of a table keyed by an INTEGER column get the next number when none is given, as the
-- row id of the embedded file gives it; a number written by hand moves the sequence past it.
-- Arguments: the key column, the sequence.
CREATE OR REPLACE FUNCTION vorta_sys.numera_linha() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    coluna text := TG_ARGV[0];
    sequencia text := TG_ARGV[1];
    valor numeric := (to_jsonb(NEW) ->> coluna)::numeric;
BEGIN
    IF valor IS NULL THEN
        NEW := jsonb_populate_record(NEW, jsonb_build_object(coluna, nextval(sequencia::regclass)));
    ELSE
        PERFORM setval(sequencia::regclass, greatest(valor::bigint,
                       (SELECT last_value FROM pg_sequences WHERE schemaname || '.' || sequencename = sequencia)));
    END IF;
    RETURN NEW;
END
$$;
