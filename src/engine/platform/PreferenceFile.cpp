#include "engine/platform/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRetryPause{1};

// Hundreds of times what the longest game saves. The files are read as they are, and never through a link: the store
// itself only ever replaces them with plain files.
constexpr FileLimits kSavedFileLimits{.mostBytes = 16 << 20, .followLinks = false};

// The lock is on the folder itself: it needs no file, and it ends with the process however that ends.
int LockFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot use " + folder.string());
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error("another copy of the game is already using " + folder.string());
  }
  return descriptor;
}

// A folder that is gone keeps its inode for as long as the lock holds it open, so a folder of the same name that
// another game made since is told from it.
bool IsSameFolder(int descriptor, const fs::path& folder) {
  struct stat held {};
  struct stat named {};
  return fstat(descriptor, &held) == 0 && held.st_nlink > 0 && stat(folder.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : folder_(folder),
      file_(folder / "preferences.json"),
      copy_(folder / "preferences.good.json"),
      folderLock_(LockFolder(folder)),
      writer_([this] { WriteLoop(); }) {}

PreferenceFile::~PreferenceFile() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  writer_.join();
  close(folderLock_);
}

void PreferenceFile::Read(const Reader& reader) {
  const bool hasFile = Exists(file_);
  if (!hasFile && !Exists(copy_)) return;
  std::optional<std::string> text;
  if (hasFile) {
    text = ReadOrSetAside(file_, reader);
  } else {
    Log::Warning("{} is missing, so play goes on from its last good copy", file_.string());
  }
  if (!text && Exists(copy_)) text = ReadOrSetAside(copy_, reader);
  // Brings the two files into step: a good file becomes the copy, and a damaged one gives way to it. With neither good,
  // both have been set aside, and go: every save holds a record, so nothing is written for a game that has none yet.
  if (text) {
    Write(std::move(*text));
  } else if (!mustNotOverwrite_) {
    for (const fs::path& file : {file_, copy_}) unlink(file.c_str());
  }
}

bool PreferenceFile::HoldsFolder() const { return IsSameFolder(folderLock_, folder_); }

// Whatever is there now is another game's, or the player's fresh start: writing the old record would undo it.
bool PreferenceFile::LosesFolder() {
  if (HoldsFolder()) return false;
  folderGone_ = true;
  Log::Error("The data folder {} was removed or replaced while the game ran, so the game is no longer saved there",
             folder_.string());
  return true;
}

std::optional<std::string> PreferenceFile::ReadOrSetAside(const fs::path& file, const Reader& reader) {
  try {
    std::string text = ReadPlainFile(file, kSavedFileLimits);
    reader(text);
    return text;
  } catch (const FileRefused& refused) {
    SetAside(file, "is refused", refused.what());
  } catch (const std::exception& error) {
    SetAside(file, "is damaged", error.what());
  }
  return std::nullopt;
}

void PreferenceFile::SetAside(const fs::path& file, std::string_view verdict, std::string_view reason) {
  fs::path aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = file.parent_path() / fmt::format("preferences.damaged-{}.json", number);
  }
  // A link leaves the file in place until it is replaced, so that a kill just now does not look like a new game.
  std::error_code error;
  fs::create_hard_link(file, aside, error);
  if (error) fs::rename(file, aside, error);
  if (error) {
    mustNotOverwrite_ = true;
    Log::Error("{} {} ({}) and cannot be set aside, so nothing will be saved", file.string(), verdict, reason);
  } else {
    Log::Error("{} {} ({}); it is set aside as {}", file.string(), verdict, reason, aside.filename().string());
  }
}

void PreferenceFile::Write(std::string text) {
  if (mustNotOverwrite_) return;
  {
    const std::scoped_lock lock(mutex_);
    pending_ = std::move(text);
    ++requests_;
  }
  changed_.notify_all();
}

void PreferenceFile::Wait() {
  std::unique_lock lock(mutex_);
  const std::uint64_t request = ++requests_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return attempted_ >= request; });
}

void PreferenceFile::WriteLoop() {
  // What earlier games left when they were cut short in a write: from now on the game removes only what it made.
  ClearLeftovers(folder_);
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait_for(lock, kRetryPause, [&] { return closing_ || requests_ > attempted_; });
    if (closing_) return;
    const std::uint64_t request = requests_;
    if (std::optional<std::string> text = std::exchange(pending_, std::nullopt)) {
      lock.unlock();
      const bool written = TryWrite(*text);
      lock.lock();
      if (!written && !pending_) pending_ = std::move(text);
    }
    attempted_ = request;
    changed_.notify_all();
  }
}

bool PreferenceFile::TryWrite(const std::string& text) {
  if (folderGone_ || LosesFolder()) return true;
  Failure failure = Failure::file;  // of the write that is under way, should it throw
  std::string why;
  try {
    ReplaceFile(file_, text);
    failure = Failure::copy;
    ReplaceFile(copy_, text);
    failure = Failure::none;
  } catch (const std::system_error& error) {
    why = error.what();
  }
  if (failure != Failure::none && LosesFolder()) return true;  // it went while the write was under way
  if (std::exchange(failing_, failure) == failure) return failure == Failure::none;
  switch (failure) {
    case Failure::none: Log::Info("Saving works again"); break;
    case Failure::file: Log::Error("The game is not saved, and will keep trying: {}", why); break;
    case Failure::copy:
      Log::Warning("The game is saved, but its last good copy cannot be written, and will keep trying: {}", why);
      break;
  }
  return failure == Failure::none;
}

}  // namespace engine
