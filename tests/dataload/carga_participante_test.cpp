// The participant importer and the search texts against PostgreSQL and the scripted
// middleware: rows as the back office sends them, what lands in the newer-schema tables,
// and, through the test cluster's statement log, what was asked of the database.
#include <rapidjson/document.h>

#include <set>
#include <sstream>

#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {
namespace {

// The words of a search text.
std::set<std::string> PalavrasDaBusca(const std::string& texto) {
  // Splits on white space into whole words, so FTSSTARTFTS is found only where it stands alone and
  // not as the beginning of FTSSTARTFTSA, which a search in the text would accept.
  std::set<std::string> palavras;
  std::istringstream in(texto);
  for (std::string p; in >> p;) palavras.insert(p);
  return palavras;
}

// Rows the participants refer to (ids from 2 on, 1 stands for none).
constexpr const char* kReferenciasParticipante = R"(
  INSERT INTO Categoria1 (Categoria1Chave) VALUES ('C1');
  INSERT INTO Categoria2 (Categoria2Chave) VALUES ('C2');
  INSERT INTO Categoria3 (Categoria3Chave) VALUES ('C3');
  INSERT INTO ContaCorrente (ContaCorrenteChave) VALUES ('CC');
  INSERT INTO Fidelizacao (FidelizacaoChave) VALUES ('FI');
  INSERT INTO Pais (PaisChave) VALUES ('1058');
  INSERT INTO Plano (PlanoChave) VALUES ('PL');)";

class CargaParticipanteTest : public CargaBaseTest<TServicoCargaParticipante> {
 protected:
  // The reference rows go in before a test's import so that their keys resolve to id 2. A
  // first-load date of 0 is the state in which a changed participant does not yet rebuild pre-sale
  // texts.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    db->Exec(kReferenciasParticipante);
    servico->SetGravarLogJSON(false);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
  }
  // The date lives in an environment object that outlives the test; put back to 0, it cannot
  // switch the rebuilding on in a later one.
  void TearDown() override {
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
    CargaBaseTest::TearDown();
  }
  // The key is placed in the SQL as it is, so it must hold no apostrophe. Callers that join
  // columns put coalesce around those that may be null, since one null would make the whole ||
  // null.
  std::string Coluna(const std::string& chave, const std::string& expressao) {
    return db->Scalar("SELECT " + expressao + " FROM Participante WHERE ParticipanteChave = '" + chave + "'");
  }
  // "kind|key member|key value|message" of the failed rows of a table, oldest first.
  // Every statement the importers send from now on goes to the cluster's log; gives where
  // the log stands.
  std::string RegistraComandos() {
    // A setting made with ALTER DATABASE reaches sessions opened afterwards, not those already
    // open, so code whose statements are to be counted must connect after this call. The size
    // returned is the byte offset from which LinhasDoLog reads, kept as text because it goes back
    // into SQL.
    db->Exec("ALTER DATABASE " + db->Name() + " SET log_statement = 'all'");
    return db->Scalar("SELECT (pg_stat_file(" + kLogServidor + ")).size");
  }
  // The lines of the cluster's log after pDesde that hold pTrecho.
  int LinhasDoLog(const std::string& pDesde, const std::string& pTrecho) {
    const std::string log = db->Scalar("SELECT pg_read_file(" + kLogServidor + ", " + pDesde + ", (pg_stat_file(" +
                                       kLogServidor + ")).size - " + pDesde + ")");
    int n = 0;
    std::istringstream in(log);
    // A counted line must hold the fragment and either the database's name or LOG:. The further
    // lines of a statement written over several lines may have neither, so the fragment should
    // stand in its first line.
    for (std::string linha; std::getline(in, linha);)
      if (linha.find(db->Name()) != std::string::npos || linha.find("LOG:") != std::string::npos)
        n += linha.find(pTrecho) != std::string::npos;
    return n;
  }
  std::unique_ptr<TServicoCargaProduto> Produtos() {
    return std::make_unique<TServicoCargaProduto>(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
  }
  // An SQL expression, not a path: the server works it out, one directory above its data
  // directory, so it goes unquoted into the queries above.
  const std::string kLogServidor = "current_setting('data_directory') || '/../server.log'";
};

TEST_F(CargaParticipanteTest, ProductTextsCarryStartWordsPriceAndFlagWords) {
  struct Caso {
    const char* nome;
    int64_t preco;  // ten-thousandths
    bool balanca, controlado, ativo;
    std::vector<std::string> tem, naoTem;
  };
  // Start words are the beginnings of the first word and stop one letter short of it: ARROZ gives
  // A to ARRO but no FTSSTARTFTSARROZ. A price of 0 adds neither the price nor its flag word. The
  // second case, inactive and with a one-word name, carries no start word, and its raw price
  // 105000 reads 10.5000.
  const std::vector<Caso> casos = {
      {"ARROZ TIPO 1", 0, false, false, true,
       {"FTSSTARTFTS", "FTSSTARTFTSA", "FTSSTARTFTSAR", "FTSSTARTFTSARR", "FTSSTARTFTSARRO", "FtsAtivoFts", "ARROZ"},
       {"FTSSTARTFTSARROZ", "FtsComPrecoFts", "10.5000", "FtsBalancaFts", "FtsControladoFts"}},
      {"ARROZ", 105000, true, true, false,
       {"TERMO", "10.5000", "FtsComPrecoFts", "FtsBalancaFts", "FtsControladoFts"},
       {"FTSSTARTFTS", "FtsAtivoFts"}},
  };
  auto produtos = Produtos();
  for (const auto& c : casos) {
    const std::string texto = produtos->MontaBuscaProduto(c.nome, "", "UN", "termo", "", "", "",
                                                           platform::Currency::FromRaw(c.preco), c.balanca,
                                                           c.controlado, c.ativo, "", "", "");
    const auto palavras = PalavrasDaBusca(texto);
    for (const auto& p : c.tem) EXPECT_TRUE(palavras.count(p)) << c.nome << ": " << p << " in " << texto;
    for (const auto& p : c.naoTem) EXPECT_FALSE(palavras.count(p)) << c.nome << ": " << p << " in " << texto;
    // The blanks on both sides are part of the check: they keep the flag word a word of its own.
    EXPECT_NE(std::string::npos, texto.find(" FtsTodosFts ")) << texto;
    EXPECT_EQ(std::string::npos, texto.find_first_of("\r\n")) << texto;
    // The price follows the associated terms, right-aligned in 17 characters.
    if (c.preco) {
      // Ten blanks and the seven characters of 10.5000 fill the 17. The raw text is searched
      // because PalavrasDaBusca would lose the blanks.
      EXPECT_NE(std::string::npos, texto.find("TERMO" + std::string(10, ' ') + "10.5000")) << texto;
    }
  }
}

TEST_F(CargaParticipanteTest, ParticipantTextsCarryMaskedDocumentsAddressDocumentsAndTheActiveFlag) {
  struct Caso {
    const char* documento;
    bool ativo;
    const char* mascara;
  };
  // Fourteen bare digits come out masked, and a document that already has its punctuation stays as
  // it is.
  for (const Caso& c : {Caso{"12345678000195", true, "12.345.678/0001-95"}, Caso{"123.456.789-01", false, "123.456.789-01"}}) {
    const std::string texto =
        servico->MontaBuscaParticipante("Padaria Pão", "", c.documento, "", "", "", "", "", "", "", c.ativo, "0", "", "");
    EXPECT_TRUE(PalavrasDaBusca(texto).count(c.mascara)) << texto;
    EXPECT_TRUE(PalavrasDaBusca(texto).count("PAO")) << texto;
    // An active participant's text ends in the flag word, 12 characters with its blank. The size
    // is tested first because size() - 12 is unsigned: on a shorter text it would wrap and substr
    // would throw.
    EXPECT_EQ(c.ativo, texto.size() >= 12 && texto.substr(texto.size() - 12) == " FtsAtivoFts") << texto;
  }
  // A company's text holds its addresses' documents; a document is bound, never spliced in.
  db->Exec("INSERT INTO Participante (ParticipanteId, ParticipanteChave, ParticipanteRazaoSocial, ParticipanteTipoPessoa, "
           "ParticipanteDocumento, ParticipanteAtivo, ParticipanteAlteracaoDataHora) "
           "VALUES (50, 'PJ', 'EMPRESA', 1, '1''2', true, now()), (51, 'PF', 'PESSOA', 0, '', true, now());"
           "INSERT INTO Endereco (ParticipanteId, EnderecoDocumento, EnderecoDocumento2) VALUES "
           "(50, '11111111000191', 'IE9'), (50, '1''2', ''), (51, '22222222000191', '')");
  // The address whose document equals the participant's own, 1'2, is left out. The other gives its
  // document, its second document and the masked form of the first.
  EXPECT_EQ("11111111000191 IE9 11.111.111/0001-91", servico->DocumentosDoParticipante("50", "1'2"));
  servico->UpdateParticipante();
  const auto empresa = PalavrasDaBusca(Coluna("PJ", "ParticipanteBusca"));
  EXPECT_TRUE(empresa.count("11111111000191") && empresa.count("11.111.111/0001-91") && empresa.count("IE9"));
  EXPECT_TRUE(empresa.count("FtsAtivoFts"));
  EXPECT_TRUE(PalavrasDaBusca(Coluna("PF", "ParticipanteBusca")).count("22222222000191"));
  // The apostrophe in PJ's document would break a statement it was spliced into, and that would
  // show up here as an error.
  EXPECT_EQ("", UltimoErro());
}

TEST_F(CargaParticipanteTest, ChangedProductsAreRebuiltInPagesOfKeysEachCommitted) {
  db->Exec("INSERT INTO Produto (ProdutoChave, ProdutoNome, ProdutoPreco, ProdutoAlteracaoDataHora) "
           "SELECT 'P' || i, 'FEIJAO ' || i, 2, now() FROM generate_series(1, 1001) i");
  // Comes before Produtos() so that the service is made with the logging already set.
  const std::string desde = RegistraComandos();
  auto produtos = Produtos();
  // A limit one day ahead matches no product, so this run counts and asks for no page. The next
  // one, from the year 2000, finds the 1001 and takes three pages: 500, 500 and 1.
  produtos->AtualizaBuscaProdutos(platform::Now() + 1);
  produtos->AtualizaBuscaProdutos(platform::EncodeDate(2000, 1, 1));
  produtos.reset();
  EXPECT_EQ(2, LinhasDoLog(desde, "count(*) as TotalRegistros"));
  EXPECT_EQ(3, LinhasDoLog(desde, "order by ProdutoId limit 500"));
  // FEIJA is the longest start word of FEIJAO, one letter short of it, and the blank after it in
  // the pattern makes sure that the word ends there.
  EXPECT_EQ("1001", db->Scalar("SELECT count(*) FROM Produto WHERE ProdutoBusca LIKE '%FtsComPrecoFts%' "
                               "AND ProdutoBusca LIKE '%FTSSTARTFTSFEIJA %'"));
}

// ß and µ stay as they are because Windows-1252 has no capital for them, while ÿ becomes Ÿ, which
// lies outside Latin-1. Going back to lower case must give the first text again, so each pair is
// used in both directions.
TEST(CaixaCargaTest, UpperCaseFollowsTheWindows1252PairsNotTheLocale) {
  for (const auto& [minuscula, maiuscula] : std::vector<std::pair<std::string, std::string>>{
           {"ação é ü", "AÇÃO É Ü"}, {"ÿ š œ ž", "Ÿ Š Œ Ž"}, {"ß µ ñ", "ß µ Ñ"}}) {
    EXPECT_EQ(maiuscula, CaixaLatinaCarga(minuscula, true));
    EXPECT_EQ(minuscula, CaixaLatinaCarga(maiuscula, false));
  }
}

TEST(MembroCargaTest, OnePassFindsWhatTheJSONGettersFind) {
  // A name in several spellings, repeated, null, and of kinds other than the one asked for.
  const std::vector<std::string> nomes = {"Nome", "nome", "NOME", "Outro", "Falta"};
  // A name's position in the list is the index given to Membro and Texto. One object serves the
  // rows in turn and Localiza must run for each before it is asked, so a member left over from the
  // row before would be caught, most plainly by the empty object at the end.
  TMembrosLinhaCarga membros(nomes);
  for (const char* texto : {R"({"Nome":"a","nome":"b","NOME":"c","Nome":"d"})", R"({"nome":"b","NOME":"c"})",
                            R"({"NOME":"c","nome":1})", R"({"Nome":null,"nome":2,"NOME":"e"})",
                            R"({"Nome":3,"Nome":"x","nome":"f","NOME":4})", R"({"Outro":"y","Nome":1.5})",
                            R"({"nome":true,"NOME":false,"Outro":7})", R"({})"}) {
    std::string erro;
    const auto linha = core::TJSONUtil::ParseJSONText(texto, erro);
    ASSERT_TRUE(linha) << texto << erro;
    membros.Localiza(*linha);
    for (size_t i = 0; i < nomes.size(); ++i) {
      const std::string& nome = nomes[i];
      // Pointers are compared, so it must be the very same member: an equal value under another
      // spelling or in a duplicate would not do.
      EXPECT_EQ(core::TJSONUtil::GetValue(linha.get(), nome), MembroCarga(*linha, nome)) << texto << nome;
      EXPECT_EQ(core::TJSONUtil::GetValue(linha.get(), nome), membros.Membro(i)) << texto << nome;
      EXPECT_EQ(MembroTextoCarga(linha.get(), nome), membros.Texto(i)) << texto << nome;
      // Starts with old content, which must not remain when the name is missing or the member's
      // text is shorter.
      std::string reutilizado = "antes";
      EXPECT_EQ(MembroTextoCarga(linha.get(), nome), TextoMembroCarga(*linha, nome, reutilizado)) << texto << nome;
      // The getter of a kind takes the first spelling whose value is of that kind.
      const auto texto1 = [](const core::TJSONValue& v) { return v.IsString(); };
      // In the row with NOME as "c" and nome as 1, asking for the text of Nome passes over the
      // number and gives c. With no text under any spelling the pointer is null and GetStr gives
      // its default, the dash.
      const core::TJSONValue* comoTexto = MembroCarga(*linha, nome, texto1);
      EXPECT_EQ(core::TJSONUtil::GetStr(linha.get(), nome, "-"),
                comoTexto ? std::string(comoTexto->GetString(), comoTexto->GetStringLength()) : "-")
          << texto << nome;
      EXPECT_EQ(comoTexto, membros.Membro(i, texto1)) << texto << nome;
    }
  }
}

TEST(MembroCargaTest, OnePassRemovalTakesWhatRemovePairTakes) {
  // Spellings repeated and interleaved, a name all in lower case (its own lower spelling) and
  // one with no letters (all three spellings the same).
  for (const char* nome : {"Nome", "nome", "N_1", "1_2"}) {
    for (const char* texto :
         {R"({"Nome":1,"nome":2,"NOME":3,"Nome":4,"nome":5,"NOME":6,"x":7})", R"({"NOME":1,"nome":2,"Nome":3})",
          R"({"nome":1,"nome":2,"nome":3,"NOME":4})", R"({"n_1":1,"N_1":2,"N_1":3,"n_1":4})",
          R"({"1_2":1,"x":2,"1_2":3,"1_2":4,"1_2":5})", R"({"Outro":1})", R"({})"}) {
      // The text is parsed twice because both removals change their row in place: RemovePair on
      // one copy sets what RetiraMembroCarga must leave on the other.
      std::string erro;
      const auto esperada = core::TJSONUtil::ParseJSONText(texto, erro);
      const auto linha = core::TJSONUtil::ParseJSONText(texto, erro);
      ASSERT_TRUE(esperada && linha) << texto << erro;
      core::TJSONUtil::RemovePair(esperada.get(), nome);
      RetiraMembroCarga(*linha, nome);
      // Comparing the whole output also covers the order of the members that stay, not just which
      // of them do.
      EXPECT_EQ(core::TJSONUtil::ToString(esperada.get()), core::TJSONUtil::ToString(linha.get())) << texto << nome;
    }
  }
}

TEST_F(CargaParticipanteTest, ParticipantRowsAreRebuiltByTheirRules) {
  struct Caso {
    std::string linha;
    const char* chave;
    const char* colunas;
    const char* esperado;
  };
  // 7 characters and 70 x make 77. ParticipanteRazaoSocial is cut to 64 while ParticipanteNome
  // keeps the 77, and an accented letter counts as one, so the limit is in characters and not in
  // bytes.
  const std::string longa = "a ação " + std::string(70, 'x');
  // N1, a person, has its name built from both parts, ISENTO emptied and the missing CNPJSefaz set
  // to 1. N2's first part already ends in da Silva, so it is taken off there and not doubled in
  // the name. J1, a company, keeps ISENTO and its 5, and its 31-character trade name is cut to 30.
  // Country 249 is not in the table: J1 comes out foreign, while N2, which sends that flag as
  // false, does not.
  const std::vector<Caso> casos = {
      {R"({"ParticipanteChave":"N1","ParticipanteTipoPessoa":0,"ParticipanteRazaoSocial":"Maria Aparecida",)"
       R"("ParticipanteNomeFantasia":"da Silva","ParticipanteDocumento2":"ISENTO","ParticipantePaisChave":"1058"})",
       "N1",
       "ParticipanteNome || '|' || ParticipanteRazaoSocial || '|' || ParticipanteNomeFantasia || '|' || "
       "coalesce(ParticipanteDocumento2, '') || '|' || ParticipanteCNPJSefaz || '|' || ParticipanteEstrangeiro || '|' || "
       "ParticipantePaisId || '|' || ParticipanteCategoria1Id || '|' || coalesce(ParticipanteFidelizacaoId, 0)",
       "MARIA APARECIDA DA SILVA|MARIA APARECIDA|DA SILVA||1|false|2|1|0"},
      {R"({"ParticipanteChave":"N2","ParticipanteTipoPessoa":0,"ParticipanteRazaoSocial":"Jose da Silva ",)"
       R"("ParticipanteNomeFantasia":"da Silva","ParticipanteCNPJSefaz":0,"ParticipantePaisChave":"249",)"
       R"("ParticipanteCategoria1Chave":"C1","ParticipanteFidelizacaoChave":"FI","ParticipanteEstrangeiro":false})",
       "N2",
       "ParticipanteNome || '|' || ParticipanteRazaoSocial || '|' || ParticipanteNomeFantasia || '|' || "
       "ParticipanteCNPJSefaz || '|' || ParticipanteEstrangeiro || '|' || ParticipanteCategoria1Id || '|' || "
       "ParticipanteFidelizacaoId || '|' || ParticipantePaisId",
       "JOSE DA SILVA|JOSE|DA SILVA|1|false|2|2|1"},
      {(R"({"ParticipanteChave":"J1","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":")" + longa +
        R"(","ParticipanteNomeFantasia":"padaria do zé e filhos limitada","ParticipanteDocumento2":"ISENTO",)"
        R"("ParticipanteCNPJSefaz":5,"ParticipantePaisChave":"249","ParticipanteConjugeNome":"ana"})"),
       "J1",
       "length(ParticipanteRazaoSocial) || '|' || left(ParticipanteRazaoSocial, 8) || '|' || ParticipanteNomeFantasia "
       "|| '|' || length(ParticipanteNome) || '|' || ParticipanteDocumento2 || '|' || ParticipanteCNPJSefaz || '|' || "
       "ParticipanteEstrangeiro || '|' || ParticipanteConjugeNome",
       "64|A AÇÃO X|PADARIA DO ZÉ E FILHOS LIMITAD|77|ISENTO|5|true|ANA"},
      // Texts through the row's filter: a tab dropped, a character outside Windows-1252 a '?'.
      {R"({"ParticipanteChave":"F1","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":"Ana\tSouza Ω",)"
       R"("ParticipanteNomeFantasia":"lo\tja","ParticipanteConjugeNome":"bia\t","ParticipanteVinculadoParticipanteChave":"Z\tΩ"})",
       "F1",
       "ParticipanteRazaoSocial || '|' || ParticipanteNome || '|' || ParticipanteNomeFantasia || '|' || "
       "ParticipanteLista || '|' || ParticipanteConjugeNome || '|' || ParticipanteVinculadoParticipanteChaveVinculo",
       "ANASOUZA ?|ANASOUZA ?|LOJA|ANASOUZA ?|BIA|Z?"},
  };
  std::string linhas;
  // The cases become the rows of one file, so a value that leaked from one row into the next could
  // show in the results.
  for (const auto& c : casos) linhas += (linhas.empty() ? "[" : ",") + c.linha;
  // The rows are built before the file is written: keep their texts alive.
  const std::string arquivo = linhas + "]";
  EXPECT_TRUE(servico->ImportaArquivoParticipante(Linhas(arquivo).get())) << UltimoErro();
  for (const auto& c : casos) EXPECT_EQ(c.esperado, Coluna(c.chave, c.colunas)) << c.linha;
  EXPECT_EQ(4, servico->FQuantidadeParticipantes);
}

TEST_F(CargaParticipanteTest, TheFinalConsumerIsWrittenWithItsFixedMembersAndTheNextRowWithItsOwn) {
  // The final consumer is known by ConfiguracaoConsumidorFinalId, which points at participant 9,
  // and not by the name or document a row brings.
  db->Exec("INSERT INTO Participante (ParticipanteId, ParticipanteChave) VALUES (9, 'CF');"
           "INSERT INTO Configuracao (ConfiguracaoConsumidorFinalId) VALUES (9)");
  EXPECT_TRUE(servico->ImportaArquivoParticipante(
      Linhas(R"([{"ParticipanteChave":"CF","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":"Outro",)"
             R"("ParticipanteDocumento":"123","ParticipanteMatricula":"M1","ParticipanteAtivo":false},)"
             R"({"ParticipanteChave":"P2","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":"Loja",)"
             R"("ParticipanteDocumento":"456","ParticipanteAtivo":false,"ParticipanteEmail":"a@b"}])")
          .get()));
  const char* colunas =
      "ParticipanteRazaoSocial || '|' || coalesce(ParticipanteDocumento, '') || '|' || ParticipanteTipoPessoa || '|' || "
      "ParticipanteAtivo || '|' || ParticipanteConsumidorFinal || '|' || coalesce(ParticipanteMatricula, '') || '|' || "
      "ParticipanteEsferaGoverno || '|' || ParticipanteLista || '|' || ParticipantePaisId || '|' || "
      "coalesce(ParticipanteEmail, '') || '|' || ParticipanteDataNascimento";
  // The row's Outro, 123, type 1 and inactive flag give way to the fixed values, while its M1 is
  // kept.
  EXPECT_EQ("VENDA AO CONSUMIDOR||0|true|true|M1|O|VENDA AO CONSUMIDOR|1||2000-01-01", Coluna("CF", colunas));
  // The row after the final consumer must come out with its own members; none of the fixed ones
  // may be carried over.
  EXPECT_EQ("LOJA|456|1|false|false|a@b",
            Coluna("P2", "ParticipanteRazaoSocial || '|' || ParticipanteDocumento || '|' || ParticipanteTipoPessoa || "
                         "'|' || ParticipanteAtivo || '|' || ParticipanteConsumidorFinal || '|' || ParticipanteEmail"));
  // With no final consumer configured a row without a key is not taken for it.
  db->Exec("DELETE FROM Configuracao");
  // The key is empty and no final consumer is configured. Taking the two for equal would write a
  // second VENDA AO CONSUMIDOR, so the count must stay at the one stored above.
  servico->ImportaArquivoParticipante(Linhas(R"([{"ParticipanteChave":"","ParticipanteRazaoSocial":"Sem"}])").get());
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Participante WHERE ParticipanteRazaoSocial = 'VENDA AO CONSUMIDOR'"));
}

TEST_F(CargaParticipanteTest, TerminalRowsAreReKeyedAndLinksWaitForTheirParticipant) {
  // These rows are to be found by place and number together, not by their keys. 5000000000 does
  // not fit in 32 bits, so the number has to be handled as a 64-bit one.
  db->Exec("INSERT INTO Participante (ParticipanteChave, ParticipanteInclusaoId, ParticipanteInclusaoLocal) VALUES "
           "('T7', 7, '001'), ('T0', 0, '001'), ('TG', 5000000000, '002')");
  // P7 gives its number as text and PG as a number, and both match. PX has no place, P0 has the
  // number 0 and PN a text that is no number: these three match nothing and are stored as new
  // participants.
  EXPECT_TRUE(servico->ImportaArquivoParticipante(
      Linhas(R"([{"ParticipanteChave":"P7","ParticipanteInclusaoLocal":"001","ParticipanteInclusaoId":"7"},)"
             R"({"ParticipanteChave":"P0","ParticipanteInclusaoLocal":"001","ParticipanteInclusaoId":"0"},)"
             R"({"ParticipanteChave":"PX","ParticipanteInclusaoId":"7"},)"
             R"({"ParticipanteChave":"PG","ParticipanteInclusaoLocal":"002","ParticipanteInclusaoId":5000000000},)"
             R"({"ParticipanteChave":"PN","ParticipanteInclusaoLocal":"002","ParticipanteInclusaoId":"abc"},)"
             R"({"ParticipanteChave":"A","ParticipanteVinculadoParticipanteChave":"B"}])")
          .get()))
      << UltimoErro();
  EXPECT_EQ("6", db->Scalar("SELECT count(*) FROM Participante WHERE ParticipanteChave IN ('P7', 'P0', 'PX', 'PG', 'PN', 'A')"));
  EXPECT_EQ("7", Coluna("P7", "ParticipanteInclusaoId"));
  EXPECT_EQ("5000000000", Coluna("PG", "ParticipanteInclusaoId"));
  // T0 stays beside the new P0, since a number of 0 identifies no row. T7 and TG are gone under
  // their old keys because their rows were renamed.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Participante WHERE ParticipanteChave IN ('T0')"));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Participante WHERE ParticipanteChave IN ('T7', 'TG')"));
  // B is not stored yet, so A keeps an empty link id and B's key waits in the link-key column for
  // a later run.
  EXPECT_EQ("|B", Coluna("A", "coalesce(ParticipanteVinculadoParticipanteId::text, '') || '|' || "
                              "ParticipanteVinculadoParticipanteChaveVinculo"));
  // A later run, once the linked participant is in, resolves the link.
  EXPECT_TRUE(servico->ImportaArquivoParticipante(
      Linhas(R"([{"ParticipanteChave":"B"},{"ParticipanteChave":"A","ParticipanteVinculadoParticipanteChave":"B"}])")
          .get()));
  // Once B is found, its id is filled in and the waiting key is emptied. B stands before A in this
  // file.
  EXPECT_EQ(Coluna("B", "ParticipanteId") + "|", Coluna("A", "ParticipanteVinculadoParticipanteId || '|' || "
                                                             "coalesce(ParticipanteVinculadoParticipanteChaveVinculo, '')"));
}

TEST_F(CargaParticipanteTest, AChangedIdentificationRebuildsItsPreSaleTextsAfterTheFirstLoadOnly) {
  // Transactions 40, 41 and 42 belong to Q'1 and 43 to Q2. Types 50 and 60 get their texts
  // rebuilt; 42, of type 1, keeps its own even though its participant changes.
  db->Exec("INSERT INTO Participante (ParticipanteId, ParticipanteChave, ParticipanteRazaoSocial, ParticipanteTipoPessoa) "
           "VALUES (20, 'Q''1', 'VELHO', 1), (21, 'Q2', 'OUTRO', 1);"
           "INSERT INTO Cupom (CupomId, CupomNumero) VALUES (30, '777');"
           "INSERT INTO Transacao (TransacaoId, TransacaoTipo, TransacaoParticipanteId, TransacaoCupomId, TransacaoBusca) "
           "VALUES (40, 50, 20, 30, 'x'), (41, 60, 20, 30, 'x'), (42, 1, 20, 30, 'x'), (43, 50, 21, 30, 'x');"
           "INSERT INTO Documento (DocumentoTransacaoId, DocumentoOsMarca) VALUES (40, 'marca'), (41, 'm2'), (42, ''), (43, '')");
  // The name goes into both JSON and SQL without quoting, so it must hold no quotes of either
  // kind. The result tells for each transaction whether its text now holds the name.
  const auto importa = [&](const char* razao) {
    servico->ImportaArquivoParticipante(
        Linhas(std::string(R"([{"ParticipanteChave":"Q'1","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":")") +
               razao + R"("}])")
            .get());
    return db->Scalar("SELECT string_agg(TransacaoId || ':' || (TransacaoBusca LIKE '%' || '" + std::string(razao) +
                      "' || '%'), ' ' ORDER BY TransacaoId) FROM Transacao WHERE TransacaoId >= 40");
  };
  // With the first-load date at 0 no text is rebuilt, though the name sent for Q'1 is a new one.
  EXPECT_EQ("40:false 41:false 42:false 43:false", importa("PRIMEIRA"));
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(platform::EncodeDate(2026, 1, 1));
  EXPECT_EQ("40:true 41:true 42:false 43:false", importa("NOVO NOME"));
  EXPECT_NE(std::string::npos, db->Scalar("SELECT TransacaoBusca FROM Transacao WHERE TransacaoId = 40").find("MARCA"));
  // An answer of several files, each file's stored rows read while the file before is still
  // being written: Q'1 changed by one file and back by the next ends with its last name, and
  // Q2, in a file that shares no key with the one before, is compared too.
  const auto linhas = [](const std::string& chave, const std::string& razao, const char* outra) {
    return R"([{"ParticipanteChave":")" + std::string(outra) + R"(","ParticipanteTipoPessoa":1},)"
           R"({"ParticipanteChave":")" + chave + R"(","ParticipanteTipoPessoa":1,"ParticipanteRazaoSocial":")" + razao +
           R"("}])";
  };
  // Before this answer the stored name is NOVO NOME. Comparing b.json just with what was stored
  // before a.json was written would show no change and leave SEGUNDO in the texts.
  servico->ImportaArquivoParticipante(Arquivo({{"a.json", linhas("Q'1", "SEGUNDO", "F1")},
                                               {"b.json", linhas("Q'1", "NOVO NOME", "F2")},
                                               {"c.json", linhas("Q2", "TERCEIRO", "F3")}})
                                          .get());
  EXPECT_EQ("40:NOVO NOME 41:NOVO NOME 42: 43:TERCEIRO",
            db->Scalar("SELECT string_agg(TransacaoId || ':' || CASE WHEN TransacaoBusca LIKE '%NOVO NOME%' THEN "
                       "'NOVO NOME' WHEN TransacaoBusca LIKE '%TERCEIRO%' THEN 'TERCEIRO' ELSE '' END, ' ' "
                       "ORDER BY TransacaoId) FROM Transacao WHERE TransacaoId >= 40"));
}

TEST_F(CargaParticipanteTest, AccountLinksNeedTheirParticipantThenTheirAccount) {
  db->Exec("INSERT INTO Participante (ParticipanteChave) VALUES ('P1')");
  // PX comes with an unknown account too, yet a single failure is reported for it: the participant
  // is checked first and a miss ends the row. The import still returns true with two of its three
  // links refused.
  EXPECT_TRUE(servico->ImportaArquivoParticipanteContaCorrente(
      Linhas(R"([{"ParticipanteContaCorrenteParticipanteChave":"PX","ParticipanteContaCorrenteContaCorrenteChave":"CX"},)"
             R"({"ParticipanteContaCorrenteParticipanteChave":"P1","ParticipanteContaCorrenteContaCorrenteChave":"CY"},)"
             R"({"ParticipanteContaCorrenteParticipanteChave":"P1","ParticipanteContaCorrenteContaCorrenteChave":"CC"}])")
          .get()))
      << UltimoErro();
  EXPECT_EQ("R|ParticipanteContaCorrenteParticipanteChave|PX|Participante não encontrado [PX]\n"
            "R|ParticipanteContaCorrenteContaCorrenteChave|CY| C/C não encontrada [CY]",
            FalhasDaTabela(35));
  EXPECT_EQ(Coluna("P1", "ParticipanteId") + "|2|false|true",
            db->Scalar("SELECT ParticipanteContaCorrenteParticipanteId || '|' || ParticipanteContaCorrenteContaCorrenteId "
                       "|| '|' || ParticipanteContaCorrenteAtualizando || '|' || "
                       "(ParticipanteContaCorrenteAtualizacaoServidorDataHora IS NOT NULL) FROM ParticipanteContaCorrente "
                       "WHERE ParticipanteContaCorrenteId > 1"));
  const auto item = Item("ParticipanteContaCorrente");
  ASSERT_TRUE(item);
  // A refused link counts as failed only.
  EXPECT_EQ(1, item->NumeroRegistrosImportados());
  EXPECT_EQ(2, item->NumeroInconsistencias());
}

TEST_F(CargaParticipanteTest, NoParticipantRowsAskForNoChildTable) {
  // The registered lambdas fill this list by reference. The registry is static and outlives the
  // test, so the steps are set back to nullptr below before the list goes away.
  std::vector<std::string> filhas;
  const char* const kFilhas[] = {"ImportaEndereco", "ImportaCredito", "ImportaFornecedor", "ImportaTransportadora",
                                 "ImportaIndicador", "ImportaMarca"};
  for (const char* nome : kFilhas)
    TServicoCargaParticipante::RegistraEtapaFilha(nome, [&filhas, nome](auto&, auto&, auto&, auto, auto) {
      filhas.push_back(nome);
      return true;
    });
  mw.Responde(kConsulta, {{RespostaDeErro("8", "SEM DADOS CONSULTA TIPO 34")}});
  servico->ImportaParticipanteETabelasFilhas("", "", platform::EncodeDate(2026, 1, 1), platform::Now());
  // One request, for the participants: the answer without data ends the run before the child steps
  // and the account links.
  EXPECT_EQ(1u, mw.Pedidos(kConsulta).size());
  EXPECT_TRUE(filhas.empty());
  // With a participant the children follow, each given the run's arguments.
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "p.zip", Zip({{"p.json", R"([{"ParticipanteChave":"Z"}])"}}))},
                          {RespostaDeErro("8", "SEM DADOS CONSULTA TIPO 35")}});
  servico->ImportaParticipanteETabelasFilhas("", "Z", platform::EncodeDate(2026, 1, 1), platform::Now());
  for (const char* nome : kFilhas) TServicoCargaParticipante::RegistraEtapaFilha(nome, nullptr);
  EXPECT_EQ((std::vector<std::string>{"ImportaEndereco", "ImportaCredito", "ImportaFornecedor", "ImportaTransportadora",
                                      "ImportaIndicador", "ImportaMarca"}),
            filhas);
  // One request from the first run and two from the second: the participants, then the account
  // links with type 35. The replaced child steps send none of their own.
  EXPECT_EQ(3u, mw.Pedidos(kConsulta).size());
  EXPECT_NE(std::string::npos, mw.Pedidos(kConsulta)[2].Corpo.find("\"Tipo\":35")) << mw.Pedidos(kConsulta)[2].Corpo;
  EXPECT_NE(std::string::npos, mw.Pedidos(kConsulta)[1].Corpo.find("set_Clientes"));
}

}  // namespace
}  // namespace vx::dataload
