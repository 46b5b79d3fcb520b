// content/screen.json: the authored values of every aspect group reach the fitter, and a fault names
// the file and the JSON path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/ScreenFitContent.h"
#include "game/state/ContentLoader.h"
#include "tests/game/state/ContentFaults.h"

namespace brew {
namespace {

using Json = testing::ContentJson;

// Checks the screen content from both sides: the authored file must reach the fitter unchanged,
// and a damaged copy must be refused with the file and the JSON path in the message. Authored
// parses the real file afresh on each call. The first test compares it with what LoadScreenFitting
// wrote; the second hands it to ExpectJsonFaults as the sound document that each case then edits.
Json Authored() {
  std::ifstream in(std::filesystem::path(ContentFolder()) / "screen.json");
  return Json::parse(in);
}

TEST(ScreenFitContent, EveryGroupTakesItsAuthoredPair) {
  const Json j = Authored();
  CameraSizeScaler f;
  LoadScreenFitting(f, ContentFolder());
  EXPECT_EQ(f.orientation, CameraSizeScaler::ORIENT::PORTRAIT);
  for (const auto& g : CameraSizeScaler::Groups()) {
    SCOPED_TRACE(std::string(g.id));
    // The group's id is also its key in the JSON, so the table and the file are joined by that
    // text alone.
    const Json& pair = j["groups"][std::string(g.id)];
    EXPECT_FLOAT_EQ(f.*g.scale, pair["scale"].get<float>());
    EXPECT_FLOAT_EQ(f.*g.camSize, pair["camSize"].get<float>());
  }
  EXPECT_FLOAT_EQ(f.ratio16_9_camSize, 8) << "the reference screen shows the shop as the layout places it";
}

TEST(ScreenFitContent, AFaultNamesTheFileAndThePath) {
  // The process id in the name keeps test runs at the same time from writing into each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brew-screen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Each entry holds a name, the edit that causes the fault and the expected message. Two of them,
  // the scale as text and the unknown orientation, give only the file and the path.
  const std::vector<testing::JsonFault> cases = {
      {"a missing group", [](Json& j) { j["groups"].erase("19:9"); },
       "content/screen.json: /groups: missing aspect group \"19:9\""},
      {"an unknown group", [](Json& j) { j["groups"]["7:3"] = j["groups"]["16:9"]; },
       "content/screen.json: /groups/7:3: unknown aspect group"},
      {"a camera size of zero", [](Json& j) { j["groups"]["20:9"]["camSize"] = 0; },
       "content/screen.json: /groups/20:9/camSize: must be positive"},
      {"a scale as text", [](Json& j) { j["groups"]["4:3"]["scale"] = "big"; },
       "content/screen.json: /groups/4:3/scale"},
      {"a pair without its camera size", [](Json& j) { j["groups"]["2:1"].erase("camSize"); },
       "content/screen.json: /groups/2:1: needs \"scale\" and \"camSize\""},
      {"an unknown orientation", [](Json& j) { j["orientation"] = "SIDEWAYS"; },
       "content/screen.json: /orientation"},
      {"an unknown key", [](Json& j) { j["zoom"] = 2; }, "content/screen.json: /zoom: unknown key"},
  };
  testing::ExpectJsonFaults(
      Authored(), dir / "screen.json",
      [&] {
        CameraSizeScaler f;
        LoadScreenFitting(f, dir.string());
      },
      cases);
  // The overload with an error code does not throw on a file system error, so a failed clean-up
  // cannot fail the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace brew
