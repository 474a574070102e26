// The masker's public entry points and its scan: TMascarador walks the text once, masking
// card numbers first (mascara_cartoes.cpp), then named secrets (mascara_campos.cpp, by the words
// of mascara_segredos.cpp); each entry point then escapes what it gives (mascara_escape.cpp), a
// body's capped. What a thread logs again and again is masked once.
#include "core/settings/mascara_log.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/settings/log_writer.h"
#include "core/settings/mascara_interno.h"

namespace vx::core {

namespace mascara {

std::string TMascarador::Executa() {
  if (!Aplica()) return std::string(t_);
  return std::move(out_);
}

// Whether anything was masked; the masked text is then in Resultado().
bool TMascarador::Aplica() {
  // Card numbers first, in the text as received, whatever word precedes them: a secret's
  // value ends where its field ends, which may fall inside a grouped number
  // ("CARTAO=4111 1111 1111 1111", "Cartao=credito:4917 6100 0000 0000"), and once that value
  // is hidden the digits after it are too few to tell a card number by themselves.
  if (!soNumeros_) {
    TMascarador numeros(t_, true);
    if (numeros.Aplica()) {
      numeros_ = std::move(numeros.out_);
      t_ = numeros_;
      numerosMascarados_ = true;
    }
  }
  Percorre();
  if (out_.empty()) {
    if (!numerosMascarados_) return false;
    out_ = std::move(numeros_);
    return true;
  }
  Copia(t_.size());
  return true;
}

void TMascarador::Percorre() {
  while (i_ < t_.size()) {
    const char c = t_[i_];
    if (Digito(c)) {
      Digitos();
    } else if (soNumeros_) {
      ++i_;
    } else if (Letra(c) || c == '_') {
      Nome();
    } else if (c == '>' || (c == '&' && t_.compare(i_, 4, "&gt;") == 0)) {
      FechaTag(c == '>' ? 1 : 4);
    } else if (c == '<') {
      // A new tag: whatever the previous one was waiting for is over.
      pendente_ = TSegredo::Nenhum;
      tag_ = {};
      ++i_;
    } else {
      size_t k = i_ + 1;
      while (k < t_.size() && !Interessa(t_[k])) ++k;
      i_ = k;
    }
  }
}

}  // namespace mascara

std::string MascaraDadosSensiveis(std::string_view pTexto) { return mascara::TMascarador(pTexto).Executa(); }

namespace {

constexpr std::size_t kMargem = 4096;

// A POS sends its short bodies (the communication check above all) the same again and
// again, and the service logs them in the same entries: what the thread made of the last
// few texts of each kind is kept and given again for the same text, so that a body is masked
// once, not once for its log text and again in each entry that carries it. Only a text with
// nothing to mask is kept, so no secret outlives its call.
class TLembrados {
 public:
  static constexpr std::size_t kCurtoMaximo = 4096;
  // The log text kept for pTexto, or null.
  const std::string* Busca(std::string_view pTexto) const {
    for (const TLembrado& l : lembrados_)
      if (l.Usado && l.Texto == pTexto) return &l.Log;
    return nullptr;
  }
  void Guarda(std::string_view pTexto, std::string_view pLog) {
    TLembrado& l = lembrados_[proximo_];
    proximo_ = (proximo_ + 1) % lembrados_.size();
    l.Texto.assign(pTexto);
    l.Log.assign(pLog);
    l.Usado = true;
  }

 private:
  struct TLembrado {
    std::string Texto, Log;
    bool Usado = false;
  };
  std::array<TLembrado, 4> lembrados_;
  std::size_t proximo_ = 0;
};
thread_local TLembrados tCorposLembrados;
// Per way of writing lines (see AnexaEntradaDeLog's pLinhasVazias).
thread_local std::array<TLembrados, 2> tEntradasLembradas;

}  // namespace

void PreparaMascaraDaThread() {
  (void)tCorposLembrados.Busca({});
  (void)tEntradasLembradas[0].Busca({});
}

void AnexaEntradaDeLog(std::string& pSaida, std::string_view pTexto, bool pLinhasVazias) {
  TLembrados& lembradas = tEntradasLembradas[pLinhasVazias];
  const bool curta = pTexto.size() <= TLembrados::kCurtoMaximo;
  if (curta)
    if (const std::string* log = lembradas.Busca(pTexto)) return void(pSaida += *log);
  mascara::TMascarador mascarador(pTexto);
  const bool mascarou = mascarador.Aplica();
  const size_t inicio = pSaida.size();
  mascara::AnexaLinhasEscapadas(pSaida, mascarou ? std::string_view(mascarador.Resultado()) : pTexto, pLinhasVazias);
  if (curta && !mascarou) lembradas.Guarda(pTexto, std::string_view(pSaida).substr(inicio));
}

std::string TextoParaLog(std::string_view pTexto) {
  // A short text from a client (a port, a name) may carry a card number as well.
  const std::string mascarado = MascaraDadosSensiveis(pTexto);
  return mascara::Escapado(mascarado, mascarado.size());
}

std::size_t InicioCorpoSeguro() { return kLimiteCorpoLog + kMargem; }

std::string CorpoSeguroParaLog(std::string_view pCorpo) { return CorpoSeguroParaLog(pCorpo, pCorpo.size()); }

std::string CorpoSeguroParaLog(std::string_view pInicio, std::size_t pTamanho) {
  // Masked before it is cut, with room past the cap, so that the cut falls in text already masked.
  const std::string_view visto = pInicio.substr(0, std::min({pInicio.size(), pTamanho, InicioCorpoSeguro()}));
  const bool curto = visto.size() == pTamanho && pTamanho <= TLembrados::kCurtoMaximo;
  if (curto)
    if (const std::string* log = tCorposLembrados.Busca(visto)) return *log;
  std::string mascarado = MascaraDadosSensiveis(visto);
  const bool nadaMascarado = mascarado == visto;
  std::string log = mascara::Escapado(mascarado, pTamanho);
  if (curto && nadaMascarado) tCorposLembrados.Guarda(visto, log);
  return log;
}

}  // namespace vx::core
