// The event records: the authority read from the key, the titles of the event types, the
// standard conditions of use, the copy of a record and the electronic-document error.
#include <memory>

#include "invoice/model/dfe_exception.h"
#include "invoice/model/evento_modelo.h"
#include "invoice/model_arvore.h"

namespace vx::invoice::evento {
namespace {

// A stored authority wins whenever it is not zero, so 91 is returned although the key starts with
// 35. With zero stored, the first two characters of the key are read as a number, and the result
// stays 0 unless both are digits: "3" is too short, "X5" and " 5" hold something else.
TEST(ModeloEvento, COrgaoFallsBackToTheStateOfTheKey) {
  struct Caso {
    int32_t guardado;
    const char* chave;
    int32_t lido;
  } casos[] = {
      {0, "35240112345678000195550010000001231000001234", 35},
      {91, "35240112345678000195550010000001231000001234", 91},
      {0, "", 0},
      {0, "3", 0},
      {0, "X5240112", 0},
      {0, " 5", 0},
  };
  for (const auto& c : casos) {
    TInfEvento ev;
    ev.SetcOrgao(c.guardado);
    ev.chNFe = c.chave;
    EXPECT_EQ(ev.cOrgao(), c.lido) << c.guardado << " " << c.chave;
  }
}

// Two texts exist for each type: DescEvento depends on the record's tpEvento, while the static
// DescricaoTipoEvento gives a title. A type without a description yields an empty text from the
// first but "Não Definido" from the second, so the two can't stand in for each other.
TEST(ModeloEvento, DescriptionsOfTheEventTypes) {
  struct Caso {
    TdfeTpEvento tipo;
    const char* desc;
    const char* titulo;
  } casos[] = {
      {TdfeTpEvento::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
      {TdfeTpEvento::teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
      {TdfeTpEvento::teEPECNFe, "EPEC", "EPEC"},
      {TdfeTpEvento::teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao",
       "Cancelamento de Pedido de Prorrogacao"},
      {TdfeTpEvento::teConcFinanceira, "ECONF", "ECONF"},
      {TdfeTpEvento::teCancConcFinanceira, "Cancelamento Conciliação Financeira",
       "Cancelamento Conciliação Financeira"},
      {TdfeTpEvento::teNaoMapeado, "", "Não Definido"},
      {TdfeTpEvento::teRegistroPassagemMDFe, "", "Não Definido"},
  };
  for (const auto& c : casos) {
    TInfEvento ev;
    ev.tpEvento = c.tipo;
    EXPECT_EQ(ev.DescEvento(), c.desc) << c.desc;
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(c.tipo), c.titulo) << c.titulo;
  }
}

TEST(ModeloEvento, TipoEventoIsTheEventCode) {
  TInfEvento ev;
  ev.tpEvento = TdfeTpEvento::teCCe;
  EXPECT_EQ(ev.TipoEvento(), "110110");
  // A value outside the named event types must give an empty code.
  ev.tpEvento = static_cast<TdfeTpEvento>(250);
  EXPECT_EQ(ev.TipoEvento(), "");
}

TEST(ModeloEvento, AnEmptyConditionOfUseBecomesTheStandardText) {
  TDetEvento det;
  // The standard text comes from setting an empty value, not from reading one: a record whose
  // setter was never called still reads empty.
  EXPECT_EQ(det.xCondUso(), "");
  det.SetxCondUso("");
  // size() counts bytes, so adding accents to the standard text would change this figure even if
  // the wording stayed the same.
  EXPECT_EQ(det.xCondUso().size(), 525u);
  EXPECT_EQ(det.xCondUso().substr(0, 28), "A Carta de Correcao e discip");
  EXPECT_EQ(det.xCondUso().substr(det.xCondUso().size() - 20), "emissao ou de saida.");
  det.SetxCondUso("outro texto");
  EXPECT_EQ(det.xCondUso(), "outro texto");
}

TEST(ModeloEvento, ANewReconciledPaymentStartsFresh) {
  TDetEvento det;
  // This differs from the payments of the invoice itself, which start with no brand at all.
  EXPECT_EQ(det.detPag.New().tBand, TdfeBandeiraCartao::bcVisa);
}

TEST(ModeloEvento, AssignCopiesTheWholeRecord) {
  auto origem = std::make_unique<TInfEvento>();
  teste::PreencherTudo(*origem, 0);
  const auto antes = teste::DescreverTudo(*origem);
  TInfEvento copia;
  copia.Assign(*origem);
  // Refilling the source before freeing it exposes shared parts: a field still tied to the source
  // would now show a number above 5000 instead of its value from the first fill.
  teste::PreencherTudo(*origem, 5000);
  origem.reset();
  EXPECT_EQ(teste::DescreverTudo(copia), antes);

  auto resposta = std::make_unique<TRetInfEvento>();
  teste::PreencherTudo(*resposta, 0);
  TRetInfEvento outra;
  outra.Assign(*resposta);
  // The source is alive and unchanged here, so this half checks that no visited field is left out
  // of the copy, not that the copy is independent.
  EXPECT_EQ(teste::DescreverTudo(outra), teste::DescreverTudo(*resposta));
}

TEST(ModeloEvento, TheElectronicDocumentErrorCarriesItsMessage) {
  for (const auto& e : {EZUZiDFeException::Create("Certificado não informado."),
                        EZUZiDFeException::CreateDef("Certificado não informado.")}) {
    EXPECT_EQ(e.Message(), "Certificado não informado.");
    EXPECT_EQ(e.ClassName(), "EZUZiDFeException");
  }
  // Handlers written for the base EZUZiException must also receive this error, with its text
  // available through what().
  try {
    throw EZUZiDFeException("Falha");
  } catch (const EZUZiException& e) {
    EXPECT_STREQ(e.what(), "Falha");
  }
}

}  // namespace
}  // namespace vx::invoice::evento
