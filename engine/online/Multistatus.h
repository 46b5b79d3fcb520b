#pragma once
// Multistatus: the parts of a WebDAV PROPFIND answer (RFC 4918 "multistatus") that the cloud files
// use, and the HTTP date of its "getlastmodified".
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One resource of the answer, with the properties that came with a 2xx status.
struct DavResource {
  std::string href;  // as the server wrote it (percent-encoded)
  bool collection = false;
  std::optional<std::string> lastModified;
  std::optional<std::int64_t> contentLength;
  std::optional<std::string> principal;  // the href of "current-user-principal"

  // The last segment of the href's path, percent-decoded ("" for the server's root).
  [[nodiscard]] std::string Name() const;
};

// The resources of a multistatus body, in the server's order; nullopt when the body is not a
// well-formed multistatus document. Documents with a DTD are refused (no entity is ever expanded).
std::optional<std::vector<DavResource>> ParseMultistatus(std::string_view body);

// An HTTP date in the RFC 1123 form ("Sun, 06 Nov 1994 08:49:37 GMT"); nullopt for anything else.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

// Percent-decodes text; nullopt when an escape is broken.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace engine
