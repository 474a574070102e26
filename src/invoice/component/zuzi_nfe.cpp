/*
 * Fits the shared component to the NF-e and NFC-e: it supplies the configuration, namespace and
 * schema names the base asks for, and keeps the link with the DANFE report consistent on both
 * sides. Most of the code builds texts whose every character counts, namely the QR code address of
 * an NFC-e and the numeric key for contingency. The QR code version follows from the settings and
 * the XML version; it decides the layout of the parameters, what is hashed and which versioned
 * address is asked of the service table.
 */
#include "invoice/component/zuzi_nfe.h"

#include <openssl/evp.h>

#include <cmath>
#include <cstdio>

#include "core/functions.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/eventos_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "invoice/xml/constantes_xml.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::invoice {

namespace {

// Pads with a zero, so 4 gives "04"; dates and keys built from it keep their fixed widths.
std::string DoisDigitos(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// An amount with two decimals and a point, halves away from zero.
std::string DuasCasas(platform::Currency valor) {
  const int64_t raw = valor.Raw();
  // Raw counts ten-thousandths: 12350 (1.2350) becomes 124 cents and "1.24", and -12350 becomes
  // "-1.24". The sign is written apart, since -50 cents divided by 100 would lose it.
  const int64_t centavos = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
  const int64_t absoluto = centavos < 0 ? -centavos : centavos;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", centavos < 0 ? "-" : "", static_cast<long long>(absoluto / 100),
                static_cast<long long>(absoluto % 100));
  return buf;
}

// Upper-case hexadecimal SHA-1 of the text in the Windows code page.
std::string Sha1Hex(const std::string& texto) {
  const std::string bytes = platform::Utf8ToAnsi(texto);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &n, EVP_sha1(), nullptr);
  return platform::BytesToHex(md, n, true);
}

// Encodes each byte of the text as two digits, without hashing or decoding it first: "J" gives
// "4A", or "4a" with minusculo.
std::string Hex(const std::string& texto, bool minusculo) {
  return platform::BytesToHex(platform::Utf8ToAnsi(texto), !minusculo);
}

}  // namespace

TZUZiDFeDANFeReport::~TZUZiDFeDANFeReport() = default;

TZUZiNFe::TZUZiNFe() {
  // Run here and not in the base, so that the overrides of this class are the ones called. The
  // note list comes after it and is given a component that already has its configuration.
  Inicializar();
  FNotasFiscais = std::make_unique<TNotasFiscais>(*this);
}

TZUZiNFe::~TZUZiNFe() {
  // The report may outlive the component, so its pointer back is cleared, but only if it still
  // points to this one.
  if (auto danfe = FDANFE.lock(); danfe && danfe->ZUZiNFE() == this) danfe->SetZUZiNFE(nullptr);
}

std::unique_ptr<TConfiguracoes> TZUZiNFe::CreateConfiguracoes() { return std::make_unique<TConfiguracoesNFe>(this); }

void TZUZiNFe::SetDANFE(const std::shared_ptr<TZUZiDFeDANFeReport>& Value) {
  auto antigo = FDANFE.lock();
  if (antigo == Value) return;
  // Stored before either report is told, so a call back into this method with the same report ends
  // at the comparison above.
  FDANFE = Value;
  if (antigo && antigo->ZUZiNFE()) antigo->SetZUZiNFE(nullptr);
  if (Value && Value->ZUZiNFE() != this) Value->SetZUZiNFE(this);
}

void TZUZiNFe::SetStatus(TStatusZUZiNFe AValue) {
  if (AValue == FStatus) return;
  // Stored before the hook runs, so the hook reads the new status; setting the same status again
  // does not call it.
  FStatus = AValue;
  if (OnStatusChange) OnStatusChange(*this);
}

std::string TZUZiNFe::GetNomeModeloDFe() { return ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()); }

std::string TZUZiNFe::GetNameSpaceURI() { return kNameSpaceNFe; }

std::string TZUZiNFe::NomeServicoToNomeSchema(const std::string& NomeServico) {
  bool ok = false;
  const TLayOut layout = ServicoToLayOut(ok, NomeServico);
  return ok ? SchemaNFeToStr(LayOutToSchema(layout)) : std::string();
}

bool TZUZiNFe::EhAutorizacao(TdfeVersaoDF AVersao, TdfeModeloDF AModelo, int AUFCodigo) {
  // For the NFC-e in 3.10 every state but code 13 counts; all other cases depend on the version
  // alone.
  if (AModelo == TdfeModeloDF::moNFCe && AVersao == TdfeVersaoDF::ve310) return AUFCodigo != 13;
  return AVersao == TdfeVersaoDF::ve310 || AVersao == TdfeVersaoDF::ve400;
}

// An XML version other than 4.00 gives veqr000 whatever the settings say; with 4.00 the configured
// version is used, but not one below veqr100.
TdfeVersaoQrCode TZUZiNFe::AjustarVersaoQRCode(TdfeVersaoQrCode AVersaoQRCode, TdfeVersaoDF AVersaoXML) {
  if (AVersaoXML != TdfeVersaoDF::ve400) return TdfeVersaoQrCode::veqr000;
  return AVersaoQRCode > TdfeVersaoQrCode::veqr100 ? AVersaoQRCode : TdfeVersaoQrCode::veqr100;
}

// VersaoServico is a copy, so the version actually found is not handed back. The result is empty
// when the layout has no schema name or no file fits.
std::string TZUZiNFe::GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico) {
  const std::string nome = NomeServicoToNomeSchema(LayOutToServico(ALayOut));
  std::string arquivo;
  if (!nome.empty()) AchaArquivoSchema(nome, VersaoServico, arquivo);
  return arquivo;
}

std::string TZUZiNFe::GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente TipoAmbiente, double Versao) {
  bool ok = false;
  const TdfeVersaoDF versaoDF = DblToVersaoDF(ok, Versao);
  // Versao is that of the XML, while the address is looked up by the QR code version derived from
  // it.
  const TdfeVersaoQrCode versaoQR = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, versaoDF);
  return LerURLDeParams("NFCe", CUFtoUF(cUF), VersaoQrCodeToDbl(versaoQR), "URL-ConsultaNFCe", TipoAmbiente);
}

std::string TZUZiNFe::GetURLQRCode(TNFe& NFe) {
  auto& geral = Configuracoes().Geral();
  bool ok = false;
  const TdfeVersaoQrCode versao = AjustarVersaoQRCode(geral.VersaoQRCode, DblToVersaoDF(ok, NFe.infNFe.Versao));

  const std::string chave = core::TrazSomenteNumeros(NFe.infNFe.ID());
  const std::string uf = CUFtoUF(NFe.Ide.cUF);
  const std::string tpAmb = TpAmbToStr(NFe.Ide.tpAmb);
  const std::string vNF = DuasCasas(NFe.Total.ICMSTot.vNF);
  const std::string vICMS = DuasCasas(NFe.Total.ICMSTot.vICMS);
  // These state codes get the hexadecimal parts in lower case; the hash from Sha1Hex is in upper
  // case for all.
  const bool minusculo = NFe.Ide.cUF == 35 || NFe.Ide.cUF == 41 || NFe.Ide.cUF == 50;
  const std::string digHex = Hex(NFe.signature.DigestValue, minusculo);
  const auto emissao = platform::DecodeDateTime(NFe.Ide.dEmi);
  const std::string dia = DoisDigitos(emissao.Day);
  // The 35th digit of the access key is the kind of emission, where 9 means issued offline. The
  // size test keeps a short or empty key from being read past its end.
  const bool offline = chave.size() > 34 && chave[34] == '9';
  const std::string dest = !platform::Trim(NFe.Dest.idEstrangeiro).empty()
                               ? platform::Trim(NFe.Dest.idEstrangeiro)
                               : core::TrazSomenteNumeros(NFe.Dest.CNPJCPF);

  if (versao == TdfeVersaoQrCode::veqr300) {
    std::string parametros = chave + "|3|" + tpAmb;
    if (offline) {
      std::string tipoDest;
      if (!NFe.Dest.idEstrangeiro.empty()) tipoDest = "3";
      const std::string doc = core::TrazSomenteNumeros(NFe.Dest.CNPJCPF);
      if (doc.size() == 11) tipoDest = "2";
      if (doc.size() == 14) tipoDest = "1";
      parametros += "|" + dia + "|" + vNF + "|" + tipoDest + "|" + dest;
      // The right side is worked out before it is appended, so the hash covers the text up to the
      // recipient, without the last bar.
      parametros += "|" + SSL().CalcHash(platform::Utf8ToAnsi(parametros), dgstSHA1, outBase64, true);
    }
    const std::string url = LerURLDeParams("NFCe", uf, 3.00, "URL-QRCode", NFe.Ide.tpAmb);
    // The address in the table may already end in "?p="; it is added only when absent.
    return url + (url.find("?p=") == std::string::npos ? "?p=" : "") + parametros;
  }

  // Without the taxpayer's security code the authority rejects any hash, so no text is
  // made at all rather than one that only looks valid.
  const std::string csc = geral.CSC();
  if (csc.empty())
    throw EZUZiNFeException("CSC não informado: o QR-Code da NFC-e versão " + VersaoQrCodeToStr(versao) +
                            " precisa do Código de Segurança do Contribuinte (CSC) e do seu identificador (IdCSC)");
  long long idNumero = 0;
  {
    const std::string id = platform::Trim(geral.IdCSC());
    // Turned into a number to drop leading zeros: "000001" becomes 1, written "1" in version 2 and
    // "000001" again in version 1. An empty identifier counts as 0.
    if (!id.empty()) idNumero = std::atoll(id.c_str());
  }

  if (versao == TdfeVersaoQrCode::veqr200) {
    const std::string idCSC = std::to_string(idNumero);
    std::string parametros = chave + "|2|" + tpAmb + "|";
    if (offline) parametros += dia + "|" + vNF + "|" + digHex + "|";
    // The security code goes into the hash only and must not reach the address. The identifier
    // follows the parameters directly, both in the hashed text and in the result.
    const std::string hash = Sha1Hex(parametros + idCSC + csc);
    const std::string url = LerURLDeParams("NFCe", uf, 2.00, "URL-QRCode", NFe.Ide.tpAmb);
    return url + (url.find("?p=") == std::string::npos ? "?p=" : "") + parametros + idCSC + "|" + hash;
  }

  // Every version other than 2 and 3 ends here, veqr000 included, and uses named parameters.
  char idSeis[24];
  std::snprintf(idSeis, sizeof idSeis, "%06lld", idNumero);
  const std::string dataHora = std::to_string(emissao.Year) + "-" + DoisDigitos(emissao.Month) + "-" +
                               DoisDigitos(emissao.Day) + "T" + DoisDigitos(emissao.Hour) + ":" +
                               DoisDigitos(emissao.Minute) + ":" + DoisDigitos(emissao.Second) +
                               GetUTC(uf, NFe.Ide.dEmi, Configuracoes().WebServices().TimeZoneConf);
  std::string parametros = "chNFe=" + chave + "&nVersao=100&tpAmb=" + tpAmb;
  if (!dest.empty()) parametros += "&cDest=" + dest;
  parametros += "&dhEmi=" + Hex(dataHora, minusculo) + "&vNF=" + vNF + "&vICMS=" + vICMS + "&digVal=" + digHex +
                "&cIdToken=";
  // The hashed text ends in the identifier and the code, so the order and spelling of the
  // parameters above must match what is sent exactly.
  const std::string hash = Sha1Hex(parametros + idSeis + csc);
  const std::string url = LerURLDeParams("NFCe", uf, 1.00, "URL-QRCode", NFe.Ide.tpAmb);
  return url + (url.find('?') == std::string::npos ? "?" : "&") + parametros + idSeis + "&cHashQRCode=" + hash;
}

std::string TZUZiNFe::GerarChaveContingencia(const TNFe& NFe) {
  std::string chave;
  if (NFe.Dest.EnderDest.UF == "EX")
    chave = "99";
  else {
    // The first two digits of a city code are its state, so 3550308 gives "35". An outgoing note
    // uses the recipient's city, any other the issuer's.
    const int cMun = NFe.Ide.tpNF == TdfeTipoNFe::tnSaida ? NFe.Dest.EnderDest.cMun : NFe.Emit.EnderEmit.cMun;
    chave = std::to_string(cMun).substr(0, 2);
  }

  using enum TdfeTipoEmissao;
  const TdfeTipoEmissao tp = NFe.Ide.tpEmis;
  chave += (tp == teContingencia || tp == teFSDA || tp == teSVCAN || tp == teSVCRS) ? TpEmisToStr(tp) : "0";

  if (NFe.Dest.EnderDest.UF == "EX")
    chave += std::string(14, '0');
  else {
    std::string doc = platform::Trim(NFe.Dest.CNPJCPF);
    // Padded on the left to 14 places, so an 11-digit document gets three zeros; the key depends
    // on these fixed widths.
    if (doc.size() < 14) doc.insert(0, 14 - doc.size(), '0');
    chave += doc.substr(0, 14);
  }

  // The total in cents, halves to even.
  const int64_t raw = NFe.Total.ICMSTot.vNF.Raw();
  // Unlike DuasCasas, a tie goes to the even cent: 12350 gives 124, and 12450 also gives 124,
  // where DuasCasas gives 125.
  int64_t centavos = raw / 100;
  const int64_t resto = raw % 100;
  if (resto > 50 || (resto == 50 && centavos % 2 != 0)) ++centavos;
  if (resto < -50 || (resto == -50 && centavos % 2 != 0)) --centavos;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%014lld", static_cast<long long>(centavos));
  chave += buf;

  chave += NFe.Total.ICMSTot.vICMS.Raw() != 0 ? "1" : "2";
  chave += NFe.Total.ICMSTot.vST.Raw() != 0 ? "1" : "2";
  chave += DoisDigitos(platform::DecodeDateTime(NFe.Ide.dEmi).Day);

  const std::string digitos = core::TrazSomenteNumeros(chave);
  int dv = 0;
  // A full key has 2+1+14+14+1+1+2 = 35 digits, one for each weight; with fewer the check digit
  // stays 0.
  if (digitos.size() >= 35) {
    static constexpr const char* kPesos = "43298765432987654329876543298765432";
    int soma = 0;
    for (int i = 0; i < 35; ++i) soma += (digitos[static_cast<size_t>(i)] - '0') * (kPesos[i] - '0');
    const int resto11 = soma % 11;
    // A remainder of 0 or 1 would give 11 or 10, which is not one digit, so both become 0; a
    // remainder of 4 gives 7.
    dv = resto11 <= 1 ? 0 : 11 - resto11;
  }
  return chave + std::to_string(dv);
}

}  // namespace vx::invoice
