// generated from tools/gen/domain_records/docemitido.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/docemitido_campos.h"

#include "domain/docemitido.h"
#include "enums/t_enum.h"

namespace vx::domain {

// Allocates the seven lists and the FEmitente record, so a derived class can use them from its own
// constructor on; pointers not named here start null. It sits out of line because make_shared
// needs the complete TParceiro, which the header forward-declares.
TDocEmitidoCampos::TDocEmitidoCampos() : FItens(std::make_shared<core::TVexollList<TDocEmitidoItem>>()), FComissoes(std::make_shared<core::TVexollList<TComissaoVenda>>()), FFaturasNFSe(std::make_shared<core::TVexollList<TDocEmitido>>()), FListaBonus(std::make_shared<core::TVexollList<TBonus>>()), FEmitente(std::make_shared<TParceiro>()), FAutorizacoesXML(std::make_shared<core::TVexollList<TAutorizacaoXML>>()), FListaDocumentoFiscalReferenciado(std::make_shared<core::TVexollList<TDocumentoFiscalReferenciadoClass>>()), FKits(std::make_shared<core::TVexollList<TDocEmitidoItem>>()) {}

}  // namespace vx::domain
