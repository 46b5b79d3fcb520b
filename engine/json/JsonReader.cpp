/*
 * Reads JSON values with a check of kind and range before each conversion, and turns a failed
 * check into an exception. The public overloads for Json and JsonValue forward to one set of
 * templates in Read, so both kinds of values obey the same rules and give the same messages. The
 * reader keeps no position: the caller passes the value's pointer as at, extending it with Child
 * on the way down. Every fault ends in FailDocument, which puts the label in front and throws.
 */
#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// Works for both kinds of values because JsonValue::type_name uses the library's names.
template <class J>
std::string Found(const char* expected, const J& j) {
  return std::string("expected ") + expected + ", found " + j.type_name();
}

// A bound as a reader writes it: "0", "0.05", "20000".
std::string Bound(float v) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros, so 0.05f prints as "0.05" despite
  // its rounding error, while 1000000 prints as "1e+06". The longest result is far shorter than
  // the buffer.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

JsonReader::JsonReader(std::string label, Raise raise) : label_(std::move(label)), raise_(raise) {}

void JsonReader::FailDocument(const std::string& reason) const {
  const std::string message = label_.empty() ? reason : label_ + ": " + reason;
  // raise_ is expected to throw. Should it return, the JsonError below is thrown instead, so the
  // function never returns, as [[noreturn]] demands.
  if (raise_ != nullptr) raise_(message);
  throw JsonError(message);
}

void JsonReader::Fail(const std::string& at, const std::string& reason) const {
  FailDocument((at.empty() ? std::string("/") : at) + ": " + reason);
}

// Escapes in a single pass over the original key, so the "~" of an escape is not escaped again:
// "a/b~c" below "/x" gives "/x/a~1b~0c".
std::string JsonReader::Child(const std::string& at, std::string_view key) {
  std::string out;
  out.reserve(at.size() + 1 + key.size());
  out.append(at).push_back('/');
  // Runs without "~" or "/" go in whole; those two are escaped.
  for (std::size_t from = 0;;) {
    const std::size_t special = key.find_first_of("~/", from);
    // With no special character left, special is npos and substr cuts the huge length down to the
    // rest of the key. After a special last character, from equals key.size(), which substr still
    // accepts and answers with "".
    out.append(key.substr(from, special - from));
    if (special == std::string_view::npos) return out;
    out.append(key[special] == '~' ? "~0" : "~1");
    from = special + 1;
  }
}

std::string JsonReader::Child(const std::string& at, std::size_t index) {
  char digits[24];
  // ec needs no check: a 64-bit index has at most 20 digits. No terminator is written, so the
  // digits are appended as a range up to end.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
  std::string out;
  out.reserve(at.size() + 1 + static_cast<std::size_t>(end - digits));
  out.append(at).push_back('/');
  out.append(digits, end);
  return out;
}

namespace {

template <class J>
const J* FindIn(const J& object, std::string_view key) {
  if constexpr (std::is_same_v<J, JsonValue>) {
    return object.Find(key);
  } else {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }
}

}  // namespace

// Both kinds of values are read by one set of templates.
struct JsonReader::Read {
  template <class J>
  static const J& Object(const JsonReader& r, const J& j, const std::string& at) {
    // Fail does not return, so past this line j is an object. Returning j lets Find and Keys check
    // and use it in one expression.
    if (!j.is_object()) r.Fail(at, Found("an object", j));
    return j;
  }

  template <class J>
  static const J& Array(const JsonReader& r, const J& j, const std::string& at) {
    if (!j.is_array()) r.Fail(at, Found("an array", j));
    return j;
  }

  template <class J>
  static std::string String(const JsonReader& r, const J& j, const std::string& at) {
    if (!j.is_string()) r.Fail(at, Found("a string", j));
    return j.template get<std::string>();
  }

  template <class J>
  static bool Bool(const JsonReader& r, const J& j, const std::string& at) {
    if (!j.is_boolean()) r.Fail(at, Found("true or false", j));
    return j.template get<bool>();
  }

  template <class J>
  static int Int(const JsonReader& r, const J& j, const std::string& at) {
    if (!j.is_number_integer()) r.Fail(at, Found("an integer", j));
    // is_number_integer also holds for unsigned values, which are compared as unsigned:
    // 18446744073709551615 read as std::int64_t would become -1 and pass the range check below.
    if (j.is_number_unsigned()) {
      const auto v = j.template get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) r.Fail(at, "integer out of range");
      return static_cast<int>(v);
    }
    const auto v = j.template get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) r.Fail(at, "integer out of range");
    return static_cast<int>(v);
  }

  template <class J>
  static float Float(const JsonReader& r, const J& j, const std::string& at) {
    if (!j.is_number()) r.Fail(at, Found("a number", j));
    const double v = j.template get<double>();
    // Checked while still a double, since converting a value beyond float's range is undefined:
    // 1e39 fails here. Whole numbers are taken too, so 3 gives 3.0f.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) r.Fail(at, "number out of range");
    return static_cast<float>(v);
  }

  template <class J>
  static float Number(const JsonReader& r, const J& j, const std::string& at, float lo, float hi) {
    if (!j.is_number()) r.Fail(at, Found("a number", j));
    const double v = j.template get<double>();
    // Written as a negation so that NaN, for which both comparisons are false, fails as well. Both
    // bounds are included, and the test precedes the narrowing: from 0 to 1, 1.00000001 fails
    // although it would round to 1.0f.
    if (!(v >= lo && v <= hi)) r.Fail(at, "expected a number from " + Bound(lo) + " to " + Bound(hi));
    return static_cast<float>(v);
  }

  template <class J>
  static const J* Find(const JsonReader& r, const J& j, const std::string& at, std::string_view key) {
    // A value that is no object is a fault; nullptr means only that the key is absent. A member
    // whose value is null still gives a pointer.
    return FindIn(Object(r, j, at), key);
  }

  template <class J>
  static const J& Member(const JsonReader& r, const J& j, const std::string& at, std::string_view key) {
    const J* member = Find(r, j, at, key);
    // The fault names the place where the member should be: for key "volume" below "/bgms" it is
    // "/bgms/volume".
    if (member == nullptr) r.Fail(Child(at, key), "missing required key");
    return *member;
  }

  template <class J>
  static void Keys(const JsonReader& r, const J& j, const std::string& at,
                   std::initializer_list<std::string_view> allowed) {
    // Members come in document order, so the first unknown one is named. An empty allowed list
    // lets only an empty object through.
    for (const auto& [key, value] : Object(r, j, at).items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        r.Fail(Child(at, key), "unknown key");
  }
};

// The result is j itself, not a copy, so it lives only as long as the caller's value; the same
// goes for Array, Find and Member.
const Json& JsonReader::Object(const Json& j, const std::string& at) const {
  return Read::Object(*this, j, at);
}
const Json& JsonReader::Array(const Json& j, const std::string& at) const {
  return Read::Array(*this, j, at);
}
std::string JsonReader::String(const Json& j, const std::string& at) const {
  return Read::String(*this, j, at);
}
bool JsonReader::Bool(const Json& j, const std::string& at) const { return Read::Bool(*this, j, at); }
int JsonReader::Int(const Json& j, const std::string& at) const { return Read::Int(*this, j, at); }
float JsonReader::Float(const Json& j, const std::string& at) const { return Read::Float(*this, j, at); }
float JsonReader::Number(const Json& j, const std::string& at, float lo, float hi) const {
  return Read::Number(*this, j, at, lo, hi);
}
const Json* JsonReader::Find(const Json& j, const std::string& at, std::string_view key) const {
  return Read::Find(*this, j, at, key);
}
const Json& JsonReader::Member(const Json& j, const std::string& at, std::string_view key) const {
  return Read::Member(*this, j, at, key);
}
void JsonReader::Keys(const Json& j, const std::string& at,
                      std::initializer_list<std::string_view> allowed) const {
  Read::Keys(*this, j, at, allowed);
}

// These overloads must stay in step with the Json ones above; a rule changed in Read reaches both.
const JsonValue& JsonReader::Object(const JsonValue& j, const std::string& at) const {
  return Read::Object(*this, j, at);
}
const JsonValue& JsonReader::Array(const JsonValue& j, const std::string& at) const {
  return Read::Array(*this, j, at);
}
std::string JsonReader::String(const JsonValue& j, const std::string& at) const {
  return Read::String(*this, j, at);
}
bool JsonReader::Bool(const JsonValue& j, const std::string& at) const { return Read::Bool(*this, j, at); }
int JsonReader::Int(const JsonValue& j, const std::string& at) const { return Read::Int(*this, j, at); }
float JsonReader::Float(const JsonValue& j, const std::string& at) const { return Read::Float(*this, j, at); }
float JsonReader::Number(const JsonValue& j, const std::string& at, float lo, float hi) const {
  return Read::Number(*this, j, at, lo, hi);
}
const JsonValue* JsonReader::Find(const JsonValue& j, const std::string& at, std::string_view key) const {
  return Read::Find(*this, j, at, key);
}
const JsonValue& JsonReader::Member(const JsonValue& j, const std::string& at, std::string_view key) const {
  return Read::Member(*this, j, at, key);
}
void JsonReader::Keys(const JsonValue& j, const std::string& at,
                      std::initializer_list<std::string_view> allowed) const {
  Read::Keys(*this, j, at, allowed);
}

}  // namespace engine
