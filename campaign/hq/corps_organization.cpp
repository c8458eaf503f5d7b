/*
 * Runs a modal dialog in which troops change corps, and keeps or undoes the result as a whole.
 * Mouse messages reach OnScreenMessage, whose handlers change the dialog's OrgState; Compose then
 * redraws the whole screen from that state. Pressing a button only marks it and captures the
 * mouse, and the release over the same button does its work. After a move the lists are read anew
 * first, because the looks of the move buttons and the selections are worked out from them.
 * MoveOrExchangeTroops writes to the troop table at once, so ShowCorpsOrganization has to store
 * table and money before the dialog opens.
 */
#include "campaign/hq/corps_organization.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/hq/corps_picker.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/messages.h"
#include "info/troop_details.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/game_image.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/screen_templates.h"
#include "rules/replenishment.h"
#include "rules/troop_queries.h"
#include "ui/commander_drawing.h"
#include "ui/confirmation_box.h"
#include "ui/level_digit.h"
#include "ui/list_labels.h"
#include "ui/message_box_dialog.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"
#include "ui/tile_effects.h"
#include "ui/troop_collection.h"

namespace {

using namespace corps_org;

constexpr int kSoundSwitch = 3, kSoundConfirm = 4, kSoundAction = 35, kSoundSelect = 42,
              kSoundDetail = 48;
// The values double as indexes into the three sheets of op1 and op2; a button with the inactive
// look ignores presses.
constexpr int kLookNormal = 0, kLookPressed = 1, kLookInactive = 2;
constexpr int kTextGothic = 1, kTextStyle = 8;

// Indexed by OrgMessage, so the order must follow the enum. Entry 2 breaks off in mid-sentence and
// kMessageFullSecondLine completes it one row below.
const char* const kMessages[] = {"移動、交換したい部隊を選択して下さい。",
                                 "移動させる部隊が選択されていません｡",
                                 "部隊は２０部隊そろっています。これ以上部隊を配属す",
                                 "部隊を交換しました。", "部隊を移動させました。"};
constexpr const char* kMessageFullSecondLine = "ることはできません。";

// One panel's troops in the order of unit classes, kNoOrgTroop where empty.
struct OrgTroopList {
  // Must be filled from the front without gaps: entry 0 serves both as the corps's first troop and
  // as the test for an empty corps.
  uint16_t troops[kOrgTroopsPerCorps];
};

// In each pair index 0 is the left panel and index 1 the right one.
struct OrgState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit OrgState(win::LParam) {}
  std::unique_ptr<DibPicture> background, composed;
  // op1 and op2 hold the normal, pressed and inactive sheets of the buttons; marks holds the
  // selection frame and icons the troop icons.
  std::unique_ptr<DibPicture> op1[3], op2[3], marks, icons;
  int corps[2] = {kNoCorps, kNoCorps};
  OrgTroopList lists[2] = {};
  // Troop numbers, not list entries, so a selection stays on its troop when a rebuilt list puts it
  // in another cell.
  uint16_t selected[2] = {kNoOrgTroop, kNoOrgTroop};
  int switch_look[2] = {};
  int exchange_look = 0, to_right_look = 0, to_left_look = 0, execute_look = 0, cancel_look = 0;
  int message = ORG_MESSAGE_CHOOSE;
  // Whether the last mouse move was over a portrait, so that the mark is drawn on entering and
  // wiped on leaving, not at every move.
  bool over_portrait = false;
};

// A name of a fixed-width field, its padding blanks cut, in `out`.
const char* WithoutTrailingBlanks(const char* name, char* out, size_t size) {
  // The result is the caller's buffer, so it lives no longer than that; a name of blanks alone
  // becomes an empty string.
  std::snprintf(out, size, "%s", name);
  for (size_t n = std::strlen(out); n > 0 && out[n - 1] == ' '; --n) out[n - 1] = '\0';
  return out;
}

// The clamp keeps a look outside 0 to 2 from indexing past the sheets.
DibPicture* Look(std::unique_ptr<DibPicture> (&sheets)[3], int look) {
  return sheets[std::clamp(look, 0, 2)].get();
}

// CollectedTroopAt reads what the last CollectCorpsTroops gathered, so one corps must be copied
// out completely before the next is collected. A negative answer becomes kNoOrgTroop.
void FillList(int corps, OrgTroopList* list) {
  CollectCorpsTroops(corps, COLLECT_CLASS_ASCENDING);
  for (int i = 0; i < kOrgTroopsPerCorps; ++i) {
    const int t = CollectedTroopAt(i);
    list->troops[i] = t < 0 ? kNoOrgTroop : static_cast<uint16_t>(t);
  }
}

void RebuildLists(OrgState* s) {
  for (int side = 0; side < 2; ++side) FillList(s->corps[side], &s->lists[side]);
}

// Answers -1 for no troop, a failed attach or a record without a weapon. That equals neither a
// corps number nor kNoCorps, so FollowMovedSelections drops such a selection.
int TroopCorps(uint16_t troop) {
  Troop t;
  if (troop == kNoOrgTroop || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return -1;
  return t.GetCorps();
}

// The cell of the troop in either list, as (side, entry); false when it shows nowhere.
bool FindCell(const OrgState* s, uint16_t troop, int* side, int* entry) {
  // Empty entries hold kNoOrgTroop as well, so without this test "no troop" would be found in the
  // first empty cell.
  if (troop == kNoOrgTroop) return false;
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < kOrgTroopsPerCorps; ++i)
      if (s->lists[k].troops[i] == troop) {
        *side = k;
        *entry = i;
        return true;
      }
  return false;
}

// The move buttons are inactive while the corps they take troops from has none.
void UpdateMoveLooks(OrgState* s) {
  // Entry 0 is enough because the lists are filled from the front. This overwrites a pressed look
  // too, so it belongs after a release, not during a press.
  s->to_right_look = s->lists[0].troops[0] == kNoOrgTroop ? kLookInactive : kLookNormal;
  s->to_left_look = s->lists[1].troops[0] == kNoOrgTroop ? kLookInactive : kLookNormal;
}

void DrawCorpsOrgPanel(win::Hwnd window, OrgState* s, int x, int y, int side) {
  DibPicture* picture = s->composed.get();
  const int corps = s->corps[side];
  DrawCommanderPortrait(window, picture, corps, x + 10, y + 36);
  Corps c;
  Commander commander;
  if (c.Attach(corps) && c.GetCommander() != Commander::kNone && commander.Attach(c.GetCommander()))
    DrawTextIntoPicture(picture, x + 10, y + 12, commander.GetName(), 14, kTextGothic, kTextStyle);
  // The skill names are drawn through a device context. The block ends the bitmap's selection
  // before the sprites below go into the same picture.
  if (picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    DrawCommanderSkillNames(memory.get(), x + 158, y + 12, x + 158, 16, 12, 1, corps);
  }
  Weapon w;
  Troop t;
  // Counts the icons drawn, not the entries read; the two agree with CellAt as long as no entry
  // before the last troop is skipped.
  int cell = 0;
  for (uint16_t troop : s->lists[side].troops) {
    if (troop == kNoOrgTroop || !t.Attach(troop) || !w.Attach(t.GetWeaponId())) continue;
    const int m = w.GetMapIcon();
    // Grid and icon sheet both have five columns. In the left panel cell 7 is drawn at x 10 + 22 +
    // 96 = 128 and y 8 + 176 + 44 = 228, the point CellAt(0, 7) gives; map icon 7 is cut from (80,
    // 40) of the sheet.
    DrawSprite(picture, x + 22 + kCellPitchX * (cell % 5), y + 176 + kCellPitchY * (cell / 5),
               s->icons.get(), kIcon * (m % 5), kIcon * (m / 5), kIcon, kIcon, 0);
    ++cell;
  }
}

// Searches both panels, so the frame appears wherever the troop is listed now; a troop in neither
// list gets none.
void DrawOrgSelectionFrame(OrgState* s, uint16_t troop) {
  int side = 0, entry = 0;
  if (!FindCell(s, troop, &side, &entry)) return;
  const win::Point at = CellAt(side, entry);
  DrawSprite(s->composed.get(), at.x, at.y, s->marks.get(), 84, 20, kIcon, kIcon, 0);
}

void DrawOrgTroopInfo(DibPicture* picture, uint16_t troop, int side) {
  Troop t;
  if (troop == kNoOrgTroop || !t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  const int x0 = side == 0 ? kLeftInfoX : kRightInfoX;
  char name[64];
  DrawTextIntoPicture(picture, x0, 148, WithoutTrailingBlanks(t.GetName(), name, sizeof name), 16,
                      kTextGothic, kTextStyle);
  char level[32];
  std::snprintf(level, sizeof level, "Lv.%s", GetLevelDigitText(t.GetLevel()));
  DrawTextIntoPicture(picture, x0 + 8, 164, level, 15, kTextGothic, kTextStyle);
  Weapon w;
  if (w.Attach(t.GetWeaponId()))
    DrawTextIntoPicture(picture, x0 + 56, 164, UnitClassLabel(w.GetUnitClass()), 16, kTextGothic,
                        kTextStyle);
}

void DrawCorpsOrgMessage(DibPicture* picture, int message) {
  if (message < 0 || message > ORG_MESSAGE_MOVED) return;
  DrawTextIntoPicture(picture, kMessageX, kMessageY, kMessages[message], 16, kTextGothic,
                      kTextStyle);
  if (message == ORG_MESSAGE_CORPS_FULL)
    DrawTextIntoPicture(picture, kMessageX, kMessageSecondY, kMessageFullSecondLine, 16,
                        kTextGothic, kTextStyle);
}

// The three sheets of a set share one layout: the source position of a button stays fixed and its
// look only chooses the sheet.
void DrawCorpsOrgButtons(OrgState* s, DibPicture* picture) {
  DrawSprite(picture, 560, 368, Look(s->op1, s->execute_look), 192, 0, 64, 44, 0);
  DrawSprite(picture, 560, 420, Look(s->op1, s->cancel_look), 256, 0, 64, 44, 0);
}

void DrawOrgSwitchButton(OrgState* s, DibPicture* picture, int side) {
  DrawSprite(picture, side == 0 ? kLeftSwitchX : kRightSwitchX, kSwitchY,
             Look(s->op2, s->switch_look[side]), 375, 0, 48, 24, 0);
}

void DrawOrgExchangeButton(OrgState* s) {
  DrawSprite(s->composed.get(), 280, 140, Look(s->op1, s->exchange_look), 360, 156, 80, 40, 0);
}
void DrawOrgToRightButton(OrgState* s) {
  DrawSprite(s->composed.get(), 280, 184, Look(s->op1, s->to_right_look), 360, 200, 40, 68, 0);
}
void DrawOrgToLeftButton(OrgState* s) {
  DrawSprite(s->composed.get(), 320, 184, Look(s->op1, s->to_left_look), 400, 200, 40, 68, 0);
}

// The whole screen from the background, then to the window.
void Compose(win::Hwnd dialog, OrgState* s) {
  DibPicture* picture = s->composed.get();
  // The full copy wipes everything drawn last time, so the drawing functions below never need to
  // erase. Text and frames come after the panels because they lie over them.
  CopyPictureRect(picture, 0, 0, picture->GetWidth(), picture->GetHeight(), s->background.get(), 0,
                  0);
  DrawCorpsOrgPanel(dialog, s, kLeftPanelX, kPanelY, 0);
  DrawCorpsOrgPanel(dialog, s, kRightPanelX, kPanelY, 1);
  DrawOrgSwitchButton(s, picture, 0);
  DrawOrgSwitchButton(s, picture, 1);
  DrawOrgSelectionFrame(s, s->selected[0]);
  DrawOrgSelectionFrame(s, s->selected[1]);
  DrawOrgTroopInfo(picture, s->selected[0], 0);
  DrawOrgTroopInfo(picture, s->selected[1], 1);
  DrawCorpsOrgMessage(picture, s->message);
  DrawOrgExchangeButton(s);
  DrawOrgToRightButton(s);
  DrawOrgToLeftButton(s);
  DrawCorpsOrgButtons(s, picture);
  // The window receives only the finished picture, which keeps the redraw from flickering.
  BlitImageToWindowAndUpdate(dialog, picture);
}

// Each selection onto a troop of its own panel after troops changed corps.
void FollowMovedSelections(OrgState* s) {
  uint16_t& left = s->selected[0];
  uint16_t& right = s->selected[1];
  const int lc = s->corps[0], rc = s->corps[1];
  // Both selected is the case after an exchange. With corps 3 on the left and 7 on the right,
  // troops 12 and 40 exchanged: 12 is now in corps 7 and 40 in corps 3, so left becomes 40 and
  // right becomes 12. After a refused move both are still in their own corps and stay selected.
  if (left != kNoOrgTroop && right != kNoOrgTroop) {
    // Copies are needed because left may be overwritten before right is worked out from it.
    const uint16_t old_left = left, old_right = right;
    const int left_in = TroopCorps(old_left), right_in = TroopCorps(old_right);
    if (left_in == rc)
      left = old_right;
    else if (left_in != lc)
      left = kNoOrgTroop;
    if (right_in == lc)
      right = old_left;
    else if (right_in != rc)
      right = kNoOrgTroop;
    return;
  }
  // At most one panel has a selection here. A troop that went to the other corps is selected
  // there, and its old panel falls back to its first remaining troop, or to none when the corps is
  // now empty. The lists must have been rebuilt by then.
  for (int side = 0; side < 2; ++side) {
    uint16_t& own = s->selected[side];
    if (own == kNoOrgTroop) continue;
    const int in = TroopCorps(own);
    if (in == s->corps[1 - side]) {
      s->selected[1 - side] = own;
      own = s->lists[side].troops[0];
    } else if (in != s->corps[side]) {
      own = kNoOrgTroop;
    }
    return;
  }
}

void Refresh(win::Hwnd dialog, OrgState* s) {
  // The looks of the move and switch buttons are left alone; UpdateMoveLooks and SwitchCorps set
  // them.
  s->execute_look = s->cancel_look = s->exchange_look = kLookNormal;
  FollowMovedSelections(s);
  Compose(dialog, s);
}

bool OpenScreen(win::Hwnd dialog, OrgState* s) {
  s->background = LoadScreenPicture(dialog, "op1_6.mbm");
  if (s->background == nullptr) return false;
  const win::Size size = ScreenSizeOf(s->background.get(), {kFullScreenWidth, kFullScreenHeight});
  s->composed = MakePictureLike(dialog, size.cx, size.cy, s->background.get());
  if (s->composed == nullptr) return false;
  static const char* const kOp1[3] = {"Op1_bt1.mbm", "Op1_bt2.mbm", "Op1_bt3.mbm"};
  static const char* const kOp2[3] = {"Op2_bt1.mbm", "Op2_bt2.mbm", "Op2_bt3.mbm"};
  for (int i = 0; i < 3; ++i) {
    s->op1[i] = LoadDataPicture(kOp1[i]);
    s->op2[i] = LoadDataPicture(kOp2[i]);
  }
  s->marks = LoadDataPicture("Op1_bt4.mbm");
  s->icons = LoadDataPicture("unit40.mbm");
  CentreOnDesktop(dialog, size);
  // The advisor at the foot of the screen, drawn once.
  const int advisor = GameImage().GetAdvisorCorps();
  // Goes into the background and not into the composed picture, so that each Compose brings it
  // back with the copy.
  DrawCommanderPortrait(dialog, s->background.get(), advisor, 20, 368);
  Corps c;
  Commander commander;
  if (c.Attach(advisor) && c.GetCommander() != Commander::kNone &&
      commander.Attach(c.GetCommander())) {
    char name[64];
    char line[80];
    std::snprintf(line, sizeof line, "「%s」",
                  WithoutTrailingBlanks(commander.GetName(), name, sizeof name));
    DrawTextIntoPicture(s->background.get(), 120, 377, line, 16, kTextGothic, kTextStyle);
  }
  // Mode 2 lets corps 0 itself be found, mode 0 starts behind the left corps. With player's corps
  // 2 and 5 the panels open on 2 and 5. The search answers its start when it finds no other, so
  // two such corps are a precondition for different panels.
  s->corps[0] = FindUserCorps(dialog, 0, kNoCorps, 2);
  s->corps[1] = FindUserCorps(dialog, s->corps[0], s->corps[0], 0);
  RebuildLists(s);
  UpdateMoveLooks(s);
  // Posted rather than called, so the first selection and the first drawing happen after the
  // opening has returned.
  win::PostMessage(dialog, UM_NEXT_STEP, 0, 0);
  return true;
}

int SideOfCell(win::Point p, int* entry) {
  // The x coordinate alone chooses the grid. The strips between the icons, 8 pixels wide and 4
  // high, hit nothing, and the entry is written only on a hit.
  const int side = p.x < kRightGridX ? 0 : 1;
  for (int i = 0; i < kOrgTroopsPerCorps; ++i) {
    const win::Point at = CellAt(side, i);
    if (win::Rect{at.x, at.y, at.x + kIcon, at.y + kIcon}.Contains(p)) {
      *entry = i;
      return side;
    }
  }
  return -1;
}

// The first click on a troop selects it; a click on the troop already selected opens its details.
void ClickTroop(win::Hwnd dialog, OrgState* s, int side, uint16_t troop) {
  if (s->selected[side] != troop) {
    PlaySoundEffect(kSoundSelect);
    s->selected[side] = troop;
  } else {
    PlaySoundEffect(kSoundDetail);
    RefillTroop(troop);
    // The mode is not an argument of ShowTroopDetails, so it has to be set before the call.
    SetTroopDetailMode(TROOP_DETAIL_DELETE);
    const uint8_t result = ShowTroopDetails(dialog, troop);
    if (result == 1) {
      // The list must be read anew before entry 0 is taken, or the selection could fall on a troop
      // that has left the corps.
      FillList(s->corps[side], &s->lists[side]);
      s->selected[side] = s->lists[side].troops[0];
    }
  }
  RebuildLists(s);
  Compose(dialog, s);
}

void Press(win::Hwnd dialog, OrgState* s, int* look, int sound) {
  *look = kLookPressed;
  // A negative sound means silence: execute and cancel are heard only when the release completes
  // them.
  if (sound >= 0) PlaySoundEffect(sound);
  // With the capture the release arrives here even when the mouse has left the window; otherwise
  // the button would stay pressed.
  win::SetCapture(dialog);
  Compose(dialog, s);
}

void OnButtonDown(win::Hwnd dialog, OrgState* s, win::Point p) {
  // The first area hit ends the search: buttons, then portraits, then troop cells. An inactive
  // button falls through to the later tests.
  if (kExecute.Contains(p) && s->execute_look != kLookInactive)
    return Press(dialog, s, &s->execute_look, -1);
  if (kCancel.Contains(p) && s->cancel_look != kLookInactive)
    return Press(dialog, s, &s->cancel_look, -1);
  for (int side = 0; side < 2; ++side)
    if ((side == 0 ? kLeftSwitch : kRightSwitch).Contains(p) &&
        s->switch_look[side] != kLookInactive)
      return Press(dialog, s, &s->switch_look[side], kSoundSwitch);
  if (kExchange.Contains(p) && s->exchange_look != kLookInactive)
    return Press(dialog, s, &s->exchange_look, kSoundAction);
  if (kToRight.Contains(p) && s->to_right_look != kLookInactive)
    return Press(dialog, s, &s->to_right_look, kSoundAction);
  if (kToLeft.Contains(p) && s->to_left_look != kLookInactive)
    return Press(dialog, s, &s->to_left_look, kSoundAction);
  for (int side = 0; side < 2; ++side) {
    const win::Rect portrait = side == 0 ? kLeftPortrait : kRightPortrait;
    if (!portrait.Contains(p)) continue;
    PlaySoundEffect(kSoundSelect);
    PressFaceTile(dialog, portrait, s->composed.get(), s->corps[side]);
    return;
  }
  int entry = 0;
  const int side = SideOfCell(p, &entry);
  if (side < 0 || s->lists[side].troops[entry] == kNoOrgTroop) return;
  ClickTroop(dialog, s, side, s->lists[side].troops[entry]);
}

// Yes to "ここまでの編成を実行(中止)します。" ends the visit.
bool Confirm(win::Hwnd dialog, const char* what) {
  // Sized like the first line of the confirmation box, so snprintf cuts the text to what that line
  // holds.
  char first[sizeof ConfirmationText{}.lines[0]];
  std::snprintf(first, sizeof first, "ここまでの%sを%s", "編成", what);
  return AskConfirmation(dialog, first, "します。よろしいですか？", "  ") == 1;
}

void SwitchCorps(win::Hwnd dialog, OrgState* s, int side) {
  win::Point at = side == 0 ? kLeftPickerAt : kRightPickerAt;
  // The picker is placed in screen coordinates, while the constants count from the dialog's client
  // corner.
  win::ClientToScreen(dialog, &at);
  // The other panel's corps cannot be chosen, which keeps the panels on two different corps; a
  // move from a corps into itself would make no sense.
  const int chosen = ShowCorpsPickerExcept(dialog, at.x, at.y, s->corps[side], s->corps[1 - side]);
  if (chosen != kNoCorps) {
    s->corps[side] = chosen;
    FillList(chosen, &s->lists[side]);
    s->selected[side] = s->lists[side].troops[0];
  }
  s->switch_look[side] = kLookNormal;
  win::ReleaseCapture();
  // Sent, so it redraws before returning. The move buttons still have their old looks at this
  // point; OnButtonUp updates them and refreshes once more.
  win::SendMessage(dialog, UM_CORPS_ORG_REFRESH, 0, 0);
}

// A one-way move clears the selection of the receiving panel, so that FollowMovedSelections finds
// only the moved troop and selects it there. An exchange passes -1 and keeps both. A refused move
// changes nothing but the message.
void MoveTroops(win::Hwnd dialog, OrgState* s, uint16_t left, uint16_t right, int cleared_side) {
  if (MoveOrExchangeTroops(dialog, left, right, s->corps[0], s->corps[1], &s->message) == 1) {
    RebuildLists(s);
    if (cleared_side >= 0) s->selected[cleared_side] = kNoOrgTroop;
  }
}

void OnButtonUp(win::Hwnd dialog, OrgState* s, win::Point p) {
  bool ended = false;
  if (s->exchange_look == kLookPressed && kExchange.Contains(p)) {
    s->exchange_look = kLookNormal;
    // With a troop selected on one side only, the exchange button works as a plain move to the
    // other side.
    MoveTroops(dialog, s, s->selected[0], s->selected[1], -1);
  } else if (s->to_right_look == kLookPressed && kToRight.Contains(p)) {
    s->to_right_look = kLookNormal;
    MoveTroops(dialog, s, s->selected[0], kNoOrgTroop, 1);
  } else if (s->to_left_look == kLookPressed && kToLeft.Contains(p)) {
    s->to_left_look = kLookNormal;
    MoveTroops(dialog, s, kNoOrgTroop, s->selected[1], 0);
  } else if (s->switch_look[0] == kLookPressed && kLeftSwitch.Contains(p)) {
    SwitchCorps(dialog, s, 0);
  } else if (s->switch_look[1] == kLookPressed && kRightSwitch.Contains(p)) {
    SwitchCorps(dialog, s, 1);
  } else if ((s->execute_look == kLookPressed && kExecute.Contains(p)) ||
             (s->cancel_look == kLookPressed && kCancel.Contains(p))) {
    // Read before the looks are reset, since the pressed look is the only record of which button
    // it was.
    const bool execute = s->execute_look == kLookPressed;
    s->execute_look = s->cancel_look = kLookNormal;
    // The capture has to go before the confirmation box opens, or the box would not get the mouse.
    win::ReleaseCapture();
    Compose(dialog, s);
    PlaySoundEffect(kSoundConfirm);
    if (Confirm(dialog, execute ? "実行" : "中止")) {
      // This number is the dialog's result, by which ShowCorpsOrganization keeps or restores the
      // troops.
      win::EndDialog(dialog, execute ? 1 : 0);
      ended = true;
    }
  }
  // A release that completes no press puts every pressed button back.
  for (int* look : {&s->switch_look[0], &s->switch_look[1], &s->exchange_look, &s->to_right_look,
                    &s->to_left_look, &s->execute_look, &s->cancel_look})
    if (*look == kLookPressed) *look = kLookNormal;
  win::ReleaseCapture();
  // A dialog that is ending is not drawn again.
  if (ended) return;
  // Comes before Refresh, which draws the buttons with these looks.
  UpdateMoveLooks(s);
  Refresh(dialog, s);
}

void OnMouseMove(win::Hwnd dialog, OrgState* s, win::Point p) {
  const bool over = kLeftPortraitHover.Contains(p) || kRightPortraitHover.Contains(p);
  if (over) {
    const int x =
        kLeftPortraitHover.Contains(p) ? kLeftPortraitHover.left : kRightPortraitHover.left;
    if (!s->over_portrait) {
      // Drawn straight into the composed picture without a new Compose; leaving the portrait
      // composes the screen again, which removes the mark.
      DrawDetailMark(s->composed.get(), x, kLeftPortraitHover.top);
      BlitImageToWindowAndUpdate(dialog, s->composed.get());
    }
  } else if (s->over_portrait) {
    Compose(dialog, s);
  }
  s->over_portrait = over;
}

intptr_t NothingToShow(win::Hwnd dialog, OrgState* s) { return 0; }

DibPicture* ShownPicture(OrgState* s) { return s->composed.get(); }

void CloseScreen(win::Hwnd dialog, OrgState* s) {
  // The sheets, marks and icons are held until the OrgState itself is destroyed.
  s->background.reset();
  s->composed.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, OrgState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case UM_NEXT_STEP:
      // Handles the message posted by OpenScreen: each panel starts with its first troop selected,
      // or with none when the corps is empty.
      for (int side = 0; side < 2; ++side) s->selected[side] = s->lists[side].troops[0];
      Compose(dialog, s);
      return 1;
    case UM_CORPS_ORG_REFRESH:
      Refresh(dialog, s);
      return 1;
    case win::WM_LBUTTONDOWN:
    // Windows sends this in place of the second press of a quick pair; treating it as a press lets
    // a double click select a troop and then open its details.
    case win::WM_LBUTTONDBLCLK:
      OnButtonDown(dialog, s, p);
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(dialog, s, p);
      return 1;
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, s, p);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int MoveOrExchangeTroops(win::Hwnd /*window*/, uint16_t left, uint16_t right, int left_corps,
                         int right_corps, int* message) {
  Troop t;
  auto move = [&](uint16_t troop, int into) {
    // A corps with 19 stored troops still takes one, a corps with 20 refuses and the troop stays
    // where it is.
    if (CountUndeployedTroops(COUNTRY_STORED_ARMY, into) >= kOrgTroopsPerCorps) {
      *message = ORG_MESSAGE_CORPS_FULL;
      return 0;
    }
    if (t.Attach(troop)) t.SetCorps(into);
    *message = ORG_MESSAGE_MOVED;
    return 1;
  };
  if (left == kNoOrgTroop && right == kNoOrgTroop) {
    *message = ORG_MESSAGE_NONE_CHOSEN;
    return 0;
  }
  if (left == kNoOrgTroop) return move(right, left_corps);
  if (right == kNoOrgTroop) return move(left, right_corps);
  // An exchange needs no check for room, since both corps keep their number of troops; two full
  // corps can exchange.
  if (t.Attach(right)) t.SetCorps(left_corps);
  if (t.Attach(left)) t.SetCorps(right_corps);
  *message = ORG_MESSAGE_EXCHANGED;
  return 1;
}

intptr_t CorpsOrganizationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<OrgState>(dialog, msg, wp, lp);
}

int ShowCorpsOrganization(win::Hwnd owner) {
  if (CampaignCarryOver().CountStoredCorps() < 2) {
    ShowMessageBox(owner, "ユーザに登録されている軍団長の数が１人以下です。");
    return 0;
  }
  // The visit is one transaction: the troop table and the money a deleted troop brought in are
  // put back together when the player cancels.
  GameImage().StoreTroops();
  const int32_t money = GetCampaignMoney();
  EnsureScreenTemplates();
  const intptr_t result = win::DialogBoxParam(GetAppInstance(), IDD_CORPS_ORGANIZATION, owner,
                                              CorpsOrganizationDlgProc, 0);
  // Everything but 1 counts as cancelled, including the -1 of a dialog that could not be opened.
  if (result != 1) {
    GameImage().RestoreTroops();
    SetCampaignMoney(money);
    return 0;
  }
  return 1;
}
