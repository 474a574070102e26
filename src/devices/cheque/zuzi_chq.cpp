/*
 * Keeps a cheque printer component and the driver it delegates to. The component owns the channel
 * and the layout table, which outlast the drivers; the cheque's data live in the driver, already
 * encoded, and SetModelo moves them into the next one. Printing and locking go through Operacao,
 * which activates the component if needed and then puts it back as it was. Links to fiscal
 * printers are kept in one process-wide list under one mutex, so that either side can be destroyed
 * first without leaving the other a dangling pointer.
 */
#include "devices/cheque/zuzi_chq.h"

#include <algorithm>
#include <chrono>
#include <iconv.h>
#include <mutex>
#include <thread>
#include <utility>

#include "core/functions.h"
#include "devices/channel/device.h"
#include "devices/channel/text_util.h"
#include "devices/cheque/chq_modelos_banco.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

// Which cheque printers each fiscal printer is linked to; a fiscal printer may go first.
std::mutex& LigacoesCHQLock() {
  // Created on first use, so it is ready even for a component built during static initialisation.
  // It is not recursive: code holding it must not call ECF, SetECF or DesligaECF.
  static std::mutex m;
  return m;
}
// Use the list only with LigacoesCHQLock held. The same lock guards the fsECF of each component,
// which must change together with its entry here.
std::vector<std::pair<IZUZiCHQECF*, TZUZiCHQ*>>& LigacoesCHQ() {
  static std::vector<std::pair<IZUZiCHQECF*, TZUZiCHQ*>> l;
  return l;
}

// One character at a time, so that one the page does not hold becomes '?' and the rest goes on.
std::string ParaPaginaCHQ(const std::string& pUtf8, uint16_t pPagina) {
  // Page 850, for example, is asked for as "CP850"; a name iconv does not know fails before any
  // text is converted.
  const std::string nome = "CP" + std::to_string(pPagina);
  iconv_t cd = ::iconv_open(nome.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw platform::Exception("Página de código não suportada: " + nome);
  std::string saida;
  for (char32_t c : platform::Utf8ToCodePoints(pUtf8, platform::Utf8Rules::Shape)) {
    std::string entrada;
    platform::AppendUtf8(entrada, c);
    char buf[8];
    // iconv advances both pointers and counts both sizes down, so they are set up anew for each
    // character; out - buf is then the number of bytes it wrote.
    char* in = entrada.data();
    size_t inLeft = entrada.size();
    char* out = buf;
    size_t outLeft = sizeof buf;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1))
      saida += '?';
    else
      saida.append(buf, static_cast<size_t>(out - buf));
  }
  ::iconv_close(cd);
  return saida;
}

}  // namespace

// Clears fsECF directly instead of calling DesligaECF, which would take the mutex already held
// here. The linked components keep their model and simply find ECF() null from now on.
IZUZiCHQECF::~IZUZiCHQECF() {
  std::lock_guard lock(LigacoesCHQLock());
  auto& l = LigacoesCHQ();
  for (auto& [ecf, chq] : l)
    if (ecf == this) chq->fsECF = nullptr;
  l.erase(std::remove_if(l.begin(), l.end(), [this](const auto& p) { return p.first == this; }), l.end());
}

// --- driver base -----------------------------------------------------------------------

TZUZiCHQClass::TZUZiCHQClass(TZUZiCHQ* AOwner) {
  if (!AOwner) throw platform::Exception("Essa Classe deve ser instanciada por TZUZiCHQ");
  fpOwner = AOwner;
  // Borrowed pointers: the owner must have its channel and table before it builds a driver, and
  // must destroy the driver before them.
  fpDevice = &AOwner->Device();
  fpModelosCheque = &AOwner->ModelosCheque();
  fpData = platform::Now();
  // Every new driver resets the channel, so settings made before a model change do not last; make
  // them after SetModelo.
  fpDevice->SetDefaultValues();
}

IZUZiCHQECF* TZUZiCHQClass::ECF() const { return fpOwner->ECF(); }

// A driver that does not override this counts as having a cheque in place, which lets it pass the
// service's check.
bool TZUZiCHQClass::GetChequePronto() { return true; }

void TZUZiCHQClass::SetBomPara(platform::TDateTime pData) { fpBomPara = pData; }

void TZUZiCHQClass::Ativar() {
  if (fpAtivo) return;
  // Without a port there is no channel to open, as with the fiscal printer model, yet the driver
  // still becomes active. If opening throws, fpAtivo stays false.
  if (!fpDevice->GetPorta().empty()) fpDevice->Ativar();
  fpAtivo = true;
}

void TZUZiCHQClass::Desativar() {
  if (!fpAtivo) return;
  if (!fpDevice->GetPorta().empty()) fpDevice->Desativar();
  fpAtivo = false;
}

void TZUZiCHQClass::ImprimirLinha(const std::string& pLinha) { EnviarStr(CodificarPaginaDeCodigo(pLinha) + "\r\n"); }

void TZUZiCHQClass::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  TravarCheque();
  // Each line gets a left margin of ten spaces and goes through the virtual ImprimirLinha, so a
  // driver that overrides only that method still prints the back its own way.
  for (const std::string& linha : pLinhas) ImprimirLinha(std::string(10, ' ') + linha);
  DestravarCheque();
}

// Empty defaults: a driver overrides just what its printer can do, and the base ImprimirVerso may
// call the locks without asking.
void TZUZiCHQClass::ImprimirCheque() {}
void TZUZiCHQClass::TravarCheque() {}
void TZUZiCHQClass::DestravarCheque() {}

void TZUZiCHQClass::SetBanco(const std::string& pValue) {
  if (pValue == fpBanco) return;
  if (pValue.empty()) {
    fpBanco.clear();
    return;
  }
  const int32_t banco = core::StrToIntDef(pValue, 0);
  // The range check also protects the padding below: the number has one to three digits, so 3 -
  // size cannot wrap round. "33" becomes "033", while "abc" counts as 0 and is refused.
  if (banco < 1 || banco > 999) throw platform::Exception("Valor do Banco deve ser de 001 a 999");
  std::string texto = std::to_string(banco);
  fpBanco = std::string(3 - texto.size(), '0') + texto;
}

// Bank, amount and date are not copied here because SetModelo passes them through the setters.
void TZUZiCHQClass::CopiaTextos(const TZUZiCHQClass& pOutro) {
  fpCidade = pOutro.fpCidade;
  fpFavorecido = pOutro.fpFavorecido;
  fpObservacao = pOutro.fpObservacao;
}

// The text is encoded when it is set, so the code page must be chosen before; a later
// SetPaginaDeCodigo does not convert texts already stored. City and payee are trimmed, the note
// keeps its spaces.
void TZUZiCHQClass::SetCidade(const std::string& pValue) { fpCidade = CodificarPaginaDeCodigo(platform::Trim(pValue)); }
void TZUZiCHQClass::SetFavorecido(const std::string& pValue) {
  fpFavorecido = CodificarPaginaDeCodigo(platform::Trim(pValue));
}
void TZUZiCHQClass::SetObservacao(const std::string& pValue) { fpObservacao = CodificarPaginaDeCodigo(pValue); }

std::string TZUZiCHQClass::CodificarPaginaDeCodigo(const std::string& pTexto) const {
  if (fpPaginaDeCodigo != 0) return ParaPaginaCHQ(pTexto, fpPaginaDeCodigo);
  // Accents are taken off code point by code point before the text becomes single-byte: "São"
  // leaves as "Sao".
  std::u32string cps = platform::Utf8ToCodePoints(pTexto, platform::Utf8Rules::Shape);
  for (char32_t& c : cps) c = text::LetraSemAcento(c);
  return platform::Utf8ToAnsi(platform::CodePointsToUtf8(cps));
}

void TZUZiCHQClass::EnviarStr(const std::string& pBytes) {
  fpDevice->EnviaString(pBytes);
  // The wait blocks the caller at every send, so a back of 20 lines through the base driver takes
  // at least 2 seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void TZUZiCHQClass::ExigePorta() const {
  if (fpDevice->GetPorta().empty())
    throw platform::Exception("Impressora de Cheques " + fpModeloStr + " requer\nPorta Serial (COMn) ou Paralela (LPTn)");
}

void TZUZiCHQClass::VerificaEmLinha(int32_t pSegundos) const {
  if (!fpDevice->EmLinha(pSegundos))
    throw platform::Exception("A impressora de Cheques " + fpModeloStr + " não está pronta.");
}

// --- component -------------------------------------------------------------------------

TZUZiCHQ::TZUZiCHQ()
    : fsDevice(std::make_unique<TZUZiDevice>()), fsModelosCheque(std::make_unique<TZUZiCHQModelos>()) {
  fsDevice->SetName("ZUZiDevice");
  fsDevice->SetPorta("COM1");
  fsDevice->SetTimeOut(1);
  // Built last, because the driver's constructor reads the channel and the layout table from this
  // object.
  fsCHQ = std::make_unique<TZUZiCHQClass>(this);
}

TZUZiCHQ::~TZUZiCHQ() {
  try {
    // Closed while driver and channel still exist. The driver goes next, before the channel and
    // table it points to.
    Desativar();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a closing port has nobody to tell
  }
  DesligaECF();
  fsCHQ.reset();
}

void TZUZiCHQ::DesligaECF() {
  std::lock_guard lock(LigacoesCHQLock());
  auto& l = LigacoesCHQ();
  l.erase(std::remove_if(l.begin(), l.end(), [this](const auto& p) { return p.second == this; }), l.end());
  fsECF = nullptr;
}

// Locked because a fiscal printer destroyed on another thread may be clearing fsECF.
IZUZiCHQECF* TZUZiCHQ::ECF() const {
  std::lock_guard lock(LigacoesCHQLock());
  return fsECF;
}

void TZUZiCHQ::SetECF(IZUZiCHQECF* pECF) {
  DesligaECF();
  if (!pECF) return;
  {
    // The inner block frees the mutex before SetModelo, which builds a driver and can reach code
    // that takes it again. A null pECF has returned earlier, having only dropped the link.
    std::lock_guard lock(LigacoesCHQLock());
    LigacoesCHQ().emplace_back(pECF, this);
    fsECF = pECF;
  }
  SetModelo(chqImpressoraECF);
}

void TZUZiCHQ::SetModelo(TZUZiCHQModelo pModelo) {
  if (pModelo == fsModelo) return;
  if (fsAtivo) throw platform::Exception("Não é possível mudar o Modelo com ZUZiCHQ Ativo");
  const std::string banco = fsCHQ->Banco();
  const platform::Decimal valor = fsCHQ->Valor();
  const platform::TDateTime data = fsCHQ->Data();
  const uint16_t pagina = fsCHQ->PaginaDeCodigo();
  std::unique_ptr<TZUZiCHQClass> anterior = std::move(fsCHQ);
  // fsCHQ is empty while the new driver is built, so a driver's constructor must not call owner
  // methods that forward to it, such as Banco or Valor.
  fsCHQ = CriaDriverCHQ(this, pModelo);
  fsCHQ->SetPaginaDeCodigo(pagina);
  fsCHQ->SetBanco(banco);
  fsCHQ->SetValor(valor);
  fsCHQ->SetData(data);
  fsCHQ->CopiaTextos(*anterior);
  anterior.reset();
  fsModelo = pModelo;
  // The fiscal printer model needs no port of its own, and an empty one makes the base driver
  // leave the channel closed. Any other model gives up its link instead.
  if (pModelo == chqImpressoraECF)
    fsDevice->SetPorta("");
  else
    DesligaECF();
}

std::string TZUZiCHQ::Porta() const { return fsDevice->GetPorta(); }
// Under the fiscal printer model the given port is ignored and stays empty.
void TZUZiCHQ::SetPorta(const std::string& pPorta) { fsDevice->SetPorta(fsModelo == chqImpressoraECF ? "" : pPorta); }
uint16_t TZUZiCHQ::PaginaDeCodigo() const { return fsCHQ->PaginaDeCodigo(); }
void TZUZiCHQ::SetPaginaDeCodigo(uint16_t pValue) { fsCHQ->SetPaginaDeCodigo(pValue); }
// These getters return copies, so a value already fetched stays valid when a model change destroys
// the driver it came from.
std::string TZUZiCHQ::Banco() const { return fsCHQ->Banco(); }
void TZUZiCHQ::SetBanco(const std::string& pValue) { fsCHQ->SetBanco(pValue); }
platform::Decimal TZUZiCHQ::Valor() const { return fsCHQ->Valor(); }
void TZUZiCHQ::SetValor(const platform::Decimal& pValue) { fsCHQ->SetValor(pValue); }
platform::TDateTime TZUZiCHQ::Data() const { return fsCHQ->Data(); }
void TZUZiCHQ::SetData(platform::TDateTime pValue) { fsCHQ->SetData(pValue); }
std::string TZUZiCHQ::Cidade() const { return fsCHQ->Cidade(); }
void TZUZiCHQ::SetCidade(const std::string& pValue) { fsCHQ->SetCidade(pValue); }
std::string TZUZiCHQ::Favorecido() const { return fsCHQ->Favorecido(); }
void TZUZiCHQ::SetFavorecido(const std::string& pValue) { fsCHQ->SetFavorecido(pValue); }
std::string TZUZiCHQ::Observacao() const { return fsCHQ->Observacao(); }
void TZUZiCHQ::SetObservacao(const std::string& pValue) { fsCHQ->SetObservacao(pValue); }
std::string TZUZiCHQ::ArquivoBemaFiINI() const { return fsModelosCheque->ArquivoBemaFiINI(); }
void TZUZiCHQ::SetArquivoBemaFiINI(const std::string& pValue) { fsModelosCheque->SetArquivoBemaFiINI(pValue); }
std::string TZUZiCHQ::ModeloStr() const { return fsCHQ->ModeloStr(); }
std::string TZUZiCHQ::CMC7() const { return fsCHQ->CMC7(); }
platform::TDateTime TZUZiCHQ::BomPara() const { return fsCHQ->BomPara(); }
void TZUZiCHQ::SetBomPara(platform::TDateTime pValue) { fsCHQ->SetBomPara(pValue); }

void TZUZiCHQ::SetAtivo(bool pValue) {
  if (pValue)
    Ativar();
  else
    Desativar();
}

void TZUZiCHQ::Ativar() {
  if (fsAtivo) return;
  if (fsModelo == chqNenhuma) throw platform::Exception("Modelo não definido");
  // fsAtivo is set only once the driver has opened, so a failed opening leaves the component
  // inactive.
  fsCHQ->Ativar();
  fsAtivo = true;
}

void TZUZiCHQ::Desativar() {
  if (!fsAtivo) return;
  fsCHQ->Desativar();
  fsAtivo = false;
}

void TZUZiCHQ::Operacao(const std::function<void()>& pOperacao) {
  // The state on entry decides what happens after: an inactive component is opened for this one
  // operation and closed again, an active one stays open for the next call.
  const bool ativo = fsAtivo;
  try {
    Ativar();
    pOperacao();
  } catch (...) {
    try {
      SetAtivo(ativo);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the operation's own error is the one told
    }
    throw;
  }
  // After a successful operation an error in closing does reach the caller, unlike in the catch
  // block above.
  SetAtivo(ativo);
}

bool TZUZiCHQ::ChequePronto() {
  const bool ativo = fsAtivo;
  Ativar();
  const bool pronto = fsCHQ->GetChequePronto();
  SetAtivo(ativo);
  return pronto;
}

void TZUZiCHQ::ImprimirCheque() { Operacao([this] { fsCHQ->ImprimirCheque(); }); }
void TZUZiCHQ::TravarCheque() { Operacao([this] { fsCHQ->TravarCheque(); }); }
void TZUZiCHQ::DestravarCheque() { Operacao([this] { fsCHQ->DestravarCheque(); }); }
void TZUZiCHQ::ImprimirLinha(const std::string& pLinha) { Operacao([&] { fsCHQ->ImprimirLinha(pLinha); }); }
void TZUZiCHQ::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  // The whole back is one operation: the port opens once for all lines, and the driver calls its
  // own locks, not the component's.
  Operacao([&] { fsCHQ->ImprimirVerso(pLinhas); });
}

}  // namespace vx::devices
