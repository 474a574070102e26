/*
 * Runs the ICash driver against a simulated serial printer and compares what crosses the line with
 * the expected bytes, results and error texts. One test frames commands on a bare driver. The
 * serial tests connect and activate a driver, set the answer for a command code, call a driver
 * method, then check its result or the commands the printer logged. The last fixture takes the
 * same path through the service layer, where a failure comes back as a state name plus an error
 * text. A one-time answer serves a single exchange, while a standing one holds until it is
 * replaced.
 */
#include "fiscalprinter/drivers/icash/icash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "fiscalprinter/service/venda_soap.h"
#include "platform/text.h"
#include "support/fake_icash.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace icash_casos {

using test::ImpressoraFake;
using test::RespostaFake;
using test::RespostaICash;

std::string IcHex(const std::string& bytes) { return platform::BytesToHex(bytes); }

// Cuts as well as pads: resize leaves 48 characters whatever the length of the text.
std::string IcLinha48(std::string s) {
  s.resize(48, ' ');
  return s;
}

// Every byte the driver sent, in order.
std::string IcRecebido(const ImpressoraFake& impressora) {
  std::string r;
  // Control bytes sent by the driver are in here too, not just command frames, which is how a test
  // can look for a refusal byte.
  for (const auto& p : impressora.Fio())
    if (p.Recebido) r += p.Bytes;
  return r;
}

TEST(ICashQuadro, FrameAndEndOfAnswer) {
  ComponenteTeste componente;
  DUVIvUZEICash driver(&componente);
  EXPECT_EQ(driver.GetModeloStr(), "ICash");
  EXPECT_TRUE(driver.IdentificaConsumidorRodape());
  // STX, the text, ETX, then a two-byte sum, high byte first, that includes STX and ETX: 02h + 31h
  // + 30h + 03h = 0066h. The longer command below adds up to 0113h, so its high byte is used as
  // well.
  EXPECT_EQ(IcHex(driver.PreparaCmd("10")), "0231300300" "66");
  EXPECT_EQ(IcHex(driver.PreparaCmd("67089")), "02363730383903" "0113");
  // No command gives no frame at all, not an empty STX/ETX pair.
  EXPECT_EQ(driver.PreparaCmd(""), "");
  platform::TDateTime limite;
  // Two status bytes alone are a complete answer. Once STX has opened a data part, the ETX is not
  // the end: the second string stops there without the sum bytes, so reading must go on.
  std::string dois = "0 ";
  EXPECT_TRUE(driver.VerificaFimLeitura(dois, limite));
  std::string curto = "0 \x02" "00\x03";
  EXPECT_FALSE(driver.VerificaFimLeitura(curto, limite));
}

// Fixture with a driver connected to the fake printer. Activation already sends commands, so tests
// note the size of the log first and look only at what comes after that mark.
class ICashSerial : public DriverNaFake<DUVIvUZEICash> {
 protected:
  void Liga() override {
    LigaNaFake(test::CodecICash(), test::PerfilICash());
    driver->Ativar();
  }
  // code + fields of the commands since `desde` with the given code.
  std::vector<std::string> Enviados(size_t desde, const std::string& codigo) const {
    // Filtering by code hides the other commands a single driver call may send, so a case can
    // check one of them without listing the rest.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo == codigo) r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(ICashSerial, StatusBytesChecksumsAndStates) {
  Liga();
  EXPECT_EQ(driver->GetNumVersao(), "01.02");
  RespostaFake corrompida = RespostaICash("ABC123");
  // Damages the frame on the wire but not the data, so the driver has to reject it and still end
  // up with ABC123.
  corrompida.Corrompida = true;
  const RespostaFake soStatus = RespostaICash("", '0', ' ');
  struct Caso {
    RespostaFake resposta;
    std::string resultado;  // or the error
  };
  // The first status byte is the printer's state and the second its error; a blank second byte
  // means success whatever the first one is. Codes without a text are reported as decimal byte
  // values: 'Z' gives 90 and the zero byte gives 0.
  const Caso casos[] = {
      {corrompida, "ABC123"},
      {soStatus, ""},
      {RespostaICash("X", 'C', ' '), "X"},
      {RespostaICash("X", '0', '$'),
       "EZUZiECFSemResposta: Erro retornado pela Impressora: ICash\r\n\r\nErro..: Comando Inválido\r\nStatus: "
       "Em período de vendas"},
      {RespostaICash("X", 'Z', '\0'),
       "EZUZiECFSemResposta: Erro retornado pela Impressora: ICash\r\n\r\nErro..: Erro retornado pelo ECF ICash: 0"
       "\r\nStatus: Status retornado pelo ECF ICash: 90"},
  };
  for (const auto& c : casos) {
    impressora->RespondeUmaVez("67091", c.resposta);
    std::string r;
    // ErroECF gives an empty string when nothing was thrown, so the next line compares the serial
    // number on success and the error text otherwise.
    const std::string e = ErroECF([&] { r = driver->GetNumSerie(); });
    EXPECT_EQ(e.empty() ? r : e, c.resultado);
  }
  // The damaged answer was refused once and the good copy acknowledged.
  const std::string recebido = IcRecebido(*impressora);
  // 15h is NAK, the 21 that appears in the refusal messages.
  EXPECT_NE(recebido.find('\x15'), std::string::npos);
  // 'C' was accepted as a status in the table above, yet it maps to no state, so the driver
  // answers unknown instead of raising an error.
  impressora->RespondeUmaVez("10", RespostaICash("", 'C', ' '));
  EXPECT_EQ(driver->GetEstado(), estDesconhecido);
  const std::pair<char, DUVIvUZEEstado> estados[] = {{'H', estLivre},      {'2', estVenda},     {'5', estPagamento},
                                                     {'A', estNaoFiscal},  {'F', estRelatorio}, {'D', estBloqueada},
                                                     {'E', estRequerZ}};
  for (const auto& [st1, estado] : estados) {
    impressora->RespondeUmaVez("10", RespostaICash("", st1, ' '));
    EXPECT_EQ(driver->GetEstado(), estado) << st1;
  }
}

TEST_F(ICashSerial, RefusedFramesAskFromTheThirdFailureOnWithoutResettingTheCount) {
  Liga();
  std::vector<std::string> perguntas;
  // Answers yes to the first question and no to the second, which ends the loop. The text after
  // the blank line is cut off before comparing.
  driver->SetOnMsgRetentar([&](const std::string& m, const std::string& situacao, bool& r) {
    perguntas.push_back(situacao + " " + m.substr(0, m.find("\r\n\r\n")));
    r = perguntas.size() == 1;
  });
  RespostaFake recusa;
  recusa.Recusa = true;
  impressora->Responde("67091", recusa);
  // Four commands are expected because the count of failures goes on after the yes. If the yes
  // restarted it, two more silent resends would come before the second question and the total
  // would be six.
  const size_t antes = Quantos();
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(ErroECF([&] { driver->GetNumSerie(); }),
            "EZUZiECFSemResposta: Impressora ICash não reconheceu o Comando\r\n (ACK = 21)");
  // Two silent resends 100 ms apart, the question (yes), then a fourth failure asks again (no).
  EXPECT_EQ(Quantos() - antes, 4u);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(200));
  const std::string texto = "LerACK Impressora ICash não reconheceu o Comando\r\n (ACK = 21)";
  EXPECT_EQ(perguntas, (std::vector<std::string>{texto, texto}));
  // Giving up leaves the driver usable: once the printer accepts the command again, the same call
  // succeeds without a new activation.
  impressora->Responde("67091", RespostaICash("SERIE"));
  EXPECT_EQ(driver->GetNumSerie(), "SERIE");
}

TEST_F(ICashSerial, CommandFields) {
  Liga();
  // One driver call, the code of the command to look at and the full texts expected under that
  // code, in sending order.
  struct Caso {
    const char* nome;
    std::function<void()> faz;
    std::string codigo;
    std::vector<std::string> esperado;
  };
  const std::string blanco48(48, ' ');
  // Same date and time as the fake printer's clock; the Z cases measure their offsets from it, so
  // the two must stay equal.
  platform::TDateTime relogio = platform::EncodeDateTime({2024, 3, 15, 10, 30, 0, 0});
  // Numbers travel as zero-filled digits without a separator. Quantity has three decimals (2 is
  // 0002000), while the digit after the price tells its decimals: 1.234 is 00001234 with 3, 1.5 is
  // 00000150 with 2. The 10% discount is 1000, with two decimals. For the Z, the first digit after
  // 72 is 0 when the wanted time is later and 1 when it is earlier; two seconds give 2, but ninety
  // give just 5, so a large gap is not sent in full.
  const Caso casos[] = {
      {"price with three decimals", [&] { driver->VendeItem("1", "A", "T18", 1_pdv, 1.234_pdv, 0_pdv, "UN", "%", "D", 0); }, "21",
       {"21" + std::string("1") + std::string(13, ' ') + "A" + std::string(27, ' ') + "0001000" + "UN " + "00001234" +
        "3" + "T18"}},
      {"price with two decimals", [&] { driver->VendeItem("1", "A", "T18", 2_pdv, 1.5_pdv, 0_pdv, "UN", "%", "D", 0); }, "21",
       {"21" + std::string("1") + std::string(13, ' ') + "A" + std::string(27, ' ') + "0002000" + "UN " + "00000150" +
        "2" + "T18"}},
      {"item discount of 10%", [&] { driver->VendeItem("1", "A", "T18", 1_pdv, 1.5_pdv, 10_pdv, "UN", "%", "D", 0); }, "26",
       {"26" "1" "1000" + std::string(12, '0') + "001"}},
      {"CPF", [&] {
         // The consumer must be set before the receipt is opened, since opening it is what sends
         // the 2C command. An 18-character CNPJ slot comes before a 14-character CPF slot, and the
         // unused one stays blank.
         driver->Consumidor().AtribuiConsumidor("123.456.789-09", "ANA", "RUA A");
         driver->AbreCupom();
       }, "2C",
       {"2CANA" + std::string(27, ' ') + "RUA A" + std::string(74, ' ') + std::string(18, ' ') + "123.456.789-09"}},
      {"CNPJ", [&] {
         // Bare digits are punctuated by the driver, and fourteen of them select the CNPJ slot.
         // This also replaces the consumer left by the previous case, as all cases share one
         // driver.
         driver->Consumidor().AtribuiConsumidor("12345678000190", "ANA", "");
         driver->AbreCupom();
       }, "2C",
       {"2CANA" + std::string(27, ' ') + std::string(79, ' ') + "12.345.678/0001-90" + std::string(14, ' ')}},
      {"five observation lines", [&] { driver->FechaCupom("L1\nL2\nL3\nL4\nL5", 0); }, "23",
       {"23" "0" + IcLinha48("L1") + "0" + IcLinha48("L2") + "0" + IcLinha48("L3") + "0" +
            IcLinha48("L4"),
        "23" "0" + IcLinha48("L5") + "0" + blanco48 + "0" + blanco48 + "0" + blanco48}},
      {"supply through the cash fund receipt",
       [&] { driver->Suprimento(12.5_pdv, "", "suprimento ", "DINHEIRO", 0); }, "41",
       {"41" "02" "01" "0000000001250"}},
      {"Z wanted 90 s after the printer's clock",
       [&] { driver->ReducaoZ(platform::TDateTime(relogio.Value + 90.0 / 86400)); }, "72", {"7205"}},
      {"Z wanted 2 s before it", [&] { driver->ReducaoZ(platform::TDateTime(relogio.Value - 2.0 / 86400)); }, "72",
       {"7212"}},
      {"Z without a time", [&] { driver->ReducaoZ(0); }, "72", {"7200"}},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    c.faz();
    EXPECT_EQ(Enviados(antes, c.codigo), c.esperado) << c.nome;
  }
  const size_t antes = Quantos();
  // The limit is checked before anything is sent, so the log keeps its size and the printer has no
  // half-made sale.
  EXPECT_EQ(ErroECF([&] { driver->VendeItem("1", "A", "T18", 10000_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }),
            "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999.");
  EXPECT_EQ(Quantos(), antes);
}

// A rate goes back to the printer in an item's rate text: a register whose rate is no number
// fails naming it, where a lenient reading took it for 0 and sold the item at "T0,00%".
TEST_F(ICashSerial, AGarbledRateIsRefusedNotSold) {
  Liga();
  impressora->Responde("67019", test::RespostaICash("T1a,00 0000000012345"));
  EXPECT_EQ(ErroECF([&] { driver->CarregaAliquotas(); }),
            "EZUZiECFSemResposta: Resposta do ECF inválida: '1a,00' (não é um número)");
  impressora->Responde("67019", test::RespostaICash("T07,25 0000000012345"));
  driver->CarregaAliquotas();
  // The lookup takes the register index and rewrites the variable in place with the rate text that
  // an item command carries.
  std::string codigo = "T01";
  ASSERT_NE(driver->AchaICMSAliquota(codigo), nullptr);
  EXPECT_EQ(codigo, "T07,25%");
}

TEST_F(ICashSerial, TablesAndReportsReadAsData) {
  Liga();
  const auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ(aliquotas->GetObject(0)->Indice, "T01");
  EXPECT_DOUBLE_EQ(aliquotas->GetObject(0)->Aliquota.ToDouble(), 18);
  EXPECT_DOUBLE_EQ(aliquotas->GetObject(0)->Total, 123.45);
  EXPECT_EQ(aliquotas->GetObject(1)->Tipo(), 'S');
  // T18 is no register index, so nothing is found, but the variable still changes: it gets another
  // T in front. Callers must not count on it being untouched after a null result.
  std::string codigo = "T18";
  EXPECT_EQ(driver->AchaICMSAliquota(codigo), nullptr);
  EXPECT_EQ(codigo, "TT18");
  codigo = "T01";
  ASSERT_NE(driver->AchaICMSAliquota(codigo), nullptr);
  EXPECT_EQ(codigo, "T18,00%");
  // The exempt code is filled with blanks to seven characters, the same width as T18,00%.
  codigo = "FF";
  driver->AchaICMSAliquota(codigo);
  EXPECT_EQ(codigo, "F1     ");
  const auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_EQ(formas->GetObject(0)->Descricao, "DINHEIRO");
  EXPECT_DOUBLE_EQ(formas->GetObject(0)->Total, 100);
  const auto cnf = driver->GetComprovantesNaoFiscais();
  ASSERT_EQ(cnf->Count(), 2);
  EXPECT_EQ(cnf->GetObject(0)->Contador, 3);
  EXPECT_EQ(cnf->GetObject(1)->Descricao, "FUNDO DE CAIXA");
  // Data, FF and the status bytes; the first five bytes are skipped and 00h prints as a blank.
  impressora->RespondeUmaVez("65", RespostaICash(std::string("12345LINHA 1\r\nLIN\0A 2", 21)));
  std::vector<std::string> linhas;
  // The answer was built with an explicit length of 21 because its text holds a 00h, where a plain
  // C string would have ended.
  driver->LeituraXSerial(linhas);
  EXPECT_EQ(linhas, (std::vector<std::string>{"LINHA 1", "LIN A 2"}));
  // The mode lasts one command: the next answer is checked and acknowledged again.
  EXPECT_EQ(driver->GetNumVersao(), "01.02");
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHora()), "15/03/2024 10:30:00");
  EXPECT_FALSE(driver->GetPoucoPapel());
  EXPECT_FALSE(driver->GetGavetaAberta());
}

// --- over the fiscal printer service -----------------------------------------------------------

class ICashServico : public ServicoImpressoraFake {
 protected:
  ICashServico() : ServicoImpressoraFake(test::CodecICash(), test::PerfilICash()) {}
};

TEST_F(ICashServico, ActivationStateAndARefusingPrinter) {
  ASSERT_EQ(VendaSoap::Ativa("ecfICash", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(IcHex(IcRecebido(impressora)).substr(0, 18), "02363730383903" "0113");
  EXPECT_EQ(impressora.Codigos().front(), "67089");
  // Marks the end of the activation traffic, so the frame searched for below can only come from
  // the state query.
  const size_t marca = IcRecebido(impressora).size();
  EXPECT_EQ(VendaSoap::Estado(), "estLivre");
  EXPECT_NE(IcHex(IcRecebido(impressora).substr(marca)).find("023130030066"), std::string::npos);

  RespostaFake recusa;
  recusa.Recusa = true;
  impressora.Responde("10", recusa);
  const size_t antes = impressora.Comandos().size();
  // The service does not fail the state call: it returns the unknown state and keeps the driver's
  // message for UltimoErro. Three commands go out, not four, because no one here answers yes at
  // the third failure.
  EXPECT_EQ(VendaSoap::Estado(), "estDesconhecido");
  EXPECT_EQ(impressora.Comandos().size() - antes, 3u);
  const std::string erro = VendaSoap::UltimoErro();
  EXPECT_NE(erro.find("Impressora ICash não reconheceu o Comando"), std::string::npos) << erro;
  EXPECT_NE(erro.find(" (ACK = 21)"), std::string::npos) << erro;
}

}  // namespace icash_casos
}  // namespace vx::fiscalprinter::testing
