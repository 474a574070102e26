/*
 * Reads an XML report template, lays it out over in-memory data sets and turns the pages into a
 * PDF or a print job. Carregar builds the TModelo; PrepareReport walks its bands, resolves
 * expressions through TContextoRel and stores positioned items in FPaginas; ExportPDF draws those
 * items with cairo and pango, and Print sends that same PDF to the spooler. A template must be
 * loaded before preparing, and pages prepared before exporting. Data sets, variables and
 * OnBeforePrint take effect during preparation, whereas margins are applied at drawing time and
 * can still change afterwards.
 */
#include "printing/report/relatorio_fr.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <pango/pangocairo.h>
#include <zint.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "core/settings/format_settings.h"
#include "devices/channel/printer_spooler.h"
#include "platform/text.h"
#include "printing/report/report_textos.h"
#include "printing/report/tabela_memoria.h"
#include "printing/report/zuzi_dfe_report.h"

namespace vx::printing {

// Template measures are in millimetres and the PDF surface works in points of 1/72 inch: a width
// of 210 mm becomes about 595.28 points.
constexpr double kPontosPorMmRel = 72.0 / 25.4;

// While pages are laid out, Cabecalho and Rodape are tied to the page and Dados can repeat over a
// data set. Titulo, Filho and Sumario are treated alike: printed once, at their place in the
// template.
enum class TTipoBandaRel : uint8_t { Titulo, Cabecalho, Dados, Filho, Sumario, Rodape };
enum class TTipoObjetoRel : uint8_t { Texto, Linha, Caixa, Imagem, Barras };

struct TObjetoRel {
  TfrxComponent C;
  TTipoObjetoRel Tipo = TTipoObjetoRel::Texto;
  // Millimetres from the band's top left corner. X2 and Y2 are the end of a line and are used by
  // lines alone; the other objects use Largura and Altura.
  double X = 0, Y = 0, Largura = 0, Altura = 0, X2 = 0, Y2 = 0;
  std::string Texto;  // the text's expression, or the bar code's
  std::string Fonte;
  // Font size in points, unlike the measures around it.
  double Tamanho = 8;
  bool Negrito = false;
  int Alinhamento = 0;  // 0 left, 1 centre, 2 right
  // Lets a text grow past Altura when its lines need more room; it does not shrink below Altura.
  bool Estica = false;
  // The mask for floating-point values in the text; strings, integers, booleans and date-times
  // ignore it.
  std::string Formato;
  double Espessura = 0.2;
  std::string Campo;  // a picture's "Conjunto.Campo"
  std::string Exige;  // an expression: blank leaves the object out, and what is below moves up
};

struct TBandaRel {
  TfrxComponent C;
  TTipoBandaRel Tipo = TTipoBandaRel::Dados;
  double Altura = 0;
  // The data set a Dados band repeats over. A band that names a set which is not found, or that is
  // not a Dados band, prints nothing.
  std::string Conjunto;
  // The name of a variable, not an expression: the band prints when its value is exactly "S", and
  // an empty name sets no condition.
  std::string Se;
  bool Repete = false;  // printed again at the top of each page the next data band's records reach
  std::vector<TObjetoRel> Objetos;
};

struct TfrxReport::TModelo {
  std::string Nome;
  double Largura = 210, Altura = 297;
  double Esquerda = 7, Topo = 7, Direita = 7, Inferior = 7;
  std::string Fonte = "DejaVu Sans";
  double Tamanho = 8;
  std::vector<TBandaRel> Bandas;
};

// What a prepared page shows, positioned inside its margins (or, for the page footer,
// from the bottom margin up, so that changing margins later keeps it at the foot).
struct TItemRel {
  TTipoObjetoRel Tipo = TTipoObjetoRel::Texto;
  double X = 0, Y = 0, Largura = 0, Altura = 0, X2 = 0, Y2 = 0;
  // When true, Y counts upwards from the bottom margin to the top of the item; otherwise it counts
  // downwards from the top margin.
  bool DoFundo = false;
  std::string Texto;
  std::string Fonte;
  double Tamanho = 8;
  bool Negrito = false;
  int Alinhamento = 0;
  double Espessura = 0.2;
  // A picture carries either these cells or the bytes in Png; the drawing looks at the bitmap's
  // width first and turns to Png when it is zero.
  TfrxBitmap Bitmap;
  std::string Png;
};

struct TfrxPaginaPreparada {
  double Largura = 210, Altura = 297;
  double Topo = 0, Inferior = 0, Esquerda = 0, Direita = 0;
  std::vector<TItemRel> Itens;
};

namespace {

// --- reading the template -----------------------------------------------------------------

std::string AtributoRel(xmlNode* n, const char* nome, const std::string& padrao = "") {
  // The default stands for an absent attribute only: one written as empty comes back empty. The
  // text belongs to libxml2, so it is copied before being freed.
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome));
  if (!v) return padrao;
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

double NumeroRel(xmlNode* n, const char* nome, double padrao, const std::string& origem) {
  const std::string s = platform::Trim(AtributoRel(n, nome));
  // Unlike AtributoRel, a blank value counts as absent here.
  if (s.empty()) return padrao;
  double v = 0;
  // from_chars ignores the locale and expects a decimal point. It has to consume the whole text,
  // so "7.5" is read, while "7,5" stops at the comma and is refused instead of quietly becoming 7.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw EfrxRelatorio("Modelo de relatório " + origem + ": valor \"" + s + "\" inválido em " + nome + ".");
  return v;
}

// Anything outside these four spellings means no, including "sim" and "True".
bool SimRel(const std::string& v) { return v == "S" || v == "s" || v == "1" || v == "true"; }

std::string ConteudoRel(xmlNode* n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  if (c) xmlFree(c);
  return platform::Trim(s);
}

bool NomeRel(xmlNode* n, const char* nome) {
  // The node type is tested first, so the text between elements and XML comments match no name.
  return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

// Reads the attributes shared by the object kinds and then those of its own kind. Font and size
// default to the template's, so the root attributes must already be in m when the bands are read.
TObjetoRel LerObjetoRel(xmlNode* n, const TfrxReport::TModelo& m, const std::string& origem) {
  TObjetoRel o;
  o.C.Name = AtributoRel(n, "nome");
  o.C.Visible = SimRel(AtributoRel(n, "visivel", "S"));
  o.X = NumeroRel(n, "x", 0, origem);
  o.Y = NumeroRel(n, "y", 0, origem);
  o.Largura = NumeroRel(n, "largura", 0, origem);
  o.Altura = NumeroRel(n, "altura", 0, origem);
  o.Espessura = NumeroRel(n, "espessura", 0.2, origem);
  o.Exige = AtributoRel(n, "exige");
  if (NomeRel(n, "texto")) {
    o.Tipo = TTipoObjetoRel::Texto;
    o.Texto = ConteudoRel(n);
    o.Fonte = AtributoRel(n, "fonte", m.Fonte);
    o.Tamanho = NumeroRel(n, "tamanho", m.Tamanho, origem);
    o.Negrito = SimRel(AtributoRel(n, "negrito"));
    const std::string a = AtributoRel(n, "alinhamento");
    o.Alinhamento = a == "centro" ? 1 : a == "direita" ? 2 : 0;
    o.Estica = SimRel(AtributoRel(n, "estica"));
    o.Formato = AtributoRel(n, "formato");
  } else if (NomeRel(n, "linha")) {
    o.Tipo = TTipoObjetoRel::Linha;
    // A line is placed by x1, y1, x2 and y2, which replace the x and y read above.
    o.X = NumeroRel(n, "x1", 0, origem);
    o.Y = NumeroRel(n, "y1", 0, origem);
    o.X2 = NumeroRel(n, "x2", 0, origem);
    o.Y2 = NumeroRel(n, "y2", 0, origem);
  } else if (NomeRel(n, "caixa")) {
    o.Tipo = TTipoObjetoRel::Caixa;
  } else if (NomeRel(n, "imagem")) {
    o.Tipo = TTipoObjetoRel::Imagem;
    o.Campo = AtributoRel(n, "campo");
  } else if (NomeRel(n, "barras")) {
    o.Tipo = TTipoObjetoRel::Barras;
    o.Texto = ConteudoRel(n);
  } else {
    throw EfrxRelatorio("Modelo de relatório " + origem + ": objeto <" + reinterpret_cast<const char*>(n->name) +
                        "> desconhecido.");
  }
  return o;
}

const std::map<std::string, TTipoBandaRel>& TiposBandaRel() {
  static const std::map<std::string, TTipoBandaRel> tipos{
      {"titulo", TTipoBandaRel::Titulo}, {"cabecalho", TTipoBandaRel::Cabecalho}, {"dados", TTipoBandaRel::Dados},
      {"filho", TTipoBandaRel::Filho},   {"sumario", TTipoBandaRel::Sumario},     {"rodape", TTipoBandaRel::Rodape}};
  return tipos;
}

// --- values of expressions ----------------------------------------------------------------

const core::FormatSettings& FormatoBrasileiroRel() {
  static const core::FormatSettings br;
  return br;
}

std::string NumeroGeralRel(double v) {
  // Up to ten significant digits with no trailing zeros, then a decimal comma: 1234.50 gives
  // "1234,5" and 2.0 gives "2".
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  std::string s = buf;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// Resolves template expressions against the data sets and variables during one PrepareReport. Both
// lists are held by reference, so a variable changed by an OnBeforePrint handler is seen by the
// expressions expanded after it.
struct TContextoRel {
  const std::vector<TTabelaMemoria*>& Conjuntos;
  const std::vector<std::pair<std::string, std::string>>& Variaveis;
  // The record being printed in each data set under iteration, keyed by the set's own NomeUsuario,
  // because the template may spell the name in another letter case.
  std::map<std::string, int32_t> Atual;
  int32_t Pagina = 1;

  TTabelaMemoria* Conjunto(const std::string& nome) const {
    for (TTabelaMemoria* t : Conjuntos)
      if (platform::SameText(t->NomeUsuario(), nome)) return t;
    return nullptr;
  }

  // The value of a field of the data set's current record, or none.
  const TValorCampo* Campo(const std::string& conjunto, const std::string& campo, TTipoCampo& tipo) const {
    TTabelaMemoria* t = Conjunto(conjunto);
    if (!t) return nullptr;
    const int idx = t->IndiceCampo(campo);
    if (idx < 0) return nullptr;
    const auto it = Atual.find(t->NomeUsuario());
    // A set that is not being iterated answers with its first record, which lets titles and
    // summaries read single-record sets. The check below turns an empty set into no value.
    const int32_t reg = it == Atual.end() ? 0 : it->second;
    if (reg >= t->RecordCount()) return nullptr;
    tipo = t->Campos()[static_cast<std::size_t>(idx)].Tipo;
    return &t->Valor(reg, campo);
  }

  std::string Variavel(const std::string& nome) const {
    // The page number is tested before the variable list, so a variable of either name would be
    // hidden by it. This comparison respects letter case, unlike the one for variables.
    if (nome == "Page" || nome == "Page#") return std::to_string(Pagina);
    for (const auto& [n, v] : Variaveis)
      if (platform::SameText(n, nome)) {
        // Variables hold expressions, so a quoted constant loses its outer quotes: 'S' in the list
        // reads as S, the form a band's Se condition needs.
        if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') return v.substr(1, v.size() - 2);
        return v;
      }
    return "";
  }

  std::string Valor(const std::string& expr, const std::string& formato) const {
    // A dot followed by a double quote marks a field, as in Itens."Valor", which gives the set
    // Itens and the field Valor. Text without that pair is taken as a variable name.
    const std::size_t ponto = expr.find(".\"");
    if (ponto == std::string::npos) return Variavel(platform::Trim(expr));
    const std::string conjunto = platform::Trim(expr.substr(0, ponto));
    std::string campo = expr.substr(ponto + 2);
    if (!campo.empty() && campo.back() == '"') campo.pop_back();
    TTipoCampo tipo{};
    const TValorCampo* v = Campo(conjunto, campo, tipo);
    if (!v) return "";
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    if (const auto* d = std::get_if<double>(v)) {
      // Date-times are stored as numbers, so the column type tells them from amounts. Zero means
      // no date and prints blank.
      if (tipo == TTipoCampo::ftDataHora)
        return *d == 0 ? "" : core::FormatDateTime("dd/mm/yyyy hh:nn:ss", platform::TDateTime{*d}, FormatoBrasileiroRel());
      return formato.empty() ? NumeroGeralRel(*d) : FormatFloatBr(*d, formato);
    }
    if (const auto* i = std::get_if<int32_t>(v)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(v)) return *b ? "True" : "False";
    return "";
  }

  // The text with every [expression] replaced by its value.
  std::string Expandir(const std::string& texto, const std::string& formato) const {
    std::string out;
    std::size_t i = 0;
    while (i < texto.size()) {
      // Takes the first "[" and the first "]" after it, so brackets cannot be nested. With no
      // closing bracket the rest is copied as it stands. Values go straight to the output without
      // being scanned again, so a "[" inside the data is harmless: on page 2, "Pag. [Page]"
      // becomes "Pag. 2".
      const std::size_t a = texto.find('[', i);
      const std::size_t f = a == std::string::npos ? a : texto.find(']', a);
      if (f == std::string::npos) {
        out.append(texto, i, std::string::npos);
        break;
      }
      out.append(texto, i, a - i);
      out += Valor(texto.substr(a + 1, f - a - 1), formato);
      i = f + 1;
    }
    return out;
  }

  // The raw bytes of a "Conjunto.Campo" field (pictures).
  std::string Bytes(const std::string& ref) const {
    // Picture references have no quotes around the field, so the first dot separates set and
    // field. A field that does not hold a string gives no bytes.
    const std::size_t p = ref.find('.');
    if (p == std::string::npos) return "";
    TTipoCampo tipo{};
    const TValorCampo* v = Campo(ref.substr(0, p), ref.substr(p + 1), tipo);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
  }
};

// --- drawing --------------------------------------------------------------------------------

// The text as pango markup: the bold, italic and underline tags the data sets carry (<b>,
// <i>, <u> and their closings, in any letter case) and line breaks (<br>, <br/>) are
// rendered; every other character stands for itself, a literal "<" of the note's texts
// (kMenorLiteral) as "<". A tag left open is closed at the end and a closing without its
// opening is dropped, so any text renders.
std::string MarcacaoRel(const std::string& texto) {
  std::string out;
  std::string abertas;  // the open tags' letters, innermost last
  std::size_t i = 0;
  while (i < texto.size()) {
    const char c = texto[i];
    // Tested before the plain "<", so a marked literal is escaped and is not read as the start of
    // a tag.
    if (c == kMenorLiteral[0] && texto.compare(i, kMenorLiteral.size(), kMenorLiteral) == 0) {
      out += "&lt;";
      i += kMenorLiteral.size();
      continue;
    }
    if (c == '<') {
      const std::size_t f = texto.find('>', i);
      // The tag name is compared in lower case and without spaces, so "<BR />" counts as "br/".
      // With no ">" ahead the name stays empty, matches nothing, and the "<" is escaped.
      std::string tag = f == std::string::npos ? "" : platform::LowerAscii(texto.substr(i + 1, f - i - 1));
      tag.erase(std::remove(tag.begin(), tag.end(), ' '), tag.end());
      if (tag == "br" || tag == "br/") {
        out += '\n';
        i = f + 1;
        continue;
      }
      if (tag == "b" || tag == "i" || tag == "u") {
        out += "<" + tag + ">";
        abertas += tag;
        i = f + 1;
        continue;
      }
      if (tag.size() == 2 && tag[0] == '/' && (tag[1] == 'b' || tag[1] == 'i' || tag[1] == 'u')) {
        const std::size_t p = abertas.rfind(tag[1]);
        if (p != std::string::npos) {
          // Closing an outer tag closes the inner ones and opens them again after it.
          const std::string internas = abertas.substr(p + 1);
          for (auto r = internas.rbegin(); r != internas.rend(); ++r) out += std::string("</") + *r + ">";
          out += "</" + tag.substr(1) + ">";
          abertas.erase(p, 1);
          for (char t : internas) out += std::string("<") + t + ">";
        }
        i = f + 1;
        continue;
      }
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
    ++i;
  }
  // Closed from the innermost outwards, the order the markup needs.
  for (auto r = abertas.rbegin(); r != abertas.rend(); ++r) out += std::string("</") + *r + ">";
  return out;
}

// Pango contexts whose units are points, as the PDF surface's, with unhinted metrics so
// that measuring and drawing agree.
void PreparaContextoPangoRel(PangoContext* ctx) {
  // At 72 dots per inch one font point equals one unit of the PDF surface, so font sizes and
  // millimetre measures share a scale.
  pango_cairo_context_set_resolution(ctx, 72);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
}

// A layout that keeps its font, width and alignment between texts: setting them again
// drops pango's caches, and most texts of a page share them.
class TLayoutRel {
 public:
  explicit TLayoutRel(PangoContext* ctx) : FLayout(pango_layout_new(ctx)) {
    // Lines break between words, and inside a word only when it does not fit by itself.
    pango_layout_set_wrap(FLayout, PANGO_WRAP_WORD_CHAR);
  }
  ~TLayoutRel() {
    if (FFonte) pango_font_description_free(FFonte);
    g_object_unref(FLayout);
  }
  TLayoutRel(const TLayoutRel&) = delete;
  TLayoutRel& operator=(const TLayoutRel&) = delete;

  // Prepares the shared layout for one text and returns it. The pointer stays owned by this object
  // and its contents last until the next call, so measure or draw before configuring another text.
  PangoLayout* Configura(const std::string& texto, const std::string& fonte, double tamanho, bool negrito,
                         int alinhamento, double larguraMm) {
    if (!FFonte || fonte != FNomeFonte || tamanho != FTamanho || negrito != FNegrito) {
      if (FFonte) pango_font_description_free(FFonte);
      FFonte = pango_font_description_from_string(fonte.c_str());
      // Pango counts in 1/1024 of a point, which PANGO_SCALE stands for. The same scale applies to
      // the width below: 100 mm is about 283.46 points, or 290267 units.
      pango_font_description_set_size(FFonte, static_cast<gint>(tamanho * PANGO_SCALE));
      if (negrito) pango_font_description_set_weight(FFonte, PANGO_WEIGHT_BOLD);
      pango_layout_set_font_description(FLayout, FFonte);
      FNomeFonte = fonte, FTamanho = tamanho, FNegrito = negrito;
    }
    const int largura = static_cast<int>(larguraMm * kPontosPorMmRel * PANGO_SCALE);
    if (largura != FLargura) pango_layout_set_width(FLayout, FLargura = largura);
    if (alinhamento != FAlinhamento)
      pango_layout_set_alignment(FLayout, (FAlinhamento = alinhamento) == 1   ? PANGO_ALIGN_CENTER
                                          : alinhamento == 2                  ? PANGO_ALIGN_RIGHT
                                                                              : PANGO_ALIGN_LEFT);
    const std::string marcado = MarcacaoRel(texto);
    pango_layout_set_markup(FLayout, marcado.data(), static_cast<int>(marcado.size()));
    return FLayout;
  }

 private:
  PangoLayout* FLayout;
  PangoFontDescription* FFonte = nullptr;
  std::string FNomeFonte;
  double FTamanho = 0;
  bool FNegrito = false;
  // Pango reads a width of -1 as no limit, so -2 is a value no earlier setting could have left,
  // and the first text sets the width. The -1 in FAlinhamento serves the same purpose.
  int FLargura = -2;
  int FAlinhamento = -1;
};

// Measures the height of stretching texts while pages are laid out.
class TMedidorRel {
 public:
  TMedidorRel() {
    // The default font map belongs to pango, so the destructor releases the context but not the
    // map.
    FMapa = pango_cairo_font_map_get_default();
    FContexto = pango_font_map_create_context(FMapa);
    PreparaContextoPangoRel(FContexto);
    FLayout = std::make_unique<TLayoutRel>(FContexto);
  }
  ~TMedidorRel() {
    FLayout.reset();
    g_object_unref(FContexto);
  }
  TMedidorRel(const TMedidorRel&) = delete;
  TMedidorRel& operator=(const TMedidorRel&) = delete;

  double AlturaMm(const TItemRel& it) {
    PangoLayout* l = FLayout->Configura(it.Texto, it.Fonte, it.Tamanho, it.Negrito, it.Alinhamento, it.Largura);
    int w = 0, h = 0;
    pango_layout_get_size(l, &w, &h);
    // Goes back from pango units to points and then to millimetres: 28672 units are 28 points,
    // about 9.88 mm. The height covers all the wrapped lines.
    return static_cast<double>(h) / PANGO_SCALE / kPontosPorMmRel;
  }

 private:
  PangoFontMap* FMapa;
  PangoContext* FContexto;
  std::unique_ptr<TLayoutRel> FLayout;
};

cairo_status_t EscreveStringRel(void* destino, const unsigned char* dados, unsigned int n) {
  static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(dados), n);
  return CAIRO_STATUS_SUCCESS;
}

// Holds a reference to the bytes and a reading position, so the item being drawn must outlive the
// read.
struct TLeituraPngRel {
  const std::string& Dados;
  std::size_t Pos = 0;
};

cairo_status_t LePngRel(void* origem, unsigned char* dados, unsigned int n) {
  auto* l = static_cast<TLeituraPngRel*>(origem);
  // Cairo needs exactly the bytes it asks for, so a truncated picture is reported as a read error
  // instead of being partly filled.
  if (l->Dados.size() - l->Pos < n) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(l->Dados.data() + l->Pos, n, dados);
  l->Pos += n;
  return CAIRO_STATUS_SUCCESS;
}

void DesenhaBitmapRel(cairo_t* cr, const TItemRel& it) {
  const TfrxBitmap& b = it.Bitmap;
  // A quiet border of two cells keeps readers able to find the symbol.
  const double celula = std::min(it.Largura / (b.Largura + 4), it.Altura / (b.Altura + 4)) * kPontosPorMmRel;
  for (int32_t y = 0; y < b.Altura; ++y)
    for (int32_t x = 0; x < b.Largura; ++x)
      if (b.Celulas[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.Largura) + static_cast<std::size_t>(x)])
        cairo_rectangle(cr, (x + 2) * celula, (y + 2) * celula, celula, celula);
  cairo_fill(cr);
}

void DesenhaPngRel(cairo_t* cr, const TItemRel& it) {
  TLeituraPngRel leitura{it.Png};
  cairo_surface_t* img = cairo_image_surface_create_from_png_stream(LePngRel, &leitura);
  // Bytes that are not a readable PNG leave the place blank instead of failing the report; the
  // surface is destroyed in either case.
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    if (w > 0 && h > 0) {
      // The smaller scale keeps the proportions, so the picture fits inside its box, aligned to
      // the top left corner.
      const double escala = std::min(it.Largura * kPontosPorMmRel / w, it.Altura * kPontosPorMmRel / h);
      cairo_save(cr);
      cairo_scale(cr, escala, escala);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  cairo_surface_destroy(img);
}

void DesenhaBarrasRel(cairo_t* cr, const TItemRel& it) {
  zint_symbol* s = ZBarcode_Create();
  s->symbology = BARCODE_CODE128;
  s->show_hrt = 0;
  const int erro = ZBarcode_Encode_and_Buffer_Vector(s, reinterpret_cast<const unsigned char*>(it.Texto.data()),
                                                     static_cast<int>(it.Texto.size()), 0);
  // Zint numbers its warnings below ZINT_ERROR, so a symbol made with a warning is still drawn. A
  // text that cannot be encoded draws nothing.
  if (erro < ZINT_ERROR && s->vector && s->vector->width > 0 && s->vector->height > 0) {
    // Width and height are scaled separately, so the bars fill the box whatever its proportions.
    const double sx = it.Largura * kPontosPorMmRel / s->vector->width;
    const double sy = it.Altura * kPontosPorMmRel / s->vector->height;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
      if (r->colour == -1) cairo_rectangle(cr, r->x * sx, r->y * sy, r->width * sx, r->height * sy);
    cairo_fill(cr);
  }
  ZBarcode_Delete(s);
}

void DesenhaPaginaRel(cairo_t* cr, TLayoutRel& layout, const TfrxPaginaPreparada& p) {
  for (const TItemRel& it : p.Itens) {
    // Margins enter here and are not stored in the items. On a 297 mm page with a 7 mm bottom
    // margin, a footer item at Y = 10 starts 280 mm from the top.
    const double baseY = it.DoFundo ? p.Altura - p.Inferior - it.Y : p.Topo + it.Y;
    const double x = (p.Esquerda + it.X) * kPontosPorMmRel, y = baseY * kPontosPorMmRel;
    // Saved and restored around each item, because pictures and bar codes move the origin and
    // would displace the items after them.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, it.Espessura * kPontosPorMmRel);
    switch (it.Tipo) {
      case TTipoObjetoRel::Texto:
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout.Configura(it.Texto, it.Fonte, it.Tamanho, it.Negrito, it.Alinhamento,
                                                     it.Largura));
        break;
      case TTipoObjetoRel::Linha:
        cairo_move_to(cr, x, y);
        // Uses the distance between the two ends, which holds for footer items too, since closing
        // a page keeps that difference when it turns Y around.
        cairo_line_to(cr, (p.Esquerda + it.X2) * kPontosPorMmRel, (baseY + it.Y2 - it.Y) * kPontosPorMmRel);
        cairo_stroke(cr);
        break;
      case TTipoObjetoRel::Caixa:
        cairo_rectangle(cr, x, y, it.Largura * kPontosPorMmRel, it.Altura * kPontosPorMmRel);
        cairo_stroke(cr);
        break;
      case TTipoObjetoRel::Imagem:
        cairo_translate(cr, x, y);
        if (it.Bitmap.Largura > 0)
          DesenhaBitmapRel(cr, it);
        else
          DesenhaPngRel(cr, it);
        break;
      case TTipoObjetoRel::Barras:
        cairo_translate(cr, x, y);
        DesenhaBarrasRel(cr, it);
        break;
    }
    cairo_restore(cr);
  }
}

}  // namespace

// --- TfrxReport -----------------------------------------------------------------------------

TfrxReport::TfrxReport() = default;
// Defined here and not in the header, because the template and page types it destroys are complete
// only in this file.
TfrxReport::~TfrxReport() = default;

void TfrxReport::LoadFromFile(const std::string& AArquivo) {
  std::ifstream f(AArquivo, std::ios::binary);
  if (!f) throw EfrxRelatorio("Modelo de relatório \"" + AArquivo + "\" não pôde ser lido.");
  const std::string xml((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  Carregar(xml, "\"" + AArquivo + "\"");
  // Recorded after Carregar succeeds, so a failed load keeps the previous file name together with
  // the previous template.
  FFileName = AArquivo;
}

void TfrxReport::LoadFromText(const std::string& ATexto) {
  Carregar(ATexto, "em texto");
  FFileName.clear();
}

// Parses the text into a new TModelo and installs it at the end. An error on the way throws and
// leaves the current template in use. Variables and pages already prepared are not touched.
void TfrxReport::Carregar(const std::string& AXml, const std::string& AOrigem) {
  // XML_PARSE_NONET forbids fetching anything over the network, and the other two flags stop
  // libxml2 from printing errors, which are reported through the exception below.
  xmlDoc* doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), nullptr, "UTF-8",
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    const xmlError* e = xmlGetLastError();
    std::string motivo = e && e->message ? platform::Trim(e->message) : "XML ilegível";
    throw EfrxRelatorio("Modelo de relatório " + AOrigem + " ilegível: " + motivo);
  }
  // Owns the document from here on, so the exceptions thrown while reading it do not leak it.
  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> dono(doc, xmlFreeDoc);
  xmlNode* raiz = xmlDocGetRootElement(doc);
  if (!raiz || !NomeRel(raiz, "relatorio"))
    throw EfrxRelatorio("Modelo de relatório " + AOrigem + " em formato não suportado (" +
                        (raiz ? reinterpret_cast<const char*>(raiz->name) : "vazio") +
                        "): este sistema lê modelos <relatorio>.");
  // The root attributes are read before the bands, which take their default font and size from
  // them.
  auto m = std::make_unique<TModelo>();
  m->Nome = AtributoRel(raiz, "nome");
  m->Largura = NumeroRel(raiz, "largura", 210, AOrigem);
  m->Altura = NumeroRel(raiz, "altura", 297, AOrigem);
  m->Esquerda = NumeroRel(raiz, "margem-esquerda", 7, AOrigem);
  m->Topo = NumeroRel(raiz, "margem-superior", 7, AOrigem);
  m->Direita = NumeroRel(raiz, "margem-direita", 7, AOrigem);
  m->Inferior = NumeroRel(raiz, "margem-inferior", 7, AOrigem);
  m->Fonte = AtributoRel(raiz, "fonte", m->Fonte);
  m->Tamanho = NumeroRel(raiz, "tamanho", m->Tamanho, AOrigem);
  for (xmlNode* b = raiz->children; b; b = b->next) {
    // Blank text and comments between bands are skipped, while an element other than a band is an
    // error.
    if (b->type != XML_ELEMENT_NODE) continue;
    if (!NomeRel(b, "banda"))
      throw EfrxRelatorio("Modelo de relatório " + AOrigem + ": elemento <" + reinterpret_cast<const char*>(b->name) +
                          "> fora de uma banda.");
    TBandaRel banda;
    const auto tipo = TiposBandaRel().find(AtributoRel(b, "tipo"));
    if (tipo == TiposBandaRel().end())
      throw EfrxRelatorio("Modelo de relatório " + AOrigem + ": banda de tipo \"" + AtributoRel(b, "tipo") +
                          "\" desconhecido.");
    banda.Tipo = tipo->second;
    banda.C.Name = AtributoRel(b, "nome");
    banda.C.Visible = SimRel(AtributoRel(b, "visivel", "S"));
    banda.Altura = NumeroRel(b, "altura", 0, AOrigem);
    banda.Conjunto = AtributoRel(b, "conjunto");
    banda.Se = AtributoRel(b, "se");
    banda.Repete = SimRel(AtributoRel(b, "repete"));
    for (xmlNode* o = b->children; o; o = o->next)
      if (o->type == XML_ELEMENT_NODE) banda.Objetos.push_back(LerObjetoRel(o, *m, AOrigem));
    m->Bandas.push_back(std::move(banda));
  }
  // Replacing the template destroys the old one, along with the components FindObject returned
  // from it.
  FModelo = std::move(m);
  Name = FModelo->Nome;
}

void TfrxReport::SetVariable(const std::string& ANome, const std::string& AExpressao) {
  // Names are matched without regard to letter case and replaced in place, so a name occurs once
  // in the list.
  for (auto& [n, v] : FVariaveis)
    if (platform::SameText(n, ANome)) {
      v = AExpressao;
      return;
    }
  FVariaveis.emplace_back(ANome, AExpressao);
}

void TfrxReport::ClearVariables() { FVariaveis.clear(); }

TfrxComponent* TfrxReport::FindObject(const std::string& ANome) {
  // Unnamed components have an empty name, so an empty search would otherwise return the first of
  // them.
  if (!FModelo || ANome.empty()) return nullptr;
  // Names are compared exactly and the first match in template order wins, a band coming before
  // its own objects. The pointer leads into the template itself: a change to Visible or Picture
  // stays for later preparations, and the pointer is valid until another template is loaded.
  for (TBandaRel& b : FModelo->Bandas) {
    if (b.C.Name == ANome) return &b.C;
    for (TObjetoRel& o : b.Objetos)
      if (o.C.Name == ANome) return &o.C;
  }
  return nullptr;
}

// Lays the bands out into pages. It returns false when no template is loaded; with AClear false
// the new pages follow the existing ones and their numbering continues.
bool TfrxReport::PrepareReport(bool AClear) {
  if (!FModelo) return false;
  if (AClear) FPaginas.clear();
  TModelo& m = *FModelo;
  TContextoRel ctx{FConjuntos, FVariaveis, {}, 1};
  TMedidorRel medidor;
  // The height between the margins, 283 mm for a 297 mm page with 7 mm margins. Both y and the
  // band heights are counted against it.
  const double util = m.Altura - m.Topo - m.Inferior;
  TfrxPaginaPreparada* pagina = nullptr;
  double y = 0;

  auto chamar = [this](TfrxComponent& c) {
    if (OnBeforePrint) OnBeforePrint(c);
  };
  // The band's objects as page items at the given top; the band's height. A stretching text
  // that grows, and an object left out by its "exige", move what lies below it (the objects
  // it overlaps across, nearest first) down or up by as much, and the band with them.
  auto montar = [&](TBandaRel& b, std::vector<TItemRel>& itens) {
    struct TColocado {
      double Topo, Fundo, Esq, Dir;  // in the template
      double Deslocamento = 0, Variacao = 0;
    };
    // Objects already handled, with their template edges, the shift they received and the change
    // in their own height. An object takes its shift from here, which is why they are processed
    // from top to bottom.
    std::vector<TColocado> colocados;
    double fundoModelo = 0, fundoFinal = 0;
    bool algum = false;
    std::vector<std::size_t> ordem(b.Objetos.size());
    for (std::size_t k = 0; k < ordem.size(); ++k) ordem[k] = k;
    auto topoDe = [](const TObjetoRel& o) { return o.Tipo == TTipoObjetoRel::Linha ? std::min(o.Y, o.Y2) : o.Y; };
    auto fundoDe = [](const TObjetoRel& o) {
      return o.Tipo == TTipoObjetoRel::Linha ? std::max(o.Y, o.Y2) : o.Y + o.Altura;
    };
    // Sorted by top edge, since the template may list objects in another order. The stable sort
    // leaves objects with equal tops in template order, so later ones are still drawn over earlier
    // ones.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t a, std::size_t c) { return topoDe(b.Objetos[a]) < topoDe(b.Objetos[c]); });
    for (std::size_t k : ordem) {
      TObjetoRel& o = b.Objetos[k];
      TColocado col{topoDe(o), fundoDe(o), o.Tipo == TTipoObjetoRel::Linha ? std::min(o.X, o.X2) : o.X,
                    o.Tipo == TTipoObjetoRel::Linha ? std::max(o.X, o.X2) : o.X + o.Largura};
      fundoModelo = std::max(fundoModelo, col.Fundo);
      // The nearest objects above it that it overlaps across give its shift.
      double maisBaixo = -1;
      // The small tolerance lets objects that touch in the template count as one above the other
      // despite rounding. When nothing lies above, the value stays -1 and the object is not
      // shifted.
      for (const TColocado& a : colocados)
        if (a.Fundo <= col.Topo + 1e-6 && a.Esq < col.Dir && col.Esq < a.Dir) maisBaixo = std::max(maisBaixo, a.Fundo);
      bool primeiro = true;
      for (const TColocado& a : colocados)
        if (a.Fundo == maisBaixo && a.Esq < col.Dir && col.Esq < a.Dir) {
          // Among neighbours ending at the same height the largest shift wins. If a text from 0 to
          // 4 mm needs 10 mm, its change is 6, and an object below it at 5 mm is placed at 11 mm.
          col.Deslocamento = primeiro ? a.Deslocamento + a.Variacao
                                      : std::max(col.Deslocamento, a.Deslocamento + a.Variacao);
          primeiro = false;
        }
      // An object that is not left out keeps its room, also when it shows nothing.
      auto guarda = [&] {
        fundoFinal = std::max(fundoFinal, col.Fundo + col.Deslocamento + col.Variacao);
        algum = true;
        colocados.push_back(col);
      };
      // The handler runs before Visible and Picture are read, so what it changes counts for this
      // printing.
      chamar(o.C);
      if (!o.C.Visible) {
        guarda();
        continue;
      }
      // The expression needs its brackets, as in [Itens."Obs"]: plain text is never blank and
      // would keep the object.
      if (!o.Exige.empty() && platform::Trim(ctx.Expandir(o.Exige, "")).empty()) {
        // The negative change pulls the objects below up by this object's height. It skips guarda,
        // so neither the band's final bottom nor the test for an empty band counts it.
        col.Variacao = -(col.Fundo - col.Topo);
        colocados.push_back(col);
        continue;
      }
      TItemRel it;
      it.Tipo = o.Tipo;
      it.X = o.X, it.Y = o.Y, it.Largura = o.Largura, it.Altura = o.Altura, it.X2 = o.X2, it.Y2 = o.Y2;
      it.Espessura = o.Espessura;
      if (o.Tipo == TTipoObjetoRel::Texto) {
        it.Texto = ctx.Expandir(o.Texto, o.Formato);
        // Line ends after the last line would only add empty lines.
        while (!it.Texto.empty() && (it.Texto.back() == '\r' || it.Texto.back() == '\n')) it.Texto.pop_back();
        it.Fonte = o.Fonte, it.Tamanho = o.Tamanho, it.Negrito = o.Negrito, it.Alinhamento = o.Alinhamento;
        // The text must already be expanded and its font set, because the measurement uses the
        // item and not the template object.
        if (o.Estica) col.Variacao = std::max(0.0, medidor.AlturaMm(it) - o.Altura);
      } else if (o.Tipo == TTipoObjetoRel::Imagem) {
        // The cells must match width times height, since the drawing indexes them without
        // checking. A valid bitmap takes precedence over the data field.
        if (o.C.Picture.Largura > 0 &&
            o.C.Picture.Celulas.size() == static_cast<std::size_t>(o.C.Picture.Largura) * o.C.Picture.Altura)
          it.Bitmap = o.C.Picture;
        else if (!o.Campo.empty())
          it.Png = ctx.Bytes(o.Campo);
        if (it.Bitmap.Largura == 0 && it.Png.empty()) {
          guarda();
          continue;
        }
      } else if (o.Tipo == TTipoObjetoRel::Barras) {
        it.Texto = ctx.Expandir(o.Texto, "");
        if (it.Texto.empty()) {
          guarda();
          continue;
        }
      }
      it.Y += col.Deslocamento;
      it.Y2 += col.Deslocamento;
      it.Altura += col.Variacao;
      guarda();
      itens.push_back(std::move(it));
    }
    if (b.Objetos.empty()) return b.Altura;
    // A band all of whose objects were left out is left out too.
    if (!algum) return 0.0;
    // The space below the lowest object is kept. In a 10 mm band whose objects end at 9 mm, a 6 mm
    // growth moves that end to 15 mm, and the band takes 10 + 15 - 9 = 16 mm.
    return std::max(0.0, b.Altura + fundoFinal - fundoModelo);
  };
  // Runs the band's OnBeforePrint handler before testing it. It can run more than once for a band
  // in the same pass, so handlers should not count their calls.
  auto visivel = [&](TBandaRel& b) {
    chamar(b.C);
    return b.C.Visible && (b.Se.empty() || ctx.Variavel(b.Se) == "S");
  };
  // Builds the footers of the current page. It has to run before novaPagina, while pagina and the
  // page number still belong to the page being closed.
  auto fecharPagina = [&] {
    double fundo = 0;
    // Walks the footers from last to first, stacking them upwards from the bottom margin. With a
    // last footer of 5 mm under one of 8 mm, fundo goes to 5 and then 13, and an item 2 mm down
    // the upper one lies 11 mm above the margin.
    for (auto it = m.Bandas.rbegin(); it != m.Bandas.rend(); ++it) {
      if (it->Tipo != TTipoBandaRel::Rodape || !visivel(*it)) continue;
      std::vector<TItemRel> itens;
      const double h = montar(*it, itens);
      fundo += h;
      for (TItemRel& item : itens) {
        // The extent of a line is taken before Y is turned around, so that the line keeps its
        // slope.
        const double altura = item.Y2 - item.Y;
        item.DoFundo = true;
        item.Y = fundo - item.Y;
        item.Y2 = item.Y + altura;
        pagina->Itens.push_back(std::move(item));
      }
    }
  };
  auto colocar = [&](std::vector<TItemRel>& itens, double topo) {
    for (TItemRel& it : itens) {
      it.Y += topo;
      it.Y2 += topo;
      pagina->Itens.push_back(std::move(it));
    }
  };
  // Height reserved for the footers of the current page. It comes from their template heights,
  // because they are built only when the page is closed.
  double rodape = 0;
  auto novaPagina = [&] {
    auto p = std::make_unique<TfrxPaginaPreparada>();
    p->Largura = m.Largura, p->Altura = m.Altura;
    p->Topo = m.Topo, p->Inferior = m.Inferior, p->Esquerda = m.Esquerda, p->Direita = m.Direita;
    // The pages are held by pointer, so this address stays valid while FPaginas grows.
    pagina = p.get();
    FPaginas.push_back(std::move(p));
    // Updated before the headings are built, so that their [Page] shows the new number.
    ctx.Pagina = static_cast<int32_t>(FPaginas.size());
    y = 0;
    rodape = 0;
    for (TBandaRel& b : m.Bandas)
      if (b.Tipo == TTipoBandaRel::Rodape && b.C.Visible) rodape += b.Altura;
    for (TBandaRel& b : m.Bandas) {
      if (b.Tipo != TTipoBandaRel::Cabecalho || !visivel(b)) continue;
      std::vector<TItemRel> itens;
      const double h = montar(b, itens);
      colocar(itens, y);
      y += h;
    }
  };
  // The heading ("repete") of the data band being printed, repeated on each page it reaches.
  TBandaRel* cabecalhoDados = nullptr;
  // Places a band on the current page, or on a new one when it does not fit. With 283 mm usable,
  // 10 reserved for footers and y at 265, a 10 mm band would end at 275, past the limit of 273,
  // and moves on.
  auto imprimir = [&](TBandaRel& b) {
    if (!visivel(b)) return;
    std::vector<TItemRel> itens;
    const double h = montar(b, itens);
    // On a page still at y = 0 the band is placed even if too tall. After a page change it is
    // placed without a second test, so an oversized band cannot keep opening pages.
    if (y + h > util - rodape && y > 0) {
      fecharPagina();
      novaPagina();
      if (cabecalhoDados && cabecalhoDados != &b) {
        std::vector<TItemRel> cabecalho;
        const double hc = montar(*cabecalhoDados, cabecalho);
        colocar(cabecalho, y);
        y += hc;
      }
    }
    colocar(itens, y);
    y += h;
  };

  novaPagina();
  for (TBandaRel& b : m.Bandas) {
    if (b.Tipo == TTipoBandaRel::Cabecalho || b.Tipo == TTipoBandaRel::Rodape) continue;
    // A set is looked up for Dados bands alone. Without one, the band prints once if it names no
    // set, and not at all if it does.
    TTabelaMemoria* t = b.Tipo == TTipoBandaRel::Dados && !b.Conjunto.empty() ? ctx.Conjunto(b.Conjunto) : nullptr;
    if (!t) {
      cabecalhoDados = nullptr;
      if (b.Conjunto.empty()) imprimir(b);
      // Set after the band has been printed, so it serves the data band that follows. Another band
      // in between, or the end of the data, clears it.
      if (b.Repete && b.Conjunto.empty() && visivel(b)) cabecalhoDados = &b;
      continue;
    }
    for (int32_t r = 0; r < t->RecordCount(); ++r) {
      // Must be set before imprimir, whose expressions and handlers read the current record.
      ctx.Atual[t->NomeUsuario()] = r;
      imprimir(b);
    }
    // From here on the set answers with its first record again, as it did before the band.
    ctx.Atual.erase(t->NomeUsuario());
    cabecalhoDados = nullptr;
  }
  // Closes the last page; the earlier ones were closed when their successor was opened.
  fecharPagina();
  return true;
}

int32_t TfrxReport::PageCount() const { return static_cast<int32_t>(FPaginas.size()); }

void TfrxReport::SetPageMargins(int32_t APagina, double ATopo, double AInferior, double AEsquerda, double ADireita) {
  // Pages are numbered from zero, and at() throws std::out_of_range for an index outside them,
  // negative ones included. The items are drawn against the new margins, but the division into
  // pages is not made again.
  TfrxPaginaPreparada& p = *FPaginas.at(static_cast<std::size_t>(APagina));
  p.Topo = ATopo, p.Inferior = AInferior, p.Esquerda = AEsquerda, p.Direita = ADireita;
}

void TfrxReport::PageMargins(int32_t APagina, double& ATopo, double& AInferior, double& AEsquerda,
                             double& ADireita) const {
  const TfrxPaginaPreparada& p = *FPaginas.at(static_cast<std::size_t>(APagina));
  ATopo = p.Topo, AInferior = p.Inferior, AEsquerda = p.Esquerda, ADireita = p.Direita;
}

// Draws the prepared pages into a PDF held in memory. Copies repeat the whole sequence, so two
// copies of two pages come out as 1, 2, 1, 2, and a count below one still gives one copy. Without
// prepared pages it throws.
std::string TfrxReport::ExportPDF(const TfrxMetadadosPDF& AMetadados, int32_t ACopias) const {
  if (FPaginas.empty()) throw EfrxRelatorio("Relatório sem páginas preparadas.");
  std::string pdf;
  const TfrxPaginaPreparada& primeira = *FPaginas.front();
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(EscreveStringRel, &pdf, primeira.Largura * kPontosPorMmRel,
                                                           primeira.Altura * kPontosPorMmRel);
  const std::pair<cairo_pdf_metadata_t, const std::string*> metadados[] = {
      {CAIRO_PDF_METADATA_TITLE, &AMetadados.Title},     {CAIRO_PDF_METADATA_AUTHOR, &AMetadados.Author},
      {CAIRO_PDF_METADATA_SUBJECT, &AMetadados.Subject}, {CAIRO_PDF_METADATA_KEYWORDS, &AMetadados.Keywords},
      {CAIRO_PDF_METADATA_CREATOR, &AMetadados.Creator}};
  for (const auto& [chave, valor] : metadados)
    if (!valor->empty()) cairo_pdf_surface_set_metadata(s, chave, valor->c_str());
  cairo_t* cr = cairo_create(s);
  PangoContext* contexto = pango_cairo_create_context(cr);
  PreparaContextoPangoRel(contexto);
  TLayoutRel layout(contexto);
  for (int32_t c = 0; c < std::max(1, ACopias); ++c)
    for (const auto& p : FPaginas) {
      // Set before drawing, since the surface was created with the size of the first page.
      cairo_pdf_surface_set_size(s, p->Largura * kPontosPorMmRel, p->Altura * kPontosPorMmRel);
      DesenhaPaginaRel(cr, layout, *p);
      cairo_show_page(cr);
    }
  // The layout holds its own reference to the context, so releasing this one early does not
  // invalidate it.
  g_object_unref(contexto);
  cairo_destroy(cr);
  // Finishing writes the rest of the file into pdf, so the text is complete only after this call.
  // The status is read next, before the surface is destroyed, to catch errors from any page.
  cairo_surface_finish(s);
  const cairo_status_t st = cairo_surface_status(s);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS)
    throw EfrxRelatorio(std::string("Falha ao gerar o PDF do relatório: ") + cairo_status_to_string(st));
  return pdf;
}

// Sends the report as one PDF job to the named printer, or to the system's default when the name
// is empty. Failures are raised as EfrxRelatorio.
void TfrxReport::Print(const TfrxOpcoesImpressao& AOpcoes, const std::string& ANomeDocumento) const {
  auto spooler = devices::GetPrinterSpooler();
  std::string impressora = AOpcoes.Printer;
  if (impressora.empty()) {
    std::vector<std::string> nomes;
    int padrao = -1;
    if (!spooler->Printers(nomes, padrao) && !spooler->LastError().empty())
      throw EfrxRelatorio(spooler->LastError());
    // The index stays -1 when the spooler reports no default, so its range is checked before use.
    if (padrao >= 0 && padrao < static_cast<int>(nomes.size())) impressora = nomes[static_cast<std::size_t>(padrao)];
    if (impressora.empty()) throw EfrxRelatorio("Nenhuma impressora padrão instalada.");
  }
  // The copies travel inside the one job, so a queue without a copies option prints them.
  const std::string pdf = ExportPDF({}, AOpcoes.Copies);
  auto job = spooler->OpenPrinter(impressora);
  if (!job && !spooler->LastError().empty()) throw EfrxRelatorio(spooler->LastError());
  if (!job) throw EfrxRelatorio("Impressora \"" + impressora + "\" não encontrada.");
  std::string erro;
  // Evaluation stops at the first step that fails, so erro holds that step's text.
  if (!job->StartDoc(ANomeDocumento, "application/pdf", erro) || !job->Write(pdf, erro) || !job->EndDoc(erro))
    throw EfrxRelatorio("Erro ao imprimir em \"" + impressora + "\": " + erro);
}

void TfrxReport::ShowPreparedReport() const {
  // Throws on every call, so callers must not rely on a preview and should print or export
  // instead.
  throw EfrxRelatorio("Visualização de relatórios não disponível neste sistema: use a impressão ou o PDF.");
}

}  // namespace vx::printing
