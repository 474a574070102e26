// generated from tools/gen/domain_records/tarefas.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_fiscal_printer.h"
#include "enums/enums_items.h"
#include "enums/enums_purchasing.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Forward declarations are enough here because the classes below only hold these types through
// shared_ptr. Code that looks inside a linked record must include the header that defines it.
class TTarefa;
class TTipoDeTarefa;
class TModulo;
class TSituacaoDeTarefa;
class TPacoteDeTrabalho;
class TEquipamento;
class TTipoDeEquipamento;
class TECF;
class TFormula;
class TSolicitaCredito;
class TUsuario;
class TEndereco;
class TPortador;
class TParceiro;

// Field storage for a task, kept apart from TVexollObject; TTarefa inherits both. The five linked
// records start null and are built by their getters when first read. Copying the fields copies the
// pointers, so two copies share a link that was already built or set, while a link still null is
// built separately by each copy.
class TTarefaCampos {
 public:
  // The text getters return a reference to the member, so it must not outlive the record and it
  // shows later changes. Copy the string to keep the old value across a call to the setter.
  const std::string& Filial() const { return FFilial; }
  // Text setters take their argument by value and move it into the member, so a caller passing a
  // temporary or a moved string avoids a second copy.
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  int32_t Prioridade() const { return FPrioridade; }
  void SetPrioridade(int32_t Value) { FPrioridade = Value; }
  const std::string& Titulo() const { return FTitulo; }
  void SetTitulo(std::string Value) { FTitulo = std::move(Value); }
  const std::string& Versao() const { return FVersao; }
  void SetVersao(std::string Value) { FVersao = std::move(Value); }
  enums::TEnumCobrancaDeTarefa Cobranca() const { return FCobranca; }
  void SetCobranca(enums::TEnumCobrancaDeTarefa Value) { FCobranca = Value; }
  const std::string& Solicitacao() const { return FSolicitacao; }
  void SetSolicitacao(std::string Value) { FSolicitacao = std::move(Value); }
  const std::string& Documentacao() const { return FDocumentacao; }
  void SetDocumentacao(std::string Value) { FDocumentacao = std::move(Value); }
  enums::TEnumClassificacaoDeTipoDeTarefa ClassificacaoDoTipo() const { return FClassificacaoDoTipo; }
  // Changes only the task's own classification; the one inside the record returned by Tipo is a
  // separate field and has to be set on that record.
  void SetClassificacaoDoTipo(enums::TEnumClassificacaoDeTipoDeTarefa Value) { FClassificacaoDoTipo = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuario> UsuarioRegistrador() const;
  // Replaces the link without touching the old record, which lives on while someone else holds it.
  // Passing null drops the link, and the next read builds a new one.
  void SetUsuarioRegistrador(std::shared_ptr<TUsuario> Value) { FUsuarioRegistrador = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TPacoteDeTrabalho> PacoteDeTrabalho() const;
  void SetPacoteDeTrabalho(std::shared_ptr<TPacoteDeTrabalho> Value) { FPacoteDeTrabalho = std::move(Value); }
  int32_t HorasPrevistas() const { return FHorasPrevistas; }
  void SetHorasPrevistas(int32_t Value) { FHorasPrevistas = Value; }
  int32_t Signat() const { return FSignat; }
  void SetSignat(int32_t Value) { FSignat = Value; }
  platform::TDateTime AtualizadoEm() const { return FAtualizadoEm; }
  void SetAtualizadoEm(platform::TDateTime Value) { FAtualizadoEm = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TSituacaoDeTarefa> Situacao() const;
  void SetSituacao(std::shared_ptr<TSituacaoDeTarefa> Value) { FSituacao = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTipoDeTarefa> Tipo() const;
  // Stores the link alone: ClassificacaoDoTipo of the task is not refreshed from the new type, so
  // a caller wanting both to agree sets both.
  void SetTipo(std::shared_ptr<TTipoDeTarefa> Value) { FTipo = std::move(Value); }
  int32_t PercentualDeConclusao() const { return FPercentualDeConclusao; }
  // Stored as given, with no clamping, so the caller is responsible for the range.
  void SetPercentualDeConclusao(int32_t Value) { FPercentualDeConclusao = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TModulo> Modulo() const;
  void SetModulo(std::shared_ptr<TModulo> Value) { FModulo = std::move(Value); }
  platform::TDateTime DataFimProjetada() const { return FDataFimProjetada; }
  void SetDataFimProjetada(platform::TDateTime Value) { FDataFimProjetada = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TUsuario> UsuarioResponsavel() const;
  void SetUsuarioResponsavel(std::shared_ptr<TUsuario> Value) { FUsuarioResponsavel = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  // A new task starts at priority 9, not 0, so code that builds a task and wants another priority
  // has to set it.
  int32_t FPrioridade = 9;
  std::string FTitulo;
  std::string FVersao;
  // A new task has its charging marked as still to be defined until a caller chooses a value.
  enums::TEnumCobrancaDeTarefa FCobranca = enums::TEnumCobrancaDeTarefa_ADefinir;
  std::string FSolicitacao;
  std::string FDocumentacao;
  // The starting value differs from that of TTipoDeTarefaCampos, which begins as Ambos. A new task
  // and a new task type therefore do not agree until one of them is set.
  enums::TEnumClassificacaoDeTipoDeTarefa FClassificacaoDoTipo = enums::TEnumClassificacaoDeTipoDeTarefa_Workflow;
  // Mutable so that the const getter can store the record it builds. Derived classes can reach the
  // member directly, but it may still be null there; going through the getter is what triggers the
  // building.
  mutable std::shared_ptr<TUsuario> FUsuarioRegistrador;
  mutable std::shared_ptr<TPacoteDeTrabalho> FPacoteDeTrabalho;
  int32_t FHorasPrevistas = 0;
  int32_t FSignat = 0;
  platform::TDateTime FAtualizadoEm;
  mutable std::shared_ptr<TSituacaoDeTarefa> FSituacao;
  mutable std::shared_ptr<TTipoDeTarefa> FTipo;
  int32_t FPercentualDeConclusao = 0;
  mutable std::shared_ptr<TModulo> FModulo;
  platform::TDateTime FDataFimProjetada;
  mutable std::shared_ptr<TUsuario> FUsuarioResponsavel;
};

// Field storage for a task type: a numeric code and the classification it applies to. It holds no
// links, so copies are fully independent.
class TTipoDeTarefaCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  enums::TEnumClassificacaoDeTipoDeTarefa ClassificacaoDoTipo() const { return FClassificacaoDoTipo; }
  void SetClassificacaoDoTipo(enums::TEnumClassificacaoDeTipoDeTarefa Value) { FClassificacaoDoTipo = Value; }

 protected:
  int32_t FCodigo = 0;
  // Starts as Ambos, so a type nobody has classified is not tied to Workflow the way a new task
  // is.
  enums::TEnumClassificacaoDeTipoDeTarefa FClassificacaoDoTipo = enums::TEnumClassificacaoDeTipoDeTarefa_Ambos;
};

// Field storage for a module, identified by a numeric code alone; 0 is the value of a record whose
// code was never set.
class TModuloCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// Field storage for a task's situation. A task that never had one set still returns a record from
// Situacao, so a code of 0 there can mean that nothing was chosen.
class TSituacaoDeTarefaCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// Field storage for a work package, identified by two texts, Filial and Sequen, instead of a
// numeric code. Both are empty in a new record.
class TPacoteDeTrabalhoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
};

// Field storage for a customer's equipment. Its type and address follow the same build-on-read
// rule as the links of a task, so merely reading them changes the record from holding null to
// holding a new object.
class TEquipamentoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  // Made empty by the first read and kept.
  std::shared_ptr<TTipoDeEquipamento> TipoDeEquipamento() const;
  // The type is shared, not copied: if the same pointer is set on two pieces of equipment, an edit
  // made through one is seen through the other.
  void SetTipoDeEquipamento(std::shared_ptr<TTipoDeEquipamento> Value) { FTipoDeEquipamento = std::move(Value); }
  int32_t Signat() const { return FSignat; }
  void SetSignat(int32_t Value) { FSignat = Value; }
  // Made empty by the first read and kept.
  std::shared_ptr<TEndereco> Endereco() const;
  void SetEndereco(std::shared_ptr<TEndereco> Value) { FEndereco = std::move(Value); }
  const std::string& DescricaoEquipamento() const { return FDescricaoEquipamento; }
  void SetDescricaoEquipamento(std::string Value) { FDescricaoEquipamento = std::move(Value); }
  const std::string& DescricaoMarcaLivre() const { return FDescricaoMarcaLivre; }
  void SetDescricaoMarcaLivre(std::string Value) { FDescricaoMarcaLivre = std::move(Value); }
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void SetNumeroSerie(std::string Value) { FNumeroSerie = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
  // Null until the getter or the setter fills it. Code in a derived class that tests this member
  // directly can tell an untouched link from one already read, which the public getter cannot.
  mutable std::shared_ptr<TTipoDeEquipamento> FTipoDeEquipamento;
  int32_t FSignat = 0;
  mutable std::shared_ptr<TEndereco> FEndereco;
  std::string FDescricaoEquipamento;
  std::string FDescricaoMarcaLivre;
  std::string FNumeroSerie;
};

// Field storage for an equipment type, with the same Filial and Sequen pair as the equipment
// itself. The two pairs are separate: setting one does not alter the other.
class TTipoDeEquipamentoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }

 protected:
  std::string FFilial;
  std::string FSequen;
};

// Field storage for a fiscal printer's registration, and the only record here with a JSON table.
// The table reads and writes through these getters and setters, so changing a setter also changes
// what is accepted from JSON.
class TECFCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  bool EmHomologacao() const { return FEmHomologacao; }
  void SetEmHomologacao(bool Value) { FEmHomologacao = Value; }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  // Unlike the links of a task, this one is not built on read: it returns null until a holder is
  // set, and callers must test it before use.
  const std::shared_ptr<TPortador>& Portador() const { return FPortador; }
  void SetPortador(std::shared_ptr<TPortador> Value) { FPortador = std::move(Value); }
  const std::string& VersaoSoftware() const { return FVersaoSoftware; }
  void SetVersaoSoftware(std::string Value) { FVersaoSoftware = std::move(Value); }
  const std::string& NumeroFabricacao() const { return FNumeroFabricacao; }
  void SetNumeroFabricacao(std::string Value) { FNumeroFabricacao = std::move(Value); }
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(std::string Value) { FModelo = std::move(Value); }
  const std::string& Marca() const { return FMarca; }
  // Keeps at most the first 20 characters, so reading the value back may not give what was passed
  // in: a brand of 25 characters loses its last 5. Other texts of this record are stored whole.
  void SetMarca(std::string Value) { FMarca = PrimeirosCaracteres(Value, 20); }
  const std::string& Tipo() const { return FTipo; }
  void SetTipo(std::string Value) { FTipo = std::move(Value); }
  const std::string& CodigoFabricante() const { return FCodigoFabricante; }
  void SetCodigoFabricante(std::string Value) { FCodigoFabricante = std::move(Value); }
  const std::string& CodigoModelo() const { return FCodigoModelo; }
  void SetCodigoModelo(std::string Value) { FCodigoModelo = std::move(Value); }
  const std::string& MFAdicional() const { return FMFAdicional; }
  void SetMFAdicional(std::string Value) { FMFAdicional = std::move(Value); }
  platform::TDateTime DataSoftware() const { return FDataSoftware; }
  void SetDataSoftware(platform::TDateTime Value) { FDataSoftware = Value; }
  enums::TEnumECFArredondaTrunca ArredondaTrunca() const { return FArredondaTrunca; }
  void SetArredondaTrunca(enums::TEnumECFArredondaTrunca Value) { FArredondaTrunca = Value; }

 protected:
  std::string FFilial;
  bool FEmHomologacao = false;
  std::string FNumero;
  std::shared_ptr<TPortador> FPortador;
  std::string FVersaoSoftware;
  std::string FNumeroFabricacao;
  std::string FModelo;
  std::string FMarca;
  std::string FTipo;
  std::string FCodigoFabricante;
  std::string FCodigoModelo;
  std::string FMFAdicional;
  platform::TDateTime FDataSoftware;
  // The empty braces give the enumeration's zero value, so the field is defined even before a
  // caller or the JSON reader sets it.
  enums::TEnumECFArredondaTrunca FArredondaTrunca = {};
};

// Field storage for a formula request. A new one is inactive, not marked for validation and has
// empty texts, but already holds a user.
class TFormulaCampos {
 public:
  // Makes the records and lists held from the start.
  TFormulaCampos();
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  bool Ativa() const { return FAtiva; }
  void SetAtiva(bool Value) { FAtiva = Value; }
  enums::TEnumFormulaUso Uso() const { return FUso; }
  void SetUso(enums::TEnumFormulaUso Value) { FUso = Value; }
  const std::string& Chave() const { return FChave; }
  void SetChave(std::string Value) { FChave = std::move(Value); }
  const std::string& Conteudo() const { return FConteudo; }
  void SetConteudo(std::string Value) { FConteudo = std::move(Value); }
  bool Validacao() const { return FValidacao; }
  void SetValidacao(bool Value) { FValidacao = Value; }
  // Returned by reference to the member, so a caller that needs the user to outlast the request,
  // or a later SetAutorizador, should take its own copy of the pointer.
  const std::shared_ptr<TUsuario>& Autorizador() const { return FAutorizador; }
  void SetAutorizador(std::shared_ptr<TUsuario> Value) { FAutorizador = std::move(Value); }

 protected:
  std::string FDescricao;
  bool FAtiva = false;
  enums::TEnumFormulaUso FUso = {};
  std::string FChave;
  std::string FConteudo;
  bool FValidacao = false;
  std::shared_ptr<TUsuario> FAutorizador;
};

// Field storage for a credit request. It has no constructor of its own, so the partner starts
// null, in contrast to the user that a formula request holds from the start.
class TSolicitaCreditoCampos {
 public:
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  platform::Currency ValorSolicitado() const { return FValorSolicitado; }
  // The amount is held as Currency and not as a floating-point number, and is stored unchanged,
  // sign included.
  void SetValorSolicitado(platform::Currency Value) { FValorSolicitado = Value; }
  int64_t Id() const { return FId; }
  void SetId(int64_t Value) { FId = Value; }
  // May be null: nothing builds the partner on read, so test it before following the pointer.
  const std::shared_ptr<TParceiro>& Parceiro() const { return FParceiro; }
  void SetParceiro(std::shared_ptr<TParceiro> Value) { FParceiro = std::move(Value); }

 protected:
  std::string FObservacao;
  platform::Currency FValorSolicitado;
  int64_t FId = 0;
  std::shared_ptr<TParceiro> FParceiro;
};

}  // namespace vx::domain

namespace vx::core {

// Callers must see this declaration before they use the table; without it the compiler could
// instantiate the general template for TECF instead of linking to the specialisation defined in
// the source file.
template <> const TTabelaJSON<domain::TECF>& TabelaJSON<domain::TECF>();

}  // namespace vx::core
