#pragma once
// WorldText: words placed in the world (not on the interface canvas). The front-end lays them out
// with the named font style (font family and script come from the style; fontSize is this text's).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class WorldText : public Component {
 public:
  std::string text;  // UTF-8; "\n" breaks a line
  std::string fontStyle;  // a name of the font style table, e.g. "FontStyle/EN" ("" for the default)
  float fontSize = 30;    // points at the reference resolution
  Color color;
  TextAlignment alignment = TextAlignment::Center;
  int sortingOrder = 0;
};

}  // namespace engine
