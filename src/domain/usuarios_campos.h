// generated from tools/gen/domain_records/usuarios.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_boletos.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Declared and not included, because usuarios.h itself includes this header. The incomplete types
// are enough for the table declarations at the end, which only name the records.
class TUsuario;
class TUsuarioID;
class TFilial;
class TContaBancaria;
// Held here only through a shared_ptr, so the name is enough. Code that reads the holder's members
// needs the full definition.
class TParceiro;

// The stored half of a user; TUsuario joins it to the keyed base, and Clone reads the protected
// fields directly, so a field added here must also be added there to be copied. Text setters take
// their argument by value and move it in: a caller's variable is copied, a temporary is not. Text
// getters return a reference to the field, which lasts as long as the record and shows later
// changes. There is no virtual destructor, so a record must not be deleted through a pointer to
// this class.
class TUsuarioCampos {
 public:
  const std::string& Permissoes() const { return FPermissoes; }
  void SetPermissoes(std::string Value) { FPermissoes = std::move(Value); }
  const std::string& Apelido() const { return FApelido; }
  void SetApelido(std::string Value) { FApelido = std::move(Value); }
  const std::string& Nome() const { return FNome; }
  void SetNome(std::string Value) { FNome = std::move(Value); }
  const std::string& Senha() const { return FSenha; }
  void SetSenha(std::string Value) { FSenha = std::move(Value); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  const std::string& EMail() const { return FEMail; }
  void SetEMail(std::string Value) { FEMail = std::move(Value); }
  // Independent of the key: setting Filial or Codigo leaves the key alone, and the reverse. A user
  // built with the key "001ABC" gives "001" from GetFilial and "ABC" from GetCodigo, while
  // Filial() and Codigo() stay empty until their setters run.
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(std::string Value) { FCodigo = std::move(Value); }
  // Only the sign matters to RegistroAtivo: 0 and 5 are active, -1 is not.
  int32_t SigNat() const { return FSigNat; }
  void SetSigNat(int32_t Value) { FSigNat = Value; }

 protected:
  std::string FPermissoes;
  std::string FApelido;
  std::string FNome;
  std::string FSenha;
  std::string FCodigoExterno;
  std::string FEMail;
  std::string FFilial;
  std::string FCodigo;
  // Starting at 0 makes a new user active without any call to SetSigNat.
  int32_t FSigNat = 0;
};

// The code is a number here, unlike the text Codigo of TUsuarioCampos, so leading zeros are not
// kept: "007" and "7" would both be 7. TUsuarioID has no branch-and-code key to cut it from; it
// has to be set.
class TUsuarioIDCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  // 0 is also what a record shows when no code was set, so the two cases look the same.
  int32_t FCodigo = 0;
};

// The stored half of a branch. The setters keep their input as given, except the two for the
// phone, which normalise it before storing. No JSON table is declared for this record below.
class TFilialCampos {
 public:
  const std::string& Cnpj() const { return FCnpj; }
  void SetCnpj(std::string Value) { FCnpj = std::move(Value); }
  const std::string& Codfil() const { return FCodfil; }
  void SetCodfil(std::string Value) { FCodfil = std::move(Value); }
  enums::EnumRegimeTributario RegimeTributario() const { return FRegimeTributario; }
  void SetRegimeTributario(enums::EnumRegimeTributario Value) { FRegimeTributario = Value; }
  const std::string& InscricaoMunicipal() const { return FInscricaoMunicipal; }
  void SetInscricaoMunicipal(std::string Value) { FInscricaoMunicipal = std::move(Value); }
  const std::string& RazaoSocial() const { return FRazaoSocial; }
  void SetRazaoSocial(std::string Value) { FRazaoSocial = std::move(Value); }
  // A number, with 0 until it is set, while the municipality code below is text and keeps its
  // characters as given. Nothing here ties this code to UF: whoever changes one must change the
  // other.
  int32_t CodigoUfIbge() const { return FCodigoUfIbge; }
  void SetCodigoUfIbge(int32_t Value) { FCodigoUfIbge = Value; }
  const std::string& CNAE() const { return FCNAE; }
  void SetCNAE(std::string Value) { FCNAE = std::move(Value); }
  const std::string& CodigoMunicipioIbge() const { return FCodigoMunicipioIbge; }
  void SetCodigoMunicipioIbge(std::string Value) { FCodigoMunicipioIbge = std::move(Value); }
  const std::string& DDDFone() const { return FDDDFone; }
  // Stores what TextoDDD makes of the input, so the getter may not return the text that was passed
  // in.
  void SetDDDFone(std::string Value) { FDDDFone = TextoDDD(Value); }
  const std::string& NumFone() const { return FNumFone; }
  // Trimmed on the way in: " 5555 " is read back as "5555". Code that writes FNumFone directly
  // from a derived class goes past this step.
  void SetNumFone(std::string Value) { FNumFone = core::Trim(Value); }
  const std::string& UF() const { return FUF; }
  void SetUF(std::string Value) { FUF = std::move(Value); }
  bool NotaDeServicoProdutoConjugada() const { return FNotaDeServicoProdutoConjugada; }
  void SetNotaDeServicoProdutoConjugada(bool Value) { FNotaDeServicoProdutoConjugada = Value; }
  const std::string& CodigoTributacaoMunicipio() const { return FCodigoTributacaoMunicipio; }
  void SetCodigoTributacaoMunicipio(std::string Value) { FCodigoTributacaoMunicipio = std::move(Value); }

 protected:
  std::string FCnpj;
  std::string FCodfil;
  // A new branch already has a real option here, not an "unset" one, so the getter cannot tell a
  // default from a deliberate choice.
  enums::EnumRegimeTributario FRegimeTributario = enums::rtSimples;
  std::string FInscricaoMunicipal;
  std::string FRazaoSocial;
  int32_t FCodigoUfIbge = 0;
  std::string FCNAE;
  std::string FCodigoMunicipioIbge;
  std::string FDDDFone;
  std::string FNumFone;
  std::string FUF;
  bool FNotaDeServicoProdutoConjugada = false;
  std::string FCodigoTributacaoMunicipio;
};

// The stored half of a bank account. Apart from the bank code, which is padded, each setter keeps
// its value as given; rules such as the one for an "X" check digit are applied on reading, in
// TContaBancaria. No JSON table is declared for it below.
class TContaBancariaCampos {
 public:
  // Null until a holder is set, so test it before use. The reference is to the record's own
  // pointer; copy it to keep the holder alive beyond the record or a later SetTitular.
  const std::shared_ptr<TParceiro>& Titular() const { return FTitular; }
  void SetTitular(std::shared_ptr<TParceiro> Value) { FTitular = std::move(Value); }
  const std::string& CodigoBanco() const { return FCodigoBanco; }
  // Pads with zeros on the left to three characters: "1" is stored as "001" and "33" as "033",
  // while "341" is unchanged. Compare the getter's result with the padded form, not with "1".
  void SetCodigoBanco(std::string Value) { FCodigoBanco = core::LPad(Value, '0', 3); }
  const std::string& NumeroAgencia() const { return FNumeroAgencia; }
  void SetNumeroAgencia(std::string Value) { FNumeroAgencia = std::move(Value); }
  const std::string& DigitoAgencia() const { return FDigitoAgencia; }
  void SetDigitoAgencia(std::string Value) { FDigitoAgencia = std::move(Value); }
  const std::string& ContaCorrente() const { return FContaCorrente; }
  void SetContaCorrente(std::string Value) { FContaCorrente = std::move(Value); }
  // The digit as stored, which may be "X". Use DigitoContaCorrenteCalc where "0" must stand in its
  // place.
  const std::string& DigitoContaCorrente() const { return FDigitoContaCorrente; }
  void SetDigitoContaCorrente(std::string Value) { FDigitoContaCorrente = std::move(Value); }
  const std::string& CodigoModalidade() const { return FCodigoModalidade; }
  void SetCodigoModalidade(std::string Value) { FCodigoModalidade = std::move(Value); }
  const std::string& CodigoConvenio() const { return FCodigoConvenio; }
  void SetCodigoConvenio(std::string Value) { FCodigoConvenio = std::move(Value); }
  const std::string& Carteira() const { return FCarteira; }
  void SetCarteira(std::string Value) { FCarteira = std::move(Value); }
  enums::TEnumTipoDocumentoTituloBancario TipoDocumento() const { return FTipoDocumento; }
  void SetTipoDocumento(enums::TEnumTipoDocumentoTituloBancario Value) { FTipoDocumento = Value; }
  enums::TEnumTipoCarteiraTituloBancario TipoCarteira() const { return FTipoCarteira; }
  void SetTipoCarteira(enums::TEnumTipoCarteiraTituloBancario Value) { FTipoCarteira = Value; }
  enums::TEnumResponEmissaoTituloBancario ResponEmissao() const { return FResponEmissao; }
  void SetResponEmissao(enums::TEnumResponEmissaoTituloBancario Value) { FResponEmissao = Value; }
  const std::string& LocalPagamento() const { return FLocalPagamento; }
  void SetLocalPagamento(std::string Value) { FLocalPagamento = std::move(Value); }
  enums::TEnumLayoutBoleto LayoutBoleto() const { return FLayoutBoleto; }
  void SetLayoutBoleto(enums::TEnumLayoutBoleto Value) { FLayoutBoleto = Value; }
  const std::string& NomeArquivoPersonalizado() const { return FNomeArquivoPersonalizado; }
  void SetNomeArquivoPersonalizado(std::string Value) { FNomeArquivoPersonalizado = std::move(Value); }
  const std::string& ApelidoCarteira() const { return FApelidoCarteira; }
  void SetApelidoCarteira(std::string Value) { FApelidoCarteira = std::move(Value); }
  const std::string& CodigoCarteiraBanco() const { return FCodigoCarteiraBanco; }
  void SetCodigoCarteiraBanco(std::string Value) { FCodigoCarteiraBanco = std::move(Value); }
  enums::TEnumCaracteristicaCarteira CaracteristicaCarteira() const { return FCaracteristicaCarteira; }
  void SetCaracteristicaCarteira(enums::TEnumCaracteristicaCarteira Value) { FCaracteristicaCarteira = Value; }
  int32_t CodigoCarteira() const { return FCodigoCarteira; }
  void SetCodigoCarteira(int32_t Value) { FCodigoCarteira = Value; }
  // Reading or setting the number does not advance it; the caller works out the next value and
  // stores it.
  int32_t SequenciaRemessa() const { return FSequenciaRemessa; }
  void SetSequenciaRemessa(int32_t Value) { FSequenciaRemessa = Value; }
  const std::string& CodigoCedente() const { return FCodigoCedente; }
  void SetCodigoCedente(std::string Value) { FCodigoCedente = std::move(Value); }
  const std::string& CodigoTransmissao() const { return FCodigoTransmissao; }
  void SetCodigoTransmissao(std::string Value) { FCodigoTransmissao = std::move(Value); }
  enums::TEnumLayoutRemessa LayoutRemessa() const { return FLayoutRemessa; }
  void SetLayoutRemessa(enums::TEnumLayoutRemessa Value) { FLayoutRemessa = Value; }
  const std::string& NomeBanco() const { return FNomeBanco; }
  void SetNomeBanco(std::string Value) { FNomeBanco = std::move(Value); }
  const std::string& CodigoGeracao() const { return FCodigoGeracao; }
  void SetCodigoGeracao(std::string Value) { FCodigoGeracao = std::move(Value); }
  enums::TEnumDistribuicaoBoleto DistribuicaoBoleto() const { return FDistribuicaoBoleto; }
  void SetDistribuicaoBoleto(enums::TEnumDistribuicaoBoleto Value) { FDistribuicaoBoleto = Value; }
  const std::string& AgenciaFicticia() const { return FAgenciaFicticia; }
  void SetAgenciaFicticia(std::string Value) { FAgenciaFicticia = std::move(Value); }
  const std::string& DigitoVerificadorAgenciaConta() const { return fDigitoVerificadorAgenciaConta; }
  void SetDigitoVerificadorAgenciaConta(std::string Value) { fDigitoVerificadorAgenciaConta = std::move(Value); }

 protected:
  // Shared, not copied: accounts given the same pointer see the same holder, and a change made
  // through one shows in the others.
  std::shared_ptr<TParceiro> FTitular;
  // Empty in a new account, not "000", because the padding happens only in SetCodigoBanco.
  std::string FCodigoBanco;
  std::string FNumeroAgencia;
  std::string FDigitoAgencia;
  std::string FContaCorrente;
  std::string FDigitoContaCorrente;
  std::string FCodigoModalidade;
  std::string FCodigoConvenio;
  std::string FCarteira;
  // This and the other enumeration fields start at a named option, so an account is never left
  // with an indeterminate value. Most defaults are real choices; only FDistribuicaoBoleto starts
  // at one that says nothing was informed.
  enums::TEnumTipoDocumentoTituloBancario FTipoDocumento = enums::TEnumTipoDocumentoTituloBancario_Escritural;
  enums::TEnumTipoCarteiraTituloBancario FTipoCarteira = enums::TEnumTipoCarteiraTituloBancario_Registrada;
  enums::TEnumResponEmissaoTituloBancario FResponEmissao = enums::TEnumResponEmissaoTituloBancario_CliEmite;
  std::string FLocalPagamento;
  enums::TEnumLayoutBoleto FLayoutBoleto = enums::TEnumLayoutBoleto_Padrao;
  std::string FNomeArquivoPersonalizado;
  std::string FApelidoCarteira;
  std::string FCodigoCarteiraBanco;
  enums::TEnumCaracteristicaCarteira FCaracteristicaCarteira = enums::TEnumCaracteristicaCarteira_Simples;
  int32_t FCodigoCarteira = 0;
  int32_t FSequenciaRemessa = 0;
  std::string FCodigoCedente;
  std::string FCodigoTransmissao;
  enums::TEnumLayoutRemessa FLayoutRemessa = enums::TEnumLayoutRemessa_400;
  std::string FNomeBanco;
  // The one text that does not start empty. Setting an empty text replaces "3" and does not bring
  // it back.
  std::string FCodigoGeracao = "3";
  enums::TEnumDistribuicaoBoleto FDistribuicaoBoleto = enums::TEnumDistribuicaoBoleto_NaoInformado;
  std::string FAgenciaFicticia;
  // Spelled with a lower-case f, unlike its neighbours. It is a value of its own: nothing here
  // computes it from the branch's digit or the account's digit, so setting those leaves it as it
  // was.
  std::string fDigitoVerificadorAgenciaConta;
};

}  // namespace vx::domain

namespace vx::core {

// These specialisations are defined in usuarios_campos.cpp. They must be declared before the first
// use in each source that asks for the tables; otherwise the compiler could instantiate the
// general template instead, which the language forbids without requiring an error message.
template <> const TTabelaJSON<domain::TUsuario>& TabelaJSON<domain::TUsuario>();
template <> const TTabelaJSON<domain::TUsuarioID>& TabelaJSON<domain::TUsuarioID>();

}  // namespace vx::core
