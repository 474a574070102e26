// The Daruma maker's library "DarumaFrameWork.dll": binding its entry points, setting its
// registry keys before each use, and the frame in which the library has the port to itself.
#include <string>
#include <utility>

#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

namespace {
constexpr const char* kDarumaBiblioteca = "DarumaFrameWork.dll";
}

bool DUVIvUZEDaruma::DLLCarregada() const { return fsBibliotecaDaruma && fsBibliotecaDaruma->Loaded(); }

// Binds one entry point on first need. A pointer already set is kept, so repeated calls cost
// nothing, and the library itself is loaded only when it is not loaded yet. On failure ponto stays
// null and the error is raised, so a later call tries again.
void DUVIvUZEDaruma::DarumaFunctionDetect(const char* nome, void*& ponto) {
  if (ponto != nullptr) return;
  if (!fsBibliotecaDaruma) fsBibliotecaDaruma = std::make_shared<platform::TVendorLibrary>();
  if (!fsBibliotecaDaruma->Loaded()) {
    const std::string pasta = GetPathDLL();
    fsBibliotecaDaruma->Load(kDarumaBiblioteca, "", pasta, core::GetPathAtual());
  }
  ponto = fsBibliotecaDaruma->Loaded() ? fsBibliotecaDaruma->Function(nome) : nullptr;
  if (ponto == nullptr)
    throw EZUZiECFErro(std::string("Erro ao carregar a função: ") + nome + " de: " + kDarumaBiblioteca);
}

// Each exported name is paired with the address of its member pointer. The first name that cannot
// be bound raises and ends the loop; those bound before it stay set until UnloadDLLFunctions.
void DUVIvUZEDaruma::LoadDLLFunctions() {
  const std::pair<const char*, void**> pontos[] = {
      {"eCarregarBitmapPromocional_ECF_Daruma", &xeCarregarBitmapPromocional_ECF_Daruma},
      {"eDefinirModoRegistro_Daruma", &xeDefinirModoRegistro_Daruma},
      {"eDefinirProduto", &xeDefinirProduto},
      {"regAlterarValor_Daruma", &xregAlterarValor_Daruma},
      {"rGerarEspelhoMFD_ECF_Daruma", &xrGerarEspelhoMFD_ECF_Daruma},
      {"rGerarRelatorio_ECF_Daruma", &xrGerarRelatorio_ECF_Daruma},
      {"rGerarRelatorioOffline_ECF_Daruma", &xrGerarRelatorioOffline_ECF_Daruma},
      {"rEfetuarDownloadMF_ECF_Daruma", &xrEfetuarDownloadMF_ECF_Daruma},
      {"rEfetuarDownloadMFD_ECF_Daruma", &xrEfetuarDownloadMFD_ECF_Daruma},
  };
  for (const auto& [nome, ponto] : pontos) DarumaFunctionDetect(nome, *ponto);
}

void DUVIvUZEDaruma::UnloadDLLFunctions() {
  if (fsBibliotecaDaruma) fsBibliotecaDaruma->Unload();
  // DarumaFunctionDetect takes a non-null pointer as already bound, so a pointer left set here
  // would lead into a library no longer loaded. The list has to match the one in LoadDLLFunctions.
  for (void** p : {&xeCarregarBitmapPromocional_ECF_Daruma, &xeDefinirModoRegistro_Daruma, &xeDefinirProduto,
                   &xregAlterarValor_Daruma, &xrGerarEspelhoMFD_ECF_Daruma, &xrGerarRelatorio_ECF_Daruma,
                   &xrGerarRelatorioOffline_ECF_Daruma, &xrEfetuarDownloadMF_ECF_Daruma,
                   &xrEfetuarDownloadMFD_ECF_Daruma})
    *p = nullptr;
  DarumaPausa(300);
}

// Calls through pointers that LoadDLLFunctions must have bound before. The mode comes first, then
// the keys one by one; the first answer other than 1 raises and the remaining keys are not
// written.
void DUVIvUZEDaruma::ConfigurarDLL(const std::string& Pasta) {
  const std::string pasta = platform::Trim(Pasta).empty() ? core::GetPathAtual() : Pasta;
  auto confere = [](int32_t ret, const std::string& rotulo, const std::string& chamada) {
    if (ret != 1)
      throw EZUZiECFErro("Erro: " + std::to_string(ret) + " " + GetDescricaoErroDLL(ret) + "\r\n" + rotulo + "\r\n" +
                         chamada);
  };
  confere(reinterpret_cast<TFuncaoDaruma1>(xeDefinirModoRegistro_Daruma)("2"), "ao chamar: ",
          "xeDefinirModoRegistro_Daruma( \"2\" )");
  std::vector<std::pair<std::string, std::string>> chaves = {
      {"START\\Produto", "ECF"},
      {"ECF\\ControleAutomatico", "1"},
      {"ECF\\PortaSerial", fpDevice != nullptr ? fpDevice->GetPorta() : ""}};
  if (fsPelaEscECF) chaves.emplace_back("ECF\\SCU\\Habilitar", "1");
  chaves.emplace_back("ECF\\Velocidade", std::to_string(GetVelocidade()));
  // Marks where the folder keys begin, only to choose the label of the error text. Without
  // fsPelaEscECF there are 4 keys before them, with it 5.
  const size_t pastas = chaves.size();
  chaves.emplace_back("START\\LocalArquivos", pasta);
  chaves.emplace_back("START\\LocalArquivosRelatorios", pasta);
  const auto altera = reinterpret_cast<TFuncaoDaruma2>(xregAlterarValor_Daruma);
  for (size_t i = 0; i < chaves.size(); ++i) {
    const auto& [chave, valor] = chaves[i];
    confere(altera(chave.c_str(), valor.c_str()), i < pastas ? "ao chamar: " : "ao chamar:",
            "xregAlterarValor_Daruma( \"" + chave + "\", \"" + valor + "\" ) ");
  }
}

void DUVIvUZEDaruma::ExecutaDLL(const std::string& Pasta, const std::string& Funcao,
                                const std::function<int32_t()>& chamada) {
  const bool oldAtivo = fpAtivo;
  // The library is let go before the port is reopened, and SetAtivo runs only if the state really
  // changed.
  auto restaura = [&] {
    UnloadDLLFunctions();
    if (fpAtivo != oldAtivo) SetAtivo(oldAtivo);
  };
  int32_t ret = 0;
  try {
    LoadDLLFunctions();
    // Configuring comes before the port is closed, so a failure here leaves the driver's
    // connection as it was.
    ConfigurarDLL(Pasta);
    // The library opens the port itself.
    if (fpAtivo) SetAtivo(false);
    ret = chamada();
  } catch (...) {
    // The library's failure is the one the caller hears of.
    try {
      restaura();
    } catch (const std::exception& e) {
      GravaLog(std::string("Daruma: ") + e.what());
    }
    throw;
  }
  // On this path a failure to restore does reach the caller. The result is judged only afterwards,
  // so the port is back in the driver's hands before a bad code is raised.
  restaura();
  if (ret != 1)
    throw EZUZiECFErro("Erro ao executar " + Funcao + ".\r\nCod.: " + std::to_string(ret) + " " +
                       GetDescricaoErroDLL(ret));
}

}  // namespace vx::fiscalprinter
