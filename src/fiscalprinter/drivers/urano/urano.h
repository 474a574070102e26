#pragma once
// DUVIvUZEUrano: the driver of Urano fiscal printers, over a serial port only. A command is an
// ASCII text ended by "XXXXX", sent as ESC "f" + the text with no length or checksum; the
// printer answers a status byte followed by a length the host must know beforehand (nothing
// for most commands, 21 bytes for a register). Counters, totals, tables and identification
// are read from numbered registers.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEUrano : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEUrano(IZUZiECFComponente* AOwner);

  // --- protocol, state, registers and activation
  std::string PreparaCmd(const std::string& cmd) const;
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  std::string GetNumVersao() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetPoucoPapel() override;
  bool GetGavetaAberta() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  // The register's 21 data bytes, trimmed; `Registrador` is its two-digit number.
  std::string RetornaInfoECF(const std::string& Registrador) override;
  // The register read as a number with "." as its decimal point, rounded to cents; 0 when
  // it does not read as one.
  double RetornaInfoECFValor(const std::string& ARegistrador);
  int32_t BytesResp() const { return fsBytesResp; }
  void SetBytesResp(int32_t v) { fsBytesResp = v; }

  // --- coupon, receipts and reports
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
  double GetSubTotal() override;
  double GetTotalPago() override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas) override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void AbreGaveta() override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  using DUVIvUZEClass::LeituraMemoriaFiscalSerial;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  // By reduction numbers, daylight saving, rounding and the programming of payment forms and
  // receipt kinds the printer offers nothing: the base's not-implemented error answers them.

  // --- tables, counters and totals
  void CarregaAliquotas() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void LerTotaisAliquota() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void CarregaComprovantesNaoFiscais() override;
  platform::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  double GetGrandeTotal() override;
  std::string GetNumCRZ() override;
  std::string GetNumGNF() override;
  std::string GetNumCOOInicial() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetVendaBruta() override;

 protected:
  // Sends a command; `lTimeOut` is a minimum time-out in seconds (0: the device's).
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  // A register by number: its 21 data bytes as they came, and trimmed.
  std::string RegistroBruto(const std::string& Registrador);
  std::string Registro(int32_t n);
  double RegistroValor(int32_t n);
  std::string OperadorCmd() const;
  // A table of descriptions from `quantos` registers from `primeiro` on, all or nothing.
  template <class Registro, class Lista>
  void CarregaDescricoes(std::shared_ptr<Lista>& lista, int32_t primeiro, int32_t quantos);
  // Report or linked-coupon text in blocks of ten lines.
  void ImprimeTexto(const std::string& Texto);

  int32_t fsBytesResp = 0;
  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumCRO;
  double fsTotalPago = 0;
};

}  // namespace vx::fiscalprinter
