#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Value.h"

// How one document builds on others. `use` names one document or a list of them. A document may declare
// `params: {name: default}` and write `$name` for any whole value; its user sets those under `with`.
namespace engine {

// Documents that come before the game's own when a `use` is looked up: those of a bundle, by path.
using DocumentSet = std::map<std::string, Value>;

// The documents that `node` uses, in order, with their parameters filled in.
std::vector<Value> UsedDocuments(const Value& node, const DocumentSet* preferred = nullptr);

// A document as it is when nobody sets its parameters.
Value WithDefaultParameters(const Value& document);

// A record laid over those it uses: maps merge key by key, anything else replaces.
Value MergeIncludes(const Value& record);

}  // namespace engine
