#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Web addresses, and which of them the game may ask.
namespace engine::address {

// Why the address may not be asked, or nothing if it may: `https:` always, `http:` on this machine only, and `file:`
// only where the caller allows it. The reason never quotes the address, which may hold a secret.
std::optional<std::string> Objection(const std::string& url, bool allowFile);

bool IsFile(const std::string& url);
bool IsLoopback(const std::string& url);

std::string OfFile(const std::filesystem::path& file);

// The file that a file: address names; empty when it names none on this machine.
std::filesystem::path FileOf(const std::string& url);

// What a link, absolute or relative, means in the document at `base`; empty when it is no address.
std::string Resolve(const std::string& base, const std::string& link);

// The text as it is written in a query or a form.
std::string Escape(std::string_view text);

}  // namespace engine::address
