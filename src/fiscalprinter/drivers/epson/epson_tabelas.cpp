// The printer's tables of tax rates, payment forms, non-fiscal receipt kinds and report kinds.
#include <cmath>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Payment form numbers the printer may leave undefined before the count is reached.
constexpr int32_t kEpsonMaxFormas = 20;

// Runs a table load; a failure leaves the list not loaded, so the next use loads it again.
template <class L, class F>
void EpsonCarrega(std::shared_ptr<L>& lista, F&& carrega) {
  try {
    carrega();
  } catch (...) {
    // Rows added before the failure are dropped with the list, so a half-filled table is never
    // kept; the exception still reaches the caller.
    lista.reset();
    throw;
  }
}

}  // namespace

// --- rates -------------------------------------------------------------------------------------

void DUVIvUZEEpson::CarregaAliquotas() {
  // The base method runs first because the loader below adds to fpAliquotas without creating it.
  DUVIvUZEClass::CarregaAliquotas();
  EpsonCarrega(fpAliquotas, [this] {
    Envia("0542");
    const auto& p = fsEpsonResposta.Params();
    // Each rate takes three consecutive parameters. The bound drops an incomplete group at the
    // end: with 7 parameters, groups start at 0 and 3, and the seventh is ignored.
    for (size_t i = 0; i + 3 <= p.size(); i += 3) {
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = p[i];
      // The type is the first character of the same parameter that serves as index; '?' marks an
      // empty one.
      a->SetTipo(p[i].empty() ? '?' : p[i][0]);
      // Four digits with the cents implied, no sign.
      a->Aliquota = DecimalLidoECF(p[i + 1], {.Casas = 2, .Digitos = 4, .BrancoZero = true});
      a->Total = EpsonLeCentesimos(p[i + 2]);
      fpAliquotas->Add(a);
    }
  });
}

// The totals arrive in the same answer as the rates, so reading them means loading the whole table
// again.
void DUVIvUZEEpson::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZEEpson::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  const std::string valor = EscreveCampoECF(Aliquota, devices::CampoNumerico(devices::TCampoId::EpsonAliquota));
  // Only type S, in either case, carries the extension "0001". If the printer refuses, Envia
  // throws and neither the reload nor the cache reset runs.
  Envia("0540", std::toupper(static_cast<unsigned char>(Tipo)) == 'S' ? "0001" : nullptr, {valor});
  CarregaAliquotas();
  ZeraCache(true);
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEEpson::AchaICMSAliquota(std::string& AliquotaICMS) {
  // The argument is rewritten in place. Here the two letters are swapped, so "SF" is looked up as
  // "FS" and "SN1" as "NS1".
  const std::string dois = platform::UpperAscii(AliquotaICMS.substr(0, 2));
  if (dois == "SF" || dois == "SN" || dois == "SI") {
    AliquotaICMS = std::string(1, dois[1]) + "S" + AliquotaICMS.substr(2);
  } else if (!AliquotaICMS.empty()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(AliquotaICMS[0])));
    // A T goes in front and at most two characters after the letter are kept: "T1800" becomes
    // "TT18" and "S5" becomes "TS5".
    if (c == 'S' || c == 'T') AliquotaICMS = "T" + std::string(1, c) + AliquotaICMS.substr(1, 2);
  }
  auto r = DUVIvUZEClass::AchaICMSAliquota(AliquotaICMS);
  if (!AliquotaICMS.empty()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(AliquotaICMS[0])));
    if (c == 'F' || c == 'I' || c == 'N')
      AliquotaICMS = AliquotaICMS.substr(0, AliquotaICMS.size() > 1 && AliquotaICMS[1] == 'S' ? 2 : 1);
  }
  return r;
}

// --- payment forms -----------------------------------------------------------------------------

void DUVIvUZEEpson::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  EpsonCarrega(fpFormasPagamentos, [this] {
    int32_t n = kEpsonMaxFormas;
    try {
      // If the count can't be asked for or read, n stays at kEpsonMaxFormas and the loop tries
      // every number up to that limit.
      Envia("0901", "0000");
      n = InteiroECFDef(fsEpsonResposta.Param(0), kEpsonMaxFormas);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the printer's maximum is tried
    }
    // Undefined numbers are skipped; the printer has no more than kEpsonMaxFormas.
    for (int32_t numero = 1; numero <= kEpsonMaxFormas && fpFormasPagamentos->Count() < n; ++numero) {
      try {
        Envia("050D", nullptr, {std::to_string(numero)});
      } catch (const std::exception& e) {
        // Refusal 090C marks an undefined number and only skips it. Any other error leaves the
        // loop, and EpsonCarrega then drops the list.
        if (EpsonRecusou(e, {"090C"})) continue;
        throw;
      }
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = std::to_string(numero);
      f->Descricao = fsEpsonResposta.Param(0);
      f->PermiteVinculado = fsEpsonResposta.Param(1) == "S";
      fpFormasPagamentos->Add(f);
    }
  });
}

void DUVIvUZEEpson::LerTotaisFormaPagamento() {
  // Unlike the rates, the forms are loaded only when absent; their totals are then fetched one
  // request per form and written into the existing objects.
  if (!fpFormasPagamentos) CarregaFormasPagamento();
  for (const auto& f : *fpFormasPagamentos) {
    Envia("0902", nullptr, {f->Indice});
    f->Total = EpsonLeCentesimos(fsEpsonResposta.Param(1));
  }
}

void DUVIvUZEEpson::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                           const std::string& Posicao) {
  // A blank, non-numeric or out-of-range position counts as no choice, and a free number is
  // searched for instead.
  int32_t numero = core::StrToIntDef(platform::Trim(Posicao), 0);
  if (numero < 1 || numero > kEpsonMaxFormas) {
    numero = 0;
    // The search starts at 2, so number 1 is used only when the caller asks for it.
    for (int32_t n = 2; n <= kEpsonMaxFormas && numero == 0; ++n)
      if (!AchaFPGIndice(std::to_string(n))) numero = n;
    if (numero == 0) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  // Only the copy is cut to 15 characters; the caller's text stays as it was.
  const std::string descricao = Descricao.substr(0, 15);
  Envia("050C", PermiteVinculado ? "0001" : nullptr, {std::to_string(numero), descricao});
  // A loaded list gets the new row directly, which saves asking the printer for the whole table
  // again.
  if (fpFormasPagamentos) {
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = std::to_string(numero);
    f->Descricao = descricao;
    f->PermiteVinculado = PermiteVinculado;
    fpFormasPagamentos->Add(f);
  }
  ZeraCache(true);
}

// --- non-fiscal receipt kinds ------------------------------------------------------------------

void DUVIvUZEEpson::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  EpsonCarrega(fpComprovantesNaoFiscais, [this] {
    // No count is asked for here: all 20 numbers are tried, and those refused with 0701 are
    // skipped.
    for (int32_t numero = 1; numero <= 20; ++numero) {
      try {
        Envia("0902", "0001", {std::to_string(numero)});
      } catch (const std::exception& e) {
        if (EpsonRecusou(e, {"0701"})) continue;
        throw;
      }
      // A shorter answer can't supply description, total and counter, so that number is passed
      // over.
      if (fsEpsonResposta.Params().size() < 3) continue;
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = std::to_string(numero);
      c->Descricao = fsEpsonResposta.Param(0);
      c->Total = EpsonLeCentesimos(fsEpsonResposta.Param(1));
      c->Contador = InteiroECFDef(fsEpsonResposta.Param(2), 0);
      fpComprovantesNaoFiscais->Add(c);
    }
  });
}

void DUVIvUZEEpson::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void DUVIvUZEEpson::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                                 const std::string& /*Posicao*/) {
  Envia("0572", nullptr, {Descricao});
  // The type and position arguments go unused, so the reload is what tells which number now holds
  // the new kind.
  CarregaComprovantesNaoFiscais();
  ZeraCache(true);
}

// --- report kinds ------------------------------------------------------------------------------

void DUVIvUZEEpson::CarregaRelatoriosGerenciais() {
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  EpsonCarrega(fpRelatoriosGerenciais, [this] {
    Envia("0901", "0002");
    // The count is taken as exact: numbers run from 1 without gaps, and any refusal abandons the
    // load. An unreadable count gives 0 and an empty list.
    const int32_t total = InteiroECFDef(fsEpsonResposta.Param(0), 0);
    for (int32_t numero = 1; numero <= total; ++numero) {
      Envia("0902", "0002", {std::to_string(numero)});
      auto r = std::make_shared<DUVIvUZERelatorioGerencial>();
      r->Indice = std::to_string(numero);
      r->Descricao = fsEpsonResposta.Param(0);
      r->Contador = InteiroECFDef(fsEpsonResposta.Param(1), 0);
      fpRelatoriosGerenciais->Add(r);
    }
  });
}

void DUVIvUZEEpson::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void DUVIvUZEEpson::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& /*Posicao*/) {
  // A fresh load makes the duplicate check below compare with what the printer holds now.
  CarregaRelatoriosGerenciais();
  // The caller's string is changed too. Cutting comes before the check because two names that
  // share their first 15 characters would be stored alike.
  Descricao = platform::Trim(Descricao).substr(0, 15);
  if (AchaRGDescricao(Descricao, true, true))
    throw EZUZiECFErro("Relatório Gerencial (" + Descricao + ") já existe.");
  // The name is padded to exactly 15 characters: "VENDAS" gets 9 spaces. The cut above keeps the
  // subtraction from going below zero.
  Envia("0570", "0000", {Descricao + std::string(15 - Descricao.size(), ' ')});
  CarregaRelatoriosGerenciais();
}

}  // namespace vx::fiscalprinter
