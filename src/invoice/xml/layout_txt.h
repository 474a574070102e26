#pragma once
// The NF-e TXT layout of the emission programs: one record per line, fields after "|".
// A table line is "<group ID>", alignment blanks, the record key and its fields, where
// "|name¨" is a field to fill, "|text" a constant and "^ID^" the document's Id. The
// writer's TXT hooks (TGerador::gtNivel, gtCampo, gtAjustarRegistros) copy, fill and
// finish the records while the XML is written.
#include <span>
#include <string>
#include <string_view>

namespace vx::invoice {

// The lines of a layout version as written ("1.10", "2.00", "3.10", "4.00"); empty for
// any other version.
std::span<const char* const> LinhasLayoutTXT(std::string_view versao);
// The table of the version as one text: each line upper-cased and followed by CR LF;
// the empty text for an unknown version.
std::string CarregarLayoutTXT(const std::string& versao);

}  // namespace vx::invoice
