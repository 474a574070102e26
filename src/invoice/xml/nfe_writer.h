#pragma once
// The NF-e/NFC-e writer: turns one invoice model into the XML text of layout 4.00. It
// decides every byte that is signed, so whatever it derives (access key, check digit,
// numeric code, "SEM GTIN") is written back into the model, and a second run over the
// same model reproduces infNFe byte for byte. Bad data never stops it: each problem is an
// alert line and GerarXml answers false.
#include <cstdint>
#include <string>
#include <string_view>

#include "invoice/component/dfe_util.h"
#include "invoice/model/nfe_modelo.h"
#include "invoice/xml/gerador.h"

namespace vx::invoice {

class TNFeW {
 public:
  // The writer's own options (distinct from the text generator's).
  class TGeradorOpcoes {
   public:
    bool GerarTagIPIparaNaoTributado = true;
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    TdfeTagAssinatura GerarTagAssinatura = TdfeTagAssinatura::taSomenteSeAssinada;
    std::string PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
  };

  explicit TNFeW(TNFe& AOwner);

  bool GerarXml();
  // GerarXml with the infNFe group (from "<infNFe" to "</infNFe>") taken as the writing before
  // left it, its alerts kept: what follows it (the QR-code group, the signature) is written
  // anew. For the note written again after signing: the signed group is not written twice
  // and stays what the signature covers. Without indentation and the companion TXT only;
  // otherwise the whole note is written.
  bool GerarXmlComInfNFe(std::string_view AInfNFe);
  std::string ObterNomeArquivo() const;

  TGerador& Gerador() { return FGerador; }
  TNFe& NFe() { return FNFe; }
  TGeradorOpcoes& Opcoes() { return FOpcoes; }
  // The time-zone rule of this writer's date-times. It belongs to the writer, not to the
  // process, so invoices written at the same time with different settings do not meet.
  TTimeZoneConf& TimeZoneConf() { return FTimeZoneConf; }
  const std::string& ChaveNFe() const { return FChaveNFe; }
  int32_t IdCSRT() const { return FIdCSRT; }
  void SetIdCSRT(int32_t v) { FIdCSRT = v; }
  const std::string& CSRT() const { return FCSRT; }
  void SetCSRT(const std::string& v) { FCSRT = v; }

  // The code, name and state to write for a municipality of the given country.
  struct TMunicipioUF {
    int32_t cMun = 0;
    std::string xMun;
    std::string UF;
  };
  TMunicipioUF AjustarMunicipioUF(int32_t cPais, int32_t cMun, const std::string& xMun, const std::string& UF) const;

  // Local date and time followed by the state's offset under this writer's time-zone rule.
  std::string DataHoraComFuso(platform::TDateTime DataHora) const;
  double VersaoDF() const { return FVersaoDF; }

 // The names and layout ids under which PIS and COFINS write the same groups.
  struct TNomesContribuicao {
    std::string Tag, Id, IdST;
    std::string IdCST, IdvBC, IdAliquota, IdValor, IdqBCProd, IdvAliqProd;
    std::string TagAliquota, TagValor;
    std::string DescCST, DescvBC, DescAliquota, DescValor, DescvAliqProd;
    std::string MsgConflito, DescST, DescIndSoma;
  };

 private:
  struct TValoresContribuicao {
    int Posicao;  // of the situation in the shared list pis01 ... pis99
    std::string CST;
    platform::Currency vBC, Aliquota, Valor, qBCProd, vAliqProd;
    std::string indSoma;  // empty when not set
  };
  void GerarContribuicao(const TNomesContribuicao& n, const TValoresContribuicao& v);
  void GerarContribuicaoST(const TNomesContribuicao& n, const TValoresContribuicao& v);

  void GerarInfNFe();
  void GerarIde();
  void GerarIdeNFref();
  void GerarIdeNFrerefNFe(int32_t i);
  void GerarIdeNFrefRefNF(int32_t i);
  void GerarRefNFP(int32_t i);
  void GerarIdeNFrerefCTe(int32_t i);
  void GerarRefECF(int32_t i);
  void GerarEmit();
  void GerarEmitEnderEmit();
  void GerarAvulsa();
  void GerarDest();
  std::string GerarDestEnderDest();
  void GerarRetirada();
  void GerarEntrega();
  void GerarautXML();
  void GerarAgropecuario();
  void GerarDet();
  void GerarDetProd(int32_t i);
  void GerarDetProdNVE(int32_t i);
  void GerarDetProdgCred(int32_t i);
  void GerarDetProdDI(int32_t i);
  void GerarDetProdDIadi(int32_t i, int32_t j);
  void GerarDetProddetExport(int32_t i);
  void GerarDetProdRastro(int32_t i);
  void GerarDetProdVeicProd(int32_t i);
  void GerarDetProdMed(int32_t i);
  void GerarDetProdArma(int32_t i);
  void GerarDetProdComb(int32_t i);
  void GerarDetImposto(int32_t i);
  // The tax groups of one item, in nfe_writer_impostos.cpp; each decides by itself
  // whether it writes anything.
  void GerarDetImpostoICMS(int32_t i);
  void GerarDetImpostoIPI(int32_t i);
  void GerarDetImpostoII(int32_t i);
  void GerarDetImpostoISSQN(int32_t i);
  void GerarDetImpostoPIS(int32_t i);
  void GerarDetImpostoPISST(int32_t i);
  void GerarDetImpostoCOFINS(int32_t i);
  void GerarDetImpostoCOFINSST(int32_t i);
  void GerarDetImpostoICMSUFDest(int32_t i);
  void GerarDetDevol(int32_t i);
  void GerarDetObsItem(int32_t i);
  // Opens an obsCont or obsFisco group with its field name and checks the name.
  void GerarObsCampo(const std::string& Grupo, const std::string& IDGrupo, const std::string& IDCampo,
                     const std::string& xCampo);
  // The groups after the items, in nfe_writer_total.cpp.
  void GerarTotal();
  void GerarTotalICMSTotal();
  void GerarTotalISSQNtotal();
  void GerarTotalretTrib();
  void GerarTransp();
  void GerarTranspTransporta();
  void GerarTranspRetTransp();
  void GerarTranspVeicTransp();
  void GerarTranspReboque();
  void GerarTranspVol();
  void GerarTranspVolLacres(int32_t i);
  void GerarCobr();
  void GerarCobrFat();
  void GerarCobrDup();
  void Gerarpag();
  void GerarInfIntermed();
  void GerarInfAdic();
  void GerarInfAdicObsCont();
  void GerarInfAdicObsFisco();
  void GerarInfAdicProcRef();
  void GerarExporta();
  void GerarCompra();
  void GerarCana();
  void GerarforDia();
  void GerarDeduc();
  void GerarinfRespTec();
  void GerarInfNFeSupl();
  void GerarSignature();
  std::string GerarProtNFe() const;
  void AlertaOcorrencias(const std::string& ID, const std::string& TAG, const std::string& Descricao, int32_t max);
  void GerarIE(const std::string& ID, const std::string& IE, bool obrigatorio);

  TGerador FGerador;
  TNFe& FNFe;
  TGeradorOpcoes FOpcoes;
  TTimeZoneConf FTimeZoneConf;
  std::string_view FInfNFePronto;
  bool FUsar_tcDe4 = true;
  TdfeTipoCampo FFormatoValor4ou2 = TdfeTipoCampo::tcDe4;
  TdfeTipoCampo FFormatoValor10ou4 = TdfeTipoCampo::tcDe10;
  std::string FVersao;
  double FVersaoDF = 4.0;
  std::string FChaveNFe;
  int32_t FIdCSRT = 0;
  std::string FCSRT;
};

}  // namespace vx::invoice
