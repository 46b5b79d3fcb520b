#include "game/state/SaveTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/storage/SaveFile.h"
#include "game/state/SaveSettings.h"

namespace brew {

namespace {

engine::SaveFileSettings SettingsFor(const std::string& dataDir) {
  engine::SaveFileSettings s = engine::SaveFileSettings::Defaults();
  s.encryptionType = engine::EncryptionType::AES;
  s.encryptionPassword = SavePassword(dataDir);
  s.folder = dataDir;
  return s;
}

}  // namespace

void ExportSave(const std::string& dataDir, const std::string& outJsonPath) {
  const engine::SaveFileSettings s = SettingsFor(dataDir);
  if (!engine::SaveFile::FileExists(kSaveFileName, s)) throw std::runtime_error("no save file in " + dataDir);
  const OrderedJson j = engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, s);
  const std::string text = j.dump(2) + "\n";
  std::ofstream out(outJsonPath, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + outJsonPath);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + outJsonPath);
}

void ImportSave(const std::string& dataDir, const std::string& inJsonPath) {
  std::ifstream in(inJsonPath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + inJsonPath);
  std::ostringstream text;
  text << in.rdbuf();
  OrderedJson j;
  try {
    j = OrderedJson::parse(text.str());
  } catch (const OrderedJson::parse_error& e) {
    throw std::runtime_error(inJsonPath + ": not valid JSON: " + e.what());
  }
  SaveData record;
  try {
    record = ReadSaveData(j);
  } catch (const SaveDataError& e) {
    throw std::runtime_error(inJsonPath + ": does not fit the save record: " + e.what());
  }
  const engine::SaveFileSettings s = SettingsFor(dataDir);
  engine::SaveFile::Save(kSaveKey, record, kSaveFileName, s);
}

std::string DumpSaveData(const SaveData& data) { return OrderedJson(data).dump(); }

}  // namespace brew
