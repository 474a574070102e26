#pragma once
// Intpos lines ("NNN-SSS = value") and the sorted line list that is the content of a card
// payment request or answer file. Files are Windows-1252 text with CR LF after every line.
#include <cstdint>
#include <string>
#include <vector>

#include "payment/gateways/informacao.h"

namespace vx::payment::gateways {

// The key of a line: the code with at least 3 digits, "-", the sequence in exactly 3 digits
// (009-000, 1000-002).
std::string NomeCampo(int32_t pIdentificacao, int32_t pSequencia);

class TZUZiTEFLinha {
 public:
  virtual ~TZUZiTEFLinha() = default;

  int32_t Identificacao() const { return FIdentificacao; }
  void SetIdentificacao(int32_t pValor) { FIdentificacao = pValor; }
  int16_t Sequencia() const { return FSequencia; }
  void SetSequencia(int16_t pValor) { FSequencia = pValor; }
  TZUZiInformacao& Informacao() { return FInformacao; }
  const TZUZiInformacao& Informacao() const { return FInformacao; }

  // The stored line; without one, the line built from the code and the value.
  virtual std::string GetLinha() const;
  // Parses the line into code, sequence and value; a line without " = " has no key.
  virtual void SetLinha(const std::string& pLinha);
  std::string Linha() const { return GetLinha(); }
  std::string Chave() const;

 private:
  int32_t FIdentificacao = 0;
  int16_t FSequencia = 0;
  std::string FLinha;
  TZUZiInformacao FInformacao;
};

class TZUZiTEFArquivo {
 public:
  virtual ~TZUZiTEFArquivo() = default;

  // Removes the field's line, then adds key " = " value unless the value is empty.
  virtual void GravaInformacao(const std::string& pChave, const std::string& pInformacao);
  virtual void GravaInformacao(const std::string& pChave, const TZUZiInformacao& pInformacao);
  virtual void GravaInformacao(int32_t pIdentificacao, int32_t pSequencia, const std::string& pInformacao);
  virtual void GravaInformacao(int32_t pIdentificacao, int32_t pSequencia, const TZUZiInformacao& pInformacao);
  virtual const TZUZiInformacao& LeInformacao(int32_t pIdentificacao, int32_t pSequencia = 0);
  virtual const TZUZiInformacao& LeInformacao(const std::string& pChave);
  // The cursor line loaded with the field's line; an absent field reads as a single blank.
  // Every read returns the same cursor, reloaded.
  virtual const TZUZiTEFLinha& LeLinha(int32_t pIdentificacao, int32_t pSequencia = 0);
  virtual const TZUZiTEFLinha& LeLinha(const std::string& pChave);

  void Clear() { FLinhas.clear(); }
  // Writes every line followed by CR LF, replacing the file; pFlush also forces it to disk;
  // pPrivado makes it readable by its owner only (it holds card data).
  void GravarArquivo(const std::string& pNomeArquivo, bool pFlush = false, bool pPrivado = false) const;
  // Empties the list, then loads the file (EZUZiTEFArquivo when it does not exist).
  void LeArquivo(const std::string& pNomeArquivo);
  int AchaLinha(int32_t pIdentificacao, int32_t pSequencia) const;
  int AchaLinha(const std::string& pChave) const;
  int Count() const { return static_cast<int>(FLinhas.size()); }
  const TZUZiTEFLinha& Linha(int pIndice);
  // The lines in their sorted order.
  const std::vector<std::string>& Linhas() const { return FLinhas; }
  // Adds a whole line in its sorted place; a line already there is dropped.
  void AdicionaLinha(const std::string& pLinha);

 private:
  // Lines in ascending order without regard to case.
  std::vector<std::string> FLinhas;
  TZUZiTEFLinha FCursor;
};

// The lines of a single-byte file as they are, CR LF or LF removed (EZUZiTEFArquivo when it
// does not exist).
std::vector<std::string> LeLinhasAnsiTEF(const std::string& pArquivo);
// Lines as single-byte text (converted from the program's text when pConverte), each
// followed by CR LF, replacing the file; pFlush also forces it to disk; pPrivado makes it
// readable by its owner only. The client programs' files stay readable by the client.
void GravaLinhasAnsiTEF(const std::string& pArquivo, const std::vector<std::string>& pLinhas, bool pConverte,
                        bool pFlush = true, bool pPrivado = false);

}  // namespace vx::payment::gateways
