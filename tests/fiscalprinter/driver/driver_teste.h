#pragma once
// A small fiscal printer model of the tests and the component it lives in. The model frames
// a command as STX + command + ETX and takes an answer as complete at its ETX; a test plays
// the printer on a pseudo-terminal, or calls the base's operations without a printer.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devices/channel/device.h"
#include "fiscalprinter/driver/driver_class.h"
#include "fiscalprinter/driver/valores_textos.h"

namespace vx::fiscalprinter::testing {

// Hang guard of the driver tests: far above any pause or time-out they wait for; what must not
// be waited for is made to last longer than it.
inline constexpr int64_t kGuardaDeTravaMs = 30000;

inline int64_t MsDesde(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
}

// Records what the driver base asks of its component; table loads reach the driver.
class ComponenteTeste : public IZUZiECFComponente {
 public:
  explicit ComponenteTeste(bool comDevice_ = true) : comDevice(comDevice_) {}
  devices::TZUZiDevice device;
  devices::DUVIvUZEConfigBarras barras;
  bool comDevice;
  DUVIvUZEClass* driver = nullptr;
  std::vector<std::string> chamadas;
  // Run for a recorded call when set (by its name).
  std::map<std::string, std::function<void()>> acoes;

  devices::TZUZiDevice* Device() override { return comDevice ? &device : nullptr; }
  devices::DUVIvUZEConfigBarras& ConfigBarras() override { return barras; }
  void AbreNaoFiscal(const std::string&, const std::string&, const std::string&) override { Registra("AbreNaoFiscal"); }
  void RegistraItemNaoFiscal(const std::string& cnf, const platform::Decimal& valor, const std::string&) override {
    Registra("RegistraItemNaoFiscal " + cnf + " " + std::to_string(static_cast<int>(valor.ToDouble())));
  }
  void SubtotalizaNaoFiscal(const platform::Decimal&, const std::string&) override { Registra("SubtotalizaNaoFiscal"); }
  void EfetuaPagamentoNaoFiscal(const std::string& fpg, const platform::Decimal&, const std::string&, bool) override {
    Registra("EfetuaPagamentoNaoFiscal " + fpg);
  }
  void FechaNaoFiscal(const std::string& obs, int32_t) override { Registra("FechaNaoFiscal " + obs); }
  void CancelaNaoFiscal() override { Registra("CancelaNaoFiscal"); }
  void AbreCupomVinculado(const std::string& coo, const std::string&, const std::string&, const platform::Decimal&) override {
    Registra("AbreCupomVinculado " + coo);
  }
  void LinhaCupomVinculado(const std::string& linha) override { Registra("LinhaCupomVinculado " + linha); }
  void AbreRelatorioGerencial(int32_t indice) override {
    Registra("AbreRelatorioGerencial " + std::to_string(indice));
  }
  void LinhaRelatorioGerencial(const std::string& linha, int32_t) override {
    Registra("LinhaRelatorioGerencial " + linha);
  }
  void FechaRelatorio() override { Registra("FechaRelatorio"); }
  void PulaLinhas(int32_t n) override { Registra("PulaLinhas " + std::to_string(n)); }
  void CortaPapel(bool parcial) override { Registra(parcial ? "CortaPapel parcial" : "CortaPapel"); }
  void CarregaAliquotas() override { driver->CarregaAliquotas(); }
  void CarregaTotalizadoresNaoTributados() override { driver->CarregaTotalizadoresNaoTributados(); }
  void CarregaFormasPagamento() override { driver->CarregaFormasPagamento(); }
  void CarregaRelatoriosGerenciais() override { driver->CarregaRelatoriosGerenciais(); }
  void CarregaComprovantesNaoFiscais() override { driver->CarregaComprovantesNaoFiscais(); }
  void CarregaUnidadesMedida() override { driver->CarregaUnidadesMedida(); }
  std::string GetNumCRZClass() override { return driver->GetNumCRZ(); }
  std::string GetNumCROClass() override { return driver->GetNumCRO(); }
  platform::TDateTime GetDataHoraUltimaReducaoZClass() override { return driver->GetDataHoraUltimaReducaoZ(); }
  // The component's file reading: the driver's lines, each ended by CR LF.
  void LeituraMFDSerial(platform::TDateTime inicial, platform::TDateTime final, const std::string& arquivo,
                        const DUVIvUZETipoDocumentoSet& documentos) override {
    Registra("LeituraMFDSerial " + arquivo);
    std::vector<std::string> linhas;
    driver->LeituraMFDSerial(inicial, final, linhas, documentos);
    GravaLinhas(arquivo, linhas);
  }
  void LeituraMFDSerial(int32_t inicial, int32_t final, const std::string& arquivo,
                        const DUVIvUZETipoDocumentoSet& documentos) override {
    Registra("LeituraMFDSerial " + arquivo);
    std::vector<std::string> linhas;
    driver->LeituraMFDSerial(inicial, final, linhas, documentos);
    GravaLinhas(arquivo, linhas);
  }

 private:
  static void GravaLinhas(const std::string& arquivo, const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& l : linhas) texto += l + "\r\n";
    GravaArquivoAoLado(arquivo, texto);
  }
  void Registra(const std::string& chamada) {
    chamadas.push_back(chamada);
    const std::string nome = chamada.substr(0, chamada.find(' '));
    if (auto it = acoes.find(nome); it != acoes.end()) it->second();
  }
};

// The tests' framing: STX + command + ETX out, an answer complete at its ETX back.
class DriverQuadroSTX : public DUVIvUZEClass {
 public:
  using DUVIvUZEClass::DUVIvUZEClass;

  std::string EnviaComando_ECF(const std::string& cmd) override {
    fpComandoEnviado = "\x02" + cmd + "\x03";
    while (!TransmiteComando(fpComandoEnviado)) {
    }
    LeResposta();
    std::string r = fpRespostaComando;
    r.erase(r.find('\x03'));
    return r.substr(r.empty() || r[0] != '\x02' ? 0 : 1);
  }
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime&) override {
    return Retorno.find('\x03') != std::string::npos;
  }
};

class DriverTeste : public DriverQuadroSTX {
 public:
  explicit DriverTeste(ComponenteTeste* c) : DriverQuadroSTX(c) {
    fpModeloStr = "Teste";
    c->driver = this;
  }
  using DUVIvUZEClass::fpEstado;
  using DUVIvUZEClass::fpMFD;
  using DUVIvUZEClass::fpRFDID;
  using DUVIvUZEClass::fpColunas;
  using DUVIvUZEClass::fpTermica;
  using DUVIvUZEClass::fpUltimaMsgPoucoPapel;

  // Stand-ins of the printer's readings for the composite operations.
  std::vector<std::string> memoriaFiscal, leituraX;
  std::vector<std::string> arquivosMFD;
  using DUVIvUZEClass::ArquivoMFD_DLL;
  using DUVIvUZEClass::LeituraMemoriaFiscalSerial;
  void LeituraMemoriaFiscalSerial(int32_t, int32_t, std::vector<std::string>& Linhas, bool) override {
    Linhas = memoriaFiscal;
  }
  void LeituraXSerial(std::vector<std::string>& Linhas) override { Linhas = leituraX; }
  void ArquivoMFD_DLL(platform::TDateTime, platform::TDateTime, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet&, DUVIvUZEFinalizaArqMFD) override {
    arquivosMFD.push_back(NomeArquivo);
  }
};

}  // namespace vx::fiscalprinter::testing
