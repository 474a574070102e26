#pragma once
// Event types, schema and service names: the generated tables with the per-family event
// converters and the schema kind of a file name.
#include <string>
#include <string_view>

#include "invoice/vocab/eventos.h"

namespace vx::invoice {

// A document family's reader of event type codes.
using TStrToTpEvento = TdfeTpEvento (*)(bool& ok, std::string_view s);

struct TStrToTpEventoDFe {
  TStrToTpEvento StrToTpEventoMethod = nullptr;
  std::string NomeDFe;  // upper case
};

// Registers a family's converter under its name in upper case; the first registration of
// a name stays. The NF-e converter is there from the start, under "NFE".
void RegisterStrToTpEventoDFe(TStrToTpEvento AConvertProcedure, std::string_view ADFe);
// Converts s with the converter of the family aDFe (any letter case); a family without one
// gives teNaoMapeado with ok false.
TdfeTpEvento StrToTpEventoDFe(bool& ok, std::string_view s, std::string_view aDFe);

// The kind named by a schema file name ("procNFe_v1.00" is schprocNFe). Raises the general
// error "\"<name>\" não é um valor TSchemaDFe válido." for any other.
TSchemaDFe StrToSchemaDFe(std::string_view s);

}  // namespace vx::invoice
