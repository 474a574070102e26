-- What the older schema's load reads beyond its own tables. Applied again at every start:
-- every statement is idempotent.

-- A participant or address the terminal created is found again by where and under which id
-- it was created, once per incoming row: without these the participant load scans the whole
-- table for every row that carries them.
CREATE INDEX IF NOT EXISTS participante_inclusao ON participante (par_idinclusao, par_localinclusao);
CREATE INDEX IF NOT EXISTS endereco_inclusao ON endereco (end_idinclusao, end_localinclusao, par_id);
