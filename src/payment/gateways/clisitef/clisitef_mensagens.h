// generated from tools/gen/tef data (clisitef_mensagens.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The texts of the CliSiTef library's initialisation and transaction codes.
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::payment::gateways {

// Two constant tables pair CliSiTef status codes with the Portuguese text shown for them, one for
// initialisation and one for transactions. The initialisation codes are positive and the
// transaction codes negative, so no code appears in both. Neither table has a row for 0 and both
// skip numbers, so a row has to be found by comparing Codigo, and a code without a row needs a
// fallback of its own.
struct TMensagemCliSiTef {
  int32_t Codigo;
  // Views a string literal, which lives as long as the program, so a copied row stays valid; a
  // view of a temporary string would dangle.
  std::string_view Mensagem;
};

// Position is not the code: 6 sits at index 3 because 4 and 5 are absent. The declared size must
// match the rows, since an extra row does not compile and a missing one leaves a last entry with
// code 0 and empty text.
inline constexpr std::array<TMensagemCliSiTef, 10> kErrosInicializacaoCliSiTef = {{
    {1, "Endereço IP inválido ou não resolvido"},
    {2, "Código da loja inválido"},
    {3, "Código de terminal inválido"},
    {6, "Erro na inicialização do TCP/IP"},
    {7, "Falta de memória"},
    {8, "Não encontrou a CliSiTef ou ela está com problemas"},
    {10, "Erro de acesso na pasta CliSiTef (possível falta de permissão para escrita) \r\nou o PinPad não está devidamente configurado no arquivo CliSiTef.ini \r\nou parâmetros IdLoja e IdTerminal inválidos"},
    {11, "Dados inválidos passados pela automação."},
    {12, "Modo seguro não ativo (possível falta de configuração no servidor SiTef do arquivo .cha)."},
    {13, "Caminho da DLL inválido (o caminho completo das bibliotecas está muito grande)."},
}};

// Runs downwards from -1 with gaps, so negating a code gives no index: -8 sits at index 6.
inline constexpr std::array<TMensagemCliSiTef, 21> kErrosTransacaoCliSiTef = {{
    {-1, "Módulo não inicializado"},
    {-2, "Operação cancelada pelo operador"},
    {-3, "Fornecido um código de função inválido"},
    {-4, "Falta de memória para rodar a função"},
    {-5, "Sem comunicação com o SiTef"},
    {-6, "Operação cancelada pelo usuário no PinPad"},
    {-8, "A CliSiTef não possui a implementação da função necessária, provavelmente está desatualizada"},
    {-9, "A automação chamou a rotina ContinuaFuncaoSiTefInterativo sem antes iniciar uma função iterativa"},
    {-10, "Algum parâmetro obrigatório não foi passado pela automação comercial"},
    {-12, "Erro na execução da rotina iterativa. Provavelmente o processo iterativo anterior não foi executado até o final"},
    {-13, "Documento fiscal não encontrado nos registros da CliSiTef."},
    {-15, "Operação cancelada pela automação comercial"},
    {-20, "Parâmetro inválido passado para a função"},
    {-21, "Utilizada uma palavra proibida, por exemplo SENHA, para coletar dados em aberto no pinpad."},
    {-25, "Erro no Correspondente Bancário: Deve realizar sangria."},
    {-30, "Erro de acesso a arquivo"},
    {-40, "Transação negada pelo SiTef"},
    {-41, "Dados inválidos"},
    {-43, "Problema na execução de alguma das rotinas no pinpad"},
    {-50, "Transação não segura"},
    {-100, "Result interno do módulo"},
}};

}  // namespace vx::payment::gateways
