/*
 * Turns text into a list of letters, each with its own style. Reader goes from left to right: a
 * known tag changes the current style or adds a sprite, and the rest becomes characters that copy
 * the style as it stands. Sizes and colours nest on stacks, while bounce and rainb are plain
 * switches.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/content/Project.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view digits, int base = 10) {
  Number number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  // All of the text must be digits that fit the type, so "12px", an empty string and an overflow
  // give nothing.
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (const Value* named = Project::FindColor(text)) return ReadAs<Color>(*named);
  const bool isHex = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  // Only checks that the 6 or 8 characters after # are hex digits; ReadAs makes the colour.
  if (!isHex || !ParseWhole<std::uint32_t>(text.substr(1), 16)) return std::nullopt;
  return ReadAs<Color>(Value::OfText(std::string(text)));
}

class Reader {
 public:
  std::vector<Letter> Read(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        // An unknown tag or an unclosed < lands here too. Only the < is taken, and reading goes on
        // right after it, so the tag shows as written.
        Add().character = TakeCharacter(text);
      }
    }
    return std::move(letters_);
  }

 private:
  // Returns whether it is a tag that we know.
  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return ApplyBare(tag);
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    if (name == "sprite" || name == "sprite name") return AddSprite(value);
    if (name == "size" && value.ends_with('%')) {
      const auto percent = ParseWhole<unsigned>(value.substr(0, value.size() - 1));
      // Sizes replace each other rather than multiply: 50% inside 200% is 0.5. A size without % is
      // not taken as a tag.
      if (percent) scales_.push_back(static_cast<float>(*percent) / 100);
      return percent.has_value();
    }
    const std::optional<Color> color = name == "color" ? ParseColor(value) : std::nullopt;
    if (color) colors_.push_back(*color);
    return color.has_value();
  }

  bool ApplyBare(std::string_view tag) {
    if (tag == "bounce" || tag == "/bounce") {
      bounces_ = tag == "bounce";
    } else if (tag == "rainb" || tag == "/rainb") {
      rainbow_ = tag == "rainb";
    } else if (tag == "/size") {
      // A closing tag with nothing open is still swallowed.
      if (!scales_.empty()) scales_.pop_back();
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool AddSprite(std::string_view nameOrNumber) {
    const auto& sprites = UiStyle::Get().inlineSprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      // Matches by name or by position, and the first entry to satisfy either wins. Text that is
      // not a number gives an empty optional, which equals no index.
      if (sprites[i].first != nameOrNumber && ParseWhole<std::size_t>(nameOrNumber) != i) continue;
      Add().sprite = sprites[i].second;
      return true;
    }
    return false;
  }

  Letter& Add() {
    // Only the innermost size and colour count; with none open, the scale is 1 and the colour is
    // left unset.
    return letters_.emplace_back(Letter{.scale = scales_.empty() ? 1 : scales_.back(),
                                        .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                                        .bounces = bounces_,
                                        .rainbow = rainbow_});
  }

  std::vector<Letter> letters_;
  std::vector<float> scales_;
  std::vector<Color> colors_;
  bool bounces_ = false;
  bool rainbow_ = false;
};

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text) { return Reader().Read(text); }

// Tags are not looked for, so < is a letter like the others.
std::vector<Letter> ReadPlainText(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({TakeCharacter(text)});
  return letters;
}

}  // namespace engine
