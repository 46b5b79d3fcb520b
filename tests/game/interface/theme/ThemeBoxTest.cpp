// The theme chooser in the game's scene: its buttons and their pictures, the sign on the theme in use,
// the restyling of the shop and the music of each theme, the indices it refuses, and its opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/interface/theme/ThemeItem.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/state/Database.h"
#include "tests/game/interface/panels/PanelFixture.h"

namespace brew {
namespace {

using testing::PanelFixture;

// Scene path of the chooser. Its buttons hang below the Box child, so a test appends
// /Box/Items/Theme3 or /Box/ButtonClose to reach one.
const std::string kRoot = "Main/Canvas/ThemeBox";

// The helpers that reach the chooser or the save data read the running scene, so a test has to
// call Play() or PlayWith() before using them.
class ThemeBoxTest : public PanelFixture {
 protected:
  static ThemeBox& chooser() { return Deref(Deref(gm().upgradeManager).theme); }
  static bool panable() { return Deref(gm().panCamera).panable(); }
  // Starts a game from a played record that the caller has altered. The record is written before
  // StartGame because the game takes its state from it while starting.
  template <class F>
  void PlayWith(F&& change) {
    SaveData d = PlayedRecord();
    change(d);
    WriteRecord(d);
    StartGame();
    Seconds(4);
  }
  // Looks a button up by its index field, not by its place in the list, so the order of the list
  // does not matter. Empty references are skipped, and an index without a button throws, which
  // fails the test with a readable message.
  static ThemeItem& Button(int ind) {
    for (const auto& ref : chooser().all)
      if (ThemeItem* item = ref.get(); item != nullptr && item->index == ind) return *item;
    throw std::runtime_error("no button for theme " + std::to_string(ind));
  }
  // Reads the sign objects themselves instead of curItem or themeInd, so a sign that disagrees
  // with the stored theme is noticed. The result follows the order of the list.
  static std::vector<int> Signed() {
    std::vector<int> out;
    for (const auto& ref : chooser().all)
      if (Deref(Deref(ref).sign).activeSelf()) out.push_back(Deref(ref).index);
    return out;
  }
  // The count covers all recorded starts so far, so tests take it before an action and compare the
  // difference afterwards.
  [[nodiscard]] int MusicStarts() const {
    return static_cast<int>(audio->Of(engine::AudioCall::Kind::PlayMusic).size());
  }
  static std::string Playing() { return engine::AudioManager::Instance().CurrentMusic(); }
  // Turns a track name such as "mystic" into its clip. The record stores track names while the
  // audio manager reports clips, so the two can be compared only through this lookup.
  static std::string Clip(const std::string& track) {
    return Deref(Deref(SoundManager::Ins).bgms.Find(track)).clip;
  }
  // One table spot stands for the look of the whole shop: after theme 3 it reads "table3", after
  // theme 8 "table8".
  static std::string TableLook() { return save().data->unlockedSpot.At("TableSpot1"); }
};

TEST_F(ThemeBoxTest, OneButtonPerThemeShowingItsFloorWallTableAndCounter) {
  Play();
  const int count = chooser().ThemeCount();
  ASSERT_EQ(count, 8);
  ASSERT_EQ(chooser().all.size(), static_cast<std::size_t>(count));
  const Database& db = Deref(gm().database);
  // Themes count from 1 and the database lists from 0, so theme 8 takes its pictures from element
  // 7.
  for (int ind = 1; ind <= count; ++ind) {
    SCOPED_TRACE(ind);
    const ThemeItem& item = Button(ind);
    EXPECT_EQ(Deref(item.theme).gameObject(), chooser().gameObject());
    for (const char* key : {"FloorSpot", "WallSpot", "TableSpot", "Counter"}) {
      // The child objects carry shorter names than the database keys: the picture for "TableSpot"
      // sits on the child "Table". The std::string conversion makes == compare the text and not
      // the pointers.
      const std::string part = key == std::string("TableSpot")  ? "Table"
                               : key == std::string("Counter")  ? "Counter"
                               : key == std::string("WallSpot") ? "Wall"
                                                                : "Floor";
      const auto& image = Deref(item.transform()->Find(part)).gameObject()->GetComponent<engine::Image>();
      const auto& objects = db.themes.At(key);
      EXPECT_EQ(Deref(image).sprite, Deref(objects[static_cast<std::size_t>(ind - 1)]).image) << key;
      EXPECT_FALSE(Deref(image).sprite.empty()) << key << " has a picture";
    }
  }
}

TEST_F(ThemeBoxTest, TheButtonAppearsOnceTheCatalogIsDoneAndOpensTheChooserAtTheShop) {
  Play();
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
  EXPECT_FALSE(Shown(kRoot));
  // The camera starts away from the shop, so the height check further down shows that opening the
  // chooser moved it there.
  Deref(gm().panCamera).SetToPot();
  chooser().Show();
  EXPECT_TRUE(Shown(kRoot));
  EXPECT_FALSE(panable());
  EXPECT_EQ(CountSfx("paper"), 1);
  PopInDone();
  const float shopHeight = Deref(gm().panCamera).top;
  EXPECT_NEAR(Deref(gm().panCamera).transform()->position().y, shopHeight, 0.01F);
  Click(kRoot + "/Box/ButtonClose");
  EXPECT_FALSE(Shown(kRoot));
  EXPECT_TRUE(panable());
}

TEST_F(ThemeBoxTest, ANewGameMarksNothingAndAChosenThemeRestylesMarksAndPlaysItsMusic) {
  Play();  // themeInd 0
  chooser().Show();
  PopInDone();
  EXPECT_TRUE(Signed().empty());
  EXPECT_FALSE(chooser().curItem);
  // The track is read, not assumed. If it is already "normal", theme 3 must start no music; with
  // another track exactly one start is expected.
  const std::string bgmBefore = save().data->bgm;
  const int starts = MusicStarts();
  Click(kRoot + "/Box/Items/Theme3");
  EXPECT_EQ(save().data->themeInd, 3);
  EXPECT_EQ(TableLook(), "table3");
  EXPECT_EQ(Signed(), std::vector<int>{3});
  EXPECT_EQ(CountSfx("gem"), 1);
  EXPECT_EQ(save().data->bgm, "normal");
  EXPECT_EQ(MusicStarts(), starts + (bgmBefore == "normal" ? 0 : 1)) << "normal plays only if it did not";

  // The marked button again: nothing at all.
  const SaveData before = *save().data;
  Click(kRoot + "/Box/Items/Theme3");
  // The whole record is compared, so a change to any compared field would show, not just one to
  // themeInd.
  EXPECT_EQ(*save().data, before);
  EXPECT_EQ(CountSfx("gem"), 1);
  EXPECT_EQ(MusicStarts(), starts + (bgmBefore == "normal" ? 0 : 1));
}

TEST_F(ThemeBoxTest, EachThemeHasItsTrackAndATrackAlreadyPlayingGoesOn) {
  PlayWith([](SaveData& d) { d.themeInd = 1; });
  chooser().Show();
  PopInDone();
  EXPECT_EQ(Signed(), std::vector<int>{1}) << "the first opening marks the stored theme";
  struct Step {
    int theme;
    const char* track;
    bool starts;  // the music starts anew
  };
  // The order of the rows matters, because each start flag depends on the track the row before
  // left playing. Theme 6 follows 5 on "mystic" and starts nothing, while theme 1 follows
  // "christmas" and does.
  const Step steps[] = {{5, "mystic", true},    {6, "mystic", false}, {7, "halloween", true},
                        {8, "christmas", true}, {1, "normal", true},  {2, "normal", false},
                        {4, "normal", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.theme);
    const int starts = MusicStarts();
    Click(kRoot + "/Box/Items/Theme" + std::to_string(s.theme));
    EXPECT_EQ(save().data->themeInd, s.theme);
    EXPECT_EQ(save().data->bgm, s.track);
    EXPECT_EQ(MusicStarts(), starts + (s.starts ? 1 : 0));
    EXPECT_EQ(Playing(), Clip(s.track));
    EXPECT_EQ(Signed(), std::vector<int>{s.theme});
  }
  // Index 0, which a new game holds before a theme is chosen, also maps to a track.
  EXPECT_EQ(ThemeBox::TrackOf(0), "normal");
  EXPECT_EQ(ThemeBox::TrackOf(3), "normal");
}

TEST_F(ThemeBoxTest, TheStoredThemesButtonChosenWhileUnmarkedMarksItAndRestylesNothing) {
  Play();
  chooser().Show();  // themeInd 0: nothing marked
  PopInDone();
  chooser().ChangeTheme(6);  // by index: restyled, music set, no sign
  EXPECT_EQ(save().data->themeInd, 6);
  EXPECT_EQ(save().data->bgm, "mystic");
  EXPECT_TRUE(Signed().empty());
  // Both counts are taken after ChangeTheme, so its own sound and music start do not blur what the
  // click adds.
  const int gems = CountSfx("gem");
  const int starts = MusicStarts();
  Click(kRoot + "/Box/Items/Theme6");
  EXPECT_EQ(Signed(), std::vector<int>{6});
  EXPECT_EQ(CountSfx("gem"), gems) << "the shop already wears it";
  EXPECT_EQ(MusicStarts(), starts);
}

TEST_F(ThemeBoxTest, AnIndexOutsideTheThemesChangesNeitherTheShopNorTheMusic) {
  // The record starts on a theme whose track is not "normal", so an index that wrongly fell back
  // to the default track would alter both the record and the music count.
  PlayWith([](SaveData& d) {
    d.themeInd = 7;
    d.bgm = "halloween";
  });
  chooser().Show();
  PopInDone();
  const SaveData before = *save().data;
  const int gems = CountSfx("gem");
  const int starts = MusicStarts();
  // With eight themes, 0 and 9 are the values just outside the range on either side; -3 and 100
  // lie further out.
  for (int ind : {0, 9, -3, 100}) {
    SCOPED_TRACE(ind);
    chooser().ChangeTheme(ind);
    EXPECT_EQ(*save().data, before);
    EXPECT_EQ(CountSfx("gem"), gems);
    EXPECT_EQ(MusicStarts(), starts);
  }
  // The sign set when the chooser opened on theme 7 has to survive all four refused calls.
  EXPECT_EQ(Signed(), std::vector<int>{7});
}

TEST_F(ThemeBoxTest, AChosenThemeIsSavedAndTheNextStartWearsIt) {
  Play();
  chooser().Show();
  PopInDone();
  Click(kRoot + "/Box/Items/Theme8");
  Click(kRoot + "/Box/ButtonClose");
  Click("Main/Canvas/Panel/Top/ButtonSave");
  Seconds(2);
  const SaveData stored = ReadRecord();
  EXPECT_EQ(stored.themeInd, 8);
  EXPECT_EQ(stored.bgm, "christmas");
  // The floor's look has a suffix after the theme number, unlike the table's "table8".
  EXPECT_EQ(stored.unlockedSpot.At("FloorSpot"), "floor8_1");
  // Shutting the scene down first means the second start can get theme 8 only from the written
  // record, not from objects still in memory.
  engine::SceneManager::Shutdown();
  StartGame();
  Seconds(2);
  EXPECT_EQ(Playing(), Clip("christmas"));
  EXPECT_EQ(TableLook(), "table8");
  chooser().Show();
  PopInDone();
  EXPECT_EQ(Signed(), std::vector<int>{8});
}

}  // namespace
}  // namespace brew
