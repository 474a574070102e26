// generated from tools/gen/domain_records/frete.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/frete_campos.h"

#include "domain/frete.h"
#include "enums/t_enum.h"

namespace vx::domain {

TFreteCampos::TFreteCampos() : FVolumeList(std::make_shared<core::TVexollList<TVolume>>()) {}

}  // namespace vx::domain
