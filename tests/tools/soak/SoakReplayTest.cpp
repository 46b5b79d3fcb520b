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
  o.seed = 7;  // a seed whose first four minutes hold restarts
  o.record = "shop";
  o.gameSeconds = 240;
  const soak::SoakResult first = Soak(o);
  ASSERT_TRUE(first.ok) << first.Describe(o);
  ASSERT_GT(first.restarts, 0) << "a run without a restart replays too little";
  const soak::SoakResult second = Soak(o);
  EXPECT_EQ(second.Describe(o), first.Describe(o));
  EXPECT_EQ(second.digest, first.digest);
  // Another seed plays another game.
  o.seed = 8;
  EXPECT_NE(Soak(o).digest, first.digest);
}

}  // namespace
}  // namespace brew
