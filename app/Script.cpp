/*
 * Reads a script, checks all of it, then runs it. ParseScript refuses a bad verb or argument on
 * any line before the first command touches the game, and stores the line number with each command
 * so that RunScript can name it later. RunScript steps the runner for waits, sends pause and
 * resume itself and leaves the rest to the hooks, turning an error text they return into a
 * ScriptError.
 */
#include "app/Script.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "app/Options.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/AtomicFile.h"

namespace brew::app {
namespace {

// The carriage return is stripped too, so a script with Windows line ends parses the same.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

[[noreturn]] void Fail(int line, const std::string& why) {
  throw ScriptError("script line " + std::to_string(line) + ": " + why);
}

// Far more than any script a person or a tool writes.
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

}  // namespace

std::string ReadScriptFile(const std::string& path) {
  std::optional<std::string> text;
  try {
    text = engine::AtomicFile::Read(path, kMaxScriptBytes);
  } catch (const std::runtime_error& e) {
    throw ScriptError(std::string("cannot read the script: ") + e.what());
  }
  if (!text) throw ScriptError("cannot read the script " + path + ": no such file");
  return *std::move(text);
}

std::vector<ScriptCommand> ParseScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so messages give the line's number in
    // the file.
    ++lineNo;
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto space = line.find_first_of(" \t");
    // Only the first blank splits: "type Hello big world" gives the verb "type" and the argument
    // "Hello big world". Without a blank, substr(0, npos) takes the whole line as the verb.
    ScriptCommand c{line.substr(0, space), space == std::string::npos ? "" : Trim(line.substr(space + 1)),
                    lineNo};
    const bool needsArg =
        c.verb == "wait" || c.verb == "tap" || c.verb == "click" || c.verb == "shot" || c.verb == "type";
    const bool noArg = c.verb == "pause" || c.verb == "resume" || c.verb == "dump" || c.verb == "targets";
    if (!needsArg && !noArg) Fail(lineNo, "unknown command \"" + c.verb + "\"");
    if (needsArg && c.argument.empty()) Fail(lineNo, c.verb + " needs an argument");
    if (noArg && !c.argument.empty()) Fail(lineNo, c.verb + " takes no argument");
    if (c.verb == "wait") {
      try {
        c.seconds = ParseSeconds(c.argument);
      } catch (const std::invalid_argument& e) {
        Fail(lineNo, std::string("wait needs a number of seconds the game can run; ") + e.what());
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

void RunScript(const std::vector<ScriptCommand>& commands, engine::Runner& runner, const ScriptHooks& hooks) {
  for (const ScriptCommand& c : commands) {
    if (runner.Stopping()) return;
    std::string error;
    if (c.verb == "wait") {
      runner.RunSeconds(c.seconds);
    } else if (c.verb == "pause" || c.verb == "resume") {
      engine::SceneManager::SendApplicationPause(c.verb == "pause");
    } else {
      const std::function<std::string(const std::string&)>* hook = nullptr;
      if (c.verb == "tap") hook = &hooks.tap;
      if (c.verb == "click") hook = &hooks.click;
      if (c.verb == "shot") hook = &hooks.shot;
      if (c.verb == "type") hook = &hooks.type;
      // dump and targets fill a text instead of taking an argument, so they do not fit the hook
      // pointer; they report their own errors, print, and skip the shared call below.
      if (c.verb == "dump") {
        if (!hooks.dump) Fail(c.line, "dump is not available");
        std::string json;
        error = hooks.dump(json);
        if (!error.empty()) Fail(c.line, "dump: " + error);
        std::fputs((json + "\n").c_str(), stdout);
        // Flushed at once, so a reader on a pipe has the record before the next command runs.
        std::fflush(stdout);
        continue;
      }
      if (c.verb == "targets") {
        if (!hooks.targets) Fail(c.line, "targets is not available");
        std::string lines;
        error = hooks.targets(lines);
        if (!error.empty()) Fail(c.line, "targets: " + error);
        std::fputs(lines.c_str(), stdout);
        std::fflush(stdout);
        continue;
      }
      // A null pointer means that no verb matched, an empty function that the hook was not
      // supplied; calling either must be avoided.
      if (hook == nullptr || !*hook) Fail(c.line, c.verb + " is not available in this run");
      error = (*hook)(c.argument);
    }
    // wait, pause and resume leave error empty and so pass here.
    if (!error.empty()) Fail(c.line, c.verb + " " + c.argument + ": " + error);
  }
}

}  // namespace brew::app
