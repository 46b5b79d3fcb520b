/*
 * Copies each font style into a text's language map; try_emplace leaves codes already present
 * untouched.
 */
#include "game/interface/language/FontStyleTable.h"

namespace brew {

void AddFontStyles(std::map<std::string, TextStyle>& lang_style,
                   const OrderedMap<std::string, FontStyleDatabase>& fonts) {
  for (const auto& [code, style] : fonts) lang_style.try_emplace(code, TextStyle{style.font, style.size, ""});
}

}  // namespace brew
