/*
 * Answers a JSON request for the data of a PFX certificate file. The request goes down through
 * three layers: TSSLLocalAPI unwraps the envelope and builds the answer, TSSLLocalAPIImpl turns an
 * exception into the error fields of a TAPIResult, and TServicoSSLLocal checks the input, loads
 * the certificate and copies its fields into a TCertificado. A certificate that cannot be opened
 * therefore comes back as an answer with Err set, while an unreadable envelope leaves as an
 * exception. The service object is made anew for each call, so no loaded certificate passes from
 * one request to the next.
 */
#include "host/ssl_local_api.h"

#include <filesystem>

#include "core/json/param_json.h"
#include "core/settings/log_writer.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::host {

namespace {

using core::TJSONUtil;
using core::TJSONValue;

constexpr const char* kFormatoData = "DD/MM/YYYY";

}  // namespace

core::TJSONValuePtr TCertificado::MarshalJSON() const { return TCertificadoHelper::toJSON(*this, true); }

// The short form is the beginning of the complete one: both start with the serial number and the
// expiry date, and pCompleto false returns before the rest is added.
core::TJSONValuePtr TCertificadoHelper::toJSON(const TCertificado& c, bool pCompleto) {
  core::TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "NumeroSerie", TJSONUtil::SetStr(c.NumeroSerie));
  TJSONUtil::Add(json.get(), "DataVencimento", TJSONUtil::SetDateTime(c.DataVencimento, kFormatoData));
  if (!pCompleto) return json;
  TJSONUtil::Add(json.get(), "Tipo", TJSONUtil::SetStr(enums::EnumsDeviceCodes::CertificadoTipoToStr(c.Tipo)));
  TJSONUtil::Add(json.get(), "Certificadora", TJSONUtil::SetStr(c.Certificadora));
  TJSONUtil::Add(json.get(), "Emissor", TJSONUtil::SetStr(c.IssuerName));
  TJSONUtil::Add(json.get(), "SubjectName", TJSONUtil::SetStr(c.SubjectName));
  TJSONUtil::Add(json.get(), "RazaoSocial", TJSONUtil::SetStr(c.RazaoSocial));
  TJSONUtil::Add(json.get(), "CNPJ", TJSONUtil::SetStr(c.CNPJ));
  return json;
}

std::shared_ptr<TCertificado> TCertificadoHelper::fromJSON(const TJSONValue* pJsonObj) {
  auto c = std::make_shared<TCertificado>();
  c->Tipo = enums::EnumsDeviceCodes::CertificadoTipoFromStr(TJSONUtil::GetStr(pJsonObj, "Tipo"));
  c->NumeroSerie = TJSONUtil::GetStr(pJsonObj, "NumeroSerie");
  c->DataVencimento = TJSONUtil::GetDateTime(pJsonObj, "DataVencimento");
  c->Certificadora = TJSONUtil::GetStr(pJsonObj, "Certificadora");
  c->IssuerName = TJSONUtil::GetStr(pJsonObj, "IssuerName");
  c->SubjectName = TJSONUtil::GetStr(pJsonObj, "SubjectName");
  c->RazaoSocial = TJSONUtil::GetStr(pJsonObj, "RazaoSocial");
  c->CNPJ = TJSONUtil::GetStr(pJsonObj, "CNPJ");
  return c;
}

TServicoSSLLocal::TServicoSSLLocal() : FSSL(std::make_unique<invoice::TDFeSSL>()) {
  // The back-ends the settings name; on Linux every choice that loads certificates is
  // served by OpenSSL and libxml2.
  FSSL->SetSSLCryptLib(invoice::cryOpenSSL);
  FSSL->SetSSLXmlSignLib(invoice::xsLibXml2);
}

TServicoSSLLocal::~TServicoSSLLocal() = default;

std::shared_ptr<TCertificado> TServicoSSLLocal::DadosCertificado(const std::string& pPathCertificado,
                                                                 const std::string& pSenhaCertificado) {
  // Trim serves the blank test alone. Path and password go on exactly as received, so a password
  // that begins or ends with a space still opens its file.
  if (platform::Trim(pPathCertificado).empty()) throw platform::Exception("Path do certificado não informado");
  if (platform::Trim(pSenhaCertificado).empty()) throw platform::Exception("Senha do certificado não informada");
  std::error_code ec;
  // The error_code overload answers false instead of throwing when the path cannot be examined, so
  // that case, a directory and a missing file all end in the same message.
  if (!std::filesystem::is_regular_file(pPathCertificado, ec))
    throw platform::Exception("Arquivo do certificado não encontrado");
  // CarregarCertificado takes no arguments and works from the path and password set just before
  // it; the Cert getters below are read after it for the same reason.
  FSSL->SetArquivoPFX(pPathCertificado);
  FSSL->SetSenha(pSenhaCertificado);
  FSSL->CarregarCertificado();

  auto c = std::make_shared<TCertificado>();
  c->NumeroSerie = FSSL->CertNumeroSerie();
  c->DataVencimento = FSSL->CertDataVenc();
  c->Certificadora = FSSL->CertCertificadora();
  c->IssuerName = FSSL->CertIssuerName();
  c->SubjectName = FSSL->CertSubjectName();
  c->RazaoSocial = FSSL->CertRazaoSocial();
  c->CNPJ = FSSL->CertCNPJ();
  // A3 is reported when the facade says so; whatever else it answers becomes A1.
  c->Tipo = FSSL->CertTipo() == invoice::tpcA3 ? enums::TEnumCertificadoTipo_A3 : enums::TEnumCertificadoTipo_A1;
  return c;
}

std::shared_ptr<core::TAPIResult> TSSLLocalAPIImpl::DadosCertificado(const std::string& pPathCertificado,
                                                                     const std::string& pSenhaCertificado) {
  auto resultado = std::make_shared<core::TAPIResult>();
  try {
    TServicoSSLLocal servico;
    resultado->Conteudo()->Livre = servico.DadosCertificado(pPathCertificado, pSenhaCertificado);
    resultado->Controle()->Msg = "OK";
  } catch (const std::exception& e) {
    // An error result carries no certificate, even if the failure came after the content had been
    // set.
    resultado->Conteudo()->Livre.reset();
    auto controle = resultado->Controle();
    controle->Err = true;
    controle->Cod = enums::TEnumAPIResultCodNaoDefinido;
    controle->Msg = e.what();
    core::RegistraLog(std::string("TSSLLocalAPIImpl.DadosCertificado - ") + e.what());
  }
  return resultado;
}

TSSLLocalAPI::TSSLLocalAPI() : FSSLLocalAPIImpl(std::make_unique<TSSLLocalAPIImpl>()) {}
TSSLLocalAPI::~TSSLLocalAPI() = default;

core::TJSONValuePtr TSSLLocalAPI::DadosCertificado(const TJSONValue* pParametros) {
  try {
    const auto envelope = core::TParamJSONHelper::fromJSON(pParametros);
    const TJSONValue* dados = envelope->Dados();
    // Checked before the two fields are read; the message reaches the caller behind the prefix
    // added in the catch below.
    if (!TJSONUtil::IsObject(dados)) throw platform::Exception("Parâmetro Dados inválido.");
    const std::string senha = TJSONUtil::GetStr(dados, "SenhaCertificado");
    const std::string caminho = TJSONUtil::GetStr(dados, "PathCertificado");
    const auto resultado = FSSLLocalAPIImpl->DadosCertificado(caminho, senha);
    core::TJSONValuePtr resposta = core::TAPIResultHelper::toJSON(resultado, false);
    if (!resultado->Controle()->Err) {
      core::TJSONValuePtr conteudo = TJSONUtil::NewJSONObjet();
      // Livre is held through a base type. The cast gives null for an empty pointer or another
      // type, and "conteudo" is then sent as an empty object without "livre".
      const auto* certificado = dynamic_cast<const TCertificado*>(resultado->Conteudo()->Livre.get());
      if (certificado) TJSONUtil::Add(conteudo.get(), "livre", TCertificadoHelper::toJSON(*certificado, true));
      TJSONUtil::Add(resposta.get(), "conteudo", std::move(conteudo));
    }
    return resposta;
  } catch (const std::exception& e) {
    throw platform::Exception(std::string("TSSLLocalAPI.DadosCertificado - Erro ao executar serviço: ") + e.what());
  }
}

}  // namespace vx::host
