#pragma once
// The JSON command DadosCertificado of the API "TSSLLocalAPI": the data of a PFX certificate
// file opened with its password through the invoice side's certificate facade. The
// password never reaches a log, an error text or the answer.
#include <memory>
#include <string>

#include "core/json/api_result.h"
#include "core/json/json_util.h"
#include "enums/enums_device_codes.h"
#include "platform/datetime.h"

namespace vx::invoice {
class TDFeSSL;
}

namespace vx::host {

class TCertificado : public core::IJSONMarshal {
 public:
  platform::TDateTime DataVencimento;
  std::string NumeroSerie;
  std::string IssuerName;
  std::string CNPJ;
  std::string SubjectName;
  std::string RazaoSocial;
  enums::TEnumCertificadoTipo Tipo = enums::TEnumCertificadoTipo_A1;
  std::string Certificadora;

  // The complete form, as the answer's "livre" carries it.
  core::TJSONValuePtr MarshalJSON() const override;
};

struct TCertificadoHelper {
  // "NumeroSerie" and "DataVencimento" ("DD/MM/YYYY") always; with pCompleto also "Tipo",
  // "Certificadora", "Emissor", "SubjectName", "RazaoSocial" and "CNPJ".
  static core::TJSONValuePtr toJSON(const TCertificado& pCertificado, bool pCompleto);
  // Reads the issuer under "IssuerName"; a "Tipo" other than A1/A3 raises.
  static std::shared_ptr<TCertificado> fromJSON(const core::TJSONValue* pJsonObj);
};

class TServicoSSLLocal {
 public:
  TServicoSSLLocal();
  ~TServicoSSLLocal();
  TServicoSSLLocal(const TServicoSSLLocal&) = delete;
  TServicoSSLLocal& operator=(const TServicoSSLLocal&) = delete;
  // Raises with the check's or the facade's message.
  std::shared_ptr<TCertificado> DadosCertificado(const std::string& pPathCertificado,
                                                 const std::string& pSenhaCertificado);

 private:
  std::unique_ptr<invoice::TDFeSSL> FSSL;
};

class TSSLLocalAPIImpl {
 public:
  // Never raises: a failure is logged and carried in Controle.
  std::shared_ptr<core::TAPIResult> DadosCertificado(const std::string& pPathCertificado,
                                                     const std::string& pSenhaCertificado);
};

class TSSLLocalAPI {
 public:
  TSSLLocalAPI();
  ~TSSLLocalAPI();
  TSSLLocalAPI(const TSSLLocalAPI&) = delete;
  TSSLLocalAPI& operator=(const TSSLLocalAPI&) = delete;

  // The request envelope to the result envelope, with "conteudo"."livre" on success; a
  // request that cannot be read raises "TSSLLocalAPI.DadosCertificado - Erro ao executar
  // serviço: " followed by the reason.
  core::TJSONValuePtr DadosCertificado(const core::TJSONValue* pParametros);

 private:
  std::unique_ptr<TSSLLocalAPIImpl> FSSLLocalAPIImpl;
};

}  // namespace vx::host
