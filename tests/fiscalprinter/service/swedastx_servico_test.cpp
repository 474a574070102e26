// The SwedaSTX driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer played
// by the fake SwedaSTX printer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_swedastx.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {
namespace swedastx_servico {

// Runs the SwedaSTX driver through the SOAP service and compares the commands that reach the fake
// printer with exact expected texts. Tests activate first, note how many commands have arrived,
// make a call and check only what came after that mark. Later tests script printer answers to
// check how the driver decodes a reduction, a fiscal memory reading and a print that never ends.
// One test runs two clients at once and inspects the raw traffic instead.
class ServicoSwedaSTX : public ServicoImpressoraFake {
 protected:
  ServicoSwedaSTX() : ServicoImpressoraFake(test::CodecSwedaSTX(), test::PerfilSwedaSTX()) {}
  // Gives back the activation's own answer, not that of the interval call, so callers can assert
  // on it.
  std::string Ativa() {
    const std::string r = VendaSoap::Ativa("ecfSwedaSTX", impressora.Porta());
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    return r;
  }
  std::vector<std::string> Comandos(size_t desde) const { return test::EnviadosSwedaSTX(impressora.Comandos(), desde); }
};

// The steps share one driver and run in order. A consumer given at the opening goes out as command
// 12 ending in 0, before the 01. One given later sends nothing at once: it is held until the
// closing, where 12 ends in 1 and precedes the 07.
TEST_F(ServicoSwedaSTX, SalesWithTheConsumerBeforeAndAfterTheOpening) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // An empty operacao means an item sale through VendeItem; parametros is then only a label that
  // picks the quantity.
  struct Passo {
    std::string operacao, parametros, retorno;
    std::vector<std::string> comandos;
    std::string erro = "";  // in the last error of a "-1"
  };
  const std::string semConsumidor = "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>";
  const Passo passos[] = {
      {"ECF_AbreCupom",
       "<CPF_CNPJ>12345678909</CPF_CNPJ><Nome>JOSE</Nome><Endereco>RUA A</Endereco><ModoPreVenda>false</ModoPreVenda>",
       "1", {"12|12345678909|JOSE|RUA A|0", "01"}},
      {"", "T01", "1", {"02|9999,000|7891|1,500|UN|T18,00%|ARROZ|T"}},
      {"", "T01+", "-1", {}, "Quantidade deve ser inferior a 9999."},
      {"ECF_SubtotalizaCupom", "<DescontoAcrescimo>0</DescontoAcrescimo><MensagemRodape/>", "1", {"64"}},
      {"ECF_EfetuaPagamento",
       "<CodFormaPagto>01</CodFormaPagto><Valor>15000</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>",
       "1", {"06|01|15000,00|"}},
      {"ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>", "1", {"07|OBRIGADO\n"}},
      {"ECF_AbreCupom", semConsumidor, "1", {"01"}},
      {"ECF_IdentificaConsumidor", "<CPF_CNPJ>98765432100</CPF_CNPJ><Nome>ANA</Nome><Endereco>RUA B</Endereco>", "1",
       {}},
      {"ECF_FechaCupom", "<Observacao/>", "1", {"12|98765432100|ANA|RUA B|1", "07|\n"}},
  };
  for (const auto& p : passos) {
    const size_t antes = impressora.Comandos().size();
    std::string r;
    // Both sides of the quantity limit: 9999 goes out as 9999,000, while 9999.001 is refused. The
    // accepted item comes to 14998,50, which the payment of 15000 covers.
    if (p.operacao.empty())
      r = VendaSoap::VendeItem("7891", "ARROZ", "T01", p.parametros == "T01" ? 9999 : 9999.001, 1.5);
    else
      r = Retorno(p.operacao, p.parametros);
    EXPECT_EQ(r, p.retorno) << p.operacao << p.parametros << " " << UltimoErro();
    // An empty expected list is a check too: the refused item and the late consumer must send
    // nothing.
    EXPECT_EQ(Comandos(antes), p.comandos) << p.operacao << p.parametros;
    if (!p.erro.empty()) {
      EXPECT_NE(UltimoErro().find(p.erro), std::string::npos) << UltimoErro();
    }
  }
}

TEST_F(ServicoSwedaSTX, ReportCutAndReduction) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  std::string linhas;
  // The line ends are written as character references because an XML parser turns a literal CR LF
  // into a bare LF. The ten lines thus travel in one string, and the driver must send them in a
  // single command 25 with LF alone.
  for (int i = 0; i < 10; ++i) linhas += "LINHA " + std::to_string(i) + "&#13;&#10;";
  struct Passo {
    std::string operacao, parametros;
    std::vector<std::string> comandos;
  };
  // The report's name is padded to 15 characters. The reduction is asked for at 10:00:00 but goes
  // out with 10:25:00, so the time is not simply copied from the request.
  const Passo passos[] = {
      {"ECF_AbreRelatorioGerencial", "<Indice>1</Indice>", {"43|VENDAS         "}},
      {"ECF_LinhaRelatorioGerencial", "<Linha>" + linhas + "</Linha><IndiceBMP>0</IndiceBMP>",
       {"25|LINHA 0\nLINHA 1\nLINHA 2\nLINHA 3\nLINHA 4\nLINHA 5\nLINHA 6\nLINHA 7\nLINHA 8\nLINHA 9\n"}},
      {"ECF_CortaPapel", "<CorteParcial>true</CorteParcial>", {"62|1"}},
      {"ECF_ReducaoZ", "<date>15/12/2026 10:00:00</date>", {"16|15/12/2026|10:25:00"}},
  };
  for (const auto& p : passos) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(Retorno(p.operacao, p.parametros), "1") << p.operacao << " " << UltimoErro();
    EXPECT_EQ(Comandos(antes), p.comandos) << p.operacao;
  }
}

TEST_F(ServicoSwedaSTX, OperatorAndSaleFromTwoClientsNeverInterleave) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // Marks where the activation's traffic ends, so that the check at the end looks only at the part
  // with two clients.
  const size_t pedaco = impressora.Fio().size();
  std::atomic<bool> vendendo{true};
  std::thread operador([&] {
    while (vendendo) Retorno("ECF_IdentificaOperador", "<Nome>CAIXA</Nome>");
  });
  // The sale's answers are not checked; this test judges only the order of the traffic.
  for (int i = 0; i < 3; ++i) {
    VendaSoap::AbreCupom();
    VendaSoap::VendeItem("1", "X", "T01", 1, 1);
    VendaSoap::Subtotaliza(0);
    VendaSoap::Paga("01", 1);
    VendaSoap::Fecha();
  }
  // Must come before the join, or the operator's loop would never end.
  vendendo = false;
  operador.join();
  size_t operadores = 0;
  for (const auto& c : impressora.Comandos()) operadores += c.Codigo == "56";
  // Without at least one command 56 from the operator, the check for interleaving would pass
  // without having tested anything.
  EXPECT_GT(operadores, 0u);
  EXPECT_EQ(test::IntercaladosSwedaSTX(impressora.Fio(), pedaco), std::vector<std::string>{});
}

// The data of the last reduction as command 65 answers it: seven characters that the driver's
// cut takes with the block's head, then the fields at their places and the named amounts.
std::string ReducaoSwedaSTX() {
  std::string resto(400, ' ');
  // Positions count from 1, so 51 writes at offset 50. Text is overwritten in place and the block
  // stays 400 characters long, which keeps the later fields where they belong.
  auto poe = [&](size_t p, const std::string& t) { resto.replace(p - 1, t.size(), t); };
  poe(51, "SW031300000000000012  ");
  poe(73, "001");
  poe(168, "0123");
  poe(172, "15/12/2026 23:59:00");
  poe(193, "000321");
  poe(199, "15/12/2026");
  poe(210, "000300");
  poe(216, "0002");
  poe(272, "000000000000020000");
  // Amounts are 18 digits in cents: T1800 with 12345 is read back as 123,45.
  const std::pair<const char*, const char*> nomeados[] = {
      {"T1800", "000000000000012345"}, {"GT", "000000000001000000"}, {"VB", "000000000000050000"},
      {"DT", "000000000000000100"},    {"AT", "000000000000000200"}, {"CT", "000000000000000300"},
      {"F1", "000000000000001000"},    {"F2", "000000000000000500"}, {"N1", "000000000000000700"},
      {"I3", "000000000000000900"}};
  for (const auto& [nome, valor] : nomeados) {
    std::string n = nome;
    // Short names such as GT are padded to five, so each entry takes 23 characters whatever its
    // name.
    n.resize(5, ' ');
    resto += n + valor;
  }
  return "0000000" + resto;
}

TEST_F(ServicoSwedaSTX, LastReductionAndSerialReading) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  auto buffer = [&](const std::string& op, const std::string& params = "<Buffer/>") {
    return Saida(Chama(op, params), op, "Buffer");
  };
  // Taken before the reduction is read, to compare with the table afterwards.
  const std::string aliquotas = buffer("ECF_GetAliquotasStr");
  impressora.Responde("65", test::DadosSwedaSTX(ReducaoSwedaSTX()));
  const std::string dados = buffer("ECF_GetDadosUltimaReducaoZ");
  // Python's own INI parser reads the text, so its sections and keys are checked independently of
  // the driver's code.
  const std::string py =
      "import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\nc.read_string(sys.stdin.read())\n"
      "e,t,a,o=c['ECF'],c['Totalizadores'],c['Aliquotas'],c['OutrasICMS']\n"
      "print(e['NumCRZ'],e['NumCOO'],e['NumCOOInicial'],e['DataMovimento'],e['DataHoraEmissao'])\n"
      "print(t['GrandeTotal'],t['VendaBruta'],t['TotalDescontos'],t['TotalAcrescimos'],t['TotalCancelamentos'])\n"
      "print(a['01T1800'],a['02T1200'],a['03S0500'])\n"
      "print(o['TotalSubstituicaoTributaria'],o['TotalNaoTributado'],o['TotalIsencao'])\n";
  const auto lido = test::Run({"/usr/bin/python3", "-c", py}, test::kLimiteFerramenta, {}, "", dados);
  // F1 and F2 are added together: 10,00 plus 5,00 gives 15,00. The rates 02T1200 and 03S0500 have
  // no entry in the scripted answer and come out as 0,00. Four-digit years are shortened to two.
  EXPECT_EQ(lido.Out,
            "000123 000321 000300 15/12/26 15/12/26 23:59:00\n"
            "10000,00 500,00 1,00 2,00 3,00\n"
            "123,45 0,00 0,00\n"
            "15,00 7,00 9,00\n")
      << dados << lido.Err;
  EXPECT_EQ(buffer("ECF_GetNumCOOInicial"), "000300");
  // The totals went into the reduction's copies; the loaded table is as it was.
  EXPECT_EQ(buffer("ECF_GetAliquotasStr"), aliquotas);

  // The literal is split after \x97 because B is also a hex digit and would be taken into the
  // escape. That byte, a dash in Windows-1252, must come back as a plain hyphen.
  impressora.Responde("18", test::BlocosSwedaSTX({{">", "", "LMF\r\nA\x97" "B\r\n"}, {"+", "0000", ""}}));
  const size_t antes = impressora.Comandos().size();
  const std::string r = Chama("ECF_LeituraMemoriaFiscalSerialData",
                              "<DataInicial>01/01/2026</DataInicial><DataFinal>31/01/2026</DataFinal>"
                              "<Simplificada>false</Simplificada><Buffer/>");
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialData"), "1") << UltimoErro();
  EXPECT_EQ(Saida(r, "ECF_LeituraMemoriaFiscalSerialData", "Buffer"), "LMF\nA-B");
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"18|01/01/2026|31/01/2026|C|TXT||CPWIN"});
}

// A printer that answers but never finishes printing (its document letter stays "B"): the X
// reading fails saying so, not that the printer is silent.
TEST_F(ServicoSwedaSTX, APrintThatNeverEndsIsNamedAsSuch) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  // Scripted only after the activation, which therefore still sees the fake's usual status.
  impressora.Responde("34", test::DadosSwedaSTX(test::StatusSwedaSTX('A', 'B')));
  EXPECT_EQ(Retorno("ECF_LeituraX"), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(), "Impressora SWEDA não terminou a impressão (documento \"B\" ainda em impressão)");
}

}  // namespace swedastx_servico
}  // namespace vx::fiscalprinter::testing
