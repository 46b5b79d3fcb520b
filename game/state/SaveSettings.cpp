/*
 * Assembles the settings the save file is opened with: the package's defaults, AES and a password.
 * Each password function goes through PasswordIn, and they differ only in the folder read and in
 * whether falling back is reported.
 */
#include "game/state/SaveSettings.h"

#include "engine/storage/AppFolders.h"
#include "engine/storage/ConfigSettings.h"

namespace brew {

namespace {
constexpr const char* kDefaultPassword = "grovemeadowpin";
}

std::string SavePassword() { return SavePassword(engine::AppFolders::DataFolder()); }

namespace {
std::string PasswordIn(const std::string& dataFolder, engine::ConfigSettings::Warnings warnings) {
  return engine::ConfigSettings(dataFolder, warnings)
      .Text("BREWHOLLOW_SAVE_PASSWORD", "savePassword", "the save uses the default password setting")
      .value_or(kDefaultPassword);
}
}  // namespace

std::string SavePassword(const std::string& dataFolder) {
  return PasswordIn(dataFolder, engine::ConfigSettings::Warnings::On);
}

std::string UnwarnedSavePassword() {
  return PasswordIn(engine::AppFolders::DataFolder(), engine::ConfigSettings::Warnings::Off);
}

engine::SaveFileSettings GameSaveSettings() {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  // Looks the password up with warnings on, so each call may report a bad setting again.
  s.encryptionPassword = SavePassword();
  return s;
}

}  // namespace brew
