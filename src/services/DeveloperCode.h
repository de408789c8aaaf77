#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Engine.h"

namespace services {

// The code that unlocks the test menu. It can be tried but not read, so that it never reaches a log or a dump.
class DeveloperCode : public engine::System {
 public:
  explicit DeveloperCode(std::string code) : code_(std::move(code)) {}

  // With no code set, nothing matches.
  static bool Matches(std::string_view typed) {
    const std::string& code = engine::Use<DeveloperCode>().code_;
    return !code.empty() && typed == code;
  }

 private:
  std::string code_;
};

}  // namespace services
