// State, identification, counters and totals of the Epson printer. Most counters and totals
// come from three answers the driver keeps until an operation changes documents or tables.
#include <chrono>
#include <thread>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// "ddmmyyyy" and "hhnnss" as one value; a text that is not a number raises.
platform::TDateTime EpsonDataHora(const std::string& data, const std::string& hora) {
  auto n = [](const std::string& t, size_t pos, size_t len) { return InteiroECF(t.substr(pos, len)); };
  // The length is checked before any slicing, so a short text raises the same conversion error as
  // a bad one instead of being cut into a wrong date.
  if (data.size() < 8) throw platform::EConvertError("'" + data + "' is not a valid date");
  // The order in the text is day, month, year: "25122023" gives day 25 from offset 0, month 12
  // from offset 2 and year 2023 from offset 4.
  double r = platform::EncodeDate(n(data, 4, 4), n(data, 2, 2), n(data, 0, 2));
  // An empty time is allowed and leaves midnight. Otherwise the time is added as a fraction of a
  // day, so "120000" adds 0.5.
  if (!hora.empty()) {
    if (hora.size() < 6) throw platform::EConvertError("'" + hora + "' is not a valid time");
    r += platform::EncodeTime(n(hora, 0, 2), n(hora, 2, 2), n(hora, 4, 2));
  }
  return r;
}

// An amount's field: hundredths, a sign allowed, blanks for 0.
constexpr TFormaLidaECF kEpsonCentesimos{.Casas = 2, .Sinal = true, .BrancoZero = true};

// An amount in hundredths.
double EpsonCentesimos(const std::string& campo) { return core::RoundWithDec(2, NumeroLidoECF(campo, kEpsonCentesimos)); }

// Looks for each code anywhere in the exception's text, so it depends on the message carrying the
// printer's return code. One match is enough.
bool EpsonRecusa(const std::exception& e, std::initializer_list<const char*> codigos) {
  const std::string m = e.what();
  for (const char* c : codigos)
    if (m.find(c) != std::string::npos) return true;
  return false;
}

}  // namespace

// These three wrappers give the helpers above external linkage, because epson_leituras.cpp reads
// the same date, amount and refusal formats.
platform::TDateTime EpsonLeDataHora(const std::string& data, const std::string& hora) { return EpsonDataHora(data, hora); }
double EpsonLeCentesimos(const std::string& campo) { return EpsonCentesimos(campo); }
bool EpsonRecusou(const std::exception& e, std::initializer_list<const char*> codigos) {
  return EpsonRecusa(e, codigos);
}

// Builds one command in the shared fsEpsonComando and sends it. The answer is then read from
// fsEpsonResposta, which the next command replaces, so a caller copies what it needs before
// sending again. A null extension or a timeOut of 0 or less leaves that setting untouched.
void DUVIvUZEEpson::Envia(const char* codigo, const char* extensao, std::vector<std::string> params,
                          int32_t timeOut) {
  fsEpsonComando.SetComando(codigo);
  if (extensao != nullptr) fsEpsonComando.SetExtensao(extensao);
  for (const auto& p : params) fsEpsonComando.AddParamString(p);
  if (timeOut > 0) fsEpsonComando.SetTimeOut(timeOut);
  EnviaComando("");
}

// Loads the kept answer for this code into fsEpsonResposta before picking the field. This
// displaces the last reply, and it lets a caller read neighbouring fields of the same answer
// straight afterwards.
std::string DUVIvUZEEpson::CampoCache(std::string& ret, const char* codigo, size_t i) {
  fsEpsonResposta.SetResposta(RetCache(ret, codigo));
  const auto& p = fsEpsonResposta.Params();
  // A missing field raises with its index and command, so a short answer cannot pass for an empty
  // counter or a zero total.
  if (i >= p.size())
    throw EZUZiECFErro("Campo " + std::to_string(i) + " ausente na resposta de " + codigo);
  return p[i];
}

// The index is the field's position in the 0906 answer. The text counts hundredths, so "12345"
// reads as 123.45.
double DUVIvUZEEpson::TotalCache0906(size_t i) { return EpsonCentesimos(CampoCache(fsRet0906, "0906", i)); }

// --- state -------------------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEEpson::GetEstado() {
  // fpEstado is set ahead of each step that can leave early: not initialised while inactive, then
  // unknown while the printer is being asked. If the query raises, the member stays at unknown
  // rather than at an old state.
  fpEstado = estNaoInicializada;
  if (!fpAtivo) return fpEstado;
  fpEstado = estDesconhecido;
  try {
    Envia("0810");
  } catch (const std::exception& e) {
    // A refusal with 0106 counts as an unknown state, not as an error. Other failures go up to the
    // caller.
    if (EpsonRecusa(e, {"0106"})) return fpEstado;
    throw;
  }
  // The status word and field 0 are both taken now, because the 0A0A query further down replaces
  // the response.
  const int32_t fiscal = fsEpsonResposta.StatusFiscal();
  const std::string campo0 = fsEpsonResposta.Param(0);
  const int32_t doc = fiscal & 0x0F;
  DUVIvUZEEstado e = estDesconhecido;
  // Both top bits must be set before the rest is interpreted: 0xC001 goes on with document code 1,
  // while 0x8001 stays unknown.
  if ((fiscal & 0xC000) != 0xC000) {
    e = estDesconhecido;
  } else if (doc == 0x1) {
    Envia("0A0A");
    // The driver's own payment flag decides first. Without it, field 10 is compared as text: "0"
    // or "1" means still selling, "2" or above means paying.
    if (fsEmPagamento)
      e = estPagamento;
    else
      e = fsEpsonResposta.Param(10) < "2" ? estVenda : estPagamento;
  } else if (doc == 0x8) {
    e = estNaoFiscal;
  } else if (doc == 0x2 || doc == 0x3 || doc == 0x4) {
    e = estRelatorio;
  } else if (campo0 == "2") {
    // Field 0 counts only when none of the document codes above matched, so an open document hides
    // a block or a pending X or Z.
    e = estBloqueada;
  } else if (campo0 == "4") {
    e = estRequerZ;
  } else if (campo0 == "3") {
    e = estRequerX;
  } else {
    // Free needs document code 0 as well as a field 0 other than 2, 3 or 4. An unlisted code such
    // as 5 gives unknown.
    e = doc == 0 ? estLivre : estDesconhecido;
  }
  fpEstado = e;
  return e;
}

void DUVIvUZEEpson::CorrigeEstadoErro(bool Reducao) {
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  // The base class tries its own correction first; 0210 is sent only if the printer is still not
  // free after it.
  if (GetEstado() != estLivre) {
    try {
      Envia("0210");
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the last resort may fail too
    }
  }
  // Runs even when 0210 failed, since the base correction may already have changed documents and
  // made the kept counters stale.
  ZeraCache(true);
}

// --- dates -------------------------------------------------------------------------------------

platform::TDateTime DUVIvUZEEpson::GetDataHora() {
  Envia("0502");
  return EpsonDataHora(fsEpsonResposta.Param(0), fsEpsonResposta.Param(1));
}

platform::TDateTime DUVIvUZEEpson::GetDataMovimento() {
  // CampoCache must run first: it puts the 080A answer in fsEpsonResposta, and the next line takes
  // the time from field 1 of that answer.
  const std::string data = CampoCache(fsRet080A, "080A", 0);
  return EpsonDataHora(data, fsEpsonResposta.Param(1));
}

platform::TDateTime DUVIvUZEEpson::GetDataHoraUltimaReducaoZ() {
  // Same pairing as in GetDataMovimento, with the last reduction's date in field 2 and its time in
  // field 3.
  const std::string data = CampoCache(fsRet080A, "080A", 2);
  return EpsonDataHora(data, fsEpsonResposta.Param(3));
}

platform::TDateTime DUVIvUZEEpson::GetDataHoraSB() {
  try {
    return DUVIvUZEClass::GetDataHoraSB();
  } catch (const std::exception&) {
    // When the base class cannot supply the value, field 8 of the 0402 answer is used as a date
    // alone, so the time is midnight.
    return EpsonDataHora(GetRet0402(8), "");
  }
}

// --- identification ----------------------------------------------------------------------------

std::string DUVIvUZEEpson::GetNumSerie() { return GetRet0402(0); }
std::string DUVIvUZEEpson::GetNumSerieMFD() { return GetRet0402(1); }

std::string DUVIvUZEEpson::GetNumLoja() {
  // One 0507 answer fills seven members, and fsNumLoja is the mark that it was read. If the store
  // field holds no digits the mark stays empty and the next call asks again.
  if (fsNumLoja.empty()) {
    Envia("0507");
    const auto& r = fsEpsonResposta;
    fsCliche = platform::Trim(r.Param(0));
    fsCNPJ = platform::Trim(r.Param(5));
    fsIE = platform::Trim(r.Param(6));
    fsIM = platform::Trim(r.Param(7));
    fsNumECF = r.Param(8);
    fsNumLoja = core::TrazSomenteNumeros(r.Param(9));
    fsUsuarioAtual = platform::Trim(r.Param(11));
  }
  return fsNumLoja;
}

namespace {
// Takes the member by reference, so the value GetNumLoja stores is visible in the return. Once the
// store number is known, a field the printer left blank stays blank without another query.
std::string& EpsonIdentificacao(std::string& campo, DUVIvUZEEpson& d) {
  if (campo.empty()) d.GetNumLoja();
  return campo;
}
}  // namespace

std::string DUVIvUZEEpson::GetNumECF() { return EpsonIdentificacao(fsNumECF, *this); }
std::string DUVIvUZEEpson::GetCNPJ() { return EpsonIdentificacao(fsCNPJ, *this); }
std::string DUVIvUZEEpson::GetIE() { return EpsonIdentificacao(fsIE, *this); }
std::string DUVIvUZEEpson::GetIM() { return EpsonIdentificacao(fsIM, *this); }
std::string DUVIvUZEEpson::GetCliche() { return EpsonIdentificacao(fsCliche, *this); }
std::string DUVIvUZEEpson::GetUsuarioAtual() { return EpsonIdentificacao(fsUsuarioAtual, *this); }

// --- counters and totals -----------------------------------------------------------------------

std::string DUVIvUZEEpson::GetNumCupom() { return CampoCache(fsRet0907, "0907", 0); }
// The index in these getters is the field's position in the kept 0907 answer, returned as the
// printer's text without conversion.
std::string DUVIvUZEEpson::GetNumCRZ() { return CampoCache(fsRet0907, "0907", 1); }
std::string DUVIvUZEEpson::GetNumCRO() { return CampoCache(fsRet0907, "0907", 2); }
std::string DUVIvUZEEpson::GetNumGNF() { return CampoCache(fsRet0907, "0907", 3); }
std::string DUVIvUZEEpson::GetNumCDC() { return CampoCache(fsRet0907, "0907", 4); }
std::string DUVIvUZEEpson::GetNumGNFC() { return CampoCache(fsRet0907, "0907", 5); }
std::string DUVIvUZEEpson::GetNumGRG() { return CampoCache(fsRet0907, "0907", 6); }
std::string DUVIvUZEEpson::GetNumCCF() { return CampoCache(fsRet0907, "0907", 7); }
std::string DUVIvUZEEpson::GetNumCFC() { return CampoCache(fsRet0907, "0907", 8); }
std::string DUVIvUZEEpson::GetNumCFD() { return CampoCache(fsRet0907, "0907", 9); }
// The index jumps from 9 to 11; field 10 has no getter in this group.
std::string DUVIvUZEEpson::GetNumNCN() { return CampoCache(fsRet0907, "0907", 11); }
// This and the next getter share the 080A answer with the movement and last reduction dates.
std::string DUVIvUZEEpson::GetNumCOOInicial() { return CampoCache(fsRet080A, "080A", 4); }
std::string DUVIvUZEEpson::GetNumReducoesZRestantes() { return CampoCache(fsRet080A, "080A", 7); }

// These indexes are positions in the 0906 answer. Fields 4, 7 and 10 are passed over, so the
// numbering is not continuous and must not be closed up.
double DUVIvUZEEpson::GetGrandeTotal() { return TotalCache0906(0); }
double DUVIvUZEEpson::GetVendaBruta() { return TotalCache0906(1); }
double DUVIvUZEEpson::GetTotalCancelamentos() { return TotalCache0906(2); }
double DUVIvUZEEpson::GetTotalDescontos() { return TotalCache0906(3); }
double DUVIvUZEEpson::GetTotalCancelamentosISSQN() { return TotalCache0906(5); }
double DUVIvUZEEpson::GetTotalDescontosISSQN() { return TotalCache0906(6); }
double DUVIvUZEEpson::GetTotalAcrescimos() { return TotalCache0906(8); }
double DUVIvUZEEpson::GetTotalAcrescimosISSQN() { return TotalCache0906(9); }
double DUVIvUZEEpson::GetTotalCancelamentosOPNF() { return TotalCache0906(11); }
double DUVIvUZEEpson::GetTotalDescontosOPNF() { return TotalCache0906(12); }
double DUVIvUZEEpson::GetTotalAcrescimosOPNF() { return TotalCache0906(13); }
double DUVIvUZEEpson::GetTotalTroco() { return TotalCache0906(14); }
double DUVIvUZEEpson::GetTotalSubstituicaoTributaria() { return TotalCache0906(15); }
double DUVIvUZEEpson::GetTotalIsencao() { return TotalCache0906(16); }
double DUVIvUZEEpson::GetTotalNaoTributado() { return TotalCache0906(17); }
double DUVIvUZEEpson::GetTotalSubstituicaoTributariaISSQN() { return TotalCache0906(18); }
double DUVIvUZEEpson::GetTotalIsencaoISSQN() { return TotalCache0906(19); }
double DUVIvUZEEpson::GetTotalNaoTributadoISSQN() { return TotalCache0906(20); }

int32_t DUVIvUZEEpson::GetNumUltimoItem() {
  try {
    Envia("0903");
  } catch (const std::exception& e) {
    // A refusal with 0102 is reported as item 0 instead of an error.
    if (EpsonRecusa(e, {"0102"})) return 0;
    throw;
  }
  fpRespostasComando->AddField("NumUltItem", fsEpsonResposta.Param(0));
  return InteiroECFDef(fsEpsonResposta.Param(0), 0);
}

platform::Decimal DUVIvUZEEpson::GetSubTotal() {
  bool publicado = true;
  try {
    // FieldByName raising is the test for absence. A subtotal already published in
    // fpRespostasComando is returned without asking the printer.
    fpRespostasComando->FieldByName("SubTotal");
  } catch (const std::exception&) {
    publicado = false;
  }
  if (publicado) return fpRespostasComando->AsDecimal("SubTotal", kEpsonCentesimos);
  const char* cmd = GetEstado() == estNaoFiscal ? "0E03" : "0A03";
  try {
    Envia(cmd);
  } catch (const std::exception&) {
    // The return code is compared exactly here, not searched for in the message. Both codes give a
    // zero subtotal, which is not published, so the next call asks again.
    const std::string r = fsEpsonResposta.Retorno();
    if (r == "0102" || r == "0A13") return DecimalECF(0);
    throw;
  }
  // Kept for the next reading only once it reads as a subtotal.
  const platform::Decimal subtotal = DecimalLidoECF(fsEpsonResposta.Param(0), kEpsonCentesimos);
  fpRespostasComando->AddField("SubTotal", fsEpsonResposta.Param(0));
  return subtotal;
}

double DUVIvUZEEpson::GetTotalPago() {
  const char* cmd = GetEstado() == estNaoFiscal ? "0E0B" : "0A0A";
  try {
    Envia(cmd);
  } catch (const std::exception&) {
    const std::string r = fsEpsonResposta.Retorno();
    // On these two refusals the amount the driver itself has added up in fsTotalPago stands in for
    // the printer's figure.
    if (r == "0102" || r == "0202") return fsTotalPago;
    throw;
  }
  return EpsonCentesimos(fsEpsonResposta.Param(2));
}

bool DUVIvUZEEpson::GetPoucoPapel() {
  Envia("0001");
  // Either bit 0 or bit 2 reports low paper: a status of 0x4 gives true, 0x2 gives false.
  return (fsEpsonResposta.StatusPrinter() & 0x5) != 0;
}

bool DUVIvUZEEpson::GetHorarioVerao() {
  Envia("0511");
  return fsEpsonResposta.Param(0) == "S";
}

bool DUVIvUZEEpson::GetParamDescontoISSQN() {
  Envia("0513");
  return fsEpsonResposta.Param(0) == "S";
}

DUVIvUZETipoDocumento DUVIvUZEEpson::GetTipoUltimoDocumento() {
  Envia("0908");
#define EPSON_PESO(doc, peso)
#define EPSON_TIPO(tipo, doc) {tipo, doc},
  // The shared .inc list is expanded with only EPSON_TIPO producing entries. DocumentosToNum
  // expands the same list with only EPSON_PESO, so both tables come from one source.
  static const std::pair<int32_t, DUVIvUZETipoDocumento> kTipos[] = {
#include "fiscalprinter/drivers/epson/epson_documentos.inc"
  };
#undef EPSON_PESO
#undef EPSON_TIPO
  // An unreadable type becomes 0 and is looked up like the others; without a match the result is
  // docNenhum.
  const int32_t tipo = InteiroECFDef(fsEpsonResposta.Param(0), 0);
  for (const auto& [t, doc] : kTipos)
    if (t == tipo) return doc;
  return docNenhum;
}

}  // namespace vx::fiscalprinter
