/*
 * Uploads a picture as an SDL texture and, on request, gives the caller readable pixels in the
 * texture's format. Those point into the renderer's own memory where possible, otherwise into a
 * copy.
 */
#include "engine/sdl/Texture.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/Picture.h"

namespace engine::sdl {

void TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

namespace {

// The streaming texture's pixels where the renderer holds them, when they are the uploaded ones with
// packed rows (a software renderer's texture is a surface, which its lock hands out as it is).
const std::uint32_t* PixelsInPlace(SDL_Texture* t, const void* uploaded, int width, int height) {
  void* at = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &at, &pitch) != 0) return nullptr;
  SDL_UnlockTexture(t);
  const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // The rows must be packed, a pitch of 40 bytes for 10 pixels, as the caller is given only a
  // width. A null result makes the caller keep a copy.
  if (at == nullptr || pitch != width * 4 || std::memcmp(at, uploaded, bytes) != 0) return nullptr;
  return static_cast<const std::uint32_t*>(at);
}

}  // namespace

TexturePtr UploadTexture(SDL_Renderer* renderer, std::uint32_t format, const Picture& image,
                         TexturePixels* keep) {
  if (image.empty()) return nullptr;
  // Only a streaming texture can be locked, which PixelsInPlace needs.
  const int access = keep != nullptr ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  TexturePtr t(SDL_CreateTexture(renderer, format, access, image.width, image.height));
  if (!t) {
    Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint32_t> pixels;
  const void* uploaded = image.rgba.data();
  // The picture's bytes are already RGBA32. The converted buffer has 4 bytes per pixel, so the
  // format must be a 32-bit one.
  if (format != SDL_PIXELFORMAT_RGBA32) {
    pixels.resize(image.rgba.size() / 4);
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      format, pixels.data(), image.width * 4);
    uploaded = pixels.data();
  }
  SDL_UpdateTexture(t.get(), nullptr, uploaded, image.width * 4);
  if (keep != nullptr) {
    // Pixels found in place belong to the texture and last no longer than it does.
    keep->data = PixelsInPlace(t.get(), uploaded, image.width, image.height);
    if (keep->data == nullptr) {
      // Without a conversion the buffer is still empty, so it is filled from the picture before
      // being handed over.
      if (pixels.empty()) {
        pixels.resize(image.rgba.size() / 4);
        std::memcpy(pixels.data(), image.rgba.data(), image.rgba.size());
      }
      keep->copy = std::move(pixels);
      // Taken after the move, so that it points into the vector that keep now owns.
      keep->data = keep->copy.data();
    }
    keep->width = image.width;
    keep->height = image.height;
  }
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

}  // namespace engine::sdl
