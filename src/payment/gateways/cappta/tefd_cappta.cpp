/*
 * Binds the gateway to a vendor library: Inicializar resolves its functions and then settles
 * pending transactions, and DesInicializar releases them before the base's own shutdown. Requests
 * cannot be completed through the file exchange, as FinalizarRequisicao raises.
 */
#include "payment/gateways/cappta/tefd_cappta.h"

#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_troca_arquivos.h"
#include "platform/vendor_library.h"

namespace vx::payment::gateways {

namespace {
constexpr const char* kDLLCappta = "Cappta.Gp.Api.Com.dll";
}  // namespace

TZUZiTEFDCappta::TZUZiTEFDCappta(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo)
    : TZUZiTEFDClassTXT(pTEFD, pInfo), FLib(std::make_unique<platform::TVendorLibrary>()) {
  auto resp = std::make_shared<TZUZiTEFDResp>();
  resp->TipoGP = gpCappta;
  SetResp(resp);
}

TZUZiTEFDCappta::~TZUZiTEFDCappta() = default;

// Slots already filled are skipped, so a call after a failure resumes where it stopped. The
// library is loaded only when a function is first needed, and one missing function raises.
void TZUZiTEFDCappta::LoadDLLFunctions() {
  for (std::size_t i = 0; i < kFuncoesCappta.size(); ++i) {
    if (FFuncoes[i]) continue;
    if (!FLib->Loaded())
      FLib->Load(kDLLCappta, "", PathDLL, core::PastaDoPrograma());
    FFuncoes[i] = FLib->Loaded() ? FLib->Function(kFuncoesCappta[i]) : nullptr;
    if (!FFuncoes[i])
      throw EZUZiTEFDErro(std::string("Erro ao carregar a função:") + kFuncoesCappta[i] + " de: " + kDLLCappta);
  }
}

void TZUZiTEFDCappta::UnLoadDLLFunctions() {
  FLib->Unload();
  // The pointers are invalid once the library is unloaded, and a slot left filled would be skipped
  // by the next load.
  FFuncoes.fill(nullptr);
}

void TZUZiTEFDCappta::Inicializar() {
  if (Inicializado()) return;
  LoadDLLFunctions();
  GravaLog(Name + " Inicializado Cappta");
  VerificarTransacoesPendentesClass(true);
  // Set last, so a failed load or pending check leaves the gateway uninitialised and the next call
  // tries again.
  fpInicializado = true;
}

void TZUZiTEFDCappta::DesInicializar() {
  UnLoadDLLFunctions();
  TZUZiTEFDClass::DesInicializar();
}

void TZUZiTEFDCappta::IniciarRequisicao(const std::string& pHeader, int32_t pID) {
  TZUZiTEFDClass::IniciarRequisicao(pHeader, pID);
}

void TZUZiTEFDCappta::FinalizarRequisicao() {
  VerificarIniciouRequisicao();
  throw EZUZiTEFArquivo("Erro ao Renomear:\r\n" + ArqTemp() + "para:" + "\r\n" + ArqReq());
}

void TZUZiTEFDCappta::AtivarGP() { throw EZUZiTEFDErro("Cappta não pode ser ativado localmente"); }

}  // namespace vx::payment::gateways
