// The emulated printer's documents: the item line mask, the line layouts, the frame of every
// document (opening, header, footer) and the sale coupon.
#include <cmath>
#include <cstdlib>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// A quantity, price or rate as the receipt prints it: `casas` decimals in the program's format,
// through the one number writer (halves to even on the POS's decimal).
// An amount as the receipt prints it: two decimals, the thousands grouped.
// The same from the POS's decimal, its digits never read through a double.
std::string NFCNumero(const platform::Decimal& v, int32_t casas) {
  return EscreveCampoECF(v, devices::CampoNumerico("nao_fiscal", casas, 0));
}
std::string NFCValor(const platform::Decimal& v) { return devices::ComMilhares(NFCNumero(v, 2)); }

const char* const kNFCForaDeVenda = "O Estado da Impressora nao é \"VENDA\"";
const char* const kNFCForaDePagamento = "O Estado da Impressora nao é \"PAGAMENTO\"";
const char* const kNFCParametros = "Erro. Parâmetros inválidos.";

}  // namespace

std::string StuffMascaraItem(const std::string& Linha, const std::string& Mascara, char Letra,
                             const std::string& Valor, bool DaDireita) {
  const size_t n = Mascara.size();
  std::string r(n, ' ');
  if (!DaDireita) {
    size_t lido = 0;
    for (size_t p = 0; p < n; ++p) {
      // Positions past the end of the value become spaces, so letters of the mask do not reach the
      // paper. Separate runs of the same letter are filled as one continuous field.
      if (Mascara[p] == Letra)
        r[p] = lido < Valor.size() ? Valor[lido++] : ' ';
      else
        r[p] = p < Linha.size() ? Linha[p] : ' ';
    }
  } else {
    size_t restam = Valor.size();
    for (size_t p = n; p-- > 0;) {
      if (Mascara[p] == Letra)
        r[p] = restam > 0 ? Valor[--restam] : ' ';
      else
        r[p] = p < Linha.size() ? Linha[p] : ' ';
    }
  }
  return r;
}

// --- line layouts --------------------------------------------------------------------------------

int32_t DUVIvUZENaoFiscal::NumeroColunas() const {
  // Expanded characters take two columns, so half as many fit. Without an expand command the text
  // prints at normal width and keeps the full count. Under the default rounding mode a half goes
  // to the even number: 47 columns give 24 and 41 give 20.
  if (fsCmdImpExpandidoUmaLinha.empty()) return fpColunas;
  return static_cast<int32_t>(std::nearbyint(fpColunas / 2.0));
}

std::string DUVIvUZENaoFiscal::Padroniza(const std::string& texto, int32_t colunas) const {
  // A column count of 0 or less means the printer's own width, and a negative printer width counts
  // as 0.
  return Preenche(texto, static_cast<size_t>(std::max(colunas > 0 ? colunas : fpColunas, 0)));
}

std::string DUVIvUZENaoFiscal::LinhaLabelValor(const std::string& texto, int32_t colunas) const {
  // Each | stretches into spaces so that the line fills the width. With 20 columns, "TOTAL|9,99"
  // has 10 characters and one bar: 20 + 1 - 10 = 11 spaces go between the two parts. A text that
  // starts with a bar is pushed away from the left margin.
  const size_t largura = static_cast<size_t>(std::max(colunas > 0 ? colunas : fpColunas, 0));
  std::string t = Corta(texto, largura);
  if (t.find('|') == std::string::npos) return Preenche(t, largura);
  t = platform::Trim(t);
  // At least one bar is left at this point, because texts without one returned above, so the
  // division by n below has a divisor.
  const size_t n = static_cast<size_t>(std::count(t.begin(), t.end(), '|'));
  const size_t l = core::Utf8Length(t);
  const size_t livre = largura + n - l;  // l never exceeds the width: the text was cut to it
  const size_t k = livre / n;
  const size_t resto = livre - k * n;
  std::string r;
  size_t visto = 0;
  for (char c : t) {
    if (c != '|') {
      r += c;
      continue;
    }
    ++visto;
    // Spaces that do not divide evenly go to the last bars. "A|B|C" in 20 columns has 17 to share:
    // 8 at the first bar and 9 at the second.
    r.append(k + (visto > n - resto ? 1 : 0), ' ');
  }
  return r;
}

std::string DUVIvUZENaoFiscal::LinhaCheia(char c) const {
  return std::string(static_cast<size_t>(std::max(fpColunas, 0)), c);
}

std::string DUVIvUZENaoFiscal::LinhaTitulo(const std::string& titulo) const {
  return Centraliza(titulo, fpColunas, '-');
}

std::string DUVIvUZENaoFiscal::LinhaExpandida(const std::string& texto) const {
  // The body is laid out for the halved width and the commands are added afterwards, so their
  // bytes do not count as columns.
  const int32_t colunas = NumeroColunas();
  const std::string corpo =
      texto.find('|') == std::string::npos ? Centraliza(texto, colunas) : LinhaLabelValor(texto, colunas);
  return fsCmdImpExpandidoUmaLinha + corpo + fsCmdImpFimExpandido;
}

platform::Decimal DUVIvUZENaoFiscal::CalcTotalItem(const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario) const {
  // The exact product: ABNT NBR 5891 (a lone final 5 to the even cent), or cut.
  return (Qtd * ValorUnitario)
      .Arredonda(2, fpArredondaItemMFD ? platform::Decimal::Regra::MetadePar : platform::Decimal::Regra::Corta);
}

// --- the frame -----------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::InsertCabecalho(std::vector<std::string>& linhas) {
  // The header is built apart and put in front of whatever `linhas` already holds, which lets
  // CancelaCupom add it to a buffer in use. The COO printed is the current fsNumCupom, so the
  // counter must be raised before the call.
  std::vector<std::string> cab;
  // The condensed command goes on the first line only, and after centring, so that it takes no
  // columns. With no header lines it is not sent here.
  for (size_t i = 0; i < fsCabecalho.size(); ++i)
    cab.push_back((i == 0 ? fsCmdImpCondensado : std::string()) + Centraliza(fsCabecalho[i], fpColunas));
  const platform::TDateTime agora = platform::Now();
  cab.push_back(LinhaLabelValor(core::DateToStr(agora) + " " + core::TimeToStr(agora) + (fsVERAO ? "V" : " ") +
                                "|COO:" + ZeroFill(fsNumCupom, 6)));
  linhas.insert(linhas.begin(), cab.begin(), cab.end());
}

void DUVIvUZENaoFiscal::AddBufferCabecalho_Item() {
  fsBuffer.push_back(Centraliza("COMPROVANTE  * NAO FISCAL *", fpColunas));
  fsBuffer.insert(fsBuffer.end(), fsCabecalhoItem.begin(), fsCabecalhoItem.end());
}

void DUVIvUZENaoFiscal::AddBufferRodape() {
  fsBuffer.push_back(LinhaCheia('-'));
  // The paddings are fixed but the width is not: LinhaLabelValor cuts the text to the printer's
  // columns, so a narrow printer loses the end of the line.
  fsBuffer.push_back(LinhaLabelValor("N.Serie " + Preenche(fsNumSerie, 21) + "|Maq " + Preenche(fsNumECF, 3) +
                                     "|v0.9.0a"));
  fsBuffer.push_back(LinhaLabelValor("Oper. " + Preenche(fsOperador, 15) + "|" +
                                     core::FormatDateTime("dd/mm/yy hh:nn:ss", platform::Now()) +
                                     (fsVERAO ? "V" : " ")));
  fsBuffer.push_back(Centraliza("** N A O   E   C U P O M   F I S C A L **", fpColunas));
  fsBuffer.push_back(LinhaCheia('='));
  for (int32_t i = 0; i < fsLinhasEntreCupons; ++i) fsBuffer.emplace_back();
}

void DUVIvUZENaoFiscal::AbreDocumento(bool AbreDia) {
  const platform::TDateTime agora = platform::Now();
  // A clock behind the last movement day would put documents out of order. This check and the next
  // come before any counter moves, so a refusal here uses up no number.
  if (agora.Value < fsDia.Value)
    throw EZUZiECFErro("Erro ! A Data da Impressora: " + core::DateToStr(fsDia) +
                       "‚ maior do que a Data atual: " + core::DateToStr(agora));
  if (!EmLinha(1)) throw EZUZiECFErro("Impressora: " + GetModeloStr() + " não está pronta.");
  // Raised before the header is built, since the header prints it. The function does not undo its
  // own counters: callers take a snapshot with SalvaEstadoAtual first and restore it on failure.
  ++fsNumCupom;
  fsCOOFinal = fsNumCupom;
  // The first document of a day sets the movement date and the first COO of that day; later ones
  // just extend fsCOOFinal.
  if (AbreDia) {
    fsDia = agora;
    fsCOOInicial = fsNumCupom;
  }
  // The header goes to the port from its own list, because fsBuffer already holds the body the
  // caller prepared.
  std::vector<std::string> cab;
  InsertCabecalho(cab);
  ImprimePorta(cab);
  GravaBuffer();
  try {
    // The state is saved before the body prints. When the save fails, the exception leaves with
    // the header on paper and without the body.
    GravaArqINI();
    ImprimeBuffer();
  } catch (...) {
    try {
      ZeraBuffer();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the save's or the print's failure is the one to report
    }
    throw;
  }
}

void DUVIvUZENaoFiscal::AbreDocumentoOuRestaura(bool AbreDia) {
  try {
    AbreDocumento(AbreDia);
  } catch (...) {
    // The caller must have called SalvaEstadoAtual before changing anything. The save may have
    // succeeded before the print failed, leaving the file with the new state while memory returns
    // to the old one; -1 makes the next save rewrite the items.
    RestauraEstadoAnterior();
    fsItensCount = -1;
    throw;
  }
}

void DUVIvUZENaoFiscal::EsvaziaDocumento() {
  // Touches memory only. fsItensCount stays as it was, and that difference is what tells the next
  // GravaArqINI to erase the old item sections.
  fsItensCupom.clear();
  fsPagamentosCupom.clear();
  fsCNFCupom.clear();
  fsTotalPago = DecimalECF(0);
  fsSubTotal = DecimalECF(0);
}

void DUVIvUZENaoFiscal::AddBufferPedacos(const std::string& texto) {
  // A width of at least 1 ensures that each turn takes something off the text; with 0 the loop
  // would not end.
  const size_t colunas = static_cast<size_t>(std::max(fpColunas, 1));
  for (std::string resto = texto; !resto.empty();) {
    const std::string pedaco = Corta(resto, colunas);
    fsBuffer.push_back(pedaco);
    // Corta limits by columns while erase counts bytes, so the bytes removed are those of the
    // piece itself. This relies on the piece being an unchanged beginning of the text.
    resto.erase(0, pedaco.size());
  }
}

void DUVIvUZENaoFiscal::GravaChaves(const std::vector<std::array<std::string, 3>>& chaves) {
  // Rewrites the given keys and leaves the rest of the file's content alone. The caller must list
  // every value that changed, since nothing else in memory is saved.
  core::TIniFile ini(fsArqINI);
  for (const auto& [secao, chave, valor] : chaves) ini.WriteString(secao, chave, valor);
  ini.UpdateFile();
}

// --- the sale coupon -----------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AbreCupom() {
  // The buffer is filled first, then the snapshot is taken, then the state changes. Nothing of the
  // previous document is dropped until the new one has passed its checks.
  TestaPodeAbrirCupom();
  ZeraBuffer();
  DUVIvUZEConsumidor& consumidor = *fpConsumidor;
  if (!consumidor.Documento().empty()) {
    fsBuffer.push_back(LinhaCheia('-'));
    fsBuffer.push_back(Padroniza("CPF/CNPJ consumidor: " + consumidor.Documento()));
    if (!consumidor.Nome().empty()) fsBuffer.push_back(Padroniza("Nome: " + consumidor.Nome()));
    if (!consumidor.Endereco().empty()) fsBuffer.push_back(Padroniza("Endereco: " + consumidor.Endereco()));
    fsBuffer.push_back(LinhaCheia('-'));
  }
  AddBufferCabecalho_Item();
  // Must precede EsvaziaDocumento: the snapshot is what brings back the previous coupon's items
  // and payments if the opening fails.
  SalvaEstadoAtual();
  EsvaziaDocumento();
  fpEstado = estVenda;
  ++fsNumCCF;
  AbreDocumentoOuRestaura(false);
  // Marked only after the document has opened; a failed opening throws first, so the consumer's
  // data can still print on the next attempt.
  consumidor.SetEnviado(true);
}

void DUVIvUZENaoFiscal::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                  const std::string& AliquotaECF, const platform::Decimal& Qtd,
                                  const platform::Decimal& ValorUnitario,
                                  const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                  const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                  int32_t /*CodDepartamento*/) {
  if (fpEstado != estVenda) throw EZUZiECFErro(std::string(kNFCForaDeVenda) + " Cupom não Aberto");
  using platform::Decimal;
  if (Qtd <= DecimalECF(0) || ValorUnitario <= DecimalECF(0) || Descricao.empty() || Codigo.empty()) throw EZUZiECFErro(kNFCParametros);
  int32_t posicao = -1;
  // The caller's rate code is a position counted from 1: "4" is the entry at index 3, the first
  // after the three fixed ones.
  if (!core::TryStrToInt(AliquotaECF, posicao) || posicao < 1 || static_cast<size_t>(posicao) > fsAliquotas.size())
    throw EZUZiECFErro("Aliquota " + AliquotaECF + " Inválida");
  --posicao;
  TestaLimiteEntradas(fsItensCupom.size(), kMaxItensCupom, "itens");
  const DUVIvUZENaoFiscalAliquota& aliquota = fsAliquotas[static_cast<size_t>(posicao)];

  // The fixed entries show their description; the others show S or T, the rate and a percent sign.
  // A rate of 18 with two decimals fills the seven columns exactly.
  const std::string colunaAliquota =
      posicao > 2 ? Centraliza(std::string(aliquota.fsISS ? "S" : "T") + NFCNumero(aliquota.fsAliquota, 2) + "%", 7)
                  : Centraliza(aliquota.fsDescricao, 7);
  // A whole quantity prints without decimals and any other with three. The price prints with two,
  // or with three when two cannot hold it.
  const std::string qtd = NFCNumero(Qtd, CabeEmCasas(Qtd, 0) ? 0 : 3);
  const std::string preco = NFCNumero(ValorUnitario, CabeEmCasas(ValorUnitario, 2) ? 2 : 3);
  Decimal total = CalcTotalItem(Qtd, ValorUnitario);

  // On the exact total: the share of a percentage to mills, an amount's percentage to cents
  // (halves to the even neighbour both); an item of no total takes no amount off.
  Decimal porcento = DecimalECF(0), valorDesc = DecimalECF(0);
  std::string rotulo;
  // Both values are worked out as a discount, hence negative, and turned positive when the kind is
  // not "D". On a total of 50, 10% gives -10 and -5; an amount of 5 gives the same pair the other
  // way round. An adjustment of zero or less is ignored.
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    if (TipoDescontoAcrescimo == "%") {
      porcento = -ValorDescontoAcrescimo;
      valorDesc = -ArredondaPar(total * ValorDescontoAcrescimo * DecimalECF(1, 2), 3);
    } else {
      porcento = -ArredondaPar(QuocienteECF(ValorDescontoAcrescimo * DecimalECF(100), total), 2);
      valorDesc = -ValorDescontoAcrescimo;
    }
    rotulo = "DESCONTO";
    if (DescontoAcrescimo != "D") {
      porcento = -porcento;
      valorDesc = -valorDesc;
      rotulo = "ACRESCIMO";
    }
    // Runs after the sign is settled, so Abs covers both kinds: a surcharge of 100% or more is
    // refused just like a discount.
    if (!porcento.Finito() || porcento.Abs() >= DecimalECF(100)) throw EZUZiECFErro(rotulo + " maior do que 99,99%");
  }

  // The mask is filled byte by byte in the printer's code page.
  auto ansi = [](const std::string& s) { return platform::Utf8ToAnsi(s); };
  const std::string mascara = ansi(fsMascaraItem);
  // Each pass compares against the untouched mask and copies from the line built so far. Looking
  // for letters in the line itself would take a D inside a product code for a description column.
  std::string linha = mascara;
  for (const auto& [letra, valor] : {std::pair{'I', ZeroFill(static_cast<int64_t>(fsItensCupom.size()) + 1, 3)},
                                     std::pair{'C', Codigo}, std::pair{'D', Descricao}, std::pair{'Q', qtd},
                                     std::pair{'U', Unidade}, std::pair{'V', preco}, std::pair{'A', colunaAliquota}})
    linha = StuffMascaraItem(linha, mascara, letra, ansi(valor), false);
  // The total is filled last and from the right, so that its decimals line up whatever its length.
  linha = platform::Trim(StuffMascaraItem(linha, mascara, 'T', ansi(NFCValor(total)), true));
  const size_t colunas = static_cast<size_t>(std::max(fpColunas, 1));
  for (size_t i = 0; i < linha.size(); i += colunas) fsBuffer.push_back(platform::AnsiToUtf8(linha.substr(i, colunas)));

  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    // From here `total` is the net amount that goes into the subtotal and the tax base. 5% off
    // 9.99 is 0.4995, rounded to 0.500, which leaves 9.49.
    total = ArredondaPar(total + valorDesc, 2);
    fsBuffer.push_back(LinhaLabelValor("|" + rotulo + "|" + NFCNumero(porcento, 2) + "%|R$ " +
                                       NFCValor(valorDesc) + "|" + NFCValor(total)));
  }
  // The subtotal the receipt prints later is the exact sum of the items, refused before this
  // item prints when past what the POS reads back.
  const Decimal subTotal = ExigeTotalDoCupom(Arredonda2(fsSubTotal + total));
  // Prints before the state changes, so a failed print leaves no item to undo.
  ImprimeBuffer();

  SalvaEstadoAtual();
  try {
    DUVIvUZENaoFiscalItemCupom item;
    item.fsCodigo = Codigo;
    item.fsDescricao = Descricao;
    item.fsQtd = Qtd;
    item.fsValorUnit = ValorUnitario;
    item.fsPosAliq = posicao;
    // The base is the net total, while the grand total and gross sales below add the product
    // before any discount or surcharge.
    item.fsBaseICMS = total.ToDouble();
    item.fsDesconto = valorDesc;
    fsItensCupom.push_back(item);
    // The day's totals are the emulated printer's own numbers, read only by its readings.
    const double bruto = (Qtd * ValorUnitario).ToDouble();
    fsGrandeTotal = Arredonda2(fsGrandeTotal + bruto);
    fsVendaBruta = Arredonda2(fsVendaBruta + bruto);
    DUVIvUZENaoFiscalAliquota& a = fsAliquotas[static_cast<size_t>(posicao)];
    a.fsTotalDia = Arredonda2(a.fsTotalDia + total.ToDouble());
    fsSubTotal = subTotal;
    // The new item must already be last in the list, because its index is compared with the count
    // of items in the file.
    GravaItemVendido(fsItensCupom.size() - 1);
  } catch (...) {
    // The line is on paper already; the state goes back and the caller hears why.
    RestauraEstadoAnterior();
    fsItensCount = -1;
    throw;
  }
}

void DUVIvUZENaoFiscal::GravaItemVendido(size_t item) {
  // While the file holds every earlier item, one section is enough; otherwise all are rewritten.
  if (fsItensCount != static_cast<int32_t>(item)) {
    GravaArqINI();
    return;
  }
  const DUVIvUZENaoFiscalItemCupom& it = fsItensCupom[item];
  const std::string s = "Item_Cupom" + ZeroFill(static_cast<int64_t>(item), 3);
  const std::string aliq = "Aliquota" + ZeroFill(it.fsPosAliq, 2);
  // These are the values VendeItem changes. A further field altered there has to be added here as
  // well, or it would reach the file only with the next full save.
  GravaChaves({{s, "Descricao", it.fsDescricao},
               {s, "Codigo", it.fsCodigo},
               {s, "Qtd", DecimalDoArquivo(it.fsQtd)},
               {s, "ValorUnit", DecimalDoArquivo(it.fsValorUnit)},
               {s, "PosAliq", std::to_string(it.fsPosAliq)},
               {s, "BaseICMS", core::FloatToStr(it.fsBaseICMS)},
               {s, "Desconto", DecimalDoArquivo(it.fsDesconto)},
               {"Variaveis", "SubTotal", DecimalDoArquivo(fsSubTotal)},
               {"Variaveis", "GrandeTotal", core::FloatToStr(fsGrandeTotal)},
               {"Variaveis", "VendaBruta", core::FloatToStr(fsVendaBruta)},
               {aliq, "TotalDia", core::FloatToStr(fsAliquotas[static_cast<size_t>(it.fsPosAliq)].fsTotalDia)}});
  fsItensCount = static_cast<int32_t>(fsItensCupom.size());
}

void DUVIvUZENaoFiscal::CancelaItemVendido(int32_t NumItem) {
  if (fpEstado != estVenda) throw EZUZiECFErro(kNFCForaDeVenda);
  if (fsItensCupom.empty()) throw EZUZiECFErro("Nenhum Item foi vendido ainda");
  if (NumItem < 1 || static_cast<size_t>(NumItem) > fsItensCupom.size())
    throw EZUZiECFErro("Item (" + ZeroFill(NumItem, 3) + ") fora da Faixa.");
  // A quantity of zero is the mark of a cancelled item. The entry stays in the list so that the
  // numbers of the other items, already printed, remain valid.
  if (fsItensCupom[static_cast<size_t>(NumItem - 1)].fsQtd.Zero())
    throw EZUZiECFErro("Item (" + ZeroFill(NumItem, 3) + ") já foi cancelado.");
  ZeraBuffer();
  fsBuffer.push_back("CANCELADO ITEM: " + ZeroFill(NumItem, 3));
  ImprimeBuffer();

  SalvaEstadoAtual();
  try {
    DUVIvUZENaoFiscalItemCupom& it = fsItensCupom[static_cast<size_t>(NumItem - 1)];
    // The stored discount is signed, so adding it gives the net amount: 50 with -5 takes 45 off
    // the subtotal. It must be worked out before the quantity is zeroed, and the rate's total
    // before the base is.
    fsSubTotal = Arredonda2(fsSubTotal - (CalcTotalItem(it.fsQtd, it.fsValorUnit) + it.fsDesconto));
    it.fsQtd = DecimalECF(0);
    DUVIvUZENaoFiscalAliquota& a = fsAliquotas.at(static_cast<size_t>(it.fsPosAliq));
    a.fsTotalDia = std::max(Arredonda2(a.fsTotalDia - it.fsBaseICMS), 0.0);
    it.fsBaseICMS = 0;
    // When the file already holds all the items, the changed keys are enough. The grand total and
    // gross sales are not among them because a cancelled item does not reduce them.
    if (fsItensCount != static_cast<int32_t>(fsItensCupom.size())) {
      GravaArqINI();
    } else {
      GravaChaves({{"Item_Cupom" + ZeroFill(NumItem - 1, 3), "Qtd", "0"},
                   {"Item_Cupom" + ZeroFill(NumItem - 1, 3), "BaseICMS", "0"},
                   {"Variaveis", "SubTotal", DecimalDoArquivo(fsSubTotal)},
                   {"Aliquota" + ZeroFill(it.fsPosAliq, 2), "TotalDia", core::FloatToStr(a.fsTotalDia)}});
    }
  } catch (...) {
    RestauraEstadoAnterior();
    fsItensCount = -1;
    throw;
  }
}

void DUVIvUZENaoFiscal::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (fpEstado != estVenda && fpEstado != estNaoFiscal)
    throw EZUZiECFErro(std::string(kNFCForaDeVenda) + " Cupom não Aberto");
  if (fsSubTotal <= DecimalECF(0)) throw EZUZiECFErro("Nenhum Item foi vendido ainda");
  // Each rate's share of the discount joins the day's totals, the emulated printer's own
  // numbers; the subtotal and the lines printed are the exact sum with the POS's decimal.
  const double v = DescontoAcrescimo.ToDouble();
  double taxa = 0;
  const platform::Decimal total = fsSubTotal + DescontoAcrescimo;
  // Checked before the buffer is touched, so a total that is refused leaves nothing printed and
  // the sale still open.
  const platform::Decimal subTotal = ExigeTotalDoCupom(Arredonda2(total));
  ZeraBuffer();
  if (!DescontoAcrescimo.Zero()) {
    // The adjustment becomes a fraction of the subtotal: 10 off 200 is 0.05. An item of 2 at 50
    // then has its base reduced by 100 * 0.05 = 5. The subtotal cannot be zero here, as that was
    // refused above.
    taxa = std::fabs(v) / fsSubTotal.ToDouble();
    fsBuffer.push_back(LinhaLabelValor("SUBTOTAL   R$|" + NFCValor(fsSubTotal)));
    fsBuffer.push_back(LinhaLabelValor(std::string(DescontoAcrescimo < DecimalECF(0) ? "Desconto " : "Acrescimo") +
                                       "  R$|" + NFCValor(DescontoAcrescimo)));
  }
  fsBuffer.push_back(LinhaExpandida("TOTAL  R$|" + NFCValor(total)));
  ImprimeBuffer();

  SalvaEstadoAtual();
  try {
    if (taxa != 0) {
      for (DUVIvUZENaoFiscalItemCupom& it : fsItensCupom) {
        // The share is taken on quantity times price, so a cancelled item, whose quantity is zero,
        // gets none.
        const double d = (it.fsQtd * it.fsValorUnit).ToDouble() * taxa * (v < 0 ? -1 : 1);
        it.fsBaseICMS = Arredonda2(it.fsBaseICMS + d);
        DUVIvUZENaoFiscalAliquota& a = fsAliquotas.at(static_cast<size_t>(it.fsPosAliq));
        a.fsTotalDia = Arredonda2(a.fsTotalDia + d);
      }
      // The bases changed but the number of items did not, so GravaArqINI would otherwise skip the
      // items and leave the old bases in the file.
      fsItensCount = -1;
    }
    // The subtotal now includes the adjustment; payments are compared with it, and a cancellation
    // prints and counts this value.
    fsSubTotal = subTotal;
    fpEstado = estPagamento;
    fsTotalPago = DecimalECF(0);
    GravaArqINI();
  } catch (...) {
    RestauraEstadoAnterior();
    fsItensCount = -1;
    throw;
  }
}

void DUVIvUZENaoFiscal::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                        const std::string& Observacao, bool /*ImprimeVinculado*/,
                                        int32_t /*CodMeioPagamento*/) {
  if (fpEstado != estPagamento) throw EZUZiECFErro(kNFCForaDePagamento);
  if (fsSubTotal <= fsTotalPago) throw EZUZiECFErro("Total pago já foi atingido Cupom deve ser encerrado");
  const int32_t posicao = AchaFPGIndiceNaoFiscal(CodFormaPagto);
  if (posicao < 0) throw EZUZiECFErro("Forma de Pagamento " + CodFormaPagto + " Inválida");
  if (Valor <= DecimalECF(0)) throw EZUZiECFErro(kNFCParametros);
  // A payment and its change: two entries.
  TestaLimiteEntradas(fsPagamentosCupom.size() + 1, kMaxEntradasTabela, "pagamentos");

  // The sum paid and the change print: exact sums of the POS's decimals. The payment forms'
  // day totals are the emulated printer's own numbers.
  const double x = Valor.ToDouble();
  const platform::Decimal pago = ExigeTotalDoCupom(Arredonda2(fsTotalPago + Valor));
  platform::Decimal troco = DecimalECF(0);
  ZeraBuffer();
  fsBuffer.push_back(LinhaLabelValor(fsFormasPagamento[static_cast<size_t>(posicao)].fsDescricao + "|" +
                                     NFCValor(Valor)));
  AddBufferPedacos(Observacao);
  // The sum prints only when there was an earlier payment, the change only when too much was paid.
  // For 100, paying 30 and then 80 prints a sum of 110 and change of 10; a single payment of 100
  // prints neither.
  if (pago >= fsSubTotal) {
    std::string preparada;
    if (!fsPagamentosCupom.empty()) preparada = LinhaLabelValor("SOMA  R$|" + NFCValor(pago));
    if (pago > fsSubTotal) {
      if (!preparada.empty()) fsBuffer.push_back(preparada);
      troco = Arredonda2(fsTotalPago + Valor - fsSubTotal);
      preparada = LinhaExpandida("TROCO  R$|" + NFCValor(troco));
    }
    if (!preparada.empty()) fsBuffer.push_back(preparada);
  }
  ImprimeBuffer();

  SalvaEstadoAtual();
  try {
    fsTotalPago = pago;
    DUVIvUZENaoFiscalFormaPagamento& forma = fsFormasPagamento[static_cast<size_t>(posicao)];
    forma.fsTotalDia = Arredonda2(forma.fsTotalDia + x);
    fsPagamentosCupom.push_back({Valor, posicao});
    // Change is a negative payment at position 0: 30, 80 and -10 add up to the 100 due.
    // CancelaCupom can then undo all entries with the same subtraction. fsTotalPago keeps the 110
    // received.
    if (troco > DecimalECF(0)) {
      fsFormasPagamento.at(0).fsTotalDia = Arredonda2(fsFormasPagamento[0].fsTotalDia - troco.ToDouble());
      fsPagamentosCupom.push_back({-troco, 0});
    }
    GravaArqINI();
  } catch (...) {
    RestauraEstadoAnterior();
    throw;
  }
}

void DUVIvUZENaoFiscal::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  if (fpEstado != estPagamento) throw EZUZiECFErro(std::string(kNFCForaDePagamento) + "Não houve SubTotal");
  if (fsSubTotal > fsTotalPago) throw EZUZiECFErro("Total Pago é inferior ao Total do Cupom");
  std::string obs;
  for (char c : Observacao) {
    // A line feed on its own gets a carriage return before it, and a pair already complete is left
    // as it is.
    if (c == '\n' && (obs.empty() || obs.back() != '\r')) obs += '\r';
    obs += c;
  }
  fsBuffer.push_back(obs);
  AddBufferRodape();
  ImprimeBuffer();

  fpConsumidor->SetEnviado(true);
  // This method keeps its own copies instead of a snapshot, as it alters just the state and the
  // total paid. Items, payments and subtotal stay in memory after closing, which is what lets
  // CancelaCupom cancel the last coupon.
  const DUVIvUZEEstado estado = fpEstado;
  const platform::Decimal subTotal = fsSubTotal, pago = fsTotalPago;
  fpEstado = estLivre;
  fsTotalPago = DecimalECF(0);
  try {
    GravaArqINI();
  } catch (...) {
    fpEstado = estado;
    fsSubTotal = subTotal;
    fsTotalPago = pago;
    throw;
  }
}

void DUVIvUZENaoFiscal::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  // An open sale can be cancelled even with no items. In the other states there must be items or
  // non-fiscal entries left from the last document.
  if (fsItensCupom.empty() && fsCNFCupom.empty() && fpEstado != estVenda && fpEstado != estNaoFiscal)
    throw EZUZiECFErro("Último Documento não é Cupom");
  ZeraBuffer();
  fsBuffer.push_back(LinhaExpandida("*** CUPOM CANCELADO ***"));
  SalvaEstadoAtual();
  try {
    if (fpEstado == estVenda) {
      // Placed at the front so that the total prints above the cancellation line already in the
      // buffer.
      fsBuffer.insert(fsBuffer.begin(), LinhaExpandida("TOTAL  R$|" + NFCValor(fsSubTotal)));
      AddBufferRodape();
    } else if (fpEstado == estPagamento || fpEstado == estNaoFiscal) {
      AddBufferRodape();
    } else {
      // The coupon is closed: its cancellation is a document of its own.
      ++fsNumCupom;
      // The counter was raised just before, so the header carries the new number and the line
      // below names the cancelled coupon with fsNumCupom - 1.
      InsertCabecalho(fsBuffer);
      for (const std::string& l :
           {LinhaLabelValor("COO do Cupom Cancelado:|" + ZeroFill(fsNumCupom - 1, 6)),
            LinhaLabelValor("Valor da Operacao  R$:|" + NFCValor(fsSubTotal)), std::string(),
            std::string("Nome do Consumidor:"), std::string(), std::string("Telefone do Cosumidor:"), std::string()})
        fsBuffer.push_back(l);
      AddBufferRodape();
    }
    ++fsCuponsCancelados;
    // Has to come before EsvaziaDocumento, which sets the subtotal to zero. The three loops that
    // follow depend on their lists for the same reason.
    fsCuponsCanceladosTotal += fsSubTotal.ToDouble();
    for (const DUVIvUZENaoFiscalItemCupom& it : fsItensCupom) {
      DUVIvUZENaoFiscalAliquota& a = fsAliquotas.at(static_cast<size_t>(it.fsPosAliq));
      // Takes back the base as it stands now, shares of a subtotal discount included. Items
      // cancelled one by one have a base of zero and change nothing.
      a.fsTotalDia = Arredonda2(a.fsTotalDia - it.fsBaseICMS);
    }
    for (const DUVIvUZENaoFiscalPagamentoCupom& p : fsPagamentosCupom) {
      DUVIvUZENaoFiscalFormaPagamento& f = fsFormasPagamento.at(static_cast<size_t>(p.fsPosFPG));
      // Subtracting a negative change entry adds it back: 110 paid in cash with -10 of change
      // lowers the cash total by 100.
      f.fsTotalDia = Arredonda2(f.fsTotalDia - p.fsValorPago.ToDouble());
    }
    for (const DUVIvUZENaoFiscalCNFCupom& c : fsCNFCupom) {
      DUVIvUZENaoFiscalComprovanteNaoFiscal& k = fsComprovantesNaoFiscais.at(static_cast<size_t>(c.fsPosCNF));
      k.fsTotalDia = Arredonda2(k.fsTotalDia - c.fsValor.ToDouble());
    }
    EsvaziaDocumento();
    fpEstado = estLivre;
    GravaBuffer();
    // Saved before printing. If the print then fails, memory goes back to the uncancelled coupon
    // while the file has already lost its items, hence the -1 in the handler.
    GravaArqINI();
    ImprimeBuffer();
  } catch (...) {
    RestauraEstadoAnterior();
    fsItensCount = -1;
    try {
      ZeraBuffer();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the cancellation's own failure is the one to report
    }
    throw;
  }
}

}  // namespace vx::fiscalprinter
