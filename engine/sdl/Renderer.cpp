/*
 * Turns a scene into painter calls, the world first and the interface over it. Draw sets the
 * screen-to-output scale that both passes read, so neither can run before it. The world pass
 * gathers sprites, texts and particles into one sorted list and puts the lights between the
 * negative orders and the rest. The interface pass walks each canvas tree, handing group alpha and
 * the clip rectangle down from parent to child. World and interface coordinates have y pointing
 * up, so both passes flip it for the painter.
 */
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/Painter.h"
#include "engine/text/FontStyles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {

constexpr float kDegrees = 180.0F / std::numbers::pi_v<float>;

// Lists components in root order, testing only their own enabled flag; the world pass asks
// isActiveAndEnabled of its drawables as well.
template <class T>
std::vector<T*> AllOf(const Scene& scene) {
  std::vector<T*> out;
  for (GameObject* root : scene.rootObjects())
    for (T* c : root->GetComponentsInChildren<T>())
      if (c->enabled()) out.push_back(c);
  return out;
}

}  // namespace

Renderer::Renderer(Painter& painter) : painter_(painter) {}

// Tries three sources in order: the resolveFont hook, which replaces the rest when set, then a
// font style of that name, then the name itself as a font with no size of its own (0).
FontChoice Renderer::Resolve(const std::string& name) const {
  if (resolveFont) return resolveFont(name);
  if (const FontStyleRecord* style = FontStyles::Find(name)) {
    FontFace face = painter_.fonts().Resolve(style->fontFile);
    if (style->script == "Thai") face.script = "Thai";
    return {face, static_cast<float>(style->size)};
  }
  return {painter_.fonts().Resolve(name), 0};
}

void Renderer::Draw(const Scene* scene) {
  const int outW = painter_.outputWidth();
  const int outH = painter_.outputHeight();
  // A 1920 pixel wide output for a 960 pixel wide screen gives 2. A screen without size falls back
  // to 1 instead of dividing by zero.
  sx_ = Screen::width > 0 ? static_cast<float>(outW) / static_cast<float>(Screen::width) : 1;
  sy_ = Screen::height > 0 ? static_cast<float>(outH) / static_cast<float>(Screen::height) : 1;
  // The main camera is used only with a scene. Without a camera the world is skipped and
  // clearColor fills the background, but a scene's interface is still drawn.
  const Camera* camera = scene != nullptr ? Camera::main() : nullptr;
  // The world's first layer (the background colour, then what lies under the lights) stays as
  // pixels from frame to frame while nothing in it changes.
  painter_.BeginBackdrop(camera != nullptr ? camera->backgroundColor : clearColor);
  if (camera != nullptr) DrawWorld(*scene, *camera);
  // DrawWorld has already ended the backdrop when it drew the lights, so this call matters for a
  // frame without a camera. The painter has to accept both calls in one frame.
  painter_.EndBackdrop();
  if (scene != nullptr) DrawInterface(*scene);
  painter_.EndFrame();
}

void Renderer::DrawWorld(const Scene& scene, const Camera& camera) {
  // Screen pixels per world unit: a camera 1080 pixels high that shows 10 units gives 108. The
  // lower bound avoids a division by zero.
  const float ppu = static_cast<float>(camera.pixelHeight()) / std::max(camera.viewHeight(), 1e-6F);
  const float screenH = static_cast<float>(Screen::height);
  auto toPixels = [&](Vector3 world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return Vector2{s.x * sx_, (screenH - s.y) * sy_};
  };

  struct Item {
    int order;
    float z;
    // Counts on through all three kinds, so equal order and z draw sprites first, then texts, then
    // particles. std::sort is not stable; without this, ties could change places between frames.
    std::size_t seq;
    std::variant<const SpriteRenderer*, const WorldText*, const ParticleSystem*> what;
  };
  std::vector<Item> items;
  std::size_t seq = 0;
  for (const SpriteRenderer* r : AllOf<SpriteRenderer>(scene)) {
    // Sprites are the only kind culled against the camera's view; texts and particle systems are
    // listed wherever they stand.
    if (r->sprite.empty() || r->color.a <= 0 || !r->isActiveAndEnabled() || !camera.IsVisible(r->bounds()))
      continue;
    items.push_back({r->sortingOrder, r->transform()->position().z, seq++, r});
  }
  for (const WorldText* t : AllOf<WorldText>(scene)) {
    if (t->text.empty() || t->color.a <= 0 || !t->isActiveAndEnabled()) continue;
    items.push_back({t->sortingOrder, t->transform()->position().z, seq++, t});
  }
  for (const ParticleSystem* p : AllOf<ParticleSystem>(scene)) {
    if (p->particleCount() == 0 || !p->isActiveAndEnabled()) continue;
    items.push_back({p->sortingOrder, p->transform()->position().z, seq++, p});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.seq < b.seq;
  });

  // The lamps light the ground: floors, walls and backdrops (negative orders) take the glow, and
  // what stands on them (tables, goods, their price tags, people) is drawn over it, never washed out.
  bool lit = false;
  // Runs exactly once a frame: before the first item of order 0 or above, or after the loop when
  // there is none. Setting lit is what prevents a second run.
  auto drawLights = [&] {
    lit = true;
    for (const Light2D* light : AllOf<Light2D>(scene)) {
      if (!light->isOn() || light->intensity <= 0) continue;
      const Vector2 at = toPixels(light->transform()->position());
      const float radius = light->worldRadius() * ppu * sy_;
      Color c = light->color;
      // A light of alpha 1 and intensity 1 glows with alpha 0.6; the clamp holds brighter ones at
      // 1.
      c.a = Clamp01(c.a * light->intensity * 0.6F);
      painter_.DrawGlow(at.x, at.y, radius, c);
    }
    painter_.EndBackdrop();  // what stands on the ground changes from frame to frame
  };
  for (const Item& item : items) {
    // The list is sorted by order, so the first non-negative item marks the end of the ground.
    if (!lit && item.order >= 0) drawLights();
    if (const auto* const* sr = std::get_if<const SpriteRenderer*>(&item.what)) {
      const SpriteRenderer& r = **sr;
      const Transform* t = r.transform();
      const Vector3 scale = t->lossyScale();
      const Vector2 centre = toPixels(r.bounds().center);
      // The box keeps the unrotated size around the centre, and the rotation is passed to the
      // painter separately. The scale enters by magnitude; its sign becomes a flip below.
      const float w = r.size.x * std::fabs(scale.x) * ppu * sx_;
      const float h = r.size.y * std::fabs(scale.y) * ppu * sy_;
      // A flipped sprite under a negative scale is mirrored twice, so the two cancel out.
      const bool flipX = r.flipX != (scale.x < 0);
      const bool flipY = r.flipY != (scale.y < 0);
      painter_.DrawSprite(r.sprite, {centre.x - w / 2, centre.y - h / 2, w, h}, r.color, t->rotation(), flipX,
                          flipY);
    } else if (const auto* const* ps = std::get_if<const ParticleSystem*>(&item.what)) {
      const ParticleSystem& system = **ps;
      for (const Particle& p : system.particles()) {
        // Checked per particle, because a live system can hold some that have faded or shrunk to
        // nothing.
        if (p.color.a <= 0 || p.size <= 0) continue;
        const Vector2 centre = toPixels(p.position);
        const float w = p.size * ppu * sx_;
        const float h = p.size * ppu * sy_;
        if (system.sprite.empty()) {
          painter_.DrawDot(centre.x, centre.y, w / 2, p.color);
        } else {
          painter_.DrawSprite(system.sprite, {centre.x - w / 2, centre.y - h / 2, w, h}, p.color);
        }
      }
    } else {
      const WorldText& wt = *std::get<const WorldText*>(item.what);
      const Transform* t = wt.transform();
      const FontChoice font = Resolve(wt.font);
      // With fontSize 4, scale 1 and 108 pixels per unit this is 4 * 0.1 * 108 = 43.2, rounded to
      // 43 on an unscaled output.
      const float px = wt.fontSize * kWorldTextUnitsPerPoint * std::fabs(t->lossyScale().y) * ppu * sy_;
      const int size = static_cast<int>(std::lround(px));
      // Text that rounds to less than one pixel is left out.
      if (size <= 0) continue;
      const Vector2 at = toPixels(t->position());
      TextLayoutOptions options;
      options.align = wt.alignment == TextAlignment::Left    ? TextAlign::Left
                      : wt.alignment == TextAlignment::Right ? TextAlign::Right
                                                             : TextAlign::Center;
      // The box has no size, only a position: the text is placed around its anchor point instead
      // of inside a rectangle.
      painter_.DrawText(wt.text, font.face, size, options, {at.x, at.y, 0, 0}, VerticalAlign::Middle,
                        wt.color, t->rotation());
    }
  }

  // A scene holding nothing but ground, or nothing at all, still gets its lights.
  if (!lit) drawLights();
}

void Renderer::DrawInterface(const Scene& scene) {
  const float screenH = static_cast<float>(Screen::height);
  auto toPixelRect = [&](const Rect& r) {
    // A Rect's y is its lower edge, while PixelRect wants the top: on a screen 1080 high, y 100
    // with height 50 starts at 1080 - 100 - 50 = 930.
    return PixelRect{r.x * sx_, (screenH - r.y - r.height) * sy_, r.width * sx_, r.height * sy_};
  };

  // groupAlpha and clip come down the tree: the canvas groups' alpha at the graphic and the
  // masks above it, so that no graphic walks its ancestors.
  auto drawGraphic = [&](const Graphic& g, float groupAlpha, const std::optional<Rect>& masks) {
    const RectTransform* rt = g.rectTransform();
    if (rt == nullptr) return;
    // The group alpha goes into the final colour here, so one test drops graphics hidden by their
    // own colour or by a group.
    const Color color = g.EffectiveColor(groupAlpha);
    if (color.a <= 0) return;
    const auto corners = rt->GetWorldCorners();  // lower-left, upper-left, upper-right, lower-right
    const Vector3 across = corners[3] - corners[0];
    const Vector3 up = corners[1] - corners[0];
    // Side lengths are measured along the edges, so they already include scale and hold for a
    // rotated rectangle, whose axis-aligned bounds would be larger.
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(up.x, up.y);
    if (width <= 0 || height <= 0) return;
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    const float degrees = std::atan2(across.y, across.x) * kDegrees;
    // The midpoint of two opposite corners is the centre at any rotation.
    const float cx = (corners[0].x + corners[2].x) / 2 * sx_;
    const float cy = (screenH - (corners[0].y + corners[2].y) / 2) * sy_;
    const PixelRect box{cx - width * sx_ / 2, cy - height * sy_ / 2, width * sx_, height * sy_};

    const std::optional<Rect> clip = g.maskable ? masks : std::nullopt;
    // The pop after the drawing branches must match this push, so nothing in between may return
    // early.
    if (clip) painter_.PushClip(toPixelRect(*clip));
    if (const auto* image = dynamic_cast<const ::engine::Image*>(&g)) {
      // A full image needs no fill and takes the plain path below.
      if (image->type == ::engine::Image::Type::Filled && image->fillAmount() < 1) {
        FillSpec fill;
        fill.amount = image->fillAmount();
        switch (image->fillMethod) {
          case ::engine::Image::FillMethod::Horizontal:
            fill.kind = FillSpec::Kind::Horizontal;
            fill.fromEnd = image->fillOrigin == 1;
            break;
          case ::engine::Image::FillMethod::Vertical:
            fill.kind = FillSpec::Kind::Vertical;
            fill.fromEnd = image->fillOrigin == 1;
            break;
          default: {
            static constexpr float kStart[] = {270, 0, 90, 180};  // bottom, right, top, left
            fill.kind = FillSpec::Kind::Radial;
            // The graphic's rotation is added to the start angle: origin 2 (top, 90) on a graphic
            // turned by 10 degrees starts at 100. The clamp keeps an odd origin inside the table.
            fill.startDegrees = kStart[std::clamp(image->fillOrigin, 0, 3)] + degrees;
            fill.clockwise = image->fillClockwise;
            break;
          }
        }
        painter_.DrawSpriteFilled(image->sprite, box, color, fill, image->preserveAspect);
      } else {
        painter_.DrawSprite(image->sprite, box, color, degrees, mirrored, false, image->preserveAspect);
      }
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
      if (!text->text.empty()) {
        const Rect local = rt->rect();
        // Compares the height on screen with the layout height, so text grows with its parents'
        // scale: 100 over 50 draws a font size of 20 at 40. A rectangle of no layout height uses
        // 1.
        const float scale = local.height > 0 ? height / local.height : 1;
        const int size = static_cast<int>(std::lround(text->fontSize * scale * sy_));
        if (size > 0) {
          const FontChoice font = Resolve(text->font);
          TextLayoutOptions options;
          options.wrapWidth = text->wordWrap ? -1 : 0;
          options.bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
          // The alignment values form a grid of three columns by three rows: 5 gives 5 % 3 = 2,
          // right, and 5 / 3 = 1, middle.
          const int a = static_cast<int>(text->alignment);
          options.align = a % 3 == 0 ? TextAlign::Left : a % 3 == 1 ? TextAlign::Center : TextAlign::Right;
          const VerticalAlign v = a / 3 == 0   ? VerticalAlign::Top
                                  : a / 3 == 1 ? VerticalAlign::Middle
                                               : VerticalAlign::Bottom;
          painter_.DrawText(text->text, font.face, size, options, box, v, color, degrees);
        }
      }
    }
    if (clip) painter_.PopClip();
  };

  // A std::function, because the lambda has to call itself. Alpha is a copy for each call, so what
  // a group multiplies in reaches its descendants but not its siblings.
  std::function<void(const Transform*, float, const std::optional<Rect>&)> visit =
      [&](const Transform* t, float alpha, const std::optional<Rect>& masks) {
        const GameObject* go = t->gameObject();
        // Returning here hides the whole subtree, which is why checking the object's own flag is
        // enough.
        if (!go->activeSelf()) return;
        const Mask* mask = nullptr;
        for (const auto& c : go->components()) {
          if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
              group != nullptr && group->enabled())
            alpha *= group->alpha;
          else if (const auto* m = dynamic_cast<const Mask*>(c.get());
                   m != nullptr && m->enabled() && mask == nullptr)
            mask = m;
        }
        if (alpha <= 0) return;  // a faded-out group hides everything below it
        // The mask's own graphic is drawn with the outer masks, not clipped by the mask itself.
        if (mask == nullptr || mask->showMaskGraphic)
          for (const auto& c : go->components())
            if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g != nullptr && g->enabled())
              drawGraphic(*g, alpha, masks);
        std::optional<Rect> inner = masks;
        if (mask != nullptr) {
          const Rect r = mask->ClipRect();
          // Nested masks can only narrow the visible area.
          inner = masks ? Intersection(*masks, r) : r;
          if (inner->width <= 0 || inner->height <= 0) return;  // nothing below can show
        }
        // Children come after their parent's graphics and in list order, so later siblings cover
        // earlier ones.
        for (const Transform* child : t->children()) visit(child, alpha, inner);
      };
  for (const Canvas* canvas : Canvas::RootCanvases(scene)) visit(canvas->transform(), 1, std::nullopt);
}

}  // namespace engine::sdl
