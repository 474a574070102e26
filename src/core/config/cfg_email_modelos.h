/*
 * Declares the texts that TCfgEmailHelper::fromJSON copies into empty bodies. They are views that
 * own no characters, so the text behind them must outlive their use. With the definitions kept out
 * of this header, rewording a template does not recompile the files that include it.
 */
#pragma once
// The built-in bodies that replace an e-mail message body arriving empty.
#include <string_view>

namespace vx::core {

extern const std::string_view kModeloMensagemNFCe;
extern const std::string_view kModeloMensagemNFe;
extern const std::string_view kModeloMensagemCCe;
extern const std::string_view kModeloMensagemSAT;
extern const std::string_view kModeloMensagemCTe;
extern const std::string_view kModeloMensagemMDFe;
// Each document kind above has a cancellation text except CCe.
extern const std::string_view kModeloMensagemCancelamentoNFCe;
extern const std::string_view kModeloMensagemCancelamentoNFe;
extern const std::string_view kModeloMensagemCancelamentoSAT;
extern const std::string_view kModeloMensagemCancelamentoCTe;
extern const std::string_view kModeloMensagemCancelamentoMDFe;
extern const std::string_view kModeloMensagemBoleto;
extern const std::string_view kModeloMensagemCotacao;
extern const std::string_view kModeloMensagemCotacaoVencedora;

}  // namespace vx::core
