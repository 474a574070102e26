// The PayGo Web gateway against the fake PGWebLib built by the test: through the card
// payment component for its requests, answers and pin-pad capture, and through the card
// payment service (operator scripted through the operator seam, a loopback POS taking the
// notifications) for sales, confirmations, cancellations and an earlier run's backups.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/tefd_paygoweb.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "payment/valor_pdv_teste.h"
#include "platform/datetime.h"
#include "platform/soap/caller_message.h"
#include "support/callback_listener.h"
#include "support/decimal_pdv.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using gateways::paygoweb::TZUZiTEFDPayGoWeb;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The version transaction of every initialisation.
const std::string kVersaoPGW = "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n";

// An approved transaction whose results are the given "code value" pairs.
std::string AprovadaPGW(const std::vector<std::pair<int, std::string>>& pResultados, int pRetorno = 0) {
  // pRetorno is what PW_iExecTransac returns: 0 approves, and the tests pass -2491 for a refusal,
  // whose results can still be read.
  std::string s = "PW_iExecTransac " + std::to_string(pRetorno) + "\n";
  for (const auto& [codigo, valor] : pResultados) s += "PW_iGetResult." + std::to_string(codigo) + " 0 " + valor + "\n";
  return s;
}

// The parameters a transaction added after the mandatory data (which end with 243, the
// binding's name, and 32592 when the QR code has a display).
std::vector<std::string> ParametrosPGW(const std::vector<std::string>& pChamadas) {
  // Takes the calls of one transaction only: after the first marker the rest is kept, so a second
  // transaction's mandatory data would be returned as well. The markers themselves are dropped in
  // either order, so "243,..", "32592,2", "39,2", "37,1010" gives "39,2" and "37,1010".
  std::vector<std::string> todos = test::ArgumentosDe(pChamadas, "PW_iAddParam"), r;
  bool depois = false;
  for (const auto& p : todos) {
    if (p.starts_with("243,") || p.starts_with("32592,")) {
      depois = true;
      continue;
    }
    if (depois) r.push_back(p);
  }
  return r;
}

// --- through the component ---------------------------------------------------------------

class PayGoWebGateway : public ::testing::Test {
 protected:
  // The order matters: the folder comes first, then the fake library placed in it with the version
  // answer scripted, then the handlers, and only then Inicializar, which runs that version
  // transaction.
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    lib = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", pasta.Path());
    lib->Script(kVersaoPGW);
    // Messages are kept for the tests. The printer handlers below answer 1 without printing, so a
    // sale can run to its end with no device.
    tef.OnExibeMsg = [this](gateways::TZUZiTEFDOperacaoMensagem, const std::string& m, int&) { mensagens.push_back(m); };
    tef.OnComandaECF = [](gateways::TZUZiTEFDOperacaoECF, TZUZiTEFDResp&, int& r) { r = 1; };
    tef.OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                      int& r) { r = 1; };
    tef.OnComandaECFImprimeVia = [](gateways::TZUZiTEFDTipoRelatorio, int, const std::vector<std::string>&,
                                    int& r) { r = 1; };
    // The subtotal of 100,00 matches the 100_pdv most tests here pay, and the other amounts are
    // zero, so nothing counts as paid beforehand.
    tef.OnInfoECF = [](gateways::TZUZiTEFDInfoECF p, std::string& r) {
      r = p == gateways::ineEstadoECF ? "V" : p == gateways::ineSubTotal ? "100,00" : "0,00";
    };
    tef.OnGravarLog = [this](gateways::TZUZiTEFDTipo, const std::string& l, bool& t) {
      log += l + "\n";
      t = true;
    };
    tef.SetAutoFinalizarCupom(false);
    auto& api = Gateway().API();
    // Menus and data requests are answered at once by setting the last flag and giving no value,
    // so no transaction waits for an operator.
    api.OnExibeMenu = [](const std::string&, const std::vector<std::string>&, int&, bool& c) { c = true; };
    api.OnObtemCampo = [](const gateways::paygoweb::TZUZiTEFPGWebAPIDefinicaoCampo&, std::string&, bool&,
                          bool& c) { c = true; };
    api.OnExibeMensagem = [](const std::string&, gateways::paygoweb::TZUZiTEFPGWebAPITerminalMensagem, int) {};
    api.OnAguardaPinPad = [](gateways::paygoweb::TZUZiTEFPGWebAPIOperacaoPinPad, bool&) {};
    tef.Inicializar(gateways::gpPayGoWeb);
    // Drops the calls of the initialisation, so each test sees only those it causes.
    lib->TakeCalls();
  }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // The cast to a reference throws if the component holds another class for this gateway, so a
  // test cannot go on with the wrong one.
  TZUZiTEFDPayGoWeb& Gateway() { return dynamic_cast<TZUZiTEFDPayGoWeb&>(*tef.Gateway(gateways::gpPayGoWeb)); }

  // Members are destroyed in reverse order: the component goes before the fake library, and the
  // folder that holds the library's file goes after both.
  test::TempDir pasta;
  std::unique_ptr<test::FakeVendorLibrary> lib;
  TZUZiTEFD tef;
  std::vector<std::string> mensagens;
  std::string log;
};

// The amount travels in cents (10.10 as 1010) together with its currency 986. Without an amount,
// 37, 38 and 39 are all left out, and without a document there is no 40, so the last case adds
// nothing at all.
TEST_F(PayGoWebGateway, RequestParametersFollowTheMandatoryData) {
  struct Caso {
    platform::Decimal valor;
    std::string documento;
    std::vector<std::string> parametros, linha102;
  } casos[] = {
      {10.10_pdv, "55", {"39,2", "37,1010", "38,986", "40,55"}, {"55"}},
      {0_pdv, "77", {"40,77"}, {"77"}},
      {0_pdv, "", {}, {}},
  };
  for (const auto& c : casos) {
    lib->Script(AprovadaPGW({{53, "REDE"}}, -2491));  // refused: nothing stays pending
    EXPECT_FALSE(tef.CRT(c.valor, "01", c.documento)) << c.documento;
    const auto chamadas = lib->TakeCalls();
    // 33 is the sale operation, which PWOPERToString names PWOPER_SALE.
    EXPECT_THAT(test::ArgumentosDe(chamadas, "PW_iNewTransac"), ElementsAre("33"));
    EXPECT_THAT(ParametrosPGW(chamadas), ElementsAreArray(c.parametros)) << c.documento;
    // Without a document the request identifier stands in the answer's document line.
    const std::string doc = Gateway().Resp().LeInformacao(899, 102).AsString();
    if (c.linha102.empty())
      EXPECT_EQ(doc, std::to_string(Gateway().Resp().LeInformacao(899, 101).AsInteger()));
    else
      EXPECT_EQ(doc, c.linha102[0]);
  }
}

// Each case scripts one set of results, runs a sale of 100.00 and checks the properties derived
// from them. The check functions return void because the ASSERT macros inside them need it.
TEST_F(PayGoWebGateway, AnswersAreDerivedFromTheResults) {
  using Resultados = std::vector<std::pair<int, std::string>>;
  const Resultados base = {{37, "10000"}, {49, "20240305102030"}, {50, "9"},  {53, "OUTRA"},
                           {68, "LOC9"},  {69, "NSU9"},          {67, "1"}};
  // The extras go after the base, so a code given twice, such as 53, counts with its later value:
  // OUTRA gives way to CIELO in the case of that name.
  auto com = [&](Resultados extra) {
    Resultados r = base;
    r.insert(r.end(), extra.begin(), extra.end());
    return r;
  };
  struct Caso {
    std::string nome;
    Resultados resultados;
    bool reduzida;
    std::function<void(TZUZiTEFDResp&)> verifica;
  } casos[] = {
      {"store receipt prints both",
       com({{244, "1"}, {83, "LOJA"}, {84, "PORTADOR\\x0D\\x0ALINHA 2"}}), false,
       [](TZUZiTEFDResp& r) {
         // The customer's receipt (84) becomes the first copy and the store's (83) the second. The
         // CR LF pair, written as escapes in the script, splits the text into two lines.
         EXPECT_THAT(r.ImagemComprovante1aVia, ElementsAre("PORTADOR", "LINHA 2"));
         EXPECT_THAT(r.ImagemComprovante2aVia, ElementsAre("LOJA"));
         EXPECT_EQ(r.QtdLinhasComprovante, 2);
       }},
      {"customer only", com({{244, "1"}, {82, "COMPLETO"}, {84, "PORTADOR"}}), false,
       [](TZUZiTEFDResp& r) {
         EXPECT_THAT(r.ImagemComprovante1aVia, ElementsAre("PORTADOR"));
         // With 244 = 1 and no store receipt, the complete receipt (82) does not step in, and the
         // second copy stays empty.
         EXPECT_THAT(r.ImagemComprovante2aVia, IsEmpty());
       }},
      {"reduced copy empty", com({{84, "PORTADOR"}, {82, "COMPLETO"}}), true,
       [](TZUZiTEFDResp& r) {
         // The reduced copy is asked for but the library gave none, so the customer's receipt is
         // used. Without 244 the complete receipt serves as the second copy.
         EXPECT_THAT(r.ImagemComprovante1aVia, ElementsAre("PORTADOR"));
         EXPECT_THAT(r.ImagemComprovante2aVia, ElementsAre("COMPLETO"));
       }},
      {"equal instalments", com({{60, "3"}}), false,
       [](TZUZiTEFDResp& r) {
         ASSERT_EQ(r.Parcelas.Count(), 3);
         // 100.00 in three parts is 33.33 each, and the cent left over goes to the last one, so
         // that the parts add up to the total.
         const double valores[] = {33.33, 33.33, 33.34};
         for (int i = 0; i < 3; ++i) {
           EXPECT_EQ(r.Parcelas.Objects(i)->ValorParcela, Pdv(valores[i])) << i;
           // Instalments fall due 30 days apart, not on the same day of each month: from 5 March
           // 2024 that gives 4 April, 4 May and 3 June.
           EXPECT_EQ(double(r.Parcelas.Objects(i)->Vencimento), double(platform::EncodeDate(2024, 3, 5)) + 30 * (i + 1));
           EXPECT_EQ(r.Parcelas.Objects(i)->NSUParcela, "NSU9");
         }
       }},
      {"first instalment apart", com({{60, "3"}, {79, "4000"}, {80, "3000"}}), false,
       [](TZUZiTEFDResp& r) {
         ASSERT_EQ(r.Parcelas.Count(), 3);
         // Result 79 is the first instalment and 80 each of the others: 40.00 + 30.00 + 30.00
         // makes the total of 100.00.
         EXPECT_EQ(r.Parcelas.Objects(0)->ValorParcela, Pdv(40));
         EXPECT_EQ(r.Parcelas.Objects(1)->ValorParcela, Pdv(30));
         EXPECT_EQ(r.Parcelas.Objects(2)->ValorParcela, Pdv(30));
       }},
      {"banricompras takes the nsu", com({{53, "VERO"}, {42, "BANRICOMPRAS"}}), false,
       [](TZUZiTEFDResp& r) { EXPECT_EQ(r.CodigoAutorizacaoTransacao, "NSU9"); }},
      {"cielo", com({{53, "CIELO"}}), false,
       [](TZUZiTEFDResp& r) {
         // Code and CNPJ are those the PayGo network table holds for Cielo, found here by the name
         // in result 53. With no card name given, the brand is the network's name.
         EXPECT_EQ(r.NFCeSAT.CodCredenciadora, "012");
         EXPECT_EQ(r.NFCeSAT.CNPJCredenciadora, "01.027.058/0001-91");
         EXPECT_EQ(r.NFCeSAT.Bandeira, "CIELO");
       }},
      {"rede", com({{53, "REDE"}, {75, "MASTER"}}), false,
       [](TZUZiTEFDResp& r) {
         EXPECT_EQ(r.NFCeSAT.CodCredenciadora, "025");
         EXPECT_EQ(r.NFCeSAT.Bandeira, "REDE");  // the network came first
         // The card name from result 75 is not lost: it goes to this property while the brand
         // keeps the network's name.
         EXPECT_EQ(r.CodigoBandeiraPadrao, "MASTER");
       }},
      {"qr code is confirmed", {{37, "500"}, {50, "5"}, {53, "PIX"}, {68, "L5"}, {69, "N5"}, {8055, "QRDATA"}}, false,
       [](TZUZiTEFDResp& r) {
         // These results lack the 67 that the base has, yet the answer still has to be confirmed.
         EXPECT_TRUE(r.Confirmar);
         EXPECT_EQ(r.QRCode, "QRDATA");
       }},
      {"approved without a text", base, false,
       [](TZUZiTEFDResp& r) {
         EXPECT_TRUE(r.Sucesso);
         // The base has no result 66, so the answer supplies this text itself.
         EXPECT_EQ(r.TextoEspecialOperador, "TRANSACAO FINALIZADA");
         EXPECT_EQ(r.NSU, "NSU9");
         EXPECT_EQ(r.ValorTotal, Pdv(100));
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Set before the sale, because the copies are chosen while the answer is being read.
    tef.ImprimirViaClienteReduzida = c.reduzida;
    lib->Script(AprovadaPGW(c.resultados));
    EXPECT_TRUE(tef.CRT(100_pdv, "01"));
    c.verifica(Gateway().Resp());
    // An approved sale stays pending until it is settled. Clearing it lets the next case start
    // with none.
    tef.ApagarRespostasPendentes();
  }

  // A refusal keeps the library's cancellation text.
  lib->Script(AprovadaPGW({{116, "\\x0DCANCELADA"}, {66, "OUTRA"}}, -2491));
  EXPECT_FALSE(tef.CRT(100_pdv, "01"));
  EXPECT_FALSE(Gateway().Resp().Sucesso);
  EXPECT_EQ(Gateway().Resp().TextoEspecialOperador, "CANCELADA");
}

// The card number arrives by four ways: results 193 and 8002 and the two receipts. The answer
// keeps the receipts as printed but masks the number it derives, while backup and log must hold no
// full number at all.
TEST_F(PayGoWebGateway, FullCardNumbersAreMaskedInTheAnswerTheBackupAndTheLog) {
  const std::string cartao = "4111111111111111", parcial = "5500005555555559";
  lib->Script(AprovadaPGW({{37, "10000"}, {50, "1"}, {53, "REDE"}, {67, "1"}, {68, "L1"}, {69, "N1"}, {193, cartao},
                           {8002, parcial}, {244, "3"}, {82, "LOJA " + cartao + "\\x0DTRILHA " + cartao + "=2512101"},
                           {84, "CLIENTE " + cartao}}));
  ASSERT_TRUE(tef.CRT(100_pdv, "01"));
  const TZUZiTEFDResp& r = Gateway().Resp();
  // The receipts handed on keep what the library printed; only the disk copy is masked.
  EXPECT_THAT(r.ImagemComprovante1aVia, ElementsAre("CLIENTE " + cartao));
  // With 244 = 3 the complete receipt (82) becomes the second copy, unlike the 244 = 1 case above.
  EXPECT_THAT(r.ImagemComprovante2aVia, ElementsAre("LOJA " + cartao, "TRILHA " + cartao + "=2512101"));
  EXPECT_EQ(r.BIN, "550000******5559");  // 8002 comes after 193
  EXPECT_EQ(r.NFCeSAT.UltimosQuatroDigitos, "5559");
  // Stops the test before Objects(0) is read from an empty list.
  ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
  const std::string backup = test::ReadFile(tef.RespostasPendentes().Objects(0)->ArqBackup());
  EXPECT_THAT(backup, HasSubstr("193-000 = 411111******1111"));
  EXPECT_THAT(backup, HasSubstr("084-000 = CLIENTE 411111******1111"));
  // What follows the equals sign on the track line must be gone from the disk, as masking the
  // number alone would leave it there.
  EXPECT_THAT(backup, Not(HasSubstr("2512101")));
  // Looks for both numbers, since 193 is still stored and logged even though the BIN comes from
  // 8002.
  for (const std::string& texto : {backup, log}) {
    EXPECT_THAT(texto, Not(HasSubstr(cartao)));
    EXPECT_THAT(texto, Not(HasSubstr(parcial)));
  }
}

// Each document kind maps to its own arguments for the pin-pad call. A kind the gateway does not
// support raises an error before the library is called, and a refused capture gives false with an
// empty answer.
TEST_F(PayGoWebGateway, DocumentCaptureOnThePinPad) {
  struct Caso {
    std::string entidade, roteiro, chamada, resposta, erro;
  } casos[] = {
      {"F", "PW_iPPGetUserData 0 12345678909", "7,11,11,30", "12345678909", ""},
      {"9", "PW_iPPGetUserData 0 12345", "9,5,11,30", "12345", ""},
      {"J", "PW_iPPGetUserData -2491", "13,14,14,30", "", ""},
      {"15", "", "", "", "Captura Tipo: 15 não suportada por: TZUZiTEFDPayGoWeb"},
  };
  for (const auto& c : casos) {
    lib->Script(c.roteiro + "\n");
    // Starts as "x" so that the empty answer expected of a refused capture proves that CDP clears
    // it.
    std::string resposta = "x", erro;
    bool lido = false;
    try {
      lido = tef.CDP(c.entidade, resposta);
    } catch (const gateways::EZUZiTEFDErro& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, c.erro);
    if (!c.erro.empty()) {
      // The error has to come first: no capture may have been started on the pin pad.
      EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iPPGetUserData"), IsEmpty());
      continue;
    }
    EXPECT_EQ(lido, !c.resposta.empty()) << c.entidade;
    EXPECT_EQ(resposta, c.resposta);
    EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iPPGetUserData"), ElementsAre(c.chamada));
  }
}

// --- through the service -----------------------------------------------------------------

class PayGoWebServico : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    lib = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", pasta.Path());
    lib->Script(kVersaoPGW);
    core::OperadorJanela().Set([this](core::IJanelaOperador& janela) -> int {
      auto* mensagem = dynamic_cast<TfrmExibeMensagemTEF*>(&janela);
      // Other windows get the answer they give when nobody is there. Questions and plain messages
      // are kept apart, so a test can prove that nothing was asked.
      if (!mensagem) return janela.ResultadoSemOperador();
      if (mensagem->Pergunta()) {
        perguntas.push_back(mensagem->Mensagem());
        return respostaPergunta;
      }
      mensagens.push_back(mensagem->Mensagem());
      return int(mrOk);
    });
    servico = std::make_unique<TVexollTEFWS>();
  }
  void TearDown() override {
    servico.reset();
    core::OperadorJanela().Reset();
    core::SetProgramFolderForTesting("");
  }
  // Each activation initialises the library again, so a test that calls it in a loop has to script
  // the version answer every time.
  int32_t Ativa() {
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja",
                               "REG1", "PDV", "1.0", "SH", 3, 18, pos.Url("/tef"), "");
  }
  std::string UltimoErro() {
    platform::AnsiString erro;
    servico->TEF_GetUltimoErro(erro);
    return erro;
  }
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    for (const auto& p : pos.Posts()) corpos.push_back(p.Body);
    return corpos;
  }
  // The body is compared as a whole, so field order and spacing count. The texts are inserted
  // without escaping and must hold no quotes.
  static std::string Notificacao(const std::string& m, const std::string& r) {
    return R"({"Mensagem":")" + m + R"(","Retorno":")" + r + R"("})";
  }
  // A TEF folder that does not exist gives an empty list instead of an exception, because the
  // error goes to ec. The directory's order is not defined, so the tests compare at most one name.
  std::vector<std::string> Backups() const {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(pasta.Path() + "/TEF", ec))
      if (f.path().extension() == ".tef") nomes.push_back(f.path().filename());
    return nomes;
  }
  // pValorPago includes the card being paid: a sale of 20 on two cards passes 10 and then 20. The
  // call's own result is not checked here; the tests look at the notification the POS receives.
  void Pagamento(double pValor, double pValorPago = 10.10, double pTotal = 20.20) {
    servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(pValor), ValorPDV(pValorPago), ValorPDV(pTotal), "55", "");
  }

  test::TempDir pasta;
  std::unique_ptr<test::FakeVendorLibrary> lib;
  test::CallbackListener pos;
  std::unique_ptr<TVexollTEFWS> servico;
  std::vector<std::string> perguntas, mensagens;
  // Questions are answered "no" unless a test sets something else.
  int respostaPergunta = mrNo;
};

// The first entry has to stay the amount (37) and the last the customer's receipt (84), because
// later tests replace front() and back() to vary just those.
const std::vector<std::pair<int, std::string>> kVendaPGW = {
    {37, "1010"}, {49, "20240305102030"}, {50, "777"}, {53, "CIELO"}, {54, "VM01"}, {67, "1"},
    {68, "LOC1"}, {69, "NSU1"},  {70, "AUT1"},          {244, "1"},   {84, "VIA CLIENTE\\x0DLINHA 2"}};

// Follows one sale from activation to its end, twice: confirmed, then undone. The backup must
// exist exactly as long as the sale is unsettled. A refused third payment leaves nothing to
// settle.
TEST_F(PayGoWebServico, SaleConfirmedOrCancelledThroughTheLibrary) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  const auto ativacao = lib->TakeCalls();
  EXPECT_THAT(test::ArgumentosDe(ativacao, "PW_iInit"), ElementsAre(pasta.Path() + "/TEF/PGWeb"));
  // Activation starts only the version transaction, 252.
  EXPECT_THAT(test::ArgumentosDe(ativacao, "PW_iNewTransac"), ElementsAre("252"));

  lib->Script(AprovadaPGW(kVendaPGW));
  Pagamento(10.10);
  auto chamadas = lib->TakeCalls();
  const auto adicionados = test::ArgumentosDe(chamadas, "PW_iAddParam");
  // Both belong to the mandatory data, which ParametrosPGW leaves out of the exact comparison
  // below.
  EXPECT_THAT(adicionados, ::testing::Contains("36,412"));
  EXPECT_THAT(adicionados, ::testing::Contains("32592,2"));
  // The service hands no document over: the identifier stands in the answer instead.
  EXPECT_THAT(ParametrosPGW(chamadas), ElementsAre("39,2", "37,1010", "38,986"));
  EXPECT_EQ(Corpos().back(), Notificacao("Finalizado", "OK"));
  const auto venda = servico->TEF_GetDadosVenda();
  EXPECT_THAT(venda.ViaCliente, ElementsAre("VIA CLIENTE", "LINHA 2"));
  EXPECT_EQ(venda.NSU, "NSU1");
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  const std::string backup = test::ReadFile(pasta.Path() + "/TEF/ZUZi_PayGoWeb_001.tef");
  const auto p = backup.find("899-101 = ");
  ASSERT_NE(p, std::string::npos);
  // "899-101 = " is ten characters long, so the identifier starts at p + 10 and runs up to the
  // carriage return.
  const std::string id = backup.substr(p + 10, backup.find('\r', p) - p - 10);
  EXPECT_THAT(backup, HasSubstr("899-102 = " + id + "\r\n"));

  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  // The confirmation carries 289 and then the sale's results 50, 68, 69, 54 and 53, in that order.
  // The library needs them all to find the transaction.
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ElementsAre("289,777,LOC1,NSU1,VM01,CIELO"));
  EXPECT_THAT(Backups(), IsEmpty());

  // The same script answers this second sale, so only the way it ends differs.
  Pagamento(10.10);
  lib->TakeCalls();
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  // An undo is the same call with 602417 in place of 289 and the same five identifiers.
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ElementsAre("602417,777,LOC1,NSU1,VM01,CIELO"));
  EXPECT_THAT(Backups(), IsEmpty());

  // The customer gives up: the library's text goes to the operator.
  lib->Script(AprovadaPGW({{116, "OPERACAO CANCELADA"}}, -2491));
  mensagens.clear();
  Pagamento(10.10);
  EXPECT_EQ(Corpos().back(), Notificacao("Finalizado", "Cancelado"));
  EXPECT_THAT(mensagens, ::testing::Contains("OPERACAO CANCELADA"));
  // A refused transaction is not pending, so it must be neither confirmed nor undone.
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), IsEmpty());
}

TEST_F(PayGoWebServico, CancellationOfAnEarlierSale) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  lib->Script(AprovadaPGW({{53, "CIELO"}, {69, "999"}}));
  // Drops the activation's calls, so that ParametrosPGW below sees one transaction only.
  lib->TakeCalls();
  servico->TEF_FazerCancelamento(0, "CIELO", "123456", "",
                                 platform::EncodeDate(2024, 3, 5) + platform::EncodeTime(10, 20, 30), ValorPDV(10.10));
  const auto chamadas = lib->TakeCalls();
  EXPECT_THAT(test::ArgumentosDe(chamadas, "PW_iNewTransac"), ElementsAre("34"));
  // The original sale is named by its network (53), document (88), date and time. 5 March 2024 is
  // sent as 050324 and 10:20:30 as 102030. The amount goes twice, as the new transaction's (37)
  // and as the original's (96).
  EXPECT_THAT(ParametrosPGW(chamadas), ElementsAre("39,2", "37,1010", "38,986", "53,CIELO", "88,123456", "87,050324",
                                                   "115,102030", "96,1010"));
  EXPECT_EQ(Corpos().back(), Notificacao("FazerCancelamento", "OK"));
}

// Two cards pay one sale of 20, each with its own identifiers. Both settings of multiple cards
// must lead to the same two confirmations.
TEST_F(PayGoWebServico, EachCardOfASaleIsConfirmedWithItsOwnValues) {
  for (const bool multiplos : {true, false}) {
    SCOPED_TRACE(multiplos);
    // The loop activates twice, and the second activation needs its version answer in place of the
    // last card's script.
    lib->Script(kVersaoPGW);
    servico->TEF_SetMultiplosCartoes(multiplos);
    servico->TEF_SetTrocoMaximo(100);
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    lib->Script(AprovadaPGW({{37, "1000"}, {50, "111"}, {53, "REDE"}, {54, "VM1"}, {67, "1"}, {68, "L1"}, {69, "N1"}}));
    Pagamento(10, 10, 20);
    lib->Script(AprovadaPGW({{37, "1000"}, {50, "222"}, {53, "REDE"}, {54, "VM2"}, {67, "1"}, {68, "L2"}, {69, "N2"}}));
    // The second card brings the amount paid to the total, 20 of 20, which completes the sale.
    Pagamento(10, 20, 20);
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    // The calls were not taken since activation, so the list covers the whole sale: each card is
    // confirmed once, in the order paid, whether at the next card or at the end.
    EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"),
                ElementsAre("289,111,L1,N1,VM1,REDE", "289,222,L2,N2,VM2,REDE"));
    EXPECT_THAT(Backups(), IsEmpty());
  }
}

// A library that does not take a confirmation or an undo: the POS is told, nothing is
// reported as done, and the transaction stays pending (its backup keeping the POS's word, and
// no mark of a confirmation on its way: the library answered) until a later call settles it.
TEST_F(PayGoWebServico, ARefusedConfirmationOrUndoIsReportedAndStaysPending) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  const std::string backup = pasta.Path() + "/TEF/ZUZi_PayGoWeb_001.tef";
  // An unlisted code and no result message: the refusal still fails under the code's name.
  lib->Script(AprovadaPGW(kVendaPGW) + "PW_iConfirmation -2470\nPW_iConfirmation -2470\nPW_iConfirmation -2470\n"
                                       "PW_iConfirmation 0\n");
  Pagamento(10.10);
  lib->TakeCalls();
  // The count is taken after the payment's own notification, so one more post could only come from
  // the failed confirmation.
  const size_t antes = pos.Posts().size();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(UltimoErro(), Not(IsEmpty()));
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"),
              ElementsAreArray(std::vector<std::string>(3, "289,777,LOC1,NSU1,VM01,CIELO")));
  EXPECT_EQ(pos.Posts().size(), antes);  // no "Confirmado"
  ASSERT_TRUE(test::FileExists(backup));
  EXPECT_THAT(test::ReadFile(backup), HasSubstr("899-151 = C\r\n"));
  EXPECT_THAT(test::ReadFile(backup), Not(HasSubstr("899-001 = E")));
  // Settled by the POS's next call.
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ElementsAre("289,777,LOC1,NSU1,VM01,CIELO"));
  EXPECT_THAT(Corpos(), ::testing::Contains(Notificacao("Confirmado", "Aberto")));
  EXPECT_THAT(Backups(), IsEmpty());

  // The same for an undo.
  lib->Script(AprovadaPGW(kVendaPGW) + "PW_iConfirmation -2470\n");
  Pagamento(10.10);
  lib->TakeCalls();
  const size_t antesUndo = pos.Posts().size();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), Not(IsEmpty()));
  // The status has to agree with the failure: a POS that asks later must not read the sale as
  // cancelled.
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_NE(servico->TEF_GetStatusVenda(), stsCancelada);
  EXPECT_EQ(pos.Posts().size(), antesUndo);  // no "Cancelado"
  EXPECT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  lib->Script("PW_iConfirmation 0\n");
  // Drops the refused attempts, so the check below counts only the undo that succeeds.
  lib->TakeCalls();
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ElementsAre("602417,777,LOC1,NSU1,VM01,CIELO"));
  EXPECT_EQ(Corpos().back(), Notificacao("FazerCancelamento", "Cancelado"));
  EXPECT_THAT(Backups(), IsEmpty());
}

// An approval whose numbers are not numbers, or without an identifier its confirmation needs,
// is undone at once and the payment fails with a message of its own.
TEST_F(PayGoWebServico, AnAnswerThatCannotBeTrustedIsUndoneAndThePaymentFails) {
  // codigo is the result to spoil, valor what it is given (empty means it cannot be read) and
  // motivo the name that the operator's message must contain. The long amount is 2^53 + 1, the
  // first whole number a double cannot hold.
  struct Caso {
    std::string nome;
    int codigo;
    std::string valor, motivo;
  } casos[] = {
      {"request number", 50, "12A4", "PWINFO_REQNUM"},
      {"total amount", 37, "1O00", "PWINFO_TOTAMNT"},
      {"negative total amount", 37, "-1010", "PWINFO_TOTAMNT"},
      {"negative discount", 73, "-100", "PWINFO_DISCOUNTAMT"},
      {"total amount with an exponent", 37, "1e3", "PWINFO_TOTAMNT"},
      // Separators are read only where they are a decimal comma or point or group by three: two
      // commas are no amount, never the digits between them.
      {"cash-back with two separators", 74, "1,2,3", "PWINFO_CASHBACKAMT"},
      {"discount with a letter inside", 73, "12a4", "PWINFO_DISCOUNTAMT"},
      {"total amount past what a card takes", 37, "9007199254740993", "PWINFO_TOTAMNT"},
      {"external reference missing", 69, "", "PWINFO_AUTEXTREF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    lib->Script(kVersaoPGW);
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    std::vector<std::pair<int, std::string>> resultados;
    // Copies the good sale without the result under test, so that nothing but the spoiled value
    // can cause the undo.
    for (const auto& r : kVendaPGW)
      if (r.first != c.codigo) resultados.push_back(r);
    // The library's approval text is scripted so that the check on the messages can prove the
    // operator never sees it.
    std::string roteiro = AprovadaPGW(resultados) + "PW_iGetResult.66 0 TRANSACAO APROVADA\n";
    // Read with a code the library does not list: the result is simply not there.
    roteiro += c.valor.empty() ? "PW_iGetResult." + std::to_string(c.codigo) + " -2470\n"
                               : "PW_iGetResult." + std::to_string(c.codigo) + " 0 " + c.valor + "\n";
    lib->Script(roteiro);
    lib->TakeCalls();
    mensagens.clear();
    Pagamento(10.10);
    EXPECT_EQ(Corpos().back(), Notificacao("Finalizado", "Cancelado"));
    const auto confirmacoes = test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation");
    ASSERT_EQ(confirmacoes.size(), 1u);
    // Only the code is compared, since the identifiers after it may be the spoiled ones. 274737 is
    // the value PWCNFToString names PWCNF_REV_ABORT.
    EXPECT_THAT(confirmacoes[0], ::testing::StartsWith("274737,"));  // undone as aborted
    EXPECT_THAT(mensagens, ::testing::Contains(::testing::AllOf(HasSubstr("resposta inválida da PGWebLib"),
                                                                HasSubstr(c.motivo))));
    for (const auto& m : mensagens) EXPECT_THAT(m, Not(HasSubstr("TRANSACAO APROVADA")));
    EXPECT_THAT(Backups(), IsEmpty());
    EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);  // nothing left to confirm
    EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), IsEmpty());
  }
}

// An amount is read as the answer's fields read it: its separators dropped, two implied
// decimals ("1.010" is 10.10), not refused for them.
TEST_F(PayGoWebServico, AnAmountWithSeparatorsIsReadAsTheAnswerReadsIt) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  // All three texts come down to the digits 1010, and so to 10.10.
  for (const std::string valor : {"1.010", "10,10", "1010"}) {
    SCOPED_TRACE(valor);
    std::vector<std::pair<int, std::string>> resultados = kVendaPGW;
    // Replaces the first entry of kVendaPGW, which is the amount.
    resultados.front() = {37, valor};
    lib->Script(AprovadaPGW(resultados));
    Pagamento(10.10);
    EXPECT_EQ(Corpos().back(), Notificacao("Finalizado", "OK"));
    // Raw() counts ten-thousandths, so 10.10 is 101000.
    EXPECT_EQ(servico->TEF_GetDadosVenda().ValorPago.Raw(), 101000);
    // Nothing may be confirmed before the POS ends the sale. Taking the calls here also leaves
    // only the confirmation for the last check.
    EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), IsEmpty());
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ElementsAre("289,777,LOC1,NSU1,VM01,CIELO"));
  }
}

// The receipts the POS gets keep what the library printed; the sale's backup on disk has the
// card number masked and no track.
TEST_F(PayGoWebServico, ReceiptCardDataIsMaskedInTheBackupNotInWhatThePosGets) {
  ASSERT_EQ(Ativa(), 1) << UltimoErro();
  std::vector<std::pair<int, std::string>> resultados = kVendaPGW;
  // Replaces the last entry, the customer's receipt. A carriage return alone is enough to separate
  // its lines.
  resultados.back() = {84, "VIA CLIENTE\\x0DCARTAO 4111111111111111\\x0DTRILHA 4111111111111111=2512101"};
  lib->Script(AprovadaPGW(resultados));
  Pagamento(10.10);
  EXPECT_EQ(Corpos().back(), Notificacao("Finalizado", "OK"));
  EXPECT_THAT(servico->TEF_GetDadosVenda().ViaCliente,
              ElementsAre("VIA CLIENTE", "CARTAO 4111111111111111", "TRILHA 4111111111111111=2512101"));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  const std::string backup = test::ReadFile(pasta.Path() + "/TEF/ZUZi_PayGoWeb_001.tef");
  // The rest of the line stays readable in the backup: only the middle digits of the number are
  // replaced.
  EXPECT_THAT(backup, HasSubstr("CARTAO 411111******1111"));
  EXPECT_THAT(backup, Not(HasSubstr("4111111111111111")));
  EXPECT_THAT(backup, Not(HasSubstr("2512101")));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(test::ArgumentosDe(lib->TakeCalls(), "PW_iConfirmation"), ::testing::Contains("289,777,LOC1,NSU1,VM01,CIELO"));
}

// Each case writes a backup as an earlier run would have left it, starts a new service and checks
// what activation did: the calls to the library, whether the backup is still there and what the
// POS was told.
TEST_F(PayGoWebServico, AnEarlierRunsBackupsAreSettledAtActivation) {
  // A result is stored under its own code, so 050, 068, 069, 054 and 053 supply the five
  // identifiers of the two expected confirmations below.
  const std::string linhas =
      "000-000 = 0\r\n049-000 = 20240305102030\r\n050-000 = 555\r\n053-000 = REDE\r\n054-000 = VM55\r\n"
      "067-000 = 1\r\n068-000 = LOC5\r\n069-000 = NSU5\r\n";
  const std::string desfaz = "602417,555,LOC5,NSU5,VM55,REDE", confirma = "289,555,LOC5,NSU5,VM55,REDE";
  // enviado is written as the value of 899-001 and may bring a further line with it, as 899-151
  // does. transacoes starts with the activation's own 252, and a 34 after it is a cancellation.
  struct Caso {
    std::string nome, enviado, confirmacao;
    std::vector<std::string> confirmacoes, transacoes;
    bool mantido;
    std::string notificacao;
  } casos[] = {
      {"never confirmed is undone", "N", "", {desfaz}, {"252"}, false, Notificacao("FazerCancelamento", "Cancelado")},
      {"confirmed is cancelled", "S", "", {}, {"252", "34"}, false, Notificacao("FazerCancelamento", "Cancelado")},
      // The library refuses: the backup stays for the next start, tried three times now.
      {"refused stays", "N", "PW_iConfirmation -2490\n", std::vector<std::string>(3, desfaz), {"252"}, true, ""},
      // The library has it settled already: the backup ends there, nothing reported as undone.
      {"already settled ends", "N", "PW_iConfirmation -2482\n", {desfaz}, {"252"}, false, ""},
      // The POS's end was confirming it when the service stopped: confirmed again, not undone,
      // whatever the library says about a second confirmation.
      {"confirmation in doubt", "E\r\n899-151 = C", "", {confirma}, {"252"}, false, Notificacao("Confirmado", "Aberto")},
      {"confirmation in doubt, already confirmed", "E\r\n899-151 = C", "PW_iConfirmation -2482\n", {confirma}, {"252"},
       false, Notificacao("Confirmado", "Aberto")},
      // Confirmed in doubt with no word of the POS (for the sale's next card): a sale nobody
      // ended is reversed whole, and a card that may stand confirmed needs its cancellation.
      {"confirmation in doubt without a word", "E", "", {}, {"252", "34"}, false,
       Notificacao("FazerCancelamento", "Cancelado")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case has its own folder and library, so a backup kept by one case cannot be settled by
    // the next.
    test::TempDir outra;
    core::SetProgramFolderForTesting(outra.Path());
    test::FakeVendorLibrary dll("PGWebLib.dll", "pgweblib.c", outra.Path());
    dll.Script(kVersaoPGW + c.confirmacao);
    std::filesystem::create_directories(outra.Path() + "/TEF");
    const std::string arquivo = outra.Path() + "/TEF/ZUZi_PayGoWeb_001.tef";
    // The backup has to be on disk before the service activates, because that is when it is looked
    // for.
    test::WriteFile(arquivo, linhas + "899-001 = " + c.enviado + "\r\n899-100 = CRT\r\n");
    perguntas.clear();
    const size_t antes = pos.Posts().size();
    servico = std::make_unique<TVexollTEFWS>();
    ASSERT_EQ(Ativa(), 1) << UltimoErro();
    const auto chamadas = dll.TakeCalls();
    EXPECT_THAT(test::ArgumentosDe(chamadas, "PW_iConfirmation"), ElementsAreArray(c.confirmacoes));
    EXPECT_THAT(test::ArgumentosDe(chamadas, "PW_iNewTransac"), ElementsAreArray(c.transacoes));
    // Nobody is asked: with no sale recorded none will end the approval, so the ledger's rule
    // undoes it (or confirms one whose confirmation was on its way).
    EXPECT_THAT(perguntas, IsEmpty());
    EXPECT_EQ(test::FileExists(arquivo), c.mantido);
    // A case that expects an empty text must cause no post at all, so an older post is never
    // compared.
    const auto posts = pos.Posts();
    EXPECT_EQ(posts.size() > antes ? posts.back().Body : "", c.notificacao);
  }
}

// The POS reads the service's last error: the program's own messages reach it whole, a
// library's text never does (the operation's message does, and the log gets the detail).
TEST_F(PayGoWebServico, ALibrarysErrorReachesThePosAsTheOperationsMessageWithItsDetailLogged) {
  struct Caso {
    std::string nome;
    int32_t tipo;
    std::function<void()> prepara;
    std::string erro;
    std::string detalhe;  // in the log; empty: nothing logged
  };
  // Declared outside the cases because the second one fills it and the variable must stay set
  // while the service activates. A name of 300 characters is beyond the 255 that Linux file
  // systems commonly allow, which gives the "File name too long" error.
  std::unique_ptr<test::ScopedEnv> caminho;
  const Caso casos[] = {
      {"the program's own error", 99, [] {}, "Tipo do TEF inválido: 99", ""},
      // The library's folder named by the environment is past what the file system takes:
      // the check of it fails with the C++ library's filesystem_error.
      {"a library's error", 18,
       [&] { caminho = std::make_unique<test::ScopedEnv>("PathPGWebLib", "/tmp/" + std::string(300, 'x')); },
       "Erro interno ao executar TEF_Ativar; os detalhes foram registrados no log.", "File name too long"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> log;
    // The handler writes to this round's local list, so it is removed again below before the list
    // goes out of scope.
    platform::soap::SetInternalErrorLog([&](const std::string& pTexto) { log.push_back(pTexto); });
    // Runs before the service is built, so the service already finds the changed environment.
    c.prepara();
    servico = std::make_unique<TVexollTEFWS>();
    // Kept outside the inner block so that both names outlive corrente. The log entry is expected
    // to begin with them, joined by a dot.
    const std::string interface = "IVexollTEFWS", operacao = "TEF_Ativar";
    {
      const platform::soap::CurrentOperation corrente(interface, operacao);  // as the dispatcher names it
      EXPECT_EQ(servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja",
                                    "REG1", "PDV", "1.0", "SH", 3, c.tipo, pos.Url("/tef"), ""),
                -1);
    }
    platform::soap::SetInternalErrorLog(nullptr);
    EXPECT_EQ(UltimoErro(), c.erro);
    if (c.detalhe.empty()) {
      // The program's own message is already whole in the last error, so the log has nothing to
      // add.
      EXPECT_THAT(log, IsEmpty());
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_THAT(log[0], HasSubstr("IVexollTEFWS.TEF_Ativar - erro interno:\r\n"));
      EXPECT_THAT(log[0], HasSubstr(c.detalhe));
    }
  }
}

}  // namespace
}  // namespace vx::payment
