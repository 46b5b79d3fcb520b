/*
 * Runs ExportSave, ImportSave and DumpSaveData against save files in a temporary data folder. The
 * tests store a record with SaveFile::Save, which writes into the fixture's `dir`, then run the
 * tool on that folder and inspect the files and error messages. The refusal tests for imports and
 * for the game's own files first read the existing bytes, expect a std::runtime_error whose text
 * names the culprit, and then compare the bytes again, so a half-done write also fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/SaveFile.h"
#include "game/state/SaveSettings.h"
#include "game/state/SaveTool.h"
#include "tests/game/state/StateFixture.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unaltered for the before-and-after comparisons. A file that cannot
// be opened reads as "".
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
// Truncates, so a short case leaves no tail of a longer one before it. The stream closes on
// return, so the text is on disk before the tool opens the file.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class SaveToolTest : public testing::StateFixture {};

TEST_F(SaveToolTest, ExportThenImportRoundTrips) {
  SaveData d = SaveData::NewGame();
  d.money = 31337;
  // The empty third place must survive both trips; dropping it would shorten the list to two.
  d.plot.At("PlantSpot7").tree = {"herb1", "herb2", ""};
  engine::SaveFile::Save(kSaveKey, d, kSaveFileName, GameSaveSettings());

  const fs::path out = dir / "export.json";
  ExportSave(dir.string(), out.string());
  const std::string text = Read(out);
  // The line break and two-space indent before the key tell indented output from a one-line dump.
  EXPECT_NE(text.find("\n  \"money\": 31337"), std::string::npos) << "pretty JSON";
  EXPECT_TRUE(ReadSaveData(OrderedJson::parse(text)) == d);

  // Edit the export and import it into another data folder.
  OrderedJson j = OrderedJson::parse(text);
  // A value the first save does not have, so finding 12 later proves that the import took the
  // edited text.
  j["gemTmp"] = 12;
  // dump() without an indent gives one line, so the import is also shown to accept JSON laid out
  // differently from the export.
  Write(out, j.dump());
  const fs::path other = dir / "other";
  fs::create_directories(other);
  ImportSave(other.string(), out.string());
  engine::SaveFileSettings s = GameSaveSettings();
  // Without this the load would go to the fixture's own folder and read the unedited save.
  s.folder = other.string();
  const SaveData back = ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, s));
  EXPECT_EQ(back.gemTmp, 12);
  EXPECT_EQ(back.money, 31337);
  EXPECT_EQ(back.plot.At("PlantSpot7").tree, (std::vector<std::string>{"herb1", "herb2", ""}));
  // A missing file would read as "" and pass here too; the values loaded above rule that out.
  EXPECT_EQ(Read(other / kSaveFileName).find("31337"), std::string::npos) << "the file is encrypted";
}

TEST_F(SaveToolTest, ImportRefusesWhatDoesNotFitAndWritesNothing) {
  // A save must already be there, or a refused import would have nothing to damage.
  engine::SaveFile::Save(kSaveKey, SaveData::NewGame(), kSaveFileName, GameSaveSettings());
  const std::string before = Read(dir / kSaveFileName);
  OrderedJson missing = SaveData::NewGame();
  missing.erase("bottles");
  OrderedJson wrongType = SaveData::NewGame();
  wrongType["storage"][2]["num"] = "one";
  // From coarse to fine: text that does not parse, JSON of the wrong shape, a missing key, and a
  // wrong type deep inside. Paths count array places from 0, so storage[2] is reported as
  // /storage/2.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{", "not valid JSON"},
      {"[]", "does not fit"},
      {missing.dump(), "/bottles: missing"},
      {wrongType.dump(), "/storage/2/num"},
  };
  const fs::path in = dir / "in.json";
  for (const auto& [text, reason] : cases) {
    Write(in, text);
    try {
      ImportSave(dir.string(), in.string());
      ADD_FAILURE() << text << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(Read(dir / kSaveFileName), before);
  }
  EXPECT_THROW(ImportSave(dir.string(), (dir / "absent.json").string()), std::runtime_error);
}

// A record from elsewhere holding a field out of range is refused with the field's path, as a field of
// the wrong type is, and nothing is written.
TEST_F(SaveToolTest, ImportRefusesFieldsOutOfRangeWithTheirPath) {
  engine::SaveFile::Save(kSaveKey, SaveData::NewGame(), kSaveFileName, GameSaveSettings());
  const std::string before = Read(dir / kSaveFileName);
  // `what` labels a failure, `edit` spoils one field of a new game, and `path` is the part of the
  // message to look for, in some cases with the value and its bounds.
  struct Case {
    const char* what;
    std::function<void(OrderedJson&)> edit;
    const char* path;
  };
  const std::vector<Case> cases = {
      {"negative money", [](OrderedJson& j) { j["money"] = -1; }, "/money: -1 is below 0"},
      {"negative committed money", [](OrderedJson& j) { j["moneyTmp"] = -500; }, "/moneyTmp:"},
      {"negative gems", [](OrderedJson& j) { j["gemTmp"] = -3; }, "/gemTmp:"},
      {"negative register cash", [](OrderedJson& j) { j["cashMoneyTmp"] = -20; }, "/cashMoneyTmp:"},
      {"negative bottles", [](OrderedJson& j) { j["bottles"] = -4; }, "/bottles: -4 is below 0"},
      {"negative recipe level", [](OrderedJson& j) { j["methLV"] = -1; }, "/methLV:"},
      {"negative greenhouse level", [](OrderedJson& j) { j["plantLV"] = -1; }, "/plantLV:"},
      {"negative refill time", [](OrderedJson& j) { j["waitBottle"] = -2.5; }, "/waitBottle:"},
      {"theme index 99", [](OrderedJson& j) { j["themeInd"] = 99; }, "/themeInd: 99 is outside 0 to 8"},
      {"a theme past the last", [](OrderedJson& j) { j["themeInd"] = 9; }, "/themeInd: 9 is outside 0 to 8"},
      {"negative storage count", [](OrderedJson& j) { j["storage"][1]["num"] = -1; }, "/storage/1/num:"},
      {"a good counting 0",
       [](OrderedJson& j) {
         // The whole entry is replaced so that it has a name: a named good must count at least 1,
         // while storage[1] of a new game is accepted with 0 further down.
         j["storage"][0] = {{"name", "herb1"}, {"num", 0}};
       },
       "/storage/0/num: 0 is below 1"},
      {"plot level 99", [](OrderedJson& j) { j["plot"]["PlantSpot2"]["level"] = 99; },
       "/plot/PlantSpot2/level: 99 is outside 1 to 10"},
      {"plot level -2", [](OrderedJson& j) { j["plot"]["PlantSpot2"]["level"] = -2; },
       "/plot/PlantSpot2/level:"},
      {"growth stage 4", [](OrderedJson& j) { j["plot"]["PlantSpot1"]["growStep"] = 4; },
       "/plot/PlantSpot1/growStep: 4 is outside 0 to 3"},
      {"negative stage time", [](OrderedJson& j) { j["plot"]["PlantSpot1"]["timeleft"] = -1.0; },
       "/plot/PlantSpot1/timeleft:"},
      {"a plot of four places",
       [](OrderedJson& j) {
         // One place too many. The path stops at `tree`, as the list is at fault and not one of
         // its entries.
         j["plot"]["PlantSpot3"]["tree"] = {"herb1", "herb1", "herb1", "herb1"};
       },
       "/plot/PlantSpot3/tree:"},
      {"negative table coin",
       [](OrderedJson& j) {
         // The position is complete, so the price is the only thing to refuse. The list starts
         // empty in a new game, hence index 0 in the path.
         j["coins"].push_back({{"price", -30}, {"position", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}}});
       },
       "/coins/0/price:"},
      {"negative brewing time",
       [](OrderedJson& j) {
         j["meth"].push_back({{"itemName", "potion_red_1"}, {"timeLeft", -8.0}, {"timeMax", 8.0}});
       },
       "/meth/0/timeLeft:"},
  };
  const fs::path in = dir / "in.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case, so one edit cannot cause the refusal expected of the next.
    OrderedJson j = SaveData::NewGame();
    c.edit(j);
    Write(in, j.dump());
    try {
      ImportSave(dir.string(), in.string());
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
    EXPECT_EQ(Read(dir / kSaveFileName), before);
  }
  // The edges of each range are taken.
  OrderedJson edge = SaveData::NewGame();
  edge["money"] = edge["moneyTmp"] = 0;
  edge["bottles"] = 0;
  edge["themeInd"] = 8;  // the chooser's last theme
  // Levels run from 1 to 10 and growth stages from 0 to 3, so 10 and 3 must pass where 99 and 4
  // were refused.
  edge["plot"]["PlantSpot1"]["level"] = 10;
  edge["plot"]["PlantSpot1"]["growStep"] = 3;
  edge["storage"][0] = {{"name", "herb1"}, {"num", 1}};
  edge["storage"][1]["num"] = 0;
  Write(in, edge.dump());
  EXPECT_NO_THROW(ImportSave(dir.string(), in.string()));
}

TEST_F(SaveToolTest, ExportWithoutSaveFileFails) {
  EXPECT_THROW(ExportSave(dir.string(), (dir / "out.json").string()), std::runtime_error);
  // A failed export must not leave an empty or partial file behind.
  EXPECT_FALSE(fs::exists(dir / "out.json"));
}

// An export pointed at one of the data folder's own files would replace it with plain JSON.
TEST_F(SaveToolTest, ExportRefusesToOverwriteTheGamesOwnFiles) {
  engine::SaveFile::Save(kSaveKey, SaveData::NewGame(), kSaveFileName, GameSaveSettings());
  Write(dir / "prefs.json", R"({"Lang": "FR"})");
  Write(dir / "config.json", R"({"savePassword": "grovemeadowpin"})");
  // The link has a harmless name but leads to the save, so comparing file names alone would miss
  // it.
  fs::create_symlink(dir / kSaveFileName, dir / "link.json");
  const std::map<fs::path, std::string> before{{dir / kSaveFileName, Read(dir / kSaveFileName)},
                                               {dir / "prefs.json", Read(dir / "prefs.json")},
                                               {dir / "config.json", Read(dir / "config.json")}};
  // Each path is paired with the file the message must name; for the link that is its target.
  // `sub` is never created, so the second path has to be matched without every part of it
  // existing.
  const std::vector<std::pair<fs::path, std::string>> cases{
      {dir / kSaveFileName, "system.pkf"},  {dir / "." / "sub" / ".." / kSaveFileName, "system.pkf"},
      {dir / "link.json", "system.pkf"},    {dir / "prefs.json", "prefs.json"},
      {dir / "config.json", "config.json"},
  };
  for (const auto& [out, named] : cases) {
    try {
      ExportSave(dir.string(), out.string());
      ADD_FAILURE() << out << ": written";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
  for (const auto& [file, bytes] : before) EXPECT_EQ(Read(file), bytes) << file;
  // A preferences file not made yet is still the game's own.
  fs::remove(dir / "prefs.json");
  // With no file on disk to compare against, the refusal has to rest on the path.
  EXPECT_THROW(ExportSave(dir.string(), (dir / "prefs.json").string()), std::runtime_error);
  EXPECT_FALSE(fs::exists(dir / "prefs.json"));
  // The data folder itself is not off limits; another name in it is accepted.
  EXPECT_NO_THROW(ExportSave(dir.string(), (dir / "export.json").string()));
}

TEST_F(SaveToolTest, DumpIsOneLineOfTheRecord) {
  SaveData d = SaveData::NewGame();
  // A raw line break in a value must come out escaped, or the record would spread over two lines.
  d.bgm = "line\nbreak";
  const std::string line = DumpSaveData(d);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_TRUE(ReadSaveData(OrderedJson::parse(line)) == d);
}

}  // namespace
}  // namespace brew
