// The CF-e-SAT extracts composed for the receipt printer, and the SAT component's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "invoice/component/dfe_util.h"
#include "printing/danfe_escpos_fixture.h"
#include "printing/escpos/texto_bobina.h"
#include "printing/sat/sat_extrato.h"
#include "printing/sat/zuzi_sat.h"

namespace vx::printing {
namespace {

using test_escpos::Reais;

// Both keys have 44 digits and share the first 22, which hold the CNPJ of VendaSAT's issuer and
// model 59; they differ in the second half.
const std::string kChaveVenda = "35240311222333000181590009000012345678901234";
const std::string kChaveCancExtrato = "35240311222333000181590009000012346789012340";

TDetCollectionItem& ItemSAT(TCFe& cfe, const std::string& cProd, const std::string& xProd, double qCom,
                            const std::string& uCom, double vUnCom, double vProd) {
  auto& det = cfe.Det.New();
  // Count already includes the new item, so numbering starts at 1, printed as 001 in the item
  // lines.
  det.nItem = cfe.Det.Count();
  det.Prod.cProd = cProd;
  det.Prod.xProd = xProd;
  det.Prod.qCom = qCom;
  det.Prod.uCom = uCom;
  det.Prod.vUnCom = vUnCom;
  det.Prod.vProd = Reais(vProd);
  return det;
}

// A sale of homologation of three items (a discount on the first, fuel on the third),
// no consumer, cash with change; and its cancellation.
void VendaSAT(TCFe& cfe) {
  cfe.infCFe.ID = kChaveVenda;
  cfe.infCFe.versao = kVersaoCFe008;
  auto& ide = cfe.ide;
  ide.cUF = 35;
  ide.nserieSAT = 900001234;
  ide.nCFe = 777;
  ide.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  ide.assinaturaQRCODE = "QRSIG==";
  ide.dhEmi = platform::EncodeDateTime({2024, 3, 15, 14, 30, 0, 0});
  auto& e = cfe.Emit;
  e.CNPJ = "11222333000181";
  e.xNome = "PADARIA PAO QUENTE LTDA";
  e.xFant = "PAO QUENTE";
  e.IE = "111111111111";
  e.IM = "0";
  e.EnderEmit = {"RUA A", "10", "", "CENTRO", "SAO PAULO", 1001000};
  ItemSAT(cfe, "P1", "ACUCAR REFINADO 1KG", 2, "UN", 5, 10).Prod.vDesc = Reais(0.5);
  ItemSAT(cfe, "P2", "QUEIJO", 1.5, "KG", 40, 60).Imposto.vItem12741 = Reais(6.1);
  auto& gas = ItemSAT(cfe, "P3", "GASOLINA COMUM", 10, "L", 5.559, 55.59);
  gas.Prod.EhCombustivel = true;
  auto& tot = cfe.Total;
  tot.ICMSTot.vProd = Reais(125.59);
  tot.ICMSTot.vDesc = Reais(0.5);
  tot.vCFe = Reais(125.5);
  tot.vCFeLei12741 = Reais(6.1);
  auto& mp = cfe.Pagto.New();
  mp.cMP = invoice::TdfeCodigoMP::mpDinheiro;
  mp.vMP = Reais(130);
  cfe.Pagto.vTroco = Reais(4.5);
}

void CancelamentoSAT(TCFeCanc& canc) {
  canc.infCFe.ID = kChaveCancExtrato;
  // chCanc carries the prefix CFe before the key, while the ID fields here hold the bare 44
  // digits.
  canc.infCFe.chCanc = "CFe" + kChaveVenda;
  canc.ide.nserieSAT = 900001234;
  canc.ide.nCFe = 778;
  canc.ide.assinaturaQRCODE = "CANCSIG==";
  canc.ide.dhEmi = platform::EncodeDateTime({2024, 3, 15, 14, 40, 0, 0});
  canc.Total.vCFe = Reais(125.5);
}

// The extract on the DANFE tests' captured 48-column Epson printer, linked to a SAT
// component holding the sale.
class SatExtratoTest : public test_escpos::DanfeEscposTest {
 protected:
  void SetUp() override {
    DanfeEscposTest::SetUp();
    // 48 normal columns make 64 condensed ones (48 / 0.75), the width the item lines are checked
    // against.
    printer->SetColunasFonteNormal(48);
    extrato.SetPosPrinter(printer);
    extrato.CasasDecimais().MaskqCom = "0.00##";
    extrato.Sistema = "Vexoll WS Local";
    // Both side-by-side options start off, so the blocks come as separate entries that Entrada and
    // Contar can find; the page mode tests turn them on.
    extrato.ImprimeQRCodeLateral = false;
    extrato.ImprimeLogoLateral = false;
    sat.SetExtrato(&extrato);
    // The extract reads sat.CFe when it prints, so a test can still change the sale after this
    // point.
    VendaSAT(sat.CFe);
  }

  // Returns the first entry that starts with the prefix, or an empty text if there is none. The
  // tests use that empty text to assert that a line was not printed, so the prefix has to be the
  // exact beginning, tags included.
  std::string Entrada(const std::string& prefixo) const {
    for (const auto& e : entradas)
      if (e.starts_with(prefixo)) return e;
    return "";
  }
  int Contar(const std::string& trecho) const {
    return static_cast<int>(std::count(entradas.begin(), entradas.end(), trecho));
  }
  // Puts the page mode tag on the list of those the printer lacks, so the extract has to do
  // without it even with the side options on.
  void SemModoPagina() { printer->TagsNaoSuportadas().push_back("<mp>"); }

  // Members are destroyed in reverse order, so extrato goes before sat, and the link between them
  // is dropped by the one that goes first.
  TZUZiSAT sat;
  TZUZiSATExtratoESCPOS extrato;
};

TEST_F(SatExtratoTest, LayoutsMatchTheirGoldenText) {
  const struct {
    const char* golden;
    TZUZiSATExtratoLayOut layout;
    int32_t colunas;
    bool modoPagina, lateral;
  } casos[] = {
      {"sat_completo_48.txt", TZUZiSATExtratoLayOut::lCompleto, 48, true, false},
      {"sat_completo_42_lateral_sem_mp.txt", TZUZiSATExtratoLayOut::lCompleto, 42, false, true},
      {"sat_completo_48_lateral.txt", TZUZiSATExtratoLayOut::lCompleto, 48, true, true},
      {"sat_resumido_42.txt", TZUZiSATExtratoLayOut::lResumido, 42, true, false},
      {"sat_cancelamento_48.txt", TZUZiSATExtratoLayOut::lCancelamento, 48, true, false},
      {"sat_cancelamento_48_lateral.txt", TZUZiSATExtratoLayOut::lCancelamento, 48, true, true},
  };
  CancelamentoSAT(sat.CFeCanc);
  for (const auto& c : casos) {
    // Entries pile up from print to print, so they are cleared first; otherwise the golden text
    // would be compared with the previous layout as well.
    entradas.clear();
    printer->SetColunasFonteNormal(c.colunas);
    auto& nao = printer->TagsNaoSuportadas();
    // The list belongs to the printer and outlives one turn of the loop, so the tag is removed
    // first and put back when the case needs it; a case does not inherit it from the one before.
    std::erase(nao, "<mp>");
    if (!c.modoPagina) SemModoPagina();
    extrato.ImprimeQRCodeLateral = extrato.ImprimeLogoLateral = c.lateral;
    if (c.layout == TZUZiSATExtratoLayOut::lCompleto) sat.ImprimirExtrato();
    if (c.layout == TZUZiSATExtratoLayOut::lResumido) sat.ImprimirExtratoResumido();
    if (c.layout == TZUZiSATExtratoLayOut::lCancelamento) sat.ImprimirExtratoCancelamento();
    ConfereGolden(c.golden);
    EXPECT_EQ(printer->Buffer().Count(), 0) << c.golden;
    // Page mode needs both the side options and a printer that supports it: with the options on
    // and the tag unsupported, the tag must not appear.
    EXPECT_EQ(Contem("<mp>"), c.modoPagina && c.lateral) << c.golden;
    EXPECT_EQ(extrato.LayOut, c.layout);
  }
}

TEST_F(SatExtratoTest, FullExtractOfASaleInHomologation) {
  sat.ImprimirExtrato();
  EXPECT_TRUE(Contem("</ce><c><n>EXTRATO No. <e>000000</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>\n"));
  EXPECT_EQ(Contar(" = T E S T E ="), 1);
  EXPECT_EQ(Contar(std::string(48, '>')), 3);
  EXPECT_EQ(Entrada("CPF/CNPJ"), "CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO");
  // The fields are key, date and time, total, consumer document and signature, parted by bars. No
  // consumer leaves the fourth empty, which is why two bars stand before the signature;
  // 12345678909 fills it further down.
  EXPECT_EQ(Entrada("<qrcode_tipo>"), "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" +
                                          kChaveVenda + "|20240315143000|125.50||QRSIG==</qrcode>");
  EXPECT_EQ(Entrada("</ce></fn>SAT No."), "</ce></fn>SAT No. <n>900.001.234</n>");
  EXPECT_TRUE(Contem("\n15/03/2024 - 14:30:00\n"));
  EXPECT_EQ(entradas.back(), "</reset>");

  // In production the number is nCFe; a consumer's document is in the QR code; another
  // state has its own app, kept from the first print (so it is cleared here).
  entradas.clear();
  sat.CFe.ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  sat.CFe.ide.cUF = 33;
  sat.CFe.Dest.CNPJCPF = "12345678909";
  extrato.MsgAppQRCode.clear();
  sat.ImprimirExtrato();
  EXPECT_TRUE(Contem("<n>EXTRATO No. <e>000777</e>"));
  EXPECT_FALSE(Contem("T E S T E"));
  EXPECT_EQ(Entrada("CPF/CNPJ"), "CPF/CNPJ do Consumidor: 123.456.789-09");
  EXPECT_TRUE(Contem("|20240315143000|125.50|12345678909|QRSIG==</qrcode>"));
  EXPECT_EQ(extrato.MsgAppQRCode,
            "Consulte o QR Code pelo aplicativo  \"Sua Nota Tem Valor\", disponível na AppStore (Apple) e "
            "PlayStore (Android)");
  // State 35 gets one app and state 33 the other. The text is emptied again because a filled
  // MsgAppQRCode is kept as it is.
  sat.CFe.ide.cUF = 35;
  extrato.MsgAppQRCode.clear();
  extrato.ImprimirExtratoResumido(&sat.CFe);
  EXPECT_EQ(extrato.MsgAppQRCode,
            "Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore (Apple) e "
            "PlayStore (Android)");
}

TEST_F(SatExtratoTest, KeyTextAndBars) {
  // The grouped key takes 54 columns, 44 digits and 10 spaces, and the condensed width decides: 41
  // / 0.75 gives 54 and still fits it, 40 gives 53 and leaves the bare digits, 33 gives 44, just
  // enough for them, and 32 gives 42, so the key is cut after digit 22 into two normal lines.
  const struct {
    int32_t normal;  // condensed = normal / 0.75
    // rSim forces the bars into one line, even at 32 columns. rAuto lets the width and the code
    // set decide: at 48 columns code C gives one bar and the plain code gives two.
    TAutoSimNao umaLinha;
    bool subsetC;
    std::vector<std::string> linhas;  // from the key text to the last bar
  } casos[] = {
      {41, TAutoSimNao::rAuto, true,  // 54 condensed: grouped; 39 normal: two bars
       {"</ce><c>" + invoice::FormatarChaveAcesso(kChaveVenda), "<code128c>" + kChaveVenda.substr(0, 22) + "</code128c>",
        "<code128c>" + kChaveVenda.substr(22) + "</code128c>"}},
      {40, TAutoSimNao::rSim, true,  // 53: the digits
       {"</ce><c>" + kChaveVenda, "<code128c>" + kChaveVenda + "</code128c>"}},
      {33, TAutoSimNao::rAuto, true,  // 44: the digits
       {"</ce><c>" + kChaveVenda, "<code128c>" + kChaveVenda.substr(0, 22) + "</code128c>",
        "<code128c>" + kChaveVenda.substr(22) + "</code128c>"}},
      {32, TAutoSimNao::rSim, false,  // 42: two plain lines
       {kChaveVenda.substr(0, 22), kChaveVenda.substr(22), "<code128>" + kChaveVenda + "</code128>"}},
      {48, TAutoSimNao::rAuto, true, {"</ce><c>" + invoice::FormatarChaveAcesso(kChaveVenda), "<code128c>" + kChaveVenda + "</code128c>"}},
      {42, TAutoSimNao::rAuto, true,
       {"</ce><c>" + invoice::FormatarChaveAcesso(kChaveVenda), "<code128c>" + kChaveVenda.substr(0, 22) + "</code128c>",
        "<code128c>" + kChaveVenda.substr(22) + "</code128c>"}},
      {48, TAutoSimNao::rAuto, false,
       {"</ce><c>" + invoice::FormatarChaveAcesso(kChaveVenda), "<code128>" + kChaveVenda.substr(0, 22) + "</code128>",
        "<code128>" + kChaveVenda.substr(22) + "</code128>"}},
  };
  for (const auto& c : casos) {
    entradas.clear();
    printer->SetColunasFonteNormal(c.normal);
    auto& nao = printer->TagsNaoSuportadas();
    std::erase(nao, "<code128c>");
    if (!c.subsetC) nao.push_back("<code128c>");
    extrato.ImprimeChaveEmUmaLinha = c.umaLinha;
    sat.ImprimirExtrato();
    // The date line stands right before the key in this extract, so it is the anchor from which
    // the key text and the bars are taken in order.
    const auto data = std::find(entradas.begin(), entradas.end(), "15/03/2024 - 14:30:00");
    // The test has to stop here if the date is missing: the next line steps past this position,
    // which the end of the list does not allow.
    ASSERT_NE(data, entradas.end());
    const std::vector<std::string> linhas(data + 1, data + 1 + static_cast<std::ptrdiff_t>(c.linhas.size()));
    EXPECT_EQ(linhas, c.linhas) << c.normal;
  }
}

TEST_F(SatExtratoTest, ItemLines) {
  sat.CFe.Det.Items(2).Prod.vOutro = Reais(1);  // the last item: no blank line after it
  sat.ImprimirExtrato();
  // An item fills 64 columns, description on the left and amounts on the right: here 26
  // characters, 21 spaces and 17 characters.
  EXPECT_EQ(Entrada("</ae><c>001"), "</ae><c>001 P1 ACUCAR REFINADO 1KG" + std::string(21, ' ') + "2 UN X 5,00 10,00");
  EXPECT_EQ(Entrada("</ae><c>002"), "</ae><c>002 P2 QUEIJO" + std::string(23, ' ') + "1,50 KG X 40,00 (6,10) 60,00");
  EXPECT_EQ(Entrada("</ae><c>003"), "</ae><c>003 P3 GASOLINA COMUM" + std::string(25, ' ') + "10 L X 5,559 55,59");
  // The 8 characters taken off are the two tags in front, which take no column on paper. size
  // counts bytes, and these equal columns because the lines have no accents.
  for (const char* p : {"</ae><c>001", "</ae><c>002", "</ae><c>003"}) EXPECT_EQ(Entrada(p).size() - 8, 64u) << p;
  const auto desconto = std::find(entradas.begin(), entradas.end(),
                                  "</ae><c>" + PadSpace("desconto sobre item|-0,50", 64));
  ASSERT_NE(desconto, entradas.end());
  EXPECT_EQ(*(desconto + 1), " ");
  const auto acrescimo = std::find(entradas.begin(), entradas.end(),
                                   "</ae><c>" + PadSpace("acréscimo sobre item|+1,00", 64));
  ASSERT_NE(acrescimo, entradas.end());
  EXPECT_NE(*(acrescimo + 1), " ");
  EXPECT_TRUE(Contem("\n<c>*Valor aproximado dos tributos do item\n"));
  // Still -0,50 with the surcharge of 1,00 given to the last item above: this line does not take
  // up the item's vOutro, which would turn it into +0,50.
  EXPECT_EQ(Entrada("Total de descontos"), PadSpace("Total de descontos/acréscimos sobre item|-0,50", 64));

  // Two lines per item; the summary has neither items nor the item tax note.
  entradas.clear();
  extrato.ImprimeEmUmaLinha = false;
  sat.ImprimirExtrato();
  EXPECT_EQ(Entrada("</ae><c>002"), "</ae><c>002 P2 QUEIJO");
  // The second line of the item has the quantity in 15 columns, the unit in 6 and the price in 13;
  // the bar marks where PadSpace puts the filling that pushes the rest to column 64.
  EXPECT_TRUE(Contem("</ae><c>" + PadSpace(PadRight("1,50", 15) + " " + PadRight("KG", 6) + " X " +
                                               PadRight("40,00", 13) + "| (6,10) 60,00",
                                           64) +
                     "\n"));
  entradas.clear();
  sat.ImprimirExtratoResumido();
  EXPECT_EQ(Entrada("</ae><c>00"), "");
  EXPECT_FALSE(Contem("*Valor aproximado dos tributos do item"));
  EXPECT_TRUE(Contem("Valor aproximado dos tributos deste cupom R$"));
}

TEST_F(SatExtratoTest, PageModeMovesTheConsumerBesideTheQrCode) {
  extrato.ImprimeQRCodeLateral = extrato.ImprimeLogoLateral = true;
  sat.ImprimirExtrato();
  // In page mode the consumer is no longer an entry of its own: it is part of the block beside the
  // QR code, which is searched below by content and not by its beginning.
  EXPECT_EQ(Entrada("CPF/CNPJ"), "");
  EXPECT_EQ(Entrada("<c>*Valor aproximado dos tributos do item"), "");
  std::string lado;
  for (const auto& e : entradas)
    if (e.find("Consumidor:") != std::string::npos) lado = e;
  // Wrapped at 30 columns (a line that fits ends at its line break, with no empty line
  // after it), then the labels made bold.
  EXPECT_NE(lado.find("<n>Consumidor:</n> NÃO IDENTIFICADO\r\n<n>No.Série do SAT:</n>900.001.234\r\n"),
            std::string::npos)
      << lado;
  EXPECT_TRUE(lado.ends_with("</mp>"));
  EXPECT_TRUE(Entrada("</zera><mp>").ends_with("</logo>"));
}

TEST_F(SatExtratoTest, CancellationPrintsWithOnlyTheSaleLoaded) {
  sat.ImprimirExtratoCancelamento();  // the cancellation is empty
  EXPECT_TRUE(Contem("</ce></fn><n>CANCELAMENTO</n>\n<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>\n"));
  EXPECT_EQ(Contar(" = T E S T E ="), 1);

  entradas.clear();
  CancelamentoSAT(sat.CFeCanc);
  // CancelamentoSAT sets no environment, so it is the sale's change to production that takes the
  // test line away. The number shown is then 778, that of the cancellation, not the sale's 777.
  sat.CFe.ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  sat.ImprimirExtratoCancelamento();
  EXPECT_TRUE(Contem("<n>EXTRATO No. <e>000778</e>"));
  EXPECT_FALSE(Contem("T E S T E"));
  EXPECT_TRUE(Contem("\n</ae></fn><n>TOTAL R$</n> 125,50\n"));
  EXPECT_TRUE(Contem("\n</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>\nSAT No. <n>900.001.234</n>\n"
                     "15/03/2024 - 14:40:00\n<c>" +
                     invoice::FormatarChaveAcesso(kChaveCancExtrato) + "\n<code128c>" + kChaveCancExtrato + "</code128c>\n"));
  EXPECT_TRUE(Contem("<qrcode>" + kChaveCancExtrato + "|20240315144000|125.50||CANCSIG==</qrcode>"));
  EXPECT_TRUE(Contem("<qrcode>" + kChaveVenda + "|20240315143000|125.50||QRSIG==</qrcode>"));
}

TEST_F(SatExtratoTest, RefusalsRaiseAndLeaveTheBufferEmpty) {
  TZUZiSAT semExtrato;
  TZUZiSAT vazio;
  TZUZiSATExtratoESCPOS outro;
  outro.SetPosPrinter(printer);
  vazio.SetExtrato(&outro);
  std::string stream;
  TZUZiComponent estranho;
  const struct {
    const char* nome;
    std::function<void()> chamada;
    std::string mensagem;
  } casos[] = {
      {"sem extrato", [&] { semExtrato.ImprimirExtrato(); }, "Nenhum componente \"ZUZiSATExtrato\" associado"},
      {"venda vazia", [&] { vazio.ImprimirExtrato(); }, "Nenhum CFe carregado na memória"},
      {"resumo vazio", [&] { vazio.ImprimirExtratoResumido(); }, "Nenhum CFe carregado na memória"},
      {"cancelamento vazio", [&] { vazio.ImprimirExtratoCancelamento(); }, "Nenhum CFeCanc ou CFe carregado na memória"},
      {"stream", [&] { extrato.ImprimirExtrato(stream, &sat.CFe); },
       "Este componente de impressão não da suporte a impressão em Stream"},
      {"stream resumo", [&] { extrato.ImprimirExtratoResumido(stream, nullptr); },
       "Este componente de impressão não da suporte a impressão em Stream"},
      {"stream cancelamento", [&] { extrato.ImprimirExtratoCancelamento(stream, nullptr, nullptr); },
       "Este componente de impressão não da suporte a impressão em Stream"},
      {"dono", [&] { TZUZiSATConfig c(&estranho); }, "Dono de TZUZiSATConfig deve ser TZUZiSAT"},
      {"dono arquivos", [&] { TZUZiSATConfigArquivos c(nullptr); }, "Dono de TZUZiSATConfig deve ser TZUZiSAT"},
      {"SAT de outro tipo", [&] { outro.SetSAT(&estranho); }, "ZUZiSATExtrato.SAT deve ser do tipo TZUZiSAT"},
      {"sem SAT", [&] { TZUZiSATExtratoESCPOS e; e.ImprimirExtrato(); }, "Componente ZUZiSAT não atribuído"},
      {"sem impressora", [&] { TZUZiSATExtratoESCPOS e; e.ImprimirExtrato(&sat.CFe); },
       "Componente PosPrinter não associado"},
      {"QR grande", [&] {
         // This case comes last because it changes the fixture's extract and sale for good. A
         // signature of 600 characters makes the QR code too large for the side layout.
         extrato.ImprimeQRCodeLateral = true;
         sat.CFe.ide.assinaturaQRCODE = std::string(600, 'A');
         sat.ImprimirExtrato();
       },
       "QRCode muito grande"},
  };
  for (const auto& c : casos) {
    try {
      c.chamada();
      ADD_FAILURE() << c.nome << ": no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem) << c.nome;
    }
    // A refusal must not leave half-composed text in the buffer, where the next print would pick
    // it up.
    EXPECT_EQ(printer->Buffer().Count(), 0) << c.nome;
  }
  // The refused SetSAT must keep the previous link, which vazio.SetExtrato made on both sides.
  EXPECT_EQ(outro.SAT(), &vazio);
}

TEST_F(SatExtratoTest, PlainTextExtractHasNoTags) {
  // No sale is passed, so that of the linked component is used. The text is composed without the
  // QR code, hence no QRSIG in it, and ImprimeQRCode has to be on again afterwards.
  const std::string texto = extrato.GerarImpressaoFiscalMFe();
  EXPECT_EQ(texto.find('<'), std::string::npos) << texto;
  EXPECT_NE(texto.find("EXTRATO No. 000000 do CUPOM FISCAL ELETRÔNICO - SAT\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO\r\n"), std::string::npos);
  EXPECT_EQ(texto.find("QRSIG"), std::string::npos);
  EXPECT_TRUE(extrato.ImprimeQRCode);
  EXPECT_EQ(printer->Buffer().Count(), 0);

  // A failure restores the option too: an empty sale, then a printer that goes.
  sat.CFe.infCFe.ID.clear();
  EXPECT_THROW(extrato.GerarImpressaoFiscalMFe(), EZUZiSATErro);
  sat.CFe.infCFe.ID = kChaveVenda;
  TZUZiSATExtratoESCPOS semImpressora;
  EXPECT_THROW(semImpressora.GerarImpressaoFiscalMFe(&sat.CFe), EZUZiSATErro);
  EXPECT_TRUE(semImpressora.ImprimeQRCode);
  // The callback raises as soon as the buffer changes, so the failure comes in the middle of
  // composing; the option must be restored and the buffer emptied on that way out too.
  printer->Buffer().OnChange = [] { throw std::runtime_error("buffer"); };  // fails while composing
  EXPECT_THROW(extrato.GerarImpressaoFiscalMFe(), std::runtime_error);
  EXPECT_TRUE(extrato.ImprimeQRCode);
  EXPECT_EQ(printer->Buffer().Count(), 0);
}

TEST(SatComponente, AnswerFields) {
  // The bar splits the answer. 06000 with all its fields gives error code and messages, trimmed of
  // spaces; 08000 has no error field, so its message comes third. In the three shorter answers the
  // whole text becomes the message, and a field that is not a number is read as 0.
  const struct {
    std::string resposta;
    int32_t sessao, retorno, erro;
    std::string mensagem;
    int32_t sefaz;
    std::string mensagemSefaz;
    std::size_t campos;
  } casos[] = {
      {"123456|06000|1234| Emitido com sucesso |0| Autorizado |x", 123456, 6000, 1234, "Emitido com sucesso", 0,
       "Autorizado", 7},
      {"12|08000|Erro de comunicação|110|Sem rede", 12, 8000, 0, "Erro de comunicação", 110, "Sem rede", 5},
      {"123456|06000", 123456, 6000, 0, "123456|06000", 0, "", 2},
      {"9|08001|1001|mensagem", 9, 8001, 1001, "9|08001|1001|mensagem", 0, "", 4},
      {"abc", 0, 0, 0, "abc", 0, "", 1},
  };
  for (const auto& c : casos) {
    TZUZiSATResposta r;
    r.SetRetornoStr(c.resposta);
    EXPECT_EQ(r.numeroSessao, c.sessao) << c.resposta;
    EXPECT_EQ(r.codigoDeRetorno, c.retorno) << c.resposta;
    EXPECT_EQ(r.codigoDeErro, c.erro) << c.resposta;
    EXPECT_EQ(r.mensagemRetorno, c.mensagem) << c.resposta;
    EXPECT_EQ(r.codigoSEFAZ, c.sefaz) << c.resposta;
    EXPECT_EQ(r.mensagemSEFAZ, c.mensagemSefaz) << c.resposta;
    EXPECT_EQ(r.RetornoLst.size(), c.campos) << c.resposta;
    EXPECT_EQ(r.RetornoStr(), c.resposta);
  }
  // Reading ignores case and also takes DESCONECTADO, while writing gives NAO_CONECTADO, so a
  // status may not return as the text it came from.
  EXPECT_EQ(StrToStatusLan("conectado"), TZUZiSATStatusLan::lanCONECTADO);
  EXPECT_EQ(StrToStatusLan("DESCONECTADO"), TZUZiSATStatusLan::lanNAO_CONECTADO);
  EXPECT_EQ(StatusLanToStr(TZUZiSATStatusLan::lanNAO_CONECTADO), "NAO_CONECTADO");
  EXPECT_EQ(StrToNivelBateria("baixo"), TZUZiSATNivelBateria::batBAIXO);
  EXPECT_EQ(StrToEstadoOperacao("bloqueio_sefaz"), TZUZiSATEstadoOperacao::opBLOQUEIO_SEFAZ);
  EXPECT_EQ(StrToEstadoOperacao("?"), TZUZiSATEstadoOperacao::opDESBLOQUEADO);
  EXPECT_EQ(EstadoOperacaoToStr(TZUZiSATEstadoOperacao::opBLOQUEIO_DESATIVACAO), "BLOQUEIO_DESATIVACAO");
}

TEST(SatComponente, FoldersLogAndSettings) {
  test::TempDir dir;
  TZUZiSAT sat;
  auto& arq = sat.ConfigArquivos();
  // The closing slash is dropped when the folder is stored; CalcPath puts one at the end of its
  // result.
  arq.SetPastaCFeVenda(dir.Path() + "/vendas/");
  EXPECT_EQ(arq.PastaCFeVenda(), dir.Path() + "/vendas");
  const auto data = platform::EncodeDate(2024, 3, 5);
  // The levels come in the order CNPJ, model, year, month, day. Without the year level the month
  // carries it, 202403 instead of 2024/03. The CNPJ loses its punctuation, and an empty one is
  // replaced by the issuer's from Config.
  const struct {
    bool cnpj, modelo, ano, mes, dia;
    std::string cnpjDado, pasta;
  } casos[] = {
      {false, false, true, true, true, "", "/vendas/2024/03/05/"},
      {false, false, false, true, true, "", "/vendas/202403/05/"},
      {true, true, true, false, false, "11.222.333/0001-81", "/vendas/11222333000181/CFe/2024/"},
      {true, false, false, false, false, "", "/vendas/99888777000166/"},  // the issuer's CNPJ
      {false, false, false, false, false, "", "/vendas/"},
  };
  sat.Config().emit_CNPJ = "99.888.777/0001-66";
  for (const auto& c : casos) {
    arq.SepararPorCNPJ = c.cnpj;
    arq.SepararPorModelo = c.modelo;
    arq.SepararPorAno = c.ano;
    // Switching the month off clears the day, and switching the day on brings the month with it,
    // so the month is set first.
    arq.SetSepararPorMes(c.mes);
    arq.SetSepararPorDia(c.dia);
    EXPECT_EQ(arq.CalcPath("", c.cnpjDado, data), dir.Path() + c.pasta) << c.pasta;
  }
  arq.SepararPorAno = true;
  arq.SetSepararPorMes(false);
  EXPECT_FALSE(arq.SepararPorDia());
  arq.SetSepararPorDia(true);
  EXPECT_TRUE(arq.SepararPorMes());
  // The event runs last and may rewrite the finished folder, here adding a level after the day.
  sat.OnCalcPath = [](std::string& p, const std::string&, platform::TDateTime) { p += "x/"; };
  EXPECT_EQ(arq.CalcPath(dir.Path(), "", data), dir.Path() + "/2024/03/05/x/");

  sat.DoLog("nada");  // no ArqLOG: nothing, no failure
  sat.ArqLOG = dir / "ZUZiSAT.log";
  sat.DoLog("Impressão");
  bool tratar = true;
  // The flag tells DoLog that the event has dealt with the message: true keeps it out of the file.
  // tratar is captured by reference, so changing it below changes the answer.
  sat.OnGravarLog = [&](const std::string&, bool& tratado) { tratado = tratar; };
  sat.DoLog("tratado");
  tratar = false;
  sat.DoLog("fim");
  const std::string log = test::ReadFile(sat.ArqLOG);
  const std::vector<std::string> linhas{log.substr(0, log.find("\r\n")), log.substr(log.find("\r\n") + 2)};
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  // The time stamp takes 21 characters and changes from run to run, so just one slash and one
  // colon of it are checked. The letter ã is the single byte E3, not the two bytes of UTF-8.
  EXPECT_EQ(linhas[0].substr(21), " - Impress\xE3o");  // single-byte text
  EXPECT_EQ(linhas[0][2], '/');
  EXPECT_EQ(linhas[0][17], ':');
  EXPECT_TRUE(linhas[1].starts_with(linhas[1].substr(0, 21)));
  EXPECT_NE(log.find(" - fim\r\n"), std::string::npos);

  // After trimming, a path that ends in a slash is a folder and gets the file name SAT.DLL; a path
  // with a file name is kept.
  sat.SetNomeDLL("  /opt/sat/  ");
  EXPECT_EQ(sat.NomeDLL(), "/opt/sat/SAT.DLL");
  sat.SetNomeDLL(" /opt/sat/libsat.so ");
  EXPECT_EQ(sat.NomeDLL(), "/opt/sat/libsat.so");
  sat.SetModelo(TZUZiSATModelo::satDinamico_cdecl);
  EXPECT_EQ(sat.Modelo(), TZUZiSATModelo::satDinamico_cdecl);
  EXPECT_THROW(sat.SetModelo(TZUZiSATModelo::mfe_Integrador_XML), EZUZiSATErro);
  EXPECT_EQ(sat.Modelo(), TZUZiSATModelo::satDinamico_cdecl);
  sat.Config().SetEhUTF8(true);
  EXPECT_EQ(sat.Config().PaginaDeCodigo, 65001);
  sat.Config().SetEhUTF8(false);
  EXPECT_EQ(sat.Config().PaginaDeCodigo, 0);
  EXPECT_EQ(sat.Config().infCFe_versaoDadosEnt, 0.07);
  EXPECT_EQ(arq.PrefixoArqCFeCanc, "ADC");

  // The link goes both ways and is dropped by whichever side goes first.
  {
    // The inner block ends the extract's life before the component's, so the last check sees the
    // link cleared and not a pointer to a destroyed object.
    TZUZiSATExtratoESCPOS extrato;
    extrato.SetSAT(&sat);
    EXPECT_EQ(sat.Extrato(), &extrato);
    EXPECT_EQ(extrato.GetSeparadorPathPDF("/tmp/pdf"), "/tmp/pdf/SAT");
  }
  EXPECT_EQ(sat.Extrato(), nullptr);
}

}  // namespace
}  // namespace vx::printing
