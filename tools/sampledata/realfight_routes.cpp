// The battle scripts ("unitroot\root%03d.xxt") and their cameras ("unitroot\cam%03d.xxt", through
// the game's own camera writer) in the ReakBack folder. Every half fits the 122 keys a camera
// list holds, even when every machine is destroyed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "realfight/battle_tables.h"
#include "realfight/scene_building.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/realfight_catalogue.h"
#include "tools/sampledata/realfight_samples.h"

namespace {

using namespace realfight_sample;

struct Command {
  const char* name;
  int frames, x, y, z, heading;  // heading in tenths of a degree (0: facing -z)
};

struct RouteSpec {
  const char* what;
  std::vector<Command> commands;
  // What the cameras look at, how far off and how high they stand.
  int focus[3];
  int distance;
  int height;
};

const std::vector<RouteSpec>& Routes() {
  static const std::vector<RouteSpec> routes = {
      {"the fallback: a short ground advance with fire",
       {{"RF_SETPOS", 1, 0, 0, 700, 0},
        {"RF_MOVE", 18, 0, 0, 560, 0},
        {"RF_SHOOT", 10, 0, 0, 530, 0},
        {"RF_SHOOTEND", 10, 0, -20, -150, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 16, 0, 0, 480, 0},
        {"RF_MOVE", 12, 0, 0, 440, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -30, 600},
       420,
       150},
      {"a ground advance with fire",
       {{"RF_SETPOS", 1, 0, 0, 760, 0},
        {"RF_MOVE", 20, 0, 0, 580, 0},
        {"RF_SHOOT", 10, 0, 0, 540, 0},
        {"RF_SHOOTEND", 10, 0, -20, -200, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 16, 0, 0, 480, 0},
        {"RF_SHOOT", 8, 0, 0, 450, 0},
        {"RF_MOVE", 14, 0, 0, 400, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -30, 620},
       420,
       150},
      {"an air pass",
       {{"RF_SETPOS", 1, 0, -320, 1700, 0},
        {"RF_MOVE", 16, 0, -320, 1150, 0},
        {"RF_SHOOT", 8, 0, -320, 900, 0},
        {"RF_SHOOTEND", 12, 0, -20, -300, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 14, 0, -300, 450, 0},
        {"RF_MOVE", 12, 0, -360, -200, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -300, 950},
       760,
       70},
      {"a helicopter hover",
       {{"RF_SETPOS", 1, 0, -150, 900, 0},
        {"RF_MOVE", 20, 0, -150, 680, 0},
        {"RF_SHOOT", 14, 0, -160, 660, 0},
        {"RF_SHOOTEND", 10, 0, -10, -150, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 18, 0, -150, 640, 0},
        {"RF_MOVE", 14, 0, -180, 720, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -150, 760},
       460,
       110},
      {"a ship broadside",
       {{"RF_SETPOS", 1, 0, 0, 1300, 0},
        {"RF_MOVE", 22, 0, 0, 1150, 0},
        {"RF_SHOOT", 12, 0, 0, 1100, 600},
        {"RF_SHOOTEND", 14, 0, -60, -500, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 18, 0, 0, 1060, 900},
        {"RF_MOVE", 14, 0, 0, 1030, 900},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -20, 1250},
       820,
       260},
      {"a torpedo run",
       {{"RF_SETPOS", 1, 0, 4, 1200, 0},
        {"RF_MOVE", 22, 0, 4, 1050, 0},
        {"RF_SHOOT", 10, 0, 4, 1030, 0},
        {"RF_SHOOTEND", 24, 0, 6, -300, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 18, 0, 4, 990, 0},
        {"RF_MOVE", 14, 0, 10, 970, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -10, 1150},
       760,
       230},
      {"artillery at range",
       {{"RF_SETPOS", 1, 0, 0, 720, 0},
        {"RF_MOVE", 10, 0, 0, 700, 0},
        {"RF_SHOOT", 8, 0, 0, 700, 0},
        {"RF_SHOOTEND", 14, 0, -520, -700, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_MOVE", 18, 0, 0, 700, 0},
        {"RF_SHOOT", 8, 0, 0, 700, 0},
        {"RF_MOVE", 16, 0, 0, 690, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -30, 780},
       480,
       170},
      {"an area hit",
       {{"RF_SETPOS", 1, 0, 0, 720, 0},
        {"RF_MOVE", 12, 0, 0, 690, 0},
        {"RF_SHOOT", 6, 0, 0, 690, 0},
        {"RF_SHOOTEND", 12, 0, -420, -600, 0},
        {"RF_EXPENABLE", 0, 0, 0, 0, 0},
        {"RF_SHOOT", 6, 0, 0, 690, 0},
        {"RF_MOVE", 18, 0, 0, 690, 0},
        {"RF_SHOOT", 6, 0, 0, 690, 0},
        {"RF_MOVE", 14, 0, 0, 680, 0},
        {"RF_END", 1, 0, 0, 0, 0}},
       {0, -30, 780},
       480,
       170},
  };
  return routes;
}

// The keys a camera list holds: the half ends there.
constexpr int kCameraListKeys = 122;

// The keys the longest object of a half takes: the half's total frames (the longest of every
// machine destroyed, some destroyed and none), plus the frames of the commands the timeline does
// not count (shots, and the moves a destroyed machine makes as explosions), plus a key a command.
int WorstCaseKeys(const RouteSpec& r) {
  int unit_frames = 0, before_enable = 0, uncounted = 0, commands = 0;
  bool enabled = false;
  for (const Command& c : r.commands) {
    const std::string n = c.name;
    if (n == "RF_END") break;
    if (n == "RF_EXPENABLE") {
      enabled = true;
      continue;
    }
    if (n == "RF_SHOOTEND") continue;
    ++commands;
    const bool counts = n == "RF_SETPOS" || n == "RF_MOVE" || n == "RF_WAIT" || n == "RF_ERASE";
    if (counts) unit_frames += c.frames;
    if (counts && !enabled) before_enable += c.frames;
    if (!counts || (enabled && n == "RF_MOVE")) uncounted += c.frames;
  }
  const int all_destroyed = before_enable + 18 + 8 + kStartDelayFrames;
  const int some_destroyed = std::max(unit_frames, before_enable + 18) + kStartDelayFrames;
  return std::max(all_destroyed, some_destroyed) + uncounted + commands;
}

std::string Script(const RouteSpec& r, int number) {
  std::string text = "/ route " + std::to_string(number) + ": " + r.what + "\r\n";
  text += "/ COMMAND frames x y z angle1 angle2 angle3 (tenths of a degree)\r\n";
  for (const Command& c : r.commands) {
    char line[128];
    std::snprintf(line, sizeof line, "%s\t%d\t%d\t%d\t%d\t0\t%d\t0\r\n", c.name, c.frames, c.x, c.y,
                  c.z, c.heading);
    text += line;
  }
  return text;
}

int Degrees(double radians) {
  return static_cast<int>(std::lround(radians * 180.0 / 3.14159265358979323846));
}

// A camera at `at` looking at the route's focus: the turn about y, then the tilt down.
CameraRow LookAt(const RouteSpec& r, double ax, double ay, double az, int number) {
  CameraRow row;
  row.x = static_cast<int32_t>(std::lround(ax));
  row.y = static_cast<int32_t>(std::lround(ay));
  row.z = static_cast<int32_t>(std::lround(az));
  const double dx = r.focus[0] - ax, dy = r.focus[1] - ay, dz = r.focus[2] - az;
  int yaw = Degrees(std::atan2(dx, dz));
  if (yaw < 0) yaw += 360;
  row.a1 = -Degrees(std::atan2(dy, std::hypot(dx, dz)));
  row.a2 = yaw;
  row.a3 = 0;
  row.number = static_cast<int16_t>(number);
  return row;
}

// Six viewpoints around the focus, both sides of the battle in view: the acting side's (right),
// the other side's (left), a high one, a low one from ahead, a wide one and one from behind.
CameraTable Cameras(const RouteSpec& r) {
  CameraTable t;
  const double d = r.distance, h = r.height;
  const double fx = r.focus[0], fy = r.focus[1], fz = r.focus[2];
  t.rows[0] = LookAt(r, fx + d * 0.82, fy - h, fz - d * 0.38, 0);
  t.rows[1] = LookAt(r, fx - d * 0.82, fy - h, fz - d * 0.38, 1);
  t.rows[2] = LookAt(r, fx + d * 0.35, fy - h * 2.2, fz - d * 0.55, 2);
  t.rows[3] = LookAt(r, fx + d * 0.25, fy - h * 0.35, fz - d * 0.95, 3);
  t.rows[4] = LookAt(r, fx + d * 1.2, fy - h * 1.3, fz - d * 0.2, 4);
  t.rows[5] = LookAt(r, fx - d * 0.5, fy - h, fz + d * 0.9, 5);
  return t;
}

}  // namespace

bool GenerateRealFightRoutes(const std::string& folder) {
  const std::vector<RouteSpec>& routes = Routes();
  for (int n = 0; n < static_cast<int>(routes.size()); ++n) {
    const RouteSpec& r = routes[static_cast<size_t>(n)];
    if (WorstCaseKeys(r) > kCameraListKeys) {
      std::fprintf(stderr, "sampledata: route %d takes %d keys, more than a camera list holds\n", n,
                   WorstCaseKeys(r));
      return false;
    }
    char name[64];
    std::snprintf(name, sizeof name, "Data3/unitroot/root%03d.xxt", n);
    const std::string script = Script(r, n);
    if (!WriteSampleFile(folder, name, std::vector<uint8_t>(script.begin(), script.end())))
      return false;
    std::snprintf(name, sizeof name, "Data3/unitroot/cam%03d.xxt", n);
    if (!WriteCameraFile((folder + name).c_str(), Cameras(r))) {
      std::fprintf(stderr, "sampledata: cannot write %s%s\n", folder.c_str(), name);
      return false;
    }
  }
  return true;
}
