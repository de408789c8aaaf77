#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/System.h"

namespace engine {

class PreferenceFile;

// Texts and integers by key, kept in `preferences.json` in the data folder. The file is only ever replaced whole, at
// the end of a frame, so whatever kills the game it holds the state of the end of some frame.
class Preferences : public System {
 public:
  // Throws, saying why, when the values are not fit to play with.
  using Check = std::function<void(const nlohmann::json& values)>;

  // A file that cannot be read or fails the check is set aside and the last good copy used.
  // Throws when the folder cannot be made or another process has it.
  Preferences(const std::filesystem::path& folder, const Check& check);
  ~Preferences() override;

  // A key that is missing, or holds the other kind, reads as 0 or as empty.
  static int GetInt(const std::string& key);
  static std::string GetString(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, std::string value);
  static bool Has(const std::string& key);
  static void Delete(const std::string& key);

  // Has the store written at the end of this frame. Pausing and quitting write what is left over, and wait for it.
  static void Flush();

  // Whether the data folder is still the one that the game started with, and not removed or replaced under it. Once
  // it is not, the game writes nothing more there. True where there is no store.
  static bool HoldsFolder();

  // Whether the store may need a file of that name in the data folder.
  static bool OwnsFile(std::string_view fileName) { return fileName.starts_with("preferences."); }

  void Run(Phase phase) override;
  void OnApplicationPause(bool paused) override;

 private:
  static nlohmann::json& Changing();
  void Submit();
  void SubmitAndWait();

  std::unique_ptr<PreferenceFile> file_;
  std::unique_ptr<nlohmann::json> values_;
  bool changed_ = false;
  bool flushWanted_ = false;
};

}  // namespace engine
