#pragma once
// The base components of every fiscal document printer: the print settings, the number
// formats, the PDF folder and name, the link to the invoice component and the texts a
// DANFE shows for items and notes. Concrete printers override the print operations they
// support; the rest raise.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "invoice/component/zuzi_nfe.h"
#include "platform/currency.h"
#include "printing/report/report_tipos.h"

namespace vx::printing {

// The system name a report prints in its footer until its owner sets the real one.
inline constexpr std::string_view kSistemaPadrao = "Vexoll WS Local";

// A set of members of an enumeration of at most 32 members: member n is bit n.
template <class E>
class TConjuntoDe {
 public:
  constexpr TConjuntoDe() = default;
  constexpr TConjuntoDe(std::initializer_list<E> AMembros) {
    for (E m : AMembros) Incluir(m);
  }
  static constexpr TConjuntoDe DeBits(uint32_t ABits) {
    TConjuntoDe c;
    c.FBits = ABits;
    return c;
  }
  constexpr bool Contem(E AMembro) const { return (FBits & Bit(AMembro)) != 0; }
  constexpr void Incluir(E AMembro) { FBits |= Bit(AMembro); }
  constexpr void Excluir(E AMembro) { FBits &= ~Bit(AMembro); }
  constexpr bool Vazio() const { return FBits == 0; }
  constexpr uint32_t Bits() const { return FBits; }
  constexpr bool operator==(const TConjuntoDe&) const = default;

 private:
  static constexpr uint32_t Bit(E AMembro) { return 1u << static_cast<unsigned>(AMembro); }
  uint32_t FBits = 0;
};

using TValorLiquidoFlag = TConjuntoDe<TValorLiquido>;
using TDescricaoPagamentos = TConjuntoDe<TDescricaoPagamento>;
using TDetVeiculos = TConjuntoDe<TDetVeiculo>;
using TDetMedicamentos = TConjuntoDe<TDetMedicamento>;
using TDetArmamentos = TConjuntoDe<TDetArmamento>;
using TDetCombustiveis = TConjuntoDe<TDetCombustivel>;
using TDetRastros = TConjuntoDe<TDetRastro>;

// The value with a picture mask (",0.00" when empty), always with "," as decimal and "."
// as thousands separator, whatever the process settings.
std::string FormatFloatBr(double AValor, const std::string& AMascara = "");
// The mask of n decimals: ",0." and n zeros; "0" for none.
std::string MascaraDecimais(int32_t ACasas);

class TCasasDecimais {
 public:
  TDetFormato Formato = TDetFormato::tdetInteger;
  std::string MaskqCom = ",0.00";
  std::string MaskvUnCom = ",0.00";
  std::string MaskAliquota = ",0.00";

  int32_t qCom() const { return FqCom; }
  void SetqCom(int32_t AValue);  // 0..4
  int32_t vUnCom() const { return FvUnCom; }
  void SetvUnCom(int32_t AValue);  // 0..10
  int32_t Aliquota() const { return FAliquota; }
  void SetAliquota(int32_t AValue);  // 0..4

 private:
  int32_t FqCom = 2;
  int32_t FvUnCom = 2;
  int32_t FAliquota = 2;
};

// The placement of an enlarged logo.
struct TExpandeLogoMarcaConfig {
  int32_t Altura = 0;
  int32_t Esquerda = 0;
  int32_t Topo = 0;
  int32_t Largura = 0;
  bool Dimensionar = false;
  bool Esticar = true;
};

class TZUZiDFeReport {
 public:
  TZUZiDFeReport() = default;
  virtual ~TZUZiDFeReport() = default;
  TZUZiDFeReport(const TZUZiDFeReport&) = delete;
  TZUZiDFeReport& operator=(const TZUZiDFeReport&) = delete;

  // The name of the most derived class, as the errors of unsupported operations give it.
  virtual std::string ClassName() const { return "TZUZiDFeReport"; }

  bool FormularioContinuo = false;
  bool UsaSeparadorPathPDF = false;
  std::string Impressora;
  bool MostraSetup = false;
  bool MostraPreview = true;
  bool MostraStatus = true;
  std::string Logo;
  std::string Sistema{kSistemaPadrao};
  std::string Usuario;
  std::string Site;
  std::string Email;
  double MargemInferior = 8;
  double MargemSuperior = 8;
  double MargemEsquerda = 6;
  double MargemDireita = 5.1;
  bool ExpandeLogoMarca = false;
  bool AlterarEscalaPadrao = false;
  int32_t NovaEscala = 96;

  // The stored folder trimmed, the program folder + "pdf/" when empty, then, with
  // UsaSeparadorPathPDF, the folder GetSeparadorPathPDF makes of it; always with a
  // trailing '/'.
  std::string PathPDF();
  // A value with a file extension is a folder and a document name; the name goes to
  // SetNomeDocumento. An empty folder keeps the stored one.
  void SetPathPDF(const std::string& AValue);
  const std::string& NomeDocumento() const { return FNomeDocumento; }
  // A folder part replaces the PDF folder; a name without extension gets ".pdf"; an empty
  // name keeps the stored one.
  void SetNomeDocumento(const std::string& AValue);
  int32_t NumCopias() const { return FNumCopias; }
  void SetNumCopias(int32_t AValue);  // a negative value is ignored
  TCasasDecimais& CasasDecimais() { return FCasasDecimais; }
  const TCasasDecimais& CasasDecimais() const { return FCasasDecimais; }
  TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() { return FExpandeLogoMarcaConfig; }
  // The full name of the last PDF written.
  const std::string& ArquivoPDF() const { return FPArquivoPDF; }
  // The note printed individually (the report-template printers count it from 1).
  int32_t IndexImpressaoIndividual() const { return FIndexImpressaoIndividual; }
  void SetIndexImpressaoIndividual(int32_t AValue) { FIndexImpressaoIndividual = AValue; }
  int32_t IndexImpressaoEventosIndividual() const { return FIndexImpressaoEventosIndividual; }
  void SetIndexImpressaoEventosIndividual(int32_t AValue) { FIndexImpressaoEventosIndividual = AValue; }

  virtual std::string GetSeparadorPathPDF(const std::string& aInitialPath);
  // A whole value, not forced, is its plain decimal text ("5", "1500"); any other with
  // the quantity mask.
  virtual std::string FormatarQuantidade(double dValor, bool dForcarDecimais);
  virtual std::string FormatarValorUnitario(double dValor);
  virtual std::string FormatarAliquota(double dValor);

  // Every ABloco in ATexto wrapped in ATag and its closing tag.
  static std::string AplicarAtributoTexto(const std::string& ATexto, const std::string& ABloco,
                                          const std::string& ATag);

 protected:
  std::string FPArquivoPDF;
  int32_t FIndexImpressaoIndividual = 0;
  int32_t FIndexImpressaoEventosIndividual = 0;

 private:
  std::string FPathPDF;
  std::string FNomeDocumento;
  int32_t FNumCopias = 1;
  TCasasDecimais FCasasDecimais;
  TExpandeLogoMarcaConfig FExpandeLogoMarcaConfig;
};

// Base of every DANFE printer. The link to the invoice component is mutual: the
// component's DANFE is this report. Only a report held by a std::shared_ptr can be
// linked (the component keeps it through a weak reference).
class TZUZiDFeDANFeReport : public TZUZiDFeReport,
                            public invoice::TZUZiDFeDANFeReport,
                            public std::enable_shared_from_this<TZUZiDFeDANFeReport> {
 public:
  std::string ClassName() const override { return "TZUZiDFeDANFeReport"; }

  bool ImprimeTotalLiquido = false;
  // The authorisation protocol printed on the DANFE (number, a blank, date and time).
  std::string ProtocoloNFe;
  // Print the DANFE as cancelled.
  bool NFeCancelada = false;
  bool ImprimeCodigoEan = false;
  bool ImprimeInfContr = true;
  bool ExibeICMSDesoneradoComoDesconto = false;
  platform::Currency vTribFed;
  platform::Currency vTribEst;
  platform::Currency vTribMun;
  std::string FonteTributos;
  std::string ChaveTributos;
  TdfeTributos ImprimeTributos = TdfeTributos::trbNormal;
  bool QuebraLinhaEmDetalhamentos = true;
  bool ExibeTotalTributosItem = false;
  TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
  bool ImprimeNomeFantasia = false;
  bool ImprimeXPedNItemPed = false;

  // Links an invoice component (none unlinks). Anything but a TZUZiNFe raises
  // EZUZiNFeException and keeps the old link; a report no std::shared_ptr holds raises
  // std::logic_error.
  void SetZUZiNFE(invoice::TZUZiDFe* AValue);

  invoice::TdfeTipoImpressao TipoDANFE() const override { return FTipoDANFE; }
  virtual void SetTipoDANFE(invoice::TdfeTipoImpressao AValue) { FTipoDANFE = AValue; }

  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;

  // The print operations: ANFe is a note, or none for every note of the linked
  // component. Those a concrete printer does not override raise EZUZiNFeException.
  virtual void ImprimirDANFE(invoice::TNFe* ANFe);
  // Prints with NFeCancelada set, and clears it again whatever happens.
  virtual void ImprimirDANFECancelado(invoice::TNFe* ANFe);
  virtual void ImprimirDANFEResumido(invoice::TNFe* ANFe);
  virtual void ImprimirDANFEPDF(invoice::TNFe* ANFe);
  virtual void ImprimirDANFEPDF(std::string& AStream, invoice::TNFe* ANFe);
  virtual void ImprimirDANFEResumidoPDF(invoice::TNFe* ANFe);
  virtual void ImprimirDANFEResumidoPDF(std::string& AStream, invoice::TNFe* ANFe);
  virtual void ImprimirEVENTO(invoice::TNFe* ANFe);
  virtual void ImprimirEVENTOPDF(invoice::TNFe* ANFe);
  virtual void ImprimirEVENTOPDF(std::string& AStream, invoice::TNFe* ANFe);
  virtual void ImprimirINUTILIZACAO(invoice::TNFe* ANFe);
  virtual void ImprimirINUTILIZACAOPDF(invoice::TNFe* ANFe);
  virtual void ImprimirINUTILIZACAOPDF(std::string& AStream, invoice::TNFe* ANFe);
  // The component's calls, handed to the forms above (a printer that overrides a form
  // above brings these back into its scope with a using-declaration).
  void ImprimirDANFE(invoice::TNFe& NFe) override { ImprimirDANFE(&NFe); }
  void ImprimirDANFEPDF(invoice::TNFe& NFe) override { ImprimirDANFEPDF(&NFe); }
  void ImprimirDANFEPDF(std::string& AStream, invoice::TNFe& NFe) override { ImprimirDANFEPDF(AStream, &NFe); }

  // CR LF, or " - " without QuebraLinhaEmDetalhamentos.
  virtual std::string SeparadorDetalhamentos();
  // "|", or the linked component's line-break text.
  std::string CaractereQuebraDeLinha();

  // Item texts; inItem is a zero-based item index, and one outside the note gives "".
  virtual std::string ManterCodigo(const std::string& scEAN, const std::string& scProd);
  virtual std::string ManterNomeImpresso(const std::string& sXNome, const std::string& sXFant);
  std::string ManterXProd(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterUnidades(const std::string& sUCom, const std::string& sUTrib);
  virtual std::string ManterQuantidades(double dQCom, double dQTrib);
  virtual std::string ManterValoresUnitarios(double dVCom, double dVTrib);
  virtual std::string TrataDocumento(const std::string& sCNPJCPF);
  virtual std::string ManterinfAdProd(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterXPedNItemPed(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterVprod(double dVProd, double dvDesc);
  virtual std::string ManterCst(invoice::TdfeCRT dCRT, invoice::TdfeCSOSNIcms dCSOSN, invoice::TdfeCSTIcms dCST);
  virtual std::string ManterdvTotTrib(double dvTotTrib);

  // Note texts.
  virtual std::string ManterInfAdFisco(const invoice::TNFe& ANFe);
  virtual std::string ManterInfCompl(const invoice::TNFe& ANFe);
  virtual std::string ManterInfContr(const invoice::TNFe& ANFe);
  virtual std::string ManterObsFisco(const invoice::TNFe& ANFe);
  virtual std::string ManterProcreferenciado(const invoice::TNFe& ANFe);

  // Values of the model as numbers; 0 for an item outside the note.
  double CalcularValorLiquidoItem(const invoice::TNFe& ANFE, int32_t ANItem, TValorLiquidoFlag ATipoCalculo);
  double CalcularValorLiquidoItem(const invoice::TNFe& ANFE, int32_t ANItem);
  double CalcularValorDescontoItem(const invoice::TNFe& ANFE, int32_t ANItem);
  double CalcularValorDescontoTotal(const invoice::TNFe& ANFE);

 protected:
  // The item at inItem, or none.
  static const invoice::TDetCollectionItem* Item(const invoice::TNFe& aNFE, int32_t inItem);
  // Whether the printer counts the note printed individually from 1 (the report-template
  // printers do); its PDF folder then takes the note before that index.
  virtual bool ContaImpressaoIndividualDeUm() const { return false; }
  [[noreturn]] void NaoImplementado(const std::string& AOperacao) const;

 private:
  invoice::TdfeTipoImpressao FTipoDANFE = invoice::TdfeTipoImpressao::tiRetrato;
};

// Settings of the NFC-e DANFE.
class TZUZiNFeDANFCEClass : public TZUZiDFeDANFeReport {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFCEClass"; }

  int32_t EspacoFinal = 38;
  int32_t LarguraBobina = 302;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeItens = true;
  bool ViaConsumidor = false;
  platform::Currency vTroco;
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  TDescricaoPagamentos DescricaoPagamentos{TDescricaoPagamento::icaTipo, TDescricaoPagamento::icaBandeira};
  std::string TextoResumoRodape;
  bool ExibeResumoRodape = false;
  bool FormatarNumeroDocumento = true;

  // The two exclude each other: switching one on switches the other off.
  bool ImprimeEmUmaLinha() const { return FImprimeEmUmaLinha; }
  void SetImprimeEmUmaLinha(bool AValue);
  bool ImprimeEmDuasLinhas() const { return FImprimeEmDuasLinhas; }
  void SetImprimeEmDuasLinhas(bool AValue);

  // The description of one payment; never fails: a failure gives the payment form's
  // text and a blank.
  virtual std::string ManterDescricaoPagamentos(const invoice::TpagCollectionItem& aPagto);

 private:
  bool FImprimeEmUmaLinha = false;
  bool FImprimeEmDuasLinhas = false;
};

}  // namespace vx::printing
