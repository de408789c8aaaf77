/*
 * Reads colours, numbers, vectors and enums out of content values, and turns floats and vectors
 * back into values. The templates in the header call these functions for the work that does not
 * depend on the exact type. A value that does not fit ends in Value::Fail, and the code after such
 * a call relies on its not returning.
 */
#include "engine/content/Codec.h"

#include <charconv>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/content/Project.h"

namespace engine {
namespace {

Color ReadHexColor(const Value& value) {
  const std::string& text = value.Text();
  std::uint32_t bits = 0;
  const char* last = text.data() + text.size();
  // from_chars must use up every digit, so "#12345g" is refused. Eight digits just fill the 32
  // bits.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
    value.Fail(fmt::format("\"{}\" is not a colour", text));
  }
  // Six digits get a full alpha: #336699 becomes 0x336699ff, whose red 0x33 is 51 / 255 = 0.2.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

Color ReadColor(const Value& value) {
  const std::string_view text = value.Text();
  const std::size_t blank = text.find(' ');
  // Without a blank, `blank` is npos and substr takes the whole text.
  const Value* named = Project::FindColor(text.substr(0, blank));
  if (!named) return ReadHexColor(value);
  Color color = ReadHexColor(*named);
  if (blank != std::string_view::npos) {
    // The written alpha replaces the one of the named colour; it does not multiply it.
    color.a = ReadAs<float>(Value::OfScalar(std::string(text.substr(blank + 1)), false, value.Where()));
  }
  return color;
}

}  // namespace

void Codec<int>::Read(const Value& value, const Binder& /*binder*/, int& number) {
  number = TruncateToInt(value.Number());
  // 2.5 is cut to 2 and 3e9 is held at 2147483647; both then differ from the value and are
  // refused.
  if (number != value.Number()) value.Fail("expected a whole number");
}

void Codec<float>::Read(const Value& value, const Binder& /*binder*/, float& number) {
  // Well below the largest float, about 3.4e38, so the cast cannot overflow.
  constexpr double kLargest = 1e30;
  if (std::abs(value.Number()) > kLargest) value.Fail("the number is too large");
  number = static_cast<float>(value.Number());
}

// By way of its text, so that 0.1f shows as 0.1 and not as the nearest double.
Value Codec<float>::Dump(float number) { return Value::OfScalar(FormatShortest(number), false, {}); }

Vec4 detail::ReadVector(const Value& value, int size) {
  if (value.IsNumber()) return Vec4(ReadAs<float>(value));
  if (size == 4 && value.IsText()) return ReadColor(value);
  if (!value.IsList() || std::ssize(value.Items()) != size) value.Fail(fmt::format("expected {} numbers", size));
  // Axes beyond `size` stay 0, whereas a single number above fills all four.
  Vec4 numbers(0);
  for (int i = 0; i < size; ++i) numbers[i] = ReadAs<float>(value.Items()[i]);
  return numbers;
}

Value detail::DumpVector(const Vec4& numbers, int size) {
  std::vector<Value> items;
  items.reserve(size);
  for (int i = 0; i < size; ++i) items.push_back(Codec<float>::Dump(numbers[i]));
  return Value::OfList(std::move(items));
}

int detail::ReadEnum(const Value& value, std::span<const std::string_view> names) {
  std::string choices;
  for (int number = 0; number < std::ssize(names); ++number) {
    // A number without a name is skipped, so content can choose it neither by number nor by text,
    // and the message does not offer it.
    if (names[number].empty()) continue;
    if (value.IsNumber() ? value.Number() == number : value.Text() == names[number]) return number;
    choices += fmt::format("{}{}", choices.empty() ? "" : ", ", names[number]);
  }
  value.Fail(fmt::format("\"{}\" is not one of {}", value.Text(), choices));
}

void detail::FailMissingComponent(const Value& path, const Object& object, const std::type_info& type) {
  path.Fail(fmt::format("{} has no {}", object.name, ClassName(type)));
}

}  // namespace engine
