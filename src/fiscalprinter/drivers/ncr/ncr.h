#pragma once
// DUVIvUZENCR: the driver of the NCR 7167/7197 fiscal printers, over a serial port only
// (115200 8N1). Every operation sets a command code and its parameters on the command object,
// sends it through the base's cycle with an empty command text and reads the answer object's
// fields (the packet protocol is in ncr_protocolo.h).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"
#include "fiscalprinter/drivers/ncr/ncr_protocolo.h"

namespace vx::fiscalprinter {

class DUVIvUZENCR : public DUVIvUZEClass {
 public:
  explicit DUVIvUZENCR(IZUZiECFComponente* AOwner);
  ~DUVIvUZENCR() override;

  // --- protocol, activation and state
  // Takes the printer's sequence number.
  void Sincroniza();
#include "fiscalprinter/drivers/ncr/ncr_sobreposicoes.inc"

  // --- what tests read
  DUVIvUZENCRComando& NCRComando() { return *fsNCRComando; }
  const DUVIvUZENCRResposta& NCRResposta() const { return *fsNCRResposta; }
  bool ImprimeChequeDisponivel() const { return fsImprimeCheque; }
  bool LeituraCMC7Disponivel() const { return fsLeituraCMC7; }

 private:
  // Sets the command with its parameters and sends it; the answer object holds the answer.
  void Comando(const std::string& codigo, const std::vector<std::string>& params = {}, int32_t timeOut = 0);
  // Field n of the answer read as an amount (hundredths), rounded to cents; 0 when unreadable.
  double Valor(size_t n) const;
  platform::Decimal ValorDecimal(size_t n) const;
  // The amount of field 0 of a totaliser reading.
  double Totalizador(const std::string& codigo, const std::string& param);
  // GetSubTotal and GetTotalPago: 0 on a printer at rest.
  platform::Decimal TotalCupomAberto(const std::string& param);
  // The cached shop data, read when empty.
  void LeDadosLoja();
  // The linked-payment sequence of the open receipt: by payment code, or the first payment
  // that allows a linked receipt when the code is empty; empty when none.
  std::string BuscaSequenciaVinculado(const std::string& CodFormaPagto);
  // A printer's list: `contagem` gives the number of entries and `inicio` starts the listing;
  // for each entry `proximo` gives its index and `detalhe` + the index its data, which
  // `adiciona` takes from the answer object.
  void Listagem(const char* contagem, const char* inicio, const char* proximo, const char* detalhe,
                const std::function<void(const std::string& indice)>& adiciona);
  // The report line wrapped to the printer's columns, one "204" a line.
  void ImprimeLinhas(const std::string& Linha);
  // Waits 1 s after a busy answer; the base's time-out once `limite` has passed.
  void EsperaOcupado(std::chrono::steady_clock::time_point limite);
  // A failure of the exchange: the retry question with the cable advice; false declines.
  bool PerguntaRetentar(const std::string& falha, const std::string& situacao);
  // The exchange of one packet, the device's time-out already raised.
  void Troca(const std::string& pacote);

  std::string fsNumLoja;
  std::string fsCNPJ;
  std::string fsIE;
  std::string fsHorarioVerao;
  std::unique_ptr<DUVIvUZENCRComando> fsNCRComando;
  std::unique_ptr<DUVIvUZENCRResposta> fsNCRResposta;
  bool fsImprimeCheque = false;
  bool fsLeituraCMC7 = false;
};

}  // namespace vx::fiscalprinter
