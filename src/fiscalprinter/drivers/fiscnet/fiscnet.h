#pragma once
// DUVIvUZEFiscNET: the driver of the printers that speak FiscNET over a serial port, whatever
// their maker. A command is one braced text line {counter;Name;Param=value ...;length}; the
// printer answers {counter;code;Name=value ...;length}, code 0 for success. Counters, totals,
// flags and texts are named registers read with LeInteiro, LeMoeda, LeTexto and LeIndicador.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {


// The command being built: its name, counter, parameters in wire form and least time-out.
class DUVIvUZEFiscNETComando {
 public:
  const std::string& NomeComando() const { return fsNomeComando; }
  // Starts a new command: the counter moves on (1 after 250), time-out 0, no parameters.
  void SetNomeComando(const std::string& Value);
  // The wire frame of the current command.
  std::string GetComando() const;
  std::vector<std::string>& Params() { return fsParams; }
  const std::vector<std::string>& Params() const { return fsParams; }
  uint8_t Cont() const { return fsCont; }
  // Seconds; 0 leaves the component's time-out.
  int32_t TimeOut() const { return fsTimeOut; }
  void SetTimeOut(int32_t v) { fsTimeOut = v; }

  // An empty text adds nothing.
  void AddParamString(const std::string& ParamName, const std::string& AString);
  void AddParamDouble(const std::string& ParamName, double ADouble);
  void AddParamInteger(const std::string& ParamName, int64_t AInteger);
  void AddParamBool(const std::string& ParamName, bool ABool);
  // Tipo "H" or "T": the time of day; anything else: the date.
  void AddParamDateTime(const std::string& ParamName, char Tipo, platform::TDateTime ADateTime);

 private:
  std::string fsNomeComando;
  std::vector<std::string> fsParams;
  uint8_t fsCont = 0;
  int32_t fsTimeOut = 0;
};

// The last answer, parsed.
class DUVIvUZEFiscNETResposta {
 public:
  // Parses a whole answer frame; empty text resets. A counter or return code that does not
  // read as a number raises EZUZiECFErro.
  void SetResposta(const std::string& Value);
  const std::string& Resposta() const { return fsResposta; }
  // Name=value lines in the answer's order.
  const std::vector<std::string>& Params() const { return fsParams; }
  // The first value of that name (any case); empty when absent.
  std::string Valor(const std::string& Nome) const;
  int32_t Cont() const { return fsCont; }
  int32_t CodRetorno() const { return fsCodRetorno; }
  int32_t Tamanho() const { return fsTamanho; }

 private:
  std::vector<std::string> fsParams;
  int32_t fsCont = 0;
  int32_t fsCodRetorno = 0;
  int32_t fsTamanho = 0;
  std::string fsResposta;
};

// The counter of an answer frame that starts with "{", when it reads as a number.
bool ContadorRespostaFiscNET(const std::string& quadro, int32_t& cont);
// One past the closing brace of the first frame of `texto` (braces inside quoted values do not
// count); 0 when there is no whole frame.
size_t FimQuadroFiscNET(const std::string& texto);

class DUVIvUZEFiscNET : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEFiscNET(IZUZiECFComponente* AOwner);

  // --- the protocol
  DUVIvUZEFiscNETComando& FiscNETComando() { return fsFiscNETComando; }
  DUVIvUZEFiscNETResposta& FiscNETResposta() { return fsFiscNETResposta; }
  // Loads the command object from "Name;param lines".
  void PreparaCmd(const std::string& cmd);
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;

  // --- registers
  int32_t LeInteiro(const std::string& Nome);
  double LeMoeda(const std::string& Nome);
  std::string LeTexto(const std::string& Nome);
  bool LeIndicador(const std::string& Nome);
  bool LeIndicadorOpcional(const std::string& Nome);

  // --- activation, identity, state and counters
  void Ativar() override;
  DUVIvUZEEstado GetEstado() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  std::string GetNumGRG() override;
  std::string GetNumGNF() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumLoja() override;
  std::string GetNumECF() override;
  std::string GetUsuarioAtual() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetNumVersao() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetPAF() override;
  std::string GetSubModeloECF() override;
  bool GetGavetaAberta() override;
  bool GetChequePronto() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetParamDescontoISSQN() override;
  DUVIvUZETipoDocumento GetTipoUltimoDocumento() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataMovimento() override;
  platform::TDateTime GetDataHoraUltimaReducaoZ() override;
  double GetTotalPago() override;
  double GetSubTotal() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalAcrescimos() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentos() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontos() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalIsencao() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributado() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalDescontosOPNF() override;

  // --- the rates and payment forms a sale needs
  void CarregaAliquotas() override;
  void CarregaFormasPagamento() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;

  // --- tables, their programming and their day totals
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;

  // --- the last Z reduction and the readings returned as text
  std::string GetDadosUltimaReducaoZ() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                        std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  platform::TDateTime GetDataHoraSB() override;
  // The codes of "TipoDocumento" for a journal reading; empty for docTodos.
  static std::string DocumentosToStr(const DUVIvUZETipoDocumentoSet& Documentos);

  // --- files through the makers' libraries, chosen by the brand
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
  // The text of a negative result of the DLLG2_Gerador and Leitura/ATO17 libraries; empty for
  // 0, positive results and results below the table.
  static std::string GetErroAtoCotepe1704(int32_t Codigo);

  // --- documents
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
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs, int32_t IndiceBMP) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  int32_t EstornaCCD(bool Todos) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void FechaRelatorio() override;
  void LeituraX() override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void AbreGaveta() override;
  void PulaLinhas(int32_t NumLinhas) override;
  void CortaPapel(bool CorteParcial) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  void CancelaImpressaoCheque() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  std::string LeituraCMC7() override;
  void CorrigeEstadoErro(bool Reducao) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) override;

  const std::string& MarcaECF() const { return fsMarcaECF; }
  bool EmPagamento() const { return fsEmPagamento; }

 protected:
  // Names the command; `TimeOut` is its least time-out in seconds.
  DUVIvUZEFiscNETComando& Comando(const std::string& Nome, int32_t TimeOut = 0);
  void Envia() { EnviaComando(""); }
  std::string OperadorECF();
  void AddConsumidor(const std::string& Documento, const std::string& Nome, const std::string& Endereco);
  platform::TDateTime LeData(const std::string& Nome, int32_t TimeOut = 0);
  platform::TDateTime LeHora(const std::string& Nome);
  bool NovaFamilia() const;

  // A table read code by code: `naoDefinido` in the printer's error skips the code; any other
  // failure frees the list (absent, loaded again on the next use) without reaching the caller.
  template <class Lista>
  void CarregaTabela(std::shared_ptr<Lista>& lista, const char* comando, const char* parametro,
                     const std::vector<int32_t>& codigos, const char* naoDefinido,
                     void (DUVIvUZEFiscNET::*entrada)(Lista&));
  void EntradaAliquota(DUVIvUZEAliquotas& lista);
  void EntradaFormaPagamento(DUVIvUZEFormasPagamento& lista);
  void EntradaNaoFiscal(DUVIvUZEComprovantesNaoFiscais& lista);
  void EntradaGerencial(DUVIvUZERelatoriosGerenciais& lista);
  // The first index of a day-total register family ("TotalDiaMeioPagamento"), probed once.
  int32_t BaseTotalDia(int32_t& base, const std::string& registrador);
  // Sends the reading built in fsFiscNETComando and collects its text through "LeImpressao".
  void LeituraSerial(int32_t pausaMs, std::vector<std::string>& Linhas);
  std::string AjustaLeitura(const std::string& Leitura);

  // The makers' libraries.
  enum TFiscNETFamiliaDLL { fdGerador, fdElgin, fdLeitura };
  TFiscNETFamiliaDLL FamiliaDLL() const;
  void LoadDLLFunctions();
  void AbrePortaSerialDLL(const std::string& Porta, const std::string& Pasta);
  // Runs `passos` with the port released to the library; the active flag comes back after.
  void ExecutaNaBiblioteca(const std::function<void()>& passos);
  // The journal mirror of a brand without its own library: the component's serial reading
  // into the file.
  bool EspelhoPelaLeitura(const std::function<void(IZUZiECFComponente&)>& viaComponente);
  // `usuario` null for a range of dates.
  void EspelhoElgin(const char* tipo, const std::string& inicial, const std::string& final,
                    const std::string* usuario, const std::string& NomeArquivo);
  // A range of a fiscal-register file as each family takes it.
  struct TFiscNETFaixaDLL {
    bool PorDatas = false;
    platform::TDateTime Data = 0;  // the first day, for the CAT52 name
    std::string InicialGerador, FinalGerador, Inicial, Final;
    char TipoElgin = 'C', TipoLeitura = 'C';
  };
  void ExportaRegistro(const TFiscNETFaixaDLL& faixa, const std::string& NomeArquivo,
                       DUVIvUZEFinalizaArqMFD Finalidade);
  void ExportaBinario(bool memoriaFiscal, const std::string& NomeArquivo, const std::string& inicial,
                      const std::string& final);
  std::string PortaDLL() const;
  std::string UsuarioDLL();

  std::string fsNumVersao;
  std::string fsNumECF;
  std::string fsNumLoja;
  std::string fsPAF;
  int32_t fsBaseTotalDiaMeioPagamento = 99;
  int32_t fsBaseTotalDiaNaoFiscal = 99;
  int32_t fsArredonda = -1;
  DUVIvUZEFiscNETComando fsFiscNETComando;
  DUVIvUZEFiscNETResposta fsFiscNETResposta;
  std::string fsComandoVendeItem;
  std::vector<std::string> fsComandosImpressao;
  bool fsEmPagamento = false;
  std::string fsMarcaECF;
  std::string fsModeloECF;

  // Entry points of the makers' libraries: loaded once, kept for the driver's life.
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaGerador, fsBibliotecaElgin, fsBibliotecaLeitura,
      fsBibliotecaATO17;
  void* xGera_PAF = nullptr;
  void* xGera_AtoCotepe1704_Periodo_MFD = nullptr;
  void* xGera_AtoCotepe1704_Periodo_MF = nullptr;
  void* xDLLReadLeMemorias = nullptr;
  void* xDLLATO17GeraArquivo = nullptr;
  void* xElgin_AbrePortaSerial = nullptr;
  void* XElgin_FechaPortaSerial = nullptr;
  void* xElgin_DownloadMFD = nullptr;
  void* xElgin_FormatoDadosMFD = nullptr;
  void* xElgin_LeMemoriasBinario = nullptr;
  void* xElgin_GeraArquivoATO17Binario = nullptr;
};

}  // namespace vx::fiscalprinter
