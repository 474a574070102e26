// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 121 to 180: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

// Descricao is both input and output. The component works on a local copy, and the caller's string
// is replaced only after the component call has returned, so a call that ends in an exception
// leaves Descricao as it was sent.
int32_t TVexollECFWS::ECF_ProgramaComprovanteNaoFiscal(AnsiString& Descricao, AnsiString Tipo, AnsiString Posicao) {
  // The lambda captures this method's parameters by reference, so it may only run while the method
  // is still active. The explicit int32_t return type gives Guarded one fixed result type whatever
  // expression the body returns, a pattern repeated in the operations below.
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Descricao_alterado = Descricao;
    // The local goes in rather than the parameter, so any edit the component makes to the text
    // lands there first and reaches the caller through the next line.
    ecf.ProgramaComprovanteNaoFiscal(Descricao_alterado, Tipo, Posicao);
    Descricao = Descricao_alterado;
    return 1;
  });
}

// Searches by description and delivers the hit through the caller's record instead of the return
// value, which is 1 once the record has been filled. busca and ignore go to the component's search
// unchanged.
int32_t TVexollECFWS::ECF_AchaCNFDescricao(std::shared_ptr<TComprovanteNaoFiscalRec>& retComprovanteNaoFiscal, AnsiString descricao, bool busca, bool ignore) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The record is obtained before the search starts, so an exception raised here means the
    // component is never asked. The text argument repeats the parameter name, which is also the
    // name used in the registration block.
    auto& registro = RegistroEnviado(retComprovanteNaoFiscal, "retComprovanteNaoFiscal");
    PreencheRegistro(registro, ecf.AchaCNFDescricao(descricao, busca, ignore));
    return 1;
  });
}

// The integer arguments select the LeituraMemoriaFiscal overload that works on a range of
// reductions; the date version below calls the same name with converted dates. Changing these
// parameter types could silently pick the other overload.
int32_t TVexollECFWS::ECF_LeituraMemoriaFiscalReducao(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LeituraMemoriaFiscal(ReducaoInicial, ReducaoFinal, Simplificada);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LeituraMemoriaFiscalData(AnsiString DataInicial, AnsiString DataFinal, bool Simplificada) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Dates arrive as text and both go through DataSoap before the report is started, so a
    // conversion that throws stops the operation with nothing sent to ecf.ECF().
    ecf.ECF().LeituraMemoriaFiscal(DataSoap(DataInicial), DataSoap(DataFinal), Simplificada);
    return 1;
  });
}

// Returns the report as text in Buffer instead of leaving it at the printer call. What the client
// sent in Buffer has no effect on the result, since the local copy is overwritten by the reading
// before it is copied back.
int32_t TVexollECFWS::ECF_LeituraMemoriaFiscalSerialReducao(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada, AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Buffer_alterado = Buffer;
    // LeituraSerial supplies the line container, the lambda has the component fill it, and the
    // value LeituraSerial returns becomes the buffer text. The auto& parameter lets LeituraSerial
    // decide the container type. Note that Simplificada comes last in the component call, after
    // linhas, unlike in the operation's own parameter list.
    Buffer_alterado = LeituraSerial([&](auto& linhas) { ecf.LeituraMemoriaFiscalSerial(ReducaoInicial, ReducaoFinal, linhas, Simplificada); });
    Buffer = Buffer_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LeituraMemoriaFiscalSerialData(AnsiString DataInicial, AnsiString DataFinal, bool Simplificada, AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    AnsiString Buffer_alterado = Buffer;
    // The init captures convert both dates once, while the lambda is being built and therefore
    // before LeituraSerial runs. A date that fails to convert thus ends the operation before any
    // reading begins. The converted types also select the date overload rather than the reduction
    // one.
    Buffer_alterado = LeituraSerial([&, inicial = DataSoap(DataInicial), final = DataSoap(DataFinal)](auto& linhas) { ecf.LeituraMemoriaFiscalSerial(inicial, final, linhas, Simplificada); });
    Buffer = Buffer_alterado;
    return 1;
  });
}

// Has the component write the reading to NomeArquivo. There is no output parameter, so the client
// gets only the result code and not the text, which the Serial operations above return in Buffer.
int32_t TVexollECFWS::ECF_LeituraMemoriaFiscalArquivoData(AnsiString DataInicial, AnsiString DataFinal, AnsiString NomeArquivo, bool Simplificada) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The explicit std::string makes the third argument a file name, which selects a different
    // overload from the one that takes a line container. Keep the conversion when touching this
    // call.
    ecf.LeituraMemoriaFiscalSerial(DataSoap(DataInicial), DataSoap(DataFinal), std::string(NomeArquivo), Simplificada);
    return 1;
  });
}

// Sent straight to the object behind ecf.ECF(), whereas the PafMF operation that follows is a
// method of the component itself. The two levels are separate interfaces, so a call cannot be
// moved from one to the other without checking that it exists there.
int32_t TVexollECFWS::ECF_LeituraX() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LeituraX();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_PafMF_LX_Impressao() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PafMF_LX_Impressao();
    return 1;
  });
}

// On a Brazilian fiscal printer the Z reduction closes the fiscal day, so unlike the X reading
// this changes the printer's state and should not be called as a harmless test or blindly
// repeated.
int32_t TVexollECFWS::ECF_ReducaoZ(AnsiString date) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ReducaoZ(DataSoap(date));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDadosReducaoZ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // No local copy is needed here: Buffer is output only, and the assignment happens after the
    // component has returned, so an exception leaves the caller's text unchanged.
    Buffer = ecf.GetDadosReducaoZ();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetDadosUltimaReducaoZ(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetDadosUltimaReducaoZ();
    return 1;
  });
}

// The counter itself is the return value, with no separate success code: a COO of 1523 comes back
// as 1523, and a COO of 1 looks just like the 1 that other operations return for success. The same
// holds for the other integer getters of this group.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCOO() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().COO;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCFD() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CFD;
  });
}

// Monetary totals are doubles and cannot travel in the int32_t result, so they leave through value
// while the return is 1. If reading the field throws, value keeps what the caller passed in.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCancelamentoISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().CancelamentoISSQN;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetGNFC() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().GNFC;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCRO() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CRO;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetValorVendaBruta(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().ValorVendaBruta;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetAcrescimoICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().AcrescimoICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetDescontoICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().DescontoICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNaoTributadoICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().NaoTributadoICMS;
    return 1;
  });
}

// Each getter reaches the data through DadosReducaoZClass() again and keeps nothing between calls,
// so a client that needs several fields makes one operation call per field.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCRZ() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CRZ;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetGRG() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().GRG;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetValorGrandeTotal(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().ValorGrandeTotal;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetAcrescimoISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().AcrescimoISSQN;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNaoTributadoISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().NaoTributadoISSQN;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetIsentoICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().IsentoICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetSubstituicaoTributariaICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().SubstituicaoTributariaICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetDataDaImpressora(AnsiString& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The date leaves as text in whatever form core::DateTimeToStr produces, so a change of that
    // format is visible to clients that parse it. The movement date further down is sent as a
    // number instead.
    value = core::DateTimeToStr(ecf.ECF().DadosReducaoZClass().DataDaImpressora);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetTotalOperacaoNaoFiscal(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().TotalOperacaoNaoFiscal;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetDescontoISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().DescontoISSQN;
    return 1;
  });
}

// Cancellations, discounts and surcharges are kept apart for ICMS, ISSQN and OPNF, with one getter
// for each pairing. The bodies differ only in the field read, so a mix-up of suffixes would still
// compile and return a plausible amount.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCancelamentoOPNF(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().CancelamentoOPNF;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetAcrescimoOPNF(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().AcrescimoOPNF;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetDescontoOPNF(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().DescontoOPNF;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCancelamentoICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().CancelamentoICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetGNF() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().GNF;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetIsentoISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().IsentoISSQN;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetSubstituicaoTributariaISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().SubstituicaoTributariaISSQN;
    return 1;
  });
}

// The net sale is read as its own field; it is not worked out here from the gross sale less
// discounts and cancellations.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetVendaLiquida(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().VendaLiquida;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCFC() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CFC;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCCF() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CCF;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetTotalISSQN(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().TotalISSQN;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetTotalICMS(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().TotalICMS;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCDC() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CDC;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCCDC() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().CCDC;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNCN() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().NCN;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetDataDoMovimento(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // DataDoMovimento() is a call whose result carries the date in Value, and that raw number goes
    // to the client. It must not be parsed as the text that GetDataDaImpressora returns.
    value = ecf.ECF().DadosReducaoZClass().DataDoMovimento().Value;
    return 1;
  });
}

// Delivered as text through Buffer, unlike GetCOO, which returns an integer. No numeric conversion
// is made on the way.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNumeroCOOInicial(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().NumeroCOOInicial;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNumeroDoECF(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().NumeroDoECF;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNumeroDeSerie(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().NumeroDeSerie;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNumeroDeSerieMFD(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().NumeroDeSerieMFD;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetNumeroDaLoja(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.ECF().DadosReducaoZClass().NumeroDaLoja;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetTotalTroco(double& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().DadosReducaoZClass().TotalTroco;
    return 1;
  });
}

// Gives the upper limit for GetCNF. With a count of 3, the accepted indexes are 0, 1 and 2, and an
// empty list gives 0.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCNFCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().TotalizadoresNaoFiscais->Count();
  });
}

// Copies one non-fiscal totalizer into the caller's record. The result is 1 when the record was
// filled and -3 when index lies outside the list, so a client must look at the code before using
// the record.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetCNF(std::shared_ptr<TComprovanteNaoFiscalRec>& retComprovanteNaoFiscal, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retComprovanteNaoFiscal, "retComprovanteNaoFiscal");
    // A negative index is refused before the reduction data is touched. The upper limit has to
    // wait until the list is at hand.
    if (index < 0) return -3;
    // The list handle is kept in a local, so the count check and the element access below work on
    // the same list instead of asking DadosReducaoZClass() twice.
    const auto lista = ecf.ECF().DadosReducaoZClass().TotalizadoresNaoFiscais;
    // The comparison is >= because positions start at 0: with 3 entries, index 2 passes and index
    // 3 returns -3 without reaching PreencheRegistro.
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

// Returns the number of ICMS entries directly, so 0 is a valid answer that means an empty list.
// The entries themselves are fetched one at a time with GetICMS.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetICMSCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().ICMS->Count();
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetICMS(std::shared_ptr<TAliquotaRec>& retAliquota, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retAliquota, "retAliquota");
    const auto lista = ecf.ECF().DadosReducaoZClass().ICMS;
    // The element is copied field by field or as PreencheRegistro defines for this record type;
    // the client receives the result through retAliquota, not through the return value.
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetRGCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().RelatorioGerencial->Count();
  });
}

// Serves the management report list, using the same record mechanism as the other item getters but
// with a TRelatorioGerencialRec, so the caller has to send a record of that type.
int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetRG(std::shared_ptr<TRelatorioGerencialRec>& retRelatorios, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retRelatorios, "retRelatorios");
    const auto lista = ecf.ECF().DadosReducaoZClass().RelatorioGerencial;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DadosReducaoZClass_GetISSQNCount() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.ECF().DadosReducaoZClass().ISSQN->Count();
  });
}

// Order matters here, because an entry's position gives its place: the first line is 121,
// ECF_LeituraX is 128 and the last line is 180. Inserting or removing an entry in the middle
// shifts the place of every one after it.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS3) {
  // The string lists the parameter names in the order of the C++ signature. Descricao appears like
  // the plain inputs, although it is also an output. A parameter added, renamed or moved in the
  // method has to be changed here as well.
  VX_SOAP_OP(ECF_ProgramaComprovanteNaoFiscal, "Descricao, Tipo, Posicao");
  // Spelling follows the signature down to the case: descricao is lower case here but Descricao in
  // the entry above.
  VX_SOAP_OP(ECF_AchaCNFDescricao, "retComprovanteNaoFiscal, descricao, busca, ignore");
  VX_SOAP_OP(ECF_LeituraMemoriaFiscalReducao, "ReducaoInicial, ReducaoFinal, Simplificada");
  VX_SOAP_OP(ECF_LeituraMemoriaFiscalData, "DataInicial, DataFinal, Simplificada");
  VX_SOAP_OP(ECF_LeituraMemoriaFiscalSerialReducao, "ReducaoInicial, ReducaoFinal, Simplificada, Buffer");
  VX_SOAP_OP(ECF_LeituraMemoriaFiscalSerialData, "DataInicial, DataFinal, Simplificada, Buffer");
  VX_SOAP_OP(ECF_LeituraMemoriaFiscalArquivoData, "DataInicial, DataFinal, NomeArquivo, Simplificada");
  // Operations without parameters leave out the name list altogether.
  VX_SOAP_OP(ECF_LeituraX);
  VX_SOAP_OP(ECF_PafMF_LX_Impressao);
  VX_SOAP_OP(ECF_ReducaoZ, "date");
  VX_SOAP_OP(ECF_GetDadosReducaoZ, "Buffer");
  VX_SOAP_OP(ECF_GetDadosUltimaReducaoZ, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCOO);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCFD);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCancelamentoISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetGNFC);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCRO);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetValorVendaBruta, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetAcrescimoICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetDescontoICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNaoTributadoICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCRZ);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetGRG);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetValorGrandeTotal, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetAcrescimoISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNaoTributadoISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetIsentoICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetSubstituicaoTributariaICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetDataDaImpressora, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetTotalOperacaoNaoFiscal, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetDescontoISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCancelamentoOPNF, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetAcrescimoOPNF, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetDescontoOPNF, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCancelamentoICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetGNF);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetIsentoISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetSubstituicaoTributariaISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetVendaLiquida, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCFC);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCCF);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetTotalISSQN, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetTotalICMS, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCDC);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCCDC);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNCN);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetDataDoMovimento, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNumeroCOOInicial, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNumeroDoECF, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNumeroDeSerie, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNumeroDeSerieMFD, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetNumeroDaLoja, "Buffer");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetTotalTroco, "value");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCNFCount);
  // The record name matches the text given to RegistroEnviado inside the operation, so both places
  // need the same change if the parameter is renamed.
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetCNF, "retComprovanteNaoFiscal, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetICMSCount);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetICMS, "retAliquota, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetRGCount);
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetRG, "retRelatorios, index");
  VX_SOAP_OP(ECF_DadosReducaoZClass_GetISSQNCount);
}

}  // namespace vx::fiscalprinter
