-- The local user that the back office's level "9" user is written onto at the first load,
-- and the function that runs the back office's plan formula.
-- Applied again at every start: every statement is idempotent.
SET client_min_messages = warning;

INSERT INTO Usuario (UsuarioId, UsuarioChave, UsuarioNivel, UsuarioApelido, UsuarioLista)
VALUES (2, 'VEXOLL', '9', 'VEXOLL', 'VEXOLL') ON CONFLICT DO NOTHING;
-- Rows the load inserts take ids past the seeded one.
SELECT setval(pg_get_serial_sequence('usuario', 'usuarioid'), greatest((SELECT max(UsuarioId) FROM Usuario), 2));

-- Runs pFormula with pParametro1 and pParametro2 bound as $1 and $2 (never spliced into the
-- text). Answers the first column of the formula's first row as text, an empty text when it
-- returns none, or "ERRO:" and the message when it fails; the formula's changes are undone
-- then.
CREATE OR REPLACE FUNCTION formulasql(pFormula text, pParametro1 text, pParametro2 text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  vRetorno text;
BEGIN
  IF pFormula ~* '^\s*(select|with|values|table)\M' OR pFormula ~* '\mreturning\M' THEN
    EXECUTE pFormula INTO vRetorno USING pParametro1, pParametro2;
  ELSE
    EXECUTE pFormula USING pParametro1, pParametro2;
  END IF;
  RETURN coalesce(vRetorno, '');
EXCEPTION WHEN OTHERS THEN
  RETURN 'ERRO:' || SQLERRM;
END $$;
