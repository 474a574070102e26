/*
 * Scans a reply kept on disk, cuts its large Base64 text out of the JSON and later decodes that
 * text from the file. LeTexto walks the bytes with a small state machine and records where the
 * text starts and how long it is. GravaBase64 depends on those two values, so LeTexto must run
 * first and the file must not change in between. When the scan meets something it does not handle,
 * it forgets the cut and gives back the whole reply.
 */
#include "dataload/resposta_carga.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "platform/exception.h"

namespace vx::dataload {

namespace {

namespace fs = std::filesystem;

// The members leading from the reply's root object to the archive's Base64 text.
constexpr const char* kRotaRespostaCarga[] = {"result", "conteudo", "livre", "Arquivo", "Base64"};
// Must equal the number of names in the route above; the last step, 4, is the "Base64" member
// itself.
constexpr int kPassosRotaRespostaCarga = 5;
constexpr size_t kPedacoRespostaCarga = 64 * 1024;

// Each byte's six bits in the Base64 alphabet; -1 for any other byte.
constexpr std::array<int8_t, 256> TabelaBase64RespostaCarga() {
  // Built at compile time: 'A' gives 0 and '/' gives 63. '=' and the blank stay -1, so GravaBase64
  // has to deal with them before it looks a byte up.
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  const char* alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alfabeto[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kBase64RespostaCarga = TabelaBase64RespostaCarga();

std::ifstream AbreRespostaCarga(const std::string& pCaminho) {
  std::ifstream entrada(pCaminho, std::ios::binary);
  if (!entrada) throw platform::Exception("Erro ao ler " + pCaminho);
  return entrada;
}

}  // namespace

TRespostaArquivoCarga::TRespostaArquivoCarga(const std::string& pPrefixo) {
  // mkdtemp needs the six X's at the end and overwrites them in place, hence a string that can be
  // changed.
  std::string modelo = (fs::temp_directory_path() / (pPrefixo + "XXXXXX")).string();
  if (!::mkdtemp(modelo.data())) throw platform::Exception("Diretório não criado: " + modelo);
  FPasta = modelo;
  // A random name: no archive the reply names is expected to be called so.
  std::string arquivo = FPasta + "/resposta.XXXXXX";
  const int fd = ::mkstemp(arquivo.data());
  if (fd < 0) {
    // A constructor that throws gets no destructor call, so the folder just made has to be removed
    // here.
    std::error_code ec;
    fs::remove_all(FPasta, ec);
    throw platform::Exception("Não foi possível criar o arquivo " + arquivo);
  }
  ::close(fd);
  FCaminho = arquivo;
  std::random_device aleatorio;
  char marca[40];
  std::snprintf(marca, sizeof marca, "vxcarga-base64-%08x%08x", aleatorio(), aleatorio());
  FMarca = marca;
}

TRespostaArquivoCarga::~TRespostaArquivoCarga() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(FPasta, ec);
}

std::string TRespostaArquivoCarga::LeTexto() {
  FRecortado = FTemBase64 = false;
  FInicioBase64 = FTamanhoBase64 = 0;
  auto entrada = AbreRespostaCarga(FCaminho);
  // An open object or array; for an object on the way to the text, the step of the member
  // that leads on (-1: off the way).
  struct TNivel {
    bool Objeto = false;
    // The root object has step 0 and looks for "result"; the object found there has step 1 and
    // looks for "conteudo", and so on.
    int Passo = -1;
  };
  std::vector<TNivel> niveis;
  std::string texto, chave;
  bool inicio = true;  // nothing but blanks before
  bool esperaChave = false, emTexto = false, ehChave = false, escape = false, recortando = false, incomum = false;
  int valorNaRota = -1;  // the value that comes is the one of this step's member
  std::vector<char> pedaco(kPedacoRespostaCarga);
  uint64_t posicao = 0;
  // The last piece is usually short, which makes read fail; gcount lets its bytes be scanned all
  // the same.
  while (entrada.read(pedaco.data(), static_cast<std::streamsize>(pedaco.size())) || entrada.gcount() > 0) {
    const size_t lidos = static_cast<size_t>(entrada.gcount());
    for (size_t i = 0; i < lidos; ++i) {
      const char c = pedaco[i];
      if (recortando) {
        const auto u = static_cast<unsigned char>(c);
        if (escape) {
          escape = false;
          if (c == '/') FTemBase64 = true;
          else if (c != 'n' && c != 'r' && c != 't') incomum = true;
        } else if (c == '\\') {
          escape = true;
        } else if (c == '"') {
          // The length is counted in raw file bytes, backslashes included. With the text starting
          // at 100 and the closing quote at 108, it is 8.
          FTamanhoBase64 = posicao + i - FInicioBase64;
          recortando = emTexto = false;
          texto += c;
        } else if (u < 0x20 || u >= 0x80) {
          incomum = true;
        } else if (c != ' ') {
          FTemBase64 = true;
        }
        continue;
      }
      texto += c;
      if (emTexto) {
        if (escape) {
          escape = false;
        } else if (c == '\\') {
          escape = true;
          chave = "\\";  // no name of the way is written with escapes
        } else if (c == '"') {
          emTexto = false;
          if (ehChave) {
            esperaChave = false;
            const int passo = niveis.back().Passo;
            // The name must match the step its object waits for; any other name leaves its value
            // off the route.
            valorNaRota = passo >= 0 && chave == kRotaRespostaCarga[passo] ? passo : -1;
          }
        } else if (ehChave && chave.size() <= 8) {
          // The longest name of the route, "conteudo", has 8 letters. Keeping up to 9 is enough to
          // tell a longer name apart without storing all of it.
          chave += c;
        }
        continue;
      }
      switch (c) {
        case '"':
          emTexto = true;
          ehChave = !niveis.empty() && niveis.back().Objeto && esperaChave;
          chave.clear();
          // The opening quote is already in texto and the closing one is added when the cut ends,
          // so the mark stands as an ordinary JSON string. Only the first match is cut; a later
          // one stays in the text.
          if (!ehChave && valorNaRota == kPassosRotaRespostaCarga - 1 && !FRecortado) {
            recortando = FRecortado = true;
            FInicioBase64 = posicao + i + 1;
            texto += FMarca;
          }
          valorNaRota = -1;
          break;
        case '{':
        case '[': {
          TNivel nivel;
          nivel.Objeto = c == '{';
          if (nivel.Objeto && inicio) nivel.Passo = 0;
          else if (nivel.Objeto && valorNaRota >= 0 && valorNaRota < kPassosRotaRespostaCarga - 1)
            nivel.Passo = valorNaRota + 1;
          niveis.push_back(nivel);
          esperaChave = c == '{';
          valorNaRota = -1;
          break;
        }
        case '}':
        case ']':
          // Going back to the parent brings its step back too, so its later members can still
          // match the route.
          if (!niveis.empty()) niveis.pop_back();
          esperaChave = false;
          valorNaRota = -1;
          break;
        case ',':
          // Only an object's members have names; an array's items do not.
          esperaChave = !niveis.empty() && niveis.back().Objeto;
          valorNaRota = -1;
          break;
        default:
          break;
      }
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') inicio = false;
    }
    posicao += lidos;
  }
  if (entrada.bad()) throw platform::Exception("Erro ao ler " + FCaminho);
  // The file ended inside the text, so no length was recorded and the cut cannot be used.
  if (recortando) incomum = true;
  if (!incomum) return texto;
  // Left to the JSON reading, which judges it as it always has.
  FRecortado = FTemBase64 = false;
  FInicioBase64 = FTamanhoBase64 = 0;
  auto inteira = AbreRespostaCarga(FCaminho);
  // Opened afresh because the first stream has already run to its end.
  return std::string((std::istreambuf_iterator<char>(inteira)), std::istreambuf_iterator<char>());
}

void TRespostaArquivoCarga::GravaBase64(const std::string& pDestino) const {
  auto entrada = AbreRespostaCarga(FCaminho);
  std::ofstream saida(pDestino, std::ios::binary | std::ios::trunc);
  if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + pDestino);
  entrada.seekg(static_cast<std::streamoff>(FInicioBase64));
  std::vector<char> pedaco(kPedacoRespostaCarga);
  std::string bytes;
  bytes.reserve(pedaco.size());
  uint32_t acumulado = 0;
  int bits = 0;
  // These and the bit counters live outside the loop because an escape or a group of letters may
  // be split between two pieces.
  bool preenchimento = false, escape = false;
  // With nothing cut out the loop does not run, and the destination is left as an empty file.
  for (uint64_t falta = FRecortado ? FTamanhoBase64 : 0; falta > 0;) {
    const auto pedir = static_cast<std::streamsize>(std::min<uint64_t>(falta, pedaco.size()));
    if (!entrada.read(pedaco.data(), pedir)) throw platform::Exception("Erro ao ler " + FCaminho);
    falta -= static_cast<uint64_t>(pedir);
    bytes.clear();
    for (std::streamsize i = 0; i < pedir; ++i) {
      char c = pedaco[static_cast<size_t>(i)];
      if (escape) {
        escape = false;
        // Only "\/" and the blanks were left in the file (LeTexto).
        if (c != '/') continue;
      } else if (c == '\\') {
        escape = true;
        continue;
      }
      if (c == ' ') continue;
      if (c == '=') {
        preenchimento = true;
        continue;
      }
      const int8_t valor = kBase64RespostaCarga[static_cast<unsigned char>(c)];
      if (valor < 0 || preenchimento) throw platform::EConvertError("Texto Base64 inválido");
      // Letters are gathered six bits at a time and a byte leaves once eight are there. For "TW",
      // 19 and 22 make 1238 in 12 bits; shifted right by 4 that is 77, 'M', and 4 bits wait for
      // the next letter. Old high bits overflow harmlessly, since the mask keeps one byte.
      acumulado = acumulado << 6 | static_cast<uint32_t>(valor);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        bytes += static_cast<char>((acumulado >> bits) & 0xFF);
      }
    }
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  saida.close();
  // Checked after close, because buffered bytes may fail to reach the disk only then.
  if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + pDestino);
}

std::string TRespostaArquivoCarga::Inicio(size_t pLimite, uint64_t& pTamanho) const {
  std::error_code ec;
  pTamanho = fs::file_size(FCaminho, ec);
  // An unknown size counts as 0, which also makes the returned beginning empty.
  if (ec) pTamanho = 0;
  auto entrada = AbreRespostaCarga(FCaminho);
  std::string inicio(static_cast<size_t>(std::min<uint64_t>(pLimite, pTamanho)), '\0');
  entrada.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
  inicio.resize(static_cast<size_t>(entrada.gcount()));
  return inicio;
}

}  // namespace vx::dataload
