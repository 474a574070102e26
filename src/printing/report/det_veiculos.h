// generated from tools/gen/danfe_report data (enums.tsv, det_veiculos.tsv); edit the data and run tools/gen/danfe_report/generate.py, not this file
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "invoice/model/nfe_itens.h"
#include "invoice/vocab/nfe_codigos.h"
#include "printing/report/report_tipos.h"

namespace vx::printing {

// Pairs the vehicle details of an invoice item with a printed label and a function that reads the
// value as text. A line is used by calling Valor with the item's TveicProd and putting the answer
// after Rotulo. Coded fields such as tpOP go through the invoice module's text functions, the two
// years and the seating capacity through std::to_string, and the remaining ones are copied as they
// stand. The table is a compile-time constant, so reading it needs no set-up or locking.
struct TDetVeiculoLinha {
  // Tells which detail the line answers for, so a lookup can compare it instead of trusting the
  // position in the table.
  TDetVeiculo Membro;
  // The label carries its own colon and trailing space, so the value can follow directly: an
  // anoMod of 2020 reads "ANO DO MODELO: 2020". It views a string literal, which lives as long as
  // the program.
  std::string_view Rotulo;
  // A plain function pointer, so the lambdas in the table must capture nothing. They do not test
  // for missing data: an empty chassi gives an empty string and a zero anoFab gives "0". The array
  // size is fixed at 24, so removing a line without lowering it would leave a null pointer in the
  // last place.
  std::string (*Valor)(const invoice::TveicProd& v);
};

// One line per member of TDetVeiculo, in member order.
inline constexpr std::array<TDetVeiculoLinha, 24> kDetVeiculos = {{
    {TDetVeiculo::dv_tpOp, "TIPO DA OPERAÇÃO: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosTipoOperStr(v.tpOP); }},
    {TDetVeiculo::dv_chassi, "CHASSI: ",
     [](const invoice::TveicProd& v) -> std::string { return v.chassi; }},
    {TDetVeiculo::dv_cCor, "CÓDIGO DA COR: ",
     [](const invoice::TveicProd& v) -> std::string { return v.cCor; }},
    {TDetVeiculo::dv_xCor, "NOME DA COR: ",
     [](const invoice::TveicProd& v) -> std::string { return v.xCor; }},
    {TDetVeiculo::dv_pot, "POTÊNCIA DO MOTOR: ",
     [](const invoice::TveicProd& v) -> std::string { return v.pot; }},
    {TDetVeiculo::dv_cilin, "CILINDRADAS: ",
     [](const invoice::TveicProd& v) -> std::string { return v.Cilin; }},
    {TDetVeiculo::dv_pesoL, "PESO LÍQUIDO: ",
     [](const invoice::TveicProd& v) -> std::string { return v.pesoL; }},
    {TDetVeiculo::dv_pesoB, "PESO BRUTO: ",
     [](const invoice::TveicProd& v) -> std::string { return v.pesoB; }},
    {TDetVeiculo::dv_nSerie, "NÚMERO DE SÉRIE: ",
     [](const invoice::TveicProd& v) -> std::string { return v.nSerie; }},
    {TDetVeiculo::dv_tpComb, "COMBUSTÍVEL: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosCombustivelStr(v.tpComb); }},
    {TDetVeiculo::dv_nMotor, "NÚMERO DO MOTOR: ",
     [](const invoice::TveicProd& v) -> std::string { return v.nMotor; }},
    {TDetVeiculo::dv_CMT, "CAP. MÁX. TRAÇÃO: ",
     [](const invoice::TveicProd& v) -> std::string { return v.CMT; }},
    {TDetVeiculo::dv_dist, "DISTÂNCIA ENTRE EIXOS: ",
     [](const invoice::TveicProd& v) -> std::string { return v.dist; }},
    {TDetVeiculo::dv_anoMod, "ANO DO MODELO: ",
     [](const invoice::TveicProd& v) -> std::string { return std::to_string(v.anoMod); }},
    {TDetVeiculo::dv_anoFab, "ANO DE FABRICAÇÃO: ",
     [](const invoice::TveicProd& v) -> std::string { return std::to_string(v.anoFab); }},
    {TDetVeiculo::dv_tpPint, "TIPO DE PINTURA: ",
     [](const invoice::TveicProd& v) -> std::string { return v.tpPint; }},
    {TDetVeiculo::dv_tpVeic, "TIPO DE VEÍCULO: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosTipoStr(v.tpVeic); }},
    {TDetVeiculo::dv_espVeic, "ESPÉCIE DO VEÍCULO: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosEspecieStr(v.espVeic); }},
    {TDetVeiculo::dv_VIN, "VIN (CHASSI): ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosVinStr(v.VIN); }},
    {TDetVeiculo::dv_condVeic, "CONDIÇÃO DO VEÍCULO: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosCondicaoStr(v.condVeic); }},
    {TDetVeiculo::dv_cMod, "CÓDIGO MARCA MODELO: ",
     [](const invoice::TveicProd& v) -> std::string { return v.cMod; }},
    {TDetVeiculo::dv_cCorDENATRAN, "CÓDIGO COR DENATRAN: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosCorDENATRANStr(v.cCorDENATRAN); }},
    {TDetVeiculo::dv_lota, "CAPACIDADE MÁXIMA DE LOTAÇÃO: ",
     [](const invoice::TveicProd& v) -> std::string { return std::to_string(v.lota); }},
    {TDetVeiculo::dv_tpRest, "RESTRIÇÃO: ",
     [](const invoice::TveicProd& v) -> std::string { return invoice::VeiculosRestricaoStr(v.tpRest); }},
}};

}  // namespace vx::printing
