/*
 * Loads the PGWebLib library at run time and drives card transactions through it, turning return
 * codes into log lines and exceptions. Inicializar loads the library, calls PW_iInit and checks
 * the version; a transaction then passes through IniciarTransacao and ExecutarTransacao, and
 * FinalizarTransacao sends a confirmation or reversal. Results are copied to FDadosDaTransacao
 * before a transaction closes, so they stay readable afterwards. Library calls hold the
 * FOcioso->Chamada mutex because a timer makes the idle call from another thread; the mutex is not
 * recursive, so it is released before any method that takes it again.
 */
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/pgweb_interno.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/tef_log.h"
#include "platform/datetime.h"
#include "platform/parada.h"
#include "platform/text_encoding.h"
#include "platform/vendor_library.h"
#include "validation/validador.h"

namespace vx::payment::gateways::paygoweb {

using namespace paygo;

namespace {

const char* const kPGWebLib = "PGWebLib.dll";
const char* const kVersaoMinimaPGWeb = "0004.0000.0082.0003";
// Pause between polls while the library answers PWRET_NOTHING, and also the delay before the idle
// timer tries again when another call holds the library.
constexpr int kEsperaPGWebMs = 300;
constexpr int kAlertaPGWebMs = 5000;
// Longest wait given to the idle timer; a schedule further away is cut to five minutes.
constexpr int64_t kOciosoMaximoMs = 300000;
// The last byte is forced to zero after a read, which leaves room for 10239 characters of text.
constexpr uint32_t kBufferResultadoPGWeb = 10240;

struct TExportPGWeb {
  const char* Nome;
  // A missing required export unloads the library and fails the load. A missing optional one
  // leaves a null pointer, which callers must test before the call.
  bool Requerida;
};

// The position of each name is its index in FFuncoes->F, so the order here must follow the fn
// constants used to fetch the pointers.
constexpr TExportPGWeb kExportsPGWeb[fnQuantidade] = {
    {"PW_iInit", true}, {"PW_iGetResult", true}, {"PW_iNewTransac", true}, {"PW_iAddParam", true},
    {"PW_iExecTransac", true}, {"PW_iConfirmation", true}, {"PW_iIdleProc", true}, {"PW_iGetOperations", true},
    {"PW_iPPEventLoop", true}, {"PW_iPPAbort", true}, {"PW_iPPGetCard", true}, {"PW_iPPGetPIN", true},
    {"PW_iPPGetData", true}, {"PW_iPPGoOnChip", true}, {"PW_iPPFinishChip", true}, {"PW_iPPConfirmData", true},
    {"PW_iPPGenericCMD", true}, {"PW_iPPDisplay", true}, {"PW_iPPGetUserData", true}, {"PW_iPPWaitEvent", true},
    {"PW_iPPRemoveCard", true}, {"PW_iPPGetPINBlock", false}, {"PW_iPPCommTest", false},
    {"PW_iTransactionInquiry", true}, {"PW_iPPDataConfirmation", false}, {"PW_iPPTestKey", false},
    {"PW_iWaitConfirmation", false}, {"PW_iGetOperationsEx", false}, {"PW_End", false},
};

std::string BoolPGWeb(bool b) { return b ? "True" : "False"; }

// Dot-separated parts compared as numbers.
int CompararVersaoPGWeb(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    long x = 0, y = 0;
    while (i < a.size() && a[i] != '.') x = x * 10 + (isdigit(static_cast<unsigned char>(a[i])) ? a[i] - '0' : 0), ++i;
    while (j < b.size() && b[j] != '.') y = y * 10 + (isdigit(static_cast<unsigned char>(b[j])) ? b[j] - '0' : 0), ++j;
    if (x != y) return x < y ? -1 : 1;
    // Steps over the dot. Either index may pass the end of its string, which the "<" tests above
    // allow for.
    ++i, ++j;
  }
  return 0;
}

// Control characters are written by name, so a multi-line receipt stays on one log line: CR
// followed by LF becomes "[CR][LF]".
std::string TraduzLogPGWeb(const std::string& s) {
  static const char* const nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "TAB", "LF",
                                        "VT", "FF", "CR", "SO", "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                        "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
  std::string r;
  for (unsigned char c : s) {
    if (c < 32) r += std::string("[") + nomes[c] + "]";
    else r += static_cast<char>(c);
  }
  return r;
}

}  // namespace

// The last digit is the check digit. The others are weighted from right to left by 2 to 9,
// starting again at 2, and a product above 9 counts as the sum of its digits. For "1234" that is
// 3*2 + 2*3 + 1*4 = 16, and 10 - 6 = 4 matches the last digit. Empty or non-digit input is false.
bool ValidarModulo10PGWeb(const std::string& pDigitos) {
  if (pDigitos.empty() || DigitosPGWeb(pDigitos) != pDigitos) return false;
  int soma = 0, peso = 2;
  // Starts at the last digit, but the decrement inside the test moves past it before the body
  // first runs, so the check digit is not weighted.
  for (std::size_t i = pDigitos.size() - 1; i-- > 0;) {
    int p = (pDigitos[i] - '0') * peso;
    soma += p > 9 ? p / 10 + p % 10 : p;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int dv = 10 - soma % 10;
  // A sum that is a multiple of ten gives 10, which is written as the digit 0.
  if (dv == 10) dv = 0;
  return pDigitos.back() - '0' == dv;
}

TZUZiTEFPGWebAPI::TZUZiTEFPGWebAPI()
    : FLib(std::make_unique<platform::TVendorLibrary>()),
      FFuncoes(std::make_unique<TFuncoes>()),
      FOcioso(std::make_unique<TOcioso>()) {
  std::error_code ec;
  // The link names the running executable, so the folder does not depend on the current directory;
  // if it cannot be read, the current directory is used.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  PastaPrograma = ec ? "." : exe.parent_path().string();
  FOcioso->Timer = std::make_unique<core::TThreadTimer>([this] { OciosoDoTimer(); });
  FOcioso->Timer->SetInterval(static_cast<int32_t>(kOciosoMaximoMs));
}

TZUZiTEFPGWebAPI::~TZUZiTEFPGWebAPI() {
  // The timer goes first: its release waits for a tick in progress and no tick starts after
  // it, so nothing reaches the binding (its log handler included) once destruction begins.
  FOcioso->Timer.reset();
  OnGravarLog = nullptr;
  // A destructor must not let an exception out, so a failure while closing the library is dropped
  // here.
  try {
    DesInicializar();
  } catch (...) {
  }
}

void TZUZiTEFPGWebAPI::SetRelogio(TZUZiTEFPGWebRelogio pRelogio) { FRelogio = std::move(pRelogio); }

std::chrono::system_clock::time_point TZUZiTEFPGWebAPI::Agora() const {
  // A clock given to this object goes before the process clock.
  if (FRelogio) return FRelogio();
  // The process's clock, as the rest of the service reads it: a clock put in its place (a test
  // crossing midnight) moves this gateway's dates with the service's own.
  if (!platform::TestClock().IsSet()) return std::chrono::system_clock::now();
  const auto agora = platform::InstanteDoSistema(platform::Now());
  if (!agora) return std::chrono::system_clock::now();
  return std::chrono::system_clock::from_time_t(agora->Segundos) + std::chrono::milliseconds(agora->Milissegundos);
}

bool TZUZiTEFPGWebAPI::Carregada() const { return FLib->Loaded(); }

// Lines pass through the card filter before they reach the handler. Without a handler nothing is
// logged.
void TZUZiTEFPGWebAPI::GravarLog(const std::string& pLinha) {
  if (!OnGravarLog) return;
  bool tratado = false;
  OnGravarLog(FiltraCartaoLogTEF(pLinha), tratado);
}

// Logs and then throws in every case, so code after a call to it does not run; several switches in
// these methods depend on that.
void TZUZiTEFPGWebAPI::Erro(const std::string& pMensagem) {
  GravarLog("EZUZiTEFPayGoWeb: " + pMensagem);
  throw EZUZiTEFPayGoWeb(pMensagem);
}

// A failed call whose library message is empty still fails, under the code's name, so it
// never passes as a success.
void TZUZiTEFPGWebAPI::ErroSeMensagem(const std::string& pMensagem, int16_t pRet) {
  const std::string m = TrimPGWeb(pMensagem);
  Erro(m.empty() ? PWRETToString(pRet) : m);
}

void TZUZiTEFPGWebAPI::ExibirMensagem(const std::string& pMensagem, TZUZiTEFPGWebAPITerminalMensagem pTerminal,
                                      int pMs) {
  // Indexed by the terminal value, so the names must stay in the order of the enumeration.
  static const char* const nomes[] = {"tmTodas", "tmOperador", "tmCliente"};
  std::string m = pMensagem;
  if (!m.empty() && m[0] == '\r') m.erase(0, 1);
  GravarLog("  OnExibeMensagem( " + m + ", " + nomes[pTerminal] + ", " + std::to_string(pMs) + " )");
  if (OnExibeMensagem) OnExibeMensagem(m, pTerminal, pMs);
}

// The card number, its expiry date and hidden answers are logged as their length only.
std::string TZUZiTEFPGWebAPI::ValorLog(uint16_t pInfo, const std::string& pValor) const {
  // The length still shows in the log whether an answer was given, without giving its content.
  if (pInfo == PWINFO_CARDFULLPAN || pInfo == PWINFO_CARDEXPDATE || pInfo == PWINFO_AUTHMNGTUSER ||
      pInfo == PWINFO_AUTHTECHUSER)
    return "(" + std::to_string(pValor.size()) + " caracteres)";
  return pValor;
}

static std::string TrataPathPGWeb(std::string p) {
  for (auto& c : p)
    if (c == '\\') c = '/';
  return p;
}

void TZUZiTEFPGWebAPI::SetPathLib(const std::string& pValor) {
  if (FInicializada) Erro("Biblioteca PGWebLib já foi inicializada");
  // The value is taken as a file path and cut after its last slash: "C:\PGWeb\PGWebLib.dll"
  // becomes "C:/PGWeb/". A folder must therefore end in a slash, since "/opt/pgweb" would become
  // "/opt/". A value with no slash clears the path, and LibFullName goes on to its other sources.
  std::string v = TrataPathPGWeb(pValor);
  const auto b = v.rfind('/');
  v = b == std::string::npos ? "" : v.substr(0, b + 1);
  if (v == FPathLib) return;
  GravarLog("TZUZiTEFPGWebAPI.SetPathLib( " + v + " )");
  FPathLib = v;
}

void TZUZiTEFPGWebAPI::SetDiretorioTrabalho(const std::string& pValor) {
  // The folder is handed to the library in PW_iInit, so a change after that would not reach it.
  if (FInicializada) Erro("Biblioteca PGWebLib já foi inicializada");
  if (pValor == FDiretorioTrabalho) return;
  GravarLog("TZUZiTEFPGWebAPI.SetDiretorioTrabalho( " + pValor + " )");
  FDiretorioTrabalho = pValor;
}

// These setters cut long text to its limit without raising an error.
void TZUZiTEFPGWebAPI::SetNomeAplicacao(const std::string& v) { FNomeAplicacao = TrimPGWeb(v).substr(0, 128); }
void TZUZiTEFPGWebAPI::SetVersaoAplicacao(const std::string& v) { FVersaoAplicacao = TrimPGWeb(v).substr(0, 128); }
void TZUZiTEFPGWebAPI::SetSoftwareHouse(const std::string& v) { FSoftwareHouse = TrimPGWeb(v).substr(0, 50); }
void TZUZiTEFPGWebAPI::SetNomeEstabelecimento(const std::string& v) {
  FNomeEstabelecimento = TrimPGWeb(v).substr(0, 100);
}
// Punctuation is removed before the cut, so "12-345" is kept as "12345".
void TZUZiTEFPGWebAPI::SetPontoCaptura(const std::string& v) { FPontoCaptura = DigitosPGWeb(v).substr(0, 11); }

void TZUZiTEFPGWebAPI::SetCNPJEstabelecimento(const std::string& pValor) {
  const std::string d = DigitosPGWeb(pValor);
  if (!d.empty()) {
    // The validator returns an empty text for a good number. The check comes before the
    // assignment, so a refused number leaves the old one in place, and an input without digits
    // clears the field.
    const std::string m = validation::ValidarCNPJ(d);
    if (!m.empty()) Erro("SetCNPJEstabelecimento: " + m);
  }
  FCNPJEstabelecimento = d;
}

void TZUZiTEFPGWebAPI::SetInicializada(bool pValor) {
  if (pValor == FInicializada) return;
  GravarLog("TZUZiTEFPGWebAPI.SetInicializada( " + BoolPGWeb(pValor) + " )");
  if (pValor) Inicializar();
  else DesInicializar();
}

// Sources are tried in order: the folder set by the application, the environment variable, then
// the search beside the program. The first is used without checking that the file exists, so a
// wrong folder shows up as a load error.
std::string TZUZiTEFPGWebAPI::LibFullName() {
  if (!FPathLib.empty()) {
    GravarLog("LibFullName: Usando \"PathLib\" informado pela aplicação: " + FPathLib);
    return FPathLib + platform::VendorLibraryFileName(kPGWebLib);
  }
  const char* env = std::getenv("PathPGWebLib");
  const std::string p = env ? TrimPGWeb(env) : "";
  // Unlike FPathLib, the variable holds the path of the library file itself, and it is passed over
  // when no such file exists.
  if (!p.empty() && std::filesystem::is_regular_file(p)) {
    GravarLog("LibFullName: Usando Path da Váriável de Ambiente \"PathPGWebLib\": " + p);
    return p;
  }
  // Beside the program, else on the library path.
  const std::string achada = platform::FindVendorLibrary(kPGWebLib, "", PastaPrograma);
  // With nothing found, the bare file name leaves the search to the system loader.
  return achada.empty() ? platform::VendorLibraryFileName(kPGWebLib) : achada;
}

// Does nothing when the library is already loaded, so ObterInfo can call it before each read.
void TZUZiTEFPGWebAPI::CarregarBiblioteca() {
  if (FLib->Loaded()) return;
  FLibFullName = LibFullName();
  GravarLog("TZUZiTEFPGWebAPI.LoadDLLFunctions - " + FLibFullName);
  if (!FLib->Load(kPGWebLib, FLibFullName)) Erro("Erro ao carregar a biblioteca: " + FLibFullName);
  for (int i = 0; i < fnQuantidade; ++i) {
    if (FFuncoes->F[i]) continue;
    GravarLog(std::string("   ") + kExportsPGWeb[i].Nome);
    FFuncoes->F[i] = FLib->Function(kExportsPGWeb[i].Nome);
    if (FFuncoes->F[i]) continue;
    if (kExportsPGWeb[i].Requerida) {
      // Unloading before the error leaves no half-filled function table behind, and the next
      // attempt starts from the beginning.
      DescarregarBiblioteca();
      Erro(std::string("Erro ao carregar a função: ") + kExportsPGWeb[i].Nome + " de: " + FLibFullName);
    }
    GravarLog(std::string("     Função não requerida: ") + kExportsPGWeb[i].Nome + " não encontrada em: " +
              FLibFullName);
  }
}

// The pointers are cleared along with the library because they would otherwise point into unloaded
// code; the null tests elsewhere rely on this.
void TZUZiTEFPGWebAPI::DescarregarBiblioteca() {
  FLib->Unload();
  *FFuncoes = TFuncoes{};
}

void TZUZiTEFPGWebAPI::Inicializar() {
  if (FInicializada) return;
  GravarLog("TZUZiTEFPGWebAPI.Inicializar");
  // The handlers are checked first because the version query below is already a transaction and
  // may need them.
  if (!OnObtemCampo) Erro("Evento OnObtemCampo não atribuido");
  if (!OnExibeMenu) Erro("Evento OnExibeMenu não atribuido");
  if (!OnExibeMensagem) Erro("Evento OnExibeMensagem não atribuido");
  if (!OnAguardaPinPad) Erro("Evento OnAguardaPinPad não atribuido");
  // Without a handler for the QR code the checkout cannot show it, so the pin pad is chosen. This
  // has to happen before the first transaction, which sends the preference to the library.
  if (!OnExibeQRCode && ExibicaoQRCode == qreExibirNoCheckOut) ExibicaoQRCode = qreExibirNoPinPad;
  if (FDiretorioTrabalho.empty()) FDiretorioTrabalho = PastaPrograma + "/TEF/PGWeb";
  std::error_code ec;
  std::filesystem::create_directories(FDiretorioTrabalho, ec);
  // The user's registry environment has no counterpart here: the process environment only.
  ::setenv("PGWebLibPermiteAtualiza", "False", 1);
  // These values reach the library through the environment, so they are set before it is loaded.
  if (!FPontoCaptura.empty()) ::setenv("PontoDeCaptura", FPontoCaptura.c_str(), 1);
  if (!FCNPJEstabelecimento.empty()) ::setenv("CPFCNPJ", FCNPJEstabelecimento.c_str(), 1);
  CarregarBiblioteca();
  const char* atu = std::getenv("PGWebLibAtualiza");
  std::string a = atu ? TrimPGWeb(atu) : "";
  for (auto& c : a) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  GravarLog(a == "true" ? "Atualização disponível para PGWebLib" : "PGWebLib sem atualização");
  GravarLog("PW_iInit( " + FDiretorioTrabalho + " )");
  int16_t ret;
  {
    // The lock covers just the library call. ObterUltimoRetorno takes the same mutex further down
    // and would block if it were still held.
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->Get<int16_t (*)(const char*)>(fnInit)(platform::Utf8ToAnsi(FDiretorioTrabalho).c_str());
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_WRITERR) Erro("Falha de gravação no diretório " + FDiretorioTrabalho);
  // PWRET_INVCALL is let through like PWRET_OK; other codes end the initialisation with the
  // library's own message.
  if (ret != PWRET_OK && ret != PWRET_INVCALL) ErroSeMensagem(ObterUltimoRetorno(), ret);
  // Set before the version query: VersaoLib calls Inicializar again, which must return at once,
  // and SetEmTransacao ignores changes while this is false.
  FInicializada = true;
  FOcioso->Inicializada = true;
  FEmTransacao = false;
  FOcioso->EmTransacao = false;
  const std::string versao = VersaoLib();
  if (CompararVersaoPGWeb(versao, kVersaoMinimaPGWeb) < 0) {
    // Too old to be used: it stays uninitialised.
    DesInicializar();
    Erro("Biblioteca " + FLibFullName + " tem versão " + versao + ", inferior a " + kVersaoMinimaPGWeb);
  }
}

void TZUZiTEFPGWebAPI::DesInicializar() {
  if (!FInicializada) return;
  GravarLog("TZUZiTEFPGWebAPI.DesInicializar");
  {
    // Held across the closing call and the unload, so an idle tick cannot be inside the library
    // while it goes away. A tick that comes later finds Inicializada false and returns before
    // using a pointer.
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    FOcioso->Inicializada = false;
    if (FFuncoes->F[fnEnd]) FFuncoes->Get<int16_t (*)()>(fnEnd)();
    DescarregarBiblioteca();
  }
  ::setenv("PGWebLibPermiteAtualiza", AtualizaPGWebLibAutomaticamente ? "True" : "False", 1);
  FInicializada = false;
}

// The version comes from a transaction of its own, so this raises an error while another one is
// open. The text is read from the stored results because the transaction has ended by then.
std::string TZUZiTEFPGWebAPI::VersaoLib() {
  Inicializar();
  IniciarTransacao(PWOPER_VERSION);
  ExecutarTransacao();
  return FDadosDaTransacao.ValueInfo(PWINFO_RESULTMSG);
}

void TZUZiTEFPGWebAPI::SetEmTransacao(bool pValor) {
  if (!FInicializada || pValor == FEmTransacao) return;
  FEmTransacao = pValor;
  // The copy in FOcioso is what the idle call looks at, so both flags must change together. It has
  // to be false before ExecutarOcioso runs below, or the call would be put off again.
  FOcioso->EmTransacao = pValor;
  if (pValor) {
    // Results are cleared when a transaction starts, not when it ends, so the caller can still
    // read them after it.
    FDadosDaTransacao.Clear();
    FUsouPinPad = false;
    return;
  }
  // An idle call that fell due during the transaction runs now.
  if (FOcioso->Adiado.exchange(false)) ExecutarOcioso();
  AjustarTempoOcioso();
  ExibirMensagem("", tmTodas, -1);
}

// Opens the transaction and sends the mandatory data, then ParametrosAdicionais, then the caller's
// lines. Fails if one is already open.
void TZUZiTEFPGWebAPI::IniciarTransacao(uint8_t pOperacao, const std::vector<std::string>& pParametros) {
  if (FEmTransacao) Erro("Já foi iniciada uma Transação");
  GravarLog("PW_iNewTransac( " + PWOPERToString(pOperacao) + " )");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    // A null pointer means the library is not loaded; it is reported as PWRET_DLLNOTINIT, so it
    // ends in the same message as the library's own answer.
    ret = FFuncoes->F[fnNewTransac] ? FFuncoes->Get<int16_t (*)(uint8_t)>(fnNewTransac)(pOperacao) : PWRET_DLLNOTINIT;
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_NOTINST) Erro("É necessário efetuar uma transação de Instalação");
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  if (ret != PWRET_OK) ErroSeMensagem(ObterUltimoRetorno(), ret);
  // From here on the library has an open transaction, so a failure must close it before the error
  // goes on.
  SetEmTransacao(true);
  try {
    AdicionarDadosObrigatorios();
    std::vector<std::string> linhas;
    for (int i = 0; i < ParametrosAdicionais.Count(); ++i) linhas.push_back(ParametrosAdicionais.Strings(i));
    // The list is emptied before its lines are sent, so the extra parameters serve one transaction
    // even when one of them is refused.
    ParametrosAdicionais.Clear();
    for (const auto& l : linhas) AdicionarParametro(l);
    for (const auto& l : pParametros) AdicionarParametro(l);
  } catch (const std::exception& e) {
    const std::string m = e.what();
    // The reversal must come before the flag is cleared, because it does nothing outside a
    // transaction.
    EstornarTransacaoEmAndamento();
    SetEmTransacao(false);
    Erro(m);
  }
}

void TZUZiTEFPGWebAPI::AdicionarDadosObrigatorios() {
  GravarLog("TZUZiTEFPGWebAPI.AdicionarDadosObrigatorios");
  AdicionarParametro(PWINFO_AUTNAME, FNomeAplicacao);
  AdicionarParametro(PWINFO_AUTVER, FVersaoAplicacao);
  AdicionarParametro(PWINFO_AUTDEV, FSoftwareHouse);
  // The value is a sum of separate bits on a fixed 4. With SuportaViasDiferenciadas and a QR code
  // mode as the only options on, it is 4 + 8 + 256 = 268.
  int cap = 4 + (SuportaSaque ? 1 : 0) + (SuportaDesconto ? 2 : 0) + (SuportaViasDiferenciadas ? 8 : 0) +
            (ImprimeViaClienteReduzida ? 16 : 0) + (UtilizaSaldoTotalVoucher ? 32 : 0) +
            (RemocaoCartaoPinPad ? 64 : 0) + (ExibeMensagemCheckout ? 128 : 0) +
            (ExibicaoQRCode != qreNaoSuportado ? 256 : 0);
  AdicionarParametro(PWINFO_AUTCAP, std::to_string(cap));
  AdicionarParametro(PWINFO_MERCHADDDATA4, "ZUZiTEFPGWebAPI 1.0.1");
  // The preference goes out as "2" for the checkout and "1" for the pin pad; other modes send
  // none.
  if (ExibicaoQRCode == qreExibirNoPinPad || ExibicaoQRCode == qreExibirNoCheckOut)
    AdicionarParametro(PWINFO_DSPQRPREF, ExibicaoQRCode == qreExibirNoCheckOut ? "2" : "1");
}

void TZUZiTEFPGWebAPI::AdicionarParametro(uint16_t pInfo, const std::string& pValor) {
  GravarLog("PW_iAddParam( " + PWINFOToString(pInfo) + ", " + ValorLog(pInfo, pValor) + " )");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    // The converted text is a temporary that lives until the call returns, so its pointer is valid
    // for the whole call.
    ret = FFuncoes->F[fnAddParam]
              ? FFuncoes->Get<int16_t (*)(uint16_t, const char*)>(fnAddParam)(pInfo, platform::Utf8ToAnsi(pValor).c_str())
              : PWRET_DLLNOTINIT;
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_OK) return;
  if (ret == PWRET_INVPARAM) Erro("Valor " + pValor + " Inválido para parâmetro " + PWINFOToString(pInfo));
  if (ret == PWRET_NOTINST) Erro("É necessário efetuar uma transação de Instalação");
  if (ret == PWRET_TRNNOTINIT) Erro("Não foi iniciada uma Transação");
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  ErroSeMensagem(ObterUltimoRetorno(), ret);
}

// Splits at the first "=", so "50=a=b" sends "a=b" for code 50. The value is not trimmed. Lines
// without "=", or whose key is empty, not numeric or longer than five digits, are ignored without
// an error.
void TZUZiTEFPGWebAPI::AdicionarParametro(const std::string& pLinha) {
  const auto eq = pLinha.find('=');
  if (eq == std::string::npos) return;
  const std::string c = TrimPGWeb(pLinha.substr(0, eq));
  if (c.empty() || DigitosPGWeb(c) != c || c.size() > 5) return;
  AdicionarParametro(static_cast<uint16_t>(std::stoul(c)), pLinha.substr(eq + 1));
}

// Runs the open transaction to its end. Exceptions inside the loop are kept as a message instead
// of leaving at once, so that the reversal, the copy of the results and the closing of the
// transaction still take place.
bool TZUZiTEFPGWebAPI::ExecutarTransacao() {
  GravarLog("TZUZiTEFPGWebAPI.ExecutarTransacao");
  FUltimoQRCode.clear();
  FUsouPinPad = false;
  int16_t ret = PWRET_OK;
  std::string msg;
  try {
    const std::string proc = TrimPGWeb(ObterInfo(PWINFO_PROCESSMSG));
    if (!proc.empty()) ExibirMensagem(proc, tmCliente, -1);
    std::vector<TPW_GetData> dados(11);
    while (true) {
      // The library overwrites the count on each call, so it is set again on every turn.
      int16_t n = 10;
      GravarLog("PW_iExecTransac()");
      {
        std::lock_guard<std::mutex> l(FOcioso->Chamada);
        ret = FFuncoes->F[fnExecTransac]
                  ? FFuncoes->Get<int16_t (*)(TPW_GetData*, int16_t*)>(fnExecTransac)(dados.data(), &n)
                  : PWRET_DLLNOTINIT;
      }
      GravarLog("  " + PWRETToString(ret) + ", NumParams: " + std::to_string(n));
      if (ret == PWRET_MOREDATA) {
        // An answered request hands the turn back to the library.
        ret = ObterDados(dados.data(), std::clamp<int>(n, 0, 11));
        if (ret != PWRET_OK) break;
      } else if (ret == PWRET_NOTHING) {
        // The wait returns false when the service is stopping. The error is caught below as a
        // message, and the comparison near the end raises it again after the cleanup.
        if (!platform::AguardaSemParada(std::chrono::milliseconds(kEsperaPGWebMs)))
          Erro(platform::kEsperaInterrompida);
      } else {
        break;
      }
    }
  } catch (const std::exception& e) {
    msg = e.what();
  }
  // When a code was recorded, the handler is called once more with an empty one, however the loop
  // ended.
  if (!FUltimoQRCode.empty()) {
    FUltimoQRCode.clear();
    if (OnExibeQRCode) OnExibeQRCode("");
  }
  // A message from an exception goes before one derived from the return code.
  if (msg.empty()) {
    try {
      switch (ret) {
        case PWRET_OK: break;
        case PWRET_DLLNOTINIT: msg = "Biblioteca PGWebLib não foi inicializada"; break;
        case PWRET_NOTINST: msg = "É necessário efetuar uma transação de Instalação"; break;
        case PWRET_TRNNOTINIT: msg = "Não foi iniciada uma Transação"; break;
        case PWRET_NOMANDATORY: msg = "Parâmetros obrigatórios não informados"; break;
        case PWRET_CANCEL: msg = ObterInfo(PWINFO_CNCDSPMSG); break;
        default: {
          msg = TrimPGWeb(ObterUltimoRetorno());
          // The code's name stands in for an empty text because the steps below recognise a
          // failure by its message.
          if (msg.empty()) msg = PWRETToString(ret);
        }
      }
    } catch (const std::exception& e) {
      msg = e.what();
    }
  }
  try {
    // A message that is not blank marks a failure: it is shown to the operator, the pin pad gets
    // its own text if there is one, and the transaction is reversed if the library asks for
    // confirmation.
    if (!TrimPGWeb(msg).empty()) {
      ExibirMensagem(msg, tmOperador, kAlertaPGWebMs);
      const std::string pp = ObterInfo(PWINFO_CNCPPMSG);
      if (!pp.empty()) {
        GravarLog("xPW_iPPDisplay( " + pp + " )");
        int16_t r;
        {
          std::lock_guard<std::mutex> l(FOcioso->Chamada);
          r = FFuncoes->Get<int16_t (*)(const char*)>(fnPPDisplay)(platform::Utf8ToAnsi(pp).c_str());
        }
        GravarLog("  " + PWRETToString(r));
      }
      EstornarTransacaoEmAndamento();
      // An exception before the first library call leaves ret at PWRET_OK; it is changed so that
      // the failure is not returned as a success.
      if (ret == PWRET_OK) ret = PWRET_INVCALL;
    }
  } catch (const std::exception& e) {
    GravarLog(std::string("  ") + e.what());
    if (ret == PWRET_OK) ret = PWRET_INVCALL;
  }
  // Copied while the transaction is still marked open, so an idle call that is due now is
  // postponed and runs in SetEmTransacao(false).
  ObterDadosDaTransacao();
  // The return code is stored under 0, which lies below MIN_PWINFO and so cannot clash with a
  // value read from the library.
  FDadosDaTransacao.SetValueInfo(0, std::to_string(ret));
  SetEmTransacao(false);
  if (ret == PWRET_FROMHOSTPENDTRN) {
    // The pending transaction is an earlier one, settled after the current one has closed. The
    // operation asked for was not carried out, hence false.
    TratarTransacaoPendente();
    return false;
  }
  // The service's stop ended the wait: the transaction in course was given up as any failed
  // one (undone when the library already asked for its confirmation), and the call answers
  // the stop's error.
  if (msg == platform::kEsperaInterrompida) Erro(msg);
  return ret == PWRET_OK;
}

int16_t TZUZiTEFPGWebAPI::LerResultado(uint16_t pInfo, std::string& pValor) {
  std::vector<char> buf(kBufferResultadoPGWeb, 0);
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    // The cast keeps the 16 bits of the code but may change the sign: 49040 is passed as -16496.
    ret = FFuncoes->Get<int16_t (*)(int16_t, char*, uint32_t)>(fnGetResult)(static_cast<int16_t>(pInfo), buf.data(),
                                                                           kBufferResultadoPGWeb);
  }
  buf.back() = 0;
  pValor.assign(buf.data());
  return ret;
}

// Returns the value in UTF-8, or an empty text when the library has no data for the code; other
// failures throw. It loads the library if needed, so fnGetResult can be called without a test.
std::string TZUZiTEFPGWebAPI::ObterInfo(uint16_t pInfo) {
  CarregarBiblioteca();
  GravarLog("PW_iGetResult( " + PWINFOToString(pInfo) + " )");
  std::string v;
  const int16_t ret = LerResultado(pInfo, v);
  if (ret == PWRET_OK) {
    v = platform::AnsiToUtf8(v);
    GravarLog("  " + TraduzLogPGWeb(ValorLog(pInfo, v)));
    return v;
  }
  GravarLog("  " + PWRETToString(ret));
  switch (ret) {
    case PWRET_NODATA: return "";
    // Erro throws, so these cases do not fall into one another.
    case PWRET_NOTINST: Erro("É necessário efetuar uma transação de Instalação");
    case PWRET_TRNNOTINIT: Erro("Não foi iniciada uma Transação");
    case PWRET_DLLNOTINIT: Erro("Biblioteca PGWebLib não foi inicializada");
    case PWRET_BUFOVFLW: Erro("O valor da informação solicitada não cabe no Buffer alocado");
    // The code's name is used instead of ObterUltimoRetorno, which calls this method and could
    // recurse without end.
    default: Erro(PWRETToString(ret));
  }
}

// Can throw as well, in which case the caller's own error is replaced by that of this read.
std::string TZUZiTEFPGWebAPI::ObterUltimoRetorno() { return ObterInfo(PWINFO_RESULTMSG); }

void TZUZiTEFPGWebAPI::ObterDadosDaTransacao() {
  GravarLog("TZUZiTEFPGWebAPI.ObterDadosDaTransacao");
  FDadosDaTransacao.Clear();
  if (!FFuncoes->F[fnGetResult]) return;
  std::string ocioso;
  std::vector<char> buf(kBufferResultadoPGWeb, 0);
  static const char* const hex = "0123456789ABCDEF";
  // Asks for each named code in turn; a code that does not return PWRET_OK is left out, so an
  // absent value is not an error here.
  for (const uint16_t info : kPWINFONomeados) {
    if (info < MIN_PWINFO || info > MAX_PWINFO || info == PWINFO_PPINFO) continue;
    int16_t ret;
    {
      std::lock_guard<std::mutex> l(FOcioso->Chamada);
      // The buffer is shared by the whole loop, so its first byte is cleared to keep an old value
      // from showing through.
      buf[0] = 0;
      ret = FFuncoes->Get<int16_t (*)(int16_t, char*, uint32_t)>(fnGetResult)(static_cast<int16_t>(info), buf.data(),
                                                                             kBufferResultadoPGWeb);
    }
    if (ret != PWRET_OK) continue;
    buf.back() = 0;
    std::string v;
    for (const char* p = buf.data(); *p; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      // Bytes outside 32 to 127 are stored as "\x" and two hexadecimal digits, so a CR is kept as
      // "\x0D". Readers of FDadosDaTransacao get this escaped form, while ObterInfo returns the
      // plain text.
      if (c < 32 || c > 127) {
        v += "\\x";
        v += hex[c >> 4];
        v += hex[c & 15];
      } else {
        v += static_cast<char>(c);
      }
    }
    // Held until the loop ends, so the timer is not rescheduled between reads.
    if (info == PWINFO_IDLEPROCTIME) ocioso = v;
    GravarLog("  " + PWINFOToString(info) + "=" + ValorLog(info, v));
    FDadosDaTransacao.SetValueInfo(info, v);
  }
  if (!ocioso.empty()) AjustarTempoOcioso(ocioso);
}

// Sends the final status of the transaction named by the five references. It does not need an open
// transaction, which lets TratarTransacaoPendente use it after closing the current one.
void TZUZiTEFPGWebAPI::FinalizarTransacao(uint32_t pStatus, const std::string& pReqNum, const std::string& pLocRef,
                                          const std::string& pExtRef, const std::string& pVirtMerch,
                                          const std::string& pAuthSyst) {
  GravarLog("PW_iConfirmation( " + PWCNFToString(pStatus) + ", " + pReqNum + ", " + pLocRef + ", " + pExtRef + ", " +
            pVirtMerch + ", " + pAuthSyst + " ) ");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->F[fnConfirmation]
              ? FFuncoes->Get<int16_t (*)(uint32_t, const char*, const char*, const char*, const char*, const char*)>(
                    fnConfirmation)(pStatus, pReqNum.c_str(), pLocRef.c_str(), pExtRef.c_str(), pVirtMerch.c_str(),
                                    pAuthSyst.c_str())
              : PWRET_DLLNOTINIT;
  }
  GravarLog("  " + PWRETToString(ret));
  // Stored before the checks, so a caller that catches the error can still read the code.
  FUltimoRetornoConfirmacao = ret;
  if (ret == PWRET_OK) return;
  if (ret == PWRET_NOTINST) Erro("É necessário efetuar uma transação de Instalação");
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  if (ret == PWRET_INVALIDTRN)
    Erro("A transação informada para confirmação não existe ou já foi confirmada anteriormente");
  ErroSeMensagem(ObterUltimoRetorno(), ret);
}

void TZUZiTEFPGWebAPI::EstornarTransacaoEmAndamento() {
  GravarLog("TZUZiTEFPGWebAPI.EstornarTransacaoEmAndamento");
  // There is something to reverse only inside a transaction for which the library reports "1" in
  // PWINFO_CNFREQ; otherwise nothing is sent.
  if (!FEmTransacao || TrimPGWeb(ObterInfo(PWINFO_CNFREQ)) != "1") return;
  // Read from the library because FDadosDaTransacao is cleared at the start and filled only at the
  // end of ExecutarTransacao.
  const std::string req = TrimPGWeb(ObterInfo(PWINFO_REQNUM)), loc = TrimPGWeb(ObterInfo(PWINFO_AUTLOCREF)),
                    ext = TrimPGWeb(ObterInfo(PWINFO_AUTEXTREF)), vm = TrimPGWeb(ObterInfo(PWINFO_VIRTMERCH)),
                    aut = TrimPGWeb(ObterInfo(PWINFO_AUTHSYST));
  FinalizarTransacao(PWCNF_REV_ABORT, req, loc, ext, vm, aut);
}

void TZUZiTEFPGWebAPI::TratarTransacaoPendente() {
  // The copied results are used first; the library is asked only for what they lack.
  auto valor = [this](uint16_t info) {
    std::string v = FDadosDaTransacao.ValueInfo(info);
    return v.empty() ? TrimPGWeb(ObterInfo(info)) : v;
  };
  const std::string aut = valor(PWINFO_PNDAUTHSYST), vm = valor(PWINFO_PNDVIRTMERCH), req = valor(PWINFO_PNDREQNUM),
                    loc = valor(PWINFO_PNDAUTLOCREF), ext = valor(PWINFO_PNDAUTEXTREF);
  uint32_t status = PWCNF_CNF_MANU_AUT;
  // The handler, when set, goes before the ConfirmarTransacoesPendentesNoHost option. A status of
  // 0 sends nothing and leaves the transaction as it is.
  if (OnAvaliarTransacaoPendente) OnAvaliarTransacaoPendente(status, req, loc, ext, vm, aut);
  else if (!ConfirmarTransacoesPendentesNoHost) status = PWCNF_REV_MANU_AUT;
  if (status != 0) FinalizarTransacao(status, req, loc, ext, vm, aut);
}

// Returns -1 while the timer is off. A time that has already passed also gives a value below zero.
int64_t TZUZiTEFPGWebAPI::MilissegundosAteOcioso() const {
  std::lock_guard<std::mutex> l(FOcioso->M);
  if (!FOcioso->Timer->Enabled()) return -1;
  return std::chrono::duration_cast<std::chrono::milliseconds>(FOcioso->Vence - std::chrono::steady_clock::now())
      .count();
}

void TZUZiTEFPGWebAPI::ArmarOcioso(int64_t pMs) {
  // Guards Vence and the timer settings together, so MilissegundosAteOcioso does not see a new
  // time with the old state.
  std::lock_guard<std::mutex> l(FOcioso->M);
  FOcioso->Vence = std::chrono::steady_clock::now() + std::chrono::milliseconds(pMs);
  // Setting the interval starts the wait again; below 1 ms it would disable the timer.
  FOcioso->Timer->SetInterval(static_cast<int32_t>(std::clamp<int64_t>(pMs, 1, kOciosoMaximoMs)));
  FOcioso->Timer->SetEnabled(true);
}

// Takes the time of the next idle call as twelve digits, year to second. Without a value it asks
// the library, but only if the known time has passed or none is known. Malformed input and a
// failed read leave the schedule unchanged.
void TZUZiTEFPGWebAPI::AjustarTempoOcioso(const std::string& pValor) {
  std::string v = pValor;
  if (v.empty()) {
    if (FOcioso->Agendado.time_since_epoch().count() != 0 && FOcioso->Agendado > Agora()) return;
    if (!FInicializada) return;
    try {
      v = ObterInfo(PWINFO_IDLEPROCTIME);
    } catch (const std::exception&) {
      return;
    }
  }
  v = TrimPGWeb(v);
  if (v.size() != 12 || DigitosPGWeb(v) != v) return;
  const auto agora = Agora();
  const std::time_t ta = std::chrono::system_clock::to_time_t(agora);
  std::tm tm{};
  localtime_r(&ta, &tm);
  std::tm alvo{};
  // The two-digit year is put in the current century: in 2025, "250314093000" means 14 March 2025
  // at 09:30:00.
  alvo.tm_year = (tm.tm_year + 1900) / 100 * 100 + std::stoi(v.substr(0, 2)) - 1900;
  alvo.tm_mon = std::stoi(v.substr(2, 2)) - 1;
  alvo.tm_mday = std::stoi(v.substr(4, 2));
  alvo.tm_hour = std::stoi(v.substr(6, 2));
  alvo.tm_min = std::stoi(v.substr(8, 2));
  alvo.tm_sec = std::stoi(v.substr(10, 2));
  // Lets mktime work out whether daylight saving time applies on that date.
  alvo.tm_isdst = -1;
  // Checked here because mktime would not refuse an impossible date but move it, turning 31
  // February into a day in March.
  if (!DataValidaPGWeb(alvo.tm_mday, alvo.tm_mon + 1, alvo.tm_year + 1900) || alvo.tm_hour > 23 || alvo.tm_min > 59 ||
      alvo.tm_sec > 59)
    return;
  const auto quando = std::chrono::system_clock::from_time_t(std::mktime(&alvo));
  // A time already reached runs the call now; inside a transaction ChamarOcioso only notes it for
  // later.
  if (quando <= agora) {
    FOcioso->Agendado = quando;
    ExecutarOcioso();
    return;
  }
  // The same time again does not restart the wait. A new one ten minutes ahead is 600000 ms, cut
  // to 300000 by the limit.
  if (quando != FOcioso->Agendado)
    ArmarOcioso(std::min<int64_t>(kOciosoMaximoMs,
                                  std::chrono::duration_cast<std::chrono::milliseconds>(quando - agora).count()));
  FOcioso->Agendado = quando;
}

// Waits for a library call in progress, so it must not be called with Chamada already held.
void TZUZiTEFPGWebAPI::ExecutarOcioso() {
  std::lock_guard<std::mutex> l(FOcioso->Chamada);
  ChamarOcioso();
}

// On the device-event thread, which serves every device of the process: it never waits for
// a library call running elsewhere (a pin-pad entry waits for the customer), but tries
// again one poll later.
void TZUZiTEFPGWebAPI::OciosoDoTimer() {
  std::unique_lock<std::mutex> l(FOcioso->Chamada, std::try_to_lock);
  if (!l.owns_lock()) return ArmarOcioso(kEsperaPGWebMs);
  ChamarOcioso();
}

// The caller must hold Chamada. The log lines are written under that lock too, so a log handler
// must not call back into the library from here.
void TZUZiTEFPGWebAPI::ChamarOcioso() {
  // Each arming serves one call; AjustarTempoOcioso or a retry arms the timer again.
  FOcioso->Timer->SetEnabled(false);
  if (!FOcioso->Inicializada) return;
  // Never inside a transaction: it runs when the transaction ends.
  if (FOcioso->EmTransacao) {
    FOcioso->Adiado = true;
    return;
  }
  GravarLog("PW_iIdleProc");
  const int16_t ret = FFuncoes->Get<int16_t (*)()>(fnIdleProc)();
  GravarLog("  " + PWRETToString(ret));
}

void TZUZiTEFPGWebAPI::ExibirMensagemPinPad(const std::string& pMensagem) {
  std::string m = pMensagem;
  // The caller separates display lines with "|", which becomes a CR for the pin pad.
  for (auto& c : m)
    if (c == '|') c = '\r';
  GravarLog("PW_iPPDisplay( " + m + " )");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->Get<int16_t (*)(const char*)>(fnPPDisplay)(platform::Utf8ToAnsi(m).c_str());
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret != PWRET_OK) ErroSeMensagem(ObterUltimoRetorno(), ret);
}

// Asks the customer for data on the pin pad and blocks until there is an answer, holding the
// library meanwhile. Cancelling and timing out return an empty text, not an error.
std::string TZUZiTEFPGWebAPI::ObterDadoPinPad(uint16_t pMensagem, uint8_t pMinimo, uint8_t pMaximo,
                                              uint16_t pTimeOut) {
  GravarLog("PW_iPPGetUserData( " + PWDPINToString(pMensagem) + ", " + std::to_string(pMinimo) + ", " +
            std::to_string(pMaximo) + ", " + std::to_string(pTimeOut) + " )");
  // At least 51 bytes, or pMaximo plus a terminator when that is more: a maximum of 32 gives 51,
  // one of 60 gives 61.
  std::vector<char> buf(std::max<std::size_t>(50, pMaximo) + 1, 0);
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->Get<int16_t (*)(uint16_t, uint8_t, uint8_t, int16_t, char*)>(fnPPGetUserData)(
        pMensagem, pMinimo, pMaximo, static_cast<int16_t>(pTimeOut), buf.data());
  }
  GravarLog("  " + PWRETToString(ret));
  buf.back() = 0;
  switch (ret) {
    case PWRET_OK: {
      std::string v = platform::AnsiToUtf8(buf.data());
      GravarLog("  " + TraduzLogPGWeb(v));
      return v;
    }
    case PWRET_CANCEL: case PWRET_TIMEOUT: case PWRET_PPS_CANCEL: case PWRET_PPS_TIMEOUT: case PWRET_PPS_CANCEL2:
    case PWRET_PPS_TIMEOUT2: return "";
    case PWRET_NOTINST: Erro("É necessário efetuar uma transação de Instalação");
    case PWRET_DLLNOTINIT: Erro("Biblioteca PGWebLib não foi inicializada");
    case PWRET_PPCOMERR: Erro("Falha na comunicação com o PIN-pad.");
    case PWRET_INVCALL: Erro("Não é possível capturar dados em um PIN-pad não ABECS");
    default: ErroSeMensagem(ObterUltimoRetorno(), ret);
  }
  return "";
}

// Repeats the communication test until it has a final answer and returns the port reported by the
// library. The export is optional, so its absence is reported as an error before the first call.
uint8_t TZUZiTEFPGWebAPI::VerificarPresencaPinPad() {
  if (!FFuncoes->F[fnPPCommTest]) Erro(PWRETToString(PWRET_DLLNOTINIT));
  while (true) {
    std::vector<char> buf(513, 0);
    uint8_t porta = 0;
    int16_t ret;
    {
      std::lock_guard<std::mutex> l(FOcioso->Chamada);
      // The library is told 512 bytes of the 513, so the last one stays zero and ends the text.
      ret = FFuncoes->Get<int16_t (*)(char*, uint32_t, uint8_t*)>(fnPPCommTest)(buf.data(), 512, &porta);
    }
    const std::string m = CampoPGWeb(buf.data(), 511);
    GravarLog("PW_iPPCommTest");
    GravarLog("  " + PWRETToString(ret) + ", " + m + ", " + std::to_string(porta));
    // Still in progress: the operator sees the current text and the test is asked again after the
    // pause, unless the service is stopping.
    if (ret == PWRET_NOTHING) {
      ExibirMensagem(m, tmOperador, -1);
      if (!platform::AguardaSemParada(std::chrono::milliseconds(kEsperaPGWebMs))) Erro(platform::kEsperaInterrompida);
      continue;
    }
    if (ret == PWRET_OK) return porta;
    if (ret == PWRET_INVPARAM)
      Erro("O valor de uiIndex informado não corresponde a uma captura de dados deste tipo.");
    if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
    // Throws, so an unknown code ends the loop instead of repeating the test.
    ErroSeMensagem(ObterUltimoRetorno(), ret);
  }
}

void TZUZiTEFPGWebAPI::ObterOperacoes(uint8_t pTipo) {
  // The export is optional; without it the method returns with no error.
  if (!FFuncoes->F[fnGetOperationsEx]) return;
  // Room for 11 records of 65 bytes, 715 in all; the same 11 and 65 go into the call and must
  // change together with this size.
  std::vector<char> ops(11 * 65, 0);
  int16_t n = 11;
  GravarLog("xPW_iGetOperationsEx");
  int16_t ret;
  {
    std::lock_guard<std::mutex> l(FOcioso->Chamada);
    ret = FFuncoes->Get<int16_t (*)(uint8_t, void*, int16_t*, int16_t)>(fnGetOperationsEx)(pTipo, ops.data(), &n, 65);
  }
  GravarLog("  " + PWRETToString(ret));
  if (ret == PWRET_OK) return;
  if (ret == PWRET_NOTINST) Erro("É necessário efetuar uma transação de Instalação");
  if (ret == PWRET_DLLNOTINIT) Erro("Biblioteca PGWebLib não foi inicializada");
  ErroSeMensagem(ObterUltimoRetorno(), ret);
}

}  // namespace vx::payment::gateways::paygoweb
