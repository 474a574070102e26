// The ESC/ECF printer's tables (rates, non-taxed totals, payment forms, management reports,
// non-fiscal receipt kinds) and their programming, its state and flags, and the counters,
// totals and identification read from its information registers or the answer cache.
#include <cctype>
#include <cmath>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/escecf/escecf.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Drops whatever is not an ASCII digit, so "18,00" becomes "1800" and can be read as one integer.
// A text without digits gives an empty string, and the caller's default then applies.
std::string EscECFDigitos(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  // Nothing here limits the length; a run of digits too long for an integer is left to the parser
  // that receives it.
  return r;
}

// A table load that fails after the register read leaves the table absent.
template <class L, class F>
void EscECFMonta(std::shared_ptr<L>& lista, F&& monta) {
  try {
    monta();
  } catch (...) {
    // The callback adds entries to the live list one by one, so an exception halfway leaves it
    // partly filled. Dropping the pointer keeps later lookups from taking that half for the whole
    // table, and the error still reaches the caller.
    lista.reset();
    throw;
  }
}

}  // namespace

// A field that does not parse gives padrao instead of raising, so one bad total does not abort the
// load of a whole table.
double EscECFValor(const std::string& texto, double padrao) {
  double v = 0;
  return TryValorECF(platform::Trim(texto), 2, v) ? v : padrao;
}

// The double is turned into a Decimal first and then scaled through the same two-place field as
// the overload below, so both agree on an amount.
int64_t EscECFCentesimos(double valor) {
  return UnidadesCampoECF(platform::Decimal::DeDouble(valor), devices::CampoNumerico("escecf", 2, 0));
}

int64_t EscECFCentesimos(const platform::Decimal& valor) {
  return UnidadesCampoECF(valor, devices::CampoNumerico("escecf", 2, 0));
}

// The default must suit the caller: 0 for counters and totals, but -1 where 0 is a meaningful
// value, as in the phase read by GetEstado.
int64_t EscECFInteiro(const std::string& texto, int64_t padrao) {
  int64_t n = 0;
  return TryInteiro64ECF(platform::Trim(texto), n) ? n : padrao;
}

// Reads fixed positions, day, month, four-digit year, then hour, minute and second when comHora is
// set. "05032024143015" gives 5 March 2024, 14:30:15. Text after the fourteenth character is
// ignored.
platform::TDateTime EscECFData(const std::string& t, bool comHora) {
  // The start is clamped to the text's length because substr throws when it lies beyond the end. A
  // short answer therefore yields an empty piece, which reads as -1.
  auto n = [&](size_t pos, size_t len) { return static_cast<int>(EscECFInteiro(t.substr(std::min(pos, t.size()), len), -1)); };
  platform::DateParts d;
  d.Day = n(0, 2);
  d.Month = n(2, 2);
  d.Year = n(4, 4);
  if (comHora) {
    d.Hour = n(8, 2);
    d.Minute = n(10, 2);
    d.Second = n(12, 2);
  }
  platform::TDateTime r = 0;
  // A piece that came out as -1 or an impossible date ends here as 0 rather than as an exception,
  // so callers must treat 0 as "no date".
  if (!platform::TryEncodeDateTime(d, r)) return 0;
  return r;
}

// Used both when a description is programmed and when one is searched for, so a long or accented
// name is compared in the same shortened form that was sent to the printer.
std::string DUVIvUZEEscECF::AjustaDescricao(const std::string& Descricao) {
  const std::string sem = TiraAcentos(Descricao);
  // First 15 characters, not bytes: a letter left unconverted is never split.
  std::string r;
  int n = 0;
  for (size_t i = 0; i < sem.size(); ++i) {
    const auto c = static_cast<unsigned char>(sem[i]);
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The loop stops at the
    // first byte of the sixteenth character, before adding it, so the fifteenth keeps all its
    // bytes.
    if ((c & 0xC0) != 0x80 && ++n > 15) break;
    r += sem[i];
  }
  return r;
}

// The register is read first because Param looks into the answer that read leaves in
// fsEscECFResposta. Positions count from zero.
std::string DUVIvUZEEscECF::LeParametro(const std::string& r, size_t p) {
  RetornaInfoECF(r);
  return fsEscECFResposta->Param(p);
}

// Takes the parameter as an amount with two decimals, where a sign is accepted and a blank stands
// for zero.
double DUVIvUZEEscECF::LeValor(const std::string& r, size_t p) {
  return NumeroLidoECF(LeParametro(r, p), {.Casas = 2, .Sinal = true, .BrancoZero = true});
}

// Picks the slot for a new entry: an explicit numeric Posicao wins, otherwise one past the last
// entry, or 1 when the table is absent or empty. With five entries, a last Indice of "07" gives 8,
// while one that is not a plain number, such as a rate's "T03", falls back to the count and gives
// 6.
template <class L>
int64_t DUVIvUZEEscECF::PosicaoPrograma(const std::shared_ptr<L>& lista, const std::string& Posicao) const {
  int64_t n = 0;
  // The number is taken as given, without a range check; text that is not a number means "append"
  // and raises nothing.
  if (core::TryStrToInt64(platform::Trim(Posicao), n)) return n;
  if (lista == nullptr || lista->Count() == 0) return 1;
  const auto& ultimo = (*lista)[lista->Count() - 1];
  return EscECFInteiro(ultimo->Indice, lista->Count()) + 1;
}

// --- rates -------------------------------------------------------------------------------------

void DUVIvUZEEscECF::CarregaAliquotas() {
  // The register is read before the table is rebuilt, so an error that leaves this block skips
  // both the base call and the refill.
  try {
    RetornaInfoECF("5");
  } catch (const EZUZiECFSemResposta&) {
    // An Epson printer without rates refuses the register; the table is then empty.
    if (!(IsEpson() && fsEscECFResposta->CAT() == 2 && fsEscECFResposta->RET().ECF() == 1)) throw;
  }
  DUVIvUZEClass::CarregaAliquotas();
  EscECFMonta(fpAliquotas, [this] {
    const auto& p = fsEscECFResposta->Params();
    // Each rate takes four parameters: number, type, rate and total. The integer division ignores
    // an incomplete group at the end, so nine parameters give two rates.
    for (size_t i = 0; i < p.size() / 4; ++i) {
      auto a = std::make_shared<DUVIvUZEAliquota>();
      const std::string& tipo = p[4 * i + 1];
      // An empty type becomes a space, since tipo[0] of an empty string would give a null
      // character that ends up inside Indice.
      a->SetTipo(tipo.empty() ? ' ' : tipo[0]);
      // The type letter goes in front of the printer's number, so type T with number "03" is
      // indexed as "T03".
      a->Indice = std::string(1, a->Tipo()) + p[4 * i];
      a->Aliquota = DecimalECF(EscECFInteiro(EscECFDigitos(p[4 * i + 2]), 0), 2);
      a->Total = EscECFValor(p[4 * i + 3]);
      fpAliquotas->Add(a);
      a->Sequencia = static_cast<uint8_t>(i);
    }
  });
}

// The rate register carries the totals too, so refreshing them rebuilds the whole table. A rate
// object obtained before the call keeps its old total.
void DUVIvUZEEscECF::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZEEscECF::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  // The rate is formatted before the command is started, so a value the field cannot hold fails
  // with nothing sent.
  const std::string valor = EscreveCampoECF(Aliquota, devices::CampoNumerico(devices::TCampoId::EscEcfAliquota));
  // GetAliquotas may have to load the table, which reads a register, so the position is settled
  // before SetCMD and the parameters that follow it.
  const int64_t posicao = PosicaoPrograma(GetAliquotas(), Posicao);
  fsEscECFComando->SetCMD(81);
  fsEscECFComando->AddParamInteger(posicao);
  fsEscECFComando->AddParamString(std::string(1, platform::UpperAscii(Tipo)));
  fsEscECFComando->AddParamString(valor);
  EnviaComando("");
  // Reading the table back shows the new rate under the index the printer gave it, instead of a
  // local copy that could differ.
  CarregaAliquotas();
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEEscECF::AchaICMSAliquota(std::string& Aliquota) {
  // Rewrites the caller's string in place for S and T codes: the letter is doubled and up to two
  // following characters are padded to two, so "t3" becomes "TT03". Other codes go to the base
  // search as they came.
  const char tipo = Aliquota.empty() ? '\0' : platform::UpperAscii(Aliquota[0]);
  if (tipo == 'S' || tipo == 'T')
    Aliquota = std::string(2, tipo) + core::LPad(Aliquota.substr(std::min<size_t>(1, Aliquota.size()), 2), '0', 2);
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

// --- non-taxed totals --------------------------------------------------------------------------

void DUVIvUZEEscECF::CarregaTotalizadoresNaoTributados() {
  RetornaInfoECF("6|0");
  fpTotalizadoresNaoTributados = std::make_shared<DUVIvUZETotalizadoresNaoTributados>();
  const auto& p = fsEscECFResposta->Params();
  // Parameters come in pairs of index and total. Testing i + 1 drops a last index that has no
  // total instead of reading past the end.
  for (size_t i = 0; i + 1 < p.size(); i += 2) {
    auto t = fpTotalizadoresNaoTributados->New();
    t->Indice = p[i];
    // An S anywhere in the index marks the entry as type S, so "IS1" gets S and "I1" gets T.
    t->SetTipo(p[i].find('S') != std::string::npos ? 'S' : 'T');
    t->Total = EscECFValor(p[i + 1]);
  }
}

void DUVIvUZEEscECF::LerTotaisTotalizadoresNaoTributados() { CarregaTotalizadoresNaoTributados(); }

// The table is reloaded on every call, so each getter below costs a register read but returns the
// current sum.
double DUVIvUZEEscECF::SomaNaoTributados(const char* Prefixo) {
  CarregaTotalizadoresNaoTributados();
  return SomaTotalizadorNaoTributadoIndice(Prefixo);
}

double DUVIvUZEEscECF::GetTotalIsencao() { return SomaNaoTributados("I"); }
double DUVIvUZEEscECF::GetTotalNaoTributado() { return SomaNaoTributados("N"); }
double DUVIvUZEEscECF::GetTotalSubstituicaoTributaria() { return SomaNaoTributados("F"); }
double DUVIvUZEEscECF::GetTotalIsencaoISSQN() { return SomaNaoTributados("IS"); }
double DUVIvUZEEscECF::GetTotalNaoTributadoISSQN() { return SomaNaoTributados("NS"); }
double DUVIvUZEEscECF::GetTotalSubstituicaoTributariaISSQN() { return SomaNaoTributados("FS"); }

// --- payment forms -----------------------------------------------------------------------------

void DUVIvUZEEscECF::CarregaFormasPagamento() {
  RetornaInfoECF("14");
  DUVIvUZEClass::CarregaFormasPagamento();
  EscECFMonta(fpFormasPagamentos, [this] {
    const auto& p = fsEscECFResposta->Params();
    // Three parameters per form: index, description and the linked-receipt flag, which is on only
    // for exactly "1".
    for (size_t a = 0; a < p.size() / 3; ++a) {
      auto f = fpFormasPagamentos->New();
      f->Indice = p[3 * a];
      f->Descricao = p[3 * a + 1];
      f->PermiteVinculado = p[3 * a + 2] == "1";
    }
  });
}

void DUVIvUZEEscECF::LerTotaisFormaPagamento() {
  // The table must be loaded before register 7 is read. A load triggered later, inside the loop,
  // would replace the shared answer that p refers to.
  GetFormasPagamentos();
  RetornaInfoECF("7");
  const auto& p = fsEscECFResposta->Params();
  for (size_t a = 0; a < p.size() / 2; ++a) {
    // Going through an integer strips leading zeros, so "01" is searched as "1". Indices without a
    // form are skipped, and a form missing from the answer keeps its earlier total.
    if (auto f = AchaFPGIndice(std::to_string(EscECFInteiro(p[2 * a], 0)))) f->Total = EscECFValor(p[2 * a + 1]);
  }
}

// Descricao is also an output: the caller gets back the shortened text that was actually sent.
void DUVIvUZEEscECF::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  Descricao = AjustaDescricao(Descricao);
  // As with the rates, the table is fetched before the command is started because loading it reads
  // a register.
  const int64_t posicao = PosicaoPrograma(GetFormasPagamentos(), Posicao);
  fsEscECFComando->SetCMD(84);
  fsEscECFComando->AddParamInteger(posicao);
  fsEscECFComando->AddParamString(Descricao);
  fsEscECFComando->AddParamInteger(PermiteVinculado ? 1 : 0);
  EnviaComando("");
  CarregaFormasPagamento();
}

std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZEEscECF::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                                         bool IgnorarCase, bool IgnorarAcentos) {
  return DUVIvUZEClass::AchaFPGDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase, IgnorarAcentos);
}

// --- management reports ------------------------------------------------------------------------

void DUVIvUZEEscECF::CarregaRelatoriosGerenciais() {
  RetornaInfoECF("13");
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  EscECFMonta(fpRelatoriosGerenciais, [this] {
    const auto& p = fsEscECFResposta->Params();
    // Pairs of index and description; the counters come from another register, in
    // LerTotaisRelatoriosGerenciais.
    for (size_t a = 0; a < p.size() / 2; ++a) {
      auto r = fpRelatoriosGerenciais->New();
      r->Indice = p[2 * a];
      r->Descricao = p[2 * a + 1];
    }
  });
}

void DUVIvUZEEscECF::LerTotaisRelatoriosGerenciais() {
  // Loaded first for the same reason as the payment forms: the loop below works on the shared
  // answer.
  GetRelatoriosGerenciais();
  RetornaInfoECF("2");
  const auto& p = fsEscECFResposta->Params();
  // Entries are matched by index and not by position, so the two registers need not list the
  // reports in the same order.
  for (size_t a = 0; a < p.size() / 2; ++a)
    if (auto r = AchaRGIndice(p[2 * a])) r->Contador = static_cast<int32_t>(EscECFInteiro(p[2 * a + 1], 0));
}

void DUVIvUZEEscECF::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) {
  Descricao = AjustaDescricao(Descricao);
  const int64_t posicao = PosicaoPrograma(GetRelatoriosGerenciais(), Posicao);
  fsEscECFComando->SetCMD(86);
  fsEscECFComando->AddParamInteger(posicao);
  fsEscECFComando->AddParamString(Descricao);
  EnviaComando("");
  CarregaRelatoriosGerenciais();
}

std::shared_ptr<DUVIvUZERelatorioGerencial> DUVIvUZEEscECF::AchaRGDescricao(const std::string& Descricao,
                                                                            bool BuscaExata, bool IgnorarCase) {
  return DUVIvUZEClass::AchaRGDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase);
}

// --- non-fiscal receipt kinds ------------------------------------------------------------------

void DUVIvUZEEscECF::CarregaComprovantesNaoFiscais() {
  RetornaInfoECF("12");
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  EscECFMonta(fpComprovantesNaoFiscais, [this] {
    const auto& p = fsEscECFResposta->Params();
    for (size_t a = 0; a < p.size() / 2; ++a) {
      auto c = fpComprovantesNaoFiscais->New();
      c->Indice = p[2 * a];
      c->Descricao = p[2 * a + 1];
    }
  });
}

void DUVIvUZEEscECF::LerTotaisComprovanteNaoFiscal() {
  // Ensures the table exists before register 3 fills the shared answer.
  GetComprovantesNaoFiscais();
  RetornaInfoECF("3");
  const auto& p = fsEscECFResposta->Params();
  // Three parameters per kind: index, counter and total. An unreadable counter or total becomes 0
  // and does not stop the others.
  for (size_t a = 0; a < p.size() / 3; ++a) {
    if (auto c = AchaCNFIndice(p[3 * a])) {
      c->Contador = static_cast<int32_t>(EscECFInteiro(p[3 * a + 1], 0));
      c->Total = EscECFValor(p[3 * a + 2]);
    }
  }
}

void DUVIvUZEEscECF::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                  const std::string& Posicao) {
  Descricao = AjustaDescricao(Descricao);
  const int64_t posicao = PosicaoPrograma(GetComprovantesNaoFiscais(), Posicao);
  fsEscECFComando->SetCMD(85);
  fsEscECFComando->AddParamInteger(posicao);
  fsEscECFComando->AddParamString(Descricao);
  // Only "-" selects "S"; any other Tipo, the empty one included, is sent as "E".
  fsEscECFComando->AddParamString(Tipo == "-" ? "S" : "E");
  EnviaComando("");
  CarregaComprovantesNaoFiscais();
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEEscECF::AchaCNFDescricao(const std::string& Descricao,
                                                                               bool BuscaExata, bool IgnorarCase) {
  return DUVIvUZEClass::AchaCNFDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase);
}

// --- state and flags ---------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEEscECF::GetEstado() {
  // Builds the state in stages: the printer's phase first, then maker flags, the driver's own
  // payment flag, and finally the blocking and Z registers. The later stages refine only the
  // states they test for, so their order matters.
  fpEstado = estNaoInicializada;
  if (!fpAtivo) return fpEstado;
  fpEstado = estDesconhecido;
  // The state found so far is kept also when a later read fails.
  const int64_t fase = EscECFInteiro(RetornaInfoECF("16|5"), -1);
  // An unreadable phase arrives as -1 and stays unknown; a default of 0 would have reported the
  // printer as free.
  switch (fase) {
    case 0: fpEstado = estLivre; break;
    case 10: fpEstado = estVenda; break;
    case 11: case 12: case 13: case 21: case 22: case 23: fpEstado = estPagamento; break;
    case 20: fpEstado = estNaoFiscal; break;
    case 30: case 31: case 32: fpEstado = estRelatorio; break;
    default: break;
  }
  // The maker's byte belongs to the phase answer just received, so it must be read before another
  // register replaces it. Bit 0x10 is tested first: with both bits set, blocked wins over Z
  // required.
  if (IsDaruma() && fpEstado == estLivre) {
    const uint8_t fabricante = fsEscECFResposta->RET().Fabricante();
    if (fabricante & 0x10) return fpEstado = estBloqueada;
    if (fabricante & 0x20) return fpEstado = estRequerZ;
  }
  // The printer may still report a sale while the driver has already begun the payment;
  // fsEmPagamento settles it.
  if (fpEstado == estVenda && fsEmPagamento) fpEstado = estPagamento;
  // Sale, payment, non-fiscal and report states are already conclusive, so the extra reads are
  // spent only on free and unknown.
  if (fpEstado == estDesconhecido || fpEstado == estLivre) {
    if (EscECFInteiro(RetornaInfoECF("16|4"), 0) == 3) fpEstado = estBloqueada;
  }
  if (fpEstado == estLivre || fpEstado == estBloqueada) {
    RetornaInfoECF("8");
    const auto& p = fsEscECFResposta->Params();
    // The second field of register 8 refines free and blocked; when it is missing it counts as 0.
    const int64_t z = EscECFInteiro(p.size() > 1 ? p[1] : "", 0);
    if (z == 2) {
      fpEstado = estRequerZ;
      if (IsBematech()) {
        RetornaInfoECF("99|10");
        const auto& b = fsEscECFResposta->Params();
        // On a Bematech a due Z can still turn into blocked, when bit 0x08 of this register's
        // first field is set.
        if (EscECFInteiro(b.empty() ? "" : b[0], 0) & 0x08) fpEstado = estBloqueada;
      }
    } else if (fpEstado == estBloqueada && z == 0 && IsEpson()) {
      RetornaInfoECF("99|21");
      const auto& e = fsEscECFResposta->Params();
      // For an Epson that looks blocked with z at 0, an "S" in the twelfth field means a Z
      // reduction is due; otherwise it stays blocked.
      if (e.size() > 11 && e[11] == "S") fpEstado = estRequerZ;
    } else if (fpEstado == estBloqueada && (z == 0 || z == 1)) {
      // The block is lifted for z 0 or 1, so "16|4" answering 3 followed by z = 1 ends as free.
      // Other values, such as 3, keep it blocked.
      fpEstado = estLivre;
    }
  }
  return fpEstado;
}

bool DUVIvUZEEscECF::GetGavetaAberta() { return RetornaInfoECF("16|1") == "1"; }

// This compares text, not numbers: "1" is above "0", while "0" and an empty answer are not.
bool DUVIvUZEEscECF::GetPoucoPapel() { return RetornaInfoECF("16|2") > "0"; }

bool DUVIvUZEEscECF::GetHorarioVerao() {
  const std::string r = RetornaInfoECF("9");
  // The flag is the last character of the date and time register, the one GetDataHora reads too;
  // that reader stops before it.
  return !r.empty() && platform::UpperAscii(r.back()) == 'V';
}

// Toggles from what the printer reports now, so it costs a register read before the command.
void DUVIvUZEEscECF::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEEscECF::MudaHorarioVerao(bool EHorarioVerao) {
  fsEscECFComando->SetCMD(80);
  fsEscECFComando->AddParamInteger(EHorarioVerao ? 1 : 0);
  EnviaComando("");
}

DUVIvUZETipoDocumento DUVIvUZEEscECF::GetTipoUltimoDocumento() {
  if (!IsEpson()) return DUVIvUZEClass::GetTipoUltimoDocumento();
  RetornaInfoECF("99|09");
  const auto& p = fsEscECFResposta->Params();
  // A missing or unreadable code counts as 0 and, like the codes not listed, gives docNenhum.
  switch (EscECFInteiro(p.empty() ? "" : p[0], 0)) {
    case 1: return docCF;
    case 2: return docRZ;
    case 3: return docLX;
    case 5: return docLMF;
    case 22: return docCupomAdicional;
    case 23: return docCFCancelamento;
    case 24: return docCNF;
    case 25: return docCNFCancelamento;
    case 26: return docEstornoPagto;
    case 27: return docCCD;
    case 28: return docEstornoCCD;
    case 29: return docRG;
    default: return docNenhum;
  }
}

// --- counters, totals and identification -------------------------------------------------------

#define ESCECF_LEITURA_texto(g, r, p) \
  std::string DUVIvUZEEscECF::g() { return LeParametro(r, p); }
// The position p is unused here, but the parameter has to stay because ESCECF_LEITURA hands the
// same arguments to all three forms.
#define ESCECF_LEITURA_registro(g, r, p) \
  std::string DUVIvUZEEscECF::g() { return RetornaInfoECF(r); }
#define ESCECF_LEITURA_valor(g, r, p) \
  double DUVIvUZEEscECF::g() { return LeValor(r, p); }
// Pastes forma onto the macro name to choose how a getter reads: texto takes one parameter,
// registro the whole answer and valor an amount. The included list expands through it.
#define ESCECF_LEITURA(forma, g, r, p) ESCECF_LEITURA_##forma(g, r, p)
#include "fiscalprinter/drivers/escecf/escecf_leituras.inc"
#undef ESCECF_LEITURA
#undef ESCECF_LEITURA_texto
#undef ESCECF_LEITURA_registro
#undef ESCECF_LEITURA_valor

std::string DUVIvUZEEscECF::GetNumCupom() {
  // Asks up to five times until the answer's first field is "1", the counter requested, and gives
  // an empty string if none fits. An error raised by a read or by the digit check is not retried;
  // it goes to the caller.
  for (int tentativa = 0; tentativa < 5; ++tentativa) {
    RetornaInfoECF("1|1");
    const auto& p = fsEscECFResposta->Params();
    // The counter's digits and nothing else: "2 01" or a seventh digit is a garbled answer.
    if (p.size() >= 2 && p[0] == "1") return ContadorLidoECF(p[1], 6);
  }
  return "";
}

std::string DUVIvUZEEscECF::GetNumCRO() {
  // Read from the printer only while the kept value is blank, then reused.
  if (platform::Trim(fsNumCRO).empty()) fsNumCRO = LeParametro("1|3", 1);
  return fsNumCRO;
}

platform::TDateTime DUVIvUZEEscECF::GetDataMovimento() { return EscECFData(LeParametro("8", 0), false); }

platform::TDateTime DUVIvUZEEscECF::GetDataHora() { return EscECFData(RetornaInfoECF("9"), true); }

std::string DUVIvUZEEscECF::GetCliche() {
  // Each line is read in its own statement, since C++ does not fix the order in which the operands
  // of + are evaluated.
  const std::string l1 = RetornaInfoECF("15|15");
  const std::string l2 = RetornaInfoECF("15|16");
  return l1 + "\r\n" + l2 + "\r\n" + RetornaInfoECF("15|17");
}

std::string DUVIvUZEEscECF::GetNumLoja() {
  // The number is kept once found. Each maker holds it in a different register; for any other
  // brand the result stays empty and nothing is read.
  if (!platform::Trim(fsNumLoja).empty()) return fsNumLoja;
  if (IsBematech())
    fsNumLoja = LeParametro("99|5", 1);
  else if (IsEpson())
    fsNumLoja = LeParametro("99|15", 9);
  else if (IsDaruma())
    fsNumLoja = RetornaInfoECF("200|129");
  return fsNumLoja;
}

int32_t DUVIvUZEEscECF::GetNumUltimoItem() {
  if (IsEpson()) {
    RetornaInfoECF("99|03");
    const auto& p = fsEscECFResposta->Params();
    return static_cast<int32_t>(EscECFInteiro(p.empty() ? "" : p[0], 0));
  }
  try {
    // Other makers are not asked: the number comes from the command answers already recorded, and
    // 0 means none carried it.
    return fpRespostasComando->AsInteger("NumUltItem");
  } catch (const EZUZiECFErro&) {
    return 0;
  }
}

platform::Decimal DUVIvUZEEscECF::GetSubTotal() {
  // Finding the field and parsing it are kept apart so that only an absent field counts as zero.
  // The parse stays outside the try so its error reaches the caller.
  const std::string* campo = nullptr;
  try {
    campo = &fpRespostasComando->FieldByName("SubTotal");
  } catch (const EZUZiECFErro&) {
    return DecimalECF(0);  // no answer carried one yet
  }
  // Hundredths as the answer wrote them; a garbled one fails naming it.
  return DecimalLidoECF(*campo, {.Casas = 2, .BrancoZero = true});
}

double DUVIvUZEEscECF::GetTotalPago() {
  TZUZiInformacoes& info = *fpRespostasComando;
  try {
    const double pago = info.AsFloat("TotalPago");
    // A negative amount is not accepted as paid, and the calculation from the amount due takes
    // over.
    if (pago >= 0) return pago;
  } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): no payment recorded; from what is due
  }
  double aPagar = 0;
  try {
    aPagar = info.AsFloat("TotalAPagar");
  } catch (const EZUZiECFErro&) {
    return 0;
  }
  // What is paid is the subtotal less what is still due: 50.00 with 20.00 due gives 30.00.
  return aPagar > 0 ? GetSubTotal().ToDouble() - aPagar : 0;
}

platform::TDateTime DUVIvUZEEscECF::GetDataHoraSB() {
  // Zero marks "not read yet", so the base class is asked only until it returns a date.
  if (fsDataHoraSB == 0) fsDataHoraSB = DUVIvUZEClass::GetDataHoraSB();
  return fsDataHoraSB;
}

}  // namespace vx::fiscalprinter
