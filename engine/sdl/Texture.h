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

// A static texture of the picture in `format` (a 32-bit SDL_PixelFormatEnum), alpha-blended and
// smoothly scaled; nullptr (logged) when the renderer cannot make one or the picture is empty. With
// `keep`, the texture's pixels as uploaded (rows packed) are kept in it too.
TexturePtr UploadTexture(SDL_Renderer* renderer, std::uint32_t format, const Picture& image,
                         std::vector<std::uint32_t>* keep = nullptr);

}  // namespace engine::sdl
