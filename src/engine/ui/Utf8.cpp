/*
 * Decodes UTF-8 one character at a time; each call removes at least one byte, so a loop over a
 * text ends.
 */
#include "engine/ui/Utf8.h"

#include <array>
#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 has three, and E2 82 AC reads as 0x20AC.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kBadCharacter;

  char32_t character = lead & (0x7fU >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, to be read as the start of the next character.
    if (text.empty() || !IsUtf8Continuation(text.front())) return kBadCharacter;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Rejects characters written longer than necessary: C0 80 would give 0, below the 0x80 that two
  // bytes must reach.
  constexpr std::array<char32_t, 3> kLeastOfLength{0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  return character < kLeastOfLength[length - 2] || character > 0x10ffff || surrogate ? kBadCharacter : character;
}

}  // namespace engine
