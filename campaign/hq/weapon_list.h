// The right half of every strengthening tab: the 17 unit class tabs, the advice text of the
// chosen class, and the weapons of that class that can be bought, eight to a page in two columns
// (picture, name, price and technology level), with the page arrows, the press look and the
// hover highlight. The list state lasts for the program run; the chosen class is kept between
// visits.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

// UpdateUnitClassTabs: count every listable weapon.
constexpr int WEAPON_LIST_ALL = 2000;
// UpdateUnitClassTabs: no class available, the list empty.
constexpr int WEAPON_LIST_NONE = -1;

// The press looks of WeaponListHitTest, one per tab.
constexpr int WEAPON_LOOK_PRODUCTION = 1;
constexpr int WEAPON_LOOK_MODIFICATION = 2;
constexpr int WEAPON_LOOK_REEQUIP = 3;
constexpr int WEAPON_LOOK_ROSTER = 4;

constexpr int kWeaponListClasses = 17;
constexpr int kNoUnitClass = 255;
constexpr int kWeaponListMax = 48;
constexpr int kWeaponListPage = 8;
// The highlighted weapon after a press (no cell highlighted).
constexpr int kPressedHighlight = 600;

// Synthetic presses a tab sends itself: x 3000 chooses a class (the selected one, else the
// lowest available; y 100 first forgets the selected class), x 4000 rebuilds the selected class.
constexpr int kChooseClassX = 3000;
constexpr int kRebuildClassX = 4000;
constexpr int kForgetClassY = 100;
constexpr int kKeepClassY = 20;

namespace weapon_list {
// The class tab block and a class's cell (60 x 24): classes 0..4 in row 0, 5..10 in row 1,
// 11..16 in row 2.
constexpr win::Rect kClassHit{268, 8, 627, 79};
constexpr int kClassX = 268, kClassY = 8, kClassWidth = 60, kClassHeight = 24;
// The advice text, three rows.
constexpr win::Rect kAdvice{270, 86, 625, 136};
// The page area and a weapon cell (152 x 60), slot s at (280 + 160 (s mod 2), 148 + 68 (s div 2)).
constexpr win::Rect kPageHit{280, 148, 590, 420};
constexpr int kCellX = 280, kCellY = 148, kCellWidth = 152, kCellHeight = 60;
constexpr int kCellPitchX = 160, kCellPitchY = 68;
// The arrows (24 x 48) and their hit rectangles.
constexpr int kArrowX = 596, kUpArrowY = 148, kDownArrowY = 368, kArrowWidth = 24,
              kArrowHeight = 48;
constexpr win::Rect kUpArrowHit{596, 148, 619, 195};
constexpr win::Rect kDownArrowHit{596, 368, 619, 415};
// Two presses the list takes and ignores.
constexpr win::Rect kIgnoredLeft{484, 424, 551, 467};
constexpr win::Rect kIgnoredRight{560, 424, 627, 467};
}  // namespace weapon_list

// Rebuilds the class counts (WEAPON_LIST_ALL every listable weapon, WEAPON_LIST_NONE none and
// the list emptied, any other value a troop row: only its weapon's class) and draws the 17 class
// tabs (available or inactive) into the tab's background picture.
void UpdateUnitClassTabs(win::Hwnd window, int mode);
// The page arrows, the class tabs and the synthetic presses: 1 when it acted (also for the two
// ignored rectangles), else 0.
int HandleWeaponListClick(win::Hwnd window, int x, int y);
// Draws the page that starts at the page cursor (advice, up to eight cells, arrows).
void DrawWeaponListPage(win::Hwnd window);
// The weapon pressed at (x, y), with the press look of `look` (WEAPON_LOOK_...), or -1.
int WeaponListHitTest(win::Hwnd window, int x, int y, int look);
// The hover highlight: the weapon id of a newly highlighted cell, else 0xFFFF. Nothing while the
// mouse is in the top band (y below 140).
int HoverWeaponList(win::Hwnd window, win::Point mouse);

// The weapon is listed in the strengthening (its campaign state is not 0; with the production
// debug flag, its price is not 0).
bool IsWeaponListable(int weapon);
// The listed class (0 to 16, kNoUnitClass none).
int GetSelectedUnitClass();
// The listable weapons of the class as UpdateUnitClassTabs counted them.
int GetWeaponListCount();
int GetWeaponListPageTop();
void SetWeaponListPageCursor(int cursor);
// List entry i (-1 past the count).
int GetWeaponListEntry(int i);
// The origin of page slot s (0 to 7).
win::Point WeaponCellOrigin(int slot);
// The price rectangle of page slot s.
win::Rect WeaponPriceRect(int slot);
// Draws the price times ten of page slot s again in `color` (text colour code: 0 normal, 2 red)
// into the working picture, after its rectangle was put back from the background.
void DrawWeaponListPrice(win::Hwnd window, int slot, int color);
// A session starts: no weapon highlighted (-1), page top and cursor 0.
void ResetWeaponListSession();
// Everything as at program start, the selected class none (tests between cases).
void ResetWeaponList();
