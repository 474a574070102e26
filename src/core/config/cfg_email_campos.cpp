// generated from tools/gen/config_records/cfg_email.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_email_campos.h"

#include "core/config/cfg_email.h"
#include "enums/t_enum.h"

namespace vx::core {

// Ties each JSON key to the member it fills, by member pointer, so the declaration order in the
// header does not matter. DataDaFalhaNaAutenticacao has no row, so the date that
// FalhaNaAutenticacao tests does not travel through this table. "Assunto" has none either:
// TCfgEmailHelper::fromJSON looks that key up by itself. Senha is the one row of the Cifrado kind,
// and the message bodies use Linhas where the subjects use Texto, so a new field needs the kind
// that fits its content.
template <>
const TTabelaJSON<TCfgEmail>& TabelaJSON<TCfgEmail>() {
  using R = TCfgEmail;
  using C = TCampoJSON<R>;
  // Built on the first call and kept until the program ends, which is what lets the function
  // return a reference.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Host", &R::Host),
          C::Inteiro("Porta", &R::Porta),
          C::Enumeracao("Criptografia", &R::Criptografia, enums::TEnum::EmailCriptografiaFromInt, enums::TEnum::EmailCriptografiaToInt),
          C::Texto("Usuario", &R::Usuario),
          C::Cifrado("Senha", &R::Senha),
          C::Texto("Endereco", &R::Endereco),
          C::Texto("Remetente", &R::Remetente),
          C::Texto("EmailCCO", &R::EmailCCO),
          C::Texto("AssuntoDFe", &R::AssuntoDFe),
          C::Linhas("MensagemNFCe", &R::MensagemNFCe),
          C::Linhas("MensagemNFe", &R::MensagemNFe),
          C::Linhas("MensagemCCe", &R::MensagemCCe),
          C::Linhas("MensagemSAT", &R::MensagemSAT),
          C::Linhas("MensagemCTe", &R::MensagemCTe),
          C::Linhas("MensagemMDFe", &R::MensagemMDFe),
          C::Enumeracao("EnviaEmail", &R::EnviaEmail, enums::TEnum::EnvioEmailFromInt, enums::TEnum::EnvioEmailToInt, 2),
          C::Flag("EnvioUnico", &R::EnvioUnico),
          C::Texto("AssuntoCancelamentoDFe", &R::AssuntoCancelamentoDFe),
          C::Linhas("MensagemCancelamentoNFCe", &R::MensagemCancelamentoNFCe),
          C::Linhas("MensagemCancelamentoNFe", &R::MensagemCancelamentoNFe),
          C::Linhas("MensagemCancelamentoSAT", &R::MensagemCancelamentoSAT),
          C::Linhas("MensagemCancelamentoCTe", &R::MensagemCancelamentoCTe),
          C::Linhas("MensagemCancelamentoMDFe", &R::MensagemCancelamentoMDFe),
          C::Texto("AssuntoBoleto", &R::AssuntoBoleto),
          C::Linhas("MensagemBoleto", &R::MensagemBoleto),
          C::Texto("AssuntoCotacao", &R::AssuntoCotacao),
          C::Texto("AssuntoCotacaoVencedora", &R::AssuntoCotacaoVencedora),
          C::Linhas("MensagemCotacao", &R::MensagemCotacao),
          C::Linhas("MensagemCotacaoVencedora", &R::MensagemCotacaoVencedora),
      });
  return tabela;
}

}  // namespace vx::core
