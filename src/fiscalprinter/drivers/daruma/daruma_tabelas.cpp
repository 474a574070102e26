// The Daruma printers' tables of tax rates, non-taxed totalisers, payment forms, non-fiscal
// receipt kinds and management reports: read into the base's lists, totalled and programmed.
#include <cctype>
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// A rate as the refusal of a repeated one names it ("###,##0.00"): two decimals, halves away from
// zero, thousands grouped, in the program's separators.
std::string DarumaTaxaTexto(const platform::Decimal& taxa) {
  // Digits are scaled to cents and carry no sign, so 1234.5 arrives as "123450" and the sign is
  // put back at the end. When no scaled digits come back, the rate is shown in its plain text form
  // instead.
  const auto centesimos = taxa.DigitosEscalados(2, platform::Decimal::Regra::MetadeLongeDoZero);
  if (!centesimos) return taxa.ToString();
  std::string digitos = *centesimos;
  // Padding to three digits guarantees at least one whole digit before the two decimals: "5"
  // becomes "005" and prints as 0 followed by 05.
  if (digitos.size() < 3) digitos.insert(0, 3 - digitos.size(), '0');
  const std::string inteiros = digitos.substr(0, digitos.size() - 2);
  const auto& fs = core::ProcessFormatSettings();
  std::string agrupados;
  for (size_t i = 0; i < inteiros.size(); ++i) {
    // A separator goes in wherever the digits still to write are a multiple of three. With "1234",
    // i = 1 leaves three digits, so the group breaks after the 1; the i > 0 test keeps a separator
    // from leading "123".
    if (i > 0 && (inteiros.size() - i) % 3 == 0) agrupados += fs.ThousandSeparator;
    agrupados += inteiros[i];
  }
  // A small negative rate that rounds to zero cents loses its sign, so "-0,00" is never shown.
  const bool negativo = taxa.Negativo() && *centesimos != "0";
  return (negativo ? "-" : "") + agrupados + fs.DecimalSeparator + digitos.substr(digitos.size() - 2);
}

// A slot whose second character is FFh was never programmed.
bool DarumaSlotVazio(const std::string& entrada) { return entrada.size() > 1 && entrada[1] == '\xFF'; }

// Empty text counts as not numeric, which lets callers convert an accepted string without
// std::stoi throwing for lack of digits.
bool DarumaSoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The older printers other than the FS-2000 whose firmware is a number above 344 keep totals.
bool DarumaTemTotais(const std::string& versao) {
  // The order of the tests matters: std::stoi runs only on text already known to be one to eight
  // digits, so it can neither fail to parse nor overflow. "345" passes, while "344", "2000" and
  // text with a letter do not.
  return versao != "2000" && DarumaSoDigitos(versao) && versao.size() < 9 && std::stoi(versao) > 344;
}

// The first free 2-digit index from `de` to `ate`; `ate` + 1 when all are taken.
template <class F>
int32_t DarumaPrimeiroLivre(int32_t de, int32_t ate, F&& ocupado) {
  for (int32_t i = de; i <= ate; ++i)
    if (!ocupado(i)) return i;
  // Callers compare this value with their upper limit to recognise a full table: a search of 1 to
  // 16 with every slot taken gives 17.
  return ate + 1;
}

// Runs a table load; a failure leaves the lists not loaded, so the next use loads them again.
template <class F, class Z>
void DarumaCarrega(F&& carrega, Z&& zera) {
  // The lists are dropped before the same exception goes on to the caller, so a table that failed
  // halfway is not left looking like a complete one.
  try {
    carrega();
  } catch (...) {
    zera();
    throw;
  }
}

// The cast to unsigned char is required because std::toupper is undefined for negative values, and
// bytes from 80h up are negative where char is signed.
char DarumaMaiuscula(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

// --- rates -------------------------------------------------------------------------------------

void DUVIvUZEDaruma::CarregaAliquotas() {
  // The base runs first, since the code below adds straight into fpAliquotas and needs the list to
  // exist.
  DUVIvUZEClass::CarregaAliquotas();
  DarumaCarrega(
      [this] {
        if (fpMFD) {
          const std::string tabela = RetornaInfoECF("125");
          auto vazia = [&](int32_t n) { return platform::Trim(DarumaEntrada(tabela, n, 5)).empty(); };
          // The kind, then four digits with the cents implied.
          auto taxa = [&](int32_t n) {
            return DecimalLidoECF(DarumaTrecho(DarumaEntrada(tabela, n, 5), 2, 4), {.Casas = 2, .Digitos = 4});
          };
          // The scan goes down from slot 16 to the last one holding a rate above zero, and the
          // slots after it are ignored. If slot 4 is the last such slot, zero rates in slots 1 to
          // 3 are still listed but those from 5 on are not. With no positive rate at all, the
          // limit stays at 16.
          int32_t slots = 16;
          for (int32_t n = 16; n >= 1; --n)
            if (!vazia(n) && taxa(n) > DecimalECF(0)) {
              slots = n;
              break;
            }
          for (int32_t n = 1; n <= slots; ++n) {
            if (vazia(n)) continue;
            const std::string e = DarumaEntrada(tabela, n, 5);
            auto a = std::make_shared<DUVIvUZEAliquota>();
            // The index is the slot number and not the position in the list, so slot 3 remains
            // "03" even when slot 2 is blank and skipped.
            a->Indice = DarumaDigitos(n, 2);
            a->Aliquota = taxa(n);
            // A leading '0' marks type T; every other kind character is taken as type S.
            a->SetTipo(e[0] == '0' ? 'T' : 'S');
            fpAliquotas->Add(a);
          }
          return;
        }
        const bool fs2000 = fsNumVersao == "2000";
        std::string r = EnviaComando("\x1B\xE7");
        // Both ends of the reply are framing. The cut drops two characters in front and three
        // behind, or five behind on the FS-2000. A 25-character reply from the other models
        // therefore leaves 20, which is four entries of five; a reply no longer than the framing
        // gives an empty table.
        const size_t corte = 2 + (fs2000 ? 5 : 3);
        r = r.size() > corte ? r.substr(2, r.size() - corte) : "";
        for (size_t p = 0; p < r.size(); p += 5) {
          const std::string e = r.substr(p, 5);
          const std::string valor = fs2000 ? e.substr(0, 4) : DarumaTrecho(e, 2, 4);
          // A position never programmed is "????" (or blank); anything else is a rate, read as
          // the field writes it.
          if (platform::Trim(valor).empty() || valor.find_first_not_of('?') == std::string::npos) continue;
          auto a = std::make_shared<DUVIvUZEAliquota>();
          a->Indice = std::string("T") + DarumaMaiuscula(e[0]);
          a->Aliquota = DecimalLidoECF(valor, {.Casas = 2, .Digitos = 4});
          // The case of the slot letter carries the type: lower case means S. The index was built
          // from the upper-case letter, so 'b' is stored as "TB" with type S.
          if (std::islower(static_cast<unsigned char>(e[0]))) a->SetTipo('S');
          fpAliquotas->Add(a);
        }
      },
      [this] { fpAliquotas.reset(); });
}

// The rates are read again on every call, then each gets a total by its order in the list: the
// first rate takes entry 1, the second entry 2. Older models without totals return early, leaving
// Total as the load set it.
void DUVIvUZEDaruma::LerTotaisAliquota() {
  CarregaAliquotas();
  std::string tabela;
  size_t largura = 13;
  if (fpMFD) {
    tabela = RetornaInfoECF("3");
  } else if (DarumaTemTotais(fsNumVersao)) {
    tabela = DarumaTrecho(EnviaComando("\x1B\xF0"), 92);
    largura = 14;
  } else {
    return;
  }
  int32_t n = 0;
  for (const auto& a : *fpAliquotas) a->Total = DarumaCentesimos(DarumaEntrada(tabela, ++n, largura));
}

// Aliquota is both input and output: it is normalised before the base's lookup, and afterwards may
// be replaced by the code this printer expects. The object found by the base is returned unchanged
// by that second step.
std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEDaruma::AchaICMSAliquota(std::string& Aliquota) {
  // Codes starting with T or t are brought to one shape: "t5" becomes "T05" through zero padding,
  // while a letter index such as "TA" becomes "TTA".
  if (!Aliquota.empty() && DarumaMaiuscula(Aliquota[0]) == 'T') {
    if (Aliquota.size() > 1 && std::isalpha(static_cast<unsigned char>(Aliquota[1])))
      Aliquota = "T" + Aliquota.substr(0, 2);
    else
      Aliquota = "T" + core::LPad(Aliquota.substr(1, 2), '0', 2);
  }
  auto r = DUVIvUZEClass::AchaICMSAliquota(Aliquota);
  if (fpMFD) {
    // These numbers continue the sixteen rate slots, in the same order as the list built by
    // CarregaTotalizadoresNaoTributados. Changing the order in one place requires the same change
    // in the other.
    static constexpr std::pair<const char*, const char*> kIndices[] = {
        {"F1", "17"},  {"F2", "18"},  {"I1", "19"},  {"I2", "20"},  {"N1", "21"},  {"N2", "22"},
        {"FS1", "23"}, {"FS2", "24"}, {"IS1", "25"}, {"IS2", "26"}, {"NS1", "27"}, {"NS2", "28"}};
    for (const auto& [codigo, indice] : kIndices)
      if (Aliquota == codigo) Aliquota = indice;
  } else if (!Aliquota.empty() && (Aliquota[0] == 'F' || Aliquota[0] == 'I' || Aliquota[0] == 'N')) {
    // The older models get just the letter and a blank, so "F1" and "F2" both become "F ".
    Aliquota = std::string(1, Aliquota[0]) + " ";
  }
  return r;
}

void DUVIvUZEDaruma::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  const std::string valor = DarumaValor(Aliquota, 2, 4);
  const char tipo = DarumaMaiuscula(Tipo) == 'S' ? 'S' : 'T';
  if (fsNumVersao == "2000") throw EZUZiECFErro("ProgramaAliquota ainda não implemenado na FS2000");
  if (fpMFD) {
    CarregaAliquotas();
    // A rate is a duplicate only if the type matches too, so 18% of type T does not prevent 18% of
    // type S. Both sides are rounded to two decimals, the precision that is sent to the printer.
    for (const auto& a : *fpAliquotas)
      if (a->Tipo() == tipo && ArredondaPar(a->Aliquota, 2) == ArredondaPar(Aliquota, 2))
        throw EZUZiECFErro("Aliquota (" + DarumaTaxaTexto(Aliquota) + ") já existe.");
    // The printer takes the next free slot itself; a full table is refused before sending.
    int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), -1);
    // Posicao only decides whether the search for a free slot runs; it is not part of the command.
    // Text that is not a number becomes -1 and so leads to the search.
    if (posicao < 1 || posicao > 16)
      posicao = DarumaPrimeiroLivre(1, 16, [this](int32_t i) { return AchaICMSIndice(DarumaDigitos(i, 2)) != nullptr; });
    if (posicao > 16) throw EZUZiECFErro("Não há espaço para programar novas Aliquotas !");
  }
  // Type S is announced by an extra letter before the value; type T is sent without any letter.
  EnviaComando(std::string("\x1B\xDC") + (tipo == 'S' ? "S" : "") + valor);
  // The slot is chosen by the printer, so the list has to be read back to learn the index of the
  // new rate.
  CarregaAliquotas();
}

// --- non-taxed totalisers ----------------------------------------------------------------------

void DUVIvUZEDaruma::CarregaTotalizadoresNaoTributados() {
  if (!fpMFD) {
    DUVIvUZEClass::CarregaTotalizadoresNaoTributados();
    return;
  }
  // On these models the totalisers are fixed, so nothing is asked of the printer. The order of the
  // codes is significant: LerTotaisTotalizadoresNaoTributados walks the list and the totals side
  // by side.
  auto lista = std::make_shared<DUVIvUZETotalizadoresNaoTributados>();
  for (const char* indice : {"F1", "F2", "I1", "I2", "N1", "N2", "FS1", "FS2", "IS1", "IS2", "NS1", "NS2"}) {
    auto t = lista->New();
    t->Indice = indice;
    // Three-character codes such as "FS1" get type S, two-character ones such as "F1" type T.
    t->SetTipo(std::string(indice).size() == 3 ? 'S' : 'T');
  }
  fpTotalizadoresNaoTributados = lista;
}

void DUVIvUZEDaruma::LerTotaisTotalizadoresNaoTributados() {
  if (!fpMFD) {
    DUVIvUZEClass::LerTotaisTotalizadoresNaoTributados();
    return;
  }
  const auto lista = GetTotalizadoresNaoTributados();
  const std::string tabela = RetornaInfoECF("3");
  // The reply starts with the sixteen rate totals of 13 characters that LerTotaisAliquota reads.
  // These fill characters 1 to 208, so F1 starts at 209, F2 at 222 and the twelfth, NS2, at 352.
  size_t p = 209;
  for (const auto& t : *lista) {
    t->Total = DarumaCentesimos(DarumaTrecho(tabela, p, 13));
    p += 13;
  }
}

// --- payment forms and non-fiscal receipt kinds ------------------------------------------------

void DUVIvUZEDaruma::CarregaFormasPagamento() {
  // One load fills three lists: payment forms, receipt kinds and the linked kinds in fsCNFVinc.
  // The base's version of the second load is named explicitly because this class's own
  // CarregaComprovantesNaoFiscais calls back here and would recurse without end.
  DUVIvUZEClass::CarregaFormasPagamento();
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  fsCNFVinc = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
  // Descriptions stay in the printer's code page: the component decodes each list it loads,
  // and a second decoding here would hand the POS the UTF-8 of UTF-8.
  auto forma = [this](const std::string& indice, const std::string& descricao, bool vinculado) {
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = indice;
    f->Descricao = descricao;
    f->PermiteVinculado = vinculado;
    fpFormasPagamentos->Add(f);
  };
  auto comprovante = [](DUVIvUZEComprovantesNaoFiscais& lista, const std::string& indice,
                        const std::string& descricao, bool vinculado) {
    auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    c->Indice = indice;
    c->Descricao = descricao;
    c->PermiteVinculado = vinculado;
    lista.Add(c);
  };
  DarumaCarrega(
      [&] {
        if (fsNumVersao == "2000") {
          const std::string r = EnviaComando("\x1B\xEA");
          // The kinds take 16 entries of 22 characters (352) and the forms 32 entries of 22 (704).
          // In a form entry the first character is the linked flag and the next 17 are the
          // description.
          const std::string cnf = DarumaTrecho(r, 33, 352), fpg = DarumaTrecho(r, 721, 704);
          for (int32_t n = 1; n <= 32; ++n) {
            const std::string e = DarumaEntrada(fpg, n, 22);
            const std::string descricao = platform::Trim(DarumaTrecho(e, 2, 17));
            if (descricao.empty() || platform::Trim(e).empty()) continue;
            // The two halves of the table are numbered apart: slots 1 to 16 become "01" to "16",
            // and slots 17 to 32 become "51" to "66".
            forma(DarumaDigitos(n <= 16 ? n : n + 34, 2), descricao, e[0] == 'V');
          }
          for (int32_t n = 1; n <= 16; ++n) {
            const std::string e = platform::Trim(DarumaEntrada(cnf, n, 22));
            // Kinds are indexed by letter, from 'A' for slot 1 to 'P' for slot 16. They go into
            // the general list with the linked flag set, and fsCNFVinc stays empty on this model.
            if (!e.empty()) comprovante(*fpComprovantesNaoFiscais, std::string(1, static_cast<char>(n + 64)), e, true);
          }
        } else if (fpMFD) {
          const std::string fpg = RetornaInfoECF("126");
          const std::string cnf = RetornaInfoECF("127");
          // Forms and kinds are separate replies with the same layout, so one loop reads slot n of
          // both. Slot 1 is the one form that does not allow a linked receipt, and fsCNFVinc stays
          // empty but not null.
          for (int32_t n = 1; n <= 20; ++n) {
            const std::string f = DarumaEntrada(fpg, n, 15), c = DarumaEntrada(cnf, n, 15);
            if (!platform::Trim(f).empty() && !DarumaSlotVazio(f))
              forma(DarumaDigitos(n, 2), platform::Trim(f), n != 1);
            if (!platform::Trim(c).empty() && !DarumaSlotVazio(c))
              comprovante(*fpComprovantesNaoFiscais, DarumaDigitos(n, 2), platform::Trim(c), false);
          }
        } else {
          const std::string r = EnviaComando("\x1B\xEE");
          // Three tables of 16 entries follow one another without gaps: kinds of 22 characters
          // from 22 to 373, linked kinds of 21 from 374 to 709, and forms of 18 from 710 on. A
          // change to one width moves everything behind it.
          const std::string cnf = DarumaTrecho(r, 22, 352), vinc = DarumaTrecho(r, 374, 336),
                            fpg = DarumaTrecho(r, 710, 288);
          for (int32_t n = 1; n <= 16; ++n) {
            const std::string letra(1, static_cast<char>(n + 64));
            const std::string f = DarumaEntrada(fpg, n, 18);
            const std::string descricao = platform::Trim(DarumaTrecho(f, 2, 17));
            // An unprogrammed slot reads as the printer's default name.
            if (!descricao.empty() && !DarumaSlotVazio(f) && platform::UpperAscii(descricao) != "PAGAMENTO TIPO " + letra)
              forma(letra, descricao, f[0] == 'V');
            const std::string c = DarumaEntrada(cnf, n, 22);
            const std::string descricaoCNF = platform::Trim(DarumaTrecho(c, 2, 21));
            if (!platform::Trim(c).empty() && !DarumaSlotVazio(descricaoCNF))
              comprovante(*fpComprovantesNaoFiscais, letra, descricaoCNF, false);
            const std::string v = platform::Trim(DarumaEntrada(vinc, n, 21));
            if (!v.empty()) comprovante(*fsCNFVinc, letra, v, true);
          }
        }
      },
      [this] {
        // All three go together because they come from the same load, and each of them is tested
        // for null elsewhere to decide whether to load again.
        fpFormasPagamentos.reset();
        fpComprovantesNaoFiscais.reset();
        fsCNFVinc.reset();
      });
}

void DUVIvUZEDaruma::CarregaComprovantesNaoFiscais() { CarregaFormasPagamento(); }

std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> DUVIvUZEDaruma::GetComprovantesNaoFiscaisVinculado() {
  // Loads only when the list is absent; a loaded but empty list is returned as it is.
  if (!fsCNFVinc) CarregaFormasPagamento();
  return fsCNFVinc;
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEDaruma::AchaCNFVincDescricao(const std::string& Descricao) {
  const std::string alvo = platform::UpperAscii(platform::Trim(Descricao));
  // Blanks at the ends and letter case are ignored on both sides. The first match wins, and null
  // means that no linked kind has this description.
  for (const auto& c : *GetComprovantesNaoFiscaisVinculado())
    if (platform::UpperAscii(platform::Trim(c->Descricao)) == alvo) return c;
  return nullptr;
}

void DUVIvUZEDaruma::LerTotaisFormaPagamento() {
  // Lists already loaded are reused, so only the totals are fetched again and written into the
  // existing entries.
  if (!fpFormasPagamentos || !fpComprovantesNaoFiscais || !fsCNFVinc) CarregaFormasPagamento();
  fsRet244.clear();
  if (fpMFD) {
    // The totals are addressed by the form's and the kind's slot.
    for (const auto& f : *fpFormasPagamentos)
      f->Total = DarumaCentesimos(DarumaTrecho(EnviaComando("\x1CR\xC9" "009" + f->Indice), 6, 13));
    for (const auto& c : *fpComprovantesNaoFiscais) {
      // The literal is split after \xC9 because a hexadecimal escape in C++ takes in every
      // hexadecimal digit that follows, and would swallow the "010". The kind's two-digit slot
      // completes the request. The total occupies 13 characters from position 6 of the reply, and
      // the counter 4 from the same position.
      c->Total = DarumaCentesimos(DarumaTrecho(EnviaComando("\x1CR\xC9" "010" + c->Indice), 6, 13));
      c->Contador = DarumaNumero(EnviaComando("\x1CR\xC9" "011" + c->Indice), 6, 4);
    }
    return;
  }
  std::string fpg;
  if (fsNumVersao == "2000")
    fpg = DarumaTrecho(EnviaComando("\x1B\xED"), 163);
  else if (DarumaTemTotais(fsNumVersao))
    fpg = DarumaTrecho(GetRet244(), 50, 224);
  else
    return;
  int32_t n = 0;
  // Totals are handed out by order in the list, with entries of 14 characters: the first form
  // reads 1 to 14, the second 15 to 28.
  for (const auto& f : *fpFormasPagamentos) f->Total = DarumaCentesimos(DarumaEntrada(fpg, ++n, 14));
  if (fsNumVersao == "2000") return;
  const std::string status = GetRet244();
  // Reads one block of the status text into the entries whose linked flag matches. Only matching
  // entries advance k, so the others use up no position. Each entry has 18 characters, a total of
  // 14 and then a counter of 4, so the second starts at character 19.
  auto le = [&](DUVIvUZEComprovantesNaoFiscais& lista, size_t p, bool vinculado) {
    const std::string tabela = DarumaTrecho(status, p, 224);
    int32_t k = 0;
    for (const auto& c : lista) {
      if (c->PermiteVinculado != vinculado) continue;
      const std::string e = DarumaEntrada(tabela, ++k, 18);
      c->Total = DarumaCentesimos(e.substr(0, std::min<size_t>(14, e.size())));
      c->Contador = DarumaNumero(e, 15, 4);
    }
  };
  le(*fpComprovantesNaoFiscais, 288, false);
  le(*fsCNFVinc, 618, true);
}

void DUVIvUZEDaruma::LerTotaisComprovanteNaoFiscal() { LerTotaisFormaPagamento(); }

double DUVIvUZEDaruma::GetTotalNaoFiscal() {
  LerTotaisFormaPagamento();
  // Each total is rounded to cents before it is added, and the sum once more at the end, since
  // adding doubles such as 0.1 and 0.2 leaves a tiny binary remainder.
  double soma = 0;
  for (const auto& c : *fpComprovantesNaoFiscais)
    if (!c->PermiteVinculado) soma += core::RoundWithDec(2, c->Total);
  for (const auto& c : *fsCNFVinc)
    if (c->PermiteVinculado) soma += core::RoundWithDec(2, c->Total);
  return core::RoundWithDec(2, soma);
}

void DUVIvUZEDaruma::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                            const std::string& Posicao) {
  CarregaFormasPagamento();
  // The trimmed text is also handed back to the caller through the reference. The duplicate check
  // that follows comes before the model check, so on the FS-2000 a repeated name gets the message
  // about the duplicate.
  Descricao = platform::Trim(Descricao);
  if (AchaFPGDescricao(Descricao, true, true, false)) throw EZUZiECFErro("Forma de Pagamento já cadastrada");
  if (fsNumVersao == "2000") throw EZUZiECFErro("ProgramaFormaPagamento ainda não implemenado na FS2000");
  int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), -1);
  if (fpMFD) {
    // A position from 2 to 15 is used as given; anything else, including text that is not a
    // number, means the first free slot from 2 to 20. Slot 1 is never chosen, and 21 signals a
    // full table.
    if (posicao < 2 || posicao > 15)
      posicao = DarumaPrimeiroLivre(2, 20, [this](int32_t i) { return AchaFPGIndice(DarumaDigitos(i, 2)) != nullptr; });
    if (posicao > 20) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
    // "\x1C" and "C" are separate literals because C is itself a hexadecimal digit and would be
    // read as part of the escape.
    EnviaComando("\x1C" "C\xCB" + DarumaDigitos(posicao, 2) + DarumaCampo(CodificarPaginaDeCodigoECF(Descricao), 15));
    CarregaFormasPagamento();
    return;
  }
  // Here positions count from zero and become letters: 0 is 'A' and 15 is 'P'. The search runs one
  // step beyond the last slot, so a full table gives 16 or 17, and both are refused below.
  if (posicao < 0 || posicao > 15)
    posicao = DarumaPrimeiroLivre(0, 16, [this](int32_t i) {
      return AchaFPGIndice(std::string(1, static_cast<char>(i + 65))) != nullptr;
    });
  if (posicao > 15) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  const std::string letra(1, static_cast<char>(posicao + 65));
  const std::string descricao = DarumaCampo(Descricao, 17);
  EnviaComando(std::string("\x1B\xDA") + "PG" + (PermiteVinculado ? "V" : "X") + letra +
               DarumaCampo(CodificarPaginaDeCodigoECF(Descricao), 17));
  // The new form is added to the loaded list directly, without reading the table again.
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  f->Indice = letra;
  f->Descricao = descricao;
  f->PermiteVinculado = PermiteVinculado;
  fpFormasPagamentos->Add(f);
  // A form that allows a linked receipt needs a linked kind of the same description, so one is
  // programmed if it is missing. That call works on a copy, as it takes its text by reference, and
  // it reloads all three lists.
  if (PermiteVinculado && !AchaCNFVincDescricao(Descricao)) {
    std::string d = Descricao;
    ProgramaComprovanteNaoFiscal(d, "V", "");
  }
}

void DUVIvUZEDaruma::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                  const std::string& Posicao) {
  CarregaFormasPagamento();
  Descricao = platform::Trim(Descricao);
  int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), -1);
  if (fsNumVersao == "2000") throw EZUZiECFErro("ProgramaComprovanteNaoFiscal ainda não implemenado na FS2000");
  const std::string jaExiste = "Comprovante não fiscal (" + Descricao + ") já existe.";
  if (fpMFD) {
    if (AchaCNFDescricao(Descricao, true, true)) throw EZUZiECFErro(jaExiste);
    // Automatic choice starts at slot 3, so slots 1 and 2 are never written here. Tipo has no
    // effect in this branch.
    if (posicao < 3 || posicao > 20)
      posicao = DarumaPrimeiroLivre(3, 20, [this](int32_t i) { return AchaCNFIndice(DarumaDigitos(i, 2)) != nullptr; });
    if (posicao > 20) throw EZUZiECFErro("Não há espaço para programar novas CNFs");
    EnviaComando("\x1C" "C\xCC" + DarumaDigitos(posicao, 2) + DarumaCampo(CodificarPaginaDeCodigoECF(Descricao), 15));
  } else {
    std::string tipo = platform::UpperAscii(platform::Trim(Tipo));
    // A blank type means a linked kind. Otherwise exactly one of V, + or - is accepted, in either
    // case and with blanks around it.
    if (tipo.empty()) tipo = "V";
    if (tipo.size() != 1 || std::string("V+-").find(tipo) == std::string::npos)
      throw EZUZiECFErro("Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n"
                         "+  Entrada de Recursos\r\n-  Saida de Recursos");
    // The duplicate check looks only in the list the kind belongs to: V in the linked kinds, + and
    // - in the general ones. The same description may therefore exist once in each.
    if (tipo == "V" ? AchaCNFVincDescricao(Descricao) != nullptr : AchaCNFDescricao(Descricao, true, true) != nullptr)
      throw EZUZiECFErro(jaExiste);
    EnviaComando("\x1B\xE2" + tipo + DarumaCampo(CodificarPaginaDeCodigoECF(Descricao), 21));
  }
  // The older models receive no position in the command, so only reading the tables again shows
  // where the new kind was stored.
  CarregaFormasPagamento();
}

// --- management reports ------------------------------------------------------------------------

void DUVIvUZEDaruma::CarregaRelatoriosGerenciais() {
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  DarumaCarrega(
      [this] {
        // Throwing inside the load makes DarumaCarrega drop the list, so on models without these
        // reports every later load is refused again. Programming a report and reading its totals
        // start with this load and fail the same way.
        if (fsNumVersao == "2000") throw EZUZiECFErro("ProgramaRelatorioGerencial ainda não implemenado na FS2000");
        if (!fpMFD) throw EZUZiECFErro("ECF FS345 não suporta RelatorioGerencial");
        const std::string descricoes = RetornaInfoECF("128");
        const std::string contadores = RetornaInfoECF("44");
        for (int32_t n = 1; n <= 20; ++n) {
          const std::string d = platform::Trim(DarumaEntrada(descricoes, n, 15));
          if (d.empty()) continue;
          auto rg = std::make_shared<DUVIvUZERelatorioGerencial>();
          rg->Indice = DarumaDigitos(n, 2);
          rg->Descricao = d;
          // Descriptions and counters are two tables sharing the slot number, so the counter is
          // looked up by n and stays with its report when blank slots are skipped.
          rg->Contador = DarumaNumero(DarumaEntrada(contadores, n, 4), 1, 4);
          fpRelatoriosGerenciais->Add(rg);
        }
      },
      [this] { fpRelatoriosGerenciais.reset(); });
}

// The counters arrive together with the descriptions, so refreshing them means loading the whole
// list again.
void DUVIvUZEDaruma::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void DUVIvUZEDaruma::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) {
  CarregaRelatoriosGerenciais();
  Descricao = platform::Trim(Descricao);
  if (AchaRGDescricao(Descricao, true, true))
    throw EZUZiECFErro("Relatório Gerencial (" + Descricao + ") já existe.");
  int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), -1);
  // Slot 1 is never written: a position outside 2 to 20 is replaced by the first free one in that
  // range, and 21 means there is none.
  if (posicao < 2 || posicao > 20)
    posicao = DarumaPrimeiroLivre(2, 20, [this](int32_t i) { return AchaRGIndice(DarumaDigitos(i, 2)) != nullptr; });
  if (posicao > 20) throw EZUZiECFErro("Não há espaço para programar novos RGs");
  EnviaComando("\x1C" "C\xCD" + DarumaDigitos(posicao, 2) + DarumaCampo(CodificarPaginaDeCodigoECF(Descricao), 15));
  CarregaRelatoriosGerenciais();
}

}  // namespace vx::fiscalprinter
