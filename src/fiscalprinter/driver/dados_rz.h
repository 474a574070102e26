#pragma once
// DUVIvUZEDadosRZ: the counters and totals of one fiscal day, as the Z reduction closes it,
// and their ini-style text. A counter of -1, an amount of -1.0, a date of 0 and an empty
// number text mean "absent": absent values are left out of the text.
#include <cstdint>
#include <memory>
#include <string>

#include "fiscalprinter/driver/tabelas.h"
#include "platform/datetime.h"

namespace vx::fiscalprinter {

class DUVIvUZEDadosRZ {
 public:
  DUVIvUZEDadosRZ();

  int32_t COO = -1;
  int32_t CFD = -1;
  double CancelamentoISSQN = -1;
  int32_t GNFC = -1;
  int32_t CRO = -1;
  double ValorVendaBruta = -1;
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> TotalizadoresNaoFiscais;
  // The rates of each kind are the same records as in TodasAliquotas.
  std::shared_ptr<DUVIvUZEAliquotas> ICMS;
  std::shared_ptr<DUVIvUZEAliquotas> TodasAliquotas;
  double AcrescimoICMS = -1;
  double DescontoICMS = -1;
  double NaoTributadoICMS = -1;
  std::shared_ptr<DUVIvUZERelatoriosGerenciais> RelatorioGerencial;
  int32_t CRZ = -1;
  std::shared_ptr<DUVIvUZEAliquotas> ISSQN;
  int32_t GRG = -1;
  double ValorGrandeTotal = -1;
  double AcrescimoISSQN = -1;
  double NaoTributadoISSQN = -1;
  double IsentoICMS = -1;
  double SubstituicaoTributariaICMS = -1;
  platform::TDateTime DataDaImpressora = 0;
  platform::TDateTime DataHoraEmissao = 0;
  double TotalOperacaoNaoFiscal = -1;
  double DescontoISSQN = -1;
  double CancelamentoOPNF = -1;
  double AcrescimoOPNF = -1;
  double DescontoOPNF = -1;
  double CancelamentoICMS = -1;
  int32_t GNF = -1;
  double IsentoISSQN = -1;
  double SubstituicaoTributariaISSQN = -1;
  double VendaLiquida = -1;
  int32_t CFC = -1;
  int32_t CCF = -1;
  double TotalISSQN = -1;
  double TotalICMS = -1;
  int32_t CDC = -1;
  int32_t CCDC = -1;
  int32_t NCN = -1;
  std::shared_ptr<DUVIvUZEFormasPagamento> MeiosDePagamento;
  std::string NumeroCOOInicial;
  std::string NumeroDoECF;
  std::string NumeroDeSerie;
  std::string NumeroDeSerieMFD;
  std::string NumeroDaLoja;
  double TotalTroco = -1;

  platform::TDateTime DataDoMovimento() const { return fsDataDoMovimento; }
  // Keeps the date part only.
  void SetDataDoMovimento(platform::TDateTime valor);
  // Everything absent and every list empty.
  void Clear();
  // Taken over: into TodasAliquotas, then into ISSQN ("S") or ICMS, whose position numbers it.
  void AdicionaAliquota(std::shared_ptr<DUVIvUZEAliquota> aliquota);
  // Fills the totals the printer did not give from the values it did.
  void CalculaValoresVirtuais();
  // The ini-style text, every line ended by CR LF, amounts with the process decimal separator.
  std::string MontaDadosReducaoZ() const;

 private:
  platform::TDateTime fsDataDoMovimento = 0;
};

}  // namespace vx::fiscalprinter
