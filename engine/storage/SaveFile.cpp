#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCipher.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultFileName = "system.pkf";

std::optional<std::string> ReadBytes(const std::string& path) {
  try {
    return AtomicFile::Read(path);
  } catch (const std::runtime_error& e) {
    throw SaveFileError(std::string("cannot read save file: ") + e.what());
  }
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  try {
    AtomicFile::Write(path, bytes);
  } catch (const std::runtime_error& e) {
    throw SaveFileError(std::string("cannot write save file: ") + e.what());
  }
}

// The file's bytes as the JSON object they hold.
SaveFile::Json Decode(const std::string& bytes, const SaveFileSettings& settings, const std::string& path) {
  const std::string where = "cannot read save file " + path + ": ";
  std::string text;
  if (settings.encryptionType == EncryptionType::AES) {
    try {
      text = SaveCipher::Open(bytes, settings.encryptionPassword);
    } catch (const SaveFileError& e) {
      throw SaveFileError(where + e.what());
    }
  } else {
    if (bytes.empty()) throw SaveFileError(where + "the file is empty");
    if (SaveCipher::LooksSealed(bytes)) throw SaveFileError(where + "the file is encrypted");
    text = bytes;
  }
  SaveFile::Json root;
  try {
    root = SaveFile::Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw SaveFileError(where + "not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) throw SaveFileError(where + "it does not hold a JSON object");
  return root;
}

std::string Encode(const SaveFile::Json& root, const SaveFileSettings& settings, const std::string& path) {
  const std::string where = "cannot write save file " + path + ": ";
  if (!root.is_object()) throw SaveFileError(where + "the content must be a JSON object");
  std::string text;
  try {
    text = root.dump();
  } catch (const nlohmann::json::exception& e) {
    throw SaveFileError(where + e.what());  // e.g. a string that is not UTF-8
  }
  if (settings.encryptionType != EncryptionType::AES) return text;
  try {
    return SaveCipher::Seal(text, settings.encryptionPassword);
  } catch (const SaveFileError& e) {
    throw SaveFileError(where + e.what());
  }
}

}  // namespace

std::string SaveFile::DefaultFilePath() { return Resolve(kDefaultFileName); }

std::string SaveFile::Resolve(const std::string& file, const SaveFileSettings& settings) {
  if (file.empty()) throw SaveFileError("no save file name given");
  const fs::path name(file);
  if (name.is_absolute()) {
    const fs::path normal = name.lexically_normal();
    if (!normal.has_filename()) throw SaveFileError("\"" + file + "\" does not name a file");
    return normal.string();
  }
  const fs::path relative = name.lexically_normal();
  if (relative.empty() || *relative.begin() == "..")
    throw SaveFileError("the save file name \"" + file + "\" leaves its folder");
  if (!relative.has_filename() || relative == ".")
    throw SaveFileError("\"" + file + "\" does not name a file");
  const fs::path base =
      settings.folder.empty() ? fs::path(AppFolders::DataFolder()) : fs::absolute(fs::path(settings.folder));
  return (base / relative).lexically_normal().string();
}

bool SaveFile::FileExists(const std::string& file, const SaveFileSettings& settings) {
  std::error_code ec;
  return fs::exists(Resolve(file, settings), ec);
}

bool SaveFile::KeyExists(const std::string& key, const std::string& file, const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  const auto bytes = ReadBytes(path);
  if (!bytes) return false;
  return Decode(*bytes, settings, path).contains(key);
}

void SaveFile::SaveJson(const std::string& key, const Json& value, const std::string& file,
                        const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  Json root = Json::object();
  // The game writes its whole record under one key, so an old file that these settings cannot read
  // must not block saving forever; its bytes are kept aside first so that nothing is lost.
  if (const auto old = ReadBytes(path)) {
    try {
      root = Decode(*old, settings, path);
    } catch (const SaveFileError& e) {
      const std::string aside = path + ".unreadable";
      WriteBytes(aside, *old);
      Log::Warning(std::string(e.what()) + "; its old content is kept as " + aside +
                   " and a new file is written");
    }
  }
  root[key] = value;
  WriteBytes(path, Encode(root, settings, path));
}

SaveFile::Json SaveFile::LoadJson(const std::string& key, const std::string& file,
                                  const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  Json root = ReadAll(path, settings);
  const auto it = root.find(key);
  if (it == root.end()) throw SaveFileError("the save file " + path + " has no key \"" + key + "\"");
  return std::move(*it);
}

SaveFile::Json SaveFile::ReadAll(const std::string& file, const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  const auto bytes = ReadBytes(path);
  if (!bytes) throw SaveFileError("no save file at " + path);
  return Decode(*bytes, settings, path);
}

void SaveFile::WriteAll(const Json& root, const std::string& file, const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  WriteBytes(path, Encode(root, settings, path));
}

}  // namespace engine
