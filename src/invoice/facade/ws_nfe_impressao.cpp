// The fiscal document prints of the facade. Every answering operation turns a failure into
// its own text; the receipt-printer operations without an answer let failures through.
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/functions.h"
#include "core/json/server_utils.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "devices/factory/zuzi_helper.h"
#include "devices/posprinter/pos_printer.h"
#include "invoice/component/impressao_fiscal.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/facade/ws_nfe.h"
#include "invoice/xml/constantes_xml.h"
#include "invoice/xml/leitor.h"
#include "platform/exception.h"
#include "platform/parada.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "tax/campanhas.h"

namespace vx::invoice {

namespace {

using Guarda = std::lock_guard<std::recursive_mutex>;

// A text holding the exact UTF-8 declaration is the XML itself; any other is Base64.
std::string ImpXml(const std::string& pTexto) {
  if (pTexto.find(kDeclaracaoUTF8) != std::string::npos) return pTexto;
  return core::DecodeBase64(pTexto);
}

bool ImpEmBranco(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// "[b]" from the caller becomes the printer's "<b>".
std::string ImpTags(std::string pTexto) {
  for (char& c : pTexto) {
    if (c == '[') c = '<';
    else if (c == ']') c = '>';
  }
  return pTexto;
}

// A text of the POS printed as text: each "<" in the receipt printer's block that leaves its
// content as it is, so that only the program's own tags are commands.
std::string ImpTexto(const std::string& pTexto) {
  std::string r;
  for (char c : pTexto) {
    if (c == '<') r += "<ignorar_tags><</ignorar_tags>";
    else r += c;
  }
  return r;
}

// A library's error text is not the caller's: it gets the operation's message, the log the detail.
std::string ImpMensagem(const std::exception& e) { return platform::soap::CallerMessage(e); }

// What the load of a printed note did not read is not on its DANFE either: the log says so.
void RegistraAlertasDaNota(const std::string& pOperacao, const NotaFiscal& pNota) {
  const std::string& alertas = pNota.Alertas();
  for (size_t ini = 0, fim; ini < alertas.size(); ini = fim + 2) {
    fim = alertas.find("\r\n", ini);
    if (fim == std::string::npos) fim = alertas.size();
    if (fim > ini) core::RegistraLog(pOperacao + " - " + alertas.substr(ini, fim - ini));
  }
}

}  // namespace

TWSNFe::TWSNFe(enums::TEnumModeloImpressora pModelo) : TWSNFe() { FModelo = pModelo; }

devices::TZUZiPosPrinter& TWSNFe::PosPrinter() {
  Guarda g(FLock);
  if (!FPosPrinter) FPosPrinter = devices::TVexollZUZiHelper::ZUZiPosPrinterNew(FModelo);
  return *FPosPrinter;
}

std::shared_ptr<IDANFeBobina> TWSNFe::DANFeBobina() {
  if (!ZUZiNFeDANFeESCPOS) {
    PosPrinter();
    auto impressao = ImpressaoFiscal().Call();
    if (!impressao) throw platform::Exception(kImpressaoFiscalIndisponivel);
    ZUZiNFeDANFeESCPOS = impressao->NovoDANFeBobina(Componente(), FPosPrinter);
    if (!ZUZiNFeDANFeESCPOS) throw platform::Exception(kImpressaoFiscalIndisponivel);
    Componente().SetDANFE(ZUZiNFeDANFeESCPOS);
  }
  return ZUZiNFeDANFeESCPOS;
}

// The DANFE when fiscal document printing is there; none otherwise.
std::shared_ptr<IDANFeBobina> TWSNFe::DANFeBobinaSeExiste() {
  if (!ZUZiNFeDANFeESCPOS && ImpressaoFiscal().IsSet()) {
    try {
      DANFeBobina();
    } catch (const std::exception&) {
    }
  }
  return ZUZiNFeDANFeESCPOS;
}

ISATExtrato& TWSNFe::SAT() {
  if (!FZUZiSAT) {
    PosPrinter();
    auto impressao = ImpressaoFiscal().Call();
    if (impressao) FZUZiSAT = impressao->NovoSATExtrato(FPosPrinter);
    if (!FZUZiSAT) throw platform::Exception(kImpressaoFiscalIndisponivel);
    FZUZiSAT->SetImprimeCodigoEan(FImprimeCodigoEan);
  }
  return *FZUZiSAT;
}

// --- receipt printer -----------------------------------------------------------------------

void TWSNFe::Ativar() {
  Guarda g(FLock);
  PosPrinter().Ativar();
}

void TWSNFe::Desativar() {
  Guarda g(FLock);
  PosPrinter().Desativar();
}

bool TWSNFe::getAtivo() {
  Guarda g(FLock);
  return FPosPrinter && FPosPrinter->GetAtivo();
}

void TWSNFe::AbrirGaveta() {
  Guarda g(FLock);
  core::RegistraLog("TWSNFe.AbrirGaveta");
  if (DANFeBobinaSeExiste()) PosPrinter().AbrirGaveta(1);
}

void TWSNFe::CortarPapel() {
  Guarda g(FLock);
  core::RegistraLog("TWSNFe.CortarPapel");
  PosPrinter().CortarPapel(false);
}

// --- DANFE -----------------------------------------------------------------------------------

std::string TWSNFe::imprimeDANFE(const std::string& pXMLSefaz, const std::string& pTextoRodape) {
  Guarda g(FLock);
  core::RegistraLog("TWSNFe.imprimeDANFE - Bobina");
  std::string resposta;
  try {
    const TLeituraEstrita estrita;  // a value the note holds is printed, or nothing is
    const std::string xml = ImpXml(pXMLSefaz);
    auto danfe = DANFeBobina();
    TNotasFiscais& notas = Componente().NotasFiscais();
    notas.Clear();
    notas.LoadFromString(xml, false);
    if (notas.Count() == 0) throw platform::Exception("Nota Fiscal não encontrada, verifique o XML enviado!");
    RegistraAlertasDaNota("TWSNFe.imprimeDANFE", notas.Items(0));
    if (notas.Items(0).NFe().Ide.modelo != 65) throw platform::Exception("Nota Fiscal não é do tipo NFC-e!");
    danfe->SetTextoResumoRodape(ImpEmBranco(pTextoRodape) ? pTextoRodape : ImpTags(pTextoRodape));
    // The program's formats are fixed: printing leaves nothing of the process to restore.
    notas.Items(0).Imprimir();
    resposta = "OK";
  } catch (const std::exception& e) {
    resposta = "Erro ao processar impressão do DANFE da NFCe no Formato Bobina:" + ImpMensagem(e);
  }
  if (ZUZiNFeDANFeESCPOS) {
    ZUZiNFeDANFeESCPOS->SetvTroco(platform::Currency());
    ZUZiNFeDANFeESCPOS->SetTextoResumoRodape("");
  }
  return resposta;
}

std::string TWSNFe::imprimeDANFE(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                                 const std::string& pImpressora) {
  return ImprimirDANFERelatorio(pXMLSefaz, pTextoRodape, pImpressora, false);
}

std::string TWSNFe::imprimeDANFENM(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                                   const std::string& pImpressora) {
  return ImprimirDANFERelatorio(pXMLSefaz, pTextoRodape, pImpressora, true);
}

std::string TWSNFe::ImprimirDANFERelatorio(const std::string& pXMLSefaz, const std::string& pTextoRodape,
                                           const std::string& pImpressora, bool pNotaManual) {
  // The report prints on a component and a DANFE of its own: the facade's lock is taken only
  // for the footer on the receipt printer, so that a slow spooler holds nothing else.
  const std::string op = pNotaManual ? "TWSNFe.imprimeDANFENM" : "TWSNFe.imprimeDANFE";
  core::RegistraLog(op + " - A4");
  std::string resposta;
  try {
    const TLeituraEstrita estrita;  // a value the note holds is printed, or nothing is
    const std::string xml = ImpXml(pXMLSefaz);
    auto impressao = ImpressaoFiscal().Call();
    if (!impressao) throw platform::Exception(kImpressaoFiscalIndisponivel);
    std::unique_ptr<TZUZiNFe> nfe = InicializaTZUZiNFe();
    core::RegistraLog(op + " - Inicializa o TZUZiNFe");
    core::RegistraLog(op + " - Inicializa o Nota");
    TNotasFiscais& notas = nfe->NotasFiscais();
    notas.LoadFromString(xml, false);
    if (notas.Count() == 0) throw platform::Exception("Nota Fiscal não encontrada, verifique o XML enviado!");
    RegistraAlertasDaNota(op, notas.Items(0));
    if (!pNotaManual && notas.Items(0).NFe().Ide.modelo != 65)
      throw platform::Exception("Nota Fiscal não é do tipo NFC-e!");
    core::RegistraLog(op + " - Inicializa o TZUZiNFeDANFCEFR");
    core::RegistraLog(op + " - Impressora: \"" + pImpressora + "\"");
    auto danfe = impressao->NovoDANFeRelatorio(*nfe, pImpressora, pNotaManual, false, true);
    if (!danfe) throw platform::Exception(kImpressaoFiscalIndisponivel);
    nfe->SetDANFE(danfe);
    core::RegistraLog(op + " - TZUZiNFeDANFCEFR Inicializado");
    core::RegistraLog(op + " - Adicionando informações de Protocolo");
    const TProcNFe& prot = notas.Items(0).NFe().procNFe;
    // A note without a protocol has none to print, not a blank one dated 30/12/1899.
    danfe->SetProtocoloNFe(prot.nProt.empty() ? "" : prot.nProt + " " + platform::FormatDateTimeBR(prot.dhRecbto));
    core::RegistraLog(op + " - Adicionando texto de rodapé");
    danfe->SetTextoResumoRodape("");
    core::RegistraLog(op + " - Inicializa Impressão da Nota");
    notas.Items(0).Imprimir();
    resposta = "OK";
    if (!ImpEmBranco(pTextoRodape)) {
      core::RegistraLog(op + " - Texto Rodape: " + pTextoRodape);
      resposta = imprimeTextoNaoFiscal(pTextoRodape);
      if (PosPrinter().GetCortaPapel()) CortarPapel();
    }
  } catch (const std::exception& e) {
    resposta = (pNotaManual ? "Erro ao processar impressão do DANFE da NM no Formato A4:"
                            : "Erro ao processar impressão do DANFE da NFCe no Formato A4:") +
               ImpMensagem(e);
    core::RegistraLog(op + " - " + resposta);
  }
  return resposta;
}

// --- free text and coupons ---------------------------------------------------------------------

std::string TWSNFe::imprimeTextoNaoFiscal(const std::string& pTexto) {
  Guarda g(FLock);
  core::RegistraLog("TWSNFe.imprimeTextoNaoFiscal");
  try {
    auto danfe = DANFeBobina();
    if (!ImpEmBranco(pTexto))
      danfe->ImprimirRelatorio({ImpTags(pTexto)}, danfe->NumCopias(), PosPrinter().GetCortaPapel(),
                               !danfe->Logo().empty());
    return "OK";
  } catch (const std::exception& e) {
    return "ERRO [Imprime texto não fiscal]:\r\n" + ImpMensagem(e);
  }
}

std::string TWSNFe::ImprimirCupomDeDesconto(const std::string& pJSONCupons,
                                            const std::function<bool()>& pEntreCupons) {
  const char* const kErro = "ERRO [Imprime cupom de desconto:\r\n";
  std::vector<std::vector<std::string>> textos;
  try {
    Guarda g(FLock);
    core::RegistraLog("TWSNFe.ImprimirCupomDeDesconto");
    DANFeBobina();
    // Coupons carry client documents: the log holds the size and count, the text only
    // with the trace on, masked.
    auto cupons = tax::TCupomDeDescontoHelper::fromJSON(pJSONCupons);
    const int quantos = cupons ? cupons->Count() : 0;
    core::RegistraLog("TWSNFe.ImprimirCupomDeDesconto - " + std::to_string(pJSONCupons.size()) + " bytes, " +
                      std::to_string(quantos) + " cupom(ns)");
    if (core::TServerUtils::GetGerarTrace()) core::RegistraLog(core::CorpoSeguroParaLog(pJSONCupons));
    core::RegistraLog("TWSNFe.ImprimirCupomDeDesconto - TCupomDeDescontoHelper.fromJSON");
    if (quantos == 0) return "Nenhum Cupom informado para impressão.";
    if (quantos > kMaxCuponsPorImpressao)
      throw platform::Exception("Uma impressão leva no máximo " + std::to_string(kMaxCuponsPorImpressao) +
                                " cupons de desconto; foram enviados " + std::to_string(quantos) + ".");
    const auto& naoSuportadas = PosPrinter().TagsNaoSuportadas();
    const bool c128c = std::find(naoSuportadas.begin(), naoSuportadas.end(), "<code128c>") == naoSuportadas.end();
    for (int i = 0; i < quantos; ++i) {
      const auto& cupom = cupons->Items(i);
      std::vector<std::string> linhas{"</ce>Cupom de Desconto", ""};
      if (!ImpEmBranco(cupom->Descricao())) {
        linhas.push_back("Descrição: " + ImpTexto(cupom->Descricao()));
        linhas.push_back("");
      }
      if (cupom->TipoDeCodigoImpresso() == enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode) {
        linhas.push_back("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" + cupom->Numero() +
                         "</qrcode>");
      } else {
        const std::string tag = c128c ? "code128c" : "code128";
        linhas.push_back("<" + tag + ">" + cupom->Numero() + "</" + tag + ">");
      }
      linhas.push_back("</ce>" + ImpTexto(cupom->Numero()));
      linhas.push_back("");
      linhas.push_back("\r\n");
      textos.push_back(std::move(linhas));
    }
  } catch (const std::exception& e) {
    return kErro + ImpMensagem(e);
  }
  const size_t quantos = textos.size();
  const auto abandona = [&](size_t pFeitos) {
    const std::string feitos = std::to_string(pFeitos) + " de " + std::to_string(quantos);
    core::RegistraLog("TWSNFe.ImprimirCupomDeDesconto - impressão abandonada após o cupom " + feitos +
                      ": o serviço está parando.");
    return std::string(kErro) + "Impressão interrompida: o serviço está parando; " + feitos + " cupons impressos.";
  };
  for (size_t i = 0; i < quantos; ++i) {
    try {
      Guarda g(FLock);
      auto danfe = DANFeBobina();
      danfe->ImprimirRelatorio(textos[i], danfe->NumCopias(), PosPrinter().GetCortaPapel(), !danfe->Logo().empty());
      core::RegistraLog("TWSNFe.CortarPapel");
      PosPrinter().CortarPapel(false, !pEntreCupons);
    } catch (const std::exception& e) {
      // A stop that cut a coupon short ends the job as one between coupons does: the POS learns
      // how many were printed whole, not only that a device wait was interrupted.
      if (pEntreCupons && platform::ParadaPedida()) return abandona(i);
      return kErro + ImpMensagem(e);
    }
    // The pause runs with the facade free, so that the service answers meanwhile.
    if (pEntreCupons && !pEntreCupons() && i + 1 < quantos) return abandona(i + 1);
  }
  return "OK";
}

// --- events and SAT extracts -------------------------------------------------------------------

std::string TWSNFe::ImprimirEVENTO(const std::string& pXMLEvento, const std::string& pXMLNota) {
  Guarda g(FLock);
  core::RegistraLog("TWSNFe.ImprimirEVENTO");
  try {
    const TLeituraEstrita estrita;
    const std::string nota = ImpXml(pXMLNota);
    const std::string evento = ImpXml(pXMLEvento);
    auto danfe = DANFeBobina();
    TZUZiNFe& nfe = Componente();
    if (!nfe.EventoNFe()) nfe.SetEventoNFe(std::make_shared<evento::TEventoNFe>());
    nfe.EventoNFe()->Evento.Clear();
    nfe.NotasFiscais().Clear();
    // An event that did not read is none: an empty event is never printed.
    const bool lido = nfe.EventoNFe()->LerXMLFromString(evento);
    if (!lido) nfe.EventoNFe()->Evento.Clear();
    if (!nota.empty()) nfe.NotasFiscais().LoadFromString(nota, false);
    if (nfe.NotasFiscais().Count() == 0)
      throw platform::Exception("Nenhuma nota fiscal de consumidor foi selecionada!");
    if (nfe.EventoNFe()->Evento.Count() == 0) throw platform::Exception("Nenhum evento foi selecionado!");
    danfe->ImprimirEVENTO();
    return "OK";
  } catch (const std::exception& e) {
    return "[Erro ImprimirEVENTO]:" + ImpMensagem(e);
  }
}

std::string TWSNFe::ImprimirExtrato(const char* pNome, const std::string& pXMLCanc, const std::string& pXMLVen) {
  Guarda g(FLock);
  const std::string nome = pNome;
  core::RegistraLog("TWSNFe." + nome);
  try {
    const TLeituraEstrita estrita;  // a value the sale holds is printed, or nothing is
    const std::string venda = platform::Utf8ToAnsi(ImpXml(pXMLVen));
    ISATExtrato& sat = SAT();
    if (nome == "ImprimirExtratoCancelamento")
      sat.ImprimirExtratoCancelamento(platform::Utf8ToAnsi(ImpXml(pXMLCanc)), venda);
    else if (nome == "ImprimirExtratoResumidoCFeSAT")
      sat.ImprimirExtratoResumido(venda);
    else
      sat.ImprimirExtrato(venda);
    return "OK";
  } catch (const std::exception& e) {
    return "[Erro " + nome + "]: " + ImpMensagem(e);
  }
}

// The printer name is the receipt printer's business: the forms with one act as those without.
std::string TWSNFe::ImprimirExtratoCFeSAT(const std::string& pXMLVen, const std::string&) {
  return ImprimirExtrato("ImprimirExtratoCFeSAT", "", pXMLVen);
}

std::string TWSNFe::ImprimirExtratoResumidoCFeSAT(const std::string& pXMLVen, const std::string&) {
  return ImprimirExtrato("ImprimirExtratoResumidoCFeSAT", "", pXMLVen);
}

std::string TWSNFe::ImprimirExtratoCancelamento(const std::string& pXMLCanc, const std::string& pXMLVen) {
  return ImprimirExtrato("ImprimirExtratoCancelamento", pXMLCanc, pXMLVen);
}

// --- settings ------------------------------------------------------------------------------------

std::string TWSNFe::getPorta() {
  Guarda g(FLock);
  return PosPrinter().GetPorta();
}
void TWSNFe::setPorta(const std::string& Value) {
  Guarda g(FLock);
  PosPrinter().SetPorta(Value);
}
bool TWSNFe::getCortaPapel() {
  Guarda g(FLock);
  return PosPrinter().GetCortaPapel();
}
void TWSNFe::setCortaPapel(bool Value) {
  Guarda g(FLock);
  PosPrinter().SetCortaPapel(Value);
}
int32_t TWSNFe::getNumCopias() {
  Guarda g(FLock);
  auto d = DANFeBobinaSeExiste();
  return d ? d->NumCopias() : 0;
}
void TWSNFe::setNumCopias(int32_t Value) {
  Guarda g(FLock);
  if (auto d = DANFeBobinaSeExiste()) d->SetNumCopias(Value);
}
std::string TWSNFe::getLogo() {
  Guarda g(FLock);
  auto d = DANFeBobinaSeExiste();
  return d ? d->Logo() : std::string();
}
void TWSNFe::setLogo(const std::string& Value) {
  Guarda g(FLock);
  if (auto d = DANFeBobinaSeExiste()) d->SetLogo(Value);
}
platform::Currency TWSNFe::getvTroco() {
  Guarda g(FLock);
  auto d = DANFeBobinaSeExiste();
  return d ? d->vTroco() : platform::Currency();
}
void TWSNFe::setvTroco(platform::Currency Value) {
  Guarda g(FLock);
  if (auto d = DANFeBobinaSeExiste()) d->SetvTroco(Value);
}
bool TWSNFe::getUsaCodigoEanImpressao() {
  Guarda g(FLock);
  return FImprimeCodigoEan;
}
void TWSNFe::setUsaCodigoEanImpressao(bool Value) {
  Guarda g(FLock);
  FImprimeCodigoEan = Value;
  if (FZUZiSAT) FZUZiSAT->SetImprimeCodigoEan(Value);
}

}  // namespace vx::invoice
