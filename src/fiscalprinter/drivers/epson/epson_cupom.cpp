// The sale coupon, the non-fiscal receipts, the management reports, the linked receipts of a
// payment and their reversal on Epson printers.
#include <cctype>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// The text in lines of at most `colunas` characters; a break never splits "<" or "</" from
// the rest of a formatting tag.
std::vector<std::string> EpsonQuebraLinhas(std::string texto, int32_t colunas) {
  // Only the CR of a CR LF pair is dropped; a lone CR stays in the text.
  std::string t;
  for (size_t i = 0; i < texto.size(); ++i)
    if (!(texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')) t += texto[i];
  // A width of at least 1 makes each pass move forward, even when the column count is not known
  // yet and is negative.
  const size_t largura = static_cast<size_t>(std::max(1, colunas));
  std::vector<std::string> linhas;
  size_t i = 0;
  while (i < t.size()) {
    const size_t lf = t.find('\n', i);
    size_t fim = std::min(lf == std::string::npos ? t.size() : lf, i + largura);
    if (fim < t.size() && t[fim] != '\n') {
      // A break that would fall just after "<" or "</" takes two more characters, so that line
      // exceeds the width: with 5 columns, "abcd<n>xy" gives "abcd<n>" and "xy".
      if (fim > i && t[fim - 1] == '<') fim = std::min(t.size(), fim + 2);
      else if (fim > i + 1 && t[fim - 2] == '<' && t[fim - 1] == '/') fim = std::min(t.size(), fim + 2);
    }
    linhas.push_back(t.substr(i, fim - i));
    // The line feed is consumed with its line, so "a\n\nb" gives "a", an empty line and "b", while
    // a final line feed adds no line.
    i = fim < t.size() && t[fim] == '\n' ? fim + 1 : fim;
  }
  // Empty text still gives one empty line, so a blank report line is sent and not lost.
  if (linhas.empty()) linhas.emplace_back();
  return linhas;
}

// substr raises when the start lies beyond the end. This gives an empty field instead, as for the
// second half of an address of 25 characters.
std::string EpsonCopia(const std::string& s, size_t inicio, size_t n) { return inicio < s.size() ? s.substr(inicio, n) : ""; }

}  // namespace

void DUVIvUZEEpson::PublicaResposta(std::initializer_list<const char*> nomes) {
  size_t i = 0;
  // Names are matched to answer fields by position, and a missing field is published empty. It
  // must follow its command with no other one sent between, and come after ZeraCache(true), which
  // would wipe the fields.
  for (const char* nome : nomes) fpRespostasComando->AddField(nome, fsEpsonResposta.Param(i++));
}

namespace {
std::vector<std::string> EpsonConsumidor(const DUVIvUZEConsumidor& c) {
  // Document and name are cut to 20 and 30 characters. The address fills two fields of 40, so one
  // of 60 characters is split into 40 and 20.
  return {c.Documento().substr(0, 20), c.Nome().substr(0, 30), EpsonCopia(c.Endereco(), 0, 40),
          EpsonCopia(c.Endereco(), 40, 40)};
}
std::vector<std::string> EpsonObservacao(const std::string& obs, int32_t colunas) {
  auto linhas = EpsonQuebraLinhas(obs, colunas);
  // Exactly eight lines are sent: missing ones are empty, and those after the eighth are dropped.
  linhas.resize(8);
  return linhas;
}
// An amount's field, from the POS's decimal, its digits never read through a double.
std::string EpsonValor(const platform::Decimal& v) { return EscreveCampoECF(v, devices::CampoNumerico("epson", 2, 0)); }
}  // namespace

// --- coupon ------------------------------------------------------------------------------------

void DUVIvUZEEpson::AbreCupom() {
  // A known customer is sent before the opening but marked as sent only once the opening went
  // through. After a refusal the next attempt sends it again.
  if (fpConsumidor->Atribuido()) Envia("0A20", "0001", EpsonConsumidor(*fpConsumidor));
  Envia("0A01", nullptr, {"", ""});
  if (fpConsumidor->Atribuido()) fpConsumidor->SetEnviado(true);
  ZeraCache(true);
  fsEmPagamento = false;
  fsTotalPago = 0;
}

void DUVIvUZEEpson::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                  const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  const bool desconto = DescontoAcrescimo == "D";
  const bool porcento = TipoDescontoAcrescimo == "%";
  // The FBIII command names the item, while the other one carries no item number. A percentage
  // discount is 0000 in both; a surcharge in money is 0011 on an FBIII and 0005 elsewhere.
  if (fsIsFBIII) {
    Envia("0A07", desconto ? (porcento ? "0000" : "0010") : (porcento ? "0001" : "0011"),
          {std::to_string(NumItem), EpsonValor(ValorDescontoAcrescimo)});
  } else {
    Envia("0A04", desconto ? (porcento ? "0000" : "0004") : (porcento ? "0001" : "0005"),
          {EpsonValor(ValorDescontoAcrescimo)});
  }
  ZeraCache(false);
  PublicaResposta({"SubTotal"});
  fsEmPagamento = false;
}

void DUVIvUZEEpson::CancelaItemVendido(int32_t NumItem) {
  // The extension of 0A18 selects what is cancelled: 0004 a sold item, 0000 or 0001 an item's
  // discount or surcharge, 0008 the coupon.
  Envia("0A18", "0004", {std::to_string(NumItem)});
  ZeraCache(true);
  PublicaResposta({"SubTotal", "ValorCancelado"});
}

void DUVIvUZEEpson::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  Envia("0A18", TipoAcrescimoDesconto == "D" ? "0000" : "0001", {std::to_string(NumItem)});
  ZeraCache(true);
  PublicaResposta({"SubTotal", "ValorCancelado"});
}

void DUVIvUZEEpson::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  fsTotalPago = 0;
  // The sign chooses the extension and the amount goes without it: -5 is sent as 5 with 0006, +5
  // as 5 with 0007. Zero sends nothing, yet the payment phase still begins.
  if (!DescontoAcrescimo.Zero()) {
    Envia("0A04", DescontoAcrescimo < DecimalECF(0) ? "0006" : "0007", {EpsonValor(DescontoAcrescimo.Abs())});
    ZeraCache(true);
    PublicaResposta({"SubTotal"});
  }
  fsEmPagamento = true;
}

void DUVIvUZEEpson::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                    bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  // The note fills two fields of 40 characters; anything after the 80th is dropped.
  Envia("0A05", nullptr,
        {CodFormaPagto, EpsonValor(Valor), EpsonCopia(Observacao, 0, 40), EpsonCopia(Observacao, 40, 40)});
  // The paid total is the driver's own reading (GetTotalPago answers a double), in the cents sent.
  fsTotalPago += ArredondaLongeDoZero(Valor, 2).ToDouble();
  ZeraCache(true);
  PublicaResposta({"TotalAPagar", "TotalTroco"});
}

void DUVIvUZEEpson::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  // A customer not yet sent gets a second chance here, with extension 0002. The mark is set only
  // when the printer accepts it.
  if (!fpConsumidor->Enviado()) {
    try {
      Envia("0A20", "0002", EpsonConsumidor(*fpConsumidor));
      fpConsumidor->SetEnviado(true);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the coupon closes without it
    }
  }
  // The note and the identification lines must precede 0A06, which closes the coupon.
  if (!platform::Trim(Observacao).empty()) Envia("0A22", nullptr, EpsonObservacao(Observacao, fpColunas));
  EnviaPAF();
  Envia("0A06", "0001");
  ZeraCache(true);
  fsEmPagamento = false;
  fsTotalPago = 0;
  // Still reads the answer of 0A06, as clearing the cache leaves the answer object alone.
  PublicaResposta({"NumCCF", "TotalPago", "TotalTroco"});
}

// Returns normally after a cancellation, or after closing a report that was open in its place. In
// the latter case no answer fields are published.
void DUVIvUZEEpson::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  ZeraCache(true);
  fsEmPagamento = false;
  fsTotalPago = 0;
  // The linked receipts are reversed once; a second refusal for them is the printer's answer.
  for (int tentativa = 0;; ++tentativa) {
    try {
      Envia("0A18", "0008", {"1"});
      break;
    } catch (const std::exception& e) {
      // On the first 0A15 the linked receipts are reversed and the cancellation is sent again. The
      // attempt counter keeps this from going round for ever.
      if (EpsonRecusou(e, {"0A15"}) && tentativa == 0) {
        EstornaCCD(true);
        continue;
      }
      if (EpsonRecusou(e, {"0A15"})) throw;
      // Copied because inside the inner handler a bare throw would pass on the report's failure,
      // and the caller should see the refused cancellation.
      const std::string primeira = e.what();
      if (GetEstado() != estRelatorio) throw;
      try {
        FechaRelatorio();
      } catch (const std::exception&) {
        throw EZUZiECFErro(primeira);
      }
      return;
    }
  }
  fsTotalPago = 0;
  PublicaResposta({"SubTotal", "ValorCancelado"});
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZEEpson::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                  const std::string& Endereco) {
  // One filled argument is enough to replace the customer. With all three empty, a customer
  // assigned earlier is still the one sent.
  if (!CPF_CNPJ.empty() || !Nome.empty() || !Endereco.empty())
    fpConsumidor->AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
  if (fpConsumidor->Atribuido()) Envia("0A20", "0001", EpsonConsumidor(*fpConsumidor));
  Envia("0E01", nullptr, {""});
  ZeraCache(true);
}

void DUVIvUZEEpson::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  Envia("0E15", nullptr, {CodCNF, EpsonValor(Valor)});
  fsTotalPago = 0;
  ZeraCache(true);
}

void DUVIvUZEEpson::CancelaItemNaoFiscal(int32_t AItem) { Envia("0E18", "0004", {std::to_string(AItem)}); }

void DUVIvUZEEpson::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  fsTotalPago = 0;
  // Zero sends no command, so the cache and the published fields stay as they were.
  if (DescontoAcrescimo.Zero()) return;
  Envia("0E16", DescontoAcrescimo.Negativo() ? "0006" : "0007", {EpsonValor(DescontoAcrescimo.Abs())});
  ZeraCache(true);
  PublicaResposta({"SubTotal"});
}

void DUVIvUZEEpson::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                             const std::string& Observacao, bool /*ImprimeVinculado*/) {
  Envia("0E1A", nullptr,
        {CodFormaPagto, EpsonValor(Valor), EpsonCopia(Observacao, 0, 40), EpsonCopia(Observacao, 40, 40)});
  // The running total the POS reads back, not a field: a half cent up as before.
  fsTotalPago += ArredondaLongeDoZero(Valor, 2).ToDouble();
  ZeraCache(true);
  PublicaResposta({"TotalAPagar", "TotalTroco"});
}

void DUVIvUZEEpson::FechaNaoFiscal(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  if (!platform::Trim(Observacao).empty()) Envia("0A22", nullptr, EpsonObservacao(Observacao, fpColunas));
  EnviaPAF();
  Envia("0E06", "0001");
  ZeraCache(true);
}

void DUVIvUZEEpson::CancelaNaoFiscal() {
  Envia("0E18", "0008", {"1"});
  ZeraCache(true);
  PublicaResposta({"SubTotal", "ValorCancelado"});
}

void DUVIvUZEEpson::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                      const std::string& CodFormaPagto, const std::string& Obs, int32_t IndiceBMP) {
  auto& c = Owner();
  // The steps go through the owning component, not straight to this class. The opening stands
  // outside the try, so a receipt that did not open is not cancelled.
  c.AbreNaoFiscal("", "", "");
  try {
    c.RegistraItemNaoFiscal(CodCNF, Valor, "");
    try {
      c.SubtotalizaNaoFiscal(DecimalECF(0), "");
      c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the closing tells what is wrong
    }
    try {
      c.FechaNaoFiscal(Obs, IndiceBMP);
    } catch (const std::exception& e) {
      // Refusal 0A27 gets one more closing without the note. Any other error, or a failure of that
      // second closing, leads to the cancellation below.
      if (!EpsonRecusou(e, {"0A27"})) throw;
      c.FechaNaoFiscal("", IndiceBMP);
    }
  } catch (...) {
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first failure is the one told
    }
    // The inner handler has finished by now, so this passes on the original failure and not that
    // of the cancellation.
    throw;
  }
}

namespace {
// "Suprimento", in any case and with outer blanks, becomes "FUNDO DE TROCO". Both the cash-in
// operation and the search by description use it, so the two look for the same name.
std::string EpsonDescricaoCNF(const std::string& d) {
  return platform::UpperAscii(platform::Trim(d)) == "SUPRIMENTO" ? "FUNDO DE TROCO" : d;
}
}  // namespace

void DUVIvUZEEpson::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                               const std::string& DescricaoFPG, int32_t IndiceBMP) {
  DUVIvUZEClass::Suprimento(Valor, Obs, EpsonDescricaoCNF(DescricaoCNF), DescricaoFPG, IndiceBMP);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEEpson::AchaCNFDescricao(const std::string& Descricao,
                                                                              bool BuscaExata, bool IgnorarCase) {
  return DUVIvUZEClass::AchaCNFDescricao(EpsonDescricaoCNF(Descricao), BuscaExata, IgnorarCase);
}

// --- reports and linked receipts ---------------------------------------------------------------

void DUVIvUZEEpson::AbreRelatorioGerencial(int32_t Indice) {
  // Report numbers start at 1, so 0 or a negative index opens report 1.
  Envia("0E01", "0004", {std::to_string(std::max(Indice, 1))});
  ZeraCache(true);
}

void DUVIvUZEEpson::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  for (const auto& l : EpsonQuebraLinhas(Linha, fpColunas)) {
    try {
      Envia("0E02", nullptr, {l});
    } catch (const std::exception& e) {
      // Refusal 0E01 closes the report before the error goes on. The lines after the refused one
      // are not sent.
      if (EpsonRecusou(e, {"0E01"})) FechaRelatorio();
      throw;
    }
  }
}

void DUVIvUZEEpson::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                       const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  // Checked before anything is sent, so an unknown payment form is told by its code.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  Envia("0E30", nullptr, {CodFormaPagto, EpsonValor(Valor), "1", ""});
  ZeraCache(true);
}

void DUVIvUZEEpson::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void DUVIvUZEEpson::FechaRelatorio() {
  // With no report open only the cache is cleared, so callers need not check the state first.
  // Linked receipts and their reversals are closed here too.
  if (GetEstado() == estRelatorio) {
    EnviaPAF();
    Envia("0E06", "0001");
  }
  ZeraCache(true);
}

// Returns how many receipts were reversed, which is 0 when the last document is not a linked
// receipt.
int32_t DUVIvUZEEpson::EstornaCCD(bool Todos) {
  if (GetTipoUltimoDocumento() != docCCD) return 0;
  // Sent directly, not through GetRet0907, so the document numbers are never cached ones. Both are
  // taken at once, before the reversals overwrite the answer.
  Envia("0907");
  const int32_t cooCDC = InteiroECF(platform::Trim(fsEpsonResposta.Param(0)));
  const int32_t cooCupom = InteiroECF(platform::Trim(fsEpsonResposta.Param(12)));
  int32_t n = 0;
  while (cooCDC - n > cooCupom) {
    Envia("0E30", "0001", {"", "", "", std::to_string(cooCDC - n)});
    // Each reversal is a document of its own and must be closed before the next one opens.
    FechaRelatorio();
    ++n;
    if (!Todos) break;
  }
  return n;
}

// --- application identification ----------------------------------------------------------------

void DUVIvUZEEpson::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  fsPAF1 = MD5.substr(0, 42);
  fsPAF2 = NomeVersao.substr(0, 42);
}

std::string DUVIvUZEEpson::GetPAF() {
  // Each part is padded to 42 characters, so the result is 85 long with the bar. The min keeps the
  // unsigned subtraction from wrapping.
  auto pad = [](const std::string& s) { return s + std::string(42 - std::min<size_t>(42, s.size()), ' '); };
  return pad(fsPAF1) + "|" + pad(fsPAF2);
}

void DUVIvUZEEpson::EnviaPAF() {
  // Without an identification nothing is sent. The closings call this just before their closing
  // command, while the document is still open.
  if ((fsPAF1 + fsPAF2).empty()) return;
  try {
    Envia("0A23", nullptr, {fsPAF1, fsPAF2});
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the document closes without the lines
  }
}

}  // namespace vx::fiscalprinter
