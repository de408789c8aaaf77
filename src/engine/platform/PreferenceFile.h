#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// The preference store's side of the disk: the file, its last good copy, the claim on the folder and the thread that
// writes.
class PreferenceFile {
 public:
  using Reader = std::function<void(const std::string& text)>;  // throws when the text is damaged

  explicit PreferenceFile(const std::filesystem::path& folder);
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;
  ~PreferenceFile();

  // Offers `reader` the file and, if that is damaged or missing, the copy; what it takes becomes both again. Call it
  // once, before any Write.
  void Read(const Reader& reader);

  // Returns at once. Of texts that wait for the disk only the newest is written; a failed write is tried again.
  void Write(std::string text);

  // Returns when the newest text is on disk or has just failed to get there.
  void Wait();

  // Whether the folder at the path is still the one that the game has a claim on. Once it is not, nothing more is
  // written.
  bool HoldsFolder() const;

 private:
  std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file, const Reader& reader);
  void SetAside(const std::filesystem::path& file, std::string_view verdict, std::string_view reason);
  void WriteLoop();
  bool TryWrite(const std::string& text);
  bool LosesFolder();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path copy_;
  int folderLock_ = -1;
  bool mustNotOverwrite_ = false;  // a damaged file could not be set aside
  enum class Failure { none, file, copy };
  Failure failing_ = Failure::none;  // the writer's own
  bool folderGone_ = false;          // the writer's own

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;
  std::uint64_t requests_ = 0;
  std::uint64_t attempted_ = 0;  // the last request that the writer has answered
  bool closing_ = false;
  std::thread writer_;
};

}  // namespace engine
