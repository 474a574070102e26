// The drawer, the cheque station, the raw command, the identification of the point-of-sale
// application to the printer and the signing of the fiscal files the component writes.
#include <exception>

#include "core/settings/format_settings.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/files/ead.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

void DUVIvUZE::AbreGaveta() {
  ComandoLOG("AbreGaveta");
  fsECF->AbreGaveta();
}

void DUVIvUZE::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                             const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) {
  const std::string obs = UmaLinha(Observacao);
  ExigeValorFinito(Valor, "Valor");
  const platform::Decimal valor = ArredondaPar(Valor, 2);
  // A cheque's amount has no sign on any printer: a negative one is refused before the driver,
  // which would print its magnitude.
  EscreveCampoECF(valor, devices::CampoNumerico(devices::TCampoId::ChequeComum));
  ComandoLOG("ImprimeCheque( " + Banco + " , " + TextoDoValor(valor) + " , " + Favorecido + " , " + Cidade +
             " , " + core::DateToStr(Data) + " , " + obs + " )");
  fsECF->ImprimeCheque(Banco, valor, Favorecido, Cidade, Data, obs);
}

void DUVIvUZE::CancelaImpressaoCheque() {
  ComandoLOG("CancelaImpressaoCheque");
  fsECF->CancelaImpressaoCheque();
}

std::string DUVIvUZE::LeituraCMC7() {
  ComandoLOG("LeituraCMC7");
  return fsECF->LeituraCMC7();
}

std::string DUVIvUZE::EnviaComando(const std::string& cmd, int32_t lTimeOut) {
  ComandoLOG("EnviaComando( " + platform::AnsiToUtf8(cmd) + ", " + std::to_string(lTimeOut) + " )");
  return fsECF->EnviaComando(cmd, lTimeOut);
}

void DUVIvUZE::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  ComandoLOG("IdentificaPAF(" + NomeVersao + " , " + MD5 + ")");
  const std::string md5Texto = platform::Trim(MD5).empty() ? std::string() : "MD-5:" + SemPrefixoMD5(MD5);
  DUVIvUZERodape& rodape = InfoRodapeCupom();
  try {
    if (rodape.NotaLegalDF().Imprimir) {
      // Nota Legal prints the digest in the coupon footer; the printer keeps none.
      try {
        fsECF->IdentificaPAF("", "");
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the footer carries it anyway
      }
      rodape.SetMD5(MD5);
    } else {
      fsECF->IdentificaPAF(NomeVersao, md5Texto);
    }
  } catch (const std::exception&) {
    rodape.SetMD5(MD5);
  }
}

std::string DUVIvUZE::RetornaInfoECF(const std::string& Registrador) {
  ComandoLOG("RetornaInfoECF(" + Registrador + ")");
  return fsECF->RetornaInfoECF(Registrador);
}

}  // namespace vx::fiscalprinter
