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
  // The POS's decimal, its digits never read through a double.
  void AddParamDecimal(const std::string& ParamName, const platform::Decimal& ADecimal);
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
#include "fiscalprinter/drivers/fiscnet/fiscnet_sobreposicoes.inc"

  // --- registers
  int32_t LeInteiro(const std::string& Nome);
  double LeMoeda(const std::string& Nome);
  // The same amount as the decimal the printer wrote (the subtotal, which goes back to it).
  platform::Decimal LeMoedaDecimal(const std::string& Nome);
  std::string LeTexto(const std::string& Nome);
  bool LeIndicador(const std::string& Nome);
  bool LeIndicadorOpcional(const std::string& Nome);

  // --- the last Z reduction and the readings returned as text
  // The codes of "TipoDocumento" for a journal reading; empty for docTodos.
  static std::string DocumentosToStr(const DUVIvUZETipoDocumentoSet& Documentos);

  // --- files through the makers' libraries, chosen by the brand
  // The text of a negative result of the DLLG2_Gerador and Leitura/ATO17 libraries; empty for
  // 0, positive results and results below the table.
  static std::string GetErroAtoCotepe1704(int32_t Codigo);

  // --- documents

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
