#pragma once
// A small invoice the writer tests start from (issuer in Sao Paulo, homologation, items of
// two units at 1.50 each), the whole NFC-e and NF-e built on it, and their signing cycle.
#include <gtest/gtest.h>

#include <string>

#include "invoice/model/nfe_modelo.h"
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "support/test_certificates.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice::test_nfe {

using platform::Currency;
using platform::DateParts;
using platform::EncodeDateTime;

inline void PreencherNota(TNFe& n, int modelo, int itens) {
  n.infNFe.Versao = 4.0;
  auto& ide = n.Ide;
  ide.cUF = 35;
  ide.natOp = "VENDA";
  ide.modelo = modelo;
  ide.serie = 1;
  ide.nNF = 77;
  ide.dEmi = EncodeDateTime(DateParts{2024, 5, 10, 10, 20, 30, 0});
  ide.tpNF = TdfeTipoNFe::tnSaida;
  ide.idDest = TdfeDestinoOperacao::doInterna;
  ide.cMunFG = 3550308;
  ide.tpImp = modelo == 65 ? TdfeTipoImpressao::tiNFCe : TdfeTipoImpressao::tiRetrato;
  ide.tpEmis = TdfeTipoEmissao::teNormal;
  ide.tpAmb = TdfeTipoAmbiente::taHomologacao;
  ide.finNFe = TdfeFinalidadeNFe::fnNormal;
  ide.indFinal = TdfeConsumidorFinal::cfConsumidorFinal;
  ide.indPres = TdfePresencaComprador::pcPresencial;
  ide.procEmi = TdfeProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = "Vexoll 1.0";
  auto& e = n.Emit;
  e.CNPJCPF = "11222333000181";
  e.xNome = "Loja Exemplo";
  e.IE = "110.042.490.114";
  e.CRT = TdfeCRT::crtSimplesNacional;
  e.EnderEmit.xLgr = "Rua A";
  e.EnderEmit.nro = "10";
  e.EnderEmit.xBairro = "Centro";
  e.EnderEmit.cMun = 3550308;
  e.EnderEmit.xMun = "Sao Paulo";
  e.EnderEmit.UF = "SP";
  e.EnderEmit.CEP = 1001000;
  e.EnderEmit.fone = "(11) 3333-4444";
  for (int i = 1; i <= itens; ++i) {
    auto& p = n.Det.New().Prod;
    p.nItem = i;
    p.cProd = "P" + std::to_string(i);
    p.xProd = "Produto " + std::to_string(i);
    p.NCM = "21069090";
    p.CFOP = "5.102";
    p.uCom = p.uTrib = "UN";
    p.qCom = p.qTrib = Currency::FromInt(2);
    p.vUnCom = p.vUnTrib = 1.5;
    p.vProd = Currency::FromInt(3);
    p.IndTot = TdfeIndicadorTotal::itSomaTotalNFe;
  }
}

// The taxes, totals, transport and payment that make the invoice above a whole document:
// Simples Nacional items without ICMS due, PIS and COFINS not taxed, paid in cash.
inline void CompletarNota(TNFe& n) {
  Currency total;
  for (int i = 0; i < n.Det.Count(); ++i) {
    auto& item = n.Det.Items(i);
    item.Imposto.ICMS.CSOSN = TdfeCSOSNIcms::csosn102;
    item.Imposto.PIS.CST = TdfeCstPis::pis07;
    item.Imposto.COFINS.CST = TdfeCstCofins::cof07;
    total += item.Prod.vProd;
  }
  n.Total.ICMSTot.vProd = total;
  n.Total.ICMSTot.vNF = total;
  n.Transp.modFrete = TdfeModalidadeFrete::mfSemFrete;
  auto& p = n.pag.New();
  p.tPag = TdfeFormaPagamento::fpDinheiro;
  p.vPag = total;
}

inline std::string Entre(const std::string& s, const std::string& a, const std::string& b) {
  auto i = s.find(a);
  if (i == std::string::npos) return {};
  i += a.size();
  auto j = s.find(b, i);
  return j == std::string::npos ? std::string() : s.substr(i, j - i);
}

inline constexpr const char* kCSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

inline Currency C(double v) { return Currency::FromDouble(v); }

inline void PreencherRespTec(TNFe& n, TNFeW& w) {
  n.infRespTec.CNPJ = "11222333000181";
  n.infRespTec.xContato = "Suporte Vexoll";
  n.infRespTec.email = "suporte@vexoll.com.br";
  n.infRespTec.fone = "1133334444";
  w.SetIdCSRT(1);
  w.SetCSRT(kCSRT);
}

inline void PreencherDestinatario(TNFe& n) {
  n.Dest.CNPJCPF = "11144477735";
  n.Dest.xNome = "Cliente";
  n.Dest.EnderDest.xLgr = "Rua B";
  n.Dest.EnderDest.nro = "5";
  n.Dest.EnderDest.xBairro = "Vila";
  n.Dest.EnderDest.cMun = 3550308;
  n.Dest.EnderDest.xMun = "Sao Paulo";
  n.Dest.EnderDest.UF = "SP";
  n.Dest.EnderDest.CEP = 1002000;
  n.Dest.indIEDest = TdfeindIEDest::inNaoContribuinte;
}

// The invoice's signing cycle: write, sign, keep the signature values (and for an NFC-e
// the QR code) in the model, write again. The second text must carry the signed infNFe.
inline std::string EscreverAssinado(TNFe& n, TNFeW& w) {
  EXPECT_TRUE(w.GerarXml()) << testing::PrintToString(w.Gerador().ListaDeAlertas());
  const auto& cert = test::CertificadoSAN();
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetSSLXmlSignLib(xsLibXml2);
  ssl.SetArquivoPFX(cert.Pfx);
  ssl.SetSenha(cert.Senha);
  const std::string assinado = ssl.Assinar(w.Gerador().ArquivoFormatoXML(), "NFe", "infNFe");
  n.signature.DigestValue = Entre(assinado, "<DigestValue>", "</DigestValue>");
  n.signature.SignatureValue = Entre(assinado, "<SignatureValue>", "</SignatureValue>");
  n.signature.X509Certificate = Entre(assinado, "<X509Certificate>", "</X509Certificate>");
  if (n.Ide.modelo == 65) {
    n.infNFeSupl.qrCode = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + n.infNFe.ID() + "|2|2|1|" +
                          std::string(40, 'A');
    n.infNFeSupl.urlChave = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
  }
  EXPECT_TRUE(w.GerarXml()) << testing::PrintToString(w.Gerador().ListaDeAlertas());
  const std::string xml = w.Gerador().ArquivoFormatoXML();
  EXPECT_EQ(Entre(xml, "<infNFe", "</infNFe>"), Entre(assinado, "<infNFe", "</infNFe>"));
  return xml;
}

// The complete NFC-e of the writer tests: three items, cash and card payments with change,
// additional information with a contributor's observation.
inline void MontarNFCeCompleta(TNFe& n) {
  PreencherNota(n, 65, 3);
  CompletarNota(n);
  n.Det.Items(1).Prod.xProd = "Caixa & tampa <10kg>\nverde";
  n.Det.Items(2).Prod.cEAN = n.Det.Items(2).Prod.cEANTrib = "7891000315507";
  auto& cartao = n.pag.New();
  cartao.tPag = TdfeFormaPagamento::fpCartaoCredito;
  cartao.vPag = C(10);
  cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
  cartao.cAut = "123456";
  n.pag.vTroco = C(1);
  n.InfAdic.infCpl = "Obrigado & volte sempre";
  auto& obs = n.InfAdic.obsCont.New();
  obs.xCampo = "Pedido \"A&B\"";
  obs.xTexto = "123";
}

// The complete NF-e of the writer tests: a recipient, ICMS, IPI and PIS on two items,
// carrier, vehicle, volume with a seal, invoice and duplicate, paid by bank slip.
inline void MontarNFeCompleta(TNFe& n) {
  PreencherNota(n, 55, 2);
  CompletarNota(n);
  PreencherDestinatario(n);
  n.Emit.CRT = TdfeCRT::crtRegimeNormal;
  for (int i = 0; i < 2; ++i) {
    auto& imp = n.Det.Items(i).Imposto;
    imp.ICMS.CST = TdfeCSTIcms::cst00;
    imp.ICMS.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
    imp.ICMS.vBC = C(3);
    imp.ICMS.pICMS = C(18);
    imp.ICMS.vICMS = C(0.54);
    imp.IPI.CST = TdfeCstIpi::ipi50;
    imp.IPI.vBC = C(3);
    imp.IPI.pIPI = C(10);
    imp.IPI.vIPI = C(0.3);
    imp.PIS.CST = TdfeCstPis::pis01;
    imp.PIS.vBC = C(3);
    imp.PIS.pPIS = C(1.65);
    imp.PIS.vPIS = C(0.05);
  }
  auto& tot = n.Total.ICMSTot;
  tot.vBC = C(6);
  tot.vICMS = C(1.08);
  tot.vIPI = C(0.6);
  tot.vPIS = C(0.1);
  tot.vNF = C(6.6);
  n.Transp.modFrete = TdfeModalidadeFrete::mfContaEmitente;
  n.Transp.Transporta.CNPJCPF = "11222333000181";
  n.Transp.Transporta.xNome = "Transportes Exemplo";
  n.Transp.Transporta.IE = "ISENTO";
  n.Transp.Transporta.UF = "SP";
  n.Transp.veicTransp.placa = "ABC1D23";
  n.Transp.veicTransp.UF = "SP";
  auto& vol = n.Transp.Vol.New();
  vol.qVol = 2;
  vol.esp = "CAIXA";
  vol.pesoL = C(10.5);
  vol.pesoB = C(11);
  vol.Lacres.New().nLacre = "L1";
  n.Cobr.Fat.nFat = "1";
  n.Cobr.Fat.vOrig = n.Cobr.Fat.vLiq = C(6.6);
  auto& dup = n.Cobr.Dup.New();
  dup.nDup = "001";
  dup.dVenc = EncodeDateTime(DateParts{2024, 6, 10, 0, 0, 0, 0});
  dup.vDup = C(6.6);
  n.pag.Items(0).tPag = TdfeFormaPagamento::fpBoletoBancario;
  n.pag.Items(0).indPag = TdfeIndicadorPagamento::ipPrazo;
  n.pag.Items(0).vPag = C(6.6);
}

}  // namespace vx::invoice::test_nfe
