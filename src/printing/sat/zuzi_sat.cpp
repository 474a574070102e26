/*
 * Keeps the loaded sale and cancellation with their settings, and passes print requests on to the
 * linked extract. A print call first checks that an extract is linked and a document is loaded,
 * then hands over null documents so that the extract takes the component's own. Both configuration
 * objects keep a reference to the component that owns them and reach the SSL object, the issuer's
 * CNPJ and the path hook through it. Device answers and status texts are parsed leniently: a
 * number or name that cannot be read becomes zero or a fixed enum value, not an error.
 */
#include "printing/sat/zuzi_sat.h"

#include <cstdio>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/channel/arquivo_log.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "printing/sat/sat_extrato.h"

namespace vx::printing {

namespace {

// Also works while the owner is still being built: the TZUZiSAT constructor passes this from its
// body, where the object's dynamic type is already TZUZiSAT. A null owner fails the cast and
// raises too.
TZUZiSAT& DonoSAT(TZUZiComponent* AOwner) {
  auto* sat = dynamic_cast<TZUZiSAT*>(AOwner);
  if (!sat) throw EZUZiSATErro("Dono de TZUZiSATConfig deve ser TZUZiSAT");
  return *sat;
}

bool TerminaComDelimitadorSAT(const std::string& s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

// Removes the whole run of trailing delimiters, of either kind, so CalcPath can add exactly one
// when it appends a subfolder.
std::string SemDelimitadorFinalSAT(std::string s) {
  while (TerminaComDelimitadorSAT(s)) s.pop_back();
  return s;
}

// The folder below the program folder, remembered in ACampo the first time.
const std::string& PastaPadraoSAT(std::string& ACampo, const char* ANome) {
  // Once filled, the field is indistinguishable from a folder set by the caller; it is worked out
  // again only after it has been emptied.
  if (ACampo.empty()) ACampo = core::AppendTrailingBackslash(core::GetPathAtual()) + ANome;
  return ACampo;
}

// The enumerator names without their lower-case prefix ("lanCONECTADO" -> "CONECTADO").
template <std::size_t N>
std::string TextoEnumSAT(const std::array<std::string_view, N>& ANomes, std::size_t AIndice) {
  // at() raises on an index outside the table, as an enum cast from a bad number would give.
  const std::string_view n = ANomes.at(AIndice);
  std::size_t i = 0;
  while (i < n.size() && n[i] >= 'a' && n[i] <= 'z') ++i;
  return std::string(n.substr(i));
}

// Compares against the names without prefix, so the text must not carry it: " medio " finds
// batMEDIO, but "batMEDIO" matches nothing and gives value 0.
template <class E, std::size_t N>
E EnumDoTextoSAT(const std::array<std::string_view, N>& ANomes, const std::string& ATexto) {
  for (std::size_t i = 0; i < N; ++i)
    if (platform::SameText(TextoEnumSAT(ANomes, i), platform::Trim(ATexto))) return static_cast<E>(i);
  return static_cast<E>(0);
}

// Reads a whole number strictly: one stray character makes the result 0, so callers cannot tell an
// unreadable field from a real zero.
int32_t InteiroSAT(const std::string& s) {
  const std::string t = platform::Trim(s);
  // Nine characters at most, sign included, keep the value at or below 999999999, which fits
  // int32_t; the loop below therefore needs no overflow check.
  if (t.empty() || t.size() > 9) return 0;
  int32_t v = 0;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
  }
  return t[0] == '-' ? -v : v;
}

}  // namespace

// --- TZUZiSATConfig ---------------------------------------------------------------------

TZUZiSATConfig::TZUZiSATConfig(TZUZiComponent* AOwner) : FOwner(DonoSAT(AOwner)) {
  Name = "ZUZiSATConfig";
  Clear();
}

// Switching UTF-8 off resets only code page 65001. Another page, say 1252, is left as it was.
void TZUZiSATConfig::SetEhUTF8(bool AValue) {
  if (AValue)
    PaginaDeCodigo = 65001;
  else if (PaginaDeCodigo == 65001)
    PaginaDeCodigo = 0;
}

void TZUZiSATConfig::SetXmlSignLib(core::TSSLXmlSignLib AValue) {
  FOwner.SSL().SetSSLXmlSignLib(AValue);
  FXmlSignLib = AValue;
}

// Repeats the defaults given at the member declarations. The constructor runs it as well, so a
// default changed only in the header would be overwritten here.
void TZUZiSATConfig::Clear() {
  emit_CNPJ.clear();
  emit_cRegTrib = invoice::TdfeRegTrib::RTSimplesNacional;
  emit_cRegTribISSQN = invoice::TdfeRegTribISSQN::RTISSMicroempresaMunicipal;
  emit_IE.clear();
  emit_IM.clear();
  emit_indRatISSQN = invoice::TdfeindRatISSQN::irSim;
  ide_CNPJ.clear();
  ide_numeroCaixa = 0;
  infCFe_versaoDadosEnt = 0.07;
  ide_tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  ArqSchema.clear();
  FXmlSignLib = core::xsNone;
}

// --- TZUZiSATConfigArquivos -------------------------------------------------------------

TZUZiSATConfigArquivos::TZUZiSATConfigArquivos(TZUZiComponent* AOwner) : FOwner(DonoSAT(AOwner)) {
  Name = "ZUZiSATConfigArquivos";
  Clear();
}

std::string TZUZiSATConfigArquivos::PastaCFeCancelamento() {
  return PastaPadraoSAT(FPastaCFeCancelamento, "Cancelamentos");
}
// Storing an empty text brings the default back: the next read of the folder fills it in again.
void TZUZiSATConfigArquivos::SetPastaCFeCancelamento(const std::string& AValue) {
  FPastaCFeCancelamento = SemDelimitadorFinalSAT(AValue);
}
std::string TZUZiSATConfigArquivos::PastaCFeVenda() { return PastaPadraoSAT(FPastaCFeVenda, "Vendas"); }
void TZUZiSATConfigArquivos::SetPastaCFeVenda(const std::string& AValue) {
  FPastaCFeVenda = SemDelimitadorFinalSAT(AValue);
}
std::string TZUZiSATConfigArquivos::PastaEnvio() { return PastaPadraoSAT(FPastaEnvio, "Enviado"); }
void TZUZiSATConfigArquivos::SetPastaEnvio(const std::string& AValue) { FPastaEnvio = SemDelimitadorFinalSAT(AValue); }

// Without month folders there can be no day folders, so the day flag goes too. Together with
// SetSepararPorDia this keeps the rule CalcPath relies on when it tests the day inside the month
// branch.
void TZUZiSATConfigArquivos::SetSepararPorMes(bool AValue) {
  FSepararPorMes = AValue;
  if (!AValue) FSepararPorDia = false;
}

// Switching the day off leaves the month flag on, even if it was only set by switching the day on.
void TZUZiSATConfigArquivos::SetSepararPorDia(bool AValue) {
  FSepararPorDia = AValue;
  if (AValue) FSepararPorMes = true;
}

void TZUZiSATConfigArquivos::Clear() {
  PrefixoArqCFe = "AD";
  PrefixoArqCFeCanc = "ADC";
  SalvarCFe = false;
  // Emptied folders are not left blank for long: the getters put the default below the program
  // folder back on the next read.
  FPastaCFeCancelamento.clear();
  FPastaCFeVenda.clear();
  SalvarCFeCanc = false;
  SalvarEnvio = false;
  SepararPorCNPJ = false;
  FSepararPorMes = false;
  FSepararPorDia = false;
  SepararPorModelo = false;
}

// Builds the path from the outside in: base folder, CNPJ, model prefix, year, month, day, each
// level only when its option is on. With all of them on, 7 May 2024 ends in ".../CFe/2024/05/07/"
// under the default prefix.
std::string TZUZiSATConfigArquivos::CalcPath(const std::string& APath, const std::string& CNPJ,
                                             platform::TDateTime Data) {
  std::string dir = APath.empty() ? PastaCFeVenda() : APath;
  auto sub = [&dir](const std::string& ANome) { dir = core::AppendTrailingBackslash(dir) + ANome; };
  if (SepararPorCNPJ) {
    std::string digitos = core::TrazSomenteNumeros(CNPJ);
    // A document without a CNPJ is filed under the configured issuer's; when that has no digits
    // either, the level is left out.
    if (digitos.empty()) digitos = core::TrazSomenteNumeros(FOwner.Config().emit_CNPJ);
    if (!digitos.empty()) sub(digitos);
  }
  if (SepararPorModelo) sub(FOwner.PrefixoCFe);
  if (SepararPorAno || FSepararPorMes || FSepararPorDia) {
    const auto p = platform::DecodeDateTime(Data.Value == 0 ? platform::Now() : Data);
    char ano[8], mes[4], dia[4];
    std::snprintf(ano, sizeof ano, "%04d", p.Year);
    std::snprintf(mes, sizeof mes, "%02d", p.Month);
    std::snprintf(dia, sizeof dia, "%02d", p.Day);
    if (SepararPorAno) sub(ano);
    if (FSepararPorMes) {
      // Without a year folder the month carries the year, "202405" instead of "05", so that the
      // same month of two years does not share a folder.
      sub(SepararPorAno ? std::string(mes) : std::string(ano) + mes);
      if (FSepararPorDia) sub(dia);
    }
  }
  dir = core::AppendTrailingBackslash(dir);
  // The hook gets the finished path by reference, and what it leaves there is returned unchanged.
  // It sees the caller's CNPJ and date, so a date of 0 arrives as 0 and not as the current time
  // used above.
  if (FOwner.OnCalcPath) FOwner.OnCalcPath(dir, CNPJ, Data);
  return dir;
}

// --- status texts -----------------------------------------------------------------------

std::string StatusLanToStr(TZUZiSATStatusLan AValue) {
  return TextoEnumSAT(kTZUZiSATStatusLanNomes, static_cast<std::size_t>(AValue));
}
// Does not use EnumDoTextoSAT, whose fallback is value 0: an unknown text would then read as
// lanCONECTADO.
TZUZiSATStatusLan StrToStatusLan(const std::string& AValue) {
  return platform::SameText(platform::Trim(AValue), "CONECTADO") ? TZUZiSATStatusLan::lanCONECTADO
                                                                  : TZUZiSATStatusLan::lanNAO_CONECTADO;
}
std::string NivelBateriaToStr(TZUZiSATNivelBateria AValue) {
  return TextoEnumSAT(kTZUZiSATNivelBateriaNomes, static_cast<std::size_t>(AValue));
}
TZUZiSATNivelBateria StrToNivelBateria(const std::string& AValue) {
  return EnumDoTextoSAT<TZUZiSATNivelBateria>(kTZUZiSATNivelBateriaNomes, AValue);
}
std::string EstadoOperacaoToStr(TZUZiSATEstadoOperacao AValue) {
  return TextoEnumSAT(kTZUZiSATEstadoOperacaoNomes, static_cast<std::size_t>(AValue));
}
TZUZiSATEstadoOperacao StrToEstadoOperacao(const std::string& AValue) {
  return EnumDoTextoSAT<TZUZiSATEstadoOperacao>(kTZUZiSATEstadoOperacaoNomes, AValue);
}

// Assigning a fresh object restores the declared defaults, so a cleared status reads as unblocked,
// battery high and LAN connected.
void TZUZiSATStatus::Clear() { *this = TZUZiSATStatus(); }

// --- TZUZiSATResposta -------------------------------------------------------------------

void TZUZiSATResposta::Clear() {
  codigoDeErro = numeroSessao = codigoDeRetorno = codigoSEFAZ = 0;
  mensagemRetorno.clear();
  mensagemSEFAZ.clear();
  RetornoLst.clear();
  FRetornoStr.clear();
}

// Splits the answer and then places the fields by position. "123456|06000|0000|Emitido|0|OK" gives
// session 123456, return code 6000, error 0, message "Emitido", SEFAZ code 0 and SEFAZ message
// "OK".
void TZUZiSATResposta::SetRetornoStr(const std::string& AValue) {
  Clear();
  FRetornoStr = AValue;
  // Empty fields are kept, since dropping one would shift all those after it. An empty answer
  // still yields one empty field.
  for (std::size_t i = 0;;) {
    const auto p = AValue.find('|', i);
    RetornoLst.push_back(AValue.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) break;
    i = p + 1;
  }
  const std::size_t n = RetornoLst.size();
  if (n >= 2) {
    numeroSessao = InteiroSAT(RetornoLst[0]);
    codigoDeRetorno = InteiroSAT(RetornoLst[1]);
  }
  std::size_t msg = 2;  // zero-based index of the first message field
  if (n >= 3) {
    const std::string t = platform::Trim(RetornoLst[2]);
    // The error code is optional. Exactly four digits in the third field are taken as the code and
    // push the messages one place on; anything else there is already the message, as in
    // "123456|08000|Pronto|0|".
    if (t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos) {
      codigoDeErro = InteiroSAT(t);
      msg = 3;
    }
  }
  if (n >= msg + 3) {
    mensagemRetorno = platform::Trim(RetornoLst[msg]);
    codigoSEFAZ = InteiroSAT(RetornoLst[msg + 1]);
    mensagemSEFAZ = platform::Trim(RetornoLst[msg + 2]);
  } else {
    // Too few fields for the three message parts: the caller gets the whole raw answer as the
    // message, while the numbers read above are kept.
    mensagemRetorno = AValue;
  }
}

// --- TZUZiSAT ---------------------------------------------------------------------------

TZUZiSAT::TZUZiSAT() : FSSL(std::make_unique<invoice::TDFeSSL>()) {
  FConfig = std::make_unique<TZUZiSATConfig>(this);
  FConfigArquivos = std::make_unique<TZUZiSATConfigArquivos>(this);
}

TZUZiSAT::~TZUZiSAT() {
  // Clears the extract's pointer directly, as a friend, because SetSAT could call back into a
  // component that is being destroyed.
  if (FExtrato) FExtrato->FZUZiSAT = nullptr;
}

void TZUZiSAT::SetExtrato(TZUZiSATExtratoClass* AValue) {
  if (AValue == FExtrato) return;
  TZUZiSATExtratoClass* antigo = FExtrato;
  // The field is changed before each SetSAT call. If the extract calls SetExtrato back, the value
  // already matches and the first line returns, which stops the recursion.
  FExtrato = nullptr;
  if (antigo && antigo->SAT()) antigo->SetSAT(nullptr);
  FExtrato = AValue;
  if (AValue && AValue->SAT() != this) AValue->SetSAT(this);
}

void TZUZiSAT::SetNomeDLL(const std::string& AValue) {
  if (AValue == FNomeDLL) return;
  // Trimmed before the delimiter test, so blanks after a folder do not hide its final delimiter.
  FNomeDLL = platform::Trim(AValue);
  if (TerminaComDelimitadorSAT(FNomeDLL)) FNomeDLL += "SAT.DLL";
}

void TZUZiSAT::SetModelo(TZUZiSATModelo AValue) {
  // Setting the model already in use is accepted even while initialised; only a real change is
  // refused.
  if (AValue == FModelo) return;
  if (FInicializado) throw EZUZiSATErro("Não é possível mudar o Modelo com o SAT Inicializado");
  // No integrator component exists in this program.
  if (AValue == TZUZiSATModelo::mfe_Integrador_XML)
    throw EZUZiSATErro("Componente ZUZiIntegrador não atribuido a ZUZiSAT");
  FModelo = AValue;
}

void TZUZiSAT::SetAguardandoResposta(bool AValue) {
  if (AValue == FAguardandoResposta) return;
  FAguardandoResposta = AValue;
  // Fires after the field is updated, and only on a change, so a handler that reads
  // AguardandoResposta sees the new state.
  if (OnAguardandoRespostaChange) OnAguardandoRespostaChange(*this);
}

void TZUZiSAT::VerificaCondicoesImpressao(bool EhCancelamento) {
  if (!FExtrato) throw EZUZiSATErro("Nenhum componente \"ZUZiSATExtrato\" associado");
  if (EhCancelamento) {
    // Either document is enough for a cancellation, whereas the other extracts need the sale
    // itself.
    if (CFeCanc.infCFe.ID.empty() && CFe.infCFe.ID.empty())
      throw EZUZiSATErro("Nenhum CFeCanc ou CFe carregado na memória");
  } else if (CFe.infCFe.ID.empty()) {
    throw EZUZiSATErro("Nenhum CFe carregado na memória");
  }
}

void TZUZiSAT::ImprimirExtrato() {
  // Must come first: it raises when no extract is linked, and the next line uses the pointer
  // unchecked.
  VerificaCondicoesImpressao(false);
  FExtrato->ImprimirExtrato(nullptr);
}

void TZUZiSAT::ImprimirExtratoResumido() {
  VerificaCondicoesImpressao(false);
  FExtrato->ImprimirExtratoResumido(nullptr);
}

void TZUZiSAT::ImprimirExtratoCancelamento() {
  VerificaCondicoesImpressao(true);
  FExtrato->ImprimirExtratoCancelamento(nullptr, nullptr);
}

void TZUZiSAT::DoLog(const std::string& AString) {
  // Starts as false, so a handler that only looks at the text still gets it logged; it must set
  // the flag to keep the line out of the file.
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(AString, tratado);
  if (!tratado) GravaLog(platform::Utf8ToAnsi(AString));
}

void TZUZiSAT::GravaLog(const std::string& AString) {
  if (ArqLOG.empty()) return;
  static const core::FormatSettings kBarrasDoisPontosSAT;
  const std::string linha =
      core::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", platform::Now(), kBarrasDoisPontosSAT) + " - " + AString;
  // A log that cannot be written never fails the caller.
  devices::AcrescentaArquivoLog(ArqLOG, linha + "\r\n");
}

}  // namespace vx::printing
