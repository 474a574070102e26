#pragma once
// A POS's geraXMLNFCe as the host's process tests send it: the sale fixture grown to any number
// of items, inside the SOAP envelope with the test certificate and CSC.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "host/service_process_support.h"
#include "platform/xml_text.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::host::testing {

// pNome(i), when given, is item i's product name as the transaction document's text (its
// markup, character references included, is the caller's).
// The sale fixture with pItens items of one unit at 1.00 each.
inline std::string TransacaoComItens(int pItens, const std::function<std::string(int)>& pNome = {}) {
  std::string xml = vx::test::ReadFile(std::string(VX_SOURCE_DIR) + "/tests/fixtures/transactions/nfce_venda.xml");
  const size_t inicio = xml.find("<DocEmitidoItens");
  const size_t fim = xml.find("</DocEmitidoItens>") + std::string("</DocEmitidoItens>").size();
  std::string itens = "<DocEmitidoItens Qtd=\"" + std::to_string(pItens) + "\">\n";
  for (int i = 1; i <= pItens; ++i) {
    const std::string n = std::to_string(i);
    itens += "<DocEmitidoItem Item=\"" + n + "\">\n<ItemFiscal>" + n +
             "</ItemFiscal>\n<ProdutoChave>0010001" + std::string(4 - std::min<size_t>(4, n.size() % 5), '0') + n +
             "</ProdutoChave>\n<ProdutoNome>" + (pNome ? pNome(i) : "Produto de teste numero " + n) +
             "</ProdutoNome>\n<NCM>09012100</NCM>\n<EAN></EAN>\n<TipoProduto>0</TipoProduto>\n<CodigoFiscal>" + n +
             "</CodigoFiscal>\n<Unidade>UN</Unidade>\n<Quantidade>1</Quantidade>\n<UnidadeTributada>UN</UnidadeTributada>"
             "\n<QuantidadeTributada>1</QuantidadeTributada>\n<ValorTotal>1.00</ValorTotal>\n<CST_ICMS>102</CST_ICMS>\n"
             "<OrigemProduto>0</OrigemProduto>\n<CST_PIS>49</CST_PIS>\n<CST_COFINS>49</CST_COFINS>\n</DocEmitidoItem>\n";
  }
  xml.replace(inicio, fim - inicio, itens + "</DocEmitidoItens>");
  const std::string total = std::to_string(pItens) + ".00";
  auto troca = [&](const std::string& de, const std::string& para) {
    const size_t p = xml.find(de);
    if (p != std::string::npos) xml.replace(p, de.size(), para);
  };
  troca("Valor=\"23.50\"", "Valor=\"" + total + "\"");
  troca("<Total>23.50</Total>", "<Total>" + total + "</Total>");
  troca("<Descontos>2.00</Descontos>", "<Descontos>0.00</Descontos>");
  return xml;
}

inline std::string Envelope(const std::string& pTransacao) {
  const auto& cert = vx::test::CertificadoSAN();
  std::string e =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<e:Body><ns:geraXMLNFCe xmlns:ns=\"urn:VXUNFeWSIntf-INFeWS\"><pXMLTransacao>";
  vx::platform::AppendEscaped(e, pTransacao);
  e += "</pXMLTransacao><pDataContingencia>2024-05-10T10:20:30</pDataContingencia><pDataAtual>2024-05-10T10:20:30"
       "</pDataAtual><pMotivoContingencia></pMotivoContingencia><pPathCertificado>" +
       vx::platform::Escaped(cert.Pfx) + "</pPathCertificado><pSenhaCertificado>" + vx::platform::Escaped(cert.Senha) +
       "</pSenhaCertificado><pCSC>CSC-DE-TESTE-0123456789</pCSC><pIdCSC>000001</pIdCSC><pIdCSRT>0</pIdCSRT><pCSRT>"
       "</pCSRT><pGeraInfRespTec>false</pGeraInfRespTec><pGeravIcmsSubstituto>false</pGeravIcmsSubstituto>"
       "</ns:geraXMLNFCe></e:Body></e:Envelope>";
  return e;
}

// Lays the NFC-e schemas out beside the service and waits for it to listen.
inline bool ComEsquemas(const RunningService& svc) {
  std::filesystem::create_directories(svc.folder.dir / "Schemas/NFCe");
  std::filesystem::create_directory_symlink(std::string(VX_SOURCE_DIR) + "/schemas/nfe",
                                            svc.folder.dir / "Schemas/NFCe/ve400");
  return vx::test::WaitForPort(svc.port, vx::test::kEsperaProcesso);
}

}  // namespace vx::host::testing
