#include "game/state/SaveSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"

namespace brew {

namespace {
constexpr const char* kDefaultPassword = "grovemeadowpin";
}

std::string SavePassword() { return SavePassword(engine::AppFolders::DataFolder()); }

std::string SavePassword(const std::string& dataFolder) {
  if (const char* env = std::getenv("BREWHOLLOW_SAVE_PASSWORD"); env != nullptr && *env != '\0') return env;
  const std::filesystem::path config = std::filesystem::path(dataFolder) / "config.json";
  std::ifstream in(config, std::ios::binary);
  if (in) {
    const auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_object() && j.contains("savePassword") && j["savePassword"].is_string() &&
        !j["savePassword"].get<std::string>().empty())
      return j["savePassword"].get<std::string>();
    if (j.is_discarded() || !j.is_object())
      engine::Log::Warning("config.json is not a JSON object; the save uses the default password setting");
  }
  return kDefaultPassword;
}

engine::SaveFileSettings GameSaveSettings() {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  s.encryptionPassword = SavePassword();
  return s;
}

}  // namespace brew
