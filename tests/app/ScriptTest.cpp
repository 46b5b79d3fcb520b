/*
 * Checks the path from text to frames: command-line arguments and script text are parsed into
 * plain values, and RunScript then plays the parsed commands on the fixture's runner. That runner
 * steps a fixed clock of 60 frames a second, so elapsed time is checked as an exact frame count.
 * Refusals are checked by looking for a fragment of the exception's message. The tests that play a
 * script load a scene first, since pauses and taps are aimed at its objects.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/core/Component.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using brew::app::ParseOptions;
using brew::app::ParseScript;
using brew::app::ScriptError;

TEST(Options, ReadsEveryFlag) {
  const auto o = ParseOptions(
      {"--headless", "--seconds", "2.5", "--seed", "7", "--data-dir", "/tmp/d", "--script", "s.txt"});
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(*o.seed, 7U);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.script, "s.txt");
  // These are optionals, so an absent flag can be told from a value of zero.
  EXPECT_FALSE(o.width || o.height || o.safeArea)
      << "the screen and the safe area stay as the platform gives them";
}

TEST(Options, ReadsTheScreenSizeAndTheSafeAreaInsets) {
  const auto o = ParseOptions({"--size", "1080x2400", "--safe-area", "0,60,0,120.5"});
  EXPECT_EQ(*o.width, 1080);
  EXPECT_EQ(*o.height, 2400);
  // The order is left, bottom, right, top, so 60 is the bottom inset and 120.5 the top one. A
  // float holds 120.5 exactly, which lets the arrays be compared with plain equality.
  EXPECT_EQ(*o.safeArea, (std::array<float, 4>{0, 60, 0, 120.5F}));
}

TEST(Options, RefusesBadInputWithTheReason) {
  // Each case pairs the arguments with a fragment the message must contain. A trailing comma is
  // refused even after four good insets, and infinity, NaN and a finite but uncountable time each
  // have their own reason.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "not a number"},
      {{"--seconds", "-1"}, "not a number"},
      {{"--seed", "x"}, "not a whole number"},
      {{"--fly"}, "unknown argument: --fly"},
      {{"--export-save", "a", "--import-save", "b"}, "cannot be used together"},
      {{"--seconds", "inf"}, "--seconds: not a finite number of seconds: inf"},
      {{"--seconds", "-inf"}, "not a number of seconds"},
      {{"--seconds", "nan"}, "not a number of seconds"},
      {{"--seconds", "1e300"}, "more seconds than the frame clock can count"},
      {{"--size", "1080"}, "expected WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "expected WIDTHxHEIGHT"},
      {{"--size", "540x960x2"}, "expected WIDTHxHEIGHT"},
      {{"--size", "-540x960"}, "expected WIDTHxHEIGHT"},
      {{"--safe-area", "0,0,80"}, "expected LEFT,BOTTOM,RIGHT,TOP"},
      {{"--safe-area", "0,0,0,-80"}, "expected LEFT,BOTTOM,RIGHT,TOP"},
      {{"--safe-area", "0,0,0,80,"}, "expected LEFT,BOTTOM,RIGHT,TOP"},
      {{"--safe-area", "a,b,c,d"}, "expected LEFT,BOTTOM,RIGHT,TOP"},
  };
  for (const auto& [args, why] : cases) {
    try {
      // Getting past this call means the bad input was accepted. ADD_FAILURE records that without
      // leaving the loop, so the remaining cases still run.
      ParseOptions(args);
      ADD_FAILURE() << "accepted " << args.front();
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

TEST(Script, ParsesCommandsSkippingCommentsAndBlanks) {
  const auto cmds = ParseScript(
      "# start\nwait 1.5\n\n  tap People/witch  \nclick Main/Canvas/Save\npause\nresume\ndump\nshot a.png\n");
  ASSERT_EQ(cmds.size(), 7U);
  EXPECT_EQ(cmds[0].verb, "wait");
  EXPECT_EQ(cmds[1].argument, "People/witch");
  EXPECT_EQ(cmds[1].line, 4);
  EXPECT_EQ(cmds[6].argument, "a.png");
}

TEST(Script, RefusesBadLinesNamingTheLine) {
  // The cases that begin with newlines show that an error names the line in the text, not the
  // position among the commands.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"jump", "line 1: unknown command \"jump\""},
      {"wait", "line 1: wait needs an argument"},
      {"wait later", "wait needs a number of seconds"},
      {"\ndump now", "line 2: dump takes no argument"},
      {"targets Main", "line 1: targets takes no argument"},
      {"tap", "tap needs an argument"},
      {"type", "line 1: type needs an argument"},
      {"wait 1\nwait inf", "line 2: wait needs a number of seconds the game can run; not a finite number"},
      {"wait infinity", "not a finite number"},
      {"wait nan", "not a number of seconds"},
      {"\n\nwait 1e300", "line 3: wait needs a number of seconds the game can run; more seconds than"},
  };
  for (const auto& [text, why] : cases) {
    try {
      ParseScript(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

// Frames are counted in 64 bits: waits far beyond 2^31 frames are whole runs, not nothing.
TEST(Script, LongWaitsAreCountedNotWrappedAround) {
  // At 60 frames a second, 3.6e7 seconds is 2,160,000,000 frames, just past the signed 32-bit
  // limit of 2,147,483,647. A wait of zero is accepted too.
  const auto cmds = ParseScript("wait 3.6e7\nwait 4e10\nwait 0\nwait 1e17");
  ASSERT_EQ(cmds.size(), 4U);
  EXPECT_DOUBLE_EQ(cmds[1].seconds, 4e10);
  EXPECT_DOUBLE_EQ(*ParseOptions({"--seconds", "4e10"}).seconds, 4e10);
}

TEST(Runner, FramesForCoversTheTimeOrRefusesIt) {
  using engine::Runner;
  // An empty optional means refused, which keeps it apart from the valid count of 0. 1.01 seconds
  // is 60.6 frames and gets 61; 1e17 seconds is 6e18 frames and fits below 2^63, about 9.22e18,
  // while 1.6e17 seconds would need 9.6e18.
  const std::vector<std::pair<double, std::optional<std::int64_t>>> cases{
      {0, 0},
      {1.0 / 60, 1},
      {1, 60},
      {1.01, 61},
      {3.6e7, 2160000000LL},  // past the 32-bit count
      {1e17, 6000000000000000000LL},
      {1.6e17, std::nullopt},  // past 2^63 frames
      {-1, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& [seconds, frames] : cases) EXPECT_EQ(Runner::FramesFor(seconds), frames) << seconds;
  // The second argument is the frame rate, 60 when left out.
  EXPECT_EQ(Runner::FramesFor(1, 30), 30);
}

class PauseProbe : public engine::Component {
 public:
  // Belongs to the test, and must be set before the first pause or resume arrives, because the
  // handler writes through it unchecked.
  std::vector<bool>* seen = nullptr;
  void OnApplicationPause(bool p) override { seen->push_back(p); }
};

class ScriptRun : public brew::testing::HeadlessFixture {};

TEST_F(ScriptRun, WaitStepsTheFixedClockAndPauseReachesTheScene) {
  std::vector<bool> seen;
  LoadScene("s",
            [&](engine::Scene& s) { s.CreateGameObject("p")->AddComponent<PauseProbe>()->seen = &seen; });
  // No hooks are given, as waits, pauses and resumes run without them.
  brew::app::RunScript(ParseScript("wait 1\npause\nresume\nwait 0.5"), runner, {});
  // 60 frames for the first wait and 30 for the second; pausing and resuming add none.
  EXPECT_EQ(engine::Time::frameCount, 90);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ScriptRun, AFailingTapStopsTheScriptWithThePath) {
  LoadScene("s", [](engine::Scene&) {});
  brew::app::ScriptHooks hooks;
  // The text this hook returns becomes the end of the script error, after the line number and the
  // command.
  hooks.tap = [](const std::string& path) { return "nothing at " + path; };
  try {
    brew::app::RunScript(ParseScript("wait 0.1\ntap Scene/Shop/Nope\nwait 5"), runner, hooks);
    FAIL() << "the tap should fail";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "script line 2: tap Scene/Shop/Nope: nothing at Scene/Shop/Nope");
  }
  // The 0.1 second wait is 6 frames; had the script gone on, the last wait would have added 300.
  EXPECT_EQ(engine::Time::frameCount, 6) << "nothing runs after the failing command";
}

TEST_F(ScriptRun, ATimeTheClockCannotRunIsRefusedBeforeAnyFrame) {
  LoadScene("s", [](engine::Scene&) {});
  // Calls the runner directly, so its own refusal is tested without the script parser, which turns
  // such times away earlier.
  for (const double seconds : {std::numeric_limits<double>::infinity(), 1e300, -1.0})
    EXPECT_THROW(runner.RunSeconds(seconds), std::out_of_range) << seconds;
  EXPECT_EQ(engine::Time::frameCount, 0);
}

// A stop (a signal to the program) ends the script between commands and within a wait.
TEST_F(ScriptRun, AStoppingRunnerEndsTheScript) {
  std::vector<bool> seen;
  LoadScene("s",
            [&](engine::Scene& s) { s.CreateGameObject("p")->AddComponent<PauseProbe>()->seen = &seen; });
  // The condition stays true from frame 30 on, so it cuts the first wait of 60 frames in half and
  // leaves the later commands unrun. RunScript then returns normally instead of throwing.
  runner.stopWhen = [] { return engine::Time::frameCount >= 30; };
  brew::app::RunScript(ParseScript("wait 1\npause\nwait 5"), runner, {});
  EXPECT_EQ(engine::Time::frameCount, 30);
  EXPECT_TRUE(seen.empty()) << "the pause after the stopped wait ran";
}

// Scripts are read as regular files of a script's size: nothing else is read without end or waited on.
TEST(Script, ReadsOnlyARegularFile) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char folder[] = "/tmp/brewhollow-script-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string dir = folder;
  const std::string fifo = dir + "/fifo";
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(dir + "/ok.txt") << "wait 1\n";
  EXPECT_EQ(brew::app::ReadScriptFile(dir + "/ok.txt"), "wait 1\n");
  // A folder, a pipe, a device that never ends and a missing file must each be refused with the
  // path in the message.
  for (const std::string& p : {dir, fifo, std::string("/dev/zero"), dir + "/missing"}) {
    SCOPED_TRACE(p);
    try {
      (void)brew::app::ReadScriptFile(p);
      ADD_FAILURE() << "read";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(p), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
