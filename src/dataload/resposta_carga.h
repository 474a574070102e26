#pragma once
// A middleware reply kept in a file rather than in memory: a table query's answer carries
// its whole archive as one Base64 text, which would otherwise be held several times over
// (the body, its parsed forms, the text and the decoded bytes). The reply is read with
// that text left in the file, and the text is decoded from there straight into the archive.
#include <cstdint>
#include <string>

namespace vx::dataload {

class TRespostaArquivoCarga {
 public:
  // Makes a new folder under the temporary folder, named pPrefixo and a random suffix,
  // for the reply's file (and whatever is unpacked beside it).
  explicit TRespostaArquivoCarga(const std::string& pPrefixo);
  // Removes the folder with all that is left in it.
  ~TRespostaArquivoCarga();
  TRespostaArquivoCarga(const TRespostaArquivoCarga&) = delete;
  TRespostaArquivoCarga& operator=(const TRespostaArquivoCarga&) = delete;

  const std::string& Pasta() const { return FPasta; }
  // The reply's file, in the folder.
  const std::string& Caminho() const { return FCaminho; }

  // The reply as text with the answer's archive left out: the first string value found at
  // "result" / "conteudo" / "livre" / "Arquivo" / "Base64" reads as Marca(). Which member the
  // JSON reading takes is its own affair: the archive is the text left out only when the
  // member it takes holds the mark. A text that is anything but Base64 letters, blanks and
  // the escapes "\/", "\n", "\r", "\t" is kept in: the reply is then read whole.
  std::string LeTexto();
  // Random for each reply, so no reply can hold it by itself.
  const std::string& Marca() const { return FMarca; }
  // The text was left out of what LeTexto gave.
  bool Recortado() const { return FRecortado; }
  // The text left out holds more than blanks.
  bool TemBase64() const { return FTemBase64; }
  // Decodes the text left out into the file pDestino (made or emptied), a piece at a time,
  // as DecodeBase64 reads it; an invalid text raises EConvertError "Texto Base64 inválido".
  void GravaBase64(const std::string& pDestino) const;
  // The first bytes of the reply (up to pLimite) and its size, for the log.
  std::string Inicio(size_t pLimite, uint64_t& pTamanho) const;

 private:
  std::string FPasta;
  std::string FCaminho;
  std::string FMarca;
  bool FRecortado = false;
  bool FTemBase64 = false;
  uint64_t FInicioBase64 = 0;
  uint64_t FTamanhoBase64 = 0;
};

}  // namespace vx::dataload
