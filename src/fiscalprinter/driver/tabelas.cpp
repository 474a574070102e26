/*
 * Turns table records into bar-joined texts and back, and keeps the coupon's customer and a set of
 * named answers. A record goes out through AsString, with its totals rounded to cents, and comes
 * back through SetAsString, which splits the text with Campos, checks the field count and only
 * then converts field by field. Decimals use the program's number format in both directions, so a
 * text should be read under the settings it was written with. The customer record validates its
 * input before storing it, and the named answers stay as text until a caller asks for a number.
 */
#include "fiscalprinter/driver/tabelas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

const char* const kTipoInvalido = "Valores válidos para DUVIvUZEAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS";

// Totals are written rounded to cents, halves to the even cent.
double Centavos(double valor) { return std::nearbyint(valor * 100.0) / 100.0; }

std::string Num(double valor) { return core::FloatToStr(valor); }

// The fields of a text form: a trailing bar closes the last field instead of opening an empty one.
std::vector<std::string> Campos(const std::string& texto) {
  std::vector<std::string> campos;
  if (texto.empty()) return campos;
  size_t inicio = 0;
  for (;;) {
    const size_t barra = texto.find('|', inicio);
    if (barra == std::string::npos) {
      campos.push_back(texto.substr(inicio));
      break;
    }
    campos.push_back(texto.substr(inicio, barra - inicio));
    inicio = barra + 1;
    // Stops here when the bar just passed was the last character: "a|b|" gives two fields, while
    // "a||" gives "a" and an empty one, so an empty last field still counts towards the callers'
    // minimum.
    if (inicio == texto.size()) break;
  }
  return campos;
}

int32_t Inteiro(const std::string& campo) { return core::StrToInt(campo); }
double Decimal(const std::string& campo) { return core::StrToFloat(campo); }
// The same number kept as the decimal the text writes (the program's number format).
platform::Decimal DecimalExato(const std::string& campo) {
  // Read as a double first so that a malformed number raises the usual conversion error, and to
  // have a fallback for text the decimal parser does not take as a finite number.
  const double lido = Decimal(campo);
  std::string t = platform::Trim(campo);
  for (char& c : t)
    if (c == core::ProcessFormatSettings().DecimalSeparator) c = '.';
  const auto d = platform::Decimal::Le(t);
  return d && d->Finito() ? *d : platform::Decimal::DeDouble(lido);
}
bool Logico(const std::string& campo) {
  bool valor = false;
  if (!core::TryStrToBool(campo, valor)) throw platform::EConvertError("'" + campo + "' is not a valid boolean value");
  return valor;
}
// An empty field becomes a blank, which the tax rate's SetTipo turns into "T" and the non-taxed
// totaliser's SetTipo refuses.
char PrimeiraLetra(const std::string& campo) { return campo.empty() ? ' ' : campo[0]; }

}  // namespace

void DUVIvUZEAliquota::SetTipo(char tipo) {
  tipo = platform::UpperAscii(tipo);
  if (tipo == ' ') tipo = 'T';
  if (tipo != 'S' && tipo != 'T') throw EZUZiECFErro(kTipoInvalido);
  // Stored only after the check, so a refused letter leaves the previous type in place.
  fsTipo = tipo;
}

std::string DUVIvUZEAliquota::AsString() const {
  // The rate is written without rounding to cents, unlike Total, where 0.125 becomes 0.12 and
  // 0.375 becomes 0.38.
  return std::to_string(Sequencia) + "|" + Indice + "|" + TextoDoValor(Aliquota) + "|" + fsTipo + "|" + Num(Centavos(Total)) +
         "|";
}

void DUVIvUZEAliquota::SetAsString(const std::string& texto) {
  const auto c = Campos(texto);
  if (c.size() < 5) return;
  Sequencia = static_cast<uint8_t>(Inteiro(c[0]));
  Indice = c[1];
  Aliquota = DecimalExato(c[2]);
  SetTipo(PrimeiraLetra(c[3]));
  Total = Decimal(c[4]);
}

int32_t DUVIvUZEAliquotas::Add(Ptr item) {
  // The pointer is copied into the list, not moved, because the next line still needs it. New()
  // also comes through this override, so blank entries get numbered too; Insert and SetObject
  // leave Sequencia as the item carries it.
  const int32_t posicao = TZUZiListaRegistros::Add(item);
  item->Sequencia = static_cast<uint8_t>(Count());
  return posicao;
}

void DUVIvUZETotalizadorNaoTributado::SetTipo(char tipo) {
  if (tipo != 'S' && tipo != 'T') throw EZUZiECFErro(kTipoInvalido);
  fsTipo = tipo;
}

std::string DUVIvUZETotalizadorNaoTributado::AsString() const {
  return Indice + "|" + fsTipo + "|" + Num(Centavos(Total)) + "|";
}

void DUVIvUZETotalizadorNaoTributado::SetAsString(const std::string& texto) {
  const auto c = Campos(texto);
  if (c.size() < 3) return;
  Indice = c[0];
  SetTipo(PrimeiraLetra(c[1]));
  Total = Decimal(c[2]);
}

std::string DUVIvUZEFormaPagamento::AsString() const {
  return Indice + "|" + Descricao + "|" + Bool(PermiteVinculado) + "|" + Num(Centavos(Total)) + "|" +
         core::DateTimeToStr(Data) + "|" + TipoDoc + "|";
}

void DUVIvUZEFormaPagamento::SetAsString(const std::string& texto) {
  const auto c = Campos(texto);
  // TipoDoc may be empty: the text then ends in two bars and still yields six fields.
  if (c.size() < 6) return;
  Indice = c[0];
  Descricao = c[1];
  PermiteVinculado = Logico(c[2]);
  Total = Decimal(c[3]);
  Data = core::StrToDateTime(c[4]);
  TipoDoc = c[5];
}

// Year, month and day at fixed width make text order the same as date order, and the time of day
// plays no part. Entries with equal keys may end up in any order, since std::sort is not stable.
void DUVIvUZEFormasPagamento::Ordenar() {
  auto chave = [](const Ptr& f) {
    return AnsiUpperCase(core::FormatDateTime("yyyymmdd", f->Data) + platform::Trim(f->Descricao));
  };
  std::sort(fItens.begin(), fItens.end(), [&](const Ptr& a, const Ptr& b) { return chave(a) < chave(b); });
}

std::string DUVIvUZERelatorioGerencial::AsString() const {
  return Indice + "|" + Descricao + "|" + std::to_string(Contador);
}

void DUVIvUZERelatorioGerencial::SetAsString(const std::string& texto) {
  const auto c = Campos(texto);
  if (c.size() < 3) return;
  Indice = c[0];
  Descricao = c[1];
  Contador = Inteiro(c[2]);
}

std::string DUVIvUZEComprovanteNaoFiscal::AsString() const {
  return Indice + "|" + Descricao + "|" + Bool(PermiteVinculado) + "|" + FormaPagamento + "|" + Num(Centavos(Total)) +
         "|" + std::to_string(Contador) + "|";
}

void DUVIvUZEComprovanteNaoFiscal::SetAsString(const std::string& texto) {
  const auto c = Campos(texto);
  if (c.size() < 6) return;
  Indice = c[0];
  Descricao = c[1];
  PermiteVinculado = Logico(c[2]);
  FormaPagamento = c[3];
  Total = Decimal(c[4]);
  Contador = Inteiro(c[5]);
}

// Afterwards Enviado() answers true even though the flag is false, because there is nothing left
// to send.
void DUVIvUZEConsumidor::Zera() {
  fsNome.clear();
  fsEndereco.clear();
  fsDocumento.clear();
  fsEnviado = false;
}

void DUVIvUZEConsumidor::AtribuiConsumidor(const std::string& CPF_CNPJ, const std::string& Nome,
                                           const std::string& Endereco) {
  const std::string documento = platform::Trim(CPF_CNPJ), nome = platform::Trim(Nome),
                    endereco = platform::Trim(Endereco);
  if (documento.empty()) throw EZUZiECFErro("CPF/CNPJ Não informado");
  if (!endereco.empty() && nome.empty()) throw EZUZiECFErro("Para informar o Endereço é necessário informar o Nome");
  // Reached only when both checks have passed, so a refused call keeps the previous customer.
  // Clearing the flag makes Enviado() false until SetEnviado(true) is called for the new data.
  fsDocumento = documento;
  fsNome = nome;
  fsEndereco = endereco;
  fsEnviado = false;
}

void TZUZiInformacoes::AddField(const std::string& nome, const std::string& valor) {
  for (auto& [n, v] : fCampos) {
    if (platform::SameText(n, nome)) {
      v = valor;
      return;
    }
  }
  fCampos.emplace_back(nome, valor);
}

// The reference points into the field list, so it must not be kept across AddField, Clear or
// LoadFromFile.
const std::string& TZUZiInformacoes::FieldByName(const std::string& nome) const {
  for (const auto& [n, v] : fCampos)
    if (platform::SameText(n, nome)) return v;
  throw EZUZiECFErro("Campo \"" + nome + "\" não encontrado.");
}

// The zero default covers only text that is not a whole number; a missing name still raises.
int32_t TZUZiInformacoes::AsInteger(const std::string& nome) const {
  return InteiroECFDef(platform::Trim(FieldByName(nome)), 0);
}

// The last two digits are taken as cents wherever the separators stand: "1.234,56" becomes 123456
// and then 1234.56, and "12" gives 0.12.
double TZUZiInformacoes::AsFloat(const std::string& nome) const {
  std::string digitos;
  for (char ch : FieldByName(nome))
    if (ch != ',' && ch != '.') digitos += ch;
  int64_t valor = 0;
  if (!TryInteiro64ECF(platform::Trim(digitos), valor)) return 0;
  return static_cast<double>(valor) / 100.0;
}

platform::Decimal TZUZiInformacoes::AsDecimal(const std::string& nome, const TFormaLidaECF& forma) const {
  return DecimalLidoECF(FieldByName(nome), forma);
}

void TZUZiInformacoes::SaveToFile(const std::string& arquivo) const {
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  for (const auto& [n, v] : fCampos) f << n << '=' << v << "\r\n";
  // A failed open is caught here too, since the stream keeps its error state through the loop.
  if (!f) throw EZUZiECFErro("Erro ao gravar o arquivo: " + arquivo);
}

void TZUZiInformacoes::LoadFromFile(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  if (!f) throw EZUZiECFErro("Arquivo não encontrado: " + arquivo);
  // Cleared only once the file has opened, so a missing file leaves the current fields untouched.
  fCampos.clear();
  for (std::string linha; std::getline(f, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    // Only the first "=" splits, so "a=b=c" is the name "a" with the value "b=c"; lines without
    // one are skipped.
    const size_t igual = linha.find('=');
    if (igual == std::string::npos) continue;
    // Appended without looking for an existing name: if the file repeats one, FieldByName answers
    // the first.
    fCampos.emplace_back(linha.substr(0, igual), linha.substr(igual + 1));
  }
}

}  // namespace vx::fiscalprinter
