/*
 * Makes faulty variants of a JSON document, with the trial's random draws deciding each step.
 * Either picks the route: it writes the document out and lets Bytes damage the text, or it lets
 * Numbers or Values change the tree and writes that afterwards. Values hands a picked node to
 * Change, which may pass a filled container on to ChangeContainer. The Odd methods supply the
 * replacements, and Bytes, Values and Numbers note in the trial what they did.
 */
#include "Mutator.h"

#include <fmt/format.h>

#include "core/Prelude.h"

namespace faults {

namespace {

using Json = Mutator::Json;

// Stands in the tree for a very deep list. OddValue puts it there as a plain string and Write
// expands it in the text, so that Collect and dump never have to recurse that deep.
constexpr std::string_view kAbyss = "<abyss>";
constexpr std::size_t kAbyssDepth = 100'000;
constexpr std::size_t kLongestList = 400'000;  // characters

// Numbers draws again until a value fits its bound, so small values must stay here: 0.0 lets that
// loop end for any bound from zero up.
constexpr std::array kOddNumbers{0.0,  -1.0,  1.0,    2.0,       7.0,     0.5,          1e-3,          0.11,
                                 1e-9, 1e-40, -1e-30, 99.0,      499.0,   -500.0,       999.0,         9999.0,
                                 9e4,  -9e4,  1e6,    16777217., 2e9,     2147483647.0, -2147483648.0, 4294967296.0,
                                 1e19, -1e19, 1e29,   3.4e38,    -3.4e38, 1e308};

// The elements are plain char pointers, so a text with a null character inside would end there;
// OddText builds that one itself.
constexpr std::array kOddTexts{"",
                               " ",
                               ".",
                               "..",
                               "../escaped",
                               "../../../escaped",
                               "a/../../escaped",
                               "..\\escaped",
                               "/",
                               "//",
                               "a/b",
                               "map",
                               "MAP",
                               "preferences.json",
                               "preferences.good.json",
                               "assetbundle_data",
                               "map.tmp",
                               "{}{0}%s%n",
                               "<sprite=99999999999><color=#",
                               "\xff\xfe\xc0",
                               "line\nbreak",
                               "file:///dev/zero",
                               "file:///dev/null",
                               "file:///",
                               "http://",
                               "gopher://127.0.0.1:1/",
                               "http://127.0.0.1:1/map",
                               "NaN",
                               "$outline",
                               "./*",
                               "#0",
                               "A#99999999999",
                               "0000-00-00 00:00:00",
                               "0000-01-01 00:00:00",
                               "9999-12-31 23:59:59",
                               "2030-02-30 10:00:00",
                               "1970-01-01 00:00:00",
                               "2030-01-05 10:00:01",
                               "Scenes/Home",
                               "Scenes/Combat",
                               "Project",
                               "Prefabs/Enemies/Enemy1",
                               "Prefabs/Bosses/Vampire",
                               "Prefabs/Stage/_Stage",
                               "Prefabs/MapUnit/Map 1",
                               "Models/Home/Forge"};

// Lists the value itself and then everything below it, depth first: {"a": [5]} gives the paths "",
// "/a" and "/a/0". The pointers lead into the tree and hold only until a container above them
// changes.
void Collect(Json& value, const std::string& path, std::vector<std::pair<std::string, Json*>>& all) {
  all.emplace_back(path, &value);
  if (!value.is_structured()) return;
  for (auto& item : value.items()) Collect(item.value(), path + '/' + item.key(), all);
}

}  // namespace

// Does one round more than the number drawn, each on the result of the last. A cut at position 0
// leaves nothing, which ends the loop early, so the result may be empty.
std::string Mutator::Bytes(std::string bytes) {
  for (int i = trial_.Below(3); i >= 0 && !bytes.empty(); --i) {
    const std::size_t at = trial_.Below(bytes.size());
    const std::size_t length = 1 + trial_.Below(24);
    switch (trial_.Below(7)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.erase(at, length); break;
      // substr makes a copy first, so the inserted piece may land inside the stretch that it came
      // from.
      case 2: bytes.insert(trial_.Below(bytes.size()), bytes.substr(at, length)); break;
      case 3: bytes.insert(at, trial_.OneIn(2) ? OddText() : OddNumber().dump()); break;
      case 4: bytes[at] = trial_.Pick("[]{}:,\"'&*!-\n09\xff"); break;
      // Flips a single bit. Two of the seven draws end here.
      default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << trial_.Below(8)));
    }
  }
  trial_.Note("damaged bytes");
  return bytes;
}

// Half the time it passes over the items of lists, which would else be nearly all that it meets.
void Mutator::Values(Json& document) {
  for (int i = trial_.Below(3); i >= 0; --i) {
    std::vector<std::pair<std::string, Json*>> all;
    // Collected anew in each round, because the last change may have removed or moved the nodes
    // that older pointers led to.
    Collect(document, "", all);
    if (trial_.OneIn(2)) {
      // Goes by the last character of the path, so an object's key such as "item2" is dropped as
      // well. The root has an empty path and stays, which leaves Pick at least one entry.
      std::erase_if(all, [](const auto& entry) { return !entry.first.empty() && std::isdigit(entry.first.back()); });
    }
    const auto& [path, value] = trial_.Pick(all);
    Change(*value);
    // Change works in place, so the pointer still leads to the picked node. Without the replace
    // handler dump would throw on text that is no longer valid UTF-8.
    trial_.Note(fmt::format("{} = {}", path, value->dump(-1, ' ', true, Json::error_handler_t::replace)));
  }
}

// One collection serves all rounds, since putting a number in place of a number moves no node. A
// document without numbers is left as it is.
void Mutator::Numbers(Json& document, double largest) {
  std::vector<std::pair<std::string, Json*>> all;
  Collect(document, "", all);
  std::erase_if(all, [](const auto& entry) { return !entry.second->is_number(); });
  for (int i = trial_.Below(4); i >= 0 && !all.empty(); --i) {
    const auto& [path, value] = trial_.Pick(all);
    // With a bound of 1000, for example, 1e6 is drawn again and 999 stays.
    do *value = OddNumber();
    while (std::abs(value->get<double>()) > largest);
    trial_.Note(fmt::format("{} = {}", path, value->dump()));
  }
}

std::string Mutator::Either(Json document) {
  if (trial_.OneIn(5)) return Bytes(Write(document));
  // No finite number exceeds INFINITY, so here the first draw stands.
  trial_.OneIn(3) ? Numbers(document, INFINITY) : Values(document);
  return Write(document);
}

// Mostly keeps the type of the value. Null and empty containers match none of the later branches,
// so only the first one can change them.
void Mutator::Change(Json& value) {
  if (trial_.OneIn(7)) {
    value = OddValue();
  } else if (value.is_number()) {
    value = OddNumber();
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    value = trial_.OneIn(3) ? Bytes(value.get<std::string>()) : OddText();
  } else if (!value.empty()) {
    ChangeContainer(value);
  }
}

// Needs a container that is not empty, which Change sees to.
void Mutator::ChangeContainer(Json& container) {
  const auto chosen = std::next(container.begin(), trial_.Below(container.size()));
  // A copy, because both adding a key and appending items may move the container's storage, and
  // the chosen item with it.
  const Json item = *chosen;
  if (trial_.OneIn(2)) {
    container.erase(chosen);
  } else if (container.is_object()) {
    // If the key is already there, its value is overwritten.
    container[OddText()] = item;
  } else {
    // An item that is just kAbyss writes as 200,000 brackets, so at most 2 copies are added; one
    // longer than the limit adds none. The written text has at least one character, so this never
    // divides by zero.
    const std::size_t most = kLongestList / Write(item).size();
    container.insert(container.end(), std::min<std::size_t>(1 << trial_.Below(15), most), item);
  }
}

Json Mutator::OddNumber() {
  const double number = trial_.Pick(kOddNumbers);
  // Whole numbers are stored as integers, so that 7 is written as 7 and not 7.0. The limit keeps
  // the cast within 64 bits: 1e19 is whole too, but stays a double.
  const bool whole = number == std::trunc(number) && std::abs(number) < 1e18;
  return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

std::string Mutator::OddText() {
  switch (trial_.Below(16)) {
    case 0: return lure_;
    case 1: return std::string(1 << trial_.Below(17), trial_.Pick("x/.9"));
    // The length is given because the text would otherwise end at the null character, as "map".
    case 2: return std::string("map\0/../../escaped", 18);
    default: return trial_.Pick(kOddTexts);
  }
}

Json Mutator::OddValue() {
  switch (trial_.Below(8)) {
    case 0: return nullptr;
    case 1: return trial_.OneIn(2);
    case 2: return OddText();
    case 3: return trial_.OneIn(2) ? Json::object() : Json::array();
    case 4: return Json::array({OddNumber(), OddNumber(), OddNumber()});
    case 5: return kAbyss;
    default: return OddNumber();
  }
}

// Strings damaged by Bytes may hold invalid UTF-8, which is replaced here instead of making dump
// throw.
std::string Mutator::Write(const Json& document) {
  std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Expands the first placeholder alone; further ones stay strings. The 2 covers the quotes.
  if (const std::size_t at = text.find(fmt::format("\"{}\"", kAbyss)); at != std::string::npos) {
    text.replace(at, kAbyss.size() + 2, std::string(kAbyssDepth, '[') + std::string(kAbyssDepth, ']'));
  }
  return text;
}

}  // namespace faults
