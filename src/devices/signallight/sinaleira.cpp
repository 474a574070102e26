/*
 * Drives a signal light as a SOAP service: activation builds and opens the device from the given
 * configuration, a command turns the lamp list into one string and sends it, and deactivation
 * drops both objects. Each of these operations runs its body inside Executa with fLock taken in
 * the body, so a raised error frees fLock before it is recorded. Activation has to come before the
 * first command.
 */
#include "devices/signallight/sinaleira.h"

#include "core/config/cfg_equipamentos.h"
#include "core/config/middleware_device_remoto_soap.h"
#include "core/settings/log_writer.h"
#include "devices/channel/device.h"
#include "devices/factory/zuzi_helper.h"
#include "devices/registro.h"
#include "enums/t_enum.h"
#include "platform/exception.h"
#include "platform/soap/operations.h"

namespace vx::enums {

VX_SOAP_ENUM(TEnumLampadaSinaleira, "VXUEnumeradores", TEnumLampadaSinaleira_Verde, TEnumLampadaSinaleira_Amarela,
             TEnumLampadaSinaleira_Vermelha, TEnumLampadaSinaleira_DesligarTodas)

}  // namespace vx::enums

namespace vx::devices {

namespace {

// The flag is read again at each call, so tracing follows the settings current at that moment.
void TraceSinaleira(const std::string& pTexto) { core::RegistraLog(pTexto, VersaoBetaDispositivos()); }

}  // namespace

// Green, green, red gives the green digit and then the red one; green, all off, red gives "0" and
// then the red digit.
std::string ComandoSinaleira(const std::vector<enums::TEnumLampadaSinaleira>& pLampadas) {
  std::string comando;
  for (const auto lampada : pLampadas) {
    const std::string digito = enums::TEnum::LampadaSinaleiraToStr(lampada);
    if (comando.find(digito) == std::string::npos) comando += digito;
    // Kept outside the duplicate test: in all off, green, all off the second "0" is not appended,
    // yet green must still be dropped.
    if (lampada == enums::TEnumLampadaSinaleira_DesligarTodas) comando = digito;
  }
  return comando;
}

TSinaleira::TSinaleira() = default;

TSinaleira::~TSinaleira() { Libera(); }

// Takes no lock itself: the operations call it with fLock held, and a second lock of this
// non-recursive mutex would be undefined behaviour.
void TSinaleira::Libera() {
  FCfgDevice.reset();
  FZUZiDevice.reset();
}

int32_t TSinaleira::SIN_Ativar(const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto) {
  return Executa("SIN_Ativar", [&] {
    std::lock_guard lock(fLock);
    TraceSinaleira("TSinaleira.Ativar Início");
    // The old device goes before the new one is made, so one object never holds two.
    Libera();
    TraceSinaleira("TSinaleira.Desativado");
    FCfgDevice = CfgDeviceRemoto ? CfgDeviceRemoto->getCfgDevice() : nullptr;
    FZUZiDevice = TVexollZUZiHelper::ZUZiDeviceNew(FCfgDevice.get());
    FZUZiDevice->Ativar();
    TraceSinaleira("TSinaleira.Ativado");
    return 1;
  });
}

int32_t TSinaleira::SIN_Sinaleira(const std::vector<enums::TEnumLampadaSinaleira>& pSinaleira) {
  return Executa("SIN_Sinaleira", [&] {
    std::lock_guard lock(fLock);
    // Raised inside Executa, so the caller receives -1 and finds this text through
    // SIN_GetUltimoErro.
    if (!FCfgDevice || !FZUZiDevice)
      throw platform::Exception("É necessário ativar a sinaleira antes de enviar comandos.");
    if (pSinaleira.empty()) throw platform::Exception("Deve ser enviado comando para a Sinaleira.");
    const std::string comando = ComandoSinaleira(pSinaleira);
    TraceSinaleira("TSinaleira.Sinaleira - Comando a Enviar: " + comando);
    FZUZiDevice->Limpar();
    FZUZiDevice->EnviaString(comando);
    TraceSinaleira("TSinaleira.Sinaleira - Comando Enviado");
    return 1;
  });
}

// Answers 1 even when nothing is active, since resetting empty pointers does nothing.
int32_t TSinaleira::SIN_Desativar() {
  return Executa("SIN_Desativar", [&] {
    std::lock_guard lock(fLock);
    Libera();
    TraceSinaleira("TSinaleira.Desativado");
    return 1;
  });
}

// Does not wait for fLock, so it answers while another thread is still sending.
std::string TSinaleira::SIN_GetUltimoErro() { return UltimoErro(); }

namespace {

std::shared_ptr<TSinaleira> SinaleiraFactory() { return platform::soap::ProcessWide<TSinaleira>(); }

VX_SOAP_OPERATIONS(TSinaleira, OperacoesSinaleira) {
  VX_SOAP_OP(SIN_Ativar, "CfgDeviceRemoto");
  VX_SOAP_OP(SIN_Sinaleira, "pSinaleira");
  VX_SOAP_OP(SIN_Desativar);
  VX_SOAP_OP(SIN_GetUltimoErro);
}

}  // namespace

void RegistraSinaleira() {
  platform::soap::RegisterInterface<TSinaleira>("ISinaleira", "VXUSinaleiraIntf", &SinaleiraFactory,
                                                {&OperacoesSinaleira});
}

}  // namespace vx::devices
