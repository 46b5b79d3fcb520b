/*
 * Checks the rating prompt and the theme thank-you by counting their objects in the active scene
 * and comparing the counts with the stored rating count and the hub's state. It changes nothing
 * and returns the first mismatch; without a scene or a hub there is nothing to judge.
 */
#include "tools/soak/PromptBooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"

namespace brew::soak {

namespace {

// Looks at direct children only, and skips those already marked for destruction, which can still
// be listed under the parent.
int ChildrenNamed(const engine::GameObject* parent, const std::string& name) {
  int n = 0;
  if (parent == nullptr) return 0;
  for (const engine::Transform* child : parent->transform()->children())
    if (child->gameObject()->name == name && !child->gameObject()->pendingDestroy()) ++n;
  return n;
}

bool Shown(const engine::Ref<engine::GameObject>& o) {
  const engine::GameObject* g = o.get();
  return g != nullptr && g->activeSelf();
}

}  // namespace

std::string CheckPrompts() {
  const engine::Scene* scene = engine::SceneManager::active();
  const GameManager* hub = GameManager::Ins.get();
  if (scene == nullptr || hub == nullptr) return {};
  // A count never stored reads as 0, which is within the range.
  const int rate = engine::PlayerPrefs::GetInt("rate", 0);
  if (rate < -1 || rate > 2) return "the rating count reads " + std::to_string(rate);
  const int prompts = ChildrenNamed(scene->Find("Main/Canvas"), "RateBox");
  if (prompts > 1) return std::to_string(prompts) + " rating prompts show at once";
  if (prompts == 1 && rate != -1) return "a rating prompt shows with the count at " + std::to_string(rate);
  const UIManager* ui = hub->uiManager.get();
  const int thanks = ChildrenNamed(scene->Find("Intro"), "Thanks");
  if (thanks > 1) return std::to_string(thanks) + " thank-yous show at once";
  if (thanks == 1 && !hub->thank) return "a thank-you shows that the hub does not hold";
  // A missing UI manager counts as a block that is down.
  if (hub->thank && (ui == nullptr || !Shown(ui->block)))
    return "the input block is down during the thank-you";
  return {};
}

}  // namespace brew::soak
