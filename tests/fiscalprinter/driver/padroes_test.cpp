// The base driver as the driver of no model: its defaults and its composite operations.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text_encoding.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter {
namespace {

using testing::ComponenteTeste;
using testing::DriverTeste;

// One row per operation the base driver refuses. The tipo field chooses how texto becomes the
// expected message: for "NI" it is only the operation's name, which NaoImplementada wraps;
// otherwise it is the whole message with a marker for the model. A plain function pointer holds
// the call, so a row can use a function or a lambda without captures, and the driver comes in as
// the argument.
struct Padrao {
  const char* operacao;
  const char* tipo;   // "NI" or "GeraErro"
  const char* texto;  // the name reported, or the message with "%s" for the model
  void (*chamada)(DUVIvUZEClass&);
};

// The rows are the text of the included file, which therefore may hold nothing but initializers of
// Padrao, in the order of its fields.
const Padrao kPadroes[] = {
#include "fiscalprinter/driver/driver_padroes_chamadas.inc"
};

// Compared with the raised message as a whole, so the spaces around the line breaks count as much
// as the words.
std::string NaoImplementada(const std::string& nome, const std::string& modelo) {
  return "Procedure: " + nome + " \r\n não implementada para a Impressora: " + modelo +
         "\r\n\r\nAjude no desenvolvimento do ZUZiECF. \r\nAcesse nosso Forum em: " + kEnderecoForum;
}

class PadroesTest : public ::testing::Test {
 protected:
  // Ties the two both ways: base is built over componente, and componente gets base as its driver.
  // The component must stay declared before the driver, whose constructor takes its address;
  // destruction then runs in the reverse order.
  PadroesTest() { componente.driver = &base; }
  ComponenteTeste componente{false};
  DUVIvUZEClass base{&componente};
};

TEST_F(PadroesTest, EveryUnsupportedOperationReportsItsOwnName) {
  for (const auto& p : kPadroes) {
    std::string esperado = p.texto;
    if (std::string(p.tipo) == "NI") {
      esperado = NaoImplementada(p.texto, "Não Definido");
    } else {
      // Replaces the first marker only. A row of this kind without "%s" would make find return
      // npos and replace throw std::out_of_range, ending the loop before the later rows.
      esperado.replace(esperado.find("%s"), 2, "Não Definido");
    }
    // ErrorOf answers "(no error)" when nothing is raised, so an operation that quietly succeeds
    // also fails here, under its own name.
    EXPECT_EQ(test::ErrorOf<EZUZiECFCMDInvalido>([&] { p.chamada(base); }), esperado) << p.operacao;
  }
  // Through an error handler the reported ones return instead of raising.
  std::vector<std::string> relatados;
  base.SetOnMsgErro([&](const platform::Exception& e) { relatados.push_back(e.Message()); });
  base.AbreGaveta();
  EXPECT_EQ(base.LeituraCMC7(), "");
  EXPECT_EQ(relatados, (std::vector<std::string>{"A Impressora Não Definido não manipula Gavetas",
                                                 "Rotina de Leitura de CMC7 de Cheques não implementada para "
                                                 "Impressora Não Definido "}));
}

TEST_F(PadroesTest, ReadersAnswerNeutralValuesAndTheLifeCycleHoldsWithoutADevice) {
  // The three answers are texts, so + joins them into nine digits instead of adding them.
  EXPECT_EQ(base.GetNumECF() + base.GetNumLoja() + base.GetNumCRO(), "001001001");
  EXPECT_EQ(base.GetNumCRZ(), "00000");
  EXPECT_EQ(base.GetNumSerie(), "");
  EXPECT_EQ(base.GetGrandeTotal(), 0);
  EXPECT_TRUE(base.GetChequePronto());
  EXPECT_FALSE(base.GetParamDescontoISSQN());
  EXPECT_EQ(base.GetTipoUltimoDocumento(), docNenhum);
  EXPECT_EQ(base.GetEstado(), estNaoInicializada);
  EXPECT_EQ(base.GetTimeOut(), 0);
  EXPECT_TRUE(base.EmLinha(1));
  EXPECT_TRUE(base.TransmiteComando("x"));
  // With no device behind it, activation still leaves the initial state, but only as far as
  // unknown, and deactivation goes back to the start.
  base.Ativar();
  EXPECT_EQ(base.GetEstado(), estDesconhecido);
  base.Desativar();
  EXPECT_EQ(base.GetEstado(), estNaoInicializada);
  // The constructor itself refuses a null owner, so no driver exists without a component.
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([] { DUVIvUZEClass semDono(nullptr); }),
            "Essa Classe deve ser instanciada por DUVIvUZE");
}

TEST_F(PadroesTest, CouponCanOpenOnlyWhenFree) {
  ComponenteTeste c{false};
  DriverTeste d(&c);
  struct Caso {
    DUVIvUZEEstado estado;
    // Empty means the coupon may open; otherwise it is the exact refusal.
    std::string mensagem;
  } casos[] = {
      {estNaoInicializada, "Impressora nao foi Inicializada (Ativo = false)"},
      {estLivre, ""},
      {estVenda, "Cupom Fiscal aberto"},
      {estBloqueada, "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00"},
      {estRequerZ, "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender"},
      {estRequerX, "A impressora Teste requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender"},
      {estPagamento, "Estado da impressora Teste  é \r\n estPagamento (não é Livre) "},
  };
  // This c hides the component of the same name; d keeps pointing to the outer one.
  for (const auto& c : casos) {
    d.fpEstado = c.estado;
    // Starts as false because a refusal raises before the assignment, and the check below then
    // expects false.
    bool pode = false;
    EXPECT_EQ(test::ErrorOf<EZUZiECFCMDInvalido>([&] { pode = d.TestaPodeAbrirCupom(); }),
              c.mensagem.empty() ? "(no error)" : c.mensagem);
    EXPECT_EQ(pode, c.mensagem.empty());
  }
}

TEST_F(PadroesTest, WithdrawalRunsTheNonFiscalReceiptThroughTheComponent) {
  auto cnf = base.GetComprovantesNaoFiscais()->New();
  cnf->Indice = "05";
  cnf->Descricao = "SANGRIA";
  auto fpg = base.GetFormasPagamentos()->New();
  fpg->Indice = "01";
  fpg->Descricao = "DINHEIRO";
  // The note comes in the driver's single bytes and reaches the component as text.
  base.Sangria(10_pdv, "obs \xC7\xE3o", "sangria", "Dinheiro", 0);
  // The names were given as "sangria" and "Dinheiro", so both lookups ignore case and yield the
  // indexes 05 and 01. The bytes C7 and E3 of the note come out as Ç and ã.
  EXPECT_EQ(componente.chamadas,
            (std::vector<std::string>{"AbreNaoFiscal", "RegistraItemNaoFiscal 05 10", "SubtotalizaNaoFiscal",
                                      "EfetuaPagamentoNaoFiscal 01", "FechaNaoFiscal obs Ção"}));
  // The payment exists here and only the receipt is unknown; the next check is the reverse, and
  // shows that "DIN" does not match "DINHEIRO" by its beginning.
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { base.Suprimento(1_pdv, "", "SUPRIMENTO", "DINHEIRO", 0); }),
            "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"SUPRIMENTO\" ");
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { base.Sangria(1_pdv, "", "SANGRIA", "DIN", 0); }),
            "Não existe nenhuma Forma de Pagamento cadastrada como: \"DIN\" ");

  // A failing step cancels the receipt and its own error goes on.
  componente.chamadas.clear();
  // The cancelling fails as well, to show that its error is dropped and "falhou", the one that
  // caused it, is what the caller gets.
  componente.acoes["SubtotalizaNaoFiscal"] = [] { throw EZUZiECFErro("falhou"); };
  componente.acoes["CancelaNaoFiscal"] = [] { throw EZUZiECFErro("também"); };
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { base.NaoFiscalCompleto("05", 1_pdv, "01", "", 0); }), "falhou");
  EXPECT_EQ(componente.chamadas.back(), "CancelaNaoFiscal");
}

TEST(Cat52Test, FileNamesAndOneFilePerDay) {
  // Three characters of the model (a two-letter one is completed with 1), the last five of the
  // trimmed serial number filled with zeros, then day, month and year as one digit each, with
  // letters going on from A for 10. So 31/12/2009 gives V, C and 9, and 5/1/2024 gives 5, 1 and O,
  // for 24.
  EXPECT_EQ(NomeArqCAT52("EP", "ABC0001234", platform::EncodeDate(2009, 12, 31)), "EP101234.VC9");
  EXPECT_EQ(NomeArqCAT52("QUATRO", " 12 ", platform::EncodeDate(2024, 1, 5)), "QUA00012.51O");
  ComponenteTeste c{false};
  DriverTeste d(&c);
  d.fpRFDID = "BE";
  d.PafMF_GerarCAT52(platform::EncodeDate(2024, 2, 28), platform::EncodeDate(2024, 3, 1), "/tmp/cat", "X1");
  // Both ends of the range are included and 2024 is a leap year: 28 and 29 February (S2, T2) and 1
  // March (13).
  EXPECT_EQ(d.arquivosMFD, (std::vector<std::string>{"/tmp/cat/BE1000X1.S2O", "/tmp/cat/BE1000X1.T2O",
                                                       "/tmp/cat/BE1000X1.13O"}));
  d.arquivosMFD.clear();
  // An end before the start still produces the file of the start day, and a folder already ending
  // in a slash gets no second one.
  d.PafMF_GerarCAT52(platform::EncodeDate(2024, 3, 2), platform::EncodeDate(2024, 3, 1), "/tmp/cat/", "X1");
  EXPECT_EQ(d.arquivosMFD, (std::vector<std::string>{"/tmp/cat/BE1000X1.23O"}));
}

TEST(LeiturasTest, BasicSoftwareDateAndReductionsLeft) {
  ComponenteTeste c{false};
  DriverTeste d(&c);
  // The date wanted is the last of the block under the heading: the blank line right after the
  // heading does not end the block, the one after the dates does, so the 2012 date is not taken.
  d.memoriaFiscal = {"cabecalho", "SOFTWARE BASICO:", "", "  01/02/2010 10:20:30  versao 1", "03/04/2011 11:22:33",
                     "", "05/06/2012 00:00:00"};
  const auto partes = platform::DecodeDateTime(d.GetDataHoraSB());
  EXPECT_EQ(std::vector<int>({partes.Day, partes.Month, partes.Year, partes.Hour, partes.Minute, partes.Second}),
            std::vector<int>({3, 4, 2011, 11, 22, 33}));
  // A heading with no date under it answers zero, as does a memory without the heading.
  d.memoriaFiscal = {"SOFTWARE BASICO:", "versao 01.00.00"};
  EXPECT_EQ(d.GetDataHoraSB(), 0);
  d.memoriaFiscal = {"nada"};
  EXPECT_EQ(d.GetDataHoraSB(), 0);

  EXPECT_EQ(d.GetNumReducoesZRestantes(), "");
  d.leituraX = {"Reduções restantes:          1.234 reduções", "outra linha"};
  // The thousands point is dropped from the answer.
  EXPECT_EQ(d.GetNumReducoesZRestantes(), "1234");
}

TEST(PaginaDeCodigoTest, TextsToAndFromThePrintersCodePage) {
  ComponenteTeste c{false};
  DUVIvUZEClass d(&c);
  // Before a code page is set, encoding strips the accents, while decoding still reads the bytes
  // E7 and E3 as ç and ã.
  EXPECT_EQ(d.CodificarPaginaDeCodigoECF("Feijão ação É"), "Feijao acao E");
  EXPECT_EQ(d.DecodificarPaginaDeCodigoECF("a\xe7\xe3o"), "ação");
  d.SetPaginaDeCodigo(850);
  // Page 850 has no euro sign, so it becomes a question mark; 1252 below has it at 80 hex.
  EXPECT_EQ(d.CodificarPaginaDeCodigoECF("ação€"), "a\x87\xc6o?");
  EXPECT_EQ(d.DecodificarPaginaDeCodigoECF("a\x87\xc6o"), "ação");
  d.SetPaginaDeCodigo(1252);
  EXPECT_EQ(d.CodificarPaginaDeCodigoECF("ação€"), "a\xe7\xe3o\x80");

  EXPECT_TRUE(d.PossuiTagCodBarra("x <code128c>12</code128c>"));
  EXPECT_FALSE(d.PossuiTagCodBarra("x <CODE128>12"));
  EXPECT_EQ(d.TraduzirTagBloco("<B>", "texto"), "texto");
}

TEST(PoucoPapelTest, OneWarningPerInterval) {
  ComponenteTeste c{false};
  DriverTeste d(&c);
  int avisos = 0;
  d.SetOnMsgPoucoPapel([&](DUVIvUZEClass&) { ++avisos; });
  // A negative interval turns the warning off. Zero does not mean every call: the second of two
  // calls in a row is still held back.
  d.SetMsgPoucoPapel(-1);
  d.DoOnMsgPoucoPapel();
  EXPECT_EQ(avisos, 0);
  d.SetMsgPoucoPapel(0);
  d.DoOnMsgPoucoPapel();
  d.DoOnMsgPoucoPapel();
  EXPECT_EQ(avisos, 1);
  // Dates count in days, so this puts the last warning two seconds in the past, enough for a new
  // one without the test having to sleep.
  d.fpUltimaMsgPoucoPapel = platform::Now() - 2.0 / 86400;
  d.DoOnMsgPoucoPapel();
  EXPECT_EQ(avisos, 2);
}

// A printer whose operations only record themselves and move the state as told.
class DriverEstados : public DriverTeste {
 public:
  using DriverTeste::DriverTeste;
  std::vector<std::string> feitos;
  std::map<std::string, DUVIvUZEEstado> depois;  // state after an operation
  std::set<std::string> falham;                  // operations that fail (once each)
  // Records before failing, so a failed attempt also appears in feitos. erase returns 1 only the
  // first time, which makes a retry succeed, and a failure leaves the state as it was.
  void Faz(const std::string& op) {
    feitos.push_back(op);
    if (falham.erase(op)) throw EZUZiECFErro(op);
    if (auto it = depois.find(op); it != depois.end()) fpEstado = it->second;
  }
  void CancelaCupom(int32_t) override { Faz("CancelaCupom"); }
  void FechaRelatorio() override { Faz("FechaRelatorio"); }
  void ReducaoZ(platform::TDateTime) override { Faz("ReducaoZ"); }
  void LeituraX() override { Faz("LeituraX"); }
  void CancelaNaoFiscal() override { Faz("CancelaNaoFiscal"); }
  void FechaNaoFiscal(const std::string&, int32_t) override { Faz("FechaNaoFiscal"); }
};

TEST(CorrigeEstadoErroTest, BringsThePrinterBackToFree) {
  struct Caso {
    DUVIvUZEEstado estado;
    bool reducao;
    std::set<std::string> falham;
    std::map<std::string, DUVIvUZEEstado> depois;
    std::vector<std::string> feitos;
  } casos[] = {
      {estVenda, false, {}, {{"CancelaCupom", estLivre}}, {"CancelaCupom"}},
      {estRelatorio, false, {}, {{"FechaRelatorio", estLivre}}, {"FechaRelatorio"}},
      {estRequerX, false, {}, {{"LeituraX", estLivre}}, {"LeituraX"}},
      {estRequerZ, true, {"ReducaoZ"}, {{"ReducaoZ", estLivre}}, {"ReducaoZ", "CancelaCupom", "ReducaoZ"}},
      {estRequerZ, false, {}, {{"CancelaNaoFiscal", estLivre}}, {"FechaNaoFiscal", "CancelaNaoFiscal"}},
      {estNaoFiscal, false, {"CancelaNaoFiscal"}, {}, {"CancelaNaoFiscal"}},  // the first step's error goes on
      {estPagamento, false, {"FechaNaoFiscal"}, {}, {"CancelaCupom", "FechaNaoFiscal", "CancelaNaoFiscal", "FechaRelatorio"}},
  };
  // Each case gets its own driver. With the reduction allowed and failing once, the expected path
  // is ReducaoZ, CancelaCupom, then ReducaoZ again, which frees the printer. In the estPagamento
  // case a failure after the first step does not stop the later ones.
  for (const auto& c : casos) {
    ComponenteTeste comp{false};
    DriverEstados d(&comp);
    d.fpEstado = c.estado;
    d.falham = c.falham;
    d.depois = c.depois;
    // Some cases end in an error by design; the steps attempted are what is compared.
    try {
      d.CorrigeEstadoErro(c.reducao);
    } catch (const EZUZiECFErro&) {
    }
    EXPECT_EQ(d.feitos, c.feitos) << EstadoToStr(c.estado);
  }
  ComponenteTeste comp{false};
  DriverEstados d(&comp);
  // A blocked printer is refused even with the reduction allowed.
  d.fpEstado = estBloqueada;
  EXPECT_EQ(test::ErrorOf<EZUZiECFCMDInvalido>([&] { d.CorrigeEstadoErro(true); }),
            "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00");
}

TEST(PoucoPapelTest, WithoutAHandlerTheWarningIsLogged) {
  test::TempDir dir;
  ComponenteTeste c{false};
  DriverTeste d(&c);
  d.SetArqLOG(dir / "ecf.log");
  d.DoOnMsgPoucoPapel();
  // The log is converted from its single-byte text to UTF-8 before the search.
  EXPECT_NE(platform::AnsiToUtf8(test::ReadFile(dir / "ecf.log")).find("Detectado pouco papel"), std::string::npos);
}

}  // namespace
}  // namespace vx::fiscalprinter
