#pragma once

#include <map>

#include "core/Prelude.h"
#include "services/catalogue/AssetDataJson.h"

namespace engine {
struct HttpAnswer;
}

// Keeps the downloadable files in the data folder in step with the content host's catalogue, once at each start. It
// outlives its scene, since a download may take longer than the loader shows.
class AssetBundleLoading : public Component {
 public:
  static inline Ref<AssetBundleLoading> Instance;

  AssetDataJson assetDataAndroid;  // what a fresh installation stores, so that its next start knows what it lacks
  std::map<std::string, bool> ListURLLoadingDone;  // by entry name: whether its file is in

  static void Describe(Schema<AssetBundleLoading>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  // Whether a request or a write is still under way; a missing file may yet arrive.
  bool IsBusy() const { return unfinished_ > 0; }

  // Places one copy of a bundle's asset at the origin, or logs why it cannot.
  static Routine LoadObject(std::filesystem::path assetbundle_path, std::string objectname);

 private:
  using Done = std::function<void()>;

  void FirstRun();
  void Check(const std::string& storedText);
  void Resync(const std::string& storedText);
  void FetchCatalogue(std::function<void(const std::string& text, const AssetDataJson&)> onFetched);
  void DownloadAll(const AssetDataJson& catalogue, const Done& onAllSaved);
  void Download(const AssetURL& entry, const Done& onSaved);
  void Get(const std::string& url, bool isBundle, std::function<void(HttpAnswer)> onAnswer);
  void Save(const std::string& name, std::string bytes, const Done& onSaved);
  NamedList<bool> Progress() const { return {ListURLLoadingDone.begin(), ListURLLoadingDone.end()}; }

  std::filesystem::path jsonAssetLocalPath;
  std::string Android_jsonAssetPath;                        // the catalogue's address
  std::map<std::string, std::string> ListURLBundleLoading;  // links, by entry name
  int downloadsBegun_ = 0;
  std::map<std::string, int> newestArrived_;  // by entry name
  int unfinished_ = 0;
};
