#pragma once
// HttpClient: one HTTPS request at a time through libcurl, for the online services' worker thread.
//
// Only https is spoken and redirects are not followed; the server's certificate and name are always
// verified (an extra CA file may be added to the system's authorities). Every request has a connect
// time-out and a whole-transfer time-out. Nothing of a request (address, headers, credentials) is
// ever logged; an error holds the library's code and message only.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/online/OnlineResult.h"

typedef void CURLM;  // NOLINT(modernize-use-using): as curl.h declares it

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  bool hasBody = false;              // a body is sent (it may be empty)
  std::string body;
  std::size_t maxResponseBytes = 4u << 20;
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

struct HttpConnection {
  std::string user;
  std::string password;
  std::string caFile;  // added to the system's certificate authorities when not empty
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds transferTimeout{60000};
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Runs the request to its end. Any HTTP status is a response; a failure to reach the server or to
  // finish the transfer is an error (Network, Timeout, Certificate, Tls, TooLarge or Cancelled).
  OnlineResult<HttpResponse> Perform(const HttpRequest& request, const HttpConnection& connection);

  // Safe from any thread: the running request and every later one end at once as Cancelled.
  void Cancel();
  [[nodiscard]] bool cancelled() const { return cancelled_; }

 private:
  CURLM* multi_ = nullptr;
  std::atomic<bool> cancelled_{false};
};

}  // namespace engine
