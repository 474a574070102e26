// generated from tools/gen/domain_records/frete.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#pragma once
// The records' fields in declaration order with the values of a new record, their getters
// and setters, and the declarations of the records' JSON tables (see domain/convencoes.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/functions.h"
#include "domain/convencoes.h"
#include "enums/enums_document_models.h"
#include "enums/enums_invoice_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Names alone are enough here, since the fields hold these types through shared_ptr. Including
// domain/frete.h instead would be circular, because that header includes this one.
class TFrete;
class TVolume;
class TLacre;
class TEspecie;
class TPoliticaFrete;
class TNatureza;
class TSerie;
class TOrderServico;
class TDevolucaoDom;
class TParceiro;
class TEstoque;
namespace frete {
class TVeiculo;
}

// Base that gives TFrete its stored state. A new record has an empty volume list but no carrier,
// policy or vehicle, so those three must be checked for null before use. The constructor is
// defined in the .cpp file, where domain/frete.h supplies the full TVolume that this header only
// declares.
class TFreteCampos {
 public:
  // Makes the records and lists held from the start.
  TFreteCampos();
  // Returns a reference to the stored pointer, so a later SetTransportador shows through it; take
  // a copy of the pointer to keep the same partner alive. The partner itself is shared and can be
  // changed through it.
  const std::shared_ptr<TParceiro>& Transportador() const { return FTransportador; }
  // Taking the pointer by value lets a caller either hand over its ownership with std::move or
  // keep a share by passing a copy. Passing null clears the carrier.
  void SetTransportador(std::shared_ptr<TParceiro> Value) { FTransportador = std::move(Value); }
  platform::Currency ValorFrete() const { return FValorFrete; }
  void SetValorFrete(platform::Currency Value) { FValorFrete = Value; }
  platform::Currency ValorSeguro() const { return FValorSeguro; }
  void SetValorSeguro(platform::Currency Value) { FValorSeguro = Value; }
  enums::TEnumModalidadeFrete FreteModalidade() const { return FFreteModalidade; }
  void SetFreteModalidade(enums::TEnumModalidadeFrete Value) { FFreteModalidade = Value; }
  const std::string& TipoDeFrete() const { return FTipoDeFrete; }
  void SetTipoDeFrete(std::string Value) { FTipoDeFrete = std::move(Value); }
  const std::string& ConhecimentoFrete() const { return FConhecimentoFrete; }
  void SetConhecimentoFrete(std::string Value) { FConhecimentoFrete = std::move(Value); }
  const std::shared_ptr<TPoliticaFrete>& Politica() const { return FPolitica; }
  void SetPolitica(std::shared_ptr<TPoliticaFrete> Value) { FPolitica = std::move(Value); }
  // Gives the list itself and not a copy, so volumes added through it count in the next
  // TFrete::QtdVolumes call.
  const std::shared_ptr<core::TVexollList<TVolume>>& VolumeList() const { return FVolumeList; }
  // Replaces the whole list and accepts null, after which QtdVolumes returns 0. Code that goes
  // through VolumeList() directly has to allow for that null.
  void SetVolumeList(std::shared_ptr<core::TVexollList<TVolume>> Value) { FVolumeList = std::move(Value); }
  const std::shared_ptr<frete::TVeiculo>& Veiculo() const { return FVeiculo; }
  void SetVeiculo(std::shared_ptr<frete::TVeiculo> Value) { FVeiculo = std::move(Value); }

 protected:
  // Null until set, as no constructor creates a partner.
  std::shared_ptr<TParceiro> FTransportador;
  platform::Currency FValorFrete;
  platform::Currency FValorSeguro;
  // Starts as tfSemFrete, so a record whose modality was never set reads as having no freight.
  enums::TEnumModalidadeFrete FFreteModalidade = enums::tfSemFrete;
  std::string FTipoDeFrete;
  std::string FConhecimentoFrete;
  std::shared_ptr<TPoliticaFrete> FPolitica;
  // Filled by the constructor with an empty list. It is protected so that TFrete can walk it
  // directly, and copying these fields shares the list instead of duplicating its volumes.
  std::shared_ptr<core::TVexollList<TVolume>> FVolumeList;
  std::shared_ptr<frete::TVeiculo> FVeiculo;
};

// State of one volume line, which may stand for several packages. There is no constructor to
// create the seal list, so unlike a freight's volume list it is null until SetLacreList is called.
class TVolumeCampos {
 public:
  const std::string& CodFil() const { return FCodFil; }
  void SetCodFil(std::string Value) { FCodFil = std::move(Value); }
  const std::string& Sequen() const { return FSequen; }
  void SetSequen(std::string Value) { FSequen = std::move(Value); }
  // Number of packages on this line, added up by TFrete::QtdVolumes: two volumes with 3 and 2 give
  // 5, not 2. Negative values are not rejected by the setter.
  int64_t Quantidade() const { return FQuantidade; }
  void SetQuantidade(int64_t Value) { FQuantidade = Value; }
  const std::shared_ptr<TEspecie>& Especie() const { return FEspecie; }
  void SetEspecie(std::shared_ptr<TEspecie> Value) { FEspecie = std::move(Value); }
  const std::string& Marca() const { return FMarca; }
  void SetMarca(std::string Value) { FMarca = std::move(Value); }
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }
  platform::Currency PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(platform::Currency Value) { FPesoLiquido = Value; }
  platform::Currency PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(platform::Currency Value) { FPesoBruto = Value; }
  // May be null in a new volume; assign a list before adding seals to it.
  const std::shared_ptr<core::TVexollList<TLacre>>& LacreList() const { return FLacreList; }
  void SetLacreList(std::shared_ptr<core::TVexollList<TLacre>> Value) { FLacreList = std::move(Value); }
  // Held as the general base type, so this header needs no knowledge of the concrete class. A
  // caller that wants its specific fields has to cast the pointer and handle null.
  const std::shared_ptr<core::TVexollObject>& DI() const { return FDI; }
  void SetDI(std::shared_ptr<core::TVexollObject> Value) { FDI = std::move(Value); }

 protected:
  std::string FCodFil;
  std::string FSequen;
  // The explicit 0 matters because an int64_t member without it would start with an indeterminate
  // value; a new volume adds nothing to the total.
  int64_t FQuantidade = 0;
  std::shared_ptr<TEspecie> FEspecie;
  std::string FMarca;
  std::string FNumero;
  platform::Currency FPesoLiquido;
  platform::Currency FPesoBruto;
  std::shared_ptr<core::TVexollList<TLacre>> FLacreList;
  std::shared_ptr<core::TVexollObject> FDI;
};

// The seal number is text, so leading zeros and letters survive storage.
class TLacreCampos {
 public:
  const std::string& Numero() const { return FNumero; }
  void SetNumero(std::string Value) { FNumero = std::move(Value); }

 protected:
  std::string FNumero;
};

// Code and description are set separately; changing the code does not look up or clear the
// description.
class TEspecieCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }

 protected:
  int32_t FCodigo = 0;
  std::string FDescricao;
};

// Lives in vx::domain although the record built on it is frete::TVeiculo, so the two names need
// different qualification.
class TVeiculoCampos {
 public:
  const std::string& Placa() const { return FPlaca; }
  void SetPlaca(std::string Value) { FPlaca = std::move(Value); }
  const std::string& UF() const { return FUF; }
  void SetUF(std::string Value) { FUF = std::move(Value); }
  const std::string& RNTC() const { return FRNTC; }
  void SetRNTC(std::string Value) { FRNTC = std::move(Value); }

 protected:
  std::string FPlaca;
  std::string FUF;
  std::string FRNTC;
};

// Carries just the policy's code. 0 is the starting value, so it can't be told apart from a code
// explicitly set to 0.
class TPoliticaFreteCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }

 protected:
  int32_t FCodigo = 0;
};

// Plain storage without rules between the fields: setting one flag does not adjust another, and
// code strings are not validated. Whoever fills the record is responsible for a consistent
// combination.
class TNaturezaCampos {
 public:
  bool LanVen() const { return FLanVen; }
  void SetLanVen(bool Value) { FLanVen = Value; }
  const std::string& NatDen() const { return FNatDen; }
  void SetNatDen(std::string Value) { FNatDen = std::move(Value); }
  enums::TEnumTipoNatureza TipNat() const { return FTipNat; }
  void SetTipNat(enums::TEnumTipoNatureza Value) { FTipNat = Value; }
  // Kept apart from CstNor; neither setter touches the other value.
  const std::string& Cst_St() const { return FCst_St; }
  void SetCst_St(std::string Value) { FCst_St = std::move(Value); }
  const std::string& CstNor() const { return FCstNor; }
  void SetCstNor(std::string Value) { FCstNor = std::move(Value); }
  bool Tribut() const { return FTribut; }
  void SetTribut(bool Value) { FTribut = Value; }
  const std::string& SerVin() const { return FSerVin; }
  void SetSerVin(std::string Value) { FSerVin = std::move(Value); }
  const std::string& NatFor() const { return FNatFor; }
  void SetNatFor(std::string Value) { FNatFor = std::move(Value); }
  const std::string& NatRef() const { return FNatRef; }
  void SetNatRef(std::string Value) { FNatRef = std::move(Value); }
  const std::string& NatRed() const { return FNatRed; }
  void SetNatRed(std::string Value) { FNatRed = std::move(Value); }
  const std::string& NatEsd() const { return FNatEsd; }
  void SetNatEsd(std::string Value) { FNatEsd = std::move(Value); }
  const std::string& NatEsf() const { return FNatEsf; }
  void SetNatEsf(std::string Value) { FNatEsf = std::move(Value); }
  bool Financ() const { return FFinanc; }
  void SetFinanc(bool Value) { FFinanc = Value; }
  bool MovEst() const { return FMovEst; }
  void SetMovEst(bool Value) { FMovEst = Value; }
  // A field of its own, not assembled from the texts whose names begin with Nat.
  const std::string& Nature() const { return FNature; }
  void SetNature(std::string Value) { FNature = std::move(Value); }
  bool ConLoc() const { return FConLoc; }
  void SetConLoc(bool Value) { FConLoc = Value; }
  bool Consfi() const { return FConsfi; }
  void SetConsfi(bool Value) { FConsfi = Value; }
  const std::string& SitPIS() const { return FSitPIS; }
  void SetSitPIS(std::string Value) { FSitPIS = std::move(Value); }
  const std::string& SitCOF() const { return FSitCOF; }
  void SetSitCOF(std::string Value) { FSitCOF = std::move(Value); }

 protected:
  bool FLanVen = false;
  std::string FNatDen;
  // Starts as an explicit not-informed value, so a record whose type was never set can be
  // recognised.
  enums::TEnumTipoNatureza FTipNat = enums::TEnumTipoNatureza_NaoInformado;
  std::string FCst_St;
  std::string FCstNor;
  // The flags in this class start as false, so a behaviour has to be switched on explicitly when
  // the record is filled.
  bool FTribut = false;
  std::string FSerVin;
  std::string FNatFor;
  std::string FNatRef;
  std::string FNatRed;
  std::string FNatEsd;
  std::string FNatEsf;
  bool FFinanc = false;
  bool FMovEst = false;
  std::string FNature;
  bool FConLoc = false;
  bool FConsfi = false;
  std::string FSitPIS;
  std::string FSitCOF;
};

// Holds separate item counts for services and products, so a document that mixes both has two
// numbers to consult. Both start at 0, and nothing in this class gives 0 a special meaning.
class TSerieCampos {
 public:
  int32_t QuantidadeItensDeServicoPorNota() const { return FQuantidadeItensDeServicoPorNota; }
  void SetQuantidadeItensDeServicoPorNota(int32_t Value) { FQuantidadeItensDeServicoPorNota = Value; }
  // Independent of Serie: setting one leaves the other as it was, so both need to be filled when
  // both are used.
  const std::string& SerieFiscal() const { return FSerieFiscal; }
  void SetSerieFiscal(std::string Value) { FSerieFiscal = std::move(Value); }
  const std::string& Serie() const { return FSerie; }
  void SetSerie(std::string Value) { FSerie = std::move(Value); }
  enums::TEnumModeloDocumento Modelo() const { return FModelo; }
  void SetModelo(enums::TEnumModeloDocumento Value) { FModelo = Value; }
  int32_t QuantidadeItensDeProdutosPorNota() const { return FQuantidadeItensDeProdutosPorNota; }
  void SetQuantidadeItensDeProdutosPorNota(int32_t Value) { FQuantidadeItensDeProdutosPorNota = Value; }
  bool SerieManual() const { return FSerieManual; }
  void SetSerieManual(bool Value) { FSerieManual = Value; }

 protected:
  int32_t FQuantidadeItensDeServicoPorNota = 0;
  std::string FSerieFiscal;
  std::string FSerie;
  // Starts as mdVazio, which makes a series without a chosen document model recognisable.
  enums::TEnumModeloDocumento FModelo = enums::mdVazio;
  int32_t FQuantidadeItensDeProdutosPorNota = 0;
  bool FSerieManual = false;
};

// Mostly free text describing the serviced article and the work. The setters store what they are
// given without trimming or checking it.
class TOrderServicoCampos {
 public:
  bool Garantia() const { return FGarantia; }
  void SetGarantia(bool Value) { FGarantia = Value; }
  const std::string& Responsavel() const { return FResponsavel; }
  void SetResponsavel(std::string Value) { FResponsavel = std::move(Value); }
  const std::string& Acessorios() const { return FAcessorios; }
  void SetAcessorios(std::string Value) { FAcessorios = std::move(Value); }
  const std::string& Solicitacao() const { return FSolicitacao; }
  void SetSolicitacao(std::string Value) { FSolicitacao = std::move(Value); }
  const std::string& Classe2() const { return FClasse2; }
  void SetClasse2(std::string Value) { FClasse2 = std::move(Value); }
  // Text here, while TSerieCampos has a Modelo that is an enumeration of document models; the two
  // are unrelated in type.
  const std::string& Modelo() const { return FModelo; }
  void SetModelo(std::string Value) { FModelo = std::move(Value); }
  const std::string& Classe1() const { return FClasse1; }
  void SetClasse1(std::string Value) { FClasse1 = std::move(Value); }
  const std::string& Situacao() const { return FSituacao; }
  void SetSituacao(std::string Value) { FSituacao = std::move(Value); }
  const std::string& NumeroDeSerie() const { return FNumeroDeSerie; }
  void SetNumeroDeSerie(std::string Value) { FNumeroDeSerie = std::move(Value); }
  const std::string& Marca() const { return FMarca; }
  void SetMarca(std::string Value) { FMarca = std::move(Value); }
  platform::TDateTime PrevisaoDeConclusao() const { return FPrevisaoDeConclusao; }
  void SetPrevisaoDeConclusao(platform::TDateTime Value) { FPrevisaoDeConclusao = Value; }
  // Returns the text exactly as stored, separators included. TOrderServico::BarrasSemFormatacao
  // gives the stripped form, for example "12345" from "12.34-5".
  const std::string& Barras() const { return FBarras; }
  void SetBarras(std::string Value) { FBarras = std::move(Value); }
  // Stored next to Classe1 and not derived from it, so a change of class needs both setters; the
  // same holds for NomeClasse2 and Classe2.
  const std::string& NomeClasse1() const { return FNomeClasse1; }
  void SetNomeClasse1(std::string Value) { FNomeClasse1 = std::move(Value); }
  const std::string& NomeClasse2() const { return FNomeClasse2; }
  void SetNomeClasse2(std::string Value) { FNomeClasse2 = std::move(Value); }
  const std::string& Solucao() const { return FSolucao; }
  void SetSolucao(std::string Value) { FSolucao = std::move(Value); }

 protected:
  bool FGarantia = false;
  std::string FResponsavel;
  std::string FAcessorios;
  std::string FSolicitacao;
  std::string FClasse2;
  std::string FModelo;
  std::string FClasse1;
  std::string FSituacao;
  std::string FNumeroDeSerie;
  std::string FMarca;
  platform::TDateTime FPrevisaoDeConclusao;
  // Read directly by TOrderServico, which is why the fields are protected and not private;
  // renaming it means changing that method too.
  std::string FBarras;
  std::string FNomeClasse1;
  std::string FNomeClasse2;
  std::string FSolucao;
};

// State of a return reason. The linked stock record is optional and is null until
// SetDevolucaoEstoque supplies one.
class TDevolucaoDomCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  // An integer and not a bool, and the setter accepts any value, so comparing with true would miss
  // values other than 1.
  int32_t CreditaICMS() const { return FCreditaICMS; }
  void SetCreditaICMS(int32_t Value) { FCreditaICMS = Value; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  // Shares ownership with whoever set it, so the stock record lives at least as long as this
  // record points to it.
  const std::shared_ptr<TEstoque>& DevolucaoEstoque() const { return FDevolucaoEstoque; }
  void SetDevolucaoEstoque(std::shared_ptr<TEstoque> Value) { FDevolucaoEstoque = std::move(Value); }

 protected:
  int32_t FCodigo = 0;
  int32_t FCreditaICMS = 0;
  std::string FDescricao;
  std::shared_ptr<TEstoque> FDevolucaoEstoque;
};

}  // namespace vx::domain
