/*
 * Deciphers a state's CSRT on request and keeps the records in a map by state code, where the last
 * one added wins.
 */
#include "core/config/middleware_ini.h"

#include "core/security/config_cipher.h"

namespace vx::core {

std::string TCSRT::CSRTDecrypt() const { return DescriptografaTextoSegur(CSRT); }

void TListaCSRT::AddOrSetValue(const std::string& pUF, std::shared_ptr<TCSRT> pCSRT) { FItens[pUF] = std::move(pCSRT); }

std::shared_ptr<TCSRT> TListaCSRT::GetItem(const std::string& pUF) const {
  auto it = FItens.find(pUF);
  return it == FItens.end() ? nullptr : it->second;
}

bool TListaCSRT::GetItem(const std::string& pUF, std::shared_ptr<TCSRT>& pCSRT) const {
  // An unknown state also sets the caller's pointer to null.
  pCSRT = GetItem(pUF);
  return pCSRT != nullptr;
}

}  // namespace vx::core
