#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/SaveFile.h"
#include "game/state/SaveSettings.h"
#include "game/state/SaveTool.h"
#include "tests/game/state/StateFixture.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class SaveToolTest : public testing::StateFixture {};

TEST_F(SaveToolTest, ExportThenImportRoundTrips) {
  SaveData d = SaveData::NewGame();
  d.money = 31337;
  d.plot.At("PlantSpot7").tree = {"herb1", "herb2", ""};
  engine::SaveFile::Save(kSaveKey, d, kSaveFileName, GameSaveSettings());

  const fs::path out = dir / "export.json";
  ExportSave(dir.string(), out.string());
  const std::string text = Read(out);
  EXPECT_NE(text.find("\n  \"money\": 31337"), std::string::npos) << "pretty JSON";
  EXPECT_TRUE(ReadSaveData(OrderedJson::parse(text)) == d);

  // Edit the export and import it into another data folder.
  OrderedJson j = OrderedJson::parse(text);
  j["gemTmp"] = 12;
  Write(out, j.dump());
  const fs::path other = dir / "other";
  fs::create_directories(other);
  ImportSave(other.string(), out.string());
  engine::SaveFileSettings s = GameSaveSettings();
  s.folder = other.string();
  const SaveData back = ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, s));
  EXPECT_EQ(back.gemTmp, 12);
  EXPECT_EQ(back.money, 31337);
  EXPECT_EQ(back.plot.At("PlantSpot7").tree, (std::vector<std::string>{"herb1", "herb2", ""}));
  EXPECT_EQ(Read(other / kSaveFileName).find("31337"), std::string::npos) << "the file is encrypted";
}

TEST_F(SaveToolTest, ImportRefusesWhatDoesNotFitAndWritesNothing) {
  engine::SaveFile::Save(kSaveKey, SaveData::NewGame(), kSaveFileName, GameSaveSettings());
  const std::string before = Read(dir / kSaveFileName);
  OrderedJson missing = SaveData::NewGame();
  missing.erase("bottles");
  OrderedJson wrongType = SaveData::NewGame();
  wrongType["storage"][2]["num"] = "one";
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

TEST_F(SaveToolTest, ExportWithoutSaveFileFails) {
  EXPECT_THROW(ExportSave(dir.string(), (dir / "out.json").string()), std::runtime_error);
  EXPECT_FALSE(fs::exists(dir / "out.json"));
}

TEST_F(SaveToolTest, DumpIsOneLineOfTheRecord) {
  SaveData d = SaveData::NewGame();
  d.bgm = "line\nbreak";
  const std::string line = DumpSaveData(d);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_TRUE(ReadSaveData(OrderedJson::parse(line)) == d);
}

}  // namespace
}  // namespace brew
