// Headless frames of the interface as the game's fast-forward runs them: a bar of on-screen buttons
// under a canvas group, ten hidden panels of thirty rows each, and a shown scrolling list of forty
// rows; once standing still, once with the list being scrolled every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace {

// The position is the anchored one and the size is the size delta. The result is returned so that
// a caller can add components to the new object in the same expression.
engine::RectTransform* Element(engine::Scene& s, const std::string& name, engine::Transform* parent,
                               engine::Vector2 at, engine::Vector2 size) {
  engine::RectTransform* rt = engine::CreateUiObject(s, name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

// A row: a plate that is a button, a picture and a name.
void Row(engine::Scene& s, engine::Transform* parent, int i) {
  engine::RectTransform* row = Element(s, "row" + std::to_string(i), parent, {0, 0}, {600, 100});
  row->gameObject()->AddComponent<engine::Image>()->sprite = "panel_slot";
  row->gameObject()->AddComponent<engine::Button>();
  Element(s, "icon", row, {-240, 0}, {80, 80})->gameObject()->AddComponent<engine::Image>()->sprite = "herb";
  auto* text = Element(s, "name", row, {60, 0}, {400, 80})->gameObject()->AddComponent<engine::Text>();
  text->text = "Herb tea";
  text->raycastTarget = false;
}

// A column of rows in a masked, scrolling window.
engine::ScrollRect* List(engine::Scene& s, engine::Transform* parent, int rows) {
  engine::RectTransform* view = Element(s, "list", parent, {0, 0}, {640, 800});
  view->gameObject()->AddComponent<engine::Image>()->sprite = "panel_dark";
  const engine::ScrollList list = engine::MakeScrollList(view, true);
  list.layout->spacing = 10;
  list.layout->padding = {20, 20, 20, 20};
  for (int i = 0; i < rows; ++i) Row(s, list.content, i);
  return list.scroll;
}

// Set by Build() on every load and pointing into that scene, so it may be used only between Load()
// and the Shutdown() that ends the benchmark.
engine::ScrollRect* shownList = nullptr;

void Build(engine::Scene& s) {
  engine::RectTransform* canvas = engine::CreateUiObject(s, "Canvas");
  canvas->gameObject()->AddComponent<engine::Canvas>();
  canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  engine::RectTransform* panel = Element(s, "Panel", canvas, {0, -860}, {1080, 200});
  panel->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* buttons = Element(s, "Buttons", panel, {0, 0}, {1080, 200});
  for (int i = 0; i < 20; ++i) {
    // Steps of 52 for buttons 48 wide leave gaps of 4; x runs from -500 for Button0 to 488 for
    // Button19.
    engine::RectTransform* b = Element(s, "Button" + std::to_string(i), buttons,
                                       {-500.0F + 52.0F * static_cast<float>(i), 0}, {48, 48});
    b->gameObject()->AddComponent<engine::Image>()->sprite = "icon_book";
    b->gameObject()->AddComponent<engine::Button>();
  }
  for (int p = 0; p < 10; ++p) {
    engine::RectTransform* box = Element(s, "Box" + std::to_string(p), canvas, {0, 0}, {900, 1200});
    box->gameObject()->AddComponent<engine::Image>()->sprite = "panel";
    List(s, box, 30);
    // Hidden only after its list is built, and the rows go with it as its descendants. The ten
    // boxes hold 300 rows against 40 in the shown list, so a frame that spent time on hidden rows
    // would stand out.
    box->gameObject()->SetActive(false);
  }
  shownList = List(s, canvas, 40);
}

// Each benchmark calls this first, because the library may run a benchmark function several times
// while it settles the iteration count; every run then starts from the same fresh scene and clock.
void Load() {
  engine::SceneManager::Shutdown();
  engine::Time::Reset();
  engine::SceneManager::RegisterScene("bench", Build);
  engine::SceneManager::LoadSceneNow("bench");
}

void BM_InterfaceFrameIdle(benchmark::State& state) {
  Load();
  engine::Runner runner{60};
  // Three untimed frames keep the work that only a new scene's first frames do out of the
  // measurement.
  runner.RunFrames(3);
  // Nothing is changed between frames, which makes this the baseline for the scrolling benchmark
  // below.
  for (auto _ : state) runner.Frame();
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_InterfaceFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_InterfaceFrameScrolling(benchmark::State& state) {
  Load();
  engine::Runner runner{60};
  runner.RunFrames(3);
  int frame = 0;
  for (auto _ : state) {
    // The position climbs in steps of 1/60 from 0 to 59/60 and then jumps back: frame 59 gives
    // 0.983, frame 60 gives 0. Two frames in a row never ask for the same position, so every frame
    // has a scroll to handle.
    shownList->SetVerticalNormalizedPosition(static_cast<float>(frame++ % 60) / 60.0F);
    runner.Frame();
  }
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_InterfaceFrameScrolling)->Unit(benchmark::kMicrosecond);

// One tap's look for the graphic under the pointer, on a button of the bar (about 1,500 objects).
void BM_RaycastATap(benchmark::State& state) {
  Load();
  engine::Runner runner{60};
  runner.RunFrames(3);
  const engine::Scene& scene = *engine::SceneManager::active();
  // Half the width is the middle of the bar, where Button10 stands: its x is -500 + 52 * 10 = 20,
  // and with a width of 48 around that it covers -4 to 44, which takes in 0.
  const engine::Vector2 onAButton{static_cast<float>(engine::Screen::width) * 0.5F,
                                  static_cast<float>(engine::Screen::height) * 0.95F};
  // No frame runs between the casts, so each iteration puts the same question to an unchanged
  // scene. The reference to the scene must not be used after the Shutdown() below.
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiRaycaster::Raycast(scene, onAButton));
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_RaycastATap)->Unit(benchmark::kMicrosecond);

}  // namespace
