// Reading the server's PROPFIND answers and HTTP dates.
#include <gtest/gtest.h>

#include "engine/online/Multistatus.h"

namespace {

using engine::ParseHttpDate;
using engine::ParseMultistatus;

std::string NameOf(const std::string& href) {
  engine::DavResource r;
  r.href = href;
  return r.Name();
}

// As a hosted storage service answers: another prefix, a principal, extra namespaces, and a propstat
// that failed.
constexpr const char* kHosted = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:x="urn:example:extra">
 <d:response>
  <d:href>/remote.php/dav/files/Wren%20Hollow/Brewhollow/</d:href>
  <d:propstat><d:prop>
    <d:resourcetype><d:collection/></d:resourcetype>
    <d:current-user-principal><d:href>/remote.php/dav/principals/users/Wren%20Hollow/</d:href></d:current-user-principal>
   </d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
 </d:response>
 <d:response>
  <d:href>https://cloud.example/remote.php/dav/files/Wren%20Hollow/Brewhollow/system.pkf</d:href>
  <d:propstat><d:prop>
    <d:getlastmodified>Sat, 02 Jan 2027 03:04:48 GMT</d:getlastmodified>
    <d:getcontentlength>4096</d:getcontentlength>
    <d:resourcetype/>
   </d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>
  <d:propstat><d:prop><d:getcontentlength>99</d:getcontentlength><x:size>1</x:size></d:prop>
   <d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>
 </d:response>
</d:multistatus>)";

TEST(Multistatus, TakesThePropertiesThatCameWithASuccessStatus) {
  const auto r = ParseMultistatus(kHosted);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 2U);
  const auto& folder = (*r)[0];
  EXPECT_TRUE(folder.collection);
  EXPECT_EQ(folder.Name(), "Brewhollow");
  ASSERT_TRUE(folder.principal);
  EXPECT_EQ(NameOf(*folder.principal), "Wren Hollow");
  const auto& file = (*r)[1];
  EXPECT_FALSE(file.collection);
  EXPECT_EQ(file.Name(), "system.pkf");
  EXPECT_EQ(file.lastModified, "Sat, 02 Jan 2027 03:04:48 GMT");
  EXPECT_EQ(file.contentLength, 4096) << "the length of the failed propstat is not taken";
  EXPECT_FALSE(file.principal);
}

TEST(Multistatus, RefusesWhatIsNotAMultistatusDocument) {
  const char* cases[] = {
      "",
      "<html><body>404</body></html>",
      R"(<d:multistatus xmlns:d="DAV:"><d:response>)",                       // cut off
      R"(<multistatus><response><href>/a</href></response></multistatus>)",  // not in DAV:
      R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY a "aaaaaaaaaa">]>)"
      R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>&a;</d:href></d:response></d:multistatus>)",
  };
  for (const char* body : cases) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(ParseMultistatus(body));
  }
  const auto empty = ParseMultistatus(R"(<D:multistatus xmlns:D="DAV:"/>)");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(Multistatus, NamesAreTheLastSegmentOfTheHrefDecoded) {
  const struct {
    const char* href;
    const char* name;
  } cases[] = {{"/dav/system.pkf", "system.pkf"},
               {"/dav/folder/", "folder"},
               {"/dav/a%20b%2Fc", "a b/c"},
               {"https://h:8443/x/y.pkf", "y.pkf"},
               {"https://h", ""},
               {"/", ""},
               {"/dav/bad%zz", "bad%zz"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.href);
    EXPECT_EQ(NameOf(c.href), c.name);
  }
}

TEST(HttpDate, ReadsTheRfc1123FormOnly) {
  using std::chrono::system_clock;
  const struct {
    const char* text;
    std::optional<std::time_t> when;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},     {"Sat, 02 Jan 2027 03:04:48 GMT", 1798859088},
      {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199},    {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
      {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // the weekday does not fit
      {"Fri, 30 Feb 2024 00:00:00 GMT", std::nullopt},  {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt}, {"Sun Nov  6 08:49:37 1994", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto t = ParseHttpDate(c.text);
    ASSERT_EQ(t.has_value(), c.when.has_value());
    if (t) {
      EXPECT_EQ(system_clock::to_time_t(*t), *c.when);
    }
  }
}

}  // namespace
