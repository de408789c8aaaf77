#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

#include "engine/content/Value.h"

namespace engine {
namespace {

// Documents also come in bundles from outside.
constexpr std::size_t kMostBytes = 2 << 20;
constexpr std::size_t kMostNodes = 200'000;
constexpr std::size_t kMostDepth = 64;
constexpr std::size_t kMostKeys = 2'000;

// Builds Values straight from the parser's events, which is several times faster than going through its node tree.
class YamlReader : public YAML::EventHandler {
 public:
  explicit YamlReader(std::string fileName) : file_(std::make_shared<const std::string>(std::move(fileName))) {}

  Value Read(std::string_view text) {
    if (text.size() > kMostBytes) Fail({}, "the file is too large");
    std::istringstream stream{std::string(text)};
    try {
      YAML::Parser(stream).HandleNextDocument(*this);
    } catch (const YAML::Exception& error) {
      Fail(error.mark, error.msg);
    }
    return document_.IsNull() ? Value::OfNull(At({})) : document_;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({Value::OfNull(At(mark))}, anchor); }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    Add({Value::OfScalar(text, /*quoted=*/tag == "!", At(mark))}, anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto found = anchors_.find(anchor);
    if (found == anchors_.end()) Fail(mark, "an alias cannot lie inside its own anchor");
    if (open_.size() + found->second.depth > kMostDepth) Fail(mark, "nested too deeply");
    Add(found->second, YAML::NullAnchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Begin(mark, anchor);
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Begin(mark, anchor);
  }

  void OnSequenceEnd() override {
    Container list = End();
    Add({Value::OfList(std::move(list.values), At(list.mark)), list.nodes, list.depth}, list.anchor);
  }

  void OnMapEnd() override {
    const Container map = End();
    if (map.values.size() > 2 * kMostKeys) Fail(map.mark, "too many keys");
    std::vector<Value::Entry> entries;
    for (std::size_t i = 0; i + 1 < map.values.size(); i += 2) {
      const Value& key = map.values[i];
      for (const Value::Entry& earlier : entries) {
        if (earlier.first == key.Text()) key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
      }
      // The parser places an empty value at whatever follows it; the key's line is the helpful one.
      entries.emplace_back(key.Text(), map.values[i + 1].IsNull() ? Value::OfNull(key.Where()) : map.values[i + 1]);
    }
    Add({Value::OfMap(std::move(entries), At(map.mark)), map.nodes, map.depth}, map.anchor);
  }

 private:
  // A value with its size as if every alias in it were written out.
  struct Measured {
    Value value;
    std::size_t nodes = 1;
    std::size_t depth = 0;
  };

  struct Container {
    YAML::Mark mark;
    YAML::anchor_t anchor;
    std::vector<Value> values;
    std::size_t nodes = 1;
    std::size_t depth = 1;
  };

  Value::Origin At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view message) const {
    Value::OfNull(At(mark)).Fail(message);
  }

  void Begin(const YAML::Mark& mark, YAML::anchor_t anchor) {
    if (open_.size() >= kMostDepth) Fail(mark, "nested too deeply");
    open_.push_back({mark, anchor});
  }

  Container End() {
    Container container = std::move(open_.back());
    open_.pop_back();
    return container;
  }

  void Add(const Measured& item, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = item;
    if (open_.empty()) {
      document_ = item.value;
      return;
    }
    Container& parent = open_.back();
    parent.values.push_back(item.value);
    parent.nodes += item.nodes;
    parent.depth = std::max(parent.depth, item.depth + 1);
    if (parent.nodes > kMostNodes) Fail(parent.mark, "too many values");
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Container> open_;
  std::map<YAML::anchor_t, Measured> anchors_;
  Value document_;
};

}  // namespace

Value Value::Parse(std::string_view text, std::string fileName) { return YamlReader(std::move(fileName)).Read(text); }

}  // namespace engine
