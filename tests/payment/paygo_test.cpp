// The PayGo network table and code names, the PayGo answer's conversion, and a card sale
// through the card payment service with the scripted client in the PayGo folders.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "core/settings/paths.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygo/paygo_redes.h"
#include "payment/gateways/paygo/tefd_paygo.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "payment/valor_pdv_teste.h"
#include "support/callback_listener.h"
#include "support/test_support.h"
#include "validation/validador.h"

namespace vx::payment {
namespace {

using namespace gateways::paygo;
using gateways::opAvista;
using gateways::opParcelado;
using gateways::parcADM;
using gateways::parcLoja;
using gateways::parcNenhum;

// Pins the built-in network text by its size, both ends and two odd rows, then queries it through
// a table in a new, empty program folder. Last, it writes RedesPayGo.txt there to show that the
// file takes the built-in text's place.
TEST(PayGoRedes, TheBuiltInTableIsTheStoredTextAndItsNetworksAreFoundByCodeOrName) {
  ASSERT_EQ(kRedesPayGo.size(), 3002u);
  EXPECT_TRUE(kRedesPayGo.starts_with("#Cod_PayGo|NomePayGo_IP|NomePayGo_Web|Cod_SATCFe|CNPJ\r\n000|VISANET||012|"));
  // The stored rows keep their stray spaces, here one inside the CNPJ and in the next check one
  // after it, so a tidied copy of the text would fail.
  EXPECT_NE(kRedesPayGo.find("\r\n018|REPOM|||12.815.827 /0001-32\r\n"), std::string_view::npos);
  EXPECT_NE(kRedesPayGo.find("\r\n090|IZPAY|IZPAY||24.734.420/0001-60 \r\n"), std::string_view::npos);
  EXPECT_TRUE(kRedesPayGo.ends_with("08.561.701/0062-23"));

  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  TZUZiTEFPayGoTabelaRedes tabela;
  EXPECT_EQ(tabela.FileName(), pasta / "RedesPayGo.txt");
  EXPECT_EQ(tabela.ResourceName(), "RedesPayGo");
  // Find runs before Count here and in the loop below, so the count is read from a table that a
  // lookup has already used.
  const auto cielo = tabela.Find(44);
  ASSERT_TRUE(cielo);
  EXPECT_EQ(tabela.Count(), 87);
  EXPECT_EQ(cielo->CodSATCFe, 12);
  EXPECT_EQ(cielo->CNPJ, "01.027.058/0001-91");
  // The lookup by name ignores case and surrounding spaces, and must give the very entry found by
  // code 44.
  EXPECT_EQ(tabela.FindPGWeb(" cielo "), cielo);
  // Network 4 has the SAT code 999, the same value a row with the unreadable "x" in that column
  // gets at the end of the test.
  EXPECT_EQ(tabela.Find(4)->CodSATCFe, 999);
  EXPECT_EQ(tabela.FindPGWeb("ALELO")->Codigo, 95);
  EXPECT_EQ(tabela.FindPGWeb("SENFF")->Codigo, 105);
  // Only the digits go to the check, because the stored numbers carry punctuation and spaces.
  // ValidarCNPJ answers a valid number with an empty text, and a row without digits is skipped.
  for (int i = 0; i < tabela.Count(); ++i) {
    std::string digitos;
    for (char ch : tabela.Objects(i)->CNPJ)
      if (ch >= '0' && ch <= '9') digitos += ch;
    if (!digitos.empty()) {
      EXPECT_EQ(validation::ValidarCNPJ(digitos), "") << tabela.Objects(i)->Codigo;
    }
  }
  EXPECT_EQ(test::ErrorOf<gateways::EZUZiTEFErro>([&] { tabela.SetFileName(pasta / "outra.txt"); }),
            "Arquivo: " + (pasta / "outra.txt") + " não encontrado");

  // Each file must leave one entry. Comments, blank lines, a row of three fields (901) and a row
  // whose code is not a number are passed over, while a row of four fields (902) is kept with an
  // empty CNPJ. The last line may lack its line break, and a bare LF ends a line too.
  struct Caso {
    const char* arquivo;
    int quantidade;
    int codigo;
    const char* cnpj;
  } casos[] = {
      {"900|MYNET|MYNET|1|00.000.000/0000-00", 1, 900, "00.000.000/0000-00"},
      {"#comentario\r\n\r\n901|SO|TRES\r\n902|QUATRO|QUATRO|7\r\n", 1, 902, ""},
      {"x|NAO|NUMERO|1|1\n903|A|B|x|C", 1, 903, "C"},
  };
  for (const auto& c : casos) {
    test::WriteFile(pasta / "RedesPayGo.txt", c.arquivo);
    TZUZiTEFPayGoTabelaRedes doArquivo;
    ASSERT_TRUE(doArquivo.Find(c.codigo)) << c.arquivo;
    EXPECT_EQ(doArquivo.Count(), c.quantidade) << c.arquivo;
    EXPECT_EQ(doArquivo.Find(c.codigo)->CNPJ, c.cnpj);
    // The built-in text has a row with code 000, so not finding 0 proves that the file replaces
    // the built-in networks instead of adding to them.
    EXPECT_FALSE(doArquivo.Find(0)) << c.arquivo;
  }
  // The last case's file is still in the folder: its row 903 has "x" as SAT code, which is read as
  // 999.
  EXPECT_EQ(TZUZiTEFPayGoTabelaRedes().Find(903)->CodSATCFe, 999);
  core::SetProgramFolderForTesting("");
}

// A listed code gives its name and an unlisted one the function's prefix followed by the number,
// as in "PWRET_-1". A name need not start with that prefix: -2448 gives a PWOFF_ name.
TEST(PayGoRedes, CodesHaveTheirNamesOrThePrefixAndLinesSplitAtTheFirstEquals) {
  const std::pair<std::string, std::string> nomes[] = {
      {PWRETToString(-2497), "PWRET_MOREDATA"},
      {PWRETToString(-1), "PWRET_-1"},
      {PWRETToString(-2448), "PWOFF_OFFMAXTABERR"},
      {PWINFOToString(65500), "PWINFO_CONFTRANSIDENT"},
      {PWINFOToString(1), "PWINFO_1"},
      {PWCNFToString(274737), "PWCNF_REV_ABORT"},
      {PWOPERToString(33), "PWOPER_SALE"},
      {PWDATToString(0), "PWDAT_0"},
      {PWVALToString(6), "PWVAL_DuplaDigitacao"},
      {PWTYPToString(7), "PWTYP_AlfaNumEsp"},
      {PWDPINToString(14), "PWDPIN_REDIGITE_O_CNPJ"},
  };
  for (const auto& [nome, esperado] : nomes) EXPECT_EQ(nome, esperado);

  struct Caso {
    const char* linha;
    bool ok;
    const char* chave;
    const char* valor;
  } linhas[] = {{"=x", false, "", ""}, {"37=", true, "37", ""}, {"37=1=2", true, "37", "1=2"}, {"37", false, "", ""}};
  for (const auto& c : linhas) {
    // Both outputs start as "?" so that the empty texts expected of a refused line prove they are
    // cleared even when the result is false. Only the first equals sign splits: "37=1=2" gives
    // "37" and "1=2".
    std::string chave = "?", valor = "?";
    EXPECT_EQ(ParseKeyValue(c.linha, chave, valor), c.ok) << c.linha;
    EXPECT_EQ(chave, c.chave);
    EXPECT_EQ(valor, c.valor);
  }
  // A currency without a mapping passes through (7 stays 7). In the other direction 300 comes back
  // as 44, its value modulo 256.
  EXPECT_EQ(MoedaToISO4217(0), 986);
  EXPECT_EQ(MoedaToISO4217(2), 978);
  EXPECT_EQ(MoedaToISO4217(7), 7);
  EXPECT_EQ(ISO4217ToMoeda(840), 1);
  EXPECT_EQ(ISO4217ToMoeda(300), 44);
}

TEST(PayGoResposta, TheAnswerTakesItsCopiesCardAndAcquirerFromThePayGoFields) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  // The shared table is loaded again after the folder changes, so the networks expected below come
  // from the built-in text and not from a file an earlier test left loaded.
  TabelaRedes().Load();
  const std::string base = "000-000 = CRT\r\n001-000 = 1\r\n009-000 = 0\r\n012-000 = 55\r\n028-000 = 1\r\n"
                           "029-001 = \"GERAL\"\r\n";
  // The base answer has one general receipt, GERAL, which fills each copy that has no text of its
  // own. With the reduced copy asked for, the first copy takes 711 and, without it, 713. Network
  // 44 gives SAT code 12 written as "012", and the unlisted 9999 stands as its own code with no
  // CNPJ or brand. Only 729 = 1 turns Confirmar off.
  struct Caso {
    const char* campos;
    bool reduzida;
    std::vector<std::string> via1, via2;
    const char* codCredenciadora;
    const char* cnpj;
    const char* bandeira;
    bool confirmar;
  } casos[] = {
      {"737-000 = 1\r\n714-000 = 1\r\n715-001 = \"LOJA\"\r\n", false, {"GERAL"}, {}, "", "", "", true},
      {"714-000 = 1\r\n715-001 = \"LOJA\"\r\n710-000 = 1\r\n711-001 = \"CURTA\"\r\n712-000 = 1\r\n713-001 = \"LONGA\"\r\n",
       true, {"CURTA"}, {"LOJA"}, "", "", "", true},
      {"712-000 = 1\r\n713-001 = \"LONGA\"\r\n", true, {"LONGA"}, {"GERAL"}, "", "", "", true},
      {"739-000 = 44\r\n", false, {"GERAL"}, {"GERAL"}, "012", "01.027.058/0001-91", "VISANET", true},
      {"739-000 = 4\r\n", false, {"GERAL"}, {"GERAL"}, "999", "92.702.067/0001-96", "BANRISUL", true},
      {"739-000 = 9999\r\n", false, {"GERAL"}, {"GERAL"}, "9999", "", "", true},
      {"729-000 = 1\r\n", false, {"GERAL"}, {"GERAL"}, "", "", "", false},
  };
  for (const auto& c : casos) {
    test::WriteFile(pasta / "resp.001", base + c.campos + "999-999 = 0\r\n");
    TZUZiTEFDRespPayGo resp;
    resp.LeArquivo(pasta / "resp.001");
    // As the gateway does: the copy kind is the component's, set after reading.
    resp.ViaClienteReduzida = c.reduzida;
    // LeArquivo already fills the properties, as the later blocks rely on. The conversion runs
    // again here because the copy kind was set after the reading.
    resp.ConteudoToProperty();
    EXPECT_EQ(resp.ImagemComprovante1aVia, c.via1) << c.campos;
    EXPECT_EQ(resp.ImagemComprovante2aVia, c.via2) << c.campos;
    EXPECT_EQ(resp.NFCeSAT.CodCredenciadora, c.codCredenciadora) << c.campos;
    EXPECT_EQ(resp.NFCeSAT.CNPJCredenciadora, c.cnpj) << c.campos;
    EXPECT_EQ(resp.NFCeSAT.Bandeira, c.bandeira) << c.campos;
    EXPECT_EQ(resp.Confirmar, c.confirmar) << c.campos;
    EXPECT_EQ(resp.NFCeSAT.Autorizacao, "55");
  }

  // Field 732 alone decides both the operation type and who finances the instalments, while 731 =
  // 2 makes each of these answers a debit one.
  const std::pair<const char*, std::pair<gateways::TZUZiTEFRespTipoOperacao, gateways::TZUZiTEFRespParceladoPor>> planos[] = {
      {"1", {opAvista, parcNenhum}}, {"2", {opParcelado, parcADM}}, {"3", {opParcelado, parcLoja}}};
  for (const auto& [plano, esperado] : planos) {
    test::WriteFile(pasta / "resp.001", base + "732-000 = " + plano + "\r\n731-000 = 2\r\n");
    TZUZiTEFDRespPayGo resp;
    resp.LeArquivo(pasta / "resp.001");
    EXPECT_EQ(resp.TipoOperacao, esperado.first) << plano;
    EXPECT_EQ(resp.ParceladoPor, esperado.second) << plano;
    EXPECT_TRUE(resp.Debito);
  }

  // A card number keeps its first six and last four digits: 5555666677778888 becomes
  // 555566******8888.
  test::WriteFile(pasta / "resp.001", base + "740-000 = 5555666677778888\r\n741-000 = FULANO\r\n748-000 = MASTER\r\n");
  TZUZiTEFDRespPayGo resp;
  resp.LeArquivo(pasta / "resp.001");
  EXPECT_EQ(resp.BIN, "555566******8888");
  EXPECT_EQ(resp.NFCeSAT.UltimosQuatroDigitos, "8888");
  // The stored field is masked too, not just the property derived from it, so nothing that reads
  // the raw fields meets the whole number.
  EXPECT_EQ(resp.LeInformacao(740, 0).AsString(), "555566******8888");
  EXPECT_EQ(resp.NFCeSAT.DonoCartao, "FULANO");
  EXPECT_EQ(resp.NomeAdministradora, "MASTER");
  core::SetProgramFolderForTesting("");
}

// Runs the service against a scripted client that answers requests through files. The program
// folder is set before anything is built, since the gateway and the service are both created under
// it.
class PayGoServico : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    // This component lives only through SetUp, to hand the gateway's settings to the scripted
    // client. The sales themselves go through servico.
    TZUZiTEFD tef;
    auto& gp = *tef.Gateway(gateways::gpPayGo);
    gp.SetGPExeName("C:\\PAYGO\\cliente");
    // The scripted sale answers 729 = 2, not the 1 that needs no confirmation, so the end of the
    // sale has a request to send.
    cliente = std::make_unique<test::TClienteIntpos>(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", gp,
                                                     R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE",
        "012-000": "998877", "022-000": "26012026", "023-000": "101112", "027-000": "FIM", "028-000": "1",
        "029-001": "\"VIA\"", "729-000": "2"}}})");
    ASSERT_TRUE(cliente->Inicia());
    servico = std::make_unique<TVexollTEFWS>();
  }
  // The service goes first, while the client that answers it still exists, and the program folder
  // is restored last.
  void TearDown() override {
    servico.reset();
    cliente.reset();
    core::SetProgramFolderForTesting("");
  }
  // The requests of one header, each as "field = value" lines.
  std::vector<std::vector<std::string>> Pedidos(const std::string& pHeader) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& p : cliente->Pedidos())
      if (!p.empty() && p[0] == "000-000 = " + pHeader) r.push_back(p);
    return r;
  }
  // The folder is declared before unidade because members are built in order and the variable's
  // value is taken from drive.Path().
  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  std::unique_ptr<test::TClienteIntpos> cliente;
  std::unique_ptr<TVexollTEFWS> servico;
};

TEST_F(PayGoServico, ACardSaleIdentifiesTheAutomationOnlyInTheSaleAndIsConfirmedOrUndone) {
  using ::testing::Contains;
  using ::testing::Not;
  using ::testing::StartsWith;
  // The 17 picks the gateway; the PayGo Web tests pass 18 in the same place.
  ASSERT_EQ(servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", "T0001", "00000000", "Loja", "REG1",
                                "PDV", "1.0", "SH", 3, 17, pos.Url("/tef"), ""),
            1);
  // Each way of ending the sale is paired with the header of the request it must send: CNF to
  // confirm, NCN to undo.
  const std::pair<std::function<int32_t(TVexollTEFWS&)>, std::string> casos[] = {
      {[](TVexollTEFWS& s) { return s.TEF_FinalizarVenda(); }, "CNF"},
      {[](TVexollTEFWS& s) { return s.TEF_CancelarVenda(); }, "NCN"},
  };
  for (const auto& [fim, cabecalho] : casos) {
    servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    EXPECT_EQ(fim(*servico), 1) << cabecalho;
    // The client keeps the requests of both rounds, so the last one is this round's sale.
    const auto crt = Pedidos("CRT").back();
    for (const char* campo : {"706-000 = 156", "733-000 = 225", "725-000 = ZUZiTEFDPayGo 1.0.2", "716-000 = Loja",
                              "735-000 = PDV", "736-000 = 1.0", "738-000 = REG1"})
      EXPECT_THAT(crt, Contains(campo));
    const auto pedidos = Pedidos(cabecalho);
    ASSERT_FALSE(pedidos.empty()) << cabecalho;
    // These fields were in the sale request just checked, and must be absent from the request that
    // ends it.
    EXPECT_THAT(pedidos.back(), Not(Contains(StartsWith("706-000"))));
    EXPECT_THAT(pedidos.back(), Not(Contains(StartsWith("733-000"))));
    EXPECT_THAT(pedidos.back(), Not(Contains(StartsWith("725-000"))));
  }
}

}  // namespace
}  // namespace vx::payment
