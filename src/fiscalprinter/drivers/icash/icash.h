#pragma once
// DUVIvUZEICash: the driver of ICash fiscal printers, over a serial port only. A command goes
// as STX + text + ETX + a 16-bit sum (high byte first); the printer acknowledges with ACK
// (NAK when it did not recognise it) and answers two status bytes (ST1, the printer's state;
// ST2, the error) followed by STX + two characters + the payload + ETX + sum, which the
// driver checks and acknowledges in turn. Readings are numbered registers ("67" + three
// digits); a report read as data ends in FF followed by the two status bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::fiscalprinter {

class DUVIvUZEICash : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEICash(IZUZiECFComponente* AOwner);

  // --- protocol and activation
  std::string PreparaCmd(const std::string& cmd) const;
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  int32_t ST1() const { return fsST1; }
  int32_t ST2() const { return fsST2; }

  // --- state, clock, counters and totals
  platform::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  std::string GetNumCRZ() override;
  std::string GetNumGNF() override;
  std::string GetNumCCF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  platform::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override { return true; }

  // --- documents
  void LeituraX() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void AbreGaveta() override;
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
  void PulaLinhas(int32_t NumLinhas) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void IdentificaOperador(const std::string& Nome) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
               int32_t IndiceBMP) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;

  // --- tables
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

 protected:
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  std::string Registro(int32_t n) { return Comando("67" + std::to_string(1000 + n).substr(1)); }
  double Valor(int32_t n);
  // Payload characters 8 to 20 of two registers, as amounts, summed.
  double SomaPar(int32_t a, int32_t b);
  // A report read as data, its 00h bytes made blanks, in lines.
  std::vector<std::string> LeDados(const std::string& cmd);
  // The document of the consumer record, once, after opening and before closing.
  void IdentificaConsumidor();
  // The observation as up to two blocks of four 49-character slots.
  std::vector<std::string> Blocos(const std::string& Observacao);
  void Fecha(const std::string& Observacao, const std::string& cmdBloco, const std::string& cmdFecha);

  int32_t fsACK = 0;
  int32_t fsST1 = 0;
  int32_t fsST2 = 0;
  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsNumECF;
  std::string fsNumLoja;
  bool fsLeDadosSerial = false;
  bool fsVinculado = false;
};

}  // namespace vx::fiscalprinter
