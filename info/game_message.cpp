// The face message box and its launchers: a commander's face beside a text typed character by
// character, closed by a click.
#include "info/game_message.h"

#include "core/app_instance.h"
#include "core/debug_flags.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "info/notice_kit.h"
#include "media/sound_effects.h"
#include "model/game_image.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "ui/commander_drawing.h"
#include "ui/deferred_actions.h"
#include "ui/tile_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kOkX = 280, kOkY = 112;
constexpr int kAdvisorFace = -1;
constexpr uint32_t kLaterMs = 100;

// `pressed` becomes 1 at the first click. It both blocks further clicks and is the dialog's
// result.
struct FaceMessage {
  NoticePictures pictures;
  int pressed = 0;
};
FaceMessage g_box;
// The pending message: its text (at most 199 bytes, between whole characters) and its face.
char g_text[kGameMessageTextBytes + 1];
int g_face = kAdvisorFace;

// True when no box may open. A frame window that does not exist counts as not minimised.
bool Skipped() {
  if (GetDebugFlag(3) != 0) return true;
  win::Hwnd frame = PeekFrameWindow();
  return frame != nullptr && win::IsIconic(frame);
}

// A null text is kept as an empty one.
void Keep(int face, const char* text) {
  CopyWholeCharacters(g_text, sizeof g_text, text ? text : "");
  g_face = face;
}

// Modal: returns only when the box has been closed. The templates must be in place before the
// dialog is requested.
int RunBox(win::Hwnd owner) {
  EnsureBoxTemplates();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, owner, GameMessageDialogProc, 0));
}

void Compose(win::Hwnd dialog) {
  DrawOkStrip(g_box.pictures.background.get(), kOkX, kOkY, false);
  DrawOkStrip(g_box.pictures.back.get(), kOkX, kOkY, false);
  // The advisor's corps is looked up when the box is drawn, not when the message is requested.
  const int corps = g_face == kAdvisorFace ? GameImage().GetAdvisorCorps() : g_face;
  DrawFacePicture(dialog, g_box.pictures.back.get(), corps, 8, 12);
  DrawWrappedTextToWindow(dialog, g_box.pictures.back.get(), 104, 12, 300, 20, 16, 36, g_text);
}

}  // namespace

int ShowGameMessage(win::Hwnd owner, int face, const char* text) {
  // Tested apart from Skipped, which is true for both guards, because this one answers 1 and the
  // minimised frame 0.
  if (GetDebugFlag(3) != 0) return 1;
  if (Skipped()) return 0;
  Keep(face, text);
  return RunBox(owner);
}

void ShowGameMessageLater(win::Hwnd window, int face, const char* text) {
  if (Skipped()) return;
  // The timer comes first, so when it cannot be set the message kept before stays unchanged. A
  // second request for the same window within the 100 ms restarts the timer and replaces the text.
  if (win::SetTimer(window, TIMER_DEFERRED_ACTION, kLaterMs, GameMessageTimerProc) == 0) return;
  Keep(face, text);
}

void GameMessageTimerProc(win::Hwnd window, win::Msg, uintptr_t, uint32_t) {
  // Windows timers repeat, and the box's own message loop would deliver this one again. Stopping
  // it first keeps a second box from opening over the first.
  win::KillTimer(window, TIMER_DEFERRED_ACTION);
  RunBox(window);
}

const char* GetGameMessageText() { return g_text; }
int GetGameMessageFace() { return g_face; }

intptr_t GameMessageDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam, win::LParam) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (!OpenNoticePictures(dialog, "diarog4.bmp", &g_box.pictures)) {
        win::EndDialog(dialog, 0);
        return 1;
      }
      Compose(dialog);
      if (!win::IsWindow(dialog)) return 1;  // closed under a box over a picture
      CentreOnScreen(dialog);
      PlaySoundEffect(49);
      return 1;
    case win::WM_PAINT:
      PaintFromPicture(dialog, g_box.pictures.back.get());
      return 1;
    case win::WM_LBUTTONDOWN:
      // Later clicks are ignored while the box waits 500 ms with its button drawn pressed.
      if (g_box.pressed == 0) {
        g_box.pressed = 1;
        PressOkStrip(dialog, g_box.pictures.back.get(), kOkX, kOkY);
        PlaySoundEffect(42);
        StartAutoClose(dialog, 500);
      }
      return 1;
    case win::WM_CLOSE:
      // Answers 1 after a click and 0 when the box is closed any other way.
      win::EndDialog(dialog, g_box.pressed);
      return 1;
    case win::WM_DESTROY:
      // Cleared only here, after EndDialog has taken the value as the result, so the next box
      // starts unpressed.
      g_box.pressed = 0;
      ReleaseNoticePictures(dialog, &g_box.pictures);
      return 1;
    default:
      return 0;
  }
}

void ResetGameMessage() {
  g_box.pressed = 0;
  FreeNoticePictures(&g_box.pictures);
  g_text[0] = '\0';
  g_face = kAdvisorFace;
}

namespace {
const StateReset kInfoGameMessageReset(ResetStage::kAreas, ResetGameMessage);
}  // namespace
