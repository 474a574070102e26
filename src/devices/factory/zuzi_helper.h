#pragma once
// TVexollZUZiHelper: where the service builds its peripheral components and fills their
// settings from the configuration records and from "VexollWSLocal.ini" in the current
// folder. Every operation is static; the settings readers share one parsed copy of the
// file that is read again when the file changes, so an edit counts from the next call
// without each key of each call reading the whole file. A creator hands
// its new component to the caller, or releases it when a step raises.
//
// The subsystems above the device layer extend the class with the components only they
// can name: the fiscal printer subsystem the register-file container, the invoice
// subsystem the invoice component and its security settings.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_equipamentos.h"
#include "devices/barcode/zuzi_lcb.h"
#include "devices/channel/device.h"
#include "devices/cheque/zuzi_chq.h"
#include "devices/posprinter/pos_printer.h"
#include "devices/scale/zuzi_bal.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"

namespace vx::devices {

class TVexollZUZiHelper {
 public:
  TVexollZUZiHelper() = delete;

#include "devices/factory/zuzi_configuracoes.inc"

  // The settings file the readers open: the current folder's "VexollWSLocal.ini".
  static std::string ArquivoConfiguracao();

  // The responsible company named by GetSistema: "vexoll", "vexoli" or "zevu", compared
  // exactly; any other word gives the first.
  static enums::TEnumEmpresaResponsavel GetEmpresaResponsavel();
  // [Sefaz] versao_qrcode; when blank, the state's version for a UF that is not blank, else "2".
  static std::string GetVersaoQRCode(const std::string& pUF);

  // The program folder's "Arquivos/".
  static std::string PathDefaultArquivos();
  // Makes the folders the components write to (no error when they exist or cannot be made).
  static void CriaDiretorios();
  // "Arquivos/Boleto/PDF/YYYY/MM/DD/" for today, made when missing.
  static std::string GetDirBoletoPDF();

  // Port, serial parameters, bandwidth, blocks, time-out and log file of a device channel.
  static void ConfiguracaoTZUZiDeviceCfgDevice(TZUZiDevice* ZUZiDevice, const core::TCfgDevice* pCfgDevice);
  // A new device channel configured from the record (the signal light's).
  static std::unique_ptr<TZUZiDevice> ZUZiDeviceNew(const core::TCfgDevice* pCfgDevice);

  // Suffix (stripped from codes when it is not empty), no prefixes, the port and the
  // reader's device channel. A blank log file in the record becomes the dated
  // "ZUZiLCB.log", written back into the record.
  static void ConfiguracaoTZUZiLCBCfgDevice(TZUZiLCB* ZUZiLCB, core::TCfgDevice* pCfgDevice,
                                            const std::string& pSufixo);
  static std::unique_ptr<TZUZiLCB> ZUZiLCBNew(core::TCfgDevice* pCfgDevice, const std::string& pSufixo);

  // The model (refused when none is given, before the port is looked at), the port and the
  // scale's device channel.
  static void ConfiguracaoTZUZiBALCfgDevice(TZUZiBAL* ZUZiBAL, TZUZiBALModelo pModelo,
                                            const core::TCfgDevice* pCfgDevice);
  static std::unique_ptr<TZUZiBAL> ZUZiBALNew(TZUZiBALModelo pModelo, const core::TCfgDevice* pCfgDevice);

  // The model (none, and the fiscal printer, whose cheques the fiscal printer service
  // prints, are refused), the port, the cheque printer's device channel and, when one is
  // named, the layout file.
  static void ConfiguracaoTZUZiCHQCfgDevice(TZUZiCHQ* ZUZiCHQ, TZUZiCHQModelo pModelo,
                                            const core::TCfgDevice* pCfgDevice, const std::string& pArquivoBemaFiINI);
  static std::unique_ptr<TZUZiCHQ> ZUZiCHQNew(TZUZiCHQModelo pModelo, const core::TCfgDevice* pCfgDevice,
                                              const std::string& pArquivoBemaFiINI);

  // The command set, code page and QR module width of the brand; a value past the
  // brands changes nothing.
  static void SetModeloZUZiPosPrinter(TZUZiPosPrinter& ZUZiPosPrinter, enums::TEnumModeloImpressora pModelo);
  // A new receipt printer of the brand; its port is left for the caller.
  static std::unique_ptr<TZUZiPosPrinter> ZUZiPosPrinterNew(enums::TEnumModeloImpressora pModelo);

 protected:
  static std::string LeTexto(const std::string& pSecao, const std::string& pChave, const std::string& pPadrao);
  static int32_t LeInteiro(const std::string& pSecao, const std::string& pChave, int32_t pPadrao);
  static bool LeBooleano(const std::string& pSecao, const std::string& pChave, bool pPadrao);
  static platform::TDateTime LeData(const std::string& pSecao, const std::string& pChave,
                                    platform::TDateTime pPadrao);
};

}  // namespace vx::devices
