#include "services/catalogue/AssetBundleLoading.h"

#include <fmt/ranges.h>

#include "engine/base/Files.h"
#include "engine/net/Address.h"
#include "engine/net/Bundle.h"
#include "engine/net/Http.h"
#include "services/DataFiles.h"
#include "services/Endpoints.h"
#include "services/FileWorker.h"

namespace services {

namespace {

namespace fs = std::filesystem;

constexpr double kDownloadSeconds = 120;

// Far more than 32 entries take; a stored catalogue mixes the served entries with older ones.
constexpr FileLimits kCatalogueLimits{.mostBytes = 1 << 20, .followLinks = false};

const std::string& Key() { return Use<Endpoints>().contentKey; }

std::string WithBackslashes(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

// The name comes from outside: it is shortened and kept to one line.
std::string ForLog(const std::string& name) {
  constexpr std::size_t kShown = 64;
  std::string shown = name.substr(0, kShown);
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  return shown;
}

bool Accept(const AssetURL& entry) {
  if (DataFiles::IsFreeName(entry.assetName)) return true;
  Log::Error("The catalogue entry \"{}\" is refused: a download may not have that name", ForLog(entry.assetName));
  return false;
}

std::set<std::string> NamesOf(const AssetDataJson& catalogue) {
  std::set<std::string> names;
  for (const AssetURL& entry : catalogue.assetURLs) {
    if (DataFiles::IsFreeName(entry.assetName)) names.insert(entry.assetName);
  }
  return names;
}

// Everything in the folder of downloads counts, whatever brought it, but for the file that the download replaces.
void CheckRoom(const std::string& name, std::size_t bytes) {
  std::uintmax_t taken = bytes;
  std::error_code error;
  for (fs::directory_iterator entry(DataFiles::BundlePath(""), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().filename() != name && fs::is_regular_file(entry->symlink_status(ignored))) {
      taken += fs::file_size(entry->path(), ignored);
    }
  }
  if (taken > AssetBundleLoading::kMostKeptBytes) {
    throw std::runtime_error(
        fmt::format("the downloads would take more than {} MB", AssetBundleLoading::kMostKeptBytes >> 20));
  }
}

// What the folder of downloads holds beyond the names that a catalogue lists: downloads that no catalogue that was
// stored ever listed, since the game stopped first, those that the host no longer lists, and what writes that were
// cut short left. Gives what could not be removed.
std::vector<std::string> Prune(const fs::path& folder, const std::set<std::string>& listed) {
  std::vector<fs::path> unlisted;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!listed.contains(entry->path().filename().string())) unlisted.push_back(entry->path());
  }
  std::vector<std::string> kept;
  for (const fs::path& file : unlisted) {
    fs::remove_all(file, error);
    if (error) kept.push_back(fmt::format("{} ({})", ForLog(file.filename().string()), error.message()));
  }
  return kept;
}

// A folder of the game's own, and no link to one elsewhere.
void MakeBundleFolder() {
  const fs::path folder = DataFiles::BundlePath("");
  std::error_code error;
  const fs::file_status status = fs::symlink_status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status)) fs::remove(folder, error);
  fs::create_directories(folder, error);
}

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  ReplaceFile(file, bytes);
}

// Downloads used to lie in the data folder itself; those that the stored catalogue names move to their folder.
void MoveIntoBundleFolder(const AssetDataJson& stored) {
  for (const std::string& name : NamesOf(stored)) {
    std::error_code error;
    const fs::path old = DataFiles::PathOf(name);
    if (fs::is_regular_file(fs::symlink_status(old, error)) &&
        !fs::exists(fs::symlink_status(DataFiles::BundlePath(name), error))) {
      fs::rename(old, DataFiles::BundlePath(name), error);
    }
  }
}

bool HoldsBundle(const fs::path& file) {
  try {
    Bundle::Open(file);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

// A download, beside the file that it would replace.
struct Arrival {
  bool replacesBundle = false;  // the stored file is a bundle that opens
  std::optional<Bundle> bundle;
  std::string fault;  // why the download does not open as a bundle
};

Arrival Open(const fs::path& file, const std::string& bytes) {
  Arrival arrival{.replacesBundle = HoldsBundle(file)};
  if (!arrival.replacesBundle) return arrival;
  try {
    arrival.bundle = Bundle::FromBytes(bytes, "that was downloaded");
  } catch (const ContentError& error) {
    arrival.fault = error.what();
  }
  return arrival;
}

}  // namespace

// One bringing of a catalogue's files.
struct AssetBundleLoading::Update {
  AssetDataJson served;
  std::string text;
  bool firstRun = false;
  std::set<std::string> saved;
  int left = 1;  // the downloads, and the bringing itself until it has begun them all
};

void AssetBundleLoading::Describe(Schema<AssetBundleLoading>& schema) {
  FIELDS(schema, assetDataAndroid);
  schema.Readout<&AssetBundleLoading::Progress>("ListURLLoadingDone");
  schema.Readout<&AssetBundleLoading::IsBusy>("isBusy");
}

void AssetBundleLoading::OnCreate() {
  if (!KeepFirstForGood(Instance, this)) return;
  jsonAssetLocalPath = DataFiles::PathOf(DataFiles::kCatalogue);
  Android_jsonAssetPath = fmt::format("{}/{}", Use<Endpoints>().contentHost, AssetDataJson::kPath);
  Log::Info("Velmora {}", Engine::Current().Config().dataFolder.string());
  Log::Info("Version: {}", Engine::Current().Config().version);
}

void AssetBundleLoading::OnFirstFrame() {
  MakeBundleFolder();
  std::optional<std::string> storedText;
  try {
    storedText = ReadPlainFile(jsonAssetLocalPath, kCatalogueLimits);
  } catch (const FileRefused& refused) {
    if (refused.IsMissing()) return FirstRun();
    Log::Error("The stored bundle catalogue is refused: {}", refused.what());
  }
  if (storedText) {
    storedText_ = *storedText;
    std::optional<AssetDataJson> stored;
    try {
      stored = AssetDataJson::Read(*storedText, Key());
    } catch (const std::runtime_error& refused) {
      Log::Error("The stored bundle catalogue is refused: {}", refused.what());
    }
    if (stored) {
      stored_ = std::move(*stored);
      MoveIntoBundleFolder(stored_);
    }
  }
  RemoveUnlisted(stored_);
  Check();
  Resync();
}

void AssetBundleLoading::FirstRun() {
  stored_ = assetDataAndroid;
  RemoveUnlisted(stored_);
  StoreCatalogue(stored_.Encipher(Key()));
  FetchCatalogue([this](const std::string& text, const AssetDataJson& served) {
    Bring(std::make_shared<Update>(Update{.served = served, .text = text, .firstRun = true}));
  });
}

void AssetBundleLoading::Check() {
  for (const AssetURL& entry : stored_.assetURLs) {
    std::error_code ignored;
    // What is no plain file is as good as missing: the stage loader will not read it.
    if (!Accept(entry) || fs::is_regular_file(fs::symlink_status(DataFiles::BundlePath(entry.assetName), ignored)))
      continue;
    Download(entry, [](bool) {});
  }
}

void AssetBundleLoading::Resync() {
  FetchCatalogue([this](const std::string& text, const AssetDataJson& served) {
    if (text == storedText_) {
      // What the check is fetching has its mark already, and keeps it until the file is in.
      for (const AssetURL& entry : served.assetURLs) ListURLLoadingDone.try_emplace(entry.assetName, true);
      return;
    }
    RemoveUnlisted(served);
    Bring(std::make_shared<Update>(Update{.served = served, .text = text}));
  });
}

void AssetBundleLoading::FetchCatalogue(std::function<void(const std::string&, const AssetDataJson&)> onFetched) {
  Get(Android_jsonAssetPath, /*isBundle=*/false, [onFetched = std::move(onFetched)](const HttpAnswer& answer) {
    if (!answer.Ok()) return Log::Error("Failed to download the bundle catalogue: {}", answer.error);
    AssetDataJson served;
    try {
      served = AssetDataJson::Read(answer.body, Key());
    } catch (const std::runtime_error& refused) {
      return Log::Error("The server's bundle catalogue is refused: {}", refused.what());
    }
    Log::Info("Downloaded the bundle catalogue");
    onFetched(answer.body, served);
  });
}

// Fetches what the stored catalogue does not already have just so; at a first start, everything.
void AssetBundleLoading::Bring(const std::shared_ptr<Update>& update) {
  for (const AssetURL& entry : update->served.assetURLs) {
    if (!Accept(entry)) continue;
    const AssetURL* before = stored_.Find(entry.assetName);
    if (!update->firstRun && before && *before == entry) {
      ListURLLoadingDone.try_emplace(entry.assetName, true);
      continue;
    }
    ++update->left;
    Download(entry, [this, update, name = entry.assetName](bool saved) {
      if (saved) update->saved.insert(name);
      if (--update->left == 0) Conclude(*update);
    });
  }
  if (--update->left == 0) Conclude(*update);
}

// Stores what the data folder now holds. An entry that was refused or did not arrive keeps its older file, if any, and
// so differs from the server's: the next start fetches it again, and nothing else that is unchanged.
void AssetBundleLoading::Conclude(const Update& update) {
  AssetDataJson kept;
  if (update.firstRun) {
    kept = stored_;  // the scene's catalogue, with which the next start compares the server's
    for (const AssetURL& entry : update.served.assetURLs) {
      if (update.saved.contains(entry.assetName) && !kept.Find(entry.assetName)) kept.assetURLs.push_back(entry);
    }
  } else {
    for (const AssetURL& entry : update.served.assetURLs) {
      const AssetURL* before = stored_.Find(entry.assetName);
      if (update.saved.contains(entry.assetName)) {
        kept.assetURLs.push_back(entry);
      } else if (before && DataFiles::IsFreeName(entry.assetName)) {
        kept.assetURLs.push_back(*before);
      }
    }
  }
  stored_ = kept;
  const std::string text = kept.assetURLs == update.served.assetURLs ? update.text : kept.Encipher(Key());
  if (text != storedText_) StoreCatalogue(text);
}

// Whatever the folder of downloads holds that this catalogue does not list goes, so that a host which renames its
// files cannot fill the disk, nor can what a start that was cut short fetched. Nothing else is ever removed.
void AssetBundleLoading::RemoveUnlisted(const AssetDataJson& listed) {
  std::erase_if(stored_.assetURLs, [&](const AssetURL& entry) {
    if (listed.Find(entry.assetName)) return false;
    unlisted_.insert(entry.assetName);
    return true;
  });
  for (const std::string& name : NamesOf(listed)) unlisted_.erase(name);
  const auto kept = std::make_shared<std::vector<std::string>>();
  const auto prune = [folder = DataFiles::BundlePath(""), names = NamesOf(listed), kept] {
    *kept = Prune(folder, names);
  };
  ++unfinished_;
  FileWorker::Post(this, prune, [this, kept](const std::string&) {
    --unfinished_;
    // It takes room from the downloads, and harms nothing else.
    if (!kept->empty()) Log::Info("Cannot remove from the folder of downloads: {}", fmt::join(*kept, ", "));
  });
}

void AssetBundleLoading::Download(const AssetURL& entry, const Settled& onSettled) {
  const std::string& name = entry.assetName;
  const std::string url = address::Resolve(Android_jsonAssetPath, entry.assetLink);
  if (const auto objection = address::Objection(url, address::IsFile(Android_jsonAssetPath))) {
    Log::Error("The link of the catalogue entry \"{}\" is refused: {}", name, *objection);
    return onSettled(false);
  }
  Log::Info("Start downloading the bundle {}", name);
  ListURLLoadingDone[name] = false;
  ListURLBundleLoading[name] = entry.assetLink;

  // The check and the re-sync may both be fetching this file, and the older catalogue's must not land last.
  const int number = ++downloadsBegun_;
  Get(url, /*isBundle=*/true, [this, name, number, onSettled](HttpAnswer answer) mutable {
    if (!answer.Ok()) {
      Log::Warning("Error while Downloading Data: {}", answer.error);
      return onSettled(false);
    }
    if (number < newestArrived_[name] || unlisted_.contains(name)) return onSettled(false);
    newestArrived_[name] = number;
    Start(SaveDownload(name, number, std::move(answer.body), onSettled));
  });
}

void AssetBundleLoading::Get(const std::string& url, bool isBundle, std::function<void(HttpAnswer)> onAnswer) {
  HttpRequest request{.url = url, .allowFile = address::IsFile(Android_jsonAssetPath)};
  if (isBundle) {
    request.timeLimit = kDownloadSeconds;
    request.sizeLimit = Bundle::kMostBytes;
  }
  ++unfinished_;
  Http::Send(this, std::move(request), [this, onAnswer = std::move(onAnswer)](HttpAnswer answer) {
    --unfinished_;
    onAnswer(std::move(answer));
  });
}

// The catalogue has no digests, so this is all that keeps a server's rubbish from replacing stages that work: a bundle
// that opens gives way only to one whose every document the game could use, checked as the game itself would check
// it, a document a frame.
Routine AssetBundleLoading::SaveDownload(std::string name, int number, std::string bytes, Settled onSettled) {
  const fs::path file = DataFiles::BundlePath(name);
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  ++unfinished_;
  // Read by the file worker, so that it comes after any write of the file that was asked for before.
  const auto arrival = std::make_shared<Arrival>();
  const auto opened = std::make_shared<bool>(false);
  FileWorker::Post(
      this, [file, shared, arrival] { *arrival = Open(file, *shared); },
      [arrival, opened](const std::string& error) {
        if (!error.empty()) *arrival = {.replacesBundle = true, .fault = error};
        *opened = true;
      });
  co_await Until([&opened] { return *opened; });  // a Wait outlives the routine's own variables
  std::string fault = arrival->fault;
  if (arrival->bundle && CheckDocument) {
    for (const auto& [path, document] : arrival->bundle->Documents()) {
      co_await NextFrame();
      try {
        CheckDocument(*arrival->bundle, path);
      } catch (const ContentError& error) {
        fault = error.what();
      }
      if (!fault.empty()) break;
    }
  }
  --unfinished_;

  if (number < newestArrived_[name] || unlisted_.contains(name)) {
    onSettled(false);
  } else if (!fault.empty()) {
    Log::Warning("Failed To Save Data to: {}", WithBackslashes(file));
    Log::Warning("Error: {}", fault);
    onSettled(false);
  } else {
    const auto write = [file, shared, name] {
      CheckRoom(name, shared->size());
      Write(file, *shared);
    };
    Save(file, write, [this, name, onSettled](bool saved) {
      if (saved) ListURLLoadingDone[name] = true;
      onSettled(saved);
    });
  }
}

void AssetBundleLoading::Save(const fs::path& file, std::function<void()> write, const Settled& onSettled) {
  const auto report = [this, shown = WithBackslashes(file), onSettled](const std::string& error) {
    --unfinished_;
    if (error.empty()) {
      Log::Info("Saved Data to: {}", shown);
    } else {
      Log::Warning("Failed To Save Data to: {}", shown);
      Log::Warning("Error: {}", error);
    }
    onSettled(error.empty());
  };
  ++unfinished_;
  FileWorker::Post(this, std::move(write), report);
}

void AssetBundleLoading::StoreCatalogue(std::string text) {
  storedText_ = text;
  Save(
      jsonAssetLocalPath, [file = jsonAssetLocalPath, text = std::move(text)] { Write(file, text); }, [](bool) {});
}

Routine AssetBundleLoading::LoadObject(std::filesystem::path assetbundle_path, std::string objectname) {
  Background<Bundle> opening = Bundle::OpenInBackground(std::move(assetbundle_path), objectname);
  while (!opening.IsDone()) co_await NextFrame();
  try {
    opening.Take().LoadTemplate(objectname)->CopyAt(Vec3(0));
  } catch (const ContentError& error) {
    Log::Info("Failed to load the bundle: {}", error.what());
  }
}

}  // namespace services
