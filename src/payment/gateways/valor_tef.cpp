#include "payment/gateways/valor_tef.h"

#include <algorithm>
#include <cctype>

#include "devices/numero_lido.h"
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

namespace {

// The integer digits (grouped by three with pGrupo when pGrupo is not '\0') as plain digits;
// nullopt when they are not that shape.
std::optional<std::string> InteirosAgrupados(std::string_view pTexto, char pGrupo) {
  std::string digitos;
  size_t grupo = 0, grupos = 0;
  for (const char c : pTexto) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digitos += c;
      ++grupo;
    } else if (pGrupo != '\0' && c == pGrupo) {
      if (grupo == 0 || (grupos == 0 ? grupo > 3 : grupo != 3)) return std::nullopt;
      ++grupos;
      grupo = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digitos.empty() || (grupos > 0 && grupo != 3)) return std::nullopt;
  return digitos;
}

// The digits and decimals as the amount they are, through the devices' one number reader: at most
// the integer digits a card amount has (below kLimiteReaisTEF); nullopt past them.
std::optional<Decimal> ValorDosDigitos(const std::string& pInteiros, const std::string& pCasas) {
  const size_t inicio = pInteiros.find_first_not_of('0');
  if (inicio != std::string::npos && pInteiros.size() - inicio > 12) return std::nullopt;
  const devices::TNumeroLido lido =
      devices::LeNumeroDispositivo(pInteiros + (pCasas.empty() ? "" : "." + pCasas), {".", false, false, 0, -1});
  if (!lido.Lido) return std::nullopt;
  return lido.Valor;
}

}  // namespace

Decimal LeValorCentavosTEF(const std::string& pTexto, int32_t pCasas) {
  const std::string t = platform::Trim(pTexto);
  if (t.empty()) return Decimal::DeInteiro(0);
  std::string_view inteiros = t, casas;
  char grupo = '\0';
  const size_t ultimo = t.find_last_of(",.");
  if (ultimo != std::string::npos) {
    const char separador = t[ultimo];
    const char outro = separador == ',' ? '.' : ',';
    if (pCasas > 0 && t.size() - ultimo - 1 == static_cast<size_t>(pCasas) && t.find(separador) == ultimo) {
      // The decimal separator before the units' decimals; the other one may group the integers.
      inteiros = std::string_view(t).substr(0, ultimo);
      casas = std::string_view(t).substr(ultimo + 1);
      grupo = outro;
    } else {
      grupo = separador;
    }
  }
  const auto digitos = InteirosAgrupados(inteiros, grupo);
  const auto decimais = casas.empty() ? std::optional<std::string>("") : InteirosAgrupados(casas, '\0');
  if (!digitos || !decimais) return Decimal::Ilegivel(t);
  // Units of 10^-pCasas: the integer digits' last pCasas are the decimals.
  std::string unidades = *digitos + *decimais;
  const size_t casasUnidades = static_cast<size_t>(std::max(pCasas, 0));
  if (unidades.size() < casasUnidades + 1) unidades.insert(0, casasUnidades + 1 - unidades.size(), '0');
  const size_t corte = unidades.size() - casasUnidades;
  const auto valor = ValorDosDigitos(unidades.substr(0, corte), unidades.substr(corte));
  return valor ? *valor : Decimal::Ilegivel(t);
}

Decimal LeValorReaisTEF(const std::string& pTexto, bool pSinal) {
  const std::string texto = platform::Trim(pTexto);
  if (texto.empty()) return Decimal::DeInteiro(0);
  const bool comSinal = pSinal && (texto[0] == '-' || texto[0] == '+');
  const std::string t = comSinal ? texto.substr(1) : texto;
  const bool virgula = t.find(',') != std::string::npos;
  const size_t separador = t.find(virgula ? ',' : '.');
  const std::string_view inteiros = std::string_view(t).substr(0, separador);
  const std::string_view casas =
      separador == std::string::npos ? std::string_view() : std::string_view(t).substr(separador + 1);
  const auto digitos = InteirosAgrupados(inteiros, virgula ? '.' : '\0');
  const auto decimais =
      separador == std::string::npos ? std::optional<std::string>("") : InteirosAgrupados(casas, '\0');
  if (!digitos || !decimais || decimais->size() > 2) return Decimal::Ilegivel(texto);
  const auto valor = ValorDosDigitos(*digitos, *decimais);
  if (!valor) return Decimal::Ilegivel(texto);
  return comSinal && texto[0] == '-' ? -*valor : *valor;
}

Decimal ParteTEF(const Decimal& pValor, int32_t pPartes) {
  // In ten-thousandths: every amount read from an answer is below kLimiteReaisTEF, so the count
  // fits with room to spare.
  const auto digitos = pValor.Abs().DigitosEscalados(4, Decimal::Regra::MetadePar);
  if (!digitos || digitos->size() > 17 || pPartes <= 0) return Decimal::NaN();
  const int64_t total = std::stoll(*digitos), divisor = int64_t(pPartes) * 100;
  int64_t centavos = total / divisor;
  const int64_t resto = total % divisor;
  if (resto * 2 > divisor || (resto * 2 == divisor && centavos % 2 != 0)) ++centavos;
  const Decimal parte = Decimal::DeInteiro(centavos, 2);
  return pValor.Negativo() ? -parte : parte;
}

std::string TextoIlegivelTEF(const Decimal& pValor) {
  return pValor.GetTipo() == Decimal::Tipo::Ilegivel ? pValor.ToString() : "";
}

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
