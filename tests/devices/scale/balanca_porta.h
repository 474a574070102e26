#pragma once
// A scale component of a model on a port, inactive, and the complete reading from a zeep client.
#include <memory>
#include <string>

#include "devices/scale/zuzi_bal.h"

namespace vx::devices::testing {

inline std::unique_ptr<TZUZiBAL> Balanca(TZUZiBALModelo modelo, const std::string& porta) {
  auto bal = std::make_unique<TZUZiBAL>();
  bal->SetModelo(modelo);
  bal->SetPorta(porta);
  return bal;
}

// The body of a zeep client (RodaClienteZeep) that reads each "model=port" argument through
// BAL_LePeso_Completo with a TimeOut of 3000 ms, printing "model return weight" (the last
// error in place of the weight when the reading fails).
inline const std::string kLeiturasCompletasZeep = R"PY(s = client.bind("IVexollBALWSservice", "IVexollBALWSPort")
for par in sys.argv[2:]:
    modelo, porta = par.split("=", 1)
    cfg = cfg_device(porta)
    cfg.TimeOut = 3000  # the reading's milliseconds
    r = s.BAL_LePeso_Completo(modelo, cfg, 0)
    print(modelo, r["return"], r["PesoLido"] if r["return"] == 1 else s.BAL_GetUltimoErro("")["Buffer"])
)PY";

}  // namespace vx::devices::testing
