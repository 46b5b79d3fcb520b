#include "engine/online/CloudAccount.h"

#include <curl/curl.h>

#include <memory>

#include "engine/storage/ConfigSettings.h"

namespace engine {

namespace {

OnlineError Invalid(std::string why) { return {OnlineErrorCode::InvalidAccount, 0, std::move(why)}; }

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextDeleter {
  void operator()(char* p) const { curl_free(p); }
};
using Text = std::unique_ptr<char, TextDeleter>;

// The part of the address, or null when it has none.
Text Part(CURLU* u, CURLUPart part) {
  char* p = nullptr;
  if (curl_url_get(u, part, &p, 0) != CURLUE_OK) return nullptr;
  return Text(p);
}

}  // namespace

std::optional<CloudAccount> CloudAccountFromSettings(const std::string& dataFolder) {
  ConfigSettings settings(dataFolder);
  constexpr const char* consequence = "the cloud account is not set from it";
  CloudAccount a;
  const auto url = settings.Text("BREWHOLLOW_CLOUD_URL", "cloudUrl", consequence);
  const auto user = settings.Text("BREWHOLLOW_CLOUD_USER", "cloudUser", consequence);
  const auto password = settings.Text("BREWHOLLOW_CLOUD_PASSWORD", "cloudPassword", consequence);
  const auto caFile = settings.Text("BREWHOLLOW_CLOUD_CA_FILE", "cloudCaFile", consequence);
  if (!url || !user || !password) return std::nullopt;
  return CloudAccount{*url, *user, *password, caFile.value_or("")};
}

std::string CloudCaFileFromSettings(const std::string& dataFolder) {
  ConfigSettings settings(dataFolder);
  return settings.Text("BREWHOLLOW_CLOUD_CA_FILE", "cloudCaFile", "the cloud CA file is not set from it")
      .value_or("");
}

OnlineResult<std::string> CloudFolderUrl(const std::string& url) {
  const std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) return Invalid("out of memory");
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
  if (p.empty() || p.back() != '/') p += '/';
  if (curl_url_set(u.get(), CURLUPART_PATH, p.c_str(), 0) != CURLUE_OK)
    return Invalid("the cloud address's folder is not a valid path");
  const Text whole = Part(u.get(), CURLUPART_URL);
  if (!whole) return Invalid("the cloud address is not a valid address");
  return std::string(whole.get());
}

OnlineResult<void> CheckCloudFileName(const std::string& name) {
  const auto bad = [](std::string why) {
    return OnlineError{OnlineErrorCode::InvalidName, 0, std::move(why)};
  };
  if (name.empty() || name == "." || name == "..") return bad("a cloud file needs a plain file name");
  if (name.size() > 255) return bad("a cloud file name is at most 255 bytes");
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return bad("a cloud file name names no folder");
    if (b < 0x20 || b == 0x7F) return bad("a cloud file name has no control characters");
  }
  return {};
}

std::string EncodePathSegment(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                            b == '-' || b == '.' || b == '_' || b == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace engine
