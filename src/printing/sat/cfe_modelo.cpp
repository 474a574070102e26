/*
 * Holds the CF-e model's resets and its way in from and out to XML. A load goes from the file's
 * bytes through SetXMLString, where TCFeR fills the model from the decoded text and the undecoded
 * bytes are kept in XMLOriginal; a save writes those bytes out again. Clear runs ClearSessao as
 * its last step, so the per-sale groups have one reset that both share.
 */
#include "printing/sat/cfe_modelo.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "invoice/xml/xml_nativo.h"
#include "platform/exception.h"
#include "printing/sat/cfe_leitor.h"

namespace vx::printing {

TDateTime TDataHoraCFe::dEmi() const { return std::trunc(dhEmi.Value); }
TDateTime TDataHoraCFe::hEmi() const { return dhEmi.Value - std::trunc(dhEmi.Value); }
// hEmi() is read from the old value before the assignment: 45000.75 given the date 45100.5 becomes
// 45100.75.
void TDataHoraCFe::SetdEmi(TDateTime AData) { dhEmi = std::trunc(AData.Value) + hEmi().Value; }
void TDataHoraCFe::SethEmi(TDateTime AHora) { dhEmi = dEmi().Value + (AHora.Value - std::trunc(AHora.Value)); }

void TInfCFe::Clear() { *this = TInfCFe(); }

void Tide::Clear() {
  cUF = modelo = nserieSAT = numeroCaixa = 0;
  tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  CNPJ.clear();
  signAC.clear();
  ClearSessao();
}

void Tide::ClearSessao() {
  cNF = nCFe = cDV = 0;
  dhEmi = 0;
  assinaturaQRCODE.clear();
}

void TenderEmit::Clear() { *this = TenderEmit(); }
void TEmit::Clear() { *this = TEmit(); }
void TDest::Clear() { *this = TDest(); }
void TEntrega::Clear() { *this = TEntrega(); }

void TProd::Clear() {
  const int64_t anp = cANP;
  cProd = cEAN = xProd = NCM = CEST = CFOP = uCom = "";
  EhCombustivel = false;
  qCom = vUnCom = 0;
  vProd = vDesc = vOutro = vItem = vRatDesc = vRatAcr = Currency();
  indRegra = invoice::TdfeindRegra::irArredondamento;
  obsFiscoDet.Clear();
  cANP = anp;
}

void TImposto::Clear() { *this = TImposto(); }

void TDetCollectionItem::Clear() {
  nItem = 0;
  infAdProd.clear();
  Prod.Clear();
  Imposto.Clear();
}

void TTotal::Clear() { *this = TTotal(); }

void TInfAdic::Clear() {
  infCpl.clear();
  obsFisco.Clear();
}

void TSignatureCFe::Clear() { *this = TSignatureCFe(); }

TCFe::TCFe() { Clear(); }

void TCFe::Clear() {
  infCFe.Clear();
  ide.Clear();
  Emit.Clear();
  ClearSessao();
}

void TCFe::ClearSessao() {
  XMLOriginal.clear();
  NomeArquivo.clear();
  ide.ClearSessao();
  Dest.Clear();
  Entrega.Clear();
  Det.Clear();
  Total.Clear();
  Pagto.Clear();
  // The change is a member of TMPCollection itself, outside the list of payments, so it is reset
  // apart.
  Pagto.vTroco = Currency();
  InfAdic.Clear();
  obsFisco.Clear();
  Signature.Clear();
}

void TCFe::SetXMLString(const std::string& AValue) {
  TCFeR leitor(*this);
  leitor.Leitor.SetArquivo(invoice::XMLParaTextoNativo(AValue));
  leitor.LerXml();
  XMLOriginal = AValue;
}

std::string TCFe::GetAsXMLString() { return XMLOriginal.empty() ? GerarXML(false) : XMLOriginal; }

std::string TCFe::GerarXML(bool) { throw platform::Exception(kMensagemSemGeradorCFe); }

bool TCFe::LoadFromFile(const std::string& CaminhoArquivo) {
  SetXMLString(LerArquivoCFe(CaminhoArquivo));
  NomeArquivo = CaminhoArquivo;
  return true;
}

bool TCFe::SaveToFile(const std::string& CaminhoArquivo) {
  // Writes the bytes last loaded, so fields changed since then are not in the file. With nothing
  // loaded, GetAsXMLString raises before the file is touched.
  GravarArquivoCFe(CaminhoArquivo, GetAsXMLString());
  NomeArquivo = CaminhoArquivo;
  return true;
}

}  // namespace vx::printing
