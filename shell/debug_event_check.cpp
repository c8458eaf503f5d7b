/*
 * Fires the scenario event triggers by hand from values entered in a modal dialog. The dialog
 * procedure fills the controls when it starts; the run button reads them back, writes the campaign
 * flag and calls the triggers, and the dialog stays open for another run. List positions are
 * passed on as they are, so the order of the entries carries meaning.
 */
#include "shell/debug_event_check.h"

#include <cstdio>
#include <cstdlib>

#include "core/app_instance.h"
#include "model/campaign_progress.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/shell_templates.h"
#include "rules/event_triggers.h"
#include "ui/message_box_dialog.h"

namespace {

// The position in this table is the number given to RunEventTriggers, so an entry can't be moved
// without changing which trigger fires.
constexpr const char* kTriggers[kEventCheckTriggerCount] = {
    "なし",
    "対空攻撃",
    "対ﾍﾘ攻撃",
    "対地攻撃",
    "対海攻撃",
    "司令部占領",
    "都市占領",
    "空港占領",
    "港占領",
    "基地占領",
    "指揮団全滅",
    "指定国の消滅",
    "指定軍団長マップ不在",
    "指定軍団長ﾕｰｻﾞに不在",
    "ターン開始",
};
constexpr const char* kCountries[] = {"なし", "青国", "赤国", "黄国", "緑国", "黒国"};
constexpr int kCommanderCount = 60;
constexpr int kFlagCount = 255;  // flags 0 to 254
constexpr int kEditCharacters = 259;

void AddEntry(win::Hwnd dialog, int list, const char* text) {
  win::SendDlgItemMessage(dialog, list, win::CB_ADDSTRING, 0, reinterpret_cast<win::LParam>(text));
}

int Selected(win::Hwnd dialog, int list) {
  const win::LResult position = win::SendDlgItemMessage(dialog, list, win::CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL answers -1 without a selection, which is taken as entry 0, "なし".
  return position < 0 ? 0 : static_cast<int>(position);
}

// An edit's text as a decimal number kept to its low 8 bits; what is no number reads 0.
int ReadByte(win::Hwnd dialog, int edit) {
  char text[kEditCharacters + 1] = {};
  win::GetDlgItemText(dialog, edit, text, sizeof text);
  // 300 reads as 44 and -1 as 255.
  return static_cast<int>(std::strtol(text, nullptr, 10) & 0xFF);
}

}  // namespace

void InitEventCheckDialog(win::Hwnd dialog) {
  win::SetDlgItemText(dialog, IDC_EVENT_TURN, "0");
  for (const char* t : kTriggers) AddEntry(dialog, IDC_EVENT_TRIGGER, t);
  // With both at 255 the packed hex comes out as 255 + 256 * 255 = 65535.
  win::SetDlgItemText(dialog, IDC_EVENT_X, "255");
  win::SetDlgItemText(dialog, IDC_EVENT_Y, "255");
  for (int list : {IDC_EVENT_COUNTRY_A, IDC_EVENT_COUNTRY_B})
    for (const char* c : kCountries) AddEntry(dialog, list, c);
  for (int list : {IDC_EVENT_CORPS_A, IDC_EVENT_CORPS_B}) {
    AddEntry(dialog, list, "なし");
    for (int i = 1; i <= kCommanderCount; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "軍団長%02d", i);
      AddEntry(dialog, list, name);
    }
  }
  win::SetDlgItemText(dialog, IDC_EVENT_FLAG, "0");
  // The selection comes last, since a position can be selected once its entry exists.
  for (int list : {IDC_EVENT_TRIGGER, IDC_EVENT_COUNTRY_A, IDC_EVENT_CORPS_A, IDC_EVENT_COUNTRY_B,
                   IDC_EVENT_CORPS_B})
    win::SendDlgItemMessage(dialog, list, win::CB_SETCURSEL, 0, 0);
}

int RunEventCheck(win::Hwnd dialog) {
  const int turn = ReadByte(dialog, IDC_EVENT_TURN);
  const int x = ReadByte(dialog, IDC_EVENT_X);
  const int y = ReadByte(dialog, IDC_EVENT_Y);
  const int flag = ReadByte(dialog, IDC_EVENT_FLAG);
  // ReadByte leaves 0 to 255, so 255 is the one value caught here.
  if (flag >= kFlagCount) {
    ShowMessageBox(dialog, "フラグ番号は0から254までです。");
    return 0;
  }
  CampaignProgress progress;
  // Written before the triggers run and not restored afterwards; an unchecked box clears the flag.
  progress.SetFlag(flag,
                   win::IsDlgButtonChecked(dialog, IDC_EVENT_FLAG_SET) == win::BST_CHECKED ? 1 : 0);
  // The hex goes in as one 16-bit number with x in the low byte: x 3 and y 2 give 515.
  return RunEventTriggers(
      dialog, turn, Selected(dialog, IDC_EVENT_TRIGGER), Selected(dialog, IDC_EVENT_COUNTRY_A),
      Selected(dialog, IDC_EVENT_CORPS_A), Selected(dialog, IDC_EVENT_COUNTRY_B),
      Selected(dialog, IDC_EVENT_CORPS_B), static_cast<uint16_t>(x + 256 * y));
}

intptr_t EventCheckDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam) {
  switch (msg) {
    case win::WM_INITDIALOG:
      win::SetWindowPos(dialog, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
      InitEventCheckDialog(dialog);
      return 1;
    case win::WM_COMMAND: {
      const int id = win::LoWord(static_cast<uintptr_t>(wp));
      if (id == 1) win::EndDialog(dialog, 1);
      if (id == IDC_EVENT_RUN) RunEventCheck(dialog);
      return 1;
    }
    default:
      return 0;
  }
}

int ShowEventCheckDialog(win::Hwnd owner) {
  // The template has to be in place before DialogBoxParam asks for it.
  EnsureShellTemplates();
  win::DialogBoxParam(GetAppInstance(), IDD_EVENT_CHECK, owner, EventCheckDialogProc, 0);
  return 1;
}
