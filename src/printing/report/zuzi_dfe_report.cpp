/*
 * Turns the fields of an electronic invoice into the texts and figures printed on its DANFE, and
 * works out the folder and name of the PDF. The base printer keeps the decimal settings and the
 * PDF path; the DANFE printer adds the link to the invoice component, from which it takes the
 * notes, the folder rules and the line-break character. Item functions look their item up through
 * Item and give an empty text or zero when the index names none. Most print operations here only
 * raise, leaving the printing to a derived class. The option fields are read at each call, so they
 * must be set before the texts are built.
 */
#include "printing/report/zuzi_dfe_report.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "invoice/component/configuracoes.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "platform/text.h"
#include "printing/report/report_textos.h"
#include "validation/formatacao.h"

namespace vx::printing {

namespace {

// Printed numbers never follow the process settings: the default settings are the
// Brazilian separators.
const core::FormatSettings& SeparadoresBrasileiros() {
  static const core::FormatSettings br;
  return br;
}

// The position just after the folder part of a path (0 when there is none).
std::size_t FimDaPastaRelatorio(const std::string& ACaminho) {
  const auto barra = ACaminho.find_last_of('/');
  // "pdf/nota.pdf" gives 4, so substr from there is the file name.
  return barra == std::string::npos ? 0 : barra + 1;
}

bool TemExtensaoRelatorio(const std::string& ACaminho) {
  const auto ponto = ACaminho.find_last_of('.');
  // The dot must lie in the last part of the path and have something after it: "a.b/nota" and
  // "nota." have no extension.
  return ponto != std::string::npos && ponto >= FimDaPastaRelatorio(ACaminho) && ponto + 1 < ACaminho.size();
}

}  // namespace

std::string FormatFloatBr(double AValor, const std::string& AMascara) {
  // An empty mask means two decimals with thousands separators, so 1234.5 prints as "1.234,50".
  return core::FormatFloat(AMascara.empty() ? ",0.00" : AMascara, AValor, SeparadoresBrasileiros());
}

std::string MascaraDecimais(int32_t ACasas) {
  // 3 gives ",0.000"; zero or less gives "0", which has no thousands separator.
  return ACasas <= 0 ? "0" : ",0." + std::string(static_cast<std::size_t>(ACasas), '0');
}

// --- TCasasDecimais ---------------------------------------------------------------------

void TCasasDecimais::SetqCom(int32_t AValue) { FqCom = std::clamp(AValue, 0, 4); }
// A value out of range is moved to the nearest limit: 12 becomes 10 and -1 becomes 0. Unit prices
// may have up to 10 decimals, quantities and rates up to 4.
void TCasasDecimais::SetvUnCom(int32_t AValue) { FvUnCom = std::clamp(AValue, 0, 10); }
void TCasasDecimais::SetAliquota(int32_t AValue) { FAliquota = std::clamp(AValue, 0, 4); }

// --- TZUZiDFeReport ---------------------------------------------------------------------

void TZUZiDFeReport::SetNumCopias(int32_t AValue) {
  // A negative count is ignored and the previous one kept; zero is accepted.
  if (AValue >= 0) FNumCopias = AValue;
}

std::string TZUZiDFeReport::PathPDF() {
  // The folder is worked out at each call and FPathPDF is left untouched, so a change of note or
  // of settings shows in the next result.
  std::string pasta = platform::Trim(FPathPDF);
  if (pasta.empty()) pasta = core::AppendTrailingBackslash(core::GetPathAtual()) + "pdf/";
  if (UsaSeparadorPathPDF) pasta = core::AppendTrailingBackslash(GetSeparadorPathPDF(pasta));
  return pasta;
}

void TZUZiDFeReport::SetPathPDF(const std::string& AValue) {
  if (AValue == FPathPDF) return;
  std::string pasta = platform::Trim(AValue);
  std::string nome;
  // A path that ends in a file name is split: "saida/nota.pdf" sets the folder "saida/" and the
  // name "nota.pdf". A folder with a dot in its last part needs a trailing slash to be taken
  // whole, as in "saida/v1.2/".
  if (TemExtensaoRelatorio(pasta)) {
    const auto fim = FimDaPastaRelatorio(pasta);
    nome = pasta.substr(fim);
    pasta.resize(fim);
  }
  // An empty folder part keeps the stored folder, so "nota.pdf" alone changes just the document
  // name.
  if (!pasta.empty()) FPathPDF = core::AppendTrailingBackslash(pasta);
  if (!nome.empty()) SetNomeDocumento(nome);
}

void TZUZiDFeReport::SetNomeDocumento(const std::string& AValue) {
  if (AValue == FNomeDocumento) return;
  std::string nome = platform::Trim(AValue);
  // The mirror of SetPathPDF: a folder in front of the name goes to FPathPDF, so "saida/nota" sets
  // "saida/" and "nota.pdf".
  if (const auto fim = FimDaPastaRelatorio(nome); fim > 0) {
    FPathPDF = core::AppendTrailingBackslash(nome.substr(0, fim));
    nome.erase(0, fim);
  }
  // A blank value, or one with just a folder, keeps the previous document name.
  if (nome.empty()) return;
  if (!TemExtensaoRelatorio(nome)) nome += ".pdf";
  FNomeDocumento = nome;
}

std::string TZUZiDFeReport::GetSeparadorPathPDF(const std::string& aInitialPath) { return aInitialPath; }

namespace {

// The decimals a quantity of the note carries (its model keeps four): none of them is
// rounded away on paper.
int32_t DecimaisDaQuantidade(double AValor) {
  // The quantity is scaled to a whole number of ten-thousandths, and rounding removes the binary
  // error of the product. 1.25 gives 12500; dropping two trailing zeros leaves 125 and 2 decimals.
  // Zero drops all four and gives 0.
  long long q = std::llround(std::fabs(AValor) * 10000);
  int32_t casas = 4;
  while (casas > 0 && q % 10 == 0) {
    q /= 10;
    --casas;
  }
  return casas;
}

// The mask with optional digits added after its decimal ones until it shows ACasas of them.
std::string MascaraComDecimais(std::string AMascara, int32_t ACasas) {
  if (AMascara.empty()) AMascara = ",0.00";
  const std::size_t ponto = AMascara.find('.');
  // fim ends just past the decimal digits, or at the end of a mask without a point; the new digits
  // are inserted there.
  std::size_t fim = ponto == std::string::npos ? AMascara.size() : ponto + 1;
  while (fim < AMascara.size() && (AMascara[fim] == '0' || AMascara[fim] == '#')) ++fim;
  const auto tem = static_cast<int32_t>(ponto == std::string::npos ? 0 : fim - ponto - 1);
  // A mask that already shows enough decimals is returned as it is, so this never shortens one.
  if (tem >= ACasas) return AMascara;
  // ",0.00" asked for 4 decimals becomes ",0.00##", and "0" asked for 2 becomes "0.##".
  const std::string extra = (ponto == std::string::npos ? "." : "") + std::string(static_cast<std::size_t>(ACasas - tem), '#');
  return AMascara.insert(fim, extra);
}

}  // namespace

std::string TZUZiDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) {
  // Without dForcarDecimais a whole quantity skips the masks and prints bare, 3 as "3".
  if (dValor - std::trunc(dValor) > 0 || dForcarDecimais) {
    const int32_t casas = DecimaisDaQuantidade(dValor);
    if (FCasasDecimais.Formato == TDetFormato::tdetMascara)
      return FormatFloatBr(dValor, MascaraComDecimais(FCasasDecimais.MaskqCom, casas));
    // The configured decimals are a minimum. With 2 configured, 2.5 prints as "2,50", while 1.2345
    // gets the four decimals it needs.
    return FormatFloatBr(dValor, MascaraDecimais(std::max(FCasasDecimais.qCom(), casas)));
  }
  return core::FloatToStr(dValor, SeparadoresBrasileiros());
}

std::string TZUZiDFeReport::FormatarValorUnitario(double dValor) {
  if (FCasasDecimais.Formato == TDetFormato::tdetMascara) return FormatFloatBr(dValor, FCasasDecimais.MaskvUnCom);
  // Unlike a quantity, a unit price is rounded to the configured decimals, however many it
  // carries.
  return FormatFloatBr(dValor, MascaraDecimais(FCasasDecimais.vUnCom()));
}

std::string TZUZiDFeReport::FormatarAliquota(double dValor) {
  // An empty mask falls back to the two decimals of FormatFloatBr.
  if (FCasasDecimais.Formato == TDetFormato::tdetMascara) return FormatFloatBr(dValor, FCasasDecimais.MaskAliquota);
  return FormatFloatBr(dValor, MascaraDecimais(FCasasDecimais.Aliquota()));
}

std::string TZUZiDFeReport::AplicarAtributoTexto(const std::string& ATexto, const std::string& ABloco,
                                                 const std::string& ATag) {
  // There is nothing to mark without a block, so the text is returned before any replacement.
  if (ABloco.empty()) return ATexto;
  // The closing tag is made from the opening one by adding the slash, so ATag is passed as a
  // single opening tag.
  const std::string fecho = invoice::SubstituirTexto(ATag, "<", "</");
  return invoice::SubstituirTexto(ATexto, ABloco, ATag + ABloco + fecho);
}

// --- TZUZiDFeDANFeReport ----------------------------------------------------------------

void TZUZiDFeDANFeReport::SetZUZiNFE(invoice::TZUZiDFe* AValue) {
  if (AValue == ZUZiNFE()) return;
  auto* novo = dynamic_cast<invoice::TZUZiNFe*>(AValue);
  // A component of another type raises here, before any link is touched; null passes and just
  // unlinks.
  if (AValue && !novo) throw invoice::EZUZiNFeException("ZUZiDANFE.NFE deve ser do tipo TZUZiNFe");
  // The component keeps its printer through a weak reference and unlinks it when it goes;
  // a printer it cannot keep would be left pointing at a freed component.
  auto dono = weak_from_this().lock();
  // This is also checked ahead of the unlinking below, so a failed call leaves the current link in
  // place.
  if (novo && !dono) throw std::logic_error("a DANFE printer is linked only while a std::shared_ptr holds it");
  const invoice::TZUZiDFeDANFeReport* eu = this;
  // The old component is told to let go only if it still holds this printer; if another has taken
  // its place, that one stays.
  if (auto* antigo = ZUZiNFE(); antigo && antigo->DANFE().get() == eu) antigo->SetDANFE(nullptr);
  invoice::TZUZiDFeDANFeReport::SetZUZiNFE(nullptr);
  // The new link is made from the component's side, by handing it the shared pointer it needs for
  // its weak reference.
  if (novo) novo->SetDANFE(dono);
}

std::string TZUZiDFeDANFeReport::GetSeparadorPathPDF(const std::string& aInitialPath) {
  invoice::TZUZiNFe* nfe = ZUZiNFE();
  if (!nfe || nfe->NotasFiscais().Count() == 0) return aInitialPath;
  int32_t indice = FIndexImpressaoIndividual;
  // When the index counts from one, 1 means the first note, at position 0. An index of 0 is not
  // lowered, so it also gives the first note.
  if (ContaImpressaoIndividualDeUm() && indice >= 1) --indice;
  // An index that names no note leaves the folder as it is rather than failing a print.
  if (indice < 0 || indice >= nfe->NotasFiscais().Count()) return aInitialPath;
  const invoice::TNFe& nota = nfe->NotasFiscais().Items(indice).NFe();
  auto& arquivos = nfe->Configuracoes().Arquivos();
  // The dated part of the folder follows the note's issue date when EmissaoPathNFe is on,
  // otherwise the current time.
  const platform::TDateTime data = arquivos.EmissaoPathNFe ? nota.Ide.dEmi : platform::Now();
  std::string descricao;
  // Model 55 is the NF-e and 65 the NFC-e. A note with no model yet takes the component's own
  // model name, and other models leave the description empty.
  if (nota.Ide.modelo == 55)
    descricao = "NFe";
  else if (nota.Ide.modelo == 65)
    descricao = "NFCe";
  else if (nota.Ide.modelo == 0)
    descricao = nfe->GetNomeModeloDFe();
  // The description goes to GetPath in either case; this option decides whether it is also passed
  // as the literal.
  const std::string literal = arquivos.AdicionarLiteral ? descricao : std::string();
  return arquivos.GetPath(aInitialPath, literal, nota.Emit.CNPJCPF, nota.Emit.IE, data, descricao);
}

void TZUZiDFeDANFeReport::NaoImplementado(const std::string& AOperacao) const {
  throw invoice::EZUZiNFeException(AOperacao + " não implementado em: " + ClassName());
}

void TZUZiDFeDANFeReport::ImprimirDANFE(invoice::TNFe*) { NaoImplementado("ImprimirDANFE"); }

void TZUZiDFeDANFeReport::ImprimirDANFECancelado(invoice::TNFe* ANFe) {
  // ImprimirDANFE takes no argument for cancellation, so the flag is raised just around the call.
  // It is lowered on an exception too, or the next note would be printed as cancelled.
  NFeCancelada = true;
  try {
    ImprimirDANFE(ANFe);
  } catch (...) {
    NFeCancelada = false;
    throw;
  }
  NFeCancelada = false;
}

void TZUZiDFeDANFeReport::ImprimirDANFEResumido(invoice::TNFe*) { NaoImplementado("ImprimirDANFEResumido"); }
void TZUZiDFeDANFeReport::ImprimirDANFEPDF(invoice::TNFe*) { NaoImplementado("ImprimirDANFEPDF"); }
void TZUZiDFeDANFeReport::ImprimirDANFEPDF(std::string&, invoice::TNFe*) { NaoImplementado("ImprimirDANFEPDF"); }
void TZUZiDFeDANFeReport::ImprimirDANFEResumidoPDF(invoice::TNFe*) { NaoImplementado("ImprimirDANFEResumidoPDF"); }
void TZUZiDFeDANFeReport::ImprimirDANFEResumidoPDF(std::string&, invoice::TNFe*) {
  NaoImplementado("ImprimirDANFEResumidoPDF");
}
void TZUZiDFeDANFeReport::ImprimirEVENTO(invoice::TNFe*) { NaoImplementado("ImprimirEVENTO"); }
void TZUZiDFeDANFeReport::ImprimirEVENTOPDF(invoice::TNFe*) { NaoImplementado("ImprimirEVENTOPDF"); }
void TZUZiDFeDANFeReport::ImprimirEVENTOPDF(std::string&, invoice::TNFe*) { NaoImplementado("ImprimirEVENTOPDF"); }
void TZUZiDFeDANFeReport::ImprimirINUTILIZACAO(invoice::TNFe*) { NaoImplementado("ImprimirINUTILIZACAO"); }
void TZUZiDFeDANFeReport::ImprimirINUTILIZACAOPDF(invoice::TNFe*) { NaoImplementado("ImprimirINUTILIZACAOPDF"); }
void TZUZiDFeDANFeReport::ImprimirINUTILIZACAOPDF(std::string&, invoice::TNFe*) {
  NaoImplementado("ImprimirINUTILIZACAOPDF");
}

// Used by the item texts to set their details apart, either on new lines or in a row.
std::string TZUZiDFeDANFeReport::SeparadorDetalhamentos() { return QuebraLinhaEmDetalhamentos ? "\r\n" : " - "; }

std::string TZUZiDFeDANFeReport::CaractereQuebraDeLinha() {
  invoice::TZUZiNFe* nfe = ZUZiNFE();
  // Without a linked component the line-break mark is "|".
  return nfe ? nfe->Configuracoes().WebServices().QuebradeLinha : std::string("|");
}

const invoice::TDetCollectionItem* TZUZiDFeDANFeReport::Item(const invoice::TNFe& aNFE, int32_t inItem) {
  // Null for an index outside the items; callers must test it before use.
  return inItem >= 0 && inItem < aNFE.Det.Count() ? &aNFE.Det.Items(inItem) : nullptr;
}

// --- item texts -------------------------------------------------------------------------

std::string TZUZiDFeDANFeReport::ManterCodigo(const std::string& scEAN, const std::string& scProd) {
  const std::string ean = platform::Trim(scEAN);
  // "SEM GTIN" is the note's way of saying that the product has no bar code, so the product code
  // is printed instead.
  if (ImprimeCodigoEan && !ean.empty() && ean != "SEM GTIN") return ean;
  return platform::Trim(scProd);
}

std::string TZUZiDFeDANFeReport::ManterNomeImpresso(const std::string& sXNome, const std::string& sXFant) {
  // An empty trade name falls back to the registered name even when the option is on.
  return ImprimeNomeFantasia && !sXFant.empty() ? sXFant : sXNome;
}

std::string TZUZiDFeDANFeReport::ManterXProd(const invoice::TNFe& aNFE, int32_t inItem) {
  const auto* item = Item(aNFE, inItem);
  if (!item) return {};
  // The two additions bring their own leading separator, or are empty, so none is written here.
  return item->Prod.xProd + ManterinfAdProd(aNFE, inItem) + ManterXPedNItemPed(aNFE, inItem);
}

std::string TZUZiDFeDANFeReport::ManterUnidades(const std::string& sUCom, const std::string& sUTrib) {
  const std::string trib = platform::Trim(sUTrib);
  // The taxable unit goes on a second line: "CX" and "UN" give "CX\r\nUN".
  return platform::Trim(sUCom) + (trib.empty() ? std::string() : "\r\n" + trib);
}

std::string TZUZiDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) {
  std::string s = FormatarQuantidade(dQCom, true);
  // The taxable quantity takes the second line, as in ManterUnidades, so the columns of an item
  // line up. Zero leaves one line.
  if (dQTrib > 0) s += "\r\n" + FormatarQuantidade(dQTrib, true);
  return s;
}

std::string TZUZiDFeDANFeReport::ManterValoresUnitarios(double dVCom, double dVTrib) {
  std::string s = FormatarValorUnitario(dVCom);
  if (dVTrib > 0) s += "\r\n" + FormatarValorUnitario(dVTrib);
  return s;
}

std::string TZUZiDFeDANFeReport::TrataDocumento(const std::string& sCNPJCPF) {
  if (sCNPJCPF.empty()) return {};
  // The label is chosen by length, so the number must come as bare digits: 14 make a CNPJ,
  // anything else is labelled CPF.
  return (sCNPJCPF.size() == 14 ? " CNPJ: " : " CPF: ") + validation::FormatarCNPJouCPF(sCNPJCPF);
}

std::string TZUZiDFeDANFeReport::ManterinfAdProd(const invoice::TNFe& aNFE, int32_t inItem) {
  const auto* item = Item(aNFE, inItem);
  if (!item || ExibeInforAdicProduto != TinfAdcProd::infDescricao) return {};
  const std::string sd = SeparadorDetalhamentos();
  // The note's line-break marks become the detail separator: "Azul|Lote 7" with " - " ends up as "
  // - Azul - Lote 7", counting the leading separator added below.
  std::string s = SubstituirTextoSemCaixa(platform::Trim(item->infAdProd), CaractereQuebraDeLinha(), sd);
  return s.empty() ? s : sd + s;
}

std::string TZUZiDFeDANFeReport::ManterXPedNItemPed(const invoice::TNFe& aNFE, int32_t inItem) {
  const auto* item = Item(aNFE, inItem);
  if (!item || !ImprimeXPedNItemPed || (item->Prod.xPed.empty() && item->Prod.nItemPed.empty())) return {};
  const std::string s = ";N.Pedido = " + item->Prod.xPed + "  N.Item = " + item->Prod.nItemPed;
  // The semicolon stands for the separator until this point: order 123, item 2 gives " - N.Pedido
  // = 123  N.Item = 2" when details stay on one line.
  return invoice::SubstituirTexto(s, ";", SeparadorDetalhamentos());
}

std::string TZUZiDFeDANFeReport::ManterVprod(double dVProd, double dvDesc) {
  return FormatFloatBr(ImprimeTotalLiquido ? dVProd - dvDesc : dVProd);
}

std::string TZUZiDFeDANFeReport::ManterCst(invoice::TdfeCRT dCRT, invoice::TdfeCSOSNIcms dCSOSN,
                                           invoice::TdfeCSTIcms dCST) {
  using invoice::TdfeCRT;
  using invoice::TdfeCSTIcms;
  // Codes 02, 15, 53 and 61 are the single-phase fuel taxation and exist only as CST, so they are
  // printed as such whatever the taxpayer's regime.
  const bool monofasico = dCST == TdfeCSTIcms::cst02 || dCST == TdfeCSTIcms::cst15 || dCST == TdfeCSTIcms::cst53 ||
                          dCST == TdfeCSTIcms::cst61;
  if (dCRT == TdfeCRT::crtSimplesExcessoReceita || dCRT == TdfeCRT::crtRegimeNormal || monofasico)
    return invoice::CSTICMSToStr(dCST);
  return invoice::CSOSNIcmsToStr(dCSOSN);
}

std::string TZUZiDFeDANFeReport::ManterdvTotTrib(double dvTotTrib) {
  // With the option off the column shows "0,00" rather than a blank.
  return FormatFloatBr(ExibeTotalTributosItem ? dvTotTrib : 0.0);
}

// --- note texts -------------------------------------------------------------------------

std::string TZUZiDFeDANFeReport::ManterInfAdFisco(const invoice::TNFe& ANFe) {
  std::string s = ANFe.InfAdic.infAdFisco;
  // One final line end is removed first, so a text made of nothing else counts as empty.
  if (s.ends_with("\r\n")) s.resize(s.size() - 2);
  if (s.empty()) return s;
  const auto& adic = ANFe.InfAdic;
  // The closing break is added only when another additional text exists to follow, and not when
  // the text already ends with it.
  if (!adic.infCpl.empty() || adic.obsFisco.Count() > 0 || adic.procRef.Count() > 0 || adic.obsCont.Count() > 0) {
    const std::string ql = CaractereQuebraDeLinha();
    if (!s.ends_with(ql)) s += ql;
  }
  return s;
}

std::string TZUZiDFeDANFeReport::ManterInfCompl(const invoice::TNFe& ANFe) { return ANFe.InfAdic.infCpl; }

namespace {

// The observations "xCampo: xTexto" joined by the line break, with the break and a blank
// after the last.
template <class TColecaoObs>
std::string ObservacoesDoRelatorio(const TColecaoObs& AObs, const std::string& AQuebra) {
  if (AObs.Count() == 0) return {};
  std::string s;
  for (int32_t i = 0; i < AObs.Count(); ++i) {
    if (i > 0) s += AQuebra;
    s += AObs.Items(i).xCampo + ": " + AObs.Items(i).xTexto;
  }
  // Two observations with "|" as the break give "a: 1|b: 2| ", and no observations give an empty
  // text.
  return s + AQuebra + " ";
}

}  // namespace

std::string TZUZiDFeDANFeReport::ManterInfContr(const invoice::TNFe& ANFe) {
  if (!ImprimeInfContr) return {};
  return ObservacoesDoRelatorio(ANFe.InfAdic.obsCont, CaractereQuebraDeLinha());
}

std::string TZUZiDFeDANFeReport::ManterObsFisco(const invoice::TNFe& ANFe) {
  return ObservacoesDoRelatorio(ANFe.InfAdic.obsFisco, CaractereQuebraDeLinha());
}

std::string TZUZiDFeDANFeReport::ManterProcreferenciado(const invoice::TNFe& ANFe) {
  const auto& proc = ANFe.InfAdic.procRef;
  // Same shape as the observations: the break goes between the entries and, with a blank, after
  // the last.
  if (proc.Count() == 0) return {};
  const std::string ql = CaractereQuebraDeLinha();
  std::string s;
  for (int32_t i = 0; i < proc.Count(); ++i) {
    if (i > 0) s += ql;
    s += "PROCESSO OU ATO CONCESSÓRIO Nº: " + proc.Items(i).nProc +
         " - ORIGEM: " + invoice::indProcToDescrStr(proc.Items(i).indProc);
  }
  return s + ql + " ";
}

// --- values -----------------------------------------------------------------------------

double TZUZiDFeDANFeReport::CalcularValorDescontoItem(const invoice::TNFe& ANFE, int32_t ANItem) {
  const auto* item = Item(ANFE, ANItem);
  if (!item) return 0;
  double desc = item->Prod.vDesc.ToDouble();
  // Relieved ICMS counts as discount when the option is on: a discount of 5 and relieved tax of 2
  // give 7.
  if (ExibeICMSDesoneradoComoDesconto) desc += item->Imposto.ICMS.vICMSDeson.ToDouble();
  return desc;
}

double TZUZiDFeDANFeReport::CalcularValorDescontoTotal(const invoice::TNFe& ANFE) {
  // Taken from the note's own totals, not added up from the items.
  double desc = ANFE.Total.ICMSTot.vDesc.ToDouble();
  if (ExibeICMSDesoneradoComoDesconto) desc += ANFE.Total.ICMSTot.vICMSDeson.ToDouble();
  return desc;
}

double TZUZiDFeDANFeReport::CalcularValorLiquidoItem(const invoice::TNFe& ANFE, int32_t ANItem,
                                                     TValorLiquidoFlag ATipoCalculo) {
  const auto* item = Item(ANFE, ANItem);
  if (!item) return 0;
  const auto& prod = item->Prod;
  double valor = prod.vProd.ToDouble();
  // The discount comes from CalcularValorDescontoItem, so it follows the same relieved ICMS
  // option.
  if (ATipoCalculo.Contem(TValorLiquido::TVLDesconto)) valor -= CalcularValorDescontoItem(ANFE, ANItem);
  if (ATipoCalculo.Contem(TValorLiquido::TVLOutros)) valor += prod.vOutro.ToDouble();
  if (ATipoCalculo.Contem(TValorLiquido::TVLFrete) || ATipoCalculo.Contem(TValorLiquido::TVLSeguros))
    valor += prod.vFrete.ToDouble() + prod.vSeg.ToDouble();
  return valor;
}

double TZUZiDFeDANFeReport::CalcularValorLiquidoItem(const invoice::TNFe& ANFE, int32_t ANItem) {
  using enum TValorLiquido;
  // With everything counted, a product of 100 with discount 10, other costs 5, freight 8 and
  // insurance 2 comes to 105.
  return CalcularValorLiquidoItem(ANFE, ANItem, {TVLFrete, TVLDesconto, TVLOutros, TVLSeguros});
}

// --- TZUZiNFeDANFCEClass ----------------------------------------------------------------

void TZUZiNFeDANFCEClass::SetImprimeEmUmaLinha(bool AValue) {
  FImprimeEmUmaLinha = AValue;
  // The two layouts exclude each other: turning one on turns the other off, but turning one off
  // does not turn the other on.
  if (AValue) FImprimeEmDuasLinhas = false;
}

void TZUZiNFeDANFCEClass::SetImprimeEmDuasLinhas(bool AValue) {
  FImprimeEmDuasLinhas = AValue;
  if (AValue) FImprimeEmUmaLinha = false;
}

std::string TZUZiNFeDANFCEClass::ManterDescricaoPagamentos(const invoice::TpagCollectionItem& aPagto) {
  const std::string forma = invoice::FormaPagamentoToDescricao(aPagto.tPag, aPagto.xPag);
  // The chosen parts are gathered inside the try, so a failure in one of them discards what was
  // already collected.
  try {
    std::string s;
    if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaTipo)) s += forma + " ";
    if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaBandeira)) {
      // A brand outside the table (a payment without a card) has no text to print.
      const std::string bandeira = invoice::BandeiraCartaoToDescStr(aPagto.tBand);
      // Raised to reach the handler below, which prints the payment form alone.
      if (bandeira.empty()) throw invoice::EZUZiNFeException("bandeira de cartão inválida");
      s += bandeira + " ";
    }
    if (DescricaoPagamentos.Contem(TDescricaoPagamento::icaAutorizacao) && !aPagto.cAut.empty())
      s += "- Aut: " + aPagto.cAut;
    return s;
  } catch (const std::exception&) {
    // The form is printed here even when icaTipo is not among the chosen parts, so the payment
    // line is never left without a description.
    return forma + " ";
  }
}

}  // namespace vx::printing
