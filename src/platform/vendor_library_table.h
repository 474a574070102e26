// generated from tools/gen/vendor_libraries data (libraries.tsv); edit the data and run tools/gen/vendor_libraries/generate.py, not this file
#pragma once

namespace vx::platform {

struct TVendorLibraryName {
  const char* Windows;
  const char* Linux;
};

inline constexpr TVendorLibraryName kVendorLibraries[] = {
    {"HprtPrinter.dll", "libHprtPrinter.so"},  // receipt printer library of Elgin printers
    {"InterfaceEpsonNF.dll", "libInterfaceEpsonNF.so"},  // receipt printer library of Epson printers
    {"InterfaceEpson.dll", "libInterfaceEpson.so"},  // fiscal printer library of Epson printers
    {"CliSiTef32I.dll", "libclisitef.so"},  // card payment gateway through the CliSiTef client library
    {"Bemafi32.dll", "libBemafi32.so"},  // fiscal printer library of Bematech printers
    {"PGWebLib.dll", "libPGWebLib.so"},  // card payment client library of PayGo Web
    {"DPOSDRV.DLL", "libdposdrv.so"},  // card payment gateway through the D-TEF client library
    {"Cappta.Gp.Api.Com.dll", "libcappta.so"},  // Cappta card payment library (bound only)
    {"DarumaFrameWork.dll", "libDarumaFrameWork.so"},  // fiscal printer library of Daruma printers (registry settings and file exports)
    {"ctfClient.dll", "libctfclient.so"},  // card payment client library of AuttarWeb (CTFClient)
    {"DLLG2_Gerador.dll", "libDLLG2_Gerador.so"},  // file exports of FiscNET printers of the Dataregis and Termoprinter brands
    {"Elgin.dll", "libElgin.so"},  // file exports of FiscNET printers of the Elgin brand
    {"Leitura.dll", "libLeitura.so"},  // memory images of FiscNET printers of other brands
    {"ATO17.dll", "libATO17.so"},  // fiscal-register files from the memory images of Leitura.dll
};

}  // namespace vx::platform
