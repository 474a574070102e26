#pragma once
// The process-wide middleware state: the configuration received from the back office, the
// database version record, the control time stamps, the local settings, the CSRT codes per
// state and a log of validation messages with a report of its errors. Also the record of one
// session with the back-office middleware and the two process-wide print locks.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/mensagem_validacao.h"
#include "core/config/middleware_campos.h"
#include "core/vexoll_object.h"
#include "enums/enums_device_codes.h"
#include "platform/seam.h"

namespace vx::core {

class TCfgMiddleware;
class TIniMiddleware;
class TListaCSRT;

class TBase : public TBaseCampos {};
class TControles : public TControlesCampos {};

// The singleton. Its state is shared by every thread and guarded by one lock; the held
// objects themselves are the callers' to share with care.
class TMiddleware {
 public:
  static TMiddleware& GetInstance();

  // Each raises its TVexollException while unset: "Configurações ainda não foram carregadas.",
  // "Base ainda não foi carregada.", "Controles ainda não foram carregados.".
  std::shared_ptr<TCfgMiddleware> Config() const;
  void SetConfig(std::shared_ptr<TCfgMiddleware> Value);
  std::shared_ptr<TBase> Base() const;
  void SetBase(std::shared_ptr<TBase> Value);
  std::shared_ptr<TControles> Controles() const;
  void SetControles(std::shared_ptr<TControles> Value);

  bool Debug() const;
  void SetDebug(bool Value);
  std::string VersaoBPL() const { return "2.5"; }
  int32_t MaiorVersaoConsultaRetaguarda() const;
  void SetMaiorVersaoConsultaRetaguarda(int32_t Value);
  std::shared_ptr<TMensagemValidacaoList> MensagemValidacaoList() const;
  void SetMensagemValidacaoList(std::shared_ptr<TMensagemValidacaoList> Value);
  bool AcessaBanco() const;
  void SetAcessaBanco(bool Value);
  // Possibly none.
  std::shared_ptr<TIniMiddleware> Ini() const;
  void SetIni(std::shared_ptr<TIniMiddleware> Value);
  std::shared_ptr<TListaCSRT> ListaCSRT() const;
  void SetListaCSRT(std::shared_ptr<TListaCSRT> Value);

  // Read the local settings; with none set they raise "Configurações locais do middleware
  // ainda não foram carregadas.". Each date-driven flag is true once its date is set and passed.
  bool GerainfRespTec() const;
  bool GeravIcmsSubstituto() const;
  bool GeraindIntermed() const;
  enums::TEnumEmpresaResponsavel EmpresaResponsavel() const;

  // Appends the messages of pLista, in order (the same message objects).
  void RegistraLog(const TMensagemValidacaoList& pLista);
  // Appends the message unless it is a debug message and Debug is off.
  void RegistraLog(std::shared_ptr<TMensagemValidacao> pMensagem);
  // A new message whose key and text are pMensagem, unless debug while Debug is off.
  void RegistraLog(TEnumTipMsg pTipo, const std::string& pMensagem);
  // The texts of the error messages in order, separated by CR LF.
  std::string RelatorioDeErros() const;
  bool IsExecucaoComErros() const;

 private:
  TMiddleware();
  std::shared_ptr<TIniMiddleware> IniCarregado() const;

  mutable std::mutex FLock;
  std::shared_ptr<TCfgMiddleware> FConfig;
  std::shared_ptr<TBase> FBase;
  std::shared_ptr<TControles> FControles;
  bool FDebug = false;
  int32_t FMaiorVersaoConsultaRetaguarda = 0;
  std::shared_ptr<TMensagemValidacaoList> FMensagemValidacaoList;
  bool FAcessaBanco = false;
  std::shared_ptr<TIniMiddleware> FIni;
  std::shared_ptr<TListaCSRT> FListaCSRT;
};

// The two process-wide print locks.
std::mutex& scImpressao();
std::mutex& scImpressaoPDF();

// A CNPJ or CPF web-query component of the device layer, which registers how to make them.
class IConsultaWeb {
 public:
  virtual ~IConsultaWeb() = default;
};
using TFabricaConsultaWeb = std::function<std::shared_ptr<IConsultaWeb>()>;

// One connection to the back-office middleware: the caller's identification and, on demand,
// the CNPJ and CPF web-query components.
class TSessaoMiddleware : public TVexollObject, public TSessaoMiddlewareCampos {
 public:
  explicit TSessaoMiddleware(const std::string& pChave = "");

  // The device layer's makers of the two components.
  static platform::Seam<TFabricaConsultaWeb>& FabricaConsultaCNPJ();
  static platform::Seam<TFabricaConsultaWeb>& FabricaConsultaCPF();

  // The component, made on first use; with no maker registered, a TVexollException.
  std::shared_ptr<IConsultaWeb> GetZUZiConsultaCNPJ();
  std::shared_ptr<IConsultaWeb> GetZUZiConsultaCPF();
  void ZUZiConsultaCNPJFree() { FZUZiConsultaCNPJ.reset(); }
  void ZUZiConsultaCPFFree() { FZUZiConsultaCPF.reset(); }
};

}  // namespace vx::core
