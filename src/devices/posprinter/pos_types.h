/*
 * Holds the values that the printer code passes around: settings records, a bit set for fonts and
 * statuses, the command strings and helpers that write numbers as bytes. The QR settings clamp in
 * their setters, so what is read back is in range; the logo, drawer and page-mode records are open
 * structs that take whatever their field types hold. Device bytes are kept in std::string, which
 * stores a length and can therefore carry zero bytes.
 */
#pragma once
// The receipt printer's settings objects, command record and error class, shared by the
// component, its command sets and the image routines.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "devices/posprinter/pos_tables.h"
#include "platform/exception.h"

namespace vx::devices {

class EPosPrinterException : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EPosPrinterException"; }
};

// A set of up to 16 enumerators, bit n for ordinal n.
template <class E>
class TPosSet {
 public:
  TPosSet() = default;
  TPosSet(std::initializer_list<E> values) {
    for (E v : values) Include(v);
  }
  bool Contains(E v) const { return (fBits >> static_cast<int>(v)) & 1u; }
  // The result is cut back to 16 bits, so an ordinal of 16 or more would vanish. Including ordinal
  // 3 in an empty set gives 8.
  void Include(E v) { fBits = static_cast<uint16_t>(fBits | (1u << static_cast<int>(v))); }
  void Exclude(E v) { fBits = static_cast<uint16_t>(fBits & ~(1u << static_cast<int>(v))); }
  void Set(E v, bool on) { on ? Include(v) : Exclude(v); }
  bool Empty() const { return fBits == 0; }
  uint16_t Bits() const { return fBits; }
  bool operator==(const TPosSet&) const = default;

 private:
  uint16_t fBits = 0;
};

using TZUZiPosFonte = TPosSet<TZUZiPosTipoFonte>;
using TZUZiPosPrinterStatus = TPosSet<TZUZiPosTipoStatus>;

class TZUZiConfigQRCode {
 public:
  int32_t GetErrorLevel() const { return FErrorLevel; }
  // Input outside the range is pulled to the nearest limit, not rejected: 7 is stored as 3, and -1
  // as 0.
  void SetErrorLevel(int32_t v) { FErrorLevel = std::clamp(v, 0, 3); }
  int32_t GetLarguraModulo() const { return FLarguraModulo; }
  void SetLarguraModulo(int32_t v) { FLarguraModulo = std::clamp(v, 1, 16); }
  int32_t GetTipo() const { return FTipo; }
  void SetTipo(int32_t v) { FTipo = std::clamp(v, 1, 2); }

 private:
  int32_t FErrorLevel = 0;
  int32_t FLarguraModulo = 4;
  int32_t FTipo = 2;
};

struct TZUZiConfigLogo {
  uint8_t FatorX = 1;
  uint8_t FatorY = 1;
  bool IgnorarLogo = false;
  uint8_t KeyCode1 = 32;
  uint8_t KeyCode2 = 32;  // 0 selects the one-number legacy logo commands
};

struct TZUZiConfigGaveta {
  bool SinalInvertido = false;
  uint8_t TempoOFF = 200;
  uint8_t TempoON = 50;
};

struct TZUZiConfigModoPagina {
  TZUZiPosDirecao Direcao = dirEsquerdaParaDireita;
  uint8_t EspacoEntreLinhas = 0;
  int32_t Largura = 0;
  int32_t Altura = 0;
  int32_t Esquerda = 0;
  int32_t Topo = 0;
};

struct TZUZiPosRazaoColunaFonte {
  double Condensada = 0.75;
  double Expandida = 2.0;
};

// The model's fixed command strings (device bytes).
struct TZUZiPosComandos {
  // Strings start empty until a model fills them; only the line and page feeds below have
  // defaults.
  std::string Zera;
  std::string EspacoEntreLinhas;
  std::string EspacoEntreLinhasPadrao;
  std::string LigaNegrito, DesligaNegrito;
  std::string LigaExpandido, DesligaExpandido;
  std::string LigaAlturaDupla, DesligaAlturaDupla;
  std::string LigaSublinhado, DesligaSublinhado;
  std::string LigaItalico, DesligaItalico;
  std::string LigaCondensado, DesligaCondensado;
  std::string LigaInvertido, DesligaInvertido;
  std::string FonteNormal, FonteA, FonteB;
  std::string AlinhadoEsquerda, AlinhadoDireita, AlinhadoCentro;
  std::string Beep;
  std::string CorteTotal, CorteParcial;
  std::string PuloDeLinha = "\n";
  std::string PuloDePagina = "\f";
  std::string LigaModoPagina, DesligaModoPagina, ImprimePagina;
};

// Little-endian byte helpers of the printer commands.
inline std::string LE16(int32_t v) {
  // Low byte first: 576 is 0x0240 and gives 0x40, 0x02. Higher bits are dropped.
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string LE32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>((v >> 24) & 0xFF)};
}
// The count constructor keeps a zero byte, so Byte(0) has length 1, where a C string would be
// empty.
inline std::string Byte(int32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }

}  // namespace vx::devices
