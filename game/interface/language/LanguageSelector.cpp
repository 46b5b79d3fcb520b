#include "game/interface/language/LanguageSelector.h"

#include "engine/core/GameObject.h"
#include "game/state/SaveManager.h"

namespace brew {

void LanguageSelector::Awake() { _text = GetComponent<engine::Text>(); }

void LanguageSelector::OnEnable() {
  if (!_text) Awake();
  SaveManager* save = SaveManager::Ins.get();
  if (save == nullptr || save->lang == lang) return;
  lang = save->lang;
  const auto it = lang_style.find(lang);
  engine::Text* t = _text.get();
  if (it == lang_style.end() || t == nullptr) return;
  currentStyle = it->second;
  t->font = currentStyle.font;
  t->fontSize = static_cast<float>(currentStyle.size);
  if (!currentStyle.material.empty()) t->material = currentStyle.material;
}

void LanguageSelector::SetText(const std::string& value) {
  if (!_text) OnEnable();
  _str = value;
  if (engine::Text* t = _text.get()) t->text = value;
}

}  // namespace brew
