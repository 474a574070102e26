#pragma once
// DUVIvUZEQuattro: the driver of Quattro fiscal printers, over a serial port only. A command is
// ESC "." + the command number and its fixed-width fields + "}", with no length, sequence or
// checksum and no acknowledgement; the printer answers ".+" + data, ".-" + a text ending in a
// three-digit error code, or ".-P" + a port state, always ended by "}". Long readings come in
// parts, each asked for with "++", the last one ended by ".]}".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEQuattro : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEQuattro(IZUZiECFComponente* AOwner);

  // --- protocol, activation and state
  static std::string PreparaCmd(const std::string& cmd);
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;

  // --- coupon, receipts and reports
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;

  // --- registers and totals
  platform::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  platform::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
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
  bool GetChequePronto() override;

  // --- tables
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;

  // --- readings
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  // Sends `cmd`, then "++" until a part holds ".]}"; the parts' texts become `Linhas`, one per
  // "}". A failure sends the printer's abort ("41") and propagates with the lines read so far.
  void LeBufferSerial(const std::string& cmd, std::vector<std::string>& Linhas);

  // --- cheques
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  // The cheque formats, one row per bank (three digits + format digits), loaded when empty.
  const std::vector<std::string>& ModelosCheque();
  const std::string& ArqFormato_ChequeTXT() const { return fsArqFormato_ChequeTXT; }
  // Chooses the formats file and loads it at once.
  void SetArqFormato_ChequeTXT(const std::string& Arquivo);
  void CarregaFormato_ChequeTXT();
  // The format digits of the bank's first row; empty when no row has it.
  std::string AchaModeloBanco(const std::string& Banco);

  // --- what tests read
  bool Fechando() const { return fsFechando; }
  const std::string& OldSeq() const { return fsOldSeq; }

 protected:
  // The answer of a command, "" when it does not begin with `prefixo`.
  std::string Consulta(const std::string& cmd, const std::string& prefixo, int32_t lTimeOut = 0);
  // Positions `inicio` to `fim` (from 1) of the answers of `cmds` that begin with `prefixo`,
  // joined; the commands after a refused one are not sent when `paraNaRecusa` is set.
  std::string Trechos(const std::vector<std::pair<std::string, std::pair<size_t, size_t>>>& partes,
                      const std::string& prefixo, bool paraNaRecusa, bool* todas = nullptr);
  // A command whose answer is followed by the print-end wait.
  std::string ComandoImpresso(const std::string& cmd, int32_t lTimeOut);
  // A payment line: form, hundredths in 12 digits, "{" and the note's first 80 characters.
  void Pagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao);

  char fsArredonda = ' ';
  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsNumECF;
  std::string fsOldSeq;
  bool fsFechando = false;
  bool fsLeituraSerial = false;  // the command that starts a serial reading is on its way
  std::vector<std::string> fsModelosCheque;
  std::string fsArqFormato_ChequeTXT;
};

}  // namespace vx::fiscalprinter
