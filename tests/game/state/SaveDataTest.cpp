/*
 * Checks the save record as a value and as JSON: what a fresh record and a new game hold, that a
 * record survives being written and read back, and that a graph of the wrong shape is refused with
 * the place of the fault. Several tests start from FullRecord and change one thing in it, so a
 * field lost by the writer, the reader or the equality shows up as a difference. The golden
 * records tie the JSON form to files on disk, which catches a writer and a reader that are changed
 * together. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/SaveData.h"

namespace brew {
namespace {

// Every field away from its default, maps in a non-alphabetical order.
SaveData FullRecord() {
  // The golden file full_record.json has to agree with these values, so a change here needs the
  // same change there.
  SaveData d;
  d.saveDate = "2024-03-05 071809";
  d.bgm = "mystic";
  d.tut = false;
  d.upgradeBottle = true;
  // The paired amounts differ (123456 and 123999, 41 and 42), so a reader that mixes up a field
  // and its Tmp partner does not pass the round trip.
  d.money = 123456;
  d.moneyTmp = 123999;
  d.gem = 41;
  d.gemTmp = 42;
  d.cashMoney = 310;
  d.cashMoneyTmp = 0;
  d.cashMaxLV = 4;
  d.bottles = 3;
  d.methLV = 9;
  d.plantLV = 7;
  d.themeInd = 6;
  // The float values in this record are sums of powers of two (12.75 = 8 + 4 + 0.5 + 0.25), so a
  // float holds them exactly and they can be compared with ==.
  d.waitBottle = 12.75F;
  d.unlockedSpot.Set("Spot8", "web1");
  d.unlockedSpot.Set("Counter", "counter2");
  d.unlockedSpot.Set("TableSpot3", "table2");
  d.unlocked = {"table3", "cashier1", "meth2"};
  d.unlockedCustomer = {"c5", "c1", "c9"};
  d.visibleCustomer = {"c9", "c1"};
  // An entry with an empty text is still an entry: the key has to come back, not be dropped as if
  // nothing were stored.
  d.itemTable.Set("TableSpot2", "");
  d.itemTable.Set("TableSpot1", "potion3");
  // The two customers have opposite flags, paid but not going out and the reverse, so swapped
  // flags are noticed.
  PersonSaveData p("c9", "potion3", true, false);
  p.position = {-3.5F, 1.25F};
  d.customers = {p, PersonSaveData("c1", "", false, true)};
  // The slots are held by shared pointers, so copying the record has to make new slots. The second
  // one has a count of 0, because 1 is what a default slot holds.
  d.storage = {std::make_shared<ItemSlotData>("herb2", 7), std::make_shared<ItemSlotData>("", 0)};
  PlotData plot;
  plot.growthTime = 30.5F;
  plot.timeleft = 4.25F;
  plot.growStep = 2;
  plot.level = 3;
  // The gap in the middle must keep its place: "herb3" is the third entry, not the second.
  plot.tree = {"herb1", "", "herb3"};
  d.plot.Set("PlantSpot10", plot);
  // A plot as constructed has no tree entries at all, so the record covers an empty list as well
  // as a filled one.
  d.plot.Set("PlantSpot2", PlotData());
  CoinData coin(17);
  coin.position = {1.5F, -2.0F, 0.25F};
  d.coins = {coin, CoinData(3)};
  MethData batch("potion1", 60);
  // The constructor starts timeLeft at the full 60; lowering it makes the two times of this batch
  // differ. The second batch keeps 45 for both.
  batch.timeLeft = 12.5F;
  d.meth = {batch, MethData("potion2", 45)};
  d.potionTable.Set("PotionTableSpot2", std::vector<std::string>{"potion1", "", "potion2"});
  d.potionTable.Set("PotionTableSpot1", std::vector<std::string>(8, ""));
  return d;
}

// NewGameContent expects several of these numbers again, so a changed default has to be changed in
// both tests.
TEST(SaveDataTest, ConstructorDefaults) {
  const SaveData d;
  EXPECT_EQ(d.saveDate, "");
  EXPECT_EQ(d.bgm, "");
  EXPECT_TRUE(d.tut);
  EXPECT_FALSE(d.upgradeBottle);
  EXPECT_EQ(d.money, 2000);
  EXPECT_EQ(d.moneyTmp, 2000);
  // Seven counters are checked through their sum: with all of them at 0 it is 0, and a single
  // changed default, say cashMaxLV at 1, makes it 1.
  EXPECT_EQ(d.gem + d.gemTmp + d.cashMoney + d.cashMoneyTmp + d.cashMaxLV + d.plantLV + d.themeInd, 0);
  EXPECT_EQ(d.bottles, 16);
  EXPECT_EQ(d.methLV, 3);
  EXPECT_EQ(d.waitBottle, 0);
  EXPECT_TRUE(d.unlockedSpot.empty() && d.unlocked.empty() && d.unlockedCustomer.empty() &&
              d.visibleCustomer.empty() && d.itemTable.empty() && d.customers.empty() && d.storage.empty() &&
              d.plot.empty() && d.coins.empty() && d.meth.empty() && d.potionTable.empty());
}

// The nested records are checked by themselves because FullRecord is built through these
// constructors.
TEST(SaveDataTest, SmallRecordConstructors) {
  const PersonSaveData p("c3", "potion1", true, false);
  EXPECT_EQ(p.customerName, "c3");
  EXPECT_EQ(p.pickedItem, "potion1");
  EXPECT_EQ(p.position, engine::Vector2(0, 0));
  EXPECT_TRUE(p.paid);
  EXPECT_FALSE(p.goingOut);
  // Another person with the flags the other way round settles which argument is which: paid is the
  // third, goingOut the fourth.
  EXPECT_TRUE(PersonSaveData("c1", "", false, true).goingOut);

  const PlotData plot;
  EXPECT_EQ(plot.level, 1);
  EXPECT_EQ(plot.growStep, 0);
  EXPECT_TRUE(plot.tree.empty());  // only a new game's plots get three "" plants

  // An empty slot counts 1, not 0, so the count alone does not tell whether a slot is filled.
  EXPECT_EQ(ItemSlotData().num, 1);
  EXPECT_EQ(ItemSlotData().name, "");
  EXPECT_EQ(ItemSlotData("herb1", 4).num, 4);

  const CoinData coin(25);
  EXPECT_EQ(coin.price, 25);
  EXPECT_EQ(coin.position, engine::Vector3(0, 0, 0));
  EXPECT_EQ(CoinData().price, 0);

  const MethData batch("potion4", 75);
  EXPECT_EQ(batch.itemName, "potion4");
  EXPECT_EQ(batch.timeMax, 75);
  // A new batch has its whole time ahead of it: with 75 given, both times are 75. Without
  // arguments the time left is 0.
  EXPECT_EQ(batch.timeLeft, batch.timeMax);
  EXPECT_EQ(MethData().timeLeft, 0);
}

// The maps are walked by index, so the order of the entries is checked along with their content:
// the same pairs set in another order fail.
TEST(SaveDataTest, NewGameContent) {
  const SaveData d = SaveData::NewGame();
  const std::vector<std::pair<std::string, std::string>> layout = {
      {"Counter", "counter1"}, {"DoorSpot", "door1"}, {"FloorSpot", "floor1_1"},
      {"WallSpot", "wall1"},   {"Spot7", "web"},      {"Spot8", "web1"}};
  // Must stop the test when it fails, since the loop below reads by index up to the expected size.
  ASSERT_EQ(d.unlockedSpot.Count(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(d.unlockedSpot.KeyAt(i), layout[i].first);
    EXPECT_EQ(d.unlockedSpot.ValueAt(i), layout[i].second);
  }
  const std::vector<std::string> kinds = {"c1", "c2", "c3", "c4", "c5"};
  EXPECT_EQ(d.unlockedCustomer, kinds);
  EXPECT_EQ(d.visibleCustomer, kinds);

  ASSERT_EQ(d.plot.Count(), 10U);
  for (std::size_t i = 0; i < 10; ++i) {
    // The names count from 1 while the index counts from 0: index 0 is PlantSpot1 and index 9 is
    // PlantSpot10.
    EXPECT_EQ(d.plot.KeyAt(i), "PlantSpot" + std::to_string(i + 1));
    const PlotData& p = d.plot.ValueAt(i);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.growStep, 0);
    EXPECT_EQ(p.growthTime, 0);
    EXPECT_EQ(p.timeleft, 0);
    EXPECT_EQ(p.tree, std::vector<std::string>(3, ""));
  }
  ASSERT_EQ(d.storage.size(), 4U);
  for (const auto& slot : d.storage) {
    EXPECT_EQ(slot->name, "");
    EXPECT_EQ(slot->num, 1);
  }
  // Compares the pointers of all six pairs among the four slots. Equal content is expected, but
  // one slot shared by two places would change in both at once.
  for (std::size_t i = 0; i < d.storage.size(); ++i)
    for (std::size_t k = i + 1; k < d.storage.size(); ++k) EXPECT_NE(d.storage[i], d.storage[k]);
  ASSERT_EQ(d.potionTable.Count(), 2U);
  EXPECT_EQ(d.potionTable.KeyAt(0), "PotionTableSpot1");
  EXPECT_EQ(d.potionTable.KeyAt(1), "PotionTableSpot2");
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(d.potionTable.ValueAt(i), std::vector<std::string>(8, ""));
  // The two rows are equal in content but must be separate lists.
  EXPECT_NE(&d.potionTable.ValueAt(0), &d.potionTable.ValueAt(1));

  // Everything else as constructed.
  EXPECT_EQ(d.money, 2000);
  EXPECT_EQ(d.moneyTmp, 2000);
  EXPECT_EQ(d.bottles, 16);
  EXPECT_EQ(d.methLV, 3);
  EXPECT_TRUE(d.tut);
  EXPECT_TRUE(d.itemTable.empty() && d.unlocked.empty() && d.customers.empty() && d.coins.empty() &&
              d.meth.empty());
}

// The keys are gathered in the order the document gives them and compared as one list, so a
// missing, an extra and a moved field all fail.
TEST(SaveDataTest, JsonHoldsEveryFieldInDeclaredOrder) {
  const OrderedJson j = SaveData::NewGame();
  const std::vector<std::string> fields = {"saveDate",
                                           "bgm",
                                           "tut",
                                           "upgradeBottle",
                                           "money",
                                           "moneyTmp",
                                           "gem",
                                           "gemTmp",
                                           "cashMoney",
                                           "cashMoneyTmp",
                                           "cashMaxLV",
                                           "bottles",
                                           "methLV",
                                           "plantLV",
                                           "themeInd",
                                           "waitBottle",
                                           "unlockedSpot",
                                           "unlocked",
                                           "unlockedCustomer",
                                           "visibleCustomer",
                                           "itemTable",
                                           "customers",
                                           "storage",
                                           "plot",
                                           "coins",
                                           "meth",
                                           "potionTable"};
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, fields);
  // Compared as text because the library treats 0 and 0.0 as equal values; the text tells a float
  // field from an integer one.
  EXPECT_EQ(j["plot"]["PlantSpot1"].dump(),
            R"({"growthTime":0.0,"timeleft":0.0,"growStep":0,"level":1,"tree":["","",""]})");
  EXPECT_EQ(j["storage"][0].dump(), R"({"name":"","num":1})");
}

// The record goes through text and the parser, so the formatting of numbers and strings is part of
// the check.
TEST(SaveDataTest, StoredAndReadBackKeepsEverything) {
  const SaveData d = FullRecord();
  const std::string text = OrderedJson(d).dump();
  const SaveData back = ReadSaveData(OrderedJson::parse(text));
  EXPECT_TRUE(back == d);
  // The key orders are also spelled out, so they are checked even if the equality above should
  // stop looking at order.
  EXPECT_EQ(back.unlockedSpot.Keys(), (std::vector<std::string>{"Spot8", "Counter", "TableSpot3"}));
  EXPECT_EQ(back.plot.Keys(), (std::vector<std::string>{"PlantSpot10", "PlantSpot2"}));
  EXPECT_EQ(back.potionTable.Keys(), (std::vector<std::string>{"PotionTableSpot2", "PotionTableSpot1"}));
  EXPECT_EQ(back.itemTable.Keys(), (std::vector<std::string>{"TableSpot2", "TableSpot1"}));
  EXPECT_EQ(back.customers[0].position, engine::Vector2(-3.5F, 1.25F));
  EXPECT_EQ(back.meth[0].timeLeft, 12.5F);
  // This batch's time left was not set by hand in FullRecord; it is the 45 the constructor copied
  // from the batch time.
  EXPECT_EQ(back.meth[1].timeLeft, 45.0F);
  EXPECT_EQ(back.waitBottle, 12.75F);
  // Writing what was read gives the same text again, so loading and saving in turn does not make
  // the form drift.
  EXPECT_EQ(OrderedJson(back).dump(), text);
}

// Returns the whole text of a golden record. A file that cannot be opened is reported here without
// ending the test and gives an empty text, on which the caller's parse throws.
std::string Golden(const char* name) {
  // The tests run from the source tree; else from the build folder, where this file's name is relative.
  std::filesystem::path file = std::filesystem::path("tests/game/state/golden") / name;
  if (!std::filesystem::exists(file)) file = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The save files already written and the checks made from outside rely on this exact form: the field
// names, their order, the nesting and the number types (a float field is written as 0.0, not 0).
TEST(SaveDataTest, TheRecordIsWrittenAndReadExactlyAsTheGoldenRecords) {
  const struct {
    const char* file;
    SaveData record;
  } cases[] = {{"full_record.json", FullRecord()}, {"new_game_record.json", SaveData::NewGame()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Parsed and dumped again before the comparison, so spacing and line breaks in the golden file
    // are free while key order and number types still count.
    const OrderedJson golden = OrderedJson::parse(Golden(c.file));
    EXPECT_EQ(OrderedJson(c.record).dump(), golden.dump());
    // Reads the golden graph, not the writer's output, so the reader is checked independently of
    // the writer.
    EXPECT_TRUE(ReadSaveData(golden) == c.record);
  }
}

// Equality sees every field, nested records included.
TEST(SaveDataTest, AChangeToAnyOneFieldMakesTheRecordsDiffer) {
  // Each change must give a value that differs from FullRecord's and that the reader still
  // accepts, because the changed record is also written and read back. A field added to the record
  // needs an entry here too.
  const std::vector<std::pair<const char*, std::function<void(SaveData&)>>> changes = {
      {"saveDate", [](SaveData& d) { d.saveDate = "2024-03-05 071810"; }},
      {"bgm", [](SaveData& d) { d.bgm = "normal"; }},
      {"tut", [](SaveData& d) { d.tut = true; }},
      {"upgradeBottle", [](SaveData& d) { d.upgradeBottle = false; }},
      {"money", [](SaveData& d) { d.money += 1; }},
      {"moneyTmp", [](SaveData& d) { d.moneyTmp += 1; }},
      {"gem", [](SaveData& d) { d.gem += 1; }},
      {"gemTmp", [](SaveData& d) { d.gemTmp += 1; }},
      {"cashMoney", [](SaveData& d) { d.cashMoney += 1; }},
      {"cashMoneyTmp", [](SaveData& d) { d.cashMoneyTmp += 1; }},
      {"cashMaxLV", [](SaveData& d) { d.cashMaxLV += 1; }},
      {"bottles", [](SaveData& d) { d.bottles += 1; }},
      {"methLV", [](SaveData& d) { d.methLV += 1; }},
      {"plantLV", [](SaveData& d) { d.plantLV += 1; }},
      {"themeInd", [](SaveData& d) { d.themeInd += 1; }},
      {"waitBottle", [](SaveData& d) { d.waitBottle += 0.5F; }},
      {"unlockedSpot order",
       [](SaveData& d) {
         // Taking Spot8 out and setting it again moves it from first to last: the pairs stay the
         // same and just the order becomes Counter, TableSpot3, Spot8.
         d.unlockedSpot.Remove("Spot8");
         d.unlockedSpot.Set("Spot8", "web1");
       }},
      {"unlocked", [](SaveData& d) { d.unlocked.pop_back(); }},
      {"unlockedCustomer", [](SaveData& d) { d.unlockedCustomer[0] = "c2"; }},
      {"visibleCustomer", [](SaveData& d) { d.visibleCustomer.push_back("c3"); }},
      {"itemTable", [](SaveData& d) { d.itemTable.At("TableSpot2") = "potion1"; }},
      {"customer name", [](SaveData& d) { d.customers[0].customerName = "c2"; }},
      {"customer good", [](SaveData& d) { d.customers[1].pickedItem = "potion1"; }},
      {"customer position", [](SaveData& d) { d.customers[0].position.y = 0; }},
      {"customer paid", [](SaveData& d) { d.customers[0].paid = false; }},
      {"customer going out", [](SaveData& d) { d.customers[1].goingOut = false; }},
      {"slot name", [](SaveData& d) { d.storage[0]->name = "herb1"; }},
      {"slot count", [](SaveData& d) { d.storage[1]->num = 1; }},
      {"plot growth time", [](SaveData& d) { d.plot.At("PlantSpot10").growthTime = 1; }},
      {"plot time left", [](SaveData& d) { d.plot.At("PlantSpot10").timeleft = 1; }},
      {"plot stage", [](SaveData& d) { d.plot.At("PlantSpot10").growStep = 3; }},
      {"plot level", [](SaveData& d) { d.plot.At("PlantSpot2").level = 2; }},
      {"plot plants", [](SaveData& d) { d.plot.At("PlantSpot10").tree[1] = "herb2"; }},
      {"coin price", [](SaveData& d) { d.coins[1].price = 4; }},
      {"coin position", [](SaveData& d) { d.coins[0].position.z = 0; }},
      {"batch potion", [](SaveData& d) { d.meth[0].itemName = "potion2"; }},
      {"batch time left", [](SaveData& d) { d.meth[0].timeLeft = 60; }},
      {"batch time", [](SaveData& d) { d.meth[1].timeMax = 60; }},
      {"potion place", [](SaveData& d) { d.potionTable.At("PotionTableSpot1")[3] = "potion1"; }},
  };
  const SaveData full = FullRecord();
  for (const auto& [name, change] : changes) {
    // Needs a deep copy: with shared slots, the two slot changes would alter the original as well,
    // and the records would still be equal.
    SaveData changed = full;
    // Makes sure the difference found below comes from the change and was not there before.
    ASSERT_TRUE(changed == full) << name;
    change(changed);
    EXPECT_FALSE(changed == full) << name;
    // The change also has to survive the JSON form, so a reader that fills the field with
    // something else is caught.
    EXPECT_FALSE(ReadSaveData(OrderedJson(changed)) == full) << name;
  }
}

// Compares without a tolerance. 16777217 is 2^24 + 1, which a float cannot hold: the literal
// becomes 16777216 and that value has to return. The others cover endless binary fractions, a tiny
// negative number and one close to the largest float.
TEST(SaveDataTest, FloatsSurviveExactly) {
  SaveData d;
  for (float f : {0.1F, 1.0F / 3.0F, 16777217.0F, -1e-30F, 3.4e38F}) {
    d.waitBottle = f;
    EXPECT_EQ(ReadSaveData(OrderedJson::parse(OrderedJson(d).dump())).waitBottle, f);
  }
}

// A stored graph that does not fit is refused, naming the path.
TEST(SaveDataTest, GraphThatDoesNotFitIsRefusedWithItsPath) {
  // mutate damages a good graph in one place, and path is what the message has to begin with.
  struct Case {
    const char* name;
    std::function<void(OrderedJson&)> mutate;
    const char* path;
  };
  // The paths are written as JSON pointers: field names, map keys and list positions joined by
  // slashes, with the root as a bare slash. Inside a key, ~ becomes ~0 and / becomes ~1, so
  // "a/b~c" is shown as a~1b~0c. The number 4294967296 is 2^32, which would turn into 0 if it were
  // cut to 32 bits, and 1e300 is far above the largest float, about 3.4e38.
  const std::vector<Case> cases = {
      {"not an object", [](OrderedJson& j) { j = OrderedJson::array(); }, "/:"},
      {"missing field", [](OrderedJson& j) { j.erase("methLV"); }, "/methLV: missing"},
      {"unknown field", [](OrderedJson& j) { j["extra"] = 1; }, "/extra: unknown"},
      {"text as int", [](OrderedJson& j) { j["money"] = "2000"; }, "/money:"},
      {"float as int", [](OrderedJson& j) { j["gem"] = 1.5; }, "/gem:"},
      {"int out of range", [](OrderedJson& j) { j["money"] = 4294967296LL; }, "/money: integer out of range"},
      {"bool as int", [](OrderedJson& j) { j["tut"] = 1; }, "/tut:"},
      {"null text", [](OrderedJson& j) { j["bgm"] = nullptr; }, "/bgm:"},
      {"float too large", [](OrderedJson& j) { j["waitBottle"] = 1e300; }, "/waitBottle:"},
      {"map as list", [](OrderedJson& j) { j["unlockedSpot"] = OrderedJson::array(); }, "/unlockedSpot:"},
      {"map value", [](OrderedJson& j) { j["itemTable"]["TableSpot1"] = 3; }, "/itemTable/TableSpot1:"},
      {"list entry", [](OrderedJson& j) { j["unlocked"][1] = false; }, "/unlocked/1:"},
      {"customer field", [](OrderedJson& j) { j["customers"][0].erase("paid"); },
       "/customers/0/paid: missing"},
      {"position", [](OrderedJson& j) { j["customers"][1]["position"]["y"] = "0"; },
       "/customers/1/position/y:"},
      {"slot count", [](OrderedJson& j) { j["storage"][1]["num"] = nullptr; }, "/storage/1/num:"},
      {"plot tree", [](OrderedJson& j) { j["plot"]["PlantSpot2"]["tree"] = "herb"; },
       "/plot/PlantSpot2/tree:"},
      {"coin z", [](OrderedJson& j) { j["coins"][0]["position"].erase("z"); },
       "/coins/0/position/z: missing"},
      {"batch", [](OrderedJson& j) { j["meth"][1]["timeMax"] = true; }, "/meth/1/timeMax:"},
      {"potion place", [](OrderedJson& j) { j["potionTable"]["PotionTableSpot1"][7] = 0; },
       "/potionTable/PotionTableSpot1/7:"},
      {"escaped key", [](OrderedJson& j) { j["itemTable"]["a/b~c"] = 1; }, "/itemTable/a~1b~0c:"},
  };
  for (const auto& c : cases) {
    // A new graph for each case, so the damage of one case does not reach the next.
    OrderedJson j = FullRecord();
    c.mutate(j);
    try {
      (void)ReadSaveData(j);
      // Reached when the reader did not throw. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const SaveDataError& e) {
      // Searching backwards from position 0 can match at the start and nowhere else, so the result
      // is 0 exactly when the message begins with the path.
      EXPECT_EQ(std::string(e.what()).rfind(c.path, 0), 0U) << c.name << ": " << e.what();
    }
    // The same graph through the call that does not throw: a refusal is an empty result there.
    EXPECT_FALSE(ParseSaveData(j)) << c.name;
  }
}

// Bad text of any kind listed gives an empty result, not an exception: nothing at all, a cut-off
// object, roots of the wrong kind, valid JSON that lacks fields, and bytes that are not UTF-8.
TEST(SaveDataTest, ParseSaveDataOnText) {
  EXPECT_TRUE(ParseSaveDataText(OrderedJson(FullRecord()).dump()));
  for (const char* text : {"", "{", "null", "[]", "{\"saveDate\":\"\"}", "\xff\xfe"})
    EXPECT_FALSE(ParseSaveDataText(text));
}

TEST(SaveDataTest, CopiesShareNoEntry) {
  const SaveData full = FullRecord();
  SaveData assigned;
  // Assigned on a line of its own, because initialising with = would call the copy constructor and
  // leave the assignment untested.
  assigned = full;
  const SaveData constructed(full);
  // The cast gives both pointers one type; without it the braced list has no common type to
  // deduce.
  for (const SaveData* copy : {static_cast<const SaveData*>(&assigned), &constructed}) {
    EXPECT_TRUE(*copy == full);
    EXPECT_EQ(OrderedJson(*copy).dump(), OrderedJson(full).dump());
    // The records are equal although their slot pointers differ, which shows that equality
    // compares what the slots hold.
    for (std::size_t i = 0; i < full.storage.size(); ++i) EXPECT_NE(copy->storage[i], full.storage[i]);
  }

  const SaveData d = SaveData::NewGame();
  SaveData copy = d;
  EXPECT_TRUE(copy == d);
  // Now the other way round: the copy is changed inside a slot, a plot and a potion row, and the
  // source must keep its old values.
  copy.storage[0]->num = 9;
  copy.plot.At("PlantSpot1").level = 5;
  copy.potionTable.At("PotionTableSpot1")[0] = "potion1";
  EXPECT_EQ(d.storage[0]->num, 1);
  EXPECT_EQ(d.plot.At("PlantSpot1").level, 1);
  EXPECT_EQ(d.potionTable.At("PotionTableSpot1")[0], "");
  EXPECT_FALSE(copy == d);
}

}  // namespace
}  // namespace brew
