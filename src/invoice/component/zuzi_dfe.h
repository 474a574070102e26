#pragma once
// The part of an electronic-document component shared by every document kind: it owns
// its configuration and signing facade and keeps them in step, looks up the tax
// authorities' addresses in the service table, finds the layout's schema files and saves
// XML files. It never talks to an authority.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "invoice/component/configuracoes.h"
#include "invoice/model/dfe_exception.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/xml/signing/dfe_ssl.h"

namespace vx::invoice {

// The service table as read from its ini text: sections of key-value lines, names compared
// without regard to letter case, the first of equal names winning.
class TTabelaServicos {
 public:
  void Carregar(const std::vector<std::string>& ALinhas);
  bool SecaoExiste(const std::string& ASecao) const;
  // The keys of a section in their order, as written.
  std::vector<std::string> Chaves(const std::string& ASecao) const;
  std::string Ler(const std::string& ASecao, const std::string& AChave) const;

 private:
  struct TSecao {
    std::string Nome;
    std::vector<std::pair<std::string, std::string>> Valores;
  };
  const TSecao* Achar(const std::string& ASecao) const;
  std::vector<TSecao> FSecoes;
};

// The UTF-8 form of an XML text. Texts are UTF-8 inside the program, so a text that
// declares UTF-8 stays as it is and any other loses its declaration for the UTF-8 one.
std::string FormaUTF8(const std::string& AXML);

// The log hook: the message and whether the hook took care of it.
using TDFeGerarLog = std::function<void(const std::string& Msg, bool& Tratado)>;

class TZUZiDFe {
 public:
  virtual ~TZUZiDFe();
  TZUZiDFe(const TZUZiDFe&) = delete;
  TZUZiDFe& operator=(const TZUZiDFe&) = delete;

  TConfiguracoes& Configuracoes() { return *FPConfiguracoes; }
  TDFeSSL& SSL() { return *FSSL; }
  TDFeGerarLog OnGerarLog;
  // The facade's before-signing hook.
  TDFeSSLAntesDeAssinar& OnAntesDeAssinar() { return FSSL->AntesDeAssinar; }

  // Saves an XML text; see the files of the note list. Raises after logging when the hook
  // does not take the error.
  bool Gravar(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& aPath = "",
              bool ConverteParaUTF8 = true);

  // The address of a service in the service table, following "Usar" redirections.
  virtual std::string LerURLDeParams(const std::string& ModeloDFe, const std::string& UF, double Versao,
                                     const std::string& NomeServico, TdfeTipoAmbiente TipoAmbiente);
  // The version of that address (the wanted one when the table has no versioned key).
  virtual double LerVersaoDeParams(const std::string& ModeloDFe, const std::string& UF, double Versao,
                                   const std::string& NomeServico, TdfeTipoAmbiente TipoAmbiente);
  // Loads the service table (only once with ApenasSeNaoLido).
  virtual void LerParamsIni(bool ApenasSeNaoLido = false);

  // The schema file of a schema name and version in the schema folder; Versao becomes the
  // version found, ArqSchema the full name or empty.
  virtual void AchaArquivoSchema(const std::string& NomeSchema, double& Versao, std::string& ArqSchema);
  virtual std::string NomeServicoToNomeSchema(const std::string& NomeServico);
  virtual std::string GetNomeModeloDFe() = 0;
  virtual std::string GetNameSpaceURI() = 0;
  virtual void EnviarEmail();

  void FazerLog(const std::string& Msg, bool& Tratado);
  // Logs "ERRO: " + the message and, unless the hook took it, raises EZUZiDFeException.
  void GerarException(const std::string& Msg, const std::exception* E = nullptr);

  static std::string VersaoSchemaDoubleToString(double AVersao);
  static double VersaoSchemaStringToDouble(const std::string& AVersao);

 protected:
  TZUZiDFe();
  // Run by the most derived constructor: makes the configuration through
  // CreateConfiguracoes and hands the facade its settings.
  void Inicializar();
  virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();

 private:
  struct TAchado {
    std::string Valor;
    double Versao = 0;
  };
  TAchado LerChave(const std::string& ASecao, double AVersao, const std::string& ANome);

  std::unique_ptr<TDFeSSL> FSSL;
  std::unique_ptr<TConfiguracoes> FPConfiguracoes;
  // Shared with every component that reads the same table file unchanged (see LerParamsIni).
  std::shared_ptr<const TTabelaServicos> FPIniParams = std::make_shared<TTabelaServicos>();
  bool FPIniParamsCarregado = false;
  double FVersaoAchada = 0;
  std::string FPSeparadorVersaoSchema = "_v";
};

}  // namespace vx::invoice
