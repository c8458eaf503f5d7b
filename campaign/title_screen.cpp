#include "campaign/title_screen.h"

#include <deque>

#include "core/app_instance.h"
#include "core/messages.h"
#include "core/stand_in_log.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"

// Stand-in until the title screen lands: a plain modal box with the title's four choices, each
// a push button whose id is the command it answers.
namespace {

std::deque<int> g_answers;

struct Choice {
  int command;
  const char* text;
};
constexpr Choice kChoices[] = {
    {IDM_TITLE_START, "新しく始める"},
    {IDM_TITLE_LOAD, "記録を読み込む"},
    {static_cast<int>(UM_BK_SYSTEM_MENU), "環境設定"},
    {IDM_TITLE_EXIT, "終了する"},
};

win::DialogTemplate TitleTemplate() {
  win::DialogTemplate t;
  t.style = win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME | win::DS_CENTER;
  t.caption = "ヴァルコンテルザーン２";
  t.cx = 120;
  t.cy = 104;
  int y = 8;
  for (const Choice& c : kChoices) {
    win::DialogItemTemplate item;
    item.class_name = "BUTTON";
    item.text = c.text;
    item.id = c.command;
    item.style = win::BS_PUSHBUTTON | win::WS_TABSTOP;
    item.x = 10;
    item.y = y;
    item.cx = 100;
    item.cy = 18;
    t.items.push_back(item);
    y += 24;
  }
  return t;
}

intptr_t TitleDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (lp != 0) win::EndDialog(dialog, lp);  // the queued answer, whatever command it is
      return 1;
    case win::WM_COMMAND:
      for (const Choice& c : kChoices) {
        if (static_cast<int>(win::LoWord(wp)) == c.command) {
          win::EndDialog(dialog, c.command);
          return 1;
        }
      }
      return 1;  // Escape and Enter choose nothing: the title waits for a choice
    default:
      return 0;
  }
}

}  // namespace

int ShowTitle(win::Hwnd owner, int mode) {
  int queued = 0;
  if (!g_answers.empty()) {
    queued = g_answers.front();
    g_answers.pop_front();
  }
  const intptr_t answer =
      win::DialogBoxIndirectParam(GetAppInstance(), TitleTemplate(), owner, TitleDialogProc, queued);
  RecordStandInCall("ShowTitle", mode, static_cast<int>(answer));
  return static_cast<int>(answer);
}

void DeleteTitlePalette() { RecordStandInCall("DeleteTitlePalette"); }

void QueueTitleAnswer(int command) { g_answers.push_back(command); }
void ClearTitleAnswers() { g_answers.clear(); }
