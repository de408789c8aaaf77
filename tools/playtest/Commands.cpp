/*
 * Turns a line of text into a call on the Driver and the outcome into JSON. RunCommand wraps the
 * line in a Call, takes the first word as the key into kCommands, and the function found there
 * reads its own arguments from what is left. Functions that have something to tell put it into the
 * Call's answer, which RunCommand merges behind "ok" and "scene". Bad arguments are reported by
 * throwing, which RunCommand turns into an answer with "ok" false and the error's text.
 */
#include "playtest/Commands.h"

#include <nlohmann/json.hpp>

#include <map>

#include "core/MainData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;

// What is left of a command's line.
class Arguments {
 public:
  // Drops carriage returns from the end, as lines that end in CR LF leave one. For an empty line
  // find_last_not_of gives npos, and npos + 1 is 0, so the rest is empty too.
  explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of('\r') + 1)) {}

  // Returns an empty string once the line is used up, which Number then refuses. The blank after
  // the word stays for the next SkipBlanks.
  std::string Word() {
    SkipBlanks();
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(word.size());
    return std::string(word);
  }

  double Number() {
    constexpr double kLargest = 1e10;
    const std::string word = Word();
    const std::optional<double> number = ParseNumber(word);
    if (!number || std::abs(*number) > kLargest) throw std::invalid_argument("expected a number, not \"" + word + "\"");
    return *number;
  }

  int Count() {
    const double number = Number();
    // Truncating must change nothing: 3 passes, while 2.5 would become 2 and is refused.
    if (number < 0 || number != TruncateToInt(number)) throw std::invalid_argument("expected a whole number from 0 up");
    return TruncateToInt(number);
  }

  // Braces evaluate their items from left to right, so x is read before y; the arguments of an
  // ordinary call in parentheses would have no such order.
  Vec2 Pair() { return Vec2{Number(), Number()}; }
  Vec3 Triple() { return Vec3{Number(), Number(), Number()}; }

  // Takes the line to its end, blanks included, so a path or a JSON value may contain them. It
  // must therefore be the last argument read.
  std::string Rest() {
    SkipBlanks();
    if (rest_.empty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest_, {}));
  }

 private:
  // With nothing but blanks left, find_first_not_of gives npos, and min cuts that down to the
  // length that can be removed.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  // A view into the caller's line, which must outlive this object; RunCommand's parameter does.
  std::string_view rest_;
};

// What a command works on. The answer starts as an empty object, so a command with nothing to
// report leaves it alone.
struct Call {
  Driver& driver;
  Arguments arguments;
  Json answer;
};

Json ToJson(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: return nullptr;
    case Value::Kind::Bool: return value.Bool();
    case Value::Kind::Text: return value.Text();
    case Value::Kind::Number: {
      const int whole = TruncateToInt(value.Number());
      // Whole numbers are written as integers: 3.0 becomes 3, while 2.5 stays as it is.
      return whole == value.Number() ? Json(whole) : Json(value.Number());
    }
    case Value::Kind::List: {
      Json list = Json::array();
      for (const Value& item : value.Items()) list.push_back(ToJson(item));
      return list;
    }
    case Value::Kind::Map: break;
  }
  Json map = Json::object();
  for (const auto& [key, item] : value.Entries()) map[key] = ToJson(item);
  return map;
}

void AnswerUi(Call& call) {
  Json texts = Json::array();
  for (const Text* text : Use<Ui>().VisibleTexts())
    texts.push_back({{"path", text->Owner().Path()}, {"text", text->text}});
  Json buttons = Json::array();
  for (const Button* button : Use<Ui>().VisibleButtons()) {
    buttons.push_back({{"path", button->Owner().Path()},
                       {"interactable", button->IsInteractable()},
                       {"reachable", static_cast<bool>(Use<Ui>().FindReach(button->Owner()))}});
  }
  call.answer = {{"texts", texts}, {"buttons", buttons}};
}

// The rest of the line names a component class; inactive objects are listed too, with "active"
// telling them apart.
void AnswerFind(Call& call) {
  Json& found = call.answer["found"] = Json::array();
  for (const Component* component : Driver::Find(call.arguments.Rest())) {
    found.push_back({{"path", component->Owner().Path()},
                     {"type", component->Type().name},
                     {"active", component->Owner().IsActive()},
                     {"position", ToJson(Codec<Vec3>::Dump(component->Position()))},
                     {"fields", ToJson(component->Type().Dump(component))}});
  }
}

void AnswerLog(Call& call) {
  constexpr std::array kLevels{"debug", "info", "warning", "error", "exception"};
  Json lines = Json::array();
  for (const LogCatcher::Line& line : call.driver.GetJournal().TakeLines()) {
    // The names stand in the order of the level's enumeration, whose value is the index. A value
    // past the end makes at() throw instead of reading beyond the array.
    lines.push_back({{"level", kLevels.at(static_cast<std::size_t>(line.level))}, {"text", line.text}});
  }
  Json events = Json::array();
  for (const LogCatcher::Event& event : call.driver.GetJournal().TakeEvents()) {
    Json parameters = Json::object();
    for (const auto& [name, text] : event.parameters) parameters[name] = text;
    events.push_back({{"name", event.name}, {"parameters", parameters}});
  }
  call.answer = {{"lines", lines}, {"events", events}};
}

void AnswerStats(Call& call) {
  const DriverStats stats = call.driver.TakeStats();
  call.answer = {{"frames", stats.frames},
                 {"logic_ms", {{"mean", stats.logicMeanMs}, {"p99", stats.logicP99Ms}, {"max", stats.logicMaxMs}}},
                 {"objects_created", stats.objectsCreated},
                 {"objects", stats.objects},
                 {"rss_mb", stats.residentMb},
                 {"draw_calls", stats.drawCalls},
                 {"triangles", stats.triangles},
                 {"draw_ms", stats.drawMs}};
}

void Autoplay(Call& call) {
  // Indexed by the value of the run's ending. PlayedCampaign compares with "win" and "death", so
  // these words must agree with those in Campaigns.cpp.
  constexpr std::array kEndings{"", "win", "light out", "death"};
  Pilot pilot(call.driver);
  pilot.Play(call.arguments.Number());
  Json& runs = call.answer["runs"] = Json::array();
  for (const Pilot::Run& run : pilot.Runs()) {
    runs.push_back({{"stage", run.stage},
                    {"ending", kEndings.at(static_cast<std::size_t>(run.ending))},
                    {"ended_at", std::round(run.endedAt)},
                    {"distance", ToJson(Codec<float>::Dump(run.distance))},
                    {"essences", std::round(run.essences)},
                    {"runes", std::round(run.runes)},
                    {"stat_levels", run.statLevels},
                    {"weapon", run.weapon},
                    {"weapon_level", run.weaponLevel}});
  }
}

void Put(Call& call) {
  // The numbers come first because the path takes all the rest, as in "put 1 2 3 Some/Path".
  const Vec3 position = call.arguments.Triple();
  Driver::At(call.arguments.Rest()).SetPosition(position);
}

void Spawn(Call& call) {
  // Read in a statement of its own, since a call may evaluate its arguments in either order and
  // Rest would swallow the count.
  const int count = call.arguments.Count();
  Driver::Spawn(count, call.arguments.Rest());
}

void Set(Call& call) {
  const std::string type = call.arguments.Word();
  const std::string field = call.arguments.Word();
  Driver::Set(type, field, call.arguments.Rest());
}

const std::map<std::string, void (*)(Call&)> kCommands{
    {"step", [](Call& call) { call.driver.Step(call.arguments.Count()); }},
    {"stick", [](Call& call) { call.driver.Stick(call.arguments.Pair()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.arguments.Rest()); }},
    {"type", [](Call& call) { call.driver.Type(call.arguments.Rest()); }},
    {"walk", [](Call& call) { call.driver.Walk(call.arguments.Rest()); }},
    {"touch", [](Call& call) { call.driver.Touch(call.arguments.Pair()); }},
    {"away", [](Call& call) { call.driver.Away(call.arguments.Number()); }},
    {"autoplay", Autoplay},
    {"shot", [](Call& call) { call.driver.Shot(call.arguments.Rest()); }},
    {"ui", AnswerUi},
    {"find", AnswerFind},
    {"record", [](Call& call) { call.answer["record"] = Json::parse(Record().ToJson()); }},
    {"log", AnswerLog},
    {"stats", AnswerStats},
    {"stage", [](Call& call) { call.driver.Stage(call.arguments.Count()); }},
    {"spawn", Spawn},
    {"put", Put},
    {"set", Set},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer;
  try {
    Call call{driver, Arguments(line), Json::object()};
    const std::string name = call.arguments.Word();
    if (!kCommands.contains(name)) throw std::invalid_argument("unknown command \"" + name + "\"");
    kCommands.at(name)(call);
    // Built after the command has run, so "scene" is the one active at its end. If the command
    // throws, whatever it had put into its answer is dropped, but what it did to the game stands.
    answer = {{"ok", true}, {"scene", Scenes::ActiveIndex()}};
    answer.update(call.answer);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line, with line ends inside texts escaped. Bytes that
  // are not UTF-8 are replaced, as dump would otherwise throw, here outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
