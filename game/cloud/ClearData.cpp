#include "game/cloud/ClearData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace brew {

void ClearData::Start() {
  if (engine::GameObject* main = scene().Find("Main")) scene().Destroy(main);
  // A save button's stop of game time or a sequence's slow motion ends with the old scene.
  engine::Time::timeScale = 1;
  engine::SceneManager::LoadScene("_Main");
}

}  // namespace brew
