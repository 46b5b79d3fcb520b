/*
 * Turns online errors into text for the log and sorts the codes into failed requests and faults of
 * the call.
 */
#include "engine/online/OnlineResult.h"

namespace engine {

const char* ToString(OnlineErrorCode code) {
  switch (code) {
    case OnlineErrorCode::NoAccount:
      return "NoAccount";
    case OnlineErrorCode::InvalidAccount:
      return "InvalidAccount";
    case OnlineErrorCode::NoSession:
      return "NoSession";
    case OnlineErrorCode::SessionUnreadable:
      return "SessionUnreadable";
    case OnlineErrorCode::SessionNotSaved:
      return "SessionNotSaved";
    case OnlineErrorCode::NotSignedIn:
      return "NotSignedIn";
    case OnlineErrorCode::InvalidToken:
      return "InvalidToken";
    case OnlineErrorCode::InvalidName:
      return "InvalidName";
    case OnlineErrorCode::Network:
      return "Network";
    case OnlineErrorCode::Timeout:
      return "Timeout";
    case OnlineErrorCode::Certificate:
      return "Certificate";
    case OnlineErrorCode::Tls:
      return "Tls";
    case OnlineErrorCode::Unauthorized:
      return "Unauthorized";
    case OnlineErrorCode::Forbidden:
      return "Forbidden";
    case OnlineErrorCode::NotFound:
      return "NotFound";
    case OnlineErrorCode::HttpStatus:
      return "HttpStatus";
    case OnlineErrorCode::InvalidResponse:
      return "InvalidResponse";
    case OnlineErrorCode::TooLarge:
      return "TooLarge";
    case OnlineErrorCode::Cancelled:
      return "Cancelled";
  }
  // Reached only by a value that is none of the enumerators, such as one made by a cast.
  return "Unknown";
}

bool OnlineError::RequestFailed() const {
  switch (code) {
    case OnlineErrorCode::NotSignedIn:
    case OnlineErrorCode::InvalidToken:
    case OnlineErrorCode::InvalidName:
    case OnlineErrorCode::NoSession:
    case OnlineErrorCode::Cancelled:
      return false;
    // A code added to the enum later counts as a failed request unless it is listed above.
    default:
      return true;
  }
}

std::string OnlineError::ToString() const {
  // The namespace must be spelled out, because this member hides the free function of the same
  // name. NotFound with 404 gives "NotFound (404): " and the message; with status 0 it gives
  // "NotFound: " and the message.
  std::string s = engine::ToString(code);
  if (status != 0) s += " (" + std::to_string(status) + ")";
  return s + ": " + message;
}

}  // namespace engine
