#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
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
// write left behind, or anyone planted, cannot stand in its way. The last two of the six are a check on the file's name
// and the first four, so that the game knows the names that it made from anyone else's of the same shape. Downloads
// never take a name that ends in ".tmp".
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kFreshLetters = 4;
constexpr std::size_t kCheckLetters = 2;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string CheckOf(std::string_view file, std::string_view fresh) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const std::string_view part : {file, std::string_view("/"), fresh}) {
    for (const unsigned char c : part) hash = (hash ^ c) * 16777619U;
  }
  std::string check;
  for (std::size_t i = 0; i < kCheckLetters; ++i, hash /= kLetters.size()) check += kLetters[hash % kLetters.size()];
  return check;
}

std::string FreshLetters() {
  thread_local std::mt19937 dice{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  std::string fresh;
  for (std::size_t i = 0; i < kFreshLetters; ++i) fresh += kLetters[letter(dice)];
  return fresh;
}

// The temporary files that this process is writing now, which no sweep may take.
struct Writing {
  std::mutex mutex;
  std::set<std::filesystem::path> files;
};

Writing& NowWriting() {
  static Writing writing;
  return writing;
}

// When a write that found no room last looked through its folder, in seconds of the steady clock; a disk that stays
// full has the writes fail each second.
std::atomic<double> lastSweepForRoom{-1e9};
constexpr double kSecondsBetweenSweepsForRoom = 30;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Removes the temporary file unless it has become the file, and stops counting it as written.
void Forget(const std::filesystem::path& temporary, bool renamed) {
  if (!renamed) unlink(temporary.c_str());
  const std::scoped_lock lock(NowWriting().mutex);
  NowWriting().files.erase(temporary);
}

// A file of its own, made for the write, under a name that nothing had. It is counted as being written until `Forget`.
Descriptor MakeTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  const std::string own = file.filename().string();
  for (int tries = 0;; ++tries) {
    const std::string fresh = FreshLetters();
    const std::filesystem::path name =
        fmt::format("{}.{}{}{}", file.string(), fresh, CheckOf(own, fresh), kTemporaryEnd);
    {
      const std::scoped_lock lock(NowWriting().mutex);
      NowWriting().files.insert(name);
    }
    Descriptor made(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, kFileMode));
    if (made.IsOpen()) {
      temporary = name;
      if (fchmod(made.Number(), kFileMode) == 0) return made;
      const int error = errno;
      Forget(temporary, /*renamed=*/false);
      Fail(error, temporary);
    }
    const int error = errno;
    {
      const std::scoped_lock lock(NowWriting().mutex);
      NowWriting().files.erase(name);
    }
    constexpr int kMostTries = 100;
    if (error != EEXIST || tries == kMostTries) {
      const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
      throw std::system_error(error, std::generic_category(), "cannot make a file in " + folder.string());
    }
  }
}

bool IsOutOfRoom(const std::system_error& error) {
  return error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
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

namespace {

void WriteThroughTemporary(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temporary;
  const Descriptor output = MakeTemporary(file, temporary);
  bool renamed = false;
  const auto giveUp = [&](const std::filesystem::path& failed) {
    const int error = errno;
    Forget(temporary, renamed);
    Fail(error, failed);
  };
  if (!WriteAll(output, bytes) || fsync(output.Number()) != 0) giveUp(temporary);
  if (rename(temporary.c_str(), file.c_str()) != 0) giveUp(file);
  renamed = true;
  Forget(temporary, renamed);
  const Descriptor folder(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.Number());
}

}  // namespace

bool IsLeftoverName(std::string_view name) {
  const std::size_t freshAt = name.size() - kTemporaryEnd.size() - kFreshLetters - kCheckLetters;
  if (name.size() < kTemporaryEnd.size() + kFreshLetters + kCheckLetters + 2 || !name.ends_with(kTemporaryEnd) ||
      name[freshAt - 1] != '.')
    return false;
  const std::string_view own = name.substr(0, freshAt - 1);
  const std::string_view fresh = name.substr(freshAt, kFreshLetters);
  const std::string_view check = name.substr(freshAt + kFreshLetters, kCheckLetters);
  const auto isLetter = [](char c) { return kLetters.find(c) != std::string_view::npos; };
  return std::ranges::all_of(fresh, isLetter) && CheckOf(own, fresh) == check;
}

std::size_t ClearLeftovers(const std::filesystem::path& folder) {
  std::size_t removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path found = entry->path();
    if (!IsLeftoverName(found.filename().string())) continue;
    const std::scoped_lock lock(NowWriting().mutex);
    struct stat status {};
    if (NowWriting().files.contains(found) || lstat(found.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
    if (unlink(found.c_str()) == 0) ++removed;
  }
  return removed;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  try {
    WriteThroughTemporary(file, bytes);
  } catch (const std::system_error& error) {
    // What a write cut short left may be all that stands between the game and its room on the disk.
    const double now = SteadySeconds();
    if (!IsOutOfRoom(error) || now - lastSweepForRoom < kSecondsBetweenSweepsForRoom) throw;
    lastSweepForRoom = now;
    if (ClearLeftovers(std::filesystem::absolute(file).parent_path()) == 0) throw;
    WriteThroughTemporary(file, bytes);
  }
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
