// The importers of carriers, other means of payment, withdrawal kinds, countries and states,
// address and delivery types, delivery periods, business units, omnichannel settings, system
// parameters and formulas, and of the service-order tables.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

using core::TJSONUtil;

// ---- Portador ---------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaPortador() {
  // The literal must match a Metodo of kImportadoresCarga, not a table name. The file handler goes
  // along as a member pointer, so the query and the reading of the answer stay in separate
  // methods.
  return ImportaSimples("Portador", &TServicoCargaConfiguracao::ImportaArquivoPortador);
}

// The lambda runs on a row before its data is final: what it replaces or adds here is part of the
// row that goes on, and its return value says whether the row goes on at all.
bool TServicoCargaConfiguracao::ImportaArquivoPortador(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Portador"), pArquivo, [this](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The account digit is cut to its first character and then put in a single letter case, so a
    // text of "12" leaves "1" and an empty one stays empty.
    SubstituiMembroCarga(
        pLinha, "PortadorContaCorrenteDigito",
        TJSONUtil::SetStr(CaixaLatinaCarga(InicioCarga(MembroTextoCarga(&pLinha, "PortadorContaCorrenteDigito"), 1), true)));
    // This is called for the rows of the answer one by one, with the billing data as it arrives.
    // The account's own digit is not among the arguments, so the cut made just above has no effect
    // on this call.
    ControleDePulmaoNaMudancaDeDadosDeCobranca(
        MembroTextoCarga(&pLinha, "PortadorChave"), MembroTextoCarga(&pLinha, "PortadorBanco"),
        MembroTextoCarga(&pLinha, "PortadorAgencia"), MembroTextoCarga(&pLinha, "PortadorAgenciaDigito"),
        MembroTextoCarga(&pLinha, "PortadorContaCorrente"), MembroTextoCarga(&pLinha, "PortadorAgenciaFicticia"),
        InteiroMembroCarga(pLinha, "PortadorCarteiraCodigo"));
    // Carriers of the staff are told by their name, but not by a name that begins with the
    // word: the list text of an inactive one begins with "[", so it always counts.
    if (PortadorDeFuncionarioCarga(MembroTextoCarga(&pLinha, "PortadorLista")))
      SubstituiMembroCarga(pLinha, "PortadorTipo", TJSONUtil::SetStr("V"));
    TJSONUtil::Add(&pLinha, "PortadorNossoNumeroComDigito", TJSONUtil::SetStr(""));
    return true;
  });
}

// A thin step that adds the operation name and the table name to the carrier's billing data. The
// wallet code is a number, while the other values are passed as the texts read from the row.
void TServicoCargaConfiguracao::ControleDePulmaoNaMudancaDeDadosDeCobranca(
    const std::string& pPorChave, const std::string& pPorBanco, const std::string& pPorAgencia,
    const std::string& pPorDigitoAgencia, const std::string& pPorContaCorrente, const std::string& pPorAgenciaFicticia,
    int64_t pPorCodigoCarteira) {
  // The order of the arguments changes here: the wallet code goes before the fictitious agency,
  // though this method receives them the other way round. Keep that in mind when adding a field,
  // since the neighbouring strings would be swapped without a compile error.
  EsvaziaEstoqueNossoNumero("ControleDePulmaoNaMudancaDeDadosDeCobranca", "Portador", pPorChave, pPorBanco,
                            pPorAgencia, pPorDigitoAgencia, pPorContaCorrente, pPorCodigoCarteira,
                            pPorAgenciaFicticia);
}

// ---- OutroMeio, SangriaReforco ----------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaOutrosMeios() {
  return ImportaSimples("OutrosMeios", &TServicoCargaConfiguracao::ImportaArquivoOutrosMeios);
}

bool TServicoCargaConfiguracao::ImportaArquivoOutrosMeios(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("OutrosMeios"), pArquivo);
}

// The account key is resolved in the Conta table, so the accounts have to be in the POS before
// this runs: a key not found there takes the default id and its row is turned down.
bool TServicoCargaConfiguracao::ImportaSangriaReforco() {
  return ImportaSimples("SangriaReforco", &TServicoCargaConfiguracao::ImportaArquivoSangriaReforco);
}

bool TServicoCargaConfiguracao::ImportaArquivoSangriaReforco(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("SangriaReforco");
  // pIds holds the ids found for the importer's references, in table order. SangriaReforco has
  // one, entry 74 of kReferenciasCarga, whose default is 1: an empty or unknown
  // SangriaReforcoContaChave therefore arrives as pIds[0] == 1. A key that really led to id 1
  // would be refused too.
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Id 1 stands for none: the money moved needs its account.
    if (pIds[0] == 1) {
      RejeitaLinha(importador, pLinha,
                   " Chave do Conta não localizada para Sangria/Reforço (" +
                       MembroTextoCarga(&pLinha, "SangriaReforcoNome") + ")");
      return false;
    }
    // The POS knows no use 9.
    if (InteiroMembroCarga(pLinha, "SangriaReforcoUso") == 9)
      SubstituiMembroCarga(pLinha, "SangriaReforcoUso", TJSONUtil::SetInt(0));
    return true;
  });
}

// ---- Pais, UnidadeFederativa ------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaPais() {
  return ImportaSimples("Pais", &TServicoCargaConfiguracao::ImportaArquivoPais);
}

bool TServicoCargaConfiguracao::ImportaArquivoPais(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Pais"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    MaiusculaMembroCarga(pLinha, "PaisApelido");
    return true;
  });
}

// Countries have to be loaded first: a state whose country is not yet in Pais gets the default id
// 1 and is refused by the handler below.
bool TServicoCargaConfiguracao::ImportaUnidadeFederativa() {
  return ImportaSimples("UnidadeFederativa", &TServicoCargaConfiguracao::ImportaArquivoUnidadeFederativa);
}

bool TServicoCargaConfiguracao::ImportaArquivoUnidadeFederativa(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("UnidadeFederativa");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Id 1 stands for none: a state needs its country.
    if (pIds[0] == 1) {
      RejeitaLinha(importador, pLinha,
                   " Chave do país não localizada para UF (" + MembroTextoCarga(&pLinha, "UnidadeFederativaNome") + ")");
      return false;
    }
    // The names are put in capitals only after the country check, so the message of a refused
    // state shows its name as it came.
    MaiusculaMembroCarga(pLinha, "UnidadeFederativaNome");
    MaiusculaMembroCarga(pLinha, "UnidadeFederativaSigla");
    return true;
  });
}

// ---- TipoEndereco, TipoEntrega, Periodo, UnidadeNegocio, Omnichannel --------------------

bool TServicoCargaConfiguracao::ImportaTipoDeEndereco() {
  return ImportaSimples("TipoDeEndereco", &TServicoCargaConfiguracao::ImportaArquivoTipoDeEndereco);
}

bool TServicoCargaConfiguracao::ImportaArquivoTipoDeEndereco(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("TipoDeEndereco"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaTipoDeEntrega() {
  return ImportaSimples("TipoDeEntrega", &TServicoCargaConfiguracao::ImportaArquivoTipoDeEntrega);
}

bool TServicoCargaConfiguracao::ImportaArquivoTipoDeEntrega(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("TipoDeEntrega"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaPeriodo() {
  return ImportaSimples("Periodo", &TServicoCargaConfiguracao::ImportaArquivoPeriodo);
}

bool TServicoCargaConfiguracao::ImportaArquivoPeriodo(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Periodo"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // Only a blank code is filled, with the first two characters of the name: "Manhã" gives "Ma".
    // "Madrugada" would give "Ma" as well, so a code made this way need not be unique; rows are
    // told apart by PeriodoChave.
    if (MembroTextoCarga(&pLinha, "PeriodoCodigo").empty())
      SubstituiMembroCarga(pLinha, "PeriodoCodigo",
                           TJSONUtil::SetStr(InicioCarga(MembroTextoCarga(&pLinha, "PeriodoNome"), 2)));
    return true;
  });
}

bool TServicoCargaConfiguracao::ImportaUnidadeNegocio() {
  return ImportaSimples("UnidadeNegocio", &TServicoCargaConfiguracao::ImportaArquivoUnidadeNegocio);
}

bool TServicoCargaConfiguracao::ImportaArquivoUnidadeNegocio(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("UnidadeNegocio"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaOmnichannel() {
  return ImportaSimples("Omnichannel", &TServicoCargaConfiguracao::ImportaArquivoOmnichannel);
}

// No row handler refuses anything here: unlike a state without its country, a row whose branch is
// not found goes on with OmnichannelFilialId 1, the default of its reference.
bool TServicoCargaConfiguracao::ImportaArquivoOmnichannel(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Omnichannel"), pArquivo);
}

// ---- ParametroSistema, SQL --------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaParametroCfgSistema() {
  // This terminal's parameters, over the load's date window.
  const TImportadorCarga& importador = Importador("ParametroCfgSistema");
  // False here means there was nothing to do, yet it is the same value a failed import returns, so
  // a caller cannot tell the two apart by it.
  if (GetTabelaImportou(importador.Codigo)) return false;
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // The query is built here rather than through ImportaSimples because it also needs the branch
  // and the terminal, which the date window alone does not carry. The current time is passed
  // before the start date, and the empty texts hold the places of the filters not used.
  const auto arquivo = ConsultaDadosRetaguarda(
      GetCodigoConsultaRetaguardaNovoPOS(), importador.Codigo, "",
      MontaParametros(ambiente->CodFilial(), ambiente->CodECF(), "", "", "", "", GetDataHoraAtualConsulta(),
                      GetDataParaInicioDaCarga()),
      1);
  // No answer short-circuits to false without touching the handler. The answer stays owned by
  // arquivo, and the handler only borrows the pointer for the call.
  const bool resultado = arquivo && ImportaArquivoParametroCfgSistema(arquivo.get());
  // Reached with true and with false alike. It takes the table's name, "ParametroSistema", not the
  // "ParametroCfgSistema" used to find the importer.
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(importador.Tabela));
  return resultado;
}

bool TServicoCargaConfiguracao::ImportaArquivoParametroCfgSistema(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("ParametroCfgSistema"), pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                // The importer's key is ParametroSistemaIpcChave, so the back
                                // office's IPCChave has to be copied under that name for the row
                                // to have its key; IPCChave itself stays on the row.
                                TJSONUtil::Add(&pLinha, "ParametroSistemaIpcChave",
                                               TJSONUtil::SetStr(MembroTextoCarga(&pLinha, "IPCChave")));
                                return true;
                              });
}

bool TServicoCargaConfiguracao::ImportaSQL() {
  return ImportaSimples("SQL", &TServicoCargaConfiguracao::ImportaArquivoSQL);
}

bool TServicoCargaConfiguracao::ImportaArquivoSQL(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("SQL"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The back office writes the formula's tabs and line breaks as tags, and may close it
    // with the tag of the page it was edited in.
    std::string expressao;
    const auto membro = pLinha.FindMember("SQLExpressao");
    if (membro != pLinha.MemberEnd()) {
      // The text is copied out before the member is erased, since erasing destroys the value.
      // Without the erase, the Add below would leave two members named SQLExpressao. When the
      // member is missing, expressao stays empty and is still added.
      expressao = TJSONUtil::ValueText(&membro->value);
      pLinha.EraseMember(membro);
    }
    expressao = TrocaMarcasTextoCarga(expressao);
    // As a plain string: the text cleaning would drop the tabs.
    TJSONUtil::Add(&pLinha, "SQLExpressao", TJSONUtil::NewJSONString(expressao));
    TJSONUtil::Add(&pLinha, "SQLPadrao", TJSONUtil::SetBool(false));
    return true;
  });
}

// ---- service orders ---------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaOsClasse1() {
  return ImportaSimples("OsClasse1", &TServicoCargaConfiguracao::ImportaArquivoOsClasse1);
}

bool TServicoCargaConfiguracao::ImportaArquivoOsClasse1(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("OsClasse1"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaOsClasse2() {
  return ImportaSimples("OsClasse2", &TServicoCargaConfiguracao::ImportaArquivoOsClasse2);
}

bool TServicoCargaConfiguracao::ImportaArquivoOsClasse2(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("OsClasse2"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaOsSituacao() {
  return ImportaSimples("OsSituacao", &TServicoCargaConfiguracao::ImportaArquivoOsSituacao);
}

bool TServicoCargaConfiguracao::ImportaArquivoOsSituacao(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("OsSituacao"), pArquivo);
}

// Both ends of a flow are looked up in OsSituacao, so the situations have to be loaded before the
// flows; a situation not found becomes id 1 and the row is not refused.
bool TServicoCargaConfiguracao::ImportaOsFluxo() {
  return ImportaSimples("OsFluxo", &TServicoCargaConfiguracao::ImportaArquivoOsFluxo);
}

bool TServicoCargaConfiguracao::ImportaArquivoOsFluxo(const TArquivo* pArquivo) {
  // The situation ids are stored crosswise (the origin's id as the destination) and the
  // flow is stored nameless and active: the POS front end reads the rows that way.
  return ImportaArquivoTabela(Importador("OsFluxo"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The crossing is not done in this handler: it comes from entries 70 and 71 of
    // kReferenciasCarga, where the origin's key fills OsFluxoSituacaoDestinoId and the
    // destination's key fills OsFluxoSituacaoOrigemId.
    TJSONUtil::Add(&pLinha, "OsFluxoNome", TJSONUtil::SetStr(""));
    TJSONUtil::Add(&pLinha, "OsFluxoAtivo", TJSONUtil::SetBool(true));
    return true;
  });
}

}  // namespace vx::dataload
