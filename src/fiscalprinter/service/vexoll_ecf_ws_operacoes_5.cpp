// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 241 to 300: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

// Exposes the printer component's settings and state as small get and set operations: receipt
// footer data, the consumer, barcode layout and a few status flags. Each body runs inside Guarded
// and, except for ECF_GetAtivo, obtains the component through Componente first. Setters return 1
// once the value is handed over. Texts and decimals come back through a reference parameter with 1
// as the result, whereas most flags and several integers are the return value itself, so callers
// must know which style an operation uses. The block at the end registers the operations in order.
int32_t TVexollECFWS::ECF_GetPausaRelatorio() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.PausaRelatorio();
  });
}

// The value is passed on without a range check here; any limit is the component's to apply.
int32_t TVexollECFWS::ECF_SetPausaRelatorio(int32_t value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SetPausaRelatorio(value);
    return 1;
  });
}

// MD5 is reached through a pair of accessor functions, MD5 and SetMD5, while Dav, DavOs and
// PreVenda in the same footer object are plain fields.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetMD5(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().MD5();
    return 1;
  });
}

// Goes through SetMD5 instead of assigning a field, so any handling the footer object applies to
// the value takes place there.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetMD5(AnsiString md5) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().SetMD5(md5);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetDav(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().Dav;
    return 1;
  });
}

// The assignment lasts only because InfoRodapeCupom gives access to the component's own footer
// object; if it returned a copy, the text would be lost at the end of the statement. The other
// footer setters rely on the same thing.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetDav(AnsiString Dav) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The left-hand Dav is the footer's field and the right-hand one is the captured parameter;
    // the member access keeps the equal names apart.
    ecf.InfoRodapeCupom().Dav = Dav;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetDavOs(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().DavOs;
    return 1;
  });
}

// DavOs is a separate field from Dav, so setting one leaves the other as it was.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetDavOs(AnsiString DavOs) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().DavOs = DavOs;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetPreVenda(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().PreVenda;
    return 1;
  });
}

// Replaces the stored text as a whole; an empty string is stored like any other value.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetPreVenda(AnsiString PreVenda) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().PreVenda = PreVenda;
    return 1;
  });
}

// The flag is the return value: 1 for true and 0 for false. A 0 here is therefore an ordinary
// answer, not a failure.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetCupomMania() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().CupomMania) ? 1 : 0;
  });
}

// Returns 1 for either value of the flag, so the result confirms the call and does not echo the
// setting.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetCupomMania(bool CupomMania) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().CupomMania = CupomMania;
    return 1;
  });
}

// Same 1 or 0 convention as ECF_InfoRodapeCupom_GetCupomMania.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetMinasLegal() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().MinasLegal) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetMinasLegal(bool MinasLegal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().MinasLegal = MinasLegal;
    return 1;
  });
}

// CupomMania, MinasLegal and ParaibaLegal are independent fields; none of these operations clears
// another flag when one is set.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_GetParaibaLegal() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().ParaibaLegal) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_SetParaibaLegal(bool ParaibaLegal) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().ParaibaLegal = ParaibaLegal;
    return 1;
  });
}

// Reads the Imprimir flag of the nested NotaLegalDF group. The Restaurante group has a flag of the
// same name, and the two are stored separately.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_GetImprimir() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().NotaLegalDF().Imprimir) ? 1 : 0;
  });
}

// Changes just this flag; the credit-programme flag and the ICMS and ISS values of the group keep
// their contents, so they can be set in any order.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_SetImprimir(bool Imprimir) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().NotaLegalDF().Imprimir = Imprimir;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_GetProgramaDeCredito() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().NotaLegalDF().ProgramaDeCredito) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_SetProgramaDeCredito(bool ProgramaDeCredito) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().NotaLegalDF().ProgramaDeCredito = ProgramaDeCredito;
    return 1;
  });
}

// A decimal cannot travel in the int32_t result, so it is returned through value and the result
// stays 1.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_GetValorICMS(platform::Decimal& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.InfoRodapeCupom().NotaLegalDF().ValorICMS;
    return 1;
  });
}

// The amount passes through ValorDoRodape before it is stored, so
// ECF_InfoRodapeCupom_NotaLegalDF_GetValorICMS returns the processed amount. If ValorDoRodape
// throws, the previous amount remains.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_SetValorICMS(platform::Decimal ValorICMS) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().NotaLegalDF().ValorICMS = ValorDoRodape(ValorICMS);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_GetValorISS(platform::Decimal& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.InfoRodapeCupom().NotaLegalDF().ValorISS;
    return 1;
  });
}

// Uses the same ValorDoRodape step as the ICMS setter; a change to how footer amounts are accepted
// belongs in that helper, which also serves ValorAproximado.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_NotaLegalDF_SetValorISS(platform::Decimal ValorISS) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().NotaLegalDF().ValorISS = ValorDoRodape(ValorISS);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_GetImprimir() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.InfoRodapeCupom().Restaurante().Imprimir) ? 1 : 0;
  });
}

// Sets the restaurant group's own flag and leaves the one in NotaLegalDF alone.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_SetImprimir(bool Imprimir) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Restaurante().Imprimir = Imprimir;
    return 1;
  });
}

// The footer keeps ECF as text although the service deals in integers, so it is parsed on the way
// out. A stored "12" gives 12.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_GetECF() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return core::StrToInt(ecf.InfoRodapeCupom().Restaurante().ECF);
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_SetECF(int32_t ECF) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // std::to_string writes plain decimal digits without padding, so 7 is stored as "7" and not
    // "007"; ECF_InfoRodapeCupom_Restaurante_GetECF parses it back to 7.
    ecf.InfoRodapeCupom().Restaurante().ECF = std::to_string(ECF);
    return 1;
  });
}

// CER is held as a number, unlike ECF in the same group, so it needs no parsing. The value is the
// result, and a 1 is data here.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_GetCER() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.InfoRodapeCupom().Restaurante().CER;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_SetCER(int32_t CER) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Restaurante().CER = CER;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_GetCOO() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.InfoRodapeCupom().Restaurante().COO;
  });
}

// Stored as received; COO, CER and ECF are set by separate calls, and nothing here checks that
// they belong together.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_SetCOO(int32_t COO) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Restaurante().COO = COO;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_GetMesa(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().Restaurante().Mesa;
    return 1;
  });
}

// The table is free text, not a number, so a value such as "12A" can be stored.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Restaurante_SetMesa(AnsiString mesa) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Restaurante().Mesa = mesa;
    return 1;
  });
}

// Texto, Fonte and ValorAproximado belong to the same Imposto group but are read and written one
// at a time.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_GetTexto(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().Imposto().Texto;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_SetTexto(AnsiString texto) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Imposto().Texto = texto;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_GetFonte(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.InfoRodapeCupom().Imposto().Fonte;
    return 1;
  });
}

// Replaces Fonte alone; a caller who changes the tax text and its source needs both setters.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_SetFonte(AnsiString fonte) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Imposto().Fonte = fonte;
    return 1;
  });
}

// The amount comes back through value as it was left by ValorDoRodape in the setter; the result is
// 1 even when the amount is zero.
int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_GetValorAproximado(platform::Decimal& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.InfoRodapeCupom().Imposto().ValorAproximado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_InfoRodapeCupom_Imposto_SetValorAproximado(platform::Decimal valor) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.InfoRodapeCupom().Imposto().ValorAproximado = ValorDoRodape(valor);
    return 1;
  });
}

// Documento, Endereco and Nome are read one by one but written together by
// ECF_Consumidor_AtribuiConsumidor.
int32_t TVexollECFWS::ECF_Consumidor_GetDocumento(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Consumidor().Documento();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_Consumidor_GetEndereco(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Consumidor().Endereco();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_Consumidor_GetNome(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.Consumidor().Nome();
    return 1;
  });
}

// Returns the flag as 1 or 0, in contrast to ECF_Consumidor_GetAtribuido, which uses a reference
// parameter.
int32_t TVexollECFWS::ECF_Consumidor_GetEnviado() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.Consumidor().Enviado()) ? 1 : 0;
  });
}

// Lets the caller set the flag either way; the consumer's document, name and address are not
// arguments of this call.
int32_t TVexollECFWS::ECF_Consumidor_SetEnviado(bool value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.Consumidor().SetEnviado(value);
    return 1;
  });
}

// The answer is in value, not in the result: a consumer that is not assigned gives value false and
// still returns 1. Testing the return value as if this were ECF_Consumidor_GetEnviado would read
// false as true.
int32_t TVexollECFWS::ECF_Consumidor_GetAtribuido(bool& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.Consumidor().Atribuido();
    return 1;
  });
}

// The three texts are passed as document, name, address. They share one type, so a swapped pair
// would compile and put the data in the wrong places.
int32_t TVexollECFWS::ECF_Consumidor_AtribuiConsumidor(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.Consumidor().AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
    return 1;
  });
}

// Hands the reset to the consumer object itself, so which fields it covers is decided there and
// not by this operation.
int32_t TVexollECFWS::ECF_Consumidor_Zera() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.Consumidor().Zera();
    return 1;
  });
}

// The height comes back through value and the result is 1, so a height of 0 can be told apart from
// the status.
int32_t TVexollECFWS::ECF_ConfigBarras_GetAltura(int32_t& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ConfigBarras().Altura;
    return 1;
  });
}

// Assigns the field directly, with no limit applied; like the footer setters, it depends on
// ConfigBarras giving access to the component's own object.
int32_t TVexollECFWS::ECF_ConfigBarras_SetAltura(int32_t value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ConfigBarras().Altura = value;
    return 1;
  });
}

// Follows ECF_ConfigBarras_GetAltura in returning the number through value.
int32_t TVexollECFWS::ECF_ConfigBarras_GetLarguraLinha(int32_t& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ConfigBarras().LarguraLinha;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ConfigBarras_SetLarguraLinha(int32_t value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ConfigBarras().LarguraLinha = value;
    return 1;
  });
}

// The two numeric barcode settings use a reference parameter, but this flag is the return value, 1
// or 0.
int32_t TVexollECFWS::ECF_ConfigBarras_GetMostrarCodigo() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.ConfigBarras().MostrarCodigo) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_ConfigBarras_SetMostrarCodigo(bool value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ConfigBarras().MostrarCodigo = value;
    return 1;
  });
}

// Tests oZUZiECF directly instead of calling Componente, so the question can be answered when no
// component exists yet.
int32_t TVexollECFWS::ECF_GetAtivo() {
  return Guarded([&]() -> int32_t {
    // The pointer is tested first and && stops there when it is null, so Ativo is not called
    // without an object; a null pointer and an inactive component both give 0.
    return (oZUZiECF && oZUZiECF->Ativo()) ? 1 : 0;
  });
}

// The column count is the return value, so there is no separate success code to test.
int32_t TVexollECFWS::ECF_GetColunas() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return ecf.GetColunasClass();
  });
}

// Reports the component's waiting state as 1 or 0 at the moment of the call; it does not wait for
// anything itself.
int32_t TVexollECFWS::ECF_GetAguardandoResposta() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.GetAguardandoRespostaClass()) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_GetComandoLog(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    Buffer = ecf.GetComandoLOGClass();
    return 1;
  });
}

// Writes through ComandoLOG, while the getter reads through GetComandoLOGClass; the component uses
// different names for the two directions.
int32_t TVexollECFWS::ECF_SetComandoLog(AnsiString ComandoLog) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ComandoLOG(ComandoLog);
    return 1;
  });
}

// Asks the inner object returned by ECF() rather than the component itself, unlike the other
// status getters here.
int32_t TVexollECFWS::ECF_GetAguardaImpressao() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.ECF().AguardaImpressao()) ? 1 : 0;
  });
}

// Sixty entries cover places 241 to 300, continuing directly after the previous block, so a line
// added or removed here moves the places that follow. The strings copy the parameter names as
// declared, including their case: "md5", "mesa" and "texto" are lower case, while "Dav" and
// "PreVenda" are not.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS5) {
  VX_SOAP_OP(ECF_GetPausaRelatorio);
  VX_SOAP_OP(ECF_SetPausaRelatorio, "value");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetMD5, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetMD5, "md5");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetDav, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetDav, "Dav");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetDavOs, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetDavOs, "DavOs");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetPreVenda, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetPreVenda, "PreVenda");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetCupomMania);
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetCupomMania, "CupomMania");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetMinasLegal);
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetMinasLegal, "MinasLegal");
  VX_SOAP_OP(ECF_InfoRodapeCupom_GetParaibaLegal);
  VX_SOAP_OP(ECF_InfoRodapeCupom_SetParaibaLegal, "ParaibaLegal");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_GetImprimir);
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_SetImprimir, "Imprimir");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_GetProgramaDeCredito);
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_SetProgramaDeCredito, "ProgramaDeCredito");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_GetValorICMS, "value");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_SetValorICMS, "ValorICMS");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_GetValorISS, "value");
  VX_SOAP_OP(ECF_InfoRodapeCupom_NotaLegalDF_SetValorISS, "ValorISS");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_GetImprimir);
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_SetImprimir, "Imprimir");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_GetECF);
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_SetECF, "ECF");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_GetCER);
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_SetCER, "CER");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_GetCOO);
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_SetCOO, "COO");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_GetMesa, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Restaurante_SetMesa, "mesa");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_GetTexto, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_SetTexto, "texto");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_GetFonte, "Buffer");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_SetFonte, "fonte");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_GetValorAproximado, "value");
  VX_SOAP_OP(ECF_InfoRodapeCupom_Imposto_SetValorAproximado, "valor");
  VX_SOAP_OP(ECF_Consumidor_GetDocumento, "Buffer");
  VX_SOAP_OP(ECF_Consumidor_GetEndereco, "Buffer");
  VX_SOAP_OP(ECF_Consumidor_GetNome, "Buffer");
  VX_SOAP_OP(ECF_Consumidor_GetEnviado);
  VX_SOAP_OP(ECF_Consumidor_SetEnviado, "value");
  VX_SOAP_OP(ECF_Consumidor_GetAtribuido, "value");
  VX_SOAP_OP(ECF_Consumidor_AtribuiConsumidor, "CPF_CNPJ, Nome, Endereco");
  VX_SOAP_OP(ECF_Consumidor_Zera);
  VX_SOAP_OP(ECF_ConfigBarras_GetAltura, "value");
  VX_SOAP_OP(ECF_ConfigBarras_SetAltura, "value");
  VX_SOAP_OP(ECF_ConfigBarras_GetLarguraLinha, "value");
  VX_SOAP_OP(ECF_ConfigBarras_SetLarguraLinha, "value");
  VX_SOAP_OP(ECF_ConfigBarras_GetMostrarCodigo);
  VX_SOAP_OP(ECF_ConfigBarras_SetMostrarCodigo, "value");
  VX_SOAP_OP(ECF_GetAtivo);
  VX_SOAP_OP(ECF_GetColunas);
  VX_SOAP_OP(ECF_GetAguardandoResposta);
  VX_SOAP_OP(ECF_GetComandoLog, "Buffer");
  VX_SOAP_OP(ECF_SetComandoLog, "ComandoLog");
  VX_SOAP_OP(ECF_GetAguardaImpressao);
}

}  // namespace vx::fiscalprinter
