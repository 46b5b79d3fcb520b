#pragma once
// JsonValue: one value of a ContentDocument. A value is a small handle: its strings are views into the
// document's text (or into the document's own storage, for a string written with escapes), and an object
// or an array is a span of slots that the document holds, in the order of the text. A value lives as long
// as its document. It reads as the library's values read (the same kinds of numbers, the same type names),
// so the content readers take either.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class JsonValue {
 public:
  struct Member;

  enum class Kind : std::uint8_t { Null, Object, Array, String, Boolean, Integer, Unsigned, Float };

  constexpr JsonValue() = default;
  constexpr JsonValue(std::nullptr_t) {}                           // NOLINT(google-explicit-constructor)
  constexpr JsonValue(bool b) : kind_(Kind::Boolean), bool_(b) {}  // NOLINT(google-explicit-constructor)
  constexpr JsonValue(std::int64_t v)
      : kind_(Kind::Integer), int_(v) {}  // NOLINT(google-explicit-constructor)
  constexpr JsonValue(std::uint64_t v)
      : kind_(Kind::Unsigned), uint_(v) {}                          // NOLINT(google-explicit-constructor)
  constexpr JsonValue(double v) : kind_(Kind::Float), float_(v) {}  // NOLINT(google-explicit-constructor)

  // A string, an object or an array over storage that outlives the value.
  static JsonValue String(std::string_view text);
  static JsonValue Object(const Member* members, std::size_t count);
  static JsonValue Array(const JsonValue* elements, std::size_t count);

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool is_null() const { return kind_ == Kind::Null; }
  [[nodiscard]] bool is_object() const { return kind_ == Kind::Object; }
  [[nodiscard]] bool is_array() const { return kind_ == Kind::Array; }
  [[nodiscard]] bool is_string() const { return kind_ == Kind::String; }
  [[nodiscard]] bool is_boolean() const { return kind_ == Kind::Boolean; }
  [[nodiscard]] bool is_number() const {
    return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
  }
  [[nodiscard]] bool is_number_integer() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  [[nodiscard]] bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }
  [[nodiscard]] bool is_number_float() const { return kind_ == Kind::Float; }
  // "null", "object", "array", "string", "boolean" or "number", as the library names its values.
  [[nodiscard]] const char* type_name() const;

  // An object's members or an array's elements; 0 for null, 1 for any other value.
  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool empty() const { return size() == 0; }

  // An array's elements (none for any other value).
  [[nodiscard]] const JsonValue* begin() const { return kind_ == Kind::Array ? elements_ : nullptr; }
  [[nodiscard]] const JsonValue* end() const { return kind_ == Kind::Array ? elements_ + count_ : nullptr; }
  // An array's element i (which must be there).
  const JsonValue& operator[](std::size_t i) const { return elements_[i]; }
  // An object's members in the order of the text (none for any other value).
  [[nodiscard]] std::span<const Member> items() const;

  // The member key of an object: null when the value is no object or has no such member.
  [[nodiscard]] const JsonValue* Find(std::string_view key) const;
  [[nodiscard]] bool contains(std::string_view key) const { return Find(key) != nullptr; }
  // The member key, or a null value when there is none.
  const JsonValue& operator[](std::string_view key) const;
  // (A template, so that [0] stays an element.)
  template <class C>
  requires std::is_same_v<C, char>
  const JsonValue& operator[](const C* key) const { return (*this)[std::string_view(key)]; }
  const JsonValue& at(std::string_view key) const { return (*this)[key]; }

  // A string's text ("" for any other value).
  [[nodiscard]] std::string_view str() const {
    return kind_ == Kind::String ? std::string_view(chars_, count_) : std::string_view();
  }

  // The value as T, converted as the library converts it: a number to any arithmetic type, a string to
  // std::string (other values give 0, false or "").
  template <class T>
  [[nodiscard]] T get() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(str());
    } else if constexpr (std::is_same_v<T, bool>) {
      return kind_ == Kind::Boolean && bool_;
    } else {
      static_assert(std::is_arithmetic_v<T>);
      switch (kind_) {
        case Kind::Integer:
          return static_cast<T>(int_);
        case Kind::Unsigned:
          return static_cast<T>(uint_);
        case Kind::Float:
          return static_cast<T>(float_);
        case Kind::Boolean:
          return static_cast<T>(bool_);
        default:
          return T{};
      }
    }
  }

 private:
  Kind kind_ = Kind::Null;
  std::uint32_t count_ = 0;
  union {
    bool bool_;
    std::int64_t int_;
    std::uint64_t uint_;
    double float_ = 0;
    const char* chars_;
    const JsonValue* elements_;
    const Member* members_;
  };
};

struct JsonValue::Member {
  std::string_view key;
  JsonValue value;
};

// Whether two keys are the same; most keys differ in length or in their first letter, and are told apart
// without comparing their letters.
inline bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// Whether key is one of keys.
inline bool KeyAmong(std::string_view key, std::initializer_list<std::string_view> keys) {
  for (const std::string_view k : keys)
    if (SameKey(k, key)) return true;
  return false;
}

inline std::span<const JsonValue::Member> JsonValue::items() const {
  if (kind_ != Kind::Object) return {};
  return {members_, count_};
}

}  // namespace engine
