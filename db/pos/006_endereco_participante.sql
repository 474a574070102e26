-- An address is numbered per participant (its first back-office address is 101 for every
-- participant): the key of the table is the participant with the address id.
-- Applied again at every start: every statement is idempotent.
SET client_min_messages = warning;

DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'endereco_pkey' AND array_length(conkey, 1) = 1) THEN
    ALTER TABLE Endereco DROP CONSTRAINT endereco_pkey;
    ALTER TABLE Endereco ADD CONSTRAINT endereco_pkey PRIMARY KEY (ParticipanteId, EnderecoId);
  END IF;
END $$;
