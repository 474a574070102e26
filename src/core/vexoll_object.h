#pragma once
// The base of the business records: a text key and the ownership flag. Records are held by
// std::shared_ptr, so OwnsObjects only tells what the record's creator meant; it frees
// nothing by itself. Deep copies of records come with the JSON helpers.
#include <concepts>
#include <cstdint>
#include <string>

namespace vx::core {

class TVexollObject {
 public:
  // OwnsObjects false, then the key through the key rule (see SetChave). A derived class
  // that overrides SetChave applies its own rule in its own constructor.
  explicit TVexollObject(const std::string& pChave = "");
  virtual ~TVexollObject() = default;

  virtual std::string GetChave() const;
  // The value is stored as given (not trimmed), except that one reading "CHECKOUT:ESCOLHA"
  // after trimming (the POS's "choose" placeholder) gives an empty key.
  virtual void SetChave(const std::string& Value);
  // The value as the key rule stores it; criteria keys of other records follow the same rule.
  static std::string ChaveArmazenada(const std::string& Value);

  std::string Chave() const { return GetChave(); }
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

 protected:
  std::string FChave;
  bool FOwnsObjects = false;

 private:
  void StoreChave(const std::string& Value);
};

// A lookup key as callers give it: a text or an integer. A text matches a record key
// exactly (case and blanks count); an integer matches a record key whose text reads as
// that number ("1", "01", " 1 ", "1,0"), and never one that is no number.
class TVexollKey {
 public:
  TVexollKey() = default;
  TVexollKey(std::string text) : FText(std::move(text)) {}  // NOLINT: converts like a variant
  TVexollKey(const char* text) : FText(text ? text : "") {}  // NOLINT
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  TVexollKey(I number) : FNumber(static_cast<int64_t>(number)), FIsNumber(true) {}  // NOLINT

  bool IsNumber() const { return FIsNumber; }
  // The key as text: the text itself, or the number in decimal.
  std::string ToString() const;
  bool Matches(const std::string& pChave) const;

 private:
  std::string FText;
  int64_t FNumber = 0;
  bool FIsNumber = false;
};

}  // namespace vx::core
