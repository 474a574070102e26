/*
 * Builds the XML text of a CF-e-SAT sale and of its cancellation for the reader tests. A test
 * makes a CFeXml, overwrites the fragments it cares about and calls Texto, which joins them in
 * document order; CFeCancXml does the same for a cancellation from three arguments. Both documents
 * share kChaveCFe, so the cancellation points at the sale that CFeXml describes by default.
 * Fragments are joined without escaping or checking, so a test can put in malformed values, but
 * must also write its own markup correctly.
 */
#pragma once
// Small CF-e-SAT documents written from the published element names; each part can be
// replaced by a test.
#include <string>

namespace vx::printing::teste {

// Kept without the "CFe" prefix, which each place that writes the key into a document adds for
// itself.
inline const std::string kChaveCFe = "35240111222333000181590001234560001234567895";  // 44 digits

// nItem is text and not a number, so that a test can write an item number that does not convert,
// such as "x".
inline std::string DetCFe(const std::string& nItem, const std::string& prod, const std::string& imposto = "") {
  return "<det nItem=\"" + nItem + "\"><prod>" + prod + "</prod><imposto>" + imposto + "</imposto></det>";
}

// The default values form a complete sale with one item and one payment; only infAdic starts
// empty.
struct CFeXml {
  std::string declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  std::string versao = "0.08";
  // Changing this does not touch the Reference URI in assinatura, which is built from kChaveCFe on
  // its own.
  std::string id = "CFe" + kChaveCFe;
  // Numbers keep their leading zeros as in a real document: numeroCaixa 007 must be read as 7. A
  // test that replaces this whole fragment also drops nserieSAT, and that changes how the reader
  // treats the model.
  std::string ide =
      "<cUF>35</cUF><cNF>123456</cNF><mod>59</mod><nserieSAT>900001234</nserieSAT><nCFe>000777</nCFe>"
      "<dEmi>20240115</dEmi><hEmi>134501</hEmi><cDV>5</cDV><tpAmb>2</tpAmb><CNPJ>16716114000172</CNPJ>"
      "<signAC>SGR-SAT</signAC><assinaturaQRCODE>QRSIG==</assinaturaQRCODE><numeroCaixa>007</numeroCaixa>";
  std::string emit =
      "<CNPJ>11222333000181</CNPJ><xNome>Padaria Pão Quente Ltda</xNome><xFant>Pão Quente</xFant>"
      "<enderEmit><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro><xMun>São Paulo</xMun>"
      "<CEP>01001000</CEP></enderEmit><IE>111111111111</IE><cRegTrib>3</cRegTrib><indRatISSQN>N</indRatISSQN>";
  // Only the content goes here, since Texto adds the dest tags; CFeCancXml expects them in its
  // argument.
  std::string dest = "<CPF>12345678909</CPF><xNome>Maria</xNome>";
  std::string itens = DetCFe("1", "<cProd>P1</cProd><xProd>Açúcar</xProd><qCom>1.0000</qCom><vUnCom>5.00</vUnCom>");
  std::string total = "<vCFe>5.00</vCFe>";
  std::string pgto = "<MP><cMP>01</cMP><vMP>5.00</vMP></MP>";
  std::string infAdic;
  std::string assinatura =
      "<Signature><SignedInfo><Reference URI=\"#CFe" + kChaveCFe +
      "\"><DigestValue>DIG=</DigestValue></Reference></SignedInfo><SignatureValue>SIG=</SignatureValue>"
      "<KeyInfo><X509Data><X509Certificate>CERT</X509Certificate></X509Data></KeyInfo></Signature>";

  // The signature is appended after infCFe is closed, so anything a test puts in front of it lands
  // directly under the CFe root.
  std::string Texto() const {
    std::string t = declaracao + "<CFe><infCFe Id=\"" + id + "\" versao=\"" + versao +
                    "\" versaoDadosEnt=\"0.07\" versaoSB=\"010203\"><ide>" + ide + "</ide><emit>" + emit + "</emit>";
    // An empty fragment leaves the element out altogether, which is not the same to the reader as
    // an element with blank content.
    if (!dest.empty()) t += "<dest>" + dest + "</dest>";
    t += itens + "<total>" + total + "</total><pgto>" + pgto + "</pgto>";
    if (!infAdic.empty()) t += "<infAdic>" + infAdic + "</infAdic>";
    return t + "</infCFe>" + assinatura + "</CFe>";
  }
};

// Differs from the sale's key, so a test can tell whether ID and chCanc were swapped.
inline const std::string kChaveCFeCanc = "35240211222333000181590009000012340000012346";

// The cancellation of the sale above.
inline std::string CFeCancXml(const std::string& encoding = "UTF-8", const std::string& dest = "",
                              const std::string& xNome = "Padaria Pão Quente Ltda") {
  // The serial 900001234 is the sale's, but nCFe is 778 against 777. Reference sits directly under
  // Signature here, without the SignedInfo level that the sale has.
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><CFeCanc><infCFe Id=\"CFe" + kChaveCFeCanc +
         "\" chCanc=\"CFe" + kChaveCFe + "\" versao=\"0.08\"><dEmi>20240202</dEmi><hEmi>101010</hEmi>"
         "<ide><cUF>35</cUF><cNF>654321</cNF><mod>59</mod><nserieSAT>900001234</nserieSAT><nCFe>000778</nCFe>"
         "<dEmi>20240115</dEmi><hEmi>134501</hEmi><cDV>6</cDV><CNPJ>16716114000172</CNPJ>"
         "<signAC>SGR</signAC><assinaturaQRCODE>QR==</assinaturaQRCODE><numeroCaixa>002</numeroCaixa></ide>"
         "<emit><CNPJ>11222333000181</CNPJ><xNome>" + xNome + "</xNome><enderEmit><xMun>São Paulo</xMun>"
         "<CEP>01001000</CEP></enderEmit></emit>" + dest + "<total><vCFe>12.34</vCFe></total>"
         "<infAdic><obsFisco xCampo=\"c\"><xTexto>t</xTexto></obsFisco></infAdic></infCFe>"
         "<Signature><Reference URI=\"#CFe" + kChaveCFeCanc + "\"/><DigestValue>D</DigestValue></Signature></CFeCanc>";
}

}  // namespace vx::printing::teste
