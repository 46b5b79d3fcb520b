// The spots and their registry: the layout replay, placements with and without the reveal, the
// floor and wall cross-fades, the theme change and what happens to names nobody registered.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "tests/game/simulation/ShopSceneFixture.h"

namespace brew::testing {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Checks the ways an item reaches a spot: the replay of the saved layout by Init, a placement by
// names, a theme change, and AddObject or ChangeObject on the spot itself. Placing and revealing
// are separate steps: AddObject swaps the object, and FX then starts the scale-in or, for floor
// and wall, the cross-fade from the look kept in tmp to the one in obj. Destroyed objects go at
// the end of a frame, so tests hold a handle and let a frame pass before they expect it to be
// empty.
float Alpha(GameObject* o) { return NotNull(NotNull(o)->GetComponent<SpriteRenderer>())->color.a; }
float Alpha(const engine::Ref<GameObject>& o) { return Alpha(o.get()); }

class SpotsTest : public ShopSceneFixture {
 protected:
  // BuildShop does not replay the layout, so the spots start empty, and a test that needs the new
  // game's items calls upgrade->Init() itself.
  void SetUp() override {
    ShopSceneFixture::SetUp();
    BuildShop();
  }
};

// ---- Layout replay ----

TEST_F(SpotsTest, NewGameLayoutReplaysSixItemsInOrderWithoutEffectOrSound) {
  // Watch the order in which the item templates are instantiated.
  std::vector<std::string> made;
  for (const auto& [name, item] : database->items) {
    const engine::Template* t = engine::Resources::Load(item.obj);
    if (t == nullptr) continue;
    // Wraps the template so that its name is noted before the real build runs. The build function
    // and the name are captured as copies, so the wrapper does not depend on t or on the loop's
    // item; made is captured by reference and must outlive the calls. The wrapping has to be
    // finished before Init, which creates the objects.
    engine::Resources::Register(item.obj, [&made, build = t->build, obj = item.obj](engine::Scene& s) {
      made.push_back(obj);
      return build(s);
    });
  }
  upgrade->Init();

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Counter", "counter1"}, {"DoorSpot", "door1"}, {"FloorSpot", "floor1_1"},
      {"WallSpot", "wall1"},   {"Spot7", "web"},      {"Spot8", "web1"}};
  std::vector<std::string> expectedOrder;
  for (const auto& [spotName, itemName] : expected) {
    SCOPED_TRACE(spotName);
    UpgradedSpot* spot = SpotNamed(spotName);
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->itemData);
    EXPECT_EQ(spot->itemData->name, itemName);
    ASSERT_TRUE(spot->obj);
    EXPECT_EQ(Live(spot->obj)->name, itemName);
    EXPECT_EQ(Live(spot->obj)->transform()->parent(), spot->transform());
    EXPECT_EQ(Live(spot->obj)->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(engine::Tweens::IsTweening(Live(spot->obj)->transform()));
    EXPECT_EQ(Alpha(spot->obj.get()), 1);
    expectedOrder.push_back(itemName);
  }
  // made holds template names and expectedOrder item names, so the comparison relies on the two
  // being equal for these six items. It covers order and number: an item built twice or out of
  // turn fails here.
  EXPECT_EQ(made, expectedOrder);
  EXPECT_FALSE(floor->tmp);
  EXPECT_FALSE(wall->tmp);
  for (const char* empty : {"Spot1", "TableSpot1", "BottleSpot"})
    EXPECT_FALSE(SpotNamed(empty)->obj) << empty;
  // Three seconds outlast both the scale-in (1.1 s) and the cross-fade (2.9 s), so a reveal or
  // sound that started late would have shown itself by now.
  Seconds(3);
  EXPECT_TRUE(audio->calls.empty());
  EXPECT_EQ(Alpha(SpotNamed("FloorSpot")->obj.get()), 1);
}

TEST_F(SpotsTest, EmptyLayoutEntryLeavesItsSpotEmptyAndStaysInTheLayout) {
  save->data->unlockedSpot.Set("Spot1", "");
  upgrade->Init();
  EXPECT_FALSE(SpotNamed("Spot1")->obj);
  EXPECT_FALSE(SpotNamed("Spot1")->itemData);
  ASSERT_TRUE(save->data->unlockedSpot.ContainsKey("Spot1"));
  EXPECT_EQ(save->data->unlockedSpot.At("Spot1"), "");
  EXPECT_EQ(upgrade->AddObject("Spot1", "", true), nullptr);
  EXPECT_TRUE(NotNull(SpotNamed("Spot7"))->obj);  // the entries after it are still replayed
}

TEST_F(SpotsTest, GroupIsTheParentOfThePlacedObjectUntilItIsGone) {
  UpgradedSpot* spot = SpotNamed("Spot1");
  GameObject* group = scene().CreateGameObject("group", spot->transform());
  spot->group = group->transform();
  spot->AddObject(Item("broom1"));
  EXPECT_EQ(Live(spot->obj)->transform()->parent(), group->transform());

  // Once the frame has run, the group handle has no target and the spot falls back to its own
  // transform. The next placement uses a different item, because the same one again would be
  // ignored and would not show the new parent.
  scene().Destroy(group);
  Frames(1);
  spot->AddObject(Item("book_pile"));
  EXPECT_EQ(Live(spot->obj)->transform()->parent(), spot->transform());
}

// ---- Unknown names ----

TEST_F(SpotsTest, UnknownSpotOrItemInTheLayoutIsLoggedAndSkipped) {
  save->data->unlockedSpot.Set("Spot99", "broom1");
  save->data->unlockedSpot.Set("Spot1", "no_such_item");
  save->data->unlockedSpot.Set("Spot2", "broom1");
  engine::LogCapture log;
  upgrade->Init();
  EXPECT_TRUE(log.Contains("UpgradeManager: no spot \"Spot99\" for the item \"broom1\""));
  EXPECT_TRUE(log.Contains("UpgradeManager: no item \"no_such_item\" for the spot \"Spot1\""));
  EXPECT_FALSE(SpotNamed("Spot1")->obj);
  ASSERT_TRUE(SpotNamed("Spot2")->obj);  // start-up goes on
  EXPECT_EQ(Live(SpotNamed("Spot2")->obj)->name, "broom1");
  EXPECT_EQ(upgrade->AddObject("Spot99", "broom1", true), nullptr);
}

using SpotRegistryTest = ShopSceneFixture;

TEST_F(SpotRegistryTest, OnlyActiveSpotsAreRegisteredOncePerNameInSceneOrder) {
  engine::LogCapture log;
  UpgradedSpot* second = nullptr;
  // The extra objects are added before the creation steps run, so they are there when the registry
  // collects its spots. The second DoorSpot comes after the fixture's own one and loses to it;
  // Spot20 has the tag but no spot component; Spot21 is switched off.
  BuildShop([&](engine::Scene& s, GameObject& root) {
    second = Spot<UpgradedSpot>(s, root, "DoorSpot");
    GameObject* notASpot = s.CreateGameObject("Spot20", root.transform());
    notASpot->tag = "UpgradedSpot";
    Spot<UpgradedSpot>(s, root, "Spot21")->gameObject()->SetActive(false);
  });
  EXPECT_TRUE(log.Contains("UpgradeManager: a second spot named \"DoorSpot\" is not registered"));
  EXPECT_TRUE(log.Contains("UpgradeManager: \"Spot20\" is tagged UpgradedSpot but is no spot"));
  ASSERT_NE(SpotNamed("DoorSpot"), nullptr);
  EXPECT_NE(SpotNamed("DoorSpot"), second);
  EXPECT_EQ(SpotNamed("Spot20"), nullptr);
  EXPECT_EQ(SpotNamed("Spot21"), nullptr);
  EXPECT_EQ(upgrade->uSpots.KeyAt(0), "Counter");
  EXPECT_EQ(upgrade->uSpots.KeyAt(4), "TableSpot1");
  // Counter and DoorSpot, floor and wall, twelve tables, eight plain spots, bottle rack and chest
  // make 26. The three extra objects add nothing, and TableSpot1 has index 4 because four spots
  // come before it.
  EXPECT_EQ(upgrade->uSpots.Count(), 2U + 2U + 12U + 8U + 2U);
}

TEST_F(SpotRegistryTest, BottleUpgradeWithoutARackIsLogged) {
  BuildShop();
  // The rack was registered while the scene was built. After this frame its object is gone, and
  // UpgradeBottle has to report that instead of using it.
  scene().Destroy(SpotNamed("BottleSpot")->gameObject());
  Frames(1);
  engine::LogCapture log;
  EXPECT_EQ(upgrade->UpgradeBottle(), nullptr);
  EXPECT_TRUE(log.Contains("UpgradeManager: no bottle rack spot \"BottleSpot\""));
}

// ---- Base placement and reveal ----

TEST_F(SpotsTest, SameItemAgainDoesNothingButTheRevealStillScalesTheObjectInFromZero) {
  UpgradedSpot* spot = SpotNamed("Spot1");
  spot->AddObject(Item("cat_statue"));
  const engine::Ref<GameObject> first = spot->obj;
  Live(spot->obj)->transform()->SetLocalScale({2, 2, 2});  // whatever the template's own scale
  spot->AddObject(Item("cat_statue"));
  // If the second AddObject had replaced the object, the old one would be destroyed by the end of
  // this frame and first would be empty. The scale of 2 set above would be lost as well.
  Frames(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(spot->obj, first);
  EXPECT_EQ(Live(first)->transform()->localScale(), (engine::Vector3{2, 2, 2}));

  spot->FX();
  engine::Transform* t = Live(first)->transform();
  EXPECT_EQ(t->localScale(), (engine::Vector3{0, 0, 0}));
  // A frame is 1/60 s, so 23 frames are about 0.383 s and 24 are 0.4 s. The tween's 0.7 s take 42
  // frames, which puts its middle at 21, and the whole reveal ends after 66 frames or 1.1 s.
  Frames(23);  // still waiting out the 0.4 s delay
  EXPECT_EQ(t->localScale(), (engine::Vector3{0, 0, 0}));
  // Frame 24 reaches the delay; 21 frames later the tween is halfway through its 0.7 s.
  Frames(1 + 21);
  const float half = engine::Evaluate(engine::Ease::OutBack, 0.5F);
  EXPECT_NEAR(t->localScale().x, half, 1e-4);
  EXPECT_NEAR(t->localScale().y, half, 1e-4);
  EXPECT_GT(t->localScale().x, 1);  // OutBack overshoots
  Frames(21);
  EXPECT_EQ(t->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(SpotsTest, EmptyItemClearsABaseSpotAndTheRevealThenDoesNothing) {
  UpgradedSpot* spot = SpotNamed("Spot1");
  spot->AddObject(Item("broom1"));
  const engine::Ref<GameObject> placed = spot->obj;
  // A null item clears the spot: obj is empty at once, though the object itself lasts until the
  // frame ends. FX in between must cope with having nothing to scale.
  spot->AddObject(nullptr);
  EXPECT_FALSE(spot->itemData);
  EXPECT_FALSE(spot->obj);
  spot->FX();
  Frames(1);
  EXPECT_FALSE(placed);      // destroyed at the end of the frame
  spot->AddObject(nullptr);  // none equals none
  EXPECT_FALSE(spot->obj);
}

TEST_F(SpotsTest, OtherItemReplacesTheObject) {
  UpgradedSpot* spot = SpotNamed("Spot8");
  spot->AddObject(Item("web1"));
  const engine::Ref<GameObject> web = spot->obj;
  spot->AddObject(Item("weird_lantern1"));
  Frames(1);
  EXPECT_FALSE(web);
  ASSERT_TRUE(spot->obj);
  EXPECT_EQ(Live(spot->obj)->name, "weird_lantern1");
  EXPECT_EQ(spot->itemData->name, "weird_lantern1");
}

TEST_F(SpotsTest, UnlockPlacementRunsTheRevealOfTheSpotsClass) {
  UpgradedSpot* spot = upgrade->AddObject("Spot3", "plant_pot1", true);
  ASSERT_EQ(spot, SpotNamed("Spot3"));
  EXPECT_EQ(Live(spot->obj)->transform()->localScale(), (engine::Vector3{0, 0, 0}));
  Seconds(1.2);
  EXPECT_EQ(Live(spot->obj)->transform()->localScale(), (engine::Vector3{1, 1, 1}));

  // The wall's reveal is its cross-fade, not the scale-in.
  upgrade->AddObject("WallSpot", "wall1", false);
  // wall1 was placed first so that there is an old look to fade from. On an empty wall tmp would
  // stay empty and there would be no fade to tell from the scale-in.
  upgrade->AddObject("WallSpot", "wall2", true);
  EXPECT_EQ(Live(wall->obj)->transform()->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(wall->tmp);
  Seconds(3);
  EXPECT_FALSE(wall->tmp);
}

TEST_F(SpotsTest, ClassesThatAddToThePlacementStillPlaceTheObject) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"TableSpot1", "table1"},
                                                                  {"Counter", "counter2"},
                                                                  {"BottleSpot", "bottlerack1"},
                                                                  {"ChestSpot", "chest1"}};
  for (const auto& [spotName, itemName] : cases) {
    SCOPED_TRACE(spotName);
    UpgradedSpot* spot = upgrade->AddObject(spotName, itemName, false);
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->obj);
    EXPECT_EQ(Live(spot->obj)->name, itemName);
  }
  EXPECT_EQ(upgrade->UpgradeBottle(), SpotNamed("BottleSpot"));
  SpotNamed("BottleSpot")->FX();  // the base reveal runs first
  EXPECT_EQ(Live(SpotNamed("BottleSpot")->obj)->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

// ---- Floor and wall ----

TEST_F(SpotsTest, FloorOnAnEmptySpotShowsAtOnceAndItsCrossFadeChangesNothing) {
  floor->AddObject(Item("floor1_1"));
  const engine::Ref<GameObject> placed = floor->obj;
  ASSERT_TRUE(placed);
  EXPECT_FALSE(floor->tmp);
  EXPECT_EQ(Alpha(placed.get()), 1);
  floor->FX();
  // The samples at 1 and 2 s fall inside the time a cross-fade would take, those at 3 and 4 s
  // after its end, so a fade that started by mistake would show up as a lower alpha.
  for (int i = 0; i < 4; ++i) {
    Seconds(1);
    EXPECT_EQ(Alpha(placed.get()), 1);
  }
  EXPECT_EQ(floor->obj, placed);
}

TEST_F(SpotsTest, SameWallAgainCrossFadesFromTheOldInstanceToANewOne) {
  wall->AddObject(Item("wall1"));
  const engine::Ref<GameObject> old = wall->obj;
  ASSERT_TRUE(old);
  // Without children the two loops below would check nothing and still pass.
  ASSERT_GT(Live(old)->transform()->childCount(), 0);

  // Unlike a plain spot, the wall does not ignore the item it already has. The old instance moves
  // to tmp with its children switched off but its own picture still opaque, and the new one waits
  // in obj at alpha 0 until FX runs.
  wall->AddObject(Item("wall1"));
  const engine::Ref<GameObject> fresh = wall->obj;
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(Live(fresh)->name, "wall1");
  ASSERT_TRUE(wall->tmp);
  EXPECT_EQ(Live(wall->tmp)->gameObject(), old.get());
  EXPECT_EQ(Alpha(fresh.get()), 0);
  EXPECT_EQ(NotNull(Live(fresh)->GetComponent<SpriteRenderer>())->color, (engine::Color{1, 1, 1, 0}));
  for (engine::Transform* child : Live(old)->transform()->children())
    EXPECT_FALSE(child->gameObject()->activeSelf());
  for (engine::Transform* child : Live(fresh)->transform()->children())
    EXPECT_TRUE(child->gameObject()->activeSelf());

  wall->FX();
  Frames(24);  // the 0.4 s delay
  EXPECT_EQ(Alpha(old.get()), 1);
  EXPECT_EQ(Alpha(fresh.get()), 0);
  // 75 frames are 1.25 s, half of the fade. OutQuad gives 0.75 at its midpoint, so the old wall
  // stands at 0.25 and the new one at 0.75. Together with the delay, 24 + 75 + 74 = 173 frames
  // leave one to go before 2.9 s.
  Frames(75);  // halfway through 2.5 s, default easing OutQuad
  const float half = engine::Evaluate(engine::kDefaultEase, 0.5F);
  EXPECT_NEAR(Alpha(old.get()), 1 - half, 1e-4);
  EXPECT_NEAR(Alpha(fresh.get()), half, 1e-4);
  Frames(74);  // one frame short of 2.9 s
  EXPECT_TRUE(old);
  EXPECT_TRUE(wall->tmp);
  Frames(1);  // 2.9 s: fadeOut, the old object goes at the end of this frame
  EXPECT_FALSE(old);
  EXPECT_FALSE(wall->tmp);
  EXPECT_EQ(wall->obj, fresh);
  EXPECT_EQ(Alpha(fresh.get()), 1);
}

TEST_F(SpotsTest, FloorCrossFadeSwitchesTheOldLightsOffAtOnce) {
  floor->AddObject(Item("floor1_1"));
  const engine::Ref<GameObject> old = floor->obj;
  // These are plain pointers into the old floor. They may be read while it lives on in tmp, but
  // not after the fade has destroyed it, so the lights are checked before FX.
  const auto oldLights = Live(old)->GetComponentsInChildren<engine::Light2D>();
  ASSERT_FALSE(oldLights.empty());
  for (engine::Light2D* l : oldLights) EXPECT_TRUE(l->isOn());

  floor->AddObject(Item("floor2_1"));
  for (engine::Light2D* l : oldLights) EXPECT_FALSE(l->isOn());
  EXPECT_EQ(Alpha(old.get()), 1);  // the old picture itself fades in FX
  const auto newLights = Live(floor->obj)->GetComponentsInChildren<engine::Light2D>();
  ASSERT_FALSE(newLights.empty());
  for (engine::Light2D* l : newLights) EXPECT_TRUE(l->isOn());
  floor->FX();
  Seconds(2.9);
  Frames(1);
  EXPECT_FALSE(old);
}

TEST_F(SpotsTest, SecondCrossFadeRetiresTheEarlierPreviousLookAtOnce) {
  wall->AddObject(Item("wall1"));
  const engine::Ref<GameObject> first = wall->obj;
  wall->AddObject(Item("wall2"));
  wall->FX();
  Seconds(1);
  const engine::Ref<GameObject> second = wall->obj;
  // At this moment wall1 is still fading out in tmp and wall2 is fading in. tmp holds a single
  // look, so wall2 takes the place and wall1 is destroyed without finishing its fade.
  wall->AddObject(Item("wall3"));
  EXPECT_EQ(Live(wall->tmp)->gameObject(), second.get());
  Frames(1);
  EXPECT_FALSE(first);
  wall->FX();
  // By now the 1.9 s left of the first fade and the 2.9 s of the second have both passed. wall3
  // must end up opaque, untouched by the earlier fade's end.
  Seconds(3);
  EXPECT_FALSE(second);
  EXPECT_FALSE(wall->tmp);
  EXPECT_EQ(Live(wall->obj)->name, "wall3");
  EXPECT_EQ(Alpha(wall->obj.get()), 1);
}

TEST_F(SpotsTest, ChangeObjectSwitchesWithoutFadeAndIgnoresTheSameItem) {
  for (CrossFadeSpot* spot : {static_cast<CrossFadeSpot*>(wall), static_cast<CrossFadeSpot*>(floor)}) {
    SCOPED_TRACE(spot->name());
    const bool isWall = spot == wall;
    spot->AddObject(Item(isWall ? "wall1" : "floor1_1"));
    const engine::Ref<GameObject> old = spot->obj;
    // ChangeObject leaves the same item alone, where AddObject on these spots would start a
    // cross-fade to a new instance.
    spot->ChangeObject(Item(isWall ? "wall1" : "floor1_1"));
    EXPECT_EQ(spot->obj, old);

    spot->ChangeObject(Item(isWall ? "wall2" : "floor2_1"));
    EXPECT_FALSE(spot->tmp);
    ASSERT_TRUE(spot->obj);
    EXPECT_NE(spot->obj, old);
    EXPECT_EQ(Alpha(spot->obj.get()), 1);
    Frames(1);
    EXPECT_FALSE(old);
  }
}

// ---- Theme change ----

TEST_F(SpotsTest, ChangeThemeToTheCurrentIndexDoesNothing) {
  upgrade->Init();
  // A copy by value, so the comparison below sees a change in the layout as well as in themeInd.
  const SaveData before = *save->data;
  const engine::Ref<GameObject> wallObj = wall->obj;
  upgrade->ChangeTheme(0, true);
  EXPECT_EQ(*save->data, before);
  EXPECT_EQ(wall->obj, wallObj);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(SpotsTest, ChangeThemeRestylesEveryThemeSpotRecordsTheLayoutAndPlaysGem) {
  upgrade->Init();
  const engine::Ref<GameObject> oldWall = wall->obj;
  upgrade->ChangeTheme(3, true);
  SaveData& d = *save->data;
  EXPECT_EQ(d.themeInd, 3);
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "TableSpot" + std::to_string(i);
    SCOPED_TRACE(name);
    EXPECT_EQ(d.unlockedSpot.At(name), "table3");
    ASSERT_TRUE(NotNull(SpotNamed(name))->obj);
    EXPECT_EQ(Live(NotNull(SpotNamed(name))->obj)->name, "table3");
  }
  const std::vector<std::pair<std::string, std::string>> others = {
      {"WallSpot", "wall3"}, {"FloorSpot", "floor3_1"}, {"Counter", "counter5"}};
  for (const auto& [spotName, itemName] : others) {
    SCOPED_TRACE(spotName);
    EXPECT_EQ(d.unlockedSpot.At(spotName), itemName);
    EXPECT_EQ(Live(NotNull(SpotNamed(spotName))->obj)->name, itemName);
    EXPECT_EQ(Alpha(NotNull(SpotNamed(spotName))->obj), 1);
  }
  // Six entries of the new game's layout and the twelve tables; existing keys kept their place.
  EXPECT_EQ(d.unlockedSpot.Count(), 18U);
  EXPECT_EQ(d.unlockedSpot.KeyAt(2), "FloorSpot");
  // Floor and wall switch at once: no previous look left to fade.
  EXPECT_FALSE(wall->tmp);
  EXPECT_FALSE(floor->tmp);
  Frames(1);
  EXPECT_FALSE(oldWall);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gem"}));
  EXPECT_FALSE(engine::Tweens::IsTweening(Live(wall->obj)->transform()));

  // Theme 8 uses wall7, and theme 3 above uses counter5: item numbers do not follow the theme's
  // number, so the item has to come from the theme table.
  upgrade->ChangeTheme(8, false);
  EXPECT_EQ(d.unlockedSpot.At("WallSpot"), "wall7");
  EXPECT_EQ(Sounds().size(), 1U);  // no sound asked for
}

TEST_F(SpotsTest, EmptyThemeEntryClearsItsSpotAndRecordsNothingButTheKey) {
  upgrade->Init();
  // Themes count from 1, so theme 1 takes element 0, the candles, and theme 2 takes element 1,
  // which is null. The null entry empties the spot and is recorded as "", with the key kept.
  theme->themes.Set("Spot7", {Item("candles1"), nullptr});
  upgrade->ChangeTheme(1, false);
  EXPECT_EQ(Live(NotNull(SpotNamed("Spot7"))->obj)->name, "candles1");
  upgrade->ChangeTheme(2, false);
  EXPECT_FALSE(NotNull(SpotNamed("Spot7"))->obj);
  EXPECT_EQ(save->data->unlockedSpot.At("Spot7"), "");
}

TEST_F(SpotsTest, AThemeIndexSomeSpotHasNoObjectForIsRefusedBeforeAnythingChanges) {
  upgrade->Init();
  // Two objects for Spot7 where the other spots have eight: only the themes 1 and 2 are whole.
  theme->themes.Set("Spot7", {Item("candles1"), Item("broom1")});
  ASSERT_EQ(theme->ThemeCount(), 2);
  const SaveData before = *save->data;
  const engine::Ref<GameObject> wallObj = wall->obj;
  // 3 and 8 would suit the spots with eight objects, but the shortest list decides. The index has
  // to be checked before the first spot is changed, or the shop would be left with a mix of two
  // themes; 9 and -1 lie outside even the full lists.
  for (int ind : {3, 8, 9, -1}) {
    SCOPED_TRACE(ind);
    engine::LogCapture log;
    upgrade->ChangeTheme(ind, true);
    EXPECT_EQ(*save->data, before) << "neither themeInd nor the layout moves";
    EXPECT_EQ(wall->obj, wallObj);
    EXPECT_TRUE(log.Contains("is not an authored theme"));
  }
  Frames(1);
  EXPECT_TRUE(wallObj);
  EXPECT_TRUE(Sounds().empty());
  upgrade->ChangeTheme(2, false);
  EXPECT_EQ(save->data->themeInd, 2);
  EXPECT_EQ(save->data->unlockedSpot.At("Spot7"), "broom1");
}

TEST_F(SpotsTest, ThemeEntryWithoutARegisteredSpotIsLoggedAndSkipped) {
  upgrade->Init();
  // Eight entries match the other spots' lists. A list with fewer than two would lower the number
  // of whole themes, and theme 2 would be refused before the missing spot was looked up.
  theme->themes.Set("Spot99", std::vector<ItemPtr>(8, Item("broom1")));
  engine::LogCapture log;
  upgrade->ChangeTheme(2, true);
  EXPECT_TRUE(log.Contains("UpgradeManager: no spot \"Spot99\" for the item \"broom1\""));
  EXPECT_FALSE(save->data->unlockedSpot.ContainsKey("Spot99"));
  EXPECT_EQ(save->data->unlockedSpot.At("WallSpot"), "wall2");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"gem"}));
}

}  // namespace
}  // namespace brew::testing
