#include "services/catalogue/AssetBundleLoading.h"

#include "engine/base/Files.h"
#include "engine/net/Address.h"
#include "engine/net/Bundle.h"
#include "engine/net/Http.h"
#include "services/DataFiles.h"
#include "services/Endpoints.h"
#include "services/FileWorker.h"

namespace {

constexpr double kDownloadSeconds = 120;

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

bool HoldsBundle(const std::filesystem::path& file) {
  try {
    Bundle::Open(file);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

// The catalogue has no digests, so this is all that keeps a server's rubbish from replacing stages that work.
void ReplaceUnlessWorse(const std::filesystem::path& file, const std::string& bytes) {
  if (HoldsBundle(file)) Bundle::FromBytes(bytes, "that was downloaded");
  std::filesystem::create_directories(file.parent_path());
  ReplaceFile(file, bytes);
}

}  // namespace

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
  const std::optional<std::string> storedText = ReadFile(jsonAssetLocalPath);
  if (!storedText) return FirstRun();
  Check(*storedText);
  Resync(*storedText);
}

void AssetBundleLoading::FirstRun() {
  Save(jsonAssetLocalPath.filename(), assetDataAndroid.Encipher(Key()), [] {});
  FetchCatalogue([this](const std::string&, const AssetDataJson& served) { DownloadAll(served, [] {}); });
}

void AssetBundleLoading::Check(const std::string& storedText) {
  const std::optional<AssetDataJson> stored = AssetDataJson::Decipher(storedText, Key());
  if (!stored) return Log::Error("The stored bundle catalogue cannot be read");
  for (const AssetURL& entry : stored->assetURLs) {
    std::error_code ignored;
    if (Accept(entry) && !std::filesystem::exists(DataFiles::PathOf(entry.assetName), ignored)) Download(entry, [] {});
  }
}

void AssetBundleLoading::Resync(const std::string& storedText) {
  FetchCatalogue([this, storedText](const std::string& text, const AssetDataJson& served) {
    if (text != storedText) {
      // Stored last, so that an update that fails is tried again at the next start.
      DownloadAll(served, [this, text] { Save(jsonAssetLocalPath.filename(), text, [] {}); });
      return;
    }
    // What the check is fetching has its mark already, and keeps it until the file is in.
    for (const AssetURL& entry : served.assetURLs) ListURLLoadingDone.try_emplace(entry.assetName, true);
  });
}

void AssetBundleLoading::FetchCatalogue(std::function<void(const std::string&, const AssetDataJson&)> onFetched) {
  Get(Android_jsonAssetPath, /*isBundle=*/false, [onFetched = std::move(onFetched)](const HttpAnswer& answer) {
    if (!answer.Ok()) return Log::Error("Failed to download the bundle catalogue: {}", answer.error);
    const std::optional<AssetDataJson> served = AssetDataJson::Decipher(answer.body, Key());
    if (!served) return Log::Error("The server's bundle catalogue cannot be deciphered and read");
    Log::Info("Downloaded the bundle catalogue");
    onFetched(answer.body, *served);
  });
}

void AssetBundleLoading::DownloadAll(const AssetDataJson& catalogue, const Done& onAllSaved) {
  if (catalogue.assetURLs.empty()) return onAllSaved();
  const auto left = std::make_shared<std::size_t>(catalogue.assetURLs.size());
  for (const AssetURL& entry : catalogue.assetURLs) {
    if (!Accept(entry)) continue;
    Download(entry, [left, onAllSaved] {
      if (--*left == 0) onAllSaved();
    });
  }
}

void AssetBundleLoading::Download(const AssetURL& entry, const Done& onSaved) {
  const std::string& name = entry.assetName;
  const std::string url = address::Resolve(Android_jsonAssetPath, entry.assetLink);
  if (const auto objection = address::Objection(url, address::IsFile(Android_jsonAssetPath))) {
    return Log::Error("The link of the catalogue entry \"{}\" is refused: {}", name, *objection);
  }
  Log::Info("Start downloading the bundle {}", name);
  ListURLLoadingDone[name] = false;
  ListURLBundleLoading[name] = entry.assetLink;

  // The check and the re-sync may both be fetching this file, and the older catalogue's must not land last.
  const int number = ++downloadsBegun_;
  Get(url, /*isBundle=*/true, [this, name, number, onSaved](HttpAnswer answer) {
    if (!answer.Ok()) return Log::Warning("Error while Downloading Data: {}", answer.error);
    if (number < newestArrived_[name]) return;
    newestArrived_[name] = number;
    Save(name, std::move(answer.body), [this, name, onSaved] {
      ListURLLoadingDone[name] = true;
      onSaved();
    });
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

void AssetBundleLoading::Save(const std::string& name, std::string bytes, const Done& onSaved) {
  const std::filesystem::path file = DataFiles::PathOf(name);
  const auto report = [this, shown = WithBackslashes(file), onSaved](const std::string& error) {
    --unfinished_;
    if (error.empty()) {
      Log::Info("Saved Data to: {}", shown);
      onSaved();
    } else {
      Log::Warning("Failed To Save Data to: {}", shown);
      Log::Warning("Error: {}", error);
    }
  };
  ++unfinished_;
  FileWorker::Post(
      this, [file, bytes = std::move(bytes)] { ReplaceUnlessWorse(file, bytes); }, report);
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
