// The file road of the load: the kept answer decoded (Base64, zip) and its JSON files read
// into rows a piece at a time, the rows' signatures, and a table's import reported.
#include <rapidjson/document.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <unordered_set>

#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "core/zip_files.h"
#include "dataload/falha_carga.h"
#include "dataload/registros_retorno.h"
#include "dataload/resposta_carga.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "platform/text_encoding.h"

namespace vx::dataload {

namespace {

namespace fs = std::filesystem;
using core::TJSONUtil;

}  // namespace

void TServicoCargaClass::ResultDecodeBase64(const TArquivo* pArquivo, std::string& pArqZip) {
  pArqZip.clear();
  // Nothing to read makes no folder, so nothing is left behind to remove.
  if (!pArquivo || !pArquivo->TemBase64() || core::Trim(pArquivo->Nome).empty()) return;
  std::string pasta;
  try {
    // The name comes from outside and names the file written: anything but a plain name is
    // refused, so nothing is ever written beside or above the reply's own folder.
    const std::string nome = core::Trim(pArquivo->Nome);
    if (nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos)
      throw platform::Exception("Nome de arquivo inválido na resposta do middleware: " + nome);
    if (const auto& resposta = pArquivo->Resposta) {
      // Beside the reply, so both go with the folder once the archive is read.
      pasta = resposta->Pasta();
      const std::string caminho = pasta + "/" + nome;
      if (caminho == resposta->Caminho())
        throw platform::Exception("Nome de arquivo inválido na resposta do middleware: " + nome);
      resposta->GravaBase64(caminho);
      pArqZip = caminho;
      return;
    }
    std::string modelo = (fs::temp_directory_path() / (std::string(kPrefixoPastaCarga) + "XXXXXX")).string();
    if (!::mkdtemp(modelo.data())) {
      core::RegistraLogFile(kLogCarga, "ResultDecodeBase64.Diretório nao criado=" + modelo + "/");
      return;
    }
    pasta = modelo;
    const std::string bytes = core::DecodeBase64(core::Trim(pArquivo->Base64));
    const std::string caminho = pasta + "/" + nome;
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    saida.close();
    if (!saida) throw platform::Exception("Não foi possível gravar o arquivo " + caminho);
    pArqZip = caminho;
  } catch (const std::exception& e) {
    std::error_code ec;
    if (!pasta.empty()) fs::remove_all(pasta, ec);
    pArqZip.clear();
    FalhaOperacao("ResultDecodeBase64", e);
  }
}

namespace {
// The back office writes its files in the single-byte page (Windows-1252); a file that
// already is UTF-8 is kept as it is.
std::string TextoArquivoCarga(std::string_view pBytes) {
  if (!platform::IsValidUtf8(pBytes)) return core::Trim(platform::AnsiToUtf8(pBytes));
  return core::Trim(pBytes);
}
}  // namespace

std::string TServicoCargaClass::GetFileToStrJSON(const std::string& pFileName) {
  try {
    if (core::Trim(pFileName).empty()) return "";
    std::ifstream entrada(pFileName, std::ios::binary);
    if (!entrada) return "";
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return TextoArquivoCarga(texto.view());
  } catch (const std::exception& e) {
    FalhaOperacao("GetFileToStrJSON", e);
    return "";
  }
}

void TServicoCargaClass::DeletaArquivos(const std::string& pArquivoZip, const std::vector<std::string>& pListArquivos) {
  try {
    std::error_code ec;
    for (const auto& arquivo : pListArquivos) fs::remove(arquivo, ec);
    if (pArquivoZip.empty()) return;
    fs::remove(pArquivoZip, ec);
    const fs::path pasta = fs::path(pArquivoZip).parent_path();
    // Only a folder the load made itself is removed with whatever the archive put in it.
    if (pasta.filename().string().rfind(kPrefixoPastaCarga, 0) == 0 && fs::is_directory(pasta, ec))
      fs::remove_all(pasta, ec);
  } catch (const std::exception& e) {
    FalhaOperacao("DeletaArquivos", e);
  }
}

namespace {

// Room for this many more members in each object row: the most an importer appends to a
// row (its references' ids, its list text and its own derived members).
constexpr rapidjson::SizeType kMembrosAcrescentadosCarga = 24;

// The member names of the answers' rows, kept once for the life of the process (never
// destroyed: a row, or a copy of one, holds them by reference wherever it goes). A row's
// names point here instead of to a copy of its own, so that the many look-ups by name of
// the adaptation and the writing read a few lines the cache keeps rather than a cold line
// per row and name. Names past the limits keep their own copy.
class TNomesLinhasLidasCarga {
 public:
  static constexpr size_t kMaximoNomes = 4096;
  static constexpr size_t kMaximoTamanho = 128;
  // The kept text equal to pNome; nullptr past the limits.
  static const char* Nome(std::string_view pNome) {
    if (pNome.size() > kMaximoTamanho) return nullptr;
    static TNomesLinhasLidasCarga& nomes = *std::make_unique<TNomesLinhasLidasCarga>().release();
    std::lock_guard lock(nomes.FTrava);
    if (const auto n = nomes.FNomes.find(pNome); n != nomes.FNomes.end()) return n->data();
    if (nomes.FNomes.size() >= kMaximoNomes) return nullptr;
    return nomes.FNomes.emplace(pNome).first->data();
  }

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view p) const { return std::hash<std::string_view>()(p); }
  };
  std::mutex FTrava;
  // Node-based: a kept text never moves.
  std::unordered_set<std::string, THash, std::equal_to<>> FNomes;
};

void ReservaMembrosCarga(core::TJSONValue& pLinhas) {
  // This RapidJSON has no reserve for objects: members added and taken off leave their room.
  core::TAlocadorJSON alocador;
  // The kept names of the row before, by place: rows mostly repeat them in the same order.
  std::vector<std::string_view> anteriores;
  for (auto& linha : pLinhas.GetArray()) {
    if (!linha.IsObject()) continue;
    size_t lugar = 0;
    for (auto m = linha.MemberBegin(); m != linha.MemberEnd(); ++m, ++lugar) {
      const std::string_view nome(m->name.GetString(), m->name.GetStringLength());
      if (lugar == anteriores.size()) anteriores.emplace_back();
      std::string_view& mantido = anteriores[lugar];
      if (mantido.data() == nullptr || mantido != nome) {
        const char* texto = TNomesLinhasLidasCarga::Nome(nome);
        if (!texto) {
          mantido = {};
          continue;
        }
        mantido = std::string_view(texto, nome.size());
      }
      m->name.SetString(rapidjson::StringRef(mantido.data(), static_cast<rapidjson::SizeType>(mantido.size())));
    }
    const rapidjson::SizeType membros = linha.MemberCount();
    for (rapidjson::SizeType i = 0; i < kMembrosAcrescentadosCarga; ++i) {
      core::TJSONValue nome(rapidjson::StringRef("")), valor;
      linha.AddMember(nome, valor, alocador);
    }
    linha.EraseMember(linha.MemberBegin() + membros, linha.MemberEnd());
  }
}

}  // namespace

namespace {

// A row's signature: its members' names and values, in order, mixed into 64 bits (two rows
// the same in every member are one row).
uint64_t MisturaCarga(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ULL;
  return h ^ (h >> 29);
}

uint64_t AssinaturaTextoCarga(uint64_t h, const char* p, size_t n) {
  uint64_t f = 0xcbf29ce484222325ULL;
  for (size_t i = 0; i < n; ++i) f = (f ^ static_cast<unsigned char>(p[i])) * 0x100000001b3ULL;
  return MisturaCarga(MisturaCarga(h, n), f);
}

uint64_t AssinaturaValorCarga(uint64_t h, const core::TJSONValue& v) {
  h = MisturaCarga(h, static_cast<uint64_t>(v.GetType()));
  if (v.IsString()) return AssinaturaTextoCarga(h, v.GetString(), v.GetStringLength());
  if (v.IsInt64()) return MisturaCarga(h, static_cast<uint64_t>(v.GetInt64()));
  if (v.IsUint64()) return MisturaCarga(h, v.GetUint64());
  if (v.IsDouble()) {
    const double d = v.GetDouble();
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return MisturaCarga(h, bits);
  }
  if (v.IsObject()) {
    for (const auto& m : v.GetObject())
      h = AssinaturaValorCarga(AssinaturaTextoCarga(h, m.name.GetString(), m.name.GetStringLength()), m.value);
    return MisturaCarga(h, v.MemberCount());
  }
  if (v.IsArray()) {
    for (const auto& e : v.GetArray()) h = AssinaturaValorCarga(h, e);
    return MisturaCarga(h, v.Size());
  }
  return h;
}

uint64_t AssinaturaLinhaCarga(const core::TJSONValue& pLinha) { return AssinaturaValorCarga(0, pLinha); }

}  // namespace

std::string MotivoRespostaIncompleta(const std::string& pFalhaQuantidade, int64_t pAnunciadas, int64_t pRecebidas,
                                     int64_t pDistintas) {
  std::string motivo = "Resposta do middleware incompleta: ";
  if (!pFalhaQuantidade.empty())
    return motivo + "a quantidade de registros anunciada (QtdeRegistros) está " + pFalhaQuantidade +
           ", o que não permite confirmar que todos os registros vieram; " + std::to_string(pDistintas) +
           " registros recebidos.";
  if (pDistintas > pAnunciadas)
    return motivo + "a quantidade de registros anunciada (QtdeRegistros) é " + std::to_string(pAnunciadas) +
           ", menor que os " + std::to_string(pDistintas) +
           " registros recebidos, o que não permite confirmar que todos os registros vieram.";
  motivo += std::to_string(pDistintas) + " de " + std::to_string(pAnunciadas) + " registros anunciados recebidos";
  if (pRecebidas > pDistintas) motivo += " (" + std::to_string(pRecebidas - pDistintas) + " repetidos)";
  return motivo + ".";
}

namespace {

// The rows of an answer's archive as lists of a bounded size. An entry small enough is read
// whole, as one list, as before. A bigger one (a middleware that sends a whole table in one
// page, whatever page size was asked for) is cut while it is unpacked into lists of at most
// the page size asked for and about kBytesPedaco bytes, each handed on as a file of its own:
// a reply's size never decides the load's memory. The entry is read twice: first to tell its
// page (UTF-8 or the back office's single-byte page, for the whole entry as before), then to
// cut it.
class TPedacosArquivoCarga {
 public:
  static constexpr int64_t kArquivoInteiro = 1 << 20;
  static constexpr size_t kLinhasPedaco = TServicoCargaClass::kTamanhoBlocoConsulta;
  static constexpr size_t kBytesPedaco = 1 << 20;

  explicit TPedacosArquivoCarga(core::TLeitorZip& pLeitor) : FLeitor(pLeitor) {}

  // The next list's text and its entry's name; false after the last entry. An entry cut in
  // pieces that is not one JSON list raises as it is found out, after the lists before it.
  bool Proxima(std::string& pNome, std::string& pTexto) {
    for (;;) {
      if (!FCortando) {
        int64_t tamanho = -1;
        if (!FLeitor.AbreProxima(FNome, tamanho)) return false;
        pNome = FNome;
        if (tamanho >= 0 && tamanho <= kArquivoInteiro) {
          std::string bytes;
          bytes.reserve(static_cast<size_t>(tamanho));
          char buffer[65536];
          for (size_t n; (n = FLeitor.Le(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
          pTexto = TextoArquivoCarga(bytes);
          return true;
        }
        FAnsi = !Utf8();
        FLeitor.Reabre();
        Inicia();
      }
      pNome = FNome;
      if (Pedaco(pTexto)) return true;
      FCortando = false;
    }
  }

 private:
  enum TFase { fAntes, fDentro, fFim };

  [[noreturn]] void NaoLista() const {
    throw platform::Exception("Arquivo " + fs::path(FNome).filename().string() +
                              " não contém uma lista JSON de registros.");
  }
  static bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

  // Where the whole UTF-8 sequences of pTexto end: a sequence its last bytes begin is left
  // for the next piece.
  static size_t FimSequencias(const std::string& pTexto) {
    const size_t n = pTexto.size();
    for (size_t k = 1; k <= std::min<size_t>(3, n); ++k) {
      const auto b = static_cast<unsigned char>(pTexto[n - k]);
      if ((b & 0xC0) == 0x80) continue;
      const size_t tamanho = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      return tamanho > k ? n - k : n;
    }
    return n;
  }
  bool Utf8() {
    std::string resto;
    char buffer[65536];
    for (size_t n; (n = FLeitor.Le(buffer, sizeof buffer)) > 0;) {
      resto.append(buffer, n);
      const size_t fim = FimSequencias(resto);
      if (!platform::IsValidUtf8(std::string_view(resto).substr(0, fim))) return false;
      resto.erase(0, fim);
    }
    return platform::IsValidUtf8(resto);
  }

  void Inicia() {
    FCortando = true;
    FFase = fAntes;
    FProfundidade = 0;
    FTexto = FEscape = FEmitiu = false;
    FDados.clear();
    FPosicao = 0;
    FElemento.clear();
    FPedaco.clear();
    FLinhas = FLinhasEntrada = 0;
  }
  void Emite(std::string& pTexto) {
    pTexto = "[" + FPedaco + "]";
    FPedaco.clear();
    FLinhas = 0;
    FEmitiu = true;
  }
  // Ends the row being read; true when the list is then full.
  bool FechaElemento(bool pUltimo) {
    const std::string elemento = core::Trim(FElemento);
    FElemento.clear();
    if (elemento.empty()) {
      if (pUltimo && FLinhasEntrada == 0) return false;  // "[]"
      NaoLista();
    }
    if (FLinhas) FPedaco += ',';
    FPedaco += elemento;
    ++FLinhas;
    ++FLinhasEntrada;
    return FLinhas >= kLinhasPedaco || FPedaco.size() >= kBytesPedaco;
  }
  // The next list of the entry being cut; false once it gave all.
  bool Pedaco(std::string& pTexto) {
    for (;;) {
      if (FPosicao >= FDados.size()) {
        char buffer[65536];
        const size_t n = FLeitor.Le(buffer, sizeof buffer);
        if (n == 0) {
          if (FFase != fFim) NaoLista();
          if (FLinhas > 0 || !FEmitiu) {
            Emite(pTexto);
            return true;
          }
          return false;
        }
        FDados = FAnsi ? platform::AnsiToUtf8(std::string_view(buffer, n)) : std::string(buffer, n);
        FPosicao = 0;
      }
      size_t inicio = FPosicao;
      bool cheio = false;
      for (; FPosicao < FDados.size() && !cheio; ++FPosicao) {
        const char c = FDados[FPosicao];
        if (FFase == fAntes) {
          if (Branco(c)) continue;
          if (c != '[') NaoLista();
          FFase = fDentro;
          inicio = FPosicao + 1;
        } else if (FFase == fFim) {
          if (!Branco(c)) NaoLista();
        } else if (FTexto) {
          if (FEscape) FEscape = false;
          else if (c == '\\') FEscape = true;
          else if (c == '"') FTexto = false;
        } else if (c == '"') {
          FTexto = true;
        } else if (c == '{' || c == '[') {
          ++FProfundidade;
        } else if ((c == '}' || c == ']') && FProfundidade > 0) {
          --FProfundidade;
        } else if (c == ']' || (c == ',' && FProfundidade == 0)) {
          FElemento.append(FDados, inicio, FPosicao - inicio);
          inicio = FPosicao + 1;
          cheio = FechaElemento(c == ']');
          if (c == ']') FFase = fFim;
        } else if (c == '}') {
          NaoLista();
        }
      }
      if (FFase == fDentro) FElemento.append(FDados, inicio, FPosicao - inicio);
      if (cheio) {
        Emite(pTexto);
        return true;
      }
    }
  }

  core::TLeitorZip& FLeitor;
  std::string FNome;
  bool FCortando = false;
  bool FAnsi = false;
  TFase FFase = fAntes;
  int FProfundidade = 0;
  bool FTexto = false, FEscape = false, FEmitiu = false;
  std::string FDados;
  size_t FPosicao = 0;
  std::string FElemento, FPedaco;
  size_t FLinhas = 0, FLinhasEntrada = 0;
};

}  // namespace

void TServicoCargaClass::LeArquivosJSON(const TArquivo* pArquivo, const std::string& pContexto,
                                        const std::function<void(core::TJSONValue& pLinhas)>& pAcao) {
  std::string zip;
  // An answer that came but cannot be read (its archive not written, broken or holding
  // something else than row lists) is a failed query, as one that did not come: reading it
  // as a table without rows would let the run move its window past rows never loaded.
  const auto ilegivel = [](const std::string& pDetalhe) {
    return TRespostaIlegivelCarga(std::string(kFalhaConsultaCarga) + "\r\nResposta do middleware ilegível: " +
                                  pDetalhe);
  };
  try {
    ResultDecodeBase64(pArquivo, zip);
    if (zip.empty() && pArquivo && pArquivo->TemBase64() && !core::Trim(pArquivo->Nome).empty())
      throw ilegivel("o arquivo " + core::Trim(pArquivo->Nome) + " da resposta não pôde ser gravado.");
    if (!zip.empty()) {
      // The archive's files are read straight from it, one at a time (a big one in lists of a
      // page each); the next one is read and parsed while the rows of this one are written
      // (so at most three are in memory).
      std::unique_ptr<core::TLeitorZip> leitorZip;
      try {
        leitorZip = std::make_unique<core::TLeitorZip>(zip);
      } catch (const std::exception& e) {
        // Memory that ran short while the answer was read is no fault of the answer's.
        if (TipoFalhaCarga(e) == TTipoFalhaCarga::tfMemoria) throw;
        throw ilegivel(e.what());
      }
      TPedacosArquivoCarga pedacos(*leitorZip);
      struct TLido {
        bool Fim = false;
        std::string Nome, Texto, Erro;
        core::TJSONValuePtr Linhas;
        std::vector<uint64_t> Assinaturas;  // one per row, as it came
      };
      // The reading thread also frees the rows of the file before the last one, and makes
      // room in each row for the members the importers append: either done on the writing
      // thread would take the reading thread's allocator, and wait for it.
      const auto aoLer = FAoLerArquivo;
      const auto le = [&pedacos, &aoLer, this](core::TJSONValuePtr pDescarta) {
        pDescarta.reset();
        TLido lido;
        lido.Fim = !pedacos.Proxima(lido.Nome, lido.Texto);
        if (lido.Fim) return lido;
        lido.Linhas = TJSONUtil::ParseJSONText(lido.Texto, lido.Erro);
        if (!FGravarLogJSON) lido.Texto = std::string();
        if (lido.Linhas && lido.Linhas->IsArray()) {
          lido.Assinaturas.reserve(lido.Linhas->Size());
          for (const auto& linha : lido.Linhas->GetArray()) lido.Assinaturas.push_back(AssinaturaLinhaCarga(linha));
          ReservaMembrosCarga(*lido.Linhas);
          if (aoLer && !lido.Linhas->Empty()) aoLer(*lido.Linhas);
        }
        return lido;
      };
      // A file's last block may still be with the server while the next file is handed
      // over (ImportaJSONListaAdiando): its rows are kept until that block is reported.
      core::TJSONValuePtr anteriores, atuais;
      int64_t recebidas = 0;
      // The rows are told apart by what they hold: a page sent twice does not stand in for
      // one left out.
      std::vector<uint64_t> assinaturas;
      if (pArquivo->QtdeRegistros > 0)
        assinaturas.reserve(static_cast<size_t>(std::min<int64_t>(pArquivo->QtdeRegistros, int64_t{1} << 18)));
      try {
        for (auto proximo = std::async(std::launch::async, le, nullptr);;) {
          TLido lido;
          try {
            lido = proximo.get();
          } catch (const std::exception& e) {
            if (TipoFalhaCarga(e) == TTipoFalhaCarga::tfMemoria) throw;
            throw ilegivel(e.what());
          }
          if (lido.Fim) break;
          // A stop asked for meanwhile ends the table before its next page is written.
          VerificaInterrupcaoCarga();
          proximo = std::async(std::launch::async, le, std::move(anteriores));
          if (!lido.Linhas || !TJSONUtil::IsArray(lido.Linhas.get()))
            throw ilegivel("Arquivo " + fs::path(lido.Nome).filename().string() +
                           " não contém uma lista JSON de registros." + (lido.Erro.empty() ? "" : " " + lido.Erro));
          if (FGravarLogJSON)
            core::RegistraLogFile(kLogCarga, pContexto + ".JSON: \r\n" + core::CorpoParaLog(lido.Texto));
          anteriores = std::move(atuais);
          atuais = std::move(lido.Linhas);
          recebidas += static_cast<int64_t>(TJSONUtil::Count(atuais.get()));
          assinaturas.insert(assinaturas.end(), lido.Assinaturas.begin(), lido.Assinaturas.end());
          const auto blocoAntes = FBlocoAdiado;
          pAcao(*atuais);
          // A block of an earlier file, which this one did not take, goes before its rows do.
          if (FBlocoAdiado && FBlocoAdiado == blocoAntes) ConcluiBlocoAdiado();
        }
        ConcluiBlocoAdiado();
        // Fewer distinct rows than announced (a page left out, maybe another sent twice in
        // its place), or a count that is none: the table is not proven whole. The rows that
        // came stay written, but the table holds back its window, which the next run asks
        // again; this run goes on with the other tables.
        std::sort(assinaturas.begin(), assinaturas.end());
        const auto distintas =
            static_cast<int64_t>(std::unique(assinaturas.begin(), assinaturas.end()) - assinaturas.begin());
        // A count lower than the distinct rows that came (0 among them) lies about the answer
        // as much as a higher one: it cannot vouch for the rows a page left out.
        if (!pArquivo->QtdeRegistrosFalha.empty() ||
            (pArquivo->QtdeRegistros >= 0 && pArquivo->QtdeRegistros != distintas)) {
          const std::string motivo = MotivoRespostaIncompleta(pArquivo->QtdeRegistrosFalha, pArquivo->QtdeRegistros,
                                                              recebidas, distintas);
          RegistraPendenciaCarga(pArquivo->Tabela, pArquivo->InicioJanela, motivo);
          throw TCargaIncompleta(motivo);
        }
      } catch (...) {
        // The rows of a block already sent are reported as they would have been.
        try {
          ConcluiBlocoAdiado();
        } catch (const std::exception&) {  // the first failure is the one raised
        }
        throw;
      }
    }
  } catch (...) {
    DeletaArquivos(zip, {});
    throw;
  }
  DeletaArquivos(zip, {});
}

bool TServicoCargaClass::ImportaArquivoLinhas(
    const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
    const std::function<bool(core::TJSONValue& pLinhas, const TContaLinhaCarga& pConta)>& pLinhas,
    const std::function<void()>& pPosEtapa) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  bool resultado = false;
  situacao->SetUltimoErro("");
  const bool conta = !situacao->ImportandoInconsistencia();
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (conta) item = situacao->AtualizaSitucacaoTabela(pTabela, 0, FDescricaoComplementarArquivo, "", 0);
  const TContaLinhaCarga contaLinha = [&](bool pGravada) {
    resultado = pGravada;
    if (!conta) return;
    item->AtualizaNumeroRegistrosImportados();
    if (!pGravada) item->AtualizaNumeroInconsistencias();
  };
  std::string estrutural;
  std::exception_ptr falhaEstrutural;
  try {
    if (conta) item->AtualizaHoraInicioImportacao();
    LeArquivosJSON(pArquivo, pMetodo, [&](core::TJSONValue& pLinhasArquivo) {
      if (TJSONUtil::Count(&pLinhasArquivo) == 0) return;
      resultado = pLinhas(pLinhasArquivo, contaLinha);
    });
    if (pPosEtapa) pPosEtapa();
  } catch (const std::exception& e) {
    situacao->SetUltimoErro(TrataErro(pMetodo, e, pTabela));
    if (ErroImportacaoEstrutural(e)) {
      estrutural = e.what();
      falhaEstrutural = std::current_exception();
    }
  }
  // The table's rows are on disk before its import is reported.
  try {
    GravaBlocosEmDisco(pTabela);
  } catch (const std::exception& e) {  // recorded; only a structural failure comes here
    if (estrutural.empty()) {
      estrutural = e.what();
      falhaEstrutural = std::current_exception();
    }
  }
  if (conta) EncerraItemImportacao(*item, pTabela, estrutural.empty() && !TabelaPendenteCarga(pTabela));
  if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
  return resultado;
}

void TServicoCargaClass::EncerraItemImportacao(TSituacaoImportacaoItem& pItem, const std::string& pTabela,
                                               bool pConcluida) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  pItem.AtualizaHoraTerminoImportacao();
  situacao->AtualizaSitucacaoTabela(pTabela, pItem.NumeroRegistrosImportados(), pItem.DescricaoComplementarTabela(),
                                    situacao->UltimoErro(), pItem.NumeroInconsistencias());
  if (pConcluida) GravaCargaStatus(pItem, "I");
}

bool TServicoCargaClass::ImportaComDescricaoArquivo(const std::string& pDescricao,
                                                    const std::function<bool()>& pImporta,
                                                    const std::function<void()>& pAoFim) {
  FDescricaoComplementarArquivo = pDescricao;
  bool resultado = false;
  try {
    resultado = pImporta();
  } catch (...) {
    FDescricaoComplementarArquivo.clear();
    pAoFim();
    throw;
  }
  FDescricaoComplementarArquivo.clear();
  pAoFim();
  return resultado;
}

}  // namespace vx::dataload
