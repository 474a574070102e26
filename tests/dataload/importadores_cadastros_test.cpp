// The card, financial, loyalty, carrier, place, parameter, formula and service-order importers
// against PostgreSQL and the scripted middleware.
#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {
namespace {

// Rows the importers resolve keys against (ids from 2 on, 1 stands for none).
constexpr const char* kReferenciasCadastros = R"(
  INSERT INTO Conta (ContaChave) VALUES ('C1');
  INSERT INTO Filial (FilialChave) VALUES ('F1');
  INSERT INTO Pais (PaisChave) VALUES ('BR');
  INSERT INTO Portador (PortadorChave) VALUES ('PT');
  UPDATE Portador SET PortadorChave = 'NENHUM' WHERE PortadorId = 1;
  INSERT INTO Cartao (CartaoChave) VALUES ('K1');
  INSERT INTO OsSituacao (OsSituacaoChave) VALUES ('A'), ('B');)";

// One answer file and what it leaves in the database.
struct CasoCadastro {
  // Points to the importer that takes rows already parsed, so a case runs without a request to the
  // middleware. Confere calls it on the fixture's own service.
  bool (TServicoCargaConfiguracao::*importa)(const TArquivo*);
  const char* linhas;
  // Must give one value, because Confere reads it through Scalar. Tables with several rows are
  // folded into one text with string_agg and an explicit order.
  const char* consulta;
  // Compared as text, so numbers must be written as PostgreSQL prints them: a fee sent as 5 is
  // expected as 5.0000.
  const char* gravado;
};

// Runs the configuration service over reference rows with known keys. The expected ids in the
// tests come from the order of those inserts, so a row added before an existing one in the same
// table shifts the numbers the tests compare.
class ImportadoresCadastrosTest : public CargaBaseTest<TServicoCargaConfiguracao> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function. Without this check the
    // next line would go on to use a database that may not have been opened.
    if (HasFatalFailure()) return;
    // Id 1 is taken by the row for none, so the first row inserted here gets 2: C1, F1, BR, PT and
    // K1 are all 2 in their own tables, and the situations A and B are 2 and 3. The UPDATE gives
    // carrier 1 a real key, so that a lookup can find the row that stands for none.
    db->Exec(kReferenciasCadastros);
    servico->SetGravarLogJSON(false);
  }
  // Imports the rows of one case and then compares what the query reads back. Both checks are
  // non-fatal, so a failed import still shows what was stored and the later cases of the table
  // still run.
  void Confere(const CasoCadastro& c) {
    // The object returned by Linhas lives until the end of this statement, so the raw pointer from
    // get() is valid during the call but must not be kept after it.
    EXPECT_TRUE((servico.get()->*c.importa)(Linhas(c.linhas).get())) << c.linhas;
    EXPECT_EQ(c.gravado, db->Scalar(c.consulta));
  }
  // "kind|key member|key value|message" of the failed rows, oldest first.
  std::string Falhas() {
    // A || with a NULL operand gives NULL, and string_agg skips NULLs, so a failure with one of
    // these columns NULL would vanish from the text instead of showing an empty field. The doubled
    // backslash reaches PostgreSQL as E'\n', which puts one failure on each line.
    return db->Scalar(
        "SELECT string_agg(CargaInconsistenciaTipo || '|' || CargaInconsistenciaChaveCampo || '|' || "
        "CargaInconsistenciaChaveValor || '|' || CargaInconsistenciaErro, E'\\n' ORDER BY CargaInconsistenciaId) "
        "FROM CargaInconsistencia");
  }
};

// An empty holder key is accepted and stored as 0, a known key gives the id of its row, and a key
// that leads to row 1 counts as not found, so the card is refused.
TEST_F(ImportadoresCadastrosTest, CardsTakeTheirHolderOrNoneAndTheHolderThatStandsForNoneIsRefused) {
  EXPECT_TRUE(servico->ImportaArquivoCartao(
      Linhas(R"([{"CartaoChave":"K2","CartaoNome":"visa","CartaoPortadorChave":"","CartaoAtivo":false},)"
             R"( {"CartaoChave":"K3","CartaoNome":"elo","CartaoPortadorChave":"PT","CartaoCredenciadoraCodigo":"12"}])")
          .get()));
  // K1 already has id 2, so K2 gets 3. The name keeps its case while the list label is in capitals
  // and marks the inactive card. The acquirer code was not sent and is filled with 999.
  EXPECT_EQ(R"({"cartaoativo":false,"cartaochave":"K2","cartaocredenciadoracodigo":"999","cartaoid":3,)"
            R"("cartaolista":"[VISA] - Desativado","cartaonome":"visa","cartaoportadorid":0})",
            LinhaGravada("Cartao", "CartaoChave = 'K2'"));
  // K3 did send its acquirer code, so 12 is kept in place of the default, and PT resolves to
  // carrier 2.
  EXPECT_EQ("2|12", db->Scalar("SELECT CartaoPortadorId || '|' || CartaoCredenciadoraCodigo FROM Cartao "
                               "WHERE CartaoChave = 'K3'"));

  // NENHUM does exist as a key, but on carrier 1. This tells a refusal based on the resolved id
  // from one based on a missing row.
  EXPECT_FALSE(servico->ImportaArquivoCartao(
      Linhas(R"([{"CartaoChave":"K4","CartaoNome":"Amex","CartaoPortadorChave":"NENHUM"}])").get()));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Cartao WHERE CartaoChave = 'K4'"));
  // The failure is filed under the card's key, K4, while the message names the card by its name.
  // Both are needed to find the row in the answer.
  EXPECT_EQ("R|CartaoChave|K4|Dado obrigatório não informado: Chave do Portador não localizada para "
            "cartão (Amex)",
            Falhas());
}

TEST_F(ImportadoresCadastrosTest, TheFinancialTablesResolveTheirReferencesAndKeepOneFeePerCardBranchAndInstalments) {
  // The fee rows are keyed by card, branch and instalments. The third row repeats 2:2:1, so it
  // changes the first from 2 to 5 and keeps its id, which is why 2:2:1 still comes first in id
  // order. The fourth has an unknown card and no branch, and is stored with 1 for both. The
  // finance company treats an unknown card the same way, and the account builds its label from the
  // short title.
  const CasoCadastro casos[] = {
      {&TServicoCargaConfiguracao::ImportaArquivoCartaoTaxas,
       R"([{"CartaoTaxaCartaoChave":"K1","CartaoTaxaFilialChave":"F1","CartaoTaxaParcelas":1,"CartaoTaxaPercentual":2},)"
       R"( {"CartaoTaxaCartaoChave":"K1","CartaoTaxaFilialChave":"F1","CartaoTaxaParcelas":3,"CartaoTaxaPercentual":4},)"
       R"( {"CartaoTaxaCartaoChave":"K1","CartaoTaxaFilialChave":"F1","CartaoTaxaParcelas":1,"CartaoTaxaPercentual":5},)"
       R"( {"CartaoTaxaCartaoChave":"??","CartaoTaxaParcelas":1,"CartaoTaxaPercentual":6}])",
       "SELECT string_agg(CartaoTaxaCartaoId || ':' || CartaoTaxaFilialId || ':' || CartaoTaxaParcelas || '=' || "
       "CartaoTaxaPercentual, ',' ORDER BY CartaoTaxaId) FROM CartaoTaxa WHERE CartaoTaxaId > 1",
       "2:2:1=5.0000,2:2:3=4.0000,1:1:1=6.0000"},
      {&TServicoCargaConfiguracao::ImportaArquivoConta,
       R"([{"ContaChave":"C2","ContaTitulo":"caixa geral","ContaTituloCurto":"caixa ação","ContaAtiva":false}])",
       "SELECT row_to_json(t)::text FROM (SELECT ContaTitulo, ContaTituloCurto, ContaLista FROM Conta "
       "WHERE ContaChave = 'C2') t",
       R"({"contatitulo":"CAIXA GERAL","contatitulocurto":"CAIXA AÇÃO","contalista":"[CAIXA AÇÃO] - Desativado"})"},
      {&TServicoCargaConfiguracao::ImportaArquivoCorrespondenteBancario,
       R"([{"CorrespondenteBancarioChave":"CB","CorrespondenteBancarioNome":""}])",
       "SELECT CorrespondenteBancarioLista FROM CorrespondenteBancario WHERE CorrespondenteBancarioChave = 'CB'",
       "-- SEM NOME --"},
      {&TServicoCargaConfiguracao::ImportaArquivoFinanceira,
       R"([{"FinanceiraChave":"FN","FinanceiraNome":"crediário","FinanceiraCartaoChave":"K1"},)"
       R"( {"FinanceiraChave":"FX","FinanceiraNome":"x","FinanceiraCartaoChave":"??"}])",
       "SELECT string_agg(FinanceiraLista || ':' || FinanceiraCartaoId, ',' ORDER BY FinanceiraId) FROM Financeira "
       "WHERE FinanceiraId > 1",
       "CREDIÁRIO:2,X:1"},
  };
  for (const auto& c : casos) Confere(c);
}

TEST_F(ImportadoresCadastrosTest, TheLoyaltyProgrammeOfNoneIsNamedAndSwitchedByTheAnswerAndUnknownImagesAreDropped) {
  // Reads row 1 afresh at each call. The coalesces matter because a NULL name or label would
  // otherwise turn the whole text into NULL.
  const auto nenhum = [&] {
    return db->Scalar("SELECT coalesce(FidelizacaoNome, '') || '|' || coalesce(FidelizacaoLista, '') || '|' || "
                      "FidelizacaoAtiva FROM Fidelizacao WHERE FidelizacaoId = 1");
  };
  // Row 1 starts inactive, so that the later change to true can only come from the import.
  db->Exec("UPDATE Fidelizacao SET FidelizacaoAtiva = false WHERE FidelizacaoId = 1");
  // An answer with the no-data code makes the import return false and leaves row 1 as it was,
  // without a name and inactive.
  mw.Responde(kConsulta, {{RespostaDeErro(std::to_string(enums::TEnumAPIResultCodConsultaSemDados), "Sem dados")}});
  EXPECT_FALSE(servico->ImportaFidelizacao());
  EXPECT_EQ("||false", nenhum());

  // The first import left its status in the table and in the shared status object. Both are
  // emptied so that the second import does not start from them.
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // A successful answer with an empty list still returns false, but unlike the no-data code it
  // names row 1 and switches it on.
  mw.Responde(kConsulta, {{RespostaComArquivo(0, "f.zip", Zip({{"f.json", "[]"}}))}});
  EXPECT_FALSE(servico->ImportaFidelizacao());
  EXPECT_EQ("-- Nenhuma --|-- Nenhuma --|true", nenhum());

  // The importer keeps an image path only when the file is there, so one real file is needed
  // beside the path that does not exist.
  const std::string imagem = tmp.Path() + "/logo.png";
  test::WriteFile(imagem, "png");
  EXPECT_TRUE(servico->ImportaArquivoFidelizacao(
      Linhas(R"([{"FidelizacaoChave":"0","FidelizacaoNome":"NAO USA","FidelizacaoLinkImagem":"/nao/existe.png"},)"
             R"( {"FidelizacaoChave":"9","FidelizacaoNome":"Clube","FidelizacaoLinkImagem":")" + imagem + R"("}])")
          .get()));
  // Once the answer carries programmes, row 1 keeps its name and label but is switched off. The
  // programme with key 0 does not touch row 1; it gets a row of its own.
  EXPECT_EQ("-- Nenhuma --|-- Nenhuma --|false", nenhum());
  // The programme with the missing image is still stored, with the path left out; only the path
  // that exists survives.
  EXPECT_EQ("0=|9=" + imagem,
            db->Scalar("SELECT string_agg(FidelizacaoChave || '=' || coalesce(FidelizacaoLinkImagem, ''), '|' "
                       "ORDER BY FidelizacaoChave) FROM Fidelizacao WHERE FidelizacaoId > 1"));
}

TEST_F(ImportadoresCadastrosTest, CarriersOfTheStaffAreTypedVAndTheirAccountDigitIsOneCapital) {
  // For an active carrier the word at the very start of the name leaves the type C, while the word
  // later in the name gives V. The inactive carrier gets V even with the word at the start, and a
  // name without either word keeps the type sent.
  const struct {
    const char* nome;
    bool ativo;
    const char* tipo;
  } casos[] = {
      {"FUNCIONARIO JOAO", true, "C"},   {"Vale funcionario", true, "V"}, {"funcionario joao", false, "V"},
      {"COLABORADOR", true, "C"},        {"loja colaborador", true, "V"}, {"CLIENTE", false, "C"},
  };
  // The key is the same in each round, so the rounds after the first update one row. Type C is
  // sent every time, so a V can only come from the name and the active flag.
  for (const auto& c : casos) {
    EXPECT_TRUE(servico->ImportaArquivoPortador(
        Linhas(std::string(R"([{"PortadorChave":"P9","PortadorTipo":"C","PortadorNome":")") + c.nome +
               R"(","PortadorAtivo":)" + (c.ativo ? "true" : "false") + "}]")
            .get()));
    EXPECT_EQ(c.tipo, db->Scalar("SELECT PortadorTipo FROM Portador WHERE PortadorChave = 'P9'")) << c.nome;
  }
  // The digit ab is capitalised and cut to A. The branch and the partial payment carrier both
  // resolve to 2 through their keys.
  EXPECT_TRUE(servico->ImportaArquivoPortador(
      Linhas(R"([{"PortadorChave":"P8","PortadorNome":"Banco","PortadorContaCorrenteDigito":"ab",)"
             R"("PortadorFilialChave":"F1","PortadorPortadorPagamentoParcialChave":"PT"}])")
          .get()));
  // Id 4 follows the row for none, PT and P9, which also shows that the six rounds above made a
  // single row. Of the fields not sent, active becomes true and the bank slip flag false, while
  // the type and the bank data stay NULL.
  EXPECT_EQ(R"({"portadoragencia":null,"portadoragenciadigito":null,"portadoragenciaficticia":null,)"
            R"("portadorativo":true,"portadorbanco":null,"portadorcarteiracodigo":null,"portadorchave":"P8",)"
            R"("portadorcontacorrente":null,"portadorcontacorrentedigito":"A","portadorfilialid":2,)"
            R"("portadorgeratitulobancario":false,"portadorid":4,)"
            R"("portadorlista":"BANCO","portadornome":"Banco","portadornossonumerocomdigito":null,)"
            R"("portadorportadorpagamentoparcialid":2,"portadortipo":null})",
            LinhaGravada("Portador", "PortadorChave = 'P8'"));
}

TEST_F(ImportadoresCadastrosTest, ACarriersBillingPoolGoesWhenAnyOfItsBillingFieldsChanges) {
  // Leaves the fictitious agency out on purpose, so that the first case can compare a stored NULL
  // with an empty text.
  const std::string antes = R"("PortadorBanco":"001","PortadorAgencia":"1234","PortadorAgenciaDigito":"5",)"
                            R"("PortadorContaCorrente":"999","PortadorCarteiraCodigo":17)";
  // Bank, wallet and fictitious agency are each changed alone once; agency, agency digit and
  // account change only in the last case, together with the others.
  const struct {
    const char* depois;
    const char* pulmao;  // pool rows left
  } casos[] = {
      // The same data: the absent fictitious agency is stored NULL, and empty compares equal.
      {R"("PortadorBanco":"001","PortadorAgencia":"1234","PortadorAgenciaDigito":"5","PortadorContaCorrente":"999",)"
       R"("PortadorCarteiraCodigo":17,"PortadorAgenciaFicticia":"")", "1"},
      // The bank alone.
      {R"("PortadorBanco":"237","PortadorAgencia":"1234","PortadorAgenciaDigito":"5","PortadorContaCorrente":"999",)"
       R"("PortadorCarteiraCodigo":17)", "0"},
      // The wallet alone, sent as text.
      {R"("PortadorBanco":"001","PortadorAgencia":"1234","PortadorAgenciaDigito":"5","PortadorContaCorrente":"999",)"
       R"("PortadorCarteiraCodigo":"18")", "0"},
      {R"("PortadorBanco":"001","PortadorAgencia":"1234","PortadorAgenciaDigito":"5","PortadorContaCorrente":"999",)"
       R"("PortadorCarteiraCodigo":17,"PortadorAgenciaFicticia":"77")", "0"},
      // Every field.
      {R"("PortadorBanco":"341","PortadorAgencia":"1","PortadorAgenciaDigito":"0","PortadorContaCorrente":"8",)"
       R"("PortadorCarteiraCodigo":2,"PortadorAgenciaFicticia":"3")", "0"},
  };
  for (const auto& c : casos) {
    // Both rows are made anew for each case, because the second import changes the carrier and may
    // empty the pool. The pool row goes first, since it points to the carrier by id.
    db->Exec("DELETE FROM NossoNumero; DELETE FROM Portador WHERE PortadorChave = 'PB'");
    EXPECT_TRUE(servico->ImportaArquivoPortador(Linhas(R"([{"PortadorChave":"PB",)" + antes + "}]").get()));
    // The pool row needs the carrier's id, so it can only be inserted between the two imports. The
    // second import then has something to remove or to keep.
    db->Exec("INSERT INTO NossoNumero (NossoNumeroPortadorId, NossoNumeroNumero) SELECT PortadorId, '42' FROM "
             "Portador WHERE PortadorChave = 'PB'");
    EXPECT_TRUE(servico->ImportaArquivoPortador(
        Linhas(std::string(R"([{"PortadorChave":"PB",)") + c.depois + "}]").get()));
    // The table holds at most the one row inserted above, so the count is 1 when the pool was kept
    // and 0 when it was dropped.
    EXPECT_EQ(c.pulmao, db->Scalar("SELECT count(*) FROM NossoNumero")) << c.depois;
  }
}

TEST_F(ImportadoresCadastrosTest, WithdrawalKindsAndStatesNeedTheirAccountAndCountry) {
  // The three rows cover a use that is replaced, 9 stored as 0, a use that is kept, 3, and an
  // account key that is not found.
  mw.Responde(kConsulta, {{RespostaComArquivo(
                              3, "s.zip",
                              Zip({{"s.json", R"([{"SangriaReforcoChave":"S1","SangriaReforcoNome":"Troco",)"
                                              R"("SangriaReforcoContaChave":"C1","SangriaReforcoUso":9},)"
                                              R"( {"SangriaReforcoChave":"S2","SangriaReforcoNome":"Cofre",)"
                                              R"("SangriaReforcoContaChave":"C1","SangriaReforcoUso":3},)"
                                              R"( {"SangriaReforcoChave":"S3","SangriaReforcoNome":"Sem conta",)"
                                              R"("SangriaReforcoContaChave":"??"}])"}}))}});
  EXPECT_FALSE(servico->ImportaSangriaReforco());  // the last row was refused
  // The two rows before the refused one stay written, so one bad row does not undo the load. The 2
  // is the id of account C1.
  EXPECT_EQ("S1:0:2:TROCO,S2:3:2:COFRE",
            db->Scalar("SELECT string_agg(SangriaReforcoChave || ':' || SangriaReforcoUso || ':' || "
                       "SangriaReforcoContaId || ':' || SangriaReforcoLista, ',' ORDER BY SangriaReforcoChave) "
                       "FROM SangriaReforco WHERE SangriaReforcoId > 1"));
  // The first two figures are the three rows received and the one refused, so the status is
  // recorded although the import returned false.
  EXPECT_EQ("3|1|true", StatusImportacao(44));

  // The country's label is built from its nickname, not from its name, and the capitals include
  // the accented letter.
  EXPECT_TRUE(servico->ImportaArquivoPais(
      Linhas(R"([{"PaisChave":"PT","PaisNome":"Portugal","PaisApelido":"república","PaisAtivo":false}])").get()));
  EXPECT_EQ("REPÚBLICA|[REPÚBLICA] - Desativado",
            db->Scalar("SELECT PaisApelido || '|' || PaisLista FROM Pais WHERE PaisChave = 'PT'"));

  // The same importer is tried with an unknown country and then with a known one, so the refusal
  // is tied to the country key.
  EXPECT_FALSE(servico->ImportaArquivoUnidadeFederativa(
      Linhas(R"([{"UnidadeFederativaChave":"SP","UnidadeFederativaNome":"São paulo","UnidadeFederativaSigla":"sp",)"
             R"("UnidadeFederativaPaisChave":"XX"}])").get()));
  EXPECT_TRUE(servico->ImportaArquivoUnidadeFederativa(
      Linhas(R"([{"UnidadeFederativaChave":"sc1","UnidadeFederativaNome":"Santa catarina",)"
             R"("UnidadeFederativaSigla":"sc","UnidadeFederativaPaisChave":"BR"}])").get()));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM UnidadeFederativa WHERE UnidadeFederativaChave = 'SP'"));
  // The state's label is its key in capitals, SC1, and not its name, while the stored key stays
  // sc1 as the WHERE shows. Country BR has id 2.
  EXPECT_EQ("SANTA CATARINA|SC|SC1|2",
            db->Scalar("SELECT UnidadeFederativaNome || '|' || UnidadeFederativaSigla || '|' || "
                       "UnidadeFederativaLista || '|' || UnidadeFederativaPaisId FROM UnidadeFederativa "
                       "WHERE UnidadeFederativaChave = 'sc1'"));
  // Failures of both importers come back in one text, in the order they happened. The withdrawal
  // row, the first refused, is therefore on the first line.
  EXPECT_EQ("R|SangriaReforcoChave|S3|Dado obrigatório não informado: Chave do Conta não localizada para "
            "Sangria/Reforço (Sem conta)\n"
            "R|UnidadeFederativaChave|SP|Dado obrigatório não informado: Chave do país não localizada para UF "
            "(São paulo)",
            Falhas());
}

TEST_F(ImportadoresCadastrosTest, PeriodsFormulasAndTheOtherTablesAreAdaptedAsThePOSReadsThem) {
  // A period without a code, or with an empty one, takes the first two characters of its name as
  // sent: manhã gives ma, and T gives just T. In formulas the BR and TAB marks become a line break
  // and a tab, the script end tag goes, and the default flag is stored false even when sent true.
  // A parameter key sent twice leaves one row with the last value.
  const CasoCadastro casos[] = {
      {&TServicoCargaConfiguracao::ImportaArquivoPeriodo,
       R"([{"PeriodoChave":"1","PeriodoNome":"manhã"},{"PeriodoChave":"2","PeriodoNome":"T","PeriodoCodigo":""},)"
       R"( {"PeriodoChave":"3","PeriodoNome":"noite","PeriodoCodigo":"NT"}])",
       "SELECT string_agg(PeriodoCodigo || ':' || PeriodoLista, ',' ORDER BY PeriodoChave) FROM Periodo "
       "WHERE PeriodoId > 1",
       "ma:MANHÃ,T:T,NT:NOITE"},
      {&TServicoCargaConfiguracao::ImportaArquivoSQL,
       R"([{"SQLChave":"F1","SQLExpressao":"SELECT 1<BR><TAB>FROM x</script>","SQLPadrao":true}])",
       "SELECT SQLExpressao || '|' || SQLPadrao FROM SQL WHERE SQLChave = 'F1'", "SELECT 1\n\tFROM x|false"},
      {&TServicoCargaConfiguracao::ImportaArquivoParametroCfgSistema,
       R"([{"IPCChave":"P.X","ParametroSistemaNome":"X","ParametroSistemaValor":"1"},)"
       R"( {"IPCChave":"P.X","ParametroSistemaNome":"X","ParametroSistemaValor":"2"}])",
       "SELECT string_agg(ParametroSistemaIpcChave || '=' || ParametroSistemaValor, ',') FROM ParametroSistema "
       "WHERE ParametroSistemaIpcChave IS NOT NULL",
       "P.X=2"},
      {&TServicoCargaConfiguracao::ImportaArquivoOutrosMeios,
       R"([{"OutroMeioChave":"O1","OutroMeioNome":"pix","OutroMeioAtivo":false}])",
       "SELECT OutroMeioLista FROM OutroMeio WHERE OutroMeioChave = 'O1'", "[PIX] - Desativado"},
      {&TServicoCargaConfiguracao::ImportaArquivoTipoDeEndereco,
       R"([{"TipoEnderecoChave":"T1","TipoEnderecoNome":"entrega"}])",
       "SELECT TipoEnderecoLista FROM TipoEndereco WHERE TipoEnderecoChave = 'T1'", "ENTREGA"},
      {&TServicoCargaConfiguracao::ImportaArquivoTipoDeEntrega, R"([{"TipoEntregaChave":"T1","TipoEntregaNome":"moto"}])",
       "SELECT TipoEntregaLista FROM TipoEntrega WHERE TipoEntregaChave = 'T1'", "MOTO"},
      {&TServicoCargaConfiguracao::ImportaArquivoUnidadeNegocio,
       R"([{"UnidadeNegocioChave":"U1","UnidadeNegocioNome":"varejo","UnidadeNegocioAtiva":false}])",
       "SELECT UnidadeNegocioLista FROM UnidadeNegocio WHERE UnidadeNegocioChave = 'U1'", "[VAREJO] - Desativado"},
      {&TServicoCargaConfiguracao::ImportaArquivoOmnichannel,
       R"([{"OmnichannelChave":"M1","OmnichannelFilialChave":"F1"},{"OmnichannelChave":"M2"}])",
       "SELECT string_agg(OmnichannelChave || ':' || OmnichannelFilialId, ',' ORDER BY OmnichannelChave) "
       "FROM Omnichannel WHERE OmnichannelId > 1",
       "M1:2,M2:1"},
  };
  for (const auto& c : casos) Confere(c);

  // The system parameters are this terminal's, over the load's window.
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // The request takes its branch and terminal from this shared record, so they must be set before
  // the import is called.
  ambiente->SetCodFilial("F1");
  ambiente->SetCodECF("CX1");
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "p.zip", Zip({{"p.json", R"([{"IPCChave":"P.Y"}])"}}))}});
  EXPECT_TRUE(servico->ImportaParametroCfgSistema());
  // The record outlives this test, so the branch is cleared again. The request was already sent,
  // and UltimoPedido below still shows F1.
  ambiente->SetCodFilial("");
  const std::string pedido = UltimoPedido();
  // Parts are searched for instead of comparing the whole request, because the window's dates
  // change from run to run.
  for (const char* parte : {"\"Tipo\":92", R"("str_Filial","Valor":"F1")", R"("str_ECF","Valor":"CX1")",
                            "dateHour_Inicio", "dateHour_Fim"})
    EXPECT_NE(std::string::npos, pedido.find(parte)) << parte << " in " << pedido;
  EXPECT_TRUE(Item("ParametroSistema")->StatusConclusao());
}

TEST_F(ImportadoresCadastrosTest, ServiceOrderFlowsAreStoredCrosswiseNamelessAndActive) {
  // An empty name is accepted and gives the fixed label, so the lists never show a blank line for
  // this class.
  EXPECT_TRUE(servico->ImportaArquivoOsClasse1(Linhas(R"([{"OsClasse1Chave":"K","OsClasse1Nome":""}])").get()));
  EXPECT_EQ("-- SEM NOME --", db->Scalar("SELECT OsClasse1Lista FROM OsClasse1 WHERE OsClasse1Chave = 'K'"));
  EXPECT_TRUE(servico->ImportaArquivoOsClasse2(
      Linhas(R"([{"OsClasse2Chave":"K","OsClasse2Nome":"garantia","OsClasse2Ativo":false}])").get()));
  EXPECT_EQ("[GARANTIA] - Desativado", db->Scalar("SELECT OsClasse2Lista FROM OsClasse2 WHERE OsClasse2Chave = 'K'"));
  EXPECT_TRUE(servico->ImportaArquivoOsSituacao(Linhas(R"([{"OsSituacaoChave":"C","OsSituacaoNome":"pronta"}])").get()));
  EXPECT_EQ("PRONTA", db->Scalar("SELECT OsSituacaoLista FROM OsSituacao WHERE OsSituacaoChave = 'C'"));

  // The first flow uses known situations and is sent as inactive; the second uses keys that no
  // situation has.
  EXPECT_TRUE(servico->ImportaArquivoOsFluxo(
      Linhas(R"([{"OsFluxoChave":"AB","OsFluxoNome":"aprovar","OsFluxoAtivo":false,)"
             R"("OsFluxoSituacaoOrigemChave":"A","OsFluxoSituacaoDestinoChave":"B"},)"
             R"( {"OsFluxoChave":"XY","OsFluxoNome":"Outro","OsFluxoSituacaoOrigemChave":"X",)"
             R"("OsFluxoSituacaoDestinoChave":"Y"}])")
          .get()));
  // A is 2 and B is 3, so origin A lands in the destination column and destination B in the origin
  // column. The name is stored empty and the flow active whatever was sent, and only the label
  // still shows the name and the inactive mark.
  EXPECT_EQ(R"({"osfluxoativo":true,"osfluxochave":"AB","osfluxoid":2,"osfluxolista":"[APROVAR] - Desativado",)"
            R"("osfluxonome":"","osfluxosituacaodestinoid":2,"osfluxosituacaoorigemid":3})",
            LinhaGravada("OsFluxo", "OsFluxoChave = 'AB'"));
  // Unknown situations do not refuse the flow; both columns fall back to 1.
  EXPECT_EQ("1|1|OUTRO", db->Scalar("SELECT OsFluxoSituacaoDestinoId || '|' || OsFluxoSituacaoOrigemId || '|' || "
                                    "OsFluxoLista FROM OsFluxo WHERE OsFluxoChave = 'XY'"));
}

}  // namespace
}  // namespace vx::dataload
