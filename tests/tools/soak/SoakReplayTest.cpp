// A soak is replayable: the same seed and start record play the same game, so that a broken promise can
// be played again to the step that broke it. Two runs in one process (the second on a heap the first
// has stirred) must end alike, down to the save record.
#include <gtest/gtest.h>

#include <string>

#include "tools/soak/SoakPlayer.h"

namespace brew {
namespace {

soak::SoakResult Soak(const soak::SoakOptions& o) {
  soak::SoakPlayer player(o);
  return player.Run();
}

TEST(SoakReplay, TheSameSeedPlaysTheSameGame) {
  soak::SoakOptions o;
  o.record = "shop";
  o.gameSeconds = 240;
  // The first seed whose four minutes hold a restart (which seed that is moves as the player learns
  // new actions).
  soak::SoakResult first;
  for (o.seed = 1; o.seed <= 20; ++o.seed) {
    first = Soak(o);
    ASSERT_TRUE(first.ok) << first.Describe(o);
    if (first.restarts > 0) break;
  }
  ASSERT_GT(first.restarts, 0) << "no seed of twenty restarts: a run without a restart replays too little";
  const soak::SoakResult second = Soak(o);
  EXPECT_EQ(second.Describe(o), first.Describe(o));
  EXPECT_EQ(second.digest, first.digest);
  // Another seed plays another game.
  ++o.seed;
  EXPECT_NE(Soak(o).digest, first.digest);
}

}  // namespace
}  // namespace brew
