/*
 * Reads the XML of a CF-e cancellation into a TCFeCanc and keeps the text it came from. Loading
 * goes from LoadFromFile through SetXMLString to TCFeCancR::LerXml, which resets the object before
 * filling it. Saving writes the kept text back, since no XML can be generated from the fields: an
 * object that has not loaded any raises an exception instead.
 */
#include "printing/sat/cfe_canc.h"

#include "invoice/xml/nfe_reader_campos.h"
#include "invoice/xml/xml_nativo.h"
#include "platform/exception.h"
#include "printing/sat/cfe_leitor.h"

namespace vx::printing {

using enum invoice::TdfeTipoCampo;

TCFeCanc::TCFeCanc() { Clear(); }

void TCFeCanc::Clear() {
  infCFe.versao = 0;
  infCFe.ID.clear();
  infCFe.chCanc.clear();
  ide.cUF = ide.modelo = ide.nserieSAT = ide.numeroCaixa = 0;
  ide.CNPJ.clear();
  ide.signAC.clear();
  Emit = canc::TEmit();
  ClearSessao();
}

// Resets what belongs to one document and keeps the issuer, CNPJ, signAC, equipment and cash
// register numbers, as well as infCFe. Clear resets those too.
void TCFeCanc::ClearSessao() {
  XMLOriginal.clear();
  NomeArquivo.clear();
  ide.cNF = ide.nCFe = ide.cDV = 0;
  ide.dhEmi = 0;
  ide.assinaturaQRCODE.clear();
  Dest = canc::TDest();
  Total.vCFe = Currency();
  InfAdic.obsFisco.Clear();
  Signature.Clear();
}

void TCFeCanc::SetXMLString(const std::string& AValue) {
  TCFeCancR leitor(*this);
  leitor.Leitor.SetArquivo(invoice::XMLParaTextoNativo(AValue));
  leitor.LerXml();
  // Must follow LerXml, whose Clear empties XMLOriginal. The text is stored as received, before
  // conversion.
  XMLOriginal = AValue;
}

// The stored text wins, so fields changed after a load do not appear in the result.
std::string TCFeCanc::GetAsXMLString() { return XMLOriginal.empty() ? GerarXML(false) : XMLOriginal; }

std::string TCFeCanc::GerarXML(bool) { throw platform::Exception(kMensagemSemGeradorCFe); }

bool TCFeCanc::LoadFromFile(const std::string& CaminhoArquivo) {
  SetXMLString(LerArquivoCFe(CaminhoArquivo));
  NomeArquivo = CaminhoArquivo;
  return true;
}

bool TCFeCanc::SaveToFile(const std::string& CaminhoArquivo) {
  // The text is obtained before the write begins, so when there is none the exception leaves both
  // the file and NomeArquivo untouched.
  GravarArquivoCFe(CaminhoArquivo, GetAsXMLString());
  NomeArquivo = CaminhoArquivo;
  return true;
}

bool TCFeCancR::LerXml() {
  invoice::TLeitor& L = Leitor;
  TCFeCanc& m = CFeCanc;
  auto str = [&](const char* tag) { return L.rCampo(tcStr, tag).AsString(); };
  auto inteiro = [&](const char* tag) { return L.rCampo(tcInt, tag).AsInteger(); };
  // A group absent from the XML keeps the empty values set here, so nothing survives from an
  // earlier document.
  m.Clear();

  if (!L.rExtrai(1, "infCFe").empty()) {
    m.infCFe.ID = IdSemPrefixoCFe(L.rAtributo("Id"));
    double v = 0;
    // A missing or malformed version becomes 0.
    m.infCFe.versao = invoice::LerDecimalTexto(L.rAtributo("versao"), v) ? v : 0;
    m.infCFe.chCanc = L.rAtributo("chCanc");
    LerDataHoraCFe(L, m.infCFe);
  }

  if (!L.rExtrai(1, "ide").empty()) {
    canc::Tide& ide = m.ide;
    ide.cUF = inteiro("cUF");
    ide.cNF = inteiro("cNF");
    ide.modelo = inteiro("mod");
    ide.nserieSAT = inteiro("nserieSAT");
    ide.nCFe = inteiro("nCFe");
    LerDataHoraCFe(L, ide);
    ide.cDV = inteiro("cDV");
    ide.CNPJ = L.rCampo(tcEsp, "CNPJ").AsString();
    ide.signAC = str("signAC");
    ide.assinaturaQRCODE = str("assinaturaQRCODE");
    ide.numeroCaixa = inteiro("numeroCaixa");
  }

  if (!L.rExtrai(1, "emit").empty()) {
    canc::TEmit& e = m.Emit;
    e.CNPJ = L.rCampoCNPJCPF();
    e.xNome = str("xNome");
    e.xFant = str("xFant");
    e.IE = str("IE");
    e.IM = str("IM");
    // The address is extracted at level 2, inside emit, so it comes after the issuer's own fields.
    if (!L.rExtrai(2, "enderEmit").empty()) {
      e.EnderEmit.xLgr = str("xLgr");
      e.EnderEmit.nro = str("nro");
      e.EnderEmit.xCpl = str("xCpl");
      e.EnderEmit.xBairro = str("xBairro");
      e.EnderEmit.xMun = str("xMun");
      e.EnderEmit.CEP = inteiro("CEP");
    }
  }

  if (!L.rExtrai(1, "dest").empty()) m.Dest.CNPJCPF = L.rCampoCNPJCPF();
  if (!L.rExtrai(1, "total").empty()) m.Total.vCFe = invoice::nfer::ValorImpresso(L, "vCFe");
  if (!L.rExtrai(1, "infAdic").empty())
    for (int i = 1; !L.rExtrai(2, "obsFisco", "", i).empty(); ++i) {
      // Occurrences are requested by number from 1 until one comes back empty.
      auto& obs = m.InfAdic.obsFisco.New();
      obs.xCampo = L.rAtributo("xCampo");
      obs.xTexto = str("xTexto");
    }

  LerAssinaturaCFe(L, m.Signature);
  return true;
}

}  // namespace vx::printing
