/*
 * Moves the save record between the encrypted save file and plain JSON. Both directions take their
 * settings from SettingsFor, so they use the game's cipher and password rules on the folder the
 * caller names. Export compares its target with the game's files before it reads the save, and
 * import parses and checks the whole record before it writes one.
 */
#include "game/state/SaveTool.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/json/JsonDocument.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "game/state/ContentLoader.h"
#include "game/state/RecordRanges.h"
#include "game/state/SaveSettings.h"

namespace brew {

namespace {

// Far more than any record holds (a late game's is a few tens of kilobytes).
constexpr std::size_t kMaxImportBytes = std::size_t{64} << 20;

engine::SaveFileSettings SettingsFor(const std::string& dataDir) {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  // Takes the config.json of dataDir, not of the game's usual data folder, so a copied folder
  // opens with its own password unless the environment variable overrides it.
  s.encryptionPassword = SavePassword(dataDir);
  s.folder = dataDir;
  return s;
}

// The same file, also through links; a path that does not exist yet is compared by its full name.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  // Needs files that exist: for a new output path it gives false, and the resolved names below
  // decide.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto fullA = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const auto fullB = std::filesystem::weakly_canonical(b, ec);
  return !ec && fullA == fullB;
}

}  // namespace

void ExportSave(const std::string& dataDir, const std::string& outJsonPath) {
  const engine::SaveFileSettings s = SettingsFor(dataDir);
  const std::filesystem::path folder(dataDir);
  const std::filesystem::path own[] = {
      engine::SaveFile::Resolve(kSaveFileName, s),
      folder / std::filesystem::path(engine::PlayerPrefs::FilePath()).filename(), folder / kConfigFileName};
  for (const auto& file : own)
    if (SameFile(outJsonPath, file))
      throw std::runtime_error("the export would overwrite the game's own file " + file.string() +
                               "; write it to another file");
  const auto root = engine::SaveFile::TryReadAll(kSaveFileName, s);
  if (!root) throw std::runtime_error("no save file in " + dataDir);
  const auto it = root->find(kSaveKey);
  if (it == root->end())
    throw std::runtime_error("the save file " + own[0].string() + " has no key \"" + kSaveKey + "\"");
  const OrderedJson& j = *it;
  // The text is complete before the file is opened, because trunc empties an existing one: a
  // record that cannot be dumped leaves it as it was.
  const std::string text = j.dump(2) + "\n";
  std::ofstream out(outJsonPath, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + outJsonPath);
  out << text;
  // Closing flushes the buffer, so a full disk may show only here; the check has to come after it.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + outJsonPath);
}

void ImportSave(const std::string& dataDir, const std::string& inJsonPath) {
  // A regular file of a record's size only: a device or a FIFO would never end or never come.
  const std::optional<std::string> text = engine::AtomicFile::Read(inJsonPath, kMaxImportBytes);
  if (!text) throw std::runtime_error("cannot open " + inJsonPath + ": no such file");
  const engine::JsonDocument in = engine::JsonDocument::FromText(*text, inJsonPath);
  const OrderedJson& j = in.root();
  SaveData record;
  try {
    record = ReadSaveData(j);
    // Inside the try, so that a value out of range is reported with the input's path just like a
    // field that does not fit.
    CheckRecordRanges(record, LoadContent(ContentFolder()));
  } catch (const SaveDataError& e) {
    throw std::runtime_error(inJsonPath + ": does not fit the save record: " + e.what());
  }
  const engine::SaveFileSettings s = SettingsFor(dataDir);
  engine::SaveFile::Save(kSaveKey, record, kSaveFileName, s);
}

std::string DumpSaveData(const SaveData& data) { return OrderedJson(data).dump(); }

}  // namespace brew
