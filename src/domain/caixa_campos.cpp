// generated from tools/gen/domain_records/caixa.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/caixa_campos.h"

#include "domain/caixa.h"
#include "enums/t_enum.h"

namespace vx::domain {

TFechaCaixaCampos::TFechaCaixaCampos() : FCaixaContagens(std::make_shared<core::TVexollList<TContagem>>()), FResumo(std::make_shared<core::TVexollList<TResumoCaixa>>()) {}

TReducaoZCampos::TReducaoZCampos() : FTotalizadores(std::make_shared<core::TVexollList<TReducaoZTotalizador>>()) {}

}  // namespace vx::domain
