// The battle viewer's text tables: the input as each of "index.xxt", "anime.xxt", "explo.xxt",
// "rfsound.xxt", "shootofs.xxt", "unitcom.xxt", "weponnum.xxt", a route script and a camera
// file, searched for the first few record numbers. A record not found is cleared; a sound name
// found fits its path; every value kept lies in its reader's range. Then the viewer's arithmetic
// on what was read runs without a window, so that the sanitizers see it: the halves built from
// the script (one machine, ten in each formation, a group), a model drawn at every key of every
// object with the explosion places of the half, the cells of the animations at the nearest point
// the engine projects, the index records of the projectile models, and the model view's poses
// under its camera. No block or file changes.
#include <cstring>
#include <vector>

#include "core/settings.h"
#include "fuzz/fuzz_env.h"
#include "platform/gdi/gdi.h"
#include "realfight/battle_tables.h"
#include "realfight/engine3d.h"
#include "realfight/frame_step.h"
#include "realfight/ppp_model.h"
#include "realfight/scene_building.h"
#include "realfight/scene_building_probe.h"
#include "realfight/viewer.h"
#include "tools/sampledata/ppp_writer.h"

namespace {

constexpr const char* kTarget = "battle_tables";
constexpr int kRecords = 4;
constexpr int kRoute = 1;
constexpr int kMostCellsDrawn = 200;

void CheckRange(int32_t v, int32_t lo, int32_t hi, const char* what) {
  fuzz::Check(v >= lo && v <= hi, kTarget,
              std::string(what) + " out of its range: " + std::to_string(v));
}
void CheckPosition(int32_t v, const char* what) {
  CheckRange(v, kMinTablePosition, kMaxTablePosition, what);
}

// A box of one part, the machine the viewer draws at each key.
const PPPModelHeader& Box() {
  static const std::vector<uint8_t> image = [] {
    ppp::ModelWriter w;
    w.AddPart(-1, 0, 0, 0);
    const int body = w.AddPart(0, 4, 4, 4);  // off the origin on every axis
    const int colors[6] = {20, 21, 22, 23, 24, 25};
    w.AddBox(body, -10, -10, -10, 10, 10, 10, 0, colors);
    return w.Image();
  }();
  static PPPModelHeader header;
  static const bool bound =
      BindPPPModel(image.data(), static_cast<uint32_t>(image.size()), &header, 1);
  if (!bound) fuzz::Fail("set-up", "the box model does not bind");
  return header;
}

void DrawAt(int32_t x, int32_t y, int32_t z, int a1, int a2, int a3) {
  static EngineParts parts;
  static std::vector<uint32_t> buffer(kPolygonBufferWords);
  parts = EngineParts{};
  SetObjectTransform(&parts, x, y, z, a1, a2, a3);
  RenderModel(Box(), &parts, buffer.data(), 0);
}

// The cells of an animation at the point just in front of a camera at the origin, where the
// projection's scale is largest: the first ones, the last one and the last of the first row.
void DrawCells(AnimeRecord anime) {
  static const gdi::Hbitmap sheet = gdi::CreateCompatibleBitmap(nullptr, 8, 8);
  anime.bitmap = sheet;
  SetCamera(0, 0, 0, 0, 0, 0);
  SetScreenCentre(300, 200);
  const int32_t nearest[3] = {0, 0, 1};
  for (int cell = 0; cell >= 0 && cell < kMostCellsDrawn;)
    cell = DrawAnimeCell(nearest, cell, anime, -1, anime.cells - 1);
  DrawAnimeCell(nearest, anime.cells - 1, anime, -1, anime.cells - 1);
  DrawAnimeCell(nearest, anime.columns - 1, anime, -1, -1);
}

// A half of the side's machines, some destroyed, built from the route script and drawn key by key,
// the explosion places around its first explosion first.
void BuildAndDrawHalf(const ModelIndexRecord& index, const ShotOffsets& offsets,
                      const int32_t* camera, int machines, int destroyed, int group,
                      int formation) {
  GetSlotIndexRecord(0) = index;
  GetSlotIndexRecord(1) = index;
  GetRoleShotOffsets(0) = offsets;
  BattleSide side;
  side.machines = machines;
  side.destroyed = destroyed;
  side.group_flag = group;
  side.formation = formation;
  side.projectile_type = 12;
  side.altitude_class = 2;
  side.route_number = kRoute;
  std::memcpy(side.camera, camera, sizeof side.camera);
  BattleSide other;
  other.projectile_type = 12;
  ResetSceneObjects();
  CountSceneObjects(&side, &other);
  MakeButaiRoot(0, &side);
  MakeCameraKeys(side);
  const SceneCounts c = GetSceneCounts();
  AddEffectObjects(0, c.m + c.p, c.e, side.altitude_class);
  int32_t place[6];
  for (int k = 0; k < 20; ++k)
    DrawExplosionPosition(GetExplosionCentre(), side.altitude_class, place);
  const KeyFrame& eye = GetCameraKeys()[0];
  SetCamera(eye.x, eye.y, eye.z, eye.a1, eye.a2, eye.a3);
  SetScreenCentre(300, 200);
  const SceneObject* objects = GetSceneObjects();
  for (int i = 0; i < c.m + c.p && i < kMaxSceneObjects; ++i) {
    const SceneObject& o = objects[i];
    if (o.keys == nullptr) continue;
    for (int k = 0; k < kMaxKeys && o.keys[k].code != RF_END; ++k) {
      const KeyFrame& key = o.keys[k];
      const int32_t x = key.x + o.key_offset[0], y = key.y + o.key_offset[1],
                    z = key.z + o.key_offset[2];
      DrawAt(x, y, z, key.a1, key.a2, key.a3);
      int32_t sx = 0, sy = 0;
      ProjectPoint(x + offsets.xyz[0][0], y + offsets.xyz[0][1], z + offsets.xyz[0][2], &sx, &sy);
      if (i == 0) {
        const int32_t at[6] = {x, y, z, 0, 0, 0};
        DrawExplosionPosition(at, side.altitude_class, place);
        ProjectPoint(place[0], place[1], place[2], &sx, &sy);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  std::string index;
  for (const char* name :
       {"index.xxt", "anime.xxt", "explo.xxt", "rfsound.xxt", "shootofs.xxt", "unitcom.xxt",
        "weponnum.xxt", "unitroot/root001.xxt", "unitroot/cam001.xxt"}) {
    std::string path = fuzz::PutInput(std::string("Data3/") + name, data, size);
    if (index.empty()) index = path;
  }
  const auto files = fuzz::FolderSnapshot();
  fuzz::BlockSnapshot before;

  // Every record read, and what its reader keeps checked.
  ModelIndexRecord models[kRecords];
  AnimeRecord animes[kRecords][2];
  ShotOffsets offsets[kRecords][kRouteClasses];
  int32_t poses[kRecords][6], spins[kRecords][6], camera_record[6], unused[6];
  int listed[kRecords] = {};
  bool has_listed[kRecords] = {};
  for (int n = 0; n < kRecords; ++n) {
    ModelIndexRecord& model = models[n];
    if (!ReadIndexRecord(n, index.c_str(), &model))
      fuzz::Check(model.number == 0 && model.spacing == 0 && model.sound == 0, kTarget,
                  "a missing record kept values");
    CheckPosition(model.spacing, "a spacing");
    for (int t = 0; t < 2; ++t) {
      AnimeRecord& anime = animes[n][t];
      if (!ReadAnimeRecord(n, &anime, t == 0 ? "anime.xxt" : "explo.xxt"))
        fuzz::Check(anime.number == 0 && anime.cells == 0 && anime.sound == 0, kTarget,
                    "a missing record kept values");
      CheckRange(anime.cells, 0, kMaxAnimeCells, "the cells");
      CheckRange(anime.cell_width, 0, kMaxAnimeCellSide, "a cell width");
      CheckRange(anime.cell_height, 0, kMaxAnimeCellSide, "a cell height");
      CheckRange(anime.columns, 0, kMaxAnimeCellSide, "the columns");
      CheckRange(anime.scale, 0, kMaxAnimeScale, "a scale");
    }
    char name[260];
    std::memset(name, 'x', sizeof name);
    const int found = GetSoundFName(n, name);
    const void* end = std::memchr(name, 0, sizeof name);
    fuzz::Check(end != nullptr, kTarget, "a sound name does not fit its path");
    fuzz::Check(found == (name[0] != 0), kTarget, "a sound name's answer and text disagree");
    for (int route_class = 0; route_class < kRouteClasses; ++route_class) {
      ShotOffsets& table = offsets[n][route_class];
      ReadShotOffsets(n, route_class, &table);
      CheckRange(table.rows, 0, kMaxShotOffsetRows, "the shot offset rows");
      for (const auto& row : table.xyz)
        for (int k = 0; k < 3; ++k) CheckPosition(row[k], "a shot offset");
    }
    ReadUnitComRecord(n - 1, poses[n], spins[n]);
    for (int k = 0; k < 3; ++k) CheckPosition(poses[n][k], "a model view position");
    has_listed[n] = ReadWeaponModelNumber(n, &listed[n]) == 1;
    if (has_listed[n]) CheckRange(listed[n], kMinTableRecord, kMaxTableRecord, "a model number");
  }
  ReadUnitComRecord(-1, camera_record, unused);
  int32_t camera[6] = {};  // the first viewpoint's, for the halves
  for (int row = kCameraRows - 1; row >= 0; --row) {
    int32_t placement_row = 0;
    ReadCameraPlacement(kRoute, row, camera, &placement_row);
    for (int k = 0; k < 3; ++k) CheckPosition(camera[k], "a camera position");
  }
  static RfCommand script[kMaxRouteCommands];
  const int commands = ReadTroopRoute(kRoute, script);
  for (int i = 0; i < commands; ++i) {
    CheckRange(script[i].frames, 0, kMaxCommandFrames, "a command's frames");
    for (int32_t v : {script[i].x, script[i].y, script[i].z}) CheckPosition(v, "a script position");
  }

  // What the viewer makes of them: the halves of the script (one machine alone, ten in each
  // formation, a group) with the shot offsets of record 1 (model 0), the cells, the projectile
  // models' index records as the loader looks them up, and the model view.
  if (commands > 0) {
    BuildAndDrawHalf(models[0], offsets[1][1], camera, 1, 1, 0, 0);
    for (int formation = 0; formation < 3; ++formation)
      BuildAndDrawHalf(models[0], offsets[1][1], camera, 10, 3, 0, formation);
    BuildAndDrawHalf(models[0], offsets[1][1], camera, 10, 3, 1, 0);
  }
  for (auto& pair : animes)
    for (const AnimeRecord& anime : pair) DrawCells(anime);
  for (int n = 0; n < kRecords; ++n) {
    ModelIndexRecord projectile;
    if (has_listed[n]) ReadIndexRecord(listed[n] - 1, index.c_str(), &projectile);
  }
  SetCamera(camera_record[0], camera_record[1], camera_record[2], camera_record[3],
            camera_record[4], camera_record[5]);
  SetScreenCentre(260, 98);
  for (const auto& pose : poses) DrawAt(pose[0], pose[1], pose[2], pose[3], pose[4], pose[5]);

  fuzz::CheckOnlyBlocks(kTarget, before, 0, "reading the battle tables");
  fuzz::Check(files == fuzz::FolderSnapshot(), kTarget, "a read changed the files on disk");
  return 0;
}
