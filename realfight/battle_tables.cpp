// Stand-in readers until the battle viewer lands: lines "number token ...", tokens split at
// blanks, tabs and commas, "/" starting a comment, records matched by their first number.
#include "realfight/battle_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/settings.h"
#include "platform/os/file.h"
#include "realfight/realfight_report.h"

namespace {

std::vector<std::string> Tokens(const char* line) {
  std::vector<std::string> out;
  std::string cur;
  for (const char* p = line;; ++p) {
    char c = *p;
    bool sep = c == 0 || c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '/';
    if (sep) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
      if (c == 0 || c == '\n' || c == '/') break;
    } else {
      cur += c;
    }
  }
  return out;
}

// The whole table file through the file layer, which refuses at once what is not a regular
// file (a FIFO in the table's place would otherwise hold the battle for ever). Tables are small
// texts: a file larger than kMaxTableBytes is refused too.
constexpr uint32_t kMaxTableBytes = 1u << 20;

bool ReadTable(const char* path, std::string* text) {
  os::FileHandle file = os::CreateFile(path ? path : "", os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) return false;
  uint32_t size = os::GetFileSize(file);
  uint32_t done = 0;
  bool ok = size != os::kInvalidFileSize && size <= kMaxTableBytes;
  if (ok) {
    text->assign(size, '\0');
    ok = os::ReadFile(file, text->data(), size, &done) && done == size;
  }
  os::CloseHandle(file);
  return ok;
}

// The tokens of the first line whose first number is `number`; false when none. Lines are taken
// as the table reader has always taken them: at most 511 bytes at a time.
bool FindLine(const char* path, int number, std::vector<std::string>* tokens) {
  std::string text;
  if (!ReadTable(path, &text)) {
    ReportRealFightError("File Not Found ", path);
    return false;
  }
  constexpr size_t kLineBytes = 511;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    size_t length = end == std::string::npos ? text.size() - at : end - at + 1;
    if (length > kLineBytes) length = kLineBytes;
    std::string line = text.substr(at, length);
    at += length;
    std::vector<std::string> t = Tokens(line.c_str());
    if (t.empty()) continue;
    if (std::atoi(t[0].c_str()) == number) {
      *tokens = t;
      return true;
    }
  }
  ReportRealFightMessage("ERROR index File End");
  return false;
}

int Number(const std::vector<std::string>& t, size_t i) {
  return i < t.size() ? std::atoi(t[i].c_str()) : 0;
}

}  // namespace

void BuildReakBackPath(const char* name, char* destination) {
  JoinPath(GetReakBackFolder(), name, destination);
}

int ReadIndexRecord(int model, const char* path, ModelIndexRecord* record) {
  *record = ModelIndexRecord{};
  std::vector<std::string> t;
  if (!FindLine(path, model + 1, &t)) return 0;
  record->number = Number(t, 0);
  record->spacing = Number(t, 2);
  record->sound = Number(t, 6);
  return 1;
}

void ClearAnimeRecord(AnimeRecord* record) { *record = AnimeRecord{}; }

int ReadAnimeRecord(int number, AnimeRecord* record, const char* table_name) {
  ClearAnimeRecord(record);
  char path[kPathBytes];
  BuildReakBackPath(table_name, path);
  std::vector<std::string> t;
  if (!FindLine(path, number, &t)) return 0;
  record->number = Number(t, 0);
  record->cells = Number(t, 2);
  record->sound = Number(t, 10);
  return 1;
}

int GetSoundFName(int number, char* destination) {
  destination[0] = 0;
  char path[kPathBytes];
  BuildReakBackPath("rfsound.xxt", path);
  std::vector<std::string> t;
  if (!FindLine(path, number, &t) || t.size() < 2) return 0;
  JoinPath(GetRealFolder(), t[1].c_str(), destination);
  return destination[0] != 0;
}
