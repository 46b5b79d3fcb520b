#pragma once
// CloudSave: the cloud save of the game scene. It starts the online services, resumes a stored
// session, signs the player in through the sign-in form when the cloud box is opened signed out, and
// shows the cloud box (the player ID, the cloud file's date, upload and download). The upload writes
// the game's save file and copies its bytes to the player's cloud files as "system.pkf"; the download
// puts the cloud copy in the save file's place and restarts the game through "_clear".
//
// The online services come from the online module (engine::OnlineLibrary), loaded the first time the
// cloud is needed: a stored session to resume at the start, or the cloud button. When it cannot be
// loaded, the cloud button tells the player that the cloud is not available and nothing else changes.
//
// Every request runs off the main thread and continues on it, only while this component lives. Each
// path of a sign-in or a transfer, failed ones included, hides the loading overlay.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/online/OnlineLibrary.h"
#include "engine/online/OnlineServices.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace brew {

class CloudSignIn;
class GameManager;
class LanguageSelector;

class CloudSave : public engine::Component {
 public:
  // The preferences of the cloud save.
  static constexpr const char* kCloudDate = "cloudDate";
  static constexpr const char* kDeviceDate = "deviceDate";
  // The cloud file's name: the local save file's.
  static constexpr const char* kCloudFile = "system.pkf";

  // Set by the scene assembly.
  engine::Ref<LanguageSelector> loginText;
  engine::Ref<LanguageSelector> dateText;
  engine::Ref<LanguageSelector> playerIDText;
  engine::Ref<LanguageSelector> boxIDText;
  engine::Ref<LanguageSelector> boxDateText;
  engine::Ref<LanguageSelector> uploadText;
  engine::Ref<LanguageSelector> downloadText;
  engine::Ref<engine::Button> uploadBtn;
  engine::Ref<engine::Button> downloadBtn;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<CloudSignIn> signIn;
  engine::Ref<LanguageSelector> buttonText;  // the label of the button that opens the box
  engine::Ref<GameManager> gm;

  // The control that opens the cloud box: signed in, Show; else the sign-in.
  void ShowSaveBox();
  // Shows the loading overlay and the sign-in form.
  void StartSignInAsync();
  // The account sign-in has succeeded: the session is stored, the cloud files are listed when no
  // cloud date is known yet, and the box opens.
  void SignInWithLumen();
  // Button states, labels, the box shown, the sound "open".
  void Show();
  void HideSaveBox();
  // The player ID onto the system clipboard.
  void CopyPlayerID();
  // Box ID and the two date lines from the preferences.
  void SetText();
  // The opening button's label, in the current language.
  void ShowButtonLabel();

  // The upload button: the question, then SavePlayerFile.
  void Upload();
  void SavePlayerFile();
  // The download button: the question, then GetPlayerFileAsByteArray.
  void Download();
  void GetPlayerFileAsByteArray();

  // nullptr until the cloud is first needed, and while the online module cannot be loaded.
  [[nodiscard]] engine::OnlineServices* services() const { return services_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The sign-in form's account: to the services' account sign-in.
  void SubmitAccount(const engine::CloudAccount& account);
  // The form closed without a sign-in.
  void CancelSignIn();
  // Logs a failed request (its code and message only) and ends the operation: the overlay hides.
  void Failed(const char* what, const engine::OnlineError& error);
  // A transfer that could not finish: logged, the overlay hidden, the buttons as Show sets them, and
  // the player told in their language.
  void TransferFailed(const char* what, const engine::OnlineError& error);
  // Writes the downloaded bytes as the save file and restarts, or refuses them.
  void InstallDownload(const std::string& bytes, const std::string& date);
  // Lists the cloud files after a resumed session when neither date is known.
  void ListAfterResume();
  void SetLoading(bool shown) const;
  void SetButtons() const;
  [[nodiscard]] std::string Lang() const;
  // The services, made from the online module on the first call; nullptr when it cannot be loaded (the
  // reason logged once; with `tell`, the player told in their language).
  engine::OnlineServices* Services(bool tell);
  // The cloud file's date of the listing, as the player reads it.
  [[nodiscard]] std::string DateOf(const std::vector<engine::CloudFileItem>& listed) const;

  const engine::OnlineLibrary* library_ = nullptr;  // the module's, which outlives every scene
  std::unique_ptr<engine::OnlineServices> services_;
  bool unavailableLogged_ = false;
};

}  // namespace brew
