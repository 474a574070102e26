// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 181 to 240: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

// Carries service calls to the fiscal printer component: Z-reduction data, memory exports,
// management reports, cheques and a group of settings. Each body runs as a lambda inside Guarded,
// and the method returns what Guarded gives back; apart from the two log-path operations, the
// bodies first fetch the component through Componente. Exports hand a path and a callback to
// Exporta, after any period dates have gone through DataSoap. A plain action ends in 1, while
// count and numeric getters return the value itself, so there a 1 is data. List entries are copied
// one per call into a record supplied by the caller. The closing block registers the operations in
// a fixed order.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetISSQN(std::shared_ptr<TAliquotaRec>& retAliquota, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retAliquota, "retAliquota");
    const auto lista = ecf.ECF().DadosReducaoZClass().ISSQN;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

// The list size itself is the result: 0 stands for an empty list and 1 for a single entry, not for
// the success code used by action operations. Entries are then read with
// ECF_DadosReducaoZClass_GetFPG, from index 0 up to this count minus one.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetFPGCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().MeiosDePagamento->Count();
  });
}

// Copies one entry of MeiosDePagamento into the caller's record. With three entries, indexes 0, 1
// and 2 return 1, while -1 and 3 return -3 without reaching PreencheRegistro.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetFPG(std::shared_ptr<TFormaPagamentoRec>& retFormaPagamento, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // This comes before the index tests, so whatever RegistroEnviado does with the sent record
    // happens even when the answer turns out to be -3.
    auto& registro = RegistroEnviado(retFormaPagamento, "retFormaPagamento");
    // A negative index is turned away before the list is fetched; the upper bound is tested
    // separately once the count is known.
    if (index < 0) return -3;
    // Keeping the list in one local makes the bound test and the read below work on the same list.
    const auto lista = ecf.ECF().DadosReducaoZClass().MeiosDePagamento;
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

// No computed value comes back from here. The 1 says that the calculation returned normally; its
// results have to be looked up through the component's Z-reduction data.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_CalculaValoresVirtuais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().DadosReducaoZClass().CalculaValoresVirtuais();
    return 1;
  });
}

// Buffer is assigned after MontaDadosReducaoZ has returned, so if that call throws, the caller's
// Buffer keeps its earlier content.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_MontaDadosReducaoZ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().MontaDadosReducaoZ();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_IdentificaPAF(AnsiString NomeVersao, AnsiString MD5) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.IdentificaPAF(NomeVersao, MD5);
    return 1;
  });
}

// Both texts become dates before the component's method is entered, so a conversion that throws
// stops the operation before the component starts. C++ leaves the order of the two conversions
// open, so with two bad dates either one may be reported.
int32_t TVexollECFWS::ECF_PafMF_GerarCAT52(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_GerarCAT52(DataSoap(DataInicial), DataSoap(DataFinal), CaminhoArquivo);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DoAtualizarValorGT() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.DoAtualizarValorGT();
    return 1;
  });
}

// Returns 1 whenever the component's check comes back normally. Anything the check itself might
// return is not passed on, so the 1 must not be read as its outcome.
int32_t TVexollECFWS::ECF_DoVerificaValorGT() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.DoVerificaValorGT();
    return 1;
  });
}

// The component is called from inside the callback, so the export happens when Exporta runs it and
// not before. The flag is false here and in ECF_ArquivoMFD_Binario_DLL; the exports that take a
// period or a counter range pass true.
int32_t TVexollECFWS::ECF_ArquivoMF_Binario_DLL(AnsiString NomeArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(NomeArquivo, false, [&] { ecf.ArquivoMF_Binario_DLL(NomeArquivo); });
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_LMFC_Cotepe1704(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The dates are converted outside the callback, DataInicial first, so a conversion that throws
    // ends the operation before Exporta is entered. The callback captures ini, fim and the path by
    // reference, so it has to run before this lambda returns; kept for later, it would hold
    // dangling references.
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(CaminhoArquivo, true, [&] { ecf.PafMF_LMFC_Cotepe1704(CaminhoArquivo, ini, fim); });
    return 1;
  });
}

// Counter-range form of the export above. The integers go first and the path last, the reverse of
// the date form, and this argument list is what selects the overload of PafMF_LMFC_Cotepe1704.
int32_t TVexollECFWS::ECF_PafMF_LMFC_Cotepe1704_CRZ(int32_t CRZInicial, int32_t CRZFinal, AnsiString PathArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(PathArquivo, true, [&] { ecf.PafMF_LMFC_Cotepe1704(CRZInicial, CRZFinal, PathArquivo); });
    return 1;
  });
}

// Same sequence as ECF_PafMF_LMFC_Cotepe1704: convert the dates, then let Exporta run the
// component call. What differs is the component method named in the callback.
int32_t TVexollECFWS::ECF_PafMF_LMFC_Espelho(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(CaminhoArquivo, true, [&] { ecf.PafMF_LMFC_Espelho(CaminhoArquivo, ini, fim); });
    return 1;
  });
}

// The two limits are passed on exactly as received. Whether a start above the end is acceptable is
// for the component to decide, not for this method.
int32_t TVexollECFWS::ECF_PafMF_LMFC_Espelho_CRZ(int32_t CRZInicial, int32_t CRZFinal, AnsiString PathArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(PathArquivo, true, [&] { ecf.PafMF_LMFC_Espelho(CRZInicial, CRZFinal, PathArquivo); });
    return 1;
  });
}

// Takes no path and does not go through Exporta, because no file name is involved; the dates go
// straight into the component call once DataSoap has converted them.
int32_t TVexollECFWS::ECF_PafMF_LMFC_Impressao(AnsiString DataInicial, AnsiString DataFinal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_LMFC_Impressao(DataSoap(DataInicial), DataSoap(DataFinal));
    return 1;
  });
}

// Calls the same component name as the date form; the two int32_t arguments select the counter
// overload.
int32_t TVexollECFWS::ECF_PafMF_LMFC_Impressao_CRZ(int32_t CRZInicial, int32_t CRZFinal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_LMFC_Impressao(CRZInicial, CRZFinal);
    return 1;
  });
}

// LMFS counterpart of ECF_PafMF_LMFC_Espelho, with the path first and the converted dates after
// it.
int32_t TVexollECFWS::ECF_PafMF_LMFS_Espelho(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(CaminhoArquivo, true, [&] { ecf.PafMF_LMFS_Espelho(CaminhoArquivo, ini, fim); });
    return 1;
  });
}

// As in the LMFC form, integers first and path last select the counter overload.
int32_t TVexollECFWS::ECF_PafMF_LMFS_Espelho_CRZ(int32_t CRZInicial, int32_t CRZFinal, AnsiString PathArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(PathArquivo, true, [&] { ecf.PafMF_LMFS_Espelho(CRZInicial, CRZFinal, PathArquivo); });
    return 1;
  });
}

// Like the LMFC printing operation, this converts the dates in the argument list and has no export
// step.
int32_t TVexollECFWS::ECF_PafMF_LMFS_Impressao(AnsiString DataInicial, AnsiString DataFinal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_LMFS_Impressao(DataSoap(DataInicial), DataSoap(DataFinal));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_LMFS_Impressao_CRZ(int32_t CRZInicial, int32_t CRZFinal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_LMFS_Impressao(CRZInicial, CRZFinal);
    return 1;
  });
}

// The period is given in dates here; ECF_PafMF_MFD_Cotepe1704_COO reaches the same component
// method name with a counter range instead.
int32_t TVexollECFWS::ECF_PafMF_MFD_Cotepe1704(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(CaminhoArquivo, true, [&] { ecf.PafMF_MFD_Cotepe1704(CaminhoArquivo, ini, fim); });
    return 1;
  });
}

// The range is in COO, while the LMFC and LMFS operations above take CRZ. Both are plain int32_t,
// so the compiler will not notice a caller who mixes them up.
int32_t TVexollECFWS::ECF_PafMF_MFD_Cotepe1704_COO(int32_t COOInicial, int32_t COOFinal, AnsiString PathArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(PathArquivo, true, [&] { ecf.PafMF_MFD_Cotepe1704(COOInicial, COOFinal, PathArquivo); });
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ArquivoMFD_Binario_DLL(AnsiString NomeArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(NomeArquivo, false, [&] { ecf.ArquivoMFD_Binario_DLL(NomeArquivo); });
    return 1;
  });
}

// Documentos does not select the documents passed to the component: that argument is fixed at
// docTodos. The caller's list has its effect through FinalidadeMFD, which combines it with
// Finalidade.
int32_t TVexollECFWS::ECF_ArquivoMFD_DLL(AnsiString DataInicial, AnsiString DataFinal, AnsiString Arquivo, TArrayZUZiECFTipoDocumento Documentos, int32_t Finalidade) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // FinalidadeMFD is evaluated inside the callback, unlike the dates, so an exception from it
    // would arise while Exporta is already running.
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(Arquivo, true, [&] { ecf.ArquivoMFD_DLL(ini, fim, Arquivo, {docTodos}, FinalidadeMFD(Documentos, Finalidade)); });
    return 1;
  });
}

// Counter form of ECF_ArquivoMFD_DLL, with the same fixed docTodos and the same use of
// FinalidadeMFD.
int32_t TVexollECFWS::ECF_ArquivoMFD_DLL_COO(int32_t COOInicial, int32_t COOFinal, AnsiString Arquivo, TArrayZUZiECFTipoDocumento Documentos, int32_t Finalidade, int32_t TipoContador) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The counter type handed over is tpcCOO whatever TipoContador holds. The cast to void marks
    // the parameter as unread, while the signature still has to match the six names registered
    // below.
    static_cast<void>(TipoContador); Exporta(Arquivo, true, [&] { ecf.ArquivoMFD_DLL(COOInicial, COOFinal, Arquivo, {docTodos}, FinalidadeMFD(Documentos, Finalidade), tpcCOO); });
    return 1;
  });
}

// Here the caller's Documentos does choose the documents, by way of DocumentosOuTodos, in contrast
// to ECF_ArquivoMFD_DLL. The call also goes to the inner object returned by ECF() rather than to
// the component directly.
int32_t TVexollECFWS::ECF_EspelhoMFD_DLL(AnsiString DataInicial, AnsiString DataFinal, AnsiString Arquivo, TArrayZUZiECFTipoDocumento Documentos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(Arquivo, true, [&] { ecf.ECF().EspelhoMFD_DLL(ini, fim, Arquivo, DocumentosOuTodos(Documentos)); });
    return 1;
  });
}

// Shares the DocumentosOuTodos step with the date form; only the kind of range changes, and with
// no dates to convert Exporta is entered at once.
int32_t TVexollECFWS::ECF_EspelhoMFD_DLL_COO(int32_t COOInicial, int32_t COOFinal, AnsiString Arquivo, TArrayZUZiECFTipoDocumento Documentos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(Arquivo, true, [&] { ecf.ECF().EspelhoMFD_DLL(COOInicial, COOFinal, Arquivo, DocumentosOuTodos(Documentos)); });
    return 1;
  });
}

// The path comes first in this component call, whereas ECF_EspelhoMFD_DLL passes it after the
// dates. Keep each order as it is when copying one body from another.
int32_t TVexollECFWS::ECF_PafMF_MFD_Espelho(AnsiString DataInicial, AnsiString DataFinal, AnsiString CaminhoArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    const auto ini = DataSoap(DataInicial), fim = DataSoap(DataFinal); Exporta(CaminhoArquivo, true, [&] { ecf.PafMF_MFD_Espelho(CaminhoArquivo, ini, fim); });
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_MFD_Espelho_COO(int32_t COOInicial, int32_t COOFinal, AnsiString PathArquivo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Exporta(PathArquivo, true, [&] { ecf.PafMF_MFD_Espelho(COOInicial, COOFinal, PathArquivo); });
    return 1;
  });
}

// The four amounts are adjacent doubles: quantity, unit price, discount and surcharge. Swapping
// two of them would still compile, so the order here must follow the component's parameters
// exactly.
int32_t TVexollECFWS::ECF_DAV_RegistrarItem(AnsiString ACodigo, AnsiString ADescricao, AnsiString AUnid, double AQuantidade, double AVlrUnitario, double AVlrDesconto, double AVlrAcrescimo, bool ACancelado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.DAV_RegistrarItem(ACodigo, ADescricao, AUnid, AQuantidade, AVlrUnitario, AVlrDesconto, AVlrAcrescimo, ACancelado);
    return 1;
  });
}

// The caller supplies just the remark; the two remaining arguments of DAV_Fechar are fixed at 0
// and cannot be set through this operation.
int32_t TVexollECFWS::ECF_DAV_Fechar(AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.DAV_Fechar(Observacao, 0, 0);
    return 1;
  });
}

// Starts the step-by-step way of producing a report: open it here by index, send text with
// ECF_LinhaRelatorioGerencial, then end with ECF_FechaRelatorio. ECF_RelatorioGerencial takes the
// lines in a single call instead.
int32_t TVexollECFWS::ECF_AbreRelatorioGerencial(int32_t Indice) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreRelatorioGerencial(Indice);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_FechaRelatorio() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.FechaRelatorio();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LinhaRelatorioGerencial(AnsiString Linha, int32_t IndiceBMP) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The text arrives as UTF-8 and is converted to ANSI before it reaches the printer object;
    // without this step, accented letters would be passed on as multi-byte sequences.
    ecf.ECF().LinhaRelatorioGerencial(platform::Utf8ToAnsi(Linha), IndiceBMP);
    return 1;
  });
}

// Descricao is both input and output. The component works on a copy that is written back after the
// call returns, so if the call throws, the caller's text stays as it was.
int32_t TVexollECFWS::ECF_ProgramaRelatoriosGerenciais(AnsiString& Descricao, AnsiString Posicao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Descricao_alterado = Descricao;
    ecf.ProgramaRelatoriosGerenciais(Descricao_alterado, Posicao);
    Descricao = Descricao_alterado;
    return 1;
  });
}

// Returns 1 and not the number of reports; ECF_LerTotaisRelatoriosGerenciais is the operation that
// gives a count.
int32_t TVexollECFWS::ECF_CarregaRelatoriosGerenciais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CarregaRelatoriosGerenciais();
    return 1;
  });
}

// The order matters: the totals are read first and the list is counted afterwards, so the count
// reflects the list as it stands after the reading. The result bounds the index for
// ECF_GetRelatoriosGerenciais, and 0 means there is nothing to fetch.
int32_t TVexollECFWS::ECF_LerTotaisRelatoriosGerenciais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisRelatoriosGerenciais();
    return ecf.ECF().GetRelatoriosGerenciais()->Count();
  });
}

// Follows the index rule of ECF_DadosReducaoZClass_GetFPG: outside 0 to count minus one the answer
// is -3. It does not call LerTotaisRelatoriosGerenciais itself, so totals are refreshed by calling
// that operation beforehand.
int32_t TVexollECFWS::ECF_GetRelatoriosGerenciais(std::shared_ptr<TRelatorioGerencialRec>& retRelatorios, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retRelatorios, "retRelatorios");
    if (index < 0) return -3;
    const auto lista = ecf.ECF().GetRelatoriosGerenciais();
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_RelatorioGerencial(TArrayAnsiString linhas, int32_t Vias, int32_t Indice) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The lines are copied, in order, into the vector type the printer object takes; an empty
    // array becomes an empty vector and is still passed on.
    ecf.ECF().RelatorioGerencial(std::vector<std::string>(linhas.begin(), linhas.end()), Vias, Indice);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ImprimeCheque(AnsiString Banco, platform::Decimal Valor, AnsiString Favorecido, AnsiString Cidade, AnsiString Data, AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The date goes through core::StrToDateTime, not through DataSoap as in the period reports, so
    // the two kinds of operation need not accept the same date text. Valor passes through
    // ValorDoPDV, which is also given the parameter's name.
    ecf.ImprimeCheque(Banco, ValorDoPDV(Valor, "Valor"), Favorecido, Cidade, core::StrToDateTime(Data), Observacao);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaImpressaoCheque() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaImpressaoCheque();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LeituraCMC7(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Reverse of the conversion in ECF_LinhaRelatorioGerencial: text read from the device is
    // turned into UTF-8 before it goes back to the caller.
    Buffer = platform::AnsiToUtf8(ecf.LeituraCMC7());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EnviaComando(AnsiString cmd, int32_t timeout, AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Buffer_alterado = Buffer;
    // The command is converted from UTF-8 to ANSI, so characters outside ASCII do not reach the
    // device in their multi-byte form; timeout is passed on unchanged.
    ecf.EnviaComando(platform::Utf8ToAnsi(cmd), timeout);
    Buffer = Buffer_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetOperador(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Operador();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetOperador(AnsiString Operador) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetOperador(Operador);
    return 1;
  });
}

// The setting itself is the return value, so 1 means one line here, while in the matching setter 1
// means that the call completed.
int32_t TVexollECFWS::ECF_GetLinhasEntreCupons() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.LinhasEntreCupons();
  });
}

int32_t TVexollECFWS::ECF_SetLinhasEntreCupons(int32_t LinhasEntreCupons) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetLinhasEntreCupons(LinhasEntreCupons);
    return 1;
  });
}

// A stored setting of 2 comes back as the return value 2; there is no separate success code.
int32_t TVexollECFWS::ECF_GetDecimaisPreco() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.DecimaisPreco();
  });
}

int32_t TVexollECFWS::ECF_SetDecimaisPreco(int32_t DecimaisPreco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetDecimaisPreco(DecimaisPreco);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDecimaisQtd() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.DecimaisQtd();
  });
}

int32_t TVexollECFWS::ECF_SetDecimaisQtd(int32_t DecimaisQtd) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetDecimaisQtd(DecimaisQtd);
    return 1;
  });
}

// Reads cArqLOG directly and does not call Componente, so the log path can be queried without
// fetching the printer component.
int32_t TVexollECFWS::ECF_GetArqLOG(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    Buffer = cArqLOG;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SetArqLOG(AnsiString ArqLog) {
  return Guarded([&]() -> int32_t {
    // The path goes through ArquivoLogAceito before it is stored. If that throws, the assignment
    // never happens and the previous path stays; otherwise ECF_GetArqLOG reports the accepted
    // form, not necessarily the text that was sent.
    cArqLOG = ArquivoLogAceito(ArqLog);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetMaxLinhasBuffer() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.MaxLinhasBuffer();
  });
}

int32_t TVexollECFWS::ECF_SetMaxLinhasBuffer(int32_t MaxLinha) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetMaxLinhasBuffer(MaxLinha);
    return 1;
  });
}

// Sixty entries for places 181 to 240, so the first line is place 181 and the last is 240;
// inserting or moving a line shifts the places after it. The quoted names repeat the method's
// parameters in declaration order, and operations without parameters have no string. A changed
// signature needs its string changed with it.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS4) {
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetISSQN, "retAliquota, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetFPGCount);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetFPG, "retFormaPagamento, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_CalculaValoresVirtuais);
  VX_SOAP_OP(ECF_DadosReducaoZClass_MontaDadosReducaoZ, "Buffer");
  VX_SOAP_OP(ECF_IdentificaPAF, "NomeVersao, MD5");
  VX_SOAP_OP(ECF_PafMF_GerarCAT52, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_DoAtualizarValorGT);
  VX_SOAP_OP(ECF_DoVerificaValorGT);
  VX_SOAP_OP(ECF_ArquivoMF_Binario_DLL, "NomeArquivo");
  VX_SOAP_OP(ECF_PafMF_ArquivoMF, "Arquivo, DataInicial, DataFinal");
  VX_SOAP_OP(ECF_PafMF_LMFC_Cotepe1704, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFC_Cotepe1704_CRZ, "CRZInicial, CRZFinal, PathArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFC_Espelho, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFC_Espelho_CRZ, "CRZInicial, CRZFinal, PathArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFC_Impressao, "DataInicial, DataFinal");
  VX_SOAP_OP(ECF_PafMF_LMFC_Impressao_CRZ, "CRZInicial, CRZFinal");
  VX_SOAP_OP(ECF_PafMF_LMFS_Espelho, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFS_Espelho_CRZ, "CRZInicial, CRZFinal, PathArquivo");
  VX_SOAP_OP(ECF_PafMF_LMFS_Impressao, "DataInicial, DataFinal");
  VX_SOAP_OP(ECF_PafMF_LMFS_Impressao_CRZ, "CRZInicial, CRZFinal");
  VX_SOAP_OP(ECF_PafMF_MFD_Cotepe1704, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_PafMF_MFD_Cotepe1704_COO, "COOInicial, COOFinal, PathArquivo");
  VX_SOAP_OP(ECF_ArquivoMFD_Binario_DLL, "NomeArquivo");
  VX_SOAP_OP(ECF_PafMF_ArquivoMFD, "Arquivo, COOInicial, COOFinal");
  VX_SOAP_OP(ECF_ArquivoMFD_DLL, "DataInicial, DataFinal, Arquivo, Documentos, Finalidade");
  VX_SOAP_OP(ECF_ArquivoMFD_DLL_COO, "COOInicial, COOFinal, Arquivo, Documentos, Finalidade, TipoContador");
  VX_SOAP_OP(ECF_EspelhoMFD_DLL, "DataInicial, DataFinal, Arquivo, Documentos");
  VX_SOAP_OP(ECF_EspelhoMFD_DLL_COO, "COOInicial, COOFinal, Arquivo, Documentos");
  VX_SOAP_OP(ECF_PafMF_MFD_Espelho, "DataInicial, DataFinal, CaminhoArquivo");
  VX_SOAP_OP(ECF_PafMF_MFD_Espelho_COO, "COOInicial, COOFinal, PathArquivo");
  VX_SOAP_OP(ECF_DAV_Abrir, "AEmissao, ADescrDocumento, ANumero, ASituacao, AVendedor, AObservacao, ACNPJCPF, ANomeCliente, AEndereco, ANumFabricacao, AMarca, AModelo, AAno, APlaca, ARenavam, AIndice");
  VX_SOAP_OP(ECF_DAV_RegistrarItem, "ACodigo, ADescricao, AUnid, AQuantidade, AVlrUnitario, AVlrDesconto, AVlrAcrescimo, ACancelado");
  VX_SOAP_OP(ECF_DAV_Fechar, "Observacao");
  VX_SOAP_OP(ECF_PafMF_RelDAVEmitidos, "DAVsEmitidos, Index, TituloRelatorio, IndiceRelatorio");
  VX_SOAP_OP(ECF_PafMF_RelMeiosPagamento, "formasPagamento, Index, TituloRelatorio, IndiceRelatorio");
  VX_SOAP_OP(ECF_AbreRelatorioGerencial, "Indice");
  VX_SOAP_OP(ECF_FechaRelatorio);
  VX_SOAP_OP(ECF_LinhaRelatorioGerencial, "Linha, IndiceBMP");
  VX_SOAP_OP(ECF_ProgramaRelatoriosGerenciais, "Descricao, Posicao");
  VX_SOAP_OP(ECF_CarregaRelatoriosGerenciais);
  VX_SOAP_OP(ECF_LerTotaisRelatoriosGerenciais);
  VX_SOAP_OP(ECF_GetRelatoriosGerenciais, "retRelatorios, index");
  VX_SOAP_OP(ECF_RelatorioGerencial, "linhas, Vias, Indice");
  VX_SOAP_OP(ECF_ImprimeCheque, "Banco, Valor, Favorecido, Cidade, Data, Observacao");
  VX_SOAP_OP(ECF_CancelaImpressaoCheque);
  VX_SOAP_OP(ECF_LeituraCMC7, "Buffer");
  VX_SOAP_OP(ECF_EnviaComando, "cmd, timeout, Buffer");
  VX_SOAP_OP(ECF_GetOperador, "Buffer");
  VX_SOAP_OP(ECF_SetOperador, "Operador");
  VX_SOAP_OP(ECF_GetLinhasEntreCupons);
  VX_SOAP_OP(ECF_SetLinhasEntreCupons, "LinhasEntreCupons");
  VX_SOAP_OP(ECF_GetDecimaisPreco);
  VX_SOAP_OP(ECF_SetDecimaisPreco, "DecimaisPreco");
  VX_SOAP_OP(ECF_GetDecimaisQtd);
  VX_SOAP_OP(ECF_SetDecimaisQtd, "DecimaisQtd");
  VX_SOAP_OP(ECF_GetArqLOG, "Buffer");
  VX_SOAP_OP(ECF_SetArqLOG, "ArqLog");
  VX_SOAP_OP(ECF_GetMaxLinhasBuffer);
  VX_SOAP_OP(ECF_SetMaxLinhasBuffer, "MaxLinha");
}

}  // namespace vx::fiscalprinter
