// generated from tools/gen/fiscal_driver data (operacoes.tsv); edit the data and run tools/gen/fiscal_driver/generate.py, not this file
// The defaults of the driver contract that need no code of their own.
#include "fiscalprinter/driver/driver_class.h"

#include "platform/text.h"

namespace vx::fiscalprinter {

// The name is whatever was stored in fpModeloStr; the printer is not asked.
std::string DUVIvUZEClass::GetModeloStr() {
  return fpModeloStr;
}

// The computer's clock is used as the printer's and read afresh on each call, so two calls can
// differ. A driver that can read the device's clock has to replace this.
platform::TDateTime DUVIvUZEClass::GetDataHora() {
  return platform::Now();
}

std::string DUVIvUZEClass::GetNumCupom() {
  return "";
}

// The number is text with leading zeros, so code that compares it must not expect "1".
std::string DUVIvUZEClass::GetNumECF() {
  return "001";
}

std::string DUVIvUZEClass::GetNumLoja() {
  return "001";
}

std::string DUVIvUZEClass::GetNumSerie() {
  return "";
}

std::string DUVIvUZEClass::GetNumSerieMFD() {
  return "";
}

std::string DUVIvUZEClass::GetNumVersao() {
  return "";
}

// Built as a Decimal, unlike the double totals around it, so comparisons with item and payment
// values stay in decimal arithmetic.
platform::Decimal DUVIvUZEClass::GetSubTotal() {
  return platform::Decimal::DeInteiro(0);
}

double DUVIvUZEClass::GetTotalPago() {
  return 0;
}

std::string DUVIvUZEClass::GetCNPJ() {
  return "";
}

std::string DUVIvUZEClass::GetIE() {
  return "";
}

std::string DUVIvUZEClass::GetIM() {
  return "";
}

std::string DUVIvUZEClass::GetCliche() {
  return "";
}

std::string DUVIvUZEClass::GetUsuarioAtual() {
  return "";
}

std::string DUVIvUZEClass::GetSubModeloECF() {
  return "";
}

std::string DUVIvUZEClass::GetPAF() {
  return "";
}

// Without a driver's own reading the movement date is simply the present moment, time of day
// included. After midnight it moves on to the next day even if the fiscal day is still open.
platform::TDateTime DUVIvUZEClass::GetDataMovimento() {
  return platform::Now();
}

// Zero here is a valid time value and raises no error, so callers must test for it before printing
// or comparing the date.
platform::TDateTime DUVIvUZEClass::GetDataHoraUltimaReducaoZ() {
  return 0;
}

double DUVIvUZEClass::GetGrandeTotal() {
  return 0;
}

std::string DUVIvUZEClass::GetNumCRO() {
  return "001";
}

std::string DUVIvUZEClass::GetNumCCF() {
  return "";
}

std::string DUVIvUZEClass::GetNumGNF() {
  return "";
}

std::string DUVIvUZEClass::GetNumGRG() {
  return "";
}

std::string DUVIvUZEClass::GetNumCDC() {
  return "";
}

std::string DUVIvUZEClass::GetNumCFC() {
  return "";
}

std::string DUVIvUZEClass::GetNumGNFC() {
  return "";
}

// Five digits wide, whereas the other numeric defaults in this group have three.
std::string DUVIvUZEClass::GetNumCRZ() {
  return "00000";
}

std::string DUVIvUZEClass::GetNumCFD() {
  return "";
}

std::string DUVIvUZEClass::GetNumNCN() {
  return "";
}

std::string DUVIvUZEClass::GetNumCCDC() {
  return "";
}

double DUVIvUZEClass::GetVendaBruta() {
  return 0;
}

double DUVIvUZEClass::GetTotalTroco() {
  return 0;
}

double DUVIvUZEClass::GetTotalAcrescimos() {
  return 0;
}

double DUVIvUZEClass::GetTotalCancelamentos() {
  return 0;
}

double DUVIvUZEClass::GetTotalCancelamentosEmAberto() {
  return 0;
}

double DUVIvUZEClass::GetTotalDescontos() {
  return 0;
}

// This and the two totals that follow supply rows F1, N1 and I1 when
// LerTotaisTotalizadoresNaoTributados runs. With the defaults that call sets those rows to 0
// instead of failing.
double DUVIvUZEClass::GetTotalSubstituicaoTributaria() {
  return 0;
}

double DUVIvUZEClass::GetTotalNaoTributado() {
  return 0;
}

double DUVIvUZEClass::GetTotalIsencao() {
  return 0;
}

double DUVIvUZEClass::GetTotalAcrescimosISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalCancelamentosISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalCancelamentosEmAbertoISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalDescontosISSQN() {
  return 0;
}

// The same reading takes IS1, NS1 and FS1 from this total and the two after it, so a driver that
// loads those rows needs its own versions to get real amounts.
double DUVIvUZEClass::GetTotalIsencaoISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalNaoTributadoISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalSubstituicaoTributariaISSQN() {
  return 0;
}

double DUVIvUZEClass::GetTotalAcrescimosOPNF() {
  return 0;
}

double DUVIvUZEClass::GetTotalCancelamentosOPNF() {
  return 0;
}

double DUVIvUZEClass::GetTotalDescontosOPNF() {
  return 0;
}

std::string DUVIvUZEClass::GetNumCOOInicial() {
  return "";
}

int32_t DUVIvUZEClass::GetNumUltimoItem() {
  return 0;
}

// There is no return statement, so ErroAbstract must leave by an exception; running off the end of
// a function that returns a string is undefined behaviour. The same holds for the other
// value-returning defaults here that only call it.
std::string DUVIvUZEClass::GetDadosUltimaReducaoZ() {
  ErroAbstract("DadosUltimaReducaoZ");
}

// Returns the last state recorded in fpEstado without querying the printer, so it is only as
// recent as the last code that set the field.
DUVIvUZEEstado DUVIvUZEClass::GetEstado() {
  return fpEstado;
}

bool DUVIvUZEClass::GetGavetaAberta() {
  return false;
}

bool DUVIvUZEClass::GetPoucoPapel() {
  return false;
}

bool DUVIvUZEClass::GetHorarioVerao() {
  return false;
}

bool DUVIvUZEClass::GetArredonda() {
  return false;
}

// Unlike the neighbouring flags this one defaults to true, so a caller that waits for the cheque
// is not held up by a driver that cannot sense it.
bool DUVIvUZEClass::GetChequePronto() {
  return true;
}

// Derived, not read from the printer: the answer is true when GetIM returns something other than
// blanks. A driver that supplies its own GetIM therefore changes this answer too.
bool DUVIvUZEClass::GetParamDescontoISSQN() {
  return !platform::Trim(GetIM()).empty();
}

DUVIvUZETipoDocumento DUVIvUZEClass::GetTipoUltimoDocumento() {
  return docNenhum;
}

// The value is stored without a range check and nothing is sent to the printer. A driver whose
// device accepts only certain numbers of decimals has to limit it itself.
void DUVIvUZEClass::SetDecimaisPreco(int32_t AValue) {
  fpDecimaisPreco = AValue;
}

void DUVIvUZEClass::SetDecimaisQtd(int32_t AValue) {
  fpDecimaisQtd = AValue;
}

// The basic exchange with the device has no common form, so each driver that sends commands must
// supply it.
std::string DUVIvUZEClass::EnviaComando_ECF(const std::string& /*cmd*/) {
  ErroAbstract("EnviaComando_ECF");
}

// Printing counts as finished as soon as EmLinha(1) reports the printer on line. TempoLimite is
// passed by reference so that a driver may extend the deadline, but this default neither reads nor
// changes it.
bool DUVIvUZEClass::VerificaFimImpressao(platform::TDateTime& /*TempoLimite*/) {
  return EmLinha(1);
}

// Reading rate totals raises an error by default, whereas the non-taxed totalizers have a working
// base version built on the individual total getters.
void DUVIvUZEClass::LerTotaisAliquota() {
  ErroAbstract("LerTotaisAliquota");
}

void DUVIvUZEClass::ProgramaAliquota(const platform::Decimal& /*Aliquota*/, char /*Tipo*/, const std::string& /*Posicao*/) {
  ErroAbstract("ProgramaAliquota");
}

void DUVIvUZEClass::LerTotaisFormaPagamento() {
  ErroAbstract("LerTotaisFormaPagamento");
}

// Descricao is a non-const reference, so a driver may hand back the text it actually registered.
// Callers should not rely on the variable keeping its value; the report, receipt and unit versions
// share this form.
void DUVIvUZEClass::ProgramaFormaPagamento(std::string& /*Descricao*/, bool /*PermiteVinculado*/, const std::string& /*Posicao*/) {
  ErroAbstract("ProgramaFormaPagamento");
}

void DUVIvUZEClass::LerTotaisRelatoriosGerenciais() {
  ErroAbstract("LerTotaisRelatoriosGerenciais");
}

void DUVIvUZEClass::ProgramaRelatorioGerencial(std::string& /*Descricao*/, const std::string& /*Posicao*/) {
  ErroAbstract("ProgramaRelatóriosGerenciais");
}

void DUVIvUZEClass::LerTotaisComprovanteNaoFiscal() {
  ErroAbstract("LerTotaisComprovanteNaoFiscal");
}

void DUVIvUZEClass::ProgramaComprovanteNaoFiscal(std::string& /*Descricao*/, const std::string& /*Tipo*/, const std::string& /*Posicao*/) {
  ErroAbstract("ProgramaComprovanteNaoFiscal");
}

void DUVIvUZEClass::ProgramaUnidadeMedida(std::string& /*Descricao*/) {
  ErroAbstract("ProgramaUnidadeMedida");
}

// The steps of a sale, from opening the receipt to closing or cancelling it, have no neutral
// default. Silently doing nothing would let the caller believe that a fiscal document had been
// issued.
void DUVIvUZEClass::AbreCupom() {
  ErroAbstract("AbreCupom");
}

void DUVIvUZEClass::AbreBilhetePassagem(const std::string& /*Origem*/, const std::string& /*Destino*/, const std::string& /*UFDestino*/, const std::string& /*PassageiroNome*/, const std::string& /*PassageiroRG*/, const std::string& /*PassageiroEnd*/, DUVIvUZETipoBilhete /*Tipo*/, const std::string& /*Plataforma*/, const std::string& /*Poltrona*/, platform::TDateTime /*DataHora*/, const std::string& /*Agencia*/, const std::string& /*Linha*/) {
  ErroAbstract("AbreBilhetePassagem");
}

void DUVIvUZEClass::LegendaInmetroProximoItem() {
  ErroAbstract("LegendaInmetroProximoItem");
}

void DUVIvUZEClass::VendeItem(const std::string& /*Codigo*/, const std::string& /*Descricao*/, const std::string& /*AliquotaECF*/, const platform::Decimal& /*Qtd*/, const platform::Decimal& /*ValorUnitario*/, const platform::Decimal& /*ValorDescontoAcrescimo*/, const std::string& /*Unidade*/, const std::string& /*TipoDescontoAcrescimo*/, const std::string& /*DescontoAcrescimo*/, int32_t /*CodDepartamento*/) {
  ErroAbstract("VendeItem");
}

// The parameters carry far more tax data than VendeItem does, yet this default does not fall back
// to that simpler call. A driver supporting only VendeItem still raises an error here, so no tax
// data is dropped unnoticed.
void DUVIvUZEClass::VendeItemEx(const std::string& /*Codigo*/, const std::string& /*Descricao*/, const std::string& /*AliquotaICMS*/, const platform::Decimal& /*Qtd*/, const platform::Decimal& /*ValorUnitario*/, const platform::Decimal& /*ValorDescontoAcrescimo*/, const std::string& /*Unidade*/, const std::string& /*TipoDescontoAcrescimo*/, const std::string& /*DescontoAcrescimo*/, int32_t /*CodDepartamento*/, const std::string& /*EAN13*/, int32_t /*CasasDecimaisQtde*/, int32_t /*CasasDecimaisValor*/, char /*ArredondaTrunca*/, const std::string& /*NCM*/, const std::string& /*CFOP*/, const std::string& /*InformacaoAdicional*/, const platform::Decimal& /*TotalDosTributos*/, int32_t /*OrigemProduto*/, const std::string& /*CST_ICMS*/, int32_t /*ModalidadeBCICMS*/, const platform::Decimal& /*PercentualReducaoBCICMS*/, const std::string& /*CSOSN*/, const platform::Decimal& /*ValorBaseCalculoSN*/, const platform::Decimal& /*ValorICMSRetidoSN*/, const platform::Decimal& /*AliquotaCalculoCreditoSN*/, const platform::Decimal& /*ValorCreditoICMSSN*/, const std::string& /*ItemListaServico*/, const std::string& /*CodigoISS*/, const std::string& /*NaturezaOperacaoISS*/, const std::string& /*IndicadorIncentivoFiscalISS*/, const std::string& /*CodigoIBGE*/, int32_t /*ModalidadeBCICMSST*/, const platform::Decimal& /*PercentualMargemICMSST*/, const platform::Decimal& /*PercentualReducaoBCICMSST*/, const platform::Decimal& /*ValorReducaoBCICMSST*/, const platform::Decimal& /*AliquotaICMSST*/, const platform::Decimal& /*ValorICMSST*/, const platform::Decimal& /*ValorICMSDesonerado*/, int32_t /*MotivoDesoneracaoICMS*/, const std::string& /*CST_PIS*/, const platform::Decimal& /*BaseCalculoPIS*/, const platform::Decimal& /*AliquotaPIS*/, const platform::Decimal& /*ValorPIS*/, const platform::Decimal& /*QuantidadeVendidaPIS*/, const platform::Decimal& /*ValorAliquotaPIS*/, const std::string& /*CST_COFINS*/, const platform::Decimal& /*BaseCalculoCOFINS*/, const platform::Decimal& /*AliquotaCOFINS*/, const platform::Decimal& /*ValorCOFINS*/, const platform::Decimal& /*QuantidadeVendidaCOFINS*/, const platform::Decimal& /*ValorAliquotaCOFINS*/, const std::string& /*CEST*/) {
  ErroAbstract("VendeItemEx");
}

void DUVIvUZEClass::DescontoAcrescimoItemAnterior(const platform::Decimal& /*ValorDescontoAcrescimo*/, const std::string& /*DescontoAcrescimo*/, const std::string& /*TipoDescontoAcrescimo*/, int32_t /*NumItem*/) {
  ErroAbstract("DescontoAcrescimoItemAnterior");
}

// SubtotalizaNaoFiscal also ends up here, so a driver's version must work for non-fiscal receipts
// too or that method must be replaced as well.
void DUVIvUZEClass::SubtotalizaCupom(const platform::Decimal& /*DescontoAcrescimo*/, const std::string& /*MensagemRodape*/) {
  ErroAbstract("SubtotalizaCupom");
}

void DUVIvUZEClass::CancelaDescontoAcrescimoSubTotal(char /*TipoAcrescimoDesconto*/) {
  ErroAbstract("CancelaDescontoAcrescimoSubTotal");
}

// EfetuaPagamentoNaoFiscal forwards to this method with CodMeioPagamento 0, so a driver's version
// has to accept 0.
void DUVIvUZEClass::EfetuaPagamento(const std::string& /*CodFormaPagto*/, const platform::Decimal& /*Valor*/, const std::string& /*Observacao*/, bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  ErroAbstract("EfetuaPagamento");
}

void DUVIvUZEClass::EstornaPagamento(const std::string& /*CodFormaPagtoEstornar*/, const std::string& /*CodFormaPagtoEfetivar*/, const platform::Decimal& /*Valor*/, const std::string& /*Observacao*/) {
  ErroAbstract("EstornaPagamento");
}

void DUVIvUZEClass::FechaCupom(const std::string& /*Observacao*/, int32_t /*IndiceBMP*/) {
  ErroAbstract("FechaCupom");
}

// NumCOOCancelar can be 0, which is what CancelaNaoFiscal passes; a driver must not take that as
// the number of a document to look up.
void DUVIvUZEClass::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  ErroAbstract("CancelaCupom");
}

void DUVIvUZEClass::AumentaDescricaoItem(const std::string& /*Descricao*/) {
  ErroAbstract("AumentaDescricaoItem");
}

void DUVIvUZEClass::AutenticacaoMFD(const std::string& /*Linhas*/, const std::string& /*Texto*/) {
  ErroAbstract("AutenticacaoMFD");
}

void DUVIvUZEClass::ProgramaIdAplicativoMFD(const std::string& /*ParamAplicativo*/) {
  ErroAbstract("ProgramaIdAplicativoMFD");
}

void DUVIvUZEClass::CancelaItemVendido(int32_t /*NumItem*/) {
  ErroAbstract("CancelaItemVendido");
}

void DUVIvUZEClass::CancelaItemVendidoParcial(int32_t /*NumItem*/, const platform::Decimal& /*Quantidade*/) {
  ErroAbstract("CancelaItemVendidoParcial");
}

void DUVIvUZEClass::CancelaDescontoAcrescimoItem(int32_t /*NumItem*/, const std::string& /*TipoAcrescimoDesconto*/) {
  ErroAbstract("CancelaDescontoAcrescimoItem");
}

void DUVIvUZEClass::AbreNaoFiscal(const std::string& /*CPF_CNPJ*/, const std::string& /*Nome*/, const std::string& /*Endereco*/) {
  ErroAbstract("AbreNaoFiscal");
}

void DUVIvUZEClass::RegistraItemNaoFiscal(const std::string& /*CodCNF*/, const platform::Decimal& /*Valor*/, const std::string& /*Obs*/) {
  ErroAbstract("RegistraItemNaoFiscal");
}

// The non-fiscal steps reuse the fiscal ones, so a driver that implements the receipt methods gets
// these for free. If it has not, the error names SubtotalizaCupom and not the method that was
// called.
void DUVIvUZEClass::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) {
  SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

// This signature has no payment-means code, so 0 is filled in for it; the other arguments pass
// through unchanged.
void DUVIvUZEClass::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void DUVIvUZEClass::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  FechaCupom(Observacao, IndiceBMP);
}

// No document number is available here, so 0 is passed.
void DUVIvUZEClass::CancelaNaoFiscal() {
  CancelaCupom(0);
}

// Cancelling a single item is not forwarded to CancelaItemVendido, unlike the subtotal, payment
// and closing steps. A driver has to implement it separately.
void DUVIvUZEClass::CancelaItemNaoFiscal(int32_t /*AItem*/) {
  ErroAbstract("CancelaItemNaoFiscal");
}

// By default this runs Sangria with the same arguments and sign, so only the descriptions can tell
// the two operations apart. A driver whose device has separate commands must replace this method.
void DUVIvUZEClass::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG, int32_t IndiceBMP) {
  Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

int32_t DUVIvUZEClass::EstornaCCD(bool /*Todos*/) {
  ErroAbstract("EstornaCCD");
}

// Raises a command error whose message is built for the current model, not the ErroAbstract one.
// Callers can thus tell the user that the printer lacks the feature.
void DUVIvUZEClass::AbreGaveta() {
  GeraErro(EZUZiECFCMDInvalido(FormataModelo("A Impressora %s não manipula Gavetas")));
}

void DUVIvUZEClass::LeituraX() {
  ErroAbstract("LeituraX");
}

void DUVIvUZEClass::LeituraXSerial(std::vector<std::string>& /*Linhas*/) {
  ErroAbstract("LeituraXSerial");
}

// Fails loudly by default: a daily closing that quietly did nothing would leave the caller
// thinking the day had been closed.
void DUVIvUZEClass::ReducaoZ(platform::TDateTime /*DataHora*/) {
  ErroAbstract("ReducaoZ");
}

void DUVIvUZEClass::AbreRelatorioGerencial(int32_t /*Indice*/) {
  ErroAbstract("AbreRelatorioGerencial");
}

void DUVIvUZEClass::LinhaRelatorioGerencial(const std::string& /*Linha*/, int32_t /*IndiceBMP*/) {
  ErroAbstract("LinhaRelatorioGerencial");
}

void DUVIvUZEClass::AbreCupomVinculado(const std::string& /*COO*/, const std::string& /*CodFormaPagto*/, const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  ErroAbstract("AbreCupomVinculado");
}

void DUVIvUZEClass::LinhaCupomVinculado(const std::string& /*Linha*/) {
  ErroAbstract("LinhaCupomVinculado");
}

void DUVIvUZEClass::SegundaViaVinculado() {
  ErroAbstract("SegundaViaVinculado");
}

void DUVIvUZEClass::ReimpressaoVinculado() {
  ErroAbstract("ReimpressãoVinculado");
}

void DUVIvUZEClass::FechaRelatorio() {
  ErroAbstract("FechaRelatorio");
}

void DUVIvUZEClass::ImprimeCheque(const std::string& /*Banco*/, const platform::Decimal& /*Valor*/, const std::string& /*Favorecido*/, const std::string& /*Cidade*/, platform::TDateTime /*Data*/, const std::string& /*Observacao*/) {
  GeraErro(EZUZiECFCMDInvalido(FormataModelo("Rotina de Impressão de Cheques não implementada para Impressora %s ")));
}

void DUVIvUZEClass::CancelaImpressaoCheque() {
  ErroAbstract("CancelaImpressaoCheque");
}

// The return after GeraErro gives the function a value on the path where that call comes back. The
// defaults ending in ErroAbstract have no such line.
std::string DUVIvUZEClass::LeituraCMC7() {
  GeraErro(EZUZiECFCMDInvalido(FormataModelo("Rotina de Leitura de CMC7 de Cheques não implementada para Impressora %s ")));
  return {};
}

void DUVIvUZEClass::MudaHorarioVerao() {
  ErroAbstract("MudaHorarioVerao");
}

// This overload sets the given state, while the one without arguments takes none. The error text
// includes the parameter so that a log shows which of the two was called.
void DUVIvUZEClass::MudaHorarioVerao(bool /*EHorarioVerao*/) {
  ErroAbstract("MudaHorarioVerao(EHorarioVerao: Boolean)");
}

void DUVIvUZEClass::MudaArredondamento(bool /*Arredondar*/) {
  ErroAbstract("MudaArredondamento");
}

void DUVIvUZEClass::ImpactoAgulhas(int32_t /*NivelForca*/) {
  GeraErro(EZUZiECFCMDInvalido(FormataModelo("A Impressora %s não permite ajustar o Impacto das Agulhas")));
}

void DUVIvUZEClass::LeituraMemoriaFiscal(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/, bool /*Simplificada*/) {
  ErroAbstract("LeituraMemoriaFiscal");
}

// The range is given by reduction numbers here and by dates in the overload above, so the argument
// types decide which runs. Both report the same name in the error. A driver class that declares
// only one of them hides the other for calls made through its own type.
void DUVIvUZEClass::LeituraMemoriaFiscal(int32_t /*ReducaoInicial*/, int32_t /*ReducaoFinal*/, bool /*Simplificada*/) {
  ErroAbstract("LeituraMemoriaFiscal");
}

// Linhas is an output parameter, but this default leaves it as the caller passed it, so lines from
// an earlier reading may still be there after the error.
void DUVIvUZEClass::LeituraMemoriaFiscalSerial(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/, std::vector<std::string>& /*Linhas*/, bool /*Simplificada*/) {
  ErroAbstract("LeituraMemoriaFiscalSerial");
}

void DUVIvUZEClass::LeituraMemoriaFiscalSerial(int32_t /*ReducaoInicial*/, int32_t /*ReducaoFinal*/, std::vector<std::string>& /*Linhas*/, bool /*Simplificada*/) {
  ErroAbstract("LeituraMemoriaFiscalSerial");
}

void DUVIvUZEClass::LeituraMFDSerial(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/, std::vector<std::string>& /*Linhas*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  ErroAbstract("LeituraMFDSerial");
}

void DUVIvUZEClass::LeituraMFDSerial(int32_t /*COOInicial*/, int32_t /*COOFinal*/, std::vector<std::string>& /*Linhas*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  ErroAbstract("LeituraMFDSerial");
}

void DUVIvUZEClass::EspelhoMFD_DLL(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/, const std::string& /*NomeArquivo*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  ErroAbstract("EspelhoMFD_DLL");
}

void DUVIvUZEClass::EspelhoMFD_DLL(int32_t /*COOInicial*/, int32_t /*COOFinal*/, const std::string& /*NomeArquivo*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  ErroAbstract("EspelhoMFD_DLL");
}

void DUVIvUZEClass::ArquivoMFD_DLL(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/, const std::string& /*NomeArquivo*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/, DUVIvUZEFinalizaArqMFD /*Finalidade*/) {
  ErroAbstract("ArquivoMFD_DLL");
}

// In this form the limits are plain counters, and TipoContador says which counter they refer to.
// The date form above has no need of it.
void DUVIvUZEClass::ArquivoMFD_DLL(int32_t /*ContInicial*/, int32_t /*ContFinal*/, const std::string& /*NomeArquivo*/, const DUVIvUZETipoDocumentoSet& /*Documentos*/, DUVIvUZEFinalizaArqMFD /*Finalidade*/, DUVIvUZETipoContador /*TipoContador*/) {
  ErroAbstract("ArquivoMFD_DLL");
}

void DUVIvUZEClass::ArquivoMF_Binario_DLL(const std::string& /*NomeArquivo*/) {
  ErroAbstract("ArquivoMF_Binario_DLL");
}

void DUVIvUZEClass::ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD /*Tipo*/, const std::string& /*NomeArquivo*/, const std::string& /*StrInicial*/, const std::string& /*StrFinal*/) {
  ErroAbstract("ArquivoMFD_Binario_DLL");
}

// Deliberately a silent no-op, not an error, so callers can announce the operator on any printer.
// IdentificaPAF below does raise an error when a driver lacks it.
void DUVIvUZEClass::IdentificaOperador(const std::string& /*Nome*/) {
}

void DUVIvUZEClass::IdentificaPAF(const std::string& /*NomeVersao*/, const std::string& /*MD5*/) {
  ErroAbstract("IdentificaPAF");
}

std::string DUVIvUZEClass::RetornaInfoECF(const std::string& /*Registrador*/) {
  ErroAbstract("RetornaInfoECF");
}

// Neither the bool nor Resposta is set, because the error leaves first; callers must not read
// Resposta after a failure.
bool DUVIvUZEClass::DecodificaTexto(char /*Operacao*/, const std::string& /*Texto*/, std::string& /*Resposta*/) {
  ErroAbstract("DecodificaTexto");
}

void DUVIvUZEClass::ProgramarBitmapPromocional(int32_t /*AIndice*/, const std::string& /*APathArquivo*/, TZUZiAlinhamento /*AAlinhamento*/) {
  ErroAbstract("ProgramarBitmapPromocional");
}

// Every tag yields the same result whatever its name, and no error is raised, so a driver with
// formatting commands has to supply its own translation.
std::string DUVIvUZEClass::TraduzirTag(const std::string& /*ATag*/) {
  return "";
}

}  // namespace vx::fiscalprinter
