#pragma once
// The wire records of ITImpostosWS into the engine's model, and the calculated document
// back into the answer. The conversions copy every value: the model never refers to the
// request, nor the answer to the model.
#include <memory>

#include "tax/comissao.h"
#include "tax/impostos_modelo.h"
#include "tax/impostos_remoto.h"

namespace vx::tax {

std::shared_ptr<TComissao> getComissao(const TComissaoRemoto& pRemoto);
std::shared_ptr<TImpostosConfiguracoes> ConverteConfiguracoes(const TImpostosConfiguracoesRemoto& pRemoto,
                                                              const PImpostosValidacao& pImpostosValidacao);
std::shared_ptr<TImpostosDocumento> ConverteDocumento(const TImpostosDocumentoRemotoIn& pRemoto,
                                                      const PImpostosValidacao& pImpostosValidacao);
std::shared_ptr<TImpostosDocumentoRemotoOut> MontaDocumentoRemotoOut(const TImpostosDocumento& pDocumento);

}  // namespace vx::tax
