// The driver base's filling of the day's closing data. Every value is read through the
// component, so that each read names itself in the printer log; a driver without a fiscal
// printer component (a test's) reads its own values.
#include <cctype>

#include "core/functions.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/driver/driver_class.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// What a read's failure leaves: the field as it was, absent.
template <class F>
void RZTenta(F&& leitura) {
  try {
    // The field is assigned inside the callable after its read has returned, so a throw leaves the
    // old value. Exceptions not derived from std::exception still pass.
    leitura();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the value stays absent
  }
}

// Reads one value through the component when there is one, or straight from the driver. Both
// member pointers must give the same type T, so a pair that differs in type does not compile; a
// pair that names two different values does.
template <class T>
T RZLe(DUVIvUZE* componente, T (DUVIvUZE::*viaComponente)(), DUVIvUZEClass* driver, T (DUVIvUZEClass::*direto)()) {
  return componente ? (componente->*viaComponente)() : (driver->*direto)();
}

// An empty text is not a number here. The characters are taken as unsigned because isdigit is
// undefined for negative values, which accented bytes may be.
bool RZSoDigitos(const std::string& texto) {
  if (texto.empty()) return false;
  for (unsigned char c : texto)
    if (!std::isdigit(c)) return false;
  return true;
}

}  // namespace

// Clears first, so nothing of an earlier reading survives a failed read now. Each value has its
// own RZTenta: a printer that refuses its store number still gives its serial number.
void DUVIvUZEClass::InitDadosUltimaReducaoZ() {
  DUVIvUZEDadosRZ& rz = *fpDadosReducaoZ;
  rz.Clear();
  DUVIvUZE* c = GetECFComponente(this);
  RZTenta([&] { rz.DataDaImpressora = RZLe(c, &DUVIvUZE::GetDataHoraClass, this, &DUVIvUZEClass::GetDataHora); });
  RZTenta([&] { rz.NumeroDeSerie = RZLe(c, &DUVIvUZE::GetNumSerieClass, this, &DUVIvUZEClass::GetNumSerie); });
  RZTenta([&] {
    rz.NumeroDeSerieMFD = RZLe(c, &DUVIvUZE::GetNumSerieMFDClass, this, &DUVIvUZEClass::GetNumSerieMFD);
  });
  RZTenta([&] { rz.NumeroDoECF = RZLe(c, &DUVIvUZE::GetNumECFClass, this, &DUVIvUZEClass::GetNumECF); });
  RZTenta([&] { rz.NumeroDaLoja = RZLe(c, &DUVIvUZE::GetNumLojaClass, this, &DUVIvUZEClass::GetNumLoja); });
}

// Reads the day value by value into the shared fpDadosReducaoZ, derives the missing totals and
// returns the text. A failed read costs its own field or list and the rest goes on, so a caller
// learns of a failure only by the missing key or by a total that was derived instead.
std::string DUVIvUZEClass::GetDadosReducaoZ() {
  DUVIvUZEDadosRZ& rz = *fpDadosReducaoZ;
  RZTenta([&] { InitDadosUltimaReducaoZ(); });
  DUVIvUZE* c = GetECFComponente(this);
  using LeTexto = std::string (DUVIvUZE::*)();
  using LeTextoDriver = std::string (DUVIvUZEClass::*)();
  using LeValor = double (DUVIvUZE::*)();
  using LeValorDriver = double (DUVIvUZEClass::*)();
  // A counter the printer gives as something other than a whole number is no count: it stays
  // absent rather than being written as a false zero.
  const auto contador = [&](int32_t& campo, LeTexto viaComponente, LeTextoDriver direto) {
    // The number goes to a local first and reaches the field only when the whole conversion
    // succeeded, so a bad text cannot overwrite the -1.
    RZTenta([&] {
      int32_t valor = 0;
      if (TryInteiroECF(platform::Trim(RZLe(c, viaComponente, this, direto)), valor)) campo = valor;
    });
  };
  const auto valor = [&](double& campo, LeValor viaComponente, LeValorDriver direto) {
    RZTenta([&] { campo = RZLe(c, viaComponente, this, direto); });
  };
  // A table loaded through the component, then its totals read (when it has them).
  using Carga = void (IZUZiECFComponente::*)();
  // Errors are not caught here: they end the RZTenta block around the call, so the copying that
  // follows is skipped and that list stays empty. Without a component the load goes to the owner
  // and the totals are read by the driver.
  const auto carrega = [&](Carga carga, void (DUVIvUZE::*totaisViaComponente)(),
                           void (DUVIvUZEClass::*totais)()) {
    ((c ? static_cast<IZUZiECFComponente&>(*c) : Owner()).*carga)();
    if (!totais) return;
    if (c)
      (c->*totaisViaComponente)();
    else
      (this->*totais)();
  };

  RZTenta([&] {
    // Goes through the setter because the field is private and must hold a date without its time.
    rz.SetDataDoMovimento(RZLe(c, &DUVIvUZE::GetDataMovimentoClass, this, &DUVIvUZEClass::GetDataMovimento));
  });
  RZTenta([&] {
    rz.NumeroCOOInicial = RZLe(c, &DUVIvUZE::GetNumCOOInicialClass, this, &DUVIvUZEClass::GetNumCOOInicial);
  });
  // Each counter is read on its own, so one that a model does not offer does not hold back those
  // after it.
  contador(rz.COO, &DUVIvUZE::GetNumCupomClass, &DUVIvUZEClass::GetNumCupom);
  contador(rz.GNF, &DUVIvUZE::GetNumGNFClass, &DUVIvUZEClass::GetNumGNF);
  contador(rz.CRO, &DUVIvUZE::GetNumCROClass, &DUVIvUZEClass::GetNumCRO);
  contador(rz.CRZ, &DUVIvUZE::GetNumCRZClass, &DUVIvUZEClass::GetNumCRZ);
  contador(rz.CCF, &DUVIvUZE::GetNumCCFClass, &DUVIvUZEClass::GetNumCCF);
  contador(rz.CDC, &DUVIvUZE::GetNumCDCClass, &DUVIvUZEClass::GetNumCDC);
  contador(rz.CFC, &DUVIvUZE::GetNumCFCClass, &DUVIvUZEClass::GetNumCFC);
  contador(rz.GRG, &DUVIvUZE::GetNumGRGClass, &DUVIvUZEClass::GetNumGRG);
  contador(rz.GNFC, &DUVIvUZE::GetNumGNFCClass, &DUVIvUZEClass::GetNumGNFC);
  contador(rz.CFD, &DUVIvUZE::GetNumCFDClass, &DUVIvUZEClass::GetNumCFD);
  contador(rz.NCN, &DUVIvUZE::GetNumNCNClass, &DUVIvUZEClass::GetNumNCN);
  contador(rz.CCDC, &DUVIvUZE::GetNumCCDCClass, &DUVIvUZEClass::GetNumCCDC);
  // These amounts take the printer's own value. When the gross sales fail here they stay at -1,
  // which is what lets CalculaValoresVirtuais derive them.
  valor(rz.ValorGrandeTotal, &DUVIvUZE::GetGrandeTotalClass, &DUVIvUZEClass::GetGrandeTotal);
  valor(rz.ValorVendaBruta, &DUVIvUZE::GetVendaBrutaClass, &DUVIvUZEClass::GetVendaBruta);
  // One block for both reads, since half a sum would look like a true total: 10.00 cancelled plus
  // 2.50 in an open receipt gives 12.50, but if either read throws the field stays absent.
  RZTenta([&] {
    rz.CancelamentoICMS =
        RZLe(c, &DUVIvUZE::GetTotalCancelamentosClass, this, &DUVIvUZEClass::GetTotalCancelamentos) +
        RZLe(c, &DUVIvUZE::GetTotalCancelamentosEmAbertoClass, this, &DUVIvUZEClass::GetTotalCancelamentosEmAberto);
  });
  valor(rz.DescontoICMS, &DUVIvUZE::GetTotalDescontosClass, &DUVIvUZEClass::GetTotalDescontos);
  valor(rz.AcrescimoICMS, &DUVIvUZE::GetTotalAcrescimosClass, &DUVIvUZEClass::GetTotalAcrescimos);
  // The same rule as for ICMS, except that the part of the open receipt is asked of the driver
  // itself, even when there is a component.
  RZTenta([&] {
    rz.CancelamentoISSQN =
        RZLe(c, &DUVIvUZE::GetTotalCancelamentosISSQNClass, this, &DUVIvUZEClass::GetTotalCancelamentosISSQN) +
        GetTotalCancelamentosEmAbertoISSQN();
  });
  valor(rz.DescontoISSQN, &DUVIvUZE::GetTotalDescontosISSQNClass, &DUVIvUZEClass::GetTotalDescontosISSQN);
  valor(rz.AcrescimoISSQN, &DUVIvUZE::GetTotalAcrescimosISSQNClass, &DUVIvUZEClass::GetTotalAcrescimosISSQN);
  valor(rz.CancelamentoOPNF, &DUVIvUZE::GetTotalCancelamentosOPNFClass, &DUVIvUZEClass::GetTotalCancelamentosOPNF);
  valor(rz.DescontoOPNF, &DUVIvUZE::GetTotalDescontosOPNFClass, &DUVIvUZEClass::GetTotalDescontosOPNF);
  valor(rz.AcrescimoOPNF, &DUVIvUZE::GetTotalAcrescimosOPNFClass, &DUVIvUZEClass::GetTotalAcrescimosOPNF);

  // Copies are stored, so a later reload of the driver's table does not change the day's data. A
  // rate of 0 under index 03 is kept, a rate of 0 under II is dropped, and a rate of 18 is kept
  // under any index.
  RZTenta([&] {
    carrega(&IZUZiECFComponente::CarregaAliquotas, &DUVIvUZE::LerTotaisAliquota, &DUVIvUZEClass::LerTotaisAliquota);
    // A rate of nothing under a code that is no position number is a placeholder of the
    // printer's table, not a rate of the day.
    for (const auto& a : *GetAliquotas())
      if (a->Aliquota > DecimalECF(0) || RZSoDigitos(a->Indice)) rz.AdicionaAliquota(std::make_shared<DUVIvUZEAliquota>(*a));
  });

  // Absent amounts in this group are skipped by the derived sums, not counted as -1.
  valor(rz.SubstituicaoTributariaICMS, &DUVIvUZE::GetTotalSubstituicaoTributariaClass,
        &DUVIvUZEClass::GetTotalSubstituicaoTributaria);
  valor(rz.IsentoICMS, &DUVIvUZE::GetTotalIsencaoClass, &DUVIvUZEClass::GetTotalIsencao);
  valor(rz.NaoTributadoICMS, &DUVIvUZE::GetTotalNaoTributadoClass, &DUVIvUZEClass::GetTotalNaoTributado);
  valor(rz.SubstituicaoTributariaISSQN, &DUVIvUZE::GetTotalSubstituicaoTributariaISSQNClass,
        &DUVIvUZEClass::GetTotalSubstituicaoTributariaISSQN);
  valor(rz.IsentoISSQN, &DUVIvUZE::GetTotalIsencaoISSQNClass, &DUVIvUZEClass::GetTotalIsencaoISSQN);
  valor(rz.NaoTributadoISSQN, &DUVIvUZE::GetTotalNaoTributadoISSQNClass, &DUVIvUZEClass::GetTotalNaoTributadoISSQN);

  // Loads the table, reads its totals, then copies. The order matters because the copies take the
  // totals as they stand at that moment.
  RZTenta([&] {
    carrega(&IZUZiECFComponente::CarregaComprovantesNaoFiscais, &DUVIvUZE::LerTotaisComprovanteNaoFiscal,
            &DUVIvUZEClass::LerTotaisComprovanteNaoFiscal);
    for (const auto& cnf : *GetComprovantesNaoFiscais())
      rz.TotalizadoresNaoFiscais->Add(std::make_shared<DUVIvUZEComprovanteNaoFiscal>(*cnf));
  });
  // If this read throws, the total stays at -1 and is later summed from the list filled just
  // above.
  valor(rz.TotalOperacaoNaoFiscal, &DUVIvUZE::GetTotalNaoFiscalClass, &DUVIvUZEClass::GetTotalNaoFiscal);
  RZTenta([&] {
    // There are no totals to read for this table, so both pointers are null and carrega stops
    // after the load.
    carrega(&IZUZiECFComponente::CarregaRelatoriosGerenciais, nullptr, nullptr);
    for (const auto& rg : *GetRelatoriosGerenciais())
      rz.RelatorioGerencial->Add(std::make_shared<DUVIvUZERelatorioGerencial>(*rg));
  });
  // As with the other tables, a failure in the load or in the totals leaves the list without rows,
  // and its section is then missing from the text.
  RZTenta([&] {
    carrega(&IZUZiECFComponente::CarregaFormasPagamento, &DUVIvUZE::LerTotaisFormaPagamento,
            &DUVIvUZEClass::LerTotaisFormaPagamento);
    for (const auto& fpg : *GetFormasPagamentos())
      rz.MeiosDePagamento->Add(std::make_shared<DUVIvUZEFormaPagamento>(*fpg));
  });
  // Read from the driver directly, with or without a component.
  RZTenta([&] { rz.TotalTroco = GetTotalTroco(); });

  // Must come after every read: it treats whatever is still below zero as not given and sums the
  // lists as they are now.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vx::fiscalprinter
