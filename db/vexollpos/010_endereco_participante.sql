-- The addresses of a participant are found by an index: the participants' search texts read
-- the addresses of a page of participants at a time, which without it read the whole table
-- for every page (and, one participant at a time, for every participant).
CREATE INDEX IF NOT EXISTS endereco_participante ON endereco (par_id);
