/*
 * Declares two printer hooks that stand behind one base interface, each keeping its vendor
 * library's entry points as typed function pointers that start out null. The static members answer
 * without an instance, so a caller can look for the library and match the brand before
 * constructing a hook. Elgin's calls work on a printer handle the class stores, while Epson's take
 * no handle, so that class has only small state fields of its own.
 */
#pragma once
// The two receipt-printer libraries the program knows: Elgin's, which carries raw ESC/POS
// bytes, and Epson's, which has calls of its own for status and identity and so answers
// the ESC/POS status and identification requests itself.
#include <cstdint>
#include <string>

#include "devices/channel/pos_printer_hook.h"

namespace vx::devices {

class TElginUSBPrinter : public TZUZiPosPrinterHook {
 public:
  TElginUSBPrinter();
  ~TElginUSBPrinter() override;

  std::string ClassName() const override { return "TElginUSBPrinter"; }
  // True as soon as the printer handle exists; it says nothing about whether a port is open.
  bool GetInitialized() const override { return FPrinter != nullptr; }
  void LoadLibFunctions() override;
  void Init() override;
  void Shutdown() override;
  void Open(const std::string& port) override;
  void Close() override;
  void WriteData(const std::string& bytes) override;
  std::string ReadData(int32_t count, int32_t timeOutMs) override;

  static bool CanInitilize() { return LibraryInProgramFolder("HprtPrinter.dll"); }
  static std::string Brand() { return "ELGIN"; }

 private:
  using TCreator = int (*)(void** printer, const char16_t* model);
  using TPortOpen = int (*)(void* printer, const char16_t* port);
  using TPortClose = int (*)(void* printer);
  using TDirectIO = int (*)(void* printer, const unsigned char* write, unsigned int writeLen, unsigned char* read,
                            unsigned int readSize, unsigned int* readCount);

  // Opaque handle that the creator hands back through its out parameter. Opening, closing and
  // direct I/O take it as first argument, so it must exist before any of them.
  void* FPrinter = nullptr;
  TCreator xPrtPrinterCreatorW = nullptr;
  TPortOpen xPrtPortOpenW = nullptr;
  TPortClose xPrtPortClose = nullptr;
  // One entry point serves both directions: bytes to send with their length, then a read buffer
  // with its capacity and the count actually read.
  TDirectIO xPrtDirectIO = nullptr;
};

class TEpsonUSBPrinter : public TZUZiPosPrinterHook {
 public:
  TEpsonUSBPrinter();
  ~TEpsonUSBPrinter() override;

  std::string ClassName() const override { return "TEpsonUSBPrinter"; }
  void LoadLibFunctions() override;
  void Init() override;
  void Open(const std::string& port) override;
  void Close() override;
  void WriteData(const std::string& bytes) override;
  std::string ReadData(int32_t count, int32_t timeOutMs) override;

  static bool CanInitilize() { return LibraryInProgramFolder("InterfaceEpsonNF.dll"); }
  static std::string Brand() { return "EPSON"; }

 private:
  std::string Modelo();

  using TIniciaPorta = int (*)(const char* port);
  using TSemArgumentos = int (*)();
  using TComandoTX = int (*)(const char* bytes, int length);
  using TComBuffer = int (*)(char* buffer);

  TIniciaPorta xIniciaPorta = nullptr;
  TSemArgumentos xFechaPorta = nullptr;
  TComandoTX xComandoTX = nullptr;
  TSemArgumentos xLe_Status = nullptr;
  // The calls of this type get a buffer but no size, so the caller must supply one large enough
  // for the longest answer.
  TComBuffer xLe_Status_Slip = nullptr;
  TSemArgumentos xLe_Status_Gaveta = nullptr;
  TComBuffer xLeModelo = nullptr;
  TComBuffer xLeNumeroSerie = nullptr;
  TComBuffer xLeMICR = nullptr;
  int32_t FStatusToRead = 0;
  char16_t FInfoToRead = u' ';
  std::string FModelo;
};

}  // namespace vx::devices
