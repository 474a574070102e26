// The Daruma readings (X, Z, fiscal memory and journal memory, printed or read back), the data
// of the last Z reduction from register 140, the text codification of the newer MFD printers
// and the file exports that only the maker's library produces.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Ties one member of the Z reduction data to its place in the answer of register 140. Inicio
// counts from 1, and T lets one layout serve counters and amounts.
template <class T>
struct DarumaCampoRZ {
  T DUVIvUZEDadosRZ::*Campo;
  int32_t Inicio;
  int32_t Largura;
};

// Start and width of a stretch of the same answer. For repeated items only Inicio is used, and the
// reader steps on by the item's width.
struct DarumaBlocoRZ {
  int32_t Inicio;
  int32_t Largura;
};

#include "fiscalprinter/drivers/daruma/daruma_dados_rz.inc"

using namespace std::string_view_literals;

// The printing control sequences a text read back may carry, longest first so that a short
// one never splits a longer one.
constexpr std::string_view kDarumaComandosImpressao[] = {
    "\x1B\x40\x18"sv, "\x1B\x57\x30"sv, "\x1B\x57\x31"sv, "\x1B\x47\x30"sv, "\x1B\x47\x31"sv, "\x1B\x45\x00"sv,
    "\x1B\x45\x01"sv, "\x1B\x2D\x00"sv, "\x1B\x2D\x01"sv, "\x1B\x2E\x00"sv, "\x1B\x2E\x01"sv, "\x1B\x2A\x00"sv,
    "\x1B\x2A\x01"sv, "\x1B\x0E"sv,     "\x1B\x0F"sv,     "\x1B\x40"sv,     "\x00"sv,         "\x03"sv,
    "\x0E"sv,         "\x0F"sv,         "\x12"sv,         "\x14"sv,         "\x16"sv,
};

using TDarumaExporta3 = int (*)(const char*, const char*, const char*);
using TDarumaExporta4 = int (*)(const char*, const char*, const char*, const char*);
using TDarumaExporta7 = int (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                const char*);

std::string DarumaData(platform::TDateTime d, const char* formato) { return core::FormatDateTime(formato, d); }

// Each date loses its time of day before the subtraction, so the same day gives 0 and the 3rd to
// the 10th gives 7. The readings derive their waiting time from this.
int32_t DarumaDias(platform::TDateTime ini, platform::TDateTime fim) {
  return static_cast<int32_t>(static_cast<int64_t>(fim) - static_cast<int64_t>(ini));
}

// "saida/x.txt" gives "saida/". A name without a folder gives an empty string, which the callers
// turn into the current path.
std::string DarumaPastaDe(const std::string& arquivo) {
  const std::string pasta = std::filesystem::path(arquivo).parent_path().string();
  return pasta.empty() ? std::string() : pasta + "/";
}

}  // namespace

// --- readings ------------------------------------------------------------------------------------

void DUVIvUZEDaruma::LinhasLidas(const std::string& resposta, std::vector<std::string>& Linhas) const {
  // The answer's header: ":" and the status digits of an FS "F" command, ":" and the command
  // echo of a register read, the colon alone after an ESC command.
  size_t ini = 1;
  // The header length follows from the last command sent, so LinhasLidas has to be called right
  // after the EnviaComando whose answer it gets, with no other command between.
  if (fpComandoEnviado.compare(0, 2, "\x1C" "F") == 0) ini = 8;
  else if (fpComandoEnviado.compare(0, 2, "\x1C" "R") == 0) ini = 5;
  std::string texto = resposta.size() > ini ? resposta.substr(ini) : "";
  // The last FF CR ends the text; it goes, together with whatever follows it.
  const size_t fim = texto.rfind("\xFF\r");
  if (fim != std::string::npos) texto.erase(fim);
  // After an erase the search goes on at the same place, so sequences standing side by side are
  // all removed.
  for (const auto& seq : kDarumaComandosImpressao)
    for (size_t p = texto.find(seq); p != std::string::npos; p = texto.find(seq, p)) texto.erase(p, seq.size());
  Linhas.clear();
  size_t p = 0;
  // Splits at line feeds and drops carriage returns. Empty lines are kept, but a final line feed
  // adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
  while (p < texto.size()) {
    size_t lf = texto.find('\n', p);
    if (lf == std::string::npos) lf = texto.size();
    std::string linha = texto.substr(p, lf - p);
    std::erase(linha, '\r');
    Linhas.push_back(linha);
    p = lf + 1;
  }
}

void DUVIvUZEDaruma::LeituraX() {
  // The kept coupon number is dropped before the command goes, so it does not outlive the reading
  // even if that fails.
  fsNumCupom.clear();
  fsAguardaImpressao = true;
  if (fpMFD)
    EnviaComando("\x1C" "F\xEB" "0");
  else
    EnviaComando(Fs2000() ? "\x1B\xFA" : "\x1B\xCF", 40);
  // The kept status is dropped after the reading, and the next GetRet244 asks the printer again.
  fsRet244.clear();
}

void DUVIvUZEDaruma::LeituraXSerial(std::vector<std::string>& Linhas) {
  Linhas.clear();
  // Older printers give an empty list and no error.
  if (!fpMFD) return;
  // Must be set before the command: the answer ends in the FF CR that LinhasLidas cuts off.
  fsEsperaFFCR = true;
  LinhasLidas(EnviaComando("\x1C" "F\xEB" "1", 10), Linhas);
}

// A date of zero stands for the printer's own clock. On MFD printers a refusal for an open coupon
// leads to one cancellation and one more try; other refusals, and a failure of the second try, go
// to the caller.
void DUVIvUZEDaruma::ReducaoZ(platform::TDateTime DataHora) {
  if (DataHora == 0) DataHora = GetDataHora();
  const std::string quando = DarumaData(DataHora, "ddmmyyhhnnss");
  fsNumCupom.clear();
  fsAguardaImpressao = true;
  if (fpMFD) {
    const std::string cmd = "\x1C" "F\xEA" + quando;
    // Cleared so that the code tested in the catch can only come from what follows, not from an
    // earlier command.
    fsErroSTD = 0;
    try {
      EnviaComando(cmd, 15);
    } catch (const EZUZiECFErro&) {
      // Only the printer's own code for an open coupon lets the reduction cancel it.
      if (fsErroSTD != 78) throw;
      GravaLog("Daruma: cupom aberto; cancelado antes da Redução Z");
      CancelaCupom(0);
      // The flag is set again for the second attempt, since the cancellation has run in between.
      fsAguardaImpressao = true;
      EnviaComando(cmd, 15);
    }
  } else {
    EnviaComando((Fs2000() ? "\x1B\xFC" : "\x1B\xD0") + quando, 180);
  }
  fsRet244.clear();
}

// Common path of the four fiscal memory readings. The range is 12 characters, two dates as ddmmyy
// or two reduction numbers of 6 digits, and the command is the same for both. Linhas must point to
// a list when Serial is set; printing does not touch it and gets null.
void DUVIvUZEDaruma::LeituraMemoria(const std::string& faixa, int32_t tempo, bool Simplificada, bool Serial,
                                    std::vector<std::string>* Linhas) {
  fsNumCupom.clear();
  std::string cmd;
  if (Serial) {
    // The selector carries both choices. MFD printers use 0 and 1 for reading back, 2 and 3 for
    // printing; the older ones use S and s, X and x. The first of each pair is the simplified
    // reading.
    cmd = fpMFD ? std::string("\x1C" "F\xE9") + (Simplificada ? "0" : "1")
                : std::string("\x1B\xD1") + (Simplificada ? "S" : "s");
    fsEsperaFFCR = true;
    LinhasLidas(EnviaComando(cmd + faixa, tempo), *Linhas);
    return;
  }
  if (fpMFD)
    cmd = std::string("\x1C" "F\xE9") + (Simplificada ? "2" : "3");
  else
    cmd = std::string(Fs2000() ? "\x1B\xFB" : "\x1B\xD1") + (Simplificada ? "X" : "x");
  // Only the printing branch waits for the paper; the serial one has returned by now.
  fsAguardaImpressao = true;
  EnviaComando(cmd + faixa, tempo);
}

void DUVIvUZEDaruma::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                          bool Simplificada) {
  // The waiting time grows by 2 for each day of the range on top of 20: 30 days give 80.
  LeituraMemoria(DarumaData(DataInicial, "ddmmyy") + DarumaData(DataFinal, "ddmmyy"),
                 2 * DarumaDias(DataInicial, DataFinal) + 20, Simplificada, false, nullptr);
}

void DUVIvUZEDaruma::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // Here the time follows the number of reductions: from 10 to 20 it is 2 * 10 + 20 = 40.
  LeituraMemoria(DarumaDigitos(ReducaoInicial, 6) + DarumaDigitos(ReducaoFinal, 6),
                 2 * (ReducaoFinal - ReducaoInicial) + 20, Simplificada, false, nullptr);
}

void DUVIvUZEDaruma::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                std::vector<std::string>& Linhas, bool Simplificada) {
  // Same range and time as the printed reading; only the serial flag and the list differ.
  LeituraMemoria(DarumaData(DataInicial, "ddmmyy") + DarumaData(DataFinal, "ddmmyy"),
                 2 * DarumaDias(DataInicial, DataFinal) + 20, Simplificada, true, &Linhas);
}

void DUVIvUZEDaruma::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                std::vector<std::string>& Linhas, bool Simplificada) {
  LeituraMemoria(DarumaDigitos(ReducaoInicial, 6) + DarumaDigitos(ReducaoFinal, 6),
                 2 * (ReducaoFinal - ReducaoInicial) + 20, Simplificada, true, &Linhas);
}

// Turns the set into 31 characters, one digit for each document kind in the order of kOrdem. The
// 18 kinds listed come first and the remaining 13 places are filled with 1. For docRZ and docCF
// the result starts with "101" followed by fifteen zeros.
std::string DUVIvUZEDaruma::DocumentosToStr(const DUVIvUZETipoDocumentoSet& Documentos) {
  static constexpr DUVIvUZETipoDocumento kOrdem[] = {
      docRZ,          docLX,          docCF,           docCFBP,           docCupomAdicional, docCFCancelamento,
      docCCD,         docAdicionalCCD, docSegViaCCD,   docReimpressaoCCD, docEstornoCCD,     docCNF,
      docCNFCancelamento, docSangria, docSuprimento,   docEstornoPagto,   docRG,             docLMF};
  std::string r;
  // An empty set, or docTodos alone, selects everything. Together with other kinds docTodos has no
  // effect, and only those kinds are marked.
  const bool todos = Documentos.empty() || (Documentos.size() == 1 && Documentos.count(docTodos) == 1);
  for (const auto d : kOrdem) r += todos || Documentos.count(d) != 0 ? '1' : '0';
  r.resize(31, '1');
  return r;
}

void DUVIvUZEDaruma::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) {
  fsNumCupom.clear();
  fsEsperaFFCR = true;
  // The "11" after the range marks dates; the reading by COO sends "12" there. The time is 30 for
  // each day plus 20, so 2 days give 80.
  LinhasLidas(EnviaComando("\x1CR\xC9" "024" + DarumaData(DataInicial, "ddmmyy") + DarumaData(DataFinal, "ddmmyy") +
                               "11" + DocumentosToStr(Documentos),
                           30 * DarumaDias(DataInicial, DataFinal) + 20),
              Linhas);
}

void DUVIvUZEDaruma::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                      const DUVIvUZETipoDocumentoSet& Documentos) {
  fsNumCupom.clear();
  fsEsperaFFCR = true;
  // The time grows by 5 for each document: COO 100 to 110 gives 70.
  LinhasLidas(EnviaComando("\x1CR\xC9" "024" + DarumaDigitos(COOInicial, 6) + DarumaDigitos(COOFinal, 6) + "12" +
                               DocumentosToStr(Documentos),
                           5 * (COOFinal - COOInicial) + 20),
              Linhas);
}

// --- the last Z reduction ------------------------------------------------------------------------

std::string DUVIvUZEDaruma::GetDadosUltimaReducaoZ() {
  if (!fpMFD) return "";
  // The data are reset before anything is filled in, since the lists below are appended to.
  InitDadosUltimaReducaoZ();
  DUVIvUZEDadosRZ& rz = DadosReducaoZClass();
  // The register holds totals and counters without names. The three lists supply them, matched
  // purely by position, so their order must be the printer's.
  const auto aliquotas = GetAliquotas();
  const auto cnfs = GetComprovantesNaoFiscais();
  const auto relatorios = GetRelatoriosGerenciais();
  rz.DataHoraEmissao = GetDataHoraUltimaReducaoZ();
  const std::string d = RetornaInfoECF("140");
  // Cuts an amount field out of the answer; inicio counts from 1 like the positions in the tables.
  auto valor = [&](int32_t inicio, int32_t largura) {
    return DarumaCentesimos(DarumaTrecho(d, static_cast<size_t>(inicio), static_cast<size_t>(largura)));
  };
  platform::TDateTime movimento = 0;
  platform::DateParts dia;
  dia.Day = DarumaNumero(d, 1, 2);
  dia.Month = DarumaNumero(d, 3, 2);
  // The year's last two digits are read from position 7 and the century comes from the computer's
  // clock: "15032024" gives 24 + 2000.
  dia.Year = platform::DecodeDateTime(platform::Now()).Year / 100 * 100 + DarumaNumero(d, 7, 2);
  // A date that does not exist becomes zero and the rest of the data is still read.
  if (!platform::TryEncodeDateTime(dia, movimento)) movimento = 0;
  rz.SetDataDoMovimento(movimento);
  for (const auto& c : kDarumaRZContadores) rz.*c.Campo = DarumaNumero(d, static_cast<size_t>(c.Inicio), static_cast<size_t>(c.Largura));
  for (const auto& v : kDarumaRZValores) rz.*v.Campo = valor(v.Inicio, v.Largura);
  // Gross sales are the grand total less the one at the start of the period. This uses a field of
  // rz, so it has to stay after the loops that fill rz from the tables.
  rz.ValorVendaBruta =
      core::RoundWithDec(2, rz.ValorGrandeTotal - valor(kDarumaRZGrandeTotalInicial.Inicio, kDarumaRZGrandeTotalInicial.Largura));
  // At most 16 rates are read, each total 14 characters wide: the third one starts 28 characters
  // after the first. A missing list skips the loop.
  for (int32_t k = 0; aliquotas && k < aliquotas->Count() && k < 16; ++k) {
    // A copy is filled, so the totals of the reduction do not overwrite those in the driver's own
    // list.
    auto a = std::make_shared<DUVIvUZEAliquota>();
    a->Assign(*(*aliquotas)[k]);
    a->Total = valor(kDarumaRZAliquotas.Inicio + 14 * k, 14);
    rz.AdicionaAliquota(a);
  }
  // F1, F2, I1, I2, N1, N2 and the same for ISSQN, each pair added into one total.
  auto par = [&](int32_t n) {
    // Pair n covers the fields 2n and 2n + 1. For par(1) these start 28 and 42 characters into the
    // block.
    return core::RoundWithDec(2, valor(kDarumaRZNaoTributados.Inicio + 14 * 2 * n, 14) +
                                     valor(kDarumaRZNaoTributados.Inicio + 14 * (2 * n + 1), 14));
  };
  rz.SubstituicaoTributariaICMS = par(0);
  rz.IsentoICMS = par(1);
  rz.NaoTributadoICMS = par(2);
  rz.SubstituicaoTributariaISSQN = par(3);
  rz.IsentoISSQN = par(4);
  rz.NaoTributadoISSQN = par(5);
  // Totals and counters lie in separate blocks with different widths. For k = 3 the total is 42
  // characters into its block and the counter 12 into its own. At most 20 receipts are read.
  for (int32_t k = 0; cnfs && k < cnfs->Count() && k < 20; ++k) {
    auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    c->Assign(*(*cnfs)[k]);
    c->Total = valor(kDarumaRZTotaisNaoFiscais.Inicio + 14 * k, 14);
    c->Contador = DarumaNumero(d, static_cast<size_t>(kDarumaRZContadoresNaoFiscais.Inicio + 4 * k), 4);
    rz.TotalizadoresNaoFiscais->Add(c);
  }
  // Same stepping as for the receipts, but reports have only a counter.
  for (int32_t k = 0; relatorios && k < relatorios->Count() && k < 20; ++k) {
    auto r = std::make_shared<DUVIvUZERelatorioGerencial>();
    r->Assign(*(*relatorios)[k]);
    r->Contador = DarumaNumero(d, static_cast<size_t>(kDarumaRZContadoresRelatorios.Inicio + 4 * k), 4);
    rz.RelatorioGerencial->Add(r);
  }
  // Comes last because it works on the totals filled in above.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

bool DUVIvUZEDaruma::DecodificaTexto(char Operacao, const std::string& Texto, std::string& Resposta) {
  if (!fpMFD) throw EZUZiECFErro("A Impressora não suporta este comando ! ");
  // The -1 lies below both limits.
  const int32_t versao = VersaoNumero(-1);
  // The limits themselves are excluded: on an fs600, 10401 passes and 10400 is refused.
  const bool suporta = ((fsModeloDaruma == fs600 || fsModeloDaruma == fs600USB) && versao > 10400) ||
                       ((fsModeloDaruma == fs700L || fsModeloDaruma == fs700H || fsModeloDaruma == fs700M) &&
                        versao > 10000);
  if (!suporta) throw EZUZiECFErro("Versão do Firmeware da Impressora não suporta este comando ! ");
  const std::string r = EnviaComando(std::string("\x1C" "F\xF4") + Operacao + Texto + kDarumaFF, 10);
  // Nine characters in front and three at the end are dropped: an answer of 20 characters leaves
  // the 8 from index 9 on. With 12 or fewer the response is empty.
  Resposta = r.size() > 12 ? r.substr(9, r.size() - 12) : "";
  // Only operation 'V' can give false, when the printer answers "0". For the others the caller
  // judges by Resposta.
  return !(Operacao == 'V' && Resposta == "0");
}

// --- file exports through the library ------------------------------------------------------------

void DUVIvUZEDaruma::ExportaArquivo(const std::string& NomeArquivo, const std::string& fixo, const std::string& Funcao,
                                    const std::function<int32_t(const std::string& pasta)>& chamada,
                                    const std::function<void(const std::string& pasta, const std::string& arquivo)>& confere) {
  // The library chooses the file name itself, fixo, and takes only the folder. The file is
  // produced there, checked by confere, and copied when the caller wanted another name. An empty
  // confere means the name is not known, so nothing is checked or copied.
  const std::string pasta = DarumaPastaDe(NomeArquivo);
  const std::string doLib = (pasta.empty() ? core::GetPathAtual() : pasta) + fixo;
  // Both spellings are compared, with the caller's folder and with the current path filled in.
  // Asking for "saida/ATO_MF_COO.TXT" when fixo is "ATO_MF_COO.TXT" is the same file, which must
  // then be neither copied nor deleted.
  const bool outroNome = confere && core::UpperCase(NomeArquivo) != core::UpperCase(pasta + fixo) &&
                         core::UpperCase(NomeArquivo) != core::UpperCase(doLib);
  // Removes the library's file on every way out, exceptions included, but only if the caller asked
  // for another name. It is created before the call, so a file left by a failing export goes too.
  struct Apaga {
    bool ativo;
    std::string arquivo;
    ~Apaga() {
      std::error_code ec;
      if (ativo) std::filesystem::remove(arquivo, ec);
    }
  } apaga{outroNome, doLib};
  // ExecutaDLL gets the folder as it is, since ConfigurarDLL replaces an empty one itself; the
  // callback gets it already replaced.
  ExecutaDLL(pasta, Funcao, [&] { return chamada(pasta.empty() ? core::GetPathAtual() : pasta); });
  if (!confere) return;
  // The check runs before the copy, so a file that was not produced is reported as such and not as
  // a failed copy.
  confere(pasta, doLib);
  if (outroNome) {
    std::error_code ec;
    std::filesystem::copy_file(doLib, NomeArquivo, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw EZUZiECFErro("Arquivo \"" + NomeArquivo + "\" não gravado: " + ec.message());
  }
}

// Both mirror exports end here. tipo "1" takes inicio and fim as dates, "2" as COO numbers.
void DUVIvUZEDaruma::GeraEspelhoDLL(const std::string& tipo, const std::string& inicio, const std::string& fim,
                                    const std::string& NomeArquivo) {
  ExportaArquivo(
      NomeArquivo, "Espelho_MFD.txt", "rGerarEspelhoMFD_ECF_Daruma",
      [&](const std::string&) {
        // ExecutaDLL binds the pointer just before this runs, so it must not be read any earlier.
        return reinterpret_cast<TDarumaExporta3>(xrGerarEspelhoMFD_ECF_Daruma)(tipo.c_str(), inicio.c_str(),
                                                                                fim.c_str());
      },
      [](const std::string&, const std::string& arquivo) {
        if (!std::filesystem::exists(arquivo))
          throw EZUZiECFErro("Erro na execução de rGerarEspelhoMFD_ECF_Daruma.\r\nArquivo: \"Espelho_MFD.txt\" não gerado");
      });
}

void DUVIvUZEDaruma::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                    const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  // The set of document kinds is not passed on: the library's function has no argument for it.
  GeraEspelhoDLL("1", DarumaData(DataInicial, "ddmmyy"), DarumaData(DataFinal, "ddmmyy"), NomeArquivo);
}

void DUVIvUZEDaruma::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                    const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  GeraEspelhoDLL("2", DarumaDigitos(COOInicial, 6), DarumaDigitos(COOFinal, 6), NomeArquivo);
}

void DUVIvUZEDaruma::GeraRelatorioDLL(const std::string& NomeArquivo, const std::string& arquivo,
                                      const std::string& relatorio, const std::string& tipo, const std::string& inicio,
                                      const std::string& fim, bool procura) {
  // Taken now because ExecutaDLL sets the driver inactive before the callback runs. Reading
  // fpAtivo inside the callback would choose the offline function for a printer that was
  // connected.
  const bool online = fpAtivo || fsPelaEscECF;
  auto chamada = [&](const std::string& pasta) {
    if (online)
      return reinterpret_cast<TDarumaExporta4>(xrGerarRelatorio_ECF_Daruma)(relatorio.c_str(), tipo.c_str(),
                                                                             inicio.c_str(), fim.c_str());
    // Without a connection the report is built from three files that are expected in the target
    // folder under these fixed names.
    const std::string mf = pasta + "Daruma.mf", mfd = pasta + "Daruma.mfd", inf = pasta + "Daruma.inf";
    return reinterpret_cast<TDarumaExporta7>(xrGerarRelatorioOffline_ECF_Daruma)(
        relatorio.c_str(), tipo.c_str(), inicio.c_str(), fim.c_str(), mf.c_str(), mfd.c_str(), inf.c_str());
  };
  std::function<void(const std::string&, const std::string&)> confere;
  // Without procura the function stays empty, which tells ExportaArquivo to skip both the check
  // and the copy.
  if (procura)
    confere = [&](const std::string&, const std::string& caminho) {
      if (!std::filesystem::exists(caminho))
        throw EZUZiECFErro("Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: 1 " + GetDescricaoErroDLL(1) +
                           "\r\nModo: " + (online ? "On-Line" : "Off-Line") + "\r\nArquivo: \"" + arquivo +
                           "\" não gerado");
    };
  ExportaArquivo(NomeArquivo, arquivo, online ? "xrGerarRelatorio_ECF_Daruma" : "rGerarRelatorioOffline_ECF_Daruma",
                 chamada, confere);
}

void DUVIvUZEDaruma::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                    const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                    DUVIvUZEFinalizaArqMFD Finalidade, DUVIvUZETipoContador TipoContador) {
  std::string relatorio;
  switch (Finalidade) {
    case finMF: relatorio = "MF"; break;
    case finMFD: relatorio = "MFD"; break;
    case finTDM: relatorio = "TDM"; break;
    case finNFP: relatorio = "NFP"; break;
    case finNFPTDM: relatorio = "NFPTDM"; break;
    // These two purposes exist only in the export by date, so a range of counters is refused
    // before the library is touched.
    case finSintegra:
    case finSPED:
      throw EZUZiECFErro("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO");
    default:
      throw EZUZiECFErro("Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM");
  }
  std::string tipo;
  if (TipoContador == tpcCOO)
    tipo = "COO";
  else if (TipoContador == tpcCRZ)
    tipo = "CRZ";
  else
    throw EZUZiECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
  // The name has to match the one the library writes, for example "ATO_MFD_COO.TXT" for finMFD
  // counted by COO.
  GeraRelatorioDLL(NomeArquivo, "ATO_" + relatorio + "_" + tipo + ".TXT", relatorio, tipo, DarumaDigitos(ContInicial, 6),
                   DarumaDigitos(ContFinal, 6), true);
}

void DUVIvUZEDaruma::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                    const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                    DUVIvUZEFinalizaArqMFD Finalidade) {
  std::string relatorio, arquivo;
  switch (Finalidade) {
    case finMF: relatorio = "MF"; break;
    case finMFD: relatorio = "MFD"; break;
    case finTDM: relatorio = "TDM"; break;
    case finNFP: relatorio = "NFP"; break;
    case finNFPTDM: relatorio = "NFPTDM"; break;
    // These two files have names of their own; for the others arquivo stays empty and is composed
    // below.
    case finSintegra: relatorio = "SINTEGRA", arquivo = "SINTEGRA.TXT"; break;
    case finSPED: relatorio = "SPED", arquivo = "SPED_DRM.TXT"; break;
    default:
      throw EZUZiECFErro("Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM, SINTEGRA, SPED");
  }
  // For example "ATO_TDM_DATA.TXT".
  if (arquivo.empty()) arquivo = "ATO_" + relatorio + "_DATA.TXT";
  // The NFP files carry names of the library's own.
  const bool procura = Finalidade != finNFP && Finalidade != finNFPTDM;
  // Dates go with a four-digit year here, while the mirror export sends two digits.
  GeraRelatorioDLL(NomeArquivo, arquivo, relatorio, "DATAM", DarumaData(DataInicial, "ddmmyyyy"),
                   DarumaData(DataFinal, "ddmmyyyy"), procura);
}

void DUVIvUZEDaruma::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  std::error_code ec;
  // An old file is removed first, so it cannot be taken for the new one. The error code is
  // ignored, as the file is often not there.
  std::filesystem::remove(NomeArquivo, ec);
  GravaLog("   xrEfetuarDownloadMF_ECF_Daruma");
  // The library gets the bare name; the folder reaches it through the keys that ConfigurarDLL
  // writes.
  const std::string nome = std::filesystem::path(NomeArquivo).filename().string();
  ExecutaDLL(DarumaPastaDe(NomeArquivo), "rEfetuarDownloadMF_ECF_Daruma", [&] {
    return reinterpret_cast<TFuncaoDaruma1>(xrEfetuarDownloadMF_ECF_Daruma)(nome.c_str());
  });
}

void DUVIvUZEDaruma::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                                            const std::string& StrInicial, const std::string& StrFinal) {
  // COO is the default kind and the caller's bounds are passed as they are. tdmfdData changes only
  // the kind, while tdmfdTotal replaces both bounds with the whole range of COO numbers.
  std::string tipo = "COO", inicio = StrInicial, fim = StrFinal;
  if (Tipo == tdmfdData) {
    tipo = "DATAM";
  } else if (Tipo == tdmfdTotal) {
    inicio = "000001";
    fim = "999999";
  }
  std::error_code ec;
  std::filesystem::remove(NomeArquivo, ec);
  GravaLog("   xrEfetuarDownloadMFD_ECF_Daruma");
  const std::string nome = std::filesystem::path(NomeArquivo).filename().string();
  // As with the fiscal memory download, success is judged by the library's return code alone; the
  // file is not looked for afterwards.
  ExecutaDLL(DarumaPastaDe(NomeArquivo), "rEfetuarDownloadMFD_ECF_Daruma", [&] {
    return reinterpret_cast<TDarumaExporta4>(xrEfetuarDownloadMFD_ECF_Daruma)(tipo.c_str(), inicio.c_str(), fim.c_str(),
                                                                               nome.c_str());
  });
}

void DUVIvUZEDaruma::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                      const std::string& DirArquivos, const std::string& /*NumeroSerie*/) {
  // DirArquivos goes in as a file name, of which only the folder part is used: "saida/cat52/"
  // writes into that folder, "saida/cat52" into "saida/". With finNFPTDM no file is looked for or
  // copied.
  ArquivoMFD_DLL(DataInicial, DataFinal, DirArquivos, DUVIvUZETipoDocumentoSet{docTodos}, finNFPTDM);
}

}  // namespace vx::fiscalprinter
