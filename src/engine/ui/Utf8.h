#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t kBadCharacter = 0xfffd;

inline bool IsUtf8Continuation(char byte) { return (byte & 0xc0) == 0x80; }

// Takes the first character off a text that is not empty. A malformed one reads as kBadCharacter.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
