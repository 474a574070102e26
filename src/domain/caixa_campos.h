// generated from tools/gen/domain_records/caixa.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_payment.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Situation of a cash closing.
enum TEnumSituacaoFechaCaixa : uint8_t {
  // Must stay first: FSituacao is value-initialised to zero, which makes a new closing open.
  fcAberto,
  fcFechado,
};

class TFechaCaixa;
class TContagem;
class TResumoCaixa;
class TReducaoZ;
class TReducaoZTotalizador;
class TUsuario;

// Stored part of TFechaCaixa, which computes its totals from the counts on each call. The setters
// check nothing and no field is guarded by a lock, so a record used by several threads needs
// locking by its users.
class TFechaCaixaCampos {
 public:
  // Makes the records and lists held from the start.
  TFechaCaixaCampos();
  // Null until SetUsuario is called, since the constructor makes only the two lists. The reference
  // is to the record's own pointer: copy it to keep the user beyond the next SetUsuario.
  const std::shared_ptr<TUsuario>& Usuario() const { return FUsuario; }
  void SetUsuario(std::shared_ptr<TUsuario> Value) { FUsuario = std::move(Value); }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  TEnumSituacaoFechaCaixa Situacao() const { return FSituacao; }
  void SetSituacao(TEnumSituacaoFechaCaixa Value) { FSituacao = Value; }
  // Gives the list the record itself uses, not a copy, so a count added through it enters the next
  // total.
  const std::shared_ptr<core::TVexollList<TContagem>>& CaixaContagens() const { return FCaixaContagens; }
  // Null is accepted and makes the three totals zero. The counts' references to their closing are
  // not touched; TContagem::SetFechaCaixa changes those.
  void SetCaixaContagens(std::shared_ptr<core::TVexollList<TContagem>> Value) { FCaixaContagens = std::move(Value); }
  const std::string& Filial() const { return FFilial; }
  // Taken by value and moved in, so a temporary or a moved string is stored without copying its
  // text. The other string setters work the same way.
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  platform::TDateTime DataFechamento() const { return FDataFechamento; }
  void SetDataFechamento(platform::TDateTime Value) { FDataFechamento = Value; }
  // Stored independently of COOAbertura: nothing here checks the order of the two numbers.
  int32_t COOFechamento() const { return FCOOFechamento; }
  void SetCOOFechamento(int32_t Value) { FCOOFechamento = Value; }
  platform::TDateTime DataAbertura() const { return FDataAbertura; }
  void SetDataAbertura(platform::TDateTime Value) { FDataAbertura = Value; }
  int32_t COOAbertura() const { return FCOOAbertura; }
  void SetCOOAbertura(int32_t Value) { FCOOAbertura = Value; }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  // 64 bits wide, unlike CaixaId; keeping this value in an int32_t could truncate it.
  int64_t IdFim() const { return FIdFim; }
  void SetIdFim(int64_t Value) { FIdFim = Value; }
  int64_t IdInicio() const { return FIdInicio; }
  void SetIdInicio(int64_t Value) { FIdInicio = Value; }
  int32_t CaixaId() const { return FCaixaId; }
  void SetCaixaId(int32_t Value) { FCaixaId = Value; }
  // Not read by the closing's totals, which sum the counts alone; changing these lines does not
  // alter them.
  const std::shared_ptr<core::TVexollList<TResumoCaixa>>& Resumo() const { return FResumo; }
  void SetResumo(std::shared_ptr<core::TVexollList<TResumoCaixa>> Value) { FResumo = std::move(Value); }
  int32_t CRO() const { return FCRO; }
  void SetCRO(int32_t Value) { FCRO = Value; }

 protected:
  std::shared_ptr<TUsuario> FUsuario;
  bool FAssinaturaOk = false;
  TEnumSituacaoFechaCaixa FSituacao = {};
  // Ownership runs one way: the closing holds its counts, and each count refers back through a
  // weak pointer.
  std::shared_ptr<core::TVexollList<TContagem>> FCaixaContagens;
  std::string FFilial;
  std::string FNumeroECF;
  platform::TDateTime FDataFechamento;
  int32_t FCOOFechamento = 0;
  platform::TDateTime FDataAbertura;
  int32_t FCOOAbertura = 0;
  std::string FSequen;
  platform::TDateTime FDataOperacao;
  int64_t FIdFim = 0;
  int64_t FIdInicio = 0;
  int32_t FCaixaId = 0;
  std::shared_ptr<core::TVexollList<TResumoCaixa>> FResumo;
  int32_t FCRO = 0;
};

// Stored part of TContagem, which derives the expected amount and the difference from the three
// values. With 100 in ValorApurado, 10 in ValorCancelado and 85 in ValorContado, 90 is expected
// and the difference is -5.
class TContagemCampos {
 public:
  const std::string& DescricaoMeio() const { return FDescricaoMeio; }
  void SetDescricaoMeio(std::string Value) { FDescricaoMeio = std::move(Value); }
  bool AssinaturaOk() const { return FAssinaturaOk; }
  void SetAssinaturaOk(bool Value) { FAssinaturaOk = Value; }
  platform::Currency ValorContado() const { return FValorContado; }
  void SetValorContado(platform::Currency Value) { FValorContado = Value; }
  platform::Currency ValorCancelado() const { return FValorCancelado; }
  void SetValorCancelado(platform::Currency Value) { FValorCancelado = Value; }
  int32_t QtdLancamentos() const { return FQtdLancamentos; }
  void SetQtdLancamentos(int32_t Value) { FQtdLancamentos = Value; }
  platform::Currency ValorApurado() const { return FValorApurado; }
  void SetValorApurado(platform::Currency Value) { FValorApurado = Value; }
  // Decides whether the count enters the closing's totals: tmBoleto, tmCarteiraCarne and
  // tmPendencia are left out, although the count's own difference is still computed.
  enums::TEnumTipoMeio TipoMeio() const { return FTipoMeio; }
  void SetTipoMeio(enums::TEnumTipoMeio Value) { FTipoMeio = Value; }
  int32_t MeioChave() const { return FMeioChave; }
  void SetMeioChave(int32_t Value) { FMeioChave = Value; }

 protected:
  std::string FDescricaoMeio;
  bool FAssinaturaOk = false;
  platform::Currency FValorContado;
  platform::Currency FValorCancelado;
  int32_t FQtdLancamentos = 0;
  platform::Currency FValorApurado;
  // Zero until set, whichever means that value names; set it before reading the closing's totals,
  // which select by it.
  enums::TEnumTipoMeio FTipoMeio = {};
  int32_t FMeioChave = 0;
  // A strong pointer here would keep a closing and its counts alive through each other. TContagem
  // supplies the accessors, and its FechaCaixa gives null once the closing is gone.
  std::weak_ptr<core::TVexollObject> FFechaCaixa;  // borrowed
};

// Stored part of TResumoCaixa, which adds no calculation of its own.
class TResumoCaixaCampos {
 public:
  platform::Currency Valor() const { return FValor; }
  void SetValor(platform::Currency Value) { FValor = Value; }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(std::string Value) { FSerie = std::move(Value); }
  const std::string& Condicao() const { return FCondicao; }
  void SetCondicao(std::string Value) { FCondicao = std::move(Value); }
  // Not filtered by the drawer rule, which is applied to the counts only.
  enums::TEnumTipoMeio TipoMeio() const { return FTipoMeio; }
  void SetTipoMeio(enums::TEnumTipoMeio Value) { FTipoMeio = Value; }
  enums::TEnumCaixaOrigem Origem() const { return FOrigem; }
  void SetOrigem(enums::TEnumCaixaOrigem Value) { FOrigem = Value; }
  const std::string& Codigo() const { return FCodigo; }
  void SetCodigo(std::string Value) { FCodigo = std::move(Value); }

 protected:
  platform::Currency FValor;
  std::string FSerie;
  std::string FCondicao;
  enums::TEnumTipoMeio FTipoMeio = {};
  enums::TEnumCaixaOrigem FOrigem = {};
  std::string FCodigo;
};

// Stored part of TReducaoZ. The totaliser list has no accessors here, because the derived class
// declares them.
class TReducaoZCampos {
 public:
  // Makes the records and lists held from the start.
  TReducaoZCampos();
  platform::TDateTime DataOperacao() const { return FDataOperacao; }
  void SetDataOperacao(platform::TDateTime Value) { FDataOperacao = Value; }
  platform::TDateTime DataFechamento() const { return FDataFechamento; }
  void SetDataFechamento(platform::TDateTime Value) { FDataFechamento = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  // CRO, CRZ and COO are separate numbers of the same type, none derived from another, so the
  // compiler will not notice two of them swapped.
  int32_t CRO() const { return FCRO; }
  void SetCRO(int32_t Value) { FCRO = Value; }
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  int32_t QuantidadeNF() const { return FQuantidadeNF; }
  void SetQuantidadeNF(int32_t Value) { FQuantidadeNF = Value; }
  // Kept as given, with no check against GTInicial and no difference computed from the two.
  platform::Currency GTFinal() const { return FGTFinal; }
  void SetGTFinal(platform::Currency Value) { FGTFinal = Value; }
  int32_t CupomFinal() const { return FCupomFinal; }
  void SetCupomFinal(int32_t Value) { FCupomFinal = Value; }
  platform::Currency GTInicial() const { return FGTInicial; }
  void SetGTInicial(platform::Currency Value) { FGTInicial = Value; }
  int32_t CupomInicial() const { return FCupomInicial; }
  void SetCupomInicial(int32_t Value) { FCupomInicial = Value; }
  int32_t CRZ() const { return FCRZ; }
  void SetCRZ(int32_t Value) { FCRZ = Value; }
  const std::string& NumeroECF() const { return FNumeroECF; }
  void SetNumeroECF(std::string Value) { FNumeroECF = std::move(Value); }
  int32_t COO() const { return FCOO; }
  void SetCOO(int32_t Value) { FCOO = Value; }

 protected:
  platform::TDateTime FDataOperacao;
  platform::TDateTime FDataFechamento;
  std::string FObservacao;
  int32_t FCRO = 0;
  std::string FFilial;
  int32_t FQuantidadeNF = 0;
  platform::Currency FGTFinal;
  int32_t FCupomFinal = 0;
  platform::Currency FGTInicial;
  int32_t FCupomInicial = 0;
  int32_t FCRZ = 0;
  std::string FNumeroECF;
  // Starts as an empty list, but TReducaoZ::SetTotalizadores accepts null, so code walking it must
  // test the pointer after such a call.
  std::shared_ptr<core::TVexollList<TReducaoZTotalizador>> FTotalizadores;
  int32_t FCOO = 0;
};

// Stored part of TReducaoZTotalizador, whose codes depend on FTipo and, for kinds "T" and "S", on
// FAliquota.
class TReducaoZTotalizadorCampos {
 public:
  platform::Currency ValorTotal() const { return FValorTotal; }
  void SetValorTotal(platform::Currency Value) { FValorTotal = Value; }
  // A percentage, not a fraction: 18% is stored as 18. Decimals beyond the second are lost in the
  // code, so 12.345 is written as "1234".
  platform::Currency Aliquota() const { return FAliquota; }
  void SetAliquota(platform::Currency Value) { FAliquota = Value; }
  // Not recomputed when the total or the rate changes; the caller keeps the three consistent.
  platform::Currency ValorBase() const { return FValorBase; }
  void SetValorBase(platform::Currency Value) { FValorBase = Value; }
  // Compared exactly, including case: "t" is not "T" and would give an empty Totali and "O" from
  // Tiptot.
  const std::string& Tipo() const { return FTipo; }
  void SetTipo(std::string Value) { FTipo = std::move(Value); }
  // Takes no part in Totali or Tiptot.
  int32_t OrdemAliquota() const { return FOrdemAliquota; }
  void SetOrdemAliquota(int32_t Value) { FOrdemAliquota = Value; }
  const std::string& TotalizadorParcial() const { return FTotalizadorParcial; }
  void SetTotalizadorParcial(std::string Value) { FTotalizadorParcial = std::move(Value); }

 protected:
  platform::Currency FValorTotal;
  platform::Currency FAliquota;
  platform::Currency FValorBase;
  // Empty in a new record, so Totali is empty and Tiptot gives "O" until a kind is set.
  std::string FTipo;
  int32_t FOrdemAliquota = 0;
  std::string FTotalizadorParcial;
};

}  // namespace vx::domain
