#include "printing/service/impressora_nao_fiscal.h"

#include <mutex>

#include "core/functions.h"
#include "core/servidor_impressao.h"
#include "core/settings/log_writer.h"
#include "devices/factory/zuzi_modelos_impressora.h"
#include "invoice/component/impressao_fiscal.h"
#include "invoice/xml/constantes_xml.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/soap/caller_message.h"
#include "printing/factory/impressao_fiscal_zuzi.h"
#include "printing/service/impressora_nao_fiscal_envelope.h"

namespace vx::printing {

void OperacoesImpressoraNaoFiscal(platform::soap::Operations<TImpressoraNaoFiscal>& operations);

namespace {

inline constexpr const char* kImpressoraNaoResponde = "Erro: Impressora não responde.";

bool ImpressoraEmBranco(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// Closes and opens the printer; whether it is open afterwards. A port that does not open is
// an answer of its own, not a failure.
bool ReabreImpressora(invoice::TWSNFe& nfe) {
  nfe.Desativar();
  try {
    nfe.Ativar();
  } catch (const std::exception& e) {
    core::RegistraLog(std::string("TImpressoraNaoFiscal - a impressora não abriu: ") + e.what());
  }
  return nfe.getAtivo();
}

std::shared_ptr<TImpressoraNaoFiscal> ImpressoraNaoFiscalFactory() {
  return platform::soap::ProcessWide<TImpressoraNaoFiscal>();
}

}  // namespace

TFacadeImpressao& FacadeImpressao() {
  static TFacadeImpressao facade;
  return facade;
}

invoice::TWSNFe& VerificaImpressora() {
  auto& facade = FacadeImpressao().Facade;
  if (!facade) throw platform::Exception(kImpressoraNaoInicializada);
  return *facade;
}

TZUZiNFeDANFeESCPOS& DANFe(invoice::TWSNFe& nfe) {
  auto* danfe = dynamic_cast<TDANFeBobinaZUZi*>(nfe.DANFeBobina().get());
  if (!danfe) throw platform::Exception(invoice::kImpressaoFiscalIndisponivel);
  return danfe->DANFe();
}

enums::TEnumModeloImpressora ModeloDaImpressora(devices::TZUZiPosPrinter& APosPrinter) {
  for (const auto& modelo : devices::kModelosImpressoraZUZi)
    if (modelo.ModeloPos == APosPrinter.GetModelo()) return modelo.Modelo;
  return enums::miNenhuma;
}

std::string XMLDoArgumento(const std::string& pTexto) {
  if (pTexto.find(invoice::kDeclaracaoUTF8) != std::string::npos) return pTexto;
  return core::DecodeBase64(pTexto);
}

std::string TrataErro(const char* pOperacao, const std::string& pMensagem) {
  std::string texto = std::string("ERRO [WS ImpressoraNaoFiscal ") + pOperacao + "]:\r\n" + pMensagem;
  core::RegistraLog(texto);
  return texto;
}

void FechaAposErro() {
  try {
    auto& facade = FacadeImpressao().Facade;
    if (facade && facade->getAtivo()) facade->Desativar();
  } catch (const std::exception& e) {
    core::RegistraLog(std::string("TImpressoraNaoFiscal - a impressora não fechou: ") + e.what());
  }
}

std::string FechaAposFalha(invoice::TWSNFe& nfe, const std::string& pResposta) {
  if (pResposta != "OK" && nfe.getAtivo()) {
    core::RegistraLog("TImpressoraNaoFiscal - impressão falhou, impressora fechada: " + pResposta);
    FechaAposErro();
  }
  return pResposta;
}

void TImpressoraNaoFiscal::InicializaImpressoNaoFiscal(enums::TEnumModeloImpressora pMarcaImpressora,
                                                       const platform::AnsiString& pPorta, int32_t pVelocidade,
                                                       const platform::AnsiString& pToken,
                                                       const platform::AnsiString& pIdToken) {
  auto& facade = FacadeImpressao();
  std::lock_guard trabalho(facade.Trabalho);
  std::lock_guard guarda(facade.Lock);
  try {
    // The old printer lets its port go before the new one may open it.
    facade.Facade.reset();
    // The new facade stays whatever its settings do: a refused speed is logged and the
    // settings before it are kept.
    facade.Facade = std::make_shared<invoice::TWSNFe>(pMarcaImpressora);
    invoice::TWSNFe& nova = *facade.Facade;
    nova.setPorta(pPorta);
    nova.PosPrinter().Device().SetBaud(pVelocidade);
    auto& geral = nova.Componente().Configuracoes().Geral();
    geral.SetCSC(pToken);
    geral.SetIdCSC(pIdToken);
  } catch (const std::exception& e) {
    TrataErro("InicializaImpressoNaoFiscal", platform::soap::CallerMessage(e));
  }
}

platform::AnsiString TImpressoraNaoFiscal::Ativar() {
  std::lock_guard trabalho(FacadeImpressao().Trabalho);
  std::lock_guard guarda(FacadeImpressao().Lock);
  try {
    invoice::TWSNFe& nfe = VerificaImpressora();
    const bool aberta = ReabreImpressora(nfe);
    nfe.Desativar();
    if (!aberta) return TrataErro("Ativar", "Impressora não ativou.");
    return "OK";
  } catch (const std::exception& e) {
    FechaAposErro();
    return TrataErro("Ativar", platform::soap::CallerMessage(e));
  }
}

platform::AnsiString TImpressoraNaoFiscal::Desativar() {
  std::lock_guard trabalho(FacadeImpressao().Trabalho);
  std::lock_guard guarda(FacadeImpressao().Lock);
  try {
    auto& facade = FacadeImpressao().Facade;
    if (facade && facade->getAtivo()) facade->Desativar();
    return "OK";
  } catch (const std::exception& e) {
    return TrataErro("Desativar", platform::soap::CallerMessage(e));
  }
}

platform::AnsiString TImpressoraNaoFiscal::imprimeEvento(const platform::AnsiString& pXMLEvento,
                                                         const platform::AnsiString& pXMLNota) {
  std::lock_guard trabalho(FacadeImpressao().Trabalho);
  std::lock_guard guarda(FacadeImpressao().Lock);
  try {
    invoice::TWSNFe& nfe = VerificaImpressora();
    if (!ReabreImpressora(nfe)) return kImpressoraNaoResponde;
    std::string resposta = nfe.ImprimirEVENTO(pXMLEvento, pXMLNota);
    nfe.Desativar();
    return resposta;
  } catch (const std::exception& e) {
    FechaAposErro();
    return TrataErro("imprimeEvento", platform::soap::CallerMessage(e));
  }
}

namespace {

// A report print: the setting-up runs under the service's locks, the report itself with Lock
// let go (and Trabalho too when nothing follows on the receipt printer), and what follows it on
// the receipt printer under them again. pPreparo answers the facade to print on, or nullptr
// when it answered already (pResposta).
template <class P, class R, class F>
std::string ImpressaoRelatorio(const char* pOperacao, bool pComBobina, P&& pPreparo, R&& pRelatorio, F&& pFim) {
  auto& facade = FacadeImpressao();
  std::lock_guard relatorio(facade.Relatorio);
  std::unique_lock<std::mutex> trabalho(facade.Trabalho);
  std::unique_lock guarda(facade.Lock);
  bool marcou = false;
  try {
    std::string resposta;
    // The job's own reference: a new initialisation may replace the facade meanwhile.
    const std::shared_ptr<invoice::TWSNFe> nfe = pPreparo(resposta);
    if (!nfe) return resposta;
    if (pComBobina) {
      facade.EmImpressao = marcou = true;
    } else {
      trabalho.unlock();
    }
    guarda.unlock();
    {
      // Everything the report asks of the print server ends by one deadline.
      const core::TPrazoServidorImpressao prazo;
      resposta = pRelatorio(*nfe);
    }
    guarda.lock();
    if (marcou) facade.EmImpressao = marcou = false;
    pFim(*nfe);
    return resposta;
  } catch (const std::exception& e) {
    if (!guarda.owns_lock()) guarda.lock();
    if (marcou) facade.EmImpressao = false;
    if (pComBobina) FechaAposErro();
    return TrataErro(pOperacao, platform::soap::CallerMessage(e));
  }
}

}  // namespace

platform::AnsiString TImpressoraNaoFiscal::imprimeDANFENFCe(const platform::AnsiString& pXMLSefaz,
                                                            platform::Currency pTribMun, platform::Currency pTribEst,
                                                            platform::Currency pTribFed,
                                                            const platform::AnsiString& pTextoRodape,
                                                            platform::Currency pTroco,
                                                            const platform::AnsiString& pImpressora) {
  const bool naBobina = ImpressoraEmBranco(pImpressora);
  const bool abreFecha = naBobina || !ImpressoraEmBranco(pTextoRodape);
  auto ajusta = [&](invoice::TWSNFe& nfe) {
    TZUZiNFeDANFeESCPOS& danfe = DANFe(nfe);
    danfe.ImprimeTributos = TdfeTributos::trbSeparadamente;
    danfe.vTribEst = pTribEst;
    danfe.vTribFed = pTribFed;
    danfe.vTribMun = pTribMun;
    // A negative change means none was given: the held one stays.
    if (pTroco >= platform::Currency()) danfe.vTroco = pTroco;
  };
  if (!naBobina) {
    // The report prints on a named spooler printer; the footer, when given, on the receipt
    // printer after it.
    std::string xml;
    return ImpressaoRelatorio(
        "imprimeDANFENFCe", abreFecha,
        [&](std::string& resposta) -> std::shared_ptr<invoice::TWSNFe> {
          invoice::TWSNFe& nfe = VerificaImpressora();
          xml = XMLDoArgumento(pXMLSefaz);
          if (abreFecha && !ReabreImpressora(nfe)) {
            resposta = kImpressoraNaoResponde;
            return nullptr;
          }
          ajusta(nfe);
          return FacadeImpressao().Facade;
        },
        [&](invoice::TWSNFe& nfe) { return nfe.imprimeDANFE(xml, pTextoRodape, pImpressora); },
        [&](invoice::TWSNFe& nfe) {
          if (abreFecha) nfe.Desativar();
        });
  }
  std::lock_guard trabalho(FacadeImpressao().Trabalho);
  std::lock_guard guarda(FacadeImpressao().Lock);
  try {
    invoice::TWSNFe& nfe = VerificaImpressora();
    if (!ReabreImpressora(nfe)) return kImpressoraNaoResponde;
    ajusta(nfe);
    const std::string xml = XMLDoArgumento(pXMLSefaz);
    std::string resposta = nfe.imprimeDANFE(xml, pTextoRodape);
    nfe.Desativar();
    return resposta;
  } catch (const std::exception& e) {
    FechaAposErro();
    return TrataErro("imprimeDANFENFCe", platform::soap::CallerMessage(e));
  }
}

platform::AnsiString TImpressoraNaoFiscal::imprimeDANFENM(const platform::AnsiString& pXMLSefaz,
                                                          const platform::AnsiString& pTextoRodape,
                                                          platform::Currency pTroco,
                                                          const platform::AnsiString& pImpressora,
                                                          bool pVemDeImpressaoDaGuarda) {
  // The model is read from the XML itself, so that a manual note sent in Base64 prints too.
  std::string xml;
  try {
    xml = XMLDoArgumento(pXMLSefaz);
  } catch (const std::exception& e) {
    return TrataErro("imprimeDANFENM", platform::soap::CallerMessage(e));
  }
  if (xml.find("<mod>00</mod>") == std::string::npos) return "";
  if (pVemDeImpressaoDaGuarda) InicializaImpressoNaoFiscal(enums::miNenhuma, "1", 9600, "", "");
  const bool comTroco = pTroco >= platform::Currency();
  const bool comRodape = !ImpressoraEmBranco(pTextoRodape);
  const bool usaFacade = ImpressoraEmBranco(pImpressora) || comRodape || comTroco;
  const bool fecha = ImpressoraEmBranco(pImpressora) || comRodape;
  return ImpressaoRelatorio(
      "imprimeDANFENM", comRodape,
      [&](std::string&) {
        std::shared_ptr<invoice::TWSNFe> nfe = FacadeImpressao().Facade;
        if (usaFacade) {
          invoice::TWSNFe& facade = VerificaImpressora();
          facade.Desativar();
          TZUZiNFeDANFeESCPOS& danfe = DANFe(facade);
          danfe.ImprimeTributos = TdfeTributos::trbNormal;
          if (comTroco) danfe.vTroco = pTroco;
          // The footer goes to the receipt printer after the report, which a closed printer
          // refuses. A printer that does not open still lets the report print; the footer then
          // answers the printer's own error.
          if (comRodape) ReabreImpressora(facade);
        }
        // The manual note prints on a component of its own: without a facade a passing one
        // serves.
        if (!nfe) nfe = std::make_shared<invoice::TWSNFe>();
        return nfe;
      },
      [&](invoice::TWSNFe& nfe) { return nfe.imprimeDANFENM(xml, pTextoRodape, pImpressora); },
      [&](invoice::TWSNFe& nfe) {
        if (fecha && nfe.getAtivo()) nfe.Desativar();
      });
}

// The service's stop ends the pause, and the job is abandoned there.
bool PausaEntreCupons() { return platform::AguardaSemParada(devices::kPausaCorte); }

platform::AnsiString TImpressoraNaoFiscal::ImprimirCupomDeDesconto(const platform::AnsiString& pJSONCupons) {
  auto& facade = FacadeImpressao();
  std::lock_guard trabalho(facade.Trabalho);
  std::unique_lock guarda(facade.Lock);
  try {
    // The job's own reference: the facade cannot be replaced while Trabalho is held, but
    // the pauses run without Lock.
    const std::shared_ptr<invoice::TWSNFe> nfe = facade.Facade;
    VerificaImpressora();
    nfe->Ativar();
    facade.EmImpressao = true;
    std::string resposta = nfe->ImprimirCupomDeDesconto(pJSONCupons, [&] {
      guarda.unlock();
      const bool segue = PausaEntreCupons();
      guarda.lock();
      return segue;
    });
    facade.EmImpressao = false;
    nfe->Desativar();
    return resposta;
  } catch (const std::exception& e) {
    if (!guarda.owns_lock()) guarda.lock();
    facade.EmImpressao = false;
    FechaAposErro();
    return TrataErro("ImprimirCupomDeDesconto", platform::soap::CallerMessage(e));
  }
}

void TImpressoraNaoFiscal::ConfiguraPadraoAPI(bool pUmaLinhaEntreCupons, bool pImprimeEmUmaLinha) {
  EnvelopeSemResposta("InicializaImpressoraNaoFiscal", false, false, [&](invoice::TWSNFe& nfe) {
    devices::TZUZiPosPrinter& impressora = nfe.PosPrinter();
    TZUZiNFeDANFeESCPOS& danfe = DANFe(nfe);
    impressora.ConfigBarras().MostrarCodigo = false;
    danfe.Sistema.clear();
    danfe.Site.clear();
    impressora.SetCortaPapel(true);
    impressora.ConfigBarras().Altura = 100;
    danfe.SetImprimeEmUmaLinha(pImprimeEmUmaLinha);
    nfe.SAT().SetImprimeEmUmaLinha(pImprimeEmUmaLinha);
    impressora.SetLinhasEntreCupons(pUmaLinhaEntreCupons ? 1 : 5);
    danfe.ImprimeTributos = TdfeTributos::trbSeparadamente;
  });
}

void RegistraImpressoraNaoFiscal() {
  RegistraImpressaoFiscal();
  platform::soap::RegisterInterface<TImpressoraNaoFiscal>("IImpressoraNaoFiscal", "VXUImpressoraNaoFiscalIntf",
                                                          &ImpressoraNaoFiscalFactory,
                                                          {&OperacoesImpressoraNaoFiscal});
}

}  // namespace vx::printing
