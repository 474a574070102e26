#pragma once
// DUVIvUZEEscECF: the driver of fiscal printers of any maker that speak the ESC/ECF command
// protocol. Frames are SOH SEQ CMD EXT TBC(2) parameter block CHK; the printer acknowledges a
// command and hands its answer out only when asked (ENQ + block number), block by block,
// saying it is busy (DC1) meanwhile. On a "DLL" port the same commands go through Epson's
// library "InterfaceEpson.dll". The brand the printer names at activation adapts a few rules
// (Bematech, Daruma, Epson); the values the documents return are kept in an answer cache file
// so that they survive a restart of the program between documents.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"
#include "platform/vendor_library.h"

namespace vx::fiscalprinter {

class DUVIvUZEEscECF;
struct TEpsonAtributosTag;

// Register fields: an amount in integer hundredths, an integer, and day, month, year (and hour,
// minute, second) at fixed places; the default, or a date of 0, when the text is not one.
double EscECFValor(const std::string& texto, double padrao = 0);
// An amount as the integer hundredths the printer and the answer cache hold, through the one
// number writer (the decimal the double carries, not its binary error times 100).
int64_t EscECFCentesimos(double valor);
int64_t EscECFCentesimos(const platform::Decimal& valor);
int64_t EscECFInteiro(const std::string& texto, int64_t padrao);
platform::TDateTime EscECFData(const std::string& t, bool comHora);

// The command being built; one per driver.
class DUVIvUZEEscECFComando {
 public:
  // A new command: extension, time-out and parameters cleared; the sequence stays.
  void SetCMD(uint8_t Value);
  // A text parameter: bytes below 20h and from 80h up kept as "\x" + two hexadecimal digits,
  // trailing blanks removed. A "|" becomes "/": on the wire it would end the field and shift
  // every later one.
  void AddParamString(const std::string& AString);
  // A parameter passed as it stands, "|" included (a register text splits on purpose).
  void AddParamBruto(const std::string& AString) { fsParams.push_back(Escapa(AString)); }
  void AddParamInteger(int64_t AInteger) { fsParams.push_back(std::to_string(AInteger)); }
  // The POS's decimal x 10^Decimais, rounded to 9 decimals and truncated toward zero (12.345, 2:
  // 1234), its digits never read through a double.
  void AddParamDecimal(int32_t Decimais, const platform::Decimal& ADecimal);
  // "ddmmyyyy" for kind 'D', "hhnnss" for 'H' or 'T', both otherwise; then the flag.
  void AddParamDateTime(char Tipo, const std::string& Flag, platform::TDateTime ADateTime);
  // SOH SEQ CMD EXT TBC block CHK; the block is cut to 512 bytes.
  std::string GetComando() const;
  // The parameter block sent through the maker's library: each parameter unescaped + "|".
  std::string ParametrosCrus() const;

  static std::string Escapa(const std::string& texto);
  static std::string Desescapa(const std::string& texto);

  uint8_t CMD() const { return fsCMD; }
  uint8_t EXT() const { return fsEXT; }
  void SetEXT(uint8_t v) { fsEXT = v; }
  uint8_t SEQ() const { return fsSEQ; }
  void SetSEQ(uint8_t v) { fsSEQ = v; }
  // Steps the sequence on; 255 is followed by 0.
  void ProximaSEQ() { fsSEQ = static_cast<uint8_t>(fsSEQ + 1); }
  int32_t TimeOut() const { return fsTimeOut; }
  void SetTimeOut(int32_t segundos) { fsTimeOut = segundos; }
  std::vector<std::string>& Params() { return fsParams; }

 private:
  uint8_t fsCMD = 0;
  uint8_t fsEXT = 0;
  uint8_t fsSEQ = 0;
  std::vector<std::string> fsParams;
  int32_t fsTimeOut = 0;
};

// The four status bytes of an answer.
class DUVIvUZEEscECFRET {
 public:
  // Raises EZUZiECFErro "RET deve ter tamanho de 4 bytes" with fewer than 4 bytes.
  void SetRET(const std::string& bytes);
  void Clear();
  const std::string& RET() const { return fsRET; }
  uint8_t ECF() const { return fsECF; }
  uint8_t Fisco() const { return fsFisco; }
  uint8_t SPR() const { return fsSPR; }
  uint8_t Fabricante() const { return fsFabricante; }
  void Define(uint8_t ecf, uint8_t fisco, uint8_t spr, uint8_t fabricante);

 private:
  std::string fsRET;
  uint8_t fsECF = 0, fsFisco = 0, fsSPR = 0, fsFabricante = 0;
};

// The last answer; one per driver.
class DUVIvUZEEscECFResposta {
 public:
  void Clear(bool Params);
  // Parses an answer (short form of 6 bytes or starting DC1/NAK, else the full frame); the
  // parameters add to those already there, so the blocks of one answer accumulate. A short
  // full frame or a wrong CHK raises EZUZiECFSemResposta.
  void SetResposta(const std::string& bytes);

  const std::string& Resposta() const { return fsResposta; }
  std::vector<std::string>& Params() { return fsParams; }
  // Parameter `i`; raises EZUZiECFErro when the answer has fewer.
  const std::string& Param(size_t i) const;
  DUVIvUZEEscECFRET& RET() { return fsRET; }
  const DUVIvUZEEscECFRET& RET() const { return fsRET; }
  uint8_t SEQ() const { return fsSEQ; }
  uint8_t CMD() const { return fsCMD; }
  uint8_t EXT() const { return fsEXT; }
  uint8_t CAT() const { return fsCAT; }
  int32_t TBR() const { return fsTBR; }
  const std::string& BRS() const { return fsBRS; }
  uint8_t CHK() const { return fsCHK; }
  // The library form: the fields already split.
  void SetRespostaDLL(const std::string& bruta, uint8_t cat, const DUVIvUZEEscECFRET& ret, const std::string& brs,
                      std::vector<std::string> params);

 private:
  std::string fsResposta;
  std::vector<std::string> fsParams;
  DUVIvUZEEscECFRET fsRET;
  uint8_t fsSEQ = 5, fsCMD = 0, fsEXT = 0, fsCAT = 0;
  int32_t fsTBR = 0;
  std::string fsBRS;
  uint8_t fsCHK = 0;
};

// The serial protocol: synchronisation, status polling, multi-block answers, busy answers
// and resends.
class DUVIvUZEEscECFProtocolo {
 public:
  explicit DUVIvUZEEscECFProtocolo(DUVIvUZEEscECF* driver) : fpECFEscECF(driver) {}
  virtual ~DUVIvUZEEscECFProtocolo() = default;
  DUVIvUZEEscECFProtocolo(const DUVIvUZEEscECFProtocolo&) = delete;
  DUVIvUZEEscECFProtocolo& operator=(const DUVIvUZEEscECFProtocolo&) = delete;

  virtual void Ativar();
  virtual void Desativar();
  virtual std::string EnviaComando_ECF(const std::string& cmd);
  virtual bool VerificaFimLeitura(std::string& Retorno, platform::TDateTime& TempoLimite);
  virtual bool IsDLL() const { return false; }

  void Sincronizar();
  // The pass-through form: byte 1 the command, byte 2 the extension, one parameter a line.
  void PreparaCmd(const std::string& cmd);
  bool Sincronizou() const { return fsSincronizou; }

 protected:
  // The printer's error for a non-zero category: resend, paper-out handling or an exception.
  // Returns true when the command is to be sent again.
  bool TrataErro(bool podeReenviar);

  DUVIvUZEEscECF* fpECFEscECF;
  uint8_t fsFalhas = 0;
  bool fsACK = false;
  int32_t fsWAKCounter = 0;
  platform::TDateTime fsTimeOutStatus = 0;
  bool fsSincronizou = false;
  int32_t fsTentativasSincronizacao = 0;
  uint8_t fsSPR = 0;

 private:
  void PedeStatus(std::string& Retorno, platform::TDateTime& TempoLimite);
  void Reenvia(std::string& Retorno, platform::TDateTime& TempoLimite);
  std::string Ciclo();
};

// The same commands through Epson's library, on a "DLL" port.
class DUVIvUZEEscECFProtocoloEpsonDLL : public DUVIvUZEEscECFProtocolo {
 public:
  explicit DUVIvUZEEscECFProtocoloEpsonDLL(DUVIvUZEEscECF* driver);
  void Ativar() override;
  void Desativar() override;
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string&, platform::TDateTime&) override { return true; }
  bool IsDLL() const override { return true; }

 private:
  platform::TVendorLibrary fsBiblioteca;
  void* xEPSON_Serial_Abrir_Porta = nullptr;
  void* xEPSON_Serial_Fechar_Porta = nullptr;
  void* xEPSON_Send_From_FileEX = nullptr;
  std::vector<char> fsSaida;
};

class DUVIvUZEEscECF : public DUVIvUZEClass {
 public:
  explicit DUVIvUZEEscECF(IZUZiECFComponente* AOwner);
  ~DUVIvUZEEscECF() override;

#include "fiscalprinter/drivers/escecf/escecf_sobreposicoes.inc"

  // --- protocol, activation and the answer cache
  std::string TraduzErroMsg(const DUVIvUZEEscECFResposta& R) const;
  void SalvaRespostasMemoria(bool AtualizaVB);
  void LeRespostasMemoria();
  void AtivarDevice() { DUVIvUZEClass::Ativar(); }
  bool IsBematech() const;
  bool IsDaruma() const;
  bool IsEpson() const;

  DUVIvUZEEscECFComando& Comando() { return *fsEscECFComando; }
  DUVIvUZEEscECFResposta& Resposta() { return *fsEscECFResposta; }
  DUVIvUZEEscECFProtocolo& Protocolo() { return *fsEscECFProtocolo; }
  const std::string& ArqMemoria() const { return fsArqMemoria; }
  const std::string& MarcaECF() const { return fsMarcaECF; }
  const std::string& VersaoEscECF() const { return fsVersaoEscECF; }

  // --- tables
  // Accents removed, first 15 characters.
  static std::string AjustaDescricao(const std::string& Descricao);

  // --- state and flags
  void SetEmPagamento(bool v) { fsEmPagamento = v; }

  // --- counters, totals and identification
#define ESCECF_LEITURA_texto(g) std::string g() override;
#define ESCECF_LEITURA_registro(g) std::string g() override;
#define ESCECF_LEITURA_valor(g) double g() override;
#define ESCECF_LEITURA(forma, g, r, p) ESCECF_LEITURA_##forma(g)
#include "fiscalprinter/drivers/escecf/escecf_leituras.inc"
#undef ESCECF_LEITURA
#undef ESCECF_LEITURA_texto
#undef ESCECF_LEITURA_registro
#undef ESCECF_LEITURA_valor

  // --- coupon, receipts, reports and linked receipts
  // Command 149; a refusal is ignored, the printer asks for the consumer again at the close.
  void EnviaConsumidor();
  // Reverses the CCDs from `COO` one by one, onwards or backwards, until the printer refuses
  // one; the first refusal is raised, a later one ends the walk. Onwards the walk stops at the
  // current coupon number: a printer that accepts every number would never end it.
  int32_t EstornaCCD(int32_t COO, bool Adiante);
  // Lines of the printer's width (Bematech: padded with blanks), at most `MaxLinhas` (0: all);
  // the last LF becomes a byte 0.
  std::string AjustaLinhasColunas(const std::string& Texto, int32_t MaxLinhas);
  // CR before every LF not escaped; Bematech drops the escape. Nothing on Daruma nor on an
  // Epson on a serial port.
  std::string AjustaComandosControleImpressao(const std::string& Texto);

  // --- readings, Z data and the makers' files
  // Command 150: the coupons' electronic copies, the answer's parameters joined.
  std::string CapturaXMLCupom(const std::string& Inicial, const std::string& Final, int32_t Tipo);

 private:
  friend class DUVIvUZEEscECFProtocolo;
  friend class DUVIvUZEEscECFProtocoloEpsonDLL;

  // Parameter `p` of register `r`.
  std::string LeParametro(const std::string& r, size_t p);
  double LeValor(const std::string& r, size_t p);
  // The non-taxed totals read again, summed over the indexes of the prefix.
  double SomaNaoTributados(const char* Prefixo);
  // The position a programming command sends: the given one, or the table's next.
  template <class L>
  int64_t PosicaoPrograma(const std::shared_ptr<L>& lista, const std::string& Posicao) const;

  std::unique_ptr<DUVIvUZEEscECFComando> fsEscECFComando;
  std::unique_ptr<DUVIvUZEEscECFResposta> fsEscECFResposta;
  std::unique_ptr<DUVIvUZEEscECFProtocolo> fsEscECFProtocolo;
  std::string fsMarcaECF, fsModeloECF, fsNumECF, fsNumVersao, fsVersaoEscECF;
  std::string fsNumCRO, fsNumLoja;
  std::string fsPAF;
  platform::TDateTime fsDataHoraSB = 0;
  bool fsEmPagamento = false;
  std::string fsArqMemoria;
  std::string fsDeviceParams;
  std::unique_ptr<TEpsonAtributosTag> fsAtributosTag;

  // The answer's parameters from `de` on written into the cache under `nomes`, when the answer
  // reaches the last of them; the cache emptied first when `limpa`.
  void GuardaCampos(std::initializer_list<const char*> nomes, size_t de = 0, bool limpa = false);
  void GuardaConsumidor();
  // Command 23: a withdrawal (2) or a supply (1) of cash.
  void MovimentoCaixa(int32_t Tipo, const platform::Decimal& Valor, const std::string& Obs);
  // The parameters of the last answer joined, cut into lines.
  void RespostaEmLinhas(std::vector<std::string>& Linhas);
  void LeituraMF(bool Serial, bool Simplificada, int32_t Tipo, const std::string& Inicio, const std::string& Fim);
  void CancelaCupomDoc(int32_t NumCOOCancelar, bool Repetindo);
  // The Z data read from the fiscal memory reading, when the register does not hold this Z.
  void DadosRZPelaMF(int32_t z);
  // Runs `exporta` on a driver of the printer's maker sharing this device; the device's port and
  // settings and this driver's activity come back whatever happens.
  void ExportaPelaMarca(const std::function<void(DUVIvUZEClass&)>& exporta, const std::function<void()>& semMarca);
};

}  // namespace vx::fiscalprinter
