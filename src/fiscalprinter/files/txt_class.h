#pragma once
// TZUZiTXTClass: the writer of fiscal register files, fixed-width (or delimited) records
// one per line. It formats field values, collects the lines and writes them in
// Windows-1252 with CR LF after each line. Widths count characters.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/datetime.h"
#include "platform/exception.h"

namespace vx::fiscalprinter {

class EZUZiTXTClassErro : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiTXTClassErro"; }
};

using TErrorEvent = std::function<void(const std::string& MsnError)>;
// A field value of unknown kind: nothing (null), an integer, a number or a text.
using TZUZiVariant = std::variant<std::monostate, std::int64_t, double, std::string>;

// The text without the accents of Latin letters (á -> a, Ç -> C ...).
std::string TiraAcentos(const std::string& texto);
// Upper case of every letter Windows-1252 has, accented ones included.
std::string AnsiUpperCase(const std::string& texto);

class TZUZiTXTClass {
 public:
  TZUZiTXTClass() = default;
  virtual ~TZUZiTXTClass() = default;

  const std::string& NomeArquivo() const { return FNomeArquivo; }
  void SetNomeArquivo(const std::string& v) { FNomeArquivo = v; }
  const std::string& Delimitador() const { return FDelimitador; }
  void SetDelimitador(const std::string& v) { FDelimitador = v; }
  bool TrimString() const { return FTrimString; }
  void SetTrimString(bool v) { FTrimString = v; }
  const std::string& CurMascara() const { return FCurMascara; }
  void SetCurMascara(const std::string& v) { FCurMascara = v; }
  bool ReplaceDelimitador() const { return FReplaceDelimitador; }
  void SetReplaceDelimitador(bool v) { FReplaceDelimitador = v; }
  std::vector<std::string>& Conteudo() { return FConteudo; }
  const std::vector<std::string>& Conteudo() const { return FConteudo; }
  int LinhasBuffer() const { return FLinhasBuffer; }
  // Negative values are stored as 0.
  void SetLinhasBuffer(int v) { FLinhasBuffer = v < 0 ? 0 : v; }
  const TErrorEvent& OnError() const { return FOnError; }
  void SetOnError(TErrorEvent v) { FOnError = std::move(v); }

  // Every formatter answers the delimiter followed by the formatted value.
  // Cut to Size or padded on the right with Caracter; with '?' blanks inside become '?' too.
  std::string RFill(const std::string& Value, int Size = 0, char Caracter = ' ');
  // Cut to Size (keeping the first characters) or padded on the left.
  std::string LFill(const std::string& Value, int Size = 0, bool Nulo = false, char Caracter = '0');
  // Formatted with the mask (or CurMascara) unless it is "" or "#"; otherwise the digits of the
  // value with Decimal decimals and no separators, left-filled.
  std::string LFill(double Value, int Size, int Decimal = 2, bool Nulo = false, char Caracter = '0',
                    const std::string& Mascara = "");
  std::string LFill(std::int64_t Value, int Size, bool Nulo = false, char Caracter = '0');
  std::string LFill(int Value, int Size, bool Nulo = false, char Caracter = '0') {
    return LFill(static_cast<std::int64_t>(Value), Size, Nulo, Caracter);
  }
  std::string LFill(platform::TDateTime Value, const std::string& Mask = "ddmmyyyy", bool Nulo = false);
  // The number with Decimal decimals and a decimal comma.
  std::string DFill(double Value, int Decimal = 2, bool Nulo = false);
  // Raise "Parâmetro "Value" não possui um valor numérico." for a text value.
  std::string VDFill(const TZUZiVariant& Value, int Decimal = 2);
  std::string VLFill(const TZUZiVariant& Value, int Size, int Decimal = 2, char Caracter = '0',
                     const std::string& Mascara = "");

  // Adds the line (nothing for an empty line: -1) and answers its index; every LinhasBuffer
  // lines the collected lines are written out.
  int Add(const std::string& AString, bool AddDelimiter = true);
  void Check(bool Condicao, const std::string& Msg);
  // Each "%s" of Formato takes the next argument.
  void Check(bool Condicao, const std::string& Formato, std::initializer_list<std::string> Args);
  // OnError hears the message; without a handler nothing happens.
  void AssignError(const std::string& MsnError);

  // Appends the lines to NomeArquivo (creating it); with LinhasBuffer the lines are then cleared.
  void WriteBuffer();
  void SaveToFile() { WriteBuffer(); }
  void LoadFromFile();
  // Clears the lines and deletes the file.
  void Reset();

  static char IfThen(bool Condicao, char Verdadeiro, char Falso) { return Condicao ? Verdadeiro : Falso; }
  static double IfThen(bool Condicao, double Verdadeiro, double Falso) { return Condicao ? Verdadeiro : Falso; }

 private:
  std::string FNomeArquivo;
  std::string FDelimitador;
  bool FTrimString = false;
  std::string FCurMascara;
  bool FReplaceDelimitador = false;
  std::vector<std::string> FConteudo;
  int FLinhasBuffer = 0;
  TErrorEvent FOnError;
};

}  // namespace vx::fiscalprinter
