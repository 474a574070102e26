#pragma once
// DUVIvUZESweda: the driver of the serial Sweda fiscal printers (the 7000/9000 families and
// the thermal ST line with its electronic journal). Commands are plain text between ESC "."
// and "}", without checksum or acknowledgement; answers are text from "." to "}", errors
// included. Five protocol generations, told apart at activation, change commands, answer
// positions and waits.
#include <cstdint>
#include <functional>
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

  // --- the fiscal coupon
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) override;
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) override;
  void SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                       bool ImprimeVinculado, int32_t CodMeioPagamento) override;
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override;
  void CancelaCupom(int32_t NumCOOCancelar) override;
  double GetSubTotal() override;
  double GetTotalPago() override;

  // --- non-fiscal receipts, reports, cheque and drawer
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void ListaCupomVinculado(const std::vector<std::string>& Relatorio, int32_t Vias) override;
  void AbreRelatorioGerencial(int32_t Indice) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override;
  void ListaRelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias, int32_t Indice) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas) override;
  void CortaPapel(bool CorteParcial) override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetChequePronto() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     platform::TDateTime Data, const std::string& Observacao) override;
  void CancelaImpressaoCheque() override;
  std::string LeituraCMC7() override;

  // --- readings, Z reduction and fiscal files
  void LeituraX() override;
  void LeituraXSerial(std::vector<std::string>& Linhas) override;
  void ReducaoZ(platform::TDateTime DataHora) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void CorrigeEstadoErro(bool Reducao) override;
  void LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal, bool Simplificada) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                  std::vector<std::string>& Linhas, bool Simplificada) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, std::vector<std::string>& Linhas,
                                  bool Simplificada) override;
  void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& Documentos) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  void EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos) override;
  void ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade,
                      DUVIvUZETipoContador TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;

  // The least time a report opening or a Z reduction of the older printers takes before the
  // printer is polled (seconds).
  void SetEsperaMinimaRelatorio(int32_t Segundos) { fsEsperaMinimaRelatorio = Segundos; }
  // How long a printed cheque may stay in the printer before the user is asked to take it out
  // (seconds).
  void SetEsperaRemocaoCheque(int32_t Segundos) { fsEsperaRemocaoCheque = Segundos; }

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
  // `Resposta`, when given, receives the whole answer the field was cut from.
  bool Campo(const std::string& Nome, std::string& Valor, int32_t Tentativas = 1, std::string* Resposta = nullptr);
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
  // The report opening's and the Z reduction's least wait before the printer is polled.
  void EsperaMinimaRelatorio();
  // The library's file calls with the port taken from the driver: `Chamada` runs between the
  // port's opening and closing, and the driver's activity comes back whatever happens.
  void ComPortaDLL(const std::string& Arquivo, bool Binario, const std::function<int()>& Chamada,
                   const std::string& ErroChamada);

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
  int32_t fsEsperaMinimaRelatorio = 30;
  int32_t fsEsperaRemocaoCheque = 25;
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaSweda;
};

}  // namespace vx::fiscalprinter
