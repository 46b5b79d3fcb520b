/*
 * Reads files and parses JSON, turning failures to open or parse into std::runtime_error with the
 * file's name.
 */
#include "engine/sdl/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine::sdl {

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps line ends exactly as stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

nlohmann::json ParseJson(const std::string& text, const std::string& fileLabel) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(fileLabel + ": " + e.what());
  }
}

}  // namespace engine::sdl
