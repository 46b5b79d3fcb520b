/*
 * Drives SaveFile against real files in a test data folder and checks both what the calls return
 * and which bytes end up on disk. Tests of shared behaviour run once in plain mode and once in AES
 * mode, while others build damaged, foreign or unreadable files and expect a SaveFileError or a
 * copy kept aside. SaveFile carries memory of its last read or write from call to call, so the
 * later tests put a chosen history before the save they measure. Files changed behind its back are
 * written with WriteBytes, often using SaveCipher directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFile.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::EncryptionType;
using engine::SaveFile;
using engine::SaveFileError;
using engine::SaveFileSettings;
using Json = SaveFile::Json;
using storage_test::ReadBytes;
using storage_test::WriteBytes;
using storage_test::fs::path;

// The default password of Aes(). ExpectRefused also searches error messages for it, so a test that
// uses another password is not covered by that search unless its text is added there.
constexpr const char* kPassword = "grovemeadowpin";

SaveFileSettings Aes(const std::string& password = kPassword) {
  SaveFileSettings s = SaveFileSettings::Defaults();
  s.encryptionType = EncryptionType::AES;
  s.encryptionPassword = password;
  return s;
}

// A record shaped like the game's: nested objects whose keys are not in sorted order, lists, text.
Json Record() {
  // Insertion order matters: "zeta" comes before "alpha", so a container that sorts its keys would
  // change the dumped text. The gold amount does not fit in 32 bits, and 0.25 is exact in binary,
  // so both can be compared for equality after a round trip.
  Json j;
  j["zeta"] = 1;
  j["alpha"] = "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35 \"quoted\"\n";
  j["money"] = Json{{"gold", 1234567890123LL}, {"gem", 12}, {"bonus", 0.25}};
  j["plots"] = Json::array({Json{{"level", 2}, {"item", nullptr}}, Json{{"level", 0}, {"item", "mint"}}});
  j["flags"] = Json{{"tutorial", true}, {"cloud", false}};
  j["empty"] = Json::object();
  return j;
}

// Returns the keys in iteration order, without sorting, so comparing the result with a list checks
// order as well as content.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : object.items()) keys.push_back(k);
  return keys;
}

class SaveFileTest : public storage_test::StorageTest {
 protected:
  // The full path that the bare name "system.pkf" resolves to under the default folder. Tests hand
  // the name to SaveFile and use this path to look at or change the bytes directly.
  [[nodiscard]] std::string File() const { return (data.path() / "system.pkf").string(); }
};

// --- Round trips, in both modes ------------------------------------------------------------------

class SaveFileModes : public SaveFileTest, public ::testing::WithParamInterface<EncryptionType> {
 protected:
  // Both modes keep the default folder, so File() points at the right file in either.
  [[nodiscard]] SaveFileSettings Settings() const {
    return GetParam() == EncryptionType::AES ? Aes() : SaveFileSettings::Defaults();
  }
};

TEST_P(SaveFileModes, NestedRecordRoundTripsWithItsKeyOrder) {
  SaveFile::SaveJson("system", Record(), "system.pkf", Settings());
  const Json loaded = SaveFile::LoadJson("system", "system.pkf", Settings());
  EXPECT_EQ(loaded, Record());
  EXPECT_EQ(loaded.dump(), Record().dump());  // same text: same key order at every level
  EXPECT_EQ(Keys(loaded), (std::vector<std::string>{"zeta", "alpha", "money", "plots", "flags", "empty"}));
  EXPECT_EQ(Keys(loaded["money"]), (std::vector<std::string>{"gold", "gem", "bonus"}));
}

TEST_P(SaveFileModes, ReplacingAKeyKeepsTheOthersInPlace) {
  SaveFile::SaveJson("a", 1, "system.pkf", Settings());
  SaveFile::SaveJson("b", Record(), "system.pkf", Settings());
  SaveFile::SaveJson("c", "three", "system.pkf", Settings());
  // "b" is written again after "c" exists. Removing and re-adding the key would give a, c, b; the
  // expected order is a, b, c.
  SaveFile::SaveJson("b", Json{{"replaced", true}}, "system.pkf", Settings());
  const Json all = SaveFile::ReadAll("system.pkf", Settings());
  EXPECT_EQ(Keys(all), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(all["a"], 1);
  EXPECT_EQ(all["b"], (Json{{"replaced", true}}));
  EXPECT_EQ(all["c"], "three");
}

TEST_P(SaveFileModes, KeyExistsAndMissingKeys) {
  EXPECT_FALSE(SaveFile::FileExists("system.pkf", Settings()));
  // With no file, KeyExists answers false, whereas LoadJson and ReadAll throw. A caller can
  // therefore ask about a key before the first save.
  EXPECT_FALSE(SaveFile::KeyExists("system", "system.pkf", Settings()));
  SaveFile::SaveJson("other", 5, "system.pkf", Settings());
  EXPECT_TRUE(SaveFile::FileExists("system.pkf", Settings()));
  EXPECT_FALSE(SaveFile::KeyExists("system", "system.pkf", Settings()));
  EXPECT_TRUE(SaveFile::KeyExists("other", "system.pkf", Settings()));
  // A plain EXPECT_THROW could not look at the message, which has to name the missing key in
  // quotes.
  try {
    SaveFile::LoadJson("system", "system.pkf", Settings());
    FAIL() << "loaded a missing key";
  } catch (const SaveFileError& e) {
    EXPECT_NE(std::string(e.what()).find("\"system\""), std::string::npos) << e.what();
  }
}

TEST_P(SaveFileModes, WriteAllAndReadAllMoveTheWholeObject) {
  SaveFile::WriteAll(Record(), "system.pkf", Settings());
  EXPECT_EQ(SaveFile::ReadAll("system.pkf", Settings()).dump(), Record().dump());
  EXPECT_THROW(SaveFile::WriteAll(Json::array({1}), "system.pkf", Settings()), SaveFileError);
  EXPECT_THROW(SaveFile::ReadAll("missing.pkf", Settings()), SaveFileError);
  EXPECT_THROW(SaveFile::LoadJson("system", "missing.pkf", Settings()), SaveFileError);
}

TEST_P(SaveFileModes, AValueThatCannotBeWrittenLeavesTheFileAsItWas) {
  SaveFile::SaveJson("system", Record(), "system.pkf", Settings());
  const std::string before = ReadBytes(File());
  // The byte 0xff is not valid UTF-8, so the value cannot be turned into JSON text. The old file
  // must survive byte for byte; in AES mode even rewriting the same content would show, because
  // each write uses a fresh iv.
  EXPECT_THROW(SaveFile::SaveJson("system", std::string("bad \xff utf-8"), "system.pkf", Settings()),
               SaveFileError);
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST_P(SaveFileModes, WritesLeaveNoTemporaryFiles) {
  for (int i = 0; i < 3; ++i) SaveFile::SaveJson("k" + std::to_string(i), i, "system.pkf", Settings());
  std::vector<std::string> names;
  for (const auto& e : storage_test::fs::directory_iterator(data.path()))
    names.push_back(e.path().filename());
  // Comparing the whole directory listing catches a leftover under whatever name it was given,
  // with no need to know how temporary files are called.
  EXPECT_EQ(names, std::vector<std::string>{"system.pkf"});
}

// "No file" is only ever a missing file: one that is there but cannot be reached is an error.
TEST_P(SaveFileModes, TryReadAllTellsNoFileFromAFileThatCannotBeReached) {
  EXPECT_EQ(SaveFile::TryReadAll("system.pkf", Settings()), std::nullopt);
  SaveFile::SaveJson("system", Record(), "system.pkf", Settings());
  EXPECT_EQ(SaveFile::TryReadAll("system.pkf", Settings()), (Json{{"system", Record()}}));

  // The folder setting names a regular file, so the path runs through something that is not a
  // directory. The system reports that differently from a missing file, and it must not be read as
  // "no save yet".
  SaveFileSettings behindAFile = Settings();
  behindAFile.folder = (data.path() / "plain").string();
  WriteBytes(data.path() / "plain", "x");
  EXPECT_THROW(SaveFile::TryReadAll("system.pkf", behindAFile), SaveFileError);
  // A fifo exists but is not a regular file, and an ordinary open for reading would wait for a
  // writer. The check at the end shows that the refused save did not replace it either.
  ASSERT_EQ(::mkfifo((data.path() / "fifo.pkf").c_str(), 0600), 0);
  EXPECT_THROW(SaveFile::TryReadAll("fifo.pkf", Settings()), SaveFileError);
  EXPECT_THROW(SaveFile::SaveJson("system", 1, "fifo.pkf", Settings()), SaveFileError);
  EXPECT_TRUE(storage_test::fs::is_fifo(data.path() / "fifo.pkf"));
}

// The lambda gives each run a readable suffix, such as
// Modes/SaveFileModes.KeyExistsAndMissingKeys/Aes. GoogleTest requires these suffixes to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, SaveFileModes, ::testing::Values(EncryptionType::None, EncryptionType::AES),
                         [](const auto& p) { return p.param == EncryptionType::AES ? "Aes" : "Plain"; });

// --- Typed graphs --------------------------------------------------------------------------------

struct Person {
  std::string kind;
  int table = 0;
  std::map<std::string, int> wants;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the same namespace as Person.
void to_json(Json& j, const Person& p) { j = Json{{"kind", p.kind}, {"table", p.table}, {"wants", p.wants}}; }
void from_json(const Json& j, Person& p) {
  // at() throws on a missing key instead of leaving the default in place. The test that loads a
  // person without "table" relies on this.
  j.at("kind").get_to(p.kind);
  j.at("table").get_to(p.table);
  j.at("wants").get_to(p.wants);
}

TEST_F(SaveFileTest, TypedGraphsRoundTrip) {
  const std::vector<Person> people{{"witch", 2, {{"mint", 1}, {"ash", 3}}}, {"cat", 0, {}}};
  SaveFile::Save("people", people, "system.pkf", Aes());
  const auto back = SaveFile::Load<std::vector<Person>>("people", "system.pkf", Aes());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].kind, "witch");
  EXPECT_EQ(back[0].wants, people[0].wants);
  EXPECT_EQ(back[1].table, 0);
}

TEST_F(SaveFileTest, LoadingIntoATypeThatDoesNotFitThrows) {
  SaveFile::SaveJson("text", "not a number", "system.pkf", Aes());
  SaveFile::SaveJson("person", Json{{"kind", "witch"}}, "system.pkf", Aes());  // no "table"
  SaveFile::SaveJson("list", Json::array({1, "two"}), "system.pkf", Aes());
  // The four loads fail at different depths: a string where a number is wanted, an object lacking
  // a field, a list whose second element does not fit, and a key that is not there. The caller
  // sees SaveFileError for each, not the JSON library's own exception.
  EXPECT_THROW(SaveFile::Load<int>("text", "system.pkf", Aes()), SaveFileError);
  EXPECT_THROW(SaveFile::Load<Person>("person", "system.pkf", Aes()), SaveFileError);
  EXPECT_THROW(SaveFile::Load<std::vector<int>>("list", "system.pkf", Aes()), SaveFileError);
  EXPECT_THROW(SaveFile::Load<int>("absent", "system.pkf", Aes()), SaveFileError);
}

// --- The encrypted file --------------------------------------------------------------------------

TEST_F(SaveFileTest, EncryptedFileLayout) {
  SaveFile::WriteAll(Record(), "system.pkf", Aes());
  const std::string bytes = ReadBytes(File());
  const std::string text = Record().dump();
  EXPECT_EQ(bytes.substr(0, 8), std::string("BRWSAVE\x01", 8));
  // Magic, version, salt, iv, text and tag. The overhead is 52 bytes in all, and the body is
  // exactly as long as the JSON text because GCM does not pad.
  EXPECT_EQ(bytes.size(), 7 + 1 + 16 + 12 + text.size() + 16);
  EXPECT_EQ(bytes.find("alpha"), std::string::npos);  // no plain text inside
  // A fresh iv each write: the same content never gives the same bytes.
  SaveFile::WriteAll(Record(), "system.pkf", Aes());
  EXPECT_NE(ReadBytes(File()), bytes);
}

TEST_F(SaveFileTest, PlainFileIsTheJsonText) {
  SaveFile::WriteAll(Record(), "system.pkf");
  // No header and no final newline: the file is the dump and nothing more.
  EXPECT_EQ(ReadBytes(File()), Record().dump());
}

TEST_F(SaveFileTest, AesWithoutAPasswordWritesNothing) {
  EXPECT_THROW(SaveFile::SaveJson("system", 1, "system.pkf", Aes("")), SaveFileError);
  // The refusal must come before the file is created; an empty file left behind would later count
  // as a damaged save.
  EXPECT_FALSE(storage_test::fs::exists(File()));
}

TEST_F(SaveFileTest, ModesDoNotReadEachOthersFiles) {
  SaveFile::WriteAll(Record(), "sealed.pkf", Aes());
  SaveFile::WriteAll(Record(), "plain.pkf");
  EXPECT_THROW(SaveFile::ReadAll("sealed.pkf"), SaveFileError);
  EXPECT_THROW(SaveFile::ReadAll("plain.pkf", Aes()), SaveFileError);
}

// Every damaged or foreign file fails to load with SaveFileError, names no password, and stays as it was.
class DamagedSaveFile : public SaveFileTest {
 protected:
  // Writes the bytes, then tries four reading calls on them. KeyExists has to throw too, since
  // false would tell the caller that the key is merely absent. Each message must give the full
  // path and neither password. A failure is recorded without stopping, so one run shows which of
  // the calls accepted the file; an exception of another type escapes the catch and fails the
  // test.
  void ExpectRefused(const std::string& bytes, const SaveFileSettings& settings, const std::string& what) {
    SCOPED_TRACE(what);
    WriteBytes(File(), bytes);
    const auto check = [&](const auto& call) {
      try {
        call();
        ADD_FAILURE() << "accepted";
      } catch (const SaveFileError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find(kPassword), std::string::npos) << message;
        EXPECT_EQ(message.find("wrongpassword"), std::string::npos) << message;
        EXPECT_NE(message.find(File()), std::string::npos) << message;
      }
    };
    check([&] { SaveFile::LoadJson("system", "system.pkf", settings); });
    check([&] { SaveFile::KeyExists("system", "system.pkf", settings); });
    check([&] { SaveFile::ReadAll("system.pkf", settings); });
    check([&] { SaveFile::TryReadAll("system.pkf", settings); });
    // Reading must not repair, move or delete a bad file; only a save may put it aside.
    EXPECT_EQ(ReadBytes(File()), bytes);
  }

  // Returns the bytes of a good AES file for the caller to damage. ExpectRefused writes its own
  // bytes over the file each time, so the damage does not add up.
  std::string Sealed() {
    SaveFile::SaveJson("system", Record(), "system.pkf", Aes());
    return ReadBytes(File());
  }
};

TEST_F(DamagedSaveFile, WrongPassword) {
  const std::string good = Sealed();
  ExpectRefused(good, Aes("wrongpassword"), "wrong password");
  ExpectRefused(good, Aes(std::string(kPassword) + "x"), "longer password");
  // Works because ExpectRefused wrote the good bytes back both times and only the password was
  // wrong.
  EXPECT_EQ(SaveFile::LoadJson("system", "system.pkf", Aes()), Record());  // the right one still opens it
}

TEST_F(DamagedSaveFile, OneFlippedBitAnywhere) {
  const std::string good = Sealed();
  const std::size_t n = good.size();
  // The first and last byte of each region, plus points within the body: magic 0 to 6, version 7,
  // salt 8 to 23, iv 24 to 35, body 36 to n - 17, tag from n - 16. Twelve positions with the
  // lowest and highest bit give 24 damaged files. A new header field would shift these offsets.
  const std::vector<std::pair<std::size_t, const char*>> positions{
      {0, "magic"},      {6, "magic end"},     {7, "version"},  {8, "salt"},
      {23, "salt end"},  {24, "iv"},           {35, "iv end"},  {36, "body"},
      {36 + 40, "body"}, {n - 17, "body end"}, {n - 16, "tag"}, {n - 1, "tag end"}};
  for (const auto& [at, part] : positions) {
    for (const int bit : {0, 7}) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ (1 << bit));
      ExpectRefused(bad, Aes(),
                    std::string(part) + " byte " + std::to_string(at) + " bit " + std::to_string(bit));
    }
  }
}

TEST_F(DamagedSaveFile, Truncated) {
  const std::string good = Sealed();
  // The lengths sit on the edges of the layout: 7 lacks the version, 8 ends before the salt, 35
  // cuts the iv by one byte and 51 is one short of the 52-byte minimum. At 52 there is room for a
  // header, an empty body and a tag, so length alone cannot refuse it; the tag has to.
  for (const std::size_t length :
       {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{35}, std::size_t{36}, std::size_t{51},
        std::size_t{52}, good.size() / 2, good.size() - 1})
    ExpectRefused(good.substr(0, length), Aes(), "length " + std::to_string(length));
  ExpectRefused(good + '\0', Aes(), "one byte added");
}

TEST_F(DamagedSaveFile, EmptyAndForeignBytes) {
  // A fixed seed makes the noise the same on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string noise(200, '\0');
  for (char& c : noise) c = static_cast<char>(rng() & 0xff);
  const std::string header = std::string("BRWSAVE\x01", 8);
  ExpectRefused("", Aes(), "empty, AES");
  ExpectRefused("", {}, "empty, plain");
  ExpectRefused(noise, Aes(), "random bytes");
  // At 208 bytes with a correct start, this passes any check of length or magic and is left to the
  // authentication tag.
  ExpectRefused(header + noise, Aes(), "random bytes after a good header");
  ExpectRefused(std::string("BRWSAVE\x02", 8) + noise, Aes(), "unknown version");
  ExpectRefused(Record().dump(), Aes(), "plain JSON read as AES");
  // A mix of text that does not parse and text that parses to something other than an object. The
  // quoted "system" equals the key being looked up, yet it is still only a string.
  for (const char* text : {"{", "[1, 2]", "null", "\"system\"", "{\"system\": 1} trailing", "\xff\xfe"})
    ExpectRefused(text, {}, std::string("plain: ") + text);
  ExpectRefused(noise, {}, "plain: random bytes");
}

TEST_F(DamagedSaveFile, AnEncryptedBodyThatIsNotAnObjectIsRefused) {
  // Sealed correctly, but what it holds is not a JSON object of keys.
  for (const char* text : {"[1]", "42", "not json"})
    ExpectRefused(engine::SaveCipher::Seal(text, kPassword), Aes(), text);
}

// --- Saving over a file these settings cannot read -----------------------------------------------

TEST_F(SaveFileTest, SavingOverAnUnreadableFileKeepsItsBytesAside) {
  SaveFile::SaveJson("system", Record(), "system.pkf", Aes("an old password"));
  const std::string old = ReadBytes(File());
  // Created after the first save, so the single expected line can only come from the save that put
  // the old file aside.
  engine::LogCapture log;
  SaveFile::SaveJson("system", Json{{"fresh", 1}}, "system.pkf", Aes());
  EXPECT_EQ(ReadBytes(File() + ".unreadable"), old);
  // The new file starts from nothing: the old keys live on only in the copy.
  EXPECT_EQ(Keys(SaveFile::ReadAll("system.pkf", Aes())), std::vector<std::string>{"system"});
  EXPECT_EQ(SaveFile::LoadJson("system", "system.pkf", Aes()), (Json{{"fresh", 1}}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(File() + ".unreadable"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[0].find(kPassword), std::string::npos);
  // The kept copy still opens with its own password.
  EXPECT_EQ(SaveFile::LoadJson("system", "system.pkf.unreadable", Aes("an old password")), Record());
}

TEST_F(SaveFileTest, SavingOverAnUnreadableFileThatCannotBeKeptChangesNothing) {
  WriteBytes(File(), "garbage");
  // A directory stands where the copy should go, and its child keeps it from being removed as an
  // empty one. The save must then give up, because going on would destroy the only copy of the old
  // bytes.
  storage_test::fs::create_directories(File() + ".unreadable/blocker");  // the copy cannot be written
  EXPECT_THROW(SaveFile::SaveJson("system", 1, "system.pkf", Aes()), SaveFileError);
  EXPECT_EQ(ReadBytes(File()), "garbage");
}

// A save reuses what this process last read or wrote only while the file still holds exactly those
// bytes under the same settings; every other change is seen as if nothing were remembered.
TEST_F(SaveFileTest, ASaveSeesEveryChangeMadeSinceTheFileWasLastReadOrWritten) {
  struct Case {
    std::string name;
    std::function<void()> change;
    // Used for the measured save only; the setup save is under Aes() in each case. That is how
    // "another password" and "no encryption" leave the bytes alone and still make the file
    // unreadable to the save.
    SaveFileSettings settings;
    std::vector<std::string> keys;  // of the file after the save of "fresh"
    bool keptAside;
  };
  // Seals outside SaveFile, so what SaveFile remembers becomes stale. The root is captured by
  // value because the function runs long after the argument has gone.
  const auto replaceWith = [this](const Json& root) {
    return [this, root] { WriteBytes(File(), engine::SaveCipher::Seal(root.dump(), kPassword)); };
  };
  const std::vector<Case> cases{
      {"nothing", [] {}, Aes(), {"system", "fresh"}, false},
      {"after a load",
       [] { (void)SaveFile::ReadAll("system.pkf", Aes()); },
       Aes(),
       {"system", "fresh"},
       false},
      {"another writer's keys", replaceWith(Json{{"other", 1}}), Aes(), {"other", "fresh"}, false},
      {"damaged in place, same size",
       [this] {
         std::string bytes = ReadBytes(File());
         // The middle byte falls in the encrypted body: with 200 bytes of text the file has 252,
         // and byte 126 lies between 36 and 235. Size stays equal, so only a comparison of content
         // can notice the change.
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
         WriteBytes(File(), bytes);
       },
       Aes(),
       {"fresh"},
       true},
      {"another password", [] {}, Aes("another password"), {"fresh"}, true},
      {"no encryption", [] {}, SaveFileSettings::Defaults(), {"fresh"}, true},
      {"after a value that could not be written",
       [] { EXPECT_ANY_THROW(SaveFile::SaveJson("bad", std::string("\xff"), "system.pkf", Aes())); },
       Aes(),
       {"system", "fresh"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder. A copy left by an earlier case would make a later one look as if
    // it had kept its file aside.
    storage_test::fs::remove(File());
    storage_test::fs::remove(File() + ".unreadable");
    SaveFile::SaveJson("system", Record(), "system.pkf", Aes());
    c.change();
    // Read after the change, since the copy must hold the bytes the save found, damage included.
    const std::string before = ReadBytes(File());
    engine::LogCapture log;
    SaveFile::SaveJson("fresh", 2, "system.pkf", c.settings);
    EXPECT_EQ(Keys(SaveFile::ReadAll("system.pkf", c.settings)), c.keys);
    EXPECT_EQ(storage_test::fs::exists(File() + ".unreadable"), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(ReadBytes(File() + ".unreadable"), before);
    }
  }
}

// A save of a value's text writes the very file a save of the value writes, whatever the file held
// and whatever this process last read or wrote of it; and so does the next save after it.
TEST_F(SaveFileTest, ASaveOfAValuesTextWritesWhatASaveOfTheValueWrites) {
  // Writes a valid file without going through SaveFile, so the save under test meets content that
  // SaveFile did not write.
  const auto sealed = [this](const Json& root, const std::string& password = kPassword) {
    WriteBytes(File(), engine::SaveCipher::Seal(root.dump(), password));
  };
  const Json alone{{"system", Record()}};
  // Each entry prepares the file and SaveFile's memory of it before the saves are compared. Those
  // that call RememberSingleKey pass it the text just read and the name of its one key. With
  // "other" as that key, saving "system" has to add a second key, not replace the first.
  const std::vector<std::pair<std::string, std::function<void()>>> histories{
      {"no file", [] {}},
      {"this key alone, saved", [] { SaveFile::SaveJson("system", Record(), "system.pkf", Aes()); }},
      {"this key alone, saved as text",
       [] { SaveFile::SaveJsonText("system", Record().dump(), "system.pkf", Aes()); }},
      {"this key alone, read",
       [&] {
         sealed(alone);
         (void)SaveFile::ReadAll("system.pkf", Aes());
       }},
      {"this key alone, read as text",
       [&] {
         sealed(alone);
         SaveFile::RememberSingleKey(*SaveFile::TryReadText("system.pkf", Aes()), "system", Aes());
       }},
      {"another key alone, read as text",
       [&] {
         sealed(Json{{"other", 1}});
         SaveFile::RememberSingleKey(*SaveFile::TryReadText("system.pkf", Aes()), "other", Aes());
       }},
      {"other keys around it, saved",
       [] {
         SaveFile::SaveJson("before", 1, "system.pkf", Aes());
         // Puts "system" between two other keys, so a save that wrote its key alone, or moved it
         // to the end, would give a different text.
         SaveFile::SaveJson("system", Record(), "system.pkf", Aes());
         SaveFile::SaveJson("after", "x", "system.pkf", Aes());
       }},
      {"this key alone saved, then other keys written behind its back",
       [&] {
         SaveFile::SaveJsonText("system", Record().dump(), "system.pkf", Aes());
         // Comes after the save on purpose: SaveFile still remembers a file with one key while the
         // disk now holds two, in another order.
         sealed(Json{{"other", 1}, {"system", 2}});
       }},
      {"this key alone saved, then damaged",
       [this] {
         SaveFile::SaveJsonText("system", Record().dump(), "system.pkf", Aes());
         std::string bytes = ReadBytes(File());
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
         WriteBytes(File(), bytes);
       }},
      {"this key alone, under another password",
       [] { SaveFile::SaveJsonText("system", Record().dump(), "system.pkf", Aes("another password")); }},
      {"not encrypted", [] { SaveFile::SaveJsonText("system", Record().dump(), "system.pkf"); }},
  };
  // Differs from Record(), so the first save really changes the value, and the second save then
  // follows directly on a file written by the method under test.
  const Json first{{"fresh", 1}, {"list", Json::array({1, 2.5, "x", nullptr})}};
  struct Outcome {
    std::string first, second;  // the file's text after each save
    bool keptAside = false, asideIsTheOldFile = false;
    std::vector<std::string> log;
  };
  // Plays one history from an empty folder, then saves twice by the chosen method. The log capture
  // starts after the history, so only lines from the two saves are compared.
  const auto run = [&](const std::function<void()>& history, bool asText) {
    const auto save = [&](const Json& value) {
      if (asText)
        SaveFile::SaveJsonText("system", value.dump(), "system.pkf", Aes());
      else
        SaveFile::SaveJson("system", value, "system.pkf", Aes());
    };
    storage_test::fs::remove(File());
    storage_test::fs::remove(File() + ".unreadable");
    history();
    const std::string before = storage_test::fs::exists(File()) ? ReadBytes(File()) : "";
    Outcome out;
    engine::LogCapture log;
    save(first);
    out.first = SaveFile::TryReadText("system.pkf", Aes())->text;
    out.keptAside = storage_test::fs::exists(File() + ".unreadable");
    // Compared with the old bytes inside the same run; two runs seal with different ivs, so their
    // files cannot be compared byte for byte.
    out.asideIsTheOldFile = out.keptAside && ReadBytes(File() + ".unreadable") == before;
    save(Record());
    out.second = SaveFile::TryReadText("system.pkf", Aes())->text;
    for (const std::string& line : log.lines) out.log.push_back(line);
    return out;
  };
  for (const auto& [name, history] : histories) {
    SCOPED_TRACE(name);
    const Outcome document = run(history, false);
    // The history is played again, so both methods start from the same content and the same
    // remembered state.
    const Outcome text = run(history, true);
    EXPECT_EQ(text.first, document.first);
    EXPECT_EQ(text.second, document.second);
    EXPECT_EQ(text.keptAside, document.keptAside);
    EXPECT_EQ(text.asideIsTheOldFile, document.asideIsTheOldFile);
    EXPECT_EQ(text.log, document.log);
    // Two equal results could still be equally wrong; this ties the text to the value that was
    // saved.
    EXPECT_EQ(Json::parse(text.second)["system"], Record());
  }
}

// --- Where files are -----------------------------------------------------------------------------

TEST_F(SaveFileTest, DefaultFileIsSystemPkfInTheDataFolder) {
  EXPECT_EQ(SaveFile::DefaultFilePath(), File());
  EXPECT_EQ(SaveFile::Resolve("system.pkf"), SaveFile::DefaultFilePath());
  // The game's existence check by name and the cloud copy's full path reach the same file.
  SaveFile::SaveJson("system", 1, SaveFile::DefaultFilePath(), Aes());
  // Existence is answered under plain settings although the file is encrypted, so the check does
  // not depend on being able to read the content.
  EXPECT_TRUE(SaveFile::FileExists("system.pkf", SaveFileSettings::Defaults()));
  EXPECT_TRUE(SaveFile::KeyExists("system", "system.pkf", Aes()));
}

TEST_F(SaveFileTest, ResolveNames) {
  const std::string base = data.path().string();
  // Names are tidied and then placed under the data folder, while absolute paths are tidied and
  // kept. Stepping out of "sub" is fine as long as the result stays inside: "./sub/../b.pkf"
  // becomes b.pkf in the folder.
  const std::vector<std::pair<std::string, std::string>> good{
      {"system.pkf", base + "/system.pkf"}, {"sub/a.pkf", base + "/sub/a.pkf"},
      {"./sub/../b.pkf", base + "/b.pkf"},  {"/abs/dir/../x.pkf", "/abs/x.pkf"},
      {"/abs//y.pkf", "/abs/y.pkf"},
  };
  for (const auto& [name, expected] : good) EXPECT_EQ(SaveFile::Resolve(name), expected) << name;
  // These either leave the folder or name no file. "a/../../x.pkf" tidies to "../x.pkf", "a/.." is
  // the folder itself, and a trailing slash leaves the file name empty even in an absolute path.
  for (const char* bad : {"", "..", "../x.pkf", "a/../../x.pkf", "sub/", ".", "a/..", "/abs/dir/"})
    EXPECT_THROW(SaveFile::Resolve(bad), SaveFileError) << bad;

  SaveFileSettings inFolder;
  inFolder.folder = (data.path() / "other").string();
  EXPECT_EQ(SaveFile::Resolve("a.pkf", inFolder), base + "/other/a.pkf");
  // The limit is the folder in the settings, not the data folder: this name would land in the data
  // folder and is still refused.
  EXPECT_THROW(SaveFile::Resolve("../a.pkf", inFolder), SaveFileError);
  // Nothing in this test creates "other" beforehand, so the save has to make the folder itself.
  SaveFile::SaveJson("k", 1, "a.pkf", inFolder);
  EXPECT_TRUE(storage_test::fs::exists(data.path() / "other" / "a.pkf"));
}

}  // namespace
