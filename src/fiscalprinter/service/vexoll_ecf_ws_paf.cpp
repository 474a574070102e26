// The point-of-sale program's files and reports over the fiscal printer: memory files signed
// with the security module's key, binary dumps, the DAV and the printed PAF reports.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/settings/mascara_log.h"
#include "core/functions.h"
#include "core/security/ead.h"
#include "core/security/security.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/temp_file.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/files/paf_relatorios.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "platform/soap/caller_message.h"

namespace vx::fiscalprinter {

namespace {

// "<folder>/MF.txt" gives "<folder>/MF.<ext>": the cut falls at the first dot of the file's
// own name, never at a dot of a folder.
std::string NomeComExtensaoPaf(const std::string& Arquivo, const char* ext) {
  // Only '/' counts as a folder separator. For "/pos.v2/MF.x.txt" the last slash is at 7, the name
  // starts at 8 and the first dot from there is at 10, so extension BIN gives "/pos.v2/MF.BIN". A
  // name without a dot is kept whole and the extension is appended.
  const size_t barra = Arquivo.find_last_of('/');
  const size_t inicioNome = barra == std::string::npos ? 0 : barra + 1;
  const size_t ponto = Arquivo.find('.', inicioNome);
  return (ponto == std::string::npos ? Arquivo : Arquivo.substr(0, ponto)) + "." + ext;
}

// A best-effort delete: the error_code overload does not throw on a failed removal, and the code
// is dropped. A file that does not exist is no error either. Callers that must know the outcome,
// as Exporta does, call remove themselves.
void ApagaSeExistePaf(const std::string& arquivo) {
  std::error_code ec;
  std::filesystem::remove(arquivo, ec);
}

// The first `Index` entries of a list from the POS: a count beyond the list is refused.
template <class T>
void ConfereIndicePaf(const std::vector<T>& lista, int32_t Index, const char* semItens, const char* nome) {
  // Zero and negative counts are refused before the cast to size_t, which would turn a negative
  // number into a huge one and report it as too large. After this check the callers index the list
  // from 0 to Index - 1 without another test: for 3 entries, 3 passes and 4 throws.
  if (Index <= 0) throw EZUZiECFErro(semItens);
  if (static_cast<size_t>(Index) > lista.size())
    throw EZUZiECFErro("O Número de " + std::string(nome) + " (" + std::to_string(Index) +
                       ") é maior que o número de itens da lista (" + std::to_string(lista.size()) + ")");
}

}  // namespace

// Ordinals outside 0 to 31 are dropped without an error: 3 and 40 give a set with only 3. An array
// holding nothing but such values gives an empty set, which FinalidadeMFD and DocumentosOuTodos
// treat like an empty array.
DUVIvUZETipoDocumentoSet ArrayDocumento2Set(const TArrayZUZiECFTipoDocumento& Documentos) {
  DUVIvUZETipoDocumentoSet kinds;
  for (DUVIvUZETipoDocumento d : Documentos)
    if (static_cast<int32_t>(d) >= 0 && static_cast<int32_t>(d) <= 31) kinds.insert(d);
  return kinds;
}

// With no usable document kind the requested purpose is ignored and finMFD is used.
DUVIvUZEFinalizaArqMFD TVexollECFWS::FinalidadeMFD(const TArrayZUZiECFTipoDocumento& Documentos, int32_t Finalidade) {
  if (ArrayDocumento2Set(Documentos).empty()) return finMFD;
  // Only the low byte of the number is kept before the cast, so 258 becomes 2.
  return static_cast<DUVIvUZEFinalizaArqMFD>(Finalidade & 0xFF);
}

DUVIvUZETipoDocumentoSet TVexollECFWS::DocumentosOuTodos(const TArrayZUZiECFTipoDocumento& Documentos) {
  DUVIvUZETipoDocumentoSet kinds = ArrayDocumento2Set(Documentos);
  if (kinds.empty()) kinds.insert(docTodos);
  return kinds;
}

// Signs in place by moving the content to ".old" and writing the signed text under the original
// name. Failures are gathered in erro instead of leaving at once, so the clean-up and the closing
// log line run first and a single exception is thrown at the end.
void TVexollECFWS::AssinaArquivoEAD(const std::string& Arquivo) {
  core::RegistraLog("AssinaArquivoEAD - Início");
  const std::string antigo = core::ChangeFileExt(Arquivo, ".old");
  std::string erro;
  bool renomeado = false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Arquivo, ec)) {
    // A folder or a name nothing was written under: there is nothing of this call to sign.
    erro = "Arquivo \"" + Arquivo + "\" não encontrado";
  } else {
    try {
      // The key connection and the hash are obtained before the rename, so if either throws, the
      // file has not been moved.
      const int32_t conexao = core::Conecta();
      const std::string hash = core::GeraHashConexao(conexao, 0);
      std::filesystem::rename(Arquivo, antigo, ec);
      if (ec) {
        erro = "Não foi possível renomear o arquivo \"" + Arquivo + "\" para \"" + antigo + "\": " + ec.message();
      } else {
        renomeado = true;
        erro = core::AdicionaRegistroEAD(std::to_string(conexao), hash, antigo, core::ArquivoChavePrivada(), Arquivo);
      }
    } catch (const std::exception& e) {
      // The security module's own errors are the program's and reach the POS whole.
      erro = platform::soap::CallerMessage(e);
      // An empty erro means success further down. Without this text, an exception with no message
      // would delete the ".old" copy and return normally.
      if (erro.empty()) erro = "erro desconhecido";
    }
  }
  // On a failure the generated content is kept as the ".old" copy, and the requested name
  // holds no unsigned file. Only a ".old" this call made is removed: a folder of the
  // customer's under that name is none of ours.
  if (renomeado) {
    if (erro.empty())
      ApagaSeExistePaf(antigo);
    else
      ApagaSeExistePaf(Arquivo);
  }
  core::RegistraLog("AssinaArquivoEAD - Fim");
  if (!erro.empty()) throw EZUZiECFErro("Não foi possivel Assinar arquivo.\r\n" + erro);
}

// Runs gera and proves that it wrote the file. A folder is refused first because
// filesystem::remove would delete an empty one. The old file is removed before generation, so a
// regular file found afterwards must come from this run; deleting a name that does not exist sets
// no error.
void TVexollECFWS::Exporta(const std::string& Arquivo, bool assina, const std::function<void()>& gera) {
  std::error_code ec;
  if (std::filesystem::is_directory(Arquivo, ec))
    throw EZUZiECFErro("O destino \"" + Arquivo + "\" é uma pasta, não um arquivo");
  std::filesystem::remove(Arquivo, ec);
  if (ec) throw EZUZiECFErro("Não foi possível apagar o arquivo \"" + Arquivo + "\": " + ec.message());
  gera();
  if (!std::filesystem::is_regular_file(Arquivo, ec)) throw EZUZiECFErro("Arquivo não gerado: " + Arquivo);
  if (assina) AssinaArquivoEAD(Arquivo);
}

// Produces a signed TXT and an unsigned BIN from the fiscal memory, or from the MFD when mfd is
// true. Lock() is held in separate blocks and released during the waits for a free printer, so the
// component is asked for again in each block.
int32_t TVexollECFWS::ArquivosDaMemoria(bool mfd, const std::string& Arquivo, const std::string& Inicial,
                                        const std::string& Final) {
  const std::string nome = mfd ? "ECF_PafMF_ArquivoMFD" : "ECF_PafMF_ArquivoMF";
  const char* rotulo = mfd ? "COO" : "Data";
  core::RegistraLog(nome);
  core::RegistraLog("Arquivo: " + core::TextoParaLog(Arquivo));
  core::RegistraLog(std::string(rotulo) + "Inicial: " + core::TextoParaLog(Inicial));
  core::RegistraLog(std::string(rotulo) + "Final: " + core::TextoParaLog(Final));
  // Becomes true only once both settings have been read. Otherwise a failure in Componente() would
  // lead to the initial 0 and false being written back as if they were the caller's settings.
  bool lembrado = false;
  int32_t timeOut = 0;
  bool exibe = false;
  std::exception_ptr falha;
  try {
    {
      std::lock_guard lock(Lock());
      DUVIvUZE& ecf = Componente();
      timeOut = ecf.TimeOut();
      exibe = ecf.ExibeMensagem();
      lembrado = true;
      ecf.SetExibeMensagem(true);
      // Raises the time-out to at least 70: 30 becomes 70, while 120 stays.
      if (timeOut <= 70) ecf.SetTimeOut(70);
    }
    Aguarda_Estado_Livre_ECF(nome);
    const std::string txt = NomeComExtensaoPaf(Arquivo, "TXT"), bin = NomeComExtensaoPaf(Arquivo, "BIN");
    {
      std::lock_guard lock(Lock());
      DUVIvUZE& ecf = Componente();
      // Both files are deleted first: a failure leaves none of an earlier call behind.
      if (!std::filesystem::is_directory(bin)) ApagaSeExistePaf(bin);
      core::RegistraLog(mfd ? "Gerando Bloco E01, E02, E14 à E21 - ECF_PafMF_ArquivoMFD"
                            : "Gerando Bloco E01 à E13 - ECF_PafMF_ArquivoMF");
      // Set once more because the lock was free during the wait and another call could have
      // changed it.
      ecf.SetExibeMensagem(true);
      // One bound is enough to select the range, and both texts are then converted, including one
      // left empty.
      const bool faixa = !Inicial.empty() || !Final.empty();
      if (mfd) {
        const int32_t ini = faixa ? core::StrToInt(Inicial) : 1;
        // Without a range the export runs from 1 to the printer's current coupon number.
        const int32_t fim = faixa ? core::StrToInt(Final) : InteiroECF(ecf.ECF().GetNumCupom());
        Exporta(txt, true, [&] { ecf.PafMF_MFD_Cotepe1704(ini, fim, txt); });
      } else if (faixa) {
        // floor cuts the time of day, so both limits are whole days.
        const double ini = std::floor(core::StrToDate(Inicial)), fim = std::floor(core::StrToDate(Final));
        Exporta(txt, true, [&] { ecf.PafMF_LMFC_Cotepe1704(txt, ini, fim); });
      } else {
        // Without dates the range is by counter, from 1 to the current CRZ. This overload takes
        // the file last, whereas the date overload takes it first.
        Exporta(txt, true, [&] { ecf.PafMF_LMFC_Cotepe1704(1, InteiroECF(ecf.ECF().GetNumCRZ()), txt); });
      }
    }
    Aguarda_Estado_Livre_ECF(nome);
    {
      std::lock_guard lock(Lock());
      DUVIvUZE& ecf = Componente();
      core::RegistraLog(mfd ? "Gerando Binário - ArquivoMFD_Binario_DLL" : "Gerando Binário - ArquivoMF_Binario_DLL");
      Exporta(bin, false, [&] {
        if (mfd)
          ecf.ArquivoMFD_Binario_DLL(bin);
        else
          ecf.ArquivoMF_Binario_DLL(bin);
      });
    }
  } catch (const std::exception& e) {
    core::RegistraLog("Erro na execução do método - " + nome + "\r\n" + e.what());
    // The exception is held so that the settings are restored first; it is rethrown inside Guarded
    // at the end, which gives it the same handling as in the other operations.
    falha = std::current_exception();
  }
  {
    std::lock_guard lock(Lock());
    // Reads the pointer directly and tests it, so a component that no longer exists is left alone.
    if (lembrado && oZUZiECF) {
      oZUZiECF->SetTimeOut(timeOut);
      oZUZiECF->SetExibeMensagem(exibe);
    }
  }
  core::RegistraLog("Fim da execução do método - " + nome);
  if (falha) return Guarded([&]() -> int32_t { std::rethrow_exception(falha); });
  return 1;
}

int32_t TVexollECFWS::ECF_PafMF_ArquivoMF(AnsiString Arquivo, AnsiString DataInicial, AnsiString DataFinal) {
  return ArquivosDaMemoria(false, Arquivo, DataInicial, DataFinal);
}

int32_t TVexollECFWS::ECF_PafMF_ArquivoMFD(AnsiString Arquivo, AnsiString COOInicial, AnsiString COOFinal) {
  return ArquivosDaMemoria(true, Arquivo, COOInicial, COOFinal);
}

int32_t TVexollECFWS::ECF_DAV_Abrir(double AEmissao, AnsiString ADescrDocumento, AnsiString ANumero,
                                    AnsiString ASituacao, AnsiString AVendedor, AnsiString AObservacao,
                                    AnsiString ACNPJCPF, AnsiString ANomeCliente, AnsiString AEndereco,
                                    std::string ANumFabricacao, std::string AMarca, std::string AModelo,
                                    std::string AAno, std::string APlaca, std::string ARenavam, int32_t AIndice) {
  return Guarded([&]() -> int32_t {
    // The values are matched by position. Nearly all are strings, so two swapped fields would
    // still compile; keep this order equal to that of TZUZiDAVCabecalho.
    const TZUZiDAVCabecalho c{AEmissao, ADescrDocumento, ANumero,  ASituacao,      AVendedor,
                              AObservacao, ACNPJCPF,     ANomeCliente, AEndereco, ANumFabricacao,
                              AMarca,   AModelo,         AAno,     APlaca,         ARenavam};
    Componente().DAV_Abrir(c, AIndice);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_RelDAVEmitidos(TArrayTDAVsRec DAVsEmitidos, int32_t Index, AnsiString TituloRelatorio,
                                               int32_t IndiceRelatorio) {
  return Guarded([&]() -> int32_t {
    ConfereIndicePaf(DAVsEmitidos, Index, "O Número de DAVs precisa ser maior que zero", "DAVs");
    DUVIvUZEDAVs lista;
    for (int32_t i = 0; i < Index; ++i) {
      auto dav = lista.New();
      // The entry is created before this test, so a null DAV stays in the list with its fields
      // unfilled and still counts.
      if (const auto& r = DAVsEmitidos[static_cast<size_t>(i)]) {
        dav->Numero = r->Numero;
        dav->COO_Dav = r->COO_Dav;
        dav->COO_Cupom = r->COO_Cupom;
        dav->Titulo = r->Titulo;
        dav->DtEmissao = r->DtEmissao;
        dav->Valor = r->Valor;
      }
    }
    Componente().PafMF_RelDAVEmitidos(lista, TituloRelatorio, IndiceRelatorio);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_RelMeiosPagamento(TArrayFormaPagamentoRec formasPagamento, int32_t Index,
                                                  AnsiString TituloRelatorio, int32_t IndiceRelatorio) {
  return Guarded([&]() -> int32_t {
    ConfereIndicePaf(formasPagamento, Index, "O Número de formas de pagamento precisa ser maior que zero",
                     "formas de pagamento");
    DUVIvUZEFormasPagamento lista;
    for (int32_t i = 0; i < Index; ++i) {
      auto forma = lista.New();
      if (const auto& r = formasPagamento[static_cast<size_t>(i)]) {
        forma->Indice = r->Indice;
        forma->Descricao = r->Descricao;
        forma->PermiteVinculado = r->PermiteVinculado;
        forma->Total = r->Total;
        forma->Data = DataSoap(r->Data);
        forma->TipoDoc = r->TipoDoc;
      } else {
        // Unlike the DAV report, a null entry stops the call before anything is sent to the
        // printer. The number is zero-based: the second entry is reported as 1.
        throw EZUZiECFErro("Forma de pagamento " + std::to_string(i) + " não informada");
      }
    }
    Componente().PafMF_RelMeiosPagamento(lista, TituloRelatorio, IndiceRelatorio);
    return 1;
  });
}

}  // namespace vx::fiscalprinter
