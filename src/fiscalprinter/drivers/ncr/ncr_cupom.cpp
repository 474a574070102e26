/*
 * Sends sales, payments, reports, linked and non-fiscal receipts and cheques to the printer, and
 * loads and programs its tables. Amounts stay decimal until they are written as fields, and
 * several texts are cut in the printer's single-byte page. Everything passes through Comando and
 * the one shared answer object, so a field needed later is copied before the next command. A
 * receipt is opened, given items, subtotalled, paid and closed in that order, and a linked receipt
 * depends on a payment already registered. Non-fiscal receipts and reports reuse the fiscal
 * methods for most of these steps.
 */
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/ncr/ncr.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The first n characters of a text (counted in the printer's single-byte page).
std::string NCRCorta(const std::string& texto, size_t n) {
  // Cutting UTF-8 by bytes could split a letter: two bytes of "AÇÃO" are "A" and half of "Ç". In
  // the single-byte page two characters give "AÇ".
  const std::string ansi = platform::Utf8ToAnsi(texto);
  return platform::AnsiToUtf8(ansi.substr(0, std::min(n, ansi.size())));
}

// A number as the parameters carry it: the program's own decimal separator, never the
// machine's locale.
// A field of free width: bounded by the money limit alone.
std::string NCRNumero(const platform::Decimal& valor) {
  return EscreveCampoECF(valor, devices::CampoNumerico(devices::TCampoId::NCR));
}

// The lines of a wrapped text, each in UTF-8.
std::vector<std::string> NCRLinhas(const std::string& texto, int32_t colunas, int32_t maxLinhas) {
  std::vector<std::string> linhas;
  // Wrapping is done in the single-byte page so that a column is one character, accented or not.
  const std::string ajustado = AjustaLinhas(platform::Utf8ToAnsi(texto), colunas, maxLinhas);
  size_t inicio = 0;
  // Only text followed by a line break is collected, so the loop counts on AjustaLinhas ending its
  // last line with one.
  for (size_t fim; (fim = ajustado.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
    linhas.push_back(platform::AnsiToUtf8(ajustado.substr(inicio, fim - inicio)));
  return linhas;
}

// A count that cannot be read becomes 0, which makes the loops that depend on it do nothing.
int32_t NCRInteiro(const std::string& campo) {
  int32_t n = 0;
  return TryInteiroECF(platform::Trim(campo), n) ? n : 0;
}

}  // namespace

// --- fiscal receipt ----------------------------------------------------------------------------

void DUVIvUZENCR::AbreCupom() { Comando("21", {"4"}); }

void DUVIvUZENCR::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                            const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                            const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                            const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                            int32_t /*CodDepartamento*/) {
  // Values that are not finite are refused before they enter any calculation or field.
  ExigeValorFinito(Qtd, "Qtd");
  ExigeValorFinito(ValorUnitario, "ValorUnitario");
  using platform::Decimal;
  const std::string qtd = NCRNumero(Qtd);
  const std::string preco = NCRNumero(ValorUnitario);
  // Whole cents, cut, of the exact product: the printer's own total is never rounded up.
  const Decimal total = (Qtd * ValorUnitario).Arredonda(2, Decimal::Regra::NoveDepoisCorta);
  const auto& campo = devices::CampoNumerico(devices::TCampoId::NCR);
  // The discount's field is written before the item goes, so that a discount the printer cannot
  // take refuses the whole sale rather than leave the item sold without it.
  std::string desconto;
  // An amount goes as the POS gave it, in its shortest form; a percentage becomes its share of
  // the item's total in cents.
  if (ValorDescontoAcrescimo > DecimalECF(0))
    desconto = TipoDescontoAcrescimo == "%"
                   ? EscreveCampoECF((total * ValorDescontoAcrescimo * Decimal::DeInteiro(1, 2))
                                         .Arredonda(2, Decimal::Regra::MetadeLongeDoZero),
                                     campo)
                   : EscreveCampoECF(ValorDescontoAcrescimo, devices::CampoNumerico(devices::TCampoId::NCRDesconto));
  // "2" is what remains for a code that is neither a number nor starts with F or N; an empty code
  // and "I" both end here.
  std::string tipo = "2";
  std::string taxa;
  const std::string codigo = platform::UpperAscii(platform::Trim(AliquotaECF));
  int32_t n = 0;
  // A numeric code is a position in the rate table counted from 1, so "02" takes the element at 1.
  // A position outside the table is refused before the item is sent.
  if (core::TryStrToInt(codigo, n)) {
    const auto aliquotas = GetAliquotas();
    if (n < 1 || n > aliquotas->Count()) throw EZUZiECFCMDInvalido("Aliquota não encontrada: " + AliquotaECF);
    tipo = "1";
    // The printer is sent the rate itself, not its position in the table.
    taxa = EscreveCampoECF((*aliquotas)[n - 1]->Aliquota, devices::CampoNumerico(devices::TCampoId::NCRTaxa));
  } else if (!codigo.empty() && codigo[0] == 'F') {
    tipo = "3";
  } else if (!codigo.empty() && codigo[0] == 'N') {
    tipo = "4";
  }
  // The rate field cannot be left out of the command, so the kinds without a table rate carry
  // zero.
  if (tipo != "1") taxa = EscreveCampoECF(DecimalECF(0), devices::CampoNumerico(devices::TCampoId::NCRTaxa));
  Comando("30", {NCRCorta(Codigo, 14), NCRCorta(Descricao, 233), qtd, NCRCorta(Unidade, 3), preco,
                 EscreveCampoECF(total, campo), tipo, taxa});
  // The discount or surcharge is a second command and has to follow its item directly. "D" in
  // either case is a discount; any other text is taken as a surcharge.
  if (!desconto.empty()) Comando(platform::UpperAscii(DescontoAcrescimo) == "D" ? "31" : "33", {"0", desconto});
}

void DUVIvUZENCR::CancelaItemVendido(int32_t NumItem) { Comando("35", {std::to_string(NumItem)}); }

void DUVIvUZENCR::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The sign selects the command and the amount goes without it: -5 is sent as 5 under "38", +5 as
  // 5 under "40". The adjustment precedes the subtotal so that the subtotal includes it; zero
  // sends the subtotal alone.
  if (!DescontoAcrescimo.Zero())
    Comando(DescontoAcrescimo < DecimalECF(0) ? "38" : "40", {NCRNumero(DescontoAcrescimo.Abs())});
  Comando("36");
}

void DUVIvUZENCR::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                  bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  Comando("42", {CodFormaPagto, "1", NCRNumero(Valor), Observacao});
}

void DUVIvUZENCR::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  DUVIvUZEConsumidor& consumidor = *fpConsumidor;
  // The customer's data goes once per assignment: after it has been sent, a repeated closing skips
  // this step.
  if (consumidor.Atribuido() && !consumidor.Enviado()) {
    const std::string endereco = platform::Utf8ToAnsi(consumidor.Endereco());
    // The address is split over two fields by position, 40 characters and then up to 39: one of 50
    // characters gives 40 and 10. The bounds test is needed because substr throws when the start
    // lies beyond the end.
    const auto trecho = [&](size_t de, size_t n) {
      return platform::AnsiToUtf8(de < endereco.size() ? endereco.substr(de, n) : "");
    };
    Comando("207", {NCRCorta(consumidor.Documento(), 20), NCRCorta(consumidor.Nome(), 30), trecho(0, 40),
                    trecho(40, 39)});
    // Marked only after the command succeeded, so if "207" fails the data is sent again at the
    // next closing.
    consumidor.SetEnviado(true);
  }
  if (!platform::Trim(Observacao).empty()) {
    // The notes are wrapped at a fixed 42 columns, not at fpColunas, which serves the report
    // lines.
    auto linhas = NCRLinhas(Observacao, 42, 0);
    // The printer takes two lines of notes; the rest is left out.
    if (linhas.size() > 2) linhas.resize(2);
    Comando("233", linhas);
  }
  Comando("22");
}

std::string DUVIvUZENCR::BuscaSequenciaVinculado(const std::string& CodFormaPagto) {
  Comando("224");
  // The count is copied because each "225" below overwrites the answer. Which field holds it
  // depends on whether a payment code was given.
  const int32_t pagamentos = NCRInteiro(fsNCRResposta->Campo(CodFormaPagto.empty() ? 0 : 2));
  for (int32_t i = 1; i <= pagamentos; ++i) {
    Comando("225", {std::to_string(i)});
    // Entries are numbered from 1 and the first match wins. A given code is compared as exact
    // text, so "2" does not find "02".
    const bool achou = CodFormaPagto.empty() ? fsNCRResposta->Campo(2) == "2"
                                             : fsNCRResposta->Campo(3) == CodFormaPagto;
    if (achou) return fsNCRResposta->Campo(0);
  }
  return "";
}

void DUVIvUZENCR::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  Comando("68");
  // The printer is asked first, so that with nothing to cancel the caller gets a clear error
  // instead of the printer's refusal.
  if (fsNCRResposta->Campo(0) == "0") throw EZUZiECFErro("Não existe documento para ser cancelado.");
  // If a payment of the receipt allows a linked receipt, that one is dealt with first: "211" on
  // its sequence, closed by "22". Only then does "37" cancel the receipt itself.
  const std::string sequencia = BuscaSequenciaVinculado("");
  if (!sequencia.empty()) {
    Comando("211", {sequencia, "1", "0"});
    Comando("22");
  }
  Comando("37");
}

// --- reports and linked receipts ---------------------------------------------------------------

void DUVIvUZENCR::AbreRelatorioGerencial(int32_t /*Indice*/) { Comando("28", {"1"}); }

void DUVIvUZENCR::ImprimeLinhas(const std::string& Linha) {
  // Each wrapped line is a command of its own, so a failure halfway leaves the earlier lines
  // already sent.
  for (const auto& l : NCRLinhas(Linha, fpColunas, 0)) Comando("204", {l});
}

void DUVIvUZENCR::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) { ImprimeLinhas(Linha); }

void DUVIvUZENCR::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                     const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  // The sequence is looked up before anything is opened; without a matching payment the call fails
  // and no linked receipt is started.
  const std::string sequencia = BuscaSequenciaVinculado(CodFormaPagto);
  if (sequencia.empty()) throw EZUZiECFErro("Não registrado nenhum pagamento para comprovante vinculado.");
  Comando("210", {sequencia, "1", "0"});
}

void DUVIvUZENCR::LinhaCupomVinculado(const std::string& Linha) { ImprimeLinhas(Linha); }

void DUVIvUZENCR::FechaRelatorio() {
  try {
    // Reports and linked receipts end with the same closing as a receipt. The refusal that means
    // nothing is open is recognised by its code in the message Troca builds, as in
    // TotalCupomAberto, and is not an error here; others are passed on.
    FechaCupom("", 0);
  } catch (const EZUZiECFSemResposta& e) {
    // Nothing open: the printer is at rest.
    if (e.Message().find("012/015") == std::string::npos) throw;
  }
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZENCR::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& /*Nome*/,
                                const std::string& /*Endereco*/) {
  Comando("21", {"07"});
  // Only the document number is kept; the name and address are ignored. It is not sent now but by
  // FechaCupom at the closing, and assigning it after the opening leaves the customer unchanged if
  // the opening fails.
  if (!platform::Trim(CPF_CNPJ).empty()) fpConsumidor->AtribuiConsumidor(CPF_CNPJ, "", "");
}

void DUVIvUZENCR::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  Comando("201", {CodCNF, "", NCRNumero(Valor)});
}

void DUVIvUZENCR::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) {
  // The printer takes the same subtotal commands for both kinds of receipt; payment, closing and
  // cancelling are shared in the same way below.
  SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

void DUVIvUZENCR::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                           const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void DUVIvUZENCR::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) { FechaCupom(Observacao, IndiceBMP); }

void DUVIvUZENCR::CancelaNaoFiscal() { CancelaCupom(0); }

// Issues a whole non-fiscal receipt through the component's own methods, not the driver's.
// Failures of the subtotal and of the payment are passed over; a failure of the item or of the
// closing cancels the receipt and reaches the caller.
void DUVIvUZENCR::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& CodFormaPagto,
                                    const std::string& Obs, int32_t IndiceBMP) {
  auto& c = Owner();
  c.AbreNaoFiscal("", "", "");
  try {
    c.RegistraItemNaoFiscal(CodCNF, Valor, "");
    try {
      c.SubtotalizaNaoFiscal(DecimalECF(0), "");
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the printer may subtotal by itself
    }
    try {
      c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the closing tells whether it was paid
    }
    c.FechaNaoFiscal(platform::AnsiToUtf8(Obs), IndiceBMP);  // the component takes text, not the driver's bytes
  } catch (...) {
    // The cancelling has its own handler so that its failure cannot replace the first error. Once
    // that handler has ended, the bare throw below again refers to the original exception.
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first error is the one to report
    }
    throw;
  }
}

// --- cheque and CMC-7 --------------------------------------------------------------------------

void DUVIvUZENCR::ImprimeCheque(const std::string& /*Banco*/, const platform::Decimal& Valor,
                                const std::string& Favorecido, const std::string& Cidade, platform::TDateTime /*Data*/,
                                const std::string& Observacao) {
  // Without a cheque printer, as Ativar found it, the call does nothing and reports no error.
  if (!fsImprimeCheque) return;
  Comando("232", {NCRNumero(Valor), NCRCorta(Favorecido, 40), NCRCorta(Cidade, 30), Observacao});
}

std::string DUVIvUZENCR::LeituraCMC7() {
  // A printer without the reader gives an empty text, the same result as a reading that brings no
  // data.
  if (!fsLeituraCMC7) return "";
  Comando("216", {"0", ""});
  // The printer's manual gives this answer no field widths: its data is the line read.
  return platform::Trim(fsNCRResposta->Dados());
}

// --- tables ------------------------------------------------------------------------------------

void DUVIvUZENCR::CarregaAliquotas() {
  DUVIvUZEClass::CarregaAliquotas();
  SchCarrega(fpAliquotas, [&] {
    Comando("160", {"1"});
    const int32_t quantas = NCRInteiro(fsNCRResposta->Campo(0));
    for (int32_t i = 1; i <= quantas; ++i) {
      // Indexes are asked for from 1 and written with two digits, so the first is "01".
      const std::string indice = SchZeros(i, 2);
      Comando("161", {"1", indice});
      // The rate is programmed again as read: a garbled answer is refused naming it, never
      // sent back as the part of it a lenient reading would take (or as 0).
      const platform::Decimal taxa = DecimalLidoECF(fsNCRResposta->Campo(0), {.Casas = 2});
      Comando("72", {"1", EscreveCampoECF(taxa, devices::CampoNumerico(devices::TCampoId::NCRTaxa))});
      double total = 0;
      // Field 1 is read from the answer to "72", not from the "161" answer that gave the rate.
      // This is why the rate had to be taken out before "72" was sent.
      core::TryStrToFloat(platform::Trim(fsNCRResposta->Campo(1)), total);
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = indice;
      a->Aliquota = taxa;
      a->Total = total;  // as the printer gives it, not divided
      fpAliquotas->Add(a);
    }
  });
}

void DUVIvUZENCR::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZENCR::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  // A rate has two integer digits and two decimals, and no sign.
  Comando("100", {platform::UpperAscii(Tipo) == 'T' ? "1" : "0",
                  EscreveCampoECF(Aliquota, devices::CampoNumerico(devices::TCampoId::NCRAliquota))});
  // The whole table is read back rather than the new rate appended, so the list carries the places
  // the printer itself gave.
  CarregaAliquotas();
}

// With a count of 3 the payment forms are read as "167", "168" and then three times "169" followed
// by "166". The printer keeps the place in the listing, since `proximo` carries no position;
// `inicio` must therefore come before the first one.
void DUVIvUZENCR::Listagem(const char* contagem, const char* inicio, const char* proximo, const char* detalhe,
                           const std::function<void(const std::string& indice)>& adiciona) {
  Comando(contagem);
  const int32_t quantos = NCRInteiro(fsNCRResposta->Campo(0));
  Comando(inicio);
  for (int32_t i = 0; i < quantos; ++i) {
    Comando(proximo);
    const std::string indice = platform::Trim(fsNCRResposta->Campo(0));
    Comando(detalhe, {indice});
    // The answer still holds the details of this entry, so `adiciona` has to take its fields
    // before sending any command.
    adiciona(indice);
  }
}

void DUVIvUZENCR::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  SchCarrega(fpFormasPagamentos, [&] {
    Listagem("167", "168", "169", "166", [&](const std::string& indice) {
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = indice;
      f->PermiteVinculado = fsNCRResposta->Campo(0) == "1";
      // Only blanks at the end are removed; a description that begins with blanks keeps them.
      f->Descricao = platform::TrimRight(fsNCRResposta->Campo(1));
      fpFormasPagamentos->Add(f);
    });
  });
}

void DUVIvUZENCR::LerTotaisFormaPagamento() {
  // The table is loaded only if it is missing or empty. Otherwise the existing entries are updated
  // in place, one command each, and objects already handed out see the new totals.
  if (!fpFormasPagamentos || fpFormasPagamentos->Count() == 0) CarregaFormasPagamento();
  for (const auto& f : *fpFormasPagamentos) {
    Comando("74", {f->Indice});
    f->Total = Valor(0);
  }
}

void DUVIvUZENCR::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  int32_t posicao = 0;
  // A position from 1 to 20 is used as asked, without testing whether it is taken. Any other text
  // starts a search from 2, so position 1 is reached only by asking for it. With "2" and "03" in
  // use, the search gives 4.
  if (!core::TryStrToInt(platform::Trim(Posicao), posicao) || posicao < 1 || posicao > 20) {
    posicao = 0;
    for (int32_t p = 2; p <= 20 && posicao == 0; ++p)
      // A printer that writes its indexes with a leading zero has the position taken all the same.
      if (!AchaFPGIndice(std::to_string(p)) && !AchaFPGIndice(SchZeros(p, 2))) posicao = p;
    if (posicao == 0) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  // Cut to the printer's 15 characters in a local copy; the caller's Descricao is not changed.
  const std::string descricao = NCRCorta(Descricao, 15);
  Comando("109", {std::to_string(posicao), PermiteVinculado ? "1" : "0", descricao});
  // A loaded list gets the new form directly, without the table being read again; an unloaded one
  // is left for CarregaFormasPagamento.
  if (fpFormasPagamentos) {
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = std::to_string(posicao);
    f->Descricao = descricao;
    f->PermiteVinculado = PermiteVinculado;
    fpFormasPagamentos->Add(f);
  }
}

void DUVIvUZENCR::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  SchCarrega(fpComprovantesNaoFiscais, [&] {
    Listagem("163", "164", "165", "162", [&](const std::string& indice) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = indice;
      // The description is field 0 here, whereas for payment forms field 0 is the linked-receipt
      // flag and the description comes second.
      c->Descricao = platform::TrimRight(fsNCRResposta->Campo(0));
      fpComprovantesNaoFiscais->Add(c);
    });
  });
}

void DUVIvUZENCR::LerTotaisComprovanteNaoFiscal() {
  if (!fpComprovantesNaoFiscais || fpComprovantesNaoFiscais->Count() == 0) CarregaComprovantesNaoFiscais();
  for (const auto& c : *fpComprovantesNaoFiscais) {
    Comando("76", {c->Indice});
    // One answer carries both figures, the counter in field 0 and the amount in field 1; a counter
    // that cannot be read becomes 0.
    c->Contador = NCRInteiro(fsNCRResposta->Campo(0));
    c->Total = Valor(1);
  }
}

void DUVIvUZENCR::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                               const std::string& /*Posicao*/) {
  int32_t posicao = 0;
  // The first free position from 1 to 20 is taken, whatever position the caller asked for. Both
  // spellings of an index are tried, so "3" and "03" each mark position 3 as used.
  for (int32_t p = 1; p <= 20 && posicao == 0; ++p)
    if (!AchaCNFIndice(std::to_string(p)) && !AchaCNFIndice(SchZeros(p, 2))) posicao = p;
  if (posicao == 0) throw EZUZiECFErro("Não há espaço para programar novos Comprovantes Não Fiscais");
  Comando("104", {std::to_string(posicao), Descricao});
  CarregaComprovantesNaoFiscais();
}

}  // namespace vx::fiscalprinter
