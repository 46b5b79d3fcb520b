#pragma once
// QuickParse: a fast reader of plain JSON text straight into a Json value (or into a content document's
// values), for the documents the game reads at every start. It takes the common text (no "\u" escapes,
// well-formed UTF-8, numbers that fit as they are) and gives up on anything else, leaving the library's
// parser to read it or to name the fault: what it returns is the value that parser would build from the same
// text (numbers of the same kinds, a key given twice holding its last value at its first place).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonReader.h"

namespace engine {

class JsonStore;
class JsonValue;

class QuickParse {
 public:
  // Every member key with its depth (1 for the root object's keys), in the order of the text.
  using Keys = std::vector<std::pair<int, std::string>>;

  // The document, or nullopt when the text is not one this reader takes (which includes every text
  // that is not valid JSON). Keys, when given, receives the member keys; it is left empty on nullopt.
  static std::optional<Json> Parse(std::string_view text, Keys* keys = nullptr);
  // The same document as values in store (the text must live as long as they do): its root, or nullptr
  // where Parse gives nullopt.
  static const JsonValue* Parse(std::string_view text, JsonStore& store, Keys* keys = nullptr);

  // The keys of the object that the root object's member `member` holds, in the order of the text, when
  // Parse takes the text, the root object lists `member` once, and each member of that object has an
  // object as its value; nullopt otherwise. Only the keys are built: the rest of the text is read and
  // checked as Parse reads it, and dropped.
  static std::optional<std::vector<std::string>> KeysOfMember(std::string_view text, std::string_view member);
};

}  // namespace engine
