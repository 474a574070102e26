/*
 * Exercises the FiscNET printer driver from frame text up to whole exports, against a fake printer
 * on a serial port and fake vendor libraries. The first two tests check the command builder and
 * the answer parser alone; the rest run the driver through two fixtures that script the printer's
 * replies, call one driver operation, and then compare the result with the commands the printer
 * received. Standing replies stay in force, while one-time replies are queued and used before
 * them, so they have to be set before the call under test. Most counts are taken from a mark read
 * just before that call, which keeps activation traffic out.
 */
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "platform/vendor_library.h"
#include "support/fake_fiscnet.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace fiscnet_casos {

using test::ErroFiscNET;
using test::ImpressoraFake;
using test::RespostaFake;
using test::ValoresFiscNET;

// Shorthand for the reply to an integer register; the driver finds the number by the field name
// ValorInteiro.
RespostaFake InteiroFN(int v) { return ValoresFiscNET({"ValorInteiro=" + std::to_string(v)}); }

// Carries a complete frame, braces, counter and length included, so a test can dictate what an
// ordinary reply would not contain: a counter that is not a number, an old counter, or two frames
// back to back.
RespostaFake BrutaFN(const std::string& quadro) {
  RespostaFake r;
  r.Retorno = "bruta";
  r.Campos = {quadro};
  return r;
}

// Every SetNomeComando starts a new command: it raises the counter and drops the earlier
// parameters. The closing number is the length of all that stands before the last semicolon, so
// {2;AbreGaveta; gives 14.
TEST(FiscNETQuadro, CommandFramesAndParameterForms) {
  DUVIvUZEFiscNETComando c;
  // The blanks around the name are there to be trimmed; they appear neither in the frame nor in
  // its length.
  c.SetNomeComando(" LeInteiro ");
  c.AddParamString("NomeInteiro", "COO");
  EXPECT_EQ(c.GetComando(), "{1;LeInteiro;NomeInteiro=\"COO\";30}");
  c.SetNomeComando("AbreGaveta");
  EXPECT_EQ(c.GetComando(), "{2;AbreGaveta;;14}");

  // The program's own separator, whatever the process settings say.
  core::FormatSettings ponto = core::GetProcessFormatSettings();
  // Kept so that the process-wide settings can be put back; later tests in the same process read
  // them too.
  const core::FormatSettings antes = ponto;
  // The opposite of what the frames need: 2.5 must still go out as 2,5 although the process now
  // writes a decimal point.
  ponto.DecimalSeparator = '.';
  ponto.ThousandSeparator = ',';
  core::SetProcessFormatSettings(ponto);
  // Each row adds parameters to a command named X and gives the text expected between the second
  // and third semicolons. An empty string adds no parameter at all, trailing blanks go, and
  // decimals are rounded to four places (1.23456 becomes 1,2346). A lone backslash is doubled, but
  // one that already begins a hexadecimal escape, as in ja\x41, is left as it is.
  const struct {
    std::function<void(DUVIvUZEFiscNETComando&)> adiciona;
    std::string parametros;
  } casos[] = {
      {[](auto& k) { k.AddParamString("P", ""); }, ""},
      {[](auto& k) { k.AddParamString("P", "a\\b"); }, "P=\"a\\\\b\""},
      {[](auto& k) { k.AddParamString("P", "di\"z"); }, "P=\"di\\\"z\""},
      {[](auto& k) { k.AddParamString("P", "a\nb"); }, "P=\"a\\x0Ab\""},
      {[](auto& k) { k.AddParamString("P", "\xE7"); }, "P=\"\\xE7\""},
      {[](auto& k) { k.AddParamString("P", "ja\\x41"); }, "P=\"ja\\x41\""},
      {[](auto& k) { k.AddParamString("P", "ab   "); }, "P=\"ab\""},
      {[](auto& k) { k.AddParamDecimal("V", 2.5_pdv); }, "V=2,5"},
      {[](auto& k) { k.AddParamDecimal("V", 10_pdv); }, "V=10"},
      {[](auto& k) { k.AddParamDecimal("V", 1.23456_pdv); }, "V=1,2346"},
      {[](auto& k) { k.AddParamDecimal("V", -0.5_pdv); }, "V=-0,5"},
      {[](auto& k) { k.AddParamInteger("N", -3); }, "N=-3"},
      {[](auto& k) { k.AddParamBool("B", true); }, "B=t"},
      {[](auto& k) { k.AddParamBool("B", false); }, "B=f"},
      {[](auto& k) { k.AddParamDateTime("D", 'D', platform::EncodeDate(2024, 3, 5)); }, "D=#05/03/2024#"},
      {[](auto& k) { k.AddParamDateTime("H", 'H', platform::EncodeTime(7, 8, 9)); }, "H=#07:08:09#"},
      {[](auto& k) {
         k.AddParamInteger("A", 1);
         k.AddParamInteger("B", 2);
       },
       "A=1 B=2"},
  };
  for (const auto& caso : casos) {
    c.SetNomeComando("X");
    caso.adiciona(c);
    // The counter is read from the command itself because it moves on with every row; the expected
    // length is then computed from the same body, so a row needs no hand-counted number.
    const std::string corpo = "{" + std::to_string(c.Cont()) + ";X;" + caso.parametros;
    EXPECT_EQ(c.GetComando(), corpo + ";" + std::to_string(corpo.size()) + "}") << caso.parametros;
  }
  core::SetProcessFormatSettings(antes);

  while (c.Cont() != 250) c.SetNomeComando("X");
  // The counter runs from 1 to 250 and then starts again at 1; 0 is not used after the wrap.
  c.SetNomeComando("X");
  EXPECT_EQ(c.Cont(), 1);
  EXPECT_EQ(c.TimeOut(), 0);
}

// An answer reads as counter, return code, parameters and length. Quotes and hash signs around
// values are stripped and escapes decoded, while an escape that is not hexadecimal, such as \xZZ,
// stays as text. The stated length is only reported: the same body is accepted with 20 and with
// 99.
TEST(FiscNETQuadro, AnswersParsed) {
  const struct {
    std::string resposta;
    int32_t cont, codigo, tamanho;
    std::vector<std::string> params;
    std::string erro;
  } casos[] = {
      {"{5;0;ValorInteiro=12;20}", 5, 0, 20, {"ValorInteiro=12"}, ""},
      {"{5;0;ValorInteiro=12;99}", 5, 0, 99, {"ValorInteiro=12"}, ""},
      {"{6;0;ValorTexto=\"di\\\"z a\" Outro=#01/02/2024# N=3 ;0}", 6, 0, 0,
       {"ValorTexto=di\"z a", "Outro=01/02/2024", "N=3"}, ""},
      {"{7;0;T=\"a\\x0Ab\\xZZ\";0}", 7, 0, 0, {"T=a\nb\\xZZ"}, ""},
      {"{8;8;NomeErro=\"ErroX\" Circunstancia=\"c\";40}", 8, 8, 40, {"NomeErro=ErroX", "Circunstancia=c"}, ""},
      {"{9;0;;7}", 9, 0, 7, {}, ""},
      {"{x;0;;7}", 0, 0, 0, {}, "Num.Identificação inválido"},
      {"{1;y;;7}", 0, 0, 0, {}, "Cod.Retorno inválido"},
  };
  for (const auto& c : casos) {
    // A fresh object for each row, so that no value can be left over from the row before.
    DUVIvUZEFiscNETResposta r;
    EXPECT_EQ(ErroECF([&] { r.SetResposta(c.resposta); }), c.erro.empty() ? "" : "EZUZiECFErro: " + c.erro)
        << c.resposta;
    // After a refused header the other columns of the row mean nothing, so they are not compared.
    if (!c.erro.empty()) continue;
    EXPECT_EQ(r.Cont(), c.cont) << c.resposta;
    EXPECT_EQ(r.CodRetorno(), c.codigo) << c.resposta;
    EXPECT_EQ(r.Tamanho(), c.tamanho) << c.resposta;
    EXPECT_EQ(r.Params(), c.params) << c.resposta;
    EXPECT_EQ(r.Resposta(), c.resposta);
  }
  // Lookup by name ignores case, and a name that is not present gives an empty text instead of an
  // error.
  DUVIvUZEFiscNETResposta r;
  r.SetResposta("{5;0;ValorInteiro=12;20}");
  EXPECT_EQ(r.Valor("valorinteiro"), "12");
  EXPECT_EQ(r.Valor("Outro"), "");
  // An empty answer is accepted and clears the earlier one, so reusing the object cannot expose
  // old parameters.
  r.SetResposta("");
  EXPECT_EQ(r.Params().size(), 0u);
  EXPECT_EQ(r.Cont(), 0);
}

// Joins the driver to a fake printer through a component that holds the port. Liga only builds the
// pair, leaving room to script replies to the activation itself; Ativa also activates. Both can be
// called again within a test to go on with a new driver and printer, usually for another model or
// to lose cached values.
class FiscNETSerial : public ::testing::Test {
 protected:
  void Liga(const std::string& modelo = "ELGIN FIT") {
    // The previous pair is shut down before its replacement is built, which lets one test go
    // through several models.
    if (driver) TearDown();
    impressora = std::make_unique<ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET(marca, modelo));
    driver = std::make_unique<DUVIvUZEFiscNET>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    // A short time-out, no pause after commands and no repeats: tests with a silent printer end
    // quickly, and the number of commands seen is the number the driver chose to send.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetRetentar(false);
  }
  void Ativa(const std::string& modelo = "ELGIN FIT") {
    Liga(modelo);
    driver->Ativar();
  }
  void TearDown() override { EncerraNaFake(driver, impressora); }
  // The frames since `desde` of commands named `nome`.
  std::vector<test::ComandoFake> Enviados(size_t desde, const std::string& nome = "") const {
    // An empty name keeps every frame from the mark onwards. A mark equal to the number received
    // so far gives an empty list.
    std::vector<test::ComandoFake> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (nome.empty() || cmds[i].Codigo == nome) r.push_back(cmds[i]);
    return r;
  }
  // The codes name the register as well as the command, as in LeTexto|VersaoSW, so comparing this
  // list checks both what was read and in which order.
  std::vector<std::string> Codigos(size_t desde) const {
    std::vector<std::string> r;
    for (const auto& c : Enviados(desde)) r.push_back(c.Codigo);
    return r;
  }
  // Taken before an operation, this count serves as the starting index for Enviados and Codigos.
  size_t Quantos() const { return impressora->Comandos().size(); }
  // The counter the next command will carry: after 41 comes 42, and after 250 the remainder is 0,
  // giving 1. At least one command must have been received, since the last one is read without a
  // check.
  int ProximoContador() const { return impressora->Comandos().back().Seq % 250 + 1; }

  // Liga hands this to the printer profile when it builds the fake, so a change takes effect only
  // at the next Liga or Ativa.
  std::string marca = "ELGIN";
  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  // Declared after the component and the printer so that it is destroyed before them; it was built
  // with a pointer to the component.
  std::unique_ptr<DUVIvUZEFiscNET> driver;
};

TEST_F(FiscNETSerial, ActivationReadsIdentityAndSetsTheColumns) {
  Ativa();
  const auto cmds = Enviados(0);
  // An assertion that stops the test, because the first element is indexed right after it.
  ASSERT_GE(cmds.size(), 4u);
  EXPECT_EQ(cmds[0].Extensao, "{1;LeTexto;NomeTexto=\"VersaoSW\";31}");
  EXPECT_EQ(cmds[0].Linha.Baud, 115200);
  // A pseudo-terminal keeps no parity: the port's setting stands for it.
  EXPECT_EQ(componente.device.GetParity(), devices::pEven);
  // Activation asks for exactly these four texts, in this order. A further read during activation
  // would have to be added here.
  EXPECT_EQ(Codigos(0), (std::vector<std::string>{"LeTexto|VersaoSW", "LeTexto|TextoLivre", "LeTexto|Marca",
                                                  "LeTexto|Modelo"}));
  EXPECT_EQ(driver->GetModeloStr(), "FiscNET: ELGIN - ELGIN FIT");
  // The brand comes back in lower case although the printer answers ELGIN, while the model keeps
  // its spelling.
  EXPECT_EQ(driver->MarcaECF(), "elgin");
  EXPECT_EQ(driver->GetSubModeloECF(), "ELGIN FIT");
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsRTS_CTS);
  EXPECT_EQ(driver->PaginaDeCodigo(), 850);

  // The column count depends on the model the printer reports, so each row needs an activation of
  // its own.
  const std::pair<std::string, int32_t> colunas[] = {
      {"TPF2001", 40}, {"ELGIN FIT", 48}, {"X5", 48}, {"ECF SIMULADOR 2", 48}, {"MP-4000 TH FI", 57}};
  for (const auto& [modelo, n] : colunas) {
    Ativa(modelo);
    EXPECT_EQ(driver->Colunas(), n) << modelo;
  }
  Liga();
  // Scripted between Liga and Ativar, since the version is the first thing activation reads. A
  // reply without any value counts as a printer that did not initialise, and the driver ends up
  // inactive.
  impressora->Responde("LeTexto|VersaoSW", ValoresFiscNET({}));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora FiscNET");
  EXPECT_FALSE(driver->Ativo());
}

// Shows how the different kinds of bad reply surface: an error code becomes an exception naming
// the model, code and circumstance; lack of paper goes to the event handler; and an answer with
// another command's counter is passed over.
TEST_F(FiscNETSerial, PrinterErrorsPaperOutAndForeignAnswers) {
  Ativa();
  const std::string prefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: FiscNET: ELGIN - ELGIN FIT\r\n\r\n";
  impressora->RespondeUmaVez("AbreGaveta", ErroFiscNET(8, "ErroX", "c"));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), prefixo + "Erro: 8 - ErroX\nc");

  int semPapel = 0;
  // With a handler set, the three paper codes raise no exception in the caller; the handler runs
  // once for each, which the total of 3 confirms.
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { ++semPapel; });
  for (int codigo : {7003, 7004, 15011}) {
    impressora->RespondeUmaVez("AbreGaveta", ErroFiscNET(codigo, "ErroSemPapel"));
    EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "") << codigo;
  }
  EXPECT_EQ(semPapel, 3);

  impressora->RespondeUmaVez("AbreGaveta", BrutaFN("{x;0;;7}"));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }),
            prefixo + "Resposta do ECF inválida\r\nNum.Identificação inválido");

  // A late answer of an earlier command arrives first: it is dropped and the right one read.
  const int n = ProximoContador();
  // One less than the counter the next command will use, so this frame looks like the answer to
  // the command before it.
  const std::string velha = "{" + std::to_string(n - 1) + ";0;ValorInteiro=99;19}";
  const std::string certa = "{" + std::to_string(n) + ";0;ValorInteiro=12;19}";
  // Both frames arrive as the answer to one command. Getting 000012 and not 000099 shows that the
  // first was dropped by its counter and reading went on to the second.
  impressora->RespondeUmaVez("LeInteiro|COO", BrutaFN(velha + certa));
  EXPECT_EQ(driver->GetNumCupom(), "000012");
  // Alone it is no answer at all.
  impressora->RespondeUmaVez("LeInteiro|COO", BrutaFN("{" + std::to_string(ProximoContador() - 1) + ";0;;7}"));
  EXPECT_EQ(ErroECF([&] { driver->GetNumCupom(); }),
            "EZUZiECFTimeOut: Impressora FiscNET: ELGIN - ELGIN FIT não está respondendo");

  // A raw pass-through command.
  const size_t antes = Quantos();
  // In the raw form the name ends at the first semicolon and the parameters are separated by line
  // breaks; without a semicolon the command goes out with no parameters.
  driver->EnviaComando("AbreGaveta");
  driver->EnviaComando("AvancaPapel;Avanco=30\r\nX=\"a\"");
  const auto cmds = Enviados(antes);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].Campos, std::vector<std::string>{});
  EXPECT_EQ(cmds[1].Campos, (std::vector<std::string>{"Avanco=30", "X=\"a\""}));
}

TEST_F(FiscNETSerial, StateCountersAndFlags) {
  Ativa();
  impressora->Responde("LeInteiro|EstadoFiscal", InteiroFN(2));
  // The sale state comes from EstadoFiscal 2. After the subtotal the printer still answers 2, yet
  // the driver reports payment, so it keeps that step itself.
  EXPECT_EQ(driver->GetEstado(), estVenda);
  driver->SubtotalizaCupom(0_pdv, "");
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  // EstadoFiscal is compared as a whole: 3 matches neither 1 nor 2 and comes out as unknown. For
  // 1, Indicadores decides further: 128 alone asks for the Z reduction, while 160, which is 128
  // plus 32, means blocked.
  const struct {
    int fiscal, indicadores;
    DUVIvUZEEstado estado;
  } estados[] = {{1, 0, estLivre},       {1, 160, estBloqueada}, {1, 128, estRequerZ}, {8, 0, estPagamento},
                 {64, 0, estRelatorio},  {128, 0, estNaoFiscal}, {3, 0, estDesconhecido}};
  for (const auto& e : estados) {
    impressora->Responde("LeInteiro|EstadoFiscal", InteiroFN(e.fiscal));
    impressora->Responde("LeInteiro|Indicadores", InteiroFN(e.indicadores));
    EXPECT_EQ(driver->GetEstado(), e.estado) << e.fiscal << " " << e.indicadores;
  }
  // The numbers are padded with zeros to fixed widths: six digits for the receipt, three for the
  // store and five for the printer.
  EXPECT_EQ(driver->GetNumCupom(), "000042");
  EXPECT_EQ(driver->GetNumLoja(), "003");
  EXPECT_EQ(driver->GetNumECF(), "00007");
  // The point groups thousands and the comma marks decimals, so this text has to come out as
  // 1234.56.
  impressora->Responde("LeMoeda|GT", ValoresFiscNET({"ValorMoeda=1.234,56"}));
  EXPECT_DOUBLE_EQ(driver->GetGrandeTotal(), 1234.56);
  EXPECT_EQ(driver->GetTipoUltimoDocumento(), docCF);

  // The rounding flag is read from the printer once and then remembered, hence one command for two
  // calls.
  const size_t antes = Quantos();
  EXPECT_TRUE(driver->GetArredonda());
  EXPECT_TRUE(driver->GetArredonda());
  EXPECT_EQ(Enviados(antes, "LeInteiro|Arredondamento").size(), 1u);
  // A new driver is needed here, because the previous one would answer from its remembered value
  // without asking.
  Ativa();
  // A printer that does not know the register is taken as one that does not round, and the error
  // does not reach the caller.
  impressora->Responde("LeInteiro|Arredondamento", ErroFiscNET(9, "ErroProtNomeRegistrador"));
  EXPECT_FALSE(driver->GetArredonda());

  // Date and time come from two separate registers and are joined into one value.
  impressora->Responde("LeData|Data", ValoresFiscNET({"ValorData=#15/03/2024#"}));
  impressora->Responde("LeHora|Hora", ValoresFiscNET({"ValorHora=#10:30:05#"}));
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHora()), "15/03/2024 10:30:05");
}

// Long text is cut into lines of the printer's width and sent in groups of ten lines. At 48
// columns, 1000 letters make 20 full lines and one of 40, so three commands carry 10, 10 and 1
// lines.
TEST_F(FiscNETSerial, ReportsPaperAndVouchers) {
  Ativa();
  size_t antes = Quantos();
  driver->LinhaRelatorioGerencial(std::string(1000, 'A'), 0);
  auto textos = Enviados(antes, "ImprimeTexto");
  ASSERT_EQ(textos.size(), 3u);
  std::vector<size_t> linhas;
  size_t letras = 0;
  for (const auto& t : textos) {
    const std::string& p = t.Campos.at(0);
    size_t n = 0;
    // Lines are counted by their escaped line feed, since the parameter shows the text as it
    // travels in the frame.
    for (size_t i = p.find("\\x0A"); i != std::string::npos; i = p.find("\\x0A", i + 1)) ++n;
    linhas.push_back(n);
    // Every escaped line feed holds an "A" of its own.
    letras += static_cast<size_t>(std::count(p.begin(), p.end(), 'A')) - n;
  }
  EXPECT_EQ(linhas, (std::vector<size_t>{10, 10, 1}));
  EXPECT_EQ(letras, 1000u);
  antes = Quantos();
  // Zero lines still sends one paper advance, with the amount 210.
  driver->PulaLinhas(0);
  ASSERT_EQ(Enviados(antes).size(), 1u);
  EXPECT_EQ(Enviados(antes)[0].Campos, std::vector<std::string>{"Avanco=210"});

  impressora->Responde("LeInteiro|TipoUltimoDocEmitido", InteiroFN(12));
  antes = Quantos();
  // A last document of type 12 can be reversed: one command goes out with the current receipt
  // number, 42, and the result counts the reversals made.
  EXPECT_EQ(driver->EstornaCCD(false), 1);
  EXPECT_EQ(Enviados(antes, "EstornaCreditoDebito").size(), 1u);
  EXPECT_EQ(Enviados(antes, "EstornaCreditoDebito")[0].Campos, std::vector<std::string>{"COO=42"});
  // With a last document of type 3 there is nothing to reverse, so the result is 0.
  impressora->Responde("LeInteiro|TipoUltimoDocEmitido", InteiroFN(3));
  EXPECT_EQ(driver->EstornaCCD(true), 0);
}

TEST_F(FiscNETSerial, RecoveriesRunOnceAndTheCancelLoopStops) {
  Ativa();
  // A cancel refused for open vouchers over and over: ten reversals, then the printer's error.
  impressora->Responde("CancelaCupom", ErroFiscNET(8000, "ErroCMDCCDAberto"));
  size_t antes = Quantos();
  // The refusal is a standing reply, so every new attempt to cancel fails in the same way; only
  // the driver's own limit ends the loop.
  const std::string erro = ErroECF([&] { driver->CancelaCupom(0); });
  EXPECT_EQ(erro.substr(0, 13), "EZUZiECFErro:");
  EXPECT_NE(erro.find("8000"), std::string::npos);
  EXPECT_EQ(Enviados(antes, "EstornaCreditoDebito").size(), 10u);
  // The second reversal names receipt 41, one below the current 42: each refusal for an open
  // voucher makes the driver look further back.
  EXPECT_EQ(Enviados(antes, "EstornaCreditoDebito")[1].Campos, std::vector<std::string>{"COO=41"});

  // The Z reduction refused with the time goes again without it, once.
  impressora->Responde("EmiteReducaoZ", ErroFiscNET(8092, "ErroHora"));
  antes = Quantos();
  EXPECT_NE(ErroECF([&] { driver->ReducaoZ(platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(23, 0, 0)); }),
            "");
  auto z = Enviados(antes, "EmiteReducaoZ");
  // Two attempts and no third, even though the second is refused with the same code.
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Campos, std::vector<std::string>{"Hora=#23:00:00#"});
  EXPECT_EQ(z[1].Campos, std::vector<std::string>{});
  // These two queued replies come before the standing refusal set above: the first attempt fails,
  // the one without the time succeeds, and the caller sees no error.
  impressora->RespondeUmaVez("EmiteReducaoZ", ErroFiscNET(8092, "ErroHora"));
  impressora->RespondeUmaVez("EmiteReducaoZ", ValoresFiscNET({}));
  EXPECT_EQ(ErroECF([&] { driver->ReducaoZ(platform::EncodeTime(23, 0, 0)); }), "");

  // The sale refused for its department goes again without it, once.
  Ativa();
  impressora->Responde("LeInteiro|Arredondamento", InteiroFN(1));
  impressora->Responde("VendeItem", ErroFiscNET(8031, "ErroDepartamento"));
  // Switched on before the sale so that the last check of this test can show it off again after
  // the refusals.
  driver->SetArredondaItemMFD(true);
  antes = Quantos();
  EXPECT_NE(ErroECF([&] { driver->VendeItem("1", "X", "1", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", -1); }), "");
  EXPECT_EQ(Enviados(antes, "VendeItem").size(), 2u);
  EXPECT_FALSE(driver->ArredondaItemMFD());
}

// Tags turn into printer control bytes. Block tags wrap their content in a bar code sequence,
// while single tags depend on the command set the model understands.
TEST_F(FiscNETSerial, TagsAndBarCodes) {
  Liga("ELGIN FIT");
  driver->Ativar();
  componente.barras.MostrarCodigo = true;
  componente.barras.Altura = 50;
  // In ESC/POS terms: 1D48 02 prints the digits below the bars, 1D66 00 picks their font, 1D68 32
  // sets the height (50 is 32 in hexadecimal), and 1D6B 02 starts the code, whose data ends with a
  // zero byte.
  EXPECT_EQ(platform::BytesToHex(driver->TraduzirTagBloco("<ean13>", "789123")),
            "1D48021D66001D68321D6B02" + platform::BytesToHex(std::string("789123")) + "00");
  componente.barras = {};
  // The width is limited to 6, so the 9 asked for goes out as 1D77 06. With the other settings
  // back at their defaults, no height or font command is sent.
  componente.barras.LarguraLinha = 9;
  EXPECT_EQ(platform::BytesToHex(driver->TraduzirTagBloco("<code39>", "A")), "1D48001D77061D6B044100");
  // The content of an unknown block tag passes through unchanged, so its text still gets printed.
  EXPECT_EQ(driver->TraduzirTagBloco("<outra>", "A"), "A");
  const struct {
    const char* modelo;
    const char* tag;
    // Texts with an explicit length of 3 are needed where the last byte is zero, which would
    // otherwise end the string. The escape is split from the following E or F because both are
    // hexadecimal digits and would be read as part of it.
    std::string bytes;
  } casos[] = {
      {"ELGIN FIT", "<n>", std::string("\x1B!\x08", 3)}, {"MP-4000 TH FI", "<n>", "\x1B" "E"},
      {"ELGIN FIT", "</n>", std::string("\x1B!\x00", 3)}, {"MP-4000 TH FI", "</n>", "\x1B" "F"},
      {"3202DT", "<e>", std::string("\x1B!\x20", 3)},    {"MP-4000 TH FI", "<e>", "\x0E"},
      {"MP-4000 TH FI", "</e>", ""},                     {"X5", "<s>", ""},
  };
  for (const auto& c : casos) {
    Ativa(c.modelo);
    // Compared in hexadecimal so that control bytes and zeros can be read in a failure message.
    EXPECT_EQ(platform::BytesToHex(driver->TraduzirTag(c.tag)), platform::BytesToHex(c.bytes)) << c.modelo << c.tag;
  }
}

// A reply with a single text value, built by the fake's own helper so that texts with line breaks
// and control characters can be given in plain form.
RespostaFake TextoFN(const std::string& nome, const std::string& valor) {
  return ValoresFiscNET({test::TextoFiscNET(nome, valor)});
}

TEST_F(FiscNETSerial, TablesLoadSkippingUndefinedCodesAndStayAbsentAfterAFailure) {
  // The two rates use different decimal marks, 18,00 and 5.5, and both have to be understood.
  // AliquotaICMS t loads as type T and f as type S.
  const RespostaFake aliquota = ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=1", "PercentualAliquota=18,00"});
  const RespostaFake iss = ValoresFiscNET({"AliquotaICMS=f", "CodAliquotaProgramavel=3", "PercentualAliquota=5.5"});
  RespostaFake mudo;
  // No answer at all, which unlike an undefined code makes the load give up.
  mudo.Silencio = true;
  const struct {
    std::vector<RespostaFake> respostas;  // codes 0, 1, 2, 3; the rest undefined
    size_t carregadas;
    std::string tipos;
  } casos[] = {
      {{aliquota, aliquota, ErroFiscNET(8007, "ErroCMDAliquotaNaoCarregada"), iss}, 3, "TTS"},
      {{aliquota, aliquota, mudo}, 0, ""},
  };
  for (const auto& c : casos) {
    Ativa();
    impressora->Responde("LeAliquota", ErroFiscNET(8007, "ErroCMDAliquotaNaoCarregada"));
    // Queued in code order: the first requests use these replies up, and the remaining codes fall
    // back to the undefined one.
    for (const auto& r : c.respostas) impressora->RespondeUmaVez("LeAliquota", r);
    size_t antes = Quantos();
    // Even the load that meets silence reports nothing to its caller; the failure shows only in
    // the table staying absent.
    EXPECT_EQ(ErroECF([&] { driver->CarregaAliquotas(); }), "");
    // A load cut short stops at the failing code.
    EXPECT_EQ(Enviados(antes, "LeAliquota").size(), c.carregadas == 0 ? 3u : 16u);
    antes = Quantos();
    const auto lista = driver->GetAliquotas();
    // Absent after the failure: the next use loads it again.
    EXPECT_EQ(Enviados(antes, "LeAliquota").size(), c.carregadas == 0 ? 16u : 0u);
    ASSERT_EQ(static_cast<size_t>(lista->Count()), c.carregadas);
    std::string tipos;
    for (const auto& a : *lista) tipos += a->Tipo();
    EXPECT_EQ(tipos, c.tipos);
    // The third entry exists only in the row that loads; it is the rate with code 3, since the
    // undefined code 2 leaves no gap in the list.
    if (c.carregadas != 0) {
      EXPECT_DOUBLE_EQ((*lista)[2]->Aliquota.ToDouble(), 5.5);
    }
  }
  const size_t antes = Quantos();
  driver->CarregaFormasPagamento();
  const auto formas = Enviados(antes, "LeMeioPagamento");
  // Sixteen requests again, but the codes begin at -2 and go from there straight to 0.
  ASSERT_EQ(formas.size(), 16u);
  EXPECT_EQ(formas[0].Campos, std::vector<std::string>{"CodMeioPagamentoProgram=-2"});
  EXPECT_EQ(formas[1].Campos, std::vector<std::string>{"CodMeioPagamentoProgram=0"});
}

// The rate text is rewritten in place with the number the printer uses: T01 and T1 both give 1,
// while the special rates such as F1 and IS give fixed negative codes. A text that fits no form is
// refused by name.
TEST_F(FiscNETSerial, RateTextsBecomeThePrinterCodes) {
  Ativa();
  const struct {
    std::string texto, codigo, erro;
  } casos[] = {{"T01", "1", ""}, {"T1", "1", ""}, {"FS1", "-11", ""}, {"F1", "-2", ""},  {"IS", "-12", ""},
               {"NS", "-13", ""}, {"I", "-3", ""},   {"N", "-4", ""},   {"Tx1", "", "EZUZiECFCMDInvalido: Aliquota inválida: Tx1"}};
  for (const auto& c : casos) {
    // A copy, because the call overwrites its argument and the table row is still needed for the
    // messages.
    std::string texto = c.texto;
    EXPECT_EQ(ErroECF([&] { driver->AchaICMSAliquota(texto); }), c.erro) << c.texto;
    if (c.erro.empty()) {
      EXPECT_EQ(texto, c.codigo) << c.texto;
    }
  }
  impressora->Responde("LeInteiro|Arredondamento", InteiroFN(1));
  const size_t antes = Quantos();
  // The component hands the sale the translated code.
  for (std::string texto : {"T01", "T1"}) {
    // The loop variable is a copy as well; after this call it holds the code 1, and that is what
    // the sale receives.
    driver->AchaICMSAliquota(texto);
    driver->VendeItem("1", "X", texto, 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", -1);
  }
  const auto vendas = Enviados(antes, "VendeItem");
  ASSERT_EQ(vendas.size(), 2u);
  for (const auto& v : vendas) EXPECT_EQ(v.Campos.at(0), "CodAliquota=1");
}

// Payment totals are read from numbered registers whose first usable index varies. The driver
// tries indexes upwards until one answers, then keeps that base for later readings.
TEST_F(FiscNETSerial, DayTotalsFindTheRegisterBaseOnce) {
  Ativa();
  impressora->Responde("LeMeioPagamento", ErroFiscNET(8000, "ErroCMDFormaPagamentoIndefinida"));
  impressora->RespondeUmaVez("LeMeioPagamento", ValoresFiscNET({"CodMeioPagamentoProgram=-2", "NomeMeioPagamento=\"Dinheiro\""}));
  impressora->RespondeUmaVez("LeMeioPagamento", ValoresFiscNET({"CodMeioPagamentoProgram=0", "NomeMeioPagamento=\"Cartao\""}));
  // Indexes 00 and 01 are refused, so the base found is 02. Cartao, with code 0, is therefore read
  // from index 2 + 0, while Dinheiro, with code -2, has a register of its own.
  for (const char* k : {"00", "01"})
    impressora->Responde(std::string("LeMoeda|TotalDiaMeioPagamento[") + k + "]", ErroFiscNET(11017, "ErroRegistrador"));
  impressora->Responde("LeMoeda|TotalDiaMeioPagamento[02]", ValoresFiscNET({"ValorMoeda=7,50"}));
  impressora->Responde("LeMoeda|TotalDiaDinheiro", ValoresFiscNET({"ValorMoeda=3,25"}));
  size_t antes = Quantos();
  driver->LerTotaisFormaPagamento();
  const auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_DOUBLE_EQ((*formas)[0]->Total, 3.25);
  EXPECT_DOUBLE_EQ((*formas)[1]->Total, 7.5);
  // The failed index is tried a single time; the refusal moves the search on.
  EXPECT_EQ(Enviados(antes, "LeMoeda|TotalDiaMeioPagamento[00]").size(), 1u);
  antes = Quantos();
  driver->LerTotaisFormaPagamento();
  // The second reading goes straight to the known indexes, one command for each payment means.
  EXPECT_EQ(Codigos(antes), (std::vector<std::string>{"LeMoeda|TotalDiaDinheiro", "LeMoeda|TotalDiaMeioPagamento[02]"}));

  // A printer that refuses every index: the search ends at the two-digit limit.
  impressora->Responde("LeNaoFiscal", ValoresFiscNET({"CodNaoFiscal=0", "NomeNaoFiscal=\"SANGRIA\""}));
  for (int k = 0; k <= 99; ++k) {
    char nome[40];
    // The index is written with two digits, as the driver asks for it. The longest name has 29
    // characters, so it fits the buffer with its ending zero.
    std::snprintf(nome, sizeof nome, "LeMoeda|TotalDiaNaoFiscal[%02d]", k);
    impressora->Responde(nome, ErroFiscNET(11017, "ErroRegistrador"));
  }
  antes = Quantos();
  const std::string erro = ErroECF([&] { driver->LerTotaisComprovanteNaoFiscal(); });
  EXPECT_NE(erro.find("TotalDiaNaoFiscal"), std::string::npos) << erro;
  // The last index tried is 99, and the error that reaches the caller names the register.
  EXPECT_EQ(Enviados(antes, "LeMoeda|TotalDiaNaoFiscal[99]").size(), 1u);
  EXPECT_EQ(Enviados(antes, "LeMoeda|TotalDiaNaoFiscal[100]").size(), 0u);
}

// The closing data's text as Python's configparser reads it: "section.key=value" lines.
std::string RZPeloConfigParser(const std::string& texto) {
  // The text is written to a file of its own in a temporary folder that lasts until the function
  // returns.
  test::TempDir pasta;
  test::WriteFile(pasta.Path() + "/rz.ini", texto);
  // A reader independent of the project checks the layout of the text. Interpolation is off so
  // that a percent sign is plain text, key names keep their case, and latin-1 gives every byte a
  // character, so decoding cannot fail.
  const auto r = test::Run({"/usr/bin/python3", "-c",
                            "import configparser,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='latin-1')\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'.'+k+'='+v)\n",
                            pasta.Path() + "/rz.ini"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return r.Out;
}

// Overwrites characters from a position counted from 1, changing the text itself as well as
// returning it. The value must fit before the end: one that ran over would lengthen the text, and
// the driver picks the layout by length.
std::string CampoRZ(std::string& texto, int inicio, const std::string& valor) {
  texto.replace(static_cast<size_t>(inicio - 1), valor.size(), valor);
  return texto;
}

// The summary of the last Z reduction is one string of digits with fixed positions, and its length
// tells which of two layouts applies. Amounts are in cents: 150000 becomes 1500,00. Figures the
// text does not hold come from registers.
TEST_F(FiscNETSerial, LastReductionDataByTheSummaryLength) {
  Ativa();
  // The reduction number also picks the register for gross sales, VendaBrutaReducao[12].
  impressora->Responde("LeInteiro|CRZ", InteiroFN(12));
  impressora->Responde("LeMoeda|VendaBrutaReducao[12]", ValoresFiscNET({"ValorMoeda=1,00"}));
  impressora->Responde("LeNaoFiscal", ErroFiscNET(8000, "ErroCMDNaoFiscalIndefinido"));
  impressora->RespondeUmaVez("LeNaoFiscal", ValoresFiscNET({"CodNaoFiscal=0", "NomeNaoFiscal=\"SANGRIA\""}));
  impressora->Responde("LeAliquota", ErroFiscNET(8007, "ErroCMDAliquotaNaoCarregada"));
  impressora->RespondeUmaVez("LeAliquota", ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=0", "PercentualAliquota=18,00"}));
  // The second rate has code 2, not 1, so that its position in the list and its code differ.
  // Layout A holds it at 169, which is 155 + 14 for the second rate in the list; layout B holds it
  // at 113 + 14 * 2 = 141, counted by its code.
  impressora->RespondeUmaVez("LeAliquota", ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=2", "PercentualAliquota=7,00"}));

  // Layout A: 468 characters once trimmed, positions counted with the leading blank.
  std::string a = " " + std::string(468, '0');
  CampoRZ(a, 3, "000000000000150000");
  CampoRZ(a, 35, "00000000000100");
  // Gross sales of 200,00 in layout A, not the 1,00 of the register; less the discount of 1,00 at
  // position 35 this leaves net sales of 199,00.
  CampoRZ(a, 77, "00000000020000");
  CampoRZ(a, 155, "00000000003000");
  CampoRZ(a, 169, "00000000004000");
  CampoRZ(a, 451, "000321");
  CampoRZ(a, 463, "150324");
  impressora->Responde("LeTexto|DadosUltimaReducaoZ", TextoFN("ValorTexto", a));
  std::string ini = RZPeloConfigParser(driver->GetDadosUltimaReducaoZ());
  for (const char* linha : {"Totalizadores.GrandeTotal=1500,00", "Totalizadores.VendaBruta=200,00",
                            "Totalizadores.TotalDescontos=1,00", "Totalizadores.VendaLiquida=199,00",
                            "ECF.NumCOO=000321", "ECF.NumCRZ=000012", "ECF.DataMovimento=15/03/24",
                            "Aliquotas.01T1800=30,00", "Aliquotas.02T0700=40,00"})
    EXPECT_NE(ini.find(linha), std::string::npos) << linha << "\n" << ini;

  // Layout B, 570 characters: the receipt number, but neither movement date nor surcharges.
  std::string b(570, '0');
  CampoRZ(b, 3, "000000000000150000");
  CampoRZ(b, 113 + 14 * 2, "00000000000700");
  CampoRZ(b, 407, "00000000001200");
  CampoRZ(b, 533, "0004");
  // The last two characters of the 570; the receipt number ends there and reads 000077.
  CampoRZ(b, 569, "77");
  impressora->Responde("LeTexto|DadosUltimaReducaoZ", TextoFN("ValorTexto", b));
  // The one-time replies for rates and non-fiscal entries were used up by the first reading, so
  // this one relies on the tables the driver already holds.
  ini = RZPeloConfigParser(driver->GetDadosUltimaReducaoZ());
  for (const char* linha : {"Totalizadores.GrandeTotal=1500,00", "ECF.NumCOO=000077", "Aliquotas.02T0700=7,00",
                            "Totalizadores.VendaBruta=1,00", "NaoFiscais.CON_SANGRIA=0004"})
    EXPECT_NE(ini.find(linha), std::string::npos) << linha << "\n" << ini;
  // Figures this layout lacks are left out altogether and not written as zero, so a reader can
  // tell unknown from nothing.
  for (const char* ausente : {"ECF.DataMovimento=", "Totalizadores.TotalAcrescimos="})
    EXPECT_EQ(ini.find(ausente), std::string::npos) << ausente << "\n" << ini;
  // Still one entry after two readings: the second replaces the list and does not add to it.
  EXPECT_EQ(driver->DadosReducaoZClass().TotalizadoresNaoFiscais->Count(), 1);
  EXPECT_DOUBLE_EQ((*driver->DadosReducaoZClass().TotalizadoresNaoFiscais)[0]->Total, 12);
  EXPECT_EQ((*driver->DadosReducaoZClass().TotalizadoresNaoFiscais)[0]->Contador, 4);
}

// A report read over the serial port arrives in pieces until an empty one. The driver joins them,
// removes control codes, cuts the lines to the paper width and then replaces the caller's list.
TEST_F(FiscNETSerial, ReadingsComeBackAsCleanLines) {
  Ativa();
  const std::string traco48(48, '-');
  // The pieces break in the middle of the text on purpose: the dashes end here and their line
  // break opens the next piece. The control code goes together with the digit after it, leaving
  // LEITURA X.
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", "\x1B" "E1LEITURA X\r\n" + traco48));
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", "\r\n\x1B" "E" + std::string(60, 'A')));
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", "\r\nFIM\r\n"));
  impressora->Responde("LeImpressao", ValoresFiscNET({}));
  // An old entry that has to be gone afterwards.
  std::vector<std::string> linhas{"velha"};
  size_t antes = Quantos();
  driver->LeituraXSerial(linhas);
  // The row of 48 dashes sets the width, so 60 letters are cut into 48 and 12.
  EXPECT_EQ(linhas, (std::vector<std::string>{"LEITURA X", traco48, std::string(48, 'A'), std::string(12, 'A'), "FIM"}));
  EXPECT_EQ(Enviados(antes, "EmiteLeituraX").at(0).Campos,
            std::vector<std::string>{"Destino=\"S\""});
  // Three pieces with text and the empty one that ends the reading.
  EXPECT_EQ(Enviados(antes, "LeImpressao").size(), 4u);

  // No run of 40 dashes: the printer's own columns (48 on this model).
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", std::string(30, '-') + std::string(50, 'B')));
  antes = Quantos();
  const DUVIvUZETipoDocumentoSet documentos{docCFCancelamento, docRG};
  driver->LeituraMFDSerial(10, 12, linhas, documentos);
  // 80 characters at 48 columns: 30 dashes with 18 letters, then the remaining 32.
  EXPECT_EQ(linhas, (std::vector<std::string>{std::string(30, '-') + std::string(18, 'B'), std::string(32, 'B')}));
  // One document type can stand for several printer codes: the two types asked for become the
  // three codes 7, 8 and 15.
  EXPECT_EQ(Enviados(antes, "EmiteLeituraFitaDetalhe").at(0).Campos,
            (std::vector<std::string>{"COOFinal=12", "COOInicial=10", "Destino=\"S\"", "TipoDocumento=\"7,8,15\""}));
  antes = Quantos();
  // Asking for all documents wins over any other type in the set, and the filter is then not sent
  // at all.
  driver->LeituraMFDSerial(10, 12, linhas, DUVIvUZETipoDocumentoSet{docTodos, docCF});
  EXPECT_EQ(Enviados(antes, "EmiteLeituraFitaDetalhe").at(0).Campos,
            (std::vector<std::string>{"COOFinal=12", "COOInicial=10", "Destino=\"S\""}));
  // The code lists come out in ascending order.
  const std::pair<DUVIvUZETipoDocumentoSet, std::string> listas[] = {
      {{docCNF, docSangria, docSuprimento}, "4,5,6"}, {{docSangria, docLX}, "1,6"}, {{docCCD, docCFBP}, "12,13,14"}};
  for (const auto& [conjunto, texto] : listas) EXPECT_EQ(DUVIvUZEFiscNET::DocumentosToStr(conjunto), texto);

  // A printer that never ends its text: the reading's own time-out ends the loop.
  impressora->Responde("LeImpressao", TextoFN("TextoImpressao", "X"));
  // Kept to show that a reading cut short leaves the caller's list untouched.
  const auto antesDoErro = linhas;
  EXPECT_EQ(ErroECF([&] { driver->LeituraMemoriaFiscalSerial(30, 1, linhas, false); }),
            "EZUZiECFTimeOut: Impressora FiscNET: ELGIN - ELGIN FIT não está respondendo");
  EXPECT_EQ(linhas, antesDoErro);

  // Outside the free state the software date is not read at all.
  impressora->Responde("LeInteiro|EstadoFiscal", InteiroFN(2));
  antes = Quantos();
  // Zero is the result when the date cannot be asked for; the state query is the only command
  // sent.
  EXPECT_EQ(driver->GetDataHoraSB().Value, 0);
  EXPECT_EQ(Codigos(antes), std::vector<std::string>{"LeInteiro|EstadoFiscal"});
  impressora->Responde("LeInteiro|EstadoFiscal", InteiroFN(1));
  impressora->Responde("LeImpressao", ValoresFiscNET({}));
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", "SOFTWARE BASICO\n\n01.00.01  10/02/2020 08:09:10\n"
                                                                      "01.00.02  15/03/2021 11:12:13\nOUTRA\n"));
  // Of the two version lines the date of the later one, 01.00.02, is taken; the heading and the
  // closing line are passed over.
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHoraSB()), "15/03/2021 11:12:13");
}

// The makers' export libraries, built into one folder that the driver is told to load from;
// the program folder points there too, for the files the libraries' settings live in.
class FiscNETExporta : public FiscNETSerial {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(pasta.Path()); }
  void TearDown() override {
    FiscNETSerial::TearDown();
    core::SetProgramFolderForTesting("");
  }
  // The library folder has to be known before activation here; without it the driver is left to
  // work by serial commands alone. The serial number is scripted because the exports hand it to
  // the libraries.
  void AtivaMarca(const std::string& m, bool comBibliotecas = true) {
    marca = m;
    Liga();
    impressora->Responde("LeTexto|NumeroSerieECF", TextoFN("ValorTexto", "EL0123456789"));
    if (comBibliotecas) driver->SetPathDLL(pasta.Path());
    driver->Ativar();
  }
  // Builds a library on first use and returns the same one afterwards. A list of entry points to
  // leave out forces a new build, after which references to the earlier object of that name must
  // not be used.
  const test::FakeVendorLibrary& Biblioteca(const std::string& nome, const std::vector<std::string>& sem = {}) {
    auto& b = bibliotecas[nome];
    if (!b || !sem.empty()) b = std::make_unique<test::FakeVendorLibrary>(nome, "fiscnet_exporta.c", pasta.Path(), sem);
    return *b;
  }
  std::string Arquivo(const std::string& nome) const { return pasta.Path() + "/" + nome; }
  std::string Porta() const { return impressora->Porta(); }

  test::TempDir pasta;
  // Destroyed before the folder above, which holds the files of these libraries.
  std::map<std::string, std::unique_ptr<test::FakeVendorLibrary>> bibliotecas;
};

// A fixed period, so that the expected calls can spell out the dates in each library's own format,
// 01/03/2024 or 20240301.
const platform::TDateTime kFnExpInicio = platform::EncodeDate(2024, 3, 1);
const platform::TDateTime kFnExpFim = platform::EncodeDate(2024, 3, 15);

// Runs the same export for three brands and compares every library call made. The brand is matched
// without regard to case or outer blanks, as "Elgin " shows, and an empty brand uses one library
// to read the memory and another to produce the file.
TEST_F(FiscNETExporta, TheBrandChoosesTheLibraryAndThePortGoesBackAsItWas) {
  const char* const todas[] = {"DLLG2_Gerador.dll", "Elgin.dll", "Leitura.dll", "ATO17.dll"};
  const struct {
    std::string marca, biblioteca, script;
    std::vector<std::string> chamadas;  // of every library: % the output file, @ the folder with '/', # the port
  } casos[] = {
      {"termoprinter", "DLLG2_Gerador.dll", "Gera_AtoCotepe1704_Periodo_MF 0 MF\n",
       {"Gera_AtoCotepe1704_Periodo_MF(#,ELGIN FIT,%,01/03/2024,15/03/2024)"}},
      {"Elgin ", "Elgin.dll", "Elgin_LeMemoriasBinario 1 IMAGEM\nElgin_GeraArquivoATO17Binario 1 MF\n",
       {"Elgin_AbrePortaSerial()", "Elgin_LeMemoriasBinario(@Memoria.tdm,EL0123456789,1)",
        "Elgin_GeraArquivoATO17Binario(@Memoria.tdm,%,20240301,20240315,D,0,MF)", "Elgin_FechaPortaSerial()"}},
      {"", "ATO17.dll", "DLLATO17GeraArquivo 0 MF\n",
       {"DLLReadLeMemorias(#,@ZUZi.TDM,EL0123456789,1)",
        "DLLATO17GeraArquivo(@ZUZi.TDM,%,20240301,20240315,M,1,MF)"}},
  };
  for (const auto& c : casos) {
    AtivaMarca(c.marca);
    for (const char* b : todas) {
      // All four libraries are built and emptied for every brand, so that a call to the wrong one
      // shows up in the comparison.
      Biblioteca(b).TakeCalls();
      Biblioteca(b).Script("");
    }
    Biblioteca(c.biblioteca).Script(c.script);
    const size_t antes = Quantos();
    const std::string saida = Arquivo("mf.txt");
    // Removes the previous brand's output; the content checked below can then only come from this
    // export.
    std::filesystem::remove(saida);
    EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(kFnExpInicio, kFnExpFim, saida, {}, finMF); }), "") << c.biblioteca;
    EXPECT_EQ(test::ReadFile(saida), "MF") << c.biblioteca;
    std::vector<std::string> esperadas, feitas;
    for (std::string e : c.chamadas) {
      // Puts the real paths and port into the expected calls. The search goes on after the
      // inserted text, so a replacement is never searched for the same marker again.
      for (auto [de, para] : {std::pair<std::string, std::string>{"%", saida}, {"@", pasta.Path() + "/"}, {"#", Porta()}})
        for (size_t i = e.find(de); i != std::string::npos; i = e.find(de, i + para.size())) e.replace(i, 1, para);
      esperadas.push_back(e);
    }
    // Calls are gathered library by library in the order of the list, not by time. The expected
    // calls of the empty brand follow that order too, with Leitura.dll before ATO17.dll.
    for (const char* b : todas)
      for (const auto& chamada : Biblioteca(b).TakeCalls()) feitas.push_back(chamada);
    EXPECT_EQ(feitas, esperadas) << c.biblioteca;
    // The port was given up for the library and taken back: the printer is activated again.
    EXPECT_TRUE(driver->Ativo());
    const auto depois = Codigos(antes);
    // The version is read at activation, so one such read means that the driver was activated
    // again exactly once.
    EXPECT_EQ(std::count(depois.begin(), depois.end(), "LeTexto|VersaoSW"), 1) << c.biblioteca;
  }

  // An inactive driver stays inactive.
  driver->Desativar();
  // The export itself works without an active printer; what is checked is that it does not leave
  // the driver active.
  Biblioteca("Leitura.dll").Script("DLLReadLeMemorias 0 IMAGEM\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMF_Binario_DLL(Arquivo("mf.bin")); }), "");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(FiscNETExporta, ElginWritesItsSettingsOnceAndClosesItsPortOnFailure) {
  AtivaMarca("ELGIN");
  const auto& elgin = Biblioteca("Elgin.dll");
  // Each script line names a function, the value it returns and, where given, the content it
  // writes to its file. Two lines for the same function serve two calls: opening the port fails
  // with -5 and works on the second attempt.
  elgin.Script("Elgin_AbrePortaSerial -5\nElgin_AbrePortaSerial 1\nElgin_DownloadMFD 1 MFD\n"
               "Elgin_FormatoDadosMFD 1 ESPELHO\n");
  const std::string espelho = Arquivo("espelho.txt");
  EXPECT_EQ(ErroECF([&] { driver->EspelhoMFD_DLL(10, 12, espelho, {}); }), "");
  EXPECT_EQ(test::ReadFile(espelho), "ESPELHO");
  const std::string j = pasta.Path() + "/.mfd";
  // The downloaded image is only a step towards the mirror file and is removed once that is made.
  EXPECT_FALSE(std::filesystem::exists(j));
  // Receipt numbers are passed as six digits, so 10 and 12 become 000010 and 000012.
  EXPECT_EQ(elgin.TakeCalls(), (std::vector<std::string>{"Elgin_AbrePortaSerial()", "Elgin_AbrePortaSerial()",
                                                         "Elgin_DownloadMFD(" + j + ",2,000010,000012,0)",
                                                         "Elgin_FormatoDadosMFD(" + j + "," + espelho + ",0,2,000010,000012,0)",
                                                         "Elgin_FechaPortaSerial()"}));
  // The library takes its port and folders from this file and not from arguments, which is why
  // opening the port above has none.
  const core::TIniFile ini(pasta.Path() + "/ELGIN.ini");
  EXPECT_EQ(ini.ReadString("Sistema", "Porta", ""), Porta());
  EXPECT_EQ(ini.ReadString("Sistema", "Path", ""), pasta.Path() + "/");
  EXPECT_EQ(ini.ReadString("Sistema", "PathRFD", ""), pasta.Path() + "/");
  EXPECT_EQ(ini.ReadString("Sistema", "Gera_RFD_REDZ", ""), "1");
  EXPECT_TRUE(driver->Ativo());

  // A failure closes the library's port too.
  elgin.Script("Elgin_LeMemoriasBinario 0\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMF_Binario_DLL(Arquivo("mf.bin")); }),
            "EZUZiECFErro: Erro ao executar Elgin_LeMemoriasBinario.\r\nCod.: 0");
  EXPECT_EQ(elgin.TakeCalls().back(), "Elgin_FechaPortaSerial()");
  EXPECT_TRUE(driver->Ativo());
  // A return of 0 ends in an error, where -5 earlier led to a second attempt.
  elgin.Script("Elgin_AbrePortaSerial 0\n");
  EXPECT_EQ(ErroECF([&] { driver->EspelhoMFD_DLL(kFnExpInicio, kFnExpFim, espelho, {}); }),
            "EZUZiECFErro: Erro: 0 ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
}

// Follows the failures an export can meet: an error code from the library, success without a file,
// a missing file for a binary image and a library without the function needed. Each has to end in
// a message naming the function.
TEST_F(FiscNETExporta, LibraryErrorsMissingEntryPointsAndFileChecks) {
  AtivaMarca("");
  const auto& leitura = Biblioteca("Leitura.dll");
  const auto& ato17 = Biblioteca("ATO17.dll");
  const std::string saida = Arquivo("ato.txt");
  // The return code is looked up and its text added to the message; the number alone would say
  // little to the user.
  leitura.Script("DLLReadLeMemorias -8\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(kFnExpInicio, kFnExpFim, saida, {}, finMFD); }),
            "EZUZiECFErro: Erro ao executar DLLReadLeMemorias.\r\nCod.: -8 - Não existe redução executada na data "
            "informada.");
  // A library that answers success without its file.
  leitura.Script("");
  // Drops the calls made so far, so that the list below holds only those of the next export.
  ato17.TakeCalls();
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(10, 12, saida, {}, finNFPTDM, tpcCOO); }),
            "EZUZiECFErro: Erro na execução de DLLATO17GeraArquivo.\r\nArquivo: \"" + saida + "\" não gerado");
  // A range of receipts goes out as six digits with the mark C, and the request for the tax
  // authority's file is passed as MFD.
  EXPECT_EQ(ato17.TakeCalls(), std::vector<std::string>{"DLLATO17GeraArquivo(" + pasta.Path() + "/ZUZi.TDM," + saida +
                                                        ",000010,000012,C,1,MFD)"});

  // Binary images: copied onto the file asked for after success only.
  const std::string bin = Arquivo("mf.bin");
  leitura.Script("DLLReadLeMemorias 0 IMAGEM\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMF_Binario_DLL(bin); }), "");
  EXPECT_EQ(test::ReadFile(bin), "IMAGEM");
  leitura.Script("DLLReadLeMemorias -6 PARCIAL\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_Binario_DLL(tdmfdCOO, bin, "000001", "000009"); }),
            "EZUZiECFErro: Erro ao executar DLLReadLeMemorias.\r\nCod.: -6 - Erro ao acessar o arquivo.");
  // The file left by the successful export before is gone as well, so an old image cannot be taken
  // for the result of the failed one.
  EXPECT_FALSE(std::filesystem::exists(bin));
  EXPECT_FALSE(std::filesystem::exists(Arquivo("ZUZiMFD.MFD")));
  leitura.Script("DLLReadLeMemorias 0\n");
  EXPECT_NE(ErroECF([&] { driver->ArquivoMF_Binario_DLL(bin); }), "");
  // The file asked for is the temporary one, in another case: nothing to copy.
  leitura.Script("DLLReadLeMemorias 0 IMAGEM\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMF_Binario_DLL(Arquivo("zuzimf.mf")); }), "");

  // Only a folder for the tax authority's file: the file takes the CAT52 name there.
  AtivaMarca("termoprinter");
  const auto& gerador = Biblioteca("DLLG2_Gerador.dll");
  // By dates this brand's library uses Gera_AtoCotepe1704_Periodo_MFD; by receipt numbers, as in
  // the next export, it uses Gera_PAF.
  gerador.Script("Gera_AtoCotepe1704_Periodo_MFD 0 TDM\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(kFnExpInicio, kFnExpFim, pasta.Path() + "/", {}, finNFPTDM); }), "");
  const std::string cat52 = pasta.Path() + "/" + NomeArqCAT52("", "EL0123456789", kFnExpInicio);
  EXPECT_EQ(test::ReadFile(cat52), "TDM");
  gerador.Script("Gera_PAF -9\n");
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(10, 12, saida, {}, finMFD, tpcCOO); }),
            "EZUZiECFErro: Erro ao executar Gera_PAF.\r\nCod.: -9 - Modelo não permitido.");

  // A missing entry point stops the export before the printer hears of it.
  AtivaMarca("termoprinter");
  // Built again without one function, after a new driver was made; the earlier driver had already
  // worked with the complete library.
  Biblioteca("DLLG2_Gerador.dll", {"Gera_PAF"});
  const size_t antes = Quantos();
  EXPECT_EQ(ErroECF([&] { driver->ArquivoMFD_DLL(10, 12, saida, {}, finMFD, tpcCOO); }),
            "EZUZiECFErro: Erro ao carregar a função:Gera_PAF de: DLLG2_Gerador.dll");
  // No command at all was sent, so the port was not given up and taken back as in a normal export.
  EXPECT_EQ(Quantos(), antes);
  EXPECT_TRUE(driver->Ativo());
}

// Without a library folder the mirror is made from the printer's own serial report and written to
// the file asked for.
TEST_F(FiscNETExporta, TheJournalMirrorOfOtherBrandsIsTheSerialReading) {
  AtivaMarca("termoprinter", false);
  impressora->RespondeUmaVez("LeImpressao", TextoFN("TextoImpressao", "CUPOM\r\n"));
  impressora->Responde("LeImpressao", ValoresFiscNET({}));
  const std::string espelho = Arquivo("espelho.txt");
  const size_t antes = Quantos();
  EXPECT_EQ(ErroECF([&] { driver->EspelhoMFD_DLL(10, 12, espelho, {docTodos}); }), "");
  EXPECT_EQ(Enviados(antes, "EmiteLeituraFitaDetalhe").size(), 1u);
  EXPECT_NE(test::ReadFile(espelho).find("CUPOM"), std::string::npos);
  // Confirms the condition of the test: the brand's library is not in the folder, so the text can
  // only have come from the serial reading.
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/" + platform::VendorLibraryFileName("DLLG2_Gerador.dll")));
  // Codes outside the table give an empty text: 0 and 1 above it and -18 below its last entry,
  // -17.
  const std::pair<int32_t, std::string> textos[] = {{0, ""}, {1, ""}, {-1, "Erro ao executar comando EmiteLeituraX."},
                                                    {-17, "Erro Desconhecido."}, {-18, ""}};
  for (const auto& [codigo, texto] : textos) EXPECT_EQ(DUVIvUZEFiscNET::GetErroAtoCotepe1704(codigo), texto) << codigo;
}

}  // namespace fiscnet_casos
}  // namespace vx::fiscalprinter::testing
