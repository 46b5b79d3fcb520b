// The folder address of a cloud account, checked with libcurl's URL parser. Part of the online module:
// only the requests need it.
#include <curl/curl.h>

#include <memory>

#include "engine/online/CloudAccount.h"

namespace engine {

namespace {

OnlineError Invalid(std::string why) { return {OnlineErrorCode::InvalidAccount, 0, std::move(why)}; }

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
// Strings from curl_url_get belong to the caller and must go back through curl_free, not delete.
struct TextDeleter {
  void operator()(char* p) const { curl_free(p); }
};
using Text = std::unique_ptr<char, TextDeleter>;

// The part of the address, or null when it has none.
Text Part(CURLU* u, CURLUPart part) {
  char* p = nullptr;
  // Every failure becomes null, so callers can't tell a part that is absent from one that could
  // not be fetched.
  if (curl_url_get(u, part, &p, 0) != CURLUE_OK) return nullptr;
  return Text(p);
}

}  // namespace

// Parses the address, checks it part by part, then has libcurl put it together again with the
// adjusted path. The messages are fixed texts, which keeps a password typed into the address out
// of them.
OnlineResult<std::string> CloudFolderUrl(const std::string& url) {
  const std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) return Invalid("out of memory");
  // With flags 0 the parser neither guesses nor fills in a scheme, so "host/files" already fails
  // here.
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return Invalid("the cloud address is not a valid address");
  const Text scheme = Part(u.get(), CURLUPART_SCHEME);
  if (!scheme || std::string(scheme.get()) != "https")
    return Invalid("the cloud address must start with https://");
  if (Part(u.get(), CURLUPART_USER) || Part(u.get(), CURLUPART_PASSWORD))
    return Invalid("the cloud address holds a user name or password: give them as their own settings");
  if (Part(u.get(), CURLUPART_QUERY) || Part(u.get(), CURLUPART_FRAGMENT))
    return Invalid("the cloud address must name a folder, without a query or fragment");
  const Text host = Part(u.get(), CURLUPART_HOST);
  if (!host || *host.get() == '\0') return Invalid("the cloud address has no host");
  const Text path = Part(u.get(), CURLUPART_PATH);
  std::string p = path ? path.get() : "/";
  // "/dav/files" becomes "/dav/files/", so a file name can be appended directly.
  if (p.empty() || p.back() != '/') p += '/';
  if (curl_url_set(u.get(), CURLUPART_PATH, p.c_str(), 0) != CURLUE_OK)
    return Invalid("the cloud address's folder is not a valid path");
  const Text whole = Part(u.get(), CURLUPART_URL);
  if (!whole) return Invalid("the cloud address is not a valid address");
  return std::string(whole.get());
}

}  // namespace engine
