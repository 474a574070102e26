#pragma once
// The process-wide settings holder: the current ini settings, whether the POS database is
// configured, and a list of validation messages gathered while the service starts. Every
// thread reads it; a lock guards it, and readers keep the settings object they got alive
// while new settings replace it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "core/settings/ini_ws_local.h"
#include "core/mensagem_validacao.h"

namespace vx::core {

class TUWSLocal {
 public:
  static TUWSLocal& GetInstance();

  // The current settings; none before the first load.
  std::shared_ptr<TIniWSLocal> Ini() const;
  void SetIni(std::shared_ptr<TIniWSLocal> Value);
  // The five database settings are all non-empty.
  bool AcessoBancoDeDadosPOS() const;
  void SetAcessoBancoDeDadosPOS(bool Value);
  // Keep messages of kind tpDebug.
  bool Debug() const;
  void SetDebug(bool Value);
  std::int64_t IdConexao() const;
  void SetIdConexao(std::int64_t Value);

  // A copy of the message list holding the same messages.
  TMensagemValidacaoList MensagemValidacaoList() const;
  void LimparMensagens();

  // These add to the message list, not to the log file. A tpDebug message is dropped
  // unless Debug is on.
  void RegistraLog(const TMensagemValidacaoList& pLista);
  void RegistraLog(const std::shared_ptr<TMensagemValidacao>& pMensagem);
  // A new message whose key and text are pMensagem.
  void RegistraLog(TEnumTipMsg pTipo, const std::string& pMensagem);

  // True when the list holds an error.
  bool IsExecucaoComErros() const;
  // The texts of the errors in list order, joined by CR LF.
  std::string RelatorioDeErros() const;

 private:
  TUWSLocal() = default;

  mutable std::mutex mutex_;
  std::shared_ptr<TIniWSLocal> FIni;
  bool FAcessoBancoDeDadosPOS = false;
  bool FDebug = false;
  std::int64_t FIdConexao = 0;
  TMensagemValidacaoList FMensagemValidacaoList;
};

}  // namespace vx::core
