/*
 * Writes an invoice model as one XML document, appending group after group to a single text
 * generator. GerarXml first derives the layout version, number formats and access key, since the
 * groups written afterwards depend on them, then emits infNFe, the QR-code group, the signature
 * and, for an authorized note, the protocol. The model is held by reference and changed along the
 * way: Id, check digit, numeric code and signature URI are stored back into it. GerarXmlComInfNFe
 * runs the same path but splices in an infNFe text that already exists.
 */
#include "invoice/xml/nfe_writer.h"

#include <cstdio>

#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/xml/nfe_writer_util.h"
#include "platform/text.h"
#include "platform/xml_text.h"

namespace vx::invoice {

using namespace nfew;

namespace {

const char* const kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

// Zero-padded and without offset: 5 March 2024, 9:07:02 gives 2024-03-05T09:07:02.
std::string DataHoraSemFuso(platform::TDateTime DataHora) {
  auto p = platform::DecodeDateTime(DataHora);
  char b[64];
  std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second);
  return b;
}

}  // namespace

// Only a reference to the model is kept, so the model must outlive the writer.
TNFeW::TNFeW(TNFe& AOwner) : FNFe(AOwner) {
  FGerador.SetIgnorarTagNivel("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
  FGerador.Opcoes().SetQuebraLinha("|");
  FTimeZoneConf.SetModoDeteccao(tzPorUF);
}

std::string TNFeW::DataHoraComFuso(platform::TDateTime DataHora) const {
  return DataHoraSemFuso(DataHora) + GetUTC(CUFtoUF(FNFe.Ide.cUF), DataHora, FTimeZoneConf);
}

void TNFeW::AlertaOcorrencias(const std::string& ID, const std::string& TAG, const std::string& Descricao,
                              int32_t max) {
  FGerador.wAlerta(ID, TAG, Descricao, kMsgOcorrencias + std::to_string(max));
}

bool TNFeW::GerarXmlComInfNFe(std::string_view AInfNFe) {
  // Reuse needs the exact group at both ends of the text; a leading space or an XML declaration is
  // enough to fall back to a full writing, which also clears the alerts.
  const bool reaproveita = !AInfNFe.empty() && AInfNFe.starts_with("<infNFe") && AInfNFe.ends_with("</infNFe>") &&
                           !FGerador.Opcoes().IdentarXML() && FGerador.LayoutArquivoTXT().empty();
  if (!reaproveita) return GerarXml();
  // Only a view is stored, so the caller's text must stay alive during the call. It must not point
  // into this generator's own XML output, which GerarXml clears before the text is written.
  FInfNFePronto = AInfNFe;
  try {
    const bool ok = GerarXml();
    FInfNFePronto = {};
    return ok;
  } catch (...) {
    // The view is dropped on failure too; otherwise a later GerarXml would still take the reuse
    // path with a text that may be gone.
    FInfNFePronto = {};
    throw;
  }
}

bool TNFeW::GerarXml() {
  // With a reused infNFe its groups are not checked again, so the alerts from the earlier writing
  // are kept and still count in the result.
  if (FInfNFePronto.empty()) FGerador.ListaDeAlertas().clear();
  // A version of zero or less means 4.0.
  FVersaoDF = FNFe.infNFe.Versao > 0 ? FNFe.infNFe.Versao : 4.0;
  FVersao = FormatarDecimal(FVersaoDF, 2);
  const std::string atribVersao = "versao=\"" + FVersao + "\"";
  FUsar_tcDe4 = FVersaoDF >= 3.10;
  FFormatoValor4ou2 = FUsar_tcDe4 ? TdfeTipoCampo::tcDe4 : TdfeTipoCampo::tcDe2;
  FFormatoValor10ou4 = FVersaoDF >= 2.00 ? TdfeTipoCampo::tcDe10 : TdfeTipoCampo::tcDe4;

  // When the Avulsa group has a CNPJ, it goes into the key instead of the issuer's document.
  const std::string documento = FNFe.Avulsa.CNPJ.empty() ? FNFe.Emit.CNPJCPF : FNFe.Avulsa.CNPJ;
  const int tpEmis = std::atoi(TpEmisToStr(FNFe.Ide.tpEmis).c_str());
  FChaveNFe = GerarChaveAcesso(FNFe.Ide.cUF, FNFe.Ide.dEmi, SoNumeros(documento), FNFe.Ide.serie, FNFe.Ide.nNF,
                               tpEmis, FNFe.Ide.cNF, FNFe.Ide.modelo);
  FNFe.infNFe.SetID("NFe" + FChaveNFe);
  // In the 44-digit key, positions 35 to 42 hold the numeric code and position 43 the check digit,
  // counting from 0. Both are stored before GerarInfNFe runs; with a key of another length the
  // model keeps its own values.
  if (FChaveNFe.size() == 44) {
    FNFe.Ide.cDV = FChaveNFe[43] - '0';
    FNFe.Ide.cNF = std::atoi(FChaveNFe.substr(35, 8).c_str());
  }

  FGerador.LayoutArquivoTXT().clear();
  FGerador.ArquivoFormatoXML().clear();
  FGerador.ArquivoFormatoTXT().clear();

  // A protocol number decides whether NFe is wrapped in nfeProc, with protNFe following it as a
  // sibling.
  const bool autorizada = !FNFe.procNFe.nProt.empty();
  if (autorizada) FGerador.wGrupo("nfeProc " + atribVersao + " xmlns=\"" + kNamespaceNFe + "\"", "");
  FGerador.wGrupo(std::string("NFe xmlns=\"") + kNamespaceNFe + "\"");
  if (!FInfNFePronto.empty()) {
    FGerador.wTexto(FInfNFePronto);
  } else {
    FGerador.wGrupo("infNFe " + atribVersao + " Id=\"NFe" + FChaveNFe + "\"");
    GerarInfNFe();
    FGerador.wGrupo("/infNFe");
  }
  GerarInfNFeSupl();
  GerarSignature();
  FGerador.wGrupo("/NFe");
  if (autorizada) {
    FGerador.wTexto(GerarProtNFe());
    FGerador.wGrupo("/nfeProc");
  }
  FGerador.gtAjustarRegistros(FNFe.infNFe.ID());
  return FGerador.ListaDeAlertas().empty();
}

std::string TNFeW::ObterNomeArquivo() const { return SoNumeros(FNFe.infNFe.ID()) + "-nfe.xml"; }

// The calls follow the element order of the layout's sequence, so moving one changes the
// document's structure.
void TNFeW::GerarInfNFe() {
  GerarIde();
  GerarEmit();
  GerarAvulsa();
  const auto& d = FNFe.Dest;
  // The recipient is left out only for model 65 with no document, no foreign id and a state other
  // than EX.
  if (!d.CNPJCPF.empty() || !d.idEstrangeiro.empty() || d.EnderDest.UF == "EX" || FNFe.Ide.modelo != 65) GerarDest();
  GerarRetirada();
  GerarEntrega();
  GerarautXML();
  GerarDet();
  GerarTotal();
  GerarTransp();
  const auto& cobr = FNFe.Cobr;
  if (!EstaVazio(cobr.Fat.nFat) || cobr.Fat.vOrig.ToDouble() > 0 || cobr.Fat.vDesc.ToDouble() > 0 ||
      cobr.Fat.vLiq.ToDouble() > 0 || cobr.Dup.Count() > 0)
    GerarCobr();
  // At version 3.10, model 65 gets the payment group and model 55 does not; from 4.0 both do.
  if (FVersaoDF >= 4.0 || (FVersaoDF >= 3.0 && FNFe.Ide.modelo == 65)) Gerarpag();
  if (FVersaoDF >= 4.0) GerarInfIntermed();
  GerarInfAdic();
  GerarExporta();
  GerarCompra();
  GerarCana();
  if (FVersaoDF >= 4.0 && !FNFe.infRespTec.CNPJ.empty()) GerarinfRespTec();
  GerarAgropecuario();
}

void TNFeW::GerarInfNFeSupl() {
  const auto& s = FNFe.infNFeSupl;
  if (s.qrCode.empty()) return;
  FGerador.wGrupo("infNFeSupl");
  // The QR-code text and the query URL are escaped like any other text (an "&" in a URL
  // would break the document); a QR code without "?p=" travels inside CDATA, which needs
  // no escaping except for a "]]>" of its own.
  std::string qr = s.qrCode;
  if (qr.find("?p=") == std::string::npos) {
    // A terminator inside the text is split over two sections: a]]>b becomes
    // <![CDATA[a]]]]><![CDATA[>b]]>, which reads back as a]]>b.
    qr = "<![CDATA[" + SubstituirTexto(qr, "]]>", "]]]]><![CDATA[>") + "]]>";
    FGerador.wCampo(tcStr, "ZX02", "qrCode", 100, 600, 1, qr, "Texto com o QR-Code impresso no DANFE NFC-e.", false);
  } else {
    FGerador.wCampo(tcStr, "ZX02", "qrCode", 100, 600, 1, platform::Escaped(qr),
                    "Texto com o QR-Code impresso no DANFE NFC-e.", false);
  }
  if (FVersaoDF >= 4.0)
    FGerador.wCampo(tcStr, "ZX03", "urlChave", 21, 85, 1, platform::Escaped(s.urlChave),
                    "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e", false);
  FGerador.wGrupo("/infNFeSupl");
}

void TNFeW::GerarSignature() {
  auto& sv = FNFe.signature;
  const bool algum = !sv.DigestValue.empty() || !sv.SignatureValue.empty() || !sv.X509Certificate.empty();
  const bool todos = !sv.DigestValue.empty() && !sv.SignatureValue.empty() && !sv.X509Certificate.empty();
  bool gerar = false;
  switch (FOpcoes.GerarTagAssinatura) {
    case TdfeTagAssinatura::taSempre: gerar = true; break;
    case TdfeTagAssinatura::taNunca: gerar = false; break;
    case TdfeTagAssinatura::taSomenteSeAssinada: gerar = todos; break;
    case TdfeTagAssinatura::taSomenteParaNaoAssinada: gerar = !algum; break;
  }
  if (!gerar) return;
  // The reference has to equal the Id attribute of infNFe, "NFe" plus the key, because it names
  // the element the signature covers.
  sv.URI = "#NFe" + SoNumeros(FNFe.infNFe.ID());
  TSignature s;
  s.SetURI(sv.URI);
  s.SetDigestValue(sv.DigestValue);
  s.SetSignatureValue(sv.SignatureValue);
  s.SetX509Certificate(sv.X509Certificate);
  s.Gerador().Opcoes().SetIdentarXML(FGerador.Opcoes().IdentarXML());
  s.GerarXML();
  FGerador.wTexto(s.Gerador().ArquivoFormatoXML());
}

std::string TNFeW::GerarProtNFe() const {
  const auto& p = FNFe.procNFe;
  // Every value is escaped: an "&" in xMotivo or xMsg must not break the document.
  auto campo = [](const std::string& tag, const std::string& v) {
    return "<" + tag + ">" + platform::Escaped(v) + "</" + tag + ">";
  };
  // The offset is part of the date-time from 3.10 on; earlier versions get local time alone.
  const std::string dhRecbto = FVersaoDF >= 3.10 ? DataHoraComFuso(p.dhRecbto) : DataHoraSemFuso(p.dhRecbto);
  std::string r = "<protNFe versao=\"" + FVersao + "\"><infProt>";
  r += campo("tpAmb", TpAmbToStr(p.tpAmb)) + campo("verAplic", p.verAplic) + campo("chNFe", p.chNFe) +
       campo("dhRecbto", dhRecbto) + campo("nProt", p.nProt) + campo("digVal", p.digVal) +
       campo("cStat", std::to_string(p.cStat)) + campo("xMotivo", p.xMotivo);
  // The two fields go out as a pair: a message with code 0 still writes cMsg as 0.
  if (p.cMsg > 0 || !p.xMsg.empty()) r += campo("cMsg", std::to_string(p.cMsg)) + campo("xMsg", p.xMsg);
  return r + "</infProt></protNFe>";
}

}  // namespace vx::invoice
