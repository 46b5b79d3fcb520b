/*
 * Checks which links are let through to the desktop's opener and in what form, without starting a
 * process. The fixture swaps in a spawner that records each argument list in spawned and answers
 * with spawnWorks, so a test can read what OpenLink built and choose whether the start succeeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OpenLink.h"

namespace {

class OpenLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLinkSpawner([this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return spawnWorks;
    });
  }
  // The spawner holds a pointer to this fixture, so it must be removed before the fixture is
  // destroyed.
  void TearDown() override { engine::SetLinkSpawner({}); }
  std::vector<std::vector<std::string>> spawned;
  bool spawnWorks = true;
};

TEST_F(OpenLinkTest, RefusesEverythingButWebLinks) {
  // Other schemes, web schemes without a host, a leading dash or space, and white space or control
  // characters inside the link.
  const char* refused[] = {"",
                           "ftp://example.com/file",
                           "file:///etc/passwd",
                           "javascript:alert(1)",
                           "mailto:someone@example.com",
                           "market://details?id=com.example",
                           "http://",
                           "https:///no-host",
                           "https://?q",
                           "http:example.com",
                           "-http://example.com",
                           " https://example.com",
                           "https://example.com/a b",
                           "https://example.com/\nxdg-open",
                           "https://example.com/\t",
                           "httpx://example.com",
                           "/usr/bin/xdg-open"};
  for (const char* url : refused) {
    // A new capture for each link, so an earlier refusal cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_FALSE(engine::OpenLink(url)) << url;
    EXPECT_TRUE(log.Contains("OpenLink refused")) << url;
  }
  EXPECT_TRUE(spawned.empty());
}

TEST_F(OpenLinkTest, HandsTheLinkAsOneArgumentToTheOpener) {
  const std::string accepted[] = {"https://play.example.com/store/apps/details?id=com.example.witch",
                                  "HTTP://EXAMPLE.COM", "http://example.com:8080/a#b",
                                  // No shell sees it, so this is just an odd path.
                                  "https://example.com/$(touch${IFS}/tmp/x);rm${IFS}-rf~|`id`&&'\"",
                                  "https://ตัวอย่าง.ไทย/หน้า"};
  for (const std::string& url : accepted) {
    spawned.clear();
    EXPECT_TRUE(engine::OpenLink(url)) << url;
    ASSERT_EQ(spawned.size(), 1U) << url;
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_EQ(engine::LinkOpenerArgv(url), spawned[0]);
  }
}

TEST_F(OpenLinkTest, AnOpenerThatCannotStartIsReported) {
  spawnWorks = false;
  engine::LogCapture log;
  EXPECT_FALSE(engine::OpenLink("https://example.com"));
  // Unlike a refused link, this one did reach the spawner, and it was tried only once.
  EXPECT_EQ(spawned.size(), 1U);
  EXPECT_TRUE(log.Contains("could not start xdg-open"));
}

}  // namespace
