// Every generated code table walked through the lookup rules, then spot cases typed by hand
// from the layout's edge cases, which check the generator's input itself.
#include <set>

#include "invoice/vocab/eventos_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "invoice/vocab_catalogo.h"
#include "platform/text.h"

namespace vx::invoice {
namespace {

using catalogo_vocab::TabelasVocab;
using catalogo_vocab::TabelaVocab;

// The ordinals a table may be asked about: every enumerator and the values it lists beyond them.
std::set<int> Valores(const TabelaVocab& t) {
  // The set merges repeats, so a value listed in several pairs is asked about once, while
  // enumerators that have no pair are still included.
  std::set<int> v;
  for (int i = 0; i < t.enumeradores; ++i) v.insert(i);
  for (const auto& [valor, codigo] : t.pares) v.insert(valor);
  return v;
}

TEST(TabelasVocab, ValueToTextGivesTheCodeOfTheLastPairOrEmpty) {
  for (const auto& t : TabelasVocab()) {
    // A table may lack this direction; a null function is skipped rather than called.
    if (!t.paraTexto) continue;
    for (int v : Valores(t)) {
      // Each matching pair overwrites the one before, which leaves the last. A value without a
      // pair keeps the empty string, and that is the answer the function must give.
      std::string esperado;
      for (const auto& [valor, codigo] : t.pares)
        if (valor == v) esperado = codigo;
      EXPECT_EQ(t.paraTexto(v), esperado) << t.nome << " " << v;
    }
  }
}

TEST(TabelasVocab, TextToValueIgnoresCaseAndTheLastMatchWins) {
  for (const auto& t : TabelasVocab()) {
    if (!t.deTexto) continue;
    for (const auto& [valor, codigo] : t.pares) {
      // The inner loop meets at least the pair itself, so ultimo ends as the value of the last
      // pair whose code equals this one apart from case.
      int ultimo = valor;
      for (const auto& [outro, c] : t.pares)
        if (platform::SameText(c, codigo)) ultimo = outro;
      // The code is read as listed, in lower case and in upper case, and the three must agree.
      for (const std::string& s : {std::string(codigo), platform::LowerAscii(codigo), platform::UpperAscii(codigo)}) {
        bool ok = false;
        EXPECT_EQ(t.deTexto(ok, s), ultimo) << t.nome << " " << s;
        EXPECT_TRUE(ok) << t.nome << " " << s;
      }
      // Blanks are not trimmed.
      bool ok = true;
      // A miss returns the value of the table's first pair, not ordinal 0, so the pairs must not
      // be empty. An empty code is covered too: it becomes a single blank, which must also miss.
      EXPECT_EQ(t.deTexto(ok, " " + std::string(codigo)), t.pares.front().first) << t.nome << " " << codigo;
      EXPECT_FALSE(ok) << t.nome << " " << codigo;
    }
    // Starts true so that a reader which leaves the flag alone on a miss is caught.
    bool ok = true;
    EXPECT_EQ(t.deTexto(ok, "nenhum código"), t.pares.front().first) << t.nome;
    EXPECT_FALSE(ok) << t.nome;
  }
}

TEST(TabelasVocab, EveryValueComesBackFromItsText) {
  for (const auto& t : TabelasVocab()) {
    // The round trip needs a writer and at least one reader. The strict reader is used only where
    // the table has no flagged one.
    if (!t.paraTexto || !(t.deTexto || t.estrito)) continue;
    for (int v : Valores(t)) {
      std::string codigo = t.paraTexto(v);
      int vezes = 0;
      // Adds 0 or 1 per pair. A count of 0 also skips the value, as when a value without a pair is
      // written as empty text that the table does not list.
      for (const auto& par : t.pares) vezes += platform::SameText(par.second, codigo);
      if (vezes != 1) continue;  // a code shared by several values reads as one of them
      if (t.deTexto) {
        bool ok = false;
        EXPECT_EQ(t.deTexto(ok, codigo), v) << t.nome << " " << v;
        EXPECT_TRUE(ok) << t.nome << " " << v;
      } else {
        // There is no flag to check here: a strict reader reports a bad code by throwing, which
        // would fail the test.
        EXPECT_EQ(t.estrito(codigo), v) << t.nome << " " << v;
      }
    }
  }
}

TEST(TabelasVocab, StrictReadersTakeExactCodesOnly) {
  int vistos = 0;
  for (const auto& t : TabelasVocab()) {
    if (!t.estrito) continue;
    ++vistos;
    const std::string mensagem = "Valor string inválido para " + std::string(t.tipo) + ": ";
    // These are probes, not known misses: a table may list one of them as a code, in which case it
    // is passed over below. " 1" and "01" check that neither blanks nor leading zeros are dropped.
    for (const std::string s : {"8", "x", " 1", "01"}) {
      bool listado = false;
      // Compared exactly, unlike the SameText used for the flagged readers.
      for (const auto& par : t.pares) listado |= par.second == s;
      if (listado) continue;
      try {
        t.estrito(s);
        ADD_FAILURE() << t.nome << " accepted " << s;
      } catch (const EZUZiException& e) {
        EXPECT_EQ(e.Message(), mensagem + s);
      }
    }
  }
  // Without this count the test would pass with nothing checked if the catalogue lost its strict
  // readers. It must change when a strict table is added or removed.
  EXPECT_EQ(vistos, 4);
}

// ---------------------------------------------------------------- spot cases by hand

template <typename E>
struct Leitura {
  // Only readers with a success flag fit this signature; the strict ones are checked separately
  // with try and catch.
  E (*funcao)(bool&, std::string_view);
  std::string s;
  E valor;
  // The expected flag matters as much as the value, because a miss often returns a value that a
  // valid code also gives.
  bool ok;
};

// Callers name E explicitly, since a nested braced list gives the compiler no type to deduce it
// from.
template <typename E>
void Conferir(const std::vector<Leitura<E>>& casos) {
  for (const auto& c : casos) {
    // Starts as the opposite of what is expected, so a reader that never writes the flag fails in
    // both cases.
    bool ok = !c.ok;
    EXPECT_EQ(c.funcao(ok, c.s), c.valor) << VocabInfo<E>::kTypeName << " '" << c.s << "'";
    EXPECT_EQ(ok, c.ok) << VocabInfo<E>::kTypeName << " '" << c.s << "'";
  }
}

TEST(TabelasVocab, SharedCodesAsTheLayoutGivesThem) {
  using C = TdfeCSTIcms;
  // Reading and writing are not mirror images here. "91" reads as cstICMSOutraUF, which is written
  // as "90", and "90" reads back as cst90. Empty text is a code of its own and "99" is a miss, yet
  // both return cstVazio: only the flag tells them apart.
  Conferir<C>({{StrToCSTICMS, "91", C::cstICMSOutraUF, true},
               {StrToCSTICMS, "90", C::cst90, true},
               {StrToCSTICMS, "10part", C::cstPart10, true},
               {StrToCSTICMS, "10PART", C::cstPart10, true},
               {StrToCSTICMS, "60rep", C::cstRep60, true},
               {StrToCSTICMS, "", C::cstVazio, true},
               {StrToCSTICMS, "99", C::cstVazio, false}});
  EXPECT_EQ(CSTICMSToStr(C::cstICMSOutraUF), "90");
  // The "part" ending exists for reading only: "10part" reads as cstPart10, which is written as
  // plain "10".
  EXPECT_EQ(CSTICMSToStr(C::cstPart10), "10");
  EXPECT_EQ(CSTICMSToStr(C::cstICMSSN), "SN");
  // These eight enumerators have no text in either table and so give an empty string, not an
  // error.
  for (C c : {C::cst01, C::cst12, C::cst13, C::cst14, C::cst21, C::cst72, C::cst73, C::cst74}) {
    EXPECT_EQ(CSTICMSToStr(c), "");
    EXPECT_EQ(CSTICMSToStrTagPosText(c), "");
  }
  EXPECT_EQ(CSTICMSToStrTagPos(C::cst45), "");
  EXPECT_EQ(CSTICMSToStrTagPos(C::cstRep60), "10b");
  EXPECT_EQ(CSTICMSToStrTagPosText(C::cst80),
            "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3\u00b0 POR ST");
  EXPECT_EQ(CSTICMSToStrTagPosText(C::cst02), "02 - Tributação monofásica própria sobre combustíveis");
  // Pins an ordinal: an enumerator inserted before cstVazio would shift it and fail here.
  EXPECT_EQ(static_cast<int>(C::cstVazio), 17);

  // "0" and "3" are both valid for RTRegimeNormal, which is written as "3". "2" misses and falls
  // back to the same value with the flag false.
  Conferir<TdfeRegTrib>({{StrToRegTrib, "2", TdfeRegTrib::RTRegimeNormal, false},
                         {StrToRegTrib, "0", TdfeRegTrib::RTRegimeNormal, true},
                         {StrToRegTrib, "3", TdfeRegTrib::RTRegimeNormal, true},
                         {StrToRegTrib, "1", TdfeRegTrib::RTSimplesNacional, true}});
  EXPECT_EQ(RegTribToStr(TdfeRegTrib::RTRegimeNormal), "3");
  // The fallback is the value with ordinal 6, so a miss cannot be recognised by ordinal 0.
  Conferir<TdfeRegTribISSQN>({{StrToRegTribISSQN, "9", TdfeRegTribISSQN::RTISSNenhum, false}});
  EXPECT_EQ(static_cast<int>(TdfeRegTribISSQN::RTISSNenhum), 6);
  Conferir<TdfeindRatISSQN>({{StrToindRatISSQN, "n", TdfeindRatISSQN::irNao, true},
                             {StrToindRatISSQN, "s", TdfeindRatISSQN::irSim, true}});
  Conferir<TdfeOrigemMercadoria>({{StrToOrig, "", TdfeOrigemMercadoria::oeVazio, true},
                                  {StrToOrig, "8", TdfeOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70, true}});
  // Empty text is a listed code for the origin above but a miss here, where it falls back to
  // taProducao. Only the flag separates that from a real production code.
  Conferir<TdfeTipoAmbiente>({{StrToTpAmb, "", TdfeTipoAmbiente::taProducao, false},
                              {StrToTpAmb, "2", TdfeTipoAmbiente::taHomologacao, true}});
  Conferir<TdfeTipoEmissao>({{StrToTpEmis, "9", TdfeTipoEmissao::teOffLine, true}});
  Conferir<TdfeCodigoMP>({{StrToCodigoMP, "17", TdfeCodigoMP::mpPagamentoInstantaneo, true}});
  EXPECT_EQ(TIndicadorToStr(TIndicador::tiSim), "1");
  EXPECT_EQ(TIndicadorToStr(TIndicador::tiNao), "0");
  // One enumerator has different texts by purpose: csosn400 gives "102" as a tag position and
  // "10d" as an identifier.
  EXPECT_EQ(CSOSNToStrTagPos(TdfeCSOSNIcms::csosn400), "102");
  EXPECT_EQ(CSOSNToStrID(TdfeCSOSNIcms::csosn400), "10d");
  EXPECT_EQ(CSOSNToStrID(TdfeCSOSNIcms::csosn203), "10f");
  EXPECT_EQ(CSOSNToStrTagPos(TdfeCSOSNIcms::csosnVazio), "");
  EXPECT_EQ(CodigoMPToDescricao(TdfeCodigoMP::mpPagamentoInstantaneo), "Pagamento Instantâneo (PIX)");
  EXPECT_EQ(CSTPISToStr(TdfeCstPis::pis75), "75");
  EXPECT_EQ(UnidMedToStr(TUnidMed::uMMBTU), "05");
}

TEST(TabelasVocab, NfeCodesAsTheLayoutGivesThem) {
  // Code and ordinal differ: crtRegimeNormal is written "3" but has ordinal 2, so neither can be
  // cast into the other.
  Conferir<TdfeCRT>({{StrToCRT, "", TdfeCRT::crtRegimeNormal, true}, {StrToCRT, "5", TdfeCRT::crtRegimeNormal, false}});
  EXPECT_EQ(CRTToStr(TdfeCRT::crtRegimeNormal), "3");
  EXPECT_EQ(static_cast<int>(TdfeCRT::crtRegimeNormal), 2);
  Conferir<TdfeIndicadorTotal>({{StrToindTot, "1", TdfeIndicadorTotal::itSomaTotalNFe, true},
                                {StrToindTot, "7", TdfeIndicadorTotal::itNaoSomaTotalNFe, false}});
  EXPECT_EQ(static_cast<int>(TdfeIndicadorTotal::itNaoSomaTotalNFe), 1);

  // Takes an argument only to learn its type, then casts 255 to that enum.
  const auto nao_informado = [](auto tipo) { return static_cast<decltype(tipo)>(255); };
  Conferir<TdfeDeterminacaoBaseIcmsST>(
      {{StrTomodBCST, "", nao_informado(TdfeDeterminacaoBaseIcmsST{}), true},
       {StrTomodBCST, "6", TdfeDeterminacaoBaseIcmsST::dbisValordaOperacao, true}});
  Conferir<TdfeMotivoDesoneracaoICMS>({{StrTomotDesICMS, "", nao_informado(TdfeMotivoDesoneracaoICMS{}), true},
                                       {StrTomotDesICMS, "16", TdfeMotivoDesoneracaoICMS::mdiOlimpiadaRio2016, true}});
  // Empty text gives 255 with success, while the unknown "98" gives bcVisa with failure, so "not
  // informed" and "not recognised" stay distinct.
  Conferir<TdfeBandeiraCartao>({{StrToBandeiraCartao, "", nao_informado(TdfeBandeiraCartao{}), true},
                                {StrToBandeiraCartao, "98", TdfeBandeiraCartao::bcVisa, false},
                                {StrToBandeiraCartao, "27", TdfeBandeiraCartao::bcTicket, true}});
  // 255 is no enumerator of these types.
  EXPECT_EQ(VocabInfo<TdfeBandeiraCartao>::kNames.size(), 28u);
  EXPECT_EQ(VocabInfo<TdfeDeterminacaoBaseIcmsST>::kNames.size(), 7u);
  EXPECT_EQ(VocabInfo<TdfeMotivoDesoneracaoICMS>::kNames.size(), 14u);
  EXPECT_EQ(modBCSTToStr(nao_informado(TdfeDeterminacaoBaseIcmsST{})), "");
  EXPECT_EQ(BandeiraCartaoToDescStr(nao_informado(TdfeBandeiraCartao{})), "");
  EXPECT_EQ(BandeiraCartaoToDescStr(TdfeBandeiraCartao::bcDinersClub), "Diners Club");

  Conferir<TdfeIndicadorPagamento>({{StrToIndpag, "", TdfeIndicadorPagamento::ipNenhum, true}});
  EXPECT_EQ(IndpagToStr(TdfeIndicadorPagamento::ipOutras), "2");
  EXPECT_EQ(TdfeIndicadorPagamentoArrayStrings[3], "");
  Conferir<TdfeTipoViaTransp>({{StrToTipoViaTransp, "10", TdfeTipoViaTransp::tvEntradaSaidaFicta, true}});
  Conferir<TdfePresencaComprador>({{StrToPresencaComprador, "9", TdfePresencaComprador::pcOutros, true}});
  Conferir<TdfeFormaPagamento>({{StrToFormaPagamento, "22", TdfeFormaPagamento::fpFalhaHardware, true}});
  EXPECT_EQ(static_cast<int>(TdfeCstIpi::ipi01), 4);
  EXPECT_EQ(CSTIPIToStr(TdfeCstIpi::ipi99), "99");
  EXPECT_EQ(tpAtoToStr(TtpAto::taTermoAcordo), "08");
  EXPECT_EQ(ModeloDFToPrefixo(TdfeModeloDF::moNFe), "NFe");
  EXPECT_EQ(ModeloDFToPrefixo(TdfeModeloDF::moNFCe), "NFCe");
  // Doubles are compared exactly on purpose: a result slightly under 3.1 would make DblToVersaoDF
  // answer ve300 instead of ve310.
  EXPECT_EQ(VersaoDFToDbl(TdfeVersaoDF::ve310), 3.10);
  EXPECT_EQ(VersaoQrCodeToDbl(TdfeVersaoQrCode::veqr300), 3.0);
  EXPECT_EQ(indProcToDescrStr(TdfeIndicadorProcesso::ipSecexRFB), "SECEX / RFB");

  // Strict readers return the value directly. Empty text is a listed code for TtpGuia but raises
  // for TtpCompraGov below.
  EXPECT_EQ(StrToTtpGuia("7"), TtpGuia::tpgGuiaFlorestal);
  EXPECT_EQ(StrToTtpGuia(""), TtpGuia::tpgNenhum);
  EXPECT_EQ(TtpGuiaToStr(TtpGuia::tpgGTV), "6");
  EXPECT_EQ(StrToindPerecimento("1"), TindPerecimento::tipPercimento);
  // The lambdas discard the result, so four readers with different enum types fit one function
  // type. The message ends with the text received, hence nothing after the colon and blank for "".
  for (auto [ler, s, mensagem] : std::vector<std::tuple<std::function<void(std::string_view)>, std::string, std::string>>{
           {[](std::string_view s) { StrToTtpGuia(s); }, "8", "Valor string inválido para TtpGuia: 8"},
           {[](std::string_view s) { StrTotpCompraGov(s); }, "", "Valor string inválido para TtpCompraGov: "},
           {[](std::string_view s) { StrToindMultaJuros(s); }, "2", "Valor string inválido para TindMultaJuros: 2"},
           {[](std::string_view s) { StrToindPerecimento(s); }, "S", "Valor string inválido para TindPerecimento: S"}}) {
    try {
      ler(s);
      ADD_FAILURE() << mensagem;
    } catch (const EZUZiException& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
  }
}

TEST(TabelasVocab, EventAndServiceCodesAsTheLayoutGivesThem) {
  using T = TdfeTpEvento;
  EXPECT_EQ(TpEventoToStr(T::teCCe), "110110");
  EXPECT_EQ(TpEventoToStr(T::teNaoMapeado), "-99999");
  EXPECT_EQ(TpEventoToStr(T::teCTeAutorizado), "000000");
  // Two events share "110112", so the code alone does not identify the event. The NFe reader below
  // resolves it to teCancSubst.
  EXPECT_EQ(TpEventoToStr(T::teEncerramento), "110112");
  EXPECT_EQ(TpEventoToStr(T::teCancSubst), "110112");
  EXPECT_EQ(TpEventoToStr(T::teRegistroPassagemMDFe), "510630");
  // The sizes pin how many enumerators each type has; adding one must be matched here.
  EXPECT_EQ(VocabInfo<T>::kNames.size(), 79u);
  EXPECT_EQ(VocabInfo<TSchemaNFe>::kNames.size(), 35u);
  EXPECT_EQ(VocabInfo<TLayOut>::kNames.size(), 20u);
  EXPECT_EQ(VocabInfo<TSchemaDFe>::kNames.size(), 16u);
  EXPECT_EQ(VocabInfo<TdfeCSTIcms>::kNames.size(), 33u);
  EXPECT_EQ(TpEventoToDescStr(T::teCancSubst), "CancelamentoPorSubstituicao");
  EXPECT_EQ(TpEventoToDescStr(T::teInsucessoEntregaNFe), "");
  EXPECT_EQ(TpEventoToDescStr(T::teautorizadoRedespIntermed), "AutorizadoRedespIntermed");
  EXPECT_EQ(TpEventoToDescStr(T::teManifDestCiencia), "ManifDestCiencia");
  EXPECT_EQ(TpEventoToDescStr(T::teNaoMapeado), "NaoMapeado");
  // "110113" is not listed and "-99999" is the code of teNaoMapeado itself: same value, opposite
  // flags.
  Conferir<T>({{StrToTpEventoNFe, "110112", T::teCancSubst, true},
               {StrToTpEventoNFe, "110113", T::teNaoMapeado, false},
               {StrToTpEventoNFe, "-99999", T::teNaoMapeado, true},
               {StrToTpEventoNFe, "510630", T::teRegistroPassagemMDFe, true}});

  // Service names are matched without regard to case, and an unknown one falls back to
  // LayNfeRecepcao with the flag false.
  Conferir<TLayOut>({{ServicoToLayOut, "RecepcaoEvento", TLayOut::LayNFeEventoAN, true},
                     {ServicoToLayOut, "recepcaoevento", TLayOut::LayNFeEventoAN, true},
                     {ServicoToLayOut, "Nada", TLayOut::LayNfeRecepcao, false}});
  EXPECT_EQ(LayOutToServico(TLayOut::LayNFeURLQRCode), "");
  EXPECT_EQ(LayOutToServico(TLayOut::LayDistDFeInt), "NFeDistribuicaoDFe");
  EXPECT_EQ(LayOutToSchema(TLayOut::LayNfeAutorizacao), TSchemaNFe::schNfe);
  // A layout can have no schema of its own, in which case the answer is schErro rather than an
  // exception.
  EXPECT_EQ(LayOutToSchema(TLayOut::LayURLConsultaNFCe), TSchemaNFe::schErro);
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schNfe), "Nfe");
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schconsReciNFe), "consReciNFe");
  EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schErro), "Erro");
  // For an event schema the text is "e" followed by the event code, here the 110110 of teCCe; a
  // schema that is no event gives an empty string.
  EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schEnvCCe), "e110110");
  EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schNfe), "");
  Conferir<TdfeTipoAutor>({{StrToTipoAutor, "5", TdfeTipoAutor::taFisco, true}});
  EXPECT_EQ(TipoAutorToStr(TdfeTipoAutor::taRFB), "6");
  Conferir<TAutorizacao>({{StrToAutorizacao, "", TAutorizacao::taNaoInformar, true}});
  Conferir<TSituacaoDFe>({{StrToSituacaoDFe, "4", TSituacaoDFe::snEncerrado, true},
                          {StrToSituacaoDFe, "5", TSituacaoDFe::snAutorizado, false}});
}

}  // namespace
}  // namespace vx::invoice
