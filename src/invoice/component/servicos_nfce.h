#pragma once
// generated from tools/gen/servicos_nfce/enderecos.tsv by tools/gen/servicos_nfce/generate.py; do not edit.
#include <string_view>

namespace vx::invoice {

// The NFC-e addresses of the tax authorities, as the ini text of the service table.
inline constexpr std::string_view kZUZiNFeServicos = R"ZUZiNFeServicos(
[NFCe_AC_P]
URL-QRCode=http://www.sefaznet.ac.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.sefaznet.ac.gov.br/nfce/consulta

[NFCe_AC_H]
URL-QRCode=http://www.hml.sefaznet.ac.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.hml.sefaznet.ac.gov.br/nfce/consulta

[NFCe_AL_P]
URL-QRCode=http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.al.gov.br/nfce/consulta

[NFCe_AL_H]
URL-QRCode=http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.al.gov.br/nfce/consulta

[NFCe_AP_P]
URL-QRCode=https://www.sefaz.ap.gov.br/nfce/nfcep.php
URL-ConsultaNFCe=http://www.sefaz.ap.gov.br/nfce/consulta

[NFCe_AP_H]
URL-QRCode=https://www.sefaz.ap.gov.br/nfcehml/nfce.php
URL-ConsultaNFCe=http://www.sefaz.ap.gov.br/nfce/consulta

[NFCe_AM_P]
URL-QRCode=https://sistemas.sefaz.am.gov.br/nfceweb/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.am.gov.br/nfce/consulta

[NFCe_AM_H]
URL-QRCode=https://sistemas.sefaz.am.gov.br/nfceweb-hom/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.am.gov.br/nfce/consulta

[NFCe_BA_P]
URL-QRCode=http://nfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx
URL-ConsultaNFCe=http://www.sefaz.ba.gov.br/nfce/consulta

[NFCe_BA_H]
URL-QRCode=http://hnfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx
URL-ConsultaNFCe=http://hinternet.sefaz.ba.gov.br/nfce/consulta

[NFCe_CE_P]
URL-QRCode=http://nfce.sefaz.ce.gov.br/pages/ShowNFCe.html
URL-ConsultaNFCe=http://www.sefaz.ce.gov.br/nfce/consulta

[NFCe_CE_H]
URL-QRCode=http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html
URL-ConsultaNFCe=http://www.sefaz.ce.gov.br/nfce/consulta

[NFCe_DF_P]
URL-QRCode=http://www.fazenda.df.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.fazenda.df.gov.br/nfce/consulta

[NFCe_DF_H]
URL-QRCode=http://www.fazenda.df.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.fazenda.df.gov.br/nfce/consulta

[NFCe_ES_P]
URL-QRCode=http://app.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx
URL-ConsultaNFCe=http://www.sefaz.es.gov.br/nfce/consulta

[NFCe_ES_H]
URL-QRCode=http://homologacao.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx
URL-ConsultaNFCe=http://www.sefaz.es.gov.br/nfce/consulta

[NFCe_GO_P]
URL-QRCode=https://nfeweb.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe
URL-ConsultaNFCe=http://www.sefaz.go.gov.br/nfce/consulta

[NFCe_GO_H]
URL-QRCode=https://nfewebhomolog.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe
URL-ConsultaNFCe=http://www.sefaz.go.gov.br/nfce/consulta

[NFCe_MA_P]
URL-QRCode=http://www.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.ma.gov.br/nfce/consulta

[NFCe_MA_H]
URL-QRCode=http://www.hom.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp
URL-ConsultaNFCe=http://www.sefaz.ma.gov.br/nfce/consulta

[NFCe_MT_P]
URL-QRCode=http://www.sefaz.mt.gov.br/nfce/consultanfce
URL-ConsultaNFCe=http://www.sefaz.mt.gov.br/nfce/consulta

[NFCe_MT_H]
URL-QRCode=http://homologacao.sefaz.mt.gov.br/nfce/consultanfce
URL-ConsultaNFCe=http://homologacao.sefaz.mt.gov.br/nfce/consulta

[NFCe_MS_P]
URL-QRCode=http://www.dfe.ms.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.dfe.ms.gov.br/nfce/consulta

[NFCe_MS_H]
URL-QRCode=http://www.dfe.ms.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.dfe.ms.gov.br/nfce/consulta

[NFCe_PA_P]
URL-QRCode=https://appnfc.sefa.pa.gov.br/portal/view/consultas/nfce/nfceForm.seam
URL-ConsultaNFCe=http://www.sefa.pa.gov.br/nfce/consulta

[NFCe_PA_H]
URL-QRCode=https://appnfc.sefa.pa.gov.br/portal-homologacao/view/consultas/nfce/nfceForm.seam
URL-ConsultaNFCe=http://www.sefa.pa.gov.br/nfce/consulta

[NFCe_PB_P]
URL-QRCode=http://www.sefaz.pb.gov.br/nfce
URL-ConsultaNFCe=http://www.receita.pb.gov.br/nfce/consulta

[NFCe_PB_H]
URL-QRCode=http://www.sefaz.pb.gov.br/nfcehom
URL-ConsultaNFCe=http://www.receita.pb.gov.br/nfcehom

[NFCe_PR_P]
URL-QRCode=http://www.fazenda.pr.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.fazenda.pr.gov.br/nfce/consulta

[NFCe_PR_H]
URL-QRCode=http://www.fazenda.pr.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.fazenda.pr.gov.br/nfce/consulta

[NFCe_PE_P]
URL-QRCode=http://nfce.sefaz.pe.gov.br/nfce/consulta
URL-ConsultaNFCe=http://nfce.sefaz.pe.gov.br/nfce/consulta

[NFCe_PE_H]
URL-QRCode=http://nfcehomolog.sefaz.pe.gov.br/nfce/consulta
URL-ConsultaNFCe=http://nfce.sefaz.pe.gov.br/nfce/consulta

[NFCe_PI_P]
URL-QRCode=http://www.sefaz.pi.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.sefaz.pi.gov.br/nfce/consulta

[NFCe_PI_H]
URL-QRCode=http://www.sefaz.pi.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.sefaz.pi.gov.br/nfce/consulta

[NFCe_RJ_P]
URL-QRCode=https://consultadfe.fazenda.rj.gov.br/consultaNFCe/QRCode
URL-ConsultaNFCe=http://www.fazenda.rj.gov.br/nfce/consulta

[NFCe_RJ_H]
URL-QRCode=https://consultadfe.fazenda.rj.gov.br/consultaNFCe/QRCode
URL-ConsultaNFCe=http://www.fazenda.rj.gov.br/nfce/consulta

[NFCe_RN_P]
URL-QRCode=http://nfce.set.rn.gov.br/consultarNFCe.aspx
URL-ConsultaNFCe=http://www.set.rn.gov.br/nfce/consulta

[NFCe_RN_H]
URL-QRCode=http://hom.nfce.set.rn.gov.br/consultarNFCe.aspx
URL-ConsultaNFCe=http://www.set.rn.gov.br/nfce/consulta

[NFCe_RS_P]
URL-QRCode=https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx
URL-ConsultaNFCe=http://www.sefaz.rs.gov.br/nfce/consulta

[NFCe_RS_H]
URL-QRCode=https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx
URL-ConsultaNFCe=http://www.sefaz.rs.gov.br/nfce/consulta

[NFCe_RO_P]
URL-QRCode=http://www.nfce.sefin.ro.gov.br/consultanfce/consulta.jsp
URL-ConsultaNFCe=http://www.sefin.ro.gov.br/nfce/consulta

[NFCe_RO_H]
URL-QRCode=http://www.nfce.sefin.ro.gov.br/consultanfce/consulta.jsp
URL-ConsultaNFCe=http://www.sefin.ro.gov.br/nfce/consulta

[NFCe_RR_P]
URL-QRCode=https://www.sefaz.rr.gov.br/servlet/qrcode
URL-ConsultaNFCe=http://www.sefaz.rr.gov.br/nfce/consulta

[NFCe_SC_P]
URL-QRCode=https://sat.sef.sc.gov.br/nfce/consulta
URL-ConsultaNFCe=https://sat.sef.sc.gov.br/nfce/consulta

[NFCe_SC_H]
URL-QRCode=https://hom.sat.sef.sc.gov.br/nfce/consulta
URL-ConsultaNFCe=https://hom.sat.sef.sc.gov.br/nfce/consulta

[NFCe_SP_P]
URL-QRCode=https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx
URL-ConsultaNFCe=https://www.nfce.fazenda.sp.gov.br/consulta

[NFCe_SP_H]
URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx
URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta

[NFCe_SE_P]
URL-QRCode=http://www.nfce.se.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.nfce.se.gov.br/nfce/consulta

[NFCe_SE_H]
URL-QRCode=http://www.hom.nfe.se.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.hom.nfe.se.gov.br/nfce/consulta

[NFCe_TO_P]
URL-QRCode=http://www.sefaz.to.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.sefaz.to.gov.br/nfce/consulta

[NFCe_TO_H]
URL-QRCode=http://homologacao.sefaz.to.gov.br/nfce/qrcode
URL-ConsultaNFCe=http://www.sefaz.to.gov.br/nfce/consulta

[NFCe_MG_P]
URL-QRCode_2.00=https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml
URL-ConsultaNFCe_2.00=https://portalsped.fazenda.mg.gov.br/portalnfce

[NFCe_MG_H]
URL-QRCode_2.00=https://hportalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml
URL-ConsultaNFCe_2.00=https://hportalsped.fazenda.mg.gov.br/portalnfce

)ZUZiNFeServicos";

}  // namespace vx::invoice
