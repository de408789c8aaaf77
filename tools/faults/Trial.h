#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace faults {

// One case of a fault run. All that it does follows from its dice, and it fails by throwing.
class Trial {
 public:
  Trial(int caseNumber, std::uint64_t seed, int reportDescriptor);

  int Below(std::size_t count) { return dice.Range(0, static_cast<int>(count)); }
  bool OneIn(int count) { return dice.Range(0, count) == 0; }

  template <class List>
  auto& Pick(List& list) {
    return list[Below(std::size(list))];
  }

  // Counted in the run's summary, so that a run which gets nowhere shows.
  void Reached(std::string_view what) const { Report('+', what); }

  // Printed if the case fails, however it does.
  void Note(std::string_view what) const { Report('.', what); }

  const int number;
  engine::Generator dice;

 private:
  friend class Workers;

  void Report(char kind, std::string_view text) const;

  int report_;
};

using Case = std::function<void(Trial&)>;

struct RunOptions {
  std::uint64_t seed = 1;
  int first = 0;
  int size = 1;
  int jobs = 1;
};

// Runs the cases in processes of their own, so that a crash, a hang or a sanitizer's report is pinned on its case and
// the run goes on. Prints what was reached and every fault, and returns whether there was none.
bool RunCases(const std::string& name, const Case& play, const RunOptions& options);

// Throws unless it holds.
void Require(bool holds, std::string_view fault);

}  // namespace faults
