/*
 * Builds JsonValue handles over storage that others own, and looks up members. Each factory sets
 * the kind together with the matching union field, and readers must check the kind before using
 * that field.
 */
#include "engine/json/JsonValue.h"

namespace engine {

namespace {

// What a missing member reads as.
constexpr JsonValue kNull{};

}  // namespace

JsonValue JsonValue::String(std::string_view text) {
  JsonValue v;
  v.kind_ = Kind::String;
  v.chars_ = text.data();
  v.count_ = static_cast<std::uint32_t>(text.size());
  return v;
}

JsonValue JsonValue::Object(const Member* members, std::size_t count) {
  JsonValue v;
  v.kind_ = Kind::Object;
  v.members_ = members;
  v.count_ = static_cast<std::uint32_t>(count);
  return v;
}

JsonValue JsonValue::Array(const JsonValue* elements, std::size_t count) {
  JsonValue v;
  v.kind_ = Kind::Array;
  v.elements_ = elements;
  v.count_ = static_cast<std::uint32_t>(count);
  return v;
}

const char* JsonValue::type_name() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Object:
      return "object";
    case Kind::Array:
      return "array";
    case Kind::String:
      return "string";
    case Kind::Boolean:
      return "boolean";
    // Integer, Unsigned and Float share one name.
    default:
      return "number";
  }
}

std::size_t JsonValue::size() const {
  switch (kind_) {
    case Kind::Null:
      return 0;
    case Kind::Object:
    case Kind::Array:
      return count_;
    // A string counts as one value, although count_ holds its length in bytes.
    default:
      return 1;
  }
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  // items() is empty for anything but an object, so no check of the kind is needed. The search is
  // linear, and the first match wins.
  for (const Member& m : items())
    if (SameKey(m.key, key)) return &m.value;
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const JsonValue* v = Find(key);
  // kNull has static storage, so the reference stays valid. A missing member and one that is null
  // look alike here; Find tells them apart.
  return v != nullptr ? *v : kNull;
}

}  // namespace engine
