/*
 * Runs the game's cloud box: signing in, uploading the save file and replacing it with the cloud's
 * copy. Services makes the online services on first need, and their results come back to callbacks
 * tied to this component. A new sign-in goes from ShowSaveBox through the form to SubmitAccount
 * and SignInWithLumen, while Start resumes a stored session. Upload and Download ask first, and a
 * completed download ends in a scene load. Two stored dates, kCloudDate and kDeviceDate, link
 * these paths: they feed the texts and decide whether a download is offered.
 */
#include "game/cloud/CloudSave.h"

#include <exception>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/online/CloudSession.h"
#include "engine/platform/Clipboard.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/cloud/CloudDate.h"
#include "game/cloud/CloudRecord.h"
#include "game/cloud/CloudSignIn.h"
#include "game/cloud/CloudTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"

namespace brew {

using engine::Log;
using engine::PlayerPrefs;

namespace {

// A text that is not set is skipped, so callers need no check of their own.
void Say(const engine::Ref<LanguageSelector>& text, const std::string& words) {
  if (LanguageSelector* t = text.get()) t->SetText(words);
}

using FileList = std::vector<engine::CloudFileItem>;

}  // namespace

// Falls back to English while there is no save manager.
std::string CloudSave::Lang() const {
  const SaveManager* save = SaveManager::Ins.get();
  return save != nullptr ? save->lang : "EN";
}

void CloudSave::Awake() {
  SetLoading(false);
  if (engine::GameObject* b = box.get()) b->SetActive(false);
  if (CloudSignIn* form = signIn.get()) {
    form->onSubmit.Set(this, [this](const engine::CloudAccount& account) { SubmitAccount(account); });
    form->onCancel.Set(this, [this] { CancelSignIn(); });
  }
}

// Returns the services, making them on the first call that finds the module, or nullptr when it
// cannot be loaded. `tell` decides whether the player gets an alert: ShowSaveBox passes true,
// Start passes false so that a launch stays quiet.
engine::OnlineServices* CloudSave::Services(bool tell) {
  if (services_) return services_.get();
  std::string why;
  library_ = engine::OnlineLibrary::Get(&why);
  if (library_ == nullptr) {
    // Loading is tried again on the next call, but the warning goes to the log once.
    if (!unavailableLogged_)
      Log::Warning("The cloud is not available: its module cannot be loaded (" + why + ")");
    unavailableLogged_ = true;
    if (tell) {
      if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).notAvailable);
    }
    return nullptr;
  }
  services_ = library_->ServicesFromSettings();
  services_->Initialize(this, [this](const engine::OnlineResult<void>& r) {
    if (!r.ok()) Log::Error("Cloud services failed to start: " + r.error().ToString());
  });
  // Added once, as the services are made once. A finished account sign-in continues in
  // SignInWithLumen from here, not from SubmitAccount's callback.
  services_->playerAccounts().SignedIn().AddListener(this, [this] { SignInWithLumen(); });
  return services_.get();
}

// Takes the date of the first file listed, so callers must rule out an empty list before they
// call; front() on one is undefined.
std::string CloudSave::DateOf(const std::vector<engine::CloudFileItem>& listed) const {
  return library_ != nullptr ? CloudDateText(library_->dates(), listed.front().modified, Lang())
                             : std::string();
}

void CloudSave::OnDestroy() {
  // The services stop at once: nothing of theirs runs after this component.
  services_.reset();
}

void CloudSave::Start() {
  const CloudTexts& t = CloudTextsFor(Lang());
  Say(loginText, t.title);
  ShowButtonLabel();
  Say(dateText, t.notSynced);
  Say(boxDateText, t.notSynced);
  // Without a stored session nothing is resumed, and the online module stays unloaded.
  if (!engine::CloudSessionFile(engine::AppFolders::DataFolder()).Exists()) return;
  engine::OnlineServices* online = Services(false);
  if (online == nullptr) return;
  engine::Authentication& auth = online->authentication();
  // Already signed in: the texts are filled from what is stored, and the cloud is not asked.
  if (auth.IsSignedIn()) {
    SetText();
    return;
  }
  // Anonymous sign-in serves here to take up a stored session, so without its token nothing is
  // started and the player signs in through ShowSaveBox.
  if (!auth.SessionTokenExists()) return;
  auth.SignInAnonymously(this, [this](const engine::OnlineResult<void>& r) {
    if (!r.ok()) {
      Log::Warning("Cloud session not resumed: " + r.error().ToString());
      SetLoading(false);
      return;
    }
    SetText();
    ListAfterResume();
  });
}

void CloudSave::ListAfterResume() {
  // A device that signed in while the cloud was empty lists again, so that a copy uploaded
  // elsewhere since is offered.
  if (!PlayerPrefs::GetString(kCloudDate).empty() || !PlayerPrefs::GetString(kDeviceDate).empty()) return;
  services_->cloudFiles().ListAll(this, [this](const engine::OnlineResult<FileList>& r) {
    if (!r.ok()) {
      Log::Warning("Cloud files not listed: " + r.error().ToString());
      return;
    }
    if (r.value().empty()) return;
    const std::string date = DateOf(r.value());
    // With no device date stored, this date is what makes SetButtons offer the download.
    PlayerPrefs::SetString(kCloudDate, date);
    Say(boxDateText, CloudTextsFor(Lang()).listingDatePrefix + date);
  });
}

void CloudSave::ShowButtonLabel() { Say(buttonText, CloudTextsFor(Lang()).title); }

void CloudSave::SetText() {
  if (services_) Say(boxIDText, services_->authentication().PlayerId());
  const CloudTexts& t = CloudTextsFor(Lang());
  const std::string cloudDate = PlayerPrefs::GetString(kCloudDate);
  Say(boxDateText, cloudDate.empty() ? std::string(t.notSynced) : t.cloudDatePrefix + cloudDate);
  const std::string deviceDate = PlayerPrefs::GetString(kDeviceDate);
  // Without a device date the text keeps the words Start gave it.
  if (!deviceDate.empty()) Say(dateText, deviceDate);
}

void CloudSave::ShowSaveBox() {
  engine::OnlineServices* online = Services(true);
  if (online == nullptr) return;
  if (online->authentication().IsSignedIn()) {
    Show();
  } else {
    StartSignInAsync();
  }
}

void CloudSave::StartSignInAsync() {
  CloudSignIn* form = signIn.get();
  engine::OnlineServices* online = Services(true);
  // A form that is already open is not opened a second time over what the player is typing.
  if (form == nullptr || form->isOpen() || online == nullptr) return;
  // The overlay stays up while the form is open; CancelSignIn or the end of the sign-in takes it
  // down.
  SetLoading(true);
  // An account the services already know fills the form; otherwise a blank one carries just the CA
  // file from the settings.
  std::optional<engine::CloudAccount> account = online->playerAccounts().Account();
  if (!account) {
    account.emplace();
    account->caFile = engine::CloudCaFileFromSettings(engine::AppFolders::DataFolder());
  }
  form->Open(account);
}

void CloudSave::SubmitAccount(const engine::CloudAccount& account) {
  if (!services_) return;  // the form opens only once the services are made
  engine::PlayerAccounts& accounts = services_->playerAccounts();
  accounts.SetAccount(account);
  accounts.StartSignIn(false, this, [this](const engine::OnlineResult<void>& r) {
    if (!r.ok()) Log::Warning("Cloud sign-in failed: " + r.error().ToString());
    // The form says why and stays open for another try; the overlay stays under it.
    if (CloudSignIn* form = signIn.get()) form->Answer(r);
    // After a success the overlay is left for SignInWithLumen to remove. After a failure it goes
    // here only if no open form remains, since an open one can still be cancelled or sent again.
    if (!r.ok() && (signIn.get() == nullptr || !signIn->isOpen())) SetLoading(false);
  });
}

void CloudSave::CancelSignIn() { SetLoading(false); }

// Second half of the sign-in: signs in to the cloud with the account's access token, then shows
// the box. Without a stored cloud date it lists the files first, so that the date is there when
// Show sets the buttons.
void CloudSave::SignInWithLumen() {
  const std::string token = services_->playerAccounts().AccessToken();
  services_->authentication().SignInWithAccessToken(token, this, [this](const engine::OnlineResult<void>& r) {
    if (!r.ok()) return Failed("Cloud sign-in failed: ", r.error());
    // Copied into the listing callback below, which may run after this function has returned.
    const auto finish = [this] {
      Say(boxIDText, services_->authentication().PlayerId());
      Show();
      SetLoading(false);
    };
    if (!PlayerPrefs::GetString(kCloudDate).empty()) return finish();
    services_->cloudFiles().ListAll(this, [this, finish](const engine::OnlineResult<FileList>& listed) {
      if (!listed.ok()) return Failed("Cloud sign-in failed: ", listed.error());
      if (!listed.value().empty()) {
        const std::string date = DateOf(listed.value());
        PlayerPrefs::SetString(kCloudDate, date);
        Say(boxDateText, CloudTextsFor(Lang()).listingDatePrefix + date);
      }
      finish();
    });
  });
}

void CloudSave::Show() {
  // Set again at each opening, since a finished upload leaves both buttons off.
  SetButtons();
  const CloudTexts& t = CloudTextsFor(Lang());
  Say(playerIDText, t.playerIdLabel);
  Say(uploadText, t.uploadLabel);
  Say(downloadText, t.downloadLabel);
  if (engine::GameObject* b = box.get()) b->SetActive(true);
  if (SoundManager* sound = SoundOf(gm)) sound->PlaySFX("open", 1);
}

// A download is offered only while a cloud date is stored and a device date is not. After a
// listing alone, kCloudDate is set and kDeviceDate is empty, so the button is on; once a transfer
// has stored both, it is off.
void CloudSave::SetButtons() const {
  if (engine::Button* up = uploadBtn.get()) up->interactable = true;
  if (engine::Button* down = downloadBtn.get())
    down->interactable =
        PlayerPrefs::GetString(kDeviceDate).empty() && !PlayerPrefs::GetString(kCloudDate).empty();
}

void CloudSave::HideSaveBox() {
  if (engine::GameObject* b = box.get()) b->SetActive(false);
}

void CloudSave::CopyPlayerID() {
  if (services_) engine::Clipboard::Current().SetText(services_->authentication().PlayerId());
}

void CloudSave::SetLoading(bool shown) const {
  if (engine::GameObject* l = loading.get()) l->SetActive(shown);
}

void CloudSave::Failed(const char* what, const engine::OnlineError& error) {
  Log::Warning(what + error.ToString());
  SetLoading(false);
}

// For a failed upload or download: besides what Failed does, the buttons are set again from the
// stored dates and the player is told.
void CloudSave::TransferFailed(const char* what, const engine::OnlineError& error) {
  Failed(what, error);
  SetButtons();
  if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).transferFailed);
}

void CloudSave::Upload() {
  UIManager* ui = PanelsOf(gm);
  if (ui == nullptr || !ui->confirm) return;
  // Nothing is saved or sent here; that waits for the callback handed to the confirm box.
  ui->confirm->Show(UploadQuestion(Lang(), PlayerPrefs::GetString(kCloudDate)), this,
                    [this] { SavePlayerFile(); });
}

void CloudSave::SavePlayerFile() {
  SaveManager* save = SaveManager::Ins.get();
  // An upload needs the services, a save manager and a save file already on disk; otherwise it
  // ends before anything changes.
  if (!services_ || save == nullptr || !engine::SaveFile::FileExists(kSaveFileName, save->setting)) return;
  GameManager* hub = HubOf(gm);
  // The hub does the saving when there is one. Without it the manager saves directly, and an empty
  // saveError afterwards means success.
  const bool saved = hub != nullptr ? hub->SaveForUpload() : (save->Save(false), save->saveError.empty());
  if (!saved) {
    // The file on disk is not the game as it stands: nothing is sent.
    if (AlertBox* alert = AlertOf(gm)) alert->SaveFailed();
    return;
  }
  SetLoading(true);
  std::optional<std::string> bytes;
  try {
    // An exception, logged below, and an empty result both leave `bytes` without a value and end
    // in the same alert.
    bytes = engine::AtomicFile::Read(engine::SaveFile::Resolve(kSaveFileName, save->setting));
  } catch (const std::exception& e) {
    Log::Warning(std::string("Cloud upload failed: ") + e.what());
  }
  if (!bytes) {
    SetLoading(false);
    SetButtons();
    if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).transferFailed);
    return;
  }
  services_->cloudFiles().SaveBytes(
      kCloudFile, *std::move(bytes), this, [this](const engine::OnlineResult<void>& r) {
        if (!r.ok()) return TransferFailed("Cloud upload failed: ", r.error());
        // SaveBytes reports no date, so the files are listed again to learn the one the cloud
        // gives the new copy.
        services_->cloudFiles().ListAll(this, [this](const engine::OnlineResult<FileList>& listed) {
          if (!listed.ok()) return TransferFailed("Cloud upload failed: ", listed.error());
          if (!listed.value().empty()) {
            const std::string date = DateOf(listed.value());
            // Both dates get the same value, as device and cloud now hold the same save;
            // SetButtons then offers no download.
            PlayerPrefs::SetString(kDeviceDate, date);
            PlayerPrefs::SetString(kCloudDate, date);
            Say(boxDateText, CloudTextsFor(Lang()).listingDatePrefix + date);
            Say(dateText, date);
          }
          SetLoading(false);
          // Both buttons stay off until Show opens the box again and calls SetButtons.
          if (engine::Button* up = uploadBtn.get()) up->interactable = false;
          if (engine::Button* down = downloadBtn.get()) down->interactable = false;
          if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).uploadDone);
        });
      });
}

void CloudSave::Download() {
  UIManager* ui = PanelsOf(gm);
  if (ui == nullptr || !ui->confirm) return;
  ui->confirm->Show(DownloadQuestion(Lang(), PlayerPrefs::GetString(kCloudDate)), this,
                    [this] { GetPlayerFileAsByteArray(); });
}

void CloudSave::GetPlayerFileAsByteArray() {
  if (!services_) return;
  // Off while the transfer runs, so that the button cannot start a second one; a failure sets it
  // again through SetButtons.
  if (engine::Button* down = downloadBtn.get()) down->interactable = false;
  SetLoading(true);
  services_->cloudFiles().ListAll(this, [this](const engine::OnlineResult<FileList>& listed) {
    if (!listed.ok()) return TransferFailed("Cloud download failed: ", listed.error());
    if (listed.value().empty()) {
      SetLoading(false);
      return;
    }
    // LoadBytes gives just the bytes, so the date is taken from the listing and carried along, to
    // be stored after the install.
    const std::string date = DateOf(listed.value());
    services_->cloudFiles().LoadBytes(kCloudFile, this,
                                      [this, date](const engine::OnlineResult<std::string>& r) {
                                        if (!r.ok())
                                          return TransferFailed("Cloud download failed: ", r.error());
                                        InstallDownload(r.value(), date);
                                      });
  });
}

// Works in a strict order: check the bytes, stop saving, replace the file, store the dates,
// restart. A refusal or a failed write returns to the running game with an alert, and the scene is
// not changed.
void CloudSave::InstallDownload(const std::string& bytes, const std::string& date) {
  SaveManager* save = SaveManager::Ins.get();
  // GameSaveSettings() serves when there is no save manager; the check and the write below must
  // use the same setting, or the bytes checked would not be the ones the game can open.
  const engine::SaveFileSettings setting = save != nullptr ? save->setting : GameSaveSettings();
  if (const std::string problem = CloudRecordProblem(bytes, setting); !problem.empty()) {
    Log::Warning("Cloud download refused: the cloud file is not a save of this game (" + problem + ")");
    SetLoading(false);
    SetButtons();
    if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).downloadRefused);
    return;
  }
  // From here no pause save may write over the file the restarted game is to load.
  if (save != nullptr) save->availableSaving = false;
  try {
    ReplaceSaveFile(bytes, setting);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Cloud download failed: ") + e.what());
    // There will be no restart, so the running game may save again.
    if (save != nullptr) save->availableSaving = true;
    SetLoading(false);
    SetButtons();
    if (AlertBox* alert = AlertOf(gm)) alert->ShowAlertBox(CloudTextsFor(Lang()).transferFailed);
    return;
  }
  // Stored after the file is replaced, so a failed write leaves the dates as they were.
  PlayerPrefs::SetString(kDeviceDate, date);
  PlayerPrefs::SetString(kCloudDate, date);
  // Flushed before the restart, as the dates belong to the file just installed.
  PlayerPrefs::Flush();
  engine::SceneManager::LoadScene("_clear");
}

}  // namespace brew
