// The facade's prints: a receipt printer on a file port records the wire, and a stand-in
// for fiscal document printing records what the facade asks of it, printing report lines
// through that printer.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "devices/posprinter/pos_printer.h"
#include "invoice/component/impressao_fiscal.h"
#include "invoice/facade/ws_nfe.h"
#include "pasta_programa_fixture.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

struct ImpRegistro {
  std::vector<std::string> Chamadas;
  std::atomic<int> EmCurso{0};
  // Stays true once set, so an overlap is still visible after the threads have finished.
  std::atomic<bool> Sobreposto{false};
};

// Records each request as one line of fields joined by "|", and also sends report lines through
// the real printer so that they reach the file port.
class ImpDANFeBobina : public IDANFeBobina {
 public:
  ImpDANFeBobina(ImpRegistro& r, std::shared_ptr<devices::TZUZiPosPrinter> pp) : R(r), PP(std::move(pp)) {}
  TdfeTipoImpressao TipoDANFE() const override { return TdfeTipoImpressao::tiNFCe; }
  void ImprimirDANFE(TNFe& NFe) override {
    // Footer and change are captured at the moment of printing, because the facade clears both
    // before its call returns.
    R.Chamadas.push_back("DANFE|" + std::to_string(NFe.Ide.nNF) + "|" + FRodape + "|" + vTroco().ToString());
  }
  void ImprimirDANFEPDF(TNFe&) override {}
  void ImprimirDANFEPDF(std::string&, TNFe&) override {}
  void ImprimirRelatorio(const std::vector<std::string>& ATexto, int32_t AVias, bool ACortaPapel, bool ALogo) override {
    // The increment yields the count before this call, so anything above 0 means another report
    // was still running.
    if (R.EmCurso++ > 0) R.Sobreposto = true;
    std::string t;
    for (const auto& l : ATexto) t += l + "\n";
    R.Chamadas.push_back("Relatorio|" + std::to_string(AVias) + "|" + std::to_string(ACortaPapel) + "|" +
                         std::to_string(ALogo) + "|" + t);
    // Holds the report open long enough for a second, unguarded call to run into it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const auto& l : ATexto) PP->ImprimirLinha(l);
    --R.EmCurso;
  }
  void ImprimirEVENTO() override {
    const auto& ev = ZUZiNFE()->EventoNFe()->Evento;
    // Reads the events from the component set by NovoDANFeBobina and takes the first one, so at
    // least one must be loaded.
    R.Chamadas.push_back("EVENTO|" + std::to_string(ev.Count()) + "|" + ev.Items(0).InfEvento.chNFe);
  }
  int32_t NumCopias() const override { return FVias; }
  void SetNumCopias(int32_t v) override { FVias = v; }
  std::string Logo() const override { return FLogo; }
  void SetLogo(const std::string& v) override { FLogo = v; }
  std::string TextoResumoRodape() const override { return FRodape; }
  void SetTextoResumoRodape(const std::string& v) override { FRodape = v; }
  platform::Currency vTroco() const override { return FTroco; }
  void SetvTroco(platform::Currency v) override { FTroco = v; }

  ImpRegistro& R;
  std::shared_ptr<devices::TZUZiPosPrinter> PP;
  int32_t FVias = 1;
  std::string FLogo, FRodape;
  platform::Currency FTroco;
};

class ImpDANFeRelatorio : public IDANFeRelatorio {
 public:
  explicit ImpDANFeRelatorio(ImpRegistro& r) : R(r) {}
  TdfeTipoImpressao TipoDANFE() const override { return TdfeTipoImpressao::tiNFCe; }
  void ImprimirDANFE(TNFe& NFe) override {
    R.Chamadas.push_back("FR-DANFE|" + std::to_string(NFe.Ide.nNF) + "|" + FProtocolo + "|" + FRodape);
  }
  void ImprimirDANFEPDF(TNFe&) override {}
  void ImprimirDANFEPDF(std::string&, TNFe&) override {}
  void SetProtocoloNFe(const std::string& v) override { FProtocolo = v; }
  void SetTextoResumoRodape(const std::string& v) override { FRodape = v; }
  ImpRegistro& R;
  // The footer starts as "x" so that an empty field in the record proves the facade set it to
  // empty rather than never touching it.
  std::string FProtocolo, FRodape = "x";
};

// The method name goes into the record, so a test can tell which of the three extracts the facade
// chose.
class ImpSAT : public ISATExtrato {
 public:
  explicit ImpSAT(ImpRegistro& r) : R(r) {}
  void ImprimirExtrato(const std::string& x) override { R.Chamadas.push_back("SAT|Extrato|" + x); }
  void ImprimirExtratoResumido(const std::string& x) override { R.Chamadas.push_back("SAT|Resumido|" + x); }
  void ImprimirExtratoCancelamento(const std::string& c, const std::string& v) override {
    R.Chamadas.push_back("SAT|Cancelamento|" + c + "|" + v);
  }
  void SetImprimeEmUmaLinha(bool) override {}
  void SetImprimeCodigoEan(bool) override {}
  ImpRegistro& R;
};

class ImpImpressao : public IImpressaoFiscal {
 public:
  explicit ImpImpressao(ImpRegistro& r) : R(r) {}
  std::shared_ptr<IDANFeBobina> NovoDANFeBobina(TZUZiNFe& c, const std::shared_ptr<devices::TZUZiPosPrinter>& pp) override {
    auto d = std::make_shared<ImpDANFeBobina>(R, pp);
    // Must be set before the object is handed over: ImprimirEVENTO reaches the events through this
    // pointer.
    d->SetZUZiNFE(&c);
    return d;
  }
  std::shared_ptr<IDANFeRelatorio> NovoDANFeRelatorio(TZUZiNFe& c, const std::string& imp, bool nm, bool preview,
                                                      bool setar) override {
    // The three flags are written as digits in the order nm, preview, setar, so "101" means nm and
    // setar on, preview off.
    R.Chamadas.push_back("FR|" + imp + "|" + std::to_string(nm) + std::to_string(preview) + std::to_string(setar));
    auto d = std::make_shared<ImpDANFeRelatorio>(R);
    d->SetZUZiNFE(&c);
    return d;
  }
  std::unique_ptr<ISATExtrato> NovoSATExtrato(const std::shared_ptr<devices::TZUZiPosPrinter>&) override {
    return std::make_unique<ImpSAT>(R);
  }
  ImpRegistro& R;
};

class WSNFeImpressaoTest : public test_nfe::PastaProgramaTest {
 protected:
  void SetUp() override {
    PastaProgramaTest::SetUp();
    ImpressaoFiscal().Set([this] { return std::make_shared<ImpImpressao>(reg_); });
    ws_ = std::make_unique<TWSNFe>(enums::miEpson);
    // The port is chosen before Ativar, which then opens the printer on this file.
    ws_->setPorta(dir_ / "fio.bin");
    ws_->PosPrinter().Device().SetSendBytesInterval(0);  // a file needs no pause between writes
    ws_->Ativar();
  }
  void TearDown() override {
    ws_.reset();
    ImpressaoFiscal().Reset();
    PastaProgramaTest::TearDown();
  }
  // Returns what was written since the previous call. The file is read and removed between
  // Desativar and Ativar, so the next call starts from nothing; a file that was never created
  // counts as empty.
  std::string Fio() {
    ws_->Desativar();
    std::string f = std::filesystem::exists(dir_ / "fio.bin") ? test::ReadFile(dir_ / "fio.bin") : "";
    std::filesystem::remove(dir_ / "fio.bin");
    ws_->Ativar();
    return f;
  }
  static std::string NFCe() { return test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nfe/nfce_assinada.xml"); }
  static std::string NFe55() { return test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nfe/nfeproc_4.00.xml"); }
  static std::string NFCeProc() {
    std::string nfe = NFCe();
    // Drops the XML declaration, which is only allowed at the very start of a document and would
    // be misplaced inside nfeProc. The fixture must contain "<NFe", otherwise substr throws.
    nfe = nfe.substr(nfe.find("<NFe"));
    return std::string(kDeclaracaoUTF8) + "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
           nfe + "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><dhRecbto>2024-01-15T10:30:00-03:00</dhRecbto>"
           "<nProt>141240000000077</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
  }
  std::string Log() { return test::ReadFile(core::GetDiretorioLogs() + core::GetFileLogName()); }

  static constexpr const char* kDeclaracaoUTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  // Declared before ws_ so that it is destroyed after it.
  ImpRegistro reg_;
  std::unique_ptr<TWSNFe> ws_;
};

TEST_F(WSNFeImpressaoTest, ReceiptDanfePlainOrBase64AndItsFailures) {
  const std::string ok = "OK";
  const std::string bobina = "Erro ao processar impressão do DANFE da NFCe no Formato Bobina:";
  const struct {
    const char* nome;
    // An empty chamada means the case must be refused, and then the calls are not examined.
    std::string xml, rodape, resposta, chamada;
  } casos[] = {
      {"plain", NFCe(), "[b]Obrigado[/b]", ok, "DANFE|123|<b>Obrigado</b>|0"},
      {"base64", core::EncodeBase64(NFCe()), "[b]Obrigado[/b]", ok, "DANFE|123|<b>Obrigado</b>|0"},
      {"model 55", NFe55(), "", bobina + "Nota Fiscal não é do tipo NFC-e!", ""},
      {"no note", std::string(kDeclaracaoUTF8) + "<outro/>", "", bobina + "Nota Fiscal não encontrada, verifique o XML enviado!", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    reg_.Chamadas.clear();
    // Set anew for each case because the facade resets the change after every print, including
    // refused ones, as checked below.
    ws_->setvTroco(platform::Currency::FromInt(5));
    EXPECT_EQ(ws_->imprimeDANFE(c.xml, c.rodape), c.resposta);
    if (!c.chamada.empty()) {
      ASSERT_EQ(reg_.Chamadas.size(), 1u);
      // Both sides are cut at the last "|", so the change is left out of the comparison. What
      // remains is "DANFE|123|<b>Obrigado</b>", which shows "[b]" turned into "<b>".
      EXPECT_EQ(reg_.Chamadas[0].substr(0, reg_.Chamadas[0].rfind('|')), c.chamada.substr(0, c.chamada.rfind('|')));
    }
    EXPECT_EQ(ws_->getvTroco(), platform::Currency());
    auto d = std::dynamic_pointer_cast<ImpDANFeBobina>(ws_->Componente().DANFE());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->TextoResumoRodape(), "");
  }
}

TEST_F(WSNFeImpressaoTest, ReportEngineDanfeAndManualNote) {
  ws_->setCortaPapel(true);
  // Naming a printer sends the note to the report engine. The footer is not passed to that engine
  // but printed afterwards on the receipt printer, which is why this one call leaves three
  // records.
  EXPECT_EQ(ws_->imprimeDANFE(NFCeProc(), "Volte sempre", "PDF Printer"), "OK");
  // The manual variant accepts a model 55 note, which imprimeDANFE refuses in the next call.
  EXPECT_EQ(ws_->imprimeDANFENM(NFe55(), "", "Laser"), "OK");
  EXPECT_EQ(ws_->imprimeDANFE(NFe55(), "", "Laser"),
            "Erro ao processar impressão do DANFE da NFCe no Formato A4:Nota Fiscal não é do tipo NFC-e!");
  // Stops the test before the indexes 0 to 4 are read from a shorter list.
  ASSERT_GE(reg_.Chamadas.size(), 5u);
  EXPECT_EQ(reg_.Chamadas[0], "FR|PDF Printer|001");
  // The protocol field joins the number with the receipt time, rewritten from
  // 2024-01-15T10:30:00-03:00 to 15/01/2024 10:30:00. The last field is empty because the footer
  // was cleared.
  EXPECT_EQ(reg_.Chamadas[1], "FR-DANFE|123|141240000000077 15/01/2024 10:30:00|");
  // One copy, cut on, no logo; the cut comes from setCortaPapel above.
  EXPECT_EQ(reg_.Chamadas[2].rfind("Relatorio|1|1|0|Volte sempre", 0), 0u) << reg_.Chamadas[2];
  EXPECT_EQ(reg_.Chamadas[3], "FR|Laser|101");
  EXPECT_EQ(reg_.Chamadas[4].rfind("FR-DANFE|", 0), 0u);
  const std::string fio = Fio();
  EXPECT_NE(fio.find("Volte sempre"), std::string::npos);
  // These bytes are the ESC/POS paper cut. The length is given because the string would otherwise
  // end at the zero byte.
  EXPECT_NE(fio.find(std::string("\x1D\x56\x00", 3)), std::string::npos);
  const std::string log = Log();
  // The log is written in the ANSI code page, so each expected line is converted before the
  // search; accented words would not be found otherwise.
  for (const char* linha :
       {"TWSNFe.imprimeDANFE - A4", "TWSNFe.imprimeDANFE - Inicializa o TZUZiNFe", "TWSNFe.imprimeDANFE - Inicializa o Nota",
        "TWSNFe.imprimeDANFE - Inicializa o TZUZiNFeDANFCEFR", "TWSNFe.imprimeDANFE - Impressora: \"PDF Printer\"",
        "TWSNFe.imprimeDANFE - TZUZiNFeDANFCEFR Inicializado", "TWSNFe.imprimeDANFE - Adicionando informações de Protocolo",
        "TWSNFe.imprimeDANFE - Adicionando texto de rodapé", "TWSNFe.imprimeDANFE - Inicializa Impressão da Nota",
        "TWSNFe.imprimeDANFE - Texto Rodape: Volte sempre", "TWSNFe.imprimeDANFENM - Impressora: \"Laser\"",
        "TWSNFe.imprimeDANFE - Erro ao processar impressão do DANFE da NFCe no Formato A4:Nota Fiscal não é do tipo NFC-e!"})
    EXPECT_NE(log.find(platform::Utf8ToAnsi(linha)), std::string::npos) << linha;
}

TEST_F(WSNFeImpressaoTest, DiscountCouponsOnePerPrintEachCut) {
  // "Q" asks for a QR code and "B" for a bar code. The description is optional, as the second and
  // third coupons show.
  const std::string tres =
      R"([{"Numero":"111","TipoDeCodigoImpresso":"Q","Descricao":"Dez por cento"},)"
      R"({"Numero":"222","TipoDeCodigoImpresso":"B"},{"Numero":"333","TipoDeCodigoImpresso":"B"}])";
  EXPECT_EQ(ws_->ImprimirCupomDeDesconto(tres), "OK");
  ASSERT_EQ(reg_.Chamadas.size(), 3u);
  EXPECT_NE(reg_.Chamadas[0].find("</ce>Cupom de Desconto\n\nDescrição: Dez por cento\n\n"
                                  "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>111</qrcode>\n</ce>111\n"),
            std::string::npos)
      << reg_.Chamadas[0];
  EXPECT_NE(reg_.Chamadas[1].find("<code128c>222</code128c>\n</ce>222\n"), std::string::npos) << reg_.Chamadas[1];
  // A coupon must not carry over text from the one before it.
  EXPECT_EQ(reg_.Chamadas[1].find("111"), std::string::npos);
  std::string fio = Fio();
  size_t cortes = 0;
  // Moving p on by one after each match keeps the search from finding the same cut again. Three
  // coupons must give three cuts.
  for (size_t p = 0; (p = fio.find(std::string("\x1D\x56\x00", 3), p)) != std::string::npos; ++p) ++cortes;
  EXPECT_EQ(cortes, 3u);

  // With the tag marked as unsupported, the coupon falls back from code128c to code128. This call
  // also shows that the list may come inside an object under "Cupons" instead of as a bare array.
  ws_->PosPrinter().TagsNaoSuportadas().push_back("<code128c>");
  reg_.Chamadas.clear();
  EXPECT_EQ(ws_->ImprimirCupomDeDesconto(R"({"Cupons":[{"Numero":"444","TipoDeCodigoImpresso":"B"}]})"), "OK");
  ASSERT_EQ(reg_.Chamadas.size(), 1u);
  EXPECT_NE(reg_.Chamadas[0].find("<code128>444</code128>"), std::string::npos) << reg_.Chamadas[0];
  EXPECT_EQ(ws_->ImprimirCupomDeDesconto("[]"), "Nenhum Cupom informado para impressão.");
  EXPECT_EQ(Log().find("Dez por cento"), std::string::npos);  // the log holds sizes, not the coupons
}

TEST_F(WSNFeImpressaoTest, TextDrawerEventsAndExtracts) {
  // Discards whatever activation wrote, so that the next read shows the effect of one call only.
  Fio();
  // Blank text counts as success but sends nothing to the printer.
  EXPECT_EQ(ws_->imprimeTextoNaoFiscal("  "), "OK");
  EXPECT_EQ(Fio(), "");
  ws_->AbrirGaveta();
  // The ESC/POS drawer pulse. The hex escape ends before "p", which is no hex digit, and the
  // explicit length keeps the final zero byte.
  EXPECT_NE(Fio().find(std::string("\x1Bp\x00", 3)), std::string::npos);
  const std::string evento = test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nfe/evento_cce.xml");
  // An event cannot be printed without its note; here the event is good and the note is empty. The
  // next call reverses this, with a good note and an event whose XML is never closed.
  EXPECT_EQ(ws_->ImprimirEVENTO(evento, ""), "[Erro ImprimirEVENTO]:Nenhuma nota fiscal de consumidor foi selecionada!");
  EXPECT_EQ(ws_->ImprimirEVENTO(std::string(kDeclaracaoUTF8) + "<evento><infEvento>", NFCe()),
            "[Erro ImprimirEVENTO]:Nenhum evento foi selecionado!");
  EXPECT_EQ(ws_->ImprimirEVENTO(core::EncodeBase64(evento), NFCe()), "OK");
  ASSERT_FALSE(reg_.Chamadas.empty());
  // The count is 1 although the same event was already passed in the first, refused call, so a
  // failed attempt leaves no event behind.
  EXPECT_EQ(reg_.Chamadas.back(), "EVENTO|1|35240511222333000181550010000012341123456786");
  // The accented word makes the conversion visible: the extract has to receive the text in ANSI,
  // not UTF-8.
  const std::string venda = std::string(kDeclaracaoUTF8) + "<CFe>Feijão</CFe>";
  reg_.Chamadas.clear();
  EXPECT_EQ(ws_->ImprimirExtratoCFeSAT(venda), "OK");
  EXPECT_EQ(ws_->ImprimirExtratoCFeSAT(venda, "Balcao"), "OK");
  EXPECT_EQ(ws_->ImprimirExtratoResumidoCFeSAT(core::EncodeBase64(venda), "Balcao"), "OK");
  EXPECT_EQ(ws_->ImprimirExtratoCancelamento(venda, venda), "OK");
  ASSERT_EQ(reg_.Chamadas.size(), 4u);
  EXPECT_EQ(reg_.Chamadas[0], "SAT|Extrato|" + platform::Utf8ToAnsi(venda));
  // Naming a printer changes nothing in what is handed to the extract.
  EXPECT_EQ(reg_.Chamadas[0], reg_.Chamadas[1]);
  EXPECT_EQ(reg_.Chamadas[2], "SAT|Resumido|" + platform::Utf8ToAnsi(venda));
}

TEST_F(WSNFeImpressaoTest, WithoutFiscalPrintingEveryAnswerSaysSoAndNothingRaises) {
  // Removes the factory before a new facade is built, since the fixture's own facade was set up
  // with one.
  ImpressaoFiscal().Reset();
  TWSNFe ws(enums::miEpson);
  const std::string m = "Impressão de documentos fiscais não disponível.";
  const std::string respostas[] = {
      ws.imprimeDANFE(NFCe(), ""), ws.imprimeDANFE(NFCe(), "", "P"), ws.imprimeDANFENM(NFCe(), "", "P"),
      ws.imprimeTextoNaoFiscal("x"), ws.ImprimirCupomDeDesconto("[]"), ws.ImprimirEVENTO("", NFCe()),
      ws.ImprimirExtratoCFeSAT(NFCe()), ws.ImprimirExtratoResumidoCFeSAT(NFCe()),
      ws.ImprimirExtratoCancelamento(NFCe(), NFCe())};
  for (const auto& r : respostas) {
    // Guards the subtraction below, which is unsigned and would wrap around for an answer shorter
    // than the message.
    ASSERT_GE(r.size(), m.size());
    // Only the ending is compared, because some methods put their own error prefix before the
    // message.
    EXPECT_EQ(r.substr(r.size() - m.size()), m) << r;
  }
  EXPECT_NO_THROW(ws.AbrirGaveta());
  EXPECT_EQ(ws.getNumCopias(), 0);
}

TEST_F(WSNFeImpressaoTest, ConcurrentPrintsNeverInterleave) {
  std::vector<std::thread> ts;
  for (int i = 0; i < 4; ++i)
    ts.emplace_back([this, i] { EXPECT_EQ(ws_->imprimeTextoNaoFiscal("linha " + std::to_string(i)), "OK"); });
  // Joining first makes the record safe to read without a lock.
  for (auto& t : ts) t.join();
  EXPECT_FALSE(reg_.Sobreposto);
  EXPECT_EQ(reg_.Chamadas.size(), 4u);
}

}  // namespace
}  // namespace vx::invoice
