/*
 * Finds resource files, parses each YAML document for reuse, and keeps loaded assets under their
 * type and path. ReadAhead gives a Reader the first paths; it follows the paths inside each
 * document and fills documents_ and madeAhead_. Cached later moves an asset from there to loaded_,
 * or loads it on the spot. No cache lock is held while a file is read or an asset is made. makers_
 * has no lock, so it must be complete before any reading ahead starts.
 */
#include "engine/content/Assets.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Workers.h"

namespace engine {
namespace {

// A bundle from outside names resources too, and must not reach beyond the asset folders.
bool IsResourcePath(std::string_view path) {
  // Joining a folder with an absolute path would drop the folder, and a NUL would end the file
  // name early for the system.
  return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> Assets::Locate(std::string_view path, std::string_view ending) const {
  if (!IsResourcePath(path)) return std::nullopt;
  // The first folder that has the file wins, so the order of folders_ decides which of two files
  // with the same path is used.
  for (const std::filesystem::path& folder : folders_) {
    std::filesystem::path file = folder / fmt::format("{}{}", path, ending);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::string Assets::Bytes(std::string_view path, std::string_view ending) const {
  const auto file = Locate(path, ending);
  std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
  if (!bytes) throw ContentError(fmt::format("there is no asset {}{}", path, ending));
  return std::move(*bytes);
}

Value Assets::Document(const std::string& path) {
  {
    const std::scoped_lock lock(documentsMutex_);
    if (const auto found = documents_.find(path); found != documents_.end()) return found->second;
  }
  // Parsed without the lock so that other threads can go on. Two may parse the same path; emplace
  // keeps the first result and both return that one.
  const Value document = Value::Parse(Bytes(path, ".yaml"), path + ".yaml");
  const std::scoped_lock lock(documentsMutex_);
  return documents_.emplace(path, document).first->second;
}

// Each thread takes a path from the queue, reads it, and queues the new paths in what it read, until none is left.
class Assets::Reader {
 public:
  explicit Reader(Assets& assets) : assets_(assets) {}

  void Find(const Value& value) {
    if (value.IsList()) {
      for (const Value& item : value.Items()) Find(item);
    } else if (value.IsMap()) {
      for (const auto& [key, item] : value.Entries()) Find(item);
    } else if (value.IsText() && value.Text().find('/') != std::string::npos) {
      // Locked for one text at a time, since Find calls itself and a std::mutex cannot be locked
      // twice by one thread. seen_ lets a path in once, so documents that name each other do not
      // go round forever.
      const std::scoped_lock lock(mutex_);
      if (seen_.insert(value.Text()).second) {
        queue_.push_back(value.Text());
        ready_.notify_one();
      }
    }
  }

  // The calling thread works too, so that the reading goes on however busy the Workers are.
  void Run() {
    std::vector<std::future<void>> helpers(Workers::Shared().Count());
    for (std::future<void>& helper : helpers) helper = Workers::Shared().Run([this] { Work(); });
    Work();
    // The helpers use this Reader, which lives on the caller's stack, so Run must outlast them.
    // One that starts late finds nothing queued and nobody busy, and returns.
    for (std::future<void>& helper : helpers) helper.wait();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // An empty queue is not the end while another thread is still reading, as its file may name
      // more paths.
      ready_.wait(lock, [this] { return !queue_.empty() || busy_ == 0; });
      if (queue_.empty()) return;
      const std::string path = std::move(queue_.front());
      queue_.pop_front();
      // Raised under the same lock as the pop, or another thread could see an empty queue with
      // nobody busy and leave too early.
      ++busy_;
      lock.unlock();
      Read(path);
      lock.lock();
      // No further push will wake the waiting threads, so the last reader does.
      if (--busy_ == 0 && queue_.empty()) ready_.notify_all();
    }
  }

  void Read(const std::string& path) {
    // An exception that got past here would skip the decrement of busy_ in Work and leave the
    // other threads waiting.
    try {
      if (assets_.Locate(path, ".yaml")) return Find(assets_.Document(path));
      for (const Maker& maker : assets_.makers_) {
        Key key(maker.type, path);
        if (!assets_.Locate(path, maker.ending) || assets_.IsMade(key)) continue;
        Asset<void> made = maker.load(path);
        const std::scoped_lock lock(assets_.loadedMutex_);
        assets_.madeAhead_.try_emplace(std::move(key), std::move(made));
      }
    } catch (const std::exception&) {
      // Reported by the load that needs the file.
    }
  }

  Assets& assets_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::set<std::string> seen_;
  std::deque<std::string> queue_;
  int busy_ = 0;
};

void Assets::ReadAhead(const std::string& path) { ReadAhead(Value::OfText(path)); }

void Assets::ReadAhead(const Value& document) {
  Reader reader(*this);
  reader.Find(document);
  reader.Run();
}

void Assets::ReadAheadAlso(std::type_index type, std::string ending, Asset<void> (*load)(const std::string&)) {
  makers_.push_back({type, std::move(ending), load});
}

bool Assets::IsMade(const Key& key) const {
  const std::scoped_lock lock(loadedMutex_);
  return loaded_.contains(key) || madeAhead_.contains(key);
}

Asset<void> Assets::Cached(std::type_index type, const std::string& path, Asset<void> (*load)(const std::string&)) {
  Key key(type, path);
  {
    const std::scoped_lock lock(loadedMutex_);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    // extract hands over the map node itself, so the asset moves to loaded_ without a second load.
    if (auto made = madeAhead_.extract(key)) return loaded_.insert(std::move(made)).position->second;
  }
  // The lock is free here because a load that calls Cached again would otherwise block on it.
  Asset<void> loaded = load(path);  // which may ask for others
  const std::scoped_lock lock(loadedMutex_);
  // If the same key was stored meanwhile, emplace keeps that asset and drops this one, so callers
  // share a single object.
  return loaded_.emplace(std::move(key), std::move(loaded)).first->second;
}

std::string Assets::PathOf(const void* asset) const {
  const std::scoped_lock lock(loadedMutex_);
  // Compares addresses one by one; an asset still in madeAhead_ is not found.
  for (const auto& [key, loaded] : loaded_) {
    if (loaded.get() == asset) return key.second;
  }
  return {};
}

}  // namespace engine
