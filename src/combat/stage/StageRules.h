#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"

namespace engine {
class Bundle;
}

namespace combat {

// What a stage must have, and what one from outside may have. Both functions give a copy that is in no scene yet, and
// throw ContentError.
namespace StageRules {

std::unique_ptr<Object> Build(const Template& stage);

// A downloaded stage may only arrange the game's own pieces, and no more of them than the game can run and draw.
std::unique_ptr<Object> Build(const Bundle& bundle, const std::string& name);

// Builds the document at that path as the stage loader would, if it is a stage, and throws ContentError if it fails.
void CheckDocument(const Bundle& bundle, const std::string& path);

}  // namespace StageRules

}  // namespace combat
