#pragma once
// WorldText: words placed in the world (not on the interface canvas). The front-end lays them out
// with `font`: a name of the font style table (engine/text FontStyles, which gives the font file and
// the script, e.g. "FontStyle/TH") or else a font file name; "" is the default font.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class WorldText : public Component {
 public:
  std::string text;  // UTF-8; "\n" breaks a line
  std::string font;
  float fontSize = 30;  // points at the reference resolution
  Color color;
  TextAlignment alignment = TextAlignment::Center;
  int sortingOrder = 0;
};

}  // namespace engine
