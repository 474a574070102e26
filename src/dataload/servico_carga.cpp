// The load's frame on both roads: the importers' connections, construction, the record of a
// failure, and the back office's time and configuration change that open a run. The
// middleware road (asking for a table, its waits and retries) is servico_carga_middleware.cpp;
// the file road (the kept answer's files read into rows) is servico_carga_arquivos.cpp.
#include "dataload/servico_carga.h"

#include <rapidjson/document.h>

#include <mutex>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"
#include "enums/enums_database_load.h"
#include "platform/memoria_livre.h"

namespace vx::dataload {

namespace {
using core::TJSONUtil;
}  // namespace

void DevolveMemoriaCarga() { platform::DevolveMemoriaLivre(); }

// ---- construction -----------------------------------------------------------------------

std::shared_ptr<core::TConexaoVexollPOSBancoDAO> NovaConexaoCarga(const core::TCfgBancodeDados& pCfg) {
  return core::TConexaoVexollPOSBancoDAO::Create(pCfg.Tipo, pCfg.Host, pCfg.Database, pCfg.Usuario, pCfg.Senha,
                                                 pCfg.Porta);
}

namespace {

// The importers' own connections (a step's writer and its error connection), kept from one
// importer to the next while a run goes on: the newer sequence makes an importer for each
// step, and each one opened two connections and closed them, two server processes started
// and ended for every table, most of the time of a table with no data. Only a connection
// left open and out of any transaction is kept; the writer's temporary tables and prepared
// statements are made again when missing and taken over when present.
struct TConexoesGuardadasCarga {
  static constexpr size_t kMaximo = 4;
  std::mutex Trava;
  int Runs = 0;
  std::vector<std::pair<std::string, std::shared_ptr<core::TConexaoVexollPOSBancoDAO>>> Livres;
};

TConexoesGuardadasCarga& ConexoesGuardadasCarga() {
  // Never destroyed: an importer may end after the statics at exit.
  static auto* conexoes = new TConexoesGuardadasCarga();
  return *conexoes;
}

std::string ChaveConexaoCarga(const core::TCfgBancodeDados& pCfg) {
  return std::to_string(static_cast<int>(pCfg.Tipo)) + '\n' + pCfg.Host + '\n' + pCfg.Porta + '\n' + pCfg.Database +
         '\n' + pCfg.Usuario + '\n' + pCfg.Senha;
}

void DevolveConexaoCarga(const std::string& pChave, std::shared_ptr<core::TConexaoVexollPOSBancoDAO> pConexao) {
  bool livre = false;
  try {
    livre = pConexao->VerificaConexao() && !pConexao->InTransaction();
  } catch (const std::exception&) {
  }
  if (!livre) return;
  auto& guardadas = ConexoesGuardadasCarga();
  std::lock_guard trava(guardadas.Trava);
  if (guardadas.Runs > 0 && guardadas.Livres.size() < TConexoesGuardadasCarga::kMaximo)
    guardadas.Livres.emplace_back(pChave, std::move(pConexao));
  // Otherwise closed as it leaves, after the lock.
}

}  // namespace

std::shared_ptr<core::TConexaoVexollPOSBancoDAO> ConexaoImportadorCarga(const core::TCfgBancodeDados& pCfg) {
  const std::string chave = ChaveConexaoCarga(pCfg);
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> conexao;
  auto& guardadas = ConexoesGuardadasCarga();
  {
    std::lock_guard trava(guardadas.Trava);
    if (guardadas.Runs == 0) return NovaConexaoCarga(pCfg);
    for (auto l = guardadas.Livres.begin(); l != guardadas.Livres.end(); ++l)
      if (l->first == chave) {
        conexao = std::move(l->second);
        guardadas.Livres.erase(l);
        break;
      }
  }
  if (!conexao) conexao = NovaConexaoCarga(pCfg);
  core::TConexaoVexollPOSBancoDAO* propria = conexao.get();
  return std::shared_ptr<core::TConexaoVexollPOSBancoDAO>(
      propria, [chave, conexao = std::move(conexao)](core::TConexaoVexollPOSBancoDAO*) mutable {
        DevolveConexaoCarga(chave, std::move(conexao));
      });
}

TConexoesRunCarga::TConexoesRunCarga() {
  auto& guardadas = ConexoesGuardadasCarga();
  std::lock_guard trava(guardadas.Trava);
  ++guardadas.Runs;
}

TConexoesRunCarga::~TConexoesRunCarga() {
  decltype(TConexoesGuardadasCarga::Livres) fechadas;
  auto& guardadas = ConexoesGuardadasCarga();
  {
    std::lock_guard trava(guardadas.Trava);
    if (--guardadas.Runs == 0) fechadas.swap(guardadas.Livres);
  }
}

void PlanosGenericosCarga(core::TConexaoVexollPOSBancoDAO& pDB) {
  if (pDB.Conn()->BackendName() != "postgresql") return;
  auto q = pDB.NewQuery();
  q->SQL().SetText("SET plan_cache_mode = force_generic_plan");
  q->ExecSQL();
}

TServicoCargaClass::TServicoCargaClass(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                                       std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados,
                                       const TConvencoesCarga& pConvencoes)
    : FConvencoes(pConvencoes), FBancodeDados(std::move(In_BancodeDados)) {
  if (!FBancodeDados)
    throw core::TVexollException("Dados de conexão com Banco da Dados do POS não inicializado. [TServicoCarga]");
  if (In_DB) {
    FDB = std::move(In_DB);
  } else {
    FDB = ConexaoImportadorCarga(*FBancodeDados);
    FConexaoInterna = true;
  }
  FDBErro = ConexaoImportadorCarga(*FBancodeDados);
}

TServicoCargaClass::~TServicoCargaClass() {
  // The calls that leave a block with the server take it back before they return; one left
  // by a failure is undone, its rows unreported, as the caller that would hear them is gone.
  DescartaBlocoAdiado();
}

void TServicoCargaClass::FalhaOperacao(const std::string& pContexto, const std::exception& pErro,
                                       const std::string& pTabela) {
  const std::string texto = TrataErro(pContexto, pErro, pTabela);
  TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
  if (ErroImportacaoEstrutural(pErro)) throw;
}

// ---- server time and configuration change -----------------------------------------------

core::TJSONValuePtr TServicoCargaClass::LeInicioCarga() {
  auto arquivo = ConsultaDadosRetaguarda(std::string(FConvencoes.Origem), kTabelaInicioCarga, "",
                                         MontaParametros("", "", "", "", "", "", 0, 0), 1);
  core::TJSONValuePtr ultima;
  if (!arquivo) return ultima;
  LeArquivosJSON(arquivo.get(), "RetornaDataHoraServidor", [&](core::TJSONValue& linhas) {
    if (const size_t n = TJSONUtil::Count(&linhas)) ultima = TJSONUtil::Clone(TJSONUtil::Item(&linhas, n - 1));
  });
  return ultima;
}

namespace {
std::string DataHoraServidorCarga(const core::TJSONValue* pLinha, const std::string& pMembro) {
  const core::TJSONValue* valor = pLinha ? TJSONUtil::GetValue(pLinha, pMembro) : nullptr;
  if (!valor) return "";
  std::string texto = core::Trim(TJSONUtil::ValueText(valor));
  for (char& c : texto) {
    if (c == '-') c = '/';
    else if (c == '.') c = ':';
  }
  return texto;
}
}  // namespace

std::string TServicoCargaClass::RetornaDataHoraServidor() {
  try {
    const auto linha = LeInicioCarga();
    return DataHoraServidorCarga(linha.get(), "HoraDoServidor");
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDataHoraServidor", e);
    return "";
  }
}

platform::TDateTime TServicoCargaClass::GetDataHoraAtual() {
  if (FDataHoraAtual > 0) return FDataHoraAtual;
  platform::TDateTime lida = 0;
  if (core::TryStrToDateTime(RetornaDataHoraServidor(), lida)) FDataHoraAtual = lida;
  return FDataHoraAtual;
}

platform::TDateTime TServicoCargaClass::GetDataHoraAtualConsulta() {
  return GetCargaEmAndamento() ? GetUltimaCargaIncremental() : GetDataHoraAtual();
}

platform::TDateTime TServicoCargaClass::GetDataDaUltimaCarga() {
  return core::TInicializadorWSLocal::GetDadosAmbiente()->UltimaCarga();
}

platform::TDateTime TServicoCargaClass::GetDataParaInicioDaCarga() {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const platform::TDateTime ultima = ambiente->UltimaCarga();
  // An environment row without a last load reads as 0, as never having loaded does.
  if (ultima.Value == 0 || ultima < platform::EncodeDate(1, 1, 2)) return platform::EncodeDate(2000, 1, 1);
  return ultima - static_cast<double>(ambiente->TimeOutCarga()) / 86400.0;
}

bool TServicoCargaClass::RetornaMudancaCFG() {
  try {
    const auto linha = LeInicioCarga();
    const std::string servidor = DataHoraServidorCarga(linha.get(), "HoraDoServidor");
    const std::string configuracao = DataHoraServidorCarga(linha.get(), std::string(FConvencoes.MembroAtualizacaoCfg));
    if (servidor.empty() || configuracao.empty()) return false;
    // Both read as date-times: day-first texts do not sort in time order across months.
    const platform::TDateTime dataConfiguracao = core::StrToDateTime(configuracao);
    const platform::TDateTime dataServidor = core::StrToDateTime(servidor);
    return dataConfiguracao > GetDataParaInicioDaCarga() && dataConfiguracao < dataServidor;
  } catch (const std::exception& e) {
    TrataErro("RetornaMudancaCFG", e, "");
    return false;
  }
}

bool TServicoCargaClass::Laboratorio() {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  return ambiente->CNPJInstalacao() == "40718293000155" || ambiente->BaseForcadaLaboratorio();
}

}  // namespace vx::dataload
