#pragma once

#include <filesystem>
#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Background.h"

namespace engine {

// A zip of content files. It comes from outside, so it is read with limits. In a routine:
//
//   Background<Bundle> opening = Bundle::OpenInBackground(dataFolder / "bundles" / "map", "Map 2");
//   co_await Until([&] { return opening.IsDone(); });
//   Object& stage = opening.Take().LoadTemplate("Map 2")->Copy();  // each of the three may throw ContentError
class Bundle {
 public:
  static constexpr std::size_t kMostFiles = 512;
  static constexpr std::size_t kMostBytes = 8 << 20;  // of the zip, and of all its files unpacked

  // These two parse every document, on any thread. They throw ContentError. Open reads a plain file only, and not
  // through a link.
  static Bundle Open(const std::filesystem::path& file);
  static Bundle FromBytes(std::string_view zip, const std::string& bundleName);

  // Opens the file on another thread, and there also reads ahead what the named asset needs of the game's own files.
  static Background<Bundle> OpenInBackground(std::filesystem::path file, std::string assetName);

  // By resource path, such as "Stages/Map 2".
  const DocumentSet& Documents() const { return documents_; }

  // Compiles the document whose file has that name ("Map 2"). What it `use`s is looked for in the bundle first. The
  // template does not need the bundle afterwards. Main thread; throws ContentError.
  Asset<Template> LoadTemplate(const std::string& assetName) const;

 private:
  const Value* Find(std::string_view assetName) const;

  std::string name_;
  DocumentSet documents_;
};

}  // namespace engine
