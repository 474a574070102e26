#pragma once
// The operator's card payment windows as their own logic: the option menu, the field
// prompt and the message or question. Whoever shows one (a toolkit window, a test's
// script, or nobody) hands it keys, clicks and clock ticks through the operator seam until
// it closes itself with its modal result.
#include <chrono>
#include <string>
#include <vector>

#include "core/operador.h"
#include "payment/resultado_modal.h"

namespace vx::payment {

// The window-level keys; everything else arrives as a typed character.
enum class TTeclaTEF { tkF12, tkF9, tkEsc, tkEnter };
enum TTipoCampo : int { tcoString = 0, tcoNumeric = 1, tcoCurrency = 2, tcoAlfa = 3, tcoAlfaNum = 4 };

class TJanelaTEF : public core::IJanelaOperador {
 public:
  int ModalResult() const { return FModalResult; }
  bool Aberta() const { return FModalResult == mrNone; }
  const std::string& Caption() const { return FCaption; }
  // Text lines the window grew by for its title or message.
  int LinhasExtras() const { return FLinhasExtras; }
  // The menu's and the prompt's keys: F12 OK, F9 cancel, Esc back.
  virtual void Tecla(TTeclaTEF pTecla);
  // Shows it modally through the operator seam; the modal result.
  int Mostrar();

 protected:
  static int ContaLinhas(const std::string& pTexto);
  // A button's click closes the window with its result (even a hidden button's).
  virtual void Fecha(int pResultado) { FModalResult = pResultado; }
  int FModalResult = mrNone;
  std::string FCaption;
  int FLinhasExtras = 0;
};

class TfrmMenuTEF : public TJanelaTEF {
 public:
  TfrmMenuTEF() { FCaption = "Menu de Opções do TEF"; }
  const std::string& Titulo() const { return FTitulo; }
  void SetTitulo(const std::string& pTitulo);
  std::vector<std::string> Opcoes;
  int ItemSelecionado = -1;
  bool UsaTeclasDeAtalho = false;
  bool VoltarVisivel = true;

  void AoMostrar();
  // A character typed in the list: a digit with shortcuts on chooses the option it starts.
  void Caractere(char pTecla);
  // A click in the list on an item (also the one typing raises).
  void Clique(int pIndice);

  std::string Descricao() const override;
  int ResultadoSemOperador() const override { return mrCancel; }

 private:
  std::string FTitulo;
  bool FNumeroPressionado = false;
};

class TFrmObtemCampoTEF : public TJanelaTEF {
 public:
  TFrmObtemCampoTEF() { FCaption = "Obter dados Solicitados pelo TEF"; }
  const std::string& Titulo() const { return FTitulo; }
  void SetTitulo(const std::string& pTitulo);
  int TamanhoMinimo = 0;
  int TamanhoMaximo = 0;
  TTipoCampo TipoCampo = tcoString;
  bool Ocultar = false;
  bool SomenteLeitura = false;
  bool VoltarVisivel = true;
  const std::string& Mascara() const { return FMascara; }
  void SetMascara(const std::string& pMascara);
  // The edit's text as shown (typing hidden or not).
  const std::string& Texto() const { return FTexto; }
  std::string TextoExibido() const { return Ocultar ? std::string(FTexto.size(), '*') : FTexto; }
  std::string Resposta() const;
  void SetResposta(const std::string& pValor);
  // The text of the last refusal to close ("" when none).
  const std::string& Recusa() const { return FRecusa; }

  void AoMostrar();
  // One typed character, through the key filter; '\b' erases the last one.
  void Caractere(char pTecla);

  std::string Descricao() const override;
  int ResultadoSemOperador() const override { return mrCancel; }

 protected:
  void Fecha(int pResultado) override;

 private:
  void AoMudar();
  std::string FTitulo;
  std::string FMascara;
  std::string FTexto;
  std::string FRecusa;
};

class TfrmExibeMensagemTEF : public TJanelaTEF {
 public:
  using Relogio = std::chrono::steady_clock;
  TfrmExibeMensagemTEF(const std::string& pTitulo, const std::string& pMensagem, int pTempoEspera, bool pPergunta,
                       bool pExibeIcon);
  const std::string& Titulo() const { return FTitulo; }
  bool TituloVisivel() const { return FTituloVisivel; }
  const std::string& Mensagem() const { return FMensagem; }
  bool Pergunta() const { return FPergunta; }
  bool ExibeIcon() const { return FExibeIcon; }
  int TempoEspera() const { return FTempoEspera; }
  const std::string& CaptionOK() const { return FCaptionOK; }
  bool OKVisivel() const { return !FPergunta; }
  bool TimerAtivo() const { return FTimerAtivo; }

  void AoMostrar(Relogio::time_point pAgora = Relogio::now());
  // One tick of the one-a-second timer.
  void Tick(Relogio::time_point pAgora = Relogio::now());
  void Clique() { AbortarTempoEspera(); }
  void AbortarTempoEspera();
  void Tecla(TTeclaTEF pTecla) override;

  std::string Descricao() const override;
  int ResultadoSemOperador() const override { return FPergunta ? mrNo : mrOk; }

 private:
  std::string FTitulo, FMensagem, FCaptionOK = "OK";
  int FTempoEspera = 0;
  bool FPergunta = false, FExibeIcon = false, FTituloVisivel = false, FTimerAtivo = false;
  Relogio::time_point FFinalEspera;
};

}  // namespace vx::payment
