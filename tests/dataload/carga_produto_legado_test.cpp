// The older schema's product, price, promotion and tax importers over a scratch older-schema
// database: what each writes, refuses and deactivates, as the legacy run hands it its files.
#include <gtest/gtest.h>

#include "dataload/carga_fixture.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {
namespace {

// Tables of other owners the importers look up: minimal forms.
constexpr const char* kReferenciasProdutoLegado = R"(
  CREATE TABLE IF NOT EXISTS tipodeentrega (tipent_id bigint PRIMARY KEY, tipent_chave varchar(20));
  CREATE TABLE IF NOT EXISTS moeda (moe_id bigint PRIMARY KEY, moe_chave varchar(20));
  CREATE TABLE IF NOT EXISTS unidadefederativa (uf_id bigint PRIMARY KEY, uf_chave varchar(20), uf_sigla varchar(2));
  CREATE TABLE IF NOT EXISTS cfop (cfop_id bigint PRIMARY KEY, cfop_chave varchar(20));
  CREATE TABLE IF NOT EXISTS plano (pla_id bigint PRIMARY KEY, pla_chave varchar(20), pla_apelido varchar(30));
  CREATE TABLE IF NOT EXISTS unidadenegocio (unineg_id bigint PRIMARY KEY, unineg_chave varchar(20));
  CREATE TABLE IF NOT EXISTS correspondentebancario (corban_id bigint PRIMARY KEY, corban_chave varchar(20));
  ALTER TABLE filial ADD COLUMN IF NOT EXISTS fil_apelido varchar(30);
  INSERT INTO moeda (moe_id, moe_chave) VALUES (1, '0') ON CONFLICT (moe_id) DO NOTHING;
  INSERT INTO unidadefederativa (uf_id, uf_chave, uf_sigla) VALUES (1, '0', '--'), (2, 'SP', 'SP')
    ON CONFLICT (uf_id) DO UPDATE SET uf_chave = EXCLUDED.uf_chave, uf_sigla = EXCLUDED.uf_sigla;
  INSERT INTO filial (fil_id, fil_chave) VALUES (1, '0'), (3, 'F1')
    ON CONFLICT (fil_id) DO UPDATE SET fil_chave = EXCLUDED.fil_chave;
  INSERT INTO estoque (est_id, est_chave) VALUES (1, '0'), (4, 'E1');
  INSERT INTO classe1 (cl1_id, cl1_chave, cl1_nome) VALUES (1, '0', 'NENHUMA'), (2, 'C1', 'BEBIDAS');
  INSERT INTO classe2 (cl2_id, cl2_chave, cl2_nome) VALUES (1, '0', 'NENHUMA');
  INSERT INTO classe3 (cl3_id, cl3_chave, cl3_nome) VALUES (1, '0', 'NENHUMA');
  INSERT INTO classe4 (cl4_id, cl4_chave, cl4_nome) VALUES (1, '0', 'NENHUMA');
  INSERT INTO marca (mar_id, mar_chave, mar_nome) VALUES (1, '0', 'NENHUMA'), (2, 'M1', 'ACME');
  INSERT INTO departamento (dep_id, dep_chave, dep_nome) VALUES (1, '0', 'NENHUM'), (2, 'D1', 'MERCEARIA');
  INSERT INTO produto (pro_id, pro_chave, pro_nome, pro_preco, pro_chavealternativa)
    VALUES (10, 'A', 'KIT A', 0, 'ALT-A'), (11, 'B', 'KIT B', 0, 'ALT-B'), (12, 'I1', 'ITEM 1', 0, NULL),
           (13, 'I2', 'ITEM 2', 0, NULL), (14, 'I3', 'ITEM 3', 0, NULL), (15, 'I4', 'ITEM 4', 0, NULL),
           (16, 'P1', 'CAFE', 5.5, 'ALT-P1');
  -- Rows the tests write next take ids after the ones given here.
  SELECT setval(pg_get_serial_sequence(t, c), 100) FROM (VALUES ('produto', 'pro_id'), ('departamento', 'dep_id'),
    ('classe1', 'cl1_id'), ('marca', 'mar_id'), ('tabelapreco', 'tabpre_id'), ('campanhapromocao', 'cpr_id'),
    ('campanhapromocaogatilho', 'cprxgat_id')) AS s(t, c);)";

// Fixture that calls the importers through the registry of TServicoCarga and then judges them by
// what the database holds. Rows come in as JSON text, results come back through Consulta as text,
// and refusals are read from cargainconsistencia by table code. The environment and import-status
// objects are shared beyond a single test, so whatever a test changes in them has to be put back.
class CargaProdutoLegadoTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  // The base goes first because everything after it needs db. A fatal failure inside the base's
  // SetUp only returns from that function, so it has to be asked for here before db is used.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    // The rows keyed '0' have id 1 and are what an unsent or '0' reference resolves to, so many
    // expected values below show a 1. Tests rely on the fixed ids given here, such as 16 for
    // product P1 and 5.5 as its price.
    db->Exec(kReferenciasProdutoLegado);
    RegistraImportadoresProdutoLegado();
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // Starts with no terminal price table, neither id nor key. A test that wants prices copied
    // onto products sets only the key and leaves the importer to find the id.
    ambiente->SetECFTabPreID(0);
    ambiente->SetECFTabPreChave("");
  }
  // Runs even when SetUp stopped early, so nothing before the base's TearDown touches db. The
  // registry and the environment outlive the fixture, and a price table key left behind would
  // change what a later test's price import copies.
  void TearDown() override {
    RegistraImportadoresProdutoLegado(false);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetECFTabPreID(0);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetECFTabPreChave("");
    CargaBaseTest::TearDown();
  }
  // The run's importer of pOperacao over one JSON file.
  bool Importa(const std::string& pOperacao, const std::string& pTabela, const std::string& pJSON,
               const std::string& pDescricao = "") {
    // The operation name is looked up at each call. A plain EXPECT is used because ASSERT cannot
    // return from a function that yields bool; the check in the return then keeps an empty
    // importer from being called.
    const auto importador = TServicoCarga::Importador(pOperacao);
    EXPECT_TRUE(importador) << pOperacao;
    // The object made by Linhas is a temporary that lives until the end of this full expression,
    // so the raw pointer is valid for the whole import but must not be kept after it.
    return importador && importador(*servico, pTabela, Linhas(pJSON).get(), pDescricao);
  }
  // Results are compared as text, so the column's scale is part of the expectation: a price of 5.5
  // is expected as 5.5000.
  std::string Consulta(const std::string& pSQL) { return db->Scalar(pSQL); }
  // "kind|key member|key|message" of the failed rows of the table, in the order recorded.
  std::string Falhas(int pTabela) {
    // string_agg gives NULL over no rows, and the coalesce turns that into an empty string, so
    // expecting "" means that nothing was refused. concat_ws leaves out NULL parts, so a missing
    // key or message would shorten the line instead of showing a gap.
    return Consulta(
        "SELECT coalesce(string_agg(concat_ws('|', carinc_tipo, carinc_campochave, carinc_valorchave, carinc_erro), "
        "E'\\n' ORDER BY carinc_id), '') FROM cargainconsistencia WHERE carinc_tabela = " + std::to_string(pTabela));
  }
  // "item:active" of the kit's items, by item id.
  std::string ItensDoKit(int pKit) {
    // Joining a boolean with || writes true or false, while concat_ws writes t or f. That is why
    // some queries in these tests cast to text first and others expect single letters.
    return Consulta("SELECT string_agg(kit_itemid || ':' || kit_ativo, ',' ORDER BY kit_itemid) FROM kit WHERE "
                    "kit_proid = " + std::to_string(pKit));
  }
};

// P1 is already stored and its row brings no price, so 5.5 must survive the update. P2 is new and
// leaves out most members, which shows the defaults. P3 names class C9, which does not exist.
TEST_F(CargaProdutoLegadoTest, ProductRowsTakeTheirDefaultsAKnownOneKeepsItsPriceAndRefusalsGoUnderTheProductKey) {
  servico->FQtdProdutos = 0;
  // P1's name loses "nao usa" and is put in upper case, giving CAFE FORTE. Its complement joins
  // the names of department, brand and class in that order, whatever the order of the members in
  // the row.
  Importa("ImportaProduto", "produto",
          R"([{"Pro_Chave":"P1","Pro_Nome":"cafe nao usa forte","Pro_Ativo":true,"Pro_Cl1Chave":"C1","Pro_Cl2Chave":"0",)"
          R"("Pro_Cl3Chave":"0","Pro_Cl4Chave":"0","Pro_DepChave":"D1","Pro_MarChave":"M1","Pro_Unidade":"UN"},)"
          R"({"Pro_Chave":"P2","Pro_Nome":"Leite","Pro_Cl1Chave":"0","Pro_Cl2Chave":"0","Pro_Cl3Chave":"0",)"
          R"("Pro_Cl4Chave":"0","Pro_DescricaoDetalhada":"integral<COMPLEMENTO>x</COMPLEMENTO>"},)"
          R"({"Pro_Chave":"P3","Pro_Nome":"SEM CLASSE","Pro_Cl1Chave":"C9","Pro_Cl2Chave":"0","Pro_Cl3Chave":"0",)"
          R"("Pro_Cl4Chave":"0"}])");
  EXPECT_EQ("CAFE FORTE|5.5000|false|true|2|2|2|1|MERCEARIA . ACME . BEBIDAS|CAFE FORTE",
            Consulta("SELECT concat_ws('|', pro_nome, pro_preco, pro_kit::text, pro_ativonafilial::text, pro_cl1id, pro_depid, "
                     "pro_marid, pro_moeid, pro_complemento, pro_lista) FROM produto WHERE pro_chave = 'P1'"))
      << Logs();
  // Seven columns are asked for and six values come back: P2's complement is NULL, and concat_ws
  // drops it. An empty string would have left a trailing bar.
  EXPECT_EQ("LEITE|0.0000|false|true|1|1", Consulta("SELECT concat_ws('|', pro_nome, pro_preco, pro_kit::text, "
                                                     "pro_ativonafilial::text, pro_cl1id, pro_depid, pro_complemento) "
                                                     "FROM produto WHERE pro_chave = 'P2'"));
  // The row sends no price, yet the search text carries this mark, so rebuilding the text on
  // update has to take the stored price into account.
  EXPECT_NE(std::string::npos, Consulta("SELECT pro_busca FROM produto WHERE pro_chave = 'P1'").find("FtsComPrecoFts"));
  EXPECT_EQ("0", Consulta("SELECT count(*) FROM produto WHERE pro_chave = 'P3'"));
  EXPECT_EQ("R|Pro_Chave|P3|Classe 1 não encontrada.", Falhas(41));
  // The counter takes in the refused P3 too: it counts rows handled, not rows written.
  EXPECT_EQ(3, servico->FQtdProdutos);
}

// An answer of several JSON files: from the second file on, the references are read ahead
// and a file's rows are prepared while the block of the file before is with the server, and
// what is stored is read beside that block unless the file shares a key with it. Every row
// lands as it would alone.
TEST_F(CargaProdutoLegadoTest, ProductFilesOfOneAnswerLandAsEachWouldAloneWhateverTheirKeysShare) {
  // The counter is set to zero here so that the total checked at the end belongs to this answer
  // alone.
  servico->FQtdProdutos = 0;
  // Only the key, name, first class and brand vary. The other classes are '0' and the department
  // is D1, so every complement expected below starts with MERCEARIA.
  const auto linha = [](const std::string& chave, const std::string& nome, const std::string& classe,
                        const std::string& marca) {
    return R"({"Pro_Chave":")" + chave + R"(","Pro_Nome":")" + nome + R"(","Pro_Cl1Chave":")" + classe +
           R"(","Pro_Cl2Chave":"0","Pro_Cl3Chave":"0","Pro_Cl4Chave":"0","Pro_DepChave":"D1","Pro_MarChave":")" +
           marca + R"("})";
  };
  // The import returns true although X1 and X2 are refused: a refused row is recorded and does not
  // fail the run.
  EXPECT_TRUE(TServicoCarga::Importador("ImportaProduto")(
      *servico, "produto",
      Arquivo({{"1.json", "[" + linha("N1", "um", "C1", "M1") + "," + linha("X1", "recusado", "C9", "M1") + "]"},
               // Read ahead: a class not found is refused as in the first file.
               {"2.json", "[" + linha("N2", "dois", "0", "M1") + "," + linha("X2", "recusado", "C9", "0") + "]"},
               // Shares N2 with the file before: read after its block; P1 is stored with its price.
               {"3.json", "[" + linha("N2", "dois de novo", "C1", "0") + "," + linha("P1", "cafe", "0", "M1") + "]"},
               // Shares nothing with the file before, N1 with an earlier one.
               {"4.json", "[" + linha("N1", "um de novo", "0", "0") + "]"}})
          .get(),
      ""));
  // N1 ends as file 4 left it, with class and brand back at id 1, so its complement shrinks to
  // MERCEARIA. N2 ends as in file 3, with class C1 and no brand, giving MERCEARIA . BEBIDAS. The
  // placeholder rows with id 1 add nothing to the text. P1 keeps 5.5 through a batch as well.
  EXPECT_EQ("N1:UM DE NOVO:0.0000:1:1:MERCEARIA|N2:DOIS DE NOVO:0.0000:2:1:MERCEARIA . BEBIDAS|"
            "P1:CAFE:5.5000:1:2:MERCEARIA . ACME",
            Consulta("SELECT string_agg(concat_ws(':', pro_chave, pro_nome, pro_preco, pro_cl1id, pro_marid, "
                     "pro_complemento), '|' ORDER BY pro_chave) FROM produto WHERE pro_chave IN ('N1', 'N2', 'P1')"))
      << Logs();
  // Files 2 and 3 both bring N2, which was not stored before. If file 3 looked for it before file
  // 2's block had landed, it would take N2 for a new product.
  EXPECT_EQ("1", Consulta("SELECT count(*) FROM produto WHERE pro_chave = 'N2'"));
  EXPECT_EQ("0", Consulta("SELECT count(*) FROM produto WHERE pro_chave LIKE 'X%'"));
  // The order matters here: preparing rows ahead must not record X2's refusal before X1's.
  EXPECT_EQ("R|Pro_Chave|X1|Classe 1 não encontrada.\nR|Pro_Chave|X2|Classe 1 não encontrada.", Falhas(41));
  // Two rows in each of the first three files and one in the last make 7, refused ones included.
  // The item's count of imported records below follows the same rule, with the 2 refusals counted
  // separately.
  EXPECT_EQ(7, servico->FQtdProdutos);
  ASSERT_TRUE(Item("produto"));
  EXPECT_EQ(7, Item("produto")->NumeroRegistrosImportados());
  EXPECT_EQ(2, Item("produto")->NumeroInconsistencias());
}

// What a row's reading takes: a flag only as a JSON boolean (a text or a number leaves the
// default), under its name, then its lower-case and upper-case spellings, the first of each
// that is a boolean; the first of two members of one name; the names and divisions treated,
// the texts trimmed and the detailed description without its complementary tags.
TEST_F(CargaProdutoLegadoTest, ARowsFlagsAreJSONBooleansUnderAnySpellingAndItsNamesDivisionsAndTextsAreTreated) {
  db->Exec("INSERT INTO marca (mar_id, mar_chave, mar_nome) VALUES (3, 'TD', 'TODOS')");
  // Key '0' finds the seeded placeholder of each class level, so none of these rows is refused for
  // its class and the failure list can be expected empty.
  constexpr const char* kSemClasses = R"("Pro_Cl1Chave":"0","Pro_Cl2Chave":"0","Pro_Cl3Chave":"0","Pro_Cl4Chave":"0")";
  // E3 sends false under the exact name of the scale flag and true in lower case, and ends true,
  // so a false does not end the search through the spellings. E1's name keeps one space at each
  // end and two where "NAO TEM" stood; only the list text is trimmed. E2's empty subdivision is
  // stored as NULL, while E3's empty name stays an empty string.
  Importa("ImportaProduto", "produto", std::string(R"([
    {"Pro_Chave":"E1","Pro_Nome":"  cafe  NAO TEM  moido ","Pro_Ativo":"true","pro_usabalanca":true,
     "PRO_USOCONTROLADO":true,"Pro_Unidade":" kg ","Pro_TermoAssociado":"expresso","Pro_Referencia":"R-1",
     "Pro_ReferenciaBasica":"RB","Pro_Observacao":"obs","Pro_Descricao":"desc","Pro_Especificacao":"esp",
     "Pro_DescricaoDetalhada":" torra media<COMPLEMENTO>x</COMPLEMENTO> ","Pro_Divisao":" bebida nao usa ",
     "pro_nomedivisao":"quente--","Pro_DepChave":"D1","Pro_MarChave":"M1",
     "Pro_Cl1Chave":"C1","Pro_Cl2Chave":"0","Pro_Cl3Chave":"0","Pro_Cl4Chave":"0"},
    {"Pro_Chave":"E2","Pro_Nome":"cha","Pro_Nome":"outro","Pro_Ativo":1,"Pro_UsaBalanca":"T",
     "Pro_SubDivisao":"","Pro_NomeSubDivisao":null,"Pro_DepChave":"0","Pro_MarChave":"TD",)") +
                                           kSemClasses + R"(},
    {"Pro_Chave":"E3","Pro_Nome":"","Pro_Ativo":"x","pro_ativo":false,"Pro_UsaBalanca":false,
     "pro_usabalanca":true,"PRO_DIVISAO":"a  b",)" + kSemClasses + R"(},
    {"Pro_Chave":"E4","Pro_Nome":"mate","Pro_Ativo":null,"PRO_ATIVO":false,"Pro_MarChave":"M1",
     "Pro_DepChave":"D1",)" + kSemClasses + "}]");
  EXPECT_EQ("", Falhas(41));
  // The search texts by their digest.
  EXPECT_EQ("E1| CAFE  MOIDO |t|t|t|kg| BEBIDA |QUENTE|torra media COMPLEMENTO x /COMPLEMENTO |"
            "MERCEARIA . ACME . BEBIDAS|CAFE  MOIDO|5850e5e185e3e320ef10a9a294924a74\n"
            "E2|CHA|t|f|f|CHA|5e2d9424ccd59351f91624c47df445d7\n"
            "E3||f|t|f|A B|[-- SEM NOME --] - Desativado|21464bfea7d0a32b383c36b43ab310fe\n"
            "E4|MATE|f|f|f|MERCEARIA . ACME|[MATE] - Desativado|24cd0bea72b6c8219eee4308f37fce72",
            Consulta("SELECT string_agg(concat_ws('|', pro_chave, pro_nome, pro_ativo, pro_usabalanca, "
                     "pro_usocontrolado, pro_unidade, pro_divisao, pro_subdivisao, pro_nomedivisao, "
                     "pro_nomesubdivisao, pro_descricaodetalhada, pro_complemento, pro_lista, md5(pro_busca)), "
                     "E'\\n' ORDER BY pro_chave) FROM produto WHERE pro_chave LIKE 'E%'"))
      << Logs();
}

// The same for prices, whose copies onto the products go on their own connections: a
// product priced in several files ends at its last price, whichever files lie between.
TEST_F(CargaProdutoLegadoTest, PriceFilesOfOneAnswerCopyEachProductsLastPrice) {
  db->Exec("INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome) VALUES (5, 'T1', 'VAREJO'), (6, 'T2', 'X')");
  // Only T1 is the terminal's table. Prices of T2 must be stored in preco but must not reach the
  // product.
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetECFTabPreChave("T1");
  // The price is inserted without quotes, so it reaches the importer as a JSON number.
  const auto linha = [](const std::string& produto, const std::string& tabela, const std::string& preco) {
    return R"({"Pre_ProChave":")" + produto + R"(","Pre_TabPreChave":")" + tabela + R"(","Pre_Preco":)" + preco +
           R"(,"Pre_DescontoMaximo":1})";
  };
  // P1 is priced 7 and then 7.25 two files later. I1 gets 2, the same 2 again and then 3, which
  // covers an unchanged repeat followed by a real change. The unknown product NADA is refused
  // without making the call return false.
  EXPECT_TRUE(TServicoCarga::Importador("ImportaPreco")(
      *servico, "preco",
      Arquivo({{"1.json", "[" + linha("P1", "T1", "7") + "," + linha("I1", "T1", "2") + "]"},
               {"2.json", "[" + linha("I2", "T2", "9") + "," + linha("NADA", "T1", "1") + "]"},
               {"3.json", "[" + linha("P1", "T1", "7.25") + "," + linha("I1", "T1", "2") + "]"},
               {"4.json", "[" + linha("I1", "T1", "3") + "]"}})
          .get(),
      ""));
  EXPECT_EQ("12:5:3.0000,13:6:9.0000,16:5:7.2500",
            Consulta("SELECT string_agg(concat_ws(':', pre_proid, pre_tabpreid, pre_preco), ',' ORDER BY pre_proid) "
                     "FROM preco"))
      << Logs();
  // Product 13 has a price of 9 in table T2 and still shows 0, as that is not the terminal's
  // table. The other two must match their last rows in preco, whatever the order in which the
  // copies' connections finish.
  EXPECT_EQ("12:3.0000|13:0.0000|16:7.2500",
            Consulta("SELECT string_agg(pro_id || ':' || pro_preco, '|' ORDER BY pro_id) FROM produto "
                     "WHERE pro_id IN (12, 13, 16)"));
  EXPECT_EQ("R|Pre_ProChave|NADA|Produto não encontrado [NADA]", Falhas(40));
}

// Items missing from a file must end inactive, and items present must end active. This works only
// if a kit's stored items are switched off before the first of its rows is written, and not again
// at a later one.
TEST_F(CargaProdutoLegadoTest, EachKitOfAFileLosesItsStoredItemsOnceBeforeItsRowsWriteThemBack) {
  const auto kit = [](const char* pKit, const char* pItem) {
    return std::string(R"({"Kit_ProChave":")") + pKit + R"(","Kit_ItemChave":")" + pItem + R"(","Kit_Ativo":true})";
  };
  struct Caso {
    std::string linhas;
    bool desativa;
    // Expected items of kit A (product 10) and of kit B (product 11). In the second case A's rows
    // are split by one of B: deactivating at each change of kit would switch off item 12 again
    // after it was written back.
    std::string a, b;
  } casos[] = {
      {kit("A", "I1") + "," + kit("A", "I2") + "," + kit("B", "I4"), true, "12:true,13:true,14:false", "15:true"},
      {kit("A", "I1") + "," + kit("B", "I4") + "," + kit("A", "I2"), true, "12:true,13:true,14:false", "15:true"},
      // A failed row imported again deactivates nothing.
      {kit("A", "I2"), false, "12:true,13:true,14:true", "15:true"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    // Each case starts from the same rows. Item 14 is stored but never sent, so it alone tells
    // whether deactivation took place; item 13 is sent but not stored, so it must be inserted.
    // pro_kit starts false so that the import has to set it.
    db->Exec("DELETE FROM kit; UPDATE produto SET pro_kit = false; INSERT INTO kit (kit_proid, kit_itemid, "
             "kit_ativo) VALUES (10, 12, true), (10, 14, true), (11, 15, true)");
    // Through the registered importer: a failed row's re-import is told by the status's mark.
    TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(!c.desativa);
    TServicoCarga::Importador("ImportaKit")(*servico, "kit", Linhas("[" + c.linhas + "]").get(), "");
    // The mark is shared state and is cleared before the checks, so the next import counts as an
    // ordinary one.
    TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
    EXPECT_EQ(c.a, ItensDoKit(10)) << Logs();
    EXPECT_EQ(c.b, ItensDoKit(11));
    EXPECT_EQ("true", Consulta("SELECT pro_kit::text FROM produto WHERE pro_id = 10"));
  }
  // The first row has a known kit with an unknown item, the second an unknown kit. The two get
  // different messages.
  Importa("ImportaKit", "kit", "[" + kit("A", "X9") + "," + kit("Z9", "I1") + "]");
  // Each refused kit row is kept under the kit's own product, by which the retry asks the kit.
  EXPECT_EQ("R|Kit_ProChave|A|Produto do Item de Kit não encontrado [X9]\nR|Kit_ProChave|Z9|Produto não encontrado [Z9]",
            Falhas(28));
}

// One row is good and the other three each miss one reference: product, stock or branch. The
// import itself must leave the product's own balance alone; a separate operation brings it up to
// date.
TEST_F(CargaProdutoLegadoTest, BalancesAreWrittenAndTheProductsBalanceIsRecomputedOnlyAfterwards) {
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // The codes match the seeded branch (id 3) and stock (id 4), the same ones the good row names.
  ambiente->SetCodFilial("F1");
  ambiente->SetCodEstoque("E1");
  Importa("ImportaSaldo", "saldo",
          R"([{"Sal_ProChave":"P1","Sal_EstChave":"E1","Sal_FilChave":"F1","Sal_Estoque":7,"Sal_Reserva":2},)"
          R"({"Sal_ProChave":"X","Sal_EstChave":"E1","Sal_FilChave":"F1"},)"
          R"({"Sal_ProChave":"P1","Sal_EstChave":"E9","Sal_FilChave":"F1"},)"
          R"({"Sal_ProChave":"P1","Sal_EstChave":"E1","Sal_FilChave":"F9"}])");
  EXPECT_EQ("16|3|4|7.0000", Consulta("SELECT concat_ws('|', sal_proid, sal_filid, sal_estid, sal_estoque) FROM saldo"));
  EXPECT_EQ("0.0000", Consulta("SELECT pro_saldo FROM produto WHERE pro_id = 16"));
  // Each refused balance is kept under its product, by which the retry asks its balances: the
  // two of product P1 are one record, with the first reason.
  EXPECT_EQ("R|Sal_ProChave|X|Produto não encontrado [X]\nR|Sal_ProChave|P1|Estoque não encontrado [E9]", Falhas(77));
  db->Exec("UPDATE saldo SET sal_alteradoem = localtimestamp");
  // This operation takes no rows, hence the null pointer: it works from what is stored. The stock
  // of 7 less the reserve of 2 gives the 5 expected below.
  TServicoCarga::Importador("AtualizaSaldoProdutos")(*servico, "saldo", nullptr, "");
  EXPECT_EQ("5.0000", Consulta("SELECT pro_saldo FROM produto WHERE pro_id = 16"));
  // The fixture's own TearDown resets only the price table, so the test clears these two itself.
  ambiente->SetCodFilial("");
  ambiente->SetCodEstoque("");
}

// The JSON member is shorter than the column it fills, so a lookup by the column's name would miss
// it and quietly leave the default. Each member is therefore tried once sent and once absent.
TEST_F(CargaProdutoLegadoTest, TruncatedMembersAreReadAndWrittenUnderTheirWholeNames) {
  struct Caso {
    const char* operacao;
    const char* tabela;
    std::string linha, consulta, esperado;
  } casos[] = {
      {"ImportaCampanhaPromocao", "campanhapromocao", R"({"Cpr_Chave":"C1","Cpr_PermissaoAbaixoCustoRepo":true})",
       "SELECT cpr_permissaoabaixocustoreposicao::text FROM campanhapromocao WHERE cpr_chave = 'C1'", "true"},
      {"ImportaCampanhaPromocao", "campanhapromocao", R"({"Cpr_Chave":"C2"})",
       "SELECT cpr_permissaoabaixocustoreposicao::text FROM campanhapromocao WHERE cpr_chave = 'C2'", "false"},
      {"ImportaCupomDesconto", "cupomdesconto", R"({"CupDes_Chave":"U1","CupDes_CprChave":"C1","CupDes_NumeroMaximoUsoPorClien":3})",
       "SELECT cupdes_numeromaximousoporcliente FROM cupomdesconto WHERE cupdes_chave = 'U1'", "3"},
      {"ImportaCupomDesconto", "cupomdesconto", R"({"CupDes_Chave":"U2","CupDes_CprChave":"C1"})",
       "SELECT cupdes_numeromaximousoporcliente FROM cupomdesconto WHERE cupdes_chave = 'U2'", "0"},
  };
  // The order of the cases matters: the first one writes campaign C1, which both coupon rows then
  // refer to.
  for (const auto& c : casos) {
    Importa(c.operacao, c.tabela, "[" + c.linha + "]");
    EXPECT_EQ(c.esperado, Consulta(c.consulta)) << c.linha << Logs();
  }
}

TEST_F(CargaProdutoLegadoTest, PricesFindTheirTableByAKeyWithAQuoteAndCopyTheTerminalsChangedPriceOntoTheProduct) {
  // The doubled quote is SQL's way of writing the key T'1. The price of product 12 is stored
  // beforehand and not sent, to show that a price file leaves other prices as they are.
  db->Exec("INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome) VALUES (5, 'T''1', 'VAREJO'), (6, 'T2', 'X');"
           "INSERT INTO preco (pre_proid, pre_tabpreid, pre_preco) VALUES (12, 5, 3)");
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetECFTabPreChave("T'1");
  // The same key arrives here with a single quote. Used unescaped in a statement's text, it would
  // end the literal early and the table would not be found.
  Importa("ImportaPreco", "preco",
          R"([{"Pre_ProChave":"P1","Pre_TabPreChave":"T'1","Pre_Preco":7.25,"Pre_DescontoMaximo":1},)"
          R"({"Pre_ProChave":"I2","Pre_TabPreChave":"T2","Pre_Preco":9},)"
          R"({"Pre_ProChave":"NADA","Pre_TabPreChave":"T'1","Pre_Preco":1}])",
          " Tabela (VAREJO) 1/1");
  EXPECT_EQ("12:5:3.0000,13:6:9.0000,16:5:7.2500",
            Consulta("SELECT string_agg(concat_ws(':', pre_proid, pre_tabpreid, pre_preco), ',' ORDER BY pre_proid) "
                     "FROM preco"))
      << Logs();
  // The test set only the key, and SetUp had left the id at 0, so the 5 was found by the import
  // itself.
  EXPECT_EQ(5, core::TInicializadorWSLocal::GetDadosAmbiente()->ECFTabPreID());
  // Only the terminal's table reaches the product, search text included.
  EXPECT_EQ("7.2500|1.0000|true", Consulta("SELECT concat_ws('|', pro_preco, pro_descontomaximo, (pro_busca LIKE "
                                           "'%FtsComPrecoFts%')::text) FROM produto WHERE pro_id = 16"));
  EXPECT_EQ("0.0000", Consulta("SELECT pro_preco FROM produto WHERE pro_id = 13"));
  EXPECT_EQ("R|Pre_ProChave|NADA|Produto não encontrado [NADA]", Falhas(40));
  ASSERT_TRUE(Item("preco"));
  // The description is kept exactly as given, leading space included.
  EXPECT_EQ(" Tabela (VAREJO) 1/1", Item("preco")->DescricaoComplementarTabela());
  // A file's row is compared with the copies made before it, even those not yet with the server:
  // a price set in one file and set back in the next ends set back.
  EXPECT_TRUE(TServicoCarga::Importador("ImportaPreco")(
      *servico, "preco",
      Arquivo({{"c.json", R"([{"Pre_ProChave":"P1","Pre_TabPreChave":"T'1","Pre_Preco":7,"Pre_DescontoMaximo":1}])"},
               {"d.json", R"([{"Pre_ProChave":"P1","Pre_TabPreChave":"T'1","Pre_Preco":7.25,"Pre_DescontoMaximo":1}])"}})
          .get(),
      ""));
  // Before these two files the product already stood at 7.25. If the second file were compared
  // with that value, and not with the 7 still on its way, it would see no change, skip its copy
  // and leave the product at 7.
  EXPECT_EQ("7.2500", Consulta("SELECT pro_preco FROM produto WHERE pro_id = 16"));
}

// Deactivation goes down two levels: first the triggers of each campaign in the file, then the
// rules of each trigger in the file. The rules come in imports of their own, so here they stay
// off.
TEST_F(CargaProdutoLegadoTest, ATriggerFileDeactivatesItsCampaignsTriggersAndThenEachTriggersRulesOnce) {
  // Trigger 21 has a rule of each kind, and trigger 22 has one product rule. That one shows
  // whether a trigger absent from the file keeps its rules.
  const std::string regras =
      "INSERT INTO gatilhoaplicacao (gatxapl_chave, gatxapl_cprgatid) VALUES ('A1', 21);"
      "INSERT INTO gatilhoproduto (gatxpro_chave, gatxpro_cprgatid) VALUES ('P1', 21), ('P2', 22);"
      "INSERT INTO gatilhocliente (gatxcli_chave, gatxcli_cprgatid) VALUES ('L1', 21);";
  db->Exec("INSERT INTO campanhapromocao (cpr_id, cpr_chave) VALUES (30, 'C1');"
           "INSERT INTO campanhapromocaogatilho (cprxgat_id, cprxgat_chave, cprxgat_cprid) VALUES (21, 'G1', 30), "
           "(22, 'G2', 30);" + regras);
  const std::string linha = R"([{"CprXGat_Chave":"G1","CprXGat_CprChave":"C1","CprXGat_Ativo":true}])";
  // Puts the four tables into one line: triggers, application rules, product rules, client rules.
  // If any table were empty, its NULL would make the whole text NULL.
  const auto estado = [&] {
    return Consulta(
        "SELECT (SELECT string_agg(cprxgat_chave || ':' || cprxgat_ativo, ',' ORDER BY cprxgat_id) FROM "
        "campanhapromocaogatilho) || ' ' || (SELECT string_agg(gatxapl_ativo::text, ',') FROM gatilhoaplicacao) || ' ' "
        "|| (SELECT string_agg(gatxpro_chave || ':' || gatxpro_ativo, ',' ORDER BY gatxpro_id) FROM gatilhoproduto) "
        "|| ' ' || (SELECT string_agg(gatxcli_ativo::text, ',') FROM gatilhocliente)");
  };
  // Re-imported as a failed row: nothing is deactivated.
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(true);
  TServicoCarga::Importador("ImportaCampanhaPromocaoGatilho")(*servico, "campanhapromocaogatilho",
                                                              Linhas(linha).get(), "");
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
  EXPECT_EQ("G1:true,G2:true true P1:true,P2:true true", estado()) << Logs();
  Importa("ImportaCampanhaPromocaoGatilho", "campanhapromocaogatilho", linha);
  // G1 is switched off with its campaign's triggers and written back active, while G2 is not in
  // the file and stays off. Only G1's rules are switched off; P2 belongs to G2 and stays active.
  EXPECT_EQ("G1:true,G2:false false P1:false,P2:true false", estado()) << Logs();
  Importa("ImportaCampanhaPromocaoGatilho", "campanhapromocaogatilho",
          R"([{"CprXGat_Chave":"G3","CprXGat_CprChave":"C9"}])");
  EXPECT_EQ("R|CprXGat_Chave|G3|Campanha Promoção não encontrada [C9]", Falhas(901));
}

TEST_F(CargaProdutoLegadoTest, StateTaxRowsFollowTheirProductAndRatesWriteTheirValidityFirst) {
  // Three rows belong to product 16 and one to product 12, which serves to show that the update
  // keeps to its product.
  db->Exec("INSERT INTO impostouf (iuf_proid, iuf_ufid, iuf_proativo) VALUES (16, 1, true), (16, 2, true), "
           "(16, 3, true), (12, 1, true)");
  EXPECT_TRUE(TProdutosLegado(*servico).AtualizaImpostoUF(16, false, 4));
  EXPECT_EQ("16:false:4,16:false:4,16:false:4,12:true:0",
            Consulta("SELECT string_agg(concat_ws(':', iuf_proid, iuf_proativo::text, iuf_protipoproduto), ',' ORDER BY "
                     "iuf_id) FROM impostouf"));
  // A type of -1 means leave the type as it is: the rows go back to active and keep the 4 from the
  // call before.
  EXPECT_TRUE(TProdutosLegado(*servico).AtualizaImpostoUF(16, true, -1));
  EXPECT_EQ("true:4", Consulta("SELECT DISTINCT iuf_proativo || ':' || iuf_protipoproduto FROM impostouf WHERE "
                               "iuf_proid = 16"));

  // The first rate carries its validity period within the same row; the second has none and is
  // refused. Dates arrive with the day before the month, as the end date beginning with 30 shows.
  Importa("ImportaAliquota", "aliquota",
          R"([{"Ali_Chave":"A1","Ali_UfSigla":"SP","Ali_ChaveDaValidade":"V1","Ali_Fonte":"IBPT","Ali_Versao":"24.1",)"
          R"("Ali_Inicio":"01/01/2026 00:00:00","Ali_Fim":"30/06/2026 00:00:00","Ali_Nacional":4.2},)"
          R"({"Ali_Chave":"A2","Ali_UfSigla":"SP"}])");
  EXPECT_EQ("V1|2|2026-01-01 00:00:00|2026-06-30 00:00:00|IBPT|24.1",
            Consulta("SELECT concat_ws('|', alival_chave, alival_ufid, alival_inicio, alival_fim, alival_fonte, "
                     "alival_versao) FROM aliquotavalidade"))
      << Logs();
  // The rate must hold the id of the validity just written, which is why the validity is stored
  // first. The inner query also fails if there is more than one validity.
  EXPECT_EQ("A1|4.2000|true", Consulta("SELECT concat_ws('|', ali_chave, ali_nacional, (alival_id = (SELECT alival_id "
                                       "FROM aliquotavalidade))::text) FROM aliquota"));
  EXPECT_EQ("R|Ali_Chave|A2|Validade da Aliquotas(IBP) não encontrado [A2]", Falhas(75));
}

// Rows are matched by alternative key, not by product key. The flag is the text T or F, not a
// boolean.
TEST_F(CargaProdutoLegadoTest, TheGridUnionExcludesEachAlternativeKeySentAndConcludesNothing) {
  Importa("ImportaUniaoDeGrades", "uniaodegrades",
          R"([{"UniGra_ChaveAlternativa_Old":"ALT-A"},{"UniGra_ChaveAlternativa_Old":"ALT-P1"}])");
  // Product 11 also has an alternative key but was not sent, so it must stay at F.
  EXPECT_EQ("10:T,11:F,16:T", Consulta("SELECT string_agg(pro_id || ':' || pro_excluido, ',' ORDER BY pro_id) FROM "
                                       "produto WHERE pro_chavealternativa IS NOT NULL"));
  ASSERT_TRUE(Item("uniaodegrades"));
  EXPECT_EQ(2, Item("uniaodegrades")->NumeroRegistrosImportados());
  EXPECT_EQ(0, Item("uniaodegrades")->NumeroInconsistencias());
  // Although both rows went in without refusal, the item must not be marked as concluded.
  EXPECT_FALSE(Item("uniaodegrades")->StatusConclusao());
}

// One table of cases for the smaller importers, several pairing a good row with a refused one to
// show that a refusal does not stop its neighbour.
TEST_F(CargaProdutoLegadoTest, SideTablesTakeTheirListsAndReferencesAndRefuseUnderTheirOwnKeys) {
  struct Caso {
    const char* operacao;
    const char* tabela;
    // Table code under which this importer's refusals are recorded, and by which Falhas reads
    // them.
    int codigo;
    // An empty falhas demands that nothing was recorded. Where a reference may be missing, as with
    // the lot's lot_forid, the query spells out null, because concat_ws would otherwise drop it
    // unseen.
    std::string linhas, consulta, esperado, falhas;
  } casos[] = {
      {"ImportaEstoque", "estoque", 22, R"([{"Est_Chave":"E7","Est_Nome":"loja","Est_Ativo":false}])",
       "SELECT concat_ws('|', est_nome, est_lista) FROM estoque WHERE est_chave = 'E7'", "LOJA|[LOJA] - Desativado", ""},
      {"ImportaDepartamento", "departamento", 18, R"([{"Dep_Chave":"D7","Dep_Nome":"PADARIA","Dep_Ativo":true}])",
       "SELECT dep_lista FROM departamento WHERE dep_chave = 'D7'", "PADARIA", ""},
      {"ImportaEAN", "ean", 19, R"([{"EAN_Chave":"E1","EAN_ProChave":"P1","EAN_Codigo":"789"},{"EAN_Chave":"E2","EAN_ProChave":"X"}])",
       "SELECT string_agg(ean_chave || ':' || ean_proid, ',') FROM ean", "E1:16",
       "R|EAN_Chave|E2|Produto não encontrado [X]"},
      {"ImportaLote", "lote", 73, R"([{"Lot_Chave":"L1","Lot_ProChave":"P1"},{"Lot_Chave":"L2","Lot_ProChave":"X"}])",
       "SELECT string_agg(concat_ws(':', lot_chave, lot_proid, coalesce(lot_forid::text, 'null')), ',') FROM lote",
       "L1:16:null",
       "R|Lot_Chave|L2|Produto não encontrado [X]"},
      {"ImportaTabelaPreco", "tabelapreco", 46,
       R"([{"TabPre_Chave":"T9","TabPre_Nome":"Prazo","TabPre_Ativa":false,"TabPre_UfChave":"SP"}])",
       "SELECT tabpre_lista || ':' || tabpre_ufid || ':' || tabpre_filid FROM tabelapreco WHERE tabpre_chave = 'T9'",
       "[PRAZO] - Desativado:2:1", ""},
      {"ImportaPromocao", "promocao", 43,
       R"([{"Promo_Chave":"PR1","Promo_ProChave":"P1","Promo_MarChave":"M1","Promo_DepChave":"D1"},)"
       R"({"Promo_Chave":"PR2","Promo_ProChave":"X"}])",
       "SELECT string_agg(concat_ws(':', promo_chave, promo_sobre, promo_ordem, promo_marid), ',') FROM promocao",
       "PR1:CAFE - ACME - MERCEARIA:0:2", "R|Promo_Chave|PR2|Produto não encontrado [X]"},
      {"ImportaGrupoImagem", "grupoimagem", 60,
       R"([{"GruImg_Chave":"G1","GruImg_Letra":" ","GruImg_Descricao":"A"},{"GruImg_Chave":"G2","GruImg_Descricao":"B"}])",
       "SELECT string_agg(gruimg_chave || ':' || gruimg_lista, ',') FROM grupoimagem", "G1:A",
       "R|GruImg_Chave|G2| Letra não definida para o Grupo de Imagem (B)"},
  };
  // The price table row sends state SP and no branch, so it ends with state id 2 and the
  // placeholder branch 1. For image groups, a letter of one blank is accepted, while a missing
  // letter is refused.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Importa(c.operacao, c.tabela, c.linhas);
    EXPECT_EQ(c.esperado, Consulta(c.consulta)) << Logs();
    EXPECT_EQ(c.falhas, Falhas(c.codigo));
  }
}

}  // namespace
}  // namespace vx::dataload
