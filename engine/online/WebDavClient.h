#pragma once
// WebDavClient: the cloud files as a folder of a WebDAV account (RFC 4918), for the online services'
// worker thread. Listing is PROPFIND, download GET, and upload a PUT to a temporary name followed by a
// MOVE onto the file, so that a transfer cut mid-way never leaves a half file as the cloud copy.
#include <string>
#include <vector>

#include "engine/online/CloudAccount.h"
#include "engine/online/HttpClient.h"
#include "engine/online/OnlineResult.h"
#include "engine/online/OnlineServices.h"

namespace engine {

struct WebDavLimits {
  std::size_t maxFileBytes = 64u << 20;    // the largest download accepted
  std::size_t maxListingBytes = 8u << 20;  // the largest PROPFIND answer accepted
};

class WebDavClient {
 public:
  // Fails with InvalidAccount when the account's address cannot be used.
  static OnlineResult<WebDavClient> Make(HttpClient& http, const CloudAccount& account,
                                         HttpConnection timeouts, WebDavLimits limits = {});

  // Checks the credentials on the folder, making the folder when it is missing, and returns the
  // player ID: the account as the server names it (its current-user-principal), else the user name.
  OnlineResult<std::string> SignIn();
  // The files of the folder (no folders, no unfinished uploads), the newest first.
  OnlineResult<std::vector<CloudFileItem>> List();
  OnlineResult<void> Put(const std::string& name, const std::string& bytes);
  OnlineResult<std::string> Get(const std::string& name);

  // What the requests so far found worth a warning (the worker does not log: the main thread does).
  std::vector<std::string> TakeWarnings() { return std::move(warnings_); }

  // The name of a temporary upload of `name` (a hidden file that List leaves out).
  static bool IsUploadName(const std::string& name);

 private:
  WebDavClient(HttpClient& http, std::string folderUrl, HttpConnection connection, WebDavLimits limits);
  OnlineResult<HttpResponse> Send(HttpRequest request);
  [[nodiscard]] std::string FileUrl(const std::string& name) const;

  HttpClient* http_;
  std::string folderUrl_;
  HttpConnection connection_;
  WebDavLimits limits_;
  std::vector<std::string> warnings_;
};

// The error of an HTTP status that the request did not expect.
OnlineError StatusError(long status);

}  // namespace engine
