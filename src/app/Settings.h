#pragma once

#include <filesystem>
#include <string>

#include "core/Prelude.h"

namespace app {

// Which outside services the game uses; docs/services.md lists the keys. An empty text is a setting that is not set.
struct Settings {
  std::string time_host;  // the two hosts are addresses with no '/' at the end
  std::string content_host;
  std::string content_key;
  std::string remote_config_url;
  std::string analytics_url;
  std::string attribution_url;
  std::string feedback_url;
  std::string developer_code;

  // The file, if one is named, over the built defaults. Throws, naming the setting at fault but never its value.
  static Settings Load(const std::filesystem::path& file);
};

}  // namespace app
