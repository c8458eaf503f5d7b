/*
 * Shows a modal question of up to three lines and turns the click into 1 or 0. AskConfirmation
 * fills a text, SetConfirmation remembers its address and writes the face, and RunConfirmationBox
 * opens the dialog. On WM_INITDIALOG the procedure loads the pictures and draws face and lines
 * onto a surface, which QuestionBoxMessage later paints. A button stores its answer in the box's
 * own state and posts WM_CLOSE, whose handler ends the dialog with it. The text must be set before
 * the box opens.
 */
#include "ui/confirmation_box.h"

#include <cstdio>
#include <memory>

#include "core/app_instance.h"
#include "core/debug_flags.h"
#include "core/state_resets.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/game_image.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "ui/box_pictures.h"
#include "ui/center_window.h"
#include "ui/text_on_picture.h"
#include "ui/tile_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kSoundOpen = 49;
constexpr int kSoundOk = 38;
constexpr int kSoundCancel = 10;
constexpr int kDebugNoBoxes = 3;  // the debug switch that answers every confirmation with OK

// The lines: pale green (colour code 0), 15 pixels, bold "ＭＳ ゴシック", left and top.
constexpr int kLineColor = 0;
constexpr int kLineFace = 2;

// The buttons come from the shared question-box helpers, so the header's places hold while both
// sets agree; changing one set alone stops the build.
static_assert(kConfirmOkX == kQuestionOkX && kConfirmCancelX == kQuestionCancelX &&
              kConfirmButtonY == kQuestionButtonY);

// Borrowed, not copied: the caller's text must outlive the box or be replaced by null first.
ConfirmationText* g_text = nullptr;

// What one box owns.
struct ConfirmState {
  explicit ConfirmState(win::LParam) {}
  QuestionBoxPictures pictures;  // "Diarog1.bmp" and the surface drawn on
  // Stays 0 until OK is pressed, so a WM_CLOSE from elsewhere counts as Cancel.
  int answer = 0;
};

bool InitConfirmDialog(win::Hwnd box, ConfirmState* s) {
  return InitQuestionBox(box, "Diarog1.bmp", &s->pictures);
}

void DrawLine(win::Hwnd box, ConfirmState* s, int i, const char* line) {
  // A caller's snprintf may have cut a double-byte character in two: only whole ones are shown.
  char whole[sizeof(ConfirmationText::lines[0])];
  CopyWholeCharacters(whole, sizeof whole, line);
  // The third line, i = 2, starts at 12 + 20 * 2 = 52 and ends at 67.
  const int top = kConfirmLineTop + kConfirmLineStep * i;
  DrawTextOnPicture(box, s->pictures.surface.get(), whole,
                    win::Rect{kConfirmLineLeft, top, kConfirmLineRight, top + kConfirmLineHeight},
                    1, kLineColor, kConfirmLineHeight, kLineFace, 1, 0);
}

void DrawConfirmDialog(win::Hwnd box, ConfirmState* s) {
  if (GetDebugFlag(kDebugNoBoxes)) {
    // The 1 goes straight to EndDialog, since s->answer is still 0 here.
    win::EndDialog(box, 1);
    return;
  }
  DibPicture* surface = s->pictures.surface.get();
  BlitKeyed(surface, 0, 0, surface->GetWidth(), surface->GetHeight(), s->pictures.background.get(),
            0, 0, 0);
  // Without a remembered text the box still opens, with its background but no face or lines.
  if (g_text != nullptr) {
    DrawFacePicture(box, surface, g_text->face, kConfirmFaceX, kConfirmFaceY);
    for (int i = 0; i < 3; ++i) DrawLine(box, s, i, g_text->lines[i]);
  }
  CenterWindowOn(win::GetDesktopWindow(), box, 1);
  win::ShowWindow(box, win::SW_SHOW);
}

void Answer(win::Hwnd box, ConfirmState* s, int answer, int sound) {
  PlaySoundEffect(sound);
  // Stored before the post, because the WM_CLOSE handler reads it.
  s->answer = answer;
  win::PostMessage(box, win::WM_CLOSE, 0, 0);
}

}  // namespace

void SetConfirmation(ConfirmationText* text) {
  g_text = text;
  if (text) {
    GameImage image;
    text->face = image.GetAdvisorCorps();
  }
}

ConfirmationText* GetConfirmation() { return g_text; }

intptr_t ConfirmDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<ConfirmState> state(box, msg, lp);
  ConfirmState* s = state.get();
  if (s == nullptr) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      if (!InitConfirmDialog(box, s)) {
        // Nothing to draw on: the question counts as cancelled.
        win::EndDialog(box, 0);
        return 1;
      }
      PlayEffect(kSoundOpen);
      DrawConfirmDialog(box, s);
      return 0;
    case win::WM_COMMAND:
      // The whole wp is compared, so the high word must be 0, as it is for a button click.
      if (wp == 1) Answer(box, s, 1, kSoundOk);
      if (wp == 2) Answer(box, s, 0, kSoundCancel);
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(box, s->answer);
      return 1;
    default:
      // The buttons, the paint of the surface and the release of both.
      return QuestionBoxMessage(box, &s->pictures, msg, lp) ? 1 : 0;
  }
}

int RunConfirmationBox(win::Hwnd owner) {
  EnsureBoxTemplates();
  const intptr_t answer =
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, owner, ConfirmDialogProc, 0);
  // A dialog that could not open, or any other result than 1, counts as Cancel.
  return answer == 1 ? 1 : 0;
}

int AskConfirmation(win::Hwnd owner, const char* line1, const char* line2, const char* line3) {
  ConfirmationText text{};
  std::snprintf(text.lines[0], sizeof text.lines[0], "%s", line1);
  std::snprintf(text.lines[1], sizeof text.lines[1], "%s", line2);
  std::snprintf(text.lines[2], sizeof text.lines[2], "%s", line3);
  SetConfirmation(&text);
  const int answer = RunConfirmationBox(owner);
  // The text lives in this stack frame, so the remembered pointer has to go before the return.
  SetConfirmation(nullptr);
  return answer;
}

void ResetConfirmationBox() { g_text = nullptr; }

namespace {
const StateReset kUiConfirmationBoxReset(ResetStage::kAreas, ResetConfirmationBox);
}  // namespace
