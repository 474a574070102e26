#pragma once
// The facade's HTTP transport, used only to download a PFX from URLPFX. On Linux every
// transport choice is served by this one (cpp-httplib over OpenSSL).
#include <string>

#include "invoice/xml/signing/dfe_ssl.h"

namespace vx::invoice {

class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
 public:
  using TDFeSSLHttpClass::TDFeSSLHttpClass;
  std::string ClassName() const override { return "TDFeHttpOpenSSL"; }
  std::string HTTPGet(const std::string& AURL) override;
};

}  // namespace vx::invoice
