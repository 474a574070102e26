#pragma once
// The DANFE printers that work through report templates, and their report data module:
// it fills the named, typed data sets the templates read from the invoice model, the
// event list and the number voiding. The set and field names are a contract with every
// template in the field (see danfe_conjuntos.h).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printing/report/danfe_conjuntos.h"
#include "printing/report/tabela_memoria.h"
#include "printing/report/zuzi_nfe_danfe.h"

namespace vx::invoice::evento {
class TEventoNFe;
class TRetInutNFe;
}  // namespace vx::invoice::evento

namespace vx::printing {

// The national NF-e portal named in the authenticity note of a DANFE.
inline constexpr std::string_view kEnderecoPortalNacionalNFe = "www.nfe.fazenda.gov.br/portal";
// The credit line of a DANFE whose owner names no system.
inline constexpr std::string_view kCreditoSistemaPadrao = "Impresso por Vexoll WS Local";

// The NF-e DANFE printed through a template.
class TZUZiNFeDANFEFR : public TZUZiNFeDANFEClass {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFEFR"; }
  // Appended to the first message of the parameters (a watermark text).
  std::string MarcaDaguaMSG;

 protected:
  bool ContaImpressaoIndividualDeUm() const override { return true; }
};

// The NFC-e and manual-note DANFE printed through a template.
class TZUZiNFeDANFCEFR : public TZUZiNFeDANFCEClass {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFCEFR"; }

 protected:
  bool ContaImpressaoIndividualDeUm() const override { return true; }
};

class TZUZiNFeFRClass {
 public:
  // AOwner is the owning DANFE printer; none raises EZUZiNFeException.
  explicit TZUZiNFeFRClass(TZUZiDFeDANFeReport* AOwner);
  ~TZUZiNFeFRClass();
  TZUZiNFeFRClass(const TZUZiNFeFRClass&) = delete;
  TZUZiNFeFRClass& operator=(const TZUZiNFeFRClass&) = delete;

  TZUZiDFeDANFeReport& DANFEClassOwner() const { return *FDANFEClassOwner; }
  // The note the loaders read (none: the tables that need one stay empty).
  const invoice::TNFe* NFe() const { return FNFe; }
  void SetNFe(const invoice::TNFe* ANFe) { FNFe = ANFe; }
  // The voiding answer to print; none takes the linked component's.
  void SetInutilizacao(const invoice::evento::TRetInutNFe* AValue) { FInutilizacao = AValue; }

  TTabelaMemoria& cds(TConjuntoDANFE AConjunto) { return *FTabelas[static_cast<std::size_t>(AConjunto)]; }
  const TTabelaMemoria& cds(TConjuntoDANFE AConjunto) const { return *FTabelas[static_cast<std::size_t>(AConjunto)]; }
  // The data sets the report engine is asked to read, in the order it is given them.
  const std::vector<TTabelaMemoria*>& DataSetsHabilitados() const { return FDataSetsHabilitados; }

  void SetDataSetsToFrxReport();
  void CarregaDadosNFe();
  // The event at the owner's individual event index, counted from 1, of the linked
  // component's event list; no such event leaves "Eventos" empty.
  void CarregaDadosEventos();
  void CarregaDadosInutilizacao();

  // The upper-case plain-letter form of a municipality name; other punctuation becomes a
  // blank.
  static std::string CollateBr(std::string_view Str);

  // The loaders of CarregaDadosNFe, in its order.
  void CarregaParametros();
  void CarregaIdentificacao();
  void CarregaEmitente();
  void CarregaDestinatario();
  void CarregaDadosProdutos();
  void CarregaCalculoImposto();
  void CarregaTransportador();
  void CarregaVeiculo();
  void CarregaVolumes();
  void CarregaDuplicatas();
  void CarregaISSQN();
  void CarregaLocalRetirada();
  void CarregaLocalEntrega();
  void CarregaFatura();
  void CarregaPagamento();
  void CarregaInformacoesAdicionais();

 private:
  // Closes the table and opens it empty.
  TTabelaMemoria& Reabrir(TConjuntoDANFE AConjunto);
  TZUZiNFeDANFEClass* DonoNFe() const;
  TZUZiNFeDANFCEClass* DonoNFCe() const;
  // The change: the note's, or for an NFC-e owner when that is 0 the owner's.
  double Troco() const;

  TZUZiDFeDANFeReport* FDANFEClassOwner;
  const invoice::TNFe* FNFe = nullptr;
  const invoice::evento::TRetInutNFe* FInutilizacao = nullptr;
  std::array<std::unique_ptr<TTabelaMemoria>, kConjuntosDANFE> FTabelas;
  std::vector<TTabelaMemoria*> FDataSetsHabilitados;
};

}  // namespace vx::printing
