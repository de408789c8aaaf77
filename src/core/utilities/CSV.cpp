/*
 * Splits the asset at each '\n' alone, so a '\r' stays on its line.
 */
#include "core/utilities/CSV.h"

#include <ranges>

namespace core {

void CSV::ReadCSV() {
  const std::string text = Use<Assets>().Bytes("Conversation", ".csv");
  for (const auto line : std::views::split(text, '\n')) listConversationData.emplace_back(line.begin(), line.end());
}

}  // namespace core
