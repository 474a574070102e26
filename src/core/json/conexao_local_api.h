#pragma once
// IConexaoLocalAPI: the POS asks which version of the system it talks to.
#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/version_info.h"

namespace vx::core {

// The version record as a SOAP value; members are the SOAP elements in this order.
struct TSobreVendaroRemotoOut {
  std::string SistemaVersao;
  int32_t SistemaRelease = 0;
  int32_t SistemaBuild = 0;
  int32_t BancoVersao = 0;
  int32_t BancoRelease = 0;

  TSobreVendaroRemotoOut() = default;
  explicit TSobreVendaroRemotoOut(const std::shared_ptr<TSobreVendaro>& pSobreVendaro);
};

// The implementation of the SOAP interface IConexaoLocalAPI.
class TConexaoLocalAPI {
 public:
  std::shared_ptr<TSobreVendaroRemotoOut> Sobre();
};

// The process-wide service object.
std::shared_ptr<TConexaoLocalAPI> ConexaoLocalAPIFactory();
// Registers the interface with the SOAP registry.
void RegistraConexaoLocalAPI();

}  // namespace vx::core
