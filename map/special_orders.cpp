/*
 * Runs the modal dialog in which the player picks a commander skill, and draws its columns and
 * buttons. ShowSpecialOrders fills g_orders with the corps to show and opens the dialog in a loop;
 * the dialog procedure passes mouse input to handlers that draw into the back picture, which
 * WM_PAINT shows. A picked skill is stored as the pending one and ends the dialog with 1, after
 * which ConfirmSpecialSkill decides whether the loop ends or the dialog opens again. The pictures
 * live from WM_INITDIALOG to WM_DESTROY, so each round loads its own.
 */
#include "map/special_orders.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "info/game_message.h"
#include "map/dialog_pictures.h"
#include "media/dib_picture.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/special_skill.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/map_dialog_templates.h"
#include "rules/special_skills.h"
#include "ui/center_window.h"
#include "ui/commander_drawing.h"
#include "ui/picture_copies.h"
#include "ui/ui_upper_calls.h"

using special_orders::kCloseH;
using special_orders::kCloseW;
using special_orders::kCloseX;
using special_orders::kCloseY;
using special_orders::kColumnStep;
using special_orders::kColumnWidth;
using special_orders::kColumnX;
using special_orders::kDescriptionY;
using special_orders::kLineX;
using special_orders::kLineY;
using special_orders::kPortraitBottom;
using special_orders::kPortraitY;
using special_orders::kRowHeight;
using special_orders::kRowsBottom;
using special_orders::kRowsTop;

namespace {

constexpr int kNoCorps = 0xFF;
constexpr int kNoSkill = 0xFF;
constexpr int kDescriptionBytesPerLine = 40;

// What the dialog shows and owns while it is open.
struct SpecialOrdersState {
  int corps[3] = {kNoCorps, kNoCorps, kNoCorps};
  int country = 1;
  // The background keeps the dialog with its columns and no highlight; back is the working copy on
  // the screen, so a mark is undone by copying the background over it.
  std::unique_ptr<DibPicture> background, back;
  // Set from a press on the close button until the next release. A release without it is ignored,
  // so a press that began elsewhere does not close the dialog.
  bool close_pressed = false;
  // True while back carries a pointer mark, so leaving the columns restores the picture once and
  // not on each later move.
  bool hover = false;
};
SpecialOrdersState g_orders;

bool In(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

int ColumnX(int i) { return kColumnX + kColumnStep * i; }

// The column with a corps whose strip holds x, or -1.
int ColumnAt(int px) {
  // The columns cover x 24 to 133, 164 to 273 and 304 to 413; x = 140 lies in the gap and gives
  // -1.
  for (int i = 0; i < 3; ++i)
    if (g_orders.corps[i] != kNoCorps && px >= ColumnX(i) && px < ColumnX(i) + kColumnWidth)
      return i;
  return -1;
}

bool OnClose(int px, int py) {
  return In(px, py, kCloseX, kCloseY, kCloseX + kCloseW, kCloseY + kCloseH);
}

void Restore() { CopyPixels(g_orders.back.get(), g_orders.background.get()); }

void FreePictures() {
  g_orders.background.reset();
  g_orders.back.reset();
}

intptr_t OnInit(win::Hwnd dialog) {
  SpecialOrdersState& d = g_orders;
  d.background = LoadMapPicture("sp_com.mbm");
  if (IsUsable(d.background)) d.back = LoadMapPicture("sp_com.mbm");
  if (!IsUsable(d.background) || !IsUsable(d.back)) {
    FreePictures();
    return -1;
  }
  win::MoveWindow(dialog, 0, 0, d.background->GetWidth(), d.background->GetHeight(), false);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  for (int i = 0; i < 3; ++i)
    if (d.corps[i] != kNoCorps)
      DrawCommanderSkillColumn(dialog, d.background.get(), ColumnX(i), kPortraitY, d.corps[i],
                               nullptr);
  DrawOrdersCloseButton(dialog, d.background.get(), kCloseX, kCloseY, 0);
  CopyImageOverClient(dialog, d.back.get(), d.background.get());
  ShowNow(dialog);
  d.close_pressed = false;
  d.hover = false;
  return 1;
}

void OnMouseMove(win::Hwnd dialog, int px, int py) {
  SpecialOrdersState& d = g_orders;
  const int column = ColumnAt(px);
  // This band must match the ten rows that DrawCommanderSkillColumn tests: they start at 44 + 128
  // = 172 and end before 172 + 10 * 14 = 312.
  if (column >= 0 && py >= kRowsTop && py < kRowsBottom) {
    Restore();
    const win::Point p{px, py};
    DrawCommanderSkillColumn(dialog, d.back.get(), ColumnX(column), kPortraitY, d.corps[column],
                             &p);
    d.hover = true;
  } else if (column >= 0 && py >= kPortraitY && py < kPortraitBottom) {
    Restore();
    DrawDetailMark(d.back.get(), ColumnX(column), kPortraitY);
    d.hover = true;
  } else if (d.hover) {
    Restore();
    d.hover = false;
  }
  ShowNow(dialog);
}

// A click on a skill row: the pending skill is set and the dialog ends, or the reason is shown.
void OnSkillClick(win::Hwnd dialog, int column, int px, int py) {
  SpecialOrdersState& d = g_orders;
  const int corps = d.corps[column];
  Restore();
  const win::Point p{px, py};
  // Drawing doubles as the hit test: the id comes from the row just marked, so the click and the
  // highlight use the same geometry.
  const int skill =
      DrawCommanderSkillColumn(dialog, d.back.get(), ColumnX(column), kPortraitY, corps, &p);
  ShowNow(dialog);
  // Below the last learnt skill nothing is chosen.
  if (skill == kNoSkill) return;
  SpecialSkill s;
  if (s.Attach(skill) && s.GetDuration() == SKILL_PERMANENT) {
    ShowGameMessage(dialog, -1, "この能力は部隊に既に付加されています");
    return;
  }
  if (!CheckSpecialSkillUse(dialog, corps, skill, 1)) return;
  if (!HasSkillCandidate(d.country, corps, skill)) {
    ShowGameMessage(dialog, -1, "適応する部隊が配置されていません");
    return;
  }
  if (!AnyTroopCanReceiveSkill(d.country, corps, skill)) {
    ShowGameMessage(dialog, -1, "この能力を付加できる部隊は配置されていません");
    return;
  }
  // ConfirmSpecialSkill takes no arguments, so the choice has to be stored here before the dialog
  // ends with 1.
  SetSkillCorps(corps);
  SetSelectedSkill(skill);
  win::EndDialog(dialog, 1);
}

void OnButtonDown(win::Hwnd dialog, int px, int py) {
  SpecialOrdersState& d = g_orders;
  const int column = ColumnAt(px);
  if (column >= 0 && py >= kPortraitY && py < kPortraitBottom) {
    // Takes the pointer mark away first, because PressCommanderPortrait saves this area and puts
    // it back later.
    Restore();
    const int x = ColumnX(column);
    PressCommanderPortrait(dialog, win::Rect{x, kPortraitY, x + kColumnWidth, kPortraitBottom},
                           d.back.get(), d.corps[column], d.country);
  } else if (column >= 0 && py >= kRowsTop && py < kRowsBottom) {
    OnSkillClick(dialog, column, px, py);
  } else if (OnClose(px, py) && !d.close_pressed) {
    d.close_pressed = true;
    DrawOrdersCloseButton(dialog, d.back.get(), kCloseX, kCloseY, 1);
    // Capture brings the release here even when the pointer has left the dialog; otherwise
    // close_pressed would stay set.
    win::SetCapture(dialog);
    ShowNow(dialog);
  }
}

void OnButtonUp(win::Hwnd dialog, int px, int py) {
  SpecialOrdersState& d = g_orders;
  if (!d.close_pressed) return;
  d.close_pressed = false;
  // Releasing off the button cancels the press. EndDialog does not destroy the window at once, so
  // the back picture still exists for the redraw below.
  if (OnClose(px, py)) win::EndDialog(dialog, 0);
  DrawOrdersCloseButton(dialog, d.back.get(), kCloseX, kCloseY, 0);
  ShowNow(dialog);
  win::ReleaseCapture();
}

}  // namespace

// Builds the line from the skill's data. Category mask 0x05 with scope 0 and a one-turn duration
// gives "航空･地上／部隊命令･１ターン"; a scope other than 0 or 1 leaves the kind empty.
std::string FormatSpecialOrderLine(int skill) {
  SpecialSkill s;
  if (skill == kNoSkill || !s.Attach(skill)) return {};
  static const char* const kCategories[5] = {"航空", "ヘリ", "地上", "戦闘艦", "潜水"};
  // Higher bits are dropped so that the comparison with 0x1F works whatever else is set.
  const int masks = s.GetCategoryMasks() & 0x1F;
  std::string categories;
  if (masks == 0x1F) {
    categories = "全兵器";
  } else {
    for (int bit = 0; bit < 5; ++bit) {
      if ((masks & (1 << bit)) == 0) continue;
      if (!categories.empty()) categories += "･";
      categories += kCategories[bit];
    }
  }
  const char* kind = "";
  if (s.GetScope() == 0)
    kind = "部隊命令";
  else if (s.GetScope() == 1)
    kind = s.GetDuration() == SKILL_PERMANENT ? "特殊能力" : "全体命令";
  const char* duration = "";
  if (s.GetDuration() == SKILL_ONE_TURN)
    duration = "１ターン";
  else if (s.GetDuration() == SKILL_CONTINUOUS || s.GetDuration() == SKILL_PERMANENT)
    duration = "継続";
  char line[96];
  std::snprintf(line, sizeof line, "%s／%s･%s", categories.c_str(), kind, duration);
  return line;
}

int DrawCommanderSkillColumn(win::Hwnd window, DibPicture* picture, int x, int y, int corps,
                             const win::Point* point) {
  DrawCommanderPortrait(window, picture, corps, x, y);
  // Without a point the row is 255; with one that misses the list it is 10, one past the last row.
  // With y = 44, a point at y = 200 falls in row 2, which covers 200 to 213.
  int row = kNoSkill;
  if (point != nullptr) {
    row = 10;
    for (int r = 0; r < 10; ++r) {
      const int top = y + 128 + kRowHeight * r;
      if (In(point->x, point->y, x, top, x + kColumnWidth, top + kRowHeight)) row = r;
    }
  }
  char description[kSkillDescriptionBytes] = {};
  uint8_t skill = kNoSkill;
  const char* text =
      DrawSkillListWithMark(window, picture, x, y + 128, 0, kRowHeight, 13, 1, corps, row, &skill);
  if (text != nullptr) std::snprintf(description, sizeof description, "%s", text);
  Corps c;
  Commander commander;
  if (corps != kNoCorps && c.Attach(corps) && c.GetCommander() != Commander::kNone &&
      commander.Attach(c.GetCommander()))
    DrawPictureText(picture, x - 4, y + 104, commander.GetName(), 12, 8);
  // These texts go to fixed places of the dialog picture, not relative to x and y, so the columns
  // share one description area.
  if (skill != kNoSkill) {
    DrawPictureText(picture, kLineX, kLineY, FormatSpecialOrderLine(skill).c_str(), 14, 13);
    PictureDc dc(picture);
    if (dc)
      DrawWrappedTextBlock(dc.get(), kLineX, kDescriptionY, 20, 14, kDescriptionBytesPerLine,
                           description);
  }
  return skill;
}

void DrawOrdersCloseButton(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int state) {
  const char* sheet = state == 0 ? "Op2_bt1.mbm" : state == 1 ? "Op2_bt2.mbm" : "Op2_bt3.mbm";
  std::unique_ptr<DibPicture> face = LoadMapPicture(sheet);
  if (IsUsable(face))
    BlitKeyed(picture, x, y, kCloseW, kCloseH, face.get(), 200, 44, SPRITE_KEY_INDEX);
}

void PressCommanderPortrait(win::Hwnd window, win::Rect rect, DibPicture* picture, int corps,
                            int country) {
  constexpr int kW = 84, kH = 96;
  std::unique_ptr<DibPicture> saved = MakeBlankMapPicture(window, kW, kH);
  // Copies the 84 x 96 area before the pressed frame covers it, so that it can be put back after
  // the detail call without redrawing the column.
  if (saved) BlitKeyed(saved.get(), 0, 0, kW, kH, picture, rect.left, rect.top, SPRITE_KEY_INDEX);
  std::unique_ptr<DibPicture> frame = LoadMapPicture("Op1_bt4.mbm");
  if (IsUsable(frame)) BlitKeyed(picture, rect.left, rect.top, kW, kH, frame.get(), 0, 20, 0);
  win::InvalidateRect(window, &rect, false);
  // Forces the paint now, so the pressed look is on the screen before the detail dialog takes
  // over.
  win::UpdateWindow(window);
  GetUiUpperCalls().ShowCommanderDetailForCountry(window, corps, country);
  if (saved) BlitKeyed(picture, rect.left, rect.top, kW, kH, saved.get(), 0, 0, SPRITE_KEY_INDEX);
  win::InvalidateRect(window, &rect, false);
  win::UpdateWindow(window);
}

intptr_t SpecialOrderDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam /*wp*/,
                                win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      // Without its pictures the dialog ends at once, as closed.
      if (OnInit(dialog) < 0) win::EndDialog(dialog, 0);
      return 1;
    case win::WM_PAINT:
      PaintFromMapPicture(dialog, g_orders.back.get());
      return 1;
    case win::WM_MOUSEMOVE:
      // The handlers use back without a check of their own; it is null after a failed OnInit and
      // after WM_DESTROY.
      if (g_orders.back) OnMouseMove(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONDOWN:
      if (g_orders.back) OnButtonDown(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONUP:
      if (g_orders.back) OnButtonUp(dialog, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_DESTROY:
      FreePictures();
      return 0;
    default:
      return 0;
  }
}

int ShowSpecialOrders(win::Hwnd owner, int corps, int country) {
  EnsureMapDialogResources();
  for (;;) {
    SpecialOrdersState& d = g_orders;
    // Cleared on each round, because a single corps fills just column 0 and the others would keep
    // corps from an earlier call.
    for (int& c : d.corps) c = kNoCorps;
    if (corps == 255) {
      Country k;
      if (k.Attach(country))
        for (int i = 0; i < 3; ++i) d.corps[i] = k.GetCorpsSlot(i) & 0xFF;
    } else {
      d.corps[0] = corps;
    }
    d.country = country;
    const intptr_t result =
        win::DialogBoxParam(GetAppInstance(), IDD_SPECIAL_ORDERS, owner, SpecialOrderDialogProc, 0);
    // Anything but 1 counts as closed, including the -1 that DialogBoxParam gives when it cannot
    // create the dialog.
    if (result != 1) return 0;
    // An all-troops order asks first; declined, the commanders are shown again.
    if (ConfirmSpecialSkill() != 0) return 1;
  }
}

namespace {
// Assigning a fresh state also frees pictures that are still held.
const StateReset kMapSpecialOrdersReset(ResetStage::kAreas,
                                        [] { g_orders = SpecialOrdersState{}; });
}  // namespace
