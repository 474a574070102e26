// Every pair of every TConvZUZi converter, and every value that has no pair, in one table;
// each enumeration a converter takes is covered value by value.
#include "invoice/factory/conv_zuzi.h"

#include <algorithm>
#include <functional>
#include <set>

#include "devices/channel/device_types.h"

namespace vx::invoice {
namespace {

using Conversor = std::function<std::string(const std::string&)>;

// Turns a converter's result into text so that results of many target types can be compared with
// one string column. The branch is picked at compile time, and the calls in the other branches are
// discarded for that type, so each target only needs the one naming route that suits it.
template <class Para>
std::string NomeDestino(Para v) {
  // The requires test asks whether VocabInfo has a kNames member for this type. It comes first, so
  // a target with a name table uses it, and the device layer's types are told apart only after
  // that. A new target with no kNames and no branch of its own would fall through to the
  // HandShakeName call.
  if constexpr (requires { VocabInfo<Para>::kNames; }) {
    // The enumerator's numeric value is the position in kNames, so the table must follow the
    // numbering of the enumeration. The at() call checks the range: a value past the end throws a
    // standard exception, which Executa does not catch, and the test fails instead of reading
    // beyond the table.
    return std::string(VocabInfo<Para>::kNames.at(static_cast<std::size_t>(v)));
  } else if constexpr (std::is_same_v<Para, devices::TZUZiSerialParity>) {
    return devices::SerialParityName(v);
  } else if constexpr (std::is_same_v<Para, devices::TZUZiSerialStop>) {
    return devices::SerialStopName(v);
  } else {
    return devices::HandShakeName(v);
  }
}

// Runs the converter on the named value; a raised message comes back after "!".
template <class Para, class Arg>
std::string Executa(Para (*pConversor)(Arg), Arg pValor) {
  // Success and failure both come back as a string, which lets one table column hold either. With
  // code 4, ConverteTipoOperacaoVeiculo raises, and the result is "!" followed by its message;
  // with code 1 it is plain "toVendaConcessionaria". Exceptions that are not a platform::Exception
  // pass through to the test framework.
  try {
    return NomeDestino(pConversor(pValor));
  } catch (const platform::Exception& e) {
    return "!" + e.Message();
  }
}

// Adapts a converter that takes an enumeration to the common string-to-string signature. Both De
// and Para are deduced from the function pointer, so the name lookup uses the very enumeration
// that the converter accepts.
template <class De, class Para>
Conversor DeEnum(Para (*pConversor)(De)) {
  // The pointer is captured by value because the lambda outlives this call: it is stored in the
  // map that Conversores builds.
  return [pConversor](const std::string& pNome) {
    const auto& nomes = enums::EnumInfo<De>::kNames;
    const auto achado = std::find(nomes.begin(), nomes.end(), pNome);
    // A misspelt name in a table row must not index past the identifiers. The "?" text matches no
    // expected value in kCasos, neither a target name nor a "!" message, so such a row fails its
    // comparison visibly.
    if (achado == nomes.end()) return std::string("?nome desconhecido");
    // The position found in kNames is reused as the index into kIdentifiers, so the two lists must
    // run in parallel. Going through the identifier list, and not casting the position, keeps this
    // right for enumerations whose values are not numbered 0, 1, 2 and so on.
    return Executa(pConversor, enums::EnumInfo<De>::kIdentifiers[achado - nomes.begin()]);
  };
}

// For converters that take a raw integer code, where the table's value column holds digits instead
// of an enumerator name.
template <class Para>
Conversor DeNumero(Para (*pConversor)(int32_t)) {
  // The text is parsed before Executa is entered, so a row with no leading number throws from
  // std::stoi and is not turned into a "!" result. Signs are accepted: "-1" reaches
  // ConverteCondicaoVeiculo as -1 and comes back as its error message.
  return [pConversor](const std::string& pNome) { return Executa(pConversor, static_cast<int32_t>(std::stoi(pNome))); };
}

// For converters that take the code as text. The string is handed over unchanged, so rows can
// probe leading spaces and the empty string: " 101" and "" both expect csosnVazio.
template <class Para>
Conversor DeTexto(Para (*pConversor)(const std::string&)) {
  // The template arguments are spelled out because deduction would disagree: the pointer gives Arg
  // as const std::string&, while the by-value parameter pNome would give std::string. Without them
  // the call does not compile.
  return [pConversor](const std::string& pNome) { return Executa<Para, const std::string&>(pConversor, pNome); };
}

// The converters, with the names of every value of their enumeration (none for codes).
struct TConversorTestado {
  // Takes the value column of a table row and returns the target's name or a marked failure.
  Conversor Converte;
  // The coverage check walks this list. When it is empty, as for the numeric and text codes, only
  // the presence of at least one row for the converter is checked, and the choice of codes is up
  // to the table.
  std::vector<std::string> Valores;
};

// Builds both halves of an entry from one function pointer, so the list of values to cover cannot
// belong to a different enumeration than the one converted. Names added to EnumInfo are picked up
// here by themselves.
template <class De, class Para>
TConversorTestado Enumeracao(Para (*pConversor)(De)) {
  const auto& nomes = enums::EnumInfo<De>::kNames;
  return {DeEnum(pConversor), std::vector<std::string>(nomes.begin(), nomes.end())};
}

// Returns a reference to one shared map. The test takes find() and end() from separate calls and
// compares them, which is valid only because both calls reach the same object.
const std::map<std::string, TConversorTestado>& Conversores() {
  // Built on the first call and kept for the rest of the run. The keys are the text that rows of
  // kCasos use in their first column, so both spellings must change together.
  static const std::map<std::string, TConversorTestado> mapa{
      {"ConverteMotivoDesoneracao", Enumeracao(&TConvZUZi::ConverteMotivoDesoneracao)},
      {"ConverteModeloFiscalCFRef", Enumeracao(&TConvZUZi::ConverteModeloFiscalCFRef)},
      {"ConverteModalidadeBCST", Enumeracao(&TConvZUZi::ConverteModalidadeBCST)},
      {"ConverteModalidadeBC", Enumeracao(&TConvZUZi::ConverteModalidadeBC)},
      {"ConverteTipoDocumentoFiscal", Enumeracao(&TConvZUZi::ConverteTipoDocumentoFiscal)},
      {"ConverteTipoEmissao", Enumeracao(&TConvZUZi::ConverteTipoEmissao)},
      {"ConverteFinalidadeNFe", Enumeracao(&TConvZUZi::ConverteFinalidadeNFe)},
      {"ConverteIdDestinoOperacao", Enumeracao(&TConvZUZi::ConverteIdDestinoOperacao)},
      {"ConverteIndicadorPresenca", Enumeracao(&TConvZUZi::ConverteIndicadorPresenca)},
      {"ConverteTipoIntegracaoPagamento", Enumeracao(&TConvZUZi::ConverteTipoIntegracaoPagamento)},
      {"ConverteTipoOperacaoVeiculo", {DeNumero(&TConvZUZi::ConverteTipoOperacaoVeiculo), {}}},
      {"ConverteBandeiraCartao", Enumeracao(&TConvZUZi::ConverteBandeiraCartao)},
      {"ConverteCondicaoVeiculo", {DeNumero(&TConvZUZi::ConverteCondicaoVeiculo), {}}},
      {"ConverteCSOSNDeICMS", {DeTexto(&TConvZUZi::ConverteCSOSNDeICMS), {}}},
      {"ConverteCSTDeICMS", {DeTexto(&TConvZUZi::ConverteCSTDeICMS), {}}},
      {"ConverteRegimeTributario", Enumeracao(&TConvZUZi::ConverteRegimeTributario)},
      {"ConverteAmbienteSEFAZ", Enumeracao(&TConvZUZi::ConverteAmbienteSEFAZ)},
      {"ConverteModeloDocFiscal", Enumeracao(&TConvZUZi::ConverteModeloDocFiscal)},
      // Reached through the invoice class, which extends the device layer's.
      {"ConverteSerialParity", Enumeracao(&TConvZUZi::ConverteSerialParity)},
      {"ConverteSerialStop", Enumeracao(&TConvZUZi::ConverteSerialStop)},
      {"ConverteHandShake", Enumeracao(&TConvZUZi::ConverteHandShake)},
  };
  return mapa;
}

// One expectation. The members point at string literals, which live for the whole program, so rows
// can be copied or referenced freely.
struct Caso {
  const char* Conversor;
  const char* Valor;
  const char* Esperado;  // the target's name, or "!" and the message
};

// Unset values are not treated alike, so each needs its own row: rtVazio and bcVazio raise, while
// tiVazio gives tiNaoInformado and ipNaoInformado gives pcNao. Codes differ too: unknown numbers
// raise, but unknown texts give the Vazio member. A new enumerator needs a row here, or the
// coverage check fails.
const Caso kCasos[] = {
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_TAXI", "mdiTaxi"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_DEFICIENTE_FISICO", "mdiDeficienteFisico"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO", "mdiProdutorAgropecuario"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_FROTISTA_LOCADORA", "mdiFrotistaLocadora"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR", "mdiDiplomaticoConsular"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA", "mdiAmazoniaLivreComercio"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_SUFRAMA", "mdiSuframa"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO", "mdiVendaOrgaosPublicos"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_OUTROS", "mdiOutros"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR", "mdiDeficienteCondutor"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR", "mdiDeficienteNaoCondutor"},
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_ORGAO_FOMENTO", "mdiOrgaoFomento"},
    // No reason set: an item is converted all the same, to a code the writer accepts.
    {"ConverteMotivoDesoneracao", "TEnumMotivoDesoneracao_NaoDefinido", "mdiOutros"},

    {"ConverteModeloFiscalCFRef", "cfRefMaqReg", "ECFModRef2B"},
    {"ConverteModeloFiscalCFRef", "cfRefPDV", "ECFModRef2C"},
    {"ConverteModeloFiscalCFRef", "cfRefECF", "ECFModRef2D"},

    {"ConverteModalidadeBCST", "bsPrecoTabelado", "dbisPrecoTabelado"},
    {"ConverteModalidadeBCST", "bsListaNegativa", "dbisListaNegativa"},
    {"ConverteModalidadeBCST", "bsListaPositiva", "dbisListaPositiva"},
    {"ConverteModalidadeBCST", "bsListaNeutra", "dbisListaNeutra"},
    {"ConverteModalidadeBCST", "bsMargemValorAgregado", "dbisMargemValorAgregado"},
    {"ConverteModalidadeBCST", "bsPauta", "dbisPauta"},
    {"ConverteModalidadeBCST", "bsValordaOperacao", "dbisValordaOperacao"},

    {"ConverteModalidadeBC", "mbMargemValorAgregado", "dbiMargemValorAgregado"},
    {"ConverteModalidadeBC", "mbPauta", "dbiPauta"},
    {"ConverteModalidadeBC", "mbPrecoTabelado", "dbiPrecoTabelado"},
    {"ConverteModalidadeBC", "mbValorOperacao", "dbiValorOperacao"},

    {"ConverteTipoDocumentoFiscal", "tpNaoInformado", "!Não foi possível converter TEnumTipoDocumentoFiscal em TdfeTipoNFe."},
    {"ConverteTipoDocumentoFiscal", "tpEntrada", "tnEntrada"},
    {"ConverteTipoDocumentoFiscal", "tpSaida", "tnSaida"},

    {"ConverteTipoEmissao", "TEnumTipoEmissao_Normal", "teNormal"},
    {"ConverteTipoEmissao", "TEnumTipoEmissao_SVCAN", "teSVCAN"},
    {"ConverteTipoEmissao", "TEnumTipoEmissao_SVCRS", "teSVCRS"},
    {"ConverteTipoEmissao", "TEnumTipoEmissao_OffLine", "teOffLine"},

    {"ConverteFinalidadeNFe", "fnNormal", "fnNormal"},
    {"ConverteFinalidadeNFe", "fnComplementar", "fnComplementar"},
    {"ConverteFinalidadeNFe", "fnAjuste", "fnAjuste"},
    {"ConverteFinalidadeNFe", "fnDevolucao", "fnDevolucao"},
    {"ConverteFinalidadeNFe", "fnNaoDefinido", "!Não foi possível converter TEnumFinalidadeNFe em TdfeFinalidadeNFe."},

    {"ConverteIdDestinoOperacao", "doNaoInformado", "!Não foi possível converter TEnumIdDestinoOperacao em TdfeDestinoOperacao."},
    {"ConverteIdDestinoOperacao", "doOperacaoInterna", "doInterna"},
    {"ConverteIdDestinoOperacao", "doOperacaoInterestadual", "doInterestadual"},
    {"ConverteIdDestinoOperacao", "doOperacaoComExterior", "doExterior"},

    {"ConverteIndicadorPresenca", "ipNaoInformado", "pcNao"},
    {"ConverteIndicadorPresenca", "ipNaoSeAplica", "pcNao"},
    {"ConverteIndicadorPresenca", "ipOperacaoPresencial", "pcPresencial"},
    {"ConverteIndicadorPresenca", "ipOperacaoPelaInternet", "pcInternet"},
    {"ConverteIndicadorPresenca", "ipOperacaoPorTelefone", "pcTeleatendimento"},
    {"ConverteIndicadorPresenca", "ipNFCeEmOperacaoEntregaADomicilio", "pcEntregaDomicilio"},
    {"ConverteIndicadorPresenca", "ipOperacaoPresForaEstab", "pcPresencialForaEstabelecimento"},
    {"ConverteIndicadorPresenca", "ipOperacaoNaoPresencial", "pcOutros"},

    {"ConverteTipoIntegracaoPagamento", "tiVazio", "tiNaoInformado"},
    {"ConverteTipoIntegracaoPagamento", "tiIntegradoTEF", "tiPagIntegrado"},
    {"ConverteTipoIntegracaoPagamento", "tiNaoIntegradoPOS", "tiPagNaoIntegrado"},

    {"ConverteTipoOperacaoVeiculo", "1", "toVendaConcessionaria"},
    {"ConverteTipoOperacaoVeiculo", "2", "toFaturamentoDireto"},
    {"ConverteTipoOperacaoVeiculo", "3", "toVendaDireta"},
    {"ConverteTipoOperacaoVeiculo", "9", "toOutros"},
    {"ConverteTipoOperacaoVeiculo", "4", "!Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: 4"},
    {"ConverteTipoOperacaoVeiculo", "0", "!Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: 0"},

    {"ConverteBandeiraCartao", "bcVazio", "!Não foi possível converter TEnumBandeiraCartao em TdfeBandeiraCartao."},
    {"ConverteBandeiraCartao", "bcVisa", "bcVisa"},
    {"ConverteBandeiraCartao", "bcMastercard", "bcMasterCard"},
    {"ConverteBandeiraCartao", "bcAmericanExpress", "bcAmericanExpress"},
    {"ConverteBandeiraCartao", "bcSorocred", "bcSorocred"},
    {"ConverteBandeiraCartao", "bcDinersClub", "bcDinersClub"},
    {"ConverteBandeiraCartao", "bcElo", "bcElo"},
    {"ConverteBandeiraCartao", "bcHipercard", "bcHipercard"},
    {"ConverteBandeiraCartao", "bcAura", "bcAura"},
    {"ConverteBandeiraCartao", "bcCabal", "bcCabal"},
    // Not the brand that follows bcCabal in the component's longer list.
    {"ConverteBandeiraCartao", "bcOutros", "bcOutros"},

    {"ConverteCondicaoVeiculo", "1", "cvAcabado"},
    {"ConverteCondicaoVeiculo", "2", "cvInacabado"},
    {"ConverteCondicaoVeiculo", "3", "cvSemiAcabado"},
    {"ConverteCondicaoVeiculo", "-1", "!Erro ao definir a Condição do Veículo.\r\nNúmero da Condição é inválida: -1"},

    {"ConverteCSOSNDeICMS", "101", "csosn101"},
    {"ConverteCSOSNDeICMS", "102", "csosn102"},
    {"ConverteCSOSNDeICMS", "103", "csosn103"},
    {"ConverteCSOSNDeICMS", "201", "csosn201"},
    {"ConverteCSOSNDeICMS", "202", "csosn202"},
    {"ConverteCSOSNDeICMS", "203", "csosn203"},
    {"ConverteCSOSNDeICMS", "300", "csosn300"},
    {"ConverteCSOSNDeICMS", "400", "csosn400"},
    {"ConverteCSOSNDeICMS", "500", "csosn500"},
    {"ConverteCSOSNDeICMS", "900", "csosn900"},
    {"ConverteCSOSNDeICMS", "9000", "csosnVazio"},
    {"ConverteCSOSNDeICMS", " 101", "csosnVazio"},
    {"ConverteCSOSNDeICMS", "", "csosnVazio"},

    {"ConverteCSTDeICMS", "00", "cst00"},
    {"ConverteCSTDeICMS", "02", "cst02"},
    {"ConverteCSTDeICMS", "10", "cst10"},
    {"ConverteCSTDeICMS", "15", "cst15"},
    {"ConverteCSTDeICMS", "20", "cst20"},
    {"ConverteCSTDeICMS", "30", "cst30"},
    {"ConverteCSTDeICMS", "40", "cst40"},
    {"ConverteCSTDeICMS", "41", "cst41"},
    {"ConverteCSTDeICMS", "45", "cst45"},
    {"ConverteCSTDeICMS", "50", "cst50"},
    {"ConverteCSTDeICMS", "51", "cst51"},
    {"ConverteCSTDeICMS", "53", "cst53"},
    {"ConverteCSTDeICMS", "60", "cst60"},
    {"ConverteCSTDeICMS", "61", "cst61"},
    {"ConverteCSTDeICMS", "70", "cst70"},
    {"ConverteCSTDeICMS", "80", "cst80"},
    {"ConverteCSTDeICMS", "81", "cst81"},
    {"ConverteCSTDeICMS", "90", "cst90"},
    {"ConverteCSTDeICMS", "0", "cstVazio"},
    {"ConverteCSTDeICMS", " 00", "cstVazio"},

    {"ConverteRegimeTributario", "rtVazio", "!Regime Tributário não informado ou inválido [TConvZUZi.ConverteRegimeTributario]."},
    {"ConverteRegimeTributario", "rtSimplesNacional", "crtSimplesNacional"},
    {"ConverteRegimeTributario", "rtSimplesNacionalEx", "crtSimplesExcessoReceita"},
    {"ConverteRegimeTributario", "rtRegimeNormal", "crtRegimeNormal"},

    {"ConverteAmbienteSEFAZ", "amProducao", "taProducao"},
    {"ConverteAmbienteSEFAZ", "amHomologacao", "taHomologacao"},

    {"ConverteModeloDocFiscal", "mdCupomFiscal", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdNFCe", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdNFe", "moNFe"},
    {"ConverteModeloDocFiscal", "mdCFeSAT", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdNFSe", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdInvalido", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdVazio", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdCTe", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdMDFe", "moNFCe"},
    {"ConverteModeloDocFiscal", "mdNotaManual", "moNFCe"},

    {"ConverteSerialParity", "TEnumSerialParity_None", "pNone"},
    {"ConverteSerialParity", "TEnumSerialParity_Odd", "pOdd"},
    {"ConverteSerialParity", "TEnumSerialParity_Even", "pEven"},
    {"ConverteSerialParity", "TEnumSerialParity_Mark", "pMark"},
    {"ConverteSerialParity", "TEnumSerialParity_Space", "pSpace"},
    {"ConverteSerialStop", "TEnumSerialStop_1", "s1"},
    {"ConverteSerialStop", "TEnumSerialStop_1eMeio", "s1eMeio"},
    {"ConverteSerialStop", "TEnumSerialStop_2", "s2"},
    {"ConverteHandShake", "TEnumHandShake_Nenhum", "hsNenhum"},
    {"ConverteHandShake", "TEnumHandShake_XON_XOFF", "hsXON_XOFF"},
    {"ConverteHandShake", "TEnumHandShake_RTS_CTS", "hsRTS_CTS"},
    {"ConverteHandShake", "TEnumHandShake_DTR_DSR", "hsDTR_DSR"},
};

// Works in two passes: the first runs the rows and notes which were seen, the second compares
// those notes with the registered converters and their values.
TEST(TConvZUZiTest, CadaValorDaTabelaDaOResultadoOuAMensagemDoConversor) {
  // Maps each converter's name to the source values that had a row.
  std::map<std::string, std::set<std::string>> cobertos;
  for (const Caso& caso : kCasos) {
    const auto conversor = Conversores().find(caso.Conversor);
    // Fatal on purpose, since the next statement dereferences the iterator. A row naming an
    // unregistered converter stops the test here.
    ASSERT_NE(conversor, Conversores().end()) << caso.Conversor;
    // Non-fatal, so one run reports each wrong pair. The comparison is of the whole text,
    // including accents and the "\r\n" inside messages.
    EXPECT_EQ(conversor->second.Converte(caso.Valor), caso.Esperado) << caso.Conversor << "(" << caso.Valor << ")";
    // Recorded whether or not the comparison held: coverage means that a row exists, and a wrong
    // result is reported separately.
    cobertos[caso.Conversor].insert(caso.Valor);
  }
  // Every converter is in the table, and so is every value of the enumeration it takes.
  for (const auto& [nome, conversor] : Conversores()) {
    // Must come before the loop below, because cobertos[nome] inserts an empty set for an absent
    // name and contains() would then answer true.
    EXPECT_TRUE(cobertos.contains(nome)) << nome;
    // A converter with no rows yields an empty set here, so each of its values is listed as
    // lacking a case.
    for (const std::string& valor : conversor.Valores)
      EXPECT_TRUE(cobertos[nome].contains(valor)) << nome << " sem caso para " << valor;
  }
}

// These inputs have no enumerator name, so the string table cannot express them; the converters
// are called directly with cast integers.
TEST(TConvZUZiTest, ValorForaDaEnumeracaoFalhaComAMensagemDoConversor) {
  // Values the program never makes, as a corrupt stored code could: the pair lists end.
  EXPECT_THROW(
      {
        try {
          // The result is ignored. If the call returned normally, the catch would be skipped and
          // EXPECT_THROW would report that nothing was thrown.
          TConvZUZi::ConverteModeloFiscalCFRef(static_cast<enums::TEnumModeloFiscalCFRef>(9));
        } catch (const platform::Exception& e) {
          // The text is checked inside the catch because EXPECT_THROW itself looks only at the
          // exception's type.
          EXPECT_EQ(e.Message(), "Não foi possível converter TEnumModeloFiscalCFRef em TdfeECFModRef.");
          // Rethrown so that the surrounding EXPECT_THROW still sees the exception; swallowing it
          // would make the expectation fail.
          throw;
        }
      },
      platform::Exception);
  // Only the type of the exception is checked here and in the next call, not the wording.
  EXPECT_THROW(TConvZUZi::ConverteTipoEmissao(static_cast<enums::TEnumTipoEmissao>(9)), platform::Exception);
  // Covers the device layer's converters as well, which are expected to fail with the same
  // exception type as the invoice ones.
  EXPECT_THROW(TConvZUZi::ConverteSerialStop(static_cast<enums::TEnumSerialStop>(9)), platform::Exception);
}

}  // namespace
}  // namespace vx::invoice
