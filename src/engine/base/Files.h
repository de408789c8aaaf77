#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What a read may take. Files from outside, and those in the data folder, which anyone may have put there, are read
// with limits of their own.
struct FileLimits {
  static constexpr std::size_t kMostBytes = 64 << 20;

  std::size_t mostBytes = kMostBytes;
  bool followLinks = true;  // false where a link can only have been planted
  double mostSeconds = 0;   // of wall-clock time, or no limit
};

// Why a file was not read. The text says it without the file's path, for the caller to add.
class FileRefused : public std::runtime_error {
 public:
  FileRefused(const std::string& why, bool missing) : std::runtime_error(why), missing_(missing) {}
  bool IsMissing() const { return missing_; }

 private:
  bool missing_;
};

// The bytes of a plain file: never of a pipe, a device or a folder, which are not even opened for long, and so never
// waited for. Throws FileRefused.
std::string ReadPlainFile(const std::filesystem::path& file, const FileLimits& limits = {});

// The same; nothing when the file is missing or refused.
std::optional<std::string> ReadFile(const std::filesystem::path& file, const FileLimits& limits = {});

// Replaces the file so that, whatever kills the process, it holds either all of the old bytes or all of the new. The
// bytes go into a file made for them under a name that is new at each write, FILE.XXXXXX.tmp, which is then renamed
// over FILE: nothing at an old temporary name is written through or stands in the way. The folder is not looked
// through: what writes cut short left behind goes at ClearLeftovers, and at a write that finds no room on the disk. A
// link at FILE itself is replaced, not followed. Two writes of one file must not run side by side. Throws
// std::system_error, naming the file that could not be made, written or replaced, and leaves the old file as it was.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a file name is one that ReplaceFile makes for its writes. Names of that shape that anyone else chose are
// not, but for one in thousands.
bool IsLeftoverName(std::string_view name);

// Removes, from that folder, what writes that were cut short have left there, but for those that are under way now, and
// returns how many. What cannot be removed, such as a folder, stays, and is no longer in the way. It looks through the
// whole folder: call it once at start, not at each write.
std::size_t ClearLeftovers(const std::filesystem::path& folder);

// Adds the bytes at the end of a plain file that has no other name, made if missing. A link, a pipe or a device that
// has the name is removed, untouched, to make way for it. A file that would reach `fullBytes` is first renamed
// FILE.old, in place of the one before. Throws std::system_error.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::size_t fullBytes);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
