// The rules show and ask through their presentation alone: no file of rules/ includes a header
// of the screens' areas or of the parts of the game above the rules.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace rules_includes_test_cases {

namespace fs = std::filesystem;

// The areas above the rules in the game's order, the shell, and ui (whose boxes the rules ask
// through the presentation too).
const char* const kScreenFolders[] = {"map", "info", "campaign", "ai", "realfight", "ui", "shell"};

bool IsScreenHeader(const std::string& path) {
  for (const char* folder : kScreenFolders) {
    const std::string prefix = std::string(folder) + "/";
    if (path.rfind(prefix, 0) == 0) return true;
  }
  // A path through a parent folder could reach any of them.
  return path.find("..") != std::string::npos;
}

// The header a line includes, in any spacing of "#" and "include", in quotes or angle brackets;
// empty when the line includes nothing. (Read by hand: std::regex trips GCC's uninitialised-use
// warning in the sanitizer build.)
std::string IncludedBy(const std::string& line) {
  size_t at = 0;
  const auto skip_spaces = [&] {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  };
  skip_spaces();
  if (at >= line.size() || line[at] != '#') return "";
  ++at;
  skip_spaces();
  if (line.compare(at, 7, "include") != 0) return "";
  at += 7;
  skip_spaces();
  if (at >= line.size() || (line[at] != '"' && line[at] != '<')) return "";
  const size_t begin = ++at;
  const size_t end = line.find_first_of("\">", begin);
  if (end == std::string::npos || end == begin) return "";
  return line.substr(begin, end - begin);
}

// Every include of the file.
std::vector<std::string> IncludesOf(const fs::path& file) {
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::string header = IncludedBy(line);
    if (!header.empty()) found.push_back(std::move(header));
  }
  return found;
}

TEST(RulesIncludesTest, NoRulesFileIncludesAScreenOrAnAreaAboveTheRules) {
  const fs::path rules = fs::path(TZ2_SOURCE_DIR) / "rules";
  int files = 0;
  int includes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(rules)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    for (const std::string& header : IncludesOf(entry.path())) {
      ++includes;
      EXPECT_FALSE(IsScreenHeader(header))
          << entry.path().filename().string() << " includes " << header;
    }
  }
  // A wrong folder finds nothing and would pass everything.
  EXPECT_GT(files, 40);
  EXPECT_GT(includes, 200);
}

TEST(RulesIncludesTest, TheReadingSeesEveryFormOfAnInclude) {
  const fs::path file = fs::temp_directory_path() / "tz2_rules_includes_probe.cpp";
  {
    std::ofstream out(file);
    out << "#include \"map/hex_marks.h\"\n"
        << "  #  include <info/game_message.h>\n"
        << "#\tinclude\t\"../ai/computer_player.h\"\n"
        << "#include \"rules/presentation.h\"\n"
        << "// include \"campaign/talk_dialogs.h\" is no include\n";
  }
  const std::vector<std::string> found = IncludesOf(file);
  fs::remove(file);
  const std::vector<std::string> expected = {"map/hex_marks.h", "info/game_message.h",
                                             "../ai/computer_player.h", "rules/presentation.h"};
  ASSERT_EQ(found, expected);
  EXPECT_TRUE(IsScreenHeader(found[0]));
  EXPECT_TRUE(IsScreenHeader(found[1]));
  EXPECT_TRUE(IsScreenHeader(found[2]));
  EXPECT_FALSE(IsScreenHeader(found[3]));
}

}  // namespace rules_includes_test_cases
