#pragma once
// The base of the NF-e DANFE printers: the NF-e page options and the texts only the NF-e
// DANFE shows (the specific detail of vehicles, medicines, arms, fuel and traceability,
// approximate taxes, referenced documents, contingency, protocol and payments).
#include <cstdint>
#include <string>

#include "printing/report/zuzi_dfe_report.h"

namespace vx::printing {

// The vehicle details printed by default (bit pattern 26378).
inline constexpr TDetVeiculos kDetVeiculosPadrao = TDetVeiculos::DeBits(0x670A);

class TZUZiNFeDANFEClass : public TZUZiDFeDANFeReport {
 public:
  std::string ClassName() const override { return "TZUZiNFeDANFEClass"; }

  bool ImprimeDescPorPercentual = false;
  invoice::TImprimirUnidQtdeValor ImprimeValor = invoice::TImprimirUnidQtdeValor::iuComercial;
  bool ImprimeDetalhamentoEspecifico = true;
  invoice::TdfeImprimeDescAcrescItem ImprimeDescAcrescItem = invoice::TdfeImprimeDescAcrescItem::idaiSempre;
  invoice::TPosRecibo PosCanhoto = invoice::TPosRecibo::prCabecalho;
  invoice::TPosReciboLayout PosCanhotoLayout = invoice::TPosReciboLayout::prlPadrao;
  bool ExibeResumoCanhoto = true;
  std::string TextoResumoCanhoto;
  bool ExibeCampoFatura = true;
  bool ExibeDadosISSQN = false;
  bool ExibeDadosDocReferenciados = true;
  bool ExibeDadosInscricaoSuframa = true;
  TDetVeiculos DetVeiculos = kDetVeiculosPadrao;
  TDetMedicamentos DetMedicamentos = TDetMedicamentos::DeBits((1u << kTDetMedicamentoMembros) - 1);
  TDetArmamentos DetArmamentos = TDetArmamentos::DeBits((1u << kTDetArmamentoMembros) - 1);
  TDetCombustiveis DetCombustiveis = TDetCombustiveis::DeBits((1u << kTDetCombustivelMembros) - 1);
  TDetRastros DetRastros = TDetRastros::DeBits((1u << kTDetRastroMembros) - 1);
  bool ExpandirDadosAdicionaisAuto = false;
  invoice::TdfeInformacoesDePagamento ExibeCampoDePagamento = invoice::TdfeInformacoesDePagamento::eipNunca;
  bool Etiqueta = false;
  bool FormatarNumeroDocumento = true;
  bool ExibeCampoDuplicata = true;

  invoice::TdfePercentualTributos TributosPercentual() const { return FTributosPercentual; }
  // Anything but ptPersonalizado resets the personalised percentage to 0.
  void SetTributosPercentual(invoice::TdfePercentualTributos AValue);
  double TributosPercentualPersonalizado() const { return FTributosPercentualPersonalizado; }
  // Stores 0 unless TributosPercentual is ptPersonalizado.
  void SetTributosPercentualPersonalizado(double AValue);

  // Item texts (inItem zero-based; an index outside the note gives "").
  std::string ManterinfAdProd(const invoice::TNFe& aNFE, int32_t inItem) override;
  virtual std::string ManterVeiculos(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterMedicamentos(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterArma(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterCombustivel(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterRastro(const invoice::TNFe& aNFE, int32_t inItem);
  virtual std::string ManterValAprox(const invoice::TNFe& aNFE, int32_t inItem);

  // Note texts.
  virtual std::string ManterDocreferenciados(const invoice::TNFe& aNFE);
  virtual std::string ManterContingencia(const invoice::TNFe& aNFE);
  std::string ManterProtocolo(const invoice::TNFe& aNFE);
  std::string ManterSuframa(const invoice::TNFe& aNFE);
  std::string ManterPagamentos(const invoice::TNFe& aNFE);
  // Every note text in DANFE order, with each line break as CR LF.
  std::string ManterInformacoesDadosAdicionais(const invoice::TNFe& aNFE);

  // Numbers.
  virtual double ManterVDesc(platform::Currency dvDesc, double dVUnCom, double dQCom);
  virtual double ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF);
  bool ManterColunaDesconto(double Value);

 private:
  invoice::TdfePercentualTributos FTributosPercentual = invoice::TdfePercentualTributos::ptValorProdutos;
  double FTributosPercentualPersonalizado = 0;
};

}  // namespace vx::printing
