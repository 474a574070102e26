// The ESC/ECF printer's readings: X reading, Z reduction, the fiscal memory reading printed or
// as text, the data of the last Z reduction (from the printer's "17|" register, walked further
// on Epson printers, or from a fiscal memory reading on Bematech printers that no longer hold
// it), and the fiscal files only a maker's own library writes, handed to that maker's driver
// on the same device.
#include <chrono>
#include <cmath>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "fiscalprinter/drivers/escecf/escecf.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Floor for the Z reduction's timeout: ReducaoZ takes the larger of this and the configured one,
// so a longer setting still counts.
constexpr int32_t kEscECFTempoZ = 120;

int32_t EscECFRZInteiro(const std::string& texto, int32_t padrao = 0) {
  return static_cast<int32_t>(EscECFInteiro(texto, padrao));
}

// A rate as the "17|" register writes it: decimal when it holds a separator, else hundredths.
double EscECFRZAliquota(const std::string& texto) {
  const std::string t = platform::Trim(texto);
  // The separator decides the scale: "18,00" is read as 18.00, while "1800" goes to EscECFValor
  // and gives the same 18.
  if (t.find_first_of(".,") != std::string::npos) {
    std::string ponto = t;
    for (char& c : ponto)
      if (c == ',') c = '.';
    char* fim = nullptr;
    const double v = std::strtod(ponto.c_str(), &fim);
    // strtod stops at the first character it can't read, so the whole text must be consumed:
    // "18.00%" gives 0, not 18.
    return fim != nullptr && *fim == '\0' ? v : 0;
  }
  return EscECFValor(t);
}

// Rates come from different texts and conversions, so they are compared as whole hundredths; a
// plain == on doubles could part two equal rates over a rounding difference.
bool EscECFRZMesmaAliquota(double a, double b) { return EscECFCentesimos(a) == EscECFCentesimos(b); }

// The first of three names sets the field, the others add to it; names not found leave it.
void EscECFRZSoma(double& campo, const std::function<double(const std::string&)>& valor, const std::string& prefixo) {
  // With F1 = 100, F2 = 50 and no F3, the field ends at 150.
  for (int i = 1; i <= 3; ++i) {
    const double v = valor(prefixo + std::to_string(i));
    // -1 is the lookups' own mark for "not found", returned as a literal, so the exact comparison
    // holds. A found zero still goes on and sets the field.
    if (v == -1) continue;
    // The max keeps a field that is still negative from eating into the sum: with F1 missing and
    // the field at -1, F2 = 10 gives 10, not 9.
    campo = i == 1 ? v : std::max(campo, 0.0) + v;
  }
}

// Serves both sources of the data, the "17|" register and the fiscal memory reading, through the
// lookup passed in. Both lookups compare whole names, so "F1" is not taken for "FS1".
void EscECFRZNaoTributados(DUVIvUZEDadosRZ& rz, const std::function<double(const std::string&)>& valor) {
  EscECFRZSoma(rz.SubstituicaoTributariaICMS, valor, "F");
  EscECFRZSoma(rz.NaoTributadoICMS, valor, "N");
  EscECFRZSoma(rz.IsentoICMS, valor, "I");
  EscECFRZSoma(rz.SubstituicaoTributariaISSQN, valor, "FS");
  EscECFRZSoma(rz.NaoTributadoISSQN, valor, "NS");
  EscECFRZSoma(rz.IsentoISSQN, valor, "IS");
}

// A money text of the fiscal memory reading: "1.234,56"; -1 when not a number.
double EscECFRZDinheiro(const std::string& texto) {
  std::string t;
  for (char c : platform::Trim(texto))
    if (c != '.') t += c == ',' ? '.' : c;
  // Needed before strtod, which would consume nothing from an empty text, find the end at once and
  // pass it off as a valid 0.
  if (t.empty()) return -1;
  char* fim = nullptr;
  const double v = std::strtod(t.c_str(), &fim);
  return fim != nullptr && *fim == '\0' ? v : -1;
}

// Accepts both "\r\n" and "\n". Blank lines in the middle are kept, which DadosRZPelaMF relies on
// when it steps by line count; a final line break adds no extra line. "a\r\n\r\nb\n" gives "a", ""
// and "b".
void EscECFRZLinhas(const std::string& texto, std::vector<std::string>& Linhas) {
  Linhas.clear();
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    Linhas.push_back(std::move(linha));
    inicio = fim + 1;
  }
}

}  // namespace

// The parameters are joined with nothing between them before splitting, so a line that runs across
// two parameters comes out whole. It reads the current reply, so it has to run before another
// command replaces it.
void DUVIvUZEEscECF::RespostaEmLinhas(std::vector<std::string>& Linhas) {
  std::string junto;
  for (const auto& p : fsEscECFResposta->Params()) junto += p;
  EscECFRZLinhas(junto, Linhas);
}

// --- readings ----------------------------------------------------------------------------------

void DUVIvUZEEscECF::LeituraX() {
  fsEscECFComando->SetCMD(20);
  fsEscECFComando->AddParamInteger(0);
  EnviaComando("");
}

void DUVIvUZEEscECF::LeituraXSerial(std::vector<std::string>& Linhas) {
  fsEscECFComando->SetCMD(20);
  // The only difference from LeituraX, which sends 0: with 1 the reading comes back in the reply,
  // where RespostaEmLinhas picks it up.
  fsEscECFComando->AddParamInteger(1);
  EnviaComando("");
  RespostaEmLinhas(Linhas);
}

// Common request behind the four fiscal memory readings. Tipo tells how Inicio and Fim are to be
// read: 1 for dates as ddmmyyyy, 2 for reduction numbers. The parameters go by position, so their
// order must stay.
void DUVIvUZEEscECF::LeituraMF(bool Serial, bool Simplificada, int32_t Tipo, const std::string& Inicio,
                               const std::string& Fim) {
  fsEscECFComando->SetCMD(22);
  fsEscECFComando->AddParamInteger(Serial ? 1 : 0);
  // 2 asks for the simplified reading, 1 for the full one; DadosRZPelaMF needs the full one.
  fsEscECFComando->AddParamInteger(Simplificada ? 2 : 1);
  fsEscECFComando->AddParamInteger(Tipo);
  fsEscECFComando->AddParamString(Inicio);
  fsEscECFComando->AddParamString(Fim);
  EnviaComando("");
}

void DUVIvUZEEscECF::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                          bool Simplificada) {
  // 5 March 2024 goes out as "05032024".
  LeituraMF(false, Simplificada, 1, core::FormatDateTime("ddmmyyyy", DataInicial),
            core::FormatDateTime("ddmmyyyy", DataFinal));
}

void DUVIvUZEEscECF::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // The numbers go without padding: reduction 57 is sent as "57".
  LeituraMF(false, Simplificada, 2, std::to_string(ReducaoInicial), std::to_string(ReducaoFinal));
}

void DUVIvUZEEscECF::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                std::vector<std::string>& Linhas, bool Simplificada) {
  LeituraMF(true, Simplificada, 1, core::FormatDateTime("ddmmyyyy", DataInicial),
            core::FormatDateTime("ddmmyyyy", DataFinal));
  RespostaEmLinhas(Linhas);
}

void DUVIvUZEEscECF::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                std::vector<std::string>& Linhas, bool Simplificada) {
  LeituraMF(true, Simplificada, 2, std::to_string(ReducaoInicial), std::to_string(ReducaoFinal));
  RespostaEmLinhas(Linhas);
}

std::string DUVIvUZEEscECF::CapturaXMLCupom(const std::string& Inicial, const std::string& Final, int32_t Tipo) {
  fsEscECFComando->SetCMD(150);
  fsEscECFComando->AddParamInteger(Tipo);
  fsEscECFComando->AddParamString(Inicial);
  fsEscECFComando->AddParamString(Final);
  EnviaComando("");
  std::string junto;
  // Joined as received, with line breaks left in, unlike RespostaEmLinhas; a reply without
  // parameters gives an empty string.
  for (const auto& p : fsEscECFResposta->Params()) junto += p;
  return junto;
}

void DUVIvUZEEscECF::ReducaoZ(platform::TDateTime DataHora) {
  // Both 0 and -1 stand for "no date given"; the date and time then go out as empty parameters,
  // which keep their places in the command.
  const bool comData = DataHora != 0 && DataHora != -1;
  fsEscECFComando->SetCMD(21);
  fsEscECFComando->AddParamString(comData ? core::FormatDateTime("ddmmyyyy", DataHora) : "");
  fsEscECFComando->AddParamString(comData ? core::FormatDateTime("hhnnss", DataHora) : "");
  fsEscECFComando->AddParamInteger(0);
  fsEscECFComando->SetTimeOut(std::max(GetTimeOut(), kEscECFTempoZ));
  try {
    EnviaComando("");
  } catch (const platform::Exception&) {
    const uint8_t cat = fsEscECFResposta->CAT();
    // Category 13: the printer's clock is behind its last document; it keeps its own time.
    // Without a date there is nothing left to drop, and the refusal stands.
    if (comData && (cat == 13 || cat == 16) && fsEscECFResposta->RET().ECF() == 3) {
      // Tries again without the date. The second call has comData false, so a further refusal
      // reaches the throw below and there is at most one retry.
      ReducaoZ(-1);
      // The inner call has already done the wait and the refresh of the kept answers below.
      return;
    }
    throw;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  // Answers kept from before the reduction describe the day just closed, so they are dropped
  // before SalvaRespostasMemoria runs.
  fpRespostasComando->Clear();
  SalvaRespostasMemoria(true);
}

// --- data of the last Z reduction --------------------------------------------------------------

std::string DUVIvUZEEscECF::GetDadosUltimaReducaoZ() {
  InitDadosUltimaReducaoZ();
  // Loaded before the register is asked, so that fetching the rates can't replace the "17|" reply
  // while it is being read.
  if (!fpAliquotas) GetAliquotas();
  DUVIvUZEDadosRZ& rz = *fpDadosReducaoZ;

  int32_t z = 0;
  if (!TryInteiroECF(platform::Trim(GetNumCRZ()), z)) throw EZUZiECFErro("Erro ao obter CRZ atual");
  const std::string registro = "17|" + std::to_string(z);
  std::string bloco;
  // An empty answer is asked for again, up to three times in all; an answer that starts with
  // "ERRO:" ends the attempts at once with its text as the message.
  for (int tentativa = 0; tentativa < 3 && bloco.empty(); ++tentativa) {
    bloco = RetornaInfoECF(registro);
    std::string linhas;
    for (const auto& p : fsEscECFResposta->Params()) linhas += (linhas.empty() ? "" : "\r\n") + p;
    if (platform::UpperAscii(linhas.substr(0, 5)) == "ERRO:") throw EZUZiECFErro(linhas);
  }
  if (bloco.empty()) throw EZUZiECFErro("Erro ao obter Dados da Redução Z: " + std::to_string(z));
  // A reference to the live reply, not a copy: after the Epson request further down, the same r
  // reads the new answer.
  const DUVIvUZEEscECFResposta& r = *fsEscECFResposta;
  const int32_t zr = EscECFRZInteiro(r.Param(0));

  // The first parameter is the reduction the printer really answered for. On Bematech a different
  // number, say 12 when 57 was asked, sends the search to the fiscal memory; on other makers the
  // answer is taken and its own number becomes the CRZ.
  if (IsBematech() && zr != z) {
    DadosRZPelaMF(z);
    // DadosRZPelaMF does not fill the grand total, so it is read apart.
    rz.ValorGrandeTotal = EscECFValor(LeParametro("8", 3));
  } else {
    rz.CRZ = zr;
    rz.SetDataDoMovimento(EscECFData(r.Param(1), false));
    rz.DataHoraEmissao = EscECFData(r.Param(2), true);
    rz.CRO = EscECFRZInteiro(r.Param(3));
    rz.NumeroCOOInicial = r.Param(4);
    rz.COO = EscECFRZInteiro(r.Param(5));
    // Listed in the order of the register: parameters 7 to 13, from the gross sale to the ISSQN
    // cancellations. Moving an entry would put amounts in the wrong fields.
    double* valores[] = {&rz.ValorVendaBruta, &rz.DescontoICMS,  &rz.AcrescimoICMS,  &rz.CancelamentoICMS,
                         &rz.DescontoISSQN,   &rz.AcrescimoISSQN, &rz.CancelamentoISSQN};
    for (size_t i = 0; i < std::size(valores); ++i) *valores[i] = EscECFValor(r.Param(7 + i));

    const std::vector<std::string> p = fsEscECFResposta->Params();
    const bool daruma = IsDaruma();
    // Looks for a name followed by its rate and its amount, at any position, since the number of
    // entries varies. A name with another rate is passed over and the search goes on, which is how
    // several rates of one type are told apart. -1 means not found.
    auto valor = [&](const std::string& nome, double aliquota) -> double {
      for (size_t i = 0; i + 2 < p.size(); ++i) {
        if (p[i] != nome) continue;
        // On Daruma an entry without a rate is read as name and amount only, so the amount is one
        // place nearer.
        if (aliquota == 0 && daruma) return EscECFValor(p[i + 1], -1);
        if (EscECFRZMesmaAliquota(EscECFRZAliquota(p[i + 1]), aliquota)) return EscECFValor(p[i + 2], -1);
      }
      return -1;
    };
    for (const auto& a : *GetAliquotas()) {
      // Copied so that this reduction's total does not land in the shared rate table that
      // GetAliquotas returns.
      auto copia = std::make_shared<DUVIvUZEAliquota>(*a);
      const double total = valor(std::string(1, a->Tipo()), a->Aliquota.ToDouble());
      // When the register has no entry for the rate, the copy keeps the total it came with.
      if (total >= 0) copia->Total = total;
      rz.AdicionaAliquota(copia);
    }
    EscECFRZNaoTributados(rz, [&](const std::string& nome) { return valor(nome, 0); });

    if (IsEpson()) {
      // From here r holds this second answer; all that was needed from "17|" has been read by now.
      RetornaInfoECF("99|30&" + std::to_string(z));
      auto q = [&](size_t pos) { return EscECFRZInteiro(r.Param(pos)); };
      // The answer holds groups of varying length, each led by its count, so every position
      // depends on the counts before it. With counts 2, 1, 0 and 3, pos goes 3*2+5 = 11, then
      // 3*1+11+2 = 16, then 18, then 2*3+18+2 = 26, where GNF is read.
      size_t pos = 3 * q(4) + 5;
      pos = 3 * q(pos) + pos + 2;
      pos = 3 * q(pos) + pos + 2;
      pos = 2 * q(pos) + pos + 2;
      rz.GNF = q(pos);
      // From here the distances are fixed. Going on from 26: CCF at 29, CFD at 30, CCDC at 31, GRG
      // at 32, CFC at 34 and the grand total at 37.
      pos += 3;
      rz.CCF = q(pos);
      pos += 1;
      rz.CFD = q(pos);
      pos += 1;
      rz.CCDC = q(pos);
      pos += 1;
      rz.GRG = q(pos);
      pos += 2;
      rz.CFC = q(pos);
      pos += 3;
      rz.ValorGrandeTotal = EscECFValor(r.Param(pos));
      pos += 14;
      // Two more counted groups of three. From 51, with counts 0 and 1, pos becomes 53 and then
      // 3*1+53+3 = 59, the count that somaTipos expects.
      pos = 3 * q(pos) + pos + 2;
      pos = 3 * q(pos) + pos + 3;
      // A count n, then n type names and their n amounts; each amount adds to its type's field.
      auto somaTipos = [&](size_t largura, std::initializer_list<std::pair<const char*, double*>> campos) {
        // pos is captured by reference, so each call starts at the count where pos stands at that
        // moment.
        const int32_t n = q(pos);
        for (int32_t j = 1; j <= n; ++j) {
          // Cut to the type's width, so that numbered names fall together: "F1" and "F2" both
          // count as "F", and "FS1" as "FS".
          const std::string tipo = r.Param(pos + j).substr(0, largura);
          // Amounts follow all the names: with n = 3 and pos = 59, names are at 60 to 62 and
          // amounts at 63 to 65.
          const double v = EscECFValor(r.Param(pos + j + n));
          for (const auto& [nome, campo] : campos)
            if (tipo == nome) *campo = std::max(*campo, 0.0) + v;
        }
      };
      somaTipos(1, {{"F", &rz.SubstituicaoTributariaICMS}, {"N", &rz.NaoTributadoICMS}, {"I", &rz.IsentoICMS}});
      // Steps over the names and amounts to the next count: 2*3+59+1 = 66.
      pos = 2 * q(pos) + pos + 1;
      somaTipos(2, {{"FS", &rz.SubstituicaoTributariaISSQN}, {"NS", &rz.NaoTributadoISSQN}, {"IS", &rz.IsentoISSQN}});
    } else {
      rz.ValorGrandeTotal = EscECFValor(LeParametro("8", 3));
    }
  }
  // Must come after every field is filled, since it works on the finished data.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

// Fills fpDadosReducaoZ from the printed layout of a full fiscal memory reading of this one
// reduction. Lines are found by their beginnings and fields by column, so it depends on the line
// breaks and blanks being kept as received.
void DUVIvUZEEscECF::DadosRZPelaMF(int32_t z) {
  std::vector<std::string> linhas;
  LeituraMemoriaFiscalSerial(z, z, linhas, false);
  DUVIvUZEDadosRZ& rz = *fpDadosReducaoZ;
  // The reading's lines start with the number in four digits: 57 is sought as "0057". The search
  // starts only after the "CRZ" heading, so that digits opening an earlier line aren't mistaken
  // for it.
  const std::string numero = core::LPad(std::to_string(z), '0', 4);
  size_t i = 0;
  while (i < linhas.size() && linhas[i].rfind("CRZ", 0) != 0) ++i;
  while (i < linhas.size() && linhas[i].rfind(numero, 0) != 0) ++i;
  // When the reduction isn't in the reading, the fields stay as they were and no rates are added.
  if (i >= linhas.size()) return;

  // Character positions counted from 1, as the reading's layout is.
  auto trecho = [](const std::string& l, size_t de, size_t ate) {
    // Both ends are included: 12 to 14 becomes substr(11, 3). A line that is too short gives what
    // it has, or an empty text.
    return de <= l.size() ? l.substr(de - 1, ate - de + 1) : std::string();
  };
  const std::string& l = linhas[i];
  rz.CRZ = EscECFRZInteiro(trecho(l, 1, 4), -1);
  rz.CRO = EscECFRZInteiro(trecho(l, 12, 14), -1);
  rz.COO = EscECFRZInteiro(trecho(l, 17, 25), -1);
  const std::string data = trecho(l, 28, 46);
  // Takes the digits and leaves the separators at positions 3 and 6: "05/03/2024" becomes
  // "05032024".
  rz.SetDataDoMovimento(EscECFData(trecho(data, 1, 2) + trecho(data, 4, 5) + trecho(data, 7, 10), false));
  // The next values are two lines down; the line between is passed over.
  i += 2;
  if (i >= linhas.size()) return;
  rz.CFC = EscECFRZInteiro(trecho(linhas[i], 1, 6), -1);
  // The amount runs from the eighth character to the end; a shorter line gives an empty text,
  // which EscECFRZDinheiro turns into -1.
  rz.ValorVendaBruta = EscECFRZDinheiro(linhas[i].size() >= 8 ? linhas[i].substr(7) : "");

  std::vector<std::pair<std::string, double>> lista;
  // The totals end at a line holding 40 dashes, or at the end of the reading.
  for (++i; i < linhas.size() && linhas[i].find(std::string(40, '-')) == std::string::npos; ++i) {
    // Each line has two columns of 24 characters, and each may hold one "name = amount" pair; "DT
    // = 1.234,56" gives DT with 1234.56. A half without "=" is skipped.
    for (const std::string& metade : {trecho(linhas[i], 1, 24), trecho(linhas[i], 25, 48)}) {
      const size_t igual = metade.find('=');
      if (igual == std::string::npos) continue;
      lista.emplace_back(platform::Trim(metade.substr(0, igual)), EscECFRZDinheiro(metade.substr(igual + 1)));
    }
  }
  // Each entry serves once: a name printed twice gives its values in order.
  auto valor = [&lista](const std::string& nome) -> double {
    for (auto& [n, v] : lista)
      if (n == nome) {
        // An emptied name matches no later search, as the names asked for are never empty.
        n.clear();
        return v;
      }
    return -1;
  };
  auto atribui = [&](double& campo, const std::string& nome) {
    const double v = valor(nome);
    // A name that is absent or an amount that can't be read comes as -1 and leaves the field
    // alone.
    if (v >= 0) campo = v;
  };
  atribui(rz.DescontoICMS, "DT");
  atribui(rz.DescontoISSQN, "DS");
  atribui(rz.AcrescimoICMS, "AT");
  atribui(rz.AcrescimoISSQN, "AS");
  atribui(rz.CancelamentoICMS, "CT");
  atribui(rz.CancelamentoISSQN, "CS");
  for (const auto& a : *GetAliquotas()) {
    auto copia = std::make_shared<DUVIvUZEAliquota>(*a);
    // The name is built as the reading prints it: type letter, formatted rate and "%". Rates that
    // share a name take their amounts in the order of GetAliquotas.
    atribui(copia->Total, std::string(1, a->Tipo()) +
                              EscreveCampoECF(a->Aliquota, devices::CampoNumerico(devices::TCampoId::EscEcfAliquotaRZ)) + "%");
    rz.AdicionaAliquota(copia);
  }
  EscECFRZNaoTributados(rz, valor);
}

// --- files through the maker's driver ----------------------------------------------------------

void DUVIvUZEEscECF::ExportaPelaMarca(const std::function<void(DUVIvUZEClass&)>& exporta,
                                      const std::function<void()>& semMarca) {
  // Only these three makers have a driver to hand over to; for the others semMarca runs the base
  // class's version, with the device untouched.
  if (!IsBematech() && !IsDaruma() && !IsEpson()) {
    semMarca();
    return;
  }
  // The maker's driver puts the shared device back to its own defaults; the port and settings
  // come back for every maker, not only for the one that moves the port.
  const std::string porta = fpDevice != nullptr ? fpDevice->GetPorta() : "";
  const std::string parametros = fpDevice != nullptr ? fpDevice->GetParamsString() : "";
  // Holds the connection only while the export runs; devolve clears it before this driver is
  // activated again.
  fsDeviceParams = porta + ":" + parametros;
  auto devolve = [&](std::unique_ptr<DUVIvUZEClass>& marca) {
    // The maker's driver goes first, so that its closing can't disturb the device once the port
    // and settings are back.
    marca.reset();
    if (fpDevice != nullptr) {
      // Closed before the port is changed; Ativar below opens it again with the restored values.
      if (fpDevice->GetAtivo()) fpDevice->Desativar();
      fpDevice->SetPorta(porta);
      fpDevice->SetParamsString(parametros);
    }
    fsDeviceParams.clear();
    Ativar();
  };

  std::unique_ptr<DUVIvUZEClass> marca;
  // Building and setting up the driver is inside the try as well, since it already alters the
  // shared device.
  try {
    // The maker's driver belongs to an ESC/ECF component: its library is told so (Bematech's
    // single protocol, Daruma's SCU), and Daruma's exports run on line while this one is active.
    if (IsBematech()) {
      auto bematech = std::make_unique<DEZOrUZODivurora>(fpOwner);
      // Set through the concrete type, before the pointer is moved into marca and only the base
      // interface remains.
      bematech->SetProtocoloUnico(true);
      marca = std::move(bematech);
    } else if (IsDaruma()) {
      auto daruma = std::make_unique<DUVIvUZEDaruma>(fpOwner);
      daruma->SetPelaEscECF(true);
      marca = std::move(daruma);
      marca->SetVelocidade(115200);
    } else {
      marca = std::make_unique<DUVIvUZEEpson>(fpOwner);
      if (fpDevice != nullptr) {
        if (fpDevice->GetAtivo()) fpDevice->Desativar();
        fpDevice->SetPorta("USB");
      }
      marca->SetVelocidade(115200);
    }
    marca->SetPathDLL(GetPathDLL());
    marca->SetArqLOG(fpArqLOG);
    // This driver lets go of the device just before the export, so the maker's library can use it.
    Desativar();
    exporta(*marca);
  } catch (...) {
    try {
      devolve(marca);
    } catch (...) {  // NOLINT(bugprone-empty-catch): the export's own failure is the one to report
    }
    // Rethrows the export's exception: a failure inside devolve was caught and finished above, so
    // it doesn't take its place.
    throw;
  }
  // Outside the try, so devolve runs once, and after a good export its own failure does reach the
  // caller.
  devolve(marca);
}

// This and the methods below pass the same call to the maker's driver. The fallback names the base
// class explicitly, since an unqualified call would come back to this override and never end.
void DUVIvUZEEscECF::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                    const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) {
  ExportaPelaMarca([&](DUVIvUZEClass& m) { m.EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos); },
                   [&] { DUVIvUZEClass::EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos); });
}

void DUVIvUZEEscECF::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                    const DUVIvUZETipoDocumentoSet& Documentos) {
  ExportaPelaMarca([&](DUVIvUZEClass& m) { m.EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos); },
                   [&] { DUVIvUZEClass::EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos); });
}

void DUVIvUZEEscECF::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                    const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos,
                                    DUVIvUZEFinalizaArqMFD Finalidade) {
  ExportaPelaMarca(
      [&](DUVIvUZEClass& m) { m.ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); },
      [&] { DUVIvUZEClass::ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); });
}

void DUVIvUZEEscECF::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                    const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade,
                                    DUVIvUZETipoContador TipoContador) {
  ExportaPelaMarca(
      [&](DUVIvUZEClass& m) {
        // The range and its TipoContador are passed on as given; nothing is checked or converted
        // here.
        m.ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
      },
      [&] {
        DUVIvUZEClass::ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
      });
}

void DUVIvUZEEscECF::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  ExportaPelaMarca([&](DUVIvUZEClass& m) { m.ArquivoMF_Binario_DLL(NomeArquivo); },
                   [&] { DUVIvUZEClass::ArquivoMF_Binario_DLL(NomeArquivo); });
}

void DUVIvUZEEscECF::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                                            const std::string& StrInicial, const std::string& StrFinal) {
  ExportaPelaMarca([&](DUVIvUZEClass& m) { m.ArquivoMFD_Binario_DLL(Tipo, NomeArquivo, StrInicial, StrFinal); },
                   [&] { DUVIvUZEClass::ArquivoMFD_Binario_DLL(Tipo, NomeArquivo, StrInicial, StrFinal); });
}

void DUVIvUZEEscECF::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                     const std::string& DirArquivos, const std::string& NumeroSerie) {
  // Read before the hand-over, while this driver still holds the device; by the time the export
  // runs, it has been deactivated.
  const std::string serie = NumeroSerie.empty() ? GetNumSerie() : NumeroSerie;
  ExportaPelaMarca([&](DUVIvUZEClass& m) { m.PafMF_GerarCAT52(DataInicial, DataFinal, DirArquivos, serie); },
                   [&] { DUVIvUZEClass::PafMF_GerarCAT52(DataInicial, DataFinal, DirArquivos, serie); });
}

}  // namespace vx::fiscalprinter
