/*
 * Turns one finished end into its line of the table in the source tree and swaps the rewritten
 * table in. RecordEnd drives the rest: it takes the lock, reads the table, has WithRecordedEnd
 * build the new text and renames a finished copy over the old. Two sources are compared on the
 * way: the printed changes are against the rows compiled into the program, while the decision to
 * write rests on the file's text.
 */
#include "tests/soak/soak_end_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace soak {
namespace {

std::string TablePath() { return std::string(TZ2_SOURCE_DIR) + "/tests/soak/soak_end_states.h"; }

// Padded to 16 digits, so a hash with a leading zero, as 0x0afe082c1fd0711b, gives the same text
// as its row in the table.
std::string Hex(uint64_t hash) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, hash);
  return text;
}

// The row's first characters, by which the map's row is found: its indent and quoted name.
std::string RowStart(const char* map) { return std::string("    {\"") + map + "\","; }

// The process holds the lock on the table while it lives.
class TableLock {
 public:
  // The lock is on a file of its own because the rename puts a new file at the table's path: a
  // lock on the old table would not keep out a process that opens the new one.
  TableLock()
      : fd_(::open((std::string(TZ2_BINARY_DIR) + "/soak_end_states.lock").c_str(),
                   O_RDWR | O_CREAT, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~TableLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

bool UpdatingRecordedEnds() {
  const char* value = std::getenv("TZ2_UPDATE_SOAK");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

std::string RecordedEndRow(const RecordedEnd& end) {
  std::ostringstream row;
  row << RowStart(end.map) << " " << end.turn << ", " << (end.ended ? "true" : "false") << ", "
      << end.country_turns << ", " << end.longest_turn_passes << ", " << Hex(end.hash) << "ull, \""
      << end.orders_by_phase << "\"},";
  return row.str();
}

std::string RecordedEndChanges(const RecordedEnd* before, const RecordedEnd& after) {
  // substr(4) drops the row's four-space indent.
  if (before == nullptr) return "a new row: " + RecordedEndRow(after).substr(4) + "\n";
  std::ostringstream changes;
  auto field = [&changes](const char* name, const std::string& was, const std::string& now) {
    if (was != now) changes << name << ": " << was << " -> " << now << "\n";
  };
  auto yes_no = [](bool b) { return std::string(b ? "true" : "false"); };
  field("turn", std::to_string(before->turn), std::to_string(after.turn));
  field("ended", yes_no(before->ended), yes_no(after.ended));
  field("country turns", std::to_string(before->country_turns),
        std::to_string(after.country_turns));
  field("longest turn passes", std::to_string(before->longest_turn_passes),
        std::to_string(after.longest_turn_passes));
  field("hash", Hex(before->hash), Hex(after.hash));
  field("orders by phase", std::string("\"") + before->orders_by_phase + "\"",
        std::string("\"") + after.orders_by_phase + "\"");
  return changes.str();
}

std::string WithRecordedEnd(const std::string& table_text, const RecordedEnd& end) {
  const std::string start = RowStart(end.map);
  std::istringstream in(table_text);
  std::string out, line;
  // in_table tells the table's closing line from the one that ends the struct above it, which is
  // also "};".
  bool written = false, in_table = false;
  while (std::getline(in, line)) {
    if (line.find("kRecordedEnds[] = {") != std::string::npos) in_table = true;
    // The start runs through the closing quote and comma, so "map000" does not match the row of
    // "map000 three turns".
    if (!written && line.rfind(start, 0) == 0) {
      line = RecordedEndRow(end);
      written = true;
    } else if (!written && in_table && line == "};") {
      // Only the new row goes out here; the closing line follows it below.
      out += RecordedEndRow(end) + "\n";
      written = true;
    }
    if (line == "};") in_table = false;
    out += line + "\n";
  }
  return written ? out : std::string();
}

bool RecordEnd(const RecordedEnd& end) {
  // Taken before the read and held until the return: two processes that read the same text would
  // otherwise each write back a table without the other's row.
  const TableLock lock;
  if (!lock.Held()) {
    std::printf("soak: %s: no lock on the table in %s\n", end.map, TZ2_BINARY_DIR);
    return false;
  }
  const std::string path = TablePath();
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // Catches a file that did not open; an empty one gets past and ends as "no table of ends".
  if (!file) {
    std::printf("soak: %s: cannot read %s\n", end.map, path.c_str());
    return false;
  }
  const RecordedEnd* before = nullptr;
  for (const RecordedEnd& e : kRecordedEnds) {
    if (std::strcmp(e.map, end.map) == 0) before = &e;
  }
  const std::string changes = RecordedEndChanges(before, end);
  const std::string rewritten = WithRecordedEnd(text.str(), end);
  if (rewritten.empty()) {
    std::printf("soak: %s: no table of ends in %s\n", end.map, path.c_str());
    return false;
  }
  // The file may hold another row than the program was built with (an earlier update): it is
  // written whenever its row is not the end's.
  if (rewritten == text.str()) {
    std::printf("soak: %s: as recorded\n", end.map);
    return true;
  }
  // Written beside the table under a name of this process, then renamed into place.
  const std::string part = path + "." + std::to_string(::getpid()) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << rewritten;
    // Flushed and checked so that a failed write returns before the rename and leaves the table
    // untouched.
    if (!out.flush()) {
      std::printf("soak: %s: cannot write %s\n", end.map, part.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::printf("soak: %s: cannot replace %s: %s\n", end.map, path.c_str(), ec.message().c_str());
    std::filesystem::remove(part, ec);
    return false;
  }
  // Reached when the file's row differed from the end but the compiled one did not.
  if (changes.empty()) std::printf("soak: %s: as the program was built with\n", end.map);
  std::istringstream lines(changes);
  for (std::string line; std::getline(lines, line);)
    std::printf("soak: %s: %s\n", end.map, line.c_str());
  return true;
}

}  // namespace soak
