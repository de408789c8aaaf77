#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Files.h"

// The kinds of ordinary enemy, found where they are written rather than listed again here, so that a new kind is
// tested, photographed and documented without anyone remembering to add it.

// The numbers N of every template `Prefabs/Enemies/EnemyN`, from the lowest.
inline std::vector<int> EnemyKinds() {
  const std::regex name(R"(Enemy(\d+)\.yaml)");
  std::vector<int> kinds;
  for (const auto& entry : std::filesystem::directory_iterator(engine::ProgramFolder() / "assets/Prefabs/Enemies")) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, match, name)) kinds.push_back(std::stoi(match[1]));
  }
  std::ranges::sort(kinds);
  return kinds;
}

// Every number of that pattern's first group in the text.
inline std::set<int> NumbersIn(const std::string& text, const std::regex& pattern) {
  std::set<int> numbers;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match) {
    numbers.insert(std::stoi((*match)[1]));
  }
  return numbers;
}

// The kinds that the spawn groups of that stage name. The first stage ships with the program, the others in the bundle.
inline std::set<int> KindsOfStage(int stage) {
  const std::filesystem::path assets = engine::ProgramFolder() / "assets";
  const std::string file = stage == 1 ? "Prefabs/MapUnit/Map 1.yaml" : "Stages/Map " + std::to_string(stage) + ".yaml";
  return NumbersIn(engine::ReadFile(assets / file).value_or(""), std::regex(R"(\bID: (\d+))"));
}

// The kinds that a stage brings: those that no stage before it has.
inline std::vector<int> KindsNewInStage(int stage) {
  std::set<int> earlier;
  for (int before = 1; before < stage; ++before) earlier.merge(KindsOfStage(before));
  std::vector<int> kinds;
  std::ranges::set_difference(KindsOfStage(stage), earlier, std::back_inserter(kinds));
  return kinds;
}
