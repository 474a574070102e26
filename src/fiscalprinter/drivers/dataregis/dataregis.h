#pragma once
// DUVIvUZEDataRegis: the driver of DataRegis fiscal printers, over a serial port only. A frame
// is FE, a sequence number (1-250), the command character, the count of parameter bytes, the
// parameters and the low byte of their sum. The printer answers EOT (nothing to say), ACK
// (done: the host asks the status, whose sixth byte is the error code) or BS with data blocks.
// The printer keeps no subtotal adjustment, amount paid or item lines of its own, so the
// driver keeps them and saves them to a small ini file that survives a restart.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEDataRegis : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEDataRegis(IZUZiECFComponente* AOwner);

  // --- protocol, status and activation
  std::string PreparaCmd(const std::string& cmd);
  // The blocks' payloads joined, without headers, trailing bytes and terminators.
  static std::string ExtraiRetorno(const std::string& Retorno);
#include "fiscalprinter/drivers/dataregis/dataregis_sobreposicoes.inc"

  bool IsV03() const;
  bool IsV04() const;
  bool IsV05() const;
  uint8_t ACK() const { return fsACK; }
  int32_t Sequencia() const { return fsSEQ; }
  void SetSequencia(int32_t v) { fsSEQ = v; }

  // --- coupon, non-fiscal receipt and the sale-state file
  void EnviaMensagem(const std::string& Mensagem);
  void LeArqINI();
  void GravaArqINI();
  const std::string& NomeArqINI() const { return fsNomeArqINI; }
  void SetNomeArqINI(const std::string& v) { fsNomeArqINI = v; }
  const std::string& ArqINI() const { return fsArqINI; }
  // The stored lines of the open coupon's items, in the printer's code page.
  const std::vector<std::string>& ItensCupom() const { return fsItensCupom; }
  const platform::Decimal& DescontoAcrescimoPendente() const { return fsDescontoAcrescimo; }
  double TotalAcumulado() const { return fsTotalAcumulado; }

  // --- tables, counters and identification
  int32_t GetOperador();
  void SetOperador(int64_t Codigo);

  // --- readings, reports, daylight saving and cheques
  std::string AchaModeloBanco(const std::string& Banco);
  void CarregaPrgBcoTXT();
  const std::string& ArqPrgBcoTXT() const { return fsArqPrgBcoTXT; }
  void SetArqPrgBcoTXT(const std::string& v);
  const std::vector<std::string>& ModelosCheque();

 protected:
  // Sends a command; a positive `lTimeOut` is a minimum time-out in seconds, and `imprime`
  // makes the base wait for the end of printing.
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0, bool imprime = false);
  bool Geracao0304() const { return IsV03() || IsV04(); }
  // The field of a getter for this firmware, read from its command's answer.
  std::string CampoTexto(const char* getter);
  double CampoValor(const char* getter);
  // The total of the rate that `indice` names (tax substitution, exemption or non-taxed), 0 without one.
  double TotalDoIndice(std::string DUVIvUZEDataRegis::*indice);
  std::string CodigoItem(const std::string& Codigo, const std::string& Descricao) const;
  // Resets the coupon's state kept here, then saves it.
  void ZeraVenda(bool zeraAcumulado);
  std::string ArquivoEstado();

  int32_t fsSEQ = 0;
  uint8_t fsACK = 0;
  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumSerie;
  std::string fsNomeArqINI;
  std::string fsArqINI;
  std::vector<std::string> fsItensCupom;
  std::vector<std::string> fsModelosCheque;
  std::string fsArqPrgBcoTXT;
  double fsTotalPago = 0;
  platform::Decimal fsDescontoAcrescimo = DecimalECF(0);
  double fsTotalAcumulado = 0;
  std::string fsIndFF;
  std::string fsIndII;
  std::string fsIndNN;
};

}  // namespace vx::fiscalprinter
