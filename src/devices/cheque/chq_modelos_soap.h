// generated from tools/gen/cheque data (modelos.tsv, extenso.tsv, bancos.tsv, perto_status.tsv); edit the data and run tools/gen/cheque/generate.py, not this file
#pragma once
// The cheque printer models as the SOAP service carries them: by name.
#include "devices/cheque/chq_tabelas.h"
#include "platform/soap/types.h"

namespace vx::devices {

VX_SOAP_ENUM(TZUZiCHQModelo, "ZUZiCHQ", chqNenhuma, chqImpressoraECF, chqImpressoraComum, chqBematech, chqChronos, chqSchalter, chqPerto, chqSotomaq, chqUrano, chqElgin, chqMenno)

}  // namespace vx::devices
