-- The windows that tables of the load could not finish (their answer did not prove itself
-- whole): the next run asks each such table from its start again, while the other tables
-- move on. One row per table code; gone once the table finishes its window.

CREATE TABLE IF NOT EXISTS CargaPendente (
  CargaPendenteTabela integer PRIMARY KEY,
  CargaPendenteInicio timestamp NOT NULL,
  CargaPendenteMotivo text
);
