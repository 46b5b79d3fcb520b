#pragma once
// The offscreen picture tests' common ground: the folder the pictures go to ($BREWHOLLOW_SHOTS, else a
// temporary folder), the screen shapes and languages they are taken in, and the checks that a panel
// lies on screen and that its texts fit their rectangles in the face and size they are drawn with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew::testing {

inline std::filesystem::path ShotFolder(const std::string& fallback) {
  const char* v = std::getenv("BREWHOLLOW_SHOTS");
  std::filesystem::path p =
      v != nullptr && *v != 0 ? std::filesystem::path(v) : std::filesystem::temp_directory_path() / fallback;
  std::filesystem::create_directories(p);
  return p;
}

struct ShotShape {
  const char* name;
  int width, height;
};
// The reference phone and a tall one.
inline constexpr ShotShape kShotShapes[] = {{"9x16", 540, 960}, {"9x20", 540, 1200}};
inline constexpr const char* kShotLanguages[] = {"TH", "EN", "ES", "FR"};

class ShotFixture : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::Screen::Reset();
  }
  using Shoot =
      std::function<void(const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view)>;
  // Runs `shoot` for every screen shape and language, each on a fresh scene with the screen at that
  // shape and "Lang" at that language, drawing through a view of that shape.
  void EachShapeAndLanguage(engine::sdl::Fonts& fonts, const Shoot& shoot) {
    const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
    for (const ShotShape& shape : kShotShapes) {
      engine::sdl::OffscreenView view(sprites, fonts, shape.width, shape.height);
      for (const char* lang : kShotLanguages) {
        SCOPED_TRACE(std::string(shape.name) + " " + lang);
        TearDown();
        SetUp();
        engine::Screen::width = shape.width;
        engine::Screen::height = shape.height;
        engine::PlayerPrefs::SetString("Lang", lang);
        shoot(shape, lang, view);
      }
    }
  }
  [[nodiscard]] const engine::RectTransform& Rect(const std::string& path) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    if (r == nullptr) throw std::runtime_error("not an interface element: " + path);
    return *r;
  }
  [[nodiscard]] engine::Rect WorldRect(const std::string& path) const { return Rect(path).WorldRect(); }
  static engine::Rect Screen() {
    return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
  }
  // Within half a pixel.
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
           inner.x + inner.width <= outer.x + outer.width + 0.5F &&
           inner.y + inner.height <= outer.y + outer.height + 0.5F;
  }
  static bool OnScreen(const engine::Rect& w) { return Inside(w, Screen()); }
  static bool OnScreen(const engine::RectTransform& r) { return OnScreen(r.WorldRect()); }
  // The frame lies on screen, and every shown text under it (the scrolling lists' rows, under "img",
  // left out) lies inside it and fits its rectangle in the face and size it is drawn with.
  void ExpectTextsFit(engine::sdl::Fonts& fonts, const std::string& frame) const {
    const engine::Rect box = WorldRect(frame);
    EXPECT_TRUE(OnScreen(box));
    for (const engine::Text* t : Obj(frame).GetComponentsInChildren<engine::Text>(false)) {
      if (t->text.empty() || t->transform()->parent()->gameObject()->name == "img") continue;
      SCOPED_TRACE(t->gameObject()->name + " \"" + t->text + "\"");
      const auto* r = dynamic_cast<const engine::RectTransform*>(t->transform());
      ASSERT_NE(r, nullptr);
      const engine::Rect w = r->WorldRect();
      EXPECT_TRUE(Inside(w, box));
      const float local = r->rect().height;
      const int px = static_cast<int>(std::lround(t->fontSize * (local > 0 ? w.height / local : 1)));
      engine::sdl::TextLayoutOptions options;
      options.wrapWidth = w.width;
      const engine::sdl::TextSize size = fonts.MeasureText(t->text, fonts.Resolve(t->font), px, options);
      EXPECT_LE(static_cast<float>(size.width), w.width + 0.5F);
      EXPECT_LE(static_cast<float>(size.height), w.height + 0.5F);
    }
  }
};

}  // namespace brew::testing
