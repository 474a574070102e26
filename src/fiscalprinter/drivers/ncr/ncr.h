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
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetChequePronto() override;
  bool GetHorarioVerao() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataMovimento() override;
  std::string GetNumCupom() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  std::string GetNumCCF() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumLoja() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void AbreGaveta() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void PulaLinhas(int32_t NumLinhas) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void CorrigeEstadoErro(bool ReducaoZ) override;

  // --- documents, cheque and CMC-7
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
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  std::string LeituraCMC7() override;

  // --- tables
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;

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
  // The amount of field 0 of a totaliser reading.
  double Totalizador(const std::string& codigo, const std::string& param);
  // GetSubTotal and GetTotalPago: 0 on a printer at rest.
  double TotalCupomAberto(const std::string& param);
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
