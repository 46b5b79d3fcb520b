#pragma once
// The game scene of the share tests, headless and in a window: no share sheet or screen capture of
// an earlier test, a played record started and running, and the paths of the share button and the
// controls it hides.
#include "engine/core/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew::testing {

inline constexpr const char* kShareButton = "Main/Canvas/Panel/Top/ButtonShare";
inline constexpr const char* kShareHides = "Main/Canvas/Panel";
inline constexpr const char* kShareNotice = "Main/Canvas/ShareBox";

class ShareFixture : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::ShareSheet::Install(nullptr);
  }
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::ShareSheet::Install(nullptr);
    engine::ScreenCapture::Install(nullptr);
    engine::Screen::Reset();
  }
  void Play() {
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
  }
};

}  // namespace brew::testing
