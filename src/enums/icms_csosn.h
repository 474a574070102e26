#pragma once
// Conversion of the ICMS tax-situation code between the normal regime (CST) and the
// Simples Nacional regime (CSOSN), after the branch's tax regime.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::enums {

enum EnumRegimeTributario : uint8_t;

// Under rtSimples a normal-regime CST becomes a CSOSN (pPermiteCreditoSimples chooses the
// codes with credit, pAceitaCSOSN103 allows the exempt-range code 103); under rtPresumido
// and rtReal a three-digit CSOSN becomes a CST; otherwise the code is kept.
std::string CalculaICMS_CSOSN(std::string_view pICMS, EnumRegimeTributario pRegimeTributario,
                              bool pAceitaCSOSN103, bool pPermiteCreditoSimples);

}  // namespace vx::enums
