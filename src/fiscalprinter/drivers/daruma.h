#pragma once
// DUVIvUZEDaruma: the driver of Daruma fiscal printers over a serial port. The older printers
// (FS-315, FS-345, FS-2000) take ESC commands ended by CR; the printers with a fiscal journal
// memory take FS commands checked by an exclusive-or byte, a few GS status commands, and are
// read through numbered registers.
#include <cstdint>
#include <string>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

enum TZUZiModelosDaruma : int32_t {
  fs315, fs345, fs2000, fs600, fs2100T, fs600USB, fs700L, fs700H, fs700M, fsMACH1, fsMACH2, fsMACH3, fsIndefinido
};

// Daruma's error text for Byte2 (Byte1 is not used); the ESC/ECF driver borrows it.
std::string DescricaoRetornoDaruma(uint8_t Byte1, uint8_t Byte2);

class DUVIvUZEDaruma : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEDaruma(IZUZiECFComponente* AOwner);

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override { return fsSubModeloECF; }
  std::string RetornaInfoECF(const std::string& Registrador) override;
  DUVIvUZEEstado GetEstado() override;
  void Ativar() override;

  std::string PreparaCmd(const std::string& cmd) const;
  static std::string LimpaRetorno(const std::string& bytes);
  static std::string LimpaChr0(const std::string& texto);
  static std::string ErroEstendidoTexto(int32_t codigo);
  void ComutaOnLine();
  bool ModoPreVendaAtivado() const { return fpModoPreVenda && fsModeloDaruma >= fsMACH1; }
  void ZeraTotalApagar();

  TZUZiModelosDaruma ModeloDaruma() const { return fsModeloDaruma; }
  void SetEmPagamento(bool v) { fsEmPagamento = v; }

 private:
  void TrocaUmaVez(const std::string& frame);
  void Decodifica(const std::string& frame);

  std::string fsNumVersao, fsNumECF, fsNumLoja, fsUsuarioAtual, fsNumCupom, fsNumCCF, fsNumCRO;
  int32_t fsNumUltimoItem = 0;
  double fsSubTotal = 0;
  char fsArredonda = ' ';
  double fsTotalAPagar = -987654;
  bool fsEmPagamento = false;
  char fsTipoRel = ' ';
  bool fsEsperaFFCR = false;
  TZUZiModelosDaruma fsModeloDaruma = fsIndefinido;
  std::string fsSubModeloECF;
  std::string fsRet244;
  int32_t fsErro = 0, fsErroSTD = 0, fsCodAviso = 0;
};

}  // namespace vx::fiscalprinter
