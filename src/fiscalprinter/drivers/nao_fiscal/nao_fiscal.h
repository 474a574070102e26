#pragma once
// DUVIvUZENaoFiscal: a fiscal printer emulated on an ordinary printer. No fiscal device is
// behind it: the driver keeps the whole fiscal state itself (state, counters, totals, the
// tables, the open document), saves it to a state file of sections and keys beside the
// program ("ZUZiECF001.INI" for the device tagged 1) and prints every document as plain
// text lines through the component's device channel. Lines of a document are kept in a
// recovery file (".BUF") until they are printed, so that a document interrupted by a crash
// is printed at the next activation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"
#include "platform/decimal.h"

namespace vx::core {
class TIniFile;
}

namespace vx::fiscalprinter {

// Writes `Valor` into the positions where `Mascara` holds `Letra` and keeps `Linha` elsewhere;
// the result has the mask's length. From the left a value shorter than its run is filled with
// blanks on the right and a longer one keeps its first characters; from the right the
// opposite. One value flows through all runs of its letter in reading order.
std::string StuffMascaraItem(const std::string& Linha, const std::string& Mascara, char Letra,
                             const std::string& Valor, bool DaDireita);

// The values a receipt prints again (a rate, the items' amounts, the payments and the running
// totals) are kept as decimals and summed exactly; the day's totals, which only readings and the
// POS see, stay numbers of their own.
class DUVIvUZENaoFiscalAliquota {
 public:
  platform::Decimal fsAliquota = platform::Decimal::DeInteiro(0);
  bool fsISS = false;
  double fsTotalDia = 0;
  std::string fsDescricao;
};

class DUVIvUZENaoFiscalFormaPagamento {
 public:
  std::string fsDescricao;
  double fsTotalDia = 0;
  std::string fsIndice;
};

class DUVIvUZENaoFiscalComprovanteNaoFiscal {
 public:
  std::string fsDescricao;
  double fsTotalDia = 0;
  std::string fsIndice;
};

class DUVIvUZENaoFiscalItemCupom {
 public:
  std::string fsDescricao;
  platform::Decimal fsValorUnit = platform::Decimal::DeInteiro(0);
  platform::Decimal fsQtd = platform::Decimal::DeInteiro(0);  // 0 once the item is cancelled
  int32_t fsPosAliq = 0;
  std::string fsCodigo;
  double fsBaseICMS = 0;
  platform::Decimal fsDesconto = platform::Decimal::DeInteiro(0);
};

class DUVIvUZENaoFiscalPagamentoCupom {
 public:
  platform::Decimal fsValorPago = platform::Decimal::DeInteiro(0);  // negative for change given back
  int32_t fsPosFPG = 0;
};

class DUVIvUZENaoFiscalCNFCupom {
 public:
  platform::Decimal fsValor = platform::Decimal::DeInteiro(0);
  int32_t fsPosCNF = 0;
};

// The lists own their entries; a copy of a list is a copy of every entry.
using DUVIvUZENaoFiscalAliquotas = std::vector<DUVIvUZENaoFiscalAliquota>;
using DUVIvUZENaoFiscalFormasPagamento = std::vector<DUVIvUZENaoFiscalFormaPagamento>;
using DUVIvUZENaoFiscalComprovantesNaoFiscais = std::vector<DUVIvUZENaoFiscalComprovanteNaoFiscal>;
using DUVIvUZENaoFiscalItensCupom = std::vector<DUVIvUZENaoFiscalItemCupom>;
using DUVIvUZENaoFiscalPagamentosCupom = std::vector<DUVIvUZENaoFiscalPagamentoCupom>;
using DUVIvUZENaoFiscalCNFsCupom = std::vector<DUVIvUZENaoFiscalCNFCupom>;

class DUVIvUZENaoFiscal : public DUVIvUZEClass {
 public:
  // Section numbers have two digits for tables, payments and non-fiscal entries and three for
  // items: past these counts two entries would share a section of the state file.
  static constexpr int32_t kMaxEntradasTabela = 100;
  static constexpr int32_t kMaxItensCupom = 1000;

  explicit DUVIvUZENaoFiscal(IZUZiECFComponente* AOwner);
  ~DUVIvUZENaoFiscal() override;

#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal_sobreposicoes.inc"

  // --- readings, reports and non-fiscal documents
  void ListaLeituraX(DUVIvUZEEstado EstadoApos);
  void AddBufferRelatorio();

  // --- the document frame
  void AbreDocumento(bool AbreDia);
  void InsertCabecalho(std::vector<std::string>& linhas);
  void AddBufferCabecalho_Item();
  void AddBufferRodape();
  int32_t NumeroColunas() const;
  // Line layouts in `colunas` (the print width when 0).
  std::string Padroniza(const std::string& texto, int32_t colunas = 0) const;
  std::string LinhaLabelValor(const std::string& texto, int32_t colunas = 0) const;
  std::string LinhaCheia(char c) const;
  std::string LinhaTitulo(const std::string& titulo) const;
  // The double-width line: centred, or spread when the text holds "|".
  std::string LinhaExpandida(const std::string& texto) const;
  // Quantity times price, rounded by ABNT NBR 5891 or truncated to 2 decimals (fpArredondaItemMFD).
  platform::Decimal CalcTotalItem(const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario) const;

  // --- tables
  // Position of the first entry whose index is the text, or -1.
  int32_t AchaFPGIndiceNaoFiscal(const std::string& Indice) const;
  int32_t AchaCNFIndiceNaoFiscal(const std::string& Indice) const;

  // --- the state file
  void LeArqINI();
  // Writes through a file beside the state file and a rename: a failed save leaves the last
  // good one whole.
  void GravaArqINI();
  std::string GetNomeArqINI() const;
  // A printer command of the state file's "Impressora" section, or `padrao` when it is missing.
  std::string LeComandoImpressora(const char* chave, const std::string& padrao) const;
  void SetNomeArqINI(const std::string& valor);
  // Raises EZUZiECFErro "Uso indevido do emulador" unless the operator answers Yes.
  void AvisoLegal();

  // --- snapshot and print buffer
  void SalvaEstadoAtual();
  void RestauraEstadoAnterior();
  void AbreBuffer();
  void GravaBuffer();
  void ImprimeBuffer();
  void ZeraBuffer();
  void ImprimePorta(const std::string& bytes);
  void ImprimePorta(const std::vector<std::string>& linhas);
  // The path of the recovery file: the state file's with the extension ".BUF".
  std::string NomeArqBuf() const;

  // Raises EZUZiECFErro before a table, the payments, the non-fiscal entries (`maximo` 100)
  // or the items (1000) of a document grow past what the state file can number.
  static void TestaLimiteEntradas(size_t atual, int32_t maximo, const std::string& oque);
  // The digits of `n` padded on the left with "0" to `largura`, a longer number cut to its first.
  static std::string ZeroFill(int64_t n, int largura);
  // The first `caracteres` characters of a UTF-8 text.
  static std::string Corta(const std::string& texto, size_t caracteres);
  // Filled on the right with blanks to `caracteres` characters, or cut to them.
  static std::string Preenche(const std::string& texto, size_t caracteres);
  // Rounded to 2 decimals, halves to even, computed in extended precision.
  static double Arredonda2(double v);
  static platform::Decimal Arredonda2(const platform::Decimal& v);
  // A running total of the receipt past 2^53 cents is refused (EZUZiECFCMDInvalido "Valor fora
  // da faixa da impressora: <value> (...)") before anything prints: the POS reads it back as a
  // double, which would answer another amount than the one printed.
  static const platform::Decimal& ExigeTotalDoCupom(const platform::Decimal& total);
  // A decimal of the state file as the file writes it (the program's number format), and back:
  // an unreadable text is `padrao`, as for the file's other numbers.
  static std::string DecimalDoArquivo(const platform::Decimal& v);
  static platform::Decimal LeDecimalDoArquivo(const core::TIniFile& ini, const std::string& secao,
                                              const std::string& chave, const platform::Decimal& padrao);  // Centred with blanks in `colunas` characters; longer text is cut.
  static std::string Centraliza(const std::string& texto, int32_t colunas, char preenche = ' ');
  // "#27,#64" and back; see the state file's byte notation.
  static std::string BytesParaNotacao(const std::string& bytes);
  static std::string NotacaoParaBytes(const std::string& texto);

  // --- properties
  const std::string& CmdImpCondensado() const { return fsCmdImpCondensado; }
  void SetCmdImpCondensado(const std::string& v) { fsCmdImpCondensado = v; }
  const std::string& CmdImpExpandidoUmaLinha() const { return fsCmdImpExpandidoUmaLinha; }
  void SetCmdImpExpandidoUmaLinha(const std::string& v) { fsCmdImpExpandidoUmaLinha = v; }
  const std::string& CmdImpFimExpandido() const { return fsCmdImpFimExpandido; }
  void SetCmdImpFimExpandido(const std::string& v) { fsCmdImpFimExpandido = v; }
  const std::string& CmdImpZera() const { return fsCmdImpZera; }
  void SetCmdImpZera(const std::string& v) { fsCmdImpZera = v; }
  const std::string& GavetaCmd() const { return fsGavetaCmd; }
  void SetGavetaCmd(const std::string& v) { fsGavetaCmd = v; }
  const std::string& CortaPapelCompletoCmd() const { return fsCortaPapelCompletoCmd; }
  void SetCortaPapelCompletoCmd(const std::string& v) { fsCortaPapelCompletoCmd = v; }
  const std::string& CortaPapelParcialCmd() const { return fsCortaPapelParcialCmd; }
  void SetCortaPapelParcialCmd(const std::string& v) { fsCortaPapelParcialCmd = v; }

 protected:
  // A rate entry's total; raises EListError for a missing entry.
  double TotalAliquota(size_t posicao) const;

  std::string fsNomeArqINI;
  bool fsArqBufAberto = false;
  std::vector<std::string> fsBuffer;
  std::string fsArqINI;
  std::string fsNumSerie, fsNumECF;
  std::string fsIE, fsCNPJ, fsPAF, fsIM;
  int32_t fsCRO = 1;
  std::vector<std::string> fsCabecalho, fsCabecalhoItem;
  std::string fsMascaraItem;
  std::string fsGavetaCmd, fsCortaPapelCompletoCmd, fsCortaPapelParcialCmd;
  bool fsVERAO = false;
  platform::TDateTime fsDia;
  int32_t fsReducoesZ = 0, fsLeiturasX = 0, fsCuponsCancelados = 0;
  double fsCuponsCanceladosTotal = 0;
  int32_t fsCOOInicial = 0, fsCOOFinal = 0, fsNumCupom = 0;
  int32_t fsNumGNF = 0, fsNumGRG = 0, fsNumCDC = 0, fsNumCER = 0;
  double fsGrandeTotal = 0, fsVendaBruta = 0;
  int32_t fsNumCCF = 0;
  platform::Decimal fsSubTotal = platform::Decimal::DeInteiro(0), fsTotalPago = platform::Decimal::DeInteiro(0);
  DUVIvUZENaoFiscalAliquotas fsAliquotas;
  DUVIvUZENaoFiscalFormasPagamento fsFormasPagamento;
  DUVIvUZENaoFiscalComprovantesNaoFiscais fsComprovantesNaoFiscais;
  DUVIvUZENaoFiscalItensCupom fsItensCupom;
  int32_t fsItensCount = 0;  // item sections already in the file; -1 rewrites them
  DUVIvUZENaoFiscalPagamentosCupom fsPagamentosCupom;
  DUVIvUZENaoFiscalCNFsCupom fsCNFCupom;

  // The snapshot.
  bool fswVERAO = false;
  platform::TDateTime fswDia;
  DUVIvUZEEstado fswESTADO = estNaoInicializada;
  int32_t fswReducoesZ = 0, fswLeiturasX = 0, fswCuponsCancelados = 0;
  double fswCuponsCanceladosTotal = 0;
  int32_t fswCOOInicial = 0, fswCOOFinal = 0, fswNumCupom = 0;
  int32_t fswNumGNF = 0, fswNumGRG = 0, fswNumCDC = 0, fswNumCER = 0;
  double fswGrandeTotal = 0, fswVendaBruta = 0;
  int32_t fswNumCCF = 0;
  platform::Decimal fswSubTotal = platform::Decimal::DeInteiro(0), fswTotalPago = platform::Decimal::DeInteiro(0);
  DUVIvUZENaoFiscalAliquotas fswAliquotas;
  DUVIvUZENaoFiscalFormasPagamento fswFormasPagamento;
  DUVIvUZENaoFiscalComprovantesNaoFiscais fswComprovantesNaoFiscais;
  DUVIvUZENaoFiscalItensCupom fswItensCupom;
  DUVIvUZENaoFiscalPagamentosCupom fswPagamentosCupom;
  DUVIvUZENaoFiscalCNFsCupom fswCNFCupom;

  std::string fsCmdImpCondensado, fsCmdImpExpandidoUmaLinha, fsCmdImpFimExpandido, fsCmdImpZera;

 private:
  void LeVariaveis(const core::TIniFile& ini);
  // Runs a change of the tables under the snapshot: the snapshot comes back when the change
  // or its save fails, and the failure goes on.
  template <class F>
  void MudaTabela(F&& muda);
  // A document's opening under the snapshot just taken: restored when the opening fails.
  void AbreDocumentoOuRestaura(bool AbreDia);
  // Saves a sold item (its section, the sale's variables and its rate's total) with direct key
  // writes, so that a sale does not rewrite the other items.
  void GravaItemVendido(size_t item);
  void GravaChaves(const std::vector<std::array<std::string, 3>>& chaves);
  void EsvaziaDocumento();
  // Appends the text to the print buffer in lines of fpColunas characters.
  void AddBufferPedacos(const std::string& texto);
  // The text cut in lines of at most fpColunas characters, each ended by LF.
  std::string AjustaColunas(const std::string& cmd) const;
};

}  // namespace vx::fiscalprinter
