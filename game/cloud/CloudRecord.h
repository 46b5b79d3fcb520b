#pragma once
// The cloud copy of the save file on this device: a download replaces the local save only with bytes
// that open as a save record of this game, and keeps the file it replaces beside it.
#include <string>

#include "engine/storage/SaveFile.h"

namespace brew {

// The file the replaced save is kept as: "system.pkf.backup" beside it.
inline constexpr const char* kCloudBackupSuffix = ".backup";

// Why the bytes are not a save this game can load (they do not open with the settings' password,
// hold no record, or the record does not fit); "" when they are.
[[nodiscard]] std::string CloudRecordProblem(const std::string& bytes,
                                             const engine::SaveFileSettings& setting);

// Keeps the local save file's bytes as "<save>.backup" (when there is a save file), then writes the
// bytes as the save file, atomically. Throws std::runtime_error naming the file when either write
// fails; the save file is then as it was.
void ReplaceSaveFile(const std::string& bytes, const engine::SaveFileSettings& setting);

}  // namespace brew
