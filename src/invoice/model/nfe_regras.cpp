// The few texts the invoice model derives from what it holds.
#include "invoice/model/model_textos.h"
#include "invoice/model/nfe_modelo.h"

namespace vx::invoice {

// The identifier is kept as written ("NFe" and the key); readers want the key alone.
std::string TinfNFe::ID() const { return FID.size() > 3 ? FID.substr(3, 44) : std::string(); }

std::string TveicProd::CombDescricao() const { return TextoPorNumeroEmTexto(tpComb, kDescricoesComb, ""); }

}  // namespace vx::invoice
