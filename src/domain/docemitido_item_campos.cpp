// generated from tools/gen/domain_records/docemitido_item.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/docemitido_item_campos.h"

#include "domain/docemitido_item.h"
#include "enums/t_enum.h"

namespace vx::domain {

TDocEmitidoItemCampos::TDocEmitidoItemCampos() : FOrcamentoItemVinculado(std::make_shared<TOrcamentoItemVinculado>()), FItensCampanha(std::make_shared<core::TVexollList<ICampanhaDeDescontoDocumentoItemCampanha>>()) {}

}  // namespace vx::domain
