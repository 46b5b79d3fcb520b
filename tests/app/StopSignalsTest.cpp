#include <gtest/gtest.h>

#include <csignal>

#include "app/StopSignals.h"
#include "engine/core/Runner.h"

namespace {

using brew::app::StopSignals;

// Each signal that ends a run is held until the frame loop asks, then told once and for good.
TEST(StopSignals, ASignalIsHeldUntilTheLoopAsks) {
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(s);
    // The test runner may have been started with the signal ignored; the game's own start is not.
    struct sigaction old {};
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigaction(s, &dfl, &old);
    {
      StopSignals signals;
      EXPECT_FALSE(signals.Arrived());
      EXPECT_EQ(signals.Name(), "");
      ASSERT_EQ(raise(s), 0);  // blocked: the process goes on
      EXPECT_TRUE(signals.Arrived());
      EXPECT_TRUE(signals.Arrived());
      EXPECT_EQ(signals.Name(), s == SIGINT ? "SIGINT" : s == SIGTERM ? "SIGTERM" : "SIGHUP");
    }
    sigaction(s, &old, nullptr);
  }
}

// A runner told to stop runs no more frames, in a wait or in a count of frames.
TEST(StopSignals, ARunnerStopsBetweenFrames) {
  engine::Runner runner(60);
  int frames = 0;
  runner.onInput = [&] { ++frames; };
  runner.stopWhen = [&] { return frames == 3; };
  runner.RunSeconds(10);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(runner.Stopping());
  runner.RunFrames(5);
  EXPECT_EQ(frames, 3);
}

}  // namespace
