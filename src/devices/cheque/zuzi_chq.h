#pragma once
// TZUZiCHQ, a cheque printer on a device channel, and TZUZiCHQClass, the driver base its
// model drivers derive from. The component holds no cheque data of its own: the driver
// keeps them, trimmed and encoded for the printer, and a model change carries them over.
//
// The fiscal printer model prints through a fiscal printer component, which the device
// layer knows only as IZUZiCHQECF: the fiscal printer subsystem fills it in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/cheque/chq_tabelas.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::devices {

class TZUZiDevice;
class TZUZiCHQ;
class TZUZiCHQModelos;

// A fiscal printer component as the cheque printer uses it. Its destruction unlinks every
// cheque printer linked to it.
class IZUZiCHQECF {
 public:
  IZUZiCHQECF(const IZUZiCHQECF&) = delete;
  IZUZiCHQECF& operator=(const IZUZiCHQECF&) = delete;

  virtual bool CHQ_ECFAtivo() const = 0;
  virtual bool CHQ_ECFChequePronto() = 0;
  // The texts in UTF-8.
  virtual void CHQ_ECFImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                    const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                    const std::string& Observacao) = 0;

 protected:
  IZUZiCHQECF() = default;
  ~IZUZiCHQECF();
};

class TZUZiCHQClass {
 public:
  // Takes the owner's channel, fiscal printer and layout table, and puts the channel's
  // settings back to their defaults. Without an owner: "Essa Classe deve ser instanciada
  // por TZUZiCHQ".
  explicit TZUZiCHQClass(TZUZiCHQ* AOwner);
  virtual ~TZUZiCHQClass() = default;
  TZUZiCHQClass(const TZUZiCHQClass&) = delete;
  TZUZiCHQClass& operator=(const TZUZiCHQClass&) = delete;

  virtual bool GetChequePronto();
  virtual void SetBomPara(platform::TDateTime pData);
  virtual void Ativar();
  virtual void Desativar();
  // The line in UTF-8.
  virtual void ImprimirLinha(const std::string& pLinha);
  virtual void ImprimirVerso(const std::vector<std::string>& pLinhas);
  virtual void ImprimirCheque();
  virtual void TravarCheque();
  virtual void DestravarCheque();

  bool Ativo() const { return fpAtivo; }
  const std::string& ModeloStr() const { return fpModeloStr; }
  uint16_t PaginaDeCodigo() const { return fpPaginaDeCodigo; }
  void SetPaginaDeCodigo(uint16_t pValue) { fpPaginaDeCodigo = pValue; }
  const std::string& Banco() const { return fpBanco; }
  // Empty clears it; else 1 to 999 (text that is no number counts as 0), kept as three
  // digits: "Valor do Banco deve ser de 001 a 999".
  void SetBanco(const std::string& pValue);
  // The POS's decimal as it came: each model's field rounds it, and the amount in words reads it.
  const platform::Decimal& Valor() const { return fpValor; }
  void SetValor(const platform::Decimal& pValue) { fpValor = pValue; }
  platform::TDateTime Data() const { return fpData; }
  void SetData(platform::TDateTime pValue) { fpData = pValue; }
  // The printer's single-byte texts; the setters take UTF-8.
  const std::string& Cidade() const { return fpCidade; }
  void SetCidade(const std::string& pValue);
  const std::string& Favorecido() const { return fpFavorecido; }
  void SetFavorecido(const std::string& pValue);
  const std::string& Observacao() const { return fpObservacao; }
  void SetObservacao(const std::string& pValue);
  // The printer's texts of another driver, as they are: encoding them again would not
  // give them back under a code page other than 0.
  void CopiaTextos(const TZUZiCHQClass& pOutro);
  const std::string& CMC7() const { return fpCMC7; }
  platform::TDateTime BomPara() const { return fpBomPara; }
  const std::string& ComandoEnviado() const { return fpComandoEnviado; }
  const std::string& RespostaComando() const { return fpRespostaComando; }

  // UTF-8 to the printer's bytes: code page 0 drops the accents, another page is that page
  // (a character it does not hold becomes '?').
  std::string CodificarPaginaDeCodigo(const std::string& pTexto) const;

 protected:
  // Sends the bytes, then gives the printer 100 ms. A send error fails with the channel's
  // message: a cheque that never reached the printer is no success.
  void EnviarStr(const std::string& pBytes);
  // The models on a serial or parallel port: "Impressora de Cheques <name> requer" LF
  // "Porta Serial (COMn) ou Paralela (LPTn)" without a port.
  void ExigePorta() const;
  // "A impressora de Cheques <name> não está pronta." unless on line within that time.
  void VerificaEmLinha(int32_t pSegundos) const;
  IZUZiCHQECF* ECF() const;

  TZUZiCHQ* fpOwner = nullptr;
  TZUZiDevice* fpDevice = nullptr;
  TZUZiCHQModelos* fpModelosCheque = nullptr;
  bool fpAtivo = false;
  std::string fpModeloStr = "Não Definida";
  uint16_t fpPaginaDeCodigo = 0;
  std::string fpComandoEnviado;
  std::string fpRespostaComando;
  platform::Decimal fpValor = platform::Decimal::DeInteiro(0);
  std::string fpCidade;
  std::string fpFavorecido;
  std::string fpBanco;
  platform::TDateTime fpData;
  std::string fpObservacao;
  std::string fpCMC7;
  platform::TDateTime fpBomPara;
};

class TZUZiCHQ {
 public:
  // Model chqNenhuma, inactive, the channel on "COM1" with a time-out of 1 s.
  TZUZiCHQ();
  virtual ~TZUZiCHQ();
  TZUZiCHQ(const TZUZiCHQ&) = delete;
  TZUZiCHQ& operator=(const TZUZiCHQ&) = delete;

  TZUZiCHQModelo Modelo() const { return fsModelo; }
  // Refused while active; the cheque data and code page stay.
  void SetModelo(TZUZiCHQModelo pModelo);
  std::string Porta() const;
  void SetPorta(const std::string& pPorta);
  uint16_t PaginaDeCodigo() const;
  void SetPaginaDeCodigo(uint16_t pValue);
  std::string Banco() const;
  void SetBanco(const std::string& pValue);
  platform::Decimal Valor() const;
  void SetValor(const platform::Decimal& pValue);
  platform::TDateTime Data() const;
  void SetData(platform::TDateTime pValue);
  std::string Cidade() const;
  void SetCidade(const std::string& pValue);
  std::string Favorecido() const;
  void SetFavorecido(const std::string& pValue);
  std::string Observacao() const;
  void SetObservacao(const std::string& pValue);
  std::string ArquivoBemaFiINI() const;
  void SetArquivoBemaFiINI(const std::string& pValue);
  TZUZiDevice& Device() { return *fsDevice; }
  TZUZiCHQModelos& ModelosCheque() { return *fsModelosCheque; }
  // Linking switches the model to chqImpressoraECF.
  IZUZiCHQECF* ECF() const;
  void SetECF(IZUZiCHQECF* pECF);

  bool Ativo() const { return fsAtivo; }
  void SetAtivo(bool pValue);
  void Ativar();
  void Desativar();
  std::string ModeloStr() const;
  std::string CMC7() const;
  platform::TDateTime BomPara() const;
  void SetBomPara(platform::TDateTime pValue);
  // The driver; it is replaced on every model change.
  TZUZiCHQClass& CHQ() { return *fsCHQ; }

  // Each activates the component when needed and leaves it as it was.
  bool ChequePronto();
  void ImprimirCheque();
  void ImprimirLinha(const std::string& pLinha);
  virtual void ImprimirVerso(const std::vector<std::string>& pLinhas);
  void TravarCheque();
  void DestravarCheque();

 private:
  friend class IZUZiCHQECF;
  void Operacao(const std::function<void()>& pOperacao);
  void DesligaECF();

  std::unique_ptr<TZUZiDevice> fsDevice;
  bool fsAtivo = false;
  TZUZiCHQModelo fsModelo = chqNenhuma;
  std::unique_ptr<TZUZiCHQModelos> fsModelosCheque;
  IZUZiCHQECF* fsECF = nullptr;
  std::unique_ptr<TZUZiCHQClass> fsCHQ;
};

// A new driver of the model for the component (the base driver for chqNenhuma).
std::unique_ptr<TZUZiCHQClass> CriaDriverCHQ(TZUZiCHQ* pDono, TZUZiCHQModelo pModelo);

}  // namespace vx::devices
