// The frame pacing on a simulated clock: frames at the rate asked whether or not vsync holds, no
// waiting when the display paces or a frame runs late, and no burst of frames after a stall.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/sdl/FramePacer.h"

namespace {

using engine::sdl::FramePacer;

constexpr double kRate = 60;
constexpr double kPeriod = 1.0 / kRate;

struct Loop {
  FramePacer pacer;
  double clock = 0;
  std::vector<double> starts;  // when each frame started

  // One frame: `work` seconds of drawing, then a present that blocks until the next vblank of a
  // display at `vsyncRate` (0: returns at once), then the pacer's wait.
  void Frame(double work, double vsyncRate = 0) {
    starts.push_back(clock);
    clock += work;
    double present = 0;
    if (vsyncRate > 0) {
      const double vblank = std::ceil(clock * vsyncRate - 1e-9) / vsyncRate;
      present = vblank - clock;
      clock = vblank;
    }
    const double wait = pacer.Wait(clock, present, kRate);
    EXPECT_GE(wait, 0);
    clock += wait;
  }
  [[nodiscard]] double Interval(std::size_t i) const { return starts[i + 1] - starts[i]; }
};

TEST(FramePacer, FramesComeAtTheRateWhenNothingElseWaits) {
  for (const double work : {0.0005, 0.004, 0.012}) {
    SCOPED_TRACE(work);
    Loop loop;
    for (int i = 0; i < 300; ++i) loop.Frame(work);
    for (std::size_t i = 1; i + 1 < loop.starts.size(); ++i)
      ASSERT_NEAR(loop.Interval(i), kPeriod, 1e-9) << i;
  }
}

TEST(FramePacer, AHeldVsyncSetsThePaceAlone) {
  for (const double display : {60.0, 59.94, 75.0}) {
    SCOPED_TRACE(display);
    Loop loop;
    for (int i = 0; i < 300; ++i) loop.Frame(0.004, display);
    // Every frame on the next vblank: never a skipped one.
    for (std::size_t i = 1; i + 1 < loop.starts.size(); ++i)
      ASSERT_NEAR(loop.Interval(i), 1 / display, 1e-6) << i;
  }
}

TEST(FramePacer, LateFramesGoOnAtOnceAndAStallIsNotMadeUp) {
  Loop loop;
  for (int i = 0; i < 10; ++i) loop.Frame(0.004);
  loop.Frame(0.5);  // a stall
  const std::size_t after = loop.starts.size();
  for (int i = 0; i < 10; ++i) loop.Frame(0.004);
  for (std::size_t i = after; i + 1 < loop.starts.size(); ++i)
    EXPECT_NEAR(loop.Interval(i), kPeriod, 1e-9) << i;

  Loop slow;  // frames longer than a period: no waiting at all
  for (int i = 0; i < 20; ++i) slow.Frame(0.025);
  for (std::size_t i = 0; i + 1 < slow.starts.size(); ++i) EXPECT_NEAR(slow.Interval(i), 0.025, 1e-9);
}

TEST(FramePacer, NoRateNoWait) {
  FramePacer pacer;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pacer.Wait(i * 0.001, 0, 0), 0);
}

}  // namespace
