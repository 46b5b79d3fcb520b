#pragma once
// A GoogleTest fixture that runs scenes headless on the fixed 60 frames-per-second clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runner.h"
#include "engine/core/Scene.h"

namespace brew::testing {

class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a scene built by `build` under `name` and loads it now.
  engine::Scene& LoadScene(const std::string& name, const std::function<void(engine::Scene&)>& build);
  engine::Scene& scene() const;
  void Frames(int n) { runner.RunFrames(n); }
  void Seconds(double s) { runner.RunSeconds(s); }

  engine::Runner runner{60};
};

}  // namespace brew::testing
