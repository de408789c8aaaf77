#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file so that, whatever kills the process, it holds either all of the old bytes or all of the new.
// Throws std::system_error, leaving the old file as it was.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
