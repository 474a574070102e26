#pragma once
// The catalogue of the back-office load's tables: the code that travels as the "Tipo" of a
// data query and in the load's own tables, the lower-case name that labels the load
// status, and the description the status shows.
#include <cstdint>
#include <string>

namespace vx::dataload {

// The table's name; a code outside the catalogue gives the code in decimal.
std::string GetNomeTabela(int32_t pTabela);
// The table's description; code 1 (the server-information query) and codes outside the
// catalogue give an empty text.
std::string GetDescricaoTabela(int32_t pTabela);
// The code of a name or of one of its further names, in any letter case; any other text
// (the label "iniciocarga" included) gives 0.
int32_t GetCodigoTabela(const std::string& pTabela);

}  // namespace vx::dataload
