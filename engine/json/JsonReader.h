#pragma once
// JsonReader: typed reading of one JSON document, every fault naming the document and the JSON
// pointer (RFC 6901) of the value at fault:
//   "content/audio.json: /bgms/normal/volume: expected a number, found string".
// The content tables, the save record and the front-end's sprite and sound books all read through it.
// Only the JSON library's forward declarations come with this header; a reader's source file
// includes <nlohmann/json.hpp> to walk the values. A content document's values (JsonValue) read the same.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace engine {

// Members keep the order in which the document lists them.
using Json = nlohmann::ordered_json;

// A fault in a JSON document (the default error of a reader).
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonReader {
 public:
  // Throws the error that a fault of this document becomes, given its whole message.
  using Raise = void (*)(const std::string& message);

  // label names the document at the start of every message ("" for none); raise throws the
  // reader's own error type (JsonError when null).
  explicit JsonReader(std::string label = "", Raise raise = nullptr);

  // Throws "LABEL: POINTER: reason" (the root's pointer "" is shown as "/").
  [[noreturn]] void Fail(const std::string& at, const std::string& reason) const;
  // Throws "LABEL: reason", for a fault of the document as a whole.
  [[noreturn]] void FailDocument(const std::string& reason) const;

  // The pointer of a member or an element below at; "/" and "~" in keys are escaped.
  static std::string Child(const std::string& at, std::string_view key);
  static std::string Child(const std::string& at, std::size_t index);

  const Json& Object(const Json& j, const std::string& at) const;
  const Json& Array(const Json& j, const std::string& at) const;
  std::string String(const Json& j, const std::string& at) const;
  bool Bool(const Json& j, const std::string& at) const;
  // A whole number that fits an int (1.0 is not one).
  int Int(const Json& j, const std::string& at) const;
  // A finite number that fits a float.
  float Float(const Json& j, const std::string& at) const;
  // A number from lo to hi.
  float Number(const Json& j, const std::string& at, float lo, float hi) const;

  // The member key of the object j at `at`, or nullptr when it has none.
  const Json* Find(const Json& j, const std::string& at, std::string_view key) const;
  // The member key of the object j at `at`; fails "missing required key" when it has none.
  const Json& Member(const Json& j, const std::string& at, std::string_view key) const;
  // Fails "unknown key" on the first member of the object j whose key is not among the allowed.
  void Keys(const Json& j, const std::string& at, std::initializer_list<std::string_view> allowed) const;

  // The same for a content document's values.
  const JsonValue& Object(const JsonValue& j, const std::string& at) const;
  const JsonValue& Array(const JsonValue& j, const std::string& at) const;
  std::string String(const JsonValue& j, const std::string& at) const;
  bool Bool(const JsonValue& j, const std::string& at) const;
  int Int(const JsonValue& j, const std::string& at) const;
  float Float(const JsonValue& j, const std::string& at) const;
  float Number(const JsonValue& j, const std::string& at, float lo, float hi) const;
  const JsonValue* Find(const JsonValue& j, const std::string& at, std::string_view key) const;
  const JsonValue& Member(const JsonValue& j, const std::string& at, std::string_view key) const;
  void Keys(const JsonValue& j, const std::string& at, std::initializer_list<std::string_view> allowed) const;

  [[nodiscard]] const std::string& label() const { return label_; }
  [[nodiscard]] Raise raiser() const { return raise_; }

 private:
  struct Read;

  std::string label_;
  Raise raise_;
};

}  // namespace engine
