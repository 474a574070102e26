// The POS's amount reaches each card gateway's amount field as the POS wrote it: SOAP envelopes
// through the dispatcher to the process's one IVexollTEFWS, the fake vendor libraries recording
// what they were given. Amounts are generated (ties, many digits, the edges around 2^16, 2^24,
// 2^31 and 2^53 cents and ten-thousandths, negatives, more decimals than cents) and each field is
// checked against a reference computed on the decimal text alone: exact cents in the gateway's
// shape, or a refusal naming the POS's text with nothing sent to the gateway.
//
// VX_TESTE_VALORES_TEF_CASOS: random cases per gateway beyond the fixed ones (default 12);
// VX_TESTE_VALORES_TEF_SEMENTE: their seed (default: from the clock, printed on failure).
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_req.h"
#include "payment/gateways/valor_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "platform/decimal.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "support/callback_listener.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::payment {
namespace {

// --- the reference: the field from the decimal text -------------------------------------

struct Esperado {
  bool Aceito = false;
  std::string Centavos;  // digits, no leading zeros
  std::string Erro;      // the refusal's text
};

// The text as the POS's decimal names it: no leading zeros, no trailing decimal zeros.
std::string NormalReferencia(std::string pTexto) {
  const bool negativo = !pTexto.empty() && pTexto[0] == '-';
  if (negativo) pTexto.erase(0, 1);
  if (pTexto.find('.') != std::string::npos) {
    while (pTexto.back() == '0') pTexto.pop_back();
    if (pTexto.back() == '.') pTexto.pop_back();
  }
  while (pTexto.size() > 1 && pTexto[0] == '0' && pTexto[1] != '.') pTexto.erase(0, 1);
  return (negativo && pTexto != "0" ? "-" : "") + pTexto;
}

// Texts "-?digits(.digits)?" only, as the generator writes them.
Esperado Referencia(const std::string& pTexto) {
  const bool negativo = pTexto[0] == '-';
  const std::string semSinal = negativo ? pTexto.substr(1) : pTexto;
  const auto ponto = semSinal.find('.');
  std::string inteiro = semSinal.substr(0, ponto), fracao = ponto == std::string::npos ? "" : semSinal.substr(ponto + 1);
  while (inteiro.size() > 1 && inteiro[0] == '0') inteiro.erase(0, 1);
  const bool alemDosCentavos = fracao.size() > 2 && fracao.find_first_not_of('0', 2) != std::string::npos;
  fracao.resize(2, '0');
  fracao.resize(2);
  Esperado e;
  if (alemDosCentavos || inteiro.size() > 12) {
    e.Erro = "pValor inválido: " + NormalReferencia(pTexto) +
             ". Informe um valor em reais com no máximo duas casas decimais.";
    return e;
  }
  std::string centavos = inteiro + fracao;
  while (centavos.size() > 1 && centavos[0] == '0') centavos.erase(0, 1);
  if (negativo && centavos != "0") {
    e.Erro = "pValor inválido: -" + inteiro + "." + fracao + ". Informe um valor em reais maior ou igual a zero.";
    return e;
  }
  e.Aceito = true;
  e.Centavos = centavos;
  return e;
}

// "1.234.567,89": the CliSiTef's amount.
std::string ReaisCliSiTef(const std::string& pCentavos) {
  std::string c = std::string(pCentavos.size() < 3 ? 3 - pCentavos.size() : 0, '0') + pCentavos;
  std::string inteiro = c.substr(0, c.size() - 2);
  for (int p = static_cast<int>(inteiro.size()) - 3; p > 0; p -= 3) inteiro.insert(static_cast<size_t>(p), ".");
  return inteiro + "," + c.substr(c.size() - 2);
}

// --- the generator --------------------------------------------------------------------------

std::string Reais(const std::string& pCentavos) {
  const std::string c = std::string(pCentavos.size() < 3 ? 3 - pCentavos.size() : 0, '0') + pCentavos;
  return c.substr(0, c.size() - 2) + "." + c.substr(c.size() - 2);
}

// Each way of writing an amount of pCentavos cents: the plain forms, one more zero, a tie, many
// digits past the cents, and the negative.
std::vector<std::string> Formas(const std::string& pCentavos) {
  const std::string r = Reais(pCentavos);
  std::vector<std::string> f = {r, r + "0", r + "5", r + "000000000000000001", r + "4999999999999999", "-" + r};
  if (pCentavos.size() > 2 && pCentavos.ends_with("00")) f.push_back(pCentavos.substr(0, pCentavos.size() - 2));
  else if (pCentavos.ends_with("0")) f.push_back(r.substr(0, r.size() - 1));
  return f;
}

std::string Soma(unsigned long long pBase, long long pDelta) { return std::to_string(pBase + pDelta); }

std::vector<std::string> CasosFixos() {
  // Cents at the edges: 2^16, 2^24, 2^31 and 2^53 cents, 2^53 ten-thousandths of a real
  // (900719925474.0992), the largest amount below the limit, the limit, a library's 12 digits.
  const unsigned long long bordas[] = {1ull, 5ull, 99ull, 100ull, 65536ull, 16777216ull, 2147483648ull,
                                       9007199254740992ull, 90071992547409ull, 99999999999999ull,
                                       100000000000000ull, 999999999999ull, 1000000000000ull};
  std::vector<std::string> casos;
  for (const auto b : bordas)
    for (const long long d : {-1ll, 0ll, 1ll})
      if (b + d > 0)
        for (const auto& f : Formas(Soma(b, d))) casos.push_back(f);
  return casos;
}

std::vector<std::string> CasosAleatorios(uint64_t pSemente, int pQuantos) {
  std::mt19937_64 g(pSemente);
  std::vector<std::string> casos;
  for (int i = 0; i < pQuantos; ++i) {
    const int digitos = 1 + static_cast<int>(g() % 16);
    std::string c = std::to_string(1 + g() % 9);
    while (static_cast<int>(c.size()) < digitos) c += char('0' + g() % 10);
    const auto formas = Formas(c);
    casos.push_back(formas[g() % formas.size()]);
  }
  return casos;
}

int QuantosAleatorios() {
  const char* v = std::getenv("VX_TESTE_VALORES_TEF_CASOS");
  return v && *v ? std::atoi(v) : 12;
}

uint64_t Semente() {
  const char* v = std::getenv("VX_TESTE_VALORES_TEF_SEMENTE");
  if (v && *v) return std::strtoull(v, nullptr, 10);
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// --- the gateways ---------------------------------------------------------------------------

struct GatewayValores {
  const char* Nome;
  int Tipo;
  const char* Terminal;
  const char* Loja;
  const char* Estabelecimento;
  // The script that declines at once what the call starts.
  const char* Recusa;
  // Whether its cancellation is checked too.
  bool Cancelamento;
};

const GatewayValores kGateways[] = {
    {"CliSiTef", 4, "T0001", "00000000", "", "IniciaFuncaoSiTefInterativo 10000\nContinuaFuncaoSiTefInterativo -2 0 0 0 0\n",
     false},
    {"PayGoWeb", 18, "T0001", "00000000", "", "PW_iExecTransac -2491\nPW_iExecTransac.34 -2491\n", true},
    {"AuttarWeb", 23, "001", "0001", "12345", "iniciaTransacaoCTF 54\niniciaTransacaoCTFext 54\n", true},
};

class ValoresTEF : public ::testing::TestWithParam<GatewayValores> {
 protected:
  static void SetUpTestSuite() {
    // The registry is the process's: another suite of this program may have filled it.
    if (!platform::soap::Registry::Instance().Find("IVexollTEFWS")) RegistraVexollTEFWS();
    FDrive = std::make_unique<test::TempDir>();
    FPasta = std::make_unique<test::TempDir>();
    FUnidade = std::make_unique<test::ScopedEnv>("VEXOLL_UNIDADE_C", FDrive->Path());
    FSiTef = std::make_unique<test::FakeVendorLibrary>("CliSiTef32I.dll", "clisitef.c", FPasta->Path());
    FPGW = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", FPasta->Path());
    FCTF = std::make_unique<test::FakeVendorLibrary>("ctfClient.dll", "ctfclient.c", FPasta->Path());
    for (const auto* l : {FSiTef.get(), FPGW.get(), FCTF.get()}) l->Fila();
  }
  static void TearDownTestSuite() {
    FSiTef.reset();
    FPGW.reset();
    FCTF.reset();
    FUnidade.reset();
  }
  void SetUp() override {
    core::SetProgramFolderForTesting(FPasta->Path());
    std::error_code erro;
    std::filesystem::remove_all(FPasta->Path() + "/TEF", erro);
    Lib().Script(GetParam().Tipo == 18 ? "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n" : "");
    ASSERT_EQ(Retorno("TEF_Ativar", Ativacao()), "1") << Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
    Lib().TakeCalls();
  }
  void TearDown() override {
    Soap("TEF_Desativar");
    core::SetProgramFolderForTesting("");
  }
  const test::FakeVendorLibrary& Lib() const {
    return GetParam().Tipo == 4 ? *FSiTef : GetParam().Tipo == 18 ? *FPGW : *FCTF;
  }
  std::string Soap(const std::string& pOperacao, const std::string& pParametros = "") const {
    return platform::soap::Dispatch("/soap/IVexollTEFWS", "text/xml; charset=utf-8", "",
                                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
                                    "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
                                        pOperacao + " xmlns:ns=\"urn:VXUVexollTEFWSIntf-IVexollTEFWS\">" +
                                        pParametros + "</ns:" + pOperacao + "></e:Body></e:Envelope>")
        .Body;
  }
  std::string Retorno(const std::string& pOperacao, const std::string& pParametros = "") const {
    const auto m = test::RegexBusca(Soap(pOperacao, pParametros), "<return[^>]*>([^<]*)</return>");
    return m.empty() ? "(none)" : m[1];
  }
  std::string UltimoErro() const {
    const auto m = test::RegexBusca(Soap("TEF_GetUltimoErro", "<Buffer></Buffer>"), "<Buffer[^>]*>([^<]*)</Buffer>");
    return m.empty() ? "(none)" : m[1];
  }
  std::string Ativacao() const {
    const GatewayValores& g = GetParam();
    std::string p;
    const std::pair<const char*, std::string> valores[] = {
        {"pCNPJEstabelecimento", "11222333000181"}, {"pCNPJSoftwareHouse", "44555666000199"},
        {"pEnderecoIP", "127.0.0.1"}, {"pNumeroTerminal", g.Terminal}, {"pCodigoLoja", g.Loja},
        {"pRazaoSocial", "Loja"}, {"pRegistroCertificacao", "REG1"}, {"pNomeAplicacao", "PDV"},
        {"pVersaoAplicacao", "1.0"}, {"pSoftwareHouse", "SH"}, {"pPortaPinPad", "3"},
        {"pTipoTEF", std::to_string(g.Tipo)}, {"pEnderecoRetorno", pos.Url("/tef")},
        {"pCodigoEstabelecimento", g.Estabelecimento}};
    for (const auto& [nome, valor] : valores) p += std::string("<") + nome + ">" + valor + "</" + nome + ">";
    return p;
  }

  // The amount field the gateway got from the calls, "(none)" when nothing was started.
  std::string CampoRecebido(const std::vector<std::string>& pChamadas, bool pCancelamento) const {
    const int tipo = GetParam().Tipo;
    if (tipo == 4) {
      const auto inicios = test::ArgumentosDe(pChamadas, "IniciaFuncaoSiTefInterativo");
      if (inicios.empty()) return "(none)";
      // "function,amount,document,...": the amount holds exactly one ',' of its own, so it ends at
      // the second ',' after the function (the cents may read "77" like the document).
      const std::string& a = inicios.front();
      const auto inicio = a.find(',') + 1, decimal = a.find(',', inicio);
      const auto fim = decimal == std::string::npos ? decimal : a.find(',', decimal + 1);
      return fim == std::string::npos ? "(unparsed) " + a : a.substr(inicio, fim - inicio);
    }
    if (tipo == 18) {
      if (test::ArgumentosDe(pChamadas, "PW_iNewTransac").empty()) return "(none)";
      const std::string chave = pCancelamento ? "96," : "37,";
      for (const auto& p : test::ArgumentosDe(pChamadas, "PW_iAddParam"))
        if (p.starts_with(chave)) return p.substr(chave.size());
      return "(no amount)";
    }
    auto inicios = test::ArgumentosDe(pChamadas, "iniciaTransacaoCTF");
    for (const auto& e : test::ArgumentosDe(pChamadas, "iniciaTransacaoCTFext")) inicios.push_back(e);
    if (inicios.empty()) return "(none)";
    const std::string& a = inicios.front();
    const auto inicio = a.find(',') + 1;
    return a.substr(inicio, a.find(',', inicio) - inicio);
  }
  std::string CampoEsperado(const Esperado& pEsperado) const {
    if (!pEsperado.Aceito) return "(none)";
    const int tipo = GetParam().Tipo;
    if (tipo == 4) return ReaisCliSiTef(pEsperado.Centavos);
    if (tipo == 18) return pEsperado.Centavos;
    // The library's field holds 12 digits: a longer amount is stopped by its check, unsent.
    if (pEsperado.Centavos.size() > 12) return "(none)";
    return std::string(12 - pEsperado.Centavos.size(), '0') + pEsperado.Centavos;
  }

  // One amount through the operation; true when the gateway got what the reference says.
  void Verifica(const std::string& pTexto, bool pCancelamento) {
    const Esperado e = Referencia(pTexto);
    SCOPED_TRACE(std::string(pCancelamento ? "TEF_FazerCancelamento " : "TEF_FazerPagamento ") + pTexto);
    Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
    Lib().Script(GetParam().Recusa);
    Lib().TakeCalls();
    const std::string resposta =
        pCancelamento
            ? Soap("TEF_FazerCancelamento",
                   "<pFuncao>0</pFuncao><pRede>REDE</pRede><pNSU></pNSU><pDocumento>77</pDocumento>"
                   "<pDataHoraTransacao>2026-03-04T10:00:00</pDataHoraTransacao><pValor>" +
                       pTexto + "</pValor>")
            : Soap("TEF_FazerPagamento", "<pIndice>03</pIndice><pFuncao>3</pFuncao><pQtdParcelas>1</pQtdParcelas>"
                                         "<pValor>" + pTexto + "</pValor><pValorPago>0</pValorPago><pTotalVenda>" +
                                             pTexto + "</pTotalVenda><pDocumento>77</pDocumento><pRestricoes></pRestricoes>");
    const auto chamadas = Lib().TakeCalls();
    EXPECT_EQ(CampoRecebido(chamadas, pCancelamento), CampoEsperado(e)) << resposta;
    if (!e.Aceito) {
      EXPECT_THAT(resposta, ::testing::HasSubstr("Fault"));
      EXPECT_THAT(resposta, ::testing::HasSubstr(e.Erro));
      EXPECT_EQ(UltimoErro(), e.Erro);
    }
  }

  static inline std::unique_ptr<test::TempDir> FDrive, FPasta;
  static inline std::unique_ptr<test::ScopedEnv> FUnidade;
  static inline std::unique_ptr<test::FakeVendorLibrary> FSiTef, FPGW, FCTF;
  test::CallbackListener pos;
};

TEST_P(ValoresTEF, TheGatewaysAmountFieldIsThePosDecimalOrNothingIsSent) {
  const uint64_t semente = Semente();
  SCOPED_TRACE("seed " + std::to_string(semente) + " (VX_TESTE_VALORES_TEF_SEMENTE)");
  std::vector<std::string> casos = CasosFixos();
  for (const auto& c : CasosAleatorios(semente, QuantosAleatorios())) casos.push_back(c);
  for (const auto& c : casos) {
    Verifica(c, false);
    if (GetParam().Cancelamento) Verifica(c, true);
  }
}

// And back: the cash-back a gateway's answer carries reaches the POS over SOAP as the decimal the
// gateway wrote, to its last digit (a double read it as the nearest binary fraction, and a garbled
// one as 0); a garbled one fails the payment naming its text, the approval undone.
TEST_P(ValoresTEF, TheAnswersAmountReachesThePosAsTheGatewayWroteIt) {
  const int tipo = GetParam().Tipo;
  if (tipo == 23) GTEST_SKIP() << "AuttarWeb's answers carry no cash-back";
  // The answer's cash-back field in its shape (cents), the value the POS should read back ("" when
  // the field is garbled) and what the refusal names.
  const struct {
    const char* campo;
    const char* esperado;
  } casos[] = {{"1234567890123", "12345678901.23"}, {"30", "0.3"}, {"99999999999999", "999999999999.99"},
               {"12a4", ""}, {"1,2,3", ""}, {"-5", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const std::string aprovada =
        tipo == 4 ? "IniciaFuncaoSiTefInterativo 10000\n"
                    "ContinuaFuncaoSiTefInterativo 10000 0 130 0 0 " + std::string(c.campo) + "\n"
                    "ContinuaFuncaoSiTefInterativo 10000 0 133 0 0 111111\n"
                    "ContinuaFuncaoSiTefInterativo 10000 0 134 0 0 111111\n"
                    "ContinuaFuncaoSiTefInterativo 10000 0 121 0 0 VIA CLIENTE\n"
                    "ContinuaFuncaoSiTefInterativo 0 0 0 0 0\n"
                  : "PW_iExecTransac 0\nPW_iGetResult.37 0 1010\nPW_iGetResult.74 0 " + std::string(c.campo) +
                        "\nPW_iGetResult.49 0 20240305102030\nPW_iGetResult.50 0 777\nPW_iGetResult.53 0 CIELO\n"
                        "PW_iGetResult.54 0 VM01\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 LOC1\n"
                        "PW_iGetResult.69 0 NSU1\nPW_iGetResult.70 0 AUT1\nPW_iGetResult.244 0 1\n"
                        "PW_iGetResult.84 0 VIA CLIENTE\n";
    Lib().Script(aprovada);
    Lib().TakeCalls();
    const std::string resposta =
        Soap("TEF_FazerPagamento", "<pIndice>03</pIndice><pFuncao>3</pFuncao><pQtdParcelas>1</pQtdParcelas>"
                                   "<pValor>10.10</pValor><pValorPago>0</pValorPago><pTotalVenda>10.10</pTotalVenda>"
                                   "<pDocumento>78</pDocumento><pRestricoes></pRestricoes>");
    if (*c.esperado) {
      const auto saque = test::RegexBusca(Soap("TEF_GetDadosVenda"), "<Saque[^>]*>([^<]*)</Saque>");
      ASSERT_FALSE(saque.empty()) << resposta;
      EXPECT_EQ(saque[1], c.esperado) << resposta;
      Soap("TEF_CancelarVenda");
    } else if (tipo == 4) {
      // The payment's fault names the field and its text.
      std::string erro = resposta;
      for (size_t p; (p = erro.find("&quot;")) != std::string::npos;) erro.replace(p, 6, "\"");
      EXPECT_THAT(erro, ::testing::HasSubstr("Saque \"" + std::string(c.campo) + "\" não é um valor"));
    } else {
      // PayGo Web's check refuses the result by its name and text; the approval is undone as aborted.
      const std::string motivo = c.campo[0] == '-' ? " negativo: " : " não numérico: ";
      EXPECT_THAT(test::ReadLogs(FPasta->Path()),
                  ::testing::HasSubstr("transação desfeita: PWINFO_CASHBACKAMT" + motivo + c.campo));
    }
    // Nothing of the sale stays charged: undone with it, or by the POS's cancel.
    const auto chamadas = Lib().TakeCalls();
    if (tipo == 4) {
      EXPECT_THAT(test::ArgumentosDe(chamadas, "FinalizaFuncaoSiTefInterativo"),
                  ::testing::ElementsAre(::testing::StartsWith("0,78,")));
    } else if (!*c.esperado) {
      EXPECT_THAT(test::ArgumentosDe(chamadas, "PW_iConfirmation"),
                  ::testing::ElementsAre(::testing::StartsWith("274737,")));
    }
  }
}

// The gateways whose fakes are client programs or sockets (the intpos request's 003-000 of the
// file exchanges, CliDTEF's and Banese's 12 digits, VeSPague's text, the backups' cents) get
// their fields from the same writer: every generated amount the service lets by is written in
// each field's shape from its cents, and one wider than a field is refused, never cut.
TEST(ValoresTEFCampos, EveryGatewayFieldIsWrittenFromTheCents) {
  using devices::TCampoId;
  const uint64_t semente = Semente();
  SCOPED_TRACE("seed " + std::to_string(semente) + " (VX_TESTE_VALORES_TEF_SEMENTE)");
  std::vector<std::string> casos = CasosFixos();
  for (const auto& c : CasosAleatorios(semente, QuantosAleatorios() * 20)) casos.push_back(c);
  const auto zeros = [](const std::string& c, size_t n) {
    return c.size() > n ? "(refused)" : std::string(n - c.size(), '0') + c;
  };
  for (const auto& texto : casos) {
    SCOPED_TRACE(texto);
    const Esperado e = Referencia(texto);
    const platform::Decimal pdv = platform::Decimal::Parse(texto);
    if (!e.Aceito) {
      EXPECT_EQ(test::ErrorOf<gateways::EZUZiTEFDErro>([&] { gateways::ValorTEFDoPDV(pdv, "pValor", true); }), e.Erro);
      continue;
    }
    const platform::Decimal valor = gateways::ValorTEFDoPDV(pdv, "pValor", true);
    const auto escrito = [&](TCampoId pCampo) {
      try {
        return gateways::EscreveValorTEF(valor, pCampo);
      } catch (const gateways::EZUZiTEFDErro&) {
        return std::string("(refused)");
      }
    };
    EXPECT_EQ(escrito(TCampoId::TEFCentavos), e.Centavos);
    EXPECT_EQ(escrito(TCampoId::TEFCentavos12), zeros(e.Centavos, 12));
    EXPECT_EQ(escrito(TCampoId::TEFIntpos), e.Centavos.size() < 3 ? zeros(e.Centavos, 3) : e.Centavos);
    std::string semMilhar = ReaisCliSiTef(e.Centavos);
    std::erase(semMilhar, '.');
    EXPECT_EQ(escrito(TCampoId::TEFCliSiTef), semMilhar);
    EXPECT_EQ(escrito(TCampoId::TEFVeSPague), NormalReferencia(Reais(e.Centavos)));
    gateways::TZUZiTEFDReq req;
    req.SetValorTotal(valor);
    EXPECT_EQ(req.Conteudo.LeInformacao(3, 0).AsString(), e.Centavos.size() < 3 ? zeros(e.Centavos, 3) : e.Centavos);
  }
}

INSTANTIATE_TEST_SUITE_P(Gateways, ValoresTEF, ::testing::ValuesIn(kGateways),
                         [](const auto& i) { return std::string(i.param.Nome); });

}  // namespace
}  // namespace vx::payment
