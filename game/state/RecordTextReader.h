#pragma once
// RecordTextReader: the save record read straight from its JSON text, with no document in between.
//
// It takes the record as JSON text: every field once with its type, in any order, under the same
// rules of JSON and of the record as ReadSaveData on a parsed document. Any text it does not take
// (a fault of any kind, a key given twice, a byte-order mark, a file with other keys) it declines
// with nullopt, and the caller reads that text through the document, which then accepts it or gives
// the refusal with its message. A record it does take reads the same through the document.
#include <optional>
#include <string_view>

#include "game/state/SaveData.h"

namespace brew {

class RecordTextReader {
 public:
  // The text of a record object.
  static std::optional<SaveData> Record(std::string_view text);
  // The text of a save file's object holding the record under `key` and nothing else.
  static std::optional<SaveData> File(std::string_view text, std::string_view key);
};

}  // namespace brew
