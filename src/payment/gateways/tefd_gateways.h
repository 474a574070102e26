// generated from tools/gen/tef data (gateways.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The gateways of the card payment component in its list order: kind, published object
// name (empty when unpublished), class and name. The name stands in every log line and in
// the backup file names, so it never changes. The gateways that exchange intpos files with
// a client program also have their files and program, as Windows paths. Last, how each
// carries out what the settlement ledger orders (the ledger alone decides what is settled).
#include <array>
#include <string_view>

#include "payment/gateways/tefd_tipo.h"

namespace vx::payment::gateways {

struct TTracosLiquidacaoTEF {
  // It can undo an approval; without, the approval stands at its client and the ledger's row
  // for a gateway without undo holds.
  bool Desfaz;
  // Each approval is settled by its own identifiers; otherwise an undo of the sale's document
  // reaches all its approvals.
  bool PorTransacao;
  // It settles the ledger at its own start: the component does not again.
  bool LiquidaNaPartida;
  // A confirmation whose outcome is not known is sent again to learn it (a repeated one is
  // answered as settled).
  bool Reconfirma;
};

struct TZUZiTEFDGatewayInfo {
  TZUZiTEFDTipo Tipo;
  std::string_view Objeto;
  std::string_view Classe;
  std::string_view Nome;
  std::string_view ArqReq;
  std::string_view ArqResp;
  std::string_view ArqSTS;
  std::string_view ArqTemp;
  std::string_view GPExeName;
  TTracosLiquidacaoTEF Liquidacao;
  constexpr bool TrocaArquivos() const { return !ArqReq.empty(); }
};

inline constexpr std::array<TZUZiTEFDGatewayInfo, 23> kGatewaysTEF = {{
    TZUZiTEFDGatewayInfo{gpPayGo, "TEFPayGo", "TZUZiTEFDPayGo", "PagGo",
                         "C:\\PAYGO\\REQ\\intpos.001", "C:\\PAYGO\\RESP\\intpos.001", "C:\\PAYGO\\RESP\\intpos.sts", "C:\\PAYGO\\REQ\\intpos.tmp", "",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpPayGoWeb, "TEFPayGoWeb", "TZUZiTEFDPayGoWeb", "PayGoWeb",
                         "", "", "", "", "",
                         {true, true, true, true}},
    TZUZiTEFDGatewayInfo{gpTefDial, "TEFDial", "TZUZiTEFDDial", "TEF_DIAL",
                         "C:\\TEF_DIAL\\req\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.sts", "C:\\TEF_DIAL\\req\\intpos.tmp", "C:\\TEF_DIAL\\tef_dial.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTefAuttar, "TEFAuttar", "TZUZiTEFDAuttar", "TEFAuttar",
                         "C:\\Auttar_TefIP\\req\\intpos.001", "C:\\Auttar_TefIP\\resp\\intpos.001", "C:\\Auttar_TefIP\\resp\\intpos.sts", "C:\\Auttar_TefIP\\req\\intpos.tmp", "",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTefDisc, "TEFDisc", "TZUZiTEFDDisc", "TEF_Disc",
                         "C:\\TEF_Disc\\req\\intpos.001", "C:\\TEF_Disc\\resp\\intpos.001", "C:\\TEF_Disc\\resp\\intpos.sts", "C:\\TEF_Disc\\req\\intpos.tmp", "C:\\TEF_Disc\\tef_Disc.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpHiperTef, "TEFHiper", "TZUZiTEFDHiper", "HiperTEF",
                         "C:\\HiperTEF\\req\\IntPos.001", "C:\\HiperTEF\\resp\\IntPos.001", "C:\\HiperTEF\\resp\\IntPos.sts", "c:\\HiperTEF\\req\\IntPos.tmp", "C:\\HiperTEF\\HiperTEF.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpCliSiTef, "TEFCliSiTef", "TZUZiTEFDCliSiTef", "CliSiTef",
                         "", "", "", "", "",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpVeSPague, "TEFVeSPague", "TZUZiTEFDVeSPague", "VeSPague",
                         "", "", "", "", "",
                         {true, true, true, false}},
    TZUZiTEFDGatewayInfo{gpTefGpu, "TEFGPU", "TZUZiTEFDGpu", "TEF_GPU",
                         "C:\\TEF_GPU\\req\\intpos.001", "C:\\TEF_GPU\\resp\\intpos.001", "C:\\TEF_GPU\\resp\\intpos.sts", "C:\\TEF_GPU\\req\\intpos.tmp", "C:\\TEF_GPU\\GPU.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpBanese, "TEFBanese", "TZUZiTEFDBanese", "Banese",
                         "", "", "", "", "",
                         {false, false, false, false}},
    TZUZiTEFDGatewayInfo{gpGoodCard, "TEFGood", "TZUZiTEFDGoodCard", "GoodCard",
                         "C:\\good\\getreq.dat", "C:\\good\\getresp.dat", "C:\\good\\getstat.dat", "C:\\good\\gettemp.dat", "C:\\good\\GETGoodMed.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpFoxWin, "TEFFoxWin", "TZUZiTEFDFoxWin", "FwTEF",
                         "C:\\FwTEF\\req\\intpos.001", "C:\\FwTEF\\rsp\\intpos.001", "C:\\FwTEF\\rsp\\intpos.sts", "C:\\FwTEF\\req\\intpos.tmp", "C:\\FwTEF\\bin\\FwTEF.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpCliDTEF, "TEFCliDTEF", "TZUZiTEFDCliDTEF", "CliDTEF",
                         "", "", "", "", "",
                         {true, false, true, false}},
    TZUZiTEFDGatewayInfo{gpPetrocard, "TEFPetrocard", "TZUZiTEFDPetroCard", "PetroCard",
                         "C:\\CardTech\\req\\intpos.001", "C:\\CardTech\\resp\\intpos.001", "C:\\CardTech\\resp\\intpos.sts", "C:\\CardTech\\req\\intpos.tmp", "C:\\CardTech\\sac.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpCrediShop, "TEFCrediShop", "TZUZiTEFDCrediShop", "CrediShop",
                         "C:\\tef_cshp\\req\\intpos.001", "C:\\tef_cshp\\resp\\intpos.001", "C:\\tef_cshp\\resp\\intpos.sts", "C:\\tef_cshp\\req\\intpos.tmp", "C:\\tef_cshp\\vpos_tef.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTicketCar, "TEFTicketCar", "TZUZiTEFDTicketCar", "TicketCar",
                         "", "", "", "", "",
                         {false, false, false, false}},
    TZUZiTEFDGatewayInfo{gpConvCard, "TEFConvCard", "TZUZiTEFDConvCard", "ConvCard",
                         "C:\\ger_convenio\\tx\\crtsol.001", "C:\\ger_convenio\\rx\\crtsol.001", "C:\\ger_convenio\\rx\\crtsol.ok", "C:\\ger_convenio\\tx\\crtsol.tmp", "C:\\ger_convcard\\convcard.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpCappta, "TEFCappta", "TZUZiTEFDCappta", "Cappta",
                         "", "", "", "", "",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpCliSiTefModular, "TEFCliSiTefModular", "TZUZiTEFDCliSitefModular", "CliSiTefModular",
                         "C:\\Client\\req\\intpos.001", "C:\\Client\\resp\\intpos.001", "C:\\Client\\resp\\intpos.sts", "C:\\Client\\req\\intpos.tmp", "C:\\Client\\ClientSiTef.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTefDirecao, "TEFDirecao", "TZUZiTEFDDirecao", "TEF_Direcao",
                         "C:\\TEF_DIAL\\req\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.sts", "C:\\TEF_DIAL\\req\\intpos.tmp", "C:\\DPOS8\\Bin\\GPDirecao.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTefDialScopeGetcard, "", "TZUZiTEFDDialScopeGetcard", "Dial_ScopeGetcard",
                         "C:\\TEF_DIAL\\req\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.001", "C:\\TEF_DIAL\\resp\\intpos.sts", "C:\\TEF_DIAL\\req\\intpos.tmp", "C:\\TEF_DIAL\\tef_dial.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpTefElgin, "TEFElgin", "TZUZiTEFDElgin", "TEF_Elgin",
                         "C:\\Cliente\\req\\intpos.001", "C:\\Cliente\\resp\\intpos.001", "C:\\Cliente\\resp\\intpos.sts", "C:\\Cliente\\req\\intpos.tmp", "C:\\ELGIN\\TEFPassivo\\E1_TEFPay_Passivo.exe",
                         {true, true, false, false}},
    TZUZiTEFDGatewayInfo{gpAuttarWeb, "TEFAuttarWeb", "TZUZiTEFDAuttarWeb", "AuttarWeb",
                         "", "", "", "", "",
                         {true, true, false, false}},
}};

// The gateway's way of settling (a kind with no row: none of it, as a gateway that is not there).
constexpr TTracosLiquidacaoTEF TracosLiquidacaoTEF(TZUZiTEFDTipo pTipo) {
  for (const auto& g : kGatewaysTEF)
    if (g.Tipo == pTipo) return g.Liquidacao;
  return {true, true, false, false};
}

}  // namespace vx::payment::gateways
