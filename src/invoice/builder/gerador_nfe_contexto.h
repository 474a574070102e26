#pragma once
// What the steps of one build share: the inputs of the build and the note being filled.
#include <memory>
#include <string>

#include "domain/docemitido.h"
#include "domain/parceiros.h"
#include "domain/transacao.h"
#include "invoice/builder/gerador_nfe.h"
#include "invoice/model/nfe_modelo.h"

namespace vx::invoice {

struct TGeradorNfe::TContexto {
  TContexto(const domain::TParceiro& pEmissor, const domain::TEndereco& pEndEmissor, domain::TDocEmitido& pDoc,
            domain::TTransacao& pTransacao)
      : Emissor(pEmissor), EndEmissor(pEndEmissor), Doc(pDoc), Transacao(pTransacao) {}
  const domain::TParceiro& Emissor;
  const domain::TEndereco& EndEmissor;
  domain::TDocEmitido& Doc;
  domain::TTransacao& Transacao;
  platform::TXSDateTime DataEmissao;
  platform::TXSDateTime DataSaidaEntrada;
  platform::TXSDateTime DataContingencia;
  std::string MotivoContingencia;
  bool GeravIcmsSubstituto = false;
  enums::TEnumEmpresaResponsavel EmpresaResponsavel = enums::TEnumER_VexollSistemas;
  TdfeTipoAmbiente Ambiente = TdfeTipoAmbiente::taProducao;
  bool NT2018005 = false;
  bool NT2020006 = false;
  bool SemGTINVazio = false;
  bool DestinatarioBrasileiro = true;
  // The emitter is the maker's own test company.
  bool EmitenteTeste = false;
  std::shared_ptr<domain::TDestinatario> Destinatario;
  TNFe* Nota = nullptr;
};

// The technical responsible named in every note.
struct TRespTecFixo {
  const char* CNPJ;
  const char* xContato;
  const char* email;
  const char* fone;
};
const TRespTecFixo& RespTecFixo(enums::TEnumEmpresaResponsavel pEmpresa);

// The maker's own test company: a note whose emitter has this tax number is always built
// for homologation and takes its emitter and places from these records (see the emitter
// and recipient steps).
struct TEmitenteTeste {
  const char* CNPJ;
  const char* IE;
  const char* xNome;
  const char* xFant;
  const char* IM;
  const char* fone;
  int32_t CEP;
  const char* xLgr;
  const char* nro;
  const char* xCpl;
  const char* xBairro;
  const char* UF;
  int32_t cMun;
  const char* xMun;
};
struct TLocalTeste {
  const char* UF;
  int32_t cMun;
  const char* xMun;
  const char* IE;
  const char* IM;
};
const TEmitenteTeste& EmitenteTeste();
// The emitter's place of the test company's notes other than NF-e, and the recipient's.
const TLocalTeste& LocalTesteEmitente();
const TLocalTeste& LocalTesteDestinatario();

// Whether a line of the document becomes an item of the note: a line in its normal situation
// that is not a kit's header, of a document that is not cancelled (the lines the document's
// totals count).
bool EntraNaNota(const domain::TDocEmitido& d, const domain::TDocEmitidoItem& it);

// The integer value of a text, 0 when it is not a number.
int32_t NumeroDe(const std::string& pTexto);
// The first n characters.
std::string Primeiros(const std::string& pTexto, size_t n);
// Line breaks made ";" with one ";" at the end and no runs of ";"; a blank text unchanged.
std::string TextoAdicional(const std::string& pTexto);

}  // namespace vx::invoice
