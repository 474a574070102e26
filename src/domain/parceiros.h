#pragma once
// Partners (customers, suppliers, carriers and the other relations) with their addresses and
// categories, and the key pair under which a POS terminal made a partner or an address
// before the back office knew it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/mensagem_validacao.h"
#include "core/vexoll_object.h"
#include "domain/convencoes.h"
#include "domain/parceiros_campos.h"
#include "domain/usuarios.h"

namespace vx::domain {

class TEmbalagem;
class TMedida;

class TCategoria : public TVexollObject, public TCategoriaCampos {
 public:
  using TVexollObject::TVexollObject;
  // The category's key is the member "Codigo".
  static std::shared_ptr<TCategoria> NovoDoJSON(const TJSONValue* pJSON) {
    return std::make_shared<TCategoria>(TJSONUtil::GetStr(pJSON, "Codigo"));
  }
};

class TCategoriaParceiro1 : public TCategoriaParceiroCampos {};
class TCategoriaParceiro2 : public TCategoriaParceiroCampos {};
class TCategoriaParceiro3 : public TCategoriaParceiroCampos {};

class TParceiroChaveCheckout : public TParceiroChaveCheckoutCampos {
 public:
  // A key pair has no key of its own: a non-empty one is refused.
  explicit TParceiroChaveCheckout(const std::string& pChave = "");
  static std::shared_ptr<TParceiroChaveCheckout> NovoDoJSON(const TJSONValue*) {
    return std::make_shared<TParceiroChaveCheckout>();
  }
};

class TEndereco : public TVexollObject, public TEnderecoCampos {
 public:
  // The key is the partner's branch (3 characters) and the address number: CodFil and
  // NumEnd come from it (0 when the rest is no integer); CodPai is Brazil's.
  explicit TEndereco(const std::string& pChave = "");

  // Documento for a company (any person type but Fisica), else empty.
  std::string CNPJ() const;
  // Documento for a natural person, else empty.
  std::string CPF() const;
  bool Brasil() const { return FCodPai == 1058; }
  // The six person types as 0 to 5; another number leaves the type as it is.
  int32_t TipoPessoaInt() const;
  void SetTipoPessoaInt(int32_t Value);
};

class TParceiro : public TVexollObject, public TParceiroCampos {
 public:
  TParceiro();
  // FilCli and CodCli from the key (characters 1-3 and 4 onward); the record's own key
  // stays empty.
  explicit TParceiro(const std::string& pChave);

  // The state registration, its first 14 characters.
  std::string Documento2() const { return PrimeirosCaracteres(FInsEst, 14); }
  // The first 14 characters of the trimmed Documento padded with "0" to 14, for any
  // person type but Fisica; empty otherwise or when Documento is blank.
  std::string CNPJ() const;
  // The same with 11 characters, for a natural person.
  std::string CPF() const;
  bool Brasil() const { return FCodPai == 1058; }
  // RazaoSocial and, when there is one, a blank and the trimmed NomeFantasia.
  std::string NomeCompleto() const;
  // Whether an address is to be stored.
  bool GravarEnderecos() const;

  // The messages of a partner that cannot be stored; nothing when it is valid.
  std::shared_ptr<core::TMensagemValidacaoList> Validar() const;
};

class TIdentificacoes {
 public:
  // "Parceiro " + FilCli + "/" + the trimmed CodCli.
  static std::string GetIdentificacao(const TParceiro& pParceiro);
  // "Embalagem " + the UniMed of the packaging's unit.
  static std::string GetIdentificacao(const TEmbalagem& pEmbalagem);
  // "(Sigla) Unidade de medida: " + UniMed + "/" + "Descrição: " + Desmed.
  static std::string GetIdentificacao(const TMedida& pMedida);
};

class TCategoriaHelper : public TRegistroHelper<TCategoria> {};
class TParceiroChaveCheckoutHelper : public TRegistroHelper<TParceiroChaveCheckout> {};

class TEnderecoHelper : public TRegistroHelper<TEndereco> {
 public:
  // pCodfil + the number in decimal; nothing when pCodfil is empty.
  static std::string MontaChave(const std::string& pCodfil, int32_t pNumend);
  static std::string ExtraiCodfilDaChave(const std::string& pChave) { return ExtraiFilialDaChave(pChave); }
  // The integer after the branch; 0 when it is none.
  static int32_t ExtraiNumendDaChave(const std::string& pChave);
  // The fields cut to the lengths the documents take.
  static std::string Logradouro(const TEndereco& e) { return PrimeirosCaracteres(e.Logradouro(), 60); }
  static std::string Bairro(const TEndereco& e) { return PrimeirosCaracteres(e.Bairro(), 40); }
  static std::string Comple(const TEndereco& e) { return PrimeirosCaracteres(e.Comple(), 40); }
  static std::string Cidade(const TEndereco& e) { return PrimeirosCaracteres(e.Cidade(), 35); }
};

class TParceiroHelper : public TRegistroHelper<TParceiro> {
 public:
  static std::string MontaChave(const std::string& pFilcli, const std::string& pCodcli) {
    return domain::MontaChave(pFilcli, pCodcli);
  }
  static std::string RazaoSocial(const TParceiro& p) { return PrimeirosCaracteres(p.RazaoSocial(), 64); }
  static std::string NomeFantasia(const TParceiro& p) { return PrimeirosCaracteres(p.NomeFantasia(), 30); }
  static std::string eMail(const TParceiro& p) { return PrimeirosCaracteres(p.eMail(), 254); }
  static std::string Observ(const TParceiro& p) { return PrimeirosCaracteres(p.Observ(), 254); }
  static std::string CodigoExterno(const TParceiro& p) { return PrimeirosCaracteres(p.CodigoExterno(), 20); }
  static std::string CodigoExternoVinculo(const TParceiro& p) {
    return PrimeirosCaracteres(p.CodigoExternoVinculo(), 20);
  }
};

}  // namespace vx::domain
