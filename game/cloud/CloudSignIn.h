#pragma once
// CloudSignIn: the cloud account's sign-in form: the server address, the user name and the app
// password, filled in from the account the settings or the stored session give, with a sign-in and a
// cancel button and a line that says why a sign-in failed, in the player's language.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/online/CloudAccount.h"
#include "engine/online/OnlineResult.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace brew {

class LanguageSelector;

class CloudSignIn : public engine::Component {
 public:
  engine::Ref<LanguageSelector> titleText;
  engine::Ref<LanguageSelector> serverLabel;
  engine::Ref<LanguageSelector> userLabel;
  engine::Ref<LanguageSelector> passwordLabel;
  engine::Ref<LanguageSelector> signInText;
  engine::Ref<LanguageSelector> cancelText;
  engine::Ref<LanguageSelector> errorText;
  engine::Ref<engine::InputField> serverField;
  engine::Ref<engine::InputField> userField;
  engine::Ref<engine::InputField> passwordField;
  engine::Ref<engine::Button> signInBtn;

  // Run with the account the player gave (the sign-in button); owned by the cloud save.
  engine::OwnedCallback<const engine::CloudAccount&> onSubmit;
  engine::OwnedCallback<> onCancel;

  // Shows the form in the player's language, its fields filled from what `account` gives (a field it
  // leaves empty keeps what the player typed last); the CA file, which the form does not ask for, is
  // the account's.
  void Open(const std::optional<engine::CloudAccount>& account);
  // The sign-in button: an account with every field given goes to onSubmit, and the button waits for
  // the answer; else the form says what is missing.
  void Submit();
  // The cancel button: the form closes and onCancel runs.
  void Cancel();
  // The answer to a submitted account: the form closes on success, else says why in the player's
  // language and takes a new try.
  void Answer(const engine::OnlineResult<void>& result);
  [[nodiscard]] bool isOpen() const;

 protected:
  void Awake() override;

 private:
  void SetError(const std::string& text);
  std::string caFile_;  // from the settings; the form does not ask for it
};

}  // namespace brew
