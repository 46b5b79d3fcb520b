#pragma once
// TextCache: texts kept as textures by words, face, size and layout: laid out once in white, and
// kept in each colour they are drawn in (SDL copies plain art much faster than it tints it).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Texture.h"

struct SDL_Renderer;

namespace engine::sdl {

class TextCache {
 public:
  // Textures are made on `renderer` in `format` (an SDL_PixelFormatEnum), and their pixels kept too
  // when `keepPixels`.
  TextCache(SDL_Renderer* renderer, std::uint32_t format, Fonts& fonts, bool keepPixels = false);

  struct Block {
    TexturePtr texture;    // nullptr when it could not be made
    TexturePixels pixels;  // the texture's, when kept
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  // The text laid out with the options in the colour rgb (0xRRGGBB), marked used in `frame`.
  const Block& Get(std::string_view text, const FontFace& face, int pixelSize,
                   const TextLayoutOptions& options, std::uint32_t rgb, long long frame);
  // Drops what has not been used in the `keepFrames` frames before `frame`.
  void Evict(long long frame, long long keepFrames);

 private:
  using Key = std::tuple<std::string, std::string, int, int, int, float, bool>;
  struct WhiteArt {
    Picture white;
    long long lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::uint32_t format_;
  Fonts& fonts_;
  bool keepPixels_;
  std::map<Key, WhiteArt> art_;
  std::map<std::pair<Key, std::uint32_t>, Block> blocks_;  // and the colour's 0xRRGGBB
};

}  // namespace engine::sdl
