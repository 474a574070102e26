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

struct TEtapaCarga {
  std::string_view Operacao;
  TObjetoCarga Objeto;
  int32_t Codigo;
  TJanelaCarga Janela;
  uint16_t Filtros;
  TPortaCarga Porta;
};

inline constexpr std::array<TEtapaCarga, 80> kSequenciaCarga{{
    {"ImportaUniaoDeGrades", ocProduto, 803, jcInicioFim, 0, ptCargaPosterior},
    {"ImportaChave", ocConfiguracao, 64, jcNenhuma, 0, ptConfiguracao},
    {"ImportaSQL", ocConfiguracao, 69, jcNenhuma, 0, ptConfiguracao},
    {"ImportaFuncionalidade", ocConfiguracao, 70, jcNenhuma, 0, ptConfiguracao},
    {"ImportaParametroCfgSistema", ocConfiguracao, 92, jcInicioFim, fcaFilial | fcaECF, ptConfiguracao},
    {"ImportaGabarito", ocConfiguracao, 62, jcNenhuma, 0, ptConfiguracao},
    {"ImportaPais", ocConfiguracao, 33, jcInicioFim, 0, ptConfiguracao},
    {"ImportaUnidadeFederativa", ocConfiguracao, 49, jcInicioFim, 0, ptConfiguracao},
    {"ImportaCidade", ocConfiguracao, 10, jcInicioFim, 0, ptConfiguracao},
    {"ImportaEstoque", ocProduto, 22, jcNenhuma, 0, ptConfiguracao},
    {"ImportaConta", ocConfiguracao, 16, jcInicioFim, 0, ptConfiguracao},
    {"ImportaSangriaReforco", ocConfiguracao, 44, jcNenhuma, 0, ptConfiguracao},
    {"ImportaSerie", ocConfiguracao, 45, jcNenhuma, fcaFilial | fcaECF, ptConfiguracao},
    {"ImportaNatureza", ocConfiguracao, 30, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCfop", ocConfiguracao, 76, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOutrosMeios", ocConfiguracao, 32, jcNenhuma, 0, ptConfiguracao},
    {"ImportaUnidadeNegocio", ocConfiguracao, 50, jcNenhuma, 0, ptConfiguracao},
    {"ImportaPortador", ocConfiguracao, 39, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCartao", ocConfiguracao, 2, jcNenhuma, 0, ptConfiguracao},
    {"ImportaContaCorrente", ocParticipante, 17, jcNenhuma, 0, ptConfiguracao},
    {"ImportaMoeda", ocConfiguracao, 29, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCambio", ocConfiguracao, 61, jcInicioFim, 0, ptConfiguracao},
    {"ImportaFidelizacao", ocConfiguracao, 81, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCategoria1", ocParticipante, 4, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCategoria2", ocParticipante, 5, jcNenhuma, 0, ptConfiguracao},
    {"ImportaCategoria3", ocParticipante, 6, jcNenhuma, 0, ptConfiguracao},
    {"ImportaGrupoImagem", ocProduto, 60, jcNenhuma, 0, ptConfiguracao},
    {"ImportaDepartamento", ocProduto, 18, jcNenhuma, 0, ptConfiguracao},
    {"ImportaClasse1", ocProduto, 11, jcNenhuma, 0, ptConfiguracao},
    {"ImportaClasse2", ocProduto, 12, jcNenhuma, 0, ptConfiguracao},
    {"ImportaClasse3", ocProduto, 13, jcNenhuma, 0, ptConfiguracao},
    {"ImportaClasse4", ocProduto, 14, jcNenhuma, 0, ptConfiguracao},
    {"ImportaPeriodo", ocConfiguracao, 93, jcNenhuma, 0, ptConfiguracao},
    {"ImportaObservacaoFiscal", ocConfiguracao, 31, jcNenhuma, 0, ptConfiguracao},
    {"ImportaFinanceira", ocConfiguracao, 84, jcNenhuma, 0, ptConfiguracao},
    {"ImportaPlano", ocConfiguracao, 36, jcInicioFim, 0, ptConfiguracao},
    {"ImportaPlanoCartao", ocConfiguracao, 37, jcInicioFim, 0, ptConfiguracao},
    {"ImportaPlanoFator", ocConfiguracao, 83, jcInicioFim, 0, ptConfiguracao},
    {"ImportaFeriado", ocConfiguracao, 66, jcNenhuma, 0, ptConfiguracao},
    {"ImportaTipoDeEndereco", ocConfiguracao, 79, jcNenhuma, 0, ptConfiguracao},
    {"ImportaTipoDeEntrega", ocConfiguracao, 82, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOsClasse1", ocConfiguracao, 86, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOsClasse2", ocConfiguracao, 87, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOsSituacao", ocConfiguracao, 88, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOsFluxo", ocConfiguracao, 89, jcNenhuma, 0, ptConfiguracao},
    {"ImportaParticipanteETabelasFilhas", ocParticipante, 34, jcInicioFim, fcaStatusParticipante, ptNenhuma},
    {"ImportaProduto", ocProduto, 41, jcInicio, fcaAtivo, ptNenhuma},
    {"ImportaEAN", ocProduto, 19, jcInicioFim, 0, ptProduto},
    {"ImportaKit", ocProduto, 28, jcInicio, 0, ptProduto},
    {"ImportaImpostoUF", ocProduto, 26, jcInicio, 0, ptProduto},
    {"ImportaCorrespondenteBancario", ocConfiguracao, 65, jcNenhuma, 0, ptConfiguracao},
    {"ImportaFilial", ocConfiguracao, 23, jcInicioFim, 0, ptConfiguracao},
    {"ImportaCartaoTaxas", ocConfiguracao, 3, jcInicioFim, 0, ptConfiguracao},
    {"ImportaUsuario", ocConfiguracao, 51, jcInicio, fcaUsuario, ptConfiguracao},
    {"ImportaMedico", ocParticipante, 56, jcNenhuma, 0, ptConfiguracao},
    {"ImportaMotivoDevolucao", ocConfiguracao, 55, jcNenhuma, 0, ptConfiguracao},
    {"ImportaMotivoPreco", ocConfiguracao, 71, jcNenhuma, 0, ptConfiguracao},
    {"ImportaConcorrente", ocParticipante, 72, jcNenhuma, 0, ptConfiguracao},
    {"ImportaAdicional", ocProduto, 78, jcNenhuma, 0, ptConfiguracao},
    {"ImportaOmnichannel", ocConfiguracao, 91, jcNenhuma, 0, ptConfiguracao},
    {"ImportaImpostoCidade", ocProduto, 25, jcInicioFim, 0, ptProduto},
    {"ImportaAliquota", ocProduto, 75, jcInicioFim, 0, ptNenhuma},
    {"ImportaAdicionalProduto", ocProduto, 80, jcInicio, fcaAtivo, ptProdutoOuConfiguracao},
    {"ImportaConfiguracao", ocConfiguracao, 15, jcNenhuma, 0, ptConfiguracao},
    {"ImportaTabelaPreco", ocProduto, 46, jcNenhuma, 0, ptConfiguracao},
    {"ImportaECF", ocConfiguracao, 20, jcNenhuma, 0, ptConfiguracao},
    {"ImportaPlanoFilial", ocConfiguracao, 38, jcInicioFim, 0, ptConfiguracao},
    {"ImportaProdutoFilial", ocProduto, 42, jcInicio, fcaFilial, ptProduto},
    {"ImportaPromocao", ocProduto, 43, jcInicioFim, 0, ptNenhuma},
    {"ImportaSaldo", ocProduto, 77, jcInicio, fcaFilial | fcaEstoque | fcaSaldo, ptReplicaEstoque},
    {"ImportaPrecoTabelaPreco", ocProduto, 40, jcInicio, fcaFilial | fcaPreco, ptNenhuma},
    {"ImportaLote", ocProduto, 73, jcInicio, fcaFilial | fcaEstoque | fcaLote, ptNenhuma},
    {"ImportaCampanhaPromocao", ocProduto, 900, jcInicioFim, 0, ptNenhuma},
    {"ImportaCampanhaPromocaoGatilho", ocProduto, 901, jcInicioFim, 0, ptNenhuma},
    {"ImportaGatilhoProduto", ocProduto, 902, jcInicioFim, 0, ptNenhuma},
    {"ImportaGatilhoCliente", ocProduto, 903, jcInicioFim, 0, ptNenhuma},
    {"ImportaGatilhoAplicacao", ocProduto, 904, jcInicioFim, 0, ptNenhuma},
    {"ImportaCupomDesconto", ocProduto, 905, jcInicioFim, 0, ptNenhuma},
    {"ImportaCupomDescontoUso", ocProduto, 906, jcInicioFim, 0, ptNenhuma},
    {"ImportaNossoNumero", ocParticipante, 999, jcNenhuma, 0, ptNenhuma},
}};

}  // namespace vx::dataload
