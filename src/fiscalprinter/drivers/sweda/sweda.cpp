/*
 * Frames text commands for a serial Sweda printer, judges its answers and identifies which of the
 * protocol generations is talking. Ativar drains the port, then has GetVersaoSweda pick the
 * generation from a model letter and a version number; that choice later decides answer positions,
 * the print-end poll and waiting times. Commands pass through EnviaComando_ECF, which returns the
 * answer or raises the printer's message, while the two VerificaFim methods decide when an answer
 * is complete and when printing is over. GetEstado builds on the "28" status, and LeBufferSerial
 * joins long readings block by block. The maker's library is loaded separately, on first use.
 */
#include "fiscalprinter/drivers/sweda/sweda.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

namespace {

// TDateTime counts days, so one second is 1/86400 and a wait of 500 ms is 500 * kSwedaSegundo /
// 1000.
constexpr double kSwedaSegundo = 1.0 / 86400.0;
constexpr const char* kSwedaBiblioteca = "CONVECF.DLL";
constexpr const char* kSwedaAuxiliar = "Swmfd.dll";

std::string SwedaSemBrancosAEsquerda(const std::string& r) {
  size_t i = 0;
  while (i < r.size() && r[i] == ' ') ++i;
  return r.substr(i);
}

bool SwedaComeca(const std::string& r, const char* prefixo) { return r.rfind(prefixo, 0) == 0; }

}  // namespace

DUVIvUZESweda::DUVIvUZESweda(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  // This handshake also selects the line LinhaSaida drives: DTR here, RTS if the device is later
  // set to RTS/CTS.
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsDTR_DSR);
  fpColunas = 40;
  fpModeloStr = "Sweda";
  fpRFDID = "SW";
}

// --- frame, line control and answers -----------------------------------------------------------

void DUVIvUZESweda::LinhaSaida(bool Alta) {
  // Does nothing without an active serial port, so callers need no check of their own before
  // raising or lowering the line.
  if (fpDevice == nullptr || !fpDevice->IsSerialPort() || !fpDevice->GetAtivo()) return;
  try {
    if (fpDevice->GetHandShake() == devices::hsDTR_DSR)
      fpDevice->GetDeviceSerial().SetDTR(Alta);
    else if (fpDevice->GetHandShake() == devices::hsRTS_CTS)
      fpDevice->GetDeviceSerial().SetRTS(Alta);
  } catch (const std::exception&) {
    // A port without modem lines takes the command all the same.
  }
}

std::string DUVIvUZESweda::EnviaComando_ECF(const std::string& cmd) {
  const bool proximoBloco = cmd == "++";
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  // Clears the minimum wait on every way out, exceptions included, so a wait set for one command
  // never delays the end of the next.
  struct ZeraEspera {
    platform::TDateTime& espera;
    ~ZeraEspera() { espera = 0; }
  } zeraEspera{fsEsperaMinima};

  // A wait already set by the caller is kept. Otherwise a share of the time-out is used, held
  // between 1 and 10 seconds: outside the ST line, 30 gives 6 seconds and 60 gives 12, cut to 10.
  if (fsAguardaImpressao && !fpMFD && fsEsperaMinima == 0 && GetTimeOut() > 5) {
    const int32_t s = std::clamp(GetTimeOut() / (fsVersaoSweda == swdST ? 10 : 5), 1, 10);
    fsEsperaMinima = platform::Now() + s * kSwedaSegundo;
  }
  const std::string quadro = "\x1B." + platform::Utf8ToAnsi(cmd) + "}";
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);

  // The line is low while the frame goes out and must be high again before the answer is read; the
  // poll in VerificaFimImpressao keeps the same order.
  LinhaSaida(false);
  for (;;) {
    // "++" asks for the rest of an answer the printer may already be sending.
    if (!proximoBloco && fpDevice != nullptr) fpDevice->Limpar();
    // Repeats until the transmission is accepted or an exception leaves the loop; except for "++",
    // the input is emptied again before each try.
    if (TransmiteComando(quadro)) break;
  }
  fpComandoEnviado = quadro;
  LinhaSaida(true);

  LeResposta();
  // The tests below look for prefixes and characters at fixed positions, so leading blanks would
  // make a good answer look invalid.
  std::string r = SwedaSemBrancosAEsquerda(fpRespostaComando);
  while (!r.empty() && (r.back() == '\r' || r.back() == '\n')) r.pop_back();
  // Silence is turned into an error answer in the printer's own form, so it takes the ".-" branch
  // below and raises like any other error.
  if (r.empty()) r = ".-0001^TIMEOUT}";
  fpRespostaComando = r;

  std::string texto;
  bool verifique = false;
  // The short form is exactly seven characters, as in ".-P002}", where r[5] is the '2'. Any other
  // digit there still raises, with only the checklist as its text.
  if (r.size() == 7 && SwedaComeca(r, ".-P00")) {
    if (r[5] == '2') texto = "Comando não foi enviado a Impressora.";
    if (r[5] == '6') texto = "Não foi recebida a resposta da Impressora.";
    verifique = true;
  } else if (SwedaComeca(r, ".-P")) {
    // Three status characters follow ".-P", at indexes 3 to 5, and a short answer reads as blanks.
    // Model 'B' has its second one ignored. The order of the tests matters: '1' wins over '2', and
    // '2' over '6'.
    auto st = [&](size_t i) { return i < r.size() ? r[i] : ' '; };
    const char s1 = st(3), s2 = fsModeloSweda == 'B' ? ' ' : st(4), s3 = st(5);
    auto algum = [&](char c) { return s1 == c || s2 == c || s3 == c; };
    if (algum('1')) {
      texto = "Impressora fora de linha\r\n";
      verifique = true;
    } else if (algum('2')) {
      texto = "Time-out de Transmissao\r\n";
      verifique = true;
    } else if (algum('6')) {
      texto = "Impressora não está pronta para aceitar novo comando\r\n";
      verifique = true;
    }
    if (s3 == '5') {
      // The last success sequence again: the printer did not run the command.
      if (SwedaTrecho(r, 9, 4) == fsOldSeq)
        texto = "FIM DE PAPEL";
      else
        DoOnMsgPoucoPapel("Papel acabando");
    }
  } else if (SwedaComeca(r, ".-")) {
    // Drops the six leading characters and the closing "}": ".-0001^TIMEOUT}" has 15 characters,
    // so 8 are taken from index 6, giving "^TIMEOUT".
    texto = r.size() > 7 ? platform::AnsiToUtf8(r.substr(6, r.size() - 7)) : std::string();
    // An error without a message is still an error: the answer itself tells it.
    if (texto.empty()) texto = r;
  } else if (SwedaComeca(r, ".+")) {
    // Characters 3 to 6 identify the last successful answer; the paper test above compares against
    // them to tell a command that did not run from a mere low-paper notice.
    fsOldSeq = SwedaTrecho(r, 3, 4);
  } else if (!(proximoBloco && SwedaComeca(r, ".]"))) {
    // Not an answer this printer gives (the end of a reading's blocks aside): never taken for
    // a success.
    texto = "Resposta do ECF inválida";
  }
  if (verifique)
    texto += "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

  if (texto.empty()) {
    if (fsIntervaloAposComando > 0) SwedaPausa(fsIntervaloAposComando);
    return r;
  }
  // Running out of paper goes to its own handler and the answer is still returned, instead of
  // raising the general error below.
  if (texto == "FIM DE PAPEL") {
    DoOnErrorSemPapel();
    return r;
  }
  throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + texto);
}

bool DUVIvUZESweda::VerificaFimLeitura(std::string& Retorno, platform::TDateTime&) {
  // A refused command prints nothing, so there is no end of printing left to wait for.
  if (fsAguardaImpressao && SwedaComeca(SwedaSemBrancosAEsquerda(Retorno), ".-")) fsAguardaImpressao = false;
  const size_t n = Retorno.size();
  if (n < 3) return false;
  // An answer is complete when "}" is the last or last but one character, or stands before a final
  // CR LF. Fewer than three characters are never complete.
  if (Retorno.compare(n - 3, 3, "}\r\n") == 0) return true;
  return Retorno[n - 1] == '}' || Retorno[n - 2] == '}';
}

bool DUVIvUZESweda::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  // Until the minimum wait has passed the printer is not even asked. This relies on
  // EnviaComando_ECF clearing fsEsperaMinima only after its read has ended.
  if (fsEsperaMinima != 0 && platform::Now() < fsEsperaMinima && !fpMFD) {
    SwedaPausa(100);
    return false;
  }
  if (!EmLinha(1)) {
    SwedaPausa(100);
    return false;
  }
  std::string lido;
  bool completo = false;
  try {
    fpDevice->Limpar();
    LinhaSaida(false);
    // Sent straight to the device, because EnviaComando_ECF would wipe the fpComandoEnviado and
    // fpRespostaComando of the command still being waited for.
    fpDevice->EnviaString(fsVersaoSweda == swdA ? "\x1B.271}" : "\x1B.23}");
    LinhaSaida(true);
    // Gives up after six empty reads in a row. Each packet restarts that count and moves the
    // caller's deadline forward, so a slow but living printer is not timed out.
    for (int faltas = 0; faltas < 6 && !completo;) {
      std::string d;
      try {
        d = fpDevice->GetDeviceSerial().RecvPacket(200);
      } catch (const std::exception&) {
      }
      if (d.empty()) {
        ++faltas;
      } else {
        lido += d;
        TempoLimite = platform::Now() + PrazoResposta();
        faltas = 0;
      }
      completo = VerificaFimLeitura(lido, TempoLimite);
    }
  } catch (const std::exception&) {
    // A poll that fails is one more poll; the read loop's deadline bounds them.
  }
  const std::string r = SwedaSemBrancosAEsquerda(lido);
  // Generation A must answer with success and a number above zero at positions 14 to 17. The
  // others must have no '6' in positions 4 to 6, the mark EnviaComando_ECF reads as not ready for
  // a new command.
  const bool fim = completo && (fsVersaoSweda == swdA
                                    ? SwedaComeca(r, ".+C") && SwedaNumero(SwedaTrecho(r, 14, 4)) > 0
                                    : SwedaTrecho(r, 4, 3).find('6') == std::string::npos);
  if (fim) Purge("VerificaFimImpressao");
  return fim;
}

void DUVIvUZESweda::Purge(const std::string& Nome) {
  if (fpDevice == nullptr) return;
  std::string drenado;
  // Ends at the third counted empty read, and each packet takes one back: empty, empty, data
  // leaves the count at 1, so two more empty reads are needed.
  for (int faltas = 0; faltas <= 2;) {
    LinhaSaida(true);
    SwedaPausa(10);
    std::string d;
    try {
      if (fpDevice->IsSerialPort() && fpDevice->GetAtivo()) d = fpDevice->GetDeviceSerial().RecvPacket(200);
    } catch (const std::exception&) {
    }
    if (d.empty()) {
      ++faltas;
    } else {
      drenado += d;
      faltas = std::max(0, faltas - 1);
    }
  }
  if (!drenado.empty()) GravaLog("  Purge " + Nome + ": " + drenado, true);
  try {
    fpDevice->Limpar();
  } catch (const std::exception&) {
  }
}

// --- activation and generation -----------------------------------------------------------------

void DUVIvUZESweda::Ativar() {
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  // The base class opens first; the cached identity is then cleared so that another printer on the
  // same port is identified afresh.
  DUVIvUZEClass::Ativar();
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumCRO.clear();
  fsSubModeloECF.clear();
  fsModeloSweda = ' ';
  fpModeloStr = "Sweda";
  fsVersaoSweda = swdNenhum;
  fsArredonda = false;
  fsEsperaMinima = 0;
  try {
    Purge("Ativar");
    // The second call is a retry, made only when the first found no generation. It asks again only
    // for what is still unknown, since GetNumVersao keeps the parts it has.
    if (GetVersaoSweda() == swdNenhum && GetVersaoSweda() == swdNenhum)
      throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string DUVIvUZESweda::GetNumVersao() {
  // One query each time: a printer that never tells would otherwise hold the caller forever.
  if (fsModeloSweda == ' ') {
    const std::string r = EnviaComando("271");
    // The model letter is the 125th character, so a shorter answer leaves the model unknown and
    // GetVersaoSweda returns swdNenhum.
    if (SwedaComeca(r, ".+C") && SwedaTrecho(r, 7, 1) == "1" && r.size() >= 125) fsModeloSweda = r[124];
  }
  if (fsNumVersao.empty()) {
    const std::string r = EnviaComando("27G");
    // Without the expected answer the version becomes "0.3", which GetVersaoSweda turns into 3
    // and, for letters below 'F', into generation A.
    fsNumVersao = SwedaComeca(r, ".+C") && SwedaTrecho(r, 7, 1) == "G" ? SwedaTrecho(r, 28, 3) : "0.3";
  }
  return fsNumVersao;
}

DUVIvUZESwedaVersao DUVIvUZESweda::GetVersaoSweda() {
  if (fsVersaoSweda != swdNenhum) return fsVersaoSweda;
  fpModeloStr = "Sweda";
  fsArredonda = fpMFD = fpTermica = false;
  std::string versao = GetNumVersao();
  if (versao.empty() || fsModeloSweda == ' ') return swdNenhum;

  std::string sub = "???";
  for (const auto& s : kSwedaSubModelos)
    if (s.Letra == fsModeloSweda) sub = s.Nome;
  fpModeloStr = platform::Trim("Sweda " + sub);
  fsSubModeloECF = sub;

  if (versao == "1.A") versao = "1.0";
  core::FormatSettings fs = core::GetProcessFormatSettings();
  // The number is parsed with the process's format settings, so the printer's point must first
  // become their decimal separator.
  if (const size_t ponto = versao.find('.'); ponto != std::string::npos) versao[ponto] = fs.DecimalSeparator;
  double numero = 0;
  // Rounding guard: 2.3 × 10 is 22.999... in binary.
  const int32_t n = core::TryStrToFloat(versao, numero, fs) ? static_cast<int32_t>(std::trunc(numero * 10 + 1e-9)) : 0;
  if (n == 0) return swdNenhum;

  DUVIvUZESwedaVersao v;
  const char letra = fsModeloSweda;
  // Below 'F' the version decides: "0.3" gives 3 and A, "1.0" gives 10 and B with rounding, "1.1"
  // gives 11 and B without it, "1.2" gives 12 and C. From 'F' on, the letter alone decides.
  if (letra < 'F') {
    if (n < 10) {
      v = swdA;
      fsArredonda = true;
      fpModeloStr += " (A)";
    } else if (n <= 11) {
      v = swdB;
      fsArredonda = n == 10;
      fpModeloStr += " (B)";
    } else {
      v = swdC;
      fpModeloStr += " (C)";
    }
  } else if (letra == 'F') {
    v = swdD;
    fpModeloStr += " (D)";
  } else {
    v = swdST;
    fpModeloStr += " (ST)";
    fpMFD = fpTermica = true;
    // Must follow the choice above: it replaces the short version text with a longer one, which
    // GetNumVersao returns from then on.
    const std::string r = EnviaComando("27H");
    fsNumVersao = SwedaComeca(r, ".+C") && SwedaTrecho(r, 7, 1) == "H" ? SwedaTrecho(r, 28, 12) : "0.3";
  }
  // Stored last, so if the "27H" query raises, the generation stays unknown and the next call
  // works it out again.
  fsVersaoSweda = v;
  return v;
}

// --- state -------------------------------------------------------------------------------------

DUVIvUZESweda::StatusSweda DUVIvUZESweda::LeStatus() {
  StatusSweda s;
  s.Resposta = EnviaComando("28");
  const std::string& r = s.Resposta;
  const size_t i = r.find('!');
  // The state letter sits at position 7 up to generation A and at 10 afterwards; the transaction
  // name fills the eight characters right after it.
  const size_t letra = fsVersaoSweda <= swdA ? 7 : 10;
  if (r.size() >= letra) s.Letra = platform::UpperAscii(r[letra - 1]);
  s.Transacao = platform::UpperAscii(platform::Trim(SwedaTrecho(r, letra + 1, 8)));
  if (i == std::string::npos) return s;
  s.Valido = true;
  s.P = i + 1;
  const size_t P = s.P;
  // Amounts are placed relative to the "!". With P = 40 the subtotal is at 16 to 27, the balance
  // at 92 to 103, the received amount at 104 to 115 and the flags at 116 and 117. The test on P
  // keeps the unsigned subtraction from wrapping.
  if (P > 24) s.SubTotal = SwedaValor(SwedaTrecho(r, P - 24, 12));
  s.SaldoAPagar = SwedaValor(SwedaTrecho(r, P + 52, 12));
  s.Recebido = SwedaValor(SwedaTrecho(r, P + 64, 12));
  s.FlagX = SwedaTrecho(r, P + 76, 1);
  s.FlagZ = SwedaTrecho(r, P + 77, 1);
  if (s.FlagX.empty()) s.FlagX = " ";
  if (s.FlagZ.empty()) s.FlagZ = " ";
  return s;
}

DUVIvUZEEstado DUVIvUZESweda::GetEstado() {
  if (!fpAtivo) return estNaoInicializada;
  fpEstado = estDesconhecido;
  const StatusSweda s = LeStatus();
  if (!s.Valido) return fpEstado;
  // The Z flag is tested before the X flag, so a blocked day or a pending Z reduction hides a
  // pending X reading. Missing flags were set to blanks and end as estLivre.
  if (s.Letra == 'C' || s.Letra == 'E') {
    fpEstado = s.FlagZ == "S" ? estBloqueada : s.FlagZ == "F" ? estRequerZ : s.FlagX == "F" ? estRequerX : estLivre;
  } else if (s.Transacao == "N.FISCAL") {
    fpEstado = s.Recebido > 0 ? estNaoFiscal : estRelatorio;
  } else if (s.Transacao == "LEIT. X") {
    fpEstado = estRelatorio;
  } else if (fsTotalPago >= 0 || (s.SubTotal != 0 && s.SubTotal != s.SaldoAPagar)) {
    fpEstado = estPagamento;
  } else if (s.Transacao == "VENDAS") {
    fpEstado = estVenda;
  }
  return fpEstado;
}

void DUVIvUZESweda::EsperaEstado(const std::set<DUVIvUZEEstado>& Estados, int32_t Milissegundos) {
  const platform::TDateTime fim = platform::Now() + Milissegundos * kSwedaSegundo / 1000.0;
  // The deadline is checked only between polls, so a slow status query can overrun it. Reaching it
  // returns silently: callers that need the state must check it themselves.
  while (platform::Now() <= fim) {
    try {
      if (Estados.count(GetEstado()) != 0) return;
    } catch (const std::exception&) {
    }
    GravaLog("   Esperando Estado");
    SwedaPausa(100);
  }
}

// --- multi-block reading -----------------------------------------------------------------------

void DUVIvUZESweda::LeBufferSerial(const std::string& Comando, std::vector<std::string>& Linhas) {
  Linhas.clear();
  const bool retentar = fsRetentar;
  const int32_t tempoInicioMsg = fsTempoInicioMsg;
  fsRetentar = false;
  fsTempoInicioMsg = 10;
  // Puts both base class settings back on every exit, including the rethrow below.
  struct Restaura {
    DUVIvUZESweda& d;
    bool retentar;
    int32_t tempo;
    ~Restaura() {
      d.fsRetentar = retentar;
      d.fsTempoInicioMsg = tempo;
    }
  } restaura{*this, retentar, tempoInicioMsg};
  const int32_t timeOut = std::max(10, GetTimeOut());
  std::string texto;
  try {
    texto = EnviaComando(Comando, timeOut);
    // A printer that keeps answering "++" with empty blocks would hold the caller forever:
    // the reading ends when no block has brought text for the device's time-out.
    platform::TDateTime limite = platform::Now() + PrazoResposta();
    while (texto.find(".]}") == std::string::npos) {
      if (platform::Now() > limite)
        throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
      std::string bloco;
      try {
        // When a later block fails, "41" is sent and the loop ends without an error, so the caller
        // receives the lines gathered so far. A failure of the first command is raised instead.
        bloco = EnviaComando("++", timeOut);
      } catch (const platform::Exception&) {
        try {
          EnviaComando("41");
        } catch (const platform::Exception&) {
        }
        break;
      }
      // Seven characters are just the envelope, as in ".+C001}"; only a longer block counts as
      // progress and renews the deadline.
      if (bloco.size() > 7) limite = platform::Now() + PrazoResposta();
      texto += bloco;
    }
  } catch (const platform::Exception&) {
    try {
      EnviaComando("41");
    } catch (const platform::Exception&) {
    }
    throw;
  }
  // The end marks go first, since their "}" would otherwise be cut as one more line.
  for (size_t p; (p = texto.find(".]}")) != std::string::npos;) texto.erase(p, 3);
  while (!texto.empty()) {
    const size_t fecha = texto.find('}');
    const int64_t E = fecha == std::string::npos ? static_cast<int64_t>(texto.size()) : static_cast<int64_t>(fecha) + 1;
    const size_t abre = texto.find(".+");
    int64_t S = abre == std::string::npos ? -5 : static_cast<int64_t>(abre) + 1;
    if (S > E) S = -5;
    // For ".+C001ABC}" E is 10 and S is 1, so n is 3 and the text from position 7 is "ABC". With
    // no ".+" before the "}", S = -5 makes the text start at position 1: "ABC}" also gives 3
    // characters.
    const int64_t n = E - S - 6;
    Linhas.push_back(n > 0 ? platform::AnsiToUtf8(SwedaTrecho(texto, static_cast<size_t>(S + 6), static_cast<size_t>(n)))
                           : std::string());
    texto.erase(0, static_cast<size_t>(E));
  }
}

// --- the maker's library -----------------------------------------------------------------------

void DUVIvUZESweda::LoadDLLFunctions() {
  std::string pasta = GetPathDLL();
  if (pasta.empty()) {
    pasta = core::GetPathAtual();
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
  }
  // Checked before loading, so a missing auxiliary library gets its own message.
  if (::access((pasta + platform::VendorLibraryFileName(kSwedaAuxiliar)).c_str(), F_OK) != 0)
    throw EZUZiECFErro("Não foi encontrada a dll auxiliar Swmfd.dll.");
  // The library keeps its own settings there; a stale file would point it at another port.
  ::unlink((pasta + "SWC.INI").c_str());
  if (!fsBibliotecaSweda) fsBibliotecaSweda = std::make_shared<platform::TVendorLibrary>();
  if (!fsBibliotecaSweda->Loaded()) fsBibliotecaSweda->Load(kSwedaBiblioteca, "", GetPathDLL(), core::GetPathAtual());
  const std::pair<const char*, void**> pontos[] = {
      {"ECF_AbrePortaSerial", &xECF_AbrePortaSerial},
      {"ECF_DownloadMFD", &xECF_DownloadMFD},
      {"ECF_ReproduzirMemoriaFiscalMFD", &xECF_ReproduzirMemoriaFiscalMFD},
      {"ECF_FechaPortaSerial", &xECF_FechaPortaSerial},
      {"ECF_DownloadMF", &xECF_DownloadMF},
  };
  for (const auto& [nome, ponto] : pontos) {
    // Entry points already found are kept, so a call after a failure looks up only the missing
    // ones.
    if (*ponto != nullptr) continue;
    *ponto = fsBibliotecaSweda->Loaded() ? fsBibliotecaSweda->Function(nome) : nullptr;
    if (*ponto == nullptr)
      throw EZUZiECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kSwedaBiblioteca);
  }
}

void DUVIvUZESweda::AbrePortaSerialDLL() {
  if (xECF_AbrePortaSerial == nullptr) LoadDLLFunctions();
  const int ret = reinterpret_cast<TSwedaFuncao0>(xECF_AbrePortaSerial)();
  // Only 1 counts as an open port; any other result is raised with its number.
  if (ret != 1)
    throw EZUZiECFErro("Erro: " + std::to_string(ret) + " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
}

}  // namespace vx::fiscalprinter
