#pragma once
// The kill test: a child process saves the game's record in a loop, each save one more coin in the
// wallet, and is killed at a random moment; the file on disk must then load, holding the last save
// that began or the one before it. The next child starts from what the file holds.
#include <cstdint>
#include <string>

namespace brew::soak {

struct KillTestResult {
  bool ok = true;
  int kills = 0;
  long long saves = 0;  // saves finished across all children
  std::string broken;
};

// kills rounds in a fresh folder under `folder` (empty: a temporary one). Each child is killed at a
// random moment up to killWithinUs microseconds after it began its first save; by default (-1) within
// about three saves' time, as the first child's saves take here. A run in which no save finished has
// tested nothing and is reported broken.
KillTestResult RunKillTest(int kills, std::uint32_t seed, const std::string& folder = "",
                           long long killWithinUs = -1);

}  // namespace brew::soak
