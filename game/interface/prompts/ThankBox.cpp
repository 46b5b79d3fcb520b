#include "game/interface/prompts/ThankBox.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/TypewriterText.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/prompts/PromptTexts.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

std::string Lang() {
  const SaveManager* save = SaveManager::Ins.get();
  return save != nullptr ? save->lang : std::string();
}

}  // namespace

void ThankBox::Awake() {
  if (engine::GameObject* picture = icon.get()) picture->SetActive(false);
}

void ThankBox::Start() {
  const std::string lang = Lang();
  const DescriptionData& first = lang == "TH" ? TH : lang == "ES" ? ES : lang == "FR" ? FR : EN;
  Type(first);
  if (LanguageSelector* title = thankText.get()) title->SetText(ThankTitle(lang));
}

void ThankBox::Type(const DescriptionData& message) {
  _watch.Kill();
  engine::TypewriterText* typewriter = text.get();
  float wait = kTypingGrace;
  if (typewriter != nullptr) {
    typewriter->Show(message.desc);
    if (typewriter->charactersPerSecond > 0)
      wait += static_cast<float>(typewriter->totalLetters()) / typewriter->charactersPerSecond;
  }
  const int typing = n;
  _watch = engine::Tweens::DelayedCall(this, wait, [this, typing] {
    // The completion has not come: show the rest, which reports it, and move on without it if even
    // that does not.
    if (engine::TypewriterText* t = text.get()) t->SkipTypewriter();
    if (n == typing && !_handingBack) OnTextComplete();
  });
}

void ThankBox::OnTextComplete() {
  if (n == 0) {
    _watch.Kill();
    n = 1;
    _next = engine::Tweens::DelayedCall(this, kPause, [this] { OnTextComplete(); });
    return;
  }
  if (n == 1) {
    n = 2;
    const std::string lang = Lang();  // read again: the player may have changed it meanwhile
    const DescriptionData& second = lang == "TH" ? TH2 : lang == "ES" ? ES2 : lang == "FR" ? FR2 : EN2;
    Type(second);
    if (engine::GameObject* picture = icon.get()) picture->SetActive(true);
    return;
  }
  if (_handingBack) return;  // the second message reports once; the hand-back is already on its way
  _watch.Kill();
  _handingBack = true;
  _next = engine::Tweens::DelayedCall(this, kLinger, [this] {
    GameManager* hub = GameManager::Ins.get();
    if (hub != nullptr && hub->thank.get() == gameObject())
      hub->RemoveThanks();
    else
      scene().Destroy(gameObject());  // no hub holds it: it goes by itself
  });
}

}  // namespace brew
