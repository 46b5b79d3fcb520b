#pragma once
// The script commands' effects on the running game: taps and clicks go through the real input
// path (pointer events at the target's screen point), so a covered or hidden target fails loudly.
#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"

namespace engine {
class GameObject;
class Runner;
}  // namespace engine

namespace brew::app {

// `shot` is the front-end's offscreen picture (empty: not available in this run).
ScriptHooks MakeGameHooks(engine::Runner& runner, std::function<std::string(const std::string&)> shot);

// What a tap or click at `path` would reach; empty when it reaches the object, else the reason.
std::string CheckWorldTarget(const std::string& path);
std::string CheckInterfaceTarget(const std::string& path);

// The path of every object a tap or click would reach now (shown, not covered, interactable: a
// control of the interface or a collider of the world), in the order of the scene's hierarchy.
std::vector<std::string> ReachableTargets();

// The same for an object in hand (a pooled or repeated one that has no path of its own), and the tap or
// click itself through the pointer: empty when it was delivered, else the reason it was not.
std::string CheckWorldObject(engine::GameObject* g, const std::string& what);
std::string CheckInterfaceObject(engine::GameObject* g, const std::string& what);
std::string TapWorldObject(engine::GameObject* g, const std::string& what, engine::Runner& runner);
std::string ClickInterfaceObject(engine::GameObject* g, const std::string& what, engine::Runner& runner);

}  // namespace brew::app
