/*
 * Turns UTF-8 text into line lists, sizes and RGBA pictures through SDL_ttf, choosing the font
 * file by what the text contains. Wrapping, measuring and drawing all go through LayOut, which
 * picks a face with FaceFor, opens it with Open and breaks the text with Lines, so the three agree
 * on where lines end. Opened fonts stay in open_ until the object dies, and callers only borrow
 * the pointers. Files that failed to open are kept in failed_ and not tried again.
 */
#include "engine/sdl/Fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine::sdl {
namespace {

constexpr int kEmojiSize = 109;  // the colour font's only bitmap strike

// Marks and vowels that lean on the letter before them: never start a line with one.
bool JoinsPrevious(char32_t cp) {
  // Beyond Thai this takes in the combining accents, the zero-width joiner and the variation
  // selectors, so an accented letter or a joined emoji sequence is not split.
  return cp == 0x0E30 || cp == 0x0E31 || (cp >= 0x0E32 && cp <= 0x0E3A) || cp == 0x0E45 ||
         (cp >= 0x0E47 && cp <= 0x0E4E) || (cp >= 0x0300 && cp <= 0x036F) || cp == 0x200D ||
         (cp >= 0xFE00 && cp <= 0xFE0F);
}
// Thai vowels written before their consonant: never end a line with one.
bool JoinsNext(char32_t cp) { return (cp >= 0x0E40 && cp <= 0x0E44) || cp == 0x200D; }

// Empty text and text SDL_ttf fails to measure both count as 0 wide, so they pass every fitting
// test.
int Width(TTF_Font* font, const std::string& s) {
  int w = 0;
  int h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Byte offsets where a line may break inside a run without spaces.
std::vector<std::size_t> ClusterBreaks(std::string_view word) {
  // Offsets ascend and leave out 0 and the end, so a cut at one leaves text on both sides. "abc"
  // gives 1 and 2; a Thai syllable of leading vowel, consonant, tone mark and trailing vowel gives
  // none.
  std::vector<std::size_t> breaks;
  std::size_t i = 0;
  char32_t previous = 0;
  while (i < word.size()) {
    const std::size_t at = i;
    const char32_t cp = NextCodePoint(word, i);
    if (at > 0 && !JoinsPrevious(cp) && !JoinsNext(previous)) breaks.push_back(at);
    previous = cp;
  }
  return breaks;
}

// The last of the breaks at which the head of a word still fits after `before` on one line; 0 for none.
std::size_t LastFit(TTF_Font* font, const std::string& before, const std::string& word,
                    const std::vector<std::size_t>& breaks, int limit) {
  std::size_t cut = 0;
  for (std::size_t b : breaks) {
    // Head and `before` are measured as one string, since shaping and kerning can make the whole
    // differ from the sum of its parts. The breaks must ascend: with limit 100 and widths 40, 80,
    // 120 at breaks 3, 6, 9 the result is 6.
    if (Width(font, before + word.substr(0, b)) > limit) break;
    cut = b;
  }
  return cut;
}

// Takes the surface over (frees it).
Picture FromSurface(SDL_Surface* surface) {
  Picture img;
  if (surface == nullptr) return img;
  // RGBA32 means the bytes R, G, B, A in memory on either endianness, which lets the rows be
  // copied as they are.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr) return img;
  img = Picture(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Row by row, because a surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img.At(0, y), src + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return img;
}

// The order of the names is the order of preference. A name missing from the usual directories
// costs a walk through the font roots before the next is tried.
std::string FirstFound(std::initializer_list<const char*> names) {
  for (const char* n : names) {
    std::string f = Fonts::FindFontFile(n);
    if (!f.empty()) return f;
  }
  return {};
}

// Makes names comparable: "Noto Sans_Thai" and "noto-sans-thai" both become "notosansthai". The
// lambda takes unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::erase(s, ' ');
  std::erase(s, '-');
  std::erase(s, '_');
  return s;
}

}  // namespace

void Fonts::Closer::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
  // A face that is not found keeps an empty file name, for which Open returns nullptr; the program
  // runs on with a warning.
  latin_ = {FirstFound({"NotoSans-Regular.ttf", "DejaVuSans.ttf"}), ""};
  thai_ = {FirstFound({"Loma.otf", "NotoSansThai-Regular.ttf", "Loma.ttf"}), "Thai"};
  emoji_ = {FirstFound({"NotoColorEmoji.ttf"}), ""};
  if (latin_.file.empty()) Log::Warning("no Noto Sans font found: texts will not show");
  if (thai_.file.empty())
    Log::Warning("no Thai font found (TLWG Loma or Noto Sans Thai): Thai texts will not show");
  if (emoji_.file.empty()) Log::Warning("no Noto Color Emoji font found: emoji sprites will not show");
}

Fonts::~Fonts() {
  // Members are destroyed only after this body, so without the clear the fonts would be closed
  // after SDL_ttf had shut down.
  open_.clear();
  TTF_Quit();
}

std::string Fonts::FindFontFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  static const char* const kRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
  static const char* const kUsual[] = {"/usr/share/fonts/truetype/noto/", "/usr/share/fonts/opentype/tlwg/",
                                       "/usr/share/fonts/truetype/tlwg/", "/usr/share/fonts/opentype/noto/",
                                       "/usr/share/fonts/truetype/dejavu/"};
  // With an error code the filesystem calls report an unreadable or absent directory as a miss
  // instead of throwing.
  std::error_code ec;
  for (const char* dir : kUsual) {
    const fs::path p = fs::path(dir) / fileName;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  for (const char* root : kRoots) {
    if (!fs::is_directory(root, ec)) continue;
    // An error while stepping ends the walk of this root only. Directory order is unspecified, so
    // among files of the same name in different folders either may be returned.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

FontFace Fonts::Resolve(const std::string& name) const {
  const std::string key = Lower(name);
  if (key.empty() || key == "notosans" || key == "notosansregular" || key == "default") return latin_;
  if (key == "loma" || key == "thai") return thai_;
  if (key == "notosansthai") {
    // Asked for by name, Noto Sans Thai is looked up itself, since thai_ prefers Loma when that is
    // installed.
    FontFace f{FirstFound({"NotoSansThai-Regular.ttf"}), "Thai"};
    return f.file.empty() ? thai_ : f;
  }
  if (key == "notocoloremoji" || key == "emoji") return emoji_;
  std::string file;
  // A name with a slash is taken as a path and not searched for. The name as given is used here,
  // not the folded key, because file names can be case-sensitive.
  if (name.find('/') != std::string::npos) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) file = name;
  } else if (name.ends_with(".ttf") || name.ends_with(".otf") || name.ends_with(".ttc")) {
    file = FindFontFile(name);
  }
  if (file.empty()) return latin_;
  // The script follows from the file name: "NotoSansThai-Bold.ttf" folds to
  // "notosansthaibold.ttf", which contains "thai".
  const std::string lowerFile = Lower(std::filesystem::path(file).filename().string());
  const bool thai =
      lowerFile.find("thai") != std::string::npos || lowerFile.find("loma") != std::string::npos;
  return {file, thai ? "Thai" : ""};
}

TTF_Font* Fonts::Open(const FontFace& face, int pixelSize, bool bold) {
  if (face.file.empty()) return nullptr;
  const bool isEmoji = face.file == emoji_.file;
  // The emoji font ignores the asked size, as its bitmaps exist at one size only. Others are
  // clamped before the key is made, so 5000 and 1000 share one cache entry.
  const int size = isEmoji ? kEmojiSize : std::clamp(pixelSize, 1, 1000);
  // Script and bold are set on the font object itself, so the same file with another script or
  // weight needs its own object and its own key.
  Key key{face.file, face.script, size, bold};
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  // Checked after the cache, so sizes that are already open keep being served once the file has
  // failed at another size.
  if (failed_.contains(face.file)) return nullptr;
  TTF_Font* font = TTF_OpenFont(face.file.c_str(), size);
  if (font == nullptr) {
    Log::Warning("cannot open the font " + face.file + ": " + TTF_GetError());
    failed_.emplace(face.file, true);
    return nullptr;
  }
  if (!face.script.empty()) TTF_SetFontScriptName(font, face.script.c_str());
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // The map owns the font from here on; nothing is evicted before the destructor, so the returned
  // pointer stays good that long.
  open_.emplace(std::move(key), std::unique_ptr<TTF_Font, Closer>(font));
  return font;
}

bool Fonts::HasThai(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size())
    if (const char32_t cp = NextCodePoint(utf8, i); cp >= 0x0E00 && cp <= 0x0E7F) return true;
  return false;
}

FontFace Fonts::FaceFor(std::string_view text, const FontFace& requested, int pixelSize, bool bold) {
  if (!HasThai(text)) return requested;
  // Thai letters need a face that has them, shaped as Thai.
  TTF_Font* font = Open(requested, pixelSize, bold);
  // U+0E01, the first Thai consonant, stands for the whole script: a face without it, or one that
  // does not open, gives way to thai_.
  if (font == nullptr || TTF_GlyphIsProvided32(font, 0x0E01) == 0) return thai_;
  return {requested.file, "Thai"};
}

std::vector<std::string> Fonts::Lines(TTF_Font* font, std::string_view text, float wrapWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Equality is let in so that a trailing newline yields a last empty line: "a\n" gives "a" and
  // "". Even empty text gives one line.
  while (start <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', start), text.size());
    std::string paragraph(text.substr(start, nl - start));
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    start = nl + 1;
    if (wrapWidth <= 0 || Width(font, paragraph) <= wrapWidth) {
      lines.push_back(std::move(paragraph));
      continue;
    }
    const int limit = static_cast<int>(wrapWidth);
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      // Next word with the spaces before it.
      std::size_t end = paragraph.find(' ', paragraph.find_first_not_of(' ', pos));
      if (end == std::string::npos) end = paragraph.size();
      const std::string piece = paragraph.substr(pos, end - pos);
      pos = end;
      // Greedy filling: pieces join the line, their leading spaces included, for as long as the
      // whole still fits.
      if (Width(font, line + piece) <= limit) {
        line += piece;
        continue;
      }
      // The spaces at a break are dropped, while a piece that opens a line keeps its own.
      std::string word = line.empty() ? piece : piece.substr(piece.find_first_not_of(' '));
      // Thai words run together without spaces: the run's first words may still fill this line.
      if (!line.empty() && HasThai(word)) {
        const std::string lead = piece.substr(0, piece.size() - word.size());
        const std::size_t cut = LastFit(font, line + lead, word, words_.Breaks(word), limit);
        if (cut > 0) {
          line += lead + word.substr(0, cut);
          word = word.substr(cut);
        }
      }
      if (!line.empty()) {
        lines.push_back(std::move(line));
        line.clear();
      }
      // A word longer than the line breaks between words where the script has them unspaced, else
      // between letters.
      while (Width(font, word) > limit) {
        // Tried in turn: the last fitting word break, the last fitting letter break, then the
        // first letter cluster even if it is too wide. Each cut is above 0, so the word shrinks
        // and the loop ends; a single cluster stays whole and overflows. With limit 100 and
        // 10-pixel letters, 25 letters give lines of 10 and 10 and leave 5.
        std::size_t cut = HasThai(word) ? LastFit(font, {}, word, words_.Breaks(word), limit) : 0;
        if (cut == 0) cut = LastFit(font, {}, word, ClusterBreaks(word), limit);
        if (cut == 0) {
          const auto breaks = ClusterBreaks(word);
          if (breaks.empty()) break;
          cut = breaks.front();
        }
        lines.push_back(word.substr(0, cut));
        word = word.substr(cut);
      }
      // The remainder opens the next line, so the following pieces can still join it.
      line = std::move(word);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> Fonts::WrappedLines(std::string_view text, const FontFace& face, int pixelSize,
                                             const TextLayoutOptions& options) {
  return LayOut(text, face, pixelSize, options).lines;
}

Fonts::Block Fonts::LayOut(std::string_view text, const FontFace& face, int pixelSize,
                           const TextLayoutOptions& options) {
  Block b;
  b.font = Open(FaceFor(text, face, pixelSize, options.bold), pixelSize, options.bold);
  // A null font tells the callers there is nothing to lay out, whether the text was empty or no
  // face opened.
  if (b.font == nullptr || text.empty()) return {};
  b.lines = Lines(b.font, text, options.wrapWidth);
  for (const auto& l : b.lines) b.width = std::max(b.width, Width(b.font, l));
  b.lineSkip = static_cast<float>(TTF_FontLineSkip(b.font)) * options.lineSpacing;
  // The last line takes the font's full height, not a skip. Three lines with a line skip of 20,
  // spacing 1.5 and font height 18 take 2 * 30 + 18 = 78. Lines returns at least one line, so
  // size() - 1 cannot wrap around.
  b.height = static_cast<int>(b.lineSkip * static_cast<float>(b.lines.size() - 1)) + TTF_FontHeight(b.font);
  return b;
}

TextSize Fonts::MeasureText(std::string_view text, const FontFace& face, int pixelSize,
                            const TextLayoutOptions& options) {
  const Block b = LayOut(text, face, pixelSize, options);
  if (b.font == nullptr) return {};
  return {b.width, b.height};
}

Picture Fonts::RenderText(std::string_view text, const FontFace& face, int pixelSize,
                          const TextLayoutOptions& options) {
  const Block b = LayOut(text, face, pixelSize, options);
  // Text of nothing but newlines has a height but no width, so it gives an empty picture although
  // MeasureText reports its height.
  if (b.font == nullptr || b.width <= 0) return {};
  TTF_Font* font = b.font;
  const auto& lines = b.lines;
  const int width = b.width;
  const float skip = b.lineSkip;
  Picture block(width, std::max(b.height, 1));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line has nothing to render, but the row position comes from the index, so its gap
    // remains.
    if (lines[i].empty()) continue;
    const Picture line = FromSurface(TTF_RenderUTF8_Blended(font, lines[i].c_str(), white));
    // Alignment is within the widest line, not wrapWidth: in a block 200 wide, a line of 150
    // starts at 25 centred and at 50 on the right.
    int x = 0;
    if (options.align == TextAlign::Center) x = (width - line.width) / 2;
    if (options.align == TextAlign::Right) x = width - line.width;
    // Computed from the index each time, so rounding does not pile up: a skip of 22.5 puts lines
    // at 0, 22 and 45.
    const int y0 = static_cast<int>(skip * static_cast<float>(i));
    for (int y = 0; y < line.height; ++y) {
      const int ty = y0 + y;
      if (ty < 0 || ty >= block.height) continue;
      for (int lx = 0; lx < line.width; ++lx) {
        const int tx = x + lx;
        if (tx < 0 || tx >= block.width) continue;
        // Byte 3 is the alpha. The pixel is replaced whole, not blended, and on equal alpha the
        // later line wins.
        const std::uint8_t* s = line.At(lx, y);
        std::uint8_t* d = block.At(tx, ty);
        // Lines may touch when spaced tightly: keep the stronger coverage.
        if (s[3] >= d[3]) std::memcpy(d, s, 4);
      }
    }
  }
  return block;
}

Picture Fonts::RenderEmoji(std::string_view utf8) {
  TTF_Font* font = Open(emoji_, kEmojiSize);
  if (font == nullptr || utf8.empty()) return {};
  // A string_view need not end in a zero byte, which SDL_ttf's C string must.
  const std::string s(utf8);
  return FromSurface(TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255}));
}

}  // namespace engine::sdl
