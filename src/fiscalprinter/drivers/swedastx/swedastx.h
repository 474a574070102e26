#pragma once
// DUVIvUZESwedaSTX: the driver of Sweda's STX generation, over a serial port only. A command is
// STX, a sequence byte (43 to 254, then 43 again), the command text ("NN|p|p"), ETX and an 8-bit
// sum. The printer acknowledges the frame with one byte, then sends answer blocks that the host
// acknowledges one by one: "+" success, "-" error, "!" status or progress, ">" reading data.
// Answers may carry ESC run-length runs. Read-only queries go through a cache of the register
// answers that every other command empties.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

// One register answer: the register as asked ("A4", "I1", ...) and its data.
class DUVIvUZESwedaInfo34 {
 public:
  DUVIvUZESwedaInfo34(std::string ASecao, std::string ADados) : FSecao(std::move(ASecao)), FDados(std::move(ADados)) {}
  const std::string& Secao() const { return FSecao; }
  const std::string& Dados() const { return FDados; }
  void SetDados(const std::string& v) { FDados = v; }

 private:
  std::string FSecao;
  std::string FDados;
};

class DUVIvUZESwedaCache {
 public:
  // Index of the first entry of exactly that name; -1 when none.
  int32_t AchaSecao(const std::string& Secao) const;
  int32_t Add(std::unique_ptr<DUVIvUZESwedaInfo34> Obj);
  DUVIvUZESwedaInfo34& Objects(int32_t Index) { return *fItens.at(static_cast<size_t>(Index)); }
  void SetObjects(int32_t Index, std::unique_ptr<DUVIvUZESwedaInfo34> Obj) {
    fItens.at(static_cast<size_t>(Index)) = std::move(Obj);
  }
  int32_t Count() const { return static_cast<int32_t>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<DUVIvUZESwedaInfo34>> fItens;
};

class DUVIvUZESwedaSTX : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESwedaSTX(IZUZiECFComponente* AOwner);

  // --- protocol (swedastx_protocolo.cpp)
  std::string PreparaCmd(const std::string& cmd);
  static uint8_t CalcCheckSum(const std::string& bytes);
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  static std::string AjustaRetorno(const std::string& Retorno);
  static std::string DescompactaRetorno(const std::string& Retorno);
  static std::string ExtraiRetornoLeituras(const std::string& Retorno);
  static std::string DescreveErro(int32_t Codigo);
  static bool CodigoProgresso(int32_t Codigo);
  std::string RetornaInfoECF(const std::string& Registrador) override;
  uint8_t SEQ() const { return fsSEQ; }
  const std::string& VerProtocolo() const { return fsVerProtocolo; }
  void SetVerProtocolo(const std::string& v) { fsVerProtocolo = v; }
  const DUVIvUZESwedaCache& Cache34() const { return fsCache34; }

  // --- activation, state and documents (swedastx.cpp)
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetChequePronto() override { return true; }
  platform::TDateTime GetDataHora() override;
  void CarregaAliquotas() override;
  void CarregaRelatoriosGerenciais() override;
  void CarregaFormasPagamento() override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }

  // --- registers, tables and readings (swedastx_registros.cpp)
  // NULs made blanks, the text cut before its first ETX.
  static std::string RemoveNulos(const std::string& texto);
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  platform::TDateTime GetDataHoraSB() override;
  std::string GetSubModeloECF() override;
  std::string GetPAF() override;
  platform::TDateTime GetDataMovimento() override;
  platform::TDateTime GetDataHoraUltimaReducaoZ() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumGNFC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCFD() override;
  std::string GetNumNCN() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalDescontosOPNF() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  std::string GetDadosUltimaReducaoZ() override;
  bool GetHorarioVerao() override;
  bool GetParamDescontoISSQN() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void CarregaTotalizadoresNaoTributados() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                            bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                        std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;

  // --- files through Sweda's library "CONVECF.DLL" (swedastx_arquivos.cpp)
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
  void PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& DirArquivos,
                        const std::string& NumeroSerie) override;
  void LoadDLLFunctions();
  void AbrePortaSerialDLL();
  static std::string DescricaoErroDLL(int32_t Codigo);
  // The digits of a port name as a number ("COM12" 12, "/dev/pts/7" 7); 0 without digits.
  static int32_t NumeroPortaDLL(const std::string& Porta);
  const std::string& ApplicationPath() const { return fsApplicationPath; }
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                bool ImprimeVinculado) override;
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaNaoFiscal() override;
  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void CortaPapel(bool CorteParcial) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  std::string LeituraCMC7() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void CorrigeEstadoErro(bool Reducao) override;
  void IdentificaOperador(const std::string& Nome) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) override;

  // The value rounded half away from zero to `casas` decimals, "," as its separator.
  static std::string AjustaValor(double Valor, int32_t casas);

 protected:
  // The command sent with a minimum time-out in seconds (0: the device's).
  std::string Comando(const std::string& cmd, int32_t lTimeOut = 0);
  // The command followed by the print-end wait.
  std::string ComandoImprime(const std::string& cmd, int32_t lTimeOut = 0);
  // The register's data with NULs as blanks, cut at its first ETX.
  std::string Registro(const std::string& Registrador);
  void ReducaoZUmaVez(platform::TDateTime DataHora);
  // Sends the text of a report or linked voucher in pieces the printer's buffer takes.
  void ImprimeTexto(const std::string& Texto);

  uint8_t fsSEQ = 42;
  std::string fsVerProtocolo;
  DUVIvUZESwedaCache fsCache34;
  std::string fsRespostasComando;
  uint8_t fsFalhasRX = 0;
  bool fsPoucoPapel = false;
  // The document letter of the last status answer that said printing went on (empty when
  // none since the command was sent): a print wait that runs out then names it.
  std::string fsDocImprimindo;
  std::string fsSubModelo;
  std::string fsApplicationPath;
  void* xECF_AbreConnectC = nullptr;
  void* xECF_DownloadMF = nullptr;
  void* xECF_DownloadMFD = nullptr;
  void* xECF_GeraRegistrosCAT52MFD = nullptr;
  void* xECF_ReproduzirMemoriaFiscalMFD = nullptr;
  void* xECF_FechaPortaSerial = nullptr;

 private:
  // The program's folder with its separator (set at activation, else now).
  const std::string& PastaPrograma();
  // The text of a serial reading's ">" blocks, as lines.
  void LeituraSerial(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>& Linhas);
  // Lends the port to the library around `trabalho`: hand-over, the work, then the closing
  // call and the driver active again as it was, whatever happened. `ignoraReativacao` keeps
  // a failed reactivation from hiding the work's outcome.
  void ComPortaDLL(const std::function<void()>& trabalho, bool ignoraReativacao);
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaSTX;
};

}  // namespace vx::fiscalprinter
