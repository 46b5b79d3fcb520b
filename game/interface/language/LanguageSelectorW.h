#pragma once
// LanguageSelectorW: the language-aware component of a text placed in the world (see LanguageStyled).
#include "engine/render/WorldText.h"
#include "game/interface/language/LanguageStyled.h"

namespace brew {

class LanguageSelectorW : public LanguageStyled<engine::WorldText> {
 protected:
  // Font and size; a world text keeps its own material.
  void Style(engine::WorldText& text, const TextStyle& style) override;
};

}  // namespace brew
