#pragma once
// DUVIvUZEDaruma: the driver of Daruma fiscal printers over a serial port. The older printers
// (FS-315, FS-345, FS-2000) take ESC commands ended by CR; the printers with a fiscal journal
// memory take FS commands checked by an exclusive-or byte, a few GS status commands, and are
// read through numbered registers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

enum TZUZiModelosDaruma : int32_t {
  fs315, fs345, fs2000, fs600, fs2100T, fs600USB, fs700L, fs700H, fs700M, fsMACH1, fsMACH2, fsMACH3, fsIndefinido
};

// Daruma's error text for Byte2 (Byte1 is not used); the ESC/ECF driver borrows it.
std::string DescricaoRetornoDaruma(uint8_t Byte1, uint8_t Byte2);

// The Daruma control bytes of a formatting tag; nothing for a tag they have no bytes for.
std::string DarumaTraduzirTag(const std::string& ATag);
// The bytes of a bar-code block tag in the layout of the driver that prints it: the Daruma
// driver's (digits) or, for any other driver (the ESC/ECF one), one byte a setting. A tag
// that is not a bar code gives the content unchanged.
std::string DarumaTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, DUVIvUZEClass* AECFClass);

class DUVIvUZEDaruma : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEDaruma(IZUZiECFComponente* AOwner);

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override;
  std::string RetornaInfoECF(const std::string& Registrador) override;
  DUVIvUZEEstado GetEstado() override;
  void Ativar() override;

  std::string PreparaCmd(const std::string& cmd) const;
  static std::string LimpaRetorno(const std::string& bytes);
  static std::string LimpaChr0(const std::string& texto);
  static std::string ErroEstendidoTexto(int32_t codigo);
  void ComutaOnLine();
  bool ModoPreVendaAtivado() const { return fpModoPreVenda && fsModeloDaruma >= fsMACH1; }
  void ZeraTotalApagar();

  TZUZiModelosDaruma ModeloDaruma() const { return fsModeloDaruma; }
  void SetEmPagamento(bool v) { fsEmPagamento = v; }

  // --- tables of rates, payment forms, non-fiscal receipts and reports
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void CarregaTotalizadoresNaoTributados() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;
  double GetTotalNaoFiscal() override;
  // The receipt kinds that take a linked coupon; loaded with the payment forms.
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> GetComprovantesNaoFiscaisVinculado();

  // --- state, flags, clock, operator and application
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  bool GetArredonda() override;
  void MudaArredondamento(bool Arredondar) override;
  bool GetParamDescontoISSQN() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataHoraSB() override;
  platform::TDateTime GetDataMovimento() override;
  platform::TDateTime GetDataHoraUltimaReducaoZ() override;
  void IdentificaOperador(const std::string& Nome) override;
  std::string GetPAF() override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  // The decimals are the printer's, read on activation.
  void SetDecimaisPreco(int32_t) override {}
  void SetDecimaisQtd(int32_t) override {}
  std::string GetRet244();

  // --- fiscal coupon
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) override;
  void LegendaInmetroProximoItem() override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                        double Valor, const std::string& Observacao) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  double GetSubTotal() override;
  double GetTotalPago() override;

  // --- non-fiscal receipts, linked coupons and management reports
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void CancelaItemNaoFiscal(int32_t AItem) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
               int32_t IndiceBMP) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void SegundaViaVinculado() override;
  void ReimpressaoVinculado() override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void FechaRelatorio() override;
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFVincIndice(const std::string& Indice);

  // --- tags, bar codes, bitmaps, cheque, drawer and paper
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) override;
  // Raises for an index above 5; a text with a bar code prints no bitmap (the index becomes 0).
  void VerificarBmpTexto(int32_t& IndiceBMP, const std::string& Texto);
  void ProgramarBitmapPromocional(int32_t AIndice, const std::string& APathArquivo,
                                  TZUZiAlinhamento AAlinhamento) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  void AbreGaveta() override;
  void CortaPapel(bool CorteParcial) override;
  void ImpactoAgulhas(int32_t NivelForca) override;

  // --- counters, totals and identification
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumCRO() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosOPNF() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalTroco() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;

  // --- readings, the last Z reduction and file exports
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
  bool DecodificaTexto(char Operacao, const std::string& Texto, std::string& Resposta) override;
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
  // The 31-character document filter of the journal reading: one digit a kind, then "1"s.
  static std::string DocumentosToStr(const DUVIvUZETipoDocumentoSet& Documentos);

  // --- the maker's library "DarumaFrameWork.dll"
  void LoadDLLFunctions();
  void UnloadDLLFunctions();
  // Sets the library's registry keys for this printer; a blank folder is the program's.
  void ConfigurarDLL(const std::string& Pasta);
  static std::string GetDescricaoErroDLL(int32_t codigo);
  bool DLLCarregada() const;
  // Runs `chamada` with the library loaded and configured for `Pasta` and the port left to
  // the library; always unloads it and restores the active state afterwards. A result
  // other than 1 raises "Erro ao executar <Funcao>.".
  void ExecutaDLL(const std::string& Pasta, const std::string& Funcao, const std::function<int32_t()>& chamada);
  // Set by the ESC/ECF driver when it hands its file exports to this driver.
  void SetPelaEscECF(bool v) { fsPelaEscECF = v; }

  using TFuncaoDaruma1 = int (*)(const char*);
  using TFuncaoDaruma2 = int (*)(const char*, const char*);
  void* xeCarregarBitmapPromocional_ECF_Daruma = nullptr;
  void* xeDefinirModoRegistro_Daruma = nullptr;
  void* xeDefinirProduto = nullptr;
  void* xregAlterarValor_Daruma = nullptr;
  void* xrGerarEspelhoMFD_ECF_Daruma = nullptr;
  void* xrGerarRelatorio_ECF_Daruma = nullptr;
  void* xrGerarRelatorioOffline_ECF_Daruma = nullptr;
  void* xrEfetuarDownloadMF_ECF_Daruma = nullptr;
  void* xrEfetuarDownloadMFD_ECF_Daruma = nullptr;

 private:
  void DarumaFunctionDetect(const char* nome, void*& ponto);
  std::string AlteraAliquotaTexto(const std::string& Aliquota) const;
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFVincDescricao(const std::string& Descricao);
  std::string LeFlags();

  void TrocaUmaVez(const std::string& frame);
  // Counters, totals and identification read through the getter table.
  std::string ConsultaTexto(int consulta);
  double ConsultaValor(int consulta);
  bool Fs2000() const { return fsNumVersao == "2000"; }
  // The firmware version as a number; `padrao` when it is not one.
  int32_t VersaoNumero(int32_t padrao) const;
  std::string TextoConsumidor();
  void EnviaIdentificacaoConsumidor();
  // The text read back from the printer, without its printing control sequences, as lines.
  void LinhasLidas(const std::string& resposta, std::vector<std::string>& Linhas) const;
  void LeituraMemoria(const std::string& faixa, int32_t tempo, bool Simplificada, bool Serial,
                      std::vector<std::string>* Linhas);
  // The library writes `fixo` in the folder of `NomeArquivo`; the caller's name is honoured.
  void ExportaArquivo(const std::string& NomeArquivo, const std::string& fixo, const std::string& Funcao,
                      const std::function<int32_t(const std::string& pasta)>& chamada,
                      const std::function<void(const std::string& pasta, const std::string& arquivo)>& confere);
  void GeraEspelhoDLL(const std::string& tipo, const std::string& inicio, const std::string& fim,
                      const std::string& NomeArquivo);
  void GeraRelatorioDLL(const std::string& NomeArquivo, const std::string& arquivo, const std::string& relatorio,
                        const std::string& tipo, const std::string& inicio, const std::string& fim, bool procura);
  void Decodifica(const std::string& frame);
  // The answer that makes a command's result unknown: raised as the printer's invalid answer.
  [[noreturn]] void RespostaInvalida(const std::string& detalhe) const;
  // A coupon command of the older printers, whose answer holds no data: it must be the colon
  // alone or followed by digits (an error after "E" is decoded by the command cycle).
  void EnviaAcaoAntiga(const std::string& cmd, int32_t TimeOut = 0);

  std::string fsNumVersao, fsNumECF, fsNumLoja, fsUsuarioAtual, fsNumCupom, fsNumCCF, fsNumCRO;
  int32_t fsNumUltimoItem = 0;
  double fsSubTotal = 0;
  char fsArredonda = ' ';
  double fsTotalAPagar = -987654;
  bool fsEmPagamento = false;
  char fsTipoRel = ' ';
  bool fsEsperaFFCR = false;
  TZUZiModelosDaruma fsModeloDaruma = fsIndefinido;
  std::string fsSubModeloECF;
  std::string fsRet244;
  int32_t fsErro = 0, fsErroSTD = 0, fsCodAviso = 0;
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> fsCNFVinc;
  bool fsPelaEscECF = false;
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaDaruma;
};

}  // namespace vx::fiscalprinter
