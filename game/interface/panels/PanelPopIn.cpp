/*
 * Helpers the panels share for finding their frame, opening and switching camera panning; each
 * skips what is null.
 */
#include "game/interface/panels/PanelPopIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"

namespace brew {

void FindFrame(const engine::Transform* box, engine::Ref<engine::Transform>& bg,
               engine::Ref<LanguageSelector>& text) {
  engine::Transform* frame = box != nullptr ? box->Find("Box") : nullptr;
  // Leaves both references as they were, text included, since "Msg" is looked for only inside the
  // frame.
  if (frame == nullptr) return;
  bg = frame;
  if (engine::Transform* msg = frame->Find("Msg")) text = msg->gameObject()->GetComponent<LanguageSelector>();
}

void PopIn(engine::GameObject* panel, engine::Transform* bg, SoundManager* sound) {
  if (bg != nullptr) {
    // A tween left from an earlier opening would go on writing the scale against the new one. The
    // frame is flattened before the panel is activated, so it is not seen at full size first.
    engine::Tweens::Kill(bg);
    bg->SetLocalScale({1, 0, 1});
  }
  if (panel != nullptr) panel->SetActive(true);
  // OutBack overshoots, so Y passes 1 briefly before it settles there.
  if (bg != nullptr) engine::ScaleY(bg, 1, 0.3F).SetEase(engine::Ease::OutBack);
  if (sound != nullptr) sound->PlaySFX("paper", 1);
}

void SetPanning(const GameManager* gm, bool on) {
  if (PanScreen* pan = PanOf(gm)) pan->SetPanable(on);
}

}  // namespace brew
