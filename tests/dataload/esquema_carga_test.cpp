// The schema scripts against what the loads read and write: every table named by an
// importer (its statements and its column maps) exists once the scripts of its schema ran,
// and the look-ups made once per incoming row can use an index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/db_fixture.h"
#include "core/functions.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/legacy/mapas_legado_dados.h"

namespace vx::dataload {
namespace {

namespace fs = std::filesystem;

// Words that follow FROM, JOIN, UPDATE, INTO or TRUNCATE in the statements without naming a
// table of the schema: SQL's own words and the derived tables the statements name themselves.
const std::set<std::string> kNaoTabelas = {"lateral", "set", "unnest", "where", "with", "table", "only",
                                           "select", "values", "c", "n", "s", "t", "atualizadas"};

// The C++ string literals of a source text (raw ones too), joined by blanks, so a statement
// split over several literals reads as one text.
std::string LiteraisFonte(const std::string& pTexto) {
  static const std::regex literal(R"re(R"(\w*)\(([\s\S]*?)\)\1"|"((?:[^"\\\n]|\\.)*)")re");
  std::string saida;
  for (std::sregex_iterator m(pTexto.begin(), pTexto.end(), literal), fim; m != fim; ++m)
    saida += ((*m)[2].matched ? (*m)[2].str() : (*m)[3].str()) + " ";
  return saida;
}

// The tables the statements of the sources in pPasta (not its sub-folders) name.
std::set<std::string> TabelasDosComandos(const std::string& pPasta) {
  static const std::regex nome(R"(\b(?:from|join|update|into|truncate)\s+([A-Za-z_][A-Za-z0-9_]*))",
                               std::regex::icase);
  std::set<std::string> tabelas;
  for (const auto& e : fs::directory_iterator(pPasta)) {
    if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
    std::ifstream entrada(e.path());
    std::stringstream texto;
    texto << entrada.rdbuf();
    const std::string literais = LiteraisFonte(texto.str());
    for (std::sregex_iterator m(literais.begin(), literais.end(), nome), fim; m != fim; ++m) {
      const std::string t = core::LowerCase((*m)[1].str());
      if (!kNaoTabelas.count(t)) tabelas.insert(t);
    }
  }
  return tabelas;
}

class EsquemaCargaTest : public test::DbTest {
 protected:
  // The names of pTabelas that the database of pEsquema lacks.
  static std::vector<std::string> Ausentes(const std::string& pEsquema, const std::set<std::string>& pTabelas) {
    test::ScratchDatabase db(pEsquema);
    std::vector<std::string> ausentes;
    for (const auto& t : pTabelas)
      if (db.Scalar("SELECT to_regclass('" + t + "') IS NOT NULL") != "t") ausentes.push_back(t);
    return ausentes;
  }
};

TEST_F(EsquemaCargaTest, EveryTableAnImporterOfTheOlderRunNamesExistsAfterTheScripts) {
  std::set<std::string> tabelas = TabelasDosComandos(VX_SOURCE_DIR + "/src/dataload/legacy");
  for (const auto& m : kMapasLegado) tabelas.insert(core::LowerCase(std::string(m.Tabela)));
  for (const auto& c : kConsultasLegado) tabelas.insert(core::LowerCase(std::string(c.Tabela)));
  // The pre-sale search texts read the transactions, their documents and coupons.
  for (const char* t : {"transacao", "documento", "cupom", "participante", "produto"})
    EXPECT_TRUE(tabelas.count(t)) << t << " not found in the sources: the listing missed it";
  EXPECT_EQ(std::vector<std::string>{}, Ausentes("vexollpos", tabelas));
}

TEST_F(EsquemaCargaTest, EveryTableAnImporterOfTheNewerRunNamesExistsAfterTheScripts) {
  std::set<std::string> tabelas = TabelasDosComandos(VX_SOURCE_DIR + "/src/dataload");
  // Two importers' names are those of their status items only: the branch rows update
  // Produto, the grid unions are applied to the tables they name.
  for (const auto& i : kImportadoresCarga)
    if (i.Tabela != "ProdutoFilial" && i.Tabela != "UniaoGrade") tabelas.insert(core::LowerCase(std::string(i.Tabela)));
  for (const auto& r : kReferenciasCarga) tabelas.insert(core::LowerCase(std::string(r.Tabela)));
  for (const char* t : {"transacao", "documento", "cupom", "participante", "cargastatus"})
    EXPECT_TRUE(tabelas.count(t)) << t << " not found in the sources: the listing missed it";
  EXPECT_EQ(std::vector<std::string>{}, Ausentes("pos", tabelas));
}

// The plan of a statement with sequential scans priced out: an index scan when an index
// serves its condition, a sequential scan (whatever its price) when none does.
TEST_F(EsquemaCargaTest, TerminalCreatedParticipantsAndAddressesAreFoundByAnIndexInBothSchemas) {
  struct Caso {
    const char* Esquema;
    const char* Comando;
  };
  const Caso casos[] = {
      {"vexollpos", "UPDATE participante SET par_chave = 'X' WHERE par_idinclusao = 5 AND par_localinclusao = 'L1'"},
      {"vexollpos",
       "UPDATE endereco SET end_chave = 'X' WHERE end_idinclusao = 5 AND end_localinclusao = 'L1' AND par_id = 3"},
      {"pos", "UPDATE participante SET participantechave = 'X' WHERE participanteinclusaoid = 5 AND "
              "participanteinclusaolocal = 'L1'"},
  };
  for (const auto& c : casos) {
    test::ScratchDatabase db(c.Esquema);
    const std::string plano =
        db.Scalar(std::string("SET enable_seqscan = off; EXPLAIN (FORMAT JSON) ") + c.Comando);
    EXPECT_EQ(std::string::npos, plano.find("Seq Scan")) << c.Comando << "\n" << plano;
  }
}

// An address file's look-ups of the addresses already there, made once a file while the step
// fills the table: the statistics are those of the table before the step (empty on a first
// load), and a plan that reads the whole table for each file made the step quadratic in its
// rows. Each key must be looked up by an index whatever the statistics say, on both schemas.
TEST_F(EsquemaCargaTest, AnAddressFilesLookUpsReadTheirKeysByIndexWhateverTheStatistics) {
  struct Caso {
    const char* Esquema;
    const TNomesEnderecoArquivo& Nomes;
    const char* Enche;
  };
  const Caso casos[] = {
      {"pos", kEnderecosNovoPOS,
       "INSERT INTO Endereco (ParticipanteId, EnderecoId, EnderecoChave) "
       "SELECT g, 101, 'E' || g FROM generate_series(1, 30000) g"},
      {"vexollpos", kEnderecosLegado,
       "INSERT INTO endereco (par_id, end_id, end_chave) SELECT g, 101, 'E' || g FROM generate_series(1, 30000) g"},
  };
  // A file's thousand keys, half of them already in the table, as the step binds them.
  std::string ids, chaves;
  for (int i = 29501; i <= 30500; ++i) {
    ids += (ids.empty() ? "" : "\x1f") + std::to_string(i);
    chaves += (chaves.empty() ? "" : "\x1f") + ("E" + std::to_string(i));
  }
  for (const auto& c : casos) {
    test::ScratchDatabase db(c.Esquema);
    db.Exec("ANALYZE");
    db.Exec(c.Enche);
    for (std::string_view comando : {c.Nomes.Enderecos, c.Nomes.Maiores}) {
      std::string sql(comando);
      for (const auto& [nome, valor] : {std::pair<std::string, std::string>{":ids", ids}, {":chaves", chaves}})
        if (const auto em = sql.find(nome); em != std::string::npos) sql.replace(em, nome.size(), "'" + valor + "'");
      const std::string plano = db.Scalar("EXPLAIN (FORMAT JSON) " + sql);
      EXPECT_EQ(std::string::npos, plano.find("Seq Scan")) << c.Esquema << ": " << comando << "\n" << plano;
      // What the step reads stays what it was: the keys found, with their lowest id.
      const std::string achados = db.Scalar("SELECT count(b) FROM (" + sql + ") AS x(a, b)");
      EXPECT_EQ("500", achados) << c.Esquema << ": " << comando;
    }
  }
}

}  // namespace
}  // namespace vx::dataload
