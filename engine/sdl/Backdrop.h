#pragma once
// Backdrop: the first layer of a frame (its clear, then the floors, walls and glows under
// everything else) kept as pixels. The painter records the calls that draw it; when they are the
// calls of the frame before, the pixels kept from that frame go straight into the target instead
// of drawing it all again. Pixels are kept only once the calls have stood still for a frame, so a
// scrolling view pays nothing but the recording.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

struct Light;

// One drawing call of the painter, as it reaches SDL or the surface: compared with the frame
// before's by value (textures and lights by address: the painter keeps both while they are drawn).
struct DrawOp {
  enum class Kind : std::uint8_t { Clear, Copy, Fill, AddLight, BlendFill };
  Kind kind = Kind::Copy;
  SDL_Texture* texture = nullptr;  // Copy
  // Copy: the texture's pixels kept in its format (rows of artWidth packed), when the painter keeps them
  const std::uint32_t* art = nullptr;
  int artWidth = 0, artHeight = 0;
  const Light* light = nullptr;  // AddLight
  float dst[4] = {};             // Copy, Fill: x, y, width, height
  float centre[2] = {};          // Copy: the turning point inside dst
  double angle = 0;              // Copy: degrees clockwise
  int flip = 0;                  // Copy: an SDL_RendererFlip
  std::uint8_t rgba[4] = {};     // Copy: colour and alpha modulation; Clear, Fill: the colour
  Color color;                   // BlendFill
  int rect[4] = {};              // AddLight: top-left x, y; BlendFill: x, y, width, height
  bool clipped = false;          // a clip applies (SDL ops); direct ops always carry theirs
  int clip[4] = {};              // x, y, width, height in whole pixels
  bool operator==(const DrawOp&) const = default;
};

class Backdrop {
 public:
  void Start();
  [[nodiscard]] bool recording() const { return recording_; }
  void Add(const DrawOp& op) { ops_.push_back(op); }
  // Ends the recording. True when the calls are the frame before's and its pixels were kept for a
  // target like this one: they are in the target now. Otherwise play ops(), then call Played.
  bool Finish(SDL_Surface* target);
  [[nodiscard]] const std::vector<DrawOp>& ops() const { return ops_; }
  // After ops() were played into target (nullptr when they could not be read back): keeps the
  // pixels when the calls were those of the frame before.
  void Played(SDL_Surface* target);
  // Drops the recording without keeping anything (its calls were played another way).
  void Abandon();
  // At the end of every frame: a frame without a backdrop forgets the one before.
  void EndFrame();
  // Frames whose backdrop came from kept pixels, for the benchmarks and tests.
  [[nodiscard]] long long reused() const { return reused_; }

 private:
  [[nodiscard]] bool Fits(const SDL_Surface* target) const;

  std::vector<DrawOp> ops_, previous_;
  bool recording_ = false;
  bool used_ = false;  // a backdrop was drawn this frame
  bool same_ = false;  // this frame's calls are the frame before's
  bool kept_ = false;  // pixels_ hold previous_ drawn
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0, pitch_ = 0;
  std::uint32_t format_ = 0;
  long long reused_ = 0;
};

}  // namespace engine::sdl
