// The SwedaSTX block protocol: framing, the acknowledgement cycle, the per-block end-of-answer
// test, the print-end wait, answer cleaning and expansion, and the register cache.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/quadro_stx_soma.h"
#include "fiscalprinter/drivers/swedastx/swedastx.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TSwedaSTXRetorno {
  int32_t Codigo;
  const char* Texto;
};
#include "fiscalprinter/drivers/swedastx/swedastx_retornos.inc"

constexpr char kStxSTX = '\x02';
constexpr char kStxETX = '\x03';
constexpr uint8_t kStxACK = 0x06;
constexpr uint8_t kStxNAK = 0x15;
constexpr char kStxESC = '\x1B';

std::string StxHora() { return core::FormatDateTime("hh:nn:ss:zzz", platform::Now()); }

// Characters p..p+n-1 (from 1); shorter or empty past the end.
std::string StxTrecho(const std::string& r, size_t p, size_t n) {
  // The test comes first because substr throws when its start lies beyond the end, and short or
  // damaged answers are normal input here.
  return p == 0 || r.size() < p ? std::string() : r.substr(p - 1, n);
}

// Four digits as a number; `semNumero` when they are not one.
int32_t StxCodigo(const std::string& texto, int32_t semNumero) {
  // Requiring exactly four digits rules out signs and blanks that std::stoi would accept, and
  // leaves it nothing to throw on: "0110" gives 110.
  if (texto.size() != 4 || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return semNumero;
  return std::stoi(texto);
}

void StxPausa(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

// --- the cache ---------------------------------------------------------------------------------

int32_t DUVIvUZESwedaCache::AchaSecao(const std::string& Secao) const {
  // Compares the names one by one and returns the position of the first match, or -1, which
  // RetornaInfoECF takes as a register still to be asked for.
  for (size_t i = 0; i < fItens.size(); ++i)
    if (fItens[i]->Secao() == Secao) return static_cast<int32_t>(i);
  return -1;
}

int32_t DUVIvUZESwedaCache::Add(std::unique_ptr<DUVIvUZESwedaInfo34> Obj) {
  // The cache takes ownership and does not look for an existing entry of the same name;
  // RetornaInfoECF searches before it adds.
  fItens.push_back(std::move(Obj));
  return static_cast<int32_t>(fItens.size()) - 1;
}

// --- framing and tables ------------------------------------------------------------------------

uint8_t DUVIvUZESwedaSTX::CalcCheckSum(const std::string& bytes) { return SomaBaixa(bytes); }

std::string DUVIvUZESwedaSTX::PreparaCmd(const std::string& cmd) {
  // An empty command yields no frame and uses up no sequence number.
  if (cmd.empty()) return "";
  // The number stays in fsSEQ because VerificaFimLeitura compares each answer block with it.
  // Calling this twice for one command would make the answers to the first frame look foreign.
  fsSEQ = static_cast<uint8_t>(fsSEQ + 1);
  // The value 255 is never sent: 254 is followed by 43.
  if (fsSEQ == 255) fsSEQ = 43;
  std::string frame;
  frame += kStxSTX;
  frame += static_cast<char>(fsSEQ);
  frame += cmd;
  frame += kStxETX;
  // Covers everything appended so far, from STX to ETX, so it has to be the last byte added.
  // Incoming blocks are checked over the same span.
  frame += static_cast<char>(CalcCheckSum(frame));
  return frame;
}

std::string DUVIvUZESwedaSTX::DescreveErro(int32_t Codigo) {
  // The empty text is what EnviaComando_ECF takes as no error.
  if (Codigo == 0) return "";
  const auto* fim = std::end(kSwedaSTXRetornos);
  // The binary search requires the table to be in ascending order of Codigo; an entry added out of
  // order could be missed.
  const auto* it = std::lower_bound(std::begin(kSwedaSTXRetornos), fim, Codigo,
                                    [](const TSwedaSTXRetorno& r, int32_t c) { return r.Codigo < c; });
  if (it != fim && it->Codigo == Codigo) return it->Texto;
  // Codes absent from the table still get a text: one for numbers outside the known range, another
  // for gaps inside it.
  if (Codigo < kSwedaSTXRetornoMinimo || Codigo > kSwedaSTXRetornoMaximo) return kSwedaSTXConsulteManual;
  return kSwedaSTXAssistencia;
}

bool DUVIvUZESwedaSTX::CodigoProgresso(int32_t Codigo) {
  // This list must be kept in ascending order too, since it is searched by halves.
  return std::binary_search(std::begin(kSwedaSTXProgresso), std::end(kSwedaSTXProgresso), Codigo);
}

// --- the command cycle -------------------------------------------------------------------------

std::string DUVIvUZESwedaSTX::EnviaComando_ECF(const std::string& cmd) {
  // Results of the previous command are wiped before anything is sent, because VerificaFimLeitura
  // adds to fsRespostasComando and counts in fsFalhasRX across the whole command.
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  fsRespostasComando.clear();
  fsFalhasRX = 0;
  fsPoucoPapel = false;
  fsDocImprimindo.clear();
  // Only the bare "34" is treated as a status query whose paper bits are read further down; "34|"
  // with a register is not.
  const bool pediuStatus = cmd == "34";
  // Anything but a status or register query makes the cached registers stale.
  if (cmd.compare(0, 2, "34") != 0) fsCache34.Clear();
  // Built once, outside the loop, so that each retry repeats the same sequence number and
  // checksum.
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice == nullptr) return "";
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);

  uint8_t ack = 0;
  int32_t falhas = 0;
  while (ack != kStxACK) {
    // Bytes left from an earlier exchange are purged so that the next byte read can be taken as
    // the reply to this frame.
    fpDevice->Limpar();
    if (!TransmiteComando(frame)) continue;
    try {
      try {
        // A configured timeout of 0 or less is raised to 1, so the wait is at least 1000. A read
        // that throws is turned into ack 0 and so shares the handling of a silent printer.
        ack = fpDevice->LeByte(std::max(1, GetTimeOut()) * 1000);
      } catch (const std::exception&) {
        ack = 0;
      }
      GravaLog("   " + StxHora() + " RX <- ACK = " + std::to_string(ack) + " Falha: " + std::to_string(falhas));
      if (ack == 0) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (ACK = 0)");
      if (ack == kStxNAK)
        throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (ACK = 21). Falha: " +
                                  std::to_string(falhas));
      if (ack != kStxACK)
        throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(ack) + ")");
    } catch (const EZUZiECFSemResposta& e) {
      fpDevice->Limpar();
      ++falhas;
      // The first two failures are retried without a word after 100 ms. From the third on the
      // operator is asked each time, and a refusal lets the last exception out.
      if (falhas > 2) {
        if (!DoOnMsgRetentar(e.Message() + "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                           "experimente desligar a impressora durante 5 seg,\r\n"
                                           "liga-la novamente, e repetir a operação...",
                             "LerACK"))
          throw;
      } else {
        StxPausa(100);
      }
      ack = 0;
    }
  }
  fpComandoEnviado = frame;
  try {
    LeResposta();
  } catch (const EZUZiECFTimeOut&) {
    // The printer answered and goes on answering its status, but the document never ends:
    // the operator must know it is the printing that did not finish, not the line.
    if (!fsDocImprimindo.empty())
      throw EZUZiECFTimeOut("Impressora " + fpModeloStr + " não terminou a impressão (documento \"" + fsDocImprimindo +
                            "\" ainda em impressão)");
    throw;
  }

  // The code has to be picked out before the next line replaces fpRespostaComando with the
  // accumulated blocks. If it is not four digits, -1 goes to DescreveErro, which is different from
  // 0 and so is not taken as success.
  const std::string codigo = StxTrecho(fpRespostaComando, 6, 4);
  fpRespostaComando = AjustaRetorno(fsRespostasComando);
  const std::string erro = DescreveErro(StxCodigo(codigo, -1));
  if (!erro.empty()) {
    const std::string mensagem =
        "Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\nErro (" + codigo + ") " + erro;
    // Code 0125 is the one error that does not throw: it is logged, the out-of-paper handler runs,
    // and the answer is returned to the caller.
    if (platform::Trim(codigo) != "0125") throw EZUZiECFSemResposta(mensagem);
    GravaLog(mensagem);
    DoOnErrorSemPapel();
    return DescompactaRetorno(fpRespostaComando);
  }
  if (pediuStatus) {
    // The twelfth byte carries the paper bits, and a shorter answer counts as 0. 0x40 calls the
    // out-of-paper handler and takes precedence: 0x60 does not set the low-paper flag here, while
    // 0x20 alone does.
    const uint8_t flags = fpRespostaComando.size() >= 12 ? static_cast<uint8_t>(fpRespostaComando[11]) : 0;
    if (flags & 0x40)
      DoOnErrorSemPapel();
    else
      fsPoucoPapel = (flags & 0x20) != 0;
  }
  // The flag may come from the status bits above, from a state block with code 217 or from the
  // print-end wait, so it is tested after any command that gets this far.
  if (fsPoucoPapel) DoOnMsgPoucoPapel();
  StxPausa(fsIntervaloAposComando);
  return DescompactaRetorno(fpRespostaComando);
}

// Treats at most one block per call. True means the answer has ended and its last block is still
// at the front of Retorno; false means more must be read, with any complete block that did not end
// the answer already cut out. The layout is STX, sequence, two task characters, type, four code
// digits, data, ETX and checksum.
bool DUVIvUZESwedaSTX::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) {
  if (Retorno.size() < 5) return false;
  const size_t stx = Retorno.find(kStxSTX);
  if (stx == std::string::npos) return false;
  // Noise before STX is dropped so that the fixed positions below count from the start of the
  // block.
  Retorno.erase(0, stx);
  const size_t etx = Retorno.find(kStxETX);
  // The checksum comes after ETX, so a buffer that stops at ETX is still incomplete.
  if (etx == std::string::npos || etx + 1 >= Retorno.size()) return false;
  const std::string bloco = Retorno.substr(0, etx + 2);
  const uint8_t seq = static_cast<uint8_t>(bloco[1]);
  const std::string tarefa = StxTrecho(bloco, 3, 2);
  const char tipo = bloco.size() > 4 ? bloco[4] : ' ';
  const int32_t codigo = StxCodigo(StxTrecho(bloco, 6, 4), 0);

  // Any complete block extends the deadline, even one refused below, because it shows that the
  // printer is still talking.
  TempoLimite = platform::Now() + PrazoResposta();
  GravaLog("                TimeOut estendido");
  std::string nota;
  bool aceito = true;
  // Blocks of type "!" report a change of state and are exempt from the sequence test. Others must
  // carry the number of the last frame built.
  if (seq != fsSEQ && tipo != '!') {
    aceito = false;
    nota = "Sequencia diferente da enviada (" + std::to_string(fsSEQ) + ")";
  }
  if (aceito && tipo == '!') {
    // Progress codes are acknowledged but dropped, so the reading goes on. A "!" block with
    // another code is kept and ends the answer. Code 217 marks low paper in either case.
    aceito = !CodigoProgresso(codigo);
    if (codigo == 217) fsPoucoPapel = true;
    GravaLog("                Alteração de Estado: " + std::to_string(codigo) + "-" + DescreveErro(codigo));
  }
  uint8_t resposta = kStxACK;
  // Blocks already refused skip this test and are acknowledged, so the printer is not asked to
  // repeat them. For the rest, four bad checksums in one command are answered with NAK and the
  // fifth raises the error.
  if (aceito && static_cast<uint8_t>(bloco.back()) != CalcCheckSum(bloco.substr(0, bloco.size() - 1))) {
    if (fsFalhasRX > 3)
      throw EZUZiECFErro("Erro no digito Verificador da Resposta.\r\nFalha: " + std::to_string(fsFalhasRX));
    nota = "Erro no CheckSum, NACK retornado";
    ++fsFalhasRX;
    resposta = kStxNAK;
    aceito = false;
  }
  fpDevice->EnviaByte(resposta);
  // The next command purges the port first; the reply must be gone by then.
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().EsperaEnvio();
  GravaLog("   " + StxHora() + " RX <- (Bloco) = " + bloco, true);
  GravaLog("                TX -> ACK = " + std::to_string(resposta) + " Falha: " + std::to_string(fsFalhasRX));
  if (aceito) fsRespostasComando += bloco;

  bool fim = false;
  if (resposta == kStxACK) {
    if (tipo == '-') {
      fsAguardaImpressao = false;
      fim = true;
    } else if (tipo == '!' && aceito) {
      nota = "Bloco \"!\" considerado";
      fim = true;
    } else if (tipo == '+') {
      fim = true;
    }
  }
  // A "+" or "-" block ends the answer only when accepted; one refused or of another
  // sequence is cut out like any block that does not end it.
  if (fim && !aceito) fim = false;
  // The closing block stays because the caller reads its code and data from Retorno. Others are
  // removed so that the next call starts at the block behind them.
  if (!fim) {
    if (tipo == '+' || tipo == '-') nota += " - Bloco removido:";
    Retorno.erase(0, bloco.size());
  }
  if (!nota.empty())
    GravaLog("         VerificaFimLeitura, " + nota + " Seq:" + std::to_string(seq) + " Tipo:" + std::string(1, tipo) +
                 " Tarefa:" + tarefa + " Erro:" + std::to_string(codigo) + " - Bloco:" + bloco,
             true);
  return fim;
}

bool DUVIvUZESwedaSTX::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  // Every status answer would move the deadline on, so a printer that keeps answering "still
  // printing" would hold the command for ever: the wait ends where the answer's deadline was.
  const platform::TDateTime limite = TempoLimite;
  // The destructor puts the original deadline back on every way out, early returns and exceptions
  // included.
  struct Volta {
    platform::TDateTime& t;
    platform::TDateTime v;
    ~Volta() { t = v; }
  } volta{TempoLimite, limite};
  if (!EmLinha(1)) {
    StxPausa(100);
    GravaLog("         VerificaFimImpressao: ECF fora de linha");
    return false;
  }
  // Nothing derived from std::exception leaves this block: a failed query is logged and returns
  // false, the same result as a document still printing.
  try {
    // The query takes a sequence number of its own, so late blocks of the original command no
    // longer match and are discarded while this answer is read.
    const std::string frame = PreparaCmd("34");
    fpDevice->Limpar();
    fpDevice->EnviaString(frame);
    GravaLog("   " + StxHora() + " TX -> (Status) " + frame, true);
    uint8_t ack = 0;
    try {
      ack = fpDevice->LeByte(std::max(1, GetTimeOut()) * 1000);
    } catch (const std::exception&) {
      ack = 0;
    }
    GravaLog("   " + StxHora() + " RX <- ACK = " + std::to_string(ack));
    if (ack != kStxACK) return false;
    GravaLog("                OK... Aguardando Bloco");
    std::string buffer;
    bool fim = false;
    // Gives up after 30 empty reads in a row or once the deadline passes; any data received resets
    // the count. The extension made by VerificaFimLeitura goes to movido, a throwaway copy, so it
    // cannot prolong this loop.
    for (int vazias = 0; vazias < 30 && !fim && platform::Now() <= limite;) {
      platform::TDateTime movido = limite;
      std::string veio;
      try {
        veio = fpDevice->LeString(200);
      } catch (const std::exception&) {
        veio.clear();
      }
      if (veio.empty())
        ++vazias;
      else
        vazias = 0;
      buffer += veio;
      // Tested even when nothing new arrived, because one call handles one block and the buffer
      // may already hold another.
      fim = VerificaFimLeitura(buffer, movido);
    }
    if (!fim) return false;
    fsPoucoPapel = buffer.size() >= 12 && (static_cast<uint8_t>(buffer[11]) & 0x20) != 0;
    // An error code ends the wait with true although nothing is known to have printed. The block
    // is left in fpRespostaComando, where EnviaComando_ECF takes its code from.
    if (StxCodigo(StxTrecho(buffer, 6, 4), 0) != 0) {
      fpRespostaComando = buffer;
      return true;
    }
    const std::string doc = StxTrecho(buffer, 11, 1);
    const bool terminou = doc.size() == 1 && std::string("ACDGI").find(doc[0]) != std::string::npos;
    if (!terminou) fsDocImprimindo = doc;
    return terminou;
  } catch (const EZUZiECFErro& e) {
    GravaLog("         VerificaFimImpressao: Exception:" + e.Message());
    return false;
  } catch (const std::exception& e) {
    GravaLog(std::string("         VerificaFimImpressao: Exception:") + e.what());
    return false;
  }
}

// --- answers -----------------------------------------------------------------------------------

std::string DUVIvUZESwedaSTX::AjustaRetorno(const std::string& Retorno) {
  if (Retorno.size() < 5) return Retorno;
  const size_t primeiro = Retorno.find(kStxSTX);
  if (primeiro == std::string::npos) return "";
  std::string r = Retorno.substr(primeiro);
  size_t de = 0;
  for (;;) {
    const size_t stx = r.find(kStxSTX, de);
    if (stx == std::string::npos) break;
    const size_t etx = r.find(kStxETX, stx);
    if (etx == std::string::npos) break;
    const size_t fim = std::min(etx + 2, r.size());
    const char tipo = stx + 4 < r.size() ? r[stx + 4] : ' ';
    // State blocks are taken out of the answer so that the data blocks follow each other, except
    // those with code 110, which stay.
    if (tipo == '!' && StxCodigo(r.substr(std::min(stx + 5, r.size()), 4), 0) != 110) {
      r.erase(stx, fim - stx);
      // After the removal the next block has moved up to stx, so the search must resume no later
      // than there.
      de = stx >= 2 ? stx - 2 : 0;
    } else {
      de = etx;
    }
  }
  return r;
}

std::string DUVIvUZESwedaSTX::DescompactaRetorno(const std::string& Retorno) {
  std::string r = Retorno;
  size_t de = 0;
  for (size_t esc; (esc = r.find(kStxESC, de)) != std::string::npos;) {
    // An ESC right after ETX is left alone, since that position holds a checksum. One without a
    // character before it or a count after it is left too.
    if (esc > 0 && r[esc - 1] != kStxETX && esc + 1 < r.size()) {
      // Run-length coding: the byte after ESC, less 31, says how many more times the preceding
      // character occurs. "0", ESC, "$" has 36 as its count byte, so five zeros replace the pair
      // and six stand in all.
      const size_t n = static_cast<uint8_t>(static_cast<uint8_t>(r[esc + 1]) - 31);
      r.replace(esc, 2, std::string(n, r[esc - 1]));
    }
    de = esc + 1;
  }
  return r;
}

std::string DUVIvUZESwedaSTX::ExtraiRetornoLeituras(const std::string& Retorno) {
  std::string texto;
  for (size_t stx = Retorno.find(kStxSTX); stx != std::string::npos; stx = Retorno.find(kStxSTX, stx + 1)) {
    const size_t etx = Retorno.find(kStxETX, stx);
    if (etx == std::string::npos) break;
    // Text comes from blocks of type ">" alone. It begins six characters after STX and stops
    // before ETX, so a block with nothing in between adds nothing.
    if (stx + 4 < etx && Retorno[stx + 4] == '>' && etx > stx + 6) texto += Retorno.substr(stx + 6, etx - stx - 6);
    stx = etx;
  }
  // 0x97 is the long dash of Windows-1252; a plain hyphen takes its place.
  std::replace(texto.begin(), texto.end(), '\x97', '-');
  return texto;
}

// --- registers ---------------------------------------------------------------------------------

std::string DUVIvUZESwedaSTX::RetornaInfoECF(const std::string& Registrador) {
  // A cached register costs no exchange with the printer. Entries last until EnviaComando_ECF
  // sends something other than a "34" query, which empties the cache.
  if (const int32_t i = fsCache34.AchaSecao(Registrador); i >= 0) return fsCache34.Objects(i).Dados();
  const std::string r = EnviaComando(Registrador.empty() ? "34" : "34|" + Registrador);
  // Only the register's own answer is worth keeping: another task's would be cached as empty.
  const bool proprio = StxTrecho(r, 3, 2) == "34";
  // Nine characters of header and two of trailer, ETX and checksum, are stripped: an answer of 20
  // characters has 9 of data, and one below 11 gives empty text.
  const std::string dados = proprio && r.size() >= 11 ? r.substr(9, r.size() - 11) : std::string();
  GravaLog("   Registrador: " + Registrador + " Retorno: " + dados, true);
  // Registers whose name contains "I8" are asked for each time, so GetHorarioVerao sees the
  // printer's present state.
  if (proprio && Registrador.find("I8") == std::string::npos)
    fsCache34.Add(std::make_unique<DUVIvUZESwedaInfo34>(Registrador, dados));
  return dados;
}

}  // namespace vx::fiscalprinter
