#include "core/json/conexao_local_api.h"

#include "platform/soap/registry.h"
#include "platform/soap/types.h"

namespace vx::core {

TSobreVendaroRemotoOut::TSobreVendaroRemotoOut(const std::shared_ptr<TSobreVendaro>& p)
    : SistemaVersao(p->SistemaVersao()),
      SistemaRelease(p->SistemaRelease()),
      SistemaBuild(p->SistemaBuild()),
      BancoVersao(p->BancoVersao()),
      BancoRelease(p->BancoRelease()) {}

std::shared_ptr<TSobreVendaroRemotoOut> TConexaoLocalAPI::Sobre() {
  return std::make_shared<TSobreVendaroRemotoOut>(TSobreVendaro::GetInstance());
}

std::shared_ptr<IConexaoLocalAPI> ConexaoLocalAPIFactory() {
  return platform::soap::ProcessWide<IConexaoLocalAPI, TConexaoLocalAPI>();
}

VX_SOAP_CLASS(TSobreVendaroRemotoOut, "VXUSobreVendaroRemotoOut", SistemaVersao, SistemaRelease, SistemaBuild,
              BancoVersao, BancoRelease)

void RegisterConexaoLocalAPI() {
  using namespace platform::soap;
  RegisterInterface<IConexaoLocalAPI>("IConexaoLocalAPI", "VXUConexaoLocalAPIIntf", &ConexaoLocalAPIFactory,
                                      {Op("Sobre", &IConexaoLocalAPI::Sobre)});
}

}  // namespace vx::core
