#pragma once
// LanguageSelector: gives a panel text the font style of the current language when it is enabled;
// panels set the words through `text` so the style is applied before the first words show.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/interface/language/TextStyle.h"

namespace brew {

class LanguageSelector : public engine::Component {
 public:
  std::map<std::string, TextStyle> lang_style;
  TextStyle currentStyle;
  engine::Ref<engine::Text> _text;

  [[nodiscard]] const std::string& text() const { return _str; }
  void SetText(const std::string& value);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::string lang;
  std::string _str;
};

}  // namespace brew
