// Building one half of a battle from the acting side's route script: the command lists of the
// surviving and the destroyed machines and of the projectiles, the length of the half, the
// machines' places in their formation with random jitter and start delays, the per-frame key
// tables of up to 30 scene objects, the effect objects exploding around the target, and the
// camera's key list.
#pragma once

#include <cstdint>

#include "realfight/battle_side.h"
#include "realfight/battle_tables.h"

constexpr int kMaxSceneObjects = 30;
constexpr int kMaxKeys = 180;  // keys of a table (the last, or an earlier one, ends it)
constexpr int kKeyTableSize = 181;
constexpr int kListCommands = 128;
constexpr int kHiddenCoordinate = -30000;
// The tail added to every half and the largest random start delay.
constexpr int kStartDelayFrames = 7;
// The 40-degree angle of the wedge formations.
constexpr int kFormationAngle = 7281;

// An object key or camera key: the command code of the frame, its index, position and angles.
struct KeyFrame {
  int32_t code = 31;
  int32_t index = 0;
  int32_t x = 0, y = 0, z = 0;
  int32_t a1 = 0, a2 = 0, a3 = 0;
};

// The debris of an exploding machine: the motion of one part.
struct DebrisMotion {
  int32_t time = 0;
  int32_t part = 0;
  int32_t vx = 0, vy = 0, vz = 0;
  int32_t rate[3] = {};
};

struct SceneObject {
  int32_t id = -1;            // role x 10 + machine index; the effect index for effect objects
  int32_t index_number = -1;  // the "index.xxt" record of the role; -1 for effect objects
  int32_t role = -1;   // 0 first-half unit, 1 its projectile, 2 second-half unit, 3 its projectile
  int32_t state = -1;  // the code of the current key
  int32_t group_flag = -1;
  int32_t kind = -1;  // the role, or 8 for an effect object
  int32_t explosion_anime = -1;
  int32_t explosion_cell = -1;
  int32_t shot_anime = -1;
  int32_t shot_cell = -1;  // -1 idle
  int16_t sound_base = -1;
  int16_t sound_spare = -1;
  int16_t shot_sound = -1;
  int16_t explosion_sound = -1;
  int16_t no_model = -1;
  int16_t frozen = -1;
  int16_t start_frame = -1;
  int32_t scale = -1;
  KeyFrame current;
  int32_t spin_angles[10] = {};
  const KeyFrame* keys = nullptr;
  int32_t key_offset[6] = {};
  int32_t group_jitter[3] = {};
  int32_t explosion_position[6] = {};
  int16_t debris_flag = -1;
  DebrisMotion debris[2];
};

SceneObject* GetSceneObjects();
KeyFrame* GetCameraKeys();
// Each object's position of the current frame: x, y, z and three angles.
int32_t (*GetCurrentPositions())[6];
// The shot offsets of each half's unit (read at open): role 0 and 1 use half 0's, 2 and 3 half 1's.
ShotOffsets& GetRoleShotOffsets(int role);

// Every object reset (all bytes 0xFF) and every key table empty.
void ResetSceneObjects();
void ResetSceneObject(SceneObject* object);

// Builds the machine objects (role) and projectile objects (role + 1) of the side from its route
// script: the total frames of the half, or 0 after "MakeButaiRoot Error".
int MakeButaiRoot(int role, BattleSide* side);
void DeriveObjectCommandLists(int count, const RfCommand* script, RfCommand* unit,
                              RfCommand* destroyed, RfCommand* projectile);
int MakeRFObj(int role, int first, int count, BattleSide* side, const RfCommand* list,
              const RfCommand* destroyed, int total);
// The frames of a list as the timeline counts them (codes 0, 1, 2 and 6), up to its end.
int CountListFrames(const RfCommand* list);
void ExpandCommandKeys(const RfCommand* list, KeyFrame* keys);
int InterpolateKey(int step, const KeyFrame& from, const RfCommand& to, KeyFrame* out);
int InterpolateAngle(int step, int frames, int from, int to);
void ChooseDestroyedMachines(int group, int count, int destroyed, uint8_t* flags);
// The e effect objects of the half after the first object index.
void AddEffectObjects(int half, int first, int count, int altitude);
// A random explosion place around (x, y, z): x 50 to 100 and z 40 to 50 away either way, y up to
// 20 either way (none for ground and ships).
void DrawExplosionPosition(const int32_t* centre, int altitude, int32_t* out);
// The camera's key list of the half from the side's camera placement: it holds still for 122 keys.
void MakeCameraKeys(const BattleSide& side);
