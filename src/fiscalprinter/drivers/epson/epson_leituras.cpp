// Readings, the reduction Z, the data of the last reduction and the fiscal files that only the
// maker's library writes.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// TDateTime counts in days, so a minute is 1/1440 of one.
constexpr double kEpsonMinuto = 1.0 / 1440.0;

// Formats through a temporary command object, so the text matches what AddParamDateTime puts in a
// real command while the shared fsEpsonComando stays untouched.
std::string EpsonData(platform::TDateTime d) {
  DUVIvUZEEpsonComando c;
  c.AddParamDateTime('D', d);
  return c.Params().front();
}
std::string EpsonHora(platform::TDateTime d) {
  DUVIvUZEEpsonComando c;
  c.AddParamDateTime('H', d);
  return c.Params().front();
}
// Pads on the left without ever cutting: 42 at width 6 gives "000042", and 1234567 at width 6
// stays whole.
std::string EpsonZeros(int32_t n, int largura) {
  std::string s = std::to_string(n);
  return s.size() < static_cast<size_t>(largura) ? std::string(largura - s.size(), '0') + s : s;
}

}  // namespace

// --- readings ----------------------------------------------------------------------------------

void DUVIvUZEEpson::LeituraX() {
  // The state is queried before the command is built, and a pending X reading needs 0805 in place
  // of 0802. The reading is a new document, so the kept counters are dropped afterwards.
  Envia(GetEstado() == estRequerX ? "0805" : "0802", nullptr, {}, fsTempoInicioMsg + 2);
  ZeraCache(true);
}

void DUVIvUZEEpson::LeituraXSerial(std::vector<std::string>& Linhas) {
  Envia("0802", "0001");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Cleared only after the first command succeeded, so a refusal at the start leaves the caller's
  // lines as they were.
  Linhas.clear();
  // An answer with fewer than two fields ends the reading; this also keeps begin() + 2 within the
  // list.
  while (fsEpsonResposta.Params().size() > 1) {
    // Copied, because asking for the next part replaces the response.
    const auto p = fsEpsonResposta.Params();
    // The first two fields are not text lines, and field 1 says whether more follows. An answer of
    // "x", "S", "a", "b" adds a and b, then extension 0003 asks for the next part.
    Linhas.insert(Linhas.end(), p.begin() + 2, p.end());
    if (p[1] != "S") break;
    // A refused next part is the printer's answer: a truncated reading must not pass for whole.
    Envia("0802", "0003");
  }
}

void DUVIvUZEEpson::ReducaoZ(platform::TDateTime DataHora) {
  if (DataHora != 0) {
    const double t = GetDataHora();
    // Keeps the requested time within five minutes of the printer's clock: with the printer at
    // 10:00, a request for 10:20 is sent as 10:05. A time of 0 means none was given and skips
    // this.
    DataHora = std::max(t - 5 * kEpsonMinuto, std::min(static_cast<double>(DataHora), t + 5 * kEpsonMinuto));
  }
  try {
    if (DataHora != 0)
      Envia("0801", "0001", {EpsonData(DataHora), EpsonHora(DataHora)}, fsTempoInicioMsg + 30);
    else
      Envia("0801", nullptr, {"", ""}, fsTempoInicioMsg + 30);
  } catch (const std::exception& e) {
    // These refusals lead to a second try without a date. The test for a non-zero DataHora keeps
    // the undated call from entering this branch again.
    if (EpsonRecusou(e, {"0107", "0503"}) && DataHora != 0) {
      ReducaoZ(0);
    } else if (EpsonRecusou(e, {"0102"})) {
      // On 0102 the coupon is cancelled first, then the reduction is repeated with the same time.
      // A failure in the cancelling goes up to the caller.
      CancelaCupom(0);
      ReducaoZ(DataHora);
    } else {
      throw;
    }
  }
  // The reduction moves its own counter and the movement dates, so answers kept from before it no
  // longer hold.
  ZeraCache(true);
}

void DUVIvUZEEpson::MudaHorarioVerao(bool /*EHorarioVerao*/) { Envia("0510"); }
void DUVIvUZEEpson::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEEpson::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool Simplificada) {
  // The four parameters are a reduction range followed by a date range, and the unused pair goes
  // empty. Extensions 0001 and 0003 select by date.
  Envia("0910", Simplificada ? "0003" : "0001", {"", "", EpsonData(DataInicial), EpsonData(DataFinal)},
        fsTempoInicioMsg + 30);
  ZeraCache(true);
}

void DUVIvUZEEpson::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // The same command as by date, with the first pair filled and extensions 0000 or 0002 selecting
  // by reduction number.
  Envia("0910", Simplificada ? "0002" : "0000",
        {std::to_string(ReducaoInicial), std::to_string(ReducaoFinal), "", ""}, fsTempoInicioMsg + 30);
  ZeraCache(true);
}

namespace {
// Shared by both serial readings of the fiscal memory. The first extension starts the transfer and
// the second asks for each further part until the printer stops answering "S".
void EpsonLinhasMF(DUVIvUZEEpson& d, const char* primeira, const char* seguinte, const std::vector<std::string>& params,
                   std::vector<std::string>& Linhas) {
  // The whole command is rebuilt for each part, as the range parameters go out again with the
  // continuation extension.
  auto envia = [&](const char* ext) {
    d.EpsonComando().SetComando("0910");
    d.EpsonComando().SetExtensao(ext);
    for (const auto& p : params) d.EpsonComando().AddParamString(p);
    d.EnviaComando("");
  };
  envia(primeira);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Linhas.clear();
  while (d.EpsonResposta().Params().size() > 1) {
    const auto p = d.EpsonResposta().Params();
    // Here the continuation mark is the last field, unlike in LeituraXSerial, where it is field 1.
    // An answer of "a", "b", "S" adds a and b and asks for more.
    Linhas.insert(Linhas.end(), p.begin(), p.end() - 1);
    if (p.back() != "S") break;
    envia(seguinte);
  }
}
}  // namespace

void DUVIvUZEEpson::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                               std::vector<std::string>& Linhas, bool Simplificada) {
  // Each continuation extension is the starting one plus 4 in hexadecimal: 0009 continues as 000D
  // and 000B as 000F. The pairs must be changed together.
  EpsonLinhasMF(*this, Simplificada ? "000B" : "0009", Simplificada ? "000F" : "000D",
                {"", "", EpsonData(DataInicial), EpsonData(DataFinal)}, Linhas);
}

void DUVIvUZEEpson::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                               std::vector<std::string>& Linhas, bool Simplificada) {
  // The same plus-4 pairing for reduction numbers: 0008 continues as 000C and 000A as 000E.
  EpsonLinhasMF(*this, Simplificada ? "000A" : "0008", Simplificada ? "000E" : "000C",
                {std::to_string(ReducaoInicial), std::to_string(ReducaoFinal), "", ""}, Linhas);
}

// --- data of the last reduction ----------------------------------------------------------------

std::string DUVIvUZEEpson::GetDadosUltimaReducaoZ() {
  InitDadosUltimaReducaoZ();
  // The rate table must be present before the reply is read, because each rate in it is looked up
  // there.
  if (!fpAliquotas) CarregaAliquotas();
  auto& rz = *fpDadosReducaoZ;
  // The movement date, state and reduction counter are taken before 090D, since reading them can
  // replace the response that the fields below come from.
  double dataMov = GetDataMovimento();
  const DUVIvUZEEstado est = GetEstado();
  const std::string crz = GetNumCRZ();

  Envia("090D", nullptr, {crz});
  // Reads the live response, not a copy, so the fields of the first answer must all be used before
  // the second 090D is sent.
  const auto campo = [this](size_t i) { return fsEpsonResposta.Param(i); };
  const double fechaZ = EpsonLeDataHora(campo(22), campo(23));
  // The movement date belongs to the day now open, so when the last reduction closed earlier it is
  // replaced. On different days the closing time is used: closed at 45000.9 with movement 45001.3
  // gives 45000.9. On the same day the result is the last millisecond of the day before: closed at
  // 45000.01 with movement 45000.02 gives 44999 at 23:59:59.999.
  if (est != estBloqueada && est != estRequerX && fechaZ < dataMov) {
    dataMov = std::floor(dataMov) != std::floor(fechaZ) ? fechaZ
                                                         : std::floor(fechaZ) - 1 + (86399999.0 / 86400000.0);
  }
  rz.SetDataDoMovimento(dataMov);
  rz.DataHoraEmissao = fechaZ;
  // A counter that does not read as a number becomes 0, whereas the amounts below raise.
  rz.CRZ = InteiroECFDef(campo(0), 0);
  rz.COO = InteiroECFDef(campo(1), 0);
  rz.CRO = InteiroECFDef(campo(2), 0);
  // The order of these sixteen pointers is the order of fields 3 to 18 in the answer. Moving one
  // puts totals in the wrong members without any error.
  double* valores[] = {&rz.ValorVendaBruta,   &rz.SubstituicaoTributariaICMS,  &rz.IsentoICMS,
                       &rz.NaoTributadoICMS,  &rz.SubstituicaoTributariaISSQN, &rz.IsentoISSQN,
                       &rz.NaoTributadoISSQN, &rz.CancelamentoICMS,            &rz.CancelamentoISSQN,
                       &rz.CancelamentoOPNF,  &rz.DescontoICMS,                &rz.DescontoISSQN,
                       &rz.DescontoOPNF,      &rz.AcrescimoICMS,               &rz.AcrescimoISSQN,
                       &rz.AcrescimoOPNF};
  for (size_t i = 0; i < std::size(valores); ++i) *valores[i] = EpsonLeCentesimos(campo(3 + i));
  // Not part of the run above: fields 19 and 20 are passed over, and the grand total comes after
  // the closing date and time in fields 22 and 23.
  rz.TotalOperacaoNaoFiscal = EpsonLeCentesimos(campo(21));
  rz.ValorGrandeTotal = EpsonLeCentesimos(campo(24));
  auto aliquotas = [this, &rz](char tipo) {
    const auto& p = fsEpsonResposta.Params();
    // From field 25 on, the answer holds pairs of a rate and its total, so the step is 2.
    for (size_t i = 25; i < p.size(); i += 2) {
      // The rate as the table writes it: four digits, the cents implied.
      auto a = DUVIvUZEClass::AchaICMSAliquota(DecimalLidoECF(p[i], {.Casas = 2, .Digitos = 4, .BrancoZero = true}), tipo);
      // A rate not found for this type is skipped before its total is looked at, so a missing
      // total raises only for a known rate.
      if (!a) continue;
      if (i + 1 >= p.size()) throw EZUZiECFErro("Campo " + std::to_string(i + 1) + " ausente na resposta de 090D");
      // The entry is copied because the total belongs to this reduction; writing it to the found
      // entry would change the driver's loaded table.
      auto copia = std::make_shared<DUVIvUZEAliquota>(*a);
      copia->Total = EpsonLeCentesimos(p[i + 1]);
      rz.AdicionaAliquota(copia);
    }
  };
  aliquotas('T');
  // The first answer must already be consumed here. Extension 0001 brings a second set of pairs,
  // also from field 25, which is matched against rates of type 'S'.
  Envia("090D", "0001", {crz});
  aliquotas('S');
  // Needs the totals and both sets of rates in place, and has to come before the text is
  // assembled.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

// --- files through the maker's library ---------------------------------------------------------

std::string DUVIvUZEEpson::AjustarPathParaDLL(const std::string& APathAndFile) {
  // Doubles each backslash, so C:\a\b becomes C:\\a\\b. A path that already contains a double
  // backslash is returned as it is, so a second pass does not double it again.
  if (APathAndFile.find('\\') == std::string::npos || APathAndFile.find("\\\\") != std::string::npos)
    return APathAndFile;
  std::string r;
  for (char c : APathAndFile) {
    r += c;
    if (c == '\\') r += c;
  }
  return r;
}

int32_t DUVIvUZEEpson::DocumentosToNum(const DUVIvUZETipoDocumentoSet& Documentos) {
#define EPSON_PESO(doc, peso) {doc, peso},
#define EPSON_TIPO(tipo, doc)
  static const std::pair<DUVIvUZETipoDocumento, int32_t> kPesos[] = {
#include "fiscalprinter/drivers/epson/epson_documentos.inc"
  };
#undef EPSON_PESO
#undef EPSON_TIPO
  // No selection, or docTodos alone, sends 65535, which has all sixteen low bits set. Other sets
  // are the sum of the weights of the listed types they contain.
  if (Documentos.empty() || (Documentos.size() == 1 && Documentos.count(docTodos) == 1)) return 65535;
  int32_t r = 0;
  for (const auto& [doc, peso] : kPesos)
    if (Documentos.count(doc) != 0) r += peso;
  return r;
}

// Sintegra and SPED have no case of their own and get 3; what tells them apart is the separate
// number from FinalidadeParaSintegra. For finSPED the library receives 3 and 256.
int32_t DUVIvUZEEpson::FinalidadeParaTipo(DUVIvUZEFinalizaArqMFD Finalidade) {
  switch (Finalidade) {
    case finMF: return 1;
    case finMFD:
    case finNFP: return 2;
    case finNFPTDM: return 11;
    default: return 3;
  }
}

int32_t DUVIvUZEEpson::FinalidadeParaSintegra(DUVIvUZEFinalizaArqMFD Finalidade) {
  if (Finalidade == finSintegra) return 127;
  if (Finalidade == finSPED) return 256;
  return 0;
}

std::string DUVIvUZEEpson::PreparaArquivosDLL(const std::string& NomeArquivo) {
  namespace fs = std::filesystem;
  // Loaded before anything is deleted, so a library that fails to load leaves earlier output in
  // place.
  LoadDLLFunctions();
  const fs::path pasta = fs::path(NomeArquivo).parent_path();
  std::error_code ec;
  // Results of an earlier run are removed, otherwise EntregaArquivoDLL could find an old file and
  // deliver it as new. The error code absorbs the usual case of there being none.
  for (const char* fim : {"_ESP.txt", "_CTP.txt"}) fs::remove(pasta / (std::string("ZUZi") + fim), ec);
  // With a bare file name there is no folder, and the base stays relative to the current
  // directory. The result has no suffix; the callers add _ESP.txt or _CTP.txt to find the output.
  if (pasta.empty()) return "ZUZi";
  return (pasta / "ZUZi").string();
}

void DUVIvUZEEpson::ChamaObterDados(const std::string& inicio, const std::string& fim, int32_t tipoFaixa,
                                    int32_t documentos, int32_t tipo, int32_t sintegra, const std::string& base) {
  using TObter = int (*)(const char*, const char*, int, int, int, int, const char*);
  // Saved before the library takes the port, so that both ways out hand FechaPortaSerialDLL the
  // state from before the call.
  const bool oldAtivo = fpAtivo;
  int ret = 0;
  try {
    AbrePortaSerialDLL();
    GravaLog("   xEPSON_Obter_Dados_MF_MFD");
    // The cast is not checked by the compiler: TObter must match the library's parameters in
    // number, type and order.
    ret = reinterpret_cast<TObter>(xEPSON_Obter_Dados_MF_MFD)(inicio.c_str(), fim.c_str(), tipoFaixa, documentos,
                                                              tipo, sintegra, AjustarPathParaDLL(base).c_str());
  } catch (...) {
    FechaPortaSerialDLL(oldAtivo);
    throw;
  }
  FechaPortaSerialDLL(oldAtivo);
  // The code is examined only after the port has been given back, so a failed export does not
  // leave it with the library.
  if (ret != 0) throw EZUZiECFErro("Erro ao executar EPSON_Obter_Dados_MF_MFD.\r\nCod.: " + std::to_string(ret));
}

void DUVIvUZEEpson::EntregaArquivoDLL(const std::string& gerado, const std::string& NomeArquivo, bool aspas) {
  namespace fs = std::filesystem;
  // A return code of 0 is not taken as proof of output; the file itself must exist. The aspas flag
  // only changes the quoting in the message.
  if (!fs::exists(gerado)) {
    const std::string q = aspas ? "\"" : "";
    throw EZUZiECFErro("Erro na execução de EPSON_Obter_Dados_MF_MFD.\r\nArquivo: " + q + gerado + q + " não gerado");
  }
  std::error_code ec;
  // Replaces an existing target. The generated file is copied, not moved, and stays until the next
  // preparation removes it.
  fs::copy_file(gerado, NomeArquivo, fs::copy_options::overwrite_existing, ec);
  if (ec) throw EZUZiECFErro("Erro ao copiar: \r\n" + gerado + "\r\npara\r\n" + NomeArquivo);
}

void DUVIvUZEEpson::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                   const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) {
  const std::string base = PreparaArquivosDLL(NomeArquivo);
  // Range type 0 marks the limits as dates. The mirror uses the document weights, leaves the last
  // two numbers at 0 and takes the _ESP output.
  ChamaObterDados(EpsonData(DataInicial), EpsonData(DataFinal), 0, DocumentosToNum(Documentos), 0, 0, base);
  EntregaArquivoDLL(base + "_ESP.txt", NomeArquivo, false);
}

void DUVIvUZEEpson::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                   const DUVIvUZETipoDocumentoSet& Documentos) {
  const std::string base = PreparaArquivosDLL(NomeArquivo);
  // Range type 2 takes COO limits, padded to six digits: 123 is sent as "000123".
  ChamaObterDados(EpsonZeros(COOInicial, 6), EpsonZeros(COOFinal, 6), 2, DocumentosToNum(Documentos), 0, 0, base);
  EntregaArquivoDLL(base + "_ESP.txt", NomeArquivo, true);
}

void DUVIvUZEEpson::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                   const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& /*Documentos*/,
                                   DUVIvUZEFinalizaArqMFD Finalidade) {
  const std::string base = PreparaArquivosDLL(NomeArquivo);
  // The document set is not used here; the purpose alone fills the type and Sintegra numbers, and
  // the _CTP output is delivered.
  ChamaObterDados(EpsonData(DataInicial), EpsonData(DataFinal), 0, 0, FinalidadeParaTipo(Finalidade),
                  FinalidadeParaSintegra(Finalidade), base);
  EntregaArquivoDLL(base + "_CTP.txt", NomeArquivo, false);
}

void DUVIvUZEEpson::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                   const DUVIvUZETipoDocumentoSet& /*Documentos*/, DUVIvUZEFinalizaArqMFD Finalidade,
                                   DUVIvUZETipoContador TipoContador) {
  // Refused before the library is loaded or any earlier file is removed.
  if (TipoContador == tpcCOO) throw EZUZiECFErro("Função não suportada pelo modelo de ECF utilizado");
  const std::string base = PreparaArquivosDLL(NomeArquivo);
  // Range type 1 takes counter limits of four digits, so 7 is sent as "0007".
  ChamaObterDados(EpsonZeros(ContInicial, 4), EpsonZeros(ContFinal, 4), 1, 0, FinalidadeParaTipo(Finalidade),
                  FinalidadeParaSintegra(Finalidade), base);
  EntregaArquivoDLL(base + "_CTP.txt", NomeArquivo, true);
}

namespace {
// Runs one binary export with the library holding the port, then checks its file.
template <class F>
void EpsonExportaBinario(DUVIvUZEEpson& d, bool oldAtivo, const char* funcao, const char* nomeArquivoFuncao,
                         const std::string& NomeArquivo, F&& chamada) {
  int ret = 0;
  try {
    d.AbrePortaSerialDLL();
    d.GravaLog(std::string("   x") + funcao);
    ret = chamada();
  } catch (...) {
    // Gives the port back before the exception goes on. oldAtivo was passed by value, so it still
    // holds the state from before the library opened the port.
    d.FechaPortaSerialDLL(oldAtivo);
    throw;
  }
  d.FechaPortaSerialDLL(oldAtivo);
  if (ret != 0) throw EZUZiECFErro(std::string("Erro ao executar ") + funcao + ".\r\nCod.: " + std::to_string(ret));
  // Checks the path as the caller gave it, not the form with doubled backslashes that goes to the
  // library.
  if (!std::filesystem::exists(NomeArquivo))
    throw EZUZiECFErro(std::string("Erro na execução de ") + nomeArquivoFuncao + ".\r\nArquivo: \"" + NomeArquivo +
                       "\" não gerado");
}
}  // namespace

void DUVIvUZEEpson::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  LoadDLLFunctions();
  std::error_code ec;
  // The old file goes first, so the existence check at the end can only be met by this export. A
  // file that was not there is no error.
  std::filesystem::remove(NomeArquivo, ec);
  const std::string arq = AjustarPathParaDLL(NomeArquivo);
  EpsonExportaBinario(*this, fpAtivo, "EPSON_Obter_Arquivo_Binario_MF", "EPSON_Obter_Arquivo_Binario_MF", NomeArquivo,
                      [&] { return reinterpret_cast<int (*)(const char*)>(xEPSON_Obter_Arquivo_Binario_MF)(arq.c_str()); });
}

void DUVIvUZEEpson::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& NomeArquivo,
                                           const std::string& StrInicial, const std::string& StrFinal) {
  LoadDLLFunctions();
  std::error_code ec;
  std::filesystem::remove(NomeArquivo, ec);
  const std::string arq = AjustarPathParaDLL(NomeArquivo);
  // A full download takes no limits and writes one file, so it returns before the ranged call is
  // prepared.
  if (Tipo == tdmfdTotal) {
    EpsonExportaBinario(*this, fpAtivo, "EPSON_Obter_Arquivo_Binario_MFD", "EPSON_Obter_Arquivo_Binario_MFD",
                        NomeArquivo, [&] {
                          return reinterpret_cast<int (*)(const char*)>(xEPSON_Obter_Arquivo_Binario_MFD)(arq.c_str());
                        });
    return;
  }
  // The ranged call writes two files. The fiscal memory goes to MF.bin beside the requested file,
  // and only the requested one is checked afterwards.
  const std::string mf = AjustarPathParaDLL((std::filesystem::path(NomeArquivo).parent_path() / "MF.bin").string());
  using TBinarios = int (*)(const char*, const char*, int, const char*, const char*);
  // The two names differ on purpose of the messages: the first appears in the log and the return
  // code error, the second when the file is missing.
  EpsonExportaBinario(*this, fpAtivo, "EPSON_Obter_Arquivos_Binarios", "EPSON_Obter_Arquivo_Binario_MFD", NomeArquivo,
                      [&] {
                        // The limits are passed as the caller wrote them, with no padding or date
                        // formatting. Type 0 means dates and 2 covers the remaining download
                        // types, the same numbers EspelhoMFD_DLL uses.
                        return reinterpret_cast<TBinarios>(xEPSON_Obter_Arquivos_Binarios)(
                            StrInicial.c_str(), StrFinal.c_str(), Tipo == tdmfdData ? 0 : 2, mf.c_str(), arq.c_str());
                      });
}

}  // namespace vx::fiscalprinter
