// The product tables of the class-based load against PostgreSQL.
#include <thread>

#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_produto.h"

namespace vx::dataload {
namespace {

// The class keys of a product in no class.
constexpr const char* kSemClassesProduto =
    R"("ProdutoClasse1Chave":"0","ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"0","ProdutoClasse4Chave":"0")";

// Each test writes through servico, the product load service, and reads the result back through
// db. The rows seeded in SetUp have ids of 100 and up, or small ids of their own. An id of 1 in an
// expected text therefore means that a row's key was "0", absent or unknown and the load fell back
// to row 1.
class CargaProdutoTest : public CargaBaseTest<TServicoCargaProduto> {
 protected:
  // The base builds servico and db, so it has to run first. A fatal failure inside the base's
  // SetUp ends only that function, which is why HasFatalFailure is asked before either pointer is
  // used.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    servico->SetGravarLogJSON(false);
    // The updates have no WHERE, so they must precede the inserts, or C1 to C4 would become '0' as
    // well. They let the class keys "0" of a test row match a stored class. The blank name of C2
    // and the 'NENHUM' of C4 are chosen for the complement text: the first leaves an empty place
    // between separators, the second adds nothing. P10 and P11 differ in flag, type and price so
    // that a copied value shows which product it came from.
    db->Exec(R"(
      UPDATE Classe1 SET Classe1Chave = '0'; UPDATE Classe2 SET Classe2Chave = '0';
      UPDATE Classe3 SET Classe3Chave = '0'; UPDATE Classe4 SET Classe4Chave = '0';
      INSERT INTO Classe1 (Classe1Id, Classe1Chave, Classe1Nome) VALUES (100, 'C1', 'ROUPA');
      INSERT INTO Classe2 (Classe2Id, Classe2Chave, Classe2Nome) VALUES (100, 'C2', '');
      INSERT INTO Classe3 (Classe3Id, Classe3Chave, Classe3Nome) VALUES (100, 'C3', 'VERAO');
      INSERT INTO Classe4 (Classe4Id, Classe4Chave, Classe4Nome) VALUES (100, 'C4', 'NENHUM');
      INSERT INTO Departamento (DepartamentoId, DepartamentoChave, DepartamentoNome) VALUES (100, 'D1', 'MODA');
      INSERT INTO Marca (MarcaId, MarcaChave, MarcaNome) VALUES (102, 'TD', 'TODOS'), (103, 'AD', 'A DEFINIR'),
        (104, 'RV', 'REVISAR'), (105, 'NK', 'NIKE');
      INSERT INTO Filial (FilialId, FilialChave) VALUES (100, 'F1');
      INSERT INTO Estoque (EstoqueId, EstoqueChave) VALUES (100, 'E1');
      INSERT INTO UnidadeFederativa (UnidadeFederativaId, UnidadeFederativaChave) VALUES (2, 'PR'), (3, 'SC');
      INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoTipoProduto, ProdutoPreco)
        VALUES (10, 'P10', 'CAMISA', true, '2', 12.5), (11, 'P11', 'CALCA', false, '3', 0);)");
  }
  // The environment object comes from a static getter and is not rebuilt with the fixture. A tax
  // regime set by one test would reach the next one if it were not put back to 0 here.
  void TearDown() override {
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetRegimeFiscal(0);
    CargaBaseTest::TearDown();
  }
  // Gives "imported/inconsistent" for a table's load item, or "none" when the table has no item.
  // What the first number covers depends on the table: Produto and GrupoImagem count a refused row
  // as well (three rows with one refused give "3/1"), while the child tables count written rows
  // (two rows with one refused give "1/1").
  std::string Contagem(const std::string& tabela) {
    const auto item = Item(tabela);
    return item ? std::to_string(item->NumeroRegistrosImportados()) + "/" + std::to_string(item->NumeroInconsistencias())
                : "none";
  }
};

// Covers an existing product, a refused one and a new one in a single file. The member "
// ProdutoUnidade" has a leading blank in its name on purpose and must still be read. PX names a
// class 3 that does not exist, which drops that row without stopping P20 after it.
TEST_F(CargaProdutoTest, ProductsTakeTheirReferencesPriceAndComplement) {
  ASSERT_TRUE(servico->ImportaArquivoProduto(Linhas(R"([
    {"ProdutoChave":"P10","ProdutoNome":"camisa","ProdutoPreco":99,"ProdutoKit":true,"ProdutoAtivo":true," ProdutoUnidade":" kg ",
     "ProdutoTipoProduto":"2","ProdutoDepartamentoChave":"D1","ProdutoMarcaChave":"NK","ProdutoClasse1Chave":"C1",
     "ProdutoClasse2Chave":"C2","ProdutoClasse3Chave":"0","ProdutoClasse4Chave":"C4"},
    {"ProdutoChave":"PX","ProdutoClasse1Chave":"0","ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"NOPE",
     "ProdutoClasse4Chave":"0","ProdutoNome":"x"},
    {"ProdutoChave":"P20","ProdutoNome":"nao usa --  bolo","ProdutoPreco":7,"ProdutoMarcaChave":"ZZ",
     "ProdutoAtivo":false,"ProdutoDepartamentoChave":"D1",)" +
                                                                     std::string(kSemClassesProduto) + "}]")
                                                                   .get()));
  // P10 keeps its stored 12.5 and its kit flag of false although the row says 99 and true, and the
  // new P20 starts at price 0 although the row says 7. P20's unknown brand ZZ becomes 1 and does
  // not refuse the row, unlike PX's unknown class. P10's complement ends in a separator because C2
  // has a blank name. PX has no line because it was not written.
  EXPECT_EQ(
      "P10|12.5000|false|true|1|100|105|100|100|1|100|MODA . NIKE . ROUPA . |CAMISA\n"
      "P20|0.0000|false|true|1|100|1|1|1|1|1|MODA|[  BOLO] - Desativado",
      db->Scalar("SELECT string_agg(ProdutoChave || '|' || ProdutoPreco || '|' || ProdutoKit || '|' || "
                 "ProdutoAtivoFilial || '|' || ProdutoMoedaId || '|' || ProdutoDepartamentoId || '|' || ProdutoMarcaId "
                 "|| '|' || ProdutoClasse1Id || '|' || ProdutoClasse2Id || '|' || ProdutoClasse3Id || '|' || "
                 "ProdutoClasse4Id || '|' || ProdutoComplemento || '|' || ProdutoLista, E'\\n' ORDER BY ProdutoChave) "
                 "FROM Produto WHERE ProdutoChave IN ('P10', 'P20', 'PX')"));
  // A failure reads as a mark, the key's field, the key's value and the message, for the table
  // code given, here 41 for products.
  EXPECT_EQ("R|ProdutoChave|PX|Classe 3 não encontrada.", FalhasDaTabela(41));
  EXPECT_EQ("kg", db->Scalar("SELECT ProdutoUnidade FROM Produto WHERE ProdutoChave = 'P10'"));
  // PX is part of the three and is also the one inconsistency, so the two numbers must not be
  // added to get the rows of the file.
  EXPECT_EQ("3/1", Contagem("Produto"));
  EXPECT_EQ(3, servico->FQuantidadeProdutos);
  EXPECT_NE(std::string::npos, db->Scalar("SELECT ProdutoBusca FROM Produto WHERE ProdutoChave = 'P10'").find("CAMISA"));
}

// Control characters can enter through any text of the row, so the name column and the search text
// are both checked. The same key P40 is used throughout, so the first round inserts and the later
// ones update.
TEST_F(CargaProdutoTest, StoredNamesAndSearchTextsKeepOnlyTheCharactersJSONTextsKeep) {
  // The doubled backslashes leave the escapes to the JSON reader, which turns them into a real tab
  // and a real control character; both are dropped with no blank put in their place, giving
  // BOLOFUBA. The third name holds real characters: the a with tilde is kept but not turned to
  // upper case, and the l with stroke becomes a question mark.
  const struct {
    const char* nome;
    const char* gravado;
  } casos[] = {{"bolo fuba", "BOLO FUBA"}, {"bolo\\tfuba\\u0001", "BOLOFUBA"}, {"p\u00e3o \u0142", "P\u00e3O ?"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(servico->ImportaArquivoProduto(
        Linhas(std::string(R"([{"ProdutoChave":"P40","ProdutoNome":")") + c.nome + R"(",)" + kSemClassesProduto + "}]")
            .get()));
    EXPECT_EQ(c.gravado, db->Scalar("SELECT ProdutoNome FROM Produto WHERE ProdutoChave = 'P40'"));
    // strpos counts from 1 and gives 0 when the character is absent, so "0|0" means that neither
    // the tab nor the control character is in the text.
    EXPECT_EQ("0|0", db->Scalar("SELECT strpos(ProdutoBusca, E'\\t') || '|' || strpos(ProdutoBusca, E'\\x01') "
                                "FROM Produto WHERE ProdutoChave = 'P40'"));
  }
  // Whichever text of the row brings them: the name's first word, the texts of the search
  // proper and those of the class part.
  for (const char* membro : {"ProdutoNome", "ProdutoDescricao", "ProdutoTermos", "ProdutoObservacao",
                             "ProdutoDescricaoDetalhada"}) {
    SCOPED_TRACE(membro);
    // The plain name is left out when the name itself is under test. Of two members with one name
    // the first is taken, so "bolo fuba" would otherwise hide the text being tested.
    ASSERT_TRUE(servico->ImportaArquivoProduto(
        Linhas(std::string(R"([{"ProdutoChave":"P40",)") +
               (std::string_view(membro) == "ProdutoNome" ? "" : R"("ProdutoNome":"bolo fuba",)") + "\"" + membro +
               R"(":"leite\tmo\u0002ca x",)" + kSemClassesProduto + "}]")
            .get()));
    const std::string busca = db->Scalar("SELECT ProdutoBusca FROM Produto WHERE ProdutoChave = 'P40'");
    EXPECT_EQ(std::string::npos, busca.find_first_of("\t\x02")) << busca;
    // The joined word shows that the characters were removed before the text was cut into words.
    // Had they been turned into blanks, LEITE, MO and CA would stand apart and the check above
    // would still pass.
    EXPECT_NE(std::string::npos, busca.find("LEITEMOCA")) << busca;
  }
}

// With no keyed product left in the table, the load has nothing to match a row against at the
// start of the call. A key written by the first file must still be recognised in the second, or
// P70 would be inserted twice.
TEST_F(CargaProdutoTest, ProductsOfATableWithoutKeysAreNewUntilWrittenInTheCall) {
  db->Exec("DELETE FROM Produto WHERE ProdutoChave IS NOT NULL");
  // Closes a row: the four class keys and the final brace. The leading comma is needed because it
  // follows the price in linha.
  const std::string sem = std::string(",") + kSemClassesProduto + "}";
  const auto linha = [&](const char* chave, const char* nome) {
    return std::string(R"({"ProdutoChave":")") + chave + R"(","ProdutoNome":")" + nome + R"(","ProdutoPreco":5)" + sem;
  };
  // The second file repeats a key of the first; a later call finds what the first one wrote.
  ASSERT_TRUE(servico->ImportaArquivoProduto(
      Arquivo({{"a.json", "[" + linha("P70", "um") + "]"},
               {"b.json", "[" + linha("P70", "dois") + "," + linha("P71", "tres") + "]"}})
          .get()));
  // P70 appears once, with the name from the second file, so the repeated key updated the row. The
  // price of 5 sent in each row is not stored for new products, hence 0.0000.
  EXPECT_EQ("P70|DOIS|0.0000,P71|TRES|0.0000",
            db->Scalar("SELECT string_agg(ProdutoChave || '|' || ProdutoNome || '|' || ProdutoPreco, ',' ORDER BY "
                       "ProdutoChave) FROM Produto WHERE ProdutoChave IS NOT NULL"));
  // Sets a price that no file row carries. If the next call took P70 for new, the price would come
  // out as 0; staying at 9 while the name changes to QUATRO proves an update of the stored row.
  db->Exec("UPDATE Produto SET ProdutoPreco = 9 WHERE ProdutoChave = 'P70'");
  ASSERT_TRUE(servico->ImportaArquivoProduto(Linhas("[" + linha("P70", "quatro") + "]").get()));
  EXPECT_EQ("QUATRO|9.0000",
            db->Scalar("SELECT ProdutoNome || '|' || ProdutoPreco FROM Produto WHERE ProdutoChave = 'P70'"));
  EXPECT_EQ("", FalhasDaTabela(41));
}

// Each round rewrites P30 with another brand and the same department, so the complement of the
// round before must be replaced too: after NK gives "MODA . NIKE", the unknown ZZ has to bring it
// back to "MODA".
TEST_F(CargaProdutoTest, BrandsInTheIgnoreTextStayOutOfTheComplement) {
  const struct {
    const char* marca;
    const char* complemento;
  } casos[] = {{"TD", "MODA"}, {"AD", "MODA"}, {"RV", "MODA"}, {"NK", "MODA . NIKE"}, {"ZZ", "MODA"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.marca);
    servico->ImportaArquivoProduto(Linhas(std::string(R"([{"ProdutoChave":"P30","ProdutoDepartamentoChave":"D1",)") +
                                          kSemClassesProduto + "," +
                                          R"("ProdutoMarcaChave":")" + c.marca + R"("}])")
                                       .get());
    EXPECT_EQ(c.complemento, db->Scalar("SELECT ProdutoComplemento FROM Produto WHERE ProdutoChave = 'P30'"));
  }
}

// What a row's reading takes: a flag only as a JSON boolean (a text or a number leaves the
// default), under its name, then its lower-case and upper-case spellings, the first of each
// that is a boolean; the first of two members of one name; the names and divisions treated,
// the texts trimmed and the detailed description without its complementary tags.
TEST_F(CargaProdutoTest, ARowsFlagsAreJSONBooleansUnderAnySpellingAndItsNamesDivisionsAndTextsAreTreated) {
  // E1 sends its active flag as a text and E2 as a number, so both keep the default of true. E3's
  // scale flag is false under its own name and true in lower case, and ends up true: the later
  // spelling replaces the earlier one. E4's null is no boolean either, so the upper-case false
  // counts. E2 repeats the name member and keeps "cha", the first.
  ASSERT_TRUE(servico->ImportaArquivoProduto(Linhas(R"([
    {"ProdutoChave":"E1","ProdutoNome":"  cafe  NAO TEM  moido ","ProdutoAtivo":"true","produtousabalanca":true,
     "PRODUTOUSOCONTROLADO":true,"ProdutoUnidade":" kg ","ProdutoTermos":"expresso","ProdutoReferencia":"R-1",
     "ProdutoReferenciaBasica":"RB","ProdutoObservacao":"obs","ProdutoDescricao":"desc","ProdutoEspecificacao":"esp",
     "ProdutoDescricaoDetalhada":" torra media<COMPLEMENTO>x</COMPLEMENTO> ","ProdutoDivisao":" bebida nao usa ",
     "produtonomedivisao":"quente--","ProdutoDepartamentoChave":"D1","ProdutoMarcaChave":"NK",
     "ProdutoClasse1Chave":"C1","ProdutoClasse2Chave":"C2","ProdutoClasse3Chave":"C3","ProdutoClasse4Chave":"0"},
    {"ProdutoChave":"E2","ProdutoNome":"cha","ProdutoNome":"outro","ProdutoAtivo":1,"ProdutoUsaBalanca":"T",
     "ProdutoSubDivisao":"","ProdutoNomeSubDivisao":null,"ProdutoDepartamentoChave":"0","ProdutoMarcaChave":"AD",)" +
                                                    std::string(kSemClassesProduto) + R"(},
    {"ProdutoChave":"E3","ProdutoNome":"","ProdutoAtivo":"x","produtoativo":false,"ProdutoUsaBalanca":false,
     "produtousabalanca":true,"PRODUTODIVISAO":"a  b",)" +
                                                    std::string(kSemClassesProduto) + R"(},
    {"ProdutoChave":"E4","ProdutoNome":"mate","ProdutoAtivo":null,"PRODUTOATIVO":false,"ProdutoMarcaChave":"NK",
     "ProdutoDepartamentoChave":"D1","ProdutoClasse1Chave":"0","ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"0",
     "ProdutoClasse4Chave":"C4"}])")
                                                 .get()));
  // concat_ws leaves out nulls but keeps empty texts, so the short lines of E2 to E4 show that
  // absent, null and empty texts are stored as null. In names and divisions each pair of blanks
  // shrinks to one in a single pass, so the four blanks left around the removed "NAO TEM" become
  // two. The detailed description is trimmed before its angle brackets turn into blanks, which is
  // why it still ends in one.
  EXPECT_EQ("", FalhasDaTabela(41));
  // The search texts by their digest.
  EXPECT_EQ("E1| CAFE  MOIDO |t|t|t|kg| BEBIDA |QUENTE|torra media COMPLEMENTO x /COMPLEMENTO |"
            "MODA . NIKE . ROUPA .  . VERAO|CAFE  MOIDO|0eaf9c3ad3a6cda5033bb7ad40cdbaf4\n"
            "E2|CHA|t|f|f|CHA|5e2d9424ccd59351f91624c47df445d7\n"
            "E3|f|t|f|A B|[-- SEM NOME --] - Desativado|21464bfea7d0a32b383c36b43ab310fe\n"
            "E4|MATE|f|f|f|MODA . NIKE|[MATE] - Desativado|de6607c6ce0e2429a3e1da2bb83d2eae",
            db->Scalar("SELECT string_agg(concat_ws('|', ProdutoChave, ProdutoNome, ProdutoAtivo, ProdutoUsaBalanca, "
                       "ProdutoUsoControlado, ProdutoUnidade, ProdutoDivisao, ProdutoSubDivisao, ProdutoNomeDivisao, "
                       "ProdutoNomeSubDivisao, ProdutoDescricaoDetalhada, ProdutoComplemento, ProdutoLista, "
                       "md5(ProdutoBusca)), E'\\n' ORDER BY ProdutoChave) FROM Produto WHERE ProdutoChave LIKE 'E%'"));
}

// ImpostoUF holds a copy of the product's flag and type, and a product file has to bring every
// state's row of that product up to date.
TEST_F(CargaProdutoTest, TaxRowsFollowTheProductWhenItsFlagOrTypeChanges) {
  db->Exec("INSERT INTO ImpostoUF (ImpostoUFProdutoId, ImpostoUFUnidadeFederativaId, ImpostoUFProdutoAtivo, "
           "ImpostoUFProdutoTipoProduto) VALUES (10, 1, true, 2), (10, 2, true, 2), (10, 3, true, 2)");
  // DISTINCT folds the three state rows into one text when they agree. A row left behind would
  // show as a second entry, such as "false:2,true:2", and fail the comparison.
  const auto estados = [&] {
    return db->Scalar("SELECT string_agg(DISTINCT ImpostoUFProdutoAtivo || ':' || ImpostoUFProdutoTipoProduto, ',') "
                      "FROM ImpostoUF WHERE ImpostoUFProdutoId = 10");
  };
  // The cases build on each other and must stay in this order: the first changes nothing, the
  // second changes the flag alone and the third the type alone, starting from the "true:2"
  // inserted above.
  const struct {
    const char* linha;
    const char* esperado;
  } casos[] = {
      {R"({"ProdutoChave":"P10","ProdutoAtivo":true,"ProdutoTipoProduto":"2",)", "true:2"},
      {R"({"ProdutoChave":"P10","ProdutoAtivo":false,"ProdutoTipoProduto":"2",)", "false:2"},
      {R"({"ProdutoChave":"P10","ProdutoAtivo":false,"ProdutoTipoProduto":"5",)", "false:5"},
  };
  for (const auto& c : casos) {
    servico->ImportaArquivoProduto(Linhas(std::string("[") + c.linha + kSemClassesProduto + "}]").get());
    EXPECT_EQ(c.esperado, estados()) << c.linha;
  }
  // Called directly, the update sets the flag and, with -1 as the type, leaves the stored type
  // alone: the 5 from the last case survives.
  ASSERT_TRUE(servico->AtualizaImpostoUF(10, true, -1));
  EXPECT_EQ("true:5", estados());
}

// A branch file changes products that are already stored and adds none. P99 is unknown here: the
// call returns false, yet P10's values are written and no failure is recorded under code 42.
TEST_F(CargaProdutoTest, BranchDataUpdatesLocalProductsOnly) {
  db->Exec("INSERT INTO ImpostoUF (ImpostoUFProdutoId, ImpostoUFProdutoAtivo) VALUES (10, true)");
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // Regime 3 has to run first. It leaves the tax row's flag at true, while regime 1 copies the
  // branch flag of false into it; in the other order the row would already be false when regime 3
  // was checked.
  for (int regime : {3, 1}) {
    SCOPED_TRACE(regime);
    ambiente->SetRegimeFiscal(regime);
    EXPECT_FALSE(servico->ImportaArquivoProdutoFilial(Linhas(R"([
      {"ProdutoChave":"P10","ProdutoAtivoFilial":false,"ProdutoCustoAquisicao":3.25,"ProdutoLocalizacao":"A1"},
      {"ProdutoChave":"P99","ProdutoAtivoFilial":false}])").get()));
    EXPECT_EQ("false|3.2500|A1", db->Scalar("SELECT ProdutoAtivoFilial || '|' || ProdutoCustoAquisicao || '|' || "
                                        "ProdutoLocalizacao FROM Produto WHERE ProdutoId = 10"));
    EXPECT_EQ(regime == 3 ? "t" : "f",
              db->Scalar("SELECT ImpostoUFProdutoAtivo FROM ImpostoUF WHERE ImpostoUFProdutoId = 10"));
    // The search text follows the flag in the branch.
    const std::string busca = db->Scalar("SELECT ProdutoBusca FROM Produto WHERE ProdutoId = 10");
    // Finding the name shows that the search text was rebuilt and is not empty, so the missing
    // FtsAtivoFts below means something. P10's own active flag is still true; the branch flag
    // alone takes the word out.
    EXPECT_NE(std::string::npos, busca.find("CAMISA"));
    EXPECT_EQ(std::string::npos, busca.find("FtsAtivoFts"));
  }
  EXPECT_EQ("", FalhasDaTabela(42));
}

// One table of cases serves six loads that share a rule: a row whose product is unknown is refused
// and reported, and the rows beside it are still written. Member pointers let a single loop call
// them all.
TEST_F(CargaProdutoTest, ChildRowsNeedTheirProductAndCountWhenWritten) {
  using TArquivoDe = bool (TServicoCargaProduto::*)(const TArquivo*);
  // In the kit case the product P11 exists and the item K9 does not, so the failure carries P11's
  // key and names K9 in its message. The balance row has an unknown branch as well, but the one
  // failure reported is the product's. The "?" keys of the additional and of the city are unknown
  // too, and those rows are written all the same.
  const struct {
    TArquivoDe arquivo;
    const char* tabela;
    int codigo;
    const char* linhas;
    const char* falhas;
    const char* contagem;
  } casos[] = {
      {&TServicoCargaProduto::ImportaArquivoKit, "Kit", 28,
       R"([{"KitProdutoChave":"P10","KitItemChave":"P11"},{"KitProdutoChave":"P11","KitItemChave":"K9"}])",
       "R|KitProdutoChave|P11|Produto do Item de Kit não encontrado [K9]", "1/1"},
      {&TServicoCargaProduto::ImportaArquivoEAN, "EAN", 19,
       R"([{"EANChave":"E1","EANProdutoChave":"P10"},{"EANChave":"E2","EANProdutoChave":"Q"}])",
       "R|EANChave|E2|Produto não encontrado [Q]", "1/1"},
      {&TServicoCargaProduto::ImportaArquivoSaldo, "Saldo", 77,
       R"([{"SaldoProdutoChave":"Q","SaldoFilialChave":"FX","SaldoEstoqueChave":"E1"}])",
       "R|SaldoProdutoChave|Q|Produto não encontrado [Q]", "0/1"},
      {&TServicoCargaProduto::ImportaArquivoSaldoDeLote, "Lote", 73,
       R"([{"LoteChave":"L1","LoteProdutoChave":"P10"},{"LoteChave":"L2","LoteProdutoChave":"Q"}])",
       "R|LoteProdutoChave|Q|Produto não encontrado [Q]", "1/1"},
      {&TServicoCargaProduto::ImportaArquivoAdicionalProduto, "AdicionalProduto", 80,
       R"([{"AdicionalProdutoChave":"A1","AdicionalProdutoProdutoChave":"P10","AdicionalProdutoAdicionalChave":"?"}])",
       "", "1/0"},
      {&TServicoCargaProduto::ImportaArquivoImpostoCidade, "ImpostoCidade", 25,
       R"([{"ImpostoCidadeProdutoChave":"P10","ImpostoCidadeCidadeChave":"?"},{"ImpostoCidadeProdutoChave":"Q"}])",
       "R|ImpostoCidadeProdutoChave|Q|Produto não encontrado [Q]", "1/1"},
  };
  // Every case loads a different table, so counts and failures of one do not run into those of the
  // next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    (servico.get()->*c.arquivo)(Linhas(c.linhas).get());
    EXPECT_EQ(c.falhas, FalhasDaTabela(c.codigo));
    EXPECT_EQ(c.contagem, Contagem(c.tabela));
  }
  // The kit flag follows the kit rows that were written: P10 gained one, while P11's only row was
  // refused and its flag stays false. The ids give the order, so the text reads P10 first.
  EXPECT_EQ("true|false", db->Scalar("SELECT string_agg(ProdutoKit::text, '|' ORDER BY ProdutoId) FROM Produto "
                              "WHERE ProdutoId IN (10, 11)"));
  // An unknown additional is stored as 0, not as the 1 that a product's unknown brand falls back
  // to. The city below behaves the same way.
  EXPECT_EQ("0", db->Scalar("SELECT AdicionalProdutoAdicionalId FROM AdicionalProduto WHERE AdicionalProdutoChave = 'A1'"));
  EXPECT_EQ("0", db->Scalar("SELECT ImpostoCidadeCidadeId FROM ImpostoCidade WHERE ImpostoCidadeProdutoId = 10"));
}

// Runs the whole path from the query's reply through the zipped file to the stored product
// balance, where the child row test above loads its lines directly.
TEST_F(CargaProdutoTest, ABalanceFileRecomputesTheProductBalance) {
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // Branch and stock are set to the keys used by the balance rows below and by the rows seeded in
  // SetUp.
  ambiente->SetCodFilial("F1");
  ambiente->SetCodEstoque("E1");
  const std::string saldo = RespostaComArquivo(
      2, "saldo.zip", Zip({{"s.json", R"([
        {"SaldoProdutoChave":"P10","SaldoFilialChave":"F1","SaldoEstoqueChave":"E1","SaldoEstoque":10,"SaldoReserva":3},
        {"SaldoProdutoChave":"P11","SaldoFilialChave":"F1","SaldoEstoqueChave":"E1","SaldoEstoque":4,"SaldoReserva":0}])"}}));
  mw.Responde(kConsulta, {{saldo}});
  servico->ImportaSaldo();
  // The product balance is stock less reserve: 10 - 3 = 7 for P10 and 4 - 0 = 4 for P11.
  EXPECT_EQ("7.0000|4.0000", db->Scalar("SELECT string_agg(ProdutoSaldo::text, '|' ORDER BY ProdutoId) FROM Produto "
                                        "WHERE ProdutoId IN (10, 11)"));
  // No file: nothing is recomputed.
  db->Exec("UPDATE Produto SET ProdutoSaldo = 0; DELETE FROM CargaStatus");
  // The balances were just set to 0 by hand and the load status was cleared. With an error in
  // place of a file, the sum must stay 0; a recomputation from the rows loaded before would bring
  // back 7 and 4.
  mw.Responde(kConsulta, {{RespostaDeErro("8", "sem dados")}});
  servico->ImportaSaldo();
  EXPECT_EQ("0", db->Scalar("SELECT sum(ProdutoSaldo)::int FROM Produto"));
  // TearDown resets the tax regime but not these two keys, so the test clears them itself to keep
  // them from later tests.
  ambiente->SetCodFilial("");
  ambiente->SetCodEstoque("");
}

// Checks the values the load fills in for the smaller tables when a row is sparse: the list text,
// the default additional match and the required letter of an image group.
TEST_F(CargaProdutoTest, SideTablesStoreListsAndTheirRules) {
  servico->ImportaArquivoClasse1(Linhas(R"([{"Classe1Chave":"K1"}])").get());
  servico->ImportaArquivoDepartamento(Linhas(R"([{"DepartamentoChave":"K1","DepartamentoNome":"casa",
                                                  "DepartamentoAtivo":false}])").get());
  servico->ImportaArquivoAdicional(Linhas(R"([{"AdicionalChave":"K1","AdicionalNome":"x"}])").get());
  servico->ImportaArquivoGrupoImagem(Linhas(R"([{"GrupoImagemChave":"G1","GrupoImagemLetra":" ","GrupoImagemDescricao":"a"},
    {"GrupoImagemChave":"G2","GrupoImagemLetra":"","GrupoImagemDescricao":"Bebidas"}])").get());
  // The row has no name and no flag. A class without a name is listed under this fixed text, and
  // without the brackets and suffix that an inactive row gets, as the department below shows.
  EXPECT_EQ("-- SEM NOME --", db->Scalar("SELECT Classe1Lista FROM Classe1 WHERE Classe1Chave = 'K1'"));
  EXPECT_EQ("[CASA] - Desativado", db->Scalar("SELECT DepartamentoLista FROM Departamento WHERE DepartamentoChave = 'K1'"));
  EXPECT_EQ("1", db->Scalar("SELECT AdicionalCorrespondenteId FROM Adicional WHERE AdicionalChave = 'K1'"));
  // A single blank is a valid letter and is stored untrimmed, while an empty text refuses the
  // group G2. The filter on the id leaves out row 1, which this file did not write.
  EXPECT_EQ("G1: ", db->Scalar("SELECT string_agg(GrupoImagemChave || ':' || GrupoImagemLetra, ',') FROM GrupoImagem "
                               "WHERE GrupoImagemId > 1"));
  EXPECT_EQ("R|GrupoImagemChave|G2|Dado obrigatório não informado: Letra não definida para o Grupo de Imagem (Bebidas)",
            FalhasDaTabela(60));
  // Both rows are counted although G2 was refused, as in the product table.
  EXPECT_EQ("2/1", Contagem("GrupoImagem"));
}

// The three products of the file are marked as deleted together or not at all. A trigger makes the
// second one fail, after the first has been updated and before the third.
TEST_F(CargaProdutoTest, AGridUnionIsAllOrNothing) {
  // The alternative keys must be filled before the trigger exists, because that update touches
  // product 11 and would be refused too. P12 is inserted, which a trigger on updates does not see.
  db->Exec("UPDATE Produto SET ProdutoChaveAlternativa = ProdutoChave;"
           "CREATE FUNCTION recusa_p11() RETURNS trigger AS $$ BEGIN IF NEW.ProdutoId = 11 THEN "
           "RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;"
           "CREATE TRIGGER recusa_p11 BEFORE UPDATE ON Produto FOR EACH ROW EXECUTE FUNCTION recusa_p11();"
           "INSERT INTO Produto (ProdutoId, ProdutoChave, ProdutoChaveAlternativa) VALUES (12, 'P12', 'P12')");
  EXPECT_FALSE(servico->ImportaArquivoUniaoDeGrades(Linhas(R"([{"UniGra_ChaveAlternativa_Old":"P10"},
    {"UniGra_ChaveAlternativa_Old":"P11"},{"UniGra_ChaveAlternativa_Old":"P12"}])").get()));
  // P10 was updated before P11 failed, so a count of 0 shows that its change was rolled back.
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Produto WHERE ProdutoExcluido = 'T'"));
  const auto item = Item("UniaoGrade");
  // The item is used through its pointer right after this, so the test has to stop here if it is
  // absent.
  ASSERT_TRUE(item);
  // The count keeps P10 although its change was undone, and it does not reach P12. The conclusion
  // flag below, not this number, tells that the load failed.
  EXPECT_EQ(1, item->NumeroRegistrosImportados());
  EXPECT_FALSE(item->StatusConclusao());
}

// An unknown state is accepted and an unknown product is not, so the two rows each have one wrong
// key. The first uses the inactive P11 of type 3, whose values differ from P10's.
TEST_F(CargaProdutoTest, StateTaxRowsKeepTheirProductsFlagAndUnknownStatesTakeOne) {
  servico->ImportaArquivoImpostoUF(Linhas(R"([{"ImpostoUFProdutoChave":"P11","ImpostoUFUnidadeFederativaChave":"XX"},
    {"ImpostoUFProdutoChave":"Q","ImpostoUFUnidadeFederativaChave":"PR"}])").get());
  // The state XX and the absent CFOP both become 1, while false and 3 are copied from P11, since
  // the row itself gives neither flag nor type.
  EXPECT_EQ("11|1|1|false|3", db->Scalar("SELECT ImpostoUFProdutoId || '|' || ImpostoUFUnidadeFederativaId || '|' || "
                                         "ImpostoUFCFOPId || '|' || ImpostoUFProdutoAtivo || '|' || "
                                         "ImpostoUFProdutoTipoProduto FROM ImpostoUF WHERE ImpostoUFId > 1"));
  EXPECT_EQ("R|ImpostoUFProdutoChave|Q|Produto não encontrado [Q]", FalhasDaTabela(26));
  EXPECT_EQ("1/1", Contagem("ImpostoUF"));
}

// A rate points to a validity row made of state, start and end. Rates with the same three share
// one row, and A1 and A2 write the same start date in two formats to show that the values are
// compared, not the texts.
TEST_F(CargaProdutoTest, RatesShareTheirValidityPeriod) {
  servico->ImportaArquivoAliquota(Linhas(R"([
    {"AliquotaChave":"A1","AliquotaUnidadeFederativaSigla":"PR","AliquotaInicio":"01/01/2026","AliquotaFim":"30/06/2026"},
    {"AliquotaChave":"A2","AliquotaUnidadeFederativaSigla":"PR","AliquotaInicio":"2026-01-01T00:00:00","AliquotaFim":"30/06/2026"},
    {"AliquotaChave":"A3","AliquotaUnidadeFederativaSigla":"SC","AliquotaInicio":"01/01/2026","AliquotaFim":"30/06/2026"},
    {"AliquotaChave":"A4","AliquotaUnidadeFederativaSigla":"ZZ","AliquotaInicio":"01/01/2026","AliquotaFim":"30/06/2026"},
    {"AliquotaChave":"A5","AliquotaUnidadeFederativaSigla":"PR","AliquotaFim":"30/06/2026"},
    {"AliquotaChave":"A6","AliquotaUnidadeFederativaSigla":"PR","AliquotaInicio":"garbage text","AliquotaFim":"30/06/2026"}])")
                                      .get());
  // The number after each key is the state of its validity row: PR is 2, SC is 3 and the unknown
  // ZZ falls back to 1. A3 has the same dates as A1 but another state, so it needs a row of its
  // own.
  EXPECT_EQ("A1:2 A2:2 A3:3 A4:1",
            db->Scalar("SELECT string_agg(a.AliquotaChave || ':' || v.AliquotaValidadeUnidadeFederativaId, ' ' "
                       "ORDER BY a.AliquotaChave) FROM Aliquota a JOIN AliquotaValidade v ON "
                       "v.AliquotaValidadeId = a.AliquotaValidadeId WHERE a.AliquotaChave IN ('A1','A2','A3','A4')"));
  EXPECT_EQ("1", db->Scalar("SELECT count(DISTINCT AliquotaValidadeId) FROM Aliquota WHERE AliquotaChave IN ('A1','A2')"));
  // No start: refused before anything is written.
  EXPECT_EQ("R|AliquotaChave|A5|Validade da Aliquotas(IBP) não encontrado [A5]", FalhasDaTabela(75));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM AliquotaValidade WHERE AliquotaValidadeInicio < '1900-01-01'"));
  // An unreadable date takes the load's start moment.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Aliquota WHERE AliquotaChave = 'A6'"));
  // Five rates were written, A6 with its unreadable date among them. The refused A5 is not part of
  // the five.
  EXPECT_EQ("5/1", Contagem("Aliquota"));
}

// The search text of a product, byte for byte: accents, long words, digits beside letters,
// markup, prices (the smallest, one wider than its 17 places) and each flag.
TEST(BuscaProdutoTextoTest, TextsAreFixedForAccentsLongWordsPricesAndFlags) {
  // The fields stand in the order of the initialisers below, which are positional. A field added
  // or moved here shifts every case, and several neighbours share a type, so the compiler may not
  // notice.
  struct Caso {
    const char *nome, *complemento, *unidade, *termo, *referenciaBasica, *referencia, *observacao;
    int64_t preco;  // ten-thousandths
    bool balanca, controlado, ativo;
    const char *descricaoDetalhada, *descricao, *especificacao, *esperado;
  };
  // The expected texts run in parts: whole words, FtsTodosFts, the shorter beginnings of words
  // ("BOLO" gives B, BO, BOL), the name's opening under FTSSTARTFTS, the class part under
  // FTSCLASSFTS and the flag words. A price of zero brings neither digits nor FtsComPrecoFts. A
  // raw 123456789 reads 12345.6789, and 10000000000000000 loses its last decimal to fit 17 places.
  // The name "  bolo  " starts with blanks and gets no FTSSTARTFTS words. Bytes that are not valid
  // UTF-8 pass through unchanged.
  const std::vector<Caso> casos = {
      {"Pão de Açúcar Orgânico", "MERCEARIA . AÇÚCAR", "kg", "doce", "", "", "Observação", 0, false, false, true, "",
       "Açúcar refinado", "1kg",
       "KG PAO DE ACUCAR ORGANICO ACUCAR REFINADO 1 1KG KG   DOCE FtsTodosFts  R RE REF REFI REFIN REFINA REFINAD "
         "P PA O OR ORG ORGA ORGAN ORGANI ORGANIC K D DO DOC D A AC ACU ACUC ACUCA 1 1K  FTSSTARTFTS FTSSTARTFTSP "
         "FTSSTARTFTSPA MERCEARIA FTSCLASSFTSACUCAR FTSCLASSFTSOBSERVACAO FTSCLASSFTS FTSCLASSFTSO FTSCLASSFTSOB "
         "FTSCLASSFTSOBS FTSCLASSFTSOBSE FTSCLASSFTSOBSER FTSCLASSFTSOBSERV FTSCLASSFTSOBSERVA FTSCLASSFTSOBSERVAC "
         "FTSCLASSFTSOBSERVACA FTSCLASSFTSM FTSCLASSFTSME FTSCLASSFTSMER FTSCLASSFTSMERC FTSCLASSFTSMERCE FTSCLASSFTSMERCEA "
         "FTSCLASSFTSMERCEAR FTSCLASSFTSMERCEARI FTSCLASSFTSA FTSCLASSFTSAC FTSCLASSFTSACU FTSCLASSFTSACUC FTSCLASSFTSACUCA "
         "FtsAtivoFts"},
      {"SUPERCALIFRAGILISTICEXPIALIDOCIOUS 500ML", "DEPTO . MARCA . C1", "UN", "abc-def/ghi", "AB-12/3", "X9Y_Z", "",
       123456789, true, true, false, "<font size=\"3\">Item: Descricao \"forte\"</font><BR>linha", "", "",
       "UN 500 500ML ML SUPERCALIFRAGILISTICEXPIALIDOCIOUS   12 3 AB AB-12/3 9 9Y X X9 X9Y X9Y_Z Y Z ABC ABC-DEF/GHI "
         "DEF GHI       12345.6789 FtsTodosFts  X X9 X9Y X9Y_ U S SU SUP SUPE SUPER SUPERC SUPERCA SUPERCAL SUPERCALI "
         "SUPERCALIF SUPERCALIFR SUPERCALIFRA SUPERCALIFRAG SUPERCALIFRAGI SUPERCALIFRAGIL SUPERCALIFRAGILI SUPERCALIFRAGILIS "
         "SUPERCALIFRAGILIST SUPERCALIFRAGILISTI SUPERCALIFRAGILISTIC SUPERCALIFRAGILISTICE SUPERCALIFRAGILISTICEX "
         "SUPERCALIFRAGILISTICEXP SUPERCALIFRAGILISTICEXPI SUPERCALIFRAGILISTICEXPIA SUPERCALIFRAGILISTICEXPIAL "
         "SUPERCALIFRAGILISTICEXPIALI SUPERCALIFRAGILISTICEXPIALID SUPERCALIFRAGILISTICEXPIALIDO SUPERCALIFRAGILISTICEXPIALIDOC "
         "SUPERCALIFRAGILISTICEXPIALIDOCI SUPERCALIFRAGILISTICEXPIALIDOCIO SUPERCALIFRAGILISTICEXPIALIDOCIOU M "
         "G GH D DE A AB ABC ABC- ABC-D ABC-DE ABC-DEF ABC-DEF/ ABC-DEF/G ABC-DEF/GH A AB AB- AB-1 AB-12 AB-12/ "
         "9 6 67 678 5 50 500 500M 1 12 123 1234 12345 12345. 12345.6 12345.67 12345.678  FTSSTARTFTS FTSSTARTFTSS "
         "FTSSTARTFTSSU FTSSTARTFTSSUP FTSSTARTFTSSUPE FTSSTARTFTSSUPER FTSSTARTFTSSUPERC FTSSTARTFTSSUPERCA FTSSTARTFTSSUPERCAL "
         "FTSSTARTFTSSUPERCALI FTSSTARTFTSSUPERCALIF FTSSTARTFTSSUPERCALIFR FTSSTARTFTSSUPERCALIFRA FTSSTARTFTSSUPERCALIFRAG "
         "FTSSTARTFTSSUPERCALIFRAGI FTSSTARTFTSSUPERCALIFRAGIL FTSSTARTFTSSUPERCALIFRAGILI FTSSTARTFTSSUPERCALIFRAGILIS "
         "FTSSTARTFTSSUPERCALIFRAGILIST FTSSTARTFTSSUPERCALIFRAGILISTI FTSSTARTFTSSUPERCALIFRAGILISTIC FTSSTARTFTSSUPERCALIFRAGILISTICE "
         "FTSSTARTFTSSUPERCALIFRAGILISTICEX FTSSTARTFTSSUPERCALIFRAGILISTICEXP FTSSTARTFTSSUPERCALIFRAGILISTICEXPI "
         "FTSSTARTFTSSUPERCALIFRAGILISTICEXPIA FTSSTARTFTSSUPERCALIFRAGILISTICEXPIAL FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALI "
         "FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALID FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALIDO FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALIDOC "
         "FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALIDOCI FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALIDOCIO FTSSTARTFTSSUPERCALIFRAGILISTICEXPIALIDOCIOU "
         "1 FTSCLASSFTSC FTSCLASSFTSC1 FTSCLASSFTSDEPTO FTSCLASSFTSFORTE FTSCLASSFTSLINHA FTSCLASSFTSMARCA FTSCLASSFTS "
         "FTSCLASSFTSM FTSCLASSFTSMA FTSCLASSFTSMAR FTSCLASSFTSMARC FTSCLASSFTSL FTSCLASSFTSLI FTSCLASSFTSLIN "
         "FTSCLASSFTSLINH FTSCLASSFTSF FTSCLASSFTSFO FTSCLASSFTSFOR FTSCLASSFTSFORT FTSCLASSFTSD FTSCLASSFTSDE "
         "FTSCLASSFTSDEP FTSCLASSFTSDEPT FTSCLASSFTSC FtsComPrecoFts FtsBalancaFts FtsControladoFts"},
      {"  bolo  ", "", "UN", "", "", "", "", 1, false, false, true, "", "", "",
       "UN BOLO                0.0001 FtsTodosFts  U B BO BOL 0 00 000 0 0. 0.0 0.00 0.000  FTSCLASSFTS FtsComPrecoFts "
         "FtsAtivoFts"},
      {"CAFE 1KG", "", "PCT", "", "", "", "", 10000000000000000, false, true, true, "", "", "",
       "PCT 1 1KG CAFE KG     1000000000000.000 FtsTodosFts  P PC K C CA CAF 1 1K 1 10 100 1000 10000 100000 "
         "1000000 10000000 100000000 1000000000 10000000000 100000000000 1000000000000 1000000000000. 1000000000000.0 "
         "1000000000000.00 0 00  FTSSTARTFTS FTSSTARTFTSC FTSSTARTFTSCA FTSSTARTFTSCAF  FTSCLASSFTS FtsComPrecoFts "
         "FtsAtivoFts FtsControladoFts"},
      {"A<BR>B [x]{y} ?½° Ç", "TODOS . ", "L", "t\r\nu", "", "", "It,em; Obs\nlinha", 105000, false, false, true, "",
       "c.d.e 10KG KG10 a-b-c", "2L",
       "L A B XY   C 10 10KG A A-B-C B C C.D.E D E KG KG10 2 2L L   T U          10.5000 FtsTodosFts  X K KG "
         "KG1 C C. C.D C.D. A A- A-B A-B- 5 50 500 2 1 10 10K 1 10 10. 10.5 10.50 10.500  FTSSTARTFTS FTSSTARTFTSB "
         "FTSSTARTFTSA FTSSTARTFTSA< FTSSTARTFTSA<B FTSSTARTFTSA<BR FTSSTARTFTSA  TODOS FTSCLASSFTS FTSCLASSFTS "
         "FTSCLASSFTS; FTSCLASSFTSOBS\x0a"
         "LINHA FTSCLASSFTS FTSCLASSFTST FTSCLASSFTSTO FTSCLASSFTSTOD FTSCLASSFTSTODO FTSCLASSFTSO FTSCLASSFTSOB "
         "FTSCLASSFTSL FTSCLASSFTSLI FTSCLASSFTSLIN FTSCLASSFTSLINH FtsComPrecoFts FtsAtivoFts"},
      {"", "", "", "", "", "", "", 0, false, false, false, "", "", "",
       " FtsTodosFts   FTSCLASSFTS"},
      {"ARROZ \xff\xfe TIPO", "X \xc3", "UN", "", "", "", "", 0, false, false, true, "", "", "",
       "UN ARROZ \xff"
         "\xfe"
         " TIPO FtsTodosFts  \xff"
         " U T TI TIP A AR ARR ARRO  FTSSTARTFTS FTSSTARTFTSA FTSSTARTFTSAR FTSSTARTFTSARR FTSSTARTFTSARRO X FTSCLASSFTS\xc3"
         " FTSCLASSFTS FtsAtivoFts"},
      {"Leite_Integral 1L-UHT caixa", "LATICINIOS . NESTLE . Bebidas . ", "cx", "leite longa-vida", "7891000", "LT.1L",
       "{obs} [x] Descricao", 45900, true, false, true, "DESCRICAO Itens ITEM", "Leite UHT", "12x1L",
       "CX 1 1L 1L-UHT CAIXA INTEGRAL L LEITE LEITE_INTEGRAL UHT LEITE UHT 1 12 12X 12X1L 1L L X X1 7891000 "
         "1 1L L LT LT.1L LEITE LONGA LONGA-VIDA VIDA           4.5900 FtsTodosFts  X V VI VID U UH L LT LT. LT.1 "
         "L LO LON LONG LONGA LONGA- LONGA-V LONGA-VI LONGA-VID L LE LEI LEIT LEITE LEITE_ LEITE_I LEITE_IN LEITE_INT "
         "LEITE_INTE LEITE_INTEG LEITE_INTEGR LEITE_INTEGRA I IN INT INTE INTEG INTEGR INTEGRA C C CA CAI CAIX "
         "7 78 789 7891 78910 789100 5 59 590 4 4. 4.5 4.59 4.590 1 1L 1L- 1L-U 1L-UH 1 12 12X 12X1  FTSSTARTFTS "
         "FTSSTARTFTSL FTSSTARTFTSLE FTSSTARTFTSLEI FTSSTARTFTSLEIT FTSSTARTFTSLEITE FTSSTARTFTSLEITE_ FTSSTARTFTSLEITE_I "
         "FTSSTARTFTSLEITE_IN FTSSTARTFTSLEITE_INT FTSSTARTFTSLEITE_INTE FTSSTARTFTSLEITE_INTEG FTSSTARTFTSLEITE_INTEGR "
         "FTSSTARTFTSLEITE_INTEGRA FTSSTARTFTSI FTSSTARTFTSIN FTSSTARTFTSINT FTSSTARTFTSINTE FTSSTARTFTSINTEG "
         "FTSSTARTFTSINTEGR FTSSTARTFTSINTEGRA LATICINIOS FTSCLASSFTSNESTLE FTSCLASSFTSBEBIDAS FTSCLASSFTS FTSCLASSFTS "
         "FTSCLASSFTSITENS FTSCLASSFTS FTSCLASSFTS FTSCLASSFTSOBS FTSCLASSFTSX FTSCLASSFTS FTSCLASSFTSO FTSCLASSFTSOB "
         "FTSCLASSFTSN FTSCLASSFTSNE FTSCLASSFTSNES FTSCLASSFTSNEST FTSCLASSFTSNESTL FTSCLASSFTSL FTSCLASSFTSLA "
         "FTSCLASSFTSLAT FTSCLASSFTSLATI FTSCLASSFTSLATIC FTSCLASSFTSLATICI FTSCLASSFTSLATICIN FTSCLASSFTSLATICINI "
         "FTSCLASSFTSLATICINIO FTSCLASSFTSI FTSCLASSFTSIT FTSCLASSFTSITE FTSCLASSFTSITEN FTSCLASSFTSB FTSCLASSFTSBE "
         "FTSCLASSFTSBEB FTSCLASSFTSBEBI FTSCLASSFTSBEBID FTSCLASSFTSBEBIDA FtsComPrecoFts FtsAtivoFts FtsBalancaFts"},
      // Line breaks that only appear once brackets go, a carriage return before one, and a
      // "<BR>" split by the tags' pass: each becomes one blank where it ends up whole.
      {"X\r[\n]Y<BR Z\r", "D . M", "un\r", "t\r\r\nu", "", "", "o\r{\n}p <BR>", 0, false, false, false,
       "d<B[R>\r\r\n", "", "",
       "UN\r X Y BR Z     T\r U FtsTodosFts  U B  FTSSTARTFTS FTSSTARTFTSB FTSSTARTFTS] FTSSTARTFTS]Y FTSSTARTFTS]Y< "
         "FTSSTARTFTS]Y<B D FTSCLASSFTSMD FTSCLASSFTSBR FTSCLASSFTS\r FTSCLASSFTS FTSCLASSFTSO P FTSCLASSFTS "
         "FTSCLASSFTSM FTSCLASSFTSB"},
  };
  // Each text is the same whatever the builder's thread made before it: in order, again, and
  // backwards on a thread of its own.
  const auto confere = [&](const auto& pCaso) {
    const auto& c = pCaso;
    // The builder is static and works on its arguments, so this test needs no fixture and no
    // database. FromRaw takes the price as ten-thousandths, with no rounding through a
    // floating-point value.
    const std::string texto = TServicoCargaProduto::TextoBuscaProduto(
        c.nome, c.complemento, c.unidade, c.termo, c.referenciaBasica, c.referencia, c.observacao,
        platform::Currency::FromRaw(c.preco), c.balanca, c.controlado, c.ativo, c.descricaoDetalhada, c.descricao,
        c.especificacao);
    // An expectation, not an assertion, so that one differing text does not hide the others. The
    // name labels the failure, since one case has every text empty.
    EXPECT_EQ(c.esperado, texto) << c.nome;
  };
  // The second round makes the first case follow the last one, an order that a single pass would
  // not try.
  for (int volta = 0; volta < 2; ++volta)
    for (const auto& c : casos) confere(c);
  // The lambda holds the cases and confere by reference, so the thread is joined in the same
  // statement. A std::thread destroyed while still joinable would end the program.
  std::thread([&] {
    for (auto c = std::rbegin(casos); c != std::rend(casos); ++c) confere(*c);
  }).join();
}

}  // namespace
}  // namespace vx::dataload
