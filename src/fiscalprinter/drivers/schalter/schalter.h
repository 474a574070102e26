#pragma once
// DUVIvUZESchalter: the driver of Schalter fiscal printers, over a serial port only. A command
// goes out as ESC "f", its bytes and a one-byte checksum (a free text line as ESC "n", the
// text and CR); the printer answers one status byte, or a query's answer framed like a
// command, or free text ended by EOT. Many operations take an older command set on firmware
// 3 and below.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZESchalter : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESchalter(IZUZiECFComponente* AOwner);

  // --- protocol, state and identification
  std::string PreparaCmd(const std::string& cmd) const;
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  std::string GetNumVersao() override;
  std::string GetNumSerie() override;

  // --- coupons, receipts and reports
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
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas) override;
  void AbreGaveta() override;
  void CorrigeEstadoErro(bool Reducao) override;
  // Prints and cancels every linked receipt the printer holds pending (newer firmware only).
  void ZeraVinculados();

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
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  platform::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  std::string GetDadosUsuario();
  std::string GetDadosLeituraX();
  void LeituraX() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;

  // --- what tests read
  bool EmPagamento() const { return fsEmPagamento; }
  int32_t BytesResp() const { return fsBytesResp; }

 protected:
  // Sends a query with the answer length its first byte has; the raw answer.
  std::string Consulta(const std::string& cmd, int32_t lTimeOut = 0);
  // Sends a command that prints: the base waits for the end of printing after the answer.
  void Imprime(const std::string& cmd, int32_t lTimeOut = 0);
  // The firmware version as a number; raises when the version cannot be read as one.
  double Versao();
  // Operator name, right-padded to 8, in the printer's code page.
  std::string OperadorCmd();
  // The free text lines, printed one by one.
  void ImprimeTexto(const std::string& Texto);
  // Identify consumer: CNPJ form when the document is longer than 11 characters, else CPF.
  std::string CmdConsumidor(const std::string& Documento) const;
  void LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas);

  int32_t fsBytesResp = 1;
  std::string fsNumVersao;
  std::string fsNumECF;
  double fsTotalPago = 0;
  bool fsEmPagamento = false;
  std::string fsDadosUsuario;
  std::string fsDadosLeituraX;
};

}  // namespace vx::fiscalprinter
