#pragma once
// How the NF-e reader turns one field of the current group into a member: the reading
// kinds the generated group reads use. A missing element gives the empty text, 0 or the
// zero date; integers and numbers are what the text reader makes of them.
#include <string>
#include <string_view>

#include "invoice/model/nfe_modelo.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/xml/leitor.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice::nfer {

// Most groups list far more elements than a note writes (every ICMS form's, say): an
// absent one is known from the group's tag index, without the full read. Names are looked
// up by keys made at compile time. Each reads the field as its kind, or gives `vazio` when
// the element is surely absent.
template <class T, class Como>
T Lido(TLeitor& l, TdfeTipoCampo tipo, const TNomeCampo& tag, T vazio, Como como) {
  TValorCampo v;
  return l.LerCampo(tipo, tag, v) ? como(v) : vazio;
}
inline std::string Texto(TLeitor& l, const TNomeCampo& tag) {
  return Lido(l, tcStr, tag, std::string(), [](const TValorCampo& v) { return v.AsString(); });
}
inline std::string Bruto(TLeitor& l, const TNomeCampo& tag) {
  return Lido(l, tcEsp, tag, std::string(), [](const TValorCampo& v) { return v.AsString(); });
}
inline int32_t Inteiro(TLeitor& l, const TNomeCampo& tag) {
  return Lido(l, tcInt, tag, int32_t{0}, [](const TValorCampo& v) { return v.AsInteger(); });
}
inline platform::Currency Valor(TLeitor& l, const TNomeCampo& tag) {
  return Lido(l, tcDe2, tag, platform::Currency(), [](const TValorCampo& v) { return v.AsCurrency(); });
}
inline double Real(TLeitor& l, const TNomeCampo& tag) {
  return Lido(l, tcDe2, tag, 0.0, [](const TValorCampo& v) { return v.AsFloat(); });
}
// A number every printed document shows (a quantity, an item's or the note's total, a
// payment): as Valor and Real, but under a strict read (TLeituraEstrita) an element left out is
// refused, naming it, as an empty one is.
struct TCampoImpresso {
  TNomeCampo Tag;
  const char* Nome;
  consteval TCampoImpresso(const char* nome) : Tag(nome), Nome(nome) {}
};
template <class T, class Como>
T Impresso(TLeitor& l, const TCampoImpresso& campo, Como como) {
  TValorCampo v;
  if (l.LerCampo(tcDe2, campo.Tag, v)) return como(v);
  if (TLeituraEstrita::Ativa()) TLeitor::RecusaAusente(campo.Nome);
  return T();
}
inline platform::Currency ValorImpresso(TLeitor& l, const TCampoImpresso& campo) {
  return Impresso<platform::Currency>(l, campo, [](const TValorCampo& v) { return v.AsCurrency(); });
}
inline double RealImpresso(TLeitor& l, const TCampoImpresso& campo) {
  return Impresso<double>(l, campo, [](const TValorCampo& v) { return v.AsFloat(); });
}
// The date kinds read the empty content as the zero date.
inline platform::TDateTime Data(TLeitor& l, const TNomeCampo& tag, TdfeTipoCampo tipo) {
  const bool data = tipo != tcBoolStr && tipo != tcStrOrig && tipo != tcNumStr && tipo != tcDe1;
  if (!data) return l.rCampo(tipo, std::string(tag.Aberta())).AsDateTime();
  return Lido(l, tipo, tag, platform::TDateTime(0), [](const TValorCampo& v) { return v.AsDateTime(); });
}

// A value that must be an integer when present: the empty text reads 0, and anything else
// that is not a whole number fails naming where it was found.
int32_t InteiroEstrito(std::string_view nome, const std::string& conteudo);

// A code through its table's conversion; an unknown code gives what the conversion gives
// for it, the empty text of a missing element included.
template <class E>
E Codigo(TLeitor& l, const TNomeCampo& tag, E (*conv)(bool&, std::string_view)) {
  bool ok = false;
  return conv(ok, Texto(l, tag));
}
// The newer codes' conversions raise on an unknown code.
template <class E>
E Codigo(TLeitor& l, const TNomeCampo& tag, E (*conv)(std::string_view)) {
  return conv(Texto(l, tag));
}
// A code written as a number: the integer read gives the text looked up, so "01" is "1"
// and a missing element is "0".
template <class E>
E CodigoDeInteiro(TLeitor& l, const TNomeCampo& tag, E (*conv)(bool&, std::string_view)) {
  bool ok = false;
  return conv(ok, std::to_string(Inteiro(l, tag)));
}
// As Codigo, but an absent element gives `vazio`.
template <class E>
E CodigoOuVazio(TLeitor& l, const TNomeCampo& tag, E (*conv)(bool&, std::string_view), E vazio) {
  const std::string s = Texto(l, tag);
  if (s.empty()) return vazio;
  bool ok = false;
  return conv(ok, s);
}

}  // namespace vx::invoice::nfer
