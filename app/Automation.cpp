/*
 * Turns scene paths and objects into pointer input, once a raycast has shown that the input would
 * land on the right object. The path functions look the object up in the active scene and hand it
 * to the object functions, which return a reason, or an empty string when nothing is in the way.
 * Only then are a press and release sent and a frame run. ReachableTargets uses the same checks,
 * so what it lists passes the check of a tap or a click. MakeGameHooks binds these steps to one
 * runner for RunScript.
 */
#include "app/Automation.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveTool.h"

namespace brew::app {
namespace {

// Walks up from inner, so an object counts as within itself; a null inner gives false.
bool IsWithin(const engine::GameObject* inner, const engine::GameObject* outer) {
  for (const engine::Transform* t = inner != nullptr ? inner->transform() : nullptr; t != nullptr;
       t = t->parent())
    if (t->gameObject() == outer) return true;
  return false;
}

// Builds the path from the leaf up: for C under B under A, "C" becomes "B/C", then "A/B/C". g must
// not be null.
std::string PathOf(const engine::GameObject* g) {
  std::string path = g->name;
  for (const engine::Transform* t = g->transform()->parent(); t != nullptr; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// error is written only when the result is null, so callers test the pointer. Having no active
// scene gives the same message as a path that finds nothing.
engine::GameObject* FindActive(const std::string& path, std::string& error) {
  engine::Scene* scene = engine::SceneManager::active();
  engine::GameObject* g = scene != nullptr ? scene->Find(path) : nullptr;
  if (g == nullptr) error = "no active object at " + path;
  return g;
}

// Presses and releases at `point`, then runs one frame so the input is dispatched.
void TapAt(engine::Vector2 point, engine::Runner& runner) {
  engine::Input::PointerDown(point);
  engine::Input::PointerUp(point);
  runner.Frame();
}

// Depth first in the order of the hierarchy: every active object a tap or click reaches now.
void CollectTargets(engine::GameObject* g, std::vector<std::string>& out) {
  // An inactive object ends the walk for its whole branch.
  if (!g->activeInHierarchy()) return;
  bool reached = false;
  if (const auto* control = g->GetComponent<engine::Selectable>();
      control != nullptr && control->IsActive() && control->IsInteractable())
    reached = CheckInterfaceObject(g, g->name).empty();
  // The collider is tried only when no control was reached. One flag decides for both, so an
  // object with a control and a collider is listed once.
  if (const auto* collider = g->GetComponent<engine::BoxCollider2D>();
      !reached && collider != nullptr && collider->enabled())
    reached = CheckWorldObject(g, g->name).empty();
  if (reached) out.push_back(PathOf(g));
  for (engine::Transform* child : g->transform()->children()) CollectTargets(child->gameObject(), out);
}

}  // namespace

std::vector<std::string> ReachableTargets() {
  std::vector<std::string> out;
  if (engine::Scene* scene = engine::SceneManager::active())
    for (engine::GameObject* root : scene->rootObjects()) CollectTargets(root, out);
  return out;
}

std::string CheckWorldObject(engine::GameObject* g, const std::string& what) {
  const auto point = engine::Input::ScreenPointOf(g);
  if (!point) return "no camera shows " + what;
  // An interface graphic at the point takes the tap even if the right collider lies below it, so
  // the interface is asked before the world.
  if (engine::Scene* scene = engine::SceneManager::active();
      engine::UiRaycaster::Raycast(*scene, *point) != nullptr)
    return what + " is under the interface (" +
           PathOf(engine::UiRaycaster::Raycast(*scene, *point)->gameObject()) + ")";
  engine::BoxCollider2D* hit = engine::Input::ColliderAt(*point);
  if (hit == nullptr) return what + " has no collider under its screen point";
  // A collider on a descendant of g counts as g itself; one on its parent or sibling covers it.
  if (!IsWithin(hit->gameObject(), g)) return what + " is covered by " + PathOf(hit->gameObject());
  return {};
}

std::string CheckInterfaceObject(engine::GameObject* g, const std::string& what) {
  const auto* rect = engine::AsRect(g->transform());
  if (rect == nullptr) return what + " is not an interface element";
  const engine::Vector2 point = engine::Input::ScreenCenterOf(rect);
  engine::Graphic* top = engine::UiRaycaster::Raycast(*engine::SceneManager::active(), point);
  if (top == nullptr) return what + " takes no pointer (no raycast target under it)";
  // Either direction counts: the hit may be a graphic inside g, such as a label on a button, or g
  // may sit inside the graphic that takes the pointer. A sibling on top is neither, and is
  // reported as the cover.
  if (!IsWithin(top->gameObject(), g) && !IsWithin(g, top->gameObject()))
    return what + " is covered by " + PathOf(top->gameObject());
  return {};
}

std::string TapWorldObject(engine::GameObject* g, const std::string& what, engine::Runner& runner) {
  std::string error = CheckWorldObject(g, what);
  // The point can be dereferenced: CheckWorldObject returns empty only after finding one, and no
  // frame has run since.
  if (error.empty()) TapAt(*engine::Input::ScreenPointOf(g), runner);
  return error;
}

std::string ClickInterfaceObject(engine::GameObject* g, const std::string& what, engine::Runner& runner) {
  std::string error = CheckInterfaceObject(g, what);
  if (error.empty()) TapAt(engine::Input::ScreenCenterOf(engine::AsRect(g->transform())), runner);
  return error;
}

std::string CheckWorldTarget(const std::string& path) {
  std::string error;
  engine::GameObject* g = FindActive(path, error);
  return g == nullptr ? error : CheckWorldObject(g, path);
}

std::string CheckInterfaceTarget(const std::string& path) {
  std::string error;
  engine::GameObject* g = FindActive(path, error);
  return g == nullptr ? error : CheckInterfaceObject(g, path);
}

// The hooks hold runner by reference, so it must outlive them.
ScriptHooks MakeGameHooks(engine::Runner& runner, std::function<std::string(const std::string&)> shot) {
  ScriptHooks hooks;
  hooks.tap = [&runner](const std::string& path) {
    std::string error;
    engine::GameObject* g = FindActive(path, error);
    return g == nullptr ? error : TapWorldObject(g, path, runner);
  };
  hooks.click = [&runner](const std::string& path) {
    std::string error;
    engine::GameObject* g = FindActive(path, error);
    return g == nullptr ? error : ClickInterfaceObject(g, path, runner);
  };
  hooks.dump = [](std::string& json) -> std::string {
    const SaveManager* save = SaveManager::Ins.get();
    // Tested before the missing record, so that the reason in loadError is not hidden behind "not
    // loaded yet".
    if (save != nullptr && !save->loadError.empty())
      return "no record is loaded: the save file cannot be read (" + save->loadError + ")";
    if (save == nullptr || !save->data) return "no record is loaded yet";
    // As a save now would write it, without saving: a coin that has landed is no longer on the table.
    GameManager* hub = GameManager::Ins.get();
    // Null without a hub or when RecordAsSaved gives nothing; the record in memory is then written
    // as it stands.
    const std::unique_ptr<SaveData> asSaved = hub != nullptr ? hub->RecordAsSaved() : nullptr;
    json = DumpSaveData(asSaved ? *asSaved : *save->data);
    return {};
  };
  hooks.type = [&runner](const std::string& text) -> std::string {
    if (engine::InputField::Focused() == nullptr) return "no text field has the focus (click one first)";
    engine::Input::TextInput(text);
    runner.Frame();
    return {};
  };
  hooks.targets = [](std::string& lines) -> std::string {
    // ReachableTargets gives an empty list both without a scene and when nothing can be reached;
    // this makes the first an error and leaves the second as empty output.
    if (engine::SceneManager::active() == nullptr) return "no scene is running";
    for (const std::string& path : ReachableTargets()) lines += path + "\n";
    return {};
  };
  // An empty shot stays an empty hook, which RunScript reports as not available.
  hooks.shot = std::move(shot);
  return hooks;
}

}  // namespace brew::app
