// The settings dialog ("環境設定") of the system menu: the sixteen switches of the options, the
// display of enemy troops, the wallpaper and its number with a preview, and the army's name.
// Every change is written to the options at once; Cancel puts back what the dialog found.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// Runs the dialog (template 536) over the owner, placed at the owner's top left plus (66, 56);
// answers 1.
int ShowSettingsDialog(win::Hwnd owner);
intptr_t SettingsDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Wallpaper n (0 to 99) of the Wall folder, small ("Wall_s%02d.bmp"), stretched into the preview
// (380, 184, 96 x 72) of the dialog's picture and shown; other numbers do nothing.
void DrawWallpaperPreview(win::Hwnd dialog, int n);
// The display-mode menu under the button: "表示", "簡易表示" and "非表示" (commands 1148 to
// 1150), shown at (35, 229) of the dialog on the plain strip of "kanky_bt.bmp".
void BuildDisplayModeButtons(win::Hwnd dialog);

// The commands of the display-mode menu.
constexpr int IDM_ENEMY_SHOW = 1148;
constexpr int IDM_ENEMY_SIMPLE = 1149;
constexpr int IDM_ENEMY_HIDE = 1150;
