// generated from tools/gen/config_records/cfg_email.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <string>

#include "core/json/json_campos.h"
#include "enums/enums_device_codes.h"
#include "platform/datetime.h"

namespace vx::core {

class TCfgEmail;

class TCfgEmailCampos {
 public:
  std::string AssuntoDFe;
  std::string MensagemCancelamentoNFe;
  std::string MensagemCancelamentoSAT;
  std::string MensagemCancelamentoNFCe;
  std::string MensagemCancelamentoCTe;
  std::string MensagemCancelamentoMDFe;
  std::string Remetente;
  std::string AssuntoCancelamentoDFe;
  std::string Senha;
  std::string MensagemNFe;
  std::string MensagemCCe;
  std::string MensagemBoleto;
  std::string MensagemSAT;
  std::string Host;
  std::string AssuntoBoleto;
  std::string Usuario;
  int32_t Porta = 0;
  std::string MensagemNFCe;
  std::string Endereco;
  enums::TEnumEmailCriptografia Criptografia = {};
  std::string MensagemCTe;
  std::string MensagemMDFe;
  enums::TEnumEnvioEmail EnviaEmail = {};
  bool EnvioUnico = false;
  std::string MensagemCotacao;
  std::string AssuntoCotacao;
  std::string MensagemCotacaoVencedora;
  std::string AssuntoCotacaoVencedora;
  std::string EmailCCO;
  platform::TDateTime DataDaFalhaNaAutenticacao;
};

// The tables of the records' JSON forms (cfg_email_campos.cpp).
template <> const TTabelaJSON<TCfgEmail>& TabelaJSON<TCfgEmail>();

}  // namespace vx::core
