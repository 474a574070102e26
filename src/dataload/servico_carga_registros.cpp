// The load's own records: errors, failed rows, status rows, resume and the load dates of
// the environment row.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <system_error>

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "dataload/falha_carga.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

std::shared_ptr<core::TDBQuery> ComandoRegistroCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                                     const std::string& pSQL) {
  auto q = pDB->NewQuery();
  q->SQL().SetText(pSQL);
  return q;
}

// A status item's time text ("dd/mm/yyyy hh:mm:ss") as a parameter; empty is NULL.
void DataHoraRegistroCarga(core::TDBQuery& pQuery, const std::string& pParametro, const std::string& pTexto) {
  auto& p = pQuery.Params().ParamByName(pParametro);
  platform::TDateTime valor = 0;
  if (core::Trim(pTexto).empty() || !core::TryStrToDateTime(pTexto, valor)) p.Clear();
  else p.SetAsDateTime(valor);
}

// Whether pNome begins with pProcurado in the spelling pCaixa gives (a template argument, so
// the case function is inlined rather than called for each character).
template <char (*pCaixa)(char)>
bool GrafiaMembroCarga(const char* pNome, std::string_view pProcurado) {
  for (size_t c = 0; c < pProcurado.size(); ++c)
    if (pNome[c] != pCaixa(pProcurado[c])) return false;
  return true;
}

constexpr const char* kCondicaoTabelaImportada =
    "((CargaStatusDataHoraInicioImportacao IS NOT NULL AND CargaStatusDataHoraFimImportacao IS NOT NULL) OR "
    "CargaStatusQuantidadeRegistrosImportados = CargaStatusQuantidadeRegistrosImportar)";

}  // namespace

bool CargaRegistraDetalhes() {
  const auto ini = core::TUWSLocal::GetInstance().Ini();
  return ini && !ini->IniGuardaLocal()->VersaoBeta;
}

const core::TJSONValue* MembroCarga(const core::TJSONValue& pLinha, std::string_view pNome,
                                    bool (*pCabe)(const core::TJSONValue&)) {
  if (!pLinha.IsObject()) return nullptr;
  const auto cabe = [pCabe](const core::TJSONValue& pValor) { return !pCabe || pCabe(pValor); };
  const size_t n = pNome.size();
  // Each spelling's first member, as the three searches of GetValue would find them.
  bool exato = false;
  const core::TJSONValue *minusculo = nullptr, *maiusculo = nullptr;
  for (auto m = pLinha.MemberBegin(); m != pLinha.MemberEnd(); ++m) {
    if (m->name.GetStringLength() != n) continue;
    const char* nome = m->name.GetString();
    if (!exato && std::memcmp(nome, pNome.data(), n) == 0) {
      // The first of the name as given comes before any other spelling.
      if (cabe(m->value)) return &m->value;
      exato = true;
    }
    const auto igual = [&](char (*pCaixa)(char)) {
      for (size_t i = 0; i < n; ++i)
        if (nome[i] != pCaixa(pNome[i])) return false;
      return true;
    };
    if (!minusculo && igual(&platform::LowerAscii)) minusculo = &m->value;
    if (!maiusculo && igual(&platform::UpperAscii)) maiusculo = &m->value;
  }
  if (minusculo && cabe(*minusculo)) return minusculo;
  if (maiusculo && cabe(*maiusculo)) return maiusculo;
  return nullptr;
}

const std::string& TextoMembroCarga(const core::TJSONValue& pLinha, std::string_view pNome, std::string& pTexto) {
  pTexto.clear();
  if (std::all_of(pNome.begin(), pNome.end(), platform::IsBlank)) return pTexto;
  const core::TJSONValue* v = MembroCarga(pLinha, pNome);
  if (!v || v->IsNull()) return pTexto;
  if (v->IsString()) pTexto.assign(v->GetString(), v->GetStringLength());
  else pTexto = TJSONUtil::ValueText(v);
  return pTexto;
}

TMembrosLinhaCarga::TMembrosLinhaCarga(std::vector<std::string> pNomes)
    : FNomes(std::move(pNomes)), FAchados(FNomes.size()) {}

void TMembrosLinhaCarga::Localiza(const core::TJSONValue& pLinha) {
  for (auto& a : FAchados) a = {nullptr, nullptr, nullptr};
  if (!pLinha.IsObject()) return;
  size_t lugar = 0;
  for (auto m = pLinha.MemberBegin(); m != pLinha.MemberEnd(); ++m, ++lugar) {
    const size_t n = m->name.GetStringLength();
    const char* nome = m->name.GetString();
    if (lugar == FLugares.size()) FLugares.emplace_back();
    auto& [anterior, casamentos] = FLugares[lugar];
    if (anterior.size() != n || std::memcmp(anterior.data(), nome, n) != 0) {
      anterior.assign(nome, n);
      casamentos.clear();
      for (size_t i = 0; i < FNomes.size(); ++i) {
        const std::string& procurado = FNomes[i];
        if (procurado.size() != n) continue;
        const unsigned char grafias = (std::memcmp(nome, procurado.data(), n) == 0 ? 1 : 0) |
                                      (GrafiaMembroCarga<&platform::LowerAscii>(nome, procurado) ? 2 : 0) |
                                      (GrafiaMembroCarga<&platform::UpperAscii>(nome, procurado) ? 4 : 0);
        if (grafias) casamentos.emplace_back(i, grafias);
      }
    }
    for (const auto& [i, grafias] : casamentos) {
      auto& [exato, minusculo, maiusculo] = FAchados[i];
      if (!exato && (grafias & 1)) exato = &m->value;
      if (!minusculo && (grafias & 2)) minusculo = &m->value;
      if (!maiusculo && (grafias & 4)) maiusculo = &m->value;
    }
  }
}

const core::TJSONValue* TMembrosLinhaCarga::Membro(size_t pIndice, bool (*pCabe)(const core::TJSONValue&)) const {
  for (const core::TJSONValue* v : FAchados[pIndice])
    if (v && (!pCabe || pCabe(*v))) return v;
  return nullptr;
}

std::string TMembrosLinhaCarga::Texto(size_t pIndice) const {
  if (std::all_of(FNomes[pIndice].begin(), FNomes[pIndice].end(), platform::IsBlank)) return "";
  const core::TJSONValue* v = Membro(pIndice);
  if (!v || v->IsNull()) return "";
  if (v->IsString()) return std::string(v->GetString(), v->GetStringLength());
  return TJSONUtil::ValueText(v);
}

bool TextoMantidoJSONCarga(std::string_view pTexto) {
  static const std::array<bool, 256> validos = [] {
    std::array<bool, 256> t{};
    for (const char c : TJSONUtil::GetCaracteresValidos())
      if (static_cast<unsigned char>(c) < 0x80) t[static_cast<unsigned char>(c)] = true;
    return t;
  }();
  for (const char c : pTexto)
    if (!validos[static_cast<unsigned char>(c)]) return false;
  return true;
}

void RetiraMembroCarga(core::TJSONValue& pLinha, std::string_view pNome) {
  if (!pLinha.IsObject()) return;
  const size_t n = pNome.size();
  // RemovePair takes, in turn, the first member of the name as given, then the first of the
  // lower-case spelling among those left, then the first of the upper-case one: the same
  // three, found in one pass, go in one erasing each (from the last, so places hold).
  constexpr size_t kNenhum = static_cast<size_t>(-1);
  size_t exato = kNenhum, minusculo = kNenhum, maiusculo = kNenhum;
  size_t lugar = 0;
  for (auto m = pLinha.MemberBegin(); m != pLinha.MemberEnd(); ++m, ++lugar) {
    if (m->name.GetStringLength() != n) continue;
    const char* nome = m->name.GetString();
    if (exato == kNenhum && std::memcmp(nome, pNome.data(), n) == 0) {
      exato = lugar;
      continue;
    }
    if (minusculo == kNenhum && GrafiaMembroCarga<&platform::LowerAscii>(nome, pNome)) minusculo = lugar;
    else if (maiusculo == kNenhum && GrafiaMembroCarga<&platform::UpperAscii>(nome, pNome)) maiusculo = lugar;
    if (exato != kNenhum && minusculo != kNenhum && maiusculo != kNenhum) break;
  }
  std::array<size_t, 3> lugares = {exato, minusculo, maiusculo};
  std::sort(lugares.begin(), lugares.end());
  for (auto l = lugares.rbegin(); l != lugares.rend(); ++l)
    if (*l != kNenhum) pLinha.EraseMember(pLinha.MemberBegin() + static_cast<std::ptrdiff_t>(*l));
}

void TServicoCargaClass::ExecutaNaTransacao(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                            const std::function<void()>& pAcao) {
  pDB->StartTransaction();
  try {
    pAcao();
    pDB->Commit();
  } catch (...) {
    try {
      pDB->Rollback();
    } catch (...) {  // the failure that got here is the one worth reporting
    }
    throw;
  }
}

bool TServicoCargaClass::ExecutaContido(const std::string& pContexto, const std::string& pTabela,
                                        const std::function<void()>& pAcao) {
  const auto savepoint = [this](const char* pComando) {
    auto s = FDB->NewQuery();
    s->SQL().SetText(std::string(pComando) + " vx_auxiliar_carga");
    s->ExecSQL();
  };
  bool aberto = false;
  try {
    FDB->StartTransaction();
    savepoint("SAVEPOINT");
    aberto = true;
    pAcao();
    savepoint("RELEASE SAVEPOINT");
    return true;
  } catch (const std::exception& e) {
    try {
      if (aberto && FDB->InTransaction()) savepoint("ROLLBACK TO SAVEPOINT");
    } catch (...) {  // the helper's own failure is the one recorded; the rest is undone
      try {
        FDB->Rollback();
      } catch (...) {
      }
    }
    const auto situacao = TSituacaoImportacao::ObterInstancia();
    if (!situacao->ImportandoInconsistencia())
      for (const auto& item : situacao->SituacaoImportacaoItens())
        if (core::UpperCase(item->Tabela()) == core::UpperCase(pTabela) && item->DescricaoComplementarTabela().empty()) {
          item->AtualizaNumeroInconsistencias();
          break;
        }
    FalhaOperacao(pContexto, e, pTabela);
    return false;
  }
}

// ---- errors and failed rows -------------------------------------------------------------

std::string TServicoCargaClass::MensagemErro(const std::string& pOperacao, const std::exception& pErro) {
  static const std::string kServico = "TServicoCarga";
  const platform::soap::CurrentOperation operacao(kServico, pOperacao);
  // The text by the failure's kind: memory says so, and that the load is not complete.
  if (TipoFalhaCarga(pErro) == TTipoFalhaCarga::tfMemoria) return MensagemFalhaMemoriaCarga(pOperacao);
  return platform::soap::CallerMessage(pErro);
}

std::string TServicoCargaClass::TrataErro(const std::string& pMetodo, const std::exception& pErro,
                                          const std::string& pTabela) {
  return TrataErro(pMetodo, MensagemErro(pMetodo, pErro), pTabela);
}

std::string TServicoCargaClass::TrataErro(const std::string& pMetodo, const std::string& pErro,
                                          const std::string& pTabela) {
  std::string erro = pErro;
  const bool info = pErro.find("SEM DADOS CONSULTA TIPO") != std::string::npos && !core::Trim(pTabela).empty();
  if (info) erro += " TABELA [" + pTabela + "]";
  const std::string texto = std::string(info ? "INFO" : "ERRO") + " [WS TServicoCarga " + pMetodo + "]:\r\n" + erro;
  const bool detalhes = CargaRegistraDetalhes();
  if (info) {
    if (!detalhes) return "";
    core::RegistraLogFile(kLogCarga, texto);
    return texto;
  }
  core::RegistraLogFile(kLogCarga, texto);
  if (detalhes) return texto;
  try {
    ExecutaNaTransacao(FDBErro, [&] {
      auto q = ComandoRegistroCarga(FDBErro, std::string(FConvencoes.InsereErro));
      q->Params().ParamByName("tabela").SetAsInteger(GetCodigoTabela(pTabela));
      q->Params().ParamByName("erro").SetAsString(texto);
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    core::RegistraLogFile(kLogCarga, std::string("Erro ao realizar gravação na tabela \"cargaerro\" do VexoliPOS.") +
                                         "\r\n" + e.what());
    if (ErroImportacaoEstrutural(e)) throw;
  }
  return texto;
}

bool TServicoCargaClass::ErroImportacaoEstrutural(const std::string& pMensagem) {
  static constexpr std::array<std::string_view, 8> kMarcas = {"WRITING", "CONNECTION", "DATABASE SYSTEM", "MEMORY",
                                                              "CONNECT", "ADRESS",     "LISTENER",        "LOOKUP"};
  const std::string m = core::UpperCase(pMensagem);
  for (auto marca : kMarcas)
    if (m.find(marca) != std::string::npos) return true;
  // The server's stop ends the run as a structural failure does.
  return pMensagem.find(kCargaInterrompida) != std::string::npos;
}

bool TServicoCargaClass::ErroImportacaoEstrutural(const std::exception& pException) {
  // No memory or no thread to be had ("Resource temporarily unavailable") is no fault of a
  // row: the run cannot go on as if it were, whatever the text says.
  if (dynamic_cast<const std::bad_alloc*>(&pException) || dynamic_cast<const std::system_error*>(&pException))
    return true;
  return ErroImportacaoEstrutural(std::string(pException.what()));
}

namespace {
thread_local uint64_t tInconsistenciasRegistradas = 0;
}  // namespace

uint64_t TServicoCargaClass::InconsistenciasRegistradas() { return tInconsistenciasRegistradas; }

void TServicoCargaClass::TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela,
                                             const std::string& pErro, char pTipo, const std::string& pCampoChave) {
  std::string valorChave;
  try {
    if (const core::TJSONValue* v = TJSONUtil::IsObject(pJSON) ? TJSONUtil::GetValue(pJSON, pCampoChave) : nullptr)
      valorChave = core::Trim(TJSONUtil::ValueText(v));
    const std::string json = pJSON ? TJSONUtil::ToString(pJSON) : "";
    const int32_t codigo = GetCodigoTabela(pTabela);
    ExecutaNaTransacao(FDBErro, [&] {
      auto atualiza = ComandoRegistroCarga(FDBErro, std::string(FConvencoes.AtualizaInconsistencia));
      atualiza->Params().ParamByName("json").SetAsString(json);
      atualiza->Params().ParamByName("tabela").SetAsInteger(codigo);
      atualiza->Params().ParamByName("campo").SetAsString(pCampoChave);
      atualiza->Params().ParamByName("valor").SetAsString(valorChave);
      atualiza->ExecSQL();
      if (atualiza->RowsAffected() > 0) return;
      auto insere = ComandoRegistroCarga(FDBErro, std::string(FConvencoes.InsereInconsistencia));
      insere->Params().ParamByName("tabela").SetAsInteger(codigo);
      insere->Params().ParamByName("campo").SetAsString(pCampoChave);
      insere->Params().ParamByName("valor").SetAsString(valorChave);
      insere->Params().ParamByName("json").SetAsString(json);
      insere->Params().ParamByName("tipo").SetAsString(std::string(1, pTipo));
      insere->Params().ParamByName("erro").SetAsString(pErro);
      insere->ExecSQL();
    });
    ++tInconsistenciasRegistradas;
    if (pTipo == 'R') RegistraRecusaCarga(codigo);
  } catch (const std::exception& e) {
    TrataErro("TrataInconsistencia",
              "TABELA[" + pTabela + "] CAMPO_CHAVE[" + pCampoChave + "] VALOR_CHAVE[" + valorChave + "]\r\n" + e.what(),
              "");
    if (ErroImportacaoEstrutural(e)) throw;
  }
}

void TServicoCargaClass::ExcluiRegistroCargaInconsistencia(int64_t pCargaInconsistenciaId) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = ComandoRegistroCarga(FDB, "DELETE FROM CargaInconsistencia WHERE CargaInconsistenciaId = :id");
      q->Params().ParamByName("id").SetAsLargeInt(pCargaInconsistenciaId);
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("ExcluiRegistroCargaInconsistencia", e);
  }
}

std::shared_ptr<core::TDBQuery> TServicoCargaClass::RetornaQueryCargaInconsistencia() {
  try {
    auto q = ComandoRegistroCarga(
        FDB,
        "SELECT CargaInconsistenciaId, CargaInconsistenciaTabela, CargaInconsistenciaChaveCampo, "
        "CargaInconsistenciaChaveValor FROM CargaInconsistencia WHERE CargaInconsistenciaTabela > 0 AND "
        "CargaInconsistenciaAtivo = true ORDER BY CargaInconsistenciaId");
    q->Open();
    return q;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaQueryCargaInconsistencia", e);
    return nullptr;
  }
}

// ---- status rows and resume -------------------------------------------------------------

void TServicoCargaClass::GravaCargaStatus(const TSituacaoImportacaoItem& pItem, const std::string& pTipo) {
  const int32_t codigo = GetCodigoTabela(pItem.Tabela());
  if (codigo == 0) return;
  // The older schema keeps the status item's texts as they are.
  const auto hora = [this](core::TDBQuery& pQuery, const std::string& pParametro, const std::string& pTexto) {
    if (FConvencoes.StatusHorasTexto) pQuery.Params().ParamByName(pParametro).SetAsString(pTexto);
    else DataHoraRegistroCarga(pQuery, pParametro, pTexto);
  };
  try {
    ExecutaNaTransacao(FDB, [&] {
      std::shared_ptr<core::TDBQuery> q;
      if (pTipo == "C") {
        q = ComandoRegistroCarga(FDB, std::string(FConvencoes.InsereStatus));
        q->Params().ParamByName("importar").SetAsLargeInt(pItem.TotalRegistrosImportar());
        hora(*q, "inicio", pItem.HoraInicioConsulta());
        hora(*q, "fim", pItem.HoraTerminoConsulta());
      } else {
        q = ComandoRegistroCarga(FDB, std::string(FConvencoes.AtualizaStatus));
        hora(*q, "inicio", pItem.HoraInicioImportacao());
        hora(*q, "fim", pItem.HoraTerminoImportacao());
      }
      q->Params().ParamByName("tabela").SetAsInteger(codigo);
      q->Params().ParamByName("importados").SetAsLargeInt(pItem.TotalRegistrosImportados());
      q->Params().ParamByName("inconsistencias").SetAsLargeInt(pItem.TotalInconsistencias());
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    core::RegistraLogFile(kLogCarga, std::string("Erro ao realizar gravação na tabela \"cargastatus\" do VexoliPOS.") +
                                         "\r\n" + e.what());
    FalhaOperacao("GravaCargaStatus", e);
  }
}

std::shared_ptr<core::TDBQuery> TServicoCargaClass::GetTabelasImportadas() {
  try {
    auto q = ComandoRegistroCarga(
        FDB, std::string("SELECT CargaStatusTabela, CargaStatusQuantidadeRegistrosImportar, "
                         "CargaStatusQuantidadeRegistrosImportados, CargaStatusQuantidadeInconsistencias, "
                         "CargaStatusDataHoraInicioConsulta, CargaStatusDataHoraFimConsulta, "
                         "CargaStatusDataHoraInicioImportacao, CargaStatusDataHoraFimImportacao FROM CargaStatus "
                         "WHERE ") +
                 kCondicaoTabelaImportada + " ORDER BY CargaStatusId");
    q->Open();
    return q;
  } catch (const std::exception& e) {
    FalhaOperacao("GetTabelasImportadas", e);
    return nullptr;
  }
}

bool TServicoCargaClass::GetTabelaImportou(int32_t pTabela) {
  const auto q = GetTabelasImportadas();
  for (; q && !q->Eof(); q->Next())
    if (q->FieldByName("CargaStatusTabela").AsInteger() == pTabela)
      return !NecessariaRefeitaCarga(pTabela) && !TabelaGuardadaCarga(pTabela);
  return false;
}

namespace {
int64_t ImportadosRegistroCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB, int32_t pTabela) {
  auto q = ComandoRegistroCarga(pDB,
                                "SELECT CargaStatusQuantidadeRegistrosImportados FROM CargaStatus WHERE "
                                "CargaStatusTabela = :tabela ORDER BY CargaStatusId DESC LIMIT 1");
  q->Params().ParamByName("tabela").SetAsInteger(pTabela);
  q->Open();
  return q->Eof() ? 0 : q->Fields(0).AsLargeInt();
}
}  // namespace

int64_t TServicoCargaClass::GetQuantidadeParticipantesImportados() {
  try {
    return ImportadosRegistroCarga(FDB, 34);
  } catch (const std::exception& e) {
    FalhaOperacao("GetQuantidadeParticipantesImportados", e);
    return 0;
  }
}

int64_t TServicoCargaClass::GetQuantidadeProdutosImportados() {
  try {
    return ImportadosRegistroCarga(FDB, 41);
  } catch (const std::exception& e) {
    FalhaOperacao("GetQuantidadeProdutosImportados", e);
    return 0;
  }
}

// ---- the environment row ----------------------------------------------------------------

void TServicoCargaClass::AtualizaAmbiente(const std::string& pOperacao, const std::string& pSet,
                                          const std::optional<std::string>& pValor, bool pTransacao) {
  try {
    const auto executa = [&] {
      auto q = ComandoRegistroCarga(FDB, "UPDATE Ambiente SET " + pSet);
      if (pValor) q->Params().ParamByName("valor").SetTexto(*pValor);
      q->ExecSQL();
    };
    if (pTransacao) ExecutaNaTransacao(FDB, executa);
    else executa();
  } catch (const std::exception& e) {
    FalhaOperacao(pOperacao, e);
  }
}

namespace {
std::string TextoDataHoraAmbienteCarga(platform::TDateTime pValor) {
  core::TDBParam p("valor");
  p.SetAsDateTime(pValor);
  return *p.Texto();
}
}  // namespace

void TServicoCargaClass::GravaAcessoCommit() {
  AtualizaAmbiente("GravaAcessoCommit", std::string(FConvencoes.AmbienteAcessoCommit), std::nullopt, false);
}

void TServicoCargaClass::GravaPrimeiraCarga(platform::TDateTime pDataHora) {
  AtualizaAmbiente("GravaPrimeiraCarga", std::string(FConvencoes.AmbientePrimeiraCarga),
                   TextoDataHoraAmbienteCarga(pDataHora), true);
}

void TServicoCargaClass::GravaUltimaTabelaAtualizada(int32_t pTabela) {
  AtualizaAmbiente("GravaUltimaTabelaAtualizada", std::string(FConvencoes.AmbienteUltimaTabela),
                   std::to_string(pTabela), true);
}

void TServicoCargaClass::SetUltimaCargaIncremental(platform::TDateTime pData) {
  AtualizaAmbiente("SetUltimaCargaIncremental", "AmbienteUltimaCargaIncremental = :valor",
                   TextoDataHoraAmbienteCarga(pData), false);
}

void TServicoCargaClass::GravaFimDaCarga() {
  AtualizaAmbiente("GravaFimDaCarga",
                   "AmbienteUltimaCarga = AmbienteUltimaCargaIncremental, AmbienteUltimaCargaFim = localtimestamp, "
                   "AmbienteUltimaCargaIncremental = NULL",
                   std::nullopt, true);
}

void TServicoCargaClass::ZeraDataDaPrimeiraCarga() {
  AtualizaAmbiente("ZeraDataDaPrimeiraCarga", std::string(FConvencoes.AmbientePrimeiraCargaZerada), std::nullopt,
                   true);
}

void TServicoCargaClass::ZeraTabelasCarga() {
  try {
    ExecutaNaTransacao(FDB, [&] {
      for (std::string_view tabela : FConvencoes.TabelasZeradas)
        ComandoRegistroCarga(FDB, "TRUNCATE TABLE " + std::string(tabela))->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("ZeraTabelasCarga", e);
  }
}

platform::TDateTime TServicoCargaClass::GetUltimaCargaIncremental() {
  try {
    auto q = ComandoRegistroCarga(FDB, "SELECT AmbienteUltimaCargaIncremental FROM Ambiente LIMIT 1");
    q->Open();
    return q->Eof() ? platform::TDateTime(0) : q->Fields(0).AsDateTime();
  } catch (const std::exception& e) {
    FalhaOperacao("GetUltimaCargaIncremental", e);
    return 0;
  }
}

bool TServicoCargaClass::GetCargaEmAndamento() {
  try {
    auto q = ComandoRegistroCarga(FDB, "SELECT AmbienteUltimaCargaIncremental FROM Ambiente LIMIT 1");
    q->Open();
    return !q->Eof() && !q->Fields(0).IsNull();
  } catch (const std::exception& e) {
    FalhaOperacao("GetCargaEmAndamento", e);
    return false;
  }
}

}  // namespace vx::dataload
