#pragma once
// JSON pointers (RFC 6901) for the messages of the content and save-record readers, which name the
// place of a fault: "/plot/PlantSpot4/level".
#include <string>
#include <string_view>

namespace brew {

inline std::string JsonChild(const std::string& path, std::string_view token) {
  std::string out = path + "/";
  for (char c : token) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

inline std::string JsonChild(const std::string& path, std::size_t index) {
  return path + "/" + std::to_string(index);
}

}  // namespace brew
