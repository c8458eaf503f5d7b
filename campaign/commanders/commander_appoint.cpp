/*
 * Runs the modal screen on which the player puts up to three corps into the sortie slots and then
 * proceeds or returns. Input reaches OnScreenMessage and changes AppointState or the slots;
 * Compose then rebuilds the whole picture from the back picture and copies it to the window. The
 * slots live outside the dialog, so ShowAppointFinalCommanders can still read them once it has
 * closed. The troop grid is drawn, hit-tested and framed from the shared collected troop list,
 * which has to hold the selected corps' troops by then. Clicks count only after the posted
 * UM_NEXT_STEP has opened the buttons.
 */
#include "campaign/commanders/commander_appoint.h"

#include <cstdio>
#include <memory>

#include "campaign/commanders/sortie_commanders.h"
#include "campaign/operations/operation_select.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "info/troop_details.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/operation_templates.h"
#include "ui/commander_drawing.h"
#include "ui/level_digit.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"
#include "ui/troop_collection.h"

namespace {

constexpr int kListCorps = 9;
constexpr int kListX = 56, kListY = 88, kRowHeight = 24;
constexpr win::Rect kListArea{76, 88, 295, 304};
constexpr win::Rect kPortrait{308, 52, 392, 148};
constexpr win::Rect kPlatePress{504, 352, 623, 392};
// The release area reaches 8 pixels lower than the press area, down to the top edge of the return
// button at 400.
constexpr win::Rect kPlateRelease{504, 352, 623, 400};
constexpr win::Rect kReturnButton{504, 400, 623, 460};
constexpr int kGridX = 347, kGridY = 156, kCell = 44, kGridLastX = 523;
constexpr int kSoundAppoint = 5, kSoundRefuse = 40, kSoundReturn = 10, kSoundProceed = 38,
              kSoundDetail = 42;
constexpr int kNone = 255;
constexpr int kNoTroop = 0xFFFF;

// The right and bottom edges lie outside, so areas that share an edge, such as kPlateRelease and
// kReturnButton at y 400, never both take a point.
bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool HasWaitingTroop(int corps) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    // An entry with weapon id 0xFFFF is passed over, whatever corps it names.
    if (!t.Attach(i) || t.GetWeaponId() == 0xFFFF) continue;
    if (t.GetCorps() == corps && (t.GetStatus() & TROOP_UNDEPLOYED)) return true;
  }
  return false;
}

bool IsUserCorpsWithCommander(int corps) {
  Corps c;
  return c.Attach(corps) && c.GetState() == CORPS_USER && c.GetCommander() != Commander::kNone;
}

bool InSlot(int corps) {
  for (int slot = 0; slot < 3; ++slot)
    if (GetSortieCommander(slot) == corps) return true;
  return false;
}

// The look of the proceed plate while it is not held: 0 once a slot is taken, the one look
// OnButtonDown lets the player press, and 2 while all three are empty.
int ProceedLook() {
  for (int slot = 0; slot < 3; ++slot)
    if (GetSortieCommander(slot) != kNone) return 0;
  return 2;
}

// What the dialog remembers between messages. For button and plate, 0 can be pressed, 1 is held
// down and 2 does not react. selected is the corps shown in detail and troop the one last found
// under the mouse; mark and frame say whether Compose highlights the portrait and that troop's
// icon.
struct AppointState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit AppointState(win::LParam) {}
  std::unique_ptr<DibPicture> back;
  std::unique_ptr<DibPicture> compose;
  int plate = 2;
  int button = 2;
  int selected = kNone;
  int troop = kNoTroop;
  bool mark = false;
  bool frame = false;
};

// Null until the state pointer has been stored in the dialog's DWL_USER slot, so a caller that may
// come early has to test it.
AppointState* StateOf(win::Hwnd dialog) {
  return reinterpret_cast<AppointState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

void DrawAppointCorpsList(DibPicture* picture, int x, int y) {
  std::unique_ptr<DibPicture> plates = LoadDataPicture("Name_bt1.mbm");
  for (int i = 0; i < kListCorps; ++i) {
    Corps corps;
    corps.Attach(i);
    const bool user = corps.GetState() == CORPS_USER;
    const bool appointed = InSlot(i);
    // The sheet holds the looks as 24-pixel rows: 72 for a corps of the user's that is not
    // appointed, 96 for an appointed one, 120 for one that is not the user's, which also gets no
    // name.
    const int sy = !user ? 120 : (appointed ? 96 : 72);
    CopyPictureRect(picture, x, y + kRowHeight * i, 220, kRowHeight, plates.get(), 0, sy);
    if (!user || corps.GetCommander() == Commander::kNone) continue;
    Commander commander;
    if (!commander.Attach(corps.GetCommander())) continue;
    DrawTextIntoPicture(picture, x + 50, y + 5 + kRowHeight * i, commander.GetName(), 14, 1,
                        appointed ? 7 : 6);
  }
}

// The grid cell (top left of the icon) of collected entry order k.
win::Point CellOf(int k) { return {kGridX + kCell * (k % 5), kGridY + kCell * (k / 5)}; }

void DrawAppointCorpsDetail(win::Hwnd dialog, DibPicture* picture, int corps) {
  if (corps == kNone) return;
  DrawCommanderPortrait(dialog, picture, corps, kPortrait.left, kPortrait.top);
  Corps c;
  c.Attach(corps);
  DrawTextIntoPicture(picture, 506, 52, GetLevelDigitText(c.GetLevel()), 16, 1, 2);
  if (picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    DrawCommanderSkillNames(memory.get(), 401, 78, 502, 14, 12, 2, corps);
  }
  std::unique_ptr<DibPicture> icons = LoadDataPicture("unit40.mbm");
  int k = 0;
  for (int i = 0; i < kCollectedTroopCount; ++i) {
    const int troop = CollectedTroopAt(i);
    // Empty entries use up no cell, so they leave no holes in the grid; k = 7 lands in the third
    // column of the second row, at (435, 200).
    if (troop < 0) continue;
    Troop t;
    Weapon w;
    if (!t.Attach(troop) || !w.Attach(t.GetWeaponId())) continue;
    const int m = w.GetMapIcon();
    const win::Point cell = CellOf(k++);
    // The sheet is read as five 40-pixel cells a row, so map icon 7 is cut out at (80, 40).
    DrawSprite(picture, cell.x, cell.y, icons.get(), 40 * (m % 5), 40 * (m / 5), 38, 38, 0);
  }
}

int AppointTroopHitTest(int corps, int x, int y) {
  // The bounds admit four rows: the first row's area begins at 156 - 2 = 154 and the fourth row's
  // ends at 156 + 3 * 44 + 38 = 326. A troop past the twentieth cell cannot be hit.
  if (corps == kNone || x < kGridX || x > 567 || y < 154 || y >= 326) return kNoTroop;
  int k = 0;
  for (int i = 0; i < kCollectedTroopCount; ++i) {
    const int troop = CollectedTroopAt(i);
    if (troop < 0) continue;
    const win::Point cell = CellOf(k++);
    if (x >= cell.x && x < cell.x + 40 && y >= cell.y - 2 && y < cell.y + 38) return troop;
  }
  return kNoTroop;
}

void DrawAppointTroopFrame(DibPicture* picture, int troop) {
  int k = 0;
  for (int i = 0; i < kCollectedTroopCount; ++i) {
    const int t = CollectedTroopAt(i);
    if (t < 0) continue;
    const win::Point cell = CellOf(k++);
    if (t != troop) continue;
    std::unique_ptr<DibPicture> sheet = LoadDataPicture("op1_bt4.mbm");
    DrawSprite(picture, cell.x - 1, cell.y - 2, sheet.get(), 84, 20, 40, 40, 0);
    return;
  }
}

void DrawAppointMessage(DibPicture* picture, int code) {
  if (code == 1) {
    DrawTextIntoPicture(picture, 120, 376, "所属部隊が存在しません。", 16, 1, 2);
    return;
  }
  DrawTextIntoPicture(picture, 120, 376, "この作戦に出撃する軍団長を任命して下さい。", 16, 1, 2);
  DrawTextIntoPicture(picture, 120, 400, "３名まで任命可能です。", 16, 1, 2);
}

// Everything is drawn anew, so a highlight disappears by clearing its flag and calling this again.
// The order is the stacking order: the mark has to follow the portrait and the frame the icons.
// The message code is not stored; the next call without one brings back the invitation to appoint.
void Compose(win::Hwnd dialog, AppointState* s, int message = 0) {
  CopyPictureRect(s->compose.get(), 0, 0, s->back->GetWidth(), s->back->GetHeight(), s->back.get(),
                  0, 0);
  DrawAppointCorpsList(s->compose.get(), kListX, kListY);
  DrawAppointCorpsDetail(dialog, s->compose.get(), s->selected);
  if (s->mark) DrawDetailMark(s->compose.get(), kPortrait.left, kPortrait.top);
  if (s->frame) DrawAppointTroopFrame(s->compose.get(), s->troop);
  DrawOperationButtons(dialog, s->compose.get(), s->plate, s->button, 1);
  DrawAppointMessage(s->compose.get(), message);
  CopyPictureToWindowAt(dialog, s->compose.get(), 0, 0);
}

bool OpenScreen(win::Hwnd dialog, AppointState* s) {
  // Without its picture the screen takes the full screen's size, the file named once a run.
  if (!LoadFullScreenPictures(dialog, "op1_4.mbm", &s->back, &s->compose)) return false;
  CentreOnDesktop(dialog, {s->back->GetWidth(), s->back->GetHeight()});
  // Emptied before the list is drawn, as the list picks a corps' look by whether InSlot finds it.
  for (int slot = 0; slot < 3; ++slot) SetSortieCommander(slot, kNone);
  DrawAppointCorpsList(s->back.get(), kListX, kListY);
  const int advisor = GameImage().GetAdvisorCorps();
  // The advisor's face and name go into the back picture once; Compose carries them along with its
  // copy and does not draw them again.
  DrawCommanderPortrait(dialog, s->back.get(), advisor, 20, 352);
  DrawOperationButtons(dialog, s->back.get(), 2, 2, 1);
  Corps corps;
  Commander commander;
  if (corps.Attach(advisor) && corps.GetCommander() != Commander::kNone &&
      commander.Attach(corps.GetCommander())) {
    char line[64];
    std::snprintf(line, sizeof line, "［%s］", commander.GetName());
    DrawTextIntoPicture(s->back.get(), 120, 354, line, 16, 1, 2);
  }
  // Posted, not sent, so it is handled only after this function has returned; until then button
  // stays 2 and OnButtonDown ignores clicks.
  win::PostMessage(dialog, UM_NEXT_STEP, 0, 0);
  return true;
}

void OnMouseMove(win::Hwnd dialog, AppointState* s, int x, int y) {
  if (Inside(kPortrait, x, y) && s->selected != kNone) {
    s->mark = true;
    Compose(dialog, s);
  } else if (s->mark) {
    s->mark = false;
    Compose(dialog, s);
  }
  const int row = AppointRowAt(x, y);
  if (row >= 0) {
    // Only the message depends on the row: for a corps without a waiting troop it tells the player
    // why a click there does nothing.
    if (IsUserCorpsWithCommander(row)) Compose(dialog, s, HasWaitingTroop(row) ? 0 : 1);
    return;
  }
  s->troop = AppointTroopHitTest(s->selected, x, y);
  if (s->troop != kNoTroop) {
    s->frame = true;
    Compose(dialog, s);
  } else if (s->frame) {
    s->frame = false;
    Compose(dialog, s);
  }
}

void OnButtonDown(win::Hwnd dialog, AppointState* s, int x, int y) {
  if (s->button == 2) return;  // not open yet
  const int row = AppointRowAt(x, y);
  if (row >= 0) {
    const int corps = ToggleSortieCommander(row);
    if (corps == kNone) return;
    s->plate = ProceedLook();
    // The toggle answers the corps whether or not it got a slot, so InSlot decides. A corps just
    // removed and a fourth one that found no free slot both end with the refusal sound and no
    // selection.
    if (InSlot(corps)) {
      PlayEffect(kSoundAppoint);
      s->selected = corps;
      CollectCorpsTroops(corps, COLLECT_CLASS_ASCENDING);
    } else {
      PlayEffect(kSoundRefuse);
      s->selected = kNone;
    }
    s->troop = kNoTroop;
    s->frame = false;
    s->mark = false;
    Compose(dialog, s);
    return;
  }
  if (Inside(kReturnButton, x, y) && s->button == 0) {
    s->button = 1;
    PlayEffect(kSoundReturn);
    Compose(dialog, s);
    // With the capture the release reaches this dialog even when the mouse has left the window.
    win::SetCapture(dialog);
  } else if (Inside(kPlatePress, x, y) && s->plate == 0) {
    s->plate = 1;
    PlayEffect(kSoundProceed);
    Compose(dialog, s);
    win::SetCapture(dialog);
  } else if (Inside(kPortrait, x, y) && s->selected != kNone) {
    PlayEffect(kSoundDetail);
    PressFaceTile(dialog, kPortrait, s->compose.get(), s->selected);
    // The details may have left other troops in the shared collection, so this corps' troops are
    // collected again before Compose draws the grid from it.
    CollectCorpsTroops(s->selected, COLLECT_CLASS_ASCENDING);
    Compose(dialog, s);
  } else if (s->troop != kNoTroop) {
    PlayEffect(kSoundDetail);
    ShowTroopDetails(dialog, s->troop);
    if (s->selected != kNone) CollectCorpsTroops(s->selected, COLLECT_CLASS_ASCENDING);
    Compose(dialog, s);
  }
}

void OnButtonUp(win::Hwnd dialog, AppointState* s, int x, int y) {
  if (Inside(kReturnButton, x, y) && s->button == 1) {
    s->button = 0;
    Compose(dialog, s);
    win::ReleaseCapture();
    win::EndDialog(dialog, -1);
    return;
  }
  if (Inside(kPlateRelease, x, y) && s->plate == 1) {
    s->plate = 0;
    Compose(dialog, s);
    win::ReleaseCapture();
    win::EndDialog(dialog, 1);
    return;
  }
  // Without this a release before UM_NEXT_STEP would set button to 0 below and open the screen too
  // early.
  if (s->button == 2) return;
  // The mouse was released away from the pressed control: the press is called off, both controls
  // return to their resting looks and the dialog stays open.
  if (s->button == 1 || s->plate == 1) win::ReleaseCapture();
  s->button = 0;
  s->plate = ProceedLook();
  Compose(dialog, s);
}

// Answers -1, the code the return button also ends the dialog with.
intptr_t NothingToShow(win::Hwnd dialog, AppointState* s) { return -1; }

DibPicture* ShownPicture(AppointState* s) { return s->compose.get(); }

void CloseScreen(win::Hwnd dialog, AppointState* s) {
  s->back.reset();
  s->compose.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, AppointState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case UM_NEXT_STEP:
      // Leaving look 2 is what lets clicks through and makes IsAppointmentReady true.
      s->button = 0;
      DrawOperationButtons(dialog, s->back.get(), s->plate, s->button, 1);
      Compose(dialog, s);
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONDOWN:
    // Windows can report the second press of a quick pair as a double click instead of a button
    // down; handled alike, two quick clicks on a row toggle it twice.
    case win::WM_LBUTTONDBLCLK:
      OnButtonDown(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// The range is tested first, so 255 or a corps past the nine rows is refused before its record is
// read.
bool CanAppointCorps(int corps) {
  return corps >= 0 && corps < kListCorps && IsUserCorpsWithCommander(corps) &&
         HasWaitingTroop(corps);
}

// The slots are searched for the corps before a free one is looked for, so no corps can stand in
// two. Removal does not move the others up: with 2, 5, 7 a click on corps 5 leaves 2, 255, 7, and
// the next corps appointed takes the middle slot.
int ToggleSortieCommander(int corps) {
  if (!CanAppointCorps(corps)) return kNone;
  for (int slot = 0; slot < 3; ++slot) {
    if (GetSortieCommander(slot) == corps) {
      SetSortieCommander(slot, kNone);
      return corps;
    }
  }
  for (int slot = 0; slot < 3; ++slot) {
    if (GetSortieCommander(slot) == kNone) {
      SetSortieCommander(slot, corps);
      return corps;
    }
  }
  return corps;  // three appointed already: nothing changes
}

// The area is 216 pixels high, nine rows of 24, so the division stays within 0 to 8; y 140 gives
// 52 / 24 = 2.
int AppointRowAt(int x, int y) {
  if (!Inside(kListArea, x, y)) return -1;
  return (y - kListY) / kRowHeight;
}

bool IsAppointmentReady(win::Hwnd dialog) {
  AppointState* s = StateOf(dialog);
  return s != nullptr && s->button != 2;
}

int ShowAppointCommanders(win::Hwnd owner) {
  EnsureOperationTemplates();
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_APPOINT_COMMANDERS, owner,
                                              AppointCommandersDlgProc, 0));
}

int ShowAppointFinalCommanders(win::Hwnd owner, int stage) {
  const int result = ShowAppointCommanders(owner);
  // After a return nothing is recorded, even when slots had been filled.
  if (result != 1) return result;
  GameImage image;
  Corps corps;
  for (int slot = 0; slot < 3; ++slot) {
    const int c = GetSortieCommander(slot);
    if (c == kNone || !corps.Attach(c)) continue;
    image.SetAppointedStage(c, stage);
    // With this state the corps no longer passes IsUserCorpsWithCommander, so a later appointment
    // cannot pick it while the state lasts.
    corps.SetState(CORPS_APPOINTED);
  }
  return result;
}

intptr_t AppointCommandersDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<AppointState>(dialog, msg, wp, lp);
}
