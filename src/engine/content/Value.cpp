#include "engine/content/Value.h"

#include <fmt/format.h>

#include "engine/base/Numbers.h"

namespace engine {

struct Value::Node {
  Kind kind = Kind::Null;
  Origin origin;
  std::string text;
  double number = 0;
  std::vector<Value> items;
  std::vector<Entry> entries;
  mutable std::shared_ptr<const void> memo;
};

Value::Value(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Value Value::OfNull(Origin origin) { return Value(Node{.origin = std::move(origin)}); }

Value Value::OfBool(bool flag) { return Value(Node{.kind = Kind::Bool, .text = flag ? "true" : "false"}); }

Value Value::OfNumber(double number) {
  return Value(Node{.kind = Kind::Number, .text = fmt::format("{}", number), .number = number});
}

Value Value::OfText(std::string text) { return Value(Node{.kind = Kind::Text, .text = std::move(text)}); }

Value Value::OfScalar(std::string text, bool quoted, Origin origin) {
  Node node{.kind = Kind::Text, .origin = std::move(origin), .text = std::move(text)};
  if (quoted) return Value(std::move(node));
  if (node.text == "true" || node.text == "false") {
    node.kind = Kind::Bool;
  } else if (const auto number = ParseNumber(node.text)) {
    node.kind = Kind::Number;
    node.number = *number;
  }
  return Value(std::move(node));
}

Value Value::OfList(std::vector<Value> items, Origin origin) {
  return Value(Node{.kind = Kind::List, .origin = std::move(origin), .items = std::move(items)});
}

Value Value::OfMap(std::vector<Entry> entries, Origin origin) {
  return Value(Node{.kind = Kind::Map, .origin = std::move(origin), .entries = std::move(entries)});
}

Value::Kind Value::GetKind() const { return node_ ? node_->kind : Kind::Null; }

bool Value::Bool() const {
  if (GetKind() != Kind::Bool) Fail("expected true or false");
  return node_->text == "true";
}

double Value::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return node_->number;
}

const std::string& Value::Text() const {
  if (IsNull() || IsList() || IsMap()) Fail("expected a text");
  return node_->text;
}

std::span<const Value> Value::Items() const {
  if (IsNull()) return {};
  if (!IsList()) Fail("expected a list");
  return node_->items;
}

std::span<const Value> Value::AsList() const { return IsNull() || IsList() ? Items() : std::span(this, 1); }

std::span<const Value::Entry> Value::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail("expected keys and values");
  return node_->entries;
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, value] : Entries()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Value::Origin Value::Where() const { return node_ ? node_->origin : Origin{}; }

void Value::Fail(std::string_view message) const {
  const Origin origin = Where();
  throw ContentError(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, message) : std::string(message));
}

std::shared_ptr<const void>& Value::Memo() const { return node_->memo; }

}  // namespace engine
