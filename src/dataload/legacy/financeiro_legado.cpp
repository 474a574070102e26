// The older schema's means of payment (carriers, cards, accounts, withdrawal reasons,
// exchange rates and the plain lists of a column map), its stock of bank-slip numbers, the
// loyalty programmes with the record that stands for none, and the service-order flows.
#include <rapidjson/document.h>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// "Dado obrigatório não informado: Chave do <what> não localizada para <for whom> (<name>)".
std::string TextoChaveFinanceiroLegado(const std::string& pFalta, const std::string& pNome) {
  // pFalta carries the missing thing and whom it was missing for in one text: "Portador não
  // localizada para cartão" with the name "Teste" gives the notice followed by " Chave do Portador
  // não localizada para cartão (Teste)".
  return TServicoCarga::MensagemDeNotificacao(1) + " Chave do " + pFalta + " (" + pNome + ")";
}

}  // namespace

// ---- carriers and cards -----------------------------------------------------------------

bool TServicoCarga::ImportaPortador(const std::string& pTabela, const TArquivo* pArquivo) {
  // After the alias come the member a refused row is kept under and the key column that the write
  // goes by, here the same one.
  return ImportaArquivoJSON("ImportaPortador", pTabela, pArquivo, "por", "Por_Chave", "Por_Chave", "",
                            [this](core::TJSONValue& pLinha) {
    SubstituiMembroCarga(pLinha, "Por_DigitoContaCorrente",
                         TJSONUtil::SetStr(CaixaLatinaCarga(
                             InicioCarga(MembroTextoCarga(&pLinha, "Por_DigitoContaCorrente"), 1), true)));
    // Both lookups are given 1 as the id for a key that is not found, so a carrier is written even
    // if its partial-payment carrier or its branch is unknown.
    const int64_t parcial =
        RetornaIDRelacional(&pLinha, "Por_PortadorPagtoParcialChave", "portador", "por_id", "por_chave", 1);
    const int64_t filial = RetornaIDRelacional(&pLinha, "Por_FilialChave", "filial", "fil_id", "fil_chave", 1);
    // Called before the row is written, while the table still has the carrier's earlier billing
    // data; the values passed are the ones just received.
    ControleDePulmaoNaMudancaDeDadosDeCobranca(
        MembroTextoCarga(&pLinha, "Por_Chave"), MembroTextoCarga(&pLinha, "Por_Banco"),
        MembroTextoCarga(&pLinha, "Por_Agencia"), MembroTextoCarga(&pLinha, "Por_DigitoAgencia"),
        MembroTextoCarga(&pLinha, "Por_ContaCorrente"), InteiroMembroCarga(pLinha, "Por_CodigoCarteira"),
        MembroTextoCarga(&pLinha, "Por_AgenciaFicticia"));
    const std::string lista = RetornarLista(&pLinha, "Por_Nome", "Por_Ativo");
    TJSONUtil::Add(&pLinha, "por_lista", TJSONUtil::SetStr(lista));
    // PortadorDeFuncionarioCarga judges by the list text, so that text has to exist first; for a
    // carrier it accepts, the type becomes V whatever was sent.
    if (PortadorDeFuncionarioCarga(lista)) SubstituiMembroCarga(pLinha, "Por_Tipo", TJSONUtil::SetStr("V"));
    TJSONUtil::Add(&pLinha, "por_filialid", TJSONUtil::SetInt64(filial));
    TJSONUtil::Add(&pLinha, "por_portadorpagtoparcialid", TJSONUtil::SetInt64(parcial));
    TJSONUtil::Add(&pLinha, "por_nossonumerocomdigito", TJSONUtil::SetStr(""));
    return true;
  });
}

// Hands the seven received values to EsvaziaEstoqueNossoNumero together with its own name. Six of
// them are texts, so two swapped by mistake would still compile; keep the order of
// ImportaPortador's call.
void TServicoCarga::ControleDePulmaoNaMudancaDeDadosDeCobranca(
    const std::string& pPorChave, const std::string& pPorBanco, const std::string& pPorAgencia,
    const std::string& pPorDigitoAgencia, const std::string& pPorContaCorrente, int64_t pPorCodigoCarteira,
    const std::string& pPorAgenciaFicticia) {
  EsvaziaEstoqueNossoNumero("ControleDePulmaoNaMudancaDeDadosDeCobranca", "", pPorChave, pPorBanco, pPorAgencia,
                            pPorDigitoAgencia, pPorContaCorrente, pPorCodigoCarteira, pPorAgenciaFicticia);
}

// Cards refer to carriers by key, so the carriers have to be in the database before this runs;
// otherwise the cards that name them are refused.
bool TServicoCarga::ImportaCartao(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaCartao", pTabela, pArquivo, "car", "Car_Chave", "Car_Chave", "",
                            [&](core::TJSONValue& pLinha) {
    // Carrier 1 stands for none: a card needs its own. The refusal is kept under the card's
    // own key, which the retry asks the card by.
    const int64_t portador = RetornaIDRelacional(&pLinha, "Car_PorChave", "portador", "por_id", "por_chave", 1);
    if (portador == 1) {
      TrataInconsistencia(&pLinha, pTabela, "Car_Chave", 'R',
                          TextoChaveFinanceiroLegado("Portador não localizada para cartão",
                                                     MembroTextoCarga(&pLinha, "Car_Nome")));
      return false;
    }
    TJSONUtil::Add(&pLinha, "car_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "Car_Nome", "Car_Ativo")));
    TJSONUtil::Add(&pLinha, "car_porid", TJSONUtil::SetInt64(portador));
    // A card sent without this code gets "999"; a code that was sent is left as it is.
    if (MembroTextoCarga(&pLinha, "Car_CodigoCredenciadora").empty())
      SubstituiMembroCarga(pLinha, "Car_CodigoCredenciadora", TJSONUtil::SetStr("999"));
    return true;
  });
}

// ---- accounts, withdrawal reasons, exchange rates ----------------------------------------

bool TServicoCarga::ImportaConta(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaConta", pTabela, pArquivo, "cta", "Cta_Chave", "Cta_Chave", "",
                            [this](core::TJSONValue& pLinha) {
    // Both titles are changed first because cta_lista is built from the short title and would
    // otherwise keep the case that was sent.
    MaiusculaMembroCarga(pLinha, "Cta_Titulo");
    MaiusculaMembroCarga(pLinha, "Cta_TituloCurto");
    TJSONUtil::Add(&pLinha, "cta_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "Cta_TituloCurto", "Cta_Ativa")));
    return true;
  });
}

bool TServicoCarga::ImportaSangriaReforco(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaArquivoJSON("ImportaSangriaReforco", pTabela, pArquivo, "sanref", "SanRef_Chave", "SanRef_Chave", "",
                            [&](core::TJSONValue& pLinha) {
    const int64_t conta = RetornaIDRelacional(&pLinha, "SanRef_CtaChave", "conta", "cta_id", "cta_chave", 1);
    // Id 1 is the default given to the lookup, so an unknown key and a key that really belongs to
    // account 1 are refused alike.
    if (conta == 1) {
      TrataInconsistencia(&pLinha, pTabela, "SanRef_Chave", 'R',
                          TextoChaveFinanceiroLegado("Conta não localizada para Sangria/Reforço",
                                                     MembroTextoCarga(&pLinha, "SanRef_Nome")));
      return false;
    }
    TJSONUtil::Add(&pLinha, "sanref_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "SanRef_Nome", "SanRef_Ativo")));
    TJSONUtil::Add(&pLinha, "sanref_ctaid", TJSONUtil::SetInt64(conta));
    // The POS knows no use 9.
    if (InteiroMembroCarga(pLinha, "SanRef_Uso") == 9) SubstituiMembroCarga(pLinha, "SanRef_Uso", TJSONUtil::SetInt(0));
    return true;
  });
}

// A rate is identified by currency and date, moe_id and Cam_Data. The row arrives with the
// currency's key, so the id has to be looked up and added before the write, which goes by it.
bool TServicoCarga::ImportaCambio(const std::string& pTabela, const TArquivo* pArquivo) {
  // A refused rate is kept under its currency, the key its re-import asks the back office by.
  return ImportaArquivoJSON("ImportaCambio", pTabela, pArquivo, "cam", "Moe_Chave", "moe_id;Cam_Data", "",
                            [&](core::TJSONValue& pLinha) {
    const int64_t moeda = RetornaIDRelacional(&pLinha, "Moe_Chave", "moeda", "moe_id", "moe_chave", 1);
    if (moeda == 1) {
      TrataInconsistencia(
          &pLinha, pTabela, "Moe_Chave", 'R',
          TextoChaveFinanceiroLegado("Moeda não localizada para câmbio da data",
                                     core::DateTimeToStr(TJSONUtil::GetDateTime(&pLinha, "Cam_Data"))));
      return false;
    }
    TJSONUtil::Add(&pLinha, "moe_id", TJSONUtil::SetInt64(moeda));
    return true;
  });
}

// ---- loyalty programmes -------------------------------------------------------------------

bool TServicoCarga::ImportaFidelizacao(const std::string& pTabela, const TArquivo* pArquivo) {
  // Made once for the answer and used in two places: Nomeia runs for each row as it is prepared,
  // and Conclui is given to ImportaArquivoJSON as the step that follows the last file.
  const TEscolhaFidelizacao escolha = EscolhaFidelizacao(pArquivo);
  return ImportaArquivoJSON(
      "ImportaFidelizacao", pTabela, pArquivo, "fid", "Fid_Chave", "Fid_Chave", "",
      [&](core::TJSONValue& pLinha) {
        escolha.Nomeia();
        TJSONUtil::Add(&pLinha, "fid_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "Fid_Nome", "Fid_Ativa")));
        // A link that ImagemAusenteCarga takes for no image is stored as an empty text rather than
        // as received.
        if (ImagemAusenteCarga(MembroTextoCarga(&pLinha, "Fid_LinkImagem")))
          SubstituiMembroCarga(pLinha, "Fid_LinkImagem", TJSONUtil::SetStr(""));
        return true;
      },
      escolha.Conclui);
}

// ---- service-order flows ------------------------------------------------------------------

bool TServicoCarga::ImportaOsFluxo(const std::string& pTabela, const TArquivo* pArquivo) {
  // The situation ids are stored crosswise (the origin's id as the destination) and the
  // flow nameless and active, as the POS front end reads them; the list text keeps the
  // name and state sent.
  return ImportaArquivoJSON("ImportaOsFluxo", pTabela, pArquivo, "osflu", "OSFlu_Chave", "OSFlu_Chave", "",
                            [this](core::TJSONValue& pLinha) {
    // Taken before the name and the state are overwritten below, as afterwards the list would be
    // made from an empty name and an active state for each flow.
    const std::string lista = RetornarLista(&pLinha, "OSFlu_Nome", "OSFlu_Ativo");
    const int64_t origem =
        RetornaIDRelacional(&pLinha, "OSFlu_SituacaoOrigem", "ossituacao", "ossit_id", "ossit_chave", 1);
    const int64_t destino =
        RetornaIDRelacional(&pLinha, "OSFlu_SituacaoDestino", "ossituacao", "ossit_id", "ossit_chave", 1);
    TJSONUtil::Add(&pLinha, "osflu_nome", TJSONUtil::SetStr(""));
    TJSONUtil::Add(&pLinha, "osflu_ativo", TJSONUtil::SetBool(true));
    TJSONUtil::Add(&pLinha, "osflu_lista", TJSONUtil::SetStr(lista));
    // With the ids 5 for the origin and 8 for the destination, the row ends with
    // osflu_situacaodestinoid 5 and osflu_situacaoorigemid 8. Straightening these two lines alone
    // would turn each flow round for whoever reads the table.
    TJSONUtil::Add(&pLinha, "osflu_situacaodestinoid", TJSONUtil::SetInt64(origem));
    TJSONUtil::Add(&pLinha, "osflu_situacaoorigemid", TJSONUtil::SetInt64(destino));
    return true;
  });
}

// ---- registration -------------------------------------------------------------------------

void RegistraImportadoresFinanceirosLegado() {
  using TImporta = bool (TServicoCarga::*)(const std::string&, const TArquivo*);
  const std::pair<const char*, TImporta> proprios[] = {
      {"ImportaPortador", &TServicoCarga::ImportaPortador},
      {"ImportaCartao", &TServicoCarga::ImportaCartao},
      {"ImportaConta", &TServicoCarga::ImportaConta},
      {"ImportaSangriaReforco", &TServicoCarga::ImportaSangriaReforco},
      {"ImportaCambio", &TServicoCarga::ImportaCambio},
      {"ImportaFidelizacao", &TServicoCarga::ImportaFidelizacao},
      {"ImportaOsFluxo", &TServicoCarga::ImportaOsFluxo},
  };
  // The stored function must own its pointer, since the array is gone after registration. The
  // capture has an initializer because not every C++ standard lets a lambda capture a structured
  // binding's name as it is.
  for (const auto& [nome, importa] : proprios)
    TServicoCarga::RegistraImportador(nome, [importa = importa](TServicoCarga& pCarga, const std::string& pTabela,
                                                                const TArquivo* pArquivo, const std::string&) {
      return (pCarga.*importa)(pTabela, pArquivo);
    });
  // These names are string literals, which last as long as the program, so the pointer can be kept
  // in the stored function. Each must equal the Metodo of an entry of kMapasLegado, or MapaLegado
  // throws when the table is loaded.
  for (const char* mapeado :
       {"ImportaCartaoTaxas", "ImportaFinanceira", "ImportaCorrespondenteBancario", "ImportaMoeda", "ImportaOutrosMeios",
        "ImportaChave", "ImportaMotivoDevolucao", "ImportaMotivoPreco", "ImportaOsClasse1", "ImportaOsClasse2",
        "ImportaOsSituacao"})
    TServicoCarga::RegistraImportador(mapeado, [mapeado](TServicoCarga& pCarga, const std::string& pTabela,
                                                         const TArquivo* pArquivo, const std::string&) {
      return pCarga.ImportaTabelaMapeada(mapeado, pTabela, pArquivo);
    });
  // This operation uses neither the table nor the file it is given, and it answers true whatever
  // happens in ImportaNossoNumero short of an exception.
  TServicoCarga::RegistraImportador(
      "ImportaNossoNumero", [](TServicoCarga& pCarga, const std::string&, const TArquivo*, const std::string&) {
        pCarga.ImportaNossoNumero();
        return true;
      });
  RegistraImportadoresPlanoLegado();
}

}  // namespace vx::dataload
