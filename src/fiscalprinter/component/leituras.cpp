// generated from tools/gen/ecf_componente data (leituras.tsv); edit the data and run tools/gen/ecf_componente/generate.py, not this file
#include "fiscalprinter/component/ecf.h"

#include "platform/text.h"

namespace vx::fiscalprinter {

// The label is set before the driver is asked, so a reading that throws has already been
// announced; the other readings here keep the same order. GetRodapeUF takes the date it prints
// from this one.
platform::TDateTime DUVIvUZE::GetDataHoraClass() {
  ComandoLOGSeVazio("DataHora");
  return fsECF->GetDataHora();
}

// The number stays text, as the driver returns it. GetRodapeUF relies on that: it converts the
// number itself where it needs padding and prints it unchanged elsewhere.
std::string DUVIvUZE::GetNumCupomClass() {
  ComandoLOGSeVazio("NumCupom");
  return fsECF->GetNumCupom();
}

// Text as well. GetRodapeUF converts it to a number and pads it to three digits.
std::string DUVIvUZE::GetNumECFClass() {
  ComandoLOGSeVazio("NumECF");
  return fsECF->GetNumECF();
}

std::string DUVIvUZE::GetNumLojaClass() {
  ComandoLOGSeVazio("NumLoja");
  return fsECF->GetNumLoja();
}

std::string DUVIvUZE::GetNumSerieClass() {
  ComandoLOGSeVazio("NumSerie");
  return fsECF->GetNumSerie();
}

bool DUVIvUZE::GetPoucoPapelClass() {
  ComandoLOGSeVazio("PoucoPapel");
  return fsECF->GetPoucoPapel();
}

bool DUVIvUZE::GetHorarioVeraoClass() {
  ComandoLOGSeVazio("HorarioVerao");
  return fsECF->GetHorarioVerao();
}

// Blanks around the driver's answer are removed, but punctuation inside stays. A caller that wants
// bare digits has to strip it, as GetRodapeUF does.
std::string DUVIvUZE::GetCNPJClass() {
  ComandoLOGSeVazio("CNPJ");
  return platform::Trim(fsECF->GetCNPJ());
}

// Trimmed like the CNPJ, with inner punctuation left for the caller to remove.
std::string DUVIvUZE::GetIEClass() {
  ComandoLOGSeVazio("IE");
  return platform::Trim(fsECF->GetIE());
}

std::string DUVIvUZE::GetUsuarioAtualClass() {
  ComandoLOGSeVazio("UsuarioAtual");
  return fsECF->GetUsuarioAtual();
}

platform::TDateTime DUVIvUZE::GetDataMovimentoClass() {
  ComandoLOGSeVazio("DataMovimento");
  return fsECF->GetDataMovimento();
}

platform::TDateTime DUVIvUZE::GetDataHoraUltimaReducaoZClass() {
  ComandoLOGSeVazio("DataHoraUltimaReducaoZ");
  return fsECF->GetDataHoraUltimaReducaoZ();
}

// Hands on the driver's enumeration value, so a caller compares it with the enumerators and not
// with a text.
DUVIvUZETipoDocumento DUVIvUZE::GetTipoUltimoDocumentoClass() {
  ComandoLOGSeVazio("TipoUltimoDocumento");
  return fsECF->GetTipoUltimoDocumento();
}

// The driver's text is returned as it comes. It does not pass through DecodificaLinhas, which
// serves the readings that fill a list of lines.
std::string DUVIvUZE::GetDadosReducaoZ() {
  ComandoLOGSeVazio("DadosReducaoZ");
  return fsECF->GetDadosReducaoZ();
}

// Like GetDadosReducaoZ, this gives the driver's text without any parsing or decoding.
std::string DUVIvUZE::GetDadosUltimaReducaoZ() {
  ComandoLOGSeVazio("DadosUltimaReducaoZ");
  return fsECF->GetDadosUltimaReducaoZ();
}

// From here on the readings use ComandoLOG in place of ComandoLOGSeVazio. Keep the difference when
// adding a reading, since the two are separate logging calls.
std::string DUVIvUZE::GetNumCROClass() {
  ComandoLOG("NumCRO");
  return fsECF->GetNumCRO();
}

std::string DUVIvUZE::GetNumCCFClass() {
  ComandoLOG("NumCCF");
  return fsECF->GetNumCCF();
}

std::string DUVIvUZE::GetNumGNFCClass() {
  ComandoLOG("NumGNFC");
  return fsECF->GetNumGNFC();
}

std::string DUVIvUZE::GetNumGNFClass() {
  ComandoLOG("NumGNF");
  return fsECF->GetNumGNF();
}

std::string DUVIvUZE::GetNumGRGClass() {
  ComandoLOG("NumGRG");
  return fsECF->GetNumGRG();
}

std::string DUVIvUZE::GetNumCDCClass() {
  ComandoLOG("NumCDC");
  return fsECF->GetNumCDC();
}

std::string DUVIvUZE::GetNumCFCClass() {
  ComandoLOG("NumCFC");
  return fsECF->GetNumCFC();
}

std::string DUVIvUZE::GetNumCFDClass() {
  ComandoLOG("NumCFD");
  return fsECF->GetNumCFD();
}

std::string DUVIvUZE::GetNumNCNClass() {
  ComandoLOG("NumNCN");
  return fsECF->GetNumNCN();
}

std::string DUVIvUZE::GetNumCCDCClass() {
  ComandoLOG("NumCCDC");
  return fsECF->GetNumCCDC();
}

std::string DUVIvUZE::GetNumSerieMFDClass() {
  ComandoLOG("NumSerieMFD");
  return fsECF->GetNumSerieMFD();
}

std::string DUVIvUZE::GetNumVersaoClass() {
  ComandoLOG("NumVersao");
  return fsECF->GetNumVersao();
}

// A count, yet returned as text like the other counters, so it must be converted before any
// arithmetic or comparison by size.
std::string DUVIvUZE::GetNumReducoesZRestantesClass() {
  ComandoLOG("NumReducoesZRestantes");
  return fsECF->GetNumReducoesZRestantes();
}

std::string DUVIvUZE::GetNumCOOInicialClass() {
  ComandoLOG("NumCOOInicial");
  return fsECF->GetNumCOOInicial();
}

std::string DUVIvUZE::GetNumCRZClass() {
  ComandoLOG("NumCRZ");
  return fsECF->GetNumCRZ();
}

// The one counter here that comes back as a number and needs no conversion.
int32_t DUVIvUZE::GetNumUltimoItemClass() {
  ComandoLOG("NumUltimoItem");
  return fsECF->GetNumUltimoItem();
}

// Trimmed like the CNPJ and the IE, so blanks alone come back as an empty string.
std::string DUVIvUZE::GetIMClass() {
  ComandoLOG("IM");
  return platform::Trim(fsECF->GetIM());
}

platform::TDateTime DUVIvUZE::GetDataHoraSBClass() {
  ComandoLOG("DataHoraSB");
  return fsECF->GetDataHoraSB();
}

std::string DUVIvUZE::GetSubModeloECFClass() {
  ComandoLOG("SubModeloECF");
  return fsECF->GetSubModeloECF();
}

std::string DUVIvUZE::GetPAFClass() {
  ComandoLOG("PAF");
  return fsECF->GetPAF();
}

// The label carries the suffix "Class", unlike the other labels here, which matters when searching
// a log for this reading.
bool DUVIvUZE::GetParamDescontoISSQNClass() {
  ComandoLOG("ParamDescontoISSQNClass");
  return fsECF->GetParamDescontoISSQN();
}

// Returns the driver's shared pointer, not a copy of the totals. The caller shares ownership, so
// the object stays alive while the pointer is held, and a change made through it is seen by every
// other holder.
std::shared_ptr<DUVIvUZETotalizadoresNaoTributados> DUVIvUZE::GetTotalizadoresNaoTributadosClass() {
  ComandoLOG("TotalizadoresNaoTributados");
  return fsECF->GetTotalizadoresNaoTributados();
}

// Like the other amounts below, the driver's value is rounded to two decimals and returned as a
// double. A caller that adds up several of them should round the sum again, because a double
// cannot hold most cent values exactly.
double DUVIvUZE::GetTotalAcrescimosClass() {
  ComandoLOG("TotalAcrescimos");
  return ArredondaPar(fsECF->GetTotalAcrescimos(), 2);
}

double DUVIvUZE::GetTotalCancelamentosClass() {
  ComandoLOG("TotalCancelamentos");
  return ArredondaPar(fsECF->GetTotalCancelamentos(), 2);
}

// A separate driver reading from TotalCancelamentos; neither total is computed from the other
// here.
double DUVIvUZE::GetTotalCancelamentosEmAbertoClass() {
  ComandoLOG("TotalCancelamentosEmAberto");
  return ArredondaPar(fsECF->GetTotalCancelamentosEmAberto(), 2);
}

double DUVIvUZE::GetTotalDescontosClass() {
  ComandoLOG("TotalDescontos");
  return ArredondaPar(fsECF->GetTotalDescontos(), 2);
}

double DUVIvUZE::GetTotalTrocoClass() {
  ComandoLOG("TotalTroco");
  return ArredondaPar(fsECF->GetTotalTroco(), 2);
}

double DUVIvUZE::GetTotalSubstituicaoTributariaClass() {
  ComandoLOG("TotalSubstituicaoTributaria");
  return ArredondaPar(fsECF->GetTotalSubstituicaoTributaria(), 2);
}

double DUVIvUZE::GetTotalIsencaoClass() {
  ComandoLOG("TotalIsencao");
  return ArredondaPar(fsECF->GetTotalIsencao(), 2);
}

double DUVIvUZE::GetTotalNaoFiscalClass() {
  ComandoLOG("TotalNaoFiscal");
  return ArredondaPar(fsECF->GetTotalNaoFiscal(), 2);
}

double DUVIvUZE::GetTotalNaoTributadoClass() {
  ComandoLOG("TotalNaoTributado");
  return ArredondaPar(fsECF->GetTotalNaoTributado(), 2);
}

// The ISSQN totals are readings of their own, with their own labels. Nothing here adds them to the
// totals without that suffix, so a caller that wants both has to ask for both.
double DUVIvUZE::GetTotalAcrescimosISSQNClass() {
  ComandoLOG("TotalAcrescimosISSQN");
  return ArredondaPar(fsECF->GetTotalAcrescimosISSQN(), 2);
}

double DUVIvUZE::GetTotalCancelamentosISSQNClass() {
  ComandoLOG("TotalCancelamentosISSQN");
  return ArredondaPar(fsECF->GetTotalCancelamentosISSQN(), 2);
}

double DUVIvUZE::GetTotalDescontosISSQNClass() {
  ComandoLOG("TotalDescontosISSQN");
  return ArredondaPar(fsECF->GetTotalDescontosISSQN(), 2);
}

// The OPNF totals follow the same pattern: asked separately, rounded to the cent and not included
// in the other totals by this code.
double DUVIvUZE::GetTotalAcrescimosOPNFClass() {
  ComandoLOG("TotalAcrescimosOPNF");
  return ArredondaPar(fsECF->GetTotalAcrescimosOPNF(), 2);
}

double DUVIvUZE::GetTotalCancelamentosOPNFClass() {
  ComandoLOG("TotalCancelamentosOPNF");
  return ArredondaPar(fsECF->GetTotalCancelamentosOPNF(), 2);
}

double DUVIvUZE::GetTotalDescontosOPNFClass() {
  ComandoLOG("TotalDescontosOPNF");
  return ArredondaPar(fsECF->GetTotalDescontosOPNF(), 2);
}

double DUVIvUZE::GetTotalSubstituicaoTributariaISSQNClass() {
  ComandoLOG("TotalSubstituicaoTributariaISSQN");
  return ArredondaPar(fsECF->GetTotalSubstituicaoTributariaISSQN(), 2);
}

double DUVIvUZE::GetTotalIsencaoISSQNClass() {
  ComandoLOG("TotalIsencaoISSQN");
  return ArredondaPar(fsECF->GetTotalIsencaoISSQN(), 2);
}

double DUVIvUZE::GetTotalNaoTributadoISSQNClass() {
  ComandoLOG("TotalNaoTributadoISSQN");
  return ArredondaPar(fsECF->GetTotalNaoTributadoISSQN(), 2);
}

// Read from the driver as one figure and rounded to the cent, not summed from the totals above.
double DUVIvUZE::GetVendaBrutaClass() {
  ComandoLOG("VendaBruta");
  return ArredondaPar(fsECF->GetVendaBruta(), 2);
}

// Asks the driver on every call and keeps no state, so it can be polled while waiting for the
// answer to change.
bool DUVIvUZE::GetChequeProntoClass() {
  ComandoLOG("ChequePronto");
  return fsECF->GetChequePronto();
}

}  // namespace vx::fiscalprinter
