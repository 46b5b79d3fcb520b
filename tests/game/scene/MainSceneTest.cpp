// The scene "_Main" as the content and the layout make it: every path the game looks up, the spots
// under the names of the catalog and the record, the camera rig, the walk grid, and layout faults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/input/TouchCamera.h"
#include "engine/nav/Pathfinding.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/cloud/ClearData.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/scene/SpotTypes.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/state/ContentFaults.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

// Loads "_Main" and compares the live objects with what the content promises, then breaks copies
// of the content and checks the errors. The MainSceneTest cases call StartGame, or load the small
// restart scene, and look up objects by path, taking expected names from the catalog, a new save
// record and layout.json itself. LayoutFaultTest points an environment variable at a private copy
// of the content folder, so the ordinary loading code reads the edited files. Its tests shut the
// scenes down after each try, because the next try loads them again.
class MainSceneTest : public GameSceneFixture {};

TEST_F(MainSceneTest, TheHubFindsEveryManagerAndCharacter) {
  StartGame();
  GameManager& hub = gm();
  EXPECT_EQ(hub.gameObject()->name, "Main");
  // Read only after StartGame, whose one frame is enough for the tables to be loaded.
  EXPECT_TRUE(Deref(hub.database).loaded());
  // These compare identity, not just presence: a reference to another object's component of the
  // same class would fail.
  EXPECT_EQ(hub.witch.get(), Obj("People/witch").GetComponent<Witch>());
  EXPECT_EQ(hub.mole.get(), Obj("People/mole").GetComponent<Mole>());
  EXPECT_EQ(hub.cat.get(), Obj("Scene/Shop/Counter/group/Cat").GetComponent<Cat>());
  EXPECT_EQ(hub.peopleManager.get(), Obj("People").GetComponent<PeopleManager>());
  EXPECT_EQ(hub.uiManager.get(), Obj("Main/Canvas").GetComponent<UIManager>());
  EXPECT_EQ(hub.upgradeManager.get(), Obj("Scene").GetComponent<UpgradeManager>());
  EXPECT_EQ(hub.shopManager.get(), Obj("Scene/Shop").GetComponent<ShopManager>());
  EXPECT_EQ(hub.apothecaryManager.get(), Obj("Scene/Apothecary").GetComponent<ApothecaryManager>());
  EXPECT_EQ(hub.greenhouseManager.get(), Obj("Scene/Greenhouse").GetComponent<GreenhouseManager>());
  EXPECT_TRUE(hub.particles);
  EXPECT_TRUE(hub.productManager);
  EXPECT_TRUE(hub.save);
  EXPECT_TRUE(hub.sound);
  EXPECT_TRUE(hub.camSize && hub.panCamera && hub.homeObj && hub.blackScreen && hub.title && hub.startBtn);
  // The camera's size scaler must hold the same canvas that the path leads to.
  EXPECT_EQ(Deref(Deref(hub.camSize).mainCanvas).gameObject(), At("Main/Canvas"));
  EXPECT_FALSE(Obj("Scene/Shop/Counter/group/Cat").activeSelf());  // hidden by the cat until Begin
  // The link back from the interface to the hub must be set as well.
  EXPECT_EQ(Deref(hub.uiManager).gm.get(), &hub);
}

TEST_F(MainSceneTest, EveryNamedPathIsThere) {
  StartGame();
  const std::vector<std::string> paths = {"Main",
                                          "Main/Canvas",
                                          "Main/Canvas/Panel",
                                          "Main/Canvas/Block",
                                          "Main/Canvas/SaveBox",
                                          "Main/Canvas/SaveBox/Text",
                                          "People",
                                          "People/witch",
                                          "People/mole",
                                          "Scene",
                                          "Scene/Shop",
                                          "Scene/Shop/Counter",
                                          "Scene/Shop/Counter/group/Cat",
                                          "Scene/Shop/Counter/group/cash_register",
                                          "Scene/Apothecary",
                                          "Scene/Greenhouse",
                                          "Intro/Home",
                                          "Intro/Home/BlackScreen",
                                          "Intro/Home/Title",
                                          "Intro/Home/StartButton"};
  // At also finds inactive objects, which is needed here because the block and the notice start
  // hidden.
  for (const auto& p : paths) EXPECT_NE(At(p), nullptr) << p;
  for (const char* button :
       {"Buttons/ButtonShop", "Buttons/ButtonPot", "Buttons/ButtonPlant", "Buttons/ButtonChest",
        "Buttons/ButtonCatalog", "Footer/Brochure", "Footer/ButtonRecipe", "Top/ButtonSetting",
        "Footer/ButtonCustomer", "Top/ButtonSave", "Top/ButtonShare"}) {
    engine::GameObject* o = At(std::string("Main/Canvas/Panel/") + button);
    // Stops the test at the first missing button, since the next check reads through the pointer.
    ASSERT_NE(o, nullptr) << button;
    EXPECT_NE(o->GetComponent<engine::Button>(), nullptr) << button;
  }
  const UIManager& ui = Deref(gm().uiManager);
  EXPECT_EQ(ui.block.get(), At("Main/Canvas/Block"));
  EXPECT_EQ(ui.panelObj.get(), At("Main/Canvas/Panel"));
  EXPECT_EQ(ui.saveBox.get(), At("Main/Canvas/SaveBox"));
  EXPECT_TRUE(ui.saveText && ui.brochure && ui.alertPlant);
  // Hidden at creation: the block, the notice and the greenhouse badge.
  EXPECT_FALSE(Deref(ui.block).activeSelf());
  EXPECT_FALSE(Deref(ui.saveBox).activeSelf());
  EXPECT_FALSE(Deref(ui.alertPlant).activeSelf());
  // The block can hold back taps only if its image takes part in hit tests.
  EXPECT_TRUE(Get<engine::Image>("Main/Canvas/Block").raycastTarget);
  const engine::Vector2 reference = Get<engine::CanvasScaler>("Main/Canvas").referenceResolution();
  EXPECT_EQ(reference.x, 1080);
  EXPECT_EQ(reference.y, 1920);
}

TEST_F(MainSceneTest, EverySpotOfTheCatalogAndTheRecordIsRegistered) {
  StartGame();
  // A set, because the same name may come from the catalog and from several maps of the record.
  std::set<std::string> names;
  // Entries with an empty spot name belong to no spot and are left out.
  for (const auto& [name, entry] : Deref(gm().database).catalog)
    if (!entry.spotName.empty()) names.insert(entry.spotName);
  // The keys of a new game's three maps are names that play will look up, so each needs a spot in
  // the scene.
  const SaveData fresh = SaveData::NewGame();
  for (const auto& [key, item] : fresh.unlockedSpot) names.insert(key);
  for (const auto& [key, plot] : fresh.plot) names.insert(key);
  for (const auto& [key, list] : fresh.potionTable) names.insert(key);
  // Asks for TableSpot1 to TableSpot12 by name, whether or not the sources above list them all.
  for (int i = 1; i <= 12; ++i) names.insert("TableSpot" + std::to_string(i));
  const auto& registry = Get<UpgradeManager>("Scene").uSpots;
  for (const auto& name : names) {
    // Checked before At, so that a missing name fails with that name as its message.
    ASSERT_TRUE(registry.ContainsKey(name)) << name;
    const UpgradedSpot* spot = registry.At(name).get();
    ASSERT_NE(spot, nullptr) << name;
    // The registry key, the object's name and the name in the data must agree, or a saved unlock
    // would not find its spot.
    EXPECT_EQ(spot->gameObject()->name, name);
    EXPECT_EQ(spot->gameObject()->tag, "UpgradedSpot");
  }
}

TEST_F(MainSceneTest, EachLayoutObjectGetsTheSpotClassItNames) {
  StartGame();
  // Reads the layout a second time, apart from the loader, so the scene is compared with the file
  // itself.
  std::ifstream in(std::filesystem::path(ContentFolder()) / "layout.json");
  const nlohmann::ordered_json layout = nlohmann::ordered_json::parse(in);
  // A scratch object: one component of each named class is added to it, to compare types with.
  engine::GameObject* probe = scene().CreateGameObject("probe");
  int spots = 0;
  // A std::function rather than a plain lambda, because the visit calls itself by name.
  std::function<void(const nlohmann::ordered_json&, const std::string&)> visit =
      [&](const nlohmann::ordered_json& node, const std::string& parent) {
        // A root has no parent and so no leading slash: "Scene", then "Scene/Shop" for its child.
        const std::string path =
            parent.empty() ? node["name"].get<std::string>() : parent + "/" + node["name"].get<std::string>();
        if (node.contains("spot")) {
          ++spots;
          const std::string cls = node["spot"].get<std::string>();
          const auto* made = SpotTypes().Add(*probe, cls);
          // Inside the lambda an ASSERT returns from this visit only, so the walk goes on with the
          // sibling nodes.
          ASSERT_NE(made, nullptr) << path << " names " << cls;
          const auto all = Obj(path).GetComponents<UpgradedSpot>();
          // The lookup is by base class, so a second spot of another kind on the same object would
          // be counted too.
          ASSERT_EQ(all.size(), 1U) << path;
          // typeid of a dereferenced pointer gives the object's real class, so a spot made as the
          // base class or a sibling class is noticed.
          EXPECT_EQ(typeid(*all[0]), typeid(*made)) << path << " should be a " << cls;
        }
        if (node.contains("children"))
          for (const auto& child : node["children"]) visit(child, path);
      };
  for (const auto& node : layout["world"]) visit(node, "");
  // Without this, a layout whose "spot" keys were lost or renamed would pass with nothing checked.
  EXPECT_GT(spots, 20) << "the layout places the spots of the three areas";
}

TEST_F(MainSceneTest, TheCameraRigLooksAtTheShopAndCoversTheThreeAreas) {
  StartGame();
  Frames(1);  // the rig measures its boundary over the first two frames, then looks at the shop
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->gameObject()->tag, "MainCamera");
  auto* pan = cam->GetComponent<PanScreen>();
  auto* touch = cam->GetComponent<engine::TouchCamera>();
  ASSERT_TRUE(pan && touch);
  EXPECT_EQ(gm().panCamera.get(), pan);
  EXPECT_EQ(pan->mTouchCamera.get(), touch);
  EXPECT_TRUE(pan->panable());
  // Panning is switched through the touch camera: the flag on one component must turn the other
  // off and on.
  pan->SetPanable(false);
  EXPECT_FALSE(touch->enabled());
  pan->SetPanable(true);
  EXPECT_TRUE(touch->enabled());
  // The shop fills the first screen; the pot and the plots lie lower, inside the boundary.
  const engine::Rect view = cam->viewRect();
  for (const char* shown : {"Scene/Shop/Counter", "Scene/Shop/WallSpot", "Scene/Shop/DoorSpot",
                            "Scene/Shop/TableSpot1", "Scene/Shop/TableSpot12"}) {
    const engine::Vector3 p = Obj(shown).transform()->position();
    EXPECT_TRUE(view.Contains({p.x, p.y})) << shown;
  }
  EXPECT_NEAR(Obj("Scene/Apothecary/PotSpot").transform()->position().y, -18, 1);
  // Lower on the screen means a smaller y, so the last plot must lie below the apothecary's bottle
  // spot.
  EXPECT_LT(Obj("Scene/Greenhouse/PlantSpot10").transform()->position().y,
            Obj("Scene/Apothecary/BottleSpot").transform()->position().y);
  // One object from each area is enough to show that the camera may travel to all three.
  for (const char* area : {"Scene/Shop", "Scene/Apothecary/PotSpot", "Scene/Greenhouse/PoundSpot"}) {
    const engine::Vector3 p = Obj(area).transform()->position();
    EXPECT_TRUE(touch->boundary.Contains({p.x, p.y})) << area;
  }
}

TEST_F(MainSceneTest, TheWalkGridCoversTheThreeFloors) {
  StartGame();
  Seconds(1.1);  // Begin rescans the grid
  engine::WalkGrid& grid = engine::Pathfinding::active();
  ASSERT_FALSE(grid.empty());
  EXPECT_TRUE(grid.IsWalkable(engine::Vector2{0, -3}));   // the shop floor
  EXPECT_TRUE(grid.IsWalkable(engine::Vector2{0, -20}));  // the apothecary
  EXPECT_TRUE(grid.IsWalkable(engine::Vector2{0, -34}));  // the greenhouse
  // A blocked point proves that the grid is not simply walkable everywhere, which the three checks
  // above would accept.
  EXPECT_FALSE(grid.IsWalkable(engine::Vector2{0, 7}));   // the shop's wall
}

TEST_F(MainSceneTest, TheRestartSceneHoldsOneObject) {
  // StartGame is not used here because it loads "_Main"; the scenes still have to be registered
  // before one is loaded by name.
  RegisterScenes();
  engine::SceneManager::LoadSceneNow(kClearScene);
  ASSERT_EQ(scene().rootObjects().size(), 1U);
  EXPECT_NE(scene().rootObjects()[0]->GetComponent<ClearData>(), nullptr);
}

// A copy of the content folder whose layout.json the test breaks.
class LayoutFaultTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    // The base class comes first: it makes the fresh data folder that the copy goes into.
    GameSceneFixture::SetUp();
    copy = dir / "content";
    // Copied before the variable is changed, so the source is still the folder the run was started
    // with.
    std::filesystem::copy(ContentFolder(), copy, std::filesystem::copy_options::recursive);
    const char* old = std::getenv("BREWHOLLOW_CONTENT");
    // Copied into a string, because the pointer from getenv may stop being valid once setenv runs.
    previous = old != nullptr ? old : "";
    // An unset variable and an empty one both give an empty string, so this flag tells TearDown
    // which to restore.
    hadPrevious = old != nullptr;
    ::setenv("BREWHOLLOW_CONTENT", copy.string().c_str(), 1);
  }
  // The variable is put back before the base class deletes the data folder, so it does not go on
  // naming a folder that is gone.
  void TearDown() override {
    if (hadPrevious)
      ::setenv("BREWHOLLOW_CONTENT", previous.c_str(), 1);
    else
      ::unsetenv("BREWHOLLOW_CONTENT");
    GameSceneFixture::TearDown();
  }
  std::filesystem::path copy;
  std::string previous;
  bool hadPrevious = false;
};

TEST_F(LayoutFaultTest, ABrokenLayoutNamesTheFileAndThePath) {
  using Json = testing::ContentJson;
  std::ifstream in(copy / "layout.json");
  const Json original = Json::parse(in);
  // Each case is a name, an edit and the text expected in the error. The edits reach nodes by
  // index, counted from 0 in the shipped layout, so moving or inserting nodes there means updating
  // both the edit and its path here.
  const std::vector<testing::JsonFault> cases = {
      {"text position", [](Json& j) { j["world"][0]["children"][0]["position"] = "left"; },
       "content/layout.json: /world/0/children/0/position"},
      {"unknown key", [](Json& j) { j["world"][0]["colour"] = 1; },
       "content/layout.json: /world/0/colour: unknown key"},
      {"unknown spot class", [](Json& j) { j["world"][1]["children"][0]["children"][1]["spot"] = "Sofa"; },
       "content/layout.json: /world/1/children/0/children/1/spot: unknown spot class \"Sofa\""},
      {"missing cat",
       [](Json& j) { j["world"][1]["children"][0]["children"][4]["children"][0]["children"].erase(0); },
       "content/layout.json: /world: missing object \"Scene/Shop/Counter/group/Cat\""},
      {"no save button",
       [](Json& j) {
         // Found by name, not by index. The renamed button is still valid JSON and a valid node,
         // so only the check for required objects can object to it.
         for (auto& n : j["hud"][0]["children"][0]["children"])
           if (n["name"] == "ButtonSave") n["name"] = "ButtonKeep";
       },
       "content/layout.json: /hud: missing object \"Main/Canvas/Panel/Top/ButtonSave\""},
      {"empty boundary", [](Json& j) { j["camera"]["boundary"]["max"] = j["camera"]["boundary"]["min"]; },
       "content/layout.json: /camera/boundary"},
      {"world sprite without art",
       [](Json& j) { j["world"][0]["children"][0]["children"][0]["sprite"]["name"] = "no_such_sprite"; },
       "content/layout.json: /world/0/children/0/children/0/sprite/name: sprite \"no_such_sprite\" has no "
       "art"},
      {"interface sprite without art",
       [](Json& j) { j["hud"][0]["children"][0]["children"][0]["image"]["sprite"] = "no_such_sprite"; },
       "content/layout.json: /hud/0/children/0/children/0/image/sprite: sprite \"no_such_sprite\" has no "
       "art"},
      {"walk area of three numbers",
       [](Json& j) {
         // A walk area's size is a width and a height, so a third number is an error and is not
         // dropped silently.
         j["world"][1]["children"][0]["walk"][1]["size"] = {1, 2, 3};
       },
       "content/layout.json: /world/1/children/0/walk/1/size: expected an array of two numbers"},
      {"walk area with a stray key", [](Json& j) { j["world"][1]["children"][0]["walk"][0]["width"] = 2; },
       "content/layout.json: /world/1/children/0/walk/0/width: unknown key"},
      {"tap box far off",
       [](Json& j) {
         // 2e6 is beyond the limit of 1e6, and the path ends in /1 because the 0 before it is
         // accepted.
         j["world"][1]["children"][1]["children"][3]["tap"]["offset"] = {0, 2e6};
       },
       "content/layout.json: /world/1/children/1/children/3/tap/offset/1: expected a number from -1e+06 to "
       "1e+06"},
      {"point range as text",
       [](Json& j) { j["world"][1]["children"][0]["children"][17]["point"]["randomRange"] = "wide"; },
       "content/layout.json: /world/1/children/0/children/17/point/randomRange: expected a number, found "
       "string"},
      {"world text colour above 1",
       [](Json& j) { j["world"][1]["children"][0]["children"][5]["children"][2]["text"]["color"][2] = 1.5; },
       "content/layout.json: /world/1/children/0/children/5/children/2/text/color/2: a colour channel goes "
       "from 0 "
       "to 1"},
      {"object name as a number", [](Json& j) { j["world"][0]["children"][0]["name"] = 7; },
       "content/layout.json: /world/0/children/0/name: expected a string, found number"},
      {"interface node not an object", [](Json& j) { j["hud"][0]["children"][0]["children"][0] = 3; },
       "content/layout.json: /hud/0/children/0/children/0: expected an object, found number"},
      {"interface image colour of three",
       [](Json& j) {
         // Three channels are refused: alpha has to be written out and is not taken as 1.
         j["hud"][0]["children"][0]["children"][0]["image"]["color"] = {1, 1, 1};
       },
       "content/layout.json: /hud/0/children/0/children/0/image/color: expected a colour [r, g, b, a]"},
      {"button as text", [](Json& j) { j["hud"][0]["children"][0]["children"][0]["button"] = "yes"; },
       "content/layout.json: /hud/0/children/0/children/0/button: expected true or false, found string"},
  };
  // Every try registers the scenes, loads "_Main" and shuts the scenes down again, loaded or not.
  const auto load = [] {
    RegisterScenes();
    // The scenes are shut down on both ways out, so a failed load leaves nothing for the next
    // case. The bare throw passes on the same exception, whose text is then compared.
    try {
      engine::SceneManager::LoadSceneNow(kMainScene);
    } catch (...) {
      engine::SceneManager::Shutdown();
      throw;
    }
    engine::SceneManager::Shutdown();
  };
  testing::ExpectJsonFaults(original, copy / "layout.json", load, cases);
}

// With several files at fault, the scene names the first in the order it reads them: the sprite names, the
// tables' files in their order, the looks, then the layout.
TEST_F(LayoutFaultTest, TheFirstFaultyFileInTheScenesOrderIsNamed) {
  // Each row lists the files to break and the start of the error expected. The order inside a row
  // has no effect: the fourth lists layout.json first, yet item_looks.json must be named.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"sprites.json", "items.json", "layout.json"}, "content/sprites.json: not valid JSON"},
      {{"items.json", "sounds.json", "effects.json", "layout.json"}, "content/items.json: not valid JSON"},
      {{"sounds.json", "effects.json"}, "content/sounds.json: not valid JSON"},
      {{"layout.json", "customer.json", "item_looks.json"}, "content/item_looks.json: not valid JSON"},
      {{"customer.json", "layout.json", "effects.json"}, "content/effects.json: not valid JSON"},
      {{"layout.json", "customer.json"}, "content/customer.json: not valid JSON"},
      {{"layout.json"}, "content/layout.json: not valid JSON"},
  };
  for (const auto& [broken, named] : cases) {
    SCOPED_TRACE(named);
    // Holds the text of each broken file, so the copy can be made whole again after the try.
    std::map<std::string, std::string> kept;
    for (const std::string& file : broken) {
      // Binary both ways, so the restored file has the same bytes as before.
      std::ifstream in(copy / file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      kept[file] = text.str();
      // A lone opening brace is cut-off JSON, so the parser itself fails before any key is looked
      // at.
      std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << "{";
    }
    RegisterScenes();
    try {
      engine::SceneManager::LoadSceneNow(kMainScene);
      // Reached only when the load did not throw, which is a failure here.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // The message must begin with the file's name; finding it somewhere later would not show
      // that this file was the one reported.
      EXPECT_EQ(std::string(e.what()).rfind(named, 0), 0U) << e.what();
    }
    engine::SceneManager::Shutdown();
    // Restored before the next row, whose outcome would otherwise depend on files broken by this
    // one.
    for (const auto& [file, text] : kept)
      std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << text;
  }
}

}  // namespace
}  // namespace brew
