#pragma once
// OnlineError and OnlineResult: how a request of the online services ends.
//
// An error carries a code, the HTTP status or transfer library code behind it when there is one, and
// a message fit for the log: never a credential, a request header or an address with user info.
#include <string>
#include <utility>
#include <variant>

namespace engine {

enum class OnlineErrorCode {
  NoAccount,          // no cloud account is set
  InvalidAccount,     // the account's address cannot be used (not https, user info in it, ...)
  NoSession,          // no stored session to resume
  SessionUnreadable,  // the stored session file is damaged or cannot be read
  SessionNotSaved,    // the session could not be stored
  NotSignedIn,        // the request needs a signed-in player
  InvalidToken,       // the access token is not the one of the account just signed in
  InvalidName,        // a cloud file name that is not a plain file name
  Network,            // no connection, or it broke off
  Timeout,            // the connection or the transfer took longer than its time-out
  Certificate,        // the server's certificate could not be verified
  Tls,                // another failure of the secure connection
  Unauthorized,       // the server refused the user name or password
  Forbidden,          // the server refused the request for this account
  NotFound,           // no such file or folder
  HttpStatus,         // another unexpected HTTP status
  InvalidResponse,    // the server's answer could not be understood
  TooLarge,           // the answer was larger than the services accept
  Cancelled,          // the services stopped before the request ended
};

// The code's name, as the log shows it.
const char* ToString(OnlineErrorCode code);

struct OnlineError {
  OnlineErrorCode code = OnlineErrorCode::Network;
  int status = 0;  // the HTTP status, or the transfer library's code; 0 when there is none
  std::string message;

  // The services' common request-failed error: the request reached (or tried to reach) the server and
  // failed there. The other codes are faults of the call itself (not signed in, a bad name, ...).
  [[nodiscard]] bool RequestFailed() const;
  // "<code> (<status>): <message>", for the log.
  [[nodiscard]] std::string ToString() const;
};

// A value, or the error that ended the request.
template <class T>
class OnlineResult {
 public:
  OnlineResult(T value) : v_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
  OnlineResult(OnlineError error) : v_(std::move(error)) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] bool ok() const { return v_.index() == 0; }
  [[nodiscard]] const T& value() const { return std::get<0>(v_); }
  [[nodiscard]] T& value() { return std::get<0>(v_); }
  [[nodiscard]] const OnlineError& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, OnlineError> v_;
};

// A request with no value: done, or the error that ended it.
template <>
class OnlineResult<void> {
 public:
  OnlineResult() = default;
  OnlineResult(OnlineError error)
      : error_(std::move(error)), failed_(true) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] bool ok() const { return !failed_; }
  [[nodiscard]] const OnlineError& error() const { return error_; }

 private:
  OnlineError error_;
  bool failed_ = false;
};

}  // namespace engine
