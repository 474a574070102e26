#include "tax/impostos_ws.h"

#include <mutex>

#include "core/settings/log_writer.h"
#include "platform/soap/operations.h"
#include "tax/calculo_impostos.h"
#include "tax/impostos_remoto_conversao.h"

namespace vx::tax {

namespace {

// One text for the whole process, replaced by every call: it is read and written by the
// connection threads at once, so it is guarded. Which call's text it holds is still
// whichever wrote last.
std::mutex g_ultimoErroLock;
std::string cUltimoErro;

void SetUltimoErro(std::string pTexto) {
  std::lock_guard lock(g_ultimoErroLock);
  cUltimoErro = std::move(pTexto);
}

std::string UltimoErro() {
  std::lock_guard lock(g_ultimoErroLock);
  return cUltimoErro;
}

// The wire reads "NaN", "INF" and "-INF" as doubles, and every number of a tax request is an
// amount, a quantity or a rate: one of those would run through the calculation into every
// total of the answer. Refused, naming where it sits, before anything is calculated.
void ExigeNumerosFinitos(const platform::soap::TypeInfo& pTipo, const platform::soap::Value& pValor,
                         const std::string& pCaminho) {
  using platform::soap::TypeKind;
  switch (pTipo.Kind) {
    case TypeKind::Double: {
      const std::string& texto = pValor.Text();
      if (texto == "NaN" || texto == "INF" || texto == "-INF")
        throw platform::Exception("Valor numérico inválido (" + texto + ") em " + pCaminho +
                                  " |TTImpostosWS.CalculaImpostos|.");
      return;
    }
    case TypeKind::Class: {
      const auto& filhos = pValor.Children();
      for (size_t i = 0; i < pTipo.Members.size() && i < filhos.size(); ++i)
        ExigeNumerosFinitos(pTipo.Members[i].Type(), filhos[i], pCaminho + "." + pTipo.Members[i].Name);
      return;
    }
    case TypeKind::Array: {
      const auto& filhos = pValor.Children();
      for (size_t i = 0; i < filhos.size(); ++i)
        ExigeNumerosFinitos(*pTipo.Element(), filhos[i], pCaminho + "[" + std::to_string(i) + "]");
      return;
    }
    default:
      return;
  }
}

template <class T>
void ExigeNumerosFinitos(const std::shared_ptr<T>& pParametro, const char* pNome) {
  if (pParametro) ExigeNumerosFinitos(platform::soap::TypeOf<T>(), platform::soap::Traits<T>::Write(*pParametro), pNome);
}

}  // namespace

std::string TrataErro(const std::string& pOperacao, const std::string& pMensagem) {
  platform::AnsiString texto = platform::AnsiString::FromWire("ERRO [WS Impostos " + pOperacao + "]:\r\n" + pMensagem);
  core::RegistraLog(texto, true);
  return texto;
}

std::shared_ptr<TImpostosDocumentoRemotoOut> TTImpostosWS::CalculaImpostos(
    const std::shared_ptr<TImpostosConfiguracoesRemoto>& pConfig,
    const std::shared_ptr<TImpostosDocumentoRemotoIn>& pDocumento) {
  try {
    ExigeNumerosFinitos(pConfig, "pConfig");
    ExigeNumerosFinitos(pDocumento, "pDocumento");
    TImpostos impostos;
    impostos.Configuracoes = ConverteConfiguracoes(pConfig ? *pConfig : TImpostosConfiguracoesRemoto{},
                                                   impostos.ImpostosValidacao);
    impostos.Documento =
        ConverteDocumento(pDocumento ? *pDocumento : TImpostosDocumentoRemotoIn{}, impostos.ImpostosValidacao);
    impostos.CalculaImpostos();
    auto resposta = MontaDocumentoRemotoOut(*impostos.Documento);
    SetUltimoErro(impostos.ImpostosValidacao->TemMensagens() ? impostos.ImpostosValidacao->GetMensagens(999) : "");
    return resposta;
  } catch (const platform::Exception& e) {
    SetUltimoErro(TrataErro("CalculaImpostos", e.Message()));
    return nullptr;
  }
}

platform::AnsiString TTImpostosWS::getUltimoErro() { return platform::AnsiString::FromWire(UltimoErro()); }

std::shared_ptr<TTImpostosWS> TImpostosWSFactory() { return platform::soap::ProcessWide<TTImpostosWS>(); }

namespace {

VX_SOAP_OPERATIONS(TTImpostosWS, OperacoesImpostosWS) {
  VX_SOAP_OP(CalculaImpostos, "pConfig, pDocumento");
  VX_SOAP_OP(getUltimoErro);
}

}  // namespace

void RegistraImpostosWS() {
  platform::soap::RegisterInterface<TTImpostosWS>("ITImpostosWS", "VXUImpostosWSIntf", &TImpostosWSFactory,
                                                  {&OperacoesImpostosWS});
}

void FinalizaImpostosWS() { SetUltimoErro(""); }

}  // namespace vx::tax
