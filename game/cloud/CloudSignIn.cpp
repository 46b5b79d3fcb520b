/*
 * Shows the sign-in form and turns what the player types into an account for the owner of the
 * callbacks. Open activates the form and fills it, Submit checks the fields and passes the account
 * to onSubmit, and Answer brings the result back, closing the form or leaving it up with a reason.
 * Between Submit and Answer the sign-in button is not interactable, and that flag is also the
 * record that an answer is awaited. Cancel may close the form at any time while it is open.
 */
#include "game/cloud/CloudSignIn.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputField.h"
#include "engine/ui/Button.h"
#include "game/cloud/CloudTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/state/SaveManager.h"

namespace brew {
namespace {

std::string Lang() {
  const SaveManager* save = SaveManager::Ins.get();
  return save != nullptr ? save->lang : "EN";
}

void Say(const engine::Ref<LanguageSelector>& text, const char* words) {
  if (LanguageSelector* t = text.get()) t->SetText(words);
}

}  // namespace

void CloudSignIn::Awake() { gameObject()->SetActive(false); }

bool CloudSignIn::isOpen() const { return gameObject()->activeSelf(); }

// The words are looked up at each opening, so a language changed since the last one takes effect.
// The error line is cleared and the button enabled again, whatever state the previous try left.
void CloudSignIn::Open(const std::optional<engine::CloudAccount>& account) {
  const CloudTexts& t = CloudTextsFor(Lang());
  gameObject()->SetActive(true);
  Say(titleText, t.signInTitle);
  Say(serverLabel, t.serverLabel);
  Say(userLabel, t.userLabel);
  Say(passwordLabel, t.passwordLabel);
  Say(signInText, t.signInButton);
  Say(cancelText, t.cancelButton);
  SetError("");
  if (account) {
    const auto fill = [](const engine::Ref<engine::InputField>& field, const std::string& value) {
      if (engine::InputField* f = field.get(); f != nullptr && !value.empty()) f->SetText(value);
    };
    fill(serverField, account->url);
    fill(userField, account->user);
    fill(passwordField, account->password);
    // Unlike the three fields, the CA file is replaced even by an empty value, so it belongs to
    // the account given last. Without an account, the fields and the CA file stay as they were.
    caFile_ = account->caFile;
  }
  if (engine::Button* b = signInBtn.get()) b->interactable = true;
}

void CloudSignIn::Submit() {
  if (!isOpen()) return;
  engine::Button* button = signInBtn.get();
  if (button != nullptr && !button->interactable) return;  // an answer is awaited
  engine::CloudAccount account;
  if (const engine::InputField* f = serverField.get()) account.url = f->text();
  if (const engine::InputField* f = userField.get()) account.user = f->text();
  if (const engine::InputField* f = passwordField.get()) account.password = f->text();
  // The form has no field for the CA file, so the one kept by Open must be put back, or the
  // account would be submitted without it.
  account.caFile = caFile_;
  if (account.url.empty() || account.user.empty() || account.password.empty()) {
    SetError(CloudTextsFor(Lang()).signInIncomplete);
    return;
  }
  SetError("");
  engine::InputField::ClearFocus();
  // Disabled before onSubmit runs: if the callback led to Answer at once, Answer's enabling would
  // otherwise be undone and the form would take no further try.
  if (button != nullptr) button->interactable = false;
  onSubmit(account);
}

void CloudSignIn::Cancel() {
  if (!isOpen()) return;
  engine::InputField::ClearFocus();
  gameObject()->SetActive(false);
  onCancel();
}

void CloudSignIn::Answer(const engine::OnlineResult<void>& result) {
  if (engine::Button* b = signInBtn.get()) b->interactable = true;
  if (result.ok()) {
    gameObject()->SetActive(false);
    return;
  }
  const CloudTexts& t = CloudTextsFor(Lang());
  using Code = engine::OnlineErrorCode;
  // A refused login and an unusable address get their own words, since the player can correct
  // those; all other codes read as a server that cannot be reached.
  switch (result.error().code) {
    case Code::Unauthorized:
    case Code::Forbidden:
      SetError(t.signInRefused);
      break;
    case Code::InvalidAccount:
    case Code::NoAccount:
      SetError(t.signInAddress);
      break;
    default:
      SetError(t.signInUnreachable);
      break;
  }
}

void CloudSignIn::SetError(const std::string& text) {
  if (LanguageSelector* e = errorText.get()) e->SetText(text);
}

}  // namespace brew
