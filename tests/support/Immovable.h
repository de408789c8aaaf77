/*
 * Sets the Linux immutable flag on a path in the constructor and clears it in the destructor,
 * which takes a privileged process and a file system that has such flags.
 */
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

// A file or folder that, for as long as this lives, not even root may write, remove, rename or replace.
class Immovable {
 public:
  explicit Immovable(std::filesystem::path path) : path_(std::move(path)) {
    if (!Mark(true)) throw std::runtime_error("cannot make " + path_.string() + " immovable: " + std::strerror(errno));
  }
  Immovable(const Immovable&) = delete;
  Immovable& operator=(const Immovable&) = delete;
  // Must run before the folder around the path is deleted, so declare this after that folder.
  ~Immovable() { Mark(false); }

 private:
  bool Mark(bool immovable) const {
    // Read-only, as an immutable file cannot be opened for writing, not even to clear the flag.
    // O_NOFOLLOW makes a symbolic link fail instead of marking its target.
    const int descriptor = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool marked = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immovable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    marked = marked && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    // close() may change errno, which the constructor reports.
    const int error = errno;
    close(descriptor);
    errno = error;
    return marked;
  }

  std::filesystem::path path_;
};
