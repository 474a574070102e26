/*
 * Runs the sale on top of the command exchange: items, subtotal, payment and cancellation, then
 * non-fiscal receipts, reports, daylight saving and cheques. The driver holds the item lines, the
 * pending adjustment, the amount paid and the running total, and mirrors them in an ini file that
 * LeArqINI checks against the printer on activation. A sale goes through VendeItem,
 * SubtotalizaCupom, EfetuaPagamento and FechaCupom in that order; the adjustment given at the
 * subtotal travels with the first payment. Fields change after the printer has taken the command,
 * so an exception from it leaves the state as it was.
 */
#include <charconv>
#include <cmath>
#include <fstream>
#include <sys/stat.h>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "fiscalprinter/drivers/dataregis/dataregis.h"
#include "fiscalprinter/drivers/dataregis/dataregis_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

const char* const kDrgSecaoECF = "ECF";
const char* const kDrgSecaoVariaveis = "Variaveis";
const char* const kDrgSecaoItens = "Itens";

std::string DrgDDMMAA(platform::TDateTime data) { return core::FormatDateTime("ddmmyy", data); }
// Whole days between two moments, whichever comes first; the reports use it to size their
// time-outs.
int32_t DrgDiasEntre(platform::TDateTime a, platform::TDateTime b) {
  return static_cast<int32_t>(std::floor(std::fabs(b.Value - a.Value)));
}
bool DrgExiste(const std::string& arquivo) {
  struct stat st {};
  // A directory of that name doesn't count as a file.
  return ::stat(arquivo.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// --- the sale-state file ------------------------------------------------------------------------

void DUVIvUZEDataRegis::LeArqINI() {
  fsItensCupom.clear();
  fsDescontoAcrescimo = DecimalECF(0);
  fsTotalPago = 0;
  fsTotalAcumulado = 0;
  const DUVIvUZEEstado estado = GetEstado();
  if (!DrgExiste(fsArqINI)) {
    // Without a file the items of an open sale are lost, but its total can still be asked from the
    // printer.
    if (estado == estVenda) fsTotalAcumulado = GetSubTotal().ToDouble();
    return;
  }
  const std::string numECF = platform::Trim(GetNumECF());
  // The file is matched by printer number and serial number together.
  const std::string numSerie = platform::Trim(fsNumSerie.empty() ? GetNumSerie() : fsNumSerie);
  core::TIniFile ini(fsArqINI);
  // Another printer's state is not ours to use, nor to erase.
  if (platform::Trim(ini.ReadString(kDrgSecaoECF, "NumECF", "")) != numECF ||
      platform::Trim(ini.ReadString(kDrgSecaoECF, "NumSerie", "")) != numSerie)
    return;
  // The amount paid and the adjustment must be loaded before GetSubTotal is called below, because
  // it adds both to the printer's figure.
  fsTotalPago = ini.ReadFloat(kDrgSecaoVariaveis, "TotalPago", 0);
  // Written as the program writes a number, the POS's digits read back as they were.
  fsDescontoAcrescimo = platform::Decimal::DeDouble(ini.ReadFloat(kDrgSecaoVariaveis, "DescontoAcrescimo", 0));
  fsTotalAcumulado = ini.ReadFloat(kDrgSecaoVariaveis, "TotalAcumulado", 0);
  if (fsTotalAcumulado > 0) {
    const double subTotal = GetSubTotal().ToDouble();
    if (fsTotalAcumulado != subTotal) fsTotalAcumulado = subTotal;
  }
  if (estado == estVenda) {
    // Items are stored under "000", "001" and so on without gaps, so the first missing key ends
    // the list.
    for (int32_t i = 0;; ++i) {
      const std::string chave = SchZeros(i, 3);
      if (!ini.ValueExists(kDrgSecaoItens, chave)) break;
      fsItensCupom.push_back(platform::Utf8ToAnsi(ini.ReadString(kDrgSecaoItens, chave, "")));
    }
    return;
  }
  // With no sale open, the stored items belong to a finished coupon. They are removed so that a
  // later start doesn't take them for items of a new sale.
  ini.EraseSection(kDrgSecaoItens);
  ini.WriteString(kDrgSecaoVariaveis, "TotalAcumulado", core::FloatToStr(0));
  ini.UpdateFile();
}

// Writes the whole state anew. It relies on the printer number already being cached, which Ativar
// or LeArqINI brings about.
void DUVIvUZEDataRegis::GravaArqINI() {
  if (fsNumSerie.empty()) GetNumSerie();
  core::TIniFile ini(fsArqINI);
  ini.WriteString(kDrgSecaoECF, "NumECF", fsNumECF);
  ini.WriteString(kDrgSecaoECF, "NumSerie", fsNumSerie);
  ini.WriteString(kDrgSecaoVariaveis, "TotalPago", core::FloatToStr(fsTotalPago));
  ini.WriteString(kDrgSecaoVariaveis, "DescontoAcrescimo", TextoDoValor(fsDescontoAcrescimo));
  ini.WriteString(kDrgSecaoVariaveis, "TotalAcumulado", core::FloatToStr(fsTotalAcumulado));
  // Erased first because a shorter list wouldn't overwrite the old tail: after five items and then
  // two, "002" to "004" would still be read back.
  ini.EraseSection(kDrgSecaoItens);
  // Once paying has begun no item can be cancelled.
  if (fsTotalPago != 0) {
    fsItensCupom.clear();
  } else {
    for (size_t i = 0; i < fsItensCupom.size(); ++i)
      ini.WriteString(kDrgSecaoItens, SchZeros(static_cast<int64_t>(i), 3), platform::AnsiToUtf8(fsItensCupom[i]));
  }
  ini.UpdateFile();
}

// The file is saved along with the fields, otherwise a restart would bring the old sale back. With
// `zeraAcumulado` false the running total keeps its value.
void DUVIvUZEDataRegis::ZeraVenda(bool zeraAcumulado) {
  fsItensCupom.clear();
  fsTotalPago = 0;
  fsDescontoAcrescimo = DecimalECF(0);
  if (zeraAcumulado) fsTotalAcumulado = 0;
  GravaArqINI();
}

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEDataRegis::AbreCupom() {
  // The printer opens the coupon with its first item; a free printer means a stale state here.
  if (GetEstado() == estLivre) FechaCupom("", 0);
}

// Composes the text of an item: the code with at least six digits, the item number and the
// description. Code "12" sold first as "CAFE" gives "000012 001 CAFE", brought to 36 bytes, or to
// 76 for a longer text when large descriptions are on.
std::string DUVIvUZEDataRegis::CodigoItem(const std::string& Codigo, const std::string& Descricao) const {
  std::string codigo = platform::Trim(Codigo);
  if (codigo.size() < 6) codigo = SchZeros(codigo, 6);
  // The number is the size of the list plus one, so this must run before the new line is added to
  // the list.
  const std::string texto = platform::Utf8ToAnsi(codigo) + " " + SchZeros(static_cast<int64_t>(fsItensCupom.size()) + 1, 3) +
                            " " + platform::Utf8ToAnsi(platform::Trim(Descricao));
  return SchTexto(texto, fsDescricaoGrande && texto.size() > 36 ? 76 : 36);
}

// Builds and sends the sale of one item, then records it. Checks that can fail on the input come
// before the command, so a refused item leaves neither the printer nor the driver changed.
void DUVIvUZEDataRegis::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                  const std::string& AliquotaECF, const platform::Decimal& Qtd,
                                  const platform::Decimal& ValorUnitario,
                                  const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                  const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                  int32_t /*CodDepartamento*/) {
  // The field has six digits, three of them decimals, so 999.999 is the largest quantity that
  // fits; 1.5 is sent as "001500".
  if (Qtd > DecimalECF(999999, 3)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  const std::string unidade = SchTexto(Unidade, 2);
  const std::string codigo = CodigoItem(Codigo, Descricao);
  const std::string qtd = SchCampo(Qtd, 3, 6);
  // The exact gross; an amount's share of it for the field to round as it rounds a rate.
  const platform::Decimal bruto = ValorUnitario * Qtd;
  // The printer takes the adjustment as a rate in hundredths of a percent. A 5 percent adjustment
  // gives 500, sent as "0500"; an amount of 2.00 on a gross of 40.00 gives 2 x 10000 / 40 = 500 as
  // well. A gross of zero would divide by zero, so it gets no adjustment.
  const platform::Decimal percentual = TipoDescontoAcrescimo == "%" ? ValorDescontoAcrescimo * DecimalECF(100)
                                       : !bruto.Zero() ? QuocienteECF(ValorDescontoAcrescimo * DecimalECF(10000), bruto)
                                                       : DecimalECF(0);
  const std::string ajuste = SchCampo(percentual, 0, 4);
  // Only "A" means a surcharge; any other text is treated as a discount.
  const bool acrescimo = platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "A";
  const bool maisDecimais = !CabeEmCasas(ValorUnitario, 2);
  std::string letra;
  std::string preco;
  std::string flag;
  // The letter tells the printer how many decimals the price has. A price of 1.239 goes as
  // "000001239" with 'a' or 'w', and 1.50 as "000000150" with 'A' or 'v'. Mixing letter and format
  // would change the price tenfold.
  if (maisDecimais) {
    preco = SchCampo(ValorUnitario, 3, 9);
    letra = acrescimo ? "w" : "a";
    flag = "A";
  } else {
    preco = SchCampo(ValorUnitario, 2, 9);
    letra = acrescimo ? "v" : "A";
  }
  // Kept apart from the command because cancelling an item sends this same line behind another
  // letter. The leading letter and the flag aren't part of it.
  std::string linha = codigo + AliquotaECF + qtd + preco + ajuste;
  std::string cmd = letra + linha + flag;
  if (IsV05()) {
    auto u = AchaUMDDescricao(unidade);
    // A unit that the printer doesn't have falls back to "UN"; if that is missing too, the sale
    // stops before anything is sent.
    if (!u) u = AchaUMDDescricao("UN");
    if (!u) throw EZUZiECFErro("Unidade de Medida não cadastrada");
    linha += u->Indice;
    cmd += u->Indice;
  }
  const bool primeiro = fsItensCupom.empty();
  // The first item also makes the printer open the coupon, so it gets a longer time-out and waits
  // for the printing to end.
  if (primeiro)
    Comando(cmd, 10, true);
  else
    Comando(cmd);
  // A new item discards an adjustment and a paid amount left over from an earlier subtotal or
  // receipt.
  fsDescontoAcrescimo = DecimalECF(0);
  fsTotalPago = 0;
  fsItensCupom.push_back(linha);
  // The exact product to cents: ABNT NBR 5891 (a lone final 5 to the even cent), or cut.
  fsTotalAcumulado += bruto.Arredonda(2, maisDecimais ? platform::Decimal::Regra::MetadePar
                                                      : platform::Decimal::Regra::NoveDepoisCorta)
                          .ToDouble();
  // The first item rewrites the whole file, which clears the items of the previous coupon.
  if (primeiro) {
    GravaArqINI();
    return;
  }
  // Later items write just the new total and their own key, the second one under "001", instead of
  // the whole list.
  core::TIniFile ini(fsArqINI);
  ini.WriteString(kDrgSecaoVariaveis, "TotalAcumulado", core::FloatToStr(fsTotalAcumulado));
  ini.WriteString(kDrgSecaoItens, SchZeros(static_cast<int64_t>(fsItensCupom.size()) - 1, 3), platform::AnsiToUtf8(linha));
  ini.UpdateFile();
}

// Item numbers start at 1, so item 2 is the line at position 1. The line stays in the list after
// the cancellation, because removing it would renumber the items behind it.
void DUVIvUZEDataRegis::CancelaItemVendido(int32_t NumItem) {
  if (NumItem < 1 || NumItem > static_cast<int32_t>(fsItensCupom.size()))
    throw EZUZiECFErro("Item (" + SchZeros(NumItem, 3) + ") não encontrado");
  Comando("b" + fsItensCupom[static_cast<size_t>(NumItem) - 1]);
  // The printer's own subtotal replaces the running total, so the value of the cancelled item
  // needn't be worked out here.
  fsTotalAcumulado = GetSubTotal().ToDouble();
}

void DUVIvUZEDataRegis::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) {
  // A payment already registered means that the subtotal was done, and the adjustment can't be
  // applied any more.
  if (fsTotalPago != 0) throw EZUZiECFErro("SubTotalizaCupom já efetuado");
  EnviaMensagem(MensagemRodape);
  // The discount waits for the payment in the driver's state (and its ini file).
  fsDescontoAcrescimo = DescontoAcrescimo;
  fsTotalPago = 0;
  GravaArqINI();
}

void DUVIvUZEDataRegis::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                        const std::string& Observacao, bool /*ImprimeVinculado*/,
                                        int32_t /*CodMeioPagamento*/) {
  EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, Observacao, false);
  // Saved after the payment, so a restart in the middle of several payments still knows what has
  // been paid.
  GravaArqINI();
}

// Shared by coupon and receipt. It doesn't save the state; EfetuaPagamento does that for the
// coupon.
void DUVIvUZEDataRegis::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                                 const std::string& Observacao, bool /*ImprimeVinculado*/) {
  // Versions 03 and 04 have an 18-byte remark field in the command; for the others the remark is
  // left out.
  const std::string obs = Geracao0304() ? SchTexto(platform::Utf8ToAnsi(Observacao), 18) : "";
  // A pending adjustment is sent with its amount and its direction. Paying 45.00 with form "00"
  // and an adjustment of -5.00 on newer firmware gives "c00", "00000000004500", "00000000000500"
  // and "D".
  if (!fsDescontoAcrescimo.Zero())
    Comando("c" + CodFormaPagto + obs + SchCentavos(Valor, 14) + SchCentavos(fsDescontoAcrescimo.Abs(), 14) +
                (fsDescontoAcrescimo > DecimalECF(0) ? "A" : "D"),
            15, true);
  else
    Comando("D" + CodFormaPagto + obs + SchCentavos(Valor, 14), 15, true);
  fsTotalAcumulado = 0;
  // The running total the POS reads back, not a field.
  fsTotalPago = fsTotalPago + Valor.ToDouble() - fsDescontoAcrescimo.ToDouble();
  // Cleared so that a second payment on the same coupon doesn't apply the adjustment again.
  fsDescontoAcrescimo = DecimalECF(0);
}

void DUVIvUZEDataRegis::FechaCupom(const std::string& /*Observacao*/, int32_t /*IndiceBMP*/) {
  // The printer closed the coupon when it was paid.
  ZeraVenda(false);
}

// An open sale is first paid in full and the resulting coupon is then cancelled with "F". The
// driver's state is reset at the end in all cases.
void DUVIvUZEDataRegis::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  const DUVIvUZEEstado estado = GetEstado();
  bool cancela = true;
  if (estado == estVenda) {
    // Read before SubtotalizaCupom, which replaces the pending adjustment that is part of this
    // figure.
    const platform::Decimal subTotal = GetSubTotal();
    SubtotalizaCupom(DecimalECF(0), "");
    EfetuaPagamento("00", subTotal, "", false, 0);
    // A sale with a zero subtotal gets no "F" after its payment.
    cancela = !subTotal.Zero();
  } else if (estado == estPagamento) {
    EfetuaPagamento("00", GetSubTotal(), "", false, 0);
  }
  if (cancela) Comando("F", 20, true);
  ZeraVenda(true);
}

// The answer is a letter and fourteen digits, to which the driver adds what it alone knows: the
// pending adjustment and the amount paid. "S00000000005000" with -5.00 pending and nothing paid
// gives 45.00.
platform::Decimal DUVIvUZEDataRegis::GetSubTotal() {
  const std::string r = Comando("C");
  const std::string campo = SchTrecho(r, 2, 14);
  // Spaces may pad the digits, but at least one digit must be present.
  const bool legivel = !campo.empty() && campo.find_first_not_of("0123456789 ") == std::string::npos &&
                       !platform::Trim(campo).empty();
  // A subtotal misread as zero would pay and close a live coupon with nothing.
  if (r.empty() || (r[0] != 'S' && r[0] != 'T') || !legivel)
    throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\n\nSubTotal ilegível: " + r);
  // Fourteen digits, the cents implied.
  const platform::Decimal v = DecimalLidoECF(campo, {.Casas = 2, .Digitos = 14}) + fsDescontoAcrescimo;
  const platform::Decimal pago = platform::Decimal::DeDouble(GetTotalPago());
  // 'S' adds the printer's figure to the amount paid and 'T' subtracts it. Rounding removes the
  // residue of the amount paid, which is kept as a double.
  return (r[0] == 'S' ? pago + v : pago - v).Arredonda(2, platform::Decimal::Regra::MetadePar);
}

double DUVIvUZEDataRegis::GetTotalPago() { return fsTotalPago; }
int32_t DUVIvUZEDataRegis::GetNumUltimoItem() { return static_cast<int32_t>(fsItensCupom.size()); }

// Sends a footer as one command with six fixed line slots. Text beyond the sixth line is dropped,
// and a blank message sends nothing.
void DUVIvUZEDataRegis::EnviaMensagem(const std::string& Mensagem) {
  if (platform::Trim(Mensagem).empty()) return;
  const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
  std::vector<std::string> linhas;
  for (const std::string& l : SchLinhas(platform::Utf8ToAnsi(Mensagem))) {
    std::string resto = l;
    // The body runs once even for an empty line, so blank lines inside the message are kept. A
    // line of 50 characters on 40 columns becomes one of 40 and one of 10.
    do {
      linhas.push_back(resto.substr(0, colunas));
      resto.erase(0, std::min(colunas, resto.size()));
    } while (!resto.empty());
  }
  std::string cmd = "S";
  // Used slots are marked 'S' and unused ones 'N', all at full width. With 40 columns the
  // parameters take 6 x 41 = 246 bytes, which still fits the one-byte count of a frame.
  for (size_t i = 0; i < 6; ++i)
    cmd += i < linhas.size() ? "S" + SchTexto(linhas[i], colunas) : "N" + std::string(colunas, ' ');
  Comando(cmd);
}

// --- the non-fiscal receipt --------------------------------------------------------------------

void DUVIvUZEDataRegis::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  // Nothing is sent to open a receipt. The reset matters because an adjustment left from a coupon
  // would otherwise go out with the receipt's payment.
  fsTotalPago = 0;
  fsDescontoAcrescimo = DecimalECF(0);
}

void DUVIvUZEDataRegis::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) {
  std::string obs = platform::Utf8ToAnsi(platform::Trim(Obs));
  // An empty text is printed as a line of underscores.
  if (obs.empty()) obs = std::string(36, '_');
  obs = SchTexto(obs, obs.size() > 36 ? 76 : 36);
  int32_t codigo = 0;
  const std::string c = platform::Trim(CodCNF);
  // The whole text must be a number: "90x" stops before its end and is refused like an empty code.
  const auto [fim, erro] = std::from_chars(c.data(), c.data() + c.size(), codigo);
  if (c.empty() || erro != std::errc() || fim != c.data() + c.size())
    throw platform::EConvertError("'" + CodCNF + "' is not a valid integer value");
  if (codigo < 90 || codigo > 99) throw EZUZiECFErro("CodCnf fora da faixa permitida de 90 a 99");
  // The same letter and layout as an item in VendeItem, with the receipt code in the place of the
  // rate and a quantity of "001000", which is 1.000.
  Comando("A" + obs + CodCNF + "001000" + SchCentavos(Valor, 9) + "000000", 0, true);
}

void DUVIvUZEDataRegis::SubtotalizaNaoFiscal(const platform::Decimal& /*DescontoAcrescimo*/, const std::string& MensagemRodape) {
  EnviaMensagem(MensagemRodape);
  if (fsTotalPago != 0) throw EZUZiECFErro("SubTotalizaCupom já efetuado");
  fsTotalPago = 0;
}

void DUVIvUZEDataRegis::FechaNaoFiscal(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  EnviaMensagem(Observacao);
}

void DUVIvUZEDataRegis::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                          const std::string& CodFormaPagto, const std::string& Obs,
                                          int32_t /*IndiceBMP*/) {
  // The order is that of a receipt made step by step. The empty messages send nothing, so what
  // reaches the printer is the item and its payment.
  AbreNaoFiscal("", "", "");
  RegistraItemNaoFiscal(CodCNF, Valor, Obs);
  SubtotalizaNaoFiscal(DecimalECF(0), "");
  EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
  FechaNaoFiscal("", 0);
}

void DUVIvUZEDataRegis::CancelaNaoFiscal() { throw EZUZiECFErro("Impressora Dataregis não possui esse recurso"); }

// --- readings and reports ----------------------------------------------------------------------

void DUVIvUZEDataRegis::LeituraX() {
  if (Geracao0304())
    Comando("GNS", 75, true);
  else
    Comando("G", 33, true);
  // Reached when the report command returns without an exception; the driver then drops its items,
  // adjustment and totals.
  ZeraVenda(true);
}

void DUVIvUZEDataRegis::LeituraXSerial(std::vector<std::string>& Linhas) {
  // Emptied before the command, so the caller doesn't keep old lines if the reading fails.
  Linhas.clear();
  Linhas = SchLinhas(Comando("GSN", 15));
}

void DUVIvUZEDataRegis::ReducaoZ(platform::TDateTime /*DataHora*/) {
  if (Geracao0304())
    Comando("HN", 145, true);
  else
    Comando("H", 35, true);
  // As after an X reading, no sale data is carried over, neither in memory nor in the file.
  ZeraVenda(true);
}

void DUVIvUZEDataRegis::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                             bool /*Simplificada*/) {
  if (Geracao0304()) throw EZUZiECFErro("Essa Impressora Fiscal não possui este recurso");
  // The time-out grows with the period: 30 days allow at least 50 seconds.
  Comando("IN" + DrgDDMMAA(DataInicial) + DrgDDMMAA(DataFinal), DrgDiasEntre(DataInicial, DataFinal) + 20, true);
}

void DUVIvUZEDataRegis::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  // Half a second for each reduction plus ten: from 10 to 50 gives 30 seconds.
  Comando("iN" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4), (ReducaoFinal - ReducaoInicial) / 2 + 10);
}

void DUVIvUZEDataRegis::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                   std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  if (Geracao0304()) throw EZUZiECFErro("Essa Impressora Fiscal não possui este recurso");
  Linhas.clear();
  // Sent as data and not printed, so it is given less time: 30 days allow 25 seconds.
  Linhas = SchLinhas(
      Comando("IS" + DrgDDMMAA(DataInicial) + DrgDDMMAA(DataFinal), DrgDiasEntre(DataInicial, DataFinal) / 2 + 10));
}

void DUVIvUZEDataRegis::LeituraMemoriaFiscalSerial(int32_t, int32_t, std::vector<std::string>&, bool) {
  throw EZUZiECFErro("Impressora fiscal não possui este recurso");
}

void DUVIvUZEDataRegis::AbreRelatorioGerencial(int32_t /*Indice*/) {
  // The report is opened by printing a line of blanks with the same command that
  // LinhaRelatorioGerencial uses for its text.
  if (Geracao0304())
    Comando("j" + std::string(static_cast<size_t>(fpColunas), ' '), 75, true);
  else
    Comando("j00" + std::string(static_cast<size_t>(fpColunas), ' '), 15, true);
}

void DUVIvUZEDataRegis::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), Geracao0304() ? "j" : "j00");
}

void DUVIvUZEDataRegis::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                           const std::string& CodComprovanteNaoFiscal, const platform::Decimal& /*Valor*/) {
  // The payment form must be in the table, also on newer firmware, where its code isn't part of
  // the command sent.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  if (Geracao0304())
    Comando("J" + CodFormaPagto + std::string(38, ' '), 15, true);
  else
    Comando("J" + (CodComprovanteNaoFiscal.empty() ? std::string("00") : CodComprovanteNaoFiscal) + std::string(40, ' '),
            15, true);
}

void DUVIvUZEDataRegis::LinhaCupomVinculado(const std::string& Linha) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), Geracao0304() ? "J" : "J00");
}

void DUVIvUZEDataRegis::FechaRelatorio() {
  // Calling this with no report open is harmless, since it returns without sending a closing
  // command.
  if (GetEstado() != estRelatorio) return;
  try {
    Comando("k", 15, true);
  } catch (const std::exception&) {
    // Tried when "k" fails; an error from this second command goes to the caller.
    Comando("K", 15, true);
  }
}

void DUVIvUZEDataRegis::AbreGaveta() { Comando("N"); }

// --- daylight saving -----------------------------------------------------------------------------

void DUVIvUZEDataRegis::MudaHorarioVerao() {
  const platform::TDateTime agora = GetDataHora();
  const bool verao = GetHorarioVerao();
  // The fraction of the day as hours, so 00:30 is 0.5.
  const double hora = (agora.Value - std::floor(agora.Value)) * 24;
  // A hair under the hour still counts as the hour: the clock has minutes only.
  const double eps = 1e-6;
  if (verao) {
    // Leaving is allowed from 23:00 on, because the clock goes back an hour and would otherwise
    // repeat more of the day.
    if (hora < 23 - eps)
      throw platform::Exception("Não é possível retornar do horário de verão.\rAguarde ate as 00:00 para poder alterar.");
    Comando("TD", 10, true);
    return;
  }
  // Entering is refused from 00:01 to 00:59; exactly 00:00 and any time from 01:00 on are
  // accepted.
  if (hora > eps && hora < 1 - eps)
    throw platform::Exception("Não é possível mudar para o horário de verão.\rAguarde ate a hora 01:00 para poder alterar");
  Comando("TA", 10, true);
}

void DUVIvUZEDataRegis::MudaHorarioVerao(bool EHorarioVerao) {
  // The other overload toggles, so it is called only when the wanted setting differs from the
  // present one.
  if (EHorarioVerao != GetHorarioVerao()) MudaHorarioVerao();
}

// --- cheques -------------------------------------------------------------------------------------

void DUVIvUZEDataRegis::SetArqPrgBcoTXT(const std::string& v) {
  fsArqPrgBcoTXT = v;
  // Loaded at once, so a wrong path raises its error here and not at the first cheque.
  CarregaPrgBcoTXT();
}

const std::vector<std::string>& DUVIvUZEDataRegis::ModelosCheque() {
  if (fsModelosCheque.empty()) CarregaPrgBcoTXT();
  return fsModelosCheque;
}

void DUVIvUZEDataRegis::CarregaPrgBcoTXT() {
  if (!fsArqPrgBcoTXT.empty() && !DrgExiste(fsArqPrgBcoTXT)) {
    const std::string nome = fsArqPrgBcoTXT;
    // Forgotten before the exception, so the next load goes on to the default file or the built-in
    // table.
    fsArqPrgBcoTXT.clear();
    throw EZUZiECFErro("Arquivo " + nome + " não encontrado. Valores padrões serão utilizados.");
  }
  // The order is the file that was set, then prgbco.txt in the program's folder, then the built-in
  // table.
  const std::string arquivo = fsArqPrgBcoTXT.empty() ? core::GetPathAtual() + "/prgbco.txt" : fsArqPrgBcoTXT;
  fsModelosCheque.clear();
  if (DrgExiste(arquivo)) {
    std::ifstream f(arquivo, std::ios::binary);
    std::string linha;
    while (std::getline(f, linha)) {
      // The file is opened in binary mode, so the CR of a CRLF line end has to be removed by hand.
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      fsModelosCheque.push_back(linha);
    }
    return;
  }
  fsModelosCheque.assign(std::begin(kDataRegisBancos), std::end(kDataRegisBancos));
}

// Matches the three-digit bank code at the start of a line, with "1" looked up as "001", and
// returns the 20 bytes from position 28. The first match wins, and an unknown bank gives an empty
// text, which ImprimeCheque turns into an error.
std::string DUVIvUZEDataRegis::AchaModeloBanco(const std::string& Banco) {
  const std::string codigo = SchZeros(platform::Trim(Banco), 3);
  for (const std::string& linha : ModelosCheque())
    if (linha.compare(0, 3, codigo) == 0 && linha.size() >= 3) return SchTrecho(linha, 28, 20);
  return "";
}

void DUVIvUZEDataRegis::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                      const std::string& Favorecido,
                                      const std::string& Cidade, platform::TDateTime Data,
                                      const std::string& /*Observacao*/) {
  const std::string modelo = AchaModeloBanco(Banco);
  if (modelo.empty()) throw EZUZiECFErro("Modelo de cheque do Banco: " + Banco + " não encontrado");
  // Fixed widths throughout: the amount as 14 digits in cents without a sign, the payee in 50
  // bytes, the city in 20 and the date as ddmmyy.
  Comando("UA" + modelo + SchCentavos(Valor.Abs(), 14) + SchTexto(platform::Utf8ToAnsi(Favorecido), 50) +
              SchTexto(platform::Utf8ToAnsi(Cidade), 20) + DrgDDMMAA(Data),
          30, true);
}

void DUVIvUZEDataRegis::CancelaImpressaoCheque() {
  throw EZUZiECFErro("Impressora " + fpModeloStr + " não possui comando para cancelar a impressão de cheques. \r\n" +
                     "Por favor desligue e ligue a impressora ou insira um documento.");
}

bool DUVIvUZEDataRegis::GetChequePronto() { return true; }

}  // namespace vx::fiscalprinter
