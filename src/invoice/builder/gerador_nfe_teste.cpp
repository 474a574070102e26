// The maker's test company: a branch of the maker, so that its notes are signed with the
// maker's certificate, placed in Manaus (AM), the state of the component's default
// authority.
#include "invoice/builder/gerador_nfe_contexto.h"

namespace vx::invoice {

namespace {

constexpr TEmitenteTeste kEmitenteTeste{"11222333000262", "041234561", "EMPRESA DE TESTE VEXOLL LTDA",
                                        "VEXOLL TESTE", "", "9233334444", 69005070, "Rua de Teste", "100", "",
                                        "Centro", "AM", 1302603, "Manaus"};
constexpr TLocalTeste kLocalEmitente{"AM", 1302603, "Manaus", "041234561", ""};
constexpr TLocalTeste kLocalDestinatario{"AM", 1302603, "Manaus", "", ""};

}  // namespace

const TEmitenteTeste& EmitenteTeste() { return kEmitenteTeste; }
const TLocalTeste& LocalTesteEmitente() { return kLocalEmitente; }
const TLocalTeste& LocalTesteDestinatario() { return kLocalDestinatario; }

}  // namespace vx::invoice
