#pragma once
// A SOAP value as it travels: nil, a scalar's lexical text, or a compound (a class's
// members or an array's items) holding named children in document order. Decoding
// turns XML into this tree and the type traits turn it into program values; encoding
// goes the other way, so the XML side never needs to know the program's types.
#include <string>
#include <string_view>
#include <vector>

namespace vx::platform::soap {

class Value {
 public:
  enum class Shape : unsigned char { Nil, Scalar, Compound };

  Value() = default;  // nil
  static Value Nil() { return Value(); }
  static Value Scalar(std::string text) {
    Value v;
    v.shape_ = Shape::Scalar;
    v.text_ = std::move(text);
    return v;
  }
  static Value Compound() {
    Value v;
    v.shape_ = Shape::Compound;
    return v;
  }

  Shape GetShape() const { return shape_; }
  bool IsNil() const { return shape_ == Shape::Nil; }
  bool IsScalar() const { return shape_ == Shape::Scalar; }
  bool IsCompound() const { return shape_ == Shape::Compound; }

  // The element name the value travelled under ("" for a value not yet placed).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // A scalar's text; empty for nil and compounds.
  const std::string& Text() const { return text_; }
  // Moves the scalar's text out (a large text is handed on, not copied); the value keeps "".
  std::string TakeText() { return std::move(text_); }

  const std::vector<Value>& Children() const { return children_; }
  // Appends a child (turning a nil value into a compound) and returns it.
  Value& Add(std::string name, Value child);
  void Reserve(size_t n) { children_.reserve(n); }
  // The child of that name: an exact match first, then one that differs only in case,
  // as Pascal-born peers do not always keep the declared case. Null when absent.
  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name) {
    return const_cast<Value*>(static_cast<const Value&>(*this).Find(name));
  }

  // True when the value carries nothing: nil, an empty text or a compound without
  // children. An empty element decodes as a scalar "", which a class or an array
  // reads as empty.
  bool IsBlank() const;

 private:
  Shape shape_ = Shape::Nil;
  std::string name_;
  std::string text_;
  std::vector<Value> children_;
};

}  // namespace vx::platform::soap
