#pragma once
// TCFeCanc: one CF-e-SAT cancellation (the SAT's answer that voids a sale coupon) and
// TCFeCancR, its reader. The groups are a reduced copy of the sale's, declared apart.
#include <cstdint>
#include <string>

#include "invoice/xml/leitor.h"
#include "printing/sat/cfe_modelo.h"

namespace vx::printing {

namespace canc {

class TInfCFe : public TDataHoraCFe {  // dhEmi: the cancellation's own date and time
 public:
  double versao = 0;
  std::string ID;      // access key of the cancellation, without "CFe"
  std::string chCanc;  // access key of the voided sale, as written
};

class Tide : public TDataHoraCFe {
 public:
  int32_t cUF = 0, cNF = 0, modelo = 0, nserieSAT = 0, nCFe = 0, cDV = 0;
  std::string CNPJ, signAC, assinaturaQRCODE;
  int32_t numeroCaixa = 0;
};

class TEmit {
 public:
  std::string CNPJ, xNome, xFant;
  TenderEmit EnderEmit;
  std::string IE, IM;
};

class TDest {
 public:
  std::string CNPJCPF;
};

class TTotal {
 public:
  Currency vCFe;
};

class TInfAdic {
 public:
  TobsFiscoCollection obsFisco;
};

}  // namespace canc

class TCFeCanc {
 public:
  TCFeCanc();
  TCFeCanc(const TCFeCanc&) = delete;
  TCFeCanc& operator=(const TCFeCanc&) = delete;

  bool IdentarXML = false;
  canc::TInfCFe infCFe;
  canc::Tide ide;
  canc::TEmit Emit;
  canc::TDest Dest;
  std::string NomeArquivo;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  int32_t TamanhoIdentacao = 3;
  canc::TTotal Total;
  canc::TInfAdic InfAdic;
  TSignatureCFe Signature;
  std::string XMLOriginal;

  // infCFe's date and time stay.
  void Clear();
  void ClearSessao();
  // Decoded by the declared encoding, as the sale is.
  void SetXMLString(const std::string& AValue);
  std::string GetAsXMLString();
  std::string GerarXML(bool ApenasTagsAplicacao = false);
  bool LoadFromFile(const std::string& CaminhoArquivo);
  bool SaveToFile(const std::string& CaminhoArquivo);
};

using TLoteCFeCancCollection = invoice::TColecao<TCFeCanc>;

class TCFeCancR {
 public:
  explicit TCFeCancR(TCFeCanc& AOwner) : CFeCanc(AOwner) {}
  invoice::TLeitor Leitor;
  TCFeCanc& CFeCanc;
  // Always from a cleared model, so one cancellation never mixes with the one before.
  bool LerXml();
};

}  // namespace vx::printing
