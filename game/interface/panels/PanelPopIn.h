#pragma once
// The common opening of the modal panels: the frame "Box" grows in from a flat line while the panel
// shows, with the "paper" sound; and the camera panning switch that most of them turn off while open.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brew {

class GameManager;
class LanguageSelector;
class SoundManager;

// The frame of a box, its child "Box", and the language-aware text "Msg" inside it; either stays empty
// when the box has no such child.
void FindFrame(const engine::Transform* box, engine::Ref<engine::Transform>& bg,
               engine::Ref<LanguageSelector>& text);

// The frame gets the local scale (1, 0, 1), the panel is shown, the frame's Y scale goes to 1 over
// 0.3 s (OutBack) and "paper" plays at volume 1 (when there is a sound service). An earlier pop-in of
// the same frame still running is dropped, so a panel shown again grows in again from 0.
void PopIn(engine::GameObject* panel, engine::Transform* bg, SoundManager* sound);

// Camera panning on or off through the hub's camera rig; nothing without a hub or a rig.
void SetPanning(const GameManager* gm, bool on);

}  // namespace brew
