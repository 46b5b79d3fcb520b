#pragma once
// Command-line options of the brewhollow program.
#include <array>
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
  // The screen (headless) or the window's size in pixels; unset keeps 1080x1920 headless and
  // 540x960 in a window.
  std::optional<int> width, height;
  // Pixels kept clear at the left, bottom, right and top edges (a phone's notch and corners).
  std::optional<std::array<float, 4>> safeArea;
  bool help = false;
};

// The seconds that --seconds or a script's wait gives: a finite number, at least 0, whose frames the
// fixed clock can count. Throws std::invalid_argument saying what is wrong with `text`.
double ParseSeconds(const std::string& text);

// Throws std::invalid_argument with a message that names the bad argument.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace brew::app
