#pragma once
// The component factory as the fiscal printer subsystem sees it: the device layer's
// creators plus the register-file container, which only this subsystem can name.
#include <memory>

#include "devices/factory/zuzi_helper.h"
#include "fiscalprinter/files/zuzi_paf.h"

namespace vx::fiscalprinter {

class TVexollZUZiHelper : public devices::TVexollZUZiHelper {
 public:
  // A new register-file container with its own defaults.
  static std::unique_ptr<TZUZiPAF> ZUZiPAFNew2() { return std::make_unique<TZUZiPAF>(); }
};

}  // namespace vx::fiscalprinter
