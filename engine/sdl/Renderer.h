#pragma once
// Renderer: draws the loaded scene's presentation models with a Painter. World first, through the
// main camera: sprites, particles and world texts by sortingOrder (then farther z first, then
// scene order), then the 2D lights as soft additive glows; then every root interface canvas
// (images with their fill, texts, control looks through each graphic's tint, masks as clip
// rectangles), in the canvases' drawing order.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/Fonts.h"

namespace engine {
class Scene;
class Camera;
}  // namespace engine

namespace engine::sdl {

class Painter;

// The face and size a named font or font style draws with.
struct FontChoice {
  FontFace face;
  float size = 0;  // the style's own size, 0 when it has none
};

class Renderer {
 public:
  explicit Renderer(Painter& painter);

  // Clears with the main camera's background and draws the scene (nothing but the clear when
  // scene is nullptr).
  void Draw(const Scene* scene);

  // World units of a world text's line height per point of its fontSize.
  static constexpr float kWorldTextUnitsPerPoint = 0.1F;
  // How a font name (interface texts) or a font style name (world texts) maps to a face; the
  // default asks the painter's Fonts by name.
  std::function<FontChoice(const std::string& name)> resolveFont;
  Color clearColor{0, 0, 0, 1};  // when the scene has no camera

 private:
  void DrawWorld(const Scene& scene, const Camera& camera);
  void DrawInterface(const Scene& scene);
  [[nodiscard]] FontChoice Resolve(const std::string& name) const;

  Painter& painter_;
  float sx_ = 1, sy_ = 1;  // output pixels per screen pixel
};

}  // namespace engine::sdl
