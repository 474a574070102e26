/*
 * Turns a JSON request into the arguments of the PAF-ECF report and its outcome back into JSON.
 * TPafLocalAPI unpacks the envelope and passes plain strings and lists to TPafLocalAPIImpl, which
 * runs the report and fills a TAPIResult. Failures part ways here: one while reading the request
 * or writing the answer leaves as an exception, one while generating the report comes back as an
 * ordinary result marked with Err.
 */
#include "host/paf_local_api.h"

#include <rapidjson/document.h>

#include "core/settings/log_writer.h"
#include "core/json/param_json.h"
#include "host/relatorio_arquivos_paf_ecf.h"
#include "platform/exception.h"

namespace vx::host {

namespace {

using core::TJSONUtil;
using core::TJSONValue;

// The list under exactly that key: each element's text member; no key gives no entries.
std::vector<std::string> LeLista(const TJSONValue* pDados, const char* pChave, const char* pMembro) {
  std::vector<std::string> lista;
  // FindMember is only valid on a JSON object, so the caller checks pDados first.
  const auto membro = pDados->FindMember(pChave);
  if (membro == pDados->MemberEnd()) return lista;
  if (!membro->value.IsArray())
    throw platform::Exception(std::string("Parâmetro \"") + pChave + "\" deve ser uma lista.");
  for (const TJSONValue& item : membro->value.GetArray()) {
    // One wrong element rejects the whole request: with "Diretorio" as the member,
    // [{"Diretorio":"/a"},{"Diretorio":"/b"}] gives "/a" and "/b", while ["/a"] throws.
    if (!item.IsObject())
      throw platform::Exception(std::string("Item de \"") + pChave + "\" deve ser um objeto com \"" + pMembro + "\".");
    lista.push_back(TJSONUtil::GetStr(&item, pMembro));
  }
  return lista;
}

}  // namespace

std::shared_ptr<core::TAPIResult> TPafLocalAPIImpl::ArquivosPAFECF(
    const std::string& pLaudoPaf, const std::string& pNomeAplicativoPaf, const std::string& pVersaoAplicativoPaf,
    const std::string& pCaminhoCompletoArquivo, std::vector<std::string>& pListaDiretorios,
    const std::vector<std::string>& pListaExtensoes) {
  auto resultado = std::make_shared<core::TAPIResult>();
  try {
    TRelatorioArquivosPafEcf relatorio(pLaudoPaf, pNomeAplicativoPaf, pVersaoAplicativoPaf, pCaminhoCompletoArquivo,
                                       pListaDiretorios, pListaExtensoes);
    resultado->Conteudo()->Str = relatorio.Gerar();
  } catch (const std::exception& e) {
    // Logged here because the caller receives a normal return and its own catch never sees this
    // error.
    core::RegistraLog(std::string("Erro ao gerar arquivo de MD5 do PAF-ECF: \r\nErro: ") + e.what());
    auto controle = resultado->Controle();
    controle->Err = true;
    controle->Cod = enums::TEnumAPIResultCodNaoDefinido;
    controle->Msg = e.what();
  }
  return resultado;
}

TPafLocalAPI::TPafLocalAPI() : FPafLocalAPIImpl(std::make_unique<TPafLocalAPIImpl>()) {}
TPafLocalAPI::~TPafLocalAPI() = default;

core::TJSONValuePtr TPafLocalAPI::ArquivosPAFECF(const TJSONValue* pParametros) {
  try {
    const auto envelope = core::TParamJSONHelper::fromJSON(pParametros);
    const TJSONValue* dados = envelope->Dados();
    if (!TJSONUtil::IsObject(dados)) throw platform::Exception("Parâmetro Dados inválido.");
    // Not const, since the implementation takes this list by non-const reference.
    std::vector<std::string> diretorios = LeLista(dados, "ListaDiretorios", "Diretorio");
    const std::vector<std::string> extensoes = LeLista(dados, "ListaExtensoes", "Extensao");
    const std::string caminho = TJSONUtil::GetStr(dados, "CaminhoCompletoArquivo");
    const std::string versao = TJSONUtil::GetStr(dados, "VersaoAplicativoPaf");
    const std::string nome = TJSONUtil::GetStr(dados, "NomeAplicativoPaf");
    const std::string laudo = TJSONUtil::GetStr(dados, "LaudoPaf");
    // The first four arguments are all strings, so the compiler would not notice two of them
    // swapped.
    const auto resultado = FPafLocalAPIImpl->ArquivosPAFECF(laudo, nome, versao, caminho, diretorios, extensoes);
    return core::TAPIResultHelper::toJSON(resultado, true);
  } catch (const std::exception& e) {
    throw platform::Exception(std::string("Erro ao executar serviço: ") + e.what());
  }
}

}  // namespace vx::host
