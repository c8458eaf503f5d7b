#include "ui/name_entry_dialog.h"

#include <cstring>
#include <memory>

#include "core/app_instance.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "core/window_state.h"
#include "media/dib_picture.h"
#include "media/fonts.h"
#include "media/sound_effects.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/box_templates.h"
#include "ui/box_pictures.h"
#include "ui/center_window.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kSoundOpen = 49;
constexpr int kSoundOk = 38;
constexpr int kSoundCancel = 10;

// The field: 20-pixel bold "ＭＳ ゴシック", pale green on dark green.
constexpr int kFontHeight = 20;
constexpr int kFontFace = 2;
constexpr gdi::ColorRef kFieldColor = gdi::Rgb(27, 42, 12);
constexpr gdi::ColorRef kTextColor = gdi::Rgb(192, 220, 192);

// The band of the buttons, restored from the background before each showing.
constexpr win::Rect kButtonBand{176, 76, 176 + 312, 76 + 44};

// The name-entry record.
char g_name_text[64];
int g_name_mode = 0;

// What one dialog owns.
struct NameEntryState {
  explicit NameEntryState(win::LParam) {}
  QuestionBoxPictures pictures;  // "Diarog2.bmp" and the surface drawn on
  win::Hwnd edit = nullptr;
  gdi::Object font;
  gdi::Object brush;
};

void StoreName(const char* text, int mode) {
  CopyWholeCharacters(g_name_text, sizeof g_name_text, text);
  g_name_mode = mode;
}

win::Hwnd CreateNameEntryEdit(win::Hwnd dialog) {
  return win::CreateWindow("EDIT", "", win::WS_CHILD | win::WS_VISIBLE, kNameEditX, kNameEditY,
                           kNameEditWideWidth, kNameEditHeight, dialog, kNameEditId,
                           GetAppInstance(), nullptr);
}

// Loads the background, makes the drawing surface, the buttons, the edit line, its font and the
// field brush: false when there is nothing to draw on.
bool InitNameEntryDialog(win::Hwnd dialog, NameEntryState* s) {
  if (!InitQuestionBox(dialog, "Diarog2.bmp", &s->pictures)) return false;
  s->edit = CreateNameEntryEdit(dialog);
  s->font.Reset(CreateUiFont(0, kFontHeight, kFontFace, 1, 0));
  s->brush.Reset(gdi::CreateSolidBrush(kFieldColor));
  win::SendMessage(s->edit, win::WM_SETFONT, reinterpret_cast<win::WParam>(s->font.get()), 0);
  return true;
}

void DrawNameEntryDialog(win::Hwnd dialog, NameEntryState* s) {
  BlitKeyed(s->pictures.surface.get(), kButtonBand.left, kButtonBand.top,
            kButtonBand.right - kButtonBand.left, kButtonBand.bottom - kButtonBand.top,
            s->pictures.background.get(), kButtonBand.left, kButtonBand.top, SPRITE_KEY_INDEX);
  win::SetWindowText(s->edit, TrimTrailingSpaces(g_name_text));
  const int width = g_name_mode == 1 ? kNameEditWideWidth : kNameEditNarrowWidth;
  win::SetWindowPos(s->edit, nullptr, 0, 0, width, kNameEditHeight,
                    win::SWP_NOMOVE | win::SWP_NOZORDER);
  CenterWindowOn(win::GetDesktopWindow(), dialog, 1);
  win::ShowWindow(dialog, win::SW_SHOW);
}

gdi::Hbrush ColorNameEntryEdit(NameEntryState* s, gdi::Hdc dc) {
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, kTextColor);
  return static_cast<gdi::Hbrush>(s->brush.get());
}

// OK: the edit's text up to the mode's length, whole characters only.
void TakeEnteredName(NameEntryState* s) {
  PlaySoundEffect(kSoundOk);
  const int limit = (g_name_mode == 1 ? kNameBytesWide : kNameBytesNarrow) + 1;
  char text[kNameBytesWide + 1] = {};
  win::GetWindowText(s->edit, text, limit);
  StoreName(text, g_name_mode);
}

}  // namespace

void SetNameEntryText(const char* text, int mode) { StoreName(text, mode); }

int GetNameEntryMode() { return g_name_mode; }

const char* GetEnteredName() { return g_name_mode ? g_name_text : nullptr; }

intptr_t NameEntryDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  DialogState<NameEntryState> state(dialog, msg, lp);
  NameEntryState* s = state.get();
  if (s == nullptr) return 0;
  switch (msg) {
    case win::WM_INITDIALOG:
      if (!InitNameEntryDialog(dialog, s)) {
        // Nothing to draw on: the entry counts as cancelled.
        StoreName("", 0);
        win::EndDialog(dialog, 1);
        return 1;
      }
      PlayEffect(kSoundOpen);
      DrawNameEntryDialog(dialog, s);
      // The player types at once: the edit line takes the keys, the caret after the proposed
      // name (the answer 0 says the focus is set here).
      win::SetFocus(s->edit);
      return 0;
    case win::WM_CTLCOLOREDIT:
      return reinterpret_cast<intptr_t>(ColorNameEntryEdit(s, reinterpret_cast<gdi::Hdc>(wp)));
    case win::WM_COMMAND:
      if (wp == 1) {
        TakeEnteredName(s);
        win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
      } else if (wp == 2) {
        PlaySoundEffect(kSoundCancel);
        StoreName("", 0);
        win::PostMessage(dialog, win::WM_CLOSE, 0, 0);
      }
      return 1;
    case win::WM_CLOSE:
      win::EndDialog(dialog, 1);
      return 1;
    default:
      // The buttons, the paint of the surface and the release of both; the font and the brush
      // go with the dialog's state once the edit line is gone.
      return QuestionBoxMessage(dialog, &s->pictures, msg, lp) ? 1 : 0;
  }
}

int OpenNameEntryDialog(win::Hwnd owner) {
  EnsureBoxTemplates();
  return static_cast<int>(
      win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, owner, NameEntryDialogProc, 0));
}

const char* AskArmyName(win::Hwnd owner, const char* default_name) {
  SetNameEntryText(default_name, 2);
  OpenNameEntryDialog(owner);
  return GetEnteredName();
}

namespace {
const StateReset kUiNameEntryDialogReset(ResetStage::kAreas, [] { SetNameEntryText(nullptr, 0); });
}  // namespace
