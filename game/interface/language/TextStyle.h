#pragma once
// TextStyle: the font style of one language (content/fonts.json).
#include <string>

namespace brew {

struct TextStyle {
  std::string font;      // font name of the front-end's font book
  int size = 30;         // font size
  std::string material;  // "" keeps the text's own material (panel texts only)

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace brew
