#pragma once
// ThankBox: the theme thank-you, made from the template "Thanks" on the second canvas by a theme
// unlock while the input block is up. It types two messages in the player's language with a pause
// between them, shows its icon with the second, and 6 s after the second is fully shown hands back
// to the hub, which removes it and lifts the block (GameManager::RemoveThanks).
//
// A typing whose completion never comes (a typewriter that is missing or stopped) still moves the
// sequence on after a bounded wait, so the block is always given back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/state/AuthoredData.h"

namespace engine {
class GameObject;
class TypewriterText;
}  // namespace engine

namespace brew {

class LanguageSelector;

class ThankBox : public engine::Component {
 public:
  // The pause after the first message, and the time the second stays before the hand-back.
  static constexpr float kPause = 4;
  static constexpr float kLinger = 6;
  // What a typing may take beyond its letters at the typewriter's speed before the sequence moves on
  // without its completion.
  static constexpr float kTypingGrace = 5;

  engine::Ref<LanguageSelector> thankText;   // the title
  engine::Ref<engine::TypewriterText> text;  // types the messages
  engine::Ref<engine::GameObject> icon;      // shown with the second message
  DescriptionData TH, TH2, EN, EN2, ES, ES2, FR, FR2;
  int n = 0;  // 0 while the first message types, 1 during the pause, 2 from the second message on

  // The typewriter's completion, and the pause's end: moves the sequence on.
  void OnTextComplete();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Starts typing a message and the wait that stands in for its completion should it never come.
  void Type(const DescriptionData& message);

  engine::Tween _next;        // the pending pause or hand-back
  engine::Tween _watch;       // the wait for the running typing's completion
  bool _handingBack = false;  // the hand-back is on its way
};

}  // namespace brew
