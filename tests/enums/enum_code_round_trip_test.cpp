// Every stored code of the payment, finance, printing, device, budget, purchasing,
// integration and platform tables reads back to an identifier that writes the same code,
// shared codes and aliases included. Only the identifiers the tables give no readable
// code are left out, each named with its reason.
#include <algorithm>
#include <vector>

#include "enums/t_enum.h"
#include "enums/enum_test_support.h"

namespace vx::enums {
namespace {

using testing::NameOf;

// Identifiers left out of a round trip, as numbers: one plain list type for every table
// keeps each case a small function (a set and a closure per table made this file the
// slowest of the test build).
using Excluidos = std::vector<long long>;

// Takes any number of identifiers and keeps only their numeric values, so Ids(bcVazio) is a list
// of one number. The enum type is lost in the process: an identifier taken from another table
// would still compile, and would exclude whichever identifier of the checked table has the same
// number. Pass identifiers of the enum that the row converts.
template <typename... E>
Excluidos Ids(E... ids) {
  // The cast is the same one CheckTrip applies to each identifier it looks up, which is what makes
  // the two comparable. The braces select the vector's list constructor, so a single argument
  // becomes one element and not a vector of that length.
  return {static_cast<long long>(ids)...};
}

// One row of the table below: a pair of converters, reduced to a label, a function and the
// identifiers to skip. No member mentions the enum, which is what lets rows for different enums,
// with text codes or integer codes, sit in a single vector and be run by a single loop.
struct RoundTrip {
  // Label shown when a row fails, such as "TipoDIToStr / TipoDIFromStr". The macro builds it from
  // string literals, which last for the whole program, so the row stores the bare pointer and owns
  // nothing.
  const char* what;
  // Points at the CheckTrip instance made for this row's two converters. A plain function pointer
  // carries no data of its own, so the label and the exclusions have to be passed in on each call.
  void (*check)(const char* what, const Excluidos& without);
  // Empty in most rows, which means that each identifier of the enum is tested. A new entry takes
  // an identifier out of the check, so it needs its reason beside the row.
  Excluidos without;
};

// Declared without a body because it is used only inside decltype, where nothing is called. Its
// parameter matches a function of exactly one argument and lets the compiler deduce the enum E
// from the writer's signature, so a row does not have to name it. V absorbs the code type, whether
// text or integer.
template <typename E, typename V>
E EnumOf(V (*)(E));

// to(from(to(id))) == to(id) for every identifier not in `without`.
template <auto To, auto From>
void CheckTrip(const char* what, const Excluidos& without) {
  using E = decltype(EnumOf(To));
  // The identifiers come from the enum's own description, so one that is listed there is tested
  // without any change to the table of rows.
  for (E id : EnumInfo<E>::kIdentifiers) {
    // Skipping happens before either converter is called, so a code that the reader refuses is not
    // handed to it. A linear search is enough for lists this short.
    if (std::find(without.begin(), without.end(), static_cast<long long>(id)) != without.end()) continue;
    // The type is left to the compiler because some writers return text and others an integer. The
    // same value then goes straight into the matching reader.
    const auto code = To(id);
    // Codes are compared, not identifiers, because several identifiers may share a code and the
    // reader can return only one of them. If A and B both write "1" and "1" reads back as A, then
    // B still passes, since A writes "1" again. Comparing identifiers would reject B. The check is
    // a plain true or false, so a failure prints the converter pair and the identifier but not the
    // two codes. It is not fatal, so the remaining identifiers are still tested.
    EXPECT_TRUE(To(From(code)) == code) << what << " of " << NameOf(id);
  }
}

// Builds a row from two member names of TEnum, used twice: quoted for the label and as addresses
// for the template arguments. A misspelt name therefore fails to compile. Both members have to be
// callable without an object, because CheckTrip calls them as plain functions. The optional third
// argument is a ready list such as Ids(bcVazio), and leaving it out yields an empty one.
#define VX_TRIP(to, from, ...) \
  RoundTrip { #to " / " #from, &CheckTrip<&TEnum::to, &TEnum::from>, Excluidos{__VA_ARGS__} }

// The identifiers of E that `to` writes as the empty text.
template <typename E>
Excluidos WithEmptyCode(std::string (*to)(E)) {
  // The list is worked out from the writer at run time, not typed by hand, so it follows the enum
  // when identifiers are added. The other side of this is that an identifier whose text becomes
  // empty drops out of the round trip by itself, with no failure to announce it.
  Excluidos ids;
  for (E id : EnumInfo<E>::kIdentifiers)
    if (to(id).empty()) ids.push_back(static_cast<long long>(id));
  // Returned as the same plain list that Ids gives, so it can stand in the same place in a row.
  return ids;
}

// Runs all rows in one test. Each row checks its whole enum on its own and shares nothing with the
// others, so the order of rows has no effect on the result and a failure in one does not stop the
// next.
TEST(EnumCodes, EveryCodeReadsBackToTheSameCode) {
  // Each row puts the writer first and the reader second. Copy the names exactly as TEnum declares
  // them, since they follow no single pattern: some readers have no suffix, as SituacaoCotacao,
  // and ComisaoSobrefromInt has a small f. An enum with both a text and an integer code gets two
  // rows, and their exclusions are separate: bcVazio is left out of the text row of BandeiraCartao
  // but is still tested in the integer row.
  const std::vector<RoundTrip> trips = {
      VX_TRIP(TipoDIToStr, TipoDIFromStr),
      VX_TRIP(ViaTransporteDIToInt, ViaTransporteDIFromInt),
      VX_TRIP(IntermediacaoDIToInt, IntermediacaoDIFromInt),
      VX_TRIP(CadastroDIToStr, CadastroDIFromStr),
      VX_TRIP(TipoDocumentoImportacaoToStr, TipoDocumentoImportacaoFromStr),
      VX_TRIP(SituacaoTransitoImportacaoToStr, SituacaoTransitoImportacaoFromStr),
      VX_TRIP(TEnumDeclaracaoTipoTributoToStr, TEnumDeclaracaoTipoTributoFromStr),
      VX_TRIP(TipoMPBemToStr, TipoMPBemFromStr),

      VX_TRIP(MotivoCancelamentoNFSeToInt, MotivoCancelamentoNFSeFromInt),
      VX_TRIP(ModoEnvioNFSeToStr, ModoEnvioNFSeFromStr),
      VX_TRIP(SitTributISSQNToStr, SitTributISSQNFromStr),
      VX_TRIP(ExigibilidadeISSToStr, ExigibilidadeISSFromStr),
      VX_TRIP(NaturezaOuOperacaoDaNFSeToStr, NaturezaOuOperacaoDaNFSeFromStr),
      VX_TRIP(TipoDeTributacaoServicoToStr, TipoDeTributacaoServicoFromStr),
      VX_TRIP(RegTriEspNFSeToInt, RegTriEspNFSeFromInt),

      VX_TRIP(FuncionalidadePAFECFToStr, FuncionalidadePAFECFFromStr),
      VX_TRIP(PerfilToStr, PerfilFromStr),
      VX_TRIP(RequisitoPerfilToStr, RequisitoPerfilFromStr),
      VX_TRIP(CodigoOperacaoBlocoXToInt, CodigoOperacaoBlocoXFromInt),
      VX_TRIP(CodigoProcessamentoBlocoXToInt, CodigoProcessamentoBlocoXFromInt),
      VX_TRIP(ECFArredondaTruncaToStr, ECFArredondaTruncaFromStr),

      VX_TRIP(ModeloImpressoraToStr, ModeloImpressoraFromStr),
      VX_TRIP(TipoComunicacaoImpressoraToStr, TipoComunicacaoImpressoraFromStr),
      VX_TRIP(DPIImpressoraToInt, DPIImpressoraFromInt),
      VX_TRIP(UnidadeImpressoraToStr, UnidadeImpressoraFromStr),
      VX_TRIP(OrientacaoEtiquetaToInt, OrientacaoEtiquetaFromInt),
      VX_TRIP(TipoCodBarraImpressoraToStr, TipoCodBarraImpressoraFromStr),
      VX_TRIP(ExibeCodigoBarraEtiquetaToStr, ExibeCodigoBarraEtiquetaFromStr),
      VX_TRIP(TipoImpressaoToInt, TipoImpressaoFromInt),
      VX_TRIP(PosicaoReciboDanfeToInt, PosicaoReciboDanfeFromInt),
      VX_TRIP(PosicaoReciboDacteToInt, PosicaoReciboDacteFromInt),
      VX_TRIP(PosicaoReciboDamdfeToInt, PosicaoReciboDamdfeFromInt),
      VX_TRIP(GabaritoConteudoToStr, GabaritoConteudoFromStr),

      VX_TRIP(SerialParityToStr, SerialParityFromStr),
      VX_TRIP(SerialStopToStr, SerialStopFromStr),
      VX_TRIP(HandShakeToStr, HandShakeFromStr),
      VX_TRIP(LampadaSinaleiraToStr, LampadaSinaleiraFromStr),
      VX_TRIP(AcessoDLLToInt, AcessoDLLFromInt),
      VX_TRIP(EmailCriptografiaToInt, EmailCriptografiaFromInt),
      VX_TRIP(EmailSituacaoToStr, EmailSituacaoFromStr),
      VX_TRIP(EnvioEmailToInt, EnvioEmailFromInt),
      VX_TRIP(CertificadoTipoToStr, CertificadoTipoFromStr),
      VX_TRIP(EmpresaResponsavelToStr, EmpresaResponsavelFromStr),
      VX_TRIP(CodigoEmpresaToInt, CodigoEmpresaFromInt),

      VX_TRIP(TipoMeioToStr, TipoMeioFromStr),
      VX_TRIP(TipoPagamentoToStr, TipoPagamentoFromStr),
      VX_TRIP(BandeiraCartaoToInt, BandeiraCartaoFromInt),
      // No brand text reads as "no brand": the empty text is an unknown brand.
      VX_TRIP(BandeiraCartaoToStr, BandeiraCartaoFromStr, Ids(bcVazio)),
      // Not informed has no integer code.
      VX_TRIP(UsoCaixaToInt, UsoCaixaFromInt, Ids(ucNaoInformado)),
      VX_TRIP(CaixaOrigemToStr, CaixaOrigemFromStr),
      // The empty solution code is refused on the way back.
      VX_TRIP(SolucaoPendenciaToStr, SolucaoPendenciaFromStr, Ids(spNaoDefinida)),
      VX_TRIP(TipoPortadorToStr, TipoPortadorFromStr),
      VX_TRIP(FlagFinanceiroToStr, FlagFinanceiroFromStr),
      VX_TRIP(TipoIntegracaoPagamentoToInt, TipoIntegracaoPagamentoFromInt),

      VX_TRIP(SituacaoTEFToStr, SituacaoTEFFromStr),
      VX_TRIP(SituacaoItemTEFToStr, SituacaoItemTEFFromStr),
      VX_TRIP(TipoOperacaoTEFToStr, TipoOperacaoTEFFromStr),
      VX_TRIP(TipoCobrancaTEFToStr, TipoCobrancaTEFFromStr),

      VX_TRIP(ContaCorrenteStatusToStr, ContaCorrenteStatusFromStr),
      VX_TRIP(ContaCorrenteTipoLancToStr, ContaCorrenteTipoLancFromStr),
      VX_TRIP(TipoContaToStr, TipoContaFromStr),
      VX_TRIP(OrigemLancamentoToStr, OrigemLancamentoFromStr),
      VX_TRIP(SituacaoRecebimentoToStr, SituacaoRecebimentoFromStr),
      VX_TRIP(StatusRecebimentoTerceiroToStr, StatusRecebimentoTerceiroFromStr),
      VX_TRIP(SituacaoAnaliseCreditoToStr, SituacaoAnaliseCreditoFromStr),
      VX_TRIP(ComisaoSobreToInt, ComisaoSobrefromInt),

      VX_TRIP(AcaoTituloBancarioToStr, AcaoTituloBancarioFromStr),
      VX_TRIP(CampoFiltroDataTitulosBancarios, CampoFiltroDataTitulosBancariosFromStr),
      VX_TRIP(CaracteristicaCarteiraToStr, CaracteristicaCarteiraFromStr),
      VX_TRIP(DistribuicaoBoletoToStr, DistribuicaoBoletoFromStr),
      VX_TRIP(InstrucaoBaixaTituloToInt, InstrucaoBaixaTituloFromInt),
      VX_TRIP(LayoutBoletoToStr, LayoutBoletoFromStr),
      VX_TRIP(LayoutRemessaToInt, LayoutRemessaFromInt),
      VX_TRIP(ResponEmissaoTituloBancarioToStr, ResponEmissaoTituloBancarioFromStr),
      VX_TRIP(TipoCarteiraTituloBancarioToStr, TipoCarteiraTituloBancarioFromStr),
      VX_TRIP(TipoDiasProtestoToInt, TipoDiasProtestoFromInt),
      VX_TRIP(TipoDocumentoTituloBancarioToStr, TipoDocumentoTituloBancarioFromStr),
      VX_TRIP(TipoDeJurosMoraToInt, TipoDeJurosMoraFromInt),
      VX_TRIP(TipoDeMultaToStr, TipoDeMultaFromStr),

      VX_TRIP(TipoParceiroToInt, TipoParceiroFromInt),
      VX_TRIP(DetTipoParceiroToStr, DetTipoParceiroFromStr),
      VX_TRIP(EstadoCivilToInt, EstadoCivilFromInt),
      VX_TRIP(SexoToInt, SexoFromInt),
      VX_TRIP(ParceiroDenegadoToInt, ParceiroDenegadoFromInt),
      VX_TRIP(RelacaoParceiroToStr, RelacaoParceiroFromStr),
      VX_TRIP(TipoComercioToStr, TipoComercioFromStr),

      VX_TRIP(FormadorPrecoToStr, FormadorPrecoFromStr),
      VX_TRIP(FormulaUsoToInt, FormulaUsoFromInt),
      VX_TRIP(TipoProdutoToStr, TipoProdutoFromStr),
      VX_TRIP(TipoProduto001ToStr, TipoProduto001FromStr),
      VX_TRIP(TipoValorProdutoToStr, TipoValorProdutoFromStr),
      VX_TRIP(VariacaoCustoTipoToStr, VariacaoCustoTipoFromStr),
      VX_TRIP(LancaEstoqueToStr, LancaEstoqueFromStr),
      // No tinting system has no integer code.
      VX_TRIP(TintometricoToInt, TintometricoFromInt, Ids(TEnumTintometrico_Nenhum)),
      VX_TRIP(SitKitToStr, SitKitFromStr),
      VX_TRIP(VinculoItemToStr, VinculoItemFromStr),
      VX_TRIP(SituacaoItemToStr, SituacaoItemFromStr),
      VX_TRIP(OrigemTipoToInt, OrigemTipoFromInt),
      VX_TRIP(TipoVendaToStr, TipoVendaFromStr),
      VX_TRIP(EntregaFuturaToStr, EntregaFuturaFromStr),
      VX_TRIP(PenAtuToStr, PenAtuFromStr),

      VX_TRIP(AprovacaoOrcPeloClienteToStr, AprovacaoOrcPeloClienteFromStr),
      VX_TRIP(SituacaoOrcToStr, SituacaoOrcFromStr),
      VX_TRIP(SituacaoAprovacaoCreditoToStr, SituacaoAprovacaoCreditoFromStr),
      VX_TRIP(TipoLogDAVToStr, TipoLogDAVFromStr),
      VX_TRIP(OrcamentoTipoPagamentoToStr, OrcamentoTipoPagamentoFromStr),
      VX_TRIP(RecebimentoOrcToStr, RecebimentoOrcFromStr),
      VX_TRIP(TipoPedidoToStr, TipoPedidoFromStr),
      VX_TRIP(OrigemRequisicaoExternaToStr, OrigemRequisicaoExternaFromStr),
      // The empty request state is refused on the way back.
      VX_TRIP(StatusRequisicaoExternaToStr, StatusRequisicaoExternaFromStr,
              Ids(TEnumStatusRequisicaoExterna_NaoDefinido)),
      VX_TRIP(SituacaoRomaneioToStr, SituacaoRomaneioFromStr),

      VX_TRIP(CanalDeAplicacaoCampanhaToStr, CanalDeAplicacaoCampanhaFromStr),
      VX_TRIP(RegraAcordoComercialCampanhaToStr, RegraAcordoComercialCampanhaFromStr),
      VX_TRIP(TipoAplicacaoCampanhaToStr, TipoAplicacaoCampanhaFromStr),
      VX_TRIP(TipoDeGatilhoCampanhaToStr, TipoDeGatilhoCampanhaFromStr),
      VX_TRIP(TipoObrigatoriedadeGatilhoCampanhaToStr, TipoObrigatoriedadeGatilhoCampanhaFromStr),
      VX_TRIP(TipoDescontoAplicadoCampanhaToStr, TipoDescontoAplicadoCampanhaFromStr),
      VX_TRIP(TipoCodigoImpressoCupomDeDescontoToStr, TipoCodigoImpressoCupomDeDescontoFromStr),
      VX_TRIP(TipoBonusToStr, TipoBonusFromStr),
      VX_TRIP(StatusReservaFidelidadeToStr, StatusReservaFidelidadeFromStr),

      VX_TRIP(SituacaoCotacaoToStr, SituacaoCotacao),
      VX_TRIP(SituacaoCotacaoFornecedorToStr, SituacaoCotacaoFornecedor),
      VX_TRIP(SituacaoItemCotacaoToStr, SituacaoItemCotacao),
      VX_TRIP(SituacaoItemFornecedorToStr, SituacaoItemFornecedor),
      VX_TRIP(SituacaoItemFornecedorVencedorToStr, SituacaoItemFornecedorVencedor),
      VX_TRIP(TipoExportacaoCotacaoFornecedorToStr, TipoExportacaoCotacaoFornecedor),
      VX_TRIP(SituacaoPedidoDeCompraToStr, SituacaoPedidoDeCompraFromStr),
      VX_TRIP(SituacaoPedidoDeCompraItemToStr, SituacaoPedidoDeCompraItemFromStr),
      VX_TRIP(OrigemIVOToStr, OrigemIVOFromStr),
      VX_TRIP(ClassificacaoDeTipoDeTarefaToStr, ClassificacaoDeTipoDeTarefaFromStr),
      VX_TRIP(CobrancaDeTarefaToStr, CobrancaDeTarefaFromStr),

      VX_TRIP(TipoIntegracaoToInt, TipoIntegracaoFromInt),
      // Only the five hierarchy levels are categories.
      VX_TRIP(CategoriasMagazordToStr, CategoriasMagazordFromStr, WithEmptyCode(&TEnum::CategoriasMagazordToStr)),
      VX_TRIP(OrigemConsultaRetaguardaToStr, OrigemConsultaRetaguardaFromStr),
      VX_TRIP(StatusVericacaoCargaWebStore, StatusVericacaoCargaWebStoreFromStr),

      VX_TRIP(SituacaoItemOrcamentoToStr, SituacaoItemOrcamentoFromStr),
      VX_TRIP(TipoPagamentoItemOrcToStr, TipoPagamentoItemOrcFromStr),
      VX_TRIP(PeriodoEntregaToStr, PeriodoEntregaFromStr),
      VX_TRIP(PromocaoItemOrcToStr, PromocaoItemOrcFromStr),
      VX_TRIP(SituacaoSeparacaoToStr, SituacaoSeparacaoFromStr),
      VX_TRIP(SituacaoSeparacaoOrcToStr, SituacaoSeparacaoOrcFromStr),
      VX_TRIP(SituacaoServicoAdicionalToStr, SituacaoServicoAdicionalFromStr),
      VX_TRIP(TipoDetalheItemOrcToStr, TipoDetalheItemOrcFromStr),
      VX_TRIP(TipoEntregaToStr, TipoEntregaFromStr),
      VX_TRIP(TipoEntregaItemOrcToStr, TipoEntregaItemOrcFromStr),
      VX_TRIP(MontagemItemOrcToStr, MontagemItemOrcFromStr),
      VX_TRIP(TipoTecnicoItemOrcToStr, TipoTecnicoItemOrcFromStr),

      VX_TRIP(SituacaoEcommerceToStr, SituacaoEcommerceFromStr),
      VX_TRIP(Search_statusWebStoreToStr, Search_statusWebStoreFromStr),
      VX_TRIP(TEnumTipoSortimentoConsistemToStr, TEnumTipoSortimentoConsistemFromStr),
      VX_TRIP(TipoAcrescimoItemConsistemToStr, TipoAcrescimoItemConsistemFromStr),
      VX_TRIP(TipoDescontoConsistemToStr, TipoDescontoConsistemFromStr),
      VX_TRIP(TipoDescontoItemConsistemToStr, TipoDescontoItemConsistemFromStr),
      VX_TRIP(SituacaoPedidoMagazordToStr, SituacaoPedidoMagazordFromStr),
      VX_TRIP(TipoDerivacaoMagazordToStr, TipoDerivacaoMagazordFromStr),
      VX_TRIP(SituacaoPedidoMercosToStr, SituacaoPedidoMercosFromStr),
      VX_TRIP(StatusB2BMercosToInt, StatusB2BMercosFromInt),
      VX_TRIP(StatusFaturamentoMercosToStr, StatusFaturamentoMercosFromStr),
      VX_TRIP(TipoCampoExtraMercosToStr, TipoCampoExtraMercosFromStr),
  };
  // Taken by reference so that the exclusion list of each row is not copied.
  for (const auto& trip : trips) {
    // Adds the label to any failure reported during this pass, including one raised outside the
    // assertion's own message. It ends with the loop body, so labels do not pile up from row to
    // row.
    SCOPED_TRACE(trip.what);
    // The row hands its own label and exclusions back to its function, which already has the two
    // converters fixed as template arguments.
    trip.check(trip.what, trip.without);
  }
}

}  // namespace
}  // namespace vx::enums
