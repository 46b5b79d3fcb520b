#pragma once
// RecordFields: the one list of a saved record's fields, and what it drives besides the save file's
// writing and reading (SaveData.cpp): equality and copying.
//
// A record type lists its fields once, in declared order, in a static Fields():
//   static constexpr auto Fields() {
//     return std::tuple{Field{"name", &ItemSlotData::name}, Field{"num", &ItemSlotData::num}};
//   }
// The names are the keys of the save file. Equality compares what shared entries hold, not where they
// live; copies are deep, so a copy shares no entry with the original.
#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace brew {

template <class C, class T>
struct Field {
  std::string_view name;
  T C::*member;
};
template <class C, class T>
Field(const char*, T C::*) -> Field<C, T>;

// The field list of a record type; two-dimensional and three-dimensional vectors are records too.
template <class T>
struct RecordSchema {};
template <class T>
requires requires { T::Fields(); }
struct RecordSchema<T> {
  static constexpr auto Fields() { return T::Fields(); }
};
template <>
struct RecordSchema<engine::Vector2> {
  static constexpr auto Fields() {
    return std::tuple{Field{"x", &engine::Vector2::x}, Field{"y", &engine::Vector2::y}};
  }
};
template <>
struct RecordSchema<engine::Vector3> {
  static constexpr auto Fields() {
    return std::tuple{Field{"x", &engine::Vector3::x}, Field{"y", &engine::Vector3::y},
                      Field{"z", &engine::Vector3::z}};
  }
};

template <class T>
concept Record = requires {
  RecordSchema<T>::Fields();
};

// Calls f(field) for each field of T in declared order.
template <Record T, class F>
constexpr void ForEachField(F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, RecordSchema<T>::Fields());
}

template <Record T>
constexpr std::size_t FieldCount() {
  return std::tuple_size_v<decltype(RecordSchema<T>::Fields())>;
}

template <class T>
bool SameValue(const T& a, const T& b);
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b);
template <class T>
bool SameValue(const std::vector<T>& a, const std::vector<T>& b);

// Every field equal.
template <Record T>
bool SameFields(const T& a, const T& b) {
  bool same = true;
  ForEachField<T>([&](const auto& field) { same = same && SameValue(a.*field.member, b.*field.member); });
  return same;
}

template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a && b ? SameValue(*a, *b) : a == b;
}
template <class T>
bool SameValue(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameValue(a[i], b[i])) return false;
  return true;
}

template <class T>
void CopyValue(T& to, const T& from);
template <class T>
void CopyValue(std::shared_ptr<T>& to, const std::shared_ptr<T>& from);
template <class T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from);

// Every field copied; a shared entry is copied into a new object of its own.
template <Record T>
void CopyFields(T& to, const T& from) {
  ForEachField<T>([&](const auto& field) { CopyValue(to.*field.member, from.*field.member); });
}

template <class T>
void CopyValue(T& to, const T& from) {
  to = from;
}
template <class T>
void CopyValue(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
  to = from ? std::make_shared<T>(*from) : nullptr;
}
template <class T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from) {
  to.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i]);
}

}  // namespace brew
