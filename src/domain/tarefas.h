#pragma once
// The task and the customer's equipment of a service order, the registration of a fiscal
// printer as the back office keeps it, and the formula and credit requests a POS transaction
// may carry.
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/tarefas_campos.h"

namespace vx::domain {

class TTarefa : public TVexollObject, public TTarefaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TTipoDeTarefa : public TVexollObject, public TTipoDeTarefaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TModulo : public TVexollObject, public TModuloCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TSituacaoDeTarefa : public TVexollObject, public TSituacaoDeTarefaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TPacoteDeTrabalho : public TVexollObject, public TPacoteDeTrabalhoCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TEquipamento : public TVexollObject, public TEquipamentoCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TTipoDeEquipamento : public TVexollObject, public TTipoDeEquipamentoCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TECF : public TVexollObject, public TECFCampos {
 public:
  using TVexollObject::TVexollObject;
};

// The printer's JSON form; the key is read from "Chave" and not written.
class TECFHelper : public TRegistroHelper<TECF> {
 public:
  // The branch followed by the printer number; nothing when the branch is empty.
  static std::string MontaChave(const std::string& pFilial, const std::string& pNumero) {
    return domain::MontaChave(pFilial, pNumero);
  }
};

// A formula request; it holds its authorising user from the start.
class TFormula : public TFormulaCampos {};

// A credit request.
class TSolicitaCredito : public TSolicitaCreditoCampos {};

}  // namespace vx::domain
