/*
 * Checks that downloaded bytes open as a save record and puts bytes in place of the local save;
 * the check writes nothing, so it can run before ReplaceSaveFile.
 */
#include "game/cloud/CloudRecord.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCipher.h"
#include "game/state/RecordTextReader.h"
#include "game/state/SaveData.h"
#include "game/state/SaveSettings.h"

namespace brew {

std::string CloudRecordProblem(const std::string& bytes, const engine::SaveFileSettings& setting) {
  try {
    const std::string text = setting.encryptionType == engine::EncryptionType::AES
                                 ? engine::SaveCipher::Open(bytes, setting.encryptionPassword)
                                 : bytes;
    // When the text reader accepts the record the check ends here; otherwise the JSON parse below
    // decides and finds the reason.
    if (RecordTextReader::File(text, kSaveKey)) return {};
    const OrderedJson root = OrderedJson::parse(text);
    if (!root.is_object()) return "the file holds no save record";
    const auto it = root.find(kSaveKey);
    if (it == root.end()) return "the file holds no save record";
    (void)ReadSaveData(*it);
    return {};
  } catch (const std::exception& e) {
    // ReadSaveData's result is dropped above, because what counts is whether it throws; the
    // message becomes the reason.
    return e.what();
  }
}

void ReplaceSaveFile(const std::string& bytes, const engine::SaveFileSettings& setting) {
  const std::string path = engine::SaveFile::Resolve(kSaveFileName, setting);
  // The backup is written first: if that throws, the save file has not been touched.
  if (const std::optional<std::string> old = engine::AtomicFile::Read(path))
    engine::AtomicFile::Write(path + kCloudBackupSuffix, *old);
  engine::AtomicFile::Write(path, bytes);
}

}  // namespace brew
