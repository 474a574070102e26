/*
 * Composes receipts for an electronic consumer invoice as tagged lines in the buffer of a POS
 * printer, and has the printer send them. The public methods work inside ProtegerBufferBobina, or
 * hand over to one that does. Apart from the free report, which writes to the buffer itself, each
 * builds a TComposicao on the printer and sets its note. The blocks of TComposicao either add
 * their lines or return a string for the caller to add, so the order of the calls is the order on
 * paper. T marks text as literal before tags are joined to it, and Imprimir comes last, once the
 * closing cut or feed is in the buffer.
 */
#include "printing/escpos/danfe_escpos.h"

#include <algorithm>
#include <cstdio>

#include "core/settings/format_settings.h"
#include "devices/posprinter/pos_printer.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/text.h"
#include "printing/escpos/texto_bobina.h"
#include "printing/report/report_textos.h"
#include "validation/formatacao.h"
#include "validation/texto_documento.h"

namespace vx::printing {

namespace {

constexpr const char* kCRLF = "\r\n";

// The masks "-,0.00" and "+,0.00" are used here with amounts above zero: the sign of a discount or
// a charge comes from the mask, not from the value.
std::string MoedaBobina(platform::Currency AValor, const std::string& AMascara = "") {
  return FormatFloatBr(AValor.ToDouble(), AMascara);
}
std::string MoedaBobina(double AValor, const std::string& AMascara = "") { return FormatFloatBr(AValor, AMascara); }

std::string DataHoraBobina(platform::TDateTime AValor) { return core::DateTimeToStr(AValor); }

bool EmBrancoBobina(const std::string& s) { return platform::Trim(s).empty(); }

// The fields, each trimmed, joined by single blanks, the blank ones left out.
std::string JuntarBobina(std::initializer_list<std::string> ACampos) {
  // The blank goes in before a field and only once something was kept, so none leads or trails:
  // "Rua A", "" and " 10 " give "Rua A 10".
  std::string r;
  for (const auto& c : ACampos) {
    const std::string t = platform::Trim(c);
    if (t.empty()) continue;
    if (!r.empty()) r += ' ';
    r += t;
  }
  return r;
}

// A text of lines as a list of lines gives it back: each line followed by CR LF.
std::string LinhasBobina(const std::string& ATexto) {
  std::string r;
  std::size_t i = 0;
  while (i < ATexto.size()) {
    // Either character ends a line, so texts with CR LF, lone CR or lone LF come out alike:
    // "a\n\nb" becomes "a", an empty line and "b", each closed by CR LF.
    const auto fim = ATexto.find_first_of("\r\n", i);
    // A last line without an end of its own still gets one. A text that does end in a line end
    // leaves the loop by its condition, so no empty line is added after it.
    if (fim == std::string::npos) {
      r += ATexto.substr(i) + kCRLF;
      break;
    }
    r += ATexto.substr(i, fim - i) + kCRLF;
    // CR LF is one line end and is skipped as two bytes; taken one by one it would give an extra
    // empty line.
    i = fim + ((ATexto[fim] == '\r' && fim + 1 < ATexto.size() && ATexto[fim + 1] == '\n') ? 2 : 1);
  }
  return r;
}

// The place in a text that QuebraLinhas broke right after the last non-blank character of
// its first part APrefixo: breaking turns blanks into line ends and drops blanks, never the
// other characters.
std::size_t FimDosCaracteres(const std::string& AQuebrado, const std::string& APrefixo) {
  std::size_t restantes = 0;
  // Counts bytes, not characters, on both sides, so an accented letter weighs the same in each.
  // The cast keeps bytes from 0x80 up above the blank where char is signed. The "|" is left out
  // because the caller turns it into a line end or a blank before breaking.
  for (char c : APrefixo) restantes += static_cast<unsigned char>(c) > ' ' && c != '|' ? 1 : 0;
  std::size_t i = 0;
  // For the prefix "A 1|B" three bytes are sought; in "A 1", CR LF, "B Via" the third is B at
  // index 5, so 6 is returned. The result never passes the end of the text, which keeps it valid
  // as a place to insert at.
  while (i < AQuebrado.size() && restantes > 0) {
    if (static_cast<unsigned char>(AQuebrado[i]) > ' ') --restantes;
    ++i;
  }
  return i;
}

}  // namespace

// One receipt being composed: the printer, the note and the widths every block uses.
class TZUZiNFeDANFeESCPOS::TComposicao {
 public:
  TComposicao(TZUZiNFeDANFeESCPOS& ADanfe, devices::TZUZiPosPrinter& APrinter)
      : D(ADanfe), P(APrinter), Buffer(APrinter.Buffer()) {
    // C opens the condensed type at the start of a line, and W must be the column count of that
    // same type, or lines would be broken and padded for the wrong width.
    C = D.SuportaCondensado ? "<c>" : "";
    W = D.SuportaCondensado ? P.ColunasFonteCondensada() : P.GetColunasFonteNormal();
    // Width of the text column when two blocks stand side by side; whole division, so 57 columns
    // give 28.
    W2 = W / 2;
    const auto& nao = P.TagsNaoSuportadas();
    // Side-by-side layout needs condensed type, at least 48 columns and a printer that does not
    // list "<mp>" among its unsupported tags. Otherwise the blocks go one below the other,
    // whatever the lateral options say.
    L = D.SuportaCondensado && P.Colunas() >= 48 && std::find(nao.begin(), nao.end(), "<mp>") == nao.end();
  }

  TZUZiNFeDANFeESCPOS& D;
  // References, not owners: the shared_ptr held by the printing method has to outlive the
  // composition.
  devices::TZUZiPosPrinter& P;
  devices::TZUZiPosBuffer& Buffer;
  // Set by the printing method after construction, and read through N() without a check. It may
  // stay null when a voided range is printed without a note, so the blocks used there outside the
  // test for a note must not call N().
  invoice::TNFe* FpNFe = nullptr;
  std::string C;
  int32_t W = 0;
  int32_t W2 = 0;
  bool L = false;

  // Every line reaches the printer here, its literal "<" (the note's and the POS's) as text.
  void Add(const std::string& ALinha) { Buffer.Add(LiteraisParaTags(ALinha)); }
  // A text of the note or the POS: printed as it is, never as tags.
  static std::string T(const std::string& ATexto) { return TextoLiteral(ATexto); }
  invoice::TNFe& N() const { return *FpNFe; }
  std::string Quebra() { return D.CaractereQuebraDeLinha(); }
  // The replacement comes after T in the callers, so the CR LF put in here is not part of what T
  // marks as literal.
  std::string ComQuebras(const std::string& s) { return invoice::SubstituirTexto(s, Quebra(), kCRLF); }
  // With FormatarNumeroDocumento the number is filled with zeros to nine digits, 123 giving
  // 000000123; without it the digits stand alone.
  std::string NumeroNota() const {
    return D.FormatarNumeroDocumento ? IntToStrZero(N().Ide.nNF, 9) : std::to_string(N().Ide.nNF);
  }
  std::string ChaveFormatada() const { return invoice::FormatarChaveAcesso(N().infNFe.ID()); }

  std::string TextoLogo() {
    // A Logo that ValidaLogoBmp does not accept falls back to the printer's own logo tag.
    return P.ValidaLogoBmp(D.Logo) ? "<bmp>" + D.Logo + "</bmp>" : std::string("</lf></logo>");
  }

  void GerarCabecalho() {
    const auto& emit = N().Emit;
    const auto& endEmit = emit.EnderEmit;
    const bool fantasia = !EmBrancoBobina(emit.xFant) && D.ImprimeNomeFantasia;
    // The layout of a state registration differs from state to state, so the UF goes along with
    // the number.
    const std::string ie = T(validation::FormatarIE(emit.IE, endEmit.UF));
    // Copies of the issuer's fields, with the free texts already made literal so that both layouts
    // below can put tags around them. CNPJCPF, the phone and the CEP stay raw, because they are
    // formatted first and go through T afterwards.
    struct {
      std::string xFant, xNome, CNPJCPF;
    } const e{T(emit.xFant), T(emit.xNome), emit.CNPJCPF};
    struct {
      std::string xLgr, nro, xCpl, xBairro, xMun, UF, fone;
      int32_t CEP;
    } const end{T(endEmit.xLgr), T(endEmit.nro), T(endEmit.xCpl), T(endEmit.xBairro),
                T(endEmit.xMun), T(endEmit.UF), endEmit.fone, endEmit.CEP};
    // Two regions of one page: the logo from 0, 270 wide, and the text from 270, 325 wide. The
    // text is built first because its height is needed for both.
    if (L && D.ImprimeLogoLateral) {
      std::string t = C;
      if (fantasia) t += QuebraLinhas("<n>" + e.xFant + " </n>", W2);
      t += QuebraLinhas("<n>" + e.xNome + "</n>" + " CNPJ:" + T(validation::FormatarCNPJ(e.CNPJCPF)) + " IE:" + ie, W2);
      t += kCRLF;
      using platform::Trim;
      std::string endereco = Trim(end.xLgr);
      // Each blank field takes its separator with it, so an address without number or complement
      // shows no stray comma or double blank.
      if (!EmBrancoBobina(end.nro)) endereco += ", " + Trim(end.nro);
      endereco += " ";
      if (!EmBrancoBobina(end.xCpl)) endereco += Trim(end.xCpl) + " ";
      if (!EmBrancoBobina(end.xBairro)) endereco += Trim(end.xBairro) + " ";
      endereco += Trim(end.xMun) + "-" + Trim(end.UF) + " ";
      if (!EmBrancoBobina(end.fone)) endereco += "<n>" + T(validation::FormatarFone(end.fone)) + "</n>";
      t += QuebraLinhas(Trim(endereco), W2);
      // The lines are counted after the breaking to W2, so h fits what is really printed. 250 is
      // the least height, and both regions take the same h.
      const int32_t h = std::max(250, P.CalcularAlturaTexto(ContarLinhas(t)));
      // "<mp>" opens here and closes two lines further on; the calls between must stay together
      // and in this order, as the tag spans them.
      Add("</zera><mp>" + P.ConfigurarRegiaoModoPagina(0, 0, h, 270, devices::dirEsquerdaParaDireita));
      Add(TextoLogo());
      Add(P.ConfigurarRegiaoModoPagina(270, 0, h, 325, devices::dirEsquerdaParaDireita) + t + "</mp>");
      return;
    }
    using platform::Trim;
    // Stacked layout: the same data over the full width, and here the CEP is printed as well.
    Add("</zera></ce>" + TextoLogo());
    if (fantasia) Add("</ce>" + C + "<n>" + e.xFant + "</n>");
    Add("</ce>" + C + QuebraLinhas("CNPJ: " + T(validation::FormatarCNPJ(e.CNPJCPF)) + " <n>" + e.xNome + "</n>", W));
    Add(C + QuebraLinhas(Trim(end.xLgr) + ", " + Trim(end.nro) + " " + Trim(end.xCpl) + " " + Trim(end.xBairro) +
                             " " + Trim(end.xMun) + "-" + Trim(end.UF) + " " + T(validation::FormatarCEP(end.CEP)),
                         W));
    // Without a phone the line carries the state registration alone, with no empty "Fone:" label
    // before it.
    if (end.fone.empty())
      Add("</ce></fn>" + C + "I.E.: " + ie);
    else
      Add("</ce></fn>" + C + QuebraLinhas("Fone:<n>" + T(validation::FormatarFone(end.fone)) + "</n> I.E.:" + ie, W));
  }

  void GerarIdentificacaodoDANFE() {
    Add("</ce>" + C + "<n>" + QuebraLinhas("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", W) + "</n>");
    // The "=" asks for the full-width form of the notice, with that character filling the line
    // around the pending text. Nothing is added for a note that has no notice to show.
    const std::string contingencia = GerarMensagemContingencia("=");
    if (!EmBrancoBobina(contingencia)) Add(contingencia);
  }

  void GerarDetalhesProdutosServicos() {
    Add("</ae>" + C + PadSpace("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total", W));
    const auto& det = N().Det;
    for (int32_t i = 0; i < det.Count(); ++i) {
      const auto& item = det.Items(i);
      const auto& prod = item.Prod;
      const std::string nItem = IntToStrZero(prod.nItem, 3);
      const std::string codigo = T(D.ManterCodigo(prod.cEAN, prod.cProd));
      // May hold a CR LF, with a second line of description after it; the one-line layout below
      // splits it there.
      std::string descricao = T(D.ManterXProd(N(), i));
      const std::string qtde = D.FormatarQuantidade(prod.qCom.ToDouble(), false);
      const std::string unidade = T(platform::Trim(prod.uCom));
      const std::string vUnit = D.FormatarValorUnitario(prod.vUnCom);
      const std::string total = MoedaBobina(prod.vProd);
      if (D.ImprimeEmUmaLinha()) {
        static const std::string kMarca = "[DesProd]";
        // The marker holds the place of the description until the rest of the line is known, so
        // the description can take exactly the columns left over.
        std::string linha = nItem + " " + codigo + " " + kMarca + " " + qtde + " " + unidade + " X " + vUnit + " " + total;
        std::string segunda;
        // Cut at the first CR LF: what follows is printed under the description, and what stays
        // must be a single line for the padding to be right.
        if (const auto p = descricao.find(kCRLF); p != std::string::npos) {
          segunda = descricao.substr(p + 2);
          descricao.resize(p);
        }
        const int32_t comprimento = static_cast<int32_t>(validation::texto::Comprimento(linha));
        // The marker's own size is given back, since it is about to be replaced. With W 56 and a
        // line of 45 characters, marker included, the description gets 56 - 45 + 9 = 20 columns.
        const int32_t espaco = W - comprimento + static_cast<int32_t>(kMarca.size());
        const auto posMarca = linha.find(kMarca);
        // A count of characters, while posMarca is a byte offset: the second line is indented by
        // columns, and an accent before the marker would otherwise push it too far. With "001 789
        // " before the marker the indent is 8.
        const auto colunaMarca = validation::texto::Comprimento(std::string_view(linha).substr(0, posMarca));
        linha.replace(posMarca, kMarca.size(), PadRight(descricao, espaco));
        if (!segunda.empty()) linha += kCRLF + std::string(colunaMarca, ' ') + segunda;
        Add("</ae>" + C + linha);
      } else {
        Add("</ae>" + C + nItem + " " + codigo + " " + descricao);
        // From 48 columns on, the fields before "|" have fixed widths, so quantities, units and
        // prices line up from item to item. They take 15 + 1 + 6 + 3 + 13 = 38 columns, which
        // leaves 10 or more for the total.
        const std::string linha = W < 48 ? qtde + "|" + unidade + " X " + vUnit + "|" + total
                                         : PadRight(qtde, 15) + " " + PadRight(unidade, 6) + " X " +
                                               PadRight(vUnit, 13) + "|" + total;
        Add("</ae>" + C + PadSpace(linha, W));
      }
      if (D.ImprimeDescAcrescItem) {
        const double desconto = D.CalcularValorDescontoItem(N(), i);
        const double frete = prod.vFrete.ToDouble();
        const double acrescimo = prod.vSeg.ToDouble() + prod.vOutro.ToDouble();
        // The net value of the item is printed once, on the last adjustment line that appears.
        // With a discount of 2.00, freight of 5.00 and no other charge, the discount line goes
        // without it and the freight line carries it. An item without adjustments has no such
        // line.
        const std::string liquido = "|" + MoedaBobina(D.CalcularValorLiquidoItem(N(), i));
        if (desconto > 0)
          Add("</ae>" + C +
              PadSpace("Desconto " + PadLeft(MoedaBobina(desconto, "-,0.00"), 15) +
                           (frete + acrescimo > 0 ? std::string() : liquido),
                       W));
        if (frete > 0)
          Add("</ae>" + C +
              PadSpace("Frete " + PadLeft(MoedaBobina(frete, "+,0.00"), 15) + (acrescimo > 0 ? std::string() : liquido),
                       W));
        if (acrescimo > 0)
          Add("</ae>" + C + PadSpace("Acréscimo " + PadLeft(MoedaBobina(acrescimo, "+,0.00"), 15) + liquido, W));
      }
      // Only the separate mode prints the additional information here, on a line of its own below
      // the item.
      if (D.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente && !EmBrancoBobina(item.infAdProd))
        Add(C + T(platform::Trim(item.infAdProd)));
    }
  }

  void GerarInformacoesTotais() {
    // Expanded type takes two columns a character, so its lines are padded to W / 2: 28 for 56
    // columns. Below 46 columns the tags are dropped and the full width is used.
    const bool semExpandido = W < 46;
    const std::string e1 = semExpandido ? "" : "<e>";
    const std::string e2 = semExpandido ? "" : "</e>";
    const int32_t fator = semExpandido ? 1 : 2;
    // Once the items show their own discounts and charges, the word "total" tells these sums from
    // those.
    const std::string sufixo = D.ImprimeDescAcrescItem ? " total" : "";
    const auto& tot = N().Total.ICMSTot;
    const double outros = tot.vOutro.ToDouble() + tot.vSeg.ToDouble();
    // The taxes added to the price (IPI, ICMS ST) are charges of the note as well: the lines
    // printed add up to what is to pay.
    const double impostos = tot.vIPI.ToDouble() + tot.vST.ToDouble();
    // With any adjustment the sum of the items is a plain line and "Valor a Pagar" closes the
    // block in large type. With none the two would be the same number, so the first is printed
    // large and the closing line is left out.
    const bool ajustes = tot.vDesc.ToDouble() > 0 ||
                         (tot.vICMSDeson.ToDouble() > 0 && D.ExibeICMSDesoneradoComoDesconto) ||
                         outros + tot.vFrete.ToDouble() + impostos > 0;
    Add(C + PadSpace("Qtde. total de itens|" + IntToStrZero(N().Det.Count(), 3), W));
    // Products and services are summed in separate totals of the note, and both count here.
    const std::string valorTotal = "Valor total R$|" + MoedaBobina(tot.vProd + N().Total.ISSQNtot.vServ);
    if (ajustes)
      Add(C + PadSpace(valorTotal, W));
    else
      Add("</ae>" + C + e1 + PadSpace(valorTotal, W / fator) + e2);
    if (const double desconto = D.CalcularValorDescontoTotal(N()); desconto > 0)
      Add(C + PadSpace("Desconto" + sufixo + "|" + MoedaBobina(desconto, "-,0.00"), W));
    if (outros > 0) Add(C + PadSpace("Acréscimo" + sufixo + "|" + MoedaBobina(outros, "+,0.00"), W));
    if (tot.vFrete.ToDouble() > 0) Add(C + PadSpace("Frete" + sufixo + "|" + MoedaBobina(tot.vFrete, "+,0.00"), W));
    if (tot.vIPI.ToDouble() > 0) Add(C + PadSpace("IPI" + sufixo + "|" + MoedaBobina(tot.vIPI, "+,0.00"), W));
    if (tot.vST.ToDouble() > 0) Add(C + PadSpace("ICMS ST" + sufixo + "|" + MoedaBobina(tot.vST, "+,0.00"), W));
    // The amount is the note's own vNF, not a sum made here: for 100.00 of products, 10.00 of
    // discount and 5.00 of freight it is expected to read 95.00.
    if (ajustes) Add("</ae>" + C + e1 + PadSpace("Valor a Pagar R$|" + MoedaBobina(tot.vNF), W / fator) + e2);
  }

  void GerarPagamentos() {
    Add(C + PadSpace("FORMA DE PAGAMENTO | VALOR PAGO R$", W));
    const auto& pag = N().pag;
    for (int32_t i = 0; i < pag.Count(); ++i)
      Add(C + PadSpace(T(D.ManterDescricaoPagamentos(pag.Items(i))) + "|" + MoedaBobina(pag.Items(i).vPag), W));
    // The change recorded in the note comes first; the value set on the report serves only when
    // the note has none above zero. If neither is above zero, no line is printed.
    const platform::Currency troco = pag.vTroco.ToDouble() > 0 ? pag.vTroco : D.vTroco;
    if (troco.ToDouble() > 0) Add(C + PadSpace("Troco R$|" + MoedaBobina(troco), W));
  }

  void GerarInformacoesConsultaChaveAcesso() {
    std::string url = N().infNFeSupl.urlChave;
    // The address carried by the note wins. The component is asked for one only when it is
    // missing, and by state, environment and version of the note.
    if (url.empty()) {
      if (auto* nfe = D.ZUZiNFE())
        url = nfe->GetURLConsultaNFCe(N().Ide.cUF, N().Ide.tpAmb, N().infNFe.Versao);
    }
    Add("</ce>" + C + "<n>Consulte pela Chave de Acesso em</n>");
    Add("</ce>" + C + QuebraLinhas(T(url), W));
    Add("</ce>" + C + QuebraLinhas(ChaveFormatada(), W));
  }

  std::string CalcularDadosQRCode() {
    // The text stored in the note is reused as it is, so the printed code matches the note's XML;
    // it is made anew only when blank, and comes back empty if there is no component to make it.
    if (!EmBrancoBobina(N().infNFeSupl.qrCode)) return N().infNFeSupl.qrCode;
    auto* nfe = D.ZUZiNFE();
    return nfe ? nfe->GetURLQRCode(N()) : std::string();
  }

  std::string GerarInformacoesConsumidor(bool ALateral) {
    // The block is returned rather than added, because in the side layout it must be measured
    // together with the others before anything is printed. That layout breaks it at half the
    // width.
    const int32_t largura = ALateral ? W2 : W;
    const auto& dest = N().Dest;
    if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty()) return C + "CONSUMIDOR NÃO IDENTIFICADO" + kCRLF;
    std::string linha;
    // A foreign identification comes before the other document. Then the length decides: a CPF has
    // 11 digits and a CNPJ 14, so anything under 12 is taken as a CPF.
    if (!dest.idEstrangeiro.empty())
      linha = "CONSUMIDOR - Id. Estrangeiro " + T(dest.idEstrangeiro);
    else if (validation::texto::Comprimento(platform::Trim(dest.CNPJCPF)) < 12)
      linha = "CONSUMIDOR - CPF " + T(validation::FormatarCPF(dest.CNPJCPF));
    else
      linha = "CONSUMIDOR - CNPJ " + T(validation::FormatarCNPJ(dest.CNPJCPF));
    std::string r = "</ce>" + C + "<n>" + QuebraLinhas(linha, largura) + "</n> " + kCRLF;
    r += QuebraLinhas(T(platform::Trim(dest.xNome)), largura) + kCRLF;
    const auto& e = dest.EnderDest;
    // The house number is dropped along with a blank street, so it never stands alone in front of
    // the district.
    const std::string endereco = T(
        JuntarBobina({e.xLgr, EmBrancoBobina(e.xLgr) ? std::string() : e.nro, e.xCpl, e.xBairro, e.xMun, e.UF}));
    if (!endereco.empty()) r += C + QuebraLinhas(endereco, largura) + kCRLF;
    return r;
  }

  std::string GerarInformacoesIdentificacaoNFCe(bool ALateral) {
    const int32_t largura = ALateral ? W2 : W;
    // One text serves both layouts: "|" becomes a line end in the narrow side column and a blank
    // across the full width. It is replaced before the breaking, so QuebraLinhas sees the final
    // text.
    auto linha = [&](const std::string& ATexto) {
      return QuebraLinhas(invoice::SubstituirTexto(ATexto, "|", ALateral ? kCRLF : " "), largura) + kCRLF;
    };
    const auto& prot = N().procNFe;
    const std::string nProt = platform::Trim(prot.nProt);
    // The bold ends after the date; the tag prints nothing, so it goes in after the lines are
    // broken, where it cannot push the copy's name onto a line of its own.
    const std::string negrito = "NFC-e nº " + NumeroNota() + " Série " + IntToStrZero(N().Ide.serie, 3) + "|" +
                                DataHoraBobina(N().Ide.dEmi);
    std::string texto = negrito;
    // The name of the copy appears only while the note has no protocol.
    if (nProt.empty()) texto += D.ViaConsumidor ? "|Via Consumidor" : "|Via Empresa";
    std::string quebrado = linha(texto);
    quebrado.insert(FimDosCaracteres(quebrado, negrito), "</n>");
    std::string r = "</ce>" + C + "<n>" + quebrado;
    // An offline note still without a protocol has nothing to show here; the contingency notice
    // says that its authorization is pending.
    if (!(N().Ide.tpEmis == invoice::TdfeTipoEmissao::teOffLine && nProt.empty())) {
      r += linha(C + "<n>" + "Protocolo de Autorização:" + "</n>|" + nProt);
      // A zero date means that none was recorded, and it would otherwise be printed as a real one.
      if (prot.dhRecbto.Value != 0)
        r += linha(C + "<n>" + "Data de Autorização" + "</n>|" + DataHoraBobina(prot.dhRecbto));
    }
    return r + "</fn>" + kCRLF;
  }

  // K chooses the form: empty for the side column, at half width, and otherwise the character that
  // fills the line around the pending text. Returns an empty string for a production note that is
  // of normal emission or already has its protocol.
  std::string GerarMensagemContingencia(const std::string& K) {
    std::string r;
    if (N().Ide.tpAmb == invoice::TdfeTipoAmbiente::taHomologacao)
      r += "</ce>" + C + "<n>" +
           QuebraLinhas("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", K.empty() ? W2 : W) + "</n>" + kCRLF;
    // The notice depends on the protocol as well as on the emission type: a contingency note
    // printed again after its authorization no longer carries it.
    if (N().Ide.tpEmis != invoice::TdfeTipoEmissao::teNormal && EmBrancoBobina(N().procNFe.nProt)) {
      static const std::string kTexto = "EMITIDA EM CONTINGÊNCIA";
      // This text leaves condensed type by "</fn>", so its widths come from the normal font and
      // not from W.
      const int32_t normal = P.GetColunasFonteNormal();
      if (K.empty())
        r += "</ce></fn><n>" + QuebraLinhas(kTexto, normal / 2) + "</n>" + kCRLF;
      else if (normal < 46)
        r += "</ce></fn><n>" + QuebraLinhas(kTexto, normal) + "</n>" + kCRLF;
      else
        r += "</ce></fn><e><n>" + QuebraLinhas(kTexto, P.ColunasFonteExpandida()) + "</n></e>" + kCRLF;
      // K[0] is read only in the other branch, where K holds at least one character.
      if (K.empty())
        r += "</ce>" + C + "<n>Pendente de autorização</n>" + kCRLF;
      else
        r += C + "<n>" + PadCenter(" Pendente de autorização ", W, K[0]) + "</n>" + kCRLF;
    }
    return r;
  }

  // Both texts are optional; the result is empty without them, and the full-width layout tests for
  // that so as not to print an empty line.
  std::string GerarMensagemFiscal() {
    std::string r;
    if (const std::string fisco = platform::Trim(N().InfAdic.infAdFisco); !fisco.empty())
      r += C + ComQuebras(T(fisco)) + kCRLF;
    if (const std::string msg = platform::Trim(N().procNFe.xMsg); !msg.empty()) r += C + T(msg) + kCRLF;
    return r;
  }

  std::string GerarInformacoesQRCode(const std::string& ADados, bool ACancelamento) {
    // The module width comes from the printer's configuration, while type and error level are
    // fixed here.
    const std::string qr = "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>" +
                           std::to_string(P.ConfigQRCode().GetLarguraModulo()) + "</qrcode_largura>" + "<qrcode>" +
                           ADados + "</qrcode>";
    // A sale gets the code alone. On the cancelled receipt the code is set between rules, with a
    // caption above and the protocol below.
    if (!ACancelamento) return qr + kCRLF;
    const auto& prot = N().procNFe;
    std::string r = std::string("</fn></linha_simples>") + kCRLF;
    r += std::string("</ce>Consulta via leitor de QR Code") + kCRLF;
    r += qr + kCRLF;
    r += C + "Protocolo de Autorização" + kCRLF;
    r += C + platform::Trim(prot.nProt) + " " + (prot.dhRecbto.Value != 0 ? DataHoraBobina(prot.dhRecbto) : "") +
         "</fn>" + kCRLF;
    return r + "</linha_simples>" + kCRLF;
  }

  void GerarConsumidorIdentificacaoQRCode() {
    // Obtained before anything is laid out, since the size of the code depends on the length of
    // its data.
    const std::string dados = CalcularDadosQRCode();
    if (L && D.ImprimeQRCodeLateral) {
      Add(" ");
      // The whole right-hand column is put together first and its line ends made uniform, so that
      // ContarLinhas measures what will be printed.
      const std::string s = LinhasBobina(kCRLF + GerarInformacoesConsumidor(true) +
                                         GerarInformacoesIdentificacaoNFCe(true) + GerarMensagemFiscal() +
                                         GerarMensagemContingencia(""));
      const int32_t qh = P.CalcularAlturaQRCodeAlfaNumM(dados);
      // The taller of the code and the text sets the height of both regions.
      const int32_t mh = std::max(qh, P.CalcularAlturaTexto(ContarLinhas(s)));
      // Centres the code in the 270 on the left, its width taken as qh / 2. For qh 200: 270 - 100
      // = 170, halved to 85, and the region runs from 85 with width 185, ending where the text
      // begins. For qh 600 the difference is negative, so x stays 0 and the region takes the full
      // 270.
      int32_t x = qh / 2;
      x = 270 - x;
      if (x < 0) x = 0;
      x /= 2;
      Add("<mp>" + P.ConfigurarRegiaoModoPagina(x, 0, mh, 270 - x, devices::dirEsquerdaParaDireita) +
          GerarInformacoesQRCode(dados, false));
      // Closes the "<mp>" opened by the call before, so nothing may be added between the two.
      Add(P.ConfigurarRegiaoModoPagina(270, 0, mh, 325, devices::dirEsquerdaParaDireita) + s + "</mp>");
      return;
    }
    Add(GerarInformacoesConsumidor(false));
    Add(GerarInformacoesIdentificacaoNFCe(false));
    if (const std::string fiscal = GerarMensagemFiscal(); !EmBrancoBobina(fiscal)) Add(fiscal);
    if (const std::string contingencia = GerarMensagemContingencia(" "); !EmBrancoBobina(contingencia))
      Add(contingencia);
    Add(GerarInformacoesQRCode(dados, false));
  }

  void GerarMensagemInteresseContribuinte() {
    const auto& adic = N().InfAdic;
    // The switch governs the named observations only; the complementary information below is
    // printed whenever it is not blank.
    if (D.ImprimeInfContr) {
      for (int32_t i = 0; i < adic.obsCont.Count(); ++i) {
        const auto& o = adic.obsCont.Items(i);
        Add(C + ComQuebras(T(platform::Trim(o.xCampo) + ": " + platform::Trim(o.xTexto))));
      }
    }
    if (const std::string cpl = platform::Trim(adic.infCpl); !cpl.empty()) Add(C + ComQuebras(T(cpl)));
    const auto& ent = N().Entrega;
    // The street decides whether there is a delivery block at all: a name without one prints
    // nothing.
    if (!ent.xLgr.empty()) {
      std::string r = C + "INFORMAÇÕES SOBRE A ENTREGA" + kCRLF;
      if (!EmBrancoBobina(ent.xNome)) r += QuebraLinhas(T(platform::Trim(ent.xNome)), W) + kCRLF;
      const std::string endereco =
          T(JuntarBobina({ent.xLgr, EmBrancoBobina(ent.xLgr) ? std::string() : ent.nro, ent.xCpl, ent.xBairro,
                          ent.xMun, ent.UF}));
      if (!endereco.empty()) r += C + QuebraLinhas(endereco, W) + kCRLF;
      Add(r);
    }
  }

  void GerarTotalTributos() {
    if (D.ImprimeTributos == TdfeTributos::trbNenhum) return;
    const double fed = D.vTribFed.ToDouble(), est = D.vTribEst.ToDouble(), mun = D.vTribMun.ToDouble();
    // The split by level needs values set on the report. When they add up to zero, the separate
    // mode falls through to the single total of the note, and prints nothing if that is zero too.
    if (D.ImprimeTributos == TdfeTributos::trbSeparadamente && fed + est + mun > 0) {
      Add(C + QuebraLinhas("Tributos Incidentes Lei Federal 12.741/12 - Total R$ " + MoedaBobina(fed + est + mun) +
                               " Federal R$ " + MoedaBobina(fed) + " Estadual R$ " + MoedaBobina(est) +
                               " Municipal R$ " + MoedaBobina(mun),
                           W));
    } else if (const auto vTotTrib = N().Total.ICMSTot.vTotTrib; vTotTrib.ToDouble() > 0) {
      Add(C + QuebraLinhas("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + MoedaBobina(vTotTrib), W));
    }
  }

  void GerarRodape() {
    if (!D.Sistema.empty()) Add("</ce>" + C + QuebraLinhas(T(D.Sistema), W));
    if (!D.Site.empty()) Add("</ce>" + C + QuebraLinhas(T(D.Site), W));
    // This text does not go through T, unlike the two above, so tags in it act as tags. The
    // closing "</c>" ends the condensed type for what follows.
    if (D.ExibeResumoRodape && !D.TextoResumoRodape.empty())
      Add("</ce>" + C + QuebraLinhas(D.TextoResumoRodape, W) + "</c>");
    // Last line of the paper: a cut if the printer is set to cut, otherwise a feed.
    Add(P.GetCortaPapel() ? "</corte>" : "</pular_linhas>");
  }

  // --- the other reports ------------------------------------------------------------------

  void GerarDadosEvento(const invoice::evento::TInfEventoCollectionItem& AEvento) {
    const auto& ide = N().Ide;
    const auto& inf = AEvento.InfEvento;
    const auto& ret = AEvento.RetInfEvento;
    Add("</fn></ce><n>Nota Fiscal para Consumidor Final</n>");
    Add("Número: " + NumeroNota() + " Série: " + IntToStrZero(ide.serie, 3));
    Add("Emissão: " + DataHoraBobina(ide.dEmi) + "</n>");
    // A note loaded without totals has zero here, and the line is left out rather than showing a
    // document worth nothing.
    if (N().Total.ICMSTot.vNF.ToDouble() > 0) Add("Valor Documento: R$ " + MoedaBobina(N().Total.ICMSTot.vNF) + "</n>");
    Add(" ");
    Add(C + "CHAVE ACESSO");
    Add(ChaveFormatada());
    Add("</linha_simples>");
    Add("</fn><n>EVENTO</n>");
    // Labels are padded to 11 columns, one more than the longest of them ("Descrição:", 10), so
    // the values line up with a blank between.
    Add("</fn></ae>" + PadRight("Evento:", 11) + inf.TipoEvento());
    Add(PadRight("Descrição:", 11) + inf.DescEvento());
    Add(PadRight("Orgão:", 11) + std::to_string(inf.cOrgao()));
    // The environment comes from the reply to the event, not from the note; any value other than
    // production is printed as having no fiscal value.
    Add(PadRight("Ambiente:", 11) + (ret.tpAmb == invoice::TdfeTipoAmbiente::taProducao
                                         ? "PRODUCAO"
                                         : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    Add(PadRight("Emissão:", 11) + DataHoraBobina(inf.dhEvento));
    Add(PadRight("Sequencia:", 11) + std::to_string(inf.nSeqEvento));
    Add(PadRight("Versão:", 11) + inf.versaoEvento);
    Add(PadRight("Status:", 11) + T(ret.xMotivo));
    Add(PadRight("Protocolo:", 11) + T(ret.nProt));
    Add(PadRight("Registro:", 11) + DataHoraBobina(ret.dhRegEvento));
    Add("</linha_simples>");
  }

  void GerarObservacoesEvento(const invoice::evento::TInfEventoCollectionItem& AEvento) {
    const auto& det = AEvento.InfEvento.detEvento;
    // An event shows one of the two texts: the justification if there is one, else the correction,
    // else no block.
    if (!det.xJust.empty()) {
      Add("</linha_simples>");
      Add("</fn></ce><n>JUSTIFICATIVA</n>");
      Add("</fn></ae>" + T(det.xJust));
    } else if (!det.xCorrecao.empty()) {
      Add("</linha_simples>");
      Add("</fn></ce><n>CORREÇÃO</n>");
      Add("</fn></ae>" + T(det.xCorrecao));
    }
  }

  void GerarIdentificacaoInutilizacao() {
    Add("</ce>" + C + "<n>" + QuebraLinhas("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", W) + "</n>");
    Add("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.");
    Add("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA");
    Add("</linha_simples>");
  }

  void GerarDadosInutilizacao(const invoice::evento::TRetInutNFe& R) {
    // Handed to FormatDateTime explicitly, so this date has settings of its own and does not go
    // through DataHoraBobina.
    static const core::FormatSettings kBarrasDoisPontos;
    Add("</fn></ce><n>INUTILIZAÇÃO</n>");
    // The longest label, "NUM. INUTILIZADA:", has 17 characters, hence 18 columns for each.
    Add("</fn></ae>" + PadRight("ÓRGÃO:", 18) + std::to_string(R.cUF));
    Add(PadRight("AMBIENTE:", 18) + (R.tpAmb == invoice::TdfeTipoAmbiente::taProducao
                                         ? "PRODUÇÃO"
                                         : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    Add(PadRight("ANO:", 18) + std::to_string(R.ano));
    Add(PadRight("MODELO:", 18) + std::to_string(R.Modelo));
    Add(PadRight("SERIE:", 18) + std::to_string(R.Serie));
    Add(PadRight("NUM. INUTILIZADA:", 18) + std::to_string(R.nNFIni) + " a " + std::to_string(R.nNFFin));
    Add(PadRight("STATUS:", 18) + std::to_string(R.cStat) + " - " + T(R.xMotivo));
    Add(PadRight("NÚM. PROTOCOLO:", 18) + R.nProt + " " +
        core::FormatDateTime("dd/mm/yyyy hh:nn:ss", R.dhRecbto, kBarrasDoisPontos));
    Add("</linha_simples>");
  }
};

// --- TZUZiNFeDANFeESCPOS ----------------------------------------------------------------

TZUZiNFeDANFeESCPOS::TZUZiNFeDANFeESCPOS() = default;

std::shared_ptr<devices::TZUZiPosPrinter> TZUZiNFeDANFeESCPOS::PosPrinterAssociado() const {
  // The printer is held weakly, so it may be gone by now. The shared_ptr returned keeps it alive
  // for as long as the caller prints.
  auto p = FPosPrinter.lock();
  if (!p) throw invoice::EZUZiNFeException("Componente PosPrinter não associado");
  return p;
}

std::shared_ptr<devices::TZUZiPosPrinter> TZUZiNFeDANFeESCPOS::AtivarPosPrinter() {
  auto p = PosPrinterAssociado();
  p->Ativar();
  return p;
}

namespace {

invoice::TNFe* PrimeiraNotaEscpos(invoice::TZUZiNFe& AComponente) {
  auto& notas = AComponente.NotasFiscais();
  // Points into the component's list: not to be freed, and good only while the note stays there.
  // Null when no note is loaded, which callers must test.
  return notas.Count() > 0 ? &notas.Items(0).NFe() : nullptr;
}

}  // namespace

void TZUZiNFeDANFeESCPOS::ImprimirDANFE(invoice::TNFe* ANFe) {
  // Decided before the buffer is guarded, because the cancelled receipt opens its own
  // ProtegerBufferBobina.
  if (NFeCancelada) {
    ImprimirDANFECancelado(ANFe);
    return;
  }
  ProtegerBufferBobina(FPosPrinter, [&] {
    AtivarPosPrinter();
    MontarEnviarDANFE(ANFe, false);
  });
}

void TZUZiNFeDANFeESCPOS::MontarEnviarDANFE(invoice::TNFe* ANFe, bool AResumido) {
  // Leaves the activation of the printer and the guarding of the buffer to the two callers, which
  // do both before coming here.
  auto printer = PosPrinterAssociado();
  {
    // The note passed in wins; without one the first note of the component is used, and having
    // neither is an error raised before any line is composed.
    invoice::TNFe* nota = ANFe;
    if (!nota) {
      auto* componente = ZUZiNFE();
      if (!componente) throw invoice::EZUZiNFeException("Componente ZUZiNFe não atribuído");
      nota = PrimeiraNotaEscpos(*componente);
      if (!nota) throw invoice::EZUZiNFeException("XML da NFe não informado, obrigatório para o modelo ESCPOS");
    }
    TComposicao c(*this, *printer);
    c.FpNFe = nota;
    c.GerarCabecalho();
    c.GerarIdentificacaodoDANFE();
    // Items need both the option and a receipt that is not the shortened one.
    if (ImprimeItens && !AResumido) c.GerarDetalhesProdutosServicos();
    c.GerarInformacoesTotais();
    c.GerarPagamentos();
    c.GerarInformacoesConsultaChaveAcesso();
    c.GerarConsumidorIdentificacaoQRCode();
    c.GerarMensagemInteresseContribuinte();
    c.GerarTotalTributos();
    c.GerarRodape();
  }
  printer->Imprimir("", false, true, true, NumCopias());
}

void TZUZiNFeDANFeESCPOS::ImprimirDANFEResumido(invoice::TNFe* ANFe) {
  // The option is a member of the object, so its value is saved and put back on both ways out;
  // otherwise a print that throws would leave the items off in later receipts.
  const bool itens = ImprimeItens;
  ImprimeItens = false;
  try {
    ProtegerBufferBobina(FPosPrinter, [&] {
      AtivarPosPrinter();
      MontarEnviarDANFE(ANFe, true);
    });
  } catch (...) {
    ImprimeItens = itens;
    throw;
  }
  ImprimeItens = itens;
}

void TZUZiNFeDANFeESCPOS::ImprimirEVENTO(invoice::TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TZUZiNFeDANFeESCPOS::ImprimirDANFECancelado(invoice::TNFe* ANFe) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    auto* componente = ZUZiNFE();
    invoice::TNFe* nota = ANFe;
    if (!nota) {
      if (!componente) throw invoice::EZUZiNFeException("Componente ZUZiNFe não atribuído");
      nota = PrimeiraNotaEscpos(*componente);
      if (!nota) throw invoice::EZUZiNFeException("XML da NFe não informado, obrigatório para o modelo ESCPOS");
    }
    // Without a component there is no event either, so the exception below covers both cases, even
    // when a note was passed in.
    const auto eventos = componente ? componente->EventoNFe() : nullptr;
    if (!eventos) throw invoice::EZUZiNFeException("Arquivo de Evento não informado!");
    // Activated only after note and event were found, so missing data is reported without touching
    // the printer.
    auto printer = AtivarPosPrinter();
    TComposicao c(*this, *printer);
    c.FpNFe = nota;
    // An event object with an empty list is accepted: the event's own blocks are skipped and the
    // rest of the receipt is printed.
    const auto* evento = eventos->Evento.Count() > 0 ? &eventos->Evento.Items(0) : nullptr;
    c.GerarCabecalho();
    if (evento) c.GerarDadosEvento(*evento);
    // This block returns its text, unlike the Gerar methods around it, and would be lost without
    // the Add.
    c.Add(c.GerarInformacoesConsumidor(false));
    if (evento) c.GerarObservacoesEvento(*evento);
    c.Add(c.GerarInformacoesQRCode(c.CalcularDadosQRCode(), true));
    c.GerarRodape();
    printer->Imprimir("", false, true, true, NumCopias());
  });
}

void TZUZiNFeDANFeESCPOS::ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias, bool ACortaPapel,
                                            bool ALogo) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    auto printer = PosPrinterAssociado();
    auto& buffer = printer->Buffer();
    buffer.Add(std::string("</zera>") + (ALogo ? "</ce></logo>" : "") + "</ae>");
    // The lines go straight to the buffer, without T or TComposicao::Add, so the caller's tags
    // take effect and any literal "<" is the caller's to deal with.
    for (const auto& linha : ATexto) buffer.Add(linha);
    buffer.Add(ACortaPapel ? "</corte>" : "</pular_linhas>");
    printer->Imprimir("", true, true, true, AVias);
  });
}

void TZUZiNFeDANFeESCPOS::ImprimirINUTILIZACAO(invoice::TNFe* ANFe) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    auto* componente = ZUZiNFE();
    if (!componente) throw invoice::EZUZiNFeException("Componente ZUZiNFe não atribuído");
    // The note is optional here: it only supplies the issuer's header, and a null one is accepted.
    // The component and its voiding object are required.
    invoice::TNFe* nota = ANFe ? ANFe : PrimeiraNotaEscpos(*componente);
    const auto inutilizacao = componente->InutNFe();
    if (!inutilizacao) throw invoice::EZUZiNFeException("Objeto de inutilização não atribuído.");
    auto printer = PosPrinterAssociado();
    TComposicao c(*this, *printer);
    c.FpNFe = nota;
    c.GerarIdentificacaoInutilizacao();
    // GerarCabecalho reads the note, so it must stay inside this test.
    if (nota) {
      c.GerarCabecalho();
      c.Add("</linha_simples>");
    }
    const auto& ret = inutilizacao->RetInutNFe;
    c.GerarDadosInutilizacao(ret);
    if (!ret.xJust.empty()) {
      c.Add("</fn></ce><n>JUSTIFICATIVA</n>");
      c.Add("</fn></ae>" + TComposicao::T(ret.xJust));
      c.Add("</linha_simples>");
    }
    c.GerarRodape();
    printer->Imprimir("", false, true, true, NumCopias());
  });
}

}  // namespace vx::printing
