// The ESC/ECF driver's life: construction, activation with the printer's identification and
// brand rules, the information-register read and the answer cache file.
#include <cstdio>
#include <filesystem>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "fiscalprinter/drivers/escecf/escecf.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Dot-separated version numbers compared number by number ("01.00.02" >= "1.0.2").
bool EscECFVersaoAoMenos(const std::string& versao, const std::string& minima) {
  // Splits at each dot, the piece after the last one included, so "01.00.02" becomes {1, 0, 2}.
  auto partes = [](const std::string& v) {
    std::vector<int64_t> r;
    size_t inicio = 0;
    for (;;) {
      const size_t ponto = v.find('.', inicio);
      int64_t n = 0;
      TryInteiro64ECF(platform::Trim(v.substr(inicio, ponto - inicio)), n);
      r.push_back(n);
      if (ponto == std::string::npos) break;
      inicio = ponto + 1;
    }
    return r;
  };
  std::vector<int64_t> a = partes(versao), b = partes(minima);
  const size_t n = std::max(a.size(), b.size());
  // Both lists get the same length first. Vector comparison ranks a shorter prefix lower, so "1.0"
  // would otherwise fail against a minimum of "1.0.0".
  a.resize(n, 0);
  b.resize(n, 0);
  return a >= b;
}

// FieldByName reports an absent field by raising; this turns that into false and lets exceptions
// of other types through.
bool EscECFTemCampo(TZUZiInformacoes& info, const std::string& nome) {
  try {
    info.FieldByName(nome);
    return true;
  } catch (const EZUZiECFErro&) {
    return false;
  }
}

}  // namespace

DUVIvUZEEscECF::DUVIvUZEEscECF(IZUZiECFComponente* AOwner)
    : DUVIvUZEClass(AOwner),
      fsEscECFComando(std::make_unique<DUVIvUZEEscECFComando>()),
      fsEscECFResposta(std::make_unique<DUVIvUZEEscECFResposta>()),
      fsEscECFProtocolo(std::make_unique<DUVIvUZEEscECFProtocolo>(this)) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsDTR_DSR);
  fpPaginaDeCodigo = 1252;
  fpModeloStr = "EscECF";
  fpColunas = 48;
  fpMFD = true;
  fpTermica = true;
  fpIdentificaConsumidorRodape = true;
  fpRespostasComando->Clear();
}

DUVIvUZEEscECF::~DUVIvUZEEscECF() {
  // An exception leaving a destructor would end the program, so it stops here.
  try {
    Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close must not stop the release
  }
}

// Until the activation has read the brand, and again after Ativar clears it, this is the generic
// "EscECF"; the activation's error message relies on that.
std::string DUVIvUZEEscECF::GetModeloStr() {
  return platform::Trim(fsMarcaECF).empty() ? fpModeloStr : fsMarcaECF;
}

// The three brand tests look for the word anywhere in the brand text, in either case. They are
// false until register 15 has been read, so brand rules must come after that read.
bool DUVIvUZEEscECF::IsBematech() const { return platform::UpperAscii(fsMarcaECF).find("BEMATECH") != std::string::npos; }
bool DUVIvUZEEscECF::IsDaruma() const { return platform::UpperAscii(fsMarcaECF).find("DARUMA") != std::string::npos; }
bool DUVIvUZEEscECF::IsEpson() const { return platform::UpperAscii(fsMarcaECF).find("EPSON") != std::string::npos; }

std::string DUVIvUZEEscECF::EnviaComando_ECF(const std::string& cmd) { return fsEscECFProtocolo->EnviaComando_ECF(cmd); }

bool DUVIvUZEEscECF::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) {
  return fsEscECFProtocolo->VerificaFimLeitura(Retorno, TempoLimite);
}

// Does nothing on an active driver. Otherwise it drops what an earlier printer left behind, picks
// the protocol for the port, identifies the printer and applies its brand's rules before loading
// the cache.
void DUVIvUZEEscECF::Ativar() {
  if (fpAtivo) return;
  fsNumVersao.clear();
  fsVersaoEscECF.clear();
  fsPAF.clear();
  fsNumECF.clear();
  fsNumCRO.clear();
  fsNumLoja.clear();
  fsMarcaECF.clear();
  fsModeloECF.clear();
  fsDeviceParams.clear();
  fsDataHoraSB = 0;
  fpMFD = true;
  fpTermica = true;
  fpColunas = 48;
  fpNumMaxLinhasRodape = 8;

  // The port may have changed since the last activation. The protocol object is replaced just when
  // its kind no longer fits the port.
  const bool dll = fpDevice != nullptr && fpDevice->IsDLLPort();
  if (dll && !fsEscECFProtocolo->IsDLL())
    fsEscECFProtocolo = std::make_unique<DUVIvUZEEscECFProtocoloEpsonDLL>(this);
  else if (!dll && fsEscECFProtocolo->IsDLL())
    fsEscECFProtocolo = std::make_unique<DUVIvUZEEscECFProtocolo>(this);

  fpAtivo = false;
  // Outside the try, so a protocol that cannot start raises straight to the caller without the
  // Desativar below.
  fsEscECFProtocolo->Ativar();
  try {
    // The returned text serves as the emptiness test; the identification fields are then taken
    // from the split parameters the same answer left in fsEscECFResposta.
    if (RetornaInfoECF("15|0").empty())
      throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + GetModeloStr());
    const auto& p = fsEscECFResposta->Params();
    // A printer that answers fewer fields gives empty texts here instead of a read past the end.
    auto campo = [&](size_t i) { return i < p.size() ? p[i] : std::string(); };
    fsMarcaECF = campo(0);
    fsModeloECF = campo(1);
    fsNumECF = campo(4);
    // Unreadable decimals fall back to 2 for prices and 3 for quantities, and larger values are
    // held to 3. VendeItem scales by these numbers and also sends them.
    fpDecimaisPreco = std::min(InteiroECFDef(platform::Trim(campo(11)), 2), 3);
    fpDecimaisQtd = std::min(InteiroECFDef(platform::Trim(campo(12)), 3), 3);
    fsNumVersao = campo(13);
    fsVersaoEscECF = campo(19);
    // The printer's number is part of the name, so printers with different numbers keep separate
    // caches: number 1 gives "ZUZiECFEscECF001.txt".
    fsArqMemoria = core::GetPathAtual() + "/ZUZiECFEscECF" + core::LPad(platform::Trim(fsNumECF), '0', 3) + ".txt";

    if (IsBematech()) {
      if (fsMaxLinhasBuffer == 0) fsMaxLinhasBuffer = 5;
      if (EscECFVersaoAoMenos(fsNumVersao, "01.00.02")) fpNumMaxLinhasRodape = 20;
    } else if (IsEpson()) {
      fpPaginaDeCodigo = 850;
      fpColunas = 57;
    } else if (IsDaruma()) {
      fsControlePorta = false;
    }
    // Comes last because it needs the file name built above and compares the file with the
    // printer's gross total.
    LeRespostasMemoria();
  } catch (...) {
    try {
      Desativar();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the activation's own failure is the one to report
    }
    throw;
  }
}

// An active driver on a library port is closed by its protocol and skips the base class.
void DUVIvUZEEscECF::Desativar() {
  if (fpAtivo && fsEscECFProtocolo->IsDLL()) {
    fsEscECFProtocolo->Desativar();
    return;
  }
  DUVIvUZEClass::Desativar();
}

// A register without a bar asks for parameter 0: "130" goes out as "130|0", while "99|17" goes as
// it is. AddParamBruto keeps the bar, which AddParamString would turn into "/".
std::string DUVIvUZEEscECF::RetornaInfoECF(const std::string& Registrador) {
  fsEscECFComando->SetCMD(26);
  fsEscECFComando->AddParamBruto(Registrador.find('|') == std::string::npos ? Registrador + "|0" : Registrador);
  EnviaComando("");
  // With the trailing bars gone, an answer made of empty fields becomes an empty text, which
  // Ativar treats as a failed initialisation.
  std::string r = fsEscECFResposta->BRS();
  while (!r.empty() && r.back() == '|') r.pop_back();
  return r;
}

// --- the answer cache --------------------------------------------------------------------------

void DUVIvUZEEscECF::SalvaRespostasMemoria(bool AtualizaVB) {
  TZUZiInformacoes& info = *fpRespostasComando;
  // The gross total is what LeRespostasMemoria later checks the file against, so it is added when
  // absent and refreshed when the caller says a sale has changed it.
  if (AtualizaVB || !EscECFTemCampo(info, "VendaBruta")) {
    try {
      info.AddField("VendaBruta", std::to_string(EscECFCentesimos(GetVendaBruta())));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the cache is written without it
    }
  }
  // Written beside and renamed over the old one, so that a crash never leaves half a file.
  const std::string temporario = fsArqMemoria + ".tmp";
  try {
    info.SaveToFile(temporario);
    std::filesystem::rename(temporario, fsArqMemoria);
  } catch (const std::filesystem::filesystem_error& e) {
    // The error_code form of remove does not throw, so a failed clean-up cannot replace the error
    // being reported.
    std::error_code ec;
    std::filesystem::remove(temporario, ec);
    throw EZUZiECFErro("Erro ao gravar o arquivo: " + fsArqMemoria + "\r\n" + e.what());
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(temporario, ec);
    throw;
  }
}

void DUVIvUZEEscECF::LeRespostasMemoria() {
  std::error_code ec;
  // With no file the cache in memory stays as it is.
  if (fsArqMemoria.empty() || !std::filesystem::is_regular_file(fsArqMemoria, ec)) return;
  TZUZiInformacoes& info = *fpRespostasComando;
  try {
    info.LoadFromFile(fsArqMemoria);
    // Believed only while no sale has been registered since it was written.
    if (EscECFCentesimos(info.AsFloat("VendaBruta")) != EscECFCentesimos(GetVendaBruta())) info.Clear();
  } catch (const std::exception&) {
    // A file that cannot be loaded, one without VendaBruta and a failed read of the total all end
    // the same way, with an empty cache.
    info.Clear();
  }
}

}  // namespace vx::fiscalprinter
