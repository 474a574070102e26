// The participant's side tables and the bank-slip number stock against PostgreSQL and the
// scripted middleware.

#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

constexpr const char* kMetodoNossoNumeroTeste = "TVendaroAPI/ListaNossoNumero";

// The rows seeded here have ids from 2 on. Where an expected value shows id 1, the importer has
// fallen back to the row that stands for none.
class CargaTabelasParticipanteTest : public CargaBaseTest<TServicoCargaParticipante> {
 protected:
  // A fatal assertion in the base set-up leaves only that function, so the flag is checked before
  // servico and db are used.
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    servico->SetGravarLogJSON(false);
    // P1 and P2 share DOC-A, so one credit answer has to reach both, while P3 has DOC-B. City 1
    // gets the code 1111111 to make the fallback city recognisable in the expected texts.
    db->Exec(R"(
      INSERT INTO Participante (ParticipanteId, ParticipanteChave, ParticipanteDocumento, ParticipanteBusca)
        VALUES (2, 'P1', 'DOC-A', 'BUSCA P1'), (3, 'P2', 'DOC-A', 'BUSCA P2'), (4, 'P3', 'DOC-B', '');
      INSERT INTO UnidadeFederativa (UnidadeFederativaId, UnidadeFederativaChave, UnidadeFederativaSigla)
        VALUES (2, 'PR', 'PR');
      UPDATE Cidade SET CidadeCodigoIBGE = '1111111' WHERE CidadeId = 1;
      INSERT INTO Cidade (CidadeId, CidadeChave, CidadeNome, CidadeCodigoIBGE, CidadeUnidadeFederativaId)
        VALUES (2, 'CWB', 'CURITIBA', '4106902', 2), (3, 'SJO', 'SAO JORGE D''OESTE', '4125209', 2);)");
  }
  // The environment object is reached through a static getter and outlives the test, so a
  // laboratory flag or terminal code left set here would still hold in the next one.
  void TearDown() override {
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetBaseForcadaLaboratorio(false);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    CargaBaseTest::TearDown();
  }
  // In SQL a null operand makes the whole || null and string_agg skips nulls, so a failure with a
  // null column would be missing from this text, not shown with a gap.
  std::string Falhas(int tabela) {
    return db->Scalar(
        "SELECT string_agg(CargaInconsistenciaTipo || '|' || CargaInconsistenciaChaveValor || '|' || "
        "CargaInconsistenciaErro, E'\\n' ORDER BY CargaInconsistenciaId) FROM CargaInconsistencia "
        "WHERE CargaInconsistenciaTabela = " + std::to_string(tabela));
  }
  // "id|city|IBGE|document" of each address, by participant and key.
  std::string Enderecos() {
    // Just the document has a coalesce: an address with a null city or IBGE code would drop out of
    // the text altogether.
    return db->Scalar(
        "SELECT string_agg(ParticipanteId || ':' || EnderecoChave || '=' || EnderecoId || '|' || EnderecoCidadeId || "
        "'|' || EnderecoCodigoIBGE || '|' || coalesce(EnderecoDocumento, ''), ' ' ORDER BY ParticipanteId, "
        "EnderecoChave) FROM Endereco");
  }
};

// The city is found by three routes: E1 by its key, E2 by name and state because the key NONE is
// unknown, E3 by neither, which leaves city 1. Numbering starts at 101 for each participant
// without addresses, so an address id is unique only together with its participant.
TEST_F(CargaTabelasParticipanteTest, AddressesAreNumberedPerParticipantAndFindTheirCity) {
  // False does not mean that nothing was stored: the row of PX is refused while the other four are
  // written.
  ASSERT_FALSE(servico->ImportaArquivoEndereco(Linhas(R"([
    {"EnderecoChave":"E1","ParticipanteChave":"P1","EnderecoCidadeChave":"CWB","EnderecoDocumento":"D1"},
    {"EnderecoChave":"E2","ParticipanteChave":"P1","EnderecoCidadeChave":"NONE",
     "EnderecoCidadeNome":"Sao Jorge D'Oeste","EnderecoCidadeUnidadeFederativaSigla":"PR"},
    {"EnderecoChave":"E3","ParticipanteChave":"P1","EnderecoCidadeNome":"Nowhere",
     "EnderecoCidadeUnidadeFederativaSigla":"PR"},
    {"EnderecoChave":"E1","ParticipanteChave":"P2"},
    {"EnderecoChave":"E9","ParticipanteChave":"PX"}])").get()));
  // E2's name arrives as Sao Jorge D'Oeste and still finds city 3, so case does not matter and the
  // apostrophe must survive the query. E3 and P2's E1 carry city 1 with its code 1111111.
  EXPECT_EQ("2:E1=101|2|4106902|D1 2:E2=102|3|4125209| 2:E3=103|1|1111111| 3:E1=101|1|1111111|", Enderecos());
  EXPECT_EQ("R|E9|Participante não encontrado [E9]", Falhas(21));
  const auto item = Item("Endereco");
  ASSERT_TRUE(item);
  // A refused address stays out of the imported figure: the five rows make 4 imported and 1
  // failed.
  EXPECT_EQ(4, item->NumeroRegistrosImportados());
  EXPECT_EQ(1, item->NumeroInconsistencias());
  // A known key keeps its id; the next new one follows the highest.
  servico->ImportaArquivoEndereco(Linhas(R"([{"EnderecoChave":"E4","ParticipanteChave":"P1"},
    {"EnderecoChave":"E1","ParticipanteChave":"P1","EnderecoCidadeChave":"CWB","EnderecoDocumento":"D1"}])").get());
  EXPECT_EQ("2:E1=101|2|4106902|D1 2:E2=102|3|4125209| 2:E3=103|1|1111111| 2:E4=104|1|1111111| 3:E1=101|1|1111111|",
            Enderecos());
}

// The ids of an answer's addresses are read a file at a time: what was found, numbered or
// renamed in a file before, and what a row renames, is what the rows after it see.
TEST_F(CargaTabelasParticipanteTest, AnAnswersFilesNumberTheirAddressesAsOneAnswer) {
  // The highest id is 7 for P1 and 4 for P2, and P3 has no address yet. TMP carries the pair CX1
  // and 5, by which a later row can find it and give it another key.
  db->Exec("INSERT INTO Endereco (EnderecoId, ParticipanteId, EnderecoChave, EnderecoInclusaoId, EnderecoInclusaoLocal) "
           "VALUES (7, 2, 'E1', NULL, NULL), (3, 3, 'TMP', 5, 'CX1'), (4, 3, 'E2', NULL, NULL)");
  // The third row of a.json matches TMP by CX1 and 5 and renames it E8. The fourth names E8
  // without that pair and must find the renamed address instead of adding one. E5 comes in both
  // files, first with an unknown city key, then with CWB.
  servico->ImportaArquivoEndereco(Arquivo(
      {{"a.json", R"([{"EnderecoChave":"E1","ParticipanteChave":"P1","EnderecoCidadeChave":"CWB"},
                     {"EnderecoChave":"E5","ParticipanteChave":"P1","EnderecoCidadeChave":"NONE"},
                     {"EnderecoChave":"E8","ParticipanteChave":"P2","EnderecoInclusaoLocal":"CX1",
                      "EnderecoInclusaoId":5},
                     {"EnderecoChave":"E8","ParticipanteChave":"P2","EnderecoCidadeChave":"SJO"}])"},
       {"b.json", R"([{"EnderecoChave":"E6","ParticipanteChave":"P1"},
                     {"EnderecoChave":"E5","ParticipanteChave":"P1","EnderecoCidadeChave":"CWB"},
                     {"EnderecoChave":"E2","ParticipanteChave":"P2"},
                     {"EnderecoChave":"E9","ParticipanteChave":"P2"},
                     {"EnderecoChave":"E1","ParticipanteChave":"P3","EnderecoCidadeChave":"SJO"},
                     {"EnderecoChave":"E1","ParticipanteChave":"PX"}])"}})
                                      .get());
  // P1 goes on from 7 with E5=8 and E6=9, and E5 keeps 8 on its second visit while its city moves
  // from 1 to 2. P2's E8 keeps TMP's id 3, and E9 gets 4 + 1 = 5. P3 starts at 101.
  EXPECT_EQ("2:E1=7|2|4106902| 2:E5=8|2|4106902| 2:E6=9|1|1111111| 3:E2=4|1|1111111| 3:E8=3|3|4125209| "
            "3:E9=5|1|1111111| 4:E1=101|3|4125209|",
            Enderecos());
  EXPECT_EQ("R|E1|Participante não encontrado [E1]", Falhas(21));
}

// A store's addresses name their country and type on every row. Those tables do not change
// during the step, so each key is looked up once an answer: a look-up a row took the block of
// the file before along with it, and 100,000 rows made 200,000 round trips. The reads of the
// two tables are counted by views in their place that number the rows a read finds.
TEST_F(CargaTabelasParticipanteTest, CountriesAndAddressTypesAreLookedUpOnceAKeyInAnAnswer) {
  db->Exec("INSERT INTO Pais (PaisId, PaisChave) VALUES (7, 'BR');"
           "INSERT INTO TipoEndereco (TipoEnderecoId, TipoEnderecoChave) VALUES (5, 'ENT')");
  ContaLidas({"Pais", "TipoEndereco"});
  servico->ImportaArquivoEndereco(Arquivo(
      {{"a.json", R"([{"EnderecoChave":"E1","ParticipanteChave":"P1","EnderecoCidadePaisChave":"BR",
                      "EnderecoTipoEnderecoChave":"ENT"},
                     {"EnderecoChave":"E2","ParticipanteChave":"P1","EnderecoCidadePaisChave":"BR",
                      "EnderecoTipoEnderecoChave":"NONE"},
                     {"EnderecoChave":"E1","ParticipanteChave":"P2","EnderecoCidadePaisChave":"BR",
                      "EnderecoTipoEnderecoChave":"ENT"}])"},
       {"b.json", R"([{"EnderecoChave":"E3","ParticipanteChave":"P1","EnderecoCidadePaisChave":"BR",
                      "EnderecoTipoEnderecoChave":"NONE"},
                     {"EnderecoChave":"E1","ParticipanteChave":"P3","EnderecoTipoEnderecoChave":"ENT"}])"}})
                                      .get());
  EXPECT_EQ("2:E1=7|5 2:E2=7|1 2:E3=7|1 3:E1=7|5 4:E1=1|5",
            db->Scalar("SELECT string_agg(ParticipanteId || ':' || EnderecoChave || '=' || EnderecoCidadePaisId || "
                       "'|' || EnderecoTipoEnderecoId, ' ' ORDER BY ParticipanteId, EnderecoChave) FROM Endereco"));
  // As many rows found as one read of each of the three keys finds.
  const std::string daCarga = LidasContadas();
  // The expected tally is not a written number: LidasDe runs one read of each key and its count is
  // compared with the load's. BR stands in four of the five rows, so a look-up for each row would
  // find more. The load's own figure is fetched first, before these extra reads are sent.
  EXPECT_EQ(LidasDe("SELECT PaisId FROM Pais WHERE PaisChave = 'BR';"
                    "SELECT TipoEnderecoId FROM TipoEndereco WHERE TipoEnderecoChave = 'ENT';"
                    "SELECT TipoEnderecoId FROM TipoEndereco WHERE TipoEnderecoChave = 'NONE'"),
            daCarga);
}

// A file's look-ups run beside the block of the file before, on a connection that does not see
// it: what that file numbered must come from the answer, what was there before from the table.
TEST_F(CargaTabelasParticipanteTest, AFilesLookUpsBesideTheBlockBeforeNumberAsOneAnswer) {
  db->Exec("INSERT INTO Endereco (EnderecoId, ParticipanteId, EnderecoChave) VALUES (7, 2, 'E1'), (4, 3, 'E2')");
  servico->ImportaArquivoEndereco(Arquivo(
      {{"a.json", R"([{"EnderecoChave":"E1","ParticipanteChave":"P1"},{"EnderecoChave":"E5","ParticipanteChave":"P1"},
                     {"EnderecoChave":"E8","ParticipanteChave":"P2"}])"},
       {"b.json", R"([{"EnderecoChave":"E6","ParticipanteChave":"P1"},{"EnderecoChave":"E5","ParticipanteChave":"P1"},
                     {"EnderecoChave":"E2","ParticipanteChave":"P2"},{"EnderecoChave":"E9","ParticipanteChave":"P2"},
                     {"EnderecoChave":"E1","ParticipanteChave":"P3"},{"EnderecoChave":"E2","ParticipanteChave":"P3"}])"}})
                                      .get());
  // P2 shows why both sources are needed: E8 takes 4 + 1 = 5 in a.json, and E9 in b.json must get
  // 6, where the table alone would still give 5. E5, met in both files, stays 8. P3's two rows
  // take 101 and 102.
  EXPECT_EQ("2:E1=7 2:E5=8 2:E6=9 3:E2=4 3:E8=5 3:E9=6 4:E1=101 4:E2=102",
            db->Scalar("SELECT string_agg(ParticipanteId || ':' || EnderecoChave || '=' || EnderecoId, ' ' "
                       "ORDER BY ParticipanteId, EnderecoChave) FROM Endereco"));
}

// Both passes send the same document, and the environment's laboratory flag alone decides whether
// the stored one stays or is replaced. The address is put back before each pass because an import
// may have changed it.
TEST_F(CargaTabelasParticipanteTest, ALaboratoryBaseKeepsTheLaboratoryDocument) {
  const struct {
    bool laboratorio;
    const char* esperado;
  } casos[] = {{true, "40718293000155"}, {false, "99999999000199"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.laboratorio);
    db->Exec("DELETE FROM Endereco; INSERT INTO Endereco (EnderecoId, ParticipanteId, EnderecoChave, EnderecoDocumento) "
             "VALUES (101, 2, 'E1', '40718293000155')");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetBaseForcadaLaboratorio(c.laboratorio);
    servico->ImportaArquivoEndereco(
        Linhas(R"([{"EnderecoChave":"E1","ParticipanteChave":"P1","EnderecoDocumento":"99999999000199"}])").get());
    EXPECT_EQ(c.esperado, db->Scalar("SELECT EnderecoDocumento FROM Endereco WHERE EnderecoChave = 'E1'"));
  }
}

// Three requests, three outcomes: DOC-A is pending and gets its answer, DOC-B was answered in 2018
// and keeps OLD although a new answer arrives, and DOC-C is pending but its answer does not fit
// the column.
TEST_F(CargaTabelasParticipanteTest, CreditAnswersFillPendingRequestsAndTheirParticipantsOnly) {
  db->Exec(R"(INSERT INTO Credito (CreditoDocumento, CreditoCodigo, CreditoRespostaDataHora)
                VALUES ('DOC-A', 'PEND', '2016-05-01'), ('DOC-B', 'OLD', '2018-03-01'), ('DOC-C', 'PEND', '2016-01-01'))");
  // The bad row of DOC-C stands between the others, so the write of DOC-A before it must survive
  // the failure. Dates arrive with the day first: 31/12/2027 is stored as 2027-12-31.
  servico->ImportaArquivoCredito(Linhas(R"([
    {"CreditoDocumento":"DOC-A","CreditoValorConcedido":1500.5,"CreditoValidade":"31/12/2027","CreditoCodigo":"OK-A"},
    {"CreditoDocumento":"DOC-C","CreditoValorConcedido":1,"CreditoCodigo":"a code far longer than the forty characters of the column"},
    {"CreditoDocumento":"DOC-B","CreditoValorConcedido":900,"CreditoValidade":"31/12/2027","CreditoCodigo":"OK-B"}])")
                                    .get());
  // The last field tells whether the answer time is later than 2017-01-01. DOC-A moves from 2016
  // to true, DOC-B was true before, and DOC-C stays false with its code PEND.
  EXPECT_EQ("DOC-A|1500.5000|2027-12-31|OK-A|true DOC-B|0.0000||OLD|true DOC-C|0.0000||PEND|false",
            db->Scalar("SELECT string_agg(CreditoDocumento || '|' || CreditoValorConcedido || '|' || "
                       "coalesce(CreditoValidade::text, '') || '|' || CreditoCodigo || '|' || "
                       "(CreditoRespostaDataHora > '2017-01-01'), ' ' ORDER BY CreditoDocumento) FROM Credito "
                       "WHERE CreditoId > 1"));
  // The participants of the answered document get the limit; an unanswered one keeps its own.
  EXPECT_EQ("P1|1500.5000|2027-12-31 P2|1500.5000|2027-12-31 P3|0.0000|",
            db->Scalar("SELECT string_agg(ParticipanteChave || '|' || ParticipanteLimiteCredito || '|' || "
                       "coalesce(ParticipanteValidadeLimiteCredito::text, ''), ' ' ORDER BY ParticipanteChave) "
                       "FROM Participante WHERE ParticipanteId > 1"));
  const auto item = Item("Credito");
  ASSERT_TRUE(item);
  // Unlike in the address import, the refused row counts in both figures here: three rows give 3
  // imported and 1 failed.
  EXPECT_EQ(3, item->NumeroRegistrosImportados());
  EXPECT_EQ(1, item->NumeroInconsistencias());
}

TEST_F(CargaTabelasParticipanteTest, ListTablesStoreTheirListTextsAndTheirOwnRules) {
  using TArquivoDe = bool (TServicoCargaParticipante::*)(const TArquivo*);
  // A row without a name is listed as "-- SEM NOME --", an inactive one stands in brackets
  // followed by " - Desativado", and accented letters get their capitals. In the promissory format
  // the TAB and BR marks become a tab and a line feed, the closing script mark is dropped and
  // lower case is kept.
  const struct {
    TArquivoDe arquivo;
    const char* linha;
    const char* consulta;
    const char* esperado;
  } casos[] = {
      {&TServicoCargaParticipante::ImportaArquivoCategoria1, R"({"Categoria1Chave":"K1"})",
       "SELECT Categoria1Lista FROM Categoria1 WHERE Categoria1Chave = 'K1'", "-- SEM NOME --"},
      {&TServicoCargaParticipante::ImportaArquivoConcorrente,
       R"({"ConcorrenteChave":"K2","ConcorrenteNome":"acme","ConcorrenteAtivo":false})",
       "SELECT ConcorrenteLista FROM Concorrente WHERE ConcorrenteChave = 'K2'", "[ACME] - Desativado"},
      {&TServicoCargaParticipante::ImportaArquivoMarca, R"({"MarcaChave":"K3","MarcaNome":"marca ação","MarcaAtiva":true})",
       "SELECT MarcaNome || '/' || MarcaLista FROM Marca WHERE MarcaChave = 'K3'", "MARCA AÇÃO/MARCA AÇÃO"},
      {&TServicoCargaParticipante::ImportaArquivoContaCorrente,
       R"({"ContaCorrenteChave":"K4","ContaCorrenteNome":"Loja","ContaCorrenteFormatoPromissoria":"a<TAB>b<BR>c</script>d"})",
       "SELECT ContaCorrenteFormatoPromissoria FROM ContaCorrente WHERE ContaCorrenteChave = 'K4'", "a\tb\ncd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    EXPECT_TRUE((servico.get()->*c.arquivo)(Linhas(std::string("[") + c.linha + "]").get())) << UltimoErro();
    EXPECT_EQ(c.esperado, db->Scalar(c.consulta));
  }
}

// A step that gets no file returns false, yet its control item must be concluded, so false is not
// a sign of an unfinished table.
TEST_F(CargaTabelasParticipanteTest, ReferenceTablesAreConcludedEvenWithoutAFile) {
  mw.Responde(kConsulta, {{RespostaDeErro("8", "SEM DADOS")}});
  // The braced list gives auto one single type, so a step can join it only if its signature
  // matches the others.
  for (auto etapa : {&TServicoCargaParticipante::ImportaCategoria1, &TServicoCargaParticipante::ImportaCategoria2,
                     &TServicoCargaParticipante::ImportaCategoria3, &TServicoCargaParticipante::ImportaConcorrente,
                     &TServicoCargaParticipante::ImportaContaCorrente, &TServicoCargaParticipante::ImportaMedico})
    EXPECT_FALSE((servico.get()->*etapa)());
  for (const char* tabela : {"Categoria1", "Categoria2", "Categoria3", "Concorrente", "ContaCorrente", "Medico"}) {
    const auto item = Item(tabela);
    ASSERT_TRUE(item) << tabela;
    EXPECT_TRUE(item->StatusConclusao()) << tabela;
  }
}

// The supplier row goes straight to the file importer, the carrier through the whole step with its
// request. A role whose participant is unknown is refused rather than stored without one.
TEST_F(CargaTabelasParticipanteTest, RolesNeedTheirParticipantAndCarriersTakeItsSearchText) {
  servico->ImportaArquivoFornecedor(Linhas(R"([{"FornecedorParticipanteChave":"PX"}])").get());
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Fornecedor WHERE FornecedorId > 1"));
  EXPECT_EQ("R|PX|Participante não encontrado [PX]", Falhas(24));
  EXPECT_EQ(0, Item("Fornecedor")->NumeroRegistrosImportados());
  // The row holds nothing but the participant's key, so the text BUSCA P1 checked below can only
  // come from Participante.
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "t.zip", Zip({{"t.json", R"([{"TransportadoraParticipanteChave":"P1"}])"}}))}});
  EXPECT_TRUE(servico->ImportaTransportadora("", "", platform::EncodeDate(2000, 1, 1), platform::Now())) << UltimoErro();
  EXPECT_EQ("2|BUSCA P1", db->Scalar("SELECT TransportadoraParticipanteId || '|' || TransportadoraBusca "
                                     "FROM Transportadora WHERE TransportadoraId > 1"));
  EXPECT_NE(std::string::npos, mw.Pedidos(kConsulta).back().Corpo.find("\"Tipo\":48"));
}

// ---- bank-slip numbers --------------------------------------------------------------------

class NossoNumeroTest : public CargaTabelasParticipanteTest {
 protected:
  void SetUp() override {
    CargaTabelasParticipanteTest::SetUp();
    if (HasFatalFailure()) return;
    // Carrier 2 is built to qualify: type B, active, issuing slips and used by the active plan 6,
    // while plan 5 is the multiple plan. Configuracao is updated and, if it was empty, filled, so
    // the multiple plan is set in either case.
    db->Exec(R"(
      INSERT INTO Plano (PlanoId, PlanoChave, PlanoAtivo, PlanoPortadorParcelasId) VALUES (5, 'MULT', true, 2), (6, 'P', true, 2);
      UPDATE Configuracao SET ConfiguracaoPlanoMultiploId = 5 WHERE ConfiguracaoId = 1;
      INSERT INTO Configuracao (ConfiguracaoId, ConfiguracaoPlanoMultiploId) SELECT 1, 5
        WHERE NOT EXISTS (SELECT 1 FROM Configuracao);
      INSERT INTO Portador (PortadorId, PortadorChave, PortadorTipo, PortadorAtivo, PortadorGeraTituloBancario,
                            PortadorFilialId, PortadorBanco, PortadorAgencia, PortadorAgenciaDigito,
                            PortadorContaCorrente, PortadorCarteiraCodigo, PortadorAgenciaFicticia)
        VALUES (2, 'B2', 'B', true, true, 1, '341', '1234', '5', '6789', 109, ''))");
    // Plays the back office: it reads the quantity from the request and answers with that many
    // numbers, or with an error on the chosen request. Tests steer it through falhaNoPedido and
    // numeroLongo.
    mw.RespondeCom(kMetodoNossoNumeroTeste, [this](const std::string& corpo) {
      const int pedido = ++pedidos;
      // Requests are counted from 1, so the default falhaNoPedido of 0 matches none. A refused
      // request uses up no numbers.
      if (pedido == falhaNoPedido) return RespostaFalsa{RespostaDeErro("1", "reserva recusada")};
      const auto m = test::RegexBusca(corpo, R"("Quantidade":(\d+))");
      const int quantidade = m.empty() ? 0 : std::stoi(m[1]);
      std::string livre;
      for (int i = 0; i < quantidade; ++i) {
        // With numeroLongo the second number of an answer is fifty nines, which the table refuses;
        // an answer of one number has none. The others come from emitidos, which runs on across
        // requests so that none is repeated within a test.
        const std::string n = numeroLongo && i == 1 ? std::string(50, '9') : std::to_string(++emitidos);
        livre += (i ? "," : "") + std::string(R"({"Chave":"k","NossoNumero":")") + n +
                 R"(","NossoNumeroFormatado":"F-)" + n + R"("})";
      }
      return RespostaFalsa{R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":[)" + livre +
                           "]}}}"};
    });
  }
  // The S keeps the seeded stock apart from the issued numbers, which are plain digits. With n = 0
  // the series is empty and nothing is inserted.
  void Estoque(int portador, int n) {
    db->Exec("INSERT INTO NossoNumero (NossoNumeroPortadorId, NossoNumeroNumero) SELECT " + std::to_string(portador) +
             ", 'S' || g FROM generate_series(1, " + std::to_string(n) + ") g");
  }
  // The quantities asked for, in order.
  std::vector<int> Quantidades() {
    // The middleware keeps the requests of the whole test, so a loop over cases has to note the
    // count before its run and compare what lies beyond it.
    std::vector<int> q;
    for (const auto& p : mw.Pedidos(kMetodoNossoNumeroTeste)) {
      const auto m = test::RegexBusca(p.Corpo, R"("Quantidade":(\d+))");
      if (!m.empty()) q.push_back(std::stoi(m[1]));
    }
    return q;
  }
  std::string Contagem(int portador) {
    return db->Scalar("SELECT count(*) FROM NossoNumero WHERE NossoNumeroPortadorId = " + std::to_string(portador));
  }
  int pedidos = 0, emitidos = 0, falhaNoPedido = 0;
  bool numeroLongo = false;
};

// The buffer is 500 here and a batch a fifth of it, 100. Nothing is asked while the gap is no more
// than one batch: at 400 it is 100 and no request goes out, at 399 it is 101 and gives 100 and 1.
// At 350 the gap of 150 gives 100 and 50.
TEST_F(NossoNumeroTest, TheStockIsToppedUpInBatchesOfAFifthOfTheBuffer) {
  const struct {
    int estoque;
    std::vector<int> pedidos;
  } casos[] = {{450, {}}, {350, {100, 50}}, {0, {100, 100, 100, 100, 100}}, {400, {}}, {399, {100, 1}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estoque);
    db->Exec("DELETE FROM NossoNumero");
    Estoque(2, c.estoque);
    const size_t antes = mw.Pedidos(kMetodoNossoNumeroTeste).size();
    servico->ImportaNossoNumero();
    auto todas = Quantidades();
    EXPECT_EQ(c.pedidos, std::vector<int>(todas.begin() + static_cast<long>(antes), todas.end()));
    int soma = c.estoque;
    for (int q : c.pedidos) soma += q;
    EXPECT_EQ(std::to_string(soma), Contagem(2));
  }
  // The first request of the test comes from the 350 case, since 450 sends none, and its first
  // batch is a full one.
  const auto pedido = mw.Pedidos(kMetodoNossoNumeroTeste).front().Corpo;
  EXPECT_NE(std::string::npos,
            pedido.find(R"({"Quantidade":100,"CodigoBanco":"341","NumeroAgencia":"1234","ContaCorrente":"6789",)"
                        R"("CodigoCarteira":109,"DigitoAgencia":"5","NumeroAgenciaFicticia":""})"))
      << pedido;
  // The last run's numbers, each with its formatted number, carrier and time.
  EXPECT_EQ("101", db->Scalar("SELECT count(*) FROM NossoNumero WHERE NossoNumeroNumeroFormatado = 'F-' || "
                              "NossoNumeroNumero AND NossoNumeroPortadorId = 2 AND NossoNumeroInclusaoDataHora IS NOT NULL"));
  // A distinct count over one table number can only be 0 or 1, so this asks whether the step left
  // a status for 999, not how many the five runs left.
  EXPECT_EQ("1", db->Scalar("SELECT count(DISTINCT CargaStatusTabela) FROM CargaStatus WHERE CargaStatusTabela = 999"));
}

// Each case alters the fixture's data and runs the step again. The multiple plan does not qualify
// its carrier by itself, and carrier 1 is not served even when it meets the other conditions.
TEST_F(NossoNumeroTest, OnlyQualifyingCarriersOfTheTerminalAreServed) {
  // Buffers that are 0, negative or no number fall back to 500, giving five batches of 100. A
  // buffer of 10 gives batches of 2, and one of 3, whose fifth is less than one, still asks for 1,
  // 1 and 1. With the branch filter on, the carrier is left out when it belongs to branch 7 and no
  // terminal is set, but in branch 1 it also serves a terminal of branch 7.
  const struct {
    const char* nome;
    const char* preparo;
    const char* ecf;
    std::vector<int> pedidos;
  } casos[] = {
      {"no multiple plan", "UPDATE Configuracao SET ConfiguracaoPlanoMultiploId = NULL", "", {}},
      {"only the multiple plan", "UPDATE Plano SET PlanoAtivo = false WHERE PlanoId = 6", "", {}},
      {"carrier 1", "UPDATE Portador SET PortadorAtivo = false WHERE PortadorId = 2; UPDATE Plano SET "
                    "PlanoPortadorParcelasId = 1; UPDATE Portador SET PortadorTipo = 'B', PortadorAtivo = true, "
                    "PortadorGeraTituloBancario = true WHERE PortadorId = 1",
       "", {}},
      {"another branch, filter on",
       "INSERT INTO ParametroSistema (ParametroSistemaNome, ParametroSistemaValorBooleano) VALUES ('FILTRO_BOLETO_POS', true);"
       "INSERT INTO Filial (FilialId, FilialChave) VALUES (7, 'F7'); UPDATE Portador SET PortadorFilialId = 7",
       "", {}},
      {"another branch, filter off",
       "INSERT INTO Filial (FilialId, FilialChave) VALUES (7, 'F7'); UPDATE Portador SET PortadorFilialId = 7", "",
       {100, 100, 100, 100, 100}},
      {"branch 1, filter on, terminal of branch 7",
       "INSERT INTO ParametroSistema (ParametroSistemaNome, ParametroSistemaValorBooleano) VALUES ('FILTRO_BOLETO_POS', true);"
       "INSERT INTO Filial (FilialId, FilialChave) VALUES (7, 'F7'); UPDATE Ambiente SET AmbienteNumeroSerie = 'PC1';"
       "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFNomeComputador, ECFTamanhoPulmaoDeNossoNumero) "
       "VALUES (5, 7, 1, 'T1', 'PC1', '10')",
       "T1", {2, 2, 2, 2, 2}},
      {"buffer 0", "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFTamanhoPulmaoDeNossoNumero) "
                   "VALUES (5, 1, 1, 'T1', '0')", "T1", {100, 100, 100, 100, 100}},
      {"negative buffer", "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFTamanhoPulmaoDeNossoNumero) "
                          "VALUES (5, 1, 1, 'T1', '-5')", "T1", {100, 100, 100, 100, 100}},
      {"buffer no number", "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFTamanhoPulmaoDeNossoNumero) "
                           "VALUES (5, 1, 1, 'T1', 'abc')", "T1", {100, 100, 100, 100, 100}},
      {"buffer 3", "INSERT INTO ECF (ECFId, FilialId, ECFEstoqueId, ECFChave, ECFTamanhoPulmaoDeNossoNumero) "
                   "VALUES (5, 1, 1, 'T1', '3')", "T1", {1, 1, 1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // preparo has no closing semicolon; the text added here supplies it. One transaction means a
    // case starts with its whole preparation or with none of it. CargaStatus is emptied so that
    // the count below belongs to this run.
    db->Exec("BEGIN; DELETE FROM NossoNumero; DELETE FROM CargaStatus; " + std::string(c.preparo) + "; COMMIT;");
    // Set in each pass, the empty code included, because the terminal of the pass before would
    // otherwise still be in force.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF(c.ecf);
    const size_t antes = mw.Pedidos(kMetodoNossoNumeroTeste).size();
    servico->ImportaNossoNumero();
    auto todas = Quantidades();
    EXPECT_EQ(c.pedidos, std::vector<int>(todas.begin() + static_cast<long>(antes), todas.end()));
    // The step leaves its status row even when no carrier qualifies and no request is sent.
    EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM CargaStatus WHERE CargaStatusTabela = 999"));
    // Back to the one carrier of the fixture.
    db->Exec(R"(DELETE FROM ParametroSistema; DELETE FROM ECF; UPDATE Ambiente SET AmbienteNumeroSerie = NULL;
      UPDATE Portador SET PortadorTipo = NULL, PortadorGeraTituloBancario = false WHERE PortadorId = 1;
      UPDATE Portador SET PortadorFilialId = 1, PortadorAtivo = true WHERE PortadorId = 2;
      DELETE FROM Filial WHERE FilialId = 7; UPDATE Plano SET PlanoPortadorParcelasId = 2, PlanoAtivo = true
        WHERE PlanoId IN (5, 6); UPDATE Configuracao SET ConfiguracaoPlanoMultiploId = 5)");
  }
}

TEST_F(NossoNumeroTest, AFailedBatchOrRowLosesNothingElse) {
  // Three batches, the second refused by the back office.
  Estoque(2, 200);
  // A stock of 200 leaves a gap of 300, so three requests ask for 100 each and the second is
  // refused. The third must still go out: 200 + 100 + 100 = 400.
  falhaNoPedido = 2;
  servico->ImportaNossoNumero();
  EXPECT_EQ((std::vector<int>{100, 100, 100}), Quantidades());
  EXPECT_EQ("400", Contagem(2));
  auto item = Item("nossonumero");
  ASSERT_TRUE(item);
  // The message outlasts the third batch, which succeeded, so the item still tells why the stock
  // is short.
  EXPECT_NE(std::string::npos, item->MensagemErro().find("reserva recusada")) << item->MensagemErro();
  EXPECT_EQ(200, item->NumeroRegistrosImportados());
  // A number the table refuses is a failed row; the batch's others are kept.
  db->Exec("DELETE FROM NossoNumero");
  Estoque(2, 350);
  // The request counter stands at 3 and is not reset; with 0 no request of the second run is
  // refused.
  falhaNoPedido = 0;
  numeroLongo = true;
  servico->ImportaNossoNumero();
  // A gap of 150 gives answers of 100 and 50, each with one number the table refuses: 99 + 49 =
  // 148 are stored, and 350 + 148 = 498.
  EXPECT_EQ("498", Contagem(2));
  item = Item("nossonumero");
  // The figures are those of the second run alone, 148 and not 348.
  EXPECT_EQ(148, item->NumeroRegistrosImportados());
  EXPECT_EQ(2, item->NumeroInconsistencias());
}

}  // namespace
}  // namespace vx::dataload
