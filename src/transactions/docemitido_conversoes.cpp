/*
 * Turns codes and text into the values the loaders store, and divides money without floating
 * point. The functions keep no state and do not call one another, so no order between calls is
 * needed. CodigoUF answers an unmatched state with -1 and IndicadorPresenca replaces a code the
 * model does not allow, while DivideMoeda throws on a zero divisor.
 */
#include "transactions/docemitido_conversoes.h"

#include "platform/exception.h"

namespace vx::transactions {

int32_t CodigoUF(const std::string& pSigla) {
  for (const auto uf : enums::EnumInfo<enums::TEnumUF>::kIdentifiers)
    if (enums::TEnum::UFToSigla(uf) == pSigla) return enums::TEnum::UFToCodigoIbge(uf);
  return -1;
}

enums::TEnumIndicadorPresenca IndicadorPresenca(enums::TEnumModeloDocumento pModelo, int32_t pCodigo,
                                                const std::string& pParticipanteDocumento) {
  const auto indicador = enums::TEnum::IndicadorPresencaFromInt(pCodigo);
  switch (pModelo) {
    case enums::mdNFe:
      return indicador == enums::ipNFCeEmOperacaoEntregaADomicilio ? enums::ipOperacaoPresencial : indicador;
    case enums::mdNFCe:
      if (indicador == enums::ipNFCeEmOperacaoEntregaADomicilio && !core::Trim(pParticipanteDocumento).empty())
        return indicador;
      return enums::ipOperacaoPresencial;
    default:
      return indicador;
  }
}

std::vector<std::string> SeparaAutorizacoesXML(const std::string& pLista) {
  std::vector<std::string> valores;
  size_t inicio = 0;
  while (true) {
    const size_t fim = pLista.find(';', inicio);
    const std::string valor =
        core::Trim(pLista.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    // In "a; ;b" the middle piece trims to nothing and is dropped; the last piece has no ';' after
    // it, so it is taken before the loop ends.
    if (!valor.empty()) valores.push_back(valor);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return valores;
}

platform::Currency DivideMoeda(platform::Currency pValor, platform::Currency pQuantidade) {
  if (pQuantidade.Raw() == 0) throw platform::EConvertError("Divisão por zero");
  // Both counts are in ten-thousandths: the quotient in ten-thousandths is
  // valor * 10000 / quantidade, rounded to the nearest with halves to the even count.
  __int128 numerador = static_cast<__int128>(pValor.Raw()) * platform::Currency::kScale;
  __int128 denominador = pQuantidade.Raw();
  if (denominador < 0) {
    numerador = -numerador;
    denominador = -denominador;
  }
  __int128 q = numerador / denominador;
  __int128 r = numerador % denominador;
  // Integer division truncates towards zero; this step turns it into a floor with 0 <= r <
  // denominador, so the test below serves both signs. For -0.0003 / 2.0000, q is -1 and r -10000,
  // then q is -2 and r 10000: a tie on an even count, giving -0.0002.
  if (r < 0) {
    q -= 1;
    r += denominador;
  }
  if (2 * r > denominador || (2 * r == denominador && (q % 2 != 0))) q += 1;
  return platform::Currency::FromRaw(static_cast<int64_t>(q));
}

}  // namespace vx::transactions
