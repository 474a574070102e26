/*
 * Checks the lookups between a table's code, name and description in both directions, each as rows
 * of expected values run through a loop.
 */
#include "dataload/tabelas_carga.h"

namespace vx::dataload {
namespace {

TEST(TabelasCargaTest, NamesDescriptionsAndCodes) {
  struct Caso {
    int32_t codigo;
    std::string nome, descricao;
  } casos[] = {
      {1, "iniciocarga", ""},
      {3, "cartaotaxas", "Taxas de Cartão"},
      {47, "47", ""},
      {61, "cambio", "Câmbio"},
      {92, "parametrocfgsistema", "Parâmetros de Configuração de Sistema"},
      {999, "nossonumero", "Nosso Número"},
      {0, "0", ""},
  };
  // A code without a name gives its digits as the name and an empty description.
  for (const auto& c : casos) {
    EXPECT_EQ(c.nome, GetNomeTabela(c.codigo)) << c.codigo;
    EXPECT_EQ(c.descricao, GetDescricaoTabela(c.codigo)) << c.codigo;
  }
}

TEST(TabelasCargaTest, CodeOfANameInAnyCase) {
  struct Caso {
    std::string nome;
    int32_t codigo;
  } casos[] = {
      {"Produto", 41},     {"TipoEntrega", 82},    {"AliquotaValidade", 75}, {"CARTAOTAXA", 3},
      {"cartaotaxas", 3},  {"UniaoGrade", 803},    {"NumeracaoNota", 530},   {"iniciocarga", 0},
      {"47", 0},           {"", 0},                {"Câmbio", 0},            {"produto ", 0},
  };
  // 0 is the answer for no match; matching ignores case but not a trailing space, and
  // "iniciocarga" gives 0 although code 1 has that name.
  for (const auto& c : casos) EXPECT_EQ(c.codigo, GetCodigoTabela(c.nome)) << c.nome;
}

}  // namespace
}  // namespace vx::dataload
