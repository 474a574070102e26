/*
 * Prints through the system spooler, with each send becoming a complete RAW document. Conectar
 * opens no job: it only checks that the port names an installed printer. EnviaString lists the
 * printers again, picks one through GetPrinterIndex and then runs the job in the fixed order open,
 * start, write, end, turning a failure at any step into a logged exception.
 */
#include "devices/channel/device_raw.h"

#include "devices/channel/device.h"
#include "devices/channel/printer_spooler.h"
#include "platform/text.h"

namespace vx::devices {

namespace {
const char kSemPadrao[] = "Erro Nenhuma impressora Padrão foi detectada";
}

std::string TZUZiDeviceRaw::NomeImpressora() const {
  const std::string& porta = fpPorta.empty() ? Owner().GetPorta() : fpPorta;
  return platform::StartsWithText(porta, "RAW:") ? porta.substr(4) : porta;
}

int TZUZiDeviceRaw::GetPrinterIndex(const std::vector<std::string>& printers, int defaultIndex) {
  GravaLog("GetPrinterIndex");
  const std::string nome = NomeImpressora();
  // An empty list fails even for a named printer, which also guarantees that index 0 exists for
  // the "*" case below.
  if (printers.empty()) DoException(platform::Exception(kSemPadrao));
  int indice = -1;
  if (nome != "*") {
    // Full names are tried over the whole list first, so an exact match wins over a share name
    // that stands earlier. The first match ends the search.
    for (size_t i = 0; i < printers.size() && indice < 0; ++i)
      if (platform::SameText(printers[i], nome)) indice = static_cast<int>(i);
    // A network printer "\\server\share" is also found by its share name.
    for (size_t i = 0; i < printers.size() && indice < 0; ++i) {
      const std::string& p = printers[i];
      if (p.rfind("\\\\", 0) != 0) continue;
      // The search starts after the two leading backslashes: in "\\srv\caixa" the separator is at
      // 5, and the text from 6, "caixa", is compared without the server.
      const size_t barra = p.find('\\', 2);
      if (barra != std::string::npos && platform::SameText(p.substr(barra + 1), nome)) indice = static_cast<int>(i);
    }
    if (indice < 0) DoException(platform::Exception("Impressora não encontrada [" + nome + "]"));
  } else {
    // A default position outside the list, such as -1 for no default, falls back to the first
    // printer.
    indice = defaultIndex >= 0 && defaultIndex < static_cast<int>(printers.size()) ? defaultIndex : 0;
  }
  GravaLog("  " + std::to_string(indice));
  return indice;
}

void TZUZiDeviceRaw::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  std::vector<std::string> printers;
  int padrao = -1;
  GetPrinterSpooler()->Printers(printers, padrao);
  // The index is dropped; the call is made for the exception it raises when the printer is not
  // there.
  GetPrinterIndex(printers, padrao);
}

void TZUZiDeviceRaw::EnviaString(const std::string& bytes) {
  GravaLog("  TZUZiDeviceRaw.EnviaStringWindows");
  auto spooler = GetPrinterSpooler();
  std::vector<std::string> printers;
  int padrao = -1;
  // Listed anew for each send, because the printers may have changed since Conectar and an old
  // index could point to another one.
  spooler->Printers(printers, padrao);
  // With no printer left the choice below fails: the bytes are not dropped in silence.
  const std::string impressora = printers[static_cast<size_t>(GetPrinterIndex(printers, padrao))];
  auto job = spooler->OpenPrinter(impressora);
  if (!job) DoException(platform::Exception("Impressora não encontrada [" + impressora + "]"));
  std::string erro;
  if (!job->StartDoc(Owner().GetNomeDocumento(), "RAW", erro))
    DoException(platform::Exception("Erro ao iniciar o documento na impressora " + impressora + ": " + erro));
  if (!job->Write(bytes, erro))
    DoException(platform::Exception("Erro ao enviar dados para a impressora " + impressora + ": " + erro));
  if (!job->EndDoc(erro))
    DoException(platform::Exception("Erro ao finalizar o documento na impressora " + impressora + ": " + erro));
}

void TZUZiDeviceRaw::AcharPortasRAW(std::vector<std::string>& lista) {
  std::vector<std::string> printers;
  int padrao = -1;
  GetPrinterSpooler()->Printers(printers, padrao);
  // Appends to the caller's list without clearing it; the prefix is the one NomeImpressora strips.
  for (const auto& p : printers) lista.push_back("RAW:" + p);
}

}  // namespace vx::devices
