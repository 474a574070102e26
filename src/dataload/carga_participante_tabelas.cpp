// The participant's side tables: addresses, credit answers, its roles (supplier, carrier,
// sales agent) and the reference tables that classify participants.
#include <rapidjson/document.h>

#include <map>
#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/carga_participante.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/falha_carga.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

}  // namespace

// ---- the table steps --------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaPassoParticipante(const char* pMetodo, const std::string& pStatus,
                                                         const std::string& pChave, platform::TDateTime pInicio,
                                                         platform::TDateTime pAtual,
                                                         bool (TServicoCargaParticipante::*pImportaArquivo)(const TArquivo*),
                                                         const std::function<void()>& pDepois) {
  // Looks up the table's importer by name and wraps the member pointer in a lambda bound to this
  // object, so that the other overload can call it like a plain function.
  const TImportadorCarga& importador = Importador(pMetodo);
  // Only an importer whose Consulta is fcParticipanteAtual receives the current date and time; the
  // others get a zero date, whatever the caller passed in pAtual.
  return ImportaPassoParticipante(importador, pStatus, pChave, pInicio,
                                  importador.Consulta == fcParticipanteAtual ? pAtual : platform::TDateTime(0),
                                  [this, pImportaArquivo](const TArquivo* a) { return (this->*pImportaArquivo)(a); },
                                  pDepois);
}

// The text "Endereco" is an Importador key, looked up here for the step and again in
// ImportaArquivoEndereco for the file. The two must stay the same, and this holds for the other
// steps below as well.
bool TServicoCargaParticipante::ImportaEndereco(const std::string& pStatusAtivoParticipante,
                                                const std::string& pChaveParticipante,
                                                platform::TDateTime pDataParaInicioDaCarga,
                                                platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Endereco", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoEndereco);
}

bool TServicoCargaParticipante::ImportaCredito(const std::string& pStatusAtivoParticipante,
                                               const std::string& pChaveParticipante,
                                               platform::TDateTime pDataParaInicioDaCarga,
                                               platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Credito", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoCredito);
}

bool TServicoCargaParticipante::ImportaFornecedor(const std::string& pStatusAtivoParticipante,
                                                  const std::string& pChaveParticipante,
                                                  platform::TDateTime pDataParaInicioDaCarga,
                                                  platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Fornecedor", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoFornecedor);
}

bool TServicoCargaParticipante::ImportaTransportadora(const std::string& pStatusAtivoParticipante,
                                                      const std::string& pChaveParticipante,
                                                      platform::TDateTime pDataParaInicioDaCarga,
                                                      platform::TDateTime pDataHoraAtual) {
  // UpdateTransportadora goes along as pDepois because ImportaArquivoPapel only makes sure that
  // the search text member exists; its content is copied by a command over the table, outside the
  // import of the rows.
  return ImportaPassoParticipante("Transportadora", pStatusAtivoParticipante, pChaveParticipante,
                                  pDataParaInicioDaCarga, pDataHoraAtual,
                                  &TServicoCargaParticipante::ImportaArquivoTransportadora,
                                  [this] { UpdateTransportadora(); });
}

bool TServicoCargaParticipante::ImportaIndicador(const std::string& pStatusAtivoParticipante,
                                                 const std::string& pChaveParticipante,
                                                 platform::TDateTime pDataParaInicioDaCarga,
                                                 platform::TDateTime pDataHoraAtual) {
  // As with the carrier, the search texts are left to a follow-up command, here UpdateIndicador.
  return ImportaPassoParticipante("Indicador", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoIndicador,
                                  [this] { UpdateIndicador(); });
}

bool TServicoCargaParticipante::ImportaMarca(const std::string& pStatusAtivoParticipante,
                                             const std::string& pChaveParticipante,
                                             platform::TDateTime pDataParaInicioDaCarga,
                                             platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Marca", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoMarca);
}

// The reference tables from here to ImportaMedico are loaded whole: no participant status, key or
// dates are taken, so they go through ImportaTabela instead of ImportaPassoParticipante.
bool TServicoCargaParticipante::ImportaCategoria1() {
  return ImportaTabela(Importador("Categoria1"), [this](const TArquivo* a) { return ImportaArquivoCategoria1(a); });
}
bool TServicoCargaParticipante::ImportaCategoria2() {
  return ImportaTabela(Importador("Categoria2"), [this](const TArquivo* a) { return ImportaArquivoCategoria2(a); });
}
bool TServicoCargaParticipante::ImportaCategoria3() {
  return ImportaTabela(Importador("Categoria3"), [this](const TArquivo* a) { return ImportaArquivoCategoria3(a); });
}
bool TServicoCargaParticipante::ImportaConcorrente() {
  return ImportaTabela(Importador("Concorrente"), [this](const TArquivo* a) { return ImportaArquivoConcorrente(a); });
}
bool TServicoCargaParticipante::ImportaContaCorrente() {
  return ImportaTabela(Importador("ContaCorrente"),
                       [this](const TArquivo* a) { return ImportaArquivoContaCorrente(a); });
}
bool TServicoCargaParticipante::ImportaMedico() {
  return ImportaTabela(Importador("Medico"), [this](const TArquivo* a) { return ImportaArquivoMedico(a); });
}

// ---- list tables --------------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoCategoria1(const TArquivo* pArquivo) {
  // No row callback is given, so nothing is added to or refused from the rows here; the importer's
  // entry alone tells the list tables apart. ContaCorrente and Marca below need a callback because
  // they change a member first.
  return ImportaArquivoTabela(Importador("Categoria1"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoCategoria2(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Categoria2"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoCategoria3(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Categoria3"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoConcorrente(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Concorrente"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoMedico(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Medico"), pArquivo);
}

bool TServicoCargaParticipante::ImportaArquivoContaCorrente(const TArquivo* pArquivo) {
  // The callback may alter the row before it is written, and its result decides the row's fate:
  // true keeps it, and false, as in ImportaArquivoPapel, leaves it out.
  return ImportaArquivoTabela(Importador("ContaCorrente"), pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                // The note's layout keeps its tabs and line feeds: no cleaning after the markers.
                                std::string formato = TJSONUtil::GetStr(&pLinha, "ContaCorrenteFormatoPromissoria");
                                // The text was copied out above, so the old pair can go. It is
                                // removed before the converted text is added under the same name,
                                // which keeps the row from carrying the member twice.
                                TJSONUtil::RemovePair(&pLinha, "ContaCorrenteFormatoPromissoria");
                                formato = TrocaMarcasTextoCarga(formato);
                                TJSONUtil::Add(&pLinha, "ContaCorrenteFormatoPromissoria",
                                               TJSONUtil::NewJSONString(formato));
                                return true;
                              });
}

bool TServicoCargaParticipante::ImportaArquivoMarca(const TArquivo* pArquivo) {
  // The list text is made of the upper-cased name either way.
  return ImportaArquivoTabela(Importador("Marca"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The row itself is changed, so the upper-cased name is what goes to the writer.
    MaiusculaMembroCarga(pLinha, "MarcaNome");
    return true;
  });
}

// ---- the participant's roles ------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoPapel(const char* pMetodo, const TArquivo* pArquivo) {
  // Common path of supplier, sales agent and carrier: each row brings its participant's key, which
  // is exchanged here for the participant's id. A row whose participant is unknown is recorded as
  // an inconsistency and left out, while the rest of the file goes on.
  const TImportadorCarga& importador = Importador(pMetodo);
  const std::string tabela(importador.Tabela);
  // The id's member name is built from the table, so "Fornecedor" gives
  // "FornecedorParticipanteId". An importer's Tabela must therefore match the prefix of its JSON
  // members.
  const std::string membroChave(importador.ChaveFalha), membroId = tabela + "ParticipanteId";
  int64_t recusadas = 0;
  const bool resultado =
      ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        // The participant is searched by the key in membroChave, the same member that later
        // identifies the row in a recorded inconsistency.
        const int64_t id =
            RetornaIDRelacional(&pLinha, membroChave, 0, "ParticipanteChave", "ParticipanteId", "Participante");
        if (tabela == "Transportadora") {
          // Filled from the participant afterwards; the writer needs the member either way.
          SubstituiMembroCarga(pLinha, "TransportadoraBusca",
                               TJSONUtil::NewJSONString(MembroTextoCarga(&pLinha, "TransportadoraBusca")));
        }
        if (id == 0) {
          // The message shows the key that was not found, so the missing participant can be traced
          // from the inconsistency alone.
          TrataInconsistencia(&pLinha, tabela,
                              "Participante não encontrado [" + MembroTextoCarga(&pLinha, membroChave) + "]", 'R',
                              membroChave);
          ++recusadas;
          return false;
        }
        // Added only after the test above, so no row reaches the writer with participant 0.
        TJSONUtil::Add(&pLinha, membroId, TJSONUtil::SetInt(static_cast<int32_t>(id)));
        return true;
      });
  // The count is complete only after the whole file has gone through the callback: a file with
  // three unknown participants hands over 3.
  DescontaRecusadas(tabela, recusadas);
  return resultado;
}

bool TServicoCargaParticipante::ImportaArquivoFornecedor(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Fornecedor", pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoIndicador(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Indicador", pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoTransportadora(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Transportadora", pArquivo);
}

// ---- addresses ----------------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoEndereco(const TArquivo* pArquivo) {
  // Each row passes through the same stages: find the participant, tie a locally included address
  // to its key, refuse the row if the participant is unknown, resolve city, country and type, then
  // add the final ids as members for the writer.
  const TImportadorCarga& importador = Importador("Endereco");
  const bool laboratorio = core::TInicializadorWSLocal::GetDadosAmbiente()->BaseForcadaLaboratorio();
  // The rows of one file are written together: the answer numbers its new addresses.
  TNumeracaoEnderecosArquivo numeracao(kEnderecosNovoPOS);
  // A reference into numeracao and not a copy, so the row callback and IdsEnderecoCarga work on
  // the same set of ids.
  TIdsArquivoEndereco& lidos = numeracao.Lidos();
  int64_t recusadas = 0;
  // Declared outside the lambda so that whatever ConexaoAoLadoDoBloco keeps in it lasts from one
  // call to the next until the file ends.
  std::optional<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>> lateral;
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    numeracao.Le(ConexaoAoLadoDoBloco(lateral), pLinhas);
  };
  const bool resultado = ImportaArquivoTabela(
      importador, pArquivo,
      [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        const std::string chave = MembroTextoCarga(&pLinha, "EnderecoChave");
        const std::string local = MembroTextoCarga(&pLinha, "EnderecoInclusaoLocal");
        const int64_t inclusao = InteiroMembroCarga(pLinha, "EnderecoInclusaoId");
        // The look-up goes in as a callback, as for city, country and type below. It asks for the
        // participant by its key, and 0 is treated as not found.
        const int64_t participante = lidos.Participante(pLinha, [&] {
          return RetornaIDRelacional(&pLinha, "ParticipanteChave", 0, "ParticipanteChave", "ParticipanteId",
                                     "Participante");
        });
        // Needs both halves of the local inclusion and a known participant. It runs before
        // IdsEnderecoCarga, which searches the address by this same key. The result is not tested:
        // a failure is recorded by the method and the row goes on.
        if (!local.empty() && inclusao != 0 && participante > 0)
          AtualizaEnderecoLocal(chave, participante, inclusao, local);
        // Refused before the other look-ups, so an orphan address costs no query for city, country
        // or type.
        if (participante == 0) {
          TrataInconsistencia(&pLinha, "Endereco", "Participante não encontrado [" + chave + "]", 'R', "EnderecoChave");
          ++recusadas;
          return false;
        }
        // The 0 passed here leaves room for IdsEnderecoCarga to try the city's name and then fall
        // back to 1. Country and type have no second way to be found and pass 1 directly.
        const int64_t cidade = lidos.Cidade(pLinha, [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoCidadeChave", 0, "CidadeChave", "CidadeId", "Cidade");
        });
        const int64_t pais = lidos.Referencia(pLinha, "EnderecoCidadePaisChave", [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoCidadePaisChave", 1, "PaisChave", "PaisId", "Pais");
        });
        const int64_t tipo = lidos.Referencia(pLinha, "EnderecoTipoEnderecoChave", [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoTipoEnderecoChave", 1, "TipoEnderecoChave", "TipoEnderecoId",
                                     "TipoEndereco");
        });
        // Called once participant and city are known, since the numbering is per participant and
        // the city's name matters only when cidade is 0.
        const TIdsEnderecoCarga ids = IdsEnderecoCarga(numeracao, pLinha, participante, chave, cidade, laboratorio);
        // EnderecoCidadeId takes ids.Cidade and not cidade: a city found by name, or the default
        // 1, exists only in ids. For a row with no usable city, cidade is 0 while the row receives
        // 1.
        for (const auto& [membro, valor] : {std::pair<const char*, int64_t>{"EnderecoId", ids.Id},
                                            {"EnderecoCidadeId", ids.Cidade},
                                            {"EnderecoCidadePaisId", pais},
                                            {"ParticipanteId", participante},
                                            {"EnderecoTipoEnderecoId", tipo},
                                            {"EnderecoCodigoIBGE", ids.CodigoIBGE}})
          TJSONUtil::Add(&pLinha, membro, TJSONUtil::SetInt(static_cast<int32_t>(valor)));
        return true;
      },
      nullptr, nullptr, antes);
  // Addresses refused for want of a participant are handed over once, after the file's last row,
  // as for the roles.
  DescontaRecusadas("Endereco", recusadas);
  return resultado;
}

// ---- credit answers -----------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoCredito(const TArquivo* pArquivo) {
  // Credit answers do not use ImportaArquivoTabela: each one updates an existing request and
  // perhaps a limit, so this method reads the file and keeps the progress counters itself.
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  const std::string tabela = "Credito";
  // While inconsistencies are being imported again the table's counters stay untouched. item is
  // then null, which is why each use of it below depends on conta.
  const bool conta = !situacao->ImportandoInconsistencia();
  bool resultado = false;
  // Cleared first, so that an error left by an earlier table is not taken for one of this file.
  situacao->SetUltimoErro("");
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (conta) {
    item = situacao->AtualizaSitucacaoTabela(tabela, 0, "", "", 0);
    item->AtualizaHoraInicioImportacao();
  }
  // A structural failure is held in these two until the table's item has been closed, and only
  // then raised.
  std::string estrutural;
  std::exception_ptr falhaEstrutural;
  try {
    // The answers join one transaction, each under its savepoint, committed with the table.
    FDB->StartTransaction();
    LeArquivosJSON(pArquivo, "ImportaCredito", [&](core::TJSONValue& pLinhas) {
      for (auto& linha : pLinhas.GetArray()) {
        // An entry that is not an object is passed over before any counter moves, so it counts
        // neither as a record nor as an inconsistency.
        if (!TJSONUtil::IsObject(&linha)) continue;
        if (conta) situacao->AtualizaRegistroAtual();
        // Reset for each row because AtualizaCredito leaves it unwritten on failure; a value kept
        // from the previous row would look like an answer to this one.
        bool respondida = false;
        resultado = AtualizaCredito(&linha, &respondida, true);
        // The limit moves only when this row really answered a request. An answer that runs but
        // changes no row gives resultado true and respondida false, and the participant's limit
        // stays as it is.
        if (resultado && respondida) AtualizaLimiteCreditoParticipante(&linha, true);
        if (!conta) continue;
        item->AtualizaNumeroRegistrosImportados();
        // A failed row takes part in both counters: ten rows with two failures make ten calls to
        // the line above and two to this one.
        if (!resultado) item->AtualizaNumeroInconsistencias();
      }
    });
    // A single commit makes the answers and limits of the whole file permanent, including those
    // whose savepoints were released along the way.
    if (FDB->InTransaction()) FDB->Commit();
  } catch (const std::exception& e) {
    try {
      // Undoes the file's answers together, even those already released from their savepoints. A
      // statement refused for one answer does not normally lead here, since AtualizaCredito
      // records it and returns false.
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the failure itself is the one recorded
    }
    situacao->SetUltimoErro(TrataErro("ImportaCredito", e, tabela));
    // Other failures end here: they stay in the last error and the method returns normally, so the
    // load can go on to another table.
    if (ErroImportacaoEstrutural(e)) {
      estrutural = e.what();
      // The exception has to be captured inside the handler, because current_exception yields
      // nothing once the handler is left.
      falhaEstrutural = std::current_exception();
    }
  }
  // Closed before the raise below, which would otherwise leave the table's item open. The last
  // argument is true when no structural failure was held.
  if (conta) EncerraItemImportacao(*item, tabela, estrutural.empty());
  // Raised outside the try block, so the handler above cannot catch it again and the caller
  // receives both the original exception and its text.
  if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
  return resultado;
}

}  // namespace vx::dataload
