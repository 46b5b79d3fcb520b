// libFuzzer target: the bytes of a save file, read the way the game reads its save.
//
// Every input must either load or fail with SaveFileError; a failed load must leave the file's bytes
// as they were, and a save over any file must leave a file that opens again. A record read straight
// from the text must be the one the JSON document gives.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFile.h"
#include "game/state/RecordTextReader.h"
#include "game/state/RecordTextWriter.h"
#include "game/state/SaveData.h"
#include "tools/fuzz/FuzzShared.h"

namespace {

using engine::EncryptionType;
using engine::SaveFile;
using engine::SaveFileError;
using engine::SaveFileSettings;

// The game's own record: the value under "system" read into SaveData. A record that does not fit
// is refused with SaveDataError, caught inside ParseSaveData; anything else escaping is a bug.
void ParseGameRecord(const SaveFile::Json& record) { static_cast<void>(brew::ParseSaveData(record)); }

SaveFileSettings Settings(EncryptionType type) {
  SaveFileSettings s = SaveFileSettings::Defaults();
  s.encryptionType = type;
  if (type == EncryptionType::AES) s.encryptionPassword = fuzz::kPassword;
  return s;
}

std::string path;  // the fuzzed file, in a private folder made at start

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Whenever the text reader takes a text, the document reads the same record from it.
void CompareReaders(const std::string& text) {
  for (const bool file : {true, false}) {
    const std::optional<brew::SaveData> direct =
        file ? brew::RecordTextReader::File(text, fuzz::kKey) : brew::RecordTextReader::Record(text);
    if (!direct) continue;
    const SaveFile::Json j = SaveFile::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    Check(!j.is_discarded());
    const SaveFile::Json* record = &j;
    if (file) {
      Check(j.is_object() && j.size() == 1);
      const auto it = j.find(fuzz::kKey);
      Check(it != j.end());
      record = &*it;
    }
    try {
      const std::string document = SaveFile::Json(*direct).dump();
      Check(SaveFile::Json(brew::ReadSaveData(*record)).dump() == document);
      // The record written straight to text is the document's text.
      Check(brew::RecordTextWriter::Record(*direct) == document);
    } catch (const brew::SaveDataError&) {
      Check(false);
    }
  }
}

// The game's load: the text read straight, else through the document, then the record under the key.
void LoadLikeTheGame(const SaveFileSettings& settings, const std::string& bytes) {
  try {
    if (const auto file = SaveFile::TryReadText(fuzz::kFileName, settings)) {
      if (!brew::RecordTextReader::File(file->text, fuzz::kKey)) {
        const SaveFile::Json root = SaveFile::ParseText(*file, settings);
        if (const auto it = root.find(fuzz::kKey); it != root.end()) ParseGameRecord(*it);
      } else {
        SaveFile::RememberSingleKey(*file, fuzz::kKey, settings);
      }
    }
  } catch (const SaveFileError&) {
  }
  try {
    if (SaveFile::KeyExists(fuzz::kKey, fuzz::kFileName, settings))
      ParseGameRecord(SaveFile::LoadJson(fuzz::kKey, fuzz::kFileName, settings));
  } catch (const SaveFileError&) {
  }
  try {
    static_cast<void>(SaveFile::ReadAll(fuzz::kFileName, settings));
  } catch (const SaveFileError&) {
  }
  Check(engine::AtomicFile::Read(path) == bytes);  // reading never changes the file
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  namespace fs = std::filesystem;
  // tmpfs keeps the many fsyncs cheap.
  const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  std::string folder = (base / "brewhollow-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  engine::AppFolders::SetDataFolder(folder);
  path = SaveFile::DefaultFilePath();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(engine::AppFolders::DataFolder(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const SaveFileSettings aes = Settings(EncryptionType::AES);
  const SaveFileSettings plain = Settings(EncryptionType::None);
  CompareReaders(bytes);

  // 1. The input as the file itself, read sealed and plain.
  engine::AtomicFile::Write(path, bytes);
  LoadLikeTheGame(aes, bytes);
  LoadLikeTheGame(plain, bytes);

  // 2. The input as the content of a correctly sealed file: reaches the JSON reader behind a good tag.
  const std::string sealed = engine::SaveCipher::Seal(bytes, fuzz::kPassword);
  engine::AtomicFile::Write(path, sealed);
  LoadLikeTheGame(aes, sealed);

  // 3. A save over whatever is there keeps the other keys or sets the old file aside, and opens again.
  engine::AtomicFile::Write(path, bytes);
  for (const SaveFileSettings* settings : {&aes, &plain}) {
    try {
      SaveFile::SaveJson("fuzz", 1, fuzz::kFileName, *settings);
      Check(SaveFile::LoadJson("fuzz", fuzz::kFileName, *settings) == 1);
    } catch (const SaveFileError&) {
      Check(false);
    }
  }

  // 4. The game's save of its record's text, after its load of whatever is there, writes the file a
  // save of the value writes.
  const std::string value = "{\"a\":[1,2.5,\"x\"]}";
  for (const SaveFileSettings* settings : {&aes, &plain}) {
    std::string written[2];
    for (const bool asText : {false, true}) {
      engine::AtomicFile::Write(path, bytes);
      LoadLikeTheGame(*settings, bytes);
      try {
        if (asText)
          SaveFile::SaveJsonText(fuzz::kKey, value, fuzz::kFileName, *settings);
        else
          SaveFile::SaveJson(fuzz::kKey, SaveFile::Json::parse(value), fuzz::kFileName, *settings);
        written[asText ? 1 : 0] = SaveFile::TryReadText(fuzz::kFileName, *settings)->text;
      } catch (const SaveFileError&) {
        Check(false);
      }
    }
    Check(written[0] == written[1]);
  }
  return 0;
}
