#pragma once
// Painter: draws sprites, texts, glows and plain rectangles on an SDL renderer, in output pixels
// with the origin at the TOP-left (SDL's own). Sprite art is rasterised on the CPU at (about) the
// drawn size and kept as textures; texts are kept as textures by words, face, size and layout, and
// take their colour when drawn. A sprite name without art draws a magenta checker and is logged once.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Backdrop.h"
#include "engine/sdl/DirectPixels.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/PictureOps.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/Texture.h"
#include "engine/sdl/TurnedCopies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_PixelFormat;
struct SDL_Texture;

namespace engine::sdl {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, output pixels
};

// How much of a sprite shows (an interface image's fill).
struct FillSpec {
  enum class Kind { Full, Horizontal, Vertical, Radial };
  Kind kind = Kind::Full;
  float amount = 1;
  bool fromEnd = false;     // horizontal: from the right; vertical: from the top
  float startDegrees = 90;  // radial: where the filled arc starts (0 = right, 90 = top)
  bool clockwise = true;    // radial
};

enum class VerticalAlign { Top, Middle, Bottom };

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const SpriteBook& sprites, Fonts& fonts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] int outputWidth() const;
  [[nodiscard]] int outputHeight() const;
  [[nodiscard]] const SpriteBook& sprites() const { return sprites_; }
  [[nodiscard]] Fonts& fonts() const { return fonts_; }

  // Draws glows and translucent fills straight into this surface, the software renderer's own
  // target (a window's software renderer finds its window's surface itself): SDL's blitters are slow
  // at them over large areas.
  void DrawDirectlyOn(SDL_Surface* target) { directSurface_ = target; }

  void Clear(Color color);
  // The frame's first layer, kept as pixels while it stands still: clears, then records what is
  // drawn until EndBackdrop, which copies in the pixels kept from the frame before when the same
  // was drawn then, and draws it otherwise. Only the software renderer drawing on a surface keeps
  // them; elsewhere this is a plain clear and drawing.
  void BeginBackdrop(Color clear);
  void EndBackdrop();
  // Frames whose backdrop came from kept pixels.
  [[nodiscard]] long long backdropsReused() const { return backdrop_.reused(); }
  // Turned copies drawn from kept turned art.
  [[nodiscard]] long long turnedCopiesKept() const { return turned_.used(); }
  // The sprite stretched over box (an empty name is a plain rectangle) (emoji keep their proportions inside
  // it), tinted (colour and alpha), turned counter-clockwise by degrees about the box centre.
  void DrawSprite(const std::string& name, const PixelRect& box, Color tint, float degrees = 0,
                  bool flipX = false, bool flipY = false, bool preserveAspect = false);
  void DrawSpriteFilled(const std::string& name, const PixelRect& box, Color tint, const FillSpec& fill,
                        bool preserveAspect = false);
  // A soft additive glow of the colour (alpha as strength) centred at (cx, cy).
  void DrawGlow(float cx, float cy, float radius, Color color);
  // A round dot of the colour (a particle without a sprite).
  void DrawDot(float cx, float cy, float radius, Color color);
  void FillRect(const PixelRect& box, Color color);
  // Text laid out inside box (wrapped at the box width when options.wrapWidth < 0), aligned in it.
  void DrawText(std::string_view text, const FontFace& face, int pixelSize, TextLayoutOptions options,
                const PixelRect& box, VerticalAlign vertical, Color color, float degrees = 0);

  // Clip rectangles nest: each push intersects with the one before.
  void PushClip(const PixelRect& box);
  void PopClip();

  // The pixels drawn so far (before they are presented).
  [[nodiscard]] Picture ReadPixels() const;
  // Drops textures that have not been drawn for a while.
  void EndFrame();

  // Names drawn as the placeholder so far.
  [[nodiscard]] const std::set<std::string, std::less<>>& missingSprites() const { return missing_; }
  // The size a sprite's art is drawn at for a box of the given size (buckets of about 10%).
  [[nodiscard]] static int Bucket(float pixels);

 private:
  struct Cached {
    TexturePtr texture;
    TexturePixels pixels;  // the texture's, kept by the software renderer's painter
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  struct Sized {
    SDL_Texture* texture = nullptr;
    PixelRect dst;                // where it lands for the box asked
    const Cached* art = nullptr;  // the texture's cache entry, when it has one
  };
  Sized SpriteTexture(const std::string& name, const PixelRect& box, bool preserveAspect);
  // The checker drawn for a sprite that cannot be drawn.
  Sized Placeholder(const PixelRect& box);
  // The sprite cache's art of the name at width x height, marked used this frame; make() gives its
  // picture the first time (drawn adding its light when `additive`).
  template <class Make>
  Cached& Art(const std::string& name, int width, int height, Make make, bool additive = false);
  // The size of the art a sprite is drawn from for a box of width x height pixels.
  std::pair<int, int> ArtSize(const std::string& name, float width, float height);
  // dst in whole pixels when the art is its size, else dst.
  static PixelRect Snapped(const PixelRect& dst, int artWidth, int artHeight);
  TexturePtr Upload(const Picture& image) const;
  const std::vector<Picture>& EmojiMips(const SpriteDef& def);
  void ApplyClip();
  // The surface the software renderer draws into, when glows and fills can be drawn in it directly,
  // else nullptr.
  SDL_Surface* DirectTarget() const;
  // The call drawn now, or recorded while a backdrop is.
  void Emit(DrawOp op);
  // Draws the call; with its own clip when `ownClip` (a recorded call played later).
  void Execute(const DrawOp& op, bool ownClip);
  // Plays what the backdrop recorded so far and stops recording (for a call it cannot record).
  void FlushBackdrop();
  // Draws the calls the backdrop recorded, each with its own clip, and puts the current clip back.
  void PlayRecorded();
  // The current clip as x, y, w, h in whole pixels (everything when there is none).
  void ClipBox(int box[4]) const;
  // Copies an unturned, unscaled, untinted copy of kept pixels straight into the surface the software
  // renderer draws on (SDL's own blitter for it is slow); false when it is not one.
  bool CopyDirectly(const DrawOp& op, bool ownClip);
  // The copy's turning point, (x, y) from its corner.
  static void TurnAbout(DrawOp& op, float x, float y);
  // The art's kept pixels on the copy.
  static void WithPixels(DrawOp& op, const TexturePixels& pixels, int width, int height);

  SDL_Renderer* renderer_;
  const SpriteBook& sprites_;
  Fonts& fonts_;
  std::uint32_t textureFormat_;  // an SDL_PixelFormatEnum
  bool software_ = false;        // the renderer draws on the processor
  SDL_Surface* directSurface_ = nullptr;
  // Whether art can be copied straight into a surface of the pixel format last asked about.
  std::uint32_t copyFormat_ = 0;
  bool copiesInto_ = false;
  struct CachedLight {
    Light light;
    long long lastUsed = 0;
  };
  std::map<std::tuple<int, std::uint32_t, const SDL_PixelFormat*>, CachedLight> lights_;  // size, colour
  long long frame_ = 0;
  std::map<std::tuple<std::string, int, int>, Cached> spriteCache_;
  // New exact-size art made for a sprite name in the frames since `since`.
  struct ExactBudget {
    long long since = 0;
    int made = 0;
  };
  static constexpr long long kBudgetFrames = 60;
  static constexpr int kExactPerBudget = 6;
  std::map<std::string, ExactBudget, std::less<>> exactBudget_;
  std::map<std::string, std::vector<Picture>, std::less<>> emojiMips_;
  TextCache texts_;
  TurnedCopies turned_;  // the software renderer's turned copies
  TexturePtr placeholder_;
  TexturePtr white_;
  TexturePtr dot_;  // the empty sprite name: a plain rectangle of the tint
  std::set<std::string, std::less<>> missing_;
  std::vector<PixelRect> clips_;
  Backdrop backdrop_;
};

}  // namespace engine::sdl
