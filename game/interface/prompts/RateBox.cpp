/*
 * Fills in the prompt's request once at start, then takes a single answer: whichever button comes
 * first sets _answered and destroys the prompt's object.
 */
#include "game/interface/prompts/RateBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/OpenLink.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/prompts/PromptTexts.h"
#include "game/state/SaveManager.h"

namespace brew {

void RateBox::Start() {
  const SaveManager* save = SaveManager::Ins.get();
  if (LanguageSelector* request = text.get())
    request->SetText(RatingRequest(save != nullptr ? save->lang : ""));
}

void RateBox::OK() {
  if (_answered) return;  // the prompt is going: a second press in the same frame counts for nothing
  _answered = true;
  engine::OpenLink(url_android);
  scene().Destroy(gameObject());
}

void RateBox::Close() {
  if (_answered) return;
  // Shared with OK, so a press on both buttons in one frame cannot open the store page and also
  // reset the count.
  _answered = true;
  engine::PlayerPrefs::SetInt("rate", 0);
  scene().Destroy(gameObject());
}

}  // namespace brew
