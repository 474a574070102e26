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

#include "fiscalprinter/drivers/daruma/daruma_sobreposicoes.inc"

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
  // The receipt kinds that take a linked coupon; loaded with the payment forms.
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> GetComprovantesNaoFiscaisVinculado();

  // --- state, flags, clock, operator and application
  std::string GetRet244();

  // --- non-fiscal receipts, linked coupons and management reports
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFVincIndice(const std::string& Indice);

  // --- tags, bar codes, bitmaps, cheque, drawer and paper
  // Raises for an index above 5; a text with a bar code prints no bitmap (the index becomes 0).
  void VerificarBmpTexto(int32_t& IndiceBMP, const std::string& Texto);

  // --- readings, the last Z reduction and file exports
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
  // The subtotal field of the last answer that carried one ("": none), read when asked for.
  std::string fsSubTotal;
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
