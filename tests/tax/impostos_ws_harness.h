#pragma once
// ITImpostosWS served over loopback HTTP by the real server bridge, for the tax tests that
// call it as the POS does: requests built as SOAP envelopes, answers read by XPath.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <string>

#include "core/settings/paths.h"
#include "platform/soap/http_server_bridge.h"
#include "support/test_support.h"
#include "support/xpath.h"
#include "tax/registro.h"

namespace vx::tax::testing {

using test::E;
using test::XPath;

inline const std::string kRetorno = "//" + E("CalculaImpostosResponse") + "/" + E("return");
inline std::string Item(int n, const std::string& campo) {
  return kRetorno + "/" + E("ItemDocumentoList") + "/*[" + std::to_string(n) + "]/" + E(campo);
}

inline std::string Envelope(const std::string& pOperacao, const std::string& pParametros) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<e:Body><ns:" + pOperacao + " xmlns:ns=\"urn:VXUImpostosWSIntf-ITImpostosWS\">" + pParametros + "</ns:" +
         pOperacao + "></e:Body></e:Envelope>";
}

class ServidorImpostos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag registrado;
    std::call_once(registrado, [] { RegistraTax(); });
    pasta_ = new test::TempDir;  // the program folder, where the log goes
    core::SetProgramFolderForTesting(pasta_->Path());
    servidor_ = new platform::soap::HttpServerBridge(0);
    servidor_->Activate();
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
    core::SetProgramFolderForTesting("");
    delete pasta_;
    pasta_ = nullptr;
  }

  std::string Chama(const std::string& pOperacao, const std::string& pParametros) {
    httplib::Client cliente("127.0.0.1", servidor_->Port());
    // Hang guard, stretched with the time scale: the client's own 5 s would fail a slow but
    // correct calculation under the sanitizers on a busy machine.
    cliente.set_read_timeout(test::Escalado(std::chrono::seconds(60)));
    auto r = cliente.Post("/soap/ITImpostosWS", Envelope(pOperacao, pParametros), "text/xml; charset=utf-8");
    if (!r) {
      ADD_FAILURE() << "no answer";
      return {};
    }
    EXPECT_EQ(r->status, 200) << r->body;
    return r->body;
  }
  std::string CalculaImpostos(const std::string& pDocumento) {
    return Chama("CalculaImpostos",
                 "<pConfig><ChaveParceiroVendaAoConsumidor>001000001</ChaveParceiroVendaAoConsumidor></pConfig>" +
                     pDocumento);
  }
  std::string UltimoErro() {
    return XPath(Chama("getUltimoErro", ""), "//" + E("getUltimoErroResponse") + "/" + E("return"));
  }
  std::string Url(const std::string& pCaminho) const {
    return "http://127.0.0.1:" + std::to_string(servidor_->Port()) + pCaminho;
  }

  static inline platform::soap::HttpServerBridge* servidor_ = nullptr;
  static inline test::TempDir* pasta_ = nullptr;
};


}  // namespace vx::tax::testing
