/*
 * Operates a fiscal printer through a replaceable driver object. The component keeps what must
 * outlive a driver (model, active flag, event handlers, device, tag processor), while most
 * settings live in the driver and are copied across when the model changes. A locked registry
 * supplies the factory for each model. A model has to be chosen while the printer is inactive and
 * before activation; activation with no port, or with "procurar", starts a port search, which
 * activates the printer on one candidate after another. Commands first set the log label and then
 * call the driver, and formatting tags are offered to the driver before the component's own
 * fallback.
 */
#include "fiscalprinter/component/ecf.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/files/ead.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

// --- the model drivers -------------------------------------------------------------------------

namespace {

// The lock and the map are function-local statics, built on first use, so a driver that registers
// while other globals are still being initialised finds them ready. Registro() takes no lock
// itself: whoever calls it must already hold this one.
std::mutex& RegistroLock() {
  static std::mutex m;
  return m;
}
std::map<DUVIvUZEModelo, TFabricaDriverECF>& Registro() {
  static std::map<DUVIvUZEModelo, TFabricaDriverECF> r;
  return r;
}
// Returns a copy of the factory taken under the lock, or an empty one for an unregistered model.
// The caller runs the copy after the lock is released, so a factory may use the registry without
// deadlocking on this non-recursive mutex.
TFabricaDriverECF FabricaDe(DUVIvUZEModelo modelo) {
  std::lock_guard lock(RegistroLock());
  const auto it = Registro().find(modelo);
  return it == Registro().end() ? nullptr : it->second;
}


}  // namespace

// Sets or replaces the factory of a model, or removes it when given an empty one, and returns the
// previous factory so that the caller can register it again later. The entry emptied by the move
// is overwritten or erased under the same lock, so no other thread sees it.
TFabricaDriverECF RegistraDriverECF(DUVIvUZEModelo modelo, TFabricaDriverECF fabrica) {
  std::lock_guard lock(RegistroLock());
  TFabricaDriverECF anterior;
  if (const auto it = Registro().find(modelo); it != Registro().end()) anterior = std::move(it->second);
  if (fabrica)
    Registro()[modelo] = std::move(fabrica);
  else
    Registro().erase(modelo);
  return anterior;
}

// ecfNenhum counts as available without a registered factory, because SetModelo gives it the plain
// DUVIvUZEClass; Ativar refuses that model by a check of its own.
bool DriverECFDisponivel(DUVIvUZEModelo modelo) { return modelo == ecfNenhum || FabricaDe(modelo) != nullptr; }

// The source of port names for AcharPorta, which hands CallOr the device's own port listing as the
// alternative. The static lives for the whole process, so what is set here holds for all
// components.
platform::Seam<std::vector<std::string>()>& PortasSeriaisECF() {
  static platform::Seam<std::vector<std::string>()> seam("");
  return seam;
}

// Null comes back both for a null driver and for a driver whose owner is not a DUVIvUZE, so
// callers have to test the result.
DUVIvUZE* GetECFComponente(DUVIvUZEClass* driver) {
  return driver == nullptr ? nullptr : dynamic_cast<DUVIvUZE*>(&driver->Owner());
}

// --- life cycle --------------------------------------------------------------------------------

DUVIvUZE::DUVIvUZE() {
  fsDevice.SetName("ZUZiDevice");
  fsDevice.SetPorta("COM1");
  fsConfigBarras.MostrarCodigo = true;
  // Tags and descriptions are parallel lists matched by position, so an entry added to one needs
  // its partner at the same place in the other. The last argument is false for tags that stand
  // alone, handled by TraduzirTag, and true for tags that enclose content, handled by
  // TraduzirTagBloco.
  fsTagProcessor.AddTags({"<e>", "</e>", "<a>", "</a>", "<n>", "</n>", "<s>", "</s>", "<c>", "</c>", "<i>", "</i>",
                          "</fn>"},
                         {"Liga Expandido", "Desliga Expandido", "Liga Altura Dupla", "Desliga Altura Dupla",
                          "Liga Negrito", "Desliga Negrito", "Liga Sublinhado", "Desliga Sublinhado",
                          "Liga Condensado", "Desliga Condensado", "Liga Italico", "Desliga Italico", "Fonte Normal"},
                         false);
  fsTagProcessor.AddTags({"</linha_simples>", "</linha_dupla>", "</pular_linhas>"},
                         {"Imprime Linha Simples", "Imprime Linha Dupla",
                          "Pula N Linhas de acordo com propriedade do componente"},
                         false);
  fsTagProcessor.AddTags({"<ad>", "<ae>", "<ce>"},
                         {"Texto Alinhado a Direita", "Texto Alinhado a Esquerda", "Texto Centralizado"}, true);
  fsTagProcessor.AddTags(
      {"<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>", "<upca>", "<upce>",
       "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>"},
      {"Cod.Barras EAN8 - 7 numeros e 1 dig.verificador", "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador",
       "Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre",
       "Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR",
       "Cod.Barras Code11 - apenas números, tamanho livre",
       "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre",
       "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre",
       "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre",
       "Cod.Barras UPCA - 11 numeros e 1 dig.verificador", "Cod.Barras UPCE - 11 numeros e 1 dig.verificador",
       "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre",
       "Cod.Barra MSI - Apenas números, 1 dígito verificador", "Cod.Barras Code128 - Subtipo A",
       "Cod.Barras Code128 - Subtipo B (padrão) = <code128>", "Cod.Barras Code128 - Subtipo C (informar valores em BCD)",
       "Cod.Barras QrCode"},
      true);
  // Both callbacks capture this and reach the driver through fsECF at call time, so they stay
  // valid when SetModelo swaps the driver, but they would dangle if the component were moved to
  // another address.
  fsTagProcessor.SetOnTraduzirTag([this](const std::string& tag, std::string& resposta) { resposta = TraduzirTag(tag); });
  fsTagProcessor.SetOnTraduzirTagBloco([this](const std::string& tag, const std::string& conteudo,
                                              std::string& resposta) { resposta = TraduzirTagBloco(tag, conteudo); });
  // The plain driver stands in until a model is chosen, because the methods below dereference
  // fsECF without a null check.
  fsECF = std::make_unique<DUVIvUZEClass>(this);
}

DUVIvUZE::~DUVIvUZE() {
  try {
    Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a printer that fails to close must not stop the release
  }
  // Released by hand after the deactivation, which still needs the driver, and before the members
  // go, since the driver was built with a pointer to this component.
  fsECF.reset();
}

// Copies the component's handlers into the current driver. A driver made by SetModelo starts
// without them, so leaving out this call would silence the events after a change of model.
void DUVIvUZE::AplicaEventos() {
  fsECF->SetOnMsgAguarde(fsOnMsgAguarde);
  fsECF->SetOnMsgPoucoPapel(fsOnMsgPoucoPapel);
  fsECF->SetOnMsgRetentar(fsOnMsgRetentar);
  fsECF->SetOnAguardandoRespostaChange(fsOnAguardandoRespostaChange);
  fsECF->SetOnGravarLog(fsOnGravarLog);
}

// Replaces the driver by one for the new model and carries the settings over. Asking for the
// current model does nothing, even while active; a real change while active is refused, and so is
// ecfECFVirtual.
void DUVIvUZE::SetModelo(DUVIvUZEModelo AValue) {
  if (AValue == fsModelo) return;
  if (fsAtivo) throw EZUZiECFErro("Não é possível mudar o Modelo com o ECF Ativo");
  if (AValue == ecfECFVirtual) throw EZUZiECFErro("ZUZiECF.ECFVirtual não foi atribuido");

  // What the point of sale set stays; the rest returns to the new driver's defaults.
  DUVIvUZEClass& velho = *fsECF;
  // All values are taken by copy, because velho and the footer reference r point into the driver
  // that is destroyed further down.
  const bool retentar = velho.Retentar(), controlePorta = velho.ControlePorta();
  const int32_t timeOut = velho.GetTimeOut(), intervalo = velho.IntervaloAposComando();
  const bool bloqueia = velho.BloqueiaMouseTeclado();
  const std::string msgAguarde = velho.MsgAguarde(), msgTrabalhando = velho.MsgTrabalhando();
  const std::string operador = velho.Operador(), msgRelatorio = velho.MsgRelatorio();
  const int32_t pausa = velho.PausaRelatorio(), linhasEntreCupons = velho.LinhasEntreCupons();
  const int32_t maxLinhasBuffer = velho.MaxLinhasBuffer();
  const bool porQtd = velho.ArredondaPorQtd(), itemMFD = velho.ArredondaItemMFD();
  const int32_t decPreco = velho.DecimaisPreco(), decQtd = velho.DecimaisQtd();
  const std::string arqLog = velho.ArqLOG();
  const bool exibe = velho.ExibeMensagem();
  const int32_t tempoInicio = velho.TempoInicioMsg(), msgPoucoPapel = velho.MsgPoucoPapel();
  const bool descricaoGrande = velho.DescricaoGrande(), ignorarTags = velho.IgnorarTagsFormatacao();
  DUVIvUZERodape& r = velho.InfoRodapeCupom();
  const bool cupomMania = r.CupomMania, minasLegal = r.MinasLegal, paraibaLegal = r.ParaibaLegal;
  const std::string md5 = r.MD5();
  const bool notaImprimir = r.NotaLegalDF().Imprimir, credito = r.NotaLegalDF().ProgramaDeCredito;
  const bool restauranteImprimir = r.Restaurante().Imprimir;

  // The old driver goes before the new one is built, so two drivers never exist at once for this
  // component and its single device.
  fsECF.reset();
  const TFabricaDriverECF fabrica = FabricaDe(AValue);
  // A model without a factory is still accepted and gets the plain driver; it is Ativar that later
  // reports the missing one.
  fsECF = fabrica ? fabrica(this) : std::make_unique<DUVIvUZEClass>(this);

  DUVIvUZEClass& novo = *fsECF;
  novo.SetRetentar(retentar);
  novo.SetControlePorta(controlePorta);
  novo.SetTimeOut(timeOut);
  novo.SetIntervaloAposComando(intervalo);
  // These two go through the component's setters on purpose. SetTempoInicioMsg caps the value at
  // the timeout, so the timeout has to be restored first, and SetOperador marks the operator for
  // identification when the name differs from the new driver's default.
  SetTempoInicioMsg(tempoInicio);
  SetOperador(operador);
  novo.SetMsgAguarde(msgAguarde);
  novo.SetMsgTrabalhando(msgTrabalhando);
  novo.SetMsgRelatorio(msgRelatorio);
  novo.SetPausaRelatorio(pausa);
  novo.SetLinhasEntreCupons(linhasEntreCupons);
  novo.SetMaxLinhasBuffer(maxLinhasBuffer);
  novo.SetArredondaPorQtd(porQtd);
  novo.SetArredondaItemMFD(itemMFD);
  novo.SetDecimaisPreco(decPreco);
  novo.SetArqLOG(arqLog);
  novo.SetDecimaisQtd(decQtd);
  novo.SetExibeMensagem(exibe);
  novo.SetBloqueiaMouseTeclado(bloqueia);
  novo.SetMsgPoucoPapel(msgPoucoPapel);
  AplicaEventos();
  novo.SetDescricaoGrande(descricaoGrande);
  novo.SetIgnorarTagsFormatacao(ignorarTags);
  DUVIvUZERodape& n = novo.InfoRodapeCupom();
  n.CupomMania = cupomMania;
  n.MinasLegal = minasLegal;
  n.ParaibaLegal = paraibaLegal;
  n.SetMD5(md5);
  n.NotaLegalDF().Imprimir = notaImprimir;
  n.NotaLegalDF().ProgramaDeCredito = credito;
  n.Restaurante().Imprimir = restauranteImprimir;
  fsModelo = AValue;
}

void DUVIvUZE::SetAtivo(bool AValue) {
  if (AValue)
    Ativar();
  else
    Desativar();
}

// Needs a chosen model with a registered driver and does nothing when already active. The checks
// come before any port is touched, so a wrong setup fails with its own message and not as a
// communication error.
void DUVIvUZE::Ativar() {
  if (fsAtivo) return;
  if (fsModelo == ecfNenhum) throw EZUZiECFErro("Modelo não definido");
  if (!DriverECFDisponivel(fsModelo))
    throw EZUZiECFErro("Modelo " + ModeloToStr(fsModelo) + " não disponível neste sistema: o driver " +
                       ClasseDriverModelo(fsModelo) + " ainda não foi construído");
  const std::string porta = platform::LowerAscii(Porta());
  // AcharPorta calls Ativar again for each port it tries. Those inner calls find a real port name
  // set and so skip this line, which keeps the search from nesting.
  if (porta.empty() || porta == "procurar") AcharPorta(3);
  fsECF->Ativar();
  // The flag goes up before the state is read: if that read throws, a later Desativar still closes
  // the printer instead of returning at once.
  fsAtivo = true;
  GetEstadoClass();
  if (fsIdentificarOperador) {
    try {
      IdentificaOperador(Operador());
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the operator's name never stops the activation
    }
  }
}

// Activates the printer if needed, shows its identification and returns it to the state it was in
// before. An error on the way restores that state too and then reaches the caller.
bool DUVIvUZE::TestarDialog() {
  const bool ativo = fsAtivo;
  auto volta = [&] {
    // The result is read before the state is put back: a printer that was off and activated well
    // gives true and is then switched off again.
    const bool resultado = fsAtivo;
    SetAtivo(ativo);
    return resultado;
  };
  try {
    if (!fsAtivo) Ativar();
    const std::string serie = GetNumSerieClass();
    const std::string numero = GetNumECFClass();
    const platform::TDateTime dataHora = GetDataHoraClass();
    const std::string texto = "Impressora: " + fsECF->GetModeloStr() + "\r\nVersão: " + GetNumVersaoClass() +
                              "\r\nColunas: " + std::to_string(fsECF->Colunas()) + "\r\n\r\nNumero de Serie: " + serie +
                              "\r\nNumero do ECF: " + numero +
                              "\r\nData / Hora: " + core::FormatDateTime("dd/mm/yyyy hh:nn:ss ", dataHora);
    core::Informacao(texto);
  } catch (...) {
    volta();
    throw;
  }
  return volta();
}

// The flag drops only after the driver has closed, so when the driver throws, the component still
// counts as active and the call can be repeated.
void DUVIvUZE::Desativar() {
  if (!fsAtivo) return;
  fsECF->SetComandoLOG(core::DateToStr(platform::Now()) + " Desativar");
  fsECF->Desativar();
  fsAtivo = false;
}

// Reads the printer's state with paper-out errors ignored, so that a lack of paper is no obstacle
// to the reading, and logs what was found.
DUVIvUZEEstado DUVIvUZE::GetEstadoClass() {
  DUVIvUZEEstado resultado = estDesconhecido;
  const bool ignorar = fsECF->IgnorarErroSemPapel();
  // Runs on both ways out. After a failed read it logs estDesconhecido, the starting value, and in
  // either case it gives the paper setting back so that later commands report paper errors as
  // before.
  auto registra = [&] {
    fsECF->GravaLog("  " + EstadoToStr(resultado));
    fsECF->SetIgnorarErroSemPapel(ignorar);
  };
  try {
    ComandoLOG("Estado");
    fsECF->SetIgnorarErroSemPapel(true);
    resultado = fsECF->GetEstado();
  } catch (...) {
    registra();
    throw;
  }
  registra();
  return resultado;
}

// Goes straight to the driver because Desativar returns at once while fsAtivo is false, and a
// failed activation may have left the port open with the flag still down.
void DUVIvUZE::FechaPortaDoDriver() {
  try {
    fsECF->Desativar();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a port that fails to close is tried no more
  }
}

// Searches for a printer by model, by port or by both, and returns whether one answered. It
// returns false when a search is already running or nothing was asked for. The printer is left
// inactive even on success: the result is the model and port that stay set.
bool DUVIvUZE::AcharECF(bool ProcuraModelo, bool ProcuraPorta, int32_t ATimeOut) {
  if (fsProcurandoECF || (!ProcuraModelo && !ProcuraPorta)) return false;
  // With "procurar" as the port, AcharPorta goes through the listed ports; otherwise it tries just
  // the port already set. A failed AcharPorta puts "procurar" back, so the next model again starts
  // from the full list.
  if (ProcuraPorta) SetPorta("procurar");
  fsECF->GravaLog(std::string("AcharECF: ") + (ProcuraModelo ? " ProcuraModelo" : "") +
                  (ProcuraPorta ? " ProcuraPorta" : ""));
  // The flag blocks a second search and also keeps the model loop going: AcharPorta lowers it when
  // the user cancels, and the loop then ends before the next model.
  fsProcurandoECF = true;
  bool achou = false;
  auto termina = [&] {
    fsProcurandoECF = false;
    try {
      Desativar();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the search's outcome is what counts
    }
    // Only a fruitless model search clears the model. The test of fsAtivo is there because
    // SetModelo throws while the printer is active, as it still is when the deactivation above
    // failed.
    if (ProcuraModelo && !achou && !fsAtivo) SetModelo(ecfNenhum);
  };
  try {
    if (ProcuraModelo) {
      for (int32_t m = static_cast<int32_t>(ecfBematech); m < kNumModelosECF && fsProcurandoECF; ++m) {
        const auto modelo = static_cast<DUVIvUZEModelo>(m);
        // A model this system has no driver for would only fail on every port, one after another.
        if (!DriverECFDisponivel(modelo)) continue;
        // A model that cannot be searched ends up in the handler as well: AcharPorta throws for
        // ecfNaoFiscal and SetModelo for ecfECFVirtual, and the loop moves on.
        try {
          SetModelo(modelo);
          if (AcharPorta(ATimeOut)) {
            achou = true;
            break;
          }
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next model is tried
        }
      }
    } else {
      achou = AcharPorta(ATimeOut);
    }
  } catch (...) {
    termina();
    throw;
  }
  termina();
  return achou;
}

// Tries the port that is set or, when it is empty or "procurar", the listed ports in turn until
// one activates. Success leaves the printer active on that port; failure closes the driver's port
// and restores the earlier port name. It returns false at once when called during its own search.
bool DUVIvUZE::AcharPorta(int32_t ATimeOut) {
  if (fsProcurandoPorta) return false;
  fsECF->GravaLog("AcharPorta( " + std::to_string(ATimeOut) + " )");
  if (fsModelo == ecfNenhum) throw EZUZiECFErro("Modelo não definido");
  if (fsModelo == ecfNaoFiscal)
    throw EZUZiECFErro("Modelo: " + fsECF->GetModeloStr() +
                       " não consegue efetuar busca automática de Porta\r\nFavor definir a Porta Ex: (COM1, LPT1, "
                       "/dev/lp0, etc)");
  // Saved before the search changes them. The timeout and the retry setting come back whatever the
  // outcome, the port name only when nothing was found.
  const std::string porta = Porta();
  const int32_t timeOut = TimeOut();
  const bool retentar = Retentar();
  fsProcurandoPorta = true;
  bool achou = false;
  // Called once on the normal way out and once before rethrowing. On failure the closing has to
  // come before SetPorta, while a found printer must stay open and keep its new port.
  auto termina = [&] {
    fsECF->SetFormMsgControla(true);
    fsProcurandoPorta = false;
    SetTimeOut(timeOut);
    SetRetentar(retentar);
    if (!achou) {
      try {
        Desativar();
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the search's outcome is what counts
      }
      FechaPortaDoDriver();
      SetPorta(porta);
    }
  };
  try {
    SetRetentar(false);
    // Zero keeps the timeout already set; another value holds for the length of the search only.
    if (ATimeOut != 0) SetTimeOut(ATimeOut);
    // The read loop must not drive the window the search paints.
    fsECF->SetFormMsgControla(false);
    // One attempt on the current port. It counts as a success when Ativar returns without
    // throwing, so a port that opens but fails the state read is rejected too.
    auto tentativa = [this] {
      try {
        Desativar();
        try {
          fsDevice.Limpar();
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a closed port has nothing to clear
        }
        std::string texto = "Procurando por ECF: " + fsECF->GetModeloStr() + " na porta: " + Porta() + " ";
        if (ExibeMensagem() || BloqueiaMouseTeclado()) texto += " Pressione <C> para cancelar";
        fsECF->FormMsgPinta(texto);
        // Checked after painting and before Ativar, so that a search cancelled meanwhile does not
        // open one more port.
        if (fsECF->FormMsgEstado() != fmsProcessando) return false;
        Ativar();
        return true;
      } catch (const std::exception&) {
        // The driver keeps open a port that opened but did not answer, and an open port cannot
        // be changed for the next one.
        FechaPortaDoDriver();
        return false;
      }
    };
    fsECF->FormMsgDoProcedure(
        [&] {
          // Ports are changed only on a closed device: close what an activation before the
          // search left open, even a failed one.
          try {
            Desativar();
          } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the port is closed below all the same
          }
          FechaPortaDoDriver();
          bool encontrado = false;
          const std::string atual = platform::LowerAscii(Porta());
          // A port given by name is the sole candidate: if it fails, the other ports are not
          // tried.
          if (!atual.empty() && atual != "procurar") {
            encontrado = tentativa();
          } else {
            std::vector<std::string> portas = PortasSeriaisECF().CallOr([this] {
              std::vector<std::string> lista;
              fsDevice.AcharPortasSeriais(lista, 64);
              return lista;
            });
            for (const std::string& p : portas) {
              if (encontrado || fsECF->FormMsgEstado() != fmsProcessando) break;
              SetPorta(p);
              encontrado = tentativa();
            }
          }
          if (!encontrado) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // The callback reports its outcome through the port name: a real name means found,
            // "abortado" means cancelled by the user and an empty name means nothing answered.
            SetPorta(fsECF->FormMsgEstado() == fmsAbortado ? "abortado" : "");
          }
        },
        'C');
    // The "abortado" mark is cleared here so that it does not count as a found port. Lowering
    // fsProcurandoECF also stops AcharECF's walk through the remaining models.
    if (Porta() == "abortado") {
      SetPorta("");
      fsProcurandoECF = false;
    }
    achou = !Porta().empty();
  } catch (...) {
    termina();
    throw;
  }
  termina();
  return achou;
}

std::string DUVIvUZE::NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie,
                                   platform::TDateTime DtMov) const {
  // The namespace is written out to reach the free function; the bare name would find this member
  // and call it without end.
  return fiscalprinter::NomeArqCAT52(CAT52ID, NumSerie, DtMov);
}

// --- settings ----------------------------------------------------------------------------------

void DUVIvUZE::SetOperador(const std::string& v) {
  // An unchanged name is ignored. A new one raises fsIdentificarOperador, which makes the next
  // Ativar send it to the printer; nothing is sent from here.
  if (v == fsECF->Operador()) return;
  fsECF->SetOperador(v);
  fsIdentificarOperador = true;
}

// The value is capped at the timeout: with a timeout of 3, asking for 5 stores 3.
void DUVIvUZE::SetTempoInicioMsg(int32_t v) { fsECF->SetTempoInicioMsg(std::min(v, TimeOut())); }

void DUVIvUZE::SetDecimaisPreco(int32_t v) {
  // A value outside the range is refused, not clamped, and the driver keeps what it had. SetModelo
  // hands the kept decimals straight to the driver and so passes by this check and the one in
  // SetDecimaisQtd.
  if (v < 0 || v > 3) throw EZUZiECFErro("Valor de DecimaisPreco deve estar entre 0-3");
  fsECF->SetDecimaisPreco(v);
}

void DUVIvUZE::SetDecimaisQtd(int32_t v) {
  if (v < 0 || v > 4) throw EZUZiECFErro("Valor de DecimaisQtd deve estar entre 0-4");
  fsECF->SetDecimaisQtd(v);
}

// This setter and the four event setters after it store the handler in the component first,
// because that copy survives a change of model through AplicaEventos. The driver is given the
// stored copy, since the parameter has already been moved from.
void DUVIvUZE::SetOnMsgAguarde(DUVIvUZEMsgAguarde e) {
  fsOnMsgAguarde = std::move(e);
  fsECF->SetOnMsgAguarde(fsOnMsgAguarde);
}
void DUVIvUZE::SetOnMsgPoucoPapel(TNotifyEvent e) {
  fsOnMsgPoucoPapel = std::move(e);
  fsECF->SetOnMsgPoucoPapel(fsOnMsgPoucoPapel);
}
void DUVIvUZE::SetOnMsgRetentar(DUVIvUZEMsgRetentar e) {
  fsOnMsgRetentar = std::move(e);
  fsECF->SetOnMsgRetentar(fsOnMsgRetentar);
}
void DUVIvUZE::SetOnAguardandoRespostaChange(TNotifyEvent e) {
  fsOnAguardandoRespostaChange = std::move(e);
  fsECF->SetOnAguardandoRespostaChange(fsOnAguardandoRespostaChange);
}
void DUVIvUZE::SetOnGravarLog(TZUZiGravarLog e) {
  fsOnGravarLog = std::move(e);
  fsECF->SetOnGravarLog(fsOnGravarLog);
}

// --- labels and the readers written by hand ----------------------------------------------------

void DUVIvUZE::ComandoLOG(const std::string& nome) { fsECF->SetComandoLOG(nome); }

// For reads that may run inside another command: the label of the outer command is kept, and this
// one is used only when none is set. ComandoLOG, in contrast, replaces whatever label is there.
void DUVIvUZE::ComandoLOGSeVazio(const std::string& nome) {
  if (fsECF->ComandoLOG().empty()) fsECF->SetComandoLOG(nome);
}

bool DUVIvUZE::GetArredondaClass() {
  ComandoLOGSeVazio("Arredonda");
  // Rounding holds when the driver reports it, or when the printer is an MFD and ArredondaItemMFD
  // is switched on; the second setting alone has no effect on other printers.
  return fsECF->GetArredonda() || (fsECF->MFD() && fsECF->ArredondaItemMFD());
}

std::string DUVIvUZE::GetMFAdicional() {
  ComandoLOGSeVazio("MF Adicional");
  const std::string serie = fsECF->GetNumSerie();
  if (serie.empty()) return "";
  // Only an unaccented letter at the end counts: a serial number ending in "7B" gives "B", one
  // ending in "77" gives an empty text.
  const char ultimo = serie.back();
  return (ultimo >= 'A' && ultimo <= 'Z') || (ultimo >= 'a' && ultimo <= 'z') ? std::string(1, ultimo) : "";
}

double DUVIvUZE::GetGrandeTotalClass() {
  ComandoLOGSeVazio("GrandeTotal");
  const bool ignorar = fsECF->IgnorarErroSemPapel();
  // The earlier setting is put back on the normal path and in the handler; otherwise a failed read
  // would leave paper errors ignored for the commands that follow.
  fsECF->SetIgnorarErroSemPapel(true);
  try {
    const double gt = fsECF->GetGrandeTotal();
    fsECF->SetIgnorarErroSemPapel(ignorar);
    return ArredondaPar(gt, 2);
  } catch (...) {
    fsECF->SetIgnorarErroSemPapel(ignorar);
    throw;
  }
}

std::string DUVIvUZE::GetClicheClass() {
  ComandoLOG("Cliche");
  std::string cliche = fsECF->GetCliche();
  // NUL bytes are removed before decoding, since std::string would carry them along into the
  // returned text.
  std::erase(cliche, '\0');
  return DecodificarPaginaDeCodigoECF(cliche);
}

// --- fiscal tables -----------------------------------------------------------------------------

namespace {
// A rate's kind letter as a label shows it; none when the caller gave none.
std::string LetraDoTipoAliquota(char Tipo) { return Tipo ? platform::AnsiToUtf8(std::string(1, Tipo)) : std::string(); }
}  // namespace

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZE::AchaICMSAliquota(std::string& AliquotaICMS) {
  ComandoLOGSeVazio("AchaICMSAliquota( " + AliquotaICMS + " )");
  return fsECF->AchaICMSAliquota(AliquotaICMS);
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZE::AchaICMSAliquota(const platform::Decimal& Aliquota, char Tipo) {
  ComandoLOGSeVazio("AchaICMSAliquota( " + TextoDoValor(Aliquota) + " , " + LetraDoTipoAliquota(Tipo) + " )");
  return fsECF->AchaICMSAliquota(Aliquota, Tipo);
}

std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZE::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                                   bool IgnorarCase, bool IgnorarAcentos) {
  ComandoLOGSeVazio("AchaFPGDescricao( " + Descricao + ", " + Bool(BuscaExata) + ", " + Bool(IgnorarCase) + ", " +
                    Bool(IgnorarAcentos) + " )");
  return fsECF->AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZE::AchaFPGIndice(const std::string& Indice) {
  // Surrounding blanks are dropped once, so the label and the driver see the same index: " 01 " is
  // looked up as "01".
  const std::string indice = platform::Trim(Indice);
  ComandoLOGSeVazio("AchaFPGIndice( " + indice + " )");
  return fsECF->AchaFPGIndice(indice);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZE::AchaCNFDescricao(const std::string& Descricao,
                                                                         bool BuscaExata, bool IgnorarCase) {
  ComandoLOGSeVazio("AchaCNFDescricao( " + Descricao + ", " + Bool(BuscaExata) + ", " + Bool(IgnorarCase) + " )");
  return fsECF->AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZE::AchaCNFIndice(const std::string& Indice) {
  const std::string indice = platform::Trim(Indice);
  ComandoLOGSeVazio("AchaCNFIndice( " + indice + " )");
  return fsECF->AchaCNFIndice(indice);
}

std::shared_ptr<DUVIvUZEFormasPagamento> DUVIvUZE::FormasPagamento() {
  ComandoLOG("FormasPagamento");
  return fsECF->GetFormasPagamentos();
}
std::shared_ptr<DUVIvUZERelatoriosGerenciais> DUVIvUZE::RelatoriosGerenciais() {
  ComandoLOG("RelatoriosGerenciais");
  return fsECF->GetRelatoriosGerenciais();
}
std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> DUVIvUZE::ComprovantesNaoFiscais() {
  ComandoLOG("ComprovantesNaoFiscais");
  return fsECF->GetComprovantesNaoFiscais();
}
std::shared_ptr<DUVIvUZEUnidadesMedida> DUVIvUZE::UnidadesMedida() {
  ComandoLOG("UnidadesMedida");
  return fsECF->GetUnidadesMedida();
}

namespace {
// The descriptions a table load read in the printer's code page.
template <class Lista>
void DecodificaDescricoes(DUVIvUZE& ecf, const Lista& lista) {
  // The items are changed in place, so the driver's own table holds the decoded text afterwards.
  // This has to run once per load, straight after it, because a second pass would decode text that
  // is already decoded.
  for (const auto& item : lista) item->Descricao = ecf.DecodificarPaginaDeCodigoECF(item->Descricao);
}
}  // namespace

void DUVIvUZE::CarregaAliquotas() {
  ComandoLOG("CarregaAliquotas");
  fsECF->CarregaAliquotas();
}
void DUVIvUZE::CarregaTotalizadoresNaoTributados() {
  ComandoLOG("CarregaTotalizadoresNaoTributados");
  fsECF->CarregaTotalizadoresNaoTributados();
}
void DUVIvUZE::CarregaFormasPagamento() {
  ComandoLOG("CarregaFormasPagamento");
  fsECF->CarregaFormasPagamento();
  DecodificaDescricoes(*this, *fsECF->GetFormasPagamentos());
}
void DUVIvUZE::CarregaRelatoriosGerenciais() {
  ComandoLOG("CarregaRelatoriosGerenciais");
  fsECF->CarregaRelatoriosGerenciais();
  DecodificaDescricoes(*this, *fsECF->GetRelatoriosGerenciais());
}
void DUVIvUZE::CarregaComprovantesNaoFiscais() {
  ComandoLOG("CarregaComprovantesNaoFiscais");
  fsECF->CarregaComprovantesNaoFiscais();
  DecodificaDescricoes(*this, *fsECF->GetComprovantesNaoFiscais());
}
void DUVIvUZE::CarregaUnidadesMedida() {
  ComandoLOG("CarregaUnidadesMedida");
  fsECF->CarregaUnidadesMedida();
  DecodificaDescricoes(*this, *fsECF->GetUnidadesMedida());
}

void DUVIvUZE::LerTotaisAliquota() {
  ComandoLOG("LerTotaisAliquota");
  fsECF->LerTotaisAliquota();
}
void DUVIvUZE::LerTotaisFormaPagamento() {
  ComandoLOG("LerTotaisFormaPagamento");
  fsECF->LerTotaisFormaPagamento();
}
void DUVIvUZE::LerTotaisComprovanteNaoFiscal() {
  ComandoLOG("LerTotaisComprovanteNaoFiscal");
  fsECF->LerTotaisComprovanteNaoFiscal();
}

void DUVIvUZE::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  ComandoLOG("ProgramaAliquota( " + TextoDoValor(Aliquota) + " , " + LetraDoTipoAliquota(Tipo) + " , " + Posicao +
             " )");
  fsECF->ProgramaAliquota(Aliquota, Tipo, Posicao);
}
// The label shows the description as the caller gave it; the printer gets, and the caller
// keeps, its code-page form.
void DUVIvUZE::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  ComandoLOG("ProgramaFormaPagamento( " + Descricao + " , " + Bool(PermiteVinculado) + " , " + Posicao + " )");
  Descricao = PaginaDoECF(Descricao);
  fsECF->ProgramaFormaPagamento(Descricao, PermiteVinculado, Posicao);
}
void DUVIvUZE::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  ComandoLOG("ProgramaRelatoriosGerenciais( " + Descricao + " , " + Posicao + " )");
  // The caller's string is overwritten before the driver is called, so it stays in its converted
  // form even when the driver throws.
  Descricao = PaginaDoECF(Descricao);
  fsECF->ProgramaRelatorioGerencial(Descricao, Posicao);
}
void DUVIvUZE::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                            const std::string& Posicao) {
  ComandoLOG("ProgramaComprovanteNaoFiscal( " + Descricao + " , " + Tipo + " , " + Posicao + " )");
  Descricao = PaginaDoECF(Descricao);
  fsECF->ProgramaComprovanteNaoFiscal(Descricao, Tipo, Posicao);
}

// --- paper -------------------------------------------------------------------------------------

void DUVIvUZE::PulaLinhas(int32_t NumLinhas) {
  ComandoLOG("PulaLinhas( " + std::to_string(NumLinhas) + " ) ");
  fsECF->PulaLinhas(NumLinhas);
}
void DUVIvUZE::CortaPapel(bool CorteParcial) {
  ComandoLOG("CortaPapel");
  fsECF->CortaPapel(CorteParcial);
}

// --- formatting tags and code page -------------------------------------------------------------

std::string DUVIvUZE::DecodificarTagsFormatacao(const std::string& AString, bool CodificarPaginaDeCodigo) {
  // The code page comes before the tags: the commands that the tags turn into are then not
  // converted along with the text.
  const std::string texto = CodificarPaginaDeCodigo ? CodificarPaginaDeCodigoECF(AString) : AString;
  return fsTagProcessor.DecodificarTagsFormatacao(texto);
}

std::string DUVIvUZE::TraduzirTag(const std::string& ATag) {
  // The driver's own translation comes first. An empty answer, which is also what ignored tags
  // give, leads to the plain-text fallbacks below, and a tag without one yields nothing.
  std::string traduzida = IgnorarTagsFormatacao() ? std::string() : fsECF->TraduzirTag(ATag);
  if (!traduzida.empty()) return traduzida;
  // Negative counts are raised to 0 before the cast, as a negative number turned into size_t would
  // ask for an enormous string. The same holds for the blank lines below.
  const size_t colunas = static_cast<size_t>(std::max(0, fsECF->Colunas()));
  if (ATag == "</linha_simples>") return std::string(colunas, '-');
  if (ATag == "</linha_dupla>") return std::string(colunas, '=');
  if (ATag == "</pular_linhas>") return std::string(static_cast<size_t>(std::max(0, LinhasEntreCupons())), '\n');
  return traduzida;
}

std::string DUVIvUZE::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  const std::string bloco =
      IgnorarTagsFormatacao() ? ConteudoBloco : fsECF->TraduzirTagBloco(ATag, ConteudoBloco);
  // A block that differs from its content was translated by the driver and is final. An unchanged
  // one means that the driver did nothing, or that tags are ignored, and the alignment is then
  // done here with spaces.
  if (bloco != ConteudoBloco) return bloco;
  const size_t colunas = static_cast<size_t>(std::max(0, fsECF->Colunas()));
  // Other block tags, such as bold or a bar code, have no plain-text form, so their content is
  // returned without the tag.
  if (ATag != "<ad>" && ATag != "<ae>" && ATag != "<ce>") return bloco;
  // A block as wide as the line or wider is cut to the column count, which also keeps the
  // subtraction below from wrapping around.
  if (bloco.size() >= colunas) return bloco.substr(0, colunas);
  const size_t folga = colunas - bloco.size();
  if (ATag == "<ad>") return std::string(folga, ' ') + bloco;
  if (ATag == "<ae>") return bloco + std::string(folga, ' ');
  // An odd space goes to the right: 5 characters on 40 columns leave 35 spaces, 17 before and 18
  // after.
  return std::string(folga / 2, ' ') + bloco + std::string(folga - folga / 2, ' ');
}

}  // namespace vx::fiscalprinter
