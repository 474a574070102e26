#include "payment/gateways/livro_tef.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "payment/gateways/tef_arquivo.h"
#include "payment/gateways/tef_erro.h"
#include "platform/text.h"

namespace vx::payment::gateways {

TRelacaoVendaTEF RelacaoVendaTEF(const TVendaLivroTEF& pEntrada, const TVendaLivroTEF& pVenda, bool pHaVenda) {
  if (!pHaVenda) return TRelacaoVendaTEF::OutraVenda;
  // An entry written before sales had documents, or a sale without one, goes with the sale at
  // hand, as it always did; so does an instance either side does not know.
  const auto outra = [](const std::string& a, const std::string& b) {
    const std::string x = platform::Trim(a), y = platform::Trim(b);
    return !x.empty() && !y.empty() && x != y;
  };
  return outra(pEntrada.Documento, pVenda.Documento) || outra(pEntrada.Instancia, pVenda.Instancia)
             ? TRelacaoVendaTEF::OutraVenda
             : TRelacaoVendaTEF::DaVenda;
}

std::string NovaInstanciaVendaTEF() {
  unsigned char bytes[8] = {};
  if (const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC); fd >= 0) {
    [[maybe_unused]] const auto lidos = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
  }
  char texto[64];
  const auto agora = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::snprintf(texto, sizeof texto, "%llx-%x-", static_cast<unsigned long long>(agora),
                static_cast<unsigned>(::getpid()));
  std::string r = texto;
  for (const unsigned char b : bytes) {
    std::snprintf(texto, sizeof texto, "%02x", b);
    r += texto;
  }
  return r;
}

const TTransicaoLiquidacaoTEF& TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF pEvento, char pIntencao,
                                                      TRelacaoVendaTEF pRelacao, bool pInformada,
                                                      bool pConfirmada) {
  if (pIntencao != kIntencaoConfirmarTEF && pIntencao != kIntencaoDesfazerTEF) pIntencao = kSemIntencaoTEF;
  const TAvisoPDVTEF aviso = pInformada ? TAvisoPDVTEF::Informada : TAvisoPDVTEF::NaoInformada;
  const TReconhecimentoTEF reconhecida = pConfirmada ? TReconhecimentoTEF::Confirmada : TReconhecimentoTEF::Nenhum;
  for (const auto& t : kTransicoesLiquidacaoTEF)
    if (t.Evento == pEvento && t.Intencao == pIntencao && t.Relacao == pRelacao && t.Reconhecida == reconhecida &&
        (t.Aviso == TAvisoPDVTEF::Qualquer || t.Aviso == aviso))
      return t;
  // The table is whole (its test checks it): reaching here is a fault of the table.
  throw EZUZiTEFDErro("Regra de liquidação TEF sem transição para o evento");
}

void GravaArquivoSeguroTEF(const TZUZiTEFArquivo& pConteudo, const std::string& pNomeArquivo) {
  const std::string temporario = pNomeArquivo + ".tmp";
  // Created private before any line is written: the file keeps its mode when rewritten.
  std::remove(temporario.c_str());
  if (const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  pConteudo.GravarArquivo(temporario, true, true);
  if (std::rename(temporario.c_str(), pNomeArquivo.c_str()) != 0) {
    std::remove(temporario.c_str());
    throw EZUZiTEFArquivo("Arquivo: " + pNomeArquivo + " não pode ser gravado");
  }
  // The rename itself must survive a crash too.
  const std::string pasta = std::filesystem::path(pNomeArquivo).parent_path().string();
  if (const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

namespace {

// "ZUZi_<gateway>_<n>.tef": the gateway's name, or empty when the name is not an entry's.
std::string GatewayDoArquivo(const std::string& pNome) {
  if (pNome.size() < 10 || !platform::StartsWithText(pNome, "ZUZi_") ||
      !platform::SameText(pNome.substr(pNome.size() - 4), ".tef"))
    return "";
  const std::string meio = pNome.substr(5, pNome.size() - 9);
  const auto corte = meio.rfind('_');
  return corte == std::string::npos || corte == 0 ? "" : meio.substr(0, corte);
}

// A field's key: intpos ("NNN-SSS") or a gateway's own name (V&SPague's), printable text.
bool ChaveDeCampoTEF(const std::string& pChave) {
  return !pChave.empty() && std::all_of(pChave.begin(), pChave.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b != 0x7f;
  });
}

}  // namespace

std::string EntradaIlegivelTEF(const std::string& pArquivo) {
  try {
    const auto linhas = LeLinhasAnsiTEF(pArquivo);
    bool campo = false;
    for (const auto& texto : linhas) {
      if (texto.empty()) continue;
      TZUZiTEFLinha linha;
      linha.SetLinha(texto);
      if (!ChaveDeCampoTEF(linha.Chave())) return "linha que não é um campo";
      campo = true;
    }
    return campo ? "" : "arquivo vazio";
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::vector<TEntradaLivroTEF> EntradasLivroTEF(const std::string& pPasta) {
  std::vector<TEntradaLivroTEF> entradas;
  std::error_code erro;
  for (std::filesystem::directory_iterator i(pPasta, erro), fim; !erro && i != fim; i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    TEntradaLivroTEF entrada;
    entrada.Gateway = GatewayDoArquivo(nome);
    if (entrada.Gateway.empty() || !i->is_regular_file(erro)) continue;
    entrada.Arquivo = i->path().string();
    entrada.Ilegivel = EntradaIlegivelTEF(entrada.Arquivo);
    if (!entrada.Ilegivel.empty()) {
      entradas.push_back(std::move(entrada));
      continue;
    }
    try {
      TZUZiTEFArquivo conteudo;
      conteudo.LeArquivo(entrada.Arquivo);
      entrada.Documento = platform::Trim(conteudo.LeInformacao(899, kLinhaDocumentoVendaTEF).AsString());
      entrada.Instancia = platform::Trim(conteudo.LeInformacao(899, kLinhaInstanciaVendaTEF).AsString());
      const std::string intencao = platform::Trim(conteudo.LeInformacao(899, kLinhaIntencaoTEF).AsString());
      entrada.Intencao = intencao.empty() ? kSemIntencaoTEF : intencao.front();
      entrada.Informada = platform::Trim(conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString()) !=
                          std::string(1, kNaoInformadaTEF);
      entrada.Confirmada = platform::UpperAscii(platform::Trim(conteudo.LeInformacao(899, 1).AsString())) == "S";
    } catch (const std::exception& e) {
      entrada.Ilegivel = e.what();
    }
    entradas.push_back(std::move(entrada));
  }
  std::sort(entradas.begin(), entradas.end(),
            [](const TEntradaLivroTEF& a, const TEntradaLivroTEF& b) { return a.Arquivo < b.Arquivo; });
  return entradas;
}

std::vector<std::string> AnotaEventoLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                             const TVendaLivroTEF& pVenda) {
  std::vector<std::string> falhas;
  for (const auto& entrada : EntradasLivroTEF(pPasta)) {
    if (!entrada.Ilegivel.empty()) continue;
    const auto& t = TransicaoLiquidacaoTEF(pEvento, entrada.Intencao, RelacaoVendaTEF(entrada.Venda(), pVenda),
                                           entrada.Informada, entrada.Confirmada);
    // Settled at the gateway as the POS wants it: nothing is left to carry out. At the sale's
    // end it goes only once the end is done (EncerraLivroTEF): the POS that never hears its
    // answer may still cancel the sale.
    if (t.Acao == TAcaoLiquidacaoTEF::Encerrar && pEvento != TEventoLiquidacaoTEF::VendaFinalizada) {
      if (::unlink(entrada.Arquivo.c_str()) != 0 && errno != ENOENT)
        falhas.push_back(entrada.Arquivo + ": não pode ser apagado");
      continue;
    }
    if (t.NovaIntencao == kSemIntencaoTEF || t.NovaIntencao == entrada.Intencao) continue;
    try {
      TZUZiTEFArquivo conteudo;
      conteudo.LeArquivo(entrada.Arquivo);
      conteudo.GravaInformacao(899, kLinhaIntencaoTEF, std::string(1, t.NovaIntencao));
      GravaArquivoSeguroTEF(conteudo, entrada.Arquivo);
    } catch (const std::exception& e) {
      falhas.push_back(entrada.Arquivo + ": " + e.what());
    }
  }
  return falhas;
}

std::vector<std::string> EncerraLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                         const TVendaLivroTEF& pVenda) {
  std::vector<std::string> falhas;
  for (const auto& entrada : EntradasLivroTEF(pPasta)) {
    if (!entrada.Ilegivel.empty() ||
        TransicaoLiquidacaoTEF(pEvento, entrada.Intencao, RelacaoVendaTEF(entrada.Venda(), pVenda), entrada.Informada,
                               entrada.Confirmada)
                .Acao != TAcaoLiquidacaoTEF::Encerrar)
      continue;
    if (::unlink(entrada.Arquivo.c_str()) != 0 && errno != ENOENT)
      falhas.push_back(entrada.Arquivo + ": não pode ser apagado");
  }
  return falhas;
}

std::vector<TEntradaLivroTEF> PendentesLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                                const TVendaLivroTEF& pVenda) {
  std::vector<TEntradaLivroTEF> pendentes;
  for (auto& entrada : EntradasLivroTEF(pPasta)) {
    const auto acao =
        TransicaoLiquidacaoTEF(pEvento, entrada.Intencao, RelacaoVendaTEF(entrada.Venda(), pVenda),
                               entrada.Informada, entrada.Confirmada)
            .Acao;
    if (!entrada.Ilegivel.empty() || (acao != TAcaoLiquidacaoTEF::Manter && acao != TAcaoLiquidacaoTEF::Encerrar))
      pendentes.push_back(std::move(entrada));
  }
  return pendentes;
}

void AnotaAvisoPDVLivroTEF(const std::string& pArquivo, TZUZiTEFArquivo* pConteudo) {
  const std::string informada(1, kInformadaTEF);
  if (pConteudo) pConteudo->GravaInformacao(899, kLinhaAvisoPDVTEF, informada);
  TZUZiTEFArquivo conteudo;
  conteudo.LeArquivo(pArquivo);
  if (platform::Trim(conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString()) == informada) return;
  conteudo.GravaInformacao(899, kLinhaAvisoPDVTEF, informada);
  GravaArquivoSeguroTEF(conteudo, pArquivo);
}

}  // namespace vx::payment::gateways
