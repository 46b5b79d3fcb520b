#include "engine/sdl/TurnedCopies.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

TurnedCopies::TurnedCopies(SDL_Renderer* renderer, std::uint32_t format)
    : renderer_(renderer), format_(format) {}

const TurnedCopies::Turned* TurnedCopies::Find(SDL_Texture* texture, const float dst[4], double angle,
                                               const float centre[2], int flip, long long frame) {
  if (texture == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  const Key key{texture, angle, flip, centre[0], centre[1]};
  auto it = kept_.find(key);
  if (it == kept_.end()) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 || format != format_)
      return nullptr;
    // Whole pixels and unscaled: then the copy's place moves the turned pixels by whole pixels only.
    for (int i = 0; i < 4; ++i)
      if (dst[i] != std::floor(dst[i])) return nullptr;
    if (dst[2] != static_cast<float>(width) || dst[3] != static_cast<float>(height)) return nullptr;
    if (!(centre[0] >= 0 && centre[0] <= dst[2] && centre[1] >= 0 && centre[1] <= dst[3])) return nullptr;
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return nullptr;
    // Kept from its second frame in a row: art turned about a point that moves (a sprite on its way)
    // would be made anew every frame and used once.
    const auto [seen, fresh] = seen_.try_emplace(key, frame);
    if (fresh || seen->second < frame - 1) {
      seen->second = frame;
      return nullptr;
    }
    seen_.erase(seen);
    Turned turned;
    turned.artW = static_cast<float>(width);
    turned.artH = static_cast<float>(height);
    turned.texture = Make(texture, width, height, angle, centre, flip, turned);
    it = kept_.emplace(key, std::move(turned)).first;
  } else if (dst[2] != it->second.artW || dst[3] != it->second.artH || dst[0] != std::floor(dst[0]) ||
             dst[1] != std::floor(dst[1])) {
    return nullptr;  // kept for the art copied unscaled at whole pixels only
  }
  it->second.lastUsed = frame;
  if (!it->second.texture) return nullptr;
  ++used_;
  return &it->second;
}

TexturePtr TurnedCopies::Make(SDL_Texture* texture, int width, int height, double angle,
                              const float centre[2], int flip, Turned& out) const {
  // A clear canvas with room for the art turned any way about its turning point inside it, the
  // copy's corner at (margin, margin).
  double reach = 0;
  for (const double cx : {static_cast<double>(centre[0]), width - static_cast<double>(centre[0])})
    for (const double cy : {static_cast<double>(centre[1]), height - static_cast<double>(centre[1])})
      reach = std::max(reach, std::hypot(cx, cy));
  const int margin = static_cast<int>(std::ceil(reach)) + 4;
  const int ox = margin;
  const int oy = margin;
  const int canvasW = width + 2 * margin;
  const int canvasH = height + 2 * margin;
  TexturePtr canvas(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, canvasW, canvasH));
  if (!canvas) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  std::vector<Uint32> pixels(static_cast<std::size_t>(canvasW) * static_cast<std::size_t>(canvasH));
  bool drawn = false;
  if (SDL_SetRenderTarget(renderer_, canvas.get()) == 0) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    // Unblended: the turned pixels themselves, alpha and all, over the clear canvas.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_FRect at{static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(width),
                       static_cast<float>(height)};
    const SDL_FPoint turn{centre[0], centre[1]};
    drawn = SDL_RenderCopyExF(renderer_, texture, nullptr, &at, angle, &turn,
                              static_cast<SDL_RendererFlip>(flip)) == 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, format_, pixels.data(), canvasW * 4) == 0;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (!drawn) return nullptr;
  // Only the pixels with some alpha change what they are copied over: keep their box.
  int x0 = canvasW, y0 = canvasH, x1 = -1, y1 = -1;
  for (int y = 0; y < canvasH; ++y)
    for (int x = 0; x < canvasW; ++x)
      if ((pixels[static_cast<std::size_t>(y) * canvasW + x] >> 24) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    x0 = y0 = 0;
    x1 = y1 = 0;
  }
  const int w = x1 - x0 + 1;
  const int h = y1 - y0 + 1;
  TexturePtr kept(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!kept) return nullptr;
  const SDL_Rect part{0, 0, w, h};
  SDL_UpdateTexture(kept.get(), &part, &pixels[static_cast<std::size_t>(y0) * canvasW + x0], canvasW * 4);
  SDL_SetTextureBlendMode(kept.get(), mode);
  SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
  out.x = static_cast<float>(x0 - ox);
  out.y = static_cast<float>(y0 - oy);
  out.w = static_cast<float>(w);
  out.h = static_cast<float>(h);
  return kept;
}

void TurnedCopies::EndFrame(long long frame) {
  for (auto it = seen_.begin(); it != seen_.end();) it = it->second < frame ? seen_.erase(it) : std::next(it);
}

void TurnedCopies::Evict(long long frame, long long keepFrames) {
  for (auto it = kept_.begin(); it != kept_.end();)
    it = frame - it->second.lastUsed > keepFrames ? kept_.erase(it) : std::next(it);
}

}  // namespace engine::sdl
