/*
 * Turns the closing data of one fiscal day into ini-style text. Tables pair each key with a field,
 * and the same tables drive both the reset and the writing, so the two cannot drift apart. The
 * record starts with everything absent, is filled from outside, then has its missing totals
 * derived by CalculaValoresVirtuais, and is written last by MontaDadosReducaoZ. The value -1 runs
 * through all of it as the mark of something not given, which is why a true zero is written and a
 * -1 is not.
 */
#include "fiscalprinter/driver/dados_rz.h"

#include <cmath>
#include <cstdio>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/valores_textos.h"

namespace vx::fiscalprinter {

namespace {

using RZValor = double DUVIvUZEDadosRZ::*;

// Ties a key of the text to the field it comes from. Clear and MontaDadosReducaoZ walk the same
// rows, so a counter, amount or number text without a row is neither reset nor written by their
// loops.
template <class Campo>
struct RZLinha {
  const char* chave;
  Campo campo;
};
using RZLinhaTexto = RZLinha<std::string DUVIvUZEDadosRZ::*>;
using RZLinhaContador = RZLinha<int32_t DUVIvUZEDadosRZ::*>;
using RZLinhaValor = RZLinha<RZValor>;

#include "fiscalprinter/driver/dados_rz_chaves.inc"

// The amounts that make up the gross sales when the printer does not give them.
constexpr RZValor kRZParcelasVendaBruta[] = {
    &DUVIvUZEDadosRZ::IsentoICMS,        &DUVIvUZEDadosRZ::NaoTributadoICMS,
    &DUVIvUZEDadosRZ::SubstituicaoTributariaICMS, &DUVIvUZEDadosRZ::DescontoICMS,
    &DUVIvUZEDadosRZ::CancelamentoICMS,  &DUVIvUZEDadosRZ::IsentoISSQN,
    &DUVIvUZEDadosRZ::NaoTributadoISSQN, &DUVIvUZEDadosRZ::SubstituicaoTributariaISSQN,
    &DUVIvUZEDadosRZ::DescontoISSQN,     &DUVIvUZEDadosRZ::CancelamentoISSQN,
};
// And those taken off the gross sales to make the net sales.
constexpr RZValor kRZDeducoesVendaLiquida[] = {
    &DUVIvUZEDadosRZ::CancelamentoICMS,  &DUVIvUZEDadosRZ::DescontoICMS,
    &DUVIvUZEDadosRZ::TotalISSQN,        &DUVIvUZEDadosRZ::CancelamentoISSQN,
    &DUVIvUZEDadosRZ::DescontoISSQN,     &DUVIvUZEDadosRZ::SubstituicaoTributariaISSQN,
    &DUVIvUZEDadosRZ::NaoTributadoISSQN, &DUVIvUZEDadosRZ::IsentoISSQN,
};

// The limit is -1 and not 0: 0.00 and even -0.50 count as present, while the absent mark -1 does
// not.
bool RZPresente(double valor) { return valor > -1; }

std::string RZDinheiro(double valor) { return core::FormatFloat("0.00", valor); }

// The width is a minimum: 42 with 6 digits gives 000042, but 1234567 keeps its seven digits. The
// buffer holds the longest 64-bit number and the widths of 2, 4 and 6 used here.
std::string RZZeros(int64_t valor, int digitos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", digitos, static_cast<long long>(valor));
  return buf;
}

void RZEscreve(std::string& texto, const std::string& chave, const std::string& valor) {
  texto += chave + " = " + valor + "\r\n";
}

// Cut or blank-padded to two characters.
std::string RZCodigo(const std::string& indice) {
  // An index of 3 becomes "3 ", 012 becomes "01", and an empty one gives two blanks, so the keys
  // built from it keep their description in the same column.
  std::string codigo = indice.substr(0, 2);
  codigo.resize(2, ' ');
  return codigo;
}

// The caller chooses what an empty list means: -1 keeps a total absent, 0 lets a larger sum go on.
template <class Lista>
double RZSomaTotais(const Lista& lista, double vazia) {
  if (lista.Count() == 0) return vazia;
  double soma = 0;
  for (const auto& item : lista) soma += item->Total;
  return soma;
}

}  // namespace

// The lists must exist before the body runs, since Clear calls into each of them.
DUVIvUZEDadosRZ::DUVIvUZEDadosRZ()
    : TotalizadoresNaoFiscais(std::make_shared<DUVIvUZEComprovantesNaoFiscais>()),
      ICMS(std::make_shared<DUVIvUZEAliquotas>()),
      TodasAliquotas(std::make_shared<DUVIvUZEAliquotas>()),
      RelatorioGerencial(std::make_shared<DUVIvUZERelatoriosGerenciais>()),
      ISSQN(std::make_shared<DUVIvUZEAliquotas>()),
      MeiosDePagamento(std::make_shared<DUVIvUZEFormasPagamento>()) {
  Clear();
}

// Empties the lists in place rather than replacing them, so whoever shares a list sees it emptied
// too.
void DUVIvUZEDadosRZ::Clear() {
  TotalizadoresNaoFiscais->Clear();
  ICMS->Clear();
  TodasAliquotas->Clear();
  RelatorioGerencial->Clear();
  ISSQN->Clear();
  MeiosDePagamento->Clear();
  for (const auto& linha : kRZContadores) this->*linha.campo = -1;
  for (const auto& linha : kRZTotalizadores) this->*linha.campo = -1;
  for (const auto& linha : kRZOutrasICMS) this->*linha.campo = -1;
  for (const auto& linha : kRZNumeros) (this->*linha.campo).clear();
  DataDaImpressora = 0;
  DataHoraEmissao = 0;
  fsDataDoMovimento = 0;
}

void DUVIvUZEDadosRZ::SetDataDoMovimento(platform::TDateTime valor) {
  // The whole part of the value is the day and the fraction the time, so 45000.75 is stored as
  // 45000.
  if (valor.Value != fsDataDoMovimento.Value) fsDataDoMovimento = platform::TDateTime(std::floor(valor.Value));
}

// The pointer must not be null. Both lists share one record, so a change made through one shows in
// the other. Any type other than 'S' goes to ICMS.
void DUVIvUZEDadosRZ::AdicionaAliquota(std::shared_ptr<DUVIvUZEAliquota> aliquota) {
  TodasAliquotas->Add(aliquota);
  if (aliquota->Tipo() == 'S')
    ISSQN->Add(std::move(aliquota));
  else
    ICMS->Add(std::move(aliquota));
}

// Fills only what is below zero, so a value the printer gave wins. The order matters: the net
// sales need TotalISSQN and the gross sales settled first. With rates of 100 ICMS and 50 ISSQN, 20
// exempt and 10 cancelled under ICMS, the gross is 180 and the net 180 - 10 - 50 = 120.
void DUVIvUZEDadosRZ::CalculaValoresVirtuais() {
  if (TotalOperacaoNaoFiscal < 0) TotalOperacaoNaoFiscal = RZSomaTotais(*TotalizadoresNaoFiscais, -1);
  if (TotalICMS < 0) TotalICMS = RZSomaTotais(*ICMS, -1);
  if (TotalISSQN < 0) TotalISSQN = RZSomaTotais(*ISSQN, -1);
  if (ValorVendaBruta < 0) {
    // Summed from the list of all rates, as ICMS and ISSQN hold the same records and would count
    // them twice.
    double soma = RZSomaTotais(*TodasAliquotas, 0);
    for (RZValor campo : kRZParcelasVendaBruta)
      if (RZPresente(this->*campo)) soma += this->*campo;
    // A sum of zero leaves the gross absent, and then the net below is not derived either.
    if (soma > 0) ValorVendaBruta = soma;
  }
  if (VendaLiquida < 0 && RZPresente(ValorVendaBruta)) {
    double liquida = ValorVendaBruta;
    for (RZValor campo : kRZDeducoesVendaLiquida)
      if (RZPresente(this->*campo)) liquida -= this->*campo;
    VendaLiquida = liquida;
  }
}

// The headers of [ECF], [Totalizadores] and [OutrasICMS] are written even with nothing under them;
// the sections fed by lists appear only when their list has rows.
std::string DUVIvUZEDadosRZ::MontaDadosReducaoZ() const {
  std::string t = "[ECF]\r\n";
  if (DataDaImpressora.Value > 0) RZEscreve(t, "DataECF", core::FormatDateTime("dd/mm/yy", DataDaImpressora));
  if (fsDataDoMovimento.Value > 0) RZEscreve(t, "DataMovimento", core::FormatDateTime("dd/mm/yy", fsDataDoMovimento));
  // In these patterns nn is the minutes, because mm is already the month.
  if (DataHoraEmissao.Value > 0)
    RZEscreve(t, "DataHoraEmissao", core::FormatDateTime("dd/mm/yy hh:nn:ss", DataHoraEmissao));
  for (const auto& linha : kRZNumeros)
    if (!(this->*linha.campo).empty()) RZEscreve(t, linha.chave, this->*linha.campo);
  for (const auto& linha : kRZContadores)
    if (this->*linha.campo >= 0) RZEscreve(t, linha.chave, RZZeros(this->*linha.campo, 6));

  t += "\r\n[Totalizadores]\r\n";
  for (const auto& linha : kRZTotalizadores)
    if (RZPresente(this->*linha.campo)) RZEscreve(t, linha.chave, RZDinheiro(this->*linha.campo));

  if (TodasAliquotas->Count() > 0) {
    t += "\r\n[Aliquotas]\r\n";
    int32_t posicao = 0;
    for (const auto& a : *TodasAliquotas) {
      // The key is the position among all rates, the type letter and the coded rate: the second
      // rate, of type T, starts with 02T.
      RZEscreve(t,
                RZZeros(++posicao, 2) + a->Tipo() +
                    EscreveCampoECF(a->Aliquota, devices::CampoNumerico(devices::TCampoId::DadosRZAliquota)),
                RZDinheiro(a->Total));
    }
  }

  t += "\r\n[OutrasICMS]\r\n";
  for (const auto& linha : kRZOutrasICMS)
    if (RZPresente(this->*linha.campo)) RZEscreve(t, linha.chave, RZDinheiro(this->*linha.campo));

  if (TotalizadoresNaoFiscais->Count() > 0) {
    t += "\r\n[NaoFiscais]\r\n";
    // Two passes, so all totals come before all counters: 01_Sangria with its amount, later
    // CON_Sangria with a count such as 0003.
    for (const auto& c : *TotalizadoresNaoFiscais)
      RZEscreve(t, RZCodigo(c->Indice) + "_" + c->Descricao, RZDinheiro(c->Total));
    for (const auto& c : *TotalizadoresNaoFiscais) RZEscreve(t, "CON_" + c->Descricao, RZZeros(c->Contador, 4));
  }
  // Written with or without non-fiscal rows, so a list section that follows is set off by two
  // empty lines instead of one.
  t += "\r\n";

  if (RelatorioGerencial->Count() > 0) {
    t += "\r\n[RelatoriosGerenciais]\r\n";
    for (const auto& r : *RelatorioGerencial)
      RZEscreve(t, RZCodigo(r->Indice) + "_" + r->Descricao, RZZeros(r->Contador, 4));
  }
  if (MeiosDePagamento->Count() > 0) {
    t += "\r\n[MeiosDePagamento]\r\n";
    for (const auto& f : *MeiosDePagamento) RZEscreve(t, RZCodigo(f->Indice) + "_" + f->Descricao, RZDinheiro(f->Total));
  }
  return t;
}

}  // namespace vx::fiscalprinter
