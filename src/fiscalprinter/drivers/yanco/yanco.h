#pragma once
// DUVIvUZEYanco: the driver of Yanco fiscal printers, over a serial port only. A command goes
// framed as STX + a four-digit sequence + the text + ETX + a 16-bit sum (high byte first);
// the printer acknowledges with DC4 (NAK when it did not recognise the frame) and answers
// STX + the same sequence + two characters + the payload + ETX + sum. A two-character
// payload other than "00" is the printer's error code. The amount paid in the open receipt
// survives a restart in "ZUZiECFYanco.ini" beside the program.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEYanco : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEYanco(IZUZiECFComponente* AOwner);

  // --- protocol and activation
  // The whole frame of a command with the next sequence number.
  std::string PreparaCmd(const std::string& cmd);
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  int32_t Seq() const { return fsSEQ; }
  void SetSeq(int32_t v) { fsSEQ = v; }

  // --- state, clock, counters and totals
  platform::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  platform::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  double GetVendaBruta() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  bool GetChequePronto() override { return false; }
  void CancelaImpressaoCheque() override {}

  // --- documents
  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  using DUVIvUZEClass::LeituraMemoriaFiscalSerial;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void IdentificaOperador(const std::string& Nome) override;

  // --- tables
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void CarregaFormasPagamento() override;

  // The ini file that keeps the amount paid.
  const std::string& ININame() const { return fsININame; }

 protected:
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  std::string Status() { return Comando("25"); }
  double Valor(const std::string& cmd);
  std::string OperadorCmd() const;
  // Adds to the amount paid (0 resets it) and rewrites the ini file.
  void SomaTotalPago(double Valor);
  // The "2E" payload: rates, payment forms and counters.
  std::string Tabelas();

  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumCRO;
  std::string fsNumCRZ;
  bool fsEmPagamento = false;
  int32_t fsSEQ = 0;
  int32_t fsNumItem = 1;
  bool fsEmVenda = false;
  std::string fsININame;
  double fsTotalPago = 0;
};

}  // namespace vx::fiscalprinter
