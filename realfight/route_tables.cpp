// The tables of a battle's course: the route index "rooti.xxt", the shot offsets
// "shootofs.xxt", the backgrounds "tikei.xxv", the route scripts and the camera files.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "platform/os/file.h"
#include "realfight/battle_tables.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"

namespace {

using table_lines::TableFile;
using table_lines::Tokens;

int16_t g_tikei[kTikeiRows][kTikeiColumns] = {};

// The file of a route script or camera: "%s%03d%s" of the stem, the number and ".xxt".
void RouteFilePath(const char* stem, int number, char* out) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%03d%s", stem, number, ".xxt");
  BuildReakBackPath(name, out);
}

// A table that cannot be opened: reported, and shown in a box for the route files.
bool Opened(const TableFile& file, const char* path, bool box) {
  if (file.status() == TableFile::Status::kNotFound) {
    ReportRealFightError("File Not Found ", path);
    if (box) ShowRealFightErrorBox("File Not Found", path);
    return false;
  }
  if (file.status() == TableFile::Status::kReadError) {
    ReportRealFightMessage("ERROR read");
    return false;
  }
  return true;
}

// A script angle in tenths of a degree: a signed 16-bit value brought into 0..3599 and made a
// 16-bit engine angle.
int32_t ScriptAngle(int32_t tenths) {
  int32_t v = static_cast<int16_t>(tenths);
  v %= 3600;
  if (v < 0) v += 3600;
  return v * 65536 / 3600;
}

}  // namespace

int WeaponTypeRouteClass(int type) {
  if (type < 0) return -1;
  switch (type) {
    case 5:
    case 7:
    case 8:
    case 14:
    case 19:
      return 0;
    case 6:
      return 4;
    case 10:
    case 15:
    case 16:
    case 24:
      return 2;
    case 12:
    case 13:
    case 18:
      return 3;
    case 25:
    case 27:
      return 5;
    default:
      return 1;
  }
}

int ReadRootIndex(int model, int own_altitude, int type, int target_altitude) {
  (void)own_altitude;  // the side's own altitude does not choose the route
  char path[kPathBytes];
  BuildReakBackPath("rooti.xxt", path);
  TableFile file(path);
  if (!Opened(file, path, true)) return 0;
  std::string line;
  Tokens t;
  int records = 0;  // lines that start with a record number
  while (file.NextLine(&line)) {
    if (!table_lines::Split(line, &t)) continue;
    if (t.Number(0) > 0) ++records;
    if (t.Number(0) != model + 1) continue;
    const int column = target_altitude <= 1   ? 0
                       : target_altitude == 2 ? 1
                       : target_altitude == 3 ? 2
                                              : 3;
    const int route_class = WeaponTypeRouteClass(type);
    if (type <= 0 || route_class < 0) return t.Number(1);
    // The default, then 6 route classes of 4 columns: 25 numbers after the record number.
    return t.Number(2 + route_class * kRouteColumns + column);
  }
  ReportRealFightMessage("ERROR index File End");
  // The box says what is wrong with the table: it holds no record at all (a damaged file), or
  // none for this model.
  char text[64];
  if (records == 0)
    std::snprintf(text, sizeof text, "No Route Records In ");
  else
    std::snprintf(text, sizeof text, "No Route Record %d In ", model + 1);
  ShowRealFightErrorBox(text, path);
  return 0;
}

int ReadShotOffsets(int number, int route_class, ShotOffsets* table) {
  *table = ShotOffsets{};
  if (route_class < 0) return 0;
  char path[kPathBytes];
  BuildReakBackPath("shootofs.xxt", path);
  TableFile file(path);
  if (!Opened(file, path, false)) return 0;
  std::string line;
  Tokens t;
  bool found = false;
  while (file.NextLine(&line)) {
    const bool ours = table_lines::Split(line, &t) && t.Number(0) == number;
    if (!ours) {
      if (found) break;  // the record's lines run consecutively
      continue;
    }
    found = true;
    if (table->rows >= kMaxShotOffsetRows) break;
    int32_t* row = table->xyz[table->rows++];
    for (int i = 0; i < 3; ++i)
      row[i] = t.NumberIn(1 + route_class * 3 + i, kMinTablePosition, kMaxTablePosition);
  }
  if (found) return 1;
  ReportRealFightMessage("ERROR index File End");
  return 0;
}

void LoadTikeiTable() {
  std::memset(g_tikei, 0, sizeof g_tikei);
  char path[kPathBytes];
  BuildReakBackPath("tikei.xxv", path);
  TableFile file(path);
  if (!Opened(file, path, false)) return;
  std::string line;
  Tokens t;
  int next = 0;
  while (next < kTikeiRows && file.NextLine(&line)) {
    if (!table_lines::Split(line, &t) || t.Number(0) != next) continue;
    for (int c = 0; c < kTikeiColumns; ++c)
      g_tikei[next][c] = static_cast<int16_t>(t.Number(1 + c));
    ++next;
  }
  // Only a table that misses rows is reported (a complete one ends with its last row).
  if (next < kTikeiRows) ReportRealFightMessage("ERROR tikei File End");
}

int GetBackgroundNumber(int altitude, int terrain) {
  if (altitude < 0 || altitude >= kTikeiColumns || terrain < 0 || terrain >= kTikeiRows) return 0;
  return g_tikei[terrain][altitude];
}

int LookupRfCommand(const char* name) {
  // The longer names first, so that a prefix never stands for them.
  static const struct {
    const char* name;
    int code;
  } kCommands[] = {{"RF_SETPOS", RF_SETPOS}, {"RF_WAIT", RF_WAIT},   {"RF_SHOOTEND", RF_SHOOTEND},
                   {"RF_SHOOT", RF_SHOOT},   {"RF_MOVE", RF_MOVE},   {"RF_EXPENABLE", RF_EXPENABLE},
                   {"RF_EXP", RF_EXP},       {"RF_ERASE", RF_ERASE}, {"RF_ROTON", RF_ROTON},
                   {"RF_ROTOFF", RF_ROTOFF}, {"RF_END", RF_END}};
  if (name == nullptr) return -1;
  for (const auto& c : kCommands)
    if (std::strcmp(name, c.name) == 0) return c.code;
  return -1;
}

int ReadTroopRoute(int route, RfCommand* commands) {
  char path[kPathBytes];
  RouteFilePath("unitroot\\root", route, path);
  TableFile file(path);
  if (!Opened(file, path, true)) return -1;
  std::string line;
  Tokens t;
  int count = 0;
  while (count < kMaxRouteCommands && file.NextLine(&line)) {
    if (!table_lines::Split(line, &t)) continue;
    const int code = LookupRfCommand(t.Text(0));
    if (code < 0) {
      ReportRealFightError("CommandError", t.Text(0));
      char where[32];
      std::snprintf(where, sizeof where, "%03d 行", count);
      ReportRealFightError("Error in", where);
      continue;
    }
    RfCommand& c = commands[count++];
    c.code = code;
    c.frames = t.NumberIn(1, 0, kMaxCommandFrames);
    c.x = t.NumberIn(2, kMinTablePosition, kMaxTablePosition);
    c.y = t.NumberIn(3, kMinTablePosition, kMaxTablePosition);
    c.z = t.NumberIn(4, kMinTablePosition, kMaxTablePosition);
    c.a1 = ScriptAngle(t.Number(5));
    c.a2 = ScriptAngle(t.Number(6));
    c.a3 = ScriptAngle(t.Number(7));
  }
  return count;
}

int ReadTroopRouteOrDefault(int route, RfCommand* commands) {
  const int count = ReadTroopRoute(route, commands);
  if (count > 0) return count;
  return ReadTroopRoute(0, commands);
}

void BuildCameraPath(int route, char* destination) {
  RouteFilePath("unitroot\\cam", route, destination);
}

int ReadCameraPlacement(int route, int row, int32_t* placement, int32_t* placement_row) {
  for (int i = 0; i < 6; ++i) placement[i] = 0;
  char path[kPathBytes];
  BuildCameraPath(route, path);
  TableFile file(path);
  if (!Opened(file, path, true)) return -1;
  const int lines = row >= 0 && row < kCameraRows ? row + 1 : 1;
  std::string line, last;
  for (int i = 0; i < lines && file.NextLine(&line); ++i) last = line;
  Tokens t;
  if (table_lines::Split(last, &t)) {
    for (int i = 0; i < 3; ++i) placement[i] = t.NumberIn(i, kMinTablePosition, kMaxTablePosition);
    for (int i = 3; i < 6; ++i) placement[i] = t.Number(i);  // degrees: any value turns
  }
  if (placement_row != nullptr) *placement_row = 0;
  return 0;
}

int ReadCameraFile(const char* path, CameraTable* table) {
  *table = CameraTable{};
  TableFile file(path);
  if (file.status() != TableFile::Status::kOk) return 0;
  std::string line;
  for (int r = 0; r < kCameraRows && file.NextLine(&line); ++r) {
    int32_t fields[7] = {};
    size_t at = 0;
    for (int f = 0; f < 7 && at <= line.size(); ++f) {
      const size_t comma = line.find(',', at);
      std::string field =
          line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      const size_t digits = field.find_first_not_of(" \t");
      fields[f] = table_lines::ParseNumber(digits == std::string::npos ? "" : field.substr(digits));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    CameraRow& c = table->rows[r];
    c.x = std::clamp(fields[0], kMinTablePosition, kMaxTablePosition);
    c.y = std::clamp(fields[1], kMinTablePosition, kMaxTablePosition);
    c.z = std::clamp(fields[2], kMinTablePosition, kMaxTablePosition);
    c.a1 = fields[3];
    c.a2 = fields[4];
    c.a3 = fields[5];
    c.number = static_cast<int16_t>(fields[6]);
  }
  return 1;
}

int WriteCameraFile(const char* path, const CameraTable& table) {
  std::string text;
  for (const CameraRow& c : table.rows) {
    const int32_t fields[7] = {c.x, c.y, c.z, c.a1, c.a2, c.a3, c.number};
    for (int32_t f : fields) text += std::to_string(static_cast<int16_t>(f)) + ",";
    text += "\r\n";
  }
  // Written beside the file and renamed into place, so that a failed write leaves the old one.
  if (path == nullptr || path[0] == 0) return 0;
  const std::string temporary = std::string(path) + ".tmp";
  os::FileHandle file = os::CreateFile(temporary, os::FileOpen::kCreateTruncate);
  if (file == os::kInvalidFile) return 0;
  uint32_t done = 0;
  bool ok = os::WriteFile(file, text.data(), static_cast<uint32_t>(text.size()), &done) &&
            done == text.size();
  ok = os::CloseHandle(file) && ok;
  ok = ok && os::MoveFileReplacing(temporary, path);
  if (!ok) os::DeleteFile(temporary);
  return ok ? 1 : 0;
}

namespace {
const StateReset kRealfightRouteTablesReset(ResetStage::kAreas,
                                            [] { std::memset(g_tikei, 0, sizeof g_tikei); });
}  // namespace
