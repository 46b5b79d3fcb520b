#pragma once
// LanguageStyled<TextT>: what the two language-aware text components share. It gives the text on its
// object the font style of the current language (SaveManager::lang) when enabled, and again before
// new words whenever the language has changed since, so words never show in another language's font.
// The style of one language is applied once: a second enable or `text` in the same language changes
// nothing. A language without a style leaves the text's font as it is.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interface/language/TextStyle.h"
#include "game/state/SaveManager.h"

namespace brew {

template <class TextT>
class LanguageStyled : public engine::Component {
 public:
  std::map<std::string, TextStyle> lang_style;  // by language code: "TH", "EN", "ES", "FR"
  TextStyle currentStyle;                       // the style applied last
  engine::Ref<TextT> _text;                     // the text on the same object

  // The words set last.
  [[nodiscard]] const std::string& text() const { return _str; }
  // Applies the current language's style if it has not been yet, then shows the words.
  void SetText(const std::string& value) {
    ApplyStyle();
    _str = value;
    if (TextT* t = _text.get()) t->text = value;
  }

  // The language whose style was applied last ("" before any).
  [[nodiscard]] const std::string& appliedLanguage() const { return lang; }

 protected:
  void Awake() override { _text = GetComponent<TextT>(); }
  void OnEnable() override { ApplyStyle(); }
  // Writes the style's font (and what else the text kind takes) onto the text.
  virtual void Style(TextT& text, const TextStyle& style) = 0;

 private:
  void ApplyStyle() {
    if (!_text) Awake();
    const SaveManager* save = SaveManager::Ins.get();
    if (save == nullptr || save->lang == lang) return;
    lang = save->lang;
    const auto it = lang_style.find(lang);
    TextT* t = _text.get();
    if (it == lang_style.end() || t == nullptr) return;
    currentStyle = it->second;
    Style(*t, currentStyle);
  }

  std::string lang;
  std::string _str;
};

}  // namespace brew
