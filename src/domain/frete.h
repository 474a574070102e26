#pragma once
// What an issued document links to for its transport and fiscal classification: the freight
// with its carrier, vehicle, policy and volumes, the fiscal nature of the operation, the
// series, the service order and the return reason.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/frete_campos.h"
#include "domain/parceiros.h"
#include "domain/precos.h"

namespace vx::domain {

namespace frete {
// The freight's vehicle (the budget has a vehicle record of the same name).
class TVeiculo : public TVexollObject, public TVeiculoCampos {
 public:
  using TVexollObject::TVexollObject;
};
}  // namespace frete

class TLacre : public TVexollObject, public TLacreCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TEspecie : public TVexollObject, public TEspecieCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TPoliticaFrete : public TVexollObject, public TPoliticaFreteCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TVolume : public TVexollObject, public TVolumeCampos {
 public:
  explicit TVolume(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
};

class TFrete : public TVexollObject, public TFreteCampos {
 public:
  using TVexollObject::TVexollObject;
  // The packages of every volume; 0 without a volume list.
  int32_t QtdVolumes() const;
};

class TNatureza : public TVexollObject, public TNaturezaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TSerie : public TVexollObject, public TSerieCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TOrderServico : public TVexollObject, public TOrderServicoCampos {
 public:
  using TVexollObject::TVexollObject;
  // Barras without ".", ",", "/", "\" and "-".
  std::string BarrasSemFormatacao() const;
};

class TDevolucaoDom : public TVexollObject, public TDevolucaoDomCampos {
 public:
  using TVexollObject::TVexollObject;
};

}  // namespace vx::domain
