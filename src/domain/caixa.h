#pragma once
// The end of a cash-register shift and of the fiscal day: the cash closing with its counts per
// means of payment and its summary lines, and the fiscal printer's Z reduction with its
// totalisers written in the short codes of the fiscal register files.
#include <cstdint>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/caixa_campos.h"
#include "domain/convencoes.h"
#include "domain/usuarios.h"

namespace vx::domain {

class TFechaCaixa : public TVexollObject, public TFechaCaixaCampos {
 public:
  explicit TFechaCaixa(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
  // Sums over the counts of the means that pass through the drawer (not bank titles,
  // booklets or pendencies).
  Currency TotalValorApurado() const;
  Currency TotalValorCancelado() const;
  Currency TotalValorContado() const;
  Currency ValorFechamento() const { return TotalValorApurado() - TotalValorCancelado(); }
  // Positive when the drawer holds more than expected.
  Currency ValorDiferenca() const { return TotalValorContado() - ValorFechamento(); }
};

// A count of one means of payment; it refers to its closing without holding it.
class TContagem : public TVexollObject, public TContagemCampos {
 public:
  // Raises "TContagem.Create - Fechamento de caixa não informado" without a closing.
  TContagem(const core::TVexollKey& pChave, const std::shared_ptr<TVexollObject>& pFechaCaixa);
  std::shared_ptr<TVexollObject> FechaCaixa() const { return FFechaCaixa.lock(); }
  void SetFechaCaixa(const std::shared_ptr<TVexollObject>& Value) { FFechaCaixa = Value; }
  Currency ValorFechamento() const { return FValorApurado - FValorCancelado; }
  Currency ValorDiferenca() const { return FValorContado - ValorFechamento(); }
};

class TResumoCaixa : public TVexollObject, public TResumoCaixaCampos {
 public:
  using TVexollObject::TVexollObject;
};

class TReducaoZTotalizador : public TVexollObject, public TReducaoZTotalizadorCampos {
 public:
  using TVexollObject::TVexollObject;
  // The totaliser's code in the fiscal register files: the rate in hundredths of a percent,
  // padded with "0" to 4 digits, for kinds "T" and "S"; "SUBS", "ISEN", "NAOT", "CANC",
  // "DESC" and "ACRE" for "F", "I", "N", "C", "DT" and "AT"; empty for any other kind.
  std::string Totali() const;
  // "M" for kind "T", "S" for "S", "O" for any other.
  std::string Tiptot() const;
};

class TReducaoZ : public TVexollObject, public TReducaoZCampos {
 public:
  explicit TReducaoZ(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
  std::shared_ptr<TVexollList<TReducaoZTotalizador>> GetTotalizadores() const { return FTotalizadores; }
  void SetTotalizadores(std::shared_ptr<TVexollList<TReducaoZTotalizador>> Value) { FTotalizadores = std::move(Value); }
  std::shared_ptr<TVexollList<TReducaoZTotalizador>> Totalizadores() const { return GetTotalizadores(); }
};

}  // namespace vx::domain
