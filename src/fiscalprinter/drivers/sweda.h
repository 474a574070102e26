#pragma once
// DUVIvUZESweda: the driver of the serial Sweda fiscal printers (the 7000/9000 families and
// the thermal ST line with its electronic journal). Commands are plain text between ESC "."
// and "}", without checksum or acknowledgement; answers are text from "." to "}", errors
// included. Five protocol generations, told apart at activation, change commands, answer
// positions and waits.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

// Ordered: "swdB or later" compares with these values.
enum DUVIvUZESwedaVersao : int32_t { swdNenhum, swdA, swdB, swdC, swdD, swdST };

class DUVIvUZESweda : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESweda(IZUZiECFComponente* AOwner);

  // --- protocol, activation and state
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite) override;
  bool VerificaFimImpressao(platform::TDateTime& TempoLimite) override;
  void Ativar() override;
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override { return fsSubModeloECF; }
  bool GetArredonda() override { return fsArredonda; }
  DUVIvUZEEstado GetEstado() override;

  void Purge(const std::string& Nome);
  DUVIvUZESwedaVersao GetVersaoSweda();
  // Polls the state until it is one of `Estados` or `Milissegundos` pass; never raises.
  void EsperaEstado(const std::set<DUVIvUZEEstado>& Estados, int32_t Milissegundos);
  // The multi-block reading: the command, then "++" until the printer ends with ".]}"; each
  // block's text between ".+" + four characters and "}" becomes one line.
  void LeBufferSerial(const std::string& Comando, std::vector<std::string>& Linhas);
  char ModeloSweda() const { return fsModeloSweda; }

  // --- tables
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double Aliquota, char Tipo, const std::string& Posicao) override;
  using DUVIvUZEClass::AchaICMSAliquota;
  std::shared_ptr<DUVIvUZEAliquota> AchaICMSAliquota(std::string& Aliquota) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override;
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                                 bool IgnorarCase) override;

  // --- counters, totals, identification and dates
  platform::TDateTime GetDataHora() override;
  bool GetHorarioVerao() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumCRZ() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumReducoesZRestantes() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalTroco() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  platform::TDateTime GetDataHoraSB() override;
  platform::TDateTime GetDataMovimento() override;

  // --- the maker's library "CONVECF.DLL"
  void LoadDLLFunctions();
  void AbrePortaSerialDLL();

  using TSwedaFuncao0 = int (*)();
  using TSwedaFuncao1 = int (*)(const char*);
  using TSwedaFuncao5 = int (*)(const char*, const char*, const char*, const char*, const char*);
  void* xECF_AbrePortaSerial = nullptr;
  void* xECF_DownloadMFD = nullptr;
  void* xECF_ReproduzirMemoriaFiscalMFD = nullptr;
  void* xECF_FechaPortaSerial = nullptr;
  void* xECF_DownloadMF = nullptr;

 private:
  // The "28" status answer, cut into its fields.
  struct StatusSweda {
    bool Valido = false;  // the answer has its "!"
    std::string Resposta;
    size_t P = 0;         // position of the "!", from 1
    char Letra = ' ';
    std::string Transacao;
    double SubTotal = 0, SaldoAPagar = 0, Recebido = 0;
    std::string FlagX, FlagZ;
  };
  StatusSweda LeStatus();
  // Raises or lowers the handshake output line.
  void LinhaSaida(bool Alta);
  // A query's answer when it has the information form (".+C" for 27x, ".+T" for 29x, the
  // query's last character at position 7); empty otherwise.
  std::string Consulta(const std::string& Codigo);
  // The field of this generation; false when the answer has another form (or the field is
  // not read on this generation), after `Tentativas` queries 100 ms apart.
  bool Campo(const std::string& Nome, std::string& Valor, int32_t Tentativas = 1);
  // The amount of the field (the sum when it is listed twice); 0 without the information.
  double ValorCampo(const std::string& Nome);
  // The counter zero-padded to `Digitos`, three tries; empty without the information.
  std::string Contador(const std::string& Nome, int Digitos);
  // The table text a chain of queries gives (stopping at the first missing answer; `Completa`
  // tells whether every query answered), or the parts of independent total queries.
  std::string TextoTabela(const std::string& Tabela, bool Encadeada = true, bool* Completa = nullptr);
  // The last filled user record (H to L) and its letter; empty when none is filled.
  std::string RegistroUsuario(char& Letra);
  // A field of that record (not trimmed); empty when none is filled.
  std::string CampoUsuario(const std::string& Nome);

  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsSubModeloECF;
  std::string fsNumECF;
  char fsModeloSweda = ' ';
  bool fsArredonda = false;
  int32_t fsVinculado = 0;
  std::string fsOldSeq;
  double fsTotalPago = -1;
  std::string fsCMDVinculado;
  DUVIvUZESwedaVersao fsVersaoSweda = swdNenhum;
  platform::TDateTime fsEsperaMinima = 0;
  bool fsEmVinculado = false;
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaSweda;
};

}  // namespace vx::fiscalprinter
