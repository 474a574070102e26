// The older schema's load run: the same prerequisites, pairing, terminal data and table
// sequence as the class-based run, in one object, with that schema's differences: every
// query goes with origin "C", a run is never resumed (the status tables start empty in every
// full run) and a run for one participant may be asked by document.
#include <map>
#include <mutex>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"

namespace vx::dataload {

namespace {

std::mutex& TravaImportadoresLegado() {
  static std::mutex trava;
  return trava;
}

std::map<std::string, TServicoCarga::TImportadorLegado, std::less<>>& ImportadoresLegado() {
  static std::map<std::string, TServicoCarga::TImportadorLegado, std::less<>> importadores;
  return importadores;
}

// The test and the taking of a run are one step, as in the class-based run.
std::mutex& TravaCargaLegado() {
  static std::mutex trava;
  return trava;
}

void LogCargaLegado(const std::string& pTexto) { core::RegistraLogFile(kLogCarga, pTexto); }

std::string HoraMaquinaLegado() { return platform::FormatDateTimeBR(platform::Now()); }

// A first load while no first load is recorded (none, or not later than 30/12/1899).
bool PrimeiraCargaLegado() { return core::TInicializadorWSLocal::GetDadosAmbiente()->PrimeiraCarga() <= 0; }

}  // namespace

void TServicoCarga::RegistraImportador(const std::string& pOperacao, TImportadorLegado pImportador) {
  std::lock_guard lock(TravaImportadoresLegado());
  if (pImportador)
    ImportadoresLegado()[pOperacao] = std::move(pImportador);
  else
    ImportadoresLegado().erase(pOperacao);
}

TServicoCarga::TImportadorLegado TServicoCarga::Importador(const std::string& pOperacao) {
  {
    std::lock_guard lock(TravaImportadoresLegado());
    const auto i = ImportadoresLegado().find(pOperacao);
    if (i != ImportadoresLegado().end()) return i->second;
  }
  // The participant side tables this service writes itself.
  static const std::map<std::string, std::string, std::less<>> proprios{
      {"ImportaCategoria1", "ImportaCategoria1"}, {"ImportaCategoria2", "ImportaCategoria2"},
      {"ImportaCategoria3", "ImportaCategoria3"}, {"ImportaConcorrente", "ImportaConcorrente"},
      {"ImportaMedico", "ImportaMedico"},         {"ImportaContaCorrente", "ImportaContaCorrente"}};
  const auto p = proprios.find(pOperacao);
  if (p == proprios.end()) return nullptr;
  return [metodo = p->second](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                              const std::string&) { return pCarga.ImportaTabelaMapeada(metodo, pTabela, pArquivo); };
}

void TServicoCarga::InicializaParametros() {
  try {
    const bool carregou = InicializaAmbienteCarga(FDB);
    FQtdConfiguracao = 0;
    FQtdProdutos = 0;
    FQtdParticipantes = 0;
    FStatusAtivoParticipante = FStatusAtivoProduto = "true";
    FIdConexao = 0;
    if (carregou) FStatusAtivoParticipante = FStatusAtivoProduto = "";
  } catch (const std::exception& e) {
    FalhaOperacao("InicializaParametros", e);
  }
}

void TServicoCarga::ConsultaDadosECFFilial(const std::string& pUsuario) {
  ConsultaTerminalCarga(*this, FIdConexao, pUsuario, GetCodigoConsultaRetaguarda());
}

bool TServicoCarga::ChaveBancoRetaguardaValida(bool& bConsultaRealizada, std::string& cChaveRetorno) {
  bConsultaRealizada = false;
  const auto registra = [](const std::string& pPrefixo, const std::string& pValor) {
    LogCargaLegado("TServicoCarga.ChaveBancoRetaguardaValida - " + pPrefixo + "\"" + pValor + "\".\r\n");
  };
  try {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    registra("TInicializadorWSLocal.DadosAmbiente.ChaveBanco -> ", ambiente->ChaveBanco());
    if (ambiente->ChaveBanco().empty()) return false;
    std::string retorno;
    const bool lida = ChaveBancoRetaguardaCarga(retorno, cChaveRetorno);
    registra("sRetorno -> ", retorno);
    if (!lida) return false;
    registra("cChaveRetorno -> ", cChaveRetorno);
    bConsultaRealizada = true;
    return ambiente->ChaveBanco() == cChaveRetorno;
  } catch (const std::exception& e) {
    FalhaOperacao("ChaveBancoRetaguardaValida", e);
    return false;
  }
}

bool TServicoCarga::IniciaImportacaoCarga(const std::string& pUsuario, const std::string& pChaveParticipante) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  std::unique_lock vez(TravaCargaLegado(), std::try_to_lock);
  if (!vez.owns_lock() || situacao->InicializouImportacao()) return true;
  try {
    LogCargaLegado("TServicoCarga.IniciaImportacaoCarga - pChaveParticipante: \r\n" + pChaveParticipante);
    situacao->SetDescricaoTabela("Carregando parâmetros e dados iniciais da carga!");
    InicializaParametros();
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    if (!pUsuario.empty() && (ambiente->CodECF().empty() || ambiente->CodFilial().empty()))
      ConsultaDadosECFFilial(pUsuario);
    const auto ini = core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal();
    if (ini->DataHoraInicialRefazBusca > 0) {
      situacao->SetDescricaoTabela("Atualizando referência de busca dos produtos!");
      AtualizaBuscaProdutos(ini->DataHoraInicialRefazBusca);
    }
    if (!ambiente->CNPJInstalacao().empty() && !ambiente->URL().empty() && !ambiente->CodECF().empty() &&
        !ambiente->CodFilial().empty()) {
      situacao->SetDescricaoTabela("Validando dados de acesso a retaguarda!");
      bool consultou = false;
      std::string chave;
      if (ChaveBancoRetaguardaValida(consultou, chave)) {
        IniciaCarga();
        return true;
      }
      std::string status, log;
      if (consultou && !core::Trim(chave).empty()) {
        status = "- Possível alteração nas configurações de conexão causou um erro na chave do banco de dados. Entre "
                 "em contato com o suporte técnico.";
        log = "Possível alteração nas configurações causou um erro na chave do banco de dados. Entre em contato com "
              "o suporte técnico.\r\n(Chave atual no WsMiddleware: " +
              chave + ". Chave configurada no POS: " + ambiente->ChaveBanco();
      } else {
        status = consultou ? "- Não foi possível consultar a chave do banco. Entre em contato com nosso suporte técnico "
                             "e solicite a atualização das bibliotecas de segurança."
                           : "- Não foi possível realizar a validação da chave do middleware da retaguarda!\r\nNova "
                             "tentativa de conexão será realizada na próxima conexão!";
        log = status.substr(2);
      }
      situacao->SetDescricaoTabela(status);
      LogCargaLegado(log);
      return false;
    }
    RegistraFaltasCarga(LogCargaLegado);
    return false;
  } catch (const std::exception& e) {
    FalhaOperacao("IniciaImportacaoCarga", e);
    return false;
  }
}

bool TServicoCarga::EtapaLegado(const std::string& pOperacao, int32_t pCodigo, const std::string& pTabela,
                                core::TJSONValuePtr pParametros, const std::string& pDescricao, bool pConclui,
                                const std::function<void()>& pAntes, const std::function<void()>& pDepois) {
  const auto importador = Importador(pOperacao);
  if (!importador) return false;
  const auto arquivo =
      ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), pCodigo, pDescricao, std::move(pParametros), 1);
  if (arquivo) {
    if (pAntes) pAntes();
    importador(*this, pTabela, arquivo.get(), pDescricao);
    if (pDepois) pDepois();
  }
  if (pConclui) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(pTabela);
  return arquivo != nullptr;
}

bool TServicoCarga::EtapaLiberada(const TEtapaCarga& pEtapa) const {
  return EtapaLiberadaCarga(pEtapa, FQtdConfiguracao, FQtdProdutos, FEPrimeiraCarga);
}

void TServicoCarga::EtapaPreco() {
  if (!Importador("ImportaPreco")) return;
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const bool completa = FEPrimeiraCarga || FCargaCompleta;
  std::vector<std::pair<std::string, std::string>> tabelas;
  FDB->StartTransaction();
  {
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "select tpr.tabpre_chave, tabpre_nome \n  from tabelapreco tpr \n where tpr.tabpre_ativa = True \n order by "
        "tpr.tabpre_chave ");
    for (q->Open(); !q->Eof(); q->Next()) tabelas.emplace_back(q->Fields(0).AsString(), q->Fields(1).AsString());
  }
  const size_t n = tabelas.size();
  for (size_t i = 0; i < n; ++i) {
    auto parametros =
        MontaParametros(ambiente->CodFilial(), "", GetDataParaInicioDaCarga(), 0, "", "", "", "");
    if (!parametros) parametros = core::TJSONUtil::NewJSONObjetList();
    TServicoCargaPOS::AdicionaParametrosFiltroPreco(parametros.get(), tabelas[i].first, completa, completa);
    const std::string descricao =
        " Tabela (" + tabelas[i].second + ") " + std::to_string(i + 1) + "/" + std::to_string(n);
    EtapaLegado("ImportaPreco", 40, "preco", std::move(parametros), descricao, false);
  }
  FDB->Commit();
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela("preco");
}

void TServicoCarga::ExecutaEtapa(const TEtapaCarga& pEtapa, platform::TDateTime pAgora) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const std::string operacao(pEtapa.Operacao);
  switch (pEtapa.Legado) {
    case dlInicio: return;
    case dlParticipantes:
      ImportaParticipanteETabelasFilhas(FStatusAtivoParticipante, "", GetDataParaInicioDaCarga(), pAgora, "");
      return;
    case dlPreco: EtapaPreco(); return;
    case dlSemConsulta:
      if (auto e = Importador(operacao)) e(*this, "", nullptr, "");
      return;
    default: break;
  }
  const auto filtro = [&](uint16_t f, const std::string& v) { return (pEtapa.Filtros & f) ? v : std::string(); };
  const platform::TDateTime inicio = pEtapa.Janela == jcNenhuma ? platform::TDateTime(0) : GetDataParaInicioDaCarga();
  const platform::TDateTime fim = pEtapa.Janela == jcInicioFim ? pAgora : platform::TDateTime(0);
  const bool apelido = pEtapa.Legado == dlApelido;
  auto parametros = MontaParametros(
      filtro(fcaFilial, ambiente->CodFilial()), filtro(fcaECF, ambiente->CodECF()), inicio, fim,
      filtro(fcaEstoque, ambiente->CodEstoque()), pEtapa.Legado == dlSoInicio ? "" : filtro(fcaAtivo, FStatusAtivoProduto),
      apelido ? "str_Apeusu" : "", apelido && PrimeiraCargaLegado() ? "VEXOLL" : "");
  const bool completa = FEPrimeiraCarga || FCargaCompleta;
  if (pEtapa.Filtros & (fcaSaldo | fcaLote)) {
    if (!parametros) parametros = core::TJSONUtil::NewJSONObjetList();
    if (pEtapa.Filtros & fcaSaldo) TServicoCargaPOS::AdicionaParametrosFiltroSaldos(parametros.get(), completa, completa);
    if (pEtapa.Filtros & fcaLote) TServicoCargaPOS::AdicionaParametrosFiltroLote(parametros.get(), completa, completa);
  }
  const std::string tabela = pEtapa.Legado == dlPlanoFator ? "planofator" : core::LowerCase(GetNomeTabela(pEtapa.Codigo));
  std::function<void()> antes, depois;
  switch (pEtapa.Legado) {
    case dlInternas:
      antes = [this] { DesativaRegistrosTabela("funcionalidade", "Fun_Ativa", "Fun_Interna", "False", "", ""); };
      break;
    case dlPlano:
      antes = [this] {
        if (auto e = Importador("PreparaPlanoEscolha")) e(*this, "plano", nullptr, "");
        FFormulaAtualizacaoPlano = LeFormulaSQL("UPDATE_PLANO");
      };
      break;
    case dlPlanoFilial:
      depois = [this] {
        if (auto e = Importador("TrataPlanosValidosNaFilial")) e(*this, "planofilial", nullptr, "");
      };
      break;
    case dlSaldo:
      depois = [this] {
        if (auto e = Importador("AtualizaSaldoProdutos")) e(*this, "saldo", nullptr, "");
      };
      break;
    case dlCupomUso:
      depois = [this] {
        DesativaRegistrosTabela("cupomdescontouso cdu", "cupxuso_Ativo", "", "", "",
                                "and cdu.cupxuso_TrnId is not null and exists (select 1 from cupomdescontouso o "
                                "where o.cupxuso_parid = cdu.cupxuso_parid and o.cupxuso_cupdesid = cdu.cupxuso_cupdesid "
                                "and o.cupxuso_TrnId is null and o.cupxuso_ultimaatualizacao > "
                                "cdu.cupxuso_ultimaatualizacao)");
      };
      break;
    default: break;
  }
  EtapaLegado(operacao, pEtapa.Codigo, tabela, std::move(parametros), "", true, antes, depois);
}

void TServicoCarga::IniciaCarga() {
  auto situacao = TSituacaoImportacao::ObterInstancia();
  if (situacao->InicializouImportacao() || situacao->ImportandoInconsistencia()) return;
  FGravarLogJSON = false;
  FEPrimeiraCarga = false;
  FCargaCompleta = false;
  FQtdConfiguracao = FQtdParticipantes = FQtdProdutos = 0;
  FTabelaAnterior.clear();
  FDataHoraAtual = 0;
  situacao->IniciaNovaCarga(HoraMaquinaLegado());
  bool sucesso = true;
  std::string interrompida;
  try {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    const std::string chave = core::Trim(ambiente->ChaveParticipante());
    const std::string documento = core::Trim(ambiente->Documento());
    if (!chave.empty() || !documento.empty()) {
      const platform::TDateTime inicio =
          !chave.empty() ? platform::TDateTime(platform::EncodeDate(1900, 1, 1)) : platform::TDateTime(GetDataParaInicioDaCarga() - 30.0);
      ImportaParticipanteETabelasFilhas(FStatusAtivoParticipante, chave, inicio, 0, documento);
    } else {
      ZeraTabelasCarga();
      platform::TDateTime agora = 0;
      if (!core::TryStrToDateTime(RetornaDataHoraServidor(), agora)) agora = 0;
      const std::string textoAgora = platform::FormatDateTimeBR(agora);
      LogCargaLegado("TServicoCarga -> Data Atual (Será gravada em amb_ultimacarga): " + textoAgora);
      if (agora != 0) {
        FDataHoraAtual = agora;
        if (PrimeiraCargaLegado()) {
          GravaPrimeiraCarga(agora);
          FQtdConfiguracao = 1;
          FEPrimeiraCarga = true;
          if (FDB->VersaoAtualBancoDados() >= 513)
            EtapaLegado("ImportaNumeracaoNota", 530, "numeracaonota",
                        MontaParametros(ambiente->CodFilial(), "", GetDataParaInicioDaCarga(), 0, "", "", "", ""));
        } else {
          FQtdConfiguracao = RetornaMudancaCFG() ? 1 : 0;
          FCargaCompleta = GetDataDaUltimaCarga() == 0;
          const auto janela = [&] { return MontaParametros("", "", GetDataParaInicioDaCarga(), agora, "", "", "", ""); };
          if (auto exclusao = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), 802, "", janela(), 1))
            ExcluiRegistros("exclusao", exclusao.get());
          if (auto e = Importador("ImportaUniaoDeGrades"))
            if (auto uniao = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), 803, "", janela(), 1))
              e(*this, "uniaodegrades", uniao.get(), "");
        }
        for (const TEtapaCarga& etapa : kSequenciaCarga)
          if (etapa.Legado != dlInicio && EtapaLiberada(etapa)) ExecutaEtapa(etapa, agora);
        LogCargaLegado("TServicoCarga -> Gravando Final da Carga -> Data: " + textoAgora);
        GravaFimDaCarga(agora);
      }
    }
  } catch (const std::exception& e) {
    // A step stopped inside its transaction (the price tables' loop) leaves nothing half done.
    if (FDB && FDB->InTransaction()) FDB->Rollback();
    LogCargaLegado(std::string("TServicoCarga.IniciaCarga: Erro: ") + e.what());
    const std::string mensagem = MensagemErro("IniciaCarga", e);
    situacao->SetUltimoErro(TrataErro("IniciaCarga", mensagem, ""));
    // Whatever stopped the sequence, the run did not load its window: the status says why,
    // the last load's time stays, and the next run asks for the same window again.
    situacao->SetErroCritico(mensagem);
    sucesso = false;
    if (FEPrimeiraCarga) ZeraDataDaPrimeiraCarga();
    interrompida = mensagem;
  }
  situacao->SetInicializouImportacao(false);
  situacao->SetImportandoInconsistencia(false);
  situacao->SetFinalizouImportacao(true);
  situacao->SetHoraFimCarga(HoraMaquinaLegado());
  if (sucesso) {
    if (auto e = Importador("ImportaInconsistencias")) e(*this, "", nullptr, "");
  }
  DevolveMemoriaCarga();
  if (!interrompida.empty()) throw core::TVexollException(interrompida);
}

}  // namespace vx::dataload
