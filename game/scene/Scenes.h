#pragma once
// The game's scenes and the templates they load by name.
//
//   brew::RegisterScenes();                    // once, at start
//   engine::SceneManager::LoadSceneNow("_Main");
//
// "_Main" reads the authored content (content/*.json, content/layout.json) each time it is built, so
// a fault there throws brew::ContentError (naming the file and the JSON path) out of the load.
// "_clear" is the one-object scene of the restart after a cloud download.
#include "engine/core/Scene.h"

namespace brew {

inline constexpr const char* kMainScene = "_Main";
inline constexpr const char* kClearScene = "_clear";

// Registers "_Main" and "_clear" with engine::SceneManager.
void RegisterScenes();

// The builders themselves (tests build them directly).
void BuildMainScene(engine::Scene& scene);
void BuildClearScene(engine::Scene& scene);

}  // namespace brew
