/*
 * Puts a language's font and size on a world text; style.material is ignored.
 */
#include "game/interface/language/LanguageSelectorW.h"

namespace brew {

void LanguageSelectorW::Style(engine::WorldText& text, const TextStyle& style) {
  text.font = style.font;
  text.fontSize = static_cast<float>(style.size);
}

}  // namespace brew
