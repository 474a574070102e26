#pragma once
// Plain helpers of the fiscal documents: the 44-digit access key and its parts, the random
// numeric code inside it, the empty XML signature the signers fill, small XML helpers, the
// field checks the writer turns into alerts, the filter of written texts, the technical
// responsible's hash and the UTC offset of fiscal date-times.
#include <cstdint>
#include <string>

#include "invoice/xml/signing/ssl_types.h"
#include "platform/datetime.h"

namespace vx::invoice {

// --- access key ---------------------------------------------------------------------------
// ACodigo 0 or -1 draws a random code, -2 or less writes zeros; ASiteAutorizador -1 leaves
// eight digits to the code, otherwise the site digit comes first and seven digits follow.
std::string GerarChaveAcesso(int AUF, platform::TDateTime ADataEmissao, const std::string& ACNPJ, int ASerie,
                             int ANumero, int AtpEmi, int ACodigo, int AModelo, int ASiteAutorizador = -1);
// The check digit of 43 digits; false (and 0) when chave does not hold exactly 43.
bool GerarDigito(int& Digito, const std::string& chave);
bool ValidarChave(const std::string& chave);
// A random code of ADigitos digits that ValidarCodigoDFe accepts. Safe from any thread.
int GerarCodigoDFe(int AnDF, int ADigitos = 8);
bool ValidarCodigoDFe(int AcDF, int AnDF, int ADigitos = 8);

std::string ExtrairModeloChaveAcesso(const std::string& AChave);
int ExtrairUFChaveAcesso(const std::string& AChave);
int ExtrairSerieChaveAcesso(const std::string& AChave);
int ExtrairTipoEmissaoChaveAcesso(const std::string& AChave);
int ExtrairCodigoChaveAcesso(const std::string& AChave);
int ExtrairDigitoChaveAcesso(const std::string& AChave);
std::string ExtrairCNPJCPFChaveAcesso(const std::string& AChave);
std::string FormatarChaveAcesso(const std::string& AChave);

// --- signature template ------------------------------------------------------------------
// The empty signature element on one line: URI is the signed element's identifier (empty
// for the whole document); IdSignature and IdSignatureValue are whole attribute texts with
// their leading blank.
std::string SignatureElement(const std::string& URI, bool AddX509Data, const std::string& IdSignature = "",
                             TSSLDgst Digest = dgstSHA1, const std::string& IdSignatureValue = "");
// The value of the identifier attribute of the element docElement (IdAttr "Id" when empty).
std::string EncontrarURI(const std::string& AXML, const std::string& docElement = "",
                         const std::string& IdAttr = "");
bool XmlEstaAssinado(const std::string& AXML);
// The XML declaration ("<?" to the next "?>"), or empty.
std::string ObterDeclaracaoXML(const std::string& AXML);
// Whether the first 50 characters declare UTF-8 ("encoding" followed by "utf-8").
bool XmlDeclaraUTF8(const std::string& AXML);
std::string RemoverDeclaracaoXML(const std::string& AXML);
// Every occurrence of De (non-empty) replaced, left to right.
std::string SubstituirTexto(std::string S, const std::string& De, const std::string& Para);

// --- XML helpers ------------------------------------------------------------------------
std::string ObterDFeXML(const std::string& AXML, const std::string& Grupo, const std::string& NameSpace);
// Characters outside Windows-1252 become '?', the five markup characters become entities.
std::string FiltrarTextoXML(bool RetirarEspacos, const std::string& aTexto, bool RetirarAcentos = true,
                            bool SubstituirQuebrasLinha = true, const std::string& QuebraLinha = ";");
// Position from 1 of SubStr in S at or after Offset (from 1); 0 when absent.
int RetornarPosEx(const std::string& SubStr, const std::string& S, int Offset = 1);

// --- field checks -----------------------------------------------------------------------
bool ValidarNumeros(const std::string& s);
bool ValidarAAMM(const std::string& AAMM);
bool ValidarCodigoUF(int codigo);
bool ValidarUF(const std::string& UF);
bool ValidarCNPJ(const std::string& Value);
bool ValidarCPF(const std::string& Value);
bool ValidarCNPJouCPF(const std::string& Value);
bool ValidarIE(const std::string& IE, const std::string& UF);
bool ValidarGTIN(const std::string& Value);
bool ValidarPrefixoGTIN(const std::string& Value);
bool ValidarMod(int modelo, double versao);
bool ValidarMunicipio(int Municipio);
// 1 listed, 0 unlisted with a right check digit, -1 otherwise.
int16_t ValidarCodigoPais(int iPais);
bool ValidarCListServ(int cListServ);
bool ValidarISUF(const std::string& isuf);
bool ValidaNVE(const std::string& AValue);
bool ValidaRE(const std::string& AValue);
bool ValidaDrawback(const std::string& AValue);
bool ValidaRECOPI(const std::string& AValue);

// --- other helpers ----------------------------------------------------------------------
// Base64 of SHA-1 of the CSRT followed by the key, as single-byte text.
std::string CalcularHashCSRT(const std::string& ACSRT, const std::string& AChave);
std::string FormatarNumeroDocumentoFiscal(const std::string& AValue);

// --- UTC offset of fiscal date-times ----------------------------------------------------
enum TTimeZoneModoDeteccao : uint8_t { tzSistema, tzPorUF, tzManual };

class TTimeZoneConf {
 public:
  TTimeZoneModoDeteccao ModoDeteccao() const { return FModoDeteccao; }
  // Any mode but manual empties the text; manual with no text takes the computer's offset.
  void SetModoDeteccao(TTimeZoneModoDeteccao AValue);
  const std::string& TimeZoneStr() const { return FTimeZoneStr; }
  // In manual mode, "+hh:mm" or "-hh:mm", used as given.
  void SetTimeZoneStr(const std::string& AValue);
  void Assign(const TTimeZoneConf& Source) { *this = Source; }

 private:
  TTimeZoneModoDeteccao FModoDeteccao = tzSistema;
  std::string FTimeZoneStr;
};

// The process-wide settings of fiscal date-times, read and replaced as a whole under a lock.
TTimeZoneConf TimeZoneConfGlobal();
void SetTimeZoneConfGlobal(const TTimeZoneConf& AConf);

// The offset "±hh:mm" of a fiscal date-time of the state UF (abbreviation; empty, "90" and
// "91" count as DF) under the process-wide settings, or under AConf.
std::string GetUTC(const std::string& UF, platform::TDateTime ADataHora);
std::string GetUTC(const std::string& UF, platform::TDateTime ADataHora, const TTimeZoneConf& AConf);
// The computer's current offset.
std::string GetUTCSistema();
// Whether the date falls in a daylight-saving season of the states that had one.
bool IsHorarioDeVerao(platform::TDateTime ADataHora);

}  // namespace vx::invoice
