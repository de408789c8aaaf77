/*
 * Reads the service settings from an optional file and fills the gaps with files beside the
 * program. Each entry of the file is looked up in one table, which gives the member to fill and
 * the kind of check its text must pass. Load applies the file first and the defaults second,
 * because the defaults depend on what the file left empty.
 */
#include "app/Settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Prelude.h"
#include "engine/base/Files.h"
#include "engine/content/Value.h"
#include "engine/net/Address.h"
#include "engine/net/Crypto.h"

namespace app {

using namespace engine;

namespace {

// Of the address kinds, only PostAddress refuses a file address. Text is taken unchecked.
enum class Kind { Host, ReadAddress, PostAddress, Key, Text };

struct Known {
  std::string_view name;
  std::string Settings::*member;
  Kind kind;
};

// A name without a row here is refused as unknown, so a new setting needs both a member and a row.
constexpr std::array<Known, 8> kKnown{{
    {"time_host", &Settings::time_host, Kind::Host},
    {"content_host", &Settings::content_host, Kind::Host},
    {"content_key", &Settings::content_key, Kind::Key},
    {"remote_config_url", &Settings::remote_config_url, Kind::ReadAddress},
    {"analytics_url", &Settings::analytics_url, Kind::PostAddress},
    {"attribution_url", &Settings::attribution_url, Kind::PostAddress},
    {"feedback_url", &Settings::feedback_url, Kind::PostAddress},
    {"developer_code", &Settings::developer_code, Kind::Text},
}};

std::string AsHostAddress(std::string host) {
  // A text without ":/" gets the https scheme, and then all slashes at its end go: "name//"
  // becomes the scheme followed by "name".
  if (host.find(":/") == std::string::npos) host = "https://" + host;
  while (host.ends_with('/')) host.pop_back();
  return host;
}

// Returns nothing when the text is acceptable, otherwise the reason against it.
std::optional<std::string> Objection(const std::string& text, Kind kind) {
  if (kind == Kind::Text) return std::nullopt;
  if (kind != Kind::Key) return address::Objection(text, /*allowFile=*/kind != Kind::PostAddress);
  if (text.size() == crypto::kAesKeyBytes) return std::nullopt;
  return fmt::format("it must be {} bytes long", crypto::kAesKeyBytes);
}

void ReadSetting(const std::string& name, const Value& value, Settings& settings) {
  const auto known = std::ranges::find(kKnown, name, &Known::name);
  if (known == kKnown.end()) value.Fail("unknown setting " + name);
  if (value.IsList() || value.IsMap()) value.Fail(fmt::format("bad setting {}: it must be a text", name));
  // A null or empty value leaves the member as it was, so the default still applies. An unknown
  // name is refused even when its value is empty.
  if (value.IsNull() || value.Text().empty()) return;

  const std::string text = known->kind == Kind::Host ? AsHostAddress(value.Text()) : value.Text();
  if (const auto objection = Objection(text, known->kind))
    value.Fail(fmt::format("bad setting {}: {}", name, *objection));
  settings.*known->member = text;
}

void ReadSettingsFile(const std::filesystem::path& file, Settings& settings) {
  // 256 << 10 is 262144 bytes, or 256 KiB.
  constexpr FileLimits kLimits{.mostBytes = 256 << 10};
  std::string text;
  try {
    text = ReadPlainFile(file, kLimits);
  } catch (const FileRefused& refused) {
    throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", file.string(), refused.what()));
  }
  const Value document = Value::Parse(text, file.string());
  // A null document is let through and sets nothing.
  if (!document.IsMap() && !document.IsNull()) document.Fail("settings are written as `name: value`");
  for (const auto& [name, value] : document.Entries()) ReadSetting(name, value, settings);
}

std::string BuiltKey() {
  const std::filesystem::path file = ProgramFolder() / "content.key";
  // Bytes past the key's length, such as a closing newline, are cut off. A missing file reads as
  // empty and fails the length check.
  std::string key = ReadFile(file).value_or("").substr(0, crypto::kAesKeyBytes);
  if (key.size() != crypto::kAesKeyBytes) throw std::runtime_error("there is no content key in " + file.string());
  return key;
}

void FillDefaults(Settings& settings) {
  // The build's own folder opens with the build's own key and no other.
  if (settings.content_host.empty() || settings.content_key.empty()) settings.content_key = BuiltKey();
  // Must follow the choice of key, which needs to know whether the file named a host. A key given
  // without a host has been replaced by the built one at this point.
  if (settings.content_host.empty()) settings.content_host = address::OfFile(ProgramFolder() / "content");
  if (settings.remote_config_url.empty()) {
    settings.remote_config_url = address::OfFile(ProgramFolder() / "assets" / "RemoteConfig.json");
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings settings;
  if (!file.empty()) ReadSettingsFile(file, settings);
  FillDefaults(settings);
  return settings;
}

}  // namespace app
