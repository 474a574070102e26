// A participant's side tables as both schemas load them: the look-ups and the numbering of
// its addresses, the credit answers and the search texts of its roles. What a schema names
// its own way comes from its TComandosParticipante.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "dataload/carga_participante.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The laboratory's own document, which a load must not overwrite in a laboratory base.
constexpr const char* kDocumentoLaboratorioCarga = "40718293000155";

// Credit requests answered at or before this date are still pending.
platform::TDateTime CorteCreditoPendenteCarga() { return platform::EncodeDate(2017, 1, 1); }

// Runs pAcao under a savepoint when the connection is in a transaction, so that a refused
// statement undoes only itself and the transaction goes on.
void SobSavepointParticipanteCarga(core::TConexaoVexollPOSBancoDAO& pDB, const std::function<void()>& pAcao) {
  // The state is read once, before pAcao runs, so the release at the end pairs with the savepoint
  // opened here. Outside a transaction pAcao runs bare and no savepoint command is sent.
  const bool sob = pDB.InTransaction();
  const auto comando = [&](const char* pTexto) {
    auto s = pDB.NewQuery();
    // The three commands share one fixed name, so the text becomes, for example, "ROLLBACK TO
    // SAVEPOINT vx_tabela_participante". A differing name in one of them would address a savepoint
    // that was not opened here.
    s->SQL().SetText(std::string(pTexto) + " vx_tabela_participante");
    s->ExecSQL();
  };
  if (sob) comando("SAVEPOINT");
  try {
    pAcao();
  } catch (...) {
    // InTransaction is asked again because pAcao may itself have ended the transaction, and then
    // there is no savepoint left to go back to.
    if (sob && pDB.InTransaction()) {
      try {
        comando("ROLLBACK TO SAVEPOINT");
      } catch (...) {  // the statement's own failure is the one reported
      }
    }
    // Rethrowing leaves the recording to the caller and skips the release below, which is meant
    // for an action that succeeded.
    throw;
  }
  // Releasing drops the savepoint but keeps the work done since it, which still becomes permanent
  // only when the surrounding transaction commits.
  if (sob) comando("RELEASE SAVEPOINT");
}

// The answer's amount, validity and document, which its request and its participant's
// limit both take.
template <class TQuery>
void VinculaCreditoCarga(TQuery& pQuery, const TComandosParticipante& pComandos, const core::TJSONValue* pJSON) {
  // The member names vary with the schema while the parameter names are fixed, so both
  // RespondeCredito and LimiteCredito must declare valor, validade and documento.
  pQuery.Params().ParamByName("valor").SetAsCurrency(
      TJSONUtil::GetCurr(pJSON, std::string(pComandos.MembroValorCredito)));
  pQuery.Params().ParamByName("validade").SetAsDate(
      TJSONUtil::GetDateTime(pJSON, std::string(pComandos.MembroValidadeCredito), 0));
  pQuery.Params().ParamByName("documento").SetAsString(
      TJSONUtil::GetStr(pJSON, std::string(pComandos.MembroDocumentoCredito)));
}

}  // namespace

// ---- addresses ----------------------------------------------------------------------------

int64_t TServicoCargaClass::RetornaMaiorEndereco(int64_t pIDParticipante) {
  // Gives the participant's next address number: the highest one stored plus one, so 250 gives 251
  // and 5 gives 6. The 101 is a starting number and not a minimum; it is used when there is no
  // row, or the value is null, zero or negative.
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.Enderecos->Maior));
    q->Params().ParamByName("par_id").SetAsLargeInt(pIDParticipante);
    q->Open();
    if (!q->Eof() && !q->Fields(0).IsNull() && q->Fields(0).AsLargeInt() > 0) return q->Fields(0).AsLargeInt() + 1;
  } catch (const std::exception& e) {
    // A failed query is recorded and then falls through to 101, so the caller cannot tell it from
    // a participant without addresses.
    FalhaOperacao("RetornaMaiorEndereco", e);
  }
  return 101;
}

// pEndCidade and pEndUF are the names of the JSON members to read, not the city and state
// themselves. The answer is 0 for an empty member name, an empty value, no matching row or a
// failed query; IdsEnderecoCarga then turns that 0 into its default city.
int64_t TServicoCargaClass::RetornaIDCidadePeloNome(const core::TJSONValue* pJSON, const std::string& pEndCidade,
                                                    const std::string& pEndUF) {
  try {
    if (pEndCidade.empty() || pEndUF.empty()) return 0;
    // Only the city name is upper-cased, so "Santos" is looked up as "SANTOS", while the state is
    // bound exactly as the row brings it.
    const std::string nome = core::UpperCase(MembroTextoCarga(pJSON, pEndCidade));
    const std::string uf = MembroTextoCarga(pJSON, pEndUF);
    if (nome.empty() || uf.empty()) return 0;
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.Enderecos->CidadePeloNome));
    q->Params().ParamByName("uf").SetAsString(uf);
    q->Params().ParamByName("nome").SetAsString(nome);
    q->Open();
    return q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsLargeInt();
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaIDCidadePeloNome", e);
    return 0;
  }
}

// Zero stands for no code: an id of zero or less returns it without touching the database, and so
// do a missing row, a null column and a failure.
int64_t TServicoCargaClass::RetornaCodigoIBGE(int64_t pCidID) {
  try {
    if (pCidID <= 0) return 0;
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.Enderecos->CodigoIBGE));
    q->Params().ParamByName("cid_id").SetAsLargeInt(pCidID);
    q->Open();
    if (q->Eof() || q->Fields(0).IsNull()) return 0;
    int64_t codigo = 0;
    // The column is read as text, trimmed and then parsed, so " 1234567 " gives 1234567 and a
    // value with letters in it gives 0 instead of an exception.
    return core::TryStrToInt64(core::Trim(q->Fields(0).AsString()), codigo) ? codigo : 0;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaCodigoIBGE", e);
    return 0;
  }
}

// pEndChave names the member that holds the address key; the key's value and the participant
// together select the stored address. An empty answer covers a missing name, a missing key, no row
// and a failure, and it can never equal the laboratory document that IdsEnderecoCarga compares it
// with.
std::string TServicoCargaClass::RetornaDocumentoEndereco(const core::TJSONValue* pJSON, const std::string& pEndChave,
                                                         int64_t pIDParticipante) {
  try {
    if (pEndChave.empty()) return "";
    const std::string chave = MembroTextoCarga(pJSON, pEndChave);
    if (chave.empty()) return "";
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.Enderecos->Documento));
    q->Params().ParamByName("par_id").SetAsLargeInt(pIDParticipante);
    q->Params().ParamByName("chave").SetAsString(chave);
    q->Open();
    return q->Eof() ? "" : q->Fields(0).AsString();
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDocumentoEndereco", e);
    return "";
  }
}

// Passes the address key together with the id and place of its local inclusion to the ChaveLocal
// command. True means only that the statement ran without throwing: the number of rows it changed
// is not looked at, so an inclusion that matches nothing also returns true.
bool TServicoCargaClass::AtualizaEnderecoLocal(const std::string& pEndChave, int64_t pParID, int64_t pIdInclusao,
                                               const std::string& pLocalInclusao) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.Participante.Enderecos->ChaveLocal));
      q->Params().ParamByName("chave").SetAsString(pEndChave);
      q->Params().ParamByName("inclusao").SetAsLargeInt(pIdInclusao);
      q->Params().ParamByName("local").SetAsString(pLocalInclusao);
      q->Params().ParamByName("par_id").SetAsLargeInt(pParID);
      q->ExecSQL();
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaEnderecoLocal", e);
    return false;
  }
}

// Settles the address id, the city and the IBGE code of one row, in that order, since the code
// depends on the final city. pLinha is not const because in a laboratory base its document may be
// replaced.
TServicoCargaClass::TIdsEnderecoCarga TServicoCargaClass::IdsEnderecoCarga(TNumeracaoEnderecosArquivo& pNumeracao,
                                                                           core::TJSONValue& pLinha,
                                                                           int64_t pParticipante,
                                                                           const std::string& pChave, int64_t pCidade,
                                                                           bool pLaboratorio) {
  const TNomesEnderecoArquivo& nomes = *FConvencoes.Participante.Enderecos;
  const std::string membroChave(nomes.MembroChave);
  TIdsEnderecoCarga ids{};
  // Both database look-ups are handed over as callbacks: the address's id by key and participant,
  // and the participant's next number. They capture by reference and are meant for use during this
  // call only.
  ids.Id = pNumeracao.Id(
      pParticipante, pChave, [&] { return RetornaIDEndereco(&pLinha, membroChave, pParticipante); },
      [&] { return RetornaMaiorEndereco(pParticipante); });
  ids.Cidade = pCidade;
  // The name is tried only when the city key gave nothing, so a city already found by key is never
  // overridden by the text of the row.
  if (ids.Cidade == 0)
    ids.Cidade = pNumeracao.Lidos().CidadePeloNome(pLinha, [&] {
      return RetornaIDCidadePeloNome(&pLinha, std::string(nomes.MembroNomeCidade), std::string(nomes.MembroUF));
    });
  // City 1 is the last resort and must be set before the code is read. With no city by key and
  // none by name, the id goes from 0 to 1 and CodigoIBGE is asked for city 1; left at 0,
  // RetornaCodigoIBGE would answer 0 at once.
  if (ids.Cidade == 0) ids.Cidade = 1;
  ids.CodigoIBGE = pNumeracao.Lidos().CodigoIBGE(ids.Cidade, [&] { return RetornaCodigoIBGE(ids.Cidade); });
  // The flag is tested first, so other bases do not pay for the extra query on each address. When
  // the stored address holds the laboratory's document, the row's own document is replaced by it,
  // and writing the row then keeps the stored value.
  if (pLaboratorio && RetornaDocumentoEndereco(&pLinha, membroChave, pParticipante) == kDocumentoLaboratorioCarga)
    SubstituiMembroCarga(pLinha, std::string(nomes.MembroDocumento), TJSONUtil::SetStr(kDocumentoLaboratorioCarga));
  return ids;
}

// ---- the participant a terminal made --------------------------------------------------------

bool TServicoCargaClass::AtualizaParticipanteLocal(const std::string& pParChave, int64_t pIdInclusao,
                                                   const std::string& pLocalInclusao) {
  // Does for a participant what AtualizaEnderecoLocal does for an address, with no participant id
  // to bind. Here too, true says that the statement ran and not that a row was changed.
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(std::string(FConvencoes.Participante.ChaveLocalParticipante));
      q->Params().ParamByName("chave").SetAsString(pParChave);
      q->Params().ParamByName("inclusao").SetAsLargeInt(pIdInclusao);
      q->Params().ParamByName("local").SetAsString(pLocalInclusao);
      q->ExecSQL();
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaParticipanteLocal", e);
    return false;
  }
}

// ---- credit answers -----------------------------------------------------------------------

void TServicoCargaClass::ExecutaParticipanteCarga(bool pNoArquivo, const std::function<void()>& pAcao) {
  // Outside a file the action goes through ExecutaNaTransacao on its own. Inside a file it runs
  // under a savepoint and nothing is committed here: the caller, such as ImportaArquivoCredito,
  // commits after its last row.
  if (!pNoArquivo) return ExecutaNaTransacao(FDB, pAcao);
  // This has to come before the helper, which opens a savepoint only if it finds the connection in
  // a transaction.
  FDB->StartTransaction();
  SobSavepointParticipanteCarga(*FDB, pAcao);
}

// Reports two separate things: the return value says whether the statement ran, and pRespondida
// whether it changed a row. True with pRespondida false means that no request matched the command.
// pRespondida may be null, and it is not written on failure, so the caller must give it a starting
// value.
bool TServicoCargaClass::AtualizaCredito(const core::TJSONValue* pJSON, bool* pRespondida, bool pNoArquivo) {
  const TComandosParticipante& comandos = FConvencoes.Participante;
  const auto responde = [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(comandos.RespondeCredito));
    VinculaCreditoCarga(*q, comandos, pJSON);
    q->Params().ParamByName("codigo").SetAsString(TJSONUtil::GetStr(pJSON, std::string(comandos.MembroCodigoCredito)));
    q->Params().ParamByName("corte").SetAsDate(CorteCreditoPendenteCarga());
    q->ExecSQL();
    if (pRespondida) *pRespondida = q->RowsAffected() > 0;
  };
  try {
    ExecutaParticipanteCarga(pNoArquivo, responde);
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaCredito", e);
    return false;
  }
}

// Returns nothing, so a failure is only recorded. Within a file the limit has its own savepoint,
// separate from the answer's, and a refused limit therefore leaves the answer in place.
void TServicoCargaClass::AtualizaLimiteCreditoParticipante(const core::TJSONValue* pJSON, bool pNoArquivo) {
  const TComandosParticipante& comandos = FConvencoes.Participante;
  const auto limite = [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(comandos.LimiteCredito));
    VinculaCreditoCarga(*q, comandos, pJSON);
    q->ExecSQL();
  };
  try {
    ExecutaParticipanteCarga(pNoArquivo, limite);
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaLimiteCreditoParticipante", e);
  }
}

// ---- the roles' search texts --------------------------------------------------------------

void TServicoCargaClass::CopiaBuscaPapelCarga(const char* pOperacao, std::string_view pComando) {
  // Runs one role's command in its own transaction, with the start date of the load as its only
  // parameter. pOperacao serves just to label a recorded failure.
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(pComando));
    q->Params().ParamByName("inicio").SetAsDateTime(GetDataParaInicioDaCarga());
    q->ExecSQL();
    FDB->Commit();
  } catch (const std::exception& e) {
    try {
      // The commit itself may be what failed, so the rollback is attempted only while a
      // transaction is still open.
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the statement's own failure is the one recorded
    }
    FalhaOperacao(pOperacao, e);
  }
}

void TServicoCargaClass::UpdateTransportadora() {
  CopiaBuscaPapelCarga("UpdateTransportadora", FConvencoes.Participante.BuscaTransportadora);
}

void TServicoCargaClass::UpdateIndicador() {
  CopiaBuscaPapelCarga("UpdateIndicador", FConvencoes.Participante.BuscaIndicador);
}

// ---- the participant's search text --------------------------------------------------------

namespace {

// Turns an id held as text into a number without throwing: " 42 " gives 42, while "" and "4a" give
// 0, and the query then simply runs with id 0.
int64_t IdTextoParticipanteCarga(const std::string& pTexto) {
  int64_t valor = 0;
  return core::TryStrToInt64(core::Trim(pTexto), valor) ? valor : 0;
}

}  // namespace

// TextoBuscaParticipante composes the text; this method adds the database side, a callback that
// fetches the documents of the participant's addresses through DocumentosDoParticipante. pParID is
// used only there. A failure yields an empty text.
std::string TServicoCargaClass::MontaBuscaParticipante(
    const std::string& pParRazaoSocial, const std::string& pParNomeFantasia, const std::string& pParDocumento,
    const std::string& pParDocumento2, const std::string& pParMatricula, const std::string& pParObservacao,
    const std::string& pParConjuge, const std::string& pParEmail, const std::string& pVinculoDocumento,
    const std::string& pVinculoInscricaoEstadual, bool pParAtivo, const std::string& pParID,
    const std::string& pParPlacas, const std::string& pCnpjs) {
  try {
    return TextoBuscaParticipante(pParRazaoSocial, pParNomeFantasia, pParDocumento, pParDocumento2, pParMatricula,
                                  pParObservacao, pParConjuge, pParEmail, pVinculoDocumento, pVinculoInscricaoEstadual,
                                  pParAtivo, pParPlacas, pCnpjs,
                                  [&](const std::string& pDocumento) { return DocumentosDoParticipante(pParID, pDocumento); });
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaParticipante", e);
    return "";
  }
}

// pDocumento is used twice, as a parameter of the query and again when
// DocumentosEnderecosParticipante makes the text from the rows.
std::string TServicoCargaClass::DocumentosDoParticipante(const std::string& pParID, const std::string& pDocumento) {
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.DocumentosEnderecos));
    q->Params().ParamByName("par_id").SetAsLargeInt(IdTextoParticipanteCarga(pParID));
    q->Params().ParamByName("documento").SetAsString(pDocumento);
    TEnderecosParticipante enderecos;
    // Column order matters: the first column of DocumentosEnderecos becomes the first half of each
    // pair and the second column the other half. The rows keep the order in which the query
    // returns them.
    for (q->Open(); !q->Eof(); q->Next()) enderecos.emplace_back(q->Fields(0).AsString(), q->Fields(1).AsString());
    return DocumentosEnderecosParticipante(enderecos, pDocumento);
  } catch (const std::exception& e) {
    FalhaOperacao("DocumentosDoParticipante", e);
    return "";
  }
}

std::string TServicoCargaClass::CNPJsDoParticipante(const std::string& pParid) {
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.Participante.CNPJsEnderecos));
    q->Params().ParamByName("par_id").SetAsLargeInt(IdTextoParticipanteCarga(pParid));
    TEnderecosParticipante enderecos;
    // This query supplies one column; the second half of the pair stays empty because the list
    // type is shared with DocumentosDoParticipante.
    for (q->Open(); !q->Eof(); q->Next()) enderecos.emplace_back(q->Fields(0).AsString(), std::string());
    return CNPJsEnderecosParticipante(enderecos);
  } catch (const std::exception& e) {
    FalhaOperacao("CNPJsDoParticipante", e);
    return "";
  }
}

}  // namespace vx::dataload
