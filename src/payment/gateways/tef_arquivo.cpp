/*
 * Keeps the fields of a card payment file as whole text lines and parses a line only when it is
 * read. A load splits the file, converts each line to UTF-8 and inserts it in its sorted place; a
 * save joins the lines, converts them back and writes them in one go. Lookups by key are binary
 * searches, so insertions go through AdicionaLinha, which keeps the order. Reads by key or by
 * index share one cursor, so a returned reference shows the field only until the next read on the
 * same object.
 */
#include "payment/gateways/tef_arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/functions.h"
#include "payment/gateways/tef_erro.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

// SetLinha skips this separator with a fixed offset of 3, so its length and that offset must
// change together.
constexpr std::string_view kSeparadorLinhaTEF = " = ";

// Lines sort and match without regard to ASCII letter case.
bool MenorLinhaTEF(const std::string& a, const std::string& b) {
  // Bytes compare as unsigned, so the UTF-8 bytes of accented letters sort after ASCII whether or
  // not char is signed. Searches and insertion must share this order, or a binary search would
  // miss lines.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(platform::UpperAscii(x)) < static_cast<unsigned char>(platform::UpperAscii(y));
  });
}

}  // namespace

std::string NomeCampo(int32_t pIdentificacao, int32_t pSequencia) {
  char codigo[16], sequencia[16];
  std::snprintf(codigo, sizeof codigo, "%03d", pIdentificacao);
  std::snprintf(sequencia, sizeof sequencia, "%03d", pSequencia);
  // The format pads but does not cut, so a longer sequence is shortened here: 1234 becomes "123",
  // while a code of 1000 keeps its 4 digits.
  return std::string(codigo) + "-" + std::string(sequencia).substr(0, 3);
}

std::string TZUZiTEFLinha::GetLinha() const {
  // The stored text wins: a code or sequence set by hand shows up here only while no line is
  // stored.
  if (!FLinha.empty()) return FLinha;
  if (FIdentificacao != 0) return Chave() + std::string(kSeparadorLinhaTEF) + FInformacao.AsString();
  return "";
}

void TZUZiTEFLinha::SetLinha(const std::string& pLinha) {
  // Loading the same text again skips the parse. An empty text is not skipped, so it resets code,
  // sequence and value even when these were set without a line.
  if (pLinha == FLinha && !FLinha.empty()) return;
  FLinha = pLinha;
  // A blank appended, so a line ending right after the equals sign still has a key.
  const auto p = (pLinha + " ").find(kSeparadorLinhaTEF);
  if (p == std::string::npos) {
    FInformacao.SetAsString("");
    FIdentificacao = 0;
    FSequencia = 0;
    return;
  }
  const std::string chave = pLinha.substr(0, p);
  // With "009-000 =" the separator is found at 7 only through the added blank; 7 + 3 is past the 9
  // characters, and substr would throw there, so the value is empty.
  FInformacao.SetAsString(p + 3 < pLinha.size() ? pLinha.substr(p + 3) : "");
  const auto hifen = chave.find('-');
  // The hyphen's 1-based place is also the 0-based index of the character after it. "009-000"
  // gives d = 4, code "009" and sequence "000"; "1000-002" gives d = 5, "1000" and "002". The
  // minimum of 4 makes a key without a hyphen use its first 3 characters as the code.
  const std::size_t d = std::max<std::size_t>(hifen == std::string::npos ? 0 : hifen + 1, 4);  // 1-based
  FIdentificacao = DecimalTEF(chave.substr(0, std::min(d - 1, chave.size())), 0);
  FSequencia = static_cast<int16_t>(DecimalTEF(d < chave.size() ? chave.substr(d, 3) : "", 0));
}

std::string TZUZiTEFLinha::Chave() const {
  if (!FLinha.empty()) {
    const auto p = (FLinha + " ").find(kSeparadorLinhaTEF);
    return p == std::string::npos ? "" : FLinha.substr(0, p);
  }
  return FIdentificacao != 0 ? NomeCampo(FIdentificacao, FSequencia) : "";
}

void TZUZiTEFArquivo::AdicionaLinha(const std::string& pLinha) {
  const auto pos = std::lower_bound(FLinhas.begin(), FLinhas.end(), pLinha, MenorLinhaTEF);
  // Neither line sorts before the other, so they are equal apart from ASCII case; the spelling
  // stored first stays.
  if (pos != FLinhas.end() && !MenorLinhaTEF(pLinha, *pos)) return;  // already there
  FLinhas.insert(pos, pLinha);
}

// Walks the lines that match the prefix in any case, but accepts only one whose key has the very
// same case; -1 when there is none. The separator in the prefix keeps a key from matching a longer
// one.
int TZUZiTEFArquivo::AchaLinha(const std::string& pChave) const {
  const std::string prefixo = pChave + std::string(kSeparadorLinhaTEF);
  // Every line that begins with the prefix sorts at or after the prefix itself.
  for (auto i = std::lower_bound(FLinhas.begin(), FLinhas.end(), prefixo, MenorLinhaTEF);
       i != FLinhas.end() && platform::StartsWithText(*i, prefixo); ++i)
    if (i->starts_with(prefixo)) return static_cast<int>(i - FLinhas.begin());
  return -1;
}

int TZUZiTEFArquivo::AchaLinha(int32_t pIdentificacao, int32_t pSequencia) const {
  return AchaLinha(NomeCampo(pIdentificacao, pSequencia));
}

void TZUZiTEFArquivo::GravaInformacao(const std::string& pChave, const std::string& pInformacao) {
  // The old line must go first because the list compares whole lines: "009-000 = 0" and "009-000 =
  // 1" are different entries and both would stay.
  if (const int i = AchaLinha(pChave); i >= 0) FLinhas.erase(FLinhas.begin() + i);
  if (!pInformacao.empty()) AdicionaLinha(pChave + std::string(kSeparadorLinhaTEF) + pInformacao);
}

void TZUZiTEFArquivo::GravaInformacao(const std::string& pChave, const TZUZiInformacao& pInformacao) {
  GravaInformacao(pChave, pInformacao.AsString());
}

void TZUZiTEFArquivo::GravaInformacao(int32_t pIdentificacao, int32_t pSequencia, const std::string& pInformacao) {
  GravaInformacao(NomeCampo(pIdentificacao, pSequencia), pInformacao);
}

void TZUZiTEFArquivo::GravaInformacao(int32_t pIdentificacao, int32_t pSequencia,
                                      const TZUZiInformacao& pInformacao) {
  GravaInformacao(NomeCampo(pIdentificacao, pSequencia), pInformacao.AsString());
}

const TZUZiTEFLinha& TZUZiTEFArquivo::LeLinha(const std::string& pChave) {
  const int i = AchaLinha(pChave);
  // The line built for an absent field ends in two blanks: the first completes the separator, the
  // second is the value. The cursor so still carries the code and sequence asked for.
  FCursor.SetLinha(i >= 0 ? FLinhas[std::size_t(i)] : pChave + " =  ");
  return FCursor;
}

const TZUZiTEFLinha& TZUZiTEFArquivo::LeLinha(int32_t pIdentificacao, int32_t pSequencia) {
  return LeLinha(NomeCampo(pIdentificacao, pSequencia));
}

const TZUZiInformacao& TZUZiTEFArquivo::LeInformacao(const std::string& pChave) {
  return LeLinha(pChave).Informacao();
}

const TZUZiInformacao& TZUZiTEFArquivo::LeInformacao(int32_t pIdentificacao, int32_t pSequencia) {
  return LeLinha(pIdentificacao, pSequencia).Informacao();
}

const TZUZiTEFLinha& TZUZiTEFArquivo::Linha(int pIndice) {
  // A bad index throws std::out_of_range; a negative one turns into a huge size_t and throws too.
  FCursor.SetLinha(FLinhas.at(std::size_t(pIndice)));
  return FCursor;
}

void GravaLinhasAnsiTEF(const std::string& pArquivo, const std::vector<std::string>& pLinhas, bool pConverte,
                        bool pFlush, bool pPrivado) {
  std::string conteudo;
  for (const auto& linha : pLinhas) conteudo += linha + "\r\n";
  if (pConverte) conteudo = platform::Utf8ToAnsi(conteudo);
  const int fd = ::open(pArquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, pPrivado ? 0600 : 0666);
  bool ok = fd >= 0;
  // A file that already existed keeps its mode through O_CREAT: a private one is made so.
  if (ok && pPrivado) ok = ::fchmod(fd, 0600) == 0;
  // A write may take only part of the data, so the loop goes on from what is done. An interrupted
  // call is repeated; another error, or a count of zero, ends it as a failure.
  for (std::size_t feito = 0; ok && feito < conteudo.size();) {
    const ssize_t n = ::write(fd, conteudo.data() + feito, conteudo.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) feito += std::size_t(n);
  }
  if (ok && pFlush) ok = ::fsync(fd) == 0;
  // The close comes before ok in the condition, so the descriptor is released after a failed step
  // too, and an error reported by close itself also counts.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (!ok) throw EZUZiTEFArquivo("Arquivo: " + pArquivo + " não pode ser gravado");
}

void TZUZiTEFArquivo::GravarArquivo(const std::string& pNomeArquivo, bool pFlush, bool pPrivado) const {
  GravaLinhasAnsiTEF(pNomeArquivo, FLinhas, true, pFlush, pPrivado);
}

std::vector<std::string> LeLinhasAnsiTEF(const std::string& pArquivo) {
  std::ifstream entrada(pArquivo, std::ios::binary);
  if (!entrada) throw EZUZiTEFArquivo("Arquivo: " + pArquivo + " não encontrado");
  std::ostringstream bytes;
  bytes << entrada.rdbuf();
  const std::string texto = bytes.str();
  std::vector<std::string> linhas;
  // A last line without a line feed is kept, and a final line feed adds no empty line: "a\r\nb"
  // and "a\r\nb\r\n" both give "a" and "b".
  for (std::size_t inicio = 0; inicio < texto.size();) {
    auto fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(std::move(linha));
    inicio = fim + 1;
  }
  return linhas;
}

void TZUZiTEFArquivo::LeArquivo(const std::string& pNomeArquivo) {
  // Cleared before the read, so a missing file leaves the list empty when the exception goes out.
  Clear();
  for (const auto& linha : LeLinhasAnsiTEF(pNomeArquivo)) {
    // Blank lines carry no field; written back they would only shift the client's reading.
    if (!linha.empty()) AdicionaLinha(platform::AnsiToUtf8(linha));
  }
}

}  // namespace vx::payment::gateways
