/*
 * Answers questions about NF-e codes, answer messages and answer XML by looking them up in the
 * constant tables of regras_nfe_dados.h. A numeric code goes through a binary search, a message
 * through a search for upper-case fragments that also writes the log, and an XML text through a
 * search for a status and a reason that belong to one table row. The methods keep no state, so
 * they can be called in any order, and a new code is normally a change of data.
 */
#include "invoice/vocab/nfe_helper.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/settings/log_writer.h"
#include "invoice/vocab/regras_nfe_dados.h"
#include "platform/text.h"

namespace vx::invoice {

namespace {

// The binary search needs `codigos` in ascending order; a code placed out of order could be missed
// without any error.
bool Contem(std::span<const int32_t> codigos, int32_t cStat) {
  return std::binary_search(codigos.begin(), codigos.end(), cStat);
}

// The answer's text classifier named `funcao`, from the data.
bool RetornoComFragmento(std::string_view funcao, const std::string& mensagem) {
  std::string maiusculas = platform::UpperAscii(mensagem);
  for (const auto& retorno : regras::kRetornosSefaz) {
    if (retorno.funcao != funcao) continue;
    for (std::string_view fragmento : retorno.fragmentos) {
      // A row has room for three fragments and the unused places are empty views. An empty text is
      // found in any message, so without this test each message would hit.
      if (!fragmento.empty() && maiusculas.find(fragmento) != std::string::npos) {
        core::RegistraLog(std::string(retorno.log) + mensagem, true);
        return true;
      }
    }
  }
  return false;
}

// Lower case for ASCII and for the accented capitals of Portuguese (UTF-8 C3 80..C3 9E,
// the multiplication sign excepted), so that "REJEIÇÃO" reads as "rejeição".
std::string Minusculas(const std::string& texto) {
  std::string r = platform::LowerAscii(texto);
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    auto c1 = static_cast<unsigned char>(r[i + 1]);
    // Both ranges lie 0x20 apart: "Ç" is C3 87 and becomes C3 A7, "ç". LowerAscii has already
    // dealt with the plain letters.
    if (static_cast<unsigned char>(r[i]) == 0xC3 && c1 >= 0x80 && c1 <= 0x9E && c1 != 0x97) {
      r[i + 1] = static_cast<char>(c1 + 0x20);
      ++i;
    }
  }
  return r;
}

template <std::size_t N>
bool XMLCom(const std::string& pXML, const std::array<regras::FragmentosXML, N>& linhas) {
  std::string xml = Minusculas(pXML);
  if (xml.find("<?xml") == std::string::npos) return false;
  for (const auto& linha : linhas) {
    // The reason is tested first, and the status must come from the same row: "<cstat>302" goes
    // with either denial reason, "<cstat>110" with "uso denegado" alone.
    if (xml.find(linha.motivo) == std::string::npos) continue;
    for (std::string_view status : linha.status)
      if (!status.empty() && xml.find(status) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

vx::enums::TEnumFinalidadeNfe TNFeHelper::FinalidadeNFeFromCFOP(const std::string& pCFOP) {
  for (std::string_view cfop : regras::kCFOPDevolucao)
    if (cfop == pCFOP) return vx::enums::fnDevolucao;
  return vx::enums::fnNormal;
}

bool TNFeHelper::RejeicaoCadastral(int32_t pcStat) { return Contem(regras::kRejeicaoCadastral, pcStat); }
bool TNFeHelper::StatusDenegado(int32_t pcStat) { return Contem(regras::kStatusDenegado, pcStat); }
bool TNFeHelper::RetornoConsumoIndevido(int32_t pcStat) { return Contem(regras::kConsumoIndevido, pcStat); }
bool TNFeHelper::RetornoSolicitacaoDeDownloadForaDePrazo(int32_t pcStat) {
  return Contem(regras::kDownloadForaDePrazo, pcStat);
}

vx::enums::TEnumSituacaoGuarda TNFeHelper::SituacaoManifesto(int32_t pcStat) {
  // Code 650 gives sgCancelada, while a code without a row, such as 100, gives sgResumoDFe.
  for (const auto& linha : regras::kSituacaoManifesto)
    if (linha.cStat == pcStat) return linha.situacao;
  return regras::kSituacaoManifestoOutra;
}

bool TNFeHelper::RetornoConsumoIndevido(const std::string& pMsgRetornoMensageriaSefaz) {
  // The text must equal the `funcao` of a table row letter by letter; a name without a row simply
  // gives false.
  return RetornoComFragmento("RetornoConsumoIndevido", pMsgRetornoMensageriaSefaz);
}
bool TNFeHelper::RetornoSefazErroNaoCatalogado(const std::string& pMsgRetornoMensageriaSefaz) {
  return RetornoComFragmento("RetornoSefazErroNaoCatalogado", pMsgRetornoMensageriaSefaz);
}
bool TNFeHelper::RetornoSefazOffLine(const std::string& pMsgRetornoMensageriaSefaz) {
  return RetornoComFragmento("RetornoSefazOffLine", pMsgRetornoMensageriaSefaz);
}
bool TNFeHelper::RetornoSolicitacaoDeDownloadForaDePrazo(const std::string& pMsgRetornoMensageriaSefaz) {
  return RetornoComFragmento("RetornoSolicitacaoDeDownloadForaDePrazo", pMsgRetornoMensageriaSefaz);
}

bool TNFeHelper::XMLComAutorizacaoDeUso(const std::string& pXML) { return XMLCom(pXML, regras::kXMLAutorizacaoDeUso); }
bool TNFeHelper::XMLComUsoDenegado(const std::string& pXML) { return XMLCom(pXML, regras::kXMLUsoDenegado); }

}  // namespace vx::invoice
