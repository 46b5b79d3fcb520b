#include "game/state/SaveSettings.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"

namespace brew {

namespace {
constexpr const char* kDefaultPassword = "grovemeadowpin";
}

std::string SavePassword() { return SavePassword(engine::AppFolders::DataFolder()); }

std::string SavePassword(const std::string& dataFolder) {
  if (const char* env = std::getenv("BREWHOLLOW_SAVE_PASSWORD"); env != nullptr && *env != '\0') return env;
  const std::filesystem::path config = std::filesystem::path(dataFolder) / kConfigFileName;
  const auto fallBack = [&config](const std::string& why) {
    engine::Log::Warning(config.string() + " " + why + "; the save uses the default password setting");
    return std::string(kDefaultPassword);
  };
  std::optional<std::string> text;
  try {
    text = engine::AtomicFile::Read(config);
  } catch (const std::runtime_error& e) {
    return fallBack(std::string("cannot be read (") + e.what() + ")");
  }
  if (!text) return kDefaultPassword;
  const auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) return fallBack("is not a JSON object");
  const auto it = j.find("savePassword");
  if (it == j.end()) return kDefaultPassword;
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    return fallBack("has a \"savePassword\" that is not a non-empty text");
  return it->get<std::string>();
}

engine::SaveFileSettings GameSaveSettings() {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  s.encryptionPassword = SavePassword();
  return s;
}

}  // namespace brew
