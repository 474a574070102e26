// generated from tools/gen/domain_records/produtos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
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
#include "enums/enums_items.h"
#include "enums/enums_tax_codes.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::domain {

// Incomplete types are enough here because the classes below name them only as template arguments,
// either directly inside a shared_ptr or, for TEmbalagem, inside a list that is itself held by a
// shared_ptr. Moving, storing and releasing such pointers does not need the full type, since a
// shared_ptr remembers how to delete its object from the moment it is made. Code that creates one
// of these records or looks inside it must include its full definition. A member held by value
// would break this and force an include.
class TProdutoServico;
class TMedida;
class TEmbalagem;
class TGradeProduto;
class TMoeda;

// The fields are protected, so a derived class can read and write them directly, while other
// callers go through the accessors. There is no virtual destructor, so an object of a derived
// class must not be deleted through a plain pointer to this class. The implicit copy copies the
// shared_ptr members as pointers: a copied record points to the same units and the same packaging
// list as its source, and adding to the list through one record shows up in the other.
class TProdutoServicoCampos {
 public:
  // Makes the records and lists held from the start.
  TProdutoServicoCampos();
  // Text getters return a reference to the field itself, which avoids a copy but ties the result
  // to the record. The reference must not outlive the record, and after a later SetNomPro it shows
  // the new text. Code that needs the old value across a change must copy it into its own
  // std::string first.
  const std::string& NomPro() const { return FNomPro; }
  // Text setters take the value by copy and then move it in. A caller passing a variable pays for
  // one copy and keeps its text, while a temporary is moved without copying the characters.
  // Passing the record's own getter result also works, because the copy is finished before the
  // field is overwritten. The text is stored as given: nothing is trimmed, checked for length or
  // refused when empty.
  void SetNomPro(std::string Value) { FNomPro = std::move(Value); }
  // This class offers no getter for the value, so outside callers cannot read it back through this
  // interface. FCodEan is protected, which leaves reading it to derived classes.
  void SetCodEan(std::string Value) { FCodEan = std::move(Value); }
  const std::string& CodAnt() const { return FCodAnt; }
  void SetCodAnt(std::string Value) { FCodAnt = std::move(Value); }
  // The const covers the pointer, not the unit behind it. A caller cannot make the record point
  // elsewhere through this reference, but it can call SetUniMed on the TMedida it gets, and every
  // other holder of that same unit then sees the change. Copy the shared_ptr to keep the unit
  // beyond the next SetMedida.
  const std::shared_ptr<TMedida>& Medida() const { return FMedida; }
  // Replaces the pointer and gives up the record's share of the previous unit, which is destroyed
  // if this was its last owner. A null pointer is accepted and stored, so Medida() may return null
  // afterwards and readers have to test it before use.
  void SetMedida(std::shared_ptr<TMedida> Value) { FMedida = std::move(Value); }
  enums::TEnumTipoItem CodFps() const { return FCodFps; }
  // The enumeration value is stored without a range check. Code that casts a number read from
  // elsewhere to this type has to verify the number before calling, because a value outside the
  // known enumerators would be kept and handed back unchanged.
  void SetCodFps(enums::TEnumTipoItem Value) { FCodFps = Value; }
  // As with SetCodEan, the stored text can be read only from inside the class family, through the
  // protected FCodNcm. Setting it does not touch FGenNcm or FCod_Ex, so a caller that changes the
  // code must update those two itself if they are meant to follow.
  void SetCodNcm(std::string Value) { FCodNcm = std::move(Value); }
  int32_t Cod_Ex() const { return FCod_Ex; }
  // This number is held apart from FCodigoExcessaoIPI, which has its own setter further down.
  // Writing one never changes the other: after SetCod_Ex(3) on a new record, CodigoExcessaoIPI()
  // still returns 0.
  void SetCod_Ex(int32_t Value) { FCod_Ex = Value; }
  const std::string& GenNcm() const { return FGenNcm; }
  void SetGenNcm(std::string Value) { FGenNcm = std::move(Value); }
  const std::string& CodSrv() const { return FCodSrv; }
  void SetCodSrv(std::string Value) { FCodSrv = std::move(Value); }
  // Currency is returned by value, so unlike the text getters the result is a snapshot: it stays
  // as it was when SetPerIcm runs later, and it remains usable after the record is gone.
  platform::Currency PerIcm() const { return FPerIcm; }
  void SetPerIcm(platform::Currency Value) { FPerIcm = Value; }
  const std::string& Codanp() const { return FCodanp; }
  void SetCodanp(std::string Value) { FCodanp = std::move(Value); }
  const std::string& SitIpi() const { return FSitIpi; }
  void SetSitIpi(std::string Value) { FSitIpi = std::move(Value); }
  // Callers get the record's own list, not a copy, and the const does not protect its contents.
  // Adding or removing an item through this pointer changes the record at once, without a call to
  // SetEmbalagemList.
  const std::shared_ptr<core::TVexollList<TEmbalagem>>& EmbalagemList() const { return FEmbalagemList; }
  // Swaps in a whole list instead of merging items into the present one. Holders of the old
  // pointer keep the old list and no longer see the record's changes. Null is stored as it comes,
  // which undoes the guarantee of a list made at construction, so pass an empty list to clear the
  // packaging and keep readers free of null tests.
  void SetEmbalagemList(std::shared_ptr<core::TVexollList<TEmbalagem>> Value) { FEmbalagemList = std::move(Value); }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  const std::string& RefPro() const { return FRefPro; }
  void SetRefPro(std::string Value) { FRefPro = std::move(Value); }
  const std::string& RefBas() const { return FRefBas; }
  void SetRefBas(std::string Value) { FRefBas = std::move(Value); }
  // The code is a number here, whereas codes such as Codmat and CodMar are text. Leading zeros
  // survive only in the text ones: "007" converted for SetCodcor comes back as 7, while
  // SetCodmat("007") gives back "007", which does not compare equal to "7".
  int32_t Codcor() const { return FCodcor; }
  void SetCodcor(int32_t Value) { FCodcor = Value; }
  int32_t Codtam() const { return FCodtam; }
  void SetCodtam(int32_t Value) { FCodtam = Value; }
  const std::string& Filmat() const { return FFilmat; }
  void SetFilmat(std::string Value) { FFilmat = std::move(Value); }
  const std::string& Desmat() const { return FDesmat; }
  void SetDesmat(std::string Value) { FDesmat = std::move(Value); }
  const std::string& Espmat() const { return FEspmat; }
  void SetEspmat(std::string Value) { FEspmat = std::move(Value); }
  const std::string& Codmat() const { return FCodmat; }
  void SetCodmat(std::string Value) { FCodmat = std::move(Value); }
  const std::string& NatBcc() const { return FNatBcc; }
  void SetNatBcc(std::string Value) { FNatBcc = std::move(Value); }
  const std::string& IipTpr() const { return FIipTpr; }
  void SetIipTpr(std::string Value) { FIipTpr = std::move(Value); }
  int32_t CodigoExcessaoIPI() const { return FCodigoExcessaoIPI; }
  void SetCodigoExcessaoIPI(int32_t Value) { FCodigoExcessaoIPI = Value; }
  // A new record returns 0, not 1. Code that multiplies by the factor would get 0 and code that
  // divides by it would get an infinity or NaN, so a caller has to decide what an unset factor
  // means before using it.
  double FatCon() const { return FFatCon; }
  void SetFatCon(double Value) { FFatCon = Value; }
  const std::string& FilMar() const { return FFilMar; }
  void SetFilMar(std::string Value) { FFilMar = std::move(Value); }
  const std::string& CodMar() const { return FCodMar; }
  void SetCodMar(std::string Value) { FCodMar = std::move(Value); }
  const std::string& ReferenciaVenda() const { return FReferenciaVenda; }
  void SetReferenciaVenda(std::string Value) { FReferenciaVenda = std::move(Value); }
  // The flag stands alone: turning it on neither fills nor checks any other field of the record.
  bool Kit() const { return FKit; }
  void SetKit(bool Value) { FKit = Value; }
  enums::TEnumOrigemProduto OrigemProduto() const { return FOrigemProduto; }
  void SetOrigemProduto(enums::TEnumOrigemProduto Value) { FOrigemProduto = Value; }
  const std::string& CodCEST() const { return FCodCEST; }
  void SetCodCEST(std::string Value) { FCodCEST = std::move(Value); }
  const std::string& CodEnqIPI() const { return FCodEnqIPI; }
  void SetCodEnqIPI(std::string Value) { FCodEnqIPI = std::move(Value); }
  int32_t Classe1() const { return FClasse1; }
  void SetClasse1(int32_t Value) { FClasse1 = Value; }
  int32_t Classe2() const { return FClasse2; }
  void SetClasse2(int32_t Value) { FClasse2 = Value; }
  int32_t Classe3() const { return FClasse3; }
  void SetClasse3(int32_t Value) { FClasse3 = Value; }
  int32_t Classe4() const { return FClasse4; }
  void SetClasse4(int32_t Value) { FClasse4 = Value; }
  int32_t Departamento() const { return FDepartamento; }
  void SetDepartamento(int32_t Value) { FDepartamento = Value; }
  platform::Currency PercentualImpostoImportacao() const { return FPercentualImpostoImportacao; }
  void SetPercentualImpostoImportacao(platform::Currency Value) { FPercentualImpostoImportacao = Value; }
  bool UsaLote() const { return FUsaLote; }
  void SetUsaLote(bool Value) { FUsaLote = Value; }
  bool UsaEmbalagem() const { return FUsaEmbalagem; }
  void SetUsaEmbalagem(bool Value) { FUsaEmbalagem = Value; }
  platform::Currency PesoLiquido() const { return FPesoLiquido; }
  // Net and gross weight are stored independently and are not compared. With a gross weight of 10,
  // setting a net weight of 12 succeeds and both values are returned as given, so any rule that
  // net may not exceed gross belongs to the caller.
  void SetPesoLiquido(platform::Currency Value) { FPesoLiquido = Value; }
  platform::Currency PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(platform::Currency Value) { FPesoBruto = Value; }
  const std::string& CodigoFiscal() const { return FCodigoFiscal; }
  void SetCodigoFiscal(std::string Value) { FCodigoFiscal = std::move(Value); }
  // Written independently of FCodEan and, like it, without a getter in this class. Setting one
  // does not fill the other, so a caller that wants the same code in both must make both calls.
  void SetCodEanTrib(std::string Value) { FCodEanTrib = std::move(Value); }
  enums::TEnumRegraTipoTributacao TipoTributacao() const { return FTipoTributacao; }
  // Changes only the stored kind of taxation. The rates, bases and amounts held by the record keep
  // their previous values, so they may belong to the earlier kind until the caller sets them
  // again.
  void SetTipoTributacao(enums::TEnumRegraTipoTributacao Value) { FTipoTributacao = Value; }
  const std::string& NomeSubDivisao() const { return FNomeSubDivisao; }
  void SetNomeSubDivisao(std::string Value) { FNomeSubDivisao = std::move(Value); }
  const std::string& NomeDivisao() const { return FNomeDivisao; }
  void SetNomeDivisao(std::string Value) { FNomeDivisao = std::move(Value); }
  // Divisions and subdivisions are text in this record but int32_t in TGradeProdutoCampos,
  // although the accessors have the same names. Moving a value between the two needs a conversion:
  // "01" becomes 1, and writing that number back as plain text gives "1", which no longer equals
  // the original.
  const std::string& SubDivisao() const { return FSubDivisao; }
  void SetSubDivisao(std::string Value) { FSubDivisao = std::move(Value); }
  const std::string& Divisao() const { return FDivisao; }
  void SetDivisao(std::string Value) { FDivisao = std::move(Value); }
  bool LoteIndividualizadoDNA() const { return FLoteIndividualizadoDNA; }
  void SetLoteIndividualizadoDNA(bool Value) { FLoteIndividualizadoDNA = Value; }
  const std::shared_ptr<TMedida>& MedidaCompra() const { return FMedidaCompra; }
  // The purchase unit, the sale unit and FMedida are three separate pointers, and setting one
  // leaves the others alone. They may all point to one TMedida, in which case editing that unit
  // through one getter shows through all three. Give each its own object when they have to vary
  // separately.
  void SetMedidaCompra(std::shared_ptr<TMedida> Value) { FMedidaCompra = std::move(Value); }
  const std::shared_ptr<TMedida>& MedidaVenda() const { return FMedidaVenda; }
  void SetMedidaVenda(std::shared_ptr<TMedida> Value) { FMedidaVenda = std::move(Value); }
  platform::Currency ValorIpiUltimaCompra() const { return FValorIpiUltimaCompra; }
  void SetValorIpiUltimaCompra(platform::Currency Value) { FValorIpiUltimaCompra = Value; }
  const std::string& NumeroFCIUltimaCompra() const { return FNumeroFCIUltimaCompra; }
  void SetNumeroFCIUltimaCompra(std::string Value) { FNumeroFCIUltimaCompra = std::move(Value); }
  platform::Currency BaseSTUltimaCompra() const { return FBaseSTUltimaCompra; }
  void SetBaseSTUltimaCompra(platform::Currency Value) { FBaseSTUltimaCompra = Value; }
  platform::Currency BaseIpiUltimaCompra() const { return FBaseIpiUltimaCompra; }
  void SetBaseIpiUltimaCompra(platform::Currency Value) { FBaseIpiUltimaCompra = Value; }
  platform::Currency PrecoCompra() const { return FPrecoCompra; }
  void SetPrecoCompra(platform::Currency Value) { FPrecoCompra = Value; }
  platform::Currency ValorSTUltimaCompra() const { return FValorSTUltimaCompra; }
  void SetValorSTUltimaCompra(platform::Currency Value) { FValorSTUltimaCompra = Value; }
  platform::Currency ValorFreteUltimaCompra() const { return FValorFreteUltimaCompra; }
  void SetValorFreteUltimaCompra(platform::Currency Value) { FValorFreteUltimaCompra = Value; }
  platform::Currency BaseFcpUltimaCompra() const { return FBaseFcpUltimaCompra; }
  // Base, percentage and amount are three stored values, not one value and two results. With a
  // base of 100, a percentage of 2 and an amount of 2, changing the base to 200 leaves the amount
  // at 2 rather than 4. Whoever changes one of them must recompute and set the others.
  void SetBaseFcpUltimaCompra(platform::Currency Value) { FBaseFcpUltimaCompra = Value; }
  platform::Currency PercentualFcpUltimaCompra() const { return FPercentualFcpUltimaCompra; }
  void SetPercentualFcpUltimaCompra(platform::Currency Value) { FPercentualFcpUltimaCompra = Value; }
  platform::Currency ValorFcpUltimaCompra() const { return FValorFcpUltimaCompra; }
  void SetValorFcpUltimaCompra(platform::Currency Value) { FValorFcpUltimaCompra = Value; }
  platform::Currency PercentualSTUltimaCompra() const { return FPercentualSTUltimaCompra; }
  void SetPercentualSTUltimaCompra(platform::Currency Value) { FPercentualSTUltimaCompra = Value; }
  const std::string& Observacao() const { return FObservacao; }
  void SetObservacao(std::string Value) { FObservacao = std::move(Value); }
  platform::Currency ValorICMSUltimaCompra() const { return FValorICMSUltimaCompra; }
  void SetValorICMSUltimaCompra(platform::Currency Value) { FValorICMSUltimaCompra = Value; }
  platform::Currency AliqICMSUltimaCompra() const { return FAliqICMSUltimaCompra; }
  void SetAliqICMSUltimaCompra(platform::Currency Value) { FAliqICMSUltimaCompra = Value; }
  const std::string& DesSrv() const { return FDesSrv; }
  void SetDesSrv(std::string Value) { FDesSrv = std::move(Value); }
  int32_t Unidad() const { return FUnidad; }
  // The numeric code is not tied to the FMedida pointer or to UniFor. Calling SetUnidad does not
  // look up a TMedida, and SetMedida does not refresh this number, so a caller that uses both
  // forms must keep them in step.
  void SetUnidad(int32_t Value) { FUnidad = Value; }
  int32_t UniFor() const { return FUniFor; }
  void SetUniFor(int32_t Value) { FUniFor = Value; }
  double Valcon() const { return FValcon; }
  void SetValcon(double Value) { FValcon = Value; }
  double PesoEntrega() const { return FPesoEntrega; }
  // This weight is a double with no link to PesoLiquido and PesoBruto, which are Currency. Mixing
  // them in one calculation needs an explicit choice of type and rounding.
  void SetPesoEntrega(double Value) { FPesoEntrega = Value; }
  double TaxaJuros() const { return FTaxaJuros; }
  void SetTaxaJuros(double Value) { FTaxaJuros = Value; }
  double PesoValorPresente() const { return FPesoValorPresente; }
  void SetPesoValorPresente(double Value) { FPesoValorPresente = Value; }
  double PesoValorFornecedor() const { return FPesoValorFornecedor; }
  void SetPesoValorFornecedor(double Value) { FPesoValorFornecedor = Value; }
  platform::Currency CustoReposicao() const { return FCustoReposicao; }
  void SetCustoReposicao(platform::Currency Value) { FCustoReposicao = Value; }
  // The four setters whose names end in Chave, this one and those for the grade, subdivision and
  // division, have no matching getters here. The keys are kept as opaque text, neither built from
  // nor checked against other fields such as FDivisao, so changing a code leaves its key as it
  // was.
  void SetProdutoServicoChave(std::string Value) { FProdutoServicoChave = std::move(Value); }
  void SetGradeProdutoServicoChave(std::string Value) { FGradeProdutoServicoChave = std::move(Value); }
  const std::string& ChaveAlternativa() const { return FChaveAlternativa; }
  void SetChaveAlternativa(std::string Value) { FChaveAlternativa = std::move(Value); }
  void SetSubDivisaoChave(std::string Value) { FSubDivisaoChave = std::move(Value); }
  void SetDivisaoChave(std::string Value) { FDivisaoChave = std::move(Value); }
  int32_t SigNat() const { return FSigNat; }
  void SetSigNat(int32_t Value) { FSigNat = Value; }
  platform::Currency QuantidadeMultipla() const { return FQuantidadeMultipla; }
  // Zero is accepted and is not replaced by 1. Code that rounds a quantity to a multiple has to
  // treat zero apart before dividing by it.
  void SetQuantidadeMultipla(platform::Currency Value) { FQuantidadeMultipla = Value; }
  int32_t CodMdv() const { return FCodMdv; }
  void SetCodMdv(int32_t Value) { FCodMdv = Value; }
  const std::string& PotenciaVeiculo() const { return FPotenciaVeiculo; }
  void SetPotenciaVeiculo(std::string Value) { FPotenciaVeiculo = std::move(Value); }
  const std::string& CilindradaVeiculo() const { return FCilindradaVeiculo; }
  void SetCilindradaVeiculo(std::string Value) { FCilindradaVeiculo = std::move(Value); }
  const std::string& TipoCombustivelVeiculo() const { return FTipoCombustivelVeiculo; }
  void SetTipoCombustivelVeiculo(std::string Value) { FTipoCombustivelVeiculo = std::move(Value); }
  const std::string& MaximaTracaoVeiculo() const { return FMaximaTracaoVeiculo; }
  void SetMaximaTracaoVeiculo(std::string Value) { FMaximaTracaoVeiculo = std::move(Value); }
  const std::string& DistanciaEixosVeiculo() const { return FDistanciaEixosVeiculo; }
  void SetDistanciaEixosVeiculo(std::string Value) { FDistanciaEixosVeiculo = std::move(Value); }
  int32_t TipoVeiculo() const { return FTipoVeiculo; }
  void SetTipoVeiculo(int32_t Value) { FTipoVeiculo = Value; }
  int32_t EspecieVeiculo() const { return FEspecieVeiculo; }
  void SetEspecieVeiculo(int32_t Value) { FEspecieVeiculo = Value; }
  bool ForcaSubstituido60() const { return FForcaSubstituido60; }
  void SetForcaSubstituido60(bool Value) { FForcaSubstituido60 = Value; }
  const std::string& CodMarcaModeloVeiculo() const { return FCodMarcaModeloVeiculo; }
  void SetCodMarcaModeloVeiculo(std::string Value) { FCodMarcaModeloVeiculo = std::move(Value); }
  int32_t CapacidadeMaximaVeiculo() const { return FCapacidadeMaximaVeiculo; }
  void SetCapacidadeMaximaVeiculo(int32_t Value) { FCapacidadeMaximaVeiculo = Value; }
  const std::string& CondicaoVINVeiculo() const { return FCondicaoVINVeiculo; }
  void SetCondicaoVINVeiculo(std::string Value) { FCondicaoVINVeiculo = std::move(Value); }
  const std::string& TipoPinturaVeiculo() const { return FTipoPinturaVeiculo; }
  void SetTipoPinturaVeiculo(std::string Value) { FTipoPinturaVeiculo = std::move(Value); }
  int32_t AnoFabricacaoVeiculo() const { return FAnoFabricacaoVeiculo; }
  // The manufacturing year and the model year are plain numbers without limits or comparison
  // between them. Zero, the value of a new record, cannot be told apart from a zero that was set,
  // so readers should take it as no year given.
  void SetAnoFabricacaoVeiculo(int32_t Value) { FAnoFabricacaoVeiculo = Value; }
  int32_t AnoModeloVeiculo() const { return FAnoModeloVeiculo; }
  void SetAnoModeloVeiculo(int32_t Value) { FAnoModeloVeiculo = Value; }
  const std::string& CodigoCorMontadora() const { return FCodigoCorMontadora; }
  void SetCodigoCorMontadora(std::string Value) { FCodigoCorMontadora = std::move(Value); }
  const std::string& DescricaoCorVeiculo() const { return FDescricaoCorVeiculo; }
  void SetDescricaoCorVeiculo(std::string Value) { FDescricaoCorVeiculo = std::move(Value); }
  int32_t CodigoCorDenatran() const { return FCodigoCorDenatran; }
  void SetCodigoCorDenatran(int32_t Value) { FCodigoCorDenatran = Value; }
  int32_t CondicaoVeiculo() const { return FCondicaoVeiculo; }
  void SetCondicaoVeiculo(int32_t Value) { FCondicaoVeiculo = Value; }
  enums::TEnumTipoProduto TipPro() const { return FTipPro; }
  void SetTipPro(enums::TEnumTipoProduto Value) { FTipPro = Value; }

 protected:
  // Members are initialised in the order of declaration and destroyed in the reverse order,
  // whatever order a constructor lists them in. Text members need no initializer because
  // std::string starts empty.
  std::string FNomPro;
  std::string FCodEan;
  std::string FCodAnt;
  // Being a shared_ptr, the field counts among the unit's owners: a unit created with make_shared
  // stays alive while this record points to it, even after its other holders let go.
  std::shared_ptr<TMedida> FMedida;  // borrowed
  // The empty braces give the enumeration the value 0, not an undefined one. Whether 0 is a
  // meaningful choice depends on the enumeration, so adding or renumbering its enumerators can
  // change what a new record says without any edit here. FTipoTributacao and FTipPro start the
  // same way.
  enums::TEnumTipoItem FCodFps = {};
  std::string FCodNcm;
  int32_t FCod_Ex = 0;
  std::string FGenNcm;
  std::string FCodSrv;
  // Without an initializer here, the starting value comes from the default construction of
  // platform::Currency. This holds for all the Currency members, unlike the int32_t, double and
  // bool ones, which would be indeterminate if their explicit initializers were removed.
  platform::Currency FPerIcm;
  std::string FCodanp;
  std::string FSitIpi;
  // The member starts null by itself, so a list that must exist from the start has to be created
  // by the constructor. After the record is moved from, the pointer is null again, and the
  // moved-from object must not be used as if it still had a list.
  std::shared_ptr<core::TVexollList<TEmbalagem>> FEmbalagemList;
  std::string FCodigoExterno;
  std::string FRefPro;
  std::string FRefBas;
  int32_t FCodcor = 0;
  int32_t FCodtam = 0;
  std::string FFilmat;
  std::string FDesmat;
  std::string FEspmat;
  std::string FCodmat;
  std::string FNatBcc;
  std::string FIipTpr;
  int32_t FCodigoExcessaoIPI = 0;
  double FFatCon = 0;
  std::string FFilMar;
  std::string FCodMar;
  std::string FReferenciaVenda;
  bool FKit = false;
  // Here the default is a named enumerator, so a new record already states an origin. A reader
  // cannot tell whether this value was chosen or merely never set.
  enums::TEnumOrigemProduto FOrigemProduto = enums::TEnumOrigemProduto_0_Nacional;
  std::string FCodCEST;
  std::string FCodEnqIPI;
  int32_t FClasse1 = 0;
  int32_t FClasse2 = 0;
  int32_t FClasse3 = 0;
  int32_t FClasse4 = 0;
  int32_t FDepartamento = 0;
  platform::Currency FPercentualImpostoImportacao;
  bool FUsaLote = false;
  bool FUsaEmbalagem = false;
  platform::Currency FPesoLiquido;
  platform::Currency FPesoBruto;
  std::string FCodigoFiscal;
  std::string FCodEanTrib;
  enums::TEnumRegraTipoTributacao FTipoTributacao = {};
  std::string FNomeSubDivisao;
  std::string FNomeDivisao;
  std::string FSubDivisao;
  std::string FDivisao;
  bool FLoteIndividualizadoDNA = false;
  std::shared_ptr<TMedida> FMedidaCompra;
  std::shared_ptr<TMedida> FMedidaVenda;
  platform::Currency FValorIpiUltimaCompra;
  std::string FNumeroFCIUltimaCompra;
  platform::Currency FBaseSTUltimaCompra;
  platform::Currency FBaseIpiUltimaCompra;
  platform::Currency FPrecoCompra;
  platform::Currency FValorSTUltimaCompra;
  platform::Currency FValorFreteUltimaCompra;
  platform::Currency FBaseFcpUltimaCompra;
  platform::Currency FPercentualFcpUltimaCompra;
  platform::Currency FValorFcpUltimaCompra;
  platform::Currency FPercentualSTUltimaCompra;
  std::string FObservacao;
  platform::Currency FValorICMSUltimaCompra;
  platform::Currency FAliqICMSUltimaCompra;
  std::string FDesSrv;
  int32_t FUnidad = 0;
  int32_t FUniFor = 0;
  double FValcon = 0;
  double FPesoEntrega = 0;
  double FTaxaJuros = 0;
  double FPesoValorPresente = 0;
  double FPesoValorFornecedor = 0;
  platform::Currency FCustoReposicao;
  std::string FProdutoServicoChave;
  std::string FGradeProdutoServicoChave;
  std::string FChaveAlternativa;
  std::string FSubDivisaoChave;
  std::string FDivisaoChave;
  int32_t FSigNat = 0;
  platform::Currency FQuantidadeMultipla;
  int32_t FCodMdv = 0;
  std::string FPotenciaVeiculo;
  std::string FCilindradaVeiculo;
  std::string FTipoCombustivelVeiculo;
  std::string FMaximaTracaoVeiculo;
  std::string FDistanciaEixosVeiculo;
  int32_t FTipoVeiculo = 0;
  int32_t FEspecieVeiculo = 0;
  bool FForcaSubstituido60 = false;
  std::string FCodMarcaModeloVeiculo;
  int32_t FCapacidadeMaximaVeiculo = 0;
  std::string FCondicaoVINVeiculo;
  std::string FTipoPinturaVeiculo;
  int32_t FAnoFabricacaoVeiculo = 0;
  int32_t FAnoModeloVeiculo = 0;
  std::string FCodigoCorMontadora;
  std::string FDescricaoCorVeiculo;
  int32_t FCodigoCorDenatran = 0;
  int32_t FCondicaoVeiculo = 0;
  enums::TEnumTipoProduto FTipPro = {};
};

// A unit record without pointers to other records, which makes its copies fully independent:
// changing the text of a copy leaves the source alone. That differs from sharing a unit through
// shared_ptr, where one change is seen by each holder.
class TMedidaCampos {
 public:
  bool Medati() const { return FMedati; }
  void SetMedati(bool Value) { FMedati = Value; }
  const std::string& UniMed() const { return FUniMed; }
  void SetUniMed(std::string Value) { FUniMed = std::move(Value); }
  const std::string& Desmed() const { return FDesmed; }
  void SetDesmed(std::string Value) { FDesmed = std::move(Value); }

 protected:
  bool FMedati = false;
  std::string FUniMed;
  std::string FDesmed;
};

// A packaging entry pairs a factor with a unit. It has no pointer back to the product whose list
// holds it, so ownership runs one way, from product to list to entry to unit. A shared_ptr back to
// the product would close a cycle and keep the whole group alive for ever; such a link would have
// to be a weak_ptr.
class TEmbalagemCampos {
 public:
  double FatconEmb() const { return FFatconEmb; }
  void SetFatconEmb(double Value) { FFatconEmb = Value; }
  const std::shared_ptr<TMedida>& Medida() const { return FMedida; }
  // Changes the unit of this entry only. The factor is not converted: an entry with factor 12
  // keeps 12 after its unit is replaced, so set both when the factor depends on the unit.
  void SetMedida(std::shared_ptr<TMedida> Value) { FMedida = std::move(Value); }

 protected:
  // Starts at 0, so a freshly made entry has no usable conversion until SetFatconEmb is called.
  double FFatconEmb = 0;
  // No constructor is declared for this class, so nothing at this level creates a unit and a new
  // entry holds null here. Call SetMedida before any code that follows the pointer.
  std::shared_ptr<TMedida> FMedida;  // borrowed
};

// This record holds only values: no pointer leads to a product, a unit or another record, and
// relations are expressed by codes such as FCodigoProduto. Nothing here checks that such a code
// exists elsewhere. Several getters share a name with those of TProdutoServicoCampos but not the
// type, for example PrecoCompra, CustoReposicao and PesoLiquido, which are double here and
// Currency there.
class TGradeProdutoCampos {
 public:
  const std::string& Filial() const { return FFilial; }
  void SetFilial(std::string Value) { FFilial = std::move(Value); }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  void SetCodigoProduto(std::string Value) { FCodigoProduto = std::move(Value); }
  int32_t Divisao() const { return FDivisao; }
  void SetDivisao(int32_t Value) { FDivisao = Value; }
  int32_t SubDivisao() const { return FSubDivisao; }
  void SetSubDivisao(int32_t Value) { FSubDivisao = Value; }
  const std::string& Sequenciador() const { return FSequenciador; }
  void SetSequenciador(std::string Value) { FSequenciador = std::move(Value); }
  int32_t UnidadeVenda() const { return FUnidadeVenda; }
  // The sale, purchase, application and packaging units are separate numeric codes. Changing one
  // does not adjust ConversaoUnidadeEmbalagem or ConteudoEmbalagem, so a change of unit has to be
  // followed by setting those figures again where they depend on it.
  void SetUnidadeVenda(int32_t Value) { FUnidadeVenda = Value; }
  int32_t UnidadeCompra() const { return FUnidadeCompra; }
  void SetUnidadeCompra(int32_t Value) { FUnidadeCompra = Value; }
  const std::string& Promocional() const { return FPromocional; }
  // Flags of this kind are text in this record, not bool, and a new record holds an empty string.
  // Readers therefore face at least three cases: the text for yes, the text for no, and empty. The
  // setter accepts other text as well, so compare against the exact expected value instead of
  // testing for non-empty.
  void SetPromocional(std::string Value) { FPromocional = std::move(Value); }
  const std::string& VolumeUnico() const { return FVolumeUnico; }
  void SetVolumeUnico(std::string Value) { FVolumeUnico = std::move(Value); }
  const std::string& ReferenciaProduto() const { return FReferenciaProduto; }
  void SetReferenciaProduto(std::string Value) { FReferenciaProduto = std::move(Value); }
  const std::string& FilialDeCompra() const { return FFilialDeCompra; }
  void SetFilialDeCompra(std::string Value) { FFilialDeCompra = std::move(Value); }
  platform::TDateTime DataUltimaCompra() const { return FDataUltimaCompra; }
  // The date is stored without comparing it with the previous one, so an older purchase can
  // overwrite a newer one. A caller that handles purchases out of order has to compare with
  // DataUltimaCompra() first.
  void SetDataUltimaCompra(platform::TDateTime Value) { FDataUltimaCompra = Value; }
  double QuantidadeUltimaCompra() const { return FQuantidadeUltimaCompra; }
  void SetQuantidadeUltimaCompra(double Value) { FQuantidadeUltimaCompra = Value; }
  int32_t TipoValidade() const { return FTipoValidade; }
  void SetTipoValidade(int32_t Value) { FTipoValidade = Value; }
  int32_t TempoReposicao() const { return FTempoReposicao; }
  void SetTempoReposicao(int32_t Value) { FTempoReposicao = Value; }
  int32_t UnidadeAplicacao() const { return FUnidadeAplicacao; }
  void SetUnidadeAplicacao(int32_t Value) { FUnidadeAplicacao = Value; }
  int32_t UnidadeEmbalagem() const { return FUnidadeEmbalagem; }
  void SetUnidadeEmbalagem(int32_t Value) { FUnidadeEmbalagem = Value; }
  int32_t GarantiaExpressa() const { return FGarantiaExpressa; }
  void SetGarantiaExpressa(int32_t Value) { FGarantiaExpressa = Value; }
  double ConversaoUnidadeEmbalagem() const { return FConversaoUnidadeEmbalagem; }
  void SetConversaoUnidadeEmbalagem(double Value) { FConversaoUnidadeEmbalagem = Value; }
  double ConteudoEmbalagem() const { return FConteudoEmbalagem; }
  void SetConteudoEmbalagem(double Value) { FConteudoEmbalagem = Value; }
  double CustoFrete() const { return FCustoFrete; }
  void SetCustoFrete(double Value) { FCustoFrete = Value; }
  const std::string& Localizacao() const { return FLocalizacao; }
  void SetLocalizacao(std::string Value) { FLocalizacao = std::move(Value); }
  const std::string& Observacoes() const { return FObservacoes; }
  void SetObservacoes(std::string Value) { FObservacoes = std::move(Value); }
  const std::string& SequencialDeCompra() const { return FSequencialDeCompra; }
  void SetSequencialDeCompra(std::string Value) { FSequencialDeCompra = std::move(Value); }
  int32_t ItensDeCompra() const { return FItensDeCompra; }
  void SetItensDeCompra(int32_t Value) { FItensDeCompra = Value; }
  double ICMSCompra() const { return FICMSCompra; }
  void SetICMSCompra(double Value) { FICMSCompra = Value; }
  double IPICompra() const { return FIPICompra; }
  void SetIPICompra(double Value) { FIPICompra = Value; }
  double TaxaUltimaCompra() const { return FTaxaUltimaCompra; }
  void SetTaxaUltimaCompra(double Value) { FTaxaUltimaCompra = Value; }
  double DescontoUltimaCompra() const { return FDescontoUltimaCompra; }
  void SetDescontoUltimaCompra(double Value) { FDescontoUltimaCompra = Value; }
  double ValorSubtituicaoTributariaUltimaCompra() const { return FValorSubtituicaoTributariaUltimaCompra; }
  void SetValorSubtituicaoTributariaUltimaCompra(double Value) { FValorSubtituicaoTributariaUltimaCompra = Value; }
  double SeguroFrete() const { return FSeguroFrete; }
  void SetSeguroFrete(double Value) { FSeguroFrete = Value; }
  double ICMSFrete() const { return FICMSFrete; }
  void SetICMSFrete(double Value) { FICMSFrete = Value; }
  double CustoReposicao() const { return FCustoReposicao; }
  // This amount is not derived from its apparent parts. Changing the freight, taxes, insurance or
  // other costs leaves it at the last value passed here, and the caller must calculate and store
  // the new total. The double also brings binary rounding: 0.1 plus 0.2 does not compare equal to
  // 0.3, so compare amounts with a tolerance.
  void SetCustoReposicao(double Value) { FCustoReposicao = Value; }
  double PrecoCompra() const { return FPrecoCompra; }
  void SetPrecoCompra(double Value) { FPrecoCompra = Value; }
  double PercentualComissao() const { return FPercentualComissao; }
  void SetPercentualComissao(double Value) { FPercentualComissao = Value; }
  double LucroBruto() const { return FLucroBruto; }
  void SetLucroBruto(double Value) { FLucroBruto = Value; }
  double EstoqueMinimo() const { return FEstoqueMinimo; }
  void SetEstoqueMinimo(double Value) { FEstoqueMinimo = Value; }
  double PontoDePedido() const { return FPontoDePedido; }
  // The reorder point, the minimum stock and the ideal quantity are not checked against one
  // another. A reorder point of 5 with a minimum stock of 8 is accepted and returned unchanged.
  void SetPontoDePedido(double Value) { FPontoDePedido = Value; }
  double QuantidadeIdealReposicao() const { return FQuantidadeIdealReposicao; }
  void SetQuantidadeIdealReposicao(double Value) { FQuantidadeIdealReposicao = Value; }
  double PesoLiquido() const { return FPesoLiquido; }
  void SetPesoLiquido(double Value) { FPesoLiquido = Value; }
  double PesoBruto() const { return FPesoBruto; }
  void SetPesoBruto(double Value) { FPesoBruto = Value; }
  double DescontoMaximo() const { return FDescontoMaximo; }
  // The maximum is only stored, not enforced. With a maximum of 5, SetDescontoSugerido(10) still
  // keeps 10, so the code that applies a discount has to do the comparison.
  void SetDescontoMaximo(double Value) { FDescontoMaximo = Value; }
  double DescontoSugerido() const { return FDescontoSugerido; }
  void SetDescontoSugerido(double Value) { FDescontoSugerido = Value; }
  const std::string& ForaDeLinha() const { return FForaDeLinha; }
  void SetForaDeLinha(std::string Value) { FForaDeLinha = std::move(Value); }
  double MarckupSobrePreco() const { return FMarckupSobrePreco; }
  void SetMarckupSobrePreco(double Value) { FMarckupSobrePreco = Value; }
  const std::string& PrecoPsicologico() const { return FPrecoPsicologico; }
  void SetPrecoPsicologico(std::string Value) { FPrecoPsicologico = std::move(Value); }
  double FatorConversaoGrade() const { return FFatorConversaoGrade; }
  void SetFatorConversaoGrade(double Value) { FFatorConversaoGrade = Value; }
  const std::string& CodigoExterno() const { return FCodigoExterno; }
  void SetCodigoExterno(std::string Value) { FCodigoExterno = std::move(Value); }
  double DescontoItem() const { return FDescontoItem; }
  void SetDescontoItem(double Value) { FDescontoItem = Value; }
  const std::string& FilialDoPedido() const { return FFilialDoPedido; }
  void SetFilialDoPedido(std::string Value) { FFilialDoPedido = std::move(Value); }
  const std::string& NumeroDoPedido() const { return FNumeroDoPedido; }
  void SetNumeroDoPedido(std::string Value) { FNumeroDoPedido = std::move(Value); }
  int32_t ItensDoPedido() const { return FItensDoPedido; }
  void SetItensDoPedido(int32_t Value) { FItensDoPedido = Value; }
  const std::string& OrigemCustos() const { return FOrigemCustos; }
  void SetOrigemCustos(std::string Value) { FOrigemCustos = std::move(Value); }
  double PercentualIPICusto() const { return FPercentualIPICusto; }
  void SetPercentualIPICusto(double Value) { FPercentualIPICusto = Value; }
  double PercentualICMSCusto() const { return FPercentualICMSCusto; }
  void SetPercentualICMSCusto(double Value) { FPercentualICMSCusto = Value; }
  double OutrosCustos() const { return FOutrosCustos; }
  void SetOutrosCustos(double Value) { FOutrosCustos = Value; }
  platform::TDateTime DataDaAtualizacao() const { return FDataDaAtualizacao; }
  // The other setters do not advance this date. Code that changes the record and wants the change
  // dated has to call this setter itself.
  void SetDataDaAtualizacao(platform::TDateTime Value) { FDataDaAtualizacao = Value; }
  const std::string& GradeAtiva() const { return FGradeAtiva; }
  void SetGradeAtiva(std::string Value) { FGradeAtiva = std::move(Value); }
  double DescontoAcrescimoCusto() const { return FDescontoAcrescimoCusto; }
  void SetDescontoAcrescimoCusto(double Value) { FDescontoAcrescimoCusto = Value; }
  double AcrescimoFinanceiroCustos() const { return FAcrescimoFinanceiroCustos; }
  void SetAcrescimoFinanceiroCustos(double Value) { FAcrescimoFinanceiroCustos = Value; }
  const std::string& TipoTributacaoUltimaCompra() const { return FTipoTributacaoUltimaCompra; }
  void SetTipoTributacaoUltimaCompra(std::string Value) { FTipoTributacaoUltimaCompra = std::move(Value); }
  double PercentualFreteCustos() const { return FPercentualFreteCustos; }
  void SetPercentualFreteCustos(double Value) { FPercentualFreteCustos = Value; }
  double AliquotaICMSFreteCustos() const { return FAliquotaICMSFreteCustos; }
  void SetAliquotaICMSFreteCustos(double Value) { FAliquotaICMSFreteCustos = Value; }
  double Volume() const { return FVolume; }
  // Volume is set on its own and is not computed from the dimensions: height 2, width 3 and depth
  // 4 leave it at 0 on a new record, not 24. Changing a dimension later does not refresh it
  // either.
  void SetVolume(double Value) { FVolume = Value; }
  double ValorIPIFrete() const { return FValorIPIFrete; }
  void SetValorIPIFrete(double Value) { FValorIPIFrete = Value; }
  double UltimaBaseReducao() const { return FUltimaBaseReducao; }
  void SetUltimaBaseReducao(double Value) { FUltimaBaseReducao = Value; }
  double MVACompra() const { return FMVACompra; }
  void SetMVACompra(double Value) { FMVACompra = Value; }
  double PrecoFiscal() const { return FPrecoFiscal; }
  void SetPrecoFiscal(double Value) { FPrecoFiscal = Value; }
  const std::string& AssinaPafECF() const { return FAssinaPafECF; }
  void SetAssinaPafECF(std::string Value) { FAssinaPafECF = std::move(Value); }
  int32_t IdentificacaoDeAcesso() const { return FIdentificacaoDeAcesso; }
  void SetIdentificacaoDeAcesso(int32_t Value) { FIdentificacaoDeAcesso = Value; }
  double Altura() const { return FAltura; }
  void SetAltura(double Value) { FAltura = Value; }
  double Largura() const { return FLargura; }
  void SetLargura(double Value) { FLargura = Value; }
  double Profundidade() const { return FProfundidade; }
  void SetProfundidade(double Value) { FProfundidade = Value; }
  const std::string& Destaques() const { return FDestaques; }
  void SetDestaques(std::string Value) { FDestaques = std::move(Value); }
  double QuantidadeMultipla() const { return FQuantidadeMultipla; }
  // Here the multiple is a double, while the product record keeps a Currency under the same name.
  // A test for whole multiples should allow for rounding: 0.3 divided by 0.1 comes out slightly
  // below 3, and truncating it would give 2.
  void SetQuantidadeMultipla(double Value) { FQuantidadeMultipla = Value; }
  const std::string& CodigoFiscal() const { return FCodigoFiscal; }
  void SetCodigoFiscal(std::string Value) { FCodigoFiscal = std::move(Value); }
  double ComissaoParaIndicador() const { return FComissaoParaIndicador; }
  void SetComissaoParaIndicador(double Value) { FComissaoParaIndicador = Value; }
  const std::string& UsaBonus() const { return FUsaBonus; }
  // The text flag and QuantidadeDeBonus are set separately. Changing the flag leaves the quantity
  // in place, so readers should look at both instead of inferring one from the other.
  void SetUsaBonus(std::string Value) { FUsaBonus = std::move(Value); }
  double QuantidadeDeBonus() const { return FQuantidadeDeBonus; }
  void SetQuantidadeDeBonus(double Value) { FQuantidadeDeBonus = Value; }
  const std::string& FilialDeReserva() const { return FFilialDeReserva; }
  void SetFilialDeReserva(std::string Value) { FFilialDeReserva = std::move(Value); }
  double MargemToleranciaReposicao() const { return FMargemToleranciaReposicao; }
  void SetMargemToleranciaReposicao(double Value) { FMargemToleranciaReposicao = Value; }
  double ValorToleranciaReposicao() const { return FValorToleranciaReposicao; }
  void SetValorToleranciaReposicao(double Value) { FValorToleranciaReposicao = Value; }
  const std::string& CalculoABCGrade() const { return FCalculoABCGrade; }
  void SetCalculoABCGrade(std::string Value) { FCalculoABCGrade = std::move(Value); }
  const std::string& CalculoXYZGrade() const { return FCalculoXYZGrade; }
  void SetCalculoXYZGrade(std::string Value) { FCalculoXYZGrade = std::move(Value); }
  const std::string& EnviaEcommerce() const { return FEnviaEcommerce; }
  void SetEnviaEcommerce(std::string Value) { FEnviaEcommerce = std::move(Value); }
  double TaraBalanca() const { return FTaraBalanca; }
  void SetTaraBalanca(double Value) { FTaraBalanca = Value; }
  const std::string& NomeDaImagem() const { return FNomeDaImagem; }
  void SetNomeDaImagem(std::string Value) { FNomeDaImagem = std::move(Value); }
  const std::string& Ficticio() const { return FFicticio; }
  void SetFicticio(std::string Value) { FFicticio = std::move(Value); }
  int32_t NumeroMaximoParcelasVenda() const { return FNumeroMaximoParcelasVenda; }
  // Zero is the starting value and also a value a caller may set, with no mark to tell them apart.
  // Code that reads it as a limit must decide whether 0 means no instalments or no limit given.
  void SetNumeroMaximoParcelasVenda(int32_t Value) { FNumeroMaximoParcelasVenda = Value; }
  const std::string& NomeGrade() const { return FNomeGrade; }
  void SetNomeGrade(std::string Value) { FNomeGrade = std::move(Value); }
  const std::string& CodigoControlePOS() const { return FCodigoControlePOS; }
  void SetCodigoControlePOS(std::string Value) { FCodigoControlePOS = std::move(Value); }
  const std::string& Skyhub() const { return FSkyhub; }
  void SetSkyhub(std::string Value) { FSkyhub = std::move(Value); }
  const std::string& FilialPenultimaCompra() const { return FFilialPenultimaCompra; }
  // Nothing here moves the last purchase into the fields for the one before it. To keep both, a
  // caller must copy the old values into the penultimate fields before overwriting the
  // last-purchase ones; in the opposite order the earlier values are lost.
  void SetFilialPenultimaCompra(std::string Value) { FFilialPenultimaCompra = std::move(Value); }
  const std::string& SequenciadorPenultimaCompra() const { return FSequenciadorPenultimaCompra; }
  void SetSequenciadorPenultimaCompra(std::string Value) { FSequenciadorPenultimaCompra = std::move(Value); }
  int32_t ItemPenultimaCompra() const { return FItemPenultimaCompra; }
  void SetItemPenultimaCompra(int32_t Value) { FItemPenultimaCompra = Value; }
  const std::string& forpre() const { return Fforpre; }
  void Setforpre(std::string Value) { Fforpre = std::move(Value); }
  platform::TDateTime datfpv() const { return Fdatfpv; }
  void Setdatfpv(platform::TDateTime Value) { Fdatfpv = Value; }
  const std::string& sughed() const { return Fsughed; }
  void Setsughed(std::string Value) { Fsughed = std::move(Value); }
  const std::string& gersug() const { return Fgersug; }
  void Setgersug(std::string Value) { Fgersug = std::move(Value); }
  const std::string& flgrep() const { return Fflgrep; }
  void Setflgrep(std::string Value) { Fflgrep = std::move(Value); }
  const std::string& NCM_CodigoExterno() const { return FNCM_CodigoExterno; }
  // This text is separate from CodigoExterno, despite the shared ending of the names, and neither
  // setter writes the other field.
  void SetNCM_CodigoExterno(std::string Value) { FNCM_CodigoExterno = std::move(Value); }
  int32_t CodigoMotorVeiculo() const { return FCodigoMotorVeiculo; }
  void SetCodigoMotorVeiculo(int32_t Value) { FCodigoMotorVeiculo = Value; }
  int32_t AnoFabricacaoVeiculo() const { return FAnoFabricacaoVeiculo; }
  void SetAnoFabricacaoVeiculo(int32_t Value) { FAnoFabricacaoVeiculo = Value; }
  int32_t AnoModeloVeiculo() const { return FAnoModeloVeiculo; }
  void SetAnoModeloVeiculo(int32_t Value) { FAnoModeloVeiculo = Value; }
  const std::string& TipoPinturaVeiculo() const { return FTipoPinturaVeiculo; }
  void SetTipoPinturaVeiculo(std::string Value) { FTipoPinturaVeiculo = std::move(Value); }
  const std::string& CondicaoVINVeiculo() const { return FCondicaoVINVeiculo; }
  void SetCondicaoVINVeiculo(std::string Value) { FCondicaoVINVeiculo = std::move(Value); }

 protected:
  // The numeric members below carry explicit zeros because a class without a constructor would
  // otherwise leave them indeterminate in an ordinary local object. A numeric field added to the
  // record needs the same treatment.
  std::string FFilial;
  std::string FCodigoProduto;
  int32_t FDivisao = 0;
  int32_t FSubDivisao = 0;
  std::string FSequenciador;
  int32_t FUnidadeVenda = 0;
  int32_t FUnidadeCompra = 0;
  std::string FPromocional;
  std::string FVolumeUnico;
  std::string FReferenciaProduto;
  std::string FFilialDeCompra;
  // The starting date comes from the default construction of platform::TDateTime. Since the record
  // has no separate flag for a missing date, code that must recognise one has to know that default
  // value.
  platform::TDateTime FDataUltimaCompra;
  double FQuantidadeUltimaCompra = 0;
  int32_t FTipoValidade = 0;
  int32_t FTempoReposicao = 0;
  int32_t FUnidadeAplicacao = 0;
  int32_t FUnidadeEmbalagem = 0;
  int32_t FGarantiaExpressa = 0;
  double FConversaoUnidadeEmbalagem = 0;
  double FConteudoEmbalagem = 0;
  double FCustoFrete = 0;
  std::string FLocalizacao;
  std::string FObservacoes;
  std::string FSequencialDeCompra;
  int32_t FItensDeCompra = 0;
  double FICMSCompra = 0;
  double FIPICompra = 0;
  double FTaxaUltimaCompra = 0;
  double FDescontoUltimaCompra = 0;
  double FValorSubtituicaoTributariaUltimaCompra = 0;
  double FSeguroFrete = 0;
  double FICMSFrete = 0;
  double FCustoReposicao = 0;
  double FPrecoCompra = 0;
  double FPercentualComissao = 0;
  double FLucroBruto = 0;
  double FEstoqueMinimo = 0;
  double FPontoDePedido = 0;
  double FQuantidadeIdealReposicao = 0;
  double FPesoLiquido = 0;
  double FPesoBruto = 0;
  double FDescontoMaximo = 0;
  double FDescontoSugerido = 0;
  std::string FForaDeLinha;
  double FMarckupSobrePreco = 0;
  std::string FPrecoPsicologico;
  double FFatorConversaoGrade = 0;
  std::string FCodigoExterno;
  double FDescontoItem = 0;
  std::string FFilialDoPedido;
  std::string FNumeroDoPedido;
  int32_t FItensDoPedido = 0;
  std::string FOrigemCustos;
  double FPercentualIPICusto = 0;
  double FPercentualICMSCusto = 0;
  double FOutrosCustos = 0;
  platform::TDateTime FDataDaAtualizacao;
  std::string FGradeAtiva;
  double FDescontoAcrescimoCusto = 0;
  double FAcrescimoFinanceiroCustos = 0;
  std::string FTipoTributacaoUltimaCompra;
  double FPercentualFreteCustos = 0;
  double FAliquotaICMSFreteCustos = 0;
  double FVolume = 0;
  double FValorIPIFrete = 0;
  double FUltimaBaseReducao = 0;
  double FMVACompra = 0;
  double FPrecoFiscal = 0;
  std::string FAssinaPafECF;
  int32_t FIdentificacaoDeAcesso = 0;
  double FAltura = 0;
  double FLargura = 0;
  double FProfundidade = 0;
  std::string FDestaques;
  double FQuantidadeMultipla = 0;
  std::string FCodigoFiscal;
  double FComissaoParaIndicador = 0;
  std::string FUsaBonus;
  double FQuantidadeDeBonus = 0;
  std::string FFilialDeReserva;
  double FMargemToleranciaReposicao = 0;
  double FValorToleranciaReposicao = 0;
  std::string FCalculoABCGrade;
  std::string FCalculoXYZGrade;
  std::string FEnviaEcommerce;
  double FTaraBalanca = 0;
  std::string FNomeDaImagem;
  std::string FFicticio;
  int32_t FNumeroMaximoParcelasVenda = 0;
  std::string FNomeGrade;
  std::string FCodigoControlePOS;
  std::string FSkyhub;
  std::string FFilialPenultimaCompra;
  std::string FSequenciadorPenultimaCompra;
  int32_t FItemPenultimaCompra = 0;
  std::string Fforpre;
  platform::TDateTime Fdatfpv;
  std::string Fsughed;
  std::string Fgersug;
  std::string Fflgrep;
  std::string FNCM_CodigoExterno;
  int32_t FCodigoMotorVeiculo = 0;
  int32_t FAnoFabricacaoVeiculo = 0;
  int32_t FAnoModeloVeiculo = 0;
  std::string FTipoPinturaVeiculo;
  std::string FCondicaoVINVeiculo;
};

// A self-contained record of plain values: copying it duplicates its text, and no setter depends
// on another having run first.
class TMoedaCampos {
 public:
  int32_t Codigo() const { return FCodigo; }
  void SetCodigo(int32_t Value) { FCodigo = Value; }
  const std::string& Ativa() const { return FAtiva; }
  // The state is text, so the empty string of a new record is neither of the two answers a bool
  // would give. Code that lists active entries has to decide how to treat it.
  void SetAtiva(std::string Value) { FAtiva = std::move(Value); }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(std::string Value) { FDescricao = std::move(Value); }
  const std::string& LetraDeAtalho4G() const { return FLetraDeAtalho4G; }
  // Stored as a full string, so it can be empty or longer than one character. Code that takes the
  // first character must test for empty first.
  void SetLetraDeAtalho4G(std::string Value) { FLetraDeAtalho4G = std::move(Value); }
  const std::string& NomeIcone() const { return FNomeIcone; }
  void SetNomeIcone(std::string Value) { FNomeIcone = std::move(Value); }
  double LimiteDeValoesCaixa() const { return FLimiteDeValoesCaixa; }
  // The limit is only recorded here and 0 is its initial value. Code that enforces it must decide
  // whether 0 forbids every amount or means that no limit was set.
  void SetLimiteDeValoesCaixa(double Value) { FLimiteDeValoesCaixa = Value; }
  int32_t NivelDeTela() const { return FNivelDeTela; }
  void SetNivelDeTela(int32_t Value) { FNivelDeTela = Value; }

 protected:
  int32_t FCodigo = 0;
  std::string FAtiva;
  std::string FDescricao;
  std::string FLetraDeAtalho4G;
  std::string FNomeIcone;
  double FLimiteDeValoesCaixa = 0;
  int32_t FNivelDeTela = 0;
};

}  // namespace vx::domain

namespace vx::core {

// These explicit specializations must be declared before any code uses TabelaJSON for these types.
// Without the declaration, such a use could instantiate the general template instead, and the
// program would be ill-formed even if the compiler says nothing. They stand in vx::core because a
// specialization belongs to the namespace of its template. Each returns a const reference, so
// callers neither own nor modify the table.
template <> const TTabelaJSON<domain::TProdutoServico>& TabelaJSON<domain::TProdutoServico>();
template <> const TTabelaJSON<domain::TMedida>& TabelaJSON<domain::TMedida>();
// TGradeProduto and TMoeda have no such declaration in this header. Code that needs a table for
// one of them cannot rely on this include alone to announce a specialization.
template <> const TTabelaJSON<domain::TEmbalagem>& TabelaJSON<domain::TEmbalagem>();

}  // namespace vx::core
