#pragma once
// DUVIvUZEDaruma: the driver of Daruma fiscal printers over a serial port. The older printers
// (FS-315, FS-345, FS-2000) take ESC commands ended by CR; the printers with a fiscal journal
// memory take FS commands checked by an exclusive-or byte, a few GS status commands, and are
// read through numbered registers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

enum TZUZiModelosDaruma : int32_t {
  fs315, fs345, fs2000, fs600, fs2100T, fs600USB, fs700L, fs700H, fs700M, fsMACH1, fsMACH2, fsMACH3, fsIndefinido
};

// Daruma's error text for Byte2 (Byte1 is not used); the ESC/ECF driver borrows it.
std::string DescricaoRetornoDaruma(uint8_t Byte1, uint8_t Byte2);

class DUVIvUZEDaruma : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEDaruma(IZUZiECFComponente* AOwner);

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override { return fsSubModeloECF; }
  std::string RetornaInfoECF(const std::string& Registrador) override;
  DUVIvUZEEstado GetEstado() override;
  void Ativar() override;

  std::string PreparaCmd(const std::string& cmd) const;
  static std::string LimpaRetorno(const std::string& bytes);
  static std::string LimpaChr0(const std::string& texto);
  static std::string ErroEstendidoTexto(int32_t codigo);
  void ComutaOnLine();
  bool ModoPreVendaAtivado() const { return fpModoPreVenda && fsModeloDaruma >= fsMACH1; }
  void ZeraTotalApagar();

  TZUZiModelosDaruma ModeloDaruma() const { return fsModeloDaruma; }
  void SetEmPagamento(bool v) { fsEmPagamento = v; }

  // --- tables of rates, payment forms, non-fiscal receipts and reports
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  void CarregaTotalizadoresNaoTributados() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;
  double GetTotalNaoFiscal() override;
  // The receipt kinds that take a linked coupon; loaded with the payment forms.
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> GetComprovantesNaoFiscaisVinculado();

  // --- state, flags, clock, operator and application
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  bool GetArredonda() override;
  void MudaArredondamento(bool Arredondar) override;
  bool GetParamDescontoISSQN() override;
  platform::TDateTime GetDataHora() override;
  platform::TDateTime GetDataHoraSB() override;
  platform::TDateTime GetDataMovimento() override;
  platform::TDateTime GetDataHoraUltimaReducaoZ() override;
  void IdentificaOperador(const std::string& Nome) override;
  std::string GetPAF() override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  // The decimals are the printer's, read on activation.
  void SetDecimaisPreco(int32_t) override {}
  void SetDecimaisQtd(int32_t) override {}
  std::string GetRet244();

  // --- the maker's library "DarumaFrameWork.dll"
  void LoadDLLFunctions();
  void UnloadDLLFunctions();
  // Sets the library's registry keys for this printer; a blank folder is the program's.
  void ConfigurarDLL(const std::string& Pasta);
  static std::string GetDescricaoErroDLL(int32_t codigo);
  bool DLLCarregada() const;
  // Runs `chamada` with the library loaded and configured for `Pasta` and the port left to
  // the library; always unloads it and restores the active state afterwards. A result
  // other than 1 raises "Erro ao executar <Funcao>.".
  void ExecutaDLL(const std::string& Pasta, const std::string& Funcao, const std::function<int32_t()>& chamada);
  // Set by the ESC/ECF driver when it hands its file exports to this driver.
  void SetPelaEscECF(bool v) { fsPelaEscECF = v; }

  using TFuncaoDaruma1 = int (*)(const char*);
  using TFuncaoDaruma2 = int (*)(const char*, const char*);
  void* xeCarregarBitmapPromocional_ECF_Daruma = nullptr;
  void* xeDefinirModoRegistro_Daruma = nullptr;
  void* xeDefinirProduto = nullptr;
  void* xregAlterarValor_Daruma = nullptr;
  void* xrGerarEspelhoMFD_ECF_Daruma = nullptr;
  void* xrGerarRelatorio_ECF_Daruma = nullptr;
  void* xrGerarRelatorioOffline_ECF_Daruma = nullptr;
  void* xrEfetuarDownloadMF_ECF_Daruma = nullptr;
  void* xrEfetuarDownloadMFD_ECF_Daruma = nullptr;

 private:
  void DarumaFunctionDetect(const char* nome, void*& ponto);
  std::string AlteraAliquotaTexto(const std::string& Aliquota) const;
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFVincDescricao(const std::string& Descricao);
  std::string LeFlags();

  void TrocaUmaVez(const std::string& frame);
  void Decodifica(const std::string& frame);

  std::string fsNumVersao, fsNumECF, fsNumLoja, fsUsuarioAtual, fsNumCupom, fsNumCCF, fsNumCRO;
  int32_t fsNumUltimoItem = 0;
  double fsSubTotal = 0;
  char fsArredonda = ' ';
  double fsTotalAPagar = -987654;
  bool fsEmPagamento = false;
  char fsTipoRel = ' ';
  bool fsEsperaFFCR = false;
  TZUZiModelosDaruma fsModeloDaruma = fsIndefinido;
  std::string fsSubModeloECF;
  std::string fsRet244;
  int32_t fsErro = 0, fsErroSTD = 0, fsCodAviso = 0;
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> fsCNFVinc;
  bool fsPelaEscECF = false;
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaDaruma;
};

}  // namespace vx::fiscalprinter
