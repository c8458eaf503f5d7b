// The battle viewer's text tables in the ReakBack folder: which model a weapon type shows, its
// animations and sounds, which script and camera a battle uses, where shots leave the models and
// which background a terrain gets. Every reader opens its file, scans it from the start and
// closes it; a record not found is left cleared (or at the defaults stated) and reported.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"

constexpr int kMaxSpinEntries = 16;
constexpr int kMaxShotOffsetRows = 10;
constexpr int kRouteClasses = 6;
constexpr int kRouteColumns = 4;
constexpr int kTikeiRows = 26;
constexpr int kTikeiColumns = 5;
constexpr int kMaxRouteCommands = 128;
constexpr int kCameraRows = 6;

// The ranges the readers keep table values in, so that the sums and products the viewer makes of
// them stay within 32 bits; a value outside becomes the nearer end, as numbers saturate.
// Positions, offsets and spacings: signed 16-bit, as the camera files store them (the engine
// draws depths up to 32766 only; the hidden point is -30000).
constexpr int32_t kMinTablePosition = -32768;
constexpr int32_t kMaxTablePosition = 32767;
// Frames of one script command: a 16-bit count (a key table holds 180 keys).
constexpr int32_t kMaxCommandFrames = 32767;
// A cell's width and height and a sheet's columns: the bitmap reader loads at most 8192 a side.
constexpr int32_t kMaxAnimeCellSide = 8192;
// Cells of an animation and its scale in percent: 16-bit counts.
constexpr int32_t kMaxAnimeCells = 32767;
constexpr int32_t kMaxAnimeScale = 32767;
// The model number plus 1 of "weponnum.xxt": a 16-bit record number.
constexpr int32_t kMinTableRecord = -32768;
constexpr int32_t kMaxTableRecord = 32767;

// One spin entry of "index.xxt": a part that turns about an axis (0 x, 1 y, 2 z) by a speed a
// frame (16-bit angle units).
struct SpinEntry {
  int32_t part = 0;
  int32_t axis = 0;
  int32_t reserved1 = 0;  // -1 when read
  int32_t reserved2 = 0;
  int32_t speed = 0;
  int32_t reserved3 = 0;
};

// A record of "index.xxt" (number = model number + 1).
struct ModelIndexRecord {
  int32_t number = 0;
  int32_t spacing = 0;
  int32_t sound = 0;
  char model_path[260] = {};    // the Real folder, "ppp\" and the file name
  int32_t offset[3] = {};       // always 0
  int32_t base_angles[3] = {};  // about x, y, z, 16-bit angles
  SpinEntry spins[kMaxSpinEntries];
};

// A record of "anime.xxt" or "explo.xxt": a sprite sheet of cells.
struct AnimeRecord {
  int32_t number = 0;
  char bitmap_path[260] = {};  // in the Real folder
  int32_t cells = 0;
  int32_t cell_width = 0;
  int32_t cell_height = 0;
  int32_t columns = 0;
  int32_t bottom_origin = 0;
  int32_t scale = 0;  // percent
  int32_t a = 0, b = 0;
  int32_t sound = 0;
  gdi::Hbitmap bitmap = nullptr;
  int32_t spare = 0;
};

// Rows of shot offsets of one model and route class: where shots leave the machines.
struct ShotOffsets {
  int32_t rows = 0;
  int32_t xyz[kMaxShotOffsetRows][6] = {};  // x, y, z and three zero angles
};

// One script line or list entry: code, frames, position, three angles.
struct RfCommand {
  int32_t code = 0;
  int32_t frames = 0;
  int32_t x = 0, y = 0, z = 0;
  int32_t a1 = 0, a2 = 0, a3 = 0;
};

// The battle script command codes.
enum RfCode : int32_t {
  RF_SETPOS = 0,
  RF_MOVE = 1,
  RF_WAIT = 2,
  RF_SHOOT = 3,
  RF_SHOOTEND = 4,
  RF_EXPENABLE = 5,
  RF_ERASE = 6,
  RF_ROTON = 7,
  RF_ROTOFF = 8,
  RF_EXP = 9,
  RF_END = 31,
};

// One viewpoint of a camera file: position, three angles in degrees and a number.
struct CameraRow {
  int32_t x = 0, y = 0, z = 0;
  int32_t a1 = 0, a2 = 0, a3 = 0;
  int16_t number = 0;
};
struct CameraTable {
  CameraRow rows[kCameraRows];
};

// The full path of `name` in the ReakBack folder, into `destination` (260 bytes).
void BuildReakBackPath(const char* name, char* destination);

// "index.xxt": 1 with the record of number model + 1, else 0 ("ERROR index File End", record
// cleared; a missing table is "File Not Found " with the path).
int ReadIndexRecord(int model, const char* path, ModelIndexRecord* record);
// "anime.xxt" / "explo.xxt" (in the ReakBack folder): 1 with record n, else 0.
void ClearAnimeRecord(AnimeRecord* record);
int ReadAnimeRecord(int number, AnimeRecord* record, const char* table_name);
// Record n of "anime.xxt" (negative or 0xFFFF counts as 0) with its bitmap when it has cells: 1
// when loaded or when it has no cells.
int LoadAnimeRecord(int number, AnimeRecord* record);
// Records n and n + 5 of "explo.xxt" (negatives count as 0) into records[0] and records[1].
int LoadExploRecords(int number, AnimeRecord* records);
// Deletes the record's bitmap and clears it.
void FreeAnimeRecord(AnimeRecord* record);
// "weponnum.xxt": 1 with the model number plus 1 of the projectile type, else 0.
int ReadWeaponModelNumber(int type, int* out);
// "rfsound.xxt": 1 and the Real folder + the file name of record `number`, else 0 and "".
int GetSoundFName(int number, char* destination);
// "unitcom.xxt", record model + 1: block 1 the pose (x, y, z, three angles), block 2 the spin
// (0, 0, 0 and three speeds); angles and speeds as 16-bit units.
int ReadUnitComRecord(int model, int32_t* block1, int32_t* block2);

// The route class of a projectile type: -1 for a negative type, 0 for 5, 7, 8, 14, 19; 4 for 6;
// 2 for 10, 15, 16, 24; 3 for 12, 13, 18; 5 for 25, 27; 1 for the others.
int WeaponTypeRouteClass(int type);
// "rooti.xxt": the route of the model for the projectile type against the target's altitude
// class; the default route for type 0 and below; 0 (after a box) without the table or the line.
int ReadRootIndex(int model, int own_altitude, int type, int target_altitude);
// "shootofs.xxt": 1 with the rows of the model's record number for the route class, else 0.
int ReadShotOffsets(int number, int route_class, ShotOffsets* table);
// "tikei.xxv": reads the 26 x 5 background table; GetBackgroundNumber answers its value (0
// outside the table).
void LoadTikeiTable();
int GetBackgroundNumber(int altitude, int terrain);

// The command code of a script command name (exact, case-sensitive); -1 for anything else.
int LookupRfCommand(const char* name);
// "unitroot\root%03d.xxt": the commands of the route (at most 128); -1 when the file is
// missing (after a box) or cannot be read.
int ReadTroopRoute(int route, RfCommand* commands);
// The route's commands, or route 0's when the route gives none.
int ReadTroopRouteOrDefault(int route, RfCommand* commands);
// "unitroot\cam%03d.xxt": the viewpoint `row` (0 to 5) into the six values (angles in degrees);
// 0, or -1 when the file is missing (after a box) or cannot be read.
int ReadCameraPlacement(int route, int row, int32_t* placement, int32_t* placement_row);
// The camera file's path of a route, in the ReakBack folder.
void BuildCameraPath(int route, char* destination);
// Camera files whole: six lines of seven "%d," fields. 0 when the file cannot be opened.
int ReadCameraFile(const char* path, CameraTable* table);
int WriteCameraFile(const char* path, const CameraTable& table);
