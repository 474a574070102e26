// The NFC-e DANFE and the other fiscal receipts composed for the receipt printer.
#include <gtest/gtest.h>

#include "invoice/component/notas_fiscais.h"
#include "printing/danfe_escpos_fixture.h"
#include "printing/escpos/texto_bobina.h"

namespace vx::printing {
namespace {

using test_escpos::DanfeEscposTest;
using test_escpos::Momento;
using test_escpos::Reais;

// The entry that starts with the prefix, or "" (the first one).
std::string EntradaComecando(const std::vector<std::string>& entradas, const std::string& prefixo) {
  // The returned string is a copy of the whole entry, so callers can compare it in full. A missing
  // entry also gives "", which lets TaxesAndChange expect "" for a receipt without a change line.
  for (const auto& e : entradas)
    if (e.starts_with(prefixo)) return e;
  return "";
}

// The search resumes one character after the start of a hit, not after its end, so overlapping
// hits count too: "aa" occurs twice in "aaa".
int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

TEST_F(DanfeEscposTest, NfceOn48ColumnsMatchesItsGoldenText) {
  printer->SetColunasFonteNormal(48);
  danfe->ImprimirDANFE(&nfe);
  ConfereGolden("nfce_48.txt");
  // The buffer is empty again after printing, yet the text can still be checked because the
  // fixture's OnChange handler copied the entries into entradas as they were added.
  EXPECT_EQ(printer->Buffer().Count(), 0);
  EXPECT_TRUE(Contem("<c>CONSUMIDOR NÃO IDENTIFICADO"));
  EXPECT_TRUE(Contem("<c>Qtde. total de itens" + std::string(41, ' ') + "003\n"));  // justified to 64
  EXPECT_TRUE(Contem("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
  EXPECT_TRUE(Contem("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>4</qrcode_largura>"
                     "<qrcode>QR-NFCE-123</qrcode>"));
  // The cut tag has to be the last entry; anything added after it would land on the next receipt's
  // paper.
  EXPECT_EQ(entradas.back(), "</corte>");
  EXPECT_FALSE(Contem("<mp>"));
}

// Runs the same note through three layouts. The printer and the DANFE object are shared by the
// cases, so a case states the value of every setting it depends on instead of relying on what the
// previous one left.
TEST_F(DanfeEscposTest, ColumnsCondensedTypeAndPageModeDecideTheLayout) {
  const struct {
    const char* golden;
    int32_t colunas;
    bool condensado, lateral, umaLinha;
  } casos[] = {
      // Lateral settings on, but 42 columns never use page mode.
      {"nfce_42_duas_linhas.txt", 42, true, true, false},
      // Without condensed type: no "<c>", W is the normal width (42: second item line and
      // totals not expanded).
      {"nfce_42_sem_condensado.txt", 42, false, false, false},
      {"nfce_48_lateral.txt", 48, true, true, true},
  };
  for (const auto& c : casos) {
    // ConfereGolden compares the entire captured text, so entries left from the previous case
    // would make this one differ from its golden file.
    entradas.clear();
    printer->SetColunasFonteNormal(c.colunas);
    danfe->SuportaCondensado = c.condensado;
    danfe->ImprimeLogoLateral = c.lateral;
    danfe->ImprimeQRCodeLateral = c.lateral;
    danfe->SetImprimeEmUmaLinha(c.umaLinha);
    danfe->ImprimirDANFE(&nfe);
    ConfereGolden(c.golden);
    // Page mode needs both conditions. The first case has the lateral settings on with 42 columns
    // and must show no "<mp>"; the last has them on with 48 and must show it.
    EXPECT_EQ(Contem("<mp>"), c.colunas >= 48 && c.lateral) << c.golden;
    EXPECT_EQ(Contem("<c>"), c.condensado) << c.golden;
  }
}

TEST_F(DanfeEscposTest, ItemLines) {
  printer->SetColunasFonteNormal(48);
  // Items counts from zero, so index 1 is the second item, FEIJAO CARIOCA, worth 12,00. Its net
  // value becomes 12,00 + 1,00 + 0,50 - 2,00 = 11,50. The first item keeps the fixture's discount:
  // 51,80 - 1,80 = 50,00.
  auto& item = nfe.Det.Items(1);
  item.infAdProd = "LOTE 7";
  item.Prod.vFrete = Reais(1);
  item.Prod.vOutro = Reais(0.5);
  item.Prod.vDesc = Reais(2);
  danfe->ImprimirDANFE(&nfe);
  // 2 prints whole, 1.5 with the factory's mask; the long description is cut to its room.
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>001"),
            "</ae><c>001 001 ARROZ TIPO 1 5KG" + std::string(22, ' ') + "2 UN X 25,90 51,80");
  // The 22 characters of "002 002 FEIJAO CARIOCA", 22 spaces and the 20 of "1,50 KG X 8,00 12,00"
  // fill the 64 condensed columns. The additional text is part of the same entry and is indented
  // by 8, the length of "002 002 ", so it starts under the description.
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>002"),
            "</ae><c>002 002 FEIJAO CARIOCA" + std::string(22, ' ') + "1,50 KG X 8,00 12,00\r\n" +
                std::string(8, ' ') + "LOTE 7");
  // The code part takes 8 columns and the quantity and values take 16. With one separating space
  // that leaves 39 for the description, which therefore ends at "900ML" and loses "MARCA EXEMPLO".
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>003"),
            "</ae><c>003 003 OLEO DE SOJA REFINADO GARRAFA PET 900ML 1 UN X 7,50 7,50");
  // The net value shows on the last adjustment line only.
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>Desconto           -1,80"),
            "</ae><c>Desconto           -1,80" + std::string(35, ' ') + "50,00");
  // The amount is part of the prefix because two items have a discount line and the helper returns
  // the first match. This line is not the item's last adjustment, so blanks fill the 40 columns
  // where a net value would end: 24 + 40 = 64.
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>Desconto           -2,00"),
            "</ae><c>Desconto           -2,00" + std::string(40, ' '));
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>Frete"), "</ae><c>Frete           +1,00" + std::string(43, ' '));
  // Padding counts characters, not bytes: "Acréscimo" takes 9 columns although its "é" is two
  // bytes in UTF-8, giving 25 + 34 + 5 = 64.
  EXPECT_EQ(EntradaComecando(entradas, "</ae><c>Acréscimo"),
            "</ae><c>Acréscimo           +0,50" + std::string(34, ' ') + "11,50");

  // Two lines: W 64 pads the quantity, unit and unit value; W below 48 justifies the three.
  const struct {
    int32_t colunas;
    bool condensado;
    // Second line expected for the first item. With 64 columns it is 30 + 29 + 5 characters; with
    // 42 it is 1 + 13 + 10 + 13 + 5, the free space being shared by the two gaps.
    std::string segunda;
  } duas[] = {
      {48, true, "</ae><c>2               UN     X 25,90" + std::string(29, ' ') + "51,80"},
      {42, false, "</ae>2" + std::string(13, ' ') + "UN X 25,90" + std::string(13, ' ') + "51,80"},
  };
  danfe->SetImprimeEmUmaLinha(false);
  for (const auto& d : duas) {
    entradas.clear();
    printer->SetColunasFonteNormal(d.colunas);
    danfe->SuportaCondensado = d.condensado;
    danfe->ImprimirDANFE(&nfe);
    const std::string c = d.condensado ? "<c>" : "";
    // The first line must match as a whole entry, which a one-line item would not, since its
    // values follow the description. The second line is then the next entry. ASSERT stops the test
    // before the iterator is dereferenced if nothing matched.
    auto it = std::find(entradas.begin(), entradas.end(), "</ae>" + c + "001 001 ARROZ TIPO 1 5KG");
    ASSERT_NE(it, entradas.end()) << d.colunas;
    EXPECT_EQ(*(it + 1), d.segunda) << d.colunas;
  }
}

// Shows which source wins. Separate taxes set on the DANFE object print with their sum, 1 + 2 + 3
// = 6,00; when the three are zero, the note's own vTotTrib of 9,75 prints instead. For change, the
// note's value comes first (2 against 7 prints 2,00), a zero there falls back to the DANFE
// object's 7,00, and two zeros print no line.
TEST_F(DanfeEscposTest, TaxesAndChange) {
  printer->SetColunasFonteNormal(48);
  const struct {
    double fed, est, mun, trocoNota, trocoDanfe;
    std::string tributos, troco;
  } casos[] = {
      {1, 2, 3, 10.5, 0,
       "<c>Tributos Incidentes Lei Federal 12.741/12 - Total R$ 6,00 \r\nFederal R$ 1,00 Estadual R$ 2,00 Municipal "
       "R$ 3,00",
       "<c>Troco R$" + std::string(51, ' ') + "10,50"},
      {0, 0, 0, 2, 7, "<c>Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 9,75",
       "<c>Troco R$" + std::string(52, ' ') + "2,00"},
      {0, 0, 0, 0, 7, "<c>Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 9,75",
       "<c>Troco R$" + std::string(52, ' ') + "7,00"},
      {0, 0, 0, 0, 0, "<c>Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 9,75", ""},
  };
  for (const auto& c : casos) {
    entradas.clear();
    danfe->vTribFed = Reais(c.fed);
    danfe->vTribEst = Reais(c.est);
    danfe->vTribMun = Reais(c.mun);
    nfe.pag.vTroco = Reais(c.trocoNota);
    danfe->vTroco = Reais(c.trocoDanfe);
    danfe->ImprimirDANFE(&nfe);
    EXPECT_EQ(EntradaComecando(entradas, "<c>Tributos"), c.tributos);
    EXPECT_EQ(EntradaComecando(entradas, "<c>Troco"), c.troco);
  }
}

// An offline note in production with its protocol number removed, so the receipt has to say that
// authorisation is pending where an authorised one would show its protocol.
TEST_F(DanfeEscposTest, ContingencyWithoutProtocol) {
  printer->SetColunasFonteNormal(48);
  nfe.Ide.tpEmis = invoice::TdfeTipoEmissao::teOffLine;
  nfe.Ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  nfe.procNFe.nProt.clear();
  danfe->ImprimirDANFE(&nfe);
  ConfereGolden("nfce_48_contingencia.txt");
  const std::string t = Texto();
  // Counted rather than searched for, because Contem cannot tell one occurrence from two.
  EXPECT_EQ(Ocorrencias(t, "EMITIDA EM CONTINGÊNCIA"), 2);
  // In the captured text a plain line break ends an entry, while "¶" marks a break inside one. The
  // expected string thus also fixes that the contingency notice and the pending line share one
  // entry, directly after the title's entry.
  EXPECT_TRUE(Contem("</ce><c><n>Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica</n>\n"
                     "</ce></fn><e><n>EMITIDA EM CONTINGÊNCIA</n></e>¶\n"
                     "<c><n>=================== Pendente de autorização ====================</n>"));
  // The bold's closing tag prints nothing: the copy's name stays on the line it fits.
  EXPECT_TRUE(Contem("NFC-e nº 000000123 Série 001 10/05/2024 14:30:00</n> Via Consumidor¶\n"));
  EXPECT_FALSE(Contem("Protocolo de Autorização"));
}

TEST_F(DanfeEscposTest, LateralQrCodeInPageMode) {
  printer->SetColunasFonteNormal(48);
  danfe->ImprimeQRCodeLateral = true;
  danfe->ImprimirDANFE(&nfe);
  // The QR height 248 puts the code at left 73, 197 wide; the region is as tall as the
  // taller of the code and the side text.
  const std::string regiao = EntradaComecando(entradas, "<mp>");
  EXPECT_TRUE(regiao.starts_with("<mp><mp_direcao>0</mp_direcao><mp_esquerda>73</mp_esquerda><mp_topo>0</mp_topo>"
                                 "<mp_altura>744</mp_altura><mp_largura>197</mp_largura>"))
      << regiao;
  // The side text starts where the code's region ends, 73 + 197 = 270, and has the same height of
  // 744, so the two regions stand next to each other without overlapping.
  EXPECT_TRUE(Contem("<mp_esquerda>270</mp_esquerda><mp_topo>0</mp_topo><mp_altura>744</mp_altura>"
                     "<mp_largura>325</mp_largura><mp_espaco>0</mp_espaco></mp_configurar>¶\n<c>CONSUMIDOR"));

  // A QR text too big for page mode fails, and nothing of the receipt stays behind.
  nfe.infNFeSupl.qrCode = std::string(600, 'Q');
  EXPECT_EQ(test::ErrorOf([&] { danfe->ImprimirDANFE(&nfe); }), "QRCode muito grande");
  EXPECT_EQ(printer->Buffer().Count(), 0);
}

// Checks the bytes sent, not the tag text. Expected strings holding a zero byte are built with an
// explicit length, as a plain literal would end at that byte. In the QR command the length byte
// 0x0E is 14: the 3 characters of "1P0" plus the 11 of the QR text.
TEST_F(DanfeEscposTest, ReceiptBytesOnAFilePort) {
  test::TempDir dir;
  printer->SetPorta("FILE:" + (dir / "recibo.prn"));
  printer->SetColunasFonteNormal(48);
  danfe->ImprimirDANFE(&nfe);
  // The printer is deactivated before the file is read, so that the comparison works on finished
  // output.
  printer->Desativar();
  const std::string bytes = test::ReadFile(dir / "recibo.prn");
  // QR code stored with its data (GS ( k, function 80) and printed (function 81).
  EXPECT_NE(bytes.find(std::string("\x1D(k\x0E\x00", 5) + "1P0QR-NFCE-123" + std::string("\x1D(k\x03\x00", 5) + "1Q0"),
            std::string::npos);
  // The text in the printer's code page 850: "Ã" is 0xC7.
  EXPECT_NE(bytes.find("CONSUMIDOR N\xC7O IDENTIFICADO"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with(std::string("\x1D\x56\x00", 3))) << platform::BytesToHex(bytes.substr(bytes.size() - 8));
}

// --- the other reports ------------------------------------------------------------------

class OutrosRelatoriosTest : public DanfeEscposTest {
 protected:
  // The base SetUp must run first: it creates the printer and fills nfe, which is then assigned to
  // a note in the component. Reports called with nullptr take their note from there.
  void SetUp() override {
    DanfeEscposTest::SetUp();
    printer->SetColunasFonteNormal(48);
    componente.NotasFiscais().Add().NFe().Assign(nfe);
  }
  // Creates the event container on the first call and appends to it on later ones. The event's
  // request data goes into InfEvento and the registration's answer into RetInfEvento; the caller
  // adds the justification through the returned reference.
  invoice::evento::TInfEventoCollectionItem& NovoEvento() {
    if (!componente.EventoNFe()) componente.SetEventoNFe(std::make_shared<invoice::evento::TEventoNFe>());
    auto& ev = componente.EventoNFe()->Evento.New();
    ev.InfEvento.tpEvento = invoice::TdfeTpEvento::teCancelamento;
    ev.InfEvento.SetcOrgao(35);
    ev.InfEvento.dhEvento = Momento(11, 9, 0, 0);
    ev.InfEvento.nSeqEvento = 1;
    ev.InfEvento.versaoEvento = "1.00";
    ev.RetInfEvento.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
    ev.RetInfEvento.xMotivo = "Evento registrado e vinculado a NF-e";
    ev.RetInfEvento.nProt = "135240000099999";
    ev.RetInfEvento.dhRegEvento = Momento(11, 9, 0, 3);
    return ev;
  }
};

TEST_F(OutrosRelatoriosTest, EventReport) {
  auto& ev = NovoEvento();
  ev.InfEvento.detEvento.xJust = "CLIENTE DESISTIU DA COMPRA";
  // A correction text is filled in on a cancellation event to prove that the report leaves it out.
  ev.InfEvento.detEvento.xCorrecao = "NAO IMPRESSA";
  danfe->ImprimirEVENTO(nullptr);
  ConfereGolden("evento_48.txt");
  EXPECT_TRUE(Contem("</fn></ae>CLIENTE DESISTIU DA COMPRA"));
  EXPECT_FALSE(Contem("NAO IMPRESSA"));

  // A DANFE printed as cancelled is the same report.
  const std::string evento = Texto();
  // The first report's text was saved above as a string, so clearing the entries lets the second
  // report be compared with it as a whole.
  entradas.clear();
  danfe->NFeCancelada = true;
  danfe->ImprimirDANFE(nullptr);
  EXPECT_EQ(Texto(), evento);

  // Without events: the header, the consumer, the QR block and the footer only.
  componente.EventoNFe()->Evento.Clear();
  // The container stays assigned and just its list is emptied. The flag is reset because the
  // cancelled report is now called directly rather than reached through ImprimirDANFE.
  danfe->NFeCancelada = false;
  entradas.clear();
  danfe->ImprimirDANFECancelado(nullptr);
  EXPECT_FALSE(Contem("EVENTO"));
  EXPECT_FALSE(Contem("Nota Fiscal para Consumidor Final"));
  // ASSERT rather than EXPECT, because the checks below index into the entries up to number 7.
  ASSERT_EQ(entradas.size(), 8u) << Texto();  // four header lines, consumer, QR block, system, cut
  EXPECT_TRUE(entradas[4].starts_with("<c>CONSUMIDOR NÃO IDENTIFICADO"));
  EXPECT_TRUE(entradas[5].starts_with("</fn></linha_simples>\r\n</ce>Consulta via leitor de QR Code"));
  EXPECT_EQ(entradas[7], "</corte>");
}

TEST_F(OutrosRelatoriosTest, VoidingReport) {
  auto inut = std::make_shared<invoice::evento::TInutNFe>();
  // The test fills nothing but the answer part, so the printed range "10 a 20" has to come from
  // RetInutNFe.
  auto& r = inut->RetInutNFe;
  r.cUF = 35;
  r.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  r.ano = 24;
  r.Modelo = 65;
  r.Serie = 1;
  r.nNFIni = 10;
  r.nNFFin = 20;
  r.cStat = 102;
  r.xMotivo = "Inutilizacao de numero homologado";
  r.nProt = "135240000077777";
  r.dhRecbto = Momento(12, 8, 5, 9);
  r.xJust = "FALHA NO SISTEMA DE EMISSAO";
  componente.SetInutNFe(inut);
  printer->Ativar();  // the report does not open the printer itself
  danfe->ImprimirINUTILIZACAO(nullptr);
  ConfereGolden("inutilizacao_48.txt");
  EXPECT_TRUE(Contem("\nNUM. INUTILIZADA: 10 a 20\n"));
}

TEST_F(OutrosRelatoriosTest, SummaryDanfeHasNoItemsAndKeepsTheSetting) {
  danfe->ImprimirDANFEResumido(nullptr);
  EXPECT_FALSE(Contem("#"));
  EXPECT_FALSE(Contem("ARROZ"));
  EXPECT_TRUE(Contem("Qtde. total de itens"));
  EXPECT_TRUE(danfe->ImprimeItens);
  // Starting from false shows that the summary puts back the value it found; a version that simply
  // set the flag to true afterwards would pass the first half and fail here.
  danfe->ImprimeItens = false;
  danfe->ImprimirDANFEResumido(nullptr);
  EXPECT_FALSE(danfe->ImprimeItens);

  danfe->ImprimeItens = true;
  danfe->ImprimeQRCodeLateral = true;
  // The oversized code makes the summary fail midway, which needs page mode and so the 48 columns
  // set in SetUp. The items setting must be restored on this path too.
  nfe.infNFeSupl.qrCode = std::string(600, 'Q');
  EXPECT_EQ(test::ErrorOf([&] { danfe->ImprimirDANFEResumido(&nfe); }), "QRCode muito grande");
  EXPECT_TRUE(danfe->ImprimeItens);
}

TEST_F(OutrosRelatoriosTest, FreeText) {
  std::vector<std::string> enviados;
  // The handler collects what would go to the device and sets tratado to report it as handled.
  printer->SetOnEnviarStringDevice([&](const std::string& b, bool& tratado) {
    enviados.push_back(b);
    tratado = true;
  });
  printer->Ativar();
  // Two copies are requested. The text is composed once, hence a single set of entries, but it is
  // sent twice with identical content.
  danfe->ImprimirRelatorio({}, 2, true, true);
  EXPECT_EQ(entradas, (std::vector<std::string>{"</zera></ce></logo></ae>", "</corte>"}));
  ASSERT_EQ(enviados.size(), 2u);
  EXPECT_EQ(enviados[0], enviados[1]);

  // With both flags off the opening entry has no logo or centring tags, and a line feed tag takes
  // the place of the cut. Tags inside the caller's lines reach the buffer unchanged.
  entradas.clear();
  danfe->ImprimirRelatorio({"<n>linha</n>", "outra"}, 1, false, false);
  EXPECT_EQ(entradas, (std::vector<std::string>{"</zera></ae>", "<n>linha</n>", "outra", "</pular_linhas>"}));

  // A bitmap named in free text stays inside the printer's image folders.
  entradas.clear();
  EXPECT_EQ(test::ErrorOf([&] { danfe->ImprimirRelatorio({"<bmp>/etc/passwd</bmp>"}, 1, true, false); }),
            "Arquivo: /etc/passwd fora das pastas permitidas para imagens");
  EXPECT_EQ(printer->Buffer().Count(), 0);
}

TEST_F(DanfeEscposTest, ErrorsLeaveNoLinesBehind) {
  auto semImpressora = std::make_shared<TZUZiNFeDANFeESCPOS>();
  auto semComponente = std::make_shared<TZUZiNFeDANFeESCPOS>();
  semComponente->SetPosPrinter(printer);
  // This is the fixture's own object, not a second one. The base SetUp fills nfe without adding it
  // to the component, so a nullptr call finds no note, while calls given &nfe get as far as the
  // missing event or voiding data.
  auto semNota = danfe;  // its component holds no note
  const struct {
    std::function<void()> chamada;
    std::string erro;
  } casos[] = {
      {[&] { semImpressora->ImprimirDANFE(&nfe); }, "Componente PosPrinter não associado"},
      {[&] { semImpressora->ImprimirRelatorio({"x"}); }, "Componente PosPrinter não associado"},
      {[&] { semComponente->ImprimirDANFE(nullptr); }, "Componente ZUZiNFe não atribuído"},
      {[&] { semComponente->ImprimirEVENTO(nullptr); }, "Componente ZUZiNFe não atribuído"},
      {[&] { semComponente->ImprimirINUTILIZACAO(&nfe); }, "Componente ZUZiNFe não atribuído"},
      {[&] { semNota->ImprimirDANFECancelado(nullptr); },
       "XML da NFe não informado, obrigatório para o modelo ESCPOS"},
      {[&] { semNota->ImprimirEVENTO(&nfe); }, "Arquivo de Evento não informado!"},
      {[&] { semNota->ImprimirINUTILIZACAO(&nfe); }, "Objeto de inutilização não atribuído."},
  };
  for (const auto& c : casos) {
    // A waiting line is planted before each call so that the count afterwards tells whether the
    // failed call emptied the buffer.
    printer->Buffer().Add("linha de um recibo anterior");
    EXPECT_EQ(test::ErrorOf(c.chamada), c.erro);
    // Lines waiting from before are dropped with the failed receipt; a printer of another
    // DANFE printer is left alone.
    EXPECT_EQ(printer->Buffer().Count(), c.erro == "Componente PosPrinter não associado" ? 1 : 0) << c.erro;
    // The first two cases leave their planted line in place; without this the second would count 2
    // instead of 1.
    printer->Buffer().Clear();
  }
}

}  // namespace
}  // namespace vx::printing
