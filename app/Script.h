#pragma once
// Automation scripts: one command a line, run against the live game on the frame loop.
//   wait SECONDS | tap SCENE/PATH | click SCENE/PATH | type TEXT | pause | resume | dump | targets |
//   shot FILE.png
// Blank lines and lines starting with '#' are skipped.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Runner;
}

namespace brew::app {

struct ScriptCommand {
  std::string verb;
  std::string argument;
  int line = 0;
  double seconds = 0;  // of a wait
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of a script file: a regular file of a script's size only (a device, a FIFO or a folder is
// refused at once, never read without end or waited on). Throws ScriptError with the reason.
std::string ReadScriptFile(const std::string& path);

// Throws ScriptError naming the line for an unknown verb or a missing / bad argument.
std::vector<ScriptCommand> ParseScript(const std::string& text);

// What the commands do to the game; each returns an error message, empty on success.
struct ScriptHooks {
  std::function<std::string(const std::string& path)> tap;    // a world object
  std::function<std::string(const std::string& path)> click;  // an interface control
  std::function<std::string(std::string& json)> dump;         // the record as a save now would write it
  std::function<std::string(const std::string& file)> shot;   // an offscreen picture
  std::function<std::string(const std::string& text)> type;   // into the focused text field
  // The paths a tap or click would reach now, one a line (each line ends with a newline).
  std::function<std::string(std::string& lines)> targets;
};

// Runs the commands in order; `wait` steps the runner's fixed clock. A runner that is stopping
// (Runner::Stopping) ends the script after the command it is in. A failing command throws
// ScriptError with its line and the reason (for a tap or click, the path that found nothing).
void RunScript(const std::vector<ScriptCommand>& commands, engine::Runner& runner, const ScriptHooks& hooks);

}  // namespace brew::app
