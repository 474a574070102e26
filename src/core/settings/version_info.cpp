/*
 * Keeps the version numbers in one static structure behind a lock; TSobreVendaro objects hold no
 * data and only read or write that structure. Constructing an object stores the build values, so a
 * new object resets what was set before for the whole process. The helper functions ignore the
 * object they are given and go through GetInstance, whose first call makes sure the build values
 * have been stored.
 */
#include "core/settings/version_info.h"

#include <cstdio>
#include <mutex>

namespace vx::core {
namespace {

// Until a TSobreVendaro is constructed the texts are empty and the numbers 0.
struct VersionValues {
  std::mutex Lock;
  std::string SistemaVersao;
  int32_t SistemaRelease = 0, SistemaBuild = 0, BancoVersao = 0, BancoRelease = 0, PreparacaoMinima = 0;
  std::string DescricaoVersao;
};

// A function-local static is created on first use, so it is ready even when another static object
// asks for a version during start-up.
VersionValues& Values() {
  static VersionValues v;
  return v;
}

// The member pointer picks the field, so one template serves text and numbers. It returns a copy
// made under the lock; a reference would be read after the lock is released.
template <class T>
T Read(T VersionValues::*field) {
  auto& v = Values();
  std::lock_guard lock(v.Lock);
  return v.*field;
}

// The lock covers one field at a time; setting several fields takes it once for each. T is deduced
// from both arguments, so the value must have exactly the field's type.
template <class T>
void Write(T VersionValues::*field, T value) {
  auto& v = Values();
  std::lock_guard lock(v.Lock);
  v.*field = std::move(value);
}

}  // namespace

TSobreVendaro::TSobreVendaro() {
  SetSistemaVersao("6.7");
  SetSistemaRelease(8);
  SetSistemaBuild(1617);
  SetBancoVersao(254);
  SetBancoRelease(8);
  SetPreparacaoMinima(230004);
  SetDescricaoVersao("6.7r08");
}

std::shared_ptr<TSobreVendaro> TSobreVendaro::GetInstance() {
  static const auto instance = std::make_shared<TSobreVendaro>();
  return instance;
}

std::string TSobreVendaro::SistemaVersao() const { return Read(&VersionValues::SistemaVersao); }
int32_t TSobreVendaro::SistemaRelease() const { return Read(&VersionValues::SistemaRelease); }
int32_t TSobreVendaro::SistemaBuild() const { return Read(&VersionValues::SistemaBuild); }
int32_t TSobreVendaro::BancoVersao() const { return Read(&VersionValues::BancoVersao); }
int32_t TSobreVendaro::BancoRelease() const { return Read(&VersionValues::BancoRelease); }
int32_t TSobreVendaro::PreparacaoMinima() const { return Read(&VersionValues::PreparacaoMinima); }
std::string TSobreVendaro::DescricaoVersao() const { return Read(&VersionValues::DescricaoVersao); }

void TSobreVendaro::SetSistemaVersao(const std::string& v) { Write(&VersionValues::SistemaVersao, v); }
void TSobreVendaro::SetSistemaRelease(int32_t v) { Write(&VersionValues::SistemaRelease, v); }
void TSobreVendaro::SetSistemaBuild(int32_t v) { Write(&VersionValues::SistemaBuild, v); }
void TSobreVendaro::SetBancoVersao(int32_t v) { Write(&VersionValues::BancoVersao, v); }
void TSobreVendaro::SetBancoRelease(int32_t v) { Write(&VersionValues::BancoRelease, v); }
void TSobreVendaro::SetPreparacaoMinima(int32_t v) { Write(&VersionValues::PreparacaoMinima, v); }
void TSobreVendaro::SetDescricaoVersao(const std::string& v) { Write(&VersionValues::DescricaoVersao, v); }

// BancoVersao, not SistemaBuild, is the number in parentheses.
std::string TSobreVendaroHelper::toStringMsg(const std::shared_ptr<TSobreVendaro>& /*pSobreVendaro*/) {
  // The values are process-wide, so any object (even none) gives the same text.
  TSobreVendaro* any = TSobreVendaro::GetInstance().get();
  return "Versão: " + any->DescricaoVersao() + " (" + std::to_string(any->BancoVersao()) + ")";
}

TJSONValuePtr TSobreVendaroHelper::toJSON(const std::shared_ptr<TSobreVendaro>& /*pSobreVendaro*/) {
  TSobreVendaro* any = TSobreVendaro::GetInstance().get();
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "SistemaVersao", TJSONUtil::SetStr(any->SistemaVersao(), false, false));
  TJSONUtil::Add(json.get(), "SistemaRelease", TJSONUtil::SetInt(any->SistemaRelease(), false));
  TJSONUtil::Add(json.get(), "SistemaBuild", TJSONUtil::SetInt(any->SistemaBuild(), false));
  TJSONUtil::Add(json.get(), "BancoVersao", TJSONUtil::SetInt(any->BancoVersao(), false));
  TJSONUtil::Add(json.get(), "BancoRelease", TJSONUtil::SetInt(any->BancoRelease(), false));
  TJSONUtil::Add(json.get(), "PreparacaoMinima", TJSONUtil::SetInt(any->PreparacaoMinima(), false));
  TJSONUtil::Add(json.get(), "DescricaoVersao", TJSONUtil::SetStr(any->DescricaoVersao(), false, false));
  return json;
}

// Constructing the object first stores the build values, then each setter replaces one of them. A
// key absent from the JSON therefore ends as empty text or 0, not as the build value. A null
// pointer returns before anything is changed.
std::shared_ptr<TSobreVendaro> TSobreVendaroHelper::fromJSON(const TJSONValue* pJsonObj) {
  if (!pJsonObj) return nullptr;
  auto sobre = std::make_shared<TSobreVendaro>();
  sobre->SetSistemaVersao(TJSONUtil::GetStr(pJsonObj, "SistemaVersao", ""));
  sobre->SetSistemaRelease(TJSONUtil::GetInt(pJsonObj, "SistemaRelease", 0));
  sobre->SetSistemaBuild(TJSONUtil::GetInt(pJsonObj, "SistemaBuild", 0));
  sobre->SetBancoVersao(TJSONUtil::GetInt(pJsonObj, "BancoVersao", 0));
  sobre->SetBancoRelease(TJSONUtil::GetInt(pJsonObj, "BancoRelease", 0));
  sobre->SetPreparacaoMinima(TJSONUtil::GetInt(pJsonObj, "PreparacaoMinima", 0));
  sobre->SetDescricaoVersao(TJSONUtil::GetStr(pJsonObj, "DescricaoVersao", ""));
  return sobre;
}

// Joins decimal digits instead of adding: 254 and 8 become "254" and "008", read back as 254008.
// The padding is a minimum width, so release 1000 would give 2541000.
int64_t TSobreVendaroHelper::SomaVersaoRelease(const std::shared_ptr<TSobreVendaro>& /*pSobreVendaro*/) {
  TSobreVendaro* any = TSobreVendaro::GetInstance().get();
  char release[16];
  std::snprintf(release, sizeof release, "%03d", any->SistemaRelease());
  return std::stoll(std::to_string(any->BancoVersao()) + release);
}

}  // namespace vx::core

