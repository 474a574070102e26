/*
 * Builds one card request in two forms at once: each setter keeps the typed value in its own field
 * and writes its text into Conteudo under a fixed line number, always at index 0. FInformacao is a
 * scratch converter shared by the number, amount, date and time setters, so its content matters
 * only until the next write. Values stay until Clear, which has to separate one request from the
 * next.
 */
#include "payment/gateways/tefd_req.h"

#include "payment/gateways/valor_tef.h"
#include "platform/text.h"

namespace vx::payment::gateways {

void TZUZiTEFDReq::Clear() {
  // FInformacao is not reset, as each setter that uses it fills it first.
  Conteudo.Clear();
  FHeader.clear();
  FID = 0;
  FDocumentoVinculado.clear();
  FValorTotal = platform::Decimal::DeInteiro(0);
  FMoeda = 0;
  FCMC7.clear();
  FTipoPessoa = 'F';
  FDocumentoPessoa.clear();
  FDataCheque = 0;
  FRede.clear();
  FNSU.clear();
  FCodigoAutorizacaoTransacao.clear();
  FDataHoraTransacaoComprovante = 0;
  FFinalizacao.clear();
  for (auto& campo : FCheque) campo.clear();
  FDadosAdicionais.clear();
}

void TZUZiTEFDReq::SetHeader(const std::string& pValor) {
  FHeader = pValor;
  Conteudo.GravaInformacao(0, 0, pValor);
}

void TZUZiTEFDReq::SetID(int32_t pValor) {
  FID = pValor;
  FInformacao.SetAsInteger(pValor);
  Conteudo.GravaInformacao(1, 0, FInformacao);
}

void TZUZiTEFDReq::SetDocumentoVinculado(const std::string& pValor) {
  FDocumentoVinculado.clear();
  // Only ASCII digits are kept, in the field as in the line: "12-34/A" becomes "1234".
  for (char c : pValor)
    if (c >= '0' && c <= '9') FDocumentoVinculado += c;
  Conteudo.GravaInformacao(2, 0, FDocumentoVinculado);
}

void TZUZiTEFDReq::SetValorTotal(const platform::Decimal& pValor) {
  // Whole cents, at least three digits ("005"); no cents at all writes no line.
  const std::string texto = EscreveValorTEF(pValor, devices::TCampoId::TEFIntpos);
  FValorTotal = pValor;
  // "000" and "-000" count as no amount, while "005" stays; FValorTotal keeps the given value
  // either way.
  FInformacao.SetAsString(texto.find_first_not_of("-0") == std::string::npos ? "" : texto);
  Conteudo.GravaInformacao(3, 0, FInformacao);
}

void TZUZiTEFDReq::SetMoeda(int32_t pValor) {
  FMoeda = pValor;
  Conteudo.GravaInformacao(4, 0, std::to_string(pValor));
}

void TZUZiTEFDReq::SetCMC7(const std::string& pValor) {
  FCMC7 = pValor;
  Conteudo.GravaInformacao(5, 0, pValor);
}

void TZUZiTEFDReq::SetTipoPessoa(char pValor) {
  FTipoPessoa = pValor;
  // '\0' stands for no type and becomes an empty text, not a text holding a null character.
  Conteudo.GravaInformacao(6, 0, pValor == '\0' ? std::string() : std::string(1, pValor));
}

void TZUZiTEFDReq::SetDocumentoPessoa(const std::string& pValor) {
  FDocumentoPessoa = pValor;
  Conteudo.GravaInformacao(7, 0, pValor);
}

void TZUZiTEFDReq::SetDataCheque(platform::TDateTime pValor) {
  FDataCheque = pValor;
  FInformacao.SetAsDate(pValor);
  Conteudo.GravaInformacao(8, 0, FInformacao);
}

void TZUZiTEFDReq::SetRede(const std::string& pValor) {
  FRede = pValor;
  Conteudo.GravaInformacao(10, 0, pValor);
}

void TZUZiTEFDReq::SetNSU(const std::string& pValor) {
  FNSU = platform::Trim(pValor);
  Conteudo.GravaInformacao(12, 0, FNSU);
}

void TZUZiTEFDReq::SetCodigoAutorizacaoTransacao(const std::string& pValor) {
  FCodigoAutorizacaoTransacao = platform::Trim(pValor);
  Conteudo.GravaInformacao(13, 0, FCodigoAutorizacaoTransacao);
}

void TZUZiTEFDReq::SetDataHoraTransacaoComprovante(platform::TDateTime pValor) {
  FDataHoraTransacaoComprovante = pValor;
  FInformacao.SetAsDate(pValor);
  Conteudo.GravaInformacao(22, 0, FInformacao);
  FInformacao.SetAsTime(pValor);
  Conteudo.GravaInformacao(23, 0, FInformacao);
}

void TZUZiTEFDReq::SetFinalizacao(const std::string& pValor) {
  FFinalizacao = pValor;
  Conteudo.GravaInformacao(27, 0, pValor);
}

void TZUZiTEFDReq::SetCampoCheque(int pIndice, const std::string& pValor) {
  FCheque[pIndice] = pValor;
  Conteudo.GravaInformacao(33 + pIndice, 0, pValor);
}

void TZUZiTEFDReq::SetDadosAdicionais(const std::string& pValor) {
  FDadosAdicionais = pValor;
  Conteudo.GravaInformacao(41, 0, pValor);
}

}  // namespace vx::payment::gateways
