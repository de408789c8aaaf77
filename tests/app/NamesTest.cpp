#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The name of the class, union or enumeration that a statement which ends in a brace defines: "X" of
// "template <class T> struct X : Y" or of "enum class X : int", but nothing for a specialisation, a member defined out
// of its class, or anything else.
std::string DefinedClass(std::string_view head) {
  if (head.starts_with("template")) {
    int depth = 0;
    std::size_t at = head.find('<');
    for (; at < head.size(); ++at) {
      depth += head[at] == '<' ? 1 : head[at] == '>' ? -1 : 0;
      if (depth == 0) break;
    }
    if (at >= head.size()) return {};
    head = Trimmed(head.substr(at + 1));
  }
  for (const std::string_view key : {"class ", "struct ", "union ", "enum class ", "enum struct ", "enum "}) {
    if (!head.starts_with(key)) continue;
    head = Trimmed(head.substr(key.size()));
    const auto end = std::ranges::find_if_not(head, [](char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view after = Trimmed(head.substr(end - head.begin()));
    if (after.starts_with('<') || after.starts_with("::")) return {};
    return std::string(head.begin(), end);
  }
  return {};
}

// The classes that a file defines in named namespaces, each with its namespaces ("home::Player"; "Name" in the global
// one). What an unnamed namespace holds is its file's alone, and a class within a class or a function is named by it.
std::vector<std::string> ClassesOf(const std::string& text) {
  std::vector<std::string> found;
  std::vector<std::string> scopes;  // a namespace's name, "" for an unnamed one, "{" for any other brace
  std::string statement;            // since the last ; { or }
  bool named = true;                // no brace but namespaces' is open

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto skipTo = [&](std::string_view end) {
      const std::size_t at = text.find(end, i + 1);
      i = at == std::string::npos ? text.size() : at + end.size() - 1;
    };
    if (c == '/' && next == '/') {
      skipTo("\n");
    } else if (c == '/' && next == '*') {
      skipTo("*/");
    } else if (c == '#' && (i == 0 || text[i - 1] == '\n')) {
      skipTo("\n");
    } else if (c == 'R' && next == '"') {
      const std::size_t open = text.find('(', i);
      skipTo(")" + text.substr(i + 2, open - i - 2) + "\"");
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
      while (++i < text.size() && text[i] != c) i += text[i] == '\\';
    } else if (c == '{' || c == '}' || c == ';') {
      const std::string_view head = Trimmed(statement);
      if (c == '{' && head.starts_with("namespace") && head.find_first_of("=(") == std::string_view::npos) {
        scopes.emplace_back(Trimmed(head.substr(9)));
      } else if (c == '{') {
        const std::string name = named ? DefinedClass(head) : "";
        if (!name.empty()) {
          std::string whole;
          for (const std::string& scope : scopes) whole += scope + "::";
          found.push_back(whole + name);
        }
        scopes.emplace_back("{");
      } else if (c == '}' && !scopes.empty()) {
        scopes.pop_back();
      }
      named = std::ranges::none_of(scopes, [](const std::string& scope) { return scope.empty() || scope == "{"; });
      statement.clear();
    } else {
      statement += c;
    }
  }
  return found;
}

// Two classes of one whole name would be one type to the linker, which keeps either's inline functions for both.
// Two layers, or a layer and a tool, may each have a class of a name: the namespaces keep them apart.
TEST(Names, NoTwoFilesDefineAClassOfOneNameInOneNamespace) {
  std::map<std::string, std::vector<std::string>> files;
  for (const char* folder : {"src", "tools", "bench", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WICKWARD_SOURCES) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      const std::string path = fs::relative(entry.path(), WICKWARD_SOURCES).string();
      for (const std::string& name : ClassesOf(text.str())) files[name].push_back(path);
    }
  }
  // So that a reading which finds nothing cannot pass.
  EXPECT_THAT(files["playtest::LogCatcher"], ElementsAre("tools/playtest/LogCatcher.h"));
  EXPECT_THAT(files["home::Player"], ElementsAre("src/home/player/Player.h"));
  EXPECT_THAT(files["playtest::Ending"], ElementsAre("tools/playtest/pilot/ShoppingList.h"));

  std::vector<std::string> twice;
  for (const auto& [name, where] : files) {
    if (where.size() > 1) twice.push_back(name + " in " + fmt::format("{}", fmt::join(where, " and ")));
  }
  EXPECT_THAT(twice, IsEmpty());
}

}  // namespace
