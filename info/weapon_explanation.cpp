/*
 * Shows one weapon in a modal dialog by composing its pictures, name and text on a back surface,
 * which WM_PAINT copies to the window; the turning model is handed to the shared viewer. The
 * weapon number waits in g_weapon until WM_INITDIALOG builds the single g_dialog from it, and
 * WM_DESTROY empties that again. Mouse presses are tested against fixed areas, and a release over
 * the pressed button becomes a WM_COMMAND, which scrolls or ends the dialog. Drawing helpers
 * change the back surface first and then mark the same area for painting.
 */
#include "info/weapon_explanation.h"

#include <algorithm>
#include <cstring>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "core/window_registry.h"
#include "info/explanation_file.h"
#include "info/launcher_services.h"
#include "media/bitmap_file.h"
#include "media/canvas.h"
#include "media/fonts.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "realfight/model_view.h"
#include "resources/list_templates.h"

namespace {

constexpr gdi::ColorRef kWhite = gdi::Rgb(255, 255, 255);
// The text strip holds exactly the shown lines: 4 lines of 20 pixels make its height of 80.
constexpr int kTextTop = 280, kTextHeight = 80, kTextX = 26, kLinePitch = 20, kShownLines = 4;
constexpr win::Rect kUp{504, 260, 532, 276};
constexpr win::Rect kDown{504, 360, 532, 376};
constexpr int kCloseLeft = 560;

// The state of the one open dialog. It owns its font and pictures, so assigning an empty Dialog
// releases them, and a null window means that no dialog is open.
struct Dialog {
  win::Hwnd window = nullptr;
  int weapon = 0;
  gdi::Object font, background, buttons, back;
  int width = 0, height = 0;
  int lines = 0;
  // Index of the top line shown; scrolling keeps it at 0 or above and stops it once four or fewer
  // lines remain from it.
  int first = 0;
  int close_state = 0, up_state = 0, down_state = 0;
  int name_x = 0;
};

int g_weapon = 0;
Dialog g_dialog;

bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A piece of a picture onto the back surface, plain or leaving out its black pixels.
void CopyToBack(Dialog& d, gdi::Hbitmap picture, int x, int y, int sx, int sy, int w, int h,
                bool masked) {
  // Without a back surface or a picture the copy is skipped, so a missing bitmap file costs its
  // image but not the dialog.
  if (!d.back || picture == nullptr) return;
  Canvas canvas;
  canvas.BeginMemoryDc(d.window, d.back.get());
  if (masked)
    canvas.DrawMaskedBitmap(x, y, picture, sx, sy, w, h);
  else
    canvas.CopyBitmapRect(x, y, picture, sx, sy, w, h);
  canvas.EndMemoryDc(d.window);
}

void Repaint(Dialog& d, int x, int y, int w, int h) { InvalidateArea(d.window, x, y, w, h, 0); }

void DrawClose(Dialog& d) {
  // The button states lie side by side in the picture, 40 pixels apart: pressed (1) is copied from
  // x 40.
  CopyToBack(d, d.buttons.get(), kCloseLeft, 0, 40 * d.close_state, 0, 40, 400, true);
  Repaint(d, kCloseLeft, 0, 40, 400);
}

void DrawScrollButtons(Dialog& d) {
  // Up images are in the picture's row at y 400, down images in the one at 416, with 28 pixels per
  // state: a disabled button (2) comes from x 56.
  CopyToBack(d, d.buttons.get(), kUp.left, kUp.top, 28 * d.up_state, 400, 28, 16, true);
  CopyToBack(d, d.buttons.get(), kDown.left, kDown.top, 28 * d.down_state, 416, 28, 16, true);
  Repaint(d, kUp.left, kUp.top, kUp.Width(), kUp.Height());
  Repaint(d, kDown.left, kDown.top, kDown.Width(), kDown.Height());
}

// Up is off at the first line, down when four lines or fewer are left.
void FollowScrollPosition(Dialog& d) {
  // With 10 lines, down goes off at first = 6, because 10 - 6 = 4 lines are already all on view.
  d.up_state = d.first == 0 ? 2 : 0;
  d.down_state = d.lines - d.first <= kShownLines ? 2 : 0;
}

void DrawTextArea(Dialog& d) {
  // Putting the background strip back first wipes the lines drawn before; otherwise scrolled text
  // would pile up on the old.
  CopyToBack(d, d.background.get(), 0, kTextTop, 0, kTextTop, d.width, kTextHeight, false);
  if (d.back) {
    Canvas canvas;
    const gdi::Hdc dc = canvas.BeginMemoryDc(d.window, d.back.get());
    DrawExplanationLines(dc, kTextX, kTextTop, d.first, std::min(d.lines - d.first, kShownLines),
                         kLinePitch, d.font.get(), kWhite);
    canvas.EndMemoryDc(d.window);
  }
  Repaint(d, 16, kTextTop, d.width, kTextHeight);
  DrawScrollButtons(d);
}

void DrawName(Dialog& d) {
  Weapon w;
  if (!w.Attach(d.weapon)) return;
  const char* name = TrimTrailingSpaces(w.GetName());
  // The fewer bytes the name has, the further right it starts, 6 pixels for each byte short of 24:
  // a 10-byte name gives p = 14 and x = 168 + 84 = 252. An empty name (p = 24) and one longer than
  // 24 bytes both start at 168.
  const int p = 24 - static_cast<int>(std::strlen(name));
  d.name_x = 168 + 6 * (p >= 0 && p <= 23 ? p : 0);
  Canvas canvas;
  canvas.BeginMemoryDc(d.window, d.back.get());
  canvas.BeginText(kWhite, d.font.get());
  canvas.DrawText(d.name_x, 256, name);
  canvas.EndText();
  canvas.EndMemoryDc(d.window);
}

// The record of the weapon in "unitpara.dat": 1 with its lines counted and its text copied.
bool LoadExplanation(Dialog& d) {
  char path[kPathBytes];
  if (!LoadExplanationFile(MakeDataPath("unitpara.dat", path))) return false;
  // Records are numbered from 1 and weapons from 0, so weapon 0 looks up record 1. A record
  // without lines counts as a failure, like an unreadable file.
  d.lines = FindExplanation(static_cast<uint16_t>(d.weapon + 1));
  return d.lines > 0;
}

// The viewer panel: the weapon's model from its pose, the camera of record -1, turning.
bool OpenModelPanel(Dialog& d) {
  // Each refusal returns false with the cleanup left to OnDestroy, which runs once the caller has
  // ended the dialog.
  if (!OpenModelView(d.window)) return false;
  int32_t pose[6], spin[6], camera[6], unused[6];
  ReadUnitComRecord(d.weapon, pose, spin);
  MoveViewer({20, 38, 20 + 520, 38 + 196});
  if (!ShowModelNumber(d.weapon)) return false;
  char path[kPathBytes];
  SetViewerBackground(MakeDataPath("CmtBack.bmp", path));
  ReadUnitComRecord(-1, camera, unused);
  SetModelCamera(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5]);
  SetModelPose(pose[0], pose[1], pose[2], pose[3], pose[4], pose[5]);
  RunViewerTimers(1);
  SetModelSpin(spin);
  StartModelSpin();
  return true;
}

intptr_t OnInitDialog(win::Hwnd dialog) {
  // Starting from an empty state and setting the window at once lets the dialog procedure accept
  // the messages that the resizing below sends.
  g_dialog = Dialog{};
  Dialog& d = g_dialog;
  d.window = dialog;
  d.weapon = g_weapon;
  win::SetWindowText(dialog, "兵器解説");
  d.font.Reset(CreateFixedFont(16));
  char path[kPathBytes];
  d.background.Reset(LoadBitmapPath(dialog, MakeDataPath("heiki1.bmp", path)));
  d.buttons.Reset(LoadBitmapPath(dialog, MakeDataPath("heiki_bt.bmp", path)));
  gdi::Bitmap size;
  if (d.background && gdi::GetObject(d.background.get(), &size) != 0) {
    d.width = size.bmWidth;
    d.height = size.bmHeight;
  } else {
    win::Rect r;
    win::GetClientRect(dialog, &r);
    d.width = r.Width();
    d.height = r.Height();
  }
  // Size first, position second: the centring offset is asked for when the dialog already has its
  // final size, and the back surface is made after both.
  win::SetWindowPos(dialog, nullptr, 0, 0, d.width, d.height,
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  const win::Point offset = CenterOffsetInFrame(dialog);
  win::Point origin{0, 0};
  if (win::Hwnd frame = PeekFrameWindow()) win::ClientToScreen(frame, &origin);
  win::SetWindowPos(dialog, nullptr, origin.x + offset.x, origin.y + offset.y, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  d.back.Reset(Canvas::CreateClientDdb(dialog, GetGameColorTable()));
  CopyToBack(d, d.background.get(), 0, 0, 0, 0, d.width, d.height, false);

  // The text is tried first, so a weapon without an explanation never opens the viewer. Ending the
  // dialog during WM_INITDIALOG closes it before it is shown.
  if (!LoadExplanation(d) || !OpenModelPanel(d)) {
    win::EndDialog(dialog, kExplanationClosed);
    return 1;
  }
  d.first = 0;
  DrawName(d);
  DrawTextArea(d);
  d.close_state = 0;
  d.up_state = 2;
  d.down_state = d.lines > kShownLines ? 0 : 2;
  DrawClose(d);
  DrawScrollButtons(d);
  PlaySoundEffect(49);
  return 1;
}

void OnButtonDown(Dialog& d, int x, int y) {
  // A disabled button falls through to the last branch and stays silent. An accepted press
  // captures the mouse, so the release arrives even when the pointer has left the dialog.
  if (x >= kCloseLeft && d.close_state != 2) {
    d.close_state = 1;
    DrawClose(d);
  } else if (Inside(kUp, x, y) && d.up_state != 2) {
    d.up_state = 1;
    DrawScrollButtons(d);
  } else if (Inside(kDown, x, y) && d.down_state != 2) {
    d.down_state = 1;
    DrawScrollButtons(d);
  } else {
    return;
  }
  win::SetCapture(d.window);
  PlaySoundEffect(42);
}

void OnButtonUp(Dialog& d, int x, int y) {
  // Kept as a copy, since d refers to g_dialog and its window is cleared if a command below leads
  // to OnDestroy.
  const win::Hwnd dialog = d.window;
  if (x >= kCloseLeft && x < 600 && y >= 0 && y < 400 && d.close_state == 1) {
    win::SendMessage(dialog, win::WM_COMMAND, 1, 0);
  } else if (Inside(kUp, x, y) && d.up_state == 1) {
    d.up_state = 0;
    win::SendMessage(dialog, win::WM_COMMAND, kExplanationLineUp, 0);
  } else if (Inside(kDown, x, y) && d.down_state == 1) {
    d.down_state = 0;
    win::SendMessage(dialog, win::WM_COMMAND, kExplanationLineDown, 0);
  }
  // The command may have destroyed the dialog; its surfaces are then gone and nothing may be
  // drawn.
  if (g_dialog.window != dialog) return;
  if (win::GetCapture() == dialog) win::ReleaseCapture();
  d.close_state = 0;
  DrawClose(d);
  // Recomputed instead of set to normal, so a button that has just reached its end stays off: with
  // 5 lines, one step down gives 5 - 1 = 4 and disables down.
  FollowScrollPosition(d);
  DrawScrollButtons(d);
}

void OnCommand(Dialog& d, int id) {
  switch (id) {
    case 1:
    case 2:
    case 306:
      win::EndDialog(d.window, kExplanationClosed);
      return;
    case 300:
    case 301:
    case 302:
    case 304:
      win::EndDialog(d.window, id - 300);
      return;
    case kExplanationLineDown:
    case kExplanationLineUp:
      // The limits are tested here too, so the command stays in range whoever sends it: with 6
      // lines, first stops at 2.
      if (id == kExplanationLineDown && d.lines - d.first > kShownLines) ++d.first;
      if (id == kExplanationLineUp && d.first > 0) --d.first;
      FollowScrollPosition(d);
      DrawTextArea(d);
      return;
    default:
      DrawTextArea(d);
      return;
  }
}

void OnDestroy() {
  CloseViewer();
  FreeExplanationReader();
  g_dialog = Dialog{};
}

}  // namespace

intptr_t ShowWeaponExplanation(win::Hwnd owner, int weapon) {
  // The weapon travels through this variable because the dialog parameter passed below is 0.
  g_weapon = weapon;
  return win::DialogBoxParam(GetAppInstance(), IDD_VIEWER_HOST, owner, WeaponExplanationDialogProc,
                             0);
}

intptr_t WeaponExplanationDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp,
                                     win::LParam lp) {
  // Handled before the window check, as g_dialog does not know the window until this message has
  // run.
  if (msg == win::WM_INITDIALOG) return OnInitDialog(dialog);
  if (g_dialog.window != dialog) return 0;
  Dialog& d = g_dialog;
  // Read as signed: while the mouse is captured, a point left of or above the dialog has negative
  // coordinates, so 0xFFFF must become -1.
  const int x = static_cast<int16_t>(win::LoWord(static_cast<uintptr_t>(lp)));
  const int y = static_cast<int16_t>(win::HiWord(static_cast<uintptr_t>(lp)));
  switch (msg) {
    case win::WM_PAINT: {
      win::PaintStruct ps;
      // BeginPaint and EndPaint run even without a back surface, since they validate the window;
      // otherwise WM_PAINT would keep coming.
      const gdi::Hdc dc = win::BeginPaint(dialog, &ps);
      if (d.back) {
        gdi::MemoryDc memory(dc);
        gdi::Selection picked(memory.get(), d.back.get());
        SelectGamePalette(dc);
        gdi::BitBlt(dc, 0, 0, d.width, d.height, memory.get(), 0, 0, gdi::SRCCOPY);
      }
      win::EndPaint(dialog, &ps);
      return 1;
    }
    case win::WM_ERASEBKGND:
      // Claims the erasing as done, because the paint covers the client area from the back surface
      // and a separate erase would flicker.
      return 1;
    case win::WM_LBUTTONDOWN:
      OnButtonDown(d, x, y);
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(d, x, y);
      return 1;
    case win::WM_COMMAND:
      OnCommand(d, win::LoWord(wp));
      return 1;
    case win::WM_DESTROY:
      OnDestroy();
      return 1;
    default:
      return 0;
  }
}

ExplanationView GetExplanationView() {
  const Dialog& d = g_dialog;
  if (d.window == nullptr) return {};
  return {d.lines, d.first, d.close_state, d.up_state, d.down_state, d.name_x};
}

namespace {
const StateReset kInfoWeaponExplanationReset(ResetStage::kAreas, [] {
  g_weapon = 0;
  g_dialog = Dialog{};
});
}  // namespace
