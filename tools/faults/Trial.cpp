/*
 * Plays numbered cases in forked worker processes, so that the parent outlives whatever a case
 * does to its own process. Each worker appends tagged lines to a report file, and the first
 * character of a line tells its kind. The parent waits for whichever worker ends next, reads its
 * file, adds to the totals, and after a fault starts a replacement beyond the case that failed. A
 * trial's dice depend on nothing but the seed and the case's number, so one case can be played
 * again alone.
 */
#include "Trial.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "core/Prelude.h"
#include "support/TemporaryFolder.h"

namespace faults {

namespace {

// Beyond these a case counts as hung, or as having exhausted the memory. They leave room for the sanitizers.
constexpr int kMostProcessorSeconds = 150;
constexpr int kMostWallSeconds = 900;
// Linux gives the peak in kibibytes, so 2 << 20 of them are 2 GiB.
constexpr long kMostResidentKb = 2 << 20;

constexpr char kBegun = '#';
constexpr char kFailed = '!';

// Wound again before each case, so the limits hold for one case and not for a worker's whole life.
// The processor limit ends a busy loop, the wall limit a wait that uses no processor time.
void WindWatchdogs() {
  const itimerval limit{.it_value = {.tv_sec = kMostProcessorSeconds}};
  setitimer(ITIMER_PROF, &limit, nullptr);
  alarm(kMostWallSeconds);
}

// A peak never falls, so it covers the earlier cases of the same worker too.
long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::string Describe(int status) {
  if (!WIFSIGNALED(status)) return "the process gave up; see the report above";
  const bool hung = WTERMSIG(status) == SIGPROF || WTERMSIG(status) == SIGALRM;
  return hung ? "the game hung" : strsignal(WTERMSIG(status));
}

}  // namespace

// Each worker takes every n-th case and writes what happens into a file. After a fault a new worker goes on.
class Workers {
 public:
  Workers(const std::string& name, const Case& play, const RunOptions& options)
      : name_(name), play_(play), options_(options) {}

  // With three jobs from case 0, the workers take 0, 3, 6 and 1, 4, 7 and 2, 5, 8. Collect may
  // hire again, so the loop ends when no report is outstanding. Counting the cases begun keeps a
  // run that skipped some from passing.
  bool Run() {
    for (int job = 0; job < options_.jobs; ++job) Hire(options_.first + job);
    for (int status = 0; !reports_.empty();) Collect(wait(&status), &status);
    for (const auto& [what, count] : reached_) fmt::print("{:>8}  {}\n", count, what);
    fmt::print("{}: {} cases with seed {}, {} failed\n", name_, begun_, options_.seed, faults_);
    return faults_ == 0 && begun_ == options_.size;
  }

 private:
  int End() const { return options_.first + options_.size; }

  void Hire(int first) {
    if (first >= End()) return;
    const std::filesystem::path folder = scratch_.Path() / std::to_string(first);
    std::filesystem::create_directory(folder);
    // Output still in the buffer would be copied into the child and printed a second time when
    // that exits.
    std::fflush(nullptr);
    const pid_t worker = fork();
    Require(worker >= 0, "cannot start a process");
    if (worker == 0) Work(first, folder);
    reports_[worker] = folder / "report";
  }

  [[noreturn]] void Work(int first, const std::filesystem::path& folder) {
    setenv("TMPDIR", folder.c_str(), 1);  // so that what a crash leaves behind is cleared away too
    const int report = open((folder / "report").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    Case play = play_;
    for (int number = first; number < End(); number += options_.jobs) {
      Trial trial(number, options_.seed, report);
      trial.Report(kBegun, std::to_string(number));
      WindWatchdogs();
      try {
        play(trial);
        Require(PeakResidentKb() <= kMostResidentKb, "the game took too much memory");
      } catch (const std::exception& fault) {
        trial.Report(kFailed, fault.what());
        _exit(EXIT_FAILURE);
      }
    }
    play = nullptr;  // quits a game that the cases shared
    std::exit(EXIT_SUCCESS);
  }

  // The number starts at End(), so a worker that ended before it began a case is not replaced.
  // Notes are cleared at each new case, which leaves those of the last. With four jobs, a fault in
  // case 9 hires a worker that starts at 13.
  void Collect(pid_t worker, const int* status) {
    std::ifstream report(reports_.extract(worker).mapped());
    int number = End();
    std::string notes;
    std::string fault = Describe(*status);
    for (std::string line; std::getline(report, line);) {
      const std::string text = line.substr(1);
      switch (line.front()) {
        case kBegun: number = std::stoi(text), notes.clear(), ++begun_; break;
        case kFailed: fault = text; break;
        case '+': ++reached_[text]; break;
        default: notes += fmt::format("    {}\n", text);
      }
    }
    if (*status == 0) return;
    ++faults_;
    fmt::print("FAULT: {}\n{}    again with: faults {} --seed {} --first {} --size 1\n", fault, notes, name_,
               options_.seed, number);
    Hire(number + options_.jobs);
  }

  const std::string& name_;
  const Case& play_;
  const RunOptions& options_;
  TemporaryFolder scratch_;
  std::map<pid_t, std::filesystem::path> reports_;
  std::map<std::string, int> reached_;
  int begun_ = 0;
  int faults_ = 0;
};

Trial::Trial(int caseNumber, std::uint64_t seed, int reportDescriptor)
    : number(caseNumber), dice(seed * 1'000'003 + static_cast<std::uint64_t>(caseNumber)), report_(reportDescriptor) {}

// Written at once and without a buffer, so the line outlasts a crash right after it. Line breaks
// in the text become '?', or they would be read as further report lines.
void Trial::Report(char kind, std::string_view text) const {
  constexpr std::size_t kLongest = 400;
  std::string line = kind + std::string(text.substr(0, kLongest));
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  line += '\n';
  Require(write(report_, line.data(), line.size()) > 0, "cannot write the report");
}

bool RunCases(const std::string& name, const Case& play, const RunOptions& options) {
  return Workers(name, play, options).Run();
}

void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

}  // namespace faults
