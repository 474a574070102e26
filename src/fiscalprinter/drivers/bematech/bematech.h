#pragma once
// DEZOrUZODivurora: the driver of Bematech fiscal printers. It talks to the printer over a
// serial port with Bematech's binary frame (STX, a 16-bit length, the command behind an ESC
// or FS prefix, a 16-bit sum, both low byte first). Older printers take the ESC prefix and
// answer two status bytes (classic framing); MFD printers take FS and answer two more, the
// extended status. Most getters read one information register ("#" + register number) whose
// answer length and form the register table fixes.
#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::devices {
class TZUZiCHQModelos;
}

namespace vx::fiscalprinter {

// The control bytes of a formatting tag; an unknown tag gives nothing.
std::string BematechTraduzirTag(const std::string& ATag);
// The bar code bytes of a bar-code tag; any other tag gives the content back. `IsEscECF`
// when the ESC/ECF driver prints it; `NumVersao` is the printer's firmware version.
std::string BematechTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo,
                                     const devices::DUVIvUZEConfigBarras& Barras, bool IsEscECF,
                                     const std::string& NumVersao);
// Packed BCD, two digits a byte, high nibble first.
std::string BematechBCDParaDigitos(const std::string& bcd);
// The register's answer length and whether it is BCD.
void BematechFormaRegistro(int32_t registrador, int32_t& bytes, bool& bcd);

class DEZOrUZODivurora : public DUVIvUZEClass {
 public:
  explicit DEZOrUZODivurora(IZUZiECFComponente* AOwner);

  // --- command cycle and activation
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  std::string RetornaInfoECF(const std::string& Registrador) override;
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) override;
  std::string PreparaCmd(const std::string& cmd) const;
  static bool ACKValido(int32_t nACK) { return nACK == 6 || nACK == 255; }

  // --- coupon and item sale
  void AbreCupom() override;
  void AbreBilhetePassagem(const std::string& Origem, const std::string& Destino, const std::string& UFDestino,
                           const std::string& PassageiroNome, const std::string& PassageiroRG,
                           const std::string& PassageiroEnd, DUVIvUZETipoBilhete Tipo, const std::string& Plataforma,
                           const std::string& Poltrona, platform::TDateTime DataHora, const std::string& Agencia,
                           const std::string& Linha) override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void VendeItemEx(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS, double Qtd,
                   double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                   const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                   int32_t CodDepartamento, const std::string& EAN13, int32_t CasasDecimaisQtde,
                   int32_t CasasDecimaisValor, char ArredondaTrunca, const std::string& NCM, const std::string& CFOP,
                   const std::string& InformacaoAdicional, double TotalDosTributos, int32_t OrigemProduto,
                   const std::string& CST_ICMS, int32_t ModalidadeBCICMS, double PercentualReducaoBCICMS,
                   const std::string& CSOSN, double ValorBaseCalculoSN, double ValorICMSRetidoSN,
                   double AliquotaCalculoCreditoSN, double ValorCreditoICMSSN, const std::string& ItemListaServico,
                   const std::string& CodigoISS, const std::string& NaturezaOperacaoISS,
                   const std::string& IndicadorIncentivoFiscalISS, const std::string& CodigoIBGE,
                   int32_t ModalidadeBCICMSST, double PercentualMargemICMSST, double PercentualReducaoBCICMSST,
                   double ValorReducaoBCICMSST, double AliquotaICMSST, double ValorICMSST, double ValorICMSDesonerado,
                   int32_t MotivoDesoneracaoICMS, const std::string& CST_PIS, double BaseCalculoPIS,
                   double AliquotaPIS, double ValorPIS, double QuantidadeVendidaPIS, double ValorAliquotaPIS,
                   const std::string& CST_COFINS, double BaseCalculoCOFINS, double AliquotaCOFINS,
                   double ValorCOFINS, double QuantidadeVendidaCOFINS, double ValorAliquotaCOFINS,
                   const std::string& CEST) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  void CorrigeEstadoErro(bool Reducao) override;

  // --- tables
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  std::shared_ptr<DUVIvUZEFormaPagamento> AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                           bool IgnorarCase, bool IgnorarAcentos) override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;

  // --- state, identity, counters and totals
  DUVIvUZEEstado GetEstado() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetParamDescontoISSQN() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  std::string GetNumCupom() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumCRZ() override;
  std::string GetNumNCN() override;
  std::string GetNumCCDC() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumGNF() override;
  std::string GetNumGNFC() override;
  std::string GetNumCFD() override;
  std::string GetNumGRG() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataHoraSB() override;
  platform::TDateTime GetDataMovimento() override;
  platform::TDateTime GetDataHoraUltimaReducaoZ() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalTroco() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosOPNF() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  std::string GetTotalizadoresParciais();
  std::string GetProp();

  // --- non-fiscal documents, reports and printer extras
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void FechaRelatorio() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  bool GetChequePronto() override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override;
  void CortaPapel(bool CorteParcial) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  std::string GetPAF() override;
  void ImpactoAgulhas(int32_t NivelForca) override;

  // --- readings, last reduction, clock settings
  void LeituraX() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                        std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  std::string GetDadosUltimaReducaoZ() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;

  // --- fiscal files through the maker's library
  void EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos) override;
  void ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade,
                      DUVIvUZETipoContador TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  void ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                              const std::string& StrInicial, const std::string& StrFinal) override;
  void PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                        const std::string& DirArquivos, const std::string& NumeroSerie) override;
  void LoadDLLFunctions();
  void UnLoadDLLFunctions();
  void AbrePortaSerialDLL(const std::string& aPath);
  void FechaPortaSerialDLL(bool OldAtivo);
  static std::string AnalisarRetornoDll(int32_t ARetorno);
  static int32_t FinalidadeToTipoPrefixo(DUVIvUZEFinalizaArqMFD AFinalidade);
  // The two key texts the library wants with its file exports; never logged. Unless set here
  // they are read from the program folder's "VexollWSLocal.ini", [Bematech] ChavePublica and
  // ChavePrivada.
  void SetChavesDLL(const std::string& Publica, const std::string& Privada) {
    fsChavePublica = Publica;
    fsChavePrivada = Privada;
  }
  // ProtocoloUnico in the library's settings: the ESC/ECF driver borrows this one.
  void SetProtocoloUnico(bool v) { fsProtocoloUnico = v; }

  // --- what tests and neighbours read
  bool Is25MFD() const { return fs25MFD; }
  int32_t ST1() const { return fsST1; }
  int32_t ST2() const { return fsST2; }
  int32_t ST3() const { return fsST3; }
  int32_t ACK() const { return fsACK; }
  void SetBytesResp(int32_t n) { fsBytesResp = n; }

 protected:
  // The register's bytes, or `falha` when it cannot be read.
  uint8_t RegistroByte(int32_t registrador, uint8_t falha = 0);
  std::string RegistroNumerico(int32_t registrador);
  // Value `posicao` (from 1) of the partial totalisers: 7 BCD bytes / 100.
  double ValorTotalizador(int32_t posicao);
  double ValorTotalizadorTabela(int32_t indice);

  int32_t fsACK = 0;
  int32_t fsST1 = 0;
  int32_t fsST2 = 0;
  int32_t fsST3 = 0;
  std::string fsProp;
  bool fs25MFD = false;
  std::string fsPAF;
  int32_t fsBytesResp = 0;
  int32_t fsFalhasFimImpressao = 0;
  std::string fsNumVersao, fsNumECF, fsNumLoja, fsNumCRO, fsSubModeloECF, fsNumCOOInicial;
  char fsArredonda = ' ';
  double fsTotalPago = 0;
  std::string fsTotalizadoresParciais;
  std::string fsNFCodCNF, fsNFCodFPG;
  double fsNFValor = 0;
  std::string fsChavePublica, fsChavePrivada;
  bool fsProtocoloUnico = false;
  std::shared_ptr<struct TBemaDll> fsDll;
  // The cheque layouts by bank; the built-in rows until the first cheque asks for them.
  std::shared_ptr<devices::TZUZiCHQModelos> fsModelosCheque;

 private:
  void BemaLinhas(const std::string& Linha, char prefixo);
  std::string BemaLeituraTexto(const std::string& cmd, int32_t timeout, std::vector<std::string>& Linhas);
  template <class F>
  void BemaExporta(const std::string& NomeArquivo, bool apaga, const std::string& erro, const std::string& nomeLog,
                   F&& chamada);
};

}  // namespace vx::fiscalprinter
