#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "core/Prelude.h"

namespace services {

// Deeper than that, a text from outside is not read, for the sake of the stack.
inline constexpr int kMostJsonDepth = 32;

// A JSON object from outside; nothing for any other text, or for one nested too deeply to handle safely.
inline std::optional<nlohmann::json> ParseJsonObject(std::string_view text) {
  static constexpr int kMostDepth = kMostJsonDepth;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
    tooDeep = tooDeep || depth > kMostDepth;
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || !parsed.is_object()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, std::move(parsed));
}

// On one line, with whatever is not UTF-8 replaced.
inline std::string ToJsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace services
