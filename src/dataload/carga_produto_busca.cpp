// The product's search text and its writers, and the registration of the participant and
// product steps with the class-based load run.
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/carga_participante.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"

namespace vx::dataload {

namespace {

// The scratch texts of the search text, kept per thread: once warm, a product's text costs
// no allocation but the one of its result.
struct TRascunhoBuscaProduto {
  std::string Texto, Limpo, Separado, SemSeparadores, Pares, Pares2, Palavras, Compostas, Classe, Saida;
  std::vector<std::pair<std::string_view, uint32_t>> Lista;
  // The class part of the text by its source (the complement's names, the detailed
  // description and the remark): products mostly share their department, brand and classes
  // and have neither of the two texts, so the same few sources come back row after row.
  // With it, whether the JSON filter keeps each of its characters as it is.
  std::unordered_map<std::string, std::pair<std::string, bool>> Classes;
  static TRascunhoBuscaProduto& DaThread() {
    thread_local TRascunhoBuscaProduto r;
    return r;
  }
};

// The characters that split a word into its parts in the search texts.
constexpr std::string_view kSeparadoresBuscaProduto = "-+/:,;#%$&*()_{}|<>.@'\"[]";

// Per byte: whether it is one of those, and its ASCII lower case.
struct TTabelasBuscaProduto {
  std::array<bool, 256> Separador{};
  std::array<unsigned char, 256> Minuscula{};
  constexpr TTabelasBuscaProduto() {
    for (char c : kSeparadoresBuscaProduto) Separador[static_cast<unsigned char>(c)] = true;
    for (int c = 0; c < 256; ++c) Minuscula[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
constexpr TTabelasBuscaProduto kTabelasBuscaProduto;

bool AsciiBuscaProduto(std::string_view pTexto) {
  for (char c : pTexto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string_view AparaBuscaProduto(std::string_view pTexto) {
  size_t b = 0, e = pTexto.size();
  while (b < e && platform::IsBlank(pTexto[b])) ++b;
  while (e > b && platform::IsBlank(pTexto[e - 1])) --e;
  return pTexto.substr(b, e - b);
}

char MaiusculaBuscaProduto(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The order of the lower-cased words, ties by their place: the stable sort of the words.
bool MenorPalavraBuscaProduto(const std::pair<std::string_view, uint32_t>& a,
                              const std::pair<std::string_view, uint32_t>& b) {
  const size_t n = std::min(a.first.size(), b.first.size());
  const auto* x = reinterpret_cast<const unsigned char*>(a.first.data());
  const auto* y = reinterpret_cast<const unsigned char*>(b.first.data());
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) {
      const unsigned char u = kTabelasBuscaProduto.Minuscula[x[i]], v = kTabelasBuscaProduto.Minuscula[y[i]];
      if (u != v) return u < v;
    }
  if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
  return a.second < b.second;
}

// The accents taken out and the text upper-cased, in place; an ASCII text needs only the
// case and the special characters that ASCII holds (DEL, '?' and SOH become blanks).
void SemAcentoBuscaProduto(std::string& pTexto) {
  if (!AsciiBuscaProduto(pTexto)) {
    static const std::string especiais = TServicoCargaClass::ChrEspeciais();
    pTexto = TServicoCargaClass::RetiraAcento(especiais, true, pTexto);
    return;
  }
  for (char& c : pTexto) c = (c == '\x7f' || c == '?' || c == '\x01') ? ' ' : MaiusculaBuscaProduto(c);
}

// The markup of pTexto taken out (RemoveTags, and with pComplementares RemoveTagsComplementares)
// into pSaida: the tags and line breaks become blanks, the brackets go, and the
// complementary one also drops ',', '"' and ':' and blanks the words "Item" and "Descricao".
void SemTagsBuscaProduto(std::string_view pTexto, bool pComplementares, std::string& pSaida, std::string& pRascunho) {
  static constexpr std::string_view kTags[] = {"<font size=\"3\">", "</font>", "\r\n", "<BR>"};
  const std::string_view t = AparaBuscaProduto(pTexto);
  std::string& s = pComplementares ? pRascunho : pSaida;
  s.clear();
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '<' || c == '\r') {
      size_t tag = 0;
      for (std::string_view k : kTags)
        if (t.compare(i, k.size(), k) == 0) {
          tag = k.size();
          break;
        }
      if (tag || c == '<') {
        s += ' ';
        i += tag ? tag : 1;
        continue;
      }
    }
    ++i;
    if (c == '>') s += ' ';
    else if (c == '[' || c == ']' || c == '{' || c == '}') continue;
    else if (pComplementares && (c == ',' || c == '"' || c == ':')) continue;
    else s += c;
  }
  if (!pComplementares) return;
  static constexpr std::string_view kPalavras[] = {"Item", "ITEM", "Descricao", "DESCRICAO"};
  pSaida.clear();
  for (size_t i = 0; i < s.size();) {
    size_t palavra = 0;
    if (s[i] == 'I' || s[i] == 'D')
      for (std::string_view k : kPalavras)
        if (s.compare(i, k.size(), k) == 0) {
          palavra = k.size();
          break;
        }
    if (palavra) {
      pSaida += ' ';
      i += palavra;
    } else {
      pSaida += s[i++];
    }
  }
}

// pTexto with a blank between each digit and upper-case letter (pDigitoPrimeiro) or each
// upper-case letter and digit, pairs taken left to right without overlapping.
void ParesBuscaProduto(std::string_view pTexto, bool pDigitoPrimeiro, std::string& pSaida) {
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  const auto letra = [](char c) { return c >= 'A' && c <= 'Z'; };
  pSaida.clear();
  for (size_t i = 0; i < pTexto.size(); ++i) {
    pSaida += pTexto[i];
    if (i + 1 < pTexto.size() && (pDigitoPrimeiro ? digito(pTexto[i]) && letra(pTexto[i + 1])
                                                  : letra(pTexto[i]) && digito(pTexto[i + 1]))) {
      pSaida += ' ';
      pSaida += pTexto[++i];
    }
  }
}

// SeparaTiposDeCaracteres of pTexto at the end of pSaida: an ASCII text is split here, in
// the scratch texts; any other by the general one.
void SeparaTiposBuscaProduto(std::string_view pTexto, std::string& pSaida, TRascunhoBuscaProduto& r) {
  if (!AsciiBuscaProduto(pTexto)) {
    pSaida += TServicoCargaClass::SeparaTiposDeCaracteres(std::string(pTexto));
    return;
  }
  const std::string_view aparado = AparaBuscaProduto(pTexto);
  std::string& todas = r.Separado;  // the text, then its variants
  todas.clear();
  bool digitos = false;
  for (char c : aparado) {
    todas += MaiusculaBuscaProduto(c);
    digitos = digitos || (c >= '0' && c <= '9');
  }
  const size_t nU = todas.size();
  bool variantes = false;
  const auto acrescenta = [&](std::string_view t) {
    todas += ' ';
    todas.append(t);
    variantes = true;
  };
  // T1: the text without its separators, built after U in the same buffer.
  todas += ' ';
  bool comSeparadores = false;
  for (size_t i = 0; i < nU; ++i) {
    const char c = todas[i];
    const bool separador = c == '.' || c == '-' || c == '/' || c == '_';
    comSeparadores = comSeparadores || separador;
    todas += separador ? ' ' : c;
  }
  if (comSeparadores) variantes = true;
  else todas.resize(nU);
  if (digitos) {
    std::string& T1 = r.SemSeparadores;
    T1.assign(todas, comSeparadores ? nU + 1 : 0, nU);
    const std::string_view U(todas.data(), nU);
    ParesBuscaProduto(T1, true, r.Pares);
    ParesBuscaProduto(r.Pares, false, r.Pares2);
    const bool dlDiferente = r.Pares != T1, dlDiferenteDeU = r.Pares != U;
    if (r.Pares2 != T1) acrescenta(r.Pares2);
    if (dlDiferente && dlDiferenteDeU) acrescenta(r.Pares);
    ParesBuscaProduto(T1, false, r.Pares);
    if (r.Pares != T1) acrescenta(r.Pares);
  }
  if (!variantes) {
    pSaida += todas;
    return;
  }
  auto& lista = r.Lista;
  lista.clear();
  const std::string_view t = todas;
  for (size_t i = 0; i < t.size();) {
    size_t fim = t.find(' ', i);
    if (fim == std::string_view::npos) fim = t.size();
    if (fim > i) lista.emplace_back(t.substr(i, fim - i), static_cast<uint32_t>(lista.size()));
    i = fim + 1;
  }
  std::sort(lista.begin(), lista.end(), MenorPalavraBuscaProduto);
  std::string& resultado = r.Pares;
  resultado.clear();
  for (size_t i = 0; i < lista.size(); ++i)
    if (i == 0 || lista[i].first != lista[i - 1].first) (resultado += lista[i].first) += ' ';
  pSaida.append(AparaBuscaProduto(resultado));
}

// SplitPalavras of pTexto at the end of pSaida, each word start written as " " + pMarca +
// the start: the words, and the parts of those that separators split, sorted; from the
// last, a word not within the one after it gives its starts of 1 to all but one character
// (at most kInicioMaximoBusca).
void PrefixosBuscaProduto(std::string_view pTexto, std::string_view pMarca, std::string& pSaida,
                          TRascunhoBuscaProduto& r) {
  std::string& t = r.Palavras;
  t.clear();
  for (size_t i = 0; i < pTexto.size(); ++i) {
    const char c = pTexto[i];
    if (c == '\r' && i + 1 < pTexto.size() && pTexto[i + 1] == '\n') ++i;
    t += (c == '\r' || c == '\n') ? ' ' : c;
  }
  auto& lista = r.Lista;
  lista.clear();
  std::string& compostas = r.Compostas;
  compostas.clear();
  const auto palavras = [&lista](std::string_view pFonte) {
    for (size_t i = 0; i <= pFonte.size();) {
      size_t fim = pFonte.find(' ', i);
      if (fim == std::string_view::npos) fim = pFonte.size();
      // Empty words sort first and end the walk: they give nothing.
      if (fim > i) lista.emplace_back(pFonte.substr(i, fim - i), static_cast<uint32_t>(lista.size()));
      i = fim + 1;
    }
  };
  palavras(t);
  for (const auto& [palavra, _] : lista) {
    const size_t inicio = compostas.size();
    for (char c : palavra) compostas += kTabelasBuscaProduto.Separador[static_cast<unsigned char>(c)] ? ' ' : c;
    // The parts, trimmed, where they were written; a word that separators do not split, none.
    size_t b = inicio, e = compostas.size();
    while (b < e && platform::IsBlank(compostas[b])) ++b;
    while (e > b && platform::IsBlank(compostas[e - 1])) --e;
    if (std::string_view(compostas).substr(b, e - b).find(' ') == std::string_view::npos) {
      compostas.resize(inicio);
      continue;
    }
    compostas.resize(e);
    compostas.erase(inicio, b - inicio);
    compostas += ' ';
  }
  palavras(compostas);
  std::sort(lista.begin(), lista.end(), MenorPalavraBuscaProduto);
  std::string_view anterior = kSeparadoresBuscaProduto;
  for (size_t i = lista.size(); i-- > 0;) {
    const std::string_view palavra = lista[i].first;
    const bool repetida = PalavraRepetidaBusca(anterior, palavra);
    anterior = palavra;
    if (repetida) continue;
    const std::string_view aparada = AparaBuscaProduto(palavra);
    size_t n = 0;
    for (char c : aparada) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    n = std::min(n, kInicioMaximoBusca + 1);
    size_t fim = 0;
    for (size_t k = 1; k < n; ++k) {
      if (fim < palavra.size()) ++fim;
      while (fim < palavra.size() && (static_cast<unsigned char>(palavra[fim]) & 0xC0) == 0x80) ++fim;
      (pSaida += ' ').append(pMarca).append(palavra.substr(0, fim));
    }
  }
}

// pTexto at the end of pSaida with each blank as " " + pMarca.
void MarcaBrancosBuscaProduto(std::string_view pTexto, std::string_view pMarca, std::string& pSaida) {
  for (char c : pTexto) {
    if (c == ' ') (pSaida += ' ').append(pMarca);
    else pSaida += c;
  }
}

// A positive price with four decimals and a '.', whatever the process's separators, right
// aligned in 17 places (its first 17 characters when longer).
void PrecoBuscaProduto(platform::Currency pPreco, std::string& pSaida) {
  const int64_t bruto = pPreco.Raw();
  char numero[48];
  int n = std::snprintf(numero, sizeof numero, "%lld.%04lld", static_cast<long long>(bruto / 10000),
                        static_cast<long long>(bruto % 10000));
  if (n > 17) n = 17;
  pSaida.append(static_cast<size_t>(17 - n), ' ').append(numero, static_cast<size_t>(n));
}

}  // namespace

TDadosProduto TServicoCargaProduto::RetornaDadosProduto(const std::string& pChavePro) {
  auto dados = RetornaDadosProdutos({pChavePro});
  const auto achado = dados.find(pChavePro);
  return achado == dados.end() ? TDadosProduto() : achado->second;
}

std::unordered_map<std::string, TDadosProduto> LeDadosProdutos(core::TConexaoVexollPOSBancoDAO& pDB,
                                                               std::string_view pSQL,
                                                               const std::vector<std::string>& pChaves) {
  std::unordered_map<std::string, TDadosProduto> produtos;
  // The keys travel as one bound text, separated by a character no key holds.
  std::string chaves;
  for (const auto& c : pChaves)
    if (c.find('\x1f') == std::string::npos) (chaves += c) += '\x1f';
  if (chaves.empty()) return produtos;
  chaves.pop_back();
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pSQL));
  q->Params().ParamByName("chaves").SetAsString(chaves);
  for (q->Open(); !q->Eof(); q->Next()) {
    const auto [achado, novo] = produtos.try_emplace(q->Fields(16).AsString());
    if (!novo) continue;
    TDadosProduto& dados = achado->second;
    const auto texto = [&](int i) { return q->Fields(i).AsString(); };
    dados.ID = q->Fields(0).AsLargeInt();
    dados.Ativo = q->Fields(1).AsBoolean();
    dados.TipoProduto = texto(2);
    dados.Nome = texto(3);
    dados.Complemento = texto(4);
    dados.Unidade = texto(5);
    dados.TermoAssociado = texto(6);
    dados.ReferenciaBasica = texto(7);
    dados.Referencia = texto(8);
    dados.Observacao = texto(9);
    dados.UsaBalanca = q->Fields(10).AsBoolean();
    dados.UsoControlado = q->Fields(11).AsBoolean();
    dados.DescricaoDetalhada = texto(12);
    dados.Descricao = texto(13);
    dados.Especificacao = texto(14);
    dados.Preco = q->Fields(15).AsCurrency();
    dados.ProdutoEncontrado = true;
  }
  return produtos;
}

std::unordered_map<std::string, TDadosProduto> TServicoCargaProduto::RetornaDadosProdutos(
    const std::vector<std::string>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB) {
  try {
    // Of two rows of one key the first stored answers, as the single lookup's first row.
    return LeDadosProdutos(
        *(pDB ? pDB : FDB),
        "SELECT ProdutoId, ProdutoAtivo, ProdutoTipoProduto, ProdutoNome, ProdutoComplemento, ProdutoUnidade, "
        "ProdutoTermos, ProdutoReferenciaBasica, ProdutoReferencia, ProdutoObservacao, ProdutoUsaBalanca, "
        "ProdutoUsoControlado, ProdutoDescricaoDetalhada, ProdutoDescricao, ProdutoEspecificacao, ProdutoPreco, "
        "ProdutoChave FROM Produto WHERE ProdutoChave = ANY(string_to_array(:chaves, chr(31))) ORDER BY ProdutoId",
        pChaves);
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDadosProduto", e);
  }
  return {};
}

std::string TServicoCargaProduto::MontaBuscaProduto(
    const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
    const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
    const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
    bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
    const std::string& pProEspecificacao) {
  try {
    return TextoBuscaProduto(pProNome, pProComplemento, pProUnidade, pProTermoAssociado, pProReferenciaBasica,
                             pProReferencia, pProObservacao, pProPreco, pProUsaBalanca, pProUsoControlado, pProAtivo,
                             pProDescricaoDetalhada, pProDescricao, pProEspecificacao);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaProduto", e);
    return "";
  }
}

std::string TServicoCargaProduto::TextoBuscaProduto(const TDadosProduto& pProduto, platform::Currency pPreco,
                                                    bool pAtivo) {
  const TDadosProduto& d = pProduto;
  return TextoBuscaProduto(d.Nome, d.Complemento, d.Unidade, d.TermoAssociado, d.ReferenciaBasica, d.Referencia,
                           d.Observacao, pPreco, d.UsaBalanca, d.UsoControlado, pAtivo, d.DescricaoDetalhada,
                           d.Descricao, d.Especificacao);
}

std::string TServicoCargaProduto::MontaBuscaProduto(const TDadosProduto& pProduto, platform::Currency pPreco,
                                                    bool pAtivo) {
  try {
    return TextoBuscaProduto(pProduto, pPreco, pAtivo);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaProduto", e);
    return "";
  }
}

namespace {

// The search text into pSaida. True when the JSON filter keeps every character of it as it
// is, told from its sources: the text is made of the cleaned text, the name's first word and
// the class part, with blanks and fixed marks between them, and the last pass only drops
// characters ("<BR>" and the line breaks, those of the marks among them, become one blank).
bool EscreveBuscaProduto(const std::string& pProNome, const std::string& pProComplemento,
                         const std::string& pProUnidade, const std::string& pProTermoAssociado,
                         const std::string& pProReferenciaBasica, const std::string& pProReferencia,
                         const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca,
                         bool pProUsoControlado, bool pProAtivo, const std::string& pProDescricaoDetalhada,
                         const std::string& pProDescricao, const std::string& pProEspecificacao,
                         std::string& pSaida) {
  // The marks' letters and the blank, checked once against the filter.
  static const bool marcasValidas = TextoMantidoJSONCarga(
      " FtsTodosFtsFTSSTARTFTSFTSCLASSFTSFtsComPrecoFtsFtsAtivoFtsFtsBalancaFtsFtsControladoFts");
  auto& r = TRascunhoBuscaProduto::DaThread();
  const bool comPreco = pProPreco > platform::Currency();
  std::string& texto = r.Texto;
  texto = pProUnidade;
  for (const std::string* parte :
       {&pProNome, &pProDescricao, &pProEspecificacao, &pProReferenciaBasica, &pProReferencia, &pProTermoAssociado}) {
    texto += "\r\n";
    SeparaTiposBuscaProduto(*parte, texto, r);
  }
  if (comPreco) PrecoBuscaProduto(pProPreco, texto);
  SemAcentoBuscaProduto(texto);
  SemTagsBuscaProduto(texto, false, r.Limpo, r.Pares);
  bool valido = marcasValidas && TextoMantidoJSONCarga(r.Limpo);
  std::string& saida = pSaida;
  saida = r.Limpo;
  saida += " FtsTodosFts ";
  PrefixosBuscaProduto(r.Limpo, "", saida, r);

  const std::string_view nome = AparaBuscaProduto(pProNome);
  if (const size_t branco = nome.find(' '); branco != std::string_view::npos) {
    r.Limpo.assign(nome.substr(0, branco));
    SemAcentoBuscaProduto(r.Limpo);
    valido = valido && TextoMantidoJSONCarga(r.Limpo);
    saida += "\r\n FTSSTARTFTS";
    PrefixosBuscaProduto(r.Limpo, "FTSSTARTFTS", saida, r);
  }

  std::string& classe = r.Classe;
  classe = " ";
  {
    const std::string_view complemento = pProComplemento;
    size_t inicio = 0;
    for (size_t p; (p = complemento.find(" . ", inicio)) != std::string_view::npos; inicio = p + 3)
      (classe += complemento.substr(inicio, p - inicio)) += ' ';
    classe += complemento.substr(inicio);
  }
  ((classe += pProDescricaoDetalhada) += ' ') += pProObservacao;
  // Bounded: a load of distinct descriptions would otherwise keep every one of them.
  constexpr size_t kMaximoClassesBuscaProduto = 4096;
  if (r.Classes.size() >= kMaximoClassesBuscaProduto) r.Classes.clear();
  auto parte = r.Classes.find(classe);
  if (parte == r.Classes.end()) {
    std::string fonte = classe, texto = "\r\n";
    SemTagsBuscaProduto(classe, true, r.Limpo, r.Pares);
    classe.clear();
    SeparaTiposBuscaProduto(r.Limpo, classe, r);
    SemAcentoBuscaProduto(classe);
    const bool classeValida = TextoMantidoJSONCarga(classe);
    MarcaBrancosBuscaProduto(classe, "FTSCLASSFTS", texto);
    texto += " FTSCLASSFTS";
    PrefixosBuscaProduto(classe, "FTSCLASSFTS", texto, r);
    parte = r.Classes.emplace(std::move(fonte), std::make_pair(std::move(texto), classeValida)).first;
  }
  saida += parte->second.first;
  valido = valido && parte->second.second;

  if (comPreco) saida += "\r\nFtsComPrecoFts";
  if (pProAtivo) saida += "\r\nFtsAtivoFts";
  if (pProUsaBalanca) saida += "\r\nFtsBalancaFts";
  if (pProUsoControlado) saida += "\r\nFtsControladoFts";
  // "<BR>", then line breaks, become blanks. The text runs to about a kilobyte with a few
  // line breaks: the stretches between the places a '<' or '\r' may start one are moved
  // whole, those places found by memchr.
  char* const p = saida.data();
  const size_t n = saida.size();
  const auto proximo = [p, n](char pCaractere, size_t pDe) {
    const void* achado = pDe < n ? std::memchr(p + pDe, pCaractere, n - pDe) : nullptr;
    return achado ? static_cast<size_t>(static_cast<const char*>(achado) - p) : n;
  };
  size_t escrito = 0, i = 0, menor = proximo('<', 0), retorno = proximo('\r', 0);
  while (i < n) {
    const size_t lugar = std::min(menor, retorno);
    if (lugar > i) {
      if (escrito != i) std::memmove(p + escrito, p + i, lugar - i);
      escrito += lugar - i;
      i = lugar;
      if (i == n) break;
    }
    const char c = p[i];
    if (c == '<' && i + 3 < n && p[i + 1] == 'B' && p[i + 2] == 'R' && p[i + 3] == '>') {
      p[escrito++] = ' ';
      i += 4;
    } else if (c == '\r' && i + 1 < n && p[i + 1] == '\n') {
      p[escrito++] = ' ';
      i += 2;
    } else {
      p[escrito++] = c;
      ++i;
    }
    if (menor < i) menor = proximo('<', i);
    if (retorno < i) retorno = proximo('\r', i);
  }
  saida.resize(escrito);
  return valido;
}

}  // namespace

std::string TServicoCargaProduto::TextoBuscaProduto(
    const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
    const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
    const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
    bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
    const std::string& pProEspecificacao) {
  std::string saida;
  EscreveBuscaProduto(pProNome, pProComplemento, pProUnidade, pProTermoAssociado, pProReferenciaBasica,
                      pProReferencia, pProObservacao, pProPreco, pProUsaBalanca, pProUsoControlado, pProAtivo,
                      pProDescricaoDetalhada, pProDescricao, pProEspecificacao, saida);
  return saida;
}

core::TJSONValuePtr TServicoCargaProduto::BuscaJSONProduto(
    const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
    const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
    const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
    bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
    const std::string& pProEspecificacao) {
  // Built in the thread's own text, whose room stays from row to row: the JSON text is then
  // the only copy a row's search text costs.
  std::string& saida = TRascunhoBuscaProduto::DaThread().Saida;
  const bool valido =
      EscreveBuscaProduto(pProNome, pProComplemento, pProUnidade, pProTermoAssociado, pProReferenciaBasica,
                          pProReferencia, pProObservacao, pProPreco, pProUsaBalanca, pProUsoControlado, pProAtivo,
                          pProDescricaoDetalhada, pProDescricao, pProEspecificacao, saida);
  return valido ? core::TJSONUtil::NewJSONString(saida) : core::TJSONUtil::SetStr(saida);
}

bool TServicoCargaProduto::AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca) {
  try {
    ExecutaNaTransacao(FDB, [&] { AtualizaBuscaProdutoCarga(*FDB, kComandosProdutoNovoPOS, pProID, pProBusca); });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaBuscaProduto", e);
    return false;
  }
}

void AtualizaBuscasProdutosCarga(
    core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, std::string_view pContagem,
    std::string_view pPagina, platform::TDateTime pDataInicio,
    const std::function<std::unordered_map<std::string, TDadosProduto>(const std::vector<std::string>&)>& pDados,
    const std::function<std::string(const TDadosProduto&)>& pTexto) {
  pDB.StartTransaction();
  auto contagem = pDB.NewQuery();
  contagem->SQL().SetText(std::string(pContagem));
  contagem->Params().ParamByName("pro_alteradoem").SetAsDateTime(pDataInicio);
  contagem->Open();
  int64_t restantes = contagem->Fields(0).AsLargeInt();
  contagem.reset();
  if (restantes <= 0) {
    pDB.Commit();
    return;
  }
  // Pages follow the ids, so a product changed meanwhile neither shifts a page nor is read
  // twice, and each page is committed: a failure loses only the page under way.
  int64_t paginas = restantes / TServicoCargaProduto::kPaginaBuscaProdutos + 1;
  int64_t ultimo = 0;
  while (restantes > 0 && paginas-- > 0) {
    VerificaInterrupcaoCarga();
    pDB.StartTransaction();
    auto pagina = pDB.NewQuery();
    pagina->SQL().SetText(std::string(pPagina) + " limit " + std::to_string(TServicoCargaProduto::kPaginaBuscaProdutos));
    pagina->Params().ParamByName("pro_alteradoem").SetAsDateTime(pDataInicio);
    pagina->Params().ParamByName("pro_ultimo").SetAsLargeInt(ultimo);
    std::vector<std::string> chaves;
    for (pagina->Open(); !pagina->Eof(); pagina->Next()) {
      ultimo = pagina->Fields(0).AsLargeInt();
      chaves.push_back(pagina->Fields(1).AsString());
    }
    pagina.reset();
    const auto dados = pDados(chaves);
    for (const auto& chave : chaves) {
      --restantes;
      const auto d = dados.find(chave);
      if (d == dados.end() || d->second.ID <= 0) continue;
      AtualizaBuscaProdutoCarga(pDB, pComandos, d->second.ID, pTexto(d->second));
    }
    pDB.Commit();
    if (chaves.size() < static_cast<size_t>(TServicoCargaProduto::kPaginaBuscaProdutos)) break;
  }
}

void TServicoCargaProduto::AtualizaBuscaProdutos(platform::TDateTime pDataInicio) {
  try {
    AtualizaBuscasProdutosCarga(
        *FDB, kComandosProdutoNovoPOS,
        "select count(*) as TotalRegistros from Produto WHERE ProdutoAlteracaoDataHora >= :pro_alteradoem",
        "select ProdutoId AS pro_id, ProdutoChave AS pro_chave from Produto "
        "WHERE ProdutoAlteracaoDataHora >= :pro_alteradoem AND ProdutoId > :pro_ultimo order by ProdutoId",
        pDataInicio, [this](const std::vector<std::string>& pChaves) { return RetornaDadosProdutos(pChaves); },
        [this](const TDadosProduto& d) {
          return MontaBuscaProduto(d, d.Preco, d.Ativo);
        });
  } catch (const std::exception& e) {
    FDB->Rollback();
    FalhaOperacao("AtualizaBuscaProdutos", e);
  }
}

void RegistraEtapasCargaParticipante() {
  const auto configuracao = [] { return core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS(); };
  TServicoCargaPOS::RegistraEtapa("ImportaParticipanteETabelasFilhas", [configuracao](TServicoCargaPOS& pCarga) {
    TServicoCargaParticipante importador(nullptr, configuracao());
    importador.SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
    importador.SetCargaCompleta(pCarga.CargaCompleta());
    importador.SetGravarLogJSON(pCarga.GravarLogJSON());
    const TSessaoImportadorCarga sessao(importador, pCarga.FSessaoParticipante);
    importador.FQuantidadeParticipantes = static_cast<int32_t>(pCarga.FQuantidadeParticipantes);
    const auto argumentos = pCarga.ArgumentosParticipante();
    importador.ImportaParticipanteETabelasFilhas(argumentos.StatusAtivo, argumentos.Chave, argumentos.Inicio,
                                                 argumentos.Fim);
    pCarga.FQuantidadeParticipantes = importador.FQuantidadeParticipantes;
    return true;
  });
  // The participant importer's steps of the run's own sequence.
  const auto participante = [configuracao](TServicoCargaPOS& pCarga,
                                           const std::function<bool(TServicoCargaParticipante&)>& pEtapa) {
    TServicoCargaParticipante importador(nullptr, configuracao());
    importador.SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
    importador.SetCargaCompleta(pCarga.CargaCompleta());
    importador.SetGravarLogJSON(pCarga.GravarLogJSON());
    const TSessaoImportadorCarga sessao(importador, pCarga.FSessaoParticipante);
    return pEtapa(importador);
  };
  for (const auto& [nome, etapa] :
       {std::pair<const char*, bool (TServicoCargaParticipante::*)()>{"ImportaCategoria1",
                                                                       &TServicoCargaParticipante::ImportaCategoria1},
        {"ImportaCategoria2", &TServicoCargaParticipante::ImportaCategoria2},
        {"ImportaCategoria3", &TServicoCargaParticipante::ImportaCategoria3},
        {"ImportaConcorrente", &TServicoCargaParticipante::ImportaConcorrente},
        {"ImportaContaCorrente", &TServicoCargaParticipante::ImportaContaCorrente},
        {"ImportaMedico", &TServicoCargaParticipante::ImportaMedico}})
    TServicoCargaPOS::RegistraEtapa(nome, [participante, etapa = etapa](TServicoCargaPOS& pCarga) {
      return participante(pCarga, [etapa](TServicoCargaParticipante& i) { return (i.*etapa)(); });
    });
  TServicoCargaPOS::RegistraEtapa("ImportaNossoNumero", [participante](TServicoCargaPOS& pCarga) {
    return participante(pCarga, [](TServicoCargaParticipante& i) {
      i.ImportaNossoNumero();
      return true;
    });
  });
  RegistraEtapasCargaProduto();
  TServicoCargaPOS::RegistraEtapa("AtualizaBuscaProdutos", [configuracao](TServicoCargaPOS&) {
    TServicoCargaProduto(nullptr, configuracao())
        .AtualizaBuscaProdutos(core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->DataHoraInicialRefazBusca);
    return true;
  });
}

}  // namespace vx::dataload
