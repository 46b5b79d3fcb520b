// Writes the benchmarks' late-game record as --export-save writes a record, so that a late game can be
// imported with --import-save and looked at or scripted:
//   build/<preset>/bench/write_late_record OUT.json
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/support/LateGame.h"
#include "game/state/SaveData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_late_record OUT.json\n";
    return 2;
  }
  brew::OrderedJson j = brew::bench::LateGameRecord();
  std::ofstream out(argv[1], std::ios::binary);
  out << j.dump(2) << '\n';
  if (!out) {
    std::cerr << "write_late_record: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
