// The battle frame step.
#include "realfight/frame_step.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/random.h"
#include "core/state_resets.h"
#include "media/wave_player.h"
#include "realfight/battle_report.h"
#include "realfight/battle_tables.h"
#include "realfight/debug_windows.h"
#include "realfight/display_layer.h"
#include "realfight/engine3d.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/viewer.h"
#include "realfight/viewer_context.h"

namespace {

// Where each member of an exploding group is drawn around object 0, by id modulo 10.
constexpr int32_t kGroupExplosionX[10] = {0, 10, -5, 20, 25, 28, -10, -5, -10, -20};
// Added to the y of object 0; y grows downwards, so the explosions sit lower than its origin.
constexpr int32_t kGroupExplosionY = 10;
constexpr int32_t kGroupExplosionZ = -4;
// The debris of an explosion: gravity, the throw upwards and the spread.
constexpr int32_t kDebrisGravity = 4;
// Negative is upwards. With the gravity above, the height change is -22t + 2t², which is back at
// zero when t reaches 11.
constexpr int32_t kDebrisThrow = -22;
constexpr int kDebrisPart = 2;

struct FrameState {
  int frame = 0;
  // Object indexes, farthest first; -1 marks an unused place.
  int order[kMaxSceneObjects] = {};
  int reentry = 0;
  bool reentry_reported = false;
  int present_each = 0;
  // The slot whose spin table ApplyPartSpins reads, whatever model is being drawn.
  int spin_slot = 0;
  int drawn_models = 0;
  KeyFrame camera;
  AnimeRecord anime[8];
};

FrameState& F() {
  static FrameState state;
  return state;
}

// One hidden coordinate is enough to hide the whole point.
bool IsHiddenPoint(const KeyFrame& k) {
  return k.x == kHiddenCoordinate || k.y == kHiddenCoordinate || k.z == kHiddenCoordinate;
}

// The debris hook: the thrown part rises and falls while it stays above the body.
void DebrisHook(void* context, int part, PartRecord* record, const PartRecord& root) {
  // DrawSceneObject passes the object itself as the hook's context.
  auto* object = static_cast<SceneObject*>(context);
  DebrisMotion& first = object->debris[0];
  // The clock counts hook calls, not frames. In a model of ten parts it moves on by nine per
  // drawing, so part 2 sees 1, then 10, then 19.
  const int64_t t = first.time;
  ++first.time;  // the clock of the debris moves on with every transformed part
  if (part < 2) return;
  for (const DebrisMotion& m : object->debris) {
    // The first entry without a part ends the list.
    if (m.part <= 0) break;
    if (m.part != part) continue;
    const int64_t y = record->y + m.vy * t + t * t * kDebrisGravity / 2;
    // A part that starts below the body, or whose fall would take it below, is left at its normal
    // place and angles for this drawing.
    if (record->y > root.y || y > root.y) continue;
    record->y = static_cast<int32_t>(y);
    // TransformParts has just computed the origin anew, so the whole path since the throw is
    // added, not one step. ApplyPartSpins likewise sets the angles of parts 2 to 9 afresh before
    // each drawing.
    record->x += static_cast<int32_t>(m.vx * t);
    record->z += static_cast<int32_t>(m.vz * t);
    for (int k = 0; k < 3; ++k) record->angles[k] += static_cast<int32_t>(m.rate[k] * t);
  }
}

// Fills one entry and clears the rest, which also ends the list for DebrisHook. The flag makes
// DrawSceneObject install the hook from the next drawing on.
void StartDebris(SceneObject* o) {
  o->debris_flag = 1;
  for (DebrisMotion& d : o->debris) d = DebrisMotion{};
  DebrisMotion& m = o->debris[0];
  m.time = 0;
  m.part = kDebrisPart;
  m.vx = RandomInRange(0, 14) - 7;
  m.vy = kDebrisThrow;
  m.vz = RandomInRange(0, 10) - 5;
  for (int32_t& r : m.rate) r = RandomInRange(0, 3000) - 1500;
}

// The report side of a loss: the second-half flag, inverted for an ambush.
int ReportSide() {
  const int s = IsSecondHalf();
  return GetRealFightMode() == kOpenSwapped ? 1 - s : s;
}

// Runs once per drawn frame of an exploding object. Cell 0 marks the first call, which counts the
// loss and throws the debris; DrawAnimeCell then answers the next cell, or -1 once the animation
// is over, so neither happens again.
void ExplosionStep(SceneObject* o, const int32_t* position) {
  const BattleSide* acting = GetCurrentActingSide();
  const int altitude = acting ? acting->altitude_class : 0;
  if (o->explosion_cell == 0 && o->kind != 8) AddBattleReportLoss(ReportSide());
  // The group object whose id is a multiple of 10 matches neither branch below, so its frozen flag
  // stays as it was.
  const bool member = o->group_flag > 0 && (o->id % 10) != 0;
  if (o->group_flag <= 0) {
    o->frozen = 1;
    if (o->explosion_cell == 0) StartDebris(o);
  } else if (member) {
    o->frozen = 0;
    // After cell 8 the animation returns to cell 4, so cells 4 to 8 repeat.
    if (altitude == 3 && o->explosion_cell > 8) o->explosion_cell = 4;  // the ship keeps burning
  }
  const AnimeRecord& anime = F().anime[std::clamp(o->explosion_anime, 0, 7)];
  // At this altitude class the last cell is also stamped into the background, where it remains
  // after the animation ends; -1 matches no cell.
  const int stamp = altitude == 2 ? anime.cells - 1 : -1;
  o->explosion_cell = DrawAnimeCell(position, o->explosion_cell, anime, o->explosion_sound, stamp);
  // The model disappears once cell 7 has been drawn, while the explosion may go on.
  if (o->explosion_cell > 7) o->no_model = 1;
}

void ShotStep(SceneObject* o, const int32_t* position) {
  // Either value means that no shot is running; StepBattleFrame sets the cell to 0 to start one.
  if (o->shot_cell == -1 || o->shot_cell == 0xFFFF) return;
  const ShotOffsets& offsets = GetRoleShotOffsets(o->role);
  int32_t at[3];
  // The offset for the role is added along the world axes, without turning it with the object.
  for (int k = 0; k < 3; ++k) at[k] = position[k] + offsets.xyz[0][k];
  const AnimeRecord& anime = F().anime[std::clamp(o->shot_anime, 0, 7)];
  o->shot_cell = DrawAnimeCell(at, o->shot_cell, anime, o->shot_sound, -1);
}

// Moves every object to its key of the frame.
void MoveObjects(int n) {
  FrameState& f = F();
  SceneObject* objects = GetSceneObjects();
  int32_t(*positions)[6] = GetCurrentPositions();
  const BattleSide* acting = GetCurrentActingSide();
  for (int i = 0; i < n && i < kMaxSceneObjects; ++i) {
    SceneObject& o = objects[i];
    // An ended object keeps its last position and is never moved again by this loop.
    if (o.state == RF_END || o.state == -1) continue;
    if (o.kind == 8) {
      if (f.frame < o.start_frame) {
        o.state = RF_WAIT;
      } else if (f.frame == o.start_frame) {
        o.state = RF_EXP;
        // Object 0 comes first in the loop, so its position already belongs to this frame.
        DrawExplosionPosition(positions[0], acting ? acting->altitude_class : 0,
                              o.explosion_position);
        o.current = KeyFrame{RF_EXP,
                             f.frame,
                             o.explosion_position[0],
                             o.explosion_position[1],
                             o.explosion_position[2],
                             0,
                             0,
                             0};
      }
    } else if (o.keys != nullptr) {
      // Beyond the table the entry at index kMaxKeys is reused, so a key table must hold kMaxKeys
      // + 1 entries.
      const KeyFrame& key = o.keys[std::min(f.frame, kMaxKeys)];
      // A frozen object still follows the state codes of its keys but stays where it was hit.
      if (o.frozen == 1) {
        o.current.code = key.code;
      } else {
        o.current = key;
        o.current.x += o.key_offset[0];
        o.current.y += o.key_offset[1];
        o.current.z += o.key_offset[2];
        o.current.a1 += o.key_offset[3];
        o.current.a2 += o.key_offset[4];
        o.current.a3 += o.key_offset[5];
      }
      o.state = o.current.code == -1 ? RF_END : o.current.code;
      // Exploding members with an even role gather around object 0 instead of following their
      // keys. An id of 23 gives row 3, so x is 20 more than that of object 0.
      if (o.group_flag > 0 && i != 0 && o.state == RF_EXP && (o.role & 1) == 0) {
        const int row = o.id % 10;
        o.current.x = positions[0][0] + kGroupExplosionX[row];
        o.current.y = positions[0][1] + kGroupExplosionY;
        o.current.z = positions[0][2] + kGroupExplosionZ;
      }
    }
    const int32_t p[6] = {o.current.x,  o.current.y,  o.current.z,
                          o.current.a1, o.current.a2, o.current.a3};
    std::memcpy(positions[i], p, sizeof p);
  }
}

// Far to near: repeatedly the largest remaining distance from the camera (the lowest index on a
// tie). Distances in floating point, so that no position overflows them.
void SortPainterOrder(int n) {
  // Needs this frame's camera and positions, so it must run after ApplyCameraKey and MoveObjects.
  FrameState& f = F();
  int32_t cx, cy, cz;
  GetCameraPosition(&cx, &cy, &cz);
  const int32_t(*positions)[6] = GetCurrentPositions();
  double distance[kMaxSceneObjects];
  bool taken[kMaxSceneObjects] = {};
  n = std::min(n, kMaxSceneObjects);
  for (int i = 0; i < n; ++i) {
    const double dx = double(positions[i][0]) - cx, dy = double(positions[i][1]) - cy,
                 dz = double(positions[i][2]) - cz;
    // Cutting off the fraction makes objects within the same whole unit tie, so the lower index is
    // drawn first.
    distance[i] = std::trunc(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  for (int k = 0; k < kMaxSceneObjects; ++k) f.order[k] = -1;
  for (int k = 0; k < n; ++k) {
    int best = -1;
    for (int i = 0; i < n; ++i)
      if (!taken[i] && (best < 0 || distance[i] > distance[best])) best = i;
    taken[best] = true;
    f.order[k] = best;
  }
}

// A one-sided battle or a finished second half closes the fight; otherwise the second half starts.
// The empty frame is presented first so that the last picture does not remain.
void EndHalf(ViewerContext& c) {
  SetViewerSoundActive(0);
  RunViewerTimers(0);
  ClearBackBuffer(c);
  PresentFrame(c);
  if (IsOneSided() || IsSecondHalf()) {
    SetDrawingEnabled(0);
    ClearFrameReentry();
    CloseRealFight();
  } else {
    SetSecondHalf(1);
    StartSecondHalf();
  }
}

}  // namespace

int GetFrameCounter() { return F().frame; }
void ResetFrameCounter() { F().frame = 0; }

void ResetPainterOrder(int n) {
  for (int k = 0; k < kMaxSceneObjects; ++k) F().order[k] = k < n ? k : -1;
}

void SetPresentEachObject(int on) { F().present_each = on; }
int GetPresentEachObject() { return F().present_each; }
AnimeRecord* GetAnimeRecords() { return F().anime; }

void ClearFrameReentry() {
  F().reentry = 0;
  F().reentry_reported = false;
}

int GetDrawnModelCount() { return F().drawn_models; }

void ResetFrameStep() {
  // The bitmaps are released before the next battle loads its own records.
  for (AnimeRecord& a : F().anime) FreeAnimeRecord(&a);
  F().frame = 0;
  F().present_each = 0;
  F().spin_slot = 0;
  F().drawn_models = 0;
  ClearFrameReentry();
}
void SelectSpinList(int slot) { F().spin_slot = slot; }

// Answers 0 when the keys have run out, which StepBattleFrame takes as the end of the half. The
// centre is set on each applied key, so it follows a change of the viewer's size.
int ApplyCameraKey(int frame, const KeyFrame& key) {
  if (frame >= kMaxKeys || key.code == RF_END) return 0;
  SetCamera(key.x, key.y, key.z, key.a1, key.a2, key.a3);
  const ViewerRect r = GetViewerRect();
  SetScreenCentre(r.width / 2, r.height / 2);
  F().camera = key;
  return 1;
}

void ApplyPartSpins(ViewerContext& c, SceneObject* o, int model_slot) {
  // The part records are shared by all objects, so angles left by the object drawn before must be
  // cleared.
  for (int k = 2; k <= 9 && k < kMaxParts; ++k)
    for (int& a : c.parts.record[k].angles) a = 0;
  const ModelIndexRecord& spins = GetSlotIndexRecord(F().spin_slot);
  const int parts = GetModelSlot(model_slot).header.part_count;
  for (int k = 0; k < 10; ++k) {
    const SpinEntry& e = spins.spins[k];
    if (e.part <= 0) break;
    // Only parts 2 to 9 of the model turn: a table naming another part is passed over.
    if (e.part < 2 || e.part > 9 || e.part >= parts || e.axis < 0 || e.axis > 2) continue;
    // The current angle is used first and advanced afterwards, wrapping at a full turn; a speed of
    // 0x1000 comes round after 16 drawings. The angle belongs to the table entry, so two entries
    // may turn one part about different axes.
    c.parts.record[e.part].angles[e.axis] = o->spin_angles[k];
    o->spin_angles[k] = (o->spin_angles[k] + e.speed) & 0xFFFF;
  }
}

// Sets the transform, spins and hook before RenderModel reads them, and leaves the painting to the
// caller. An answer of 0 means there is nothing to paint.
int DrawSceneObject(ViewerContext& c, SceneObject* o) {
  if (o->id < 0) return 0;
  std::memset(c.polygon_buffer, 0xFF, sizeof c.polygon_buffer);
  const int slot = std::clamp(o->role, 0, kModelSlots - 1);
  const ModelIndexRecord& index = GetSlotIndexRecord(slot);
  const KeyFrame& k = o->current;
  SetObjectTransform(&c.parts, k.x, k.y, k.z, k.a1 + index.base_angles[0],
                     k.a2 + index.base_angles[1], k.a3 + index.base_angles[2]);
  ApplyPartSpins(c, o, slot);
  SetPartMotionHook(o->debris_flag == 1 ? DebrisHook : nullptr, o);
  const PPPModel& model = GetModelSlot(slot);
  c.polygon_words = RenderModel(model.header, &c.parts, c.polygon_buffer, model.texture_base);
  // The hook is module state and would otherwise move the parts of the next object too.
  SetPartMotionHook(nullptr, nullptr);
  return IsHiddenPoint(k) ? 0 : 1;
}

// Answers the cell to draw next time, or -1 when the animation is over, so callers store the
// result and pass it back in.
int DrawAnimeCell(const int32_t* position, int cell, const AnimeRecord& anime, int sound_slot,
                  int stamp_cell) {
  if (anime.cells <= 0 || cell < 0 || cell >= anime.cells) return -1;
  // Played before the projection, so an animation outside the view is heard as well.
  if (cell == 0) PlayBattleSound(sound_slot);
  int32_t sx = 0, sy = 0;
  const int32_t scale = ProjectPoint(position[0], position[1], position[2], &sx, &sy);
  // The animation moves on while unseen, so it keeps its timing.
  if (scale == 0) return cell + 1;
  const ViewerRect r = GetViewerRect();
  // The size in 64 bits: near the camera the scale times the cell would overflow 32.
  const int64_t f = int64_t{scale} * anime.scale;
  // At depth 200 the scale is 16384; with an anime scale of 100 and a cell 64 wide the width is
  // 1638400 * 64 / 200000 = 524, if the viewer is wide enough. The clamp needs a viewer at least 2
  // wide.
  const int w =
      static_cast<int>(std::clamp<int64_t>(f * anime.cell_width / 200000, 0, r.width - 2));
  const int h =
      static_cast<int>(std::clamp<int64_t>(f * anime.cell_height / 200000, 0, r.height - 2));
  const int x = sx - w / 2;
  // Either the bottom edge stands on the point or the picture is centred on it.
  const int y = anime.bottom_origin ? sy - h : sy - h / 2;
  const int columns = std::max(1, anime.columns);
  if (anime.bitmap == nullptr) return -1;
  // Cells run row by row: with 5 columns, cell 7 is in column 2 of row 1.
  const int src_x = (cell % columns) * anime.cell_width;
  const int src_y = (cell / columns) * anime.cell_height;
  ViewerContext& c = GetViewerContext();
  ZDDcopyBitmap(c.back_buffer.get(), anime.bitmap, x, y, w, h, src_x, src_y, anime.cell_width,
                anime.cell_height);
  if (cell == stamp_cell)
    StampBackground(x, y, w, h, anime.bitmap, src_x, src_y, anime.cell_width, anime.cell_height);
  return cell + 1;
}

void StepBattleFrame(ViewerContext& c, int n) {
  if (!GetDrawingEnabled()) return;
  FrameState& f = F();
  SceneObject* objects = GetSceneObjects();
  // The frame sound stops once every machine of the acting side has exploded, gone or ended.
  if (const BattleSide* acting = GetCurrentActingSide()) {
    // For a group object 0 alone decides; with no machines the sound is left running.
    const int machines = acting->group_flag ? 1 : std::min(GetSceneCounts().m, kMaxSceneObjects);
    bool silent = machines > 0;
    for (int i = 0; i < machines; ++i) {
      const int s = objects[i].state;
      silent = silent && (s == RF_ERASE || s == RF_EXP || s == RF_EXPENABLE || s == RF_END);
    }
    if (silent) SetViewerSoundActive(0);
  }
  // Checked before anything is drawn, and this path does not advance the frame counter here.
  if (!ApplyCameraKey(f.frame, GetCameraKeys()[std::min(f.frame, kMaxKeys)]) ||
      objects[0].state == RF_END) {
    EndHalf(c);
    return;
  }
  // A frame started from inside another (a box of a report runs its own message loop) is
  // reported once and left out: the buffer is locked and the objects are half moved.
  if (f.reentry > 0) {
    const bool first = !f.reentry_reported;
    f.reentry_reported = true;  // before the report: its box would come back here
    if (first) ReportRealFightMessage("DrawScreenError再帰");
    return;
  }
  ++f.reentry;
  RefreshViewerStatusWindow(c);
  // Moving must come before sorting, which reads the new positions.
  MoveObjects(n);
  SortPainterOrder(n);
  if (!CopyBackground(c)) ClearBackBuffer(c);
  f.drawn_models = 0;
  const int32_t(*positions)[6] = GetCurrentPositions();
  for (int k = 0; k < n && k < kMaxSceneObjects; ++k) {
    const int i = f.order[k];
    if (i < 0) continue;
    SceneObject* o = &objects[i];
    switch (o->state) {
      case RF_SETPOS:
        // Rendered without being painted or counted as a drawn model.
        DrawSceneObject(c, o);
        break;
      case RF_WAIT:
      case RF_ERASE:
      case RF_END:
      case -1:
        // Passes over the shot and explosion steps below as well.
        continue;
      default:
        // The model is rendered even when no_model is set, so its spins and debris clock keep
        // running. An object's explosion is drawn after its model and so covers it, while nearer
        // objects cover both.
        if (DrawSceneObject(c, o) == 1 && o->no_model == 0) {
          PrintBackBuffer(c);
          ++f.drawn_models;
        }
        break;
    }
    if (o->state == RF_EXP || o->state == RF_EXPENABLE) ExplosionStep(o, positions[i]);
    // Starts the shot animation from its first cell on each frame in this state.
    if (o->state == RF_SHOOT) o->shot_cell = 0;
    ShotStep(o, positions[i]);
    if (f.present_each) PresentFrame(c);
  }
  PresentFrame(c);
  // A nested call returned above without touching the counters, so this undoes just the outer
  // step's own increment.
  --f.reentry;
  ++f.frame;
}

namespace {
const StateReset kRealfightFrameStepReset(ResetStage::kAreas, ResetFrameStep);
}  // namespace
