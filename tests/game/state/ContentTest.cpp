/*
 * Writes whole content folders to disk, loads them through LoadContent, and checks either the
 * tables that come out or the ContentError that stops the load. MinimalContent builds a small
 * valid set in memory, a test may edit it, WriteContent puts it under the fixture's folder, and
 * ExpectFault compares the error text with the expected file, path and reason. The Mutations table
 * is a shared list of one-fault edits, and RunMutations applies it to the minimal set and to the
 * shipped content alike. The remaining tests cover register caps, the sprite list, potion titles,
 * the order in which faults are reported, Database and new games reading the folder in
 * BREWHOLLOW_CONTENT, and the quick JSON reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/json/QuickParse.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "tests/game/state/StateFixture.h"

namespace brew {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// RunMutations copies exactly these files for each broken copy, and the shipped-content tests
// require each of them to exist. A content file that LoadContent needs but this list lacks would
// make the mutations fail with "cannot open" instead of their own fault.
const char* const kFiles[] = {
    "items.json",    "trees.json",    "recipes.json",  "catalog.json", "customers.json",  "gems.json",
    "messages.json", "remarks.json",  "themes.json",   "fonts.json",   "cashier.json",    "sprites.json",
    "sounds.json",   "new_game.json", "tutorial.json", "thanks.json",  "sprite_names.txt"};

// A small content set that passes validation.
std::map<std::string, Json> MinimalContent() {
  // The keys are file names, and WriteContent writes one file per entry. Json here is the ordered
  // kind, so the order in which keys are written below is the order the loader sees, and also what
  // FirstKey and KeyWhere go by when an edit looks for its target.
  std::map<std::string, Json> c;
  // Entries such as door1 are empty on purpose, so that the defaults for type, price and growth
  // weight can be checked. herb1's price of 10 sits exactly on a limit: the tutorial's three sales
  // must bring at least 30, and 3 x 10 is 30. bottle_crate has no obj, which the edit that places
  // an item without a template relies on. counter1 stands first and is therefore the item that the
  // FirstKey edits break.
  c["items.json"] = Json::parse(R"({
    "counter1": {"type": "Table", "price": 0, "obj": "Counter1"},
    "door1": {}, "floor1_1": {}, "wall1": {}, "web": {}, "web1": {},
    "table1": {"type": "Table", "obj": "table1", "TH": {"name": "โต๊ะ", "desc": "ก"},
               "EN": {"name": "Table", "desc": "A table"}},
    "herb1": {"type": "Ingredient", "price": 10, "addValue": 2, "tree": "Herb1Tree", "image": "herb1", "obj": "herb1"},
    "herb2": {"type": "Ingredient", "price": 12, "tree": "Herb2Tree", "obj": "herb2"},
    "potion_red_1": {"type": "Product", "price": 50, "valueType": "Magic", "obj": "potion_red_1"},
    "potion_blue_2": {"type": "Product", "price": 90, "obj": "potion_blue_2"},
    "brew_green_3": {"type": "Product", "price": 200, "obj": "brew_green_3"},
    "pot1": {"type": "Decoration", "obj": "pot1"},
    "plot1": {"obj": "plot1"},
    "bottlerack1": {"obj": "bottlerack1"}, "potiontable1": {"obj": "potiontable1"},
    "weird_lantern2": {"obj": "weird_lantern2"}, "wall6": {"obj": "wall6"}, "wall7": {"obj": "wall7"},
    "bottle_crate": {"type": "Misc"}
  })");
  // The order matters: herb1 has to be the first plant kind, and the swap in Mutations shows that
  // the loader refuses the list the other way round. A name listed here makes its item a TreeData
  // record, which is why herb1 and herb2 both name a tree picture.
  c["trees.json"] = Json::parse(R"(["herb1", "herb2"])");
  // The three entries cover the three ways to name a potion: no potionName, one that differs from
  // the key, and an empty one, which falls back to the key. recipeB also leaves out its time and
  // so gets the default of 60.
  c["recipes.json"] = Json::parse(R"({
    "potion_red_1": {"ingredients": ["herb1", "herb2"], "time": 30},
    "recipeB": {"potionName": "potion_blue_2", "ingredients": ["herb2", "herb2"]},
    "brew_green_3": {"potionName": "", "ingredients": ["herb1", "herb1"], "time": 90}
  })");
  // The first four names in the order satisfy the tutorial's rules: three tables on three
  // different spots, then a plot, none with a gem threshold, for 100 coins in all. The gem gates
  // hold as well: table1 awards 5, so meth1 may ask for 5, and with meth1's 2 the total is 7,
  // enough for cashier1's 3. Lowering table1's gemReward would close meth1's gate and make the
  // whole set invalid.
  c["catalog.json"] = Json::parse(R"({
    "catalog": {
      "table1": {"upgradeType": "Decoration", "item": "table1", "coin": 100, "gem": 0, "spotName": "TableSpot1",
                 "scanPathFinding": true, "gemReward": 5},
      "table2": {"upgradeType": "Decoration", "item": "table1", "coin": 0, "gem": 0, "spotName": "TableSpot2"},
      "table3": {"upgradeType": "Decoration", "item": "table1", "coin": 0, "gem": 0, "spotName": "TableSpot3"},
      "plot1": {"upgradeType": "Plant", "item": "plot1", "coin": 0, "gem": 0, "spotName": "PlantSpot1"},
      "rack": {"upgradeType": "Decoration", "item": "bottlerack1", "coin": 0, "gem": 0, "spotName": "BottleSpot"},
      "ptable1": {"upgradeType": "Decoration", "item": "potiontable1", "coin": 0, "gem": 0,
                  "spotName": "PotionTableSpot1"},
      "ptable2": {"upgradeType": "Decoration", "item": "potiontable1", "coin": 0, "gem": 0,
                  "spotName": "PotionTableSpot2"},
      "lantern": {"upgradeType": "Decoration", "item": "weird_lantern2", "coin": 0, "gem": 0, "spotName": "Spot8"},
      "wall6": {"upgradeType": "Decoration", "item": "wall6", "coin": 0, "gem": 0, "spotName": "WallSpot"},
      "wall7": {"upgradeType": "Decoration", "item": "wall7", "coin": 0, "gem": 0, "spotName": "WallSpot"},
      "cashier1": {"upgradeType": "Cashier", "image": "cash",
                   "TH": {"name": "a", "desc": "b"}, "EN": {"name": "a", "desc": "b"},
                   "ES": {"name": "a", "desc": "b"}, "FR": {"name": "a", "desc": "b"},
                   "coin": 500, "gem": 3, "levelReward": 1},
      "meth1": {"upgradeType": "Meth", "item": "pot1", "coin": 900, "gem": 5, "spotName": "PotSpot",
                "levelReward": 3, "camera": "Pot", "gemReward": 2}
    },
    "unlock": ["table1", "table2", "table3", "plot1", "meth1", "cashier1", "rack", "ptable1", "ptable2", "lantern",
               "wall6", "wall7"]
  })");
  // c1 to c5 need no entry in the gem table, while c6 is accepted only because gems.json lets it
  // join. An extra kind that appears in neither way is refused as one that never joins, as the c99
  // edit shows.
  c["customers.json"] =
      Json::parse(R"({"c1": {"image": "c1"}, "c2": {}, "c3": {}, "c4": {}, "c5": {}, "c6": {}})");
  // Both thresholds are 5: equal neighbours are allowed, only a falling one is a fault. They must
  // also stay within the 7 gems the catalog awards, 5 from table1 and 2 from meth1.
  c["gems.json"] =
      Json::parse(R"([{"customerName": "c6", "gemRequire": 5}, {"customerName": "c2", "gemRequire": 5}])");
  // The loader asks for these messages by name, and the edits erase three of them to prove it. The
  // Thai texts are a single Thai letter because a Thai text without one is refused, while the
  // other languages only have to be non-empty here.
  c["messages.json"] = Json::parse(R"({
    "TableFull": {"TH": "ก", "EN": "Tables are full", "ES": "e", "FR": "f"},
    "ChestFull": {"TH": "ก", "EN": "e", "ES": "e", "FR": "f"},
    "NoPotion": {"TH": "ก", "EN": "e", "ES": "e", "FR": "f"},
    "NoRecipe": {"TH": "ก", "EN": "e", "ES": "e", "FR": "f"},
    "SaveUnreadable": {"TH": "ก", "EN": "e", "ES": "e", "FR": "f"},
    "SaveFailed": {"TH": "ก", "EN": "e", "ES": "e", "FR": "f"}
  })");
  // Each tier needs at least one line in each language. The low tier has two English lines so that
  // the load test can see that a list arrives complete and in order.
  c["remarks.json"] = Json::parse(R"({
    "messageLow": {"TH": ["ข"], "EN": ["cheap", "nice"], "ES": ["a"], "FR": ["a"]},
    "messageMid": {"TH": ["ข"], "EN": ["b"], "ES": ["a"], "FR": ["a"]},
    "messageHigh": {"TH": ["ข"], "EN": ["b"], "ES": ["a"], "FR": ["a"]}
  })");
  // The lists must be equally long and have eight entries, one per theme. An empty name is allowed
  // for Spot7, where it becomes a null entry, but not for TableSpot, where each theme needs a
  // table.
  c["themes.json"] = Json::parse(R"({
    "TableSpot": ["table1", "table1", "table1", "table1", "table1", "table1", "table1", "table1"],
    "WallSpot": ["wall1", "wall1", "wall1", "wall1", "wall6", "wall6", "wall6", "wall7"],
    "FloorSpot": ["floor1_1", "floor1_1", "floor1_1", "floor1_1", "floor1_1", "floor1_1", "floor1_1", "floor1_1"],
    "Spot7": ["", "web", "", "", "", "", "", ""]
  })");
  // EN and ES leave out the size and so get 30, while TH and FR state theirs.
  c["fonts.json"] = Json::parse(R"({
    "TH": {"font": "Loma", "size": 28}, "EN": {"font": "NotoSans"}, "ES": {"font": "NotoSans"},
    "FR": {"font": "NotoSans", "size": 30}
  })");
  // The index is the register level. cashier1 has levelReward 1, so a cap at index 1 must exist.
  // The smaller cap, 300, lies well above the largest single coin, 100 of brew_green_3's price of
  // 200, and above the 30 coins of the tutorial's three sales.
  c["cashier.json"] = Json::parse(R"({"levelCoinMax": [300, 600]})");
  // The two tree pictures have art here but do not stand in sprite_names.txt, and the set is still
  // valid. That makes Herb2Tree a useful picture for the test of an item image that has art but is
  // not listed.
  c["sprites.json"] = Json::parse(R"({"sprites": {
    "herb1": {"emoji": "1F33F"}, "Herb1Tree": {"emoji": "1F33F"}, "Herb2Tree": {"emoji": "1F33B"},
    "cash": {"emoji": "1F4B0"}, "c1": {"emoji": "1F467"}
  }})");
  // Six spots, each with a known item. The edits for this file overwrite Counter, DoorSpot and
  // Spot8 or add a spot the loader does not know.
  c["new_game.json"] = Json::parse(R"({"Counter": "counter1", "DoorSpot": "door1", "FloorSpot": "floor1_1",
    "WallSpot": "wall1", "Spot7": "web", "Spot8": "web1"})");
  // One sound with one voice and one note is enough, because the sound edits reach for voices[0]
  // and notes[0] of the first sound.
  c["sounds.json"] = Json::parse(R"({"sounds": {"click": {"gain": 0.5, "voices": [
    {"wave": "square", "notes": [{"note": "C6", "at": 0, "len": 0.03}]}]}}})");
  // The recipe book the new-recipes box celebrates: recipes up to 48, a recipe unlock at each of its levels.
  for (int i = 4; i <= 48; ++i) {
    // Numbers 4 to 48 give 45 potions, which with the three written out above make the 48 recipes
    // the load test counts. Each name carries a colour word, and each potion gets its item and its
    // recipe together, since a colourless potion or one without a recipe is refused.
    const std::string potion = "potion_green_" + std::to_string(i);
    c["items.json"][potion] = Json{{"type", "Product"}, {"price", 40}, {"obj", potion}};
    c["recipes.json"][potion] = Json{{"ingredients", Json::array({"herb1", "herb2"})}};
  }
  // The levels have to rise, because an unlock may not teach fewer recipes than one before it:
  // meth1 teaches 3, then come 14, 22 and so on. The last, 48, equals the number of recipes, and a
  // level above that count would be a fault.
  for (int level : {14, 22, 28, 34, 40, 48}) {
    const std::string name = "meth" + std::to_string(level);
    c["catalog.json"]["catalog"][name] =
        Json{{"upgradeType", "Meth"}, {"item", "pot1"},      {"coin", 1000}, {"gem", 0},
             {"spotName", "PotSpot"}, {"levelReward", level}};
    // An entry in the catalog must also stand in the order, or the loader reports it as left out.
    c["catalog.json"]["unlock"].push_back(name);
  }
  // The tutorial's four messages and the thank-you's two, in every language.
  for (const char* lang : {"TH", "EN", "ES", "FR"}) {
    // Thai text must contain Thai letters, so the Thai entries get their own letters and the other
    // languages plain ones.
    const bool thai = std::string_view(lang) == "TH";
    const Json text{{"name", thai ? "ก" : "a"}, {"desc", thai ? "ข" : "b"}};
    // The keys run from TH1 to FR4. The file's value starts out as null and turns into an object
    // at the first string key, so it needs no object to be created beforehand.
    for (int n = 1; n <= 4; ++n) c["tutorial.json"][lang + std::to_string(n)] = text;
    // The thank-you's first message has the bare language as its key and the second the language
    // with a 2, such as "EN" and "EN2".
    c["thanks.json"][lang] = text;
    c["thanks.json"][std::string(lang) + "2"] = text;
  }
  // The pictures the tables name; a string is written as the text file it is.
  c["sprite_names.txt"] = "herb1\ncash\nc1\n";
  return c;
}

void WriteText(const fs::path& p, const std::string& text) {
  // Binary mode keeps line ends as given, which the sprite list cases with \r\n depend on.
  // Truncation lets a test write over an earlier version of the same file, and the stream closes
  // at the end of the function, so the text is on disk before a load starts.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}
// Parsing into the ordered type keeps the file's key order, so an edit that takes the first key of
// a file picks the same entry the loader reads first. A file that is not valid JSON throws here.
Json ReadJson(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Json::parse(in);
}

// The fixture supplies dir, the folder under which the content and the broken copies are written.
class ContentTest : public testing::StateFixture {
 protected:
  // Writes to the same "content" folder on each call and overwrites files of the same name, but
  // deletes nothing. Because MinimalContent holds the complete set of files, a second call also
  // restores a file that a test removed or damaged in between.
  fs::path WriteContent(const std::map<std::string, Json>& files) {
    const fs::path folder = dir / "content";
    fs::create_directories(folder);
    // A JSON string is written as its raw characters, without quotes or escapes. This is how the
    // sprite list gets its plain lines, and how a test can write JSON text that a Json object
    // could not hold, such as a key that occurs twice.
    for (const auto& [name, j] : files)
      WriteText(folder / name, j.is_string() ? j.get<std::string>() : j.dump(2));
    return folder;
  }
};

TEST_F(ContentTest, MinimalContentLoadsWithDefaultsAndSharedRecords) {
  // The path is passed in directly, so this load does not depend on the environment variable that
  // ContentFolder reads.
  const ContentTables t = LoadContent(WriteContent(MinimalContent()).string());
  // An item authored without a kind is a Decoration with price 1 and growth weight 1.
  const ItemData& door = t.items.At("door1");
  // door1 is an empty object in the file, so each value checked here is a default, and its name
  // comes from its key.
  EXPECT_EQ(door.type, NameList::ItemType::Decoration);
  EXPECT_EQ(door.price, 1);
  EXPECT_EQ(door.value, 1);
  EXPECT_EQ(door.addValue, 1);
  EXPECT_EQ(door.valueType, NameList::ValueType::Fame);
  EXPECT_EQ(door.name, "door1");
  EXPECT_EQ(t.items.At("potion_red_1").valueType, NameList::ValueType::Magic);
  EXPECT_EQ(t.items.At("table1").TH.name, "โต๊ะ");
  EXPECT_EQ(t.items.Keys().front(), "counter1");

  // Plant kinds are the same records as the items of that name.
  ASSERT_EQ(t.tree.size(), 2U);
  // The comparison is by address: the plant list and the item table hold the same object, not two
  // equal copies, so a change made through one would be seen through the other.
  EXPECT_EQ(t.tree[0].get(), t.items.Find("herb1"));
  EXPECT_EQ(t.tree[0]->tree, "Herb1Tree");
  EXPECT_EQ(t.tree[0]->addValue, 2);
  // herb2 is a TreeData even though it is found through the item table, because its name stands in
  // trees.json. potion_red_1 does not stand there and is a plain item.
  EXPECT_NE(dynamic_cast<const TreeData*>(t.items.Find("herb2")), nullptr);
  EXPECT_EQ(dynamic_cast<const TreeData*>(t.items.Find("potion_red_1")), nullptr);

  // Recipes in book order; an empty potionName becomes the asset name.
  ASSERT_EQ(t.recipe.size(), 48U);
  EXPECT_EQ(t.recipe[0].name, "potion_red_1");
  EXPECT_EQ(t.recipe[0].potionName, "potion_red_1");
  EXPECT_EQ(t.recipe[1].potionName, "potion_blue_2");
  // recipeB gives no time, so this is the default.
  EXPECT_EQ(t.recipe[1].time, 60);
  EXPECT_EQ(t.recipe[2].potionName, "brew_green_3");
  EXPECT_EQ(t.recipe[2].PotionName(), "brew_green_3");
  EXPECT_EQ(t.recipe[0].ingredients, (std::vector<std::string>{"herb1", "herb2"}));

  // The catalog and its order.
  EXPECT_EQ(t.unlock.size(), 18U);
  // Only the first six names are compared, which covers the written order up to the register. The
  // size check above accounts for the rest: 12 names written out and 6 recipe unlocks added by the
  // loop make 18.
  EXPECT_EQ(std::vector<std::string>(t.unlock.begin(), t.unlock.begin() + 6),
            (std::vector<std::string>{"table1", "table2", "table3", "plot1", "meth1", "cashier1"}));
  const UnlockData& table = t.catalog.At("table1");
  // A catalog entry points at the item table's own record. table1 leaves out its camera and gets
  // Shop, while meth1 states Pot.
  EXPECT_EQ(table.item.get(), t.items.Find("table1"));
  EXPECT_EQ(table.camera, NameList::CameraFocus::Shop);
  EXPECT_TRUE(table.scanPathFinding);
  EXPECT_EQ(table.gemReward, 5);
  EXPECT_EQ(t.catalog.At("table2").gemReward, 0);
  const UnlockData& cashier = t.catalog.At("cashier1");
  EXPECT_EQ(cashier.upgradeType, NameList::UnlockType::Cashier);
  // An entry that places nothing has a null item, so code that goes through the catalog has to
  // check before it uses one.
  EXPECT_EQ(cashier.item, nullptr);
  EXPECT_EQ(cashier.image, "cash");
  EXPECT_EQ(t.catalog.At("meth1").camera, NameList::CameraFocus::Pot);
  EXPECT_EQ(t.catalog.At("meth1").levelReward, 3);

  // The kinds keep the file's order.
  EXPECT_EQ(t.people.Keys(), (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6"}));
  ASSERT_EQ(t.customerUnlock.size(), 2U);
  EXPECT_EQ(t.customerUnlock[0].customerName, "c6");
  EXPECT_EQ(t.customerUnlock[0].gemRequire, 5);
  EXPECT_EQ(t.messages.At("TableFull").EN, "Tables are full");
  // ByLanguage gives a pointer to the text, and null for a language code it does not know. The
  // result can therefore be dereferenced only when the code is a known one.
  EXPECT_EQ(*ByLanguage(t.messages.At("TableFull"), "EN"), "Tables are full");
  EXPECT_EQ(ByLanguage(t.messages.At("TableFull"), "xx"), nullptr);
  EXPECT_EQ(t.messageLow.EN, (std::vector<std::string>{"cheap", "nice"}));
  ASSERT_EQ(t.themes.At("Spot7").size(), 8U);
  // The empty name in the theme list becomes a null entry and keeps its place, so the index still
  // matches the theme number: "web" stays at 1.
  EXPECT_EQ(t.themes.At("Spot7")[0], nullptr);
  EXPECT_EQ(t.themes.At("Spot7")[1].get(), t.items.Find("web"));
  // A font style without a size gives 30.
  EXPECT_EQ(t.fonts.At("EN").size, 30);
  EXPECT_EQ(t.fonts.At("TH").size, 28);
  EXPECT_EQ(t.fonts.At("TH").font, "Loma");
}

TEST_F(ContentTest, EnumerationNames) {
  EXPECT_EQ(EnumName(NameList::ItemType::None), "None");
  // These numbers depend on the order of the enumerators. Inserting or moving one ahead of them
  // changes the value and fails here.
  EXPECT_EQ(static_cast<int>(NameList::ItemType::None), 7);
  EXPECT_EQ(static_cast<int>(NameList::UnlockType::Theme), 6);
  EXPECT_EQ(static_cast<int>(NameList::RewardType::Animal), 8);
  EXPECT_EQ(ParseEnum<NameList::UpgradeType>("Plot"), NameList::UpgradeType::Plot);
  EXPECT_EQ(ParseEnum<NameList::CameraFocus>("Plant"), NameList::CameraFocus::Plant);
  // Names are matched with their exact case: "Fame" is a value type, "fame" is not, and an unknown
  // name gives an empty optional instead of an exception.
  EXPECT_EQ(ParseEnum<NameList::ValueType>("fame"), std::nullopt);
}

// One fault in one file: the message names that file and the JSON path of the fault.
struct Mutation {
  // Appears in the failure output, so a broken expectation can be traced to its entry in the
  // table.
  const char* name;
  // Must be one of kFiles, since RunMutations reads and rewrites the file in the copied folder.
  const char* file;
  // Changes the file's JSON and returns the expected JSON path (and reason text, if any).
  std::function<std::pair<std::string, std::string>(Json&)> apply;
};

// Turns a key into one step of a JSON pointer, in which "~" is written "~0" and "/" is written
// "~1". The key "a/b~c" becomes "/a~1b~0c". Going character by character keeps the "~" of a fresh
// escape from being escaped again. Shipped keys are not known here, so the edits pass them through
// this before comparing paths.
std::string Tok(const std::string& key) {
  std::string out;
  for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
  return "/" + out;
}
// Needs a non-empty object. With the ordered Json this is the first key in the file, not the first
// in the alphabet.
std::string FirstKey(const Json& j) { return j.begin().key(); }
// Returns the first key, in file order, whose value satisfies the test, or an empty string if none
// does. The edits index with the result at once, so both the minimal and the shipped content must
// hold an entry of the kind they look for.
std::string KeyWhere(const Json& table, const std::function<bool(const Json&)>& pred) {
  for (const auto& [k, v] : table.items())
    if (pred(v)) return k;
  return "";
}

// The table is built on the first call and kept. Its edits run on the minimal set and on the
// shipped files, so most find their target by position or by a property, and use a fixed name only
// where both sets must have it. An edit has to leave everything else valid: the loader stops at
// its first fault, and a side effect that is found earlier would hide the one under test.
const std::vector<Mutation>& Mutations() {
  static const std::vector<Mutation> m = {
      {"unknown item type", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["type"] = "Weapon";
         return std::pair{Tok(k) + "/type", std::string("unknown ItemType \"Weapon\"")};
       }},
      {"price as text", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["price"] = "5";
         return std::pair{Tok(k) + "/price", std::string("expected an integer")};
       }},
      {"misspelt key", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["prize"] = 5;
         return std::pair{Tok(k) + "/prize", std::string("unknown key")};
       }},
      {"description without desc", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         // The name is present and desc is not, so the path goes on to the key that was expected,
         // although that key is not in the file.
         j[k]["FR"] = Json{{"name", "x"}};
         return std::pair{Tok(k) + "/FR/desc", std::string("missing")};
       }},
      {"new game item unknown", "new_game.json",
       [](Json& j) {
         j["Spot8"] = "web99";
         return std::pair{std::string("/Spot8"), std::string("unknown item \"web99\"")};
       }},
      {"new game spot unknown", "new_game.json",
       [](Json& j) {
         j["Spot99"] = "web";
         return std::pair{std::string("/Spot99"), std::string("unknown spot \"Spot99\"")};
       }},
      {"new game spot left empty", "new_game.json",
       [](Json& j) {
         j["Counter"] = "";
         return std::pair{std::string("/Counter"), std::string("needs an item")};
       }},
      {"new game item not a name", "new_game.json",
       [](Json& j) {
         j["DoorSpot"] = 1;
         return std::pair{std::string("/DoorSpot"), std::string("expected a string")};
       }},
      {"items not an object", "items.json",
       [](Json& j) {
         j = Json::array();
         return std::pair{std::string("/"), std::string("expected an object")};
       }},
      {"unknown plant", "trees.json",
       [](Json& j) {
         j.push_back("herb99");
         // The index is taken after the push, so it is that of the new element. With the two
         // minimal plants the unknown one stands at 2 and the path is "/2".
         return std::pair{"/" + std::to_string(j.size() - 1), std::string("unknown item \"herb99\"")};
       }},
      {"plant that is no plant kind", "trees.json",
       [](Json& j) {
         j[0] = "counter1";
         return std::pair{std::string("/0"), std::string("not a plant kind")};
       }},
      {"no plants", "trees.json",
       [](Json& j) {
         j = Json::array();
         return std::pair{std::string("/"), std::string("empty")};
       }},
      {"unknown ingredient", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["ingredients"][0] = "herb99";
         return std::pair{Tok(k) + "/ingredients/0", std::string("unknown item \"herb99\"")};
       }},
      {"one ingredient", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         // Removes the second name and leaves a list of one. The fault lies in the list, so the
         // path ends there and has no index.
         j[k]["ingredients"].erase(1);
         return std::pair{Tok(k) + "/ingredients", std::string("two ingredients")};
       }},
      {"zero brewing time", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["time"] = 0;
         return std::pair{Tok(k) + "/time", std::string("positive")};
       }},
      {"potion that is no item", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["potionName"] = "elixir99";
         return std::pair{Tok(k) + "/potionName", std::string("\"elixir99\" is not an item")};
       }},
      {"fewer than three recipes", "recipes.json",
       [](Json& j) {
         while (j.size() > 2) j.erase(j.begin());
         // The first recipes were dropped until two were left, one below the minimum. The fault
         // concerns the file as a whole, so its path is the root.
         return std::pair{std::string("/"), std::string("at least three recipes")};
       }},
      {"unknown catalog name in the order", "catalog.json",
       [](Json& j) {
         j["unlock"].push_back("ghost");
         return std::pair{"/unlock/" + std::to_string(j["unlock"].size() - 1),
                          std::string("unknown catalog entry \"ghost\"")};
       }},
      {"name twice in the order", "catalog.json",
       [](Json& j) {
         // The repeated name is a known entry, so only the repetition is wrong, and the path
         // points at the second occurrence.
         j["unlock"].push_back(j["unlock"][0]);
         return std::pair{"/unlock/" + std::to_string(j["unlock"].size() - 1), std::string("twice")};
       }},
      {"unknown unlock type", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["upgradeType"] = "Spell";
         return std::pair{"/catalog" + Tok(k) + "/upgradeType", std::string("unknown UnlockType")};
       }},
      {"price missing", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k].erase("coin");
         return std::pair{"/catalog" + Tok(k) + "/coin", std::string("missing")};
       }},
      {"unknown camera", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["camera"] = "Sky";
         return std::pair{"/catalog" + Tok(k) + "/camera", std::string("unknown CameraFocus")};
       }},
      {"unknown placed item", "catalog.json",
       [](Json& j) {
         const std::string k = KeyWhere(j["catalog"], [](const Json& e) { return e.contains("item"); });
         j["catalog"][k]["item"] = "statue99";
         return std::pair{"/catalog" + Tok(k) + "/item", std::string("unknown item \"statue99\"")};
       }},
      {"decoration without item", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Decoration"; });
         j["catalog"][k].erase("item");
         return std::pair{"/catalog" + Tok(k) + "/item", std::string("needs an item")};
       }},
      {"placing entry without a spot", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Decoration"; });
         j["catalog"][k].erase("spotName");
         return std::pair{"/catalog" + Tok(k) + "/spotName", std::string("needs a spot")};
       }},
      {"recipe unlock beyond the book", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Meth"; });
         // Far more recipes than either book holds. The first Meth entry in the file is taken,
         // which in the minimal set is meth1.
         j["catalog"][k]["levelReward"] = 9999;
         return std::pair{"/catalog" + Tok(k) + "/levelReward", std::string("recipes")};
       }},
      {"first customer kinds missing", "customers.json",
       [](Json& j) {
         j.erase("c3");
         return std::pair{std::string("/"), std::string("missing customer kind \"c3\"")};
       }},
      {"unknown gem table kind", "gems.json",
       [](Json& j) {
         // The very large requirement keeps the thresholds rising, so that the unknown kind is the
         // fault reported and not the order.
         j.push_back(Json{{"customerName", "zz9"}, {"gemRequire", 1 << 30}});
         return std::pair{"/" + std::to_string(j.size() - 1) + "/customerName",
                          std::string("unknown customer kind")};
       }},
      {"gem table out of order", "gems.json",
       [](Json& j) {
         // Two entries are added: one equal to the last threshold, which is accepted, and one
         // below it, which is not. In the minimal set the last threshold is 5, so 5 goes in at
         // index 2 and 4 at index 3, and the fault is expected at "/3/gemRequire". c1 is a known
         // kind, so nothing else is wrong with them.
         const int top = j.back()["gemRequire"];
         j.push_back(Json{{"customerName", "c1"}, {"gemRequire", top}});
         j.push_back(Json{{"customerName", "c1"}, {"gemRequire", top - 1}});
         return std::pair{"/" + std::to_string(j.size() - 1) + "/gemRequire", std::string("rising order")};
       }},
      {"alert message missing", "messages.json",
       [](Json& j) {
         j.erase("NoRecipe");
         return std::pair{std::string("/"), std::string("missing message \"NoRecipe\"")};
       }},
      {"unreadable save notice missing", "messages.json",
       [](Json& j) {
         j.erase("SaveUnreadable");
         return std::pair{std::string("/"), std::string("missing message \"SaveUnreadable\"")};
       }},
      {"failed save message missing", "messages.json",
       [](Json& j) {
         j.erase("SaveFailed");
         return std::pair{std::string("/"), std::string("missing message \"SaveFailed\"")};
       }},
      {"alert text not a string", "messages.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["ES"] = 3;
         return std::pair{Tok(k) + "/ES", std::string("expected a string")};
       }},
      {"empty remark list", "remarks.json",
       [](Json& j) {
         j["messageMid"]["FR"] = Json::array();
         return std::pair{std::string("/messageMid/FR"), std::string("at least one line")};
       }},
      {"remark tier missing", "remarks.json",
       [](Json& j) {
         j.erase("messageHigh");
         return std::pair{std::string("/messageHigh"), std::string("missing")};
       }},
      {"table theme without item", "themes.json",
       [](Json& j) {
         j["TableSpot"][0] = "";
         return std::pair{std::string("/TableSpot/0"), std::string("every theme")};
       }},
      {"unknown theme item", "themes.json",
       [](Json& j) {
         j["WallSpot"][0] = "wall99";
         return std::pair{std::string("/WallSpot/0"), std::string("unknown item \"wall99\"")};
       }},
      {"theme lists of different lengths", "themes.json",
       [](Json& j) {
         const std::string first = FirstKey(j);
         // The first list grows by a copy of its own first item, so its content stays valid. The
         // first list sets the expected length, which is why the fault is named at the second: in
         // the minimal set TableSpot has 9 and WallSpot is reported with its 8.
         j[first].push_back(j[first][0]);
         std::string second;
         for (const auto& [k, v] : j.items())
           if (k != first) {
             second = k;
             break;
           }
         return std::pair{Tok(second), std::string("themes where the others have")};
       }},
      {"language font missing", "fonts.json",
       [](Json& j) {
         j.erase("FR");
         return std::pair{std::string("/FR"), std::string("missing")};
       }},
      {"font size zero", "fonts.json",
       [](Json& j) {
         j["TH"]["size"] = 0;
         return std::pair{std::string("/TH/size"), std::string("positive")};
       }},
      {"no register cap", "cashier.json",
       [](Json& j) {
         j["levelCoinMax"] = Json::array();
         return std::pair{std::string("/levelCoinMax"), std::string("level 0")};
       }},
      {"register cap not positive", "cashier.json",
       [](Json& j) {
         j["levelCoinMax"][1] = -5;
         return std::pair{std::string("/levelCoinMax/1"), std::string("positive")};
       }},
      {"register level the catalog sells without a cap", "cashier.json",
       [](Json& j) {
         // Keeps only the cap of level 0. The caps left are valid in themselves, but the catalog
         // still sells level 1.
         j["levelCoinMax"] = Json::array({j["levelCoinMax"][0]});
         return std::pair{std::string("/levelCoinMax"), std::string("no cap for register level")};
       }},
      {"negative price", "items.json",
       [](Json& j) {
         j["counter1"]["price"] = -10;
         return std::pair{std::string("/counter1/price"), std::string("must not be negative")};
       }},
      {"good for nothing", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.value("type", "") == "Ingredient"; });
         // Zero is not negative, so this reaches the separate rule for goods, which must bring in
         // something when sold.
         j[k]["price"] = 0;
         return std::pair{Tok(k) + "/price", std::string("a good needs a price above 0")};
       }},
      {"negative growth weight", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.contains("tree"); });
         j[k]["addValue"] = -3;
         return std::pair{Tok(k) + "/addValue", std::string("must not be negative")};
       }},
      {"good without an object template", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.value("type", "") == "Product"; });
         j[k].erase("obj");
         return std::pair{Tok(k) + "/obj", std::string("object template")};
       }},
      {"item sprite without art", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["image"] = "no_such_sprite";
         return std::pair{Tok(k) + "/image", std::string("sprite \"no_such_sprite\" has no art")};
       }},
      {"grown plant without art", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.contains("tree"); });
         j[k]["tree"] = "no_such_tree";
         return std::pair{Tok(k) + "/tree", std::string("sprite \"no_such_tree\" has no art")};
       }},
      {"negative cost", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["coin"] = -100;
         return std::pair{"/catalog" + Tok(k) + "/coin", std::string("must not be negative")};
       }},
      {"negative gem threshold", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["gem"] = -1;
         return std::pair{"/catalog" + Tok(k) + "/gem", std::string("must not be negative")};
       }},
      {"negative gem reward", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["gemReward"] = -5;
         return std::pair{"/catalog" + Tok(k) + "/gemReward", std::string("must not be negative")};
       }},
      {"negative level reward", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["levelReward"] = -1;
         return std::pair{"/catalog" + Tok(k) + "/levelReward", std::string("must not be negative")};
       }},
      {"placed item without an object template", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Decoration"; });
         j["catalog"][k]["item"] = "bottle_crate";  // the picture of the bottle-rack upgrade
         return std::pair{"/catalog" + Tok(k) + "/item", std::string("no object template")};
       }},
      {"catalog sprite without art", "catalog.json",
       [](Json& j) {
         const std::string k = KeyWhere(j["catalog"], [](const Json& e) { return e.contains("image"); });
         j["catalog"][k]["image"] = "no_such_sprite";
         return std::pair{"/catalog" + Tok(k) + "/image", std::string("has no art")};
       }},
      {"customer sprite without art", "customers.json",
       [](Json& j) {
         j["c1"]["image"] = "no_such_sprite";
         return std::pair{std::string("/c1/image"), std::string("has no art")};
       }},
      {"negative gem requirement", "gems.json",
       [](Json& j) {
         j[0]["gemRequire"] = -30;
         return std::pair{std::string("/0/gemRequire"), std::string("must not be negative")};
       }},
      {"sprite table missing", "sprites.json",
       [](Json& j) {
         j = Json::object();
         return std::pair{std::string("/sprites"), std::string("missing required key")};
       }},
      {"sprite art not a record", "sprites.json",
       [](Json& j) {
         const std::string k = FirstKey(j["sprites"]);
         j["sprites"][k] = 3;
         return std::pair{"/sprites" + Tok(k), std::string("expected an object")};
       }},
      {"sound of an unknown wave", "sounds.json",
       [](Json& j) {
         const std::string k = FirstKey(j["sounds"]);
         j["sounds"][k]["voices"][0]["wave"] = "kazoo";
         return std::pair{"/sounds" + Tok(k) + "/voices/0/wave", std::string("expected one of")};
       }},
      {"sound note that is no note", "sounds.json",
       [](Json& j) {
         const std::string k = FirstKey(j["sounds"]);
         j["sounds"][k]["voices"][0]["notes"][0]["note"] = "H9";
         return std::pair{"/sounds" + Tok(k) + "/voices/0/notes/0/note", std::string("not a note")};
       }},
      {"sound table of an unknown kind", "sounds.json",
       [](Json& j) {
         j["noises"] = Json::object();
         return std::pair{std::string("/noises"), std::string("unknown key")};
       }},
      // The rules that tie the tables together: the tutorial's needs, the potions' colours, the gem gates.
      {"tutorial's plant not first", "trees.json",
       [](Json& j) {
         // Both plants are still in the list and only the order changes.
         std::swap(j[0], j[1]);
         return std::pair{std::string("/0"), std::string("the first plant kind must be \"herb1\"")};
       }},
      // A record, or a member read from it, of the wrong kind: its path is named as for any other fault.
      {"item that is no object", "items.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k] = 3;
         return std::pair{Tok(k), std::string("expected an object, found number")};
       }},
      {"plant sprite that is no string", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.contains("tree"); });
         j[k]["tree"] = 7;
         return std::pair{Tok(k) + "/tree", std::string("expected a string, found number")};
       }},
      {"recipe that is no object", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k] = Json::array();
         return std::pair{Tok(k), std::string("expected an object, found array")};
       }},
      {"ingredients that are no list", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["ingredients"] = "herb1";
         return std::pair{Tok(k) + "/ingredients", std::string("expected an array, found string")};
       }},
      {"ingredient that is no name", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         j[k]["ingredients"][1] = 2;
         return std::pair{Tok(k) + "/ingredients/1", std::string("expected a string, found number")};
       }},
      {"second ingredient unknown", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         // The unknown name sits in the second place here, where the similar edit above uses the
         // first, so the index in the path is checked for both.
         j[k]["ingredients"][1] = "herb99";
         return std::pair{Tok(k) + "/ingredients/1", std::string("unknown item \"herb99\"")};
       }},
      {"catalog entry that is no object", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k] = "table1";
         return std::pair{"/catalog" + Tok(k), std::string("expected an object, found string")};
       }},
      {"catalog entry with a key of its own", "catalog.json",
       [](Json& j) {
         const std::string k = FirstKey(j["catalog"]);
         j["catalog"][k]["colour"] = "red";
         return std::pair{"/catalog" + Tok(k) + "/colour", std::string("unknown key")};
       }},
      {"ingredient that grows on no plot", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         // pot1 is a known item and passes the check for unknown names, but it is not one of the
         // plants.
         j[k]["ingredients"][0] = "pot1";
         return std::pair{Tok(k) + "/ingredients/0", std::string("\"pot1\" grows on no plot")};
       }},
      {"potion without a colour word", "recipes.json",
       [](Json& j) {
         const std::string k = FirstKey(j);
         // herb1 is an item, so the potion name resolves; what it lacks is a colour word in the
         // name.
         j[k]["potionName"] = "herb1";
         return std::pair{Tok(k) + "/potionName", std::string("carries no colour word")};
       }},
      {"potion that no recipe brews", "items.json",
       [](Json& j) {
         // The new potion has a price, a template and a colour word, which leaves the lack of a
         // recipe as its only fault.
         j["potion_red_99"] = Json{{"type", "Product"}, {"price", 5}, {"obj", "potion_red_99"}};
         return std::pair{std::string("/potion_red_99"), std::string("a potion that no recipe brews")};
       }},
      {"potion title that does not say its colour", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.value("type", "") == "Product"; });
         j[k]["FR"] = Json{{"name", "Mystère"}, {"desc", "d"}};
         return std::pair{Tok(k) + "/FR/name", std::string("\"Mystère\" does not say")};
       }},
      {"empty title", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.contains("EN"); });
         j[k]["EN"]["name"] = "";
         return std::pair{Tok(k) + "/EN/name", std::string("a title must not be empty")};
       }},
      {"Thai tone mark without a consonant", "items.json",
       [](Json& j) {
         const std::string k = KeyWhere(j, [](const Json& e) { return e.contains("TH"); });
         // U+0E48 is a Thai tone mark and U+0E01 a consonant. The mark comes first here and has no
         // letter to sit on. The expected path ends at the language and does not say which of the
         // two texts is at fault.
         j[k]["TH"] = Json{{"name", "\u0e48\u0e01"}, {"desc", "\u0e01"}};
         return std::pair{Tok(k) + "/TH", std::string("a tone mark in an odd place")};
       }},
      {"Thai customer text without Thai letters", "customers.json",
       [](Json& j) {
         j["c1"]["TH"] = Json{{"name", "Village girl"}, {"desc", "d"}};
         return std::pair{std::string("/c1/TH"), std::string("without Thai letters")};
       }},
      {"Thai message without Thai letters", "messages.json",
       [](Json& j) {
         j["TableFull"]["TH"] = "Tables are full";
         return std::pair{std::string("/TableFull/TH"), std::string("without Thai letters")};
       }},
      {"empty message", "messages.json",
       [](Json& j) {
         j["NoPotion"]["ES"] = "";
         return std::pair{std::string("/NoPotion/ES"), std::string("must not be empty")};
       }},
      {"Thai remark with two tone marks in a row", "remarks.json",
       [](Json& j) {
         // A consonant followed by two tone marks: the first mark is in place, the second has no
         // consonant of its own.
         j["messageMid"]["TH"][0] = "\u0e01\u0e48\u0e49";
         return std::pair{std::string("/messageMid/TH/0"), std::string("two tone marks in a row")};
       }},
      {"catalog entry left out of the order", "catalog.json",
       [](Json& j) {
         // A copy of an entry that is already valid, so its absence from the order is the only
         // fault.
         j["catalog"]["extra"] = j["catalog"][j["unlock"][0].get<std::string>()];
         return std::pair{std::string("/catalog/extra"), std::string("not in the catalog order")};
       }},
      {"tutorial's first entry not a table", "catalog.json",
       [](Json& j) {
         // Puts the plot first and a table fourth, which breaks two rules at once. The first
         // position is checked before the fourth, so that one is named.
         std::swap(j["unlock"][0], j["unlock"][3]);
         return std::pair{std::string("/unlock/0"), std::string("the first entries must be shop tables")};
       }},
      {"tutorial's fourth entry not a plot", "catalog.json",
       [](Json& j) {
         // Looks for a register entry and swaps it into the fourth place, index 3. In the minimal
         // set cashier1 moves there from index 5. The three tables before it are untouched, so the
         // check gets as far as the plot.
         for (std::size_t i = 0; i < j["unlock"].size(); ++i)
           if (j["catalog"][j["unlock"][i].get<std::string>()]["upgradeType"] == "Cashier") {
             std::swap(j["unlock"][3], j["unlock"][i]);
             break;
           }
         return std::pair{std::string("/unlock/3"), std::string("must be a greenhouse plot")};
       }},
      {"tutorial's tables twice on one spot", "catalog.json",
       [](Json& j) {
         // The third table takes the first one's spot. The fault is named at the later of the two.
         j["catalog"][j["unlock"][2].get<std::string>()]["spotName"] =
             j["catalog"][j["unlock"][0].get<std::string>()]["spotName"];
         return std::pair{std::string("/unlock/2"), std::string("3 different spots")};
       }},
      {"tutorial's plot behind a gem threshold", "catalog.json",
       [](Json& j) {
         j["catalog"][j["unlock"][3].get<std::string>()]["gem"] = 1;
         j["catalog"][j["unlock"][0].get<std::string>()]["gemReward"] = 5;  // the gem gate alone passes
         return std::pair{"/catalog/" + j["unlock"][3].get<std::string>() + "/gem",
                          std::string("before any gem comes")};
       }},
      {"tutorial's entries dearer than a new game's money", "catalog.json",
       [](Json& j) {
         // One coin above the 2000 a new game starts with, so this single entry is too dear
         // whatever the other tutorial entries cost.
         j["catalog"][j["unlock"][2].get<std::string>()]["coin"] = 2001;
         return std::pair{"/catalog/" + j["unlock"][2].get<std::string>() + "/coin",
                          std::string("more than a new game's 2000")};
       }},
      {"catalog shorter than the tutorial", "catalog.json",
       [](Json& j) {
         // The catalog is cut down together with its order. Shortening only one of them would
         // bring up an unknown entry or one left out of the order before the tutorial's count of
         // four is checked.
         Json kept = Json::object();
         for (int i = 0; i < 3; ++i)
           kept[j["unlock"][i].get<std::string>()] = j["catalog"][j["unlock"][i].get<std::string>()];
         j["catalog"] = kept;
         j["unlock"].erase(j["unlock"].begin() + 3, j["unlock"].end());
         return std::pair{std::string("/unlock"), std::string("the tutorial buys 4 entries")};
       }},
      {"gem threshold above the gems of the entries before it", "catalog.json",
       [](Json& j) {
         const std::string k = j["unlock"][1];
         j["catalog"][k]["gem"] = 100000;
         return std::pair{"/catalog" + Tok(k) + "/gem", std::string("the gem threshold 100000 is above the")};
       }},
      {"recipe unlock teaching fewer recipes than one before it", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Meth"; });
         // The copy is valid apart from its level and goes to the end of the order, after the
         // entries that taught more. Zero is not negative, so the fault is the falling number of
         // recipes.
         j["catalog"]["meth_extra"] = j["catalog"][k];
         j["catalog"]["meth_extra"]["levelReward"] = 0;
         j["unlock"].push_back("meth_extra");
         return std::pair{std::string("/catalog/meth_extra/levelReward"),
                          std::string("after an entry that taught")};
       }},
      {"catalog spot the scene lacks", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Decoration"; });
         j["catalog"][k]["spotName"] = "Spot99";
         return std::pair{"/catalog" + Tok(k) + "/spotName", std::string("unknown spot \"Spot99\"")};
       }},
      {"shop table spot given no table", "catalog.json",
       [](Json& j) {
         j["catalog"][j["unlock"][0].get<std::string>()]["item"] = "pot1";
         return std::pair{"/catalog" + Tok(j["unlock"][0]) + "/item",
                          std::string("takes a table, not \"pot1\"")};
       }},
      {"plot spot given no plot", "catalog.json",
       [](Json& j) {
         j["catalog"][j["unlock"][3].get<std::string>()]["item"] = "pot1";
         return std::pair{"/catalog" + Tok(j["unlock"][3]) + "/item",
                          std::string("takes \"plot1\", not \"pot1\"")};
       }},
      {"register entry without a title", "catalog.json",
       [](Json& j) {
         const std::string k =
             KeyWhere(j["catalog"], [](const Json& e) { return e.value("upgradeType", "") == "Cashier"; });
         j["catalog"][k]["ES"]["name"] = "";
         return std::pair{"/catalog" + Tok(k) + "/ES/name", std::string("a Cashier entry needs a title")};
       }},
      {"gem gate above every gem the catalog awards", "gems.json",
       [](Json& j) {
         // c1 is a known kind and the threshold is the highest in the list, so the order holds
         // too. What remains is the sum of gems the catalog can award, 7 in the minimal set.
         j.push_back(Json{{"customerName", "c1"}, {"gemRequire", 1 << 30}});
         return std::pair{"/" + std::to_string(j.size() - 1) + "/gemRequire",
                          std::string("the catalog awards only")};
       }},
      {"customer kind that never joins", "customers.json",
       [](Json& j) {
         j["c99"] = Json::object();
         return std::pair{std::string("/c99"), std::string("never joins")};
       }},
      {"theme spot the scene lacks", "themes.json",
       [](Json& j) {
         // Copying WallSpot gives the new list known items and the right length, so only the
         // spot's name is wrong.
         j["Spot99"] = j["WallSpot"];
         return std::pair{std::string("/Spot99"), std::string("unknown spot \"Spot99\"")};
       }},
      {"theme table that is no table", "themes.json",
       [](Json& j) {
         j["TableSpot"][1] = "wall1";
         return std::pair{std::string("/TableSpot/1"), std::string("\"wall1\" is no table")};
       }},
      {"tutorial's plant too cheap for its first purchases", "items.json",
       [](Json& j) {
         // Three sales at 9 bring 27, short of the 30 the tutorial spends.
         j["herb1"]["price"] = 9;
         return std::pair{std::string("/herb1/price"), std::string("must pay at least 30")};
       }},
      {"apothecary spot never filled", "catalog.json",
       [](Json& j) {
         // Each entry on BottleSpot is moved, since a single one left there would satisfy the
         // rule. The entries themselves stay in the catalog and in the order.
         for (auto& [k, e] : j["catalog"].items())
           if (e.value("spotName", "") == "BottleSpot") e["spotName"] = "Spot1";
         return std::pair{std::string("/catalog"), std::string("nothing is ever placed on \"BottleSpot\"")};
       }},
      {"music decoration never sold", "catalog.json",
       [](Json& j) {
         for (auto& [k, e] : j["catalog"].items())
           if (e.value("item", "") == "wall6") e["item"] = "wall7";
         return std::pair{std::string("/catalog"),
                          std::string("the music decoration \"wall6\" is never sold")};
       }},
      {"recipe level the new-recipes box shows never taught", "catalog.json",
       [](Json& j) {
         // 27 still lies between the neighbouring 22 and 34, so the levels go on rising and the
         // one thing lost is an unlock that teaches exactly 28.
         for (auto& [k, e] : j["catalog"].items())
           if (e.value("upgradeType", "") == "Meth" && e.value("levelReward", 0) == 28) e["levelReward"] = 27;
         return std::pair{std::string("/catalog"), std::string("no recipe unlock teaches 28 recipes")};
       }},
      {"themes short of the theme music's eight", "themes.json",
       [](Json& j) {
         // All lists lose their last theme, so they still agree in length and the check for eight
         // is reached: 7 against 8 in the minimal set. Shortening one list alone would be reported
         // as a difference between the lists.
         for (auto& [k, list] : j.items()) list.erase(list.size() - 1);
         return std::pair{std::string("/TableSpot"), std::string("knows 8 themes, not 7")};
       }},
      {"tutorial message left empty", "tutorial.json",
       [](Json& j) {
         j["EN3"]["desc"] = "";
         return std::pair{std::string("/EN3/desc"), std::string("must not be empty")};
       }},
      {"tutorial message missing", "tutorial.json",
       [](Json& j) {
         j.erase("FR4");
         return std::pair{std::string("/FR4"), std::string("missing required key")};
       }},
      {"Thai tutorial message without Thai letters", "tutorial.json",
       [](Json& j) {
         j["TH2"]["desc"] = "Welcome";
         return std::pair{std::string("/TH2/desc"), std::string("without Thai letters")};
       }},
      {"thank-you message left empty", "thanks.json",
       [](Json& j) {
         j["ES2"]["desc"] = "";
         return std::pair{std::string("/ES2/desc"), std::string("must not be empty")};
       }},
      {"a good's coin the smallest cap never takes", "cashier.json",
       [](Json& j) {
         // A register at 0 takes a coin only below its cap: a good paying 1 or more could never be paid.
         j["levelCoinMax"][0] = 1;
         return std::pair{std::string("/levelCoinMax/0"), std::string("wait forever")};
       }},
  };
  return m;
}

void ExpectFault(const fs::path& folder, const std::string& file, const std::string& path,
                 const std::string& reason, const std::string& label) {
  // A load that succeeds is a failure here. An exception of another type is not caught and fails
  // the test by itself. The checks are EXPECTs, so a run over many cases goes on after a mismatch.
  try {
    (void)LoadContent(folder.string());
    ADD_FAILURE() << label << ": accepted";
  } catch (const ContentError& e) {
    const std::string msg = e.what();
    // The message has to begin with exactly this, as rfind at position 0 tests. The colon after
    // the path matters: it keeps an expected "/unlock/1" from matching a message about
    // "/unlock/12".
    const std::string head = "content/" + file + ": " + path + ": ";
    EXPECT_EQ(msg.rfind(head, 0), 0U) << label << ": " << msg << "\n  expected to start with: " << head;
    EXPECT_NE(msg.find(reason), std::string::npos) << label << ": " << msg << "\n  expected: " << reason;
  }
}

void RunMutations(const fs::path& source, const fs::path& work) {
  for (const Mutation& m : Mutations()) {
    // Each mutation starts from an untouched copy, so no fault carries over to the next. The work
    // folder is deleted each time and must therefore never be the source folder or one that
    // contains it.
    fs::remove_all(work);
    fs::create_directories(work);
    // copy_file throws if the source lacks a file, which ends the run at once.
    for (const char* f : kFiles) fs::copy_file(source / f, work / f);
    Json j = ReadJson(work / m.file);
    // The edit changes j in place and gives back where the fault must be reported, computed from
    // the content it found. The changed tree then replaces the one file in the copy.
    const auto [path, reason] = m.apply(j);
    WriteText(work / m.file, j.dump(1));
    ExpectFault(work, m.file, path, reason, m.name);
  }
}

TEST_F(ContentTest, BrokenCopyNamesFileAndPath) {
  // The source is the "content" folder and the copies go to "broken" beside it, so clearing the
  // work folder leaves the source alone.
  RunMutations(WriteContent(MinimalContent()), dir / "broken");
}

// A register at 0 takes a coin only while the coin stays below the cap: the smallest cap must lie above
// the larger coin of every good (an odd price gives the extra unit to the second coin).
TEST_F(ContentTest, SmallestRegisterCapMustTakeTheLargestCoin) {
  struct Case {
    int price;
    int cap;
    bool accepted;
  };
  // A price of 201 is paid as 100 and 101: a cap of 101 is refused because the coin must stay
  // below it, and 102 is the first that works. A price of 200 gives two coins of 100, so 100 is
  // refused and 101 accepted.
  for (const Case& c :
       {Case{201, 101, false}, Case{201, 102, true}, Case{200, 100, false}, Case{200, 101, true}}) {
    std::map<std::string, Json> content = MinimalContent();
    // This is the dearest good of the minimal set, and the next one costs 90. At 200 or 201 it
    // alone decides the smallest cap allowed.
    content["items.json"]["brew_green_3"]["price"] = c.price;
    // The smallest cap decides, wherever it stands in the table.
    content["cashier.json"]["levelCoinMax"] = Json::array({5000, c.cap});
    const fs::path folder = WriteContent(content);
    if (c.accepted) {
      EXPECT_NO_THROW((void)LoadContent(folder.string())) << c.price << " / " << c.cap;
    } else {
      ExpectFault(folder, "cashier.json", "/levelCoinMax/1", "brew_green_3", std::to_string(c.price));
    }
  }
  // The unedited set loads too, and its caps arrive in the file's order.
  ContentTables t = LoadContent(WriteContent(MinimalContent()).string());
  EXPECT_EQ(t.levelCoinMax, (std::vector<int>{300, 600}));
}

// The register at 0 must take the tutorial's three sales of its plant (three times herb1's price), which
// must come to at least the 30 the tutorial spends.
TEST_F(ContentTest, FirstRegisterCapTakesTheTutorialsThreeSales) {
  struct Case {
    int price;
    int cap;
    const char* file;  // of the fault, "" when accepted
    const char* path;
  };
  // At a price of 100 the three sales make 300, which a cap of 300 does not take and 301 does. At
  // 9 they make 27, below the 30 needed, and the fault lies with the item's price and not with the
  // cap. At 10 they make exactly 30, which is enough.
  for (const Case& c : {Case{100, 300, "cashier.json", "/levelCoinMax/0"}, Case{100, 301, "", ""},
                        Case{9, 1000, "items.json", "/herb1/price"}, Case{10, 1000, "", ""}}) {
    std::map<std::string, Json> content = MinimalContent();
    content["items.json"]["herb1"]["price"] = c.price;
    // The second cap is there because the catalog sells register level 1. It is large, so only the
    // first can be at fault.
    content["cashier.json"]["levelCoinMax"] = Json::array({c.cap, 5000});
    const fs::path folder = WriteContent(content);
    if (*c.file == '\0') {
      EXPECT_NO_THROW((void)LoadContent(folder.string())) << c.price << " / " << c.cap;
    } else {
      ExpectFault(folder, c.file, c.path, "the tutorial",
                  std::to_string(c.price) + " / " + std::to_string(c.cap));
    }
  }
}

// sprite_names.txt lists the pictures the tables use, each with art; sprites.json names each picture once.
TEST_F(ContentTest, SpriteListAndArtAgree) {
  struct Case {
    const char* label;
    std::function<void(std::map<std::string, Json>&)> edit;
    const char* file;
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"listed name without art", [](auto& c) { c["sprite_names.txt"] = "herb1\nno_art\ncash\nc1\n"; },
       "sprite_names.txt", "line 2", "\"no_art\" has no art in sprites.json"},
      {"listed name without art after blank lines",
       [](auto& c) { c["sprite_names.txt"] = "\n\r\n  herb1\r\n \t\ncash\n\tno art \r\nc1"; },
       "sprite_names.txt", "line 6", "\"no art\" has no art in sprites.json"},
      {"last listed name without art", [](auto& c) { c["sprite_names.txt"] = "herb1\ncash\nc1\n\nc9"; },
       "sprite_names.txt", "line 5", "\"c9\" has no art in sprites.json"},
      {"first of several names without art",
       [](auto& c) { c["sprite_names.txt"] = "herb1\nzz_none\ncash\naa_none\nc1\nmm_none\nzz_none\n"; },
       "sprite_names.txt", "line 2", "\"zz_none\" has no art in sprites.json"},
      {"name without art among names listed twice",
       [](auto& c) { c["sprite_names.txt"] = "c1\nc1\nherb1\ncash\nherb1\nc10\n"; }, "sprite_names.txt",
       "line 6", "\"c10\" has no art in sprites.json"},
      {"name that only starts a picture's name",
       [](auto& c) { c["sprite_names.txt"] = "herb1\ncash\nc\nc1\n"; }, "sprite_names.txt", "line 3",
       "\"c\" has no art in sprites.json"},
      {"item picture not listed", [](auto& c) { c["items.json"]["herb1"]["image"] = "Herb2Tree"; },
       "items.json", "/herb1/image", "sprite \"Herb2Tree\" is not in sprite_names.txt"},
      {"catalog picture not listed", [](auto& c) { c["sprite_names.txt"] = "herb1\nc1\n"; }, "catalog.json",
       "/catalog/cashier1/image", "sprite \"cash\" is not in sprite_names.txt"},
      {"customer picture not listed", [](auto& c) { c["sprite_names.txt"] = "  herb1\r\n\ncash\n"; },
       "customers.json", "/c1/image", "sprite \"c1\" is not in sprite_names.txt"},
      {"picture named twice",
       [](auto& c) {
         // Written as text because a Json object holds one value per key and could not express the
         // repetition. WriteContent writes a string as it stands, so the loader gets both herb1
         // entries.
         c["sprites.json"] = R"({"sprites": {"herb1": {"emoji": "1F33F"}, "Herb1Tree": {"emoji": "1F33F"},
           "Herb2Tree": {"emoji": "1F33B"}, "cash": {"emoji": "1F4B0"}, "c1": {"emoji": "1F467"},
           "herb1": {"emoji": "1F33B"}}})";
       },
       "sprites.json", "/sprites/herb1", "named twice"},
  };
  for (const Case& c : cases) {
    std::map<std::string, Json> content = MinimalContent();
    c.edit(content);
    const fs::path folder = WriteContent(content);
    ExpectFault(folder, c.file, c.path, c.reason, c.label);
  }
  // A list with blank lines and spaces around its names is read as its names.
  std::map<std::string, Json> content = MinimalContent();
  // The last name has no line end after it and must still count, or cashier1 or c1 would be
  // refused for a picture that is not listed.
  content["sprite_names.txt"] = "\n  herb1 \r\ncash\n\nc1";
  EXPECT_NO_THROW((void)LoadContent(WriteContent(content).string()));
}

// A potion's title says its colour in any letter case; a title that only comes near it is refused.
TEST_F(ContentTest, APotionsTitleSaysItsColourInAnyCase) {
  struct Case {
    const char* lang;
    const char* title;
    bool taken;
  };
  // The refused titles come close in different ways: the word split by a space, two of its letters
  // swapped, no colour at all, and just its first letter. Each language is checked for its own
  // word, so "Roja" counts for ES and "ROUGE" for FR.
  const Case cases[] = {
      {"EN", "Red potion", true}, {"EN", "RED POTION", true},    {"EN", "a deep red", true},
      {"EN", "rEd", true},        {"FR", "Potion ROUGE", true},  {"ES", "Poción Roja", true},
      {"EN", "Re d", false},      {"FR", "Potion rogue", false}, {"ES", "Poción", false},
      {"EN", "R", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.title);
    std::map<std::string, Json> content = MinimalContent();
    // The minimal potion has no title in any language, and the set is valid without one. The title
    // added here is thus the only one the colour rule looks at.
    content["items.json"]["potion_red_1"][c.lang] = Json{{"name", c.title}, {"desc", "d"}};
    const fs::path folder = WriteContent(content);
    if (c.taken)
      EXPECT_NO_THROW((void)LoadContent(folder.string()));
    else
      ExpectFault(folder, "items.json", std::string("/potion_red_1/") + c.lang + "/name", "does not say red",
                  "");
  }
}

TEST_F(ContentTest, MissingOrUnparsableFileIsNamed) {
  const fs::path folder = WriteContent(MinimalContent());
  fs::remove(folder / "gems.json");
  try {
    (void)LoadContent(folder.string());
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // Only the start is compared.
    EXPECT_EQ(std::string(e.what()).rfind("content/gems.json: cannot open", 0), 0U) << e.what();
  }
  // gems.json is broken as well, but items.json is loaded earlier and is the one that must be
  // named.
  WriteText(folder / "gems.json", "[");
  WriteText(folder / "items.json", "{\"counter1\": {");
  try {
    (void)LoadContent(folder.string());
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("content/items.json: not valid JSON", 0), 0U) << e.what();
  }
}

// The files after the first are read while the tables before them are built: with several files at
// fault, the one named is still the first that the loading comes to, a fault of its tables included.
TEST_F(ContentTest, TheFirstFaultyFileInLoadingOrderIsNamed) {
  struct Case {
    std::map<std::string, std::string> broken;  // a file and its text; "" removes it
    const char* named;
  };
  // Together the cases fix the loading order: recipes before customers, catalog before customers,
  // gems before remarks, cashier before tutorial, sprite_names before sounds. A later file that
  // cannot be parsed must not win over a wrong record in an earlier one: with c1 given as 5 and
  // sounds.json cut short, customers.json is named. Changing the loading order means changing
  // these expectations.
  const Case cases[] = {
      {{{"trees.json", "["}, {"sounds.json", ""}}, "content/trees.json: not valid JSON"},
      {{{"catalog.json", R"({"catalog": 5, "unlock": {}})"}, {"gems.json", "["}, {"sounds.json", "["}},
       "content/catalog.json: /catalog: expected an object"},
      {{{"thanks.json", ""}, {"sounds.json", "{"}}, "content/thanks.json: cannot open"},
      {{{"items.json", "{\"counter1\": {"}, {"recipes.json", ""}, {"fonts.json", "["}},
       "content/items.json: not valid JSON"},
      {{{"fonts.json", "[1]"}, {"new_game.json", "["}, {"tutorial.json", ""}},
       "content/fonts.json: /: expected"},
      {{{"messages.json", "["}, {"themes.json", "["}}, "content/messages.json: not valid JSON"},
      {{{"remarks.json", "["}, {"gems.json", "{"}}, "content/gems.json: not valid JSON"},
      {{{"sounds.json", "["}, {"sprite_names.txt", ""}}, "content/sprite_names.txt: cannot open"},
      {{{"tutorial.json", "["}, {"cashier.json", "{}"}}, "content/cashier.json: /levelCoinMax: missing"},
      {{{"customers.json", "["}, {"messages.json", "["}, {"gems.json", "{"}},
       "content/customers.json: not valid JSON"},
      {{{"customers.json", "["}, {"catalog.json", "{"}}, "content/catalog.json: not valid JSON"},
      {{{"customers.json", ""}, {"recipes.json", "["}}, "content/recipes.json: not valid JSON"},
      {{{"customers.json", "{\"c1\": 5}"}, {"sounds.json", "["}},
       "content/customers.json: /c1: expected an object"},
      {{{"customers.json", ""}, {"themes.json", "["}}, "content/customers.json: cannot open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // Writes the full set again, which brings back the files the case before removed or broke.
    const fs::path folder = WriteContent(MinimalContent());
    for (const auto& [file, text] : c.broken) {
      if (text.empty())
        fs::remove(folder / file);
      else
        WriteText(folder / file, text);
    }
    try {
      (void)LoadContent(folder.string());
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.named, 0), 0U) << e.what();
    }
  }
}

TEST_F(ContentTest, DatabaseLoadsTheContentFolderInItsCreationStep) {
  // The folder is complete at first, and the last block removes a file from it to make the same
  // creation step fail.
  const fs::path folder = WriteContent(MinimalContent());
  ::setenv("BREWHOLLOW_CONTENT", folder.c_str(), 1);
  EXPECT_EQ(ContentFolder(), folder.string());
  {
    engine::Scene scene("_Main");
    // AddComponent runs the creation step at once here, so the tables are filled by the time it
    // returns.
    auto* db = scene.CreateGameObject("GameManager")->AddComponent<Database>();
    EXPECT_TRUE(db->loaded());
    EXPECT_EQ(db->recipe.size(), 48U);
    EXPECT_TRUE(db->people.ContainsKey("c6"));
  }
  {
    // Tables assigned before the creation step are kept; nothing is read.
    engine::Scene scene("_Main");
    // Between BeginBuild and EndBuild the creation step is held back, which gives Assign its
    // chance to go first.
    scene.BeginBuild();
    auto* db = scene.CreateGameObject("GameManager")->AddComponent<Database>();
    ContentTables t;
    // A name that no catalog holds. It survives because assigned tables are kept as they are and
    // are not validated.
    t.unlock = {"only"};
    db->Assign(std::move(t));
    scene.EndBuild();
    EXPECT_EQ(db->unlock, std::vector<std::string>{"only"});
    // The environment still names a complete folder, so an empty item table shows that it was not
    // read.
    EXPECT_TRUE(db->items.empty());
  }
  fs::remove(folder / "fonts.json");
  {
    engine::Scene scene("_Main");
    // The loader's exception passes out through AddComponent and is not swallowed on the way.
    EXPECT_THROW(scene.CreateGameObject("GameManager")->AddComponent<Database>(), ContentError);
  }
}

// The shipped content passes validation, and a broken copy of it names its file and path.
class ShippedContentTest : public testing::StateFixture {};

TEST_F(ShippedContentTest, ShippedContentIsValid) {
  const fs::path shipped = ContentFolder();
  // The names are gathered first, so that a failure lists all the absent files and not just the
  // first.
  std::vector<std::string> missing;
  for (const char* f : kFiles)
    if (!fs::exists(shipped / f)) missing.emplace_back(f);
  ASSERT_TRUE(missing.empty()) << "content files missing in " << shipped << ": "
                               << ::testing::PrintToString(missing);
  ContentTables t;
  // The table is declared outside the macro because a variable declared inside it would not be
  // visible afterwards.
  ASSERT_NO_THROW(t = LoadContent(shipped.string()));
  EXPECT_GE(t.recipe.size(), 3U);
  EXPECT_FALSE(t.tree.empty());
}

// A new game's layout is the content's, key for key and in its order: the dusty shop with its cobwebs.
TEST_F(ShippedContentTest, NewGameLayoutIsTheContentsLayout) {
  const ContentTables t = LoadContent(ContentFolder());
  const SaveData fresh = SaveData::NewGame();
  // Keys are compared as ordered lists, so a layout with the same spots in another order fails.
  EXPECT_EQ(fresh.unlockedSpot.Keys(), t.newGameLayout.Keys());
  for (const auto& [spot, item] : t.newGameLayout) EXPECT_EQ(fresh.unlockedSpot.At(spot), item) << spot;
  EXPECT_EQ(t.newGameLayout.Keys(),
            (std::vector<std::string>{"Counter", "DoorSpot", "FloorSpot", "WallSpot", "Spot7", "Spot8"}));
  EXPECT_EQ(t.newGameLayout.At("Spot7"), "web");
}

// Another content folder's layout makes another new game.
TEST_F(ContentTest, NewGameFollowsTheLayoutOfTheContentFolder) {
  std::map<std::string, Json> content = MinimalContent();
  // Differs from the minimal layout in its spots and in their order, so a new game built from a
  // fixed list or from another folder would show.
  content["new_game.json"] = Json::parse(R"({"WallSpot": "wall1", "Counter": "counter1", "Spot3": "web"})");
  const fs::path folder = WriteContent(content);
  ::setenv("BREWHOLLOW_CONTENT", folder.c_str(), 1);
  // NewGame takes no path and finds the folder through the environment, so the variable has to be
  // set before this call. It is cleared right after it.
  const SaveData fresh = SaveData::NewGame();
  ::unsetenv("BREWHOLLOW_CONTENT");
  EXPECT_EQ(fresh.unlockedSpot.Keys(), (std::vector<std::string>{"WallSpot", "Counter", "Spot3"}));
  EXPECT_EQ(fresh.unlockedSpot.At("Spot3"), "web");
  // This load is given the folder by name, which ties the new game's layout to what the loader
  // itself reads there.
  EXPECT_EQ(LoadContent(folder.string()).newGameLayout.Keys(), fresh.unlockedSpot.Keys());
}

TEST_F(ShippedContentTest, BrokenShippedCopyNamesFileAndPath) {
  const fs::path shipped = ContentFolder();
  // Checked up front, so that an absent file stops the test with its name instead of an exception
  // from the copying.
  for (const char* f : kFiles) ASSERT_TRUE(fs::exists(shipped / f)) << f;
  // The shipped folder is only read: the edits happen in copies under the fixture's own folder.
  RunMutations(shipped, dir / "broken");
}

// Every shipped content file is read by the quick reader, to the tree the library's parser builds.
TEST(ContentQuickRead, EveryShippedFileReadsToTheLibrarysTree) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(ContentFolder())) {
    // Leaves out sprite_names.txt, which is a plain list and not JSON.
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto quick = engine::QuickParse::Parse(text.str());
    // An empty result means the quick reader did not take the file. The check has to stop the
    // test, since the result is dereferenced below.
    ASSERT_TRUE(quick.has_value());
    const Json library = Json::parse(text.str());
    // Both comparisons are needed. The library holds 1 and 1.0 to be equal, but they are written
    // differently, so the text comparison catches a number read as the wrong kind.
    EXPECT_EQ(quick->dump(), library.dump());
    EXPECT_EQ(*quick, library);
    ++files;
  }
  // Without this, a folder with no JSON files would pass the test with nothing compared.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace brew
