#pragma once
// DUVIvUZE: the fiscal printer component, the one object the service drives the printer
// through. It owns the device channel, the formatting-tag processor and one model driver
// chosen by Modelo; it names each operation in the printer log, normalises and checks the
// arguments, prepares texts for the printer and hands over to the driver.
//
// Texts: the component takes and gives UTF-8. The driver gets the texts its contract calls
// single-byte (footer notes, payment notes, the subtotal message) as Windows-1252 bytes, and
// the coupon footer as the printer's own bytes with its tags translated.
//
// One caller at a time: the driver's busy refusal is the only guard against a second one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/channel/device.h"
#include "devices/channel/tag_processor.h"
#include "devices/cheque/zuzi_chq.h"
#include "fiscalprinter/component/modelos.h"
#include "fiscalprinter/driver/driver_class.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/seam.h"

namespace vx::fiscalprinter {

// The driver of a model, provided by the module that builds that model's protocol.
using TFabricaDriverECF = std::function<std::unique_ptr<DUVIvUZEClass>(IZUZiECFComponente* owner)>;
// An empty factory withdraws the model's driver. Answers the factory it replaces (empty when
// there was none), so that whoever stands in for a driver can put it back.
TFabricaDriverECF RegistraDriverECF(DUVIvUZEModelo modelo, TFabricaDriverECF fabrica);
bool DriverECFDisponivel(DUVIvUZEModelo modelo);

// The serial ports a search tries, in order. Unset, the device channel lists those that can
// be opened among COM1 to COM64, then the USB serial adapters.
platform::Seam<std::vector<std::string>()>& PortasSeriaisECF();

class DUVIvUZE;
class TZUZiEAD;
class DUVIvUZEDAVs;
class DUVIvUZEIdentificacaoPAF;
class DUVIvUZEInfoPaf;
struct TZUZiDAVCabecalho;
// The component a driver belongs to; nullptr when the driver's owner is another kind.
DUVIvUZE* GetECFComponente(DUVIvUZEClass* driver);

class DUVIvUZE : public IZUZiECFComponente, public devices::IZUZiCHQECF {
 public:
  // --- as a cheque printer's fiscal printer (cheque_zuzi_chq.cpp)
  bool CHQ_ECFAtivo() const override;
  bool CHQ_ECFChequePronto() override;
  void CHQ_ECFImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                            const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) override;

  DUVIvUZE();
  DUVIvUZE(const DUVIvUZE&) = delete;
  DUVIvUZE& operator=(const DUVIvUZE&) = delete;
  ~DUVIvUZE() override;

  // --- what the driver asks of its component
  devices::TZUZiDevice* Device() override { return &fsDevice; }
  devices::DUVIvUZEConfigBarras& ConfigBarras() override { return fsConfigBarras; }

  // --- model, activation and state
  DUVIvUZEModelo Modelo() const { return fsModelo; }
  // Builds the model's driver, carrying the point of sale's settings over from the old one.
  // Refused while active.
  void SetModelo(DUVIvUZEModelo AValue);
  bool Ativo() const { return fsAtivo; }
  void SetAtivo(bool AValue);
  void Ativar();
  void Desativar();
  // Activates when needed, shows the printer's identity and puts Ativo back as it was; the
  // answer is whether the component was active when the identity was shown.
  bool TestarDialog();
  bool EmLinha(int32_t segundos) { return fsECF->EmLinha(segundos); }
  DUVIvUZEEstado GetEstadoClass();
  DUVIvUZEEstado Estado() { return GetEstadoClass(); }
  // True when a printer answered on a port, which is then Porta (the component left active).
  bool AcharPorta(int32_t ATimeOut);
  // Searches the model (every model whose driver this system has, in enumeration order)
  // and/or the port; true when a printer answered, whose model and port stay. The component is
  // left inactive in every case.
  bool AcharECF(bool ProcuraModelo, bool ProcuraPorta, int32_t ATimeOut);
  std::string NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie, platform::TDateTime DtMov) const;
  // The current driver. It is replaced on every model change: hold no reference across one.
  DUVIvUZEClass& ECF() { return *fsECF; }
  devices::TZUZiTagProcessor& TagProcessor() { return fsTagProcessor; }
  bool ProcurandoPorta() const { return fsProcurandoPorta; }
  bool ProcurandoECF() const { return fsProcurandoECF; }
  bool IdentificarOperador() const { return fsIdentificarOperador; }

  // --- forwarded settings
  std::string Porta() const { return fsDevice.GetPorta(); }
  void SetPorta(const std::string& v) { fsDevice.SetPorta(v); }
  int32_t TimeOut() const { return fsECF->GetTimeOut(); }
  void SetTimeOut(int32_t v) { fsECF->SetTimeOut(v); }
  // Set after Modelo: a new driver puts the serial parameters back to the device's defaults.
  int32_t Velocidade() const { return fsECF->GetVelocidade(); }
  void SetVelocidade(int32_t v) { fsECF->SetVelocidade(v); }
  const std::string& Operador() const { return fsECF->Operador(); }
  // A new name is sent to the printer at the next activation or coupon opening.
  void SetOperador(const std::string& v);
  int32_t TempoInicioMsg() const { return fsECF->TempoInicioMsg(); }
  // Never above TimeOut.
  void SetTempoInicioMsg(int32_t v);
  int32_t DecimaisPreco() const { return fsECF->DecimaisPreco(); }
  void SetDecimaisPreco(int32_t v);
  int32_t DecimaisQtd() const { return fsECF->DecimaisQtd(); }
  void SetDecimaisQtd(int32_t v);
  bool GavetaSinalInvertido() const { return fsGavetaSinalInvertido; }
  void SetGavetaSinalInvertido(bool v) { fsGavetaSinalInvertido = v; }
  DUVIvUZERodape& InfoRodapeCupom() { return fsECF->InfoRodapeCupom(); }
  void SetInfoRodapeCupom(std::shared_ptr<DUVIvUZERodape> r) { fsECF->SetInfoRodapeCupom(std::move(r)); }
#define VX_ECF_REPASSA(Tipo, Nome)                      \
  Tipo Nome() const { return fsECF->Nome(); }           \
  void Set##Nome(Tipo v) { fsECF->Set##Nome(v); }
  VX_ECF_REPASSA(bool, Retentar)
  VX_ECF_REPASSA(bool, ControlePorta)
  VX_ECF_REPASSA(int32_t, IntervaloAposComando)
  VX_ECF_REPASSA(std::string, MsgAguarde)
  VX_ECF_REPASSA(std::string, MsgTrabalhando)
  VX_ECF_REPASSA(std::string, MsgRelatorio)
  VX_ECF_REPASSA(std::string, MsgPausaRelatorio)
  VX_ECF_REPASSA(int32_t, PausaRelatorio)
  VX_ECF_REPASSA(int32_t, LinhasEntreCupons)
  VX_ECF_REPASSA(int32_t, MaxLinhasBuffer)
  VX_ECF_REPASSA(bool, ArredondaPorQtd)
  VX_ECF_REPASSA(bool, ArredondaItemMFD)
  VX_ECF_REPASSA(bool, IgnorarErroSemPapel)
  VX_ECF_REPASSA(bool, IgnorarTagsFormatacao)
  VX_ECF_REPASSA(std::string, ArqLOG)
  VX_ECF_REPASSA(bool, AguardaImpressao)
  VX_ECF_REPASSA(bool, ExibeMensagem)
  VX_ECF_REPASSA(bool, BloqueiaMouseTeclado)
  VX_ECF_REPASSA(int32_t, MsgPoucoPapel)
  VX_ECF_REPASSA(bool, DescricaoGrande)
  VX_ECF_REPASSA(uint16_t, PaginaDeCodigo)
#undef VX_ECF_REPASSA
  // The component keeps the handlers it gave, so that a model change hands them on.
  void SetOnMsgAguarde(DUVIvUZEMsgAguarde e);
  void SetOnMsgPoucoPapel(TNotifyEvent e);
  void SetOnMsgRetentar(DUVIvUZEMsgRetentar e);
  void SetOnAguardandoRespostaChange(TNotifyEvent e);
  void SetOnGravarLog(TZUZiGravarLog e);
  void SetOnChequeEstado(DUVIvUZEOnChequeEstado e) { fsECF->SetOnChequeEstado(std::move(e)); }
  void SetOnErrorSemPapel(TNotifyEvent e) { fsECF->SetOnErrorSemPapel(std::move(e)); }

  // --- the command label: always, or only while none is pending
  void ComandoLOG(const std::string& nome);
  void ComandoLOGSeVazio(const std::string& nome);

  // --- readers that name themselves in the printer log
#include "fiscalprinter/component/leituras.inc"
  // True when the printer rounds item totals, or has an MFD and ArredondaItemMFD is set.
  bool GetArredondaClass();
  // The serial number's last character when it is a letter.
  std::string GetMFAdicional();
  // Read with the out-of-paper error held back.
  double GetGrandeTotalClass();
  std::string GetClicheClass();
  std::string GetModeloStrClass() { return fsECF->GetModeloStr(); }
  int32_t GetColunasClass() const { return fsECF->Colunas(); }
  bool GetMFDClass() const { return fsECF->MFD(); }
  bool GetTermicaClass() const { return fsECF->Termica(); }
  std::string GetRFDIDClass() const { return fsECF->RFDID(); }
  bool GetIdentificaConsumidorRodapeClass() const { return fsECF->IdentificaConsumidorRodape(); }
  int32_t GetNumMaxLinhasRodapeClass() const { return fsECF->GetNumMaxLinhasRodape(); }
  bool GetAguardandoRespostaClass() const { return fsECF->AguardandoResposta(); }
  std::string GetComandoEnviadoClass() const { return fsECF->ComandoEnviado(); }
  std::string GetRespostaComandoClass() const { return fsECF->RespostaComando(); }
  std::string GetComandoLOGClass() const { return fsECF->ComandoLOG(); }
  TZUZiInformacoes& GetRespostasComandoClass() { return fsECF->RespostasComando(); }

  // --- sale coupon
  void AbreCupom(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco,
                 bool ModoPreVenda);
  void IdentificaConsumidor(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco);
  bool TestaPodeAbrirCupom();
  void LegendaInmetroProximoItem();
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS,
                 const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                 const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento);
  // Raises the quantity by its smallest step until a truncating printer prints the total a
  // rounding one would. Precisao -2 means cents.
  void ArredondarPorQtd(platform::Decimal& Qtd, const platform::Decimal& ValorUnitario, int32_t Precisao = -2);
  void DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem);
  void CancelaItemVendido(int32_t NumItem);
  void CancelaItemVendidoParcial(int32_t NumItem, const platform::Decimal& Quantidade);
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto);
  void SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape);
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto);
  void EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento);
  void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                        const platform::Decimal& Valor, const std::string& Observacao);
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP);
  void CancelaCupom(int32_t NumCOOCancelar);
  double Subtotal();
  // The same as the decimal the footer's texts count their cents on.
  platform::Decimal SubtotalDecimal();
  double TotalPago();
  DUVIvUZEConsumidor& Consumidor() { return fsECF->Consumidor(); }
  const std::string& MensagemRodape() const { return fsMensagemRodape; }
  void IdentificaOperador(const std::string& Nome);

  // --- coupon footer texts
  std::string GetRodapePaf();
  std::string GetRodapeRestaurante();
  std::string GetRodapeUF();
  std::string GetRodapeImposto();

  // --- fiscal tables
  // The look-ups name themselves only when no label is pending: the sale and receipt steps
  // call them while their own label waits for its command. None raises for a missing entry.
  // AliquotaICMS comes back as the printer's code of the rate.
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& AliquotaICMS);
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(const platform::Decimal& Aliquota, char Tipo);
  std::shared_ptr<DUVIvUZEFormaPagamento> AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                           bool IgnorarCase, bool IgnorarAcentos);
  std::shared_ptr<DUVIvUZEFormaPagamento> AchaFPGIndice(const std::string& Indice);
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                                 bool IgnorarCase);
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFIndice(const std::string& Indice);
  // The lists, loaded from the printer the first time.
  std::shared_ptr<DUVIvUZEFormasPagamento> FormasPagamento();
  std::shared_ptr<DUVIvUZERelatoriosGerenciais> RelatoriosGerenciais();
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> ComprovantesNaoFiscais();
  std::shared_ptr<DUVIvUZEUnidadesMedida> UnidadesMedida();
  // The loads of the tables with descriptions read them in the printer's code page.
  void CarregaAliquotas() override;
  void CarregaTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void CarregaRelatoriosGerenciais() override;
  void CarregaComprovantesNaoFiscais() override;
  void CarregaUnidadesMedida() override;
  void LerTotaisAliquota();
  void LerTotaisFormaPagamento();
  void LerTotaisComprovanteNaoFiscal();
  // An empty Posicao lets the printer choose. Descricao comes back in the printer's code page,
  // as it was programmed.
  void ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao);
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao);
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao);
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo, const std::string& Posicao);

  // --- non-fiscal receipts and reports, as the driver base runs them
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                const std::string& Observacao, bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor) override;
  // The linked receipt without a non-fiscal receipt kind.
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, const platform::Decimal& Valor);
  // With MaxLinhasBuffer set, the text is fitted to Colunas and sent as its first line alone,
  // then in blocks of MaxLinhasBuffer lines, each line ended by CR LF.
  void LinhaCupomVinculado(const std::string& Linha) override;
  void SegundaViaVinculado();
  void ReimpressaoVinculado();
  // The index is kept to reopen the report when the printer closes it under a block.
  void AbreRelatorioGerencial(int32_t Indice) override;
  // With MaxLinhasBuffer set, the text is fitted to Colunas and sent in blocks of that many
  // lines. A block that fails on a printer found free again (it closed the report) is sent
  // once more in the reopened report; otherwise the driver's first message is raised.
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void FechaRelatorio() override;
  // The whole report in its copies, as the driver base prints it.
  void RelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias, int32_t Indice);
  void PulaLinhas(int32_t NumLinhas) override;
  void CortaPapel(bool CorteParcial) override;

  // --- drawer, cheque, raw command, identification and signing
  void AbreGaveta();
  // The note goes as one line; the value is rounded to cents.
  void ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                     const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao);
  void CancelaImpressaoCheque();
  // The printer's bytes.
  std::string LeituraCMC7();
  // The command's bytes as given, with at least lTimeOut seconds for its answer; the
  // printer's raw answer.
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut);
  // Never fails: a printer that cannot keep the identification gets the digest printed in
  // every coupon footer instead.
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5);
  std::string RetornaInfoECF(const std::string& Registrador);
  // Hands the file to OnPAFCalcEAD when one is set; otherwise signs it again (an EAD line it
  // has is replaced) with the component's signer, whose key comes from OnPAFGetKeyRSA, or is
  // the installation's default key without one. Signing errors are raised.
  bool AssinaArquivoComEAD(const std::string& Arquivo);
  TZUZiEAD& GetZUZiEAD();
  void SetOnPAFCalcEAD(std::function<void(const std::string& Arquivo)> e) { fsOnPAFCalcEAD = std::move(e); }
  void SetOnPAFGetKeyRSA(std::function<void(std::string& Chave)> e) { fsOnPAFGetKeyRSA = std::move(e); }

  // --- readings, Z reduction and memory exports
  // Raises EZUZiECFErro "ECF <model> não é MFD" when the printer keeps no detail memory.
  void TestaSeE_MFD();
  void LeituraX();
  // List readings come back decoded from the printer's code page, as UTF-8.
  void LeituraXSerial(std::vector<std::string>& Linhas);
  void ReducaoZ(platform::TDateTime DataHora);
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada);
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada);
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada);
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada);
  // The file readings write beside NomeArquivo and replace it only once complete; a folder or
  // a device under that name is refused.
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, const std::string& NomeArquivo,
                                  bool Simplificada);
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  const std::string& NomeArquivo, bool Simplificada);
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                        std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos);
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos);
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  void EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos);
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos);
  void ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade);
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade,
                      DUVIvUZETipoContador TipoContador);
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo);
  void ArquivoMFD_Binario_DLL(const std::string& NomeArquivo);
  void ArquivoMFD_Binario_DLL(const std::string& NomeArquivo, platform::TDateTime DataInicial,
                              platform::TDateTime DataFinal);
  void MudaHorarioVerao();
  void MudaArredondamento(bool Arredondar);
  void PreparaTEF();

  // --- PAF readings and signed memory files
  void PafMF_LX_Impressao();
  void PafMF_LMFC_Impressao(int32_t CRZInicial, int32_t CRZFinal);
  void PafMF_LMFC_Impressao(platform::TDateTime DataInicial, platform::TDateTime DataFinal);
  void PafMF_LMFS_Impressao(int32_t CRZInicial, int32_t CRZFinal);
  void PafMF_LMFS_Impressao(platform::TDateTime DataInicial, platform::TDateTime DataFinal);
  void PafMF_LMFC_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMF_LMFC_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                          platform::TDateTime DataFinal);
  void PafMF_LMFS_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMF_LMFS_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                          platform::TDateTime DataFinal);
  void PafMF_MFD_Espelho(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo);
  void PafMF_MFD_Espelho(const std::string& PathArquivo, platform::TDateTime DataInicial,
                         platform::TDateTime DataFinal);
  void PafMF_LMFC_Cotepe1704(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMF_LMFC_Cotepe1704(const std::string& PathArquivo, platform::TDateTime DataInicial,
                             platform::TDateTime DataFinal);
  void PafMF_MFD_Cotepe1704(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo);
  void PafMF_MFD_Cotepe1704(const std::string& PathArquivo, platform::TDateTime DataInicial,
                            platform::TDateTime DataFinal);
  void GerarNotaGaucha(const std::string& PathArquivo, platform::TDateTime DataInicial, platform::TDateTime DataFinal);
  void PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& DirArquivos);
  // With Assinar, "EAD" and the file's signature go into the same path with the extension
  // ".TXT", with no line break; the dump itself is left as the printer gave it.
  void PafMF_ArqMF_Binario(const std::string& PathArquivo, bool Assinar);
  void PafMF_ArqMFD_Binario(const std::string& PathArquivo, bool Assinar, platform::TDateTime DataInicial,
                            platform::TDateTime DataFinal);
  void AutenticacaoMFD(const std::string& Linhas, const std::string& Texto) { fsECF->AutenticacaoMFD(Linhas, Texto); }
  void AumentaDescricaoItem(const std::string& Descricao) { fsECF->AumentaDescricaoItem(Descricao); }
  void ProgramaIdAplicativoMFD(const std::string& ParamAplicativo) { fsECF->ProgramaIdAplicativoMFD(ParamAplicativo); }
  void ProgramarBitmapPromocional(int32_t AIndice, const std::string& APathArquivo, TZUZiAlinhamento AAlinhamento);
  // The grand total is neither checked nor recorded in this system.
  void DoVerificaValorGT() {}
  void DoAtualizarValorGT() {}
  // Empty descriptions name the receipt kind "SANGRIA" / "SUPRIMENTO" and the form "DINHEIRO".
  void Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
               int32_t IndiceBMP);
  void Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP);
  // The number of linked credit/debit receipts reversed: the last one, or all with Todos.
  int32_t EstornaCCD(bool Todos);

  // --- the point-of-sale program's printed reports: one managerial report, one copy
  void PafMF_RelMeiosPagamento(const DUVIvUZEFormasPagamento& FormasPagamento, const std::string& TituloRelatorio,
                               int32_t IndiceRelatorio);
  void PafMF_RelDAVEmitidos(DUVIvUZEDAVs& DAVsEmitidos, const std::string& TituloRelatorio, int32_t IndiceRelatorio);
  void PafMF_RelIdentificacaoPafECF(const DUVIvUZEIdentificacaoPAF* IdentificacaoPaf, int32_t IndiceRelatorio);
  void PafMF_RelParametrosConfiguracao(const std::string& PerfilRequisitos, int32_t IndiceRelatorio);
  void PafMF_RelParametrosConfiguracao(const DUVIvUZEInfoPaf* Parametros, int32_t IndiceRelatorio);

  // --- DAV printed as a managerial report
  void DAV_Abrir(const TZUZiDAVCabecalho& Cabecalho, int32_t AIndice);
  // Items and closing need the printer in a managerial report.
  void DAV_RegistrarItem(const std::string& ACodigo, const std::string& ADescricao, const std::string& AUnid,
                         double AQuantidade, double AVlrUnitario, double AVlrDesconto, double AVlrAcrescimo,
                         bool ACancelado);
  // The discount and surcharge are printed apart; the printed total stays the items' sum.
  void DAV_Fechar(const std::string& AObservacao, double AVlrDesconto, double AVlrAcrescimo);
  int32_t DAVItemCount() const { return FDAVItemCount; }
  double DAVTotal() const { return FDAVTotal; }

  // --- formatting tags and code page
  // Single-byte text in and out; with CodificarPaginaDeCodigo the UTF-8 text is first turned
  // into the printer's code page.
  std::string DecodificarTagsFormatacao(const std::string& AString, bool CodificarPaginaDeCodigo = true);
  std::string TraduzirTag(const std::string& ATag);
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco);
  std::string CodificarPaginaDeCodigoECF(const std::string& ATexto) { return fsECF->CodificarPaginaDeCodigoECF(ATexto); }
  std::string DecodificarPaginaDeCodigoECF(const std::string& ATexto) {
    return fsECF->DecodificarPaginaDeCodigoECF(ATexto);
  }

 private:
  // Closes the port a failed activation left open in the driver.
  void FechaPortaDoDriver();
  // Empties what one coupon kept outside the printer.
  void LimpaDadosCupom();
  // One block of a managerial report, with its one retry.
  void LinhaRelatorioGerencialBloco(const std::string& Bloco, int32_t IndiceBMP);
  // The list's text decoded from the printer's code page, back into the list.
  void DecodificaLinhas(std::vector<std::string>& Linhas);
  // A dump's signature into its ".TXT" companion.
  void AssinaBinario(const std::string& PathArquivo, const char* qual, bool Assinar);
  // Text converted to the printer's page and carried back as UTF-8, whose Windows-1252 form
  // is the printer's bytes.
  std::string PaginaDoECF(const std::string& texto);
  void AplicaEventos();
  // The payment form of a payment step: it must exist, and allow a linked receipt when one follows.
  void ChecaFormaPagamento(const std::string& Codigo, bool ImprimeVinculado);
  // Withdrawal or supply: the driver's operation of that name, under its label.
  using TMovimentoDeCaixa = void (DUVIvUZEClass::*)(const platform::Decimal&, const std::string&, const std::string&,
                                                    const std::string&, int32_t);
  void MovimentoDeCaixa(const char* operacao, const char* cnfPadrao, TMovimentoDeCaixa movimento, const platform::Decimal& Valor,
                        const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
                        int32_t IndiceBMP);

  devices::TZUZiDevice fsDevice;
  devices::DUVIvUZEConfigBarras fsConfigBarras;
  devices::TZUZiTagProcessor fsTagProcessor;
  bool fsAtivo = false;
  bool fsProcurandoECF = false;
  bool fsProcurandoPorta = false;
  bool fsGavetaSinalInvertido = false;
  DUVIvUZEModelo fsModelo = ecfNenhum;
  std::string fsMensagemRodape;
  bool fsIdentificarOperador = true;
  int32_t fsIndiceGerencial = 0;
  int32_t FDAVItemCount = 0;
  double FDAVTotal = 0;
  // One DAV block: its lines joined by CR LF.
  void DAVEnvia(const std::vector<std::string>& Linhas);
  std::unique_ptr<TZUZiEAD> fsEADInterno;
  std::function<void(const std::string& Arquivo)> fsOnPAFCalcEAD;
  std::function<void(std::string& Chave)> fsOnPAFGetKeyRSA;
  DUVIvUZEMsgAguarde fsOnMsgAguarde;
  TNotifyEvent fsOnMsgPoucoPapel;
  DUVIvUZEMsgRetentar fsOnMsgRetentar;
  TNotifyEvent fsOnAguardandoRespostaChange;
  TZUZiGravarLog fsOnGravarLog;
  // Declared after the device: the driver closes the device when it goes.
  std::unique_ptr<DUVIvUZEClass> fsECF;
};

}  // namespace vx::fiscalprinter
