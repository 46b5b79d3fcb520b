#pragma once
// A headless scene for input tests: a 1000 x 1000 screen, a canvas at factor 1 (canvas units are
// pixels), a main camera at the origin with orthographic size 5 (100 px per world unit) and the
// input service dispatched by the runner every frame.
#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestScene.h"

namespace brew::testing {

class InputTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Input::Reset();
    engine::Screen::dpi = 160;
    SetScreen(1000, 1000);
    runner.onInput = [] { engine::Input::Dispatch(); };
    engine::GameObject* camObj = scene().CreateGameObject("Main Camera");
    camObj->tag = engine::Camera::kMainCameraTag;
    camObj->transform()->SetLocalPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    canvas = MakeCanvas("Canvas");
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Screen::dpi = 160;
    UiTest::TearDown();
  }

  // A world object at (x, y) with a box collider of the given size that counts its taps.
  engine::BoxCollider2D* MakeTarget(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                    int* taps) {
    engine::GameObject* g = scene().CreateGameObject(name);
    g->transform()->SetLocalPosition(at);
    auto* c = g->AddComponent<engine::BoxCollider2D>();
    c->size = size;
    if (taps != nullptr) c->onTap = [taps] { ++*taps; };
    return c;
  }

  // Press, optional moves, release, one frame each.
  void Tap(engine::Vector2 p) {
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Frames(1);
  }
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
    engine::Input::PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    engine::Input::PointerUp(to);
    Frames(1);
  }

  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace brew::testing
