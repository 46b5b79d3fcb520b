#include "game/interface/panels/PanelPopIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"

namespace brew {

void PopIn(engine::GameObject* panel, engine::Transform* bg, SoundManager* sound) {
  if (bg != nullptr) {
    engine::Tweens::Kill(bg);
    bg->localScale = {1, 0, 1};
  }
  if (panel != nullptr) panel->SetActive(true);
  if (bg != nullptr) engine::DOScaleY(bg, 1, 0.3F).SetEase(engine::Ease::OutBack);
  if (sound != nullptr) sound->PlaySFX("paper", 1);
}

void SetPanning(const GameManager* gm, bool on) {
  if (PanScreen* pan = gm != nullptr ? gm->panCamera.get() : nullptr) pan->SetPanable(on);
}

}  // namespace brew
