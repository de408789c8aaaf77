#pragma once

#include <map>
#include <set>

#include "core/Prelude.h"
#include "services/catalogue/AssetDataJson.h"

namespace engine {
class Bundle;
struct HttpAnswer;
}  // namespace engine

namespace services {

// Keeps the downloadable files in the data folder in step with the content host's catalogue, once at each start. It
// outlives its scene, since a download may take longer than the loader shows.
class AssetBundleLoading : public Component {
 public:
  static inline Ref<AssetBundleLoading> Instance;

  // Downloads, together, may take no more than this of the data folder, besides the catalogue.
  static constexpr std::uintmax_t kMostKeptBytes = 32 << 20;

  // Throws ContentError when the game could not use the bundle's document at that path as it uses its own. Set by
  // whoever reads bundles; a document that nobody checks only has to parse.
  using DocumentCheck = std::function<void(const Bundle& bundle, const std::string& path)>;
  static inline DocumentCheck CheckDocument;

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
  using Settled = std::function<void(bool saved)>;
  struct Update;

  void FirstRun();
  void Check();
  void Resync();
  void FetchCatalogue(std::function<void(const std::string& text, const AssetDataJson&)> onFetched);
  void Bring(const std::shared_ptr<Update>& update);
  void Conclude(const Update& update);
  void RemoveUnlisted(const AssetDataJson& listed);
  void Download(const AssetURL& entry, const Settled& onSettled);
  void Get(const std::string& url, bool isBundle, std::function<void(HttpAnswer)> onAnswer);
  Routine SaveDownload(std::string name, int number, std::string bytes, Settled onSettled);
  void Save(const std::filesystem::path& file, std::function<void()> write, const Settled& onSettled);
  void StoreCatalogue(std::string text);
  NamedList<bool> Progress() const { return {ListURLLoadingDone.begin(), ListURLLoadingDone.end()}; }

  std::filesystem::path jsonAssetLocalPath;
  std::string Android_jsonAssetPath;                        // the catalogue's address
  std::map<std::string, std::string> ListURLBundleLoading;  // links, by entry name
  std::string storedText_;
  AssetDataJson stored_;            // what the stored catalogue says is in the data folder
  std::set<std::string> unlisted_;  // names that the host no longer lists, whose files go
  int downloadsBegun_ = 0;
  std::map<std::string, int> newestArrived_;  // by entry name
  int unfinished_ = 0;
};

}  // namespace services
