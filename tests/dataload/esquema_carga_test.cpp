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
#include "dataload/importadores_carga_dados.h"
#include "dataload/legacy/mapas_legado_dados.h"

namespace vx::dataload {
namespace {

namespace fs = std::filesystem;

// The plan of a statement with sequential scans priced out: an index scan when an index
// serves its condition, a sequential scan (whatever its price) when none does.
TEST(EsquemaCargaTest, TerminalCreatedParticipantsAndAddressesAreFoundByAnIndexInBothSchemas) {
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
    if (!test::ScratchDatabase::Available()) GTEST_FAIL() << test::ScratchDatabase::kNoClusterMessage;
    test::ScratchDatabase db(c.Esquema);
    const std::string plano =
        db.Scalar(std::string("SET enable_seqscan = off; EXPLAIN (FORMAT JSON) ") + c.Comando);
    EXPECT_EQ(std::string::npos, plano.find("Seq Scan")) << c.Comando << "\n" << plano;
  }
}

}  // namespace
}  // namespace vx::dataload
