// The driver base's side of the fiscal tables: loading, totals and lookups.
#include <charconv>
#include <cmath>
#include <optional>

#include "fiscalprinter/driver/driver_class.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The first `n` characters of a UTF-8 text.
std::string Primeiros(const std::string& texto, size_t n) {
  // The cut counts code points, not bytes, so it cannot split an accented letter: "Cartão" is 7
  // bytes but 6 characters, and cutting it at 5 gives "Cartã". A text already short enough comes
  // back untouched, without being decoded and encoded again.
  const std::u32string cps = platform::Utf8ToCodePoints(texto, platform::Utf8Rules::Shape);
  return cps.size() <= n ? texto : platform::CodePointsToUtf8(cps.substr(0, n));
}

// Lengths are counted with the same decoding rule as Primeiros, so a length measured here can be
// passed there as the cut.
size_t Caracteres(const std::string& texto) {
  return platform::Utf8ToCodePoints(texto, platform::Utf8Rules::Shape).size();
}

// Shared by the description lookups of payment forms, reports and receipts.
template <class Lista>
typename Lista::Ptr AchaDescricao(const Lista& lista, const std::string& Descricao, bool BuscaExata, bool IgnorarCase,
                                  bool IgnorarAcentos) {
  // The searched text and each table description must both go through this same folding. Applying
  // an option to one side only would make equal texts differ.
  auto trata = [&](std::string texto) {
    if (IgnorarAcentos) texto = TiraAcentos(texto);
    if (IgnorarCase) texto = AnsiUpperCase(texto);
    return texto;
  };
  // Trailing blanks are dropped here and on the table's side, since descriptions may be padded to
  // a fixed width. The length is measured before folding because the cut below is also made on the
  // unfolded description.
  const std::string procurado = platform::TrimRight(Descricao);
  const std::string alvo = trata(procurado);
  const size_t tamanho = Caracteres(procurado);
  for (const auto& item : lista) {
    std::string descricao = platform::TrimRight(item->Descricao);
    // Without BuscaExata this is a prefix search: "Din" has 3 characters, so "Dinheiro" is cut to
    // "Din" and matches. A description shorter than the searched text stays whole and does not
    // match. An empty search text cuts every description to nothing, so the first row wins.
    if (!BuscaExata) descricao = Primeiros(descricao, tamanho);
    if (trata(descricao) == alvo) return item;
  }
  // Null means that no row matched. With several matches the earliest row in the table has already
  // been returned.
  return nullptr;
}

// Indexes are compared byte for byte, with no trimming and no case folding: "1" does not find
// "01", and "a" does not find "A". The rate and totalizer index lookups further down ignore case
// instead.
template <class Lista>
typename Lista::Ptr AchaIndiceExato(const Lista& lista, const std::string& Indice) {
  for (const auto& item : lista)
    if (item->Indice == Indice) return item;
  return nullptr;
}

// n from a code's character: its digit, 1 when it is none, kept within 1-3.
char NumeroTotalizador(const std::string& codigo, size_t posicao) {
  // With position 1, "F" has no digit and gives '1', "F0" is raised to '1', "F2" gives '2' and
  // "F7" is lowered to '3'. Only one character is read, so "F12" gives '1'.
  int n = 1;
  if (posicao < codigo.size() && codigo[posicao] >= '0' && codigo[posicao] <= '9') n = codigo[posicao] - '0';
  return static_cast<char>('0' + std::clamp(n, 1, 3));
}

}  // namespace

// The enum value is used directly as the position in the table, so the names must stay in the
// enum's order and the value must lie between 0 and 9. A new state needs its name added at the
// same position.
std::string EstadoToStr(DUVIvUZEEstado estado) {
  static const char* const kNomes[] = {"estNaoInicializada", "estDesconhecido", "estLivre",   "estVenda",
                                       "estPagamento",       "estRelatorio",    "estBloqueada", "estRequerZ",
                                       "estRequerX",         "estNaoFiscal"};
  return kNomes[static_cast<int32_t>(estado)];
}

// --- loading -----------------------------------------------------------------------------------

void DUVIvUZEClass::CarregaAliquotas() { fpAliquotas = std::make_shared<DUVIvUZEAliquotas>(); }
// These base loaders install an empty table, not a null one. That matters to the lazy getters: a
// present but empty table counts as loaded and is not asked for again.
void DUVIvUZEClass::CarregaFormasPagamento() { fpFormasPagamentos = std::make_shared<DUVIvUZEFormasPagamento>(); }
void DUVIvUZEClass::CarregaRelatoriosGerenciais() {
  fpRelatoriosGerenciais = std::make_shared<DUVIvUZERelatoriosGerenciais>();
}
void DUVIvUZEClass::CarregaComprovantesNaoFiscais() {
  fpComprovantesNaoFiscais = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
}
void DUVIvUZEClass::CarregaUnidadesMedida() { fpUnidadesMedida = std::make_shared<DUVIvUZEUnidadesMedida>(); }

// Builds three rows, or six when fpMFD is set: the second group has the S in its codes and type
// 'S', the first has type 'T'. A driver with more than one totalizer per kind has to load its own
// table.
void DUVIvUZEClass::CarregaTotalizadoresNaoTributados() {
  auto lista = std::make_shared<DUVIvUZETotalizadoresNaoTributados>();
  auto novo = [&](const char* indice, char tipo) {
    auto t = lista->New();
    t->Indice = indice;
    t->SetTipo(tipo);
  };
  for (const char* indice : {"F1", "I1", "N1"}) novo(indice, 'T');
  if (fpMFD)
    for (const char* indice : {"FS1", "IS1", "NS1"}) novo(indice, 'S');
  // The field is assigned only once the list is complete, so an exception while the rows are being
  // built leaves the earlier value in place.
  fpTotalizadoresNaoTributados = lista;
}

// Each getter has the component load the table while it is absent. A load that failed left
// it absent: the caller gets an empty table and the next use loads it again.
#define VX_TABELA_PREGUICOSA(Getter, Campo, Tipo, Carrega) \
  std::shared_ptr<Tipo> DUVIvUZEClass::Getter() {          \
    if (!Campo) Owner().Carrega();                         \
    if (!Campo) return std::make_shared<Tipo>();           \
    return Campo;                                          \
  }
// The load goes through Owner(), and the field is tested again afterwards because the call may not
// have filled it. The empty table then returned is a fresh object that is not stored, so rows
// added to it are lost.
VX_TABELA_PREGUICOSA(GetAliquotas, fpAliquotas, DUVIvUZEAliquotas, CarregaAliquotas)
VX_TABELA_PREGUICOSA(GetTotalizadoresNaoTributados, fpTotalizadoresNaoTributados, DUVIvUZETotalizadoresNaoTributados,
                     CarregaTotalizadoresNaoTributados)
VX_TABELA_PREGUICOSA(GetFormasPagamentos, fpFormasPagamentos, DUVIvUZEFormasPagamento, CarregaFormasPagamento)
VX_TABELA_PREGUICOSA(GetRelatoriosGerenciais, fpRelatoriosGerenciais, DUVIvUZERelatoriosGerenciais,
                     CarregaRelatoriosGerenciais)
VX_TABELA_PREGUICOSA(GetComprovantesNaoFiscais, fpComprovantesNaoFiscais, DUVIvUZEComprovantesNaoFiscais,
                     CarregaComprovantesNaoFiscais)
VX_TABELA_PREGUICOSA(GetUnidadesMedida, fpUnidadesMedida, DUVIvUZEUnidadesMedida, CarregaUnidadesMedida)
#undef VX_TABELA_PREGUICOSA

// --- totals ------------------------------------------------------------------------------------

void DUVIvUZEClass::LerTotaisTotalizadoresNaoTributados() {
  // Rows are updated in place and recognised by their exact index. A row with another index, such
  // as "F2", keeps the Total it already had.
  for (const auto& t : *GetTotalizadoresNaoTributados()) {
    if (t->Indice == "F1") t->Total = GetTotalSubstituicaoTributaria();
    else if (t->Indice == "I1") t->Total = GetTotalIsencao();
    else if (t->Indice == "N1") t->Total = GetTotalNaoTributado();
    else if (t->Indice == "FS1") t->Total = GetTotalSubstituicaoTributariaISSQN();
    else if (t->Indice == "IS1") t->Total = GetTotalIsencaoISSQN();
    else if (t->Indice == "NS1") t->Total = GetTotalNaoTributadoISSQN();
  }
}

// Adds up the numbered totalizers of one kind. "F" takes F1, F2 and so on but not FS1, because the
// character after the prefix must be a digit from 1 to 9; "FS" takes FS1. The prefix is compared
// without regard to case.
double DUVIvUZEClass::SomaTotalizadorNaoTributadoIndice(const std::string& Indice) {
  double soma = 0;
  for (const auto& t : *GetTotalizadoresNaoTributados()) {
    // The index has to be longer than the prefix, otherwise there would be no following character
    // to look at.
    if (t->Indice.size() <= Indice.size() || !platform::StartsWithText(t->Indice, Indice)) continue;
    const char seguinte = t->Indice[Indice.size()];
    if (seguinte >= '1' && seguinte <= '9') soma += t->Total;
  }
  // Rounding to cents removes the residue of adding doubles: 0.1 + 0.2 gives 0.30000000000000004,
  // which becomes 30 cents and then 0.3.
  return std::nearbyint(soma * 100.0) / 100.0;
}

// --- lookups -----------------------------------------------------------------------------------

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEClass::AchaICMSAliquota(const platform::Decimal& Aliquota, char Tipo) {
  // Any type other than 'S' or 'T' becomes a blank, which accepts rows of both types. If the same
  // rate exists under both, the one earlier in the table is returned.
  if (Tipo != 'S' && Tipo != 'T') Tipo = ' ';
  // The wanted rate is rounded on the POS's digits, a table's on the printer's. NaN and the
  // empty value equal no rate.
  const platform::Decimal procurada = ArredondaLongeDoZero(Aliquota, 2);
  for (const auto& a : *GetAliquotas())
    if (ArredondaLongeDoZero(a->Aliquota, 2) == procurada &&
        (Tipo == ' ' || a->Tipo() == Tipo))
      return a;
  return nullptr;
}

// Aliquota is both input and output: the caller passes a code or a rate as text and gets back the
// index to use. A null result is not always a failure, since non-taxed totalizers have no rate row
// and only their code is returned.
std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEClass::AchaICMSAliquota(std::string& Aliquota) {
  const std::string original = Aliquota;
  if (Aliquota.empty()) throw EZUZiECFCMDInvalido("Aliquota inválida: ");
  auto totalizador = [&](const std::string& codigo) -> std::shared_ptr<DUVIvUZEAliquota> {
    // The caller's text is replaced before the check, so it already holds the normalised code when
    // the exception is thrown.
    Aliquota = codigo;
    if (!AchaTotalizadorNaoTributadoIndice(codigo)) throw EZUZiECFCMDInvalido("Aliquota inválida: " + codigo);
    return nullptr;
  };
  std::shared_ptr<DUVIvUZEAliquota> achada;
  const char primeiro = Aliquota[0];
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    // "FS2" stays "FS2", a bare "IS" becomes "IS1" and "NS9" becomes "NS3". The result must still
    // exist in the totalizer table.
    if (Aliquota.size() > 1 && Aliquota[1] == 'S') return totalizador(Aliquota.substr(0, 2) + NumeroTotalizador(Aliquota, 2));
    return totalizador(std::string(1, primeiro) + NumeroTotalizador(Aliquota, 1));
  }
  // The reversed spelling is accepted too: "SF2" becomes "FS2". This test has to come before the
  // next one, which would otherwise take the S as a type and search for the index "F2".
  if (primeiro == 'S' && Aliquota.size() > 1 && (Aliquota[1] == 'I' || Aliquota[1] == 'N' || Aliquota[1] == 'F'))
    return totalizador(std::string(1, Aliquota[1]) + "S" + NumeroTotalizador(Aliquota, 2));
  if (primeiro == 'S' || primeiro == 'T') {
    // The text after the letter is an index, not a rate: "T01" searches for "01". An unknown index
    // returns null and leaves Aliquota as it was, while an unknown rate in the other branch
    // throws.
    achada = AchaICMSIndice(Aliquota.substr(1));
  } else {
    std::string valor = Aliquota;
    char tipo = ' ';
    // In a rate the type letter comes last: "18,00T" is split into "18,00" and 'T'. Without a
    // letter the type stays blank and either type matches.
    if (valor.back() == 'S' || valor.back() == 'T') {
      tipo = valor.back();
      valor.pop_back();
    }
    // Either separator is the decimal one; when there are several, only the last counts.
    for (char& ch : valor)
      if (ch == ',') ch = '.';
    // Earlier separators are treated as thousands marks: "1.234,50" first becomes "1.234.50" and
    // then "1234.50".
    const size_t ultimo = valor.rfind('.');
    if (ultimo != std::string::npos) {
      std::string limpo;
      for (size_t i = 0; i < valor.size(); ++i)
        if (valor[i] != '.' || i == ultimo) limpo += valor[i];
      valor = limpo;
    }
    // Blanks must go before parsing, because from_chars does not skip them. Trimming after the
    // type letter is removed also allows "18,00 T".
    valor = platform::Trim(valor);
    double numero = 0;
    const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), numero);
    // The whole text must be consumed, so "18%" is rejected instead of being read as 18. An input
    // of just "T" leaves nothing to parse and is rejected as well.
    if (valor.empty() || erro != std::errc() || fim != valor.data() + valor.size())
      throw EZUZiECFCMDInvalido("Aliquota inválida: " + original);
    // The rate is searched by the digits written; a form only the double reader takes ("inf",
    // "nan") is searched as that double.
    const std::optional<platform::Decimal> escrita = platform::Decimal::Le(valor);
    achada = AchaICMSAliquota(escrita ? *escrita : platform::Decimal::DeDouble(numero), tipo);
    if (!achada) throw EZUZiECFCMDInvalido("Aliquota não encontrada: " + original);
  }
  // From here on the caller's string holds the index of the row, no longer the rate that was
  // typed.
  if (achada) Aliquota = achada->Indice;
  return achada;
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEClass::AchaICMSIndice(const std::string& Indice) {
  for (const auto& a : *GetAliquotas())
    if (platform::SameText(a->Indice, Indice)) return a;
  return nullptr;
}

// Besides serving callers, this is the check that the text form of AchaICMSAliquota runs on a
// normalised code. The codes it accepts are therefore those in the loaded table.
std::shared_ptr<DUVIvUZETotalizadorNaoTributado> DUVIvUZEClass::AchaTotalizadorNaoTributadoIndice(
    const std::string& Indice) {
  for (const auto& t : *GetTotalizadoresNaoTributados())
    if (platform::SameText(t->Indice, Indice)) return t;
  return nullptr;
}

// Payment forms are the one table whose description search lets the caller ignore accents; reports
// and receipts pass false for that option.
std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZEClass::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                                        bool IgnorarCase, bool IgnorarAcentos) {
  return AchaDescricao(*GetFormasPagamentos(), Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZEClass::AchaFPGIndice(const std::string& Indice) {
  return AchaIndiceExato(*GetFormasPagamentos(), Indice);
}

std::shared_ptr<DUVIvUZERelatorioGerencial> DUVIvUZEClass::AchaRGDescricao(const std::string& Descricao,
                                                                           bool BuscaExata, bool IgnorarCase) {
  return AchaDescricao(*GetRelatoriosGerenciais(), Descricao, BuscaExata, IgnorarCase, false);
}

std::shared_ptr<DUVIvUZERelatorioGerencial> DUVIvUZEClass::AchaRGIndice(const std::string& Indice) {
  return AchaIndiceExato(*GetRelatoriosGerenciais(), Indice);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEClass::AchaCNFDescricao(const std::string& Descricao,
                                                                              bool BuscaExata, bool IgnorarCase) {
  return AchaDescricao(*GetComprovantesNaoFiscais(), Descricao, BuscaExata, IgnorarCase, false);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEClass::AchaCNFIndice(const std::string& Indice) {
  return AchaIndiceExato(*GetComprovantesNaoFiscais(), Indice);
}

// Finds the receipt tied to a payment form by exact code. An empty CodFPG matches the first
// receipt that has no payment form, so callers should check the code first.
std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEClass::AchaCNFFormaPagamento(const std::string& CodFPG) {
  for (const auto& c : *GetComprovantesNaoFiscais())
    if (c->FormaPagamento == CodFPG) return c;
  return nullptr;
}

// Units are matched on the whole description, trimmed at both ends and without regard to case: "
// kg " finds "KG". There is no prefix search here, so "K" does not find "KG".
std::shared_ptr<DUVIvUZEUnidadeMedida> DUVIvUZEClass::AchaUMDDescricao(const std::string& Descricao) {
  const std::string alvo = AnsiUpperCase(platform::Trim(Descricao));
  for (const auto& u : *GetUnidadesMedida())
    if (AnsiUpperCase(platform::Trim(u->Descricao)) == alvo) return u;
  return nullptr;
}

// Unlike the description search above, case and blanks count here.
std::shared_ptr<DUVIvUZEUnidadeMedida> DUVIvUZEClass::AchaUMDIndice(const std::string& Indice) {
  return AchaIndiceExato(*GetUnidadesMedida(), Indice);
}

}  // namespace vx::fiscalprinter
