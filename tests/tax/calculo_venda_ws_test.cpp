// The sale calculator through ITImpostosWS over loopback HTTP, one row a case: a request
// made of the fields that differ from a plain taxed sale, and the answer's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tax/impostos_ws_harness.h"

namespace vx::tax::testing {
namespace {

using Campos = std::vector<std::pair<std::string, std::string>>;

// Short names for the request's deep paths.
std::string Expande(const std::string& pCaminho) {
  // The first matching prefix wins, and the empty one matches whatever is left, so it must stay
  // last. The slash is part of each short name, which is why "Parceiro/ChaveParceiro" does not
  // match "P/" and becomes "pDocumento/Parceiro/ChaveParceiro".
  const std::pair<const char*, const char*> prefixos[] = {
      {"O/", "pDocumento/ItemDocumentoList/item/ProdutoServico/ImpIufOrigem/"},
      {"D/", "pDocumento/ItemDocumentoList/item/ProdutoServico/ImpIufDestino/"},
      {"F/", "pDocumento/ItemDocumentoList/item/ProdutoServico/ImpostosFederais/"},
      {"P/", "pDocumento/ItemDocumentoList/item/ProdutoServico/"},
      {"I/", "pDocumento/ItemDocumentoList/item/"},
      {"C/", "pConfig/"},
      {"", "pDocumento/"}};
  // Searching backwards from position 0 can match at the start alone, so this is a starts-with
  // test. "I/ChaveItem" loses its two leading characters and becomes
  // "pDocumento/ItemDocumentoList/item/ChaveItem".
  for (const auto& [curto, longo] : prefixos)
    if (pCaminho.rfind(curto, 0) == 0) return longo + pCaminho.substr(std::string(curto).size());
  return pCaminho;
}

// One item of 100.00, taxed at 12 % by its origin profile, sold inside "SP" by a branch of
// the normal regime to a person who does not contribute.
const Campos kVendaBase = {
    {"C/ChaveParceiroVendaAoConsumidor", "001000001"},
    {"I/ChaveItem", "A"},
    {"I/PrecoVenda", "100"},
    {"I/QuantidadeVendida", "1"},
    {"I/PrecoUnitarioSemVariacoes", "100"},
    {"P/TipoProdutoServico", "tpsProduto"},
    {"O/SitTrib", "TEnumRegraTipoTributacao_Tributado"},
    {"O/AliqICMS", "12"},
    {"Parceiro/ChaveParceiro", "001000123"},
    {"Natureza/CalcTribut", "true"},
    {"Natureza/TipoNatureza", "TEnumTipoNatureza_Venda"},
    {"Natureza/NaturezaDentro", "510200"},
    {"Natureza/NaturezaFora", "610200"},
    {"Filial/RegimeTributario", "rtReal"},
    {"UFOrigem/SiglaUF", "SP"},
    {"UFDestino/SiglaUF", "SP"},
    {"EfetuaRateio", "true"},
};

// A contributing company that buys to resell.
const Campos kRevendedor = {{"Parceiro/Contribuinte", "true"},
                            {"Parceiro/TipoParceiro", "TEnumTipoParceiro_Juridica"},
                            {"Parceiro/InscEstadual", "110042490114"}};

// The parameters of CalculaImpostos: the base fields with the case's replacing or adding.
std::string Parametros(const std::vector<Campos>& pCampos) {
  // The map keeps the last value given for a path, while ordem remembers where the path first
  // appeared, because the map by itself would sort the elements by name.
  std::map<std::string, std::string> valores;
  std::vector<std::string> ordem;
  for (const Campos& campos : pCampos)
    for (const auto& [caminho, valor] : campos) {
      const std::string c = Expande(caminho);
      // A repeated path keeps its place and changes its value: "UFDestino/SiglaUF" is "SP" in the
      // base, and a case that gives "BA" changes the text without moving the element.
      if (!valores.count(c)) ordem.push_back(c);
      valores[c] = valor;
    }
  // Nested elements, opened and closed as the paths go down and back up.
  struct No {
    std::string nome, valor;
    std::vector<No> filhos;
  };
  No raiz;
  for (const std::string& caminho : ordem) {
    // The walk restarts at the root for each path, so paths with a common start share their
    // elements. All "item" fields therefore land in one item, and a request built here cannot
    // carry two.
    No* no = &raiz;
    for (size_t i = 0; i < caminho.size();) {
      // After the last slash find returns npos, which min cuts to the length of the path. The last
      // name then runs to the end, and i = fim + 1 ends the loop.
      const size_t fim = std::min(caminho.find('/', i), caminho.size());
      const std::string nome = caminho.substr(i, fim - i);
      auto it = std::find_if(no->filhos.begin(), no->filhos.end(), [&](const No& n) { return n.nome == nome; });
      if (it == no->filhos.end()) {
        no->filhos.push_back({nome, "", {}});
        // push_back may move the children, so the iterator is taken again. The pointer no stays
        // valid, because it points into its parent's list, which does not grow here.
        it = no->filhos.end() - 1;
      }
      no = &*it;
      i = fim + 1;
    }
    no->valor = valores[caminho];
  }
  // A std::function lets the lambda call itself by name. Text is written without escaping, so the
  // values of a case must hold no "<" or "&".
  std::function<std::string(const No&)> escreve = [&](const No& n) {
    std::string xml = "<" + n.nome + ">" + n.valor;
    for (const No& f : n.filhos) xml += escreve(f);
    return xml + "</" + n.nome + ">";
  };
  std::string xml;
  // The root has no name and is not written, so its children come out side by side as the
  // parameters of the call.
  for (const No& f : raiz.filhos) xml += escreve(f);
  return xml;
}

class CalculoVendaWS : public ServidorImpostos {};

TEST_F(CalculoVendaWS, SaleCasesGiveTheirValues) {
  struct Caso {
    const char* Nome;
    std::vector<Campos> Pedido;
    // Values are compared as text, so "10.8" fixes the way the number is written as well as its
    // amount.
    std::vector<std::pair<std::string, std::string>> Esperado;  // answer path, value
  };
  // In the reduction row 100 less 10 % leaves a base of 90, 12 % of it is 10.8, and the 1.2 short
  // of the full 12 is the relieved tax. In the DIFAL row 18 % less 12 % of 100 gives 6, all of it
  // for the destination at partition 100. Per unit, 10 pieces at 0.0165 give a PIS of 0.165 with a
  // base of 0.
  const std::vector<Caso> casos = {
      {"taxed at 12 %", {{}}, {{"I/BaseICMS", "100"}, {"I/ValorICMS", "12"}, {"I/CSTIcms", "000"}, {"I/CFOP", "510200"}}},
      {"final-consumer base reduction of 10 %",
       {{{"D/PercRedAliqICMSConsumidorFinal", "10"},
         {"D/AplicacaoRedICMSConsumidorFinal", "TEnumAplicacaoRedICMSConsumidorFinal_Todos"}}},
       {{"I/BaseICMS", "90"},
        {"I/ValorICMS", "10.8"},
        {"I/ValorICMSDesonerado", "1.2"},
        {"I/CSTIcms", "020"},
        {"I/MotivoDesoneracao", "TEnumMotivoDesoneracao_OUTROS"},
        {"ValorICMSDesonerado", "1.2"}}},
      {"interstate SP to BA", {kRevendedor, {{"UFDestino/SiglaUF", "BA"}}},
       {{"I/AliqICMS", "7"}, {"I/ValorICMS", "7"}, {"I/CFOP", "610200"}, {"RegraDentroEstado", "false"}}},
      {"interstate ES to BA", {kRevendedor, {{"UFOrigem/SiglaUF", "ES"}, {"UFDestino/SiglaUF", "BA"}}},
       {{"I/AliqICMS", "12"}, {"I/ValorICMS", "12"}}},
      {"interstate BA to SP", {kRevendedor, {{"UFOrigem/SiglaUF", "BA"}}}, {{"I/AliqICMS", "12"}, {"I/ValorICMS", "12"}}},
      {"DIFAL 18 % / 12 %, partition 100",
       {{{"UFDestino/SiglaUF", "BA"},
         {"UFDestino/AliqICMS", "12"},
         {"UFDestino/AliqICMSInterno", "18"},
         {"C/PercPartilhaICMSDestino", "100"}}},
       {{"I/BaseICMS", "100"},
        {"I/ValorICMS", "12"},
        {"I/BaseICMSDest", "100"},
        {"I/ValorICMSDest", "6"},
        {"I/ValorICMSOrigem", "0"},
        {"ValorICMSDest", "6"}}},
      {"PIS and COFINS per unit",
       {{{"I/PrecoVenda", "100"},
         {"I/QuantidadeVendida", "10"},
         {"I/PrecoUnitarioSemVariacoes", "10"},
         {"F/SitPisCof", "01"},
         {"F/AliqPisValor", "0.0165"},
         {"F/AliqCofValor", "0.076"}}},
       {{"I/ValorPIS", "0.165"}, {"I/ValorCOFINS", "0.76"}, {"I/BasePIS", "0"}, {"I/CSTPIS", "01"}}},
      {"IPI situation 9 on a sale", {{{"F/SitIPI", "9"}}}, {{"I/CSTIPI", "99"}}},
      {"IPI situation 2 on a purchase",
       {{{"F/SitIPI", "2"}, {"Natureza/TipoNatureza", "TEnumTipoNatureza_Compra"}}},
       {{"I/CSTIPI", "02"}}},
      {"SUFRAMA partner suspends the IPI",
       {{{"F/SitIPI", "52"}, {"F/CodEnquadramentoIPI", "301"}, {"Parceiro/Suframa", "200100307"}}},
       {{"I/CSTIPI", "55"}, {"I/CodEnquadramentoIPI", "131"}}},
      {"Simples Nacional without credit",
       {{{"Filial/RegimeTributario", "rtSimples"}, {"Filial/PermiteCreditoSimples", "false"}}},
       {{"I/CSTIcms", "102"},
        {"I/ValorICMS", "0"},
        {"ObservacoesFiscais/*[1]",
         "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\r\n"
         "NÃO GERA DIREITO A CRÉDITO FISCAL DE IPI."}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    // The base must come first, since Parametros lets later groups replace earlier ones.
    std::vector<Campos> pedido = {kVendaBase};
    pedido.insert(pedido.end(), caso.Pedido.begin(), caso.Pedido.end());
    const std::string resposta = Chama("CalculaImpostos", Parametros(pedido));
    // An unexpected error ends the whole test here, because the value checks below would then only
    // repeat the same failure; the rows after it do not run.
    ASSERT_EQ(UltimoErro(), "");
    for (const auto& [caminho, esperado] : caso.Esperado) {
      const std::string xpath = caminho.rfind("I/", 0) == 0 ? Item(1, caminho.substr(2))
                                : caminho.find('/') != std::string::npos
                                    ? kRetorno + "/" + E(caminho.substr(0, caminho.find('/'))) + caminho.substr(caminho.find('/'))
                                    : kRetorno + "/" + E(caminho);
      EXPECT_EQ(XPath(resposta, xpath), esperado) << caminho;
    }
  }
}

TEST_F(CalculoVendaWS, AZeroDivisorFailsTheCallNamingTheItem) {
  // A destination whose internal rate is the whole price leaves no base to gross up.
  const std::string resposta = Chama(
      "CalculaImpostos", Parametros({kVendaBase,
                                     {{"UFDestino/SiglaUF", "BA"},
                                      {"UFDestino/AliqICMS", "12"},
                                      {"UFDestino/AliqICMSInterno", "100"},
                                      {"UFDestino/MajorarBaseICMSDestDifal", "true"},
                                      {"C/PercPartilhaICMSDestino", "100"}}}));
  // The failed call must give back no partial values: the return has no child element.
  EXPECT_EQ(XPath(resposta, "count(" + kRetorno + "/*)"), "0");
  const std::string erro = UltimoErro();
  // The comparison covers the start of the message and leaves free what follows "cálculo de ", so
  // the name of the failing calculation is not fixed here.
  EXPECT_EQ(erro.rfind("ERRO [WS Impostos CalculaImpostos]:\r\n[ITEM: 1] Divisão por zero no cálculo de ", 0), 0u)
      << erro;
  // The "A" is the ChaveItem of kVendaBase, so changing it there means changing it here.
  EXPECT_NE(erro.find("Chave do Item: A."), std::string::npos) << erro;
}

}  // namespace
}  // namespace vx::tax::testing
