#pragma once
// RecordTextWriter: the save record written straight to its JSON text, with no document in between.
//
// The text is byte for byte what the document gives (OrderedJson(record).dump(): the fields under
// their names in declared order, the maps in their order, no spaces, the document's escapes and its
// digits for numbers). A record the document would refuse to write (a text that is not UTF-8) or
// could not (a missing shared entry) it declines with nullopt, and the caller writes that one
// through the document, which then gives its refusal with its message.
#include <optional>
#include <string>
#include <string_view>

#include "game/state/SaveData.h"

namespace brew {

class RecordTextWriter {
 public:
  static std::optional<std::string> Record(const SaveData& record);
  // Appends `text` as a JSON string, quoted and escaped as the document writes it; false, with `out`
  // as it was, when the text is not UTF-8.
  static bool AppendString(std::string& out, std::string_view text);
  // Appends a number as the document writes it ("null" for one that is not finite).
  static void AppendNumber(std::string& out, float value);
};

}  // namespace brew
