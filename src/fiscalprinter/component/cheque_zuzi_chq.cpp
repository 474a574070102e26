// The fiscal printer as the printer of a cheque printer component of the fiscal printer
// model: the component's own cheque operations, under their logging and checks.
#include "fiscalprinter/component/ecf.h"

namespace vx::fiscalprinter {

bool DUVIvUZE::CHQ_ECFAtivo() const { return Ativo(); }

bool DUVIvUZE::CHQ_ECFChequePronto() { return GetChequeProntoClass(); }

void DUVIvUZE::CHQ_ECFImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                    const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                    const std::string& Observacao) {
  ImprimeCheque(Banco, Valor, Favorecido, Cidade, Data, Observacao);
}

}  // namespace vx::fiscalprinter
