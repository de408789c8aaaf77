/*
 * Runs the game frame by frame on a platform whose clock moves only when told, and measures it.
 * Step is the core: Play, PlayUntil, TouchPixel and Away all advance through it, and it collects
 * the frame times that TakeStats sums up and clears. Draw and Shot render on demand and leave
 * their time for the same statistics. At, Find and Set reach into the current World by path or
 * class name and throw when there is no match.
 */
#include "playtest/Driver.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace playtest {

namespace {

using Kind = PlatformEvent::Kind;

double ParseClock(const std::string& text) {
  std::tm parts{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  // strptime stops at the first character that does not fit, so text left over after the seconds
  // is refused as well.
  if (!rest || *rest != '\0') throw std::invalid_argument("the clock must look like \"2030-01-05 10:00:00\"");
  // timegm reads the parts as UTC, so the machine's time zone has no effect: "1970-01-01 00:01:00"
  // gives 60.
  return static_cast<double>(timegm(&parts));
}

GameOptions ReportingTo(LogCatcher& journal, GameOptions options) {
  // The callback holds a reference, so the journal must outlive the game that gets these options.
  options.onAnalyticsEvent = [&journal](const AnalyticsEvent& event) { journal.Add({event.name, event.parameters}); };
  return options;
}

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
  double pages = 0;
  // The second number of statm is the resident pages; the first is read only to be overwritten.
  // 25600 pages of 4096 bytes make 100.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Driver::Driver(const DriverOptions& options, LogCatcher& journal)
    : journal_(journal),
      platform_(options.size, ParseClock(options.clock)),
      game_(platform_, ReportingTo(journal, options.game)) {
  Scenes::Open(0);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    platform_.PassTime(1.0 / 60);
    // Only the engine's frame is timed, without the clock's advance before it or the afterFrame
    // hook behind it.
    frameMs_.push_back(static_cast<float>(MillisecondsOf([&] { game_.GetEngine().RunFrame(Time::kFixedStep); })));
    if (afterFrame) afterFrame();
  }
}

// Rounds, so that a quotient just below a whole number does not lose a frame.
void Driver::Play(float seconds) { Step(static_cast<int>(std::lround(seconds / Time::kFixedStep))); }

bool Driver::PlayUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is tested before the time, so one that already holds costs no frame, and one met
  // by the last frame still counts.
  for (const double end = Time::RealNow() + mostSeconds; !condition(); Step()) {
    if (Time::RealNow() >= end) return false;
  }
  return true;
}

void Driver::Touch(Vec2 fractionOfScreen) { TouchPixel(fractionOfScreen * Vec2(platform_.ScreenSize())); }

void Driver::TouchPixel(Vec2 pixel) {
  // Down and up each get a frame of their own, so a touch takes two.
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
    platform_.Post({kind, pixel});
    Step();
  }
}

void Driver::Away(double seconds) {
  platform_.Post({Kind::Pause});
  // Gives the Pause a frame of zero length before the clock leaps; the Resume is posted only after
  // the leap. This frame is not among the timed ones.
  game_.GetEngine().RunFrame(0);
  platform_.PassTime(seconds);
  platform_.Post({Kind::Resume});
  Step();
}

Object& Driver::At(std::string_view path) {
  Object* found = path.empty() ? nullptr : World::Current().Root().Find(path);
  if (!found) throw std::invalid_argument(fmt::format("there is no object {}", path));
  return *found;
}

std::vector<Component*> Driver::Find(std::string_view typeName) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) throw std::invalid_argument(fmt::format("there is no class {}", typeName));
  std::vector<Component*> all = World::Current().Root().GetAllBelow<Component>(/*includeInactive=*/true);
  // IsA keeps classes derived from the named one as well.
  std::erase_if(all, [type](const Component* component) { return !component->Type().IsA(*type); });
  return all;
}

void Driver::Draw() {
  drawMs_ = MillisecondsOf([] { Use<Renderer>().DrawAndWait(); });
}

void Driver::Shot(const std::filesystem::path& file) {
  Picture picture;
  drawMs_ = MillisecondsOf([&] { picture = Use<Renderer>().Capture(); });
  picture.SavePng(file);
}

DriverStats Driver::TakeStats() {
  const std::uint64_t created = World::Current().ObjectsEverCreated();
  DriverStats stats{.frames = frameMs_.size(),
                    .objectsCreated = created - std::exchange(objectsCounted_, created),
                    .objects = World::Current().ObjectCount(),
                    .residentMb = ResidentMegabytes(),
                    .drawCalls = Use<Renderer>().LastStats().drawCalls,
                    .triangles = Use<Renderer>().LastStats().triangles,
                    .drawMs = drawMs_};
  // Without a frame since the last call, the three times keep the defaults of DriverStats.
  if (std::vector<float> times = std::exchange(frameMs_, {}); !times.empty()) {
    std::ranges::sort(times);
    stats.logicMeanMs = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // Of 200 sorted times this is index 198, the second longest; the index stays below the size
    // for any count.
    stats.logicP99Ms = times[times.size() * 99 / 100];
    stats.logicMaxMs = times.back();
  }
  return stats;
}

void Driver::Set(std::string_view typeName, std::string_view field, std::string_view json) {
  const std::vector<Component*> all = Find(typeName);
  if (all.empty()) throw std::invalid_argument(fmt::format("the scene has no {}", typeName));
  // With several of the class in the scene, only the first one found is changed.
  Component* component = all.front();
  Object& root = World::Current().Root();
  const Value change = Value::OfMap({{std::string(field), Value::Parse(json, "value")}});
  component->Type().Read(component, change, {&root, &root});
}

}  // namespace playtest
