#pragma once

#include <map>
#include <string>
#include <string_view>

// Zip archives in memory. Both functions throw std::runtime_error.
namespace engine::zip {

using Files = std::map<std::string, std::string>;  // bytes by path

// The same files always give the same archive.
std::string Pack(const Files& files);

Files Unpack(std::string_view archive, std::size_t mostFiles, std::size_t mostBytes);

}  // namespace engine::zip
