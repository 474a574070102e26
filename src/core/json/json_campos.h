#pragma once
// A record's JSON form as a table: one entry per member, in the order the writer emits
// them, each knowing how to read its member from a JSON object and how to write it. One
// reader and one writer walk the table; the entries come from the kind factories of
// TCampoJSON (text, enciphered text, integers, flag, double, money, date-time, enumeration,
// nested object, list) or are hooks written by hand for a member no kind describes.
//
// The rules are TJSONUtil's: a scalar member is looked up under its name, then in lower
// case, then in upper case, and taken only when its JSON type fits, else the entry's
// default applies (also when there is no object at all). Nested objects and arrays are
// found under their exact name only; one that is absent or of another JSON kind reads as
// none, which gives the nested record its own reader's defaults.
//
// Tables are many and records large, so an entry is plain data: its reader and writer are
// functions shared by every entry of a kind of the record, and what differs between
// entries (the field, the accessors, the converters, the default) is kept in the entry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/json_util.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {

// The first member of exactly that name (no case retry) when it holds a JSON object; none
// when it is absent or holds a value of another kind.
const TJSONValue* ObjetoExato(const TJSONValue* pJSON, const char* pNome);
// The same for a JSON array.
const TJSONValue* ListaExata(const TJSONValue* pJSON, const char* pNome);

// The held record, or the values of a new one when none is held: what a writer reports for
// a record that would be made on first use, without making it.
template <class T>
const T& Guardado(const std::shared_ptr<T>& pRegistro) {
  static const T novo{};
  return pRegistro ? *pRegistro : novo;
}

enum class TTipoCampoJSON {
  Texto,            // GetStr / SetStr
  Linhas,           // the same, with CR LF in the record and backslash-n in the JSON text
  Cifrado,          // GetCript / SetCript
  Inteiro,          // GetInt / SetInt
  Inteiro64,        // GetInt64 / SetInt64
  Flag,             // GetBool / SetBool
  Real,             // GetDoub / SetDoub
  Moeda,            // GetCurr / SetCurr
  DataHora,         // GetDateTime / SetDateTime in the entry's format
  Enumeracao,       // the integer code through the type's converters
  EnumeracaoTexto,  // the text code through the type's converters
  Objeto,           // a nested record through its Helper
  Lista,            // a list of records through its Helper
  Gancho,           // written by hand
};

// Where an entry finds the value it writes and puts the value it reads: a field of the
// record (or of one of its bases), or a pair of functions. Either function may be missing:
// an entry without Obter is not written, one without Definir is not read.
template <class R, class T>
struct TAcessoCampo {
  T R::*Membro = nullptr;
  T (*Obter)(const R&) = nullptr;
  void (*Definir)(R&, T) = nullptr;

  TAcessoCampo(T (*pObter)(const R&), void (*pDefinir)(R&, T)) : Obter(pObter), Definir(pDefinir) {}
  template <class K>
    requires std::is_base_of_v<K, R>
  TAcessoCampo(T K::*pMembro) : Membro(pMembro) {}  // NOLINT: a field is the usual way to reach a value
};

// The reader's default of an entry: a value, or one worked out from the record as read so
// far and the JSON object (which may be absent). A text default is a literal, kept as it is.
template <class R, class T>
struct TPadraoCampo {
  using TValor = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;
  TValor Valor{};
  T (*Calculo)(const R&, const TJSONValue*) = nullptr;

  TPadraoCampo() = default;
  template <class V>
    requires std::is_convertible_v<V, TValor> && (!std::is_convertible_v<V, T (*)(const R&, const TJSONValue*)>)
  TPadraoCampo(V&& pValor) : Valor(std::forward<V>(pValor)) {}  // NOLINT: a plain default reads best
  TPadraoCampo(T (*pCalculo)(const R&, const TJSONValue*)) : Calculo(pCalculo) {}  // NOLINT
  template <class F>
    requires std::is_convertible_v<F, T (*)(const R&, const TJSONValue*)> && (!std::is_pointer_v<F>)
  TPadraoCampo(F pCalculo) : Calculo(pCalculo) {}  // NOLINT: a lambda without captures
};

// What an entry keeps whatever its record: its name, its kind and, type-erased, the field,
// functions and default its kind needs. The kinds' getters and setters live here, so every
// record shares them. Names, text defaults and formats are literals: an entry is plain data.
class TCampoJSONBase {
 public:
  const char* Nome = "";
  TTipoCampoJSON Tipo = TTipoCampoJSON::Gancho;

 protected:
  struct TApagado {};
  using TMembroApagado = int TApagado::*;
  using TFuncaoApagada = void (*)();

  template <class R, class T>
  static TMembroApagado Apaga(T R::*pMembro) {
    return reinterpret_cast<TMembroApagado>(pMembro);
  }
  template <class F>
  static TFuncaoApagada ApagaFuncao(F pFuncao) {
    return reinterpret_cast<TFuncaoApagada>(pFuncao);
  }
  template <class F>
  static F Funcao(TFuncaoApagada pFuncao) {
    return reinterpret_cast<F>(pFuncao);
  }

  TMembroApagado FMembro = nullptr;
  TFuncaoApagada FObter = nullptr, FDefinir = nullptr;  // computed values, or the held record's Helper
  TFuncaoApagada FDe = nullptr, FPara = nullptr;        // an enumeration's converters
  TFuncaoApagada FPadraoCalculado = nullptr;
  const char* FPadraoTexto = "";
  int64_t FPadraoInteiro = 0;
  double FPadraoReal = 0;
  const char* FFormato = "";

  // The kinds of value: the value's type, its getter and setter, and its default as the
  // entry keeps it.
  struct KTexto {
    using T = std::string;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, const T& d) {
      return TJSONUtil::GetStr(j, c.Nome, d, c.Tipo == TTipoCampoJSON::Linhas);
    }
    static TJSONValuePtr Gravar(const TCampoJSONBase& c, const T& v) {
      return TJSONUtil::SetStr(v, c.Tipo == TTipoCampoJSON::Linhas);
    }
    static T Padrao(const TCampoJSONBase& c) { return c.FPadraoTexto; }
    static void Guarda(TCampoJSONBase& c, const char* v) { c.FPadraoTexto = v ? v : ""; }
  };
  struct KCifrado : KTexto {
    static std::string Ler(const TCampoJSONBase& c, const TJSONValue* j, const std::string& d) {
      return TJSONUtil::GetCript(j, c.Nome, d);
    }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, const std::string& v) { return TJSONUtil::SetCript(v); }
  };
  struct KInteiro {
    using T = int32_t;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetInt(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, T v) { return TJSONUtil::SetInt(v); }
    static T Padrao(const TCampoJSONBase& c) { return static_cast<T>(c.FPadraoInteiro); }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoInteiro = v; }
  };
  struct KInteiro64 {
    using T = int64_t;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetInt64(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, T v) { return TJSONUtil::SetInt64(v); }
    static T Padrao(const TCampoJSONBase& c) { return c.FPadraoInteiro; }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoInteiro = v; }
  };
  struct KFlag {
    using T = bool;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetBool(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, T v) { return TJSONUtil::SetBool(v); }
    static T Padrao(const TCampoJSONBase& c) { return c.FPadraoInteiro != 0; }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoInteiro = v; }
  };
  struct KReal {
    using T = double;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetDoub(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, T v) { return TJSONUtil::SetDoub(v); }
    static T Padrao(const TCampoJSONBase& c) { return c.FPadraoReal; }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoReal = v; }
  };
  struct KMoeda {
    using T = platform::Currency;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetCurr(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase&, T v) { return TJSONUtil::SetCurr(v); }
    static T Padrao(const TCampoJSONBase& c) { return T::FromRaw(c.FPadraoInteiro); }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoInteiro = v.Raw(); }
  };
  struct KDataHora {
    using T = platform::TDateTime;
    static T Ler(const TCampoJSONBase& c, const TJSONValue* j, T d) { return TJSONUtil::GetDateTime(j, c.Nome, d); }
    static TJSONValuePtr Gravar(const TCampoJSONBase& c, T v) { return TJSONUtil::SetDateTime(v, c.FFormato); }
    static T Padrao(const TCampoJSONBase& c) { return c.FPadraoReal; }
    static void Guarda(TCampoJSONBase& c, T v) { c.FPadraoReal = v.Value; }
  };
};

// One member of a record's JSON form.
template <class R>
struct TCampoJSON : TCampoJSONBase {
  using TLer = void (*)(const TCampoJSON&, R&, const TJSONValue*);
  using TGravar = TJSONValuePtr (*)(const TCampoJSON&, const R&);
  using TGanchoLer = void (*)(R&, const TJSONValue*);
  using TGanchoGravar = TJSONValuePtr (*)(const R&);

  TLer Ler = nullptr;                    // none: the member is not read
  TGravar Gravar = nullptr;              // none: the member is not written
  TGanchoLer GanchoLer = nullptr;        // read by hand instead
  TGanchoGravar GanchoGravar = nullptr;  // written by hand instead

  TCampoJSON SoLeitura() const {
    TCampoJSON c = *this;
    c.Gravar = nullptr;
    c.GanchoGravar = nullptr;
    return c;
  }
  TCampoJSON SoEscrita() const {
    TCampoJSON c = *this;
    c.Ler = nullptr;
    c.GanchoLer = nullptr;
    return c;
  }
  TCampoJSON ComLeitura(TGanchoLer pGancho) const {
    TCampoJSON c = *this;
    c.GanchoLer = pGancho;
    return c;
  }
  TCampoJSON ComEscrita(TGanchoGravar pGancho) const {
    TCampoJSON c = *this;
    c.GanchoGravar = pGancho;
    return c;
  }
  bool Escrito() const { return GanchoGravar || Gravar; }

  // --- the kinds

  static TCampoJSON Texto(const char* pNome, TAcessoCampo<R, std::string> pAcesso,
                          TPadraoCampo<R, std::string> pPadrao = {}) {
    return Valor<KTexto>(pNome, TTipoCampoJSON::Texto, pAcesso, std::move(pPadrao));
  }
  static TCampoJSON Linhas(const char* pNome, TAcessoCampo<R, std::string> pAcesso,
                           TPadraoCampo<R, std::string> pPadrao = {}) {
    return Valor<KTexto>(pNome, TTipoCampoJSON::Linhas, pAcesso, std::move(pPadrao));
  }
  // An absent member reads as the default as it stands; a present one is deciphered.
  static TCampoJSON Cifrado(const char* pNome, TAcessoCampo<R, std::string> pAcesso,
                            TPadraoCampo<R, std::string> pPadrao = {}) {
    return Valor<KCifrado>(pNome, TTipoCampoJSON::Cifrado, pAcesso, std::move(pPadrao));
  }
  static TCampoJSON Inteiro(const char* pNome, TAcessoCampo<R, int32_t> pAcesso, TPadraoCampo<R, int32_t> pPadrao = {}) {
    return Valor<KInteiro>(pNome, TTipoCampoJSON::Inteiro, pAcesso, pPadrao);
  }
  static TCampoJSON Inteiro64(const char* pNome, TAcessoCampo<R, int64_t> pAcesso,
                              TPadraoCampo<R, int64_t> pPadrao = {}) {
    return Valor<KInteiro64>(pNome, TTipoCampoJSON::Inteiro64, pAcesso, pPadrao);
  }
  static TCampoJSON Flag(const char* pNome, TAcessoCampo<R, bool> pAcesso, TPadraoCampo<R, bool> pPadrao = {}) {
    return Valor<KFlag>(pNome, TTipoCampoJSON::Flag, pAcesso, pPadrao);
  }
  static TCampoJSON Real(const char* pNome, TAcessoCampo<R, double> pAcesso, TPadraoCampo<R, double> pPadrao = {}) {
    return Valor<KReal>(pNome, TTipoCampoJSON::Real, pAcesso, pPadrao);
  }
  static TCampoJSON Moeda(const char* pNome, TAcessoCampo<R, platform::Currency> pAcesso,
                          TPadraoCampo<R, platform::Currency> pPadrao = {}) {
    return Valor<KMoeda>(pNome, TTipoCampoJSON::Moeda, pAcesso, pPadrao);
  }
  // Written in pFormato (FormatDateTime's pattern), zero dates included.
  static TCampoJSON DataHora(const char* pNome, TAcessoCampo<R, platform::TDateTime> pAcesso, const char* pFormato,
                             TPadraoCampo<R, platform::TDateTime> pPadrao = {}) {
    TCampoJSON c = Valor<KDataHora>(pNome, TTipoCampoJSON::DataHora, pAcesso, pPadrao);
    c.FFormato = pFormato;
    return c;
  }
  // The integer code through the type's converters (pDe: code to value, pPara: value to
  // code); a converter that rejects a code fails the read.
  template <class E, class K, class A>
    requires std::is_base_of_v<K, R>
  static TCampoJSON Enumeracao(const char* pNome, E K::*pMembro, E (*pDe)(A), int32_t (*pPara)(E),
                               TPadraoCampo<R, int32_t> pPadrao = {}) {
    return Convertido<KInteiro, E, A>(pNome, TTipoCampoJSON::Enumeracao, pMembro, pDe, pPara, pPadrao);
  }
  // The text code through the type's converters.
  template <class E, class K, class A>
    requires std::is_base_of_v<K, R>
  static TCampoJSON EnumeracaoTexto(const char* pNome, E K::*pMembro, E (*pDe)(A), std::string (*pPara)(E),
                                    TPadraoCampo<R, std::string> pPadrao = {}) {
    return Convertido<KTexto, E, A>(pNome, TTipoCampoJSON::EnumeracaoTexto, pMembro, pDe, pPara,
                                    std::move(pPadrao));
  }
  // A nested record held by the record, read and written by its Helper. A record not held
  // is written as a new one would be.
  template <class T, class K>
    requires std::is_base_of_v<K, R>
  static TCampoJSON Objeto(const char* pNome, std::shared_ptr<T> K::*pMembro,
                           std::shared_ptr<T> (*pLer)(const TJSONValue*), TJSONValuePtr (*pGravar)(const T&)) {
    return Guardados<T>(pNome, TTipoCampoJSON::Objeto, pMembro, pLer, pGravar, &LerObjeto<T>,
                        &GravarObjeto<T>);
  }
  // The same for a record that may be missing, which is written as null.
  template <class T, class K>
    requires std::is_base_of_v<K, R>
  static TCampoJSON ObjetoOpcional(const char* pNome, std::shared_ptr<T> K::*pMembro,
                                   std::shared_ptr<T> (*pLer)(const TJSONValue*), TJSONValuePtr (*pGravar)(const T&)) {
    return Guardados<T>(pNome, TTipoCampoJSON::Objeto, pMembro, pLer, pGravar, &LerObjeto<T>,
                        &GravarObjetoOpcional<T>);
  }
  // A list held by the record, read from the array by pLer (a list that reads as none
  // becomes a new empty one) and written by pGravar.
  template <class L, class K>
    requires std::is_base_of_v<K, R>
  static TCampoJSON Lista(const char* pNome, std::shared_ptr<L> K::*pMembro,
                          std::shared_ptr<L> (*pLer)(const TJSONValue*), TJSONValuePtr (*pGravar)(const L&)) {
    return Guardados<L>(pNome, TTipoCampoJSON::Lista, pMembro, pLer, pGravar, &LerLista<L>,
                        &GravarObjeto<L>);
  }
  // A member no kind describes.
  static TCampoJSON Gancho(const char* pNome, TGanchoLer pLer, TGanchoGravar pGravar) {
    TCampoJSON c;
    c.Nome = pNome;
    c.GanchoLer = pLer;
    c.GanchoGravar = pGravar;
    return c;
  }

  // Field PCampo of the record the record holds in PMembro and makes on first use with
  // PObter: read into the record PObter gives, written from the held one (a new record's
  // value when none is held).
  template <auto PMembro, auto PObter, auto PCampo>
  static auto DoGuardado() {
    using T = typename TTipoDoMembro<decltype(PCampo)>::Tipo;
    return TAcessoCampo<R, T>(&ObterDoGuardado<PMembro, PCampo, T>, &DefinirNoGuardado<PObter, PCampo, T>);
  }

 private:
  template <class M>
  struct TTipoDoMembro;
  template <class C, class T>
  struct TTipoDoMembro<T C::*> {
    using Tipo = T;
  };

  template <class T>
  static T R::*Membro(const TCampoJSON& c) {
    return reinterpret_cast<T R::*>(c.FMembro);
  }

  template <class K>
  static typename K::T PadraoDe(const TCampoJSON& c, const R& r, const TJSONValue* j) {
    using Calculo = typename K::T (*)(const R&, const TJSONValue*);
    return c.FPadraoCalculado ? Funcao<Calculo>(c.FPadraoCalculado)(r, j) : K::Padrao(c);
  }
  template <class K>
  static TCampoJSON ComPadrao(const char* pNome, TTipoCampoJSON pTipo, const TPadraoCampo<R, typename K::T>& pPadrao) {
    TCampoJSON c;
    c.Nome = pNome;
    c.Tipo = pTipo;
    K::Guarda(c, pPadrao.Valor);
    c.FPadraoCalculado = ApagaFuncao(pPadrao.Calculo);
    return c;
  }

  template <class K>
  static TCampoJSON Valor(const char* pNome, TTipoCampoJSON pTipo, const TAcessoCampo<R, typename K::T>& pAcesso,
                          const TPadraoCampo<R, typename K::T>& pPadrao) {
    TCampoJSON c = ComPadrao<K>(pNome, pTipo, pPadrao);
    c.FMembro = Apaga(pAcesso.Membro);
    c.FObter = ApagaFuncao(pAcesso.Obter);
    c.FDefinir = ApagaFuncao(pAcesso.Definir);
    if (pAcesso.Membro || pAcesso.Definir) c.Ler = &LerValor<K>;
    if (pAcesso.Membro || pAcesso.Obter) c.Gravar = &GravarValor<K>;
    return c;
  }
  template <class K>
  static void LerValor(const TCampoJSON& c, R& r, const TJSONValue* j) {
    using T = typename K::T;
    T v = K::Ler(c, j, PadraoDe<K>(c, r, j));
    if (c.FMembro)
      r.*Membro<T>(c) = std::move(v);
    else
      Funcao<void (*)(R&, T)>(c.FDefinir)(r, std::move(v));
  }
  template <class K>
  static TJSONValuePtr GravarValor(const TCampoJSON& c, const R& r) {
    using T = typename K::T;
    if (c.FMembro) return K::Gravar(c, r.*Membro<T>(c));
    return K::Gravar(c, Funcao<T (*)(const R&)>(c.FObter)(r));
  }

  template <class K, class E, class A, class K2, class P>
  static TCampoJSON Convertido(const char* pNome, TTipoCampoJSON pTipo, E K2::*pMembro, E (*pDe)(A), P pPara,
                               const TPadraoCampo<R, typename K::T>& pPadrao) {
    TCampoJSON c = ComPadrao<K>(pNome, pTipo, pPadrao);
    c.FMembro = Apaga(static_cast<E R::*>(pMembro));
    c.FDe = ApagaFuncao(pDe);
    c.FPara = ApagaFuncao(pPara);
    c.Ler = &LerConvertido<K, E, A>;
    c.Gravar = &GravarConvertido<K, E>;
    return c;
  }
  template <class K, class E, class A>
  static void LerConvertido(const TCampoJSON& c, R& r, const TJSONValue* j) {
    typename K::T v = K::Ler(c, j, PadraoDe<K>(c, r, j));
    r.*Membro<E>(c) = Funcao<E (*)(A)>(c.FDe)(v);
  }
  template <class K, class E>
  static TJSONValuePtr GravarConvertido(const TCampoJSON& c, const R& r) {
    return K::Gravar(c, Funcao<typename K::T (*)(E)>(c.FPara)(r.*Membro<E>(c)));
  }

  template <class T, class K>
  static TCampoJSON Guardados(const char* pNome, TTipoCampoJSON pTipo, std::shared_ptr<T> K::*pMembro,
                              std::shared_ptr<T> (*pLer)(const TJSONValue*), TJSONValuePtr (*pGravar)(const T&),
                              TLer pLerCampo, TGravar pGravarCampo) {
    TCampoJSON c;
    c.Nome = pNome;
    c.Tipo = pTipo;
    c.FMembro = Apaga(static_cast<std::shared_ptr<T> R::*>(pMembro));
    c.FObter = ApagaFuncao(pLer);
    c.FDefinir = ApagaFuncao(pGravar);
    c.Ler = pLerCampo;
    c.Gravar = pGravarCampo;
    return c;
  }
  template <class T>
  static std::shared_ptr<T> LerDoHelper(const TCampoJSON& c, const TJSONValue* pValor) {
    return Funcao<std::shared_ptr<T> (*)(const TJSONValue*)>(c.FObter)(pValor);
  }
  template <class T>
  static TJSONValuePtr GravarPeloHelper(const TCampoJSON& c, const T& pRegistro) {
    return Funcao<TJSONValuePtr (*)(const T&)>(c.FDefinir)(pRegistro);
  }
  template <class T>
  static void LerObjeto(const TCampoJSON& c, R& r, const TJSONValue* j) {
    r.*Membro<std::shared_ptr<T>>(c) = LerDoHelper<T>(c, ObjetoExato(j, c.Nome));
  }
  template <class T>
  static TJSONValuePtr GravarObjeto(const TCampoJSON& c, const R& r) {
    return GravarPeloHelper<T>(c, Guardado(r.*Membro<std::shared_ptr<T>>(c)));
  }
  template <class T>
  static TJSONValuePtr GravarObjetoOpcional(const TCampoJSON& c, const R& r) {
    const std::shared_ptr<T>& guardado = r.*Membro<std::shared_ptr<T>>(c);
    return guardado ? GravarPeloHelper<T>(c, *guardado) : TJSONUtil::SetNull();
  }
  template <class L>
  static void LerLista(const TCampoJSON& c, R& r, const TJSONValue* j) {
    std::shared_ptr<L> lista = LerDoHelper<L>(c, ListaExata(j, c.Nome));
    r.*Membro<std::shared_ptr<L>>(c) = lista ? std::move(lista) : std::make_shared<L>();
  }

  template <auto PMembro, auto PCampo, class T>
  static T ObterDoGuardado(const R& r) {
    return Guardado(r.*PMembro).*PCampo;
  }
  template <auto PObter, auto PCampo, class T>
  static void DefinirNoGuardado(R& r, T v) {
    const auto guardado = std::invoke(PObter, r);
    (*guardado).*PCampo = std::move(v);
  }
};

// A record's JSON form: its entries in the writer's order and the order the reader visits
// them in (the writer's unless given, as entry indices; entries left out are not read).
template <class R>
class TTabelaJSON {
 public:
  using TEscrita = std::function<TJSONValuePtr(const R&)>;

  explicit TTabelaJSON(std::vector<TCampoJSON<R>> pCampos, std::vector<size_t> pOrdemLeitura = {})
      : FCampos(std::move(pCampos)), FOrdemLeitura(std::move(pOrdemLeitura)) {
    if (FOrdemLeitura.empty())
      for (size_t i = 0; i < FCampos.size(); ++i) FOrdemLeitura.push_back(i);
  }

  const std::vector<TCampoJSON<R>>& Campos() const { return FCampos; }

  // Fills the record from the object (which may be absent: every member then takes its default).
  void Ler(R& r, const TJSONValue* pJSON) const {
    for (size_t i : FOrdemLeitura) {
      const TCampoJSON<R>& c = FCampos.at(i);
      if (c.GanchoLer)
        c.GanchoLer(r, pJSON);
      else if (c.Ler)
        c.Ler(c, r, pJSON);
    }
  }
  // Appends the record's members to the object.
  void Gravar(const R& r, TJSONValue* pJSON) const {
    for (size_t i = 0; i < FCampos.size(); ++i) {
      const TCampoJSON<R>& c = FCampos[i];
      if (i < FEscritas.size() && FEscritas[i])
        TJSONUtil::Add(pJSON, c.Nome, FEscritas[i](r));
      else if (c.GanchoGravar)
        TJSONUtil::Add(pJSON, c.Nome, c.GanchoGravar(r));
      else if (c.Gravar)
        TJSONUtil::Add(pJSON, c.Nome, c.Gravar(c, r));
    }
  }
  // This table with the written member pNome written by pEscrita instead: for a writer
  // that needs more than the record.
  TTabelaJSON ComEscrita(const std::string& pNome, TEscrita pEscrita) const {
    TTabelaJSON t = *this;
    t.FEscritas.resize(FCampos.size());
    for (size_t i = 0; i < FCampos.size(); ++i)
      if (FCampos[i].Escrito() && FCampos[i].Nome == std::string_view(pNome)) t.FEscritas[i] = pEscrita;
    return t;
  }

 private:
  std::vector<TCampoJSON<R>> FCampos;
  std::vector<size_t> FOrdemLeitura;
  std::vector<TEscrita> FEscritas;
};

// The table of a record with a JSON form, defined once per record.
template <class R>
const TTabelaJSON<R>& TabelaJSON();

// A new record with the members of pJSON (every default when there is none).
template <class R>
std::shared_ptr<R> LerRegistro(const TJSONValue* pJSON, const TTabelaJSON<R>& pTabela = TabelaJSON<R>()) {
  auto r = std::make_shared<R>();
  pTabela.Ler(*r, pJSON);
  return r;
}

// A new JSON object with the record's members.
template <class R>
TJSONValuePtr GravarRegistro(const R& r, const TTabelaJSON<R>& pTabela = TabelaJSON<R>()) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  pTabela.Gravar(r, j.get());
  return j;
}

// The Helper of a record whose JSON form is all in its table.
template <class R>
class TJSONHelper {
 public:
  // A new record; with no object, every member at its reader's default.
  static std::shared_ptr<R> fromJSON(const TJSONValue* pJSON) { return LerRegistro<R>(pJSON); }
  static TJSONValuePtr toJSON(const R& pRegistro) { return GravarRegistro<R>(pRegistro); }
};

}  // namespace vx::core
