// The level-up notice: the troop's new level, its attack and defence at the level before (dark
// green) and now (white) with the arm it would use against each category, and, when the
// movement points rose, the points before and now with a bar whose last segment blinks.
#include "info/level_up_notice.h"

#include <cstdio>
#include <cstring>

#include "core/app_instance.h"
#include "core/full_width_number.h"
#include "core/state_resets.h"
#include "info/notice_kit.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/info_resources.h"
#include "rules/combat_resolution.h"
#include "ui/blink.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"
#include "ui/troop_defence.h"
#include "ui/weapon_spec_chart.h"

namespace {

constexpr int kOkX = 388, kOkY = 232;
constexpr int kBarX = 236, kBarY = 204, kSegmentWidth = 12, kSegmentHeight = 16;

struct LevelUp {
  NoticePictures pictures;
  Picture blink_copy;  // the back buffer before the bar's last segment was lit
};
// Compose, DrawPass, EndBlink and the dialog procedure share this one object, so there is state
// for one notice at a time.
LevelUp g_notice;

// One pass: the values of one level, the previous (pass 0) or the current one (pass 1).
void DrawPass(win::Hwnd dialog, Troop& t, int pass, int set, const int (&arm)[5], int m0) {
  DibPicture* back = g_notice.pictures.back.get();
  const int color = pass == 0 ? 6 : 3;
  // The level now stands 32 pixels right of the one before: in column 0 the old value ends at x
  // 193 and the new one at 225, before column 1 starts at 236.
  const int offset = pass == 0 ? 0 : 32;
  for (int c = 0; c < 5; ++c) {
    const int x = 168 + 68 * c + offset;
    PictureNumber(dialog, back, t.GetAttackVs(c, set, arm[c]), {x, 156, x + 25, 171}, color, 16,
                  kGothic, 0, kRight);
    PictureNumber(dialog, back, TroopDefenceVs(t, c), {x, 180, x + 25, 195}, color, 16, kGothic, 0,
                  kRight);
  }
  Picture sheet = LoadDataPicture("Lvup_bt.bmp");
  const int m = t.GetMovePoints(1);
  // Pass 0 runs at the level m0 was read at, so it draws the "unchanged" strip and returns; only
  // pass 1 can get past this test, and it then draws the other strip in the same place.
  if (m == m0) {
    BlitKeyed(back, 44, 200, 104, 24, sheet.get(), 0, 72, SPRITE_KEY_INDEX);
    return;
  }
  PictureNumber(dialog, back, m0, {176, 204, 194, 219}, 6, 16, kGothic, 0, kRight);
  PictureNumber(dialog, back, m, {208, 204, 226, 219}, 3, 16, kGothic, 0, kRight);
  BlitKeyed(back, 44, 200, 104, 24, sheet.get(), 0, 48, SPRITE_KEY_INDEX);
  // Each country has its own 16-pixel row of segments in the sheet: country 1 reads row 0, country
  // 2 row 16.
  const int row = (t.GetCountry() - 1) * kSegmentHeight;
  for (int i = 0; i < m; ++i)
    BlitKeyed(back, kBarX + kSegmentWidth * i, kBarY, kSegmentWidth, kSegmentHeight, sheet.get(),
              104, row, SPRITE_KEY_INDEX);
  // The copy has to be taken between the plain bar and the lit segment. The two pictures then
  // differ in that segment alone, so it is the part seen to blink. With m = 5 the segments start
  // at x 236 to 284, the lit one is at 284 and the blink area ends at 296.
  g_notice.blink_copy = MakeBackBuffer(dialog, back);
  CopyWholePicture(g_notice.blink_copy.get(), back);
  BlitKeyed(back, kBarX + kSegmentWidth * (m - 1), kBarY, kSegmentWidth, kSegmentHeight,
            sheet.get(), 116, row, SPRITE_KEY_INDEX);
  StartBlink(dialog, 200, kBarX, kBarY, kBarX + kSegmentWidth * m, kBarY + 15, back,
             g_notice.blink_copy.get());
}

void Compose(win::Hwnd dialog, int troop) {
  DibPicture* back = g_notice.pictures.back.get();
  // The OK strip comes before the troop is checked, so the bare notice has it too.
  DrawOkStrip(back, kOkX, kOkY, false);
  Troop t;
  if (troop < 0 || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;  // the bare notice
  const int mode = t.GetMode();
  // The figures are read in manoeuvre mode. No path returns between here and the SetMode at the
  // end, and a new one would have to put the saved mode back first.
  t.SetMode(MODE_MANOEUVRE);
  PlaySoundEffect(HumanCountryOrZero(t.GetCountry()) != 0 ? 45 : 44);
  int level = t.GetLevel();
  // The clamp keeps the picture name between Level_00.bmp (level 1) and Level_09.bmp (level 10).
  if (level < 1) level = 1;
  if (level > 10) level = 10;
  DrawUnitPicture(dialog, back, t.GetWeaponId(), 176, 16);
  char name[32];
  std::snprintf(name, sizeof name, "Level_%02d.bmp", level - 1);
  Picture level_picture = LoadDataPicture(name);
  BlitKeyed(back, 20, 12, 128, 128, level_picture.get(), 0, 0, 0);
  PictureText(dialog, back, TroopSerialLabel(troop), {284, 44, 339, 57}, 0, 13, kGothic, 0, kLeft);
  PictureText(dialog, back, "所属軍団", {284, 68, 339, 81}, 0, 13, kGothic, 0, kLeft);

  const int set = t.GetArmamentSet();
  int arm[5];
  const int* maxima = ComputeWeaponMaxima(t.GetWeaponId(), set);
  // The arms are chosen once, and both passes use the same five, so the attack figures are
  // compared for the same arm at two levels.
  for (int c = 0; c < 5; ++c) arm[c] = maxima[c];
  // The troop is lowered to the level before while pass 0 reads its figures: level 4 is drawn at
  // 3, then at 4. Level 1 has none before it, so both passes run at 1 and the movement points
  // count as unchanged.
  t.SetLevel(level - 1 < 1 ? 1 : level - 1);
  const int m0 = t.GetMovePoints(1);
  DrawPass(dialog, t, 0, set, arm, m0);
  t.SetLevel(level);
  DrawPass(dialog, t, 1, set, arm, m0);
  // This must follow the return to the current level, or m0 would be compared with itself.
  const bool rose = t.GetMovePoints(1) != m0;

  PictureText(dialog, back, t.GetName(), {348, 44, 487, 57}, 0, 13, kGothic, 0, kLeft);
  char corps[32];
  TrimTrailingBlanks(corps, sizeof corps, t.GetCorpsName());
  PictureText(dialog, back, corps, {348, 68, 487, 81}, 0, 13, kGothic, 0, kLeft);
  char line[64];
  std::snprintf(line, sizeof line, "レベル%sになりました｡", FullWidthDigit(level));
  PictureText(dialog, back, line, {176, 96, 497, 109}, 0, 13, kGothic, 0, kLeft);
  PictureText(dialog, back,
              rose ? "攻撃力･防御力･移動力がアップします｡" : "攻撃力･防御力がアップします｡",
              {176, 112, 497, 125}, 0, 13, kGothic, 0, kLeft);
  t.SetMode(mode);
}

}  // namespace

namespace {

// What the notice stops when it closes: the bar's blink, and the copy it blinked from.
void EndBlink(win::Hwnd dialog) {
  // The blink holds a pointer to the copy, so it has to stop before the copy is freed.
  StopBlink(dialog);
  g_notice.blink_copy.reset();
}

}  // namespace

intptr_t LevelUpDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam lp) {
  // The description is built anew for each message; whatever must last from one message to the
  // next is kept in g_notice.
  const ClickNotice notice{"levelup.bmp", &g_notice.pictures, Compose, kOkX, kOkY, -1, EndBlink};
  return ClickNoticeMessage(notice, dialog, msg, lp);
}

int ShowLevelUpDialog(win::Hwnd owner, uint16_t troop) {
  EnsureInfoResources();
  // The cast sign-extends the number, so 0xFFFF becomes -1, which Compose answers with the bare
  // notice. The call is modal and returns once the notice has closed.
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_NOTICE, owner, LevelUpDialogProc,
                      static_cast<int16_t>(troop));
  return 1;
}

namespace {
const StateReset kInfoLevelUpNoticeReset(ResetStage::kAreas, [] { g_notice = LevelUp{}; });
}  // namespace
