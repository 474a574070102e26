#pragma once
// The discount campaigns applied to a line and the discount coupons of a transaction, as the
// transaction document carries them. The campaign records and coupons belong to the campaign
// engine (module tax); the loaders hand it what they read through a seam, and keep the values
// in a record of their own while nobody has filled it.
#include <memory>
#include <string>

#include "domain/impostos.h"
#include "enums/enums_campaigns.h"
#include "platform/datetime.h"
#include "platform/currency.h"
#include "platform/seam.h"

namespace vx::transactions {

// One ItensCampanhaItem read: the campaign key with its branch (characters 1-3) and
// sequence (4-13), the quantity covered, the permission flag, the discount granted and,
// when the line used one, the coupon with its branch, sequence and number.
struct TCampanhaItemLida {
  std::string CampanhaDescontoChave;
  std::string Filial;
  std::string Sequen;
  double QuantidadeAtendida = 0;
  bool SolicitaPermissaoDeDescontoAcimaDoPermitido = false;
  platform::Currency ValorTotalDesconto;
  bool TemCupom = false;
  std::string CupomDescontoChave;
  std::string CupomFilial;
  std::string CupomSequen;
  std::string CupomNumero;
};

// The entry the loaders keep while the campaign engine has not filled the seam.
class TCampanhaItemLidaRegistro : public domain::ICampanhaDeDescontoDocumentoItemCampanha {
 public:
  explicit TCampanhaItemLidaRegistro(TCampanhaItemLida pDados) : FDados(std::move(pDados)) {}
  const TCampanhaItemLida& Dados() const { return FDados; }

 private:
  TCampanhaItemLida FDados;
};

using TFabricaCampanhaItem =
    std::shared_ptr<domain::ICampanhaDeDescontoDocumentoItemCampanha>(const TCampanhaItemLida&);

// The engine's maker of campaign entries.
platform::Seam<TFabricaCampanhaItem>& FabricaCampanhaItem();
// The entry for the values read: the engine's record, or a TCampanhaItemLidaRegistro.
std::shared_ptr<domain::ICampanhaDeDescontoDocumentoItemCampanha> NovaCampanhaItem(const TCampanhaItemLida& pDados);

// One CupomDesconto read: the transaction's branch, the campaign key with its branch
// (characters 1-3) and sequence (4-13), and the coupon's own values.
struct TCupomDeDescontoLido {
  std::string Filial;
  std::string CampanhaChave;
  std::string CampanhaFilial;
  std::string CampanhaSequen;
  std::string Descricao;
  std::string Numero;
  platform::TDateTime DataInclusao;
  platform::TDateTime DataAtualizacao;
  platform::TDateTime DataInicioVigencia;
  platform::TDateTime DataFinalVigencia;
  enums::TEnumTipoCodigoImpressoCupomDeDesconto TipoDeCodigoImpresso = enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode;
  bool Ativo = false;
  int32_t NumeroMaximoDeUso = 0;
  int32_t NumeroMaximoDeUsoPorCliente = 0;
};

// The coupon the loaders keep while the campaign engine has not filled the seam.
class TCupomDeDescontoLidoRegistro : public domain::ICupomDeDesconto {
 public:
  explicit TCupomDeDescontoLidoRegistro(TCupomDeDescontoLido pDados) : FDados(std::move(pDados)) {}
  const TCupomDeDescontoLido& Dados() const { return FDados; }

 private:
  TCupomDeDescontoLido FDados;
};

using TFabricaCupomDeDesconto = std::shared_ptr<domain::ICupomDeDesconto>(const TCupomDeDescontoLido&);

// The engine's maker of discount coupons.
platform::Seam<TFabricaCupomDeDesconto>& FabricaCupomDeDesconto();
// The coupon for the values read: the engine's, or a TCupomDeDescontoLidoRegistro.
std::shared_ptr<domain::ICupomDeDesconto> NovoCupomDeDesconto(const TCupomDeDescontoLido& pDados);

}  // namespace vx::transactions
