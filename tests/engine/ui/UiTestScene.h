#pragma once
// A small fixture for interface tests: a headless scene with a screen of a chosen size and
// helpers that build canvases and images.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {

class UiTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    engine::Screen::Reset();
    LoadScene("ui", [](engine::Scene&) {});
  }
  void TearDown() override {
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }

  static void SetScreen(int w, int h) {
    engine::Screen::width = w;
    engine::Screen::height = h;
  }

  // A canvas at the root; with a reference resolution it scales with the screen.
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::RectTransform* rt = engine::CreateUiObject(scene(), name);
    auto* c = rt->gameObject()->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // An image with the given anchors/pivot/position/size.
  engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchoredPosition, engine::Vector2 size,
                           engine::Vector2 anchor = {0.5F, 0.5F}, engine::Vector2 pivot = {0.5F, 0.5F}) {
    engine::RectTransform* rt = engine::CreateUiObject(scene(), name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt->gameObject()->AddComponent<engine::Image>();
  }
};

}  // namespace brew::testing
