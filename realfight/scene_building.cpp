// The scene of one half: command lists, timeline, formation, key tables and effect objects.
#include "realfight/scene_building.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/random.h"
#include "core/state_resets.h"
#include "realfight/engine3d.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/table_lines.h"
#include "realfight/viewer.h"

namespace {

// One static instance serves the whole scene. Objects point into `keys`, so a table must stay in
// place while its object is in use. `delay`, `jitter` and `chosen` are indexed by machine, and a
// machine and its projectile share the same index.
struct Scene {
  SceneObject objects[kMaxSceneObjects];
  KeyFrame keys[kMaxSceneObjects][kKeyTableSize];
  KeyFrame camera[kKeyTableSize];
  int32_t positions[kMaxSceneObjects][6] = {};
  ShotOffsets shot_offsets[2];
  int first_explosion = 0;
  int32_t explosion_centre[6] = {};
  // The lists of the half being built, and the machines' delays, jitter and fates.
  RfCommand unit[kListCommands], destroyed[kListCommands], projectile[kListCommands];
  int delay[10] = {};
  int32_t jitter[10][3] = {};
  uint8_t chosen[10] = {};
};

Scene& S() {
  static Scene scene;
  return scene;
}

// Formation jitter widths by formation: manoeuvre, battle, move, others.
constexpr int32_t kJitter[4][3] = {{10, 0, 260}, {10, 0, 260}, {10, 0, 10}, {0, 0, 0}};

RfCommand Hidden(int code, int frames) {
  RfCommand c;
  c.code = code;
  c.frames = frames;
  c.x = c.y = c.z = kHiddenCoordinate;
  return c;
}

// RF_SHOOT, RF_SHOOTEND and RF_EXP add nothing to the list sums, although ExpandCommandKeys still
// steps through the frames of such a command.
bool CountsFrames(int code) {
  return code == RF_SETPOS || code == RF_MOVE || code == RF_WAIT || code == RF_ERASE;
}

void InitList(RfCommand* list) {
  for (int i = 0; i < kListCommands; ++i) {
    list[i] = RfCommand{};
    list[i].code = RF_END;
    list[i].frames = 1;
  }
}

// A uniform value in lo..hi through the program's generator (which draws 0..32767 only).
int Uniform(int lo, int hi) { return RandomInRange(0, hi - lo) + lo; }

// Frames before the first command of `code` in the list; -1 when it has none.
int FramesBefore(const RfCommand* list, int count, int code, int* at) {
  // With SETPOS 1, WAIT 20, SHOOT the answer for RF_SHOOT is 21, and `at` becomes 2. On a miss
  // `at` is left untouched, so callers preset it to -1.
  int frames = 0;
  for (int i = 0; i < count; ++i) {
    if (list[i].code == code) {
      if (at) *at = i;
      return frames;
    }
    if (list[i].code == RF_END) break;
    if (CountsFrames(list[i].code)) frames += list[i].frames;
  }
  return -1;
}

int ListLength(const RfCommand* list) {
  int n = 0;
  while (n < kListCommands && list[n].code != RF_END && list[n].code != -1) ++n;
  return n;
}

// Places a list for machine i: the formation rule (with the member's jitter) or, for the other
// members of a group, the group rule (a row of the role's shot offsets).
void PlaceList(const RfCommand* list, RfCommand* out, int role, int i, const BattleSide& side) {
  // Works on a copy, because the same source list is placed again for the next machine.
  std::copy(list, list + kListCommands, out);
  int32_t dx = 0, dy = 0, dz = 0;
  if (side.group_flag && i > 0) {
    const ShotOffsets& rows = GetRoleShotOffsets(role);
    if (i < rows.rows) {
      dx = rows.xyz[i][0];
      dy = rows.xyz[i][1];
      dz = rows.xyz[i][2];
    }
  } else {
    const int64_t s = GetSlotIndexRecord(role).spacing;
    const int64_t sn = FixedSin(kFormationAngle), cs = FixedCos(kFormationAngle);
    // The rank counts pairs: machine 0 has rank 0, 1 and 2 have rank 1, 3 and 4 have rank 2. Odd
    // and even machines of a pair go to opposite sides. Sine and cosine are scaled by 16384, hence
    // the division, and the products are 64-bit to keep them from overflowing.
    const int64_t r = (i + 1) / 2;
    switch (side.formation) {
      case 0:
        dx = static_cast<int32_t>(s * sn * r / 16384);
        if (i & 1) dx = -dx;
        dz = static_cast<int32_t>(s * cs * r / 16384);
        break;
      case 1:
        dx = static_cast<int32_t>(-s * sn * r / 16384);
        if (i & 1) dx = -dx;
        // Equals spacing * cos * (5 - rank), so machine 0 stands five steps forward, machines 1
        // and 2 four, and the wings fall back towards zero.
        dz = static_cast<int32_t>((-s * cs * r + s * cs * 5) / 16384);
        break;
      case 2:
        dz = static_cast<int32_t>(s * i);
        break;
      default:
        break;
    }
    dx += S().jitter[i][0];
    dy += S().jitter[i][1];
    dz += S().jitter[i][2];
  }
  // The shift also moves hidden coordinates, but ExpandCommandKeys writes kHiddenCoordinate afresh
  // for waits and erases.
  for (int k = 0; k < kListCommands; ++k) {
    out[k].x += dx;
    out[k].y += dy;
    out[k].z += dz;
  }
}

// Lengthens the list's first move by the machine's delay and then its last move (or explosion)
// so that the list lasts `total` frames, or by 7 less the delay without a total.
void Stretch(RfCommand* list, int delay, int total, bool destroyed_list) {
  // With a delay of 3, a 60-frame list and a total of 67, the first move brings the list to 63
  // frames and the last one gets the other 4. So machines start at different times but end
  // together. A list with one move takes both parts on it.
  const int length = ListLength(list);
  for (int k = 0; k < length; ++k)
    if (list[k].code == RF_MOVE) {
      list[k].frames += delay;
      break;
    }
  int last = -1;
  if (destroyed_list)
    for (int k = 0; k < length; ++k)
      if (list[k].code == RF_EXP) last = k;
  if (last < 0)
    for (int k = 0; k < length; ++k)
      if (list[k].code == RF_MOVE) last = k;
  if (last < 0) return;
  // The frames are counted after the delay went in, so the delay must not be subtracted again when
  // there is a total.
  const int extra = total > 0 ? total - CountListFrames(list) : kStartDelayFrames - delay;
  // A list already longer than the total gives a negative extra; the floor keeps the command from
  // getting negative frames.
  list[last].frames = std::max(0, list[last].frames + extra);
}

void InitMachineObject(int role, int i, const BattleSide& side, SceneObject* o) {
  // The reset leaves every byte 0xFF, so each field that must start at zero is cleared below, and
  // a field not set here stays at -1.
  ResetSceneObject(o);
  std::memset(o->spin_angles, 0, sizeof o->spin_angles);
  std::memset(o->key_offset, 0, sizeof o->key_offset);
  std::memset(o->group_jitter, 0, sizeof o->group_jitter);
  o->debris_flag = 0;
  for (DebrisMotion& d : o->debris) d = DebrisMotion{};
  o->id = role * 10 + i;
  o->index_number = GetSlotIndexRecord(role).number;
  o->role = role;
  o->group_flag = side.group_flag;
  o->kind = role;
  o->explosion_cell = 0;
  o->shot_cell = -1;
  o->frozen = 0;
  // Even roles are machines and odd ones their projectiles, as MakeButaiRoot passes `role` and
  // `role + 1`.
  const bool projectile = (role & 1) != 0;
  // In a group only machine 0 has a model of its own; the others get a small random offset
  // instead. Projectiles of a group are not affected.
  o->no_model = side.group_flag && i > 0 && !projectile ? 1 : 0;
  if (o->no_model) {
    o->group_jitter[0] = Uniform(-25, 25);
    o->group_jitter[1] = Uniform(-10, 0);
    o->group_jitter[2] = Uniform(-25, 25);
  }
  // Folds ten machines onto five sounds: 0..4 keep their number, 5 gives 2, 6 and 7 give 3, 8 and
  // 9 give 4. Machine 7 of the second side gets shot sound 14 + 4 + 3 = 21 and explosion sound 26.
  const int d = i > 4 ? i / 2 : i;
  const bool second = role >= 2;
  o->explosion_anime = second ? 6 : 2;
  o->shot_anime = second ? 4 : 0;
  o->sound_base = static_cast<int16_t>(second ? 14 : 0);
  o->shot_sound = static_cast<int16_t>(side.projectile_type < 0 ? -1 : o->sound_base + 4 + d);
  o->explosion_sound = static_cast<int16_t>(o->sound_base + 9 + d);
  o->scale = 100;
  if (projectile) {
    const ShotOffsets& rows = GetRoleShotOffsets(role);
    for (int k = 0; k < 3; ++k) o->key_offset[k] = rows.xyz[0][k];
  }
}

}  // namespace

SceneObject* GetSceneObjects() { return S().objects; }
KeyFrame* GetObjectKeys(int object) {
  return S().keys[std::clamp(object, 0, kMaxSceneObjects - 1)];
}
KeyFrame* GetCameraKeys() { return S().camera; }
int32_t (*GetCurrentPositions())[6] { return S().positions; }
// A machine role and its projectile role share one table: roles 0 and 1 use the first, 2 and 3 the
// second.
ShotOffsets& GetRoleShotOffsets(int role) { return S().shot_offsets[role >= 2 ? 1 : 0]; }
int GetFirstExplosionFrame() { return S().first_explosion; }
const int32_t* GetExplosionCentre() { return S().explosion_centre; }

void ResetSceneObject(SceneObject* object) {
  // All bytes 0xFF make the signed integer fields -1. The pointer must then be set to null by
  // hand, since it would otherwise hold a meaningless address.
  std::memset(static_cast<void*>(object), 0xFF, sizeof *object);
  object->keys = nullptr;
}

void ResetSceneObjects() {
  Scene& s = S();
  for (SceneObject& o : s.objects) ResetSceneObject(&o);
  for (auto& table : s.keys)
    for (KeyFrame& k : table) k = KeyFrame{};
  std::memset(s.positions, 0, sizeof s.positions);
}

int CountListFrames(const RfCommand* list) {
  int frames = 0;
  for (int i = 0; i < kListCommands && list[i].code != RF_END && list[i].code != -1; ++i)
    if (CountsFrames(list[i].code)) frames += list[i].frames;
  return frames;
}

// Splits one script into three lists of kListCommands entries each. The outputs must not overlap
// the script, because they are cleared before it is read. The script's markers RF_SHOOTEND and
// RF_EXPENABLE steer the split and are not copied into the unit or destroyed list.
void DeriveObjectCommandLists(int count, const RfCommand* script, RfCommand* unit,
                              RfCommand* destroyed, RfCommand* projectile) {
  InitList(unit);
  InitList(destroyed);
  InitList(projectile);
  // Leaves the last slot free, so a full list still ends with the RF_END from InitList.
  count = std::clamp(count, 0, kListCommands - 1);
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (script[i].code != RF_SHOOTEND && script[i].code != RF_EXPENABLE) unit[n++] = script[i];

  bool enable = false;
  for (int i = 0; i < count && i < 120 && script[i].code != RF_END; ++i)
    enable = enable || script[i].code == RF_EXPENABLE;
  // Without the explosion marker a destroyed machine is simply kept hidden and erased.
  if (!enable) {
    destroyed[0] = Hidden(RF_SETPOS, 1);
    destroyed[1] = Hidden(RF_MOVE, 1);
    destroyed[2] = Hidden(RF_ERASE, 1);
    destroyed[3] = Hidden(RF_END, 1);
  } else {
    bool exploding = false;
    n = 0;
    for (int i = 0; i < count; ++i) {
      RfCommand c = script[i];
      if (c.code == RF_EXPENABLE) exploding = true;
      if (c.code == RF_SHOOTEND || c.code == RF_EXPENABLE) continue;
      // A script of MOVE, EXPENABLE, MOVE becomes MOVE, EXP: from the marker on, each move is
      // played as an explosion along the same path.
      if (exploding && c.code == RF_MOVE) c.code = RF_EXP;
      if (c.code == RF_END) c = Hidden(RF_END, c.frames);
      destroyed[n++] = c;
    }
  }

  int shoot = -1, shoot_end = -1;
  const int before = FramesBefore(script, count, RF_SHOOT, &shoot);
  const int flight = FramesBefore(script, count, RF_SHOOTEND, &shoot_end);
  // Both commands must exist and have counted frames before them. A shot in the very first frame
  // gives the empty list below.
  if (before > 0 && flight > 0) {
    projectile[0] = Hidden(RF_SETPOS, 1);
    projectile[1] = Hidden(RF_WAIT, before);
    projectile[2] = script[shoot];
    projectile[2].code = RF_MOVE;
    // The move's first key is still at the hidden place and its second at the muzzle position, so
    // the projectile appears there after one frame instead of gliding in. The next move takes its
    // frames from the RF_SHOOTEND command.
    projectile[2].frames = 1;
    projectile[3] = script[shoot_end];
    projectile[3].code = RF_MOVE;
    projectile[4] = Hidden(RF_ERASE, 1);
    projectile[5] = Hidden(RF_END, 1);
  } else {
    projectile[0] = Hidden(RF_SETPOS, 1);
    projectile[1] = Hidden(RF_ERASE, 1);
    projectile[2] = Hidden(RF_END, 1);
  }
}

// Turns the shorter way round the 65536-unit circle. From 0xF000 to 0x1000 in 4 frames the
// difference is 0x2000, so step 2 gives 0x10000, which wraps to 0. From 0x1000 to 0xF000 it is
// 0xE000, above half a turn, so the angle goes down. Exactly half a turn goes up.
int InterpolateAngle(int step, int frames, int from, int to) {
  const int n = frames == 0 ? 1 : frames;
  const int d = (to - from) & 0xFFFF;
  if (d > 0x8000) return (from - step * ((from - to) & 0xFFFF) / n) & 0xFFFF;
  return (from + step * d / n) & 0xFFFF;
}

int InterpolateKey(int step, const KeyFrame& from, const RfCommand& to, KeyFrame* out) {
  // Zero frames count as one to avoid dividing by zero, and the 64-bit differences hold even for
  // far-apart coordinates.
  const int64_t n = to.frames == 0 ? 1 : to.frames;
  out->x = static_cast<int32_t>(from.x + (int64_t{to.x} - from.x) * step / n);
  out->y = static_cast<int32_t>(from.y + (int64_t{to.y} - from.y) * step / n);
  out->z = static_cast<int32_t>(from.z + (int64_t{to.z} - from.z) * step / n);
  out->a1 = InterpolateAngle(step, to.frames, from.a1, to.a1);
  out->a2 = InterpolateAngle(step, to.frames, from.a2, to.a2);
  out->a3 = InterpolateAngle(step, to.frames, from.a3, to.a3);
  return step < to.frames ? 1 : 0;
}

// A command of n frames yields n + 1 keys, as step runs from 0 to n and step 0 repeats the
// starting pose; RF_SETPOS yields one. SETPOS x 0 and MOVE to x 40 in 4 frames give 0, 0, 10, 20,
// 30, 40 and then the end key at index 6.
void ExpandCommandKeys(const RfCommand* list, KeyFrame* keys) {
  KeyFrame previous;
  previous.code = RF_SETPOS;
  int command = 0, step = 0;
  for (int k = 0; k < kKeyTableSize - 1; ++k) {
    if (command >= kListCommands || list[command].code == RF_END || list[command].code == -1 ||
        k == kMaxKeys - 1) {
      // The end key holds the pose of the last finished command. A list too long for the table is
      // cut here, also ending in a proper RF_END.
      keys[k] = previous;
      keys[k].code = RF_END;
      keys[k].index = k;
      return;
    }
    RfCommand c = list[command];
    KeyFrame& key = keys[k];
    if (c.code == RF_SETPOS) {
      key = KeyFrame{RF_SETPOS, k, c.x, c.y, c.z, c.a1, c.a2, c.a3};
      previous = key;
      ++command;
      continue;
    }
    // A wait or erase heads for the hidden place whatever its script line says, so a following
    // move starts from there.
    if (c.code == RF_WAIT || c.code == RF_ERASE) {
      c.x = c.y = c.z = kHiddenCoordinate;
      c.a1 = c.a2 = c.a3 = 0;
    }
    InterpolateKey(step, previous, c, &key);
    key.code = c.code;
    key.index = k;
    if (step >= c.frames) {
      // The next command starts from the exact target, not from the last key. This matters for a
      // command of zero frames, whose only key still shows the old pose.
      previous = KeyFrame{c.code, k, c.x, c.y, c.z, c.a1, c.a2, c.a3};
      ++command;
      step = 0;
    } else {
      ++step;
    }
  }
}

// `flags` needs ten entries. Machine 0 of a group is spared until the whole side is lost: with 5
// machines and 4 destroyed, it is 1 to 4 that go.
void ChooseDestroyedMachines(int group, int count, int destroyed, uint8_t* flags) {
  count = std::clamp(count, 0, 10);
  for (int i = 0; i < 10; ++i) flags[i] = 0;
  if (destroyed >= count) {
    for (int i = 0; i < count; ++i) flags[i] = 1;
    return;
  }
  int chosen = 0;
  const int first = group ? 1 : 0;
  if (destroyed > count - first) destroyed = count - first;
  // Draws again when a machine is already taken. This ends because `destroyed` is no larger than
  // the number of machines that can be drawn.
  while (chosen < destroyed) {
    const int i = RandomInRange(first, count - 1);
    if (flags[i]) continue;
    flags[i] = 1;
    ++chosen;
  }
}

// Needs the delays, jitter, fates and shot offsets set beforehand, and a count of at most 10, the
// size of those arrays. Null `destroyed` means one list for all machines, as for projectiles.
int MakeRFObj(int role, int first, int count, BattleSide* side, const RfCommand* list,
              const RfCommand* destroyed, int total) {
  Scene& s = S();
  // No reset (scratch): placed anew by every call before they are read.
  static RfCommand placed[kListCommands], placed_destroyed[kListCommands];
  for (int i = 0; i < count && first + i < kMaxSceneObjects; ++i) {
    PlaceList(list, placed, role, i, *side);
    if (destroyed) PlaceList(destroyed, placed_destroyed, role, i, *side);
    // Only the first three members of a group fire. The change comes before Stretch because a move
    // counts frames and can take the delay, which a shot cannot.
    if (side->group_flag && i >= 3) {
      for (RfCommand* l : {placed, placed_destroyed})
        for (int k = 0; k < kListCommands; ++k)
          if (l[k].code == RF_SHOOT || l[k].code == RF_SHOOTEND) l[k].code = RF_MOVE;
    }
    Stretch(placed, s.delay[i], total, false);
    if (destroyed) Stretch(placed_destroyed, s.delay[i], total, true);
    SceneObject& o = s.objects[first + i];
    InitMachineObject(role, i, *side, &o);
    KeyFrame* keys = s.keys[first + i];
    ExpandCommandKeys(destroyed && s.chosen[i] ? placed_destroyed : placed, keys);
    o.keys = keys;
    o.current = keys[0];
    o.state = keys[0].code;
  }
  return 1;
}

// Returns the length of the half in frames, or 0 when no script can be read. Machines fill the
// objects from 0 and projectiles follow them. The random draws must come before MakeRFObj, which
// uses them for both sets.
int MakeButaiRoot(int role, BattleSide* side) {
  Scene& s = S();
  // No reset (scratch): read anew by every call before it is used.
  static RfCommand script[kMaxRouteCommands];
  int count = ReadTroopRouteOrDefault(side->route_number, script);
  const SceneCounts counts = GetSceneCounts();
  if (count < 0) {
    ReportRealFightMessage("MakeButaiRoot Error");
    // Without a script the half has nothing to show: its objects end at once.
    for (int i = 0; i < counts.m + counts.p && i < kMaxSceneObjects; ++i) {
      SceneObject& o = s.objects[i];
      s.keys[i][0] = KeyFrame{};
      o.keys = s.keys[i];
      o.current = s.keys[i][0];
      o.state = RF_END;
    }
    return 0;
  }
  if (count >= kListCommands) count = kListCommands - 1;
  DeriveObjectCommandLists(count, script, s.unit, s.destroyed, s.projectile);

  // The first explosion: when and where the destroyed machines first blow up.
  int at = -1;
  // Gives 0 when nothing explodes, as FramesBefore returns -1; the centre then stays at zero too.
  // The time is that of the common list, before any machine's delay.
  s.first_explosion = std::max(0, FramesBefore(s.destroyed, kListCommands, RF_EXP, &at));
  std::memset(s.explosion_centre, 0, sizeof s.explosion_centre);
  if (at >= 0) {
    const RfCommand& c = s.destroyed[at];
    const int32_t centre[6] = {c.x, c.y, c.z, c.a1, c.a2, c.a3};
    std::memcpy(s.explosion_centre, centre, sizeof centre);
  }
  int unit_frames = CountListFrames(s.unit);
  int destroyed_frames = CountListFrames(s.destroyed);
  if (side->destroyed > 0) {
    destroyed_frames += 18;
    // With 100 unit frames and 90 destroyed ones, a partial loss lasts max(100, 108) = 108 frames
    // and a total loss 108 + 8 = 116, before the start delay is added.
    unit_frames = side->destroyed >= side->machines ? destroyed_frames + 8
                                                    : std::max(unit_frames, destroyed_frames);
  }
  const int total = unit_frames + kStartDelayFrames;

  for (int i = 0; i < 10; ++i) {
    // Machine 0 starts at once, and so do the first two followers of a group, which keeps its
    // three firing members in step.
    const bool fixed = i == 0 || (side->group_flag && i <= 2);
    s.delay[i] = fixed ? 0 : RandomInRange(0, kStartDelayFrames);
  }
  const int32_t* widths =
      kJitter[side->formation >= 0 && side->formation <= 2 ? side->formation : 3];
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 3; ++k)
      s.jitter[i][k] = i == 0 ? 0 : RandomInRange(0, widths[k]) - widths[k] / 2;
  ChooseDestroyedMachines(side->group_flag, counts.m, side->destroyed, s.chosen);

  MakeRFObj(role, 0, counts.m, side, s.unit, s.destroyed, total);
  // Without a total, each projectile list grows by the same kStartDelayFrames, split between its
  // first and last move.
  MakeRFObj(role + 1, counts.m, counts.p, side, s.projectile, nullptr, 0);
  return total;
}

// Draws again until x is at least 50 and z at least 40 away from the centre, so extra explosions
// surround the first one without covering it.
void DrawExplosionPosition(const int32_t* centre, int altitude, int32_t* out) {
  int x = 0, z = 0;
  do x = Uniform(-100, 100);
  while (std::abs(x) < 50);
  const int y = altitude == 2 || altitude == 3 ? 0 : Uniform(-20, 20);
  do z = Uniform(-50, 50);
  while (std::abs(z) < 40);
  out[0] = centre[0] + x;
  out[1] = centre[1] + y;
  out[2] = centre[2] + z;
  out[3] = out[4] = out[5] = 0;
}

// Call after MakeButaiRoot, which sets the first explosion's time and centre. Each effect starts
// within 5 frames of that time: for frame 60, somewhere in 55..65. The reset leaves `keys` null,
// so the position is put straight into `current`.
void AddEffectObjects(int half, int first, int count, int altitude) {
  Scene& s = S();
  for (int i = 0; i < count && first + i < kMaxSceneObjects; ++i) {
    SceneObject& o = s.objects[first + i];
    ResetSceneObject(&o);
    o.id = i;
    o.index_number = -1;
    o.role = 0;
    o.state = RF_WAIT;
    o.group_flag = 0;
    o.kind = 8;
    o.explosion_cell = 0;
    o.shot_cell = -1;
    o.no_model = 1;
    o.frozen = 0;
    o.debris_flag = 0;
    o.explosion_sound = static_cast<int16_t>(9 + (i > 4 ? i / 2 : i));
    o.explosion_anime = half == 0 ? 3 : 7;
    o.shot_anime = half == 0 ? 0 : 4;
    // At least 1; a first explosion past the 16-bit start frame never comes in the half anyway.
    o.start_frame =
        static_cast<int16_t>(std::clamp(s.first_explosion - 5 + RandomInRange(0, 10), 1, 32767));
    o.scale = 100;
    std::memset(o.spin_angles, 0, sizeof o.spin_angles);
    std::memset(o.key_offset, 0, sizeof o.key_offset);
    DrawExplosionPosition(s.explosion_centre, altitude, o.explosion_position);
    o.current = KeyFrame{
        RF_WAIT, 0, o.explosion_position[0], o.explosion_position[1], o.explosion_position[2], 0,
        0,       0};
  }
}

// Sets the camera and then moves it to the same pose over 120 frames, which fills the key table
// with a still view.
void MakeCameraKeys(const BattleSide& side) {
  RfCommand list[kListCommands];
  InitList(list);
  RfCommand at;
  at.x = side.camera[0];
  at.y = side.camera[1];
  at.z = side.camera[2];
  at.a1 = table_lines::DegreesToAngle(side.camera[3]);
  at.a2 = table_lines::DegreesToAngle(side.camera[4]);
  at.a3 = table_lines::DegreesToAngle(side.camera[5]);
  list[0] = at;
  list[0].code = RF_SETPOS;
  list[0].frames = 1;
  list[1] = at;
  list[1].code = RF_MOVE;
  list[1].frames = 120;
  ExpandCommandKeys(list, S().camera);
}

namespace {
const StateReset kRealfightSceneBuildingReset(ResetStage::kAreas, ResetSceneObjects);
}  // namespace
