/*
 * Connects this subsystem to the code that obtains its objects through factories.
 * RegistraFiscalPrinter gives core a factory for the EAD signer and ties each printer model listed
 * to a function that builds its driver. It hands over lambdas, not finished objects, so it has to
 * run before a signer or driver is asked for. TZUZiEADCore adapts the local signer to core's
 * interface by passing its calls straight on.
 */
#include "fiscalprinter/registro.h"

#include <memory>

#include "core/security/ead.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/dataregis/dataregis.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "fiscalprinter/drivers/escecf/escecf.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "fiscalprinter/drivers/mecaf/mecaf.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "fiscalprinter/drivers/ncr/ncr.h"
#include "fiscalprinter/drivers/quattro/quattro.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/schalter/schalter.h"
#include "fiscalprinter/drivers/swedastx/swedastx.h"
#include "fiscalprinter/drivers/urano/urano.h"
#include "fiscalprinter/drivers/yanco/yanco.h"
#include "fiscalprinter/drivers/icash/icash.h"
#include "fiscalprinter/files/ead.h"

namespace vx::fiscalprinter {

namespace {

// This subsystem's signer as core's fiscal file signature sees it.
class TZUZiEADCore : public core::IZUZiEAD {
 public:
  // Both key handlers go into ead_ and no copy is kept here, so they must be set on the same
  // object that will sign or verify.
  void SetOnGetChavePrivada(core::TZUZiEADGetChave handler) override { ead_.SetOnGetChavePrivada(std::move(handler)); }
  void SetOnGetChavePublica(core::TZUZiEADGetChave handler) override { ead_.SetOnGetChavePublica(std::move(handler)); }
  // The flag passes through unchanged: with false, an EAD line already in the file is kept.
  std::string AssinarArquivoComEAD(const std::string& arquivo, bool removeEADSeExistir) override {
    return ead_.AssinarArquivoComEAD(arquivo, removeEADSeExistir);
  }
  std::string CalcularEADArquivo(const std::string& arquivo) override { return ead_.CalcularEADArquivo(arquivo); }
  std::string RemoveEADArquivo(const std::string& arquivo) override { return ead_.RemoveEADArquivo(arquivo); }
  bool VerificarEADArquivo(const std::string& arquivo) override { return ead_.VerificarEADArquivo(arquivo); }
  std::string MD5FromString(const std::string& texto) override { return ead_.MD5FromString(texto); }

 private:
  // Held by value, so the signer lives exactly as long as its adapter.
  TZUZiEAD ead_;
};

}  // namespace

void RegistraFiscalPrinter() {
  // Each call of the factory makes a new signer owned by the caller; handlers set on one do not
  // carry over to the next.
  core::FabricaZUZiEAD().Set([] { return std::make_unique<TZUZiEADCore>(); });
  // The component comes as a raw pointer, which gives the driver no ownership of it. All the
  // lambdas here fit the same parameter, so the compiler cannot tell when a model constant is
  // paired with the wrong class; check the pair by hand when adding a model.
  RegistraDriverECF(ecfBematech,
                    [](IZUZiECFComponente* owner) { return std::make_unique<DEZOrUZODivurora>(owner); });
  RegistraDriverECF(ecfDaruma, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEDaruma>(owner); });
  RegistraDriverECF(ecfEpson, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEEpson>(owner); });
  RegistraDriverECF(ecfEscECF, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEEscECF>(owner); });
  RegistraDriverECF(ecfNaoFiscal,
                    [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZENaoFiscal>(owner); });
  RegistraDriverECF(ecfSweda, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZESweda>(owner); });
  RegistraDriverECF(ecfMecaf, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEMecaf>(owner); });
  RegistraDriverECF(ecfSchalter, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZESchalter>(owner); });
  RegistraDriverECF(ecfDataRegis, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEDataRegis>(owner); });
  RegistraDriverECF(ecfUrano, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEUrano>(owner); });
  RegistraDriverECF(ecfNCR, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZENCR>(owner); });
  RegistraDriverECF(ecfFiscNET, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEFiscNET>(owner); });
  // This model has a driver class of its own, separate from the one registered under ecfSweda.
  RegistraDriverECF(ecfSwedaSTX,
                    [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZESwedaSTX>(owner); });
  RegistraDriverECF(ecfQuattro, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEQuattro>(owner); });
  RegistraDriverECF(ecfYanco, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEYanco>(owner); });
  RegistraDriverECF(ecfICash, [](IZUZiECFComponente* owner) { return std::make_unique<DUVIvUZEICash>(owner); });
}

}  // namespace vx::fiscalprinter
