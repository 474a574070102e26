#pragma once
// The owning list every collection of the invoice and event models is. Items live on the
// heap so that a reference returned by New stays valid while the list grows; the list
// alone owns them, and copying goes through Assign (a deep copy), never through sharing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/list_error.h"

namespace vx::invoice {

using platform::EListError;

template <typename TItem>
class TColecao {
 public:
  TColecao() = default;
  TColecao(const TColecao&) = delete;
  TColecao& operator=(const TColecao&) = delete;

  // A fresh item appended at the end; it belongs to the list.
  TItem& New() {
    FItens.push_back(std::make_unique<TItem>());
    return *FItens.back();
  }
  TItem& Add() { return New(); }

  TItem& Items(int32_t Index) { return *FItens[Checked(Index)]; }
  const TItem& Items(int32_t Index) const { return *FItens[Checked(Index)]; }
  // Puts the item at Index; the item it replaces is freed.
  void SetItems(int32_t Index, std::unique_ptr<TItem> Value) {
    auto i = Checked(Index);
    if (!Value) Value = std::make_unique<TItem>();
    FItens[i] = std::move(Value);
  }

  int32_t Count() const { return static_cast<int32_t>(FItens.size()); }
  void Clear() { FItens.clear(); }
  void Delete(int32_t Index) { FItens.erase(FItens.begin() + static_cast<std::ptrdiff_t>(Checked(Index))); }

 protected:
  // Replaces the items by copies of Source's, in order; Source keeps its own.
  void AssignItems(const TColecao& Source) {
    if (&Source == this) return;
    Clear();
    for (const auto& item : Source.FItens) New().Assign(*item);
  }

 private:
  std::size_t Checked(int32_t Index) const {
    if (Index < 0 || Index >= Count())
      throw EListError::ForIndex(Index);
    return static_cast<std::size_t>(Index);
  }

  std::vector<std::unique_ptr<TItem>> FItens;
};

}  // namespace vx::invoice
