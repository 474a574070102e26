// generated from tools/gen/impressora_service data (operacoes.tsv); edit the data and run tools/gen/impressora_service/generate.py, not this file
// The bodies written as data and the registration block of the whole interface.
#include "printing/service/impressora_nao_fiscal_envelope.h"

namespace vx::printing {

// Answers the settings, reads and prints of the receipt printer by handing a small lambda to
// Envelope or EnvelopeSemResposta, which find the shared facade, take the locks and turn an
// exception into a failure value. The first flag opens the port before the lambda and closes it
// afterwards; the second makes the call wait for its turn among the prints. Values live on the
// facade and the objects it holds, not in this class, so what one caller sets the next one reads.
// The block at the end publishes the operations with their SOAP parameter names.
platform::AnsiString TImpressoraNaoFiscal::getPathSalvar() {
  // The path is part of the component's configuration, so the port stays untouched. A failure is
  // answered as the error's text, in the same string a path would use.
  return Envelope<platform::AnsiString>("getPathSalvar", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.Componente().Configuracoes().Arquivos().PathSalvar(); });
}

int32_t TImpressoraNaoFiscal::getAlturaCodigoBarras() {
  // A failure answers -1. That includes a port that cannot be opened: when Ativar throws, the
  // lambda never runs, although the height itself is held in memory.
  return Envelope<int32_t>("getAlturaCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.PosPrinter().ConfigBarras().Altura; });
}

bool TImpressoraNaoFiscal::getExibirResumoCanhoto() {
  // A constant: true whenever the envelope succeeds, false when it fails. The matching setter
  // stores nothing, so setting false does not change this answer.
  return Envelope<bool>("getExibirResumoCanhoto", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return true; });
}

bool TImpressoraNaoFiscal::getImprimeDescAcrescItem() {
  // DANFe(nfe) makes the receipt object on first need, so a read made before any print still finds
  // one with its initial values.
  return Envelope<bool>("getImprimeDescAcrescItem", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ImprimeDescAcrescItem; });
}

bool TImpressoraNaoFiscal::getImprimeEmUmaLinha() {
  return Envelope<bool>("getImprimeEmUmaLinha", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ImprimeEmUmaLinha(); });
}

bool TImpressoraNaoFiscal::getImprimeItens() {
  // Constant like getExibirResumoCanhoto: the answer does not depend on setImprimeItens.
  return Envelope<bool>("getImprimeItens", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return true; });
}

bool TImpressoraNaoFiscal::getImprimirDescPorc() {
  // Also constant, whatever setImprimirDescPorc was given.
  return Envelope<bool>("getImprimirDescPorc", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return true; });
}

bool TImpressoraNaoFiscal::getImprimirTotalLiquido() {
  return Envelope<bool>("getImprimirTotalLiquido", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ImprimeTotalLiquido; });
}

int32_t TImpressoraNaoFiscal::getLarguraLinhaCodigoBarras() {
  return Envelope<int32_t>("getLarguraLinhaCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.PosPrinter().ConfigBarras().LarguraLinha; });
}

int32_t TImpressoraNaoFiscal::getLinhasEntreCupons() {
  return Envelope<int32_t>("getLinhasEntreCupons", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.PosPrinter().GetLinhasEntreCupons(); });
}

bool TImpressoraNaoFiscal::getMostrarCodigoBarras() {
  return Envelope<bool>("getMostrarCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.PosPrinter().ConfigBarras().MostrarCodigo; });
}

bool TImpressoraNaoFiscal::getNFeCancelada() {
  return Envelope<bool>("getNFeCancelada", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).NFeCancelada; });
}

int32_t TImpressoraNaoFiscal::getNumCopias() {
  // May be called during a coupon job: the job lets Lock go between pieces, and with EmImpressao
  // set the envelope skips opening and closing, so the read does not shut the port under the job.
  return Envelope<int32_t>("getNumCopias", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).NumCopias(); });
}

platform::AnsiString TImpressoraNaoFiscal::getPathPDF() {
  return Envelope<platform::AnsiString>("getPathPDF", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).PathPDF(); });
}

platform::AnsiString TImpressoraNaoFiscal::getSistema() {
  return Envelope<platform::AnsiString>("getSistema", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).Sistema; });
}

int32_t TImpressoraNaoFiscal::getTamanhoFonte_DemaisCampos() {
  // The size is fixed at 10, or -1 on failure; the matching setter does not change it.
  return Envelope<int32_t>("getTamanhoFonte_DemaisCampos", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return 10; });
}

bool TImpressoraNaoFiscal::getTributosSeparadamente() {
  // Narrows the tax mode to a bool: trbSeparadamente reads true and any other mode reads false.
  return Envelope<bool>("getTributosSeparadamente", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ImprimeTributos == TdfeTributos::trbSeparadamente; });
}

int32_t TImpressoraNaoFiscal::getVelocidade() {
  // Read from the device object behind the printer, the same place setVelocidade writes to.
  return Envelope<int32_t>("getVelocidade", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.PosPrinter().Device().GetBaud(); });
}

bool TImpressoraNaoFiscal::getViaConsumidor() {
  return Envelope<bool>("getViaConsumidor", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ViaConsumidor; });
}

// Opening comes before the assignment, so when Ativar throws the old height stays. The method
// returns nothing, which leaves the failure visible only in the log; the other setters that go
// through EnvelopeSemResposta report theirs the same way.
void TImpressoraNaoFiscal::setAlturaCodigoBarras(int32_t Value) {
  EnvelopeSemResposta("setAlturaCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.PosPrinter().ConfigBarras().Altura = Value; });
}

void TImpressoraNaoFiscal::setExibirResumoCanhoto(bool Value) {
  // Accepts and drops the value, so a client that sends it gets a normal reply. The cast to void
  // just marks the parameter as deliberately unused.
  EnvelopeSemResposta("setExibirResumoCanhoto", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { (void)Value; });
}

void TImpressoraNaoFiscal::setImprimeDescAcrescItem(bool Value) {
  EnvelopeSemResposta("setImprimeDescAcrescItem", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ImprimeDescAcrescItem = Value; });
}

void TImpressoraNaoFiscal::setImprimeEmUmaLinha(bool Value) {
  // The DANFE and the SAT extract each keep their own copy of this option. Both are written here
  // so the two kinds of receipt stay alike; the getter reads the DANFE's copy only.
  EnvelopeSemResposta("setImprimeEmUmaLinha", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).SetImprimeEmUmaLinha(Value); nfe.SAT().SetImprimeEmUmaLinha(Value); });
}

void TImpressoraNaoFiscal::setImprimeItens(bool Value) {
  EnvelopeSemResposta("setImprimeItens", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { (void)Value; });
}

void TImpressoraNaoFiscal::setImprimirDescPorc(bool Value) {
  EnvelopeSemResposta("setImprimirDescPorc", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { (void)Value; });
}

void TImpressoraNaoFiscal::setImprimirTotalLiquido(bool Value) {
  EnvelopeSemResposta("setImprimirTotalLiquido", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ImprimeTotalLiquido = Value; });
}

void TImpressoraNaoFiscal::setLarguraLinhaCodigoBarras(int32_t Value) {
  EnvelopeSemResposta("setLarguraLinhaCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.PosPrinter().ConfigBarras().LarguraLinha = Value; });
}

void TImpressoraNaoFiscal::setLinhasEntreCupons(int32_t Value) {
  // Kept on the printer object rather than on the DANFE, so it is not tied to one kind of receipt.
  EnvelopeSemResposta("setLinhasEntreCupons", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.PosPrinter().SetLinhasEntreCupons(Value); });
}

void TImpressoraNaoFiscal::setMostrarCodigoBarras(bool Value) {
  EnvelopeSemResposta("setMostrarCodigoBarras", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.PosPrinter().ConfigBarras().MostrarCodigo = Value; });
}

void TImpressoraNaoFiscal::setNFeCancelada(bool Value) {
  // This flag stays on the shared DANFE object after the call, so whoever sets it for one receipt
  // must think of the next one.
  EnvelopeSemResposta("setNFeCancelada", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).NFeCancelada = Value; });
}

void TImpressoraNaoFiscal::setNumCopias(int32_t Value) {
  EnvelopeSemResposta("setNumCopias", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).SetNumCopias(Value); });
}

void TImpressoraNaoFiscal::setPathPDF(const platform::AnsiString& Value) {
  EnvelopeSemResposta("setPathPDF", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).SetPathPDF(Value); });
}

void TImpressoraNaoFiscal::setSistema(const platform::AnsiString& Value) {
  EnvelopeSemResposta("setSistema", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).Sistema = Value; });
}

void TImpressoraNaoFiscal::setSite(const platform::AnsiString& Value) {
  EnvelopeSemResposta("setSite", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).Site = Value; });
}

void TImpressoraNaoFiscal::setTamanhoFonte_DemaisCampos(int32_t Value) {
  // The value is dropped; getTamanhoFonte_DemaisCampos goes on answering 10.
  EnvelopeSemResposta("setTamanhoFonte_DemaisCampos", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { (void)Value; });
}

void TImpressoraNaoFiscal::setTributosSeparadamente(bool Value) {
  // False always stores trbNormal. Reading a mode that is neither of these two gives false, and
  // writing that false back would replace the mode with trbNormal.
  EnvelopeSemResposta("setTributosSeparadamente", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ImprimeTributos = Value ? TdfeTributos::trbSeparadamente : TdfeTributos::trbNormal; });
}

void TImpressoraNaoFiscal::setVelocidade(int32_t Value) {
  // The envelope has already opened the port when the new speed is stored and closes it right
  // after, unless a job in progress holds it open.
  EnvelopeSemResposta("setVelocidade", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.PosPrinter().Device().SetBaud(Value); });
}

void TImpressoraNaoFiscal::setViaConsumidor(bool Value) {
  EnvelopeSemResposta("setViaConsumidor", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ViaConsumidor = Value; });
}

void TImpressoraNaoFiscal::SetPathSalvar(const platform::AnsiString& Value) {
  // Works without the port, like its getter, so the folder can be set while the printer is off.
  EnvelopeSemResposta("SetPathSalvar", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.Componente().Configuracoes().Arquivos().SetPathSalvar(Value); });
}

platform::AnsiString TImpressoraNaoFiscal::getSite() {
  return Envelope<platform::AnsiString>("getSite", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).Site; });
}

enums::TEnumModeloImpressora TImpressoraNaoFiscal::getMarcaImpressora() {
  // The model is worked out from the printer object instead of being stored separately. A failure
  // answers miNenhuma.
  return Envelope<enums::TEnumModeloImpressora>("getMarcaImpressora", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return ModeloDaImpressora(nfe.PosPrinter()); });
}

void TImpressoraNaoFiscal::SetMarcaImpressora(enums::TEnumModeloImpressora Value) {
  // The one setter here that also takes Trabalho. A coupon job frees Lock between its pieces, so
  // Lock alone would let the model change halfway through the job; waiting for Trabalho puts the
  // change between two prints.
  EnvelopeSemResposta("SetMarcaImpressora", true, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { devices::TVexollZUZiHelper::SetModeloZUZiPosPrinter(nfe.PosPrinter(), Value); });
}

platform::Currency TImpressoraNaoFiscal::getVTribEst() {
  // A failure answers -1 and not 0, so it can be told apart from a tax of zero.
  return Envelope<platform::Currency>("getVTribEst", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).vTribEst; });
}

platform::Currency TImpressoraNaoFiscal::getvTribFed() {
  return Envelope<platform::Currency>("getvTribFed", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).vTribFed; });
}

platform::Currency TImpressoraNaoFiscal::getvTribMun() {
  return Envelope<platform::Currency>("getvTribMun", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).vTribMun; });
}

platform::Currency TImpressoraNaoFiscal::getvTroco() {
  return Envelope<platform::Currency>("getvTroco", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).vTroco; });
}

void TImpressoraNaoFiscal::setVTribEst(platform::Currency Value) {
  // The three tax setters leave the port closed, so the amounts can be prepared with no printer
  // answering. Their getters do open it.
  EnvelopeSemResposta("setVTribEst", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).vTribEst = Value; });
}

void TImpressoraNaoFiscal::setvTribFed(platform::Currency Value) {
  EnvelopeSemResposta("setvTribFed", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).vTribFed = Value; });
}

void TImpressoraNaoFiscal::setvTribMun(platform::Currency Value) {
  EnvelopeSemResposta("setvTribMun", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).vTribMun = Value; });
}

void TImpressoraNaoFiscal::setvTroco(platform::Currency Value) {
  // Unlike the tax setters this one opens the port first; if that fails, the former change stays
  // on the DANFE.
  EnvelopeSemResposta("setvTroco", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).vTroco = Value; });
}

bool TImpressoraNaoFiscal::getCortaPapel() {
  // The cutting option belongs to the facade itself, not to the DANFE or the printer object.
  return Envelope<bool>("getCortaPapel", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.getCortaPapel(); });
}

void TImpressoraNaoFiscal::setCortaPapel(bool Value) {
  EnvelopeSemResposta("setCortaPapel", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.setCortaPapel(Value); });
}

platform::AnsiString TImpressoraNaoFiscal::getPorta() {
  return Envelope<platform::AnsiString>("getPorta", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.getPorta(); });
}

void TImpressoraNaoFiscal::setPorta(const platform::AnsiString& Value) {
  EnvelopeSemResposta("setPorta", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.setPorta(Value); });
}

platform::AnsiString TImpressoraNaoFiscal::getIdToken() {
  // Both halves of the CSC come from the component's general configuration, so reading them does
  // not need the port.
  return Envelope<platform::AnsiString>("getIdToken", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.Componente().Configuracoes().Geral().IdCSC(); });
}

platform::AnsiString TImpressoraNaoFiscal::getToken() {
  // On failure the string holds the error's text instead of the CSC.
  return Envelope<platform::AnsiString>("getToken", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.Componente().Configuracoes().Geral().CSC(); });
}

void TImpressoraNaoFiscal::setIdToken(const platform::AnsiString& Value) {
  // The id tells which CSC is in use and the NFC-e QR code is built from both, so change it
  // together with setToken. The two calls take the lock separately, and a print can run between
  // them.
  EnvelopeSemResposta("setIdToken", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.Componente().Configuracoes().Geral().SetIdCSC(Value); });
}

void TImpressoraNaoFiscal::setToken(const platform::AnsiString& Value) {
  EnvelopeSemResposta("setToken", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.Componente().Configuracoes().Geral().SetCSC(Value); });
}

bool TImpressoraNaoFiscal::getUsaCodigoEanImpressao() {
  // Reads the facade's copy only, which matches the other two as long as changes go through the
  // setter below.
  return Envelope<bool>("getUsaCodigoEanImpressao", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.getUsaCodigoEanImpressao(); });
}

void TImpressoraNaoFiscal::setUsaCodigoEanImpressao(bool Value) {
  // The option has three holders: the facade, the DANFE and the SAT extract. Leaving one out would
  // make the getter or one kind of receipt disagree with the rest.
  EnvelopeSemResposta("setUsaCodigoEanImpressao", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.setUsaCodigoEanImpressao(Value); DANFe(nfe).ImprimeCodigoEan = Value; nfe.SAT().SetImprimeCodigoEan(Value); });
}

bool TImpressoraNaoFiscal::getExibirResumoRodape() {
  return Envelope<bool>("getExibirResumoRodape", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ExibeResumoRodape; });
}

void TImpressoraNaoFiscal::setExibirResumoRodape(bool Value) {
  EnvelopeSemResposta("setExibirResumoRodape", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ExibeResumoRodape = Value; });
}

bool TImpressoraNaoFiscal::getExibeInforAdicProduto() {
  // True only for infDescricao; other modes read as false.
  return Envelope<bool>("getExibeInforAdicProduto", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return DANFe(nfe).ExibeInforAdicProduto == TinfAdcProd::infDescricao; });
}

void TImpressoraNaoFiscal::setExibeInforAdicProduto(bool Value) {
  // The bool reaches two modes: true stores infDescricao and false stores infNenhum, replacing
  // whatever mode was there.
  EnvelopeSemResposta("setExibeInforAdicProduto", true, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { DANFe(nfe).ExibeInforAdicProduto = Value ? TinfAdcProd::infDescricao : TinfAdcProd::infNenhum; });
}

platform::AnsiString TImpressoraNaoFiscal::imprimeTextoNaoFiscal(const platform::AnsiString& pTexto) {
  // The envelope opens and closes the printer around the text and holds Trabalho, so the text
  // cannot land inside another receipt. The answer is the facade's own, or the error's text if
  // something throws.
  return Envelope<platform::AnsiString>("imprimeTextoNaoFiscal", true, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.imprimeTextoNaoFiscal(pTexto); });
}

platform::AnsiString TImpressoraNaoFiscal::ImprimirEVENTO(const platform::AnsiString& pXMLEvento, const platform::AnsiString& pXMLNota) {
  // The first flag is false because the facade's print opens the printer itself and leaves it open
  // after success. FechaAposFalha looks at the answer and closes the printer when the print
  // failed. The JSON API goes through imprimeEvento instead, which closes the printer afterwards.
  return Envelope<platform::AnsiString>("ImprimirEVENTO", false, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return FechaAposFalha(nfe, nfe.ImprimirEVENTO(pXMLEvento, pXMLNota)); });
}

void TImpressoraNaoFiscal::CortarPapel() {
  // Takes Trabalho although it prints no text: a cut in the pause between two pieces of a job
  // would split its paper.
  EnvelopeSemResposta("CortarPapel", true, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.CortarPapel(); });
}

void TImpressoraNaoFiscal::AbrirGaveta() {
  // Goes through the printer's port like a print, so it waits its turn behind one.
  EnvelopeSemResposta("AbrirGaveta", true, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { nfe.AbrirGaveta(); });
}

bool TImpressoraNaoFiscal::getAtivo() {
  // Must not open the port: opening it first would change the very state being asked for. A facade
  // that is not initialised answers false.
  return Envelope<bool>("getAtivo", false, false, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return nfe.getAtivo(); });
}

platform::AnsiString TImpressoraNaoFiscal::ImprimirExtratoCFeSAT(const platform::AnsiString& pXMLVen, const platform::AnsiString& pImpressora) {
  // The XML is decoded inside the lambda, so an exception raised there becomes the operation's
  // answer. Plain XML with the exact UTF-8 declaration passes unchanged; anything else is taken
  // for Base64. The printer follows the open and close rule of ImprimirEVENTO.
  return Envelope<platform::AnsiString>("ImprimirExtratoCFeSAT", false, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return FechaAposFalha(nfe, nfe.ImprimirExtratoCFeSAT(XMLDoArgumento(pXMLVen), pImpressora)); });
}

platform::AnsiString TImpressoraNaoFiscal::ImprimirExtratoResumidoCFeSAT(const platform::AnsiString& pXMLVen, const platform::AnsiString& pImpressora) {
  // Same path as the full extract, with the same two forms of XML accepted; only the facade's
  // print differs.
  return Envelope<platform::AnsiString>("ImprimirExtratoResumidoCFeSAT", false, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return FechaAposFalha(nfe, nfe.ImprimirExtratoResumidoCFeSAT(XMLDoArgumento(pXMLVen), pImpressora)); });
}

platform::AnsiString TImpressoraNaoFiscal::ImprimirExtratoCancelamento(const platform::AnsiString& pXMLCanc, const platform::AnsiString& pXMLVen) {
  // Both documents go to the facade just as they came, without the XMLDoArgumento step of the two
  // sale extracts.
  return Envelope<platform::AnsiString>("ImprimirExtratoCancelamento", false, true, [&]([[maybe_unused]] invoice::TWSNFe& nfe) { return FechaAposFalha(nfe, nfe.ImprimirExtratoCancelamento(pXMLCanc, pXMLVen)); });
}

// Ties each operation to the names of its SOAP parameters, listed in the order of the C++
// parameters. XML names are case sensitive, so a changed name or capital here breaks existing
// clients, and a new parameter needs its name in the same position.
VX_SOAP_OPERATIONS(TImpressoraNaoFiscal, OperacoesImpressoraNaoFiscal) {
  VX_SOAP_OP(getPathSalvar);
  VX_SOAP_OP(getAlturaCodigoBarras);
  VX_SOAP_OP(getExibirResumoCanhoto);
  VX_SOAP_OP(getImprimeDescAcrescItem);
  VX_SOAP_OP(getImprimeEmUmaLinha);
  VX_SOAP_OP(getImprimeItens);
  VX_SOAP_OP(getImprimirDescPorc);
  VX_SOAP_OP(getImprimirTotalLiquido);
  VX_SOAP_OP(getLarguraLinhaCodigoBarras);
  VX_SOAP_OP(getLinhasEntreCupons);
  VX_SOAP_OP(getMostrarCodigoBarras);
  VX_SOAP_OP(getNFeCancelada);
  VX_SOAP_OP(getNumCopias);
  VX_SOAP_OP(getPathPDF);
  VX_SOAP_OP(getSistema);
  VX_SOAP_OP(getTamanhoFonte_DemaisCampos);
  VX_SOAP_OP(getTributosSeparadamente);
  VX_SOAP_OP(getVelocidade);
  VX_SOAP_OP(getViaConsumidor);
  VX_SOAP_OP(setAlturaCodigoBarras, "Value");
  VX_SOAP_OP(setExibirResumoCanhoto, "Value");
  VX_SOAP_OP(setImprimeDescAcrescItem, "Value");
  VX_SOAP_OP(setImprimeEmUmaLinha, "Value");
  VX_SOAP_OP(setImprimeItens, "Value");
  VX_SOAP_OP(setImprimirDescPorc, "Value");
  VX_SOAP_OP(setImprimirTotalLiquido, "Value");
  VX_SOAP_OP(setLarguraLinhaCodigoBarras, "Value");
  VX_SOAP_OP(setLinhasEntreCupons, "Value");
  VX_SOAP_OP(setMostrarCodigoBarras, "Value");
  VX_SOAP_OP(setNFeCancelada, "Value");
  VX_SOAP_OP(setNumCopias, "Value");
  VX_SOAP_OP(setPathPDF, "Value");
  VX_SOAP_OP(setSistema, "Value");
  VX_SOAP_OP(setSite, "Value");
  VX_SOAP_OP(setTamanhoFonte_DemaisCampos, "Value");
  VX_SOAP_OP(setTributosSeparadamente, "Value");
  VX_SOAP_OP(setVelocidade, "Value");
  VX_SOAP_OP(setViaConsumidor, "Value");
  // The capital S is part of the published name, beside setters that start with a small one.
  VX_SOAP_OP(SetPathSalvar, "Value");
  VX_SOAP_OP(getSite);
  VX_SOAP_OP(getMarcaImpressora);
  VX_SOAP_OP(SetMarcaImpressora, "Value");
  // The capitals differ within the tax group: getVTribEst beside getvTribFed and getvTribMun. They
  // must match the method names exactly.
  VX_SOAP_OP(getVTribEst);
  VX_SOAP_OP(getvTribFed);
  VX_SOAP_OP(getvTribMun);
  VX_SOAP_OP(getvTroco);
  VX_SOAP_OP(setVTribEst, "Value");
  VX_SOAP_OP(setvTribFed, "Value");
  VX_SOAP_OP(setvTribMun, "Value");
  VX_SOAP_OP(setvTroco, "Value");
  VX_SOAP_OP(getCortaPapel);
  VX_SOAP_OP(setCortaPapel, "Value");
  VX_SOAP_OP(getPorta);
  VX_SOAP_OP(setPorta, "Value");
  VX_SOAP_OP(getIdToken);
  VX_SOAP_OP(getToken);
  VX_SOAP_OP(setIdToken, "Value");
  VX_SOAP_OP(setToken, "Value");
  VX_SOAP_OP(getUsaCodigoEanImpressao);
  VX_SOAP_OP(setUsaCodigoEanImpressao, "Value");
  VX_SOAP_OP(getExibirResumoRodape);
  VX_SOAP_OP(setExibirResumoRodape, "Value");
  VX_SOAP_OP(getExibeInforAdicProduto);
  VX_SOAP_OP(setExibeInforAdicProduto, "Value");
  // The model comes first, then port, speed, token and token id, the same order in which the JSON
  // API passes them.
  VX_SOAP_OP(InicializaImpressoNaoFiscal, "pMarcaImpressora, pPorta, pVelocidade, pToken, pIdToken");
  VX_SOAP_OP(imprimeTextoNaoFiscal, "pTexto");
  // The taxes run municipal, state, federal. The three have the same type, so names in another
  // order would put amounts under the wrong tax without any compile error.
  VX_SOAP_OP(imprimeDANFENFCe, "pXMLSefaz, pTribMun, pTribEst, pTribFed, pTextoRodape, pTroco, pImpressora");
  VX_SOAP_OP(ImprimirEVENTO, "pXMLEvento, pXMLNota");
  VX_SOAP_OP(CortarPapel);
  VX_SOAP_OP(AbrirGaveta);
  // The coupons travel as one JSON text in a single parameter, not as a SOAP structure.
  VX_SOAP_OP(ImprimirCupomDeDesconto, "pJSONCupons");
  VX_SOAP_OP(getAtivo);
  VX_SOAP_OP(Ativar);
  VX_SOAP_OP(Desativar);
  VX_SOAP_OP(ImprimirExtratoCFeSAT, "pXMLVen, pImpressora");
  VX_SOAP_OP(ImprimirExtratoResumidoCFeSAT, "pXMLVen, pImpressora");
  // The cancellation precedes the sale here, as in the method.
  VX_SOAP_OP(ImprimirExtratoCancelamento, "pXMLCanc, pXMLVen");
  // The last name belongs to the flag that the JSON API fixes at false; SOAP callers send it
  // themselves.
  VX_SOAP_OP(imprimeDANFENM, "pXMLSefaz, pTextoRodape, pTroco, pImpressora, pVemDeImpressaoDaGuarda");
}

}  // namespace vx::printing
