#pragma once
// The record of the current card payment operation, kept in "Venda.ini" in the program's
// folder, and the card payment settings of the service.
#include <cstdint>
#include <string>
#include <vector>

#include "payment/venda_tef_tabelas.h"
#include "platform/currency.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment {

class TVendaTEF {
 public:
  // Keeps the file name and starts cleared.
  explicit TVendaTEF(std::string pArqVenda);

  const std::string& ArqVenda() const { return FArqVenda; }

  int32_t NumOperacao = 0;
  platform::TDateTime DHInicio;
  TStatusVenda Status = stsLivre;
  platform::Currency ValorInicial;
  int32_t QtdParcelas = 0;
  platform::Currency TotalAcrescimo;
  platform::Currency TotalDesconto;
  std::vector<std::string> ViaCliente;
  std::vector<std::string> ViaOperador;
  platform::Decimal Acrescimo = platform::Decimal::DeInteiro(0);
  bool Confirmada = false;
  platform::Decimal Desconto = platform::Decimal::DeInteiro(0);
  platform::TDateTime Hora;
  std::string NomeAdministradora;
  std::string NSU;
  std::string Rede;
  platform::Decimal Saque = platform::Decimal::DeInteiro(0);
  std::string TipoPagamento;
  platform::Currency ValorPago;
  std::string Autorizacao;
  // The fiscal document the POS gave the operation ([Venda] Documento): the sale a card
  // transaction left pending belongs to, also after a restart.
  std::string Documento;
  // The instance of that sale ([Venda] Instancia): given when its first card starts, closed
  // ([Venda] InstanciaEncerrada) when the POS ends or cancels it, so the next card with the
  // document starts another sale. A closed instance stays the sale at hand until then: the
  // POS's later word without a new card (a cancel after a refused end) is still its.
  std::string Instancia;
  bool InstanciaEncerrada = false;
  // Not kept in the file; Clear and Ler leave it as it is.
  std::string CodigoBandeira;

  // Everything but the file name and the brand code back to its first value.
  void Clear();
  // Writes every key to the file (its other keys stay). The file is replaced whole, so a
  // crash leaves the old record or the new one. Raises the ini layer's error.
  void Gravar() const;
  // Clear, then every key with its default when missing. A file that cannot be read, or a
  // value that is not a number or date for its key, raises the ini layer's error.
  void Ler();

  platform::Currency TotalVenda() const { return ValorInicial - TotalDesconto + TotalAcrescimo; }
  platform::Currency TotalPago() const { return ValorPago; }

 private:
  std::string FArqVenda;
};

struct TConfiguracoesTEF {
  std::string CNPJEstabelecimento;
  std::string CNPJSoftwareHouse;
  std::string EnderecoIP;
  std::string NumeroTerminal;
  std::string CodigoLoja;
  int32_t PortaPinPad = 0;
  int32_t TipoTEF = 0;
  std::string RazaoSocial;
  std::string RegistroCertificacao;
  std::string NomeAplicacao;
  std::string VersaoAplicacao;
  std::string SoftwareHouse;
  bool ViaClienteReduzida = true;
  std::string ArqLOG;
  int32_t TrocoMaximo = 0;  // whole currency units
  bool MultiplosCartoes = true;
  int32_t NumeroMaximoCartoes = 5;
  bool SuportaDesconto = false;
  bool SuportaSaque = false;
  std::string MensagemPermanentePinPad = "VEXOLI SISTEMAS";
  std::string EnderecoRetorno;  // where the notifications go
  std::string CodigoEstabelecimento;
};

}  // namespace vx::payment
