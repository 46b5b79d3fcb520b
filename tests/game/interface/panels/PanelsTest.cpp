// The message, question and celebration boxes in the game's scene: their pop-in, their buttons, their
// timing and texts, and that they take the taps meant for what lies behind them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/screen/PanScreen.h"
#include "game/state/AuthoredData.h"
#include "game/state/Database.h"
#include "tests/game/interface/panels/PanelFixture.h"

namespace brew {
namespace {

using testing::PanelFixture;

// The codes in which each authored message is tried. A code outside this list, such as DE, is
// tried apart in the celebration titles, where it falls back to English.
const std::vector<std::string> kLanguages = {"TH", "EN", "ES", "FR"};

// The accessors are static and look the box up on each call, which lets the case tables use
// lambdas without captures. They need the scene to be running, so SetUp plays the start before any
// test body.
class PanelsTest : public PanelFixture {
 protected:
  // Every test starts from a later start with the intro gone.
  void SetUp() override {
    PanelFixture::SetUp();
    Play();
  }
  static AlertBox& alert() { return Deref(ui().alert); }
  static ConfirmBox& confirm() { return Deref(ui().confirm); }
  static UnlockBox& unlock() { return Deref(ui().unlockBox); }
  static bool panable() { return Deref(gm().panCamera).panable(); }
  [[nodiscard]] float ScaleY(const std::string& path) const { return Obj(path).transform()->localScale().y; }
  // Two taps on a control within one frame, as fast as a player can.
  void DoubleClick(const std::string& path) {
    // A failed ASSERT leaves only this helper, not the test that called it; without the tap, the
    // checks after the call would then fail as well.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    ASSERT_NE(rect, nullptr) << path;
    const engine::Vector2 p = engine::Input::ScreenCenterOf(rect);
    // Both taps are sent before a frame runs, so the second one arrives before anything that waits
    // for the next frame could stop it. Handlers must therefore cope with a repeated tap
    // themselves.
    for (int i = 0; i < 2; ++i) {
      engine::Input::PointerDown(p);
      engine::Input::PointerUp(p);
    }
    Frames(1);
  }
};

// --- The panel pop-in -------------------------------------------------------------------------------

TEST_F(PanelsTest, TheBoxesStartHiddenAndPopInFromAFlatFrameWithPaper) {
  for (const char* box : {"AlertBox", "ConfirmBox", "UnlockBox"})
    EXPECT_FALSE(Shown(std::string("Main/Canvas/") + box)) << box;
  struct Case {
    const char* root;
    std::function<void()> show;
  };
  const std::vector<Case> cases = {
      {"Main/Canvas/AlertBox", [] { alert().ShowAlertBox("hello"); }},
      {"Main/Canvas/ConfirmBox", [] { confirm().Show("sure?", &confirm(), [] {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    const std::string frame = std::string(c.root) + "/Box";
    // Counted before the box opens and compared as a difference, because the sounds of the
    // start-up and of the previous case are in the same log.
    const int papers = CountSfx("paper");
    c.show();
    EXPECT_TRUE(Shown(c.root));
    // No frame has run since the box was shown, so it must already be flat when it is first drawn.
    // Only the height starts at zero; the width is full throughout.
    EXPECT_EQ(ScaleY(frame), 0.0F);
    EXPECT_EQ(Obj(frame).transform()->localScale().x, 1.0F);
    EXPECT_EQ(CountSfx("paper"), papers + 1);
    EXPECT_TRUE(panable()) << "the message and question boxes leave panning on";
    // At 0.15 s the frame is somewhere between flat and full. The next 0.2 s bring it to 0.35 s,
    // the same wait as PopInDone, by which time it must be fully grown.
    Seconds(0.15);
    EXPECT_GT(ScaleY(frame), 0.0F);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(ScaleY(frame), 1.0F);
    // Shown again while open, the frame grows in again from a flat line.
    c.show();
    EXPECT_EQ(ScaleY(frame), 0.0F);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(ScaleY(frame), 1.0F);
  }
}

// --- The message box --------------------------------------------------------------------------------

TEST_F(PanelsTest, OkRunsTheActionOnceWhileTheBoxIsOpenThenForgetsItAndCloses) {
  int runs = 0;
  bool openWhileRunning = false;
  // The action notes whether the box is still open when it runs. For this box it must be, unlike
  // the question box, which closes first.
  alert().ShowAlertBox("the chest is full", &alert(), [&] {
    ++runs;
    openWhileRunning = alert().gameObject()->activeSelf();
  });
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/AlertBox/Box/Msg").text, "the chest is full");
  PopInDone();
  // The second tap of the pair must not run the action again, so runs stays at 1.
  DoubleClick("Main/Canvas/AlertBox/Box/ButtonOK");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(openWhileRunning);
  EXPECT_FALSE(Shown("Main/Canvas/AlertBox"));
  EXPECT_FALSE(alert().action.Ready());
  // Calling the handler directly goes past the hidden button, so it is the forgotten action that
  // keeps the count at 1 here.
  alert().OnOK();  // the box is closed: nothing more
  EXPECT_EQ(runs, 1);
}

TEST_F(PanelsTest, OkWithoutAnActionOnlyCloses) {
  alert().ShowAlertBox("just so you know");
  PopInDone();
  Click("Main/Canvas/AlertBox/Box/ButtonOK");
  EXPECT_FALSE(Shown("Main/Canvas/AlertBox"));
}

TEST_F(PanelsTest, ASecondMessageReplacesTheTextAndTheAction) {
  std::vector<int> ran;
  alert().ShowAlertBox("first", &alert(), [&] { ran.push_back(1); });
  // There is one slot for the action and no queue, so the second call overwrites the first
  // message's action before anyone could tap OK.
  alert().ShowAlertBox("second", &alert(), [&] { ran.push_back(2); });
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/AlertBox/Box/Msg").text, "second");
  PopInDone();
  Click("Main/Canvas/AlertBox/Box/ButtonOK");
  EXPECT_EQ(ran, std::vector<int>{2});
  // A message without an action drops the stored one.
  alert().ShowAlertBox("third", &alert(), [&] { ran.push_back(3); });
  // If the empty action did not overwrite the stored one, OK on "fourth" would still run the
  // action of "third" and add a 3 to the list.
  alert().ShowAlertBox("fourth");
  PopInDone();
  Click("Main/Canvas/AlertBox/Box/ButtonOK");
  EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(PanelsTest, HidingTheMessageBoxKeepsItsAction) {
  alert().ShowAlertBox("kept", &alert(), [] {});
  // HideAll closes the box without going through OK, and only OK forgets the action. The next
  // ShowAlertBox replaces it in any case.
  ui().HideAll();
  EXPECT_FALSE(Shown("Main/Canvas/AlertBox"));
  EXPECT_TRUE(alert().action.Ready());
}

TEST_F(PanelsTest, TheAuthoredMessagesSpeakEveryLanguage) {
  const Database& db = Deref(gm().database);
  struct Shortcut {
    const char* key;
    void (AlertBox::*show)();
  };
  // Each shortcut is paired with the key of the record it should show, and a member pointer lets
  // one loop call all five in each of the four languages.
  const std::vector<Shortcut> shortcuts = {{"TableFull", &AlertBox::TableFull},
                                           {"ChestFull", &AlertBox::ChestFull},
                                           {"NoPotion", &AlertBox::NoPotion},
                                           {"NoRecipe", &AlertBox::NoRecipe},
                                           {"SaveFailed", &AlertBox::SaveFailed}};
  for (const std::string& lang : kLanguages) {
    // The language is set before the shortcut is called, because the message is chosen when the
    // box is shown.
    save().lang = lang;
    for (const Shortcut& s : shortcuts) {
      SCOPED_TRACE(lang + " " + s.key);
      const ConversationScript* record = db.messages.Find(s.key);
      ASSERT_NE(record, nullptr);
      (alert().*s.show)();
      EXPECT_TRUE(Shown("Main/Canvas/AlertBox"));
      EXPECT_EQ(Get<engine::Text>("Main/Canvas/AlertBox/Box/Msg").text, *ByLanguage(*record, lang));
      EXPECT_FALSE(alert().action.Ready());
      // The box is closed after each message, so the next Shown check proves that the next
      // shortcut opened it and not an earlier one.
      alert().OnOK();
    }
  }
}

// --- The question box -------------------------------------------------------------------------------

TEST_F(PanelsTest, ConfirmClosesTheBoxFirstThenRunsTheActionOnce) {
  int runs = 0;
  // Starts as true, so it can become false only if the action really ran and found the box closed.
  bool openWhileRunning = true;
  confirm().Show("upload?", &confirm(), [&] {
    ++runs;
    openWhileRunning = confirm().gameObject()->activeSelf();
  });
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/ConfirmBox/Box/Msg").text, "upload?");
  PopInDone();
  DoubleClick("Main/Canvas/ConfirmBox/Box/ButtonConfirm");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(openWhileRunning);
  EXPECT_FALSE(Shown("Main/Canvas/ConfirmBox"));
  EXPECT_TRUE(confirm().action.Ready()) << "the action stays until the next Show";
}

TEST_F(PanelsTest, CancelRunsNothing) {
  int runs = 0;
  confirm().Show("download?", &confirm(), [&] { ++runs; });
  PopInDone();
  DoubleClick("Main/Canvas/ConfirmBox/Box/ButtonCancel");
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(Shown("Main/Canvas/ConfirmBox"));
}

TEST_F(PanelsTest, TheConfirmedActionMayAskAgain) {
  std::vector<std::string> asked;
  confirm().Show("first?", &confirm(), [&] {
    asked.emplace_back("first");
    // The confirmed action replaces the stored one while it is itself running, and its box must
    // stay open afterwards. That works because the box closes before the action; closing after it
    // would hide the second question at once.
    confirm().Show("second?", &confirm(), [&] { asked.emplace_back("second"); });
  });
  PopInDone();
  Click("Main/Canvas/ConfirmBox/Box/ButtonConfirm");
  EXPECT_TRUE(Shown("Main/Canvas/ConfirmBox"));
  EXPECT_EQ(Get<engine::Text>("Main/Canvas/ConfirmBox/Box/Msg").text, "second?");
  PopInDone();
  Click("Main/Canvas/ConfirmBox/Box/ButtonConfirm");
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(Shown("Main/Canvas/ConfirmBox"));
}

// --- The celebration box ----------------------------------------------------------------------------

TEST_F(PanelsTest, TheCelebrationClosesByItselfInRealTimeAndRunsItsCallbackOnce) {
  // Each row has its own display time and expected picture, and a show function that takes the
  // callback, so one loop can drive both ways of opening the box.
  struct Case {
    const char* name;
    double seconds;
    std::string picture;
    std::function<void(const std::function<void()>&)> show;
  };
  const std::vector<Case> cases = {
      {"an unlocked plot", 3, "herb2",
       [](const std::function<void()>& f) { unlock().Show("herb2", &unlock(), f); }},
      {"new recipes", 4, "recipe_set_3",
       [](const std::function<void()>& f) { unlock().ShowUnlockMeth(2, &unlock(), f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    const int unlocks = CountSfx("unlock");
    engine::Time::timeScale = 0;  // the celebration's time is real time
    c.show([&] {
      ++done;
      // Checked inside the callback: by the time it runs, panning is back and the box is hidden,
      // so a callback may start something new on a clean screen.
      EXPECT_TRUE(panable());
      EXPECT_FALSE(Shown("Main/Canvas/UnlockBox"));
    });
    EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
    EXPECT_TRUE(Shown("Main/Canvas/UnlockBox/Block"));
    EXPECT_FALSE(panable());
    EXPECT_EQ(CountSfx("unlock"), unlocks + 1);
    EXPECT_EQ(Get<engine::Image>("Main/Canvas/UnlockBox/Circle/Image").sprite, c.picture);
    EXPECT_EQ(Obj("Main/Canvas/UnlockBox/Circle").transform()->localScale().x, 0.0F);
    // Time runs normally while the circle grows to full size, then stops again for the rest of the
    // wait, so the closing cannot depend on scaled time.
    engine::Time::timeScale = 1;
    Seconds(1.05);
    EXPECT_FLOAT_EQ(Obj("Main/Canvas/UnlockBox/Circle").transform()->localScale().x, 1.0F);
    engine::Time::timeScale = 0;
    // For the 3 s case this reaches 1.05 + 1.85 = 2.9 s, just before the end, and the next 0.2 s
    // pass it at 3.1 s. For 4 s the two points are 3.9 and 4.1.
    Seconds(c.seconds - 1.15);
    EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown("Main/Canvas/UnlockBox"));
    // The block's own flag is read, since being hidden along with its parent would not prove that
    // it was switched off.
    EXPECT_FALSE(Obj("Main/Canvas/UnlockBox/Block").activeSelf());
    EXPECT_TRUE(panable());
    Seconds(5);
    EXPECT_EQ(done, 1);
    // The time scale is shared by the whole engine, so it is put back before the next case or test
    // runs.
    engine::Time::timeScale = 1;
  }
}

// A celebration shown while another still shows ends that one (its callback runs then, once) and
// keeps the box for its own full time.
TEST_F(PanelsTest, ASecondCelebrationEndsTheFirstAndEachCallbackRunsOnce) {
  std::vector<std::string> done;
  unlock().Show("herb2", &unlock(), [&] { done.emplace_back("plot"); });
  Seconds(1);
  unlock().ShowUnlockMeth(1, &unlock(), [&] {
    done.emplace_back("recipes");
    EXPECT_FALSE(Shown("Main/Canvas/UnlockBox"));
    EXPECT_TRUE(panable());
  });
  // No frame has run since the second call, so the first callback ran inside it, before the new
  // celebration took over the box.
  EXPECT_EQ(done, (std::vector<std::string>{"plot"}));
  EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
  EXPECT_TRUE(Shown("Main/Canvas/UnlockBox/Block"));
  EXPECT_FALSE(panable());
  EXPECT_EQ(Get<engine::Image>("Main/Canvas/UnlockBox/Circle/Image").sprite, "recipe_set_2");
  // The second celebration began at 1 s, so this is 3.5 s on the clock. If the first one's timer
  // were still alive, it would have closed the box at 3 s.
  Seconds(2.5);  // past the first one's 3 s
  EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
  EXPECT_FALSE(panable());
  EXPECT_EQ(done, (std::vector<std::string>{"plot"}));
  // The clock reaches 5.1 s, past the second one's end at 1 + 4 = 5 s.
  Seconds(1.6);  // past the second one's 4 s
  EXPECT_EQ(done, (std::vector<std::string>{"plot", "recipes"}));
  EXPECT_FALSE(Shown("Main/Canvas/UnlockBox"));
  EXPECT_FALSE(Obj("Main/Canvas/UnlockBox/Block").activeSelf());
  EXPECT_TRUE(panable());
  Seconds(5);
  EXPECT_EQ(done, (std::vector<std::string>{"plot", "recipes"}));
  // A callback that shows the next celebration: that one gets its full time too.
  done.clear();
  unlock().Show("herb1", &unlock(), [&] { done.emplace_back("first"); });
  // This ends "first" at once. Its own callback then opens a third celebration at about 3 s, from
  // within the closing of the second.
  unlock().Show("herb3", &unlock(), [&] {
    done.emplace_back("second");
    unlock().Show("herb2", &unlock(), [&] { done.emplace_back("third"); });
  });
  Seconds(3.1);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  // The closing must be finished before the callback runs, or it would hide the celebration the
  // callback has just opened. The third one then ends about 3 s later, within the second wait.
  EXPECT_TRUE(Shown("Main/Canvas/UnlockBox"));
  EXPECT_FALSE(panable());
  Seconds(3.1);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(Shown("Main/Canvas/UnlockBox"));
  EXPECT_TRUE(panable());
}

TEST_F(PanelsTest, TheCelebrationTitlesByLanguage) {
  struct Row {
    const char* lang;
    const char* unlocked;
    const char* recipes;
  };
  const std::vector<Row> rows = {{"TH", "ปลดล็อคแล้ว", "ได้รับสูตรยาใหม่"},
                                 {"ES", "Desbloqueado", "Obtener nuevas recetas"},
                                 {"FR", "Déverrouillé", "Obtenez de nouvelles recettes"},
                                 {"EN", "Unlocked", "Get new recipes"},
                                 {"DE", "Unlocked", "Get new recipes"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lang);
    save().lang = r.lang;
    unlock().Show("herb1", &unlock(), [] {});
    EXPECT_EQ(Get<engine::Text>("Main/Canvas/UnlockBox/Ribbon/Title").text, r.unlocked);
    // The celebration is left to end by itself, so the next one opens on a closed box; the recipes
    // below get 4.1 s for the same reason.
    Seconds(3.1);
    unlock().ShowUnlockMeth(5, &unlock(), [] {});
    EXPECT_EQ(Get<engine::Text>("Main/Canvas/UnlockBox/Ribbon/Title").text, r.recipes);
    EXPECT_EQ(Get<engine::Image>("Main/Canvas/UnlockBox/Circle/Image").sprite, "recipe_set_6");
    Seconds(4.1);
  }
}

// --- Modal: the boxes take the taps meant for the world and the controls behind them ----------------

TEST_F(PanelsTest, AnOpenBoxSwallowsTapsMeantForTheWorldAndTheControlsBehind) {
  // A tappable thing in the middle of the view.
  const engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  engine::GameObject* thing = scene().CreateGameObject("TapProbe");
  // Placed at the camera's own x and y, so a tap in the middle of the screen falls on it, and its
  // size leaves a wide margin.
  thing->transform()->SetLocalPosition({cam->transform()->position().x, cam->transform()->position().y, 0});
  auto* collider = thing->AddComponent<engine::BoxCollider2D>();
  collider->size = {50, 50};
  int taps = 0;
  collider->onTap = [&] { ++taps; };
  const engine::Vector2 middle{engine::Screen::width / 2.0F, engine::Screen::height / 2.0F};
  const auto tapMiddle = [&] {
    engine::Input::PointerDown(middle);
    engine::Input::PointerUp(middle);
    Frames(1);
  };
  tapMiddle();
  // Without this check a probe that could never be hit would pass the rest of the test, as its
  // count would stay unchanged behind any box.
  ASSERT_EQ(taps, 1) << "the probe takes taps while no box is open";

  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
  };
  const std::vector<Case> cases = {
      {"message", [] { alert().ShowAlertBox("x"); }, [] { alert().Hide(); }},
      {"question", [] { confirm().Show("x", &confirm(), [] {}); }, [] { confirm().Hide(); }},
      {"celebration", [] { unlock().Show("herb1", &unlock(), [] {}); }, [] { unlock().CloseBox(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    // Longer than the pop-in of 0.35 s, so the message and question frames are fully grown when
    // the taps come.
    Seconds(0.5);
    tapMiddle();
    EXPECT_EQ(taps, 1);
    // The save button behind the veil is not reached either.
    const auto* save =
        dynamic_cast<const engine::RectTransform*>(Obj("Main/Canvas/Panel/Top/ButtonSave").transform());
    const engine::Vector2 p = engine::Input::ScreenCenterOf(save);
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Frames(1);
    // A file here could only come from this tap, because Play removed the one the game was started
    // from.
    EXPECT_FALSE(SaveFileExists());
    EXPECT_FALSE(gm().isSaving());
    c.close();
    Frames(1);
  }
  tapMiddle();
  // With the last box closed the probe is reached again, so the count goes from 1 to 2 and no box
  // has left its veil behind.
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace brew
