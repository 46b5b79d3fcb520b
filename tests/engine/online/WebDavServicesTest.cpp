// The online services against a real WebDAV server (lighttpd with mod_webdav over TLS).
#include <sys/stat.h>
#include <utime.h>

#include <chrono>

#include "engine/core/MainThread.h"
#include "tests/engine/online/LoopbackRelay.h"
#include "tests/engine/online/OnlineTestSupport.h"

namespace online_test {
namespace {

using engine::OnlineErrorCode;

// The server, data folder, log, owner and frame runner used below come from OnlineTest, so a
// change to that fixture reaches every test here.
class WebDavServicesTest : public OnlineTest {};

// Whether any line of the log, or any file of the folder but the stored session, holds the text.
bool Leaks(const engine::LogCapture& log, const fs::path& folder, const std::string& text) {
  if (log.Contains(text)) return true;
  // The stored session is skipped because it does hold the password: the resume test further down
  // finds it there and replaces it. Any other file with the text, at any depth, counts as a leak.
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename() != "cloud-session.json" &&
        ReadFile(e.path()).find(text) != std::string::npos)
      return true;
  return false;
}

// Signing in takes two steps: StartSignIn checks the account and leaves an access token, and
// SignInWithAccessToken turns that token into a signed-in player and a stored session. The state
// is checked after each step, so neither can quietly do the other's work.
TEST_F(WebDavServicesTest, TheAccountSignInChecksTheAccountThenTheTokenSignsInAndStoresTheSession) {
  auto services = Services(Account());
  std::vector<std::string> order;
  // The event and the callback write to the same list, so the list shows which came first.
  services->SignedIn().AddListener(&owner, [&] { order.emplace_back("event"); });
  EXPECT_FALSE(services->SessionTokenExists());
  EXPECT_EQ(services->AccessToken(), "");

  Landing<void> started;
  services->StartSignIn(false, &owner, [&](const engine::OnlineResult<void>& r) {
    order.emplace_back("done");
    started.Callback()(r);
  });
  // A callback run straight from StartSignIn would already have put "done" in the list.
  EXPECT_TRUE(order.empty()) << "nothing runs inside the call";
  ASSERT_TRUE(Land(started).ok()) << started.result->error().ToString();
  EXPECT_EQ(order, (std::vector<std::string>{"done", "event"}));
  EXPECT_FALSE(services->IsSignedIn()) << "the account is checked; the player signs in with its token";
  EXPECT_TRUE(fs::is_directory(CloudFolder())) << "the missing cloud folder is made";
  const std::string token = services->AccessToken();
  EXPECT_FALSE(token.empty());
  EXPECT_EQ(token.find(WebDavServer::kPassword), std::string::npos);

  Landing<void> signedIn;
  services->SignInWithAccessToken(token, &owner, signedIn.Callback());
  ASSERT_TRUE(Land(signedIn).ok());
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_EQ(services->PlayerId(), WebDavServer::kUser) << "the user name the server accepted";
  // Still the two entries of the first step: signing in with the token raises no further event.
  EXPECT_EQ(order.size(), 2U) << "one event per account sign-in";

  ASSERT_TRUE(services->SessionTokenExists());
  struct stat st {};
  ASSERT_EQ(::stat(services->SessionPath().c_str(), &st), 0);
  // The mask drops the file type bits, so only the permissions are compared: read and write for
  // the owner, nothing for the group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600U) << "the stored session is the owner's alone";
  EXPECT_FALSE(Leaks(log, data.path(), WebDavServer::kPassword));
}

// A session that cannot be stored costs only the resume at the next start.
TEST_F(WebDavServicesTest, ASessionThatCannotBeStoredStillSignsIn) {
  fs::create_directories(data.path() / "cloud-session.json");  // its place is taken by a folder
  auto services = Services(Account());
  SignIn(*services);
  EXPECT_EQ(services->PlayerId(), WebDavServer::kUser);
  EXPECT_TRUE(log.Contains("SessionNotSaved"));
  // Leaks passes over only a regular file named cloud-session.json, so a temporary file left by
  // the failed save would still be found here.
  EXPECT_FALSE(Leaks(log, data.path(), WebDavServer::kPassword));
}

TEST_F(WebDavServicesTest, TheFirstListingOfAnAccountHasNoCloudFile) {
  auto services = Services(Account());
  SignIn(*services);
  const auto listed = List(*services);
  ASSERT_TRUE(listed.ok()) << listed.error().ToString();
  // An empty cloud folder is a successful listing with no items, not an error.
  EXPECT_TRUE(listed.value().empty());
}

TEST_F(WebDavServicesTest, AnUploadIsListedWithTheServersDateAndDownloadsAsTheSameBytes) {
  auto services = Services(Account());
  SignIn(*services);
  for (const char mark : {'a', 'b'}) {  // the second upload replaces the first
    SCOPED_TRACE(mark);
    // 'a' is 97 and 'b' is 98, so the rounds ask for 100097 and 100098 bytes. With both size and
    // content different, a stale copy from the first round cannot pass in the second.
    const std::string bytes = Payload(100000 + static_cast<std::size_t>(mark), mark);
    const auto saved = Upload(*services, bytes);
    ASSERT_TRUE(saved.ok()) << saved.error().ToString();
    EXPECT_EQ(ReadFile(CloudFolder() / "system.pkf"), bytes);

    const auto listed = List(*services);
    ASSERT_TRUE(listed.ok()) << listed.error().ToString();
    ASSERT_EQ(listed.value().size(), 1U) << "no temporary upload is left or listed";
    const engine::CloudFileItem& item = listed.value().front();
    EXPECT_EQ(item.key, "system.pkf");
    EXPECT_EQ(item.size, static_cast<std::int64_t>(bytes.size()));
    struct stat st {};
    ASSERT_EQ(::stat((CloudFolder() / "system.pkf").c_str(), &st), 0);
    // The listed date must be the modification time of the file on the server, compared in whole
    // seconds, and not a time taken by the client.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(item.modified), st.st_mtime);

    const auto loaded = Download(*services);
    ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
    EXPECT_EQ(loaded.value(), bytes);
  }
  // The folder is read directly because a listing leaves unfinished uploads out, as the next test
  // shows, and so could not reveal a leftover one.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(CloudFolder())) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"system.pkf"});
}

TEST_F(WebDavServicesTest, TheListingIsNewestFirstWithoutFoldersOrUnfinishedUploads) {
  auto services = Services(Account());
  SignIn(*services);
  // Puts a file straight into the server's folder, past the services, and sets its modification
  // time. A failed ASSERT in here ends only the lambda, not the test.
  const auto age = [&](const std::string& name, std::time_t when) {
    WriteFile(CloudFolder() / name, "x");
    const utimbuf times{when, when};
    ASSERT_EQ(::utime((CloudFolder() / name).c_str(), &times), 0);
  };
  age("older.txt", 1500000000);
  age("oldest name.txt", 1400000000);
  fs::create_directories(CloudFolder() / "photos");
  ASSERT_TRUE(Upload(*services, "fresh").ok());
  // Dated an hour ahead, it would head the list if the listing let it through.
  age(".system.pkf.upload-0123456789ab", std::time(nullptr) + 3600);  // a cut upload, the newest file

  const auto listed = List(*services);
  ASSERT_TRUE(listed.ok()) << listed.error().ToString();
  std::vector<std::string> keys;
  for (const auto& i : listed.value()) keys.push_back(i.key);
  // Neither alphabetical nor reverse alphabetical order gives this sequence, so only sorting by
  // date passes. The space in the last name also shows that keys are plain names and not
  // percent-encoded paths.
  EXPECT_EQ(keys, (std::vector<std::string>{"system.pkf", "older.txt", "oldest name.txt"}));
  EXPECT_EQ(std::chrono::system_clock::to_time_t(listed.value()[1].modified), 1500000000);
}

TEST_F(WebDavServicesTest, WrongCredentialsAreRefused) {
  // Each row spoils one part of a working account and leaves the rest valid.
  const struct {
    const char* name;
    std::string user;
    std::string password;
  } cases[] = {{"a wrong password", WebDavServer::kUser, "not-the-password"},
               {"an unknown user", "bramble", WebDavServer::kPassword},
               {"no password", WebDavServer::kUser, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::CloudAccount account = Account();
    account.user = c.user;
    account.password = c.password;
    auto services = Services(account);
    int events = 0;
    services->SignedIn().AddListener(&owner, [&] { ++events; });
    Landing<void> started;
    services->StartSignIn(false, &owner, started.Callback());
    const auto r = Land(started);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, OnlineErrorCode::Unauthorized) << r.error().ToString();
    EXPECT_EQ(r.error().status, 401);
    EXPECT_TRUE(r.error().RequestFailed());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(services->AccessToken(), "");
    EXPECT_FALSE(services->IsSignedIn());
    EXPECT_FALSE(services->SessionTokenExists());
    EXPECT_FALSE(fs::exists(CloudFolder())) << "nothing is made for a refused account";
    // An empty string is found at position 0 of any text, so without this guard the row with no
    // password would be reported as a leak.
    if (!c.password.empty()) {
      EXPECT_EQ(r.error().ToString().find(c.password), std::string::npos);
      EXPECT_FALSE(Leaks(log, data.path(), c.password));
    }
  }
}

TEST_F(WebDavServicesTest, AServerCertificateIsVerified) {
  const struct {
    const char* name;
    std::string caFile;
    std::string host;
    OnlineErrorCode code;
  } cases[] = {
      {"no CA setting for a self-signed certificate", "", "127.0.0.1", OnlineErrorCode::Certificate},
      {"a CA file that is not there", "/nonexistent/ca.pem", "127.0.0.1", OnlineErrorCode::Certificate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::CloudAccount account = Account();
    account.caFile = c.caFile;
    account.url = "https://" + c.host + ":" + std::to_string(server.port()) + "/dav/brewhollow/";
    auto services = Services(account);
    Landing<void> started;
    services->StartSignIn(false, &owner, started.Callback());
    const auto r = Land(started);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, c.code) << r.error().ToString();
    // The folder is made by a request, and no request may follow a failed certificate check.
    EXPECT_FALSE(fs::exists(CloudFolder()));
  }
}

TEST_F(WebDavServicesTest, AStoredSessionIsResumedAtTheNextStart) {
  const std::string bytes = Payload(5000, 's');
  {
    // The first services are gone before the second are made, so only the file on disk can carry
    // the session over.
    auto first = Services(Account());
    SignIn(*first);
    ASSERT_TRUE(Upload(*first, bytes).ok());
  }
  // The next start: no account in the settings, only the stored session.
  auto services = Services(std::nullopt);
  // Building the services does not resume anything: the stored session is there, but the player is
  // signed in only after SignInAnonymously.
  EXPECT_FALSE(services->IsSignedIn());
  ASSERT_TRUE(services->SessionTokenExists());
  Landing<void> resumed;
  services->SignInAnonymously(&owner, resumed.Callback());
  const auto r = Land(resumed);
  ASSERT_TRUE(r.ok()) << r.error().ToString();
  EXPECT_TRUE(services->IsSignedIn());
  EXPECT_EQ(services->PlayerId(), WebDavServer::kUser);
  const auto loaded = Download(*services);
  ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
  EXPECT_EQ(loaded.value(), bytes);
}

// Three ways to fail, each with its own code: no session file gives NoSession, a password the
// server refuses gives Unauthorized, and a file that does not parse gives SessionUnreadable.
TEST_F(WebDavServicesTest, ResumingNeedsAStoredSessionTheServerStillTakes) {
  {
    auto services = Services(std::nullopt);
    Landing<void> resumed;
    services->SignInAnonymously(&owner, resumed.Callback());
    const auto r = Land(resumed);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, OnlineErrorCode::NoSession);
  }
  {
    auto first = Services(Account());
    SignIn(*first);
  }
  const fs::path sessionFile = data.path() / "cloud-session.json";
  std::string session = ReadFile(sessionFile);
  const auto at = session.find(WebDavServer::kPassword);
  // Without this stop, a password that was not found would make replace throw on the position
  // npos.
  ASSERT_NE(at, std::string::npos);
  // Only the password text changes, so the file still parses and it is the server that turns the
  // session down.
  session.replace(at, std::string(WebDavServer::kPassword).size(), "a-revoked-app-password");
  WriteFile(sessionFile, session);
  auto services = Services(std::nullopt);
  Landing<void> resumed;
  services->SignInAnonymously(&owner, resumed.Callback());
  const auto r = Land(resumed);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().code, OnlineErrorCode::Unauthorized);
  EXPECT_FALSE(services->IsSignedIn());

  // The same services object is used again, so this also shows that the file is read at each
  // attempt and not once at construction.
  WriteFile(sessionFile, "{ broken");
  Landing<void> again;
  services->SignInAnonymously(&owner, again.Callback());
  const auto broken = Land(again);
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().code, OnlineErrorCode::SessionUnreadable);
}

TEST_F(WebDavServicesTest, TheAccountSignInFallsBackOnTheStoredSessionsAccount) {
  {
    auto first = Services(Account());
    SignIn(*first);
  }
  auto services = Services(std::nullopt);
  // These services have no account in the settings, so the sign-in can work only with the account
  // in the session file.
  SignIn(*services);
  EXPECT_EQ(services->PlayerId(), WebDavServer::kUser);

  fs::remove(data.path() / "cloud-session.json");
  // New services are used so that nothing remembered by the earlier ones can stand in for the
  // removed file.
  auto none = Services(std::nullopt);
  Landing<void> started;
  none->StartSignIn(false, &owner, started.Callback());
  const auto r = Land(started);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().code, OnlineErrorCode::NoAccount);
}

TEST_F(WebDavServicesTest, AFolderWhoseParentIsMissingIsNotMade) {
  engine::CloudAccount account = Account();
  account.url = server.Url("/dav/no/such/folder/");
  auto services = Services(account);
  Landing<void> started;
  services->StartSignIn(false, &owner, started.Callback());
  const auto r = Land(started);
  ASSERT_FALSE(r.ok());
  // 409 is WebDAV's answer to making a folder whose parent is missing. Sign-in makes the last
  // folder of the path at most, never the chain above it.
  EXPECT_EQ(r.error().status, 409) << r.error().ToString();
  EXPECT_FALSE(fs::exists(server.root() / "dav" / "no"));
}

TEST_F(WebDavServicesTest, RequestsThatCannotBeServedFailWithoutReachingTheServer) {
  auto services = Services(Account());
  Landing<std::vector<engine::CloudFileItem>> listed;
  services->ListAll(&owner, listed.Callback());
  EXPECT_EQ(Land(listed).error().code, OnlineErrorCode::NotSignedIn);
  // RequestFailed tells the two kinds of error apart: false for this local refusal, true in the
  // tests where the server refuses, stops or is cut off.
  EXPECT_FALSE(listed.result->error().RequestFailed());

  Landing<void> token;
  // No account sign-in has run on these services, so no token has been handed out that this one
  // could match.
  services->SignInWithAccessToken("0123456789abcdef0123456789abcdef", &owner, token.Callback());
  EXPECT_EQ(Land(token).error().code, OnlineErrorCode::InvalidToken);

  // Signed in first, so that the name is the only reason left for the refusals that follow.
  SignIn(*services);
  // A usable name is one plain path segment. Empty and dot names, names with a slash and names
  // with a line break are refused for uploads and downloads alike.
  for (const char* name : {"", ".", "..", "../system.pkf", "saves/system.pkf", "line\nbreak"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Upload(*services, "x", name).error().code, OnlineErrorCode::InvalidName);
    EXPECT_EQ(Download(*services, name).error().code, OnlineErrorCode::InvalidName);
  }
  // This is where "../system.pkf" would have landed, one level above the cloud folder.
  EXPECT_FALSE(fs::exists(server.root() / "dav" / "system.pkf"));
  // A valid name does go to the server, whose answer becomes NotFound.
  EXPECT_EQ(Download(*services, "missing.pkf").error().code, OnlineErrorCode::NotFound);
  // Left unescaped in a URL, '#' would start the fragment and cut the name to "odd name ". The
  // file on disk must carry the full name, and the download must find it again.
  EXPECT_EQ(Upload(*services, "odd name #1?.pkf", "odd name #1?.pkf").ok(), true);
  EXPECT_EQ(ReadFile(CloudFolder() / "odd name #1?.pkf"), "odd name #1?.pkf");
  EXPECT_EQ(Download(*services, "odd name #1?.pkf").value(), "odd name #1?.pkf");
}

TEST_F(WebDavServicesTest, ACallbackWhoseOwnerIsGoneDoesNotRun) {
  auto services = Services(Account());
  SignIn(*services);
  auto gone = std::make_unique<engine::Object>();
  int ran = 0;
  services->ListAll(gone.get(), [&](const auto&) { ++ran; });
  // The owner goes after the request is made but before the next frame, so the callback must be
  // dropped at delivery.
  gone.reset();
  runner.Frame();
  EXPECT_EQ(ran, 0);
  // A null owner is a caller's mistake and throws from the call itself, where other failures
  // arrive as a result.
  EXPECT_THROW(services->ListAll(nullptr, [](const auto&) {}), std::invalid_argument);
}

// A server that stops part-way through a download: the request ends with a clean error on the next
// frame, within its time-out, and hands back no partial file.
TEST_F(WebDavServicesTest, AServerThatStopsMidDownloadEndsTheRequestCleanly) {
  const std::string bytes = Payload(4u << 20, 'd');
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies ? "the server dies" : "the server hangs");
    LoopbackRelay relay(server.port());
    // The services connect to the relay and not to the server, which lets the test stop the
    // traffic at a chosen point.
    auto services = Services(Account(relay.port()));
    SignIn(*services);
    ASSERT_TRUE(Upload(*services, bytes).ok());
    // Set only now, so that the sign-in and the upload pass freely. 256 KiB is a sixteenth of the
    // 4 MiB file, so the hold falls well inside the download.
    relay.HoldAfter(LoopbackRelay::Direction::ToClient, 256u << 10);
    Landing<std::string> loaded;
    services->LoadBytes("system.pkf", &owner, loaded.Callback());
    ASSERT_TRUE(relay.WaitHeld(std::chrono::seconds(10)));
    if (dies) {
      server.Kill();
      relay.Cut();
    }
    const auto r = Land(loaded);
    // For the hanging server this is the first cut. It comes after the result, so the time-out and
    // not a broken connection has ended the request.
    relay.Cut();
    if (dies) server.Start();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().RequestFailed());
    // Holds both ways: the hung server must give Timeout, and the dead one must give some other
    // code.
    EXPECT_EQ(r.error().code == OnlineErrorCode::Timeout, !dies) << r.error().ToString();
  }
}

// An upload cut part-way never becomes the cloud copy: the earlier file stays whole.
TEST_F(WebDavServicesTest, AnUploadCutMidWayLeavesTheEarlierCloudCopy) {
  const std::string earlier = Payload(3000, 'e');
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies ? "the server dies" : "the server hangs");
    LoopbackRelay relay(server.port());
    auto services = Services(Account(relay.port()));
    SignIn(*services);
    ASSERT_TRUE(Upload(*services, earlier).ok());
    // 512 KiB is an eighth of the new 4 MiB content, so the server has part of the upload but
    // cannot have all of it.
    relay.HoldAfter(LoopbackRelay::Direction::ToServer, 512u << 10);
    Landing<void> saved;
    services->SaveBytes("system.pkf", Payload(4u << 20, 'n'), &owner, saved.Callback());
    ASSERT_TRUE(relay.WaitHeld(std::chrono::seconds(10)));
    if (dies) {
      server.Kill();
      relay.Cut();
    }
    const auto r = Land(saved);
    relay.Cut();
    // The server has to be back before the listing and download below, and for the next round.
    if (dies) server.Start();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().RequestFailed());
    // A dead server is seen at once (as a broken connection or handshake), a hung one at the time-out.
    EXPECT_EQ(r.error().code == OnlineErrorCode::Timeout, !dies) << r.error().ToString();

    // Read from the server's own folder, so the result does not depend on what the services
    // report.
    EXPECT_EQ(ReadFile(CloudFolder() / "system.pkf"), earlier);
    const auto listed = List(*services);
    ASSERT_TRUE(listed.ok()) << listed.error().ToString();
    // Whatever the cut upload left on the server must not show up as a second cloud file.
    ASSERT_EQ(listed.value().size(), 1U);
    EXPECT_EQ(listed.value().front().key, "system.pkf");
    EXPECT_EQ(listed.value().front().size, static_cast<std::int64_t>(earlier.size()));
    const auto loaded = Download(*services);
    ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
    EXPECT_EQ(loaded.value(), earlier);
  }
}

// Services that go while a request hangs end it at once: no callback runs, nothing is left behind.
TEST_F(WebDavServicesTest, ServicesThatGoEndTheirRequestsWithoutCallingBack) {
  LoopbackRelay relay(server.port());
  auto services = Services(Account(relay.port()));
  SignIn(*services);
  // With a limit of 0 not even the start of a reply comes back, so both listings are still open
  // when the services go.
  relay.HoldAfter(LoopbackRelay::Direction::ToClient, 0);
  int ran = 0;
  services->ListAll(&owner, [&](const auto&) { ++ran; });
  services->ListAll(&owner, [&](const auto&) { ++ran; });
  ASSERT_TRUE(relay.WaitHeld(std::chrono::seconds(10)));
  EXPECT_EQ(engine::MainThread::PendingCount(), 2U);
  services.reset();
  EXPECT_EQ(engine::MainThread::PendingCount(), 0U) << "the clock waits for nothing more";
  // The owner is still alive and a frame has run, so only the end of the services can explain that
  // neither callback ran.
  runner.Frame();
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace online_test
