// The soak's check of the workers on a live greenhouse: it holds while the witch and the mole walk and
// work, and names the one that has arrived somewhere but stands away from it.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/simulation/greenhouse/GreenhouseFixture.h"
#include "tools/soak/SoakPlayer.h"

namespace brew {
namespace {

class WorkersTest : public testing::GreenhouseFixture {
 protected:
  void SetUp() override {
    GreenhouseFixture::SetUp();
    Play(Garden(3));
  }
  static void Shift(Character& c, float dx) {
    const engine::Vector3 p = c.transform()->position();
    c.transform()->SetPosition({p.x + dx, p.y, 0});
  }
};

TEST_F(WorkersTest, HoldWhileTheyWalkAndWorkAndNameTheOneAwayFromItsPlace) {
  // She has not walked yet: at the counter wherever the scene put her.
  EXPECT_EQ(soak::CheckWorkers(), "");
  LookAt(kGreenhouseY);
  // A plot the mole is not on.
  const int mine = mole().selectedPlot.get() == &plot(3) ? 2 : 3;
  witch().GoToPlantSpot(&plot(mine));
  ASSERT_EQ(witch().selectedPlot.get(), &plot(mine));
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  // The mole at a plot of its own by now, or soon.
  ASSERT_TRUE(Until([] { return mole()._reached && mole().targetPoint; }, 20));
  for (int i = 0; i < 60 && !HasFailure(); ++i) {
    Frames(1);
    ASSERT_EQ(soak::CheckWorkers(), "") << "frame " << i;
  }
  ASSERT_TRUE(Until([] { return mole()._reached && mole().targetPoint; }, 20));
  // Stepped off the marker's stretch.
  Shift(mole(), Deref(mole().targetPoint).randomRange / 2 + 1);
  EXPECT_NE(soak::CheckWorkers().find("the mole has arrived at"), std::string::npos) << soak::CheckWorkers();
  Shift(mole(), -(Deref(mole().targetPoint).randomRange / 2 + 1));
  Shift(witch(), 2);
  const std::string e = soak::CheckWorkers();
  EXPECT_NE(e.find("the witch has arrived at target of " + PlotName(mine)), std::string::npos) << e;
}

}  // namespace
}  // namespace brew
