#pragma once
// Texture: SDL textures owned as unique pointers, and a picture uploaded as one.
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct Picture;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A texture's pixels as uploaded (rows packed), for the painter's own copies: read in place from the
// texture where the renderer keeps them in memory (a software renderer's), else a copy of them.
struct TexturePixels {
  const std::uint32_t* data = nullptr;  // width x height pixels; null when none are kept
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> copy;  // what data points into when the texture's own are not readable
};

// A texture of the picture in `format` (a 32-bit SDL_PixelFormatEnum), alpha-blended and smoothly
// scaled; nullptr (logged) when the renderer cannot make one or the picture is empty. With `keep`, its
// pixels are kept readable there too: the texture is then made streaming, so that the pixels can be
// read where the renderer holds them, and they are kept as a copy only when they are not found there
// as uploaded. The texture must not be written again while they are read.
TexturePtr UploadTexture(SDL_Renderer* renderer, std::uint32_t format, const Picture& image,
                         TexturePixels* keep = nullptr);

}  // namespace engine::sdl
