// The cloud account: its settings, its folder address and the names of cloud files.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/online/CloudAccount.h"
#include "tests/engine/online/OnlineTestSupport.h"

namespace online_test {
namespace {

using brew::testing::ScopedEnv;

TEST(CloudFolderUrl, TakesAnHttpsFolderAndEndsItWithASlash) {
  const struct {
    const char* url;
    const char* folder;  // nullptr: refused
  } cases[] = {
      {"https://cloud.example/remote.php/dav/files/wren/Brewhollow",
       "https://cloud.example/remote.php/dav/files/wren/Brewhollow/"},
      {"https://cloud.example:8443/dav/", "https://cloud.example:8443/dav/"},
      {"https://cloud.example", "https://cloud.example/"},
      {"HTTPS://cloud.example/a%20b", "https://cloud.example/a%20b/"},
      {"http://cloud.example/dav/", nullptr},  // the password would travel in the clear
      {"ftp://cloud.example/dav/", nullptr},
      {"https://wren:secret@cloud.example/dav/", nullptr},
      {"https://wren@cloud.example/dav/", nullptr},
      {"https://cloud.example/dav/?a=1", nullptr},
      {"https://cloud.example/dav/#top", nullptr},
      {"cloud.example/dav/", nullptr},
      {"https://cloud example/dav/", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto r = engine::CloudFolderUrl(c.url);
    ASSERT_EQ(r.ok(), c.folder != nullptr) << (r.ok() ? r.value() : r.error().ToString());
    if (r.ok()) {
      EXPECT_EQ(r.value(), c.folder);
    } else {
      EXPECT_EQ(r.error().code, engine::OnlineErrorCode::InvalidAccount);
      EXPECT_EQ(r.error().message.find("secret"), std::string::npos);
    }
  }
}

TEST(CloudFileName, IsAPlainFileNameAndIsEncodedAsOneSegment) {
  for (const char* good : {"system.pkf", "a b", "ünïcode.pkf", ".hidden"})
    EXPECT_TRUE(engine::CheckCloudFileName(good).ok()) << good;
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there", "nul\x7f"})
    EXPECT_FALSE(engine::CheckCloudFileName(bad).ok()) << bad;
  EXPECT_FALSE(engine::CheckCloudFileName(std::string(256, 'a')).ok());
  EXPECT_EQ(engine::EncodePathSegment("system.pkf"), "system.pkf");
  EXPECT_EQ(engine::EncodePathSegment("a b#?%/~_-"), "a%20b%23%3F%25%2F~_-");
  EXPECT_EQ(engine::EncodePathSegment("\xC3\xBC"), "%C3%BC");
}

class CloudAccountSettings : public ::testing::Test {
 protected:
  void Config(const std::string& text) { WriteFile(data.path() / "config.json", text); }
  [[nodiscard]] std::optional<engine::CloudAccount> Read() const {
    return engine::CloudAccountFromSettings(data.path().string());
  }

  ScopedEnv url{"BREWHOLLOW_CLOUD_URL", std::nullopt};
  ScopedEnv user{"BREWHOLLOW_CLOUD_USER", std::nullopt};
  ScopedEnv password{"BREWHOLLOW_CLOUD_PASSWORD", std::nullopt};
  ScopedEnv caFile{"BREWHOLLOW_CLOUD_CA_FILE", std::nullopt};
  TempDir data;
};

TEST_F(CloudAccountSettings, TheEnvironmentGoesBeforeConfigJson) {
  EXPECT_FALSE(Read()) << "no account without settings";
  Config(
      R"({"cloudUrl":"https://c.example/dav/","cloudUser":"wren","cloudPassword":"fromfile","cloudCaFile":"/ca.pem","savePassword":"x"})");
  EXPECT_EQ(Read(), (engine::CloudAccount{"https://c.example/dav/", "wren", "fromfile", "/ca.pem"}));
  {
    ScopedEnv p("BREWHOLLOW_CLOUD_PASSWORD", "fromenv");
    ScopedEnv u("BREWHOLLOW_CLOUD_URL", "https://other.example/");
    ScopedEnv empty("BREWHOLLOW_CLOUD_USER", "");  // counts as unset
    EXPECT_EQ(Read(), (engine::CloudAccount{"https://other.example/", "wren", "fromenv", "/ca.pem"}));
  }
  Config(R"({"cloudUrl":"https://c.example/dav/","cloudUser":"wren"})");
  EXPECT_FALSE(Read()) << "an account needs its password";
  ScopedEnv p("BREWHOLLOW_CLOUD_PASSWORD", "fromenv");
  EXPECT_EQ(Read(), (engine::CloudAccount{"https://c.example/dav/", "wren", "fromenv", ""}));
}

TEST_F(CloudAccountSettings, ABrokenSettingIsWarnedAboutWithoutItsValue) {
  const struct {
    const char* config;
    const char* warning;
  } cases[] = {
      {"not json", "is not a JSON object"},
      {R"({"cloudUrl":"https://c.example/","cloudUser":"wren","cloudPassword":42})",
       "\"cloudPassword\" that is not"},
      {R"({"cloudUrl":"https://c.example/","cloudUser":["wren"],"cloudPassword":"hidden-value"})",
       "\"cloudUser\" that is not"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    Config(c.config);
    engine::LogCapture log;
    EXPECT_FALSE(Read());
    EXPECT_TRUE(log.Contains(c.warning));
    EXPECT_TRUE(log.Contains((data.path() / "config.json").string()));
    EXPECT_FALSE(log.Contains("hidden-value"));
    EXPECT_EQ(log.lines.size(), 1U) << "the file is read and warned about once";
  }
}

}  // namespace
}  // namespace online_test
