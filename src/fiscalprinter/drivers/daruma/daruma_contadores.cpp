// The Daruma counters, totals and identification getters: each is one register of the MFD
// printers or a slice of a status answer of the older ones, as the getter table says.
#include <string>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Pairs a status command with the bytes its answer must begin with. ConsultaTexto compares the two
// before slicing, so a refusal or a different answer reads as empty instead of as wrong digits.
struct DarumaStatus {
  const char* Comando;
  const char* Prefixo;
};

// Where a getter reads on one family: 'R' a register (a slice of it when Posicao > 0), 'S' a
// slice of a status answer, 'T' the sum of the non-taxed totalisers of Prefixo, 'V' empty,
// 'Z' zero, 'B' the driver base's value, 'C' the driver's own code.
struct DarumaFonte {
  char Tipo;
  int16_t Registro;
  // Index into kDarumaStatus, looked at only for kind 'S'.
  int8_t Status;
  // Counted from 1, which leaves 0 free to mean the whole register.
  int16_t Posicao;
  int16_t Tamanho;
  // The getter answers empty, without asking the printer, when the firmware number is 344 or lower
  // or cannot be read.
  bool So345;
  const char* Prefixo;
};

#include "fiscalprinter/drivers/daruma/daruma_consultas.inc"

}  // namespace

// The table's row is the getter and its column the family: 0 for MFD, 1 for FS-2000, 2 for the
// others. The index is not checked, so callers must pass one of the dc constants. Kinds without a
// text here, 'T' among them, end as an empty string.
std::string DUVIvUZEDaruma::ConsultaTexto(int consulta) {
  const DarumaFonte& f = kDarumaConsultas[consulta][fpMFD ? 0 : Fs2000() ? 1 : 2];
  switch (f.Tipo) {
    case 'R': {
      const std::string r = RetornaInfoECF(std::to_string(f.Registro));
      return f.Posicao > 0 ? DarumaTrecho(r, static_cast<size_t>(f.Posicao), static_cast<size_t>(f.Tamanho)) : r;
    }
    case 'S': {
      // The totals and identification of the older printers came with firmware 345.
      if (f.So345 && VersaoNumero(0) <= 344) return "";
      const DarumaStatus& s = kDarumaStatus[f.Status];
      // The dsF4 answer comes through GetRet244; the other statuses are asked of the printer on
      // each call.
      const std::string r = f.Status == dsF4 ? GetRet244() : EnviaComando(s.Comando);
      // An answer shorter than the prefix also compares as different, so an empty answer ends here
      // too.
      if (r.compare(0, std::char_traits<char>::length(s.Prefixo), s.Prefixo) != 0) return "";
      return DarumaTrecho(r, static_cast<size_t>(f.Posicao), static_cast<size_t>(f.Tamanho));
    }
    case 'Z':
      return "0";
    default:
      return "";
  }
}

// Only 'T' is worked out here, and its totalisers must be read before they are summed. Every other
// kind goes through ConsultaTexto and is converted from its text.
double DUVIvUZEDaruma::ConsultaValor(int consulta) {
  const DarumaFonte& f = kDarumaConsultas[consulta][fpMFD ? 0 : Fs2000() ? 1 : 2];
  if (f.Tipo == 'T') {
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(f.Prefixo);
  }
  return DarumaCentesimos(ConsultaTexto(consulta));
}

// --- counters ------------------------------------------------------------------------------------

std::string DUVIvUZEDaruma::GetNumCupom() {
  // The number kept by AbreCupom spares a reading. Operations that issue another document clear
  // fsNumCupom, and register 26 is asked from then on.
  if (fpMFD) return !fsNumCupom.empty() ? platform::Trim(fsNumCupom) : RetornaInfoECF("26");
  if (Fs2000()) {
    if (!fsNumCupom.empty()) return fsNumCupom;
    const std::string r = EnviaComando("\x1B\xEB");
    return r.compare(0, 1, ":") == 0 ? DarumaDigitos(DarumaNumero(r, 8, 6), 6) : "";
  }
  const std::string r = EnviaComando("\x1B\xEF");
  if (r.compare(0, 3, ":\x1B\xEF") != 0) return "";
  // "2" at character 8: no document open, the counter already names the next one.
  return DarumaDigitos(DarumaNumero(r, 9, 6) - (DarumaTrecho(r, 8, 1) == "2" ? 1 : 0), 6);
}

// Outside the MFD family the coupon number stands in for the CCF.
std::string DUVIvUZEDaruma::GetNumCCF() {
  if (fpMFD) return !fsNumCCF.empty() ? fsNumCCF : RetornaInfoECF("30");
  return GetNumCupom();
}

// These getters keep nothing in a field: each call goes back to the table and its source.
std::string DUVIvUZEDaruma::GetNumReducoesZRestantes() { return ConsultaTexto(dcNumReducoesZRestantes); }
std::string DUVIvUZEDaruma::GetNumGNF() { return ConsultaTexto(dcNumGNF); }
std::string DUVIvUZEDaruma::GetNumGRG() { return ConsultaTexto(dcNumGRG); }
std::string DUVIvUZEDaruma::GetNumCDC() { return ConsultaTexto(dcNumCDC); }
std::string DUVIvUZEDaruma::GetNumCFC() { return ConsultaTexto(dcNumCFC); }
std::string DUVIvUZEDaruma::GetNumSerieMFD() { return ConsultaTexto(dcNumSerieMFD); }
std::string DUVIvUZEDaruma::GetNumCRZ() { return ConsultaTexto(dcNumCRZ); }

std::string DUVIvUZEDaruma::GetNumECF() {
  // Read once and kept. A blank answer is not taken as final: the next call asks again.
  if (platform::Trim(fsNumECF).empty()) fsNumECF = ConsultaTexto(dcNumECF);
  return fsNumECF;
}

std::string DUVIvUZEDaruma::GetNumLoja() {
  if (!fpMFD) return DUVIvUZEClass::GetNumLoja();
  if (platform::Trim(fsNumLoja).empty()) fsNumLoja = ConsultaTexto(dcNumLoja);
  return fsNumLoja;
}

std::string DUVIvUZEDaruma::GetNumCRO() {
  // Only the FS-2000 reuses the kept value; the other families read the CRO again on every call.
  if (fpMFD || !Fs2000() || platform::Trim(fsNumCRO).empty()) fsNumCRO = ConsultaTexto(dcNumCRO);
  return fsNumCRO;
}

std::string DUVIvUZEDaruma::GetNumSerie() {
  if (fpMFD || Fs2000()) return ConsultaTexto(dcNumSerie);
  const std::string r = EnviaComando("\x1B\xEC");
  if (r.compare(0, 2, ":V") != 0) return "";
  // The serial number starts right after ":V". It has 8 characters with firmware above 344 and 6
  // otherwise, including when the version cannot be read and counts as 0.
  return DarumaTrecho(r, 3, VersaoNumero(0) > 344 ? 8 : 6);
}

std::string DUVIvUZEDaruma::GetNumCOOInicial() {
  // Register 27 plus one, without zeros on the left: 000150 gives "151".
  if (fpMFD) return std::to_string(InteiroECF(RetornaInfoECF("27")) + 1);
  return ConsultaTexto(dcNumCOOInicial);
}

int32_t DUVIvUZEDaruma::GetNumUltimoItem() {
  // VendeItem keeps the last item number and AbreCupom sets it back to 0. At 0 the printer is
  // asked, which covers a coupon this object did not sell on.
  if (fpMFD) return fsNumUltimoItem > 0 ? fsNumUltimoItem : DarumaNumero(RetornaInfoECF("58"), 1, 9);
  if (!Fs2000()) return 0;
  const std::string r = EnviaComando("\x1B\xEB");
  return r.compare(0, 1, ":") == 0 ? DarumaNumero(r, 14, 3) : 0;
}

std::string DUVIvUZEDaruma::GetSubModeloECF() {
  // Only the MFD printers are asked, and only while the field is blank; the others return the
  // field as it stands.
  if (fpMFD && platform::Trim(fsSubModeloECF).empty()) fsSubModeloECF = platform::Trim(RetornaInfoECF("81"));
  return fsSubModeloECF;
}

// --- totals --------------------------------------------------------------------------------------

double DUVIvUZEDaruma::GetGrandeTotal() { return ConsultaValor(dcGrandeTotal); }

double DUVIvUZEDaruma::GetVendaBruta() {
  const double gt = GetGrandeTotal();
  // Both readings are doubles, so the difference is rounded to cents to drop the binary residue of
  // the subtraction.
  return core::RoundWithDec(2, gt - ConsultaValor(dcGrandeTotalInicial));
}

// The totals below take their source and family from the table through ConsultaValor, so a change
// of register or position belongs there and not in these methods.
double DUVIvUZEDaruma::GetTotalDescontos() { return ConsultaValor(dcTotalDescontos); }
double DUVIvUZEDaruma::GetTotalAcrescimos() { return ConsultaValor(dcTotalAcrescimos); }
double DUVIvUZEDaruma::GetTotalCancelamentos() { return ConsultaValor(dcTotalCancelamentos); }
double DUVIvUZEDaruma::GetTotalDescontosISSQN() { return ConsultaValor(dcTotalDescontosISSQN); }
double DUVIvUZEDaruma::GetTotalAcrescimosISSQN() { return ConsultaValor(dcTotalAcrescimosISSQN); }
double DUVIvUZEDaruma::GetTotalCancelamentosISSQN() { return ConsultaValor(dcTotalCancelamentosISSQN); }
double DUVIvUZEDaruma::GetTotalDescontosOPNF() { return ConsultaValor(dcTotalDescontosOPNF); }
double DUVIvUZEDaruma::GetTotalAcrescimosOPNF() { return ConsultaValor(dcTotalAcrescimosOPNF); }
double DUVIvUZEDaruma::GetTotalCancelamentosOPNF() { return ConsultaValor(dcTotalCancelamentosOPNF); }
double DUVIvUZEDaruma::GetTotalTroco() { return ConsultaValor(dcTotalTroco); }
double DUVIvUZEDaruma::GetTotalIsencao() { return ConsultaValor(dcTotalIsencao); }
double DUVIvUZEDaruma::GetTotalNaoTributado() { return ConsultaValor(dcTotalNaoTributado); }
double DUVIvUZEDaruma::GetTotalSubstituicaoTributaria() { return ConsultaValor(dcTotalSubstituicaoTributaria); }
double DUVIvUZEDaruma::GetTotalIsencaoISSQN() { return ConsultaValor(dcTotalIsencaoISSQN); }
double DUVIvUZEDaruma::GetTotalNaoTributadoISSQN() { return ConsultaValor(dcTotalNaoTributadoISSQN); }
double DUVIvUZEDaruma::GetTotalSubstituicaoTributariaISSQN() {
  return ConsultaValor(dcTotalSubstituicaoTributariaISSQN);
}

// --- identification ------------------------------------------------------------------------------

std::string DUVIvUZEDaruma::GetCNPJ() { return ConsultaTexto(dcCNPJ); }
std::string DUVIvUZEDaruma::GetIE() { return ConsultaTexto(dcIE); }
std::string DUVIvUZEDaruma::GetIM() { return ConsultaTexto(dcIM); }
std::string DUVIvUZEDaruma::GetCliche() { return ConsultaTexto(dcCliche); }

// The MFD register is read on every call. The older printers other than the FS-2000 have their
// slots walked once, and the result is kept; the FS-2000 only returns the field.
std::string DUVIvUZEDaruma::GetUsuarioAtual() {
  if (fpMFD) {
    fsUsuarioAtual = RetornaInfoECF("94");
  } else if (!Fs2000() && VersaoNumero(0) > 344 && fsUsuarioAtual.empty()) {
    // The users are programmed in order: the first free slot follows the current one.
    for (int32_t n = 1; n <= 50; ++n) {
      const std::string r = EnviaComando("\x1B\xFB" + DarumaDigitos(n, 2));
      if (r.compare(0, 1, ":") == 0 && DarumaTrecho(r, 2, 2) == "??") {
        // If slot 04 is the first free one, the current user is "03"; if slot 01 is free, the
        // answer is "00". With all 50 slots taken the field stays empty and the next call walks
        // them again.
        fsUsuarioAtual = DarumaDigitos(n - 1, 2);
        break;
      }
    }
  }
  return fsUsuarioAtual;
}

}  // namespace vx::fiscalprinter
