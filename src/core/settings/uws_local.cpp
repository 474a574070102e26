/*
 * Holds one process-wide object whose settings pointer, flags, connection id and message list
 * share a single lock. Getters hand out copies taken under that lock, so a caller works on its
 * copy while another thread stores new values. Messages gathered through the RegistraLog overloads
 * feed the error check and the error report, until LimparMensagens empties the list.
 */
#include "core/settings/uws_local.h"

namespace vx::core {

TUWSLocal& TUWSLocal::GetInstance() {
  static TUWSLocal instance;
  return instance;
}

std::shared_ptr<TIniWSLocal> TUWSLocal::Ini() const {
  std::lock_guard lock(mutex_);
  return FIni;
}

void TUWSLocal::SetIni(std::shared_ptr<TIniWSLocal> Value) {
  std::lock_guard lock(mutex_);
  FIni = std::move(Value);
}

bool TUWSLocal::AcessoBancoDeDadosPOS() const {
  std::lock_guard lock(mutex_);
  return FAcessoBancoDeDadosPOS;
}

void TUWSLocal::SetAcessoBancoDeDadosPOS(bool Value) {
  std::lock_guard lock(mutex_);
  FAcessoBancoDeDadosPOS = Value;
}

bool TUWSLocal::Debug() const {
  std::lock_guard lock(mutex_);
  return FDebug;
}

void TUWSLocal::SetDebug(bool Value) {
  std::lock_guard lock(mutex_);
  FDebug = Value;
}

std::int64_t TUWSLocal::IdConexao() const {
  std::lock_guard lock(mutex_);
  return FIdConexao;
}

void TUWSLocal::SetIdConexao(std::int64_t Value) {
  std::lock_guard lock(mutex_);
  FIdConexao = Value;
}

TMensagemValidacaoList TUWSLocal::MensagemValidacaoList() const {
  std::lock_guard lock(mutex_);
  return FMensagemValidacaoList;
}

void TUWSLocal::LimparMensagens() {
  std::lock_guard lock(mutex_);
  FMensagemValidacaoList.Clear();
}

void TUWSLocal::RegistraLog(const TMensagemValidacaoList& pLista) {
  std::lock_guard lock(mutex_);
  FMensagemValidacaoList.Merge(pLista);
}

void TUWSLocal::RegistraLog(const std::shared_ptr<TMensagemValidacao>& pMensagem) {
  std::lock_guard lock(mutex_);
  // FDebug is read directly because the lock is already held and std::mutex is not recursive:
  // calling Debug() here would lock it a second time. A null message is ignored.
  if (pMensagem && (pMensagem->Tipo() != tpDebug || FDebug)) FMensagemValidacaoList.Add(pMensagem);
}

void TUWSLocal::RegistraLog(TEnumTipMsg pTipo, const std::string& pMensagem) {
  auto mensagem = std::make_shared<TMensagemValidacao>(pMensagem);
  mensagem->SetTipo(pTipo);
  mensagem->SetMensagem(pMensagem);
  // Called without the lock, since the overload for a single message takes it and applies the
  // debug filter.
  RegistraLog(mensagem);
}

bool TUWSLocal::IsExecucaoComErros() const {
  std::lock_guard lock(mutex_);
  for (const auto& m : FMensagemValidacaoList)
    if (m && m->Tipo() == tpErro) return true;
  return false;
}

std::string TUWSLocal::RelatorioDeErros() const {
  std::lock_guard lock(mutex_);
  std::string result;
  bool primeiro = true;
  for (const auto& m : FMensagemValidacaoList) {
    if (!m || m->Tipo() != tpErro) continue;
    // The flag, not an empty result, tells the first error, so an error with an empty text still
    // gets its separator.
    if (!primeiro) result += "\r\n";
    result += m->Mensagem();
    primeiro = false;
  }
  return result;
}

}  // namespace vx::core
