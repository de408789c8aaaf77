/*
 * Resolves the `use`, `with` and `params` entries of content documents. UsedDocuments fetches the
 * named documents, checks the parameters given to them and fills these in, then returns the
 * documents unmerged for a caller that applies them itself. MergeIncludes builds on it and folds a
 * record and its used documents, recursively, into one value. Both build new values and leave the
 * fetched documents as they were.
 */
#include "engine/content/Includes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int kLongestChain = 16;
constexpr std::size_t kMostUsed = 32;

Value Substitute(const Value& value, const Value& defaults, const Value& given) {
  if (value.IsList()) {
    std::vector<Value> items;
    for (const Value& item : value.Items()) items.push_back(Substitute(item, defaults, given));
    return Value::OfList(std::move(items), value.Where());
  }
  if (value.IsMap()) {
    std::vector<Value::Entry> entries;
    for (const auto& [key, item] : value.Entries()) {
      // `params` is dropped at any depth, so no document that has been filled in still declares
      // parameters.
      if (key != "params") entries.emplace_back(key, Substitute(item, defaults, given));
    }
    return Value::OfMap(std::move(entries), value.Where());
  }
  // Only a text that begins with `$` is replaced, as a whole: `$size` is a parameter, `a$size`
  // stays as it is. The value found is not searched for further parameters.
  if (!value.IsText() || !value.Text().starts_with('$')) return value;
  const std::string name = value.Text().substr(1);
  const Value* found = given.Find(name) ? given.Find(name) : defaults.Find(name);
  if (!found) value.Fail("unknown parameter " + name);
  return *found;
}

Value FillParameters(const Value& document, const Value& given) {
  const Value* defaults = document.Find("params");
  // Without `params` nothing is substituted, and a text such as `$size` stays literal.
  return defaults ? Substitute(document, *defaults, given) : document;
}

Value Fetch(const Value& path, const DocumentSet* preferred) {
  if (preferred && preferred->contains(path.Text())) return preferred->at(path.Text());
  if (!Use<Assets>().Locate(path.Text(), ".yaml")) path.Fail("there is no asset " + path.Text());
  return Use<Assets>().Document(path.Text());
}

// {a: 1, b: {c: 2}} under {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced whole, not
// joined.
Value Merge(const Value& base, const Value& over) {
  if (!base.IsMap() || !over.IsMap()) return over;
  std::vector<Value::Entry> entries(base.Entries().begin(), base.Entries().end());
  for (const auto& [key, value] : over.Entries()) {
    const auto earlier = std::ranges::find(entries, key, &Value::Entry::first);
    if (earlier == entries.end()) {
      entries.emplace_back(key, value);
    } else {
      earlier->second = Merge(earlier->second, value);
    }
  }
  return Value::OfMap(std::move(entries), over.Where());
}

Value MergeIncludes(const Value& record, int depth) {
  if (!record.Find("use")) return record;
  // The count starts at 0 and grows with each nested `use`, so a document that leads back to
  // itself ends here instead of recursing without end.
  if (depth > kLongestChain) record.Fail("this uses itself, or too long a chain of others");
  Value merged;
  // Later documents win over earlier ones, and the record's own entries win over them all.
  // `merged` starts as null, so the first document simply takes its place.
  for (const Value& used : UsedDocuments(record)) merged = Merge(merged, MergeIncludes(used, depth + 1));
  std::vector<Value::Entry> own;
  for (const Value::Entry& entry : record.Entries()) {
    if (entry.first != "use" && entry.first != "with") own.push_back(entry);
  }
  return Merge(merged, Value::OfMap(std::move(own), record.Where()));
}

}  // namespace

std::vector<Value> UsedDocuments(const Value& node, const DocumentSet* preferred) {
  const Value paths = node.Find("use") ? *node.Find("use") : Value();
  const Value given = node.Find("with") ? *node.Find("with") : Value();
  if (paths.AsList().size() > kMostUsed) paths.Fail("this uses too many others");
  std::vector<Value> documents;
  for (const Value& path : paths.AsList()) documents.push_back(Fetch(path, preferred));

  // A parameter need only be declared by one of the documents; the others ignore it. This must
  // come before the filling in, which removes the `params` it looks at.
  for (const Value::Entry& parameter : given.Entries()) {
    const auto declares = [&](const Value& document) {
      return document.Find("params") && document.Find("params")->Find(parameter.first);
    };
    if (std::ranges::none_of(documents, declares)) parameter.second.Fail("unknown parameter " + parameter.first);
  }
  for (Value& document : documents) document = FillParameters(document, given);
  return documents;
}

Value WithDefaultParameters(const Value& document) { return FillParameters(document, Value()); }

Value MergeIncludes(const Value& record) { return MergeIncludes(record, 0); }

}  // namespace engine
