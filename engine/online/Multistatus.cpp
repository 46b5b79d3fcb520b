/*
 * Turns a WebDAV multistatus body into a list of resources, and decodes the HTTP dates and
 * percent-encoded text found in such answers. ParseMultistatus feeds the whole body to Expat,
 * whose callbacks forward to one Reader. The Reader tracks the open elements, collects the
 * properties of a propstat aside and merges them into the current resource when that propstat
 * closes with a 2xx status. Malformed input gives nullopt, never a partial list.
 */
#include "engine/online/Multistatus.h"

#include <expat.h>

#include <array>
#include <charconv>
#include <memory>

namespace engine {

namespace {

constexpr std::string_view kDav = "DAV:";

// The element's name in the DAV: namespace, or "" for any other namespace. Expat gives
// "<namespace> <local name>" with the separator ' '.
std::string_view DavName(const XML_Char* name) {
  const std::string_view n(name);
  const auto space = n.rfind(' ');
  // The last space is the separator, since a local name holds none. A name without a namespace has
  // no space and gives "".
  if (space == std::string_view::npos || n.substr(0, space) != kDav) return {};
  return n.substr(space + 1);
}

struct Reader {
  XML_Parser parser = nullptr;
  std::vector<std::string> path;  // the DAV: local names of the open elements ("" for others)
  std::vector<DavResource> resources;
  bool failed = false;
  bool sawRoot = false;

  // The propstat being read: its properties are taken only when its status is 2xx.
  DavResource props;
  std::string status;
  std::string text;

  // Whether the innermost open elements are exactly this tail. Callers test the depth as well, so
  // that the same names nested deeper are not taken for the real ones.
  [[nodiscard]] bool At(std::initializer_list<std::string_view> tail) const {
    if (path.size() < tail.size()) return false;
    auto it = path.end() - static_cast<std::ptrdiff_t>(tail.size());
    for (const std::string_view t : tail)
      if (*it++ != t) return false;
    return true;
  }

  void Start(const XML_Char* name) {
    const std::string_view local = DavName(name);
    if (path.empty()) {
      // Fail only asks the parser to stop. The rest of this call still runs, and ParseMultistatus
      // drops the result.
      if (local != "multistatus") Fail();
      sawRoot = true;
    }
    // Foreign elements are pushed too, as "", so that the depth stays right and each End has an
    // entry to pop.
    path.emplace_back(local);
    text.clear();
    if (At({"multistatus", "response"}) && path.size() == 2) resources.emplace_back();
    if (At({"response", "propstat"}) && path.size() == 3) {
      // Starting afresh keeps values of a propstat refused with 404 from reaching the next one.
      props = {};
      status.clear();
    }
    if (At({"propstat", "prop", "resourcetype", "collection"}) && path.size() == 6) props.collection = true;
  }

  // Runs while the closing element is still the last entry of path. The root is depth 1, so an
  // href directly in a response is at depth 3.
  void End() {
    const std::size_t depth = path.size();
    if (depth == 3 && At({"response", "href"}) && !resources.empty()) resources.back().href = Trimmed();
    if (depth == 4 && At({"propstat", "status"})) status = Trimmed();
    if (depth == 5 && At({"prop", "getlastmodified"})) props.lastModified = Trimmed();
    if (depth == 5 && At({"prop", "getcontentlength"})) {
      const std::string t = Trimmed();
      std::int64_t n = 0;
      const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
      // The whole text must be a number that is not negative: "12a" stops before the end and "-1"
      // is below 0, and both leave the length unset.
      if (ec == std::errc() && end == t.data() + t.size() && n >= 0) props.contentLength = n;
    }
    if (depth == 6 && At({"prop", "current-user-principal", "href"})) props.principal = Trimmed();
    // Merging waits for the end of the propstat because the status may come after the properties.
    // If several succeed, a later value replaces an earlier one.
    if (depth == 3 && At({"response", "propstat"}) && !resources.empty() && Succeeded()) {
      DavResource& r = resources.back();
      r.collection = r.collection || props.collection;
      if (props.lastModified) r.lastModified = props.lastModified;
      if (props.contentLength) r.contentLength = props.contentLength;
      if (props.principal) r.principal = props.principal;
    }
    path.pop_back();
    text.clear();
  }

  // "HTTP/1.1 200 OK": the code is the second word.
  [[nodiscard]] bool Succeeded() const {
    const auto space = status.find(' ');
    // "HTTP/1.1 404 Not Found" has '4' after its first space and fails; an empty status fails as
    // well.
    return space != std::string::npos && status.size() > space + 1 && status[space + 1] == '2';
  }

  [[nodiscard]] std::string Trimmed() const {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
  }

  void Fail() {
    failed = true;
    // XML_FALSE makes the stop final, and XML_Parse then reports an error.
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** /*attributes*/) {
  static_cast<Reader*>(data)->Start(name);
}
void XMLCALL OnEnd(void* data, const XML_Char* /*name*/) { static_cast<Reader*>(data)->End(); }
void XMLCALL OnText(void* data, const XML_Char* s, int len) {
  // Expat may deliver one run of text in several pieces, so they are appended.
  static_cast<Reader*>(data)->text.append(s, static_cast<std::size_t>(len));
}
void XMLCALL OnDoctype(void* data, const XML_Char* /*name*/, const XML_Char* /*sysid*/,
                       const XML_Char* /*pubid*/, int /*hasInternalSubset*/) {
  static_cast<Reader*>(data)->Fail();
}

struct ParserDeleter {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

// The value of a run of decimal digits, or -1 if another character occurs. Callers pass two or
// four characters, so int cannot overflow.
int Digits(std::string_view s) {
  int n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string DavResource::Name() const {
  std::string_view p = href;
  // An absolute address: keep its path.
  if (const auto scheme = p.find("://"); scheme != std::string_view::npos) {
    const auto slash = p.find('/', scheme + 3);
    // An address without a path counts as the root, whose name is "".
    p = slash == std::string_view::npos ? std::string_view("/") : p.substr(slash);
  }
  while (!p.empty() && p.back() == '/') p.remove_suffix(1);
  const auto last = p.rfind('/');
  const std::string_view segment = last == std::string_view::npos ? p : p.substr(last + 1);
  // Decoding comes after the split, so an encoded "%2F" does not act as a separator.
  // "/dav/My%20Notes/" gives "My Notes", and a segment with a broken escape is returned undecoded.
  return PercentDecode(segment).value_or(std::string(segment));
}

std::optional<std::vector<DavResource>> ParseMultistatus(std::string_view body) {
  const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS(nullptr, ' '));
  if (!parser) return std::nullopt;
  Reader reader;
  reader.parser = parser.get();
  XML_SetUserData(parser.get(), &reader);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  // XML_Parse takes the length as an int, so a longer body must be refused before the cast below.
  if (body.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  // XML_TRUE marks this as the last piece, which makes a body cut off midway an error.
  const auto status = XML_Parse(parser.get(), body.data(), static_cast<int>(body.size()), XML_TRUE);
  if (status != XML_STATUS_OK || reader.failed || !reader.sawRoot) return std::nullopt;
  return std::move(reader.resources);
}

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view t) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters in fixed places.
  if (t.size() != 29 || t[3] != ',' || t[4] != ' ' || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' ||
      t[19] != ':' || t[22] != ':' || t[25] != ' ' || t.substr(26) != "GMT")
    return std::nullopt;
  static constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 0;
  while (month < 12 && kMonths[static_cast<std::size_t>(month)] != t.substr(8, 3)) ++month;
  const int day = Digits(t.substr(5, 2));
  const int year = Digits(t.substr(12, 4));
  const int hour = Digits(t.substr(17, 2));
  const int minute = Digits(t.substr(20, 2));
  const int second = Digits(t.substr(23, 2));
  // Second 60 is let through for leap seconds; the addition at the end carries 23:59:60 to
  // 00:00:00 of the next day. A day that is too large is left to date.ok().
  if (month == 12 || day < 1 || year < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 60)
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month + 1)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  // sys_days counts in UTC, which matches the required "GMT", so no time zone is applied.
  const sys_days days(date);
  // The weekday must match the date.
  if (kDays[weekday(days).c_encoding()] != t.substr(0, 3)) return std::nullopt;
  return time_point_cast<system_clock::duration>(days + hours(hour) + minutes(minute) + seconds(second));
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: in "a%2" the sign is at index 1 and 1 + 2 reaches the size 3, so
    // it is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hex(text[i + 1]);
    const int lo = hex(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "%41" gives 4 * 16 + 1 = 65, the letter A.
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

}  // namespace engine
