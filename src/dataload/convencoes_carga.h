#pragma once
// What tells the two POS schemas apart for the load engine: the names of the load's own
// records (status, errors, failed rows, environment row), the column names the writer
// treats on its own, and how the middleware is asked. Each schema has one constant set.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::dataload {

// How a deletion record's key goes into its statement: as it comes, trimmed, as the date
// part of a date-time (ISO), as a whole number (0 when none), joined with the second key
// (the first key only), or not at all.
enum TFormaChaveExclusao : uint8_t { ceTexto, ceAparada, ceData, ceInteiro, ceJuntaSegunda, ceNenhuma };

// One kind of the back office's deletion records: its code (upper case), how its two keys
// are bound (:c1, :c2) and the statement.
struct TExclusaoCarga {
  std::string_view Tipo;
  TFormaChaveExclusao Chave1, Chave2;
  std::string_view SQL;
};

// The statements of the stock of bank-slip numbers in one schema.
struct TComandosNossoNumero {
  // Whether the status table has a row of table 999.
  std::string_view StatusExiste;
  // The terminal's branch id, the multiple plan's id and the carriers that issue bank slips
  // (id, branch, bank, agency, agency digit, account, wallet, dummy agency).
  std::string_view FilialTerminal, PlanoMultiplo, Portadores;
  // A carrier's stock (:portador); a number inserted (:numero, :inclusao, :assinatura,
  // :portador, :formatado).
  std::string_view Estoque, Insere;
  // The terminal's buffer (:chave); an active plan other than :multiplo drawing its
  // instalments on :portador.
  std::string_view Pulmao, PlanosDoPortador;
  // Empties the stock of the carrier :chave when any of its collection data differs from
  // :banco, :agencia, :digito, :conta, :carteira, :ficticia (a stored null taken as empty).
  std::string_view EsvaziaEstoque;
};

// The statements of the payment plans' rules in one schema (a plan's id is :plano).
struct TComandosPlano {
  // The plan's card plans, factors and branch plans made inactive.
  std::array<std::string_view, 3> DesativaFilhos;
  // The plan's instalment rows above 0 deleted; one row per count of its range inserted.
  std::string_view ApagaParcelas, GeraParcelas;
  // The factor (:fator, :fatorid) of the plan's row of :parcelas instalments.
  std::string_view FatorParcela;
  // The choice plan's single payment created, its other rows deleted, its row keyed 1.
  std::string_view CriaParcelaUm, ApagaParcelasEscolha, ChaveParcelaEscolha;
  // Plans with an active branch plan made invalid, then those of :filial and :unidade valid.
  std::string_view LimitaValidade, LiberaValidade;
  // The formula (:Formula) run by the database with :Parametro1 and :Parametro2.
  std::string_view ExecutaFormula;
  // The tables the errors of these rules are filed under.
  std::string_view TabelaPlano, TabelaParcela;
};

struct TNomesEnderecoArquivo;

// A participant's side tables in one schema. A credit answer (:valor, :validade, :codigo,
// :documento, from the row's members named here) meets its document's request pending since
// :corte, and the participant's limit and its validity follow it. The search texts of the
// carriers' and agents' rows changed since :inicio, copied from their participants. The
// addresses' members and statements. The documents of a participant's addresses (:par_id) for
// its search text: but :documento (the document, then the second one), and all of them. The
// participant a terminal made (:inclusao, :local) given the back office's key (:chave).
struct TComandosParticipante {
  std::string_view RespondeCredito, LimiteCredito;
  std::string_view MembroValorCredito, MembroValidadeCredito, MembroCodigoCredito, MembroDocumentoCredito;
  std::string_view BuscaTransportadora, BuscaIndicador;
  std::string_view DocumentosEnderecos, CNPJsEnderecos;
  std::string_view ChaveLocalParticipante;
  const TNomesEnderecoArquivo* Enderecos;
};

struct TConvencoesCarga {
  // The query's "Origem".
  std::string_view Origem;
  // The row member that holds a loaded row's local signature: the alias followed by this.
  std::string_view SufixoAssinatura;
  // A column whose upper-cased name holds one of these always takes the database's time.
  std::array<std::string_view, 4> MarcasDataHoraBanco;
  // The least read time-out of the queries of the large tables (0: none).
  int64_t TempoMinimoTabelasGrandes;
  // The server-information member with the back office's configuration change time.
  std::string_view MembroAtualizacaoCfg;
  // Status times are written as "dd/mm/yyyy hh:mm:ss" texts instead of date-times.
  bool StatusHorasTexto;
  // Statements: an error (:tabela, :erro); a failed row refreshed (:json, :tabela, :campo,
  // :valor) or inserted (the same with :tipo, :erro); a status row of a query (:tabela,
  // :importar, :importados, :inconsistencias, :inicio, :fim) and of an import (the same
  // but :importar).
  std::string_view InsereErro, AtualizaInconsistencia, InsereInconsistencia, InsereStatus, AtualizaStatus;
  // The tables emptied when a full load starts.
  std::array<std::string_view, 2> TabelasZeradas;
  // SET clauses of the environment row: the commit stamp, the first load (:valor), the last
  // table queried (:valor), the first load undone.
  std::string_view AmbienteAcessoCommit, AmbientePrimeiraCarga, AmbienteUltimaTabela, AmbientePrimeiraCargaZerada;
  // The deletion records: their members (kind, first key, second key) and their kinds.
  std::array<std::string_view, 3> MembrosExclusao;
  std::array<TExclusaoCarga, 7> Exclusoes;
  // An address's id by participant id (:v0) and address key (:v1).
  std::string_view ConsultaEndereco;
  TComandosNossoNumero NossoNumero;
  // A system parameter's boolean as 'true'/'false' (:v0); a formula's text by its key (:v0).
  std::string_view ParametroBooleano, Formula;
  TComandosPlano Plano;
  // The loyalty record 1, which stands for none: named and listed (:nome, :lista); active
  // unless a programme of key :chave and name :nome exists. Errors filed under the table.
  std::string_view NomeiaFidelizacaoEscolha, AtivaFidelizacaoEscolha, TabelaFidelizacao;
  // The windows held back by tables that could not finish: read (table code, start), one
  // removed (:tabela) and one written (:tabela, :inicio, :motivo).
  std::string_view LePendencias, ApagaPendencia, InserePendencia;
  TComandosParticipante Participante;
};

// The newer schema (upper camel case names such as CargaStatusTabela).
extern const TConvencoesCarga kConvencoesCargaNovoPOS;

}  // namespace vx::dataload
