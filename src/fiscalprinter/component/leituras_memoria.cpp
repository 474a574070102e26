// The component's readings, Z reduction and memory exports: the MFD check, the command
// labels, the decoding of readings returned as text and the saving of file readings.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/temp_file.h"
#include "fiscalprinter/component/ecf.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Gives the day alone, so a time of day in the bounds does not show in the label, although the
// driver receives it.
std::string LMData(platform::TDateTime data) { return core::DateToStr(data); }
// True is written as "-1", so switching the rounding on is logged as "MudaArredondamento( -1 )".
std::string LMBool(bool valor) { return valor ? "-1" : "0"; }
// The other two overloads end up here, so ranges of numbers and of dates share one form: 1 and 5
// give "1 , 5".
std::string LMFaixa(const std::string& inicial, const std::string& final) { return inicial + " , " + final; }
std::string LMFaixa(int32_t inicial, int32_t final) { return LMFaixa(std::to_string(inicial), std::to_string(final)); }
std::string LMFaixa(platform::TDateTime inicial, platform::TDateTime final) {
  return LMFaixa(LMData(inicial), LMData(final));
}
// Day, month and four-digit year without separators.
std::string LMDataCompacta(platform::TDateTime data) { return core::FormatDateTime("ddmmyyyy", data); }

// A file reading: what the list reading gives, saved.
template <class F>
void LMLeituraEmArquivo(const std::string& NomeArquivo, F&& leitura) {
  // The whole reading is collected in memory before the file is written. If it throws,
  // GravaArquivoAoLado is not reached and no half-read content is saved.
  std::vector<std::string> linhas;
  leitura(linhas);
  std::string conteudo;
  // Each line is converted to ANSI and ends in "\r\n", the last one included. A reading without
  // lines gives an empty content, which is still handed over for saving.
  for (const auto& linha : linhas) conteudo += platform::Utf8ToAnsi(linha) + "\r\n";
  GravaArquivoAoLado(NomeArquivo, conteudo);
}

}  // namespace

// Guards the methods that need an MFD. They call it first, so on another printer the error, which
// names the model, comes before any label is logged or any command sent.
void DUVIvUZE::TestaSeE_MFD() {
  if (!fsECF->MFD()) throw EZUZiECFErro("ECF " + fsECF->GetModeloStr() + " não é MFD");
}

void DUVIvUZE::DecodificaLinhas(std::vector<std::string>& Linhas) {
  // Each line is replaced in place by its decoded form. This must happen exactly once per reading,
  // so the list overloads do it and the file overloads, which go through them, do not.
  for (auto& linha : Linhas) linha = DecodificarPaginaDeCodigoECF(linha);
}

void DUVIvUZE::LeituraX() {
  ComandoLOG("LeituraX");
  fsECF->LeituraX();
}

void DUVIvUZE::LeituraXSerial(std::vector<std::string>& Linhas) {
  ComandoLOG("LeituraXSerial( Linhas )");
  fsECF->LeituraXSerial(Linhas);
  // Decoding has to follow the driver call, because the driver is what fills the list.
  DecodificaLinhas(Linhas);
}

void DUVIvUZE::ReducaoZ(platform::TDateTime DataHora) {
  // Both date and time are logged, since the command receives the full moment and not just the
  // day.
  ComandoLOG("ReducaoZ( " + core::DateToStr(DataHora) + " " + core::TimeToStr(DataHora) + " )");
  fsECF->ReducaoZ(DataHora);
}

void DUVIvUZE::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // The range is of reduction numbers here and of dates in the other overload. The label has the
  // same name for both, so the form of the bounds tells them apart in a log.
  ComandoLOG("LeituraMemoriaFiscal( " + LMFaixa(ReducaoInicial, ReducaoFinal) + " ," + LMBool(Simplificada) + " )");
  fsECF->LeituraMemoriaFiscal(ReducaoInicial, ReducaoFinal, Simplificada);
}

void DUVIvUZE::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                    bool Simplificada) {
  ComandoLOG("LeituraMemoriaFiscal( " + LMFaixa(DataInicial, DataFinal) + " ," + LMBool(Simplificada) + " )");
  fsECF->LeituraMemoriaFiscal(DataInicial, DataFinal, Simplificada);
}

void DUVIvUZE::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                          std::vector<std::string>& Linhas, bool Simplificada) {
  ComandoLOGSeVazio("LeituraMemoriaFiscalSerial( " + LMFaixa(ReducaoInicial, ReducaoFinal) + " , Linhas ," +
                    LMBool(Simplificada) + " )");
  fsECF->LeituraMemoriaFiscalSerial(ReducaoInicial, ReducaoFinal, Linhas, Simplificada);
  // From here on the caller's lines are decoded text. The file overload relies on this and only
  // converts them to ANSI.
  DecodificaLinhas(Linhas);
}

void DUVIvUZE::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                          std::vector<std::string>& Linhas, bool Simplificada) {
  ComandoLOGSeVazio("LeituraMemoriaFiscalSerial( " + LMFaixa(DataInicial, DataFinal) + " , Linhas ," +
                    LMBool(Simplificada) + " )");
  fsECF->LeituraMemoriaFiscalSerial(DataInicial, DataFinal, Linhas, Simplificada);
  DecodificaLinhas(Linhas);
}

void DUVIvUZE::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                          const std::string& NomeArquivo, bool Simplificada) {
  // This label names the file. The list overload called below then logs through ComandoLOGSeVazio
  // with its own wording.
  ComandoLOG("LeituraMemoriaFiscalSerial( " + LMFaixa(ReducaoInicial, ReducaoFinal) + " , " + NomeArquivo + " ," +
             LMBool(Simplificada) + " )");
  // The vector argument selects the list overload, so this is not a call to itself. Reading and
  // decoding happen there, and saving happens after the lambda returns.
  LMLeituraEmArquivo(NomeArquivo, [&](std::vector<std::string>& linhas) {
    LeituraMemoriaFiscalSerial(ReducaoInicial, ReducaoFinal, linhas, Simplificada);
  });
}

void DUVIvUZE::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                          const std::string& NomeArquivo, bool Simplificada) {
  ComandoLOG("LeituraMemoriaFiscalSerial( " + LMFaixa(DataInicial, DataFinal) + " , " + NomeArquivo + " ," +
             LMBool(Simplificada) + " )");
  // Goes through the list overload for dates, so both kinds of range give files with the same
  // decoding and line ends.
  LMLeituraEmArquivo(NomeArquivo, [&](std::vector<std::string>& linhas) {
    LeituraMemoriaFiscalSerial(DataInicial, DataFinal, linhas, Simplificada);
  });
}

void DUVIvUZE::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) {
  // Tested before the log line, so a refused call leaves no label behind.
  TestaSeE_MFD();
  // The label shows the range but not the chosen document types, which go to the driver alone.
  ComandoLOGSeVazio("LeituraMFDSerial( " + LMFaixa(DataInicial, DataFinal) + " , Linhas) ");
  fsECF->LeituraMFDSerial(DataInicial, DataFinal, Linhas, Documentos);
  DecodificaLinhas(Linhas);
}

void DUVIvUZE::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                const DUVIvUZETipoDocumentoSet& Documentos) {
  TestaSeE_MFD();
  ComandoLOGSeVazio("LeituraMFDSerial( " + LMFaixa(COOInicial, COOFinal) + " , Linhas) ");
  fsECF->LeituraMFDSerial(COOInicial, COOFinal, Linhas, Documentos);
  DecodificaLinhas(Linhas);
}

void DUVIvUZE::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) {
  // The list overload tests this again, but testing here stops the call before its label is
  // logged.
  TestaSeE_MFD();
  ComandoLOG("LeituraMFDSerial( " + LMFaixa(DataInicial, DataFinal) + " , " + NomeArquivo + " ) ");
  LMLeituraEmArquivo(NomeArquivo, [&](std::vector<std::string>& linhas) {
    LeituraMFDSerial(DataInicial, DataFinal, linhas, Documentos);
  });
}

void DUVIvUZE::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                const DUVIvUZETipoDocumentoSet& Documentos) {
  TestaSeE_MFD();
  ComandoLOG("LeituraMFDSerial( " + LMFaixa(COOInicial, COOFinal) + " , " + NomeArquivo + " ) ");
  // The document types pass through unchanged, so the file holds the same lines the list overload
  // would return for this range.
  LMLeituraEmArquivo(NomeArquivo, [&](std::vector<std::string>& linhas) {
    LeituraMFDSerial(COOInicial, COOFinal, linhas, Documentos);
  });
}

void DUVIvUZE::EspelhoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                              const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) {
  TestaSeE_MFD();
  ComandoLOG("EspelhoMFD_DLL( " + LMFaixa(DataInicial, DataFinal) + " , " + NomeArquivo + " ) ");
  // The driver gets the file name and produces the output itself. Nothing passes through
  // LMLeituraEmArquivo, so the ANSI conversion and line ends applied there do not apply to this
  // file.
  fsECF->EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos);
}

void DUVIvUZE::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                              const DUVIvUZETipoDocumentoSet& Documentos) {
  TestaSeE_MFD();
  ComandoLOG("EspelhoMFD_DLL( " + LMFaixa(COOInicial, COOFinal) + " , " + NomeArquivo + " ) ");
  fsECF->EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos);
}

void DUVIvUZE::ArquivoMFD_DLL(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                              const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos,
                              DUVIvUZEFinalizaArqMFD Finalidade) {
  TestaSeE_MFD();
  // The purpose and the document types are not part of the label. Two exports that differ only in
  // these look the same in the log.
  ComandoLOG("ArquivoMFD_DLL( " + LMFaixa(DataInicial, DataFinal) + " , " + NomeArquivo + " ) ");
  fsECF->ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade);
}

void DUVIvUZE::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                              const DUVIvUZETipoDocumentoSet& Documentos, DUVIvUZEFinalizaArqMFD Finalidade,
                              DUVIvUZETipoContador TipoContador) {
  TestaSeE_MFD();
  ComandoLOG("ArquivoMFD_DLL( " + LMFaixa(ContInicial, ContFinal) + " , " + NomeArquivo + " ) ");
  // TipoContador tells the driver which counter the two bounds refer to, so the same numbers can
  // select different documents. The label shows the bounds without it.
  fsECF->ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
}

void DUVIvUZE::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  // The MFD test applies here too, even though the name speaks of the MF.
  TestaSeE_MFD();
  ComandoLOG("ArquivoMF_Binario_DLL( " + NomeArquivo + " ) ");
  fsECF->ArquivoMF_Binario_DLL(NomeArquivo);
}

void DUVIvUZE::ArquivoMFD_Binario_DLL(const std::string& NomeArquivo) {
  TestaSeE_MFD();
  ComandoLOG("ArquivoMFD_Binario_DLL( " + NomeArquivo + " ) ");
  // A whole export has no bounds, so both are passed empty, and tdmfdTotal tells the driver that
  // no range applies.
  fsECF->ArquivoMFD_Binario_DLL(tdmfdTotal, NomeArquivo, "", "");
}

void DUVIvUZE::ArquivoMFD_Binario_DLL(const std::string& NomeArquivo, platform::TDateTime DataInicial,
                                      platform::TDateTime DataFinal) {
  TestaSeE_MFD();
  // This driver call takes its bounds as text, eight digits with the day first: 5 March 2024
  // becomes "05032024". The same strings are logged and sent, so the log shows exactly what the
  // driver received. Any time of day is dropped.
  const std::string inicial = LMDataCompacta(DataInicial), final = LMDataCompacta(DataFinal);
  ComandoLOG("ArquivoMFD_Binario_DLL( " + NomeArquivo + ", " + inicial + ", " + final + " ) ");
  fsECF->ArquivoMFD_Binario_DLL(tdmfdData, NomeArquivo, inicial, final);
}

void DUVIvUZE::MudaHorarioVerao() {
  ComandoLOG("MudaHorarioVerao");
  fsECF->MudaHorarioVerao();
}

void DUVIvUZE::MudaArredondamento(bool Arredondar) {
  // The wanted state is logged and passed on as given. Whether the printer already has it is not
  // checked here.
  ComandoLOG("MudaArredondamento( " + LMBool(Arredondar) + " )");
  fsECF->MudaArredondamento(Arredondar);
}

void DUVIvUZE::PreparaTEF() {
  ComandoLOG("PreparaTEF");
  fsECF->PreparaTEF();
}

}  // namespace vx::fiscalprinter
