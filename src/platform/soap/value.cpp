/*
 * Builds and searches the tree of named children behind a SOAP value.
 */
#include "platform/soap/value.h"

#include "platform/text.h"

namespace vx::platform::soap {

Value& Value::Add(std::string name, Value child) {
  if (shape_ != Shape::Compound) {
    shape_ = Shape::Compound;
    text_.clear();
  }
  child.name_ = std::move(name);
  children_.push_back(std::move(child));
  // The reference points into children_, so a later Add on the same value may reallocate the
  // vector and leave it dangling, unless Reserve made room beforehand.
  return children_.back();
}

const Value* Value::Find(std::string_view name) const {
  for (const Value& c : children_)
    if (c.name_ == name) return &c;
  for (const Value& c : children_)
    if (SameText(c.name_, name)) return &c;
  return nullptr;
}

bool Value::IsBlank() const {
  switch (shape_) {
    case Shape::Nil:
      return true;
    case Shape::Compound:
      return children_.empty();
    case Shape::Scalar:
      return text_.find_first_not_of(" \t\r\n") == std::string::npos;
  }
  return true;
}

}  // namespace vx::platform::soap
