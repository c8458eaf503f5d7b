// The strengthening section ("部隊の強化") that the headquarters opens: four tab screens
// (production, modification, re-equipment, roster) sharing one frame. The frame holds the tab
// bar with its end button, the switch between tabs, the corps panel on the left half (the
// commander's face, name, level and skills, the troop grid and the troop line), the money, the
// first-visit hints and the pictures the tabs share. The weapon list of the right half is in
// campaign/hq/weapon_list.h.
//
// Only one tab is open at a time: OpenStrengthenTab runs the tabs one after another, each
// modal dialog ending before the next opens, until the end button is confirmed.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Tab numbers; STRENGTHEN_END stands for the end button.
constexpr int STRENGTHEN_PRODUCTION = 0;
constexpr int STRENGTHEN_MODIFICATION = 1;
constexpr int STRENGTHEN_REEQUIP = 2;
constexpr int STRENGTHEN_ROSTER = 3;
constexpr int STRENGTHEN_END = 4;

// The first-visit hints (flag numbers).
constexpr int STRENGTHEN_HINT_ROSTER = 0;
constexpr int STRENGTHEN_HINT_MODIFICATION = 1;
constexpr int STRENGTHEN_HINT_MOD_TECH = 2;
constexpr int STRENGTHEN_HINT_REEQUIP = 3;
constexpr int kStrengthenHintCount = 4;

// A tab posts itself this (lParam the weapon) a moment after a weapon press, so that the pressed
// look is seen before the weapon detail dialog opens.
constexpr win::Msg UM_OPEN_WEAPON_DETAIL = win::WM_USER + 140;  // 1164
constexpr uint32_t kWeaponDetailDelayMs = 270;
constexpr uint32_t kRefusalDetailDelayMs = 10;

// No corps remembered (the strengthening corps).
constexpr int kNoStrengthenCorps = 0xFFFF;

// The corps panel's places, in client coordinates of the 640 x 480 tab picture. Hit rectangles
// are tested as the screens give them (left, top, right, bottom; right and bottom outside).
namespace strengthen {
constexpr int kTabWidth = 640, kTabHeight = 480;
constexpr int kFaceX = 28, kFaceY = 104;
constexpr win::Rect kFaceHit{28, 104, 111, 199};
constexpr win::Rect kPickerHit{196, 77, 243, 101};
constexpr int kPickerX = 196, kPickerY = 77, kPickerWidth = 48, kPickerHeight = 24;
constexpr win::Rect kCommanderName{28, 80, 187, 99};
constexpr int kLevelTop = 208;  // the level digit's rectangle (92, top)-(107, top + 15)
constexpr int kReequipLevelTop = 204;
constexpr int kSkillsX = 128, kSkillsY = 104;
// The panel area the painters restore.
constexpr int kPanelX = 28, kPanelY = 77, kPanelWidth = 220, kPanelHeight = 400;
constexpr int kGridX = 28, kGridY = 288, kGridWidth = 220, kGridHeight = 176;
constexpr int kCellPitch = 44, kCellSize = 40, kGridColumns = 5, kGridCells = 20;
// The rectangle in which the mouse finds a troop cell.
constexpr win::Rect kGridArea{28, 288, 248, 465};
constexpr int kTroopLineY = 267;
constexpr win::Rect kMoney{374, 430, 460, 460};
// Tab k at (12 + 52k, 8), 52 x 28; the end button at (220, 8), 36 x 28.
constexpr int kTabX = 12, kTabY = 8, kTabPitch = 52, kTabH = 28;
constexpr int kEndX = 220, kEndWidth = 36;
// The tab's blinking title at (36, 40), 200 x 24.
constexpr win::Rect kTitle{36, 40, 236, 64};
// The corps picker opens at this x, 3 pixels below the picker button.
constexpr int kPickerOpenX = 44;
// The top band in which the mouse highlights nothing.
constexpr int kHoverTop = 140;
}  // namespace strengthen

// Opens the section on `tab` (0 to 3) and returns when the visit ends: the end button was
// confirmed, or a tab ended without asking for another (its window closed from outside). Each
// opening of a tab runs the campaign events of the strengthening and the modification stages
// first; the visit's end runs them once more. Any other tab runs the events only.
void OpenStrengthenTab(int tab);

// The tab bar with `tab` selected (STRENGTHEN_END: the end button pressed), repainted.
void DrawStrengthenTabBar(win::Hwnd window, int tab);
// The bar's press handling, which every tab calls first on a left press: 1 when a tab or the
// end button was hit (another tab ends this one and asks for that tab; the end button asks for
// confirmation and, confirmed, ends the visit), else 0.
int HandleStrengthenTabClick(win::Hwnd window, int x, int y, int current_tab);

// Records the open tab's pictures and resets the weapon list's session state.
void BeginStrengthenSession(win::Hwnd window, DibPicture* background, DibPicture* working);
// The open tab's background picture (as loaded, with the tab's static looks drawn in) and its
// working picture (what its window shows); null when no tab is open.
DibPicture* GetStrengthenBackground();
DibPicture* GetStrengthenWorking();
// The open tab's window (0 when none).
win::Hwnd GetStrengthenWindow();

// The corps the production, re-equipment and roster tabs show, kept between visits; with none
// remembered the first user corps is taken (and remembered).
int GetStrengthenCorps(win::Hwnd window);
void SetStrengthenCorps(int corps);

// The two backups of a visit, blank pictures made on the campaign flow window by the first tab:
// the weapon cell under the hover highlight (152 x 60) and the troop grid without highlight
// (220 x 176). Null outside a visit.
DibPicture* GetCellBackup();
DibPicture* GetTroopGridBackup();
// The first-visit hint flags (STRENGTHEN_HINT_...): 1 while the hint is still to be shown.
int GetStrengthenHint(int hint);
void SetStrengthenHint(int hint, int flag);

// A sprite sheet of the data folder ("Op2_bt1.bmp" ...), read once a visit and kept until its
// end; an empty picture when it cannot be read.
DibPicture* GetStrengthenSheet(const char* name);

// The money, as stored, right-aligned in its rectangle.
void DrawStrengthenMoney(win::Hwnd window);
// The troop line above the grid for troop `troop` in grid cell `cell`: mode 1 its frame and
// name; any other mode (re-equipment) its frame or the refusal overlay (by the money, the troop's
// trade-in value and the hovered weapon's price) and its weapon's name; then its level.
void DrawTroopInfoLine(win::Hwnd window, int cell, int troop, int mode);
// The price times ten of the weapon hovered in the re-equipment list, 0 when none; the
// re-equipment tab sets it.
void SetHoveredWeaponPrice(int price);
// The hover handling of the weapon list and, when `corps` is not -1, of the troop grid: the
// weapon id under the mouse in the low 16 bits, 0xFFFF when no new weapon cell was entered.
int HandleStrengthenHover(win::Hwnd window, win::Point mouse, int corps);
// A new campaign or a loaded game: the top menu's intro flag is set, and in chapters 0 and 1
// the four hints are armed.
void ResetStrengthenState();

// The corps panel painters, one per tab with the same layout: the face, the troop grid (with
// the troop of each cell remembered, the grid copied into the troop-grid backup), the commander's
// name, level digit and skills; the strengthening corps becomes `corps`. Production and roster
// then select cell 0 with its troop line; re-equipment adds its own steps in its tab.
void DrawProductionCorps(win::Hwnd window, int corps);
void DrawRosterCorps(win::Hwnd window, int corps);
// The shared steps of the painters, for the re-equipment tab's own: the area restored, the
// face and the grid placed (answers the number of troops placed), ...
int PlaceCorpsPanel(win::Hwnd window, int corps);
// ... and the commander's name, level digit (its top at `level_top`) and skills.
void DrawCorpsPanelHeading(win::Hwnd window, int corps, int level_top);
// The troop of grid cell `cell` as the last painter placed it (-1 none or out of range).
int GetCorpsPanelTroop(int cell);
// The grid cell (0 to 19, below `count`) under (x, y), whose cells reach `extent` pixels right
// and down from their origin (39 for the frame's tabs, 40 for the re-equipment press), or -1.
int TroopCellAt(int x, int y, int count, int extent);
// The origin of grid cell `cell`.
win::Point TroopCellOrigin(int cell);

// The face tile and the corps picker of a left press at (x, y): -1 when neither was hit; 255
// when the face opened the commander detail or the picker chose nothing (its area is put back);
// otherwise the corps the picker chose (the caller decides whether it is new).
int HandleCorpsPanelPress(win::Hwnd window, int x, int y, int corps);

// The skeleton of a tab's opening for the tabs' WM_INITDIALOG: the background `picture` (or a
// blank full screen when it is missing, the file named once), the working picture of its size
// (both owned by the frame until EndStrengthenSession), the dialog sized to it, the background
// copied in, BeginStrengthenSession, the window remembered. false when no picture can be made at
// all (the caller ends the dialog).
bool OpenStrengthenPictures(win::Hwnd dialog, const char* picture);
// The end of a tab's first drawing: the dialog centred on the screen, the previous tab window
// closed, the hint (STRENGTHEN_HINT_..., -1 none) shown later when its flag is 1, then the title
// blink of `tab` started.
void FinishStrengthenOpening(win::Hwnd dialog, int tab, int hint);
// The tab's title sprite at (36, 40) and its blink between the working and background pictures.
void StartStrengthenTitleBlink(win::Hwnd dialog, int tab);
// The tab's WM_DESTROY: the blink stopped, the bitmap buttons released and, when `dialog` is the
// open tab, its pictures freed.
void EndStrengthenSession(win::Hwnd dialog);

// Nothing remembered, hints 0, as at program start (tests between cases).
void ResetStrengthenFrame();
