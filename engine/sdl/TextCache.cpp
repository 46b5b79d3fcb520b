/*
 * Serves text textures from two maps: one holds each layout in white, the other its coloured
 * textures. A miss in the second falls back on the first, and only a miss in both lays the text
 * out. Both are thinned by the frame of last use.
 */
#include "engine/sdl/TextCache.h"

#include <cstring>

namespace engine::sdl {
namespace {

template <class Cache>
void EvictUnused(Cache& cache, long long frame, long long keepFrames) {
  // With frame 100 and keepFrames 60, an entry last used in frame 40 stays and one from 39 goes.
  // erase returns the next entry, so the loop goes on without touching the erased one.
  for (auto it = cache.begin(); it != cache.end();)
    it = frame - it->second.lastUsed > keepFrames ? cache.erase(it) : std::next(it);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::uint32_t format, Fonts& fonts, bool keepPixels)
    : renderer_(renderer), format_(format), fonts_(fonts), keepPixels_(keepPixels) {}

const TextCache::Block& TextCache::Get(std::string_view text, const FontFace& face, int pixelSize,
                                       const TextLayoutOptions& options, std::uint32_t rgb, long long frame) {
  auto key = std::make_pair(Key(std::string(text), face.file, pixelSize, static_cast<int>(options.wrapWidth),
                                static_cast<int>(options.align), options.lineSpacing, options.bold),
                            rgb);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    auto art = art_.find(key.first);
    if (art == art_.end())
      art = art_.emplace(key.first, WhiteArt{fonts_.RenderText(text, face, pixelSize, options), 0}).first;
    // The white art is stamped only when a colour is built from it, so it can be evicted while its
    // coloured blocks live on.
    art->second.lastUsed = frame;
    Picture block = art->second.white;
    const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                   static_cast<std::uint8_t>(rgb)};
    // Overwrites red, green and blue but leaves the fourth byte, the alpha that carries the letter
    // shapes.
    for (std::size_t i = 0; i < block.rgba.size(); i += 4) std::memcpy(&block.rgba[i], bytes, 3);
    Block b;
    // A failed upload is stored as well, with a null texture, and is not tried again until
    // evicted.
    b.texture = UploadTexture(renderer_, format_, block, keepPixels_ ? &b.pixels : nullptr);
    b.width = block.width;
    b.height = block.height;
    it = blocks_.emplace(std::move(key), std::move(b)).first;
  }
  it->second.lastUsed = frame;
  return it->second;
}

void TextCache::Evict(long long frame, long long keepFrames) {
  EvictUnused(blocks_, frame, keepFrames);
  EvictUnused(art_, frame, keepFrames);
}

}  // namespace engine::sdl
