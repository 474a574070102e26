// The frame of a load run that the older and the newer schema's runs share: their entry, the
// parameters, the pairing check and the run's guard, failure and end are one piece of code;
// each schema's run fills in, through hooks, what it does its own way.
#include <functional>

#include "core/db/inicializador_ws_local.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

void LogExecucaoCarga(const std::string& pTexto) { core::RegistraLogFile(kLogCarga, pTexto); }

std::string HoraMaquinaCarga() { return platform::FormatDateTimeBR(platform::Now()); }

}  // namespace

void RegistraFalhaInicioCarga(const std::string& pMotivo) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  if (situacao->InicializouImportacao()) return;
  situacao->IniciaNovaCarga(HoraMaquinaCarga());
  situacao->SetUltimoErro(pMotivo);
  situacao->SetErroCritico(pMotivo);
  situacao->SetInicializouImportacao(false);
  situacao->SetFinalizouImportacao(true);
  situacao->SetHoraFimCarga(HoraMaquinaCarga());
}

void TServicoCargaClass::InicializaParametrosCarga(const std::function<void(const std::string& pStatusAtivo)>& pZera) {
  try {
    const bool carregou = InicializaAmbienteCarga(FDB);
    FIdConexao = 0;
    pZera(carregou ? "" : "true");
  } catch (const std::exception& e) {
    FalhaOperacao("InicializaParametros", e);
  }
}

bool TServicoCargaClass::ChaveBancoRetaguardaValidaCarga(
    bool& bConsultaRealizada, std::string& pChave,
    const std::function<void(const char* pNome, const std::string& pValor)>& pRegistra) {
  bConsultaRealizada = false;
  const auto registra = [&](const char* pNome, const std::string& pValor) {
    if (pRegistra) pRegistra(pNome, pValor);
  };
  try {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    registra("TInicializadorWSLocal.DadosAmbiente.ChaveBanco", ambiente->ChaveBanco());
    if (ambiente->ChaveBanco().empty()) return false;
    std::string retorno;
    const bool lida = ChaveBancoRetaguardaCarga(retorno, pChave);
    registra("sRetorno", retorno);
    if (!lida) return false;
    registra("cChaveRetorno", pChave);
    bConsultaRealizada = true;
    return ambiente->ChaveBanco() == pChave;
  } catch (const std::exception& e) {
    FalhaOperacao("ChaveBancoRetaguardaValida", e);
    return false;
  }
}

bool TServicoCargaClass::EntradaCarga(std::mutex& pTrava, const std::string& pChaveParticipante,
                                      const TEntradaCarga& pEntrada) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // The test and the taking of the run are one step: a second cycle started meanwhile
  // neither queries the terminal nor checks the pairing.
  std::unique_lock vez(pTrava, std::try_to_lock);
  if (!vez.owns_lock() || situacao->InicializouImportacao()) return true;
  bool iniciou = false;
  try {
    LogExecucaoCarga(std::string(pEntrada.Servico) + ".IniciaImportacaoCarga - pChaveParticipante: \r\n" +
                     pChaveParticipante);
    situacao->SetDescricaoTabela("Carregando parâmetros e dados iniciais da carga!");
    pEntrada.InicializaParametros();
    pEntrada.ConsultaTerminal();
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    const auto ini = core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal();
    if (ini->DataHoraInicialRefazBusca > 0) {
      situacao->SetDescricaoTabela("Atualizando referência de busca dos produtos!");
      pEntrada.AtualizaBusca(ini->DataHoraInicialRefazBusca);
    }
    if (!ambiente->CNPJInstalacao().empty() && !ambiente->URL().empty() && !ambiente->CodECF().empty() &&
        !ambiente->CodFilial().empty()) {
      situacao->SetDescricaoTabela("Validando dados de acesso a retaguarda!");
      std::string status, log;
      if (pEntrada.Pareamento(status, log)) {
        iniciou = true;
        pEntrada.IniciaCarga();
        return true;
      }
      situacao->SetDescricaoTabela(status);
      LogExecucaoCarga(log);
      return false;
    }
    RegistraFaltasCarga(LogExecucaoCarga);
    return false;
  } catch (const std::exception& e) {
    // A failure before the run (the run itself ends its own status) is the run's failure too.
    if (!iniciou) RegistraFalhaInicioCarga(MensagemErro("IniciaImportacaoCarga", e));
    FalhaOperacao("IniciaImportacaoCarga", e);
    return false;
  }
}

void TServicoCargaClass::ExecutaCarga(const char* pServico, const std::function<void()>& pPrepara,
                                      const std::function<void()>& pCarga, const std::function<void()>& pReimporta) {
  auto situacao = TSituacaoImportacao::ObterInstancia();
  if (situacao->InicializouImportacao() || situacao->ImportandoInconsistencia()) return;
  pPrepara();
  const TConexoesRunCarga conexoes;
  situacao->IniciaNovaCarga(HoraMaquinaCarga());
  bool sucesso = true;
  std::string interrompida;
  try {
    IniciaPendenciasCarga();
    pCarga();
    // Tables that could not finish: the run loaded the others, but it is no clean finish.
    if (const std::string pendentes = EncerraPendenciasCarga(); !pendentes.empty()) {
      LogExecucaoCarga(std::string(pServico) + ".IniciaCarga: " + pendentes);
      situacao->SetUltimoErro(pendentes);
      situacao->SetErroCritico(pendentes);
    }
  } catch (const std::exception& e) {
    LogExecucaoCarga(std::string(pServico) + ".IniciaCarga: Erro: " + e.what());
    const std::string mensagem = MensagemErro("IniciaCarga", e);
    // Whatever stopped the sequence, the run did not load its window: the status says why,
    // the last load's time stays, and the next run asks for the same window again.
    interrompida = mensagem;
    sucesso = false;
    // What the failure leaves to tidy needs the database, which may be what failed: a
    // clean-up that fails too is logged, and the run still ends below, or no run would start
    // again until the service does.
    const auto arruma = [&](const char* pEtapa, const std::function<void()>& pArruma) {
      try {
        pArruma();
      } catch (const std::exception& f) {
        LogExecucaoCarga(std::string(pServico) + ".IniciaCarga: " + pEtapa + " não realizado: " + f.what());
      }
    };
    arruma("registro do erro", [&] { situacao->SetUltimoErro(TrataErro("IniciaCarga", mensagem, "")); });
    situacao->SetErroCritico(mensagem);
    if (FEPrimeiraCarga) arruma("ZeraDataDaPrimeiraCarga", [this] { ZeraDataDaPrimeiraCarga(); });
  }
  situacao->SetInicializouImportacao(false);
  situacao->SetImportandoInconsistencia(false);
  situacao->SetFinalizouImportacao(true);
  situacao->SetHoraFimCarga(HoraMaquinaCarga());
  if (sucesso) pReimporta();
  DescartaPendenciasCarga();
  DevolveMemoriaCarga();
  if (!interrompida.empty()) throw core::TVexollException(interrompida);
}

}  // namespace vx::dataload
