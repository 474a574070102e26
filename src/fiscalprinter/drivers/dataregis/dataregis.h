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
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  std::string GetNumVersao() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool IsV03() const;
  bool IsV04() const;
  bool IsV05() const;
  uint8_t ACK() const { return fsACK; }
  int32_t Sequencia() const { return fsSEQ; }
  void SetSequencia(int32_t v) { fsSEQ = v; }

  // --- coupon, non-fiscal receipt and the sale-state file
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
  int32_t GetNumUltimoItem() override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void EnviaMensagem(const std::string& Mensagem);
  void LeArqINI();
  void GravaArqINI();
  const std::string& NomeArqINI() const { return fsNomeArqINI; }
  void SetNomeArqINI(const std::string& v) { fsNomeArqINI = v; }
  const std::string& ArqINI() const { return fsArqINI; }
  // The stored lines of the open coupon's items, in the printer's code page.
  const std::vector<std::string>& ItensCupom() const { return fsItensCupom; }
  double DescontoAcrescimoPendente() const { return fsDescontoAcrescimo; }
  double TotalAcumulado() const { return fsTotalAcumulado; }

  // --- tables, counters and identification
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  void CarregaUnidadesMedida() override;
  void ProgramaUnidadeMedida(std::string& Descricao) override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalCancelamentos() override;
  double GetTotalAcrescimos() override;
  double GetTotalDescontos() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataMovimento() override;
  int32_t GetOperador();
  void SetOperador(int64_t Codigo);
  void IdentificaOperador(const std::string& Nome) override;

  // --- readings, reports, daylight saving and cheques
  void LeituraX() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void AbreGaveta() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  bool GetChequePronto() override;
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
  double fsDescontoAcrescimo = 0;
  double fsTotalAcumulado = 0;
  std::string fsIndFF;
  std::string fsIndII;
  std::string fsIndNN;
};

}  // namespace vx::fiscalprinter
