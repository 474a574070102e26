/*
 * Puts punctuation into document numbers by two routes. Fixed layouts are padded to their full
 * width and cut into pieces, while state registrations and telephones first choose a '*' mask and
 * then pass through FormatarMascaraNumerica. The mask functions work on code points rather than
 * bytes, so an accented letter takes one place. No state is kept between calls.
 */
#include "validation/formatacao.h"

#include <string_view>

#include "validation/texto_documento.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::validation {

namespace {

using texto::PadLeft;
using texto::Trecho;

// One mask shared by several units, whose two-letter codes are listed with a single blank between
// them.
struct TMascaraUF {
  const char* UFs;
  const char* Mascara;
};

// Units whose mask does not depend on the registration's length.
constexpr TMascaraUF kMascarasIE[] = {
    {"AC", "**.***.***/***-**"},     {"AL AP ES MA PI", "*********"}, {"AM GO MS SE", "**.***.***-*"},
    {"BA", "*******-**"},            {"CE PB RR", "********-*"},      {"DF", "***********-**"},
    {"MT", "**********-*"},          {"MG", "***.***.***/****"},      {"PA", "**-******-*"},
    {"PR", "***.*****-**"},          {"RJ", "**.***.**-*"},           {"RS", "***/*******"},
    {"SC", "***.***.***"},
};

// The mask of the unit, or empty for a text outside the table.
std::string MascaraDaUF(const std::string& valor, const std::string& uf) {
  const size_t tamanho = texto::Comprimento(valor);
  if (uf.size() == 2) {
    for (const auto& m : kMascarasIE) {
      for (std::string_view lista(m.UFs); !lista.empty();) {
        if (lista.substr(0, 2) == uf) return m.Mascara;
        // Each step skips a code and its blank; the last code has no blank after it, so only what
        // is left is removed and the loop ends.
        lista.remove_prefix(lista.size() >= 3 ? 3 : lista.size());
      }
    }
  }
  if (uf == "PE") return tamanho > 9 ? "**.*.***.*******-*" : "*******-**";
  if (uf == "RN") return tamanho > 9 ? "**.*.***.***-*" : "**.***.***-*";
  if (uf == "RO") return tamanho > 13 ? "*************-*" : "***.*****-*";
  // SP has a separate layout for registrations starting with 'P'. The length test comes first, so
  // the first character is read only when there is one.
  if (uf == "SP") return tamanho > 1 && valor[0] == 'P' ? "*-********.*/***" : "***.***.***.***";
  if (uf == "TO") return tamanho == 11 ? "**.**.******-*" : "**.***.***-*";
  return "";
}

}  // namespace

std::string FormatarCPF(const std::string& AValue) {
  // The padding guarantees that the cuts below exist: substr throws when its start lies past the
  // end of the text.
  const std::string d = PadLeft(texto::SoDigitos(AValue), 11);
  return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

std::string FormatarCNPJ(const std::string& AValue) {
  // Letters are kept here, unlike in FormatarCPF, because a CNPJ may be alphanumeric.
  const std::string d = PadLeft(texto::SoLetrasDigitos(AValue), 14);
  return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" + d.substr(12, 2);
}

std::string FormatarCAEPF(const std::string& AValue) {
  const std::string d = PadLeft(texto::SoDigitos(AValue), 14);
  return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "/" + d.substr(9, 3) + "-" + d.substr(12, 2);
}

std::string FormatarCNPJouCPF(const std::string& AValue) {
  const std::string ld = texto::SoLetrasDigitos(AValue);
  // Empty input stays empty instead of becoming a padded number with punctuation.
  if (ld.empty()) return "";
  // Every length other than 14 is treated as a CPF, which then uses the digits alone.
  return ld.size() == 14 ? FormatarCNPJ(AValue) : FormatarCPF(AValue);
}

std::string FormatarPlaca(const std::string& AValue) {
  const std::string p = platform::UpperAscii(platform::Trim(AValue));
  return Trecho(p, 1, 3) + "-" + Trecho(p, 4, 4);
}

std::string FormatarCheque(const std::string& AValue) {
  const std::string c = PadLeft(platform::Trim(AValue), 7);
  return Trecho(c, 1, 6) + "-" + Trecho(c, 7, 1);
}

std::string FormatarPIS(const std::string& AValue) {
  const std::string p = PadLeft(platform::Trim(AValue), 11);
  return Trecho(p, 1, 2) + "." + Trecho(p, 3, 5) + "." + Trecho(p, 8, 3) + "." + Trecho(p, 11, 1);
}

std::string FormatarCEP(const std::string& AValue) {
  std::string d = texto::SoDigitos(AValue);
  if (d.size() < 5) d = PadLeft(d, 5);
  // Exactly five digits are taken as the leading part of the code and are completed on the right.
  // Six or seven are taken as a number that lost its leading zeros and are completed on the left,
  // so 1310100 is split as a full code.
  d = d.size() == 5 ? texto::PadRight(d, 8) : PadLeft(d, 8);
  return d.substr(0, 5) + "-" + d.substr(5, 3);
}

std::string FormatarCEP(int AValue) { return FormatarCEP(std::to_string(AValue)); }

std::string FormatarSUFRAMA(const std::string& AValue) { return AValue; }

std::string MascaraIE(const std::string& AValue, const std::string& UF) {
  const std::string mascara = MascaraDaUF(AValue, platform::UpperAscii(UF));
  // Without a mask of its own, the unit gets one '*' per character, which leaves room for the
  // whole value and adds no punctuation.
  return mascara.empty() ? std::string(texto::Comprimento(AValue), '*') : mascara;
}

std::string FormatarIE(const std::string& AValue, const std::string& UF) {
  // The exemption word is returned exactly as received, keeping its case and surrounding blanks.
  if (platform::UpperAscii(platform::Trim(AValue)) == "ISENTO") return AValue;
  const std::string ld = texto::SoLetrasDigitos(AValue);
  // Outside the table the registration keeps its own letters and digits, with no
  // zeros standing in for the separators it lost.
  if (MascaraDaUF(AValue, platform::UpperAscii(UF)).empty()) return ld;
  return FormatarMascaraNumerica(ld, MascaraIE(AValue, UF));
}

std::string FormatarFone(const std::string& AValue, const std::string& DDDPadrao) {
  std::string d = texto::SoDigitos(AValue);
  // Must be noted before the zeros are stripped, since the choice of the service-number mask
  // depends on it.
  const bool comecaComZero = !d.empty() && d[0] == '0';
  const size_t primeiro = d.find_first_not_of('0');
  if (primeiro == std::string::npos) {
    // Text made only of zeros is reduced to "0", which the next test turns into an empty result
    // just like text without digits.
    d = d.empty() ? "" : "0";
  } else {
    d = d.substr(primeiro);
  }
  if (d.empty() || d == "0") return "";

  // Up to nine digits means the area code is absent, so the first two characters of the default
  // are put in front.
  if (d.size() <= 9 && !DDDPadrao.empty()) d = texto::Inicio(DDDPadrao, 2) + d;
  // With more than twelve digits the first two are the country code, and zeros dialled before the
  // area code are dropped: 55011999998888 becomes 5511999998888 and comes out as
  // +55(11)99999-8888.
  if (d.size() > 12) {
    const std::string resto = d.substr(2);
    const size_t p = resto.find_first_not_of('0');
    d = d.substr(0, 2) + (p == std::string::npos ? "" : resto.substr(p));
  }

  const size_t n = d.size();
  const char* mascara = "****-****";
  if (n == 9) {
    mascara = "*****-****";
  } else if (n == 10) {
    // Service numbers such as 0800 keep their own grouping.
    mascara = comecaComZero && d.substr(1, 2) == "00" ? "****-***-****" : "(**)****-****";
  } else if (n == 11) {
    mascara = "(**)*****-****";
  } else if (n == 12) {
    mascara = "+**(**)****-****";
  } else if (n > 12) {
    mascara = "+**(**)*****-****";
  }
  return FormatarMascaraNumerica(d, mascara);
}

std::string FormatarMascaraNumerica(const std::string& ANumValue, const std::string& Mascara) {
  const std::u32string valor = texto::Caracteres(platform::Trim(ANumValue));
  const std::u32string mascara = texto::Caracteres(Mascara);
  std::u32string r(mascara.size(), U' ');
  size_t usados = 0;
  // Walks from right to left, so a short value gains zeros in front and a long one loses its
  // leading characters. With the mask "**.**", "123" gives "01.23" and "12345" gives "23.45".
  for (size_t i = mascara.size(); i-- > 0;) {
    if (mascara[i] != U'*') {
      r[i] = mascara[i];
    } else if (usados < valor.size()) {
      r[i] = valor[valor.size() - 1 - usados++];
    } else {
      r[i] = U'0';
    }
  }
  return platform::CodePointsToUtf8(r);
}

std::string FormatarMascaraDinamica(const std::string& ANumValue, const std::string& Mascara) {
  const std::u32string valor = texto::Caracteres(platform::Trim(ANumValue));
  const std::u32string mascara = texto::Caracteres(Mascara);
  std::u32string r;
  size_t j = 0;
  // Stops as soon as the value is used up, so no separator is added before the character that
  // follows it: with "**.**", "12" stays "12" and "123" gives "12.3".
  for (size_t i = 0; i < mascara.size() && j < valor.size(); ++i) {
    r += mascara[i] == U'*' ? valor[j++] : mascara[i];
  }
  return platform::CodePointsToUtf8(r);
}

std::string RemoverMascara(const std::string& AValue, const std::string& Mascara) {
  const std::u32string valor = texto::Caracteres(platform::Trim(AValue));
  const std::u32string mascara = texto::Caracteres(Mascara);
  std::u32string r;
  for (size_t i = 0; i < valor.size() && i < mascara.size(); ++i) {
    // A character at a separator's position is dropped only if it equals that separator, so
    // "12.34" and "1234" both give "1234" under "**.**". Characters beyond the mask's length are
    // cut.
    if (mascara[i] == U'*' || valor[i] != mascara[i]) r += valor[i];
  }
  return platform::CodePointsToUtf8(r);
}

}  // namespace vx::validation
