#include "fiscalprinter/driver/rodape.h"

#include "platform/text.h"

namespace vx::fiscalprinter {

void DUVIvUZERodape::SetMD5(const std::string& valor) {
  if (valor == fsMD5) return;
  std::string resto = valor;
  for (const char* prefixo : {"MD-5:", "MD5:", "MD5"}) {
    if (platform::StartsWithText(resto, prefixo)) {
      resto.erase(0, std::string(prefixo).size());
      break;
    }
  }
  fsMD5 = resto;
}

void DUVIvUZERodape::Clear() {
  Dav.clear();
  DavFarm.clear();
  DavOs.clear();
  PreVenda.clear();
  NF.clear();
  auto& r = Restaurante();
  r.Imprimir = false;
  r.CER = 0;
  r.COO = 0;
  r.ECF.clear();
  NotaLegalDF().ValorICMS = 0;
  NotaLegalDF().ValorISS = 0;
  auto& i = Imposto();
  i.ValorAproximado = i.ValorAproximadoFederal = i.ValorAproximadoEstadual = i.ValorAproximadoMunicipal = 0;
  i.Fonte.clear();
  i.Chave.clear();
  i.ModoCompacto = false;
}

}  // namespace vx::fiscalprinter
