#include "domain/precos.h"

#include "core/functions.h"
#include "platform/exception.h"
#include "platform/datetime.h"

namespace vx::domain {

TPreco::TPreco() { FDataInclusao = platform::Now(); }

std::shared_ptr<TPlanoDePagamento> TPlanoDePagamento::Clone() const {
  auto c = std::make_shared<TPlanoDePagamento>(GetChave());
  // The fields are values (no links), so copying them gives an independent plan.
  static_cast<TPlanoDePagamentoCampos&>(*c) = *this;
  return c;
}

TPromocao::TPromocao(const std::string& pChave) : TVexollObject(pChave) {
  FFilialPromocao = Copia(pChave, 1, 3);
  FSequenciadorPromocao = Copia(pChave, 4, 10);
}

int32_t TTabelaDePrecosHelper::ExtraiCodigoDaChave(const std::string& pChave) {
  const std::string codigo = core::Trim(domain::ExtraiCodigoDaChave(pChave));
  if (codigo.empty()) return 0;
  int32_t v = 0;
  if (!core::TryStrToInt(codigo, v))
    throw platform::Exception("NÃ£o foi possÃvel extrair o CÃ³digo da Chave da Tabela de PreÃ§o.");
  return v;
}

// A table whose key is given takes its branch and code from it; otherwise from the members.
void LerFilialECodigo(TTabelaDePrecos& r, const TJSONValue* pJSON) {
  const std::string chave = r.GetChave();
  if (!core::Trim(chave).empty()) {
    r.SetFilial(Copia(chave, 1, 3));
    r.SetCodigo(InteiroOuZero(Copia(chave, 4, 99)));
  } else {
    r.SetFilial(TJSONUtil::GetStr(pJSON, "Filial"));
    r.SetCodigo(TJSONUtil::GetInt(pJSON, "Codigo"));
  }
}

}  // namespace vx::domain
