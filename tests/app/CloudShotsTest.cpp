// The cloud save's sign-in form, its box, the download question, the refused download's notice and the
// notice of a device without the cloud drawn offscreen in the four languages at two screen shapes. The
// pictures are written to $BREWHOLLOW_SHOTS (else a temporary folder) to be looked at; the test checks that
// each frame lies inside the screen and that every text of it fits its rectangle in its own font.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/online/WebDavLibrary.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud/CloudDate.h"
#include "game/cloud/CloudSave.h"
#include "game/cloud/CloudSignIn.h"
#include "game/cloud/CloudTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/state/ContentLoader.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

std::filesystem::path ShotFolder() {
  const char* v = std::getenv("BREWHOLLOW_SHOTS");
  std::filesystem::path p = v != nullptr && *v != 0
                                ? std::filesystem::path(v)
                                : std::filesystem::temp_directory_path() / "brew-panel-shots";
  std::filesystem::create_directories(p);
  return p;
}

class CloudShots : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::OnlineLibrary::Install(&engine::WebDavLibrary());
  }
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::OnlineLibrary::Install(nullptr);
    engine::Screen::Reset();
  }
  [[nodiscard]] engine::Rect WorldRect(const std::string& path) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    if (r == nullptr) throw std::runtime_error("not an interface element: " + path);
    return r->WorldRect();
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
           inner.x + inner.width <= outer.x + outer.width + 0.5F &&
           inner.y + inner.height <= outer.y + outer.height + 0.5F;
  }
  // Every shown text under the frame fits its rectangle in its face and size, inside the frame.
  void ExpectTextsFit(engine::sdl::Fonts& fonts, const std::string& frame) const {
    const engine::Rect box = WorldRect(frame);
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width),
                              static_cast<float>(engine::Screen::height)};
    EXPECT_TRUE(Inside(box, screen));
    for (const engine::Text* t : Obj(frame).GetComponentsInChildren<engine::Text>(false)) {
      if (t->text.empty()) continue;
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
  static CloudSave& Cloud() { return Deref(gm().gameObject()->GetComponent<CloudSave>()); }
};

TEST_F(CloudShots, TheCloudPanelsInEveryLanguageAtBothScreenShapes) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder();
  // A long date: the 23rd of September, at 22:05:09.
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1821737109));
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& shape : {Shape{"9x16", 540, 960}, Shape{"9x20", 540, 1200}}) {
    engine::sdl::OffscreenView view(sprites, fonts, shape.width, shape.height);
    for (const char* lang : {"TH", "EN", "ES", "FR"}) {
      SCOPED_TRACE(std::string(shape.name) + " " + lang);
      TearDown();
      SetUp();
      engine::Screen::width = shape.width;
      engine::Screen::height = shape.height;
      engine::PlayerPrefs::SetString("Lang", lang);
      const std::string date = CloudDateText(engine::WebDavLibrary().dates(), when, lang, "UTC");
      engine::PlayerPrefs::SetString(CloudSave::kCloudDate, date);
      engine::PlayerPrefs::SetString(CloudSave::kDeviceDate, date);
      WriteRecord(PlayedRecord());
      StartGame();
      Seconds(4);
      const CloudTexts& texts = CloudTextsFor(lang);
      const auto shot = [&](const std::string& what, const std::string& frame) {
        SCOPED_TRACE(what);
        ExpectTextsFit(fonts, frame);
        const std::string file =
            (folder / (std::string("cloud-") + shape.name + "-" + lang + "-" + what + ".png")).string();
        EXPECT_EQ(view.Shot(engine::SceneManager::active(), file), "");
      };

      CloudSave& cloud = Cloud();
      cloud.StartSignInAsync();
      Seconds(0.5);
      CloudSignIn& form = Deref(cloud.signIn);
      for (const engine::OnlineErrorCode code :
           {engine::OnlineErrorCode::Unauthorized, engine::OnlineErrorCode::InvalidAccount,
            engine::OnlineErrorCode::Network}) {
        form.Answer(engine::OnlineError{code, 0, ""});
        ExpectTextsFit(fonts, "Main/Canvas/CloudSignIn/Box");
      }
      shot("signin", "Main/Canvas/CloudSignIn/Box");
      form.Cancel();

      cloud.SetText();
      Deref(cloud.boxIDText).SetText("wren.hollow@cloud.example.org");
      cloud.Show();
      Seconds(0.5);
      shot("box", "Main/Canvas/CloudBox/Box");

      cloud.Download();
      Seconds(0.5);
      shot("download-question", "Main/Canvas/ConfirmBox/Box");
      Click("Main/Canvas/ConfirmBox/Box/ButtonCancel");

      Deref(ui().alert).ShowAlertBox(texts.downloadRefused);
      Seconds(0.5);
      shot("download-refused", "Main/Canvas/AlertBox/Box");
      Deref(ui().alert).OnOK();
      Seconds(0.5);
      Deref(ui().alert).ShowAlertBox(texts.transferFailed);
      Seconds(0.5);
      ExpectTextsFit(fonts, "Main/Canvas/AlertBox/Box");
      Deref(ui().alert).OnOK();
      Seconds(0.5);
      Deref(ui().alert).ShowAlertBox(texts.notAvailable);
      Seconds(0.5);
      shot("not-available", "Main/Canvas/AlertBox/Box");
    }
  }
}

}  // namespace
}  // namespace brew
