/*
 * Keeps the process's shared configuration and message log behind one mutex, and makes a session's
 * web-query components on demand. The pointer getters return a shared pointer copied under the
 * lock, so an object stays alive for its caller even if another thread replaces it, but the lock
 * does not cover later use of its contents. Configuration, base and local settings start out unset
 * and must be supplied before the methods that need them are called. Messages enter through
 * RegistraLog and come out as an error flag or a joined report. Sessions have no lock of their
 * own.
 */
#include "core/config/middleware.h"

#include "core/config/middleware_config.h"
#include "core/config/middleware_ini.h"
#include "core/vexoll_exception.h"
#include "enums/t_enum.h"

namespace vx::core {

TMiddleware& TMiddleware::GetInstance() {
  // Constructed on the first call, once even when threads race for it.
  static TMiddleware instancia;
  return instancia;
}

TMiddleware::TMiddleware()
    : FControles(std::make_shared<TControles>()),
      FMensagemValidacaoList(std::make_shared<TMensagemValidacaoList>(true)),
      FListaCSRT(std::make_shared<TListaCSRT>()) {}

std::shared_ptr<TCfgMiddleware> TMiddleware::Config() const {
  std::lock_guard lock(FLock);
  if (!FConfig) throw TVexollException("Configurações ainda não foram carregadas.");
  return FConfig;
}
void TMiddleware::SetConfig(std::shared_ptr<TCfgMiddleware> Value) {
  std::lock_guard lock(FLock);
  // If this was the last reference, the old configuration is destroyed here with FLock held, so
  // its destructor must not call back into TMiddleware: the mutex is not recursive. Setting null
  // makes Config() throw again.
  FConfig = std::move(Value);
}

std::shared_ptr<TBase> TMiddleware::Base() const {
  std::lock_guard lock(FLock);
  if (!FBase) throw TVexollException("Base ainda não foi carregada.");
  return FBase;
}
void TMiddleware::SetBase(std::shared_ptr<TBase> Value) {
  std::lock_guard lock(FLock);
  FBase = std::move(Value);
}

std::shared_ptr<TControles> TMiddleware::Controles() const {
  std::lock_guard lock(FLock);
  // The constructor supplies this object, so the exception arises only after SetControles was
  // given null.
  if (!FControles) throw TVexollException("Controles ainda não foram carregados.");
  return FControles;
}
void TMiddleware::SetControles(std::shared_ptr<TControles> Value) {
  std::lock_guard lock(FLock);
  FControles = std::move(Value);
}

bool TMiddleware::Debug() const {
  std::lock_guard lock(FLock);
  return FDebug;
}
void TMiddleware::SetDebug(bool Value) {
  std::lock_guard lock(FLock);
  FDebug = Value;
}

int32_t TMiddleware::MaiorVersaoConsultaRetaguarda() const {
  std::lock_guard lock(FLock);
  return FMaiorVersaoConsultaRetaguarda;
}
void TMiddleware::SetMaiorVersaoConsultaRetaguarda(int32_t Value) {
  std::lock_guard lock(FLock);
  FMaiorVersaoConsultaRetaguarda = Value;
}

std::shared_ptr<TMensagemValidacaoList> TMiddleware::MensagemValidacaoList() const {
  std::lock_guard lock(FLock);
  return FMensagemValidacaoList;
}
void TMiddleware::SetMensagemValidacaoList(std::shared_ptr<TMensagemValidacaoList> Value) {
  std::lock_guard lock(FLock);
  FMensagemValidacaoList = std::move(Value);
}

bool TMiddleware::AcessaBanco() const {
  std::lock_guard lock(FLock);
  return FAcessaBanco;
}
void TMiddleware::SetAcessaBanco(bool Value) {
  std::lock_guard lock(FLock);
  FAcessaBanco = Value;
}

std::shared_ptr<TIniMiddleware> TMiddleware::Ini() const {
  std::lock_guard lock(FLock);
  return FIni;
}
void TMiddleware::SetIni(std::shared_ptr<TIniMiddleware> Value) {
  std::lock_guard lock(FLock);
  FIni = std::move(Value);
}

std::shared_ptr<TListaCSRT> TMiddleware::ListaCSRT() const {
  std::lock_guard lock(FLock);
  return FListaCSRT;
}
void TMiddleware::SetListaCSRT(std::shared_ptr<TListaCSRT> Value) {
  std::lock_guard lock(FLock);
  FListaCSRT = std::move(Value);
}

// Takes FLock through Ini(), so it must not be called with the lock already held. The returned
// pointer keeps the settings alive while the caller reads them.
std::shared_ptr<TIniMiddleware> TMiddleware::IniCarregado() const {
  auto ini = Ini();
  if (!ini) throw TVexollException("Configurações locais do middleware ainda não foram carregadas.");
  return ini;
}

namespace {
// A Value of 0 means unset and gives false. TDateTime counts days with the time as a fraction, so
// a date of 45000 is not yet passed at 45000.0 but is at 45000.5, noon of that same day.
bool DataPassou(platform::TDateTime pData) { return pData.Value > 0 && platform::Now().Value > pData.Value; }
}  // namespace

bool TMiddleware::GerainfRespTec() const { return DataPassou(IniCarregado()->DataNT2018_005_CSRT); }
bool TMiddleware::GeravIcmsSubstituto() const { return DataPassou(IniCarregado()->DataNT2018_005_vICMSSubstituto); }
bool TMiddleware::GeraindIntermed() const { return DataPassou(IniCarregado()->DataNT2020_006); }
enums::TEnumEmpresaResponsavel TMiddleware::EmpresaResponsavel() const {
  return enums::TEnum::EmpresaResponsavelFromStr(IniCarregado()->Sistema);
}

void TMiddleware::RegistraLog(const TMensagemValidacaoList& pLista) {
  std::lock_guard lock(FLock);
  // SetMensagemValidacaoList may have left no list; a new one is made so that messages are not
  // lost.
  if (!FMensagemValidacaoList) FMensagemValidacaoList = std::make_shared<TMensagemValidacaoList>(true);
  FMensagemValidacaoList->Merge(pLista);
}

void TMiddleware::RegistraLog(std::shared_ptr<TMensagemValidacao> pMensagem) {
  if (!pMensagem) return;
  std::lock_guard lock(FLock);
  // Reads FDebug directly, because Debug() would lock FLock a second time on this thread.
  if (pMensagem->Tipo() == tpDebug && !FDebug) return;
  if (!FMensagemValidacaoList) FMensagemValidacaoList = std::make_shared<TMensagemValidacaoList>(true);
  FMensagemValidacaoList->Add(std::move(pMensagem));
}

void TMiddleware::RegistraLog(TEnumTipMsg pTipo, const std::string& pMensagem) {
  auto m = std::make_shared<TMensagemValidacao>(pMensagem);
  m->SetMensagem(pMensagem);
  // The type must be set before the message is handed on, as the other overload filters by it.
  m->SetTipo(pTipo);
  RegistraLog(std::move(m));
}

std::string TMiddleware::RelatorioDeErros() const {
  std::lock_guard lock(FLock);
  std::string relatorio;
  if (!FMensagemValidacaoList) return relatorio;
  for (const auto& m : *FMensagemValidacaoList) {
    if (!m || m->Tipo() != tpErro) continue;
    // Placed before a text once the report has content, so "A" and "B" give "A", CR LF, "B" with
    // nothing trailing. Empty texts at the start add no separator.
    if (!relatorio.empty()) relatorio += "\r\n";
    relatorio += m->Mensagem();
  }
  return relatorio;
}

bool TMiddleware::IsExecucaoComErros() const {
  std::lock_guard lock(FLock);
  if (!FMensagemValidacaoList) return false;
  for (const auto& m : *FMensagemValidacaoList)
    if (m && m->Tipo() == tpErro) return true;
  return false;
}

// This lock and scImpressaoPDF are separate mutexes: holding one does not keep out a holder of the
// other.
std::mutex& scImpressao() {
  static std::mutex m;
  return m;
}

std::mutex& scImpressaoPDF() {
  static std::mutex m;
  return m;
}

namespace {

std::shared_ptr<IConsultaWeb> Cria(const platform::Seam<TFabricaConsultaWeb>& pFabrica, const std::string& pNome) {
  // The fallback yields null when no maker is registered, so that case and a maker that returns
  // null end in the same exception.
  auto c = pFabrica.CallOr([] { return std::shared_ptr<IConsultaWeb>(); });
  if (!c) throw TVexollException("Consulta de " + pNome + " não disponível.");
  return c;
}

}  // namespace

TSessaoMiddleware::TSessaoMiddleware(const std::string& pChave) : TVexollObject(pChave) {
  // Assigned in the body because the member belongs to a base class and can't be named in this
  // initialiser list.
  TipoRetorno = enums::TEnumConexaoMiddlewareTipoRetorno_Simples;
}

// One seam serves all sessions. Registering another maker affects components made afterwards; a
// session that already holds one keeps it.
platform::Seam<TFabricaConsultaWeb>& TSessaoMiddleware::FabricaConsultaCNPJ() {
  static platform::Seam<TFabricaConsultaWeb> seam("Consulta de CNPJ não disponível.");
  return seam;
}

platform::Seam<TFabricaConsultaWeb>& TSessaoMiddleware::FabricaConsultaCPF() {
  static platform::Seam<TFabricaConsultaWeb> seam("Consulta de CPF não disponível.");
  return seam;
}

std::shared_ptr<IConsultaWeb> TSessaoMiddleware::GetZUZiConsultaCNPJ() {
  // If Cria throws, the member stays null and the next call tries again. After
  // ZUZiConsultaCNPJFree a new component is made, while callers still holding the old one keep it
  // alive.
  if (!FZUZiConsultaCNPJ) FZUZiConsultaCNPJ = Cria(FabricaConsultaCNPJ(), "CNPJ");
  return FZUZiConsultaCNPJ;
}

std::shared_ptr<IConsultaWeb> TSessaoMiddleware::GetZUZiConsultaCPF() {
  if (!FZUZiConsultaCPF) FZUZiConsultaCPF = Cria(FabricaConsultaCPF(), "CPF");
  return FZUZiConsultaCPF;
}

}  // namespace vx::core
