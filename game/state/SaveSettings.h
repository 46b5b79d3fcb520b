#pragma once
// The save file's name, key and storage settings, shared by the save manager and the save tools.
#include <string>

#include "engine/storage/SaveFile.h"

namespace brew {

inline constexpr const char* kSaveFileName = "system.pkf";
inline constexpr const char* kSaveKey = "system";
// The data folder's settings file (it may hold "savePassword").
inline constexpr const char* kConfigFileName = "config.json";

// The save password: $BREWHOLLOW_SAVE_PASSWORD, else "savePassword" of <data folder>/config.json,
// else the built-in default. Never logged. A config.json that cannot be read, is not a JSON object or
// holds a "savePassword" that is not a non-empty text gives the default with a warning.
std::string SavePassword();
// The same with the config.json of the given data folder.
std::string SavePassword(const std::string& dataFolder);
// SavePassword() without its warnings: for a read ahead of the save manager's, which reports them.
std::string UnwarnedSavePassword();

// A fresh settings object with the package's defaults, AES and the save password.
engine::SaveFileSettings GameSaveSettings();

}  // namespace brew
