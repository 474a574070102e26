// generated from tools/gen/nfe_model/evento_descricoes.tsv and comb_descricoes.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// Printed texts of the models: event types and vehicle fuels.
#include <array>
#include <string_view>

#include "invoice/vocab/conversao.h"
#include "invoice/vocab/eventos.h"

namespace vx::invoice {

// Holds two constant tables of printed text: one gives an event type its short description and
// title, the other gives a vehicle fuel number its label. The event rules search the first from
// the front by tpEvento; for a type without a row, DescEvento() returns an empty string and
// DescricaoTipoEvento() returns "Não Definido". Both tables are inline constexpr, so source files
// that include this header share one object per table and nothing is built at run time. Fuel
// labels carry their own number as a two-digit prefix, so 3 pairs with "03 - DIESEL".
struct TDescricaoEvento {
  // Search key. The lookup stops at the first equal row, so a second row for the same type would
  // never be reached; while the keys stay distinct, row order does not affect the result.
  TdfeTpEvento tpEvento;
  // A view into a string literal, which lives as long as the program, so the record owns no
  // memory; the event rules copy it into a std::string before returning it. Most rows are
  // unaccented here, but teCancConcFinanceira is not, so do not assume ASCII.
  std::string_view DescEvento;           // short description of the record
  // This field has the same type as the one before it, so exchanging the two texts in a row still
  // compiles and swaps description and title. Many rows simply repeat the short description here.
  std::string_view DescricaoTipoEvento;  // printed title
};

// The row count comes from the list itself, so a new row needs no size to be updated. Fields are
// filled by position: for teCCe the description is "Carta de Correcao" and the title "CARTA DE
// CORREÇÃO ELETRÔNICA". Texts are not unique, since teEPEC and teEPECNFe both read "EPEC", so a
// type cannot be recovered from its text. An event type left out here still compiles and shows up
// only as the fallback at lookup.
inline constexpr auto kDescricoesEvento = std::to_array<TDescricaoEvento>({
    {TdfeTpEvento::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {TdfeTpEvento::teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {TdfeTpEvento::teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {TdfeTpEvento::teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {TdfeTpEvento::teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {TdfeTpEvento::teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {TdfeTpEvento::teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {TdfeTpEvento::teEPEC, "EPEC", "EPEC"},
    {TdfeTpEvento::teEPECNFe, "EPEC", "EPEC"},
    {TdfeTpEvento::teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {TdfeTpEvento::teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {TdfeTpEvento::teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {TdfeTpEvento::teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {TdfeTpEvento::teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {TdfeTpEvento::teRegistroCTe, "CT-e Autorizado para NF-e", "CT-e Autorizado para NF-e"},
    {TdfeTpEvento::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", "Registro de Passagem para NF-e Cancelado"},
    {TdfeTpEvento::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", "Registro de Passagem para NF-e RFID"},
    {TdfeTpEvento::teCTeAutorizado, "CT-e Autorizado", "CT-e Autorizado"},
    {TdfeTpEvento::teCTeCancelado, "CT-e Cancelado", "CT-e Cancelado"},
    {TdfeTpEvento::teMDFeAutorizado, "MDF-e Autorizado", "MDF-e Autorizado"},
    {TdfeTpEvento::teMDFeAutorizado2, "MDF-e Autorizado", "MDF-e Autorizado"},
    {TdfeTpEvento::teMDFeCancelado, "MDF-e Cancelado", "MDF-e Cancelado"},
    {TdfeTpEvento::teMDFeCancelado2, "MDF-e Cancelado", "MDF-e Cancelado"},
    {TdfeTpEvento::teVistoriaSuframa, "Vistoria SUFRAMA", "Vistoria SUFRAMA"},
    {TdfeTpEvento::tePedProrrog1, "Pedido de Prorrogacao", "Pedido de Prorrogacao"},
    {TdfeTpEvento::tePedProrrog2, "Pedido de Prorrogacao", "Pedido de Prorrogacao"},
    {TdfeTpEvento::teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao", "Cancelamento de Pedido de Prorrogacao"},
    {TdfeTpEvento::teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao", "Cancelamento de Pedido de Prorrogacao"},
    {TdfeTpEvento::teEventoFiscoPP1, "Evento Fisco", "Evento Fisco"},
    {TdfeTpEvento::teEventoFiscoPP2, "Evento Fisco", "Evento Fisco"},
    {TdfeTpEvento::teEventoFiscoCPP1, "Evento Fisco", "Evento Fisco"},
    {TdfeTpEvento::teEventoFiscoCPP2, "Evento Fisco", "Evento Fisco"},
    {TdfeTpEvento::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {TdfeTpEvento::teCancSubst, "Cancelamento por substituicao", "Cancelamento por substituicao"},
    {TdfeTpEvento::teComprEntrega, "Comprovante de Entrega do CT-e", "Comprovante de Entrega do CT-e"},
    {TdfeTpEvento::teComprEntregaNFe, "Comprovante de Entrega da NF-e", "Comprovante de Entrega da NF-e"},
    {TdfeTpEvento::teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e", "Cancelamento Comprovante de Entrega da NF-e"},
    {TdfeTpEvento::teAtorInteressadoNFe, "Ator interessado na NF-e", "Ator interessado na NF-e"},
    {TdfeTpEvento::teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e", "Insucesso na Entrega da NF-e"},
    {TdfeTpEvento::teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e", "Cancelamento Insucesso na Entrega da NF-e"},
    {TdfeTpEvento::teConcFinanceira, "ECONF", "ECONF"},
    {TdfeTpEvento::teCancConcFinanceira, "Cancelamento Conciliação Financeira", "Cancelamento Conciliação Financeira"},
});

// tpComb -> the fuel's printed description
inline constexpr auto kDescricoesComb = std::to_array<TextoDeNumero>({
    {1, "01 - ALCOOL"},
    {2, "02 - GASOLINA"},
    {3, "03 - DIESEL"},
    {4, "04 - GASOGENIO"},
    {5, "05 - GAS METANO"},
    {6, "06 - ELETRICO/FONTE INTERNA"},
    {7, "07 - ELETRICO/FONTE EXTERNA"},
    {8, "08 - GASOL/GAS NATURAL COMBUSTIVEL"},
    {9, "09 - ALCOOL/GAS NATURAL COMBUSTIVEL"},
    {10, "10 - DIESEL/GAS NATURAL COMBUSTIVEL"},
    {11, "11 - VIDE/CAMPO/OBSERVACAO"},
    {12, "12 - ALCOOL/GAS NATURAL VEICULAR"},
    {13, "13 - GASOLINA/GAS NATURAL VEICULAR"},
    {14, "14 - DIESEL/GAS NATURAL VEICULAR"},
    {15, "15 - GAS NATURAL VEICULAR"},
    {16, "16 - ALCOOL/GASOLINA"},
    {17, "17 - GASOLINA/ALCOOL/GAS NATURAL"},
    {18, "18 - GASOLINA/ELETRICO"},
});

}  // namespace vx::invoice
