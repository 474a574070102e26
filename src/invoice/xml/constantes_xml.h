#pragma once
// Texts every NF-e document path writes or looks for.

namespace vx::invoice {

inline constexpr char kDeclaracaoUTF8[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
inline constexpr char kNameSpaceNFe[] = "http://www.portalfiscal.inf.br/nfe";

}  // namespace vx::invoice
