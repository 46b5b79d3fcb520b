#pragma once
// A late game for the benchmarks: a record with every catalog entry bought and every table stocked,
// written into a data folder of its own, and the scene "_Main" started from it on the fixed clock.
//
//   brew::bench::LateGame game;             // a fresh data folder with the late record as its save
//   game.Start();                           // loads "_Main" and plays until the intro has gone
//   game.runner.Frame();                    // one more frame of play
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "game/state/SaveData.h"

namespace brew::bench {

// Every catalog entry bought in catalog order (the last purchase of a spot is what stands there),
// every shop table stocked, the tutorial done, every plot growing, 20 customers and 40 table coins.
SaveData LateGameRecord();

class LateGame {
 public:
  // A data folder holding `record` as the save file (the tutorial's first start when record.tut).
  explicit LateGame(const SaveData& record = LateGameRecord());
  ~LateGame();
  LateGame(const LateGame&) = delete;
  LateGame& operator=(const LateGame&) = delete;

  // Loads "_Main" and runs `seconds` of play: 4 s get a played game past its intro fades and a first
  // start to its start button.
  void Start(double seconds = 4);

  engine::Runner runner{60};

 private:
  std::filesystem::path dir_;
  engine::Log::Sink previousLog_;  // the game's log is dropped while a benchmark runs
};

}  // namespace brew::bench
