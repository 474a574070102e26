#pragma once
// One frame of the V&SPague client agent's protocol: named parameters, one "name="value""
// line each, in the order they were first set. A service frame carries sequencial, retorno
// and servico; a collection frame (a prompt of the agent and the operator's reply) carries
// the automacao_coleta_ parameters instead. Values are the program's text; inside them a
// byte escape ("\x" and two hexadecimal digits) stands for that byte on the wire.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/datetime.h"

namespace vx::payment::gateways {

class TZUZiTEFDVeSPagueCmd {
 public:
  // Empties the parameters; sequence 0; a service frame.
  void Clear();
  // Starts a service frame numbered one past the current sequence.
  void SetServico(const std::string& pServico);

  bool IsColeta() const { return fsIsColeta; }
  void SetIsColeta(bool pValor) { fsIsColeta = pValor; }
  // automacao_coleta_retorno in a collection frame, retorno otherwise.
  int32_t Retorno() const;
  void SetRetorno(int32_t pValor);
  // automacao_coleta_sequencial in a collection frame, sequencial otherwise.
  int32_t Sequencial();
  void SetSequencial(int32_t pValor);
  // The number of the running service exchange.
  int32_t SequencialServico() const { return fsSequencialServico; }
  std::string Servico() const { return GetParamString("servico"); }

  // Readers: a missing name reads as empty, 0 or no items.
  std::string GetParamString(const std::string& pNome) const;
  int32_t GetParamInteger(const std::string& pNome) const;
  double GetParamDouble(const std::string& pNome) const;
  platform::TDateTime GetParamDateTime(const std::string& pNome) const;
  std::vector<std::string> GetParamList(const std::string& pNome) const;

  // Writers: an existing name has its value replaced in place.
  void AddParamString(const std::string& pNome, const std::string& pValor);
  void AddParamInteger(const std::string& pNome, int64_t pValor);
  void AddParamDouble(const std::string& pNome, double pValor);
  // pTipo: 'D' date, 'H' or 'T' time, any other both.
  void AddParamDateTime(const std::string& pNome, platform::TDateTime pValor, char pTipo = 'D');
  void AddParamList(const std::string& pNome, const std::vector<std::string>& pItens);
  // Whole "name=value" lines, appended as they are.
  void AddLinhas(const std::vector<std::string>& pLinhas);

  // The parameters as held: "name=value" with the value quoted.
  const std::vector<std::string>& Params() const { return fsParams; }
  // The bytes to send (Windows-1252, escapes turned into their bytes), without terminator.
  std::string FrameEnvio() const;
  // Parses a received frame (its terminator cut off).
  void SetFrameEnvio(const std::string& pFrame);

  // A number as the wire writes it: "." as separator, shortest form (12.5, 100).
  static std::string FormataNumero(double pValor);
  // A date-time read from "yyyy-mm-dd" or "dd/mm/yyyy" with an optional "hh:nn:ss.zzz";
  // 0 when no valid date comes out.
  static platform::TDateTime LeDataHora(const std::string& pTexto);
  // A decimal number with "." or "," as separator; 0 when the text is not one.
  static double LeNumero(const std::string& pTexto);
  // The items of a list value ("a";"b";"c"), each without its quotes.
  static std::vector<std::string> DivideLista(const std::string& pLista);
  // Byte escapes turned into their bytes (the text taken as Windows-1252), then UTF-8.
  static std::string DecodificaEscapes(const std::string& pTexto);

 private:
  int IndiceParam(const std::string& pNome) const;
  std::string ValorBruto(const std::string& pNome) const;
  void DefineValorBruto(const std::string& pNome, const std::string& pValor);
  const char* NomeRetorno() const { return fsIsColeta ? "automacao_coleta_retorno" : "retorno"; }
  const char* NomeSequencial() const { return fsIsColeta ? "automacao_coleta_sequencial" : "sequencial"; }

  bool fsIsColeta = false;
  std::vector<std::string> fsParams;
  int32_t fsSequencial = 0;
  int32_t fsSequencialServico = 0;
};

}  // namespace vx::payment::gateways
