// brewhollow: the game's program. See Usage() for its arguments.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Run(const brew::app::Options& o) {
  if (o.seed) engine::Random::InitState(*o.seed);
  engine::SceneManager::RegisterScene("_Main", [](engine::Scene& s) { s.CreateGameObject("Main"); });
  engine::SceneManager::LoadSceneNow("_Main");
  engine::Runner runner(60);
  std::vector<brew::app::ScriptCommand> script;
  if (!o.script.empty()) script = brew::app::ParseScript(ReadFile(o.script));
  brew::app::RunScript(script, runner, {});
  runner.RunSeconds(o.seconds.value_or(o.script.empty() ? 1.0 : 0.0));
  engine::SceneManager::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const brew::app::Options o = brew::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
      std::fputs(brew::app::Usage().c_str(), stdout);
      return 0;
    }
    return Run(o);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "brewhollow: %s\n%s", e.what(), brew::app::Usage().c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brewhollow: %s\n", e.what());
    return 1;
  }
}
