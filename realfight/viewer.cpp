// The viewer's lifecycle: opening a battle, its two halves, closing, the viewer window.
#include "realfight/viewer.h"

#include <cstdio>
#include <cstring>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "media/game_music.h"
#include "media/game_palette.h"
#include "media/wave_player.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/battle_report.h"
#include "realfight/battle_sounds.h"
#include "realfight/battle_tables.h"
#include "realfight/debug_windows.h"
#include "realfight/display_layer.h"
#include "realfight/frame_step.h"
#include "realfight/model_view.h"
#include "realfight/ppp_model.h"
#include "realfight/realfight_report.h"
#include "realfight/scene_building.h"
#include "realfight/viewer_context.h"
#include "realfight/win_wrappers.h"

namespace {

// The sides and the record are borrowed: the pointers are kept as passed to ZRealFightOpen and
// read again when the window is shown and when the second half starts, so the caller must keep
// them alive until the viewer closes.
struct Viewer {
  int state = kViewerClosed;
  int mode = kOpenNormal;
  int one_sided = 0;
  int second_half = 0;
  BattleSide* first = nullptr;
  BattleSide* second = nullptr;
  BattleSide* current = nullptr;
  CombatRecord* record = nullptr;
  SceneCounts counts;
  int drawing = 0;
  ViewerRect rect;
  uintptr_t frame_timer = 0;
  uintptr_t sound_timer = 0;
  bool battle_shown = false;
};

Viewer& V() {
  static Viewer viewer;
  return viewer;
}

// " %8d " after a correction's text, as the box or the log shows it.
void Corrected(const char* text, int value, bool box) {
  if (box)
    ShowRealFightValueBox(text, value);
  else
    ReportRealFightValue(text, value);
}

// "back\back_r\BACK%02dr.bmp" (first half) or "back\back_l\BACK%02dl.bmp" in the Real folder.
void BackgroundPath(bool second_half, int number, char* out) {
  char name[64];
  char folder[32];
  std::snprintf(folder, sizeof folder, "back\\%s\\", second_half ? "back_l" : "back_r");
  std::snprintf(name, sizeof name, "%sBACK%02d%s", folder, number, second_half ? "l.bmp" : "r.bmp");
  BuildRealPath(name, out);
}

// The route and camera of a side that asks for them.
void ChooseRoute(BattleSide* side, const BattleSide& other, int camera_row) {
  // A route already given keeps its camera placement too; a negative number or 0xFFFF asks for one
  // to be picked from this side's model, altitude and projectile and the other side's altitude.
  if (side->route_number >= 0 && side->route_number != 0xFFFF) return;
  side->route_number = ReadRootIndex(side->model_number, side->altitude_class,
                                     side->projectile_type, other.altitude_class);
  ReadCameraPlacement(side->route_number, camera_row, side->camera, &side->placement_row);
}

// The objects of a half: the machines and projectiles of the side's script, the camera and the
// effects.
void BuildHalf(int role, BattleSide* side, int half) {
  // The objects are cleared first because the later steps fill them. Effects follow the machines
  // and projectiles, so with 4 machines and 3 projectiles they start at index 7; CountSceneObjects
  // must therefore have run for this half.
  ResetSceneObjects();
  MakeButaiRoot(role, side);
  MakeCameraKeys(*side);
  const SceneCounts& c = V().counts;
  AddEffectObjects(half, c.m + c.p, c.e, side->altitude_class);
}

// Step 12 of the open: the four models, the six animations and the two sound sets.
bool LoadBattleModels(ViewerContext& c, BattleSide* acting, BattleSide* other) {
  AnimeRecord* anime = GetAnimeRecords();
  // Slots 0 and 1 hold the acting side's unit and projectile, slots 2 and 3 the other side's. The
  // base runs on across all four loads so that each model's textures start after the earlier ones:
  // texture counts of 5, 2 and 4 give bases 0, 5, 7 and 11.
  int base = 0;
  auto load_side = [&](BattleSide* side, int unit_slot) {
    if (!LoadUnitModel(c, side->model_number, unit_slot, base, &GetSlotIndexRecord(unit_slot)))
      return false;
    base += GetModelSlot(unit_slot).texture_count;
    ReadShotOffsets(side->model_number + 1, WeaponTypeRouteClass(side->projectile_type),
                    &GetRoleShotOffsets(unit_slot));
    if (!LoadProjectileModel(c, side->projectile_type, unit_slot + 1, base,
                             &GetSlotIndexRecord(unit_slot + 1)))
      return false;
    base += GetModelSlot(unit_slot + 1).texture_count;
    // The acting side's animations begin at record 0 and the other side's at 4, with the
    // explosions two records further on in both.
    const int first_anime = unit_slot == 0 ? 0 : 4;
    LoadAnimeRecord(side->projectile_type, &anime[first_anime]);
    LoadExploRecords(side->altitude_class, &anime[first_anime + 2]);
    return true;
  };
  if (!load_side(acting, 0) || !load_side(other, 2)) return false;
  // The sound sets come last since their sounds are read from the index and animation records
  // handed to the loaders above. The sets start at 0 and 14, the values ViewerFrameSoundSlot takes
  // in the two halves.
  LoadBattleSoundSet(0, GetSlotIndexRecord(0).sound, anime[0].sound, anime[2].sound);
  LoadBattleSoundSet(14, GetSlotIndexRecord(2).sound, anime[4].sound, anime[6].sound);
  return true;
}

// After a battle: battle sounds on again after a demonstration, else the frame's music resumed.
void RestoreSoundsAndMusic() {
  // Mirrors the start of ZRealFightOpen: a one-sided battle silenced the battle sounds and left
  // the music alone, the other modes paused the music. The mode must still hold its value from the
  // opening when this runs.
  if (V().mode == kOpenOneSided)
    EnableBattleSounds(1);
  else
    PlayMusic(PeekFrameWindow());
}

void FreeAnimations() {
  AnimeRecord* anime = GetAnimeRecords();
  for (int i = 0; i < 8; ++i) FreeAnimeRecord(&anime[i]);
}

}  // namespace

// ---- State ------------------------------------------------------------------------------------

int GetViewerState() { return V().state; }
void SetViewerState(int state) { V().state = state; }
int GetDrawingEnabled() { return V().drawing; }
void SetDrawingEnabled(int on) { V().drawing = on; }
const SceneCounts& GetSceneCounts() { return V().counts; }
void SetSceneCounts(const SceneCounts& counts) { V().counts = counts; }
int IsSecondHalf() { return V().second_half; }
void SetSecondHalf(int on) { V().second_half = on; }
int IsOneSided() { return V().one_sided; }
BattleSide* GetCurrentActingSide() { return V().current; }
BattleSide* GetFirstActingSide() { return V().first; }
int GetRealFightMode() { return V().mode; }
ViewerRect GetViewerRect() { return V().rect; }
void SetViewerRect(const ViewerRect& rect) { V().rect = rect; }

uint16_t& ViewerFrameSoundSlot() {
  static uint16_t slot = 0xFFFF;
  return slot;
}

// Only the fields go back to their defaults; an open window or running timers are not ended here.
void ResetViewer() { V() = Viewer{}; }

// ---- Sides ------------------------------------------------------------------------------------

int ValidateBattleSide(BattleSide* side) {
  // Bad values are replaced in the side itself, and a result of 0 reports that at least one was.
  // The machines are settled before the destroyed ones, which are measured against them: 12
  // machines with 5 destroyed become 1 and 1.
  int fine = 1;
  if (side->model_number < 0 || side->model_number >= 500) {
    Corrected("ユニット番号が不正です 0 にします", side->model_number, true);
    side->model_number = 0;
    fine = 0;
  }
  if (side->projectile_type >= 28 && side->projectile_type <= 36) {
    Corrected("武器のタイプが不正です ﾐｻｲﾙ にします", side->projectile_type, false);
    side->projectile_type = 17;
    fine = 0;
  }
  if (side->machines < 1 || side->machines > 10) {
    Corrected("機数が不正です 1 にします", side->machines, true);
    side->machines = 1;
    fine = 0;
  }
  if (side->destroyed < 0 || side->destroyed > side->machines) {
    Corrected("爆発数が不正です 全滅させます", side->destroyed, false);
    side->destroyed = side->machines;
    fine = 0;
  }
  if (side->altitude_class < 0 || side->altitude_class > 4) {
    Corrected("高度が不正です 高空にします", side->altitude_class, true);
    side->altitude_class = 0;
    fine = 0;
  }
  return fine;
}

// In a group, 4 machines with 2 destroyed and a projectile type above 0 on both sides give m 4, p
// 3 and e 5, so n is 12. Outside a group, p equals the number of machines. For sides checked by
// ValidateBattleSide, n peaks at 20, below kMaxSceneObjects.
void CountSceneObjects(BattleSide* acting, BattleSide* other) {
  SceneCounts c;
  if (acting->group_flag) {
    c.e = other->projectile_type > 0 ? 5 : 0;
    if (acting->machines - acting->destroyed > 0) {
      c.m = acting->machines;
    } else {
      c.m = 10;  // a wiped-out group shows ten exploding machines
      acting->destroyed = 10;
    }
    // Taken from the side's machines, not from c.m: a wiped-out group of 2 shows ten machines but
    // two projectiles.
    c.p = acting->machines < 3 ? acting->machines : 3;
  } else {
    c.e = 0;
    c.m = acting->machines;
    c.p = acting->machines;
  }
  if (acting->projectile_type < 0) c.p = 0;
  c.n = c.m + c.p + c.e;
  V().counts = c;
}

// ---- Opening and closing ----------------------------------------------------------------------

int ZRealFightOpen(win::Hwnd owner, const ViewerRect& rect, BattleSide* side_a, BattleSide* side_b,
                   int mode, CombatRecord* record) {
  Viewer& v = V();
  LoadTikeiTable();
  if (v.state != kViewerClosed) return 0;
  v.mode = mode;
  if (mode == kOpenOneSided) {
    EnableBattleSounds(0);
  } else {
    EnableBattleSounds(1);
    PauseMusic(PeekFrameWindow());
  }
  // The state and the record must be in place before the window exists: showing it sends
  // WM_SHOWWINDOW, whose handler checks the state and battle_shown to decide whether to open the
  // battle report.
  v.state = kViewerBattle;
  v.drawing = 0;
  ValidateBattleSide(side_a);
  ValidateBattleSide(side_b);
  v.record = record;
  BattleSide* acting = side_a;
  BattleSide* other = side_b;
  if (mode == kOpenSwapped) std::swap(acting, other);
  v.first = acting;
  v.second = other;
  v.one_sided = mode == kOpenOneSided ? 1 : 0;
  v.current = acting;
  // Each route depends on the other side's altitude class, so both sides have to be validated
  // before either route is chosen.
  ChooseRoute(acting, *other, 0);
  ChooseRoute(other, *acting, 1);
  acting->background_number = GetBackgroundNumber(acting->altitude_class, acting->terrain);
  other->background_number = GetBackgroundNumber(other->altitude_class, other->terrain);
  ResetSceneObjects();
  v.second_half = 0;
  CountSceneObjects(acting, other);
  ResetFrameCounter();
  // The window is created at 600 x 400, the size of the work bitmap, and only then moved to the
  // requested place and size.
  v.rect = ViewerRect{0, 0, 600, 400};
  ViewerContext& c = GetViewerContext();
  v.battle_shown = record != nullptr;
  const bool window = CreateRealFightWindow(c, GetAppInstance(), owner) != 0;
  if (window) MoveViewer(win::Rect{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
  char path[kPathBytes];
  BackgroundPath(false, acting->background_number, path);
  if (window) LoadBackgroundSurface(c, path);
  if (!window || !LoadBattleModels(c, acting, other)) {
    const int previous = ForceErrorBoxes();
    ReportRealFightMessage("ZRealFightOpen Error");
    RestoreErrorMode(previous);
    // Nobody may be there to close the viewer (the computer's turn): it closes itself, and its
    // end tells the owner as a finished battle does.
    if (window) {
      CloseRealFight();
    } else if (v.state != kViewerClosed) {
      // The window never came (a failed viewer window already told the owner as it went).
      v.state = kViewerClosed;
      RestoreSoundsAndMusic();
      NotifyRealFightEnd(owner);
    } else {
      RestoreSoundsAndMusic();
    }
    return 0;
  }
  BuildHalf(0, acting, 0);
  ViewerFrameSoundSlot() = 0;
  SetViewerSoundActive(1);
  // The timers are still off at this point; the battle starts to move with ResumeRealFight.
  return 1;
}

int ResumeRealFight() {
  Viewer& v = V();
  if (v.state == kViewerClosed) return 0;
  ResetFrameCounter();
  ResetPainterOrder(v.counts.n);
  RunViewerTimers(1);
  return 1;
}

// The counts come early because the painter order and BuildHalf read them, and the sides swap
// places in the call. The timers stay off while the background and objects are exchanged, so no
// timer frame is drawn from a half-built scene.
void StartSecondHalf() {
  Viewer& v = V();
  v.current = v.second;
  CountSceneObjects(v.second, v.first);
  RunViewerTimers(0);
  ResetFrameCounter();
  ResetPainterOrder(v.counts.n);
  SelectSpinList(2);
  ViewerContext& c = GetViewerContext();
  char path[kPathBytes];
  BackgroundPath(true, v.second->background_number, path);
  LoadBackgroundSurface(c, path);
  BuildHalf(2, v.second, 1);
  DrawBattleReport(1);
  // Sound set 14 belongs to this half's acting side, as LoadBattleModels laid it out.
  ViewerFrameSoundSlot() = 14;
  SetViewerSoundActive(1);
  RunViewerTimers(1);
}

int CloseRealFight() {
  Viewer& v = V();
  if (v.state != kViewerBattle) return 0;
  if (GetViewerContext().viewer_window != nullptr) {
    SetViewerSoundActive(0);
    RunViewerTimers(0);
    ReleaseBattleSoundSlots();
    FreeAnimations();
  }
  // Comes before CloseViewer because destroying the window notifies the owner, which then finds
  // its sound or music already back.
  RestoreSoundsAndMusic();
  return CloseViewer();
}

// ---- The viewer window --------------------------------------------------------------------------

int OpenRealFightViewer(ViewerContext& c, int model_number) {
  c.display_depth = GetPaletteDisplayDepth();
  FreeAllModelSlots();
  c.parts = EngineParts{};
  char path[kPathBytes];
  BuildReakBackPath("PALETTE.MBM", path);
  gdi::RgbQuad colors[256];
  if (!ReadBmpColorTable(path, colors)) {
    // Without the viewer palette the game's colours stand in, so that textures still show.
    ReportRealFightError("File Not Found ", path);
    std::memcpy(colors, GetGameColorTable(), sizeof colors);
  }
  // Copied field by field because the bitmap's colours store blue first and palette entries red
  // first.
  for (int i = 0; i < 256; ++i)
    c.palette_entries[i] = gdi::PaletteEntry{colors[i].red, colors[i].green, colors[i].blue, 0};
  RealizeViewerPalette(c, c.viewer_window, c.palette_entries);
  gdi::Hdc window_dc = win::GetDC(c.viewer_window);
  c.work_dc = gdi::CreateCompatibleDC(window_dc);
  c.work_bitmap = gdi::CreateCompatibleBitmap(window_dc, 600, 400);
  // The bitmap selected before is kept so that CloseRealFightViewer can put it back; GDI does not
  // delete a bitmap that is still selected into a device context.
  c.work_previous = gdi::SelectObject(c.work_dc, c.work_bitmap);
  gdi::SetStretchBltMode(c.work_dc, gdi::COLORONCOLOR);
  win::ReleaseDC(c.viewer_window, window_dc);
  // A failure from here on leaves the context and bitmap in c; CreateRealFightWindow then destroys
  // the window, and WM_DESTROY frees them.
  if (!CreateDirectDrawSurfaces(c)) return 0;
  InitPixelFormat(c);
  if (!LoadUnitModel(c, model_number, 0, 0, &GetSlotIndexRecord(0))) {
    ReportRealFightMessage("CreatePPPObject Error");
    return 0;
  }
  c.model_number = model_number;
  SelectSpinList(0);
  V().drawing = 1;
  return 1;
}

void CloseRealFightViewer(ViewerContext& c) {
  FreeAllModelSlots();
  if (c.work_dc != nullptr) {
    gdi::SelectObject(c.work_dc, c.work_previous);
    gdi::DeleteDC(c.work_dc);
  }
  if (c.work_bitmap != nullptr) gdi::DeleteObject(c.work_bitmap);
  c.work_dc = nullptr;
  c.work_bitmap = nullptr;
  c.work_previous = nullptr;
}

int CreateRealFightWindow(ViewerContext& c, win::Hinstance instance, win::Hwnd owner) {
  const ViewerRect r = V().rect;
  win::Hwnd w =
      win::CreateWindowEx(0, "ZelRealFightWC", "ZEL-RealFightViewr ver0.40", win::WS_CHILD, 0, 0,
                          r.width, r.height, owner, kViewerControlId, instance, nullptr);
  if (w == nullptr) return 0;
  // Stored before ShowWindow, since the window procedure acts on WM_SHOWWINDOW only for the window
  // in viewer_window. Messages sent during CreateWindowEx itself are thus not taken as the
  // viewer's own.
  c.viewer_window = w;
  c.owner_window = owner;
  win::ShowWindow(w, win::SW_SHOW);
  win::UpdateWindow(w);
  if (!OpenRealFightViewer(c, c.model_number)) {
    // WM_DESTROY runs inside this call: it frees what was made, sets the state to closed and
    // notifies the owner. The closed state is how ZRealFightOpen tells this failure from a window
    // that was never created.
    win::DestroyWindow(w);
    return 0;
  }
  return 1;
}

int RunViewerTimers(int on) {
  Viewer& v = V();
  win::Hwnd w = GetViewerContext().viewer_window;
  if (on == 1) {
    if (w != nullptr) {
      SetTimerOnce(v.frame_timer, w, TIMER_REALFIGHT_FRAME, kViewerTimerPeriod, nullptr);
      SetTimerOnce(v.sound_timer, w, TIMER_REALFIGHT_SOUND, kViewerTimerPeriod, nullptr);
    }
  } else {
    if (w != nullptr) {
      win::KillTimer(w, TIMER_REALFIGHT_FRAME);
      win::KillTimer(w, TIMER_REALFIGHT_SOUND);
    }
    v.frame_timer = v.sound_timer = 0;
  }
  v.drawing = on;
  return on;
}

int MoveViewer(const win::Rect& rect) {
  V().rect = ViewerRect{rect.left, rect.top, rect.Width(), rect.Height()};
  win::Hwnd w = GetViewerContext().viewer_window;
  if (w == nullptr) return 0;
  // No repaint is asked for, because the frame timer draws the picture and WM_PAINT does not.
  win::MoveWindow(w, rect.left, rect.top, rect.Width(), rect.Height(), false);
  return 1;
}

int CloseViewer() {
  ViewerContext& c = GetViewerContext();
  if (c.viewer_window == nullptr || !win::IsWindow(c.viewer_window)) return 0;
  DestroyViewerWindow(c);
  return 1;
}

void NotifyRealFightEnd(win::Hwnd owner) { SendMessageIfAny(owner, UM_REALFIGHT_CLOSED, 0, 0); }

win::LResult RealFightWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  ViewerContext& c = GetViewerContext();
  const bool ours = hwnd == c.viewer_window;
  switch (msg) {
    case win::WM_CREATE:
      return 0;
    case win::WM_PAINT:
      // Marking the area as valid stops Windows from sending WM_PAINT again and again; the frames
      // are drawn from the timer.
      win::ValidateRect(hwnd, nullptr);
      return 0;
    case win::WM_ERASEBKGND:
      return 1;
    case win::WM_SHOWWINDOW:
      if (wp != 0 && ours) {
        OpenViewerDebugWindows();
        if (V().state == kViewerBattle && V().battle_shown)
          OpenBattleReport(hwnd, -1, -1, V().record, 0, 0, 0);
      }
      return 0;
    case win::WM_TIMER:
      if (!ours) return 0;
      if (wp == TIMER_REALFIGHT_FRAME) {
        if (V().state == kViewerBattle)
          StepBattleFrame(c, V().counts.n);
        else if (V().state == kViewerModelView)
          DrawScreen(c);
        return 0;
      }
      if (wp == TIMER_REALFIGHT_SOUND) {
        PlayViewerFrameSound();
        return 0;
      }
      return win::DefWindowProc(hwnd, msg, wp, lp);
    case win::WM_KEYDOWN:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
      if (ours) SendMessageIfAny(c.owner_window, msg, wp, lp);
      return 0;
    case win::WM_PALETTECHANGED:
      // The window's own palette change is skipped, as answering it by realizing again could set
      // off an endless round of these messages.
      if (reinterpret_cast<win::Hwnd>(wp) != hwnd && ours) ReattachPalette(c);
      return 0;
    case win::WM_QUERYNEWPALETTE:
      if (ours) ReattachPalette(c);
      return 0;
    case win::WM_DESTROY: {
      if (!ours) return 0;
      // The timers stop before the models, bitmaps and surfaces that the frames draw with are
      // released.
      V().drawing = 0;
      win::KillTimer(hwnd, TIMER_REALFIGHT_FRAME);
      win::KillTimer(hwnd, TIMER_REALFIGHT_SOUND);
      V().frame_timer = V().sound_timer = 0;
      CloseRealFightViewer(c);
      ReleaseDirectDraw(c);
      if (V().battle_shown) CloseBattleReport();
      V().battle_shown = false;
      DestroyViewerDebugWindows();
      ClearFrameReentry();
      // The handle and the state are cleared before the owner hears of the end, so that it can
      // open another battle while handling the message.
      c.viewer_window = nullptr;
      V().state = kViewerClosed;
      NotifyRealFightEnd(c.owner_window);
      return 0;
    }
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

namespace {
const StateReset kRealfightViewerReset(ResetStage::kAreas, [] {
  ResetViewer();
  // The sound slot lives outside Viewer, so ResetViewer does not reach it and it is set back
  // separately.
  ViewerFrameSoundSlot() = 0xFFFF;
});
}  // namespace
