/*
 * Turns a JSON request into a run of the campaign engine and the outcome back into JSON.
 * TVendaroLocalAPI unwraps the envelope and builds the document and the campaign list;
 * TVendaroLocalAPIImpl runs the engine on them and stores the calculated document as JSON.
 * Failures take two routes: an exception from the engine comes back inside the result with Err
 * set, while one from reading the request or building the answer is thrown again with a prefix.
 */
#include "tax/vendaro_local_api.h"

#include "core/json/param_json.h"
#include "core/settings/log_writer.h"
#include "platform/exception.h"
#include "tax/servico_calculo_campanha.h"

namespace vx::tax {

using core::TJSONUtil;

std::shared_ptr<core::TAPIResult> TVendaroLocalAPIImpl::CalculaDescontoDaCampanha(
    const std::shared_ptr<TCampanhaDeDescontoDocumento>& pCampanhaDeDescontoDocumento,
    const std::shared_ptr<TVexollList<TCampanhaDeDesconto>>& pListaCampanhaDeDesconto) {
  auto resultado = std::make_shared<core::TAPIResult>();
  try {
    TServicoCalculoDaCampanhaDeDesconto servico(pCampanhaDeDescontoDocumento, pListaCampanhaDeDesconto);
    servico.Calcula();
    // The JSON form is the copy: exact to the ten-thousandth, as a record read back from it
    // would not be (a line's combined amount is kept to the cent).
    resultado->Conteudo()->Livre =
        std::make_shared<core::TJSONLivre>(TCampanhaDeDescontoDocumentoHelper::toJSON(servico.Documento()));
  } catch (const std::exception& e) {
    core::RegistraLog(
        std::string("Erro ao realizar calculo dos descontos da campanha para o documento informado: \r\nErro: ") +
        e.what());
    // An empty Livre is what tells the command below to add no "conteudo" to the answer.
    resultado->Conteudo()->Livre.reset();
    const auto controle = resultado->Controle();
    controle->Err = true;
    controle->Cod = enums::TEnumAPIResultCodNaoDefinido;
    controle->Msg = e.what();
  }
  return resultado;
}

core::TJSONValuePtr TVendaroLocalAPI::CalculaDescontoDaCampanha(const core::TJSONValue* pParametros) {
  try {
    const auto envelope = core::TParamJSONHelper::fromJSON(pParametros);
    const core::TJSONValue* dados = envelope->Dados();
    if (!TJSONUtil::IsObject(dados)) throw platform::Exception("Parâmetro Dados inválido.");
    const auto documento = TCampanhaDeDescontoDocumentoHelper::fromJSON(TJSONUtil::GetObj(dados, "Documento"));
    auto campanhas = std::make_shared<TVexollList<TCampanhaDeDesconto>>();
    // A request without "Campanhas" is accepted and the engine runs with an empty list; only a
    // value that is present and not an array is refused.
    if (const core::TJSONValue* lista = TJSONUtil::GetValue(dados, "Campanhas")) {
      if (!TJSONUtil::IsArray(lista)) throw platform::Exception("Parâmetro Campanhas inválido: não é uma lista.");
      TCampanhaDeDescontoHelper::AnexaDoJSON(*campanhas, lista);
    }
    const auto resultado = FVendaroLocalAPI.CalculaDescontoDaCampanha(documento, campanhas);
    core::TJSONValuePtr resposta = core::TAPIResultHelper::toJSON(resultado, false);
    // Tested after the envelope is built, so a failed calculation still answers with its control
    // data.
    if (const auto& livre = resultado->Conteudo()->Livre) {
      core::TJSONValuePtr conteudo = TJSONUtil::NewJSONObjet();
      TJSONUtil::Add(conteudo.get(), "livre", livre->MarshalJSON());
      TJSONUtil::Add(resposta.get(), "conteudo", std::move(conteudo));
    }
    return resposta;
  } catch (const std::exception& e) {
    throw platform::Exception(std::string("Erro ao executar serviço: ") + e.what());
  }
}

}  // namespace vx::tax
