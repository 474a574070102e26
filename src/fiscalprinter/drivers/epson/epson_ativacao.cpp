/*
 * Brings the printer into service and out of it, either over a serial port or through the maker's
 * library, and holds the answer cache and the formatting-tag translation used while it runs.
 * Activation drops what was remembered of the previous session, then questions the printer for its
 * columns, decimals, cheque abilities and sub-model. Queries share one command object and one
 * answer object, so a field must be read before the next command goes out. The library's entry
 * points must be loaded before its port is opened, and closing that port can end in a new
 * activation.
 */
#include <chrono>
#include <thread>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"
#include "platform/parada.h"

namespace vx::fiscalprinter {

namespace {
const char* const kEpsonBiblioteca = "InterfaceEpson.dll";
}  // namespace

// --- activation --------------------------------------------------------------------------------

void DUVIvUZEEpson::Ativar() {
  if (fpAtivo) return;
  GravaLog("ZUZiDevice.Ativar");
  fsUsarDLL = false;
  // fsUsarDLL turns true only after the library has opened its port. Until then the Desativar
  // inside AbrePortaSerialDLL does not try to close a library port that was never opened.
  if (fpDevice != nullptr && fpDevice->IsDLLPort()) {
    LoadDLLFunctions();
    fpPaginaDeCodigo = 852;
    AbrePortaSerialDLL();
    fsUsarDLL = true;
  } else if (fpDevice == nullptr || !fpDevice->IsSerialPort()) {
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
  DUVIvUZEClass::Ativar();
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumLoja.clear();
  fsCNPJ.clear();
  fsIE.clear();
  fsIM.clear();
  fsCliche.clear();
  fsUsuarioAtual.clear();
  fsSubModeloECF.clear();
  fsDataHoraSB = platform::Now();
  // The session's remembered values go before the first query, so a different printer on the same
  // port is not described with the old one's data.
  ZeraCache(true);
  try {
    try {
      // Ativar_Epson puts the text of the inner error into its own, which is why "(ACK = 0)" can
      // still be looked for here.
      Ativar_Epson();
    } catch (const std::exception& e) {
      // A printer that never acknowledges may be set to the other speed it knows.
      const int32_t velocidade = GetVelocidade();
      // 38400 gives 115200 and 115200 gives 38400. Any other speed gives 0, which means there is
      // no alternative and the first error goes on to the caller.
      const int32_t outra = velocidade == 38400 ? 115200 : velocidade == 115200 ? 38400 : 0;
      if (!fsTentaDetectarVelocidade || outra == 0 || std::string(e.what()).find("(ACK = 0)") == std::string::npos)
        throw;
      GravaLog("   Mudando a velocidade para " + std::to_string(outra));
      SetVelocidade(outra);
      Ativar_Epson();
    }
  } catch (...) {
    // Any failure, the second speed's included, leaves the driver inactive before the error
    // reaches the caller.
    Desativar();
    throw;
  }
}

void DUVIvUZEEpson::Ativar_Epson() {
  try {
    // A negative column count means these features were not read yet. Once it is set, a later
    // activation of the same object skips the three queries and keeps their results.
    if (fpColunas < 0) {
      fsEpsonComando.SetComando("0905");
      EnviaComando("");
      // At least 48 columns are assumed: an answer of 57 gives 57, while 40 or an unreadable field
      // gives 48.
      fpColunas = std::max(48, InteiroECFDef(fsEpsonResposta.Param(0), 0));
      // An answer proves the speed right, so from now on a missing ACK is reported and no longer
      // leads to a change of speed.
      fsTentaDetectarVelocidade = false;

      fsEpsonComando.SetComando("0585");
      EnviaComando("");
      // An unreadable field keeps the number of decimals already in force.
      fpDecimaisQtd = InteiroECFDef(fsEpsonResposta.Param(0), fpDecimaisQtd);
      fpDecimaisPreco = InteiroECFDef(fsEpsonResposta.Param(1), fpDecimaisPreco);

      fsEpsonComando.SetComando("090A");
      EnviaComando("");
      fsImprimeCheque = fsEpsonResposta.Param(4) == "S";
      fsLeituraCMC7 = fsEpsonResposta.Param(14) == "S";
    }
    // Asked at each activation, since Ativar empties the sub-model. The flag decides which command
    // gives a discount on an item.
    fsIsFBIII = GetSubModeloECF().find("FBIII") != std::string::npos;
  } catch (const std::exception& e) {
    throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr + "\r\n" + e.what());
  }
}

void DUVIvUZEEpson::Desativar() {
  // The port is closed with OldAtivo false, because true would make FechaPortaSerialDLL activate
  // the driver again. The base is deactivated even when the closing fails.
  if (fsUsarDLL && fpAtivo) {
    try {
      FechaPortaSerialDLL(false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the port is given up either way
    }
  }
  DUVIvUZEClass::Desativar();
}

// --- identification ----------------------------------------------------------------------------

std::string DUVIvUZEEpson::GetRet0402(int32_t Indice) {
  // Sends the command at every call, and refills sub-model and version as a side effect. The two
  // getters below rely on that and ignore the returned field.
  fsEpsonComando.SetComando("0402");
  EnviaComando("");
  const auto& p = fsEpsonResposta.Params();
  fsSubModeloECF = fsEpsonResposta.Param(3);
  fsNumVersao = fsEpsonResposta.Param(5);
  // Without fields the upper limit below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (p.empty()) return "";
  // With seven fields, index 9 gives field 6 and index -1 gives field 0.
  const size_t i = static_cast<size_t>(std::clamp<int32_t>(Indice, 0, static_cast<int32_t>(p.size()) - 1));
  return p[i];
}

std::string DUVIvUZEEpson::GetSubModeloECF() {
  // An empty string stands for "not asked yet", so a printer that answers with an empty field is
  // asked again at the next call.
  if (fsSubModeloECF.empty()) GetRet0402(0);
  return fsSubModeloECF;
}

std::string DUVIvUZEEpson::GetNumVersao() {
  if (fsNumVersao.empty()) GetRet0402(0);
  return fsNumVersao;
}

// --- the maker's library -----------------------------------------------------------------------

void DUVIvUZEEpson::LoadDLLFunctions() {
  if (!fsBibliotecaEpson.Loaded())
    fsBibliotecaEpson.Load(kEpsonBiblioteca, "", GetPathDLL(), core::GetPathAtual());
  const std::pair<const char*, void**> pontos[] = {
      {"EPSON_Obter_Dados_MF_MFD", &xEPSON_Obter_Dados_MF_MFD},
      {"EPSON_Serial_Abrir_Porta", &xEPSON_Serial_Abrir_Porta},
      {"EPSON_Serial_Fechar_Porta", &xEPSON_Serial_Fechar_Porta},
      {"EPSON_Send_From_FileEXX", &xEPSON_Send_From_FileEXX},
      {"EPSON_Obter_Arquivos_Binarios", &xEPSON_Obter_Arquivos_Binarios},
      {"EPSON_Obter_Arquivo_Binario_MF", &xEPSON_Obter_Arquivo_Binario_MF},
      {"EPSON_Obter_Arquivo_Binario_MFD", &xEPSON_Obter_Arquivo_Binario_MFD},
      {"EPSON_Config_Habilita_EAD", &xEPSON_Config_Habilita_EAD},
      {"EPSON_Serial_Obter_Estado_Com", &xEPSON_Serial_Obter_Estado_Com},
      {"EPSON_Obter_Dados_Arquivos_MF_MFD", &xEPSON_Obter_Dados_Arquivos_MF_MFD},
  };
  for (const auto& [nome, ponto] : pontos) {
    // Entry points already found are kept, so a call after a failed one only looks for those still
    // missing.
    if (*ponto != nullptr) continue;
    *ponto = fsBibliotecaEpson.Function(nome);
    // Stopping here keeps a null pointer from being called later through one of the casts.
    if (*ponto == nullptr)
      throw EZUZiECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kEpsonBiblioteca);
  }
}

void DUVIvUZEEpson::AbrePortaSerialDLL() {
  // Nothing to do when the active session already runs through the library, which then holds the
  // port.
  if (fsUsarDLL && fpAtivo) return;
  const std::string digitos = core::TrazSomenteNumeros(fpDevice != nullptr ? fpDevice->GetPorta() : "");
  // The library wants the port as a number: a name with the single digit 3 gives 3, one without
  // digits gives 0.
  const int32_t porta = core::StrToIntDef(digitos, 0);
  GravaLog("   Desativando ZUZiECF");
  // The driver's own session is given up first, so that the library can take the port.
  if (!fsUsarDLL) Desativar();
  GravaLog("   xEPSON_Serial_Abrir_Porta");
  const int32_t velocidade = GetVelocidade();
  // The cast must match the library's signature, as the compiler cannot check it: speed first,
  // then port number, 0 for success.
  int ret = reinterpret_cast<int (*)(int, int)>(xEPSON_Serial_Abrir_Porta)(velocidade, porta);
  if (ret != 0)
    throw EZUZiECFErro("Erro: " + std::to_string(ret) + " ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(" +
                       std::to_string(velocidade) + ", " + std::to_string(porta) + ")");
  // The library would sign the files it writes with its own key; ours does that.
  ret = reinterpret_cast<int (*)(int)>(xEPSON_Config_Habilita_EAD)(0);
  if (ret != 0) throw EZUZiECFErro("Erro ao executar xEPSON_Config_Habilita_EAD.\r\nCod.: " + std::to_string(ret));
}

void DUVIvUZEEpson::FechaPortaSerialDLL(bool OldAtivo) {
  // A driver that was active through the library keeps the port open, since its next commands need
  // it.
  if (OldAtivo && fsUsarDLL) return;
  GravaLog("   xEPSON_Serial_Fechar_Porta");
  const int ret = reinterpret_cast<int (*)()>(xEPSON_Serial_Fechar_Porta)();
  if (ret != 0)
    throw EZUZiECFErro("Erro: " + std::to_string(ret) + " ao Fechar a Porta com:\r\nEPSON_Serial_Fechar_Porta");
  GravaLog(std::string("   Ativar ZUZi: ") + (OldAtivo ? "SIM" : "NAO"));
  // OldAtivo tells whether the driver was active before the library took the port. If so, the
  // serial session is restored below.
  if (!OldAtivo) return;
  // The pauses between the attempts (16 s in all) end when the service is asked to stop.
  if (!platform::AguardaSemParada(std::chrono::seconds(1))) throw EZUZiECFErro(platform::kEsperaInterrompida);
  // Five attempts, the nth followed by n seconds when it fails: 1 + 1 + 2 + 3 + 4 + 5 makes the 16
  // seconds. A success ends the loop through fpAtivo.
  for (int n = 1; n <= 5 && !fpAtivo; ++n) {
    GravaLog("   - Tentativa: " + std::to_string(n));
    try {
      Ativar();
    } catch (const std::exception&) {
      GravaLog("     Falha... Aguardando " + std::to_string(n) + " segundo(s)");
      if (!platform::AguardaSemParada(std::chrono::seconds(n))) throw EZUZiECFErro(platform::kEsperaInterrompida);
    }
  }
  // The last attempt is not caught, so the caller learns why the printer does not come back.
  if (!fpAtivo) Ativar();
}

// --- answer cache ------------------------------------------------------------------------------

void DUVIvUZEEpson::ZeraCache(bool ZeraRespostaComando) {
  // Commands that change the printer's totals or document state call this, so the next reading
  // asks the printer. With false the published answer fields stay; with true they go too, so it
  // has to run before PublicaResposta.
  fsRet0906.clear();
  fsRet0907.clear();
  fsRet080A.clear();
  if (ZeraRespostaComando) fpRespostasComando->Clear();
}

std::string DUVIvUZEEpson::RetCache(std::string& ret, const char* codigo) {
  // Keeps the whole raw answer, not its fields. On a cache hit nothing is sent, and
  // fsEpsonResposta still holds the answer of whichever command came last.
  if (ret.empty()) {
    fsEpsonComando.SetComando(codigo);
    EnviaComando("");
    ret = fsEpsonResposta.Resposta();
  }
  return ret;
}

std::string DUVIvUZEEpson::GetRet0906() { return RetCache(fsRet0906, "0906"); }
std::string DUVIvUZEEpson::GetRet0907() { return RetCache(fsRet0907, "0907"); }
std::string DUVIvUZEEpson::GetRet080A() { return RetCache(fsRet080A, "080A"); }

// --- formatting tags ---------------------------------------------------------------------------

std::string EpsonTraduzirTag(const std::string& ATag, TEpsonAtributosTag& Atributos) {
  // The attributes outlive the call, as each code carries all three: "<n>" gives ESC 01h, a
  // following "<e>" gives ESC 05h, then "</n>" gives ESC 04h and "</e>" ESC 20h.
  const std::string tag = platform::LowerAscii(ATag);
  bool* atributo = nullptr;
  bool liga = true;
  if (tag == "<e>" || tag == "</e>") atributo = &Atributos.Expandido;
  else if (tag == "<n>" || tag == "</n>") atributo = &Atributos.Negrito;
  else if (tag == "<s>" || tag == "</s>") atributo = &Atributos.Sublinhado;
  if (atributo == nullptr) return "";
  // Only matched tags get here, so the second character exists and is a slash in the closings.
  liga = tag[1] != '/';
  *atributo = liga;
  int byte = (Atributos.Negrito ? 1 : 0) + (Atributos.Expandido ? 4 : 0) + (Atributos.Sublinhado ? 2 : 0);
  if (byte == 0) byte = 0x20;
  return std::string("\x1B", 1) + static_cast<char>(byte);
}

std::string EpsonTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo,
                                  const devices::DUVIvUZEConfigBarras& Barras, bool EscECF) {
  const std::string tag = platform::LowerAscii(ATag);
  if (tag == "<qrcode>") {
    const size_t n = Conteudo.size();
    // The length goes low byte first: 300 characters give 2Ch 01h. The 03h is a literal of its own
    // because "\x030" would be read as a single escape.
    return std::string("\x1B@\xB1", 3) + static_cast<char>(n & 0xFF) + static_cast<char>((n >> 8) & 0xFF) + "2" +
           std::string("\x03", 1) + "0" + Conteudo;
  }
  static const std::pair<const char*, char> kSimbologias[] = {
      {"<ean8>", 'D'},   {"<ean13>", 'C'}, {"<inter>", 'F'}, {"<code39>", 'E'},
      {"<code93>", 'H'}, {"<code128>", 'I'}, {"<upca>", 'A'}, {"<codabar>", 'G'},
  };
  for (const auto& [nome, simbologia] : kSimbologias) {
    if (tag != nome) continue;
    // Height 0 means the default of 32. Others are held to 1-255 so that they fit one byte: 300
    // becomes 255.
    const int altura = Barras.Altura == 0 ? 32 : std::clamp(Barras.Altura, 1, 255);
    // A line width of 0 or 1 becomes 2, and 9 becomes 6.
    const int largura = std::clamp(Barras.LarguraLinha, 2, 6);
    std::string r("\x1B\x80", 2);
    r += simbologia;
    r += static_cast<char>(altura);
    r += static_cast<char>(largura);
    r += Barras.MostrarCodigo ? '2' : '0';
    r += '0';
    r += (simbologia == 'I' && EscECF ? "{B" : "") + Conteudo;
    // The ESC/ECF form ends the data with a NUL, and its Code 128 data begins with "{B". This
    // driver passes false and gets neither.
    if (EscECF) r += '\0';
    return r;
  }
  // An unknown block tag loses its formatting, but its content is still printed.
  return Conteudo;
}

std::string DUVIvUZEEpson::TraduzirTag(const std::string& ATag) { return EpsonTraduzirTag(ATag, fsAtributosTag); }

std::string DUVIvUZEEpson::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  return EpsonTraduzirTagBloco(ATag, ConteudoBloco, ConfigBarras(), false);
}

}  // namespace vx::fiscalprinter
