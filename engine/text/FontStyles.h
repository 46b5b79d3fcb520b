#pragma once
// Font styles by name ("FontStyle/TH", ...): which font file a language's texts use, at what size,
// with which script for shaping, and optionally which material. The table is filled from the
// authored content; the front-end opens the fonts it names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontStyleRecord {
  std::string name;      // e.g. "FontStyle/TH"
  std::string fontFile;  // a font family or file name the text package can open
  int size = 30;
  std::string script = "Latn";  // ISO 15924 code for shaping: "Latn", "Thai"
  std::optional<std::string> material;
};

class FontStyles {
 public:
  static constexpr std::string_view kPrefix = "FontStyle/";

  // Adds the style, or replaces the one of the same name (keeping its place in All()).
  static void Register(FontStyleRecord style);
  // nullptr when no style has the name.
  [[nodiscard]] static const FontStyleRecord* Find(std::string_view name);
  // Every style in the order first registered.
  [[nodiscard]] static const std::vector<FontStyleRecord>& All();
  static void Clear();
};

}  // namespace engine
