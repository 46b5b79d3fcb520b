#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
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

// The JSON text that the file's bytes hold.
std::string DecodeText(const std::string& bytes, const SaveFileSettings& settings, const std::string& path) {
  const std::string where = "cannot read save file " + path + ": ";
  if (settings.encryptionType == EncryptionType::AES) {
    try {
      return SaveCipher::Open(bytes, settings.encryptionPassword);
    } catch (const SaveFileError& e) {
      throw SaveFileError(where + e.what());
    }
  }
  if (bytes.empty()) throw SaveFileError(where + "the file is empty");
  if (SaveCipher::LooksSealed(bytes)) throw SaveFileError(where + "the file is encrypted");
  return bytes;
}

// The JSON object that a file's text holds.
SaveFile::Json ParseRoot(const std::string& text, const std::string& path) {
  const std::string where = "cannot read save file " + path + ": ";
  SaveFile::Json root;
  try {
    root = SaveFile::Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw SaveFileError(where + "not valid JSON (" + e.what() + ")");
  }
  if (!root.is_object()) throw SaveFileError(where + "it does not hold a JSON object");
  return root;
}

// The file's bytes as the JSON object they hold.
SaveFile::Json Decode(const std::string& bytes, const SaveFileSettings& settings, const std::string& path) {
  return ParseRoot(DecodeText(bytes, settings, path), path);
}

std::string WriteError(const std::string& path) { return "cannot write save file " + path + ": "; }

// The file's bytes for its JSON text.
std::string EncodeText(std::string text, const SaveFileSettings& settings, const std::string& path) {
  if (settings.encryptionType != EncryptionType::AES) return text;
  try {
    return SaveCipher::Seal(text, settings.encryptionPassword);
  } catch (const SaveFileError& e) {
    throw SaveFileError(WriteError(path) + e.what());
  }
}

// A value's JSON text, with the document's refusal as a save file's error.
std::string Dump(const SaveFile::Json& value, const std::string& path) {
  try {
    return value.dump();
  } catch (const nlohmann::json::exception& e) {
    throw SaveFileError(WriteError(path) + e.what());  // e.g. a string that is not UTF-8
  }
}

std::string Encode(const SaveFile::Json& root, const SaveFileSettings& settings, const std::string& path) {
  if (!root.is_object()) throw SaveFileError(WriteError(path) + "the content must be a JSON object");
  return EncodeText(Dump(root, path), settings, path);
}

// The file as this process last read or wrote it: its bytes and the object they hold. A save whose
// file still holds exactly these bytes takes the object from here instead of decrypting and parsing
// the file again; any other bytes (another writer, another password) are read as usual. When the
// object's reader kept one key's value for itself, the object holds null there and only a save of
// that key (which replaces it) may take it.
class KnownFile {
 public:
  void Remember(const std::string& path, const SaveFileSettings& settings, std::string bytes,
                SaveFile::Json root, std::string elided = "") {
    std::lock_guard lock(mutex_);
    valid_ = true;
    elided_ = std::move(elided);
    path_ = path;
    type_ = settings.encryptionType;
    password_ = settings.encryptionPassword;
    bytes_ = std::move(bytes);
    root_ = std::move(root);
  }
  // The remembered object is that of `bytes` of `path` and holds `key` and nothing else.
  bool HoldsOnly(const std::string& path, const SaveFileSettings& settings, const std::string& bytes,
                 const std::string& key) {
    std::lock_guard lock(mutex_);
    if (!Same(path, settings, bytes)) return false;
    if (!elided_.empty()) return key == elided_;
    return root_.is_object() && root_.size() == 1 && root_.contains(key);
  }
  // The object that `bytes` of `path` hold, when they are the ones remembered; it is handed over
  // (a save changes it and remembers it again once written).
  std::optional<SaveFile::Json> Take(const std::string& path, const SaveFileSettings& settings,
                                     const std::string& bytes, const std::string& key) {
    std::lock_guard lock(mutex_);
    if (!Same(path, settings, bytes) || (!elided_.empty() && key != elided_)) return std::nullopt;
    valid_ = false;
    return std::move(root_);
  }

 private:
  // With the mutex held.
  bool Same(const std::string& path, const SaveFileSettings& settings, const std::string& bytes) const {
    return valid_ && path == path_ && settings.encryptionType == type_ && bytes == bytes_ &&
           (type_ != EncryptionType::AES || settings.encryptionPassword == password_);
  }
  std::mutex mutex_;
  bool valid_ = false;
  std::string elided_;
  std::string path_;
  EncryptionType type_ = EncryptionType::None;
  std::string password_;
  std::string bytes_;
  SaveFile::Json root_;
};

KnownFile& Known() {
  static KnownFile known;
  return known;
}

// The object the file holds, read once; nullopt when there is no file.
std::optional<SaveFile::Json> ReadRoot(const std::string& path, const SaveFileSettings& settings) {
  auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  SaveFile::Json root = Decode(*bytes, settings, path);
  Known().Remember(path, settings, std::move(*bytes), root);
  return root;
}

// SaveJson on the resolved path, whose bytes (nullopt: no file) the caller has read.
void SaveOver(const std::string& path, const std::string& key, SaveFile::Json value,
              const std::optional<std::string>& old, const SaveFileSettings& settings) {
  SaveFile::Json root = SaveFile::Json::object();
  // The game writes its whole record under one key, so an old file that these settings cannot read
  // must not block saving forever; its bytes are kept aside first so that nothing is lost.
  if (old) {
    if (auto known = Known().Take(path, settings, *old, key)) {
      root = std::move(*known);
    } else {
      try {
        root = Decode(*old, settings, path);
      } catch (const SaveFileError& e) {
        std::string aside;
        try {
          aside = AtomicFile::KeepAside(path, *old);
        } catch (const std::runtime_error& copy) {
          throw SaveFileError(std::string(e.what()) + "; its bytes cannot be kept aside (" + copy.what() +
                              "), so it is left as it was");
        }
        Log::Warning(std::string(e.what()) + "; its old content is kept as " + aside +
                     " and a new file is written");
      }
    }
  }
  root[key] = std::move(value);
  std::string bytes = Encode(root, settings, path);
  WriteBytes(path, bytes);
  Known().Remember(path, settings, std::move(bytes), std::move(root));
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
  const auto root = TryReadAll(file, settings);
  return root && root->contains(key);
}

void SaveFile::SaveJson(const std::string& key, const Json& value, const std::string& file,
                        const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  SaveOver(path, key, value, ReadBytes(path), settings);
}

void SaveFile::SaveJsonText(const std::string& key, std::string_view valueText, const std::string& file,
                            const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  const std::optional<std::string> old = ReadBytes(path);
  if (old && !Known().HoldsOnly(path, settings, *old, key)) {
    SaveOver(path, key, Json::parse(valueText), old, settings);
    return;
  }
  // No file, or one of this key alone: the new one is this key alone, as the document would write it.
  const std::string member = Dump(Json(key), path);
  std::string text;
  text.reserve(member.size() + valueText.size() + 3);
  text += '{';
  text += member;
  text += ':';
  text += valueText;
  text += '}';
  std::string bytes = EncodeText(std::move(text), settings, path);
  WriteBytes(path, bytes);
  Json root = Json::object();
  root[key] = nullptr;
  Known().Remember(path, settings, std::move(bytes), std::move(root), key);
}

SaveFile::Json SaveFile::LoadJson(const std::string& key, const std::string& file,
                                  const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  Json root = ReadAll(path, settings);
  const auto it = root.find(key);
  if (it == root.end()) throw SaveFileError("the save file " + path + " has no key \"" + key + "\"");
  return std::move(*it);
}

void SaveFile::LoadJsonInto(const std::string& key, const std::string& file, const SaveFileSettings& settings,
                            Json& out) {
  out = LoadJson(key, file, settings);
}

SaveFile::Json SaveFile::ReadAll(const std::string& file, const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  auto root = ReadRoot(path, settings);
  if (!root) throw SaveFileError("no save file at " + path);
  return std::move(*root);
}

std::optional<SaveFile::Json> SaveFile::TryReadAll(const std::string& file,
                                                   const SaveFileSettings& settings) {
  return ReadRoot(Resolve(file, settings), settings);
}

std::optional<SaveFileText> SaveFile::TryReadText(const std::string& file, const SaveFileSettings& settings) {
  SaveFileText read;
  read.path = Resolve(file, settings);
  auto bytes = ReadBytes(read.path);
  if (!bytes) return std::nullopt;
  read.bytes = std::move(*bytes);
  read.text = DecodeText(read.bytes, settings, read.path);
  return read;
}

SaveFile::Json SaveFile::ParseText(const SaveFileText& file, const SaveFileSettings& settings) {
  Json root = ParseRoot(file.text, file.path);
  Known().Remember(file.path, settings, file.bytes, root);
  return root;
}

void SaveFile::RememberSingleKey(const SaveFileText& file, const std::string& key,
                                 const SaveFileSettings& settings) {
  if (key.empty()) return;  // an empty name would stand for "no key kept back"
  Json root = Json::object();
  root[key] = nullptr;
  Known().Remember(file.path, settings, file.bytes, std::move(root), key);
}

int SaveFile::RemoveStaleTemporaries(const std::string& file, const SaveFileSettings& settings) {
  try {
    return AtomicFile::RemoveStaleTemporaries(Resolve(file, settings));
  } catch (const std::runtime_error& e) {
    Log::Warning(std::string("cannot clear the temporary files of ") + file + ": " + e.what());
    return 0;
  }
}

void SaveFile::WriteAll(const Json& root, const std::string& file, const SaveFileSettings& settings) {
  const std::string path = Resolve(file, settings);
  std::string bytes = Encode(root, settings, path);
  WriteBytes(path, bytes);
  Known().Remember(path, settings, std::move(bytes), root);
}

}  // namespace engine
