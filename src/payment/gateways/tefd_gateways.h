// generated from tools/gen/tef data (gateways.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The gateways of the card payment component in its list order: kind, published object
// name (empty when unpublished), class and name. The name stands in every log line and in
// the backup file names, so it never changes.
#include <array>
#include <string_view>

#include "payment/gateways/tefd_tipo.h"

namespace vx::payment::gateways {

struct TZUZiTEFDGatewayInfo {
  TZUZiTEFDTipo Tipo;
  std::string_view Objeto;
  std::string_view Classe;
  std::string_view Nome;
};

inline constexpr std::array<TZUZiTEFDGatewayInfo, 23> kGatewaysTEF = {{
    TZUZiTEFDGatewayInfo{gpPayGo, "TEFPayGo", "TZUZiTEFDPayGo", "PagGo"},
    TZUZiTEFDGatewayInfo{gpPayGoWeb, "TEFPayGoWeb", "TZUZiTEFDPayGoWeb", "PayGoWeb"},
    TZUZiTEFDGatewayInfo{gpTefDial, "TEFDial", "TZUZiTEFDDial", "TEF_DIAL"},
    TZUZiTEFDGatewayInfo{gpTefAuttar, "TEFAuttar", "TZUZiTEFDAuttar", "TEFAuttar"},
    TZUZiTEFDGatewayInfo{gpTefDisc, "TEFDisc", "TZUZiTEFDDisc", "TEF_Disc"},
    TZUZiTEFDGatewayInfo{gpHiperTef, "TEFHiper", "TZUZiTEFDHiper", "HiperTEF"},
    TZUZiTEFDGatewayInfo{gpCliSiTef, "TEFCliSiTef", "TZUZiTEFDCliSiTef", "CliSiTef"},
    TZUZiTEFDGatewayInfo{gpVeSPague, "TEFVeSPague", "TZUZiTEFDVeSPague", "VeSPague"},
    TZUZiTEFDGatewayInfo{gpTefGpu, "TEFGPU", "TZUZiTEFDGpu", "TEF_GPU"},
    TZUZiTEFDGatewayInfo{gpBanese, "TEFBanese", "TZUZiTEFDBanese", "Banese"},
    TZUZiTEFDGatewayInfo{gpGoodCard, "TEFGood", "TZUZiTEFDGoodCard", "GoodCard"},
    TZUZiTEFDGatewayInfo{gpFoxWin, "TEFFoxWin", "TZUZiTEFDFoxWin", "FwTEF"},
    TZUZiTEFDGatewayInfo{gpCliDTEF, "TEFCliDTEF", "TZUZiTEFDCliDTEF", "CliDTEF"},
    TZUZiTEFDGatewayInfo{gpPetrocard, "TEFPetrocard", "TZUZiTEFDPetroCard", "PetroCard"},
    TZUZiTEFDGatewayInfo{gpCrediShop, "TEFCrediShop", "TZUZiTEFDCrediShop", "CrediShop"},
    TZUZiTEFDGatewayInfo{gpTicketCar, "TEFTicketCar", "TZUZiTEFDTicketCar", "TicketCar"},
    TZUZiTEFDGatewayInfo{gpConvCard, "TEFConvCard", "TZUZiTEFDConvCard", "ConvCard"},
    TZUZiTEFDGatewayInfo{gpCappta, "TEFCappta", "TZUZiTEFDCappta", "Cappta"},
    TZUZiTEFDGatewayInfo{gpCliSiTefModular, "TEFCliSiTefModular", "TZUZiTEFDCliSitefModular", "CliSiTefModular"},
    TZUZiTEFDGatewayInfo{gpTefDirecao, "TEFDirecao", "TZUZiTEFDDirecao", "TEF_Direcao"},
    TZUZiTEFDGatewayInfo{gpTefDialScopeGetcard, "", "TZUZiTEFDDialScopeGetcard", "Dial_ScopeGetcard"},
    TZUZiTEFDGatewayInfo{gpTefElgin, "TEFElgin", "TZUZiTEFDElgin", "TEF_Elgin"},
    TZUZiTEFDGatewayInfo{gpAuttarWeb, "TEFAuttarWeb", "TZUZiTEFDAuttarWeb", "AuttarWeb"},
}};

}  // namespace vx::payment::gateways
