#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Prelude.h"
#include "engine/platform/VirtualPlatform.h"
#include "playtest/LogCatcher.h"

namespace playtest {

struct DriverOptions {
  GameOptions game;
  std::string clock = "2030-01-05 10:00:00";  // the device's, at the start
  IVec2 size{540, 960};
};

struct DriverStats {
  // Since last asked.
  std::size_t frames = 0;
  double logicMeanMs = 0;
  double logicP99Ms = 0;
  double logicMaxMs = 0;
  std::uint64_t objectsCreated = 0;

  // Now.
  int objects = 0;
  double residentMb = 0;

  // Of the last picture.
  int drawCalls = 0;
  int triangles = 0;
  double drawMs = 0;
};

// The real game on a virtual clock, with no window and no speakers. docs/playtest.md describes each command.
// Whatever cannot be done throws, saying why. A path is as for Object::Find, from the top of the scene.
class Driver {
 public:
  // Starts in scene 0. The journal is the caller's, so that it also holds what is logged while the game quits.
  Driver(const DriverOptions& options, LogCatcher& journal);

  // --- As a player ---
  void Step(int frames = 1);         // every other command that plays on plays by this
  std::function<void()> afterFrame;  // called after each frame that it plays
  void Play(float seconds);
  bool PlayUntil(const std::function<bool()>& condition, float mostSeconds);  // whether it came true
  void Stick(Vec2 direction);
  void Touch(Vec2 fractionOfScreen);
  void Tap(const Object& widget);
  void Tap(std::string_view path) { Tap(At(path)); }
  void Type(const std::string& text);
  void Walk(const Object& target);
  void Walk(std::string_view path) { Walk(At(path)); }
  void Away(double seconds);

  // --- Looking ---
  static Object& At(std::string_view path);
  static std::vector<Component*> Find(std::string_view typeName);
  void Draw();  // and waits until the picture is done
  void Shot(const std::filesystem::path& file);
  DriverStats TakeStats();
  LogCatcher& GetJournal() { return journal_; }
  VirtualPlatform& Device() { return platform_; }

  // --- Shortcuts for setting a scene ---
  void Stage(int id);
  static void Set(std::string_view typeName, std::string_view field, std::string_view json);
  static void Spawn(int count, const std::string& resource);

 private:
  void TouchPixel(Vec2 pixel);

  LogCatcher& journal_;
  VirtualPlatform platform_;
  Game game_;
  std::vector<float> frameMs_;
  std::uint64_t objectsCounted_ = 0;
  double drawMs_ = 0;
};

}  // namespace playtest
