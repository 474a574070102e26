// The receipt printer's tag vocabulary and the ESC/POS bytes it produces, the code pages
// and the print pipeline (initialisation, buffer, copies).
#include <gtest/gtest.h>

#include "devices/channel/channel_test_support.h"
#include "devices/posprinter_test_bytes.h"
#include "devices/posprinter/escpos_epson.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "support/texto_regex.h"

namespace vx::devices {
namespace {

using test::ErrorOf;

using testing::H;
using testing::Hex;

// A component whose sends are captured instead of reaching a port.
struct Capturado {
  // Declared before blocos, so it is destroyed after it; the handler below only touches blocos
  // while a print call is running.
  TZUZiPosPrinter pp;
  std::vector<std::string> blocos;
  explicit Capturado(TZUZiPosPrinterModelo modelo = ppEscPosEpson) {
    pp.SetModelo(modelo);
    pp.SetPorta("NULL");
    // Setting tratado marks the block as handled. The lambda keeps this, so a Capturado must stay
    // where it was built: in a copy the handler would still write to the first object's blocos. It
    // is installed before Ativar, and the tests that expect one block after one Imprimir also show
    // that activating an Epson sends nothing by itself.
    pp.SetOnEnviarStringDevice([this](const std::string& b, bool& tratado) {
      blocos.push_back(b);
      tratado = true;
    });
    pp.Ativar();
  }
};

// Decodes tags on a printer that has a model but no port and is never activated, so turning tags
// into bytes needs neither.
TEST(PosPrinterCommands, EscPosTagBytes) {
  // Five GS ( k commands in a fixed order: model, module width 4, error level, store the data,
  // print it. The stored length counts the text plus three bytes, so "abc" gives 06 00.
  const std::string qrAbc = H("1D 28 6B 04 00 31 41 32 00  1D 28 6B 03 00 31 43 04  1D 28 6B 03 00 31 45 30"
                              "  1D 28 6B 06 00 31 50 30 61 62 63  1D 28 6B 03 00 31 51 30");
  // ESC ! takes one mask, so each change resends what is still on: bold 08, then bold with
  // expanded 28, then expanded alone 20. Bar codes open with width, height and text position, 2,
  // 50 (hex 32) and none by default, and a width of 9 is held to 4. EAN-13 drops the dash of
  // "12-34" and fills with zeros to twelve digits. Code 128 C packs digits in pairs: "12345"
  // becomes 01 23 45, sent as 01 17 2D, and the length 05 includes the two bytes of the code set
  // prefix.
  struct Caso {
    // Block widths follow the current font: 48 columns normal, 64 condensed, 24 expanded. "TEXTO"
    // leaves 43 spare columns, split 21 before and 22 after, so the odd one goes right. Two-byte
    // values go low byte first: a height of 800 is 20 03 and a position of 300 is 2C 01. Logo
    // codes 49 and 0 select the FS p form, where 49, the digit '1', is sent as 01; the pair 48 and
    // 49 goes out unchanged in GS ( L.
    std::string entrada, esperado;
  } casos[] = {
      // ESC ! carries every attribute still on.
      {"<n>", H("1B 21 08")},
      {"<n><e></n>", H("1B 21 08 1B 21 28 1B 21 20")},
      {"<c><s></c>", H("1B 21 01 1B 21 81 1B 21 80")},
      {"<in>", H("1D 42 01")},
      {"</fb>", H("1B 4D 01")},
      {"</fa>", H("1B 4D 00")},
      {"<i>X</i>", "X"},  // not supported by the Epson set
      {"<msi>123</msi>", "123"},  // an unsupported block prints its content
      {"</ce></ad></ae>", H("1B 61 01 1B 61 02 1B 61 00")},
      {"</beep>", H("1B 28 41 05 00 61 64 01 32 32")},
      {"</abre_gaveta>", H("1B 70 00 32 C8")},
      {"<abre_gaveta>2</abre_gaveta>", H("1B 70 01 32 C8")},
      {"</zera>", H("1B 40 1B 32 1B 74 02")},
      {"<mp>X</mp>", H("1B 4C 'X' 1B 0C 1B 53")},
      {"<ean13>123456789012</ean13>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C '123456789012'")},
      {"<ean13>12-34</ean13>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C '000000001234'")},
      {"<barra_mostrar>1</barra_mostrar><barra_largura>9</barra_largura><barra_altura>80</barra_altura>"
       "<ean8>1234567</ean8>",
       H("1D 77 04 1D 68 50 1D 48 02 1D 6B 44 07 '1234567'")},
      {"<code128c>12345</code128c>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 43 01 17 2D")},
      {"<code128>ABC</code128>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 '{BABC'")},
      {"<code128>{A12</code128>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '{A12'")},
      {"<inter>123</inter>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 46 04 '0123'")},
      {"<std>123</std>", "123"},  // no ESC/POS symbology: printed as text
      {"<qrcode>abc</qrcode>", qrAbc},
      {"<qrcode_tipo>x</qrcode_tipo><qrcode_largura>20</qrcode_largura><qrcode_error>3</qrcode_error>"
       "<qrcode>a</qrcode>",
       H("1D 28 6B 04 00 31 41 32 00  1D 28 6B 03 00 31 43 10  1D 28 6B 03 00 31 45 33"
         "  1D 28 6B 04 00 31 50 30 61  1D 28 6B 03 00 31 51 30")},
      {"<mp_direcao>1</mp_direcao><mp_esquerda>0</mp_esquerda><mp_topo>0</mp_topo><mp_largura>512</mp_largura>"
       "<mp_altura>800</mp_altura><mp_espaco>0</mp_espaco></mp_configurar>",
       H("1B 54 03 1B 32 1B 57 00 00 00 00 00 02 20 03")},
      {"<mp_pos>10,300</mp_pos>", H("1B 24 0A 00 1D 24 2C 01")},
      {"<logo_kc1>49</logo_kc1><logo_kc2>0</logo_kc2></logo>", H("1C 70 01 00")},
      {"<logo_kc1>49</logo_kc1><logo_kc2>0</logo_kc2><logo_fatorx>2</logo_fatorx><logo_fatory>2</logo_fatory>"
       "</logo>",
       H("1C 70 01 03")},
      {"<logo_kc1>48</logo_kc1><logo_kc2>49</logo_kc2></logo>", H("1D 28 4C 06 00 30 45 30 31 01 01")},
      {"<logo_imprimir>0</logo_imprimir></logo>", ""},
      {"<ce>TEXTO</ce>", std::string(21, ' ') + "TEXTO" + std::string(22, ' ')},
      {"<ad>" + std::string(50, 'x') + "</ad>", std::string(48, 'x')},
      {"<ae>ab</ae>|", "ab" + std::string(46, ' ') + "|"},
      {"</linha_simples>", std::string(48, '-')},
      {"<c></linha_simples>", H("1B 21 01") + std::string(64, '-')},
      {"<e></linha_dupla>", H("1B 21 20") + std::string(24, '=')},
      {"<ignorar_tags><n></ignorar_tags>", "<n>"},
      {"a < b <x>", "a < b <x>"},
  };
  for (const auto& c : casos) {
    // Each row needs a fresh component because tags leave state behind: a bar height of 80 set by
    // one row would replace the 32 expected by the rows after it.
    TZUZiPosPrinter pp;
    pp.SetModelo(ppEscPosEpson);
    // The tag text is streamed so that a failure names its row.
    EXPECT_EQ(Hex(pp.TagProcessor().DecodificarTagsFormatacao(c.entrada)), Hex(c.esperado)) << c.entrada;
  }
}

// One printer serves the whole test, so each setting and tag acts on the state left by the lines
// above it.
TEST(PosPrinterCommands, CutsFeedsAndSettings) {
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  pp.SetLinhasEntreCupons(2);
  auto dec = [&](const std::string& s) { return pp.TagProcessor().DecodificarTagsFormatacao(s); };
  // The cut feeds LinhasEntreCupons lines first, each a space and a line feed, so two lines give
  // 20 0A twice before GS V.
  EXPECT_EQ(dec("</corte>"), H("20 0A 20 0A 1D 56 00"));
  pp.SetTipoCorte(ctParcial);
  EXPECT_EQ(dec("</corte>"), H("20 0A 20 0A 1D 56 01"));
  // Without cutting, the tag still feeds the paper; just the GS V command is dropped.
  pp.SetCortaPapel(false);
  EXPECT_EQ(dec("</corte>"), H("20 0A 20 0A"));
  // The two configured lines, one more from </lf>, then a bare carriage return.
  EXPECT_EQ(dec("</pular_linhas></lf></cr>"), H("20 0A 20 0A 20 0A 0D"));

  // Configuration tags produce no bytes. Their value is stored in the component and takes effect
  // when a later code is printed.
  EXPECT_EQ(dec("<barra_altura>80</barra_altura>"), "");
  EXPECT_EQ(pp.ConfigBarras().Altura, 80);
  EXPECT_EQ(dec("<qrcode_largura>20</qrcode_largura>"), "");
  // A module width above the limit is stored as 16 instead of being refused.
  EXPECT_EQ(pp.ConfigQRCode().GetLarguraModulo(), 16);
  dec("<qrcode_tipo>A</qrcode_tipo>");
  // A type that is not a number ends as 2, the model that a plain <qrcode> uses too.
  EXPECT_EQ(pp.ConfigQRCode().GetTipo(), 2);

  // Tracked state: font, alignment and page mode follow the tags.
  dec("<c></ad><mp>");
  EXPECT_TRUE(pp.FonteStatus().Contains(ftCondensado));
  EXPECT_EQ(pp.Alinhamento(), alDireita);
  EXPECT_TRUE(pp.ModoPagina());
  // The column count is that of the font now on, so condensed text has 64 here instead of 48.
  EXPECT_EQ(pp.Colunas(), 64);
  dec("</fn></mp>");
  EXPECT_EQ(pp.FonteStatus(), TZUZiPosFonte{ftNormal});
  EXPECT_FALSE(pp.ModoPagina());
  // "</reset>" and "</zera>" keep font B.
  dec("</fb><n></reset>");
  // Bold is gone but font B stays. </reset> also leaves the component uninitialised, so the next
  // print must send the setup bytes again, whereas </zera> sends them itself and ends initialised.
  EXPECT_EQ(pp.FonteStatus(), (TZUZiPosFonte{ftNormal, ftFonteB}));
  EXPECT_FALSE(pp.Inicializada());
  dec("<e></zera>");
  EXPECT_EQ(pp.FonteStatus(), (TZUZiPosFonte{ftNormal, ftFonteB}));
  EXPECT_TRUE(pp.Inicializada());
}

TEST(PosPrinterCommands, ColumnsLogosAndHeights) {
  TZUZiPosPrinter pp;
  // Before a model is chosen, the condensed and expanded fonts have the same columns as the normal
  // one; the Epson set then gives 64 and 24.
  EXPECT_EQ(pp.Colunas(), 48);
  EXPECT_EQ(pp.ColunasFonteCondensada(), 48);
  EXPECT_EQ(pp.ColunasFonteExpandida(), 48);
  pp.SetModelo(ppEscPosEpson);
  EXPECT_EQ(pp.ColunasFonteCondensada(), 64);
  EXPECT_EQ(pp.ColunasFonteExpandida(), 24);
  EXPECT_EQ(pp.PosPrinter().ModeloStr(), "EscPosEpson");

  // 32 is the lowest code allowed and 31 is just below it, so this call fails on KeyCode2 alone.
  pp.ConfigLogo().KeyCode1 = 32;
  pp.ConfigLogo().KeyCode2 = 31;
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.PosPrinter().ComandoLogo(); }),
            "KeyCode2 deve estar entre 32 a 126");
  // KeyCode2 is still 31, yet the message names KeyCode1: the first code is checked first.
  pp.ConfigLogo().KeyCode1 = 127;
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.PosPrinter().ComandoApagarLogo(); }),
            "KeyCode1 deve estar entre 32 a 126");
  pp.ConfigLogo().KeyCode1 = 48;
  pp.ConfigLogo().KeyCode2 = 48;
  EXPECT_EQ(pp.PosPrinter().ComandoApagarLogo(), H("1D 28 4C 04 00 30 42 30 30"));
  // The two length bytes count everything after them, which is the raster plus 12: one raster byte
  // gives 0D 00.
  EXPECT_EQ(Hex(pp.PosPrinter().ComandoGravarLogoRasterStr(H("F0"), 8, 1)),
            Hex(H("1D 28 4C 0D 00 30 43 30 30 30 01 08 00 01 00 31 F0 01")));
  // A body past 65535 bytes goes in GS 8 L with a 32-bit length.
  const std::string grande = pp.PosPrinter().ComandoGravarLogoRasterStr(std::string(65536, '\xFF'), 2048, 256);
  // 65536 raster bytes plus 12 make 65548, hex 1000C, written low byte first as 0C 00 01 00. Two
  // length bytes could not hold it.
  EXPECT_EQ(Hex(grande.substr(0, 7)), Hex(H("1D 38 4C 0C 00 01 00")));
  // Seven bytes come before the counted part: three of command and four of length.
  EXPECT_EQ(grande.size(), 7u + 65548u);
  pp.ConfigLogo().KeyCode1 = 49;
  pp.ConfigLogo().KeyCode2 = 0;
  // The legacy FS q logo is erased by storing a blank one over it, one unit by one unit, which
  // takes eight zero bytes.
  EXPECT_EQ(pp.PosPrinter().ComandoApagarLogo(), H("1C 71 01 01 00 01 00") + std::string(8, '\0'));

  // Lengths 19 and 20, and 37 and 38, sit on either side of a step, and each step adds 32 dots.
  // 599 characters is the longest text accepted; 600 throws.
  struct {
    size_t tamanho;
    int32_t altura;
  } qr[] = {{0, 248}, {19, 248}, {20, 280}, {37, 280}, {38, 312}, {310, 536}, {599, 696}};
  for (const auto& q : qr) EXPECT_EQ(pp.CalcularAlturaQRCodeAlfaNumM(std::string(q.tamanho, 'A')), q.altura);
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.CalcularAlturaQRCodeAlfaNumM(std::string(600, 'A')); }),
            "QRCode muito grande");
  // Three lines take 186 dots, 62 each, with the default spacing. A spacing of 30 brings the line
  // to 32 dots, so 96 in all.
  EXPECT_EQ(pp.CalcularAlturaTexto(3), 186);
  pp.SetEspacoEntreLinhas(30);
  EXPECT_EQ(pp.CalcularAlturaTexto(3), 96);
  pp.SetEspacoEntreLinhas(0);
  // The result is tags, still to be decoded, not printer bytes. Height comes before width in the
  // arguments: 400 is mp_altura and 270 is mp_largura.
  EXPECT_EQ(pp.ConfigurarRegiaoModoPagina(0, 0, 400, 270, dirEsquerdaParaDireita),
            "<mp_direcao>0</mp_direcao><mp_esquerda>0</mp_esquerda><mp_topo>0</mp_topo><mp_altura>400</mp_altura>"
            "<mp_largura>270</mp_largura><mp_espaco>0</mp_espaco></mp_configurar>");
}

// In this form the digits follow the length as plain text, with no code set prefix, so "1234" has
// length 04. Zero for width and height selects the defaults, 2 and 50, and the flag set to true
// prints the text below the bars.
TEST(PosPrinterCommands, BarCodeWithoutCodeSetSelection) {
  EXPECT_EQ(ComandoCodBarrasEscPosNo128ABC("<code128c>", "1234", false, 0, 0),
            H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '1234'"));
  EXPECT_EQ(ComandoCodBarrasEscPosNo128ABC("<ean8>", "1234567", true, 0, 0),
            H("1D 77 02 1D 68 32 1D 48 02 1D 6B 44 07 '1234567'"));
  // A digit character becomes its value, while a code that is not a digit passes through
  // unchanged.
  EXPECT_EQ(AjustarKeyCodeUnico('7'), 7);
  EXPECT_EQ(AjustarKeyCodeUnico(32), 32);
}

// The text reaches the printer in its code page, as the system's iconv writes it.
TEST(PosPrinterCommands, CodePagesMatchIconv) {
  // Each text holds just characters its page has, because iconv fails on the others and the exit
  // code is checked below.
  struct {
    TZUZiPosPaginaCodigo pagina;
    const char* iconv;
    std::string escT, texto;
  } paginas[] = {{pc437, "CP437", H("1B 74 00"), "Çéñ É ½"},
                 {pc850, "CP850", H("1B 74 02"), "Feijão ação É ½"},
                 {pc852, "CP852", H("1B 74 12"), "Češka É čř Ç"},
                 {pc860, "CP860", H("1B 74 03"), "Feijão ação É"},
                 {pc1252, "CP1252", H("1B 74 10"), "Feijão ação É €"}};
  for (const auto& p : paginas) {
    const auto r = test::Run({"iconv", "-f", "UTF-8", "-t", p.iconv}, test::kLimiteFerramenta, {}, "", p.texto);
    ASSERT_EQ(r.ExitCode, 0) << p.iconv << r.Err;
    // A new component for each page, so that its one block includes the setup bytes with that
    // page's ESC t number.
    Capturado c;
    c.pp.SetPaginaDeCodigo(p.pagina);
    c.pp.Imprimir(p.texto);
    ASSERT_EQ(c.blocos.size(), 1u);
    EXPECT_EQ(Hex(c.blocos[0]), Hex(H("1B 32") + p.escT + r.Out)) << p.iconv;
  }
  Capturado c;
  c.pp.SetPaginaDeCodigo(pc860);
  EXPECT_EQ(c.pp.CodificarPaginaDeCodigo("ã"), H("84"));
  // What the page lacks becomes '?'.
  c.pp.SetPaginaDeCodigo(pc437);
  // One '?' stands for each missing character, not each byte: the euro sign takes three bytes in
  // UTF-8.
  EXPECT_EQ(c.pp.CodificarPaginaDeCodigo("ãa€"), "?a?");
  c.pp.SetPaginaDeCodigo(pcNone);
  // With no code page, accented letters lose their accent instead of becoming '?'.
  EXPECT_EQ(c.pp.CodificarPaginaDeCodigo("Feijão ação É"), "Feijao acao E");
  // The tab, the control byte and the euro sign each become one space, while carriage return and
  // line feed are kept.
  EXPECT_EQ(c.pp.CodificarPaginaDeCodigo("a\tb\x01\r\n€"), "a b \r\n ");
  c.pp.SetPaginaDeCodigo(pcUTF8);
  EXPECT_EQ(c.pp.CodificarPaginaDeCodigo("ação"), "ação");
  // Tag bytes are made after the conversion and never touched by it.
  c.pp.SetPaginaDeCodigo(pcNone);
  c.pp.Imprimir("ação<qrcode>ã</qrcode>");
  EXPECT_NE(c.blocos.back().find("acao"), std::string::npos);
  // The length 04 00 is three plus one, so the QR text was already reduced to a single 'a' when
  // its command was built.
  EXPECT_NE(c.blocos.back().find(H("1D 28 6B 04 00 31 50 30 61")), std::string::npos);
}

TEST(PosPrinterCommands, PipelineInitialisesOnceAndEmptiesTheBuffer) {
  Capturado c;
  c.pp.Buffer().Add("<n>A</n>");
  c.pp.Buffer().Add("B\r\nC");
  // The second argument adds the final line feed. The buffered lines are joined by line feeds, and
  // the CR LF inside one of them is sent as LF alone.
  c.pp.Imprimir("", true);
  c.pp.Imprimir("D");
  ASSERT_EQ(c.blocos.size(), 2u);
  EXPECT_EQ(Hex(c.blocos[0]), Hex(H("1B 32 1B 74 02 1B 21 08 'A' 1B 21 00 0A 'B' 0A 'C' 0A")));
  // No setup bytes this time, since the first block left the component initialised.
  EXPECT_EQ(c.blocos[1], "D");
  EXPECT_TRUE(c.pp.Inicializada());

  // A block that is exactly the reset is sent alone; the next one is initialised.
  c.pp.Reset();
  // Reset cleared the initialised state, so this block carries the setup again.
  c.pp.Imprimir("E");
  EXPECT_EQ(c.blocos[2], H("1B 40"));
  EXPECT_EQ(c.blocos[3], H("1B 32 1B 74 02 'E'"));

  // More lines than LinhasBuffer print at once.
  c.blocos.clear();
  // A limit of 2 holds two lines; the third one sends all three together, with no line feed after
  // the last.
  c.pp.SetLinhasBuffer(2);
  c.pp.Buffer().Add("1");
  c.pp.Buffer().Add("2");
  EXPECT_TRUE(c.blocos.empty());
  c.pp.Buffer().Add("3");
  ASSERT_EQ(c.blocos.size(), 1u);
  EXPECT_EQ(c.blocos[0], "1\n2\n3");
  EXPECT_EQ(c.pp.Buffer().Count(), 0);

  // No copies: nothing sent, the buffer still emptied.
  c.pp.SetLinhasBuffer(0);
  c.pp.Buffer().Add("x");
  c.pp.Imprimir("", false, true, true, 0);
  EXPECT_EQ(c.blocos.size(), 1u);
  EXPECT_EQ(c.pp.Buffer().Count(), 0);
  // Each copy is sent as a block of its own, so two copies take the count from one to three.
  c.pp.Imprimir("y", false, true, true, 2);
  EXPECT_EQ(c.blocos.size(), 3u);
}

TEST(PosPrinterCommands, InactiveComponentRefusesAndForgetsTheBuffer) {
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  pp.Buffer().Add("linha");
  // The buffer is dropped although the call throws, so a later activation does not print lines
  // left from the refused job.
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.Imprimir("x"); }), "Não está Ativo");
  EXPECT_EQ(pp.Buffer().Count(), 0);
  // The model is checked before it changes, so a refused choice leaves the previous one in place.
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.SetModelo(ppExterno); }), "Nenhum Modelo Externo atribuído");
  EXPECT_EQ(pp.GetModelo(), ppEscPosEpson);
}

TEST(PosPrinterCommands, WriteOnlyPortsAnswerWithoutAsking) {
  test::TempDir dir;
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  pp.SetPorta(dir / "saida.txt");
  // The answer comes from the kind of port, before the component is even activated.
  EXPECT_EQ(pp.LerStatusImpressora(), TZUZiPosPrinterStatus{stApenasEscrita});
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.LerInfoImpressora(); }),
            "Leitura de Informações não disponível na porta: dtFile");
  // Where the printer cannot be asked, the cutter query returns -1, while the information query
  // above throws.
  EXPECT_EQ(pp.TemGuilhotina(), -1);
  pp.Ativar();
  pp.ImprimirLinha("<n>OK</n>");
  pp.Desativar();
  EXPECT_EQ(Hex(test::ReadFile(dir / "saida.txt")), Hex(H("1B 32 1B 74 02 1B 21 08 'OK' 1B 21 00 0A")));
}

TEST(PosPrinterCommands, PrinterListsItsOwnTags) {
  Capturado c;
  // With no lines to feed before the cut, the block ends in exactly the three cut bytes checked
  // last.
  c.pp.SetLinhasEntreCupons(0);
  c.pp.ImprimirTags();
  ASSERT_EQ(c.blocos.size(), 1u);
  const std::string& b = c.blocos[0];
  // The listing starts with the bytes of </zera>, which already include the setup, so the pipeline
  // adds none in front.
  EXPECT_EQ(b.substr(0, 10), H("1B 40 1B 32 1B 74 02 1B 21 01"));
  EXPECT_NE(b.find("<e> - Liga Expandido\n"), std::string::npos);
  EXPECT_NE(b.find("<ce> - Bloco - Texto Centralizado\n"), std::string::npos);
  EXPECT_EQ(b.substr(b.size() - 3), H("1D 56 00"));
}

TEST(PosPrinterCommands, ExternalDriverAndModelsNotBuilt) {
  struct Externo : TZUZiPosPrinterClass {
    using TZUZiPosPrinterClass::TZUZiPosPrinterClass;
    std::string ComandoQrCode(const std::string& c) override { return "QR(" + c + ")"; }
  };
  TZUZiPosPrinter pp;
  // Built after pp and therefore destroyed before it, so pp must let go of this driver before the
  // test ends; SetModeloExterno(nullptr) below does that.
  Externo externo(pp);
  // Assigning a driver also selects ppExterno.
  pp.SetModeloExterno(&externo);
  EXPECT_EQ(pp.GetModelo(), ppExterno);
  EXPECT_EQ(pp.TagProcessor().DecodificarTagsFormatacao("<qrcode>a</qrcode>"), "QR(a)");
  pp.SetModelo(ppEscPosEpson);
  pp.SetModelo(ppExterno);  // the external driver was kept, not freed
  EXPECT_EQ(&pp.PosPrinter(), &externo);
  pp.SetModeloExterno(nullptr);
  EXPECT_EQ(pp.GetModelo(), ppTexto);
  // Detaching the driver falls back to ppTexto, which prints the content of a block and drops the
  // format tags.
  EXPECT_EQ(pp.TagProcessor().DecodificarTagsFormatacao("<qrcode>a</qrcode><n>"), "a");
  pp.SetModelo(ppEscBematech);
  EXPECT_EQ(pp.PosPrinter().ModeloStr(), "EscBematech");
}

// A vendor library behind a "DLL..." port: the printer's bytes go to it.
class FakeHook : public TZUZiPosPrinterHook {
 public:
  // Static because registration takes the type, not an object: the test never builds the hook the
  // printer uses.
  static inline std::string escrito;
  // The name a "DLL:" port is matched against; "OUTRA" finds no hook with it.
  static std::string Brand() { return "FAKE"; }
  void WriteData(const std::string& bytes) override {
    TZUZiPosPrinterHook::WriteData(bytes);
    escrito += bytes;
  }
};

TEST(PosPrinterCommands, HookPortsUseTheRegisteredLibrary) {
  // A copy, not a reference: the list is shared by the whole process, is emptied here and is put
  // back at the end for the other tests.
  const auto registradas = PosPrinterHooks();
  PosPrinterHooks().clear();
  TZUZiPosPrinter pp;
  pp.SetPorta("DLL");
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.Ativar(); }), "Nenhuma biblioteca de modo USB encontrada");
  RegisterHook<FakeHook>();
  pp.SetPorta("DLL:OUTRA");
  EXPECT_EQ(ErrorOf<EPosPrinterException>([&] { pp.Ativar(); }), "Marca OUTRA, não tem suporte em modo USB");
  // Without a brand, the port takes the library that is registered.
  pp.SetPorta("DLL");
  FakeHook::escrito.clear();
  pp.Ativar();
  // No model was chosen in this test; activating a hook port set it to Epson.
  EXPECT_EQ(pp.GetModelo(), ppEscPosEpson);
  ASSERT_NE(pp.Hook(), nullptr);
  pp.ImprimirLinha("<n>X</n>");
  EXPECT_EQ(FakeHook::escrito, H("1B 32 1B 74 02 1B 21 08 'X' 1B 21 00 0A"));
  pp.Desativar();
  PosPrinterHooks() = registradas;
}

TEST(PosPrinterCommands, PortControlOpensAndClosesAroundEachJob) {
  test::TempDir dir;
  TZUZiPosPrinter pp;
  pp.SetModelo(ppEscPosEpson);
  pp.SetPorta(dir / "saida.txt");
  pp.SetControlePorta(true);
  std::vector<std::string> log;
  pp.SetOnGravarLog([&](const std::string& linha, bool&) { log.push_back(linha); });
  pp.SetArqLOG(dir / "pos.log");
  pp.Imprimir("A");  // inactive: activated by the job
  // The component stays active between jobs while its device is closed.
  EXPECT_TRUE(pp.GetAtivo());
  EXPECT_FALSE(pp.Device().GetAtivo());
  EXPECT_FALSE(pp.Inicializada());  // a closed printer port forgets it
  EXPECT_EQ(Hex(test::ReadFile(dir / "saida.txt")), Hex(H("1B 32 1B 74 02 'A'")));
  pp.Imprimir("B");
  // Opening the port again starts the file over, so it holds just the second job, with its own
  // setup bytes.
  EXPECT_EQ(Hex(test::ReadFile(dir / "saida.txt")), Hex(H("1B 32 1B 74 02 'B'")));
  EXPECT_NE(std::find(log.begin(), log.end(), "Imprimir, Copias:1, DecodificarTags:SIM, TraduzirTags:SIM"),
            log.end());
  // The log writes control bytes by name, so the code page number 02 appears as [STX].
  EXPECT_NE(std::find(log.begin(), log.end(), "EnviarStringDevice([ESC]2[ESC]t[STX]B)"), log.end());
  const std::string arquivo = test::ReadFile(dir / "pos.log");
  EXPECT_NE(arquivo.find("ATIVAR - "), std::string::npos);
  EXPECT_NE(arquivo.find("  - Tipo...: File\r\n"), std::string::npos);
  EXPECT_NE(arquivo.find(" - Desativando a porta: " + dir / "saida.txt" + "\r\n"), std::string::npos);
  EXPECT_TRUE(test::RegexEncontra(
      arquivo, "\r\n-- \\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} - Imprimir, Copias:1, DecodificarTags:SIM"));
}

}  // namespace
}  // namespace vx::devices
