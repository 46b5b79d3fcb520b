#include "game/state/SaveSettings.h"

#include "engine/storage/AppFolders.h"
#include "engine/storage/ConfigSettings.h"

namespace brew {

namespace {
constexpr const char* kDefaultPassword = "grovemeadowpin";
}

std::string SavePassword() { return SavePassword(engine::AppFolders::DataFolder()); }

std::string SavePassword(const std::string& dataFolder) {
  return engine::ConfigSettings(dataFolder)
      .Text("BREWHOLLOW_SAVE_PASSWORD", "savePassword", "the save uses the default password setting")
      .value_or(kDefaultPassword);
}

engine::SaveFileSettings GameSaveSettings() {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  s.encryptionPassword = SavePassword();
  return s;
}

}  // namespace brew
