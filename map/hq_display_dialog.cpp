/*
 * Lets the player edit a working copy of four display options in a modal dialog drawn entirely
 * from pictures. ShowHqDisplayDialog loads the options into g_dialog, the dialog procedure changes
 * them there, and they are written back only when the dialog ends with OK. A press on a row opens
 * its menu, whose answer returns as WM_COMMAND and leads through OnChoice to Redraw. Drawing goes
 * into the working picture first and reaches the window by a blit or by WM_PAINT.
 */
#include "map/hq_display_dialog.h"

#include <memory>

#include "core/app_instance.h"
#include "core/options.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "map/dialog_pictures.h"
#include "map/hq_display_menu.h"
#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/map_dialog_templates.h"
#include "ui/picture_copies.h"
#include "ui/picture_window.h"

namespace {

constexpr int kChoiceX = 108, kChoiceY = 36, kRowStep = 24;
constexpr int kTextSize = 14, kTextStyle = 9;
constexpr int kArrowX = 224, kArrowY = 32, kArrowW = 28, kArrowH = 20;
constexpr int kArrowFaceX = 28, kArrowReleasedY = 48, kArrowPressedY = 68;
constexpr int kButtonW = 64, kButtonH = 24, kButtonY = 140;
constexpr int kOkX = 136, kCancelX = 204;
constexpr int kOkFaceX = 56, kCancelFaceX = 120, kReleasedFaceY = 40, kPressedFaceY = 64;
// Rows are 16 high but 24 apart, so the 8 pixels between two rows belong to neither: y 34 to 49 is
// row 0, 50 to 57 none, 58 to 73 row 1.
constexpr int kRowLeft = 102, kRowRight = 244, kRowTop = 34, kRowHeight = 16;
constexpr int kMenuX = 104, kMenuY = 52;

// The dialog's state: one dialog at a time.
struct HqDisplayDialog {
  int choice[kHqDisplayRows] = {0, 0, 0, 0};
  // The background with released arrows and buttons but no texts; Redraw starts from it. `working`
  // adds the texts and pressed looks, and `faces` is the sheet the arrows and buttons are cut
  // from.
  std::unique_ptr<DibPicture> clean;
  std::unique_ptr<DibPicture> working;
  std::unique_ptr<DibPicture> faces;
  bool ok_pressed = false;
  bool cancel_pressed = false;
};
HqDisplayDialog g_dialog;

bool OnOk(int x, int y) {
  return x >= kOkX && x < kOkX + kButtonW && y >= kButtonY && y < kButtonY + kButtonH;
}
bool OnCancel(int x, int y) {
  return x >= kCancelX && x < kCancelX + kButtonW && y >= kButtonY && y < kButtonY + kButtonH;
}
// The row under the point (-1 for none); `right` is the first x past the row.
int RowAt(int x, int y, int right) {
  if (x < kRowLeft || x >= right) return -1;
  for (int r = 0; r < kHqDisplayRows; ++r)
    if (y >= kRowTop + kRowStep * r && y < kRowTop + kRowStep * r + kRowHeight) return r;
  return -1;
}

void DrawFace(DibPicture* picture, int x, int y, int w, int h, int face_x, int face_y) {
  BlitKeyed(picture, x, y, w, h, g_dialog.faces.get(), face_x, face_y, 0);
}
void DrawArrow(DibPicture* picture, int row, bool pressed) {
  DrawFace(picture, kArrowX, kArrowY + kRowStep * row, kArrowW, kArrowH, kArrowFaceX,
           pressed ? kArrowPressedY : kArrowReleasedY);
}
void DrawButtons(DibPicture* picture) {
  DrawFace(picture, kCancelX, kButtonY, kButtonW, kButtonH, kCancelFaceX,
           g_dialog.cancel_pressed ? kPressedFaceY : kReleasedFaceY);
  DrawFace(picture, kOkX, kButtonY, kButtonW, kButtonH, kOkFaceX,
           g_dialog.ok_pressed ? kPressedFaceY : kReleasedFaceY);
}

// Starting over from the clean picture removes the old texts and a pressed arrow, which would
// otherwise show under the new ones. This changes the working picture; a caller with the window
// already on screen must blit it afterwards.
void Redraw(win::Hwnd dialog) {
  CopyImageOverClient(dialog, g_dialog.working.get(), g_dialog.clean.get());
  DrawHqDisplayChoice(dialog, g_dialog.working.get());
  DrawButtons(g_dialog.working.get());
}

void FreePictures() {
  g_dialog.clean.reset();
  g_dialog.working.reset();
  g_dialog.faces.reset();
}

// Beside the HQ window: to its right, or to its left when the right would leave the desktop.
win::Point PlaceBesideHq(int w) {
  win::Rect hq{0, 0, 0, 0};
  if (win::Hwnd window = GetHqWindow()) win::GetWindowRect(window, &hq);
  int x = hq.right;
  if (x + w > win::GetSystemMetrics(win::SM_CXSCREEN)) x = hq.left - w;
  return win::Point{x < 0 ? 0 : x, hq.top < 0 ? 0 : hq.top};
}

intptr_t OnInit(win::Hwnd dialog) {
  // Each picture is loaded only if the one before it was, so testing the last one covers all
  // three.
  g_dialog.clean = LoadMapPicture("kanky_hq.mbm");
  if (g_dialog.clean) g_dialog.working = LoadMapPicture("kanky_hq.mbm");
  if (g_dialog.working) g_dialog.faces = LoadMapPicture("kanky_bt.mbm");
  if (!g_dialog.faces) {
    FreePictures();
    return -1;
  }
  const int w = g_dialog.clean->GetWidth(), h = g_dialog.clean->GetHeight();
  const win::Point at = PlaceBesideHq(w);
  // Arrows and released buttons go into the clean picture itself, so each Redraw brings them back.
  // The pressed flags must be cleared before DrawButtons, which reads them.
  for (int r = 0; r < kHqDisplayRows; ++r) DrawArrow(g_dialog.clean.get(), r, false);
  g_dialog.ok_pressed = g_dialog.cancel_pressed = false;
  DrawButtons(g_dialog.clean.get());
  Redraw(dialog);
  // The window takes the picture's size. SWP_NOZORDER makes the HWND_TOP argument count for
  // nothing.
  win::SetWindowPos(dialog, win::HWND_TOP, at.x, at.y, w, h, win::SWP_NOZORDER);
  return 0;
}

void OnButtonDown(win::Hwnd dialog, int x, int y) {
  if (OnOk(x, y) && !g_dialog.ok_pressed) {
    g_dialog.ok_pressed = true;
    DrawButtons(g_dialog.working.get());
    BlitImageToWindowAndUpdate(dialog, g_dialog.working.get());
    // With the capture the release arrives here even if the mouse has left the dialog, so the
    // button cannot stay pressed.
    win::SetCapture(dialog);
  } else if (OnCancel(x, y) && !g_dialog.cancel_pressed) {
    g_dialog.cancel_pressed = true;
    DrawButtons(g_dialog.working.get());
    BlitImageToWindowAndUpdate(dialog, g_dialog.working.get());
    win::SetCapture(dialog);
  } else if (const int row = RowAt(x, y, kRowRight + 1); row >= 0) {
    DrawArrow(g_dialog.working.get(), row, true);
    BlitImageToWindowAndUpdate(dialog, g_dialog.working.get());
    ShowHqDisplayMenu(dialog, kMenuX, kMenuY + kRowStep * row, row);
  }
}

void OnButtonUp(win::Hwnd dialog, int x, int y) {
  // A click counts when both press and release fall on the same button; sliding off before letting
  // go does nothing. Both answers are taken before the flags are cleared below.
  const bool ok = OnOk(x, y) && g_dialog.ok_pressed;
  const bool cancel = OnCancel(x, y) && g_dialog.cancel_pressed;
  win::ReleaseCapture();
  g_dialog.ok_pressed = g_dialog.cancel_pressed = false;
  DrawButtons(g_dialog.working.get());
  BlitImageToWindowAndUpdate(dialog, g_dialog.working.get());
  if (ok) win::EndDialog(dialog, 1);
  if (cancel) win::EndDialog(dialog, 0);
}

// Menu ids are 5 * row + value: 11 is row 2, value 1. An id without a text, such as 3 (row 0,
// value 3), leaves the choice alone, and the row is checked first to stay inside the four entries.
void OnChoice(win::Hwnd dialog, int id) {
  const int row = id / 5, value = id % 5;
  if (row < kHqDisplayRows && HqDisplayChoiceText(row, value)[0] != '\0')
    g_dialog.choice[row] = value;
  Redraw(dialog);
  BlitImageToWindowAndUpdate(dialog, g_dialog.working.get());
}

}  // namespace

// Values are the numbers stored in the options, not menu positions. Terrain needs its own table
// because its value 1 means land and sea, while for buildings and troops it means blinking.
const char* HqDisplayChoiceText(int row, int value) {
  static const char* const kShown[] = {"通常表示", "点滅表示", "非表示"};
  static const char* const kTerrain[] = {"通常表示", "陸海表示", "非表示"};
  static const char* const kFilter[] = {"全部隊", "補給熱望部隊", "補充熱望部隊", "未行動部隊"};
  if (value < 0) return "";
  switch (row) {
    case 0:
      return value < 3 ? kTerrain[value] : "";
    case 1:
    case 2:
      return value < 3 ? kShown[value] : "";
    case 3:
      return value < 4 ? kFilter[value] : "";
    default:
      return "";
  }
}

int GetHqDisplayChoice(int row) {
  return row >= 0 && row < kHqDisplayRows ? g_dialog.choice[row] : 0;
}

void DrawHqDisplayChoice(win::Hwnd /*window*/, DibPicture* picture) {
  PictureDc dc(picture);
  if (!dc) return;
  for (int r = 0; r < kHqDisplayRows; ++r)
    DrawStyledText(dc.get(), kChoiceX, kChoiceY + kRowStep * r,
                   HqDisplayChoiceText(r, g_dialog.choice[r]), kTextSize, 0, 0,
                   kTextStyle);  // Mincho, one line
}

intptr_t HqDisplayDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (OnInit(dialog) != 0) {
        // Nothing to draw on: the settings count as cancelled.
        win::EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    case win::WM_PAINT:
      PaintFromMapPicture(dialog, g_dialog.working.get());
      return 1;
    case win::WM_DESTROY:
      // Only the pictures go; the choices must outlive the window, as ShowHqDisplayDialog reads
      // them after the dialog has ended.
      FreePictures();
      return 0;
    // Anywhere but on a button or row the dialog claims to be a title bar, so it can be dragged by
    // its background. The point comes in screen coordinates and must be converted first. A dialog
    // procedure hands back such a result through DWL_MSGRESULT and returns 1.
    case win::WM_NCHITTEST: {
      win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
      win::ScreenToClient(dialog, &p);
      if (OnOk(p.x, p.y) || OnCancel(p.x, p.y) || RowAt(p.x, p.y, kRowRight) >= 0) return 0;
      win::SetWindowLong(dialog, win::DWL_MSGRESULT, win::HTCAPTION);
      return 1;
    }
    case win::WM_LBUTTONDOWN:
      if (g_dialog.working) OnButtonDown(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_LBUTTONUP:
      if (g_dialog.working) OnButtonUp(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 0;
    case win::WM_COMMAND:
      if (g_dialog.working) OnChoice(dialog, static_cast<int>(wp & 0xFFFF));
      return 0;
    case win::WM_GETDLGCODE:
      // Enter and Escape come as keys: the commands they would send (1 and 2) are choices of the
      // terrain menu.
      if (wp != win::VK_RETURN && wp != win::VK_ESCAPE) return 0;
      win::SetWindowLong(dialog, win::DWL_MSGRESULT, win::DLGC_WANTALLKEYS);
      return 1;
    case win::WM_KEYDOWN:
      // Escape is the cancel button, Enter the OK button.
      if (wp == win::VK_ESCAPE) win::EndDialog(dialog, 0);
      if (wp == win::VK_RETURN) win::EndDialog(dialog, 1);
      return 0;
    default:
      return 0;
  }
}

int ShowHqDisplayDialog(win::Hwnd owner) {
  EnsureMapDialogResources();
  Options options;
  g_dialog.choice[0] = options.GetLandForm(0);
  g_dialog.choice[1] = options.GetSite(0);
  g_dialog.choice[2] = options.GetTroop(0);
  g_dialog.choice[3] = options.GetCondition(0);
  const intptr_t result =
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, HqDisplayDialogProc, 0);
  // Cancel gives 0 and a dialog that could not be created gives -1 or 0, so neither touches the
  // options.
  if (result > 0) {
    Options write;
    write.SetLandForm(g_dialog.choice[0], 0);
    write.SetSite(g_dialog.choice[1], 0);
    write.SetTroop(g_dialog.choice[2], 0);
    write.SetCondition(g_dialog.choice[3], 0);
  }
  return 1;
}

namespace {
const StateReset kMapHqDisplayDialogReset(ResetStage::kAreas, [] { g_dialog = HqDisplayDialog{}; });
}  // namespace
