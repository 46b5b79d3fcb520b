#pragma once
// A headless scene with what the screen fitting and the camera rig work on: the main camera with its
// touch camera, the rig and the fitter, and two canvases with scalers ("Canvas" and "Canvas2").
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {

class ScreenRigFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    engine::Screen::Reset();
    engine::Input::Reset();
    runner.onInput = [] { engine::Input::Dispatch(); };
    log = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log.reset();
    engine::Input::Reset();
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }

  // Builds the scene on a screen of w x h pixels; `author` sets the fitter's values before the
  // creation steps run. Runs no frame.
  void Build(int w, int h, const std::function<void(CameraSizeScaler&)>& author = {},
             bool secondScaler = true) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    LoadScene("rig", [&](engine::Scene& s) {
      engine::RectTransform* c1 = engine::CreateUiObject(s, "Canvas");
      c1->gameObject()->AddComponent<engine::Canvas>();
      scaler = c1->gameObject()->AddComponent<engine::CanvasScaler>();
      scaler->SetMatchWidthOrHeight(0.5F);
      if (secondScaler) {
        engine::RectTransform* c2 = engine::CreateUiObject(s, "Canvas2");
        c2->gameObject()->AddComponent<engine::Canvas>();
        scaler2 = c2->gameObject()->AddComponent<engine::CanvasScaler>();
      }
      engine::GameObject* cam = s.CreateGameObject("Main Camera");
      cam->tag = engine::Camera::kMainCameraTag;
      cam->transform()->SetLocalPosition({0, 0, -10});
      camera = cam->AddComponent<engine::Camera>();
      camera->orthographicSize = 8;
      touch = cam->AddComponent<engine::TouchCamera>();
      touch->boundary = {-4.8F, -41.2F, 9.6F, 49.2F};
      touch->minZoom = 2;
      touch->maxZoom = 50;
      pan = cam->AddComponent<PanScreen>();
      pan->mTouchCamera = touch;
      fitter = cam->AddComponent<CameraSizeScaler>();
      fitter->mainCanvas = c1->gameObject()->GetComponent<engine::Canvas>();
      fitter->canvasScaler = scaler;
      fitter->canvasScaler2 = scaler2;
      fitter->panScreen = pan;
      if (author) author(*fitter);
    });
  }

  // Every group's pair made distinct: group i (0-based) has scale 1 + (i + 1) / 100 and camera size
  // 2 + i / 4.
  static void DistinctValues(CameraSizeScaler& f) {
    int i = 0;
    for (const auto& g : CameraSizeScaler::Groups()) {
      f.*g.scale = 1 + static_cast<float>(i + 1) / 100;
      f.*g.camSize = 2 + static_cast<float>(i) / 4;
      ++i;
    }
  }
  static const CameraSizeScaler::Group& GroupNamed(std::string_view id) {
    for (const auto& g : CameraSizeScaler::Groups())
      if (g.id == id) return g;
    throw std::runtime_error("no aspect group " + std::string(id));
  }

  [[nodiscard]] engine::Vector3 at() const { return camera->transform()->position(); }

  std::unique_ptr<engine::LogCapture> log;
  engine::Camera* camera = nullptr;
  engine::TouchCamera* touch = nullptr;
  PanScreen* pan = nullptr;
  CameraSizeScaler* fitter = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  engine::CanvasScaler* scaler2 = nullptr;
};

}  // namespace brew::testing
