#pragma once
// What the sources of the load engine share and nobody else needs.
#include <memory>
#include <string>

#include "core/json/json_util.h"

namespace vx::core {
class TCfgBancodeDados;
class TConexaoVexollPOSBancoDAO;
}  // namespace vx::core

namespace vx::dataload {

inline constexpr const char* kLogCarga = "TServicoCarga.log";
inline constexpr const char* kFalhaConsultaCarga =
    "Erro ao realizar consulta de dados no Middleware Matriz \"CONNECTION FAILED\".";

// A new POS connection from the settings.
std::shared_ptr<core::TConexaoVexollPOSBancoDAO> NovaConexaoCarga(const core::TCfgBancodeDados& pCfg);
// The text of a row member (name, lower-case or upper-case form); empty when absent or null.
std::string MembroTextoCarga(const core::TJSONValue* pJSON, const std::string& pMembro);
// The settings are loaded and [Geral] versao_beta is off: details and information texts go
// to the load log, and errors are not kept in the database.
bool CargaRegistraDetalhes();
// Upper or lower case of ASCII and of the Latin-1 letters, accents kept.
std::string CaixaLatinaCarga(std::string pTexto, bool pMaiuscula);
// The first pN characters (not bytes) of a UTF-8 text.
std::string InicioCarga(const std::string& pTexto, size_t pN);
// A whole-number member; 0 when absent or not a whole number.
int64_t InteiroMembroCarga(const core::TJSONValue& pLinha, const std::string& pMembro);
// Every pDe (not empty) in pTexto replaced by pPara, left to right.
inline std::string TrocaTextoCarga(const std::string& pTexto, const std::string& pDe, const std::string& pPara) {
  std::string saida;
  size_t inicio = 0;
  for (size_t achado; (achado = pTexto.find(pDe, inicio)) != std::string::npos; inicio = achado + pDe.size())
    saida.append(pTexto, inicio, achado - inicio).append(pPara);
  return saida.append(pTexto, inicio, std::string::npos);
}
// A stored text the back office sends with its tabs and line feeds as "<TAB>" and "<BR>",
// perhaps closed by the "</script>" of the page it was edited in.
inline std::string TrocaMarcasTextoCarga(const std::string& pTexto) {
  return TrocaTextoCarga(TrocaTextoCarga(TrocaTextoCarga(pTexto, "<TAB>", "\t"), "<BR>", "\n"), "</script>", "");
}
// A carrier of the staff, told by "FUNCIONARIO" or "COLABORADOR" in its list text after its
// first character (a name that begins with the word does not count; the list text of an
// inactive carrier begins with "[", so there it always counts).
bool PortadorDeFuncionarioCarga(const std::string& pLista);
// A picture path (a Windows path mapped to this machine) that names no file here.
bool ImagemAusenteCarga(const std::string& pCaminho);
// Replaces a row member (under its name, lower-case or upper-case spelling) with pValor,
// appended at the end.
void SubstituiMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro, core::TJSONValuePtr pValor);
// Replaces a text member with its upper-case form, accents kept.
void MaiusculaMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro);

}  // namespace vx::dataload
