/*
 * Packs files into a zip in memory and unpacks one again, through libzip sources that take the
 * place of files on disk. Both ways open an archive over such a source and draw the bytes out
 * through ReadAll. Require turns a failed check into the exception that the caller sees.
 */
#include "engine/net/Zip.h"

#include <zip.h>

#include <array>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace engine::zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

Source InMemory(std::string_view bytes) {
  // The source neither copies nor frees the bytes, so they must outlive it and any archive that
  // reads from it.
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr, "it is not a zip file");
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

// Entries are stamped in local time, so only a local time is the same in every zone.
std::time_t FixedStamp() {
  // Noon on 1 January 2000, as tm_year counts from 1900 and the month is left at 0.
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

// Counts what really comes out, since an entry's stated size may lie.
template <class Read>
std::string ReadAll(std::size_t mostBytes, Read read) {
  std::string bytes;
  std::array<char, 1 << 14> chunk;
  // Zero ends the data and a negative count is an error. The limit is checked after each chunk, so
  // at most 16384 bytes beyond it are ever held.
  while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
    Require(count > 0, "it is damaged");
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
    Require(bytes.size() <= mostBytes, "it is too large when unpacked");
  }
  return bytes;
}

}  // namespace

std::string Pack(const Files& files) {
  // libzip writes nothing at all for no files; this is the bare end record.
  if (files.empty()) return "PK\5\6" + std::string(18, '\0');

  const Source output = InMemory({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const auto& [path, bytes] : files) {
    const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), InMemory(bytes).release(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0 && zip_file_set_mtime(archive.get(), index, FixedStamp(), 0) == 0, "a file cannot be added");
  }
  // Closing is what writes the archive into output, which can be read afterwards only because Open
  // kept a reference to it.
  Require(zip_close(archive.release()) == 0 && zip_source_open(output.get()) == 0, "the zip cannot be written");
  return ReadAll(SIZE_MAX, [&](char* to, std::size_t size) { return zip_source_read(output.get(), to, size); });
}

Files Unpack(std::string_view bytes, std::size_t mostFiles, std::size_t mostBytes) {
  Require(!bytes.empty(), "it is empty");
  const Source input = InMemory(bytes);
  const Archive archive = Open(input, ZIP_RDONLY);
  const auto count = static_cast<std::size_t>(zip_get_num_entries(archive.get(), 0));
  Require(count <= mostFiles, "it holds too many files");

  Files files;
  for (std::size_t i = 0; i < count; ++i) {
    const char* path = zip_get_name(archive.get(), i, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
    Require(path && file, "it is damaged");
    files[path] = ReadAll(mostBytes, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); });
    // The limit is for all files together: of 100 bytes, a first file of 60 leaves 40 for the
    // rest. ReadAll has checked the size, so this cannot go below zero.
    mostBytes -= files[path].size();
  }
  return files;
}

}  // namespace engine::zip
