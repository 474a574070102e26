// generated from tools/gen/liquidacao_tef data (regras.tsv, chegadas.tsv); edit the data and run tools/gen/liquidacao_tef/generate.py, not this file
#pragma once
// Included by livro_tef.h after the rule's types.

namespace vx::payment::gateways {

// The rule: each row's event, intent before it, relation to the sale, told or not, acknowledged
// or not; then the intent written first, the action, and the action of a gateway that cannot undo.
inline constexpr TTransicaoLiquidacaoTEF kTransicoesLiquidacaoTEF[] = {
    // the recorded sale's told card waits for the POS's word
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // never told (or maybe): undone, the POS pays again
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // another sale's card without a word: no sale will claim it
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS ended the sale: carried out
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS ended that sale: carried out
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS cancelled: carried out
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS cancelled that sale: carried out
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // confirmed before the next card: waits for the sale's end or cancel
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed for a sale left without a word: cancelled
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed; the sale may still be cancelled
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's card settled as its POS said
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Encerrar, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed, cancelled by the POS: a cancellation transaction
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed, cancelled by its POS: a cancellation transaction
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the sale's told card: confirmed
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // a card the POS was never told of is not its to end: undone
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // another sale's card waits for its own word
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the end said again: confirmed
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's end, refused before: carried out
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // a cancel the gateway refused gives way to the POS's newer word, the end
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // the service's own undo of an untold card, refused before
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // another sale's cancel, refused before: an undo, never a cancellation transaction
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // confirmed before the next card: the end is done
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Encerrar, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's confirmed card waits for its own word
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed: the end is done
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Encerrar, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's confirmed card waits for its own end
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // a refused cancel gives way to the end: the card stands confirmed
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Encerrar, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Confirmada},
    // an untold confirmed card needs a cancellation, which the end never runs: the end fails naming it
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Confirmada},
    // another sale's cancellation transaction waits: the end never runs one
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the POS cancels the sale: undone
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's card without a word: no sale will claim it
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // an end refused before gives way to the cancel
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's end, refused before: carried out
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the cancel said again
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's cancel, refused before: carried out
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // confirmed before the next card: a cancellation transaction
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed for a sale left without a word: cancelled
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed, then cancelled by the POS: a cancellation transaction
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's confirmed card waits for its own end
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the cancel said again: a cancellation transaction
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's cancellation, refused before: carried out
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // nothing said
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // nothing said
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the sale's refused end waits for the POS's next word on it
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's end, refused before: sent again
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the sale's refused cancel waits for the POS's next word on it
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // the service's own undo of an untold card: sent again
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // another sale's cancel, refused before: sent again
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // nothing said
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // nothing said
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed; the sale may still be cancelled
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // another sale's card settled as its POS said
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Encerrar, TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the sale's refused cancellation waits for the POS's next word on it
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Confirmada},
    // an untold confirmed card: its cancellation sent again
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Confirmada},
    // another sale's cancellation, refused before: sent again
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the gateway settles a card before the next: the told card confirmed, keeping no word
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // an untold card is not confirmed for the next card's sake: undone
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // another sale's card waits
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS's end: confirmed
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Confirmar, TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's word waits
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // the POS's cancel waits
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // another sale's word waits
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // confirmed already
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed already
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed already
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // confirmed already
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // its cancellation waits
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // its cancellation waits
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // nothing said
    {TEventoLiquidacaoTEF::NovoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // an end the gateway refused is not carried out against the POS's newer word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kRetiraIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // not the POS's word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // a cancel the gateway refused is not carried out against the POS's newer word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kRetiraIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Nenhum},
    // the service's own undo of an untold card stays
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Nenhum},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Nenhum},
    // nothing said
    {TEventoLiquidacaoTEF::NovoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // the sale goes on: its confirmed card waits for the POS's next word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kRetiraIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Confirmada},
    // not the POS's word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Confirmada},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    // a refused cancellation is not carried out against the POS's newer word
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kRetiraIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada, TReconhecimentoTEF::Confirmada},
    // the service's own cancellation of an untold card stays
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::NaoInformada, TReconhecimentoTEF::Confirmada},
    // not this sale's
    {TEventoLiquidacaoTEF::NovoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF,
     TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
};

// An approval as its answer arrives: the action, and the action of a gateway that cannot undo.
inline constexpr TChegadaLiquidacaoTEF kChegadasLiquidacaoTEF[] = {
    // its entry is written: the POS is told, the sale's word settles it (a client without undo holds it confirmed as it answered)
    {TChegadaRespostaTEF::Registrada, TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Confirmar},
    // the library holds the call: its outcome is the library's, settled by the sale's document when the sale ends
    {TChegadaRespostaTEF::SemResposta, TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter},
    // the service's stop ended the dialogue: the approval is written as an entry nobody spoke of, for the next start or the sale's end
    {TChegadaRespostaTEF::Parada, TAcaoLiquidacaoTEF::Manter, TAcaoLiquidacaoTEF::Manter},
    // the dialogue ended in an error or another result after the approval: the POS never hears of it
    {TChegadaRespostaTEF::Interrompida, TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente},
    // the operator abandoned the dialogue: nothing of it is the POS's
    {TChegadaRespostaTEF::Abandonada, TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente},
    // the answer cannot be a payment (an amount or instalment count no payment has): undone, never booked
    {TChegadaRespostaTEF::Invalida, TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente},
    // approved, but the gateway refused its confirmation and the POS is told it failed: undone, so the network holds what the POS heard
    {TChegadaRespostaTEF::ConfirmacaoRecusada, TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente},
    // no entry could be written: nobody would settle it, so it is undone before the POS hears of it
    {TChegadaRespostaTEF::SemRegistro, TAcaoLiquidacaoTEF::Desfazer, TAcaoLiquidacaoTEF::CancelarNoCliente},
};

}  // namespace vx::payment::gateways
