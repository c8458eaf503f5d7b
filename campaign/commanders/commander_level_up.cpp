/*
 * Runs a modal notice on two copies of one background picture. The composed copy receives the
 * portrait, texts, skill names and button once, when the screen opens; the shown copy is rebuilt
 * from it whenever a skill is to be marked, so an old mark or description never has to be erased
 * by itself. PictureScreenProc is given LevelUpState and works with the functions here that take
 * it. The mouse is captured from opening to closing, and a press on the button followed by a
 * release ends the dialog.
 */
#include "campaign/commanders/commander_level_up.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/commander.h"
#include "model/corps.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/desktop.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "ui/commander_drawing.h"
#include "ui/level_digit.h"
#include "ui/picture_copies.h"
#include "ui/screen_pictures.h"

namespace {

constexpr win::Size kNoticeSize{512, 260};
constexpr int kSoundPress = 42;
constexpr int kSlotCount = 10;
constexpr int kSkillsX = 160, kSkillsY = 92, kSecondColumnX = 360, kSkillStep = 16, kSkillSize = 14;
// The button is composed at y 236 but drawn by its state at y 235, a row higher.
constexpr int kComposedButtonY = 236;
constexpr int kStateButtonY = 235;
constexpr int kButtonX = 380, kButtonWidth = 116, kButtonHeight = 16;

struct LevelUpState {
  static constexpr bool kIdleWithoutPicture = false;
  // The corps is the low byte of the dialog parameter: 0x0103 would give corps 3.
  explicit LevelUpState(win::LParam lp) : corps(static_cast<int>(lp & 0xFF)) {}
  int corps;
  std::unique_ptr<DibPicture> shown;
  std::unique_ptr<DibPicture> composed;
  bool pressed = false;
};

// Invalidates without erasing the background and then paints at once, so a changed button look is
// visible before the handler goes on.
void Repaint(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

bool OpenScreen(win::Hwnd dialog, LevelUpState* s) {
  s->shown = LoadScreenBackground(dialog, "GunLvup.mbm");
  s->composed = LoadDataPicture("GunLvup.mbm");
  const win::Size size = ScreenSizeOf(s->shown.get(), kNoticeSize);
  // Without pixels from the file both pictures are replaced by blank ones of the same size,
  // because the later copying from one to the other covers the full size.
  if (!s->shown->HasPixels()) {
    s->shown = MakeScreenPicture(dialog, size.cx, size.cy);
    s->composed = MakeScreenPicture(dialog, size.cx, size.cy);
  }
  if (s->shown == nullptr || s->composed == nullptr) return false;
  const win::Size desktop = win::GetDesktopSize();
  // A 512 pixel wide notice on a 1024 pixel wide desktop gets x 256. On a desktop narrower than
  // the notice the value is negative, and the move below uses 0 instead.
  const int x = (desktop.cx - size.cx) / 2;
  const int half_y = (desktop.cy - size.cy) / 2;
  // Raised by 40 pixels, unless the desktop leaves no room above it.
  win::MoveWindow(dialog, std::max(0, x), half_y < 0 ? 0 : half_y - 40, size.cx, size.cy, false);
  // The order matters: the content goes into the composed picture, is copied to the shown one, and
  // only then is the skill mark drawn, on the shown picture alone. Marking earlier would leave the
  // first mark in every later hover.
  DrawLevelUpContent(dialog, s->composed.get(), s->corps);
  CopyPictureRect(s->shown.get(), 0, 0, size.cx, size.cy, s->composed.get(), 0, 0);
  DrawSkillDescription(dialog, s->shown.get(), s->composed.get(), win::Point{-1, -1}, s->corps);
  // With the mouse captured, moves and releases outside the notice still arrive here. CloseScreen
  // gives the capture back.
  win::SetCapture(dialog);
  s->pressed = false;
  return true;
}

bool OnButton(win::Point p) {
  return p.x >= kLevelUpOkLeft && p.x <= kLevelUpOkRight && p.y >= kLevelUpOkTop &&
         p.y <= kLevelUpOkBottom;
}

intptr_t NothingToShow(win::Hwnd dialog, LevelUpState* s) { return 0; }

DibPicture* ShownPicture(LevelUpState* s) { return s->shown.get(); }

void CloseScreen(win::Hwnd dialog, LevelUpState* s) {
  win::ReleaseCapture();
  s->shown.reset();
  s->composed.reset();
}

// Answers 1 for the mouse messages it handles and 0 for the rest. The point is unpacked before the
// switch, but has a meaning only for the mouse messages.
intptr_t OnScreenMessage(win::Hwnd dialog, LevelUpState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case win::WM_MOUSEMOVE:
      // Over no slot the call leaves the shown picture as it is, so the last description stays
      // readable while the mouse moves elsewhere.
      DrawSkillDescription(dialog, s->shown.get(), s->composed.get(), p, s->corps);
      BlitImageToWindow(dialog, s->shown.get());
      return 1;
    case win::WM_LBUTTONDOWN:
      if (OnButton(p)) {
        DrawLevelUpButton(s->shown.get(), 1);
        PlaySoundEffect(kSoundPress);
        Repaint(dialog);
        s->pressed = true;
      }
      return 1;
    case win::WM_LBUTTONUP:
      // Only the flag set by a press on the button counts, not the place of the release. A release
      // whose press came before the notice opened therefore does not close it.
      if (s->pressed) {
        DrawLevelUpButton(s->shown.get(), 0);
        Repaint(dialog);
        win::EndDialog(dialog, 0);
      }
      s->pressed = false;
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// Slot 3 is row 1 on the right: left 360, top 92 + 16 = 108, right 485, bottom 107 + 16 + 1 = 124.
// Each row's bottom equals the next row's top, so there is no gap between rows.
win::Rect LevelUpSkillSlot(int i) {
  const int row = i / 2;
  const int left = i % 2 == 0 ? 160 : 360, right = i % 2 == 0 ? 270 : 484;
  return {left, kSkillsY + kSkillStep * row, right + 1, 107 + kSkillStep * row + 1};
}

void DrawLevelUpContent(win::Hwnd window, DibPicture* picture, int corps) {
  if (picture == nullptr || picture->GetBitmap() == nullptr) return;
  DrawCommanderPortrait(window, picture, corps, 20, 16);
  Corps c;
  Commander commander;
  // The tests run from left to right: the commander is looked up only for an attached corps that
  // has one. Otherwise the name is left out and the other lines are still written.
  const bool has_commander =
      c.Attach(corps) && c.GetCommander() != Commander::kNone && commander.Attach(c.GetCommander());
  if (has_commander) DrawTextIntoPicture(picture, 136, 16, commander.GetName(), 16, 1, 2);
  char line[64];
  std::snprintf(line, sizeof line, "Ｌｖ．%sになりました。", GetLevelDigitText(c.GetLevel()));
  DrawTextIntoPicture(picture, 136, 44, line, 16, 1, 2);
  DrawTextIntoPicture(picture, 136, 60, "現在の能力は下記の通りです。", 16, 1, 2);
  {
    // The block ends the selection before the button sprite is drawn, since GDI lets a bitmap be
    // selected into only one device context at a time.
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    DrawCommanderSkillNames(memory.get(), kSkillsX, kSkillsY, kSecondColumnX, kSkillStep,
                            kSkillSize, 2, corps);
  }
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Evt2_bt.mbm");
  DrawSprite(picture, kButtonX, kComposedButtonY, sheet.get(), 0, 0, kButtonWidth, kButtonHeight,
             SPRITE_KEY_INDEX);
}

void DrawSkillDescription(win::Hwnd window, DibPicture* shown, DibPicture* composed,
                          win::Point mouse, int corps) {
  int slot = -1;
  if (mouse.x == -1 && mouse.y == -1) {
    Corps c;
    // Levels count from 1 and slots from 0, so level 4 marks slot 3.
    if (c.Attach(corps)) slot = c.GetLevel() - 1;
  } else {
    for (int i = 0; i < kSlotCount && slot < 0; ++i)
      if (LevelUpSkillSlot(i).Contains(mouse)) slot = i;
    // Leaving before the copy below is what keeps the previous mark and description in place.
    if (slot < 0) return;
  }
  // Going back to the composed picture removes the former mark and text; without it descriptions
  // would be written over each other.
  CopyImageOverClient(window, shown, composed);
  uint8_t skill = 255;
  const char* description = DrawSkillListWithMark(window, shown, kSkillsX, kSkillsY, kSecondColumnX,
                                                  kSkillStep, kSkillSize, 2, corps, slot, &skill);
  if (shown == nullptr || shown->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  gdi::Selection picked(memory.get(), shown->GetBitmap());
  DrawWrappedTextBlock(memory.get(), 136, 188, 16, 12, 50, description);
}

void DrawLevelUpButton(DibPicture* shown, int state) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Evt2_bt.mbm");
  // The looks lie below each other in the sheet, 16 pixels apart: state 1 reads from row 16, and a
  // state other than 0 or 1 from row 32.
  const int row = state == 0 ? 0 : (state == 1 ? 16 : 32);
  DrawSprite(shown, kButtonX, kStateButtonY, sheet.get(), 0, row, kButtonWidth, kButtonHeight,
             SPRITE_KEY_INDEX);
}

intptr_t LevelUpDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<LevelUpState>(dialog, msg, wp, lp);
}

int ShowCommanderLevelUp(win::Hwnd owner, int corps) {
  // The templates have to be ready before the dialog call, which asks for one of them by its id.
  EnsureTitleReportTemplates();
  win::DialogBoxParam(GetAppInstance(), IDD_COMMANDER_LEVEL_UP, owner, LevelUpDlgProc, corps);
  return 0;
}
