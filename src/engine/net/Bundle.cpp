/*
 * Turns a zip of YAML files into parsed documents keyed by resource path, and compiles templates
 * from them. Open reads the file and hands its bytes to FromBytes; OpenInBackground does the same
 * on another thread.
 */
#include "engine/net/Bundle.h"

#include "engine/base/Files.h"
#include "engine/net/Zip.h"

namespace engine {
namespace {

constexpr std::string_view kEnding = ".yaml";

zip::Files Unpack(std::string_view bytes, const std::string& bundleName) {
  try {
    return zip::Unpack(bytes, Bundle::kMostFiles, Bundle::kMostBytes);
  } catch (const std::runtime_error& error) {
    // Zip errors are rethrown as ContentError, the one type that callers are told to expect, with
    // the bundle's name added.
    throw ContentError(fmt::format("the bundle {} cannot be opened: {}", bundleName, error.what()));
  }
}

}  // namespace

Bundle Bundle::Open(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::string bytes;
  try {
    bytes = ReadPlainFile(file, {.mostBytes = kMostBytes, .followLinks = false});
  } catch (const FileRefused& refused) {
    throw ContentError(fmt::format("the bundle {} cannot be read: {}", name, refused.what()));
  }
  return FromBytes(bytes, name);
}

Bundle Bundle::FromBytes(std::string_view zip, const std::string& bundleName) {
  Bundle bundle;
  bundle.name_ = bundleName;
  for (const auto& [path, text] : Unpack(zip, bundleName)) {
    if (!path.ends_with(kEnding)) continue;
    // "Stages/Map 2.yaml" is stored as "Stages/Map 2", while parsing still gets the full path.
    bundle.documents_[path.substr(0, path.size() - kEnding.size())] = Value::Parse(text, path);
  }
  return bundle;
}

Background<Bundle> Bundle::OpenInBackground(std::filesystem::path file, std::string assetName) {
  return Background<Bundle>([file = std::move(file), assetName = std::move(assetName)] {
    Bundle bundle = Open(file);
    // A missing asset is no error yet; LoadTemplate throws for it.
    if (const Value* document = bundle.Find(assetName)) Use<Assets>().ReadAhead(*document);
    return bundle;
  });
}

Asset<Template> Bundle::LoadTemplate(const std::string& assetName) const {
  const Value* document = Find(assetName);
  if (!document) throw ContentError(fmt::format("the bundle {} has no asset {}", name_, assetName));
  return std::make_shared<const Template>(ObjectPlan::Compile(assetName, *document, &documents_));
}

const Value* Bundle::Find(std::string_view assetName) const {
  for (const auto& [path, document] : documents_) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is compared.
    // If two folders hold the same file name, the first one met wins.
    if (path.substr(path.rfind('/') + 1) == assetName) return &document;
  }
  return nullptr;
}

}  // namespace engine
