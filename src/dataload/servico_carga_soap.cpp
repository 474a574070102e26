/*
 * Answers the SOAP calls by which a POS stores its connection settings, starts a data load and
 * follows it. Starting a load writes the requester's data to the environment and then goes through
 * the CargaSobDemanda seam; progress and error texts come from the TSituacaoImportacao instance,
 * copied into remote objects that are read without its lock. Except for getUltimoErro and
 * LimpaErrosAnteriores, an operation catches std::exception, logs it and answers false or null.
 * The last functions list the operations and register them with their factory.
 */
#include "dataload/servico_carga_soap.h"

#include "core/settings/mascara_log.h"
#include "core/config/cfg_banco_de_dados.h"
#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/situacao_importacao_remoto.h"
#include "platform/soap/operations.h"

namespace vx::dataload {

namespace {

void RegistraErroCargaSoap(const std::string& pOperacao, const std::string& pMensagem) {
  core::RegistraLog("TCargaVexollPOSWS." + pOperacao + ": Erro: \r\n" + pMensagem);
}

}  // namespace

// The static is made on first use and returned by reference, so the host that fills the seam and
// InicializaImportacao, which calls it, work on the same object.
platform::Seam<bool()>& CargaSobDemanda() {
  static platform::Seam<bool()> seam("Carga sob demanda não disponível.");
  return seam;
}

bool TCargaVexollPOSWS::ConfiguraConexaoVexollPOS(const std::string& pServidor, const std::string& pDatabase,
                                                  const std::string& pUsuario, const std::string& pSenha,
                                                  const std::string& pPorta) {
  try {
    // A separate ini object is filled and written out, not the one TUWSLocal holds and
    // ConsultaRegistrosInconsistentes reads.
    core::TIniWSLocal ini;
    const auto g = ini.IniGuardaLocal();
    g->host = pServidor;
    g->database = pDatabase;
    g->porta = pPorta;
    g->usuario = pUsuario;
    g->senha = pSenha;
    core::TIniWSLocalHelper::GravarIni(ini, core::GetPathAtual() + "/" + core::kArquivoIniWSLocal);
    return true;
  } catch (const std::exception& e) {
    RegistraErroCargaSoap("ConfiguraConexaoVexollPOS", e.what());
    return false;
  }
}

bool TCargaVexollPOSWS::InicializaImportacao(const std::string& pUsuario, const std::string& pChaveParticipante,
                                             const std::string& pDocumento) {
  try {
    core::RegistraLog("TCargaVexollPOSWS.InicializaImportacao - pChaveParticipante:\r\n" +
                      core::TextoParaLog(pChaveParticipante));
    core::RegistraLog("TCargaVexollPOSWS.InicializaImportacao - pDocumento:\r\n" + core::TextoParaLog(pDocumento));
    // The environment is filled before the load starts: nobody waits for the load, so it could
    // otherwise find the values of the previous request. The key and the document are trimmed; the
    // user is stored as it came.
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetUsuario(pUsuario);
    ambiente->SetChaveParticipante(core::Trim(pChaveParticipante));
    ambiente->SetDocumento(core::Trim(pDocumento));
    try {
      // A false answer becomes an exception so that it takes the same path as one thrown while
      // starting: the catch below puts its own heading line before the text, and the outer catch
      // logs it and records it in the status.
      if (!CargaSobDemanda().CallOr([] { return false; }))
        throw core::TVexollException(
            "TCargaVexollPOSWS.InicializaImportacao - Erro na execução da inicialização da carga, verifique a "
            "comunicação do WSLocal com a base de dados do POS.");
    } catch (const std::exception& e) {
      throw core::TVexollException(
          std::string("TCargaVexollPOSWS.InicializaImportacao - Erro na execução da inicialização da carga\r\n") +
          e.what());
    }
    // True tells that the load was handed over, not that it ended; its progress is read through
    // SituacaoDaImportacao.
    return true;
  } catch (const std::exception& e) {
    RegistraErroCargaSoap("InicializaImportacao", e.what());
    // No run started (no thread to be had): the status and the last error say why.
    RegistraFalhaInicioCarga(e.what());
    return false;
  }
}

platform::AnsiString TCargaVexollPOSWS::getUltimoErro() {
  return platform::AnsiString::FromWire(TSituacaoImportacao::ObterInstancia()->UltimoErro());
}

std::shared_ptr<TSituacaoImportacaoItemRemoto> TCargaVexollPOSWS::SituacaoDaImportacaoTabela(
    const std::string& pTabela) {
  try {
    std::shared_ptr<TSituacaoImportacaoItem> ultimo;
    // With no early exit, the latest of several items of one table wins. The loop walks a copy of
    // the list, whose shared pointers keep the items alive if a new run clears the status
    // meanwhile. Names compare exactly: asking for "cartaotaxas" does not find an item stored as
    // "CartaoTaxa".
    for (const auto& item : TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens())
      if (item->Tabela() == pTabela) ultimo = item;
    if (!ultimo) return nullptr;
    return std::make_shared<TSituacaoImportacaoItemRemoto>(*ultimo);
  } catch (const std::exception& e) {
    RegistraErroCargaSoap("SituacaoDaImportacaoTabela", e.what());
    return nullptr;
  }
}

std::shared_ptr<TSituacaoImportacaoRemoto> TCargaVexollPOSWS::SituacaoDaImportacao() {
  try {
    // The copy's constructor takes the status lock once for the status and its items, so the
    // figures belong to one moment.
    return std::make_shared<TSituacaoImportacaoRemoto>(*TSituacaoImportacao::ObterInstancia());
  } catch (const std::exception& e) {
    RegistraErroCargaSoap("SituacaoDaImportacao", e.what());
    return nullptr;
  }
}

std::shared_ptr<TRegistrosInconsistentesRemoto> TCargaVexollPOSWS::ConsultaRegistrosInconsistentes() {
  try {
    const auto ini = core::TUWSLocal::GetInstance().Ini();
    if (!ini) return nullptr;
    const auto cfg = ini->BancodeDadosPOS();
    std::shared_ptr<TRegistrosInconsistentes> lista;
    // The report reads the failed rows of the schema the load writes.
    if (ini->IniGuardaLocal()->NovoPOS) {
      const auto db = NovaConexaoCarga(*cfg);
      lista = LeRegistrosInconsistentes(
          *db, "SELECT CargaInconsistenciaTabela,CargaInconsistenciaChaveValor,CargaInconsistenciaErro \n  FROM "
               "CargaInconsistencia \n WHERE CargaInconsistenciaTabela > 0 \n ORDER BY CargaInconsistenciaTabela, "
               "CargaInconsistenciaId");
    } else {
      lista = TServicoCarga(nullptr, cfg).ConsultaRegistrosInconsistentes();
    }
    if (!lista) return nullptr;
    return std::make_shared<TRegistrosInconsistentesRemoto>(*lista);
  } catch (const std::exception& e) {
    RegistraErroCargaSoap("ConsultaRegistrosInconsistentes", e.what());
    return nullptr;
  }
}

void TCargaVexollPOSWS::LimpaErrosAnteriores() {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  situacao->SetErroCritico("");
  situacao->SetUltimoErro("");
}

std::shared_ptr<TCargaVexollPOSWS> TCargaVexollPOSWSFactory() {
  return platform::soap::ProcessWide<TCargaVexollPOSWS>();
}

namespace {

// The parameter lists repeat the names in the order of the C++ signatures, so a changed signature
// has to be changed here too.
VX_SOAP_OPERATIONS(TCargaVexollPOSWS, OperacoesCargaVexollPOSWS) {
  VX_SOAP_OP(ConfiguraConexaoVexollPOS, "pServidor, pDatabase, pUsuario, pSenha, pPorta");
  VX_SOAP_OP(InicializaImportacao, "pUsuario, pChaveParticipante, pDocumento");
  VX_SOAP_OP(getUltimoErro);
  VX_SOAP_OP(SituacaoDaImportacaoTabela, "pTabela");
  VX_SOAP_OP(SituacaoDaImportacao);
  VX_SOAP_OP(ConsultaRegistrosInconsistentes);
  VX_SOAP_OP(LimpaErrosAnteriores);
}

}  // namespace

void RegistraCargaVexollPOSWS() {
  platform::soap::RegisterInterface<TCargaVexollPOSWS>("ITCargaVexollPOSWS", "VXUCargaVexollPOSWSIntf",
                                                       &TCargaVexollPOSWSFactory, {&OperacoesCargaVexollPOSWS});
  RegistraReimportacaoLegado();
}

}  // namespace vx::dataload
