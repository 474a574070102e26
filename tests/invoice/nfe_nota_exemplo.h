#pragma once
// A small invoice the writer tests and the benchmarks start from (issuer in Sao Paulo,
// homologation, items of two units at 1.50 each), what makes it a whole document, and a
// recipient. No test framework here: the benchmarks build it too.
#include <string>

#include "invoice/model/nfe_modelo.h"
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

}  // namespace vx::invoice::test_nfe
