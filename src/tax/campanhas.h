#pragma once
// The store's discount campaigns as the back office defines them: a campaign with its
// triggers (each with client and product rules and the applications that say what is
// discounted and how), the coupon that may belong to it and the record of the coupon's uses.
// Fields and JSON forms are tables (tax/campanhas_campos.h); what is derived or has a rule of
// its own is here.
//
// A child keeps a weak link to its parent (a trigger to its campaign, a rule or an
// application to its trigger, a use to its coupon): the parent owns the child, never the
// other way, so letting a campaign go lets its whole tree go. A child read from JSON has no
// parent.
#include <algorithm>
#include <memory>
#include <string>

#include "core/vexoll_object.h"
#include "domain/impostos.h"
#include "tax/campanhas_campos.h"

namespace vx::tax {

using core::TVexollList;
using core::TVexollObject;

// Two real values closer than this are equal to the campaign orderings.
inline constexpr double kToleranciaComparacaoCampanha = 0.0000001;

class TCampanhaDeDesconto : public TVexollObject, public TCampanhaDeDescontoCampos {
 public:
  explicit TCampanhaDeDesconto(const std::string& pChave = "") : TVexollObject(pChave) {}
  // The coupon when one is held, without making one as CupomDeDesconto does.
  const std::shared_ptr<TCupomDeDesconto>& CupomDeDescontoGuardado() const { return FCupomDeDesconto; }
};

// A child record: its key and a weak link to the record that owns it.
template <class P>
class TRegistroFilho : public TVexollObject {
 public:
  explicit TRegistroFilho(const std::string& pChave = "", const std::shared_ptr<P>& pPai = nullptr)
      : TVexollObject(pChave), FPai(pPai) {}

 protected:
  std::shared_ptr<P> Pai() const { return FPai.lock(); }
  std::weak_ptr<P> FPai;
};

class TCampanhaDeDescontoPlano : public TRegistroFilho<TCampanhaDeDesconto>, public TCampanhaDeDescontoPlanoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDesconto> Campanha() const { return Pai(); }
};

class TCampanhaDeDescontoTabelaDePreco : public TRegistroFilho<TCampanhaDeDesconto>,
                                         public TCampanhaDeDescontoTabelaDePrecoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDesconto> Campanha() const { return Pai(); }
};

class TCampanhaDeDescontoFilial : public TRegistroFilho<TCampanhaDeDesconto>, public TCampanhaDeDescontoFilialCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDesconto> Campanha() const { return Pai(); }
};

class TCampanhaDeDescontoGatilho : public TRegistroFilho<TCampanhaDeDesconto>, public TCampanhaDeDescontoGatilhoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDesconto> Campanha() const { return Pai(); }

  // No client rule, or one of them met.
  bool TemRegraPorClienteAtendida() const;
  // No product rule, or one of them met.
  bool TemRegraPorProdutoAtendida() const;
  // Every product rule met (true without any).
  bool TodasAsRegraPorProdutoAtendida() const;
  // The sum of the applications' reference values.
  platform::Currency ValorDeReferenciaAplicado() const;
};

class TCampanhaDeDescontoGatilhoRegraCliente : public TRegistroFilho<TCampanhaDeDescontoGatilho>,
                                               public TCampanhaDeDescontoGatilhoRegraClienteCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDescontoGatilho> Gatilho() const { return Pai(); }
};

class TCampanhaDeDescontoGatilhoRegraProduto : public TRegistroFilho<TCampanhaDeDescontoGatilho>,
                                               public TCampanhaDeDescontoGatilhoRegraProdutoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDescontoGatilho> Gatilho() const { return Pai(); }
};

class TCampanhaDeDescontoGatilhoAplicacao : public TRegistroFilho<TCampanhaDeDescontoGatilho>,
                                            public TCampanhaDeDescontoGatilhoAplicacaoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCampanhaDeDescontoGatilho> Gatilho() const { return Pai(); }

  // The discount the application would give on a reference price of 100, negated for a
  // negative value: it only orders triggers and applications.
  platform::Currency ValorDeReferenciaAplicado() const;
  platform::Currency QuantidadeDisponivelParaAplicacao() const;
  // The value per unit times the units served (at least one), less what was granted.
  platform::Currency ValorDisponivelParaAplicacao() const;
};

class TCupomDeDesconto : public TVexollObject, public TCupomDeDescontoCampos, public domain::ICupomDeDesconto {
 public:
  explicit TCupomDeDesconto(const std::string& pChave = "") : TVexollObject(pChave) {}
  // The campaign when one is held, without making one as CampanhaDeDesconto does.
  const std::shared_ptr<TCampanhaDeDesconto>& CampanhaDeDescontoGuardada() const { return FCampanhaDeDesconto; }

  // Whether the client (by key, or by branch and code) may no longer use the coupon: the
  // per-client limit when there is one, else the total limit, else never.
  bool NumeroDeUsosAtingido(const std::string& pChave, const std::string& pFilCli, const std::string& pCodCli) const;
};

class TCupomDeDescontoUso : public TRegistroFilho<TCupomDeDesconto>, public TCupomDeDescontoUsoCampos {
 public:
  using TRegistroFilho::TRegistroFilho;
  std::shared_ptr<TCupomDeDesconto> CupomDeDesconto() const { return Pai(); }
  void SetCupomDeDesconto(const std::shared_ptr<TCupomDeDesconto>& Value) { FPai = Value; }

  // The client when one is held, without making one as Cliente does.
  const std::shared_ptr<domain::TParceiro>& ClienteGuardado() const { return FCliente; }
  // The sale's branch followed by its sequence; set, characters 1-3 become the branch and
  // 4-13 the sequence.
  std::string ChaveVenda() const { return FFilialVenda + FSequenVenda; }
  void SetChaveVenda(const std::string& Value);
};

class TCampanhaDeDescontoHelper : public domain::TRegistroHelper<TCampanhaDeDesconto> {
 public:
  // The campaign's object when it has a key; nothing otherwise.
  static TJSONValuePtr toJSONComChave(const std::shared_ptr<TCampanhaDeDesconto>& pCampanha);
};
class TCampanhaDeDescontoGatilhoHelper : public domain::TRegistroHelper<TCampanhaDeDescontoGatilho> {};
class TCampanhaDeDescontoGatilhoRegraClienteHelper
    : public domain::TRegistroHelper<TCampanhaDeDescontoGatilhoRegraCliente> {};
class TCampanhaDeDescontoGatilhoRegraProdutoHelper
    : public domain::TRegistroHelper<TCampanhaDeDescontoGatilhoRegraProduto> {};
class TCampanhaDeDescontoGatilhoAplicacaoHelper : public domain::TRegistroHelper<TCampanhaDeDescontoGatilhoAplicacao> {};
class TCupomDeDescontoUsoHelper : public domain::TRegistroHelper<TCupomDeDescontoUso> {};

class TCupomDeDescontoHelper : public domain::TRegistroHelper<TCupomDeDesconto> {
 public:
  using TRegistroHelper::fromJSON;
  // The coupon list of a JSON text: the member "Cupons" of an object, or the text as an
  // array. Accents are kept. Nothing when the text is not JSON.
  static std::shared_ptr<TVexollList<TCupomDeDesconto>> fromJSON(const std::string& pTexto);
  // The coupon's object when it has a key; nothing otherwise.
  static TJSONValuePtr toJSONComChave(const std::shared_ptr<TCupomDeDesconto>& pCupom);
};

// A stable ordering of triggers and of applications: the larger reference value first;
// values within kToleranciaComparacaoCampanha keep their list order.
struct TCampanhaDeDescontoGatilhoComparerValorAplicado {
  bool operator()(const std::shared_ptr<TCampanhaDeDescontoGatilho>& a,
                  const std::shared_ptr<TCampanhaDeDescontoGatilho>& b) const;
};
struct TCampanhaDeDescontoGatilhoAplicacaoComparerValorReferencia {
  bool operator()(const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& a,
                  const std::shared_ptr<TCampanhaDeDescontoGatilhoAplicacao>& b) const;
};
// Sorts the list with the ordering, keeping equal elements in list order, so that one
// request always gives one answer.
template <class T, class Comparer>
void OrdenaEstavel(TVexollList<T>& pLista, Comparer pComparer) {
  std::stable_sort(pLista.begin(), pLista.end(), pComparer);
}

}  // namespace vx::tax
