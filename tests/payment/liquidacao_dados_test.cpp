// What every card gateway's settlement rests on, checked per gateway: the amounts the POS
// gives are money before any gateway is reached, and what the gateways read back from their
// libraries and keep in their backups is bounded and masked. The service is driven as the
// POS drives it (SOAP envelopes through the dispatcher) with the fake vendor libraries built
// by the test.
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_class.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "platform/datetime.h"
#include "platform/soap/dispatcher.h"
#include "platform/soap/registry.h"
#include "support/callback_listener.h"
#include "support/decimal_pdv.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::payment {
namespace {

using namespace gateways;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kNaNLiquidacao = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfLiquidacao = std::numeric_limits<double>::infinity();

// Every gateway of the component is asked for a payment, a cheque, a cancellation and a
// pre-authorisation with amounts that are no money: each is refused by the one check, with
// the same text, before the gateway runs (no gateway here is even initialised, so anything
// that reached one would fail otherwise).
TEST(LiquidacaoValores, AmountsThatAreNoMoneyAreRefusedBeforeAnyGateway) {
  test::TempDir pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", pasta.Path()};
  core::SetProgramFolderForTesting(pasta.Path());
  TZUZiTEFD tef;
  const struct {
    platform::Decimal Valor;
    std::string Texto;
  } invalidos[] = {{platform::Decimal::NaN(), "nan"},
                   {platform::Decimal::Infinito(false), "inf"},
                   {platform::Decimal::Infinito(true), "-inf"},
                   {10.005_pdv, "10.005"},
                   {0.001_pdv, "0.001"},
                   {1000000000000000_pdv, "1000000000000000"}};
  for (const auto& gp : tef.Gateways()) {
    if (gp->Tipo() == gpNenhum) continue;
    tef.SetGPAtual(gp->Tipo());
    for (const auto& c : invalidos) {
      SCOPED_TRACE(gp->Name + " " + c.Texto);
      const std::string erro = "Valor inválido: " + c.Texto + ". Informe um valor em reais com no máximo duas casas decimais.";
      EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.CRT(c.Valor, "01", "42"); }), erro);
      EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.CHQ(c.Valor, "01", "42"); }), erro);
      EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.CNC("REDE", "123", 0, c.Valor); }), erro);
      EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef.PRE(c.Valor, "42"); }), erro);
    }
  }
  core::SetProgramFolderForTesting("");
}

// A card number and its track found in any receipt line of a backup are masked on disk by the
// service's one masker (first 6 and last 4 digits kept, the track gone), for every gateway;
// the answer itself keeps them, and so does every line that is not a receipt (an identifier
// the settlement sends back must stay as it came).
TEST(LiquidacaoBackups, CardDataInReceiptLinesIsMaskedOnDiskForEveryGateway) {
  test::TempDir pasta;
  const std::string cartao = "4111111111111111", trilha = "4111111111111111=25121010000012345678";
  const std::string mascarado = "411111******1111";
  const struct {
    TZUZiTEFDTipo Tipo;
    std::vector<std::pair<std::string, std::string>> Recibo;  // key, value as stored
    std::string Identificador;                                 // a line that is no receipt
  } casos[] = {
      {gpTefDial, {{"029-001", "\"CARTAO " + cartao + "\""}, {"029-002", "\"" + trilha + "\""}}, "012-000"},
      {gpPayGo, {{"713-001", "\"CARTAO " + cartao + "\""}, {"715-001", "\"" + trilha + "\""}}, "012-000"},
      {gpPayGoWeb, {{"082-000", "VIA\\x0D\\x0ACARTAO " + cartao}, {"084-000", trilha + "\\x0D\\x0AFIM"}}, "050-000"},
      {gpAuttarWeb, {{"7302-000", "CARTAO " + cartao + "\\\\FIM"}, {"7303-000", trilha}}, "7031-000"},
      {gpCliDTEF, {{"121-000", "CARTAO " + cartao + "\\x0D\\x0AFIM"}, {"122-000", trilha}}, "134-000"},
      {gpCliSiTef, {{"121-000", "CARTAO " + cartao}, {"122-000", trilha}}, "134-000"},
      {gpBanese, {{"121-000", "CARTAO " + cartao}, {"122-000", trilha}}, "134-000"},
      {gpTicketCar, {{"121-000", "CARTAO " + cartao}, {"122-000", trilha}}, "134-000"},
      {gpVeSPague, {{"transacao_comprovante_1via", "CARTAO " + cartao}, {"transacao_comprovante_2via", trilha}},
       "transacao_nsu"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.Tipo));
    auto resp = TZUZiTEFDClass::CriarResposta(c.Tipo);
    for (const auto& [chave, valor] : c.Recibo) resp->Conteudo.GravaInformacao(chave, valor);
    resp->Conteudo.GravaInformacao(c.Identificador, cartao);
    const std::string arquivo = pasta.Path() + "/ZUZi_Teste_001.tef";
    GravaArquivoSeguroTEF(*resp, arquivo);
    const std::string disco = test::ReadFile(arquivo);
    EXPECT_THAT(disco, HasSubstr(mascarado));
    EXPECT_THAT(disco, ::testing::Not(HasSubstr("25121010000012345678")));
    EXPECT_THAT(disco, HasSubstr(c.Identificador + " = " + cartao + "\r\n"));
    // Only the identifier's line still holds the number.
    EXPECT_EQ(disco.find(cartao), disco.find(c.Identificador + " = ") + c.Identificador.size() + 3);
    for (const auto& [chave, valor] : c.Recibo) EXPECT_EQ(resp->Conteudo.LeInformacao(chave).AsString(), valor);
  }
}

// The service as the POS calls it: SOAP envelopes through the dispatcher to the process's one
// IVexollTEFWS, with the fake CliSiTef library in the program folder. That service lives as
// long as the process, so the suite keeps one program folder (each test starts with no backup).
class LiquidacaoSoap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The registry is the process's: another suite of this program may have filled it.
    if (!platform::soap::Registry::Instance().Find("IVexollTEFWS")) RegistraVexollTEFWS();
    FDrive = std::make_unique<test::TempDir>();
    FPasta = std::make_unique<test::TempDir>();
    FUnidade = std::make_unique<test::ScopedEnv>("VEXOLL_UNIDADE_C", FDrive->Path());
    FLib = std::make_unique<test::FakeVendorLibrary>("CliSiTef32I.dll", "clisitef.c", FPasta->Path());
  }
  static void TearDownTestSuite() {
    FLib.reset();
    FUnidade.reset();
  }
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    std::error_code erro;
    std::filesystem::remove_all(pasta.Path() + "/TEF", erro);
    ASSERT_EQ(Ativa(), "1") << Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
  }
  void TearDown() override {
    Soap("TEF_Desativar");
    core::SetProgramFolderForTesting("");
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
  std::string Ativacao(int pTipo) const {
    std::string p;
    const std::pair<const char*, std::string> valores[] = {
        {"pCNPJEstabelecimento", "11222333000181"}, {"pCNPJSoftwareHouse", "44555666000199"},
        {"pEnderecoIP", "127.0.0.1"}, {"pNumeroTerminal", "T0001"}, {"pCodigoLoja", "00000000"},
        {"pRazaoSocial", "Loja"}, {"pRegistroCertificacao", "REG1"}, {"pNomeAplicacao", "PDV"},
        {"pVersaoAplicacao", "1.0"}, {"pSoftwareHouse", "SH"}, {"pPortaPinPad", "3"},
        {"pTipoTEF", std::to_string(pTipo)}, {"pEnderecoRetorno", pos.Url("/tef")}, {"pCodigoEstabelecimento", ""}};
    for (const auto& [nome, valor] : valores) p += std::string("<") + nome + ">" + valor + "</" + nome + ">";
    return p;
  }
  static std::string Pagamento(const std::string& pValor, const std::string& pPago = "10",
                               const std::string& pTotal = "20") {
    return "<pIndice>03</pIndice><pFuncao>3</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>" + pValor +
           "</pValor><pValorPago>" + pPago + "</pValorPago><pTotalVenda>" + pTotal +
           "</pTotalVenda><pDocumento>77</pDocumento><pRestricoes></pRestricoes>";
  }

  // An activation starts the component afresh, which loads the library again: its counts
  // start over.
  std::string Ativa() const {
    Roteiro("");
    Chamadas();
    FContagem.clear();
    const std::string retorno = Retorno("TEF_Ativar", Ativacao(4));
    Chamadas();
    return retorno;
  }
  // The library's calls since the last look. It counts the calls of each function over the
  // whole process, so their number is kept here for the scripts that follow.
  std::vector<std::string> Chamadas() const {
    auto chamadas = FLib->TakeCalls();
    for (const auto& c : chamadas) ++FContagem[c.substr(0, c.find('('))];
    return chamadas;
  }
  // The arguments of one function's calls since the last look.
  std::vector<std::string> Argumentos(const std::string& pFuncao) const { return test::ArgumentosDe(Chamadas(), pFuncao); }
  // Replaces the script: each function's lines answer its coming calls.
  void Roteiro(const std::string& pRoteiro) const {
    Chamadas();
    std::string script;
    std::set<std::string> vistas;
    std::istringstream in(pRoteiro);
    for (std::string linha; std::getline(in, linha);) {
      const std::string funcao = linha.substr(0, linha.find(' '));
      if (vistas.insert(funcao).second)
        for (int i = 0; i < FContagem[funcao]; ++i) script += funcao + " 0\n";
      script += linha + "\n";
    }
    FLib->Script(script);
  }

  static inline std::map<std::string, int> FContagem;
  static inline std::unique_ptr<test::TempDir> FDrive, FPasta;
  static inline std::unique_ptr<test::ScopedEnv> FUnidade;
  static inline std::unique_ptr<test::FakeVendorLibrary> FLib;
  const test::TempDir& pasta = *FPasta;
  test::CallbackListener pos;
};

TEST_F(LiquidacaoSoap, APaymentOrCancellationOfNoDefinedAmountNeverReachesTheLibrary) {
  const struct {
    std::string Operacao, Parametros, Erro;
  } casos[] = {
      {"TEF_FazerPagamento", Pagamento("NaN"), "pValor inválido: nan."},
      {"TEF_FazerPagamento", Pagamento("INF"), "pValor inválido: inf."},
      {"TEF_FazerPagamento", Pagamento("-INF"), "pValor inválido: -inf."},
      {"TEF_FazerPagamento", Pagamento("10.005"), "pValor inválido: 10.005."},
      {"TEF_FazerPagamento", Pagamento("10", "NaN"), "pValorPago inválido: nan."},
      {"TEF_FazerPagamento", Pagamento("10", "10", "20.001"), "pTotalVenda inválido: 20.001."},
      {"TEF_FazerCancelamento",
       "<pFuncao>0</pFuncao><pRede>REDE</pRede><pNSU>123</pNSU><pDocumento>77</pDocumento>"
       "<pDataHoraTransacao>2026-03-04T10:00:00</pDataHoraTransacao><pValor>NaN</pValor>",
       "pValor inválido: nan."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Parametros);
    const auto antes = pos.Posts().size();
    const std::string resposta = Soap(c.Operacao, c.Parametros);
    EXPECT_THAT(resposta, HasSubstr("Fault"));
    EXPECT_THAT(resposta, HasSubstr(c.Erro + " Informe um valor em reais com no máximo duas casas decimais."));
    EXPECT_THAT(Chamadas(), IsEmpty());
    EXPECT_EQ(pos.Posts().size(), antes);
  }
  // A negative amount is no cancellation: refused before the library, as the POS sends it.
  for (const std::string operacao : {"TEF_FazerCancelamento", "TEF_FazerPagamento"}) {
    const auto antes = pos.Posts().size();
    const std::string resposta =
        Soap(operacao, operacao == "TEF_FazerPagamento"
                           ? Pagamento("-10")
                           : "<pFuncao>0</pFuncao><pRede>REDE</pRede><pNSU>123</pNSU><pDocumento>77</pDocumento>"
                             "<pDataHoraTransacao>2026-03-04T10:00:00</pDataHoraTransacao><pValor>-10</pValor>");
    EXPECT_THAT(resposta, HasSubstr("pValor inválido: -10.00. Informe um valor em reais maior ou igual a zero."))
        << operacao;
    EXPECT_THAT(Chamadas(), IsEmpty());
    EXPECT_EQ(pos.Posts().size(), antes);
  }
  // A value of whole cents goes to the library as it is.
  Roteiro("IniciaFuncaoSiTefInterativo 10000\nContinuaFuncaoSiTefInterativo -2 0 0 0 0\n");
  const std::string valida = Soap("TEF_FazerPagamento", Pagamento("10.10", "10.10", "20.20"));
  EXPECT_THAT(Argumentos("IniciaFuncaoSiTefInterativo"), ::testing::ElementsAre(::testing::StartsWith("3,10,10,77,")))
      << valida;
}

// One approved CliSiTef dialogue with one more field before its receipt.
std::string RoteiroLiquidacao(const std::string& pCampo) {
  std::string s = "IniciaFuncaoSiTefInterativo 10000\n";
  for (const std::string& passo : {pCampo, std::string("0 133 0 0 555555"), std::string("0 134 0 0 555555"),
                                  std::string("0 121 0 0 VIA CLIENTE"), std::string("0 122 0 0 VIA LOJA")})
    if (!passo.empty()) s += "ContinuaFuncaoSiTefInterativo 10000 " + passo + "\n";
  return s + "ContinuaFuncaoSiTefInterativo 0 0 0 0 0\n";
}

// An instalment count no payment can have (the library's fields carry two digits) makes the
// approved answer invalid: the function is undone at the library and the payment fails, no
// list sized by the count; a count within the bound is a payment like any other.
TEST_F(LiquidacaoSoap, AnInstalmentCountPastTheProtocolsBoundUndoesTheFunction) {
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  for (const std::string passo : {"0 505 0 0 2000000000", "0 511 0 0 2000000000", "0 505 0 0 100", "0 511 0 0 -1"}) {
    SCOPED_TRACE(passo);
    Roteiro(RoteiroLiquidacao(passo));
    const std::string resposta = Soap("TEF_FazerPagamento", Pagamento("10"));
    EXPECT_THAT(resposta, HasSubstr("Fault"));
    EXPECT_THAT(resposta, HasSubstr("não é uma quantidade de parcelas válida (0 a 99)"));
    EXPECT_THAT(resposta, HasSubstr("Transação TEF desfeita"));
    EXPECT_THAT(Argumentos("FinalizaFuncaoSiTefInterativo"),
                ::testing::ElementsAre(::testing::MatchesRegex("0,77," + hoje + ",[0-9]{6},")));
    EXPECT_FALSE(test::FileExists(pasta.Path() + "/TEF/ZUZi_CliSiTef_001.tef"));
  }
  Roteiro(RoteiroLiquidacao("0 505 0 0 99"));
  const std::string aprovada = Soap("TEF_FazerPagamento", Pagamento("10"));
  EXPECT_THAT(aprovada, ::testing::Not(HasSubstr("Fault")));
  Chamadas();
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1");
  EXPECT_THAT(Argumentos("FinalizaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::MatchesRegex("1,77," + hoje + ",[0-9]{6},")));
}

// A pending answer's backup read at the next start with such a count is no answer to
// confirm: nothing is sized by it, the sale's end reports the failure and keeps the backup.
TEST_F(LiquidacaoSoap, ABackupWithAnInstalmentCountPastTheBoundIsNeverConfirmed) {
  Roteiro(RoteiroLiquidacao(""));
  ASSERT_THAT(Soap("TEF_FazerPagamento", Pagamento("10")), ::testing::Not(HasSubstr("Fault")));
  const std::string backup = pasta.Path() + "/TEF/ZUZi_CliSiTef_001.tef";
  ASSERT_TRUE(test::FileExists(backup));
  test::WriteFile(backup, test::ReadFile(backup) + "505-000 = 2000000000\r\n");
  // The service starts again before the sale's end.
  Soap("TEF_Desativar");
  ASSERT_EQ(Ativa(), "1");
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "-1");
  EXPECT_THAT(Argumentos("FinalizaFuncaoSiTefInterativo"),
              ::testing::Each(::testing::Not(::testing::StartsWith("1,"))));
  EXPECT_TRUE(test::FileExists(backup));
}

// Two cards of one sale with a restart between them, each started by the library under its
// own time: the sale's end finalises both functions, each under the time it was started with,
// and only then tells the POS. (The fake settles a document's functions by date alone unless
// its script gives the pending count; here the script has the library hold the first card's
// function after the second was finalised, as a library that tells them by time would.)
TEST_F(LiquidacaoSoap, BothCardsOfASaleAcrossARestartAreFinalisedEachUnderItsOwnTime) {
  Soap("TEF_SetMultiplosCartoes", "<pMultiplosCartoes>true</pMultiplosCartoes>");
  Roteiro(RoteiroLiquidacao(""));
  ASSERT_THAT(Soap("TEF_FazerPagamento", Pagamento("10", "10", "20")), ::testing::Not(HasSubstr("Fault")));
  const auto primeira = Argumentos("IniciaFuncaoSiTefInterativo");
  Soap("TEF_Desativar");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  ASSERT_EQ(Ativa(), "1");
  Soap("TEF_SetMultiplosCartoes", "<pMultiplosCartoes>true</pMultiplosCartoes>");
  // The library still holds the first card's function, started before the restart.
  Roteiro(RoteiroLiquidacao("") + "ObtemQuantidadeTransacoesPendentes 1\n");
  ASSERT_THAT(Soap("TEF_FazerPagamento", Pagamento("10", "10", "20")), ::testing::Not(HasSubstr("Fault")));
  const auto segunda = Argumentos("IniciaFuncaoSiTefInterativo");
  ASSERT_EQ(primeira.size(), 1u);
  ASSERT_EQ(segunda.size(), 1u);
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
  // "1,77,date,time,…": each function under the date and time it was started with.
  const auto quando = [](const std::string& pInicio) {
    const auto partes = test::RegexBusca(pInicio, "^[^,]*,[^,]*,[^,]*,([^,]*,[^,]*,[^,]*)");
    return partes.empty() ? std::string("?") : partes[1];
  };
  std::vector<std::string> finalizadas;
  for (const auto& f : Argumentos("FinalizaFuncaoSiTefInterativo"))
    if (f.starts_with("1,")) finalizadas.push_back(f.substr(2, quando(primeira[0]).size()));
  EXPECT_THAT(finalizadas, ::testing::UnorderedElementsAre(quando(primeira[0]), quando(segunda[0])));
  EXPECT_FALSE(test::FileExists(pasta.Path() + "/TEF/ZUZi_CliSiTef_001.tef"));
  EXPECT_FALSE(test::FileExists(pasta.Path() + "/TEF/ZUZi_CliSiTef_002.tef"));
}

// A card of the sale on CliSiTef: the POS cannot start another gateway while the sale holds
// it (the text says which and what to do), CliSiTef stays the current one, and the sale's end
// confirms the card there, after which the other gateway may start.
TEST_F(LiquidacaoSoap, AnotherGatewayWaitsUntilTheSalesCardIsSettled) {
  Roteiro(RoteiroLiquidacao(""));
  ASSERT_THAT(Soap("TEF_FazerPagamento", Pagamento("10")), ::testing::Not(HasSubstr("Fault")));
  const std::string backup = pasta.Path() + "/TEF/ZUZi_CliSiTef_001.tef";
  ASSERT_TRUE(test::FileExists(backup));
  Chamadas();
  EXPECT_EQ(Retorno("TEF_Ativar", Ativacao(18)), "-1");
  EXPECT_THAT(Soap("TEF_GetUltimoErro", "<Buffer></Buffer>"),
              HasSubstr("A venda 77 tem transação TEF aprovada em CliSiTef ainda não finalizada"));
  EXPECT_THAT(Chamadas(), IsEmpty());
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1");
  EXPECT_THAT(Argumentos("FinalizaFuncaoSiTefInterativo"), ::testing::Contains(::testing::StartsWith("1,")));
  EXPECT_FALSE(test::FileExists(backup));
}

// An amount of many digits, of the size the card amounts' limit allows, travels from the POS's
// SOAP text through the balance, the gateway and the fiscal printer's events to the sale's end
// to the cent: a cent past the balance is refused before the library, the library is given the
// amount, and the service's log shows it as the POS wrote it.
TEST_F(LiquidacaoSoap, AnAmountOfManyDigitsReachesTheFiscalPrinterEventsToTheCent) {
  const std::string acima = Soap("TEF_FazerPagamento", Pagamento("12345678901.24", "12345678901.23", "24691357802.46"));
  EXPECT_THAT(acima, HasSubstr("Operação TEF deve ser limitada ao Saldo restante a Pagar"));
  EXPECT_THAT(Chamadas(), IsEmpty());
  Roteiro(RoteiroLiquidacao(""));
  const std::string resposta =
      Soap("TEF_FazerPagamento", Pagamento("12345678901.23", "12345678901.23", "24691357802.46"));
  ASSERT_THAT(resposta, ::testing::Not(HasSubstr("Fault"))) << resposta;
  EXPECT_THAT(Argumentos("IniciaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::StartsWith("3,12.345.678.901,23,77,")));
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
  const std::string log = test::ReadLogs(pasta.Path());
  EXPECT_THAT(log, HasSubstr("CliSiTef ECFAbreVinculado: COO: 77 Indice: 01 Valor: 12345678901,23"));
  EXPECT_THAT(log, HasSubstr("ZUZiTEFD1ComandaECFAbreVinculado, COO:77 IndiceECF: 01 Valor: 12.345.678.901,23"));
}

}  // namespace
}  // namespace vx::payment
