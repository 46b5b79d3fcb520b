#pragma once
// The language styles of content/fonts.json as the language-aware texts hold them.
#include <map>
#include <string>

#include "game/interface/language/TextStyle.h"
#include "game/state/AuthoredData.h"
#include "game/state/OrderedMap.h"

namespace brew {

// Adds a style (font and size, no material) under each font style's language code; a code that
// lang_style already holds keeps its style, so running it again changes nothing.
void AddFontStyles(std::map<std::string, TextStyle>& lang_style,
                   const OrderedMap<std::string, FontStyleDatabase>& fonts);

}  // namespace brew
