#pragma once
// RateBox: the rating prompt, made from the template "RateBox" on the HUD canvas by a gem landing that
// reaches the count (Coin). It asks in the player's language for five stars; the rate button opens the
// store page, the close button lets the count start again. It has no time limit and nothing else
// closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace brew {

class LanguageSelector;

class RateBox : public engine::Component {
 public:
  engine::Ref<LanguageSelector> text;  // the request
  std::string url_android;             // the store page the rate button opens
  std::string url_ios;                 // the other mobile store's page; never read here

  // The rate button: the store page opens through the link opener and the prompt goes; "rate" stays
  // -1, so that no prompt follows.
  void OK();
  // The close button: "rate" goes back to 0 and the prompt goes.
  void Close();

 protected:
  void Start() override;

 private:
  bool _answered = false;  // a button was pressed
};

}  // namespace brew
