// The battle report window.
#include "realfight/battle_report.h"

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "model/troop.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "realfight/combat_side_pictures.h"
#include "realfight/troop_unit_picture.h"
#include "realfight/viewer.h"
#include "rules/combat_record.h"

namespace {

constexpr const char* kClass = "ZelRealFightInfoClass";
constexpr int kTextSize = 16;
constexpr int kTextStyle = 7;  // white
constexpr int kRowHeight = 48;
constexpr int kRowWidth = 300;

struct SidePlaces {
  int picture_x, name_x, level_x, class_x, corps_x, machines_x, facing;
};
// Index 0 is the attacker, index 1 the defender, as in the `troop`, `strength` and `losses` arrays
// of the report.
constexpr SidePlaces kPlaces[2] = {{12, 104, 262, 104, 168, kResultAttackerMachineX, 1},
                                   {548, 332, 492, 332, 396, kResultDefenderMachineX, 0}};

// The state of the one report there can be. A non-null `window` means it is open; the font and
// both bitmaps belong to it and are freed in WM_DESTROY. A negative `x` or `y` asks for the
// default place.
struct Report {
  win::Hwnd window = nullptr;
  CombatRecord* record = nullptr;
  int x = -1, y = -1;
  int active_half = 0;
  uint16_t troop[2] = {0xFFFF, 0xFFFF};
  int strength[2] = {};
  int losses[2] = {};
  gdi::Hfont font = nullptr;
  gdi::Hbitmap background = nullptr;
  gdi::Hbitmap back = nullptr;
  int width = 0, height = 0;
};

Report& R() {
  static Report report;
  return report;
}

// Falls back to country 1 when the side has no troop or the troop cannot be attached.
int CountryOf(uint16_t troop) {
  Troop t;
  return troop != 0xFFFF && t.Attach(troop) ? t.GetCountry() : 1;
}

void DrawTexts(gdi::Hdc dc, int side) {
  const SidePlaces& p = kPlaces[side];
  DrawCombatSideTexts(dc, R().troop[side],
                      {p.name_x, p.level_x, p.class_x, p.corps_x, kTextSize, kTextStyle});
}

void DrawMachines(gdi::Hdc dc, int side) {
  const uint16_t troop = R().troop[side];
  if (troop == 0xFFFF) return;
  const SidePlaces& p = kPlaces[side];
  DrawTroopUnitPicture(dc, p.picture_x, 8, troop);
  const int icon = CombatMapIconOf(troop), country = CountryOf(troop);
  // The full row is drawn first, then the lost machines over it from the first place on: with
  // strength 5 and 2 losses, places 0 and 1 are drawn a second time with the last argument 0.
  for (int j = 0; j < R().strength[side]; ++j)
    DrawCombatIcon(dc, p.machines_x + kResultMachineStep * j, kResultMachineY, icon, country,
                   p.facing, 1);
  for (int j = 0; j < R().losses[side]; ++j)
    DrawCombatIcon(dc, p.machines_x + kResultMachineStep * j, kResultMachineY, icon, country,
                   p.facing, 0);
}

// The half of the side that is not acting, darkened by the stipple ANDed over it.
void Shade(gdi::Hdc dc, int half) {
  // A negative half leaves both sides unshaded.
  if (half < 0) return;
  if (GetRealFightMode() == kOpenSwapped) half = 1 - half;
  gdi::Hbitmap stipple = LoadBitmapResource(R().window, kBattleReportStipple);
  gdi::Bitmap info;
  if (stipple == nullptr || !gdi::GetObject(stipple, &info) || info.bmWidth <= 0 ||
      info.bmHeight <= 0) {
    if (stipple != nullptr) gdi::DeleteObject(stipple);
    return;
  }
  gdi::Hdc tile = gdi::CreateCompatibleDC(dc);
  gdi::Hgdiobj old = gdi::SelectObject(tile, stipple);
  // `half` is the acting one, so the other gets darkened: at a width of 640, half 0 shades x from
  // 320 to 640 and half 1 shades 0 to 320.
  const int left = half == 0 ? R().width / 2 : 0;
  const int right = half == 0 ? R().width : R().width / 2;
  // The stipple is laid as tiles; the last column is cut at `right` so that it does not spill into
  // the acting half.
  for (int y = 0; y < R().height; y += info.bmHeight)
    for (int x = left; x < right; x += info.bmWidth)
      gdi::BitBlt(dc, x, y, std::min(info.bmWidth, right - x), info.bmHeight, tile, 0, 0,
                  gdi::SRCAND);
  // The stipple must be out of the DC before it is deleted, as GDI does not delete a bitmap that
  // is still selected.
  gdi::SelectObject(tile, old);
  gdi::DeleteDC(tile);
  gdi::DeleteObject(stipple);
}

// Rebuilds the whole picture in the back bitmap, which WM_PAINT then merely copies. Starting from
// the background each time keeps the shading of an earlier call from adding up.
void Compose() {
  Report& r = R();
  if (r.window == nullptr || r.back == nullptr) return;
  Canvas canvas;
  gdi::Hdc dc = canvas.BeginMemoryDc(r.window, r.back);
  canvas.CopyBitmap(r.background, 0, 0, r.width, r.height);
  gdi::Hgdiobj old_font = gdi::SelectObject(dc, r.font);
  SelectGamePalette(dc);
  for (int side = 0; side < 2; ++side) DrawTexts(dc, side);
  for (int side = 0; side < 2; ++side) DrawMachines(dc, side);
  // Shading comes last so that it covers the texts and machines too.
  Shade(dc, r.active_half);
  if (old_font != nullptr) gdi::SelectObject(dc, old_font);
  canvas.EndMemoryDc(r.window);
  win::InvalidateRect(r.window, nullptr, false);
  // Paints at once instead of waiting for the message loop to get to WM_PAINT.
  win::UpdateWindow(r.window);
}

void OnCreate(win::Hwnd w) {
  Report& r = R();
  // Set here because CreateWindowEx has not returned yet, and the messages that follow compare
  // their window with it.
  r.window = w;
  LoadCombatIcons();
  SetWindowTitle(w, "戦闘報告");
  r.font = CreateFixedFont(16);
  r.background = LoadBitmapResource(w, kBattleReportBackground);
  gdi::Bitmap info;
  if (r.background != nullptr && gdi::GetObject(r.background, &info)) {
    r.width = info.bmWidth;
    r.height = info.bmHeight;
  }
  const int screen_w = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int screen_h = win::GetSystemMetrics(win::SM_CYSCREEN);
  const int x = r.x >= 0 ? r.x : (screen_w - r.width) / 2;
  // By default the report sits right above a viewer centred on the screen: with a screen height of
  // 768, a viewer of 400 and a report of 120, y is 184 - 120 = 64. A report too tall for that gap
  // starts at the top edge.
  int y = r.y >= 0 ? r.y : (screen_h - GetViewerRect().height) / 2 - r.height;
  if (y < 0) y = 0;
  win::MoveWindow(w, x, y, r.width, r.height, false);
  // Made only now, as its size is that of the background read above.
  r.back = Canvas::CreateWindowDdb(w, r.width, r.height, GetGameColorTable());
}

win::LResult ReportProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  Report& r = R();
  switch (msg) {
    case win::WM_CREATE:
      OnCreate(hwnd);
      return 0;
    case win::WM_SHOWWINDOW:
      // The first picture is composed here, once WM_CREATE has made the bitmaps; hiding the window
      // composes nothing.
      if (wp != 0 && hwnd == r.window) Compose();
      return 0;
    case win::WM_PAINT: {
      win::PaintStruct ps;
      gdi::Hdc dc = BeginPalettePaint(hwnd, &ps);
      if (hwnd == r.window && r.back != nullptr) {
        Canvas canvas;
        canvas.SetDc(dc);
        canvas.CopyBitmap(r.back, 0, 0, r.width, r.height);
      }
      EndPalettePaint(hwnd, &ps);
      return 0;
    }
    case win::WM_DESTROY:
      // Only the window the report belongs to may free its resources.
      if (hwnd != r.window) return 0;
      if (r.font != nullptr) gdi::DeleteObject(r.font);
      if (r.back != nullptr) gdi::DeleteObject(r.back);
      if (r.background != nullptr) gdi::DeleteObject(r.background);
      FreeCombatIcons();
      r = Report{};
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

int RegisterBattleReportClass(win::Hinstance instance) {
  win::WndClass wc;
  wc.lpfnWndProc = ReportProc;
  wc.hInstance = instance;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.lpszClassName = kClass;
  return win::RegisterClass(wc) != 0;
}

void OpenBattleReport(win::Hwnd viewer, int x, int y, CombatRecord* record, int, int,
                      int active_half) {
  // A second report is refused while one is open; the open one keeps its state.
  if (record == nullptr || R().window != nullptr) return;
  Report& r = R();
  r.x = x;
  r.y = y;
  r.record = record;
  r.active_half = active_half;
  r.losses[0] = r.losses[1] = 0;
  r.troop[0] = record->GetAttacker();
  // Only the first defender is shown.
  r.troop[1] = record->GetDefender(0);
  for (int side = 0; side < 2; ++side) {
    Troop t;
    r.strength[side] = r.troop[side] != 0xFFFF && t.Attach(r.troop[side]) ? t.GetStrength() : 0;
    // The row holds at most 10 machines, which also caps the losses that can be marked.
    if (r.strength[side] > 10) r.strength[side] = 10;
  }
  // The state above must be filled before this call, since creating the window already places it
  // and draws from that state. The 640 by 300 given here is replaced in OnCreate by the size of
  // the background.
  win::CreateWindowEx(win::WS_EX_TOOLWINDOW, kClass, "RealFightInfomation",
                      win::WS_POPUP | win::WS_VISIBLE, 0, 0, 640, 300, viewer, nullptr,
                      GetAppInstance(), nullptr);
}

void DrawBattleReport(int active_half) {
  if (R().window == nullptr) return;
  R().active_half = active_half;
  // The shading is part of the back bitmap, so a change of the acting half needs the whole picture
  // again.
  Compose();
}

// Marks one more machine of the side as lost, drawing just that icon into the back bitmap rather
// than composing everything. Does nothing when no report is open, the side is not 0 or 1, or all
// its machines are already lost.
void AddBattleReportLoss(int side) {
  Report& r = R();
  if (r.window == nullptr || side < 0 || side > 1 || r.losses[side] >= r.strength[side]) return;
  const SidePlaces& p = kPlaces[side];
  // The count before this loss is the place of the icon: after 2 losses the third goes to place 2.
  const int x = p.machines_x + kResultMachineStep * r.losses[side];
  Canvas canvas;
  gdi::Hdc dc = canvas.BeginMemoryDc(r.window, r.back);
  DrawCombatIcon(dc, x, kResultMachineY, CombatMapIconOf(r.troop[side]), CountryOf(r.troop[side]),
                 p.facing, 0);
  canvas.EndMemoryDc(r.window);
  // Counted as well as drawn, so that the next Compose shows the loss again.
  ++r.losses[side];
  const win::Rect row{p.machines_x, kResultMachineY, p.machines_x + kRowWidth,
                      kResultMachineY + kRowHeight};
  win::InvalidateRect(r.window, &row, false);
  win::UpdateWindow(r.window);
}

void CloseBattleReport() {
  // WM_DESTROY frees the font and bitmaps while their handles are still in the state, so this has
  // to come before the reset below.
  if (R().window != nullptr) win::DestroyWindow(R().window);
  R() = Report{};
}

win::Hwnd GetBattleReportWindow() { return R().window; }
// Answers 0 for a side other than 0 or 1, and after the report has closed.
int GetBattleReportLosses(int side) { return side >= 0 && side < 2 ? R().losses[side] : 0; }
void ResetBattleReport() { R() = Report{}; }

namespace {
const StateReset kRealfightBattleReportReset(ResetStage::kAreas, ResetBattleReport);
}  // namespace
