// The terrain window and the terrain details. The terrain window draws the hex's chip into its
// background, so that every blink step restores the chip area from it under the cursor frame;
// the details are redrawn whole for each weapon they are asked about.
#include "info/terrain_windows.h"

#include <cstdio>

#include "core/app_timer_slot.h"
#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/details_window.h"
#include "core/options.h"
#include "core/settings.h"
#include "core/window_registry.h"
#include "info/info_kit.h"
#include "info/info_window_updates.h"
#include "info/troop_window.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/center_window.h"
#include "ui/window_snapping.h"

using terrain_windows::DetailValueText;
using terrain_windows::IconCell;
using terrain_windows::kChipArea;
using terrain_windows::kDetailsCloseStrip;
using terrain_windows::KindIndex;
using terrain_windows::kLFDetailsCellTable;

namespace {

constexpr int kPlacement = 19;
constexpr uint32_t kBlinkMs = 300;
constexpr int kChipW = 76, kChipH = 44;
constexpr int kIconW = 68, kIconH = 28;
constexpr int kVictoryFrameY = 132;
// Kinds from 20 up, that is classes 21 to 25 and the victory kind 25, have the name passed with
// the update written over their icon.
constexpr int kBuildingKind = 20;

// State of the terrain window. An update draws the chip into background and the icon and texts
// into back; a blink step then copies the chip area from background to back and puts a cursor
// frame over it.
struct LandForm {
  Picture background;  // "basic2.bmp", with the chip of the last update drawn in
  Picture original;    // "basic2.bmp" as loaded: the empty chip area of a class without a chip
  Picture back;
  Picture chips;  // "Chikei1.bmp"
  Picture icons;  // "Basi2_bt.bmp": kind icons and cursor frames
  int victory = 0;
  // The phase the next blink step draws: 0, 1 or 2.
  int phase = 0;
};
LandForm g_land;

struct Details {
  Picture background;  // "Table6.bmp"
  Picture back;
};
Details g_details;

bool IsValidClass(int c) { return c >= 1 && c <= 25; }

// A placement kept from a larger desktop, or the low default corner on a narrow one, can put
// the window past the bottom or right of the operation's client area: shown, it is moved back
// inside, as far as its size allows.
void KeepInsideClient(win::Hwnd hwnd) {
  win::Hwnd client = win::GetParent(hwnd);
  if (client == nullptr) return;
  win::Rect area{}, r{};
  win::GetClientRect(client, &area);
  win::GetWindowRect(hwnd, &r);
  win::Point corner{r.left, r.top};
  // GetWindowRect gives screen coordinates, while SetWindowPos places a child window in its
  // parent's client coordinates.
  win::ScreenToClient(client, &corner);
  const int w = r.right - r.left, h = r.bottom - r.top;
  int x = corner.x, y = corner.y;
  // In an area 640 wide, a window 200 wide at x 500 would end at 700, so it moves to 440. The
  // tests against 0 come last, so a window larger than the area keeps its top left corner in view.
  if (x + w > area.right) x = area.right - w;
  if (y + h > area.bottom) y = area.bottom - h;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x != corner.x || y != corner.y)
    win::SetWindowPos(hwnd, nullptr, x, y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

// The program's timer procedure sends each tick on as UM_LANDFORM_BLINK; before the program has
// set it, the tick arrives as WM_TIMER and is taken the same way.
void StartLandFormBlink(win::Hwnd hwnd) {
  win::SetTimer(hwnd, TIMER_LANDFORM_BLINK, kBlinkMs, GetAppTimerProc());
}

// Takes the terrain class from the high word of wp, the victory mark from the low word and the
// building name from lp: wp 0x00150001 is class 21 with mark 1. The name is read through the
// pointer, so it must stay valid until the handler returns.
void UpdateLandFormWindow(win::Hwnd hwnd, win::WParam wp, win::LParam lp) {
  DibPicture* back = g_land.back.get();
  DibPicture* background = g_land.background.get();
  if (back == nullptr) return;
  const int c = static_cast<int>((wp >> 16) & 0xFFFF);
  g_land.victory = static_cast<int>(wp & 0xFFFF);
  // The chip goes into the background; the next blink step brings it to the window.
  if (IsValidClass(c))
    BlitKeyed(background, 12, 12, kChipW, kChipH, g_land.chips.get(), kChipW * ((c - 1) / 5),
              kChipH * ((c - 1) % 5), SPRITE_KEY_INDEX);
  else
    CopyPictureArea(background, 12, 12, kChipW, kChipH, g_land.original.get(), 12, 12);
  const int k = KindIndex(c, g_land.victory);
  const int m = IconCell(k);
  // Icons stand in columns of eight, right of the 76 pixel wide cursor frames. Class 5 is kind 4
  // and cell 10, so its icon is at 144, 56.
  BlitKeyed(back, 16, 60, kIconW, kIconH, g_land.icons.get(), 76 + kIconW * (m / 8),
            kIconH * (m % 8), SPRITE_KEY_INDEX);
  if (k >= kBuildingKind) {
    const char* name = lp != 0 ? reinterpret_cast<const char*>(lp) : "";
    PictureText(hwnd, back, name, {20, 64, 81, 75}, 0, 12, kGothic, 0, kCentre);
    RedrawArea(hwnd, 16, 60, 84, 88);
  }
  // The old percentage is erased before the troop is looked up, so none is left standing when no
  // troop is selected.
  BlitKeyed(back, 16, 111, 60, 20, background, 16, 111, SPRITE_KEY_INDEX);
  const int troop_index = troop_window::GetSelectedTroop();
  if (troop_index == -1) return;
  Troop t;
  Weapon w;
  if (t.Attach(troop_index) && w.Attach(t.GetWeaponId())) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", w.GetTerrainDefence(c));
    PictureText(hwnd, back, text, {20, 112, 79, 131}, 0, 18, kGothic, 1, kCentre);
  }
  if (Options().GetSysAnm() == 0) RedrawWhole(hwnd);
}

// Draws one step of the cursor and redraws the window. It does nothing while the frame window is
// not the active one, so the cursor stands still then. With animation the phases run 0, 1, 2 and
// back to 0; without it the phase rests at 0, after finishing a cycle already begun.
void StepLandFormBlink(win::Hwnd hwnd) {
  win::Hwnd frame = PeekFrameWindow();
  if (frame == nullptr || win::GetActiveWindow() != frame || g_land.back == nullptr) return;
  DibPicture* back = g_land.back.get();
  DibPicture* frames = g_land.icons.get();
  // Removes the frame of the step before and brings in a chip drawn by an update since then.
  BlitKeyed(back, 12, 12, kChipW, kChipH, g_land.background.get(), 12, 12, SPRITE_KEY_INDEX);
  const bool animated = Options().GetSysAnm() != 0;
  switch (g_land.phase) {
    case 0:
      BlitKeyed(back, 12, 12, kChipW, kChipH, frames, 0, 0, 0);
      if (animated)
        g_land.phase = 1;
      else if (g_land.victory == 1)
        BlitKeyed(back, 12, 12, kChipW, kChipH, frames, 0, kVictoryFrameY, 0);
      break;
    case 1:
      BlitKeyed(back, 12, 12, kChipW, kChipH, frames, 0, 44, 0);
      g_land.phase = 2;
      break;
    default:
      BlitKeyed(back, 12, 12, kChipW, kChipH, frames, 0, 88, 0);
      if (g_land.victory == 1)
        BlitKeyed(back, 12, 12, kChipW, kChipH, frames, 0, kVictoryFrameY, 0);
      g_land.phase = 0;
      break;
  }
  RedrawWhole(hwnd);
}

win::LResult OnLandFormCreate(win::Hwnd hwnd) {
  if (CreateWithPictures(hwnd, "basic2.bmp", &g_land.background, &g_land.back) != 0) return -1;
  // Loaded a second time because updates draw into the first copy.
  g_land.original = LoadDataPicture("basic2.bmp");
  g_land.chips = LoadDataPicture("Chikei1.bmp");
  g_land.icons = LoadDataPicture("Basi2_bt.bmp");
  RestoreWindowPlacement(hwnd, kPlacement, 1);
  return 0;
}

win::LResult OnLFDetailsCreate(win::Hwnd hwnd) {
  return CreateWithPictures(hwnd, "Table6.bmp", &g_details.background, &g_details.back);
}

// Redraws the whole table for one weapon, then centres and shows the window. An unknown weapon
// gets 0 everywhere, which DetailValueText writes as a dash.
void UpdateLFDetailsWindow(win::Hwnd hwnd, int weapon) {
  DibPicture* back = g_details.back.get();
  if (back == nullptr) return;
  CopyWholePicture(back, g_details.background.get());
  {
    // The full copy above wiped the close strip. Its 40 by 304 pixels at 600, 100 match
    // kDetailsCloseStrip.
    Picture strip = LoadDataPicture("Tabl_bt3.bmp");
    BlitKeyed(back, 600, 100, 40, 304, strip.get(), 0, 0, SPRITE_KEY_INDEX);
  }
  Weapon w;
  const bool known = w.Attach(weapon) != 0;
  for (int c = 1; c <= 25; ++c) {
    const int cell = kLFDetailsCellTable[c - 1];
    // Cells are 120 by 80 pixels, five to a row: class 4 has cell 12, so its corner is at 240,
    // 160.
    const int x = 120 * (cell % 5), y = 80 * (cell / 5);
    char text[16];
    PictureText(hwnd, back, DetailValueText(known ? w.GetMoveCost(c) : 0, text, sizeof text),
                {x + 90, y + 32, x + 109, y + 47}, 0, 16, kGothic, 1, kCentre);
    PictureText(hwnd, back, DetailValueText(known ? w.GetTerrainDefence(c) : 0, text, sizeof text),
                {x + 90, y + 56, x + 109, y + 71}, 0, 16, kGothic, 1, kCentre);
  }
  CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
  RedrawWhole(hwnd);
}

}  // namespace

win::LResult LandFormWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  GetFrameWindow();
  switch (msg) {
    case win::WM_CREATE:
      return OnLandFormCreate(hwnd);
    case win::WM_DESTROY:
      // The timer is stopped first, so that it sends no more ticks to a window whose pictures are
      // about to go.
      win::KillTimer(hwnd, TIMER_LANDFORM_BLINK);
      win::ResetAfterWindowCalls(hwnd, &g_land);
      return 0;
    case win::WM_MOVE:
      SnapWindowToNeighbours(hwnd, lp);
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_land.back.get());
      return 0;
    case win::WM_SHOWWINDOW:
      // wp is nonzero when the window is being shown. The blink timer runs only while the window
      // is visible, and hiding it on WM_CLOSE comes through here as well.
      if (wp != 0) {
        KeepInsideClient(hwnd);
        StartLandFormBlink(hwnd);
      } else {
        win::KillTimer(hwnd, TIMER_LANDFORM_BLINK);
      }
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
    case win::WM_CLOSE:
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      return BodyHitTest(hwnd, lp, {kChipArea});
    case UM_LANDFORM_UPDATE:
      UpdateLandFormWindow(hwnd, wp, lp);
      return 0;
    case UM_LANDFORM_BLINK:
      StepLandFormBlink(hwnd);
      return 0;
    case win::WM_TIMER:
      if (wp == TIMER_LANDFORM_BLINK) StepLandFormBlink(hwnd);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

win::LResult LFDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnLFDetailsCreate(hwnd);
    case win::WM_DESTROY:
      win::ResetAfterWindowCalls(hwnd, &g_details);
      return 0;
    default: {
      // Refers to the Picture variable itself, so it stays valid when the window is created again
      // with new pictures.
      static const DetailsWindowKind kKind{
          &g_details.back,     kDetailsCloseStrip,   "Tabl_bt3.bmp", 40, 0,
          UM_LFDETAILS_UPDATE, UpdateLFDetailsWindow};
      return DetailsWindowMessage(kKind, hwnd, msg, wp, lp);
    }
  }
}

void RepaintLandFormWindow(win::Hwnd window) { CopyPictureToClient(window, g_land.back.get()); }

// The victory mark is tested first and so wins over any class, even an invalid one.
int terrain_windows::KindIndex(int terrain_class, int victory_mark) {
  if (victory_mark == 1) return 25;
  return IsValidClass(terrain_class) ? terrain_class - 1 : -1;
}

int terrain_windows::IconCell(int kind) {
  return kind >= 0 && kind <= 25 ? kLandFormIconTable[kind] : 0;
}

namespace terrain_windows {
int GetLandFormBlinkPhase() { return g_land.phase; }
}  // namespace terrain_windows

// The result is either a fixed text or out, which is written only for values outside 0 to 9.
// Callers must use the returned pointer, not out, and must do so before reusing the buffer.
const char* terrain_windows::DetailValueText(int value, char* out, int out_size) {
  if (value == 0) return "－";
  if (value >= 1 && value <= 9) return FullWidthDigit(value);
  std::snprintf(out, static_cast<size_t>(out_size), "%d", value);
  return out;
}

// The pictures are kept, so an open window can still paint.
void ResetTerrainWindows() {
  g_land.phase = 0;
  g_land.victory = 0;
}

namespace {
const StateReset kInfoTerrainWindowsReset(ResetStage::kAreas, ResetTerrainWindows);
}  // namespace
