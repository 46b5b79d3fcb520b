#pragma once
// The character a JSON string's one-letter escape stands for ('n' for "\n" gives a newline), or 0 for
// 'u' (four hex digits follow, the reader's own work) and for a letter that is no escape at all.

namespace engine {

constexpr char SimpleJsonEscape(char letter) {
  switch (letter) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '/':
      return '/';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

}  // namespace engine
