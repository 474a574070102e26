#pragma once
// The middleware's local settings (with the log level recorded per integration) and the
// technical-responsible codes (CSRT) per state, which live in the middleware state.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/config/middleware_ini_campos.h"

namespace vx::core {

class TIniMiddleware : public TIniMiddlewareCampos {
 public:
  TIniMiddleware() { GetGuardaLocal(); }

  // The log levels recorded per integration, kept within 1..9999 (0 or less gives 1).
  int32_t NivelLogGravadoIntegracaoZevu() const { return FNivelLogGravadoIntegracaoZevu; }
  int32_t NivelLogGravadoIntegracaoMercos() const { return FNivelLogGravadoIntegracaoMercos; }
  int32_t NivelLogGravadoIntegracaoTarvo() const { return FNivelLogGravadoIntegracaoTarvo; }
  int32_t NivelLogGravadoIntegracaoConsistem() const { return FNivelLogGravadoIntegracaoConsistem; }
  int32_t NivelLogGravadoIntegracaoMagazord() const { return FNivelLogGravadoIntegracaoMagazord; }
  int32_t NivelLogGravadoIntegracaoGimplus() const { return FNivelLogGravadoIntegracaoGimplus; }
  int32_t NivelLogGravadoIntegracaoWebStore() const { return FNivelLogGravadoIntegracaoWebStore; }
  void SetNivelLogGravadoIntegracaoZevu(int32_t Value) { FNivelLogGravadoIntegracaoZevu = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoMercos(int32_t Value) { FNivelLogGravadoIntegracaoMercos = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoTarvo(int32_t Value) { FNivelLogGravadoIntegracaoTarvo = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoConsistem(int32_t Value) { FNivelLogGravadoIntegracaoConsistem = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoMagazord(int32_t Value) { FNivelLogGravadoIntegracaoMagazord = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoGimplus(int32_t Value) { FNivelLogGravadoIntegracaoGimplus = Nivel(Value); }
  void SetNivelLogGravadoIntegracaoWebStore(int32_t Value) { FNivelLogGravadoIntegracaoWebStore = Nivel(Value); }

 private:
  static int32_t Nivel(int32_t Value) { return Value <= 0 ? 1 : (Value > 9999 ? 9999 : Value); }
};

// One state's CSRT; the code itself is kept enciphered.
class TCSRT : public TCSRTCampos {
 public:
  // The deciphered code; a code that does not decipher gives "" (and a log entry), never the
  // cipher's message.
  std::string CSRTDecrypt() const;
};

// State code to its CSRT; the values are owned.
class TListaCSRT {
 public:
  // Adds or replaces the state's code.
  void AddOrSetValue(const std::string& pUF, std::shared_ptr<TCSRT> pCSRT);
  // The state's code, or none.
  std::shared_ptr<TCSRT> GetItem(const std::string& pUF) const;
  bool GetItem(const std::string& pUF, std::shared_ptr<TCSRT>& pCSRT) const;
  int Count() const { return static_cast<int>(FItens.size()); }
  void Clear() { FItens.clear(); }

 private:
  std::map<std::string, std::shared_ptr<TCSRT>> FItens;
};

}  // namespace vx::core
