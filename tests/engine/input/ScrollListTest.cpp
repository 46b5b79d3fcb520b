// Scrolling lists: a masked viewport with a ScrollRect, its content laid out by a group and sized
// by a fitter, rows that are buttons. Drags and the wheel move it within its ends; taps still
// reach the row under the pointer afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/input/InputTestScene.h"

namespace brew::testing {
namespace {

using engine::Input;
using engine::Vector2;

// The viewport covers x 300..700, y 350..650 of the 1000 x 1000 screen. A column of 10 rows of
// height 90, 10 apart, is 990 high: it can scroll 690. A strip of 8 cells of width 90 (10 apart,
// 790 wide) can scroll 390.
class ScrollListTest : public InputTest {
 protected:
  engine::ScrollRect* MakeList(bool column, int rows) {
    engine::Image* view = MakeImage("view", canvas->transform(), {0, 0}, {400, 300});
    const engine::ScrollList list = engine::MakeScrollList(view->rectTransform(), column);
    list.layout->spacing = 10;
    list.layout->fillAcross = true;
    engine::RectTransform* content = list.content;
    for (int i = 0; i < rows; ++i) {
      engine::Image* row = MakeImage("row" + std::to_string(i), content, {0, 0}, {90, 90});
      auto* button = row->gameObject()->AddComponent<engine::Button>();
      button->onClick.AddListener(button, [this, i] { clicked.push_back(i); });
      buttons.push_back(button);
    }
    Frames(1);
    return list.scroll;
  }
  // How far the content has moved from its start, in pixels.
  [[nodiscard]] static float Scrolled(const engine::ScrollRect* list, bool column) {
    const engine::Rect c = list->content->WorldRect();
    const engine::Rect v = list->viewRect()->WorldRect();
    return column ? c.yMax() - v.yMax() : v.x - c.x;
  }

  std::vector<int> clicked;
  std::vector<engine::Button*> buttons;
};

TEST_F(ScrollListTest, JitterClicksTheRowAndADragScrollsWithoutClicking) {
  struct Case {
    float moved;  // upwards, between press and release
    bool click;
  };
  const Case cases[] = {{0, true}, {6, true}, {10, true}, {11, false}, {60, false}};
  engine::ScrollRect* list = MakeList(true, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    clicked.clear();
    list->SetVerticalNormalizedPosition(0);
    Input::PointerDown({500, 570});  // row 0: y 560..650
    Frames(1);
    Input::PointerMove({500, 570 + c.moved / 2});
    Frames(1);
    Input::PointerMove({500, 570 + c.moved});
    Frames(1);
    if (!c.click) {
      EXPECT_TRUE(list->isDragging());
      // The row let go of its pressed look when the list took the drag.
      EXPECT_EQ(buttons[0]->currentSelectionState(), engine::SelectionState::Highlighted);
    }
    Input::PointerUp({500, 570 + c.moved});
    Frames(1);
    EXPECT_EQ(clicked, c.click ? std::vector<int>{0} : std::vector<int>{});
    // The content follows the pointer from the press, all of the way once the drag has begun.
    EXPECT_FLOAT_EQ(Scrolled(list, true), c.click ? 0 : c.moved);
    EXPECT_FALSE(list->isDragging());
  }
}

TEST_F(ScrollListTest, AfterADragATapHitsTheRowNowUnderThePointer) {
  engine::ScrollRect* list = MakeList(true, 10);
  Drag({400, 400}, {400, 700});  // up by 300: row 3 is at the top of the view
  EXPECT_FLOAT_EQ(Scrolled(list, true), 300);
  EXPECT_TRUE(clicked.empty());
  Tap({500, 605});
  Tap({500, 505});
  Tap({500, 365});  // near the bottom edge: row 5 (y 360..450 now)
  Tap({500, 355});  // between rows 5 and 6
  EXPECT_EQ(clicked, (std::vector<int>{3, 4, 5}));
  // A row scrolled out of the view takes no tap where it would lie outside the mask.
  clicked.clear();
  Tap({500, 700});
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollListTest, TheContentStopsAtBothEnds) {
  engine::ScrollRect* list = MakeList(true, 10);
  Drag({500, 600}, {500, 400});  // pulling the start further down
  EXPECT_FLOAT_EQ(Scrolled(list, true), 0);
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
  Drag({500, 360}, {500, 990}, 8);
  Drag({500, 360}, {500, 990}, 8);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 690);
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
  Tap({500, 395});  // the last row lies along the bottom of the view
  EXPECT_EQ(clicked, (std::vector<int>{9}));
  // Pushed past the end and brought back, the content moves again only once the pointer is back
  // where the end was reached: the row under the finger stays under it.
  Input::PointerDown({500, 500});
  Input::PointerMove({500, 700});
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 690);
  Input::PointerMove({500, 450});
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 640);
  Input::PointerUp({500, 450});
  Frames(1);
  list->SetVerticalNormalizedPosition(0.5F);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 345);
}

TEST_F(ScrollListTest, TheWheelScrollsTheListUnderThePointerAndNotTheWorld) {
  engine::ScrollRect* list = MakeList(true, 10);
  list->scrollSensitivity = 50;
  struct Step {
    float wheel;
    float scrolled;
  };
  // Towards the player (negative) shows what lies below; the ends hold.
  const Step steps[] = {{-2, 100}, {-1, 150}, {1, 100}, {5, 0}, {-20, 690}, {3, 540}};
  Input::PointerMove({500, 500});
  for (const Step& s : steps) {
    SCOPED_TRACE(s.wheel);
    Input::Wheel(s.wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(Scrolled(list, true), s.scrolled);
    EXPECT_FLOAT_EQ(Input::wheelDelta(), 0);
  }
  // 540 down, the view's top shows the content at 540: y 605 is 585 into it (row 5 covers
  // 500..590), y 520 is 670 into it (row 6 covers 600..690).
  Tap({500, 605});
  Tap({500, 520});
  EXPECT_EQ(clicked, (std::vector<int>{5, 6}));
  Input::PointerMove({500, 900});
  Input::Wheel(-1);
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 540);
  EXPECT_FLOAT_EQ(Input::wheelDelta(), -1);
}

TEST_F(ScrollListTest, AStripScrollsAcrossByDragAndWheelAndIgnoresTheOtherAxis) {
  engine::ScrollRect* list = MakeList(false, 8);
  Input::PointerMove({500, 500});
  Input::Wheel(-2);  // the wheel scrolls a strip across
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(list, false), 120);
  Drag({600, 500}, {500, 560});
  EXPECT_FLOAT_EQ(Scrolled(list, false), 220);
  EXPECT_FLOAT_EQ(list->content->WorldRect().y, 350);  // never up or down
  Drag({500, 400}, {500, 600});  // straight up: the strip takes the drag but does not move
  EXPECT_FLOAT_EQ(Scrolled(list, false), 220);
  EXPECT_TRUE(clicked.empty());
  // The view's left edge shows the content at 220: x 345 is 265 into it (cell 2 covers
  // 200..290), x 395 is 315 into it (cell 3 covers 300..390).
  Tap({345, 500});
  Tap({395, 500});
  EXPECT_EQ(clicked, (std::vector<int>{2, 3}));
  list->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(Scrolled(list, false), 390);
}

TEST_F(ScrollListTest, ContentSmallerThanTheViewRestsAtTheStartAndCannotMove) {
  engine::ScrollRect* list = MakeList(true, 2);
  Drag({500, 600}, {500, 800});
  Input::PointerMove({500, 500});
  Input::Wheel(-3);
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(list, true), 0);
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
  // A row added later lengthens the list at the next frame.
  for (int i = 0; i < 3; ++i)
    MakeImage("more", list->content.get(), {0, 0}, {90, 90})->gameObject()->AddComponent<engine::Button>();
  Frames(1);
  EXPECT_FLOAT_EQ(list->content->WorldRect().height, 490);
  Drag({500, 400}, {500, 700});
  EXPECT_FLOAT_EQ(Scrolled(list, true), 190);
}

// The view fills a panel of the canvas; each change above the content or to it takes the list's end
// somewhere else, and the next frame holds the content at the new end.
TEST_F(ScrollListTest, TheListKeepsToItsEndsWhateverChangesAboveIt) {
  engine::ScrollRect* list = MakeList(true, 10);
  engine::RectTransform* view = list->viewRect();
  engine::RectTransform* panel = MakeImage("panel", canvas->transform(), {0, 0}, {400, 300})->rectTransform();
  engine::RectTransform* tall = MakeImage("tall", canvas->transform(), {0, 0}, {400, 600})->rectTransform();
  auto fill = [](engine::RectTransform* r) {
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
  };
  view->SetParent(panel, false);
  fill(view);
  struct Step {
    const char* what;
    std::function<void()> change;
    float end;  // how far the content can move afterwards
  };
  const Step steps[] = {
      {"as made", [] {}, 690},
      {"the view's panel grown",
       [&] {
         panel->SetSizeDelta({400, 500});
       },
       490},
      {"the view moved into a taller panel",
       [&] {
         view->SetParent(tall, false);
         fill(view);
       },
       390},
      {"the content pushed past its end",
       [&] {
         list->content->SetAnchoredPosition(list->content->anchoredPosition() + Vector2{0, 300});
       },
       390},
      {"the tall panel scaled down",
       [&] {
         tall->SetLocalScale({1, 0.5F, 1});
       },
       195},
      {"rows taken away",
       [&] {
         for (int i = 5; i < 10; ++i) scene().Destroy(buttons[static_cast<std::size_t>(i)]->gameObject());
       },
       0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    list->SetVerticalNormalizedPosition(1);
    Frames(1);
    step.change();
    Frames(2);  // a destroyed row goes at the end of its frame; the list follows in the next
    EXPECT_FLOAT_EQ(Scrolled(list, true), step.end);
  }
}

TEST_F(ScrollListTest, AGraphicThatIsNotMaskableDrawsOutsideTheMask) {
  engine::ScrollRect* list = MakeList(false, 8);
  auto* lifted = buttons[7]->GetComponent<engine::Image>();
  ASSERT_TRUE(lifted->ClipRect().has_value());
  EXPECT_FLOAT_EQ(lifted->ClipRect()->x, 300);
  EXPECT_FLOAT_EQ(lifted->ClipRect()->width, 400);
  lifted->maskable = false;
  EXPECT_FALSE(lifted->ClipRect().has_value());
  EXPECT_NE(list, nullptr);
}

TEST_F(InputTest, ThePointerWentDownAndUpForTheFrameItsEventsArrive) {
  struct Frame {
    bool down, up;
    bool wentDown, wentUp, pressed;
  };
  const Frame frames[] = {
      {true, false, true, false, true},  {false, false, false, false, true},
      {false, true, false, true, false}, {false, false, false, false, false},
      {true, true, true, true, false},   {false, false, false, false, false},
  };
  for (const Frame& f : frames) {
    if (f.down) Input::PointerDown({500, 500});
    if (f.up) Input::PointerUp({500, 500});
    Frames(1);
    EXPECT_EQ(Input::pointerWentDown(), f.wentDown);
    EXPECT_EQ(Input::pointerWentUp(), f.wentUp);
    EXPECT_EQ(Input::pointerPressed(), f.pressed);
  }
}

}  // namespace
}  // namespace brew::testing
