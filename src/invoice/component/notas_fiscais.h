#pragma once
// The note list of the invoice component. Each note owns its model with the XML writer
// bound to it and keeps the texts of its last generation: the written XML, the signed
// XML, the writer's alerts and the schema errors. Signing writes the XML, signs infNFe,
// takes the signature values back into the model and, for an NFC-e, writes the QR-code
// group and the XML once more: the second writing reproduces the signed infNFe byte for
// byte, so the signature still verifies.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "invoice/model/nfe_modelo.h"
#include "invoice/xml/nfe_writer.h"

namespace vx::invoice {

class TZUZiNFe;
class TNFeR;
class TNotasFiscais;
class TConfiguracoesNFe;

class NotaFiscal {
 public:
  explicit NotaFiscal(TNotasFiscais& Collection);
  ~NotaFiscal();
  NotaFiscal(const NotaFiscal&) = delete;
  NotaFiscal& operator=(const NotaFiscal&) = delete;

  TNFe& NFe() { return *FNFe; }
  TNFeW& NFeW() { return *FNFeW; }
  TNFeR& NFeR() { return *FNFeR; }

  std::string GerarXML();
  void Assinar();
  // Returns when the XML agrees with the layout's schema; raises EZUZiNFeException with the
  // schema's reasons otherwise. A valid XML clears the errors of an earlier failure.
  void Validar();
  bool LerXML(const std::string& AXML);
  void SetXML(const std::string& AValue) { LerXML(AValue); }

  // The signed XML; reading it while empty signs first.
  const std::string& XMLAssinado();
  const std::string& XMLOriginal() const { return FXMLOriginal; }
  // Keeps AValue in its UTF-8 form; XMLAssinado follows when it holds a signature.
  void SetXMLOriginal(const std::string& AValue);
  // The load's (the elements it did not read) and the last writing's alerts, one a line.
  const std::string& Alertas() const { return FAlertas; }
  const std::string& ErroValidacao() const { return FErroValidacao; }
  const std::string& ErroValidacaoCompleto() const { return FErroValidacaoCompleto; }
  const std::string& ErroRegrasdeNegocios() const { return FErroRegrasdeNegocios; }
  const std::string& NomeArq() const { return FNomeArq; }
  void SetNomeArq(const std::string& AValue) { FNomeArq = AValue; }

  int32_t cStat() const;
  std::string Msg() const;
  bool Confirmada() const;
  bool Processada() const;
  bool Cancelada() const;
  std::string NumID() const;

  void Imprimir();
  void ImprimirPDF();
  bool ImprimirPDF(std::string& AStream);

  std::string CalcularNomeArquivo() const;
  std::string CalcularPathArquivo();
  std::string CalcularNomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "");
  bool GravarXML(const std::string& NomeArquivo = "", const std::string& PathArquivo = "");
  bool GravarStream(std::string& AStream);

 private:
  // The writing of GerarXML; AAssinadoAgora is the text the note was signed into just before,
  // when it was, and AInfNFe then the signed group as written for that signature.
  std::string Escrever(const std::string* AAssinadoAgora, std::string_view AInfNFe);
  TZUZiNFe& Componente() const;
  TConfiguracoesNFe& Configuracoes() const;

  TNotasFiscais& FColecao;
  std::unique_ptr<TNFe> FNFe;
  std::unique_ptr<TNFeW> FNFeW;
  std::unique_ptr<TNFeR> FNFeR;
  std::string FXMLAssinado;
  std::string FXMLOriginal;
  std::string FAlertas;
  // The elements the last load did not read; they head the alerts of every writing.
  std::string FAlertasLeitura;
  std::string FErroValidacao;
  std::string FErroValidacaoCompleto;
  std::string FErroRegrasdeNegocios;
  std::string FNomeArq;
};

class TNotasFiscais {
 public:
  explicit TNotasFiscais(TZUZiNFe& AOwner);
  ~TNotasFiscais();
  TNotasFiscais(const TNotasFiscais&) = delete;
  TNotasFiscais& operator=(const TNotasFiscais&) = delete;

  TZUZiNFe& ZUZiNFe() const { return FZUZiNFe; }

  NotaFiscal& Add();
  NotaFiscal& Insert(int Index);
  NotaFiscal& Items(int Index) { return *FItens.at(static_cast<size_t>(Index)); }
  NotaFiscal& operator[](int Index) { return Items(Index); }
  int Count() const { return static_cast<int>(FItens.size()); }
  void Clear() { FItens.clear(); }

  void GerarNFe();
  void Assinar();
  void Validar();
  // Adds one note per invoice in the text; whether the list then holds any note.
  bool LoadFromString(const std::string& AXMLString, bool AGerarNFe = false);
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe = false);
  bool LoadFromStream(const std::string& AStream, bool AGerarNFe = false);
  bool GravarXML(const std::string& APathNomeArquivo = "");

 private:
  TZUZiNFe& FZUZiNFe;
  std::vector<std::unique_ptr<NotaFiscal>> FItens;
};

}  // namespace vx::invoice
