/*
 * Runs an HTTPS request to its end on the calling thread, driving a libcurl easy handle through a
 * multi handle so that another thread can interrupt the wait. The multi handle lasts as long as
 * the client, while Perform makes a new easy handle, header list and Transfer for each request.
 * libcurl pulls the body through OnRead and pushes the answer through OnWrite, both working on
 * that Transfer. A failed transfer is sorted by TransferError. Once set, the cancel flag stays
 * set, so a cancelled client runs no further request.
 */
#include "engine/online/HttpClient.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

void GlobalInit() {
  static std::once_flag once;
  // If the initialisation throws, the flag stays unset and the next client tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("the transfer library cannot start");
  });
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The state of one Perform call, handed to both callbacks as their user pointer. It borrows the
// request, which must outlive the transfer.
struct Transfer {
  const HttpRequest* request = nullptr;
  std::size_t sent = 0;
  std::string received;
  bool tooLarge = false;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // The limit itself is still accepted: by default 4u << 20, or 4194304 bytes, pass and one more
  // ends the transfer.
  if (t->received.size() + n > t->request->maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->received.append(data, n);
  return n;
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::string& body = t->request->body;
  // With 4 of 10 bytes sent, at most 6 remain to copy. The call after the last byte returns 0,
  // which libcurl takes as the end of the body.
  const std::size_t n = std::min(size * count, body.size() - t->sent);
  std::memcpy(buffer, body.data() + t->sent, n);
  t->sent += n;
  return n;
}

// Sorts libcurl's result code into the kinds of error callers tell apart. The status it stores is
// the CURLcode, not an HTTP status. The error buffer is preferred for the message, and the general
// text for the code is used when the buffer is empty.
OnlineError TransferError(CURLcode code, const char* buffer, const Transfer& t) {
  const std::string message = buffer[0] != '\0' ? std::string(buffer) : curl_easy_strerror(code);
  const int status = static_cast<int>(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return {OnlineErrorCode::Timeout, status, message};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
      return {OnlineErrorCode::Certificate, status, message};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return {OnlineErrorCode::Tls, status, message};
    case CURLE_WRITE_ERROR:
      // OnWrite's refusal reaches libcurl as a plain write error; the flag is what tells an
      // oversized answer from other write failures.
      if (t.tooLarge)
        return {OnlineErrorCode::TooLarge, status, "the server's answer is larger than accepted"};
      return {OnlineErrorCode::Network, status, message};
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return {OnlineErrorCode::InvalidAccount, status, message};
    default:
      return {OnlineErrorCode::Network, status, message};
  }
}

OnlineError CancelledError() { return {OnlineErrorCode::Cancelled, 0, "the online services stopped"}; }

}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("the transfer library cannot start");
}

// No Perform or Cancel may still be running on this client, as both use the multi handle.
HttpClient::~HttpClient() { curl_multi_cleanup(multi_); }

void HttpClient::Cancel() {
  // The flag must be set before the wake-up, or Perform could wake, find it unset and go back to
  // waiting.
  cancelled_ = true;
  curl_multi_wakeup(multi_);
}

OnlineResult<HttpResponse> HttpClient::Perform(const HttpRequest& request, const HttpConnection& connection) {
  if (cancelled_) return CancelledError();
  const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return OnlineError{OnlineErrorCode::Network, 0, "the transfer library cannot start a request"};
  CURL* c = easy.get();
  Transfer t;
  t.request = &request;
  char errors[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, ListDeleter> headers;
  const auto add = [&headers](const std::string& h) {
    curl_slist* l = curl_slist_append(headers.get(), h.c_str());
    // On failure the old list is untouched and still owned by headers. On success the pointer is
    // released first, because append usually returns the same head and reset would otherwise free
    // the list it is taking over.
    if (l != nullptr) {
      (void)headers.release();
      headers.reset(l);
    }
    return l != nullptr;
  };
  for (const std::string& h : request.headers)
    if (!add(h)) return OnlineError{OnlineErrorCode::Network, 0, "out of memory"};
  // No "Expect: 100-continue" round trip before a body.
  if (!add("Expect:")) return OnlineError{OnlineErrorCode::Network, 0, "out of memory"};

  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A 3xx answer therefore comes back as an ordinary response for the caller to judge.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its time-outs, which would disturb the process's other
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // HTTP/1.1: over HTTP/2 an early refusal (a 401 before the body is read) can reach the library as a
  // broken transfer instead of the server's answer.
  curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to match the host name.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // The extra file replaces the library's CA bundle; the system's folder of authorities (CAPATH, left
  // at its default) still holds.
  if (!connection.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, connection.caFile.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  curl_easy_setopt(c, CURLOPT_USERNAME, connection.user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, connection.password.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connection.connectTimeout.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(connection.transferTimeout.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnWrite);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  if (request.hasBody) {
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, OnRead);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  // libcurl picks GET by itself, and PUT once an upload is set. Other methods need their name
  // given: PROPFIND with a body is an upload sent under that name.
  if (request.method != "GET" && !(request.hasBody && request.method == "PUT"))
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  if (curl_multi_add_handle(multi_, c) != CURLM_OK)
    return OnlineError{OnlineErrorCode::Network, 0, "the transfer library cannot start a request"};
  // Declared after the easy handle, so it is destroyed before it: the handle must leave the multi
  // handle before it is cleaned up, on every return path below.
  struct Detach {
    CURLM* multi;
    CURL* easy;
    ~Detach() { curl_multi_remove_handle(multi, easy); }
  } detach{multi_, c};

  CURLcode result = CURLE_OK;
  bool finished = false;
  while (!finished) {
    if (cancelled_) return CancelledError();
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK)
      return OnlineError{OnlineErrorCode::Network, 0, "the transfer library failed"};
    int queued = 0;
    // The message belongs to libcurl, so its result is copied out at once. The queue is read until
    // it is empty.
    while (CURLMsg* m = curl_multi_info_read(multi_, &queued)) {
      if (m->msg == CURLMSG_DONE && m->easy_handle == c) {
        result = m->data.result;
        finished = true;
      }
    }
    if (finished) break;
    // Waits for network activity, a wake-up from Cancel or at most 1000 ms, then the loop looks at
    // the flag again.
    if (curl_multi_poll(multi_, nullptr, 0, 1000, nullptr) != CURLM_OK)
      return OnlineError{OnlineErrorCode::Network, 0, "the transfer library failed"};
  }
  if (result != CURLE_OK) return TransferError(result, errors, t);
  HttpResponse response;
  // No option makes libcurl fail on an HTTP status, so a 401 or 404 arrives here too.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(t.received);
  return response;
}

}  // namespace engine
