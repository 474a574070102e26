// generated from tools/gen/ecf_service data (operacoes.tsv); edit the data and run tools/gen/ecf_service/generate.py, not this file
// The operations of IVexollECFWS in places 61 to 120: those written as data, and
// the block that registers them in order.
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"

namespace vx::fiscalprinter {

// Carries the POS's sales commands to the printer: opening, selling, paying, closing and
// cancelling receipts, and reading or programming the tables of tax rates, payment forms and
// non-fiscal receipts. Bodies take the lock through Guarded, fetch the component, convert what
// needs converting and make the call. No receipt state is kept here, so the POS must send commands
// in a valid order. A refusal arrives as a raised error, so ECF_TestaPodeAbrirCupom answers 1 or
// -1, never 0. The tables live in the component: they are loaded or their totals read first, then
// counted, indexed or turned into text.
int32_t TVexollECFWS::ECF_TestaPodeAbrirCupom() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.TestaPodeAbrirCupom();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_Sangria(platform::Decimal Valor, AnsiString Obs, AnsiString DescricaoCNF, AnsiString DescricaoFPG, int32_t IndiceBMP) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // ValorDoPDV runs while the arguments are built, so an amount it raises on stops the operation
    // before the component is called. The name beside the amount is the SOAP parameter's own.
    ecf.Sangria(ValorDoPDV(Valor, "Valor"), Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_Suprimento(platform::Decimal Valor, AnsiString Obs, AnsiString DescricaoCNF, AnsiString DescricaoFPG, int32_t IndiceBMP) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Takes the same parameters as ECF_Sangria, so the method called is the sole difference: that
    // one records cash taken out of the drawer, this one cash put in. Swapping them would still
    // compile.
    ecf.Suprimento(ValorDoPDV(Valor, "Valor"), Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreGaveta() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreGaveta();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_MudaHorarioVerao() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // There is no parameter for the wanted setting. ECF_GetHorarioVerao tells which one is in
    // force.
    ecf.MudaHorarioVerao();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_MudaArredondamento(bool Arredondar) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.MudaArredondamento(Arredondar);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CorrigeEstadoErro(bool ReducaoZ) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().CorrigeEstadoErro(ReducaoZ);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AcharECF(bool ProcuraModelo, bool ProcuraPorta, int32_t TimeOut) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Finding nothing is an answer and not an error: it gives 0, while -1 means that the search
    // itself failed. Componente() comes first, so even a search for the printer needs an active
    // component. ECF_AcharPorta answers the same way.
    return (ecf.AcharECF(ProcuraModelo, ProcuraPorta, TimeOut)) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_AcharPorta(int32_t TimeOut) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    return (ecf.AcharPorta(TimeOut)) ? 1 : 0;
  });
}

int32_t TVexollECFWS::ECF_PulaLinhas(int32_t NumLinhas) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.PulaLinhas(NumLinhas);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CortaPapel(bool CorteParcial) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().CortaPapel(CorteParcial);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_IdentificaOperador(AnsiString Nome) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.IdentificaOperador(Nome);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_IdentificaConsumidor(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.IdentificaConsumidor(CPF_CNPJ, Nome, Endereco);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreCupom(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco, bool ModoPreVenda) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreCupom(CPF_CNPJ, Nome, Endereco, ModoPreVenda);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LegendaInmetroProximoItem() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.LegendaInmetroProximoItem();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_VendeItem(AnsiString Codigo, AnsiString Descricao, AnsiString AliquotaICMS, platform::Decimal Qtd, platform::Decimal ValorUnitario, platform::Decimal DescontoPorc, AnsiString Unidade, AnsiString TipoDescontoAcrescimo, AnsiString DescontoAcrescimo, int32_t CodDepartamento) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The three amounts are converted apart, each with its own name. The service multiplies and
    // rounds nothing: for 3 units at 1.99 the component gets 3 and 1.99, not 5.97, so the item's
    // total is settled below this layer.
    ecf.VendeItem(Codigo, Descricao, AliquotaICMS, ValorDoPDV(Qtd, "Qtd"), ValorDoPDV(ValorUnitario, "ValorUnitario"), ValorDoPDV(DescontoPorc, "DescontoPorc"), Unidade, TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_DescontoAcrescimoItemAnterior(platform::Decimal ValorDescontoAcrescimo, AnsiString DescontoAcrescimo, AnsiString TipoDescontoAcrescimo, int32_t Item) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // DescontoAcrescimo comes before TipoDescontoAcrescimo here, while ECF_VendeItem passes them
    // the other way round. Both are texts, so a swap would compile and go unnoticed until the
    // component reads them.
    ecf.DescontoAcrescimoItemAnterior(ValorDoPDV(ValorDescontoAcrescimo, "ValorDescontoAcrescimo"), DescontoAcrescimo, TipoDescontoAcrescimo, Item);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SubtotalizaCupom(platform::Decimal DescontoAcrescimo, AnsiString MensagemRodape) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // No text goes along to say whether this is a discount or a surcharge, unlike in the item
    // operations, so the amount alone has to tell them apart. It must reach the component with its
    // sign.
    ecf.SubtotalizaCupom(ValorDoPDV(DescontoAcrescimo, "DescontoAcrescimo"), MensagemRodape);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EfetuaPagamento(AnsiString CodFormaPagto, platform::Decimal Valor, AnsiString Observacao, bool ImprimeVinculado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The POS has no parameter for the last argument, which is fixed here.
    // ECF_EfetuaPagamentoNaoFiscal calls a method that is given no such argument.
    ecf.EfetuaPagamento(CodFormaPagto, ValorDoPDV(Valor, "Valor"), Observacao, ImprimeVinculado, 0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EstornaPagamento(AnsiString CodFormaPagtoEstornar, AnsiString CodFormaPagtoEfetivar, platform::Decimal Valor, AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The form to be reversed comes first and the one that takes its place second. Both are plain
    // texts, so exchanging them would compile and move the amount the wrong way.
    ecf.EstornaPagamento(CodFormaPagtoEstornar, CodFormaPagtoEfetivar, ValorDoPDV(Valor, "Valor"), Observacao);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_FechaCupom(AnsiString Observacao) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The last argument is fixed for a fiscal receipt, while ECF_FechaNaoFiscal lets the POS
    // choose its IndiceBMP.
    ecf.FechaCupom(Observacao, 0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaCupom() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaCupom(0);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaItemVendido(int32_t NumItem) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaItemVendido(NumItem);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaItemVendidoParcial(int32_t NumItem, platform::Decimal Quantidade) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaItemVendidoParcial(NumItem, ValorDoPDV(Quantidade, "Quantidade"));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaDescontoAcrescimoItem(std::string TipoAcrescimoDesconto, int32_t NumItem) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The SOAP operation takes the kind first and the item second; the component wants the item
    // first. The exchange here is intended, and the registered parameter names follow the SOAP
    // order.
    ecf.CancelaDescontoAcrescimoItem(NumItem, TipoAcrescimoDesconto);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaDescontoAcrescimoSubTotal(std::string TipoAcrescimoDesconto) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The component takes a single character here, whereas the item version above hands on the
    // whole text. An empty text becomes '\0' and is still passed on, so it is left to the
    // component to judge it.
    ecf.CancelaDescontoAcrescimoSubTotal(UmCaractere(TipoAcrescimoDesconto));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreCupomVinculado(AnsiString COO, AnsiString CodFormaPagto, platform::Decimal Valor) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreCupomVinculado(COO, CodFormaPagto, ValorDoPDV(Valor, "Valor"));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreCupomVinculadoCNF(AnsiString COO, AnsiString CodFormaPagto, AnsiString CodComprovanteNaoFiscal, platform::Decimal Valor) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Calls the overload with four arguments, which also names the non-fiscal receipt to use;
    // ECF_AbreCupomVinculado calls the one with three. The code goes third, before the amount.
    ecf.AbreCupomVinculado(COO, CodFormaPagto, CodComprovanteNaoFiscal, ValorDoPDV(Valor, "Valor"));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LinhaCupomVinculado(AnsiString Linha) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // This line goes straight to the object behind ecf.ECF(), so it is converted to the
    // single-byte page here. A letter such as "ã" takes two bytes in UTF-8 and one in a Western
    // single-byte page; unconverted, it would print as two wrong characters and push the columns
    // out of line.
    ecf.ECF().LinhaCupomVinculado(platform::Utf8ToAnsi(Linha));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_ReimpressaoVinculado() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ReimpressaoVinculado();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SegundaViaVinculado() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SegundaViaVinculado();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetAliquota(std::shared_ptr<TAliquotaRec>& retAliquota, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The answer is written into the record that came with the call, through this reference, and
    // not into a new one. The record is looked at before the list, so a problem with it shows
    // first.
    auto& registro = RegistroEnviado(retAliquota, "retAliquota");
    const auto lista = ecf.ECF().GetAliquotas();
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetALCount(int32_t& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Counts what the list holds now and loads nothing, unlike ECF_GetAliquotasStr. To count the
    // printer's current rates, call ECF_CarregaAliquotas first.
    value = ecf.ECF().GetAliquotas()->Count();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CarregaAliquotas() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CarregaAliquotas();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetAliquotasStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The rates are loaded only when the list is empty. A list that is already filled is used as
    // it stands, so rates changed on the printer since then need ECF_CarregaAliquotas to show up.
    if (ecf.ECF().GetAliquotas()->Count() == 0) ecf.CarregaAliquotas();
    // The list is asked for again instead of being kept from the test above, so the text comes
    // from what the component holds after the load.
    const std::string texto = TextoLista(*ecf.ECF().GetAliquotas(), [](const auto& e) { return EntradaTaxa(e); });
    Buffer = texto;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisAliquota() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisAliquota();
    // The result is the number of rates and not a 1: four rates give 4, and 0 is a success with an
    // empty list. A failure is still -1.
    return ecf.ECF().GetAliquotas()->Count();
  });
}

int32_t TVexollECFWS::ECF_LerTotaisAliquotaStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Must come before the text is built, because the text is made from the list's entries.
    // Without it the POS could get the totals of an earlier reading.
    ecf.ECF().LerTotaisAliquota();
    const std::string texto = TextoLista(*ecf.ECF().GetAliquotas(), [](const auto& e) { return EntradaTotal(e); });
    Buffer = texto;
    // Answers the length of the text, as Utf8Length measures it, where ECF_GetAliquotasStr answers
    // 1. An empty text therefore gives 0, which is no failure.
    return static_cast<int32_t>(core::Utf8Length(texto));
  });
}

int32_t TVexollECFWS::ECF_ProgramaAliquota(platform::Decimal Aliquota, std::string Tipo) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Tipo is cut down to the one character the component takes. The last argument is fixed here,
    // so the POS has no say in it.
    ecf.ProgramaAliquota(ValorDoPDV(Aliquota, "Aliquota"), UmCaractere(Tipo), std::string());
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AchaIcmsAliquota(platform::Decimal Aliq, std::string Tipo, AnsiString& ret_pos) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The rate found is turned into its position before it is handed back. If the search raises,
    // ret_pos keeps the value it came with and the result is -1.
    ret_pos = PosicaoDaAliquota(ecf.AchaICMSAliquota(ValorDoPDV(Aliq, "Aliq"), UmCaractere(Tipo)));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetFormaPagamento(std::shared_ptr<TFormaPagamentoRec>& retFormaPagamento, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retFormaPagamento, "retFormaPagamento");
    // A bad index is answered with its own code, -3, and not raised as an error. The negative case
    // is settled before the list is fetched.
    if (index < 0) return -3;
    // One list serves both the bounds check and the reading, so the count tested is that of the
    // list the entry is taken from.
    const auto lista = ecf.ECF().GetFormasPagamentos();
    // Valid indexes run from 0 to Count() - 1. With three payment forms, 0, 1 and 2 are filled in
    // with a result of 1, and 3 answers -3.
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetFPGCount(int32_t& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().GetFormasPagamentos()->Count();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CarregaFormasPagamento() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CarregaFormasPagamento();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisFormaPagamento() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisFormaPagamento();
    return ecf.ECF().GetFormasPagamentos()->Count();
  });
}

int32_t TVexollECFWS::ECF_GetFormasPagamentoStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    if (ecf.ECF().GetFormasPagamentos()->Count() == 0) ecf.CarregaFormasPagamento();
    // Entries are written with their description here and with their total in
    // ECF_LerTotaisFormaPagamentoStr; the list behind both is the same.
    const std::string texto = TextoLista(*ecf.ECF().GetFormasPagamentos(), [](const auto& e) { return EntradaDescricao(e); });
    Buffer = texto;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisFormaPagamentoStr(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisFormaPagamento();
    const std::string texto = TextoLista(*ecf.ECF().GetFormasPagamentos(), [](const auto& e) { return EntradaTotal(e); });
    Buffer = texto;
    return static_cast<int32_t>(core::Utf8Length(texto));
  });
}

int32_t TVexollECFWS::ECF_ProgramaFormaPagamento(AnsiString& Descricao, bool PermiteVinculado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // The component gets a copy, since it may change the description it is given. If programming
    // fails, the copy is dropped and the caller's Descricao stays as it was sent.
    AnsiString Descricao_alterado = Descricao;
    ecf.ProgramaFormaPagamento(Descricao_alterado, PermiteVinculado, std::string());
    // Reached only on success, so the POS gets back the description as the component left it.
    Descricao = Descricao_alterado;
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AchaFPGDescricao(AnsiString descricao, bool BuscaExata, bool IgnorarCase, std::shared_ptr<TFormaPagamentoRec>& retFormaPagamento) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retFormaPagamento, "retFormaPagamento");
    // The first two flags are the POS's choice; the third has no SOAP parameter and is always
    // false here.
    PreencheRegistro(registro, ecf.AchaFPGDescricao(descricao, BuscaExata, IgnorarCase, false));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AchaFPGIndice(AnsiString indice, std::shared_ptr<TFormaPagamentoRec>& retFormaPagamento) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retFormaPagamento, "retFormaPagamento");
    // This index is a text that the component looks up, not the zero-based position that
    // ECF_GetFormaPagamento takes. The two can't be used for each other.
    PreencheRegistro(registro, ecf.AchaFPGIndice(indice));
    return 1;
  });
}

int32_t TVexollECFWS::ECF_AbreNaoFiscal(AnsiString CPF_CNPJ, AnsiString Nome, AnsiString Endereco) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.AbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_RegistraItemNaoFiscal(AnsiString CodCNF, platform::Decimal Valor, AnsiString Obs) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.RegistraItemNaoFiscal(CodCNF, ValorDoPDV(Valor, "Valor"), Obs);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_SubtotalizaNaoFiscal(platform::Decimal DescontoAcrescimo, AnsiString MensagemRodape) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.SubtotalizaNaoFiscal(ValorDoPDV(DescontoAcrescimo, "DescontoAcrescimo"), MensagemRodape);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_EfetuaPagamentoNaoFiscal(AnsiString CodFormaPagto, platform::Decimal Valor, AnsiString Observacao, bool ImprimeVinculado) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    // Unlike the payment of a fiscal receipt, this passes exactly the POS's four values and no
    // fixed one after them.
    ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, ValorDoPDV(Valor, "Valor"), Observacao, ImprimeVinculado);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_FechaNaoFiscal(AnsiString Observacao, int32_t IndiceBMP) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.FechaNaoFiscal(Observacao, IndiceBMP);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CancelaNaoFiscal() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CancelaNaoFiscal();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetComprovanteNaoFiscal(std::shared_ptr<TComprovanteNaoFiscalRec>& retComprovanteNaoFiscal, int32_t index) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    auto& registro = RegistroEnviado(retComprovanteNaoFiscal, "retComprovanteNaoFiscal");
    // Follows the same bounds as ECF_GetFormaPagamento: -3 for a negative index or one at or past
    // the count, so a loop can start at 0 and stop at the first -3.
    if (index < 0) return -3;
    const auto lista = ecf.ECF().GetComprovantesNaoFiscais();
    if (index >= lista->Count()) return -3;
    PreencheRegistro(registro, (*lista)[index]);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_GetCNFCount(int32_t& value) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    value = ecf.ECF().GetComprovantesNaoFiscais()->Count();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_CarregaComprovantesNaoFiscais() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.CarregaComprovantesNaoFiscais();
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisComprovanteNaoFiscal() {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisComprovanteNaoFiscal();
    // As with the rates and payment forms, the count of entries is the result, after their totals
    // were read.
    return ecf.ECF().GetComprovantesNaoFiscais()->Count();
  });
}

int32_t TVexollECFWS::ECF_ComprovantesNaoFiscais(AnsiString& v_ComprovantesNaoFiscais) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    if (ecf.ECF().GetComprovantesNaoFiscais()->Count() == 0) ecf.CarregaComprovantesNaoFiscais();
    const std::string texto = TextoLista(*ecf.ECF().GetComprovantesNaoFiscais(), [](const auto& e) { return EntradaDescricao(e); });
    // Drops the last character of the list text, which the other text operations keep: a text of
    // 12 bytes goes out with 11. An empty text has nothing to drop, and the parameter then isn't
    // assigned, so it keeps what the POS sent in.
    if (!texto.empty()) v_ComprovantesNaoFiscais = texto.substr(0, texto.size() - 1);
    return 1;
  });
}

int32_t TVexollECFWS::ECF_LerTotaisComprovante(AnsiString& v_LerTotaisComprovante) {
  return Guarded([&]() -> int32_t {
    DUVIvUZE& ecf = Componente();
    ecf.ECF().LerTotaisComprovanteNaoFiscal();
    const std::string texto = TextoLista(*ecf.ECF().GetComprovantesNaoFiscais(), [](const auto& e) { return EntradaTotal(e); });
    // Here the text goes out whole and the result is 1, not the text's length as in the totals
    // texts of rates and payment forms. A client can't share one reading of the result among the
    // three.
    v_LerTotaisComprovante = texto;
    return 1;
  });
}

// Continues the interface from place 61 on, right after the first block, so the sixty entries must
// stay in this sequence.
VX_SOAP_OPERATIONS(TVexollECFWS, OperacoesVexollECFWS2) {
  VX_SOAP_OP(ECF_TestaPodeAbrirCupom);
  VX_SOAP_OP(ECF_Sangria, "Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP");
  VX_SOAP_OP(ECF_Suprimento, "Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP");
  VX_SOAP_OP(ECF_AbreGaveta);
  VX_SOAP_OP(ECF_MudaHorarioVerao);
  VX_SOAP_OP(ECF_MudaArredondamento, "Arredondar");
  VX_SOAP_OP(ECF_CorrigeEstadoErro, "ReducaoZ");
  VX_SOAP_OP(ECF_AcharECF, "ProcuraModelo, ProcuraPorta, TimeOut");
  VX_SOAP_OP(ECF_AcharPorta, "TimeOut");
  VX_SOAP_OP(ECF_PulaLinhas, "NumLinhas");
  VX_SOAP_OP(ECF_CortaPapel, "CorteParcial");
  VX_SOAP_OP(ECF_IdentificaOperador, "Nome");
  VX_SOAP_OP(ECF_IdentificaConsumidor, "CPF_CNPJ, Nome, Endereco");
  VX_SOAP_OP(ECF_AbreCupom, "CPF_CNPJ, Nome, Endereco, ModoPreVenda");
  VX_SOAP_OP(ECF_LegendaInmetroProximoItem);
  VX_SOAP_OP(ECF_VendeItem, "Codigo, Descricao, AliquotaICMS, Qtd, ValorUnitario, DescontoPorc, Unidade, TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento");
  VX_SOAP_OP(ECF_DescontoAcrescimoItemAnterior, "ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, Item");
  VX_SOAP_OP(ECF_SubtotalizaCupom, "DescontoAcrescimo, MensagemRodape");
  VX_SOAP_OP(ECF_EfetuaPagamento, "CodFormaPagto, Valor, Observacao, ImprimeVinculado");
  VX_SOAP_OP(ECF_EstornaPagamento, "CodFormaPagtoEstornar, CodFormaPagtoEfetivar, Valor, Observacao");
  VX_SOAP_OP(ECF_FechaCupom, "Observacao");
  VX_SOAP_OP(ECF_CancelaCupom);
  VX_SOAP_OP(ECF_CancelaItemVendido, "NumItem");
  VX_SOAP_OP(ECF_CancelaItemVendidoParcial, "NumItem, Quantidade");
  // The names follow the SOAP signature, kind first and item second, though the component is
  // called with the item first.
  VX_SOAP_OP(ECF_CancelaDescontoAcrescimoItem, "TipoAcrescimoDesconto, NumItem");
  VX_SOAP_OP(ECF_CancelaDescontoAcrescimoSubTotal, "TipoAcrescimoDesconto");
  VX_SOAP_OP(ECF_AbreCupomVinculado, "COO, CodFormaPagto, Valor");
  VX_SOAP_OP(ECF_AbreCupomVinculadoCNF, "COO, CodFormaPagto, CodComprovanteNaoFiscal, Valor");
  VX_SOAP_OP(ECF_LinhaCupomVinculado, "Linha");
  VX_SOAP_OP(ECF_ReimpressaoVinculado);
  VX_SOAP_OP(ECF_SegundaViaVinculado);
  // The record stands in the parameter list because the POS sends it and gets it back filled.
  VX_SOAP_OP(ECF_GetAliquota, "retAliquota, index");
  VX_SOAP_OP(ECF_GetALCount, "value");
  VX_SOAP_OP(ECF_CarregaAliquotas);
  VX_SOAP_OP(ECF_GetAliquotasStr, "Buffer");
  VX_SOAP_OP(ECF_LerTotaisAliquota);
  VX_SOAP_OP(ECF_LerTotaisAliquotaStr, "Buffer");
  VX_SOAP_OP(ECF_ProgramaAliquota, "Aliquota, Tipo");
  VX_SOAP_OP(ECF_AchaIcmsAliquota, "Aliq, Tipo, ret_pos");
  VX_SOAP_OP(ECF_GetFormaPagamento, "retFormaPagamento, index");
  VX_SOAP_OP(ECF_GetFPGCount, "value");
  VX_SOAP_OP(ECF_CarregaFormasPagamento);
  VX_SOAP_OP(ECF_LerTotaisFormaPagamento);
  VX_SOAP_OP(ECF_GetFormasPagamentoStr, "Buffer");
  VX_SOAP_OP(ECF_LerTotaisFormaPagamentoStr, "Buffer");
  VX_SOAP_OP(ECF_ProgramaFormaPagamento, "Descricao, PermiteVinculado");
  // The first name starts with a small letter, as in the method's signature. XML names are
  // case-sensitive, so "Descricao" would be a different element.
  VX_SOAP_OP(ECF_AchaFPGDescricao, "descricao, BuscaExata, IgnorarCase, retFormaPagamento");
  VX_SOAP_OP(ECF_AchaFPGIndice, "indice, retFormaPagamento");
  VX_SOAP_OP(ECF_AbreNaoFiscal, "CPF_CNPJ, Nome, Endereco");
  VX_SOAP_OP(ECF_RegistraItemNaoFiscal, "CodCNF, Valor, Obs");
  VX_SOAP_OP(ECF_SubtotalizaNaoFiscal, "DescontoAcrescimo, MensagemRodape");
  VX_SOAP_OP(ECF_EfetuaPagamentoNaoFiscal, "CodFormaPagto, Valor, Observacao, ImprimeVinculado");
  VX_SOAP_OP(ECF_FechaNaoFiscal, "Observacao, IndiceBMP");
  VX_SOAP_OP(ECF_CancelaNaoFiscal);
  VX_SOAP_OP(ECF_GetComprovanteNaoFiscal, "retComprovanteNaoFiscal, index");
  VX_SOAP_OP(ECF_GetCNFCount, "value");
  VX_SOAP_OP(ECF_CarregaComprovantesNaoFiscais);
  VX_SOAP_OP(ECF_LerTotaisComprovanteNaoFiscal);
  VX_SOAP_OP(ECF_ComprovantesNaoFiscais, "v_ComprovantesNaoFiscais");
  VX_SOAP_OP(ECF_LerTotaisComprovante, "v_LerTotaisComprovante");
}

}  // namespace vx::fiscalprinter
