// INI files through the platform's profile functions: the input is the file; the sections and
// keys it seems to hold, and a few it does not, are read as texts and numbers; then a value made
// of the input's last bytes is written to one of them. A refused write leaves the file as it
// was; an accepted one reads back as the value written and leaves every other key as it read.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_env.h"
#include "platform/os/path.h"
#include "platform/os/profile.h"

namespace {

constexpr const char* kTarget = "profile";

std::string Read(const std::string& section, const std::string& key, const std::string& file) {
  char out[512];
  os::GetPrivateProfileString(section, key, "\x01none", out, sizeof out, file);
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Sections and keys as a quick scan of the lines sees them (probes only: the reader decides).
std::vector<std::pair<std::string, std::string>> Probes(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> probes = {{"a", "b"}, {"", ""}, {"x", "=y"}};
  std::string section;
  while (!text.empty() && probes.size() < 24) {
    size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.front() == '[') {
      section = std::string(Trim(line.substr(1, line.find(']') - 1)));
    } else if (size_t eq = line.find('='); eq != std::string_view::npos) {
      probes.emplace_back(section, std::string(Trim(line.substr(0, eq))));
    }
  }
  return probes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  const std::string file = fuzz::PutInput("Data1/game.ini", data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto probes = Probes(text);
  std::vector<std::string> values;
  for (const auto& [section, key] : probes) {
    values.push_back(Read(section, key, file));
    os::GetPrivateProfileInt(section, key, -7, file);
  }
  const auto files = fuzz::FolderSnapshot();

  const size_t pick = size > 0 ? data[0] % probes.size() : 0;
  const std::string value(text.substr(size > 40 ? size - 40 : 0));
  const auto& [section, key] = probes[pick];
  if (!os::WritePrivateProfileString(section, key, value, file)) {
    fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a refused write changed the file");
    return 0;
  }
  fuzz::Check(Read(section, key, file) == value, kTarget, "a written value reads back as another");
  for (size_t i = 0; i < probes.size(); ++i) {
    const auto& [s, k] = probes[i];
    if (values[i] == "\x01none" ||
        (os::NamesEqualIgnoreCase(s, section) && os::NamesEqualIgnoreCase(k, key)))
      continue;
    fuzz::Check(Read(s, k, file) == values[i], kTarget, "writing one key changed another");
  }
  return 0;
}
