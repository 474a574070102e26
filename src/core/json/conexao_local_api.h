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

class IConexaoLocalAPI {
 public:
  virtual ~IConexaoLocalAPI() = default;
  virtual std::shared_ptr<TSobreVendaroRemotoOut> Sobre() = 0;
};

class TConexaoLocalAPI : public IConexaoLocalAPI {
 public:
  std::shared_ptr<TSobreVendaroRemotoOut> Sobre() override;
};

// The process-wide service object.
std::shared_ptr<IConexaoLocalAPI> ConexaoLocalAPIFactory();
// Registers the interface with the SOAP registry.
void RegisterConexaoLocalAPI();

}  // namespace vx::core
