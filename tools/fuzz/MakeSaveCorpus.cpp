// Writes the fuzzer's seed corpus into the folder given: small valid files, sealed and plain, and junk.
// Run from tools/fuzz/run.sh only when the corpus is to be made again: make_save_corpus tools/fuzz/corpus
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFile.h"
#include "tools/fuzz/FuzzShared.h"

int main(int argc, char** argv) {
  using engine::SaveFile;
  using Json = SaveFile::Json;
  // Exactly one argument is taken; anything else prints the usage and returns 2 before a file is
  // written.
  if (argc != 2) {
    std::cerr << "usage: make_save_corpus FOLDER\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  engine::SaveFileSettings plain = engine::SaveFileSettings::Defaults();
  plain.folder = out.string();
  // Copied after the folder is set, so sealed and plain files land in the same place.
  engine::SaveFileSettings aes = plain;
  aes.encryptionType = engine::EncryptionType::AES;
  // The save fuzzer opens files with this same password, so the sealed seeds get past the cipher
  // to the JSON reader.
  aes.encryptionPassword = fuzz::kPassword;

  Json record;
  record["saveDate"] = "2026-01-02 030405";
  record["gold"] = 120;
  record["gem"] = 3;
  record["plots"] =
      Json::array({Json{{"level", 1}, {"seed", "mint"}}, Json{{"level", 0}, {"seed", nullptr}}});
  record["names"] = Json::array({"\u0e41\u0e21\u0e27", "cat", ""});
  record["ratio"] = -0.5;
  // A braced pair that starts with a string becomes a JSON object, so this is {"system": {...}},
  // not an array.
  const Json withRecord{{fuzz::kKey, record}};
  // A valid file without the game's key, for the path where the lookup finds nothing.
  const Json otherKey{{"other", Json{{"x", 1}}}};

  SaveFile::WriteAll(withRecord, "plain_record.pkf", plain);
  SaveFile::WriteAll(otherKey, "plain_other_key.pkf", plain);
  SaveFile::WriteAll(Json::object(), "plain_empty_object.pkf", plain);
  SaveFile::WriteAll(withRecord, "aes_record.pkf", aes);
  SaveFile::WriteAll(otherKey, "aes_other_key.pkf", aes);
  SaveFile::WriteAll(Json::object(), "aes_empty_object.pkf", aes);

  // Reads back the file written above, so it must stay after that write; the junk files below are
  // cut from it.
  const std::string sealed = *engine::AtomicFile::Read(out / "aes_record.pkf");
  engine::AtomicFile::Write(out / "junk_truncated.bin", sealed.substr(0, sealed.size() / 2));
  engine::AtomicFile::Write(out / "junk_header_only.bin", sealed.substr(0, engine::SaveCipher::kHeaderSize));
  // Replaces the first eight bytes, seven letters and a 0x07, and keeps the rest of the sealed
  // file.
  engine::AtomicFile::Write(out / "junk_bad_version.bin", std::string("BRWSAVE\x07", 8) + sealed.substr(8));
  engine::AtomicFile::Write(out / "junk_text.bin", "{\"system\": [1, 2, {\"a\": ");
  engine::AtomicFile::Write(out / "junk_array.json", "[{\"system\": {}}]");
  std::string noise;
  // A fixed formula gives the same bytes on each run: 13, 180, 91 and so on. The odd factor keeps
  // all 96 different.
  for (unsigned i = 0; i < 96; ++i) noise.push_back(static_cast<char>((i * 167u + 13u) & 0xffu));
  engine::AtomicFile::Write(out / "junk_noise.bin", noise);
  std::cout << "seed corpus written to " << out.string() << "\n";
  return 0;
}
