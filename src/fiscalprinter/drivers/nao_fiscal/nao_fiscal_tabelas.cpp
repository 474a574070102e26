// The emulated printer's tables: the base's lists filled from the driver's own, programming
// rates, payment forms and receipt kinds, the rate codes of a sale, and the forms and kinds
// created when the component looks one up by a description the emulation does not know yet.
#include <cctype>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// One is added because vector positions start at 0 while the table's indexes start at 1: position
// 0 gives "01" and position 9 gives "10".
std::string NFIndice(size_t posicao) { return DUVIvUZENaoFiscal::ZeroFill(static_cast<int64_t>(posicao) + 1, 2); }

// The key by which two descriptions count as the same entry: outer blanks and letter case are
// ignored, so " Dinheiro" and "DINHEIRO" meet.
std::string NFChaveDescricao(const std::string& d) { return AnsiUpperCase(platform::Trim(d)); }

// Padded with blanks to 20 characters, or cut to them.
std::string NFDescricao20(const std::string& d) {
  // The length is counted in characters, not bytes: "Cartão" is 6 characters in 7 bytes of UTF-8
  // and so gets 14 blanks, not 13.
  const size_t n = core::Utf8Length(d);
  return n < 20 ? d + std::string(20 - n, ' ') : DUVIvUZENaoFiscal::Corta(d, 20);
}

}  // namespace

// Runs a table change as one step: the state is saved first, and whatever `muda` throws puts it
// back before the same exception goes on to the caller. Checks that may refuse a change belong
// before this call, where there is nothing to undo yet.
template <class F>
void DUVIvUZENaoFiscal::MudaTabela(F&& muda) {
  SalvaEstadoAtual();
  try {
    muda();
  } catch (...) {
    RestauraEstadoAnterior();
    throw;
  }
}

// --- the base's lists ----------------------------------------------------------------------------

void DUVIvUZENaoFiscal::CarregaAliquotas() {
  // The loop below only adds, through fpAliquotas, so the base has to have put the list in place
  // first.
  DUVIvUZEClass::CarregaAliquotas();
  for (size_t i = 0; i < fsAliquotas.size(); ++i) {
    auto a = std::make_shared<DUVIvUZEAliquota>();
    // A rate's entry holds no index of its own, unlike payment forms and receipt kinds; its place
    // in the vector is its index, so reordering the vector would renumber the rates.
    a->Indice = NFIndice(i);
    a->Aliquota = fsAliquotas[i].fsAliquota;
    a->Total = fsAliquotas[i].fsTotalDia;
    if (fsAliquotas[i].fsISS) a->SetTipo('S');
    fpAliquotas->Add(a);
  }
}

void DUVIvUZENaoFiscal::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZENaoFiscal::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  for (const auto& f : fsFormasPagamento) {
    auto r = std::make_shared<DUVIvUZEFormaPagamento>();
    r->Indice = f.fsIndice;
    r->Descricao = f.fsDescricao;
    r->Total = f.fsTotalDia;
    r->PermiteVinculado = true;
    fpFormasPagamentos->Add(r);
  }
}

void DUVIvUZENaoFiscal::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void DUVIvUZENaoFiscal::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  for (const auto& c : fsComprovantesNaoFiscais) {
    auto r = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    r->Indice = c.fsIndice;
    r->Descricao = c.fsDescricao;
    r->Total = c.fsTotalDia;
    r->PermiteVinculado = true;
    fpComprovantesNaoFiscais->Add(r);
  }
}

void DUVIvUZENaoFiscal::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

// --- programming ---------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  // Compared upper-cased: a lower-case "s" is the service rate it names, not a new one.
  const bool iss = std::toupper(static_cast<unsigned char>(Tipo)) == 'S';
  // A rate already in the table is left alone without an error. Value and kind must both match, so
  // 5.00 as 'T' and 5.00 as 'S' are two entries.
  for (const auto& a : fsAliquotas)
    if (a.fsAliquota == Aliquota && a.fsISS == iss) return;
  TestaLimiteEntradas(fsAliquotas.size(), kMaxEntradasTabela, "alíquotas");
  // The rate prints on every item sold under it: kept as the POS's decimal.
  const platform::Decimal& taxa = Aliquota;
  MudaTabela([&] {
    // The entry goes at the end, with a zero total, so the indexes already given to the other
    // rates stay valid.
    fsAliquotas.push_back({taxa, iss, 0, TextoDoValor(Aliquota)});
    // The file is written before the component's list is touched: if the write throws, MudaTabela
    // restores the state and the list has not gained a rate that was never stored.
    GravaArqINI();
    if (fpAliquotas) {
      auto a = std::make_shared<DUVIvUZEAliquota>();
      // Count() is taken before the Add, so it is the zero-based position of the new rate: with
      // three rates in the list the new one gets "04".
      a->Indice = NFIndice(static_cast<size_t>(fpAliquotas->Count()));
      a->Aliquota = taxa;
      if (iss) a->SetTipo('S');
      fpAliquotas->Add(a);
    }
  });
}

// Descricao is also an output: when a form is created it comes back padded or cut to 20
// characters, as stored. When the description is already known, nothing is programmed and the text
// stays as the caller gave it.
void DUVIvUZENaoFiscal::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                               const std::string& /*Posicao*/) {
  const std::string chave = NFChaveDescricao(Descricao);
  for (const auto& f : fsFormasPagamento)
    if (NFChaveDescricao(f.fsDescricao) == chave) return;
  Descricao = NFDescricao20(Descricao);
  TestaLimiteEntradas(fsFormasPagamento.size(), kMaxEntradasTabela, "formas de pagamento");
  MudaTabela([&] {
    const std::string indice = NFIndice(fsFormasPagamento.size());
    fsFormasPagamento.push_back({Descricao, 0, indice});
    GravaArqINI();
    // Without a loaded list there is nothing to update here; CarregaFormasPagamento builds it from
    // fsFormasPagamento, which already has the new form.
    if (fpFormasPagamentos) {
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = indice;
      f->Descricao = Descricao;
      f->PermiteVinculado = PermiteVinculado;
      fpFormasPagamentos->Add(f);
    }
  });
}

void DUVIvUZENaoFiscal::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                     const std::string& /*Posicao*/) {
  const std::string chave = NFChaveDescricao(Descricao);
  for (const auto& c : fsComprovantesNaoFiscais)
    if (NFChaveDescricao(c.fsDescricao) == chave) return;
  // An empty kind counts as "V", and "v" is raised to "V"; with other kinds the new entry does not
  // allow a linked receipt.
  const std::string tipo = Tipo.empty() ? std::string("V") : platform::UpperAscii(Tipo);
  Descricao = NFDescricao20(Descricao);
  TestaLimiteEntradas(fsComprovantesNaoFiscais.size(), kMaxEntradasTabela, "comprovantes não fiscais");
  MudaTabela([&] {
    const std::string indice = NFIndice(fsComprovantesNaoFiscais.size());
    fsComprovantesNaoFiscais.push_back({Descricao, 0, indice});
    GravaArqINI();
    if (fpComprovantesNaoFiscais) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = indice;
      c->Descricao = Descricao;
      c->PermiteVinculado = tipo == "V";
      fpComprovantesNaoFiscais->Add(c);
    }
  });
}

// --- lookups -------------------------------------------------------------------------------------

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZENaoFiscal::AchaICMSAliquota(const platform::Decimal& Aliquota, char Tipo) {
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota, Tipo);
}

// Rewrites the caller's code as well as searching. For 'F', 'N' and 'I' the result is null
// although the code is valid: the answer is then the "01", "02" or "03" left in Aliquota. Only
// upper-case letters are recognised.
std::shared_ptr<DUVIvUZEAliquota> DUVIvUZENaoFiscal::AchaICMSAliquota(std::string& Aliquota) {
  // The fixed totals sit at the first three positions of the emulated table.
  if (!Aliquota.empty()) {
    switch (Aliquota[0]) {
      case 'F':
        Aliquota = "01";
        return nullptr;
      case 'N':
        Aliquota = "02";
        return nullptr;
      case 'I':
        Aliquota = "03";
        return nullptr;
      case 'T':
        // At most two characters after the letter are kept and filled with zeros on the left: "T5"
        // becomes "T05", and "T" alone becomes "T00".
        Aliquota = "T" + core::LPad(Aliquota.substr(1, 2), '0', 2);
        break;
      default:
        break;
    }
  }
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

std::shared_ptr<DUVIvUZEFormaPagamento> DUVIvUZENaoFiscal::AchaFPGDescricao(const std::string& Descricao,
                                                                            bool BuscaExata, bool IgnorarCase,
                                                                            bool IgnorarAcentos) {
  if (auto f = DUVIvUZEClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos)) return f;
  // A copy is needed because ProgramaFormaPagamento rewrites its argument. The second search uses
  // the rewritten text, which is what the new form is stored under; an exact search for the
  // shorter original could miss it.
  std::string d = Descricao;
  ProgramaFormaPagamento(d, true, "");
  return DUVIvUZEClass::AchaFPGDescricao(d, BuscaExata, IgnorarCase, IgnorarAcentos);
}

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZENaoFiscal::AchaCNFDescricao(const std::string& Descricao,
                                                                                  bool BuscaExata, bool IgnorarCase) {
  if (auto c = DUVIvUZEClass::AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase)) return c;
  // As with payment forms, the kind is created under the padded or cut text, and that text is then
  // searched for.
  std::string d = Descricao;
  ProgramaComprovanteNaoFiscal(d, "V", "");
  return DUVIvUZEClass::AchaCNFDescricao(d, BuscaExata, IgnorarCase);
}

// Gives the position in the driver's own vector, counted from 0, not the printed index: "03" is
// normally found at 2. The comparison is of exact text, so "3" does not find "03"; -1 means no
// such form.
int32_t DUVIvUZENaoFiscal::AchaFPGIndiceNaoFiscal(const std::string& Indice) const {
  for (size_t i = 0; i < fsFormasPagamento.size(); ++i)
    if (fsFormasPagamento[i].fsIndice == Indice) return static_cast<int32_t>(i);
  return -1;
}

int32_t DUVIvUZENaoFiscal::AchaCNFIndiceNaoFiscal(const std::string& Indice) const {
  for (size_t i = 0; i < fsComprovantesNaoFiscais.size(); ++i)
    if (fsComprovantesNaoFiscais[i].fsIndice == Indice) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace vx::fiscalprinter
