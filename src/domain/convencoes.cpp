#include "domain/convencoes.h"

#include "core/functions.h"

namespace vx::domain {

Currency ArredondaMoeda(Currency pValor, int pCasas) {
  if (pCasas >= 4) return pValor;
  int64_t passo = 1;
  for (int i = pCasas; i < 4; ++i) passo *= 10;
  // floor(valor / passo + 1/2) * passo on the exact count: the half goes up whatever the sign.
  const int64_t dobro = 2 * pValor.Raw() + passo;
  const int64_t divisor = 2 * passo;
  int64_t q = dobro / divisor;
  if (dobro % divisor != 0 && dobro < 0) --q;
  return Currency::FromRaw(q * passo);
}

namespace {

// floor(pNumerador / pDivisor + 1/2) for a positive divisor: the half goes up whatever the sign.
__int128 MetadeParaCima(__int128 pNumerador, __int128 pDivisor) {
  const __int128 dobro = 2 * pNumerador + pDivisor;
  const __int128 divisor = 2 * pDivisor;
  __int128 q = dobro / divisor;
  if (dobro % divisor != 0 && dobro < 0) --q;
  return q;
}

}  // namespace

Currency PercentualDe(Currency pValor, Currency pPercentual, int pCasas) {
  // The exact product counts 10^-10 units (10^-4 of each factor, and the percent).
  if (pCasas > 4) pCasas = 4;
  __int128 passo = 1;
  for (int i = pCasas; i < 10; ++i) passo *= 10;
  const __int128 produto = static_cast<__int128>(pValor.Raw()) * pPercentual.Raw();
  int64_t escala = 1;
  for (int i = pCasas; i < 4; ++i) escala *= 10;
  return Currency::FromRaw(static_cast<int64_t>(MetadeParaCima(produto, passo)) * escala);
}

Currency FatorDoPercentual(Currency pPercentual) {
  return Currency::FromInt(1) + Currency::FromRaw(static_cast<int64_t>(MetadeParaCima(pPercentual.Raw(), 100)));
}

namespace {

// Byte offset of the n-th character (from 0), or the size when the text is shorter.
size_t Deslocamento(const std::string& s, size_t n) {
  size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

}  // namespace

std::string Copia(const std::string& pTexto, size_t pInicio, size_t pQuantidade) {
  if (pInicio < 1) pInicio = 1;
  const size_t de = Deslocamento(pTexto, pInicio - 1);
  if (de >= pTexto.size()) return {};
  const size_t ate = de + Deslocamento(pTexto.substr(de), pQuantidade);
  return pTexto.substr(de, ate - de);
}

std::string TextoDDD(const std::string& pValor) {
  return core::Utf8Length(pValor) < 3 ? core::Trim(pValor) : PrimeirosCaracteres(pValor, 2);
}

std::string MontaChave(const std::string& pFilial, const std::string& pCodigo) {
  return pFilial.empty() ? std::string() : pFilial + pCodigo;
}

std::string ExtraiFilialDaChave(const std::string& pChave) { return Copia(pChave, 1, 3); }

std::string ExtraiCodigoDaChave(const std::string& pChave) { return Copia(pChave, 4, 99); }

int32_t InteiroOuZero(const std::string& pTexto) {
  int32_t v = 0;
  return core::TryStrToInt(pTexto, v) ? v : 0;
}

}  // namespace vx::domain
