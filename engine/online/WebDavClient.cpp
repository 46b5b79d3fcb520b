/*
 * Turns cloud-file operations into WebDAV requests on one folder and maps the answers to
 * OnlineResult. Make checks the account and binds the folder address, credentials and time-outs
 * into a client; SignIn, List, Put and Get then go through Send, which waits for the shared
 * HttpClient. Transport failures come back as they are, and StatusError words unexpected statuses.
 * Put and List share a naming rule: uploads go to a marked hidden name that List skips. List also
 * gathers warnings for the caller to collect.
 */
#include "engine/online/WebDavClient.h"

#include <algorithm>

#include "engine/online/Multistatus.h"
#include "engine/online/RandomHex.h"

namespace engine {

namespace {

// Put writes this mark and IsUploadName looks for it, so a change here would make leftovers of
// earlier uploads show up in List.
constexpr const char* kUploadMark = ".upload-";

const char* const kListBody =
    R"(<?xml version="1.0" encoding="utf-8"?>)"
    R"(<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/><d:getlastmodified/><d:getcontentlength/>)"
    R"(</d:prop></d:propfind>)";
const char* const kSignInBody =
    R"(<?xml version="1.0" encoding="utf-8"?>)"
    R"(<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/><d:current-user-principal/></d:prop></d:propfind>)";

HttpRequest PropFind(std::string url, const char* depth, const char* body, std::size_t limit) {
  HttpRequest r;
  r.method = "PROPFIND";
  r.url = std::move(url);
  r.headers = {std::string("Depth: ") + depth, "Content-Type: application/xml; charset=utf-8"};
  r.hasBody = true;
  r.body = body;
  r.maxResponseBytes = limit;
  return r;
}

OnlineError Unreadable() {
  return {OnlineErrorCode::InvalidResponse, 207, "the server's file listing cannot be read"};
}

}  // namespace

OnlineError StatusError(long status) {
  const int s = static_cast<int>(status);
  switch (status) {
    case 401:
      return {OnlineErrorCode::Unauthorized, s, "the server refused the user name or password"};
    case 403:
      return {OnlineErrorCode::Forbidden, s, "the server refused the request for this account"};
    case 404:
      return {OnlineErrorCode::NotFound, s, "the server has no such file or folder"};
    case 507:
      return {OnlineErrorCode::HttpStatus, s, "the server has no room for the file"};
    default:
      return {OnlineErrorCode::HttpStatus, s, "the server answered with HTTP status " + std::to_string(s)};
  }
}

// The caller supplies only the time-outs in `timeouts`; its user, password and CA file are
// overwritten from the account. `http` is kept as a pointer and must outlive the client.
OnlineResult<WebDavClient> WebDavClient::Make(HttpClient& http, const CloudAccount& account,
                                              HttpConnection timeouts, WebDavLimits limits) {
  auto folder = CloudFolderUrl(account.url);
  if (!folder.ok()) return folder.error();
  if (account.user.empty())
    return OnlineError{OnlineErrorCode::InvalidAccount, 0, "the cloud account has no user name"};
  timeouts.user = account.user;
  timeouts.password = account.password;
  timeouts.caFile = account.caFile;
  return WebDavClient(http, std::move(folder.value()), std::move(timeouts), limits);
}

WebDavClient::WebDavClient(HttpClient& http, std::string folderUrl, HttpConnection connection,
                           WebDavLimits limits)
    : http_(&http), folderUrl_(std::move(folderUrl)), connection_(std::move(connection)), limits_(limits) {}

OnlineResult<HttpResponse> WebDavClient::Send(HttpRequest request) {
  return http_->Perform(request, connection_);
}

// Joined without a separator, so folderUrl_ has to end in a slash.
std::string WebDavClient::FileUrl(const std::string& name) const {
  return folderUrl_ + EncodePathSegment(name);
}

// For ".save.dat.upload-0123456789ab" this is true; "save.upload-1" lacks the leading dot and
// stays an ordinary file.
bool WebDavClient::IsUploadName(const std::string& name) {
  return name.size() > 1 && name.front() == '.' && name.find(kUploadMark) != std::string::npos;
}

OnlineResult<std::string> WebDavClient::SignIn() {
  auto found = Send(PropFind(folderUrl_, "0", kSignInBody, limits_.maxListingBytes));
  if (!found.ok()) return found.error();
  const long status = found.value().status;
  if (status == 404) {
    HttpRequest make;
    make.method = "MKCOL";
    make.url = folderUrl_;
    auto made = Send(make);
    if (!made.ok()) return made.error();
    if (made.value().status == 409)
      return OnlineError{OnlineErrorCode::HttpStatus, 409, "the cloud folder's parent folder does not exist"};
    // 405 is WebDAV's answer to MKCOL on an address that already exists, for instance when another
    // device made the folder after the PROPFIND, so it counts as success.
    if (made.value().status != 201 && made.value().status != 405) return StatusError(made.value().status);
    return connection_.user;
  }
  if (status != 207) return StatusError(status);
  const auto resources = ParseMultistatus(found.value().body);
  // An empty listing is an error here, unlike in List, because front() below needs the folder's
  // own entry.
  if (!resources || resources->empty()) return Unreadable();
  const DavResource& folder = resources->front();
  if (!folder.collection)
    return OnlineError{OnlineErrorCode::InvalidAccount, 0, "the cloud address names a file, not a folder"};
  if (folder.principal) {
    // A DavResource is made around the principal's address only to reuse Name(); an empty name
    // falls through to the user name.
    const std::string id = DavResource{*folder.principal, true, {}, {}, {}}.Name();
    if (!id.empty()) return id;
  }
  return connection_.user;
}

OnlineResult<std::vector<CloudFileItem>> WebDavClient::List() {
  auto found = Send(PropFind(folderUrl_, "1", kListBody, limits_.maxListingBytes));
  if (!found.ok()) return found.error();
  // A missing folder simply holds no files yet; SignIn is what creates it.
  if (found.value().status == 404) return std::vector<CloudFileItem>{};
  if (found.value().status != 207) return StatusError(found.value().status);
  const auto resources = ParseMultistatus(found.value().body);
  if (!resources) return Unreadable();
  std::vector<CloudFileItem> items;
  for (const DavResource& r : *resources) {
    // Depth 1 also returns the folder itself, which this drops along with subfolders.
    if (r.collection) continue;
    const std::string name = r.Name();
    if (name.empty() || IsUploadName(name)) continue;
    const auto modified = r.lastModified ? ParseHttpDate(*r.lastModified) : std::nullopt;
    if (!modified) {
      warnings_.push_back("the cloud file " + name +
                          " has no modification date that can be read; it is not listed");
      continue;
    }
    items.push_back({name, *modified, r.contentLength.value_or(0)});
  }
  std::stable_sort(items.begin(), items.end(), [](const CloudFileItem& a, const CloudFileItem& b) {
    // With b and a at 12:00 and c at 13:00 the order is c, a, b: names break ties, so equal dates
    // do not depend on the server's order.
    return a.modified != b.modified ? a.modified > b.modified : a.key < b.key;
  });
  return items;
}

// Up to three requests: PUT to the temporary, MOVE onto the name, and DELETE if the MOVE fails.
// WebDavServices::SaveBytes budgets for three, so another request here needs a larger count there.
OnlineResult<void> WebDavClient::Put(const std::string& name, const std::string& bytes) {
  if (auto checked = CheckCloudFileName(name); !checked.ok()) return checked.error();
  const std::string temp = "." + name + kUploadMark + RandomHex(12);
  HttpRequest put;
  put.method = "PUT";
  put.url = FileUrl(temp);
  put.headers = {"Content-Type: application/octet-stream"};
  put.hasBody = true;
  put.body = bytes;
  auto sent = Send(std::move(put));
  if (!sent.ok()) return sent.error();
  // The file under its real name is still untouched here, so returning early leaves the earlier
  // copy in place.
  if (const long s = sent.value().status; s != 200 && s != 201 && s != 204) return StatusError(s);

  HttpRequest move;
  move.method = "MOVE";
  move.url = FileUrl(temp);
  move.headers = {"Destination: " + FileUrl(name), "Overwrite: T"};
  auto moved = Send(std::move(move));
  OnlineResult<void> result;
  if (!moved.ok())
    result = moved.error();
  else if (const long s = moved.value().status; s != 201 && s != 204)
    result = StatusError(s);
  if (!result.ok() && !http_->cancelled()) {
    // The upload stays hidden from the listing; removing it is only tidiness.
    HttpRequest remove;
    remove.method = "DELETE";
    remove.url = FileUrl(temp);
    (void)Send(std::move(remove));
  }
  return result;
}

OnlineResult<std::string> WebDavClient::Get(const std::string& name) {
  if (auto checked = CheckCloudFileName(name); !checked.ok()) return checked.error();
  HttpRequest get;
  get.url = FileUrl(name);
  get.maxResponseBytes = limits_.maxFileBytes;
  auto got = Send(std::move(get));
  if (!got.ok()) return got.error();
  if (got.value().status != 200) return StatusError(got.value().status);
  return std::move(got.value().body);
}

}  // namespace engine
