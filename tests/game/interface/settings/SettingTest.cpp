// The settings panel in the game's scene: the volumes from the preferences to the sliders and the
// mixer (and back to the disk), the quality toggles over the engine's levels, the language buttons and
// where the chosen language reaches, the version line, and the panel's opening and closing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/settings/Setting.h"
#include "game/state/Database.h"
#include "tests/game/interface/panels/PanelFixture.h"

namespace brew {
namespace {

using testing::PanelFixture;

// Plays the game's scene and works the settings panel mostly through clicks, drags and the wheel.
// A choice is then checked where it has to arrive: in the panel's controls, in the mixer or the
// engine's quality level, in the preferences and in the file on disk. Stored values and the
// quality level must be set before Play, because the panel takes them over at start. Restart drops
// the scene and rereads the preferences, so whatever StartGame then shows must have been stored.
const std::string kBox = "Main/Canvas/Setting/Box/";

class SettingTest : public PanelFixture {
 protected:
  // The quality level is static and outlives the fixture, so it is reset here or it would carry
  // over into the next test.
  void TearDown() override {
    PanelFixture::TearDown();
    engine::QualitySettings::Reset();
  }
  static Setting& setting() { return Deref(ui().setting); }
  static engine::Slider& music() { return Deref(setting().sliderVolumeBGM); }
  static engine::Slider& effects() { return Deref(setting().sliderVolumeSFX); }
  static float Mixer(const char* parameter) {
    // 999 stands for a parameter the mixer does not know. It lies far outside the -80 to 0 dB
    // expected here, so a wrong name fails the comparison.
    return engine::AudioManager::Instance().mixer().GetFloat(parameter).value_or(999);
  }
  static bool panable() { return Deref(gm().panCamera).panable(); }
  // The screen point at a fraction of the slider's track, across its middle.
  [[nodiscard]] engine::Vector2 OnTrack(const std::string& slider, float t) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(kBox + slider).transform());
    const engine::Rect w = Deref(r).WorldRect();
    // A fraction outside 0 to 1 is allowed and gives a point beyond the track: -0.2 lies a fifth
    // of the width before its start.
    return {w.x + t * w.width, w.y + w.height / 2};
  }
  void OpenPanel() {
    Click("Main/Canvas/Panel/Top/ButtonSetting");
    PopInDone();
  }
  // The preferences as the file on disk holds them.
  [[nodiscard]] std::string PrefsFile() const {
    std::ifstream in(dir / "prefs.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Restart() {
    // The scene goes first and the preferences are reread after it. The caller still has to run
    // StartGame.
    engine::SceneManager::Shutdown();
    engine::PlayerPrefs::Reload();  // what the next start reads is what reached the disk
  }
};

// --- Volumes -----------------------------------------------------------------------------------------

TEST_F(SettingTest, ASliderValueGivesTwentyTimesItsLogInDecibelsAndSilenceAtNoFiniteLevel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    float decibels;
  };
  // 20 * log10(0.5) is -6.0206, and 0.0001 gives exactly the floor of -80. Everything below that,
  // including 0, negative values and NaN, stays at the floor, while values above 1 are held at 0
  // dB.
  const Case cases[] = {{1, 0},         {0.85F, -1.4116F}, {0.5F, -6.0206F}, {0.1F, -20}, {0.0002F, -73.979F},
                        {0.0001F, -80}, {0.00005F, -80},   {0, -80},         {-1, -80},   {-inf, -80},
                        {nan, -80},     {1.5F, 0},         {inf, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const float db = Setting::Decibels(c.value);
    // The logarithm of 0 is minus infinity and that of a negative number is NaN; neither may come
    // through as a level.
    EXPECT_TRUE(std::isfinite(db));
    EXPECT_NEAR(db, c.decibels, 0.001F);
  }
}

TEST_F(SettingTest, TheStoredVolumesReachTheSlidersAndTheMixerAtEveryStart) {
  struct Case {
    float stored;
    float shown;     // the slider's value
    float decibels;  // the mixer's level
  };
  // -1 (a first run) shows the defaults; only the exact -1 is replaced. A stored 0 starts silent, and
  // a value outside 0 to 1 (an edited file) is brought into range first.
  const Case musicCases[] = {{-1, 0.85F, -1.4116F},  {0.85F, 0.85F, -1.4116F}, {0, 0, -80},
                             {0.5F, 0.5F, -6.0206F}, {-0.5F, 0, -80},          {3, 1, 0}};
  for (const Case& c : musicCases) {
    SCOPED_TRACE(c.stored);
    // The fixture is taken down and set up again by hand, so each stored value meets a fresh start
    // inside one test. The preferences have to be written between SetUp and Play.
    TearDown();
    SetUp();
    engine::PlayerPrefs::SetFloat("BGMVolume", c.stored);
    // The effects have a default of their own: -1 becomes 1, which is 0 dB, where the music gets
    // 0.85. The other cases store 0 and expect silence.
    engine::PlayerPrefs::SetFloat("SFXVolume", c.stored == -1 ? -1 : 0);
    Play();
    EXPECT_FLOAT_EQ(music().value(), c.shown);
    EXPECT_NEAR(Mixer("BGM"), c.decibels, 0.001F);
    EXPECT_FLOAT_EQ(effects().value(), c.stored == -1 ? 1.0F : 0.0F);
    EXPECT_NEAR(Mixer("SFX"), c.stored == -1 ? 0.0F : -80.0F, 0.001F);
    EXPECT_FALSE(Shown("Main/Canvas/Setting")) << "the panel hides itself after its set-up";
  }
}

TEST_F(SettingTest, AVolumeSetOnThePanelIsOnDiskAtOnceAndTheNextStartBeginsAtIt) {
  Play();
  OpenPanel();
  const engine::Vector2 at = OnTrack("SliderBGM", 0.3F);
  // The press lands at 0.3 and the drag ends at 0.25, so the final value has to come from the move
  // and not from the press.
  engine::Input::PointerDown(at);
  engine::Input::PointerMove(OnTrack("SliderBGM", 0.25F));
  Frames(1);
  engine::Input::PointerUp(OnTrack("SliderBGM", 0.25F));
  Frames(1);
  // The drag only lands near 0.25, so the value is read back, and the checks on the mixer and
  // after the restart use it instead of the fraction.
  const float chosen = music().value();
  EXPECT_NEAR(chosen, 0.25F, 0.05F);
  EXPECT_NEAR(Mixer("BGM"), 20 * std::log10(chosen), 0.001F);
  // Down to nothing with a drag past the track's start: silence, not a broken level.
  engine::Input::PointerDown(OnTrack("SliderSFX", 0.5F));
  engine::Input::PointerMove(OnTrack("SliderSFX", -0.2F));
  Frames(1);
  engine::Input::PointerUp(OnTrack("SliderSFX", -0.2F));
  Frames(1);
  EXPECT_EQ(effects().value(), 0.0F);
  EXPECT_EQ(Mixer("SFX"), -80.0F);
  // No save has come: the preferences reached the disk when they changed.
  EXPECT_FALSE(SaveFileExists());
  // The file is searched as text, so this check depends on how the preferences are written: a
  // space after the colon, and 0 as 0.0.
  EXPECT_NE(PrefsFile().find("\"SFXVolume\": 0.0"), std::string::npos) << PrefsFile();

  Restart();
  // Both levels are put to 0 dB before the start, so the levels read below must have been set by
  // the new start and cannot be left over from the drags.
  engine::AudioManager::Instance().mixer().SetFloat("BGM", 0);
  engine::AudioManager::Instance().mixer().SetFloat("SFX", 0);
  StartGame();
  Seconds(1);
  EXPECT_FLOAT_EQ(music().value(), chosen);
  EXPECT_NEAR(Mixer("BGM"), 20 * std::log10(chosen), 0.001F);
  EXPECT_EQ(effects().value(), 0.0F);
  EXPECT_EQ(Mixer("SFX"), -80.0F) << "a stored 0 starts silent";
}

TEST_F(SettingTest, TheWheelOverASliderMovesItAStepAtATimeWithinItsRange) {
  Play();
  OpenPanel();
  // The pointer is only moved over the track, not pressed; the wheel acts on the slider beneath
  // it.
  engine::Input::PointerMove(OnTrack("SliderBGM", 0.5F));
  struct Step {
    float wheel;
    float value;
  };
  // One wheel step is worth 0.05 and the slider starts at its default of 0.85: two steps down give
  // 0.75 and one up gives 0.8. Ten more would make 1.3, which is held at 1, and thirty down end at
  // 0.
  const Step steps[] = {{-2, 0.75F}, {1, 0.8F}, {10, 1}, {-30, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.wheel);
    engine::Input::Wheel(s.wheel);
    Frames(1);
    EXPECT_NEAR(music().value(), s.value, 1e-4F);
    // A wheel step has to reach the preferences as well, not just the slider.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("BGMVolume"), s.value, 1e-4F);
  }
  EXPECT_EQ(Mixer("BGM"), -80.0F);
  EXPECT_TRUE(std::isfinite(Mixer("BGM")));
}

// --- Quality -----------------------------------------------------------------------------------------

TEST_F(SettingTest, TheTogglesShowTheEnginesLevelAtStartWithoutRunningTheirHandlers) {
  struct Case {
    int level;
    bool high, medium, low;
  };
  // Levels 3, 2 and 1 belong to high, medium and low. Level 0 has no toggle, so all three must be
  // off and the level must still remain 0.
  const Case cases[] = {
      {3, true, false, false}, {2, false, true, false}, {1, false, false, true}, {0, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TearDown();
    SetUp();
    // The level has to be set after TearDown, which resets it, and before Play, which reads it.
    engine::QualitySettings::SetQualityLevel(c.level);
    Play();
    EXPECT_EQ(Deref(setting().high).isOn(), c.high);
    EXPECT_EQ(Deref(setting().medium).isOn(), c.medium);
    EXPECT_EQ(Deref(setting().low).isOn(), c.low);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    // The handlers play this sound when a toggle goes on, so a count of 0 shows that setting the
    // toggles at start did not run them.
    EXPECT_EQ(CountSfx("gem"), 0);
    EXPECT_TRUE(log->Contains("level " + std::to_string(c.level)));
  }
}

TEST_F(SettingTest, SwitchingAToggleOnSetsItsLevelWithGemAndSwitchingOffChangesNothing) {
  Play();
  OpenPanel();
  struct Case {
    const char* toggle;
    int level;
  };
  // High comes last because the checks after the loop need it to be the toggle that is on.
  const Case cases[] = {{"Medium", 2}, {"Low", 1}, {"High", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    // The sounds are counted afresh before each click, so the check is for exactly one more and
    // not for a total.
    const int gems = CountSfx("gem");
    Click(kBox + "Quality/" + c.toggle);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(CountSfx("gem"), gems + 1);
    int on = 0;
    // Each toggle that is on adds 1, so the sum also catches a previous toggle that was left on.
    for (const auto* t : {&Deref(setting().high), &Deref(setting().medium), &Deref(setting().low)})
      on += t->isOn();
    EXPECT_EQ(on, 1) << "one quality at a time";
  }
  const int gems = CountSfx("gem");
  // The handler is called directly with false, as for a toggle going off; it must neither set
  // level 2 nor play the sound.
  setting().SetMedium(false);
  Click(kBox + "Quality/High");  // the one that is on, switched off
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(CountSfx("gem"), gems);
}

// --- Language ----------------------------------------------------------------------------------------

TEST_F(SettingTest, TheCurrentLanguagesButtonIsTheOneNotInteractable) {
  // The language is stored before Play, so the first check shows the button state that the start
  // itself produces.
  engine::PlayerPrefs::SetString("Lang", "TH");
  Play();
  // The order in the vector is TH, EN, ES, FR, and false marks the current language.
  auto interactable = [] {
    return std::vector<bool>{Deref(setting().THBtn).interactable, Deref(setting().ENBtn).interactable,
                             Deref(setting().ESBtn).interactable, Deref(setting().FRBtn).interactable};
  };
  EXPECT_EQ(interactable(), (std::vector<bool>{false, true, true, true}));
  OpenPanel();
  Click(kBox + "Languages/FR");
  EXPECT_EQ(interactable(), (std::vector<bool>{true, true, true, false}));
  // The count is taken after the first click on FR, so the second click must leave it as it is.
  const int pops = CountSfx("pop2");
  Click(kBox + "Languages/FR");
  EXPECT_EQ(CountSfx("pop2"), pops) << "the current language's button takes no click";
}

TEST_F(SettingTest, ChoosingALanguageRewritesThePanelInItsWordsAndFontAndStoresIt) {
  Play();
  OpenPanel();
  struct Case {
    const char* button;
    const char* volume;
    const char* quality;
    const char* high;
    const char* medium;
    const char* low;
    const char* language;
  };
  // No row may repeat the language in force, because its button takes no click and the expected
  // extra sound would not come.
  const Case cases[] = {
      {"TH", "ปรับระดับเสียง", "คุณภาพกราฟิก", "สูง", "กลาง", "ต่ำ", "ภาษา"},
      {"ES", "Ajuste de volumen", "Calidad gráfica", "Alto", "Medio", "Bajo", "Idioma"},
      {"FR", "Réglage du volume", "Qualité graphique", "Élevé", "Moyen", "Bas", "Langue"},
      {"EN", "Volume adjustment", "Graphic quality", "High", "Medium", "Low", "Language"},
  };
  const Database& db = Deref(gm().database);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int pops = CountSfx("pop2");
    Click(kBox + "Languages/" + c.button);
    // A choice is kept in the save's state and in the preferences, and the file on disk must
    // already hold it right after the click.
    EXPECT_EQ(save().lang, c.button);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Lang"), c.button);
    EXPECT_NE(PrefsFile().find(std::string("\"Lang\": \"") + c.button + "\""), std::string::npos);
    EXPECT_EQ(CountSfx("pop2"), pops + 1);
    const auto& volume = Get<LanguageSelector>(kBox + "TextVolume");
    EXPECT_EQ(Deref(volume._text).text, c.volume);
    EXPECT_EQ(Deref(volume._text).font, Deref(db.fonts.Find(c.button)).font)
        << "the open panel's font follows";
    EXPECT_EQ(Deref(Get<LanguageSelector>(kBox + "TextQuality")._text).text, c.quality);
    EXPECT_EQ(Deref(Get<LanguageSelector>(kBox + "TextLanguage")._text).text, c.language);
    EXPECT_EQ(Deref(setting().highText).text, c.high);
    EXPECT_EQ(Deref(setting().mediumText).text, c.medium);
    EXPECT_EQ(Deref(setting().lowText).text, c.low);
  }
}

TEST_F(SettingTest, AChosenLanguageReachesTheNextPanelTheNextAlertAndTheNextStart) {
  engine::PlayerPrefs::SetString("Lang", "EN");
  Play();
  OpenPanel();
  Click(kBox + "Languages/ES");
  Click(kBox + "ButtonClose");
  Click("Main/Canvas/Panel/Footer/ButtonRecipe");
  // The recipe box and the alert were not open when the language was chosen, so their texts show
  // that the choice also reaches what is opened later.
  const auto& title = Get<LanguageSelector>("Main/Canvas/RecipeBox/Box/Header/Title");
  EXPECT_EQ(Deref(title._text).text, "~ Recetas ~");
  PopInDone();
  Click("Main/Canvas/RecipeBox/Box/ButtonClose");
  Deref(ui().alert).NoRecipe();
  const auto& msg = Get<LanguageSelector>("Main/Canvas/AlertBox/Box/Msg");
  // The expected text is the ES entry of the same message in the database, so rewording the
  // message does not break the test.
  EXPECT_EQ(Deref(msg._text).text, Deref(Deref(gm().database).messages.Find("NoRecipe")).ES);
  Deref(ui().alert).Hide();

  Restart();
  StartGame();
  // The scene was shut down, so ES can only come from what was stored.
  EXPECT_EQ(save().lang, "ES");
  EXPECT_FALSE(Deref(setting().ESBtn).interactable);
}

// --- The panel ---------------------------------------------------------------------------------------

TEST_F(SettingTest, ThePanelShowsTheVersionAndOpensAndClosesWithPanning) {
  Play();
  EXPECT_EQ(Deref(setting().versionText).text, "version " + std::string(engine::AppVersion()));
  EXPECT_FALSE(Shown("Main/Canvas/Setting"));
  const int papers = CountSfx("paper");
  Click("Main/Canvas/Panel/Top/ButtonSetting");
  EXPECT_TRUE(Shown("Main/Canvas/Setting"));
  // Panning is off while the panel is open, so a drag on it cannot move the view behind; closing
  // it must give panning back.
  EXPECT_FALSE(panable());
  EXPECT_EQ(CountSfx("paper"), papers + 1);
  PopInDone();
  Click(kBox + "ButtonClose");
  EXPECT_FALSE(Shown("Main/Canvas/Setting"));
  EXPECT_TRUE(panable());
}

}  // namespace
}  // namespace brew
