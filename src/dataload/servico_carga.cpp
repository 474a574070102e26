#include "dataload/servico_carga.h"

#include <rapidjson/document.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/http/cliente_http.h"
#include "core/json/api_result.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "core/zip_files.h"
#include "dataload/client_ws.h"
#include "dataload/falha_carga.h"
#include "dataload/registros_retorno.h"
#include "dataload/resposta_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"
#include "enums/enums_database_load.h"
#include "platform/memoria_livre.h"
#include "platform/text_encoding.h"

namespace vx::dataload {

namespace {

namespace fs = std::filesystem;
using core::TJSONUtil;

// Every temporary folder of the load starts with this, so clean-up never leaves it.
constexpr const char* kPrefixoPastaCarga = "vxcarga";

// "Tabela: … - Origem: … - Tipo: … - Versão: …", the tail of every query failure text.
std::string RodapeConsultaCarga(int32_t pTipo, const std::string& pOrigem, int32_t pVersao) {
  return "Tabela: " + GetDescricaoTabela(pTipo) + " - Origem: " + pOrigem + " - Tipo: " + std::to_string(pTipo) +
         " - Versão: " + std::to_string(pVersao);
}

core::TJSONValuePtr ConteudoLivreCarga(const std::string& pJSON, bool pArray) {
  core::TJSONValuePtr json = TJSONUtil::ParseJSONText(pJSON);
  const core::TJSONValue* resultado = json ? TJSONUtil::GetObj(json.get(), "result") : nullptr;
  const core::TJSONValue* conteudo = resultado ? TJSONUtil::GetObj(resultado, "conteudo") : nullptr;
  const core::TJSONValue* livre = conteudo ? TJSONUtil::GetValue(conteudo, "livre") : nullptr;
  if (!livre || (pArray ? !TJSONUtil::IsArray(livre) : !TJSONUtil::IsObject(livre))) return nullptr;
  return TJSONUtil::Clone(livre);
}

// The tables whose answers take long to build: their queries may wait longer.
bool TabelaGrandeCarga(const core::TJSONValue& pPedido) {
  static constexpr int32_t kTabelasGrandes[] = {19, 21, 34, 40, 41, 42, 43, 46, 73, 77};
  const core::TJSONValue* tipo = TJSONUtil::IsObject(&pPedido) ? TJSONUtil::GetValue(&pPedido, "Tipo") : nullptr;
  if (!tipo || !tipo->IsInt()) return false;
  for (int32_t t : kTabelasGrandes)
    if (tipo->GetInt() == t) return true;
  return false;
}

std::mutex gTravaEsperaCarga;
std::condition_variable gSinalEsperaCarga;
bool gEsperasInterrompidas = false;
TEsperaCarga gEsperaCarga;

bool EsperaRealCarga(int64_t pSegundos) {
  std::unique_lock trava(gTravaEsperaCarga);
  return !gSinalEsperaCarga.wait_for(trava, std::chrono::seconds(pSegundos), [] { return gEsperasInterrompidas; });
}

core::TJSONValuePtr ParNomeValorCarga(const std::string& pNome, const std::string& pValor) {
  auto par = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(par.get(), "Nome", TJSONUtil::NewJSONString(pNome));
  TJSONUtil::Add(par.get(), "Valor", TJSONUtil::NewJSONString(pValor));
  return par;
}

}  // namespace

void DefineEsperaCarga(TEsperaCarga pEspera) {
  std::lock_guard trava(gTravaEsperaCarga);
  gEsperaCarga = std::move(pEspera);
}

void InterrompeEsperasCarga(bool pInterrompe) {
  {
    std::lock_guard trava(gTravaEsperaCarga);
    gEsperasInterrompidas = pInterrompe;
  }
  gSinalEsperaCarga.notify_all();
  // A middleware slow to answer would hold the stop for as long as its time-out (minutes for
  // the large tables): its requests end with the stop.
  core::EncerraGrupoHttp(kGrupoHttpMiddleware, pInterrompe);
}

void VerificaInterrupcaoCarga() {
  bool interrompida;
  {
    std::lock_guard trava(gTravaEsperaCarga);
    interrompida = gEsperasInterrompidas;
  }
  if (interrompida) throw core::TVexollException(kCargaInterrompida);
}

namespace {
// Waits pSegundos through the clock in place; false when the server stopped meanwhile.
bool EsperaNovaTentativaCarga(int64_t pSegundos) {
  TEsperaCarga espera;
  {
    std::lock_guard trava(gTravaEsperaCarga);
    if (gEsperasInterrompidas) return false;
    espera = gEsperaCarga;
  }
  if (espera) return espera(pSegundos);
  return pSegundos <= 0 || EsperaRealCarga(pSegundos);
}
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

// ---- middleware -------------------------------------------------------------------------

void TServicoCargaClass::FalhaOperacao(const std::string& pContexto, const std::exception& pErro,
                                       const std::string& pTabela) {
  const std::string texto = TrataErro(pContexto, pErro, pTabela);
  TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
  if (ErroImportacaoEstrutural(pErro)) throw;
}

int64_t TServicoCargaClass::TempoLimiteConsulta(const core::TJSONValue* pPedido) const {
  const int64_t tempo = core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutConsulta();
  if (tempo < FConvencoes.TempoMinimoTabelasGrandes && pPedido && TabelaGrandeCarga(*pPedido))
    return FConvencoes.TempoMinimoTabelasGrandes;
  return tempo;
}

std::shared_ptr<core::TAPIResult> TServicoCargaClass::ConsultaMiddleware(const std::string& /*pCodFil*/,
                                                                         const std::string& pMetodo,
                                                                         bool pRetornoArray,
                                                                         const core::TJSONValue* pJSONObj) {
  return ConsultaMiddlewareResposta(pMetodo, pRetornoArray, pJSONObj, nullptr);
}

std::shared_ptr<core::TAPIResult> TServicoCargaClass::ConsultaMiddlewareResposta(
    const std::string& pMetodo, bool pRetornoArray, const core::TJSONValue* pJSONObj,
    std::shared_ptr<TRespostaArquivoCarga>* pResposta) {
  try {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    const std::string endereco = ambiente->URL();
    const auto tempo = static_cast<int32_t>(TempoLimiteConsulta(pJSONObj));
    std::string retorno, registro;
    if (pResposta) {
      auto resposta = std::make_shared<TRespostaArquivoCarga>(kPrefixoPastaCarga);
      TClientWS::_ExecutaServicoArquivo(endereco, pMetodo, nullptr, tempo, false, pJSONObj, FIdConexao,
                                        resposta->Caminho());
      if (CargaRegistraDetalhes()) {
        uint64_t tamanho = 0;
        const std::string inicio = resposta->Inicio(core::kLimiteCorpoLog + 1, tamanho);
        registro = core::CorpoParaLog(inicio, static_cast<size_t>(tamanho));
      }
      retorno = resposta->LeTexto();
      *pResposta = std::move(resposta);
    } else {
      retorno = TClientWS::_ExecutaServico(endereco, pMetodo, nullptr, tempo, false, pJSONObj, FIdConexao);
      if (CargaRegistraDetalhes()) registro = core::CorpoParaLog(retorno);
    }
    if (CargaRegistraDetalhes())
      core::RegistraLogFile(kLogCarga, "Dados de retorno da consulta: \r\nURL: " + endereco + "\r\nMétodo: " +
                                           pMetodo + "\r\nRetorno: " + registro);
    auto resultado = TClientWS::TrataRetorno(retorno, true);
    if (!resultado)
      throw core::TVexollException(std::string(kFalhaConsultaCarga) + "\r\nRetorno não reconhecido ou inválido.");
    core::TJSONValuePtr livre = ConteudoLivreCarga(retorno, pRetornoArray);
    resultado->Conteudo()->Livre = livre ? std::make_shared<core::TJSONLivre>(std::move(livre)) : nullptr;
    return resultado;
  } catch (const std::exception& e) {
    const std::string texto = TrataErro("ConsultaMiddleware", e, "");
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
    throw;
  }
}

std::shared_ptr<TArquivo> TServicoCargaClass::ConsultaDadosRetaguarda(const std::string& pOrigem, int32_t pTipo,
                                                                      const std::string& pDescricaoComplementarTabela,
                                                                      core::TJSONValuePtr pParametros,
                                                                      int32_t pVersao) {
  // A stop asked for meanwhile ends the run before anything more is asked of the back office.
  VerificaInterrupcaoCarga();
  const std::string tabela = GetNomeTabela(pTipo);
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  const bool rastreia = pTipo != kTabelaInicioCarga && !situacao->ImportandoInconsistencia();
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (rastreia) {
    situacao->SetTabelaAtual(tabela);
    situacao->SetDescricaoTabela(GetDescricaoTabela(pTipo) + pDescricaoComplementarTabela);
    item = situacao->AtualizaSitucacaoTabela(tabela, 0, pDescricaoComplementarTabela, "", 0);
    item->AtualizaHoraInicioConsulta();
    situacao->SetTotalRegistros(0);
  }
  // The retries counted are this query's: a query that gave up leaves none for the next.
  FTentativaAtual = 0;
  // A table that could not finish an earlier window is asked from that window's start.
  const std::string inicioJanela = rastreia ? JanelaPendenteCarga(pTipo, pParametros.get()) : std::string();
  const std::string parametrosTexto = pParametros ? TJSONUtil::ToString(pParametros.get()) : "";
  auto dados = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(dados.get(), "Origem", TJSONUtil::NewJSONString(pOrigem));
  TJSONUtil::Add(dados.get(), "Tipo", TJSONUtil::SetInt(pTipo));
  TJSONUtil::Add(dados.get(), "Versao", TJSONUtil::SetInt(pVersao));
  TJSONUtil::Add(dados.get(), "TamanhoBloco", TJSONUtil::SetInt(kTamanhoBlocoConsulta));
  if (pParametros) TJSONUtil::Add(dados.get(), "Parametros", std::move(pParametros));

  std::shared_ptr<TArquivo> resultado;
  int32_t quantidade = 0;
  // A query that failed for good writes no status row: a row of no rows to import would
  // count the table as imported, and the run that resumes the load would pass it over.
  const auto fechaConsulta = [&](bool pGrava) {
    if (!rastreia) return;
    item->AtualizaHoraTerminoConsulta();
    item->SetTotalRegistrosImportar(quantidade);
    if (pGrava) GravaCargaStatus(*item, "C");
  };
  try {
    for (;;) {
      // The archive stays in the reply's file until it is unpacked.
      std::shared_ptr<TRespostaArquivoCarga> arquivoResposta;
      const auto resposta =
          ConsultaMiddlewareResposta("TVendaroAPI/ConsultaDadosRetaguarda", false, dados.get(), &arquivoResposta);
      const auto controle = resposta->Controle();
      if (!controle->Err) {
        FTentativaAtual = 0;
        if (auto livre = std::dynamic_pointer_cast<core::TJSONLivre>(resposta->Conteudo()->Livre)) {
          if (auto retorno = TDadosConsultaRetaguardaHelper::fromJSON(livre->JSON())) {
            resultado = retorno->Arquivo;
            quantidade = retorno->QtdeRegistros;
            // The file is read against the count: rows that did not come are told there.
            if (resultado) {
              resultado->QtdeRegistros = quantidade;
              resultado->QtdeRegistrosFalha = retorno->QtdeRegistrosFalha;
              resultado->Tabela = rastreia ? pTipo : 0;
              resultado->InicioJanela = inicioJanela;
            } else if (rastreia && (!retorno->QtdeRegistrosFalha.empty() || quantidade > 0)) {
              // Rows announced, or a count that is none, and no file: nothing proves the
              // table whole.
              const std::string motivo = MotivoRespostaIncompleta(retorno->QtdeRegistrosFalha, quantidade, 0, 0);
              RegistraPendenciaCarga(pTipo, inicioJanela, motivo);
              throw TCargaIncompleta(motivo);
            }
          }
        }
        if (resultado && arquivoResposta && arquivoResposta->Recortado() &&
            resultado->Base64 == arquivoResposta->Marca()) {
          resultado->Base64.clear();
          resultado->Resposta = std::move(arquivoResposta);
        }
        if (pTipo != kTabelaInicioCarga) {
          GravaUltimaTabelaAtualizada(pTipo);
          if (!situacao->ImportandoInconsistencia()) situacao->SetTotalRegistros(quantidade);
        }
        break;
      }
      const std::string mensagem = controle->Msg;
      const std::string minusculas = core::LowerCase(mensagem);
      if (controle->Cod == enums::TEnumAPIResultCodConsultaSemDados ||
          minusculas.find("sem dados") != std::string::npos) {
        situacao->SetUltimoErro(TrataErro("ImportaTabela.ConsultaMiddleware", mensagem, tabela));
        break;
      }
      const bool expirou = minusculas.find("timed out") != std::string::npos;
      const auto espera = core::TInicializadorWSLocal::GetDadosAmbiente()->TimeOutConsulta();
      if (expirou && FTentativaAtual <= GetNumeroMaximoTentativasConsultaMatriz()) {
        core::RegistraLogFile(kLogCarga, std::string(kFalhaConsultaCarga) + "\r\n" +
                                             RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem +
                                             "\r\nUma nova tentativa de conexão será realizada em (" +
                                             std::to_string(espera) +
                                             ") segundos, caso o problema persista verifique a configuração de "
                                             "TimeOut da consulta a retaguarda no POS.");
        ++FTentativaAtual;
        // A server that stops meanwhile ends the query as one without retries left.
        if (EsperaNovaTentativaCarga(espera)) continue;
      }
      std::string texto = std::string(kFalhaConsultaCarga) + "\r\n";
      if (expirou) texto += "Verifique a configuração de TimeOut para Consulta a Retaguarda do POS.\r\n";
      texto += RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem;
      core::RegistraLogFile(kLogCarga, texto);
      throw core::TVexollException(texto);
    }
  } catch (const std::exception& e) {
    // A query ended by the server's stop fails as the stop, not as the middleware.
    VerificaInterrupcaoCarga();
    std::string contexto = "Origem: " + pOrigem + "Tipo: " + std::to_string(pTipo) + "Versao: " + std::to_string(pVersao);
    if (!core::Trim(pDescricaoComplementarTabela).empty())
      contexto += "Descricao Complementar: " + pDescricaoComplementarTabela;
    contexto += "\r\n";
    if (!parametrosTexto.empty()) contexto += "Parametros: " + parametrosTexto + "\r\n";
    situacao->SetUltimoErro(
        TrataErro("ConsultaDadosRetaguarda", contexto + MensagemErro("ConsultaDadosRetaguarda", e), tabela));
    resultado = nullptr;
    quantidade = 0;
    fechaConsulta(!ErroImportacaoEstrutural(e));
    if (!ErroImportacaoEstrutural(e)) {
      // Nothing came that proves the table whole: it holds back its window like a short one.
      if (rastreia && !dynamic_cast<const TCargaIncompleta*>(&e))
        RegistraPendenciaCarga(pTipo, inicioJanela,
                               "Consulta não realizada: " + MensagemErro("ConsultaDadosRetaguarda", e));
      return nullptr;
    }
    const std::string mensagem = e.what();
    // Told of the middleware only when the middleware or the network failed: the database's
    // own refused connection is the database's.
    const auto tipo = TipoFalhaCarga(e);
    if ((tipo == TTipoFalhaCarga::tfRede || tipo == TTipoFalhaCarga::tfMiddleware) &&
        core::LowerCase(mensagem).find("connection refused") != std::string::npos)
      throw core::TVexollException(std::string(kFalhaConsultaCarga) +
                                   "\r\nVerifique a configuração do Middleware Matriz no POS.\r\nVerifique se o "
                                   "Middleware Matriz está ativo.\r\n" +
                                   RodapeConsultaCarga(pTipo, pOrigem, pVersao) + "\r\nErro: " + mensagem);
    throw;
  }
  fechaConsulta(true);
  return resultado;
}

core::TJSONValuePtr TServicoCargaClass::MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                                        const std::string& pValor, const std::string& pNome,
                                                        const std::string& pstr_Ativo,
                                                        const std::string& pstr_Estoque,
                                                        platform::TDateTime pdateHour_Fim,
                                                        platform::TDateTime pdateHour_Inicio) {
  try {
    const bool algum = FEPrimeiraCarga || FCargaCompleta || pdateHour_Inicio > 0 || pdateHour_Fim > 0 ||
                       !pstr_Filial.empty() || !pstr_ECF.empty() || !pstr_Estoque.empty() || !pstr_Ativo.empty() ||
                       !pNome.empty();
    if (!algum) return nullptr;
    const platform::TDateTime inicio =
        pdateHour_Inicio > 0 ? pdateHour_Inicio : platform::TDateTime(platform::EncodeDate(1900, 1, 1));
    const platform::TDateTime fim = pdateHour_Fim > 0 ? pdateHour_Fim : platform::TDateTime(platform::Now() + 730);
    auto lista = TJSONUtil::NewJSONObjetList();
    TJSONUtil::Add(lista.get(), ParNomeValorCarga("dateHour_Inicio", platform::FormatDateTimeBR(inicio)));
    TJSONUtil::Add(lista.get(), ParNomeValorCarga("dateHour_Fim", platform::FormatDateTimeBR(fim)));
    if (!pstr_Filial.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Filial", pstr_Filial));
    if (!pstr_ECF.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_ECF", pstr_ECF));
    if (!pstr_Estoque.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Estoque", pstr_Estoque));
    if (!pstr_Ativo.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga("str_Ativo", pstr_Ativo));
    if (!pNome.empty() && !pValor.empty()) TJSONUtil::Add(lista.get(), ParNomeValorCarga(pNome, pValor));
    return lista;
  } catch (const std::exception& e) {
    FalhaOperacao("MontaParametros", e);
    return nullptr;
  }
}

core::TJSONValuePtr TServicoCargaClass::GetConteudoLivreArray(const std::string& pJSON) {
  try {
    return ConteudoLivreCarga(pJSON, true);
  } catch (const std::exception& e) {
    FalhaOperacao("GetConteudoLivreArray", e);
    return nullptr;
  }
}

core::TJSONValuePtr TServicoCargaClass::GetConteudoLivreObject(const std::string& pJSON) {
  try {
    return ConteudoLivreCarga(pJSON, false);
  } catch (const std::exception& e) {
    FalhaOperacao("GetConteudoLivreObject", e);
    return nullptr;
  }
}

// ---- file road --------------------------------------------------------------------------

void TServicoCargaClass::ResultDecodeBase64(const TArquivo* pArquivo, std::string& pArqZip) {
  pArqZip.clear();
  // Nothing to read makes no folder, so nothing is left behind to remove.
  if (!pArquivo || !pArquivo->TemBase64() || core::Trim(pArquivo->Nome).empty()) return;
  std::string pasta;
  try {
    // The name comes from outside and names the file written: anything but a plain name is
    // refused, so nothing is ever written beside or above the reply's own folder.
    const std::string nome = core::Trim(pArquivo->Nome);
    if (nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos)
      throw platform::Exception("Nome de arquivo inválido na resposta do middleware: " + nome);
    if (const auto& resposta = pArquivo->Resposta) {
      // Beside the reply, so both go with the folder once the archive is read.
      pasta = resposta->Pasta();
      const std::string caminho = pasta + "/" + nome;
      if (caminho == resposta->Caminho())
        throw platform::Exception("Nome de arquivo inválido na resposta do middleware: " + nome);
      resposta->GravaBase64(caminho);
      pArqZip = caminho;
      return;
    }
    std::string modelo = (fs::temp_directory_path() / (std::string(kPrefixoPastaCarga) + "XXXXXX")).string();
    if (!::mkdtemp(modelo.data())) {
      core::RegistraLogFile(kLogCarga, "ResultDecodeBase64.Diretório nao criado=" + modelo + "/");
      return;
    }
    pasta = modelo;
    const std::string bytes = core::DecodeBase64(core::Trim(pArquivo->Base64));
    const std::string caminho = pasta + "/" + nome;
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saida.close();
    if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + caminho);
    pArqZip = caminho;
  } catch (const std::exception& e) {
    std::error_code ec;
    if (!pasta.empty()) fs::remove_all(pasta, ec);
    pArqZip.clear();
    FalhaOperacao("ResultDecodeBase64", e);
  }
}

namespace {
// The back office writes its files in the single-byte page (Windows-1252); a file that
// already is UTF-8 is kept as it is.
std::string TextoArquivoCarga(std::string_view pBytes) {
  if (!platform::IsValidUtf8(pBytes)) return core::Trim(platform::AnsiToUtf8(pBytes));
  return core::Trim(pBytes);
}
}  // namespace

std::string TServicoCargaClass::GetFileToStrJSON(const std::string& pFileName) {
  try {
    if (core::Trim(pFileName).empty()) return "";
    std::ifstream entrada(pFileName, std::ios::binary);
    if (!entrada) return "";
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return TextoArquivoCarga(texto.view());
  } catch (const std::exception& e) {
    FalhaOperacao("GetFileToStrJSON", e);
    return "";
  }
}

void TServicoCargaClass::DeletaArquivos(const std::string& pArquivoZip, const std::vector<std::string>& pListArquivos) {
  try {
    std::error_code ec;
    for (const auto& arquivo : pListArquivos) fs::remove(arquivo, ec);
    if (pArquivoZip.empty()) return;
    fs::remove(pArquivoZip, ec);
    const fs::path pasta = fs::path(pArquivoZip).parent_path();
    // Only a folder the load made itself is removed with whatever the archive put in it.
    if (pasta.filename().string().rfind(kPrefixoPastaCarga, 0) == 0 && fs::is_directory(pasta, ec))
      fs::remove_all(pasta, ec);
  } catch (const std::exception& e) {
    FalhaOperacao("DeletaArquivos", e);
  }
}

namespace {

// Room for this many more members in each object row: the most an importer appends to a
// row (its references' ids, its list text and its own derived members).
constexpr rapidjson::SizeType kMembrosAcrescentadosCarga = 24;

// The member names of the answers' rows, kept once for the life of the process (never
// destroyed: a row, or a copy of one, holds them by reference wherever it goes). A row's
// names point here instead of to a copy of its own, so that the many look-ups by name of
// the adaptation and the writing read a few lines the cache keeps rather than a cold line
// per row and name. Names past the limits keep their own copy.
class TNomesLinhasLidasCarga {
 public:
  static constexpr size_t kMaximoNomes = 4096;
  static constexpr size_t kMaximoTamanho = 128;
  // The kept text equal to pNome; nullptr past the limits.
  static const char* Nome(std::string_view pNome) {
    if (pNome.size() > kMaximoTamanho) return nullptr;
    static TNomesLinhasLidasCarga& nomes = *std::make_unique<TNomesLinhasLidasCarga>().release();
    std::lock_guard lock(nomes.FTrava);
    if (const auto n = nomes.FNomes.find(pNome); n != nomes.FNomes.end()) return n->data();
    if (nomes.FNomes.size() >= kMaximoNomes) return nullptr;
    return nomes.FNomes.emplace(pNome).first->data();
  }

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view p) const { return std::hash<std::string_view>()(p); }
  };
  std::mutex FTrava;
  // Node-based: a kept text never moves.
  std::unordered_set<std::string, THash, std::equal_to<>> FNomes;
};

void ReservaMembrosCarga(core::TJSONValue& pLinhas) {
  // This RapidJSON has no reserve for objects: members added and taken off leave their room.
  core::TAlocadorJSON alocador;
  // The kept names of the row before, by place: rows mostly repeat them in the same order.
  std::vector<std::string_view> anteriores;
  for (auto& linha : pLinhas.GetArray()) {
    if (!linha.IsObject()) continue;
    size_t lugar = 0;
    for (auto m = linha.MemberBegin(); m != linha.MemberEnd(); ++m, ++lugar) {
      const std::string_view nome(m->name.GetString(), m->name.GetStringLength());
      if (lugar == anteriores.size()) anteriores.emplace_back();
      std::string_view& mantido = anteriores[lugar];
      if (mantido.data() == nullptr || mantido != nome) {
        const char* texto = TNomesLinhasLidasCarga::Nome(nome);
        if (!texto) {
          mantido = {};
          continue;
        }
        mantido = std::string_view(texto, nome.size());
      }
      m->name.SetString(rapidjson::StringRef(mantido.data(), static_cast<rapidjson::SizeType>(mantido.size())));
    }
    const rapidjson::SizeType membros = linha.MemberCount();
    for (rapidjson::SizeType i = 0; i < kMembrosAcrescentadosCarga; ++i) {
      core::TJSONValue nome(rapidjson::StringRef("")), valor;
      linha.AddMember(nome, valor, alocador);
    }
    linha.EraseMember(linha.MemberBegin() + membros, linha.MemberEnd());
  }
}

}  // namespace

namespace {

// A row's signature: its members' names and values, in order, mixed into 64 bits (two rows
// the same in every member are one row).
uint64_t MisturaCarga(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ULL;
  return h ^ (h >> 29);
}

uint64_t AssinaturaTextoCarga(uint64_t h, const char* p, size_t n) {
  uint64_t f = 0xcbf29ce484222325ULL;
  for (size_t i = 0; i < n; ++i) f = (f ^ static_cast<unsigned char>(p[i])) * 0x100000001b3ULL;
  return MisturaCarga(MisturaCarga(h, n), f);
}

uint64_t AssinaturaValorCarga(uint64_t h, const core::TJSONValue& v) {
  h = MisturaCarga(h, static_cast<uint64_t>(v.GetType()));
  if (v.IsString()) return AssinaturaTextoCarga(h, v.GetString(), v.GetStringLength());
  if (v.IsInt64()) return MisturaCarga(h, static_cast<uint64_t>(v.GetInt64()));
  if (v.IsUint64()) return MisturaCarga(h, v.GetUint64());
  if (v.IsDouble()) {
    const double d = v.GetDouble();
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return MisturaCarga(h, bits);
  }
  if (v.IsObject()) {
    for (const auto& m : v.GetObject())
      h = AssinaturaValorCarga(AssinaturaTextoCarga(h, m.name.GetString(), m.name.GetStringLength()), m.value);
    return MisturaCarga(h, v.MemberCount());
  }
  if (v.IsArray()) {
    for (const auto& e : v.GetArray()) h = AssinaturaValorCarga(h, e);
    return MisturaCarga(h, v.Size());
  }
  return h;
}

uint64_t AssinaturaLinhaCarga(const core::TJSONValue& pLinha) { return AssinaturaValorCarga(0, pLinha); }

}  // namespace

std::string MotivoRespostaIncompleta(const std::string& pFalhaQuantidade, int64_t pAnunciadas, int64_t pRecebidas,
                                     int64_t pDistintas) {
  std::string motivo = "Resposta do middleware incompleta: ";
  if (!pFalhaQuantidade.empty())
    return motivo + "a quantidade de registros anunciada (QtdeRegistros) está " + pFalhaQuantidade +
           ", o que não permite confirmar que todos os registros vieram; " + std::to_string(pDistintas) +
           " registros recebidos.";
  if (pDistintas > pAnunciadas)
    return motivo + "a quantidade de registros anunciada (QtdeRegistros) é " + std::to_string(pAnunciadas) +
           ", menor que os " + std::to_string(pDistintas) +
           " registros recebidos, o que não permite confirmar que todos os registros vieram.";
  motivo += std::to_string(pDistintas) + " de " + std::to_string(pAnunciadas) + " registros anunciados recebidos";
  if (pRecebidas > pDistintas) motivo += " (" + std::to_string(pRecebidas - pDistintas) + " repetidos)";
  return motivo + ".";
}

namespace {

// The rows of an answer's archive as lists of a bounded size. An entry small enough is read
// whole, as one list, as before. A bigger one (a middleware that sends a whole table in one
// page, whatever page size was asked for) is cut while it is unpacked into lists of at most
// the page size asked for and about kBytesPedaco bytes, each handed on as a file of its own:
// a reply's size never decides the load's memory. The entry is read twice: first to tell its
// page (UTF-8 or the back office's single-byte page, for the whole entry as before), then to
// cut it.
class TPedacosArquivoCarga {
 public:
  static constexpr int64_t kArquivoInteiro = 1 << 20;
  static constexpr size_t kLinhasPedaco = TServicoCargaClass::kTamanhoBlocoConsulta;
  static constexpr size_t kBytesPedaco = 1 << 20;

  explicit TPedacosArquivoCarga(core::TLeitorZip& pLeitor) : FLeitor(pLeitor) {}

  // The next list's text and its entry's name; false after the last entry. An entry cut in
  // pieces that is not one JSON list raises as it is found out, after the lists before it.
  bool Proxima(std::string& pNome, std::string& pTexto) {
    for (;;) {
      if (!FCortando) {
        int64_t tamanho = -1;
        if (!FLeitor.AbreProxima(FNome, tamanho)) return false;
        pNome = FNome;
        if (tamanho >= 0 && tamanho <= kArquivoInteiro) {
          std::string bytes;
          bytes.reserve(static_cast<size_t>(tamanho));
          char buffer[65536];
          for (size_t n; (n = FLeitor.Le(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
          pTexto = TextoArquivoCarga(bytes);
          return true;
        }
        FAnsi = !Utf8();
        FLeitor.Reabre();
        Inicia();
      }
      pNome = FNome;
      if (Pedaco(pTexto)) return true;
      FCortando = false;
    }
  }

 private:
  enum TFase { fAntes, fDentro, fFim };

  [[noreturn]] void NaoLista() const {
    throw platform::Exception("Arquivo " + fs::path(FNome).filename().string() +
                              " não contém uma lista JSON de registros.");
  }
  static bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

  // Where the whole UTF-8 sequences of pTexto end: a sequence its last bytes begin is left
  // for the next piece.
  static size_t FimSequencias(const std::string& pTexto) {
    const size_t n = pTexto.size();
    for (size_t k = 1; k <= std::min<size_t>(3, n); ++k) {
      const auto b = static_cast<unsigned char>(pTexto[n - k]);
      if ((b & 0xC0) == 0x80) continue;
      const size_t tamanho = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      return tamanho > k ? n - k : n;
    }
    return n;
  }
  bool Utf8() {
    std::string resto;
    char buffer[65536];
    for (size_t n; (n = FLeitor.Le(buffer, sizeof buffer)) > 0;) {
      resto.append(buffer, n);
      const size_t fim = FimSequencias(resto);
      if (!platform::IsValidUtf8(std::string_view(resto).substr(0, fim))) return false;
      resto.erase(0, fim);
    }
    return platform::IsValidUtf8(resto);
  }

  void Inicia() {
    FCortando = true;
    FFase = fAntes;
    FProfundidade = 0;
    FTexto = FEscape = FEmitiu = false;
    FDados.clear();
    FPosicao = 0;
    FElemento.clear();
    FPedaco.clear();
    FLinhas = FLinhasEntrada = 0;
  }
  void Emite(std::string& pTexto) {
    pTexto = "[" + FPedaco + "]";
    FPedaco.clear();
    FLinhas = 0;
    FEmitiu = true;
  }
  // Ends the row being read; true when the list is then full.
  bool FechaElemento(bool pUltimo) {
    const std::string elemento = core::Trim(FElemento);
    FElemento.clear();
    if (elemento.empty()) {
      if (pUltimo && FLinhasEntrada == 0) return false;  // "[]"
      NaoLista();
    }
    if (FLinhas) FPedaco += ',';
    FPedaco += elemento;
    ++FLinhas;
    ++FLinhasEntrada;
    return FLinhas >= kLinhasPedaco || FPedaco.size() >= kBytesPedaco;
  }
  // The next list of the entry being cut; false once it gave all.
  bool Pedaco(std::string& pTexto) {
    for (;;) {
      if (FPosicao >= FDados.size()) {
        char buffer[65536];
        const size_t n = FLeitor.Le(buffer, sizeof buffer);
        if (n == 0) {
          if (FFase != fFim) NaoLista();
          if (FLinhas > 0 || !FEmitiu) {
            Emite(pTexto);
            return true;
          }
          return false;
        }
        FDados = FAnsi ? platform::AnsiToUtf8(std::string_view(buffer, n)) : std::string(buffer, n);
        FPosicao = 0;
      }
      size_t inicio = FPosicao;
      bool cheio = false;
      for (; FPosicao < FDados.size() && !cheio; ++FPosicao) {
        const char c = FDados[FPosicao];
        if (FFase == fAntes) {
          if (Branco(c)) continue;
          if (c != '[') NaoLista();
          FFase = fDentro;
          inicio = FPosicao + 1;
        } else if (FFase == fFim) {
          if (!Branco(c)) NaoLista();
        } else if (FTexto) {
          if (FEscape) FEscape = false;
          else if (c == '\\') FEscape = true;
          else if (c == '"') FTexto = false;
        } else if (c == '"') {
          FTexto = true;
        } else if (c == '{' || c == '[') {
          ++FProfundidade;
        } else if ((c == '}' || c == ']') && FProfundidade > 0) {
          --FProfundidade;
        } else if (c == ']' || (c == ',' && FProfundidade == 0)) {
          FElemento.append(FDados, inicio, FPosicao - inicio);
          inicio = FPosicao + 1;
          cheio = FechaElemento(c == ']');
          if (c == ']') FFase = fFim;
        } else if (c == '}') {
          NaoLista();
        }
      }
      if (FFase == fDentro) FElemento.append(FDados, inicio, FPosicao - inicio);
      if (cheio) {
        Emite(pTexto);
        return true;
      }
    }
  }

  core::TLeitorZip& FLeitor;
  std::string FNome;
  bool FCortando = false;
  bool FAnsi = false;
  TFase FFase = fAntes;
  int FProfundidade = 0;
  bool FTexto = false, FEscape = false, FEmitiu = false;
  std::string FDados;
  size_t FPosicao = 0;
  std::string FElemento, FPedaco;
  size_t FLinhas = 0, FLinhasEntrada = 0;
};

}  // namespace

void TServicoCargaClass::LeArquivosJSON(const TArquivo* pArquivo, const std::string& pContexto,
                                        const std::function<void(core::TJSONValue& pLinhas)>& pAcao) {
  std::string zip;
  // An answer that came but cannot be read (its archive not written, broken or holding
  // something else than row lists) is a failed query, as one that did not come: reading it
  // as a table without rows would let the run move its window past rows never loaded.
  const auto ilegivel = [](const std::string& pDetalhe) {
    return TRespostaIlegivelCarga(std::string(kFalhaConsultaCarga) + "\r\nResposta do middleware ilegível: " +
                                  pDetalhe);
  };
  try {
    ResultDecodeBase64(pArquivo, zip);
    if (zip.empty() && pArquivo && pArquivo->TemBase64() && !core::Trim(pArquivo->Nome).empty())
      throw ilegivel("o arquivo " + core::Trim(pArquivo->Nome) + " da resposta não pôde ser gravado.");
    if (!zip.empty()) {
      // The archive's files are read straight from it, one at a time (a big one in lists of a
      // page each); the next one is read and parsed while the rows of this one are written
      // (so at most three are in memory).
      std::unique_ptr<core::TLeitorZip> leitorZip;
      try {
        leitorZip = std::make_unique<core::TLeitorZip>(zip);
      } catch (const std::exception& e) {
        // Memory that ran short while the answer was read is no fault of the answer's.
        if (TipoFalhaCarga(e) == TTipoFalhaCarga::tfMemoria) throw;
        throw ilegivel(e.what());
      }
      TPedacosArquivoCarga pedacos(*leitorZip);
      struct TLido {
        bool Fim = false;
        std::string Nome, Texto, Erro;
        core::TJSONValuePtr Linhas;
        std::vector<uint64_t> Assinaturas;  // one per row, as it came
      };
      // The reading thread also frees the rows of the file before the last one, and makes
      // room in each row for the members the importers append: either done on the writing
      // thread would take the reading thread's allocator, and wait for it.
      const auto aoLer = FAoLerArquivo;
      const auto le = [&pedacos, &aoLer, this](core::TJSONValuePtr pDescarta) {
        pDescarta.reset();
        TLido lido;
        lido.Fim = !pedacos.Proxima(lido.Nome, lido.Texto);
        if (lido.Fim) return lido;
        lido.Linhas = TJSONUtil::ParseJSONText(lido.Texto, lido.Erro);
        if (!FGravarLogJSON) lido.Texto = std::string();
        if (lido.Linhas && lido.Linhas->IsArray()) {
          lido.Assinaturas.reserve(lido.Linhas->Size());
          for (const auto& linha : lido.Linhas->GetArray()) lido.Assinaturas.push_back(AssinaturaLinhaCarga(linha));
          ReservaMembrosCarga(*lido.Linhas);
          if (aoLer && !lido.Linhas->Empty()) aoLer(*lido.Linhas);
        }
        return lido;
      };
      // A file's last block may still be with the server while the next file is handed
      // over (ImportaJSONListaAdiando): its rows are kept until that block is reported.
      core::TJSONValuePtr anteriores, atuais;
      int64_t recebidas = 0;
      // The rows are told apart by what they hold: a page sent twice does not stand in for
      // one left out.
      std::vector<uint64_t> assinaturas;
      if (pArquivo->QtdeRegistros > 0)
        assinaturas.reserve(static_cast<size_t>(std::min<int64_t>(pArquivo->QtdeRegistros, int64_t{1} << 18)));
      try {
        for (auto proximo = std::async(std::launch::async, le, nullptr);;) {
          TLido lido;
          try {
            lido = proximo.get();
          } catch (const std::exception& e) {
            if (TipoFalhaCarga(e) == TTipoFalhaCarga::tfMemoria) throw;
            throw ilegivel(e.what());
          }
          if (lido.Fim) break;
          // A stop asked for meanwhile ends the table before its next page is written.
          VerificaInterrupcaoCarga();
          proximo = std::async(std::launch::async, le, std::move(anteriores));
          if (!lido.Linhas || !TJSONUtil::IsArray(lido.Linhas.get()))
            throw ilegivel("Arquivo " + fs::path(lido.Nome).filename().string() +
                           " não contém uma lista JSON de registros." + (lido.Erro.empty() ? "" : " " + lido.Erro));
          if (FGravarLogJSON)
            core::RegistraLogFile(kLogCarga, pContexto + ".JSON: \r\n" + core::CorpoParaLog(lido.Texto));
          anteriores = std::move(atuais);
          atuais = std::move(lido.Linhas);
          recebidas += static_cast<int64_t>(TJSONUtil::Count(atuais.get()));
          assinaturas.insert(assinaturas.end(), lido.Assinaturas.begin(), lido.Assinaturas.end());
          const auto blocoAntes = FBlocoAdiado;
          pAcao(*atuais);
          // A block of an earlier file, which this one did not take, goes before its rows do.
          if (FBlocoAdiado && FBlocoAdiado == blocoAntes) ConcluiBlocoAdiado();
        }
        ConcluiBlocoAdiado();
        // Fewer distinct rows than announced (a page left out, maybe another sent twice in
        // its place), or a count that is none: the table is not proven whole. The rows that
        // came stay written, but the table holds back its window, which the next run asks
        // again; this run goes on with the other tables.
        std::sort(assinaturas.begin(), assinaturas.end());
        const auto distintas =
            static_cast<int64_t>(std::unique(assinaturas.begin(), assinaturas.end()) - assinaturas.begin());
        // A count lower than the distinct rows that came (0 among them) lies about the answer
        // as much as a higher one: it cannot vouch for the rows a page left out.
        if (!pArquivo->QtdeRegistrosFalha.empty() ||
            (pArquivo->QtdeRegistros >= 0 && pArquivo->QtdeRegistros != distintas)) {
          const std::string motivo = MotivoRespostaIncompleta(pArquivo->QtdeRegistrosFalha, pArquivo->QtdeRegistros,
                                                              recebidas, distintas);
          RegistraPendenciaCarga(pArquivo->Tabela, pArquivo->InicioJanela, motivo);
          throw TCargaIncompleta(motivo);
        }
      } catch (...) {
        // The rows of a block already sent are reported as they would have been.
        try {
          ConcluiBlocoAdiado();
        } catch (const std::exception&) {  // the first failure is the one raised
        }
        throw;
      }
    }
  } catch (...) {
    DeletaArquivos(zip, {});
    throw;
  }
  DeletaArquivos(zip, {});
}

bool TServicoCargaClass::ImportaArquivoLinhas(
    const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
    const std::function<bool(core::TJSONValue& pLinhas, const TContaLinhaCarga& pConta)>& pLinhas,
    const std::function<void()>& pPosEtapa) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  bool resultado = false;
  situacao->SetUltimoErro("");
  const bool conta = !situacao->ImportandoInconsistencia();
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (conta) item = situacao->AtualizaSitucacaoTabela(pTabela, 0, FDescricaoComplementarArquivo, "", 0);
  const TContaLinhaCarga contaLinha = [&](bool pGravada) {
    resultado = pGravada;
    if (!conta) return;
    item->AtualizaNumeroRegistrosImportados();
    if (!pGravada) item->AtualizaNumeroInconsistencias();
  };
  std::string estrutural;
  try {
    if (conta) item->AtualizaHoraInicioImportacao();
    LeArquivosJSON(pArquivo, pMetodo, [&](core::TJSONValue& pLinhasArquivo) {
      if (TJSONUtil::Count(&pLinhasArquivo) == 0) return;
      resultado = pLinhas(pLinhasArquivo, contaLinha);
    });
    if (pPosEtapa) pPosEtapa();
  } catch (const std::exception& e) {
    situacao->SetUltimoErro(TrataErro(pMetodo, e, pTabela));
    if (ErroImportacaoEstrutural(e)) estrutural = e.what();
  }
  // The table's rows are on disk before its import is reported.
  try {
    GravaBlocosEmDisco(pTabela);
  } catch (const std::exception& e) {  // recorded; only a structural failure comes here
    if (estrutural.empty()) estrutural = e.what();
  }
  if (conta) EncerraItemImportacao(*item, pTabela, estrutural.empty() && !TabelaPendenteCarga(pTabela));
  if (!estrutural.empty()) throw core::TVexollException(estrutural);
  return resultado;
}

void TServicoCargaClass::EncerraItemImportacao(TSituacaoImportacaoItem& pItem, const std::string& pTabela,
                                               bool pConcluida) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  pItem.AtualizaHoraTerminoImportacao();
  situacao->AtualizaSitucacaoTabela(pTabela, pItem.NumeroRegistrosImportados(), pItem.DescricaoComplementarTabela(),
                                    situacao->UltimoErro(), pItem.NumeroInconsistencias());
  if (pConcluida) GravaCargaStatus(pItem, "I");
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
