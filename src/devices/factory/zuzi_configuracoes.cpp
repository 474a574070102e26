// generated from tools/gen/zuzi_factory data (configuracoes.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#include "devices/factory/zuzi_helper.h"

namespace vx::devices {

// Each getter reads the setting again when called, and its last argument is the answer for a
// missing key or an unreadable file.
std::string TVexollZUZiHelper::GetSistema() { return LeTexto("GuardaLocal", "Sistema", "vexoll"); }
// ZUZiPosPrinterNew uses this as the send interval for the miDaruma model only.
int32_t TVexollZUZiHelper::GetIntervaloEntreBytesDaruma() { return LeInteiro("GuardaLocal", "intervalo_entre_bytes_daruma", 300); }
bool TVexollZUZiHelper::GetImprimeEmUmaLinha() { return LeBooleano("Impressao", "ImprimeEmUmaLinha", true); }
std::string TVexollZUZiHelper::GetFileNameReportNFCeIni() { return LeTexto("Sefaz", "FileNameReportNFCe", ""); }
std::string TVexollZUZiHelper::GetFileNameReportNMIni() { return LeTexto("Sefaz", "FileNameReportNM", ""); }
// This and the other ssl getters hand the number on as read, without a range check of their own.
int32_t TVexollZUZiHelper::GetSSLLib() { return LeInteiro("Sefaz", "ssllib", 4); }
int32_t TVexollZUZiHelper::GetSSLCryptLib() { return LeInteiro("Sefaz", "sslcryptlib", 3); }
int32_t TVexollZUZiHelper::GetSSLHttpLib() { return LeInteiro("Sefaz", "sslhttplib", 2); }
int32_t TVexollZUZiHelper::GetSSLXmlSignLib() { return LeInteiro("Sefaz", "sslxmlsignlib", 2); }
int32_t TVexollZUZiHelper::GetSSLType() { return LeInteiro("Sefaz", "ssltype", 0); }
int32_t TVexollZUZiHelper::GetTimeZoneModoDeteccao() { return LeInteiro("Sefaz", "timezone", 1); }
// An empty answer means not configured; GetVersaoQRCode then decides by state or uses its fixed
// version.
std::string TVexollZUZiHelper::GetVersaoQRCodeIni() { return LeTexto("Sefaz", "versao_qrcode", ""); }
bool TVexollZUZiHelper::GetCamposFatObrigatorios() { return LeBooleano("Sefaz", "campos_fat_obrigatorios", true); }
// Without the key the answer is the date value 0, which a caller must tell apart from a configured
// date.
platform::TDateTime TVexollZUZiHelper::GetDataNT2018_005_vICMSSubstituto() { return LeData("Sefaz", "nt_2018_005_vicmssubstituto", 0); }
int32_t TVexollZUZiHelper::GetEsperaConclusaoTrabalho() { return LeInteiro("Impressao", "EsperaConclusaoTrabalho", 30); }

}  // namespace vx::devices
