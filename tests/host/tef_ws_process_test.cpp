// IVexollTEFWS in the running service: card sales with the scripted TEF_DIAL client program,
// notifications to a loopback POS, a crash between the sale and its confirmation, and two
// POS clients at once. The WSDL is read by python3-zeep and gSOAP.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>
#include <set>

#include "core/settings/format_settings.h"
#include "host/service_process_support.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/banese/tefd_banese.h"
#include "payment/gateways/livro_tef.h"
#include "payment/gateways/ticketcar/tefd_ticketcar.h"
#include "payment/tefd.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"
#include "support/callback_listener.h"
#include "support/fake_vendor_library.h"
#include "support/gsoap_check.h"
#include "support/soap_encoding_schema.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::host {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kNsTEF = "urn:VXUVexollTEFWSIntf-IVexollTEFWS";
const std::string kFinalizadoOK = R"({"Mensagem":"Finalizado","Retorno":"OK"})";

// An activation with the terminal, store and establishment codes the AuttarWeb checks accept.
std::string AtivacaoAuttarWeb(std::string ativacao) {
  for (const auto& [de, para] : {std::pair<std::string, std::string>{"<pNumeroTerminal>T001", "<pNumeroTerminal>001"},
                                 {"<pCodigoLoja>L1", "<pCodigoLoja>0001"},
                                 {"<pCodigoEstabelecimento>E1", "<pCodigoEstabelecimento>12345"}})
    ativacao.replace(ativacao.find(de), de.size(), para);
  return ativacao;
}

// An approved card answer of the scripted client: network, NSU, authorisation, end code and
// two receipt lines.
std::string RoteiroAprovado(const std::string& valorAprovado = "") {
  std::string campos = R"("009-000": "0", "010-000": "REDECARD", "012-000": "998877", "013-000": "AUT123",
      "027-000": "FIM42", "040-000": "MASTERCARD", "028-000": "2", "029-001": "\"COMPROVANTE\"",
      "029-002": "\"VALOR 50,00\"")";
  if (!valorAprovado.empty()) campos += R"(, "003-000": ")" + valorAprovado + "\"";
  return R"({"CRT": {"campos": {)" + campos + R"(}}, "CNC": {"campos": {"009-000": "0", "010-000": "REDECARD",
      "012-000": "112233"}}, "ADM": {"campos": {"009-000": "0"}}})";
}

class TEFServicoProcesso : public ::testing::Test {
 protected:
  void SetUp() override {
    unidade_ = std::make_unique<test::ScopedEnv>("VEXOLL_UNIDADE_C", drive.Path());
    payment::TZUZiTEFD tef;  // the TEF_DIAL gateway's files and program, as the service maps them
    cliente = std::make_unique<test::TClienteIntpos>(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                                                     *tef.Gateway(payment::gateways::gpTefDial), RoteiroAprovado());
    ASSERT_TRUE(cliente->Inicia());
    Inicia();
  }
  void TearDown() override {
    if (servico) {
      servico->Signal(SIGTERM);
      servico->Wait(vx::test::kEsperaProcesso);
    }
  }
  // pIni: more sections of the service's ini.
  void Inicia(const std::string& pIni = "") {
    test::WriteFile(pasta.dir / "VexollWSLocal.ini",
                    "[WebService]\nporta=" + std::to_string(porta) + "\n[Geral]\nversao_beta=0\n" + pIni);
    auto env = pasta.Env();
    env["VEXOLL_UNIDADE_C"] = drive.Path();
    env.insert(ambiente.begin(), ambiente.end());
    servico = std::make_unique<test::Child>(std::vector<std::string>{pasta.exe}, env, "/");
    ASSERT_TRUE(test::WaitForPort(porta, test::kEsperaProcesso));
  }
  void Derruba() {
    servico->Signal(SIGKILL);
    servico->Wait(vx::test::kEsperaProcesso);
    servico.reset();
  }

  std::string Url(const std::string& caminho) const { return "http://127.0.0.1:" + std::to_string(porta) + caminho; }
  // The operation's answer body (a fault included).
  std::string Soap(const std::string& operacao, const std::string& parametros = "") const {
    httplib::Client http("127.0.0.1", porta);
    http.set_read_timeout(test::Escalado(60s));  // hang guard
    const auto r = http.Post("/soap/IVexollTEFWS",
                             "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
                             "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
                                 operacao + " xmlns:ns=\"" + kNsTEF + "\">" + parametros + "</ns:" + operacao +
                                 "></e:Body></e:Envelope>",
                             "text/xml; charset=utf-8");
    return r ? r->body : "(no answer)";
  }
  static std::string Elemento(const std::string& corpo, const std::string& nome) {
    const auto m = test::RegexBusca(corpo, "<" + nome + "[^>]*>([^<]*)</" + nome + ">");
    return m.empty() ? "(none)" : m[1];
  }
  std::string Retorno(const std::string& operacao, const std::string& parametros = "") const {
    return Elemento(Soap(operacao, parametros), "return");
  }
  std::string UltimoErro() const { return Elemento(Soap("TEF_GetUltimoErro", "<Buffer></Buffer>"), "Buffer"); }
  static std::string Ativacao(int tipo, const std::string& retorno, const std::string& cnpj = "12345678000199",
                              const std::string& ip = "127.0.0.1", const std::string& softwareHouse = "Vexoll") {
    std::string p;
    const std::pair<const char*, std::string> valores[] = {
        {"pCNPJEstabelecimento", cnpj}, {"pCNPJSoftwareHouse", "11222333000181"}, {"pEnderecoIP", ip},
        {"pNumeroTerminal", "T001"}, {"pCodigoLoja", "L1"}, {"pRazaoSocial", "Vexoll"},
        {"pRegistroCertificacao", "RC"}, {"pNomeAplicacao", "PDV"}, {"pVersaoAplicacao", "1.0"},
        {"pSoftwareHouse", softwareHouse}, {"pPortaPinPad", "1"}, {"pTipoTEF", std::to_string(tipo)},
        {"pEnderecoRetorno", retorno}, {"pCodigoEstabelecimento", "E1"}};
    for (const auto& [nome, valor] : valores) p += std::string("<") + nome + ">" + valor + "</" + nome + ">";
    return p;
  }
  std::string Ativa(const std::string& retorno) { return Retorno("TEF_Ativar", Ativacao(1, retorno)); }
  static std::string Pagamento(const std::string& indice = "03") {
    return "<pIndice>" + indice +
           "</pIndice><pFuncao>0</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>50</pValor>"
           "<pValorPago>50</pValorPago><pTotalVenda>100</pTotalVenda><pDocumento>123</pDocumento>"
           "<pRestricoes></pRestricoes>";
  }
  // (An ended sale's card keeps a mark, no backup, until the POS's next word: only a cancel
  // that may be that sale's reads it.)
  std::vector<std::string> Backups() const {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(pasta.dir / "TEF", ec))
      if (!f.path().filename().string().ends_with(payment::gateways::kExtensaoFinalizadaTEF)) nomes.push_back(f.path().filename());
    return nomes;
  }
  // The bodies the POS received.
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    for (const auto& p : pos.Posts()) corpos.push_back(p.Body);
    return corpos;
  }
  // A payment with the AuttarWeb sale function (2).
  static std::string PagamentoAuttarWeb() {
    std::string pagamento = Pagamento();
    return pagamento.replace(pagamento.find("<pFuncao>0"), 10, "<pFuncao>2");
  }
  // An AuttarWeb activation, then a payment with the sale function; the SOAP answer.
  void PagaAuttarWeb(std::string& resposta) {
    ASSERT_EQ(Retorno("TEF_Ativar", AtivacaoAuttarWeb(Ativacao(23, pos.Url("/tef")))), "1") << UltimoErro();
    resposta = Soap("TEF_FazerPagamento", PagamentoAuttarWeb());
  }
  // Whether the service told the POS, after its pDesde-th post, that it waits for the client's
  // answer (intpos.001, which comes after the status intpos.sts). The bound is a hang guard.
  bool AguardaResposta(size_t pDesde) {
    return test::WaitUntil([&] {
      const auto c = Corpos();
      return std::any_of(c.begin() + static_cast<std::ptrdiff_t>(std::min(pDesde, c.size())), c.end(),
                         [](const std::string& corpo) {
                           return corpo.find("Aguardando: ") != std::string::npos &&
                                  corpo.find("intpos.001") != std::string::npos;
                         });
    }, std::chrono::seconds(60));
  }
  // The service stopped while a call waits: it ends with 0, and the call is answered with the
  // stop's error, never dropped. A wait that ignored the stop would hold the call past the
  // listener's grace for the calls in flight (4 s), which closes it unanswered: the answer is
  // the verdict, and the time only guards against a hang (the payment's own waits are a minute),
  // with room for a busy machine's exit of a sanitized process.
  void ParaDuranteAChamada(std::future<std::string>& pChamada) {
    const auto parada = std::chrono::steady_clock::now();
    servico->Signal(SIGTERM);
    EXPECT_EQ(servico->Wait(vx::test::kEsperaProcesso), 0) << servico->Err();
    EXPECT_LT(std::chrono::steady_clock::now() - parada, 4s + test::Escalado(6s));
    servico.reset();
    ASSERT_EQ(pChamada.wait_for(test::Escalado(60s)), std::future_status::ready);
    const std::string corpo = pChamada.get();
    EXPECT_NE(corpo.find("Operação interrompida: o serviço está sendo encerrado."), std::string::npos) << corpo;
  }
  // A payment (its parameters) whose wait is in a library: once the library was called pVezes
  // times at pFuncao, the service is stopped as above.
  void ParaNaBiblioteca(test::FakeVendorLibrary& pLib, const std::string& pPagamento, const std::string& pFuncao,
                        size_t pVezes) {
    auto pagamento = std::async(std::launch::async, [&] { return Soap("TEF_FazerPagamento", pPagamento); });
    size_t vezes = 0;
    ASSERT_TRUE(test::WaitUntil([&] {
      for (const auto& c : pLib.TakeCalls()) vezes += c.starts_with(pFuncao + "(");
      return vezes >= pVezes;
    }, 60s));
    ParaDuranteAChamada(pagamento);
  }
  // A Banese payment whose approval comes while the service is down (defined with the Banese tests).
  void BaneseAprovadoComOServicoFora(bool pParada);
  bool Recebeu(const std::string& corpo) {
    const auto c = Corpos();
    return std::find(c.begin(), c.end(), corpo) != c.end();
  }
  // A card sale approved by the client, checked as the POS sees it.
  void VendaAprovada(const std::string& indice = "03") {
    ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
    const std::string resposta = Soap("TEF_FazerPagamento", Pagamento(indice));
    ASSERT_NE(resposta.find("TEF_FazerPagamentoResponse"), std::string::npos) << resposta;
    ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
    ASSERT_EQ(Backups().size(), 1u);
  }

  test::TempDir drive;
  std::map<std::string, std::string> ambiente;  // more of the service's environment
  std::unique_ptr<test::ScopedEnv> unidade_;
  testing::ProgramFolder pasta;
  int porta = test::FreePort();
  std::unique_ptr<test::Child> servico;
  std::unique_ptr<test::TClienteIntpos> cliente;
  test::CallbackListener pos;
};

TEST_F(TEFServicoProcesso, TheWsdlBuildsZeepAndGsoapClients) {
  httplib::Client http("127.0.0.1", porta);
  const auto wsdl = http.Get("/wsdl/IVexollTEFWS");
  ASSERT_TRUE(wsdl && wsdl->status == 200);
  for (const char* tipo : {"TStatusVenda", "TVendaTEFRemoteOut", "TArrayComprovantes"})
    EXPECT_NE(wsdl->body.find(std::string("name=\"") + tipo + "\""), std::string::npos) << tipo;
  test::TempDir dir;
  test::ExpectGsoapAccepts(wsdl->body, dir);

  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  test::WriteFile(dir / "client.py", R"PY(import sys
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.transports import Transport
cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
client = Client(sys.argv[1], transport=Transport(cache=cache))
ops = [op for service in client.wsdl.services.values() for port in service.ports.values()
       for op in port.binding._operations]
print(len(set(ops)), client.service.TEF_GetStatusVenda(), client.service.TEF_GetCancelarVenda())
)PY");
  const auto r = test::Run({"/usr/bin/python3", "client.py", Url("/wsdl/IVexollTEFWS")}, 90s, {}, dir.Path());
  ASSERT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "24 stsNaoInicializado 0\n");
}

TEST_F(TEFServicoProcesso, BeforeActivationNothingRunsAndActivationChecksItsValuesInOrder) {
  EXPECT_EQ(Retorno("TEF_CancelarVenda"), "-1");
  EXPECT_EQ(Retorno("TEF_GetCancelarVenda"), "-1");
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsNaoInicializado");
  EXPECT_EQ(UltimoErro(), "TEF não inicializado");

  // Without a component a payment is "not started"; only an activation gives the address
  // that the notification would go to.
  Soap("TEF_FazerPagamento", Pagamento());
  EXPECT_TRUE(pos.Posts().empty());
  EXPECT_NE(test::ReadLogs(pasta.dir.Path()).find("- TEF_FazerPagamento - TEF Não Inicializado"), std::string::npos);

  struct Caso {
    int tipo;
    std::string cnpj, ip, softwareHouse, retorno, erro;
  } casos[] = {
      {0, "12345678000199", "127.0.0.1", "Vexoll", "", "Tipo do TEF não informado."},
      {1, "", "", "Vexoll", "", "CNPJ do Estabelecimento do TEF não informado."},
      // Required, though the gateways are given an empty name.
      {1, "12345678000199", "127.0.0.1", "", "", "SoftwareHouse do TEF não informado."},
      {1, "12345678000199", "127.0.0.1", "Vexoll", "ftp://pos/", "Endereço de retorno inválido"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Retorno("TEF_Ativar", Ativacao(c.tipo, c.retorno, c.cnpj, c.ip, c.softwareHouse)), "-1") << c.erro;
    const std::string erro = Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
    EXPECT_EQ(Elemento(erro, "Buffer"), c.erro);
    EXPECT_EQ(Elemento(erro, "return"), "-1");
  }
  // A refused activation keeps no address.
  Soap("TEF_Ativar", Ativacao(1, pos.Url("/tef"), ""));
  EXPECT_EQ(Soap("TEF_FazerPagamento", Pagamento()).find("Fault"), std::string::npos);
  EXPECT_TRUE(pos.Posts().empty());
}

TEST_F(TEFServicoProcesso, ACardSaleIsRecordedNotifiedAndConfirmedWithItsBackupGone) {
  VendaAprovada();
  const auto posts = pos.Posts();
  const auto fim = std::find_if(posts.begin(), posts.end(), [](const auto& p) { return p.Body == kFinalizadoOK; });
  ASSERT_NE(fim, posts.end());
  EXPECT_EQ(fim->ContentType, "application/json;charset=UTF-8");
  const std::string venda = test::ReadFile(pasta.dir / "Venda.ini");
  EXPECT_NE(venda.find("Status=6"), std::string::npos) << venda;
  EXPECT_NE(venda.find("NumOperacao=1"), std::string::npos) << venda;

  const std::string dados = Soap("TEF_GetDadosVenda");
  for (const char* esperado : {"<NSU xsi:type=\"xsd:string\">998877</NSU>", ">REDECARD</Rede>", ">AUT123</Autorizacao>",
                               "COMPROVANTE", "VALOR 50,00", ">03</TipoPagamento>", ">MASTERCARD</NomeAdministradora>"})
    EXPECT_NE(dados.find(esperado), std::string::npos) << esperado << "\n" << dados;

  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  const auto cabecalhos = cliente->Cabecalhos();
  ASSERT_FALSE(cabecalhos.empty());
  std::string cnf;
  for (const auto& pedido : cliente->Pedidos())
    if (std::find(pedido.begin(), pedido.end(), "000-000 = CNF") != pedido.end())
      for (const auto& l : pedido) cnf += l + "\n";
  for (const char* campo : {"010-000 = REDECARD", "012-000 = 998877", "027-000 = FIM42"})
    EXPECT_NE(cnf.find(campo), std::string::npos) << campo << "\n" << cnf;
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"Confirmado","Retorno":"Aberto"})")) << ::testing::PrintToString(Corpos());
  EXPECT_TRUE(Backups().empty());

  // The next operation numbers on from the file.
  cliente->Roteiro(R"({"CNC": {"campos": {"009-000": "0", "010-000": "REDECARD", "012-000": "112233"}}})");
  Soap("TEF_FazerCancelamento", "<pFuncao>0</pFuncao><pRede>REDECARD</pRede><pNSU>998877</pNSU><pDocumento/>"
                                "<pDataHoraTransacao>2026-01-02T10:00:00</pDataHoraTransacao><pValor>50</pValor>");
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"FazerCancelamento","Retorno":"OK"})")) << ::testing::PrintToString(Corpos());
  EXPECT_NE(test::ReadFile(pasta.dir / "Venda.ini").find("NumOperacao=2"), std::string::npos);
  cliente->Roteiro(R"({"CNC": {"campos": {"009-000": "5", "030-000": "NEGADA"}}})");
  Soap("TEF_FazerCancelamento", "<pFuncao>0</pFuncao><pRede>REDECARD</pRede><pNSU>998877</pNSU><pDocumento/>"
                                "<pDataHoraTransacao>2026-01-02T10:00:00</pDataHoraTransacao><pValor>50</pValor>");
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"FazerCancelamento","Retorno":"Cancelado"})"));
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsCancelada");
}

// A POS whose wait for the sale's end ran out (its time-out closed the connection) never heard
// the end: the cancel it sends next must not be told "Cancelado" while the card stands confirmed
// at the network. One that heard the end (the answer went out whole) cancels its next sale as
// before.
TEST_F(TEFServicoProcesso, AnEndThePosGaveUpOnKeepsItsCardsFromTheCancelThatFollows) {
  // (Heard first: the marks of the end nobody heard stay for a cancel of the same document.)
  for (const bool ouviu : {true, false}) {
    SCOPED_TRACE(ouviu ? "the POS heard the end" : "the POS gave up on the end");
    cliente->Roteiro(RoteiroAprovado());
    VendaAprovada();
    cliente->Roteiro(R"({"CNF": {"atraso": 2}})");
    const size_t antes = Corpos().size();
    {
      httplib::Client http("127.0.0.1", porta);
      http.set_read_timeout(ouviu ? test::Escalado(60s) : std::chrono::seconds(1));
      const auto r = http.Post("/soap/IVexollTEFWS",
                               "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
                               "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:TEF_FinalizarVenda "
                               "xmlns:ns=\"" + std::string(kNsTEF) + "\"/></e:Body></e:Envelope>",
                               "text/xml; charset=utf-8");
      EXPECT_EQ(static_cast<bool>(r), ouviu);
    }
    // The end done (its confirmation told to the POS), the POS cancels.
    ASSERT_TRUE(test::WaitUntil([&] {
      const auto c = Corpos();
      return std::find(c.begin() + static_cast<std::ptrdiff_t>(antes), c.end(),
                       R"({"Mensagem":"Confirmado","Retorno":"Aberto"})") != c.end();
    }, test::Escalado(60s)));
    const size_t antesDoCancel = Corpos().size();
    std::string cancela;
    ASSERT_TRUE(test::WaitUntil([&] {
      cancela = Retorno("TEF_CancelarVenda");
      return cancela != "-1" || UltimoErro().find("em andamento") == std::string::npos;
    }, test::Escalado(60s)));
    if (ouviu) {
      EXPECT_EQ(cancela, "1") << UltimoErro();
    } else {
      EXPECT_EQ(cancela, "-1");
      EXPECT_NE(UltimoErro().find("com transação TEF confirmada, não cancelada"), std::string::npos) << UltimoErro();
      const auto c = Corpos();
      EXPECT_EQ(std::find(c.begin() + static_cast<std::ptrdiff_t>(antesDoCancel), c.end(),
                          R"({"Mensagem":"FazerCancelamento","Retorno":"Cancelado"})"),
                c.end());
    }
  }
}

TEST_F(TEFServicoProcesso, AnApprovedTotalAboveThePaidValueIsASurchargeAndAWalletPaymentIsMarked) {
  cliente->Roteiro(RoteiroAprovado("5150"));
  VendaAprovada("05");
  const std::string venda = test::ReadFile(pasta.dir / "Venda.ini");
  EXPECT_NE(venda.find("TotalAcrescimo=1,5\n"), std::string::npos) << venda;
  EXPECT_NE(venda.find("Valor=50\n"), std::string::npos) << venda;
  // A digital wallet payment is the PayGo certification's card request.
  EXPECT_NE(venda.find("TipoPagamento=05\n"), std::string::npos) << venda;
  EXPECT_THAT(cliente->Cabecalhos("749-000"), ::testing::Contains("CRT 8"));
  EXPECT_THAT(cliente->Cabecalhos("750-000"), ::testing::Contains("CRT 1"));
  EXPECT_THAT(cliente->Cabecalhos("010-000"), ::testing::Contains("CRT CERTIF"));
}

TEST_F(TEFServicoProcesso, AfterACrashTheBackedUpSaleIsConfirmedOrUndone) {
  for (const bool confirma : {true, false}) {
    SCOPED_TRACE(confirma ? "FinalizarVenda" : "CancelarVenda");
    VendaAprovada();
    Derruba();
    Inicia();
    ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
    const size_t antes = cliente->Pedidos().size();
    EXPECT_EQ(Retorno(confirma ? "TEF_FinalizarVenda" : "TEF_CancelarVenda"), "1") << UltimoErro();
    std::vector<std::string> depois;
    for (size_t i = antes; i < cliente->Cabecalhos().size(); ++i) depois.push_back(cliente->Cabecalhos()[i]);
    EXPECT_THAT(depois, ::testing::Contains(confirma ? "CNF" : "NCN")) << ::testing::PrintToString(depois);
    EXPECT_THAT(depois, ::testing::Not(::testing::Contains(confirma ? "NCN" : "CNF")));
    EXPECT_TRUE(Backups().empty());
  }
}

// The requests since the first pDesde, activity checks left out, with their field 012-000.
std::vector<std::string> PedidosDesde(const test::TClienteIntpos& pCliente, size_t pDesde) {
  std::vector<std::string> r;
  const auto cabecalhos = pCliente.Cabecalhos("012-000");
  for (size_t i = pDesde; i < cabecalhos.size(); ++i)
    if (cabecalhos[i] != "ATV") r.push_back(cabecalhos[i]);
  return r;
}

const std::string kAprovada444 = R"("009-000": "0", "010-000": "REDECARD", "012-000": "444444", "027-000": "F44",
    "028-000": "1", "029-001": "\"VIA\"")";

// An approval that comes after the POS was told the payment failed (the operator stopped the
// wait), or while the service was down, is undone before the next request and logged; the
// request numbers of the runs never repeat.
TEST_F(TEFServicoProcesso, ALateApprovalIsUndoneNeverDeletedAndNumbersDoNotRepeat) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  // The wait for the client's answer ends by the POS's cancel, by a crash of the service, or by
  // the service's stop (the call then answers its error, and the service ends with 0 at once).
  for (const int fim : {0, 1, 2}) {
    const bool derruba = fim != 0;
    SCOPED_TRACE(fim == 0 ? "espera interrompida" : fim == 1 ? "serviço derrubado" : "serviço parado");
    // The approval is written once the test opens the gate, after the wait was stopped.
    cliente->FechaPortao();
    cliente->Roteiro(R"({"CRT": {"portao": true, "campos": {)" + kAprovada444 + "}}}");
    const size_t respostas = cliente->Tempos().size();
    const size_t avisos = pos.Posts().size();
    const auto anteriores = cliente->Cabecalhos();
    auto pagamento = std::async(std::launch::async, [&] { return Soap("TEF_FazerPagamento", Pagamento()); });
    ASSERT_TRUE(AguardaResposta(avisos)) << ::testing::PrintToString(Corpos());
    const auto cabecalhos = cliente->Cabecalhos();
    ASSERT_EQ(std::count(cabecalhos.begin(), cabecalhos.end(), "CRT"),
              std::count(anteriores.begin(), anteriores.end(), "CRT") + 1);
    if (fim == 2) {
      ASSERT_NO_FATAL_FAILURE(ParaDuranteAChamada(pagamento));
    } else if (derruba) {
      Derruba();
    } else {
      Soap("TEF_CancelarOperacao");
    }
    if (fim != 2) {
      ASSERT_EQ(pagamento.wait_for(test::Escalado(60s)), std::future_status::ready);
    }
    if (!derruba) {
      EXPECT_TRUE(Recebeu(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})"));
    }
    cliente->AbrePortao();
    ASSERT_TRUE(test::WaitUntil([&] { return cliente->Tempos().size() > respostas; }, 60s));
    cliente->Roteiro(RoteiroAprovado());
    const size_t antes = cliente->Cabecalhos().size();
    if (derruba) {
      Inicia();
      ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
    } else {
      Soap("TEF_FazerPagamento", Pagamento());
    }
    const auto depois = PedidosDesde(*cliente, antes);
    ASSERT_FALSE(depois.empty());
    EXPECT_EQ(depois.front(), "NCN 444444") << ::testing::PrintToString(depois);
    const std::string logs = test::ReadLogs(pasta.dir.Path());
    EXPECT_NE(logs.find("TEF_DIAL Resposta aprovada fora de hora: CRT ID: "), std::string::npos) << logs;
    EXPECT_NE(logs.find("TEF_DIAL Resposta fora de hora desfeita: CRT NSU: 444444"), std::string::npos);
  }
  const auto ids = cliente->Cabecalhos("001-000");
  std::set<std::string> unicos;
  for (const auto& id : ids) unicos.insert(id.substr(id.find(' ') + 1));
  EXPECT_EQ(unicos.size(), ids.size()) << ::testing::PrintToString(ids);
}

// A cancellation whose receipt is printed while a sale is open stays done: freeing the printer
// cancels the sale, not the cancellation the POS is told went through.
TEST_F(TEFServicoProcesso, ACancellationWithAReceiptIsConfirmedNotUndone) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  cliente->Roteiro(R"({"CNC": {"campos": {"009-000": "0", "010-000": "REDECARD", "012-000": "777777",
      "027-000": "FC", "028-000": "1", "029-001": "\"CANCELAMENTO\""}}})");
  const size_t antes = cliente->Cabecalhos().size();
  const std::string resposta =
      Soap("TEF_FazerCancelamento", "<pFuncao>0</pFuncao><pRede>REDECARD</pRede><pNSU>555</pNSU><pDocumento/>"
                                    "<pDataHoraTransacao>2026-01-02T10:00:00</pDataHoraTransacao><pValor>50</pValor>");
  EXPECT_EQ(resposta.find("Fault"), std::string::npos) << resposta;
  EXPECT_EQ(PedidosDesde(*cliente, antes), (std::vector<std::string>{"CNC 555", "CNF 777777"}));
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"FazerCancelamento","Retorno":"OK"})")) << ::testing::PrintToString(Corpos());
  EXPECT_TRUE(Backups().empty());

  // Its confirmation never acknowledged by the client: the POS was told it went through, so it
  // is kept and confirmed at the next activation, never left for the client to undo.
  cliente->Roteiro(R"({"CNC": {"campos": {"009-000": "0", "010-000": "REDECARD", "012-000": "888888",
      "027-000": "FC", "028-000": "1", "029-001": "\"CANCELAMENTO\""}}, "CNF": {"sts": "nunca"}})");
  const size_t antesDoMudo = cliente->Cabecalhos().size();
  Soap("TEF_FazerCancelamento", "<pFuncao>0</pFuncao><pRede>REDECARD</pRede><pNSU>556</pNSU><pDocumento/>"
                                "<pDataHoraTransacao>2026-01-02T10:00:00</pDataHoraTransacao><pValor>50</pValor>");
  EXPECT_EQ(PedidosDesde(*cliente, antesDoMudo), (std::vector<std::string>{"CNC 556", "CNF 888888"}));
  EXPECT_EQ(Backups().size(), 1u) << "the approved cancellation is kept for its confirmation";
  cliente->Roteiro("{}");
  const size_t antesDaAtivacao = cliente->Cabecalhos().size();
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  const auto pedidos = PedidosDesde(*cliente, antesDaAtivacao);
  EXPECT_NE(std::find(pedidos.begin(), pedidos.end(), "CNF 888888"), pedidos.end()) << ::testing::PrintToString(pedidos);
  EXPECT_EQ(std::find(pedidos.begin(), pedidos.end(), "NCN 888888"), pedidos.end()) << ::testing::PrintToString(pedidos);
  EXPECT_TRUE(Backups().empty());
}

// An approval with an amount that is not whole cents is undone and the payment fails with the
// reason; every failure of a payment is in the log.
TEST_F(TEFServicoProcesso, NonsenseAmountsAreUndoneAndEveryFailureIsLogged) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  for (const std::string valor : {"ABC", "-5000", "99999999999999999999"}) {
    cliente->Roteiro(R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDECARD", "012-000": "998877",
        "027-000": "F1", "003-000": ")" + valor + "\"}}}");
    const size_t antes = cliente->Cabecalhos().size();
    const std::string resposta = Soap("TEF_FazerPagamento", Pagamento());
    EXPECT_NE(resposta.find("Fault"), std::string::npos) << resposta;
    EXPECT_NE(resposta.find("não é um valor em centavos. Transação desfeita."), std::string::npos) << resposta;
    EXPECT_EQ(PedidosDesde(*cliente, antes), (std::vector<std::string>{"CRT", "NCN 998877"})) << valor;
    EXPECT_TRUE(Backups().empty()) << valor;
  }
  cliente->Roteiro(R"({"CRT": {"sts": "id_errado"}})");
  const std::string falha = Soap("TEF_FazerPagamento", Pagamento());
  EXPECT_NE(falha.find("Falha na comunicação com o Gereciador Padrão: TEF_DIAL"), std::string::npos) << falha;
  const std::string logs = test::ReadLogs(pasta.dir.Path());
  for (const char* linha : {"TEF_FazerPagamento - Erro: Resposta inválida do Gerenciador Padrão TEF_DIAL: valor \"ABC\"",
                            "TEF_FazerPagamento - Erro: Resposta inválida do Gerenciador Padrão TEF_DIAL: valor \"-5000\"",
                            "TEF_FazerPagamento - Erro: Falha na comunicação com o Gereciador Padrão: TEF_DIAL"})
    EXPECT_NE(logs.find(linha), std::string::npos) << linha;
}

// Amounts that are no money (NaN, infinite, a third decimal) are refused by the service with
// its own message before the card client is asked anything: no request, no backup.
TEST_F(TEFServicoProcesso, AnAmountThatIsNoMoneyNeverReachesTheClient) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  for (const std::string valor : {"NaN", "-INF", "10.005"}) {
    std::string pagamento = Pagamento();
    pagamento.replace(pagamento.find("<pValor>50</pValor>"), 19, "<pValor>" + valor + "</pValor>");
    const size_t antes = cliente->Cabecalhos().size();
    const std::string resposta = Soap("TEF_FazerPagamento", pagamento);
    EXPECT_NE(resposta.find("Fault"), std::string::npos) << resposta;
    EXPECT_NE(resposta.find("pValor inválido: "), std::string::npos) << resposta;
    EXPECT_EQ(PedidosDesde(*cliente, antes), std::vector<std::string>{}) << valor;
    EXPECT_TRUE(Backups().empty()) << valor;
  }
}

// The card number and track found in the client's receipt lines are masked in the sale's
// backup on disk; the POS is handed the receipt as the client wrote it.
TEST_F(TEFServicoProcesso, ReceiptCardDataIsMaskedInTheBackupNotInWhatThePosGets) {
  cliente->Roteiro(R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDECARD", "012-000": "998877",
      "027-000": "F1", "028-000": "2", "029-001": "\"CARTAO 4111111111111111\"",
      "029-002": "\"4111111111111111=25121010000012345678\""}}})");
  VendaAprovada();
  const std::string backup = test::ReadFile(fs::path(pasta.dir / "TEF") / Backups().front());
  EXPECT_NE(backup.find("CARTAO 411111******1111"), std::string::npos) << backup;
  EXPECT_EQ(backup.find("4111111111111111"), std::string::npos) << backup;
  EXPECT_EQ(backup.find("25121010000012345678"), std::string::npos) << backup;
  const std::string dados = Soap("TEF_GetDadosVenda");
  EXPECT_NE(dados.find("CARTAO 4111111111111111"), std::string::npos) << dados;
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_TRUE(Backups().empty());
}

// Card numbers, grouped or not, track data and the holder's name reach neither the service's
// log nor the card payment log; the backup is the service user's own, and nobody else reads the
// log.
TEST_F(TEFServicoProcesso, CardDataIsMaskedInEveryLogAndItsFilesArePrivate) {
  const std::string arqLog = pasta.dir / "tef.log";
  Soap("TEF_SetArqLOG", "<pArqLOG>" + arqLog + "</pArqLOG>");
  // A refused answer of the request before comes first, so the whole file is logged as discarded.
  cliente->Roteiro(R"({"CRT": {"anterior": {"009-000": "FF"}, "campos": {"009-000": "0", "010-000": "REDECARD",
      "012-000": "998877", "027-000": "F1", "300-002": "JOAO DA SILVA", "715-017": "MARIA SOUZA",
      "041-000": "4111 1111 1111 1111 5500-0000-0000-0004", "042-000": "4111111111111111=25121010000012345678",
      "043-000": "%B4111111111111111^SILVA/JOAO^2512101000?"}}})");
  VendaAprovada();
  const auto modo = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
  EXPECT_EQ(modo(fs::path(pasta.dir / "TEF") / Backups().front()), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(modo(arqLog) & fs::perms::others_all, fs::perms::none);
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_TRUE(Backups().empty());
  const std::string logs = test::ReadLogs(pasta.dir.Path()) + platform::AnsiToUtf8(test::ReadFile(arqLog));
  EXPECT_NE(logs.find("Arquivo inválido desprezado"), std::string::npos);
  EXPECT_NE(logs.find("4111 11** **** 1111 5500-00**-****-0004"), std::string::npos) << logs;
  for (const char* dado : {"JOAO", "MARIA", "1111 1111", "0000-0000", "25121010000012345678", "4111111111111111",
                           "2512101000"})
    EXPECT_EQ(logs.find(dado), std::string::npos) << dado;
}

// A confirmation that the client does not take fails the sale's end and keeps the sale
// pending; the operator is told of a success only when there was one.
TEST_F(TEFServicoProcesso, AConfirmationThatFailsIsReportedAndKeptPending) {
  for (const bool derruba : {false, true}) {
    SCOPED_TRACE(derruba ? "depois de reiniciar" : "na mesma venda");
    cliente->Roteiro(RoteiroAprovado());
    VendaAprovada();
    if (derruba) {
      Derruba();
      Inicia();
      ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
    }
    cliente->Roteiro(R"({"CNF": {"sts": "id_errado"}})");
    EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "-1");
    // The client's own failure is what the POS reads.
    EXPECT_NE(UltimoErro().find("Falha na comunicação com o Gereciador Padrão: TEF_DIAL"), std::string::npos)
        << UltimoErro();
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_EQ(test::ReadLogs(pasta.dir.Path()).find("Transação T.E.F. realizada com sucesso"), std::string::npos);
    cliente->Roteiro(RoteiroAprovado());
    EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
    EXPECT_TRUE(Backups().empty());
  }
  EXPECT_NE(test::ReadLogs(pasta.dir.Path()).find("Transação T.E.F. realizada com sucesso"), std::string::npos);
}

TEST_F(TEFServicoProcesso, ASecondClientCancelsTheAwaitedAnswerAndCannotStartAnotherOperation) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  cliente->Roteiro(R"({"CRT": {"resposta": "nunca"}})");
  const size_t avisos = pos.Posts().size();
  auto pagamento = std::async(std::launch::async, [&] { return Soap("TEF_FazerPagamento", Pagamento()); });
  // Waiting for the card request's answer (a cancel sent before it, while an earlier exchange
  // such as the activation check is still going, belongs to no request yet).
  ASSERT_TRUE(AguardaResposta(avisos)) << ::testing::PrintToString(Corpos());
  const auto cabecalhos = cliente->Cabecalhos();
  ASSERT_NE(std::find(cabecalhos.begin(), cabecalhos.end(), "CRT"), cabecalhos.end())
      << ::testing::PrintToString(cabecalhos);
  const std::string venda = test::ReadFile(pasta.dir / "Venda.ini");

  const std::string segundo = Soap("TEF_FazerPagamento", Pagamento("04"));
  EXPECT_NE(segundo.find("Operação TEF em andamento"), std::string::npos) << segundo;
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "-1");
  EXPECT_EQ(UltimoErro(), "Operação TEF em andamento");
  EXPECT_EQ(test::ReadFile(pasta.dir / "Venda.ini"), venda);
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsIniciada");

  Soap("TEF_CancelarOperacao");
  // Hang guard: the wait looks at the interrupt every EsperaSleep (250 ms), and would otherwise
  // last the whole answer bound (300 s).
  ASSERT_EQ(pagamento.wait_for(test::Escalado(60s)), std::future_status::ready);
  EXPECT_EQ(pagamento.get().find("Fault"), std::string::npos);
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})")) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsCancelada");
}

TEST_F(TEFServicoProcesso, ASilentPosDelaysAnOperationByTheCallbackBoundOnly) {
  ASSERT_EQ(Ativa(pos.Url("/tef")), "1") << UltimoErro();
  // The POS would answer after ten minutes: the callback's bound (10 s) ends the wait long before.
  pos.SetDelay(600s);
  const size_t antes = pos.Posts().size();
  const auto inicio = std::chrono::steady_clock::now();
  Soap("TEF_FazerPagamento", Pagamento("01"));
  const auto tempo = std::chrono::steady_clock::now() - inicio;
  EXPECT_LT(tempo, 50s);  // hang guard
  EXPECT_GE(tempo, 9s);
  // One callback, so the operation waited one bound.
  EXPECT_EQ(pos.Posts().size(), antes + 1) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsFinalizada");
  pos.SetDelay(0ms);
}

TEST_F(TEFServicoProcesso, WithoutACallbackAddressNothingIsPosted) {
  ASSERT_EQ(Ativa(""), "1") << UltimoErro();
  Soap("TEF_FazerPagamento", Pagamento("99"));
  EXPECT_EQ(Retorno("TEF_GetStatusVenda"), "stsFinalizada");
  EXPECT_TRUE(pos.Posts().empty());
  const std::string logs = test::ReadLogs(pasta.dir.Path());
  EXPECT_NE(logs.find("- TEF_FazerPagamento"), std::string::npos);
  EXPECT_EQ(logs.find("Iniciando Notificar"), std::string::npos);
}

// The AuttarWeb gateway in the running service: its library (the fake CTFClient) is found
// in the program folder; nobody is at the service's desktop, so the dialogue here only shows
// a message and reports its data.
// The CliSiTef gateway in the running service, with the fake CliSiTef library beside the
// program (its pending functions kept beside it, across the service's restarts).
class TEFCliSiTefProcesso : public TEFServicoProcesso {
 protected:
  std::string AtivaCliSiTef() { return Retorno("TEF_Ativar", Ativacao(4, pos.Url("/tef"))); }
  static std::string PagamentoCliSiTef(const std::string& documento, const std::string& indice = "03") {
    return "<pIndice>" + indice +
           "</pIndice><pFuncao>3</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>10</pValor>"
           "<pValorPago>10</pValorPago><pTotalVenda>20</pTotalVenda><pDocumento>" +
           documento + "</pDocumento><pRestricoes></pRestricoes>";
  }
  static std::string Pendentes(const std::string& documento) {
    return "<Data>" + core::FormatDateTime("yyyy-mm-dd", platform::Now()) + "T00:00:00</Data><CupomFiscal>" +
           documento + "</CupomFiscal>";
  }
  // One dialogue: the library's steps and the final status.
  static std::string Roteiro(const std::vector<std::string>& passos, int final = 0) {
    std::string r = "IniciaFuncaoSiTefInterativo 10000\n";
    for (const auto& p : passos) r += "ContinuaFuncaoSiTefInterativo 10000 " + p + "\n";
    return r + "ContinuaFuncaoSiTefInterativo " + std::to_string(final) + " 0 0 0 0\n";
  }
  static std::vector<std::string> Aprovada(const std::string& nsu) {
    return {"0 133 0 0 " + nsu, "0 134 0 0 " + nsu, "0 121 0 0 VIA CLIENTE", "0 122 0 0 VIA LOJA"};
  }
  // The arguments of the library's calls of one export since the last look.
  std::vector<std::string> Chamadas(const std::string& funcao) {
    std::vector<std::string> r;
    for (const auto& c : lib.TakeCalls())
      if (c.starts_with(funcao + "(")) r.push_back(c.substr(funcao.size() + 1, c.size() - funcao.size() - 2));
    return r;
  }
  static bool Falha(const std::string& corpo, const std::string& texto) {
    return corpo.find("Fault") != std::string::npos && corpo.find(texto) != std::string::npos;
  }
  // The service started again, the POS's word on the sale (its end, or its cancellation) ends
  // the library's function of the document: confirmed (1) or undone (0).
  void PalavraDepoisDeIniciar(bool pFinaliza, const std::string& pDocumento) {
    Inicia();
    ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
    lib.TakeCalls();
    EXPECT_EQ(Retorno(pFinaliza ? "TEF_FinalizarVenda" : "TEF_CancelarVenda"), "1") << UltimoErro();
    EXPECT_THAT(Chamadas("FinalizaFuncaoSiTefInterativo"),
                ::testing::ElementsAre(::testing::MatchesRegex(std::string(pFinaliza ? "1," : "0,") + pDocumento +
                                                               "," + hoje + ",[0-9]{6},")));
  }
  const std::string hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  test::FakeVendorLibrary lib{"CliSiTef32I.dll", "clisitef.c", pasta.dir.Path()};
};

TEST_F(TEFCliSiTefProcesso, AnAnswerValueThatDoesNotConvertFailsThePaymentUndoneAndFreesTheGateway) {
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  std::vector<std::string> primeira = {"0 161 0 0 abc"};
  for (const auto& p : Aprovada("111111")) primeira.push_back(p);
  lib.Script(Roteiro(primeira) + Roteiro(Aprovada("222222")));
  lib.TakeCalls();
  const std::string falha = Soap("TEF_FazerPagamento", PagamentoCliSiTef("80"));
  EXPECT_TRUE(Falha(falha, "is not a valid integer value")) << falha;
  EXPECT_TRUE(Falha(falha, "Transação TEF desfeita")) << falha;
  EXPECT_THAT(Chamadas("FinalizaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::MatchesRegex("0,80," + hoje + ",[0-9]{6},")));
  EXPECT_EQ(Retorno("TEF_GetObtemQuantidadeTransacoesPendentes", Pendentes("80")), "0");
  EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());

  Soap("TEF_FazerPagamento", PagamentoCliSiTef("81"));
  EXPECT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Chamadas("FinalizaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::MatchesRegex("1,81," + hoje + ",[0-9]{6},")));
}

TEST_F(TEFCliSiTefProcesso, AfterDeactivationTheLibraryIsNotReachedUntilTheNextActivation) {
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.Script(Roteiro(Aprovada("333333")));
  Soap("TEF_Desativar");
  lib.TakeCalls();
  EXPECT_EQ(Retorno("TEF_GetObtemQuantidadeTransacoesPendentes", Pendentes("77")), "-1");
  const std::string falha = Soap("TEF_FazerPagamento", PagamentoCliSiTef("82"));
  EXPECT_TRUE(Falha(falha, "CliSiTEF não inicializado")) << falha;
  EXPECT_TRUE(lib.TakeCalls().empty());
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  EXPECT_FALSE(Chamadas("ConfiguraIntSiTefInterativoEx").empty());
}

TEST_F(TEFCliSiTefProcesso, ACrashedSaleIsSettledByItsOwnDocumentOnly) {
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.Script(Roteiro(Aprovada("555555")));
  Soap("TEF_FazerPagamento", PagamentoCliSiTef("500"));
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  Derruba();
  Inicia();
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.TakeCalls();
  // The next sale, paid in cash, ends without touching it.
  Soap("TEF_FazerPagamento", PagamentoCliSiTef("501", "01"));
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "-1");
  EXPECT_TRUE(Chamadas("FinalizaFuncaoSiTefInterativo").empty());
  EXPECT_EQ(Retorno("TEF_GetObtemQuantidadeTransacoesPendentes", Pendentes("500")), "1");
  // Cancelling undoes it, by its document.
  EXPECT_EQ(Retorno("TEF_CancelarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Chamadas("FinalizaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::MatchesRegex("0,500," + hoje + ",[0-9]{6},")));
  EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());

  // A sale whose own end comes after the restart is confirmed by it.
  lib.Script(Roteiro(Aprovada("666666")));
  Soap("TEF_FazerPagamento", PagamentoCliSiTef("502"));
  Derruba();
  ASSERT_NO_FATAL_FAILURE(PalavraDepoisDeIniciar(true, "502"));
  EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());
}

TEST_F(TEFCliSiTefProcesso, AHungLibraryCallIsAnsweredAtItsBoundAndItsFunctionLeftToTheSale) {
  Derruba();
  Inicia("[TEF]\nTempoLimiteCliSiTef=1\n");
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.Script(Roteiro({"0 133 0 0 666666", "!60000 23 0 0 0 Aguarde o pinpad"}));
  lib.TakeCalls();
  const std::string falha = Soap("TEF_FazerPagamento", PagamentoCliSiTef("600"));
  EXPECT_TRUE(Falha(falha, "A CliSiTef não respondeu em 1 segundos (ContinuaFuncaoSiTefInterativo)")) << falha;
  EXPECT_EQ(Backups().size(), 1u) << ::testing::PrintToString(Backups());
  const std::string ocupada = Soap("TEF_FazerPagamento", PagamentoCliSiTef("600"));
  EXPECT_TRUE(Falha(ocupada, "A CliSiTef ainda não respondeu à chamada anterior")) << ocupada;

  test::WriteFile(lib.Path() + ".solta", "");
  std::string pendentes;
  // Hang guard, a count of calls stretched with the time scale: each call lasts longer on a busy machine.
  for (int i = 0; i < test::Escalado(300) && pendentes != "0"; ++i) {
    pendentes = Retorno("TEF_GetObtemQuantidadeTransacoesPendentes", Pendentes("600"));
    if (pendentes != "0") std::this_thread::sleep_for(100ms);
  }
  ASSERT_EQ(pendentes, "0") << "hang guard: the released call never returned";
  lib.TakeCalls();
  EXPECT_EQ(Retorno("TEF_CancelarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Chamadas("FinalizaFuncaoSiTefInterativo"),
              ::testing::ElementsAre(::testing::MatchesRegex("0,600," + hoje + ",[0-9]{6},")));
  EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());
}

// A stop while a library call hangs answers the payment with the stop's error and ends the
// service with 0 at once; the function the library keeps is the sale's, settled by its word
// after the next start.
TEST_F(TEFCliSiTefProcesso, AStopDuringAHungLibraryCallAnswersTheCallAndEndsWithZero) {
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.Script(Roteiro({"0 133 0 0 676767", "0 121 0 0 VIA CLIENTE", "!60000 23 0 0 0 Aguarde o pinpad"}));
  lib.TakeCalls();
  ASSERT_NO_FATAL_FAILURE(ParaNaBiblioteca(lib, PagamentoCliSiTef("610"), "ContinuaFuncaoSiTefInterativo", 3));

  test::WriteFile(lib.Path() + ".solta", "");
  ASSERT_NO_FATAL_FAILURE(PalavraDepoisDeIniciar(false, "610"));
}

TEST_F(TEFCliSiTefProcesso, BackupFilesArePrivateAndMaskTheCardNumbersOfTheReceipts) {
  ASSERT_EQ(AtivaCliSiTef(), "1") << UltimoErro();
  lib.Script(Roteiro({"1 0 0 0 Transa\\xE7\\xE3o aprovada", "0 133 0 0 777777",
                      "0 121 0 0 VIA CLIENTE\\x0ACART\\xC3O 4111111111111111", "0 122 0 0 VIA LOJA"}));
  Soap("TEF_FazerPagamento", PagamentoCliSiTef("700"));
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  const auto backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  const fs::path backup = fs::path(pasta.dir / "TEF") / backups[0];
  const std::string conteudo = test::ReadFile(backup);
  EXPECT_NE(conteudo.find("411111******1111"), std::string::npos) << conteudo;
  EXPECT_EQ(conteudo.find("4111111111111111"), std::string::npos) << conteudo;
  EXPECT_EQ(fs::status(backup).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::string log = test::ReadLogs(pasta.dir.Path());
  EXPECT_NE(log.find("Transação aprovada"), std::string::npos);
  EXPECT_NE(log.find("VIA CLIENTE[LF]CARTÃO 411111******1111"), std::string::npos);
  EXPECT_EQ(log.find("4111111111111111"), std::string::npos);
}

TEST_F(TEFServicoProcesso, AnAuttarWebSaleRunsTheLibraryDialogueInTheService) {
  test::FakeVendorLibrary ctf("ctfClient.dll", "ctfclient.c", pasta.dir.Path());
  ctf.Script(
      "continuaTransacaoCTF 99 1 0 1 INSIRA O CARTAO\n"
      "continuaTransacaoCTF 99 0 7031 0 654321\n"
      "continuaTransacaoCTF 99 0 7302 0 VIA CLIENTE\n"
      "continuaTransacaoCTF 99 0 7942 0 REDE A\n"
      "continuaTransacaoCTF 0 0 0 0\n");
  std::string resposta;
  ASSERT_NO_FATAL_FAILURE(PagaAuttarWeb(resposta));
  EXPECT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"INSIRA O CARTAO\r\n","Retorno":"Aberto"})")) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Elemento(Soap("TEF_GetDadosVenda"), "NSU"), "654321");
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  std::vector<std::string> chamadas;
  for (const auto& c : ctf.TakeCalls())
    if (!c.starts_with("continuaTransacaoCTF(")) chamadas.push_back(c);
  EXPECT_THAT(chamadas, ::testing::ElementsAre(::testing::StartsWith("iniciaClientCTF(123450001001,"),
                                               "iniciaTransacaoCTF(101,000000005000,123                 ," + hoje +
                                                   ",01)",
                                               "finalizaTransacaoCTF(1,01," + hoje + ")"));
  EXPECT_TRUE(Backups().empty());
}

// The PayGo Web library gateway in the running service, with the fake PGWebLib beside the
// program and nobody at the desktop (every question answered No).
class TEFPayGoWebProcesso : public TEFServicoProcesso {
 protected:
  std::vector<std::string> Confirmacoes() const {
    std::vector<std::string> r;
    for (const auto& c : lib.TakeCalls())
      if (c.starts_with("PW_iConfirmation(")) r.push_back(c.substr(17, c.size() - 18));
    return r;
  }
  // The backup files (the library's working folder lives beside them).
  std::vector<std::string> BackupsTEF() const {
    std::vector<std::string> r;
    for (const auto& b : Backups())
      if (b.ends_with(".tef")) r.push_back(b);
    return r;
  }
  static inline const std::string kVersao = "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n";
  // The library's version transaction, then the activation of kind 18.
  void AtivaPGWeb() {
    lib.Script(kVersao);
    ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(18, pos.Url("/tef"), "11222333000181")), "1") << UltimoErro();
  }
  static inline const std::string kAprovada =
      "PW_iExecTransac 0\nPW_iGetResult.37 0 5000\nPW_iGetResult.50 0 4242\nPW_iGetResult.53 0 REDE\n"
      "PW_iGetResult.54 0 VMX\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 LOCX\nPW_iGetResult.69 0 NSUX\n"
      "PW_iGetResult.244 0 1\nPW_iGetResult.84 0 VIA DO CLIENTE\n";
  test::FakeVendorLibrary lib{"PGWebLib.dll", "pgweblib.c", pasta.dir.Path()};
};

TEST_F(TEFPayGoWebProcesso, ASaleIsConfirmedAndACrashedOneWaitsForThePosWord) {
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  lib.Script(kAprovada);
  Soap("TEF_FazerPagamento", Pagamento());
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  EXPECT_NE(Soap("TEF_GetDadosVenda").find("VIA DO CLIENTE"), std::string::npos);
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Confirmacoes(), ::testing::ElementsAre("289,4242,LOCX,NSUX,VMX,REDE"));
  EXPECT_TRUE(BackupsTEF().empty());

  Soap("TEF_FazerPagamento", Pagamento());
  ASSERT_EQ(BackupsTEF().size(), 1u);
  Derruba();
  Inicia();
  // The card belongs to the sale the service recorded: the start leaves it for the POS's word,
  // here the sale's cancellation.
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  EXPECT_THAT(Confirmacoes(), ::testing::IsEmpty());
  EXPECT_EQ(BackupsTEF().size(), 1u);
  EXPECT_EQ(Retorno("TEF_CancelarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Confirmacoes(), ::testing::ElementsAre("602417,4242,LOCX,NSUX,VMX,REDE"));
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"FazerCancelamento","Retorno":"Cancelado"})")) << ::testing::PrintToString(Corpos());
  EXPECT_TRUE(BackupsTEF().empty());
}

// A confirmation the library refuses is reported to the POS, and after a crash the service,
// which had the confirmation on its way, confirms it again instead of undoing it.
// The POS reads a failed activation's error over SOAP: a C++ library's text never reaches it.
// The PayGo Web library's folder named by the environment is past what the file system takes,
// and checking it fails with the library's filesystem_error: the POS gets the operation's
// message, the general log the detail.
TEST_F(TEFPayGoWebProcesso, ALibrarysErrorReachesThePosAsTheOperationsMessageWithItsDetailLogged) {
  Derruba();
  ambiente["PathPGWebLib"] = "/tmp/" + std::string(300, 'x');
  ASSERT_NO_FATAL_FAILURE(Inicia());
  lib.Script(kVersao);
  EXPECT_EQ(Retorno("TEF_Ativar", Ativacao(18, pos.Url("/tef"), "11222333000181")), "-1");
  EXPECT_EQ(UltimoErro(), "Erro interno ao executar TEF_Ativar; os detalhes foram registrados no log.");
  const std::string log = test::ReadLogs(pasta.dir.Path());
  EXPECT_NE(log.find("IVexollTEFWS.TEF_Ativar - erro interno:\\r\\n"), std::string::npos) << log;
  EXPECT_NE(log.find("File name too long"), std::string::npos) << log;
  // The program's own refusal still reaches the POS as it is written.
  EXPECT_EQ(Retorno("TEF_Ativar", Ativacao(99, pos.Url("/tef"))), "-1");
  EXPECT_EQ(UltimoErro(), "Tipo do TEF inválido: 99");
}

TEST_F(TEFPayGoWebProcesso, ARefusedConfirmationIsReportedAndConfirmedAgainAfterACrash) {
  const std::string confirmado = R"({"Mensagem":"Confirmado","Retorno":"Aberto"})";
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  lib.Script(kAprovada + "PW_iConfirmation -2470\n");
  Soap("TEF_FazerPagamento", Pagamento());
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "-1");
  EXPECT_NE(UltimoErro(), "");
  EXPECT_FALSE(Recebeu(confirmado));
  EXPECT_THAT(Confirmacoes(), ::testing::Each("289,4242,LOCX,NSUX,VMX,REDE"));
  ASSERT_EQ(BackupsTEF().size(), 1u);

  Derruba();
  Inicia();
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  EXPECT_THAT(Confirmacoes(), ::testing::ElementsAre("289,4242,LOCX,NSUX,VMX,REDE"));
  EXPECT_TRUE(Recebeu(confirmado)) << ::testing::PrintToString(Corpos());
  // The confirmation the library accepted is kept, marked so, while the POS may still cancel the
  // sale; the POS's end, which never had its answer, then sends nothing again and lets it go.
  ASSERT_EQ(BackupsTEF().size(), 1u);
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_THAT(Confirmacoes(), ::testing::IsEmpty());
  EXPECT_TRUE(BackupsTEF().empty());
}

// A stop while the library works on the sale (it answers "nothing yet" to every look) ends the
// payment with the stop's error and the service with 0 at once. Nothing reached the service, so
// no entry is left; the approval the library got after the stop is the pending transaction it
// reports at the next start's first sale, settled then (undone: nobody present confirms it).
TEST_F(TEFPayGoWebProcesso, AStopWhileTheLibraryWorksOnTheSaleAnswersTheCallAndEndsWithZero) {
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  lib.Script("PW_iExecTransac -2493\n");
  lib.TakeCalls();
  ASSERT_NO_FATAL_FAILURE(ParaNaBiblioteca(lib, Pagamento(), "PW_iExecTransac", 2));
  EXPECT_TRUE(BackupsTEF().empty());

  lib.Script("PW_iExecTransac 0\nPW_iExecTransac -2599\nPW_iGetResult.66 0 0004.0000.0082.0003\n"
             "PW_iGetResult.32517 0 REDE\nPW_iGetResult.32518 0 VMX\nPW_iGetResult.32519 0 4242\n"
             "PW_iGetResult.32520 0 LOCX\nPW_iGetResult.32521 0 NSUX\n");
  Inicia();
  ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(18, pos.Url("/tef"), "11222333000181")), "1") << UltimoErro();
  EXPECT_THAT(Confirmacoes(), ::testing::IsEmpty());
  Soap("TEF_FazerPagamento", Pagamento());
  EXPECT_THAT(Confirmacoes(), ::testing::ElementsAre("536881,4242,LOCX,NSUX,VMX,REDE"));
  EXPECT_TRUE(BackupsTEF().empty());
}

// The idle procedure the library asks for in a sale's results comes by itself in the running
// service at the time asked, never beside another library call.
TEST_F(TEFPayGoWebProcesso, TheIdleProcedureTheLibraryAsksForComesByItself) {
  ASSERT_NO_FATAL_FAILURE(AtivaPGWeb());
  const std::string quando = core::FormatDateTime("yymmddhhnnss", platform::Now() + 3.0 / 86400);
  lib.Script(kAprovada + "PW_iGetResult.32516 0 " + quando + "\n");
  lib.TakeCalls();
  Soap("TEF_FazerPagamento", Pagamento());
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  std::vector<std::string> chamadas;
  const auto ocioso = [&] { return std::find(chamadas.begin(), chamadas.end(), "PW_iIdleProc()") != chamadas.end(); };
  for (const auto fim = std::chrono::steady_clock::now() + test::Escalado(30s); !ocioso(); std::this_thread::sleep_for(20ms)) {
    ASSERT_LT(std::chrono::steady_clock::now(), fim) << "hang guard: " << ::testing::PrintToString(chamadas);
    for (auto& c : lib.TakeCalls()) chamadas.push_back(c);
  }
  for (const auto& c : chamadas) EXPECT_EQ(c.find("!("), std::string::npos) << c;
}

// An AuttarWeb approval whose dialogue ends with a result that is not a decimal number is
// undone, and the POS hears that the payment failed (no SOAP fault, no sale left waiting).
TEST_F(TEFServicoProcesso, AnAuttarWebApprovalEndingInAnUnreadableResultIsUndone) {
  test::FakeVendorLibrary ctf("ctfClient.dll", "ctfclient.c", pasta.dir.Path());
  ctf.Script(
      "continuaTransacaoCTF 99 0 7031 0 654321\n"
      "continuaTransacaoCTF 99 0 7302 0 VIA CLIENTE\n"
      "continuaTransacaoCTF 0 raw $0 00 0 0\n");
  std::string resposta;
  ASSERT_NO_FATAL_FAILURE(PagaAuttarWeb(resposta));
  EXPECT_EQ(resposta.find("Fault"), std::string::npos) << resposta;
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})")) << ::testing::PrintToString(Corpos());
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  EXPECT_THAT(ctf.TakeCalls(), ::testing::Contains("finalizaTransacaoCTF(0,01," + hoje + ")"));
  EXPECT_TRUE(Backups().empty());
}

// A stop while the AuttarWeb library keeps its dialogue waiting (each turn a blocking call)
// answers the payment with the stop's error and ends the service with 0 at once: the library
// hears the abandon ("08") in the next turn. A transaction with nothing approved is finalised
// as not confirmed; an approval received is left to the ledger, whose entry the POS's word on
// the sale after the next start settles by its number: undone on a cancellation, confirmed when
// the sale ends.
TEST_F(TEFServicoProcesso, AStopDuringAnAuttarWebDialogueAbandonsItAndLeavesAnApprovalToTheLedger) {
  struct Caso {
    const char* nome;
    const char* roteiro;
    bool aprovada;
    const char* palavraDoPdv;  // after the restart
    const char* finalizacao;   // what the library is then told
  };
  const Caso casos[] = {
      {"nothing approved", "continuaTransacaoCTF 99 1 0 1 INSIRA O CARTAO\ncontinuaTransacaoCTF 99 !200 8 0 0\n", false,
       "", ""},
      {"approved, the sale cancelled after the restart",
       "continuaTransacaoCTF 99 0 7031 0 654321\ncontinuaTransacaoCTF 99 0 7942 0 REDE A\n"
       "continuaTransacaoCTF 99 !200 8 0 0\n",
       true, "TEF_CancelarVenda", "0,01,"},
      {"approved, the sale ended after the restart",
       "continuaTransacaoCTF 99 0 7031 0 654321\ncontinuaTransacaoCTF 99 0 7942 0 REDE A\n"
       "continuaTransacaoCTF 99 !200 8 0 0\n",
       true, "TEF_FinalizarVenda", "1,01,"},
  };
  test::FakeVendorLibrary ctf("ctfClient.dll", "ctfclient.c", pasta.dir.Path());
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    if (!servico) Inicia();
    ctf.Script(caso.roteiro);
    ASSERT_EQ(Retorno("TEF_Ativar", AtivacaoAuttarWeb(Ativacao(23, pos.Url("/tef")))), "1") << UltimoErro();
    ASSERT_NO_FATAL_FAILURE(ParaNaBiblioteca(ctf, PagamentoAuttarWeb(), "continuaTransacaoCTF", 3));
    const auto chamadas = ctf.TakeCalls();
    EXPECT_THAT(test::ArgumentosDe(chamadas, "continuaTransacaoCTF"), ::testing::Contains(::testing::StartsWith("08,")));
    if (!caso.aprovada) {
      EXPECT_THAT(test::ArgumentosDe(chamadas, "finalizaTransacaoCTF"), ::testing::ElementsAre("0,01," + hoje));
      EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());
      continue;
    }
    EXPECT_THAT(test::ArgumentosDe(chamadas, "finalizaTransacaoCTF"), ::testing::IsEmpty());
    ASSERT_EQ(Backups().size(), 1u) << ::testing::PrintToString(Backups());
    Inicia();
    ASSERT_EQ(Retorno("TEF_Ativar", AtivacaoAuttarWeb(Ativacao(23, pos.Url("/tef")))), "1") << UltimoErro();
    EXPECT_EQ(Retorno(caso.palavraDoPdv), "1") << UltimoErro();
    EXPECT_THAT(test::ArgumentosDe(ctf.TakeCalls(), "finalizaTransacaoCTF"),
                ::testing::ElementsAre(std::string(caso.finalizacao) + hoje));
    EXPECT_TRUE(Backups().empty()) << ::testing::PrintToString(Backups());
  }
}

// A stop during the three-second count before a receipt's second copy ends the count at once
// (it never reaches 1): the sale's end goes on with its steps, so the call is answered and its
// approval confirmed, and the service ends with 0.
TEST_F(TEFServicoProcesso, AStopDuringTheCountBeforeAReceiptCopyEndsTheCount) {
  test::FakeVendorLibrary ctf("ctfClient.dll", "ctfclient.c", pasta.dir.Path());
  ctf.Script(
      "continuaTransacaoCTF 99 0 7031 0 654321\n"
      "continuaTransacaoCTF 99 0 7302 0 VIA CLIENTE\n"
      "continuaTransacaoCTF 99 0 7303 0 VIA LOJA\n"
      "continuaTransacaoCTF 99 0 7942 0 REDE A\n"
      "continuaTransacaoCTF 0 0 0 0\n");
  std::string resposta;
  ASSERT_NO_FATAL_FAILURE(PagaAuttarWeb(resposta));
  ASSERT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  const std::string contagem = R"({"Mensagem":"Destaque a 1ª Via )";
  const auto conta = [&](const std::string& pSegundo) {
    const auto c = Corpos();
    return std::count(c.begin(), c.end(), contagem + pSegundo + R"(\r\n","Retorno":"Aberto"})");
  };
  auto fim = std::async(std::launch::async, [&] { return Retorno("TEF_FinalizarVenda"); });
  ASSERT_TRUE(test::WaitUntil([&] { return conta("3") > 0; }, 60s)) << ::testing::PrintToString(Corpos());
  servico->Signal(SIGTERM);
  EXPECT_EQ(servico->Wait(vx::test::kEsperaProcesso), 0) << servico->Err();
  servico.reset();
  ASSERT_EQ(fim.wait_for(test::Escalado(60s)), std::future_status::ready);
  EXPECT_EQ(fim.get(), "1");
  EXPECT_EQ(conta("1") + conta("0"), 0) << ::testing::PrintToString(Corpos());
  const auto hoje = core::FormatDateTime("yyyymmdd", platform::Now());
  EXPECT_THAT(test::ArgumentosDe(ctf.TakeCalls(), "finalizaTransacaoCTF"), ::testing::ElementsAre("1,01," + hoje));
}

// A payment of 1.50 as the POS asks it.
std::string PagamentoProprio(const std::string& documento) {
  return "<pIndice>03</pIndice><pFuncao>0</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>1.5</pValor>"
         "<pValorPago>0</pValorPago><pTotalVenda>1.5</pTotalVenda><pDocumento>" +
         documento + "</pDocumento><pRestricoes></pRestricoes>";
}

bool FaltaEventoTEF(const std::string& corpo, const std::string& evento) {
  return corpo.find("Fault") != std::string::npos &&
         test::RegexEncontra(corpo, "Evento (&quot;|\")" + evento + "(&quot;|\") não programado");
}

TEST_F(TEFServicoProcesso, BanesePaymentsAskItsClientAndItsAdministrationAndCancellationAreRefused) {
  payment::TZUZiTEFD tef;  // the Banese files, as the service maps them
  auto& gp = dynamic_cast<payment::gateways::TZUZiTEFDBanese&>(*tef.Gateway(payment::gateways::gpBanese));
  test::TClienteIntpos banese(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                              test::TArquivosCliente{drive / "bcard/cliente.py", gp.ArqReq(), gp.ArqResp(),
                                                     gp.ArqSTS(), gp.ArqTemp(), "banese"},
                              R"({"C": {"codigo": "05", "texto": "SALDO INSUFICIENTE"}})");
  ASSERT_TRUE(banese.Inicia());
  ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(7, pos.Url("/tef"))), "1") << UltimoErro();

  EXPECT_EQ(Soap("TEF_FazerPagamento", PagamentoProprio("77")).find("Fault"), std::string::npos);
  EXPECT_EQ(banese.TextoPedidos(), "SP0001TTTTC000000000150\r\n----\n");
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"Finalizado","Retorno":"Cancelado"})")) << ::testing::PrintToString(Corpos());
  EXPECT_FALSE(fs::exists(gp.ArqResp()));

  const std::string recibo = std::string(40, 'A') + std::string(40, 'B') + "CCCCC";
  banese.Roteiro(R"({"C": {"codigo": "00", "texto": ")" + recibo + R"("}})");
  EXPECT_EQ(Soap("TEF_FazerPagamento", PagamentoProprio("78")).find("Fault"), std::string::npos);
  EXPECT_EQ(banese.Pedidos().back(), std::vector<std::string>{"CF0000TTTT00"});
  EXPECT_TRUE(Recebeu(kFinalizadoOK)) << ::testing::PrintToString(Corpos());
  const std::string dados = Soap("TEF_GetDadosVenda");
  for (const std::string& linha : {std::string(40, 'A'), std::string(40, 'B'), std::string("CCCCC")})
    EXPECT_NE(dados.find(">" + linha + "<"), std::string::npos) << linha << "\n" << dados;

  // The administrative function asks the application, which the service cannot.
  const std::string adm = Soap("TEF_Administrativo");
  EXPECT_TRUE(FaltaEventoTEF(adm, "OnObtemInformacao")) << adm;
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"TEF_Administrativo","Retorno":"Aberto"})")) << ::testing::PrintToString(Corpos());

  // A cancellation runs only through the client's own administrative function.
  Soap("TEF_FazerCancelamento", "<pFuncao>0</pFuncao><pRede></pRede><pNSU>123456</pNSU><pDocumento/>"
                                "<pDataHoraTransacao>2026-01-02T10:00:00</pDataHoraTransacao><pValor>1.5</pValor>");
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"FazerCancelamento","Retorno":"Cancelado"})")) << ::testing::PrintToString(Corpos());
  EXPECT_NE(test::ReadLogs(pasta.dir.Path()).find("função administrativa do próprio cliente"), std::string::npos);
  EXPECT_EQ(banese.Pedidos().size(), 3u);
}

// A Banese payment approved while the service was down is settled at the next activation:
// confirmed to the client, reported to the POS, and the sale's end then answers that it was
// confirmed. pParada: the service was stopped while the payment waited for the client's answer
// (the call answers the stop's error and the service ends with 0 at once), not killed after
// the question was written.
void TEFServicoProcesso::BaneseAprovadoComOServicoFora(bool pParada) {
  payment::TZUZiTEFD tef;
  auto& gp = dynamic_cast<payment::gateways::TZUZiTEFDBanese&>(*tef.Gateway(payment::gateways::gpBanese));
  test::TClienteIntpos banese(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                              test::TArquivosCliente{drive / "bcard/cliente.py", gp.ArqReq(), gp.ArqResp(),
                                                     gp.ArqSTS(), gp.ArqTemp(), "banese"},
                              R"({"C": {"codigo": "00", "portao": true, "texto": "COMPROVANTE BANESE"}})");
  ASSERT_TRUE(banese.Inicia());
  ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(7, pos.Url("/tef"))), "1") << UltimoErro();
  auto pagamento = std::async(std::launch::async, [&] {
    return Soap("TEF_FazerPagamento", "<pIndice>03</pIndice><pFuncao>0</pFuncao><pQtdParcelas>1</pQtdParcelas>"
                                      "<pValor>5.55</pValor><pValorPago>0</pValorPago><pTotalVenda>5.55</pTotalVenda>"
                                      "<pDocumento>91</pDocumento><pRestricoes></pRestricoes>");
  });
  ASSERT_TRUE(test::WaitUntil([&] { return !banese.Pedidos().empty(); }, 60s));
  if (pParada) {
    ASSERT_NO_FATAL_FAILURE(ParaDuranteAChamada(pagamento));
  } else {
    Derruba();
    pagamento.wait();
  }
  banese.AbrePortao();  // the approval comes once the service is down
  ASSERT_TRUE(test::WaitUntil([&] { return !banese.Tempos().empty(); }, 60s));
  Inicia();
  ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(7, pos.Url("/tef"))), "1") << UltimoErro();
  EXPECT_EQ(banese.Pedidos(), (std::vector<std::vector<std::string>>{{"SP0001TTTTC000000000555"}, {"CF0000TTTT00"}}));
  EXPECT_TRUE(Recebeu(R"({"Mensagem":"Confirmado","Retorno":"Aberto"})")) << ::testing::PrintToString(Corpos());
  EXPECT_NE(test::ReadLogs(pasta.dir.Path()).find("Banese Resposta aprovada fora de hora: CRT NSU: "),
            std::string::npos);
  EXPECT_EQ(Retorno("TEF_FinalizarVenda"), "1") << UltimoErro();
  EXPECT_TRUE(Backups().empty());
}

TEST_F(TEFServicoProcesso, ABanesePaymentApprovedWhileTheServiceWasDownIsSettledAtActivation) {
  BaneseAprovadoComOServicoFora(false);
}

TEST_F(TEFServicoProcesso, ABanesePaymentApprovedAfterAStopDuringItsWaitIsSettledAtActivation) {
  BaneseAprovadoComOServicoFora(true);
}

TEST_F(TEFServicoProcesso, ATicketCarPaymentNeedsTheApplicationsSaleDataAndWritesNothing) {
  payment::TZUZiTEFD tef;
  const auto& gp = dynamic_cast<payment::gateways::TZUZiTEFDTicketCar&>(*tef.Gateway(payment::gateways::gpTicketCar));
  ASSERT_EQ(Retorno("TEF_Ativar", Ativacao(14, pos.Url("/tef"))), "1") << UltimoErro();
  const std::string resposta = Soap("TEF_FazerPagamento", PagamentoProprio("79"));
  EXPECT_TRUE(FaltaEventoTEF(resposta, "OnObtemDadosVenda")) << resposta;
  EXPECT_FALSE(fs::exists(gp.ArqReq()));
  EXPECT_FALSE(fs::exists(gp.ArqTemp()));
}

}  // namespace
}  // namespace vx::host
