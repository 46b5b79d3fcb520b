// The hub's named lookups: each reaches its manager through the hub (or, from an empty handle, the
// registered hub), and reads nullptr where a step on the way is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

struct Lookup {
  const char* name;
  // The lookup through a hub pointer, through a handle, and the field it must reach.
  std::function<const void*(const GameManager*)> viaHub;
  std::function<const void*(const engine::Ref<GameManager>&)> viaHandle;
  std::function<const void*(const GameManager&)> field;
  bool underPanels;
};

#define BREW_LOOKUP(fn, expr, panels)                                                              \
  Lookup {                                                                                         \
#fn, [](const GameManager* h) -> const void* { return fn(h); },                                  \
        [](const engine::Ref<GameManager>& h) -> const void* { return fn(h); },                      \
        [](const GameManager& g) -> const void* { return (expr); }, panels \
  }

std::vector<Lookup> Lookups() {
  return {
      BREW_LOOKUP(ShopOf, g.shopManager.get(), false),
      BREW_LOOKUP(PeopleOf, g.peopleManager.get(), false),
      BREW_LOOKUP(WitchOf, g.witch.get(), false),
      BREW_LOOKUP(MoleOf, g.mole.get(), false),
      BREW_LOOKUP(ProductsOf, g.productManager.get(), false),
      BREW_LOOKUP(PanOf, g.panCamera.get(), false),
      BREW_LOOKUP(TutorialOf, g.tut.get(), false),
      BREW_LOOKUP(DatabaseOf, g.database.get(), false),
      BREW_LOOKUP(SoundOf, g.sound.get(), false),
      BREW_LOOKUP(PanelsOf, g.uiManager.get(), false),
      BREW_LOOKUP(RegisterOf, testing::Deref(g.uiManager).cashierUI.get(), true),
      BREW_LOOKUP(WalletOf, testing::Deref(g.uiManager).moneyUI.get(), true),
      BREW_LOOKUP(CatalogOf, testing::Deref(g.uiManager).catalog.get(), true),
      BREW_LOOKUP(BrochureOf, testing::Deref(g.uiManager).brochure.get(), true),
      BREW_LOOKUP(AlertOf, testing::Deref(g.uiManager).alert.get(), true),
      BREW_LOOKUP(ChestOf, testing::Deref(g.uiManager).storage.get(), true),
      BREW_LOOKUP(PlantPanelOf, testing::Deref(g.uiManager).plantUI.get(), true),
  };
}

#undef BREW_LOOKUP

class HubLookupsTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    StartGame();  // a first play: the start button starts the tutorial
    Seconds(3.5);
    Click("Intro/Home/StartButton");
    // The scene builds no catalog yet: one of its own, so that every lookup has a target.
    if (!ui().catalog) ui().catalog = scene().CreateGameObject("LaterCatalog")->AddComponent<CatalogBox>();
  }
};

TEST_F(HubLookupsTest, EachLookupReachesItsOwnFieldThroughTheHubOrTheRegisteredHub) {
  const GameManager& hub = gm();
  ASSERT_NE(hub.tut.get(), nullptr) << "the fixture's first play runs the tutorial";
  for (const Lookup& l : Lookups()) {
    SCOPED_TRACE(l.name);
    const void* expected = l.field(hub);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(l.viaHub(&hub), expected);
    EXPECT_EQ(l.viaHandle(engine::Ref<GameManager>(&gm())), expected);
    EXPECT_EQ(l.viaHandle(engine::Ref<GameManager>()), expected) << "an empty handle asks the registered hub";
    EXPECT_EQ(l.viaHub(nullptr), nullptr) << "a missing hub is not replaced by the registered one";
  }
}

TEST_F(HubLookupsTest, ThePanelsLookupsReadNullWithoutThePanels) {
  GameManager& hub = gm();
  const engine::Ref<UIManager> panels = hub.uiManager;
  hub.uiManager.reset();
  for (const Lookup& l : Lookups()) {
    SCOPED_TRACE(l.name);
    if (l.underPanels || std::string(l.name) == "PanelsOf") {
      EXPECT_EQ(l.viaHub(&hub), nullptr);
      EXPECT_EQ(l.viaHandle(engine::Ref<GameManager>()), nullptr);
    } else {
      EXPECT_NE(l.viaHub(&hub), nullptr) << "the hub's own managers do not go through the panels";
    }
  }
  hub.uiManager = panels;
}

}  // namespace
}  // namespace brew
