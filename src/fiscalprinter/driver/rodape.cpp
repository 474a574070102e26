/*
 * Keeps the coupon footer's data and writes its tax-burden line. TPadraoTextoImposto parses the
 * pattern once, in its constructor, into an ordered list of literal and field parts, so a bad
 * pattern raises there; Preenche then only walks that list and can be called repeatedly with
 * different amounts.
 */
#include "fiscalprinter/driver/rodape.h"

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

std::string SemPrefixoMD5(const std::string& valor) {
  // Longer prefixes come first: trying "MD5" before "MD5:" would leave the colon in the digest.
  // Only one prefix is removed.
  for (const char* prefixo : {"MD-5:", "MD5:", "MD5"})
    if (platform::StartsWithText(valor, prefixo)) return valor.substr(std::string(prefixo).size());
  return valor;
}

platform::Decimal ValorDoRodape(const platform::Decimal& valor) {
  // Must come before the empty test, so that unreadable text raises instead of passing for an
  // amount.
  valor.ExigeLegivel();
  return valor.GetTipo() == platform::Decimal::Tipo::Vazio ? platform::Decimal::DeInteiro(0) : valor;
}

void DUVIvUZERodape::SetMD5(const std::string& valor) {
  // Setting back the value read from MD5() changes nothing, even if what is stored still begins
  // with "MD5" and would be stripped again.
  if (valor == fsMD5) return;
  fsMD5 = SemPrefixoMD5(valor);
}

// The constructor calls this too, which works because the member initialisers have already created
// the sub-records. MD5, Placa, QtdeKM, Mesa, Texto and the fuel list are left as they are.
void DUVIvUZERodape::Clear() {
  Dav.clear();
  DavFarm.clear();
  DavOs.clear();
  PreVenda.clear();
  NF.clear();
  auto& r = Restaurante();
  r.Imprimir = false;
  r.CER = 0;
  r.COO = 0;
  r.ECF.clear();
  const platform::Decimal zero = platform::Decimal::DeInteiro(0);
  NotaLegalDF().ValorICMS = NotaLegalDF().ValorISS = zero;
  auto& i = Imposto();
  i.ValorAproximado = i.ValorAproximadoFederal = i.ValorAproximadoEstadual = i.ValorAproximadoMunicipal = zero;
  i.Fonte.clear();
  i.Chave.clear();
  i.ModoCompacto = false;
}

namespace {

constexpr int kMaxCampos = 2;
constexpr int kMaxLargura = 99;
// The number writer keeps at most nine decimals: a pattern asking more is refused when it is set,
// not at the coupon's close.
constexpr int kMaxCasas = 9;

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TPadraoTextoImposto::TPadraoTextoImposto(const std::string& padrao) {
  auto recusa = [&](const std::string& motivo) {
    throw EZUZiECFErro("Texto de Imposto inválido: \"" + padrao + "\" (" + motivo +
                       "). Use %.2f para o valor aproximado e para o percentual, e %% para o sinal de porcentagem.");
  };
  std::string literal;
  int campos = 0;
  for (size_t i = 0; i < padrao.size();) {
    if (padrao[i] != '%') {
      literal += padrao[i++];
      continue;
    }
    const size_t inicio = i++;
    if (i < padrao.size() && padrao[i] == '%') {
      literal += '%';
      ++i;
      continue;
    }
    Parte campo;
    if (i < padrao.size() && padrao[i] == '-') {
      campo.esquerda = true;
      ++i;
    }
    // Reads at most two digits and gives 0 when there are none, so "%.f" has no decimals while
    // "%f" keeps the default of 2.
    auto numero = [&](int maximo) {
      int n = 0;
      for (int digitos = 0; i < padrao.size() && Digito(padrao[i]); ++i)
        if (++digitos > 2 || (n = n * 10 + (padrao[i] - '0')) > maximo) recusa("largura ou casas decimais acima do limite");
      return n;
    };
    campo.largura = numero(kMaxLargura);
    if (i < padrao.size() && padrao[i] == '.') {
      ++i;
      campo.casas = numero(kMaxCasas);
    }
    if (i >= padrao.size()) recusa("\"" + padrao.substr(inicio) + "\" sem tipo no fim");
    const char tipo = padrao[i++];
    if (tipo == 'n' || tipo == 'N')
      campo.milhares = true;
    else if (tipo != 'f' && tipo != 'F')
      recusa("o campo \"" + padrao.substr(inicio, i - inicio) + "\" não é numérico");
    if (++campos > kMaxCampos) recusa("mais de dois campos");
    // Flushing the literal first keeps the parts in order: "Trib %.2f (%.2f%%)" becomes "Trib ",
    // field, " (", field, "%)". An empty literal is never stored, because Preenche takes an empty
    // one for a field.
    if (!literal.empty()) fPartes.push_back(Parte{std::move(literal)});
    literal.clear();
    fPartes.push_back(campo);
  }
  if (!literal.empty()) fPartes.push_back(Parte{std::move(literal)});
}

std::string TPadraoTextoImposto::Preenche(const platform::Decimal& valor, const platform::Decimal& percentual) const {
  std::string texto;
  int campo = 0;
  for (const Parte& p : fPartes) {
    if (!p.literal.empty()) {
      texto += p.literal;
      continue;
    }
    // The first field takes the amount and the second the percentage, whatever literals lie
    // between them.
    const std::string escrito =
        EscreveCampoECF(campo++ == 0 ? valor : percentual, devices::CampoNumerico("rodape", p.casas, 0));
    std::string numero = p.milhares ? devices::ComMilhares(escrito) : escrito;
    // Compared before subtracting because size_t would wrap. A width of 10 pads six characters
    // with four blanks, thousands separators included in the count; a longer number is written
    // whole.
    const size_t falta = static_cast<size_t>(p.largura) > numero.size() ? p.largura - numero.size() : 0;
    if (p.esquerda)
      numero.append(falta, ' ');
    else
      numero.insert(0, falta, ' ');
    texto += numero;
  }
  return texto;
}

}  // namespace vx::fiscalprinter
