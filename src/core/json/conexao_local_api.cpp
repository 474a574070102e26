/*
 * Publishes the system and database version numbers as a SOAP operation: RegistraConexaoLocalAPI
 * ties the interface name to the factory and the operation table, and Sobre copies the version
 * singleton into a new value.
 */
#include "core/json/conexao_local_api.h"

#include "platform/soap/operations.h"
#include "platform/soap/types.h"

namespace vx::core {

// The record is read without a null check, so p must hold one.
TSobreVendaroRemotoOut::TSobreVendaroRemotoOut(const std::shared_ptr<TSobreVendaro>& p)
    : SistemaVersao(p->SistemaVersao()),
      SistemaRelease(p->SistemaRelease()),
      SistemaBuild(p->SistemaBuild()),
      BancoVersao(p->BancoVersao()),
      BancoRelease(p->BancoRelease()) {}

std::shared_ptr<TSobreVendaroRemotoOut> TConexaoLocalAPI::Sobre() {
  return std::make_shared<TSobreVendaroRemotoOut>(TSobreVendaro::GetInstance());
}

std::shared_ptr<TConexaoLocalAPI> ConexaoLocalAPIFactory() { return platform::soap::ProcessWide<TConexaoLocalAPI>(); }

// The names follow the struct's declaration order, which is the element order.
VX_SOAP_CLASS(TSobreVendaroRemotoOut, "VXUSobreVendaroRemotoOut", SistemaVersao, SistemaRelease, SistemaBuild,
              BancoVersao, BancoRelease)

namespace {

VX_SOAP_OPERATIONS(TConexaoLocalAPI, OperacoesConexaoLocalAPI) { VX_SOAP_OP(Sobre); }

}  // namespace

void RegistraConexaoLocalAPI() {
  platform::soap::RegisterInterface<TConexaoLocalAPI>("IConexaoLocalAPI", "VXUConexaoLocalAPIIntf",
                                                      &ConexaoLocalAPIFactory, {&OperacoesConexaoLocalAPI});
}

}  // namespace vx::core
