// The battle viewer's text tables and palette in the ReakBack folder (Data3), one writer a file.
#include <cstdio>
#include <string>

#include "realfight/battle_tables.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/realfight_catalogue.h"
#include "tools/sampledata/realfight_samples.h"

namespace {

using namespace realfight_sample;

// The sheets of "anime.xxt" and "explo.xxt": file, cells, cell size, columns, bottom origin,
// scale, sound.
struct Sheet {
  const char* file;
  int cells, width, height, columns, bottom, scale, sound;
};
constexpr Sheet kFlash{"anime\\flash.bmp", 6, 32, 32, 6, 0, 25, 4};
constexpr Sheet kTracer{"anime\\tracer.bmp", 6, 32, 32, 6, 0, 25, 5};
constexpr Sheet kTrail{"anime\\trail.bmp", 8, 32, 32, 4, 0, 30, 6};
constexpr Sheet kFireball{"anime\\fireball.bmp", 10, 48, 48, 5, 0, 60, 7};
constexpr Sheet kGroundBlast{"anime\\explode.bmp", 12, 48, 48, 4, 1, 55, 8};
constexpr Sheet kShipFire{"anime\\shipfire.bmp", 12, 48, 48, 4, 1, 70, 9};
constexpr Sheet kSplash{"anime\\splash.bmp", 10, 48, 48, 5, 1, 55, 9};
constexpr Sheet kSmoke{"anime\\smoke.bmp", 8, 48, 48, 4, 0, 45, 7};

// A tab and the field after it (appended: GCC 12 at -O3 takes a string made by inserting before a
// moved one, `"\t" + std::to_string(n)`, for a copy past any object's size, wrongly).
void AddField(std::string& text, const std::string& field) {
  text += '\t';
  text += field;
}

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

std::string SheetLine(int number, const Sheet& s) {
  char line[160];
  std::snprintf(line, sizeof line, "%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t0\t0\t%d\r\n", number, s.file,
                s.cells, s.width, s.height, s.columns, s.bottom, s.scale, s.sound);
  return line;
}

// The firing animation of an arm type: flashes for guns, tracers for machine guns, smoke trails
// for missiles and rockets.
const Sheet& FiringSheet(int type) {
  switch (ProjectileModelOf(type)) {
    case kMissileModel:
    case kRocketModel:
      return kTrail;
    default:
      break;
  }
  return type == 8 || type == 14 || type == 19 ? kTracer : kFlash;
}

bool WriteAnime(const std::string& folder) {
  std::string text =
      "/ firing animations by arm type: number bitmap cells width height columns bottom scale a b "
      "sound\r\n";
  for (int type = 0; type <= 36; ++type) text += SheetLine(type, FiringSheet(type));
  return WriteSampleFile(folder, "Data3/anime.xxt", Bytes(text));
}

bool WriteExplo(const std::string& folder) {
  // Records 0 to 4: a machine of each altitude class blowing up; 5 to 9: hits around the target.
  const Sheet* sheets[10] = {&kFireball, &kFireball, &kGroundBlast, &kShipFire, &kSplash,
                             &kSmoke,    &kSmoke,    &kSmoke,       &kSplash,   &kSplash};
  std::string text = "/ explosions by altitude class (0-4) and hits around the target (5-9)\r\n";
  for (int n = 0; n < 10; ++n) text += SheetLine(n, *sheets[n]);
  return WriteSampleFile(folder, "Data3/explo.xxt", Bytes(text));
}

bool WriteRfsound(const std::string& folder) {
  std::string text = "/ battle sound table: number, file in the Real folder\r\n";
  for (int n = 0; n < 10; ++n) {
    char line[64];
    std::snprintf(line, sizeof line, "%d\tRFS%02d.WAV\r\n", n, n);
    text += line;
  }
  return WriteSampleFile(folder, "Data3/rfsound.xxt", Bytes(text));
}

// The parts that turn by themselves: rotors, turrets, radars (part, axis, degrees a frame).
std::string Spins(Shape shape) {
  switch (shape) {
    case Shape::kAttackHeli:
    case Shape::kTransportHeli:
      return "\t2\t1\t40";
    case Shape::kTank:
    case Shape::kHeavyTank:
      return "\t2\t1\t1";
    case Shape::kAntiAir:
      return "\t2\t1\t4";
    case Shape::kWarship:
    case Shape::kTransportShip:
      return "\t2\t1\t6";
    default:
      return "";
  }
}

bool WriteIndex(const std::string& folder) {
  std::string text = "/ model index: number path spacing ax ay az sound [part axis speed]\r\n";
  char line[160];
  // Record 0 (model -1): the projectile of a type the projectile table does not list.
  std::snprintf(line, sizeof line, "0\t%s\\model.ppp\t0\t0\t0\t0\t5\r\n",
                ModelFolder(kShellModel).c_str());
  text += line;
  for (const SampleModel& m : Models()) {
    std::snprintf(line, sizeof line, "%d\t%s\\model.ppp\t%d\t0\t0\t0\t%d%s\r\n", m.model + 1,
                  ModelFolder(m.model).c_str(), m.spacing, m.sound, Spins(m.shape).c_str());
    text += line;
  }
  return WriteSampleFile(folder, "Data3/index.xxt", Bytes(text));
}

bool WriteWeaponModels(const std::string& folder) {
  std::string text = "/ projectile models: arm type, model number + 1\r\n";
  for (int type = 0; type <= 36; ++type) {
    char line[32];
    std::snprintf(line, sizeof line, "%d\t%d\r\n", type, ProjectileModelOf(type) + 1);
    text += line;
  }
  return WriteSampleFile(folder, "Data3/weponnum.xxt", Bytes(text));
}

// The route of a model for a route class: its own, but rockets bring artillery down on an area
// and torpedoes run from ships as from submarines.
int RouteFor(const SampleModel& m, int route_class) {
  if (route_class == 2 && m.route == kRouteArtillery) return kRouteArea;
  if (route_class == 5 && m.route == kRouteShip) return kRouteTorpedo;
  return m.route;
}

bool WriteRootIndex(const std::string& folder) {
  std::string text = "/ routes: number default, then 6 route classes x 4 target columns\r\n";
  for (const SampleModel& m : Models()) {
    if (m.model >= kMissileModel) continue;
    text += std::to_string(m.model + 1) + "\t" + std::to_string(m.route);
    for (int c = 0; c < kRouteClasses; ++c)
      for (int column = 0; column < kRouteColumns; ++column)
        AddField(text, std::to_string(RouteFor(m, c)));
    text += "\r\n";
  }
  return WriteSampleFile(folder, "Data3/rooti.xxt", Bytes(text));
}

bool WriteShotOffsets(const std::string& folder) {
  std::string text =
      "/ shot offsets: number, x y z for route classes 0-5; row 0 the muzzle, rows 1-9 group "
      "members\r\n";
  for (const SampleModel& m : Models()) {
    if (m.model >= kMissileModel) continue;
    for (int row = 0; row < kMaxShotOffsetRows; ++row) {
      int x = m.muzzle[0], y = m.muzzle[1], z = m.muzzle[2];
      if (row > 0) {
        x = ((row % 3) - 1) * 22;
        y = 0;
        z = (row / 3) * 18;
      }
      text += std::to_string(m.model + 1);
      for (int c = 0; c < kRouteClasses; ++c)
        AddField(text, std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
      text += "\r\n";
    }
  }
  return WriteSampleFile(folder, "Data3/shootofs.xxt", Bytes(text));
}

// The model view of each weapon: close enough to fill the view, turned a little, spinning about
// its upright axis. Line 0 is the camera.
int ModelLength(Shape s) {
  switch (s) {
    case Shape::kWarship:
    case Shape::kTransportShip:
    case Shape::kLandingShip:
      return 220;
    case Shape::kCarrier:
    case Shape::kHeliCarrier:
      return 280;
    case Shape::kSubmarine:
      return 200;
    case Shape::kAirTransport:
      return 130;
    case Shape::kInfantry:
      return 50;
    default:
      return 100;
  }
}

bool WriteUnitCom(const std::string& folder) {
  std::string text = "/ model view: number x y z ax ay az spin x y z (degrees); 0 the camera\r\n";
  text += "0\t0\t-20\t0\t-8\t0\t0\t0\t0\t0\r\n";
  for (const SampleModel& m : Models()) {
    const int z = ModelLength(m.shape) * 6 / 5;
    text +=
        std::to_string(m.model + 1) + "\t0\t10\t" + std::to_string(z) + "\t0\t30\t0\t0\t1\t0\r\n";
  }
  return WriteSampleFile(folder, "Data3/unitcom.xxt", Bytes(text));
}

// Background numbers: 0 plains, 1 meadow, 2 desert, 3 snow, 4 forest, 5 town, 6 sea, 7 sky over
// land, 8 sky over sea, 9 hills. Rows are the terrain classes: the ground a battle shows is the
// one the map draws for the hex (the snow classes on snow, the woods in the forest, the town and
// the buildings in the town).
bool WriteTikei(const std::string& folder) {
  const int ground[kTikeiRows] = {0, 0, 2, 2, 3, 3, 5, 0, 9, 4, 4, 9, 1,
                                  6, 6, 6, 3, 3, 3, 3, 5, 5, 5, 5, 0, 5};
  std::string text = "/ backgrounds: terrain row, then the numbers for altitude classes 0-4\r\n";
  for (int row = 0; row < kTikeiRows; ++row) {
    const bool sea = ground[row] == 6;
    const int cols[kTikeiColumns] = {sea ? 8 : 7, ground[row], ground[row], 6, 6};
    text += std::to_string(row);
    for (int c : cols) AddField(text, std::to_string(c));
    text += "\r\n";
  }
  return WriteSampleFile(folder, "Data3/tikei.xxv", Bytes(text));
}

bool WritePalette(const std::string& folder) {
  IndexedArt art(256, 16);
  for (int i = 0; i < 256; ++i) art.Fill(i, 0, 1, 16, static_cast<uint8_t>(i));
  return WriteSampleFile(folder, "Data3/PALETTE.MBM", art.BmpFile(DesignedGameColors()));
}

}  // namespace

bool GenerateRealFightTables(const std::string& folder) {
  return WriteFolderMarker(folder, "Data3") && WriteRfsound(folder) && WriteIndex(folder) &&
         WriteAnime(folder) && WriteExplo(folder) && WriteWeaponModels(folder) &&
         WriteRootIndex(folder) && WriteShotOffsets(folder) && WriteUnitCom(folder) &&
         WriteTikei(folder) && WritePalette(folder);
}

bool GenerateRealFightSamples(const std::string& folder) {
  return GenerateRealFightTables(folder) && GenerateRealFightRoutes(folder) &&
         GenerateRealFightModels(folder) && GenerateRealFightPictures(folder);
}
