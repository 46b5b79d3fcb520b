#pragma once
// Texture: SDL textures owned as unique pointers, and a picture uploaded as one.
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct Picture;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A static texture of the picture in `format` (an SDL_PixelFormatEnum), alpha-blended and smoothly
// scaled; nullptr (logged) when the renderer cannot make one or the picture is empty.
TexturePtr UploadTexture(SDL_Renderer* renderer, std::uint32_t format, const Picture& image);

}  // namespace engine::sdl
