// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::dataload {

// The importer that owns a step.
enum TObjetoCarga : uint8_t { ocConfiguracao, ocParticipante, ocProduto };
// The date window a step asks for: none, from the load's start, or from the start to the run's mark.
enum TJanelaCarga : uint8_t { jcNenhuma, jcInicio, jcInicioFim };
// The filters a step adds, as bits.
enum TFiltroCarga : uint16_t { fcaFilial = 1, fcaECF = 2, fcaEstoque = 4, fcaAtivo = 8, fcaStatusParticipante = 16, fcaUsuario = 32, fcaSaldo = 64, fcaPreco = 128, fcaLote = 256 };
// When a step runs.
enum TPortaCarga : uint8_t { ptNenhuma, ptConfiguracao, ptProduto, ptProdutoOuConfiguracao, ptReplicaEstoque, ptCargaPosterior };
// How the older schema's run differs at the step.
enum TDiferencaLegado : uint8_t { dlNenhuma, dlInicio, dlInternas, dlPlano, dlPlanoFator, dlParticipantes, dlDesativa, dlApelido, dlSoInicio, dlPlanoFilial, dlSaldo, dlPreco, dlCupomUso, dlSemConsulta };

// One step of the load, held as plain data. The rows below are filled by position, so the order of
// these members is part of their meaning: moving one here means moving it in the generator's rows
// as well. For example, the "ImportaSaldo" row reads as the product importer, table 77, a window
// with a start only, three filters, the ptReplicaEstoque gate and the dlSaldo difference.
struct TEtapaCarga {
  // A view of a string literal, which lasts as long as the program. A row built from a temporary
  // string would be left pointing at freed memory.
  std::string_view Operacao;
  // Steps of different importers are interleaved: "ImportaEstoque" belongs to the product importer
  // but stands between two configuration steps, "ImportaCidade" and "ImportaConta". Grouping the
  // steps by importer would therefore change the order of the load.
  TObjetoCarga Objeto;
  // The table code, not a position: the first row has 803 and the second 64. kDependenciasCarga
  // refers to steps by this number, and the re-import compares its table codes with 36, 38 and 77,
  // which here are "ImportaPlano", "ImportaPlanoFilial" and "ImportaSaldo". A changed code has to
  // change in those places too.
  int32_t Codigo;
  // jcInicio leaves the end open, as for "ImportaProduto", while jcInicioFim also stops at the
  // run's mark, as for "ImportaEAN". The re-import has window values of its own, beginning with
  // jr, which must not be mixed with these.
  TJanelaCarga Janela;
  // A sum of TFiltroCarga bits, where 0 adds no filter. "ImportaSaldo" has 1 + 4 + 64 = 69 and
  // "ImportaLote" has 1 + 4 + 256 = 261. That last bit does not fit in eight bits, so the field
  // needs its sixteen. Test a filter with &, not with ==, because a step may carry several.
  uint16_t Filtros;
  // ptNenhuma sets no condition of its own, as for "ImportaProduto" and "ImportaAliquota", whereas
  // "ImportaEAN" depends on ptProduto. A gate is separate from a dependency:
  // "ImportaGatilhoProduto" has no gate here, yet its code, 902, waits for table 41 in
  // kDependenciasCarga.
  TPortaCarga Porta;
  // dlNenhuma marks a step with no difference. Some values serve a single row, such as dlSaldo,
  // while dlDesativa is shared by "ImportaKit" and "ImportaCampanhaPromocaoGatilho", so a change
  // to how it is handled touches both.
  TDiferencaLegado Legado;
};

// The order of the rows carries meaning: participants (34), products (41) and price tables (46)
// come before the steps that kDependenciasCarga makes wait for them. A new row must keep to that.
// The size is written out, so an extra row does not compile, but a missing one would leave a last
// step with an empty name and code 0.
inline constexpr std::array<TEtapaCarga, 80> kSequenciaCarga{{
    {"ImportaUniaoDeGrades", ocProduto, 803, jcInicioFim, 0, ptCargaPosterior, dlInicio},
    {"ImportaChave", ocConfiguracao, 64, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaSQL", ocConfiguracao, 69, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaFuncionalidade", ocConfiguracao, 70, jcNenhuma, 0, ptConfiguracao, dlInternas},
    {"ImportaParametroCfgSistema", ocConfiguracao, 92, jcInicioFim, fcaFilial | fcaECF, ptConfiguracao, dlNenhuma},
    {"ImportaGabarito", ocConfiguracao, 62, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPais", ocConfiguracao, 33, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaUnidadeFederativa", ocConfiguracao, 49, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCidade", ocConfiguracao, 10, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaEstoque", ocProduto, 22, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaConta", ocConfiguracao, 16, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaSangriaReforco", ocConfiguracao, 44, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaSerie", ocConfiguracao, 45, jcNenhuma, fcaFilial | fcaECF, ptConfiguracao, dlNenhuma},
    {"ImportaNatureza", ocConfiguracao, 30, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCfop", ocConfiguracao, 76, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOutrosMeios", ocConfiguracao, 32, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaUnidadeNegocio", ocConfiguracao, 50, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPortador", ocConfiguracao, 39, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCartao", ocConfiguracao, 2, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaContaCorrente", ocParticipante, 17, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaMoeda", ocConfiguracao, 29, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCambio", ocConfiguracao, 61, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaFidelizacao", ocConfiguracao, 81, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCategoria1", ocParticipante, 4, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCategoria2", ocParticipante, 5, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCategoria3", ocParticipante, 6, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaGrupoImagem", ocProduto, 60, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaDepartamento", ocProduto, 18, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaClasse1", ocProduto, 11, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaClasse2", ocProduto, 12, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaClasse3", ocProduto, 13, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaClasse4", ocProduto, 14, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPeriodo", ocConfiguracao, 93, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaObservacaoFiscal", ocConfiguracao, 31, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaFinanceira", ocConfiguracao, 84, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPlano", ocConfiguracao, 36, jcInicioFim, 0, ptConfiguracao, dlPlano},
    {"ImportaPlanoCartao", ocConfiguracao, 37, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPlanoFator", ocConfiguracao, 83, jcInicioFim, 0, ptConfiguracao, dlPlanoFator},
    {"ImportaFeriado", ocConfiguracao, 66, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaTipoDeEndereco", ocConfiguracao, 79, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaTipoDeEntrega", ocConfiguracao, 82, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOsClasse1", ocConfiguracao, 86, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOsClasse2", ocConfiguracao, 87, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOsSituacao", ocConfiguracao, 88, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOsFluxo", ocConfiguracao, 89, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaParticipanteETabelasFilhas", ocParticipante, 34, jcInicioFim, fcaStatusParticipante, ptNenhuma, dlParticipantes},
    {"ImportaProduto", ocProduto, 41, jcInicio, fcaAtivo, ptNenhuma, dlNenhuma},
    {"ImportaEAN", ocProduto, 19, jcInicioFim, 0, ptProduto, dlNenhuma},
    {"ImportaKit", ocProduto, 28, jcInicio, 0, ptProduto, dlDesativa},
    {"ImportaImpostoUF", ocProduto, 26, jcInicio, 0, ptProduto, dlNenhuma},
    {"ImportaCorrespondenteBancario", ocConfiguracao, 65, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaFilial", ocConfiguracao, 23, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaCartaoTaxas", ocConfiguracao, 3, jcInicioFim, 0, ptConfiguracao, dlNenhuma},
    {"ImportaUsuario", ocConfiguracao, 51, jcInicio, fcaUsuario, ptConfiguracao, dlApelido},
    {"ImportaMedico", ocParticipante, 56, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaMotivoDevolucao", ocConfiguracao, 55, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaMotivoPreco", ocConfiguracao, 71, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaConcorrente", ocParticipante, 72, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaAdicional", ocProduto, 78, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaOmnichannel", ocConfiguracao, 91, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaImpostoCidade", ocProduto, 25, jcInicioFim, 0, ptProduto, dlNenhuma},
    {"ImportaAliquota", ocProduto, 75, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaAdicionalProduto", ocProduto, 80, jcInicio, fcaAtivo, ptProdutoOuConfiguracao, dlSoInicio},
    {"ImportaConfiguracao", ocConfiguracao, 15, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaTabelaPreco", ocProduto, 46, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaECF", ocConfiguracao, 20, jcNenhuma, 0, ptConfiguracao, dlNenhuma},
    {"ImportaPlanoFilial", ocConfiguracao, 38, jcInicioFim, 0, ptConfiguracao, dlPlanoFilial},
    {"ImportaProdutoFilial", ocProduto, 42, jcInicio, fcaFilial, ptProduto, dlNenhuma},
    {"ImportaPromocao", ocProduto, 43, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaSaldo", ocProduto, 77, jcInicio, fcaFilial | fcaEstoque | fcaSaldo, ptReplicaEstoque, dlSaldo},
    {"ImportaPrecoTabelaPreco", ocProduto, 40, jcInicio, fcaFilial | fcaPreco, ptNenhuma, dlPreco},
    {"ImportaLote", ocProduto, 73, jcInicio, fcaFilial | fcaEstoque | fcaLote, ptNenhuma, dlNenhuma},
    {"ImportaCampanhaPromocao", ocProduto, 900, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaCampanhaPromocaoGatilho", ocProduto, 901, jcInicioFim, 0, ptNenhuma, dlDesativa},
    {"ImportaGatilhoProduto", ocProduto, 902, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaGatilhoCliente", ocProduto, 903, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaGatilhoAplicacao", ocProduto, 904, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaCupomDesconto", ocProduto, 905, jcInicioFim, 0, ptNenhuma, dlNenhuma},
    {"ImportaCupomDescontoUso", ocProduto, 906, jcInicioFim, 0, ptNenhuma, dlCupomUso},
    {"ImportaNossoNumero", ocParticipante, 999, jcNenhuma, 0, ptNenhuma, dlSemConsulta},
}};

// A table whose rows need the rows of another: its window waits while that one cannot finish.
struct TDependenciaCarga {
  // The table that waits. Not every code here has a step of its own: 21, 85, 35, 24, 48, 27 and
  // 63, which all need 34, appear in no row of kSequenciaCarga. A search for the step of a code
  // must allow for finding none.
  int32_t Codigo;
  // The table that has to finish first. It holds a single code, so a table with two needs takes
  // two entries. The codes used are 34, 41 and 46, and each has its step above.
  int32_t Precisa;
};

// Code 40 is listed twice, once for 41 and once for 46, so a search must go through all the
// entries instead of stopping at the first match. If 41 cannot finish, ten tables wait: 19, 28,
// 26, 25, 42, 80, 73, 77, 40 and 902. No needed table is itself a waiting one, so there are no
// chains to follow; an entry that made 34, 41 or 46 wait would end that.
inline constexpr std::array<TDependenciaCarga, 19> kDependenciasCarga{{
    {21, 34},
    {85, 34},
    {35, 34},
    {24, 34},
    {48, 34},
    {27, 34},
    {63, 34},
    {19, 41},
    {28, 41},
    {26, 41},
    {25, 41},
    {42, 41},
    {80, 41},
    {73, 41},
    {77, 41},
    {40, 41},
    {40, 46},
    {902, 41},
    {903, 34},
}};

}  // namespace vx::dataload
