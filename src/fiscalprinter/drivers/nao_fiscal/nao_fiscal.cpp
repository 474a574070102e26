// The emulated printer's life: construction, activation, the snapshot, the print buffer with
// its recovery file, the output to the printer, the state machine with the day change and
// the getters.
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "platform/escala_tempo.h"
#include "platform/list_error.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The whole-day part of a date, so that two times of the same day compare equal.
int64_t NFDia(platform::TDateTime d) { return static_cast<int64_t>(std::floor(d.Value)); }

std::string NFMensagemNaoPronta(const std::string& modelo) { return "Impressora: " + modelo + " não está pronta."; }

}  // namespace

DUVIvUZENaoFiscal::DUVIvUZENaoFiscal(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsRTS_CTS);
  fsIE = "012.345.678.90";
  fsCNPJ = "01.234.567/0001-22";
  fsPAF = "ZUZiMonitor";
  fsIM = "1234-0";
  fsCRO = 1;
  fpModeloStr = "NaoFiscal";
  fsCabecalho = {"Nome da Empresa", "Nome da Rua , 1234  -  Bairro", "Cidade  -  UF  -  99999-999",
                 "CNPJ: 01.234.567/0001-22    IE: 012.345.678.90"};
  // The dashed rule takes its width from fpColunas as it is at construction; a later change of
  // fpColunas does not reach it.
  fsCabecalhoItem = {"ITEM   CODIGO             DESCRICAO", ".             QTDxUNITARIO   Aliq    VALOR (R$)",
                     std::string(static_cast<size_t>(fpColunas), '-')};
  fsMascaraItem =
      "III CCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD QQQQQQQQ UUxVVVVVVVVV AAAAAAA TTTTTTTTTTT";
  fsDia = platform::Now();
  // These are ESC/P control codes: condensed print, double width for one line, end of double width
  // and printer reset.
  fsCmdImpCondensado = "\x0F";
  fsCmdImpExpandidoUmaLinha = "\x0E";
  fsCmdImpFimExpandido = "\x14";
  fsCmdImpZera = "\x1B@";
  fpArredondaItemMFD = true;
  // Taken last, so that a restore before any other snapshot brings back these initial values.
  SalvaEstadoAtual();
}

DUVIvUZENaoFiscal::~DUVIvUZENaoFiscal() {
  // An exception leaving a destructor would end the program. The virtual call resolves to this
  // class's own Desativar, since derived parts are already gone.
  try {
    Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close must not stop the release
  }
}

// --- activation ----------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::Ativar() {
  if (fpAtivo) return;
  DUVIvUZEClass::Ativar();
  try {
    fsNumSerie.clear();
    fsNumECF.clear();
    fsCRO = 1;
    fpIdentificaConsumidorRodape = true;
    LeArqINI();
    if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().Purge();
    // Checked before the recovery file is opened, so a printer that is off line fails the
    // activation with the pending lines untouched.
    if (!EmLinha(1)) throw EZUZiECFErro(NFMensagemNaoPronta(GetModeloStr()));
    AbreBuffer();
    // Noted before anything is printed: lines found here were left by an earlier run. The reset
    // and the condensed mode go out first so that these lines print in the right width.
    const bool sobrou = !fsBuffer.empty();
    ImprimePorta(fsCmdImpZera + fsCmdImpCondensado);
    if (sobrou) ImprimeBuffer();
  } catch (...) {
    // Its own handler keeps a failing close from replacing the first error; the `throw` after it
    // still raises the exception that stopped the activation.
    try {
      Desativar();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the activation's own failure is the one to report
    }
    throw;
  }
}

void DUVIvUZENaoFiscal::Desativar() {
  // Only the flag is dropped. The file keeps its lines, which is what lets the next activation
  // print them.
  fsArqBufAberto = false;
  DUVIvUZEClass::Desativar();
}

// --- snapshot ------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::SalvaEstadoAtual() {
  // Everything is copied by value, so later changes to the lists do not reach the snapshot. A
  // field added to the state must be added here and in RestauraEstadoAnterior, or a failed
  // operation leaves it changed. The print buffer, fsItensCount and fsCRO are not part of it.
  fswVERAO = fsVERAO;
  fswDia = fsDia;
  fswESTADO = fpEstado;
  fswReducoesZ = fsReducoesZ;
  fswLeiturasX = fsLeiturasX;
  fswCuponsCancelados = fsCuponsCancelados;
  fswCuponsCanceladosTotal = fsCuponsCanceladosTotal;
  fswCOOInicial = fsCOOInicial;
  fswCOOFinal = fsCOOFinal;
  fswNumCupom = fsNumCupom;
  fswNumGNF = fsNumGNF;
  fswNumGRG = fsNumGRG;
  fswNumCDC = fsNumCDC;
  fswNumCER = fsNumCER;
  fswGrandeTotal = fsGrandeTotal;
  fswVendaBruta = fsVendaBruta;
  fswNumCCF = fsNumCCF;
  fswSubTotal = fsSubTotal;
  fswTotalPago = fsTotalPago;
  fswAliquotas = fsAliquotas;
  fswFormasPagamento = fsFormasPagamento;
  fswComprovantesNaoFiscais = fsComprovantesNaoFiscais;
  fswItensCupom = fsItensCupom;
  fswPagamentosCupom = fsPagamentosCupom;
  fswCNFCupom = fsCNFCupom;
}

void DUVIvUZENaoFiscal::RestauraEstadoAnterior() {
  // Only memory goes back; the state file is not written here. The snapshot stays intact and can
  // be restored again.
  fsVERAO = fswVERAO;
  fsDia = fswDia;
  fpEstado = fswESTADO;
  fsReducoesZ = fswReducoesZ;
  fsLeiturasX = fswLeiturasX;
  fsCuponsCancelados = fswCuponsCancelados;
  fsCuponsCanceladosTotal = fswCuponsCanceladosTotal;
  fsCOOInicial = fswCOOInicial;
  fsCOOFinal = fswCOOFinal;
  fsNumCupom = fswNumCupom;
  fsNumGNF = fswNumGNF;
  fsNumGRG = fswNumGRG;
  fsNumCDC = fswNumCDC;
  fsNumCER = fswNumCER;
  fsGrandeTotal = fswGrandeTotal;
  fsVendaBruta = fswVendaBruta;
  fsNumCCF = fswNumCCF;
  fsSubTotal = fswSubTotal;
  fsTotalPago = fswTotalPago;
  fsAliquotas = fswAliquotas;
  fsFormasPagamento = fswFormasPagamento;
  fsComprovantesNaoFiscais = fswComprovantesNaoFiscais;
  fsItensCupom = fswItensCupom;
  fsPagamentosCupom = fswPagamentosCupom;
  fsCNFCupom = fswCNFCupom;
}

// --- print buffer --------------------------------------------------------------------------------

std::string DUVIvUZENaoFiscal::NomeArqBuf() const {
  return std::filesystem::path(GetNomeArqINI()).replace_extension(".BUF").string();
}

void DUVIvUZENaoFiscal::AbreBuffer() {
  const std::string nome = NomeArqBuf();
  fsBuffer.clear();
  std::error_code ec;
  if (std::filesystem::exists(nome, ec)) {
    std::ifstream in(nome, std::ios::binary);
    if (!in) throw EZUZiECFErro("Erro ao abrir o arquivo: " + nome);
    std::string linha;
    while (std::getline(in, linha)) {
      // The stream is binary, so the CR of each CRLF written by GravaBuffer is still there and has
      // to be removed by hand.
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      fsBuffer.push_back(platform::AnsiToUtf8(linha));
    }
  } else {
    // Creating the empty file now makes a folder that cannot be written fail the activation
    // instead of the first document.
    std::ofstream out(nome, std::ios::binary | std::ios::trunc);
    if (!out) throw EZUZiECFErro("Erro ao criar o arquivo: " + nome);
  }
  fsArqBufAberto = true;
}

void DUVIvUZENaoFiscal::ZeraBuffer() {
  const std::string nome = NomeArqBuf();
  std::ofstream out(nome, std::ios::binary | std::ios::trunc);
  if (!out) throw EZUZiECFErro("Erro ao gravar o arquivo: " + nome);
  // Memory is cleared only after the file could be emptied, so a failure leaves the lines in
  // fsBuffer.
  fsBuffer.clear();
}

void DUVIvUZENaoFiscal::GravaBuffer() {
  const std::string nome = NomeArqBuf();
  // Appends the whole of fsBuffer, not just its new lines, so ZeraBuffer has to come between two
  // calls or the earlier lines stand in the file twice.
  std::ofstream out(nome, std::ios::binary | std::ios::app);
  for (const std::string& linha : fsBuffer) out << platform::Utf8ToAnsi(linha) << "\r\n";
  // Flushing before the test brings out write errors still hidden in the stream's buffer; a failed
  // open is caught by the same test.
  out.flush();
  if (!out) throw EZUZiECFErro("Erro ao gravar o arquivo: " + nome);
}

void DUVIvUZENaoFiscal::ImprimeBuffer() {
  // Printing comes before erasing. If it fails halfway the file stays whole, and the next
  // activation prints it again from the first line, including lines already on paper.
  ImprimePorta(fsBuffer);
  ZeraBuffer();
}

// --- output --------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::ImprimePorta(const std::string& bytes) {
  // The earlier value is put back at the end, because the overload for several lines keeps the
  // flag set across its calls to this one.
  const bool aguardava = AguardandoResposta();
  SetAguardandoResposta(true);
  try {
    if (fpDevice != nullptr) fpDevice->EnviaString(bytes);
    // A printer that stays off line ends the wait at the device's time-out instead of
    // holding the caller for ever.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{std::max(GetTimeOut(), 1)} * 1000));
    // The pause comes before each check, so there is at least one even when the printer is ready.
    // Readiness is tested before the clock, so a printer that comes back just at the limit still
    // counts. A time-out below 1 second is taken as 1.
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::max(fsIntervaloAposComando, 0)));
      if (EmLinha(1)) break;
      if (std::chrono::steady_clock::now() >= limite) throw EZUZiECFErro(NFMensagemNaoPronta(GetModeloStr()));
    }
  } catch (...) {
    SetAguardandoResposta(aguardava);
    throw;
  }
  SetAguardandoResposta(aguardava);
}

void DUVIvUZENaoFiscal::ImprimePorta(const std::vector<std::string>& linhas) {
  SetAguardandoResposta(true);
  try {
    // Each line waits for the printer on its own, so the time-out applies per line and not to the
    // whole document.
    for (const std::string& linha : linhas) ImprimePorta(platform::Utf8ToAnsi(linha) + "\r\n");
  } catch (...) {
    SetAguardandoResposta(false);
    throw;
  }
  SetAguardandoResposta(false);
}

std::string DUVIvUZENaoFiscal::EnviaComando_ECF(const std::string& cmd) {
  const std::string saida = AjustaColunas(cmd);
  ImprimePorta(saida);
  // An ordinary printer sends no answer, so the text printed serves as both command and response.
  // Both are set only once the printing has succeeded.
  fpComandoEnviado = saida;
  fpRespostaComando = saida;
  return saida;
}

std::string DUVIvUZENaoFiscal::AjustaColunas(const std::string& cmd) const {
  std::string texto;
  for (size_t i = 0; i < cmd.size(); ++i) {
    // CRLF becomes LF; a CR on its own is kept.
    if (cmd[i] == '\r' && i + 1 < cmd.size() && cmd[i + 1] == '\n') continue;
    texto += cmd[i];
  }
  // At least one column, or the cut below would never advance and the loop would not end.
  const size_t colunas = static_cast<size_t>(std::max(fpColunas, 1));
  std::string saida;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    const size_t lf = texto.find('\n', inicio);
    const size_t fimLinha = lf == std::string::npos ? texto.size() : lf;
    size_t corte = fimLinha;
    // The width is counted in bytes. With 40 columns a line of 100 comes out as 40, 40 and 20.
    if (fimLinha - inicio > colunas) {
      corte = inicio + colunas;
      // A tag is not split across two lines.
      if (texto[corte - 1] == '<' || (corte - inicio >= 2 && texto.compare(corte - 2, 2, "</") == 0))
        corte = std::min(corte + 2, fimLinha);
    }
    // Each piece gets its own LF, even when the text had none: "abc" gives "abc" plus LF, and an
    // empty text gives a single LF.
    saida += texto.substr(inicio, corte - inicio) + "\n";
    if (corte == fimLinha) {
      if (lf == std::string::npos) break;
      inicio = lf + 1;
      // A closing LF ends the text and does not add an empty line.
      if (inicio == texto.size()) break;
    } else {
      inicio = corte;
    }
  }
  return saida;
}

// --- state machine -------------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZENaoFiscal::GetEstado() {
  // This getter can change the state and write the state file, because the change of day is
  // noticed here.
  const DUVIvUZEEstado anterior = fpEstado;
  // The test relies on the order of the enum: a state before estLivre becomes estLivre without a
  // look at the date, which the next call then checks.
  if (static_cast<int>(fpEstado) >= static_cast<int>(estLivre)) {
    const bool outroDia = NFDia(platform::Now()) > NFDia(fsDia);
    // On a later day than fsDia, estLivre becomes estRequerZ, while estBloqueada becomes
    // estRequerX on the next line. A clock set back changes nothing, as the comparison is strictly
    // greater.
    if (outroDia && fpEstado != estBloqueada && fpEstado != estRequerX) fpEstado = estRequerZ;
    if (fpEstado == estBloqueada && outroDia) fpEstado = estRequerX;
  } else {
    fpEstado = estLivre;
  }
  if (fpEstado != anterior) {
    try {
      GravaArqINI();
    } catch (...) {
      // Undone when the save fails, so that memory and file keep agreeing and the next call tries
      // again.
      fpEstado = anterior;
      throw;
    }
  }
  return fpEstado;
}

void DUVIvUZENaoFiscal::MudaHorarioVerao() {
  fsVERAO = !fsVERAO;
  try {
    GravaArqINI();
  } catch (...) {
    // The second flip undoes the first when the save fails.
    fsVERAO = !fsVERAO;
    throw;
  }
}

void DUVIvUZENaoFiscal::MudaHorarioVerao(bool EHorarioVerao) {
  // Asking for the setting already in force writes nothing.
  if (EHorarioVerao != GetHorarioVerao()) MudaHorarioVerao();
}

// --- getters -------------------------------------------------------------------------------------

std::string DUVIvUZENaoFiscal::GetNumCupom() { return ZeroFill(fsNumCupom, 6); }
std::string DUVIvUZENaoFiscal::GetNumGNF() { return ZeroFill(fsNumGNF, 6); }
std::string DUVIvUZENaoFiscal::GetNumGRG() { return ZeroFill(fsNumGRG, 6); }
std::string DUVIvUZENaoFiscal::GetNumCDC() { return ZeroFill(fsNumCDC, 6); }
std::string DUVIvUZENaoFiscal::GetNumCCF() { return ZeroFill(fsNumCCF, 6); }
std::string DUVIvUZENaoFiscal::GetNumCRO() { return ZeroFill(fsCRO, 3); }

// A constant, taken neither from the clock nor from the state file.
platform::TDateTime DUVIvUZENaoFiscal::GetDataHoraSB() {
  return platform::EncodeDate(2004, 7, 19) + platform::EncodeTime(8, 7, 0);
}

std::string DUVIvUZENaoFiscal::GetCliche() {
  std::string r;
  for (const std::string& linha : fsCabecalho) r += Centraliza(linha, fpColunas) + "\r\n";
  return r;
}

// Rounding happens only on the way out; the stored total keeps its full precision.
double DUVIvUZENaoFiscal::GetGrandeTotal() { return Arredonda2(fsGrandeTotal); }
double DUVIvUZENaoFiscal::GetVendaBruta() { return Arredonda2(fsVendaBruta); }
platform::Decimal DUVIvUZENaoFiscal::GetSubTotal() { return Arredonda2(fsSubTotal); }
double DUVIvUZENaoFiscal::GetTotalPago() { return Arredonda2(fsTotalPago).ToDouble(); }

double DUVIvUZENaoFiscal::TotalAliquota(size_t posicao) const {
  if (posicao >= fsAliquotas.size()) throw platform::EListError::ForIndex(static_cast<int32_t>(posicao));
  return Arredonda2(fsAliquotas[posicao].fsTotalDia);
}
// The first three entries of the rate table have fixed roles: 0 tax substitution, 1 not taxed, 2
// exempt. Reordering them would swap these totals.
double DUVIvUZENaoFiscal::GetTotalSubstituicaoTributaria() { return TotalAliquota(0); }
double DUVIvUZENaoFiscal::GetTotalNaoTributado() { return TotalAliquota(1); }
double DUVIvUZENaoFiscal::GetTotalIsencao() { return TotalAliquota(2); }

std::string DUVIvUZENaoFiscal::Centraliza(const std::string& texto, int32_t colunas, char preenche) {
  const int32_t tamanho = static_cast<int32_t>(core::Utf8Length(texto));
  if (tamanho >= colunas) return Corta(texto, static_cast<size_t>(std::max(colunas, 0)));
  // An odd blank goes to the right: "ABC" in 8 columns gets 2 before and 3 after.
  const int32_t antes = (colunas - tamanho) / 2;
  return std::string(static_cast<size_t>(antes), preenche) + texto +
         std::string(static_cast<size_t>(colunas - tamanho - antes), preenche);
}

std::string DUVIvUZENaoFiscal::ZeroFill(int64_t n, int largura) {
  std::string s = std::to_string(n);
  // Testing the length first also keeps the unsigned subtraction below from wrapping. With width
  // 6, 42 gives "000042" and 1234567 gives "123456".
  if (static_cast<int>(s.size()) > largura) return s.substr(0, static_cast<size_t>(largura));
  return std::string(static_cast<size_t>(largura) - s.size(), '0') + s;
}

double DUVIvUZENaoFiscal::Arredonda2(double v) {
  // nearbyint follows the current rounding mode, which by default sends ties to the even
  // neighbour: 0.125 gives 0.12 and 0.375 gives 0.38.
  return static_cast<double>(std::nearbyint(static_cast<long double>(v) * 100.0L) / 100.0L);
}

platform::Decimal DUVIvUZENaoFiscal::Arredonda2(const platform::Decimal& v) {
  return v.Arredonda(2, platform::Decimal::Regra::MetadePar);
}

// Returns its own argument so that the check can stand inside an expression; the reference lives
// no longer than the value passed in. Exactly 2^53 cents is still accepted.
const platform::Decimal& DUVIvUZENaoFiscal::ExigeTotalDoCupom(const platform::Decimal& total) {
  // 2^53 cents: the last amount of cents every double below it still holds exactly.
  static const platform::Decimal kMaximo = platform::Decimal::Parse("90071992547409.92");
  if (!total.Finito() || total.Abs() > kMaximo)
    throw EZUZiECFCMDInvalido("Valor fora da faixa da impressora: " + total.ToString() +
                              " (total do cupom além de 2^53 centavos)");
  return total;
}

std::string DUVIvUZENaoFiscal::DecimalDoArquivo(const platform::Decimal& v) {
  // Up to 15 digits the file's text is the one it always had; a longer total is written whole
  // rather than cut to 15 digits.
  if (!v.Finito() || v.Digitos().size() <= 15) return TextoDoValor(v);
  // The point is swapped for the program's separator, the form LeDecimalDoArquivo expects when
  // reading it back.
  std::string t = v.ToString();
  for (char& c : t)
    if (c == '.') c = core::ProcessFormatSettings().DecimalSeparator;
  return t;
}

platform::Decimal DUVIvUZENaoFiscal::LeDecimalDoArquivo(const core::TIniFile& ini, const std::string& secao,
                                                        const std::string& chave, const platform::Decimal& padrao) {
  const std::string texto = ini.ReadString(secao, chave, "");
  // The double decides only whether the text is a number. The value is then parsed again as a
  // decimal, so long totals lose no digits; the double is the fallback when that parse gives
  // nothing finite.
  double lido = 0;
  if (!core::TryStrToFloat(texto, lido)) return padrao;
  std::string t = platform::Trim(texto);
  for (char& c : t)
    if (c == core::ProcessFormatSettings().DecimalSeparator) c = '.';
  const auto d = platform::Decimal::Le(t);
  return d && d->Finito() ? *d : platform::Decimal::DeDouble(lido);
}

std::string DUVIvUZENaoFiscal::Preenche(const std::string& texto, size_t caracteres) {
  // Cutting first guarantees that the subtraction below cannot go under zero.
  const std::string r = Corta(texto, caracteres);
  return r + std::string(caracteres - core::Utf8Length(r), ' ');
}

std::string DUVIvUZENaoFiscal::Corta(const std::string& texto, size_t caracteres) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are taken along with its first byte,
  // so no character is split: "ação" cut to 2 gives "aç", which is 3 bytes.
  size_t bytes = 0;
  for (size_t n = 0; n < caracteres && bytes < texto.size(); ++n) {
    ++bytes;
    while (bytes < texto.size() && (static_cast<unsigned char>(texto[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return texto.substr(0, bytes);
}

void DUVIvUZENaoFiscal::TestaLimiteEntradas(size_t atual, int32_t maximo, const std::string& oque) {
  // `atual` is the count before the new entry: with a maximum of 100, 99 entries pass and 100
  // raise.
  if (atual >= static_cast<size_t>(maximo))
    throw EZUZiECFErro("Limite de " + std::to_string(maximo) + " " + oque + " do emulador atingido.");
}

}  // namespace vx::fiscalprinter
