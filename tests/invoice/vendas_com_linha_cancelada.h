#pragma once
// Sales as the POS sends them, each with a cancelled line that carries its own taxes, freight
// and approximate taxes, built from the POS fixture's NFC-e; and the recomputation of a
// note's totals from its items by XPath over the note's text, which shares nothing with the
// builder.
#include <cmath>
#include <string>
#include <vector>

#include "invoice/pasta_programa_fixture.h"
#include "support/xpath.h"

namespace vx::invoice::test_nfe {

inline std::string Trocar(std::string s, const std::string& de, const std::string& para) {
  const auto i = s.find(de);
  if (i != std::string::npos) s.replace(i, de.size(), para);
  return s;
}

// One unit of product n at valorTotal, with the elements `mais`; "C" in its Situacao when
// cancelled.
inline std::string Linha(int n, const std::string& valorTotal, const std::string& mais, bool cancelada = false) {
  const std::string i = std::to_string(n);
  return "<DocEmitidoItem Item=\"" + i + "\">" + (cancelada ? "<Situacao>C</Situacao>" : "") + "<ItemFiscal>" + i +
         "</ItemFiscal><ProdutoChave>0010009000" + i + "</ProdutoChave><ProdutoNome>Produto " + i +
         "</ProdutoNome><NCM>09012100</NCM><TipoProduto>0</TipoProduto><CodigoFiscal>900" + i +
         "</CodigoFiscal><Unidade>UN</Unidade><Quantidade>1</Quantidade><UnidadeTributada>UN</UnidadeTributada>"
         "<QuantidadeTributada>1</QuantidadeTributada><ValorTotal>" + valorTotal +
         "</ValorTotal><OrigemProduto>0</OrigemProduto><CST_PIS>49</CST_PIS><CST_COFINS>49</CST_COFINS>" + mais +
         "</DocEmitidoItem>";
}

// ICMS of the normal regime: CST, base, rate and value.
inline std::string Icms(const std::string& cst, const std::string& base, const std::string& aliquota,
                        const std::string& valor) {
  return "<CST_ICMS>" + cst + "</CST_ICMS><BaseICMS>" + base + "</BaseICMS><AliquotaICMS>" + aliquota +
         "</AliquotaICMS><ValorICMS>" + valor + "</ValorICMS>";
}

// The fixture's sale with these lines (and `mais` after them), by an emitter of the normal
// regime; as an NF-e to a taxpayer company when nfe.
inline std::string Venda(const std::string& linhas, bool nfe, const std::string& mais = "") {
  std::string t = FixtureNFCe();
  const auto inicio = t.find("<DocEmitidoItens");
  const std::string fecho = "</DocEmitidoItens>";
  t.replace(inicio, t.find(fecho) + fecho.size() - inicio, "<DocEmitidoItens>" + linhas + fecho + mais);
  t = Trocar(t, "<RegimeTributario>S</RegimeTributario>", "<RegimeTributario>N</RegimeTributario>");
  if (!nfe) return t;
  t = Trocar(t, "<Modelo>65</Modelo>", "<Modelo>55</Modelo><SerieCodigo>1</SerieCodigo>");
  t = Trocar(t, "<ParticipanteDocumento>12345678909</ParticipanteDocumento>",
             "<ParticipanteDocumento>33000167000101</ParticipanteDocumento>");
  t = Trocar(t, "<TipoPessoa>0</TipoPessoa>", "<TipoPessoa>1</TipoPessoa><Contribuinte>true</Contribuinte>");
  t = Trocar(t, "<ConsumidorFinal>true</ConsumidorFinal>", "<ConsumidorFinal>false</ConsumidorFinal>");
  t = Trocar(t, "<Nome>Consumidor de Teste</Nome>",
             "<Nome>Cliente Atacado Ltda</Nome><InscricaoEstadual>110042490114</InscricaoEstadual>");
  return t;
}

struct VendaComCancelada {
  const char* Nome;
  std::string Transacao;
  bool Contingencia;
  std::string vNF;  // of the note, without the cancelled line
};

// The four kinds of sale, the third line of each cancelled.
inline std::vector<VendaComCancelada> VendasComLinhaCancelada() {
  const std::string st = "<ModalidadeBCST>4</ModalidadeBCST><MVA>50</MVA><AliquotaICMS_UFDestino>18</AliquotaICMS_UFDestino>";
  const auto ipi = [](const std::string& base, const std::string& valor) {
    return "<CST_IPI>50</CST_IPI><EnquadramentoIPI>999</EnquadramentoIPI><BaseIPI>" + base +
           "</BaseIPI><AliquotaIPI>10</AliquotaIPI><ValorIPI>" + valor + "</ValorIPI>";
  };
  const auto fcp = [](const std::string& base, const std::string& valor) {
    return "<BaseFCP>" + base + "</BaseFCP><PercentualFCP>2</PercentualFCP><ValorFCP>" + valor + "</ValorFCP>";
  };
  const std::string desonerado = "<MotivoDesoneracao>9</MotivoDesoneracao><ValorICMSDesonerado>";
  const std::string frete =
      "<Frete><TransportadorDocumento>33000167000101</TransportadorDocumento><TransportadorRazaoSocial>"
      "Transportes Teste Ltda</TransportadorRazaoSocial><ValorFrete>25.00</ValorFrete><ValorSeguro>3.00</ValorSeguro>"
      "<ModalidadeFrete>0</ModalidadeFrete><QtdVolumes>3</QtdVolumes></Frete>";
  return {
      {"NFC-e do regime normal",
       Venda(Linha(1, "100.00", Icms("00", "100.00", "18", "18.00") + "<ImpostosFederais>13.45</ImpostosFederais>") +
                 Linha(2, "10.00", Icms("00", "10.00", "18", "1.80") + "<ImpostosEstaduais>1.80</ImpostosEstaduais>") +
                 Linha(3, "40.00", Icms("00", "40.00", "18", "7.20") + "<ImpostosFederais>5.38</ImpostosFederais>", true),
             false, "<ImpostosFederais>18.83</ImpostosFederais><ImpostosEstaduais>1.80</ImpostosEstaduais>"),
       false, "110.00"},
      {"NF-e com ST e IPI",
       Venda(Linha(1, "110.00", Icms("10", "100.00", "18", "18.00") + st + "<BaseST>150.00</BaseST><ValorST>9.00</ValorST>" +
                                    ipi("100.00", "10.00")) +
                 Linha(2, "132.00", Icms("10", "120.00", "18", "21.60") + st +
                                        "<BaseST>150.00</BaseST><ValorST>9.00</ValorST>" + ipi("120.00", "12.00")) +
                 Linha(3, "165.00", Icms("10", "150.00", "18", "27.00") + st +
                                        "<BaseST>150.00</BaseST><ValorST>9.00</ValorST>" + ipi("150.00", "15.00"),
                       true),
             true),
       false, "260.00"},
      {"NFC-e com FCP e desoneração",
       Venda(Linha(1, "100.00", Icms("00", "100.00", "18", "18.00") + fcp("100.00", "2.00")) +
                 Linha(2, "50.00", Icms("40", "0.00", "0", "0.00") + desonerado + "9.00</ValorICMSDesonerado>") +
                 Linha(3, "30.00", Icms("20", "27.00", "18", "4.86") + "<AliquotaReducao>10</AliquotaReducao>" +
                                       fcp("27.00", "0.54") + desonerado + "0.54</ValorICMSDesonerado>",
                       true),
             false),
       false, "150.00"},
      {"NF-e em contingência com frete",
       Venda(Linha(1, "100.00", Icms("00", "100.00", "18", "18.00") +
                                    "<ValorFrete>10.00</ValorFrete><ValorSeguro>2.00</ValorSeguro>") +
                 Linha(2, "50.00", Icms("00", "50.00", "18", "9.00") + "<ValorFrete>10.00</ValorFrete>") +
                 Linha(3, "20.00", Icms("00", "20.00", "18", "3.60") +
                                       "<ValorFrete>5.00</ValorFrete><ValorSeguro>1.00</ValorSeguro>",
                       true),
             true, frete),
       true, "172.00"},
  };
}

// An element path under the note, by local names ("*" any element).
inline std::string Caminho(const std::vector<std::string>& passos) {
  std::string p = "//" + test::E("infNFe");
  for (const auto& s : passos) p += "/" + (s == "*" ? s : test::E(s));
  return p;
}

inline long long Centavos(const std::string& numero) {
  return numero.empty() ? 0 : std::llround(std::stod(numero) * 100);
}

// Every total of ICMSTot that differs from the sum of its items' values, and vNF when it
// differs from the sum of its parts (the note states no deduction of the relieved ICMS, so
// vICMSDeson is not deducted), as "name: total != items"; empty when the note adds up. The
// sales these tests make hold goods only.
inline std::vector<std::string> TotaisForaDaSomaDosItens(const std::string& xml) {
  struct Par {
    const char* total;
    std::vector<std::string> item;  // under det
  } pares[] = {
      {"vBC", {"imposto", "ICMS", "*", "vBC"}},
      {"vICMS", {"imposto", "ICMS", "*", "vICMS"}},
      {"vICMSDeson", {"imposto", "ICMS", "*", "vICMSDeson"}},
      {"vFCPUFDest", {"imposto", "ICMSUFDest", "vFCPUFDest"}},
      {"vICMSUFDest", {"imposto", "ICMSUFDest", "vICMSUFDest"}},
      {"vICMSUFRemet", {"imposto", "ICMSUFDest", "vICMSUFRemet"}},
      {"vFCP", {"imposto", "ICMS", "*", "vFCP"}},
      {"vBCST", {"imposto", "ICMS", "*", "vBCST"}},
      {"vST", {"imposto", "ICMS", "*", "vICMSST"}},
      {"vFCPST", {"imposto", "ICMS", "*", "vFCPST"}},
      {"vFCPSTRet", {"imposto", "ICMS", "*", "vFCPSTRet"}},
      {"vProd", {"prod", "vProd"}},
      {"vFrete", {"prod", "vFrete"}},
      {"vSeg", {"prod", "vSeg"}},
      {"vDesc", {"prod", "vDesc"}},
      {"vII", {"imposto", "II", "vII"}},
      {"vIPI", {"imposto", "IPI", "IPITrib", "vIPI"}},
      {"vIPIDevol", {"impostoDevol", "IPI", "vIPIDevol"}},
      {"vPIS", {"imposto", "PIS", "*", "vPIS"}},
      {"vCOFINS", {"imposto", "COFINS", "*", "vCOFINS"}},
      {"vOutro", {"prod", "vOutro"}},
      {"vTotTrib", {"imposto", "vTotTrib"}},
  };
  std::vector<std::string> fora;
  const auto total = [&](const std::string& nome) {
    return Centavos(test::XPath(xml, Caminho({"total", "ICMSTot", nome})));
  };
  for (const Par& p : pares) {
    std::vector<std::string> passos{"det"};
    passos.insert(passos.end(), p.item.begin(), p.item.end());
    const long long itens = Centavos(test::XPath(xml, "sum(" + Caminho(passos) + ")"));
    if (total(p.total) != itens)
      fora.push_back(std::string(p.total) + ": " + std::to_string(total(p.total)) + " != " + std::to_string(itens));
  }
  long long partes = 0;
  for (const char* mais : {"vProd", "vST", "vFCPST", "vFrete", "vSeg", "vOutro", "vII", "vIPI", "vIPIDevol"})
    partes += total(mais);
  partes -= total("vDesc");
  if (total("vNF") != partes) fora.push_back("vNF: " + std::to_string(total("vNF")) + " != " + std::to_string(partes));
  return fora;
}

}  // namespace vx::invoice::test_nfe
