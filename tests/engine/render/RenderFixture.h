/*
 * Gives the render tests an empty scene and short ways to fill it. The screen is reset before that
 * scene loads and again after the base teardown, because its size is static and would carry over
 * into the next test.
 */
#pragma once
// A headless scene with the screen size set per test and put back afterwards.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {

class RenderFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    engine::Screen::Reset();
    LoadScene("render", [](engine::Scene&) {});
  }
  void TearDown() override {
    HeadlessFixture::TearDown();
    engine::Screen::Reset();
  }
  engine::GameObject* Make(const std::string& name) { return scene().CreateGameObject(name); }
  engine::Camera* MakeCamera(engine::Vector3 position, float size, bool tagged = true) {
    engine::GameObject* g = Make("Main Camera");
    if (tagged) g->tag = engine::Camera::kMainCameraTag;
    g->transform()->SetPosition(position);
    // Tag and position are set first, so they are in place when the camera wakes.
    auto* cam = g->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

}  // namespace brew::testing
