/*
 * Keeps a folder of files, one per TEF function still to be settled, and decides from a rule table
 * what an event of the sale does to each. The files hold the state: the functions read the folder
 * afresh, and the 899 lines carry the sale, the intention, the POS notice and the confirmation.
 * AnotaEventoLivroTEF writes the intention, PendentesLivroTEF lists what is left to carry out, and
 * EncerraLivroTEF lets go of what is done. An entry the POS may still ask about is renamed into a
 * mark, which leaves the pending list but keeps its data for the reports.
 */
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
  // With no sale at hand, even an entry without a document belongs to another sale.
  if (!pHaVenda) return TRelacaoVendaTEF::OutraVenda;
  // An entry written before sales had documents, or a sale without one, goes with the sale at
  // hand, as it always did; so does an instance either side does not know.
  const auto outra = [](const std::string& a, const std::string& b) {
    // A difference needs two non-blank values. Entry "100" with no instance goes with sale "100"
    // of any instance, but "100" against "101" does not, nor does the same document under two
    // different instances.
    const std::string x = platform::Trim(a), y = platform::Trim(b);
    return !x.empty() && !y.empty() && x != y;
  };
  return outra(pEntrada.Documento, pVenda.Documento) || outra(pEntrada.Instancia, pVenda.Instancia)
             ? TRelacaoVendaTEF::OutraVenda
             : TRelacaoVendaTEF::DaVenda;
}

std::string NovaInstanciaVendaTEF() {
  // The zeros stay when the random source cannot be opened or read; the time and process number
  // then carry the uniqueness alone.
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
  // The result is hex groups joined by hyphens, time-process-random. It has no dot or slash, so it
  // can also serve as a piece of a mark's file name.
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
  // The intention comes from a file and may be any character. An unknown one is treated as no
  // intention, so the search still has a row to find instead of raising.
  if (pIntencao != kIntencaoConfirmarTEF && pIntencao != kIntencaoDesfazerTEF) pIntencao = kSemIntencaoTEF;
  const TAvisoPDVTEF aviso = pInformada ? TAvisoPDVTEF::Informada : TAvisoPDVTEF::NaoInformada;
  const TReconhecimentoTEF reconhecida = pConfirmada ? TReconhecimentoTEF::Confirmada : TReconhecimentoTEF::Nenhum;
  // The first fitting row wins, so a row for any notice placed before a specific one would hide
  // it. The reference returned is to the table's own row.
  for (const auto& t : kTransicoesLiquidacaoTEF)
    if (t.Evento == pEvento && t.Intencao == pIntencao && t.Relacao == pRelacao && t.Reconhecida == reconhecida &&
        (t.Aviso == TAvisoPDVTEF::Qualquer || t.Aviso == aviso))
      return t;
  // The table is whole (its test checks it): reaching here is a fault of the table.
  throw EZUZiTEFDErro("Regra de liquidação TEF sem transição para o evento");
}

TAcaoLiquidacaoTEF AcaoChegadaTEF(TChegadaRespostaTEF pChegada, bool pDesfaz) {
  // An arrival with no row raises instead of falling back to some action, so a new
  // TChegadaRespostaTEF value needs its row in the table.
  for (const auto& c : kChegadasLiquidacaoTEF)
    if (c.Chegada == pChegada) return pDesfaz ? c.Acao : c.SemDesfazimento;
  throw EZUZiTEFDErro("Regra de liquidação TEF sem linha para a chegada da resposta");
}

// Replaces the file in one step: the new content is written beside it and renamed over it, so a
// reader or a crash meets either the old entry or the new one, not half of each. Throws when the
// rename fails, leaving the old file as it was.
void GravaArquivoSeguroTEF(const TZUZiTEFArquivo& pConteudo, const std::string& pNomeArquivo) {
  // Same folder, so the rename stays within one file system, where it is atomic. The name does not
  // end in ".tef", so a leftover is not taken for an entry.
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
  // A failure to open or sync the folder is passed over: the new content is already in place by
  // then. A name without a folder syncs the current one.
  if (const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

namespace {

// "ZUZi_<gateway>_<n>.tef": the gateway's name, or empty when the name is not an entry's.
std::string GatewayDoArquivo(const std::string& pNome) {
  // Ten is the 5 characters of the prefix, the 4 of the extension and at least one between them,
  // which keeps the subtractions below from wrapping.
  if (pNome.size() < 10 || !platform::StartsWithText(pNome, "ZUZi_") ||
      !platform::SameText(pNome.substr(pNome.size() - 4), ".tef"))
    return "";
  const std::string meio = pNome.substr(5, pNome.size() - 9);
  // The last underscore splits off the number, so a gateway name may hold underscores itself.
  // "ZUZi_CliSiTef_3.tef" leaves "CliSiTef_3" and then "CliSiTef". What follows the underscore is
  // not checked to be a number.
  const auto corte = meio.rfind('_');
  return corte == std::string::npos || corte == 0 ? "" : meio.substr(0, corte);
}

// A field's key: intpos ("NNN-SSS") or a gateway's own name (V&SPague's), printable text.
bool ChaveDeCampoTEF(const std::string& pChave) {
  return !pChave.empty() && std::all_of(pChave.begin(), pChave.end(), [](char c) {
    // Unsigned, so bytes of accented letters count as 0x80 and up and pass; as negative values
    // they would fail the first test.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b != 0x7f;
  });
}

}  // namespace

// Returns the reason an entry cannot be used, or an empty text when it can. A read error becomes a
// reason too, so one damaged file does not stop the reading of the folder.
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
    // Blank lines alone do not make an entry: a file cut to nothing is reported, not taken for a
    // function with no intention.
    return campo ? "" : "arquivo vazio";
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::vector<TEntradaLivroTEF> EntradasLivroTEF(const std::string& pPasta) {
  std::vector<TEntradaLivroTEF> entradas;
  std::error_code erro;
  // The error_code forms keep a missing folder from throwing: the list is simply empty. An error
  // midway ends the walk with what was read so far.
  for (std::filesystem::directory_iterator i(pPasta, erro), fim; !erro && i != fim; i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    TEntradaLivroTEF entrada;
    entrada.Gateway = GatewayDoArquivo(nome);
    if (entrada.Gateway.empty() || !i->is_regular_file(erro)) continue;
    entrada.Arquivo = i->path().string();
    entrada.Ilegivel = EntradaIlegivelTEF(entrada.Arquivo);
    // Kept in the list with its reason, so PendentesLivroTEF can bring it to light. The other
    // fields are still at their defaults, which is why callers look at Ilegivel first.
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
      const std::string aviso = platform::Trim(conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString());
      entrada.Informada = InformadaAvisoTEF(aviso);
      entrada.Incerta = aviso == std::string(1, kAvisoIncertoTEF);
      entrada.Aviso = aviso.empty() ? '\0' : aviso.front();
      // A confirmation under way already counts as confirmed, since the gateway may have received
      // it. The text is upper-cased before comparing, so kConfirmacaoEmCursoTEF has to be in upper
      // case to match.
      const std::string cnf = platform::UpperAscii(platform::Trim(conteudo.LeInformacao(899, 1).AsString()));
      entrada.Confirmada = cnf == "S" || cnf == kConfirmacaoEmCursoTEF;
    } catch (const std::exception& e) {
      // The file can still fail between the check and this reading. Fields read before the failure
      // keep their values, and the reason marks the entry as unusable.
      entrada.Ilegivel = e.what();
    }
    entradas.push_back(std::move(entrada));
  }
  // Directory order is not defined; sorting makes runs repeatable. The order is that of text, so
  // "_10.tef" comes before "_2.tef".
  std::sort(entradas.begin(), entradas.end(),
            [](const TEntradaLivroTEF& a, const TEntradaLivroTEF& b) { return a.Arquivo < b.Arquivo; });
  return entradas;
}

// Records on disk what the event wants done with each readable entry, before anything is carried
// out. One entry's failure does not stop the rest; it is returned as a line, and that entry does
// not reliably carry its new intention.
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
      // A file already gone is the wanted outcome, so ENOENT is no failure.
      if (::unlink(entrada.Arquivo.c_str()) != 0 && errno != ENOENT)
        falhas.push_back(entrada.Arquivo + ": não pode ser apagado");
      continue;
    }
    // No value means the file already says the right thing, and the rewrite is skipped. An empty
    // text is a value: it clears the line.
    const auto nova = TextoNovaIntencaoTEF(t.NovaIntencao, entrada.Intencao);
    if (!nova) continue;
    try {
      TZUZiTEFArquivo conteudo;
      conteudo.LeArquivo(entrada.Arquivo);
      conteudo.GravaInformacao(899, kLinhaIntencaoTEF, *nova);
      GravaArquivoSeguroTEF(conteudo, entrada.Arquivo);
    } catch (const std::exception& e) {
      falhas.push_back(entrada.Arquivo + ": " + e.what());
    }
  }
  return falhas;
}

namespace {
// The entry become its mark (the mark's file), or "" when it could not be.
std::string MarcaFinalizadaTEF(const TEntradaLivroTEF& pEntrada, const std::string& pNSU);
}  // namespace

// Lets go of the entries the table closes for this event. At the sale's end an entry becomes a
// mark where possible, and the mark's path is added to pMarcas when given; for other events, or
// when no mark could be made, the file is deleted. Unreadable entries are left alone.
std::vector<std::string> EncerraLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                         const TVendaLivroTEF& pVenda,
                                         const std::function<std::string(const TEntradaLivroTEF&)>& pNSU,
                                         std::vector<std::string>* pMarcas) {
  std::vector<std::string> falhas;
  for (const auto& entrada : EntradasLivroTEF(pPasta)) {
    if (!entrada.Ilegivel.empty() ||
        TransicaoLiquidacaoTEF(pEvento, entrada.Intencao, RelacaoVendaTEF(entrada.Venda(), pVenda), entrada.Informada,
                               entrada.Confirmada)
                .Acao != TAcaoLiquidacaoTEF::Encerrar)
      continue;
    // The ended sale's card: its mark until the POS's next word shows whose sale is at hand.
    if (pEvento == TEventoLiquidacaoTEF::VendaFinalizada) {
      std::string nsu;
      // The NSU is only for a later message, so failing to get it leaves it blank and does not
      // hold back the mark.
      try {
        if (pNSU) nsu = pNSU(entrada);
      } catch (const std::exception&) {
      }
      // Empty also for administrative and cancellation answers, which then fall through to the
      // deletion below.
      if (const std::string marca = MarcaFinalizadaTEF(entrada, nsu); !marca.empty()) {
        if (pMarcas) pMarcas->push_back(marca);
        continue;
      }
    }
    if (::unlink(entrada.Arquivo.c_str()) != 0 && errno != ENOENT)
      falhas.push_back(entrada.Arquivo + ": não pode ser apagado");
  }
  return falhas;
}

// Lists the entries the event still has work for: those whose action is neither to keep nor to
// close. Unreadable ones are returned whatever the table says, so that they are not forgotten; the
// caller tells them apart by Ilegivel.
std::vector<TEntradaLivroTEF> PendentesLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                                const TVendaLivroTEF& pVenda) {
  std::vector<TEntradaLivroTEF> pendentes;
  for (auto& entrada : EntradasLivroTEF(pPasta)) {
    // Worked out before the entry is moved into the list, and for unreadable entries too, with
    // their default fields.
    const auto acao =
        TransicaoLiquidacaoTEF(pEvento, entrada.Intencao, RelacaoVendaTEF(entrada.Venda(), pVenda),
                               entrada.Informada, entrada.Confirmada)
            .Acao;
    if (!entrada.Ilegivel.empty() || (acao != TAcaoLiquidacaoTEF::Manter && acao != TAcaoLiquidacaoTEF::Encerrar))
      pendentes.push_back(std::move(entrada));
  }
  return pendentes;
}

// Three outcomes: no value leaves the line as it is, an empty text clears it, and one character
// replaces it. Clearing an absent intention or repeating the current one gives no value, which
// spares AnotaEventoLivroTEF a rewrite.
std::optional<std::string> TextoNovaIntencaoTEF(char pNova, char pAtual) {
  if (pNova == kRetiraIntencaoTEF) return pAtual == kSemIntencaoTEF ? std::nullopt : std::optional<std::string>("");
  if ((pNova != kIntencaoConfirmarTEF && pNova != kIntencaoDesfazerTEF) || pNova == pAtual) return std::nullopt;
  return std::string(1, pNova);
}

bool InformadaAvisoTEF(const std::string& pLinha) {
  // An entry without the notice line counts as informed. EncerraDesfeitaLivroTEF is stricter and
  // wants the notice written.
  return pLinha.empty() || pLinha == std::string(1, kInformadaTEF);
}

void AnotaAvisoPDVLivroTEF(const std::string& pArquivo, TZUZiTEFArquivo* pConteudo, char pAviso) {
  const std::string informada(1, pAviso);
  // The caller's copy changes first, so that saving it later does not bring the old notice back.
  if (pConteudo) pConteudo->GravaInformacao(899, kLinhaAvisoPDVTEF, informada);
  // The file is read again instead of being overwritten with pConteudo, so lines that differ on
  // disk are kept. Read and write errors go to the caller, after the copy in memory has already
  // changed.
  TZUZiTEFArquivo conteudo;
  conteudo.LeArquivo(pArquivo);
  if (platform::Trim(conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString()) == informada) return;
  conteudo.GravaInformacao(899, kLinhaAvisoPDVTEF, informada);
  GravaArquivoSeguroTEF(conteudo, pArquivo);
}

}  // namespace vx::payment::gateways

namespace vx::payment::gateways {

namespace {

// Every mark of the kind (its extension) in the folder, read as an entry (its gateway from the
// entry's name it kept).
std::vector<TEntradaLivroTEF> MarcasTEF(const std::string& pPasta, const char* pExtensao) {
  std::vector<TEntradaLivroTEF> marcas;
  std::error_code erro;
  for (std::filesystem::directory_iterator i(pPasta, erro), fim; !erro && i != fim; i.increment(erro)) {
    const std::string nome = i->path().filename().string();
    if (!nome.ends_with(pExtensao) || !i->is_regular_file(erro)) continue;
    TEntradaLivroTEF marca;
    // The part up to ".tef" is the entry's old name: "ZUZi_CliSiTef_3.tef.<unique>.desfeita" gives
    // "ZUZi_CliSiTef_3.tef", from which the gateway is taken.
    marca.Arquivo = i->path().string();
    // "<entry>.tef.<unique>.desfeita"
    if (const auto tef = nome.find(".tef."); tef != std::string::npos) marca.Gateway = GatewayDoArquivo(nome.substr(0, tef + 4));
    // A mark that cannot be read is still listed. With its document blank it goes with whatever
    // sale is at hand, so it is reported or removed and does not linger unseen.
    try {
      TZUZiTEFArquivo conteudo;
      conteudo.LeArquivo(marca.Arquivo);
      marca.Documento = platform::Trim(conteudo.LeInformacao(899, kLinhaDocumentoVendaTEF).AsString());
      marca.Instancia = platform::Trim(conteudo.LeInformacao(899, kLinhaInstanciaVendaTEF).AsString());
      // The NSU, for the POS's message, in the reason's place.
      marca.Ilegivel = platform::Trim(conteudo.LeInformacao(899, kLinhaNSUDesfeitaTEF).AsString());
    } catch (const std::exception&) {
    }
    marcas.push_back(std::move(marca));
  }
  std::sort(marcas.begin(), marcas.end(),
            [](const TEntradaLivroTEF& a, const TEntradaLivroTEF& b) { return a.Arquivo < b.Arquivo; });
  return marcas;
}

// Makes a rename in the file's folder last through a crash, as far as the folder can be opened;
// failures are passed over because the rename itself has been done.
void SincronizaPastaTEF(const std::string& pArquivo) {
  const std::string pasta = std::filesystem::path(pArquivo).parent_path().string();
  if (const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

// Closes an entry whose function was undone. It becomes a mark when the POS has to hear of it,
// otherwise it is deleted, and an entry that can be neither renamed nor deleted raises.
void EncerraDesfeitaLivroTEF(const std::string& pArquivo, const std::string& pNSU) {
  // Stays false when the file cannot be read, so such an entry is deleted without a mark.
  bool marca = false;
  TZUZiTEFArquivo conteudo;
  try {
    conteudo.LeArquivo(pArquivo);
    const std::string aviso = platform::Trim(conteudo.LeInformacao(899, kLinhaAvisoPDVTEF).AsString());
    // Only a card the POS heard of (or may have): an approval nobody told it of, or an
    // administrative answer, leaves nothing to report.
    const std::string header = platform::Trim(conteudo.LeInformacao(0, 0).AsString());
    marca = (aviso == std::string(1, kInformadaTEF) || aviso == std::string(1, kAvisoIncertoTEF)) &&
            header != "ADM" && header != "CNC";
  } catch (const std::exception&) {
  }
  if (marca) {
    // The entry takes the NSU first (in place, atomically), then its mark's name: a crash
    // between leaves the entry, undone again at the next settling.
    try {
      // Should this write fail, the mark is still made, just without the NSU: the POS then hears
      // of the card with a blank number, which is better than not at all.
      conteudo.GravaInformacao(899, kLinhaNSUDesfeitaTEF, pNSU);
      GravaArquivoSeguroTEF(conteudo, pArquivo);
    } catch (const std::exception&) {
    }
    // A rename silently replaces an existing file. The unique part keeps an entry name used again
    // from wiping out an earlier mark that is not yet reported.
    const std::string destino = pArquivo + "." + NovaInstanciaVendaTEF() + kExtensaoDesfeitaTEF;
    if (std::rename(pArquivo.c_str(), destino.c_str()) == 0) {
      SincronizaPastaTEF(destino);
      return;
    }
  }
  if (::unlink(pArquivo.c_str()) != 0 && errno != ENOENT)
    throw EZUZiTEFArquivo("Erro ao apagar o arquivo:\r\n" + pArquivo);
}

std::vector<TEntradaLivroTEF> DesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                                bool pDaVenda) {
  std::vector<TEntradaLivroTEF> r;
  // A sale without a document is passed as no sale, so every mark then counts as another sale's:
  // pDaVenda true returns none of them and false returns all.
  for (auto& m : MarcasTEF(pPasta, kExtensaoDesfeitaTEF))
    if ((RelacaoVendaTEF(m.Venda(), pVenda, !pVenda.Documento.empty()) == TRelacaoVendaTEF::DaVenda) == pDaVenda)
      r.push_back(std::move(m));
  return r;
}

// Deletes the marks DesfeitasLivroTEF selects with the same arguments. A mark already gone is
// fine; those that stay are returned as messages.
std::vector<std::string> RemoveDesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                                 bool pDaVenda) {
  std::vector<std::string> falhas;
  for (const auto& m : DesfeitasLivroTEF(pPasta, pVenda, pDaVenda))
    if (::unlink(m.Arquivo.c_str()) != 0 && errno != ENOENT) falhas.push_back(m.Arquivo + ": não pode ser apagado");
  return falhas;
}

// Reporting uses up the marks: each is deleted as its text is added, so a second call finds
// nothing and returns an empty text. The caller has to pass the text on, since the folder no
// longer holds it.
std::string RelataDesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda) {
  std::string texto;
  for (const auto& m : DesfeitasLivroTEF(pPasta, pVenda)) {
    // Ilegivel carries the NSU here, as MarcasTEF put it there; two cards read "CliSiTef (NSU
    // 123); CliSiTef (NSU 124)".
    texto += (texto.empty() ? "" : "; ") + m.Gateway + " (NSU " + m.Ilegivel + ")";
    // Reported: the POS now knows; a mark that cannot go is reported again at the next end.
    ::unlink(m.Arquivo.c_str());
  }
  return texto.empty() ? "" : "Transação TEF desfeita, cobre novamente: " + texto;
}

}  // namespace vx::payment::gateways

namespace vx::payment::gateways {

namespace {

// Turns an entry into the mark of a finished sale. Returns an empty text for an answer that gets
// no mark and for a failure at any step. In those cases the file keeps its name, and
// EncerraLivroTEF goes on to delete it.
std::string MarcaFinalizadaTEF(const TEntradaLivroTEF& pEntrada, const std::string& pNSU) {
  TZUZiTEFArquivo conteudo;
  try {
    conteudo.LeArquivo(pEntrada.Arquivo);
    // (An administrative answer or a cancellation's own is no card the POS could cancel.)
    const std::string header = platform::Trim(conteudo.LeInformacao(0, 0).AsString());
    if (header == "ADM" || header == "CNC") return "";
    // The NSU first (in place, atomically), then the mark's name: a crash between leaves the
    // entry, which the end, said again, lets go again.
    conteudo.GravaInformacao(899, kLinhaNSUDesfeitaTEF, pNSU);
    // Unlike in EncerraDesfeitaLivroTEF, failing to write the NSU here gives up the mark
    // altogether.
    GravaArquivoSeguroTEF(conteudo, pEntrada.Arquivo);
  } catch (const std::exception&) {
    return "";
  }
  const std::string destino = pEntrada.Arquivo + "." + NovaInstanciaVendaTEF() + kExtensaoFinalizadaTEF;
  if (std::rename(pEntrada.Arquivo.c_str(), destino.c_str()) != 0) return "";
  SincronizaPastaTEF(destino);
  return destino;
}

// Whether the mark is of a sale of the document (a mark or a sale without one goes with any).
bool DoDocumentoTEF(const TEntradaLivroTEF& pMarca, const std::string& pDocumento) {
  // Both instances are passed blank, so the document alone decides: two attempts at the same
  // document match.
  return RelacaoVendaTEF({pMarca.Documento, ""}, {pDocumento, ""}) == TRelacaoVendaTEF::DaVenda;
}

}  // namespace

// With an empty document this returns all the finished marks, because a blank one differs from
// none.
std::vector<TEntradaLivroTEF> FinalizadasLivroTEF(const std::string& pPasta, const std::string& pDocumento) {
  std::vector<TEntradaLivroTEF> r;
  for (auto& m : MarcasTEF(pPasta, kExtensaoFinalizadaTEF))
    if (DoDocumentoTEF(m, pDocumento)) r.push_back(std::move(m));
  return r;
}

// Tells the POS which confirmed cards a sale still has. The marks are read and kept, so unlike
// RelataDesfeitasLivroTEF it can be asked again with the same answer.
std::string RelataFinalizadasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                      const std::function<std::string(const TEntradaLivroTEF&)>& pNSU) {
  std::string texto;
  for (const auto& m : FinalizadasLivroTEF(pPasta, pVenda.Documento))
    texto += (texto.empty() ? "" : "; ") + m.Gateway + " (NSU " + m.Ilegivel + ")";
  // Without a mark there is no report, even if confirmed entries of the sale exist; they only
  // complete a list that a mark has started.
  if (texto.empty()) return "";
  for (const auto& e : EntradasLivroTEF(pPasta)) {
    // Adds cards confirmed but not yet turned into marks. Here the instance counts as well, so an
    // entry of another attempt at the same document is left out.
    if (!e.Ilegivel.empty() || !e.Confirmada || RelacaoVendaTEF(e.Venda(), pVenda) != TRelacaoVendaTEF::DaVenda)
      continue;
    std::string nsu;
    try {
      // An entry does not have its NSU in Ilegivel as a mark does, so the callback supplies it; if
      // that fails, the card is still listed, with the number blank.
      if (pNSU) nsu = pNSU(e);
    } catch (const std::exception&) {
    }
    texto += "; " + e.Gateway + " (NSU " + nsu + ")";
  }
  return "Venda " + pVenda.Documento +
         " com transação TEF confirmada, não cancelada (cancele cada uma pelo seu cancelamento): " + texto;
}

// The path is all MarcaFinalizadaTEF uses of an entry, so the other fields stay at their defaults.
// Returns the mark's path, or an empty text when none was made.
std::string MarcaConfirmadaLivroTEF(const std::string& pArquivo, const std::string& pNSU) {
  TEntradaLivroTEF entrada;
  entrada.Arquivo = pArquivo;
  return MarcaFinalizadaTEF(entrada, pNSU);
}

// Clears the finished marks of other documents once a new one is at hand. Marks of this document
// or without one stay, and an empty pDocumento removes nothing, since it matches them all.
std::vector<std::string> RemoveFinalizadasLivroTEF(const std::string& pPasta, const std::string& pDocumento) {
  std::vector<std::string> falhas;
  for (const auto& m : MarcasTEF(pPasta, kExtensaoFinalizadaTEF))
    if (!DoDocumentoTEF(m, pDocumento) && ::unlink(m.Arquivo.c_str()) != 0 && errno != ENOENT)
      falhas.push_back(m.Arquivo + ": não pode ser apagado");
  return falhas;
}

}  // namespace vx::payment::gateways
