// The older schema's means of payment, plans with their instalments, bank-slip numbers and
// the remaining references, over a scratch older-schema database and the scripted middleware.
#include <gtest/gtest.h>

#include <tuple>

#include "dataload/carga_fixture.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "support/texto_regex.h"

namespace vx::dataload {

// Rows of other owners' tables the importers read (the schema seeds the rows of id 1).
constexpr const char* kTabelasFinanceiroLegado = R"(
  INSERT INTO filial (fil_id, fil_chave) VALUES (5, 'F5'), (6, 'F6');
  INSERT INTO estoque (est_id, est_chave) VALUES (1, ''), (3, 'E3');
  INSERT INTO unidadenegocio (unineg_id, unineg_chave) VALUES (2, 'U2'), (3, 'U3');
  INSERT INTO natureza (nat_id, nat_chave) VALUES (4, 'N4');
  INSERT INTO portador (por_id, por_chave) VALUES (1, '');
  INSERT INTO cartao (car_id, car_chave) VALUES (1, '');
  INSERT INTO conta (cta_id, cta_chave) VALUES (1, '');
  INSERT INTO moeda (moe_id, moe_chave) VALUES (1, ''), (7, 'USD');
  INSERT INTO plano (pla_id, pla_chave, pla_apelido) VALUES (1, 'CHECKOUT:ESCOLHA', 'ESCOLHA');)";

// Runs the older schema's financial importers against a scratch database and reads back what they
// wrote with plain SQL. Some are called as methods of servico, others through TServicoCarga's
// registry by name, so both the registration and the seeded rows must be in place before a test
// body starts.
class FinanceiroLegadoTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the setup would go on to use a database that may not have been opened.
    if (HasFatalFailure()) return;
    db->Exec(kTabelasFinanceiroLegado);
    VersaoBeta(true);
    // The registry lookups in the tests, such as Importador("PreparaPlanoEscolha"), depend on this
    // call; the names it makes available are taken out again in TearDown.
    RegistraImportadoresFinanceirosLegado();
  }
  // Registering nullptr under a name takes the importer out. A name added to the registration
  // should be added to this list too, or it stays behind for the tests that run later in the same
  // process.
  void TearDown() override {
    // The importers are the process's: later tests register their own stand-ins.
    for (const char* nome :
         {"ImportaPortador", "ImportaCartao", "ImportaConta", "ImportaSangriaReforco", "ImportaCambio",
          "ImportaFidelizacao", "ImportaOsFluxo", "ImportaCartaoTaxas", "ImportaFinanceira",
          "ImportaCorrespondenteBancario", "ImportaMoeda", "ImportaOutrosMeios", "ImportaChave", "ImportaMotivoDevolucao",
          "ImportaMotivoPreco", "ImportaOsClasse1", "ImportaOsClasse2", "ImportaOsSituacao", "ImportaNossoNumero",
          "ImportaSQL", "ImportaPlano", "ImportaPlanoCartao", "ImportaPlanoFator", "ImportaPlanoFilial",
          "PreparaPlanoEscolha", "TrataPlanosValidosNaFilial"})
      TServicoCarga::RegistraImportador(nome, nullptr);
    // VersaoBeta was turned on in SetUp and is put back before the base class tears down what it
    // set up.
    VersaoBeta(false);
    CargaBaseTest::TearDown();
  }
  // "kind|key member|key|message" of each failed row of the table, in the order recorded.
  std::string FalhasLegado(int tabela) {
    // In SQL a null operand makes the whole || chain null and string_agg skips nulls, so a failed
    // row with a null part would be absent from the result rather than show a gap. No failed row
    // at all gives the empty string.
    return db->Scalar("SELECT coalesce(string_agg(carinc_tipo || '|' || carinc_campochave || '|' || carinc_valorchave "
                      "|| '|' || carinc_erro, E'\\n' ORDER BY carinc_id), '') FROM cargainconsistencia WHERE "
                      "carinc_tabela = " + std::to_string(tabela));
  }
  // The arguments are pasted into the SQL, so tabela may carry its own WHERE clause. concat_ws
  // drops a null column together with its separator, which is why callers coalesce nullable
  // columns and cast booleans to text to get true or false. An ordem of "1" is a constant inside
  // the aggregate, not a column position, so it suits single-row results only.
  std::string Linhas(const std::string& colunas, const std::string& tabela, const std::string& ordem) {
    return db->Scalar("SELECT coalesce(string_agg(concat_ws('|', " + colunas + "), ',' ORDER BY " + ordem +
                      "), '') FROM " + tabela);
  }
  // Gives "number|factor" pairs by instalment number: a plan with instalments 2 to 4 and no
  // factors reads "2|0,3|0,4|0", and a plan without rows reads as empty.
  std::string Parcelas(int plano) {
    return Linhas("parpla_parcelas, parpla_fator", "parcelaplano WHERE pla_id = " + std::to_string(plano),
                  "parpla_parcelas");
  }
  std::string Erros() { return db->Scalar("SELECT coalesce(string_agg(carerr_erro, E'\\n' ORDER BY carerr_id), '') FROM cargaerro"); }
  // The base class's Linhas, which makes the file from JSON text, is hidden by the three-argument
  // Linhas above, so it has to be called by its qualified name. Callers pass .get() of the
  // temporary, which lives until the end of the full expression, long enough for the import call.
  std::shared_ptr<TArquivo> Json(const std::string& json) { return CargaBaseTest::Linhas(json); }
};

// ---- carriers, cards, accounts, rates ------------------------------------------------------

TEST_F(FinanceiroLegadoTest, ACarrierLosesItsBankSlipStockWhenAnyCollectionValueChanged) {
  db->Exec(R"(INSERT INTO portador (por_id, por_chave, por_banco, por_agencia, por_digitoagencia, por_contacorrente,
                                    por_codigocarteira, por_agenciaficticia)
              VALUES (2, 'B2', '341', '1234', '5', '6789', 109, NULL);
              INSERT INTO nossonumero (nosnum_numero, nosnum_portadorid) VALUES ('1', 2), ('2', 2);)");
  // estoque is the number of slip numbers expected to remain out of two. The first case leaves out
  // Por_AgenciaFicticia while the column is null, and this must not count as a change; the second
  // changes only the account, 6789 to 1, and that alone empties the stock.
  const struct {
    const char* nome;
    const char* membros;
    const char* estoque;
  } casos[] = {
      {"unchanged, stored null as empty",
       R"("Por_Banco":"341","Por_Agencia":"1234","Por_DigitoAgencia":"5","Por_ContaCorrente":"6789","Por_CodigoCarteira":109)",
       "2"},
      {"account alone", R"("Por_Banco":"341","Por_Agencia":"1234","Por_DigitoAgencia":"5","Por_ContaCorrente":"1","Por_CodigoCarteira":109)",
       "0"},
      {"all six",
       R"("Por_Banco":"1","Por_Agencia":"2","Por_DigitoAgencia":"3","Por_ContaCorrente":"4","Por_CodigoCarteira":5,"Por_AgenciaFicticia":"6")",
       "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The import before this one wrote its own values into the carrier and may have removed the
    // numbers, so each case starts again from the same six values and two numbers.
    db->Exec("UPDATE portador SET por_banco = '341', por_agencia = '1234', por_digitoagencia = '5', por_contacorrente "
             "= '6789', por_codigocarteira = 109, por_agenciaficticia = NULL WHERE por_id = 2; DELETE FROM nossonumero; "
             "INSERT INTO nossonumero (nosnum_numero, nosnum_portadorid) VALUES ('1', 2), ('2', 2)");
    EXPECT_TRUE(servico->ImportaPortador("portador", Json(std::string(R"([{"Por_Chave":"B2","Por_Nome":"BANCO",)") +
                                                          c.membros + "}]").get()))
        << UltimoErro();
    EXPECT_EQ(c.estoque, db->Scalar("SELECT count(*) FROM nossonumero"));
  }
  // Kind, check digit and the references that fall back to row 1.
  servico->ImportaPortador("portador", Json(R"([
      {"Por_Chave":"C1","Por_Nome":"cartao funcionario","Por_Ativo":true,"Por_Tipo":"C","Por_DigitoContaCorrente":"x9",
       "Por_FilialChave":"F5","Por_PortadorPagtoParcialChave":"B2"},
      {"Por_Chave":"C2","Por_Nome":"FUNCIONARIO","Por_Ativo":true,"Por_Tipo":"C","Por_FilialChave":"F9",
       "Por_PortadorPagtoParcialChave":"ZZ"},
      {"Por_Chave":"C3","Por_Nome":"FUNCIONARIO","Por_Ativo":false,"Por_Tipo":"C"}])").get());
  // Of three carriers sent with kind C, only the active one named exactly FUNCIONARIO keeps it;
  // the other two become V. The check digit "x9" is cut to one upper-case character, X. Branch F5
  // gives 5, while the unknown F9 and the absent key give 1. The comma appended to the result
  // matches the one that ends the expected text.
  EXPECT_EQ("C1|V|X|5|2|CARTAO FUNCIONARIO|,C2|C||1|1|FUNCIONARIO|,C3|V||1|1|[FUNCIONARIO] - Desativado|,",
            Linhas("por_chave, por_tipo, coalesce(por_digitocontacorrente, ''), por_filialid, "
                   "por_portadorpagtoparcialid, por_lista, coalesce(por_nossonumerocomdigito, '')",
                   "portador WHERE por_chave LIKE 'C%'", "por_chave") + ",");
}

TEST_F(FinanceiroLegadoTest, RowsWithoutTheirRequiredReferenceAreRefusedAndTheOthersAdapted) {
  // B2 and K3 are the references used by the accepted rows further down; the refused rows name
  // keys that are in no table.
  db->Exec("INSERT INTO portador (por_id, por_chave) VALUES (2, 'B2'); INSERT INTO conta (cta_id, cta_chave) VALUES "
           "(3, 'K3')");
  // codigo is the number under which the failed row is recorded, and linhas is the table's total
  // after the import. The card table starts with its seeded row, so "1" there means that nothing
  // was added.
  const struct {
    const char* importador;
    int codigo;
    const char* json;
    const char* falha;
    const char* linhas;
  } casos[] = {
      {"cartao", 2, R"([{"Car_Chave":"X1","Car_Nome":"VISA","Car_PorChave":"ZZ"}])",
       "R|Car_Chave|X1|Dado obrigatório não informado: Chave do Portador não localizada para cartão (VISA)", "1"},
      {"cartao", 2, R"([{"Car_Chave":"X2","Car_Nome":"MASTER","Car_PorChave":""}])",
       "R|Car_Chave|X2|Dado obrigatório não informado: Chave do Portador não localizada para cartão (MASTER)", "1"},
      {"sangriareforco", 44, R"([{"SanRef_Chave":"S1","SanRef_Nome":"TROCO","SanRef_CtaChave":"ZZ"}])",
       "R|SanRef_Chave|S1|Dado obrigatório não informado: Chave do Conta não localizada para Sangria/Reforço (TROCO)",
       "0"},
      {"cambio", 61, R"([{"Moe_Chave":"EUR","Cam_Data":"2026-03-02","Cam_Valor":6.1}])",
       "R|Moe_Chave|EUR|Dado obrigatório não informado: Chave do Moeda não localizada para câmbio da data "
       "(02/03/2026)",
       "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falha);
    // Both the recorded rows and the in-memory items are cleared, since two cases share the card
    // table and the count of one below must be the current case's alone.
    db->Exec("DELETE FROM cargainconsistencia");
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    const auto arquivo = Json(c.json);
    // The name serves three purposes: it chooses the importer, finds the progress item and is the
    // database table that is counted.
    const std::string tabela = c.importador;
    if (tabela == "cartao") servico->ImportaCartao(tabela, arquivo.get());
    if (tabela == "sangriareforco") servico->ImportaSangriaReforco(tabela, arquivo.get());
    if (tabela == "cambio") servico->ImportaCambio(tabela, arquivo.get());
    EXPECT_EQ(c.falha, FalhasLegado(c.codigo));
    EXPECT_EQ(1, Item(tabela)->NumeroInconsistencias());
    EXPECT_EQ(c.linhas, db->Scalar("SELECT count(*) FROM " + tabela));
  }
  // The accepted rows, adapted.
  servico->ImportaCartao("cartao", Json(R"([{"Car_Chave":"X3","Car_Nome":"elo","Car_PorChave":"B2",)"
                                        R"("Car_CodigoCredenciadora":""}])").get());
  // Key B2 resolves to carrier 2, the empty acquirer code is stored as 999 and the list text is
  // the name in upper case.
  EXPECT_EQ("2|999|ELO", Linhas("car_porid, car_codigocredenciadora, car_lista", "cartao WHERE car_chave = 'X3'", "1"));
  servico->ImportaSangriaReforco("sangriareforco", Json(R"([{"SanRef_Chave":"S2","SanRef_Nome":"SUPRIMENTO",)"
                                                        R"("SanRef_CtaChave":"K3","SanRef_Uso":9}])").get());
  // The use value 9 from the file is stored as 0, while account key K3 resolves to id 3.
  EXPECT_EQ("3|0|SUPRIMENTO", Linhas("sanref_ctaid, sanref_uso, sanref_lista", "sangriareforco", "1"));
  servico->ImportaCambio("cambio", Json(R"([{"Moe_Chave":"USD","Cam_Data":"2026-03-02","Cam_Valor":5.1},)"
                                        R"({"Moe_Chave":"USD","Cam_Data":"2026-03-02","Cam_Valor":5.2}])").get());
  // Two rates for the same currency and day end as one row holding the later value, 5.2 rather
  // than 5.1; 7 is the seeded id of USD.
  EXPECT_EQ("7|2026-03-02|5.200000", Linhas("moe_id, cam_data, cam_valor", "cambio", "cam_id"));
  servico->ImportaConta("conta", Json(R"([{"Cta_Chave":"K4","Cta_Titulo":"caixa geral","Cta_TituloCurto":"caixa",)"
                                      R"("Cta_Ativa":true}])").get());
  // The list text comes from the short title, CAIXA, and not from the full one; all three texts
  // are in upper case.
  EXPECT_EQ("CAIXA GERAL|CAIXA|CAIXA", Linhas("cta_titulo, cta_titulocurto, cta_lista", "conta WHERE cta_chave = 'K4'", "1"));
  // Fees: the references fall back to row 1 and a card, branch and count is one row.
  TServicoCarga::Importador("ImportaCartaoTaxas")(
      *servico, "cartaotaxas",
      Json(R"([{"CarTax_CarChave":"X3","CarTax_FilChave":"F5","CarTax_Parcelas":3,"CarTax_Taxa":1.5},)"
           R"({"CarTax_CarChave":"X3","CarTax_FilChave":"F5","CarTax_Parcelas":3,"CarTax_Taxa":2.5},)"
           R"({"CarTax_CarChave":"ZZ","CarTax_FilChave":"ZZ","CarTax_Parcelas":3,"CarTax_Taxa":1}])")
          .get(),
      "");
  // Card X3 (id 2) with branch F5 and 3 instalments came twice, so the second rate, 2.5, replaced
  // 1.5 in the same row. The row with two unknown keys is not refused: it is stored under card 1
  // and branch 1.
  EXPECT_EQ("1|1|3|1.0000,2|5|3|2.5000", Linhas("cartax_carid, cartax_filid, cartax_parcelas, cartax_taxa",
                                                "cartaotaxas", "cartax_carid"));
}

// ---- plans and instalments -----------------------------------------------------------------

TEST_F(FinanceiroLegadoTest, PlansGetTheirInstalmentRowsAndReferences) {
  db->Exec("INSERT INTO portador (por_id, por_chave) VALUES (2, 'B2'); INSERT INTO financeira (financ_id, "
           "financ_chave) VALUES (3, 'FI3')");
  // The three plans differ in their instalment range: 2 to 4, 0 to 0, and 5 to 2, where the
  // minimum is above the maximum. The assertion is fatal because the checks below look up the ids
  // of these very plans.
  ASSERT_TRUE(servico->ImportaPlano("plano", Json(R"([
      {"Pla_Chave":"P2","Pla_Apelido":"a prazo","Pla_QtdParcelasMinimo":2,"Pla_QtdParcelasMaximo":4,"Pla_NatChave":"0",
       "Pla_FinanceiraChave":"ZZ","Pla_PorEntradaChave":"B2","Pla_PorParcelasChave":"ZZ"},
      {"Pla_Chave":"P3","Pla_Apelido":"a vista","Pla_QtdParcelasMinimo":0,"Pla_QtdParcelasMaximo":0,"Pla_NatChave":"N4",
       "Pla_FinanceiraChave":"FI3"},
      {"Pla_Chave":"P4","Pla_Apelido":"nenhum","Pla_QtdParcelasMinimo":5,"Pla_QtdParcelasMaximo":2,"Pla_NatChave":"N9"}])")
                                              .get()))
      << UltimoErro();
  // The range 2 to 4 gives three rows, 0 to 0 gives the single instalment 1, and the inverted
  // range 5 to 2 gives none without making the plan fail.
  const struct {
    const char* chave;
    const char* parcelas;
  } casos[] = {{"P2", "2|0,3|0,4|0"}, {"P3", "1|0"}, {"P4", ""}};
  // The import assigns the plan ids, so each is looked up by key before its instalments are read.
  for (const auto& c : casos)
    EXPECT_EQ(c.parcelas, Parcelas(std::stoi(db->Scalar(std::string("SELECT pla_id FROM plano WHERE pla_chave = '") +
                                                         c.chave + "'"))))
        << c.chave;
  // Fallbacks differ by column. Nature key "0" is stored empty and points to row 1, whereas the
  // unknown N9 keeps its text but also points to row 1. An unknown or absent finance company
  // becomes null, not 1. For P2 the unknown instalment carrier ZZ comes out as 2, the same id as
  // its entry carrier B2; with neither carrier given, both are 1.
  EXPECT_EQ("P2||1|NULL|2|2|A PRAZO|true,P3|N4|4|3|1|1|A VISTA|true,P4|N9|1|NULL|1|1|NENHUM|true",
            Linhas("pla_chave, coalesce(pla_natchave, ''), pla_natid, coalesce(pla_financeiraid::text, 'NULL'), "
                   "pla_porentradaid, pla_porparcelasid, pla_lista, pla_validonafilial::text",
                   "plano WHERE pla_id > 1", "pla_chave"));
  // P4 counts as imported although it got no instalment rows.
  EXPECT_EQ(3, Item("plano")->NumeroRegistrosImportados());
  EXPECT_EQ(0, Item("plano")->NumeroInconsistencias());
}

TEST_F(FinanceiroLegadoTest, FactorsSetTheInstalmentAndOutliveAPlanFileWithoutTheirPlan) {
  servico->ImportaPlano("plano", Json(R"([{"Pla_Chave":"P2","Pla_QtdParcelasMinimo":1,"Pla_QtdParcelasMaximo":3},)"
                                      R"({"Pla_Chave":"P3","Pla_QtdParcelasMinimo":1,"Pla_QtdParcelasMaximo":3}])").get());
  const std::string p2 = db->Scalar("SELECT pla_id FROM plano WHERE pla_chave = 'P2'");
  // The three factors cover a decimal comma in a string with no grace period, a factor with a
  // grace of 30, and a factor of zero.
  servico->ImportaPlanoFator("planofator", Json(R"([
      {"PlaFat_Chave":"F1","PlaFat_PlaChave":"P2","PlaFat_Fator":"1,0350","PlaFat_Carencia":0,"PlaFat_Parcelas":3},
      {"PlaFat_Chave":"F2","PlaFat_PlaChave":"P2","PlaFat_Fator":"1,2000","PlaFat_Carencia":30,"PlaFat_Parcelas":2},
      {"PlaFat_Chave":"F3","PlaFat_PlaChave":"P3","PlaFat_Fator":0,"PlaFat_Carencia":0,"PlaFat_Parcelas":2}])").get());
  // Only F1 reaches an instalment: "1,0350" becomes 1.035 on number 3. F2 has a grace of 30, so
  // instalment 2 of the plan stays at 0.
  EXPECT_EQ("1|0,2|0,3|1.035", Parcelas(std::stoi(p2)));
  // A factor of zero makes the row inactive. F2 stays active even though it did not set its
  // instalment.
  EXPECT_EQ("F1|true,F2|true,F3|false", Linhas("plafat_chave, plafat_ativo::text", "planofator", "plafat_chave"));
  // The choice plan's row of one keeps id 1; a later plan file without P2 keeps its factors,
  // and one that changes P3's range keeps the rows still in it.
  db->Exec("DELETE FROM parcelaplano WHERE pla_id = 1; INSERT INTO parcelaplano (parpla_id, pla_id, parpla_parcelas) "
           "VALUES (60, 1, 1), (50, 1, 2)");
  TServicoCarga::Importador("PreparaPlanoEscolha")(*servico, "plano", nullptr, "");
  // The 1.5 is set by hand as a marker: it survives only if the row for instalment 2 is kept,
  // since a row deleted and made again would come back with factor 0.
  db->Exec("UPDATE parcelaplano SET parpla_fator = 1.5 WHERE parpla_parcelas = 2 AND pla_id = (SELECT pla_id FROM "
           "plano WHERE pla_chave = 'P3')");
  // The file names the choice plan alone, so P2 and P3 are the plans a later file leaves out.
  servico->ImportaPlano("plano", Json(R"([{"Pla_Chave":"CHECKOUT:ESCOLHA","Pla_QtdParcelasMinimo":1,)"
                                      R"("Pla_QtdParcelasMaximo":1}])").get());
  // P3's range shrinks from 1 to 3 down to 1 to 2 directly in the table, leaving the next call to
  // bring the instalment rows into line.
  db->Exec("UPDATE plano SET pla_qtdparcelasmaximo = 2 WHERE pla_chave = 'P3'");
  servico->ImportaParcelaPlano();
  EXPECT_EQ("1|0,2|0,3|1.035", Parcelas(std::stoi(p2)));
  // Instalment 3 is gone as out of range, and instalment 2 still has the marker 1.5.
  EXPECT_EQ("1|0,2|1.5", Linhas("parpla_parcelas, parpla_fator",
                                "parcelaplano WHERE pla_id = (SELECT pla_id FROM plano WHERE pla_chave = 'P3')",
                                "parpla_parcelas"));
  // The two rows with ids 60 and 50 have ended as one row for instalment 1 with id 1, and the plan
  // import and instalment pass run since then left it so.
  EXPECT_EQ("1|1", Linhas("parpla_id, parpla_parcelas", "parcelaplano WHERE pla_id = 1", "parpla_parcelas"));
}

TEST_F(FinanceiroLegadoTest, FormulasRunPerPlanAndAFailedOneLeavesAFailedRow) {
  // The expression arrives with markup in place of white space: <BR> becomes a line feed, <TAB> a
  // tab, and the closing script tag is dropped. The formula takes the plan's id as $1 and writes
  // $2 into the plan's short name.
  servico->ImportaSQL("sql", Json(R"([{"SQL_Chave":"UPDATE_PLANO","SQL_Expressao":)"
                                  R"("UPDATE plano SET pla_apelido = $2<BR><TAB>WHERE pla_id = $1::bigint</script>"}])")
                                 .get());
  EXPECT_EQ("UPDATE plano SET pla_apelido = $2\n\tWHERE pla_id = $1::bigint|false",
            Linhas("sql_expressao, sql_padrao::text", "\"sql\"", "sql_id"));
  // This value is what the formula receives as $2, so finding it in pla_apelido proves that the
  // formula ran with its parameters.
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetCNPJInstalacao("11222333000181");
  const struct {
    const char* nome;
    const char* formula;
    const char* apelido;
    const char* falhas;
    int inconsistencias;
  } casos[] = {
      {"formula", "UPDATE_PLANO", "11222333000181", "", 0},
      {"empty formula", "VAZIA", "X", "", 0},
      {"failing formula", "ERRADA", "X",
       "C|Pla_Chave|P2|Erro no controle de registros filhos(detalhes) do plano de pagamento (X)", 1},
  };
  // One formula holds only spaces and must be treated as no formula; the other fails when run, by
  // dividing by zero.
  db->Exec(R"(INSERT INTO "sql" (sql_chave, sql_expressao) VALUES ('VAZIA', '  '), ('ERRADA', 'SELECT 1/0'))");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The results of the previous case are removed, including P2's instalments, so the rows found
    // after the import were made by this one. The choice plan, id 1, is left alone.
    db->Exec("DELETE FROM cargainconsistencia; DELETE FROM cargaerro; DELETE FROM planocartao; DELETE FROM "
             "parcelaplano WHERE pla_id > 1");
    // Gives P2 an active card link for the import to turn off. In the first case P2 does not exist
    // yet, so nothing is inserted and the later check gets its "false" from the coalesce; from the
    // second case on a real link is tested.
    db->Exec("INSERT INTO planocartao (placar_carid, placar_plaid, placar_ativo) SELECT 1, pla_id, true FROM plano "
             "WHERE pla_chave = 'P2'");
    // The formula is held by the service and applies to the plan imports that follow until another
    // is set.
    servico->SetFormulaAtualizacaoPlano(servico->LeFormulaSQL(c.formula));
    servico->ImportaPlano("plano", Json(R"([{"Pla_Chave":"P2","Pla_Apelido":"X","Pla_QtdParcelasMinimo":1,)"
                                        R"("Pla_QtdParcelasMaximo":2}])").get());
    // With the failing formula the name is still X: the plan's own row stays written although its
    // formula failed.
    EXPECT_EQ(c.apelido, db->Scalar("SELECT pla_apelido FROM plano WHERE pla_chave = 'P2'"));
    EXPECT_EQ(c.falhas, FalhasLegado(36));
    EXPECT_EQ(c.inconsistencias, Item("plano")->NumeroInconsistencias());
    EXPECT_EQ("false", db->Scalar("SELECT coalesce(string_agg(placar_ativo::text, ','), 'false') FROM planocartao"));
    // The instalment rows are there in all three cases, so a formula error does not cost the plan
    // its instalments.
    EXPECT_EQ("1|0,2|0", Parcelas(std::stoi(db->Scalar("SELECT pla_id FROM plano WHERE pla_chave = 'P2'"))));
    if (c.inconsistencias)
      EXPECT_NE(std::string::npos, Erros().find("Erro ao executar a formula.\r\nERRO: ")) << Erros();
    else
      EXPECT_EQ("", Erros());
  }
  // A structural failure after a written plan is recorded with the row, then stops the run.
  db->Exec("DELETE FROM cargainconsistencia");
  servico->SetFormulaAtualizacaoPlano(R"(SELECT 1 FROM "connection")");
  // Unlike the division by zero, this error leaves the import as an exception, so P6, which
  // follows P5 in the file, is not reached.
  EXPECT_THROW(servico->ImportaPlano("plano", Json(R"([{"Pla_Chave":"P5","Pla_Apelido":"Y"},{"Pla_Chave":"P6"}])").get()),
               std::exception);
  EXPECT_EQ("C|Pla_Chave|P5|Erro no controle de registros filhos(detalhes) do plano de pagamento (Y)", FalhasLegado(36));
  // The one row is P5, which was written before its formula failed and is kept.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM plano WHERE pla_chave IN ('P5', 'P6')"));
}

TEST_F(FinanceiroLegadoTest, BranchPlansDecideWhereAPlanIsValidAndCardPlansNeedBothKeys) {
  db->Exec(R"(INSERT INTO plano (pla_id, pla_chave) VALUES (10, 'AQUI'), (11, 'LA'), (12, 'LIVRE'), (13, 'INATIVO');
              INSERT INTO cartao (car_id, car_chave) VALUES (4, 'VISA');)");
  // AQUI is linked to both branches in unit U2, LA to branch F5 but in unit U3, and INATIVO has
  // only an inactive link to the other branch. LIVRE has no link at all.
  servico->ImportaPlanoFilial("planofilial", Json(R"([
      {"PlaFil_Chave":"1","PlaFil_PlaChave":"AQUI","PlaFil_FilChave":"F5","PlaFil_UniNegChave":"U2","PlaFil_Ativo":true},
      {"PlaFil_Chave":"2","PlaFil_PlaChave":"AQUI","PlaFil_FilChave":"F6","PlaFil_UniNegChave":"U2","PlaFil_Ativo":true},
      {"PlaFil_Chave":"3","PlaFil_PlaChave":"LA","PlaFil_FilChave":"F5","PlaFil_UniNegChave":"U3","PlaFil_Ativo":true},
      {"PlaFil_Chave":"4","PlaFil_PlaChave":"INATIVO","PlaFil_FilChave":"F6","PlaFil_Ativo":false}])").get());
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // Validity is judged for the branch and unit set here, 5 and 2, so they must be set before the
  // importer runs.
  ambiente->SetIDFilial(5);
  ambiente->SetIdUnidadeDeNegocio(2);
  TServicoCarga::Importador("TrataPlanosValidosNaFilial")(*servico, "planofilial", nullptr, "");
  // AQUI has a link that matches branch 5 and unit 2. LA matches the branch but has unit 3, so it
  // is not valid. LIVRE has no links and INATIVO no active one, and a plan without active links is
  // valid everywhere.
  EXPECT_EQ("AQUI|true,INATIVO|true,LA|false,LIVRE|true",
            Linhas("pla_chave, pla_validonafilial::text", "plano WHERE pla_id >= 10", "pla_chave"));
  // Link 4 came without a unit key and is stored with unit 1.
  EXPECT_EQ("1|5|10|2,4|6|13|1", Linhas("plafil_chave, plafil_filid, plafil_plaid, plafil_uninegid",
                                        "planofilial WHERE plafil_chave IN ('1', '4')", "plafil_chave"));
  servico->ImportaPlanoCartao("planocartao", Json(R"([{"PlaCar_CarChave":"ZZ","PlaCar_PlaChave":"AQUI"},)"
                                                  R"({"PlaCar_CarChave":"VISA","PlaCar_PlaChave":"ZZ"},)"
                                                  R"({"PlaCar_CarChave":"VISA","PlaCar_PlaChave":"AQUI"}])").get());
  // Both refusals are recorded under the plan's key, while the text in parentheses is the card's
  // key, whichever of the two was not found.
  EXPECT_EQ("R|PlaCar_PlaChave|AQUI|Dado obrigatório não informado: Chave do Cartão não localizada para Plano do "
            "Cartão (ZZ)\nR|PlaCar_PlaChave|ZZ|Dado obrigatório não informado: Chave do Plano não localizada para "
            "Plano do Cartão (VISA)",
            FalhasLegado(37));
  EXPECT_EQ("4|10", Linhas("placar_carid, placar_plaid", "planocartao", "placar_id"));
}

// ---- bank-slip numbers, loyalty and the other references -----------------------------------

TEST_F(FinanceiroLegadoTest, TheBankSlipStockIsToppedUpOnTheOlderNames) {
  // The terminal T9 belongs to branch 5 and asks for a buffer of 10. Carrier 2 is of branch 1 and
  // already has one number, S1; carrier 3 is of branch 6 and has none.
  db->Exec(R"(INSERT INTO configuracao (cfg_id, cfg_planomultiploid) VALUES (1, 5);
              INSERT INTO plano (pla_id, pla_chave, pla_ativo, pla_porparcelasid) VALUES (5, 'MULT', true, 2),
                                                                                 (6, 'P', true, 2);
              INSERT INTO portador (por_id, por_chave, por_tipo, por_ativo, por_geratitulobancario, por_filialid,
                                    por_banco, por_agencia, por_digitoagencia, por_contacorrente, por_codigocarteira,
                                    por_agenciaficticia)
                VALUES (2, 'B2', 'B', true, true, 1, '341', '1234', '5', '6789', 109, ''),
                       (3, 'B3', 'B', true, true, 6, '001', '1', '', '2', 1, '');
              INSERT INTO parametrocfgsistema (pcs_nomeparametro, pcs_valorbooleano) VALUES ('FILTRO_BOLETO_POS', true);
              INSERT INTO ecf (ecf_id, fil_id, ecf_estid, ecf_chave, ecf_pulmaodenossonumero) VALUES (9, 5, 1, 'T9', 10);
              INSERT INTO nossonumero (nosnum_numero, nosnum_portadorid) VALUES ('S1', 2);)");
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("T9");
  // The count runs on across replies, so no number is handed out twice, however many requests the
  // importer makes.
  int emitidos = 0;
  mw.RespondeCom("TVendaroAPI/ListaNossoNumero", [&](const std::string& corpo) {
    // The reply holds exactly as many numbers as the request asks for; a request without a
    // quantity gets an empty list. Asked first for 2, it gives 1 with F-1 and 2 with F-2.
    const auto m = test::RegexBusca(corpo, R"("Quantidade":(\d+))");
    const int quantidade = m.empty() ? 0 : std::stoi(m[1]);
    std::string livre;
    for (int i = 0; i < quantidade; ++i) {
      const std::string n = std::to_string(++emitidos);
      livre += (i ? "," : "") + std::string(R"({"NossoNumero":")") + n + R"(","NossoNumeroFormatado":"F-)" + n + R"("})";
    }
    return test::RespostaFalsa{R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":[)" + livre +
                               "]}}}"};
  });
  // No file is passed: this importer fetches its numbers from the middleware itself.
  TServicoCarga::Importador("ImportaNossoNumero")(*servico, "", nullptr, "");
  // Buffer 10 in batches of 2; the carrier of another branch is filtered out.
  EXPECT_EQ("10", db->Scalar("SELECT count(*) FROM nossonumero WHERE nosnum_portadorid = 2 AND (nosnum_numero = 'S1' OR "
                            "nosnum_numeroformatado = 'F-' || nosnum_numero AND nosnum_inclusoem IS NOT NULL)"));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM nossonumero WHERE nosnum_portadorid = 3"));
  // The whole top-up leaves a single status row, however many requests it took.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM cargastatus WHERE carsta_tabela = 999"));
  // S1 was already in stock, so nine new numbers complete the buffer of 10; a last batch of two
  // would overshoot it.
  EXPECT_EQ(9, Item("nossonumero")->NumeroRegistrosImportados());
}

TEST_F(FinanceiroLegadoTest, LoyaltyFlowsReasonsAndKeyFormats) {
  test::TempDir imagens;
  test::WriteFile(imagens.Path() + "/logo.png", "png");
  db->Exec("INSERT INTO fidelizacao (fid_id, fid_chave, fid_nome, fid_ativa) VALUES (1, '', 'X', false)");
  // registroUm is the active flag expected on row 1 after the import. Only key "0" with the name
  // NAO USA turns it off; another name, or no rows at all, turns it on.
  const struct {
    const char* nome;
    const char* json;
    const char* registroUm;
  } casos[] = {
      {"a programme that uses none", R"([{"Fid_Chave":"0","Fid_Nome":"NAO USA","Fid_Ativa":true}])", "false"},
      {"no such programme", R"([{"Fid_Chave":"0","Fid_Nome":"OUTRO","Fid_Ativa":true}])", "true"},
      {"an answer without rows", "[]", "true"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The flag is first set to the opposite of the expected value and the names to X, so the check
    // passes only if the import really writes row 1, even for an empty answer.
    db->Exec(std::string("UPDATE fidelizacao SET fid_nome = 'X', fid_lista = 'X', fid_ativa = NOT ") + c.registroUm +
             " WHERE fid_id = 1");
    servico->ImportaFidelizacao("fidelizacao", Json(c.json).get());
    EXPECT_EQ(std::string("-- Nenhuma --|-- Nenhuma --|") + c.registroUm,
              Linhas("fid_nome, fid_lista, fid_ativa::text", "fidelizacao WHERE fid_id = 1", "1"));
  }
  servico->ImportaFidelizacao("fidelizacao", Json(R"([{"Fid_Chave":"A","Fid_Nome":"a","Fid_LinkImagem":"C:\\nada.png"},)"
                                                  R"({"Fid_Chave":"B","Fid_Nome":"b","Fid_LinkImagem":")" +
                                                  imagens.Path() + R"(/logo.png"}])").get());
  // The image path is kept only for B, whose file exists on disk; A's points to no file and is
  // left empty. Both programmes are imported all the same.
  EXPECT_EQ("A|A|,B|B|" + imagens.Path() + "/logo.png",
            Linhas("fid_chave, fid_lista, coalesce(fid_linkimagem, '')", "fidelizacao WHERE fid_chave IN ('A', 'B')", "fid_chave"));
  // Flows crosswise, nameless and active; references falling back to 1.
  db->Exec("INSERT INTO ossituacao (ossit_id, ossit_chave) VALUES (1, ''), (20, 'A'), (21, 'B')");
  servico->ImportaOsFluxo("osfluxo", Json(R"([{"OSFlu_Chave":"AB","OSFlu_Nome":"envio","OSFlu_Ativo":false,)"
                                          R"("OSFlu_SituacaoOrigem":"A","OSFlu_SituacaoDestino":"B"},)"
                                          R"({"OSFlu_Chave":"XB","OSFlu_Nome":"x","OSFlu_SituacaoOrigem":"Z",)"
                                          R"("OSFlu_SituacaoDestino":"B"}])").get());
  // Origin A (20) lands in the destination column and destination B (21) in the origin column. For
  // XB the unknown origin Z therefore shows as 1 in the destination. The name and the inactive
  // flag survive only in the list text.
  EXPECT_EQ("AB||true|[ENVIO] - Desativado|21|20,XB||true|X|21|1",
            Linhas("osflu_chave, osflu_nome, osflu_ativo::text, osflu_lista, osflu_situacaoorigemid, osflu_situacaodestinoid",
                   "osfluxo", "osflu_chave"));
  const auto importa = [&](const char* operacao, const char* tabela, const std::string& json) {
    TServicoCarga::Importador(operacao)(*servico, tabela, Json(json).get(), "");
  };
  importa("ImportaMotivoDevolucao", "motivodevolucao",
          R"([{"MotDev_Chave":"M1","MotDev_Descricao":"defeito","MotDev_EstChave":"ZZ"},)"
          R"({"MotDev_Chave":"M2","MotDev_Descricao":"troca","MotDev_EstChave":"E3"}])");
  // The unknown stock key ZZ falls back to row 1, while E3 resolves to 3.
  EXPECT_EQ("M1|DEFEITO|1,M2|TROCA|3", Linhas("motdev_chave, motdev_lista, motdev_estid", "motivodevolucao", "motdev_chave"));
  importa("ImportaChave", "chave", R"([{"Chv_Operacao":"VENDA","Chv_Formato":"000"}])");
  importa("ImportaChave", "chave", R"([{"Chv_Operacao":"VENDA","Chv_Formato":"999"}])");
  // The operation identifies the row, so the second import replaces the format 000 with 999
  // instead of adding a row.
  EXPECT_EQ("VENDA|999", Linhas("chv_operacao, chv_formato", "chave", "chv_id"));
  // These six tables share one pattern: the third value is the prefix of the JSON members and, in
  // lower case, of the columns. Only the first element names std::tuple, as the list's type is
  // deduced from it.
  for (const auto& [operacao, tabela, membro] :
       {std::tuple{"ImportaMotivoPreco", "motivopreco", "MotPre"}, {"ImportaOsClasse1", "osclasse1", "OSCl1"},
        {"ImportaOsClasse2", "osclasse2", "OSCl2"}, {"ImportaOsSituacao", "ossituacao", "OSSit"},
        {"ImportaCorrespondenteBancario", "correspondentebancario", "CorBan"},
        {"ImportaOutrosMeios", "outrosmeios", "OutMei"}}) {
    const std::string m(membro);
    // The price reason calls its name member Descricao; the other five use Nome. For it the row
    // built below is MotPre_Chave K9, MotPre_Descricao nome and MotPre_Ativo false.
    const std::string nome = m == "MotPre" ? "Descricao" : "Nome";
    importa(operacao, tabela, R"([{")" + m + R"(_Chave":"K9",")" + m + "_" + nome + R"(":"nome",")" + m +
                                  R"(_Ativo":false}])");
    // An inactive row's list text is the upper-case name in brackets followed by the mark, the
    // same for all six tables.
    EXPECT_EQ("[NOME] - Desativado",
              db->Scalar(std::string("SELECT ") + core::LowerCase(m) + "_lista FROM " + tabela + " WHERE " +
                         core::LowerCase(m) + "_chave = 'K9'"))
        << tabela;
  }
}

}  // namespace vx::dataload
