#pragma once
// DUVIvUZEMecaf: the driver of Mecaf fiscal printers, over a serial port only. Every command
// is printable text framed as STX ESC "$" text ETX with no checksum; the printer answers
// STX, "+" or "-", a two-digit code at characters 6-7 (or a register's data from character 6)
// and ETX. Older firmware (201, 301, 400, 302) takes older item forms and no notes.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEMecaf : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEMecaf(IZUZiECFComponente* AOwner);

  // --- protocol, state and identification
  static std::string PreparaCmd(const std::string& cmd);
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetChequePronto() override;
  bool GetArredonda() override;
  std::string GetNumVersao() override;
  bool IsOldMecaf();
  static std::string LimpaStr(const std::string& bytes);
  // The register's answer (STX and ETX removed); empty when it does not begin with "+".
  std::string LeRegistro(int32_t Registro);

  // --- coupons, receipts, reports and cheques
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
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void AbreGaveta() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;

  // --- tables, counters and readings
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataMovimento() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumCRZ() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumGNF() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetVendaBruta() override;
  double GetGrandeTotal() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;

  // --- what tests read
  bool Vinculado() const { return fsVinculado; }

 protected:
  // The five status bytes of "32"; raises EConvertError when they are not hexadecimal.
  std::vector<uint8_t> LeStatus();
  // The fiscal day of register 83 as ddmmyy; empty when unreadable.
  std::string DataMovimentoDDMMYY();
  // Bits 0-2 of register 84: a non-fiscal receipt or report is open.
  bool RelatorioAberto();
  // Text in Windows-1252 without accents.
  static std::string SemAcentos(const std::string& Texto);
  void ImprimeLinhas(const std::string& Linhas);
  void LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas);

  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsCNPJ;
  std::string fsIE;
  std::string fsNumECF;
  char fsArredonda = ' ';
  bool fsVinculado = false;
  // The code of the last "-" answer; 0 after a success.
  int32_t fsCodigoErro = 0;
};

}  // namespace vx::fiscalprinter
