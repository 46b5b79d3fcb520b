#pragma once
// LanguageSelector: the language-aware component of a panel text (see LanguageStyled). Panels set
// their words through `SetText` so that the current language's style comes first.
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageStyled.h"

namespace brew {

class LanguageSelector : public LanguageStyled<engine::Text> {
 protected:
  // Font and size, and the material when the style has one.
  void Style(engine::Text& text, const TextStyle& style) override;
};

}  // namespace brew
