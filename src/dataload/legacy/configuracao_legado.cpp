// The older schema's company tables: the one configuration row, the branches
// (with the terminal's own branch steering the environment), the fiscal
// printers, the document series and the fiscal tables.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The company tax id of the maker's laboratory, whose installations test with
// it.
constexpr const char* kCNPJLaboratorioLegado = "40718293000155";

// The places of the ids in the lookups of the branch and fiscal-printer maps.
constexpr size_t kFilialParticipanteLegado = 7;
// Each number is an offset within the importer's own run of lookups, the order in which
// ImportaTabelaMapeada fills the id vector it hands to a row's preparation. Adding, removing or
// moving a lookup of either map shifts these places, and the compiler would not notice.
constexpr size_t kECFEstoqueLegado = 6, kECFTabelaPrecoLegado = 9, kECFUnidadeNegocioLegado = 10;

}  // namespace

// The function given here becomes the rules' AntesDosIds: it runs once the row's lookups are
// resolved and before the id columns and the list text are written into the row.
bool TServicoCarga::ImportaConfiguracao(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada(
      "ImportaConfiguracao", pTabela, pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        // The POS keeps one configuration: the row with id 1.
        TJSONUtil::Add(&pLinha, "cfg_id", TJSONUtil::SetInt64(1));
        TJSONUtil::Add(&pLinha, "cfg_observacao", TJSONUtil::SetStr(""));
        TJSONUtil::Add(&pLinha, "cfg_segundaviafechamentocaixa", TJSONUtil::SetBool(false));
        // Sent under names cut to 28 characters; the columns have the whole
        // names.
        TJSONUtil::Add(&pLinha, "Cfg_ClienteAberturaCupomFiscal",
                       TJSONUtil::SetBool(TJSONUtil::GetBool(&pLinha, "Cfg_ClienteAberturaCupomFisc")));
        // Cfg_PreAtendimentoCombustivel has 29 characters, so the cut at 28 drops just its last
        // letter; the value is read under the short name and stored under the long one.
        TJSONUtil::Add(&pLinha, "Cfg_PreAtendimentoCombustivel",
                       TJSONUtil::SetBool(TJSONUtil::GetBool(&pLinha, "Cfg_PreAtendimentoCombustive")));
        return true;
      });
}

// The row goes through stages whose order counts: the members needed later are read as received,
// the row is replaced by a copy with trimmed texts, and the new members are added to that copy.
// Only then is the environment touched, and only for the terminal's own branch.
bool TServicoCarga::ImportaFilial(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada("ImportaFilial", pTabela, pArquivo,
                              [this](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
                                const int64_t participante = pIds[kFilialParticipanteLegado];
                                const int64_t endereco = RetornaIDEndereco(&pLinha, "Fil_EndChave", participante);
                                const std::string chave = MembroTextoCarga(&pLinha, "Fil_Chave");
                                const bool replica = TJSONUtil::GetBool(&pLinha, "Fil_ReplicaEstoque", false);
                                // The back office pads the branch's texts; the card-payment command
                                // lists are read up to each ";", the last one included.
                                auto nova = LinhaTextosAparadosCarga(
                                    pLinha,
                                    [](const std::string& pNome, std::string pValor) {
                                      // With these two members "A;B" becomes "A;B;", "A;B;" stays
                                      // as it is and an empty text stays empty, so a branch
                                      // without commands does not gain a list of one blank
                                      // command.
                                      if ((pNome == "Fil_ComandosTEFaVista" || pNome == "Fil_ComandosTEFaPrazo") &&
                                          !pValor.empty() && pValor.back() != ';')
                                        pValor += ';';
                                      return pValor;
                                    },
                                    false);
                                // The move throws away the row as received, so whatever is added
                                // to pLinha before this line is lost; fil_endid and Fil_NovoMiddle
                                // come after it for that reason.
                                pLinha = std::move(*nova);
                                TJSONUtil::Add(&pLinha, "fil_endid", TJSONUtil::SetInt64(endereco));
                                TJSONUtil::Add(&pLinha, "Fil_NovoMiddle", TJSONUtil::SetBool(false));

                                const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
                                // Rows of the other branches end here and change nothing but the
                                // table. Without this test the last branch of the answer would
                                // decide the stock replication of this terminal.
                                if (chave != ambiente->CodFilial()) return true;
                                // This happens during the preparation, before the row reaches the
                                // database, so the environment has the new value even if the write
                                // then fails.
                                ambiente->SetReplicaEstoque(replica);
                                // The branch is written either way, but counts as loaded only with the
                                // laboratory's address too.
                                if (Laboratorio() && !AtualizaEnderecoFilialLaboratorio(endereco, participante))
                                  FalhaMesmoGravada();
                                return true;
                              });
}

// Puts the laboratory's tax id on one address, chosen by participant and address id together. A
// failure is recorded and answered with false instead of an exception, which lets ImportaFilial
// still write the branch. True means that the statement ran; the number of addresses it changed is
// not looked at.
bool TServicoCarga::AtualizaEnderecoFilialLaboratorio(int64_t pEndId, int64_t pParId) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "update endereco\n"
          "set End_Documento = :End_Documento\n"
          "where Par_Id = :Par_Id\n"
          "and End_Id = :End_Id");
      q->Params().ParamByName("End_Documento").SetAsString(kCNPJLaboratorioLegado);
      q->Params().ParamByName("Par_Id").SetAsLargeInt(pParId);
      q->Params().ParamByName("End_Id").SetAsLargeInt(pEndId);
      q->ExecSQL();
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaEnderecoFilialLaboratorio", e);
    return false;
  }
}

bool TServicoCarga::ImportaECF(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada("ImportaECF", pTabela, pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
                                // Whatever becomes of the row's write, the terminal works with what the
                                // back office says of its own fiscal printer.
                                const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
                                // Both have to match: a printer with this serial number listed
                                // under another branch leaves the environment alone.
                                if (MembroTextoCarga(&pLinha, "Fil_Chave") == ambiente->CodFilial() &&
                                    MembroTextoCarga(&pLinha, "ECF_NumeroSerie") == ambiente->EcfNumeroSerie()) {
                                  // The ids come from the row's lookups, so a key that was empty
                                  // or not found puts that lookup's default into the environment
                                  // instead of leaving the earlier id.
                                  ambiente->SetIdUnidadeDeNegocio(pIds[kECFUnidadeNegocioLegado]);
                                  ambiente->SetECFTabPreID(pIds[kECFTabelaPrecoLegado]);
                                  ambiente->SetIdEstoque(pIds[kECFEstoqueLegado]);
                                  ambiente->SetCodEstoque(MembroTextoCarga(&pLinha, "ECF_EstChave"));
                                }
                                return true;
                              });
}

// Leaves the work to AplicaRegrasSerieCarga and supplies the member names of this schema and a way
// to ask for the last number stored here. kMembros is static so that the row function can use it
// without capturing it.
bool TServicoCarga::ImportaSerie(const std::string& pTabela, const TArquivo* pArquivo) {
  static constexpr TMembrosSerieCarga kMembros{"Ser_Codigo", "Ser_Nome",  "Ser_Recibo",
                                               "Ser_Modelo", "Ser_Chave", "Ser_UltimoDocumento"};
  return ImportaTabelaMapeada(
      "ImportaSerie", pTabela, pArquivo, [this](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        AplicaRegrasSerieCarga(pLinha, kMembros,
                               [this](const std::string& pChave) { return UltimoDocumentoSerie(pChave); });
        return true;
      });
}

// Zero stands for three cases alike: no such series, a series whose number is null, and a failed
// query, of which just the last is recorded. numero is declared outside the transaction's function
// so that its value survives it.
int64_t TServicoCarga::UltimoDocumentoSerie(const std::string& pSerieChave) {
  try {
    int64_t numero = 0;
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "SELECT Ser_UltimoDocumento \n"
          "  FROM serie \n"
          " WHERE Ser_Chave = :Ser_Chave ");
      q->Params().ParamByName("Ser_Chave").SetAsString(pSerieChave);
      q->Open();
      if (!q->Eof() && !q->Fields(0).IsNull()) numero = q->Fields(0).AsLargeInt();
      q->Close();
    });
    return numero;
  } catch (const std::exception& e) {
    FalhaOperacao("UltimoDocumentoSerie", e);
    return 0;
  }
}

bool TServicoCarga::ImportaNatureza(const std::string& pTabela, const TArquivo* pArquivo) {
  // Found out once for the whole table, because RetornaNomeDaEmpresa queries the database and its
  // answer does not depend on the row.
  const bool regraPreco = RegraPrecoEmpresaCarga(RetornaNomeDaEmpresa(), "MIRDAL");
  return ImportaTabelaMapeada(
      "ImportaNatureza", pTabela, pArquivo, [this, regraPreco](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        // The list shows the description as it came.
        const std::string lista = RetornarLista(&pLinha, "Nat_Descricao", "Nat_Ativa");
        AplicaRegrasNaturezaCarga(pLinha, "Nat_Descricao", "Nat_Preco", "Nat_EstadualCFOP", regraPreco);
        TJSONUtil::Add(&pLinha, "nat_lista", TJSONUtil::SetStr(lista));
        return true;
      });
}

// Asks two places in order and takes the first text that is not empty. A missing row, a null or an
// empty text in the parameters leads on to the configuration; when neither has a name the result
// is empty. A failure is recorded and whatever was read until then is returned.
std::string TServicoCarga::RetornaNomeDaEmpresa() {
  std::string nome;
  try {
    ExecutaNaTransacao(FDB, [&] {
      // The parameter of this load, else the name the configuration of an
      // earlier one has.
      for (const char* sql : {"SELECT pcs_valortexto FROM parametrocfgsistema WHERE pcs_nomeparametro = 'NOME_EMPRESA'",
                              "SELECT Cfg_NomeEmpresa FROM configuracao"}) {
        auto q = FDB->NewQuery();
        q->SQL().SetText(sql);
        q->Open();
        if (!q->Eof() && !q->Fields(0).IsNull()) nome = q->Fields(0).AsString();
        q->Close();
        // Leaves the function run inside the transaction, not the method, so ExecutaNaTransacao
        // still gets to finish its work.
        if (!nome.empty()) return;
      }
    });
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaNomeDaEmpresa", e);
  }
  return nome;
}

bool TServicoCarga::ImportaParametroCfgSistema(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada("ImportaParametroCfgSistema", pTabela, pArquivo,
                              [this, &pTabela](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                const std::string chave = MembroTextoCarga(&pLinha, "IPC_Chave");
                                // Rows without a key would all overwrite one row.
                                if (chave.empty()) {
                                  TrataInconsistencia(&pLinha, pTabela, "IPC_Chave", 'R',
                                                      MensagemDeNotificacao(1) + " IPC_Chave");
                                  return false;
                                }
                                TJSONUtil::Add(&pLinha, "pcs_ipc_chave", TJSONUtil::SetStr(chave));
                                return true;
                              });
}

// Adapts a member function to the form the registry calls. The pointer is copied into the stored
// function and applied to the service that runs the load; the fourth argument, a text, is dropped
// because these importers take none.
void TServicoCarga::RegistraImportadorMetodo(const std::string& pOperacao, TImportaMetodoLegado pImporta) {
  RegistraImportador(pOperacao, [pImporta](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                                           const std::string&) { return (pCarga.*pImporta)(pTabela, pArquivo); });
}

void TServicoCarga::RegistraImportadorMapeado(const std::string& pOperacao) {
  // The operation's name serves twice, as the key in the registry and as the method MapaLegado
  // searches for when the importer runs. It is captured as a copy because the stored function
  // outlives the argument.
  RegistraImportador(
      pOperacao, [pOperacao](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                             const std::string&) { return pCarga.ImportaTabelaMapeada(pOperacao, pTabela, pArquivo); });
}

void RegistraImportadoresLegadoEmpresa() {
  TServicoCarga::RegistraImportadorMetodo("ImportaConfiguracao", &TServicoCarga::ImportaConfiguracao);
  TServicoCarga::RegistraImportadorMetodo("ImportaFilial", &TServicoCarga::ImportaFilial);
  TServicoCarga::RegistraImportadorMetodo("ImportaECF", &TServicoCarga::ImportaECF);
  TServicoCarga::RegistraImportadorMetodo("ImportaSerie", &TServicoCarga::ImportaSerie);
  TServicoCarga::RegistraImportadorMetodo("ImportaNatureza", &TServicoCarga::ImportaNatureza);
  TServicoCarga::RegistraImportadorMetodo("ImportaParametroCfgSistema", &TServicoCarga::ImportaParametroCfgSistema);
  for (const char* simples : {"ImportaNumeracaoNota", "ImportaCfop", "ImportaObservacaoFiscal"})
    TServicoCarga::RegistraImportadorMapeado(simples);
}

}  // namespace vx::dataload
