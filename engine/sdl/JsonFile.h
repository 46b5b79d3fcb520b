#pragma once
// JsonFile: what the front-end's data books share: reading a whole file, parsing it with the
// file's name in the message, and a fault at a JSON path.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine::sdl {

struct JsonFault : std::runtime_error {
  JsonFault(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

// Throws std::runtime_error "PATH: cannot be read".
std::string ReadWholeFile(const std::string& path);
// Throws std::runtime_error "LABEL: <the parser's message>".
nlohmann::json ParseJson(const std::string& text, const std::string& fileLabel);

}  // namespace engine::sdl
