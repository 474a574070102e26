/*
 * Loads, searches and programs the printer's tables of rates, payment forms, management reports
 * and non-fiscal receipts. Each Carrega method reads a block of fixed-size records, calls the base
 * method and adds one object per used slot, with the slot number kept in Indice. The LerTotais
 * methods mostly reload the whole table, since totals and counters come with the names; rates
 * instead take theirs from the partial totals block. The Programa methods send the new entry and
 * then reload or extend the list.
 */
#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Two digits, as the printer's commands and the list searches use: 7 gives "07".
std::string BemaIndice(int32_t i) { return BemaZeros(std::to_string(i), 2); }
// `n` bytes from position `pos` (from 1); fewer when the answer is shorter.
std::string BemaTrecho(const std::string& r, size_t pos, size_t n) { return pos - 1 < r.size() ? r.substr(pos - 1, n) : ""; }
// `n` counts bytes, so the number has 2n digits: seven bytes make 14.
double BemaBCDValor(const std::string& r, size_t pos, size_t n, int32_t decimais) {
  return BemaDigitosValor(BematechBCDParaDigitos(BemaTrecho(r, pos, n)), decimais);
}

}  // namespace

// --- rates -------------------------------------------------------------------------------------

void DEZOrUZODivurora::CarregaAliquotas() {
  std::string iss;
  try {
    // Read before fsBytesResp is set for the rate command. A failure here is tolerated and leaves
    // no rate marked 'S'.
    iss = RetornaInfoECF("29");
  } catch (const EZUZiECFErro&) {
    iss.clear();
  }
  // Guarantees the two flag bytes indexed below, whatever the length of the answer.
  iss.resize(2, '\0');
  // One leading byte, skipped below, and 16 rates of two BCD bytes each.
  fsBytesResp = 33;
  const std::string r = EnviaComando("\x1A");
  const std::string digitos = BematechBCDParaDigitos(r.size() > 1 ? r.substr(1) : "");
  DUVIvUZEClass::CarregaAliquotas();
  // Four BCD digits a rate, cents implied: a nibble that is no digit is a garbled table.
  auto valor = [&](int32_t i) {
    // "1800" is 18.00. Rate 3 starts at digit 8, and the min keeps the start inside a short
    // answer, because substr throws past the end.
    return DecimalLidoECF(digitos.substr(std::min(digitos.size(), static_cast<size_t>(4 * (i - 1))), 4),
                          {.Casas = 2, .Digitos = 4});
  };
  int32_t ultima = 0;
  // Scans from the top for the last rate above zero. Rates of 18, 0 and 12 give 3, so the zero in
  // slot 2 stays in the list and later positions remain true; only trailing zeros are dropped.
  for (int32_t i = 16; i >= 1 && ultima == 0; --i)
    if (valor(i) > DecimalECF(0)) ultima = i;
  for (int32_t i = 1; i <= ultima; ++i) {
    auto a = std::make_shared<DUVIvUZEAliquota>();
    a->Indice = BemaIndice(i);
    a->Aliquota = valor(i);
    const uint8_t flags = static_cast<uint8_t>(iss[i <= 8 ? 0 : 1]);
    // One bit per rate, highest bit first: rate 1 is 0x80 of the first byte, rate 3 is 0x20, and
    // rate 9 is 0x80 of the second byte.
    if ((flags & (0x80 >> ((i - 1) % 8))) != 0) a->SetTipo('S');
    fpAliquotas->Add(a);
  }
}

void DEZOrUZODivurora::LerTotaisAliquota() {
  if (!fpAliquotas) CarregaAliquotas();
  // Without this the totals would come from the block kept by an earlier reading.
  fsTotalizadoresParciais.clear();
  int32_t k = 0;
  // Rate totals open the block, seven bytes each, so the third rate is at position 15. The count
  // follows list order, which matches the printer's slots because the list has no gaps.
  for (const auto& a : *fpAliquotas) a->Total = core::RoundWithDec(2, ValorTotalizador(7 * k++ + 1));
}

void DEZOrUZODivurora::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  // The command names no slot, so the table is read back afterwards to learn where the rate was
  // placed.
  EnviaComando(std::string("\x07") + BemaNumero(Aliquota, 2, 4) + (platform::UpperAscii(std::string(1, Tipo)) == "S" ? "1" : "0"));
  CarregaAliquotas();
}

std::shared_ptr<DUVIvUZEAliquota> DEZOrUZODivurora::AchaICMSAliquota(std::string& Aliquota) {
  // Normalised before the search, so "T3" and "t3" both look up "T03".
  if (!Aliquota.empty() && (Aliquota[0] == 'T' || Aliquota[0] == 't'))
    Aliquota = "T" + BemaZeros(Aliquota.substr(1, 2), 2);
  auto r = DUVIvUZEClass::AchaICMSAliquota(Aliquota);
  // Tested on the text as the base search left it, and rewritten in place for the caller: "F1"
  // becomes "FF", while "FS1" becomes "SF".
  if (!Aliquota.empty() && (Aliquota[0] == 'F' || Aliquota[0] == 'I' || Aliquota[0] == 'N')) {
    if (Aliquota.size() > 1 && Aliquota[1] == 'S')
      Aliquota = std::string("S") + Aliquota[0];
    else
      Aliquota = std::string(2, Aliquota[0]);
  }
  return r;
}

// --- payment forms -----------------------------------------------------------------------------

void DEZOrUZODivurora::CarregaFormasPagamento() {
  const std::string r = RetornaInfoECF(fs25MFD ? "49" : "32");
  DUVIvUZEClass::CarregaFormasPagamento();
  const int32_t n = fs25MFD ? 20 : 50;
  for (int32_t i = 1; i <= n; ++i) {
    // Names are 16 characters in both layouts, but without fs25MFD one byte precedes them: form 1
    // starts at position 1 in the first case and 2 in the second.
    const size_t pos = fs25MFD ? 16 * i - 15 : 16 * i - 14;
    const std::string descricao = platform::Trim(BemaTrecho(r, pos, 16));
    // Unused slots are skipped without renumbering, so Indice still names the printer's slot.
    if (descricao.empty()) continue;
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = BemaIndice(i);
    f->Descricao = descricao;
    if (fs25MFD) {
      // Flags follow the totals, one character a form: form 2 looks at position 602. Form 1 is
      // refused whatever its flag says.
      f->PermiteVinculado = i >= 2 && BemaTrecho(r, i + 600, 1) == "U";
      // Totals start at position 321, right after 20 names of 16 characters, with two decimals.
      // The other layout starts at 834, with ten bytes and four decimals.
      f->Total = core::RoundWithDec(4, BemaBCDValor(r, 7 * i + 314, 7, 2));
    } else {
      f->PermiteVinculado = i > 1;
      f->Total = core::RoundWithDec(4, BemaBCDValor(r, 10 * i + 824, 10, 4));
    }
    fpFormasPagamentos->Add(f);
  }
}

void DEZOrUZODivurora::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void DEZOrUZODivurora::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                              const std::string& /*Posicao*/) {
  std::string cmd = "G" + BemaTexto(Descricao, 16);
  if (fs25MFD) cmd += PermiteVinculado ? "1" : "2";
  fsBytesResp = 2;
  const std::string digitos = BematechBCDParaDigitos(EnviaComando(cmd));
  // The answer is two bytes, each with one digit in its low half, so only the second and fourth
  // digits count: "0007" gives "07".
  const std::string indice = digitos.size() >= 4 ? std::string{digitos[1], digitos[3]} : "";
  // With no usable index, or no list loaded yet, the caller's description stays as it was.
  if (InteiroECFDef(indice, 0) <= 0 || !fpFormasPagamentos) return;
  auto f = AchaFPGIndice(indice);
  if (!f) {
    f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = indice;
    f->Descricao = platform::Trim(Descricao);
    f->PermiteVinculado = !fs25MFD || PermiteVinculado;
    fpFormasPagamentos->Add(f);
  }
  // The caller gets the text held in the list, so a later search by description matches it.
  Descricao = f->Descricao;
}

std::shared_ptr<DUVIvUZEFormaPagamento> DEZOrUZODivurora::AchaFPGDescricao(const std::string& Descricao,
                                                                           bool BuscaExata, bool IgnorarCase,
                                                                           bool IgnorarAcentos) {
  std::string descricao = Descricao;
  // On these models a search also programs the form, so looking up a new description registers it
  // in the printer. The work is done on a copy because the description may be replaced.
  if (!fs25MFD) ProgramaFormaPagamento(descricao, true, "");
  return DUVIvUZEClass::AchaFPGDescricao(descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

// --- management reports ------------------------------------------------------------------------

void DEZOrUZODivurora::CarregaRelatoriosGerenciais() {
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  if (!fpMFD) return;
  try {
    const std::string r = RetornaInfoECF("51");
    for (int32_t i = 1; i <= 30; ++i) {
      const std::string reg = BemaTrecho(r, 19 * (i - 1) + 1, 19);
      // A record is two counter bytes and 17 of description; a partial one ends the table.
      if (reg.size() < 19) break;
      const std::string descricao = platform::Trim(reg.substr(2));
      // A blank name, or 0xFF in the second byte of the name, marks an unprogrammed slot.
      if (descricao.empty() || static_cast<uint8_t>(reg[3]) == 0xFF) continue;
      auto rg = std::make_shared<DUVIvUZERelatorioGerencial>();
      rg->Indice = BemaIndice(i);
      rg->Descricao = descricao;
      rg->Contador = InteiroECFDef(BematechBCDParaDigitos(reg.substr(0, 2)), 0);
      fpRelatoriosGerenciais->Add(rg);
    }
  } catch (...) {
    // A half-filled list must not pass for a loaded one, so it is dropped before the error goes
    // on.
    fpRelatoriosGerenciais.reset();
    throw;
  }
}

void DEZOrUZODivurora::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void DEZOrUZODivurora::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) {
  // Loaded first because both the duplicate check and the search for a free slot depend on the
  // current list.
  CarregaRelatoriosGerenciais();
  Descricao = platform::Trim(Descricao);
  int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), -1);
  if (!fpMFD) throw EZUZiECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
  if (AchaRGDescricao(Descricao, true, true))
    throw EZUZiECFErro("Relatório Gerencial (" + Descricao + ") já existe.");
  // Slot 1 cannot be programmed here. A position outside 2 to 30, or text that is not a number,
  // takes the first free slot: with 02 and 03 in use that is 4. The 31 remains only when none is
  // free.
  if (posicao < 2 || posicao > 30) {
    posicao = 31;
    for (int32_t i = 2; i <= 30; ++i) {
      if (!AchaRGIndice(BemaIndice(i))) {
        posicao = i;
        break;
      }
    }
  }
  if (posicao > 30) throw EZUZiECFErro("Não há espaço para programar novos RGs");
  EnviaComando("R" + BemaIndice(posicao) + BemaTexto(Descricao, 17));
  CarregaRelatoriosGerenciais();
}

// --- non-fiscal receipt kinds ------------------------------------------------------------------

void DEZOrUZODivurora::CarregaComprovantesNaoFiscais() {
  try {
    const std::string r = RetornaInfoECF("33");
    DUVIvUZEClass::CarregaComprovantesNaoFiscais();
    int32_t numero = 0;
    for (size_t pos = 0; pos < r.size(); pos += 31) {
      // Counted before the blank test, so skipped records still use up their number.
      ++numero;
      const std::string reg = r.substr(pos, 31);
      // Records are 31 bytes: two for the counter, ten for the total with four decimals, then 19
      // for the description.
      const std::string descricao = platform::Trim(reg.size() > 12 ? reg.substr(12) : "");
      if (descricao.empty()) continue;
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = BemaIndice(numero);
      c->Descricao = descricao;
      c->Total = core::RoundWithDec(4, BemaBCDValor(reg, 3, 10, 4));
      c->Contador = InteiroECFDef(BematechBCDParaDigitos(reg.substr(0, 2)), 0);
      fpComprovantesNaoFiscais->Add(c);
    }
    const std::string r47 = fs25MFD ? RetornaInfoECF("47") : "";
    auto especial = [&](int32_t posicao, const char* indice, const char* descricao, int32_t total, size_t digito) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = indice;
      c->Descricao = descricao;
      c->Total = ValorTotalizadorTabela(total);
      // `digito` counts from 1 and four digits are taken, so 113 needs at least 116 characters.
      // Without fs25MFD the text is empty and the counter is 0.
      c->Contador = r47.size() >= digito + 3 ? InteiroECFDef(r47.substr(digito - 1, 4), 0) : 0;
      fpComprovantesNaoFiscais->Insert(posicao, c);
    };
    // Inserted in this order ahead of the numbered kinds; GetDadosUltimaReducaoZ counts on these
    // two at positions 0 and 1.
    especial(0, "SA", "Sangria", btpSangria, 113);
    especial(1, "SU", "Suprimento", btpSuprimento, 117);
  } catch (...) {
    fpComprovantesNaoFiscais.reset();
    throw;
  }
}

void DEZOrUZODivurora::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void DEZOrUZODivurora::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                                    const std::string& Posicao) {
  // The caller's text is changed to the 19-character form that is also sent and stored.
  Descricao = BemaTexto(Descricao, 19);
  CarregaComprovantesNaoFiscais();
  int32_t posicao = core::StrToIntDef(platform::Trim(Posicao), 0);
  if (posicao < 1 || posicao > 50) posicao = fpComprovantesNaoFiscais->Count() + 1;
  // Stops before anything is sent; a list of 50 entries leads to position 51.
  if (posicao > 50) throw EZUZiECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  EnviaComando("(" + BemaIndice(posicao) + Descricao);
  auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
  c->Indice = BemaIndice(posicao);
  c->Descricao = Descricao;
  // Added directly instead of reading the table again, so this entry has no total or counter taken
  // from the printer.
  fpComprovantesNaoFiscais->Add(c);
}

}  // namespace vx::fiscalprinter
