#pragma once
// TZUZiExtenso: a number written out in words, as a cheque carries it: the whole part with
// its unit word, then the fraction with its own, in Brazilian Portuguese, Spanish, English
// or the caller's own words.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/decimal.h"

namespace vx::devices {

struct TPalavrasExtenso;

enum class TZUZiExtensoIdioma : int32_t { idiCustom, idiPortuguesBr, idiEspanhol, idiIngles };
using enum TZUZiExtensoIdioma;
enum class TZUZiExtensoFormato : int32_t { extPadrao, extDolar, extQuilo };
using enum TZUZiExtensoFormato;

class TZUZiExtensoIdiomaClass {
 public:
  TZUZiExtensoIdiomaClass() = default;
  virtual ~TZUZiExtensoIdiomaClass() = default;
  TZUZiExtensoIdiomaClass(const TZUZiExtensoIdiomaClass&) = delete;
  TZUZiExtensoIdiomaClass& operator=(const TZUZiExtensoIdiomaClass&) = delete;

  virtual void AtribuirValoresDefault();
  virtual void AtribuirReal();
  virtual void AtribuirDolar();
  virtual void AtribuirQuilo();
  virtual void Clear();
  // The words of the decimal's own digits, its cents (grams, by the kilo) rounded half to even.
  // Fails with "Valor acima do permitido" above 999999999999.99.
  virtual std::string TraduzValor(const platform::Decimal& pValor);

  TZUZiExtensoFormato Formato() const { return fsFormato; }
  // A new format refills the four unit words.
  void SetFormato(TZUZiExtensoFormato pFormato);
  bool ZeroAEsquerda() const { return fsZeroAEsquerda; }
  void SetZeroAEsquerda(bool pValue) { fsZeroAEsquerda = pValue; }

  std::string fsZero;
  std::string fsInteiro;
  std::string fsInteiros;
  std::string fsDecimal;
  std::string fsDecimais;
  std::string fsConjuncao;
  std::string fsPreposicao;

 protected:
  // The language's words, and the unit words of the current format.
  void Palavras(const TPalavrasExtenso& pPalavras);
  void Unidades(const TPalavrasExtenso& pPalavras);
  std::string PalavrasInteiro(int64_t pInteiro, bool pTemFracao) const;
  std::string TresDigitos(int32_t pNumero) const;
  void Junta(std::string& pTexto, const std::string& pPalavra) const;

  bool fsZeroAEsquerda = true;
  TZUZiExtensoFormato fsFormato = extPadrao;
  std::string fsUnidade[9];
  std::string fsDez[10];
  std::string fsDezenas[8];
  std::string fsCentenas[10];
  std::string fsMilharSin[3];
  std::string fsMilharPlu[3];
};

// The caller's own unit words over the Portuguese number words; empty until set.
class TZUZiExtensoIdiomaCustom : public TZUZiExtensoIdiomaClass {
 public:
  TZUZiExtensoIdiomaCustom();
  void AtribuirValoresDefault() override;
  // The caller's words stay whatever the format.
  void AtribuirReal() override {}
  void AtribuirDolar() override {}
  void AtribuirQuilo() override {}
};

// A built-in language: its words from the language's row of the word tables.
class TZUZiExtensoIdiomaTabela : public TZUZiExtensoIdiomaClass {
 public:
  void AtribuirValoresDefault() override;
  void AtribuirReal() override;
  void AtribuirDolar() override;
  void AtribuirQuilo() override;

 protected:
  explicit TZUZiExtensoIdiomaTabela(int32_t pLinha);

 private:
  int32_t fLinha;
};

class TZUZiExtensoIdiomaPTBr : public TZUZiExtensoIdiomaTabela {
 public:
  TZUZiExtensoIdiomaPTBr();
  // "Hum Mil …" for an amount from 1000 to 1999 in the local currency.
  std::string TraduzValor(const platform::Decimal& pValor) override;
};

class TZUZiExtensoIdiomaES : public TZUZiExtensoIdiomaTabela {
 public:
  TZUZiExtensoIdiomaES();
};

class TZUZiExtensoIdiomaEN : public TZUZiExtensoIdiomaTabela {
 public:
  TZUZiExtensoIdiomaEN();
};

class TZUZiExtenso {
 public:
  TZUZiExtenso();
  void Clear();

  const std::string& Texto() const { return fsTexto; }
  void SetTexto(const std::string&) {}
  const platform::Decimal& Valor() const { return fsValor; }
  void SetValor(const platform::Decimal& pValor);
  TZUZiExtensoIdioma Idioma() const { return fsIdioma; }
  void SetIdioma(TZUZiExtensoIdioma pIdioma);
  TZUZiExtensoFormato Formato() const { return fsIdiomaObj->Formato(); }
  void SetFormato(TZUZiExtensoFormato pFormato);
  bool ZeroAEsquerda() const { return fsIdiomaObj->ZeroAEsquerda(); }
  void SetZeroAEsquerda(bool pValue);

  std::string StrMoeda() const;
  void SetStrMoeda(const std::string& pValue);
  std::string StrMoedas() const;
  void SetStrMoedas(const std::string& pValue);
  std::string StrCentavo() const;
  void SetStrCentavo(const std::string& pValue);
  std::string StrCentavos() const;
  void SetStrCentavos(const std::string& pValue);

  // The value in words in that format; converted every time, also for a value equal to
  // the one held (a format change would otherwise leave the earlier text in place).
  std::string ValorToTexto(TZUZiExtensoFormato pFormato, const platform::Decimal& pValor);

 private:
  using CampoPalavra = std::string TZUZiExtensoIdiomaClass::*;
  std::string Palavra(CampoPalavra pCampo, const std::string& pProprio) const;
  void SetPalavra(CampoPalavra pCampo, std::string& pProprio, const std::string& pValue);
  // The held value goes, with its text.
  void Descarta();

  platform::Decimal fsValor = platform::Decimal::DeInteiro(0);
  std::string fsTexto;
  std::string fsInteiro;
  std::string fsInteiros;
  std::string fsDecimal;
  std::string fsDecimais;
  TZUZiExtensoIdioma fsIdioma = idiCustom;
  std::unique_ptr<TZUZiExtensoIdiomaClass> fsIdiomaObj;
};

}  // namespace vx::devices
