#include "invoice/facade/ws_nfe.h"

#include <sys/stat.h>

#include <mutex>
#include <string_view>

#include "core/functions.h"
#include "core/json/server_utils.h"
#include "core/security/config_cipher.h"
#include "core/settings/ini_compartilhado.h"
#include "core/settings/ini_file.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "devices/posprinter/pos_printer.h"
#include "invoice/builder/gerador_nfe.h"
#include "invoice/component/impressao_fiscal.h"
#include "invoice/factory/zuzi_nfe_helper.h"
#include "invoice/xml/constantes_xml.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "transactions/transacao_load_dao.h"

namespace vx::invoice {

namespace {

// The most items a note may have (nItem runs from 1 to 990).
constexpr int kMaxItensNFCe = 990;

// The first use of the environment writes it; two first calls at once write the same value.
std::mutex g_iniLock;

// What of the payload the log may hold: its size and the keys of its transactions; the whole
// document (masked) only when the trace is on.
void RegistraPayload(const std::string& pTexto, const transactions::TListaTransacoes* pLista) {
  std::string chaves;
  if (pLista)
    for (int i = 0; i < pLista->Count(); ++i) chaves += (chaves.empty() ? "" : ", ") + pLista->Items(i)->Chave();
  core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Transação recebida: " + std::to_string(pTexto.size()) +
                    " bytes" + (chaves.empty() ? std::string() : "; transações: " + chaves));
  if (core::TServerUtils::GetGerarTrace()) core::RegistraLog(core::CorpoSeguroParaLog(pTexto));
}

// The settings file (as parsed) with which a facade last made its component without error.
std::mutex g_componenteLock;
std::shared_ptr<const core::TIniFile> g_iniDoComponente;

// The encoding named by the document's XML declaration, in lower case; empty when there is
// no declaration or it names none.
std::string CodificacaoDeclarada(const std::string& pXML) {
  if (pXML.rfind("<?xml", 0) != 0) return "";
  const size_t fim = pXML.find("?>");
  const std::string declaracao = pXML.substr(0, fim);
  size_t i = declaracao.find("encoding");
  if (i == std::string::npos) return "";
  i += 8;
  const auto brancos = [&] {
    while (i < declaracao.size() && std::string_view(" \t\r\n").find(declaracao[i]) != std::string_view::npos) ++i;
  };
  brancos();
  if (i >= declaracao.size() || declaracao[i] != '=') return "";
  ++i;
  brancos();
  if (i >= declaracao.size() || (declaracao[i] != '"' && declaracao[i] != '\'')) return "";
  const size_t fecho = declaracao.find(declaracao[i], i + 1);
  if (fecho == std::string::npos) return "";
  return platform::LowerAscii(declaracao.substr(i + 1, fecho - i - 1));
}

// A Base64 document arrives as the bytes the POS wrote, in the encoding its declaration
// names; the reader takes UTF-8. The Latin single-byte pages are turned into UTF-8 here
// (ISO-8859-1 byte for code point); UTF-8, no declaration or any other name go as they came.
std::string DocumentoEmUTF8(const std::string& pBytes) {
  const std::string codificacao = CodificacaoDeclarada(pBytes);
  if (codificacao == "windows-1252" || codificacao == "cp1252") return platform::AnsiToUtf8(pBytes);
  if (codificacao == "iso-8859-1" || codificacao == "iso_8859-1" || codificacao == "latin1" ||
      codificacao == "l1") {
    std::string texto;
    texto.reserve(pBytes.size() + pBytes.size() / 8);
    for (unsigned char b : pBytes) platform::AppendUtf8(texto, b);
    return texto;
  }
  return pBytes;
}

bool ArquivoRegular(const std::string& pCaminho) {
  struct stat st {};
  return !pCaminho.empty() && ::stat(pCaminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

TWSNFe::TWSNFe() {
  core::RegistraLog("TWSNFe.Create");
  // The invoice road makes a facade per call and never uses its component (the builder has
  // its own), and making one is a good part of a call. What making it can show a caller
  // depends on the settings file alone (one naming a signing library that does not exist
  // raises), so it is made here only when the settings differ from those that last made
  // one; otherwise when first used.
  const auto ini = core::IniCompartilhado(devices::TVexollZUZiHelper::ArquivoConfiguracao());
  {
    std::lock_guard lock(g_componenteLock);
    if (ini == g_iniDoComponente) return;
  }
  ZUZiNFe = InicializaTZUZiNFe();
  std::lock_guard lock(g_componenteLock);
  g_iniDoComponente = ini;
}

TZUZiNFe& TWSNFe::Componente() {
  if (!ZUZiNFe) ZUZiNFe = InicializaTZUZiNFe();
  return *ZUZiNFe;
}

TWSNFe::~TWSNFe() {
  try {
    if (FPosPrinter && FPosPrinter->GetAtivo()) FPosPrinter->Desativar();
  } catch (const std::exception&) {
  }
}

std::unique_ptr<TZUZiNFe> TWSNFe::InicializaTZUZiNFe() {
  auto nfe = TVexollZUZiHelper::CreateTZUZiNFePadrao(enums::mdNFCe);
  nfe->Configuracoes().WebServices().SetUF("AM");
  nfe->Configuracoes().WebServices().AguardarConsultaRet = 0;
  nfe->Configuracoes().WebServices().SetIntervaloTentativas(0);
  return nfe;
}

bool TWSNFe::getVersaoBeta() {
  return core::IniCompartilhado(devices::TVexollZUZiHelper::ArquivoConfiguracao())
      ->ReadBool("Geral", "versao_beta", false);
}

bool TWSNFe::getHomologacao() {
  const std::string arquivo = devices::TVexollZUZiHelper::ArquivoConfiguracao();
  const int lido = core::IniCompartilhado(arquivo)->ReadInteger("Sefaz", "tpAmb", -1);
  if (lido != -1) return lido > 1;
  // The write reads the file afresh under the lock: another first call may have written it.
  std::lock_guard lock(g_iniLock);
  core::TIniFile ini(arquivo);
  const int tpAmb = ini.ReadInteger("Sefaz", "tpAmb", -1);
  if (tpAmb != -1) return tpAmb > 1;
  const int novo = ini.ReadBool("Geral", "versao_beta", false) ? 2 : 1;
  ini.WriteInteger("Sefaz", "tpAmb", novo);
  ini.UpdateFile();
  return novo == 2;
}

std::string TWSNFe::GetXMLNFCe(const std::string& pXMLTransacao, const std::string& pMotivoContingencia,
                               enums::TEnumEmpresaResponsavel pEmpresaResponsavel, bool pGeravIcmsSubstituto,
                               bool pGeraInfRespTec, const std::string& pCSRT, int32_t pIdCSRT,
                               const std::string& pIdCSC, const std::string& pCSC,
                               const std::string& pSenhaCertificado, const std::string& pPathCertificado,
                               const platform::TXSDateTime& pDataEmissao,
                               const platform::TXSDateTime& pDataContingencia) {
  core::RegistraLog("TWSNFe.GetXMLNFCe");
  std::shared_ptr<transactions::TListaTransacoes> transacoes;
  try {
    const bool homologacao = getHomologacao();
    core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Início GetXMLNFCe");
    std::string payload = pXMLTransacao;
    if (payload.find(kDeclaracaoUTF8) == std::string::npos && payload.find("<Transacoes xmlns=") == std::string::npos)
      payload = DocumentoEmUTF8(core::DecodeBase64(payload));

    {
      // The transaction document and the room it was read in go once its records are made, so
      // that the note's own XML work (signature, schema) never waits for room this call holds:
      // a record would keep the document for its text made on demand, which the note never reads.
      // The factory keeps the text: it is handed over rather than copied once more.
      transactions::TFabricaCheckoutDAO fabrica(enums::tcXML, std::move(payload));
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Fábrica Criada");
      auto dao = fabrica.GetTransacaoDAO();
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - GetTransacaoDAO");
      // A document that cannot be an NFC-e is refused before its records are built: they
      // would take many times its text.
      if (const auto xml = std::dynamic_pointer_cast<transactions::TTransacaoLoadXMLDAO>(dao))
        if (const int itens = xml->MaiorNumeroDeItens(); itens > kMaxItensNFCe)
          throw platform::Exception("A NFC-e não pode ter mais de " + std::to_string(kMaxItensNFCe) +
                                    " itens; o documento da transação tem " + std::to_string(itens) + ".");
      transacoes = dao->newTransacoes();
      for (int i = 0; transacoes && i < transacoes->Count(); ++i) transacoes->Items(i)->SetXML({});
    }
    core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - newTransacoes");
    RegistraPayload(pXMLTransacao, transacoes.get());

    for (int i = 0; transacoes && i < transacoes->Count(); ++i) {
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - For Transacao inicio");
      auto& transacao = *transacoes->Items(i);
      auto doc = std::dynamic_pointer_cast<domain::TDocEmitidoEletronico>(transacao.DocEmitido());
      if (!doc) {
        core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - For Transacao Fim");
        continue;
      }
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Documento Emitido");
      doc->SetVersaoSchema(enums::vn400);
      std::string csrt, erro;
      if (!pCSRT.empty() && !core::TryDescriptografaTextoSegur(pCSRT, csrt, erro))
        throw platform::Exception("CSRT inválido: " + erro);
      // A certificate that is not a file would be looked for elsewhere by the signer; the
      // caller names a file.
      if (!ArquivoRegular(pPathCertificado))
        throw platform::Exception("Arquivo do certificado não encontrado: " + pPathCertificado);
      TGeradorNfe gerador(pPathCertificado, csrt, pIdCSRT, nullptr, doc->Modelo(), getVersaoBeta(), pIdCSC, pCSC,
                          pSenhaCertificado);
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Cria GeradorNfe");
      const auto& emitente = doc->Emitente();
      if (!emitente || !emitente->EnderecoList() || emitente->EnderecoList()->IsEmpty())
        throw platform::Exception("Emitente do documento sem endereço.");
      const auto& endereco = emitente->EnderecoList()->First();
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - Pega Endereço Emissor");
      auto retorno = gerador.GeraXMLDocEmitidoEletronico(
          *emitente, *endereco, pDataEmissao, pDataEmissao, pDataContingencia, pMotivoContingencia, homologacao, true,
          pGeraInfRespTec, pGeravIcmsSubstituto, pEmpresaResponsavel, transacao);
      core::RegistraLog("TMiddlewareDLL.GetXMLNFCe - oGeradorNfe.GeraXMLNFCe");
      return std::move(retorno.Mensagem);
    }
    const std::string resposta = "**ABORTE** Nenhuma Transacao";
    core::RegistraLog(resposta);
    return resposta;
  } catch (const platform::Exception& e) {
    const std::string resposta = "**ABORTE** Erro ao gerar XML para Sefaz: " + e.Message();
    core::RegistraLog(resposta);
    if (!transacoes) RegistraPayload(pXMLTransacao, nullptr);
    return resposta;
  } catch (const std::exception& e) {
    const std::string resposta = "**ABORTE** Erro ao gerar XML para Sefaz: " + platform::soap::CallerMessage(e);
    core::RegistraLog(resposta);
    return resposta;
  }
}

}  // namespace vx::invoice
