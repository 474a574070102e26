#pragma once
// A company's outgoing e-mail settings: the SMTP account, the sender, whether and how
// documents are mailed, and the subject and HTML body of each kind of message. A body that
// arrives empty is replaced on reading by its built-in template.
#include <memory>

#include "core/config/cfg_email_campos.h"

namespace vx::core {

class TCfgEmail : public TCfgEmailCampos {
 public:
  // True for 240 minutes after DataDaFalhaNaAutenticacao (never when it is 0), so the
  // account is not retried while its credentials are known to be refused.
  bool FalhaNaAutenticacao() const;
};

// Bodies are written as held, templates included.
class TCfgEmailHelper : public TJSONHelper<TCfgEmail> {
 public:
  // A "Criptografia" code other than 0, 1 and 2 fails the read (EEnumeradorInvalido).
  static std::shared_ptr<TCfgEmail> fromJSON(const TJSONValue* pJSON);
};

}  // namespace vx::core
