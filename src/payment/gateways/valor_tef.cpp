#include "payment/gateways/valor_tef.h"

#include <cctype>
#include <cmath>

#include "payment/gateways/tef_erro.h"
#include "platform/text.h"

namespace vx::payment::gateways {

using platform::Decimal;

std::string MotivoValorTEF(const Decimal& pValor) {
  if (pValor.GetTipo() == Decimal::Tipo::Vazio) return "";
  if (!pValor.Finito()) return "não é um valor";
  if (pValor.Abs() >= Decimal::DeInteiro(kLimiteReaisTEF)) return "além do limite";
  if (!(pValor.Arredonda(2, Decimal::Regra::Corta) == pValor)) return "mais casas decimais do que centavos";
  return "";
}

Decimal ValorTEFDoPDV(const Decimal& pValor, const std::string& pNome, bool pTransacao) {
  if (!MotivoValorTEF(pValor).empty()) {
    // NaN and the infinities in the words every card amount refusal has used ("nan", "-inf").
    std::string texto = pValor.ToString();
    if (pValor.GetTipo() != Decimal::Tipo::Finito && pValor.GetTipo() != Decimal::Tipo::Ilegivel)
      for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    throw EZUZiTEFDErro(pNome + " inválido: " + texto +
                        ". Informe um valor em reais com no máximo duas casas decimais.");
  }
  const Decimal valor = pValor.GetTipo() == Decimal::Tipo::Vazio ? Decimal::DeInteiro(0) : pValor;
  if (pTransacao && valor.Negativo())
    throw EZUZiTEFDErro(pNome + " inválido: " + EscreveValorTEF(valor, devices::TCampoId::TEFMensagem) +
                        ". Informe um valor em reais maior ou igual a zero.");
  return valor;
}

namespace {

std::string Escreve(const Decimal& pValor, const devices::TCampoNumerico& pCampo) {
  const devices::TNumeroEscrito escrito = devices::EscreveNumero(pValor, pCampo);
  if (!escrito.Aceito)
    throw EZUZiTEFDErro("Valor " + pValor.ToString() + " fora do campo " + std::string(pCampo.Nome) + ": " +
                        escrito.Motivo);
  return escrito.Texto;
}

}  // namespace

Decimal CentavosTEF(const Decimal& pValor) { return pValor.Arredonda(2, Decimal::Regra::MetadePar); }

Decimal DecimalDoValorLido(double pValor) { return std::isfinite(pValor) ? Decimal::DeDouble(pValor) : Decimal::NaN(); }

std::optional<Decimal> ValorDigitadoTEF(const std::string& pTexto) {
  std::string t = platform::Trim(pTexto);
  // One decimal comma or point, as the operator's keyboard gives it, and at most the cents; no
  // sign, no grouping: a text the operator may have mistyped is asked again, not guessed.
  size_t inteiros = 0, casas = 0, separadores = 0;
  for (char& c : t) {
    if (c == ',' || c == '.') {
      c = '.';
      ++separadores;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      ++(separadores ? casas : inteiros);
    } else {
      return std::nullopt;
    }
  }
  if (inteiros == 0 || separadores > 1 || (separadores == 1 && (casas == 0 || casas > 2))) return std::nullopt;
  auto valor = Decimal::Le(t);
  if (!valor || !MotivoValorTEF(*valor).empty()) return std::nullopt;
  return valor;
}

std::string EscreveValorTEF(const Decimal& pValor, devices::TCampoId pCampo) {
  return Escreve(pValor, devices::CampoNumerico(pCampo));
}

std::string TextoValorTEF(const Decimal& pValor, bool pMilhares) {
  // Halves away from zero, as these texts were always rounded; a checked amount has no digit past
  // the cents anyway.
  const devices::TNumeroEscrito escrito =
      devices::EscreveNumero(pValor.Arredonda(2, Decimal::Regra::MetadeLongeDoZero), devices::TCampoId::TEFReais);
  if (!escrito.Aceito) return pValor.ToString();
  return pMilhares ? devices::ComMilhares(escrito.Texto) : escrito.Texto;
}

std::string EscreveValorTEF(const Decimal& pValor, int32_t pCasas) {
  return Escreve(pValor, devices::CampoNumerico("tef", pCasas, 0));
}

}  // namespace vx::payment::gateways
