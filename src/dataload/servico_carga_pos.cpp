/*
 * Runs the terminal's load cycle: IniciaImportacaoCarga gives its callbacks to EntradaCarga, and
 * the one that starts the load leads to IniciaCarga, which walks kSequenciaCarga and runs the
 * steps whose gate is open. A step goes either to the configuration importer, through a fixed
 * table of method pointers, or to a function kept in a registry shared by the whole process. Such
 * functions have to be registered before the cycle needs them, since a name not found is passed
 * over without an error. The terminal query fills the shared environment with branch, ECF and
 * stock, from which ParametrosEtapa later builds each request's filters.
 */
#include "dataload/servico_carga_pos.h"

#include <rapidjson/document.h>

#include <map>
#include <mutex>

#include "core/config/cfg_banco_de_dados.h"
#include "core/config/middleware_config.h"
#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "core/system_helpers.h"
#include "core/vexoll_exception.h"
#include "dataload/client_ws.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The mutex and the map it guards are built on first use, so RegistraEtapa can be called from
// static initialisers of other source files without depending on their order.
std::mutex& TravaEtapasRegistradas() {
  static std::mutex trava;
  return trava;
}

// std::less<> lets find take a string_view without first making a string of it. Take
// TravaEtapasRegistradas before touching the map.
std::map<std::string, TServicoCargaPOS::TEtapaRegistrada, std::less<>>& EtapasRegistradas() {
  static std::map<std::string, TServicoCargaPOS::TEtapaRegistrada, std::less<>> etapas;
  return etapas;
}

// Two cycles may start together (the thread and the SOAP service): only one runs.
std::mutex& TravaCargaPOS() {
  static std::mutex trava;
  return trava;
}

// A registered step, copied out so that it runs without the registry's lock.
TServicoCargaPOS::TEtapaRegistrada EtapaRegistradaCarga(std::string_view pOperacao) {
  std::lock_guard lock(TravaEtapasRegistradas());
  const auto e = EtapasRegistradas().find(pOperacao);
  // An unknown name gives an empty function. Callers test it before the call, which is what makes
  // a registered step optional.
  return e == EtapasRegistradas().end() ? nullptr : e->second;
}

void LogCargaPOS(const std::string& pTexto) { core::RegistraLogFile(kLogCarga, pTexto); }

// Takes over pValor, which may be text or a number, and appends the pair to the list. pParametros
// must not be null.
void AdicionaParCarga(core::TJSONValue* pParametros, const std::string& pNome, core::TJSONValuePtr pValor) {
  auto par = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(par.get(), "Nome", TJSONUtil::SetStr(pNome));
  TJSONUtil::Add(par.get(), "Valor", std::move(pValor));
  TJSONUtil::Add(pParametros, std::move(par));
}

using TEtapaConfiguracao = bool (TServicoCargaConfiguracao::*)();

// The configuration importer's steps by operation name.
const std::map<std::string_view, TEtapaConfiguracao>& EtapasConfiguracao() {
  using C = TServicoCargaConfiguracao;
  // Built once, with keys that point at string literals. A name must equal the Operacao of its row
  // in kSequenciaCarga, or ExecutaEtapa does nothing for that row. A new step of the configuration
  // importer has to be added here as well as to the sequence.
  static const std::map<std::string_view, TEtapaConfiguracao> etapas{
      {"ImportaChave", &C::ImportaChave}, {"ImportaSQL", &C::ImportaSQL},
      {"ImportaFuncionalidade", &C::ImportaFuncionalidade},
      {"ImportaParametroCfgSistema", &C::ImportaParametroCfgSistema},
      {"ImportaGabarito", &C::ImportaGabarito}, {"ImportaPais", &C::ImportaPais},
      {"ImportaUnidadeFederativa", &C::ImportaUnidadeFederativa}, {"ImportaCidade", &C::ImportaCidade},
      {"ImportaConta", &C::ImportaConta}, {"ImportaSangriaReforco", &C::ImportaSangriaReforco},
      {"ImportaSerie", &C::ImportaSerie}, {"ImportaNatureza", &C::ImportaNatureza}, {"ImportaCfop", &C::ImportaCfop},
      {"ImportaOutrosMeios", &C::ImportaOutrosMeios}, {"ImportaUnidadeNegocio", &C::ImportaUnidadeNegocio},
      {"ImportaPortador", &C::ImportaPortador}, {"ImportaCartao", &C::ImportaCartao},
      {"ImportaMoeda", &C::ImportaMoeda},
      {"ImportaCambio", &C::ImportaCambio}, {"ImportaFidelizacao", &C::ImportaFidelizacao},
      {"ImportaPeriodo", &C::ImportaPeriodo}, {"ImportaObservacaoFiscal", &C::ImportaObservacaoFiscal},
      {"ImportaFinanceira", &C::ImportaFinanceira}, {"ImportaPlano", &C::ImportaPlano},
      {"ImportaPlanoCartao", &C::ImportaPlanoCartao}, {"ImportaPlanoFator", &C::ImportaPlanoFator},
      {"ImportaFeriado", &C::ImportaFeriado}, {"ImportaTipoDeEndereco", &C::ImportaTipoDeEndereco},
      {"ImportaTipoDeEntrega", &C::ImportaTipoDeEntrega}, {"ImportaOsClasse1", &C::ImportaOsClasse1},
      {"ImportaOsClasse2", &C::ImportaOsClasse2}, {"ImportaOsSituacao", &C::ImportaOsSituacao},
      {"ImportaOsFluxo", &C::ImportaOsFluxo}, {"ImportaCorrespondenteBancario", &C::ImportaCorrespondenteBancario},
      {"ImportaFilial", &C::ImportaFilial}, {"ImportaCartaoTaxas", &C::ImportaCartaoTaxas},
      {"ImportaUsuario", &C::ImportaUsuario}, {"ImportaMotivoDevolucao", &C::ImportaMotivoDevolucao},
      {"ImportaMotivoPreco", &C::ImportaMotivoPreco}, {"ImportaOmnichannel", &C::ImportaOmnichannel},
      {"ImportaConfiguracao", &C::ImportaConfiguracao}, {"ImportaECF", &C::ImportaECF},
      {"ImportaPlanoFilial", &C::ImportaPlanoFilial}};
  return etapas;
}

}  // namespace

TServicoCargaPOS::TServicoCargaPOS(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                                   std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados)
    : TServicoCargaClass(nullptr, In_BancodeDados),
      FServicoCargaConfiguracao(std::make_unique<TServicoCargaConfiguracao>(In_DB, In_BancodeDados)) {}

// Defined here, where TServicoCargaConfiguracao is a complete type, as the unique_ptr needs to
// delete it.
TServicoCargaPOS::~TServicoCargaPOS() = default;

// Lets the machine name sent to the back office be replaced. With nothing set,
// ConsultaTerminalCarga uses the name Windows gives.
platform::Seam<std::string()>& TServicoCargaPOS::NomeMaquinaCarga() {
  static platform::Seam<std::string()> seam("");
  return seam;
}

// Registering a name again replaces the earlier function. A step already copied out by
// EtapaRegistradaCarga goes on with the old one.
void TServicoCargaPOS::RegistraEtapa(const std::string& pOperacao, TEtapaRegistrada pEtapa) {
  std::lock_guard lock(TravaEtapasRegistradas());
  EtapasRegistradas()[pOperacao] = std::move(pEtapa);
}

// A filter that is off is left out of the list and not sent as "false". One that is on goes as the
// text "true", not as a JSON boolean.
void TServicoCargaPOS::AdicionaParametrosFiltroLote(core::TJSONValue* pParametros, bool pApenasLotesComSaldo,
                                                    bool pApenasRegistrosAtivos) {
  if (pApenasLotesComSaldo) AdicionaParCarga(pParametros, "b_SometeComSaldo", TJSONUtil::SetStr("true"));
  if (pApenasRegistrosAtivos) AdicionaParCarga(pParametros, "b_SometeAtivos", TJSONUtil::SetStr("true"));
}

// Balances use the same two parameters as lots, so a change to the names in
// AdicionaParametrosFiltroLote reaches both queries.
void TServicoCargaPOS::AdicionaParametrosFiltroSaldos(core::TJSONValue* pParametros, bool pApenasComSaldo,
                                                      bool pApenasRegistrosAtivos) {
  AdicionaParametrosFiltroLote(pParametros, pApenasComSaldo, pApenasRegistrosAtivos);
}

void TServicoCargaPOS::AdicionaParametrosFiltroPreco(core::TJSONValue* pParametros,
                                                     const std::string& pChaveTabelaPreco, bool pApenasPrecoSuperior,
                                                     bool pApenasRegistrosAtivos) {
  // A key of blanks counts as none. AdicionaFiltrosProdutoCarga passes an empty one, so this pair
  // is absent from the requests it builds.
  if (!core::Trim(pChaveTabelaPreco).empty())
    AdicionaParCarga(pParametros, "str_PreChave", TJSONUtil::SetStr(pChaveTabelaPreco));
  // The price limit goes as the number 0, unlike the text values around it.
  if (pApenasPrecoSuperior) AdicionaParCarga(pParametros, "real_PrecoSuperior", TJSONUtil::SetInt(0));
  if (pApenasRegistrosAtivos) AdicionaParCarga(pParametros, "b_SometeAtivos", TJSONUtil::SetStr("true"));
}

core::TJSONValuePtr TServicoCargaPOS::ParametrosEtapa(TServicoCargaClass& pImportador,
                                                      const TEtapaCarga& pEtapa) const {
  return ParametrosEtapa(pImportador, pEtapa, FStatusAtivoProduto);
}

// Turns one row of the sequence into the parameters of its request: the row's bits choose the
// filters, its window chooses the dates, and the values come from the environment and the
// importer. The result may be null when nothing restricts the query.
core::TJSONValuePtr TServicoCargaPOS::ParametrosEtapa(TServicoCargaClass& pImportador, const TEtapaCarga& pEtapa,
                                                      const std::string& pStatusAtivoProduto) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // A filter whose bit is not set becomes an empty string, which MontaParametros leaves out. A set
  // bit with an empty value in the environment is left out in the same way.
  const auto filtro = [&](uint16_t f, const std::string& v) { return (pEtapa.Filtros & f) ? v : std::string(); };
  // 0 stands for unset. jcNenhuma sends neither date, jcInicioFim both, and other windows only the
  // start; MontaParametros then fills in an end of its own if it builds a list.
  const platform::TDateTime inicio =
      pEtapa.Janela == jcNenhuma ? platform::TDateTime(0) : pImportador.GetDataParaInicioDaCarga();
  const platform::TDateTime fim =
      pEtapa.Janela == jcInicioFim ? pImportador.GetDataHoraAtualConsulta() : platform::TDateTime(0);
  // MontaParametros takes the end before the start and the value before the name. The arguments
  // have the same types, so the compiler would not notice a swap.
  auto parametros = pImportador.MontaParametros(
      filtro(fcaFilial, ambiente->CodFilial()), filtro(fcaECF, ambiente->CodECF()), "", "",
      filtro(fcaAtivo, pStatusAtivoProduto), filtro(fcaEstoque, ambiente->CodEstoque()), fim, inicio);
  // Passed by reference because parametros may be null here and the function may have to create
  // the list. The flags come from pImportador, so DefineTipoDeCarga must have run before.
  AdicionaFiltrosProdutoCarga(parametros, pEtapa.Filtros, pImportador.EPrimeiraCarga() || pImportador.CargaCompleta());
  return parametros;
}

// Adds the stock, lot and price filters, and only a first or complete load gets any pairs. For
// fcaPreco such a load adds real_PrecoSuperior and b_SometeAtivos; an incremental one adds
// nothing, so its rows are not narrowed by these filters.
void AdicionaFiltrosProdutoCarga(core::TJSONValuePtr& pParametros, uint16_t pFiltros, bool pCompleta) {
  // Without one of these bits the list stays as it came, null included. With one, a null becomes a
  // list, which on an incremental load can stay empty.
  if (!(pFiltros & (fcaSaldo | fcaLote | fcaPreco))) return;
  if (!pParametros) pParametros = TJSONUtil::NewJSONObjetList();
  if (pFiltros & fcaSaldo) TServicoCargaPOS::AdicionaParametrosFiltroSaldos(pParametros.get(), pCompleta, pCompleta);
  if (pFiltros & fcaLote) TServicoCargaPOS::AdicionaParametrosFiltroLote(pParametros.get(), pCompleta, pCompleta);
  if (pFiltros & fcaPreco) TServicoCargaPOS::AdicionaParametrosFiltroPreco(pParametros.get(), "", pCompleta, pCompleta);
}

// For a single participant, gives that participant's key and a start of 1900-01-01 with no end, so
// the age of the record does not matter. Otherwise the key is empty and the load's own window
// applies. FApenasParticipante must be set before a step asks for this.
TServicoCargaPOS::TArgumentosParticipante TServicoCargaPOS::ArgumentosParticipante() {
  if (FApenasParticipante)
    return {FStatusAtivoParticipante, core::Trim(core::TInicializadorWSLocal::GetDadosAmbiente()->ChaveParticipante()),
            platform::EncodeDate(1900, 1, 1), platform::TDateTime(0)};
  return {FStatusAtivoParticipante, "", GetDataParaInicioDaCarga(), GetDataHoraAtualConsulta()};
}

// Both importers carry their own copy of these flags, and ParametrosEtapa reads them from
// whichever one runs the step. Setting just one would make the configuration tables and the others
// load in different modes.
void TServicoCargaPOS::DefineTipoDeCarga(bool pPrimeiraCarga, bool pCargaCompleta) {
  // The casts give both pointers one type; a braced list of mixed pointer types would not compile
  // in this loop.
  for (TServicoCargaClass* o : {static_cast<TServicoCargaClass*>(this),
                                static_cast<TServicoCargaClass*>(FServicoCargaConfiguracao.get())}) {
    o->SetEPrimeiraCarga(pPrimeiraCarga);
    o->SetCargaCompleta(pCargaCompleta);
    o->SetGravarLogJSON(false);
  }
}

// Clears what an earlier cycle left in the shared environment, then loads it again from the
// settings and the database. The clearing has to come first, or it would wipe out the values just
// read.
bool InicializaAmbienteCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  ambiente->SetBaseForcadaLaboratorio(false);
  ambiente->SetBaseZerada(true);
  ambiente->SetURL("");
  ambiente->SetCNPJInstalacao("");
  // A fixed 2000-01-01 00:00:01, whatever the process's date format.
  ambiente->SetUltimaCarga(platform::EncodeDate(2000, 1, 1) + 1.0 / 86400);
  core::TInicializadorWSLocal::Inicializar();
  ambiente->InicializaConfiguracaoAmbiente(pDB);
  // The date set above is already positive, so false comes only when the initialisation put 0 or
  // less in its place.
  return ambiente->UltimaCarga() > 0;
}

// Reports what the environment lacks without stopping the load. Each gap gets its own log line,
// while the description on the status keeps the last one: with the URL and the branch both empty,
// two lines are logged and the branch text remains.
void RegistraFaltasCarga(const std::function<void(const std::string&)>& pLog) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const std::pair<std::string, const char*> faltas[] = {
      {ambiente->CNPJInstalacao(), "CNPJ de Instalação não definido."},
      {ambiente->URL(), "Dados de Acesso ao Servidor da Matriz não definido."},
      {ambiente->CodECF(), "ECF não localizado para o Terminal."},
      {ambiente->CodFilial(), "Filial não definida ou não localizada para o CNPJ de Instalação."}};
  for (const auto& [valor, texto] : faltas)
    if (valor.empty()) {
      TSituacaoImportacao::ObterInstancia()->SetDescricaoTabela(texto);
      pLog(texto);
    }
}

// Decides whether a step runs in this cycle. The counts matter only as zero or more: with 1
// configuration and 0 products, ptConfiguracao and ptProdutoOuConfiguracao open and ptProduto
// stays shut.
bool EtapaLiberadaCarga(const TEtapaCarga& pEtapa, int64_t pConfiguracoes, int64_t pProdutos, bool pPrimeiraCarga) {
  // A table the runs before left due is asked until it lands, whatever changed since; only a
  // stock the terminal does not replicate stays unasked.
  if (pEtapa.Porta != ptReplicaEstoque && TServicoCargaClass::TabelaGuardadaCarga(pEtapa.Codigo)) return true;
  // There is no default case, so the compiler can warn when a new gate is not handled.
  switch (pEtapa.Porta) {
    case ptNenhuma: return true;
    case ptConfiguracao: return pConfiguracoes > 0;
    case ptProduto: return pProdutos > 0;
    case ptProdutoOuConfiguracao: return pProdutos > 0 || pConfiguracoes > 0;
    case ptReplicaEstoque: return core::TInicializadorWSLocal::GetDadosAmbiente()->ReplicaEstoque();
    case ptCargaPosterior: return !pPrimeiraCarga;
  }
  // Reached only by a value outside the cases above; such a step stays shut.
  return false;
}

void TServicoCargaPOS::InicializaParametros() {
  // One active status serves participants and products alike. The callback receives it and clears
  // the three counters with it, so nothing from an earlier cycle opens a gate.
  InicializaParametrosCarga([this](const std::string& pStatusAtivo) {
    FQuantidadeConfiguracoes = 0;
    FQuantidadeParticipantes = FQuantidadeProdutos = 0;
    FStatusAtivoParticipante = FStatusAtivoProduto = pStatusAtivo;
  });
}

// Asks the back office which branch, ECF and stock belong to this machine and user, and writes
// them to the shared environment. It makes a single attempt, and any failure comes out as a
// TVexollException that names the terminal query.
void ConsultaTerminalCarga(TServicoCargaClass& pServico, int64_t& pIdConexao, const std::string& pUsuario,
                           const std::string& pOrigem) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const std::string maquina =
      TServicoCargaPOS::NomeMaquinaCarga().CallOr([] { return core::TFuncoesWindows::NomeMaquina(); });
  try {
    auto parametros = TJSONUtil::NewJSONObjetList();
    AdicionaParCarga(parametros.get(), "str_Numero", TJSONUtil::SetInt(11));
    AdicionaParCarga(parametros.get(), "str_ECF", TJSONUtil::SetStr(maquina));
    AdicionaParCarga(parametros.get(), "str_Usuario", TJSONUtil::SetStr(pUsuario));
    auto pedido = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(pedido.get(), "Origem", TJSONUtil::SetStr(pOrigem));
    TJSONUtil::Add(pedido.get(), "Tipo", TJSONUtil::SetInt(528));
    TJSONUtil::Add(pedido.get(), "Versao", TJSONUtil::SetInt(1));
    TJSONUtil::Add(pedido.get(), "TamanhoBloco", TJSONUtil::SetInt(0));
    TJSONUtil::Add(pedido.get(), "Parametros", std::move(parametros));
    // Goes straight to TClientWS because this answer has its rows directly in "result", without
    // the conteudo and livre levels that ConsultaMiddlewareResposta reads.
    const std::string retorno = TClientWS::_ExecutaServico(ambiente->URL(), "TVendaroAPI/ConsultaRetaguarda", nullptr,
                                                           static_cast<int32_t>(ambiente->TimeOutConsulta()), false,
                                                           pedido.get(), pIdConexao);
    if (!core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->VersaoBeta)
      LogCargaPOS("Dados de retorno da consulta de inicialização \"528\": \r\nURL: " + ambiente->URL() +
                  "\r\nMétodo: TVendaroAPI/ConsultaRetaguarda\r\nRetorno: " + retorno);
    const auto json = TJSONUtil::ParseJSONValue(retorno);
    const core::TJSONValue* resultado = json ? TJSONUtil::GetValue(json.get(), "result") : nullptr;
    // An answer without an array, or with an empty one, leaves the environment as it was and
    // raises nothing.
    if (resultado && resultado->IsArray()) {
      // Each row writes over the one before, so with several rows the last one stands.
      for (const auto& e : resultado->GetArray()) {
        // A missing field reads as false, which shuts the ptReplicaEstoque steps.
        ambiente->SetReplicaEstoque(TJSONUtil::GetBool(&e, "Fil_ReplicaEstoque", false));
        ambiente->SetCodEstoque(TJSONUtil::GetStr(&e, "ECF_EstChave"));
        ambiente->SetCodECF(TJSONUtil::GetStr(&e, "ECF_Chave"));
        ambiente->SetCodFilial(TJSONUtil::GetStr(&e, "Filial"));
        // The answer brings only the price table's key; the zero drops an id that could belong to
        // a table set earlier.
        ambiente->SetECFTabPreID(0);
        ambiente->SetECFTabPreChave(TJSONUtil::GetStr(&e, "ECF_TabPreChave"));
      }
    }
  } catch (const std::exception& e) {
    // The cause is noted as the last error first, then replaced by a general exception with the
    // query's details. Its text is carried along but its type is not.
    const std::string mensagem = TServicoCargaClass::MensagemErro("ConsultaDadosECFFilial", e);
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(pServico.TrataErro("ConsultaDadosECFFilial", mensagem, ""));
    throw core::TVexollException(
        std::string(kFalhaConsultaCarga) +
        "\r\nVerifique a configuração do Middleware Matriz no POS.\r\nVerifique se o Middleware Matriz está ativo."
        "\r\nTabela: Inicialização - Origem: " + pOrigem + " - Tipo: 528 - Versão: 1 - Usuário: " +
        pUsuario + " - Máquina: " + maquina + "\r\nErro: " + mensagem);
  }
}

// Asks the middleware for its settings and derives the key of the database it uses. True means
// pChave was filled; false means the answer had no Config and pChave is untouched. pRetorno keeps
// the raw answer for the caller.
bool ChaveBancoRetaguardaCarga(std::string& pRetorno, std::string& pChave) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  TClientWS::ConectaMiddleware(ambiente->URL(), "C", pRetorno, nullptr,
                               static_cast<int32_t>(ambiente->TimeOutConsulta()));
  // Thrown and not returned as false, so that no answer at all can be told from an answer without
  // settings.
  if (pRetorno.empty())
    throw core::TVexollException("Erro ao consultar chave do banco de dados no middleware da matriz!");
  // "livre" carries the settings as a JSON text; an object in its place is read as well.
  const auto json = TJSONUtil::ParseJSONText(pRetorno);
  const core::TJSONValue* resultado = json ? TJSONUtil::GetObj(json.get(), "result") : nullptr;
  const core::TJSONValue* conteudo = resultado ? TJSONUtil::GetObj(resultado, "conteudo") : nullptr;
  const core::TJSONValue* livre = conteudo ? TJSONUtil::GetValue(conteudo, "livre") : nullptr;
  // Owns the tree parsed from the text. livre points into it afterwards, so it has to be declared
  // outside the if and live until the settings are read.
  core::TJSONValuePtr livreLido;
  if (livre && livre->IsString()) {
    livreLido = TJSONUtil::ParseJSONText(livre->GetString());
    // Text that does not parse leaves livre null, and the function ends in false below.
    livre = livreLido.get();
  }
  const core::TJSONValue* config = livre && TJSONUtil::IsObject(livre) ? TJSONUtil::GetObj(livre, "Config") : nullptr;
  if (!config) return false;
  const auto cfg = core::TCfgMiddlewareHelper::fromJSON(config);
  const auto banco = cfg->GetBancodeDados();
  // Host, database and user make up the key, so a change in another setting of the database does
  // not alter it.
  pChave = core::TCfgBancodeDadosHelper::getChave(banco->Host, banco->Database, banco->Usuario);
  return true;
}

void TServicoCargaPOS::ConsultaDadosECFFilial(const std::string& pUsuario) {
  ConsultaTerminalCarga(*this, FIdConexao, pUsuario, GetCodigoConsultaRetaguardaNovoPOS());
}

// Compares the keys and drops the one found. bConsultaRealizada lets the caller tell a different
// key from a check that could not be made.
bool TServicoCargaPOS::ChaveBancoRetaguardaValida(bool& bConsultaRealizada) {
  std::string chave;
  return ChaveBancoRetaguardaValidaCarga(bConsultaRealizada, chave, nullptr);
}

// Describes this service to EntradaCarga as a set of callbacks and returns its answer. The
// callbacks hold this and references to the arguments, so none of them may be kept or called after
// this function returns.
bool TServicoCargaPOS::IniciaImportacaoCarga(const std::string& pUsuario, const std::string& pChaveParticipante) {
  TEntradaCarga entrada;
  entrada.Servico = "TServicoCargaPOS";
  entrada.InicializaParametros = [this] { InicializaParametros(); };
  entrada.ConsultaTerminal = [&] { ConsultaDadosECFFilial(pUsuario); };
  // The date offered is not used here, and without a registered AtualizaBuscaProdutos nothing
  // happens.
  entrada.AtualizaBusca = [this](platform::TDateTime) {
    if (auto e = EtapaRegistradaCarga("AtualizaBuscaProdutos")) e(*this);
  };
  // True lets the load go on. On false, status and log get the same text, chosen by consultou: a
  // key that differs, or a check that could not be made and waits for the next connection.
  entrada.Pareamento = [this](std::string& pStatus, std::string& pLog) {
    bool consultou = false;
    if (ChaveBancoRetaguardaValida(consultou)) return true;
    pStatus = pLog =
        consultou ? "Chave do banco de dados não é a mesma configurada no POS\r\nChavePOS=" +
                        core::TInicializadorWSLocal::GetDadosAmbiente()->ChaveBanco()
                  : "Não foi possível realizar a validação da chave do middleware da retaguarda!\r\n"
                    "Nova tentativa de conexão será realizada na próxima conexão!";
    return false;
  };
  entrada.IniciaCarga = [this] { IniciaCarga(); };
  return EntradaCarga(TravaCargaPOS(), pChaveParticipante, entrada);
}

bool TServicoCargaPOS::EtapaLiberada(const TEtapaCarga& pEtapa) const {
  return EtapaLiberadaCarga(pEtapa, FQuantidadeConfiguracoes, FQuantidadeProdutos, FEPrimeiraCarga);
}

void TServicoCargaPOS::ExecutaEtapa(const TEtapaCarga& pEtapa) {
  // Configuration steps run on FServicoCargaConfiguracao and not on this object. The return means
  // a name missing from that table is not looked for in the registry.
  if (pEtapa.Objeto == ocConfiguracao) {
    const auto& etapas = EtapasConfiguracao();
    if (auto e = etapas.find(pEtapa.Operacao); e != etapas.end()) (FServicoCargaConfiguracao.get()->*(e->second))();
    return;
  }
  if (auto e = EtapaRegistradaCarga(pEtapa.Operacao)) e(*this);
}

// Hands preparation, load and the pass over inconsistencies to ExecutaCarga. The first two share
// emAndamento by reference: prepara sets it and carga reads it, so the preparation has to run
// first.
void TServicoCargaPOS::IniciaCarga() {
  LogCargaPOS("TServicoCargaPOS -> Carga Inicada.");
  bool emAndamento = false;
  const auto prepara = [&] {
    DefineTipoDeCarga(false, false);
    FApenasParticipante = false;
    FTabelaAnterior.clear();
    FQuantidadeConfiguracoes = 0;
    // A resumed load starts from the counts already imported. If the run before stopped after 120
    // products, the counter starts at 120 and the ptProduto steps open again; a new load starts at
    // 0.
    emAndamento = GetCargaEmAndamento();
    FQuantidadeParticipantes = emAndamento ? GetQuantidadeParticipantesImportados() : 0;
    FQuantidadeProdutos = emAndamento ? GetQuantidadeProdutosImportados() : 0;
  };
  const auto carga = [&] {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // A participant key limits the run to that participant. The return comes before any table is
    // reset or load date written, so the regular load's window is not moved. The flag is set
    // before the step because ArgumentosParticipante reads it.
    if (!core::Trim(ambiente->ChaveParticipante()).empty()) {
      FApenasParticipante = true;
      if (auto e = EtapaRegistradaCarga("ImportaParticipanteETabelasFilhas")) e(*this);
      return;
    }
    // A resumed load keeps the tables' state, so that what was already imported is still known.
    if (!emAndamento) ZeraTabelasCarga();
    // One instant, taken before the steps, serves as the mark of the whole load. Rows changed
    // while the steps run are later than it and are not lost to the next window.
    const platform::TDateTime agora = GetDataHoraAtual();
    const std::string textoAgora = platform::FormatDateTimeBR(agora);
    LogCargaPOS("TServicoCargaPOS -> Data Atual (Será gravada em AmbienteUltimaCarga): " + textoAgora);
    // Checked before the date is written anywhere; a mark of 0 would otherwise be stored as the
    // load's time.
    if (agora == 0) throw core::TVexollException(SemDataHoraServidorCarga());
    // A resumed load keeps the instant stored by the run that began it. Moving it forward would
    // skip the changes made between the two runs.
    if (!emAndamento) SetUltimaCargaIncremental(agora);
    if (ambiente->PrimeiraCarga() <= 0) {
      GravaPrimeiraCarga(agora);
      // Set by hand on a first load, so the configuration gates open without asking whether
      // something changed.
      FQuantidadeConfiguracoes = 1;
      DefineTipoDeCarga(true, false);
      // Runs outside the sequence, on a first load only, and needs a database at version 513 or
      // later. It follows DefineTipoDeCarga so that the importer already knows the kind of load.
      if (FDB->VersaoAtualBancoDados() >= 513) FServicoCargaConfiguracao->ImportaNumeracaoNota();
    } else {
      FQuantidadeConfiguracoes = RetornaMudancaCFG() ? 1 : 0;
      // Without a recorded date of the last load, a terminal that has had its first load is asked
      // for everything again.
      DefineTipoDeCarga(false, GetDataDaUltimaCarga() == 0);
      ExcluiRegistros();
    }
    for (const TEtapaCarga& etapa : kSequenciaCarga) {
      // Checked right before each step and not all at once, so a counter changed by one step
      // counts for the gates after it.
      if (!EtapaLiberada(etapa)) continue;
      // Steps behind ptCargaPosterior run like the others but leave no starting line in the log.
      if (etapa.Porta != ptCargaPosterior)
        LogCargaPOS("TServicoCargaPOS -> Iniciou Carga " + std::string(etapa.Operacao) + ": " + textoAgora);
      ExecutaEtapa(etapa);
    }
    LogCargaPOS("TServicoCargaPOS -> Gravando Final da Carga -> Data: " + textoAgora);
    // Pending windows are written before the end of the load. If writing them fails, the load is
    // not marked as finished, and an exception from a step skips both.
    GravaPendenciasCarga();
    GravaFimDaCarga();
  };
  ExecutaCarga("TServicoCargaPOS", prepara, carga, [this] {
    if (auto e = EtapaRegistradaCarga("ImportaInconsistencias")) e(*this);
  });
}

}  // namespace vx::dataload
