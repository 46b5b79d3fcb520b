/*
 * Runs cloud sign-ins and file transfers in two halves. Each request registers a finish function
 * in State on the main thread and submits work to OnlineWorker; the work runs on copies of the
 * account and options, and its posted continuation hands the result to the finish. Run joins the
 * two halves, and Fail sends early errors the same way, so callbacks come later and in order.
 * Sign-in takes either SignInAnonymously, from the stored session, or StartSignIn followed by
 * SignInWithAccessToken. The file calls need one of these to have finished, since they check
 * signedIn when called.
 */
#include "engine/online/WebDavServices.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/OwnerLink.h"
#include "engine/online/CloudSession.h"
#include "engine/online/OnlineWorker.h"
#include "engine/online/RandomHex.h"
#include "engine/storage/AppFolders.h"

namespace engine {

namespace {

OnlineResult<void> Status(const auto& result) {
  if (result.ok()) return {};
  return result.error();
}

OnlineError NotSignedIn() { return {OnlineErrorCode::NotSignedIn, 0, "no player is signed in to the cloud"}; }

}  // namespace

// What the services know, on the main thread only.
struct WebDavServices::State {
  std::string dataFolder;
  std::optional<CloudAccount> settingsAccount;
  WebDavOptions options;
  bool signedIn = false;
  // Meaningful only while signedIn is true; PlayerId and the file calls check that first.
  CloudSession session;                  // the signed-in player's
  // Set by StartSignIn together with accessToken, and signs nobody in until SignInWithAccessToken
  // copies it into session.
  std::optional<CloudSession> verified;  // the account the account sign-in checked
  std::string accessToken;               // its token
  Event<> signedInEvent;
  std::uint64_t nextRequest = 1;
  // The main-thread ends of the requests in flight; the worker never touches them.
  std::map<std::uint64_t, std::function<void(State&, const void*)>> finishes;

  [[nodiscard]] HttpConnection Connection() const {
    HttpConnection c;
    c.connectTimeout = options.connectTimeout;
    c.transferTimeout = options.transferTimeout;
    return c;
  }
};

WebDavServices::WebDavServices(std::string dataFolder, std::optional<CloudAccount> account,
                               WebDavOptions options)
    : state_(std::make_shared<State>()), worker_(std::make_unique<OnlineWorker>()) {
  state_->dataFolder = std::move(dataFolder);
  state_->settingsAccount = std::move(account);
  state_->options = options;
}

std::unique_ptr<WebDavServices> WebDavServices::FromSettings(WebDavOptions options) {
  const std::string folder = AppFolders::DataFolder();
  return std::make_unique<WebDavServices>(folder, CloudAccountFromSettings(folder), options);
}

// A continuation already posted may still run after this, but finds State gone and calls nothing
// back.
WebDavServices::~WebDavServices() {
  worker_.reset();  // joins: nothing runs on the worker from here on
}

// `work` runs on the worker and may touch only what it captured; `finish` runs on the main thread
// and may use State. `requests` is the number of transfers the work can make at most.
template <class R>
void WebDavServices::Run(int requests, std::function<OnlineResult<R>(HttpClient&, Warnings&)> work,
                         std::function<void(State&, const OnlineResult<R>&)> finish) {
  State& s = *state_;
  const std::uint64_t id = s.nextRequest++;
  // The map holds finishes for different R, so the type is erased; the cast back is valid because
  // the same Run<R> makes the result under this id.
  s.finishes.emplace(id, [finish = std::move(finish)](State& st, const void* result) {
    finish(st, *static_cast<const OnlineResult<R>*>(result));
  });
  // Weak, so that a queued or posted request does not keep State alive after the services are
  // gone.
  const std::weak_ptr<State> weak = state_;
  // With a 30 s transfer time-out, three requests give 90 s, to which the worker adds its 2 s
  // slack; with 0 only the slack is left.
  const auto budget = s.options.transferTimeout * requests;
  worker_->Submit(budget, [weak, id, work = std::move(work)](HttpClient& http) -> OnlineWorker::Continuation {
    auto warnings = std::make_shared<Warnings>();
    std::shared_ptr<OnlineResult<R>> result;
    // A std::exception let through would reach OnlineWorker::Run, which swallows it, and the
    // callback would never come.
    try {
      result = std::make_shared<OnlineResult<R>>(work(http, *warnings));
    } catch (const std::exception& e) {
      result = std::make_shared<OnlineResult<R>>(
          OnlineError{OnlineErrorCode::Network, 0, std::string("the request failed: ") + e.what()});
    }
    return [weak, id, result, warnings] {
      // The lock also keeps State alive if the callback destroys the services.
      const std::shared_ptr<State> st = weak.lock();
      if (!st) return;
      for (const std::string& w : *warnings) Log::Warning(w);
      // Taken out of the map before the call, so a finish runs once and may itself start new
      // requests.
      auto node = st->finishes.extract(id);
      if (!node.empty()) node.mapped()(*st, result.get());
    };
  });
}

// Reports an error found before any work through the queue, so the caller still gets `done` after
// the call returns and after earlier requests.
template <class T>
void WebDavServices::Fail(const Object* owner, OnlineCallback<T> done, OnlineError error) {
  const OwnerLink link(owner, "WebDavServices request");
  Run<T>(
      0, [error](HttpClient&, Warnings&) -> OnlineResult<T> { return error; },
      [link, done = std::move(done)](State&, const OnlineResult<T>& r) {
        if (done && link.Lives()) done(r);
      });
}

void WebDavServices::Initialize(const Object* owner, OnlineCallback<void> done) {
  const OwnerLink link(owner, "WebDavServices::Initialize");
  // The transfer library is set up by the worker's client; nothing else needs the network.
  Run<bool>(
      0, [](HttpClient&, Warnings&) -> OnlineResult<bool> { return true; },
      [link, done = std::move(done)](State&, const OnlineResult<bool>& r) {
        if (done && link.Lives()) done(Status(r));
      });
}

bool WebDavServices::IsSignedIn() const { return state_->signedIn; }

bool WebDavServices::SessionTokenExists() const { return CloudSessionFile(state_->dataFolder).Exists(); }

std::string WebDavServices::PlayerId() const { return state_->signedIn ? state_->session.playerId : ""; }

std::string WebDavServices::SessionPath() const { return CloudSessionFile(state_->dataFolder).path(); }

Event<>& WebDavServices::SignedIn() { return state_->signedInEvent; }

void WebDavServices::SetAccount(std::optional<CloudAccount> account) {
  state_->settingsAccount = std::move(account);
}

std::optional<CloudAccount> WebDavServices::Account() const {
  // The same order as in StartSignIn: the account set here or from the settings first, then the
  // stored session's. A read error is reported there but gives nullopt here.
  if (state_->settingsAccount) return state_->settingsAccount;
  // The stored session's, read on the main thread: a small local file.
  auto stored = CloudSessionFile(state_->dataFolder).Read();
  if (stored.ok()) return stored.value().account;
  return std::nullopt;
}

std::string WebDavServices::AccessToken() const { return state_->accessToken; }

void WebDavServices::SignInAnonymously(const Object* owner, OnlineCallback<void> done) {
  const OwnerLink link(owner, "WebDavServices::SignInAnonymously");
  const CloudSessionFile file(state_->dataFolder);
  const HttpConnection connection = state_->Connection();
  const WebDavLimits limits = state_->options.limits;
  // Two transfers at most: SignIn's PROPFIND, and the MKCOL when the folder is missing.
  Run<CloudSession>(
      2,
      [file, connection, limits](HttpClient& http, Warnings&) -> OnlineResult<CloudSession> {
        auto stored = file.Read();
        if (!stored.ok()) return stored.error();
        auto client = WebDavClient::Make(http, stored.value().account, connection, limits);
        if (!client.ok()) return client.error();
        auto id = client.value().SignIn();
        if (!id.ok()) return id.error();
        return CloudSession{stored.value().account, id.value()};
      },
      [link, done = std::move(done)](State& s, const OnlineResult<CloudSession>& r) {
        // A failure leaves signedIn and session as they were, so an earlier sign-in stays in
        // force.
        if (r.ok()) {
          s.signedIn = true;
          s.session = r.value();
        }
        if (done && link.Lives()) done(Status(r));
      });
}

void WebDavServices::StartSignIn(bool /*isSignUp*/, const Object* owner, OnlineCallback<void> done) {
  const OwnerLink link(owner, "WebDavServices::StartSignIn");
  const CloudSessionFile file(state_->dataFolder);
  // Copied here because the work runs on another thread, where state_ must not be touched. A later
  // SetAccount does not change this request.
  const std::optional<CloudAccount> settings = state_->settingsAccount;
  const HttpConnection connection = state_->Connection();
  const WebDavLimits limits = state_->options.limits;
  Run<CloudSession>(
      2,
      [file, settings, connection, limits](HttpClient& http, Warnings&) -> OnlineResult<CloudSession> {
        CloudAccount account;
        if (settings) {
          account = *settings;
        } else {
          auto stored = file.Read();
          // Only a missing session becomes NoAccount; another read failure keeps its own error.
          if (!stored.ok() && stored.error().code == OnlineErrorCode::NoSession)
            return OnlineError{OnlineErrorCode::NoAccount, 0,
                               "no cloud account is set (BREWHOLLOW_CLOUD_URL, BREWHOLLOW_CLOUD_USER and "
                               "BREWHOLLOW_CLOUD_PASSWORD, or config.json)"};
          if (!stored.ok()) return stored.error();
          account = stored.value().account;
        }
        auto client = WebDavClient::Make(http, account, connection, limits);
        if (!client.ok()) return client.error();
        auto id = client.value().SignIn();
        if (!id.ok()) return id.error();
        return CloudSession{account, id.value()};
      },
      [link, done = std::move(done)](State& s, const OnlineResult<CloudSession>& r) {
        if (r.ok()) {
          // Stored before `done` and SignedIn, so either may call SignInWithAccessToken at once. A
          // new token replaces the previous one, which is refused from then on.
          s.verified = r.value();
          s.accessToken = RandomHex(32);
        }
        if (done && link.Lives()) done(Status(r));
        // Raised even when the owner has died, since listeners are not tied to it.
        if (r.ok()) s.signedInEvent.Invoke();
      });
}

void WebDavServices::SignInWithAccessToken(const std::string& accessToken, const Object* owner,
                                           OnlineCallback<void> done) {
  State& s = *state_;
  // The check is made when called; the request then carries its own copy of the verified session,
  // so a later StartSignIn cannot change what is stored.
  if (!s.verified || accessToken.empty() || accessToken != s.accessToken)
    return Fail<void>(
        owner, std::move(done),
        {OnlineErrorCode::InvalidToken, 0, "the access token is not the one of the account signed in"});
  const OwnerLink link(owner, "WebDavServices::SignInWithAccessToken");
  // The account is checked already: the sign-in only stores the session, on the main thread when the
  // request comes back like every other.
  Run<bool>(
      0, [](HttpClient&, Warnings&) -> OnlineResult<bool> { return true; },
      [link, done = std::move(done), session = *s.verified](State& st, const OnlineResult<bool>&) {
        // A session that cannot be stored only means signing in again at the next start.
        if (auto stored = CloudSessionFile(st.dataFolder).Write(session); !stored.ok())
          Log::Warning(stored.error().ToString());
        // Set before `done`, so the callback can list or transfer files straight away.
        st.signedIn = true;
        st.session = session;
        if (done && link.Lives()) done(OnlineResult<void>());
      });
}

void WebDavServices::ListAll(const Object* owner, OnlineCallback<std::vector<CloudFileItem>> done) {
  // Checked at the call, not when the request's turn comes: a ListAll made while the first sign-in
  // is still queued fails with NotSignedIn.
  if (!state_->signedIn) return Fail<std::vector<CloudFileItem>>(owner, std::move(done), NotSignedIn());
  const OwnerLink link(owner, "WebDavServices::ListAll");
  const CloudAccount account = state_->session.account;
  const HttpConnection connection = state_->Connection();
  const WebDavLimits limits = state_->options.limits;
  Run<std::vector<CloudFileItem>>(
      1,
      [account, connection, limits](HttpClient& http,
                                    Warnings& warnings) -> OnlineResult<std::vector<CloudFileItem>> {
        auto client = WebDavClient::Make(http, account, connection, limits);
        if (!client.ok()) return client.error();
        auto items = client.value().List();
        // Taken even when List failed; they travel with the result and are logged on the main
        // thread.
        warnings = client.value().TakeWarnings();
        return items;
      },
      [link, done = std::move(done)](State&, const OnlineResult<std::vector<CloudFileItem>>& r) {
        if (done && link.Lives()) done(r);
      });
}

void WebDavServices::SaveBytes(const std::string& key, std::string bytes, const Object* owner,
                               OnlineCallback<void> done) {
  if (!state_->signedIn) return Fail<void>(owner, std::move(done), NotSignedIn());
  if (auto name = CheckCloudFileName(key); !name.ok())
    return Fail<void>(owner, std::move(done), name.error());
  const OwnerLink link(owner, "WebDavServices::SaveBytes");
  const CloudAccount account = state_->session.account;
  const HttpConnection connection = state_->Connection();
  const WebDavLimits limits = state_->options.limits;
  // Shared, because std::function may copy its closure, and a copy then costs a pointer instead of
  // the whole file.
  auto payload = std::make_shared<const std::string>(std::move(bytes));
  // Three transfers: Put's PUT, its MOVE, and the DELETE after a failed MOVE.
  Run<bool>(
      3,
      [account, connection, limits, key, payload](HttpClient& http, Warnings&) -> OnlineResult<bool> {
        auto client = WebDavClient::Make(http, account, connection, limits);
        if (!client.ok()) return client.error();
        if (auto put = client.value().Put(key, *payload); !put.ok()) return put.error();
        return true;
      },
      [link, done = std::move(done)](State&, const OnlineResult<bool>& r) {
        if (done && link.Lives()) done(Status(r));
      });
}

void WebDavServices::LoadBytes(const std::string& key, const Object* owner,
                               OnlineCallback<std::string> done) {
  if (!state_->signedIn) return Fail<std::string>(owner, std::move(done), NotSignedIn());
  if (auto name = CheckCloudFileName(key); !name.ok())
    return Fail<std::string>(owner, std::move(done), name.error());
  const OwnerLink link(owner, "WebDavServices::LoadBytes");
  const CloudAccount account = state_->session.account;
  const HttpConnection connection = state_->Connection();
  const WebDavLimits limits = state_->options.limits;
  Run<std::string>(
      1,
      [account, connection, limits, key](HttpClient& http, Warnings&) -> OnlineResult<std::string> {
        auto client = WebDavClient::Make(http, account, connection, limits);
        if (!client.ok()) return client.error();
        return client.value().Get(key);
      },
      [link, done = std::move(done)](State&, const OnlineResult<std::string>& r) {
        // `r` belongs to the continuation, so a callback that needs the bytes later has to copy
        // them.
        if (done && link.Lives()) done(r);
      });
}

}  // namespace engine
