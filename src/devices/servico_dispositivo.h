#pragma once
// The frame of the small device services (serial barcode reader, signal light): an
// operation's error is written to the general log as "<operation>: <message>", kept as
// the last error and answered -1; the caller never gets a fault. Trace entries follow
// the setting each service names.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace vx::devices {

// [Geral] gerar_trace and [Geral] versao_beta of the settings loaded; off without them.
bool GerarTraceDispositivos();
bool VersaoBetaDispositivos();

class TServicoDispositivo {
 public:
  TServicoDispositivo(const TServicoDispositivo&) = delete;
  TServicoDispositivo& operator=(const TServicoDispositivo&) = delete;

  // Empty before the first failure.
  std::string UltimoErro() const;

 protected:
  TServicoDispositivo() = default;
  ~TServicoDispositivo() = default;

  // body()'s answer, or -1 when it raises.
  int32_t Executa(const char* pOperacao, const std::function<int32_t()>& body);
  // The failure of an operation that has already let its error go: logged and kept.
  void RegistraErro(const char* pOperacao, const std::string& pMensagem);
  void LimpaUltimoErro();

 private:
  mutable std::mutex fErroLock;
  std::string FUltimoErro;
};

}  // namespace vx::devices
