#pragma once
// OnlineServices: the platform's online services for the cloud save: an initialisation step, an
// authentication service, a player-account service with its own sign-in flow, and a store of cloud
// files per player.
//
// Every asynchronous request takes an owner, the object its callback touches, and a callback that
// runs later on the main thread (never inside the call), and only while that owner lives. A null owner
// throws std::invalid_argument. Requests of one services object run one at a time, in the order asked.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/online/CloudAccount.h"
#include "engine/online/OnlineResult.h"

namespace engine {

template <class T>
using OnlineCallback = std::function<void(const OnlineResult<T>&)>;

// One file of the player's cloud files.
struct CloudFileItem {
  std::string key;  // the file's name
  std::chrono::system_clock::time_point modified;
  std::int64_t size = 0;
};

class Authentication {
 public:
  virtual ~Authentication() = default;
  // A player is signed in.
  [[nodiscard]] virtual bool IsSignedIn() const = 0;
  // A session of an earlier sign-in is stored on this device.
  [[nodiscard]] virtual bool SessionTokenExists() const = 0;
  // Signs the player of the stored session in again.
  virtual void SignInAnonymously(const Object* owner, OnlineCallback<void> done) = 0;
  // Signs in the player of the account that the player-account service has just signed in, given its
  // access token; the session is stored for the next start.
  virtual void SignInWithAccessToken(const std::string& accessToken, const Object* owner,
                                     OnlineCallback<void> done) = 0;
  // The signed-in player's ID; "" when signed out.
  [[nodiscard]] virtual std::string PlayerId() const = 0;
};

class PlayerAccounts {
 public:
  virtual ~PlayerAccounts() = default;
  // Offers the account sign-in; when it succeeds, `done` runs and then SignedIn is raised.
  virtual void StartSignIn(bool isSignUp, const Object* owner, OnlineCallback<void> done) = 0;
  // The account the next StartSignIn offers, as the player's sign-in form gives it (nullopt: the
  // stored session's). Never log or show its password.
  virtual void SetAccount(std::optional<CloudAccount> account) = 0;
  [[nodiscard]] virtual std::optional<CloudAccount> Account() const = 0;
  // Raised once per completed account sign-in.
  virtual Event<>& SignedIn() = 0;
  // The token of the account just signed in; "" before one is. Never log or show it.
  [[nodiscard]] virtual std::string AccessToken() const = 0;
};

class CloudFiles {
 public:
  virtual ~CloudFiles() = default;
  // The signed-in player's files, the newest first.
  virtual void ListAll(const Object* owner, OnlineCallback<std::vector<CloudFileItem>> done) = 0;
  // Stores the bytes as the file `key`, replacing one of that name. A transfer that fails leaves the
  // earlier file as it was.
  virtual void SaveBytes(const std::string& key, std::string bytes, const Object* owner,
                         OnlineCallback<void> done) = 0;
  virtual void LoadBytes(const std::string& key, const Object* owner, OnlineCallback<std::string> done) = 0;
};

class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  // Makes the services usable; `done` runs once they are.
  virtual void Initialize(const Object* owner, OnlineCallback<void> done) = 0;
  virtual Authentication& authentication() = 0;
  virtual PlayerAccounts& playerAccounts() = 0;
  virtual CloudFiles& cloudFiles() = 0;
};

}  // namespace engine
