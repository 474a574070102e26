/*
 * Composes the printed extract of a CF-e-SAT sale or of its cancellation as tagged text lines for
 * a receipt printer. The base class selects the documents and the layout; the ESC/POS class then
 * lets TComposicao add the blocks to the printer's buffer, from header to closing, and has the
 * printer print it. CFe, CFeCanc and LayOut are the state the two share, so selecting must come
 * before composing. GerarImpressaoFiscalMFe composes the full layout too, but returns it as plain
 * text and empties the buffer.
 */
#include "printing/sat/sat_extrato.h"

#include <algorithm>
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/posprinter/pos_printer.h"
#include "invoice/component/dfe_util.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "platform/text.h"
#include "printing/escpos/texto_bobina.h"
#include "printing/report/report_textos.h"
#include "validation/formatacao.h"
#include "validation/texto_documento.h"

namespace vx::printing {

namespace {

constexpr const char* kQuebraSAT = "\r\n";

// Fixed separators, so the amount in the QR code content has a decimal point whatever the system's
// settings are.
const core::FormatSettings& FormatoSAT() {
  static const core::FormatSettings fs = [] {
    core::FormatSettings f;
    f.DecimalSeparator = '.';
    f.ThousandSeparator = ',';
    return f;
  }();
  return fs;
}

bool EmBrancoSAT(const std::string& s) { return platform::Trim(s).empty(); }
int32_t ComprimentoSAT(const std::string& s) { return static_cast<int32_t>(validation::texto::Comprimento(s)); }
std::string MoedaSAT(platform::Currency AValor, const std::string& AMascara = "") {
  return FormatFloatBr(AValor.ToDouble(), AMascara);
}
std::string DataHoraSAT(platform::TDateTime AValor) {
  return core::FormatDateTime("dd/mm/yyyy - hh:nn:ss", AValor, FormatoSAT());
}
std::string SerieSAT(int32_t ASerie) { return FormatFloatBr(ASerie, "000,000,000"); }

// State code 35 gets one application name; every other code, 0 included, gets the other.
std::string MsgAppQRCodeDoEstado(int32_t AcUF) {
  return std::string("Consulte o QR Code pelo aplicativo  \"") + (AcUF == 35 ? "De olho na nota" : "Sua Nota Tem Valor") +
         "\", disponível na AppStore (Apple) e PlayStore (Android)";
}

std::string ComandosQRCodeSAT(const std::string& AConteudo) {
  return "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" + AConteudo + "</qrcode>";
}

}  // namespace

// --- TZUZiSATExtratoClass ---------------------------------------------------------------

TZUZiSATExtratoClass::TZUZiSATExtratoClass() { FormularioContinuo = true; }

// The component is unlinked only if it still points here, so it keeps no dangling pointer and a
// link it has since made to another extract survives.
TZUZiSATExtratoClass::~TZUZiSATExtratoClass() {
  if (FZUZiSAT && FZUZiSAT->FExtrato == this) FZUZiSAT->FExtrato = nullptr;
}

// Links the extract and the component both ways. The type is checked before anything changes, so a
// wrong component raises with the old link intact.
void TZUZiSATExtratoClass::SetSAT(TZUZiComponent* AValue) {
  if (AValue == FZUZiSAT) return;
  auto* novo = dynamic_cast<TZUZiSAT*>(AValue);
  if (AValue && !novo) throw EZUZiSATErro("ZUZiSATExtrato.SAT deve ser do tipo TZUZiSAT");
  TZUZiSAT* antigo = FZUZiSAT;
  // The own pointer is changed before each component is told. If its setter calls back here with
  // the same value, the first test returns, and the two setters cannot call each other without
  // end.
  FZUZiSAT = nullptr;
  if (antigo && antigo->Extrato()) antigo->SetExtrato(nullptr);
  FZUZiSAT = novo;
  if (novo && novo->Extrato() != this) novo->SetExtrato(this);
}

void TZUZiSATExtratoClass::SelecionarCFe(TCFe* ACFe) {
  if (ACFe) {
    CFe = ACFe;
  } else {
    if (!FZUZiSAT) throw EZUZiSATErro("Componente ZUZiSAT não atribuído");
    CFe = &FZUZiSAT->CFe;
  }
  // The message belongs to the extract linked to the component, which may be another object than
  // this one. It is filled only while empty: a text already set stays, and so does the one derived
  // from an earlier sale.
  TZUZiSATExtratoClass* alvo = FZUZiSAT && FZUZiSAT->Extrato() ? FZUZiSAT->Extrato() : this;
  if (alvo->MsgAppQRCode.empty()) alvo->MsgAppQRCode = MsgAppQRCodeDoEstado(CFe->ide.cUF);
}

void TZUZiSATExtratoClass::SelecionarCFeCanc(TCFeCanc* ACFeCanc) {
  if (ACFeCanc) {
    CFeCanc = ACFeCanc;
  } else {
    if (!FZUZiSAT) throw EZUZiSATErro("Componente ZUZiSAT não atribuído");
    // Without an explicit document the component's own cancellation is used; the pointer refers to
    // it and does not own it.
    CFeCanc = &FZUZiSAT->CFeCanc;
  }
}

void TZUZiSATExtratoClass::ImprimirExtrato(TCFe* ACFe) {
  SelecionarCFe(ACFe);
  LayOut = TZUZiSATExtratoLayOut::lCompleto;
}

void TZUZiSATExtratoClass::ImprimirExtratoResumido(TCFe* ACFe) {
  SelecionarCFe(ACFe);
  LayOut = TZUZiSATExtratoLayOut::lResumido;
}

void TZUZiSATExtratoClass::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
  SelecionarCFe(ACFe);
  SelecionarCFeCanc(ACFeCanc);
  LayOut = TZUZiSATExtratoLayOut::lCancelamento;
}

void TZUZiSATExtratoClass::ImprimirExtrato(std::string& AStream, TCFe* ACFe) {
  // Only the address is kept, so the caller's string must outlive every use of Stream.
  Stream = &AStream;
  // The qualified name runs this class's selection and not an override of a derived class.
  TZUZiSATExtratoClass::ImprimirExtrato(ACFe);
}

void TZUZiSATExtratoClass::ImprimirExtratoResumido(std::string& AStream, TCFe* ACFe) {
  Stream = &AStream;
  TZUZiSATExtratoClass::ImprimirExtratoResumido(ACFe);
}

void TZUZiSATExtratoClass::ImprimirExtratoCancelamento(std::string& AStream, TCFe* ACFe, TCFeCanc* ACFeCanc) {
  Stream = &AStream;
  TZUZiSATExtratoClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
}

std::string TZUZiSATExtratoClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  return core::AppendTrailingBackslash(aInitialPath) + "SAT";
}

// Five fields joined by bars: key, date and time, total, consumer's document, signature. In the
// date mask "mm" is the month and "nn" the minutes. An unidentified consumer leaves its field
// empty but keeps the bars, so a total of 12.5 ends as "|12.50||" and the signature.
std::string TZUZiSATExtratoClass::CalcularConteudoQRCode(const std::string& ID, const std::string& CNPJCPF,
                                                         const std::string& assinaturaQRCODE, double Valor,
                                                         platform::TDateTime dhEmi) {
  return ID + "|" + core::FormatDateTime("yyyymmddhhnnss", dhEmi, FormatoSAT()) + "|" +
         core::FormatFloat("0.00", Valor, FormatoSAT()) + "|" + platform::Trim(CNPJCPF) + "|" + assinaturaQRCODE;
}

// --- TZUZiSATExtratoESCPOS --------------------------------------------------------------

// One extract being composed: the printer, the documents and the widths every block uses.
class TZUZiSATExtratoESCPOS::TComposicao {
 public:
  // Dereferences the selected sale, so SelecionarCFe must have run. The widths and the choice of
  // the side QR code are taken once, which makes all blocks of one extract agree on them.
  TComposicao(TZUZiSATExtratoESCPOS& AExtrato, devices::TZUZiPosPrinter& APrinter)
      : X(AExtrato),
        P(APrinter),
        S(*AExtrato.CFe),
        Cond(APrinter.ColunasFonteCondensada()),
        Norm(APrinter.GetColunasFonteNormal()),
        Exp(APrinter.ColunasFonteExpandida()),
        QRLateral(AExtrato.SuportaQRCodeLateral()) {}

  TZUZiSATExtratoESCPOS& X;
  devices::TZUZiPosPrinter& P;
  const TCFe& S;  // the sale
  int32_t Cond, Norm, Exp;
  bool QRLateral;

  // Every line reaches the printer here, its literal "<" (the sale's and the POS's) as text.
  void Add(const std::string& ALinha) { P.Buffer().Add(LiteraisParaTags(ALinha)); }
  // A text of the sale or the POS: printed as it is, never as tags.
  static std::string T(const std::string& ATexto) { return TextoLiteral(ATexto); }
  bool Homologacao() const { return S.ide.tpAmb == invoice::TdfeTipoAmbiente::taHomologacao; }
  // The printer lists what it lacks, so a tag missing from the list counts as supported.
  bool Suporta(const char* ATag) const {
    const auto& nao = P.TagsNaoSuportadas();
    return std::find(nao.begin(), nao.end(), ATag) == nao.end();
  }
  std::string Regiao(int32_t AEsquerda, int32_t AAltura, int32_t ALargura) {
    return P.ConfigurarRegiaoModoPagina(AEsquerda, 0, AAltura, ALargura, devices::dirEsquerdaParaDireita);
  }

  void Cabecalho(bool ACancelamento) {
    const auto& emit = S.Emit;
    const auto& endEmit = emit.EnderEmit;
    // The issuer's texts are made literal once, up front, so that the side text and the name
    // looked up in it for bold have the same form.
    struct {
      std::string xFant, xNome, CNPJ, IE, IM;
    } const e{T(emit.xFant), T(emit.xNome), emit.CNPJ, T(emit.IE), T(emit.IM)};
    struct {
      std::string xLgr, nro, xCpl, xBairro, xMun;
      decltype(endEmit.CEP) CEP;
    } const end{T(endEmit.xLgr), T(endEmit.nro), T(endEmit.xCpl), T(endEmit.xBairro), T(endEmit.xMun), endEmit.CEP};
    using platform::Trim;
    // A blank part takes its separator with it: without number and complement, the street is
    // followed by one space and the district.
    std::string endereco = Trim(end.xLgr);
    if (!EmBrancoSAT(end.nro)) endereco += ", " + Trim(end.nro);
    endereco += " ";
    if (!EmBrancoSAT(end.xCpl)) endereco += Trim(end.xCpl) + " ";
    if (!EmBrancoSAT(end.xBairro)) endereco += Trim(end.xBairro) + " ";
    endereco += Trim(end.xMun) + "-" + invoice::CUFtoUF(S.ide.cUF) + " " + validation::FormatarCEP(end.CEP);

    if (X.SuportaLogoLateral()) {
      // Half the condensed columns less a margin of 2: 64 columns leave 30 for the text beside the
      // logo.
      const int32_t metade = Cond / 2 - 2;
      std::string lado = EmBrancoSAT(e.xFant) ? std::string() : e.xFant + kQuebraSAT;
      lado = QuebraLinhas(lado + e.xNome + kQuebraSAT + endereco, metade);
      lado = TZUZiDFeReport::AplicarAtributoTexto(lado, EmBrancoSAT(e.xFant) ? e.xNome : e.xFant, "<n>");
      const int32_t linhas = ContarLinhas(lado);
      // The height follows the wrapped text but never falls below 230, so few lines do not shrink
      // the logo's region.
      const int32_t altura = std::max(P.CalcularAlturaTexto(linhas), 230);
      std::string avanco;
      // One line feed for each text line after the first moves the logo down: five lines give four
      // feeds.
      if (X.AjusteDeAlturaLogoLateral)
        for (int32_t i = 1; i < linhas; ++i) avanco += "</lf>";
      // Both regions have the same height and lie side by side, the logo from 0 to 290 and the
      // text from 290 on. The page-mode block opened here is closed by the next Add, so nothing
      // may come between the two.
      Add("</zera><mp>" + Regiao(0, altura, 290) + avanco + "</logo>");
      Add(Regiao(290, altura, 325) + "</ae><c>" + lado + "</mp>");
    } else {
      Add("</zera></ce></logo>");
      Add("<n>" + e.xFant + "</n>");
      Add("<c>" + e.xNome);
      Add(QuebraLinhas(endereco, Cond));
    }
    std::string doc = "</ce><c>CNPJ:" + validation::FormatarCNPJ(e.CNPJ) + " IE:" + Trim(e.IE);
    // A municipal registration of "0" counts as none and is left out.
    if (const std::string im = Trim(e.IM); !im.empty() && im != "0") doc += " IM:" + im;
    Add(doc);

    // A test document prints zeros in place of its number. Otherwise a cancellation shows the
    // number of the cancelling document, although the issuer and the totals come from the sale; 42
    // prints as 000042.
    const std::string numero = Homologacao()
                                   ? "000000"
                                   : IntToStrZero(ACancelamento ? X.CFeCanc->ide.nCFe : S.ide.nCFe, 6);
    Add("</ce><c><n>EXTRATO No. <e>" + numero + "</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>");
    if (ACancelamento) {
      Add("</ce></fn><n>CANCELAMENTO</n>");
      Add("<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>");
    }
    if (Homologacao()) {
      Add("</ce></fn>");
      Add(" = T E S T E =");
      Add(" ");
      // The lower bound matters because a negative width would become a huge count in the unsigned
      // cast.
      for (int i = 0; i < 3; ++i) Add(std::string(static_cast<std::size_t>(std::max(Norm, 0)), '>'));
      Add(" ");
    }
    if (QRLateral) return;  // the consumer goes beside the QR code

    bool consumidor = false;
    // With ImprimeCPFNaoInformado on, the block appears for an unidentified consumer too; with it
    // off, a blank document prints nothing here.
    if (X.ImprimeCPFNaoInformado || !EmBrancoSAT(S.Dest.CNPJCPF)) {
      Add("</ae><c></linha_simples>");
      Add("CPF/CNPJ do Consumidor: " + (EmBrancoSAT(S.Dest.CNPJCPF)
                                            ? std::string("CONSUMIDOR NÃO IDENTIFICADO")
                                            : T(validation::FormatarCNPJouCPF(Trim(S.Dest.CNPJCPF)))));
      consumidor = true;
    }
    if (!EmBrancoSAT(S.Dest.xNome)) {
      Add("Razão Social/Nome: " + T(S.Dest.xNome));
      consumidor = true;
    }
    if (consumidor && !ACancelamento) Add("</linha_simples>");
  }

  void Itens() {
    Add("</ae><c>" + PadSpace("#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$", Cond));
    Add("</linha_simples>");
    const auto& det = S.Det;
    for (int32_t i = 0; i < det.Count(); ++i) {
      const auto& item = det.Items(i);
      const auto& prod = item.Prod;
      using platform::Trim;
      const std::string numero = IntToStrZero(item.nItem, 3);
      // The EAN replaces the product code only when the option is on and the item has one.
      const std::string codigo = T(X.ImprimeCodigoEan && !EmBrancoSAT(prod.cEAN) ? Trim(prod.cEAN) : Trim(prod.cProd));
      const std::string descricao = T(Trim(prod.xProd));
      // A whole quantity prints without decimals, 2.0 as "2", while 0.355 goes through the
      // configured mask.
      const std::string quantidade = prod.qCom == std::trunc(prod.qCom)
                                         ? std::to_string(static_cast<int64_t>(std::trunc(prod.qCom)))
                                         : FormatFloatBr(prod.qCom, X.CasasDecimais().MaskqCom);
      const std::string unidade = T(Trim(prod.uCom));
      // Fuel has a fixed mask of three decimals; the other items follow the configured one.
      const std::string unitario =
          FormatFloatBr(prod.vUnCom, prod.EhCombustivel ? std::string(",0.000") : X.CasasDecimais().MaskvUnCom);
      // Without a tax amount a single space remains, which keeps the unit price and the item total
      // apart in the one-line form.
      const std::string tributos =
          item.Imposto.vItem12741.ToDouble() > 0 ? " (" + MoedaSAT(item.Imposto.vItem12741) + ") " : " ";
      const std::string bruto = MoedaSAT(prod.vProd);
      if (X.ImprimeEmUmaLinha) {
        static const std::string kMarcaSAT = "[DesProd]";
        std::string linha = numero + " " + codigo + " " + kMarcaSAT + " " + quantidade + " " + unidade + " X " +
                            unitario + tributos + bruto;
        // The line is measured with the marker in the description's place, and the marker's 9
        // columns are then given back. With 64 columns and a measured line of 49, the description
        // gets 64 - 49 + 9 = 24. When the other fields already fill the line it gets 0 and not a
        // negative width.
        const int32_t espaco = std::max(0, Cond - ComprimentoSAT(linha) + static_cast<int32_t>(kMarcaSAT.size()));
        linha.replace(linha.find(kMarcaSAT), kMarcaSAT.size(), PadRight(descricao, espaco));
        Add("</ae><c>" + linha);
      } else {
        Add("</ae><c>" + numero + " " + codigo + " " + descricao);
        // From 48 columns on, quantity, unit and unit price stand in fixed columns of 15 + 1 + 6 +
        // 3 + 13 = 38, which leaves 10 of 48 for the tax and the total. Narrower paper has no room
        // for that, so the fields are only separated by bars.
        const std::string valores = Cond < 48 ? quantidade + "|" + unidade + " X " + unitario + "|" + tributos + bruto
                                              : PadRight(quantidade, 15) + " " + PadRight(unidade, 6) + " X " +
                                                    PadRight(unitario, 13) + "|" + tributos + bruto;
        Add("</ae><c>" + PadSpace(valores, Cond));
      }
      bool ajustes = false;
      // Prints only amounts above zero. They are held as positive values, so the mask supplies the
      // sign, and each printed line sets the flag for the blank line after the item.
      auto ajuste = [&](const char* ATexto, platform::Currency AValor, const char* AMascara) {
        if (AValor.ToDouble() <= 0) return;
        Add("</ae><c>" + PadSpace(std::string(ATexto) + "|" + MoedaSAT(AValor, AMascara), Cond));
        ajustes = true;
      };
      if (X.ImprimeDescAcrescItem) {
        ajuste("desconto sobre item", prod.vDesc, "-,0.00");
        ajuste("acréscimo sobre item", prod.vOutro, "+,0.00");
        ajuste("rateio de desconto sobre subtotal", prod.vRatDesc, "-,0.00");
        ajuste("rateio de acréscimo sobre subtotal", prod.vRatAcr, "+,0.00");
      }
      const auto& issqn = item.Imposto.ISSQN;
      // The ISSQN deduction does not depend on ImprimeDescAcrescItem, and its calculation base is
      // shown only together with it.
      if (issqn.vDeducISSQN.ToDouble() > 0) {
        Add("</ae><c>" + PadSpace("dedução para ISSQN|" + MoedaSAT(issqn.vDeducISSQN, "-,0.00"), Cond));
        Add("</ae><c>" + PadSpace("base de cálculo ISSQN|" + MoedaSAT(issqn.vBC), Cond));
        ajustes = true;
      }
      // The blank line separates an adjusted item from the next one, so the last item gets none.
      if (ajustes && i < det.Count() - 1) Add(" ");
    }
  }

  void Totais(bool ACancelamento) {
    // A cancellation shows just the final amount; its breakdown and payments are not printed.
    if (ACancelamento) {
      Add("</ae></fn><n>TOTAL R$</n> " + MoedaSAT(S.Total.vCFe));
      return;
    }
    Add("</ae><c> ");
    const auto& tot = S.Total;
    // The net of item surcharges and discounts: 2.00 less 5.00 gives -3.00, a discount. Equal
    // amounts cancel out and print no line.
    const platform::Currency d = tot.ICMSTot.vOutro - tot.ICMSTot.vDesc;
    const auto& da = tot.DescAcrEntr;
    const bool temD = d.ToDouble() != 0;
    // The gross total is printed only when an adjustment follows that explains why it differs from
    // the final total.
    if (temD || da.vDescSubtot.ToDouble() != 0 || da.vAcresSubtot.ToDouble() != 0)
      Add(PadSpace("Total Bruto de Itens|" + MoedaSAT(tot.ICMSTot.vProd), Cond));
    if (temD)
      Add(PadSpace("Total de descontos/acréscimos sobre item|" +
                       FormatFloatBr(std::abs(d.ToDouble()), d.ToDouble() < 0 ? "-,0.00" : "+,0.00"),
                   Cond));
    if (da.vDescSubtot.ToDouble() > 0)
      Add(PadSpace("Desconto sobre subtotal|" + MoedaSAT(da.vDescSubtot, "-,0.00"), Cond));
    if (da.vAcresSubtot.ToDouble() > 0)
      Add(PadSpace("Acréscimo sobre subtotal|" + MoedaSAT(da.vAcresSubtot, "+,0.00"), Cond));
    // Padded to the expanded font's columns, the font the <e> tag selects, and wrapped in the tag
    // afterwards so that the tag takes no part in the padding.
    Add("</ae></fn><e>" + PadSpace("TOTAL R$|" + MoedaSAT(tot.vCFe), Exp) + "</e>");
  }

  void Pagamentos() {
    Add("</ae></fn> ");
    for (int32_t i = 0; i < S.Pagto.Count(); ++i) {
      const auto& mp = S.Pagto.Items(i);
      Add(PadSpace(invoice::CodigoMPToDescricao(mp.cMP) + "|" + MoedaSAT(mp.vMP), Norm));
    }
    if (S.Pagto.vTroco.ToDouble() > 0) Add(PadSpace("Troco R$|" + MoedaSAT(S.Pagto.vTroco), Norm));
  }

  void ObservacoesFisco() {
    // An issuer under Simples Nacional gets the legal notice even without fiscal observations.
    // That is also the regime a cleared model holds.
    const bool simples = S.Emit.cRegTrib == invoice::TdfeRegTrib::RTSimplesNacional;
    if (S.obsFisco.Count() == 0 && !simples) return;
    Add("</ae><c> ");
    if (simples) Add("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
    for (int32_t i = 0; i < S.obsFisco.Count(); ++i)
      Add(T(S.obsFisco.Items(i).xCampo + "-" + S.obsFisco.Items(i).xTexto));
  }

  void Entrega() {
    const auto& ent = S.Entrega;
    using platform::Trim;
    // The state is not among the tested fields, so a group with nothing but UF prints no delivery
    // block.
    if (EmBrancoSAT(ent.xLgr) && EmBrancoSAT(ent.nro) && EmBrancoSAT(ent.xCpl) && EmBrancoSAT(ent.xBairro) &&
        EmBrancoSAT(ent.xMun))
      return;
    static const std::string kTituloSAT = "ENDEREÇO DE ENTREGA:";
    const std::string texto = kTituloSAT + " " +
                              T(Trim(ent.xLgr) + " " + (EmBrancoSAT(ent.nro) ? std::string() : ", " + Trim(ent.nro)) +
                                " " + (EmBrancoSAT(ent.xCpl) ? std::string() : Trim(ent.xCpl) + " ") +
                                (EmBrancoSAT(ent.xBairro) ? std::string() : Trim(ent.xBairro) + " ") + Trim(ent.xMun) +
                                "-" + ent.UF);
    Add("</ae><c> ");
    Add(TZUZiDFeReport::AplicarAtributoTexto(QuebraLinhas(texto, Cond), kTituloSAT, "<n>"));
  }

  void ObservacoesContribuinte(bool AResumido) {
    const std::string cpl = T(platform::Trim(S.InfAdic.infCpl));
    const bool lei = X.ImprimeMsgOlhoNoImposto && S.Total.vCFeLei12741.ToDouble() > 0;
    if (cpl.empty() && !lei) return;
    Add("</ae></fn> ");
    Add("OBSERVAÇÕES DO CONTRIBUINTE");
    // A semicolon in the complementary text stands for a line break. It is replaced before
    // wrapping, so each piece is wrapped on its own.
    if (!cpl.empty()) Add("<c>" + QuebraLinhas(invoice::SubstituirTexto(cpl, ";", kQuebraSAT), Cond));
    // Explains the bracketed amounts in the item lines, so the summary, which has no items, omits
    // it. With the side QR code Rodape puts the note beside the code instead.
    if (!AResumido && !QRLateral) Add("<c>*Valor aproximado dos tributos do item");
    if (lei) {
      Add("<c>" + PadSpace("Valor aproximado dos tributos deste cupom R$|<n>" + MoedaSAT(S.Total.vCFeLei12741) + "</n>",
                           Cond));
      Add("(conforme Lei Fed. 12.741/2012)");
    }
  }

  // The access key's text, its bar code (one or two bars) and, beside the text or below,
  // the QR code.
  void Chave(const std::string& AID, bool ADividirTexto, bool ATestarLargura) {
    // Tries the formatted key, then its digits alone, then two halves. On 42 columns the 44 digits
    // still do not fit and print as 22 and 22, but only if ADividirTexto allows it.
    std::string texto = invoice::FormatarChaveAcesso(AID);
    if (ComprimentoSAT(texto) > Cond) texto = core::TrazSomenteNumeros(texto);
    if (ADividirTexto && ComprimentoSAT(texto) > Cond) {
      Add(AID.substr(0, 22));
      // The size test is needed because substr raises when its start lies past the end; a short or
      // empty key gives an empty second half.
      Add(AID.size() > 22 ? AID.substr(22, 22) : std::string());
    } else {
      Add((ADividirTexto ? "</ce><c>" : "<c>") + texto);
    }
    const bool subsetC = Suporta("<code128c>");
    const std::string tag = subsetC ? "code128c" : "code128";
    auto barra = [&](const std::string& ATexto) { Add("<" + tag + ">" + ATexto + "</" + tag + ">"); };
    // In automatic mode one bar needs code128c, which packs two digits into a symbol, and, if
    // ATestarLargura asks for it, enough columns. For a 44-digit key 48 columns pass (46 >= 44)
    // and 42 do not (40 < 44), so the key is split. The rSim option skips both tests.
    const bool umaBarra =
        X.ImprimeChaveEmUmaLinha == TAutoSimNao::rSim ||
        (X.ImprimeChaveEmUmaLinha == TAutoSimNao::rAuto && subsetC &&
         (!ATestarLargura || Norm - 2 >= static_cast<int32_t>(AID.size())));
    if (umaBarra) {
      barra(AID);
    } else {
      barra(AID.substr(0, 22));
      barra(AID.size() > 22 ? AID.substr(22, 22) : std::string());
    }
  }

  // The QR code with the side text beside it.
  void QRCodeLateral(const std::string& AConteudo, std::string ALado) {
    ALado = QuebraLinhas(ALado, Cond / 2 - 2);
    // These labels must match the ones Rodape and DadosCancelamento write into the side text, or
    // they are not set in bold.
    ALado = TZUZiDFeReport::AplicarAtributoTexto(ALado, "Consumidor:", "<n>");
    ALado = TZUZiDFeReport::AplicarAtributoTexto(ALado, "No.Série do SAT:", "<n>");
    const int32_t alturaQR = P.CalcularAlturaQRCodeAlfaNumM(AConteudo);
    // The taller of text and code sets the height, so neither is cut off.
    const int32_t altura = std::max(P.CalcularAlturaTexto(ContarLinhas(ALado)), alturaQR);
    // Centres the code in the left 290, taking half its height as its width: a height of 200 gives
    // (290 - 100) / 2 = 95, and the region is then 195 wide. From a height of 580 on, the offset
    // stays at 0.
    const int32_t esquerda = std::max(0, 290 - alturaQR / 2) / 2;
    Add("<mp>" + Regiao(esquerda, altura, 290 - esquerda) + ComandosQRCodeSAT(AConteudo));
    Add(Regiao(290, altura, 325) + "</ce><c>" + ALado + "</mp>");
  }

  void Rodape(bool ACancelamento) {
    const std::string serie = SerieSAT(S.ide.nserieSAT);
    const std::string data = DataHoraSAT(S.ide.dhEmi);
    // With the side QR code, the serial number and the date go beside the code further down, so
    // only a blank line is printed here.
    if (QRLateral) {
      Add(" ");
    } else {
      if (!ACancelamento) Add("</fn></linha_simples>");
      Add("</ce></fn>SAT No. <n>" + serie + "</n>");
      Add(data);
    }
    Chave(S.infCFe.ID, true, true);
    // Nothing is lost for the side form by leaving here, because QRLateral is true only when
    // ImprimeQRCode is.
    if (!X.ImprimeQRCode) return;
    const std::string documento = platform::Trim(S.Dest.CNPJCPF);
    // The raw values of the sale go into the code, not the literal or formatted forms made for
    // printing.
    const std::string conteudo = TZUZiSATExtratoClass::CalcularConteudoQRCode(
        S.infCFe.ID, documento, S.ide.assinaturaQRCODE, S.Total.vCFe.ToDouble(), S.ide.dhEmi);
    if (QRLateral) {
      std::string nome = T(platform::Trim(S.Dest.xNome));
      // The placeholder is used only when both name and document are blank, so it never stands
      // next to a real document.
      if (nome.empty() && X.ImprimeCPFNaoInformado && documento.empty()) nome = "NÃO IDENTIFICADO";
      std::string lado;
      if (!documento.empty() || !nome.empty())
        lado += std::string("Consumidor:") + " " + (documento.empty() ? "" : T(validation::FormatarCNPJouCPF(documento))) +
                (!documento.empty() && !nome.empty() ? " - " : "") + nome + kQuebraSAT;
      lado += "No.Série do SAT:" + serie + kQuebraSAT + data + kQuebraSAT;
      if (!X.MsgAppQRCode.empty()) lado += kQuebraSAT + X.MsgAppQRCode + kQuebraSAT;
      if (!ACancelamento && X.ImprimeMsgOlhoNoImposto)
        lado += std::string(kQuebraSAT) + "*Valor aproximado dos tributos do item";
      QRCodeLateral(conteudo, lado);
    } else {
      Add(ComandosQRCodeSAT(conteudo));
      // A cancellation skips the message here because DadosCancelamento prints it under the second
      // code.
      if (!ACancelamento && !X.MsgAppQRCode.empty()) Add("</ce><c>" + QuebraLinhas(X.MsgAppQRCode, Cond));
    }
  }

  // Prints the second document of a cancellation: key, serial number, date and QR code come from
  // CFeCanc, which SelecionarCFeCanc must have set, and not from the sale.
  void DadosCancelamento() {
    const TCFeCanc& C = *X.CFeCanc;
    const std::string serie = SerieSAT(C.ide.nserieSAT);
    const std::string data = DataHoraSAT(C.ide.dhEmi);
    Add("</fn></linha_simples>");
    Add("</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>");
    if (!QRLateral) {
      Add("SAT No. <n>" + serie + "</n>");
      Add(data);
    }
    // The key is neither split as text nor is the paper's width tested for its bar code, unlike
    // the sale's key in Rodape.
    Chave(C.infCFe.ID, false, false);
    if (!X.ImprimeQRCode) return;
    const std::string conteudo = TZUZiSATExtratoClass::CalcularConteudoQRCode(
        C.infCFe.ID, platform::Trim(C.Dest.CNPJCPF), C.ide.assinaturaQRCODE, C.Total.vCFe.ToDouble(), C.ide.dhEmi);
    if (QRLateral) {
      QRCodeLateral(conteudo, "No.Série do SAT:" + serie + kQuebraSAT + data);
    } else {
      Add(ComandosQRCodeSAT(conteudo));
      if (!X.MsgAppQRCode.empty()) Add("</ce><c>" + QuebraLinhas(X.MsgAppQRCode, Cond));
    }
  }

  void Fechamento() {
    if (!X.Sistema.empty() || !X.Site.empty()) {
      Add("</linha_simples>");
      std::string texto = T(platform::Trim(X.Sistema));
      // The dash appears only between two texts, so a site without a system name stands alone.
      if (!X.Site.empty()) texto += (texto.empty() ? "" : " - ") + T(X.Site);
      Add("</ce><c>" + QuebraLinhas(texto, Cond));
    }
    Add(P.GetCortaPapel() ? "</corte>" : "</pular_linhas>");
    Add("</reset>");
  }
};

TZUZiSATExtratoESCPOS::TZUZiSATExtratoESCPOS() = default;

// The printer is held weakly; the returned pointer keeps it alive for as long as the caller
// composes and prints.
std::shared_ptr<devices::TZUZiPosPrinter> TZUZiSATExtratoESCPOS::PosPrinterAssociado() const {
  auto p = FPosPrinter.lock();
  if (!p) throw EZUZiSATErro("Componente PosPrinter não associado");
  return p;
}

// The side form needs page mode, so it is given up when the printer lists "<mp>" as unsupported,
// and the code then prints below the key.
bool TZUZiSATExtratoESCPOS::SuportaQRCodeLateral() const {
  auto p = FPosPrinter.lock();
  if (!p || !ImprimeQRCode || !ImprimeQRCodeLateral) return false;
  const auto& nao = p->TagsNaoSuportadas();
  return std::find(nao.begin(), nao.end(), "<mp>") == nao.end();
}

bool TZUZiSATExtratoESCPOS::SuportaLogoLateral() const {
  auto p = FPosPrinter.lock();
  if (!p || p->ConfigLogo().IgnorarLogo || !ImprimeLogoLateral) return false;
  const auto& nao = p->TagsNaoSuportadas();
  return std::find(nao.begin(), nao.end(), "<mp>") == nao.end();
}

// The documents for the current LayOut must already be selected. Without AImprimir the lines stay
// in the printer's buffer, and the caller has to read and clear them.
void TZUZiSATExtratoESCPOS::Compor(devices::TZUZiPosPrinter& APrinter, bool AImprimir) {
  TComposicao c(*this, APrinter);
  switch (LayOut) {
    case TZUZiSATExtratoLayOut::lCompleto:
    case TZUZiSATExtratoLayOut::lResumido: {
      const bool resumido = LayOut == TZUZiSATExtratoLayOut::lResumido;
      c.Cabecalho(false);
      if (!resumido) c.Itens();
      c.Totais(false);
      c.Pagamentos();
      c.ObservacoesFisco();
      c.Entrega();
      c.ObservacoesContribuinte(resumido);
      c.Rodape(false);
      break;
    }
    case TZUZiSATExtratoLayOut::lCancelamento:
      c.Cabecalho(true);
      c.Totais(true);
      c.Rodape(true);
      // Comes after the footer of the sale, so the cancelled document's key and code stand above
      // those of the cancelling one.
      c.DadosCancelamento();
      break;
  }
  c.Fechamento();
  if (AImprimir) APrinter.Imprimir("", false, true, true, NumCopias());
}

void TZUZiSATExtratoESCPOS::ImprimirExtrato(TCFe* ACFe) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    // The sale is selected and the printer looked up before Ativar, so a missing sale or printer
    // raises before the device is activated.
    TZUZiSATExtratoClass::ImprimirExtrato(ACFe);
    auto printer = PosPrinterAssociado();
    printer->Ativar();
    Compor(*printer, true);
  });
}

void TZUZiSATExtratoESCPOS::ImprimirExtratoResumido(TCFe* ACFe) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    TZUZiSATExtratoClass::ImprimirExtratoResumido(ACFe);
    auto printer = PosPrinterAssociado();
    printer->Ativar();
    Compor(*printer, true);
  });
}

void TZUZiSATExtratoESCPOS::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
  ProtegerBufferBobina(FPosPrinter, [&] {
    // The qualified call only selects the two documents and the layout; the printing is done by
    // Compor below.
    TZUZiSATExtratoClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
    auto printer = PosPrinterAssociado();
    printer->Ativar();
    Compor(*printer, true);
  });
}

// The stream forms are refused at once, before any document is selected or the stream's address is
// kept.
void TZUZiSATExtratoESCPOS::ImprimirExtrato(std::string&, TCFe*) {
  throw EZUZiSATErro("Este componente de impressão não da suporte a impressão em Stream");
}
void TZUZiSATExtratoESCPOS::ImprimirExtratoResumido(std::string&, TCFe*) {
  throw EZUZiSATErro("Este componente de impressão não da suporte a impressão em Stream");
}
void TZUZiSATExtratoESCPOS::ImprimirExtratoCancelamento(std::string&, TCFe*, TCFeCanc*) {
  throw EZUZiSATErro("Este componente de impressão não da suporte a impressão em Stream");
}

std::string TZUZiSATExtratoESCPOS::GerarImpressaoFiscalMFe(TCFe* ACFe) {
  TCFe* venda = ACFe ? ACFe : (SAT() ? &SAT()->CFe : nullptr);
  // An empty key is taken as no sale loaded, so a cleared model is refused as well.
  if (!venda || venda->infCFe.ID.empty()) throw EZUZiSATErro("Nenhum CFe carregado na memória");
  auto printer = PosPrinterAssociado();
  const bool qrcode = ImprimeQRCode;
  // Switched off before Compor because TComposicao reads it when constructed; this also rules out
  // the side layout. The old value is put back on success and on failure.
  ImprimeQRCode = false;
  std::string texto;
  try {
    // Passing the sale explicitly selects it and sets the full layout; both stay selected
    // afterwards.
    TZUZiSATExtratoClass::ImprimirExtrato(venda);
    Compor(*printer, false);
    // Every line as a list of lines gives it back, the known tags dropped and a block
    // tag's content kept.
    auto& tags = printer->TagProcessor();
    // The tag processor belongs to the printer and is used for real prints too, so both switches
    // are saved and restored, even when decoding a line raises.
    const bool ignorar = tags.GetIgnorarTags();
    const bool traduzir = tags.GetTraduzirTags();
    tags.SetIgnorarTags(true);
    tags.SetTraduzirTags(true);
    try {
      for (const auto& linha : printer->Buffer().Linhas()) texto += tags.DecodificarTagsFormatacao(linha) + kQuebraSAT;
    } catch (...) {
      tags.SetIgnorarTags(ignorar);
      tags.SetTraduzirTags(traduzir);
      throw;
    }
    tags.SetIgnorarTags(ignorar);
    tags.SetTraduzirTags(traduzir);
  } catch (...) {
    // The outer handler covers composing and decoding alike, so a failure leaves no half-made
    // extract in the buffer for the next print.
    printer->Buffer().Clear();
    ImprimeQRCode = qrcode;
    throw;
  }
  // These lines were meant only for the returned text; left in the buffer, they would come out
  // with the next print.
  printer->Buffer().Clear();
  ImprimeQRCode = qrcode;
  return texto;
}

}  // namespace vx::printing
