#pragma once
// The fixture of the online services' tests: a fresh data folder, a real WebDAV server, the fixed
// clock and an owner for the callbacks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runner.h"
#include "engine/online/WebDavServices.h"
#include "tests/engine/online/WebDavServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace online_test {

using brew::testing::TempDir;

inline std::string ReadFile(const fs::path& p) { return brew::testing::ReadBytes(p); }
inline void WriteFile(const fs::path& p, const std::string& bytes) { brew::testing::WriteBytes(p, bytes); }

// Every byte value, `repeat` times over, and a mark that makes one payload unlike another.
inline std::string Payload(std::size_t size, char mark) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    s[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(mark)) & 0xFF);
  return s;
}

// The result of one request, filled by its callback.
template <class T>
struct Landing {
  std::optional<engine::OnlineResult<T>> result;
  int calls = 0;
  engine::OnlineCallback<T> Callback() {
    return [this](const engine::OnlineResult<T>& r) {
      result = r;
      ++calls;
    };
  }
};

class OnlineTest : public ::testing::Test {
 protected:
  static engine::WebDavOptions Quick() {
    engine::WebDavOptions o;
    o.connectTimeout = std::chrono::milliseconds(1000);
    o.transferTimeout = std::chrono::milliseconds(2500);
    return o;
  }

  // The test account, on the server's folder /dav/brewhollow/ (made by the first sign-in).
  [[nodiscard]] engine::CloudAccount Account(int port = 0) const {
    return {server.Url("/dav/brewhollow/", port), WebDavServer::kUser, WebDavServer::kPassword,
            WebDavServer::CaFile()};
  }
  std::unique_ptr<engine::WebDavServices> Services(std::optional<engine::CloudAccount> account) {
    return std::make_unique<engine::WebDavServices>(data.path().string(), std::move(account), Quick());
  }

  // One frame of the fixed clock: the result of a request asked before it has landed by its end.
  template <class T>
  engine::OnlineResult<T> Land(Landing<T>& landing) {
    runner.Frame();
    EXPECT_EQ(landing.calls, 1) << "the result lands on the frame after the request, once";
    if (!landing.result)
      return engine::OnlineError{engine::OnlineErrorCode::Cancelled, 0, "the callback did not run"};
    return *landing.result;
  }

  // The whole account sign-in: the flow, then the authentication with its token.
  void SignIn(engine::WebDavServices& services) {
    Landing<void> started;
    services.StartSignIn(false, &owner, started.Callback());
    const auto s = Land(started);
    ASSERT_TRUE(s.ok()) << s.error().ToString();
    Landing<void> signedIn;
    services.SignInWithAccessToken(services.AccessToken(), &owner, signedIn.Callback());
    const auto r = Land(signedIn);
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    ASSERT_TRUE(services.IsSignedIn());
  }

  engine::OnlineResult<void> Upload(engine::WebDavServices& services, const std::string& bytes,
                                    const std::string& key = "system.pkf") {
    Landing<void> saved;
    services.SaveBytes(key, bytes, &owner, saved.Callback());
    return Land(saved);
  }
  engine::OnlineResult<std::vector<engine::CloudFileItem>> List(engine::WebDavServices& services) {
    Landing<std::vector<engine::CloudFileItem>> listed;
    services.ListAll(&owner, listed.Callback());
    return Land(listed);
  }
  engine::OnlineResult<std::string> Download(engine::WebDavServices& services,
                                             const std::string& key = "system.pkf") {
    Landing<std::string> loaded;
    services.LoadBytes(key, &owner, loaded.Callback());
    return Land(loaded);
  }

  [[nodiscard]] fs::path CloudFolder() const { return server.root() / "dav" / "brewhollow"; }

  brew::testing::ScopedEnv url{"BREWHOLLOW_CLOUD_URL", std::nullopt};
  brew::testing::ScopedEnv user{"BREWHOLLOW_CLOUD_USER", std::nullopt};
  brew::testing::ScopedEnv password{"BREWHOLLOW_CLOUD_PASSWORD", std::nullopt};
  brew::testing::ScopedEnv caFile{"BREWHOLLOW_CLOUD_CA_FILE", std::nullopt};
  TempDir data;
  WebDavServer server;
  engine::Runner runner;
  engine::Object owner;
  engine::LogCapture log;
};

}  // namespace online_test
