#pragma once
// TWSNFe: the invoice road and the fiscal document prints. A POS transaction XML (plain or
// Base64) is read, its first electronic document built into a signed NFC-e/NF-e, and the XML
// (or a "**ABORTE** " text) answered; a facade made for one call is used once and dropped.
// The printing service keeps one facade for the process: its receipt printer, DANFE and SAT
// extract printer are made on first use, and one receipt print runs at a time (a report print
// runs beside them: it has a component and a DANFE of its own).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "enums/t_enum.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::invoice {

class IDANFeBobina;
class ISATExtrato;

// More discount coupons than a sale can give (one per campaign it triggers, a handful): a
// longer list is a caller's mistake that would hold the printer for minutes.
inline constexpr int kMaxCuponsPorImpressao = 100;

class TWSNFe {
 public:
  TWSNFe();
  explicit TWSNFe(enums::TEnumModeloImpressora pModelo);
  ~TWSNFe();
  TWSNFe(const TWSNFe&) = delete;
  TWSNFe& operator=(const TWSNFe&) = delete;

  // A new NFC-e component with the defaults, state "AM", no waiting between attempts.
  static std::unique_ptr<TZUZiNFe> InicializaTZUZiNFe();

  // [Sefaz] tpAmb: true for homologation (a value above 1). The first call without a value
  // writes 2 when [Geral] versao_beta is on, 1 otherwise, and answers accordingly.
  static bool getHomologacao();
  static bool getVersaoBeta();

  // The facade's own NF-e component (see the constructor), made when first needed.
  TZUZiNFe& Componente();

  std::string GetXMLNFCe(const std::string& pXMLTransacao, const std::string& pMotivoContingencia,
                         enums::TEnumEmpresaResponsavel pEmpresaResponsavel, bool pGeravIcmsSubstituto,
                         bool pGeraInfRespTec, const std::string& pCSRT, int32_t pIdCSRT, const std::string& pIdCSC,
                         const std::string& pCSC, const std::string& pSenhaCertificado,
                         const std::string& pPathCertificado, const platform::TXSDateTime& pDataEmissao,
                         const platform::TXSDateTime& pDataContingencia);

  // --- prints: each answering operation answers "OK" or its failure text, never raises ---
  void Ativar();
  void Desativar();
  bool getAtivo();
  void AbrirGaveta();
  void CortarPapel();
  std::string imprimeDANFE(const std::string& pXMLSefaz, const std::string& pTextoRodape);
  std::string imprimeDANFE(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                           const std::string& pImpressora);
  std::string imprimeDANFENM(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                             const std::string& pImpressora);
  std::string imprimeTextoNaoFiscal(const std::string& pTexto);
  // Each coupon prints alone, cut, under the facade's lock; pEntreCupons is called after each
  // cut with no lock held and is the cutter's pause (the facade sleeps it when none is
  // given); it answers false to abandon the job there. A list longer than kMaxCuponsPorImpressao
  // fails before anything is printed.
  std::string ImprimirCupomDeDesconto(const std::string& pJSONCupons,
                                      const std::function<bool()>& pEntreCupons = {});
  std::string ImprimirEVENTO(const std::string& pXMLEvento, const std::string& pXMLNota);
  std::string ImprimirExtratoCFeSAT(const std::string& pXMLVen, const std::string& pImpressora = "");
  std::string ImprimirExtratoResumidoCFeSAT(const std::string& pXMLVen, const std::string& pImpressora = "");
  std::string ImprimirExtratoCancelamento(const std::string& pXMLCanc, const std::string& pXMLVen);

  // Settings of the receipt printer and of the DANFE (the DANFE's answer their defaults
  // while fiscal document printing is missing).
  std::string getPorta();
  void setPorta(const std::string& Value);
  bool getCortaPapel();
  void setCortaPapel(bool Value);
  int32_t getNumCopias();
  void setNumCopias(int32_t Value);
  std::string getLogo();
  void setLogo(const std::string& Value);
  platform::Currency getvTroco();
  void setvTroco(platform::Currency Value);
  bool getUsaCodigoEanImpressao();
  void setUsaCodigoEanImpressao(bool Value);

  // The receipt printer, made on first use.
  devices::TZUZiPosPrinter& PosPrinter();
  // The receipt DANFE and the SAT extract printer, made on first use; they fail while fiscal
  // document printing is missing. The printing service reaches their settings through them.
  std::shared_ptr<IDANFeBobina> DANFeBobina();
  ISATExtrato& SAT();

 private:
  std::string ImprimirDANFERelatorio(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                                     const std::string& pImpressora, bool pNotaManual);
  std::string ImprimirExtrato(const char* pNome, const std::string& pXMLCanc, const std::string& pXMLVen);
  std::shared_ptr<IDANFeBobina> DANFeBobinaSeExiste();

  std::unique_ptr<TZUZiNFe> ZUZiNFe;
  // Taken around every print on the receipt printer and every setting: the SOAP threads and
  // the JSON API share the facade and its components, and a second print waits for the first.
  // A report print holds it only for its footer.
  std::recursive_mutex FLock;
  enums::TEnumModeloImpressora FModelo = enums::miNenhuma;
  std::shared_ptr<devices::TZUZiPosPrinter> FPosPrinter;
  std::shared_ptr<IDANFeBobina> ZUZiNFeDANFeESCPOS;
  std::unique_ptr<ISATExtrato> FZUZiSAT;
  bool FImprimeCodigoEan = false;
};

}  // namespace vx::invoice
