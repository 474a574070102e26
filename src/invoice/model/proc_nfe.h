#pragma once
// The authorisation protocol of one invoice (protNFe) and the distribution XML (nfeProc)
// built from it and the signed NFe.
#include <cstdint>
#include <string>
#include <vector>

#include "invoice/model/proc_nfe_dados.h"
#include "platform/datetime.h"
#include "platform/seam.h"

namespace vx::invoice {

// One problem met while building: the same four parts the XML writer's alerts have.
struct TAlertaXML {
  std::string ID;
  std::string TAG;
  std::string Descricao;
  std::string Alerta;
};

// The record's own output: the XML text and the alerts of the last build.
class TProcNFeGerador {
 public:
  std::string ArquivoFormatoXML;
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  // Records an alert; an empty (blank) Alerta records nothing.
  void wAlerta(const std::string& ID, const std::string& TAG, const std::string& Descricao,
               const std::string& Alerta);
  const std::vector<TAlertaXML>& Alertas() const { return FAlertas; }
  // The alerts as lines, each formatted by FormatoAlerta.
  std::vector<std::string> ListaDeAlertas() const;
  void LimparAlertas() { FAlertas.clear(); }

 private:
  std::vector<TAlertaXML> FAlertas;
};

// The UTC offset ("-03:00") of a state at a moment; unless a test puts its own rule here,
// the process-wide time-zone setting of fiscal date-times decides it.
platform::Seam<std::string(const std::string& UF, platform::TDateTime DataHora)>& ObterUTCProcNFe();

class TProcNFe : public TProcNFeValores {
 public:
  TProcNFe() = default;
  TProcNFe(const TProcNFe&) = delete;
  TProcNFe& operator=(const TProcNFe&) = delete;

  TProcNFeGerador& Gerador() { return FGerador; }
  const TProcNFeGerador& Gerador() const { return FGerador; }

  // Every member but the writer.
  void Assign(const TProcNFe& Source) { TProcNFeValores::Assign(Source); }
  // Builds the nfeProc into Gerador().ArquivoFormatoXML; false when an alert was raised.
  bool GerarXML();

 private:
  std::string ProtocoloDoRegistro() const;
  std::string ProtocoloDaSituacao(const std::string& resposta) const;

  TProcNFeGerador FGerador;
};

}  // namespace vx::invoice
