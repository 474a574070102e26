// The Sweda printers' tables of tax rates, payment forms, management-report kinds and
// non-fiscal receipt kinds: read by chains of table queries into the base's lists, totalled
// and programmed.
#include <cmath>

#include "core/functions.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Entry `n` (from 1) of width `w` of a table text.
std::string SwedaEntrada(const std::string& tabela, int32_t n, size_t w) {
  // Positions count from 1: entry 3 of width 7 starts at (3 - 1) * 7 + 1 = 15. An n below 1 must
  // not be passed.
  return SwedaTrecho(tabela, static_cast<size_t>(n - 1) * w + 1, w);
}

// The position given by the caller when it is within the range; 0 otherwise.
int32_t SwedaPosicao(const std::string& Posicao, int32_t de, int32_t ate) {
  const int64_t p = SwedaNumero(Posicao);
  // Zero means "no usable position" to the callers, which then append or look for a place
  // themselves. With a range of 1 to 10, "12" gives 0.
  return p >= de && p <= ate ? static_cast<int32_t>(p) : 0;
}

// Inserts `entrada` before the entry that starts at 0-based `inicio`, or appends it.
void SwedaInsere(std::string& parametro, const std::string& entrada, int32_t posicao, size_t largura) {
  // Position 3 with width 16 is offset 32. Position 0 becomes npos, which is larger than any size
  // and so leads to appending, as does a position beyond the end; the text never gets a gap.
  const size_t inicio = posicao > 0 ? static_cast<size_t>(posicao - 1) * largura : std::string::npos;
  if (inicio <= parametro.size())
    parametro.insert(inicio, entrada);
  else
    parametro += entrada;
}

}  // namespace

std::string DUVIvUZESweda::Consulta(const std::string& Codigo) {
  const std::string r = EnviaComando(Codigo);
  // A reply counts only if it has the form that belongs to the query and repeats the query's last
  // character in position 7. Anything else is turned into empty text, which TextoTabela takes as a
  // refused query. Codigo must not be empty.
  const char* forma = Codigo.compare(0, 2, "29") == 0 ? ".+T" : ".+C";
  if (r.rfind(forma, 0) == 0 && SwedaTrecho(r, 7, 1) == Codigo.substr(Codigo.size() - 1)) return r;
  return "";
}

std::string DUVIvUZESweda::TextoTabela(const std::string& Tabela, bool Encadeada, bool* Completa) {
  std::string texto, consulta, r;
  bool completa = true;
  // Builds one text out of pieces cut from several replies. Rows for other tables or versions are
  // skipped, and the order of the rows is the order of the entries in the text.
  for (const auto& c : kSwedaConsultas) {
    if (Tabela != c.Tabela || fsVersaoSweda < c.De || fsVersaoSweda > c.Ate) continue;
    // Several rows may cut from the same reply, so the printer is asked again only when the code
    // changes. Rows that share a query have to stand together, or it would be sent twice.
    if (consulta != c.Consulta) {
      consulta = c.Consulta;
      r = Consulta(consulta);
      if (r.empty()) {
        completa = false;
        // In a chained table the first refused query ends the reading. Otherwise only the pieces
        // of that query are left out, and the later queries are still made.
        if (Encadeada) break;
      }
    }
    if (r.empty()) continue;
    std::string parte = SwedaTrecho(r, static_cast<size_t>(c.Posicao), static_cast<size_t>(c.Tamanho));
    // The flag is stored apart from the description in the reply. Joining them gives 16-character
    // entries, flag first, with "S" where the reply has no flag.
    if (c.Bandeira > 0) {
      std::string flag = SwedaTrecho(r, static_cast<size_t>(c.Bandeira), 1);
      parte = (flag.empty() ? "S" : flag) + SwedaPreenche(parte, 15);
    }
    // These replies carry 12-digit totals without a counter. Four zeros before each total give the
    // 16-character layout of the other versions, so 36 characters become three entries and the
    // readers can take the value from position 5.
    if (c.Totais12) {
      std::string totais;
      for (size_t i = 0; i < parte.size(); i += 12) totais += "0000" + parte.substr(i, 12);
      parte = totais;
    }
    texto += parte;
  }
  // Reports whether all the queries that were made succeeded. It is also true when no row fits the
  // version, in which case the text is empty.
  if (Completa != nullptr) *Completa = completa;
  return texto;
}

// --- rates -------------------------------------------------------------------------------------

void DUVIvUZESweda::CarregaAliquotas() {
  // The base call comes first because the entries are added to its list below.
  DUVIvUZEClass::CarregaAliquotas();
  try {
    const bool antiga = fsVersaoSweda <= swdA;
    // Up to swdA an entry has 16 characters with the rate at 9 to 12; later ones have 7 with the
    // rate at 4 to 7. So "T011800" is index T01 with a rate of 18.00.
    const size_t largura = antiga ? 16 : 7;
    const std::string tabela = TextoTabela("Aliquotas");
    for (int32_t n = 1; n <= 15; ++n) {
      const std::string e = SwedaEntrada(tabela, n, largura);
      if (e.empty()) break;
      const std::string indice = SwedaTrecho(e, 2, 2);
      // The older printers write the index without blanks.
      if (antiga && indice.find(' ') != std::string::npos) continue;
      // Unused places have no positive number or no T or S in front. They are passed over, and the
      // reading goes on with the next entry.
      if (SwedaNumero(indice) <= 0 || (e[0] != 'T' && e[0] != 'S')) continue;
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = e.substr(0, 3);
      a->Aliquota = DecimalECF(SwedaNumero(antiga ? SwedaTrecho(e, 9, 4) : SwedaTrecho(e, 4, 4)), 2);
      if (e[0] == 'S') a->SetTipo('S');
      fpAliquotas->Add(a);
    }
  } catch (...) {
    // A half-filled list must not remain: LerTotaisAliquota loads the rates only when there is no
    // list, and would accept it as complete.
    fpAliquotas.reset();
    throw;
  }
}

void DUVIvUZESweda::LerTotaisAliquota() {
  if (!fpAliquotas) CarregaAliquotas();
  // On versions before swdB the rates are loaded, but their totals are left as they are.
  if (fsVersaoSweda < swdB) return;
  const std::string totais = TextoTabela("TotaisAliquotas", false);
  int32_t n = 0;
  // Rate and total are matched by their order in the list, not by index, so the list has to keep
  // the printer's order. In each 15-character entry the total follows the first three.
  for (const auto& a : *fpAliquotas) a->Total = SwedaValor(SwedaTrecho(SwedaEntrada(totais, ++n, 15), 4, 12));
}

void DUVIvUZESweda::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  const char tipo = platform::UpperAscii(Tipo) == 'S' ? 'S' : 'T';
  const std::string valor = EscreveCampoECF(Aliquota, devices::CampoNumerico("sweda", 2, 4));
  // Loaded afresh, so that the search for a free place sees what the printer holds now.
  CarregaAliquotas();
  int32_t posicao = SwedaPosicao(Posicao, 1, 15);
  if (posicao == 0) {
    // A place is taken whether its rate is a T or an S, since both kinds share the same 15
    // numbers. With T01 and S02 in use the search gives 3.
    auto ocupada = [&](int32_t p) {
      for (const auto& a : *fpAliquotas)
        if (a->Indice == "T" + SwedaDigitos(p, 2) || a->Indice == "S" + SwedaDigitos(p, 2)) return true;
      return false;
    };
    posicao = 1;
    while (ocupada(posicao)) ++posicao;
  }
  // When all 15 places are in use the search ends at 16 and is refused here, before the printer is
  // sent anything.
  if (posicao > 15) throw EZUZiECFErro("Não há espaço para programar novas Aliquotas");
  EnviaComando("33" + std::string(1, tipo) + SwedaDigitos(posicao, 2) + valor);
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = tipo + SwedaDigitos(posicao, 2);
  // Read back from the text that was sent, so the list holds the rate with the two decimals the
  // printer received.
  a->Aliquota = DecimalECF(SwedaNumero(valor), 2);
  a->SetTipo(tipo);
  fpAliquotas->Add(a);
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZESweda::AchaICMSAliquota(std::string& Aliquota) {
  std::string a = Aliquota;
  // A doubled letter marks an index: "TT01" is reduced to "T01" here and gets its prefix again
  // below.
  if (a.compare(0, 2, "TT") == 0 || a.compare(0, 2, "SS") == 0) a = platform::Trim(SwedaTrecho(a, 2, 5));
  std::string codigo;
  if (a == "SF") {
    codigo = "FS1";
  } else if (a == "SN") {
    codigo = "NS1";
  } else if (a == "SI") {
    codigo = "IS1";
  } else if (!a.empty()) {
    const char letra = platform::UpperAscii(a[0]);
    if (letra == 'F' || letra == 'I' || letra == 'N') {
      codigo = std::string(1, letra) + "  ";
    } else if (letra == 'T' || letra == 'S') {
      // Brings an index to the form the base lookup is given: "T1" becomes "TT01" and "S5" becomes
      // "TS05". Text starting with another character, such as a plain rate, goes on unchanged.
      a = std::string("T") + letra + core::LPad(SwedaTrecho(a, 2, 2), '0', 2);
    }
  }
  if (!codigo.empty()) {
    Aliquota = codigo;
    return nullptr;
  }
  Aliquota = a;
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

// --- payment forms -----------------------------------------------------------------------------

void DUVIvUZESweda::CarregaFormasPagamento() {
  // Read before the base call, so an exception from the printer leaves the method before the list
  // is touched.
  const std::string tabela = TextoTabela("Formas");
  DUVIvUZEClass::CarregaFormasPagamento();
  for (int32_t n = 1; n <= 20; ++n) {
    const std::string e = platform::TrimRight(SwedaEntrada(tabela, n, 16));
    // An entry with nothing but its flag marks the end of the forms.
    if (e.size() <= 1) break;
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = SwedaDigitos(n, 2);
    f->Descricao = platform::AnsiToUtf8(e.substr(1, 15));
    // Only an explicit 'N' forbids the linked coupon; any other flag allows it.
    f->PermiteVinculado = e[0] != 'N';
    fpFormasPagamentos->Add(f);
  }
}

void DUVIvUZESweda::LerTotaisFormaPagamento() {
  if (fsVersaoSweda < swdB) return;
  if (!fpFormasPagamentos) CarregaFormasPagamento();
  const std::string totais = TextoTabela("TotaisFormas", false);
  int32_t n = 0;
  // Taken by order, as with the rates. The value is in positions 5 to 16, after four characters
  // that TextoTabela fills with zeros where the printer gives none.
  for (const auto& f : *fpFormasPagamentos) f->Total = SwedaValor(SwedaTrecho(SwedaEntrada(totais, ++n, 16), 5, 12));
}

void DUVIvUZESweda::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  // Before swdD the caller's choice is ignored and the form always permits the linked coupon. The
  // flag itself is part of the entry only from swdC on.
  const bool permite = fsVersaoSweda < swdD ? true : PermiteVinculado;
  const bool comFlag = fsVersaoSweda >= swdC;
  auto entrada = [&](const std::string& descricao, bool vinculado) {
    return (comFlag ? std::string(vinculado ? "S" : "N") : std::string()) +
           SwedaPreenche(platform::Utf8ToAnsi(descricao), 15);
  };
  const std::string nova = entrada(Descricao, permite);
  std::string parametro;
  // swdST takes the new form alone. The other versions are sent the whole table, so the forms
  // already there have to be repeated with the new one among them.
  if (fsVersaoSweda == swdST) {
    parametro = nova;
  } else {
    CarregaFormasPagamento();
    for (const auto& f : *fpFormasPagamentos) parametro += entrada(f->Descricao, f->PermiteVinculado);
    // The width has to match what entrada wrote, or the new form would split another. Position 2
    // means offset 16 with the flag and 15 without.
    SwedaInsere(parametro, nova, SwedaPosicao(Posicao, 1, 10), comFlag ? 16 : 15);
    // Ten forms fit: 10 * 16 or 10 * 15 characters.
    if (parametro.size() > (comFlag ? 160u : 150u))
      throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  EnviaComando("39" + parametro);
  // The printer numbers the forms itself; reading them back gives the caller its indexes.
  CarregaFormasPagamento();
}

// --- management-report kinds -------------------------------------------------------------------

void DUVIvUZESweda::CarregaRelatoriosGerenciais() {
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  // Without fpMFD the printer is not asked, and the list stays as the base call left it.
  if (!fpMFD) return;
  try {
    bool completa = false;
    const std::string descricoes = TextoTabela("Relatorios", true, &completa);
    // The counters are asked for only after a full reading of the descriptions; otherwise they are
    // taken from an empty text.
    const std::string contadores = completa ? TextoTabela("ContadoresRelatorios") : std::string();
    for (int32_t n = 1; n <= 30; ++n) {
      const std::string d = platform::Trim(SwedaEntrada(descricoes, n, 15));
      // Unused places are skipped rather than ending the loop, so a kind after a gap keeps its own
      // number.
      if (d.empty() || (d.size() > 1 && d[1] == '\xFF')) continue;
      auto rg = std::make_shared<DUVIvUZERelatorioGerencial>();
      rg->Indice = SwedaDigitos(n, 2);
      rg->Descricao = platform::AnsiToUtf8(d);
      rg->Contador = static_cast<int32_t>(SwedaNumero(SwedaEntrada(contadores, n, 4)));
      fpRelatoriosGerenciais->Add(rg);
    }
  } catch (...) {
    // Drops a partly read list before the error goes on to the caller.
    fpRelatoriosGerenciais.reset();
    throw;
  }
}

// The counters come in with the descriptions, so a fresh load is all that updating them takes.
void DUVIvUZESweda::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void DUVIvUZESweda::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) {
  CarregaRelatoriosGerenciais();
  const std::string descricao = platform::Trim(Descricao);
  if (!fpMFD) throw EZUZiECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
  // Compared without regard to case, so a name that differs only in capitals is refused as a
  // duplicate.
  for (const auto& rg : *fpRelatoriosGerenciais)
    if (platform::SameText(rg->Descricao, descricao))
      throw EZUZiECFErro("Relatório Gerencial (" + descricao + ") já existe.");
  // Place 1 is never offered. A position from 2 to 30 is taken as given; otherwise the loop below
  // looks for the first unused one.
  int32_t posicao = SwedaPosicao(Posicao, 2, 30);
  for (int32_t p = 2; posicao == 0 && p <= 30; ++p) {
    bool usada = false;
    for (const auto& rg : *fpRelatoriosGerenciais) usada = usada || rg->Indice == SwedaDigitos(p, 2);
    if (!usada) posicao = p;
  }
  if (posicao == 0) throw EZUZiECFErro("Não há espaço para programar novos RGs");
  // The command carries the description alone; the position found above only shows that there is
  // room. The new load then brings the number the kind received.
  EnviaComando("32" + SwedaPreenche(platform::Utf8ToAnsi(descricao), 15));
  CarregaRelatoriosGerenciais();
}

// --- non-fiscal receipt kinds ------------------------------------------------------------------

void DUVIvUZESweda::CarregaComprovantesNaoFiscais() {
  const std::string tabela = TextoTabela("Comprovantes");
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  for (int32_t i = 1; i <= 50; ++i) {
    const std::string d = platform::Trim(SwedaEntrada(tabela, i, 15));
    if (d.empty()) continue;
    auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    // The first two entries have letter indexes and numbering starts after them, so the third is
    // "01". A blank entry is skipped without shifting the numbers of those after it.
    c->Indice = i == 1 ? "A " : i == 2 ? "B " : SwedaDigitos(i - 2, 2);
    c->Descricao = platform::AnsiToUtf8(d);
    fpComprovantesNaoFiscais->Add(c);
  }
}

void DUVIvUZESweda::LerTotaisComprovanteNaoFiscal() {
  if (fsVersaoSweda < swdB) return;
  if (!fpComprovantesNaoFiscais) CarregaComprovantesNaoFiscais();
  const std::string totais = TextoTabela("TotaisComprovantes", false);
  // The first two kinds have no entry in the totals. List position 2 therefore reads from 16 * 2 -
  // 31 = 1 and position 3 from 17, each with a four-digit counter followed by a 12-digit total.
  for (int32_t i = 2; i < fpComprovantesNaoFiscais->Count(); ++i) {
    const std::string e = SwedaTrecho(totais, static_cast<size_t>(16 * i - 31), 16);
    auto& c = (*fpComprovantesNaoFiscais)[i];
    c->Contador = static_cast<int32_t>(SwedaNumero(e.substr(0, std::min<size_t>(4, e.size()))));
    c->Total = SwedaValor(SwedaTrecho(e, 5, 12));
  }
}

void DUVIvUZESweda::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                 const std::string& Posicao) {
  std::string tipo = platform::Trim(Tipo);
  if (tipo.empty()) tipo = "+";
  if (tipo != "&" && tipo != "+" && tipo != "-")
    throw EZUZiECFErro(
        "Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n+  Entrada de Recursos\r\n"
        "-  Saida de Recursos\r\n\r\nDentro de um Grupo (titulo) deve ter\r\napenas legendas de mesmo sinal");
  if (!fpComprovantesNaoFiscais) CarregaComprovantesNaoFiscais();
  std::string parametro;
  int32_t posicao = 0;
  // Up to swdD the whole table is sent again with the new kind inserted; the two lettered kinds
  // are left out of it. On swdST only the new one goes out.
  if (fsVersaoSweda <= swdD) {
    for (int32_t i = 2; i < fpComprovantesNaoFiscais->Count(); ++i)
      parametro += SwedaPreenche(platform::Utf8ToAnsi((*fpComprovantesNaoFiscais)[i]->Descricao), 15);
    posicao = SwedaPosicao(Posicao, 1, 50);
  }
  // The sign is the first of the entry's 15 characters, as the printer lists it.
  SwedaInsere(parametro, SwedaPreenche(tipo + platform::Utf8ToAnsi(Descricao), 15), posicao, 15);
  // Fifty entries of 15 characters are the most the command may carry.
  if (parametro.size() > 750) throw EZUZiECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  EnviaComando("38N" + parametro);
  // The printer numbers the kinds itself; reading them back gives the caller its indexes.
  CarregaComprovantesNaoFiscais();
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZESweda::AchaCNFDescricao(const std::string& Descricao,
                                                                              bool BuscaExata, bool IgnorarCase) {
  if (!fpComprovantesNaoFiscais) CarregaComprovantesNaoFiscais();
  std::string procurada = platform::Trim(Descricao);
  if (IgnorarCase) procurada = platform::UpperAscii(procurada);
  for (const auto& c : *fpComprovantesNaoFiscais) {
    const std::string d = IgnorarCase ? platform::UpperAscii(c->Descricao) : c->Descricao;
    const size_t p = d.find(procurada);
    // The kind's sign may stand before the description.
    if (p > 1) continue;
    if (!BuscaExata || d.substr(p) == procurada) return c;
  }
  return nullptr;
}

}  // namespace vx::fiscalprinter
