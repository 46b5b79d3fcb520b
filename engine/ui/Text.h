#pragma once
// Text: words drawn in the rectangle. The renderer reads every field.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  std::string text;
  std::string font;      // font asset name; empty: the default font
  std::string material;  // font material name; empty: the font's own
  FontStyle fontStyle = FontStyle::Normal;
  float fontSize = 30;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wordWrap = true;
};

}  // namespace engine
