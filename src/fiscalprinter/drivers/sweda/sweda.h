#pragma once
// DUVIvUZESweda: the driver of the serial Sweda fiscal printers (the 7000/9000 families and
// the thermal ST line with its electronic journal). Commands are plain text between ESC "."
// and "}", without checksum or acknowledgement; answers are text from "." to "}", errors
// included. Five protocol generations, told apart at activation, change commands, answer
// positions and waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fiscalprinter/driver/driver_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::fiscalprinter {

// Ordered: "swdB or later" compares with these values.
enum DUVIvUZESwedaVersao : int32_t { swdNenhum, swdA, swdB, swdC, swdD, swdST };

class DUVIvUZESweda : public DUVIvUZEClass {
 public:
  explicit DUVIvUZESweda(IZUZiECFComponente* AOwner);

#include "fiscalprinter/drivers/sweda/sweda_sobreposicoes.inc"

  // --- protocol, activation and state

  void Purge(const std::string& Nome);
  DUVIvUZESwedaVersao GetVersaoSweda();
  // Polls the state until it is one of `Estados` or `Milissegundos` pass; never raises.
  void EsperaEstado(const std::set<DUVIvUZEEstado>& Estados, int32_t Milissegundos);
  // The multi-block reading: the command, then "++" until the printer ends with ".]}"; each
  // block's text between ".+" + four characters and "}" becomes one line.
  void LeBufferSerial(const std::string& Comando, std::vector<std::string>& Linhas);
  char ModeloSweda() const { return fsModeloSweda; }

  // --- readings, Z reduction and fiscal files

  // The least time a report opening or a Z reduction of the older printers takes before the
  // printer is polled (seconds).
  void SetEsperaMinimaRelatorio(int32_t Segundos) { fsEsperaMinimaRelatorio = Segundos; }
  // How long a printed cheque may stay in the printer before the user is asked to take it out
  // (seconds).
  void SetEsperaRemocaoCheque(int32_t Segundos) { fsEsperaRemocaoCheque = Segundos; }

  // --- the maker's library "CONVECF.DLL"
  void LoadDLLFunctions();
  void AbrePortaSerialDLL();

  using TSwedaFuncao0 = int (*)();
  using TSwedaFuncao1 = int (*)(const char*);
  using TSwedaFuncao5 = int (*)(const char*, const char*, const char*, const char*, const char*);
  void* xECF_AbrePortaSerial = nullptr;
  void* xECF_DownloadMFD = nullptr;
  void* xECF_ReproduzirMemoriaFiscalMFD = nullptr;
  void* xECF_FechaPortaSerial = nullptr;
  void* xECF_DownloadMF = nullptr;

 private:
  // The "28" status answer, cut into its fields.
  struct StatusSweda {
    bool Valido = false;  // the answer has its "!"
    std::string Resposta;
    size_t P = 0;         // position of the "!", from 1
    char Letra = ' ';
    std::string Transacao;
    double SubTotal = 0, SaldoAPagar = 0, Recebido = 0;
    std::string FlagX, FlagZ;
  };
  StatusSweda LeStatus();
  // Raises or lowers the handshake output line.
  void LinhaSaida(bool Alta);
  // A query's answer when it has the information form (".+C" for 27x, ".+T" for 29x, the
  // query's last character at position 7); empty otherwise.
  std::string Consulta(const std::string& Codigo);
  // The field of this generation; false when the answer has another form (or the field is
  // not read on this generation), after `Tentativas` queries 100 ms apart.
  // `Resposta`, when given, receives the whole answer the field was cut from.
  bool Campo(const std::string& Nome, std::string& Valor, int32_t Tentativas = 1, std::string* Resposta = nullptr);
  // The amount of the field (the sum when it is listed twice); 0 without the information.
  double ValorCampo(const std::string& Nome);
  // The counter zero-padded to `Digitos`, three tries; empty without the information.
  std::string Contador(const std::string& Nome, int Digitos);
  // The table text a chain of queries gives (stopping at the first missing answer; `Completa`
  // tells whether every query answered), or the parts of independent total queries.
  std::string TextoTabela(const std::string& Tabela, bool Encadeada = true, bool* Completa = nullptr);
  // The last filled user record (H to L) and its letter; empty when none is filled.
  std::string RegistroUsuario(char& Letra);
  // A field of that record (not trimmed); empty when none is filled.
  std::string CampoUsuario(const std::string& Nome);
  // The report opening's and the Z reduction's least wait before the printer is polled.
  void EsperaMinimaRelatorio();
  // The library's file calls with the port taken from the driver: `Chamada` runs between the
  // port's opening and closing, and the driver's activity comes back whatever happens.
  void ComPortaDLL(const std::string& Arquivo, bool Binario, const std::function<int()>& Chamada,
                   const std::string& ErroChamada);

  std::string fsNumVersao;
  std::string fsNumCRO;
  std::string fsSubModeloECF;
  std::string fsNumECF;
  char fsModeloSweda = ' ';
  bool fsArredonda = false;
  int32_t fsVinculado = 0;
  std::string fsOldSeq;
  double fsTotalPago = -1;
  std::string fsCMDVinculado;
  DUVIvUZESwedaVersao fsVersaoSweda = swdNenhum;
  platform::TDateTime fsEsperaMinima = 0;
  bool fsEmVinculado = false;
  int32_t fsEsperaMinimaRelatorio = 30;
  int32_t fsEsperaRemocaoCheque = 25;
  std::shared_ptr<platform::TVendorLibrary> fsBibliotecaSweda;
};

}  // namespace vx::fiscalprinter
