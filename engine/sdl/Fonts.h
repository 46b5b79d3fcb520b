#pragma once
// Fonts: the text faces of the desktop front-end and text laid out into pictures.
// Thai goes through a Thai face (TLWG Loma, else Noto Sans Thai) with the HarfBuzz script "Thai",
// left to right, so that tone marks stack over their consonants; everything else through Noto Sans.
// A face asked for by name resolves to a file: "Noto Sans", "Loma", "Noto Sans Thai", a file name
// found under /usr/share/fonts, or a path. Text with Thai letters in a face without them is drawn in
// the Thai face.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sdl/Picture.h"
#include "engine/sdl/ThaiWords.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT: SDL_ttf's own declaration

namespace engine::sdl {

struct FontFace {
  std::string file;    // absolute path
  std::string script;  // HarfBuzz script tag ("Thai") or empty
};

enum class TextAlign { Left, Center, Right };

struct TextSize {
  int width = 0;
  int height = 0;
};

struct TextLayoutOptions {
  float wrapWidth = 0;  // pixels; 0 keeps each line whole
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1;  // times the face's line height
  bool bold = false;
};

class Fonts {
 public:
  Fonts();  // opens SDL_ttf; throws std::runtime_error when it cannot
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face for a name (see above); unknown names fall back to Noto Sans.
  [[nodiscard]] FontFace Resolve(const std::string& name) const;
  [[nodiscard]] const FontFace& latin() const { return latin_; }
  [[nodiscard]] const FontFace& thai() const { return thai_; }
  [[nodiscard]] const FontFace& emoji() const { return emoji_; }

  // An open font of the face at a pixel size (cached); nullptr when the file cannot be opened
  // (logged once per file).
  TTF_Font* Open(const FontFace& face, int pixelSize, bool bold = false);

  // White text with alpha, laid out in lines (wrapped at spaces, between Thai words, or between
  // letters in a word longer than the line). Empty picture for empty text or when no face opens.
  Picture RenderText(std::string_view text, const FontFace& face, int pixelSize,
                     const TextLayoutOptions& options);
  // Width and height the text takes, as RenderText would draw it.
  TextSize MeasureText(std::string_view text, const FontFace& face, int pixelSize,
                       const TextLayoutOptions& options);
  // The lines the text is laid out in, as RenderText would draw them.
  std::vector<std::string> WrappedLines(std::string_view text, const FontFace& face, int pixelSize,
                                        const TextLayoutOptions& options);
  // A colour emoji at the colour font's native 109 px (or an empty picture).
  Picture RenderEmoji(std::string_view utf8);

  [[nodiscard]] static bool HasThai(std::string_view utf8);
  // Searches /usr/share/fonts (and the usual places) for a file name; empty when absent.
  [[nodiscard]] static std::string FindFontFile(const std::string& fileName);

 private:
  struct Key {
    std::string file;
    std::string script;
    int size;
    bool bold;
    auto operator<=>(const Key&) const = default;
  };
  struct Closer {
    void operator()(TTF_Font* f) const;
  };
  FontFace FaceFor(std::string_view text, const FontFace& requested, int pixelSize, bool bold);
  std::vector<std::string> Lines(TTF_Font* font, std::string_view text, float wrapWidth) const;
  // A text broken into lines in the font that draws it, with the block's size.
  struct Block {
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
    float lineSkip = 0;
    int width = 0;
    int height = 0;
  };
  Block LayOut(std::string_view text, const FontFace& face, int pixelSize, const TextLayoutOptions& options);

  FontFace latin_, thai_, emoji_;
  ThaiWords words_;
  std::map<Key, std::unique_ptr<TTF_Font, Closer>> open_;
  std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine::sdl
