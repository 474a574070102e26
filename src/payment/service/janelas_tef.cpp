/*
 * Turns keys, typed characters, clicks and clock ticks into the state of three modal windows, each
 * of which ends when a result other than mrNone is stored. Mostrar hands the window to the
 * operator seam and keeps the result that comes back. In the prompt every edit passes through
 * AoMudar, which rebuilds the shown text, while Resposta derives the plain answer from that text,
 * so the two stay in step. AoMostrar must run before input arrives, because it sets the menu's
 * first selection, the zero amount and the message's deadline.
 */
#include "payment/service/janelas_tef.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "payment/gateways/tef_log.h"
#include "validation/formatacao.h"

namespace vx::payment {

namespace {

// The text's digits as a whole number (at most 18 of them, the rest ignored).
int64_t DigitosCampoTEF(const std::string& pTexto) {
  // Eighteen digits always fit in int64_t, so the multiplication cannot overflow. "R$ 12,34" gives
  // 1234, and text without digits gives 0.
  int64_t valor = 0;
  int n = 0;
  for (char c : pTexto)
    if (c >= '0' && c <= '9' && n < 18) {
      valor = valor * 10 + (c - '0');
      ++n;
    }
  return valor;
}

// Cents as "inteiro" + decimal + two digits, with the thousands separator when given.
std::string CentavosCampoTEF(int64_t pCentavos, char pDecimal, char pMilhar) {
  std::string inteiro = std::to_string(pCentavos / 100);
  // Working from the right keeps the positions still to be visited valid: 123456789 cents gives
  // "1234567", then "1234.567", then "1.234.567".
  if (pMilhar != '\0')
    for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(std::size_t(i), 1, pMilhar);
  const int resto = static_cast<int>(pCentavos % 100);
  return inteiro + pDecimal + char('0' + resto / 10) + char('0' + resto % 10);
}

}  // namespace

int TJanelaTEF::Mostrar() {
  FModalResult = core::Janela(*this);
  return FModalResult;
}

int TJanelaTEF::ContaLinhas(const std::string& pTexto) {
  // Counts breaks, not lines. A "\r\n" pair counts once through its '\r'; '\n' is counted only
  // when the text has no '\r'.
  const auto cr = std::count(pTexto.begin(), pTexto.end(), '\r');
  return static_cast<int>(cr > 0 ? cr : std::count(pTexto.begin(), pTexto.end(), '\n'));
}

void TJanelaTEF::Tecla(TTeclaTEF pTecla) {
  switch (pTecla) {
    case TTeclaTEF::tkF12: Fecha(mrOk); break;
    case TTeclaTEF::tkF9: Fecha(mrCancel); break;
    case TTeclaTEF::tkEsc: Fecha(mrRetry); break;
    case TTeclaTEF::tkEnter: break;
  }
}

// --- menu ---

void TfrmMenuTEF::SetTitulo(const std::string& pTitulo) {
  FTitulo = pTitulo;
  FCaption = pTitulo;
  FLinhasExtras = ContaLinhas(pTitulo);
}

void TfrmMenuTEF::AoMostrar() {
  if (!Opcoes.empty()) ItemSelecionado = 0;
  FNumeroPressionado = false;
}


void TfrmMenuTEF::Caractere(char pTecla) {
  // Set before the search because Clique reads it to decide whether this keystroke also confirms.
  FNumeroPressionado = pTecla >= '0' && pTecla <= '9';
  // Typing moves the selection to the first option that starts with the character, and
  // the list reports that as a click.
  for (std::size_t i = 0; i < Opcoes.size(); ++i)
    if (!Opcoes[i].empty() && std::toupper(static_cast<unsigned char>(Opcoes[i][0])) ==
                                  std::toupper(static_cast<unsigned char>(pTecla))) {
      Clique(static_cast<int>(i));
      return;
    }
}

void TfrmMenuTEF::Clique(int pIndice) {
  if (pIndice >= 0 && pIndice < static_cast<int>(Opcoes.size())) ItemSelecionado = pIndice;
  // With shortcuts on, typing "2" selects the first option starting with 2 and closes at once; a
  // letter only moves the selection.
  if (UsaTeclasDeAtalho && FNumeroPressionado) Fecha(mrOk);
}

// What a window shows is logged when nobody is there to see it: card data is masked as in
// every card payment log line.
std::string TfrmMenuTEF::Descricao() const {
  std::string texto = "Menu: " + FTitulo;
  for (const auto& opcao : Opcoes) texto += "\r\n" + opcao;
  return gateways::FiltraCartaoLogTEF(texto);
}

std::string TFrmObtemCampoTEF::Descricao() const { return gateways::FiltraCartaoLogTEF("Campo: " + FTitulo); }

std::string TfrmExibeMensagemTEF::Descricao() const {
  return gateways::FiltraCartaoLogTEF("Mensagem TEF (" + FTitulo + "): " + FMensagem);
}

// --- field prompt ---

void TFrmObtemCampoTEF::SetTitulo(const std::string& pTitulo) {
  FTitulo = pTitulo;
  FLinhasExtras = ContaLinhas(pTitulo);
}

void TFrmObtemCampoTEF::SetMascara(const std::string& pMascara) {
  if (pMascara == FMascara) return;
  FMascara = pMascara;
  std::replace(FMascara.begin(), FMascara.end(), '@', '*');
}

std::string TFrmObtemCampoTEF::Resposta() const {
  // The shown "R$ 1.234,56" is answered as "1234.56", with no prefix or thousands separator.
  if (TipoCampo == tcoCurrency) return CentavosCampoTEF(DigitosCampoTEF(FTexto), '.', '\0');
  if (!FMascara.empty()) return validation::RemoverMascara(FTexto, FMascara);
  return FTexto;
}

void TFrmObtemCampoTEF::SetResposta(const std::string& pValor) {
  FTexto = pValor;
  AoMudar();
}

void TFrmObtemCampoTEF::AoMostrar() {
  if (TipoCampo == tcoCurrency) SetResposta("R$ 0,00");
}

// Rebuilds the whole text from its digits after each edit, so an amount fills from the right:
// typing 5 after "R$ 0,12" gives "R$ 0,125", read as 125 cents and shown as "R$ 1,25". Erasing
// shifts it back the same way.
void TFrmObtemCampoTEF::AoMudar() {
  if (TipoCampo == tcoCurrency)
    FTexto = "R$ " + CentavosCampoTEF(DigitosCampoTEF(FTexto), ',', '.');
  else if (!FMascara.empty())
    FTexto = validation::FormatarMascaraDinamica(validation::RemoverMascara(FTexto, FMascara), FMascara);
}

void TFrmObtemCampoTEF::Caractere(char pTecla) {
  if (SomenteLeitura) return;
  if (pTecla == '\b') {
    if (!FTexto.empty()) FTexto.pop_back();
    AoMudar();
    return;
  }
  // Without this, Enter would be stored as text in a tcoString field, which accepts any other
  // character.
  if (pTecla == '\r') return;
  const bool digito = pTecla >= '0' && pTecla <= '9';
  const bool letra = std::isalpha(static_cast<unsigned char>(pTecla)) != 0;
  switch (TipoCampo) {
    case tcoNumeric:
    case tcoCurrency:
      if (!digito) return;
      break;
    case tcoAlfa:
      if (!letra) return;
      break;
    case tcoAlfaNum:
      if (!digito && !letra) return;
      break;
    case tcoString: break;
  }
  if ((TipoCampo == tcoAlfa || TipoCampo == tcoAlfaNum) && pTecla >= 'a' && pTecla <= 'z')
    pTecla = static_cast<char>(pTecla - 'a' + 'A');
  // Measured on the answer rather than the shown text, so the "R$ " prefix does not use up the
  // limit.
  if (TamanhoMaximo > 0 && static_cast<int>(Resposta().size()) >= TamanhoMaximo) return;
  FTexto += pTecla;
  AoMudar();
}

// Only mrOk is checked for length; cancel and back close with any text. A refusal leaves
// FModalResult untouched, so the window stays open for correction.
void TFrmObtemCampoTEF::Fecha(int pResultado) {
  FRecusa.clear();
  if (pResultado == mrOk) {
    const int tamanho = static_cast<int>(Resposta().size());
    if (TamanhoMinimo > 0 && tamanho < TamanhoMinimo)
      FRecusa = "O Tamanho Mínimo para este campo e: " + std::to_string(TamanhoMinimo);
    else if (TamanhoMaximo > 0 && tamanho > TamanhoMaximo)
      FRecusa = "O Tamanho Maximo para este campo e: " + std::to_string(TamanhoMaximo);
    if (!FRecusa.empty()) {
      core::Pergunta(FRecusa, FCaption, core::TOperadorBotoes::obOK);
      return;
    }
  }
  FModalResult = pResultado;
}

// --- message or question ---

TfrmExibeMensagemTEF::TfrmExibeMensagemTEF(const std::string& pTitulo, const std::string& pMensagem,
                                           int pTempoEspera, bool pPergunta, bool pExibeIcon)
    : FTitulo(pTitulo), FMensagem(pMensagem), FTempoEspera(pTempoEspera), FPergunta(pPergunta), FExibeIcon(pExibeIcon) {
  FCaption = FTitulo;
  // An empty title also counts as all spaces, so it is hidden too.
  FTituloVisivel = !std::all_of(FTitulo.begin(), FTitulo.end(), [](char c) { return c == ' '; });
  FLinhasExtras = ContaLinhas(FMensagem);
}

void TfrmExibeMensagemTEF::AoMostrar(Relogio::time_point pAgora) {
  // A question never times out: it needs an explicit yes or no.
  FTimerAtivo = FTempoEspera > 0 && !FPergunta;
  if (FTimerAtivo) FFinalEspera = pAgora + std::chrono::milliseconds(FTempoEspera);
}

void TfrmExibeMensagemTEF::Tick(Relogio::time_point pAgora) {
  // The Aberta check keeps a late tick from replacing the result the operator already chose.
  if (!FTimerAtivo || !Aberta()) return;
  // The cast drops fractions: 2.4 seconds left shows "OK (2)", and less than one second left
  // closes the window.
  const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(FFinalEspera - pAgora).count();
  if (segundos > 0) {
    FCaptionOK = "OK (" + std::to_string(segundos) + ")";
  } else {
    FTimerAtivo = false;
    Fecha(mrOk);
  }
}

void TfrmExibeMensagemTEF::AbortarTempoEspera() {
  FTimerAtivo = false;
  FCaptionOK = "OK";
}

void TfrmExibeMensagemTEF::Tecla(TTeclaTEF pTecla) {
  switch (pTecla) {
    case TTeclaTEF::tkF12: Fecha(FPergunta ? mrYes : mrOk); break;
    case TTeclaTEF::tkF9:
    // A plain message ignores F9, Esc and Enter; among the keys, only F12 closes it.
    case TTeclaTEF::tkEsc:
      if (FPergunta) Fecha(mrNo);
      break;
    case TTeclaTEF::tkEnter:
      if (FPergunta) Fecha(mrYes);
      break;
  }
}

}  // namespace vx::payment
