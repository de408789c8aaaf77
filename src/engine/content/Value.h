#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A fault in authored content. The text begins with file and line.
class ContentError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A piece of a parsed document that remembers where it was written. Immutable and cheap to copy.
// Asking for what it is not throws ContentError.
class Value {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  using Entry = std::pair<std::string, Value>;

  struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
  };

  Value() = default;

  // Reads YAML (and so JSON), within limits on size, depth and node count.
  static Value Parse(std::string_view text, std::string fileName);

  static Value OfNull(Origin origin);
  static Value OfBool(bool flag);
  static Value OfNumber(double number);
  static Value OfText(std::string text);
  static Value OfScalar(std::string text, bool quoted, Origin origin);
  static Value OfList(std::vector<Value> items, Origin origin);
  static Value OfList(std::vector<Value> items) { return OfList(std::move(items), Origin{nullptr, 0}); }
  static Value OfMap(std::vector<Entry> entries, Origin origin);
  static Value OfMap(std::vector<Entry> entries) { return OfMap(std::move(entries), Origin{nullptr, 0}); }

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const { return GetKind() == Kind::Number; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }

  bool Bool() const;
  double Number() const;
  const std::string& Text() const;         // of any scalar, as written
  std::span<const Value> Items() const;    // null counts as an empty list
  std::span<const Value> AsList() const;   // the same, but anything else counts as a list of one
  std::span<const Entry> Entries() const;  // in written order; null counts as an empty map
  const Value* Find(std::string_view key) const;

  Origin Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

  // Room for what has been made from this value, so that copies of a template share it. Main thread only.
  std::shared_ptr<const void>& Memo() const;

 private:
  struct Node;

  explicit Value(Node node);

  std::shared_ptr<const Node> node_;
};

}  // namespace engine
