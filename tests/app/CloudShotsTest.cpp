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
#include "tests/app/ShotFixture.h"

namespace brew {
namespace {

using testing::kShotLanguages;
using testing::kShotShapes;
using testing::ShotFixture;
using testing::ShotFolder;
using testing::ShotShape;

class CloudShots : public ShotFixture {
 protected:
  void SetUp() override {
    ShotFixture::SetUp();
    engine::OnlineLibrary::Install(&engine::WebDavLibrary());
  }
  void TearDown() override {
    ShotFixture::TearDown();
    engine::OnlineLibrary::Install(nullptr);
  }
  static CloudSave& Cloud() { return Deref(gm().gameObject()->GetComponent<CloudSave>()); }
};

TEST_F(CloudShots, TheCloudPanelsInEveryLanguageAtBothScreenShapes) {
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-panel-shots");
  // A long date: the 23rd of September, at 22:05:09.
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1821737109));
  EachShapeAndLanguage(
      fonts, [&](const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view) {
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
      });
}

}  // namespace
}  // namespace brew
