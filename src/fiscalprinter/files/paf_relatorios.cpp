// The point-of-sale program's printed reports and the DAV's lines. Widths count characters,
// not bytes: the texts are UTF-8 and the printer gets one byte per character.
#include "fiscalprinter/files/paf_relatorios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which gives one per
// character: "ção" has 5 bytes and counts 3.
size_t PafCaracteres(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first n characters.
std::string PafPrimeiros(const std::string& s, size_t n) {
  // The loop stops on the first byte of character n+1, so a cut never splits a character. For
  // "ação" and n = 2 it stops at index 3 and returns "aç". A shorter text comes back whole.
  size_t i = 0;
  for (size_t vistos = 0; i < s.size(); ++i) {
    if ((s[i] & 0xC0) != 0x80 && vistos++ == n) break;
  }
  return s.substr(0, i);
}

// The text is cut before it is padded, which keeps the unsigned subtraction from wrapping below
// zero. The result has exactly `largura` characters.
std::string PafPadDireita(const std::string& s, size_t largura, char com = ' ') {
  std::string r = PafPrimeiros(s, largura);
  return r + std::string(largura - PafCaracteres(r), com);
}

// Cuts first for the same reason as PafPadDireita; a text that is too long keeps its beginning and
// loses its end.
std::string PafPadEsquerda(const std::string& s, size_t largura) {
  std::string r = PafPrimeiros(s, largura);
  return std::string(largura - PafCaracteres(r), ' ') + r;
}

// An odd blank goes to the right: "abc" in 10 columns leaves 7, so 3 go before it and 4 after.
std::string PafCentraliza(const std::string& s, size_t largura) {
  std::string r = PafPrimeiros(s, largura);
  const size_t falta = largura - PafCaracteres(r);
  return PafPadDireita(std::string(falta / 2, ' ') + r, largura);
}

// A negative width becomes 0; cast directly to size_t it would turn into a huge number and the
// padding would try to allocate that much.
size_t PafLargura(int32_t valor) { return static_cast<size_t>(std::max(0, valor)); }

// "%<w>.2n": thousands separators and two decimals, right-aligned.
std::string PafValorN(double valor, int32_t largura) {
  return PafPadEsquerda(core::FormatFloat(",0.00", valor), PafLargura(largura));
}

// A printf number with the process's decimal separator.
std::string PafPrintf(const char* formato, double valor) {
  // The format must take exactly one double, and output past 63 characters is cut. Literal text in
  // the format, such as "R$ ", goes through the replacement too, so a dot there would also change.
  char buf[64];
  std::snprintf(buf, sizeof buf, formato, valor);
  std::string r = buf;
  std::replace(r.begin(), r.end(), '.', core::ProcessFormatSettings().DecimalSeparator);
  return r;
}

// Punctuation is skipped and does not use up the limit: "12.345-6" with a maximum of 4 gives
// "1234".
std::string PafDigitos(const std::string& v, size_t maximo) {
  std::string r;
  for (char c : v)
    if (c >= '0' && c <= '9' && r.size() < maximo) r += c;
  return r;
}

// Text broken into lines of at most `largura` characters at blanks.
void PafQuebraTexto(std::vector<std::string>& linhas, const std::string& texto, size_t largura) {
  // Words are gathered while they fit. With width 10, "um dois tres" first builds "um dois" (7);
  // adding a blank and "tres" would make 12, so the line is stored and "tres" starts the next. A
  // word longer than the width stands uncut on its own line, and an empty text adds no line at
  // all.
  std::string linha;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find(' ', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string palavra = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && PafCaracteres(linha) + 1 + PafCaracteres(palavra) > largura) {
      linhas.push_back(linha);
      linha.clear();
    }
    linha += (linha.empty() ? "" : " ") + palavra;
    inicio = fim + 1;
  }
  if (!linha.empty()) linhas.push_back(linha);
}

// The whole part of a TDateTime is the day and the fraction is the time, so flooring both drops
// the time.
bool PafMesmoDia(platform::TDateTime a, platform::TDateTime b) { return std::floor(a) == std::floor(b); }

// Adds the entry's total to the entry of `lista` it matches, or copies it in.
void PafAcumula(DUVIvUZEFormasPagamento& lista, const DUVIvUZEFormaPagamento& f, bool porTipo) {
  // Compares day and description, and with porTipo the document type as well, ignoring case. Only
  // Total changes on a match, so the first entry's spelling and type are the ones that remain.
  for (const auto& e : lista) {
    if (PafMesmoDia(e->Data, f.Data) && platform::SameText(e->Descricao, f.Descricao) &&
        (!porTipo || platform::SameText(e->TipoDoc, f.TipoDoc))) {
      e->Total += f.Total;
      return;
    }
  }
  lista.New()->Assign(f);
}

}  // namespace

// --- data classes ------------------------------------------------------------------------------

void DUVIvUZEDAVs::Ordenar() {
  // Sorts by day and then by number compared as text, so numbers 9 and 10 of the same day come out
  // as 10, 9. The time of day plays no part.
  auto chave = [](const Ptr& d) { return core::FormatDateTime("yyyymmdd", d->DtEmissao) + platform::Trim(d->Numero); };
  std::stable_sort(fItens.begin(), fItens.end(), [&](const Ptr& a, const Ptr& b) { return chave(a) < chave(b); });
}

double DUVIvUZEDAVs::ValorTotalAcumulado() const {
  double total = 0;
  for (const auto& d : fItens) total += d->Valor;
  return total;
}

void DUVIvUZEEmpresa::SetCNPJ(const std::string& v) { fCNPJ = PafDigitos(v, 14); }
// Only the exact upper-case word "ISENTO" survives as text. Anything else is reduced to its
// digits, so "isento" ends up empty.
void DUVIvUZEEmpresa::SetIE(const std::string& v) {
  const std::string t = platform::Trim(v);
  fIE = t == "ISENTO" ? t : PafDigitos(t, 14);
}
void DUVIvUZEEmpresa::SetIM(const std::string& v) { fIM = PafDigitos(v, 14); }

// The cut to 32 characters comes before the trim, so leading blanks use up part of that length.
void DUVIvUZEArquivo::SetMD5(const std::string& v) { fMD5 = AnsiUpperCase(platform::Trim(PafPrimeiros(v, 32))); }
void DUVIvUZEArquivo::SetNome(const std::string& v) { fNome = platform::Trim(PafPrimeiros(v, 40)); }

// Builds the entry through SetNome, so the name is trimmed and limited to 40 characters, then
// hands it to the overload that takes a pointer.
int32_t DUVIvUZEArquivos::Add(const std::string& Nome) {
  auto a = std::make_shared<DUVIvUZEArquivo>();
  a->SetNome(Nome);
  return Add(std::move(a));
}

// Rounds to cents, halves away from zero: 1234.567 is stored as 1234.57.
void TZUZiAACECF::SetValorGT(double v) { fValorGT = std::round(v * 100) / 100; }

// SetLinhaDados finds the fields by position, so their order here must stay the same as there. A
// '|' inside NumeroSerie would shift all the fields after it.
std::string TZUZiAACECF::LinhaDados() const {
  return NumeroSerie + "|" + std::to_string(CRO) + "|" + core::FloatToStr(fValorGT) + "|" +
         core::FormatDateTime("yyyymmddhhnnss", DtHrAtualizado) + "|" + std::to_string(CNI);
}

void TZUZiAACECF::SetLinhaDados(const std::string& texto) {
  std::vector<std::string> partes;
  // Splits at each '|' and keeps empty pieces, so a blank field does not move the ones behind it.
  for (size_t inicio = 0;;) {
    const size_t fim = texto.find('|', inicio);
    partes.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  // Four fields are the minimum; with fewer, the object is left untouched. The fifth, CNI, is
  // optional and becomes 0 when absent.
  if (partes.size() <= 3) return;
  // The whole piece has to be a number: "12x" converts to 12 but uses only 2 of 3 characters, so
  // it gives 0. Empty or overflowing text makes stoi throw and also gives 0.
  auto inteiro = [](const std::string& s) {
    try {
      size_t usados = 0;
      const int v = std::stoi(platform::Trim(s), &usados);
      return usados == platform::Trim(s).size() ? v : 0;
    } catch (const std::exception&) {
      return 0;
    }
  };
  NumeroSerie = partes[0];
  CRO = inteiro(partes[1]);
  // Goes through the setter so that a value read from text gets the same rounding to cents.
  SetValorGT(core::StrToFloatDef(partes[2], 0));
  const std::string& d = partes[3];
  // Reads year, month, day, hour, minute and second at fixed offsets. The time becomes a fraction
  // of a day: 06:00:00 is 21600 / 86400 = 0.25. A text under 14 characters leaves the old value in
  // place, while one that fails to convert sets 0.
  if (d.size() >= 14) {
    try {
      DtHrAtualizado = platform::EncodeDate(std::stoi(d.substr(0, 4)), std::stoi(d.substr(4, 2)),
                                            std::stoi(d.substr(6, 2))) +
                       (std::stoi(d.substr(8, 2)) * 3600 + std::stoi(d.substr(10, 2)) * 60 + std::stoi(d.substr(12, 2))) /
                           86400.0;
    } catch (const std::exception&) {
      DtHrAtualizado = 0;
    }
  }
  CNI = partes.size() > 4 ? inteiro(partes[4]) : 0;
}

void DUVIvUZEInfoPaf::SetVersao(const std::string& v) { fVersao = platform::Trim(PafPrimeiros(v, 10)); }

// --- payment means -----------------------------------------------------------------------------

std::vector<std::string> LinhasRelMeiosPagamento(const DUVIvUZEFormasPagamento& Formas, const std::string& Titulo,
                                                 int32_t Indice, int32_t Colunas) {
  const size_t C = PafLargura(Colunas);
  const bool comTitulo = !platform::Trim(Titulo).empty();
  std::vector<std::string> l{""};
  // An index of 1 or more leaves out the report heading, so a caller printing several groups can
  // have it once, above the first.
  if (Indice < 1) l.insert(l.end(), {"</linha_dupla>", "<ce>MEIOS DE PAGAMENTO</ce>", "</linha_dupla>", ""});
  if (comTitulo) l.push_back(PafCentraliza(Titulo, C));

  // Works on copies, because Formas belongs to the caller and neither its order nor its totals may
  // change. A collects sums by day, description and type; T collects them by day and description.
  DUVIvUZEFormasPagamento entrada, A, T;
  for (const auto& f : Formas) entrada.New()->Assign(*f);
  entrada.Ordenar();
  for (const auto& f : entrada) PafAcumula(A, *f, true);
  // The loop below opens a block whenever the day changes, so it relies on this sort placing
  // entries of one day next to each other.
  A.Ordenar();

  double subtotal = 0;
  bool blocoAberto = false;
  // Zero stands for "no date". Dateless payments that sort first match it, so they print without a
  // date line or column titles.
  platform::TDateTime data = 0;
  // Prints the running subtotal and resets it for the next block. It runs at each change of day
  // and once more after the loop, as no later day closes the last block.
  auto fechaBloco = [&] {
    l.insert(l.end(), {"</linha_simples>", "Sub-Total                           " + PafValorN(subtotal, 12), "", ""});
    subtotal = 0;
  };
  for (const auto& f : A) {
    if (!PafMesmoDia(f->Data, data)) {
      // Dateless payments close with their own subtotal, apart from the first date's.
      if (blocoAberto) fechaBloco();
      data = f->Data;
      if (std::floor(data) != 0) {
        l.push_back("");
        l.push_back("<n>DATA DE ACUMULAÇÃO: " + core::FormatDateTime("dd/mm/yyyy", data) + "</n>");
      }
      l.push_back("Identificação   Tipo                    Valor R$");
      l.push_back(std::string(15, '-') + " " + std::string(19, '-') + " " + std::string(12, '-'));
    }
    blocoAberto = true;
    // Columns of 15, 19 and 12 with two blanks between them make a line of 48 characters, whatever
    // Colunas says.
    l.push_back(PafPadDireita(f->Descricao, 15) + " " + PafPadDireita(f->TipoDoc, 19) + " " + PafValorN(f->Total, 12));
    PafAcumula(T, *f, false);
    subtotal += f->Total;
  }
  // Runs for an empty list as well, which then shows a subtotal of zero.
  fechaBloco();

  l.push_back("");
  l.push_back(PafCentraliza("TOTAL GERAL", C));
  if (comTitulo) l.push_back(PafCentraliza(Titulo, C));
  l.insert(l.end(), {"", "Identificação                           Valor R$", std::string(27, '-') + " " + std::string(20, '-')});

  // A is emptied and reused for the totals over all days.
  A.Clear();
  T.Ordenar();
  for (const auto& f : T) {
    DUVIvUZEFormaPagamento semData = *f;
    // With every date set to 0, the same-day test in PafAcumula always holds and the description
    // alone decides. "Dinheiro" with 10.00 on one day and 5.00 on the next becomes a single line
    // of 15.00. The change is made on a copy, so T keeps its dates.
    semData.Data = 0;
    PafAcumula(A, semData, false);
  }
  A.Ordenar();
  double total = 0;
  for (const auto& f : A) {
    l.push_back(PafPadDireita(f->Descricao, 27) + " " + PafValorN(f->Total, 20));
    total += f->Total;
  }
  l.insert(l.end(), {"</linha_simples>", "TOTAL                " + PafValorN(total, 27), ""});
  return l;
}

// --- issued DAVs -------------------------------------------------------------------------------

std::vector<std::string> LinhasRelDAVEmitidos(DUVIvUZEDAVs& DAVs, const std::string& Titulo, int32_t Indice,
                                              int32_t Colunas) {
  const size_t C = PafLargura(Colunas);
  std::vector<std::string> l{""};
  if (Indice <= 0) l.insert(l.end(), {"</linha_dupla>", "<ce>DAV EMITIDOS</ce>", "</linha_dupla>", ""});
  if (!platform::Trim(Titulo).empty()) l.insert(l.end(), {PafCentraliza(Titulo, C), ""});
  l.insert(l.end(), {"NUMERO  TITULO  EMISSAO COO_DAV COO_CUP VL.TOTAL", "</linha_simples>"});
  // Sorts the caller's own list, which is why DAVs is not const; the new order remains after the
  // call.
  DAVs.Ordenar();
  char coo[32];
  for (const auto& d : DAVs) {
    // The number takes 13 columns and a blank follows, so the title gets the remaining C - 14, or
    // 34 of 48. The test prevents an unsigned wrap on narrow paper.
    l.push_back(PafPadEsquerda(d->Numero, 13) + " " + PafPadDireita(d->Titulo, C > 14 ? C - 14 : 0));
    // Zero-filled to six digits, so 42 prints as 000042. The buffer has room for two ints of any
    // value, sign included.
    std::snprintf(coo, sizeof coo, "%06d %06d", d->COO_Dav, d->COO_Cupom);
    // The date (10), a blank, two six-digit numbers with their blank (13) and " R$ " (4) use 28
    // columns; the value is right-aligned in the rest, 20 of 48.
    l.push_back(core::FormatDateTime("dd/mm/yyyy", d->DtEmissao) + " " + coo + " R$ " +
                PafPadEsquerda(core::FormatFloat(",#0.00", d->Valor), C > 28 ? C - 28 : 0));
    l.push_back("");
  }
  l.push_back("</linha_simples>");
  l.push_back(std::to_string(DAVs.Count()) + " DAV listado(s)");
  return l;
}

// --- program identification --------------------------------------------------------------------

std::vector<std::string> LinhasRelIdentificacaoPafECF(const DUVIvUZEIdentificacaoPAF* Identificacao, int32_t Indice) {
  // Checked before anything is built, so a missing identification never yields a partial report.
  if (!Identificacao) throw EZUZiECFErro("IdentificacaoPaf não informado");
  const DUVIvUZEIdentificacaoPAF& id = *Identificacao;
  auto semPasta = [](const std::string& nome) {
    const size_t barra = nome.find_last_of("/\\");
    return barra == std::string::npos ? nome : nome.substr(barra + 1);
  };
  std::vector<std::string> l{""};
  if (Indice <= 0) l.insert(l.end(), {"</linha_dupla>", "<ce>IDENTIFICACAO DO PAF-ECF</ce>", "</linha_dupla>", ""});
  l.insert(l.end(), {"</linha_dupla>", "LAUDO NUMERO: <n>" + id.NumeroLaudo + "</n>",
                     "EMISSÃO DO LAUDO: <n>" + core::FormatDateTime("dd/mm/yyyy", id.DataLaudo) + "</n>",
                     "</linha_dupla>", ""});
  const DUVIvUZEEmpresa& e = id.Empresa;
  l.insert(l.end(), {"<n>EMPRESA DESENVOLVEDORA</n>", "</linha_simples>", "CNPJ........: " + e.CNPJ(),
                     "Razao Social: " + e.RazaoSocial, "Endereco....: " + e.Endereco,
                     "Cidade/UF...: " + e.Cidade + "/" + e.Uf, "CEP.........: " + e.Cep,
                     "Telefone....: " + e.Telefone, "Contato.....: " + e.Contato, ""});
  l.insert(l.end(), {"<n>IDENTIFICACAO DO PAF-ECF</n>", "</linha_simples>", "Nome Comerc.: " + id.Paf.Nome,
                     "Versao......: " + id.Paf.Versao(), "Princ. Exec.: " + id.Paf.PrincipalExe.Nome(),
                     "MD-5........: " + id.Paf.PrincipalExe.MD5(), ""});
  l.insert(l.end(), {"<n>OUTROS ARQUIVOS UTILIZADOS</n>", "</linha_simples>"});
  for (const auto& a : id.OutrosArquivos) l.insert(l.end(), {semPasta(a->Nome()), "MD-5: " + a->MD5(), ""});
  l.push_back("");
  l.insert(l.end(), {"<n>ARQ. LISTA AUTENTICADOS</n>", "</linha_simples>", semPasta(id.ArquivoListaAutenticados.Nome()),
                     "MD-5: " + id.ArquivoListaAutenticados.MD5(), ""});
  l.insert(l.end(), {"<n>VERSAO ER-PAF-ECF</n>", "</linha_simples>", "ER-PAF-ECF..: " + id.VersaoER, ""});
  l.insert(l.end(), {"<n>ECFS AUTORIZADOS</n>", "</linha_simples>"});
  for (const auto& ecf : id.ECFsAutorizados) l.push_back(ecf->NumeroSerie);
  return l;
}

// --- configuration parameters ------------------------------------------------------------------

std::vector<std::string> LinhasRelParametrosConfiguracao(const std::string& PerfilRequisitos) {
  // The short form prints just the heading and the profile; the overload taking a DUVIvUZEInfoPaf
  // lists each parameter.
  return {"</linha_dupla>", "<ce>PARÂMETROS DE CONFIGURAÇÃO</ce>", "</linha_dupla>", "",
          "Perfil de Requisitos Configurado: " + PerfilRequisitos};
}

namespace {

// One flag of the parameters report: the plain lines before it, its label and the flag.
struct TPafLinhaParametro {
  std::vector<const char*> antes;
  const char* rotulo;
  // A pointer to member records which field to read, not its value, so a single constant table
  // serves any DUVIvUZEInfoPaf given at call time.
  bool DUVIvUZEInfoPaf::*flag;
};

#include "fiscalprinter/files/paf_parametros.inc"

}  // namespace

std::vector<std::string> LinhasRelParametrosConfiguracao(const DUVIvUZEInfoPaf* Parametros, int32_t Colunas) {
  if (!Parametros) throw EZUZiECFErro("Parâmetros de configuração do Paf-ECF não informados");
  const DUVIvUZEInfoPaf& p = *Parametros;
  const size_t C = PafLargura(Colunas);
  // D leaves 25 columns for ": " and a value of up to 23 characters; F leaves 3 for ": S" or ":
  // N". With 48 columns they are 23 and 45. Both stop at 0 on narrow paper instead of wrapping.
  const size_t D = C > 25 ? C - 25 : 0, F = C > 3 ? C - 3 : 0;
  // The label is dot-filled or cut to D characters, but the value is not cut, so a long one runs
  // past the paper width.
  auto descritiva = [&](const char* rotulo, const std::string& valor) {
    return PafPadDireita(rotulo, D, '.') + ": " + valor;
  };
  std::vector<std::string> l{"</linha_dupla>", "<ce>PARÂMETROS DE CONFIGURAÇÃO</ce>", "</linha_dupla>", ""};
  // The wrapped lines are appended after the heading. With a width of 0 each word gets a line of
  // its own.
  PafQuebraTexto(l, "Todas as parametrizações relacionadas neste relatório são de configuração inacessível ao usuário do PAF-ECF.", C);
  PafQuebraTexto(l, "A ativação ou não destes parâmetros é determinada pela unidade federada e somente pode ser feita pela intervenção da empresa desenvolvedora do PAF-ECF.", C);
  l.push_back("");
  l.insert(l.end(), {"<n>IDENTIFICAÇÃO E CARACTERISTICAS DO</n>", "<n>PROGRAMA APLICATIVO FISCAL</n>", "</linha_simples>",
                     descritiva("Nome Comercial", p.Nome), descritiva("Versão", p.Versao()),
                     descritiva("Ling. Programação", p.Linguagem), descritiva("Sist. Operacional", p.SistemaOperacional),
                     descritiva("Banco de Dados.", p.BancoDados), ""});
  // These three tables are indexed by the numeric value of their enums, so the texts must keep the
  // enumerators' order. A new enumerator without a text here would read past the end of the array.
  static const char* const kFuncionamento[] = {"Stand-Alone", "Em Rede", "Parametrizável"};
  static const char* const kDesenvolvimento[] = {"Comercializável", "Exclusivo-Próprio", "Exclusivo-Terceirizado"};
  static const char* const kIntegracao[] = {"Retaguarda", "Sistema PED", "Ambos", "Não Integrado"};
  l.insert(l.end(), {"<n>FUNCIONALIDADES</n>", "</linha_simples>",
                     descritiva("Tipo de Funcionamento", kFuncionamento[static_cast<int>(p.TipoFuncionamento)]),
                     descritiva("Tipo de Desenvolvimento", kDesenvolvimento[static_cast<int>(p.TipoDesenvolvimento)]),
                     descritiva("Integração com PAF-ECF", kIntegracao[static_cast<int>(p.IntegracaoPAFECF)]), ""});
  l.insert(l.end(), {"<n>PARÂMETROS PARA NÃO CONCOMITÂNCIA</n>", "</linha_simples>", "<n>Req IV</n>"});
  // The report follows the table's order, each entry printing its leading lines first and then its
  // flag.
  for (const TPafLinhaParametro& linha : kPafParametros) {
    for (const char* antes : linha.antes) l.push_back(antes);
    l.push_back(PafPadDireita(linha.rotulo, F, '.') + (p.*linha.flag ? ": S" : ": N"));
  }
  l.push_back("");
  return l;
}

// --- DAV ---------------------------------------------------------------------------------------

std::vector<std::string> LinhasDAVAbertura(const TZUZiDAVCabecalho& c) {
  std::vector<std::string> l{"</linha_simples>", "<ce>DOCUMENTO AUXILIAR DE VENDA</ce>", "</linha_simples>",
                             "<ce>" + c.ADescrDocumento + " N." + c.ANumero + "</ce>", "</linha_simples>",
                             "<ce>NÃO É DOCUMENTO FISCAL</ce>", "<ce>NÃO COMPROVA PAGAMENTO</ce>",
                             "<ce>NÃO É VÁLIDO COMO RECIBO E COMO</ce>", "<ce>GARANTIA DE MERCADORIA</ce>",
                             "</linha_simples>", "Emissao.: " + core::FormatDateTime("dd/mm/yyyy hh:nn", c.AEmissao)};
  // The label has 10 characters, so 38 more fill a 48-column line. The observation further down is
  // passed on uncut.
  if (!c.AVendedor.empty()) l.push_back("Vendedor: " + PafPrimeiros(c.AVendedor, 38));
  if (!c.ASituacao.empty()) l.push_back("Situacao: " + PafPrimeiros(c.ASituacao, 38));
  if (!c.AObservacao.empty()) l.push_back(c.AObservacao);
  l.insert(l.end(), {"", "IDENTIFICACAO DO DESTINATÁRIO", "</linha_simples>", "CNPJ/CPF: " + c.ACNPJCPF,
                     "Nome: " + c.ANomeCliente, "Endereço: " + c.AEndereco});
  if (!c.ANumFabricacao.empty())
    l.insert(l.end(), {"", "OBJETO DE CONSERTO", "</linha_simples>", "Núm. Fabricação:", c.ANumFabricacao});
  // Holds pointers to the header's fields, which avoids copying the strings; the order here is the
  // printing order.
  const std::pair<const char*, const std::string*> veiculo[] = {
      {"Marca: ", &c.AMarca}, {"Modelo: ", &c.AModelo}, {"Ano: ", &c.AAno}, {"Placa: ", &c.APlaca},
      {"Renavam: ", &c.ARenavam}};
  // One filled field is enough to print the vehicle heading, and the fields that are empty are
  // then skipped one by one.
  if (std::any_of(std::begin(veiculo), std::end(veiculo), [](const auto& v) { return !v.second->empty(); })) {
    l.insert(l.end(), {"", "VEÍCULO", "</linha_simples>"});
    for (const auto& [rotulo, valor] : veiculo)
      if (!valor->empty()) l.push_back(rotulo + PafPrimeiros(*valor, 38));
  }
  l.insert(l.end(), {"", "</linha_simples>", "CODIGO DESCRICAO QTD UN VL.UNIT VL.DESC VL.TOTAL", "</linha_simples>"});
  return l;
}

std::vector<std::string> LinhasDAVItem(int32_t ItemCount, const std::string& ACodigo, const std::string& ADescricao,
                                       const std::string& AUnid, double AQuantidade, double AVlrUnitario,
                                       double AVlrDesconto, double AVlrAcrescimo, bool ACancelado, double& ItemTotal) {
  // Discount and surcharge are amounts for the whole line, not per unit: 2 x 10.00 + 1.00 - 3.00 =
  // 18.00. The result goes back to the caller unrounded, and a cancelled item gets its full value
  // too, so leaving it out of a sum is up to the caller.
  ItemTotal = AVlrUnitario * AQuantidade + AVlrAcrescimo - AVlrDesconto;
  char numero[16];
  // Item 7 becomes "007"; the discount and surcharge lines repeat this number to point back to
  // their item.
  std::snprintf(numero, sizeof numero, "%03d", ItemCount);
  std::vector<std::string> l{std::string(numero) + " " + PafPadDireita(ACodigo, 14) + " " + ADescricao};
  // Whole quantities print without decimals and others with three: 2 gives "2", 1.5 gives "1.500",
  // both right-aligned in 11 columns. The 1e15 limit keeps the cast to long long in range; larger
  // or infinite values go through printf.
  const std::string qtd = AQuantidade == std::trunc(AQuantidade) && std::fabs(AQuantidade) < 1e15
                              ? PafPadEsquerda(std::to_string(static_cast<long long>(AQuantidade)), 11)
                              : PafPrintf("%11.3f", AQuantidade);
  // Quantity, unit and the two amounts take 11+1+3+13+14 = 42 columns, with the cancellation mark
  // added after them.
  l.push_back(qtd + " " + PafPadDireita(AUnid, 3) + PafPrintf("R$ %10.2f", AVlrUnitario) +
              PafPrintf("R$ %11.2f", ItemTotal) + (ACancelado ? " Cancelado" : ""));
  // Zero and negative amounts get no line, though they have already entered ItemTotal.
  if (AVlrDesconto > 0) l.push_back("desconto item " + std::string(numero) + ": " + PafPrintf("R$ %.2f", AVlrDesconto));
  if (AVlrAcrescimo > 0)
    l.push_back("acréscimo item " + std::string(numero) + ": " + PafPrintf("R$ %.2f", AVlrAcrescimo));
  return l;
}

std::vector<std::string> LinhasDAVFechamento(int32_t ItemCount, double Total, const std::string& AObservacao,
                                             double AVlrDesconto, double AVlrAcrescimo) {
  std::vector<std::string> l;
  if (!platform::Trim(AObservacao).empty()) l.insert(l.end(), {"", AObservacao});
  l.push_back("</linha_simples>");
  // Counts of 0 and 1 both take the singular. The 12 and 36 columns add up to the 48 used by the
  // discount and surcharge lines, so all the amounts end at the same right edge.
  l.push_back(PafPadDireita(std::to_string(ItemCount) + (ItemCount < 2 ? " item" : " itens"), 12) +
              PafPadEsquerda("Valor Total: " + PafPrintf("R$ %11.2f", Total), 36));
  // The closing discount and surcharge are shown, but the DAV's total stays the items' sum.
  if (AVlrDesconto > 0) l.push_back(PafPadEsquerda("Total Desc.: " + PafPrintf("R$ %11.2f", AVlrDesconto), 48));
  if (AVlrAcrescimo > 0) l.push_back(PafPadEsquerda("Total Acre.: " + PafPrintf("R$ %11.2f", AVlrAcrescimo), 48));
  l.insert(l.end(), {"", "", "</linha_dupla>", "<ce>É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO</ce>", "</linha_dupla>", "", ""});
  return l;
}

}  // namespace vx::fiscalprinter
