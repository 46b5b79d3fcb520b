/*
 * Puts a language's style on a panel text; a style without material keeps the one applied before.
 */
#include "game/interface/language/LanguageSelector.h"

namespace brew {

void LanguageSelector::Style(engine::Text& text, const TextStyle& style) {
  text.font = style.font;
  text.fontSize = static_cast<float>(style.size);
  if (!style.material.empty()) text.material = style.material;
}

}  // namespace brew
