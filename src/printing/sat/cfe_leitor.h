#pragma once
// TCFeR: the CF-e-SAT sale XML read into TCFe by text scanning. Missing groups and
// elements leave the model's values; an item number or a date that does not convert
// raises EConvertError to the caller with the model partly filled.
#include <string>

#include "invoice/xml/leitor.h"
#include "printing/sat/cfe_modelo.h"

namespace vx::printing {

class TCFeR {
 public:
  explicit TCFeR(TCFe& AOwner) : CFe(AOwner) {}
  invoice::TLeitor Leitor;  // the whole document, UTF-8 without its declaration
  TCFe& CFe;
  bool LerXml();
};

// What the CF-e readers share.
inline constexpr const char* kMensagemSemGeradorCFe = "A geração do XML do CF-e não está disponível neste sistema.";
// The Id attribute upper-cased without any "CFE" in it.
std::string IdSemPrefixoCFe(const std::string& AId);
// dEmi ("YYYYMMDD") into the date part and hEmi ("HHMMSS") into the time part.
void LerDataHoraCFe(invoice::TLeitor& ALeitor, TDataHoraCFe& ADataHora);
// The signature values, searched in the whole document.
void LerAssinaturaCFe(invoice::TLeitor& ALeitor, TSignatureCFe& AAssinatura);
// The file's bytes (a UTF-8 signature dropped); raises when it cannot be read.
std::string LerArquivoCFe(const std::string& ACaminho);
void GravarArquivoCFe(const std::string& ACaminho, const std::string& ABytes);

}  // namespace vx::printing
