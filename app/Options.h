#pragma once
// Command-line options of the brewhollow program.
#include <optional>
#include <string>
#include <vector>

namespace brew::app {

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // run this long, then quit
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string script;
  std::string exportSave;  // with --data-dir: write the save file as JSON here
  std::string importSave;  // with --data-dir: write this JSON as the save file
  bool help = false;
};

// The seconds that --seconds or a script's wait gives: a finite number, at least 0, whose frames the
// fixed clock can count. Throws std::invalid_argument saying what is wrong with `text`.
double ParseSeconds(const std::string& text);

// Throws std::invalid_argument with a message that names the bad argument.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace brew::app
