-- The environment of the installation and the terminal rows it is looked up by (the
-- older POS schema). Applied again at every start: every statement is idempotent.

CREATE TABLE IF NOT EXISTS ambiente (
  amb_id                       integer PRIMARY KEY DEFAULT 1,
  amb_versaobase               integer NOT NULL DEFAULT 0,
  amb_ultimacarga              timestamp,
  amb_primeiracarga            timestamp,
  amb_servidortimeoutcarga     bigint NOT NULL DEFAULT 0,
  amb_servidortimeoutconsultas bigint NOT NULL DEFAULT 0,
  amb_servidornome             varchar(255),
  amb_servidorporta            varchar(10),
  amb_numeroserie              varchar(100),
  amb_cnpjdainstalacao         varchar(20),
  amb_regimefiscal             integer NOT NULL DEFAULT 0,
  amb_chavedobanco             varchar(20),
  amb_baseforcadalaboratorio   boolean NOT NULL DEFAULT false,
  amb_autoatendimento          boolean NOT NULL DEFAULT false
);

CREATE TABLE IF NOT EXISTS filial (
  fil_id             bigint PRIMARY KEY,
  fil_chave          varchar(20) NOT NULL,
  fil_replicaestoque boolean NOT NULL DEFAULT false
);

CREATE TABLE IF NOT EXISTS estoque (
  est_id    bigint PRIMARY KEY,
  est_chave varchar(20) NOT NULL
);

CREATE TABLE IF NOT EXISTS ecf (
  ecf_id             bigint PRIMARY KEY,
  fil_id             bigint NOT NULL REFERENCES filial (fil_id),
  ecf_estid          bigint NOT NULL REFERENCES estoque (est_id),
  ecf_chave          varchar(20) NOT NULL,
  ecf_tabpreid       bigint,
  ecf_uninegid       bigint,
  ecf_numeroserie    varchar(100),
  ecf_nomecomputador varchar(100)
);

CREATE INDEX IF NOT EXISTS ecf_numeroserie_upper ON ecf (upper(ecf_numeroserie));
CREATE INDEX IF NOT EXISTS ecf_nomecomputador_upper ON ecf (upper(ecf_nomecomputador));
