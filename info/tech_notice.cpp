// The technology-acquired notice: the technology's part icon, name, unit class, price addition,
// level and effects, closed by a click on it.
#include <cstring>

#include "core/app_instance.h"
#include "core/full_width_number.h"
#include "core/state_resets.h"
#include "info/notice_kit.h"
#include "info/rule_notices.h"
#include "media/sound_effects.h"
#include "model/technology.h"
#include "platform/win/dialog.h"
#include "resources/info_resources.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"

namespace {

constexpr int kOkX = 132, kOkY = 252;
constexpr int kEffectLineBytes = 32;

struct TechNotice {
  NoticePictures pictures;
};
// Lives on between messages: Compose draws on these pictures, the dialog procedure hands them to
// ClickNoticeMessage, and the reset at the end replaces them with an empty set.
TechNotice g_notice;

void Compose(win::Hwnd dialog, int id) {
  DibPicture* back = g_notice.pictures.back.get();
  // Drawn before the lookup, so that the bare notice has its OK strip too.
  DrawOkStrip(back, kOkX, kOkY, false);
  Technology t;
  if (id < 0 || !t.Attach(id)) return;  // a technology outside the table: the bare notice
  DrawPartIcon(dialog, back, t.GetIcon(), 20, 52);
  char name[TechnologyRecord::kNameLen + 1];
  TrimTrailingBlanks(name, sizeof name, t.GetName());
  // The box is 152 wide; a name of 19 bytes or more goes down from size 16 to 14.
  PictureText(dialog, back, name, {76, 56, 228, 81}, 3, std::strlen(name) >= 19 ? 14 : 16, kGothic,
              1, kLeft);
  PictureText(dialog, back, UnitClassLabel(t.GetListKind()), {111, 184, 161, 199}, 0, 16, kGothic,
              1, kCentre);
  PictureNumber(dialog, back, t.GetPriceAddition() * 10LL, {64, 243, 124, 263}, 0, 20, kGothic, 1,
                kRight);
  const int level = t.GetLevel();
  if (level < 10)
    PictureText(dialog, back, FullWidthDigit(level), {144, 208, 167, 231}, 0, 24, kGothic, 1,
                kRight);
  else
    PictureNumber(dialog, back, level, {144, 208, 167, 231}, 0, 24, kGothic, 1, kRight);
  // The first place without an effect ends the list, so one stored after a gap is not shown. Lines
  // are 16 apart: the third, i = 2, runs from 140 to 153.
  for (int i = 0;
       i < TechnologyRecord::kEffectPlaces && t.GetEffectCode(i) != Technology::kNoEffect; ++i) {
    char line[kEffectLineBytes + 1];
    CutWholeCharacters(line, t.GetEffectText(i), kEffectLineBytes);
    PictureText(dialog, back, line, {20, 108 + 16 * i, 239, 121 + 16 * i}, 4, 13, kGothic, 1,
                kLeft);
  }
}

}  // namespace

intptr_t TechAcquiredDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  const ClickNotice notice{"Partget.bmp", &g_notice.pictures, Compose, kOkX, kOkY, 53, nullptr};
  return ClickNoticeMessage(notice, dialog, msg, lp);
}

int ShowTechAcquiredDialog(win::Hwnd owner, int technology) {
  EnsureInfoResources();
  // The cast keeps the low 16 bits as a signed number: 65535 becomes -1, and for a negative id
  // Compose draws the bare notice. The call returns only when the dialog has ended, and its result
  // is not used.
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, TechAcquiredDialogProc,
                      static_cast<int16_t>(technology));
  return 1;
}

namespace {
const StateReset kInfoTechNoticeReset(ResetStage::kAreas, [] { g_notice = TechNotice{}; });
}  // namespace
