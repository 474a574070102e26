#pragma once
// Products and services as a sale uses them, their units of measure and packagings, the full
// grade record and the means of payment a price holds.
#include <cstdint>
#include <memory>
#include <string>

#include "core/mensagem_validacao.h"
#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/produtos_campos.h"

namespace vx::domain {

class TMedida : public TVexollObject, public TMedidaCampos {
 public:
  // The key is the unit's symbol: UniMed takes it.
  explicit TMedida(const std::string& pChave = "") : TVexollObject(pChave) { FUniMed = GetChave(); }
  // One message when the description equals the symbol; nothing for a valid unit.
  std::shared_ptr<core::TMensagemValidacaoList> Validar() const;
};

class TEmbalagem : public TVexollObject, public TEmbalagemCampos {
 public:
  explicit TEmbalagem(const std::string& pChave = "") : TVexollObject(pChave) {}
  TEmbalagem(const std::string& pChave, double pFator, std::shared_ptr<TMedida> pMedida);
  // Always a list: empty, or one message when the factor is not above zero.
  std::shared_ptr<core::TMensagemValidacaoList> Validar() const;
};

class TGradeProduto : public TGradeProdutoCampos {};
class TMoeda : public TMoedaCampos {};

class TProdutoServico : public TVexollObject, public TProdutoServicoCampos {
 public:
  explicit TProdutoServico(const core::TVexollKey& pChave = {}) : TVexollObject(pChave.ToString()) {}
  // The read from JSON takes the text of "Chave" as the key.
  static std::shared_ptr<TProdutoServico> NovoDoJSON(const TJSONValue* pJSON) {
    return std::make_shared<TProdutoServico>(TJSONUtil::GetStr(pJSON, "Chave"));
  }

  // The stored code when it is a valid GTIN (digits only, a known prefix, the right check
  // digit); empty otherwise.
  std::string CodEan() const { return EanValido(FCodEan); }
  std::string CodEanTrib() const { return EanValido(FCodEanTrib); }
  // The stored NCM when it has exactly 8 or 2 characters; empty otherwise.
  std::string CodNcm() const;
  // The stored grade key; else the record's key; else Filmat Codmat "-" colour "-" size.
  std::string GradeProdutoServicoChave() const;
  // The stored product key when a grade key is stored; else the first 8 characters of the
  // alternative key; else Filmat Codmat.
  std::string ProdutoServicoChave() const;
  // The stored value; else the colour (or the alternative key's part after its first "-").
  std::string DivisaoChave() const;
  // The stored value; else the size (or the alternative key's part after its second "-").
  std::string SubDivisaoChave() const;
  bool ItemEhVeiculo() const { return FCodMdv > 0; }

  // A packaging of the unit holding pFator base units, keyed by the unit's symbol and the
  // factor; nothing for no unit, the product's own unit or a packaging already there.
  void addEmbalagem(const std::shared_ptr<TMedida>& pMedida, double pFator);
  // The service code with "." before its last two characters, padded with "0" to 5
  // (1401 gives 14.01, 101 gives 01.01); a code shorter than 3 stays as it is.
  std::string GetCodSrvFormatado() const;

 private:
  static std::string EanValido(const std::string& pCodigo);
};

class TMedidaHelper : public TRegistroHelper<TMedida> {};
class TEmbalagemHelper : public TRegistroHelper<TEmbalagem> {};

class TProdutoServicoHelper : public TRegistroHelper<TProdutoServico> {
 public:
  static std::string MontaChave(const std::string& pFilial, const std::string& pCodigo) {
    return domain::MontaChave(pFilial, pCodigo);
  }
};

}  // namespace vx::domain
