/*
 * Shows the debug flags in a modal dialog and writes them back. Fill copies the values into the
 * controls at WM_INITDIALOG, and Store copies them back at WM_DESTROY; nothing is written in
 * between, so a change takes effect when the dialog closes. A table ties each check box to its
 * getter and setter, and both directions walk it.
 */
#include "shell/debug_settings_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "core/app_instance.h"
#include "core/debug_flags.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/shell_templates.h"

namespace {

// Each check box with the value it shows and sets.
struct FlagBox {
  int id;
  int32_t (*get)();
  void (*set)(int32_t);
};

constexpr FlagBox kBoxes[] = {
    {IDC_DEBUG_AI_PLAYS_HUMAN, DebugFlags::GetAiPlaysHuman, DebugFlags::SetAiPlaysHuman},
    {IDC_DEBUG_WATCH_AI, DebugFlags::GetWatchAi, DebugFlags::SetWatchAi},
    {IDC_DEBUG_NO_SEARCH, DebugFlags::GetNoSearch, DebugFlags::SetNoSearch},
    {IDC_DEBUG_MOVE_KEEPS_ACTION, DebugFlags::GetMoveKeepsAction, DebugFlags::SetMoveKeepsAction},
    {IDC_DEBUG_ABILITIES_ON_TROOPS, DebugFlags::GetAbilitiesOnTroops,
     DebugFlags::SetAbilitiesOnTroops},
    {IDC_DEBUG_ALWAYS_CRITICAL, DebugFlags::GetAlwaysCritical, DebugFlags::SetAlwaysCritical},
    {IDC_DEBUG_HIDE_THINK_WINDOW, DebugFlags::GetHideThinkWindow, DebugFlags::SetHideThinkWindow},
    {IDC_DEBUG_SHOW_THINK_PARAMS, DebugFlags::GetShowThinkParams, DebugFlags::SetShowThinkParams},
};

// The income edit is read as at most nine characters; what is no number reads 0.
constexpr int kIncomeCharacters = 9;

void Fill(win::Hwnd dialog) {
  for (const FlagBox& box : kBoxes)
    win::CheckDlgButton(dialog, box.id, box.get() != 0 ? win::BST_CHECKED : win::BST_UNCHECKED);
  char income[24];
  // Padded to six places, so 500 shows as three blanks and 500; strtol skips the blanks when Store
  // reads it.
  std::snprintf(income, sizeof income, "%6ld", static_cast<long>(DebugFlags::GetCityIncome()));
  win::SetDlgItemText(dialog, IDC_DEBUG_CITY_INCOME, income);
}

void Store(win::Hwnd dialog) {
  // A value other than 0 was shown as checked, so it comes back as 1.
  for (const FlagBox& box : kBoxes)
    box.set(win::IsDlgButtonChecked(dialog, box.id) == win::BST_CHECKED ? 1 : 0);
  char income[kIncomeCharacters + 1] = {};
  win::GetDlgItemText(dialog, IDC_DEBUG_CITY_INCOME, income, sizeof income);
  // Nine characters give at most 999999999, which fits 32 bits.
  DebugFlags::SetCityIncome(static_cast<int32_t>(std::strtol(income, nullptr, 10)));
}

}  // namespace

intptr_t DebugSettingsDialogProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam) {
  switch (msg) {
    case win::WM_INITDIALOG:
      Fill(dialog);
      return 1;
    case win::WM_COMMAND: {
      const int id = win::LoWord(static_cast<uintptr_t>(wp));
      // OK and Cancel end the dialog alike; neither discards the changes.
      if (id == 1 || id == 2) win::EndDialog(dialog, 1);
      return 1;
    }
    case win::WM_DESTROY:
      // The controls still exist here, as a window gets WM_DESTROY before its children are
      // destroyed.
      Store(dialog);
      return 1;
    default:
      return 0;
  }
}

int ShowDebugSettingsDialog(win::Hwnd owner) {
  EnsureShellTemplates();
  win::DialogBoxParam(GetAppInstance(), IDD_DEBUG_FLAGS, owner, DebugSettingsDialogProc, 0);
  return 1;
}
