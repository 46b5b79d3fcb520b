#pragma once
// WebDavServices: the online services over a WebDAV account (RFC 4918) through HTTPS.
//
// The player account is a WebDAV account (server folder, user name, app password, as storage services
// and NAS boxes offer); the player's cloud files are the files of that folder. The account sign-in
// checks the account of the settings (CloudAccountFromSettings), else the one of the stored session,
// on the server; signing in with its access token stores the session in the data folder, and the
// anonymous sign-in of a later start resumes it. All network work runs on a worker thread and each
// result continues on the main thread.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/online/CloudAccount.h"
#include "engine/online/OnlineServices.h"
#include "engine/online/WebDavClient.h"

namespace engine {

struct WebDavOptions {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds transferTimeout{60000};  // of each request, the connection included
  WebDavLimits limits;
};

class OnlineWorker;

class WebDavServices final : public OnlineServices,
                             public Authentication,
                             public PlayerAccounts,
                             public CloudFiles {
 public:
  // `account`: the account the sign-in offers (nullopt: the stored session's, if any).
  WebDavServices(std::string dataFolder, std::optional<CloudAccount> account, WebDavOptions options = {});
  // The data folder of AppFolders and the account of its settings.
  static std::unique_ptr<WebDavServices> FromSettings(WebDavOptions options = {});
  // Stops at once: a request in flight ends, and no callback of this object runs any more.
  ~WebDavServices() override;
  WebDavServices(const WebDavServices&) = delete;
  WebDavServices& operator=(const WebDavServices&) = delete;

  void Initialize(const Object* owner, OnlineCallback<void> done) override;
  Authentication& authentication() override { return *this; }
  PlayerAccounts& playerAccounts() override { return *this; }
  CloudFiles& cloudFiles() override { return *this; }

  [[nodiscard]] bool IsSignedIn() const override;
  [[nodiscard]] bool SessionTokenExists() const override;
  void SignInAnonymously(const Object* owner, OnlineCallback<void> done) override;
  void SignInWithAccessToken(const std::string& accessToken, const Object* owner,
                             OnlineCallback<void> done) override;
  [[nodiscard]] std::string PlayerId() const override;

  // Sign-up is the server's business: with isSignUp the sign-in is the same.
  void StartSignIn(bool isSignUp, const Object* owner, OnlineCallback<void> done) override;
  void SetAccount(std::optional<CloudAccount> account) override;
  [[nodiscard]] std::optional<CloudAccount> Account() const override;
  Event<>& SignedIn() override;
  [[nodiscard]] std::string AccessToken() const override;

  void ListAll(const Object* owner, OnlineCallback<std::vector<CloudFileItem>> done) override;
  void SaveBytes(const std::string& key, std::string bytes, const Object* owner,
                 OnlineCallback<void> done) override;
  void LoadBytes(const std::string& key, const Object* owner, OnlineCallback<std::string> done) override;

  // The stored session's file.
  [[nodiscard]] std::string SessionPath() const;

 private:
  struct State;
  using Warnings = std::vector<std::string>;
  // Runs `work` (of at most `requests` HTTP requests) on the worker, then `finish` on the main thread
  // while this object lives.
  template <class R>
  void Run(int requests, std::function<OnlineResult<R>(HttpClient&, Warnings&)> work,
           std::function<void(State&, const OnlineResult<R>&)> finish);
  // `done` with the error, on the main thread.
  template <class T>
  void Fail(const Object* owner, OnlineCallback<T> done, OnlineError error);

  std::shared_ptr<State> state_;
  std::unique_ptr<OnlineWorker> worker_;
};

}  // namespace engine
