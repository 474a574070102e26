/*
 * Runs the configuration load service against a test database and a simulated middleware. A test
 * queues an answer holding a zipped JSON array, calls an import, then reads back the tables, the
 * status row and the progress item. TSituacaoImportacao is one shared instance: progress counts
 * and the retry flag live there between calls, so tests compare with an earlier value or restore
 * what they change. The text helpers are static and are checked first, with no database.
 */
#include "dataload/servico_carga_configuracao.h"

#include <functional>

#include "core/vexoll_exception.h"
#include "dataload/carga_fixture.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"

namespace vx::dataload {
namespace {

using SC = TServicoCargaClass;

// ---- texts ------------------------------------------------------------------------------

TEST(TextosCarga, CleanedAndSearchTextsAreMadeAsTheFrontEndSearchesThem) {
  // Joins both results into one text to fit the table. The first name starts as "x", so "PEDRO"
  // giving "x / " shows that a single word leaves the caller's first name untouched.
  const auto nomes = [](const std::string& completo) {
    std::string nome = "x", sobrenome;
    SC::SeparaNomes(completo, nome, sobrenome);
    return nome + " / " + sobrenome;
  };
  // Helpers with extra arguments are wrapped in lambdas that fix them, leaving one text in and one
  // text out. Some results are easy to misread. SplitPalavras returns the beginnings of a word
  // without the full word: "ABC" gives A and AB. SeparaTiposDeCaracteres also keeps the joined
  // form, sorted: "AB12" gives 12, AB and AB12. AlinhaDir pads on the left, so "12" becomes
  // "00012", but it cuts at the right end when the text is too long: "123456" at width 4 is
  // "1234".
  const struct {
    std::function<std::string(const std::string&)> f;
    const char* entrada;
    const char* saida;
  } casos[] = {
      {SC::Acentua, "Cartao de debito", "Cartão de débito"},
      {SC::Acentua, "C/C", "COM C"},
      {SC::Acentua, "transferencia do deposito", "transferência do depósito"},
      {[](const std::string& t) { return SC::RetiraAcento("", true, t); }, "Ação São", "ACAO SAO"},
      {[](const std::string& t) { return SC::RetiraAcento("", true, t); }, "Ação Ñandu µ½", "ACAO ÑANDU ="},
      {[](const std::string& t) { return SC::RetiraAcento(SC::ChrEspeciais(), false, t); }, "são?\x01£ok", "sao  ok"},
      {[](const std::string& t) { return SC::RetiraAcento(SC::ChrEspeciais(), true, t); }, "a?b\x7f\x01" "c", "A B  C"},
      {[](const std::string& t) { return SC::PrimeiraMaiuscula(t, true, true); }, "joao da silva s.a. nfc-e sp",
       "Joao da Silva S.A. NFC-e SP"},
      {nomes, "MARIA JOSE DOS SANTOS FILHO", "MARIA JOSE / DOS SANTOS FILHO"},
      {nomes, "ANA COSTA E SILVA", "ANA / COSTA E SILVA"},
      {nomes, "PEDRO", "x / "},
      {SC::SplitPalavras, "ABC", " A AB"},
      {SC::SplitPalavras, "COCA COLA", " C CO COL C CO COC"},
      {SC::SplitPalavras, "CASA CASAMENTO", " C CA CAS CASA CASAM CASAME CASAMEN CASAMENT"},
      {SC::SplitPalavras, "A", ""},
      {SC::SeparaTiposDeCaracteres, "AB12", "12 AB AB12"},
      {SC::SeparaTiposDeCaracteres, "coca-cola 2l", "2 2L COCA COCA-COLA COLA L"},
      {SC::SeparaTiposDeCaracteres, "abc123", "123 ABC ABC123"},
      {SC::SeparaTiposDeCaracteres, "1a2b", "1 1A 1A2B 2 2B A A2 B"},
      {SC::SeparaTiposDeCaracteres, "ação2x", "2 2X AÇÃO AÇÃO2 AÇÃO2X X"},
      {SC::SeparaTiposDeCaracteres, "12.345", "12 12.345 345"},
      {SC::SeparaTiposDeCaracteres, " Sabonete Liquido ", "SABONETE LIQUIDO"},
      {[](const std::string& t) { return SC::DocumentoMascara("1", t, false); }, "12345678000195",
       "12.345.678/0001-95"},
      {[](const std::string& t) { return SC::DocumentoMascara("0", t, false); }, "12345678901", "123.456.789-01"},
      {[](const std::string& t) { return SC::DocumentoMascara("2", t, false); }, "12345678901", ""},
      {[](const std::string& t) { return SC::DocumentoMascara("1", t, true); }, "AB-1", "AB-1"},
      {[](const std::string& t) { return SC::DocumentoMascara("0", t, false); }, "", ""},
      {[](const std::string& t) { return SC::AlinhaDir(t, 5, '0'); }, "12", "00012"},
      {[](const std::string& t) { return SC::AlinhaDir(t, 4, '0'); }, "123456", "1234"},
      {SC::RemoveTags, " <font size=\"3\">[a]</font><BR>{b} ", " a  b"},
      {SC::RemoveTagsComplementares, "Item: \"x\", DESCRICAO", "  x  "},
      {[](const std::string& t) { return SC::TemNumeros(t) ? "sim" : "não"; }, "ab1", "sim"},
      {[](const std::string& t) { return SC::TemNumeros(t) ? "sim" : "não"; }, "abc", "não"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.saida, c.f(c.entrada)) << c.entrada;
}

// ---- the database side ------------------------------------------------------------------

// Currencies 2 (USD) and 3 (EUR) beside the placeholder 1; products, barcodes, cards and
// fees for the deletion log.
constexpr const char* kDadosCarga = R"(
  INSERT INTO Moeda (MoedaChave, MoedaNome) VALUES ('USD', 'Dolar'), ('EUR', 'Euro');
  INSERT INTO Produto (ProdutoChaveAlternativa, ProdutoBusca) VALUES
    ('P1', 'ARROZ FtsTodosFts FtsAtivoFts'), ('P2', 'FEIJAO FtsAtivoFts');
  INSERT INTO EAN (EANCodigo, EANProdutoId) VALUES ('789', 2), ('789', 3), ('790', 2);
  INSERT INTO Cartao (CartaoChave) VALUES ('VISA');
  INSERT INTO CartaoTaxa (CartaoTaxaCartaoId, CartaoTaxaParcelas) VALUES (2, 1), (2, 3);
  INSERT INTO ParametroSistema (ParametroSistemaNome, ParametroSistemaValorTexto, ParametroSistemaValorBooleano)
    VALUES ('NOME_EMPRESA', '', NULL), ('USA_X', NULL, true);
  INSERT INTO Configuracao (ConfiguracaoNomeEmpresa) VALUES ('Loja Um');
  INSERT INTO SQL (SQLChave, SQLExpressao) VALUES ('F1', 'SELECT 1');
  INSERT INTO Endereco (ParticipanteId, EnderecoChave) VALUES (7, 'E1');)";

class ImportadorTest : public CargaBaseTest<TServicoCargaConfiguracao> {
 protected:
  // The base must run first, as it provides db and servico. A fatal failure inside it ends just
  // that function, so it is tested here before either is used.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    db->Exec(kDadosCarga);
    servico->SetGravarLogJSON(false);
  }
};

// Identity values start with the placeholder row at 1, so USD is 2 and EUR is 3. A key that finds
// nothing gives the caller's default, 1 or 0, and is not an error.
TEST_F(ImportadorTest, LookupsFindLocalIdsByBoundKeysAndFallBackToTheDefault) {
  const auto linha = Json(R"({"Chave":"EUR","Vazia":"","Aspas":"x' OR '1'='1","Nome":"","Ativo":false,)"
                          R"("Outro":"usd","End":"E1"})");
  const struct {
    // Name of the JSON member that holds the key, not the key itself: "Chave" leads to EUR and so
    // to id 3.
    const char* membro;
    int64_t padrao;
    // "NaoExiste" is no real table: had a statement been sent, the database would have raised an
    // error and UltimoErro would not be empty.
    const char* tabela;
    int64_t id;
  } casos[] = {
      {"Chave", 1, "Moeda", 3},
      {"Vazia", 1, "NaoExiste", 1},      // empty key: no statement at all
      {"Vazia", 0, "NaoExiste", 0},
      {"Aspas", 1, "Moeda", 1},          // bound, so simply not found
      {"Outro", 1, "Moeda", 1},
      {"Outro", 0, "Moeda", 0},
  };
  for (const auto& c : casos) {
    // "Outro" holds "usd" and misses the stored USD, so keys are compared with regard to letter
    // case.
    EXPECT_EQ(c.id, servico->RetornaIDRelacional(linha.get(), c.membro, c.padrao, "MoedaChave", "MoedaId", c.tabela))
        << c.membro << " " << c.tabela;
    EXPECT_EQ("", UltimoErro()) << c.membro;
  }
  TDados dados;
  servico->RetornaIDNome(linha.get(), "Chave", dados, 1, "MoedaChave", "MoedaNome", "MoedaId", "Moeda");
  EXPECT_EQ("3 Euro", std::to_string(dados.ID) + " " + dados.Nome);
  // Uses the same dados again: both fields must be overwritten on a miss, or the Euro of the call
  // before would remain.
  servico->RetornaIDNome(linha.get(), "Outro", dados, 1, "MoedaChave", "MoedaNome", "MoedaId", "Moeda");
  EXPECT_EQ("1 CHECKOUT:ESCOLHA", std::to_string(dados.ID) + " " + dados.Nome);
  EXPECT_EQ("[-- SEM NOME --] - Desativado", servico->RetornarLista(linha.get(), "Nome", "Ativo"));
  EXPECT_EQ("EUR", servico->RetornarLista(linha.get(), "Chave", "Outro"));  // not a Boolean: active
  // The address key is looked up within a participant: E1 belongs to 7, so the same key for
  // participant 8 gives 0.
  EXPECT_EQ(servico->RetornaIDEndereco(linha.get(), "End", 7), std::stoll(db->Scalar("SELECT EnderecoId FROM Endereco WHERE EnderecoChave = 'E1'")));
  EXPECT_EQ(0, servico->RetornaIDEndereco(linha.get(), "End", 8));
  // An unknown formula key gives an empty text, seen as nothing after the bar.
  EXPECT_EQ("SELECT 1|", servico->LeFormulaSQL("F1") + "|" + servico->LeFormulaSQL("F2"));
  EXPECT_EQ("Loja Um", servico->RetornaNomeDaEmpresa());
  EXPECT_TRUE(servico->RetornaParametroCfgBooleano("USA_X"));
  // NOME_EMPRESA exists but its Boolean column is NULL, and the other name is blank. Both read as
  // false.
  EXPECT_FALSE(servico->RetornaParametroCfgBooleano("NOME_EMPRESA") || servico->RetornaParametroCfgBooleano(" "));
  EXPECT_EQ("Dado obrigatório não informado:|", SC::MensagemDeNotificacao(1) + "|" + SC::MensagemDeNotificacao(2));
}

// The fourth argument is a list of keys already quoted for SQL, the fifth a single raw key. Giving
// both is refused through the error text, not an exception, and changes no row.
TEST_F(ImportadorTest, DeactivationTakesOneKeyOrAListAndRefusesBoth) {
  // The doubled quote stores the key A'B, which the list form must match further down.
  db->Exec("INSERT INTO Moeda (MoedaChave) VALUES ('A''B'), ('C'), ('D')");
  const auto ativas = [&] {
    // Leaves out the placeholder row and orders by id, so the text follows the order of insertion.
    return db->Scalar("SELECT string_agg(MoedaChave, ',' ORDER BY MoedaId) FROM Moeda WHERE MoedaAtiva AND MoedaId > 1");
  };
  servico->DesativaRegistrosTabela("Moeda", "MoedaAtiva", "", "'C'", "USD", "MoedaChave");
  EXPECT_EQ("USD,EUR,A'B,C,D", ativas());
  EXPECT_NE(std::string::npos, UltimoErro().find("Para desativar os registros de uma Tabela deve informar a chave "
                                                 "espeficica ou uma linha de chaves."))
      << UltimoErro();
  servico->DesativaRegistrosTabela("Moeda", "MoedaAtiva", "", "", "USD", "MoedaChave");
  servico->DesativaRegistrosTabela("Moeda", "MoedaAtiva", "", "'A''B', 'C'", "", "MoedaChave");
  // USD went through the single key, A'B and C through the list, which leaves EUR and D.
  EXPECT_EQ("EUR,D", ativas());
  // A table argument carrying a second statement must change nothing: the table still exists and
  // its active rows are the same.
  servico->DesativaRegistrosTabela("Moeda; DROP TABLE Moeda", "MoedaAtiva", "", "", "X", "MoedaChave");
  EXPECT_EQ("EUR,D", ativas());
}

// Rows are applied one by one and are not undone together: what came before a failure stays. The
// types come in mixed letter case and one key has blanks around it, both of which are accepted;
// the unknown type TT_XYZ is passed over without stopping the log.
TEST_F(ImportadorTest, TheDeletionLogAppliesItsRowsUntilOneFails) {
  // Plain concatenation with no JSON escaping, so the arguments must not hold quotes or
  // backslashes.
  const auto log = [](const char* tipo, const char* c1, const char* c2) {
    return std::string(R"({"LogExclusaoTabela":")") + tipo + R"(","LogExclusaoChave1":")" + c1 +
           R"(","LogExclusaoChave2":")" + c2 + R"("})";
  };
  Responde(RespostaComArquivo(
      4, "exclusao.zip",
      Zip({{"e.json", "[" + log("TT_EAN", "789", "P1") + "," + log("tt_tcp", "VISA", "3") + "," +
                          log("TT_GRA", " P1 ", "") + "," + log("TT_XYZ", "USD", "") + "]"}})));
  EXPECT_TRUE(servico->ExcluiRegistros());
  // P1 is product 2, so removing barcode 789 for it leaves 789:3, the same barcode on product 3.
  // Both keys of the row take part in the match.
  EXPECT_EQ("789:3,790:2", db->Scalar("SELECT string_agg(EANCodigo || ':' || EANProdutoId, ',' ORDER BY EANCodigo, "
                                      "EANProdutoId) FROM EAN"));
  // Of the two VISA fees, the one for 3 instalments is gone. The id condition leaves out the
  // placeholder row.
  EXPECT_EQ("1", db->Scalar("SELECT string_agg(CartaoTaxaParcelas::text, ',') FROM CartaoTaxa WHERE CartaoTaxaId > 1"));
  // P1 is deactivated, not deleted, and loses the FtsAtivoFts mark from its search text. The
  // replace turns P2's text into nothing if it is unchanged, so just "true|" is expected for it;
  // any change there would show.
  EXPECT_EQ("false|ARROZ FtsTodosFts true|", db->Scalar("SELECT string_agg(ProdutoAtivo::text || '|' || "
                                                      "replace(ProdutoBusca, 'FEIJAO FtsAtivoFts', ''), '' ORDER BY "
                                                      "ProdutoId) FROM Produto WHERE ProdutoId > 1"));
  // The row with the unknown type is among the four counted.
  EXPECT_EQ("4|0|true", StatusImportacao(802));
  EXPECT_EQ(2u, mw.Pedidos(kConsulta).size());  // the server time, then the log
  EXPECT_FALSE(servico->ExcluiRegistros());     // already imported in this load
  EXPECT_EQ(2u, mw.Pedidos(kConsulta).size());

  // A failing row stops the log: the one before it stays, the one after it is not applied.
  const auto arquivo =
      Arquivo({{"e.json", "[" + log("TT_EAN", "790", "P1") + "," + log("TT_TCP", "VISA", "x") + "," +
                              log("TT_EAN", "789", "P2") + "]"}});
  // Calls the file step directly, without a request. The second row has "x" where a number of
  // instalments is needed and fails: 790:2 is already gone by then, while 789:3, which the third
  // row would delete, remains.
  EXPECT_FALSE(servico->ExcluiArquivoRegistros(arquivo.get()));
  EXPECT_EQ("789:3", db->Scalar("SELECT string_agg(EANCodigo || ':' || EANProdutoId, ',') FROM EAN"));
  EXPECT_NE(std::string::npos, Item("exclusao")->MensagemErro().find("ExcluiRegistros")) << Item("exclusao")->MensagemErro();
  EXPECT_TRUE(PastaTemporariaVazia());
}

// Both files belong to one table import, so counts run on from the first to the second: two rows
// each give 4, not 2. A refused row makes the call return false, but the import still goes through
// to the end and is marked concluded.
TEST_F(ImportadorTest, AnArchiveOfTwoFilesImportsBothInOrderAndCountsOverBoth) {
  Responde(RespostaComArquivo(
      4, "cambio.zip",
      Zip({{"a.json", R"([{"CambioMoedaChave":"USD","CambioData":"01/02/2024","CambioValor":5},)"
                      R"( {"CambioMoedaChave":"EUR","CambioData":"01/02/2024","CambioValor":6,"CambioMoedaId":99}])"},
           {"b.json", R"([{"CambioMoedaChave":"USD","CambioData":"01/02/2024","CambioValor":7},)"
                      R"( {"CambioMoedaChave":"GBP","CambioData":"03/02/2024","CambioValor":8}])"}})));
  EXPECT_FALSE(servico->ImportaCambio());  // the last row was refused
  // The second file's USD rate updated the first one's; the appended id won over the row's 99.
  EXPECT_EQ("2:7.0000,3:6.0000", db->Scalar("SELECT string_agg(CambioMoedaId || ':' || CambioValor, ',' ORDER BY "
                                            "CambioMoedaId) FROM Cambio WHERE CambioId > 1"));
  // Four rows handled, one of them refused: GBP is not a known currency.
  EXPECT_EQ("4|1|true", StatusImportacao(61));
  const auto item = Item("Cambio");
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->StatusConclusao());
  EXPECT_EQ(4, item->NumeroRegistrosImportados());
  // Read from the shared instance, this shows that the second file did not start the progress
  // count again.
  EXPECT_EQ(4, TSituacaoImportacao::ObterInstancia()->RegistroAtual());
  // The refused row leaves a record of type R whose text names the missing currency and the date,
  // so it can be traced later.
  EXPECT_EQ("R|Dado obrigatório não informado: Chave do Moeda não localizada para câmbio da data (03/02/2024 "
            "00:00:00)",
            db->Scalar("SELECT CargaInconsistenciaTipo || '|' || CargaInconsistenciaErro FROM CargaInconsistencia"));
  // back() is the latest query sent. Its body must carry the table's type, 61, the same number the
  // status row is read with above.
  const auto pedido = Json(mw.Pedidos(kConsulta).back().Corpo);
  EXPECT_NE(std::string::npos, TJSONUtil::ToString(pedido.get()).find("\"Tipo\":61")) << TJSONUtil::ToString(pedido.get());
  EXPECT_NE(std::string::npos, TJSONUtil::ToString(pedido.get()).find("15/12/2026 10:00:00"));
  EXPECT_TRUE(PastaTemporariaVazia());
}

// Three steps that build on each other. The first leaves a complete status row, the second finds
// it and skips the table, and the third needs that row truncated before the service will ask
// again.
TEST_F(ImportadorTest, TheFlowOnEmptyResumedAndDatalessTables) {
  // An empty array: nothing written, false, the status row with its import times.
  mw.Responde(kConsulta, {{RespostaComArquivo(0, "moeda.zip", Zip({{"m.json", "[]"}}))}});
  EXPECT_FALSE(servico->ImportaMoeda());
  EXPECT_EQ("0|0|true", StatusImportacao(29));

  // Found complete in the run this one resumes: no request, no conclusion mark.
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // The items in memory were cleared just before, as in a new process, so the decision to skip can
  // come from the database row alone. The request count stays at 1, from the first step.
  EXPECT_FALSE(servico->ImportaMoeda());
  EXPECT_EQ(1u, mw.Pedidos(kConsulta).size());
  EXPECT_FALSE(Item("Moeda"));

  // No data: nothing imported, still concluded.
  db->Exec("TRUNCATE CargaStatus");
  // The middleware reports "no data" as an error code, yet this must count as a finished import
  // with nothing to do.
  mw.Responde(kConsulta, {{RespostaDeErro(std::to_string(enums::TEnumAPIResultCodConsultaSemDados), "Sem dados")}});
  EXPECT_FALSE(servico->ImportaMoeda());
  ASSERT_TRUE(Item("Moeda"));
  EXPECT_TRUE(Item("Moeda")->StatusConclusao());
  EXPECT_EQ("0|0|false", StatusImportacao(29));  // the query's row only
  // The currencies from the setup are still there: an empty answer does not clear the table.
  EXPECT_EQ("2,3", db->Scalar("SELECT string_agg(MoedaId::text, ',' ORDER BY MoedaId) FROM Moeda WHERE MoedaId > 1"));
}

TEST_F(ImportadorTest, ListTextsAndTheRetryModeThatCountsNothing) {
  // The incoming MoedaLista "velha" must be ignored: the list text is built again from the row,
  // here the symbol in upper case within brackets plus the suffix for an inactive currency.
  const auto arquivo = Arquivo({{"m.json", R"([{"MoedaChave":"JPY","MoedaSimbolo":"y","MoedaAtiva":false,)"
                                           R"("MoedaLista":"velha"}])"}});
  // The shared counter may hold a value from earlier work, so the test compares with it instead of
  // with zero.
  const int64_t antes = TSituacaoImportacao::ObterInstancia()->RegistroAtual();
  // Switched off again right after the call, because the flag lives in the shared instance and
  // would otherwise affect later imports.
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(true);
  EXPECT_TRUE(servico->ImportaArquivoMoeda(arquivo.get()));
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
  EXPECT_EQ("[Y] - Desativado", db->Scalar("SELECT MoedaLista FROM Moeda WHERE MoedaChave = 'JPY'"));
  EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens().empty());
  EXPECT_EQ(antes, TSituacaoImportacao::ObterInstancia()->RegistroAtual());
  // A retry stores the currency but leaves no trace of a table import: no item, no count and no
  // status row.
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM CargaStatus"));
}

// A refused row lets the import go on, but an exception from a row ends it and must reach the
// caller. Rows stored before it stay and are counted, while the table remains unfinished.
TEST_F(ImportadorTest, AStructuralErrorMidTableKeepsTheCountsCleansUpAndReachesTheCaller) {
  const auto arquivo = Arquivo({{"a.json", R"([{"MoedaChave":"A1"},{"MoedaChave":"A2"}])"},
                                {"b.json", R"([{"MoedaChave":"B1"}])"}});
  // Serves the same archive the test built, so the failure falls in the second file, after a
  // complete first one.
  mw.Responde(kConsulta, {{RespostaComArquivo(3, "moeda.zip", arquivo->Base64)}});
  const auto& importador = TServicoCargaConfiguracao::Importador("Moeda");
  const std::string erro = test::ErrorOf<std::exception>([&] {
    // Two nested steps: ImportaTabela asks for the data and keeps the status, then hands the
    // received file to this callback, which reads it row by row. The innermost function replaces
    // the importer's own handling of a row at that point, so the failure can be placed exactly.
    servico->ImportaTabela(importador, [&](const TArquivo* a) {
      return servico->ImportaArquivoTabela(importador, a, [](core::TJSONValue& linha, const std::vector<int64_t>&) {
        // A1 and A2 pass with true; B1 stands for a lost database connection.
        if (TJSONUtil::GetStr(&linha, "MoedaChave") == "B1")
          throw core::TVexollException("server closed the connection unexpectedly");
        return true;
      });
    });
  });
  EXPECT_EQ("server closed the connection unexpectedly", erro);
  // Ids up to 3 are the placeholder, USD and EUR. B1 is absent, so the failing row left nothing.
  EXPECT_EQ("A1,A2", db->Scalar("SELECT string_agg(MoedaChave, ',' ORDER BY MoedaChave) FROM Moeda WHERE MoedaId > 3"));
  // The table is not marked imported: a resumed load asks for it again.
  EXPECT_EQ("0|0|false", StatusImportacao(29));
  ASSERT_TRUE(Item("Moeda"));
  // The two rows of the first file stay counted in memory even though the status row above still
  // shows zero.
  EXPECT_EQ(2, Item("Moeda")->NumeroRegistrosImportados());
  EXPECT_NE(std::string::npos, Item("Moeda")->MensagemErro().find("server closed the connection"));
  EXPECT_FALSE(Item("Moeda")->StatusConclusao());
  // The temporary files must be removed on the way out of the exception too.
  EXPECT_TRUE(PastaTemporariaVazia());
}

}  // namespace
}  // namespace vx::dataload
