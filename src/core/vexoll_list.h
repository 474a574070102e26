#pragma once
// TVexollList: the list of records a record keeps its children in, with lookups by key.
// Items are shared, so OwnsObjects frees nothing by itself; it only records whether the
// list was meant to own its items (lists that merely borrow switch it off).
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/vexoll_object.h"
#include "platform/exception.h"

namespace vx::core {

template <class T>
class TVexollList {
 public:
  using value_type = std::shared_ptr<T>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  explicit TVexollList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  virtual ~TVexollList() = default;

  // Appends Obj and answers its index; chave is not used.
  int Add(value_type Obj, const TVexollKey& chave = TVexollKey()) {
    (void)chave;
    FItems.push_back(std::move(Obj));
    return Count() - 1;
  }
  void Insert(int Index, value_type Obj) {
    if (Index < 0 || Index > Count()) OutOfRange();
    FItems.insert(FItems.begin() + Index, std::move(Obj));
  }
  void Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
  }
  // Removes the first occurrence and answers its former index, -1 when absent.
  int Remove(const value_type& Obj) {
    int i = IndexOf(Obj);
    if (i >= 0) Delete(i);
    return i;
  }
  // Removes and answers the item (none when absent).
  value_type Extract(const value_type& Obj) {
    return Remove(Obj) >= 0 ? Obj : value_type();
  }
  void Clear() { FItems.clear(); }
  int IndexOf(const value_type& Obj) const {
    auto it = std::find(FItems.begin(), FItems.end(), Obj);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
  }

  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  const value_type& Items(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<size_t>(Index)];
  }
  const value_type& operator[](int Index) const { return Items(Index); }
  void SetItems(int Index, value_type Obj) {
    CheckIndex(Index);
    FItems[static_cast<size_t>(Index)] = std::move(Obj);
  }
  const value_type& First() const { return Items(0); }
  const value_type& Last() const { return Items(Count() - 1); }

  iterator begin() { return FItems.begin(); }
  iterator end() { return FItems.end(); }
  const_iterator begin() const { return FItems.begin(); }
  const_iterator end() const { return FItems.end(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

  // The first item, in list order, whose key matches pChave; none when there is none.
  value_type GetObjectByKey(const TVexollKey& pChave) const {
    static_assert(std::is_base_of_v<TVexollObject, T>, "keyed lookups need records with a key");
    for (const auto& item : FItems)
      if (item && pChave.Matches(item->GetChave())) return item;
    return value_type();
  }
  bool Exists(const TVexollKey& pChave) const { return GetObjectByKey(pChave) != nullptr; }
  // GetObjectByKey; every item of the list is a T, so the typed answer needs no check.
  value_type GetPelaChave(const TVexollKey& pChave) const { return GetObjectByKey(pChave); }

 protected:
  std::vector<value_type> FItems;

 private:
  [[noreturn]] static void OutOfRange() { throw platform::Exception("Índice da lista fora dos limites"); }
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) OutOfRange();
  }

  bool FOwnsObjects = true;
};

}  // namespace vx::core
