#pragma once
// The script commands' effects on the running game: taps and clicks go through the real input
// path (pointer events at the target's screen point), so a covered or hidden target fails loudly.
#include <functional>
#include <string>

#include "app/Script.h"

namespace engine {
class Runner;
}

namespace brew::app {

// `shot` is the front-end's offscreen picture (empty: not available in this run).
ScriptHooks MakeGameHooks(engine::Runner& runner, std::function<std::string(const std::string&)> shot);

// What a tap or click at `path` would reach; empty when it reaches the object, else the reason.
std::string CheckWorldTarget(const std::string& path);
std::string CheckInterfaceTarget(const std::string& path);

}  // namespace brew::app
