#pragma once
// DUVIvUZESwedaSTX: the driver of Sweda's STX generation, over a serial port only. A command is
// STX, a sequence byte (43 to 254, then 43 again), the command text ("NN|p|p"), ETX and an 8-bit
// sum. The printer acknowledges the frame with one byte, then sends answer blocks that the host
// acknowledges one by one: "+" success, "-" error, "!" status or progress, ">" reading data.
// Answers may carry ESC run-length runs. Read-only queries go through a cache of the register
// answers that every other command empties.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

// One register answer: the register as asked ("A4", "I1", ...) and its data.
class DUVIvUZESwedaInfo34 {
 public:
  DUVIvUZESwedaInfo34(std::string ASecao, std::string ADados) : FSecao(std::move(ASecao)), FDados(std::move(ADados)) {}
  const std::string& Secao() const { return FSecao; }
  const std::string& Dados() const { return FDados; }
  void SetDados(const std::string& v) { FDados = v; }

 private:
  std::string FSecao;
  std::string FDados;
};

class DUVIvUZESwedaCache {
 public:
  // Index of the first entry of exactly that name; -1 when none.
  int32_t AchaSecao(const std::string& Secao) const;
  int32_t Add(std::unique_ptr<DUVIvUZESwedaInfo34> Obj);
  DUVIvUZESwedaInfo34& Objects(int32_t Index) { return *fItens.at(static_cast<size_t>(Index)); }
  void SetObjects(int32_t Index, std::unique_ptr<DUVIvUZESwedaInfo34> Obj) {
    fItens.at(static_cast<size_t>(Index)) = std::move(Obj);
  }
  int32_t Count() const { return static_cast<int32_t>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<DUVIvUZESwedaInfo34>> fItens;
};

class DUVIvUZESwedaSTX : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESwedaSTX(IZUZiECFComponente* AOwner);

  // --- protocol (swedastx_protocolo.cpp)
  std::string PreparaCmd(const std::string& cmd);
  static uint8_t CalcCheckSum(const std::string& bytes);
#include "fiscalprinter/drivers/swedastx/swedastx_sobreposicoes.inc"

  static std::string AjustaRetorno(const std::string& Retorno);
  static std::string DescompactaRetorno(const std::string& Retorno);
  static std::string ExtraiRetornoLeituras(const std::string& Retorno);
  static std::string DescreveErro(int32_t Codigo);
  static bool CodigoProgresso(int32_t Codigo);
  uint8_t SEQ() const { return fsSEQ; }
  const std::string& VerProtocolo() const { return fsVerProtocolo; }
  void SetVerProtocolo(const std::string& v) { fsVerProtocolo = v; }
  const DUVIvUZESwedaCache& Cache34() const { return fsCache34; }

  // --- registers, tables and readings (swedastx_registros.cpp)
  // NULs made blanks, the text cut before its first ETX.
  static std::string RemoveNulos(const std::string& texto);

  // --- files through Sweda's library "CONVECF.DLL" (swedastx_arquivos.cpp)
  void LoadDLLFunctions();
  void AbrePortaSerialDLL();
  static std::string DescricaoErroDLL(int32_t Codigo);
  // The digits of a port name as a number ("COM12" 12, "/dev/pts/7" 7); 0 without digits.
  static int32_t NumeroPortaDLL(const std::string& Porta);
  const std::string& ApplicationPath() const { return fsApplicationPath; }

  // The value rounded half away from zero to `casas` decimals, "," as its separator.
  static std::string AjustaValor(const platform::Decimal& Valor, int32_t casas);

 protected:
  // The command sent with a minimum time-out in seconds (0: the device's).
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  // The command followed by the print-end wait.
  std::string ComandoImprime(const std::string& cmd, int32_t lTimeOut = 0);
  // The register's data with NULs as blanks, cut at its first ETX.
  std::string Registro(const std::string& Registrador);
  void ReducaoZUmaVez(platform::TDateTime DataHora);
  // Sends the text of a report or linked voucher in pieces the printer's buffer takes.
  void ImprimeTexto(const std::string& Texto);

  uint8_t fsSEQ = 42;
  std::string fsVerProtocolo;
  DUVIvUZESwedaCache fsCache34;
  std::string fsRespostasComando;
  uint8_t fsFalhasRX = 0;
  bool fsPoucoPapel = false;
  // The document letter of the last status answer that said printing went on (empty when
  // none since the command was sent): a print wait that runs out then names it.
  std::string fsDocImprimindo;
  std::string fsSubModelo;
  std::string fsApplicationPath;
  void* xECF_AbreConnectC = nullptr;
  void* xECF_DownloadMF = nullptr;
  void* xECF_DownloadMFD = nullptr;
  void* xECF_GeraRegistrosCAT52MFD = nullptr;
  void* xECF_ReproduzirMemoriaFiscalMFD = nullptr;
  void* xECF_FechaPortaSerial = nullptr;

 private:
  // The program's folder with its separator (set at activation, else now).
  const std::string& PastaPrograma();
  // The text of a serial reading's ">" blocks, as lines.
  void LeituraSerial(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>& Linhas);
  // Lends the port to the library around `trabalho`: hand-over, the work, then the closing
  // call and the driver active again as it was, whatever happened. `ignoraReativacao` keeps
  // a failed reactivation from hiding the work's outcome.
  void ComPortaDLL(const std::function<void()>& trabalho, bool ignoraReativacao);
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaSTX;
};

}  // namespace vx::fiscalprinter
