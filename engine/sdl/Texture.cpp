#include "engine/sdl/Texture.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/Picture.h"

namespace engine::sdl {

void TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

TexturePtr UploadTexture(SDL_Renderer* renderer, std::uint32_t format, const Picture& image,
                         std::vector<std::uint32_t>* keep) {
  if (image.empty()) return nullptr;
  TexturePtr t(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!t) {
    Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  if (format == SDL_PIXELFORMAT_RGBA32 && keep == nullptr) {
    SDL_UpdateTexture(t.get(), nullptr, image.rgba.data(), image.width * 4);
  } else {
    std::vector<std::uint32_t> pixels(image.rgba.size() / 4);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      format, pixels.data(), image.width * 4);
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), image.width * 4);
    if (keep != nullptr) *keep = std::move(pixels);
  }
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

}  // namespace engine::sdl
