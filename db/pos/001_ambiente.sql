-- The environment of the installation and the terminal rows it is looked up by (the newer
-- POS schema). Applied again at every start: every statement is idempotent.

CREATE TABLE IF NOT EXISTS Ambiente (
  AmbienteId                       integer PRIMARY KEY DEFAULT 1,
  AmbienteVersaoBase               integer NOT NULL DEFAULT 0,
  AmbienteUltimaCarga              timestamp,
  AmbientePrimeiraCarga            timestamp,
  AmbienteServidorTimeOutCarga     bigint NOT NULL DEFAULT 0,
  AmbienteServidorTimeOutConsultas bigint NOT NULL DEFAULT 0,
  AmbienteServidorNome             varchar(255),
  AmbienteServidorPorta            varchar(10),
  AmbienteNumeroSerie              varchar(100),
  AmbienteCNPJInstalacao           varchar(20),
  AmbienteRegimeFiscal             integer NOT NULL DEFAULT 0,
  AmbienteChaveBanco               varchar(20),
  AmbienteBaseForcadaLaboratorio   boolean NOT NULL DEFAULT false,
  AmbienteAutoAtendimento          boolean NOT NULL DEFAULT false
);

CREATE TABLE IF NOT EXISTS Filial (
  FilialId             bigint PRIMARY KEY,
  FilialChave          varchar(20) NOT NULL,
  FilialReplicaEstoque boolean NOT NULL DEFAULT false
);

CREATE TABLE IF NOT EXISTS Estoque (
  EstoqueId    bigint PRIMARY KEY,
  EstoqueChave varchar(20) NOT NULL
);

CREATE TABLE IF NOT EXISTS ECF (
  ECFId               bigint PRIMARY KEY,
  FilialId            bigint NOT NULL REFERENCES Filial (FilialId),
  ECFEstoqueId        bigint NOT NULL REFERENCES Estoque (EstoqueId),
  ECFChave            varchar(20) NOT NULL,
  ECFTabelaPrecoId    bigint,
  ECFUnidadeNegocioId bigint,
  ECFNumeroSerie      varchar(100),
  ECFNomeComputador   varchar(100)
);

-- The back-office load writes terminals with the ids it resolved, 0 for a stock it does not
-- know (yet): the terminal row does not depend on the order the tables arrive in.
ALTER TABLE ECF DROP CONSTRAINT IF EXISTS ecf_filialid_fkey, DROP CONSTRAINT IF EXISTS ecf_ecfestoqueid_fkey;

CREATE INDEX IF NOT EXISTS ECF_NumeroSerie_Upper ON ECF (upper(ECFNumeroSerie));
CREATE INDEX IF NOT EXISTS ECF_NomeComputador_Upper ON ECF (upper(ECFNomeComputador));
