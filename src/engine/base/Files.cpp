#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, kFileMode)) {}
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a link";
  return "not a plain file";
}

std::string DescribeKind(mode_t mode) {
  const std::string kind = KindOf(mode);
  return kind.starts_with("not") ? "it is " + kind : "it is " + kind + ", not a plain file";
}

[[noreturn]] void RefuseKind(mode_t mode) { throw FileRefused(DescribeKind(mode), false); }

[[noreturn]] void RefuseOpening(int error) {
  if (error == ENOENT || error == ENOTDIR) throw FileRefused("it is missing", true);
  if (error == ELOOP) throw FileRefused("it is a link, not a plain file", false);
  throw FileRefused(std::strerror(error), false);
}

[[noreturn]] void RefuseSize(std::size_t most) {
  throw FileRefused(fmt::format("it is larger than {} bytes", most), false);
}

[[noreturn]] void Fail(int error, const std::filesystem::path& file) {
  throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

[[noreturn]] void FailOn(const std::filesystem::path& file, const std::string& why) {
  throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                          fmt::format("cannot write {}, as {}", file.string(), why));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A temporary file is FILE.XXXXXX.tmp, with six letters or digits that are new at each write: whatever an earlier
// write left behind, or anyone planted, cannot stand in its way. Downloads never take a name that ends in ".tmp".
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kFreshPart = "XXXXXX";

bool IsTemporaryOf(std::string_view name, std::string_view file) {
  if (name.size() < file.size() + kTemporaryEnd.size() || !name.starts_with(file) || !name.ends_with(kTemporaryEnd))
    return false;
  std::string_view between = name.substr(file.size(), name.size() - file.size() - kTemporaryEnd.size());
  if (between.empty()) return true;  // FILE.tmp, the one name that the game once used for every write
  if (!between.starts_with('.') || between.size() != kFreshPart.size() + 1) return false;
  between.remove_prefix(1);
  return std::ranges::all_of(between, [](unsigned char c) { return std::isalnum(c); });
}

// What writes of the file that were cut short have left. Two writes of one file never run side by side, so none of
// them is still being written. What cannot be removed, such as a folder, stays, and is no longer in the way.
void ClearTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  const std::string own = file.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path found = entry->path();
    struct stat status {};
    if (!IsTemporaryOf(found.filename().string(), own) || lstat(found.c_str(), &status) != 0) continue;
    if (!S_ISDIR(status.st_mode)) unlink(found.c_str());
  }
}

// A file of its own, made for the write, under a name that nothing had.
Descriptor MakeTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  std::string name = fmt::format("{}.{}{}", file.string(), kFreshPart, kTemporaryEnd);
  Descriptor made(mkostemps(name.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC));
  if (!made.IsOpen()) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    throw std::system_error(errno, std::generic_category(), "cannot make a file in " + folder.string());
  }
  temporary = name;
  if (fchmod(made.Number(), kFileMode) != 0) {
    const int error = errno;
    unlink(name.c_str());
    Fail(error, temporary);
  }
  return made;
}

// A plain file that no other name shares, opened for appending, or nothing.
// Whatever else has the name is removed first: a link, whose target stays untouched, a pipe or a device, and a second
// name of some other file.
Descriptor OpenOwnForAppend(const std::filesystem::path& file, struct stat& status) {
  struct stat seen {};
  const bool isOwn =
      lstat(file.c_str(), &seen) != 0 || S_ISDIR(seen.st_mode) || (S_ISREG(seen.st_mode) && seen.st_nlink == 1);
  if (!isOwn && unlink(file.c_str()) != 0) Fail(errno, file);
  Descriptor opened(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  if (!opened.IsOpen()) Fail(errno, file);
  if (fstat(opened.Number(), &status) != 0) Fail(errno, file);
  if (!S_ISREG(status.st_mode)) FailOn(file, DescribeKind(status.st_mode));  // it was swapped just now
  if (status.st_nlink != 1) FailOn(file, "it has another name too");
  return opened;
}

}  // namespace

std::string ReadPlainFile(const std::filesystem::path& file, const FileLimits& limits) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begun = Clock::now();

  // Looked at before it is opened, so that a device is never opened at all.
  struct stat status {};
  const int looked = limits.followLinks ? stat(file.c_str(), &status) : lstat(file.c_str(), &status);
  if (looked != 0) RefuseOpening(errno);
  if (!S_ISREG(status.st_mode)) RefuseKind(status.st_mode);

  const Descriptor input(file, O_RDONLY | O_NONBLOCK | (limits.followLinks ? 0 : O_NOFOLLOW));
  if (!input.IsOpen()) RefuseOpening(errno);
  if (fstat(input.Number(), &status) != 0) RefuseOpening(errno);
  if (!S_ISREG(status.st_mode)) RefuseKind(status.st_mode);  // it was swapped just now
  if (static_cast<std::uintmax_t>(status.st_size) > limits.mostBytes) RefuseSize(limits.mostBytes);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 16> chunk;
  while (true) {
    const ssize_t count = read(input.Number(), chunk.data(), chunk.size());
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) throw FileRefused(std::strerror(errno), false);
    if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    if (bytes.size() > limits.mostBytes) RefuseSize(limits.mostBytes);
    const std::chrono::duration<double> used = Clock::now() - begun;
    if (limits.mostSeconds > 0 && used.count() > limits.mostSeconds)
      throw FileRefused(fmt::format("it took longer than {} s to read", limits.mostSeconds), false);
  }
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, const FileLimits& limits) {
  try {
    return ReadPlainFile(file, limits);
  } catch (const FileRefused&) {
    return std::nullopt;
  }
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  ClearTemporaries(file);
  std::filesystem::path temporary;
  const Descriptor output = MakeTemporary(file, temporary);
  const auto giveUp = [&](const std::filesystem::path& failed) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(error, failed);
  };
  if (!WriteAll(output, bytes) || fsync(output.Number()) != 0) giveUp(temporary);
  if (rename(temporary.c_str(), file.c_str()) != 0) giveUp(file);
  const Descriptor folder(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.Number());
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::size_t fullBytes) {
  struct stat status {};
  std::optional<Descriptor> output(OpenOwnForAppend(file, status));
  if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) + bytes.size() >= fullBytes) {
    output.reset();
    const std::filesystem::path old = file.string() + ".old";
    if (rename(file.c_str(), old.c_str()) != 0) Fail(errno, file);
    output.emplace(OpenOwnForAppend(file, status));
  }
  if (!WriteAll(*output, bytes)) Fail(errno, file);
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
