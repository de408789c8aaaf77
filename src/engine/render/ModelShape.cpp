/*
 * Reads the text lines that describe shapes and joints, and works out where the copies of a shape
 * stand. A shape line holds a kind, a colour, the kind's numbers and then options in free order; a
 * joint line holds a path and options. Words splits both and reports errors against the line.
 * Placements later turns the row, ring and mirror options into matrices for ModelMesh.
 */
#include "engine/render/ModelShape.h"

#include <glm/ext/matrix_transform.hpp>

#include <charconv>
#include <cmath>

#include "engine/content/Project.h"

namespace engine {
namespace {

constexpr int kMostSides = 48;
constexpr int kMostCopies = 64;
constexpr std::size_t kMostNumbers = 128;

// The whole word has to be a finite number: "2x" is refused, and so are "inf" and "nan", which
// from_chars would accept.
std::optional<float> ToNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Reads a line word by word.
class Words {
 public:
  // Skips leading gaps. From here on, `rest_` is either empty or starts with a word, which is what
  // AtEnd and Peek count on.
  explicit Words(const Value& line) : line_(line), rest_(line.Text()) { Skip(0); }

  bool AtEnd() const { return rest_.empty(); }
  [[noreturn]] void Fail(std::string_view message) const { line_.Fail(message); }

  std::string_view Next() {
    if (AtEnd()) Fail("the line ends too soon");
    // Kept so that later messages can name the word that the numbers belong to.
    last_ = Peek();
    Skip(last_.size());
    return last_;
  }

  // All the numbers that come next.
  std::vector<float> Numbers(std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    // Takes numbers until a word is not one, so a surplus number is reported here and not mistaken
    // for an option. At the end of the line Peek gives an empty word, which also stops the loop.
    for (; ToNumber(Peek()); Skip(Peek().size())) numbers.push_back(*ToNumber(Peek()));
    if (numbers.size() < least || numbers.size() > most) FailCount();
    return numbers;
  }

  float Number() { return Numbers(1, 1)[0]; }

  // Three numbers; or, given `axes`, one that multiplies them.
  Vec3 Vector(const Vec3& axes = Vec3(0)) {
    // With axes of (0, 1, 0), "turn 90" gives (0, 90, 0), while "turn 10 90 0" is taken as it
    // stands. Two numbers fit neither form and fail.
    const std::vector<float> numbers = Numbers(axes == Vec3(0) ? 3 : 1, 3);
    if (numbers.size() == 2) FailCount();
    return numbers.size() == 1 ? axes * numbers[0] : Vec3(numbers[0], numbers[1], numbers[2]);
  }

  // The range is tested as a float, before the cast, since converting a float that does not fit an
  // int is undefined. A fraction is cut off, so 3.7 counts as 3.
  int Count(float number, int least, int most) const {
    if (number < static_cast<float>(least) || number > static_cast<float>(most)) {
      Fail(fmt::format("{} takes {} to {}", last_, least, most));
    }
    return static_cast<int>(number);
  }

  // "red*0.5" is red at half brightness with its alpha unchanged. A star with no number after it
  // fails.
  Color NextColor(const Palette& palette) {
    const std::string_view word = Next();
    const std::string name(word.substr(0, word.find('*')));
    const std::optional<float> shade = name.size() == word.size() ? 1 : ToNumber(word.substr(name.size() + 1));
    if (!shade) Fail(fmt::format("\"{}\" is not a colour", word));
    return NamedColor(name, palette) * Color(Vec3(*shade), 1);
  }

 private:
  static constexpr std::string_view kGaps = " ,\t\n";

  std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(kGaps)); }
  // Drops `count` characters and the gaps that follow. When nothing but gaps is left the search
  // gives npos, and the minimum then empties `rest_`.
  void Skip(std::size_t count) { rest_.remove_prefix(std::min(rest_.find_first_not_of(kGaps, count), rest_.size())); }
  [[noreturn]] void FailCount() const { Fail(fmt::format("wrong count of numbers after \"{}\"", last_)); }

  // The model's own palette comes first. A name made up of hex digits gets a "#" unless the
  // project has a colour of that name, so colours can be written without the sign.
  Color NamedColor(const std::string& name, const Palette& palette) const {
    const auto own = std::ranges::find(palette, name, &Palette::value_type::first);
    if (own != palette.end()) return own->second;
    const bool isHex = name.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return ReadAs<Color>(Value::OfScalar(isHex && !Project::FindColor(name) ? "#" + name : name, true, line_.Where()));
  }

  // The views below do not own their characters, so the line's text must live for as long as they
  // are read.
  Value line_;
  std::string_view rest_;
  std::string_view last_;
};

// A kind accepts `least` numbers, or more by an even count, up to `most`. A box takes 1 or 3, and
// a lathe 4, 6, 8 and so on; Parse checks the steps of two.
struct KindRule {
  std::string_view word;
  ModelShape::Kind kind;
  std::size_t least;  // count of numbers,
  std::size_t most;   // which goes up in twos
};

constexpr std::array<KindRule, 8> kKinds{{
    {"box", ModelShape::Kind::Box, 1, 3},
    {"ball", ModelShape::Kind::Ball, 1, 3},
    {"cyl", ModelShape::Kind::Cylinder, 2, 2},
    {"cone", ModelShape::Kind::Cone, 2, 2},
    {"rod", ModelShape::Kind::Rod, 8, 8},
    {"torus", ModelShape::Kind::Torus, 2, 2},
    {"lathe", ModelShape::Kind::Lathe, 4, kMostNumbers},
    {"slab", ModelShape::Kind::Slab, 7, kMostNumbers},
}};

void ReadRepeat(std::string_view option, Words& words, ModelShape& shape) {
  if (option == "row") {
    const std::vector<float> numbers = words.Numbers(4, 4);
    // The count includes the first copy: "row 4 1 0 0" gives copies at 0, 1, 2 and 3 along x from
    // the shape's position.
    shape.rowCount = words.Count(numbers[0], 1, kMostCopies);
    shape.rowStep = {numbers[1], numbers[2], numbers[3]};
  } else {
    const std::vector<float> numbers = words.Numbers(1, 2);
    shape.ringCount = words.Count(numbers[0], 1, kMostCopies);
    // "ring 6" spreads the copies over the full circle, 60 degrees apart, while "ring 3 20" puts
    // them at 0, 20 and 40. Count has already ruled out a division by zero.
    shape.ringStep = numbers.size() > 1 ? numbers[1] : 360.0f / static_cast<float>(shape.ringCount);
  }
}

void ReadOption(Words& words, const Palette& palette, ModelShape& shape) {
  const std::string_view option = words.Next();
  if (option == "at") {
    shape.position = words.Vector();
  } else if (option == "turn") {
    shape.angles = words.Vector(kUp);
  } else if (option == "scale") {
    shape.scale = words.Vector(Vec3(1));
  } else if (option == "taper") {
    const std::vector<float> numbers = words.Numbers(1, 2);
    // One number is both front and back, so "taper 0.5" sets the two values to 0.5.
    shape.taper = {numbers.front(), numbers.back()};
  } else if (option == "sides") {
    shape.sides = words.Count(words.Number(), 3, kMostSides);
  } else if (option == "bevel") {
    shape.bevel = words.Number();
  } else if (option == "jitter") {
    shape.jitter = words.Number();
  } else if (option == "fade") {
    // Parse has set topColor to the main colour, so without this option the shape has no gradient.
    shape.topColor = words.NextColor(palette);
  } else if (option == "glow") {
    shape.glow = true;
  } else if (option == "open") {
    shape.open = true;
  } else if (option == "mirror") {
    shape.mirror = true;
  } else if (option == "row" || option == "ring") {
    ReadRepeat(option, words, shape);
  } else {
    words.Fail(fmt::format("a shape has no option \"{}\"", option));
  }
}

}  // namespace

ModelShape ModelShape::Parse(const Value& line, const Palette& palette) {
  // The colour is read before the numbers, so a colour written in digits alone is not taken for
  // one of them.
  Words words(line);
  const std::string_view word = words.Next();
  const auto rule = std::ranges::find(kKinds, word, &KindRule::word);
  if (rule == kKinds.end()) line.Fail(fmt::format("there is no shape \"{}\"", word));

  ModelShape shape{.kind = rule->kind};
  shape.color = shape.topColor = words.NextColor(palette);
  shape.numbers = words.Numbers(rule->least, rule->most);
  // The range alone would let through a box with 2 numbers; (2 - 1) % 2 is 1, so it fails here.
  if ((shape.numbers.size() - rule->least) % 2 != 0) line.Fail(fmt::format("wrong count of numbers for a {}", word));
  while (!words.AtEnd()) ReadOption(words, palette, shape);
  return shape;
}

// Gives ringCount * rowCount matrices, or twice that with `mirror`, in the space of the joint.
std::vector<Mat4> ModelShape::Placements() const {
  const Mat4 reflection = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  std::vector<Mat4> placements;
  for (int turn = 0; turn < ringCount; ++turn) {
    for (int step = 0; step < rowCount; ++step) {
      // The row step and position apply before the ring's turn, so the position sets the ring's
      // radius: "at 2 0 0 ring 4" stands four copies 2 from the y axis, and a row is repeated
      // whole at each turn.
      const Mat4 placement = glm::mat4_cast(AroundY(ringStep * static_cast<float>(turn))) *
                             Compose(position + rowStep * static_cast<float>(step), FromAngles(angles), scale);
      // A plain shape gives the placement, its copy on a twin joint gives the reflection, and a
      // mirrored shape gives both on either joint. The reflection is multiplied from the left, so
      // it works across the joint's x = 0 plane and not the shape's own.
      if (mirror || !onTwin) placements.push_back(placement);
      if (mirror || onTwin) placements.push_back(reflection * placement);
    }
  }
  return placements;
}

// The path comes first, then options, as in "armL at 0.3 1 0 mirror". An omitted position or turn
// stays at its default, which lets ModelData::ReadJoint tell a repeated heading that adds shapes
// from one that tries to move the joint.
JointHeading JointHeading::Parse(const Value& line) {
  Words words(line);
  JointHeading heading{.path = std::string(words.Next())};
  while (!words.AtEnd()) {
    const std::string_view option = words.Next();
    if (option == "at") {
      heading.position = words.Vector();
    } else if (option == "turn") {
      heading.angles = words.Vector(kUp);
    } else if (option == "mirror") {
      heading.mirror = true;
    } else if (option == "single") {
      heading.single = true;
    } else {
      line.Fail(fmt::format("a joint has no option \"{}\"", option));
    }
  }
  return heading;
}

}  // namespace engine
