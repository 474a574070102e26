// generated from tools/gen/domain_records/parceiros.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "domain/usuarios.h"
#include "enums/enums_partners.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Holds the data of categories, checkout keys, addresses and partners in base classes that the
// records of domain/parceiros.h inherit. The setters store what they are given without checking
// it, and only the telephone and area code of an address are changed on the way in; validation and
// derived values belong to the derived classes. The JSON tables declared at the end reach the
// fields through these accessors and through the Ler and Grava functions. Linked records are held
// by shared pointers, and several of their types are only declared here.
class TCategoria;
class TCategoriaParceiro;
// A declaration is enough, because a shared_ptr member may point to an incomplete type; only code
// that makes or uses the object needs the full class. domain/parceiros.h includes this header, so
// including it here would be circular.
class TParceiroChaveCheckout;
class TEndereco;
class TParceiro;
class TUsuario;

// There is no field for the category's code: TCategoria keeps it as the key of its TVexollObject
// base, and the JSON table writes that key as Codigo.
class TCategoriaCampos {
 public:
  const std::string& Descricao() const { return FDescricao; }
  // Takes the text by value and moves it in, so a temporary is stored without another copy. The
  // other setters that only store a text work the same way.
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }

 protected:
  std::string FDescricao;
  std::string FCodigoExterno;
};

// Unlike TCategoriaCampos, this one keeps its code as an integer field, and no JSON table is
// declared for it below. TCategoriaParceiro1 to TCategoriaParceiro3 inherit it without adding
// members, so they hold the same data but are distinct types to the compiler.
class TCategoriaParceiroCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  // A text and not a flag: it is stored as given, and callers have to compare it themselves.
  const std::string& Ativo() const { return FAtivo; }
  void SetAtivo(std::string Value) { FAtivo = std::move(Value); }
  // The value lives in FNome; a derived class that works on the fields directly has to use that
  // name.
  const std::string& Descricao() const { return FNome; }
  void SetDescricao(std::string Value) { FNome = std::move(Value); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }

 protected:
  int32_t FCodigo = 0;
  std::string FAtivo;
  std::string FNome;
  std::string FCodigoExterno;
};

// The three values belong together: branch, ECF number and an integer that is 0 until set. Nothing
// here checks that they are all filled.
class TParceiroChaveCheckoutCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  int32_t Chave() const { return FChave; }
  void SetChave(int32_t Value) { FChave = Value; }

 protected:
  std::string FFilial;
  std::string FNumeroECF;
  int32_t FChave = 0;
};

// FilCli and CodCli name the partner the address belongs to, while CodFil and NumEnd form the
// address's own key, which the TEndereco constructor splits into these two fields.
class TEnderecoCampos {
 public:
  const std::string& FilCli() const { return FFilCli; }
  void SetFilCli(std::string Value) { FFilCli = std::move(Value); }
  const std::string& CodCli() const { return FCodCli; }
  void SetCodCli(std::string Value) { FCodCli = std::move(Value); }
  const std::string& CodFil() const { return FCodFil; }
  void SetCodFil(std::string Value) { FCodFil = std::move(Value); }
  int32_t NumEnd() const { return FNumEnd; }
  void SetNumEnd(int32_t Value) { FNumEnd = Value; }
  // Decides what Documento means: TEndereco::CNPJ returns it for any type but Fisica, and CPF
  // returns it for Fisica. Changing one without the other makes the number appear under the wrong
  // name.
  enums::TEnumTipoParceiro TipoPessoa() const { return FFlgTip; }
  void SetTipoPessoa(enums::TEnumTipoParceiro Value) { FFlgTip = Value; }
  const std::string& Documento() const { return FNumDoc; }
  void SetDocumento(std::string Value) { FNumDoc = std::move(Value); }
  // Returns the whole of FInsEst, whereas the partner's Documento2 stops at 14 characters.
  const std::string& Documento2() const { return FInsEst; }
  void SetDocumento2(std::string Value) { FInsEst = std::move(Value); }
  int64_t CodIbg() const { return FCodIbg; }
  void SetCodIbg(int64_t Value) { FCodIbg = Value; }
  const std::string& Logradouro() const { return FLogradouro; }
  void SetLogradouro(std::string Value) { FLogradouro = std::move(Value); }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  const std::string& Comple() const { return FComple; }
  void SetComple(std::string Value) { FComple = std::move(Value); }
  const std::string& Bairro() const { return FBairro; }
  void SetBairro(std::string Value) { FBairro = std::move(Value); }
  const std::string& CEP() const { return FCEP; }
  void SetCEP(std::string Value) { FCEP = std::move(Value); }
  int32_t CodPai() const { return FCodPai; }
  void SetCodPai(int32_t Value) { FCodPai = Value; }
  const std::string& SiglaUF() const { return FSiglaUF; }
  void SetSiglaUF(std::string Value) { FSiglaUF = std::move(Value); }
  const std::string& Telefone() const { return FTelefone; }
  // Trimmed on the way in, so " 33334444 " is kept as "33334444" and the getter may return less
  // than was set.
  void SetTelefone(std::string Value) { FTelefone = core::Trim(Value); }
  const std::string& Cidade() const { return FCidade; }
  void SetCidade(std::string Value) { FCidade = std::move(Value); }
  const std::string& InsMun() const { return FInsMun; }
  void SetInsMun(std::string Value) { FInsMun = std::move(Value); }
  const std::string& Pais() const { return FPais; }
  void SetPais(std::string Value) { FPais = std::move(Value); }
  int32_t Tipo() const { return FTipo; }
  void SetTipo(int32_t Value) { FTipo = Value; }
  const std::string& DDD() const { return FDDD; }
  // The area code goes through TextoDDD, so the getter returns that function's result and not
  // necessarily the text that was given.
  void SetDDD(std::string Value) { FDDD = TextoDDD(Value); }
  // Null until set, as is Usuario, because the constructor makes neither; test the pointer before
  // using it. The partner's ChaveCheckout differs in that it exists from the start.
  const std::shared_ptr<TParceiroChaveCheckout>& ChaveAlternativaParceiro() const { return FChaveAlternativa; }
  void SetChaveAlternativaParceiro(std::shared_ptr<TParceiroChaveCheckout> Value) { FChaveAlternativa = std::move(Value); }
  const std::string& CodigoMunicipio() const { return FCodigoMunicipio; }
  void SetCodigoMunicipio(std::string Value) { FCodigoMunicipio = std::move(Value); }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  // An integer of its own beside the partner's alternative key, which is a whole record; 0 until
  // set.
  int32_t ChaveAlternativaEndereco() const { return FChaveAlternativaEndereco; }
  void SetChaveAlternativaEndereco(int32_t Value) { FChaveAlternativaEndereco = Value; }
  bool Gravar() const { return FGravar; }
  void SetGravar(bool Value) { FGravar = Value; }
  const std::string& TipoLogradouro() const { return FTipoLogradouro; }
  void SetTipoLogradouro(std::string Value) { FTipoLogradouro = std::move(Value); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  const std::string& NomeRecebedor() const { return FNomeRecebedor; }
  void SetNomeRecebedor(std::string Value) { FNomeRecebedor = std::move(Value); }

 protected:
  std::string FFilCli;
  std::string FCodCli;
  std::string FCodFil;
  int32_t FNumEnd = 0;
  // The empty braces value-initialize the enumeration, so a new address starts with the value 0
  // and not with an undefined one.
  enums::TEnumTipoParceiro FFlgTip = {};
  std::string FNumDoc;
  std::string FInsEst;
  int64_t FCodIbg = 0;
  std::string FLogradouro;
  std::string FNumero;
  std::string FComple;
  std::string FBairro;
  std::string FCEP;
  // Brazil's code is preset and is the one TEndereco::Brasil compares with, so a foreign address
  // must have its country set explicitly.
  int32_t FCodPai = 1058;
  std::string FSiglaUF;
  std::string FTelefone;
  std::string FCidade;
  std::string FInsMun;
  std::string FPais;
  int32_t FTipo = 0;
  std::string FDDD;
  std::shared_ptr<TParceiroChaveCheckout> FChaveAlternativa;
  std::string FCodigoMunicipio;
  bool FUpdate = false;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  int32_t FChaveAlternativaEndereco = 0;
  bool FGravar = false;
  std::string FTipoLogradouro;
  std::string FCodigoExterno;
  std::string FNomeRecebedor;
};

// The address list, checkout key, user and categories are shared pointers: copying these fields
// copies the pointers, and a change made through one copy to a linked object shows in the other.
class TParceiroCampos {
 public:
  // Makes the records and lists held from the start.
  TParceiroCampos();
  const std::string& FilCli() const { return FFilCli; }
  void SetFilCli(std::string Value) { FFilCli = std::move(Value); }
  const std::string& CodCli() const { return FCodCli; }
  void SetCodCli(std::string Value) { FCodCli = std::move(Value); }
  const std::string& FilVin() const { return FFilVin; }
  void SetFilVin(std::string Value) { FFilVin = std::move(Value); }
  const std::string& CodVin() const { return FCodVin; }
  void SetCodVin(std::string Value) { FCodVin = std::move(Value); }
  const std::string& RazaoSocial() const { return FNomCli; }
  void SetRazaoSocial(std::string Value) { FNomCli = std::move(Value); }
  int32_t CodigoPais() const { return FCodPai; }
  void SetCodigoPais(int32_t Value) { FCodPai = Value; }
  const std::string& Documento() const { return FNumDoc; }
  void SetDocumento(std::string Value) { FNumDoc = std::move(Value); }
  const std::string& DocumentoVinculado() const { return FNumDocVinculado; }
  void SetDocumentoVinculado(std::string Value) { FNumDocVinculado = std::move(Value); }
  // Stores the full text. The matching getter is not in this class but in TParceiro, where it
  // returns the first 14 characters.
  void SetDocumento2(std::string Value) { FInsEst = std::move(Value); }
  const std::string& Sufram() const { return FSufram; }
  void SetSufram(std::string Value) { FSufram = std::move(Value); }
  enums::TEnumTipoParceiro TipoPessoa() const { return FFlgTip; }
  void SetTipoPessoa(enums::TEnumTipoParceiro Value) { FFlgTip = Value; }
  // Returns a copy of the set, so adding a relation to the result does not change the partner. To
  // add one, read the set, extend it and pass it back, since the setter replaces the whole set.
  TConjunto<enums::TEnumRelacaoParceiro> RelacaoParceiro() const { return FRelacaoParceiro; }
  void SetRelacaoParceiro(TConjunto<enums::TEnumRelacaoParceiro> Value) { FRelacaoParceiro = Value; }
  bool VendaAoConsumidor() const { return FVendaAoConsumidor; }
  void SetVendaAoConsumidor(bool Value) { FVendaAoConsumidor = Value; }
  // The list can be changed through this pointer without calling the setter.
  const std::shared_ptr<core::TVexollList<TEndereco>>& EnderecoList() const { return FEnderecoList; }
  // Replaces the list as a whole and drops this partner's hold on the old one. A null is stored as
  // it is and the getter then returns it, since the list is made only by the constructor.
  void SetEnderecoList(std::shared_ptr<core::TVexollList<TEndereco>> Value) { FEnderecoList = std::move(Value); }
  enums::TEnumRegimeTributario RegimeTributario() const { return FRegimeTributario; }
  void SetRegimeTributario(enums::TEnumRegimeTributario Value) { FRegimeTributario = Value; }
  const std::string& SigEst() const { return FSigEst; }
  void SetSigEst(std::string Value) { FSigEst = std::move(Value); }
  // Kept in FUltNom. TParceiro::NomeCompleto puts it, trimmed, after RazaoSocial.
  const std::string& NomeFantasia() const { return FUltNom; }
  void SetNomeFantasia(std::string Value) { FUltNom = std::move(Value); }
  const std::string& eMail() const { return FeMail; }
  void SeteMail(std::string Value) { FeMail = std::move(Value); }
  platform::TDateTime DatNas() const { return FDatNas; }
  void SetDatNas(platform::TDateTime Value) { FDatNas = Value; }
  enums::TEnumSexo CodSex() const { return FCodSex; }
  void SetCodSex(enums::TEnumSexo Value) { FCodSex = Value; }
  const std::string& Observ() const { return FObserv; }
  void SetObserv(std::string Value) { FObserv = std::move(Value); }
  const std::string& CelularDDD() const { return FCelularDDD; }
  // Stored unchanged, without the TextoDDD step that the area code of an address goes through.
  void SetCelularDDD(std::string Value) { FCelularDDD = std::move(Value); }
  const std::string& Celular() const { return FCelular; }
  void SetCelular(std::string Value) { FCelular = std::move(Value); }
  const std::string& Documento2Orgao() const { return FDocumento2Orgao; }
  void SetDocumento2Orgao(std::string Value) { FDocumento2Orgao = std::move(Value); }
  const std::string& Documento2Uf() const { return FDocumento2Uf; }
  void SetDocumento2Uf(std::string Value) { FDocumento2Uf = std::move(Value); }
  platform::TDateTime Documento2Emissao() const { return FDocumento2Emissao; }
  void SetDocumento2Emissao(platform::TDateTime Value) { FDocumento2Emissao = Value; }
  bool Gravar() const { return FGravar; }
  void SetGravar(bool Value) { FGravar = Value; }
  enums::TEnumEstadoCivil EstadoCivil() const { return FEstadoCivil; }
  void SetEstadoCivil(enums::TEnumEstadoCivil Value) { FEstadoCivil = Value; }
  const std::shared_ptr<TParceiroChaveCheckout>& ChaveCheckout() const { return FChaveCheckout; }
  void SetChaveCheckout(std::shared_ptr<TParceiroChaveCheckout> Value) { FChaveCheckout = std::move(Value); }
  bool Update() const { return FUpdate; }
  void SetUpdate(bool Value) { FUpdate = Value; }
  // The JSON table fills this from a document but does not write it; FidelizacaoChave is treated
  // the same way.
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  bool Revenda() const { return FRevenda; }
  void SetRevenda(bool Value) { FRevenda = Value; }
  // Its JSON member is called Isento, so renaming this accessor must not change the name in the
  // documents.
  bool ConsumidorFinal() const { return FConsumidorFinal; }
  void SetConsumidorFinal(bool Value) { FConsumidorFinal = Value; }
  // A field separate from FInsEst, which SetDocumento2 fills; setting one does not change the
  // other.
  const std::string& InscricaoEstadual() const { return FInscricaoEstadual; }
  void SetInscricaoEstadual(std::string Value) { FInscricaoEstadual = std::move(Value); }
  const std::string& TipoDocumento() const { return FTipoDocumento; }
  void SetTipoDocumento(std::string Value) { FTipoDocumento = std::move(Value); }
  const std::string& FilEnd() const { return FFilEnd; }
  void SetFilEnd(std::string Value) { FFilEnd = std::move(Value); }
  int32_t NumEnd() const { return FNumEnd; }
  void SetNumEnd(int32_t Value) { FNumEnd = Value; }
  const std::string& CodRNTC() const { return FCodRNTC; }
  void SetCodRNTC(std::string Value) { FCodRNTC = std::move(Value); }
  const std::string& CNAE() const { return FCNAE; }
  void SetCNAE(std::string Value) { FCNAE = std::move(Value); }
  int32_t FidelizacaoChave() const { return FFidelizacaoChave; }
  void SetFidelizacaoChave(int32_t Value) { FFidelizacaoChave = Value; }
  bool EntidadeIsenta() const { return FEntidadeIsenta; }
  void SetEntidadeIsenta(bool Value) { FEntidadeIsenta = Value; }
  enums::TEnumDetTipoParceiro DetalheTipoParceiro() const { return FDetalheTipoParceiro; }
  void SetDetalheTipoParceiro(enums::TEnumDetTipoParceiro Value) { FDetalheTipoParceiro = Value; }
  bool PermiteCreditoSimples() const { return FPermiteCreditoSimples; }
  void SetPermiteCreditoSimples(bool Value) { FPermiteCreditoSimples = Value; }
  platform::TDateTime VencimentoLimiteCredito() const { return FVencimentoLimiteCredito; }
  void SetVencimentoLimiteCredito(platform::TDateTime Value) { FVencimentoLimiteCredito = Value; }
  platform::Currency ValorLimiteCredito() const { return FValorLimiteCredito; }
  void SetValorLimiteCredito(platform::Currency Value) { FValorLimiteCredito = Value; }
  enums::TEnumParceiroDenegado Denegado() const { return FDenegado; }
  void SetDenegado(enums::TEnumParceiroDenegado Value) { FDenegado = Value; }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  const std::string& CodigoExternoVinculo() const { return FCodigoExternoVinculo; }
  void SetCodigoExternoVinculo(std::string Value) { FCodigoExternoVinculo = std::move(Value); }
  // A double, unlike the credit limit, which is a Currency; comparisons for an exact amount are
  // subject to binary rounding.
  double PedidoMinimo() const { return FPedidoMinimo; }
  void SetPedidoMinimo(double Value) { FPedidoMinimo = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TCategoria> Categoria1() const;
  // Passing null empties the slot, and the next call of the getter fills it again with a new
  // category.
  void SetCategoria1(std::shared_ptr<TCategoria> Value) { FCategoria1 = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TCategoria> Categoria2() const;
  // The field is spelled with a small c, Fcategoria2, unlike its two neighbours, and the getter in
  // the source file uses the same spelling.
  void SetCategoria2(std::shared_ptr<TCategoria> Value) { Fcategoria2 = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TCategoria> Categoria3() const;
  void SetCategoria3(std::shared_ptr<TCategoria> Value) { FCategoria3 = std::move(Value); }
  bool OptanteMEI() const { return FOptanteMEI; }
  void SetOptanteMEI(bool Value) { FOptanteMEI = Value; }
  // Written to JSON as it stands but read by LerContribuinte, not by the setter directly.
  bool Contribuinte() const { return FContribuinte; }
  void SetContribuinte(bool Value) { FContribuinte = Value; }

 protected:
  std::string FFilCli;
  std::string FCodCli;
  std::string FFilVin;
  std::string FCodVin;
  std::string FNomCli;
  std::string FFanCli;
  // Starts at 0, while a new address starts with Brazil's 1058, so TParceiro::Brasil is false
  // until the country is set.
  int32_t FCodPai = 0;
  std::string FNumDoc;
  std::string FNumDocVinculado;
  std::string FInsEst;
  std::string FSufram;
  enums::TEnumTipoParceiro FFlgTip = {};
  // A new partner is a customer until told otherwise. A caller that wants only a supplier has to
  // replace the set, not add to it.
  TConjunto<enums::TEnumRelacaoParceiro> FRelacaoParceiro = {enums::rpCliente};
  bool FVendaAoConsumidor = false;
  // Made by the constructor, so a new partner has an empty list and not a null pointer.
  std::shared_ptr<core::TVexollList<TEndereco>> FEnderecoList;
  // Starts with a named empty value instead of the zero value used for the person type, so a
  // regime that was not given can be recognized.
  enums::TEnumRegimeTributario FRegimeTributario = enums::rtVazio;
  std::string FSigEst;
  std::string FUltNom;
  std::string FeMail;
  platform::TDateTime FDatNas;
  enums::TEnumSexo FCodSex = {};
  std::string FObserv;
  std::string FCelularDDD;
  std::string FCelular;
  std::string FDocumento2Orgao;
  std::string FDocumento2Uf;
  platform::TDateTime FDocumento2Emissao;
  bool FGravar = false;
  enums::TEnumEstadoCivil FEstadoCivil = {};
  std::shared_ptr<TParceiroChaveCheckout> FChaveCheckout;
  bool FUpdate = false;
  platform::TDateTime FDataOperacao;
  std::shared_ptr<TUsuario> FUsuario;  // borrowed
  bool FRevenda = false;
  bool FConsumidorFinal = false;
  std::string FInscricaoEstadual;
  std::string FTipoDocumento;
  std::string FFilEnd;
  int32_t FNumEnd = 0;
  std::string FCodRNTC;
  std::string FCNAE;
  int32_t FFidelizacaoChave = 0;
  bool FEntidadeIsenta = false;
  enums::TEnumDetTipoParceiro FDetalheTipoParceiro = enums::dtpNulo;
  bool FPermiteCreditoSimples = false;
  platform::TDateTime FVencimentoLimiteCredito;
  platform::Currency FValorLimiteCredito;
  enums::TEnumParceiroDenegado FDenegado = {};
  std::string FCodigoExterno;
  std::string FCodigoExternoVinculo;
  double FPedidoMinimo = 0;
  // Mutable because the const getters make the category on demand. Code in derived classes should
  // go through the getter, as the pointer itself is null before the first read or set.
  mutable std::shared_ptr<TCategoria> FCategoria1;
  mutable std::shared_ptr<TCategoria> Fcategoria2;
  mutable std::shared_ptr<TCategoria> FCategoria3;
  bool FOptanteMEI = false;
  bool FContribuinte = false;
};

// Members of the JSON forms written by hand.
void LerCodIbg(TEndereco& r, const TJSONValue* pJSON);
// Called by the address table in place of a setter. FilCli, CodCli, CodFil, NumEnd and CodIbg come
// earlier in the reader's order, while Numero, Comple and Bairro are read after it.
void LerLogradouro(TEndereco& r, const TJSONValue* pJSON);
// Runs after CodPai has been read, so the record already holds the document's country at this
// point.
void LerSiglaUF(TEndereco& r, const TJSONValue* pJSON);
// Runs after Revenda, ConsumidorFinal, InscricaoEstadual and TipoDocumento have been read; the
// order in the partner's table has to keep them ahead of it.
void LerContribuinte(TParceiro& r, const TJSONValue* pJSON);
// Reads the member Enderecos. The partner's codes, documents and person type are read before it,
// but the tax regime and the checkout key come after, so they are not yet set from the document
// here.
void LerEnderecos(TParceiro& r, const TJSONValue* pJSON);
// The writing side of LerEnderecos for the same member; a change to the form of the list has to be
// made in both.
TJSONValuePtr GravaEnderecos(const TParceiro& r);
// Has no writing counterpart: the table gives Relacoes a null writer, so relations enter from a
// document but do not go out through it.
void LerRelacoes(TParceiro& r, const TJSONValue* pJSON);

}  // namespace vx::domain

namespace vx::core {

// The specializations must be declared before any code uses TabelaJSON for these records. Without
// that, a source file could instantiate the general template instead, which C++ forbids without
// requiring the compiler to report it.
template <> const TTabelaJSON<domain::TCategoria>& TabelaJSON<domain::TCategoria>();
template <> const TTabelaJSON<domain::TParceiroChaveCheckout>& TabelaJSON<domain::TParceiroChaveCheckout>();
template <> const TTabelaJSON<domain::TEndereco>& TabelaJSON<domain::TEndereco>();
// The definitions are in the source file, where the complete record classes are available; this
// header only has their forward declarations.
template <> const TTabelaJSON<domain::TParceiro>& TabelaJSON<domain::TParceiro>();

}  // namespace vx::core
